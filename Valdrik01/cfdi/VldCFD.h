#pragma once
// cCFD, the CFDI engine: one object that a document screen or a batch process holds
// while it works on electronic documents. It carries the state of one document
// operation at a time (which document, whether it passed, the message for the user, the
// approved number range, the results of the last generation) and offers the numbering,
// validation, certificate and folder operations; generation, stamping, cancellation and
// printing are added by the units beside this one.
//
// The engine is headless. Refusals come back in `exito` and `mensaje`; a failure the
// caller cannot go on from (a folder that cannot be made) is an ErrorCfdi. Every look-up
// runs on the caller's query (which fixes the database), commits what the query's
// transaction holds before and after, and binds every value as a parameter.
//
// Several generations of callers name the same members differently; the second names are
// references to the first, so every caller compiles against the name it uses.

#include "cfdi/FormaCfdi.h"
#include "cfdi/Importe.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class FbQuery;
class Instalacion;
struct _xmlDoc;

namespace cfdi {

struct Comprobante40;
struct CfdiSellado;
struct CartaPorte;
struct SolicitudCancelacion;
struct ResultadoCancelacion;
struct retornoTimbrado;

// A postal code as the SAT writes it: five digits, zero-padded; 0 for nothing.
QString cincoDigitos(int n);
// Series, number, place of issue and issuer of a generated document, as every
// generator of this engine writes them.
void llenaEmisor(Comprobante40& c, const Instalacion& in, const QString& serie, long noDocto);

// A failure of the engine that the caller must show, with the Spanish text the user sees.
class ErrorCfdi : public std::runtime_error {
public:
    explicit ErrorCfdi(const QString& mensaje);
    QString mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

struct LiberaDocXml {
    void operator()(_xmlDoc* d) const;
};
// An XML document of libxml2, freed with the engine.
using DocXml = std::unique_ptr<_xmlDoc, LiberaDocXml>;

// The electronic columns of one document kept apart while its header is replaced.
struct RespaldoCFD {
    QVariantMap columnas;
};

// Document types the engine knows.
namespace tipodoc {
constexpr int Factura = 600;
constexpr int FacturaGlobal = 650;
constexpr int Devolucion = 800;
constexpr int Traslado = 6000;
constexpr int NotaCargo = 300001;
constexpr int NotaCredito = 300002;
constexpr int ReciboPago = 300004;
constexpr int NotaCreditoMultiple = 300005;
constexpr int ReciboPagoMDB = 300007;
constexpr int ReciboArrendamiento = 310000;
constexpr int ReciboHonorarios = 310001;
constexpr int Retenciones = 330001;
}  // namespace tipodoc

// The customer code of the stored placeholder of a cancelled document.
constexpr int kClienteCancelado = 9998;

// The position of a provider name in the installation's provider list, ignoring case;
// -1 when it is not there.
int posicionProveedor(const QString& proveedor);
// Whether the provider cancels a stamped CFDI at the SAT by itself; with any other the
// CFDI has to be cancelled at the SAT by hand.
bool cancelacionDirecta(const QString& proveedor);

}  // namespace cfdi

class cCFD {
public:
    // Bound to the caller's query and the global installation object / the given one.
    // Neither is owned.
    explicit cCFD(FbQuery* query);
    cCFD(FbQuery* query, Instalacion* instalacion);
    ~cCFD();
    cCFD(const cCFD&) = delete;
    cCFD& operator=(const cCFD&) = delete;

    // --- the object and its document kinds
    // File-name tag of a document type ("FAC", "NCRE", ...); empty for any other code.
    static QString dameTipoDoc(int tipo);
    // The same tag as CFDI 3.2 files were named: nothing for global invoices, transfers
    // and multi-database receipts.
    static QString dameTipoDocV32(int tipo);
    // The statement that stores a stamp: on REPDO_ for 300007, on DOCTO_ otherwise (with
    // CCPCodBarra last).
    QString dameQueryGuardarTimbrado(int tipo) const;
    // Distinct article codes among the document's lines.
    long dameCantArticulos(long tipo, const QString& serie, long noDocto);

    // --- electronic series and numbering
    bool esSerieElectronica(const QString& serie);
    long dameFolioNuevo(const QString& serie);
    long existeFolio(const QString& serie, long noDocto);
    // Raises cfdi::ErrorCfdi when the series cannot be read (after logging the failure).
    bool hayFolioSiguiente(const QString& serie, long noDocto);
    long dameTipoCFD(const QString& serie, long noDocto);
    void VerifiFolDisp(const QString& serie);
    bool validaRFCNoCert(const QString& rfc, const QString& noCert);
    bool validaRFCFolios(const QString& rfc, const QString& serie, long folio, long anioAprob,
                         long noAprob);

    // --- validation of a document for the CFD 2.x and CFDI 3.2 forms
    bool validaDocumento(long tipo, const QString& serie, long noDocto);
    static bool validaDato(const QString& texto);
    static bool validaRegimen(const QString& texto);
    bool validaEmpresa();
    bool validaEncabezado(long tipo, const QString& serie, long noDocto);
    bool validaArticulos(long tipo, const QString& serie, long noDocto);

    // --- signing certificates. Moments are compared in UTC, as the certificate states
    // its validity; the integer date and time of a caller are the workstation's local
    // time.
    QString dameNoCertificado(long fecha, long hora, const QString& rfc);
    QString dameNoCertificado(const QDateTime& momento, const QString& rfc);
    QByteArray dameArchivoKEY(const QString& noSerie);
    QString damePasswordKey(const QString& noSerie);
    QString dameBase64Cer(const QString& noSerie);
    QByteArray dameArchivoPfx(long tipo, const QString& serie, long noDocto);
    QByteArray dameArchivoCER(long tipo, const QString& serie, long noDocto);
    QByteArray dameArchivoKEY(long tipo, const QString& serie, long noDocto);
    QString damePasswordKey(long tipo, const QString& serie, long noDocto);
    bool VerifiVigenCert(long tipo, const QString& serie);

    // --- file folders: the folder of a document date under "FERutaXML" / "FERutaPDF"
    // (usarBase) or under the current folder, levels made as needed; "/" between levels,
    // never at the end. ErrorCfdi when a level cannot be made.
    QString dameRutaCompletaXML(long fecha, bool usarBase);
    QString dameRutaCompletaPDF(long fecha, bool usarBase);

    // --- CFDI 4.0 generation. The sealed XML, written to its file and stored in the
    // document's row; empty with exito false and the reasons in mensaje when the document
    // cannot be issued (nothing sealed, written or stored then). The pass-through text and
    // options are for the generators of other document kinds.
    QByteArray generarXMLCFDv40(long tipo, const QString& serie, long noDocto, const QString& texto,
                                bool opcion1, bool opcion2, bool addenda);
    QByteArray generarXMLCFDv40Normal(long tipo, const QString& serie, long noDocto,
                                      const QString& texto, bool opcion1, bool opcion2, bool addenda);
    // --- CFDI 3.3 generation, for companies still on that version: the same results and
    // guarantees as the CFDI 4.0 generators. Invoices, returns, credit and debit notes,
    // lease and fee receipts are issued as the CFDI 4.0 invoice generator reads them, and
    // global invoices as the CFDI 4.0 global invoice without its period, payment receipts
    // (types 300004 and 300007) with the payment complement 1.0, transfers and invoices
    // with the bill of lading 2.0 or 3.0, export invoices with the foreign-trade complement
    // 1.1. The last flag writes the customer's retail addenda into the XML; docXML holds
    // them either way.
    QByteArray generarXMLCFDv33(long tipo, const QString& serie, long noDocto, const QString& texto,
                                bool opcion1, bool opcion2, bool addenda);
    QByteArray generarXMLCFDv33Normal(long tipo, const QString& serie, long noDocto, const QString& texto,
                                      bool opcion1, bool opcion2, bool addenda);
    QByteArray generarXMLCFDv33FacGlobal(long tipo, const QString& serie, long noDocto, const QString& texto,
                                         bool opcion1, bool opcion2, bool addenda);
    QByteArray generarXMLCFDv33RecPgo(long tipo, const QString& serie, long noDocto, const QString& texto,
                                      bool opcion1, bool opcion2, bool addenda);
    QByteArray generarXMLCFDv33Traslado(long tipo, const QString& serie, long noDocto, const QString& texto,
                                        bool opcion1, bool opcion2, bool addenda);
    QByteArray generarXMLCFDv33RecPgoMulDB(long tipo, const QString& serie, long noDocto, const QString& texto,
                                           bool opcion1, bool opcion2, bool addenda);
    // --- CFDI 3.2 generation: the payment form's text (blank: one payment), whether to
    // build it again (false: the stored XML is written to its file and returned), a flag
    // without use, whether the addenda go in the seal and whether the root declares the
    // stamp's namespace. Amounts are the stored ones; sealed with SHA-1 (MD5 before 2011).
    // The same results and guarantees as the other generators. An export invoice takes the
    // foreign-trade form (and, with the module on, the complement 1.1); an invoice's retail
    // addenda are built into docXML.
    QByteArray generarXMLCFDv32(long tipo, const QString& serie, long noDocto, const QString& formaPago,
                                bool regenerar, bool sinUso, bool addendaEnSello, bool declararTimbre);
    // The payment receipt (type 300004) with its payment complement, from the receipt's
    // lines and the tax shares of each line; the same results and guarantees as the
    // invoice generator.
    QByteArray generarXMLCFDv40RecPgo(long tipo, const QString& serie, long noDocto, const QString& texto,
                                      bool opcion1, bool opcion2, bool addenda);
    // The global invoice to the public in general (type 650, or any invoice while
    // esFacturaGlobal is set): one concept per delivery note with that note's taxes, and
    // the period the document's FACGLO columns name.
    QByteArray generarXMLCFDv40FacGlobal(long tipo, const QString& serie, long noDocto, const QString& texto,
                                         bool opcion1, bool opcion2, bool addenda);
    // The transfer (type 6000): its lines as concepts without amounts and, when the
    // company and the document use it, the bill of lading, issued to the company itself.
    // The bill of lading is 3.1; a regeneration keeps 3.0 or 2.0 when the setting
    // "cfdiCartaPorte30" names them (1, 0).
    QByteArray generarXMLCFDv40Traslado(long tipo, const QString& serie, long noDocto, const QString& texto,
                                        bool opcion1, bool opcion2, bool addenda);
    // The certificate of retentions and payment information 2.0 of a document with its
    // retention data (DORIP_) and one retained tax per line; with the dividends complement
    // for the retention key 14.
    QByteArray generarXMLRetInfPago20(long tipo, const QString& serie, long noDocto);
    // The payment receipt of several company databases (type 300007): its movements
    // (REPMV_) with the tax shares of each (REPMR_), stored on its REPDO_ row.
    QByteArray generarXMLCFDv40RecPgoMulDB(long tipo, const QString& serie, long noDocto, const QString& texto,
                                           bool opcion1, bool opcion2, bool addenda);
    // The bill of lading of a document (vehicle, trip, goods, parties, trailers), read on the
    // caller's query and transaction; the company is the origin unless another is named. Its
    // version is the one the CFDI form takes (3.3: 3.0 or 2.0 by "cfdiCartaPorte30").
    cfdi::CartaPorte leeCartaPorte(FbQuery& q, long tipo, const QString& serie, long noDocto, const QString& rfcEmpresa,
                                   const QString& nombreEmpresa, cfdi::FormaCfdi forma = cfdi::FormaCfdi::V40);
    // The foreign-trade complement of an export invoice from its document, customer,
    // consignee and lines. False when the document is missing; FbError on a database error.
    bool llenaComercioExterior(cfdi::Comprobante40& c, long tipo, const QString& serie, long noDocto);
    // The stamping providers' rounding to cents of an amount held as a double (the
    // six-decimal value, half away from zero at the third decimal) and the decimals of a
    // currency's amounts; fiscal code works on cfdi::Importe with the same functions.
    static double redondeoPac(double valor);
    static int numeroDecimales(const QString& moneda);
    // Trimmed, runs of blanks as one; and trimmed without dashes or blanks.
    static QString borraEspaciosExtras(const QString& texto);
    static QString borraGuiones(const QString& texto);
    // The full path of a document's XML file in its dated folder.
    QString nombreArchivoXML(long tipo, const QString& serie, long noDocto, long fecha,
                             const std::optional<QString>& etiqueta = std::nullopt);

    // --- the electronic step. AplicaCFD decides whether the document takes it and runs
    // the dispatcher; the outcome is in exito and mensaje. The stamp is never lost: the
    // stamped XML is kept in the pending folder until every stamp column is stored, and
    // a document with something pending is first asked for at the provider
    // (dameComprobanteSerieFolio) and recovered instead of being stamped again.
    void AplicaCFD(bool enDivisa);
    void prnCFD(long tipo, const QString& serie, long noDocto, const QString& texto, bool generar, bool enDivisa);
    void prnCFDV40(long tipo, const QString& serie, long noDocto, const QString& texto, bool opcion1,
                   bool opcion2);
    // The CFDI 3.3 and 3.2 steps, for companies still on those versions: the printed
    // two-dimensional code first, then the step of CFDI 4.0 with the version's generator,
    // stamp and file name. Only the providers that stamp the version are accepted.
    void prnCFDV33(long tipo, const QString& serie, long noDocto, const QString& texto, bool opcion1,
                   bool opcion2);
    void prnCFDV3(long tipo, const QString& serie, long noDocto, const QString& texto, bool opcion1,
                  bool opcion2);
    // The printed two-dimensional code: true when a CBB range of the series covers the
    // document (its code applied, or refused by the amount limit with exito false).
    bool prnCodBidim(long tipo, const QString& serie, long noDocto);
    bool verificaXMLGenerado(long tipo, const QString& serie, long noDocto);
    // Raises cfdi::ErrorCfdi when the document cannot be read.
    bool verificaCFDITimbrado(long tipo, const QString& serie, long noDocto);
    // Asks the provider for the company's CFDI of that series and number and, when it has
    // one, stores it with every stamp column. Failures go to mensaje.
    void verificaTimbrado(long tipo, const QString& serie, long noDocto);
    // The environment the stamp goes to: 1 production, 0 test (the "Orbalen02" section).
    int leeAmbienteTimbrado();
    // Where the stamped XML of a document waits until it is stored.
    QString rutaPendiente(long tipo, const QString& serie, long noDocto);

    // --- cancellation of a document's electronic form before the screen cancels the
    // document itself: true when the screen may go on (mensaje, when not blank, is for the
    // user either way).
    bool cancelarCFDI(long tipo, const QString& serie, long noDocto, const QString& texto, bool opcion);
    // Stores the document's CFDI, generated again with the company's version, as
    // generated and never stamped. The outcome is in mensaje (blank: stored).
    void guardarCFDISinTimbrar(long tipo, const QString& serie, long noDocto, const QString& texto, bool opcion1,
                               bool opcion2, bool opcion3, bool opcion4);
    // Lets the user choose the reason and the replacing document and sends the request
    // (the cancellation dialog sets it); true when the provider cancelled. Without it
    // the request goes with the document's stored cancellation data.
    std::function<bool(cfdi::SolicitudCancelacion&, cfdi::ResultadoCancelacion&)> pasoCancelacion;
    // Sends the sealed XML with the user watching (the stamping dialog sets it); true
    // with the provider's reply, false with the reason in the string. Without it, or
    // with sinDialogo, the engine sends by itself.
    std::function<bool(const QByteArray&, cfdi::retornoTimbrado&, QString&)> pasoTimbrado;

    // --- cancelled-document placeholders. regeneraCancelado copies a document of the
    // cancelled customer (type `tipo`) to the next number of series "TCANC" with its
    // lines rebuilt from the stored XML: true when the copy was made. LimpiarCancelado
    // deletes the copy the engine printed. ErrorCfdi when the copy cannot be made.
    bool regeneraCancelado(const QString& serie, long noDocto);
    void LimpiarCancelado();
    // Before the screen replaces a cancelled document by its placeholder: keeps the
    // electronic columns of the row the dataset stands on (the XML as fexml2, the code
    // as CodBarraBidi2, the total as monto and impto, ...); after it, writes them into the
    // placeholder with its cancellation date, on the caller's query. FbError on failure.
    void DoctoCFDBackUp(const FbQuery& dataset);
    void DoctoCFDRestore(long tipo, const QString& serie, long noDocto, FbQuery& q);

    // --- retail-chain addenda. The customer's addenda code (USAADDENDA; 0 for none or a
    // missing customer), and the addenda the customer requires for the document appended
    // to `doc` under a last cfdi:Addenda of its root (nothing when no chain applies).
    // `hastaCodigo` limits the chains offered (10 for CFDI 4.0, 9 for the 3.x refresh).
    // A builder's failure raises (FbError, or ErrorCfdi for stored addenda text that is
    // not XML).
    long dameAddendaCliente(long cliente);
    void dameAddendaCFDI(_xmlDoc* doc, long tipo, const QString& serie, long nodocto, long cliente,
                         int hastaCodigo = 10);
    // Soriana's store and goods-delivery point for a delivery index (1 to 63), or the
    // store number and "1" outside the table.
    void dameTienda(long tienda, long entrega);
    // One builder per chain: each returns a document of its own whose root is the chain's
    // element. Autozone returns an empty one when the document holds no addenda text.
    cfdi::DocXml dameAddendaSoriana(long tipo, const QString& serie, long nodocto);
    cfdi::DocXml dameAddendaOxxo(long tipo, const QString& serie, long nodocto);
    cfdi::DocXml dameAddendaComercialMexicana(long tipo, const QString& serie, long nodocto);
    cfdi::DocXml dameAddendaCasaLey(long tipo, const QString& serie, long nodocto);
    cfdi::DocXml dameAddendaPepsiCo(long tipo, const QString& serie, long nodocto);
    cfdi::DocXml dameAddendaSahuayo(long tipo, const QString& serie, long nodocto);
    cfdi::DocXml dameAddendaFEMSA(long tipo, const QString& serie, long nodocto);
    cfdi::DocXml dameAddendaAutozone(long tipo, const QString& serie, long nodocto);
    cfdi::DocXml dameAddendaWalMart(long tipo, const QString& serie, long nodocto);
    cfdi::DocXml dameAddendaNeto(long tipo, const QString& serie, long nodocto);
    // The stored XML of a stamped (or cancelled) document with its retail addenda built
    // again: the old cfdi:Addenda is removed and the current one appended; everything
    // else, the seal and the original string included, stays as stored. The bytes come
    // back unchanged when there was no addenda and none applies.
    QByteArray refrescaAddenda(const QByteArray& guardado, long tipo, const QString& serie, long noDocto,
                               long cliente, int hastaCodigo = 10);
    // The addenda of a generation: docXML becomes a document whose root (a Comprobante in
    // the form's namespace) holds the cfdi:Addenda the customer requires for the document
    // in that form (none for customer 0). False, with the reason in mensaje, when a
    // builder failed.
    bool preparaAddenda(cfdi::FormaCfdi forma, long tipo, const QString& serie, long noDocto, long cliente);
    // The children of docXML's root appended, in order, to the root of `doc` / of the XML
    // (the bytes come back unchanged when docXML holds nothing).
    void agregaAddendaGenerada(_xmlDoc* doc) const;
    QByteArray agregaAddendaGenerada(const QByteArray& xml) const;

    // --- the self-sealed CFD of versions 2.2 and 2.0, for the documents issued in them:
    // built, sealed, written and stored (2.2 also counts the folios left in the range), or,
    // with `generar` clear or for a cancelled placeholder, the stored XML written out
    // byte for byte. prnCFDV22 hands documents stored in another version to their step.
    void prnCFDV22(long tipo, const QString& serie, long noDocto, const QString& texto, bool generar, bool enDivisa);
    void prnCFDV2(long tipo, const QString& serie, long noDocto, const QString& texto, bool generar, bool enDivisa);
    // The original string of a CFD 2.0 or 2.2 (by its version attribute); empty when the
    // text is not XML.
    static QString cadenaOriginalCFD2(const QByteArray& xml);
    // The addenda of a CFD 2.x: the exchange-rate node when the document is in foreign
    // currency, then the chain of an invoice's customer (Soriana, Oxxo, Voruzodiv
    // Arazuvez, Casa Ley), under one Addenda as the Comprobante's last child.
    void poneAddendasCFD2(_xmlDoc* doc, long tipo, const QString& serie, long noDocto, bool enDivisa,
                          double tCambio, bool v22);
    // The schema locations that an installation with the Oxxo addenda adds to every CFD.
    QString ubicacionesOxxoCFD2() const;
    // The customer of a document (of a receipt of several databases in REPDO_); 0 when
    // there is none.
    long dameClienteDocto(long tipo, const QString& serie, long noDocto, bool enRecibosVarias = false);

    // --- the monthly report of issued documents: one pipe-separated record per document
    // and state (CR LF after each) in relMensual; false (and an empty report) when the
    // month had none or the documents could not be read.
    bool prnRelMensual(long mes, long anio);

    // --- the members (callers set and read them directly)
    Instalacion* instalacion = nullptr;
    FbQuery* query = nullptr;
    bool regenerar = false;
    bool imprimiendoCancelado = false;
    bool modoLote = false;
    QString serieCopia;
    long noDoctoCopia = 0;
    QString serieCancelado;
    long noDoctoCancelado = 0;
    // The invoice the print object prints next (its dispatcher fills them when empty).
    QString serieImp;
    long noDoctoImp = 0;
    QString serie;
    long noDocto = 0;
    QString mensaje;
    int tipo = 0;
    QString serieActual;
    long noDoctoActual = 0;
    bool generarXML = false;
    bool esFacturaGlobal = false;
    long folioFinal = 0;
    long folioFinCBB = 0;
    long noAprobacion = 0;
    long anioAprobacion = 0;
    QString rfcEmisor;
    QString rfcReceptor;
    cfdi::Importe totalDocto;
    QString textoRelMensual;
    cfdi::DocXml docXML;
    QString noTienda;
    QString codZona;
    QString rutaXML;
    QString passwordKey;
    long foliosDisponibles = 0;
    bool timbrarSinDialogo = false;
    bool exito = true;
    cfdi::RespaldoCFD respaldoCFD;
    // Of the last stamp: environment (1 production, 0 test), the stored XML, the QR image.
    int ambiente = 1;
    QByteArray xmlTimbrado;
    QByteArray codigoQR;
    // Set by a capture screen when its document changed since it was opened: the CFD 2.x
    // generators build it again even where the company does not regenerate.
    int doctoModificado = 0;
    // Soriana's store and delivery point of the last dameTienda.
    QString tiendaAddenda;
    QString entregaMercanciaAddenda;

    // --- the same members under their other names
    bool& exitoCFD = exito;
    QString& mensajeCFD = mensaje;
    QString& archivoXML = rutaXML;
    cfdi::DocXml& docAddenda = docXML;
    bool& sinDialogo = timbrarSinDialogo;
    bool& cancelado = imprimiendoCancelado;
    bool& esCancelado = imprimiendoCancelado;
    QString& serieOrig = serieCancelado;
    QString& serieOrigen = serieCancelado;
    long& noDoctoOrig = noDoctoCancelado;
    bool& modoRegenera = modoLote;
    long& folioOrigen = noDoctoCancelado;
    long& anoAprobacion = anioAprobacion;
    cfdi::Importe& totalComprobante = totalDocto;
    cfdi::Importe& totalCFDI = totalDocto;
    long& foliosRestantesCFD = foliosDisponibles;
    QString& relMensual = textoRelMensual;

private:
    // The electronic step of one document in the given form: the refresh of a stamped or
    // cancelled one, the recovery of a pending stamp, or the stamping.
    void pasoElectronico(long tipo, const QString& serie, long noDocto, const QString& texto, bool opcion1,
                         bool opcion2, cfdi::FormaCfdi forma);
    // What the 3.x steps do before the common step: false when the step ends there.
    bool previoCFDV3(long tipo, const QString& serie, long noDocto, cfdi::FormaCfdi forma);
    // Stores the stamped XML (with the document's retail addenda appended) in the file
    // and every stamp column in one transaction. False with mensaje on failure.
    bool guardaTimbre(long tipo, const QString& serie, long noDocto, long fecha, const QByteArray& timbrado,
                      cfdi::FormaCfdi forma = cfdi::FormaCfdi::V40);
    // The stored XML of a stamped document with its retail addenda built again, stored in
    // FEXML when it changed and written to the document's file. False with "Error: ..."
    // added to mensaje when it could not be done; `xml` then keeps what it held.
    bool renuevaAddenda(long tipo, const QString& serie, long noDocto, long fecha, long cliente, QByteArray& xml,
                        cfdi::FormaCfdi forma);
    void generaCFD2(bool v22, long tipo, const QString& serie, long noDocto, const QString& texto, bool generar,
                    bool enDivisa);
    long foliosCFD2(const QString& serie, long noDocto);
    cfdi::DocXml addendaSoriana(long tipo, const QString& serie, long nodocto, bool codigoDelCliente);
    cfdi::DocXml addendaOxxo(long tipo, const QString& serie, long nodocto, bool cfd2, bool enDivisa);
    // A pending stamp of the document recovered from the provider or the pending folder.
    // 1 recovered and stored, 0 nothing to recover, -1 failed (mensaje says why).
    int recuperaPendiente(long tipo, const QString& serie, long noDocto, long fecha,
                          cfdi::FormaCfdi forma = cfdi::FormaCfdi::V40);
    QString tabla(const char* codigo) const;
    // The invoice generator of CFDI 4.0 and 3.3; `addenda` writes the customer's retail
    // addenda into the generated XML.
    QByteArray generaNormal(long tipo, const QString& serie, long noDocto, cfdi::FormaCfdi forma,
                            bool addenda = false);
    // The global invoice generator of CFDI 4.0 and 3.3.
    QByteArray generaGlobal(long tipo, const QString& serie, long noDocto, cfdi::FormaCfdi forma);
    // The payment receipt generator of CFDI 4.0 and 3.3.
    QByteArray generaRecPgo(long tipo, const QString& serie, long noDocto, cfdi::FormaCfdi forma);
    // The transfer generator of CFDI 4.0 and 3.3.
    QByteArray generaTraslado(long tipo, const QString& serie, long noDocto, cfdi::FormaCfdi forma);
    // The payment receipt of several databases of CFDI 4.0 and 3.3.
    QByteArray generaRecPgoMulDB(long tipo, const QString& serie, long noDocto, cfdi::FormaCfdi forma);
    // The certificate, the checks and the seal of a filled document; then its file and its
    // row of DOCTO_ (one transaction). The sealed XML, or empty with exito false and the
    // reasons in mensaje.
    // A transfer also stores its bill of lading's identifier (empty without one).
    // The customer's retail addenda are built into docXML (clienteAddenda 0: none) and,
    // with incluirAddenda, written and stored after the sealed part.
    QByteArray sellaYGuarda(cfdi::Comprobante40& c, long tipo, const QString& serie, long noDocto, long fecha,
                            const QString* idCCP = nullptr, bool enRecibosVarias = false,
                            const std::optional<QString>& etiqueta = std::nullopt, long clienteAddenda = 0,
                            bool incluirAddenda = false);
    // The sealed document's file and then its row of DOCTO_ (one transaction).
    // The file name carries the tag of the document type, or the one given.
    QByteArray guardaSellado(const cfdi::CfdiSellado& sellado, const QString& noCertificado, long tipo,
                             const QString& serie, long noDocto, long fecha, const QString* idCCP,
                             const std::optional<QString>& etiqueta = std::nullopt, bool enRecibosVarias = false);
    // The electronic types of the shared numbering, as a list for an IN clause.
    QString tiposNumeracion() const;
    void confirma();
    // Reads the columns of one document row (DOCTO_, REPDO_ ...) by its key in a read-only
    // transaction of its own; `lee` sees the row when there is one. FbError on failure.
    bool leeFilaDocto(const char* codigoTabla, const QString& columnas, long tipo, const QString& serie, long noDocto,
                      const std::function<void(const FbQuery&)>& lee);
    QString rutaCompleta(const QString& base, long fecha, bool usarBase);
    QByteArray blobDeDocumento(const char* columna, long tipo, const QString& serie, long noDocto);
    QString passwordDeFila(const QString& almacenado, const QString& noSerie);
};

namespace cfdi {

// The series as documents store it: trimmed, one blank when empty.
QString serieGuardada(const QString& serie);
// The protected form of a certificate key password kept in PASSWORDKEY (the settings'
// cipher under the installation key, bound to the certificate number), and back; a
// value stored in the clear by earlier releases comes back unchanged. ErrorCfdi when
// the installation key is missing or the value does not decipher.
QString protegePasswordKey(const QString& password, const QString& noSerie);
QString abrePasswordKey(const QString& almacenado, const QString& noSerie);
// The Spanish abbreviation of a month (1 "ene" ... 12 "dic"), fixed on every workstation.
QString mesCorto(int mes);

}  // namespace cfdi
