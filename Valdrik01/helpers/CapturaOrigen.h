#pragma once
// Origin links: the documents a new document comes from (DOCOR_), with the checks every
// link passes before it is stored and the web portal's word on delivery notes invoiced
// there; and the journal entries a journal entry comes from (POLOR_), whose lines are
// copied into it as one operation.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class FbDatabase;
class Instalacion;
class UnidadTrabajo;

namespace origen {

struct Docto {
    int tipo = 0;
    QString serie;
    int noDocto = 0;
};
struct FilaOrigen {
    int oriTipo = 0;
    QString oriSerie;
    int oriNoDocto = 0;
    int iAdic = 0;
    QString empresa;
};

// A series as stored: trimmed, upper case, a single blank when empty.
QString serieClave(const QString& serie);
// The party table of an origin type (its code: CENTR_, CSALI_, CLIEN_, DIREC_, PROVE_).
QString tablaPartes(int tipo);

// ---------------------------------------------------------------- web portal
enum class Portal { NoFacturada, Facturada, Rechazo, Falla };
struct RespuestaPortal {
    Portal estado = Portal::Falla;
    QString detalle;   // the failure's text for the activity log
};
// GET base/api/remision/existe/r/<rfc>/<branch>/<series>/<number>, waiting at most ms.
RespuestaPortal consultaPortal(const QString& base, int ms, const QString& rfc, int sucursal,
                               const QString& serie, int numero);

// What the checks of one origin row need from the dialog around them.
struct Entorno {
    FbDatabase* db = nullptr;          // this company
    FbDatabase* secundaria = nullptr;  // the additional installation (IAdic 1), may be null
    const Instalacion* inst = nullptr;
    bool empresaActual = true;         // the company list shows the current company
    bool noRepetir = false, soloMesActual = false, soloHoy = false;
    int hoy = 0;                       // yyyymmdd
    int ftsActivo = 0, ftsSucursal = -1;
    QString portalBase;
    int portalMs = 10000;
    QString rfc;
    // Message box (text, caption); Yes/No question (text, caption) answering Yes.
    std::function<void(const QString&, const QString&)> mensaje;
    std::function<bool(const QString&, const QString&)> pregunta;
    std::function<void(const QString&)> bitacora;
    std::function<QString(int)> nombreTipo;  // the type's name for the no-repetition list
};
// The portal's answer turned into go on (true) or refuse, after its messages.
bool verificaRemisionFacturadaWeb(const Entorno& e, int sucursal, const QString& serie, int numero);
// Fills the row's defaults and runs every check in order; false: refused (the message
// was shown).
bool validaFila(const Entorno& e, const Docto& d, FilaOrigen& fila);
// The documents that name this origin ("%s-%s%ld" joined with ", "), empty when none.
QString dameDoctosConOrigen(FbDatabase& db, const Instalacion& i, const std::function<QString(int)>& nombreTipo,
                            int oriTipo, const QString& oriSerie, int oriNoDocto);
// The document's date (yyyymmdd) when it exists in that database and table, else -1.
int fechaDocto(FbDatabase& db, const QString& tablaDoctos, int tipo, const QString& serie, int noDocto);

// Rows of DOCOR_.
QList<FilaOrigen> leeOrigenes(FbDatabase& db, const Instalacion& i, const Docto& d);
void insertaOrigen(UnidadTrabajo& u, const Docto& d, const FilaOrigen& f);
void borraOrigen(UnidadTrabajo& u, const Docto& d, const FilaOrigen& f);
void actualizaOrigen(UnidadTrabajo& u, const Docto& d, const FilaOrigen& anterior, const FilaOrigen& f);
// The document's kit flag: "" when not set yet, "1" or "0".
QString dameDesgloseKit(FbDatabase& db, const Instalacion& i, const Docto& d);
void ponDesgloseKit(FbDatabase& db, const Instalacion& i, const Docto& d, bool desglosa);
// The day's delivery notes not yet invoiced, not cancelled and with an amount.
QList<FilaOrigen> remisionesDelDia(FbDatabase& db, const Instalacion& i, int fecha);

// ---------------------------------------------------------------- related CFDI
struct Relacionado {
    int oriTipo = 0;
    QString oriSerie;
    int oriNoDocto = 0;
    QString uuid;
};
// The SAT relation types (code, name) in code order; empty when they cannot be read.
QList<QPair<QString, QString>> tiposRelacion(FbDatabase& db, const Instalacion& i);
// The document's related CFDI as the unit sees them.
QList<Relacionado> leeRelacionados(UnidadTrabajo& u, const Docto& d);
void insertaRelacionado(UnidadTrabajo& u, const Docto& d, const Relacionado& r);
void actualizaRelacionado(UnidadTrabajo& u, const Docto& d, const Relacionado& anterior, const Relacionado& r);
void borraRelacionado(UnidadTrabajo& u, const Docto& d, const Relacionado& r);
void ponTipoRelacion(UnidadTrabajo& u, const Docto& d, const QString& tipoRelacion);

// ---------------------------------------------------------------- journal entries
struct Poliza {
    int clase = 0, fecha = 0;
    QString tipo;
    int numero = 0;
};
QList<Poliza> leePolizasOrigen(FbDatabase& db, const Instalacion& i, const Poliza& p);
void insertaPolizaOrigen(UnidadTrabajo& u, const Poliza& p, const Poliza& origen);
void borraPolizaOrigen(UnidadTrabajo& u, const Poliza& p, const Poliza& origen);
// Copies every line of the origins into the entry after its last line, in the order of
// the origins and of their lines, in the caller's unit. Returns the lines copied.
int copiaLineasOrigen(UnidadTrabajo& u, const Poliza& p, const QList<Poliza>& origenes,
                      const QString& usuario);

// The journal-entry search.
struct FiltroPolizas {
    int clase = 1;
    QString tipos, numeros, concepto;
    int fechaDel = 0, fechaAl = 0;   // 0: not given
    bool ultimos30 = false;
    int hoy = 0;
};
struct FilaPoliza {
    int clase = 0, fecha = 0, numero = 0;
    QString tipo, concepto;
};
// Raises ErrorRango on a type or number list that cannot become a condition.
QList<FilaPoliza> buscaPolizas(FbDatabase& db, const Instalacion& i, const FiltroPolizas& f);
// The last day of the date's month (yyyymmdd).
int finDeMes(int fecha);

}  // namespace origen
