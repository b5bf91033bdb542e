#include "screens/TdRngElimSalComp.h"

#include "eliminacion/TrPrnElimSalComp.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/EditNumerico.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/RegistroClases.h"
#include "runtime/Vldrutinas.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TdRngElimSalComp::TdRngElimSalComp(bool cobrar, QWidget* padre) : TdRng0131(padre), cobrar_(cobrar)
{
    setWindowTitle(QStringLiteral("Relación de Compensación de Saldos"));
    for (const rango::Filtro& f : rango::kFiltros) muestraFiltro(QString::fromLatin1(f.campo), false);
    muestraFiltro(QStringLiteral("vCliPro"), true, cobrar ? QStringLiteral("Clientes:") : QStringLiteral("Proveedor(es):"));
    vClientes = filtro(QStringLiteral("vCliPro"));
    for (const char* n : {"dxLayoutGroup2", "dxLayoutControl1Group4"})
        if (auto* w = findChild<QWidget*>(QLatin1String(n))) w->hide();
    if (auto* g = findChild<QWidget*>(QStringLiteral("dxLayoutControl1Group2")))
        g->setProperty("title", QStringLiteral("Seleccion de Rangos"));

    auto* fila = new QHBoxLayout();
    auto* etiqueta = new QLabel(cobrar ? QStringLiteral("Compensar cuando saldo de cliente sea entre:")
                                       : QStringLiteral("Compensar cuando saldo de proveedor sea entre:"),
                                this);
    vSDesde = new EditNumerico(this);
    vSDesde->setObjectName(QStringLiteral("vSDesde"));
    vSHasta = new EditNumerico(this);
    vSHasta->setObjectName(QStringLiteral("vSHasta"));
    for (EditNumerico* e : {vSDesde, vSHasta}) {
        e->setDecimales(6);
        e->setFormato(QStringLiteral("#,0.00"));
        e->setRango(-1e12, 1e12);
        e->setValor(0.01);
    }
    fila->addWidget(etiqueta);
    fila->addWidget(vSDesde);
    fila->addWidget(new QLabel(QStringLiteral("y"), this));
    fila->addWidget(vSHasta);
    fila->addStretch();
    opciones()->addLayout(fila);
    // Only the lower bound pulls the other; a lower upper bound simply lists nothing.
    connect(vSDesde, &EditNumerico::valorCambiado, this, [this](double d) {
        if (vSHasta->valor() < d) vSHasta->setValor(d);
    });
    bMostrar = bVista;
    teclas()->setTecla(vClientes, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Cierra);
}

void TdRngElimSalComp::alMostrar()
{
    TdRng0131::alMostrar();
    vClientes->setFocus();
}

QString TdRngElimSalComp::sentenciaReporte(QString& descr)
{
    QString rango;
    descr.clear();
    rangos_ = QStringLiteral("Saldos entre %1 y %2").arg(QString::asprintf("%.2f", vSDesde->valor()),
                                                         QString::asprintf("%.2f", vSHasta->valor()));
    const QString clientes = vClientes->text().trimmed();
    if (!clientes.isEmpty()) {
        rango = QStringLiteral(" AND ") + Rango2Where(clientes, QStringLiteral("c.Cliente"));
        rangos_ += (cobrar_ ? QStringLiteral(", Cliente(s): %1") : QStringLiteral(", Proveedor(es): %1")).arg(clientes);
    }
    // The bounds are numbers from the editors, never typed text; at six decimals as the
    // write-off compares them.
    return QStringLiteral("select c.Cliente, cli.nombre, c.referencia, c.fecha, c.fecvto, "
                          "cast(c.mnsaldo as double precision) as mnsaldo\n"
                          "from %1 c left outer join %2 cli on cli.codigo = c.cliente\n"
                          "where cast(c.MnSaldo as numeric(18,6)) >= %3 and cast(c.MnSaldo as numeric(18,6)) <= %4%5\n"
                          "order by c.Cliente")
        .arg(tabla(cobrar_ ? QStringLiteral("CCSDO_") : QStringLiteral("CPSDO_")),
             tabla(cobrar_ ? QStringLiteral("CLIEN_") : QStringLiteral("PROVE_")),
             QString::asprintf("%f", vSDesde->valor()), QString::asprintf("%f", vSHasta->valor()), rango);
}

std::unique_ptr<ReporteRango> TdRngElimSalComp::creaReporte()
{
    std::unique_ptr<ReporteRango> r;
    if (cobrar_)
        r = std::make_unique<TrPrnCCElimSalComp>();
    else
        r = std::make_unique<TrPrnCPElimSalComp>();
    // This report has no dates: its ranges line is the bounds and the parties.
    ReporteRango* p = r.get();
    r->setAntesDeImprimir([this, p] { p->setRangos(rangos_); });
    return r;
}

VALDRIK_REGISTRA_RANGO(TdRngCCElimSalComp);
VALDRIK_REGISTRA_RANGO(TdRngCPElimSalComp);
