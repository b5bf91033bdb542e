// The global invoice screen: numbering and opening, the customer and global-information
// fields, the selection of delivery notes with its results grid, and the save.
#include "TdFacturGlobalCFDI33.h"
#include "TdSdosVencidos.h"

#include "cfdi/VldCFD.h"
#include "encabezado/CapturaEncabezado.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "platform/report/Mascara.h"
#include "platform/rutinas/RutinasBase.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/NoDisponible.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "runtime/Vldlog.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace facturaglobal;

namespace {

constexpr int kTipo = kTipoFactura;
const QString kCreando = QStringLiteral("CREANDO NUEVO DOCUMENTO");
const QString kModificando = QStringLiteral("MODIFICANDO DOCUMENTO");
const QString kSinAutorizacion = QStringLiteral("NO TIENE AUTORIZACION");

int ymd(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }
int hoyYmd() { return ymd(reloj::hoy()); }
QString serieBD(const QString& s) { return s.trimmed().isEmpty() ? QStringLiteral(" ") : s.trimmed(); }

// A code typed as text reads as its leading digits; no digit reads as 0.
int entero(const QString& texto)
{
    const QString t = texto.trimmed();
    int i = 0;
    while (i < t.size() && t.at(i).isDigit()) ++i;
    return i == 0 ? 0 : t.left(i).toInt();
}

QLineEdit* campo(QWidget* padre, const char* nombre, const QString& texto = QString())
{
    auto* e = new QLineEdit(texto, padre);
    e->setObjectName(QLatin1String(nombre));
    return e;
}

QDateEdit* fecha(QWidget* padre, const char* nombre)
{
    auto* d = new QDateEdit(padre);
    d->setObjectName(QLatin1String(nombre));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

QComboBox* lista(QWidget* padre, const char* nombre, const std::vector<OpcionSat>& opciones)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(QLatin1String(nombre));
    for (const OpcionSat& o : opciones) c->addItem(o.nombre, o.codigo);
    c->setCurrentIndex(-1);
    return c;
}

// The code a list shows; a code outside the list shows nothing and is kept as typed.
void fijaCodigo(QComboBox* c, const QString& codigo)
{
    c->setCurrentIndex(c->findData(codigo.trimmed()));
    c->setProperty("codigo", codigo.trimmed());
}
QString codigoDe(const QComboBox* c)
{
    return c->currentIndex() >= 0 ? c->currentData().toString() : c->property("codigo").toString();
}

}  // namespace

// ------------------------------------------------------------------ creation

TdFacturGlobalCFDI33::TdFacturGlobalCFDI33(QWidget* padre) : Pantalla(padre)
{
    setWindowTitle(QStringLiteral("Factura Global"));
    construye();
    FbDatabase& db = *DMValdrik->IBBasesD1;
    if (auto texto = factura::avisoCertificado(factura::finCertificados(db, instal), hoyYmd()))
        mensajes::informa(*texto);
    tr_ = std::make_unique<FbTransaction>(db);
    qNombres_ = std::make_unique<FbQuery>(db, tr_.get());
    if (DMValdrik->pNombres) {
        nombres = DMValdrik->pNombres;
    } else {
        nombresPropio_ = std::make_unique<cPNombres>(*qNombres_);
        nombres = nombresPropio_.get();
    }
    cfd = std::make_unique<cCFD>(qNombres_.get());
    cfd->tipo = kTipo;
    cfd->modoLote = false;
    global_ = std::make_unique<FacturaGlobal>(db, instal);
}

TdFacturGlobalCFDI33::~TdFacturGlobalCFDI33()
{
    cfd.reset();
    if (tr_ && tr_->inTransaction()) tr_->commit();
}

void TdFacturGlobalCFDI33::construye()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 0);
    raiz->setSpacing(4);

    auto* barras = new QHBoxLayout;
    const auto barra = [&](const char* nombre, const QString& titulo) {
        auto* tb = new QToolBar(titulo, this);
        tb->setObjectName(QLatin1String(nombre));
        tb->setToolButtonStyle(Qt::ToolButtonTextOnly);
        barras->addWidget(tb);
        return tb;
    };
    const auto accion = [](QToolBar* tb, const char* nombre, const QString& texto) {
        QAction* a = tb->addAction(texto);
        a->setObjectName(QLatin1String(nombre));
        return a;
    };
    tbEspeciales = barra("tbEspeciales", QStringLiteral("Especiales"));
    dxBarButton1 = accion(tbEspeciales, "dxBarButton1", QStringLiteral("Nuevo"));
    dxBarButton1->setToolTip(QStringLiteral("Tomar nuevo número de documento"));
    tbGenerales = barra("tbGenerales", QStringLiteral("Generales"));
    dxAsignaFecha = accion(tbGenerales, "dxBarButton4", QStringLiteral("Asigna Fecha"));
    dxBorra = accion(tbGenerales, "dxBorra", QStringLiteral("Borra Docto."));
    dxCancelar = accion(tbGenerales, "dxCancelar", QStringLiteral("Cancela Docto."));
    dxReimprimir = accion(tbGenerales, "dxReimprimir", QStringLiteral("Reimpresión de Facturas"));
    tbCFDEMail = barra("tbCFDEMail", QStringLiteral("CFDEMail"));
    dxBBCFDEnvEMail = accion(tbCFDEMail, "dxBBCFDEnvEMail", QStringLiteral("Enviar por Correo"));
    barras->addStretch();
    raiz->addLayout(barras);

    auto* banda = new QGroupBox(QStringLiteral("Factura Global"), this);
    auto* lb = new QHBoxLayout(banda);
    cxFecha = fecha(banda, "cxFecha");
    cxSerie = campo(banda, "cxSerie");
    cxSerie->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Z0-9]*")), cxSerie));
    connect(cxSerie, &QLineEdit::textEdited, cxSerie, [this](const QString& t) {
        const int p = cxSerie->cursorPosition();
        cxSerie->setText(t.toUpper());
        cxSerie->setCursorPosition(p);
    });
    cxSerie->setMaximumWidth(90);
    cxNoDocto = campo(banda, "cxNoDocto", QStringLiteral("1"));
    cxNoDocto->setMaximumWidth(120);
    lb->addWidget(new QLabel(QStringLiteral("Fecha:"), banda));
    lb->addWidget(cxFecha);
    lb->addWidget(new QLabel(QStringLiteral("Serie:"), banda));
    lb->addWidget(cxSerie);
    lb->addWidget(new QLabel(QStringLiteral("NoDocto:"), banda));
    lb->addWidget(cxNoDocto);
    lb->addStretch();
    raiz->addWidget(banda);

    cxPageControl1 = new QTabWidget(this);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));
    cxTabSheet1 = new QWidget(cxPageControl1);
    cxTabSheet1->setObjectName(QStringLiteral("cxTabSheet1"));
    cxPageControl1->addTab(cxTabSheet1, QStringLiteral("Mantto./Impresión"));
    auto* pagina = new QVBoxLayout(cxTabSheet1);
    auto* arriba = new QHBoxLayout;

    // Customer and global information.
    dxLayoutControl2Group_Root = new QGroupBox(QStringLiteral("Cliente"), cxTabSheet1);
    dxLayoutControl2Group_Root->setObjectName(QStringLiteral("dxLayoutControl2Group_Root"));
    auto* gc = new QGridLayout(dxLayoutControl2Group_Root);
    cxCliPro = campo(dxLayoutControl2Group_Root, "cxCliPro", QStringLiteral("0"));
    cxNombre = campo(dxLayoutControl2Group_Root, "cxNombre");
    cxNombre->setReadOnly(true);
    cxRFC = campo(dxLayoutControl2Group_Root, "cxRFC");
    cxRFC->setReadOnly(true);
    cxFormaPago = new QComboBox(dxLayoutControl2Group_Root);
    cxFormaPago->setObjectName(QStringLiteral("cxFormaPago"));
    cxPeriodicidad = lista(dxLayoutControl2Group_Root, "cxPeriodicidad", periodicidades());
    cxMeses = lista(dxLayoutControl2Group_Root, "cxMeses", meses());
    cxAnnio = new QSpinBox(dxLayoutControl2Group_Root);
    cxAnnio->setObjectName(QStringLiteral("cxAnnio"));
    cxAnnio->setRange(0, 9999);
    lbPeriodicidad = new QLabel(QStringLiteral("Periocididad:"), dxLayoutControl2Group_Root);
    lbMeses = new QLabel(QStringLiteral("Meses:"), dxLayoutControl2Group_Root);
    lbAnnio = new QLabel(QStringLiteral("Año:"), dxLayoutControl2Group_Root);
    gc->addWidget(new QLabel(QStringLiteral("Cliente: "), dxLayoutControl2Group_Root), 0, 0);
    gc->addWidget(cxCliPro, 0, 1);
    gc->addWidget(cxNombre, 0, 2, 1, 3);
    gc->addWidget(new QLabel(QStringLiteral("R.F.C.:"), dxLayoutControl2Group_Root), 1, 0);
    gc->addWidget(cxRFC, 1, 1, 1, 2);
    gc->addWidget(new QLabel(QStringLiteral("Forma de Pago:"), dxLayoutControl2Group_Root), 2, 0);
    gc->addWidget(cxFormaPago, 2, 1, 1, 4);
    gc->addWidget(lbPeriodicidad, 3, 0);
    gc->addWidget(cxPeriodicidad, 3, 1);
    gc->addWidget(lbMeses, 3, 2);
    gc->addWidget(cxMeses, 3, 3);
    gc->addWidget(lbAnnio, 4, 0);
    gc->addWidget(cxAnnio, 4, 1);
    auto* obs = new QGroupBox(QStringLiteral("Observaciones"), dxLayoutControl2Group_Root);
    auto* lo = new QVBoxLayout(obs);
    cxObserv = new QPlainTextEdit(obs);
    cxObserv->setObjectName(QStringLiteral("cxObserv"));
    cxObserv->setMaximumHeight(60);
    lo->addWidget(cxObserv);
    gc->addWidget(obs, 5, 0, 1, 5);
    arriba->addWidget(dxLayoutControl2Group_Root, 3);

    // The ranges of the delivery notes.
    dxLayoutControl1Group3 = new QGroupBox(QStringLiteral("Rangos"), cxTabSheet1);
    dxLayoutControl1Group3->setObjectName(QStringLiteral("dxLayoutControl1Group3"));
    auto* gr = new QGridLayout(dxLayoutControl1Group3);
    cxFecIni = fecha(dxLayoutControl1Group3, "cxFecIni");
    cxFecFin = fecha(dxLayoutControl1Group3, "cxFecFin");
    cxSerieRem = campo(dxLayoutControl1Group3, "cxSerieRem");
    cxNoDoctoRem = campo(dxLayoutControl1Group3, "cxNoDoctoRem");
    cxClienteRem = campo(dxLayoutControl1Group3, "cxClienteRem");
    cxRFCRem = campo(dxLayoutControl1Group3, "cxRFCRem");
    cxSoloVivos = new QCheckBox(QStringLiteral("Solo Doctos Vivos:"), dxLayoutControl1Group3);
    cxSoloVivos->setObjectName(QStringLiteral("cxSoloVivos"));
    cxSoloVivos->setChecked(true);
    cxAjusteNeg = new QCheckBox(QStringLiteral("Ajuste de Negativos"), dxLayoutControl1Group3);
    cxAjusteNeg->setObjectName(QStringLiteral("cxAjusteNeg"));
    cxFiltrar = new QPushButton(QStringLiteral("Filtrar"), dxLayoutControl1Group3);
    cxFiltrar->setObjectName(QStringLiteral("cxFiltrar"));
    const std::pair<const char*, QWidget*> filas[] = {{"Fecha Ini.:", cxFecIni}, {"Fecha Fin:", cxFecFin},
                                                      {"Serie: ", cxSerieRem},   {"No. Docto:", cxNoDoctoRem},
                                                      {"Cliente:", cxClienteRem}, {"R.F.C.:", cxRFCRem}};
    int f = 0;
    for (const auto& [texto, w] : filas) {
        gr->addWidget(new QLabel(QString::fromUtf8(texto), dxLayoutControl1Group3), f, 0);
        gr->addWidget(w, f++, 1);
    }
    gr->addWidget(cxSoloVivos, f, 0);
    gr->addWidget(cxAjusteNeg, f++, 1);
    gr->addWidget(cxFiltrar, f, 1);
    arriba->addWidget(dxLayoutControl1Group3, 2);
    pagina->addLayout(arriba);

    // The results: one row per note, never edited.
    dxLayoutControl1Group4 = new QGroupBox(QStringLiteral("Resultados"), cxTabSheet1);
    dxLayoutControl1Group4->setObjectName(QStringLiteral("dxLayoutControl1Group4"));
    auto* lres = new QVBoxLayout(dxLayoutControl1Group4);
    dxMDResultados = new QStandardItemModel(0, 9, this);
    dxMDResultados->setHorizontalHeaderLabels({QStringLiteral("Serie"), QStringLiteral("Docto"), QStringLiteral("Fecha"),
                                               QStringLiteral("SubTotal"), QStringLiteral("Descto"),
                                               QStringLiteral("Impto1"), QStringLiteral("Impto2"),
                                               QStringLiteral("Total"), QStringLiteral("T. Original")});
    cxGrid1DBTableView1 = new QTableView(dxLayoutControl1Group4);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setModel(dxMDResultados);
    cxGrid1DBTableView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1DBTableView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1DBTableView1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    cxGrid1DBTableView1->verticalHeader()->hide();
    cxPie = new QLabel(dxLayoutControl1Group4);
    cxPie->setObjectName(QStringLiteral("cxPie"));
    lres->addWidget(cxGrid1DBTableView1);
    lres->addWidget(cxPie);
    pagina->addWidget(dxLayoutControl1Group4, 1);

    auto* botones = new QHBoxLayout;
    cxGrabar = new QPushButton(QStringLiteral("Grabar"), cxTabSheet1);
    cxGrabar->setObjectName(QStringLiteral("cxGrabar"));
    cxImprimir = new QPushButton(QStringLiteral("Imprimir"), cxTabSheet1);
    cxImprimir->setObjectName(QStringLiteral("cxImprimir"));
    botones->addStretch();
    botones->addWidget(cxGrabar);
    botones->addWidget(cxImprimir);
    pagina->addLayout(botones);
    raiz->addWidget(cxPageControl1, 1);

    auto* estado = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        dxStatusBar1[i] = new QLabel(this);
        dxStatusBar1[i]->setObjectName(QStringLiteral("dxStatusBar1_%1").arg(i));
        dxStatusBar1[i]->setFrameShape(QFrame::StyledPanel);
        estado->addWidget(dxStatusBar1[i], i == 2 ? 1 : 0);
    }
    dxStatusBar1[0]->setMinimumWidth(80);
    dxStatusBar1[1]->setFixedWidth(300);
    raiz->addLayout(estado);

    habilitaGrupos(false);
    cxGrabar->setEnabled(false);
    cxImprimir->setEnabled(false);

    connect(dxBarButton1, &QAction::triggered, this, &TdFacturGlobalCFDI33::dxBarButton1Click);
    // Stamping, printing, deletion and cancellation of a global invoice are not built yet.
    for (QAction* a : {dxBorra, dxCancelar, dxAsignaFecha, dxReimprimir, dxBBCFDEnvEMail})
        connect(a, &QAction::triggered, this, [a] { mensajes::informa(mensajes::textoNoDisponible(a->text())); });
    connect(cxImprimir, &QPushButton::clicked, this,
            [this] { mensajes::informa(mensajes::textoNoDisponible(cxImprimir->text())); });
    connect(cxGrabar, &QPushButton::clicked, this, &TdFacturGlobalCFDI33::cxGrabarClick);
    connect(cxFiltrar, &QPushButton::clicked, this, &TdFacturGlobalCFDI33::cxFiltrarClick);
    connect(cxSoloVivos, &QCheckBox::toggled, this, &TdFacturGlobalCFDI33::cxSoloVivosCambio);
    connect(cxFecIni, &QDateEdit::dateChanged, cxFecFin, &QDateEdit::setDate);

    MapaTeclas* t = teclas();
    t->setTecla(cxFecha, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Cierra);
    t->setTecla(cxSerie, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Anterior);
    t->setTecla(cxSerie, QKeyCombination(Qt::Key_F9), [this] { cxSeriePropertiesButtonClick(); });
    for (auto k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab})
        t->setTecla(cxNoDocto, QKeyCombination(k), [this] { cxNoDoctoConfirma(); });
    t->setTecla(cxNoDocto, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Anterior);
    t->setTecla(cxNoDocto, QKeyCombination(Qt::Key_F9), [this] { cxNoDoctoPropertiesButtonClick(); });
    t->setTecla(cxNoDocto, QKeyCombination(Qt::Key_F10), [this] {
        if (dxBarButton1->isEnabled()) dxBarButton1Click();
    });
    for (auto k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab})
        t->setTecla(cxCliPro, QKeyCombination(k), [this] { cxCliProConfirma(); });
    t->setTecla(cxCliPro, QKeyCombination(Qt::Key_Escape), [this] { cxNoDocto->setFocus(Qt::ShortcutFocusReason); });
    t->setTecla(cxCliPro, QKeyCombination(Qt::Key_F9), [this] { cxCliProPropertiesButtonClick(); });
    t->setTecla(cxSerieRem, QKeyCombination(Qt::Key_F9), [this] { cxSerieRemPropertiesButtonClick(); });
    t->setTecla(cxClienteRem, QKeyCombination(Qt::Key_F9), [this] { cxClienteRemPropertiesButtonClick(); });
    for (QWidget* w : std::initializer_list<QWidget*>{cxFecIni, cxFecFin, cxSerieRem, cxNoDoctoRem, cxClienteRem,
                                                       cxRFCRem})
        t->setTecla(w, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Anterior);
    cxNoDocto->installEventFilter(this);
    resize(1280, 680);
}

// ------------------------------------------------------------------ small helpers

QString TdFacturGlobalCFDI33::estadoDocumento() const { return dxStatusBar1[1]->text(); }
QString TdFacturGlobalCFDI33::serie() const { return cxSerie->text().trimmed().toUpper(); }
int TdFacturGlobalCFDI33::noDocto() const { return entero(cxNoDocto->text()); }

void TdFacturGlobalCFDI33::aviso(const QString& texto, int linea)
{
    if (DMValdrik && DMValdrik->logActividad)
        DMValdrik->logActividad->guardaRegistro(1, texto, QLatin1String(kFuente), linea, cxCliPro->text().trimmed(),
                                                kTipo, serie(), noDocto());
}

void TdFacturGlobalCFDI33::falla(const std::exception& e, int linea)
{
    if (DMValdrik && DMValdrik->logActividad)
        DMValdrik->logActividad->guardaRegistro(2, textoDeError(e), QLatin1String(kFuente), linea,
                                                cxCliPro->text().trimmed(), kTipo, serie(), noDocto());
}

void TdFacturGlobalCFDI33::error(const QString& texto, const QString& titulo, QWidget* foco)
{
    mensajes::error(texto, titulo);
    if (foco) foco->setFocus();
}

void TdFacturGlobalCFDI33::habilitaGrupos(bool si)
{
    for (QWidget* w : {static_cast<QWidget*>(dxLayoutControl2Group_Root), static_cast<QWidget*>(dxLayoutControl1Group3),
                       static_cast<QWidget*>(dxLayoutControl1Group4)})
        w->setEnabled(si);
}

int TdFacturGlobalCFDI33::siguienteNumero()
{
    if (instal.FEUsar != 0 && cfd->esSerieElectronica(serie())) return static_cast<int>(cfd->dameFolioNuevo(serie()));
    return nombres->dameUltimoDocto(kTipo, serieBD(serie())) + 1;
}

// ------------------------------------------------------------------ showing

void TdFacturGlobalCFDI33::FormShow()
{
    {
        TIniFirebird ini(EmpresaActual, DMValdrik->IBBasesD1, QString());
        cxSerie->setText(ini.ReadString(QStringLiteral("Serie Predefinida (%1)").arg(UsuarioActual),
                                        QStringLiteral("FacturaGlobal"), cxSerie->text().trimmed()));
        soloInsercion = ini.ReadString(UsuarioActual, QStringLiteral("Facturación: Modalidad Solo Inserción"),
                                       QStringLiteral("No"))
                            .trimmed()
                            .toUpper()
                            .startsWith(QLatin1Char('S')) &&
                        !Administrador;
    }
    cxFecha->setDate(reloj::hoy());
    if (Instalacion::soloConFechaDeHoy()) cxFecha->setEnabled(false);
    if (instal.FEUsar != 0) {
        try {
            dxStatusBar1[2]->setText(
                QStringLiteral("Folios Disponibles: [ %1 ] ").arg(nombres->dameFoliosDisponibles(RFCFiscal)));
        } catch (const std::exception&) {
            // No service or no network: the panel keeps its text.
        }
    }
    const bool v40 = instal.FEVersion == 5;
    for (QWidget* w : std::initializer_list<QWidget*>{lbPeriodicidad, cxPeriodicidad, lbMeses, cxMeses, lbAnnio, cxAnnio})
        w->setVisible(v40);
    tbCFDEMail->setVisible(instal.FEUsar != 0);
    dxStatusBar1[1]->clear();
    cxNoDocto->setFocus();
}

// ------------------------------------------------------------------ the number field

bool TdFacturGlobalCFDI33::eventFilter(QObject* objeto, QEvent* evento)
{
    // The user entering the number field leaves the document on screen; the screen's own
    // focus moves back to it do not.
    if (objeto == cxNoDocto && evento->type() == QEvent::FocusIn) {
        const auto razon = static_cast<QFocusEvent*>(evento)->reason();
        if (razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason || razon == Qt::MouseFocusReason ||
            razon == Qt::ShortcutFocusReason)
            cxNoDoctoEnter();
        if (razon == Qt::MouseFocusReason) cxNoDoctoClick();
    }
    return Pantalla::eventFilter(objeto, evento);
}

void TdFacturGlobalCFDI33::cxNoDoctoClick()
{
    cxNoDocto->setText(QString::number(nombres->dameUltimoDocto(kTipo, serieBD(serie())) + 1));
}

void TdFacturGlobalCFDI33::cierraDocumento()
{
    habilitaGrupos(false);
    dxBarButton1->setEnabled(true);
    dxMDResultados->removeRows(0, dxMDResultados->rowCount());
    resultados_.clear();
    cxPie->clear();
    cxGrabar->setEnabled(false);
    cxImprimir->setEnabled(false);
}

void TdFacturGlobalCFDI33::cxNoDoctoEnter()
{
    const QString estado = estadoDocumento();
    if (!estado.startsWith(QLatin1Char('C')) && !estado.startsWith(QLatin1Char('M'))) {
        cierraDocumento();
        return;
    }
    // Only the document opened last is examined, whatever number the field shows now.
    const QString s = serieAbierta_;
    const int n = noDoctoAbierto_;
    bool vacio = false;
    try {
        vacio = nombres->tieneDoctoMovtos(kTipo, serieBD(s), n) == 0;
    } catch (const std::exception& e) {
        falla(e, __LINE__);
    }
    if (vacio) {
        if (estado.startsWith(QLatin1Char('C')) && instal.FEUsar != 0 && cfd->hayFolioSiguiente(s, n)) {
            aviso(QStringLiteral("No genero el documento"), __LINE__);
            error(QStringLiteral("Debe llenar el documento, hay un folio adelante"),
                  QStringLiteral("Comprobantes Fiscales Digitales"), cxCliPro);
            return;
        }
        try {
            nombres->borraFactura(serieBD(s), n);
        } catch (const std::exception& e) {
            mensajes::error(textoDeError(e));
        }
        aviso(QStringLiteral("Borrando Documento"), __LINE__);
    } else {
        cxNoDocto->setText(QString::number(n + 1));
        aviso(QStringLiteral("Cambiando de Documento"), __LINE__);
    }
    dxStatusBar1[1]->clear();
    serieAbierta_.clear();
    noDoctoAbierto_ = 0;
    cierraDocumento();
}

void TdFacturGlobalCFDI33::cxNoDoctoConfirma()
{
    if (soloInsercion) cxNoDocto->setText(QString::number(siguienteNumero()));
    habilitaGrupos(true);
    if (!abreDocumento()) return;
    if (dxLayoutControl2Group_Root->isEnabled()) {
        cxCliPro->setFocus();
        cxGrabar->setEnabled(true);
    } else {
        cxImprimir->setFocus();
        cxGrabar->setEnabled(false);
    }
}

void TdFacturGlobalCFDI33::cxNoDoctoPropertiesButtonClick()
{
    if (nombres->buscaFacturas(kTipo, 0) != 1) return;
    cxSerie->setText(nombres->serie.trimmed());
    cxNoDocto->setText(QString::number(nombres->noDocto));
    cxNoDocto->setFocus();
}

void TdFacturGlobalCFDI33::cxSeriePropertiesButtonClick()
{
    if (nombres->buscaSerieDocto(kTipo) == 1) cxSerie->setText(nombres->serieDocto.trimmed());
}

void TdFacturGlobalCFDI33::dxBarButton1Click()
{
    aviso(QStringLiteral("Boton Nuevo Documento"), __LINE__);
    cxNoDocto->setFocus();
    cxNoDoctoEnter();
    cxNoDocto->setText(QString::number(siguienteNumero()));
    aviso(QStringLiteral("Boton Nuevo Documento"), __LINE__);
}

bool TdFacturGlobalCFDI33::reglasElectronicas()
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
    std::optional<factura::RangoAprobado> rango;
    try {
        rango = factura::rangoAprobado(*DMValdrik->IBBasesD1, instal, s, n);
    } catch (const std::exception& e) {
        falla(e, __LINE__);
    }
    if (!rango) {
        error(QStringLiteral("Los datos de serie y no. de documento no son correctos para facturar electrónicamente, "
                             "Verifique!"),
              QStringLiteral("Facturación Electrónica"), cxNoDocto);
        return false;
    }
    cfd->folioFinal = rango->folioFin;
    cfd->noAprobacion = rango->noAprob;
    cfd->anoAprobacion = rango->anoAprob;
    return true;
}

bool TdFacturGlobalCFDI33::abreDocumento()
{
    const bool fe = instal.FEUsar != 0;
    const bool electronica = fe && cfd->esSerieElectronica(serie());
    if (electronica && !reglasElectronicas()) {
        habilitaGrupos(false);
        return false;
    }
    std::optional<EncabezadoGlobal> guardado;
    try {
        guardado = global_->lee(serie(), noDocto());
    } catch (const std::exception& e) {
        falla(e, __LINE__);
        mensajes::error(textoDeError(e));
        habilitaGrupos(false);
        return false;
    }
    documentoNuevo = false;
    if (!guardado) {
        if (fe && !electronica) {
            error(QStringLiteral("Los datos de serie y no. de documento no son correctos para la operación "
                                 "electrónica, Verifique!"),
                  QStringLiteral("Comprobantes Fiscales Digitales"), cxNoDocto);
            habilitaGrupos(false);
            return false;
        }
        if (fe && cfd->dameFolioNuevo(serie()) < noDocto())
            cxNoDocto->setText(QString::number(cfd->dameFolioNuevo(serie())));
        aviso(QStringLiteral("Insertando registro"), __LINE__);
        try {
            insertaDocumento();
        } catch (const std::exception& e) {
            // The number could not be reserved: nothing was opened.
            falla(e, __LINE__);
            mensajes::error(textoDeError(e));
            habilitaGrupos(false);
            cxNoDocto->setFocus();
            return false;
        }
        dxStatusBar1[1]->setText(kCreando);
        cxImprimir->setEnabled(false);
    } else {
        aviso(QStringLiteral("Modificando Documento"), __LINE__);
        serieAbierta_ = serie();
        noDoctoAbierto_ = noDocto();
        dxStatusBar1[1]->setText(kModificando);
        // A stored global invoice is never edited again.
        habilitaGrupos(false);
        presentaDocumento(*guardado);
        cxImprimir->setEnabled(true);
    }
    if (!reglasFecha()) return false;
    dxBarButton1->setEnabled(false);
    return true;
}

bool TdFacturGlobalCFDI33::reglasFecha()
{
    const QDate hoy = reloj::hoy();
    const int fecha = ymd(cxFecha->date());
    const bool otroMes = fecha / 100 != hoyYmd() / 100;
    QString texto;
    if (Instalacion::soloConFechaDeHoy() && estadoDocumento().startsWith(QLatin1Char('M')) && cxFecha->date() != hoy) {
        texto = QStringLiteral("NO TIENE AUTORIZACION para modificar\nDocumentos con fechas anteriores, \nSolo se "
                               "pueden generar documentos el dia de hoy, Gracias!");
    } else if (!Administrador && !Instalacion::modDoctosOtrosMeses() && otroMes) {
        texto = QStringLiteral("NO TIENE AUTORIZACION para modificar\nDocumentos con fechas anteriores, Gracias!");
    } else {
        int ultima = 0;
        try {
            ultima = nombres->dameFechaUltDoctoSegunTipo(kTipo);
        } catch (const std::exception& e) {
            falla(e, __LINE__);
        }
        if (hoyYmd() < ultima && !(Instalacion::modDoctosOtrosMeses() && otroMes))
            texto = QStringLiteral("NO TIENE AUTORIZACION para modificar Documentos con fechas anteriores, \nExisten "
                                   "documentos generados en fechas posteriores al dia de hoy, Gracias!");
    }
    if (texto.isEmpty()) return true;
    error(texto, kSinAutorizacion, cxNoDocto);
    cxNoDoctoEnter();
    return false;
}

void TdFacturGlobalCFDI33::insertaDocumento()
{
    cxFecha->setDate(reloj::hoy());
    const int numero = global_->insertaDocumento(serie(), noDocto(), hoyYmd(), cxObserv->toPlainText());
    cxNoDocto->setText(QString::number(numero));
    serieAbierta_ = serie();
    noDoctoAbierto_ = numero;
    const auto e = global_->lee(serie(), numero);
    cxFecIni->setDate(reloj::hoy());
    cxFecFin->setDate(reloj::hoy());
    {
        const QSignalBlocker bloqueo(cxSoloVivos);
        cxSoloVivos->setChecked(true);
    }
    if (e) presentaDocumento(*e);
    documentoNuevo = true;
    cxPageControl1->setCurrentWidget(cxTabSheet1);
}

void TdFacturGlobalCFDI33::presentaDocumento(const EncabezadoGlobal& e)
{
    cxFecha->setDate(Fec2Date(e.fecha));
    cxCliPro->setText(QString::number(e.cliPro));
    cxNombre->setText(e.nombre);
    cxRFC->setText(e.regFed);
    const int i = cxFormaPago->findData(e.metodoPago);
    if (i < 0 && e.metodoPago != 0) cxFormaPago->addItem(QString::number(e.metodoPago), e.metodoPago);
    cxFormaPago->setCurrentIndex(cxFormaPago->findData(e.metodoPago));
    cxAnnio->setValue(e.annio);
    fijaCodigo(cxPeriodicidad, e.periodicidad);
    fijaCodigo(cxMeses, e.meses);
    cxObserv->clear();
    cxObserv->setPlainText(e.observ);
    presentaDetalle();
}

// ------------------------------------------------------------------ customer

void TdFacturGlobalCFDI33::cxCliProPropertiesButtonClick()
{
    if (nombres->buscaCliente() != 1) return;
    cxCliPro->setText(QString::number(nombres->cliPro));
    cxNombre->setText(nombres->nombre);
    cxCliPro->setFocus();
}

void TdFacturGlobalCFDI33::cxCliProConfirma()
{
    if (!nombres->existeCliente(entero(cxCliPro->text()))) {
        error(QStringLiteral("NO EXISTE EL CLIENTE, Verifique por Favor, Gracias!"), QStringLiteral("NO EXISTE EL CLIENTE"),
              cxCliPro);
        return;
    }
    if (poneDatosCliente()) cxFecIni->setFocus();
}

bool TdFacturGlobalCFDI33::poneDatosCliente()
{
    const int cliente = entero(cxCliPro->text());
    const factura::DatosCliente c = factura::leeCliente(*nombres, cliente);
    cxNombre->setText(c.nombre);
    if (bloqueaClte && c.status != 0) {
        error(QStringLiteral("Cliente INACTIVO, Verifique por Favor, Gracias!"), QStringLiteral("INACTIVO"), nullptr);
        cxNoDocto->setFocus(Qt::ShortcutFocusReason);
        return false;
    }
    cxRFC->setText(c.rfc);
    bool excede = false;
    try {
        excede = nombres->excedeLimiteCredito(cliente);
    } catch (const std::exception& e) {
        falla(e, __LINE__);
    }
    if (excede) {
        error(QStringLiteral("Límite de Crédito EXCEDIDO, Verifique por Favor, Gracias!"),
              QStringLiteral("LIMITE EXCEDIDO"), nullptr);
        cxNoDocto->setFocus(Qt::ShortcutFocusReason);
        return false;
    }
    if (instal.restVerSdoVenc != 0) {
        // The overdue balances are shown to the user, who goes on knowing them.
        try {
            if (!factura::saldosVencidos(*DMValdrik->IBBasesD1, instal, cliente, hoyYmd(), true).empty()) {
                TdSdosVencidos saldos(cliente, this);
                saldos.exec();
            }
        } catch (const std::exception& e) {
            falla(e, __LINE__);
        }
    }

    // The payment forms: the catalogue after the "choose" row.
    int metodoCliente = 0;
    cxFormaPago->clear();
    cxFormaPago->addItem(QStringLiteral("<Seleccione método de pago>"), 0);
    try {
        FbDatabase& db = *DMValdrik->IBBasesD1;
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral("Select MetodoPago, NumCtaPago from %1 Where codigo = :CODIGO")
                     .arg(instal.nombreTabla(QStringLiteral("CLIEN_"))));
        q.paramByName(QStringLiteral("CODIGO")).setInteger(cliente);
        q.open();
        if (!q.eof()) metodoCliente = q.fieldByName(QStringLiteral("MetodoPago")).asInteger();
        q.close();
        q.setSQL(QStringLiteral("Select * from %1 order by Codigo").arg(instal.nombreTabla(QStringLiteral("TPPGO_"))));
        for (q.open(); !q.eof(); q.next())
            cxFormaPago->addItem(q.fieldByName(QStringLiteral("NOMBRE")).asString().trimmed(),
                                 q.fieldByName(QStringLiteral("CODIGO")).asInteger());
        tr.commit();
    } catch (const std::exception& e) {
        falla(e, __LINE__);
    }
    const int forma = metodoCliente >= 1 ? metodoCliente : instal.FEVersion < 4 ? 0 : instal.fmaPgoCont;
    cxFormaPago->setCurrentIndex(std::max(0, cxFormaPago->findData(forma)));

    const QString periodo = instal.facGlobalPeriodicidadDefault.trimmed();
    if (!periodo.isEmpty()) fijaCodigo(cxPeriodicidad, periodo);
    cxAnnio->setValue(cxFecha->date().year());
    fijaCodigo(cxMeses, QStringLiteral("00"));
    return true;
}

// ------------------------------------------------------------------ selection

void TdFacturGlobalCFDI33::cxSoloVivosCambio(bool marcado)
{
    if (marcado) return;
    // Listing notes that another invoice already gathered is an administrator's review;
    // the save leaves such notes out all the same.
    if (!Administrador) {
        const QSignalBlocker bloqueo(cxSoloVivos);
        cxSoloVivos->setChecked(true);
        error(QStringLiteral("Solo un administrador puede mostrar documentos ya facturados."),
              kSinAutorizacion, cxSoloVivos);
        return;
    }
    mensajes::muestra(QStringLiteral("Se mostrarán remisiones que ya están en otra factura; al grabar no se "
                                     "incluirán de nuevo."),
                      QStringLiteral("Solo Doctos Vivos"), mensajes::Tipo::Advertencia, mensajes::Botones::Ok, this);
}

void TdFacturGlobalCFDI33::cxSerieRemPropertiesButtonClick()
{
    if (nombres->selecSerieDocto(kTipoRemision) == 1) cxSerieRem->setText(nombres->serieDocto.trimmed());
}

void TdFacturGlobalCFDI33::cxClienteRemPropertiesButtonClick()
{
    if (nombres->selecClientes() == 1) cxClienteRem->setText(nombres->seleccion.trimmed());
}

void TdFacturGlobalCFDI33::cxFiltrarClick()
{
    FiltroRemisiones f;
    f.fecIni = cxFecIni->date();
    f.fecFin = cxFecFin->date();
    f.series = cxSerieRem->text();
    f.numeros = cxNoDoctoRem->text();
    f.clientes = cxClienteRem->text();
    f.rfcs = cxRFCRem->text();
    f.soloVivos = cxSoloVivos->isChecked();
    f.ajusteNegativos = cxAjusteNeg->isChecked();
    try {
        llenaResultados(seleccionaRemisiones(*DMValdrik->IBBasesD1, instal, f));
    } catch (const ErrorRango& e) {
        mensajes::error(e.mensaje());
    } catch (const std::exception& e) {
        falla(e, __LINE__);
        mensajes::error(textoDeError(e));
    }
}

void TdFacturGlobalCFDI33::presentaDetalle()
{
    try {
        llenaResultados(global_->renglones(serie(), noDocto()));
    } catch (const std::exception& e) {
        falla(e, __LINE__);
    }
}

void TdFacturGlobalCFDI33::llenaResultados(const std::vector<FilaGlobal>& filas)
{
    resultados_ = filas;
    dxMDResultados->removeRows(0, dxMDResultados->rowCount());
    double sumas[6] = {0, 0, 0, 0, 0, 0};
    const auto importe = [](double v) {
        auto* item = new QStandardItem(formateaNumero(v, QStringLiteral("#,0.00")));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return item;
    };
    for (const FilaGlobal& r : filas) {
        QList<QStandardItem*> fila{new QStandardItem(r.serie), new QStandardItem(QString::number(r.noDocto)),
                                   new QStandardItem(r.fecha.isValid() ? r.fecha.toString(QStringLiteral("dd/MM/yyyy"))
                                                                       : QString())};
        const double v[6] = {r.subtotal, r.descto, r.impto1, r.impto2, r.total, r.totalOri.value_or(0)};
        for (int i = 0; i < 6; ++i) {
            sumas[i] += v[i];
            fila << (i == 5 && !r.totalOri ? new QStandardItem() : importe(v[i]));
        }
        dxMDResultados->appendRow(fila);
    }
    QStringList pie{QStringLiteral("Registros: %1").arg(filas.size())};
    const char* titulos[6] = {"SubTotal", "Descto", "Impto1", "Impto2", "Total", "T. Original"};
    for (int i = 0; i < 6; ++i)
        pie << QStringLiteral("%1: %2").arg(QLatin1String(titulos[i]), formateaNumero(sumas[i], QStringLiteral("#,0.00")));
    cxPie->setText(pie.join(QStringLiteral("   ")));
}

// ------------------------------------------------------------------ save

void TdFacturGlobalCFDI33::cxGrabarClick()
{
    EncabezadoGlobal e;
    e.fecha = ymd(cxFecha->date());
    e.cliPro = entero(cxCliPro->text());
    e.nombre = cxNombre->text();
    e.regFed = cxRFC->text();
    e.metodoPago = cxFormaPago->currentIndex() >= 0 ? cxFormaPago->currentData().toInt() : 0;
    e.periodicidad = codigoDe(cxPeriodicidad);
    e.meses = codigoDe(cxMeses);
    e.annio = cxAnnio->value();
    e.observ = cxObserv->toPlainText();
    ResultadoGrabacion r;
    try {
        r = global_->graba(serie(), noDocto(), e, resultados_);
    } catch (const ErrorGlobal& g) {
        error(g.texto(), g.titulo(), nullptr);
        return;
    } catch (const std::exception& x) {
        falla(x, __LINE__);
        mensajes::error(textoDeError(x));
        return;
    }
    if (!r.excluidas.empty()) {
        QStringList notas;
        for (const FilaGlobal& f : r.excluidas) notas << QStringLiteral("%1%2").arg(f.serie).arg(f.noDocto);
        mensajes::muestra(QStringLiteral("Estas remisiones ya estaban en otra factura y no se incluyeron:\n%1")
                              .arg(notas.join(QStringLiteral(", "))),
                          QStringLiteral("Aviso"), mensajes::Tipo::Advertencia, mensajes::Botones::Ok, this);
    }
    presentaDetalle();
    mensajes::muestra(QStringLiteral("¡Generación de Factura Global Completada!"), QStringLiteral("Aviso"),
                      mensajes::Tipo::Informacion, mensajes::Botones::Ok, this);
    cxGrabar->setEnabled(false);
    cxImprimir->setEnabled(true);
    cxImprimir->setFocus();
}
