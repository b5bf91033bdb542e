// Reading and writing the installation settings of a company.
#include "InstalacionPrueba.h"

#include "settings/VldinstaAjustes.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <functional>
#include <map>
#include <set>

namespace {

// ------------------------------------------------------------------------------------
// A company that never stored a setting reads the defaults.

struct CasoOmision {
    const char* nombre;
    std::function<QString(const Instalacion&)> valor;
    std::function<QString()> esperado;
};
void PrintTo(const CasoOmision& c, std::ostream* os) { *os << c.nombre; }

#define TXT(m, e) \
    CasoOmision{#m, [](const Instalacion& i) { return i.m; }, [] { return QString(e); }}
#define NUM(m, e) \
    CasoOmision{#m, [](const Instalacion& i) { return QString::number(i.m); }, \
                [] { return QString::number(e); }}
#define SESION(m, g) CasoOmision{#m, [](const Instalacion& i) { return i.m; }, [] { return g; }}

const CasoOmision kOmisiones[] = {
    // identity, release and locations
    TXT(cianom, ""),
    TXT(dirSucursal, ""),  // one blank reads as empty
    TXT(regist, "Registros de la Empresa"),
    TXT(asOCNomS, ""),
    SESION(asNomTck, CiaNom),
    TXT(lastRelease, "*"),
    SESION(currentRelease, asRelease),
    NUM(DBTipoBD, 2),
    NUM(DBProtocolo, 0),
    SESION(DBBaseDatos, EmpDBBaseDatos),
    SESION(DBTCPIP, EmpDBServidor),
    NUM(DBKTipoBD, 2),
    TXT(DBKBaseDatos, "VALDRIKBK.GBK"),
    TXT(DBSecundaria, "*"),
    TXT(DBInsumos, "*"),
    TXT(NominaIni, "*"),
    TXT(LogoRepo, "*"),
    TXT(DirFotosArticulos, "*"),
    TXT(Clasific01, "Sin Nombre"),
    TXT(Caracter06, "Sin Nombre"),
    TXT(Depto04, "Sin Nombre"),
    TXT(ClienteClasific10, ""),
    // table name parts
    TXT(fArtic, "ARTICULOS"),
    TXT(fDocto, "DOCUMENTOS"),
    TXT(fArtCl, "ARTICULOS"),
    TXT(fConBa, "BANCOS"),
    TXT(fConIC, "INFOCHEQUERA"),
    TXT(fCEChe, "POLIZAS"),
    TXT(fEPrSe, "SERVIDAS"),
    TXT(fEGUID, "GUIAS"),
    TXT(fFSCHI, "ENCABEZADO"),
    TXT(fFONID, ""),
    TXT(fCLCLA, ""),
    TXT(fSecDocto, "DOCUMENTOS"),
    TXT(fIDsct, "MONEDAS"),
    TXT(fMOVRP, "MOVIMIENTOSREPORTES"),
    // electronic invoicing and mail
    NUM(FEUsar, 0),
    TXT(FEProveedor, "Indique proveedor"),
    TXT(FEClaveAcceso, ""),
    NUM(FEZonaHoraria, 1),
    NUM(FEDecimalesXML, 2),
    TXT(FEOxxoServidor, "http://www.oxxo.com"),
    TXT(MailSendPath, ""),
    NUM(FESMTPPuerto, 25),
    TXT(FESMTPEMail, ""),
    NUM(FESMTPTipoSSL, 5),
    NUM(FESMTPRequiereSSL, 1),
    SESION(FERFC, RFCFiscal),
    TXT(FEDFCodPos, "0"),
    TXT(FEDECodPos, "0"),
    NUM(FEDENoExt, 0),
    TXT(FENombreFiscalXML, ""),
    NUM(FECantFoliosAviso, 10),
    SESION(FERutaXML, QCoreApplication::applicationDirPath() + "/"),
    NUM(FEMontoCBB, 2000.0),
    NUM(cfdiCartaPorte30, 2),
    // restrictions
    TXT(facGlobalPeriodicidadDefault, "04"),
    NUM(restAplicaFact, 1),
    NUM(restFacArtSExi, 1),
    NUM(restSalidaSExis, 0),
    NUM(resVtasBjoCosto, 0),
    NUM(resAdicCodPosFac, 1),
    NUM(restRecPgoCFDIValidarUUIDExiste, 1),
    NUM(doctoModificarMeses, 1),
    NUM(margenBajoCosto, 0.0),
    // sales and receivables
    TXT(codCajon, "27,112,48"),
    TXT(codCorteImpresora, ""),
    NUM(restAplicaFactCopia, 1),
    NUM(PkLs3, 2),
    NUM(concCCPagos, 101),
    NUM(concCCNCred, 151),
    NUM(concCCAboRecHonorario, 0),
    NUM(concCPNCgos, 51),
    NUM(verificaArchivos, 1),
    NUM(calcPrecioDirecto, false),
    TXT(PrefijoID, "0"),
    NUM(vendMaximoDesctoCredito, 14.0),
    NUM(tablaPreciosOferta, 99),
    NUM(mismoFolio_TRASPASO, 0),
    TXT(KitsSerieES, ""),
    // accounting
    NUM(ConEjercicioActual, 1),
    NUM(rngPolAperIni, 20120101),
    NUM(rngPolCierreFin, 20121231),
    TXT(CtaCapital, ""),
    TXT(codconChePolImpto0Abo, ""),
    NUM(gastosCxPAbono, 101),
    TXT(gastosCodConCredRetencion2Abono, ""),
    TXT(gastosArticulo, "GASTOS"),
    TXT(gastosTipoPoliza, "G"),
    TXT(gastosSerie, "GTO"),
    NUM(gastosTRETIVA, 0),
    NUM(TransfCxPAbono, 101),
    NUM(ComBancAvtivar, false),
    // industry and integrations
    NUM(engTempLimiteAntib, 40.0),
    TXT(engUnidadTemp, "C"),
    NUM(engServPorc2, 70.0),
    NUM(engServDiv, 5),
    TXT(engCfgTrans, "1|1|0|0|0"),
    TXT(serRemCultivo, "REMIC"),
    NUM(clienteEtiquetaRastro, 80687),
    TXT(kv3LotesReses, "11-19"),
    TXT(kv3CerTablasSinCla, "1,0,0"),
    TXT(webDirectorios, "Sitio Web,Repositorio"),
    NUM(cardovaActivo, false),
    TXT(cardovaPassword, ""),
    NUM(interesNormal, 0.0),
};

class OmisionesEmpresaNueva : public EmpresaInstalacion,
                              public ::testing::WithParamInterface<CasoOmision> {};

TEST_P(OmisionesEmpresaNueva, leeElValorPorOmision)
{
    const auto i = leeNueva();
    EXPECT_EQ(GetParam().valor(*i), GetParam().esperado());
}

INSTANTIATE_TEST_SUITE_P(Familias, OmisionesEmpresaNueva, ::testing::ValuesIn(kOmisiones),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(EmpresaInstalacion, laLeyendaDeDonativosEsElTextoCompleto)
{
    const auto i = leeNueva();
    EXPECT_EQ(i->cfdiDonatleyenda.size(), 382);
    EXPECT_TRUE(i->cfdiDonatleyenda.startsWith("Este comprobante ampara un donativo"));
    EXPECT_TRUE(i->cfdiDonatleyenda.endsWith("disposiciones fiscales."));
}

TEST(InstalacionSinEmpresa, elConstructorPorOmisionNoLeeNada)
{
    const QString antes = EmpresaActual;
    EmpresaActual = QStringLiteral("   ");
    Instalacion i;
    EmpresaActual = antes;
    EXPECT_EQ(i.baseDatos, nullptr);
    EXPECT_EQ(i.fDocto, QString());
    EXPECT_EQ(i.restAplicaFact, 0);
    EXPECT_EQ(i.FEMontoCBB, 0.0);
    EXPECT_FALSE(i.cardovaActivo);
    EXPECT_THROW(i.Lee(), ErrorInstalacion);
}

// Every key is one query: the reads of a login, by kind. webDirectorios and
// webDerechos are read once; earlier releases read both a second time.
TEST(TablaDeAjustes, cubreCadaLecturaDeLaConfiguracion)
{
    int textos = 0, enteros = 0, flotantes = 0;
    std::set<QString> claves;
    for (const ajustes::Ajuste& a : ajustes::tabla()) {
        if (a.lectura != ajustes::Lectura::Clave) continue;
        switch (a.tipo) {
        case ajustes::Tipo::Texto: ++textos; break;
        case ajustes::Tipo::Entero:
        case ajustes::Tipo::Bandera: ++enteros; break;
        case ajustes::Tipo::Doble:
        case ajustes::Tipo::Sencillo: ++flotantes; break;
        case ajustes::Tipo::Flujo: break;
        }
        const QString id = (a.proveedor ? "P:" : "") + QString::fromLatin1(a.clave);
        // fConBa is read twice on purpose: once for its own table, once for CONIC_.
        if (id != "fConBa") {
            EXPECT_TRUE(claves.insert(id).second) << id.toStdString();
        }
    }
    // Plus the stamping service's address and namespace, and its three time-outs; and
    // the site of the Oxxo addenda's schema.
    EXPECT_EQ(textos, 684 - 2 + 2 + 1);
    EXPECT_EQ(enteros, 255 + 3);
    EXPECT_EQ(flotantes, 10);
}

// ------------------------------------------------------------------------------------
// Graba then Lee gives every member back, except where a setting is not stored as it is.

// Name parts that copy another one when read (derived member, source).
const std::pair<const char*, const char*> kCopias[] = {
    {"fArtCl", "fArtic"}, {"fCliEM", "fClien"}, {"fMimRe", "fMovto"}, {"fVPpto", "fDocto"},
    {"fDoRIP", "fDocto"}, {"fConP2", "fConPD"}, {"fCoDID", "fCoDIO"}, {"fCOFFE", "fConPD"},
    {"fCOFFL", "fConPD"}, {"fCOFDF", "fConPD"}, {"fCOFDP", "fConPD"}, {"fCEChe", "fConP2"},
    {"fCETra", "fConP2"}, {"fCECom", "fConP2"}, {"fCECoE", "fConP2"}, {"fCEOMP", "fConP2"},
    {"fCEPCo", "fConP2"}, {"fCPTe2", "fConP2"}, {"fCPTM2", "fConP2"}, {"fCPDCo", "fConP2"},
    {"fFGrup", "fFCent"}, {"fFClAB", "fClien"}, {"fFCoPr", "fFSoCr"}, {"fFCoDP", "fFSoCr"},
    {"fFCLHI", "fClien"}, {"fFPETE", "fFPETR"}, {"fExIEE", "fExpIE"}, {"fForVa", "fForDo"},
    {"fCliAB", "fClien"}, {"fFDBDe", "fFBCEn"}, {"fAEtAl", "fAExTr"}, {"fCliHu", "fClien"},
    {"fCliHI", "fClien"}, {"fFCCMC", "fCCMov"}, {"fRCTRV", "fRCTeo"}, {"fRCRes", "fRCtoP"},
    {"fEdTra", "fETrat"}, {"fETADe", "fETAEn"}, {"fLPCoD", "fLPCoE"}, {"fLPCoR", "fLPCoE"},
    {"fDSACA", "fDocto"}, {"fDSAPC", "fDocto"}, {"fREPDO", "fREPMV"}, {"fREPMR", "fREPMV"},
    {"fDOCDR", "fDocto"}, {"fCSXDE", "fCSXEN"}, {"fCSXDD", "fCSXEN"}, {"fCSXDP", "fCSXEN"},
    {"fCSXDR", "fCSXEN"}, {"fCSXVE", "fCSXEN"}, {"fCSXDA", "fCSXEN"}, {"fCSXDN", "fCSXEN"},
    {"fCSXND", "fCSXEN"}, {"fCSXNN", "fCSXEN"}, {"fAdxEn", "fAdxAr"}, {"fAdxDe", "fAdxAr"},
    {"fARTEC", "fArtic"}, {"fDOCRE", "fDocto"}, {"fDOCCA", "fDocto"},
};

// Settings that come back as a fixed text whatever was assigned before saving.
const std::pair<const char*, const char*> kVuelvenFijos[] = {
    {"lastRelease", "*"},            // written only when the schema is verified
    {"fIncot", "INCOTERMS"},         // the next seven are never saved
    {"fRPPGr", "PESOPIEGRP"},
    {"fASTie", "SORIANA"},
    {"fASEMe", "SORIANA"},
    {"fOxxoT", "OXXO"},
    {"fFComi", "COMISIONES"},
    {"fFApor", "APORTACIONES"},
    {"fMarca", "MARCAS"},            // the hat-shop parts are saved as their defaults
    {"fTipoP", "TIPOSPRODUCTO"},
    {"fTejid", "TEJIDOS"},
    {"fColor", "COLORES"},
    {"fFalda", "TIPOSFALDAS"},
    {"fEstil", "ESTILOS"},
    {"fToqui", "TOQUILLAS"},
    {"fForro", "TIPOSFORROS"},
    {"fFSCHI", "ENCABEZADO"},        // saved as the store held it (nothing yet)
    {"fFONID", ""},
};

struct Miembros {
    // Every member the table reaches once, named, with a value of its kind.
    std::vector<std::pair<QString, const ajustes::Ajuste*>> lista;
    Miembros()
    {
        std::set<QString> vistos;
        for (const ajustes::Ajuste& a : ajustes::tabla()) {
            if (std::holds_alternative<std::monostate>(a.miembro)) continue;
            if (a.lectura == ajustes::Lectura::Ninguna) continue;  // a second key of one member
            const QString nombre = QString::fromLatin1(a.claveEscrita());
            if (vistos.insert(nombre).second) lista.emplace_back(nombre, &a);
        }
    }
};

QString texto(const Instalacion& i, const ajustes::Miembro& m)
{
    return std::visit(
        [&i](auto p) -> QString {
            using M = decltype(p);
            if constexpr (std::is_same_v<M, std::monostate>) return QString();
            else if constexpr (std::is_same_v<M, QString Instalacion::*>) return i.*p;
            else return QString::number(static_cast<double>(i.*p), 'g', 17);
        },
        m);
}

// Distinct values that are valid table name parts, numbers that no default has.
void asigna(Instalacion& i, const ajustes::Miembro& m, int n)
{
    std::visit(
        [&i, n](auto p) {
            using M = decltype(p);
            if constexpr (std::is_same_v<M, QString Instalacion::*>)
                i.*p = QStringLiteral("V%1_x").arg(n);
            else if constexpr (std::is_same_v<M, int Instalacion::*>)
                i.*p = 7000 + n;
            else if constexpr (std::is_same_v<M, double Instalacion::*>)
                i.*p = 1000.0 / 3.0 + n;
            else if constexpr (std::is_same_v<M, float Instalacion::*>)
                i.*p = 12.3f + static_cast<float>(n);
            else if constexpr (std::is_same_v<M, bool Instalacion::*>)
                i.*p = true;
        },
        m);
}

TEST_F(EmpresaInstalacion, grabaYLeeDevuelvenCadaMiembro)
{
    const Miembros miembros;
    auto original = leeNueva();
    std::map<QString, QString> asignado;
    int n = 0;
    for (const auto& [nombre, a] : miembros.lista) {
        asigna(*original, a->miembro, ++n);
        asignado[nombre] = texto(*original, a->miembro);
    }
    original->Graba();
    const auto leida = leeNueva();

    std::map<QString, QString> esperado = asignado;
    for (const auto& [nombre, fijo] : kVuelvenFijos) esperado[nombre] = fijo;
    // A derived part follows its source, through chains of copies.
    std::map<QString, QString> fuente;
    for (const auto& [copia, de] : kCopias) fuente[copia] = de;
    for (const auto& [copia, de] : kCopias) {
        QString raiz = de;
        while (fuente.count(raiz)) raiz = fuente[raiz];
        esperado[copia] = esperado[raiz];
    }
    esperado["fConIC"] = asignado["fConBa"];  // read under the key of CONBA_
    esperado["currentRelease"] = asRelease;
    esperado["DBTipoBD"] = "2";
    esperado["DBProtocolo"] = "0";
    esperado["DBServidor"] = "servidor.local";
    esperado["DBBaseDatos"] = EmpDBBaseDatos;
    esperado["DBTCPIP"] = EmpDBServidor;
    esperado["FERFC"] = RFCFiscal;
    esperado["restAplicaFactCopia"] = asignado["restAplicaFact"];
    esperado["restSucursalRemota"] = "0";  // read, never written

    int revisados = 0;
    for (const auto& [nombre, a] : miembros.lista) {
        EXPECT_EQ(texto(*leida, a->miembro).toStdString(), esperado.at(nombre).toStdString())
            << nombre.toStdString();
        ++revisados;
    }
    EXPECT_EQ(revisados, static_cast<int>(miembros.lista.size()));
    EXPECT_TRUE(mensajesCapturados.textos().isEmpty())
        << mensajesCapturados.textos().join("\n").toStdString();
}

// ------------------------------------------------------------------------------------
// What Graba leaves in the store besides the plain keys.

TEST_F(EmpresaInstalacion, grabaEscribeLasClavesQueLaLecturaNoUsa)
{
    auto i = leeNueva();
    i->fIDoct = "INSUMOSDOC";
    i->fMarca = "SOMBREROS";
    i->fIncot = "NOGRABADO";
    i->fConBa = "BANCOS2";
    i->fConIC = "CHEQUERA2";
    i->fArtic = "ARTS";
    i->fArtCl = "CAMBIADO";
    i->gastosTRETIVA = 4;
    i->FERFC = "OTRO";
    i->DBTipoBD = 1;
    i->DBServidor = "lan01";
    i->LogoBinario->write(QByteArray("\x01\xAB\x7F", 3));
    i->LogoBinario->seek(0);
    i->Graba();

    EXPECT_EQ(almacenado("fIDocO"), QString("INSUMOSDOC"));
    EXPECT_EQ(almacenado("fMarca"), QString("MARCAS"));
    EXPECT_EQ(almacenado("fIncot"), std::nullopt);
    EXPECT_EQ(almacenado("fConBa"), QString("BANCOS2"));
    EXPECT_EQ(almacenado("fConIC"), QString("CHEQUERA2"));
    EXPECT_EQ(almacenado("fArtCl"), QString("ARTS"));  // saved with its source's value
    EXPECT_EQ(almacenado("fMimRe"), std::nullopt);     // derived again, no key
    EXPECT_EQ(almacenado("gastosTRETIVA+"), QString("4"));
    EXPECT_EQ(almacenado("gastosTRETIVA"), std::nullopt);
    EXPECT_EQ(almacenado("lastRelease"), std::nullopt);
    EXPECT_EQ(almacenado("restSucursalRemota"), std::nullopt);
    EXPECT_EQ(almacenado("restAplicaFactCopia"), std::nullopt);
    EXPECT_EQ(almacenado("FERFC"), std::nullopt);
    EXPECT_EQ(i->FERFC, RFCFiscal);
    EXPECT_EQ(almacenado("DBTipoBD"), QString("1"));
    EXPECT_EQ(almacenado("DBServidor"), QString("lan01"));
    EXPECT_EQ(almacenado("LogoBinario"), QString("01AB7F"));
    EXPECT_EQ(almacenado("FEZonaHoraria", "Indique proveedor"), QString("1"));
    EXPECT_EQ(almacenado("FEZonaHoraria"), std::nullopt);
    EXPECT_EQ(almacenado("usarWebServiceQz", "Orbalen01"), QString("1"));

    // A new reading: the stream starts empty, the location keys are set again.
    const auto j = leeNueva();
    EXPECT_EQ(j->LogoBinario->size(), 0);
    EXPECT_EQ(j->DBTipoBD, 2);
    EXPECT_EQ(j->fConIC, "BANCOS2");
}

TEST_F(EmpresaInstalacion, unSegundoGrabaDejaUsarWebServiceQzComoEstaba)
{
    auto i = leeNueva();
    i->Graba();
    guarda("usarWebServiceQz", "0", "Orbalen01");
    i->Graba();
    EXPECT_EQ(almacenado("usarWebServiceQz", "Orbalen01"), QString("0"));
}

TEST_F(EmpresaInstalacion, grabaReleeFSCHIDelAlmacenAntesDeEscribirlo)
{
    auto i = leeNueva();
    guarda("fFSCHI", "OTRA");
    i->fFSCHI = "CAMBIADA";
    i->Graba();
    EXPECT_EQ(i->fFSCHI, "OTRA");
    EXPECT_EQ(almacenado("fFSCHI"), QString("OTRA"));
}

TEST_F(EmpresaInstalacion, grabaEscribeParaLaEmpresaDeLaSesionAunqueElObjetoSeaDeOtra)
{
    auto i = std::make_unique<Instalacion>(QStringLiteral("OTRA"), &db(), QString());
    i->fDocto = "DE_LA_SESION";
    i->Graba();
    EXPECT_EQ(almacenado("fDocto"), QString("DE_LA_SESION"));
}

// ------------------------------------------------------------------------------------
// Reading rules.

TEST_F(EmpresaInstalacion, unValorVacioNoEsElValorPorOmisionYUnBlancoLeeVacio)
{
    guarda("regist", "");
    guarda("codCajon", " ");
    guarda("FESMTPCuenta", "ventas@empresa.mx");
    const auto i = leeNueva();
    EXPECT_EQ(i->regist, QString());
    EXPECT_EQ(i->codCajon, QString());
    EXPECT_EQ(i->FESMTPEMail, "ventas@empresa.mx");  // no row: the account

    guarda("FESMTPEMail", "");
    EXPECT_EQ(leeNueva()->FESMTPEMail, QString());
}

TEST_F(EmpresaInstalacion, losDatosDeAccesoSonDelProveedorElegido)
{
    guarda("FEProveedor", "CONTPAQi");
    guarda("FEUserAcceso", "LIC-1", "CONTPAQi");
    guarda("FEZonaHoraria", "2", "CONTPAQi");
    guarda("FEUserAcceso", "otra cuenta", "Orbalen Software");
    auto i = leeNueva();
    EXPECT_EQ(i->FEUserAcceso, "LIC-1");
    EXPECT_EQ(i->FEZonaHoraria, 2);

    guarda("FEProveedor", "Orbalen Software");
    i->Lee();
    EXPECT_EQ(i->FEUserAcceso, "otra cuenta");
    EXPECT_EQ(i->FEZonaHoraria, 1);  // nothing carried over from the other provider
    EXPECT_EQ(i->FEDecimalesXML, 2);
}

TEST_F(EmpresaInstalacion, numerosNoValidosYBanderasComoEnteros)
{
    guarda("FESMTPPuerto", "veinticinco");
    guarda("FEMontoCBB", "");
    guarda("cardovaActivo", "7");
    guarda("calcPrecioDirecto", "0x10");
    guarda("engServPorc1", "30.1");
    auto i = leeNueva();
    EXPECT_EQ(i->FESMTPPuerto, 25);
    EXPECT_EQ(i->FEMontoCBB, 2000.0);
    EXPECT_TRUE(i->cardovaActivo);
    EXPECT_TRUE(i->calcPrecioDirecto);
    EXPECT_EQ(i->engServPorc1, 30.1f);

    i->Graba();
    EXPECT_EQ(almacenado("cardovaActivo"), QString("1"));
    EXPECT_EQ(almacenado("calcPrecioDirecto"), QString("1"));
    // A single keeps its own digits when it is widened again.
    EXPECT_EQ(almacenado("engServPorc1"),
              QString::number(static_cast<double>(30.1f), 'g', QLocale::FloatingPointShortest));
}

TEST_F(EmpresaInstalacion, laCopiaDeAplicarFacturasEsLaDelIngreso)
{
    guarda("restAplicaFact", "0");
    auto i = leeNueva();
    EXPECT_EQ(i->restAplicaFactCopia, 0);
    i->restAplicaFact = 1;
    i->Graba();
    EXPECT_EQ(i->restAplicaFactCopia, 0);
    EXPECT_EQ(leeNueva()->restAplicaFactCopia, 1);
}

TEST_F(EmpresaInstalacion, unErrorDeLaBaseTerminaLaLecturaEnEsaClave)
{
    auto i = leeNueva();
    i->cianom = "EN_MEMORIA";
    i->fDocto = "EN_MEMORIA";
    db().ejecuta("drop table QZINI_QZINI");
    EXPECT_THROW(i->Lee(), FbError);
    // The first key failed: every member keeps what it held.
    EXPECT_EQ(i->cianom, "EN_MEMORIA");
    EXPECT_EQ(i->fDocto, "EN_MEMORIA");
    EXPECT_THROW(i->Graba(), FbError);
}

// ------------------------------------------------------------------------------------
// Release record and connection texts.

TEST_F(EmpresaInstalacion, actualizaReleaseRegistraLaVersionSinCambiarElMiembro)
{
    auto i = leeNueva();
    EXPECT_NE(i->lastRelease, i->currentRelease);
    i->actualizaRelease();
    EXPECT_EQ(i->lastRelease, "*");
    EXPECT_EQ(almacenado("lastRelease"), asRelease);
    const auto j = leeNueva();
    EXPECT_EQ(j->lastRelease, j->currentRelease);
}

TEST_F(EmpresaInstalacion, textosDeConexionYServidor)
{
    auto i = leeNueva();
    EXPECT_EQ(i->dameBaseDatos(), EmpDBServidor + ":" + EmpDBBaseDatos);
    EXPECT_EQ(i->dameBaseDatosBk(), "localhost:VALDRIKBK.GBK");
    EXPECT_EQ(i->dameServidor(), EmpDBServidor);
    i->DBTipoBD = 1;
    EXPECT_EQ(i->dameServidor(), "servidor.local");
    i->DBTipoBD = 0;
    EXPECT_EQ(i->dameServidor(), QSysInfo::machineHostName());
    EXPECT_EQ(i->DBServidor, QSysInfo::machineHostName());
}

// ------------------------------------------------------------------------------------
// Single settings stored at once.

TEST_F(EmpresaInstalacion, lasOperacionesDeUnSoloAjusteGrabanSoloEse)
{
    auto i = leeNueva();
    const int antes = filasAlmacenadas();
    i->grabaPckLstFac(3);
    i->grabaGenContab(2026, 12);
    i->grabaGrabaNumCanales(11, 12, 13, 14);
    EXPECT_EQ(filasAlmacenadas(), antes + 7);
    EXPECT_EQ(i->PkLs3, 3);
    EXPECT_EQ(i->ConPeriodoActual, 12);
    const auto j = leeNueva();
    EXPECT_EQ(j->PkLs3, 3);
    EXPECT_EQ(j->ConEjercicioActual, 2026);
    EXPECT_EQ(j->ConPeriodoActual, 12);
    EXPECT_EQ(j->kv3NumClas, 11);
    EXPECT_EQ(j->kv3NumVaTo, 14);
}

TEST_F(EmpresaInstalacion, lasTasasDeInteresSoloSeLeenASolicitud)
{
    auto i = leeNueva();
    EXPECT_EQ(i->dameInteresNormal(), 0.0);
    i->grabaInteresNormal(2.75);
    i->grabaInteresMoratorio(4.5);
    auto j = leeNueva();
    EXPECT_EQ(j->interesNormal, 0.0);
    EXPECT_EQ(j->dameInteresNormal(), 2.75);
    EXPECT_EQ(j->dameInteresMoratorio(), 4.5);
    EXPECT_EQ(j->interesMoratorio, 4.5);
}

// ------------------------------------------------------------------------------------
// Another company's settings through a connection of their own.

TEST_F(EmpresaInstalacion, otraEmpresaSeLeeConSuPropiaConexionYCreaSuTabla)
{
    const QString otra = prueba::copiaPlantilla("otra");
    {
        auto base = prueba::abreLocal(otra);
        if (base->existeTabla("QZINI_QZINI")) base->ejecuta("drop table QZINI_QZINI");
    }
    Instalacion i(QStringLiteral("EMP02"), QString(), otra, TIniFirebird::sistemaPorOmision());
    EXPECT_TRUE(mensajesCapturados.textos().isEmpty());
    EXPECT_TRUE(i.errorLectura().isEmpty());
    EXPECT_EQ(i.baseDatos, nullptr);
    EXPECT_EQ(i.empresa, "EMP02");
    EXPECT_EQ(i.fDocto, "DOCUMENTOS");
    EXPECT_EQ(i.dameBaseDatos(), ":" + otra);
    auto base = prueba::abreLocal(otra);
    EXPECT_TRUE(base->existeTabla("QZINI_QZINI"));
}

TEST_F(EmpresaInstalacion, otraEmpresaInalcanzableMuestra227YQuedaSinAjustes)
{
    // A file that does not exist, and a server that does not answer.
    for (const QString& servidor : {QString(), QStringLiteral("127.0.0.1/1")}) {
        mensajesCapturados.limpia();
        Instalacion i(QStringLiteral("EMP02"), servidor, dir.filePath("no-existe.fdb"),
                      QStringLiteral("Valdrik.exe"));
        EXPECT_TRUE(mensajesCapturados.textos().isEmpty()) << "the caller shows it";
        EXPECT_TRUE(i.errorLectura().startsWith("227 - ")) << servidor.toStdString();
        EXPECT_EQ(i.fDocto, QString());
        EXPECT_EQ(i.restAplicaFact, 0);
        EXPECT_EQ(i.FEMontoCBB, 0.0);
        EXPECT_EQ(i.baseDatos, nullptr);
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("no-existe.fdb")));
}

// Through the server, with the administrator's account of the installation (never one
// built into the program).
TEST_F(EmpresaInstalacion, otraEmpresaPorServidorConLaCuentaDelAdministrador)
{
    const QString archivoServidor = prueba::copiaPlantillaEnServidor();
    qputenv("ISC_USER", "SYSDBA");
    qputenv("ISC_PASSWORD", prueba::claveServidor().toUtf8());
    {
        Instalacion i(QStringLiteral("EMP02"), prueba::servidor(), archivoServidor,
                      QStringLiteral("Valdrik.exe"));
        EXPECT_TRUE(i.errorLectura().isEmpty()) << i.errorLectura().toStdString();
        EXPECT_EQ(i.fDocto, "DOCUMENTOS");
        EXPECT_EQ(i.dameBaseDatos(), prueba::servidor() + ":" + archivoServidor);
    }
    qputenv("ISC_PASSWORD", "equivocada");
    {
        Instalacion i(QStringLiteral("EMP02"), prueba::servidor(), archivoServidor,
                      QStringLiteral("Valdrik.exe"));
        EXPECT_TRUE(mensajesCapturados.textos().isEmpty());
        EXPECT_TRUE(i.errorLectura().startsWith("227 - "));
        EXPECT_FALSE(i.errorLectura().contains("equivocada"));
        EXPECT_EQ(i.fDocto, QString());
    }
    qunsetenv("ISC_PASSWORD");
    qunsetenv("ISC_USER");
    QFile::remove(archivoServidor);
}

}  // namespace
