// The table generator on the real engine: tables created from their declarations and
// read back from the catalogue, existing tables brought up to a newer declaration, the
// column rebuild resumed after an interruption, and indices and keys never left
// dropped.
#include "CatalogoBD.h"
#include "PruebaBD.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "schema/VldTablas01.h"

#include <gtest/gtest.h>

namespace {

using esquema::DefTabla;

// Declarations of this test program only; their codes begin with Z, which no table of
// the system uses.
const esquema::Familia pruebas(
    esquema::Conjunto::Empresa, "zz-pruebas-generador",
    {
        DefTabla{.codigo = "ZGENA_",
                 .verifica = "nunca",
                 .campos =
                     "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `Nombre` VARCHAR(80); "
                     "`Importe` DOUBLE PRECISION; `MFecha` TIMESTAMP NN; `Observ` BLOB SUB_TYPE 1; "
                     "`Archivo` BLOB SUB_TYPE 0; `Cant` INTEGER.",
                 .indices =
                     "`PX2` (Nombre, Tipo); `PX3` unique (Serie, Cant); `PX4` descending (MFecha); "
                     "`PX5` computed by (upper(Nombre)); `PX6` (Cant)."},
        DefTabla{.codigo = "ZGENB_",
                 .verifica = "nunca",
                 .campos = "`Clave` INTEGER PK; `Linea` INTEGER PK; `Nombre` VARCHAR(40); "
                           "`Corto` VARCHAR(40); `Valor` VARCHAR(20); `Nuevo` DOUBLE PRECISION; "
                           "`Notas` VARCHAR(30)",
                 .indices = "`PX2` (Nombre, Linea); `PX3` (Corto)"},
        DefTabla{.codigo = "ZGENC_",
                 .verifica = "nunca",
                 .campos = "`Id` INTEGER PK; `Cod` VARCHAR(10)",
                 .indices = "`PX2` unique (Cod)"},
        DefTabla{
            .codigo = "ZGEND_", .verifica = "nunca", .campos = "`A` INTEGER NN; `B` INTEGER PK"},
        DefTabla{.codigo = "ZGENE_",
                 .verifica = "nunca",
                 .campos = "`Id` INTEGER PK; `Dato` VARCHAR(20)"},
        DefTabla{.codigo = "ZGENF_", .verifica = "nunca", .como = "ZGENE_"},
        DefTabla{.codigo = "ZGENG_",
                 .verifica = "nunca",
                 .campos = "`Id` INTEGER PK; `Valor` INTEGER; `Otro` VARCHAR(10)"},
        DefTabla{.codigo = "ZGENH_",
                 .verifica = "nunca",
                 .campos = "`Id` INTEGER PK; `Cant` INTEGER NN; `Nombre` VARCHAR(10) NN; "
                           "`Fecha` TIMESTAMP NN; `Importe` DOUBLE PRECISION NN; `Nota` VARCHAR(5)",
                 .indices = "`PX2` (Nombre)"},
        DefTabla{.codigo = "ZGENI_",
                 .verifica = "nunca",
                 .campos = "`Id` INTEGER PK; `Valor` VARCHAR(20); `Clave` VARCHAR(8) NN",
                 .indices = "`PX2` (Valor)"},
    });

class Generador : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString archivo = prueba::archivoNuevo(QString());
        db = std::make_unique<FbDatabase>();
        db->setDatabaseName(archivo);
        db->setForcedWrites(false);
        db->create();
    }

    void sql(const QString& texto) { db->ejecuta(texto); }

    // Generates one table on a generator of its own, as the callers do.
    QStringList genera(const QString& nombre)
    {
        VldTablas01 g(*db);
        g.agregaTablaGenerar(nombre);
        return g.fallas();
    }

    // The character set the catalogue gives a column.
    QString juego(const QString& tabla, const QString& columna)
    {
        const QStringList l = valores(QStringLiteral(
            "select trim(coalesce(cs.RDB$CHARACTER_SET_NAME, 'NONE'))\n"
            "from RDB$RELATION_FIELDS rf\n"
            "join RDB$FIELDS f on (f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE)\n"
            "left join RDB$CHARACTER_SETS cs\n"
            "\ton (cs.RDB$CHARACTER_SET_ID = f.RDB$CHARACTER_SET_ID)\n"
            "where rf.RDB$RELATION_NAME = '%1' and rf.RDB$FIELD_NAME = '%2'")
                                         .arg(tabla, columna));
        return l.value(0);
    }

    QStringList valores(const QString& consulta)
    {
        FbTransaction tr(*db, FbTransaction::Modo::SoloLectura);
        FbQuery q(*db, &tr);
        q.setSQL(consulta);
        QStringList l;
        for (q.open(); !q.eof(); q.next()) l << q.field(0).asString();
        tr.commit();
        return l;
    }

    std::unique_ptr<FbDatabase> db;
    mensajes::CapturaMensajes mensajes;
};

TEST_F(Generador, CreaLaTablaExactaDesdeSuDeclaracion)
{
    EXPECT_TRUE(genera(QStringLiteral("zgena_prueba")).isEmpty());

    const catalogo::Tabla t = catalogo::lee(*db, QStringLiteral("ZGENA_PRUEBA"));
    ASSERT_TRUE(t.existe) << "the name is upper-cased before it is used";
    EXPECT_EQ(t.nombres(), (QStringList{"TIPO", "SERIE", "NOMBRE", "IMPORTE", "MFECHA", "OBSERV",
                                        "ARCHIVO", "CANT"}));
    QStringList tipos, noNulos;
    for (const auto& c : t.columnas) {
        tipos << c.tipo;
        if (c.noNulo) noNulos << c.nombre;
    }
    EXPECT_EQ(tipos, (QStringList{"INTEGER", "VARCHAR(5)", "VARCHAR(80)", "DOUBLE PRECISION",
                                  "TIMESTAMP", "BLOB SUB_TYPE 1", "BLOB SUB_TYPE 0", "INTEGER"}));
    EXPECT_EQ(noNulos, (QStringList{"TIPO", "SERIE", "MFECHA"}));
    EXPECT_EQ(t.nombreLlave, QStringLiteral("PXZGENA_PRUEBA"));
    EXPECT_EQ(t.llave, (QStringList{"TIPO", "SERIE"}));

    ASSERT_EQ(t.indices.size(), 5);
    const auto& px2 = t.indices["PX2ZGENA_PRUEBA"];
    EXPECT_EQ(px2.campos, (QStringList{"NOMBRE", "TIPO"}));
    EXPECT_FALSE(px2.unico);
    const auto& px3 = t.indices["PX3ZGENA_PRUEBA"];
    EXPECT_TRUE(px3.unico);
    EXPECT_EQ(px3.campos, (QStringList{"SERIE", "CANT"}));
    EXPECT_TRUE(t.indices["PX4ZGENA_PRUEBA"].descendente);
    const auto& px5 = t.indices["PX5ZGENA_PRUEBA"];
    EXPECT_TRUE(px5.campos.isEmpty());
    EXPECT_EQ(px5.expresion.simplified().remove(' '), QStringLiteral("(UPPER(NOMBRE))"));
    const auto& px6 = t.indices["PX6ZGENA_PRUEBA"];
    EXPECT_TRUE(px6.expresion.isEmpty()) << "only the computed index is created computed by";
    EXPECT_EQ(px6.campos, QStringList{"CANT"});
    EXPECT_TRUE(mensajes.textos().isEmpty());
}

TEST_F(Generador, UnSegundoPasoNoCambiaNiReconstruyeNada)
{
    genera(QStringLiteral("ZGENA_PRUEBA"));
    for (int i = 1; i <= 20; ++i)
        sql(QStringLiteral("insert into ZGENA_PRUEBA (TIPO, SERIE, NOMBRE, MFECHA, CANT) "
                           "values (%1, 'A', 'n%1', current_timestamp, %1)")
                .arg(i));
    const auto antes = catalogo::lee(*db, QStringLiteral("ZGENA_PRUEBA"));
    const double px2 = catalogo::estadistica(*db, QStringLiteral("PX2ZGENA_PRUEBA"));

    EXPECT_TRUE(genera(QStringLiteral("ZGENA_PRUEBA")).isEmpty());

    const auto despues = catalogo::lee(*db, QStringLiteral("ZGENA_PRUEBA"));
    EXPECT_EQ(despues.nombres(), antes.nombres());
    EXPECT_EQ(despues.indices.keys(), antes.indices.keys());
    // Built on the empty table its selectivity is 0; built again over 20 rows it is not.
    EXPECT_EQ(catalogo::estadistica(*db, QStringLiteral("PX2ZGENA_PRUEBA")), px2);
    EXPECT_EQ(px2, 0.0);
    EXPECT_TRUE(mensajes.textos().isEmpty());
}

TEST_F(Generador, ActualizaUnaTablaDeUnaVersionAnterior)
{
    sql("create table ZGENB_T (CLAVE integer not null, LINEA integer not null, NOMBRE varchar(10), "
        "CORTO varchar(80), VALOR integer, VIEJA varchar(10), NOTAS varchar(30) not null, "
        "constraint PXZGENB_T primary key (CLAVE))");
    sql("create index PX2ZGENB_T on ZGENB_T (NOMBRE)");
    sql("create index PX3ZGENB_T on ZGENB_T (CORTO)");
    for (int i = 1; i <= 5; ++i)
        sql(QStringLiteral(
                "insert into ZGENB_T values (%1, %1, 'n%1', 'c%1', %1%1, 'v%1', 'nota %1')")
                .arg(i));

    EXPECT_TRUE(genera(QStringLiteral("ZGENB_T")).isEmpty());

    const auto t = catalogo::lee(*db, QStringLiteral("ZGENB_T"));
    EXPECT_EQ(t.columna("NOMBRE")->tipo, QStringLiteral("VARCHAR(40)")) << "widened";
    EXPECT_EQ(t.columna("CORTO")->tipo, QStringLiteral("VARCHAR(80)")) << "never shortened";
    EXPECT_EQ(t.columna("VALOR")->tipo, QStringLiteral("VARCHAR(20)")) << "retyped";
    ASSERT_NE(t.columna("NUEVO"), nullptr) << "missing column added";
    EXPECT_EQ(t.columna("NUEVO")->tipo, QStringLiteral("DOUBLE PRECISION"));
    ASSERT_NE(t.columna("VIEJA"), nullptr) << "an undeclared column stays";
    EXPECT_FALSE(t.columna("NOTAS")->noNulo) << "NULL rule of the declaration";
    EXPECT_EQ(t.nombres().last(), QStringLiteral("NOTAS")) << "the rebuilt column goes last";
    EXPECT_EQ(t.llave, (QStringList{"CLAVE", "LINEA"}));
    EXPECT_EQ(t.nombreLlave, QStringLiteral("PXZGENB_T"));
    EXPECT_EQ(t.indices["PX2ZGENB_T"].campos, (QStringList{"NOMBRE", "LINEA"}));

    // The index that already matched was left alone: built on the empty table, its
    // selectivity is still 0, while the one built again over five rows has one.
    EXPECT_EQ(catalogo::estadistica(*db, QStringLiteral("PX3ZGENB_T")), 0.0);
    EXPECT_GT(catalogo::estadistica(*db, QStringLiteral("PX2ZGENB_T")), 0.0);

    EXPECT_EQ(valores("select NOTAS from ZGENB_T order by CLAVE"),
              (QStringList{"nota 1", "nota 2", "nota 3", "nota 4", "nota 5"}));
    EXPECT_EQ(valores("select VIEJA from ZGENB_T where CLAVE = 3"), QStringList{"v3"});
    EXPECT_EQ(valores("select VALOR from ZGENB_T where CLAVE = 2"), QStringList{"22"});
    EXPECT_TRUE(mensajes.textos().isEmpty());
}

TEST_F(Generador, UnIndiceUnicoQueNoSePuedeCrearSeReportaYElAnteriorSeQueda)
{
    sql("create table ZGENC_T (ID integer not null, COD varchar(10), constraint PXZGENC_T primary "
        "key (ID))");
    sql("create index PX2ZGENC_T on ZGENC_T (COD)");
    sql("insert into ZGENC_T values (1, 'A')");
    sql("insert into ZGENC_T values (2, 'A')");

    const QStringList fallas = genera(QStringLiteral("ZGENC_T"));

    ASSERT_EQ(fallas.size(), 1);
    EXPECT_TRUE(fallas.first().startsWith(QStringLiteral("922 - ")));
    EXPECT_TRUE(fallas.first().contains(QStringLiteral("create unique index PX2ZGENC_T")));
    EXPECT_TRUE(mensajes.textos().isEmpty()) << "the generator shows nothing; its caller does";
    const auto t = catalogo::lee(*db, QStringLiteral("ZGENC_T"));
    ASSERT_TRUE(t.indices.contains("PX2ZGENC_T")) << "the old index is never left dropped";
    EXPECT_FALSE(t.indices["PX2ZGENC_T"].unico);
    EXPECT_EQ(t.indices["PX2ZGENC_T"].campos, QStringList{"COD"});
}

TEST_F(Generador, UnaLlaveQueNoSePuedeCambiarDejaLaAnterior)
{
    sql("create table ZGEND_T (A integer not null, B integer not null, constraint PXZGEND_T "
        "primary key (A))");
    sql("insert into ZGEND_T values (1, 5)");
    sql("insert into ZGEND_T values (2, 5)");

    const QStringList fallas = genera(QStringLiteral("ZGEND_T"));

    // Duplicates keep the new key from being built; the table keeps the key it had,
    // as before, and nothing is reported.
    EXPECT_TRUE(fallas.isEmpty());
    EXPECT_EQ(catalogo::lee(*db, QStringLiteral("ZGEND_T")).llave, QStringList{"A"});

    // The next opening (a new attachment: the engine keeps a key whose build failed
    // busy for the rest of the attachment) builds it once the data allow it.
    sql("delete from ZGEND_T where A = 2");
    db->close();
    db->open();
    EXPECT_TRUE(genera(QStringLiteral("ZGEND_T")).isEmpty());
    EXPECT_EQ(catalogo::lee(*db, QStringLiteral("ZGEND_T")).llave, QStringList{"B"});
}

TEST_F(Generador, UnaLlaveConColumnasDeMasSeAjustaALaDeclarada)
{
    sql("create table ZGEND_V (A integer not null, B integer not null, "
        "constraint PXZGEND_V primary key (B, A))");
    EXPECT_TRUE(genera(QStringLiteral("ZGEND_V")).isEmpty());
    EXPECT_EQ(catalogo::lee(*db, QStringLiteral("ZGEND_V")).llave, QStringList{"B"});
}

TEST_F(Generador, UnaTablaSinLlaveQueNoPuedeTenerlaSeReporta)
{
    sql("create table ZGEND_U (A integer not null, B integer not null)");
    sql("insert into ZGEND_U values (1, 5)");
    sql("insert into ZGEND_U values (2, 5)");

    const QStringList fallas = genera(QStringLiteral("ZGEND_U"));

    ASSERT_EQ(fallas.size(), 1);
    EXPECT_TRUE(fallas.first().contains(QStringLiteral("llave primaria de ZGEND_U")));
    EXPECT_TRUE(catalogo::lee(*db, QStringLiteral("ZGEND_U")).llave.isEmpty());
}

// Column rebuilds that change a column's NULL rule, from the state a complete or an
// interrupted earlier run left.
struct CasoReconstruccion {
    const char* nombre;
    std::vector<const char*> preparacion;
};
void PrintTo(const CasoReconstruccion& c, std::ostream* os)
{
    *os << c.nombre;
}

class Reconstruccion : public Generador,
                       public ::testing::WithParamInterface<CasoReconstruccion> {};

TEST_P(Reconstruccion, ConservaLosDatosDeLaColumna)
{
    sql("create table ZGENE_T (ID integer not null, constraint PXZGENE_T primary key (ID))");
    for (const char* s : GetParam().preparacion) sql(QString::fromLatin1(s));
    // Another table whose name holds this one's name keeps its index on a column of
    // the same name.
    sql("create table ZGENE_TX (DATO varchar(20))");
    sql("create index PX2ZGENE_TX on ZGENE_TX (DATO)");

    EXPECT_TRUE(genera(QStringLiteral("ZGENE_T")).isEmpty());

    const auto t = catalogo::lee(*db, QStringLiteral("ZGENE_T"));
    EXPECT_EQ(t.nombres(), (QStringList{"ID", "DATO"}));
    EXPECT_FALSE(t.columna("DATO")->noNulo);
    EXPECT_EQ(valores("select DATO from ZGENE_T order by ID"), (QStringList{"uno", "dos"}));
    EXPECT_EQ(t.llave, QStringList{"ID"});
    EXPECT_TRUE(catalogo::lee(*db, QStringLiteral("ZGENE_TX")).indices.contains("PX2ZGENE_TX"));
}

INSTANTIATE_TEST_SUITE_P(
    Generador, Reconstruccion,
    ::testing::Values(CasoReconstruccion{"columna_no_nula",
                                         {"alter table ZGENE_T add DATO varchar(20) not null",
                                          "insert into ZGENE_T values (1, 'uno')",
                                          "insert into ZGENE_T values (2, 'dos')"}},
                      CasoReconstruccion{"interrumpida_tras_borrar_la_columna",
                                         {"alter table ZGENE_T add TEMPDATO varchar(20)",
                                          "insert into ZGENE_T values (1, 'uno')",
                                          "insert into ZGENE_T values (2, 'dos')"}},
                      CasoReconstruccion{"interrumpida_tras_agregar_la_temporal",
                                         {"alter table ZGENE_T add DATO varchar(20) not null",
                                          "insert into ZGENE_T (ID, DATO) values (1, 'uno')",
                                          "insert into ZGENE_T (ID, DATO) values (2, 'dos')",
                                          "alter table ZGENE_T add TEMPDATO varchar(20)"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Generador, UnaTablaConLaFormaDeOtraTomaSusCampos)
{
    EXPECT_TRUE(genera(QStringLiteral("ZGENF_T")).isEmpty());
    const auto t = catalogo::lee(*db, QStringLiteral("ZGENF_T"));
    EXPECT_EQ(t.nombres(), (QStringList{"ID", "DATO"}));
    EXPECT_EQ(t.llave, QStringList{"ID"});
}

TEST_F(Generador, UnNombreSinCodigoConocidoNoHaceNada)
{
    VldTablas01 g(*db);
    g.agregaTablaGenerar(QStringLiteral("XYZ_SIN_CODIGO"));
    EXPECT_TRUE(g.fallas().isEmpty());
    EXPECT_FALSE(catalogo::lee(*db, QStringLiteral("XYZ_SIN_CODIGO")).existe);
    EXPECT_TRUE(mensajes.textos().isEmpty());
}

TEST_F(Generador, UnNombreQueNoEsIdentificadorNuncaLlegaAUnaSentencia)
{
    sql("create table OTRA (X integer)");
    VldTablas01 g(*db);
    g.agregaTablaGenerar(QStringLiteral("ZGENE_T (ID integer); drop table OTRA; --"));
    ASSERT_EQ(g.fallas().size(), 1);
    EXPECT_TRUE(g.fallas().first().contains(QStringLiteral("no es válido")));
    EXPECT_TRUE(catalogo::lee(*db, QStringLiteral("OTRA")).existe);
    EXPECT_EQ(
        catalogo::cuenta(
            *db,
            "select count(*) from RDB$RELATIONS where RDB$RELATION_NAME starting with 'ZGENE_'"),
        0);
    EXPECT_THROW(g.dameRegistros(QStringLiteral("OTRA; delete from OTRA")), FbError);
}

TEST_F(Generador, UnNombreConDosCodigosPasaPorAmbasDefiniciones)
{
    // Definitions are tried in their order: ZGENA_ creates the table, ZGENE_ then adds
    // its own columns and takes the key to its declaration.
    EXPECT_TRUE(genera(QStringLiteral("ZGENA_ZGENE_")).isEmpty());
    const auto t = catalogo::lee(*db, QStringLiteral("ZGENA_ZGENE_"));
    EXPECT_EQ(t.nombres().first(), QStringLiteral("TIPO"));
    EXPECT_TRUE(t.nombres().contains("ID"));
    EXPECT_TRUE(t.nombres().contains("DATO"));
    EXPECT_EQ(t.llave, QStringList{"ID"});
}

TEST_F(Generador, CuentaYAgregaRegistros)
{
    VldTablas01 g(*db);
    g.agregaTablaGenerar(QStringLiteral("ZGENE_T"));
    g.agregaRegistro(QStringLiteral("insert into ZGENE_T (ID, DATO) values (1, 'a')"));
    g.agregaRegistro(QStringLiteral("insert into ZGENE_T (ID, DATO) values (1, 'b')"));  // ignored
    EXPECT_EQ(g.dameRegistros(QStringLiteral("ZGENE_T")), 1);
}

// A change the engine refuses is not forgotten: the table is reported short of its
// declaration, and the column and its data stay as they were.
TEST_F(Generador, UnCambioQueElMotorRechazaSeReporta)
{
    sql("create table ZGENG_T (ID integer not null, VALOR varchar(20), OTRO varchar(10), "
        "constraint PXZGENG_T primary key (ID))");
    sql("insert into ZGENG_T (ID, VALOR) values (1, 'abc')");

    const QStringList fallas = genera(QStringLiteral("ZGENG_T"));

    ASSERT_EQ(fallas.size(), 1) << fallas.join('\n').toStdString();
    EXPECT_TRUE(fallas.first().startsWith(
        QStringLiteral("No se pudo cambiar la columna VALOR de la tabla ZGENG_T a INTEGER: ")))
        << fallas.first().toStdString();
    EXPECT_EQ(catalogo::lee(*db, QStringLiteral("ZGENG_T")).columna("VALOR")->tipo,
              QStringLiteral("VARCHAR(20)"));
    EXPECT_EQ(valores("select VALOR from ZGENG_T"), QStringList{"abc"});
    EXPECT_TRUE(mensajes.textos().isEmpty()) << "the generator shows nothing; its caller does";

    // Tried again on every pass until the declaration or the data allow it.
    EXPECT_EQ(genera(QStringLiteral("ZGENG_T")).size(), 1);
}

// NOT NULL columns added to a table that already has rows: added nullable, filled with
// the type's blank, then made NOT NULL; a nullable column declared NOT NULL likewise.
TEST_F(Generador, UnaColumnaNoNulaSeAgregaAUnaTablaConRegistros)
{
    sql("create table ZGENH_T (ID integer not null, NOTA varchar(5), "
        "constraint PXZGENH_T primary key (ID))");
    sql("alter table ZGENH_T add IMPORTE double precision");
    sql("insert into ZGENH_T (ID, NOTA, IMPORTE) values (1, 'a', 2.5)");
    sql("insert into ZGENH_T (ID, NOTA, IMPORTE) values (2, 'b', null)");

    EXPECT_TRUE(genera(QStringLiteral("ZGENH_T")).isEmpty());

    const auto t = catalogo::lee(*db, QStringLiteral("ZGENH_T"));
    for (const char* c : {"CANT", "NOMBRE", "FECHA", "IMPORTE"}) {
        ASSERT_NE(t.columna(c), nullptr) << c;
        EXPECT_TRUE(t.columna(c)->noNulo) << c;
    }
    EXPECT_EQ(t.nombres().indexOf("IMPORTE"), 2) << "made NOT NULL in place, not rebuilt";
    EXPECT_EQ(valores("select CANT || '|' || NOMBRE || '|' || extract(year from FECHA) || '|' || "
                      "cast(IMPORTE * 10 as integer) from ZGENH_T order by ID"),
              (QStringList{"0||1899|25", "0||1899|0"}));
    EXPECT_TRUE(t.indices.contains("PX2ZGENH_T"));
    EXPECT_TRUE(genera(QStringLiteral("ZGENH_T")).isEmpty()) << "nothing left to do";
}

// A column retyped to text keeps the database's character set, and one that an older
// retype left without any gets it back; values and indices come through.
struct CasoJuego {
    const char* nombre;
    std::vector<const char*> preparacion;
};
void PrintTo(const CasoJuego& c, std::ostream* os)
{
    *os << c.nombre;
}

class JuegoDeCaracteres : public Generador, public ::testing::WithParamInterface<CasoJuego> {};

TEST_P(JuegoDeCaracteres, UnaColumnaDeTextoConservaElJuegoDeLaBase)
{
    sql("create table ZGENI_T (ID integer not null, VALOR integer, CLAVE integer not null, "
        "constraint PXZGENI_T primary key (ID))");
    sql("insert into ZGENI_T values (1, 22, 7)");
    sql("insert into ZGENI_T values (2, null, 8)");
    sql("create index PX2ZGENI_T on ZGENI_T (VALOR)");
    for (const char* s : GetParam().preparacion) sql(QString::fromLatin1(s));

    EXPECT_TRUE(genera(QStringLiteral("ZGENI_T")).isEmpty());

    EXPECT_EQ(juego("ZGENI_T", "VALOR"), QStringLiteral("ISO8859_1"));
    EXPECT_EQ(juego("ZGENI_T", "CLAVE"), QStringLiteral("ISO8859_1"));
    const auto t = catalogo::lee(*db, QStringLiteral("ZGENI_T"));
    EXPECT_EQ(t.columna("VALOR")->tipo, QStringLiteral("VARCHAR(20)"));
    EXPECT_EQ(t.columna("CLAVE")->tipo, QStringLiteral("VARCHAR(8)"));
    EXPECT_TRUE(t.columna("CLAVE")->noNulo);
    EXPECT_EQ(valores("select coalesce(VALOR, '-') || '|' || CLAVE from ZGENI_T order by ID"),
              (QStringList{"22|7", "-|8"}));
    EXPECT_EQ(t.indices["PX2ZGENI_T"].campos, QStringList{"VALOR"});
    // A Latin-1 text goes in and comes back as it was.
    sql(QStringLiteral("update ZGENI_T set VALOR = 'año' where ID = 2"));
    EXPECT_EQ(valores("select VALOR from ZGENI_T where ID = 2"), QStringList{"año"});
    EXPECT_TRUE(genera(QStringLiteral("ZGENI_T")).isEmpty());
    EXPECT_EQ(catalogo::lee(*db, QStringLiteral("ZGENI_T")).nombres(),
              t.nombres()) << "a second pass rebuilds nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Generador, JuegoDeCaracteres,
    ::testing::Values(CasoJuego{"de_numero_a_texto", {}},
                      CasoJuego{"texto_sin_juego_de_un_cambio_anterior",
                                {"drop index PX2ZGENI_T",
                                 "alter table ZGENI_T alter column VALOR type varchar(20)",
                                 "create index PX2ZGENI_T on ZGENI_T (VALOR)"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// In a verification run the new tables wait for one batch and their indices for another;
// a creation the engine refuses costs only itself.
TEST_F(Generador, UnLoteRechazadoSeIntentaSentenciaPorSentencia)
{
    auto lote = std::make_shared<esquema::Lote>();
    lote->catalogo.lee(*db);
    VldTablas01 g(*db);
    g.iniciaLote(lote);
    const QString larga = QStringLiteral("ZGENE_") + QString(34, QLatin1Char('X'));
    g.agregaTablaGenerar(QStringLiteral("ZGENC_BIEN"));
    g.agregaTablaGenerar(larga);
    g.agregaTablaGenerar(QStringLiteral("ZGENA_BIEN"));
    EXPECT_FALSE(catalogo::lee(*db, QStringLiteral("ZGENC_BIEN")).existe) << "waits for the batch";

    g.aplicaLote();

    ASSERT_EQ(g.fallas().size(), 1) << g.fallas().join('\n').toStdString();
    EXPECT_TRUE(g.fallas().first().contains(QStringLiteral("Create Table ") + larga));
    const auto c = catalogo::lee(*db, QStringLiteral("ZGENC_BIEN"));
    ASSERT_TRUE(c.existe);
    EXPECT_TRUE(c.indices["PX2ZGENC_BIEN"].unico);
    const auto a = catalogo::lee(*db, QStringLiteral("ZGENA_BIEN"));
    EXPECT_EQ(a.indices.size(), 5);
    EXPECT_EQ(a.llave, (QStringList{"TIPO", "SERIE"}));
    EXPECT_TRUE(mensajes.textos().isEmpty());
}

}  // namespace
