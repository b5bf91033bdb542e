// The invoice screen's header entry: customer, seller, warehouse, origin, ship-to and
// currency, with the inactive-customer, credit-limit and overdue-balance checks.
#include "TdFactur2C.h"
#include "TdSdosVencidos.h"

#include "encabezado/CapturaEncabezado.h"

#include "factura/Factura.h"
#include "screens/paginas/PaginaAddenda.h"
#include "dialogs/TdAprobSuperv.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "platform/rutinas/RutinasBase.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/TDMValdrik.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

#include <QApplication>
#include <QLocale>
#include <iterator>
#include <QComboBox>
#include <QFont>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>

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

QString serieBD(const QString& s) { return s.isEmpty() ? QStringLiteral(" ") : s; }

}  // namespace

void TdFactur2C::datosClienteEditables(bool si)
{
    for (QLineEdit* e : {cxNombre, cxDomicilio, cxPoblacion, cxRFC}) e->setReadOnly(!si);
}

void TdFactur2C::habilitaCaptura(bool si)
{
    grpDatosGenerales->setEnabled(si);
    for (QWidget* w : {tabAdicionales, tabExportacion, tabAdicExportacion, tabDoctoRelacionado, tabCartaPorte})
        w->setEnabled(si);
    cxGrid1->setEnabled(si);
}

void TdFactur2C::cxCliProExit()
{
    vencidoAutorizado = true;
    if (!nombres->existeCliente(entero(cxCliPro->text()))) {
        cxGrabarContado->setEnabled(false);
        cxGrabarCredito->setEnabled(false);
        error(QStringLiteral("NO EXISTE EL CLIENTE, Verifique por Favor, Gracias!"),
              QStringLiteral("NO EXISTE EL CLIENTE"), nullptr);
        cxCliPro->setText(QStringLiteral("0"));
        cxCliPro->setFocus();
        return;
    }
    poneDatosCliente(false);
}

void TdFactur2C::poneDatosCliente(bool desdeOrigen)
{
    const int cliente = entero(cxCliPro->text());
    const factura::DatosCliente c = factura::leeCliente(*nombres, cliente);
    const factura::ReglasDomicilio reglas = factura::ReglasDomicilio::de(instal);
    cxNombre->setText(c.nombre);
    cxDomicilio->setText(factura::domicilioBase(c.fila, reglas));
    if (entero(cxVendedor->text()) == 0) cxVendedor->setText(QString::number(c.agenteVtas));
    if (!sinLimitePorEstado && bloqueaClte && c.status != 0) {
        error(QStringLiteral("Cliente INACTIVO, Verifique por Favor, Gracias!"), QStringLiteral("INACTIVO"), cxNoDocto);
        return;
    }
    cxDomicilio->setText(factura::domicilioCompleto(c.fila, reglas));
    cxPoblacion->setText(factura::poblacion(c.fila, reglas));
    cxRFC->setText(c.rfc);
    usaAddendaCliente_ = c.usaAddenda;
    const QString delDocumento = factura_->encabezado().usoCfdi;
    const QString uso = factura::usoCfdi(delDocumento, c.satUsoCfdi);
    if (cxUsoCFDI->findText(uso) < 0) cxUsoCFDI->addItem(uso);
    cxUsoCFDI->setCurrentText(uso);
    limiteCredito = nombres->dameLimiteCredito(cliente);
    bool excede = false;
    try {
        excede = !sinLimitePorSaldo && nombres->excedeLimiteCredito(cliente);
    } catch (const std::exception& e) {
        mensajes::error(textoDeError(e));
    }
    if (excede) {
        error(QStringLiteral("Límite de Crédito EXCEDIDO, Verifique por Favor, Gracias!"),
              QStringLiteral("LIMITE EXCEDIDO"), cxNoDocto);
        return;
    }
    if (instal.restVerSdoVenc != 0) {
        const int hoy = reloj::hoy().toString(QStringLiteral("yyyyMMdd")).toInt();
        bool hay = false;
        try {
            hay = !factura::saldosVencidos(*DMValdrik->IBBasesD1, instal, cliente, hoy, true).empty();
        } catch (const std::exception& e) {
            if (DMValdrik->logActividad)
                DMValdrik->logActividad->guardaRegistro(2, QString::fromLocal8Bit(e.what()), kFuente, __LINE__,
                                                        cxCliPro->text().trimmed(), kTipo, serieBD(serie()),
                                                        noDocto());
        }
        if (hay) {
            TdSdosVencidos lista(cliente, this);
            lista.exec();
            if (instal.restAbrobSdo != 0) {
                TdAprobSuperv aprob(this);
                aprob.exec();
                vencidoAutorizado = aprob.aprobado;
                if (!vencidoAutorizado) {
                    error(QStringLiteral("No puede facturar a este cliente porque tiene saldos vencidos."),
                          QStringLiteral("Saldo Vencido"), cxNoDocto);
                    return;
                }
            }
        }
    }
    muestraAddenda(usaAddendaCliente_);
    if (!desdeOrigen) {
        cxVendedor->setFocus();
        cxFechaPropertiesChange();
    }
}

void TdFactur2C::muestraAddenda(int codigo) { paginaAddenda->muestraAddenda(codigo); }

void TdFactur2C::cxCliProPropertiesButtonClick()
{
    if (nombres->buscaCliente() != 1 || !(puedeModificar || esDoctoNuevo)) return;
    cxCliPro->setText(QString::number(nombres->cliPro));
    cxNombre->setText(nombres->nombre);
    cxCliPro->setFocus();
}

void TdFactur2C::cxVendedorExit() { cxLVendedor->setText(nombres->poneVendedor(entero(cxVendedor->text()))); }

void TdFactur2C::cxVendedorPropertiesButtonClick()
{
    nombres->filtroDirectorio = 0;
    if (nombres->buscaDirectorio(0, 0) != 1) return;
    cxVendedor->setText(QString::number(nombres->cliPro));
    cxLVendedor->setText(nombres->nombre);
    cxVendedor->setFocus();
    teclas()->siguiente();
}

void TdFactur2C::cxAlmacenExit() { cxLAlmacen->setText(nombres->poneAlmacen(entero(cxAlmacen->text()))); }

void TdFactur2C::cxAlmacenPropertiesButtonClick()
{
    if (nombres->buscaAlmacen() != 1 || !(puedeModificar || esDoctoNuevo)) return;
    cxAlmacen->setText(QString::number(nombres->almacen));
    cxLAlmacen->setText(nombres->nombre);
    cxAlmacen->setFocus();
    teclas()->siguiente();
}

void TdFactur2C::cxEnviarAExit() { cxLEnviarA->setText(nombres->poneVendedor(entero(cxEnviarA->text()))); }

void TdFactur2C::cxEnviarAPropertiesButtonClick()
{
    if (nombres->buscaDirectorio(0, 0) != 1) return;
    cxEnviarA->setText(QString::number(nombres->cliPro));
    cxLEnviarA->setText(nombres->nombre);
    cxEnviarA->setFocus();
    teclas()->siguiente();
}

void TdFactur2C::cxDivisaExit()
{
    cxLDivisa->setText(nombres->poneDivisa(entero(cxDivisa->text())));
    if (entero(cxDivisa->text()) > 0) poneTipoCambio();
}

void TdFactur2C::cxDivisaPropertiesButtonClick()
{
    if (nombres->buscaDivisa() != 1) return;
    cxDivisa->setText(QString::number(nombres->divisa));
    cxLDivisa->setText(nombres->nombre);
    cxDivisa->setFocus();
    teclas()->siguiente();
}

void TdFactur2C::poneTipoCambio()
{
    if (QLocale::c().toDouble(cxTCambio->text().trimmed()) != 0) return;
    const QDate d = cxFecha->date();
    try {
        FbTransaction tr(*DMValdrik->IBBasesD1, FbTransaction::Modo::SoloLectura);
        FbQuery q(*DMValdrik->IBBasesD1, &tr);
        q.setSQL(QStringLiteral("select TCAMBIOV from %1 where FECHA = :FECHA")
                     .arg(instal.nombreTabla(QStringLiteral("DOLAR_"))));
        q.paramByName(QStringLiteral("FECHA")).setInteger(d.year() * 10000 + d.month() * 100 + d.day());
        q.open();
        if (!q.eof()) cxTCambio->setText(QString::number(q.field(0).asDouble(), 'f', 4));
        tr.commit();
    } catch (const std::exception& e) {
        if (DMValdrik->logActividad)
            DMValdrik->logActividad->guardaRegistro(2, QString::fromLocal8Bit(e.what()), kFuente, __LINE__,
                                                    cxCliPro->text().trimmed(), kTipo, serieBD(serie()), noDocto());
    }
}

void TdFactur2C::cxButton2Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString s = serieBD(serie());
    try {
        nombres->desaplicaDocto(kTipo, s, noDocto());
        nombres->cambiaTCambio(kTipo, s, noDocto(), entero(cxDivisa->text()),
                               QLocale::c().toDouble(cxTCambio->text().trimmed()));
        nombres->aplicaDocto(kTipo, s, noDocto(), 0);
    } catch (const std::exception& e) {
        mensajes::error(textoDeError(e));
    }
    muestraDetalle();
    cxButton2->setEnabled(false);
    QApplication::restoreOverrideCursor();
}

void TdFactur2C::cxOrigenClick()
{
    aviso(QStringLiteral("Boton Origen"), __LINE__);
    const QString s = serieBD(serie());
    nombres->capturaOrigen(kTipo, s, noDocto(), 0);
    if (estadoDocumento() == QLatin1String("MODIFICANDO DOCUMENTO")) return;
    int cliente = 0, vendedor = 0;
    try {
        cliente = nombres->dameCltePrimerDoctoOrigen(kTipo, s, noDocto());
        vendedor = cliente != 0 ? nombres->FieldByName(QStringLiteral("Vendedor")).asInteger() : 0;
    } catch (const std::exception& e) {
        mensajes::error(textoDeError(e));
    }
    cxCliPro->setText(QString::number(cliente));
    cxVendedor->setText(QString::number(vendedor));
    poneDatosCliente(true);
}

void TdFactur2C::cxCargosPropertiesButtonClick()
{
    nombres->capturaFletes(kTipo, serieBD(serie()), noDocto());
    const double total = nombres->totFletes;
    cxCargos->setText(total == 0 ? QStringLiteral("0.00") : QString::number(total, 'f', 2));
}

// ------------------------------------------------------------------ display

void TdFactur2C::muestraDocto()
{
    const factura::EncabezadoFactura& e = factura_->encabezado();
    cxFecha->setDate(Fec2Date(e.fecha));
    cxCliPro->setText(QString::number(e.cliPro));
    cxNombre->setText(e.nombre);
    cxDomicilio->setText(e.domici);
    cxPoblacion->setText(e.poblac);
    cxRFC->setText(e.regFed);
    cxVendedor->setText(QString::number(e.vendedor));
    cxAlmacen->setText(QString::number(e.almOri));
    cxEnviarA->setText(QString::number(e.entregaEn));
    cxDivisa->setText(QString::number(e.divisa));
    cxTCambio->setText(QString::number(e.tCambio, 'f', 4));
    cxDeduccion->setText(QString::number(e.deduccion, 'f', 2));
    cxVehiculo->setText(e.vehiculo);
    cxChofer->setText(e.chofer);
    cxRefer->setText(e.refer);
    cxObserv->setPlainText(e.observ);
    cxLVendedor->setText(nombres->poneVendedor(e.vendedor));
    cxLAlmacen->setText(nombres->poneAlmacen(e.almOri));
    cxLEnviarA->setText(nombres->poneVendedor(e.entregaEn));
    cxLDivisa->setText(nombres->poneDivisa(e.divisa));
    if (e.condPago >= 0 && e.condPago < cxCondPago->count()) cxCondPago->setCurrentIndex(e.condPago);

    const factura::ArchivosFactura a = factura_->archivos();
    archivoXML = a.xml;
    archivoPDF = a.pdf;
    archivoPDFCliente = a.pdfCliente;
    archivoPDFCartaPorte = a.pdfCartaPorte;

    try {
        const factura::DatosCliente c = factura::leeCliente(*nombres, e.cliPro);
        muestraAddenda(c.usaAddenda);
    } catch (const std::exception&) {
        muestraAddenda(0);
    }
    double fletes = 0;
    try {
        fletes = nombres->dameTotalFletes(kTipo, serieBD(serie()), noDocto());
    } catch (const std::exception&) {
        fletes = 0;
    }
    cxCargos->setText(fletes == 0 ? QStringLiteral("*** No Hay ***") : QString::number(fletes));
    // The kind of the last save shows in the larger caption of its button.
    QFont normal = cxGrabarContado->font();
    normal.setPointSize(QApplication::font().pointSize());
    QFont grande = normal;
    grande.setPointSize(12);
    const bool credito = e.fPago == 2;
    cxGrabarCredito->setFont(credito ? grande : normal);
    cxGrabarContado->setFont(credito ? normal : grande);
    if (!e.usoCfdi.trimmed().isEmpty()) {
        if (cxUsoCFDI->findText(e.usoCfdi.trimmed()) < 0) cxUsoCFDI->addItem(e.usoCfdi.trimmed());
        cxUsoCFDI->setCurrentText(e.usoCfdi.trimmed());
    }
    muestraPaginas();
    muestraDetalle();
}
