#pragma once
// A customer of the current company (CLIEN_) as the customer screen keeps it: read by
// code, or started new under a code not yet used; checked and saved under the user's
// rights; deleted when nothing refers to it. The screen shows the record and copies its
// editors into it; this object decides what may be written and writes it.
//
// A save is one unit of work: the per-company credit row (CLIAD_), the status-history
// line (FCLAB_) and the record are kept together or not at all, and the record on the
// screen keeps the user's edits when the save fails.
//
// Which columns reach the table follows the rights: with "Modificar Clientes" every
// column the screen carries; without it only the credit columns (limit right, credit
// kept on the record) and the type (type right), and nothing else at all. A new
// customer is always written whole.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <stdexcept>

class FbDatabase;
class UnidadTrabajo;

// A save or delete the customer rules refuse; nothing was written. The screen shows the
// text under the caption, with a warning icon when aviso, and focuses the field (a
// column name or the name of an unbound editor: "Limite", "NumCtaPago") on the panel.
class ErrorCliente : public std::runtime_error {
public:
    ErrorCliente(const QString& mensaje, const QString& campo = QString(), const QString& panel = QString(),
                 const QString& titulo = QStringLiteral("Valdrik"), bool aviso = false);
    QString mensaje, campo, panel, titulo;
    bool aviso;
};

struct DerechosCliente {
    bool modificar = false;       // "Modificar Clientes"
    bool modificarTipo = false;   // the customer type
    bool modificarLimite = false; // the credit limit
    bool cualquierSucursal = false;
    int sucursalUsuario = 0;
    // The rights of the session's user from the company's settings store.
    static DerechosCliente delUsuario(FbDatabase& db);
};

// What the compliance checks of a financing installation look at after a customer is
// saved: a legal person by name and RFC, a natural person by its personal data.
struct DatosPLD {
    int codigo = 0;
    bool moral = false;
    QString nombre, nombres, paterno, materno, rfc, curp;
    int fecNac = 0;
};

class ClienteMaestro {
public:
    // codigoTabla: the supplier table shares the customer's shape (quick captures).
    ClienteMaestro(FbDatabase& db, const DerechosCliente& derechos,
                   const QString& codigoTabla = QStringLiteral("CLIEN_"));

    // Reads the customer; when there is none starts a new one under that code (status 0,
    // registered today, natural person). True when it is stored. Raises FbError.
    bool carga(int codigo);
    bool esNuevo() const { return nuevo_; }
    int codigo() const { return codigo_; }

    // A column of the record by name (any case). Setting a number column from text that
    // is not a number raises ErrorCliente: a typo never becomes a 0.
    QVariant valor(const QString& columna) const;
    void pon(const QString& columna, const QVariant& valor);
    bool esColumna(const QString& columna) const;
    const QVariantMap& registro() const { return registro_; }
    // The record as last read (empty for a new customer).
    const QVariantMap& leido() const { return leido_; }

    // The credit editors, not bound to the record: with "restLimiteCreditoxEmpresa" they
    // come from the company's credit row, otherwise from the record.
    double limite = 0;
    int diasCred = 0;
    int diasGracia = 0;
    // The limit editor was changed by the user since the customer was shown.
    bool limiteCambiado = false;

    // The checks of a save, in their order; the first that fails raises ErrorCliente.
    // Cleans the account digits of the record.
    void valida();
    // Checks and writes everything in one unit of work; the record is read back. Raises
    // ErrorCliente (refused, nothing written) or FbError (nothing written, the record
    // keeps the edits).
    void graba();
    // Refuses a customer with documents or receivables movements; needs "Modificar
    // Clientes".
    void borra();
    // The user began changing the stored customer: noted once in the activity log.
    void iniciaEdicion();

    // The lists of politically exposed and blocked persons belong to the compliance
    // module; it installs this check (true: a blocked person). While none is installed,
    // a save in a financing installation says so through pldNoDisponible.
    static std::function<bool(const DatosPLD&)>& verificacionPLD();
    // The outcome of the compliance check of the last save; the record stays saved either way.
    bool personaBloqueada = false;
    bool pldNoDisponible = false;

    // The code the "Nuevo" button proposes. With the consecutive of the branch (financing
    // and pawnshop installations), the next code inside the branch's range for the year;
    // 0 when the branch has no range. Raises ErrorCliente when the range is used up.
    static int proponCodigo(FbDatabase& db, bool porConsecutivo, int sucursal, int anio);

    // The columns the insert writes and those an update writes under the rights.
    QStringList columnasInsert() const;
    QStringList columnasUpdate() const;
    // The name of a natural person from its parts: the non-empty ones, trimmed, joined by
    // one blank.
    static QString nombreCompuesto(const QString& nombres, const QString& paterno, const QString& materno);
    // "Igual que Dom. Fiscal": the legal person's address takes the fiscal one.
    void igualQueDomicilioFiscal();
    // The messages for the characters an RFC may not hold (one per character found, in
    // the order the checks run); empty when it is acceptable.
    static QStringList erroresRfc(const QString& rfc);
    // Account digits as saved: blanks dropped, doubled commas folded.
    static QString limpiaCuentas(const QString& texto);

private:
    enum class TipoCol { Entero, Real, Texto, Otro };
    void leeColumnas();
    void copiaCredito();
    void validaObligatorios();
    void grabaCredito(UnidadTrabajo& u);
    void registraStatus(UnidadTrabajo& u);
    int promotorCentro(UnidadTrabajo& u);
    void registraBitacora(const QString& mensaje);
    void verificaPLD();
    int entero(const QString& columna) const;
    QString texto(const QString& columna) const;

    FbDatabase& db_;
    DerechosCliente derechos_;
    QString tabla_;
    QStringList columnas_;              // upper case, table order
    QMap<QString, TipoCol> tipos_;
    QVariantMap registro_, leido_;
    int codigo_ = 0;
    bool nuevo_ = true;
    int sucursalCliente_ = 0;
    bool edicionNotada_ = false;
};
