#pragma once
// The central data module: the company connection and its transactions, the
// secondary, supplies and additional databases, the connection registry, the screens
// that the packages publish, the package handles and the logs. One instance, made
// by the program before any window and reached through DMValdrik.

#include "runtime/Paquetes.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>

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

// Why a company database could not be opened, in a Spanish sentence for the user; the
// engine's own text, when there is one, is the detail.
class ErrorConexion : public std::runtime_error {
public:
    enum class Causa { Cancelada, SinRespuesta, EnUso, Fallo };
    ErrorConexion(Causa causa, const QString& texto, const QString& detalle = QString());
    Causa causa() const { return causa_; }
    QString texto() const { return texto_; }
    QString detalle() const { return detalle_; }
    // The sentence followed by the detail, as shown to the user and logged.
    QString completo() const;

private:
    Causa causa_;
    QString texto_;
    QString detalle_;
};

// The text for the user of an error that escaped an operation: an engine failure is put
// in a Spanish sentence with the engine's own words as the detail; any other error keeps
// its text.
QString textoDeError(const std::exception& e);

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

    // Package handles in the order of the build's package list (VALDRIK_PAQUETES of the
    // top-level CMakeLists.txt).
    static constexpr int kPaquetes = VALDRIK_NUM_PAQUETES;
    static const std::array<const char*, kPaquetes> kOrdenPaquetes;
    std::array<QLibrary*, kPaquetes> modulos{};
    static int indicePaquete(const QString& clave);  // "Vt" -> 0 ... -1 unknown
    // Loads one package file of the folder into its slot; throws std::runtime_error with
    // the loader's message when the file cannot be loaded.
    void cargaPaquete(const QString& carpeta, const QString& archivo);

    // --- operations
    // Seconds an attach may take before it is given up (a server that accepts and never
    // answers); the program sets it from its INI file.
    int esperaConexion = 15;

    // Attaches IBBasesD1 to "server:file" on a worker thread, showing the connecting
    // window with a cancel button while it waits at most esperaConexion seconds. Creates
    // the database only when crear is true and the file does not exist. Throws
    // ErrorConexion (cancelled, no answer, held by another program, any other failure).
    void abreBaseEmpresa(const QString& baseDatos, bool crear);
    // The same, never throwing: false on failure, with the reason shown and logged.
    bool AbrirBD(const QString& baseDatos, const QString& usuario = QString(),
                 const QString& clave = QString());
    // Opens the current company (the session globals) for the session: attach, connection
    // registry, settings, schema verification, logs; the connecting window shows each
    // step. Throws ErrorConexion (or the error of the step that failed) and leaves the
    // company closed.
    void abreEmpresaSesion();
    // The post-login opening: abreEmpresaSesion with its failure shown; false on failure.
    // When the login already opened the company for this session (empresaPreparada),
    // that opening is taken as it is.
    bool conectaDataBase();
    // --- ending the process while an attach is stuck
    // True while some attach thread has not returned (a server that never answered).
    static bool hayConexionesPendientes();
    // Makes every wait for an attach give up at once, as its cancel button would.
    static void cancelaConexiones();
    // SIGTERM and SIGINT reach the main thread's event loop: the waits for an attach are
    // cancelled and alTerminar runs there (it closes the windows and ends the loops).
    // Replaces the database client's own handlers, which would wait for the stuck thread.
    static void instalaTerminacion(std::function<void()> alTerminar);
    // The end of main(): with an attach thread still stuck, the database client's exit
    // handlers would wait for it, so the process ends here with the status, its own
    // clean-up already done; otherwise returns the status.
    static int fin(int estado);

    // Set by the login after abreEmpresaSesion, so that the main window's set-up does not
    // open and verify the company a second time.
    void marcaEmpresaPreparada() { empresaPreparada_ = true; }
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
    // One row of the ribbon table: the item named boton opens the screen class pantalla.
    void registrarBotonMenu(const QString& boton, const QString& pantalla);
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
    bool empresaPreparada_ = false;
};

extern TDMValdrik* DMValdrik;
