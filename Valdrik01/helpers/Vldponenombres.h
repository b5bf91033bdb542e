#pragma once
// The shared business helper: small look-ups and operations that every package needs,
// all run on one query of the caller (which fixes database and transaction) with the
// table names of one installation object.
//
// On the caller's query every look-up first commits what the query's transaction holds,
// then replaces the query's statement: a caller never keeps a result of its own open on
// that query across a call. Inside a unit of work the helper works on a query of its own
// in the unit's transaction and commits nothing. A statement that cannot be opened reads
// as a missing row. Every key is bound as a parameter.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>
#include <initializer_list>
#include <utility>

#include <QVariant>
#include <memory>

class FbQuery;
class FbField;
class FbDatabase;
class FbTransaction;
class Instalacion;
class QObject;
class QComboBox;
class cDMMovto;
class UnidadTrabajo;
class Reporte;
class TdSelSLinea;


// A document operation the helper refuses (nothing was changed); the text is for the user.
class ErrorDocumento : public std::runtime_error {
public:
    explicit ErrorDocumento(const QString& mensaje)
        : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje) {}
    const QString& mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

class cPNombres {
public:
    // On the caller's query, with the global installation object / with the given one.
    // Neither is owned; both must outlive the helper.
    explicit cPNombres(FbQuery& consulta);
    cPNombres(FbQuery& consulta, Instalacion& instalacion);
    // Inside a unit of work, on a query of its own in the unit's transaction: the
    // look-ups see the unit's pending rows and never commit (the unit's owner does).
    explicit cPNombres(UnidadTrabajo& unidad);
    // On the caller's query: commits what the query's transaction still holds.
    ~cPNombres();
    cPNombres(const cPNombres&) = delete;
    cPNombres& operator=(const cPNombres&) = delete;

    void asignarInstalacion(Instalacion& instalacion) { this->instalacion = &instalacion; }

    // A field of the row a look-up left open on the query.
    const FbField& FieldByName(const QString& nombre) const;

    // --- documents
    // The highest Linea of the document's lines, 0 without lines; an empty series is the
    // series " ". The row stays open.
    int dameUltimoRenglon(int tipo, const QString& serie, int noDocto);
    // Whether an invoice (600) names the delivery note (700) as its origin; leaves the
    // first such invoice's series and number in `serie` and `noDocto` (empty and 0 when
    // none). Reads committed data through a transaction of its own (inside a unit of
    // work, what the unit sees). Raises FbError when it cannot be read.
    bool remisionFacturada(const QString& serie, int noDocto);

    // --- articles, stock and costs. The flag selects the supplies copy of the tables.
    // A package article (Paquete = 1) with at least one component.
    bool esKit(const QString& codArt);
    // Units 1 in stock of the article in that warehouse and lot (-1: all), 0 without
    // stock. Leaves the sums SaldoU1, SaldoU2 and SaldoImp open on the query.
    double dameExistencia(const QString& codArt, int almacen, int lote, bool insumos);
    // Average cost over all the article's stock; without stock (or a zero ratio) the
    // article's CtoPro, else its CtoUlt.
    double dameCostoP(const QString& codArt, bool insumos);
    // Average cost of one warehouse and lot (-1: all); the global average when the
    // company values stock globally ("restCostoGlobal") or the ratio gives nothing.
    double dameCostoP(const QString& codArt, int almacen, int lote, bool insumos);
    // Last cost CtoUlt; when 0, CtoPro; when that is 0 too, CtoRep.
    double dameCostoU(const QString& codArt, bool insumos);
    // Rate in percent of the article's first tax, 0 when the article or tax is missing.
    double dameImpto1(const QString& codArt);
    // Gives the article `anterior` the code `nuevo` (both trimmed and upper-cased) in every
    // table that names it, the kits' own codes included and the article itself last, in one
    // transaction of its own: all or nothing. False, with the reason in `motivo` and nothing
    // changed, when the new code is empty, the old one, or already an article's, when the
    // article does not exist, or when the database refuses a change. Tables this company
    // does not have are passed over.
    bool recodificaCodArt(const QString& anterior, const QString& nuevo, QString* motivo = nullptr);

    // --- labels (cutting rooms)
    // Copies the label readings of the source document (only the article's when a code
    // is given) to the target document and marks the labels: sold for a target that
    // takes goods out, in stock for entries and returns (100, 200, 800). A reading or
    // label that cannot be written is passed over.
    void copiaEtiquetas(int tipo, const QString& serie, int noDocto, int oriTipo,
                        const QString& oriSerie, int oriNoDocto, const QString& codArt);

    // ===== Look-ups, checks and figures (one source file per family) ======================
    // Name look-ups answer a missing code with kNoRegistrado and leave the name in `nombre`
    // unless said otherwise; "open" ones leave their row on the query for FieldByName.
    static inline const QString kNoRegistrado = QStringLiteral("*** NO REGISTRADO ***");

    // --- generic catalogs by physical table name; Clasif leaves its row open
    QString poneTipos(const QString& tablaFisica, int codigo);
    QString poneClases(const QString& tablaFisica, int codigo);
    QString poneClasif(const QString& tablaFisica, int codigo);
#define VLD_PONE_CATALOGO(metodo, tabla, generico) QString metodo(int codigo);
#include "helpers/VldponenombresCatalogos.h"
#undef VLD_PONE_CATALOGO
    // One entry per catalog wrapper above, in the order declared.
    struct CatalogoNombre {
        const char* metodo;
        const char* tabla;
        const char* generico;  // "Tipos", "Clases" or "Clasif"
        QString (cPNombres::*llamada)(int);
    };
    static const std::vector<CatalogoNombre>& catalogosNombre();

    // --- look-ups with a statement of their own (read-only: poneUso, poneEPolitica,
    // poneCliPro, poneCliente)
    QString poneUso(int codigo);                  // open
    QString poneOxxoTienda(int codigo);           // `corto`
    QString poneStatus(int codigo);               // "*** ACTIVO ***" below 1 when missing
    QString poneConcEntrada(int codigo);
    QString poneConcSalida(int codigo);           // honours usaInsumos
    QString poneEstanque(int codigo);             // `valorNum` hectares
    QString poneEPolitica(int pais, int estado, int municipio, int poblacion, int colonia);  // open
    QString poneCliPro(int codigo);               // suppliers; `diasCredito`; open
    QString poneProveedor(int codigo);
    QString poneEngMaquila(int codigo);
    QString poneCliente(int codigo);              // open; geography and deductions columns
    QString poneAlmacen(int codigo);
    QString poneDivisa(int codigo);               // `simbolo`, `corto`
    QString poneGiro(int codigo);
    QString poneCierreCobranza(int codigo);
    QString poneDirectorio(int codigo);
    QString poneVendedor(int codigo);
    QString poneEngGranja(int codigo);
    QString poneCCTipoMov(int codigo);            // open ("CargoAbono")
    QString poneCPTipoMov(int codigo);            // open ("CargoAbono")
    QString poneArticulo(const QString& codigo);  // code, bar code or supplier's code; `codArt`; open
    QString poneEquipo(const QString& codigo);
    QString poneTrnEquipo(const QString& codigo);
    QString poneUnidad(int codigo);               // `nombre` untouched
    QString poneUnidad(const QString& codArt);    // sales unit; `codigo`; open
    QString poneUnidadAdq(const QString& codArt); // purchase unit; `codigo`; open
    QString poneUnidadNombre(int codigo);         // open
    QString poneUnidadCorto(int codigo);          // "***" when missing; open
    QString poneUCtl(const QString& codArt);      // open
    QString poneFamilia(int linea, int sLinea);   // honours usaInsumos; open
    QString poneDescto(int noTabla);              // open
    QString poneImpto(int codigo);                // empty when missing; open
    QString poneImpto1(const QString& codArt);    // open
    QString poneImpto2(const QString& codArt);    // open
    QString poneEngEtapa(const QString& codigo);
    QString poneFinCentro(int sucursal, int centro);               // open
    QString poneFinGrupo(int sucursal, int centro, int grupo);     // open

    // --- existence and usage checks
    bool existeCliente(int codigo);
    bool existeCliente(const QString& nombreCliente);
    bool existeProveedor(int codigo);
    bool existeTipoMovto(int codigo);
    bool existeAlmacen(int codigo);
    bool existeSucursal(int codigo);
    bool existeDirectorio(int codigo);
    bool clteTieneMovtos(int codigo);
    bool provTieneMovtos(int codigo);
    bool artiTieneMovtos(const QString& codArt);

    // --- line amounts (registers below)
    void inicializaVarsCalculoNormal();
    void calculoNormal(const QString& codArt, int proveedor);
    void calculoInverso(const QString& codArt);
    double calculaImptos(const QString& codArt);
    double calculaRetenciones(const QString& codArt, int proveedor);
    double calculaOtroImpto(int cliente, const QString& codArt);
    void calculoOINormal(int cliente, const QString& codArt);
    double calculaUVta(const QString& codArt, double cantidadCompra);

    // --- document totals
    double sumaDocumento(int tipo, int numero, const QString& serieDocto);  // open
    double dameSubTotalDocto(int tipo, const QString& serieDocto, int numero);
    double damePorcGlobalImpto(int numImpto, int tipo, const QString& serieDocto, int numero);

    // --- tax and retention rates and names
    double dameImpto2(const QString& codArt);
    double dameRetenArtic1(const QString& codArt, int proveedor);
    double dameRetenArtic2(const QString& codArt, int proveedor);
    double dameRetenClien1(int cliente);
    double dameRetenClien2(int cliente);
    double dameOtroImpto(int cliente, const QString& codArt);
    QString poneRetencion(int codigo);
    QString poneReten1Artic(const QString& codArt, int proveedor);
    QString poneReten2Artic(const QString& codArt, int proveedor);
    bool taxUSAAplicaImpto(int cliente, const QString& codArt);
    // A failing update is shown ("21407 - ..."), logged and leaves the lines unchanged.
    void aplicaRetencionMovtos(int tipo, const QString& serieDocto, int numero, int tRet1,
                               double pRet1, int tRet2, double pRet2);
    // Tax breakdown of a payment receipt's lines, stored in MIMRE_.
    void agregarDesgloseImpuestos(int tipo, const QString& serieDocto, int numero);

    // --- prices, units and kits
    double damePPublico(const QString& codArt, bool insumos);  // open
    double damePMinimo(const QString& codArt);
    double dameMargenArticulo(const QString& codArt);
    double dameArtPeso(const QString& codArt);
    double dameUniFacConv(const QString& codArt);
    double dameUVtaEmb(const QString& codArt);
    double dameUAdqEmb(const QString& codArt);
    QString poneTipoPrecio(int tipoPrecio);
    double dameUnidadesTipPre(int tipoPrecio);
    double damePrecioClase(const QString& codArt, int tipoPrecio);
    double damePrecioSegunTipoPrecio(const QString& codArt, double cant, double precioOmision);
    QString dameUnidadesSegunTipoPrecio(const QString& codArt, double cant);
    double precioPaquete(const QString& kit);
    double ctoProPaquete(const QString& kit);
    double utilidPaquete(const QString& kit);
    double margenPaquete(const QString& kit);
    // False when the article is missing, has a later change, or the row cannot be written
    // (the failure is logged).
    bool actualizaPrecio(const QString& codArt, double precio, int fecha);

    // --- exchange rates (DOLAR_)
    double dameTCambioV(int fecha);  // 1 without a rate; open
    bool existeTCambioDll(int fecha);
    bool hayTCambioHoyDll();
    // False (and an activity-log entry) when the rates cannot be written.
    bool actualizaTCambiosDll(int fecha, double compra, double venta, double empresa);
    // Raises FbError (logged) when the lines cannot be converted; nothing changes then.
    void cambiaTCambio(int tipo, const QString& serieDocto, int numero, int divisa, double tCambio);

    // --- accounting
    bool esUltimoNivel(int mayor, int n2 = 0, int n3 = 0, int n4 = 0, int n5 = 0, int n6 = 0,
                       int n7 = 0, int n8 = 0, int n9 = 0, int n10 = 0);
    bool esTieneSubNivel(int mayor, int n2 = 0, int n3 = 0, int n4 = 0, int n5 = 0, int n6 = 0,
                         int n7 = 0, int n8 = 0, int n9 = 0, int n10 = 0);
    bool ConTieneCenCos(int mayor, int subCta, int sSubCta, int ssSubCta, int subCta05);
    bool esTieneSubNivelCenCos(int cenCos, int d1 = 0, int d2 = 0, int d3 = 0, int d4 = 0,
                               int d5 = 0, int d6 = 0, int d7 = 0, int d8 = 0, int d9 = 0);
    bool BuscaCenCos(int cenCos, int d1, int d2, int d3, int d4, int = 0, int = 0, int = 0,
                     int = 0, int = 0);
    QString poneFechasEjercicio(int ejercicio);
    QString poneFechasEjerPeriodo(int ejercicio, int periodo);
    void ConRellenaSaldosConCeros();
    bool balanzaActiva(int fecha);
    int fecIniEjercicio = 0, fecFinEjercicio = 0, fecIniPeriodo = 0, fecFinPeriodo = 0;

    // --- stock at a date and costs (the other stock and cost forms are above)
    bool operaLote(const QString& codArt);    // open
    bool operaSeries(const QString& codArt);
    double dameExistenciaInsumos(const QString& codArt, int almacen, int lote);
    // Stock at the start of the date in the warehouses of the range (empty: all); raises
    // ErrorRango for an item of the range that is not a warehouse number.
    double dameSaldoInventario(const QString& codArt, int fecha, const QString& rangoAlmacenes);
    double dameCostoP(const QString& codArt, int fecha, bool insumos);
    double dameCostoP(const QString& codArt, int almacen, int lote, int fecha, bool insumos);
    // The supplies database's costs, on a query of their own: the caller's query keeps its
    // binding.
    double dameICostoP(const QString& codArt);
    double dameICostoP(const QString& codArt, int almacen, int lote);
    double dameICostoU(const QString& codArt);
    // False (and an activity-log entry) when the cost cannot be written.
    bool actualizaCostoP(const QString& codArt, double costo);
    double saldoInvCant1 = 0, saldoInvCant2 = 0, saldoInvCosto = 0;

    // --- receivables figures, credit and collection
    double dameCCSaldo(int cliente, const QString& factura, int plazo);   // raise when unreadable
    double dameCPSaldo(int proveedor, const QString& factura, int plazo);
    double dameCCSaldoTotal(int cliente);
    double dameCCVencido(int cliente, int fecha);
    double dameCCPorVencer(int cliente, int fecha);
    double dameCCSaldoFecha(int fecha);  // reads and clears textoExtra
    double dameAntiguedadGlobal();       // fills grafAntSdo
    int diasRotacionCxC(int cliente, int fechaIni, int fechaFin);
    void ccAnual(int cliente, int anio);
    void ccAnual(int anio);
    // Raises FbError (and logs it) when the limit or the balance cannot be read.
    bool excedeLimiteCredito(int cliente);
    double dameLimiteCredito(int cliente);
    bool validaRangoLimiteCredito(double limite);
    int dameDiasCredito(int cliente);
    double dameBonifClte(int cliente);
    // Raise FbError (logged) when the assignment cannot be written.
    void asignaCobranza(int cliente, const QString& factura, int cobrador, int estado);
    void desasignaCobranza(int cliente, const QString& factura, int cobrador, int fecha);
    double sumaCobranzaAsignada(int cobrador);
    bool existeUsuarioWEB(const QString& usuario);  // open
    double saldo = 0;
    int diasPeriodo = 0, diasRotacion = 0;
    double rotacion = 0, ventasPeriodo = 0;
    std::array<double, 12> cargosMes{}, abonosMes{};
    int codigoUsuarioWEB = 0;

    // ===== Numbering, series and origins of documents (VldponenombresNumeracion.cpp) ======
    // The type's name ("Factura"); sets `nombre` and `corto` ("FAC."), both empty for a
    // type without name.
    QString dameTipoDoc(int tipo);
    // The highest number of the type and series, 0 without documents. With resFolNotCreDev
    // customer returns, credit notes and multiple credit notes share one numbering.
    int dameUltimoDocto(int tipo, const QString& serie);
    // The number a new document gets: the proposed one, or the last of exactly that type
    // and series plus one when the user's option forces the consecutive (never for an
    // administrator; never for the electronic kinds when CFDI is in use).
    int dameConsecutivo(int tipo, const QString& serie, int propuesto);
    int dameUltimaNotaS(int tipo, const QString& serie);  // open
    // The series used by documents of the type, ascending, as stored (" " for none).
    void cargaSeries(int tipo, QStringList& lista);
    void cargaSeries(int tipo, QComboBox& combo);
    // A series of documents of the type (multiple: joined by ","), into `serieDocto` on 1.
    int buscaSerieDocto(int tipoDocto);
    int selecSerieDocto(int tipoDocto);
    // The serial numbers of a line: as many as the whole part of the quantity, at least 1.
    int capturaSeries(int tipoDocto, const QString& serieDoc, int numero, const QString& articulo,
                      double cantidadLinea);
    // "S/N: a, b, c": the serial numbers captured for the article in the document.
    QString dameSeriesDocto(int tipo, const QString& serie, int noDocto, const QString& codArt);

    // Records one origin row (series as passed); a failure is logged ("5127 - ...") and
    // raised (FbError), so a generating screen never goes on as if it were recorded.
    void asignaOrigen(int tipo, const QString& serie, int noDocto, int oriTipo,
                      const QString& oriSerie, int oriNoDocto, int iAdic);
    // "A15, B3": the document's origins; `tipo` is left with the last origin's type.
    QString dameDoctoOrigen(int tipo, const QString& serie, int noDocto);
    // "20240131D15": the journal entry's origins; `clasePol` is left with the last one's.
    QString damePolizaOrigen(int clase, int fecha, const QString& tipoPol, int numPol);
    // Whether a header names this document as its origin (the row stays open).
    bool existeDoctoConOri(int tipo, const QString& serie, int noDocto);
    // The party of the document's first origin, 0 without origins; the row stays open
    // with Vendedor, AlmOri, AlmDes, USOMERC and Solicito. Raises when unreadable.
    int dameCltePrimerDoctoOrigen(int tipo, const QString& serie, int noDocto);

    // --- feedlot and financing groups
    // Whether the lot lies in one of the farm's ranges; raises when unreadable.
    bool engLoteEnRango(int granja, int lote);
    int engDameAlmacRecepcion(const QString& clave);  // 0 when missing
    int cantGrupo(int sucursal, int centro, int grupo);

    // --- label marks (cutting rooms)
    // Whether an exit, a sale or a delivery note read the label; raises when unreadable.
    bool tieneSalidaEtiqueta(int fecha, int folio);
    bool etiquetaVendida(int fecha, int folio, const QString& codArt);  // open
    // Set the label's sold mark to 1 / 0; a failure is logged and raised.
    void marcaEtiqueta(int fecha, int folio, const QString& codArt);
    void desmarcaEtiqueta(int fecha, int folio, const QString& codArt);
    // Recomputes, in one unit, the sold mark of the labels the document read (date 0: all
    // of them) from the latest other document that read each.
    void actualizaMarcaEtiqueta(int tipo, const QString& serie, int noDocto, int fecha,
                                const QString& codArt, int folio);

    // --- kits: the exit of the components and the entry of the kit that a kit line of a
    // delivery note, invoice or stock entry generates, in the installation's kit series
    // Only for documents that move stock (a notice is logged otherwise). The line object,
    // the unit price, the amount, the discount amount, the taxes and the remarks are not
    // used. A failing expansion generates nothing and is logged and raised.
    void agregaKitDocto(cDMMovto* movto, int tipo, const QString& serie, int noDocto, int cliPro,
                        const QString& codKit, int linea, int almacen, int lote, double pUnit,
                        double cant1, double cant2, int divisa, double tCambio, double monto,
                        double pDescto, double iDescto, double impto1, double impto2,
                        const QString& observ);
    // Deletes the documents generated for the kit line (0: every kit line) in one unit.
    void eliminaKit(int tipo, const QString& serie, int noDocto, int linea);

    // --- freight charges of a document (DOCFL_)
    // Fills the six totals (local currency and each row's own) and returns totFletes.
    double dameTotalFletes(int tipo, const QString& serie, int noDocto);
    // Spreads the charges over the lines in proportion to their local unit price, the
    // stock taken out and applied again around it, in one unit. Nothing happens without
    // subtotal or charges; a failure is logged and raised (the lines keep their freight).
    void reprorrateaFletes(int tipo, const QString& serie, int noDocto);
    double totFletes = 0, totFletesImpto1 = 0, totFletesImpto2 = 0, totExFletes = 0,
           totExImpto1 = 0, totExImpto2 = 0;

    // --- payments of a document
    // The cash payment (type 1) of the document: updated to the amount (status 1) or
    // inserted (status 0). A failure is logged and raised.
    void grabaFmaPgoContado(int tipo, const QString& serie, int noDocto, double monto);
    // Whether the document has a payment of that type (the row stays open).
    bool existeFmaDePago(int tipo, const QString& serie, int noDocto, int tipoPago);
    // Stores the document's credit days: 1, or 0 when they could not be written (logged).
    int actualizaRefDias(int tipo, const QString& serie, int noDocto, int dias);

    // --- date permissions
    // Whether a document of that date may still be modified (the month limit of the
    // settings, skipped by administrators and by the user's option).
    bool esFechaPermitidaModificar(int fecha);
    // Moves an invoice, its receivables movements and balance rows to the new date in one
    // unit; a failure is logged and raised (nothing moves).
    void ajustarFechaFactura(int tipo, const QString& serie, int noDocto, int fechaAnterior,
                             int fechaNueva);

    // --- unusual operations
    // Whether the payments the operation adds to a contract's payments of today (or of this
    // month) go beyond the profile of its term type in all three parts (capital, interest,
    // account fee). Reads committed data; a failing statement is logged ("21759 - ...") and
    // raised.
    bool tieneAvisoPLD(int cliente, const QString& noContrato, int mensual, int capital,
                       int interes, int manejo);

    // --- CFDI cancellations in process (on transactions of their own: the caller's is
    // not touched; inside a unit, in the unit)
    struct datosCancelacion {
        QString motivo;
        int relacionTipo = 0;
        QString relacionSerie;
        int relacionNoDocto = 0;
        QString relacionUUID;
    };
    // Queues the document that carries the UUID unless it has an active request, and
    // records why and by what it is replaced: both or nothing. Nothing is queued when no
    // document carries the UUID. A failure is logged and raised.
    void agregaPendienteCancelacion(const QString& uuid, const QString& motivo, int relTipo,
                                    const QString& relSerie, int relNoDocto,
                                    const QString& relUUID);
    datosCancelacion dameDatosCancelacion(int tipo, const QString& serie, int noDocto);
    QString dameUUIDCFDI(int tipo, const QString& serie, int noDocto);
    QString dameNewUUID();

    // --- document queries (on the helper's query; the row stays open). The three marked
    // "raises" raise FbError when their statement fails instead of answering 0 or empty.
    bool existeDocto(int tipo, const QString& serie, int noDocto);
    int tieneDoctoMovtos(int tipo, const QString& serie, int noDocto);         // raises; `regs`
    int dameFechaDocto(int tipo, const QString& serie, int noDocto);
    QString dameFacturaCompra(const QString& serie, int noDocto);               // raises; CliPro
    int dameClteFactura(int noDocto, const QString& serie);                     // sets `nombre`
    int dameFechaUltDoctoSegunTipo(int tipo);                                   // raises
    bool existeAutorizacion(int tipo, const QString& serie, int noDocto);
    QString dameCodArts(int tipo, const QString& serie, int noDocto);           // sets `codArt`
    int dameUltimoCliente();
    int dameUltimoContacto();

    // --- document selections (written only when the user took a row: result 1; 2 when
    // left). buscaFacturas: party kind 1 lists the suppliers' names; also `datoCFDI`.
    int buscaDocumento(int tipo);                 // `serie`, `noDocto`, `fecha`
    int buscaFacturas(int tipo, int tipoCliPro);  // `serie`, `noDocto`, `fecha`, `datoCFDI`
    int buscaCompras(int tipo);                   // `serie`, `noDocto`
    QString datoCFDI;
    // --- origins and attached files
    // Shows the document's origins, only when it has some.
    void muestraOrigen(int tipo, const QString& serie, int noDocto);
    // The files attached to the document in their dialog; its errors reach the caller.
    int capturaArchivos(int tipo, const QString& serie, int noDocto);

    // --- open receivables and payables and movement references (selections as above)
    int buscaCCDocto(int cliente);    // `factura`, `saldo`, `plazo`, `fecha`
    int buscaCPDocto(int proveedor);  // `factura`, `saldo`, `fecha`
    int buscaCCDocto2(int cliente);   // `factura`, `saldo`, `plazo`, `cliPro`
    int buscaCCReferencia();          // `referencia`, `fecha`
    int buscaCPReferencia();
    // Payment movements gathered from other companies; listed only once the user filters.
    int buscaCCReferenciaVarInsta();
    void buscaCCPlazo(int, const QString&) {}  // kept in the interface; they do nothing
    void buscaCPPlazo(int, const QString&) {}
    int plazo = 0;
    QString referencia;

    // --- supplies tables of the slaughterhouse: `codigo` (NoTabla), `textoExtra`
    int buscaInsumosTabla();

    QString serieDocto;
    QString doctosOrigen;
    QString polizasOrigen;
    int clasePol = 0;  // the type travels in `tipo`, with the selections' results

    // ===== Document effects: each call is one unit of work ==================================
    // On the caller's query a call first commits what that query's transaction holds, then
    // runs in a unit of its own that keeps everything or nothing; inside a unit (the
    // helper built on one) it joins it and a failure marks the unit failed. A failure is
    // written to the activity log and raised (FbError, or ErrorDocumento for a refusal).

    // --- receivables, payables and stock of a document (reference and date of its group)
    void aplicaCxC(const QString& referencia, int fecha);
    // Reverses the group and deletes its movements; a selection that fails deletes nothing.
    void desaplicaCxC(const QString& referencia, int fecha);
    void aplicaCxP(const QString& referencia, int fecha);
    // A movement without a balance row changes no balance; the movements are deleted.
    void desaplicaCxP(const QString& referencia, int fecha);
    void aplicaDocto(int tipo, const QString& serie, int noDocto, int forza);
    void desaplicaDocto(int tipo, const QString& serie, int noDocto);

    // --- deletion: stock reversed, header, lines and satellite rows deleted (tables this
    // company does not have are passed over)
    void borraDocumento(int tipo, const QString& serie, int noDocto);
    // By kind: the document's receivables or payables references reversed first.
    void borraFactura(const QString& serie, int noDocto);
    void borraRemision(const QString& serie, int noDocto);
    void borraNotaCred(const QString& serie, int noDocto);
    void borraNtaCred(const QString& serie, int noDocto);
    void borraNotaCredMul(const QString& serie, int noDocto);
    void borraNotaCargo(const QString& serie, int noDocto);
    void borraApartado(const QString& serie, int noDocto);
    void borraDevClte(const QString& serie, int noDocto);
    void borraRecPgo(const QString& serie, int noDocto);
    void borraRecHono(const QString& serie, int noDocto);
    void borraRecArre(const QString& serie, int noDocto);
    void borraCompra(const QString& serie, int noDocto);
    void borraDevCompra(const QString& serie, int noDocto);
    void borraGasto(const QString& serie, int noDocto);
    void borraEntrada(const QString& serie, int noDocto);
    void borraSalida(const QString& serie, int noDocto);
    // A journal entry: out of the balances, the receivables or payables of the invoices it
    // paid reversed, lines, origin rows and header deleted. Stops at the first failure.
    void borraConPoliza(int clase, int fechaPol, const QString& tipoPol, int numPol, int ejercicio,
                        int periodo);

    // --- cancellation: the document deleted by its kind and a placeholder written under
    // its key (party 9998, one line "CANCELADO"). A key without header is refused.
    void cancelaFactura(const QString& serie, int noDocto);
    void cancelaRemision(const QString& serie, int noDocto);
    void cancelaCompra(const QString& serie, int noDocto);
    void cancelaDevCltes(const QString& serie, int noDocto);
    void cancelaNtaCgo(const QString& serie, int noDocto);
    void cancelaNtaCred(const QString& serie, int noDocto);
    void cancelaNtaCredMul(const QString& serie, int noDocto);
    void cancelaRecPgo(const QString& serie, int noDocto);
    void cancelaRecHono(const QString& serie, int noDocto);
    void cancelaRecArre(const QString& serie, int noDocto);
    void cancelaGasto(const QString& serie, int noDocto);
    void cancelaRetInfPago(const QString& serie, int noDocto);
    void cancelaTraslado(const QString& serie, int noDocto);
    void cancelaOrdenCompra(const QString& serie, int noDocto);
    // The party argument is not used: a placeholder always carries 9998.
    void poneCancelado(int tipo, int noDocto, int cliPro, int almacen, int vendedor, int fecha,
                       const QString& serie, const QString& nombre, const QString& domici,
                       const QString& poblac, const QString& regFed);

    // --- odds and ends
    // Runs one statement in a transaction of its own; a failure is rolled back, written
    // to the activity log and raised (FbError).
    void execSQL(const QString& sql);
    void guardaLogenTxt(const QString& archivo, const QString& linea);
    QString dameValdrikFile(const QString& codigoTabla) const;
    QString buscaArchivo(const QString& archivo, const QString& rutaMascara);
    // The open module form of that class (the application owns it), created through the
    // class registry when none is open; std::invalid_argument for an unregistered class.
    QObject* verificaFormaCreada(const QString& clase);

    // ===== Selections: each opens its dialog modally, writes its members only when the
    // user took a row (result 1) and returns the modal result ===========================
    // Lists any code-and-name table on the database of `query`; "Agregar" only in single
    // selection and without `usaInsumos`. Writes codigo, seleccion, nombre and corto.
    int buscaselGeneral(const QString& tabla, const QString& titulo, bool multiple);
    int buscaTipos(const QString& tablaFisica);   // also `tipo`
    int buscaClases(const QString& tablaFisica);  // also `clase`
    int SelecTipos(const QString&) { return 0; }  // kept in the interface; nothing calls them
    int selecClases(const QString&) { return 0; }
#define VLD_BUSCA_CATALOGO(metodo, tabla, titulo, multiple, miembro, insumos) int metodo();
#include "helpers/VldponenombresCatalogos.h"
#undef VLD_BUSCA_CATALOGO
    struct CatalogoSeleccion {
        const char* metodo;
        const char* tabla;
        const char* titulo;
        bool multiple;
        int cPNombres::*miembro;  // nullptr: only codigo, seleccion, nombre, corto
        bool insumos;             // the supplies copy while usaInsumos is on
        int (cPNombres::*llamada)();
    };
    static const std::vector<CatalogoSeleccion>& catalogosSeleccion();
    // Catalogs with no selection of their own: nothing opens, nothing changes (result 0).
    int buscaEquipo() { return 0; }
    int buscaFabricante() { return 0; }
    int buscaAcuTipoProd() { return 0; }
    int buscaAcuSistProd() { return 0; }
    int buscaAcuAnalisis() { return 0; }
    int buscaEspecie() { return 0; }
    int buscaRaceWay() { return 0; }
    int buscaEstanque() { return 0; }
    // Dialogs of their own.
    int buscaGiro();
    int buscaEngRazas();
    int buscaEngTiposEnfermedad();
    int buscaTemplate(int);  // `textoTemplate`
    // Look-ups of their own (the concept ones show "Agregar" by the user's right).
    int buscaRClasif();
    int buscaUnidad();
    int buscaImpuesto();       // `codImpto`
    int buscaCliDeduccion();   // `codImpto`
    int buscaDivisa();         // `divisa`
    int buscaDesctosPub();     // `desctoPub`
    int buscaSucursal();
    int SelecSucursal();
    int buscaLinea();          // `linea`; the supplies copy with usaInsumos
    int selecLineas();
    int buscaSLinea(int lineaPadre);   // `sLinea`; below 1 every line's
    int selecSLineas(int lineaPadre);
    int buscaTipoPrecio();     // `tipoPrecio`
    int buscaTipoMoneda();     // `tipoPrecio`
    int buscaFecPrecio();      // `fecha`
    int buscaCCTipoMov(bool conSignos);  // `ccTipoMov`
    int SelecCCTipoMov();
    int buscaCPTipoMov(bool conSignos);  // `cpTipoMov`
    int selecCPTipoMov();
    int buscaFormulas();       // `codFormula`, `nomFormula`, `nivelFormula`
    int buscaEngFolioVR();     // `engFolioVR`, `fecha`
    int selecEngFolioVR();
    int buscaActividades();
    int selecActividades();
    int buscaNacionalidades();
    int selecNacionalidades();
    int buscaFinIntereses();
    int selecFinIntereses();
    int buscaFinTipoPlazo();
    int selecFinTipoPlazo();
    int buscaFinTipoAsistencia();
    int selecFinTipoAsistencia();
    int buscaFinCentro(int sucursal);
    int selecFinCentro(int sucursal);
    int selecFinGrupo(int sucursal, int centro);
    // A group of the branch and centre: `codigo`, `nombre`; a group with five members or
    // more is refused by message, leaving code 0 and no name (the result is still 1).
    int buscaFinGrupo(int sucursal, int centro);
    // Parties: busca* write `cliPro`, `nombre` (and `diasCredito` for customers and
    // suppliers); the multiple forms write `seleccion` (buscaClienteM also `nombre`).
    // Every directory selection puts `filtroDirectorio` back to -1.
    int buscaCliPro(const QString& tablaFisica, long claseFiltro);
    int buscaCliente();
    int buscaProveedor();
    int buscaProveedor(int);
    int buscaClienteM();
    int selecClientes();
    int buscaProveedorM();
    int selecProveedores();
    int buscaEngProcedencia();
    int selecEngProcedencia();
    int buscaDirectorio(int claseContacto, int tipoContacto);
    int selecDirectorio();
    int buscaEngGranjas();
    int selecEngGranjas();
    int buscaEngMaquilas();
    int selecEngMaquilas();
    int cliPro = 0;
    // Articles of a range of lines (" ": every line): `codArt`, `nombre` / `seleccion`.
    int buscaArticulo(const QString& lineas);
    int selecArticulo(const QString& lineas);
    // Warehouses: `almacen`, `nombre` / `seleccion`; buscaAlmacen reads the supplies
    // database under `usaInsumos`. The ConExist forms list those holding the article.
    int buscaAlmacen();
    int selecAlmacenes();
    int buscaAlmCExist(const QString& articulo);
    int selecAlmCExist(const QString& articulo);
    int buscaOtroImpuesto();   // `codImpto`, `nombre`, `tipoImpto`
    int buscaMetodoPago();     // `metodoPago`, `seleccion`, `nombre`, `corto`
    int metodoPago = 0;
    int divisa = 0, desctoPub = 0, linea = 0, sLinea = 0, tipoPrecio = 0, fecha = 0, ccTipoMov = 0,
        cpTipoMov = 0, nivelFormula = 0, engFolioVR = 0;
    QString codFormula, nomFormula;
    // The date for new documents as yyyymmdd, 0 when the user leaves without one.
    int dameFechaEnAltas();
    // A lot of the article (empty: of any article, then `codArt` too) in the warehouse:
    // `lote`. dameCodArt: the article that holds the lot, asking when several do; a row
    // picked among several also leaves its article's name and warehouse in `nombre` and
    // `almacen`, and *elegido says so.
    int buscaLote(const QString& articulo, int almacenLote, const QString& textoArticulo);
    QString dameCodArt(int loteBuscado, bool* elegido = nullptr);
    int lote = 0, almacen = 0;
    // The document's freight charges in their capture screen; the captured totals, each
    // row in its own currency, in the three members.
    int capturaFletes(int tipo, const QString& serieDoc, int folio);  // totals in totFletes...
    // The political geography, top-down: each level lists the children of the members above.
    int buscaPais();
    int buscaEstado();
    int buscaMunicipio();
    int buscaPoblacion();
    int buscaColonia();
    // ===== Tickets on the receipt printer behind "LPT1" (40 columns, raw text) ==========
    void imprimeTicketRemision01(const QString& serie, int folio);
    // Quantities in price-type units with unidadesTipoPrecio >= 1; the paper is cut when
    // corte is not 0 (the bytes of "codCorteImpresora", else ESC i).
    void imprimeTicketRemision02(const QString& serie, int folio, int unidadesTipoPrecio, int corte);
    void imprimeTicketRemision03(const QString& serie, int folio);  // with the branch line
    void imprimeTicketSalida01(const QString& serie, int folio);
    // The text payment note of a receipt (300004) on the same printer.
    void imprimeReciboTenbrook01(const QString& serie, int folio);
    // The receipt's cheque (also `noCheque`, `banco`) and its invoices paid (also `factura`).
    QString dameChequeyBancoRecPgo(const QString& serie, int folio);
    QString dameFacturasRecPgo(const QString& serie, int folio);
    QString noCheque, banco, factura;
    // The receipt's report layouts, previewed modally: the general receipt and the two
    // customer layouts. preparaRecibo gives the layout (1, 2, 3) ready to print.
    void imprimeRecibo001(const QString& serie, int folio);
    void imprimeReciboMirrow01(const QString& serie, int folio);
    void imprimeReciboMirrow02(const QString& serie, int folio);
    std::shared_ptr<Reporte> preparaRecibo(int layout, const QString& serie, int folio);
    // The document's packing list, previewed modally (1: with captions and company, 2: the
    // data alone); preparaPackingList gives the layout ready to print.
    void packingList001(int tipo, const QString& serie, int folio, const QString& observaciones);
    void packingList002(int tipo, const QString& serie, int folio, const QString& observaciones);
    std::shared_ptr<Reporte> preparaPackingList(int layout, int tipo, const QString& serie, int folio,
                                                const QString& observaciones);

    // ===== Document-capture dialogs =========================================================
    // How a document paid at once was paid (its payment rows written on OK): `metodoPago`
    // and `numCtaPago` take the chosen payment form and account digits. Returns the result.
    int capturaFmaPgo(int tipoDocto, const QString& serieDoc, int folio, int cliente, double montoPagar);
    // The credit terms of a document sold on credit (its receivables written on OK):
    // `metodoPago`, `numCtaPago`, `condPago` and `diasCredito`. Returns the result.
    int capturaTipoCredito(int tipoDocto, const QString& serieDoc, int folio, int cliente, int fechaDocto,
                           const QString& prefijoRef, float anticipo);
    QString numCtaPago;
    int condPago = 0;
    // The origin documents of a document being captured; the result of the dialog.
    int capturaOrigen(int tipoDocto, const QString& serieDoc, int folio, int fechaDia);
    // The origin journal entries of a journal entry; their lines are copied into it when
    // the dialog closes, with aplicaSaldos (TdConOrigenC::aplicaSaldos) around the copy.
    int capturaPolizaOrigen(int clasePol, int fechaPol, const QString& tipoPol, int numPol,
                            const std::function<void(UnidadTrabajo&, int)>& aplicaSaldos = {});
    // A ticket's text as the receipt printer reads it (code page 850).
    static QByteArray textoTicket(const QString& texto);
    // Fixed point with thousands separators in that precision, as the tickets print.
    static QString numeroTicket(double valor, int precision, int decimales);

    // ===== E-mail of documents =============================================================
    // The document's files to its party through the CFDI mail screen: shown when
    // interactivo is not 0, else driven without showing it; then the result is the line
    // for the batch callers. Connection and sending errors of an automatic run reach the
    // caller (correo::ErrorCorreo).
    QString EnviaPorCorreo(const QString& titulo, int tipo, const QString& serie, int folio, int cliPro,
                           const QString& xml, const QString& pdf, const QString& pdfCliente,
                           const QString& adicional, const QString& nombreCte, const QString& direccion,
                           const QString& rfc, int fecha, const QString& destinatarios, int interactivo,
                           bool sinVerificarArchivos);

    // ===== Outside services =================================================================
    // Sends the article to the outside inventory service when "cardovaActivo" is on; the
    // result text in `nombre`. False only when the exchange failed (22176).
    bool enviarArticuloCardova(const QString& codArt);

    // The stamping service at the installation's address; its errors (cfdi::ErrorCfdi:
    // no connection, a fault, an answer that cannot be read) reach the caller.
    // The SAT status ("estado") of the CFDI behind a SAT query expression.
    QString validaExpresion(const QString& expresion);
    // "code - status" of the CFDI; also `estadoUUID` and `esCancelableUUID`, which keep
    // the last answer's when the call fails.
    QString validaUUID(const QString& uuid);
    QString estadoUUID, esCancelableUUID;
    // The stamps the company has left, as the service counts them.
    int dameFoliosDisponibles(const QString& rfc);
    // Whether the tax id is listed as "Definitivo" or "Presunto" in the SAT list of
    // article 69-B (that word then in `situacionListaNegra`, else "Valido"). Asked only
    // with "restValidaEfosEdos" on or forzar, never for the generic tax ids; with
    // muestra, any listing is logged and shown.
    bool consultaListaNegra(const QString& rfc, bool muestra, bool forzar);
    QString situacionListaNegra = QStringLiteral("Valido");

    // Supervisors. validaSupervisor: code and key; `supervisor` the approving code (empty
    // when refused). validarSupervisor: by code and key, or by credential card with
    // "restValidarSupervisorTarjeta"; an authorisation is written to the document-change
    // log (action 18); a refusal leaves "N/A" in `supervisorAutoriza` and writes nothing.
    bool validaSupervisor();
    bool validarSupervisor(const QString& accion, int tipo, const QString& serieDoc, int folio,
                           const QString& otroUsuario);
    int selecSupervisor();  // multiple, POS_SUPER_
    QString supervisor, supervisorAutoriza;

    int uso = 0, profesion = 0, deptoEmp = 0, cenCos = 0, puesto = 0, status = 0, granja = 0,
        origenLarva = 0, tipo = 0, clase = 0, concEntrada = 0, concSalida = 0,
        engConcEntrada = 0, engConcSalida = 0, nivelEstudios = 0, ocupacionCte = 0,
        tipoLicencia = 0, tipoInmueble = 0, procedenciaGar = 0, tipoCuentaBancaria = 0,
        tipoID = 0;
    int pais = 0, estado = 0, municipio = 0, poblacion = 0, colonia = 0;
    QString textoTemplate;

    // --- result registers of these families
    QString codArt;
    int diasCredito = 0;
    QString simbolo;
    double valorNum = 0;
    double cantidad = 0, unitario = 0, importe = 0, pDescto = 0, iDescto = 0, impto1 = 0,
           impto2 = 0, otroImpto = -1.0, reten1 = 0, reten2 = 0, total = 0, gastosProrrateo = 0,
           unitarioConGastos = 0, gastoUnitario = 0, unidadesProrrateo = 0, importeProrrateo = 0;
    int filtroDirectorio = -1;
    int muestraBarra = 1;
    double totCant1 = 0, totCant2 = 0, subTotal = 0, totDesctos = 0, totImpto1 = 0, totImpto2 = 0,
           totMNPagar = 0, totDllPagar = 0, baseRetencion = 0, movRet1 = 0, movRet2 = 0,
           enganche = 0, deduccion = 0, retencion = 0, pRetencion = 0, retencion2 = 0,
           pRetencion2 = 0;
    int codImpto = 0;
    int tipoImpto = 0;
    double precioClase = 0;
    QString textoExtra;

    // --- members (public, as every caller reads them)
    Instalacion* instalacion = nullptr;
    FbQuery* query = nullptr;
    QString nombre;
    int codigo = 0;
    QString corto;
    QString seleccion;
    bool usaInsumos = false;
    QString archivoBuscado;
    QString serie;    // remisionFacturada: the invoice's series
    int noDocto = 0;  // remisionFacturada: the invoice's number

private:
    // The look-ups of the families above: commit when active, then open with every value
    // bound; false (query closed) when the statement fails. The read-only form starts the
    // transaction read-only only when it starts it, and leaves its mode as it found it.
    using Valores = std::initializer_list<std::pair<const char*, QVariant>>;
    bool consulta(const QString& sql, Valores valores = {});
    int multipleCliPro(const QString& tablaFisica, int engClase, bool conNombre);
    int directorio(int claseContacto, int tipoContacto, bool multiple);
    int serieDeDoctos(int tipoDocto, bool multiple);
    bool consultaLectura(const QString& sql, Valores valores = {});
    // The same, but a statement that fails raises (FbError) instead of reading as no row.
    void consultaOLanza(const QString& sql, Valores valores);
    // Reads a column of the open row; 0 / empty when closed, at the end or null.
    double numero(const char* campo) const;
    QString texto(const char* campo) const;
    double tasaArticulo(const QString& codArt, const char* columna, const char* catalogo,
                        bool sinRetencion);
    double tasaProveedor(int proveedor, const char* columna);
    QString nombreRetencion(const QString& codArt, int proveedor, const char* columnaArt,
                            const char* columnaProv);
    double unidadArticulo(const QString& codArt, const char* unidad, const char* columna,
                          double faltante);
    QString unidadDeArticulo(const QString& codArt, const char* unidad);
    bool existe(const QString& sql, int codigo, bool cierra);
    int cuentaNiveles(const char* tablaCodigo, const char* mayor, int valorMayor,
                      const std::vector<int>& niveles, const char* const* columnas);
    void fijaArticuloALaFecha(const QString& codArt);
    QString sqlExistenciaALaFecha(const QString& condicion) const;
    void ligaExistenciaALaFecha(int fecha, const QString& codArt, const QString& rangos,
                                bool insumos);
    double costoALaFecha(const QString& codArt, int almacen, int lote, int fecha, bool insumos,
                         bool& hubo);
    double unValor(const QString& sql, Valores valores, const char* campo);
    void ccAnualDe(int cliente, bool unCliente, int anio);
    bool leeLimite(int cliente, double& limite);
    void registraError(const QString& mensaje, int linea, const QString& datos);
    // Ends the previous look-up and opens the statement with its values bound; false
    // when it cannot be opened (the failure reads as no row).
    bool abre(const QString& sql,
              const std::initializer_list<std::pair<QString, QVariant>>& valores = {});
    // The transaction of a writer: on the caller's query one of its own, committed and
    // rolled back here; inside a unit the unit's, where commit() keeps nothing (the unit's
    // owner does) and a failure marks the unit failed, so its commit refuses half a change.
    class Escritura {
    public:
        explicit Escritura(cPNombres& h);
        FbTransaction& transaccion() { return *tr_; }
        void commit();
        void deshaceSinFallar() noexcept;

    private:
        UnidadTrabajo* unidad_;
        std::unique_ptr<FbTransaction> propia_;
        FbTransaction* tr_;
    };
    // --- document effects (VldponenombresDocumentos.cpp)
    // Runs `trabajo` as one operation (see above); on failure writes `mensaje` (the error's
    // text as data) to the activity log and raises.
    // `confirmaAntes` false: the caller's query transaction is left alone.
    void operacion(const QString& mensaje, int linea, int tipo, const QString& serie, int noDocto,
                   const std::function<void(UnidadTrabajo&)>& trabajo, bool confirmaAntes = true);
    void desaplicaCxCEn(UnidadTrabajo& u, const QString& referencia, int fecha);
    void aplicaCxCEn(UnidadTrabajo& u, const QString& referencia, int fecha);
    void desaplicaCxPEn(UnidadTrabajo& u, const QString& referencia, int fecha);
    void aplicaCxPEn(UnidadTrabajo& u, const QString& referencia, int fecha);
    void borraDocumentoEn(UnidadTrabajo& u, int tipo, const QString& serie, int noDocto);
    void actualizaMarcaEtiquetaEn(UnidadTrabajo& u, int tipo, const QString& serie, int noDocto,
                                  int fecha, const QString& codArt, int folio);
    void marca(int fecha, int folio, const QString& codArt, int valor);
    // The common sequence of the kind deletions: date read, references reversed on the
    // receivables (cxc) or payables ledger, then borraDocumento.
    void borraPorTipoEn(UnidadTrabajo& u, int tipo, const QString& serie, int noDocto,
                        const QStringList& prefijos, bool cxc);
    void borraFacturaEn(UnidadTrabajo& u, const QString& serie, int noDocto);
    void borraRecPgoEn(UnidadTrabajo& u, const QString& serie, int noDocto);
    void borraGastoEn(UnidadTrabajo& u, const QString& serie, int noDocto);
    void cancela(int tipo, const QString& serie, int noDocto,
                 const std::function<void(UnidadTrabajo&)>& borra);
    void poneCanceladoEn(UnidadTrabajo& u, int tipo, int noDocto, int almacen, int vendedor,
                         int fecha, const QString& serie, const QString& nombre,
                         const QString& domici, const QString& poblac, const QString& regFed);
    // The one plumbing of every look-up: confirma(), then the statement, its values bound
    // by `liga`, opened; false (query closed) when any of it fails.
    bool abreCon(const QString& sql, const std::function<void(FbQuery&)>& liga);
    // On the caller's query: commits its open transaction; in a unit: closes the query.
    void confirma();
    std::unique_ptr<FbQuery> propia_;
    bool enUnidad_ = false;
    UnidadTrabajo* unidad_ = nullptr;
    QString tabla(const QString& codigo, bool insumos = false) const;
    // selections
    int conceptos(const QString& codigoTabla, bool conSignos, bool multiple, const QString& derecho, int& destino);
    void preparaSubLineas(TdSelSLinea& d, int lineaPadre);
    // tickets
    void abreTicket(const QString& sql, int tipo, const QString& serie, int folio);
    QString sqlTicketLineas(bool salida) const;
    QString encabezadoTicket(bool conHora, bool conSucursal);
    QString clienteTicket();
    static QString observacionesTicket(const QString& obs);
    void ticketRemisionSimple(const QString& serie, int folio, bool conSucursal);
    // CtoPro, CtoUlt and CtoRep of the article (trimmed and upper-cased), 0 when missing.
    void costosArticulo(const QString& codArt, bool insumos, double& ctoPro, double& ctoUlt,
                        double& ctoRep);
};
