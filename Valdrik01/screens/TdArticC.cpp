#include "screens/TdArticC.h"

#include "dataobjects/Vlddmartfo.h"
#include "dataobjects/Vlddmartic.h"
#include "dialogs/SelArticulos.h"
#include "dialogs/SelPartes.h"
#include "dialogs/SelSat.h"
#include "dialogs/MantenimientoCatalogo.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/BotonElipsis.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/EditNumerico.h"
#include "platform/widgets/EditTexto.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "runtime/UnidadTrabajo.h"
#include "runtime/Vldlog.h"
#include "screens/ArchivosArticulo.h"
#include "screens/SatelitesArticulo.h"
#include "settings/Vldinsta.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kFuente = QStringLiteral("VldArtiC");

const char* const kIeps[21] = {
    "Sin Selección",
    "Bebidas Alcoholicas",
    "Cerveza",
    "Bebidas Refrescantes",
    "Gasolinas",
    "Diesel",
    "Alcohol",
    "Alcohol Desnaturalizado",
    "Refrescos",
    "Jarabes o concentrados para refrescos en evases directos",
    "Bebidas Hidratantes",
    "Concentrados, polvos, jarabes, escencias o extractos de sabores",
    "Mieles incristalizables",
    "Tabacos labrados",
    "Puros y otros tabacos labrados",
    "Puros y otros tabacos labrados hechos enteramente a mano",
    "Bebidas Energetizantes, concentrados, polvos y jarabes para preparar bebidas ene",
    "Bebidas saborizadas",
    "Combustibles fósiles",
    "Plaguicidas",
    "Alimentos no básicos con alta densidad calórica"};

// The names joined to the codes by the article select, shown beside their boxes.
struct NombreUnido {
    const char* control;
    const char* columna;
};
const NombreUnido kNombres[] = {
    {"vUniAdq", "UADQNOM"},     {"vUniVta", "UVTANOM"},     {"vImpto1", "IMP1NOM"},
    {"vImpto2", "IMP2NOM"},     {"vLinea", "LINEANOM"},     {"vSubLinea", "SLINEANOM"},
    {"vDivisa", "DIVNOM"},      {"vDesctos", "TBLDNOM"},    {"vRetImp1", "RETIMP1NOM"},
    {"vRetImp2", "RETIMP2NOM"}, {"vTipoArt", "TIPARTNOM"},  {"vClasif01", "CLAS1NOM"},
    {"vClasif02", "CLAS2NOM"},  {"vClasif03", "CLAS3NOM"},  {"vClasif04", "CLAS4NOM"},
    {"vClasif05", "CLAS5NOM"},  {"vCarac01", "CARA1NOM"},   {"vCarac02", "CARA2NOM"},
    {"vCarac03", "CARA3NOM"},   {"vCarac04", "CARA4NOM"},   {"vCarac05", "CARA5NOM"},
    {"vCarac06", "CARA6NOM"}};

// The look-up behind each code box: the helper's selection and the member it leaves
// the chosen code in. The boxes with a name label get the chosen name too.
struct BusquedaCampo {
    const char* control;
    int (*llama)(cPNombres&, TdArticC&);
    int cPNombres::*miembro;
};
template <int (cPNombres::*M)()>
int llamada(cPNombres& n, TdArticC&)
{
    return (n.*M)();
}
int subLineas(cPNombres& n, TdArticC& p)
{
    auto* linea = qobject_cast<EditNumerico*>(p.control(QStringLiteral("vLinea")));
    const int padre = linea ? static_cast<int>(linea->valor()) : 0;
    return n.buscaSLinea(padre);
}
const BusquedaCampo kBusquedas[] = {
    {"vUniAdq", llamada<&cPNombres::buscaUnidad>, &cPNombres::codigo},
    {"vUniVta", llamada<&cPNombres::buscaUnidad>, &cPNombres::codigo},
    {"cxCCEUnidadUtilizar", llamada<&cPNombres::buscaUnidad>, &cPNombres::codigo},
    {"cxCaPoUnidadUtilizar", llamada<&cPNombres::buscaUnidad>, &cPNombres::codigo},
    {"vImpto1", llamada<&cPNombres::buscaImpuesto>, &cPNombres::codImpto},
    {"vImpto2", llamada<&cPNombres::buscaImpuesto>, &cPNombres::codImpto},
    {"vLinea", llamada<&cPNombres::buscaLinea>, &cPNombres::linea},
    {"vSubLinea", subLineas, &cPNombres::sLinea},
    {"vDivisa", llamada<&cPNombres::buscaDivisa>, &cPNombres::divisa},
    {"vDesctos", llamada<&cPNombres::buscaDesctosPub>, &cPNombres::desctoPub},
    {"vRetImp1", llamada<&cPNombres::buscaCliDeduccion>, &cPNombres::codImpto},
    {"vRetImp2", llamada<&cPNombres::buscaCliDeduccion>, &cPNombres::codImpto},
    {"vClasif01", llamada<&cPNombres::buscaClasi1>, &cPNombres::clase},
    {"vClasif02", llamada<&cPNombres::buscaClasi2>, &cPNombres::clase},
    {"vClasif03", llamada<&cPNombres::buscaClasi3>, &cPNombres::clase},
    {"vClasif04", llamada<&cPNombres::buscaClasi4>, &cPNombres::clase},
    {"vClasif05", llamada<&cPNombres::buscaClasi5>, &cPNombres::clase},
    {"vCarac01", llamada<&cPNombres::buscaCarac1>, &cPNombres::clase},
    {"vCarac02", llamada<&cPNombres::buscaCarac2>, &cPNombres::clase},
    {"vCarac03", llamada<&cPNombres::buscaCarac3>, &cPNombres::clase},
    {"vCarac04", llamada<&cPNombres::buscaCarac4>, &cPNombres::clase},
    {"vCarac05", llamada<&cPNombres::buscaCarac5>, &cPNombres::clase},
    {"vCarac06", llamada<&cPNombres::buscaCarac6>, &cPNombres::clase},
    {"vTipoArt", llamada<&cPNombres::buscaTipoArt>, &cPNombres::clase},
    {"cxStatus", llamada<&cPNombres::buscaStatus>, &cPNombres::status}};

const char* const kItems[] = {"Generales",         "Clasif. y Caracts.", "Proveedores", "Equivalencias",
                              "Paquetes",          "Precios",            "Recodificación",
                              "Descripción por País", "Artículo por Cliente", "Engorda de Ganado", "Rastro",    "Predial",
                              "Financiera",        "Archivos",           "CFDI",        "CCE",
                              "Carta Porte"};

void registra(int tipo, const QString& mensaje, const QString& datos)
{
    if (DMValdrik && DMValdrik->logActividad)
        DMValdrik->logActividad->guardaRegistro(tipo, mensaje, kFuente, 0, datos, 0, QString(), 0);
}

QString datosLog(const QString& codigo)
{
    return QStringLiteral("Mantenimiento a Articulo: ") + codigo.trimmed();
}

}  // namespace

TdArticC::TdArticC(QWidget* padre) : Pantalla(padre)
{
    setWindowTitle(QStringLiteral("Mantenimiento a Catálogo de Artículos"));
    contenedores_ = Instalacion::esContenedores();
    derechos().declara(QStringLiteral("Recodificación de Artículos"), &puedeRecodificar_);
    derechos().declara(QStringLiteral("Activar/Desactivar Artículos"), &puedeStatus_);
    derechos().declara(QStringLiteral("Modificar Artículos"), &puedeModificar_);
    derechos().declara(QStringLiteral("Mantenimiento a Artículos: Modificar ubicacion"),
                       &puedeUbicacion_);

    auto* raiz = new QVBoxLayout(this);

    // header
    auto* cabeza = new QHBoxLayout;
    auto* fc = new QFormLayout;
    vCodigo = static_cast<EditTexto*>(agregaCampo(fc, "CODIGO", "vCodigo", "Código:", Tipo::Texto, 20));
    vCodigo->setRechazadosAlInicio(QStringLiteral(" \t") + EditTexto::comillas());
    vCodigo->setRechazados(EditTexto::comillas());
    vNombre = static_cast<EditTexto*>(agregaCampo(fc, "NOMBRE", "vNombre", "Nombre:", Tipo::Texto, 80));
    vNombre->setMayusculas(false);
    vCorto = static_cast<EditTexto*>(agregaCampo(fc, "CORTO", "vCorto", "Corto:", Tipo::Texto, 20));
    vCorto->setMayusculas(false);
    auto* filaStatus = new QHBoxLayout;
    cxStatus = new EditNumerico(this);
    cxStatus->setObjectName(QStringLiteral("cxStatus"));
    cxStatus->setDecimales(0);
    cxStatus->setFormato(QStringLiteral("0"));
    cxStatus->setMaximumWidth(80);
    cxLStatus = new QLabel(this);
    cxLStatus->setObjectName(QStringLiteral("cxLStatus"));
    filaStatus->addWidget(cxStatus);
    filaStatus->addWidget(cxLStatus, 1);
    fc->addRow(QStringLiteral("Status:"), filaStatus);
    campos_.push_back({QStringLiteral("STATUS"), cxStatus, Tipo::Entero});
    conectaBusqueda(cxStatus, "cxStatus");
    connect(cxStatus, &EditNumerico::valorCambiado, this, [this] {
        if (cargando_ || !puedeModificar_) return;
        habilitaGrabar(true);
        Accion(3);
    });
    cabeza->addLayout(fc, 1);
    auto* botones = new QGridLayout;
    bGrabar = new QPushButton(QStringLiteral("Grabar"), this);
    bBorrar = new QPushButton(QStringLiteral("Borrar"), this);
    bOtro = new QPushButton(QStringLiteral("Otro"), this);
    vRecFirst = new QPushButton(QStringLiteral("<<"), this);
    vRecPrior = new QPushButton(QStringLiteral("<"), this);
    vRecNext = new QPushButton(QStringLiteral(">"), this);
    vRecLast = new QPushButton(QStringLiteral(">>"), this);
    bGrabar->setObjectName(QStringLiteral("bGrabar"));
    bBorrar->setObjectName(QStringLiteral("bBorrar"));
    bOtro->setObjectName(QStringLiteral("bOtro"));
    botones->addWidget(bGrabar, 0, 0, 1, 2);
    botones->addWidget(bBorrar, 0, 2, 1, 2);
    botones->addWidget(bOtro, 0, 4, 1, 2);
    int col = 0;
    for (QPushButton* b : {vRecFirst, vRecPrior, vRecNext, vRecLast}) {
        b->setMaximumWidth(60);
        botones->addWidget(b, 1, col, 1, col == 0 || col == 3 ? 1 : 2);
        col += (col == 0 || col == 3) ? 1 : 2;
    }
    cabeza->addLayout(botones);
    raiz->addLayout(cabeza);
    connect(bGrabar, &QPushButton::clicked, this, &TdArticC::bGrabarClick);
    connect(bBorrar, &QPushButton::clicked, this, &TdArticC::bBorrarClick);
    connect(bOtro, &QPushButton::clicked, this, &TdArticC::bOtroClick);
    connect(vRecFirst, &QPushButton::clicked, this, &TdArticC::vRecFirstClick);
    connect(vRecPrior, &QPushButton::clicked, this, &TdArticC::vRecPriorClick);
    connect(vRecNext, &QPushButton::clicked, this, &TdArticC::vRecNextClick);
    connect(vRecLast, &QPushButton::clicked, this, &TdArticC::vRecLastClick);

    // navigation bar and pages
    auto* cuerpo = new QHBoxLayout;
    barra_ = new QTreeWidget(this);
    barra_->setHeaderHidden(true);
    barra_->setMaximumWidth(190);
    barra_->setMinimumWidth(170);
    auto* opciones = new QTreeWidgetItem(barra_, {QStringLiteral("Opciones")});
    paginas_ = new QStackedWidget(this);
    for (const char* item : kItems) {
        const QString texto = QString::fromUtf8(item);
        new QTreeWidgetItem(opciones, {texto});
        QWidget* p = construyePagina(texto);
        paginas_->addWidget(p);
        paginasPorItem_.emplace_back(texto, p);
    }
    if (contenedores_) {
        // the containers module has its own group; without the module it does not exist
        auto* grupo = new QTreeWidgetItem(barra_, {QStringLiteral("Contenedor")});
        const QString texto = QStringLiteral("Datos del Contenedor");
        new QTreeWidgetItem(grupo, {texto});
        QWidget* p = construyeContenedor();
        paginas_->addWidget(p);
        paginasPorItem_.emplace_back(texto, p);
    }
    barra_->expandAll();
    connect(barra_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it) {
        if (it->parent()) muestraPagina(it->text(0));
    });
    cuerpo->addWidget(barra_);
    cuerpo->addWidget(paginas_, 1);
    raiz->addLayout(cuerpo, 1);

    // status bar: the action panel between the keyboard state and an empty text panel
    auto* estado = new QHBoxLayout;
    auto* teclado = new QLabel(QStringLiteral("INS"), this);
    teclado->setFrameShape(QFrame::Panel);
    panelAccion_ = new QLabel(this);
    panelAccion_->setObjectName(QStringLiteral("panelAccion"));
    panelAccion_->setFixedWidth(90);
    panelAccion_->setAlignment(Qt::AlignCenter);
    panelAccion_->setStyleSheet(QStringLiteral("background: yellow"));
    auto* texto = new QLabel(this);
    texto->setFrameShape(QFrame::Panel);
    estado->addWidget(teclado);
    estado->addWidget(panelAccion_);
    estado->addWidget(texto, 1);
    raiz->addLayout(estado);
    Accion(0);
    cargando_ = false;

    vCodigo->installEventFilter(this);
    vReCod->installEventFilter(this);
    teclas()->setTecla(vCodigo, QKeyCombination(Qt::Key_Return), [this] {
        if (!vCodigoExit()) return;
        if (presentaDatos())
            bOtro->setFocus();
        else
            vNombre->setFocus();
    });
    teclas()->setTecla(vCodigo, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Cierra);
    teclas()->setTecla(vCodigo, QKeyCombination(Qt::Key_F9), [this] { vCodigoPropertiesButtonClick(); });
    resize(1100, 700);
}

TdArticC::~TdArticC() = default;

FbDatabase& TdArticC::baseDatos() const
{
    if (!DMValdrik || !DMValdrik->IBBasesD1) throw FbError(QStringLiteral("No hay una empresa abierta."));
    return *DMValdrik->IBBasesD1;
}

QWidget* TdArticC::agregaCampo(QFormLayout* f, const char* columna, const char* nombre,
                               const char* etiqueta, Tipo tipo, int largo)
{
    QWidget* w = nullptr;
    switch (tipo) {
    case Tipo::Texto: {
        auto* e = new EditTexto(this);
        e->setMayusculas(QLatin1String(columna) == QLatin1String("CODIGO") ||
                         QLatin1String(columna) == QLatin1String("RECOD"));
        if (largo > 0) e->setMaxLength(largo);
        connect(e, &QLineEdit::textChanged, this, [this, e] { cambio(e); });
        w = e;
        break;
    }
    case Tipo::Entero:
    case Tipo::Decimal: {
        auto* e = new EditNumerico(this);
        if (tipo == Tipo::Entero) {
            e->setDecimales(0);
            e->setFormato(QStringLiteral("0"));
        } else {
            ponDecimal(e);
        }
        connect(e, &EditNumerico::valorCambiado, this, [this, e] { cambio(e); });
        conectaBusqueda(e, nombre);
        w = e;
        break;
    }
    case Tipo::Bandera:
    case Tipo::BanderaTexto: {
        auto* c = new QCheckBox(QString::fromUtf8(etiqueta), this);
        connect(c, &QCheckBox::toggled, this, [this, c] { cambio(c); });
        w = c;
        break;
    }
    case Tipo::Lista: {
        auto* c = new QComboBox(this);
        connect(c, &QComboBox::currentIndexChanged, this, [this, c] { cambio(c); });
        w = c;
        break;
    }
    case Tipo::Memo: {
        auto* m = new QPlainTextEdit(this);
        m->setMaximumHeight(70);
        connect(m, &QPlainTextEdit::textChanged, this, [this, m] { cambio(m); });
        w = m;
        break;
    }
    }
    w->setObjectName(QString::fromLatin1(nombre));
    if (columna) campos_.push_back({QString::fromLatin1(columna).toUpper(), w, tipo});
    if (!f) return w;
    // a code's name shown beside its box
    QLabel* nombreUnido = nullptr;
    for (const NombreUnido& n : kNombres)
        if (QLatin1String(n.control) == QLatin1String(nombre)) {
            nombreUnido = new QLabel(this);
            nombreUnido->setObjectName(QString::fromLatin1(nombre) + QStringLiteral("Nom"));
            nombreUnido->setProperty("columnaNombre", QString::fromLatin1(n.columna));
        }
    const bool conCaption = tipo != Tipo::Bandera && tipo != Tipo::BanderaTexto;
    if (nombreUnido) {
        w->setMaximumWidth(90);
        auto* h = new QHBoxLayout;
        h->addWidget(w);
        h->addWidget(nombreUnido, 1);
        f->addRow(QString::fromUtf8(etiqueta), h);
        etiquetasClas_.push_back(nombreUnido);
    } else if (conCaption) {
        f->addRow(QString::fromUtf8(etiqueta), w);
    } else {
        f->addRow(w);
    }
    return w;
}

void TdArticC::ponDecimal(QWidget* w)
{
    auto* e = static_cast<EditNumerico*>(w);
    e->setDecimales(6);
    e->setFormato(QStringLiteral("0.######"));
}

SateliteArticulo* TdArticC::satelite(const QString& item) const
{
    return findChild<SateliteArticulo*>(QStringLiteral("satelite") + QString(item).remove(QLatin1Char(' ')));
}

QWidget* TdArticC::control(const QString& nombre) const
{
    return findChild<QWidget*>(nombre);
}

namespace {
QFormLayout* grupo(QWidget* pagina, QLayout* donde, const QString& titulo, QGroupBox** caja = nullptr)
{
    auto* g = new QGroupBox(titulo, pagina);
    auto* f = new QFormLayout(g);
    f->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    donde->addWidget(g);
    if (caja) *caja = g;
    return f;
}
}  // namespace

void TdArticC::construyeGenerales(QWidget* p)
{
    auto* cols = new QHBoxLayout(p);
    auto* c1 = new QVBoxLayout;
    auto* c2 = new QVBoxLayout;
    auto* c3 = new QVBoxLayout;
    cols->addLayout(c1, 1);
    cols->addLayout(c2, 1);
    cols->addLayout(c3, 1);
    QFormLayout* f = grupo(p, c1, QStringLiteral("Unidades"));
    agregaCampo(f, "UADQ", "vUniAdq", "Compra:", Tipo::Entero);
    agregaCampo(f, "UVTA", "vUniVta", "Invent.:", Tipo::Entero);
    f = grupo(p, c1, QStringLiteral("Impuestos"));
    agregaCampo(f, "IMPTO1", "vImpto1", "1)", Tipo::Entero);
    agregaCampo(f, "IMPTO2", "vImpto2", "2)", Tipo::Entero);
    vAplicaOtroImpto = static_cast<QCheckBox*>(
        agregaCampo(f, "OTROSIMPTOS", "vAplicaOtroImpto", "Aplica Otros Imptos", Tipo::Bandera));
    f = grupo(p, c1, QStringLiteral("Familia"));
    agregaCampo(f, "LINEA", "vLinea", "Línea:", Tipo::Entero);
    agregaCampo(f, "SUBLINEA", "vSubLinea", "Sub-Línea:", Tipo::Entero);
    f = grupo(p, c1, QStringLiteral("Retenciones"));
    agregaCampo(f, "RETIMP1", "vRetImp1", "1)", Tipo::Entero);
    agregaCampo(f, "RETIMP2", "vRetImp2", "2)", Tipo::Entero);
    agregaCampo(f, "RETENCION", "vReten", "No Calcular Retención", Tipo::Bandera);

    f = grupo(p, c2, QStringLiteral("Precios"));
    agregaCampo(f, "DIVISA", "vDivisa", "Divisa:", Tipo::Entero);
    agregaCampo(f, "PRECIOMIN", "vPrecMin", "Mínimo:", Tipo::Decimal);
    agregaCampo(f, "PRECIO", "vPrecPub", "Normal:", Tipo::Decimal);
    agregaCampo(f, "DESCTOPUB", "vDesctos", "Descuentos:", Tipo::Entero);
    agregaCampo(f, "DSTOGRAL", "vDesctoGral", "% Descto. Gral.:", Tipo::Decimal);
    f = grupo(p, c2, QStringLiteral("Stocks"));
    agregaCampo(f, "STOCKMIN", "vStockMin", "Mínimo:", Tipo::Decimal);
    agregaCampo(f, "STOCKMAX", "vStockMax", "Máximo:", Tipo::Decimal);
    agregaCampo(f, "STOCKREO", "vStockReo", "Pto.Reorden:", Tipo::Decimal);
    f = grupo(p, c2, QStringLiteral("Costos"));
    agregaCampo(f, "CTOPRO", "vCostoPro", "Promedio:", Tipo::Decimal);
    agregaCampo(f, "CTOULT", "vCostoUlt", "Último:", Tipo::Decimal);
    agregaCampo(f, "CTOREP", "vCostoRep", "Reposición:", Tipo::Decimal);

    f = grupo(p, c3, QStringLiteral("Códigos de Barra"));
    agregaCampo(f, "CODBARRA", "vCodBarPrv", "Fábrica:", Tipo::Texto, 20);
    agregaCampo(f, "CODPROV", "vCodProv", "Modelo:", Tipo::Texto, 20);
    agregaCampo(f, "CODCENTRA", "vCodBarCen", "Centralizador:", Tipo::Texto, 20);
    f = grupo(p, c3, QString());
    agregaCampo(f, "OPERANENTR", "vOperanEntradas", "Entradas", Tipo::BanderaTexto);
    agregaCampo(f, "SERIE", "vNoSerie", "Series", Tipo::BanderaTexto);
    agregaCampo(f, "LOTES", "vOperaLote", "Lotes", Tipo::BanderaTexto);
    vControlAdicional = static_cast<QComboBox*>(agregaCampo(f, nullptr, "vControlAdicional", "", Tipo::Lista));
    for (const char* t : {"Sin Control Adicional", "Unidad de Control", "Unidad Complementaria",
                          "Paquete/Kit/Fórmula"})
        vControlAdicional->addItem(QString::fromUtf8(t));
    connect(vControlAdicional, &QComboBox::currentIndexChanged, this, &TdArticC::controlAdicionalCambia);
    agregaCampo(f, "UCTLPESO", "vUniCtl", "Unidad:", Tipo::Texto, 5);
    vCtrlCaducidad = static_cast<QCheckBox*>(
        agregaCampo(f, nullptr, "vCtrlCaducidad", "Llevar control de caducidad", Tipo::Bandera));
    f = grupo(p, c3, QStringLiteral("Observaciones"));
    agregaCampo(f, "DESCR", "vObserv", "", Tipo::Memo);
    fFoto = new QLabel(p);
    fFoto->setObjectName(QStringLiteral("fFoto"));
    fFoto->setFixedSize(220, 160);
    fFoto->setFrameShape(QFrame::Box);
    fFoto->setAlignment(Qt::AlignCenter);
    c3->addWidget(fFoto, 0, Qt::AlignHCenter);
    c1->addStretch();
    c2->addStretch();
    c3->addStretch();
}

void TdArticC::construyeClasificacion(QWidget* p)
{
    auto* cols = new QHBoxLayout(p);
    auto* c1 = new QVBoxLayout;
    auto* c2 = new QVBoxLayout;
    cols->addLayout(c1, 1);
    cols->addLayout(c2, 1);
    QGroupBox* g = nullptr;
    QFormLayout* f = grupo(p, c1, QStringLiteral("Clasificaciones"), &g);
    gruposClas_.push_back(g);
    for (int i = 1; i <= 5; ++i) {
        const QByteArray col = QStringLiteral("CLASIF%1").arg(i).toLatin1();
        const QByteArray nom = QStringLiteral("vClasif%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
        agregaCampo(f, col.constData(), nom.constData(), "Clasificación:", Tipo::Entero);
    }
    f = grupo(p, c1, QStringLiteral("Características"), &g);
    gruposClas_.push_back(g);
    for (int i = 1; i <= 6; ++i) {
        const QByteArray col = QStringLiteral("CARACTER%1").arg(i).toLatin1();
        const QByteArray nom = QStringLiteral("vCarac%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
        agregaCampo(f, col.constData(), nom.constData(), "Característica:", Tipo::Entero);
    }
    f = grupo(p, c2, QStringLiteral("Medidas"));
    agregaCampo(f, "MEDANCHO", "vAncho", "Ancho:", Tipo::Decimal);
    agregaCampo(f, "MEDALTO", "vAlto", "Alto:", Tipo::Decimal);
    agregaCampo(f, "MEDFONDO", "vFondo", "Profundidad/Fondo:", Tipo::Decimal);
    agregaCampo(f, "MEDPESO", "vPeso", "Peso/Tara:", Tipo::Decimal);
    f = grupo(p, c2, QStringLiteral("Otros"));
    agregaCampo(f, "TIPOART", "vTipoArt", "Tipo de Artículo:", Tipo::Entero);
    agregaCampo(f, "USABASCULA", "vUsaBascula", "Usa Bascula:", Tipo::Bandera);
    cxUbicacion = static_cast<EditTexto*>(agregaCampo(f, "UBICACION", "cxUbicacion", "Ubicación:", Tipo::Texto, 255));
    f = grupo(p, c2, QStringLiteral("IEPS"));
    auto* ieps = static_cast<QComboBox*>(agregaCampo(f, "IEPSTIPOPROD", "cxIEPSTipoProd", "Tipo Producto:", Tipo::Lista));
    for (int i = 0; i < 21; ++i) ieps->addItem(QString::fromUtf8(kIeps[i]), i);
    ieps->setMinimumContentsLength(20);
    ieps->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    agregaCampo(f, "IEPSCLAVEGEN", "cxIEPSClaveGen", "Clave Genérica:", Tipo::Texto, 3);
    c1->addStretch();
    c2->addStretch();
}

QWidget* TdArticC::construyePagina(const QString& item)
{
    auto* p = new QWidget(this);
    if (item == QStringLiteral("Generales")) {
        construyeGenerales(p);
    } else if (item == QStringLiteral("Clasif. y Caracts.")) {
        construyeClasificacion(p);
    } else if (item == QStringLiteral("Archivos")) {
        auto* l = new QVBoxLayout(p);
        paginaArchivos = new PaginaArchivosArticulo(p);
        l->addWidget(paginaArchivos);
    } else {
        auto* l = new QVBoxLayout(p);
        if (item == QStringLiteral("Precios")) {
            QFormLayout* f = grupo(p, l, QStringLiteral("Margen de Utilidad para Compras"));
            agregaCampo(f, "MARGEN", "vMargen", "a Precio Público:", Tipo::Decimal);
        } else if (item == QStringLiteral("Recodificación")) {
            QFormLayout* f = grupo(p, l, QStringLiteral("Recodificación"), &grupoRecodificacion);
            vReCod = static_cast<EditTexto*>(agregaCampo(f, "RECOD", "vReCod", "Nuevo Código:", Tipo::Texto, 20));
            cxButton1 = new QPushButton(QStringLiteral("Recodificar"), p);
            cxButton1->setObjectName(QStringLiteral("cxButton1"));
            f->addRow(QString(), cxButton1);
            connect(cxButton1, &QPushButton::clicked, this, &TdArticC::cxButton1Click);
        } else if (item == QStringLiteral("Engorda de Ganado")) {
            QFormLayout* f = grupo(p, l, QStringLiteral("Engorda de Ganado"));
            auto* e = static_cast<EditNumerico*>(agregaCampo(f, "ENGCANTIDAD", "cxEngDosis", "Dosis:", Tipo::Decimal));
            e->setDecimales(2);
            e = static_cast<EditNumerico*>(agregaCampo(f, "ENGKILOS", "cxEngKilosDosis", "Kilos de la Dosis:", Tipo::Decimal));
            e->setDecimales(2);
            f = grupo(p, l, QStringLiteral("Servidas"));
            e = static_cast<EditNumerico*>(
                agregaCampo(f, "ENGPORCHUMEDAD", "cxEngPorcHumedad", "Porcentaje Humedad (%):", Tipo::Decimal));
            e->setDecimales(2);
            e->setFormato(QStringLiteral("0.00 %"));
            f = grupo(p, l, QStringLiteral("Implantes"));
            agregaCampo(f, "ENGFINALIZADOR", "cxFinalizador", "Finalizador:", Tipo::Bandera);
            e = static_cast<EditNumerico*>(agregaCampo(f, "ENGIMPTIEMPO", "cxEngImpDuracion", "Duración:", Tipo::Entero));
            agregaCampo(f, "ENGIMPLANTEUNICO", "cxEngImplanteUnico", "Implante Unico", Tipo::Bandera);
            auto* tipoGanado = new QGroupBox(QStringLiteral("Tipo Ganado"), p);
            auto* h = new QHBoxLayout(tipoGanado);
            cxEngImpHembras = static_cast<QCheckBox*>(agregaCampo(nullptr, nullptr, "cxEngImpHembras", "Hembras:", Tipo::Bandera));
            cxEngImpMachos = static_cast<QCheckBox*>(agregaCampo(nullptr, nullptr, "cxEngImpMachos", "Machos:", Tipo::Bandera));
            h->addWidget(cxEngImpHembras);
            h->addWidget(cxEngImpMachos);
            f->addRow(tipoGanado);
        } else if (item == QStringLiteral("Rastro")) {
            QFormLayout* f = grupo(p, l, QStringLiteral("Configuración Rastro"));
            cxRaUnidadP = static_cast<QComboBox*>(
                agregaCampo(f, "RAUNIDADP", "cxRaUnidadP", "Unidad Principal para Inventario:", Tipo::Lista));
            cxRaUnidadP->addItem(QStringLiteral("Kilos"), 0);
            cxRaUnidadP->addItem(QStringLiteral("Cajas"), 1);
        } else if (item == QStringLiteral("Predial")) {
            QFormLayout* f = grupo(p, l, QStringLiteral("Predial"));
            agregaCampo(f, "PREDIALCUENTA", "cxPredioCta", "Cuenta Predial:", Tipo::Texto);
            agregaCampo(f, "PREDIALUBI", "cxPredioUbi", "Ubicación del Predio:", Tipo::Texto);
        } else if (item == QStringLiteral("Financiera")) {
            QFormLayout* f = grupo(p, l, QStringLiteral("Parametros Financiera"));
            agregaCampo(f, "CICLOCREDITO", "cxFinCiclo", "Ciclo Crédito:", Tipo::Entero);
            agregaCampo(f, "TBLINTERESDEF", "cxFinInteresDef", "Interés Default:", Tipo::Lista);
            agregaCampo(f, "TIPOPLAZODEF", "cxFinTipoPlazoDef", "Tipo Plazo Default:", Tipo::Lista);
            auto* e = static_cast<EditNumerico*>(agregaCampo(f, "PORCFONGAR", "cxFinFonGar", "% Fondo Garantía:", Tipo::Decimal));
            e->setDecimales(2);
            e = static_cast<EditNumerico*>(
                agregaCampo(f, "FINPONDERACION", "cxFinPonderacion", "Ponderación Riesgo:", Tipo::Decimal));
            e->setDecimales(2);
            e->setFormato(QStringLiteral(",0.00"));
            auto* forma = static_cast<QComboBox*>(
                agregaCampo(f, "FINTIPOCALCULO", "cxLCFinFormaMonto", "Forma para Monto:", Tipo::Lista));
            forma->addItem(QStringLiteral("Precio Artículo"), 0);
            forma->addItem(QStringLiteral("Porcentaje de Avaluo"), 1);
            e = static_cast<EditNumerico*>(agregaCampo(f, "FINPORCAVALUOINI", "cxFinPorcRngIni", "% Rango Inicial:", Tipo::Decimal));
            e->setDecimales(2);
            e = static_cast<EditNumerico*>(agregaCampo(f, "FINPORCAVALUOFIN", "cxFinPorcRngFin", "% Rango Final:", Tipo::Decimal));
            e->setDecimales(2);
        } else if (item == QStringLiteral("CFDI")) {
            QFormLayout* f = grupo(p, l, QStringLiteral("Configuración CFDI"));
            agregaClaveSat(f, "CLAVESAT", "cxSatAr", "Catálogo Productos/Servicios:", "SATAR_");
            agregaCampo(f, "CFDIDESCRIPCION", "cxCFDIDescripcion", "Decripción para CFDI:", Tipo::Memo);
        } else if (item == QStringLiteral("CCE")) {
            QFormLayout* f = grupo(p, l, QStringLiteral("Complemento Comercio Exterior"));
            agregaCampo(f, "CCEFRACCIONARANCELARIA", "cxCCEFraccionArancelaria", "Fracción Arancelaria:", Tipo::Texto);
            agregaCampo(f, "CCEENVIARCANTS", "cxCCEEnviarCantS", "Enviar Cantidad Secundaria:", Tipo::Bandera);
            agregaCampo(f, "CCEUNIDADUTILIZAR", "cxCCEUnidadUtilizar", "Unidad Utilizar:", Tipo::Entero);
        } else if (item == QStringLiteral("Carta Porte")) {
            QFormLayout* f = grupo(p, l, QStringLiteral("Complemento Carta Porte"));
            agregaCampo(f, "CAPOPESOENKGCANTS", "cxCaPoEnviarCantS", "Enviar Cantidad Secundaria:", Tipo::Bandera);
            agregaCampo(f, "CAPOUNIDADUTILIZAR", "cxCaPoUnidadUtilizar", "Unidad Utilizar:", Tipo::Entero);
            agregaClaveSat(f, "CAPOBIENESTRANSP", "cxCaPoSatAr", "Clave Producto:", "SATAR_");
            f = grupo(p, l, QStringLiteral("Material Peligroso"));
            auto* mp = static_cast<QComboBox*>(
                agregaCampo(f, "CAPOMATPEL", "cxCaPoEsMaterialPeligroso", "Es Material Peligroso?:", Tipo::Lista));
            for (const char* t : {"N/A", "No", "Sí"}) mp->addItem(QString::fromUtf8(t), QString::fromUtf8(t));
            agregaClaveSat(f, "CAPOCODMATPEL", "cxCaPoClaveMaterialPeligroso", "Clave:", "SATMP_", 10);
        }
        if (const SateliteArticulo::Definicion* d = SateliteArticulo::de(item)) {
            auto* s = new SateliteArticulo(*d, p);
            s->setObjectName(QStringLiteral("satelite") + QString(item).remove(QLatin1Char(' ')));
            satelites_.push_back(s);
            l->addWidget(s, 1);
            return p;
        }
        l->addStretch();
    }
    return p;
}

// --- state -------------------------------------------------------------------------------

void TdArticC::Accion(int accion)
{
    panelAccion_->setText(accion == 1   ? QStringLiteral("INSERTANDO")
                          : accion == 3 ? QStringLiteral("MODIFICANDO")
                                        : QStringLiteral("CONSULTANDO"));
}

QString TdArticC::accion() const { return panelAccion_->text(); }

void TdArticC::habilitaGrabar(bool si) { bGrabar->setEnabled(si); }

void TdArticC::muestraPagina(const QString& item)
{
    for (const auto& [texto, pagina] : paginasPorItem_)
        if (texto == item) paginas_->setCurrentWidget(pagina);
}

QString TdArticC::paginaActual() const
{
    for (const auto& [texto, pagina] : paginasPorItem_)
        if (pagina == paginas_->currentWidget()) return texto;
    return QString();
}

QStringList TdArticC::itemsVisibles() const
{
    QStringList l;
    for (int n = 0; n < barra_->topLevelItemCount(); ++n) {
        QTreeWidgetItem* g = barra_->topLevelItem(n);
        for (int i = 0; i < g->childCount(); ++i)
            if (!g->child(i)->isHidden()) l << g->child(i)->text(0);
    }
    return l;
}

void TdArticC::cambio(QWidget* origen)
{
    if (cargando_) return;
    if (origen == vCodigo) return;
    if (puedeModificar_ || (puedeUbicacion_ && origen == cxUbicacion)) {
        habilitaGrabar(true);
        Accion(3);
    } else if (origen == vAplicaOtroImpto && vAplicaOtroImpto->isChecked()) {
        // checking the box counts whatever the rights; clearing it follows the rule above
        habilitaGrabar(true);
    }
}

void TdArticC::controlAdicionalCambia()
{
    const int i = vControlAdicional->currentIndex();
    control(QStringLiteral("vUniCtl"))->setEnabled(i == 1 || i == 2);
    if (i == 3) {
        static_cast<QCheckBox*>(control(QStringLiteral("vOperanEntradas")))->setChecked(false);
        static_cast<QCheckBox*>(control(QStringLiteral("vNoSerie")))->setChecked(false);
    }
    cambio(vControlAdicional);
}

void TdArticC::poneClasCara()
{
    const QString clas[5] = {instal.Clasific01, instal.Clasific02, instal.Clasific03, instal.Clasific04,
                             instal.Clasific05};
    const QString cara[6] = {instal.Caracter01, instal.Caracter02, instal.Caracter03,
                             instal.Caracter04, instal.Caracter05, instal.Caracter06};
    auto aplica = [this](const QString& nombre, const QString& ajuste, QGroupBox* g) {
        QWidget* w = control(nombre);
        auto* f = static_cast<QFormLayout*>(g->layout());
        const bool usado = !ajuste.trimmed().isEmpty() && ajuste.trimmed() != QLatin1String("Sin Nombre");
        for (int r = 0; r < f->rowCount(); ++r) {
            QLayoutItem* campo = f->itemAt(r, QFormLayout::FieldRole);
            if (campo && campo->layout() && campo->layout()->indexOf(w) >= 0) {
                if (auto* e = qobject_cast<QLabel*>(f->itemAt(r, QFormLayout::LabelRole)->widget()))
                    e->setText(ajuste.trimmed() + QLatin1Char(':'));
                f->setRowVisible(r, usado);
            }
        }
        return usado;
    };
    bool alguna = false;
    for (int i = 0; i < 5; ++i)
        alguna |= aplica(QStringLiteral("vClasif%1").arg(i + 1, 2, 10, QLatin1Char('0')), clas[i], gruposClas_[0]);
    gruposClas_[0]->setVisible(alguna);
    alguna = false;
    for (int i = 0; i < 6; ++i)
        alguna |= aplica(QStringLiteral("vCarac%1").arg(i + 1, 2, 10, QLatin1Char('0')), cara[i], gruposClas_[1]);
    gruposClas_[1]->setVisible(alguna);
}

void TdArticC::alMostrar()
{
    muestraPagina(QStringLiteral("Generales"));
    cxStatus->setEnabled(puedeStatus_);
    grupoRecodificacion->setEnabled(puedeRecodificar_);
    cxUbicacion->setEnabled(puedeUbicacion_);
    // deleting an article is a change of the catalogue: it needs the modify right
    bBorrar->setEnabled(puedeModificar_);
    const bool rastro = Instalacion::esRastro() || Instalacion::esSalaCorte() ||
                        Instalacion::esLiqCanales() || Instalacion::esLogistica();
    const std::pair<const char*, bool> visibles[] = {
        {"Engorda de Ganado", Instalacion::esEngorda()}, {"Financiera", Instalacion::esDODIVES()},
        {"Rastro", rastro}, {"CCE", Instalacion::esCFDICCE()}, {"Carta Porte", Instalacion::esCartaPorte()}};
    QTreeWidgetItem* g = barra_->topLevelItem(0);
    for (int i = 0; i < g->childCount(); ++i)
        for (const auto& [item, visible] : visibles)
            if (g->child(i)->text(0) == QString::fromUtf8(item)) g->child(i)->setHidden(!visible);
    vCtrlCaducidad->setVisible(Instalacion::esSalaCorte());
    poneClasCara();
    lista_.clear();
    leeLista();
    cargando_ = true;
    vCodigo->setText(lista_.isEmpty() ? QString() : lista_.first());
    cargando_ = false;
    presentaDatos();
}

bool TdArticC::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == vCodigo && evento->type() == QEvent::FocusIn) {
        vCodigo->selectAll();
        Accion(0);
    } else if (objeto == vCodigo && evento->type() == QEvent::FocusOut) {
        vCodigoExit();
    } else if (objeto == vReCod && evento->type() == QEvent::FocusOut) {
        vReCodExit();
    }
    return Pantalla::eventFilter(objeto, evento);
}

bool TdArticC::vCodigoExit()
{
    if (vCodigo->text() != QLatin1String("0")) return true;
    mensajes::muestra(QStringLiteral("No se Permite Agregar Artículos con Código 0"), QStringLiteral("Valdrik"),
                      mensajes::Tipo::Advertencia);
    vCodigo->clear();
    vCodigo->setFocus();
    return false;
}

// --- show --------------------------------------------------------------------------------

void TdArticC::cargaFoto(const QString& codigo)
{
    fFoto->clear();
    QPixmap foto;
    try {
        UnidadTrabajo u(baseDatos());
        cDMArtFotos fotos(u);
        if (fotos.siExiste(codigo) && !fotos.FieldByName(QStringLiteral("FOTO")).isNull())
            foto.loadFromData(fotos.FieldByName(QStringLiteral("FOTO")).asBytes());
    } catch (const FbError&) {
        // no stored photo: the folder of photos may still hold one
    }
    if (foto.isNull() && !instal.DirFotosArticulos.trimmed().isEmpty()) {
        const QDir dir(instal.DirFotosArticulos.trimmed());
        const QString archivo = dir.filePath(codigo + QStringLiteral(".jpg"));
        if (dir.exists() && QFileInfo(archivo).dir() == dir && QFileInfo::exists(archivo)) foto.load(archivo);
    }
    if (!foto.isNull()) fFoto->setPixmap(foto.scaled(fFoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TdArticC::vCodigoPropertiesButtonClick()
{
    TdSelArtic d(this);
    d.lineas = QStringLiteral(" ");
    if (d.exec() != PantallaModal::Ok) return;
    vCodigo->setText(d.FieldByName(QStringLiteral("CODIGO")).asString().trimmed());
    presentaDatos();
    bOtro->setFocus();
}

void TdArticC::leeLista()
{
    lista_.clear();
    try {
        UnidadTrabajo u(baseDatos());
        FbQuery q(baseDatos(), &u.transaccion());
        q.setSQL(QStringLiteral("select Codigo from %1 order by Nombre, Codigo").arg(tablaActual("ARTIC_")));
        q.open();
        while (!q.eof()) {
            lista_ << q.fieldByName(QStringLiteral("CODIGO")).asString();
            q.next();
        }
    } catch (const FbError& e) {
        registra(2, e.mensaje(), QStringLiteral("Lista de artículos"));
    }
}

bool TdArticC::presentaDatos()
{
    const QString codigo = vCodigo->text().trimmed().toUpper();
    // the lists are read again for each article so that rows added meanwhile show
    if (Instalacion::esDODIVES()) leeListasFinanciera();
    QVariantMap fila;
    QString status;
    try {
        UnidadTrabajo u(baseDatos());
        cDMArtic art(u);
        if (art.siExiste(codigo)) {
            for (const QString& c : cDMArtic::columnas())
                fila.insert(c.toUpper(), art.FieldByName(c).variant());
            for (const NombreUnido& n : kNombres)
                fila.insert(QLatin1String(n.columna), art.FieldByName(QLatin1String(n.columna)).variant());
        }
        if (!fila.isEmpty()) {
            cPNombres nombres(u);
            status = nombres.poneStatus(fila.value(QStringLiteral("STATUS")).toInt());
        }
    } catch (const FbError&) {
        // the data object wrote it to the activity log; the screen goes on without a row
        fila.clear();
    }
    cargando_ = true;
    leido_ = fila;
    if (fila.isEmpty()) {
        for (const char* n : {"vNombre", "vCorto", "vCodBarPrv", "vCodBarCen", "vCodProv", "vReCod"})
            static_cast<QLineEdit*>(control(QLatin1String(n)))->clear();
        static_cast<QPlainTextEdit*>(control(QStringLiteral("vObserv")))->clear();
        cxRaUnidadP->setCurrentIndex(0);
        cargando_ = false;
        Accion(1);
        habilitaGrabar(true);
    } else {
        llenaControles(fila);
        poneNombresSat();
        cxLStatus->setText(status);
        cargaFoto(codigo);
        cargando_ = false;
        if (!lista_.contains(codigo)) leeLista();
        habilitaGrabar(false);
        Accion(0);
    }
    for (SateliteArticulo* s : satelites_) s->prepara(baseDatos(), codigo, puedeModificar_);
    try {
        paginaArchivos->prepara(codigo);
    } catch (const FbError& e) {
        registra(2, e.mensaje(), datosLog(codigo));
    }
    if (contenedores_) cargaContenedor(codigo);
    return !fila.isEmpty();
}

void TdArticC::llenaControles(const QVariantMap& fila)
{
    for (const Campo& c : campos_) {
        if (c.control == vCodigo) continue;
        const QVariant v = fila.value(c.columna);
        switch (c.tipo) {
        case Tipo::Texto:
            static_cast<QLineEdit*>(c.control)->setText(v.toString().trimmed());
            break;
        case Tipo::Memo: {
            const QString t = v.toString();
            static_cast<QPlainTextEdit*>(c.control)->setPlainText(t.trimmed().isEmpty() ? QString() : t.trimmed());
            break;
        }
        case Tipo::Entero:
        case Tipo::Decimal:
            static_cast<EditNumerico*>(c.control)->setValor(v.toDouble());
            break;
        case Tipo::Bandera:
            static_cast<QCheckBox*>(c.control)->setChecked(v.toInt() != 0);
            break;
        case Tipo::BanderaTexto:
            static_cast<QCheckBox*>(c.control)->setChecked(v.toString().trimmed().toDouble() != 0);
            break;
        case Tipo::Lista: {
            auto* cb = static_cast<QComboBox*>(c.control);
            int i = -1;
            for (int k = 0; k < cb->count(); ++k)
                if (!v.isNull() && cb->itemData(k).toString() == v.toString().trimmed()) i = k;
            cb->setCurrentIndex(c.columna == QLatin1String("RAUNIDADP") ? std::max(i, 0) : i);
            break;
        }
        }
    }
    for (QLabel* l : etiquetasClas_)
        l->setText(fila.value(l->property("columnaNombre").toString()).toString());
    const QString ctl = fila.value(QStringLiteral("CTLPESO")).toString();
    vControlAdicional->setCurrentIndex(ctl == QLatin1String("C") ? 1 : ctl == QLatin1String("A") ? 2 : ctl == QLatin1String("S") ? 3 : 0);
    controlAdicionalCambia();
    vCtrlCaducidad->setChecked(fila.value(QStringLiteral("CTRLCADUCIDAD")).toInt() == 0);
    const int ganado = fila.value(QStringLiteral("ENGTIPOGANADO")).toInt();
    cxEngImpHembras->setChecked(ganado != 2);
    cxEngImpMachos->setChecked(ganado != 1);
}

QVariant TdArticC::valorDe(const Campo& c) const
{
    switch (c.tipo) {
    case Tipo::Texto:
        return static_cast<QLineEdit*>(c.control)->text();
    case Tipo::Memo:
        return static_cast<QPlainTextEdit*>(c.control)->toPlainText();
    case Tipo::Entero:
        return static_cast<qint64>(static_cast<EditNumerico*>(c.control)->valor());
    case Tipo::Decimal:
        return static_cast<EditNumerico*>(c.control)->valor();
    case Tipo::Bandera:
        return static_cast<qint64>(static_cast<QCheckBox*>(c.control)->isChecked() ? 1 : 0);
    case Tipo::BanderaTexto:
        return static_cast<QCheckBox*>(c.control)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    case Tipo::Lista: {
        auto* cb = static_cast<QComboBox*>(c.control);
        if (cb->currentIndex() >= 0) return cb->currentData();
        // the financing defaults keep what is stored when their lists were not read
        // (module off) or no longer hold the code
        if (c.columna == QLatin1String("TBLINTERESDEF") || c.columna == QLatin1String("TIPOPLAZODEF"))
            return leido_.value(c.columna);
        return QVariant();
    }
    }
    return {};
}

QVariantMap TdArticC::montaParametros(bool nuevo) const
{
    QVariantMap p;
    // What the screen does not show is written back as it was read, so a save never
    // clears what other modules keep in the article row.
    for (const QString& c : cDMArtic::columnas()) p.insert(c.toUpper(), nuevo ? QVariant() : leido_.value(c.toUpper()));
    if (nuevo) {
        p.insert(QStringLiteral("PRECANT1"), 0.0);
        p.insert(QStringLiteral("PRECANTF"), 0.0);
        p.insert(QStringLiteral("NOMEX"), QString());
    }
    for (const Campo& c : campos_) p.insert(c.columna, valorDe(c));
    p.insert(QStringLiteral("CODIGO"), vCodigo->text().trimmed().toUpper().left(20));
    p.insert(QStringLiteral("NOMBRE"), vNombre->text().left(80));
    p.insert(QStringLiteral("CORTO"), vCorto->text().left(20));
    // the location box is the location right's alone: without it the stored one stays
    p.insert(QStringLiteral("UBICACION"), puedeUbicacion_ || nuevo ? QVariant(cxUbicacion->text().trimmed())
                                                                   : leido_.value(QStringLiteral("UBICACION")));
    static const char* const kCtl[4] = {" ", "C", "A", "S"};
    const int i = std::max(vControlAdicional->currentIndex(), 0);
    p.insert(QStringLiteral("CTLPESO"), QString::fromLatin1(kCtl[i]));
    p.insert(QStringLiteral("PAQUETE"), i == 3 ? QStringLiteral("1") : QStringLiteral("0"));
    p.insert(QStringLiteral("CTRLCADUCIDAD"), static_cast<qint64>(vCtrlCaducidad->isChecked() ? 0 : 1));
    const bool h = cxEngImpHembras->isChecked(), m = cxEngImpMachos->isChecked();
    p.insert(QStringLiteral("ENGTIPOGANADO"), static_cast<qint64>(h && !m ? 1 : m && !h ? 2 : 0));
    p.insert(QStringLiteral("RAUNIDADP"), static_cast<qint64>(std::max(cxRaUnidadP->currentIndex(), 0)));
    return p;
}

// --- save and delete ---------------------------------------------------------------------

bool TdArticC::faltanDatos()
{
    auto entero = [this](const char* n) {
        return static_cast<int>(static_cast<EditNumerico*>(control(QLatin1String(n)))->valor());
    };
    auto falta = [this](const QString& texto, const QString& pagina, QWidget* foco) {
        mensajes::muestra(texto, QStringLiteral("Faltan Datos"), mensajes::Tipo::Error);
        muestraPagina(pagina);
        foco->setFocus();
        return true;
    };
    const QString gen = QStringLiteral("Generales");
    if (vNombre->text().trimmed().isEmpty())
        return falta(QStringLiteral("Atención, la descripción del artículo es requerida"), gen, vNombre);
    if (entero("vLinea") == 0)
        return falta(QStringLiteral("Atención, es necesario que ingrese la Linea de Artículo, verifique."), gen,
                     control(QStringLiteral("vLinea")));
    if (entero("vImpto1") == 0)
        return falta(QStringLiteral("Atención, es necesario que ingrese al menos el Impuesto1, verifique."), gen,
                     control(QStringLiteral("vImpto1")));
    if (entero("vUniAdq") == 0 || entero("vUniVta") == 0)
        return falta(QStringLiteral("Atención, es necesario que ingrese las Unidades, verifique."), gen,
                     control(entero("vUniAdq") != 0 ? QStringLiteral("vUniVta") : QStringLiteral("vUniAdq")));
    if (static_cast<QLineEdit*>(control(QStringLiteral("cxSatAr")))->text().trimmed().isEmpty())
        return falta(QStringLiteral("Atención, es necesario que ingrese Catálogo Productos/Servicios, verifique."),
                     QStringLiteral("CFDI"), control(QStringLiteral("cxSatAr")));
    // a key typed and never left (or stored by another program) is checked once more
    for (EditBusqueda* e : clavesSat_)
        if (!validaClaveSat(e)) {
            muestraPagina(e->objectName() == QLatin1String("cxSatAr") ? QStringLiteral("CFDI")
                                                                       : QStringLiteral("Carta Porte"));
            e->setFocus();
            return true;
        }
    return false;
}

void TdArticC::bGrabarClick()
{
    if (faltanDatos()) return;
    const QString codigo = vCodigo->text().trimmed().toUpper();
    try {
        UnidadTrabajo u(baseDatos());
        cDMArtic art(u);
        const bool existe = art.siExiste(codigo);
        if (!existe || puedeModificar_) {
            registra(1, existe ? QStringLiteral("Modificando") : QStringLiteral("Guardando"), datosLog(codigo));
            if (existe)
                art.preparaUpdate();
            else
                art.preparaInsert();
            const QVariantMap p = montaParametros(!existe);
            for (auto it = p.cbegin(); it != p.cend(); ++it) art.ParamByName(it.key()).set(it.value());
            art.ExecSQL();
        }
        if (contenedores_ && contenCambiado_) grabaContenedor(u, codigo);
        if (puedeUbicacion_) {
            FbQuery q(baseDatos(), &u.transaccion());
            q.setSQL(QStringLiteral("update %1 set Ubicacion = :UBICACION where Codigo = :CODIGO").arg(tablaActual("ARTIC_")));
            q.paramByName(QStringLiteral("UBICACION")).setString(cxUbicacion->text().trimmed());
            q.paramByName(QStringLiteral("CODIGO")).setString(codigo.left(20));
            u.ejecuta([&q] { q.execute(); });
        }
        u.commit();
    } catch (const FbError& e) {
        // the unit rolled back: nothing of this save is kept and the record stays on screen
        mensajes::error(e.mensaje(), QStringLiteral("Valdrik"));
        return;
    }
    if (Instalacion::esCardova() && instal.cardovaActivo) enviaCardova(codigo);
    presentaDatos();
    vCodigo->setFocus();
}

void TdArticC::bBorrarClick()
{
    if (!puedeModificar_) {
        mensajes::muestra(QStringLiteral("No tiene permiso para borrar artículos (Modificar Artículos)."),
                          QStringLiteral("Valdrik"), mensajes::Tipo::Advertencia);
        return;
    }
    const QString codigo = vCodigo->text().trimmed().toUpper();
    try {
        UnidadTrabajo u(baseDatos());
        {
            cPNombres nombres(u);
            if (nombres.artiTieneMovtos(codigo)) {
                mensajes::muestra(QStringLiteral("Este articulo no se puede borrar por que tiene movimientos,\n"
                                                 "verifique por favor, Gracias"),
                                  QStringLiteral("*** NO SE PUEDE BORRAR ***"), mensajes::Tipo::Advertencia);
                return;
            }
        }
        if (mensajes::muestra(QStringLiteral("Borrado Permanente, Está Seguro?"), QStringLiteral("Borrando..."),
                              mensajes::Tipo::Error, mensajes::Botones::SiNo) != mensajes::Si)
            return;
        registra(1, QStringLiteral("Eliminando"), datosLog(codigo));
        cDMArtic art(u);
        art.deleteRecord(codigo);
        if (contenedores_ && contenExiste_) {
            FbQuery q(baseDatos(), &u.transaccion());
            q.setSQL(QStringLiteral("delete from %1 where CodArt = :CODART and CliPro = :CLIPRO").arg(tablaActual("MCBAD_")));
            q.paramByName(QStringLiteral("CODART")).setString(codigo.left(20));
            q.paramByName(QStringLiteral("CLIPRO")).setInteger(contenCliPro_);
            u.ejecuta([&q] { q.execute(); });
        }
        u.commit();
    } catch (const FbError& e) {
        mensajes::error(e.mensaje(), QStringLiteral("Valdrik"));
        return;
    }
    const int i = lista_.indexOf(codigo);
    if (i > 0) vCodigo->setText(lista_.at(i - 1));
    leeLista();
    presentaDatos();
    bOtro->setFocus();
}

void TdArticC::bOtroClick()
{
    vCodigo->setFocus();
    vCodigo->selectAll();
    Accion(0);
}

void TdArticC::navega(int como)
{
    if (lista_.isEmpty()) leeLista();
    if (lista_.isEmpty()) return;
    const int actual = lista_.indexOf(vCodigo->text().trimmed().toUpper());
    int i = 0;
    switch (como) {
    case 0: i = 0; break;
    case 1: i = std::max(actual - 1, 0); break;
    case 2: i = actual < 0 ? 0 : std::min(actual + 1, static_cast<int>(lista_.size()) - 1); break;
    default: i = static_cast<int>(lista_.size()) - 1; break;
    }
    vCodigo->setText(lista_.at(i));
    presentaDatos();
}

// --- re-coding ---------------------------------------------------------------------------

void TdArticC::vReCodExit()
{
    const QString nuevo = vReCod->text().trimmed();
    if (nuevo.isEmpty()) return;
    bool existe = false;
    try {
        UnidadTrabajo u(baseDatos());
        cDMArtic art(u);
        existe = art.existeCodArtic(nuevo);
    } catch (const FbError&) {
    }
    if (existe)
        mensajes::muestra(QStringLiteral("Existe un Artículo con este Código,\nEstá Seguro de Continuar?\n"),
                          QStringLiteral("YA EXISTE ESE CODIGO"), mensajes::Tipo::Error);
}

void TdArticC::cxButton1Click()
{
    if (!puedeRecodificar_) return;
    if (mensajes::muestra(QStringLiteral("Está SEGURO?"), QStringLiteral("PROCESO IRREVERSIBLE"), mensajes::Tipo::Error,
                          mensajes::Botones::SiNo) != mensajes::Si)
        return;
    const QString anterior = vCodigo->text().trimmed();
    const QString nuevo = vReCod->text().trimmed();
    QString motivo;
    bool hecho = false;
    try {
        FbQuery q(baseDatos());
        cPNombres nombres(q);
        hecho = nombres.recodificaCodArt(anterior, nuevo, &motivo);
    } catch (const FbError& e) {
        motivo = e.mensaje();
    }
    if (!hecho) {
        // nothing was changed: the helper works all or nothing
        mensajes::muestra(motivo, QStringLiteral("Recodificación"), mensajes::Tipo::Error);
        return;
    }
    lista_.clear();
    cargando_ = true;
    vCodigo->setText(nuevo.toUpper());
    cargando_ = false;
    vCodigo->setFocus();
    mensajes::muestra(QStringLiteral("Recodificación Terminada, Gracias!"), QStringLiteral("Proceso Terminado"));
}

void TdArticC::enviaCardova(const QString& codigo)
{
    // the article is already stored: a failed mirror is told and logged, never undone
    QString motivo;
    try {
        FbQuery q(baseDatos());
        cPNombres nombres(q);
        if (nombres.enviarArticuloCardova(codigo)) return;
        motivo = nombres.nombre;
    } catch (const FbError& e) {
        motivo = e.mensaje();
    }
    mensajes::muestra(QStringLiteral("Hubo un problema al actualizar Cardova, intentar mas tarde: %1").arg(motivo));
    registra(2, QStringLiteral("Envio Cardova"),
             QStringLiteral("Mantenimiento a Articulo: %1; Error: %2").arg(codigo.trimmed(), motivo));
}

QWidget* TdArticC::construyeContenedor()
{
    auto* p = new QWidget(this);
    auto* v = new QVBoxLayout(p);
    auto entero = [this](const char* nombre) {
        auto* e = new EditNumerico(this);
        e->setObjectName(QLatin1String(nombre));
        e->setDecimales(0);
        e->setFormato(QStringLiteral("0"));
        e->setMaximumWidth(90);
        connect(e, &EditNumerico::valorCambiado, this, [this] { contenCambio(); });
        return e;
    };
    auto fila = [](QWidget* a, QWidget* b) {
        auto* h = new QHBoxLayout;
        h->addWidget(a);
        h->addWidget(b, 1);
        return h;
    };

    auto* gCliente = new QGroupBox(QStringLiteral("Datos del Cliente"), p);
    auto* f1 = new QFormLayout(gCliente);
    cxConCliente = entero("cxConCliente");
    cxConNomCliente = new QLabel(this);
    cxConNomCliente->setObjectName(QStringLiteral("cxConNomCliente"));
    f1->addRow(QStringLiteral("Código:"), fila(cxConCliente, cxConNomCliente));
    connect(cxConCliente->boton(), &BotonElipsis::pulsado, this, [this] { buscaContenedor(cxConCliente); });

    auto* gConten = new QGroupBox(QStringLiteral("Datos del Contenedor"), p);
    auto* f2 = new QFormLayout(gConten);
    cxConCapacidad = new EditNumerico(this);
    cxConCapacidad->setObjectName(QStringLiteral("cxConCapacidad"));
    ponDecimal(cxConCapacidad);
    cxConCapacidad->setMaximumWidth(120);
    connect(cxConCapacidad, &EditNumerico::valorCambiado, this, [this] { contenCambio(); });
    f2->addRow(QStringLiteral("Capacidad (Kgms.):"), cxConCapacidad);

    auto* gRecol = new QGroupBox(QStringLiteral("Datos de Recolección"), p);
    auto* f3 = new QFormLayout(gRecol);
    auto* dias = new QHBoxLayout;
    const char* const nombres[7] = {"Domingo", "Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sábado"};
    for (int i = 0; i < 7; ++i) {
        diasRec_[i] = new QCheckBox(QString::fromUtf8(nombres[i]), this);
        connect(diasRec_[i], &QCheckBox::toggled, this, [this] { contenCambio(); });
        dias->addWidget(diasRec_[i]);
    }
    dias->addStretch();
    f3->addRow(QStringLiteral("Día(s) de Recolección:"), dias);
    cxConRuta = entero("cxConRuta");
    cxConNomRuta = new QLabel(this);
    cxConNomRuta->setObjectName(QStringLiteral("cxConNomRuta"));
    f3->addRow(QStringLiteral("Ruta:"), fila(cxConRuta, cxConNomRuta));
    connect(cxConRuta->boton(), &BotonElipsis::pulsado, this, [this] { buscaContenedor(cxConRuta); });

    v->addWidget(gCliente);
    v->addWidget(gConten);
    v->addWidget(gRecol);
    v->addStretch();
    return p;
}

void TdArticC::contenCambio()
{
    // a change of the container data counts whatever the user's rights
    if (cargando_) return;
    contenCambiado_ = true;
    habilitaGrabar(true);
}

void TdArticC::buscaContenedor(EditNumerico* caja)
{
    int codigo = 0;
    QString nombre;
    try {
        FbQuery q(baseDatos());
        cPNombres nombres(q);
        if (caja == cxConCliente) {
            TdSelProveedor d(this);
            d.setBaseDatos(baseDatos());
            d.tabla = tablaActual("CLIEN_");
            if (d.exec() != PantallaModal::Ok) return;
            codigo = d.seleccion.trimmed().section(QLatin1Char(','), 0, 0).toInt();
            nombre = nombres.poneCliente(codigo);
        } else {
            // every contact of the directory: no filter left over from another look-up
            nombres.filtroDirectorio = -1;
            TdSelDirec d(this);
            d.setBaseDatos(baseDatos());
            d.tabla = tablaActual("DIREC_");
            if (d.exec() != PantallaModal::Ok) return;
            codigo = d.seleccion.trimmed().section(QLatin1Char(','), 0, 0).toInt();
            nombre = nombres.poneDirectorio(codigo);
        }
    } catch (const FbError& e) {
        mensajes::muestra(e.mensaje(), windowTitle(), mensajes::Tipo::Error);
        return;
    }
    caja->setValor(codigo);
    (caja == cxConCliente ? cxConNomCliente : cxConNomRuta)->setText(nombre);
    caja->setFocus();
}

void TdArticC::cargaContenedor(const QString& codigo)
{
    const bool antes = cargando_;
    cargando_ = true;
    contenExiste_ = false;
    contenCambiado_ = false;
    contenCliPro_ = 0;
    cxConCliente->limpia();
    cxConNomCliente->clear();
    cxConCapacidad->limpia();
    cxConRuta->limpia();
    cxConNomRuta->clear();
    for (QCheckBox* c : diasRec_) c->setChecked(false);
    try {
        FbTransaction tr(baseDatos(), FbTransaction::Modo::SoloLectura);
        FbQuery q(baseDatos(), &tr);
        q.setSQL(QStringLiteral("select m.CliPro, c.Nombre as NomCli, m.DiaRec, m.Capacidad, m.Ruta, "
                                "(select first 1 d.Nombre from %3 d where d.Codigo = m.Ruta) as NomRuta\n"
                                "from %1 m left join %2 c on c.Codigo = m.CliPro\n"
                                "where m.CodArt = :CODART order by m.CliPro")
                     .arg(tablaActual("MCBAD_"), tablaActual("CLIEN_"), tablaActual("DIREC_")));
        q.paramByName(QStringLiteral("CODART")).setString(codigo.left(20));
        q.open();
        if (!q.eof()) {
            contenExiste_ = true;
            contenCliPro_ = q.fieldByName(QStringLiteral("CLIPRO")).asInteger();
            cxConCliente->setValor(contenCliPro_);
            cxConNomCliente->setText(q.fieldByName(QStringLiteral("NOMCLI")).asString().trimmed());
            cxConCapacidad->setValor(q.fieldByName(QStringLiteral("CAPACIDAD")).asDouble());
            cxConRuta->setValor(q.fieldByName(QStringLiteral("RUTA")).asInteger());
            cxConNomRuta->setText(q.fieldByName(QStringLiteral("NOMRUTA")).asString().trimmed());
            const QString dias = q.fieldByName(QStringLiteral("DIAREC")).asString();
            for (int i = 0; i < 7; ++i) diasRec_[i]->setChecked(i < dias.size() && dias.at(i) == QLatin1Char('1'));
        }
        q.close();
        tr.commit();
    } catch (const FbError& e) {
        // the form stays empty, as the other satellites do when their list cannot be read
        registra(2, e.mensaje(), datosLog(codigo));
    }
    cargando_ = antes;
}

void TdArticC::grabaContenedor(UnidadTrabajo& u, const QString& codigo)
{
    QString dias;
    for (QCheckBox* c : diasRec_) dias += c->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    FbQuery q(baseDatos(), &u.transaccion());
    if (contenExiste_) {
        q.setSQL(QStringLiteral("update %1 set CliPro = :CLIPRO, DiaRec = :DIAREC, Capacidad = :CAPACIDAD, Ruta = :RUTA\n"
                                "where CodArt = :CODART and CliPro = :ANTERIOR")
                     .arg(tablaActual("MCBAD_")));
        q.paramByName(QStringLiteral("ANTERIOR")).setInteger(contenCliPro_);
    } else {
        q.setSQL(QStringLiteral("insert into %1 (CliPro, CodArt, DiaRec, Capacidad, Ruta)\n"
                                "values (:CLIPRO, :CODART, :DIAREC, :CAPACIDAD, :RUTA)")
                     .arg(tablaActual("MCBAD_")));
    }
    q.paramByName(QStringLiteral("CLIPRO")).setInteger(static_cast<int>(cxConCliente->valor()));
    q.paramByName(QStringLiteral("CODART")).setString(codigo.left(20));
    q.paramByName(QStringLiteral("DIAREC")).setString(dias);
    q.paramByName(QStringLiteral("CAPACIDAD")).setDouble(cxConCapacidad->valor());
    q.paramByName(QStringLiteral("RUTA")).setInteger(static_cast<int>(cxConRuta->valor()));
    u.ejecuta([&q] { q.execute(); });
}

void TdArticC::leeListasFinanciera()
{
    const bool antes = cargando_;
    cargando_ = true;
    const std::pair<const char*, const char*> listas[] = {{"cxFinInteresDef", "FCINT_"}, {"cxFinTipoPlazoDef", "FTPPL_"}};
    for (const auto& [nombre, tabla] : listas) {
        auto* cb = qobject_cast<QComboBox*>(control(QLatin1String(nombre)));
        if (!cb) continue;
        cb->clear();
        try {
            FbTransaction tr(baseDatos(), FbTransaction::Modo::SoloLectura);
            FbQuery q(baseDatos(), &tr);
            q.setSQL(QStringLiteral("select Codigo, Nombre from %1 order by codigo").arg(tablaActual(tabla)));
            q.open();
            for (; !q.eof(); q.next()) {
                const int codigo = q.fieldByName(QStringLiteral("CODIGO")).asInteger();
                cb->addItem(QStringLiteral("%1 - %2").arg(codigo).arg(q.fieldByName(QStringLiteral("NOMBRE")).asString().trimmed()),
                            codigo);
            }
            q.close();
            tr.commit();
        } catch (const FbError&) {
            // a list that cannot be read stays empty, as the satellites do
        }
    }
    cargando_ = antes;
}

void TdArticC::conectaBusqueda(EditNumerico* caja, const char* nombre)
{
    for (const BusquedaCampo& b : kBusquedas)
        if (QLatin1String(b.control) == QLatin1String(nombre)) {
            connect(caja->boton(), &BotonElipsis::pulsado, this, [this, caja] { buscaCodigo(caja); });
            return;
        }
}

EditBusqueda* TdArticC::agregaClaveSat(QFormLayout* f, const char* columna, const char* nombre,
                                      const char* etiqueta, const char* codigoTabla, int largo)
{
    auto* e = new EditBusqueda(this);
    e->setObjectName(QString::fromLatin1(nombre));
    e->setMayusculas(true);
    e->setMaxLength(largo);
    e->setMaximumWidth(130);
    e->setProperty("tablaSat", QString::fromLatin1(codigoTabla));
    auto* descripcion = new QLabel(this);
    descripcion->setObjectName(QString::fromLatin1(nombre) + QStringLiteral("Nom"));
    descripcion->setWordWrap(true);
    descripcion->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    e->setEtiqueta(descripcion);
    const QString tabla = QString::fromLatin1(codigoTabla);
    e->setSelector([this, tabla]() -> std::optional<EditBusqueda::Eleccion> {
        TdSelSat d(tabla, this);
        try {
            d.setBaseDatos(baseDatos());
        } catch (const FbError& error) {
            mensajes::error(error.mensaje());
            return std::nullopt;
        }
        if (d.exec() != 1) return std::nullopt;  // Esc leaves the box as it was
        return EditBusqueda::Eleccion{d.seleccion.trimmed(), d.FieldByName(QStringLiteral("NOMBRE")).asString().trimmed()};
    });
    connect(e, &EditBusqueda::seleccionado, this, [e](const QString& codigo) {
        e->setProperty("claveValida", codigo);
        e->setFocus();
    });
    connect(e, &QLineEdit::textChanged, this, [this, e] { cambio(e); });
    connect(e, &QLineEdit::editingFinished, this, [this, e] { validaClaveSat(e); });
    campos_.push_back({QString::fromLatin1(columna), e, Tipo::Texto});
    clavesSat_.push_back(e);
    // the description below the key: the hazardous-material names run to hundreds of characters
    f->addRow(QString::fromUtf8(etiqueta), e);
    f->addRow(QString(), descripcion);
    return e;
}

void TdArticC::poneNombresSat()
{
    for (EditBusqueda* e : clavesSat_) {
        const QString clave = e->text().trimmed();
        e->setProperty("claveValida", clave);
        QString nombre;
        if (!clave.isEmpty()) {
            try {
                nombre = TdSelSat::descripcion(baseDatos(), e->property("tablaSat").toString(), clave)
                             .value_or(cPNombres::kNoRegistrado);
            } catch (const FbError&) {
                // the description stays empty; the key is checked again before a save
            }
        }
        e->etiqueta()->setText(nombre);
    }
}

bool TdArticC::validaClaveSat(EditBusqueda* caja)
{
    if (cargando_ || validandoSat_) return true;
    const QString clave = caja->text().trimmed();
    if (clave.isEmpty()) {
        caja->etiqueta()->clear();
        caja->setProperty("claveValida", QString());
        return true;
    }
    const QString tabla = caja->property("tablaSat").toString();
    std::optional<QString> nombre;
    QString problema;
    try {
        nombre = TdSelSat::descripcion(baseDatos(), tabla, clave);
        if (!nombre)
            problema = QStringLiteral("La clave \"%1\" no existe en el %2 del SAT, verifique.")
                           .arg(clave, TdSelSat::nombreCatalogo(tabla));
    } catch (const FbError& e) {
        problema = e.mensaje();
    }
    if (nombre) {
        caja->etiqueta()->setText(*nombre);
        caja->setProperty("claveValida", clave);
        return true;
    }
    // the message takes the focus, which would finish the editing a second time
    validandoSat_ = true;
    mensajes::muestra(problema, QStringLiteral("Clave SAT no válida"), mensajes::Tipo::Error);
    const QString anterior = caja->property("claveValida").toString();
    caja->setText(anterior);
    if (anterior.isEmpty()) caja->etiqueta()->clear();
    caja->setFocus();
    validandoSat_ = false;
    return false;
}

bool TdArticC::buscaCodigo(EditNumerico* caja)
{
    const BusquedaCampo* b = nullptr;
    for (const BusquedaCampo& x : kBusquedas)
        if (caja->objectName() == QLatin1String(x.control)) b = &x;
    if (!b) return false;
    int codigo = 0;
    QString nombre;
    try {
        FbQuery q(baseDatos());
        cPNombres nombres(q);
        if (b->llama(nombres, *this) != 1) return false;  // Esc leaves the box as it was
        codigo = nombres.*(b->miembro);
        nombre = nombres.nombre;
    } catch (const FbError& e) {
        mensajes::muestra(e.mensaje(), windowTitle(), mensajes::Tipo::Error);
        return false;
    }
    caja->setValor(codigo);
    if (caja == cxStatus) {
        cxLStatus->setText(nombre);
        return true;  // the status box leaves the focus where it was
    }
    if (auto* etiqueta = findChild<QLabel*>(caja->objectName() + QStringLiteral("Nom"))) etiqueta->setText(nombre);
    caja->setFocus();
    return true;
}

VALDRIK_REGISTRA_CLASE_WIDGET(TdArticC);
