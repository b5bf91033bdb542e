#include "screens/TdConsArticFoto.h"

#include "dialogs/MantenimientoCatalogo.h"
#include "dialogs/TdSelFrame.h"
#include "helpers/ExistenciasSucursales.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/MascaraColumna.h"
#include "platform/grid/ModeloConsulta.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

// A grid over a query of its own on the company connection.
struct TdConsArticFoto::Lista {
    explicit Lista(QWidget* padre)
        : tr(*DMValdrik->IBBasesD1, FbTransaction::Modo::SoloLectura), q(*DMValdrik->IBBasesD1, &tr),
          modelo(new ModeloConsulta(&q, padre)), grid(new GridDatos(padre))
    {
        grid->setModelo(modelo);
        grid->setAjustarColumnas(true);
    }
    ~Lista() { modelo->cierra(); }
    void abre(const QString& sql, const QString& codigo)
    {
        modelo->cierra();
        q.close();
        try {
            if (tr.inTransaction()) tr.commit();
            q.setSQL(sql);
            q.paramByName(QStringLiteral("codigo")).set(codigo);
            modelo->abre();
            while (modelo->canFetchMore({})) modelo->fetchMore({});
        } catch (const FbError& e) {
            modelo->cierra();
            mensajes::error(e.mensaje());
        }
    }
    void cierra()
    {
        modelo->cierra();
        q.close();
        if (tr.inTransaction()) tr.deshaceSinFallar();
    }
    FbTransaction tr;
    FbQuery q;
    ModeloConsulta* modelo;
    GridDatos* grid;
};

namespace {

QLineEdit* soloLectura(QWidget* padre, const char* nombre)
{
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromLatin1(nombre));
    e->setReadOnly(true);
    return e;
}

QString precioTexto(double v) { return QLocale(QLocale::English).toString(v, 'f', 2); }

// Runs a step on one kind of event of a control (double clicks on the pictures, the
// focus entering the code box).
class AlEvento : public QObject {
public:
    AlEvento(QObject* padre, QEvent::Type tipo, std::function<void()> f, bool consume)
        : QObject(padre), tipo_(tipo), f_(std::move(f)), consume_(consume)
    {
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != tipo_) return false;
        f_();
        return consume_;
    }

private:
    QEvent::Type tipo_;
    std::function<void()> f_;
    bool consume_;
};

}  // namespace

TdConsArticFoto::TdConsArticFoto(QWidget* padre) : Pantalla(padre)
{
    if (!DMValdrik || !DMValdrik->IBBasesD1) throw FbError(QStringLiteral("No hay una empresa abierta."));
    setWindowTitle(QStringLiteral("Consulta de Artículos con Fotografía y Descripción"));
    resize(1000, 700);
    auto* raiz = new QVBoxLayout(this);
    paneles_ = new QStackedWidget(this);
    raiz->addWidget(paneles_);
    auto* datos = new QWidget(paneles_);
    auto* ld = new QVBoxLayout(datos);

    auto* cab = new QHBoxLayout;
    cab->addWidget(new QLabel(QStringLiteral("Código de Artículo:"), datos));
    vCodigo = new EditBusqueda(datos);
    vCodigo->setObjectName(QStringLiteral("vCodigo"));
    vCodigo->setMayusculas(true);
    cab->addWidget(vCodigo);
    lNombre = new QLabel(QStringLiteral("*** NO REGISTRADO ***"), datos);
    lNombre->setObjectName(QStringLiteral("lNombre"));
    cab->addWidget(lNombre, 1);
    ld->addLayout(cab);

    auto* medio = new QHBoxLayout;
    vDescr = new QPlainTextEdit(datos);
    vDescr->setObjectName(QStringLiteral("vDescr"));
    vDescr->setReadOnly(true);
    medio->addWidget(vDescr, 2);
    auto* fotoCol = new QVBoxLayout;
    cbFoto = new QCheckBox(QStringLiteral("Mostrar fotografía"), datos);
    cbFoto->setObjectName(QStringLiteral("cbFoto"));
    iFoto = new QLabel(datos);
    iFoto->setObjectName(QStringLiteral("iFoto"));
    iFoto->setMinimumSize(200, 150);
    iFoto->setAlignment(Qt::AlignCenter);
    iFoto->hide();
    fotoCol->addWidget(cbFoto);
    fotoCol->addWidget(iFoto, 1);
    medio->addLayout(fotoCol, 1);
    auto* detalle = new QGroupBox(QStringLiteral("Detalle:"), datos);
    auto* fd = new QFormLayout(detalle);
    vUbicacion = soloLectura(detalle, "vUbicacion");
    vCodBarra = soloLectura(detalle, "vCodBarra");
    vCodProv = soloLectura(detalle, "vCodProv");
    vLinea = soloLectura(detalle, "vLinea");
    vUnidad = soloLectura(detalle, "vUnidad");
    fd->addRow(QStringLiteral("Ubicación:"), vUbicacion);
    fd->addRow(QStringLiteral("Código de Fábrica:"), vCodBarra);
    fd->addRow(QStringLiteral("Código Modelo:"), vCodProv);
    fd->addRow(QStringLiteral("Línea:"), vLinea);
    fd->addRow(QStringLiteral("Unidad de Venta:"), vUnidad);
    medio->addWidget(detalle, 2);
    ld->addLayout(medio);

    auto* abajo = new QHBoxLayout;
    auto* gp = new QGroupBox(QStringLiteral("Precios"), datos);
    auto* lp = new QVBoxLayout(gp);
    auto* fp = new QHBoxLayout;
    fp->addWidget(new QLabel(QStringLiteral("Precio Público:"), gp));
    lPrecio = new QLabel(QStringLiteral("0.00"), gp);
    lPrecio->setObjectName(QStringLiteral("lPrecio"));
    fp->addWidget(lPrecio, 1);
    lp->addLayout(fp);
    precios_ = std::make_unique<Lista>(gp);
    precios_->modelo->agregaColumna(QStringLiteral("TIPO"), QStringLiteral("Tipo"));
    precios_->modelo->agregaColumna(QStringLiteral("NOMBRE"), QStringLiteral("Nombre"));
    precios_->modelo->agregaColumna(QStringLiteral("PRECIO"), QStringLiteral("Precio"), MascaraColumna::numero(QStringLiteral(",0.00;-,0.00")));
    gPrecios = precios_->grid;
    gPrecios->setObjectName(QStringLiteral("gPrecios"));
    lp->addWidget(gPrecios);
    abajo->addWidget(gp, 1);

    auto* gi = new QGroupBox(QStringLiteral("Inventario"), datos);
    auto* li = new QVBoxLayout(gi);
    tInventario = new QTabWidget(gi);
    tInventario->setObjectName(QStringLiteral("tInventario"));
    exist_ = std::make_unique<Lista>(tInventario);
    const MascaraColumna cant = MascaraColumna::numero(QStringLiteral(",0.00;-,0.00"));
    exist_->modelo->agregaColumna(QStringLiteral("NOMALM"), QStringLiteral("Almacén"));
    exist_->modelo->agregaColumna(QStringLiteral("LOTE"), QStringLiteral("Lote"));
    exist_->modelo->agregaColumna(QStringLiteral("SALDOUNI1"), QStringLiteral("Cant. P."), cant);
    exist_->modelo->agregaColumna(QStringLiteral("SALDOUNI2"), QStringLiteral("Cant. S."), cant);
    gExist = exist_->grid;
    gExist->setObjectName(QStringLiteral("gExist"));
    gExist->agregaResumen(2, GridDatos::Resumen::Suma);
    gExist->agregaResumen(3, GridDatos::Resumen::Suma);
    tInventario->addTab(gExist, QStringLiteral("Sucursal Principal"));
    dxMDEmpExist = new QTableWidget(0, 5, tInventario);
    dxMDEmpExist->setObjectName(QStringLiteral("dxMDEmpExist"));
    dxMDEmpExist->setHorizontalHeaderLabels({QStringLiteral("Empresa"), QStringLiteral("Código"), QStringLiteral("Almacén"),
                                             QStringLiteral("Cant. P."), QStringLiteral("Cant. S.")});
    dxMDEmpExist->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dxMDEmpExist->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    dxMDEmpExist->verticalHeader()->hide();
    tInventario->addTab(dxMDEmpExist, QStringLiteral("Otras Surcursales"));
    li->addWidget(tInventario);
    abajo->addWidget(gi, 2);
    ld->addLayout(abajo, 1);
    paneles_->addWidget(datos);

    fotoGrande_ = new QLabel(paneles_);
    fotoGrande_->setObjectName(QStringLiteral("iFotoGrande"));
    fotoGrande_->setAlignment(Qt::AlignCenter);
    paneles_->addWidget(fotoGrande_);
    iFoto->installEventFilter(new AlEvento(this, QEvent::MouseButtonDblClick, [this] {
        fotoGrande_->setPixmap(iFoto->pixmap());
        paneles_->setCurrentIndex(1);
    }, true));
    fotoGrande_->installEventFilter(new AlEvento(this, QEvent::MouseButtonDblClick, [this] {
        fotoGrande_->clear();
        paneles_->setCurrentIndex(0);
    }, true));

    vCodigo->setSelector([this]() -> std::optional<EditBusqueda::Eleccion> {
        std::unique_ptr<QObject> o(RegistroClases::instancia().creaClase(QStringLiteral("TdSelArtic"), this));
        auto* d = qobject_cast<TdSelFrame*>(o.get());
        if (!d || d->exec() != 1) return std::nullopt;
        return EditBusqueda::Eleccion{d->seleccion, d->FieldByName(QStringLiteral("NOMBRE")).asString()};
    });
    vCodigo->setEtiqueta(lNombre);
    vCodigo->installEventFilter(new AlEvento(this, QEvent::FocusIn, [this] { LimpiarCampos(); }, false));
    connect(cbFoto, &QCheckBox::toggled, this, [this](bool si) {
        if (si && !fotoCargada) ponFoto();
        iFoto->setVisible(si);
    });
    connect(tInventario, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1) abreEmpresas();
    });
    teclas()->setTecla(vCodigo, QKeyCombination(Qt::Key_Return), [this] {
        procesaCodigo();
        vCodigo->selectAll();
    });
    teclas()->setTecla(vCodigo, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Cierra);
    teclas()->setTecla(cbFoto, QKeyCombination(Qt::Key_Escape), [this] { vCodigo->setFocus(); });
}

TdConsArticFoto::~TdConsArticFoto()
{
    disconnect(tInventario, nullptr, this, nullptr);
}

void TdConsArticFoto::muestraModal(QWidget* padre)
{
    QDialog d(padre);
    auto* l = new QVBoxLayout(&d);
    l->setContentsMargins(0, 0, 0, 0);
    auto* p = new TdConsArticFoto(&d);
    l->addWidget(p);
    d.setWindowTitle(p->windowTitle());
    d.resize(p->size());
    d.exec();
}

void TdConsArticFoto::alMostrar()
{
    paneles_->setCurrentIndex(0);
    vCodigo->setFocus();
}

void TdConsArticFoto::LimpiarCampos()
{
    lNombre->clear();
    vDescr->clear();
    for (QLineEdit* e : {vUbicacion, vCodBarra, vCodProv, vLinea, vUnidad}) e->clear();
    iFoto->clear();
    fotoGrande_->clear();
    lPrecio->setText(QStringLiteral("0.00"));
    fotoCargada = false;
    precios_->cierra();
    exist_->cierra();
}

void TdConsArticFoto::procesaCodigo()
{
    const QString codigo = vCodigo->text().trimmed();
    QVariantMap fila;
    try {
        FbTransaction tr(*DMValdrik->IBBasesD1, FbTransaction::Modo::SoloLectura);
        FbQuery q(*DMValdrik->IBBasesD1, &tr);
        q.setSQL(QStringLiteral("select a.Codigo, a.Nombre, a.Descr, a.Ubicacion, a.CodBarra, a.CodProv, a.Precio, "
                                "l.Nombre as NomLin, u.Nombre as NomUni\nfrom %1 a\nleft outer join %2 l on "
                                "(l.CenCos = a.Linea and l.Depto = 0)\nleft outer join %3 u on (u.Codigo = a.UVta)\n"
                                "where upper(a.Codigo) = :c or upper(a.CodBarra) = :c or upper(a.CodProv) = :c")
                     .arg(instal.nombreTabla(QStringLiteral("ARTIC_")), instal.nombreTabla(QStringLiteral("FAMIL_")),
                          instal.nombreTabla(QStringLiteral("UNIDA_"))));
        q.paramByName(QStringLiteral("c")).set(codigo.toUpper());
        q.open();
        if (!q.eof())
            for (int i = 0; i < q.fieldCount(); ++i) fila.insert(q.fieldName(i), q.field(i).variant());
        tr.commit();
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    } catch (const ErrorInstalacion& e) {
        mensajes::error(e.mensaje());
    }
    lNombre->clear();
    vDescr->clear();
    for (QLineEdit* e : {vUbicacion, vCodBarra, vCodProv, vLinea, vUnidad}) e->clear();
    lPrecio->setText(QStringLiteral("0.00"));
    if (cbFoto->isChecked()) {
        ponFoto();
        iFoto->show();
    } else {
        iFoto->hide();
    }
    if (!fila.isEmpty()) {
        vCodigo->setText(fila.value(QStringLiteral("CODIGO")).toString());
        lNombre->setText(fila.value(QStringLiteral("NOMBRE")).toString());
        // Descriptions may be stored as rich text; the inquiry shows their words.
        const QString descr = fila.value(QStringLiteral("DESCR")).toString();
        vDescr->setPlainText(Qt::mightBeRichText(descr) ? QTextDocumentFragment::fromHtml(descr).toPlainText() : descr);
        vUbicacion->setText(fila.value(QStringLiteral("UBICACION")).toString());
        vCodBarra->setText(fila.value(QStringLiteral("CODBARRA")).toString());
        vCodProv->setText(fila.value(QStringLiteral("CODPROV")).toString());
        vLinea->setText(fila.value(QStringLiteral("NOMLIN")).toString());
        vUnidad->setText(fila.value(QStringLiteral("NOMUNI")).toString());
        lPrecio->setText(precioTexto(fila.value(QStringLiteral("PRECIO")).toDouble()));
    }
    const QString actual = vCodigo->text().trimmed();
    try {
        precios_->abre(QStringLiteral("select p.Tipo, t.Nombre, p.Precio, p.Margen from %1 p left outer join %2 t on "
                                      "(t.Tipo = p.Tipo) where p.CodArt = :codigo order by p.Tipo")
                           .arg(instal.nombreTabla(QStringLiteral("ARTPR_")), instal.nombreTabla(QStringLiteral("TPREC_"))),
                       actual);
        exist_->abre(QStringLiteral("select e.Almacen, al.Nombre as NomAlm, e.Lote, e.SaldoUni1, e.SaldoUni2 from %1 e "
                                    "left outer join %2 al on (al.Codigo = e.Almacen) where e.Codigo = :codigo "
                                    "order by e.Almacen, e.Lote")
                         .arg(instal.nombreTabla(QStringLiteral("EXIST_")), instal.nombreTabla(QStringLiteral("ALMAC_"))),
                     actual);
    } catch (const ErrorInstalacion& e) {
        mensajes::error(e.mensaje());
    }
}

void TdConsArticFoto::ponFoto()
{
    iFoto->clear();
    const QString codigo = vCodigo->text().trimmed();
    QImage imagen;
    try {
        FbTransaction tr(*DMValdrik->IBBasesD1, FbTransaction::Modo::SoloLectura);
        FbQuery q(*DMValdrik->IBBasesD1, &tr);
        q.setSQL(QStringLiteral("select Foto from %1 where CodArt = :c").arg(instal.nombreTabla(QStringLiteral("ARTFO_"))));
        q.paramByName(QStringLiteral("c")).set(codigo.toUpper());
        q.open();
        if (!q.eof() && !q.fieldByName(QStringLiteral("FOTO")).isNull())
            imagen.loadFromData(q.fieldByName(QStringLiteral("FOTO")).asBytes());
        tr.commit();
    } catch (const FbError&) {
        // no stored photo: the folder is tried next
    } catch (const ErrorInstalacion&) {
    }
    if (imagen.isNull()) {
        const QString carpeta = instal.DirFotosArticulos;
        // The code names a file inside the folder, never a path of its own.
        QString nombre = vCodigo->text().toUpper();
        nombre.remove(u'/').remove(u'\\');
        if (!nombre.isEmpty() && nombre != QLatin1String(".") && nombre != QLatin1String("..") && QDir(carpeta).exists()) {
            const QString archivo = QDir(carpeta).filePath(nombre + QStringLiteral(".jpg"));
            if (QFileInfo::exists(archivo)) imagen.load(archivo);
        }
    }
    if (!imagen.isNull()) iFoto->setPixmap(QPixmap::fromImage(imagen).scaled(iFoto->size(), Qt::KeepAspectRatio));
    fotoCargada = true;
}

void TdConsArticFoto::abreEmpresas()
{
    dxMDEmpExist->setRowCount(0);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const LecturaSucursales l = ExistenciasSucursales(archivoIniPrograma(), EmpresaActual).lee(vCodigo->text());
    QApplication::restoreOverrideCursor();
    const QLocale en(QLocale::English);
    for (const ExistenciaSucursal& e : l.filas) {
        const int f = dxMDEmpExist->rowCount();
        dxMDEmpExist->insertRow(f);
        const QStringList textos = {e.nomCorto, e.codArtic, e.nomAlmacen, en.toString(e.cantP, 'f', 6),
                                    en.toString(e.cantS, 'f', 6)};
        for (int c = 0; c < textos.size(); ++c) dxMDEmpExist->setItem(f, c, new QTableWidgetItem(textos.at(c)));
    }
    if (!l.errores.isEmpty())
        mensajes::advierte(QStringLiteral("No se pudo leer la existencia de:\n%1").arg(l.errores.join(u'\n')));
}

VALDRIK_REGISTRA_CLASE_WIDGET(TdConsArticFoto);
