#pragma once
// The rules of the invoice header that do not need a window: what the screen shows of a
// customer (address and town texts, tax id, seller, CFDI use), which save buttons an
// invoice may use, the user's rights and defaults on the invoice screen, the customer's
// overdue balances and the certificate warning. The screen gathers input and shows what
// these return.

#include <QString>
#include <optional>
#include <vector>

class cPNombres;
class FbDatabase;
class Instalacion;

namespace factura {

// The company settings that shape the customer texts.
struct ReglasDomicilio {
    bool numeros = false;    // "restIncluirNoExtNoInt"
    bool colonia = false;    // "resAdicColFac"
    bool municipio = false;  // "resAdicMunFac"
    bool codPostal = false;  // "resAdicCodPosFac"
    static ReglasDomicilio de(const Instalacion& instalacion);
};

// The customer columns the texts are built from, as stored.
struct FilaCliente {
    QString domicilio;
    int noExt = 0;
    QString noInt, colNom, ciudad, nomMun, entFed, codPos, codPosEx;
};

// The address before the colony is added (what an inactive customer keeps on screen).
QString domicilioBase(const FilaCliente& c, const ReglasDomicilio& r);
// The address with the colony, when the settings ask for it.
QString domicilioCompleto(const FilaCliente& c, const ReglasDomicilio& r);
// City, municipality, state and postal code, as the settings ask for them.
QString poblacion(const FilaCliente& c, const ReglasDomicilio& r);

// What the customer fill reads from the customer row.
struct DatosCliente {
    bool existe = false;
    QString nombre;
    FilaCliente fila;
    QString rfc;  // without dashes or blanks
    int agenteVtas = 0;
    int status = 0;
    int usaAddenda = 0;
    QString satUsoCfdi;
};
// Reads the customer through the shared helper (its row is left open there).
DatosCliente leeCliente(cPNombres& nombres, int cliente);

// The CFDI use: the document's own, else the customer's, else "P01".
QString usoCfdi(const QString& delDocumento, const QString& delCliente);

// Which save buttons the invoice offers. `cambia` false: the rule does not touch them.
struct BotonesGrabar {
    bool cambia = false;
    bool contado = false;
    bool credito = false;
};
BotonesGrabar reglaGrabar(bool esDoctoNuevo, bool feUsar, bool puedeModificar, bool modoSupervisor,
                          double limiteCredito, int restVtasSoloCredito);

// The user's rights on the invoice screen. A right "refused on N" is granted to
// administrators; a restriction or exemption "on S" never applies to them.
struct DerechosFactura {
    bool modificar = false;            // "Modificar Facturas" (before the company rules)
    bool sinValidarUltimaFecha = false;
    bool cancelar = false;             // "Cancelar Facturas" (before the company rules)
    bool modificarPrecios = false;
    bool altaDatosCliente = false;
    bool modificarDatosCliente = false;
    bool sinLimitePorEstado = false;
    bool sinLimitePorSaldo = false;
    bool restringeSerieNoDocto = false;
    bool restringeAlmacen = false;
    bool soloPrecioDistintoCero = false;
    bool soloInsercion = false;
    // Reads every right of the user of the session.
    static DerechosFactura lee();
};

// The per-user defaults of the invoice screen, under the key "Facturación".
struct DefaultsFactura {
    int formato = 103;
    int formatoPDF = 103;
    QString serie;
    int almacen = 1;
    // `serieActual` is what the user keeps when nothing is stored.
    static DefaultsFactura lee(FbDatabase& db, const QString& usuario, const QString& serieActual);
    void graba(FbDatabase& db, const QString& usuario) const;
};

// One overdue receivable balance of a customer.
struct SaldoVencido {
    QString factura;
    int plazo = 0;
    int fecha = 0;
    int fecVto = 0;
    double saldo = 0;
    int fecUltA = 0;
};
// The customer's balances due on or before `hoy` (yyyymmdd): with `soloDeudores` those
// above 0.01, otherwise those beyond 0.01 either way. Raises FbError when unreadable.
std::vector<SaldoVencido> saldosVencidos(FbDatabase& db, const Instalacion& instalacion, int cliente,
                                         int hoy, bool soloDeudores);

// The warning about the company's certificate, when it is due within a week or has
// expired; nothing from 8 days on. `fecFin` 0 (none) counts as expired.
std::optional<QString> avisoCertificado(int fecFin, int hoy);
// The latest end date of the company's usable certificates, 0 when none or unreadable.
int finCertificados(FbDatabase& db, const Instalacion& instalacion);

// The approved number range (FESER_) of an electronic series that holds the number.
struct RangoAprobado {
    int anoAprob = 0, folioFin = 0, noAprob = 0;
};
// No value when no range holds it; raises FbError when the ranges cannot be read.
std::optional<RangoAprobado> rangoAprobado(FbDatabase& db, const Instalacion& instalacion, const QString& serie,
                                           int noDocto);

}  // namespace factura
