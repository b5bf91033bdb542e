#include "dialogs/SelPagos.h"

#include "dialogs/SelComun.h"
#include "dialogs/SelGenericos.h"
#include "runtime/RegistroClases.h"

using namespace sel;

namespace {

Declaracion especCatalogo(const QString& busqueda, const char* agregar)
{
    Declaracion s = especGiros(busqueda);
    s.opciones &= ~unsigned(NavegaMarcando | TimerHabilitaBuscar);
    s.agregar = QString::fromLatin1(agregar);
    return s;
}

const QString kSelectFormas = QStringLiteral(
    "select F.CLIENTE, F.LINEA, C.NOMBRE, F.TIPOFMAPAGO, T.NOMBRE as nombretipo\nfrom {tabla} F\n"
    "left outer join {t:CLIEN_} C\n\tON(F.CLIENTE = C.CODIGO)\nleft outer join {t:TRNTF_} T\n"
    "\tON(F.TIPOFMAPAGO = T.CODIGO)\nwhere cliente = :cliente %1\norder by F.LINEA\n");

}  // namespace

TdSelTipoPago::TdSelTipoPago(QWidget* padre)
    : TdSelFrame(especCatalogo(QStringLiteral("select codigo, corto, nombre, valblob, CONCCXP\nfrom {tabla}\nwhere 1=1 {cond}\n"),
                               "TdTipoPagoC"),
                 padre)
{
    tabla = tablaDe(QStringLiteral("TPPGO_"));
    titulo = QStringLiteral("Forma de Pago");
    setWindowTitle(QStringLiteral("Seleccione Giro"));
}

void TdSelTipoPago::preparaMantenimiento(MantenimientoCatalogo& m)
{
    ponSentencias(m, sentenciasPorCodigo(tabla, QString::fromLatin1("CODIGO,NOMBRE,CORTO,VALBLOB,CONCCXP,CONCCXC,CLAVESAT")
                                                    .split(u',')));
}

TdSFmaPago::TdSFmaPago(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s = especCatalogo(kSelectFormas.arg(QStringLiteral("{cond}")), "");
              s.sentenciaLista = kSelectFormas.arg(QString());
              s.caption = QStringLiteral("Selección de Forma de Pago");
              s.grupoBusqueda = QStringLiteral("Busqueda");
              // The grid shows the type's name; the customer's is the same on every row.
              s.buscadas = {QStringLiteral("T.NOMBRE")};
              s.columnas = {{QStringLiteral("LINEA"), QStringLiteral("Línea")},
                            {QStringLiteral("TIPOFMAPAGO"), QStringLiteral("Código")},
                            {QStringLiteral("NOMBRETIPO"), QStringLiteral("Nombre")}};
              s.campoCodigo = QStringLiteral("LINEA");
              s.opciones &= ~unsigned(MarcaPrimero);
              return s;
          }(),
          padre)
{
    tabla = tablaDe(QStringLiteral("TRNCP_"));
    titulo = QStringLiteral("Forma de pago");
}

void TdSFmaPago::preparaSentencia(Sentencia& s, bool) { s.valor(QStringLiteral("cliente"), cliente); }

QStringList columnasSucursal()
{
    return QString::fromLatin1(
               "CODIGO,NOMBRE,CORTO,VALINT,VALFLOAT,VALSTR,VALBLOB,CONCCXCABOIMPPAGOFONGAR,CONCCXCDEPEFEFONGAR,"
               "CONCCXCRETFONGAR,SERIECGOTARJETAS,SERIECGOMULTAS,SERIERECPAGOS,MANEJOCTA,MANEJOCTACIVA,IMPTO,"
               "SERIESOLCONTRATO,SERIEAPORTACION,SERIECONTRATO,CONCCXCABOPARCIALPLAZO,CONCCXCABOLIQUIPLAZO,"
               "CONCCXCABOMUERTEPLAZO,CONCCXCRETFONGARLIQUI,CONCCXCABOFONGARLIQUIPLAZO,ARTTARJETA,"
               "TIPOASISPRESENTE,ImpTarjeta,ImpTarjetaCIva,FmtoContrato,FmtoCaratula,FmtoAvisoPriv,FmtoAutBuro,"
               "LugarSucursal,STATUSFALLECIDA,STATUSBAJA,STATUSMORA,DOMICILIO,ConcCxCAboxComer,"
               "ConcCxCAboxPagoCap,ConcCxCAboNormal,ConcCxCCargoxContrato,ConcCxCCargoxPgoCap,"
               "ConcCxCAboCapital,ConcCxCAboDesempeno,CAESERIECONTRATO,CONCCXCCARGOXINT,CONCCXCCARGOXREM,"
               "RASERIERESERVA,RASERIECONTRATO,RAHORANORMALINI,RAHORANORMALFIN,RAHORANOCLIBREINI,"
               "RAHORANOCLIBREFIN,RASERIEFAC,RAMINGRACIAENT,RAMINGRACIAININOCLIBRE,RACGOCONTRATO,"
               "RAABODEPOSITO,RACGODEPOSITO,RAMINCOBROXHORA,RACGORESERV,TIPOPROMOTOR,RAHORAPORDIA,"
               "RASiniestroTar,RASiniestroCodArt,FinPonderacion,FmtoSolCredPF,FmtoSolCredPM,CONCCXPFONDAPORT,"
               "FmtoSolCredINMPF,FmtoSolCredINMPM,FmtoContratoPM,FmtoCaratulaPM,FmtoAvisoPrivPM,FmtoAutBuroPM,"
               "FmtoTablaPagos,CONCCXPFONDPAGO,CONCCXCCARGOMORATORIO,ConcCxCAbonoRestrPlazo,"
               "ConcCxCCargoAmpliacion,ConcCxCAbonoRenovacion,GerenteNombre")
        .split(u',');
}

TdSelSucursal::TdSelSucursal(QWidget* padre) : TdSelSucursal(QStringLiteral("Seleccione Giro"), padre) {}

TdSelSucursal::TdSelSucursal(const QString& caption, QWidget* padre)
    : TdSelFrame(especCatalogo(QStringLiteral("select codigo, corto, nombre\nfrom {tabla}\nwhere 1=1 {cond}\n"),
                               "TdSucursalC"),
                 padre)
{
    tabla = tablaDe(QStringLiteral("SUCUR_"));
    titulo = QStringLiteral("Sucursales");
    setWindowTitle(caption);
}

void TdSelSucursal::preparaMantenimiento(MantenimientoCatalogo& m)
{
    ponSentencias(m, sentenciasPorCodigo(tabla, columnasSucursal()));
}

TdSelMantto::TdSelMantto(QWidget* padre)
    : TdSelSucursal(QStringLiteral("Seleccione tipo de Mantenimiento"), padre)
{
}

void TdSelMantto::preparaMantenimiento(MantenimientoCatalogo& m)
{
    QStringList c = columnasSucursal();
    c = c.mid(0, c.indexOf(QStringLiteral("RACGORESERV")) + 1);
    c.removeAll(QStringLiteral("SERIEAPORTACION"));
    ponSentencias(m, sentenciasPorCodigo(tabla, c));
}

VALDRIK_REGISTRA_SEL(TdSelTipoPago);
VALDRIK_REGISTRA_SEL(TdSFmaPago);
VALDRIK_REGISTRA_SEL(TdSelSucursal);
VALDRIK_REGISTRA_SEL(TdSelMantto);
