#include "pantallas/TdConCopCuent.h"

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

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TdConCopCuent* dConCopCuent = nullptr;

TdConCopCuent::TdConCopCuent()
{
    dConCopCuent = this;
    setWindowTitle(QStringLiteral("Copiado de Cuentas"));
    resize(1100, 600);
    auto* v = new QVBoxLayout(this);
    auto* lados = new QHBoxLayout();
    const QStringList titulos = {"CtaMayor", "SubCta", "SSubCta", "SSSubCta", "SubCta05", "Nombre", "NomExt"};
    ori_ = std::make_unique<ListaMayor>(this, titulos);
    cop_ = std::make_unique<ListaMayor>(this, titulos);
    auto lado = [&](const QString& titulo, EditBusqueda*& edit, GridDatos*& grid, ModeloConsulta* m, bool origen) {
        auto* g = new QGroupBox(titulo, this);
        auto* gv = new QVBoxLayout(g);
        auto* fila = new QHBoxLayout();
        fila->addWidget(new QLabel(QStringLiteral("Numero de Cuenta"), g));
        edit = new EditBusqueda(g);
        edit->setSelector([this, origen]() -> std::optional<EditBusqueda::Eleccion> {
            elige(origen);
            return std::nullopt;
        });
        fila->addWidget(edit, 1);
        gv->addLayout(fila);
        grid = new GridDatos(g);
        grid->setModelo(m);
        gv->addWidget(grid, 1);
        lados->addWidget(g, 1);
    };
    lado(QStringLiteral("Seleccionar Cuenta a Copiar"), cxCuentaOri, gridOri, ori_->modelo(), true);
    lado(QStringLiteral("Seleccione Cuenta a Donde lo Copiara"), cxCuentaCop, gridCop, cop_->modelo(), false);
    v->addLayout(lados, 1);
    const PieGenerar pie = agregaPieGenerar(this, v);
    cxMcuenta = pie.mostrar;
    cxButton1 = pie.generar;
    barraEstado = pie.estado;
    connect(cxMcuenta, &QPushButton::clicked, this, &TdConCopCuent::mostrarCuentas);
    connect(cxButton1, &QPushButton::clicked, this, &TdConCopCuent::generar);
}

TdConCopCuent::~TdConCopCuent()
{
    if (dConCopCuent == this) dConCopCuent = nullptr;
}

void TdConCopCuent::ponCuenta(bool origen, const ClaveCuenta& clave)
{
    (origen ? origen_ : destino_) = clave.recorta(5);
    (origen ? cxCuentaOri : cxCuentaCop)->setText(clave.recorta(5).texto());
}

void TdConCopCuent::elige(bool origen)
{
    TdConSelCtas sel(this);
    ClaveCuenta c;
    if (sel.exec() == PantallaModal::Ok) c = ClaveCuenta{sel.CtaMayor, sel.SubCta, sel.SSubCta, sel.SSSubCta, sel.SubCta05};
    ponCuenta(origen, c);
}

void TdConCopCuent::mostrarCuentas()
{
    ori_->muestra(origen_.nivel[0]);
    cop_->muestra(destino_.nivel[0]);
}

void TdConCopCuent::generar()
{
    if (origen_.vacia() || destino_.vacia()) return;
    try {
        const ResultadoCopia r = CatalogoCuentas(*DMValdrik->IBBasesD1, instal).copiaRama(origen_, destino_);
        if (origen_.profundidad() >= 5) return;
        QString texto = QStringLiteral("La Cuenta Se Copio Con Exito\nCuentas copiadas: %1\nCuentas omitidas (ya existían): %2")
                            .arg(r.copiadas)
                            .arg(r.omitidas.size());
        if (!r.omitidas.isEmpty()) {
            QStringList l;
            for (const ClaveCuenta& c : r.omitidas.mid(0, 20)) l << c.texto();
            texto += QStringLiteral("\n") + l.join(QStringLiteral(", "));
            if (r.omitidas.size() > 20) texto += QStringLiteral(", ...");
        }
        barraEstado->setText(QStringLiteral("Copiadas: %1  Omitidas: %2").arg(r.copiadas).arg(r.omitidas.size()));
        mensajes::informa(texto);
    } catch (const ErrorContable& e) {
        mensajes::advierte(e.mensaje());
    } catch (const FbError& e) {
        mensajes::error(QStringLiteral("No se copió ninguna cuenta: %1").arg(e.mensaje()));
    }
}
