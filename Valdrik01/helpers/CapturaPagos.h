#pragma once
// How a document was paid: the six payment rows of a cash document with its card
// commission line, and the receivables of a credit document, each written as one unit of
// work so that a failure leaves nothing of it behind.

#include <QString>
#include <optional>
#include <stdexcept>
#include <vector>

class FbDatabase;
class Instalacion;
class UnidadTrabajo;
struct ContextoDatos;

namespace pagos {

// The account digits the invoice quotes: blanks removed, doubled commas collapsed, every
// group exactly four characters. `malo` gets the first wrong group.
std::optional<QString> limpiaCuenta(const QString& texto, QString* malo = nullptr);
QString mensajeCuenta(const QString& malo);

// The payment forms of the catalog and the customer's usual one.
struct FormaPago {
    int codigo = 0;
    QString nombre, claveSat;
};
enum class FiltroFormas { Todas, ConClaveSat, SinClaveSat };
std::vector<FormaPago> formasDePago(FbDatabase& db, const Instalacion& i, FiltroFormas filtro);
struct FormaCliente {
    int metodoPago = 0;
    QString numCtaPago, claveSat;
};
FormaCliente formaDelCliente(FbDatabase& db, const Instalacion& i, int cliente);
// Under CFDI 4.0 a customer's form whose SAT key is "99" or blank proposes nothing.
FormaCliente formaAplicable(const FormaCliente& f, int feVersion);

// ---------------------------------------------------------------- cash documents
struct CobroContado {
    double efectivo = 0;
    QString chIdent, chBanco, chCuenta, chCheque;
    int chFecha = 0;
    double chMonto = 0;
    QString tjMarca, tjTitular, tjNumero;
    int tjVence = 0;
    qint64 tjAprobacion = 0;
    double tjMonto = 0;
    QString vaEmisor;
    int vaCantidad = 0;
    double vaMonto = 0;
    double tipoCambio = 0, dolares = 0, dolPesos = 0;
};

struct Montos {
    double aPagar = 0, acumulado = 0, pesos = 0;
    bool falta = false;
    QString cambio;   // the change, or the shortfall message
    double cambioNumero = 0;
};
Montos calculaMontos(const CobroContado& c, double montoPagar, double comision);

struct Comision {
    double comision = 0, impto1 = 0, impto2 = 0;
    double tasa1 = 0, tasa2 = 0;   // of the commission article
    bool aplica() const { return comision <= -0.01 || comision >= 0.01; }
};
// The commission of the card amount shown (which may already carry an earlier
// commission: that one is taken off first, so the commission is always on the net).
Comision calculaComision(double montoMostrado, const Comision& anterior, const Instalacion& i,
                         double tasa1, double tasa2);
QString preguntaComision(const Comision& c, const Instalacion& i);

struct ClaveDocto {
    int tipo = 0;
    QString serie;
    int noDocto = 0;
};
// Writes the six payment rows (rewriting those that exist) and, when a commission
// applies, the document's one commission line, all in the caller's unit. Raises FbError.
void grabaCobro(UnidadTrabajo& u, const ClaveDocto& d, const CobroContado& c, double cambio,
                const Comision& comision, const QString& usuario);

// ---------------------------------------------------------------- credit documents
enum class Interes { Ninguno, Capitaliza, Fijo };
struct Plazo {
    int pago = 0;
    int fecVto = 0;
    double intereses = 0, capital = 0;
};
struct Calendario {
    std::vector<Plazo> plazos;
    double sumaCapital = 0, sumaIntereses = 0, pagoNivelado = 0;
};
int diasPeriodo(int indice);   // Semanal .. Bimestral
Calendario calculaPlazos(double financiado, int n, double tasa, Interes modo, int dias, int primerPago);
// Days from the document date to the 17th of the next month.
int diasMaximosFecVto(int fecha);
int sumaDias(int fecha, int dias);
int conceptoCredito(int tipo, const Instalacion& i);

struct Credito {
    ClaveDocto docto;
    int cliente = 0, fecha = 0;
    QString prefijoRef;
    int divisa = 0;
    double tCambio = 1;
};
struct MovimientoCredito {
    int concepto = 0, plazo = 0, fecVto = 0, divisa = 0;
    double importe = 0, tCambio = 1, pInteres = 0;
    QString observaciones;
};
// Page "Normal": the charge and the down payment movements.
std::vector<MovimientoCredito> movimientosNormal(const Credito& c, const Instalacion& i, int dias,
                                                 double monto, double anticipo);
// Page "A Plazos": down payment and one charge per instalment.
std::vector<MovimientoCredito> movimientosPlazos(const Credito& c, const Instalacion& i,
                                                 const Calendario& cal, double anticipo);
// Writes the movements in the caller's unit (all or nothing when the unit is rolled back).
void grabaCredito(UnidadTrabajo& u, const Credito& c, const std::vector<MovimientoCredito>& movs);

// ---------------------------------------------------------------- payment calendar
// The payment reference of the calendar with its check digit.
QString referenciaPago(const QString& prefijo, bool usarSucursal, int sucursal, int cliente,
                       int noDocto, int ultimoVto, double pagoNivelado);
QString conDigitoVerificador(const QString& referencia);
QString parteImporte(double pago);

}  // namespace pagos
