#include "pantallas/TdSelEjePer.h"

#include "comun/FiltroNombre.h"
#include "dialogs/SelComun.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/ModeloConsulta.h"

#include <QLineEdit>
#include <QTableView>

TdSelEjePer* dSelEjePer = nullptr;

namespace {
sel::Declaracion espec()
{
    sel::Declaracion s;
    s.caption = QStringLiteral("Seleccione Ejercicio");
    s.grupoBusqueda = QStringLiteral("Rangos");
    s.etiquetaBusqueda = QStringLiteral("Buscar:");
    s.nombreBuscador = QStringLiteral("cxTBuscar");
    s.nombreTomar = QStringLiteral("cxButton2");
    s.columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Ejercicio")},
                  {QStringLiteral("PERIODO"), QStringLiteral("Periodo")},
                  {QStringLiteral("NOMBRE"), QStringLiteral("Nombre")},
                  {QStringLiteral("FECINI"), QStringLiteral("Fec. Ini."), QString(), sel::fechaCorta},
                  {QStringLiteral("FECFIN"), QStringLiteral("Fec. Fin"), QString(), sel::fechaCorta}};
    s.campoCodigo = QStringLiteral("CODIGO");
    // Ordered so the years and months read in calendar order.
    s.sentencia = QStringLiteral("select codigo, periodo, nombre, fecini, fecfin\nfrom {t:CONCE_}\n"
                                 "where {filtro} {cond}\norder by codigo, periodo\n");
    s.opciones = sel::NavegaMarcando | sel::MarcaAlBuscar;
    s.ancho = 640;
    return s;
}
}  // namespace

TdSelEjePer::TdSelEjePer(QWidget* owner) : TdSelFrame(espec(), owner)
{
    setObjectName(QStringLiteral("dSelEjePer"));
    cxTBuscar = buscador();
    cxButton1 = botonBuscar();
    cxGrid = grid();
    cxButton2 = botonTomar();
    // The period column follows the mode after every listing (a reset shows every column).
    connect(modelo(), &QAbstractItemModel::modelReset, this, &TdSelEjePer::ocultaPeriodo);
}

void TdSelEjePer::ocultaPeriodo() { cxGrid->vista()->setColumnHidden(1, Periodo < 1); }

void TdSelEjePer::alMostrarAntes() { ocultaPeriodo(); }

void TdSelEjePer::preparaSentencia(sel::Sentencia& s, bool busqueda)
{
    if (busqueda) {
        // The words typed are alternatives here: a row matches when its name holds one.
        CondicionPalabras c = condicionAlternativas(cxTBuscar->text(), QStringLiteral("nombre"));
        s.condicion = c.sql;
        s.valores = std::move(c.valores);
    }
    if (Periodo < 1) {
        s.filtro = QStringLiteral("periodo = 0");
    } else {
        s.filtro = QStringLiteral("codigo = :eje and periodo > 0");
        s.valor(QStringLiteral("eje"), Ejercicio);
    }
    ocultaPeriodo();
}

bool TdSelEjePer::alTomar(const QList<int>& filas)
{
    const int f = filas.front();
    Ejercicio = valorFila(f, QStringLiteral("CODIGO")).toInt();
    Periodo = valorFila(f, QStringLiteral("PERIODO")).toInt();
    Nombre = valorFila(f, QStringLiteral("NOMBRE")).toString();
    return true;
}
