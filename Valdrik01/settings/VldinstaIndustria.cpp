// Industry and integration settings: feedlot and aquaculture, slaughterhouse labels and
// liquidation, United States sales tax, the contacts' web lists, the online store and
// the outside article service; the interest rates and carcass codes stored on demand.
#include "settings/VldinstaAjustes.h"

#include "runtime/TIniFirebird.h"

namespace ajustes {

std::vector<Ajuste> industriaEngorda()
{
    return {
        AJ_TEXTO(engLineasVacuna, " "),
        AJ_TEXTO(engLineasDesparacitante, " "),
        AJ_TEXTO(engLineasAntibiotico, " "),
        AJ_TEXTO(engLineasImplante, " "),
        AJ_TEXTO(engLineasInsumos, " "),
        AJ_ENTERO(engLineaVacuna, 0),
        AJ_ENTERO(engLineaDesparacitante, 0),
        AJ_ENTERO(engLineaAntibiotico, 0),
        AJ_ENTERO(engLineaImplante, 0),
        AJ_ENTERO(engLineaInsumos, 0),
        AJ_SENCILLO(engTempLimiteAntib, 40.0),
        AJ_TEXTO(engUnidadTemp, "C"),
        AJ_ENTERO(engClaseContactoGranja, 0),
        AJ_ENTERO(engClaseMaquila, 0),
        AJ_ENTERO(engClaseProcedencia, 0),
        AJ_ENTERO(engClaseCliente, 0),
        AJ_ENTERO(engConcEntReciba, 0),
        AJ_ENTERO(engConcEntReimplante, 0),
        AJ_ENTERO(engConcEntCierre, 0),
        AJ_ENTERO(engConcEntTratamiento, 0),
        AJ_ENTERO(engConcSalRastro, 0),
        AJ_ENTERO(engConcSalCierre, 0),
        AJ_ENTERO(engConcSalReimplante, 0),
        AJ_ENTERO(engConcSalVenta, 0),
        AJ_ENTERO(engConcSalMuerte, 0),
        AJ_ENTERO(engConcSalTratamiento, 0),
        AJ_ENTERO(engConcEntInvMuerte, 0),
        AJ_ENTERO(engConcEntInvAlimento, 0),
        AJ_ENTERO(engConcEntInvEnvioVR, 0),
        AJ_ENTERO(engConcSalInvMedicamento, 0),
        AJ_ENTERO(engConcSalInvImplante, 0),
        AJ_ENTERO(engConcSalInvMuerte, 0),
        AJ_ENTERO(engConcSalInvInsumo, 0),
        AJ_ENTERO(engConcSalInvAlimento, 0),
        AJ_ENTERO(engConcSalInvReciba, 0),
        AJ_TEXTO(engSerieEntMuerte, " "),
        AJ_TEXTO(engSerieEntAlimento, " "),
        AJ_TEXTO(engSerieEntEnvioVR, " "),
        AJ_TEXTO(engSerieSalMedicamento, " "),
        AJ_TEXTO(engSerieSalImplante, " "),
        AJ_TEXTO(engSerieSalMuerte, " "),
        AJ_TEXTO(engSerieSalInsumo, " "),
        AJ_TEXTO(engSerieSalAlimento, " "),
        AJ_TEXTO(engSerieSalReciba, " "),
        AJ_TEXTO(engSerieRemEnvioVR, " "),
        AJ_TEXTO(engArticArete, " "),
        AJ_TEXTO(engArticTapon, " "),
        AJ_TEXTO(engArticAnimal, " "),
        AJ_ENTERO(engLineaFormula, 0),
        AJ_SENCILLO(engServPorc1, 30.0),
        AJ_SENCILLO(engServPorc2, 70.0),
        AJ_ENTERO(engServDiv, 5),
        AJ_TEXTO(engCfgTrans, "1|1|0|0|0"),
        AJ_ENTERO(engVerificarUltLecturaActivo, 0),
        AJ_ENTERO(engDiasDesdeUltVerificacion, 5),
        AJ_ENTERO(engCodigoLecturaSinCambio, 1),
        AJ_TEXTO(lineasArticCultivo, " "),
        AJ_TEXTO(serRemCultivo, "REMIC"),
        AJ_ENTERO(almRemCultivo, 0),
        AJ_TEXTO(serEntCultivo, "ENTRA"),
        AJ_ENTERO(concEntCultivo, 0),
    };
}

std::vector<Ajuste> industriaEtiquetaTax()
{
    return {
        AJ_ENTERO(clienteEtiquetaRastro, 80687),
        AJ_TEXTO(taxusaTipoCliGob, " "),
        AJ_TEXTO(taxusaTipoCliProd, " "),
        AJ_TEXTO(taxusaTipoCliTipoArtProd, " "),
    };
}

std::vector<Ajuste> industriaRastroWeb()
{
    return {
        AJ_ENTERO(kv3NumClas, 1),
        AJ_ENTERO(kv3NumEst, 2),
        AJ_ENTERO(kv3NumExp, 3),
        AJ_ENTERO(kv3NumVaTo, 4),
        AJ_TEXTO(kv3LotesReses, "11-19"),
        AJ_TEXTO(kv3LotesCerdos, "21-99"),
        AJ_TEXTO(kv3ResTablasSinCla, "1,0,0"),
        AJ_TEXTO(kv3ResTablasClasif, "0,0,0"),
        AJ_TEXTO(kv3ResTablasEstand, "0,0,0"),
        AJ_TEXTO(kv3ResTablasExport, "0,0,0"),
        AJ_TEXTO(kv3ResTablasVacTor, "0,0,0"),
        AJ_TEXTO(kv3CerTablasSinCla, "1,0,0"),
        AJ_TEXTO(kv3CerTablasClasif, "0,0,0"),
        AJ_TEXTO(kv3CerTablasEstand, "0,0,0"),
        AJ_TEXTO(kv3CerTablasExport, "0,0,0"),
        AJ_TEXTO(kv3CerTablasVacTor, "0,0,0"),
        AJ_TEXTO(webDirectorios, "Sitio Web,Repositorio"),
        AJ_TEXTO(webDerechos, "Subir Archivos (Upload),Bajar Archivos (Download),"
                              "Borrar Archivos,Modificar Archivos"),
    };
}

std::vector<Ajuste> industriaEnLinea()
{
    return {
        AJ_TEXTO(ecomShopifyTienda, " "),
        AJ_ENTERO(ecomShopifyRegistrado, 0),
        AJ_BANDERA(cardovaActivo, 0),
        // A local address until the installation configures the service.
        AJ_TEXTO(cardovaUrl, "http://localhost:8080/api/productos"),
        AJ_TEXTO(cardovaUsuario, "valdrik"),
        AJ_TEXTO(cardovaPassword, "").comoSecreto(),
    };
}

}  // namespace ajustes

double Instalacion::dameInteresNormal()
{
    TIniFirebird ini(EmpresaActual, ajustes::baseDatosCentral(), QString());
    interesNormal = ini.ReadFloat(asCapitulo, QStringLiteral("interesNormal"), 0.0);
    return interesNormal;
}

double Instalacion::dameInteresMoratorio()
{
    TIniFirebird ini(EmpresaActual, ajustes::baseDatosCentral(), QString());
    interesMoratorio = ini.ReadFloat(asCapitulo, QStringLiteral("interesMoratorio"), 0.0);
    return interesMoratorio;
}

void Instalacion::grabaInteresNormal(double tasa)
{
    interesNormal = tasa;
    TIniFirebird ini(EmpresaActual, ajustes::baseDatosCentral(), QString());
    ini.WriteFloat(asCapitulo, QStringLiteral("interesNormal"), interesNormal);
}

void Instalacion::grabaInteresMoratorio(double tasa)
{
    interesMoratorio = tasa;
    TIniFirebird ini(EmpresaActual, ajustes::baseDatosCentral(), QString());
    ini.WriteFloat(asCapitulo, QStringLiteral("interesMoratorio"), interesMoratorio);
}

void Instalacion::grabaGrabaNumCanales(int clasificados, int estandar, int exportacion,
                                       int vacasToros)
{
    kv3NumClas = clasificados;
    kv3NumEst = estandar;
    kv3NumExp = exportacion;
    kv3NumVaTo = vacasToros;
    TIniFirebird ini(EmpresaActual, ajustes::baseDatosCentral(), QString());
    ini.WriteInteger(asCapitulo, QStringLiteral("kv3NumClas"), kv3NumClas);
    ini.WriteInteger(asCapitulo, QStringLiteral("kv3NumEst"), kv3NumEst);
    ini.WriteInteger(asCapitulo, QStringLiteral("kv3NumExp"), kv3NumExp);
    ini.WriteInteger(asCapitulo, QStringLiteral("kv3NumVaTo"), kv3NumVaTo);
}
