#include "dialogs/SelArticulos.h"

#include "dialogs/SelComun.h"
#include "dialogs/SelPalabras.h"
#include "helpers/ExistenciasSucursales.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/ModeloConsulta.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditTexto.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/RegistroClases.h"
#include "runtime/Vldrutinas.h"
#include "screens/Derechos.h"
#include "settings/Vldinsta.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace sel;

namespace {

const QString kFormatoPrecio = QStringLiteral(",0.00;-,0.00; ");

// Both boxes' words become one condition each; every part is bound, never pasted.
void agregaCondicion(QString& donde, const QString& condicion)
{
    if (condicion.trimmed().isEmpty()) return;
    donde = donde.isEmpty() ? condicion : QStringLiteral("%1 AND (%2) ").arg(donde, condicion);
}

QString numeroTexto(double v, int decimales)
{
    return QLocale(QLocale::English).toString(v, 'f', decimales);
}

}  // namespace

// ------------------------------------------------------------------ articles

TdSelArtic::TdSelArtic(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s;
              s.caption = QStringLiteral("Búsqueda y Selección de Artículos");
              s.grupoBusqueda = QStringLiteral("Seleccione Producto a Localizar");
              s.etiquetaBusqueda = QStringLiteral("Nombre:");
              s.nombreBuscador = QStringLiteral("cxNombre");
              s.columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Código")},
                            {QStringLiteral("NOMBRE"), QStringLiteral("Nombre/Descripción")},
                            {QStringLiteral("PRECSIVA"), QStringLiteral("Precio s/IVA"), kFormatoPrecio},
                            {QStringLiteral("PRECIVA"), QStringLiteral("Precio c/IVA"), kFormatoPrecio},
                            {QStringLiteral("EXISTENCIAS"), QStringLiteral("Existencia"), kFormatoPrecio},
                            {QStringLiteral("NOMLIN"), QStringLiteral("Línea")}};
              s.campoCodigo = QStringLiteral("CODIGO");
              // The whole statement is built by preparaSentencia: it has two tables of its
              // own besides `tabla` and two conditions.
              s.sentencia = QStringLiteral("{filtro}ORDER BY CODIGO\n");
              s.buscadas = {QStringLiteral("a.NOMBRE")};
              s.opciones = MarcaPrimero | MarcaAlBuscar | NavegaMarcando | TecleoSoloReinicia | TimerHabilitaBuscar
                           | CodigoTexto;
              s.agregar = QStringLiteral("TdArticC");
              s.memoriaSeccion = QStringLiteral("Sel. Ultimo Articulo");
              s.memoriaClave = QStringLiteral("vSelUltArt");
              s.ancho = 900;
              s.alto = 600;
              return s;
          }(),
          padre)
{
    tabla = tablaDe(QStringLiteral("ARTIC_"));
    tablaExistencias = tablaDe(QStringLiteral("EXIST_"));
    modoGrid_ = instal.restGridModeSelArtic != 0;
    cxNombre()->setMayusculas(false);
    cxNombre()->setToolTip(QStringLiteral("Dé el nombre ó parte que desee localizar"));

    cxCodigo_ = new EditTexto(this);
    cxCodigo_->setObjectName(QStringLiteral("cxCodigo"));
    cxCodigo_->setMayusculas(true);
    cxCodigo_->setToolTip(QStringLiteral("Dé el código ó parte que desee localizar"));
    if (auto* grupo = findChild<QGroupBox*>(QStringLiteral("dxLayoutGroupBusqueda")))
        if (auto* fila = qobject_cast<QHBoxLayout*>(grupo->layout())) {
            fila->insertWidget(0, new QLabel(QStringLiteral("Código:"), grupo));
            fila->insertWidget(1, cxCodigo_, 1);
        }
    setTabOrder(cxCodigo_, cxNombre());
    connect(cxCodigo_, &QLineEdit::textEdited, this, [this] { timer()->start(); });

    grid()->setBusquedaIncremental(1);
    connect(modelo(), &QAbstractItemModel::modelReset, this, &TdSelArtic::alAbrirLista);

    // "Tomar" spans the whole width under the list.
    for (int i = 0; i < cuerpo()->count(); ++i) {
        QLayout* fila = cuerpo()->itemAt(i)->layout();
        if (!fila || fila->indexOf(botonTomar()) < 0) continue;
        for (int j = fila->count() - 1; j >= 0; --j)
            if (fila->itemAt(j)->spacerItem()) delete fila->takeAt(j);
        botonTomar()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    MapaTeclas* t = teclas();
    t->setAccion(QKeyCombination(Qt::Key_Return), [this] { EnterArticulo(); });
    t->setAccion(QKeyCombination(Qt::Key_Enter), [this] { EnterArticulo(); });
    t->setAccion(QKeyCombination(Qt::Key_Escape), [this] { EscArticulo(); });
}

// The frame closes its list when it goes; this part must not hear of it by then.
TdSelArtic::~TdSelArtic() { disconnect(modelo(), nullptr, this, nullptr); }

EditTexto* TdSelArtic::cxNombre() const { return static_cast<EditTexto*>(buscador()); }

void TdSelArtic::alAbrirLista()
{
    // Without grid mode the whole result is read at once, as small catalogs expect
    // (totals, incremental search over every row); grid mode reads as the grid scrolls.
    if (modoGrid_) return;
    while (modelo()->canFetchMore({})) modelo()->fetchMore({});
}

void TdSelArtic::preparaSentencia(Sentencia& s, bool)
{
    if (!esIdentificador(tablaExistencias))
        throw std::invalid_argument(QStringLiteral("El nombre de tabla \"%1\" no es válido.")
                                        .arg(tablaExistencias)
                                        .toStdString());
    if (!esIdentificador(tabla))
        throw std::invalid_argument(
            QStringLiteral("El nombre de tabla \"%1\" no es válido.").arg(tabla).toStdString());

    QString donde;
    const CondicionPalabras codigo = condicionPalabras(cxCodigo_->text(), {QStringLiteral("a.CODIGO")}, QStringLiteral("pc"));
    agregaCondicion(donde, codigo.sql);
    for (const auto& [n, v] : codigo.valores) s.valor(n, v);
    agregaCondicion(donde, s.condicion);  // the name box, built by the frame
    s.condicion.clear();
    if (!lineas.trimmed().isEmpty()) {
        const QString l = Rango2Where(lineas, QStringLiteral("a.Linea"));
        if (!l.isEmpty()) donde = donde.isEmpty() ? l : QStringLiteral("%1 And %2").arg(donde, l);
    }

    // The catalog keeps prices either before or after taxes; both are shown.
    const QString factor = QStringLiteral("((coalesce(i1.ImptoN, 0) + coalesce(i2.ImptoN, 0)) * 0.01 + 1)");
    const bool conIva = instal.restPrecIncIVA != 0;
    const QString precIva = conIva ? QStringLiteral("cast(a.PRECIO as double precision)")
                                   : QStringLiteral("cast(a.PRECIO as double precision) * %1").arg(factor);
    const QString precSiva = conIva ? QStringLiteral("cast(a.PRECIO as double precision) / %1").arg(factor)
                                    : QStringLiteral("cast(a.PRECIO as double precision)");
    s.filtro = QStringLiteral("select a.CODIGO, a.NOMBRE, a.PRECIO,\n"
                              "(select sum(saldouni1) from %1 where Codigo=a.Codigo) as Existencias,\n"
                              "l.Nombre as NomLin,\ni1.ImptoN as Impto1,\ni2.ImptoN as Impto2,\n"
                              "%2 as PrecIVA,\n%3 as PrecSIVA\n"
                              "from %4 a\nleft outer join %5 l\non (l.CenCos=a.Linea and l.Depto=0)\n"
                              "left outer join %6 i1\non (i1.Codigo=a.Impto1)\n"
                              "left outer join %6 i2\non (i2.Codigo=a.Impto2)\n")
                   .arg(tablaExistencias, precIva, precSiva, tabla, nombreTabla(QStringLiteral("FAMIL_")),
                        nombreTabla(QStringLiteral("IMPTO_")));
    if (!donde.isEmpty()) s.filtro += QStringLiteral("WHERE %1 \n").arg(donde);
}

void TdSelArtic::EnterArticulo()
{
    if (botonBuscar()->isEnabled())
        sbBuscarClick();
    else
        sbTomarClick();
}

void TdSelArtic::EscArticulo()
{
    if (cxNombre()->hasFocus()) {
        cxCodigo_->setFocus();
        return;
    }
    EscExecute();
}

// ------------------------------------------------------------------ warehouses

TdSelAlmacen::TdSelAlmacen(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s;
              s.caption = QStringLiteral("Seleccione Almacén");
              s.etiquetaBusqueda = QStringLiteral("Localizar:");
              s.nombreBuscador = QStringLiteral("cxLocalizar");
              s.columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Código")},
                            {QStringLiteral("NOMBRE"), QStringLiteral("Descripción")}};
              s.campoCodigo = QStringLiteral("CODIGO");
              s.sentencia = QStringLiteral("select Codigo, Nombre\nfrom {tabla}\n{cond}\norder by Codigo\n");
              s.envoltura = QStringLiteral("where %1");
              s.opciones = MarcaPrimero | MarcaAlBuscar | SinTecleoAutomatico;
              s.agregar = QStringLiteral("TdAlmacenC");
              return s;
          }(),
          padre)
{
    tabla = tablaDe(QStringLiteral("ALMAC_"));
    static_cast<EditTexto*>(buscador())->setMayusculas(false);
    accionAgregar()->setText(QStringLiteral("Mantenimiento a Catálogo de Almacenes"));
    accionAgregar()->setToolTip(QStringLiteral("Mantenimiento a Catálogo de Almacenes"));
    // Each change lists again at once; the button stays ready for a second look.
    connect(buscador(), &QLineEdit::textEdited, this, [this] {
        sbBuscarClick();
        botonBuscar()->setEnabled(true);
    });
    auto* limpia = new QToolButton(botonBuscar()->parentWidget());
    limpia->setObjectName(QStringLiteral("sbLimpiar"));
    limpia->setIcon(QIcon::fromTheme(QStringLiteral("edit-clear")));
    limpia->setText(QStringLiteral("Limpiar"));
    limpia->setToolTip(QStringLiteral("Limpiar"));
    if (auto* fila = qobject_cast<QHBoxLayout*>(botonBuscar()->parentWidget()->layout())) fila->addWidget(limpia);
    connect(limpia, &QToolButton::clicked, this, &TdSelAlmacen::limpiaClick);
    teclas()->setAccion(QKeyCombination(Qt::Key_F9), [this] { sbBuscarClick(); });
}

void TdSelAlmacen::limpiaClick()
{
    buscador()->clear();
    sbBuscarClick();
}

void TdSelAlmacen::alMostrarAntes()
{
    accionAgregar()->setEnabled(!sinMantenimiento && Derechos::derecho(QStringLiteral("Modificar Almacenes"),
                                                                       Derechos::Regla::NoEmpiezaConN));
    if (!tituloForma.isEmpty()) setWindowTitle(tituloForma);
}

void TdSelAlmacen::preparaSentencia(Sentencia& s, bool)
{
    // The whole text is one part here: "planta norte" finds that phrase, not two words.
    const QString texto = buscador()->text().trimmed();
    s.condicion.clear();
    if (texto.isEmpty()) return;
    s.condicion = QStringLiteral("UPPER(Nombre) like UPPER(CAST(:localiza AS VARCHAR(300)))");
    s.valor(QStringLiteral("localiza"), QStringLiteral("%%1%").arg(texto));
}

// ------------------------------------------------------------------ warehouses with stock

TdSelAlmacenConExist::TdSelAlmacenConExist(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s;
              s.caption = QStringLiteral("Seleccione Almacén");
              s.columnas = {{QStringLiteral("ALMACEN"), QStringLiteral("Código")},
                            {QStringLiteral("NOMALM"), QStringLiteral("Nombre")},
                            {QStringLiteral("SALDOUNI1"), QStringLiteral("Cant. P."), QStringLiteral(",0.00;-,0.00")},
                            {QStringLiteral("SALDOUNI2"), QStringLiteral("Cant. S."), QStringLiteral(",0;-,0")}};
              s.campoCodigo = QStringLiteral("ALMACEN");
              s.sentencia = QStringLiteral(
                  "select e.Codigo, max(a.Nombre) as NomArt,\ne.Almacen, max(al.Nombre) as NomAlm,\n"
                  "sum(e.SaldoUni1) SaldoUni1, sum(e.SaldoUni2) SaldoUni2,e.codigo as codartic\n"
                  "from {t:EXIST_} e\nleft outer join {t:ARTIC_} a\non (a.Codigo=e.Codigo)\n"
                  "left outer join {t:ALMAC_} al\non (al.Codigo=e.Almacen)\nwhere e.Codigo=:articulo\n"
                  "group by e.Codigo, e.Almacen\norder by e.Codigo, e.Almacen\n");
              s.opciones = SinBuscador | NavegaMarcando;
              s.agregar = QStringLiteral("TdAlmacenC");
              s.ancho = 640;
              return s;
          }(),
          padre)
{
    tabla = tablaDe(QStringLiteral("ALMAC_"));
    accionAgregar()->setText(QStringLiteral("Mantenimiento a Catálogo de Almacenes"));
    accionAgregar()->setToolTip(QStringLiteral("Mantenimiento a Catálogo de Almacenes"));

    auto* grupo = new QGroupBox(QStringLiteral("Almacenes del"), this);
    grupo->setObjectName(QStringLiteral("dxLayoutGroupArticulo"));
    auto* fila = new QHBoxLayout(grupo);
    fila->addWidget(new QLabel(QStringLiteral("Artículo:"), grupo));
    lArticulo_ = new QLabel(grupo);
    lArticulo_->setObjectName(QStringLiteral("lArticulo"));
    fila->addWidget(lArticulo_, 1);

    // The frame's grid becomes the first page; the branches get the second.
    paginas_ = new QTabWidget(this);
    paginas_->setObjectName(QStringLiteral("cxPageControl1"));
    const int posicion = cuerpo()->indexOf(grid());
    cuerpo()->removeWidget(grid());
    auto* principal = new QWidget(paginas_);
    auto* lp = new QVBoxLayout(principal);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(grid());
    paginas_->addTab(principal, QStringLiteral("Sucursal Principal"));
    dxMDEmpExist_ = new QTableWidget(0, 5, paginas_);
    dxMDEmpExist_->setObjectName(QStringLiteral("dxMDEmpExist"));
    dxMDEmpExist_->setHorizontalHeaderLabels(
        {QStringLiteral("Empresa"), QStringLiteral("Código"), QStringLiteral("Almacen"), QStringLiteral("Cant. P."),
         QStringLiteral("Cant. S.")});
    dxMDEmpExist_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dxMDEmpExist_->setSelectionBehavior(QAbstractItemView::SelectRows);
    dxMDEmpExist_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    dxMDEmpExist_->verticalHeader()->hide();
    paginas_->addTab(dxMDEmpExist_, QStringLiteral("Otras Sucursales"));
    cuerpo()->insertWidget(posicion, grupo);
    cuerpo()->insertWidget(posicion + 1, paginas_, 1);
    connect(paginas_, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1) llenaSucursales();
    });

    grid()->agregaResumen(2, GridDatos::Resumen::Suma, QStringLiteral("#,0.00"));
    grid()->agregaResumen(3, GridDatos::Resumen::Suma, QStringLiteral("#,0"));
    grid()->setOrdenable(false);
    connect(grid(), &GridDatos::filaActualCambiada, this, [this](int) { muestraArticulo(); });
}

TdSelAlmacenConExist::~TdSelAlmacenConExist() { disconnect(grid(), nullptr, this, nullptr); }

void TdSelAlmacenConExist::alMostrarAntes()
{
    accionAgregar()->setEnabled(
        Derechos::derecho(QStringLiteral("Modificar Almacenes"), Derechos::Regla::NoEmpiezaConN));
    paginas_->setCurrentIndex(0);
}

void TdSelAlmacenConExist::preparaSentencia(Sentencia& s, bool)
{
    s.valor(QStringLiteral("articulo"), articulo.trimmed().toUpper());
}

void TdSelAlmacenConExist::muestraArticulo()
{
    const int f = filaActual();
    lArticulo_->setText(f >= 0 ? valorFila(f, QStringLiteral("NOMART")).toString() : QString());
}

bool TdSelAlmacenConExist::alTomar(const QList<int>& filas)
{
    almacen = QString::number(valorFila(filas.front(), QStringLiteral("ALMACEN")).toLongLong());
    nombreAlmacen = valorFila(filas.front(), QStringLiteral("NOMALM")).toString();
    return true;
}

void TdSelAlmacenConExist::llenaSucursales()
{
    dxMDEmpExist_->setRowCount(0);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const LecturaSucursales l = ExistenciasSucursales(archivoIniPrograma(), EmpresaActual).lee(articulo);
    QApplication::restoreOverrideCursor();
    for (const ExistenciaSucursal& e : l.filas) {
        const int f = dxMDEmpExist_->rowCount();
        dxMDEmpExist_->insertRow(f);
        const QStringList textos = {e.nomCorto, e.codArtic, e.nomAlmacen, numeroTexto(e.cantP, 2),
                                    numeroTexto(e.cantS, 2)};
        for (int c = 0; c < textos.size(); ++c) {
            auto* item = new QTableWidgetItem(textos.at(c));
            if (c >= 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            dxMDEmpExist_->setItem(f, c, item);
        }
    }
    if (!l.errores.isEmpty())
        mensajes::advierte(QStringLiteral("No se pudo leer la existencia de:\n%1").arg(l.errores.join(u'\n')));
}

VALDRIK_REGISTRA_SEL(TdSelArtic);
VALDRIK_REGISTRA_SEL(TdSelAlmacen);
VALDRIK_REGISTRA_SEL(TdSelAlmacenConExist);
