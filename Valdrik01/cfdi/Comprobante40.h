#pragma once
// A CFDI 4.0 invoice as the system issues it: the document's data, the amounts derived
// from its concepts, the checks the SAT applies before a stamp, and the XML written once
// and sealed. Headless; the generators fill a Comprobante40 from the company's tables
// and hand it here. The same document written as CFDI 3.3 (forma V33) keeps every rule
// the two versions share and drops what 3.3 does not have (export key, tax object,
// receiver's postal code and regime, global-invoice period).
//
// Amounts are Importe (exact decimals). The document-level tax summary is never
// computed apart: it is the sum of the concepts' taxes just written, grouped as the SAT
// groups them, so the summary and the concepts cannot disagree.

#include "cfdi/FormaCfdi.h"
#include "cfdi/Importe.h"
#include "cfdi/CartaPorte.h"
#include "cfdi/Pagos20.h"
#include "cfdi/VldOSSLFunc01.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace cfdi {

struct ImpuestoConcepto {
    QString impuesto;    // "001" ISR, "002" IVA, "003" IEPS
    QString tipoFactor;  // "Tasa", "Cuota", "Exento"
    Importe tasa;        // as a fraction (0.160000); ignored for Exento
    // Derived by calculaTotales:
    Importe base;
    Importe importe;
    bool exento() const { return tipoFactor.compare(QLatin1String("Exento"), Qt::CaseInsensitive) == 0; }
};

struct Concepto {
    QString claveProdServ;
    QString noIdentificacion;
    Importe cantidad;
    QString claveUnidad;
    QString unidad;
    QString descripcion;
    Importe valorUnitario;
    Importe descuento;
    std::vector<ImpuestoConcepto> traslados;
    std::vector<ImpuestoConcepto> retenciones;
    QString cuentaPredial;
    // Derived:
    Importe importe;
    QString objetoImp;
};

struct CfdiRelacionados {
    QString tipoRelacion;
    QStringList uuids;
};

struct ImpuestoLocal {
    bool retencion = false;
    QString nombre;
    Importe tasa;  // percent, as the complement writes it
    Importe importe;
};

struct Donatarias {
    QString noAutorizacion;
    QDate fechaAutorizacion;
    QString leyenda;
};

struct DomicilioCce {
    QString calle, numeroExterior, colonia, localidad, municipio, estado, pais, codigoPostal;
    QString numeroInterior;
};

struct MercanciaCce {
    QString noIdentificacion, fraccionArancelaria, unidadAduana;
    Importe cantidadAduana;
    Importe importe;        // the line's amount, in the document's currency
    Importe valorUnitario;  // the line's unit price, in the document's currency
    // The customs quantity is not the sold quantity: the unit value is the dollar
    // amount over it.
    bool unitarioPorCantidad = false;
    // Derived:
    Importe valorDolares;
    Importe valorUnitarioAduana;
};

struct DestinatarioCce {
    QString nombre, numRegIdTrib;
    DomicilioCce domicilio;
};

// The foreign-trade complement: version 2.0 in a CFDI 4.0, 1.1 (with the operation
// kind and the subdivision, and the receiver's registration in cfdi:Receptor) in a 3.3.
struct ComercioExterior20 {
    QString claveDePedimento = QStringLiteral("A1");
    QString subdivision;  // 1.1 only; blank is written "0"
    QString certificadoOrigen = QStringLiteral("0");
    QString incoterm;
    Importe tipoCambioUSD;  // pesos per dollar
    QString emisorCurp;
    DomicilioCce emisor;
    QString receptorNumRegIdTrib;
    DomicilioCce receptor;
    std::optional<DestinatarioCce> destinatario;
    std::vector<MercanciaCce> mercancias;
    // Derived:
    Importe totalUSD;
};

// The period a global invoice to the public in general covers.
struct InformacionGlobal {
    QString periodicidad;  // "01" daily ... "04" monthly, "05" bimonthly
    QString meses;         // "01".."12", or "13".."18" for the bimesters
    int anio = 0;
};

struct TotalTraslado {
    QString impuesto, tipoFactor;
    Importe tasa, base, importe;
};
struct TotalRetencion {
    QString impuesto;
    Importe importe;
};

struct Comprobante40 {
    // V40 or V33; the 3.2 form has a layout of its own.
    FormaCfdi forma = FormaCfdi::V40;
    QString serie;
    QString folio;
    QDateTime fecha;  // the issuer's local time, as written
    QString formaPago;
    QString noCertificado;
    QString certificado;
    QString moneda = QStringLiteral("MXN");
    Importe tipoCambio = Importe::deEntero(1);
    QString tipoDeComprobante;
    QString exportacion = QStringLiteral("01");
    QString metodoPago;
    QString lugarExpedicion;
    struct {
        QString rfc, nombre, regimenFiscal;
    } emisor;
    struct {
        QString rfc, nombre, domicilioFiscal, residenciaFiscal, numRegIdTrib, regimenFiscal, usoCFDI;
    } receptor;
    std::optional<InformacionGlobal> informacionGlobal;
    std::vector<CfdiRelacionados> relacionados;
    std::vector<Concepto> conceptos;
    std::vector<ImpuestoLocal> impuestosLocales;
    std::optional<Donatarias> donatarias;
    std::optional<ComercioExterior20> comercioExterior;
    // The payment complement of a payment receipt (type "P").
    std::optional<Pagos20> pagos;
    // The bill of lading of goods that travel by road.
    std::optional<CartaPorte> cartaPorte;
    // Decimals of Cantidad (the company's "decimalesRedondeo").
    int decimalesRedondeo = 2;
    int decimalesCantidad() const { return decimalesRedondeo; }

    // Derived by calculaTotales:
    Importe subTotal, descuento, total;
    std::vector<TotalTraslado> traslados;
    std::vector<TotalRetencion> retenciones;
    bool hayTrasladosNoExentos = false;
};

// The decimals of a currency's amounts (ISO 4217 minor units as the SAT catalog has them).
int numeroDecimales(const QString& moneda);

// The generic tax ids: the public in general (domestic) and foreign receivers.
constexpr const char* kRfcPublicoGeneral = "XAXX010101000";
constexpr const char* kRfcExtranjero = "XEXX010101000";

// Applies the SAT's fixed values that follow from the data: the generic receivers'
// name, postal code, regime and use; "99" as the payment form of PPD; "02" as ObjetoImp
// when a concept carries a tax or a withholding; "02" as Exportacion with the foreign
// trade complement; the fixed header, receiver use and concept of a payment receipt; no
// currency, amounts or taxes in a transfer.
void aplicaReglasSat(Comprobante40& c);
// Concept amounts, taxes and every total, from the concepts: one rounding, the
// currency's decimals. The summary groups equal the concepts' groups.
void calculaTotales(Comprobante40& c);

// Everything that would make a provider or the SAT refuse the document, in Spanish, all
// at once (empty: it may be sealed). validoEn answers whether the certificate of the
// document's NoCertificado is valid at a moment; existeCodigoPostal whether a postal
// code is in the SAT catalog (null: only its form is checked).
struct ContextoVerificacion {
    QDateTime ahora;  // the issuer's local time now
    std::function<bool(const QDateTime&)> certificadoValidoEn;
    std::function<bool(const QString&)> existeCodigoPostal;
};
QStringList verificaPreTimbrado(const Comprobante40& c, const ContextoVerificacion& ctx);

struct CfdiSellado {
    QString version;    // "4.0", "3.3": what FEVersion stores
    QByteArray xml;     // the bytes sealed, sent and stored
    QByteArray cadena;  // UTF-8
    QString sello;
    QStringList errores;  // when not empty nothing else is set
    bool ok() const { return errores.isEmpty(); }
};
// Writes the XML once (schema order, UTF-8, no BOM), builds its original string, seals it
// with the key and writes the seal in. The document must have passed the checks; a
// seal that cannot be made is an error, never an empty Sello.
CfdiSellado sellaComprobante(const Comprobante40& c, const QByteArray& llave, const QString& password);
CfdiSellado sellaComprobante(const Comprobante40& c, const LlavePrivada* llave);

// The whole road before a stamp: the SAT's fixed values, the amounts, the checks and,
// only when nothing failed, the XML and its seal.
CfdiSellado emite(Comprobante40& c, const ContextoVerificacion& ctx, const QByteArray& llave,
                  const QString& password);
CfdiSellado emite(Comprobante40& c, const ContextoVerificacion& ctx, const LlavePrivada* llave);

}  // namespace cfdi
