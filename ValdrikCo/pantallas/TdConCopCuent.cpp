#include "pantallas/TdConCopCuent.h"

#include "comun/ErrorContable.h"
#include "cuentas/CatalogoCuentas.h"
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

namespace {
void columnas(ModeloConsulta* m)
{
    for (const char* c : {"CtaMayor", "SubCta", "SSubCta", "SSSubCta", "SubCta05", "Nombre", "NomExt"})
        m->agregaColumna(QLatin1String(c), QLatin1String(c));
}
}  // namespace

TdConCopCuent::TdConCopCuent()
{
    dConCopCuent = this;
    setWindowTitle(QStringLiteral("Copiado de Cuentas"));
    resize(1100, 600);
    auto* v = new QVBoxLayout(this);
    auto* lados = new QHBoxLayout();
    FbDatabase& db = *DMValdrik->IBBasesD1;
    qOri_ = std::make_unique<FbQuery>(db);
    qCop_ = std::make_unique<FbQuery>(db);
    mOri_ = new ModeloConsulta(qOri_.get(), this);
    mCop_ = new ModeloConsulta(qCop_.get(), this);
    columnas(mOri_);
    columnas(mCop_);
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
    lado(QStringLiteral("Seleccionar Cuenta a Copiar"), cxCuentaOri, gridOri, mOri_, true);
    lado(QStringLiteral("Seleccione Cuenta a Donde lo Copiara"), cxCuentaCop, gridCop, mCop_, false);
    v->addLayout(lados, 1);
    auto* botones = new QHBoxLayout();
    botones->addStretch();
    cxMcuenta = new QPushButton(QStringLiteral("Mostrar Cuentas"), this);
    cxButton1 = new QPushButton(QStringLiteral("Generar"), this);
    botones->addWidget(cxMcuenta);
    botones->addWidget(cxButton1);
    v->addLayout(botones);
    barraEstado = new QLabel(this);
    v->addWidget(barraEstado);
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
    const QString t = instal.nombreTabla(QStringLiteral("CONCU_"));
    auto abre = [&](FbQuery* q, ModeloConsulta* m, int mayor) {
        try {
            if (q->transaction().inTransaction()) q->transaction().commit();
            q->setSQL(QStringLiteral("SELECT * FROM %1 WHERE CtaMayor = :m ORDER BY SubCta, SSubCta, SSSubCta, SubCta05").arg(t));
            q->paramByName("m").setInteger(mayor);
            m->abre();
        } catch (const std::exception&) {
            m->cierra();  // an unreadable list shows empty
        }
    };
    abre(qOri_.get(), mOri_, origen_.nivel[0]);
    abre(qCop_.get(), mCop_, destino_.nivel[0]);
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
