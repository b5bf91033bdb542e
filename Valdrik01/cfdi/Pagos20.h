#pragma once
// The payment complement 2.0 of a payment receipt (CFDI of type "P"): the payments, the
// documents each one pays with their taxes, and the summaries derived from them. The
// per-payment taxes and the totals are never read apart from the paid documents: they
// are computed here from the documents' values as they are written, so the SAT's
// recomputation of them from the XML gives the same figures.

#include "cfdi/Importe.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

struct _xmlNode;
struct _xmlNs;

namespace cfdi {

// The equivalence between a paid document's currency and its payment's, with the ten
// decimals the complement allows: the reciprocal of an exchange rate needs them (with six,
// 1000 dollars paid at 17.5 would come back as 17,499.93 pesos).
class Equivalencia {
public:
    static constexpr std::int64_t kEscala = 10'000'000'000;
    static constexpr Equivalencia uno() { return deUnidades(kEscala); }
    static constexpr Equivalencia deUnidades(std::int64_t u) { Equivalencia e; e.u_ = u; return e; }
    // The rate itself, and one over it (nullopt for a rate of zero or below).
    static Equivalencia deTipoCambio(Importe tipoCambio);
    static std::optional<Equivalencia> reciprocaDe(Importe tipoCambio);
    static std::optional<Equivalencia> deTexto(QStringView texto);
    constexpr std::int64_t unidades() const { return u_; }
    // "1", "17.5", "0.0571428571": the decimals it has, never a trailing zero.
    QString texto() const;
    constexpr auto operator<=>(const Equivalencia&) const = default;

private:
    std::int64_t u_ = kEscala;
};

struct ImpuestoDR {
    bool retencion = false;
    QString impuesto;    // "001" ISR, "002" IVA, "003" IEPS
    QString tipoFactor;  // "Tasa", "Cuota", "Exento" (any letter case)
    Importe tasa;        // as a fraction
    Importe base;        // in the paid document's currency
    Importe importe;
    bool exento() const { return tipoFactor.compare(QLatin1String("Exento"), Qt::CaseInsensitive) == 0; }
};

struct DoctoRelacionado {
    QString idDocumento;
    QString serie;
    QString folio;
    QString monedaDR = QStringLiteral("MXN");
    Equivalencia equivalenciaDR;
    int numParcialidad = 1;
    Importe impSaldoAnt;
    Importe impPagado;
    std::vector<ImpuestoDR> impuestos;
    // Derived by calculaPagos:
    Importe impSaldoInsoluto;
    QString objetoImpDR;
    std::vector<ImpuestoDR> escritos;  // the tax rows written, in document order
};

struct TrasladoP {
    QString impuesto, tipoFactor;
    Importe tasa, base, importe;
    bool exento() const { return tipoFactor.compare(QLatin1String("Exento"), Qt::CaseInsensitive) == 0; }
};
struct RetencionP {
    QString impuesto;
    Importe importe;
};

struct Pago {
    QDateTime fechaPago;
    QString formaDePagoP;
    QString monedaP = QStringLiteral("MXN");
    Importe tipoCambioP = Importe::deEntero(1);
    std::vector<DoctoRelacionado> doctos;
    // Derived by calculaPagos:
    Importe monto;
    std::vector<RetencionP> retenciones;
    std::vector<TrasladoP> traslados;
};

struct TotalesPagos {
    std::optional<Importe> retencionesIVA, retencionesISR, retencionesIEPS;
    std::optional<Importe> baseIVA16, impuestoIVA16, baseIVA8, impuestoIVA8, baseIVA0, impuestoIVA0, baseIVAExento;
    Importe montoTotalPagos;
};

struct Pagos20 {
    std::vector<Pago> pagos;
    // A tax row of a paid document counts when its base exceeds this (in the document's
    // currency): a proportional share that rounds to nothing is no tax.
    Importe umbralBase = Importe::deMicros(1'000);
    // Decimals of the documents' tax bases and amounts: as the source holds them (the
    // SAT bounds an amount by its base with the base's own decimals).
    int decimalesDR = 6;
    // Derived by calculaPagos:
    TotalesPagos totales;
};

// The paid documents' balances and objects, each payment's amount and tax summary (one
// element per withheld tax, one per transferred tax, factor and rate), and the totals in
// pesos: every figure from the values as written, rounded once.
void calculaPagos(Pagos20& p);
// What the SAT would refuse in the complement, in Spanish (empty: nothing).
QStringList verificaPagos(const Pagos20& p);
// Writes "pago20:Pagos" under the CFDI's Complemento element, in the namespace given.
void escribePagos20(_xmlNode* complemento, _xmlNs* ns, const Pagos20& p);

constexpr const char* kNsPagos20 = "http://www.sat.gob.mx/Pagos20";
constexpr const char* kXsdPagos20 = "http://www.sat.gob.mx/sitio_internet/cfd/Pagos/Pagos20.xsd";

}  // namespace cfdi
