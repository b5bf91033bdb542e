// The schema verification run of a company database, through the central data module:
// when it runs, which tables it names with which modules on and in what order, the
// timing entry, the release recorded, the procedures installed, a run that could not
// finish, and two workstations opening the same company.
#include "CatalogoBD.h"
#include "PruebaBD.h"
#include "platform/memtable/TablaMemoria.h"
#include "platform/db/FbDatabase.h"
#include "platform/ini/IniFile.h"
#include "platform/reloj/Reloj.h"
#include "platform/ui/Mensajes.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "runtime/TdConectando.h"
#include "schema/dmTablas.h"
#include "schemaupgrade/BloqueoVerificacion.h"
#include "settings/Vldinsta.h"

#include <gtest/gtest.h>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <map>
#include <thread>

namespace {

const QString kEmpresa = QStringLiteral("PRUEBA");

class Verificacion : public ::testing::Test {
protected:
    void SetUp() override
    {
        ini = prueba::archivoNuevo(QStringLiteral("programa"))
                  .replace(QStringLiteral(".fdb"), QStringLiteral(".INI"));
        qputenv("VALDRIK_INI", ini.toLocal8Bit());
        EmpresaActual = kEmpresa;
        UsuarioActual = QStringLiteral("ANA");
        SistemaActual = QStringLiteral("Valdrik");
        Administrador = 0;
        SucursalRemota = 0;
        dm = std::make_unique<TDMValdrik>();
        DMValdrik = dm.get();
    }
    void TearDown() override
    {
        dm.reset();
        DMValdrik = nullptr;
        SucursalRemota = 0;
        qunsetenv("VALDRIK_INI");
    }

    void creaLocal()
    {
        dm->IBBasesD1->setDatabaseName(prueba::archivoNuevo(QString()));
        dm->IBBasesD1->setForcedWrites(false);
        dm->IBBasesD1->create();
        preparaConfiguracion();
    }
    void preparaConfiguracion()
    {
        TIniFirebird(kEmpresa, dm->IBBasesD1, QString()).verificarTabla();
    }
    // The settings as the company opening reads them before the run.
    void leeInstalacion()
    {
        instal.asigarConexion(kEmpresa, dm->IBBasesD1, TIniFirebird::sistemaPorOmision());
    }
    void guarda(const QString& clave, const QString& valor, FbDatabase* db = nullptr)
    {
        TIniFirebird(kEmpresa, db ? db : dm->IBBasesD1, QString())
            .WriteString(asCapitulo, clave, valor);
    }
    QString releaseGuardado()
    {
        return TIniFirebird(kEmpresa, dm->IBBasesD1, QString())
            .ReadString(asCapitulo, "lastRelease", "*");
    }
    void enciende(const QStringList& modulos)
    {
        IniFile f(ini);
        for (const QString& m : modulos) f.WriteString(kEmpresa, m, QStringLiteral("Si"));
    }
    bool existe(const QString& tabla) { return dm->IBBasesD1->existeTabla(tabla); }

    // The timing entry of the run, one text per line.
    QStringList tiempos()
    {
        FbTransaction tr(*dm->IBBasesD1, FbTransaction::Modo::SoloLectura);
        FbQuery q(*dm->IBBasesD1, &tr);
        q.setSQL(
            QStringLiteral("select DATOS, PANTALLA, CODLINEA, TIPOERROR from LOGG3_LOGGING\n"
                           "where SERIE = 'TVF' and ERROR = 'Tiempos Verificación Archivos'"));
        q.open();
        QStringList l;
        if (!q.eof()) {
            EXPECT_EQ(q.fieldByName("PANTALLA").asString(),
                      QStringLiteral("..\\srcValdrik\\Valdrik01\\VldDataModulo"));
            EXPECT_EQ(q.fieldByName("CODLINEA").asInteger(), 1144);
            EXPECT_EQ(q.fieldByName("TIPOERROR").asString(), QStringLiteral("NOTICIA"));
            l = q.fieldByName("DATOS").asString().split('\n');
            EXPECT_EQ(l.last(), QString()) << "every line ends with a line break";
            l.removeLast();
            q.next();
            EXPECT_TRUE(q.eof()) << "one entry per run";
        }
        tr.commit();
        return l;
    }
    // The name column of the table and catalog lines, in order.
    static QStringList nombres(const QStringList& lineas)
    {
        QStringList l;
        for (const QString& x : lineas) l << x.section(QStringLiteral(" - "), 2, 2);
        return l;
    }

    QString ini;
    std::unique_ptr<TDMValdrik> dm;
    mensajes::CapturaMensajes mensajes;
};

TEST_F(Verificacion, SinModulosNombraLasTablasDeSiempreEnSuOrden)
{
    creaLocal();
    leeInstalacion();
    dConectando = new TdConectando();
    const bool terminada = dm->verificaExistencia().terminada;
    const QString ultimoMensaje = dConectando->vMensaje->text();
    delete dConectando;
    dConectando = nullptr;

    EXPECT_TRUE(terminada);
    EXPECT_EQ(dm->VldTablas01, nullptr) << "the generators live only while the run does";
    EXPECT_EQ(dm->GralTablas, nullptr);

    const QStringList lineas = tiempos();
    ASSERT_EQ(lineas.size(), 237);
    EXPECT_TRUE(lineas[0].startsWith(QStringLiteral("Verifica Archivos - INI - Inicio - ")));
    EXPECT_TRUE(lineas[0].endsWith(QStringLiteral(" - LR: * - CR: v.2026.05a")));
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral(R"(^Verifica Archivos - TBL - LOGG3_ - \d\d:\d\d:\d\d\.\d{3}$)"))
                    .match(lineas[1])
                    .hasMatch());
    const QStringList n = nombres(lineas);
    EXPECT_EQ(n.mid(1, 9), (QStringList{"LOGG3_", "LOUSR_", "GRSIS_", "GRSTA_", "DMESA_", "DMDSA_",
                                        "MOVSE_", "CLAPR_", "TIPPR_"}));
    EXPECT_TRUE(n.contains(QStringLiteral("POS_SU"))) << "only six characters of a long name";
    EXPECT_EQ(n.indexOf(QStringLiteral("OXXOT_")), 221) << "after the 218 steps of the first group";
    EXPECT_EQ(n.mid(221, 6),
              (QStringList{"OXXOT_", "ECONE_", "ECONS_", "NIVIN_", "FTPAS_", "CSTCO_"}));
    EXPECT_EQ(n.mid(227), (QStringList{"SATUC_", "SATRF_", "SATFP_", "SATMO_", "SATAR_", "SATUN_",
                                       "SATPA_", "SATTR_", "SATMP_", "SATRE_"}));
    EXPECT_TRUE(lineas[227].startsWith(QStringLiteral("Verifica Archivos - CAT - SATUC_")));
    for (const char* m : {"CONCU_", "CCMOL_", "RPROG_", "FBCEN_", "CSXEN_", "ARTEC_"})
        EXPECT_FALSE(n.contains(QString::fromLatin1(m))) << m << " belongs to a module that is off";

    for (const char* t : {"GRSIS_GRSIS", "GRSTA_GRSTA", "DMESA_DESCARGAMASIVAS",
                          "DMDSA_DESCARGAMASIVAS", "LOGG3_LOGGING", "LOUSR_LOGGING"})
        EXPECT_TRUE(existe(QString::fromLatin1(t))) << t;
    EXPECT_FALSE(existe(QStringLiteral("CONCU_CATALOGODECUENTAS")));
    EXPECT_EQ(releaseGuardado(), QStringLiteral("v.2026.05a"));
    EXPECT_EQ(ultimoMensaje, QStringLiteral("Actualizando Release..."));
    // Every SAT catalog is seeded: no seeding routine is missing from the run.
    EXPECT_EQ(catalogo::cuenta(*dm->IBBasesD1,
                               "select count(*) from LOGG3_LOGGING where SERIE = 'TVF' and DATOS "
                               "containing 'TDMValdrik::actualizaCatSATUC no disponible'"),
              0);
    EXPECT_GT(catalogo::cuenta(*dm->IBBasesD1, "select count(*) from SATUC_USOSCFDI"), 0);
}

// Which groups the run verifies with which module switches on.
struct CasoModulos {
    const char* nombre;
    QStringList modulos;
    int lineas;
    QStringList presentes;  // codes with a line
    QStringList ausentes;   // codes without one
    QStringList dobles;     // codes with two lines
};
void PrintTo(const CasoModulos& c, std::ostream* os)
{
    *os << c.nombre;
}

class VerificacionModulos : public Verificacion,
                            public ::testing::WithParamInterface<CasoModulos> {};

TEST_P(VerificacionModulos, NombraLosGruposDeLosModulosEncendidos)
{
    const CasoModulos& c = GetParam();
    enciende(c.modulos);
    creaLocal();
    leeInstalacion();
    EXPECT_TRUE(dm->verificaExistencia()) << mensajes.textos().join('\n').toStdString();

    const QStringList n = nombres(tiempos());
    EXPECT_EQ(n.size(), c.lineas);
    for (const QString& p : c.presentes) EXPECT_TRUE(n.contains(p)) << p.toStdString();
    for (const QString& a : c.ausentes) EXPECT_FALSE(n.contains(a)) << a.toStdString();
    for (const QString& d : c.dobles) EXPECT_EQ(n.count(d), 2) << d.toStdString();
}

const QStringList kTodos = {"Cuentas por Cobrar",
                            "Rastro / Sacrificio",
                            "Salas de Corte",
                            "Logistica",
                            "Contenedores para Recolectores",
                            "Acuícolas Camaroneras",
                            "Acuícolas Básico",
                            "Notarias",
                            "Contabilidad",
                            "Admon. Solares",
                            "Clubes Sociales",
                            "CFD: Addenda Soriana",
                            "CRM",
                            "Embutidos",
                            "Venta en Ruta",
                            "Engorda de Ganado",
                            "DODIVES",
                            "Casa de Empeño",
                            "Renta de Autos",
                            "Auditoria SAT",
                            "Integración E-Commerce: Shopify"};

INSTANTIATE_TEST_SUITE_P(
    Verificacion, VerificacionModulos,
    ::testing::Values(CasoModulos{"contabilidad",
                                  {"Contabilidad"},
                                  237 + 42,
                                  {"CONCU_", "CECMO_", "CEXBC_"},
                                  {"RPROG_", "FBCEN_"},
                                  {}},
                      CasoModulos{"salas_de_corte_y_engorda",
                                  {"Salas de Corte", "Engorda de Ganado"},
                                  237 + 40 + 41,
                                  {"RPROG_", "EDTRA_"},
                                  {"CONCU_"},
                                  {"RCLAS_"}},
                      CasoModulos{"financiamiento_y_renta",
                                  {"Casa de Empeño", "Renta de Autos"},
                                  237 + 43 + 2,
                                  {"FBCEN_", "FBCDE_"},
                                  {"CSXEN_"},
                                  {"RAEME_", "RAEMD_", "FMARI_"}},
                      CasoModulos{"embutidos_y_venta_en_ruta",
                                  {"Embutidos", "Venta en Ruta"},
                                  237 + 14 + 7,
                                  {"EMCTO_", "DEPOE_"},
                                  {},
                                  {"LVTAS_", "LVTMO_", "LVTGA_", "LVTDC_", "LVTMV_"}},
                      CasoModulos{"todos",
                                  kTodos,
                                  518,
                                  {"CCMOL_", "NOTRE_", "ARTEC_", "CSXNN_", "FP_CAL"},
                                  {},
                                  {"ACUGR_", "ACUTL_", "RCLAS_"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Verificacion, LasTablasDeContabilidadSeSiembranTrasCECMO)
{
    enciende({"Contabilidad"});
    creaLocal();
    leeInstalacion();
    dm->verificaExistencia();
    const QStringList n = nombres(tiempos());
    EXPECT_EQ(n.indexOf(QStringLiteral("CEXEN_")), n.indexOf(QStringLiteral("CECMO_")) + 1);
    EXPECT_EQ(catalogo::cuenta(*dm->IBBasesD1,
                               "select count(*) from LOGG3_LOGGING where SERIE = 'TVF' and DATOS "
                               "containing 'TDMValdrik::InsertaClasificadorBancos no disponible'"),
              0);
    EXPECT_GT(catalogo::cuenta(*dm->IBBasesD1, "select count(*) from BASAT_BANCOS"), 0);
}

// When the run verifies: the recorded release against the running one, the verify
// setting, and never at a remote branch.
struct CasoCuando {
    const char* nombre;
    const char* verificaArchivos;  // null: not stored
    const char* lastRelease;       // null: not stored
    int sucursalRemota;
    bool verifica;
};
void PrintTo(const CasoCuando& c, std::ostream* os)
{
    *os << c.nombre;
}

class VerificacionCuando : public Verificacion, public ::testing::WithParamInterface<CasoCuando> {};

TEST_P(VerificacionCuando, DecideSiVerifica)
{
    const CasoCuando& c = GetParam();
    creaLocal();
    if (c.verificaArchivos) guarda("verificaArchivos", c.verificaArchivos);
    if (c.lastRelease) guarda("lastRelease", c.lastRelease);
    leeInstalacion();
    SucursalRemota = c.sucursalRemota;

    EXPECT_TRUE(dm->verificaExistencia());

    EXPECT_EQ(dm->VldTablas01, nullptr);
    EXPECT_EQ(existe(QStringLiteral("GRSTA_GRSTA")), c.verifica);
    EXPECT_EQ(existe(QStringLiteral("LOGG3_LOGGING")), c.verifica)
        << "no timing entry without a run";
    EXPECT_EQ(releaseGuardado(), c.verifica
                                     ? QStringLiteral("v.2026.05a")
                                     : QString::fromLatin1(c.lastRelease ? c.lastRelease : "*"));
}

INSTANTIATE_TEST_SUITE_P(
    Verificacion, VerificacionCuando,
    ::testing::Values(CasoCuando{"misma_release", "0", "v.2026.05a", 0, false},
                      CasoCuando{"release_posterior", "0", "v.2026.05b", 0, false},
                      CasoCuando{"release_anterior", "0", "v.2026.04b", 0, true},
                      CasoCuando{"nunca_verificada", "0", nullptr, 0, true},
                      CasoCuando{"verificar_pedido", "1", "v.2026.05a", 0, true},
                      CasoCuando{"verificar_sin_ajuste", nullptr, "v.2026.05a", 0, true},
                      CasoCuando{"sucursal_remota", "1", "v.2026.04b", 1, false}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Verificacion, InstalaLosProcedimientosDeLosTextosNombrados)
{
    creaLocal();
    // The test's own texts stand in for the registered ones, and one procedure is left
    // without a text.
    for (const char* nombre : {"invSumaInv", "CCInsertMovto", "invRestaInv"})
        while (dm->dxMemProced->locate(QStringLiteral("Nombre"), QString::fromLatin1(nombre),
                                       TablaMemoria::SinMayusculas))
            dm->dxMemProced->remove();
    dm->agregaTextoNombrado(
        QStringLiteral("invSumaInv"),
        QStringLiteral("create procedure %s returns (R integer) as begin R = 1; suspend; end"));
    dm->agregaTextoNombrado(
        QStringLiteral("CCInsertMovto"),
        QStringLiteral(
            "create procedure CCInsertMovto returns (R integer) as begin R = 2; suspend; end"));
    leeInstalacion();
    EXPECT_TRUE(dm->verificaExistencia());
    EXPECT_TRUE(dm->IBBasesD1->existeProcedimiento(QStringLiteral("invSumaInv")));
    EXPECT_TRUE(dm->IBBasesD1->existeProcedimiento(QStringLiteral("CCInsertMovto")));
    EXPECT_EQ(catalogo::cuenta(*dm->IBBasesD1,
                               "select count(*) from LOGG3_LOGGING where SERIE = 'TVF' and DATOS "
                               "containing 'Procedimiento invRestaInv no disponible'"),
              1);
}

TEST_F(Verificacion, UnaTablaQueNoQuedaComoSeDeclaroDejaLaVerificacionPendiente)
{
    creaLocal();
    // Something that is not a table holds the statistics queue's name: its indices
    // cannot be built.
    dm->IBBasesD1->ejecuta(
        QStringLiteral("create view GRSTA_GRSTA (X) as select 1 from RDB$DATABASE"));
    leeInstalacion();

    const ResultadoVerificacion r = dm->verificaExistencia();

    EXPECT_FALSE(r.terminada);
    EXPECT_TRUE(r.fallas.join('\n').contains(QStringLiteral("922 - ")));
    EXPECT_TRUE(mensajes.textos().isEmpty()) << "the caller shows the result";
    EXPECT_EQ(releaseGuardado(), QStringLiteral("*")) << "the next opening verifies again";
    EXPECT_EQ(tiempos().size(), 237) << "the run went through every step";
    EXPECT_EQ(catalogo::cuenta(*dm->IBBasesD1,
                               "select count(*) from LOGG3_LOGGING where TIPOERROR = 'ERROR' "
                               "and ERROR = 'Verificación de archivos incompleta' and DATOS "
                               "containing 'PX2GRSTA_GRSTA'"),
              1);
}

// A company already up to date is compared in memory: its verification sends no schema
// statement at all (no index rebuilt, no procedure compiled again); a new one gets its
// tables in one batch and their indices in another.
TEST_F(Verificacion, UnaEmpresaAlDiaNoRecibeSentenciasDeEsquema)
{
    enciende(kTodos);
    creaLocal();
    std::map<dmTablas::Fase, int> sentencias;
    dmTablas::setObservador([&](dmTablas::Fase f, const QString&) { ++sentencias[f]; });
    leeInstalacion();
    const bool nueva = dm->verificaExistencia().terminada;
    const auto primera = sentencias;
    sentencias.clear();
    guarda("verificaArchivos", "1");
    leeInstalacion();
    const bool alDia = dm->verificaExistencia().terminada;
    dmTablas::setObservador({});

    EXPECT_TRUE(nueva);
    EXPECT_GT(primera.at(dmTablas::Fase::Tablas), 460);
    EXPECT_GT(primera.at(dmTablas::Fase::Indices), 80);
    EXPECT_EQ(primera.count(dmTablas::Fase::Cambios), 0u) << "nothing to change in a new company";
    EXPECT_TRUE(alDia);
    EXPECT_TRUE(sentencias.empty()) << sentencias.size();
    EXPECT_EQ(releaseGuardado(), QStringLiteral("v.2026.05a"));
}

// A column change the engine refuses leaves the release unrecorded, so the next opening
// verifies again and tries the change again, until it can be made.
TEST_F(Verificacion, UnCambioRechazadoSeReintentaEnLaSiguienteApertura)
{
    creaLocal();
    leeInstalacion();
    ASSERT_TRUE(dm->verificaExistencia().terminada);
    // An older release kept the flag as text, with a value no number can take.
    dm->IBBasesD1->ejecuta(QStringLiteral("drop index PX2GRSTA_GRSTA"));
    dm->IBBasesD1->ejecuta(QStringLiteral("alter table GRSTA_GRSTA drop ENVIADO"));
    dm->IBBasesD1->ejecuta(QStringLiteral("alter table GRSTA_GRSTA add ENVIADO varchar(10)"));
    dm->IBBasesD1->ejecuta(
        QStringLiteral("insert into GRSTA_GRSTA (UUID, LINEA, ENVIADO) values ('A', 1, 'sí')"));
    guarda("lastRelease", "v.2026.04a");

    for (int apertura = 1; apertura <= 2; ++apertura) {
        leeInstalacion();
        const ResultadoVerificacion r = dm->verificaExistencia();
        EXPECT_FALSE(r.terminada) << apertura;
        EXPECT_TRUE(r.fallas.join('\n').contains(
            QStringLiteral("No se pudo cambiar la columna ENVIADO de la tabla GRSTA_GRSTA")))
            << r.fallas.join('\n').toStdString();
        EXPECT_EQ(releaseGuardado(), QStringLiteral("v.2026.04a")) << apertura;
    }
    EXPECT_EQ(catalogo::cuenta(*dm->IBBasesD1,
                               "select count(*) from LOGG3_LOGGING where TIPOERROR = 'ERROR' and "
                               "ERROR = 'Verificación de archivos incompleta' and DATOS "
                               "containing 'ENVIADO'"),
              2);

    // Once the old column is out of the way the next opening finishes.
    dm->IBBasesD1->ejecuta(QStringLiteral("drop index PX2GRSTA_GRSTA"));
    dm->IBBasesD1->ejecuta(QStringLiteral("alter table GRSTA_GRSTA drop ENVIADO"));
    leeInstalacion();
    EXPECT_TRUE(dm->verificaExistencia().terminada);
    EXPECT_EQ(releaseGuardado(), QStringLiteral("v.2026.05a"));
    const auto t = catalogo::lee(*dm->IBBasesD1, QStringLiteral("GRSTA_GRSTA"));
    EXPECT_EQ(t.columna("ENVIADO")->tipo, QStringLiteral("INTEGER"));
    EXPECT_EQ(t.indices["PX2GRSTA_GRSTA"].campos, (QStringList{"ENVIADO", "UUID", "LINEA"}));
}

TEST_F(Verificacion, VerificaTablaSinVerificacionEnCursoUsaUnGeneradorPropio)
{
    creaLocal();
    leeInstalacion();
    dm->verificaTabla(QStringLiteral("DMESA_DESCARGAMASIVAS"));  // not a company table: nothing
    EXPECT_FALSE(existe(QStringLiteral("DMESA_DESCARGAMASIVAS")));
    dm->verificaTabla(instal.nombreTabla(QStringLiteral("FBCEN_")));
    EXPECT_TRUE(existe(QStringLiteral("FBCEN_BUROCREDITO")));
}

TEST_F(Verificacion, AjustaLosEncabezadosDelBuroDeCredito)
{
    creaLocal();
    leeInstalacion();
    dm->verificaTabla(QStringLiteral("FBCEN_BUROCREDITO"));
    dm->IBBasesD1->ejecuta(
        QStringLiteral("insert into FBCEN_BUROCREDITO (Folio, FecIni, FecFin, VersionArchivo) "
                       "values (7, 20250101, 20250131, 1)"));
    dm->IBBasesD1->ejecuta(
        QStringLiteral("insert into FBCEN_BUROCREDITO (Folio, FecIni, FecFin, VersionArchivo) "
                       "values (8, 20250101, 20250131, 0)"));
    dm->IBBasesD1->ejecuta(QStringLiteral(
        "insert into FBCEN_BUROCREDITO (Folio, FecIni, FecFin) values (9, 20250101, null)"));

    reloj::RelojFijo dia(QDate(2026, 8, 7));  // an open period ends today
    dm->ajustaTablaFBCEn();
    dm->ajustaTablaFBCEn();  // a second run gives the same contents

    FbTransaction tr(*dm->IBBasesD1, FbTransaction::Modo::SoloLectura);
    FbQuery q(*dm->IBBasesD1, &tr);
    q.setSQL(QStringLiteral("select Folio, Codigo, Nombre from FBCEN_BUROCREDITO order by Folio"));
    QStringList filas;
    for (q.open(); !q.eof(); q.next())
        filas << QStringLiteral("%1|%2|%3")
                     .arg(q.fieldByName("Folio").asString(), q.fieldByName("Codigo").asString(),
                          q.fieldByName("Nombre").asString());
    tr.commit();
    // Spanish month names whatever the workstation's language
    EXPECT_EQ(filas, (QStringList{QStringLiteral("7|7|INTF 14 - 01/ene/2025 - 31/ene/2025"),
                                  QStringLiteral("8|8|INTF 12 - 01/ene/2025 - 31/ene/2025"),
                                  QStringLiteral("9|9|INTF 12 - 01/ene/2025 - 07/ago/2026")}));
}

TEST_F(Verificacion, ExisteDataBaseNoTocaLaConexionDeLaEmpresa)
{
    creaLocal();
    const QString empresa = dm->IBBasesD1->databaseName();
    FbDatabase otra;
    otra.setDatabaseName(prueba::archivoNuevo(QStringLiteral("otra")));
    otra.setForcedWrites(false);
    otra.create();
    otra.close();

    EXPECT_TRUE(dm->existeDataBase(otra.databaseName()));
    EXPECT_FALSE(dm->existeDataBase(prueba::archivoNuevo(QStringLiteral("no_existe"))));

    EXPECT_TRUE(dm->IBBasesD1->connected());
    EXPECT_EQ(dm->IBBasesD1->databaseName(), empresa);
    EXPECT_TRUE(existe(QStringLiteral("QZINI_QZINI"))) << "still the company's database";
}

// Two workstations opening the same company through the server.
class VerificacionServidor : public Verificacion {
protected:
    void SetUp() override
    {
        Verificacion::SetUp();
        const QString archivo = prueba::archivoEnServidor(QStringLiteral("srv"));
        dm->IBBasesD1->setDatabaseName(prueba::servidor() + ":" + archivo);
        dm->IBBasesD1->setPassword(prueba::claveServidor());
        dm->IBBasesD1->setForcedWrites(false);
        dm->IBBasesD1->create();
        preparaConfiguracion();
        otra = prueba::conectaServidor(archivo);
        dm->esperaVerificacion = 2;
    }
    std::unique_ptr<FbDatabase> otra;
};

TEST_F(VerificacionServidor, LaSegundaEstacionNoVerificaALaVez)
{
    BloqueoVerificacion primera(*otra);
    ASSERT_EQ(primera.toma(1, "LUIS", asRelease), BloqueoVerificacion::Resultado::Tomado);
    leeInstalacion();

    const ResultadoVerificacion r = dm->verificaExistencia();
    EXPECT_FALSE(r.terminada);
    EXPECT_TRUE(r.aviso.contains(QStringLiteral("Otra estación de trabajo está verificando")));
    EXPECT_FALSE(existe(QStringLiteral("GRSTA_GRSTA")));
    EXPECT_EQ(releaseGuardado(), QStringLiteral("*"));

    primera.libera();
    EXPECT_TRUE(dm->verificaExistencia());
    EXPECT_TRUE(existe(QStringLiteral("GRSTA_GRSTA")));
}

TEST_F(VerificacionServidor, LaSegundaEsperaYNoRepiteLoQueLaPrimeraHizo)
{
    guarda("verificaArchivos", "0");
    BloqueoVerificacion primera(*otra);
    ASSERT_EQ(primera.toma(1, "LUIS", asRelease), BloqueoVerificacion::Resultado::Tomado);
    leeInstalacion();
    dm->esperaVerificacion = 30;
    std::thread termina([this, &primera] {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        guarda("lastRelease", asRelease, otra.get());
        primera.libera();
    });
    const ResultadoVerificacion r = dm->verificaExistencia();
    termina.join();
    const bool terminada = r.terminada;
    EXPECT_TRUE(terminada);
    EXPECT_FALSE(existe(QStringLiteral("GRSTA_GRSTA"))) << "the other workstation verified already";
    EXPECT_TRUE(mensajes.textos().isEmpty());
}

}  // namespace
