#include "cfdi/dialogs/Vldvqxselecsucursal.h"

#include "platform/grid/GridDatos.h"
#include "platform/grid/MascaraColumna.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/Mensajes.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "settings/Vldinsta.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kSeccion = QStringLiteral("InstalacionHestian");
const QString kClave = QStringLiteral("IniEmpresas");

TdVqxSelecSucursal::SelectorArchivo& selector()
{
    static TdVqxSelecSucursal::SelectorArchivo s;
    return s;
}

// The check column keeps its number where the footer sums it.
class ModeloEmpresas : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;
    QVariant data(const QModelIndex& i, int rol) const override
    {
        if (rol == rolgrid::Valor) {
            if (i.column() == TdVqxSelecSucursal::Activo)
                return QStandardItemModel::data(i, Qt::CheckStateRole).toInt() == Qt::Checked ? 1 : 0;
            return QStandardItemModel::data(i, Qt::DisplayRole);
        }
        return QStandardItemModel::data(i, rol);
    }
};

}  // namespace

void TdVqxSelecSucursal::setSelectorArchivo(SelectorArchivo s) { selector() = std::move(s); }

TdVqxSelecSucursal::TdVqxSelecSucursal(QWidget* padre) : Pantalla(padre)
{
    setWindowTitle(QStringLiteral("Paylet Instalaciones"));
    auto* cuerpo = new QVBoxLayout(this);
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("Empresas Hestian:"), this));
    cxVqxIniEmpresas = new QLineEdit(this);
    cxVqxIniEmpresas->setObjectName(QStringLiteral("cxVqxIniEmpresas"));
    fila->addWidget(cxVqxIniEmpresas, 1);
    btnBuscar = new QPushButton(QStringLiteral("..."), this);
    btnBuscar->setToolTip(QStringLiteral("Buscar el archivo de empresas"));
    fila->addWidget(btnBuscar);
    cxAbrir = new QPushButton(QStringLiteral("Abrir"), this);
    cxAbrir->setObjectName(QStringLiteral("cxAbrir"));
    fila->addWidget(cxAbrir);
    cuerpo->addLayout(fila);

    dxMDEmpresas = new ModeloEmpresas(0, 5, this);
    dxMDEmpresas->setHorizontalHeaderLabels({QStringLiteral("Empresa"), QStringLiteral("ArchivoIni"),
                                             QStringLiteral("Principal"), QStringLiteral("Activo"),
                                             QStringLiteral("Nom. Corto")});
    grid = new GridDatos(this);
    grid->setModelo(dxMDEmpresas);
    grid->vista()->setColumnHidden(ArchivoIni, true);
    grid->vista()->setColumnHidden(Principal, true);
    grid->vista()->horizontalHeader()->setSectionResizeMode(Empresa, QHeaderView::Stretch);
    grid->vista()->setColumnWidth(Activo, 70);
    grid->vista()->setColumnWidth(NomCorto, 160);
    grid->agregaResumen(Empresa, GridDatos::Resumen::Cuenta);
    grid->agregaResumen(Activo, GridDatos::Resumen::Suma, QStringLiteral("0"));
    cuerpo->addWidget(grid, 1);

    cxGrabar = new QPushButton(QStringLiteral("Grabar"), this);
    cxGrabar->setObjectName(QStringLiteral("cxGrabar"));
    cuerpo->addWidget(cxGrabar, 0, Qt::AlignRight);

    connect(cxAbrir, &QPushButton::clicked, this, [this] { cxAbrirClick(); });
    connect(cxGrabar, &QPushButton::clicked, this, [this] { cxGrabarClick(); });
    connect(btnBuscar, &QPushButton::clicked, this, [this] {
        const QString ruta = selector() ? selector()(this)
                                        : QFileDialog::getOpenFileName(this, QStringLiteral("Empresas Hestian"),
                                                                       QStringLiteral("Hestian.ini"),
                                                                       QStringLiteral("Archivos Hestian (*.ini)"));
        if (!ruta.isEmpty()) cxVqxIniEmpresas->setText(ruta);
    });
    resize(760, 480);
}

TdVqxSelecSucursal::~TdVqxSelecSucursal() = default;

void TdVqxSelecSucursal::alMostrar()
{
    const QString ruta =
        TIniFirebird(EmpresaActual, DMValdrik->IBBasesD1, QString()).ReadString(kSeccion, kClave, QString());
    if (!ruta.trimmed().isEmpty()) {
        cxVqxIniEmpresas->setText(ruta);
        cxAbrirClick();
    }
}

void TdVqxSelecSucursal::agregaFila(const QString& empresa, const QString& archivo, int activo, const QString& corto)
{
    auto* e = new QStandardItem(empresa);
    e->setEditable(false);
    e->setFlags(e->flags() & ~Qt::ItemIsSelectable);
    auto* a = new QStandardItem(archivo);
    a->setEditable(false);
    auto* p = new QStandardItem();
    p->setEditable(false);
    auto* c = new QStandardItem();
    c->setEditable(false);
    c->setCheckable(true);
    c->setCheckState(activo == 1 ? Qt::Checked : Qt::Unchecked);
    auto* n = new QStandardItem(corto);
    dxMDEmpresas->appendRow({e, a, p, c, n});
}

void TdVqxSelecSucursal::leerEmpresas()
{
    // A path to a missing file reads as a file without sections.
    const IniFile ini(cxVqxIniEmpresas->text());
    QStringList empresas;
    ini.ReadSection(QStringLiteral("Empresas"), empresas);
    dxMDEmpresas->removeRows(0, dxMDEmpresas->rowCount());
    for (const QString& e : empresas)
        agregaFila(e, ini.ReadString(QStringLiteral("Empresas"), e, QStringLiteral("*")),
                   ini.ReadInteger(e, EmpresaActual + QStringLiteral("ssActivo"), 0),
                   ini.ReadString(e, EmpresaActual + QStringLiteral("ssCorto"), QStringLiteral(" ")));
    grid->primero();
}

void TdVqxSelecSucursal::cxGrabarClick()
{
    TIniFirebird(EmpresaActual, DMValdrik->IBBasesD1, QString()).WriteString(kSeccion, kClave, cxVqxIniEmpresas->text());
    guardaListaEmpresas();
}

void TdVqxSelecSucursal::guardaListaEmpresas()
{
    if (dxMDEmpresas->rowCount() == 0) return;
    IniFile ini(cxVqxIniEmpresas->text());
    try {
        for (int f = 0; f < dxMDEmpresas->rowCount(); ++f) {
            const QString empresa = dxMDEmpresas->item(f, Empresa)->text();
            ini.WriteInteger(empresa, EmpresaActual + QStringLiteral("ssActivo"),
                             dxMDEmpresas->item(f, Activo)->checkState() == Qt::Checked ? 1 : 0);
            // A short name is one line of the file.
            QString corto = dxMDEmpresas->item(f, NomCorto)->text();
            corto.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
            ini.WriteString(empresa, EmpresaActual + QStringLiteral("ssCorto"), corto);
        }
    } catch (const std::exception& e) {
        mensajes::advierte(QStringLiteral("No se pudo grabar el archivo %1: %2")
                               .arg(cxVqxIniEmpresas->text(), QString::fromUtf8(e.what())),
                           QStringLiteral("Valdrik"));
    }
    grid->primero();
}

static const bool valdrik_registrada_TdVqxSelecSucursal = RegistroClases::instancia().registraClase(
    QStringLiteral("TdVqxSelecSucursal"),
    [](QObject* padre) -> QObject* { return new TdVqxSelecSucursal(qobject_cast<QWidget*>(padre)); });
