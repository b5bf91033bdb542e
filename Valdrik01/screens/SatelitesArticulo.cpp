#include "screens/SatelitesArticulo.h"

#include "platform/dataset/ConjuntoDatos.h"
#include "platform/dataset/ModeloConjunto.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/BotonElipsis.h"
#include "platform/widgets/EditTexto.h"
#include "helpers/Vldponenombres.h"
#include "runtime/cDMGeneral.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>
#include <optional>
#include <vector>

struct SateliteArticulo::Definicion {
    const char* item;
    const char* tabla;
    const char* columnaArticulo;          // the column holding the article's code
    std::vector<const char*> llaves;      // the rest of the key
    // Columns the user writes (key included), with their captions; "" = not shown.
    std::vector<std::pair<const char*, const char*>> columnas;
    const char* nombre;                   // the joined name's expression
    const char* tablaNombre;              // its table code
    const char* joinNombre;               // its join condition (n = joined, s = satellite)
    const char* tituloNombre;
    bool codigoEnBlanco;                  // an empty supplier's code is stored as one blank
    const char* fijas = "";               // further key columns stored as 0
    bool totalesPaquete = false;          // the kit's value columns and footer sums
};

namespace {

using Def = SateliteArticulo::Definicion;

const Def kSatelites[] = {
    {"Proveedores", "ARTIP_", "CODART", {"PROVEEDOR", "CODPROV"},
     {{"PROVEEDOR", "Código"}, {"CODPROV", "ID. Proveedor"}, {"DIASSURTIDO", "Días Surtido"},
      {"DESCUENTO", "Descuento"}, {"DIASCRED", "Días Cred."}},
     "n.Nombre", "PROVE_", "n.Codigo = s.Proveedor", "Nombre", true},
    {"Equivalencias", "ARTIE_", "CODART", {"PROVEEDOR", "CODPROV"},
     {{"PROVEEDOR", "Código"}, {"CODPROV", "ID. Proveedor"}, {"DIASSURTIDO", "Días Surtido"},
      {"DESCUENTO", "Descuento"}, {"DIASCRED", "Días Cred."}},
     "n.Nombre", "PROVE_", "n.Codigo = s.Proveedor", "Nombre", true},
    {"Paquetes", "PAQUE_", "CODIGO", {"CODART"},
     {{"CODART", "Código"}, {"CANTIDAD", "Cant."}, {"ALMACEN", "Alm."}},
     "n.Nombre", "ARTIC_", "n.Codigo = s.CodArt", "Descripción", false, "", true},
    {"Precios", "ARTPR_", "CODART", {"TIPO"},
     {{"TIPO", "Tipo"}, {"PRECIO", "Precio"}, {"MARGEN", "Margen"}},
     "n.Nombre", "TPREC_", "n.Tipo = s.Tipo", "Nombre", false},
    {"Artículo por Cliente", "ARTCL_", "CODART", {"PROVEEDOR", "CODPROV"},
     {{"CODPROV", "Cod. Art. Cliente"}, {"NOMPROV", "Nombre Articulo Cliente"}, {"PROVEEDOR", "Cliente"},
      {"DIASSURTIDO", ""}, {"DESCUENTO", ""}, {"DIASCRED", ""}},
     "n.Nombre", "CLIEN_", "n.Codigo = s.Proveedor", "Nombre Cliente", false},
    // country level only: the lower levels of the political structure are always 0
    {"Descripción por País", "ARTDP_", "CODART", {"PAIS"},
     {{"PAIS", "Pais"}, {"NOMBRE", "Descripción para el País"}, {"CORTO", "Corto Pais"}},
     "n.Nombre", "CNTRY_",
     "n.Pais = s.Pais and n.Estado = 0 and n.Municipio = 0 and n.Poblacion = 0 and n.Colonia = 0",
     "Nombre Pais", false, "ESTADO MUNICIPIO POBLACION COLONIA"},
    {"Financiera", "FCOMI_", "CODART", {"CODARTCOMI"},
     {{"CODARTCOMI", "Cod. Artículo Comisiones"}},
     "n.Nombre", "ARTIC_", "n.Codigo = s.CodArtComi", "Nom. Artículo Comisiones", false},
};

enum class Catalogo { Proveedor, Cliente, Articulo, Almacen, TipoPrecio, Pais };

// The look-up behind a code cell of a satellite.
struct BusquedaCelda {
    const char* item;
    const char* campo;
    Catalogo catalogo;
    bool f9;
};
const BusquedaCelda kBusquedas[] = {
    {"Proveedores", "PROVEEDOR", Catalogo::Proveedor, true},
    {"Equivalencias", "PROVEEDOR", Catalogo::Proveedor, true},
    {"Paquetes", "CODART", Catalogo::Articulo, true},
    {"Paquetes", "ALMACEN", Catalogo::Almacen, false},
    {"Precios", "TIPO", Catalogo::TipoPrecio, true},
    {"Descripción por País", "PAIS", Catalogo::Pais, false},
    {"Artículo por Cliente", "PROVEEDOR", Catalogo::Cliente, false},
    {"Financiera", "CODARTCOMI", Catalogo::Articulo, false},
};

const BusquedaCelda* busquedaDe(const Def& d, const QString& campo)
{
    for (const BusquedaCelda& b : kBusquedas)
        if (QString::fromUtf8(b.item) == QString::fromUtf8(d.item) && campo == QLatin1String(b.campo)) return &b;
    return nullptr;
}

struct Eleccion {
    QVariant codigo;
    QString nombre;
};

// Runs the helper's look-up of a catalog; nothing when the user did not take a row.
std::optional<Eleccion> elige(Catalogo c, FbDatabase& db)
{
    FbQuery q(db);
    cPNombres n(q);
    switch (c) {
    case Catalogo::Proveedor:
        if (n.buscaProveedor() != 1) return std::nullopt;
        return Eleccion{n.cliPro, n.nombre};
    case Catalogo::Cliente:
        if (n.buscaCliente() != 1) return std::nullopt;
        return Eleccion{n.cliPro, n.nombre};
    case Catalogo::Articulo:
        if (n.buscaArticulo(QStringLiteral(" ")) != 1) return std::nullopt;
        return Eleccion{n.codArt.trimmed(), n.nombre};
    case Catalogo::Almacen:
        if (n.buscaAlmacen() != 1) return std::nullopt;
        return Eleccion{n.almacen, n.nombre};
    case Catalogo::TipoPrecio:
        if (n.buscaTipoPrecio() != 1) return std::nullopt;
        return Eleccion{n.tipoPrecio, n.nombre};
    case Catalogo::Pais:
        if (n.buscaPais() != 1) return std::nullopt;
        return Eleccion{n.pais, n.nombre};
    }
    return std::nullopt;
}

// The editor of a code cell: the grid's usual line editor with the ellipsis button,
// whose press closes the editor and opens the look-up; only a take changes the cell.
class DelegadoBusqueda : public QStyledItemDelegate {
public:
    DelegadoBusqueda(SateliteArticulo* satelite, QString campo, bool f9)
        : QStyledItemDelegate(satelite), satelite_(satelite), campo_(std::move(campo)), f9_(f9)
    {
    }
    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* e = new EditTexto(padre);
        e->setFrame(false);
        auto* boton = new BotonElipsis(e);
        boton->setTecla(f9_ ? Qt::Key_F9 : BotonElipsis::SinTecla);
        auto* yo = const_cast<DelegadoBusqueda*>(this);
        connect(boton, &BotonElipsis::pulsado, yo, [yo, e] {
            emit yo->closeEditor(e, QAbstractItemDelegate::NoHint);
            yo->satelite_->buscaCelda(yo->campo_);
        });
        return e;
    }

private:
    SateliteArticulo* satelite_;
    QString campo_;
    bool f9_;
};

}  // namespace

const SateliteArticulo::Definicion* SateliteArticulo::de(const QString& item)
{
    for (const Def& d : kSatelites)
        if (QString::fromUtf8(d.item) == item) return &d;
    return nullptr;
}

SateliteArticulo::SateliteArticulo(const Definicion& definicion, QWidget* padre)
    : QWidget(padre), def_(definicion)
{
    auto* raiz = new QVBoxLayout(this);
    grid_ = new GridDatos(this);
    grid_->setObjectName(QStringLiteral("grid") + QString::fromLatin1(def_.tabla));
    raiz->addWidget(grid_, 1);
    auto* botones = new QHBoxLayout;
    bAgregar = new QPushButton(QStringLiteral("Agregar"), this);
    bBorrar = new QPushButton(QStringLiteral("Borrar"), this);
    bGrabar = new QPushButton(QStringLiteral("Grabar"), this);
    botones->addWidget(bAgregar);
    botones->addWidget(bGrabar);
    botones->addWidget(bBorrar);
    botones->addStretch();
    raiz->addLayout(botones);
    connect(bAgregar, &QPushButton::clicked, this, &SateliteArticulo::agregarClick);
    connect(bBorrar, &QPushButton::clicked, this, &SateliteArticulo::borrarClick);
    connect(bGrabar, &QPushButton::clicked, this, [this] { graba(); });
    grid_->vista()->installEventFilter(this);
}

bool SateliteArticulo::tieneBusqueda(const QString& campo) const { return busquedaDe(def_, campo) != nullptr; }

bool SateliteArticulo::busquedaConF9(const QString& campo) const
{
    const BusquedaCelda* b = busquedaDe(def_, campo);
    return b && b->f9;
}

bool SateliteArticulo::eventFilter(QObject* objeto, QEvent* evento)
{
    // F9 on a code cell that is not being edited opens its look-up as the cell's button would
    if (objeto == grid_->vista() && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F9) {
        auto* modelo = qobject_cast<ModeloConjunto*>(grid_->vista()->model());
        const QModelIndex i = grid_->vista()->currentIndex();
        for (const BusquedaCelda& b : kBusquedas)
            if (modelo && i.isValid() && b.f9 && QString::fromUtf8(b.item) == QString::fromUtf8(def_.item) &&
                modelo->columnaDeCampo(QLatin1String(b.campo)) == i.column()) {
                buscaCelda(QLatin1String(b.campo));
                return true;
            }
    }
    return QWidget::eventFilter(objeto, evento);
}

bool SateliteArticulo::buscaCelda(const QString& campo)
{
    const BusquedaCelda* b = busquedaDe(def_, campo);
    if (!b || !modificar_ || !datos_ || !datos_->active() || (datos_->isEmpty() && !datos_->editando())) return false;
    std::optional<Eleccion> e;
    try {
        e = elige(b->catalogo, datos_->database());
    } catch (const std::exception& error) {
        mensajes::error(QString::fromUtf8(error.what()));
        return false;
    }
    if (!e) return false;  // Esc leaves the cell as it was
    try {
        if (!datos_->editando()) datos_->edit();
        datos_->fieldByName(campo).set(e->codigo);
        // the name shown beside the code belongs to the row's first key
        if (campo == QLatin1String(def_.llaves.front()))
            datos_->fieldByName(QStringLiteral("NOMBREUNIDO")).setString(e->nombre);
    } catch (const FbError& error) {
        mensajes::error(error.mensaje());
        return false;
    }
    return true;
}

SateliteArticulo::~SateliteArticulo()
{
    delete datos_;  // before its transaction
    datos_ = nullptr;
}

void SateliteArticulo::prepara(FbDatabase& db, const QString& codArt, bool modificar)
{
    codArt_ = codArt.trimmed().toUpper();
    modificar_ = modificar;
    if (datos_ && datos_->editando()) datos_->cancel();
    if (tr_ && tr_->inTransaction()) tr_->commit();
    delete datos_;
    datos_ = nullptr;
    tr_ = std::make_unique<FbTransaction>(db);
    datos_ = new ConjuntoDatos(db, tr_.get());
    const QString t = tablaActual(def_.tabla);
    const QString art = QString::fromLatin1(def_.columnaArticulo);
    QStringList todas{art};
    for (const auto& [c, titulo] : def_.columnas) todas << QString::fromLatin1(c);
    QStringList campos;
    for (const QString& c : todas) campos << QStringLiteral("s.") + c;
    // the component's values times the quantity; the refresh re-reads them after a post
    const QString totales = def_.totalesPaquete
                                ? QStringLiteral(", (s.Cantidad * n.Precio) as TOTPRECIO, (s.Cantidad * n.CtoPro) as TOTCTOPRO"
                                                 ", (s.Cantidad * n.CtoUlt) as TOTCTOULT, (s.Cantidad * n.CtoRep) as TOTCTOREP")
                                : QString();
    const QString select = QStringLiteral("select %1, %2 as NOMBREUNIDO%6 from %3 s left outer join %4 n on %5 where ")
                               .arg(campos.join(QStringLiteral(", ")), QLatin1String(def_.nombre), t,
                                    tablaActual(def_.tablaNombre), QLatin1String(def_.joinNombre), totales);
    QStringList llave{QStringLiteral("%1 = :OLD_%1").arg(art)};
    QStringList llaveNueva{QStringLiteral("s.%1 = :%1").arg(art)};
    for (const char* k : def_.llaves) {
        llave << QStringLiteral("%1 = :OLD_%1").arg(QLatin1String(k));
        llaveNueva << QStringLiteral("s.%1 = :%1").arg(QLatin1String(k));
    }
    datos_->setSelectSQL(select + QStringLiteral("s.%1 = :ARTICULO order by 2").arg(art));
    datos_->setRefreshSQL(select + llaveNueva.join(QStringLiteral(" and ")));
    if (modificar_) {
        QStringList sets, valores;
        for (const QString& c : todas) {
            sets << QStringLiteral("%1 = :%1").arg(c);
            valores << QLatin1Char(':') + c;
        }
        QStringList columnasInsert = todas;
        for (const QString& c : QString::fromLatin1(def_.fijas).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            columnasInsert << c;
            valores << QStringLiteral("0");
        }
        datos_->setInsertSQL(QStringLiteral("insert into %1 (%2) values (%3)")
                                 .arg(t, columnasInsert.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
        datos_->setModifySQL(QStringLiteral("update %1 set %2 where %3")
                                 .arg(t, sets.mid(1).join(QStringLiteral(", ")), llave.join(QStringLiteral(" and "))));
        datos_->setDeleteSQL(QStringLiteral("delete from %1 where %2").arg(t, llave.join(QStringLiteral(" and "))));
    }
    datos_->setAutoEdit(modificar_);
    datos_->onNewRecord = [this, art](ConjuntoDatos& c) { c.fieldByName(art).setString(codArt_); };
    datos_->beforePost = [this](ConjuntoDatos& c) {
        if (def_.codigoEnBlanco && c.fieldByName(QStringLiteral("CODPROV")).asString().trimmed().isEmpty())
            c.fieldByName(QStringLiteral("CODPROV")).setString(QStringLiteral(" "));
    };
    // each row is kept the moment it is posted or deleted
    datos_->afterPost = [this](ConjuntoDatos&) { tr_->commitRetaining(); };
    datos_->afterDelete = [this](ConjuntoDatos&) { tr_->commitRetaining(); };
    datos_->paramByName(QStringLiteral("ARTICULO")).setString(codArt_);
    auto* modelo = new ModeloConjunto(datos_, datos_);
    const bool kit = def_.totalesPaquete;
    for (const auto& [c, titulo] : def_.columnas) {
        if (!*titulo) continue;
        const bool cantidad = kit && QLatin1String(c) == QLatin1String("CANTIDAD");
        modelo->agregaColumna(QString::fromLatin1(c), QString::fromUtf8(titulo),
                              cantidad ? MascaraColumna::numero(QStringLiteral(",0.00000000;-,0.00000000"))
                                       : MascaraColumna(),
                              modificar_);
        if (QLatin1String(c) == QLatin1String(def_.llaves.front()))
            modelo->agregaColumna(QStringLiteral("NOMBREUNIDO"), QString::fromUtf8(def_.tituloNombre));
    }
    const char* const totalesKit[][2] = {{"TOTPRECIO", "T.Prec."},
                                         {"TOTCTOPRO", "T.Cto.P."},
                                         {"TOTCTOULT", "T.Cto.U."},
                                         {"TOTCTOREP", "T.Cto.R."}};
    if (kit)
        for (const auto& [campo, titulo] : totalesKit)
            modelo->agregaColumna(QLatin1String(campo), QString::fromUtf8(titulo),
                                  MascaraColumna::numero(QStringLiteral(",0.00;-,0.00")));
    grid_->setModelo(modelo);
    // the columns are the same for every article: their editors are set once
    for (const auto& [c, titulo] : def_.columnas) {
        const BusquedaCelda* b = busquedaDe(def_, QString::fromLatin1(c));
        const int columna = modelo->columnaDeCampo(QString::fromLatin1(c));
        if (b && columna >= 0 && !grid_->vista()->itemDelegateForColumn(columna))
            grid_->vista()->setItemDelegateForColumn(columna,
                                                     new DelegadoBusqueda(this, QString::fromLatin1(c), b->f9));
    }
    grid_->quitaResumenes();
    if (kit) {
        grid_->agregaResumen(modelo->columnaDeCampo(QStringLiteral("CANTIDAD")), GridDatos::Resumen::Suma,
                             QStringLiteral("#,0.000"));
        for (const auto& [campo, titulo] : totalesKit)
            grid_->agregaResumen(modelo->columnaDeCampo(QLatin1String(campo)), GridDatos::Resumen::Suma,
                                 QStringLiteral("#,0.00"));
    }
    bAgregar->setEnabled(modificar_);
    bBorrar->setEnabled(modificar_);
    bGrabar->setEnabled(modificar_);
    try {
        datos_->open();
    } catch (const FbError&) {
        // a list that cannot be read stays empty
    }
}

void SateliteArticulo::agregarClick()
{
    if (!modificar_ || !datos_) return;
    if (!datos_->active()) datos_->open();
    datos_->append();
}

bool SateliteArticulo::graba()
{
    if (!datos_ || !datos_->editando()) return true;
    try {
        datos_->post();
        return true;
    } catch (const FbError& e) {
        // the row stays in editing; what the other rows hold is already kept
        mensajes::error(e.mensaje());
        return false;
    }
}

void SateliteArticulo::borrarClick()
{
    if (!modificar_ || !datos_ || !datos_->active() || datos_->isEmpty()) return;
    try {
        datos_->remove();
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    }
}
