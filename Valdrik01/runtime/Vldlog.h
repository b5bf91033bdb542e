#pragma once
// The three logs of a company database: the activity log (cLog, LOGG3_LOGGING), the
// document-change log (cLogDocUsr, LOUSR_LOGGING) and the usage-statistics queue
// (cLogStats, GRSTA_GRSTA). Each one writes in a transaction of its own on the
// database it was configured with, so a log write never commits nor rolls back the
// caller's work, and each one may be called from the main thread and a services thread.
//
// A log that cannot write must not stop its caller (it is called from error handlers):
// the activity and document-change logs swallow their own failures and leave them in
// the error log file instead.

#include <QMutex>
#include <QString>
#include <QStringList>
#include <memory>

class FbDatabase;
class FbTransaction;
class FbQuery;

// The error log file: VALDRIK_ERRORES when set, otherwise errores.log in the
// application's data folder.
QString archivoErrores();
// Appends one timestamped entry to the error log file (the folder is made when
// missing). Never throws; the file is only ever appended to.
void registraErrorArchivo(const QString& texto);

// What the three logs share: the session data they stamp on each row and the
// transaction and statements of their own on the configured database.
class cLogBase {
public:
    cLogBase(const cLogBase&) = delete;
    cLogBase& operator=(const cLogBase&) = delete;

    FbDatabase* baseDatos() const { return db_; }
    int administrador() const { return administrador_; }
    QString usuario() const { return usuario_; }
    QString empresa() const { return empresa_; }
    QString sistema() const { return sistema_; }

protected:
    cLogBase();
    ~cLogBase();

    // The database must outlive the log, or be replaced by a null one first.
    void configuraBase(FbDatabase* baseDatos, int administrador, const QString& usuario,
                       const QString& empresa, const QString& sistema);
    // The configured user, with the administrators' prefix, cut to 20 characters.
    QString usuarioRegistro(const QString& prefijoAdministrador) const;

    // The helpers below expect mutex_ held and raise FbError.
    FbDatabase& conectada();
    bool existeTabla(const QString& tabla);
    // Creates the table (committed), then each index on its own. A table that another
    // workstation created meanwhile counts as created.
    void creaTabla(const QString& tabla, const QString& crea, const QStringList& indices);
    // True while the statement (a select of the marker row) returns a row.
    bool hayMarca(const QString& sql);
    void deshace();

    mutable QMutex mutex_;
    FbDatabase* db_ = nullptr;
    int administrador_ = 0;
    QString usuario_;
    QString empresa_;
    QString sistema_;
    std::unique_ptr<FbTransaction> tr_;
    std::unique_ptr<FbQuery> qConsulta_;
    std::unique_ptr<FbQuery> qInserta_;
    bool tablaLista_ = false;  // the table was seen since the last configuration or failure
};

// The activity log: notices, errors and e-mails sent.
class cLog : public cLogBase {
public:
    cLog() = default;
    void configura(FbDatabase* baseDatos, int administrador, const QString& usuario,
                   const QString& empresa, const QString& sistema);

    // Creates LOGG3_LOGGING with its indices when missing.
    void Abrir();
    // Kind 2 is an error, 3 an e-mail sent, any other a notice. Nothing is written while
    // the table holds a row with line 0.
    void guardaRegistro(int tipo, const QString& mensaje, const QString& pantalla, int linea,
                        const QString& datos, int tipoDocto, const QString& serie, int noDocto);

    static QString dameNomTabla() { return QStringLiteral("LOGG3_LOGGING"); }

private:
    void aseguraTabla();
};

// The document-change log: who changed which document, with the data before and after.
class cLogDocUsr : public cLogBase {
public:
    cLogDocUsr() = default;
    void configura(FbDatabase* baseDatos, int administrador, const QString& usuario,
                   const QString& empresa, const QString& sistema);

    // Creates LOUSR_LOGGING when missing, then rebuilds its secondary indices.
    void Abrir();
    // Drops and re-creates the indices PX2 (fecha, usuario, ip) and PX3 (linea, fecha),
    // each statement committed on its own; one that fails is passed over.
    void modificaTabla();
    // Nothing is written while the table holds a row with line 0.
    void guardaRegistro(int accion, int tipo, const QString& serie, int nodocto,
                        const QString& otroUsuario, const QString& supervisor,
                        const QString& razon, const QString& datosAnt, const QString& datosNvo,
                        const QString& titulo, const QString& nomPantalla, int linea);

private:
    void aseguraTabla();
};

// The usage-statistics queue that the services thread uploads. Its table belongs to the
// schema verification: while the database has none, nothing is recorded.
class cLogStats : public cLogBase {
public:
    cLogStats() = default;
    void configura(FbDatabase* baseDatos, int administrador, const QString& usuario,
                   const QString& empresa, const QString& sistema, const QString& ciaNom,
                   const QString& rfcFiscal);

    QString ciaNom() const { return ciaNom_; }
    QString rfcFiscal() const { return rfcFiscal_; }

    // Queues one unsent row unless the marker row (uuid "A", line 0) exists. A failure
    // is shown to the user and the caller goes on.
    void guardaRegistro(const QString& nomPantalla, const QString& nomControl);

private:
    QString ciaNom_;
    QString rfcFiscal_;
};
