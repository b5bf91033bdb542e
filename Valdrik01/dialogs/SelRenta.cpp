#include "dialogs/SelRenta.h"

#include "dialogs/SelComun.h"
#include "screens/Derechos.h"
#include "platform/ui/Mensajes.h"
#include "runtime/RegistroClases.h"
#include "settings/Vldinsta.h"

using namespace sel;

namespace {

const QString kNoDisponible = QStringLiteral("Vehículo no disponible, verifica!");
// Rule of the key: begins with S, and only administrators may waive the check.
const QString kVerificaDisponible = QStringLiteral("Renta Autos - Verificacion disponible en Reservación");

// The branch narrows the list and every search.
void condicionSucursal(Sentencia& s, int sucursal)
{
    if (sucursal <= 0) return;
    s.valor(QStringLiteral("sucursal"), sucursal);
    s.condicion = QStringLiteral(" sucursal = :sucursal ")
                  + (s.condicion.isEmpty() ? QString() : QStringLiteral(" and ") + s.condicion);
}

}  // namespace

QString TdSelEquipos::textoStatus(const QVariant& status)
{
    if (status.isNull()) return QString();
    switch (status.toInt()) {
    case 1: return QStringLiteral("Disponible");
    case 2: return QStringLiteral("Bloqueado");
    case 3: return QStringLiteral("Rentado");
    case 4: return QStringLiteral("Sucio");
    case 5: return QStringLiteral("Mantenimiento");
    default: return status.toString();
    }
}

TdSelEquipos::TdSelEquipos(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s = especGiros(QStringLiteral("select codigo, nombre, status, sucursal\nfrom {tabla}\nwhere 1 = 1 {cond}\n"),
                                  QStringLiteral("select *\nfrom {tabla}\n{filtro}  \norder by codigo\n"));
              s.caption = QStringLiteral("Selección de Equipos");
              s.columnas.push_back({QStringLiteral("STATUS"), QStringLiteral("Status"), QString(),
                                    &TdSelEquipos::textoStatus});
              s.opciones = SinTeclas | SinTecleoAutomatico | BuscarSigueSiVacio | CodigoTexto;
              return s;
          }(),
          padre)
{
    tabla = tablaDe(QStringLiteral("TRNEQ_"));
    titulo = QStringLiteral("Equipos");
}

void TdSelEquipos::preparaSentencia(Sentencia& s, bool busqueda)
{
    if (busqueda) {
        condicionSucursal(s, sucursal);
    } else if (sucursal > 0) {
        s.filtro = QStringLiteral("where sucursal = :sucursal");
        s.valor(QStringLiteral("sucursal"), sucursal);
    }
}

void TdSelEquipos::antesDeBuscar()
{
    // A search with a branch looks at the vehicle under the cursor first, as the rental
    // screens expect: an available one is kept, any other is reported.
    const int f = filaActual();
    if (sucursal <= 0 || f < 0) return;
    if (valorFila(f, QStringLiteral("STATUS")).toInt() == 1)
        seleccion = valorFila(f, QStringLiteral("CODIGO")).toString();
    else
        mensajes::advierte(kNoDisponible);
}

bool TdSelEquipos::alTomar(const QList<int>& filas)
{
    if (sucursal <= 0) return true;
    if (Administrador && Derechos::derecho(kVerificaDisponible, Derechos::Regla::EmpiezaConS, false)) return true;
    // Every vehicle taken must be available, not only the one under the cursor.
    for (int f : filas) {
        if (valorFila(f, QStringLiteral("STATUS")).toInt() != 1) {
            mensajes::advierte(kNoDisponible);
            return false;
        }
    }
    return true;
}

TdSelProveMantto::TdSelProveMantto(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s = especGiros(QStringLiteral("SELECT r.*\nFROM {tabla} r\nwhere 1 = 1 {cond}\n"),
                                  QStringLiteral("select *\nfrom {tabla}\n{filtro}  \norder by nodocto\n"));
              s.caption = QStringLiteral("Seleccion de Folio");
              s.grupoBusqueda = QStringLiteral("Busqueda");
              s.buscadas = {QStringLiteral("nodocto")};
              s.columnas = {{QStringLiteral("SERIE"), QStringLiteral("Serie")},
                            {QStringLiteral("NODOCTO"), QStringLiteral("No. Folio")},
                            {QStringLiteral("FECENVIO"), QStringLiteral("Fecha Envio")},
                            {QStringLiteral("CODVEHICULO"), QStringLiteral("Código Vehiculo")},
                            {QStringLiteral("CODTALLER"), QStringLiteral("Código Taller")},
                            {QStringLiteral("CODMECANICO"), QStringLiteral("Código Mecánico")}};
              s.campoCodigo = QStringLiteral("NODOCTO");
              s.opciones = SinTecleoAutomatico | BuscarSigueSiVacio;
              s.ancho = 760;
              return s;
          }(),
          padre)
{
    tabla = tablaDe(QStringLiteral("RAEME_"));
    titulo = QStringLiteral("Equipos");
    orden = QStringLiteral("nodocto");
}

void TdSelProveMantto::preparaSentencia(Sentencia& s, bool busqueda)
{
    if (busqueda) {
        condicionSucursal(s, sucursal);
    } else if (sucursal > 0) {
        s.filtro = QStringLiteral("where sucursal = :sucursal");
        s.valor(QStringLiteral("sucursal"), sucursal);
    }
}

TdSelTarifas::TdSelTarifas(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s = especGiros(QStringLiteral("select codigo, nombre\nfrom {tabla}\nwhere 1=1 {cond}\n"));
              s.caption = QStringLiteral("dSelTarifas");
              s.grupoBusqueda = QStringLiteral("Busqueda");
              s.primera = Primera::Busqueda;
              s.opciones = SinTecleoAutomatico | MarcaAlBuscar | MarcaPrimero;
              return s;
          }(),
          padre)
{
    tabla = tablaDe(QStringLiteral("TRNTA_"));
    titulo = QStringLiteral("Tarifas");
}

void TdSelTarifas::preparaSentencia(Sentencia& s, bool busqueda)
{
    if (!busqueda || !filtroOperacion) return;
    s.condicion += s.condicion.trimmed().isEmpty() ? QStringLiteral(" fmaoperacion = 3 ")
                                                   : QStringLiteral(" and fmaoperacion = 3 ");
}

bool TdSelTarifas::alTomar(const QList<int>& filas)
{
    if (!seleccionMultiple()) nombreTarifa = valorFila(filas.front(), QStringLiteral("NOMBRE")).toString();
    return true;
}

VALDRIK_REGISTRA_SEL(TdSelEquipos);
VALDRIK_REGISTRA_SEL(TdSelProveMantto);
VALDRIK_REGISTRA_SEL(TdSelTarifas);
