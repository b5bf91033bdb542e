#pragma once
// The central data module: the company connection and its transactions, the
// secondary, supplies and additional databases, the connection registry, the screens
// that the packages publish, the package handles and the logs. One instance, made
// by the program before any window and reached through DMValdrik.

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class FbDatabase;
class FbTransaction;
class FbQuery;
class TablaMemoria;
class cLog;
class cLogDocUsr;
class cLogStats;
class cPNombres;
class QLibrary;
class dmTablas;

// What a schema verification run leaves for its caller to show: the run itself shows
// nothing.
struct ResultadoVerificacion {
    bool terminada = true;
    QString aviso;       // another workstation was verifying; nothing was done
    QStringList fallas;  // what could not be brought up to its declaration
    explicit operator bool() const { return terminada; }
};

class TDMValdrik : public QObject {
public:
    explicit TDMValdrik(QObject* owner = nullptr);
    ~TDMValdrik() override;

    // --- connections
    FbDatabase* IBBasesD1;           // the current company
    FbTransaction* IBTransaction1;   // main transaction of the company connection
    FbTransaction* IBTransaction2;
    FbQuery* IBQuery1;               // on IBTransaction1
    FbQuery* IBQuery2;               // each of these two with a transaction of its own
    FbQuery* IBQuery3;
    FbQuery* IBSQLNombres;           // name look-ups
    FbQuery* IBDataSet1;
    FbDatabase* IBBasesSecundaria;   // the database named by "DBSecundaria"
    FbDatabase* IBBasesInsumos;      // supplies (cutting room, processed meat)
    FbDatabase* IBBasesAdicional;    // another company's data, opened on request

    // --- in-memory tables
    TablaMemoria* dxMDOpcionesMenu;  // Paquete, Pantalla, Nombre, Menu, SubMenu01..05
    TablaMemoria* dxMDMenuPrincipal; // Boton, Pantalla
    TablaMemoria* dxMemProced;       // Nombre, Datos: procedure texts and transformations

    // --- logs and shared helper (owned)
    cLog* logActividad = nullptr;
    cLogDocUsr* logDocUsr = nullptr;
    cLogStats* logStats = nullptr;
    cPNombres* pNombres = nullptr;

    // --- table generators, filled by the schema verification while it runs
    dmTablas* VldTablas01 = nullptr;
    dmTablas* GralTablas = nullptr;

    int pantallasMaximizadas = 0;

    // Package handles in the order Vt, In, CC, Cn, En, Ra, Co, CS, EM, NP, Ut, So.
    static constexpr int kPaquetes = 12;
    static const std::array<const char*, kPaquetes> kOrdenPaquetes;
    std::array<QLibrary*, kPaquetes> modulos{};
    static int indicePaquete(const QString& clave);  // "Vt" -> 0 ... -1 unknown
    // Loads one package file of the folder into its slot; throws std::runtime_error with
    // the loader's message when the file cannot be loaded.
    void cargaPaquete(const QString& carpeta, const QString& archivo);

    // --- operations
    // Attaches IBBasesD1 to "server:file"; creates the database only when the file does
    // not exist. Never throws: false on failure, with the reason reported.
    bool AbrirBD(const QString& baseDatos, const QString& usuario = QString(),
                 const QString& clave = QString());
    bool conectaDataBase();
    void desconectaDataBase();
    void registraConexionSistema(FbQuery& consulta);
    bool conectaSecundaria(const QString& conexion);
    bool conectaInsumos(const QString& conexion);
    bool conectaAdicional(const QString& designacion);

    // A screen published by a package: its module key, class, caption and menu path.
    void registrarClaseMenu(const QString& paquete, const QString& pantalla, const QString& nombre,
                            const QString& menu = QString(), const QString& subMenu01 = QString(),
                            const QString& subMenu02 = QString(), const QString& subMenu03 = QString(),
                            const QString& subMenu04 = QString(), const QString& subMenu05 = QString());
    // True when a window with exactly that object name is open.
    bool ventanaAbierta(const QString& nombre) const;
    void maximizaPantallas(bool si);
    // Unloads the loaded packages in slot order; the slots keep their values.
    void descargaModulos();

    // --- schema verification (its own units under schemaupgrade/)
    // Checks and upgrades every table of the company when the release changed or the
    // settings ask for it; terminada when it finished. Nothing is shown: the caller
    // shows the result's aviso and fallas.
    ResultadoVerificacion verificaExistencia();
    void verificaTabla(const QString& tabla);
    void ajustaTablaFBCEn();
    bool existeDataBase(const QString& baseDatos);
    // Seconds a workstation waits while another one verifies the same database before
    // it leaves the verification to that one.
    int esperaVerificacion = 120;

    // The named texts (stored procedures, transformations): the text, empty when absent.
    QString textoNombrado(const QString& nombre) const;
    void agregaTextoNombrado(const QString& nombre, const QString& datos);

private:
    void abreTablasMemoria();
    void limpiaRegistroConexiones(FbQuery& consulta);
    bool abreAuxiliar(FbDatabase& db, const QString& nombre);
    struct Privado;
    std::unique_ptr<Privado> d;
};

extern TDMValdrik* DMValdrik;
