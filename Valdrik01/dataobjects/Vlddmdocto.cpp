#include "dataobjects/Vlddmdocto.h"

#include "platform/reloj/Reloj.h"
#include "runtime/TDMValdrik.h"
#include "runtime/Vldlog.h"
#include "dataobjects/SentenciasFila.h"
#include "settings/Vldinsta.h"

#include <QDate>

namespace {

// The header columns the capture screens write, in statement order.
// clang-format off
const char* const kColumnas[] = {
    "TIPO", "SERIE", "NODOCTO", "DOCTOIMP", "FECHA", "CLIPRO", "VENDEDOR", "ENTREGAEN", "ALMORI",
    "ALMDES", "FPAGO", "OBSERV", "HORAINI", "HORAFIN", "ORITIPO", "ORISERIE", "ORINODOCTO",
    "NOMBRE", "DOMICI", "POBLAC", "REGFED", "REFER", "REFTIPO", "REFFEC", "REFDIAS", "REFFECPGO",
    "VEHICULO", "CHOFER", "PLACAS", "IDCHOFER", "PEDIMENTO", "ENGANCHE", "IMPRESO", "DEDUCCION",
    "DIVISA", "TCAMBIO", "APLICCXC", "FISCCPGO", "MUSUARIO", "MFECHA", "STATUS", "RETENCION",
    "PRETENCION", "SORCITA", "SORFOLIONOTAENT", "SORFECENTMERC", "SORTIENDA", "SORENTMERC",
    "SORFOLIOPED", "FECENTREGA", "FECRECEPCION", "OXXOCRTIENDA", "OXXOPEDIDOADIC",
    "OXXOREMISION", "OXXOPLAZA", "OXXOORDCOMPRA", "OXXOLOCTYPE", "OXXOFOLIOPAGO", "RETENCION2",
    "PRETENCION2", "CMORDCOMPRA", "CMORDCOMPRAFEC", "CMRECIBO", "CMRECIBOFEC", "CMSUCURSAL",
    "NOGUIA", "AVISOCOSECHA", "AVISOARRIVO", "MARGENMNPUNIT", "CANT1RECEPCION",
    "CANT2RECEPCION", "FEPROVEEDOR", "FEAMBIENTE", "CHOFERTELEFONO", "CHOFERRADIO",
    "CLEYEMAILCONTACTO", "CLEYNOCENTRO", "CLEYNOREMISION", "CLEYNOENTRADA", "CLEYFECENTRADA",
    "CLEYNOPEDIDO", "CLEYTIPOPEDIDO", "CLEYTIPOPEDIDOMER", "CLEYTIPOPEDIDOAFYS", "UNIDADENTREGA",
    "BOLEMPRESA", "BOLCICLO", "BOLNUMBOLE", "PHORDENPROD", "POLCLASE", "POLTIPOPOL",
    "POLNOPOLIZA", "POLFECHA", "PCOIdPedido", "PCOIdSolPago", "PCOIdProveedor", "PCOIdRecepcion",
    "SAHRemision", "SAHGltTienda", "SAHOrdenCompra", "PHSERORDENPROD", "FEMSANOPEDIDO",
    "FEMSANOENTRADA", "FEMSANOREMISION", "CCEMOTIVOTRASLADO", "CCECLAVEPEDIMENTO",
    "CFDI33USOCFDI", "REPDIVISAPRINCIPAL", "AutoZoneTexto01", "CCESubdivision",
    "CFDITipoRelacion", "AWMAnio", "AWMordenCompra", "AWMnumeroProveedor", "AWMunidadCEDIS",
    "AWMFolioRecibo", "METODOPAGO", "CaPoFechaSalida", "CaPoFechaLlegada", "CaPoTipoTransporte",
    "CaPoDistanciaTotal", "CAPOCONDUCTOR", "CAPOOTRODESTINO", "CAPOOTROORIGEN", "CAPOVEHICULO",
    "CAPOACTIVO", "CAPOIdCCP", "FACGLOAnnio", "FACGLOPeriodo", "FACGLOMeses", "ANetoOrdenCompra",
    "NOMBREDOCTO"};
// clang-format on


sentencias::Fila fila() { return sentencias::de("DOCTO_", tablaActual("DOCTO_")); }

}  // namespace

cDMDocto::cDMDocto(FbQuery& consulta, int tipoDocto) : cDMGeneral(consulta)
{
    setTipoDocto(tipoDocto);
}

cDMDocto::cDMDocto(UnidadTrabajo& unidad, int tipoDocto) : cDMGeneral(unidad)
{
    setTipoDocto(tipoDocto);
}

cDMDocto::~cDMDocto() { obsDet_.reset(); }

void cDMDocto::registraError(const QString& mensaje, int linea, const QString& datos,
                             const QString& serie, int noDocto) const
{
    if (!DMValdrik || !DMValdrik->logActividad) return;
    DMValdrik->logActividad->guardaRegistro(2, mensaje, QStringLiteral("VldDMDocto"), linea, datos,
                                            getTipoDocto(), serie, noDocto);
}

// Builds the text (table names may be refused) and prepares it with fresh parameters; a
// failure goes to the log under `lineaLog` and is raised as "<lineaLog + 1> - <message>".
void cDMDocto::preparaHeader(int tipo, const std::function<QString()>& texto, int lineaLog)
{
    try {
        const QString sql = texto();
        consulta(tipo).setSQL(QString());
        prepara(tipo, sql);
        ligaTipoDocto();
    } catch (const std::exception& e) {
        const auto* fb = dynamic_cast<const FbError*>(&e);
        const auto* inst = dynamic_cast<const ErrorInstalacion*>(&e);
        const QString mensaje = fb     ? fb->mensaje()
                                : inst ? inst->mensaje()
                                       : QString::fromLocal8Bit(e.what());
        consulta(tipo).setSQL(QString());
        registraError(mensaje, lineaLog, reloj::hoy().toString(QStringLiteral("yyyyMMdd")));
        throw FbError(QStringLiteral("%1 - %2").arg(lineaLog + 1).arg(mensaje));
    }
}

void cDMDocto::preparaInsert()
{
    preparaHeader(
        Insert,
        [this] {
            QStringList columnas;
            for (const char* c : kColumnas) columnas << QLatin1String(c);
            return sentencias::inserta(fila(), columnas);
        },
        341);
}

void cDMDocto::preparaUpdate()
{
    preparaHeader(
        Update,
        [this] {
            // The start time and the payment method stay as the insert wrote them.
            QStringList columnas;
            for (const char* c : kColumnas) {
                const QString n = QLatin1String(c);
                if (n != QLatin1String("TIPO") && n != QLatin1String("SERIE") &&
                    n != QLatin1String("NODOCTO") && n != QLatin1String("HORAINI") &&
                    n != QLatin1String("METODOPAGO"))
                    columnas << n;
            }
            return sentencias::actualiza(fila(), columnas);
        },
        511);
}

void cDMDocto::preparaDelete()
{
    preparaHeader(
        Delete,
        [this] { return sentencias::borra(fila()); },
        552);
}

void cDMDocto::preparaSelect()
{
    preparaHeader(
        Select,
        [this] {
            return QStringLiteral("select d.*, ac.*, ex.*\n"
                                  "from %1 d\n"
                                  "     left outer join %2 ac\n"
                                  "          on (ac.Tipo=d.Tipo and ac.Serie=d.Serie and "
                                  "ac.NoDocto=d.NoDocto)\n"
                                  "     left outer join %3 ex\n"
                                  "          on (ex.Tipo=d.Tipo and ex.Serie=d.Serie and "
                                  "ex.NoDocto=d.NoDocto)\n"
                                  "where %4\n")
                .arg(tabla("DOCTO_"), tabla("DOCAC_"), tabla("DOCEX_"),
                     sentencias::condicionLlave(fila(), QStringLiteral("d")));
        },
        600);
}
