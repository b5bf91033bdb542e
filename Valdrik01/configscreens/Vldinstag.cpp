#include "configscreens/Vldinstag.h"

#include "configscreens/logica/CorteImpresora.h"
#include "configscreens/logica/PaginasInstalG.h"
#include "configscreens/logica/RegistroTienda.h"
#include "helpers/Vldponenombres.h"
#include "platform/crypto/CifradoGcm.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/MapaTeclas.h"
#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "platform/ui/Mensajes.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "settings/Vldinsta.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QPixmap>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using instalg::Control;
using instalg::Tipo;

namespace {

const QString kSinNombre = QStringLiteral("Sin Nombre");

bool nombrado(const QString& t) { return !t.isEmpty() && t != kSinNombre; }

// The table of transition days: one row per day, the stage chosen from the fixed list.
class TablaEtapas : public QWidget {
public:
    TablaEtapas(const QStringList& etapas, QWidget* padre) : QWidget(padre), etapas_(etapas)
    {
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        tabla_ = new QTableWidget(0, 2, this);
        tabla_->setHorizontalHeaderLabels(
            {QStringLiteral("Día de transición"), QStringLiteral("Etapa 1er. Servida")});
        tabla_->horizontalHeader()->setStretchLastSection(true);
        tabla_->verticalHeader()->hide();
        tabla_->setMinimumHeight(140);
        auto* agrega = new QPushButton(QStringLiteral("Agregar día"), this);
        connect(agrega, &QPushButton::clicked, this, [this] { agregaFila(0); });
        l->addWidget(tabla_);
        l->addWidget(agrega, 0, Qt::AlignLeft);
    }
    void agregaFila(int etapa)
    {
        const int r = tabla_->rowCount();
        tabla_->insertRow(r);
        auto* dia = new QTableWidgetItem(QString::number(r + 1));
        dia->setFlags(Qt::ItemIsEnabled);
        tabla_->setItem(r, 0, dia);
        auto* c = new QComboBox(tabla_);
        c->addItems(etapas_);
        c->setCurrentIndex(etapa >= 0 && etapa < etapas_.size() ? etapa : -1);
        tabla_->setCellWidget(r, 1, c);
    }
    void pon(const QStringList& v)
    {
        tabla_->setRowCount(0);
        for (const QString& e : v) agregaFila(e.toInt());
    }
    QStringList valor() const
    {
        QStringList r;
        for (int i = 0; i < tabla_->rowCount(); ++i)
            r << QString::number(
                qMax(0, static_cast<QComboBox*>(tabla_->cellWidget(i, 1))->currentIndex()));
        return r;
    }

private:
    QStringList etapas_;
    QTableWidget* tabla_;
};

// Three whole numbers side by side: carcass, viscera and hide tables of one class.
class Terna : public QWidget {
public:
    Terna(const QString& nombre, QWidget* padre) : QWidget(padre)
    {
        auto* l = new QHBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        const QString animal = nombre.left(3), clase = nombre.mid(3);
        const char* partes[] = {"Can", "Vis", "Cue"};
        const char* titulos[] = {"Canal", "Visceras", "Cueros"};
        for (int k = 0; k < 3; ++k) {
            l->addWidget(new QLabel(QString::fromLatin1(titulos[k]), this));
            e_[k] = new QLineEdit(this);
            e_[k]->setObjectName(QStringLiteral("cxTbl") + animal + QLatin1String(partes[k]) + clase);
            e_[k]->setMaximumWidth(80);
            l->addWidget(e_[k]);
        }
        l->addStretch();
    }
    void pon(const QStringList& v)
    {
        for (int k = 0; k < 3; ++k) e_[k]->setText(v.value(k));
    }
    QStringList valor() const { return {e_[0]->text(), e_[1]->text(), e_[2]->text()}; }

private:
    QLineEdit* e_[3]{};
};

}  // namespace

TdInstalG::TdInstalG(QWidget* padre) : PantallaModal(padre)
{
    setObjectName(QStringLiteral("dInstalG"));
    setWindowTitle(QStringLiteral("Personalización General del Sistema"));
    construye();
}

TdInstalG::~TdInstalG() = default;

void TdInstalG::construye()
{
    auto* raiz = new QVBoxLayout(this);
    auto* cuerpo = new QHBoxLayout;
    raiz->addLayout(cuerpo, 1);

    auto* grupoNav = new QGroupBox(QStringLiteral("Configuración del Sistema"), this);
    grupoNav->setObjectName(QStringLiteral("dxNavBar1"));
    auto* lNav = new QVBoxLayout(grupoNav);
    navegacion_ = new QListWidget(grupoNav);
    navegacion_->setObjectName(QStringLiteral("dxNBGConfiguracion"));
    navegacion_->setMaximumWidth(290);
    navegacion_->setMinimumWidth(250);
    for (const instalg::Pagina& p : instalg::paginas()) {
        auto* it = new QListWidgetItem(p.titulo, navegacion_);
        it->setData(Qt::UserRole, p.item);
    }
    connect(navegacion_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* it) { muestraPagina(it->data(Qt::UserRole).toString()); });
    lNav->addWidget(navegacion_);
    cuerpo->addWidget(grupoNav);

    auto* derecha = new QVBoxLayout;
    auto* grupoDetalle = new QGroupBox(QStringLiteral("Detalle"), this);
    grupoDetalle->setObjectName(QStringLiteral("dxBackOpciones"));
    auto* lDet = new QVBoxLayout(grupoDetalle);
    detalle_ = new QStackedWidget(grupoDetalle);
    lDet->addWidget(detalle_);
    derecha->addWidget(grupoDetalle, 1);
    auto* botones = new QGroupBox(QStringLiteral("Botones"), this);
    auto* lBot = new QHBoxLayout(botones);
    auto* grabar = new QPushButton(QStringLiteral("Grabar"), botones);
    grabar->setObjectName(QStringLiteral("cxButton1"));
    connect(grabar, &QPushButton::clicked, this, &TdInstalG::cxButton1Click);
    lBot->addStretch();
    lBot->addWidget(grabar);
    derecha->addWidget(botones);
    cuerpo->addLayout(derecha, 1);

    for (const instalg::Pagina& p : instalg::paginas()) {
        auto* scroll = new QScrollArea(detalle_);
        scroll->setWidgetResizable(true);
        scroll->setObjectName(p.layout);
        scroll->setWidget(construyePagina(p.item));
        paginas_.insert(p.item, scroll);
        detalle_->addWidget(scroll);
    }

    auto* estado = new QStatusBar(this);
    estado->addWidget(new QLabel(QStringLiteral("MAYÚS  NUM  DESPL  INS"), estado));
    panelTexto_ = new QLabel(estado);
    estado->addWidget(panelTexto_, 1);
    raiz->addWidget(estado);

    // Special controls of the pages.
    if (auto* e = qobject_cast<QLineEdit*>(control(QStringLiteral("vCodImpresora")))) {
        connect(e, &QLineEdit::textChanged, this,
                [this](const QString& t) { if (bProbarCorte_) bProbarCorte_->setEnabled(!t.isEmpty()); });
    }
    if (auto* c = qobject_cast<QComboBox*>(control(QStringLiteral("vFEProveedor"))))
        connect(c, &QComboBox::currentTextChanged, this, [this] {
            if (!cargando_) vFEProveedorPropertiesChange();
        });
    if (auto* c = qobject_cast<QComboBox*>(control(QStringLiteral("cxModoCFD"))))
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this] { aplicaCambioModo(); });
    for (const char* n : {"vCenCos", "vDepto01", "vDepto02", "vDepto03", "vDepto04"})
        if (auto* e = qobject_cast<QLineEdit*>(control(QLatin1String(n))))
            connect(e, &QLineEdit::textChanged, this, [this] { vCenCosPropertiesChange(); });
    const char* pares[][2] = {{"vFEDFCalle", "vFEDECalle"}, {"vFEDFCodPos", "vFEDECodPos"},
                              {"vFEDFNoExt", "vFEDENoExt"}, {"vFEDFNoInt", "vFEDENoInt"},
                              {"vFEDFCol", "vFEDECol"},     {"vFEDFPoblac", "vFEDEPoblac"},
                              {"vFEDFMunic", "vFEDEMunic"}, {"vFEDFEstado", "vFEDEEstado"},
                              {"vFEDFPais", "vFEDEPais"}};
    for (auto& p : pares) {
        const QString f = QLatin1String(p[0]), x = QLatin1String(p[1]);
        if (auto* e = qobject_cast<QLineEdit*>(control(f)))
            connect(e, &QLineEdit::editingFinished, this, [this, f, x] { copiaExpedicion(f, x); });
    }
    const auto cp = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), this);
    for (const char* n : {"vFEDFCodPos", "vFEDECodPos"})
        if (auto* e = qobject_cast<QLineEdit*>(control(QLatin1String(n)))) e->setValidator(cp);
    if (auto* e = qobject_cast<QLineEdit*>(control(QStringLiteral("vContribRFC")))) {
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            const int pos = e->cursorPosition();
            e->setText(t.toUpper());
            e->setCursorPosition(pos);
        });
        connect(e, &QLineEdit::editingFinished, this, &TdInstalG::confirmaRFC);
    }
    if (auto* m = qobject_cast<QRadioButton*>(control(QStringLiteral("vRFMoral"))))
        connect(m, &QRadioButton::clicked, this, &TdInstalG::vRFMoralClick);
    if (auto* f = qobject_cast<QRadioButton*>(control(QStringLiteral("vRFFisica"))))
        connect(f, &QRadioButton::clicked, this, &TdInstalG::vRFFisicaClick);
    if (auto* s = qobject_cast<QComboBox*>(control(QStringLiteral("vecomShopifyRegistrado"))))
        s->setEnabled(false);  // only the registration changes it
    if (auto* d = qobject_cast<QPlainTextEdit*>(control(QStringLiteral("vDerWEB"))))
        d->setReadOnly(true);
    if (auto* e = qobject_cast<QLineEdit*>(control(QStringLiteral("vLogoRep"))))
        agregaSelector(e, false,
                       QStringLiteral("Todas las Imagenes (*.bmp *.jpg);;Bitmaps (*.bmp);;JPeg (*.jpg);;Todos (*)"));
    if (auto* e = qobject_cast<QLineEdit*>(control(QStringLiteral("vLogoTick"))))
        agregaSelector(e, false, QStringLiteral("Bitmaps (*.bmp);;Todos (*)"));
    for (const char* n : {"vDirFotosArticulos", "vDirFotosProveedores", "vDirFotosClientes",
                          "vDirFotosDirectorio", "vFERutaXML", "vFERutaPDF"})
        if (auto* e = qobject_cast<QLineEdit*>(control(QLatin1String(n)))) agregaSelector(e, true, {});
    if (auto* e = qobject_cast<QLineEdit*>(control(QStringLiteral("vMailSendPath"))))
        agregaSelector(e, false, QStringLiteral("Todos (*)"));
    for (const auto& c : instalg::controles())
        if (c.busqueda != instalg::Busqueda::Ninguna) agregaBusqueda(c);
    if (auto* e = qobject_cast<QLineEdit*>(control(QStringLiteral("vLineasDescuento")))) {
        if (QFormLayout* l = formularios_.value(e->objectName())) {
            txtLineaDes_ = new QLabel(e->parentWidget());
            txtLineaDes_->setObjectName(QStringLiteral("txtLineaDes"));
            txtLineaDes_->setWordWrap(true);
            l->addRow(QString(), txtLineaDes_);
        }
        connect(e, &QLineEdit::textChanged, this, &TdInstalG::lineasDescuento);
    }
    resize(1280, 700);
}

QHBoxLayout* TdInstalG::enCaja(QLineEdit* e)
{
    if (auto* caja = qobject_cast<QHBoxLayout*>(e->parentWidget() ? e->parentWidget()->layout() : nullptr))
        if (caja->indexOf(e) >= 0) return caja;
    QFormLayout* l = formularios_.value(e->objectName());
    if (!l) return nullptr;
    int r = -1;
    QFormLayout::ItemRole rol;
    l->getWidgetPosition(e, &r, &rol);
    if (r < 0) return nullptr;
    QWidget* padre = e->parentWidget();
    l->takeRow(r);
    auto* caja = new QWidget(padre);
    auto* h = new QHBoxLayout(caja);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(e, 1);
    l->insertRow(r, etiquetas_.value(e->objectName()), caja);
    return h;
}

void TdInstalG::agregaSelector(QLineEdit* e, bool carpeta, const QString& filtro)
{
    QHBoxLayout* h = enCaja(e);
    if (!h) return;
    auto* b = new QToolButton(h->parentWidget());
    b->setText(QStringLiteral("..."));
    b->setObjectName(e->objectName() + QStringLiteral("Boton"));
    h->addWidget(b);
    // the ticket logo and the CFDI folders keep the editor's own shortcut
    static const QStringList conF9{QStringLiteral("vLogoRep"),           QStringLiteral("vDirFotosArticulos"),
                                   QStringLiteral("vDirFotosProveedores"), QStringLiteral("vDirFotosClientes"),
                                   QStringLiteral("vDirFotosDirectorio"),  QStringLiteral("vMailSendPath")};
    if (conF9.contains(e->objectName())) teclas()->setTecla(e, QKeyCombination(Qt::Key_F9), [b] { b->click(); });
    const bool logo = e->objectName() == QLatin1String("vLogoRep");
    connect(b, &QToolButton::clicked, this, [this, e, carpeta, filtro, logo] {
        const QString elegido =
            carpeta ? QFileDialog::getExistingDirectory(this, QStringLiteral("Seleccione Ruta"), e->text())
                    : QFileDialog::getOpenFileName(this, QStringLiteral("Selección Imagen para Logotipo"),
                                                   e->text(), filtro);
        if (elegido.isEmpty()) return;
        e->setText(elegido);
        if (logo) cargaLogo();
    });
}

namespace {
// Every kind of look-up field opens a selection of the helper.
bool tieneSeleccion(instalg::Busqueda b) { return b != instalg::Busqueda::Ninguna; }
const instalg::Control* declarado(const QString& nombre)
{
    for (const auto& c : instalg::controles())
        if (c.nombre == nombre) return &c;
    return nullptr;
}
}  // namespace

void TdInstalG::agregaBusqueda(const instalg::Control& c)
{
    using B = instalg::Busqueda;
    auto* e = qobject_cast<QLineEdit*>(control(c.nombre));
    if (!e) return;
    static const QStringList soloDigitos = QStringLiteral(
        "cxEngConcEntInvMuerte cxEngConcEntInvAlimento cxEngConcEntInvEnvioVR cxEngConcSalInvMedicamento "
        "cxEngConcSalInvImplante cxEngConcSalInvMuerte cxEngConcSalInvInsumo cxEngConcSalInvAlimento "
        "cxEngConcSalInvReciba cxConcEntCultivo").split(QLatin1Char(' '));
    if (soloDigitos.contains(c.nombre))
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d+")), e));
    const bool serie = c.busqueda == B::SerieEntrada || c.busqueda == B::SerieSalida
                       || c.busqueda == B::SerieRemision;
    if (serie) e->setMaxLength(5);
    if (serie || c.busqueda == B::Articulo)
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            const int pos = e->cursorPosition();
            e->setText(t.toUpper());
            e->setCursorPosition(pos);
        });
    if (c.nombre == QLatin1String("cxEngConcSalInvMedicamento"))
        e->setToolTip(QStringLiteral("Concepto de Salida de Inventario que aplica a cualquier aplicación de "
                                     "Medicamento(Vacuna, desparacitante, antibiotico)"));
    else if (c.nombre == QLatin1String("cxEngSerieSalMedicamento"))
        e->setToolTip(QStringLiteral("Serie de documento de Salida que aplica a cualquier aplicación de "
                                     "Medicamento(Vacuna, desparacitante, antibiotico)"));
    const bool busca = tieneSeleccion(c.busqueda);
    // A label that neither a look-up nor a check could fill is left out.
    const QString etiqueta =
        busca || instalg::revisaNombre(c.busqueda) ? instalg::etiquetaNombre(c) : QString();
    if (!busca && etiqueta.isEmpty()) return;
    QHBoxLayout* h = enCaja(e);
    if (!h) return;
    const QString n = c.nombre;
    auto* eb = qobject_cast<EditBusqueda*>(e);
    if (busca && eb) {
        eb->setSelector([this, n] { return eligeCodigo(n); });
        if (!c.f9) eb->setTeclaBoton(EditBusqueda::SinTecla);
        botones_.insert(n, eb->boton());
    }
    if (!etiqueta.isEmpty()) {
        auto* t = new QLabel(QStringLiteral("*** NO REGISTRADO ***"), h->parentWidget());
        t->setObjectName(etiqueta);
        // A long name wraps rather than pushing the page wider than the window.
        t->setWordWrap(true);
        t->setMinimumWidth(120);
        h->addWidget(t, 1);
        h->setStretch(0, 0);
        e->setMinimumWidth(90);
        e->setMaximumWidth(160);
        nombres_.insert(n, t);
        if (eb) eb->setEtiqueta(t);
        if (instalg::revisaNombre(c.busqueda)) {
            // The cheque-voucher supplier concept is named as it is typed, the rest on leaving.
            if (n == QLatin1String("vconcChePolAboProv"))
                connect(e, &QLineEdit::textChanged, this, [this, n] { revisaNombreCampo(n); });
            else
                connect(e, &QLineEdit::editingFinished, this, [this, n] { revisaNombreCampo(n); });
        }
    }
}

cPNombres& TdInstalG::ayudante()
{
    if (DMValdrik && DMValdrik->pNombres) return *DMValdrik->pNombres;
    if (!nombresPropio_) {
        if (!instal.baseDatos) throw FbError(QStringLiteral("No hay una empresa abierta."));
        qNombres_ = std::make_unique<FbQuery>(*instal.baseDatos);
        nombresPropio_ = std::make_unique<cPNombres>(*qNombres_, instal);
    }
    return *nombresPropio_;
}

void TdInstalG::buscaCampo(const QString& nombre)
{
    if (auto* eb = qobject_cast<EditBusqueda*>(control(nombre))) eb->pulsaBoton();
}

std::optional<EditBusqueda::Eleccion> TdInstalG::eligeCodigo(const QString& nombre)
{
    using B = instalg::Busqueda;
    const instalg::Control* c = declarado(nombre);
    if (!c || !tieneSeleccion(c->busqueda)) return std::nullopt;
    cPNombres& h = ayudante();
    int r = 0;
    int* codigo = nullptr;
    switch (c->busqueda) {
    case B::ConceptoCC: r = h.buscaCCTipoMov(false); codigo = &h.ccTipoMov; break;
    case B::ConceptoCCSignos: r = h.buscaCCTipoMov(true); codigo = &h.ccTipoMov; break;
    case B::ConceptoCP: r = h.buscaCPTipoMov(false); codigo = &h.cpTipoMov; break;
    case B::ConceptoCPSignos: r = h.buscaCPTipoMov(true); codigo = &h.cpTipoMov; break;
    case B::TipoDirectorio: r = h.buscaTipoDirectorio(); codigo = &h.tipo; break;
    case B::TipoCliente: r = h.buscaTipoCliente(); codigo = &h.tipo; break;
    case B::TipoProveedor: r = h.buscaTipoProveedor(); codigo = &h.tipo; break;
    case B::Divisa: r = h.buscaDivisa(); codigo = &h.divisa; break;
    case B::EngConcEntrada: r = h.buscaEngConcEntrada(); codigo = &h.engConcEntrada; break;
    case B::EngConcSalida: r = h.buscaEngConcSalida(); codigo = &h.engConcSalida; break;
    case B::ConcEntrada: r = h.buscaConcEntrada(); codigo = &h.concEntrada; break;
    case B::ConcSalida: r = h.buscaConcSalida(); codigo = &h.concSalida; break;
    case B::Linea: r = h.buscaLinea(); codigo = &h.linea; break;
    case B::ClaseDirectorio: r = h.buscaClaseDirectorio(); codigo = &h.clase; break;
    case B::ClaseProveedor: r = h.buscaClaseProveedor(); codigo = &h.clase; break;
    case B::ClaseCliente: r = h.buscaClaseCliente(); codigo = &h.clase; break;
    case B::Impuesto: r = h.buscaImpuesto(); codigo = &h.codImpto; break;
    case B::Retencion: r = h.buscaCliDeduccion(); codigo = &h.codImpto; break;
    case B::TipoPrecio: r = h.buscaTipoPrecio(); codigo = &h.tipoPrecio; break;
    case B::Lineas:
        if (h.selecLineas() != 1) return std::nullopt;
        return EditBusqueda::Eleccion{h.seleccion, {}};
    case B::Almacen: r = h.buscaAlmacen(); codigo = &h.almacen; break;
    case B::Articulo:
    case B::ArticuloSinNombre:
        // a start text of one blank: articles of every line
        if (h.buscaArticulo(QStringLiteral(" ")) != 1) return std::nullopt;
        return EditBusqueda::Eleccion{h.codArt, h.nombre};
    case B::Cliente:
        r = h.buscaCliPro(instal.nombreTabla(QStringLiteral("CLIEN_")), 0);
        codigo = &h.cliPro;
        break;
    case B::SeriesRemision:
        if (h.selecSerieDocto(700) != 1) return std::nullopt;
        return EditBusqueda::Eleccion{h.serieDocto, {}};
    case B::SerieEntrada:
    case B::SerieSalida:
    case B::SerieRemision: {
        const int tipo = c->busqueda == B::SerieEntrada ? 100 : c->busqueda == B::SerieSalida ? 500 : 700;
        if (h.buscaSerieDocto(tipo) != 1) return std::nullopt;
        return EditBusqueda::Eleccion{h.serieDocto, {}};
    }
    case B::Ninguna: return std::nullopt;
    }
    if (r != 1) return std::nullopt;
    // read at once: every other user of the shared helper overwrites its results
    return EditBusqueda::Eleccion{QString::number(*codigo), h.nombre};
}

void TdInstalG::lineasDescuento()
{
    auto* e = qobject_cast<QLineEdit*>(control(QStringLiteral("vLineasDescuento")));
    if (!e || !txtLineaDes_) return;
    const QString texto = e->text();
    // A range is shown as typed: its lines are not named one by one.
    if (texto.contains(QLatin1Char('-'))) {
        txtLineaDes_->setText(texto);
        return;
    }
    QStringList lineas;
    for (const QString& item : texto.split(QLatin1Char(','))) {
        const QString codigo = item.trimmed();
        if (!codigo.isEmpty()) lineas << ayudante().poneFamilia(instalg::codigoTecleado(codigo), 0);
    }
    txtLineaDes_->setText(lineas.join(QStringLiteral("\r\n ")));
}

void TdInstalG::revisaNombreCampo(const QString& nombre)
{
    using B = instalg::Busqueda;
    const instalg::Control* c = declarado(nombre);
    auto* e = qobject_cast<QLineEdit*>(control(nombre));
    QLabel* t = nombres_.value(nombre);
    if (!c || !e || !t || !instalg::revisaNombre(c->busqueda)) return;
    cPNombres& h = ayudante();
    const int n = instalg::codigoTecleado(e->text());
    QString texto;
    switch (c->busqueda) {
    case B::ConceptoCC:
    case B::ConceptoCCSignos: texto = h.poneCCTipoMov(n); break;
    case B::ConceptoCP:
    case B::ConceptoCPSignos: texto = h.poneCPTipoMov(n); break;
    case B::TipoDirectorio: texto = h.poneTipoDirectorio(n); break;
    case B::TipoCliente: texto = h.poneTipoCliente(n); break;
    case B::TipoProveedor: texto = h.poneTipoProveedor(n); break;
    case B::Divisa: texto = h.poneDivisa(n); break;
    case B::EngConcEntrada: texto = h.poneEngConcEntrada(n); break;
    case B::EngConcSalida: texto = h.poneEngConcSalida(n); break;
    case B::ConcEntrada: texto = h.poneConcEntrada(n); break;
    case B::ConcSalida: texto = h.poneConcSalida(n); break;
    case B::Linea: texto = h.poneFamilia(n, 0); break;
    case B::ClaseDirectorio: texto = h.poneClaseDirectorio(n); break;
    case B::ClaseProveedor: texto = h.poneClaseProveedor(n); break;
    case B::ClaseCliente: texto = h.poneClaseCliente(n); break;
    case B::Almacen: texto = h.poneAlmacen(n); break;
    case B::Articulo: texto = h.poneArticulo(e->text().trimmed()); break;
    case B::Impuesto: texto = h.poneImpto(n); break;
    case B::Retencion: texto = h.poneRetencion(n); break;
    default: return;
    }
    t->setText(texto);
}

void TdInstalG::cargaLogo()
{
    const QString ruta = qobject_cast<QLineEdit*>(control(QStringLiteral("vLogoRep")))->text();
    QPixmap p;
    if (!ruta.trimmed().isEmpty() && ruta.trimmed() != QLatin1String("*") && QFile::exists(ruta)) {
        if (!p.load(ruta)) {
            mensajes::error(QStringLiteral("No se puede leer la imagen \"%1\".").arg(ruta));
            return;
        }
    }
    iLogoRep_->setPixmap(p);
}

QWidget* TdInstalG::construyePagina(const QString& item)
{
    auto* pagina = new QWidget;
    auto* grid = new QGridLayout(pagina);
    QString grupoActual = QStringLiteral("\x01");
    QGroupBox* caja = nullptr;
    QFormLayout* form = nullptr;
    QGridLayout* casillas = nullptr;
    int n = 0, nCasillas = 0;
    const bool restricciones = item == QLatin1String("dxNBIRestricciones");
    for (const Control& c : instalg::controles()) {
        if (c.pagina != item) continue;
        if (c.grupo != grupoActual) {
            grupoActual = c.grupo;
            caja = new QGroupBox(c.grupo, pagina);
            caja->setObjectName(QStringLiteral("grupo_") + c.grupo);
            if (c.grupo.isEmpty()) caja->setFlat(true);
            auto* v = new QVBoxLayout(caja);
            form = new QFormLayout;
            casillas = new QGridLayout;
            v->addLayout(form);
            v->addLayout(casillas);
            nCasillas = 0;
            // Pages of many small groups read best in two columns; the two groups of
            // switches each take the whole width.
            const int columnas = restricciones ? 1 : 2;
            grid->addWidget(caja, n / columnas, n % columnas);
            ++n;
        }
        QWidget* w = creaControl(c, caja);
        if (c.tipo == Tipo::Casilla) {
            static const QHash<QString, QString> pistas{
                {QStringLiteral("vrestResumDet"),
                 QStringLiteral("Totaliza por Producto-Almacén en Detalle al momento de  Generar "
                                "Documento a partir de otros")},
                {QStringLiteral("vrestSoloOrigenDiferenteCero"),
                 QStringLiteral("Al seleccionar los movimientos de los documentos origen, se tomará "
                                "en cuenta si la cantidad total o el monto total por artículo es "
                                "cero, en ese caso no lo tomará en cuenta.")},
                {QStringLiteral("vrestCFDUsarLimiteCBB"),
                 QStringLiteral("Cuando se trabaja en conjunto CBB y CFD/CFDi, esta restricción "
                                "varlidará que sólo se emitan documentos CBB por menos de cantidad "
                                "límite configurable en el apartado de Comprobantes Fiscales "
                                "Digitales.")}};
            w->setToolTip(pistas.value(c.nombre));
            // Kept, loaded and saved, but not offered.
            if (c.nombre == QLatin1String("vrestEntRemAlmcen")
                || c.nombre == QLatin1String("vrestAutoEnviarEMail")) {
                w->hide();
                continue;
            }
            const int cols = restricciones ? 2 : 1;
            casillas->addWidget(w, nCasillas / cols, nCasillas % cols);
            ++nCasillas;
            continue;
        }
        auto* et = new QLabel(c.titulo, caja);
        etiquetas_.insert(c.nombre, et);
        form->addRow(et, w);
        formularios_.insert(c.nombre, form);
        if (c.nombre == QLatin1String("vLogoRep")) {
            iLogoRep_ = new QLabel(caja);
            iLogoRep_->setObjectName(QStringLiteral("iLogoRep"));
            iLogoRep_->setFixedSize(156, 120);
            iLogoRep_->setScaledContents(true);
            iLogoRep_->setFrameShape(QFrame::Box);
            form->addRow(QStringLiteral("(Alto) 1 x (Ancho) 1.3"), iLogoRep_);
        }
        if (c.nombre == QLatin1String("vCodImpresora")) {
            bProbarCorte_ = new QPushButton(QStringLiteral("Probar codigos de corte"), caja);
            bProbarCorte_->setObjectName(QStringLiteral("bProbarCorte"));
            bProbarCorte_->setEnabled(false);
            connect(bProbarCorte_, &QPushButton::clicked, this, &TdInstalG::bProbarCorteClick);
            form->addRow(QString(), bProbarCorte_);
        }
        if (c.nombre == QLatin1String("vecomShopifyRegistrado")) {
            auto* b = new QPushButton(QStringLiteral("Registrar"), caja);
            b->setObjectName(QStringLiteral("cxShopifyRegistrar"));
            connect(b, &QPushButton::clicked, this, &TdInstalG::cxShopifyRegistrarClick);
            form->addRow(QString(), b);
        }
    }
    if (item == QLatin1String("dxNBIEMailCfg")) {
        auto* v = new QGroupBox(QStringLiteral("Variables para Envío de Correo Electrónico"), pagina);
        auto* l = new QVBoxLayout(v);
        auto* t = new QTableWidget(6, 2, v);
        t->setHorizontalHeaderLabels({QStringLiteral("Nombre"), QStringLiteral("Descripción")});
        const char* vars[][2] = {{"RFCCte", "RFC del Cliente"}, {"NomCte", "Nombre del Cliente"},
                                 {"DirCte", "Dirección del Cliente"}, {"SerieDoc", "Serie del Documento"},
                                 {"FechaDoc", "Fecha del Documento"}, {"NoDocto", "Número de Documento"}};
        for (int r = 0; r < 6; ++r)
            for (int k = 0; k < 2; ++k) t->setItem(r, k, new QTableWidgetItem(QString::fromUtf8(vars[r][k])));
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->horizontalHeader()->setStretchLastSection(true);
        t->verticalHeader()->hide();
        l->addWidget(t);
        grid->addWidget(v, n / 2, n % 2);
        ++n;
    }
    if (item == QLatin1String("dxNBIContabilidad")) {
        auto* nota = new QLabel(
            QStringLiteral("* Nota: En las fechas indicadas solo se toma en cuenta el mes y el día, "
                           "para año se tomará en cuenta el año del ejercicio actual."),
            pagina);
        nota->setWordWrap(true);
        grid->addWidget(nota, (n + 1) / 2, 0, 1, 2);
    }
    grid->setRowStretch(grid->rowCount(), 1);
    return pagina;
}

QWidget* TdInstalG::creaControl(const Control& c, QWidget* padre)
{
    QWidget* w = nullptr;
    switch (c.tipo) {
    case Tipo::Casilla: w = new QCheckBox(c.titulo, padre); break;
    case Tipo::Clave: {
        auto* e = new QLineEdit(padre);
        e->setEchoMode(QLineEdit::Password);
        w = e;
        break;
    }
    case Tipo::Numero:
    case Tipo::TextoEntero:
    case Tipo::Decimales: {
        auto* s = new QDoubleSpinBox(padre);
        s->setRange(-1e12, 1e12);
        s->setDecimals(c.tipo == Tipo::Numero && !instalg::esEntero(c.clave) ? 2 : 0);
        s->setMaximumWidth(180);
        w = s;
        break;
    }
    case Tipo::Lista:
    case Tipo::ModoFE: {
        auto* cb = new QComboBox(padre);
        cb->addItems(c.opciones);
        w = cb;
        break;
    }
    case Tipo::ListaTexto: {
        auto* cb = new QComboBox(padre);
        cb->setEditable(true);
        for (const QString& p : Instalacion::dameListaFEProveedores().split(
                 QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            cb->addItem(p);
        w = cb;
        break;
    }
    case Tipo::ListaClave: {
        auto* cb = new QComboBox(padre);
        for (const QString& o : c.opciones) {
            const int p = o.indexOf(QLatin1Char('='));
            cb->addItem(o.mid(p + 1), o.left(p));
        }
        w = cb;
        break;
    }
    case Tipo::Radio: {
        auto* caja = new QWidget(padre);
        auto* h = new QHBoxLayout(caja);
        h->setContentsMargins(0, 0, 0, 0);
        auto* g = new QButtonGroup(caja);
        g->setObjectName(c.nombre + QStringLiteral("Grupo"));
        for (int k = 0; k < c.opciones.size(); ++k) {
            auto* r = new QRadioButton(c.opciones.at(k), caja);
            g->addButton(r, k);
            h->addWidget(r);
        }
        h->addStretch();
        w = caja;
        break;
    }
    case Tipo::PersonaFiscal: {
        auto* caja = new QWidget(padre);
        auto* h = new QHBoxLayout(caja);
        h->setContentsMargins(0, 0, 0, 0);
        auto* moral = new QRadioButton(QStringLiteral("Persona Moral"), caja);
        moral->setObjectName(QStringLiteral("vRFMoral"));
        auto* fisica = new QRadioButton(QStringLiteral("Persona Fisica"), caja);
        fisica->setObjectName(QStringLiteral("vRFFisica"));
        h->addWidget(moral);
        h->addWidget(fisica);
        h->addStretch();
        controles_.insert(QStringLiteral("vRFFisica"), fisica);
        controles_.insert(c.nombre, moral);
        caja->setObjectName(QStringLiteral("filaPersona"));
        return caja;
    }
    case Tipo::Fecha:
    case Tipo::FechaTexto: {
        auto* d = new QDateEdit(padre);
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setMaximumWidth(140);
        w = d;
        break;
    }
    case Tipo::Multilinea:
    case Tipo::ListaComas:
    case Tipo::ListaBarras: {
        auto* t = new QPlainTextEdit(padre);
        t->setMaximumHeight(110);
        w = t;
        break;
    }
    case Tipo::Etapas: w = new TablaEtapas(c.opciones, padre); break;
    case Tipo::Terna: w = new Terna(c.nombre, padre); break;
    case Tipo::Texto:
    case Tipo::Codigo:
    case Tipo::Importe:
    case Tipo::Unidad:
    case Tipo::SoloMuestra:
        w = tieneSeleccion(c.busqueda) ? new EditBusqueda(padre) : new QLineEdit(padre);
        break;
    }
    w->setObjectName(c.nombre);
    controles_.insert(c.nombre, w);
    return w;
}

QWidget* TdInstalG::control(const QString& nombre) const { return controles_.value(nombre); }

QVariant TdInstalG::valorControl(const Control& c) const
{
    QWidget* w = control(c.nombre);
    if (!w) return {};
    switch (c.tipo) {
    case Tipo::Casilla: return static_cast<QCheckBox*>(w)->isChecked();
    case Tipo::Numero:
    case Tipo::TextoEntero:
    case Tipo::Decimales: return static_cast<QDoubleSpinBox*>(w)->value();
    case Tipo::Lista:
    case Tipo::ModoFE: return static_cast<QComboBox*>(w)->currentIndex();
    case Tipo::ListaTexto: return static_cast<QComboBox*>(w)->currentText();
    case Tipo::ListaClave: {
        auto* cb = static_cast<QComboBox*>(w);
        // No entry chosen keeps what the setting held.
        return cb->currentIndex() < 0 ? instalg::muestra(c, instal) : cb->currentData();
    }
    case Tipo::Radio: return w->findChild<QButtonGroup*>()->checkedId();
    case Tipo::PersonaFiscal: return static_cast<QRadioButton*>(w)->isChecked() ? 0 : 1;
    case Tipo::Fecha:
    case Tipo::FechaTexto: return static_cast<QDateEdit*>(w)->date();
    case Tipo::Multilinea:
    case Tipo::ListaComas:
    case Tipo::ListaBarras: return static_cast<QPlainTextEdit*>(w)->toPlainText();
    case Tipo::Etapas: return static_cast<TablaEtapas*>(w)->valor();
    case Tipo::Terna: return static_cast<Terna*>(w)->valor();
    case Tipo::Texto:
    case Tipo::Clave:
    case Tipo::Codigo:
    case Tipo::Importe:
    case Tipo::Unidad:
    case Tipo::SoloMuestra: break;
    }
    return static_cast<QLineEdit*>(w)->text();
}

void TdInstalG::ponValorControl(const Control& c, const QVariant& v)
{
    QWidget* w = control(c.nombre);
    if (!w) return;
    switch (c.tipo) {
    case Tipo::Casilla: static_cast<QCheckBox*>(w)->setChecked(v.toBool()); return;
    case Tipo::Numero:
    case Tipo::TextoEntero:
    case Tipo::Decimales: static_cast<QDoubleSpinBox*>(w)->setValue(v.toDouble()); return;
    case Tipo::Lista:
    case Tipo::ModoFE: static_cast<QComboBox*>(w)->setCurrentIndex(v.toInt()); return;
    case Tipo::ListaTexto: static_cast<QComboBox*>(w)->setCurrentText(v.toString()); return;
    case Tipo::ListaClave: {
        auto* cb = static_cast<QComboBox*>(w);
        int k = cb->findData(v.toString());
        if (k < 0) k = cb->findData(v.toString().trimmed());
        cb->setCurrentIndex(k);
        return;
    }
    case Tipo::Radio:
        if (auto* b = w->findChild<QButtonGroup*>()->button(v.toInt())) b->setChecked(true);
        return;
    case Tipo::PersonaFiscal:
        (v.toInt() != 0 ? static_cast<QRadioButton*>(control(QStringLiteral("vRFFisica")))
                        : static_cast<QRadioButton*>(w))
            ->setChecked(true);
        return;
    case Tipo::Fecha:
    case Tipo::FechaTexto: static_cast<QDateEdit*>(w)->setDate(v.toDate()); return;
    case Tipo::Multilinea:
    case Tipo::ListaComas:
    case Tipo::ListaBarras: static_cast<QPlainTextEdit*>(w)->setPlainText(v.toString()); return;
    case Tipo::Etapas: static_cast<TablaEtapas*>(w)->pon(v.toStringList()); return;
    case Tipo::Terna: static_cast<Terna*>(w)->pon(v.toStringList()); return;
    case Tipo::Texto:
    case Tipo::Clave:
    case Tipo::Codigo:
    case Tipo::Importe:
    case Tipo::Unidad:
    case Tipo::SoloMuestra: break;
    }
    static_cast<QLineEdit*>(w)->setText(v.toString());
}

void TdInstalG::muestraPagina(const QString& item)
{
    QWidget* p = paginas_.value(item);
    if (!p || detalle_->currentWidget() == p) return;
    detalle_->setCurrentWidget(p);
    for (int k = 0; k < navegacion_->count(); ++k)
        if (navegacion_->item(k)->data(Qt::UserRole).toString() == item)
            navegacion_->setCurrentRow(k);
    if (item == QLatin1String("dxNBIPresupuestos") && instal.presupFecUltMes == 0) {
        const QDate hoy = reloj::hoy();
        if (auto* d = qobject_cast<QDateEdit*>(control(QStringLiteral("vpresupFecUltMes"))))
            d->setDate(QDate(hoy.year(), hoy.month(), hoy.daysInMonth()));
    }
}

QString TdInstalG::paginaActual() const
{
    return paginas_.key(detalle_->currentWidget());
}

void TdInstalG::alMostrar() { FormShow(); }

void TdInstalG::FormShow()
{
    cargando_ = true;
    detalle_->setCurrentIndex(-1);
    muestraPagina(QStringLiteral("dxNBIGenerales"));
    preparaAuxiliares();
    const bool rastro = Instalacion::esRastro() || Instalacion::esSalaCorte();
    for (const Control& c : instalg::controles()) {
        if (c.pagina == QLatin1String("dxNBIRastros") && !rastro) continue;
        QVariant v = instalg::muestra(c, instal);
        if (c.clave == QLatin1String("FENombreFiscalXML") && v.toString().isEmpty())
            v = instal.FENombreFiscal;
        ponValorControl(c, v);
    }
    // Each look-up field's label names the loaded code.
    for (auto it = nombres_.cbegin(); it != nombres_.cend(); ++it) revisaNombreCampo(it.key());
    for (int k = 0; k < navegacion_->count(); ++k) {
        const QString item = navegacion_->item(k)->data(Qt::UserRole).toString();
        if (item == QLatin1String("dxNBIEngorda"))
            navegacion_->item(k)->setHidden(!Instalacion::esEngorda());
        if (item == QLatin1String("dxNBIRastros")) navegacion_->item(k)->setHidden(!rastro);
    }
    if (QWidget* n = control(QStringLiteral("vFENombreFiscal")))
        n->setEnabled(!Instalacion::esCodBidimensional());
    if (auto* e = qobject_cast<QLineEdit*>(control(QStringLiteral("vCodImpresora"))))
        bProbarCorte_->setEnabled(!e->text().isEmpty());
    if (iLogoRep_) {
        // A missing or unreadable logo only leaves the preview empty when opening.
        const QString ruta = instal.LogoRepo;
        QPixmap p;
        if (QFile::exists(ruta)) p.load(ruta);
        iLogoRep_->setPixmap(p);
    }
    cargando_ = false;
    // The provider's fields are shown for the stored provider without reading its
    // section again: the values just loaded are the stored ones.
    cargando_ = true;
    vFEProveedorPropertiesChange();
    cargando_ = false;
    if (auto* m = qobject_cast<QRadioButton*>(control(QStringLiteral("vRFMoral"))))
        m->isChecked() ? vRFMoralClick() : vRFFisicaClick();
    vCenCosPropertiesChange();
    panelTexto_->clear();
    aplicaCambioModo();
}

void TdInstalG::preparaAuxiliares()
{
    if (!DMValdrik || !DMValdrik->IBBasesD1 || !DMValdrik->IBBasesD1->connected()) return;
    FbDatabase& db = *DMValdrik->IBBasesD1;
    auto llena = [&](const QString& codigo, const QStringList& controles) {
        QList<QPair<QString, QString>> filas;
        try {
            FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
            FbQuery q(db, &tr);
            q.setSQL(QStringLiteral("select codigo, nombre from %1 order by codigo")
                         .arg(instal.nombreTabla(codigo)));
            for (q.open(); !q.eof(); q.next())
                filas.append({q.fieldByName(QStringLiteral("CODIGO")).asString().trimmed(),
                              q.fieldByName(QStringLiteral("NOMBRE")).asString().trimmed()});
            tr.commit();
        } catch (const std::exception&) {
            // A list that cannot be read stays empty, as the screen always did.
        }
        for (const QString& n : controles)
            if (auto* cb = qobject_cast<QComboBox*>(control(n))) {
                cb->clear();
                for (const auto& f : filas)
                    cb->addItem(f.first + QStringLiteral(" - ") + f.second, f.first);
            }
    };
    // The tax regimes are read from the company database, as the payment forms are.
    llena(QStringLiteral("SATRF_"), {QStringLiteral("cxRegFiscal33")});
    llena(QStringLiteral("TPPGO_"), {QStringLiteral("cxFmaPgoCred"), QStringLiteral("cxFmaPgoCont")});
}

void TdInstalG::cxButton1Click()
{
    // Everything that can refuse the save does so before a member changes.
    const QString logo = qobject_cast<QLineEdit*>(control(QStringLiteral("vLogoRep")))->text();
    QByteArray bytesLogo;
    const bool cargaLogo = !logo.isEmpty() && logo.trimmed() != QLatin1String("*");
    if (cargaLogo) {
        QFile f(logo);
        if (!f.open(QIODevice::ReadOnly)) {
            mensajes::error(QStringLiteral("No se puede leer el logotipo \"%1\": %2")
                                .arg(logo, f.errorString()),
                            QStringLiteral("Error"));
            return;
        }
        bytesLogo = f.readAll();
    }
    const bool rastro = Instalacion::esRastro() || Instalacion::esSalaCorte();
    const Control* lugarExp = nullptr;
    for (const Control& c : instalg::controles()) {
        if (c.pagina == QLatin1String("dxNBIRastros") && !rastro) continue;
        if (c.nombre == QLatin1String("cxCPLugarExp33")) {
            lugarExp = &c;
            continue;
        }
        instalg::asigna(c, instal, valorControl(c));
    }
    const int modo = qobject_cast<QComboBox*>(control(QStringLiteral("cxModoCFD")))->currentIndex();
    if (lugarExp && (modo == 4 || modo == 5)) instalg::asigna(*lugarExp, instal, valorControl(*lugarExp));
    if (cargaLogo) {
        instal.LogoBinario = std::make_unique<QBuffer>();
        instal.LogoBinario->setData(bytesLogo);
        instal.LogoBinario->open(QIODevice::ReadOnly);
        instal.LogoBinario->seek(0);
    }
    try {
        instal.Graba();
    } catch (const ErrorInstalacion& e) {
        mensajes::error(e.mensaje(), QStringLiteral("Error"));
    } catch (const FbError& e) {
        mensajes::error(e.mensaje(), QStringLiteral("Error"));
    }
}

bool TdInstalG::confirmaSalida()
{
    return mensajes::muestra(QStringLiteral("Está seguro de salir?"), QStringLiteral("Saliendo..."),
                             mensajes::Tipo::Error, mensajes::Botones::SiNo, this)
           == mensajes::Si;
}

void TdInstalG::reject()
{
    if (saliendo_ || confirmaSalida()) {
        saliendo_ = true;
        PantallaModal::reject();
    }
}

void TdInstalG::closeEvent(QCloseEvent* e)
{
    if (saliendo_ || confirmaSalida()) {
        saliendo_ = true;
        PantallaModal::closeEvent(e);
        return;
    }
    e->ignore();
}

void TdInstalG::muestraGrupo(const QString& titulo, bool visible)
{
    if (auto* g = findChild<QGroupBox*>(QStringLiteral("grupo_") + titulo)) g->setVisible(visible);
}

void TdInstalG::muestraFila(const QString& nombreControl, bool visible)
{
    if (QWidget* w = control(nombreControl)) {
        QWidget* fila = nombreControl == QLatin1String("vRFMoral") ? w->parentWidget() : w;
        fila->setVisible(visible);
    }
    if (QLabel* l = etiquetas_.value(nombreControl)) l->setVisible(visible);
}

void TdInstalG::vRFMoralClick()
{
    muestraFila(QStringLiteral("vRepLegalRFC"), true);
    if (QLabel* l = etiquetas_.value(QStringLiteral("vRepLegalCURP")))
        l->setText(QStringLiteral("CURP de Representante Legal:"));
}

void TdInstalG::vRFFisicaClick()
{
    muestraFila(QStringLiteral("vRepLegalRFC"), false);
    if (QLabel* l = etiquetas_.value(QStringLiteral("vRepLegalCURP")))
        l->setText(QStringLiteral("CURP:"));
}

void TdInstalG::bProbarCorteClick()
{
    const QString codigos = qobject_cast<QLineEdit*>(control(QStringLiteral("vCodImpresora")))->text();
    QString error;
    if (!corteimpresora::envia(codigos, archivoIniPrograma(), &error)) {
        mensajes::error(QStringLiteral("No se puede establecer conexion con impresora\n%1").arg(error),
                        QStringLiteral("Error"));
        return;
    }
    mensajes::informa(QStringLiteral("Impresión finalizada"), QStringLiteral("Valdrik"));
}

void TdInstalG::vFEProveedorPropertiesChange()
{
    auto* prov = qobject_cast<QComboBox*>(control(QStringLiteral("vFEProveedor")));
    if (!prov) return;
    if (!cargando_ && DMValdrik && DMValdrik->IBBasesD1 && DMValdrik->IBBasesD1->connected()) {
        try {
            TIniFirebird ini(EmpresaActual, DMValdrik->IBBasesD1, QString());
            const QString sec = prov->currentText();
            const QString blanco = QStringLiteral(" ");
            qobject_cast<QLineEdit*>(control(QStringLiteral("vFERFCAcceso")))
                ->setText(ini.ReadString(sec, QStringLiteral("FERFCAcceso"), blanco));
            qobject_cast<QLineEdit*>(control(QStringLiteral("vFEUserAcceso")))
                ->setText(ini.ReadString(sec, QStringLiteral("FEUserAcceso"), blanco));
            QString clave = ini.ReadString(sec, QStringLiteral("FEClaveAcceso"), blanco);
            if (cifrado::estaCifrado(clave)) {
                try {
                    clave = cifrado::descifra(cifrado::claveDeArchivo(archivoClaveInstalacion(), false),
                                              clave, QByteArrayLiteral("FEClaveAcceso"));
                } catch (const cifrado::ErrorCifrado&) {
                    clave.clear();  // never shown as stored
                }
            }
            qobject_cast<QLineEdit*>(control(QStringLiteral("vFEClaveAcceso")))->setText(clave);
            qobject_cast<QComboBox*>(control(QStringLiteral("vFEZonaHoraria")))
                ->setCurrentIndex(ini.ReadInteger(sec, QStringLiteral("FEZonaHoraria"), 1));
        } catch (const FbError& e) {
            mensajes::error(e.mensaje(), QStringLiteral("Error"));
        }
    }
    for (const char* n : {"vFERFCAcceso", "vFEUserAcceso", "vFEClaveAcceso", "vFEZonaHoraria"})
        muestraFila(QLatin1String(n), false);
    if (QLabel* l = etiquetas_.value(QStringLiteral("vFEUserAcceso")))
        l->setText(QStringLiteral("Cuenta  de acceso a servicios:"));
    auto* grupoProv = findChild<QGroupBox*>(QStringLiteral("grupo_Datos de proveedores de CFD"));
    // The list is editable: what counts is the item whose text stands in it.
    switch (prov->findText(prov->currentText())) {
    case 1:
        for (const char* n : {"vFERFCAcceso", "vFEUserAcceso", "vFEClaveAcceso"}) muestraFila(QLatin1String(n), true);
        muestraGrupo(QStringLiteral("Datos de proveedores de CFD"), true);
        muestraGrupo(QStringLiteral("Datos Generales"), true);
        break;
    case 2:
        muestraFila(QStringLiteral("vFEUserAcceso"), true);
        etiquetas_.value(QStringLiteral("vFEUserAcceso"))->setText(QStringLiteral("Licencia:"));
        muestraFila(QStringLiteral("vFEClaveAcceso"), true);
        muestraFila(QStringLiteral("vFEZonaHoraria"), true);
        muestraGrupo(QStringLiteral("Datos de proveedores de CFD"), true);
        muestraGrupo(QStringLiteral("Datos Generales"), true);
        break;
    case 3:
    case 4:
        muestraGrupo(QStringLiteral("Datos de proveedores de CFD"), true);
        muestraGrupo(QStringLiteral("Datos Generales"), true);
        break;
    default:
        for (const char* n : {"vFERFCAcceso", "vFEUserAcceso", "vFEClaveAcceso"}) muestraFila(QLatin1String(n), true);
        muestraGrupo(QStringLiteral("Datos Generales"), grupoProv && grupoProv->isHidden());
        break;
    }
}

void TdInstalG::vCenCosPropertiesChange()
{
    QString n[5];
    QWidget* w[5];
    const char* nombres[] = {"vCenCos", "vDepto01", "vDepto02", "vDepto03", "vDepto04"};
    for (int k = 0; k < 5; ++k) {
        w[k] = control(QLatin1String(nombres[k]));
        if (!w[k]) return;
        n[k] = static_cast<QLineEdit*>(w[k])->text();
    }
    for (int k = 0; k < 4; ++k) {
        if (nombrado(n[k])) {
            w[k + 1]->setEnabled(true);
            continue;
        }
        for (int j = k + 1; j < 5; ++j) w[j]->setEnabled(false);
        return;
    }
}

void TdInstalG::aplicaCambioModo()
{
    const QStringList grupos = {QStringLiteral("Datos de proveedores de CFD"), QStringLiteral("Datos Generales"),
                                QStringLiteral("Directorios"), QStringLiteral("Datos Fiscales"),
                                QStringLiteral("Domicilio Fiscal"), QStringLiteral("Domicilio de Expedición")};
    for (const QString& g : grupos) muestraGrupo(g, true);
    const QStringList filas = {QStringLiteral("vRFMoral"), QStringLiteral("vFERegimen"),
                               QStringLiteral("vFENombreFiscal"), QStringLiteral("vContribRFC"),
                               QStringLiteral("vRepLegalRFC"), QStringLiteral("vRepLegalCURP"),
                               QStringLiteral("vFECantFoliosAviso"), QStringLiteral("vFEMontoCBB"),
                               QStringLiteral("vFEDecimalesXML")};
    for (const QString& f : filas) muestraFila(f, true);
    if (auto* r = qobject_cast<QRadioButton*>(control(QStringLiteral("vRFFisica"))); r && r->isChecked())
        control(QStringLiteral("vRepLegalRFC"))->setVisible(false);
    const QString pago = QStringLiteral("Configuración de Forma de Pago en Automático");
    auto* modo = qobject_cast<QComboBox*>(control(QStringLiteral("cxModoCFD")));
    const int m = modo ? modo->currentIndex() : 0;
    if (m <= 0 || m > 5) {
        for (const QString& g : grupos) muestraGrupo(g, false);
        muestraGrupo(pago, false);
    } else if (m <= 3) {
        muestraFila(QStringLiteral("cxRegFiscal33"), false);
        muestraGrupo(pago, false);
    } else {
        muestraGrupo(QStringLiteral("Domicilio Fiscal"), false);
        muestraGrupo(QStringLiteral("Domicilio de Expedición"), false);
        for (const char* f : {"vRFMoral", "vFERegimen", "vRepLegalRFC", "vRepLegalCURP",
                              "vFEMontoCBB", "vFEDecimalesXML"})
            muestraFila(QLatin1String(f), false);
        for (const char* f : {"vFENombreFiscal", "vContribRFC", "cxRegFiscal33"})
            muestraFila(QLatin1String(f), true);
        muestraGrupo(pago, true);
    }
}

void TdInstalG::copiaExpedicion(const QString& fiscal, const QString& expedicion)
{
    auto* f = qobject_cast<QLineEdit*>(control(fiscal));
    auto* x = qobject_cast<QLineEdit*>(control(expedicion));
    if (!f || !x) return;
    if (x->text().trimmed().isEmpty()) x->setText(f->text().trimmed());
}

void TdInstalG::confirmaRFC()
{
    auto* e = qobject_cast<QLineEdit*>(control(QStringLiteral("vContribRFC")));
    if (!e || cargando_) return;
    const int r = mensajes::muestra(
        QStringLiteral("¿Esta seguro de indicar el RFC correcto para emisión de Comprobantes "
                       "Fiscales Digitales?"),
        QStringLiteral("Verificación"), mensajes::Tipo::Pregunta, mensajes::Botones::SiNo, this);
    if (r != mensajes::Si) e->setFocus();
}

void TdInstalG::cxShopifyRegistrarClick()
{
    auto* estado = qobject_cast<QComboBox*>(control(QStringLiteral("vecomShopifyRegistrado")));
    const QString tienda = qobject_cast<QLineEdit*>(control(QStringLiteral("vecomShopifyTienda")))->text();
    const QString ini = archivoIniPrograma();
    const int sucursal = tiendaenlinea::dameNoSucursal(ini, EmpresaActual);
    estado->setCurrentIndex(0);
    const tiendaenlinea::Resultado r =
        tiendaenlinea::registra(tiendaenlinea::urlServicio(ini), RFCFiscal, sucursal, tienda);
    if (r.registrado) {
        estado->setCurrentIndex(1);
        return;
    }
    mensajes::advierte(r.mensaje, QStringLiteral("E-Commerce"));
}

static const bool registradoTdInstalG = RegistroClases::instancia().registraClase(
    QStringLiteral("TdInstalG"),
    [](QObject* padre) -> QObject* { return new TdInstalG(qobject_cast<QWidget*>(padre)); });
