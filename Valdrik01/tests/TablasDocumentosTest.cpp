// Tables of the generic catalogs, the documents and their satellites and the parties,
// created in an empty database under a physical name and read back from the catalogue:
// the details that are easy to get wrong (long keys, not-null columns outside the key,
// descending and computed indices, raw and text BLOBs, wide texts, a table that takes
// another's form, a definition applied under a longer name).
#include "CatalogoBD.h"
#include "PruebaBD.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "schema/VldTablas01.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

struct ColumnaEsperada {
    const char* nombre;
    const char* tipo;
    bool noNula = false;
};

struct IndiceEsperado {
    const char* nombre;                // declared name, without the table's
    std::vector<const char*> campos;   // empty for a computed index
    const char* expresion = "";        // computed indices: the expression, blanks ignored
    bool descendente = false;
    bool unico = false;
};

struct Caso {
    const char* nombre;
    const char* tabla;  // physical name handed to the generator
    int columnas;       // how many the table has
    std::vector<const char*> primeras;  // its first columns, in order
    const char* ultima;                 // its last column
    std::vector<ColumnaEsperada> muestra;
    std::vector<const char*> llave;
    std::vector<const char*> noNulas;  // every NOT NULL column, key included, in column order
    std::vector<IndiceEsperado> indices;  // every index besides the primary key's
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.tabla; }

QStringList lista(const std::vector<const char*>& v)
{
    QStringList l;
    for (const char* s : v) l << QString::fromLatin1(s);
    return l;
}

class TablasDocumentos : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override
    {
        db.setDatabaseName(prueba::archivoNuevo(QString()));
        db.setForcedWrites(false);
        db.create();
    }
    FbDatabase db;
    mensajes::CapturaMensajes mensajes;
};

TEST_P(TablasDocumentos, TieneLasColumnasLaLlaveYLosIndicesDeSuDefinicion)
{
    const Caso& c = GetParam();
    const QString nombre = QString::fromLatin1(c.tabla);
    {
        VldTablas01 g(db);
        g.agregaTablaGenerar(nombre);
        EXPECT_TRUE(g.fallas().isEmpty()) << g.fallas().join('\n').toStdString();
    }
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();

    const catalogo::Tabla t = catalogo::lee(db, nombre);
    ASSERT_TRUE(t.existe);
    EXPECT_EQ(t.columnas.size(), c.columnas);
    EXPECT_EQ(t.nombres().mid(0, static_cast<int>(c.primeras.size())), lista(c.primeras));
    ASSERT_FALSE(t.columnas.isEmpty());
    EXPECT_EQ(t.columnas.last().nombre, QString::fromLatin1(c.ultima));

    for (const ColumnaEsperada& e : c.muestra) {
        const catalogo::Columna* col = t.columna(QString::fromLatin1(e.nombre));
        ASSERT_NE(col, nullptr) << e.nombre;
        EXPECT_EQ(col->tipo, QString::fromLatin1(e.tipo)) << e.nombre;
        EXPECT_EQ(col->noNulo, e.noNula) << e.nombre;
    }
    QStringList noNulas;
    for (const catalogo::Columna& col : t.columnas)
        if (col.noNulo) noNulas << col.nombre;
    EXPECT_EQ(noNulas, lista(c.noNulas));

    EXPECT_EQ(t.nombreLlave, QStringLiteral("PX") + nombre);
    EXPECT_EQ(t.llave, lista(c.llave));

    QStringList nombresIndices;
    for (const IndiceEsperado& e : c.indices) {
        const QString n = QString::fromLatin1(e.nombre) + nombre;
        nombresIndices << n;
        ASSERT_TRUE(t.indices.contains(n)) << n.toStdString();
        const catalogo::Indice& i = t.indices[n];
        EXPECT_EQ(i.campos, lista(e.campos)) << e.nombre;
        EXPECT_EQ(i.expresion.simplified().remove(' ').toUpper(),
                  QString::fromLatin1(e.expresion).remove(' ').toUpper())
            << e.nombre;
        EXPECT_EQ(i.descendente, e.descendente) << e.nombre;
        EXPECT_EQ(i.unico, e.unico) << e.nombre;
    }
    nombresIndices.sort();
    EXPECT_EQ(t.indices.keys(), nombresIndices);
}

std::string nombreCaso(const ::testing::TestParamInfo<Caso>& i) { return i.param.nombre; }

// The seven columns every generic catalog has, whatever its code.
Caso generico(const char* nombre, const char* tabla)
{
    return Caso{nombre, tabla, 7,
                {"CODIGO", "NOMBRE", "CORTO", "VALINT", "VALFLOAT", "VALSTR", "VALBLOB"}, "VALBLOB",
                {{"CODIGO", "INTEGER", true},
                 {"NOMBRE", "VARCHAR(255)"},
                 {"CORTO", "VARCHAR(20)"},
                 {"VALINT", "INTEGER"},
                 {"VALFLOAT", "DOUBLE PRECISION"},
                 {"VALSTR", "VARCHAR(80)"},
                 {"VALBLOB", "BLOB SUB_TYPE 1"}},
                {"CODIGO"}, {"CODIGO"}, {}};
}

INSTANTIATE_TEST_SUITE_P(
    CatalogosGenericos, TablasDocumentos,
    ::testing::Values(
        // Never named by its own code: the verification names the longer table.
        generico("clasificacion_de_fotos", "FP_CLAFO_FOTOSCLASIFICACION"),
        generico("clasificaciones_del_rastro", "RCLAS_CLASIFICACIONES"),
        generico("clasificacion_de_clientes", "CLCL5_CLASIF")),
    nombreCaso);

INSTANTIATE_TEST_SUITE_P(
    Documentos, TablasDocumentos,
    ::testing::Values(
        Caso{"encabezados", "DOCTO_DOCUMENTOS", 178,
             {"TIPO", "SERIE", "NODOCTO", "DOCTOIMP", "FECHA", "CLIPRO"}, "DESGLOSEKIT",
             {{"SERIE", "VARCHAR(5)", true},
              {"NOMBRE", "VARCHAR(512)"},
              {"DOMICI", "VARCHAR(512)"},
              {"POBLAC", "VARCHAR(512)"},
              {"FESELLO", "VARCHAR(4096)"},
              {"CFDISELLOSAT", "VARCHAR(4096)"},
              {"FEXML", "BLOB SUB_TYPE 1"},
              {"CFDIUUID", "VARCHAR(80)"},
              {"CFDIVERSIONTIMBRE", "DOUBLE PRECISION"},
              {"MFECHA", "TIMESTAMP"},
              {"CAPOFECHASALIDA", "TIMESTAMP"},
              {"PHSERORDENPROD", "VARCHAR(5)"},
              {"NOMBREDOCTO", "VARCHAR(512)"}},
             {"TIPO", "SERIE", "NODOCTO"},
             {"TIPO", "SERIE", "NODOCTO"},
             {{"PX2", {"FECHA", "TIPO", "SERIE", "NODOCTO"}},
              {"PX3", {"CLIPRO", "TIPO", "SERIE", "NODOCTO"}},
              {"PX4", {"CFDIUUID"}},
              {"PX5", {"ORINODOCTO", "ORISERIE", "ORITIPO", "TIPO"}},
              {"PX6", {"NODOCTO"}, "", true},
              {"PX7", {"FECHA"}, "", true},
              {"PX8", {"TIPO", "PHSERORDENPROD", "PHORDENPROD"}},
              {"PX9", {}, "(upper(cfdiuuid))"}}},
        Caso{"lineas", "MOVTO_MOVIMIENTOS", 87,
             {"TIPO", "SERIE", "NODOCTO", "LINEA", "CODART", "ALMCEN"}, "FORMAPAGO",
             {{"CODART", "VARCHAR(20)"}, {"ALMCEN", "INTEGER"}, {"CANT2", "DOUBLE PRECISION"}},
             {"TIPO", "SERIE", "NODOCTO", "LINEA"},
             {"TIPO", "SERIE", "NODOCTO", "LINEA"},
             {{"PX2", {"CODART"}}, {"PX3", {"LINEA"}}}},
        Caso{"cfdi_relacionados", "DOCDR_DOCUMENTOS", 9,
             {"TIPO", "SERIE", "NODOCTO", "ORITIPO", "ORISERIE", "ORINODOCTO", "UUID", "MFECHA"},
             "MUSUARIO",
             {{"ORISERIE", "VARCHAR(5)", true}, {"UUID", "VARCHAR(255)", true}},
             {"TIPO", "SERIE", "NODOCTO", "ORITIPO", "ORISERIE", "ORINODOCTO", "UUID"},
             {"TIPO", "SERIE", "NODOCTO", "ORITIPO", "ORISERIE", "ORINODOCTO", "UUID"},
             {}},
        Caso{"origenes", "DOCOR_DOCUMENTOS", 8,
             {"TIPO", "SERIE", "NODOCTO", "ORITIPO", "ORISERIE", "ORINODOCTO", "IADIC"}, "EMPRESA",
             {{"EMPRESA", "VARCHAR(255)"}},
             {"TIPO", "SERIE", "NODOCTO", "ORITIPO", "ORISERIE", "ORINODOCTO"},
             {"TIPO", "SERIE", "NODOCTO", "ORITIPO", "ORISERIE", "ORINODOCTO"},
             {{"PX2", {"ORITIPO", "ORISERIE", "ORINODOCTO", "TIPO"}}}},
        Caso{"reportes_de_reabasto", "DOCRP_REABASTO", 11, {"TIPO", "NODOCTO", "STITULO"}, "MFECHA",
             {{"STITULO", "VARCHAR(256)"},
              {"FLINEAS", "BLOB SUB_TYPE 1"},
              {"FECINICIO", "INTEGER", true},
              {"MUSUARIO", "VARCHAR(20)", true},
              {"MFECHA", "TIMESTAMP", true}},
             {"TIPO", "NODOCTO"},
             {"TIPO", "NODOCTO", "FECINICIO", "FECFIN", "MUSUARIO", "MFECHA"},
             {}}),
    nombreCaso);

INSTANTIATE_TEST_SUITE_P(
    SatelitesDocumento, TablasDocumentos,
    ::testing::Values(
        // Never named by its own code: the verification names the point-of-sale table.
        Caso{"supervisores", "POS_SUPER_SUPERVISORES", 12,
             {"CODIGO", "NOMBRE", "NOMCORTO", "CLAVEACCESO", "CONFIRMCLAVE", "PEMISOS"}, "FOTO",
             {{"PEMISOS", "VARCHAR(30)"},
              {"EXCEPCIONES", "VARCHAR(255)"},
              {"FOTO", "BLOB SUB_TYPE 1"}},
             {"CODIGO"}, {"CODIGO"}, {}},
        Caso{"lecturas_de_colector", "LECTM_MOVIMIENTOS", 12,
             {"TIPO", "SERIE", "NODOCTO", "CODBAR", "CONSECUTIVO", "ALMACEN"}, "LCTLOTE",
             {{"SERIE", "VARCHAR(10)", true},
              {"CODBAR", "VARCHAR(40)", true},
              {"CANT1", "DOUBLE PRECISION"}},
             {"TIPO", "SERIE", "NODOCTO", "CODBAR", "CONSECUTIVO"},
             {"TIPO", "SERIE", "NODOCTO", "CODBAR", "CONSECUTIVO"},
             {}},
        Caso{"configuraciones", "CONFI_CONFIGURACIONES", 8, {"CODIGO", "FORMA", "GRUPO"},
             "MUSUARIO",
             {{"FORMA", "VARCHAR(80)", true},
              {"DATOS", "BLOB SUB_TYPE 0"},
              {"MFECHA", "TIMESTAMP"}},
             {"CODIGO", "FORMA"}, {"CODIGO", "FORMA"}, {}}),
    nombreCaso);

INSTANTIATE_TEST_SUITE_P(
    Partes, TablasDocumentos,
    ::testing::Values(
        // The suppliers take the customers' definition whole, indices included.
        Caso{"proveedores", "PROVE_PROVEEDORES", 196, {"CODIGO", "TIPOREG", "NOMBRE", "COMERCIAL"},
             "CLASIF05",
             {{"NOMBRE", "VARCHAR(100)", true},
              {"CVEWEB", "VARCHAR(20)"},
              {"CLEYNOMPROVSAP", "VARCHAR(160)"},
              {"CFDIRAZONSOCIAL", "VARCHAR(250)"},
              {"OBSERV", "BLOB SUB_TYPE 1"},
              {"FINGRUPO", "INTEGER"}},
             {"CODIGO"},
             {"CODIGO", "TIPOREG", "NOMBRE"},
             {{"PX2", {"FINNOSUCURSAL", "FINCENTRO", "FINGRUPO"}}, {"PX3", {"FECALT", "CODIGO"}}}},
        Caso{"directorio", "DIREC_DIRECTORIO", 71, {"CODIGO", "NOMBRE", "NICKNAME"}, "TRABAJAPARA",
             {{"NOMBRE", "VARCHAR(100)", true},
              {"E_MAIL", "VARCHAR(80)"},
              {"CVEWEB", "VARCHAR(40)"},
              {"RVEMPRESA", "VARCHAR(4096)"},
              {"TAMZAPATO", "DOUBLE PRECISION"}},
             {"CODIGO", "NOMBRE"}, {"CODIGO", "NOMBRE"}, {}},
        // Generic field names, but sizes and a raw BLOB of their own.
        Caso{"tipos_de_identificacion", "TIPID_IDENTIFICACION", 7,
             {"CODIGO", "NOMBRE", "CORTO", "VALINT", "VALFLOAT", "VALSTR", "VALBLOB"}, "VALBLOB",
             {{"NOMBRE", "VARCHAR(40)"}, {"CORTO", "VARCHAR(10)"}, {"VALBLOB", "BLOB SUB_TYPE 0"}},
             {"CODIGO"}, {"CODIGO"}, {}},
        Caso{"altas_y_bajas", "CLIAB_CLIENTES", 7,
             {"CLIENTE", "RENGLON", "FECHA", "HORA", "TIPOMOVTO", "MUSUARIO", "MFECHA"}, "MFECHA",
             {{"MFECHA", "INTEGER"}, {"MUSUARIO", "VARCHAR(20)"}},
             {"CLIENTE", "RENGLON"}, {"CLIENTE", "RENGLON"}, {}}),
    nombreCaso);

}  // namespace
