#pragma once
// Payments received from customers against their open receivables: the list the payment
// screen gathers (by hand or from a convenience-store payment file) and its application,
// one receivables movement (CCMOV_) per row carried into the instalment's balance
// (CCSDO_). The whole list is applied in one unit of work, so a row that fails leaves
// nothing of the others and the list can be applied again once it is put right.
// Nothing here opens a window: failures reach the screen as ErrorAbonos or FbError.

#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <vector>

class FbDatabase;

namespace abonos {

// A failure the user can act on; the text is the one the screen shows.
class ErrorAbonos : public std::runtime_error {
public:
    explicit ErrorAbonos(const QString& mensaje)
        : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje) {}
    QString mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

// One payment of the list, as the screen's grid holds it.
struct RenglonAbono {
    QString referencia;
    int cliente = 0;
    QString factura;
    int plazo = 0;
    int fecha = 0;   // yyyymmdd
    int fecVto = 0;  // yyyymmdd
    int concepto = 0;
    double cargo = 0;  // open balance (MnSaldo) of the instalment when the row was made
    double abono = 0;  // amount to apply
    QString observ;
};

// Today as yyyymmdd, from the business clock.
int hoyAMD();

// The open balance (MnSaldo) of the balance row of that customer, document and
// instalment whatever its value; nothing when the row does not exist.
std::optional<double> saldoCartera(FbDatabase& db, int cliente, const QString& factura, int plazo);

// The row a manual capture makes of a balance row that exists (see saldoCartera).
RenglonAbono renglonManual(int cliente, const QString& factura, int plazo, int concepto,
                           double importe, double mnSaldo, int hoy);

// Applies every row in one unit of work: each becomes one CCMOV_ line (numbered after
// the highest of its reference and date) and is added to its CCSDO_ row (to the charges
// when its concept's sign is "C", to the credits otherwise). A row whose balance row no
// longer exists stops the whole list with ErrorAbonos; a database error with FbError.
// Either way nothing is kept.
void aplicaAbonos(FbDatabase& db, const std::vector<RenglonAbono>& renglones);

// --- look-ups of the payment-file import

// Among the balance rows of the customer whose document is the series followed by the
// number, due on or after the date and with an open national balance, the lowest
// instalment; 0 when there is none.
int damePlazoAbono(FbDatabase& db, int cliente, const QString& serie, int noDocto, int fecha);
// Whether the row has an open national balance (beyond a cent either way).
bool existeSaldoAbono(FbDatabase& db, int cliente, const QString& factura, int plazo);
// Its national balance under the same condition, 0 otherwise.
double dameSaldoAbono(FbDatabase& db, int cliente, const QString& factura, int plazo);

// --- the convenience-store payment file

// One line of the file as its fixed positions read.
struct LineaOXXO {
    bool esPago = false;  // record type 1
    int fecha = 0;
    int hora = 0;
    int minuto = 0;
    int sucursal = 0;  // 0 when the reference carries no branch
    bool conSucursal = false;
    int cliente = 0;
    int documento = 0;
    qint64 centavos = 0;   // the amount, in cents
    qint64 centavos2 = 0;  // the second amount (from position 97), in cents
    double importe() const { return static_cast<double>(centavos) / 100.0; }
    // "OXXO" + date + the time as hhmm00 without leading zeros.
    QString referencia() const;
};

// A number read the file's way: leading blanks and zeros allowed, reading stops at the
// first character that is not a digit, a text not starting with a digit reads as 0.
qint64 leeNumero(const QString& texto);
LineaOXXO leeLineaOXXO(const QString& linea);

struct ResultadoImportacion {
    std::vector<RenglonAbono> renglones;
    QStringList mensajes;
};

// Turns the file's payment lines that match an open instalment into rows of the list;
// reports the others. A line already applied (its reference, date, customer and document
// are in CCMOV_) is reported and skipped, so importing a file again adds nothing.
// `archivo` is the file's full name, written into each row's remarks.
ResultadoImportacion importaLineasOXXO(FbDatabase& db, const QStringList& lineas,
                                       const QString& archivo, const QString& serie,
                                       int concepto, int codSucursal);
// Reads the file (ANSI unless it starts with a byte-order mark) and imports its lines.
// A file that cannot be read raises ErrorAbonos.
ResultadoImportacion importaArchivoOXXO(FbDatabase& db, const QString& archivo,
                                        const QString& serie, int concepto, int codSucursal);

}  // namespace abonos
