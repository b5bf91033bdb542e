// The invoice screen's lines and saves: each accepted line dialog becomes one line
// operation of the headless invoice (written with its stock at once), and "Contado" and
// "Crédito" save the header, the payments or credit terms, the receivables and the pages'
// sections as one unit of work.
#include "TdFactur2C.h"

#include "factura/Factura.h"
#include "screens/paginas/PaginaAddenda.h"
#include "screens/paginas/PaginaBoletas.h"
#include "screens/paginas/PaginaCartaPorte.h"
#include "screens/paginas/PaginaDoctosRelacionados.h"
#include "screens/paginas/PaginasExportacion.h"

#include "dialogs/TdPagos.h"
#include "dialogs/TdAcuiFacturD2.h"
#include "dialogs/TdRenglonDocto.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/rutinas/RutinasBase.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditBusqueda.h"
#include "runtime/TDMValdrik.h"
#include "runtime/UnidadTrabajo.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

#include <algorithm>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>

namespace {

constexpr int kTipo = 600;
const QString kFuente = QStringLiteral("VldFactur2C");

int entero(const QString& texto)
{
    const QString t = texto.trimmed();
    int i = 0;
    while (i < t.size() && t.at(i).isDigit()) ++i;
    return i == 0 ? 0 : t.left(i).toInt();
}

// Decimal text as the line dialog reads it: thousands separators dropped, anything that
// is not a number counts as 0.
double decimal(const QLineEdit* e) { return e->text().trimmed().remove(QLatin1Char(',')).toDouble(); }
QString general(double v) { return QString::number(v, 'g', 15); }
// Thousands separators and exactly two decimals, whatever the workstation's locale.
QString importe(double v) { return QLocale(QLocale::English).toString(v, 'f', 2); }
QString cantidad(double v) { return QLocale(QLocale::English).toString(v, 'f', 3); }

}  // namespace

// ------------------------------------------------------------------ display

void TdFactur2C::muestraDetalle()
{
    modeloRenglones->removeRows(0, modeloRenglones->rowCount());
    std::vector<factura::RenglonFactura> lineas;
    try {
        lineas = factura_->renglones();
    } catch (const std::exception& e) {
        // The grid stays empty; the failure is kept in the activity log.
        if (DMValdrik->logActividad)
            DMValdrik->logActividad->guardaRegistro(2, QString::fromUtf8(e.what()), kFuente, __LINE__,
                                                    cxCliPro->text().trimmed(), kTipo, serie(), noDocto());
    }
    for (const factura::RenglonFactura& r : lineas) {
        QList<QStandardItem*> fila;
        auto* codigo = new QStandardItem(r.codArt.trimmed());
        codigo->setData(r.linea, Qt::UserRole);
        fila << codigo << new QStandardItem(r.nombre.trimmed());
        for (const QString& v : {cantidad(r.cant1), cantidad(r.cant2), importe(r.pUnit), importe(r.impto1),
                                 importe(r.totalPagar())}) {
            auto* it = new QStandardItem(v);
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            fila << it;
        }
        modeloRenglones->appendRow(fila);
    }
    if (DMValdrik->logActividad)
        DMValdrik->logActividad->guardaRegistro(1, QStringLiteral("Presentando Detalle"), kFuente, __LINE__,
                                                cxCliPro->text().trimmed(), kTipo, serie(), noDocto());
    poneTotales();
}

void TdFactur2C::poneTotales()
{
    modeloUnidades->removeRows(0, modeloUnidades->rowCount());
    try {
        for (const factura::TotalUnidad& u : factura_->totalesUnidades()) {
            QList<QStandardItem*> fila;
            fila << new QStandardItem(QLocale(QLocale::English).toString(u.cant1, 'f', 3))
                 << new QStandardItem(u.nomUni.trimmed())
                 << new QStandardItem(u.cant2 == 0 ? QStringLiteral(" ")
                                                   : QLocale(QLocale::English).toString(u.cant2, 'f', 3))
                 << new QStandardItem(u.nomAdi.trimmed());
            fila[0]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            fila[2]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            modeloUnidades->appendRow(fila);
        }
        factura_->encabezado().deduccion = QLocale::c().toDouble(cxDeduccion->text().trimmed().remove(','));
        const factura::TotalesFactura t = factura_->totales();
        lbRetenciones->setVisible(t.muestraRetenciones());
        cxRetenciones->setVisible(t.muestraRetenciones());
        cxSubTotal->setText(importe(t.subtotal));
        cxDescuentos->setText(importe(t.descuentos));
        cxImpuestos->setText(importe(t.impuestos));
        cxRetenciones->setText(importe(t.retenciones));
        cxTotal->setText(importe(t.total));
    } catch (const std::exception& e) {
        if (DMValdrik->logActividad)
            DMValdrik->logActividad->guardaRegistro(2, QString::fromUtf8(e.what()), kFuente, __LINE__,
                                                    cxCliPro->text().trimmed(), kTipo, serie(), noDocto());
    }
}

// ------------------------------------------------------------------ lines

void TdFactur2C::cxGrid1Enter()
{
    if (entero(cxAlmacen->text()) == 0) {
        cxAlmacen->setFocus();
        return;
    }
    tbDetalle->setVisible(true);
    if (modeloRenglones->rowCount() != 0) return;
    int origenes = 0;
    try {
        origenes = factura_->generaDesdeOrigenes(entero(cxAlmacen->text()));
    } catch (const std::exception& e) {
        mensajes::error(textoDeError(e));
    }
    if (origenes != 0) {
        esDoctoNuevo = true;
    } else {
        manttoDet->cxAlmacen->clear();
        while (capturaDetalle(1) == 1) {
        }
    }
    muestraDetalle();
}

void TdFactur2C::dxInsertRecClick()
{
    while (capturaDetalle(1) == 1) {
    }
}

void TdFactur2C::dxModifyRecClick() { capturaDetalle(3); }
void TdFactur2C::dxBorrarRecClick() { capturaDetalle(2); }

// One line operation of the dialog's mode (1 insert, 2 delete, else modify): the line,
// its stock and its totals are written together, or the whole operation is undone and
// the reason shown.
bool TdFactur2C::operaRenglon(int modo, int lineaAnterior, const factura::RenglonFactura& r)
{
    try {
        if (modo == 1) return factura_->insertaRenglon(r) != 0;
        if (modo == 2) return factura_->eliminaRenglon(lineaAnterior);
        return factura_->modificaRenglon(lineaAnterior, r);
    } catch (const ErrorDocumento& e) {
        mensajes::error(e.mensaje());
    } catch (const std::exception& e) {
        mensajes::error(textoDeError(e));
    }
    return false;
}

// After a line operation: a written line makes the invoice unsaved again; the grid is
// shown again with the cursor on the new line or where it was.
void TdFactur2C::terminaRenglon(bool escrito, int modo, int resultado, int fila)
{
    if (escrito) {
        habilitaGrabar();
        cxImprimir->setEnabled(false);
        cxNoDocto->setEnabled(false);
        cxSerie->setEnabled(false);
    } else {
        try {
            factura_->aplicaRetencionesCliente();
        } catch (const std::exception& e) {
            mensajes::error(textoDeError(e));
        }
    }
    muestraDetalle();
    const int filas = modeloRenglones->rowCount();
    if (filas > 0) {
        const int destino = modo == 1 && resultado == 1 ? filas - 1 : std::clamp(fila, 0, filas - 1);
        cxGrid1->setCurrentIndex(modeloRenglones->index(destino, 0));
    }
}

int TdFactur2C::capturaDetalle(int modo)
{
    return Instalacion::esAcuicola() ? capturaDetalleAcuicola(modo) : capturaDetalleGeneral(modo);
}

int TdFactur2C::capturaDetalleGeneral(int modo)
{
    const auto anota = [this](const QString& mensaje, const QString& datos, int linea) {
        if (DMValdrik->logActividad)
            DMValdrik->logActividad->guardaRegistro(2, mensaje, kFuente, linea, datos, kTipo, serie(), noDocto());
    };
    const int cliente = entero(cxCliPro->text());
    const std::vector<factura::RenglonFactura> lineas = factura_->renglones();
    if (lineas.empty()) modo = 1;
    const int fila = cxGrid1->currentIndex().isValid() ? cxGrid1->currentIndex().row() : -1;
    const int actual = fila >= 0 && fila < static_cast<int>(lineas.size()) ? fila : static_cast<int>(lineas.size()) - 1;
    if (modo != 1 && actual < 0) modo = 1;
    const factura::RenglonFactura anterior = modo == 1 ? factura::RenglonFactura{} : lineas[actual];

    TdManttoDet& d = *manttoDet;
    d.nombres = nombres;
    d.modo = modo;
    d.editaPrecio = puedeModificarPrecios;
    d.putTipoDocto(kTipo);
    nombres->poneCliente(cliente);
    d.clasePrecio = nombres->FieldByName(QStringLiteral("Clase")).asInteger();
    d.codCliente = cliente;
    d.cliPro = cliente;
    d.serie = serie().isEmpty() ? QStringLiteral(" ") : serie();
    d.noDocto = noDocto();
    d.fechaDocto = cxFecha->date().year() * 10000 + cxFecha->date().month() * 100 + cxFecha->date().day();
    if (modo == 1) {
        if (d.cxDivisa->text().trimmed().isEmpty()) {
            d.cxDivisa->setText(cxDivisa->text());
            d.cxTCambio->setText(cxTCambio->text());
        }
        d.cxCodigo->clear();
        if (d.cxAlmacen->text().trimmed().isEmpty()) d.cxAlmacen->setText(cxAlmacen->text());
        d.cxLote->clear();
        d.cxCant1->setText(QStringLiteral("1.0"));
        for (QLineEdit* e : std::initializer_list<QLineEdit*>{
                 d.cxCant2, d.cxUnitario, d.cxSubTotal, d.cxPDescto, d.cxIDescto, d.cxImpto1, d.cxImpto2, d.cxReten1,
                 d.cxReten2, d.cxImptos, d.cxRetenciones, d.cxTotal, d.cxPDescto01, d.cxPDescto02, d.cxDescto01,
                 d.cxDescto02})
            e->setText(QStringLiteral("0.0"));
        d.cxObserv->clear();
        anota(QStringLiteral("Insertando registro de detalle"), QStringLiteral("Insertando Registro de Detalle"),
              __LINE__);
    } else {
        const factura::RenglonFactura& r = anterior;
        d.cxCodigo->setText(r.codArt);
        d.cxDivisa->setText(QString::number(r.divisa));
        d.cxTCambio->setText(general(r.tCambio));
        d.cxAlmacen->setText(QString::number(r.almacen));
        d.cxLote->setText(QString::number(r.lote));
        const std::pair<QLineEdit*, double> valores[] = {
            {d.cxCant1, r.cant1},       {d.cxCant2, r.cant2},         {d.cxUnitario, r.pUnit},
            {d.cxSubTotal, r.monto},    {d.cxPDescto, r.pDescto},     {d.cxIDescto, r.iDescto},
            {d.cxImpto1, r.impto1},     {d.cxImpto2, r.impto2},       {d.cxReten1, r.ret1},
            {d.cxReten2, r.ret2},       {d.cxImptos, r.impto1 + r.impto2}, {d.cxRetenciones, r.ret1 + r.ret2},
            {d.cxTotal, r.totalPagar()}, {d.cxPDescto01, r.pDescto1}, {d.cxPDescto02, r.pDescto2},
            {d.cxDescto01, r.mtoDesc1}, {d.cxDescto02, r.mtoDesc2}};
        for (const auto& [e, v] : valores) e->setText(general(v));
        d.cxObserv->setPlainText(r.observ);
    }
    d.RestAlmac(QStringLiteral("Facturación: Restringe Almacén"));
    const int resultado = d.exec();

    bool escrito = false;
    if (resultado == 1 && (puedeModificar || esDoctoNuevo)) {
        factura::RenglonFactura r;
        r.codArt = d.cxCodigo->text().trimmed().toUpper();
        r.almacen = entero(d.cxAlmacen->text());
        r.lote = entero(d.cxLote->text());
        r.cant1 = decimal(d.cxCant1);
        r.cant2 = decimal(d.cxCant2);
        r.divisa = entero(d.cxDivisa->text());
        r.tCambio = decimal(d.cxTCambio);
        r.pUnit = decimal(d.cxUnitario);
        r.monto = decimal(d.cxSubTotal);
        r.iDescto = decimal(d.cxIDescto);
        r.pDescto = decimal(d.cxPDescto);
        r.impto1 = decimal(d.cxImpto1);
        r.impto2 = decimal(d.cxImpto2);
        r.ret1 = decimal(d.cxReten1);
        r.ret2 = decimal(d.cxReten2);
        r.pDescto1 = decimal(d.cxPDescto01);
        r.pDescto2 = decimal(d.cxPDescto02);
        r.mtoDesc1 = decimal(d.cxDescto01);
        r.mtoDesc2 = decimal(d.cxDescto02);
        r.observ = d.cxObserv->toPlainText();
        factura::EstadoCaptura& estado = factura_->estado();
        estado.puedeModificar = puedeModificar;
        estado.esDoctoNuevo = esDoctoNuevo;
        // The invoice keeps the operation's activity-log entries itself.
        escrito = operaRenglon(modo, anterior.linea, r);
    }
    terminaRenglon(escrito, modo, resultado, fila);
    return resultado;
}

// The aquaculture lines: the same operation through the aquaculture dialog, which also
// carries the line's customer, pond, harvest and weight. The dialog keeps the article,
// customer, pond and harvest of the previous line, so a run of lines of one harvest is
// typed once.
int TdFactur2C::capturaDetalleAcuicola(int modo)
{
    const std::vector<factura::RenglonFactura> lineas = factura_->renglones();
    if (lineas.empty()) modo = 1;
    const int fila = cxGrid1->currentIndex().isValid() ? cxGrid1->currentIndex().row() : -1;
    const int actual = fila >= 0 && fila < static_cast<int>(lineas.size()) ? fila : static_cast<int>(lineas.size()) - 1;
    const factura::RenglonFactura anterior = modo == 1 ? factura::RenglonFactura{} : lineas[actual];

    TdAcuiFacturD2& d = *acuiFacturD2;
    d.nombres = nombres;
    d.modo = modo;
    d.puedeModificar = puedeModificar;
    d.putTipoDocto(kTipo);
    nombres->poneCliente(entero(cxCliPro->text()));
    d.clasePrecio = nombres->FieldByName(QStringLiteral("Clase")).asInteger();
    d.serie = serie().isEmpty() ? QStringLiteral(" ") : serie();
    d.noDocto = noDocto();
    if (modo == 1) {
        if (d.cxDivisa->text().trimmed().isEmpty()) {
            d.cxDivisa->setText(cxDivisa->text());
            d.cxTCambio->setText(cxTCambio->text());
        }
        if (d.cxAlmacen->text().trimmed().isEmpty()) d.cxAlmacen->setText(cxAlmacen->text());
        d.cxLote->clear();
        d.cxCant1->setText(QStringLiteral("1.0"));
        for (QLineEdit* e : std::initializer_list<QLineEdit*>{d.cxCant2, d.cxUnitario, d.cxSubTotal, d.cxPDescto,
                                                              d.cxIDescto, d.cxImpto1, d.cxImpto2, d.cxImptos,
                                                              d.cxTotal, d.vPeso})
            e->setText(QStringLiteral("0.0"));
        d.cxObserv->clear();
    } else {
        const factura::RenglonFactura& r = anterior;
        d.cxCodigo->setText(r.codArt);
        d.cxDivisa->setText(QString::number(r.divisa));
        d.cxTCambio->setText(general(r.tCambio));
        d.cxAlmacen->setText(QString::number(r.almacen));
        d.cxLote->setText(QString::number(r.lote));
        const std::pair<QLineEdit*, double> valores[] = {
            {d.cxCant1, r.cant1},   {d.cxCant2, r.cant2},     {d.cxUnitario, r.pUnit},
            {d.cxSubTotal, r.monto}, {d.cxPDescto, r.pDescto}, {d.cxIDescto, r.iDescto},
            {d.cxImpto1, r.impto1}, {d.cxImpto2, r.impto2},   {d.cxImptos, r.impto1 + r.impto2},
            {d.cxTotal, r.monto - r.iDescto + r.impto1 + r.impto2}, {d.vPeso, r.acuPeso}};
        for (const auto& [e, v] : valores) e->setText(general(v));
        d.vCliente->setText(QString::number(r.acuCliente));
        d.txtCliente->setText(r.nomCli);
        d.vEstanque->setText(QString::number(r.acuEstanque));
        d.vCosecha->setText(QString::number(r.acuCosecha));
        d.cxObserv->setPlainText(r.observ);
    }
    d.RestAlmac(QStringLiteral("Facturación: Restringe Almacén"));
    const int resultado = d.exec();

    bool escrito = false;
    const bool creando = estadoDocumento().startsWith(QLatin1Char('C'));
    if (resultado == 1 && (puedeModificar || creando)) {
        factura::RenglonFactura r;
        r.codArt = d.cxCodigo->text();  // as typed
        r.almacen = entero(d.cxAlmacen->text());
        r.lote = entero(d.cxLote->text());
        r.cant1 = decimal(d.cxCant1);
        r.cant2 = decimal(d.cxCant2);
        r.divisa = entero(d.cxDivisa->text());
        r.tCambio = decimal(d.cxTCambio);
        r.pUnit = decimal(d.cxUnitario);
        r.monto = decimal(d.cxSubTotal);
        r.iDescto = decimal(d.cxIDescto);
        r.pDescto = decimal(d.cxPDescto);
        r.impto1 = decimal(d.cxImpto1);
        r.impto2 = decimal(d.cxImpto2);
        // The aquaculture dialog has no retention fields: the general dialog's stand.
        r.ret1 = decimal(manttoDet->cxReten1);
        r.ret2 = decimal(manttoDet->cxReten2);
        r.observ = d.cxObserv->toPlainText();
        r.acuCliente = entero(d.vCliente->text());
        r.acuEstanque = entero(d.vEstanque->text());
        r.acuCosecha = entero(d.vCosecha->text());
        r.acuPeso = decimal(d.vPeso);
        factura::EstadoCaptura& estado = factura_->estado();
        estado.puedeModificar = puedeModificar;
        estado.esDoctoNuevo = esDoctoNuevo || creando;
        // An empty article writes nothing (the invoice refuses it) and the insert loop
        // opens the dialog again.
        escrito = operaRenglon(modo, anterior.linea, r);
    }
    terminaRenglon(escrito, modo, resultado, fila);
    return resultado;
}

// ------------------------------------------------------------------ saves

void TdFactur2C::tomaEncabezado()
{
    factura::EncabezadoFactura& e = factura_->encabezado();
    const QDate f = cxFecha->date();
    e.fecha = f.year() * 10000 + f.month() * 100 + f.day();
    e.cliPro = entero(cxCliPro->text());
    e.vendedor = entero(cxVendedor->text());
    e.entregaEn = entero(cxEnviarA->text());
    e.almOri = entero(cxAlmacen->text());
    e.refer = cxRefer->text();
    e.observ = cxObserv->toPlainText();
    e.nombre = cxNombre->text();
    e.domici = cxDomicilio->text();
    e.poblac = cxPoblacion->text();
    e.regFed = cxRFC->text();
    e.vehiculo = cxVehiculo->text();
    e.chofer = cxChofer->text();
    e.divisa = entero(cxDivisa->text());
    e.tCambio = QLocale::c().toDouble(cxTCambio->text().trimmed().remove(','));
    e.deduccion = QLocale::c().toDouble(cxDeduccion->text().trimmed().remove(','));
    e.condPago = cxCondPago->currentIndex() < 0 ? 0 : cxCondPago->currentIndex();
    e.usoCfdi = cxUsoCFDI->currentText().trimmed();
    e.tipoRelacion = paginaDoctosRelacionados->tipoRelacion();
    factura::EstadoCaptura& s = factura_->estado();
    s.puedeModificar = puedeModificar;
    s.esDoctoNuevo = esDoctoNuevo;
    s.vencidoAutorizado = vencidoAutorizado;
    s.soloMesActual = soloMesActual;
    s.soloPrecioDistintoCero = soloPrecioDistintoCero;
}

bool TdFactur2C::vuelcaPaginas()
{
    paginaCartaPorte->vuelca();
    paginasExportacion->vuelca();
    paginaAddenda->vuelca();
    paginaBoletas->vuelca();
    hayDatosExportacion = paginasExportacion->hayDatosExportacion();
    return true;
}

void TdFactur2C::muestraPaginas()
{
    paginaCartaPorte->muestra();
    paginasExportacion->muestra();
    paginaAddenda->muestra();
    paginaBoletas->muestra();
    hayDatosExportacion = paginasExportacion->hayDatosExportacion();
    paginaDoctosRelacionados->setTipoRelacion(factura_->encabezado().tipoRelacion);
    paginaDoctosRelacionados->muestra();
}

void TdFactur2C::muestraRechazo(const factura::ErrorFactura& e)
{
    using factura::Foco;
    if (!e.yaMostrado())
        mensajes::muestra(e.texto(), e.titulo(), e.conIcono() ? mensajes::Tipo::Error : mensajes::Tipo::Informacion,
                          mensajes::Botones::Ok, this);
    switch (e.motivo()) {
    case factura::Rechazo::ClienteNoExiste: habilitaGrabar(); break;
    case factura::Rechazo::SaldoVencido:
        cxSerie->setEnabled(true);
        cxNoDocto->setEnabled(true);
        break;
    default: break;
    }
    QWidget* foco = nullptr;
    switch (e.foco()) {
    case Foco::Fecha: foco = cxFecha->isEnabled() ? cxFecha : nullptr; break;
    case Foco::NoDocto: foco = cxNoDocto; break;
    case Foco::Cliente: foco = cxCliPro; break;
    case Foco::RFC: foco = cxRFC; break;
    case Foco::Renglones: foco = cxGrid1; break;
    case Foco::Almacen: foco = cxAlmacen; break;
    case Foco::GrabarCredito: foco = cxGrabarCredito; break;
    case Foco::Ninguno: break;
    }
    if (foco) foco->setFocus();
}

void TdFactur2C::cxGrabarContadoClick() { guarda(true); }
void TdFactur2C::cxGrabarCreditoClick() { guarda(false); }

void TdFactur2C::guarda(bool contado)
{
    tomaEncabezado();
    if (!vuelcaPaginas()) return;
    try {
        if (contado) {
            tipoGrabacion = 1;
            factura_->guardaContado([this](UnidadTrabajo& u, const factura::ClaveFactura& clave, int cliente,
                                           double total) -> std::optional<factura::MetodoPago> {
                TdFmaPgoC2 d(this);
                d.tipoDocto = kTipo;
                d.serie = clave.serieBD();
                d.noDocto = clave.noDocto;
                d.codCliente = cliente;
                d.montoPagar = total;
                d.unidadExterior = &u;
                if (d.exec() != 1) return std::nullopt;
                return factura::MetodoPago{d.metodoPago, d.numCtaPago};
            });
        } else {
            tipoGrabacion = 2;
            factura_->guardaCredito([this](UnidadTrabajo& u, const factura::ClaveFactura& clave, int cliente,
                                           int fecha) -> std::optional<factura::TerminosCredito> {
                TdPgoCredC2 d(this);
                d.tipoDocto = kTipo;
                d.serie = clave.serieBD();
                d.noDocto = clave.noDocto;
                d.codCliente = cliente;
                d.fechaDocto = fecha;
                d.prefijoRef = QStringLiteral("FAC");
                d.anticipo = 0;
                d.unidadExterior = &u;
                if (d.exec() != 1) return std::nullopt;
                return factura::TerminosCredito{d.metodoPago, d.numCtaPago, d.condPago, d.diasCredito};
            });
        }
    } catch (const factura::ErrorFactura& e) {
        muestraRechazo(e);
        return;
    } catch (const ErrorDocumento& e) {
        mensajes::error(e.mensaje());
        return;
    } catch (const std::exception& e) {
        // The save's unit was undone: the invoice, its receivables and its sections are as
        // they were, and the save buttons stay enabled to try again.
        mensajes::error(textoDeError(e));
        return;
    }
    muestraDetalle();
    muestraPaginas();
    cxGrabarCredito->setEnabled(false);
    cxGrabarContado->setEnabled(false);
    cxImprimir->setEnabled(true);
    cxNoDocto->setEnabled(true);
    cxSerie->setEnabled(true);
    dxBarButton1->setEnabled(true);
    cxImprimir->setFocus();
}
