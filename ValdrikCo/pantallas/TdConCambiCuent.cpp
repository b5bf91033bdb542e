#include "pantallas/TdConCambiCuent.h"

#include "comun/ErrorContable.h"
#include "cuentas/CatalogoCuentas.h"
#include "pantallas/ListaMayor.h"
#include "pantallas/TdConSelCtas.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/ModeloConsulta.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditBusqueda.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TdConCambiCuent* dConCambiCuent = nullptr;

TdConCambiCuent::TdConCambiCuent()
{
    dConCambiCuent = this;
    setWindowTitle(QStringLiteral("Recodificación de Cuentas Contables"));
    resize(900, 600);
    auto* v = new QVBoxLayout(this);
    auto* g = new QGroupBox(QStringLiteral("Cambiar Cuenta Contable"), this);
    auto* gv = new QVBoxLayout(g);
    auto* f1 = new QHBoxLayout();
    f1->addWidget(new QLabel(QStringLiteral("Seleccione la Cuenta"), g));
    cxCuentaOri = new EditBusqueda(g);
    cxCuentaOri->setSelector([this]() -> std::optional<EditBusqueda::Eleccion> {
        TdConSelCtas sel(this);
        if (sel.exec() == PantallaModal::Ok)
            cxCuentaOri->setText(ClaveCuenta{sel.CtaMayor, sel.SubCta, sel.SSubCta, sel.SSSubCta, sel.SubCta05}.texto());
        else
            cxCuentaOri->clear();
        return std::nullopt;
    });
    f1->addWidget(cxCuentaOri, 1);
    gv->addLayout(f1);
    lista_ = std::make_unique<ListaMayor>(
        this, QStringList{"Cta. Mayor", "Sub Cta.", "SSub Cta.", "SSSub Cta.", "Sub Cta05.", "Nombre", "Nombre Extenso"});
    grid = new GridDatos(g);
    grid->setModelo(lista_->modelo());
    gv->addWidget(grid, 1);
    auto* f2 = new QHBoxLayout();
    f2->addWidget(new QLabel(QStringLiteral("No. Cuenta "), g));
    cxCuentaNueva = new QLineEdit(g);
    f2->addWidget(cxCuentaNueva, 1);
    gv->addLayout(f2);
    v->addWidget(g, 1);
    const PieGenerar pie = agregaPieGenerar(this, v);
    cxMcuenta = pie.mostrar;
    cxButton1 = pie.generar;
    barraEstado = pie.estado;
    connect(cxMcuenta, &QPushButton::clicked, this, &TdConCambiCuent::mostrarCuentas);
    connect(cxButton1, &QPushButton::clicked, this, &TdConCambiCuent::generar);
}

TdConCambiCuent::~TdConCambiCuent()
{
    if (dConCambiCuent == this) dConCambiCuent = nullptr;
}

void TdConCambiCuent::mostrarCuentas()
{
    const ClaveCuenta c = ClaveCuenta::deTexto(cxCuentaOri->text().section(QLatin1Char(','), 0, 0));
    lista_->muestra(c.nivel[0]);
}

void TdConCambiCuent::generar()
{
    if (cxCuentaNueva->text().trimmed().isEmpty()) {
        mensajes::informa(QStringLiteral("Ingrese el Numero de Cuenta"));
        return;
    }
    if (cxCuentaOri->text().trimmed().isEmpty()) {
        mensajes::informa(QStringLiteral("Seleccione la Cuenta que Desea Modificar"));
        return;
    }
    if (mensajes::muestra(QStringLiteral("Se recodificara cuentas contables, este procesos es Irreversible, desea continuar?"),
                          QStringLiteral("VERIFICACION"), mensajes::Tipo::Advertencia, mensajes::Botones::SiNo) != mensajes::Si)
        return;
    // The grid's own reading must not hold the rows being moved.
    lista_->suelta();
    try {
        const ResultadoRecodificacion r = CatalogoCuentas(*DMValdrik->IBBasesD1, instal)
                                              .recodifica(cxCuentaOri->text(), cxCuentaNueva->text());
        int total = 0;
        for (const auto& t : r.filasPorTabla) total += t.second;
        barraEstado->setText(QStringLiteral("Registros recodificados: %1").arg(total));
        mensajes::informa(QStringLiteral("Proceso terminado correctamente, se sugiere reaplicar saldos de contabilidad!"));
    } catch (const ErrorContable& e) {
        mensajes::advierte(e.mensaje());
    } catch (const FbError& e) {
        mensajes::error(QStringLiteral("No se recodificó nada: %1").arg(e.mensaje()));
    }
}
