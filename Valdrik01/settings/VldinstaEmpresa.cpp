// Company identity, database locations, captions and images.
#include "settings/VldinstaAjustes.h"

#include <QBuffer>

namespace ajustes {

namespace {

using I = Instalacion;

// The name of the server for a "LAN" access, which no reading stores: the session's
// server without its port, or this workstation when the company is a local file.
QString servidorFijo()
{
    const QString servidor = EmpDBServidor.section(QLatin1Char('/'), 0, 0).trimmed();
    return servidor.isEmpty() ? QStringLiteral("localhost") : servidor;
}

}  // namespace

std::vector<Ajuste> identidad()
{
    return {
        AJ_TEXTO(cianom, ""),
        AJ_TEXTO(direcc, ""),
        AJ_TEXTO(dirSucursal, " "),
        AJ_TEXTO(regist, "Registros de la Empresa"),
        AJ_TEXTO(telefonos, ""),
        AJ_TEXTO(lugarExpedicion, ""),
        AJ_TEXTO(eMail, ""),
        AJ_TEXTO(webPage, ""),
        AJ_TEXTO(asMision, ""),
        AJ_TEXTO(asVision, ""),
        AJ_TEXTO(asOCNomS, " "),
        AJ_TEXTO(asOCNomM, ""),
        AJ_TEXTO(asOCNomP, ""),
        AJ_TEXTO(asNomTck, "").omisionCalculadaCon([] { return CiaNom; }),
        AJ_TEXTO(asMsgT01, " "),
        AJ_TEXTO(asMsg001, " "),
        // Written only when the schema has been verified (actualizaRelease); "*" differs
        // from every release, so a company that never recorded one is verified.
        AJ_TEXTO(lastRelease, "*").sinGrabar(),
        fija("currentRelease", &I::currentRelease, Tipo::Texto,
             [](I& i) { i.currentRelease = asRelease; })
            .sinGrabar(),
        // The company database as the session reached it; the keys are saved for the
        // database configuration screen but never read back.
        fija("DBTipoBD", &I::DBTipoBD, Tipo::Entero, [](I& i) { i.DBTipoBD = 2; }),
        fija("DBProtocolo", &I::DBProtocolo, Tipo::Entero, [](I& i) { i.DBProtocolo = 0; }),
        fija("DBServidor", &I::DBServidor, Tipo::Texto,
             [](I& i) { i.DBServidor = servidorFijo(); }),
        fija("DBBaseDatos", &I::DBBaseDatos, Tipo::Texto,
             [](I& i) { i.DBBaseDatos = EmpDBBaseDatos; }),
        fija("DBTCPIP", &I::DBTCPIP, Tipo::Texto, [](I& i) { i.DBTCPIP = EmpDBServidor; }),
        AJ_ENTERO(DBKTipoBD, 2),
        AJ_ENTERO(DBKProtocolo, 0),
        AJ_TEXTO(DBKServidor, "localhost"),
        AJ_TEXTO(DBKBaseDatos, "VALDRIKBK.GBK"),
        AJ_TEXTO(DBKTCPIP, "localhost"),
    };
}

std::vector<Ajuste> otrasBases()
{
    return {
        AJ_TEXTO(DBSecundaria, "*"),
        AJ_TEXTO(DBInsumos, "*"),
        AJ_TEXTO(NominaIni, "*"),
    };
}

std::vector<Ajuste> imagenes()
{
    return {
        AJ_TEXTO(LogoRepo, "*"),
        AJ_TEXTO(LogoFron, "*"),
        AJ_TEXTO(LogoPost, "*"),
        AJ_TEXTO(LogoTick, "*"),
        // The settings screen loads the logo file into it before saving; every reading
        // starts it empty again.
        fija("LogoBinario", std::monostate{}, Tipo::Flujo, [](I& i) {
            i.LogoBinario = std::make_unique<QBuffer>();
            i.LogoBinario->open(QIODevice::ReadWrite);
        }),
        AJ_TEXTO(DirFotos, "*"),
        AJ_TEXTO(DirFotosArticulos, "*"),
        AJ_TEXTO(DirFotosProveedores, "*"),
        AJ_TEXTO(DirFotosClientes, "*"),
        AJ_TEXTO(DirFotosDirectorio, "*"),
    };
}

std::vector<Ajuste> captionsArticulos()
{
    return {
        AJ_TEXTO(Clasific01, "Sin Nombre"), AJ_TEXTO(Clasific02, "Sin Nombre"),
        AJ_TEXTO(Clasific03, "Sin Nombre"), AJ_TEXTO(Clasific04, "Sin Nombre"),
        AJ_TEXTO(Clasific05, "Sin Nombre"),
        AJ_TEXTO(Caracter01, "Sin Nombre"), AJ_TEXTO(Caracter02, "Sin Nombre"),
        AJ_TEXTO(Caracter03, "Sin Nombre"), AJ_TEXTO(Caracter04, "Sin Nombre"),
        AJ_TEXTO(Caracter05, "Sin Nombre"), AJ_TEXTO(Caracter06, "Sin Nombre"),
    };
}

std::vector<Ajuste> centroCostos()
{
    return {
        AJ_TEXTO(CenCos, "Sin Nombre"),
        AJ_TEXTO(Depto01, "Sin Nombre"), AJ_TEXTO(Depto02, "Sin Nombre"),
        AJ_TEXTO(Depto03, "Sin Nombre"), AJ_TEXTO(Depto04, "Sin Nombre"),
    };
}

std::vector<Ajuste> clasificacionesClientes()
{
    return {
        AJ_TEXTO(ClienteClasific01, ""), AJ_TEXTO(ClienteClasific02, ""),
        AJ_TEXTO(ClienteClasific03, ""), AJ_TEXTO(ClienteClasific04, ""),
        AJ_TEXTO(ClienteClasific05, ""), AJ_TEXTO(ClienteClasific06, ""),
        AJ_TEXTO(ClienteClasific07, ""), AJ_TEXTO(ClienteClasific08, ""),
        AJ_TEXTO(ClienteClasific09, ""), AJ_TEXTO(ClienteClasific10, ""),
    };
}

}  // namespace ajustes
