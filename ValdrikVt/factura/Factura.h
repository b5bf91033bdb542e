#pragma once
// The sales invoice (document type 600) without widgets. The invoice screen is thin over
// this object: it fills the header, hands each accepted line dialog to a line operation,
// and saves as cash or credit. Every operation is one unit of work:
//  - a line operation writes the MOVTO_ row, its kit documents, its other taxes, its stock
//    and sold totals and the customer's retentions over the lines together, or nothing;
//  - a save checks every rule first (a refusal raises ErrorFactura and writes nothing),
//    then writes the header, the payment rows, the receivables, the extra charge row and
//    the rows of every registered section (SeccionFactura) together, or nothing.
// A line is numbered max(LINEA)+1 within its document, never by the time of day, so two
// lines written in the same second both survive, in the order they were written.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

class FbDatabase;
class Instalacion;
class UnidadTrabajo;
class cPNombres;

namespace factura {

constexpr int kTipoFactura = 600;
// The customer code of a cancelled invoice's placeholder.
constexpr int kClienteCancelado = 9998;
constexpr const char* kFuente = "VldFactur2C";

// The key of one invoice. The series is kept trimmed and upper-cased; serieBD() is what the
// tables hold (one blank for an empty series).
struct ClaveFactura {
    QString serie;
    int noDocto = 0;

    static ClaveFactura de(const QString& serieTecleada, int noDocto);
    QString serieBD() const;
    // "FAC%s%ld": the receivables reference; "%s%ld": the invoice text of the balances.
    QString referencia() const;
    QString textoFactura() const;
};

// Why a save or a line operation was refused: the exact text and caption to show, where
// the screen puts the focus, and whether the text already reached the user (the SAT list
// check shows its own findings). Nothing was written.
enum class Rechazo {
    ListaNegra,
    FechaModificar,
    MesActual,
    SaldoVencido,
    ClienteNoExiste,
    SinRFC,
    SinPais,
    MontoCero,
    PrecioCero,
    SinRenglones,
    LimiteMonto,
    CreditoNoAceptado,
    SinDerecho,
    SinAlmacen,
    NoExiste,
    Timbrada
};
enum class Foco { Ninguno, Fecha, NoDocto, Cliente, RFC, Renglones, Almacen, GrabarCredito };

class ErrorFactura : public std::runtime_error {
public:
    ErrorFactura(Rechazo motivo, const QString& texto, const QString& titulo, Foco foco,
                 bool conIcono = true, bool yaMostrado = false);
    Rechazo motivo() const { return motivo_; }
    const QString& texto() const { return texto_; }
    const QString& titulo() const { return titulo_; }
    Foco foco() const { return foco_; }
    // The customer-existence refusal shows no icon; every other one the error icon.
    bool conIcono() const { return conIcono_; }
    // The message already reached the user (nothing more to show).
    bool yaMostrado() const { return yaMostrado_; }

private:
    Rechazo motivo_;
    QString texto_, titulo_;
    Foco foco_;
    bool conIcono_, yaMostrado_;
};

// The header of the invoice as the screen captures it (the general columns of DOCTO_).
// Foreign-trade, bill-of-lading and retail-chain columns and the export row belong to the
// sections, which write them in the same unit of work.
struct EncabezadoFactura {
    int fecha = 0;  // yyyymmdd
    int cliPro = 0;
    int vendedor = 0;
    int entregaEn = 0;
    int almOri = 0;
    QString refer;
    QString observ;
    QString nombre, domici, poblac;
    QString regFed;  // as typed (not trimmed)
    QString vehiculo, chofer, placas;
    int divisa = 0;
    double tCambio = 1;  // 0 is stored as 1
    double deduccion = 0;
    // The item of the payment-condition list (0 one payment, 1 instalments); under CFDI
    // 3.3 the save stores its own condition instead (0 cash, 1 credit).
    int condPago = 0;
    QString usoCfdi;         // key of "Uso CFDI:", empty: null
    QString tipoRelacion;    // key of "Tipo de Relación:", empty: null
    int bolEmpresa = 0, bolCiclo = 0, bolNumBole = 0;

    // Read back only (never written by the header write).
    int fPago = 0;           // 1 cash, 2 credit, 0 never saved
    int metodoPago = 0;
    QString numCtaPago;
    int refDias = 0;
    QString cfdiUuid;
};

// One invoice line: what the line dialog returns (insert, modify) or what the grid shows.
struct RenglonFactura {
    int linea = 0;
    QString codArt;
    int almacen = 0;
    int lote = 0;
    double cant1 = 0, cant2 = 0;
    int divisa = 0;
    double tCambio = 1;  // 0 is written as 1
    double pUnit = 0;
    double monto = 0;  // the dialog's subtotal
    double iDescto = 0, pDescto = 0;
    double impto1 = 0, impto2 = 0;
    double ret1 = 0, ret2 = 0;
    double pDescto1 = 0, pDescto2 = 0, mtoDesc1 = 0, mtoDesc2 = 0;
    QString observ;
    // Aquaculture data (written only by the aquaculture variant).
    int acuCliente = 0, acuEstanque = 0, acuCosecha = 0;
    double acuPeso = 0;

    // Read back only.
    QString nombre;         // the article's name
    QString uniNom;         // the sale unit's name
    QString nomCli;         // the aquaculture customer's name
    double costoP = 0, costoU = 0;
    double pImpto1 = 0, pImpto2 = 0, pRet1 = 0, pRet2 = 0;
    int tImpto1 = 0, tImpto2 = 0, tRet1 = 0, tRet2 = 0;
    // MONTO - IDESCTO + IMPTO1 + IMPTO2 - ret1 - ret2
    double totalPagar() const { return monto - iDescto + impto1 + impto2 - ret1 - ret2; }
};

// The totals panel and the units grid.
struct TotalesFactura {
    double subtotal = 0, descuentos = 0, impuestos = 0, retenciones = 0, deduccion = 0;
    double total = 0;  // subtotal - discounts + taxes - deduction - retentions
    bool muestraRetenciones() const { return retenciones > 0; }
};
struct TotalUnidad {
    int uVta = 0;
    double cant1 = 0, cant2 = 0;
    QString nomUni, nomAdi;
};

// The state of the capture the saves and line operations judge (the screen sets it).
struct EstadoCaptura {
    bool puedeModificar = false;       // the user may modify existing invoices
    bool esDoctoNuevo = false;         // the document was created in this opening
    bool vencidoAutorizado = true;     // overdue balances do not block the customer
    bool soloMesActual = false;        // a new document of a user bound to the month
    bool soloPrecioDistintoCero = false;
};

// The file names of the invoice's XML and PDF files.
struct ArchivosFactura {
    QString xml, pdf, pdfCliente, pdfCartaPorte;
};
// Folder (no trailing separator), company tax id, stored series and number; a cancelled
// invoice (customer 9998) gets the "-CANCELADO" names and no bill-of-lading name.
ArchivosFactura nombresArchivos(const QString& carpetaXml, const QString& carpetaPdf,
                                const QString& rfcEmpresa, const QString& serie, int noDocto,
                                int cliPro);

// A part of the invoice kept in its own tables or columns (foreign trade, bill of lading,
// addenda, related documents, trailers ...): written in the save's unit of work after the
// header, so the invoice and its sections are kept together or not at all.
class SeccionFactura {
public:
    virtual ~SeccionFactura() = default;
    // Refuses the save before anything is written (raises ErrorFactura); default: accepts.
    virtual void valida(const ClaveFactura& clave) { (void)clave; }
    // Writes the section's rows of the invoice in the save's unit.
    virtual void guarda(UnidadTrabajo& unidad, const ClaveFactura& clave) = 0;
    // Reads the section's rows of the invoice (opening a document).
    virtual void carga(UnidadTrabajo& unidad, const ClaveFactura& clave) = 0;
};

// The other taxes of one line (OTIMP_), kept in step with the line in its unit of work.
class OtrosImpuestosRenglon {
public:
    virtual ~OtrosImpuestosRenglon() = default;
    virtual void aplica(UnidadTrabajo& unidad, const ClaveFactura& clave, int linea, int cliente,
                        int divisa, double tCambio, double subtotal) = 0;
    virtual void borra(UnidadTrabajo& unidad, const ClaveFactura& clave, int linea) = 0;
};

// How a cash invoice was paid: the payment rows (CAJON_) are written by whoever captures
// them, in the save's unit; the method and account go into the header. No value: the
// capture was not accepted (the save goes on; the header keeps its method).
struct MetodoPago {
    int metodoPago = 0;
    QString numCtaPago;
};
using CapturaContado = std::function<std::optional<MetodoPago>(
    UnidadTrabajo& unidad, const ClaveFactura& clave, int cliente, double total)>;

// The credit terms: the instalment movements (CCMOV_ under the invoice's reference) are
// written by whoever captures them, in the save's unit. No value: the terms were not
// accepted, and the whole save is undone.
struct TerminosCredito {
    int metodoPago = 0;
    QString numCtaPago;
    int condPago = 1;  // fiscal payment condition
    int diasCredito = 0;
};
using CapturaCredito = std::function<std::optional<TerminosCredito>(
    UnidadTrabajo& unidad, const ClaveFactura& clave, int cliente, int fecha)>;

class Factura {
public:
    // On the company database with its settings and activity log (the central data module's
    // when null), the user and the look-up helper of the screen (one of its own when null).
    Factura(FbDatabase& baseDatos, Instalacion& instalacion);
    ~Factura();
    Factura(const Factura&) = delete;
    Factura& operator=(const Factura&) = delete;

    // --- opening
    // Loads the header of an existing invoice (and each section's rows); false when none.
    bool abre(const QString& serie, int noDocto);
    // Inserts the header of a new invoice under the proposed number (0: the next one); the
    // insert is the reservation: a number taken meanwhile moves on to the next. Returns
    // the number kept.
    int crea(const QString& serie, int noDoctoPropuesto, const EncabezadoFactura& encabezado);
    bool existe(const QString& serie, int noDocto) const;

    const ClaveFactura& clave() const { return clave_; }
    EncabezadoFactura& encabezado() { return encabezado_; }
    const EncabezadoFactura& encabezado() const { return encabezado_; }
    EstadoCaptura& estado() { return estado_; }
    // The invoice's file names (worked out when it is opened).
    ArchivosFactura archivos() const;

    // --- sections and other taxes (not owned; they outlive the invoice)
    void agregaSeccion(SeccionFactura* seccion);
    void quitaSeccion(SeccionFactura* seccion);
    void setOtrosImpuestos(OtrosImpuestosRenglon* otros) { otrosImpuestos_ = otros; }

    // --- lines. Each operation writes nothing (returns 0 / false) when the user may not
    // modify the invoice and it was not created in this opening; the aquaculture variant
    // (Instalacion::esAcuicola) also when the article code is empty. A database error
    // undoes the whole operation and is raised (FbError).
    int insertaRenglon(const RenglonFactura& renglon);
    bool modificaRenglon(int linea, const RenglonFactura& renglon);
    bool eliminaRenglon(int linea);
    // The customer's retentions over the lines without retentions of their own (every line
    // operation ends with it; the screen also runs it after a cancelled dialog).
    void aplicaRetencionesCliente();
    // The lines of an empty invoice from its origin documents; the number of origins (0:
    // none). Sets esDoctoNuevo when there were origins.
    int generaDesdeOrigenes(int almacen);
    std::vector<RenglonFactura> renglones() const;
    TotalesFactura totales() const;
    std::vector<TotalUnidad> totalesUnidades() const;
    bool acuicola() const;

    // --- saves. Refusals raise ErrorFactura (nothing written); a database error undoes
    // the whole save and is raised (FbError). After a save the header is read again.
    void validaGuardar(bool contado);
    void guardaContado(const CapturaContado& captura);
    void guardaCredito(const CapturaCredito& captura);

    // --- the header write of a save, in the caller's unit (condition: 0 cash, 1 credit)
    void grabaDocto(UnidadTrabajo& unidad, int fPago, int condicionFiscal);
    static void grabaMetodoPago(UnidadTrabajo& unidad, const ClaveFactura& clave, int metodoPago,
                                const QString& numCtaPago, std::optional<int> condPago);

    // --- receivables of an invoice, in the caller's unit (also used by the screens that
    // invoice other documents). Every routine reads the header first and does nothing
    // without one.
    static void quitaCartera(UnidadTrabajo& unidad, const ClaveFactura& clave);
    static void aplicaPagosContado(UnidadTrabajo& unidad, const ClaveFactura& clave, int fecha,
                                   int cliente);
    static void aplicaCartera(UnidadTrabajo& unidad, const ClaveFactura& clave);
    static void grabaFlujoDocto(UnidadTrabajo& unidad, const ClaveFactura& clave, int cliente);
    // The payroll deduction of an employee customer (kept by the payroll link in its own
    // table once the invoice is kept); 1 when written, 0 when not applicable or failed.
    static int generaDescuentoNomina(FbDatabase& baseDatos, const ClaveFactura& clave, int cliente);

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
    ClaveFactura clave_;
    EncabezadoFactura encabezado_;
    EstadoCaptura estado_;
    std::vector<SeccionFactura*> secciones_;
    OtrosImpuestosRenglon* otrosImpuestos_ = nullptr;
};

}  // namespace factura
