// The invoice screen: its frame, rights, per-user defaults and life cycle, and the
// opening of a document by series and number.
#include "TdFactur2C.h"

#include "encabezado/CapturaEncabezado.h"

#include "catalogs/TdCapRapCltes.h"
#include "cfdi/VldCFD.h"
#include "dialogs/TdAcuiFacturD2.h"
#include "dialogs/TdRenglonDocto.h"
#include "factura/Factura.h"
#include "factura/secciones/PagoFactura.h"
#include "factura/secciones/SeccionCartaPorte.h"
#include "factura/secciones/SeccionDoctosRelacionados.h"
#include "factura/secciones/SeccionAddenda.h"
#include "factura/secciones/SeccionExportacion.h"
#include "screens/paginas/PaginaAddenda.h"
#include "screens/paginas/PaginaBoletas.h"
#include "screens/paginas/PaginaCartaPorte.h"
#include "screens/paginas/PaginaDoctosRelacionados.h"
#include "screens/paginas/PaginasExportacion.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "platform/rutinas/RutinasBase.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/NoDisponible.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "runtime/UnidadTrabajo.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

TdFactur2C* dFactur2C = nullptr;

namespace {

constexpr int kTipo = 600;
const QString kFuente = QStringLiteral("VldFactur2C");
const QString kCreando = QStringLiteral("CREANDO NUEVO DOCUMENTO");
const QString kModificando = QStringLiteral("MODIFICANDO DOCUMENTO");
const QString kNoGrabado = QStringLiteral("El documento NO ha sido grabado,\nPor Favor proceda a GRABARLO!! Gracias!");

int hoyYmd() { return reloj::hoy().toString(QStringLiteral("yyyyMMdd")).toInt(); }
int ymd(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

// A code typed as text reads as its leading digits; no digit reads as 0.
int entero(const QString& texto)
{
    const QString t = texto.trimmed();
    int i = 0;
    while (i < t.size() && t.at(i).isDigit()) ++i;
    return i == 0 ? 0 : t.left(i).toInt();
}

}  // namespace

TdFactur2C::TdFactur2C(QWidget* padre) : Pantalla(padre)
{
    dFactur2C = this;
    setWindowTitle(QStringLiteral("Facturación"));
    construye();
    FbDatabase& db = *DMValdrik->IBBasesD1;
    trDocto_ = std::make_unique<FbTransaction>(db);
    qNombres_ = std::make_unique<FbQuery>(db, trDocto_.get());
    // The certificate warning runs whether or not electronic invoicing is on.
    if (auto aviso = factura::avisoCertificado(factura::finCertificados(db, instal), hoyYmd()))
        mensajes::informa(*aviso);
    if (DMValdrik->pNombres) {
        nombres = DMValdrik->pNombres;
    } else {
        nombresPropio_ = std::make_unique<cPNombres>(*qNombres_);
        nombres = nombresPropio_.get();
    }
    cfd = std::make_unique<cCFD>(qNombres_.get());
    cfd->tipo = kTipo;

    // The headless invoice writes the lines and the saves; the pages edit its sections,
    // which the save writes in its own unit of work.
    factura_ = std::make_unique<factura::Factura>(db, instal);
    otrosImpuestos_ = std::make_unique<factura::OtrosImpuestosFactura>();
    factura_->setOtrosImpuestos(otrosImpuestos_.get());
    seccionCartaPorte_ = std::make_unique<factura::SeccionCartaPorte>();
    seccionDoctosRelacionados_ = std::make_unique<factura::SeccionDoctosRelacionados>();
    seccionExportacion_ = std::make_unique<factura::SeccionExportacion>();
    seccionAddenda_ = std::make_unique<factura::SeccionAddenda>();
    for (factura::SeccionFactura* s : std::initializer_list<factura::SeccionFactura*>{
             seccionCartaPorte_.get(), seccionDoctosRelacionados_.get(), seccionExportacion_.get(),
             seccionAddenda_.get()})
        factura_->agregaSeccion(s);
    const auto clave = [this] { return factura::ClaveFactura::de(serie(), noDocto()); };
    paginaCartaPorte = new PaginaCartaPorte(*seccionCartaPorte_, *nombres, db, tabCartaPorte);
    paginaDoctosRelacionados = new PaginaDoctosRelacionados(*seccionDoctosRelacionados_, *nombres, tabDoctoRelacionado);
    paginasExportacion =
        new PaginasExportacion(*seccionExportacion_, factura_->encabezado(), *nombres, db, clave, this);
    paginaAddenda = new PaginaAddenda(*seccionAddenda_, factura::OpcionesAddenda::deLaEmpresa(), *nombres, db, clave,
                                      cxTBAddenda);
    paginaBoletas = new PaginaBoletas(factura_->encabezado(), cxTBBoletas);
    const std::pair<QWidget*, QWidget*> colocadas[] = {
        {paginaCartaPorte, tabCartaPorte},
        {paginaDoctosRelacionados, tabDoctoRelacionado},
        {paginasExportacion->exportacion(), tabExportacion},
        {paginasExportacion->adicExportacion(), tabAdicExportacion},
        {paginaAddenda, cxTBAddenda},
        {paginaBoletas, cxTBBoletas}};
    // Each page scrolls inside its tab, so the widest or tallest page never pushes the
    // lines grid and the totals out of a 1366x768 window.
    for (const auto& [p, tab] : colocadas) {
        auto* l = new QVBoxLayout(tab);
        l->setContentsMargins(0, 0, 0, 0);
        auto* desliza = new QScrollArea(tab);
        desliza->setFrameShape(QFrame::NoFrame);
        desliza->setWidgetResizable(true);
        desliza->setWidget(p);
        l->addWidget(desliza);
    }
    paginasExportacion->conectaTeclas(*teclas());
    connect(paginasExportacion, &PaginasExportacion::cambio, this, &TdFactur2C::cxFechaPropertiesChange);
    connect(paginaBoletas, &PaginaBoletas::cambio, this, &TdFactur2C::cxFechaPropertiesChange);
    connect(dxBBModExp, &QAction::toggled, paginasExportacion, &PaginasExportacion::setModoExportacion);
    try {
        paginaCartaPorte->cargaEquipos();
        const factura::CatalogosSAT sat = factura::cargaCatalogosSAT(db);
        paginaDoctosRelacionados->cargaTiposRelacion(sat.tiposRelacion);
    } catch (const std::exception& e) {
        // The lists stay empty; the pages still open.
        if (DMValdrik->logActividad)
            DMValdrik->logActividad->guardaRegistro(2, QString::fromUtf8(e.what()), kFuente, __LINE__, QString(),
                                                    kTipo, QStringLiteral(" "), 0);
    }
    manttoDet = new TdManttoDet(this);
    acuiFacturD2 = new TdAcuiFacturD2(this);
}

TdFactur2C::~TdFactur2C()
{
    if (dFactur2C == this) dFactur2C = nullptr;
    if (factura_) {
        for (factura::SeccionFactura* s : std::initializer_list<factura::SeccionFactura*>{
                 seccionCartaPorte_.get(), seccionDoctosRelacionados_.get(), seccionExportacion_.get(),
                 seccionAddenda_.get()})
            factura_->quitaSeccion(s);
    }
    cfd.reset();
    if (trDocto_ && trDocto_->inTransaction()) trDocto_->commit();
}

QString TdFactur2C::estadoDocumento() const { return dxStatusBar1[1]->text(); }
QString TdFactur2C::serie() const { return cxSerie->text().trimmed().toUpper(); }
int TdFactur2C::noDocto() const { return entero(cxNoDocto->text()); }
bool TdFactur2C::sinGuardar() const { return cxGrabarContado->isEnabled() || cxGrabarCredito->isEnabled(); }

void TdFactur2C::aviso(const QString& texto, int linea)
{
    if (DMValdrik && DMValdrik->logActividad)
        DMValdrik->logActividad->guardaRegistro(1, texto, kFuente, linea, cxCliPro->text().trimmed(), kTipo,
                                                serie().isEmpty() ? QStringLiteral(" ") : serie(), noDocto());
}

void TdFactur2C::error(const QString& texto, const QString& titulo, QWidget* foco)
{
    mensajes::error(texto, titulo);
    if (foco) foco->setFocus();
}

void TdFactur2C::noDisponible(const QString& titulo) { mensajes::informa(mensajes::textoNoDisponible(titulo)); }

// ------------------------------------------------------------------ showing

void TdFactur2C::FormShow()
{
    FbDatabase& db = *DMValdrik->IBBasesD1;
    // The print formats come with the printing of invoices; the catalogue's first line
    // is the blank sheet.
    for (QComboBox* c : {cxFormato, cxFormatoPDF}) {
        c->clear();
        c->addItem(QStringLiteral("Hoja Blanca"));
    }
    soloMesActual = false;
    {
        TIniFirebird ini(EmpresaActual, &db, QString());
        modoSupervisor = Administrador && ini.ReadBool(QStringLiteral("Instalacion de Valdrik"),
                                                       QStringLiteral("Modo Supervisor"), false);
    }
    const factura::DerechosFactura d = factura::DerechosFactura::lee();
    const bool fe = instal.FEUsar != 0;
    puedeModificar = d.modificar && instal.restModifFac != 0 && (!fe || modoSupervisor);
    habilitaCaptura(puedeModificar);
    cxFecha->setReadOnly(!puedeModificar);
    sinValidarUltimaFecha = d.sinValidarUltimaFecha;
    puedeCancelar = d.cancelar && instal.restModifFac != 0;
    puedeModificarPrecios = d.modificarPrecios;
    puedeAltaDatosCliente = d.altaDatosCliente;
    puedeModificarDatosCliente = d.modificarDatosCliente;
    sinLimitePorEstado = d.sinLimitePorEstado;
    sinLimitePorSaldo = d.sinLimitePorSaldo;
    soloPrecioDistintoCero = d.soloPrecioDistintoCero;
    soloInsercion = d.soloInsercion;

    const factura::DefaultsFactura def = factura::DefaultsFactura::lee(db, UsuarioActual, cxSerie->text());
    cxFormato->setCurrentIndex(def.formato);
    cxFormatoPDF->setCurrentIndex(def.formatoPDF);
    cxSerie->setText(def.serie);
    almacenPredefinido = def.almacen;

    dxBBN60->setVisible(Instalacion::esSalaCorte());
    cxPageControl1->setTabVisible(cxPageControl1->indexOf(tabCartaPorte), Instalacion::esCartaPorte());
    restringeCampo(1, d.restringeSerieNoDocto, d.restringeSerieNoDocto ? 254 : 120);
    restringeCampo(2, d.restringeSerieNoDocto, d.restringeSerieNoDocto ? 254 : 120);
    restringeCampo(3, d.restringeAlmacen, d.restringeAlmacen ? 254 : 120);

    cxPageControl1->setCurrentIndex(0);
    cxFecha->setDate(Fec2Date(fechaAsignada));
    if (Instalacion::soloConFechaDeHoy()) {
        cxFecha->setDate(reloj::hoy());
        cxFecha->setEnabled(false);
    }
    const factura::OpcionesAddenda opciones = factura::OpcionesAddenda::deLaEmpresa();
    paginaAddenda->setOpciones(opciones);
    const bool addenda = opciones.algunaActiva();
    cxPageControl1->setTabVisible(cxPageControl1->indexOf(cxTBAddenda), addenda);
    tbCFDEMail->setVisible(fe);
    dxBBCFDEnvEMail->setEnabled(false);
    cxPageControl1->setTabVisible(cxPageControl1->indexOf(cxTBBoletas), Instalacion::esLigaVelmor());
    if (fe) {
        try {
            dxStatusBar1[2]->setText(QStringLiteral("Folios Disponibles: [ %1 ] ")
                                         .arg(nombres->dameFoliosDisponibles(RFCFiscal)));
        } catch (const std::exception&) {
            // No service or no network: the panel keeps its text.
        }
    }
    cxCondPago->setVisible(instal.FEVersion < 4);
    lbCondPago->setVisible(instal.FEVersion < 4);
    lbRetenciones->setVisible(false);
    cxRetenciones->setVisible(false);
    dxStatusBar1[1]->clear();
    cxPageControl2->setCurrentWidget(cxTabSheet2);
    bloquea();
    cxNoDocto->setFocus();
    mostrado_ = true;
}

void TdFactur2C::restringeCampo(int campo, bool soloLectura, int tecla)
{
    QLineEdit* e = campo == 1 ? cxSerie : campo == 2 ? cxNoDocto : campo == 3 ? cxAlmacen : nullptr;
    if (!e) return;
    e->setReadOnly(soloLectura);
    // 120 is F9; 254 presses nothing.
    e->setProperty("teclaBusqueda", tecla);
}

void TdFactur2C::cxButton1Click()
{
    factura::DefaultsFactura d;
    d.formato = cxFormato->currentIndex();
    d.formatoPDF = cxFormatoPDF->currentIndex();
    d.serie = cxSerie->text().trimmed();
    d.almacen = entero(cxAlmacen->text());
    d.graba(*DMValdrik->IBBasesD1, UsuarioActual);
}

void TdFactur2C::habilitaGrabar()
{
    const factura::BotonesGrabar b = factura::reglaGrabar(esDoctoNuevo, instal.FEUsar != 0, puedeModificar,
                                                          modoSupervisor, limiteCredito, instal.restVtasSoloCredito);
    if (!b.cambia) return;
    cxGrabarContado->setEnabled(b.contado);
    cxGrabarCredito->setEnabled(b.credito);
}

void TdFactur2C::cxFechaPropertiesChange()
{
    habilitaGrabar();
    cxImprimir->setEnabled(false);
}

// ------------------------------------------------------------------ buttons

void TdFactur2C::dxBarButton1Click()
{
    aviso(QStringLiteral("Boton Nuevo Documento"), __LINE__);
    cxNoDoctoEnter();
    cxNoDocto->setText(QString::number(siguienteNumero()));
    aviso(QStringLiteral("Boton Nuevo Documento"), __LINE__);
}

int TdFactur2C::siguienteNumero()
{
    const QString s = serie();
    if (instal.FEUsar != 0 && cfd->esSerieElectronica(s)) return static_cast<int>(cfd->dameFolioNuevo(s));
    return nombres->dameUltimoDocto(kTipo, s.isEmpty() ? QStringLiteral(" ") : s) + 1;
}

void TdFactur2C::dxBarButton2Click()
{
    TdCapRapCltes dlg(this);
    dlg.exec();
}

void TdFactur2C::dxBarButton4Click()
{
    const int f = nombres->dameFechaEnAltas();
    if (f != 0) fechaAsignada = f;
}

void TdFactur2C::cxSeriePropertiesButtonClick()
{
    if (nombres->buscaSerieDocto(kTipo) == 1) cxSerie->setText(nombres->serieDocto.trimmed());
}

// ------------------------------------------------------------------ closing

void TdFactur2C::closeEvent(QCloseEvent* evento)
{
    if (mensajes::muestra(QStringLiteral("Está seguro de salir?"), QStringLiteral("Saliendo..."),
                          mensajes::Tipo::Pregunta, mensajes::Botones::SiNo, this) != mensajes::Si) {
        evento->ignore();
        return;
    }
    if (sinGuardar()) {
        mensajes::error(kNoGrabado, QStringLiteral("Saliendo..."));
        evento->ignore();
        return;
    }
    dxStatusBar1[1]->setText(QStringLiteral("APLICANDO TRANSACCIONES, ESPERE UN MOMENTO POR FAVOR 1 ..."));
    if (trDocto_->inTransaction()) trDocto_->commit();
    Pantalla::closeEvent(evento);
}

void TdFactur2C::changeEvent(QEvent* evento)
{
    Pantalla::changeEvent(evento);
    // Switching to another screen of the main window with an unsaved invoice is refused;
    // the screen's own dialogs are not a switch.
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (evento->type() != QEvent::ActivationChange || !sub || !sub->mdiArea() || !mostrado_ || !sinGuardar() ||
        QApplication::activeModalWidget() || sub->mdiArea()->activeSubWindow() == sub)
        return;
    mensajes::error(kNoGrabado, QStringLiteral("Saliendo..."));
    sub->mdiArea()->setActiveSubWindow(sub);
}

// ------------------------------------------------------------------ the number field

bool TdFactur2C::eventFilter(QObject* objeto, QEvent* evento)
{
    // The user entering the number field leaves the document on screen; the screen's own
    // focus moves back to it do not.
    if (objeto == cxNoDocto && evento->type() == QEvent::FocusIn) {
        const auto razon = static_cast<QFocusEvent*>(evento)->reason();
        if (razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason || razon == Qt::MouseFocusReason ||
            razon == Qt::ShortcutFocusReason)
            cxNoDoctoEnter();
    }
    if (objeto == cxGrid1 && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut)) {
        const auto razon = static_cast<QFocusEvent*>(evento)->reason();
        const bool delUsuario = razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason ||
                                razon == Qt::MouseFocusReason || razon == Qt::ShortcutFocusReason;
        if (delUsuario && evento->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(this, &TdFactur2C::cxGrid1Enter, Qt::QueuedConnection);
        else if (delUsuario)
            tbDetalle->setVisible(false);
    }
    return Pantalla::eventFilter(objeto, evento);
}

void TdFactur2C::bloquea()
{
    cxNoDocto->selectAll();
    cxOrigen->setEnabled(false);
    cxPageControl1->setEnabled(false);
    cxGrid1->setEnabled(false);
    cxPageControl2->setEnabled(false);
    for (QAction* a : {dxTransfer, dxPackList, dxBorra, dxCancelar, dxBBArchivos}) a->setEnabled(false);
    cxGrabarContado->setEnabled(false);
    cxGrabarCredito->setEnabled(false);
    dxBarButton1->setEnabled(true);
    limiteCredito = 0;
    if (tbCFDEMail->isVisible()) dxBBCFDEnvEMail->setEnabled(false);
}

void TdFactur2C::cxNoDoctoEnter()
{
    const QString estado = estadoDocumento();
    const QString s = serie().isEmpty() ? QStringLiteral(" ") : serie();
    bool vacio = false;
    if (estado.startsWith(QLatin1Char('C')) || estado.startsWith(QLatin1Char('M')))
        vacio = nombres->tieneDoctoMovtos(kTipo, s, noDocto()) == 0;
    if (vacio) {
        if (estado.startsWith(QLatin1Char('C')) && instal.FEUsar != 0 && cfd->hayFolioSiguiente(serie(), noDocto())) {
            aviso(QStringLiteral("No genero el documento"), __LINE__);
            error(QStringLiteral("Debe llenar el documento, hay un folio adelante"),
                  QStringLiteral("Comprobantes Fiscales Digitales"), cxCliPro);
            return;
        }
        try {
            nombres->borraFactura(s, noDocto());
        } catch (const std::exception& e) {
            mensajes::error(textoDeError(e));
        }
        aviso(QStringLiteral("Borrando Documento"), __LINE__);
    } else {
        cxNoDocto->setText(QString::number(noDocto() + 1));
        aviso(QStringLiteral("Cambiando de Documento"), __LINE__);
    }
    dxStatusBar1[1]->clear();
    esDoctoNuevo = false;
    bloquea();
    cxNoDocto->setFocus();
}

void TdFactur2C::cxNoDoctoConfirma()
{
    if (soloInsercion) cxNoDocto->setText(QString::number(siguienteNumero()));
    vencidoAutorizado = true;
    if (abreDocumento()) cxOrigen->setFocus();
}

void TdFactur2C::cxNoDoctoPropertiesButtonClick()
{
    if (nombres->buscaFacturas(kTipo, 0) != 1) return;
    cxSerie->setText(nombres->serie.trimmed());
    cxNoDocto->setText(QString::number(nombres->noDocto));
    cxNoDocto->setFocus();
}

bool TdFactur2C::reglasElectronicas()
{
    const QString s = serie();
    const int n = noDocto();
    const long otro = cfd->existeFolio(s, n);
    if (otro != 0 && otro != kTipo) {
        mensajes::muestra(QStringLiteral("Este folio se utilizo en: %1").arg(nombres->dameTipoDoc(static_cast<int>(otro))),
                          QStringLiteral("GENERADO"), mensajes::Tipo::Informacion, mensajes::Botones::Ok, this);
        cxNoDocto->setFocus();
        return false;
    }
    bool hay = false;
    try {
        if (const auto rango = factura::rangoAprobado(*DMValdrik->IBBasesD1, instal, s, n)) {
            hay = true;
            cfd->folioFinal = rango->folioFin;
            cfd->noAprobacion = rango->noAprob;
            cfd->anoAprobacion = rango->anoAprob;
        }
    } catch (const std::exception& e) {
        if (DMValdrik->logActividad)
            DMValdrik->logActividad->guardaRegistro(2, QString::fromLocal8Bit(e.what()), kFuente, __LINE__,
                                                    cxCliPro->text().trimmed(), kTipo, s, n);
    }
    if (!hay) {
        error(QStringLiteral("Los datos de serie y no. de documento no son correctos para facturar electrónicamente, "
                             "Verifique!"),
              QStringLiteral("Facturación Electrónica"), cxNoDocto);
        return false;
    }
    return true;
}

bool TdFactur2C::abreDocumento()
{
    archivoXML.clear();
    archivoPDF.clear();
    archivoPDFCliente.clear();
    archivoPDFCartaPorte.clear();
    const bool fe = instal.FEUsar != 0;
    const bool electronica = fe && cfd->esSerieElectronica(serie());
    if (electronica && !reglasElectronicas()) return false;

    bool existe = false;
    try {
        existe = factura_->abre(serie(), noDocto());
    } catch (const std::exception& e) {
        mensajes::error(textoDeError(e));
        return false;
    }
    cxOrigen->setEnabled(true);
    cxPageControl1->setEnabled(true);
    cxGrid1->setEnabled(true);
    cxPageControl2->setEnabled(true);
    for (QAction* a : {dxTransfer, dxPackList, dxBBArchivos}) a->setEnabled(true);
    dxBorra->setEnabled(puedeModificar);
    dxCancelar->setEnabled(puedeCancelar);
    esDoctoNuevo = false;

    if (!existe) {
        if (fe && !electronica) {
            error(QStringLiteral("Los datos de serie y no. de documento no son correctos para la operación "
                                 "electrónica, Verifique!"),
                  QStringLiteral("Comprobantes Fiscales Digitales"), cxNoDocto);
            return false;
        }
        if (fe && noDocto() > cfd->dameFolioNuevo(serie()))
            cxNoDocto->setText(QString::number(cfd->dameFolioNuevo(serie())));
        soloMesActual = !Administrador && !Instalacion::crearDoctosOtrosMeses();
        aviso(QStringLiteral("Insertando registro"), __LINE__);
        try {
            creaDocumento();
        } catch (const std::exception& e) {
            // The number was taken meanwhile by another workstation, or the row could not
            // be written: nothing was opened.
            mensajes::error(textoDeError(e));
            bloquea();
            cxNoDocto->setFocus();
            return false;
        }
        dxStatusBar1[1]->setText(kCreando);
        datosClienteEditables(puedeAltaDatosCliente);
        muestraDocto();
        habilitaGrabar();
        cxImprimir->setEnabled(false);
    } else {
        soloMesActual = false;
        aviso(QStringLiteral("Modificando Documento"), __LINE__);
        dxStatusBar1[1]->setText(kModificando);
        datosClienteEditables(puedeModificarDatosCliente);
        muestraAddenda(0);
        if ((fe && !modoSupervisor) || !puedeModificar) {
            habilitaCaptura(false);
            dxBBCFDEnvEMail->setEnabled(true);
        } else {
            habilitaCaptura(true);
        }
        muestraDocto();
        cxGrabarContado->setEnabled(false);
        cxGrabarCredito->setEnabled(false);
        if (!fe || modoSupervisor) habilitaGrabar();
        cxImprimir->setEnabled(true);
    }
    if (!reglasFecha()) return false;
    dxBarButton1->setEnabled(false);
    return true;
}

bool TdFactur2C::reglasFecha()
{
    const int fecha = ymd(cxFecha->date());
    const QDate hoy = reloj::hoy();
    const bool otroMes = cxFecha->date().year() != hoy.year() || cxFecha->date().month() != hoy.month();
    QString texto;
    if (!nombres->esFechaPermitidaModificar(fecha)) {
        texto = QStringLiteral("NO TIENE AUTORIZACION para modificar\nDocumentos con fechas anteriores");
    } else if (Instalacion::soloConFechaDeHoy() && estadoDocumento().startsWith(QLatin1Char('M')) &&
               cxFecha->date() != hoy) {
        texto = QStringLiteral("NO TIENE AUTORIZACION para modificar\nDocumentos con fechas anteriores, \nSolo se "
                               "pueden generar documentos el dia de hoy, Gracias!");
    } else if (!Administrador && !Instalacion::modDoctosOtrosMeses() && otroMes) {
        texto = QStringLiteral("NO TIENE AUTORIZACION para modificar\nDocumentos con fechas anteriores, Gracias!");
    } else {
        int ultima = 0;
        try {
            ultima = nombres->dameFechaUltDoctoSegunTipo(kTipo);
        } catch (const std::exception&) {
            ultima = 0;
        }
        if (hoyYmd() < ultima && !sinValidarUltimaFecha && !(Instalacion::modDoctosOtrosMeses() && otroMes))
            texto = QStringLiteral("NO TIENE AUTORIZACION para modificar Documentos con fechas anteriores, \nExisten "
                                   "documentos generados en fechas posteriores al dia de hoy, Gracias!");
    }
    if (texto.isEmpty()) return true;
    error(texto, QStringLiteral("NO TIENE AUTORIZACION"), cxNoDocto);
    cxNoDoctoEnter();
    return false;
}

void TdFactur2C::creaDocumento()
{
    cxFecha->setDate(Fec2Date(fechaAsignada));
    factura::EncabezadoFactura e;
    e.fecha = ymd(cxFecha->date());
    e.almOri = almacenPredefinido;
    e.tCambio = 1;
    // The insert reserves the number: one taken meanwhile moves on to the next.
    const int numero = factura_->crea(serie(), noDocto(), e);
    cxNoDocto->setText(QString::number(numero));
    esDoctoNuevo = true;
    muestraDetalle();
    habilitaCaptura(true);
    cxPageControl1->setCurrentWidget(cxTabSheet1);
}
