// The tables of the SAT audit, the general ledger, the slaughterhouse, the feedlot and the
// shrimp farms, created from their declarations under their default physical names and
// read back from the catalogue: the columns that are easy to get wrong (keys that stand
// after non-key fields, NOT NULL outside the key, DOUBLE PRECISION and long text in a key,
// blob sub-types, text dates), the exact primary key and every index.
#include "CatalogoBD.h"
#include "PruebaBD.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "schema/VldTablas01.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

struct ColumnaEsperada {
    int posicion;  // counted from 1, in the order of the table's fields
    const char* nombre;
    const char* tipo;
    bool noNulo;
};

struct IndiceEsperado {
    const char* nombre;  // stored name: declared name and physical name
    std::vector<const char*> campos;  // empty for a computed index
    const char* expresion = "";       // computed indices
    bool unico = false;
    bool descendente = false;
};

struct CasoTabla {
    const char* caso;
    const char* tabla;  // physical name
    int columnas;
    std::vector<ColumnaEsperada> muestra;
    std::vector<const char*> llave;
    std::vector<IndiceEsperado> indices;  // every index but the primary key's
};
void PrintTo(const CasoTabla& c, std::ostream* os) { *os << c.tabla; }

QStringList lista(const std::vector<const char*>& v)
{
    QStringList l;
    for (const char* s : v) l << QString::fromLatin1(s);
    return l;
}

QString expresion(QString s)
{
    s = s.toUpper().remove(QRegularExpression(QStringLiteral("\\s")));
    while (s.startsWith('(') && s.endsWith(')')) s = s.mid(1, s.size() - 2);
    return s;
}

class TablasIndustria : public ::testing::TestWithParam<CasoTabla> {
protected:
    static void SetUpTestSuite()
    {
        db = std::make_unique<FbDatabase>();
        db->setDatabaseName(prueba::archivoNuevo(QStringLiteral("industria")));
        db->setForcedWrites(false);
        db->create();
    }
    static void TearDownTestSuite()
    {
        db->close();
        db.reset();
    }
    static std::unique_ptr<FbDatabase> db;
    mensajes::CapturaMensajes mensajes;
};
std::unique_ptr<FbDatabase> TablasIndustria::db;

TEST_P(TablasIndustria, SeCreaComoLaDescribeElDiccionario)
{
    const CasoTabla& c = GetParam();
    const QString nombre = QString::fromLatin1(c.tabla);
    {
        VldTablas01 g(*db);
        g.agregaTablaGenerar(nombre);
        EXPECT_TRUE(g.fallas().isEmpty()) << g.fallas().join('\n').toStdString();
    }
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();

    const catalogo::Tabla t = catalogo::lee(*db, nombre);
    ASSERT_TRUE(t.existe);
    EXPECT_EQ(t.columnas.size(), c.columnas) << t.nombres().join(',').toStdString();
    for (const ColumnaEsperada& e : c.muestra) {
        ASSERT_GE(t.columnas.size(), e.posicion) << e.nombre;
        const catalogo::Columna& a = t.columnas[e.posicion - 1];
        EXPECT_EQ(a.nombre, QString::fromLatin1(e.nombre)) << "posición " << e.posicion;
        EXPECT_EQ(a.tipo, QString::fromLatin1(e.tipo)) << e.nombre;
        EXPECT_EQ(a.noNulo, e.noNulo) << e.nombre;
    }
    EXPECT_EQ(t.nombreLlave, QStringLiteral("PX") + nombre);
    EXPECT_EQ(t.llave, lista(c.llave));

    QStringList indices;
    for (const IndiceEsperado& e : c.indices) indices << QString::fromLatin1(e.nombre);
    EXPECT_EQ(t.indices.keys(), indices);
    for (const IndiceEsperado& e : c.indices) {
        const catalogo::Indice a = t.indices.value(QString::fromLatin1(e.nombre));
        EXPECT_EQ(a.campos, lista(e.campos)) << e.nombre;
        EXPECT_EQ(expresion(a.expresion), QString::fromLatin1(e.expresion)) << e.nombre;
        EXPECT_EQ(a.unico, e.unico) << e.nombre;
        EXPECT_EQ(a.descendente, e.descendente) << e.nombre;
    }
}

const char* const kInt = "INTEGER";
const char* const kDbl = "DOUBLE PRECISION";
const char* const kTs = "TIMESTAMP";

// The two indices of every reconciliation table but the header.
std::vector<IndiceEsperado> indicesUuid(const char* px2, const char* px3)
{
    return {IndiceEsperado{px2, {"UUID"}}, IndiceEsperado{px3, {}, "UPPER(UUID)"}};
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(AuditoriaSat, TablasIndustria, ::testing::Values(
    CasoTabla{"EncabezadoSinIndices", "CSXEN_CONCILIACION", 11,
              {{3, "LINEA", kInt, true}, {4, "IDSOLICITUDCFDIREC", "VARCHAR(80)", false},
               {10, "MFECHA", kTs, false}},
              {"MES", "ANNIO", "LINEA"}, {}},
    CasoTabla{"BusquedasConEmpresaEnLaLlave", "CSXVE_CONCILIACION", 8,
              {{4, "UUID", "VARCHAR(80)", true}, {5, "EMPRESA", "VARCHAR(512)", true},
               {8, "NOMBUSCADA", kInt, false}},
              {"MES", "ANNIO", "LINEA", "UUID", "EMPRESA"},
              indicesUuid("PX2CSXVE_CONCILIACION", "PX3CSXVE_CONCILIACION")},
    CasoTabla{"RelacionadosConNoNulosFueraDeLaLlave", "CSXDR_CONCILIACION", 12,
              {{6, "TIPORELACION", "VARCHAR(20)", true}, {7, "DOCSERIE", "VARCHAR(80)", false},
               {9, "ORIUUID", "VARCHAR(80)", true}, {10, "DOCMONTO", kDbl, false}},
              {"MES", "ANNIO", "LINEA", "UUID", "RENGLON"},
              indicesUuid("PX2CSXDR_CONCILIACION", "PX3CSXDR_CONCILIACION")},
    CasoTabla{"NominaDelSatConFechasDeTexto", "CSXDA_CONCILIACION", 24,
              {{7, "XMLFECHAPAGO", "VARCHAR(20)", false}, {10, "XMLDIASPAGADOS", "VARCHAR(20)", false},
               {13, "XMLTOTALPERCEPCIONES", kDbl, false}},
              {"MES", "ANNIO", "LINEA", "UUID"},
              indicesUuid("PX2CSXDA_CONCILIACION", "PX3CSXDA_CONCILIACION")},
    CasoTabla{"RecibosConFechasEnteras", "CSXDN_CONCILIACION", 35,
              {{15, "RECFECHAPAGO", kInt, false}, {18, "RECDIASPAGADOS", kDbl, false},
               {19, "RECPUESTO", "VARCHAR(255)", false}, {35, "EMPRESA", "VARCHAR(4096)", false}},
              {"MES", "ANNIO", "LINEA", "UUID", "RENGLON"},
              indicesUuid("PX2CSXDN_CONCILIACION", "PX3CSXDN_CONCILIACION")}),
    [](const auto& info) { return std::string(info.param.caso); });

INSTANTIATE_TEST_SUITE_P(Contabilidad, TablasIndustria, ::testing::Values(
    CasoTabla{"PolizasGeneradasConObservTexto", "CONPD_POLIZAS", 31,
              {{1, "POLIZA", "VARCHAR(80)", true}, {13, "SUBCTA10", kInt, false},
               {22, "OBSERV", "VARCHAR(80)", false}, {31, "TIPOPOL", "VARCHAR(5)", false}},
              {"POLIZA", "FECHA", "LINEA"}, {}},
    CasoTabla{"CodificacionesEnSuOrden", "CONCF_CONFIGURACIONCONTABLE", 46,
              {{3, "CODIGOALF", "VARCHAR(40)", true}, {16, "CODCONC10", "VARCHAR(80)", false},
               {17, "CODCONA01", "VARCHAR(80)", false}, {27, "CODCONC11", "VARCHAR(80)", false},
               {37, "CODCONA11", "VARCHAR(80)", false}, {46, "CODCONA20", "VARCHAR(80)", false}},
              {"FUENTE", "CODIGONUM", "CODIGOALF", "CODAUX", "SUBLINEA", "TIPO"}, {}},
    CasoTabla{"EncabezadoConSerieEnLaLlave", "CONPE_POLIZAS", 26,
              {{3, "TIPOPOL", "VARCHAR(5)", true}, {5, "CONCEPTO", "VARCHAR(512)", false},
               {7, "OBSERV", "BLOB SUB_TYPE 1", false}, {11, "SERIEDOCTO", "VARCHAR(5)", true},
               {12, "NODOCTO", kInt, false}, {25, "REFFACTURAS", "BLOB SUB_TYPE 1", false}},
              {"CLASEPOL", "FECHAPOL", "TIPOPOL", "NUMPOL", "SERIEDOCTO"},
              {{"PX2CONPE_POLIZAS", {"TIPOPOL", "FECHAPOL", "CLASEPOL", "NUMPOL"}}}},
    CasoTabla{"RenglonesConIndiceDeDiezCampos", "CONP2_POLIZAS", 53,
              {{17, "OBSERV", "BLOB SUB_TYPE 1", false}, {21, "IMPORTE", kDbl, false},
               {53, "CXTIPOBENEF", kInt, false}},
              {"CLASEPOL", "FECHAPOL", "TIPOPOL", "NUMPOL", "RENGLON"},
              {{"PX2CONP2_POLIZAS", {"CTAMAYOR", "SUBCTA", "SSUBCTA", "SSSUBCTA", "SUBCTA05",
                                     "FECHAPOL", "CLASEPOL", "TIPOPOL", "NUMPOL", "RENGLON"}}}},
    CasoTabla{"CalendarioConNombreFueraDeLaLlave", "CONCE_EJERCICIOS", 6,
              {{3, "NOMBRE", "VARCHAR(80)", false}, {4, "FECINI", kInt, true}, {6, "MES", kInt, false}},
              {"CODIGO", "PERIODO", "FECINI", "FECFIN"}, {}}),
    [](const auto& info) { return std::string(info.param.caso); });

INSTANTIATE_TEST_SUITE_P(Rastro, TablasIndustria, ::testing::Values(
    CasoTabla{"ResumenConRangosDoblesEnLaLlave", "RLIQR_RESUMEN", 25,
              {{4, "RNGINICIAL", kDbl, true}, {5, "RNGFINAL", kDbl, true},
               {25, "PGOSOBREPRECIO", kDbl, false}},
              {"NOLIQUI", "CLASIF", "TABLA", "RNGINICIAL", "RNGFINAL"}, {}},
    CasoTabla{"DetalleConNombreDelEncabezado", "RLIQD_ENCABEZADOS", 21,
              {{3, "TBLCLAS", kInt, false}, {9, "EINVCODART", "VARCHAR(20)", false},
               {21, "IMPMEDIC", kDbl, false}},
              {"NOLIQUI", "CLASIF"}, {}},
    CasoTabla{"CanalesConDosIndices", "RCALR_CANALES", 46,
              {{4, "ETIQUETA", "VARCHAR(20)", false}, {32, "NOCOSTEO", "VARCHAR(20)", false},
               {44, "DESTINO", "VARCHAR(80)", false}},
              {"TIPO", "FECHA", "NUMCANAL"},
              {{"PX2RCALR_CANALES", {"FFECHA", "FLOTE"}}, {"PX3RCALR_CANALES", {"FECHA", "CLASIF"}}}},
    CasoTabla{"EtiquetasConCuatroIndices", "RCORR_CORTE", 56,
              {{3, "CODART", "VARCHAR(20)", true}, {18, "ENTSERIE", "VARCHAR(10)", false},
               {50, "ETIPROVCODBARRA", "VARCHAR(512)", false}, {56, "SUBLOTE", "VARCHAR(20)", false}},
              {"TIPO", "FECHA", "CODART", "NUMFOLIO"},
              {{"PX2RCORR_CORTE", {"FECHA", "NUMFOLIO"}},
               {"PX3RCORR_CORTE", {"TARIMAFECHA", "TARIMANUMERO"}},
               {"PX4RCORR_CORTE", {"FECHA", "BASCULA", "NUMFOLIO"}},
               {"PX5RCORR_CORTE", {"NOCOSTEO", "LOTE", "FECHA", "NUMFOLIO"}}}},
    CasoTabla{"LecturasEnDocumentos", "RLECM_LECTORA", 24,
              {{2, "SERIE", "VARCHAR(10)", true}, {12, "USUARIO", "VARCHAR(20)", false},
               {24, "TARIMANUMERO", kInt, false}},
              {"TIPO", "SERIE", "NODOCTO", "FECHA", "NUMFOLIO", "CODART"},
              {{"PX2RLECM_LECTORA", {"FECHA", "NUMFOLIO", "CODART", "TIPO"}}}},
    CasoTabla{"CargosConFolioNoNuloFueraDeLaLlave", "LPCOD_ALMACENAJE", 23,
              {{1, "FOLIO", kInt, true}, {3, "MOVSERIE", "VARCHAR(5)", true},
               {23, "FACNODOCTO", kInt, false}},
              {"MOVTIPO", "MOVSERIE", "MOVNODOCTO", "MOVRENGLON"}, {}},
    CasoTabla{"ContadoresConUuidLargo", "RCONT_CONTADORES", 8,
              {{1, "UUID", "VARCHAR(255)", true}, {8, "MFECHA", kTs, false}},
              {"UUID"}, {}}),
    [](const auto& info) { return std::string(info.param.caso); });

INSTANTIATE_TEST_SUITE_P(Engorda, TablasIndustria, ::testing::Values(
    CasoTabla{"MovimientosConCuatroIndices", "EREMV_REGISTROMOVTOS", 30,
              {{2, "ARETE", "VARCHAR(20)", true}, {14, "OBSERV", "BLOB SUB_TYPE 1", false},
               {27, "DOCSERIE", "VARCHAR(5)", false}, {30, "FOLIOVR", kInt, false}},
              {"CLAVE", "ARETE", "TMOVTO", "LINEA"},
              {{"PX2EREMV_REGISTROMOVTOS", {"GRANJA", "LOTE", "FECHAAPERTURA", "TMOVTO"}},
               {"PX3EREMV_REGISTROMOVTOS", {"FECHA", "TMOVTO", "CLAVE", "ARETE"}},
               {"PX4EREMV_REGISTROMOVTOS", {"CLAVE", "ARETE", "TMOVTO", "FECHA", "GRANJA", "LOTE",
                                            "FECHAAPERTURA", "TMOVTOGRAL"}},
               {"PX5EREMV_REGISTROMOVTOS", {"FOLIOVR", "CLAVE", "ARETE"}}}},
    CasoTabla{"RegistroConRazaDoble", "EREGI_REGISTRO", 26,
              {{5, "RAZA", kDbl, false}, {22, "DICTAMEN", "VARCHAR(255)", false},
               {26, "CLASIFA", "VARCHAR(255)", false}},
              {"CLAVE", "ARETE"},
              {{"PX2EREGI_REGISTRO", {"GRANJA", "LOTE", "FECHAAPERTURA"}}}},
    CasoTabla{"AnimalesDeCorteConOchoCamposDeLlave", "ECOGD_DETCORTEGRANJA", 11,
              {{7, "CLAVE", "VARCHAR(20)", true}, {8, "ARETE", "VARCHAR(20)", true},
               {9, "ENVIADO", kInt, false}},
              {"GRANJA", "LOTE", "FECHAAPERTURA", "PROGREIMPLANTE", "CORTE", "TIPOCORTE", "CLAVE",
               "ARETE"}, {}},
    CasoTabla{"EnvioDetalleConNombreDelEnvio", "EVRDE_ENVIOVENTARASTRO", 13,
              {{3, "ARETE", "VARCHAR(20)", true}, {11, "PESOCANAL", kDbl, false}},
              {"FOLIO", "CLAVE", "ARETE"}, {}},
    CasoTabla{"HistorialDePesosQueLaVerificacionNoNombra", "EREHP_HISTPESOREGISTRO", 14,
              {{3, "CONSECUTIVO", kInt, true}, {9, "OBSERV", "BLOB SUB_TYPE 1", false},
               {14, "LOTEPESAJE", kInt, false}},
              {"CLAVE", "ARETE", "CONSECUTIVO"}, {}}),
    [](const auto& info) { return std::string(info.param.caso); });

INSTANTIATE_TEST_SUITE_P(Acuicola, TablasIndustria, ::testing::Values(
    CasoTabla{"ExpedienteConBlobsInvertidos", "AEXAM_EXPEDIENTEAM", 9,
              {{3, "ARCHIVO", "BLOB SUB_TYPE 1", false}, {5, "EXTARCHIVO", "VARCHAR(10)", false},
               {6, "OBSERV", "BLOB SUB_TYPE 0", false}},
              {"CODIGO"}, {}},
    CasoTabla{"CosechaConFechaHora", "ARWCG_COSECHA", 9,
              {{3, "MODULO", "VARCHAR(10)", true}, {5, "PLCOSECHADO", "VARCHAR(20)", false},
               {7, "FECCOSECHA", kTs, false}, {9, "LOTES", "VARCHAR(40)", false}},
              {"GRANJA", "ANO", "MODULO", "RACEWAYS"}, {}},
    CasoTabla{"AnalisisConHoraEnLaLlave", "ARWAN_ANALISIS", 9,
              {{7, "HORA", kInt, true}, {8, "CANTIDAD", kDbl, false}},
              {"GRANJA", "ANO", "MODULO", "RACEWAYS", "ANALISIS", "FECHA", "HORA"}, {}},
    CasoTabla{"LarvasConEstanqueDeTexto", "AEXTR_TRAZABILIDAD", 9,
              {{4, "ESTANQUE", "VARCHAR(20)", true}, {6, "TIPOLARVA", "VARCHAR(5)", false}},
              {"CULTIVO", "PROVEEDOR", "GRANJA", "ESTANQUE"}, {}},
    CasoTabla{"HojaDiariaDeEstanque", "ACUB2_HOJADEVIDA", 26,
              {{5, "ALICODART", "VARCHAR(20)", false}, {20, "PFQAGRECAMB", kInt, false},
               {24, "OBSERV", "BLOB SUB_TYPE 1", false}, {26, "PFQAGRECCANT", kDbl, false}},
              {"GRANJA", "ANO", "ESTANQUE", "FECHA"}, {}}),
    [](const auto& info) { return std::string(info.param.caso); });
// clang-format on

}  // namespace
