// Company tables of articles and stock, receivables and payables, electronic invoicing
// and the fleet, created by the company generator under their default physical names
// and read back from the catalogue: the columns, keys and indices that are easy to get
// wrong (long keys, 512 and 4096 wide texts, binary BLOBs, amounts kept as integers,
// computed indices, tables that take the form of another).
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
    const char* nombre;
    const char* tipo;  // as the catalogue reader writes it: "VARCHAR(20)", "BLOB SUB_TYPE 0"
    bool noNulo;
};

struct IndiceEsperado {
    const char* nombre;     // declared name; the stored one adds the physical name
    bool unico;
    bool descendente;
    const char* expresion;  // computed indices; empty otherwise
    std::vector<const char*> campos;
};

struct CasoTabla {
    const char* nombre;
    const char* tabla;  // physical name
    int numColumnas;
    const char* ultima;  // last column
    std::vector<ColumnaEsperada> columnas;
    std::vector<const char*> llave;
    std::vector<IndiceEsperado> indices;  // every secondary index of the table
};
void PrintTo(const CasoTabla& c, std::ostream* os) { *os << c.tabla; }

QStringList lista(const std::vector<const char*>& v)
{
    QStringList l;
    for (const char* s : v) l << QString::fromLatin1(s);
    return l;
}

QString sinEspacios(QString s)
{
    return s.toUpper().remove(QRegularExpression(QStringLiteral("\\s")));
}

std::unique_ptr<FbDatabase> baseNueva()
{
    auto db = std::make_unique<FbDatabase>();
    db->setDatabaseName(prueba::archivoNuevo(QString()));
    db->setForcedWrites(false);
    db->create();
    return db;
}

class TablasArticulos : public ::testing::TestWithParam<CasoTabla> {
protected:
    mensajes::CapturaMensajes mensajes;
};

TEST_P(TablasArticulos, SeCreaComoLaDescribeElDiccionario)
{
    const CasoTabla& caso = GetParam();
    const QString nombre = QString::fromLatin1(caso.tabla);
    auto db = baseNueva();
    {
        VldTablas01 g(*db);
        g.agregaTablaGenerar(nombre);
        EXPECT_TRUE(g.fallas().isEmpty()) << g.fallas().join('\n').toStdString();
    }
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();

    const catalogo::Tabla t = catalogo::lee(*db, nombre);
    ASSERT_TRUE(t.existe);
    EXPECT_EQ(t.columnas.size(), caso.numColumnas) << t.nombres().join(',').toStdString();
    EXPECT_EQ(t.nombres().value(t.columnas.size() - 1), QString::fromLatin1(caso.ultima));
    for (const ColumnaEsperada& e : caso.columnas) {
        const catalogo::Columna* c = t.columna(QString::fromLatin1(e.nombre));
        ASSERT_NE(c, nullptr) << e.nombre;
        EXPECT_EQ(c->tipo, QString::fromLatin1(e.tipo)) << e.nombre;
        EXPECT_EQ(c->noNulo, e.noNulo) << e.nombre;
    }
    EXPECT_EQ(t.nombreLlave, QStringLiteral("PX") + nombre);
    EXPECT_EQ(t.llave, lista(caso.llave));
    // Only the key columns refuse nulls in these tables.
    for (const catalogo::Columna& c : t.columnas)
        EXPECT_EQ(c.noNulo, t.llave.contains(c.nombre)) << c.nombre.toStdString();

    QStringList esperados;
    for (const IndiceEsperado& e : caso.indices) esperados << QString::fromLatin1(e.nombre) + nombre;
    esperados.sort();
    EXPECT_EQ(t.indices.keys(), esperados);
    for (const IndiceEsperado& e : caso.indices) {
        const QString n = QString::fromLatin1(e.nombre) + nombre;
        if (!t.indices.contains(n)) continue;
        const catalogo::Indice& i = t.indices[n];
        EXPECT_EQ(i.unico, e.unico) << e.nombre;
        EXPECT_EQ(i.descendente, e.descendente) << e.nombre;
        EXPECT_EQ(sinEspacios(i.expresion), sinEspacios(QString::fromLatin1(e.expresion))) << e.nombre;
        EXPECT_EQ(i.campos, lista(e.campos)) << e.nombre;
    }
}

// The six indices of the receivables movements, which their payables twin carries too.
std::vector<IndiceEsperado> indicesMovimientos()
{
    return {
        {"PX2", false, false, "", {"FACTURA", "TIPO"}},
        {"PX3", false, false, "", {"FECHA", "TIPO", "FACTURA", "REFERENCIA"}},
        {"PX4", false, false, "", {"CLIENTE", "FECHA", "REFERENCIA", "RENGLON"}},
        {"PX5", false, false, "", {"FACTURA", "CLIENTE", "FECHA"}},
        {"PX6", false, false, "", {"FECVTO", "TIPO", "PLAZO"}},
        {"PX7", false, false, "", {"TIPODOC", "SERIE", "NODOCTO", "FECHA", "REFERENCIA", "RENGLON"}},
    };
}

const std::vector<CasoTabla> casos = {
    // Articles and stock.
    {"nombres_por_division", "ARTDP_ARTICULOS", 8, "CORTO",
     {{"PAIS", "INTEGER", true}, {"CODART", "VARCHAR(20)", true}, {"NOMBRE", "VARCHAR(512)", false},
      {"CORTO", "VARCHAR(20)", false}},
     {"PAIS", "ESTADO", "MUNICIPIO", "POBLACION", "COLONIA", "CODART"}, {}},
    {"articulos", "ARTIC_ARTICULOS", 118, "DESCTO3PROV",
     {{"CODIGO", "VARCHAR(20)", true}, {"NOMBRE", "VARCHAR(80)", false},
      {"SERIE", "VARCHAR(1)", false}, {"UCTLPESO", "VARCHAR(5)", false},
      {"DESCR", "BLOB SUB_TYPE 1", false}, {"MFECHA", "TIMESTAMP", false},
      {"UBICACION", "VARCHAR(255)", false}, {"IEPSCLAVEGEN", "VARCHAR(3)", false},
      {"CFDIDESCRIPCION", "BLOB SUB_TYPE 0", false}, {"CAPOCODMATPEL", "VARCHAR(10)", false},
      {"CTRLCADUCIDAD", "INTEGER", false}, {"DESCTO3PROV", "DOUBLE PRECISION", false}},
     {"CODIGO"}, {}},
    {"existencias", "EXIST_EXISTENCIAS", 66, "APARTADOSV",
     {{"CODIGO", "VARCHAR(20)", true}, {"LOTE", "INTEGER", true},
      {"SALINIFEC", "DOUBLE PRECISION", false}, {"SALDOFEC", "DOUBLE PRECISION", false},
      {"DLLSALDO", "DOUBLE PRECISION", false}},
     {"CODIGO", "ALMACEN", "LOTE"}, {}},
    {"articulos_por_cliente", "ARTCL_ARTICULOS", 7, "NOMPROV",
     {{"PROVEEDOR", "INTEGER", true}, {"CODPROV", "VARCHAR(20)", true},
      {"DIASSURTIDO", "DOUBLE PRECISION", false}, {"NOMPROV", "VARCHAR(80)", false}},
     {"CODART", "PROVEEDOR", "CODPROV"}, {}},
    {"comercio_electronico", "ARTEC_ARTICULOS", 4, "NOENVIAR",
     {{"TIENDA", "INTEGER", true}, {"IDTIENDA", "VARCHAR(80)", true}, {"NOENVIAR", "INTEGER", false}},
     {"CODART", "TIENDA", "IDTIENDA"}, {}},

    // Receivables and payables.
    {"movimientos_por_cobrar", "CCMOV_MOVIMIENTOS", 48, "AGRUPADOR",
     {{"REFERENCIA", "VARCHAR(20)", true}, {"FACTURA", "VARCHAR(20)", false},
      {"SERIE", "VARCHAR(5)", false}, {"OBSERVACIONES", "VARCHAR(80)", false},
      {"FINTBLINTERES", "INTEGER", false}, {"MNMONTOTOTCOMISIVA", "DOUBLE PRECISION", false}},
     {"REFERENCIA", "FECHA", "RENGLON"}, indicesMovimientos()},
    {"movimientos_por_pagar", "CPMOV_MOVIMIENTOS", 48, "AGRUPADOR",
     {{"CLIENTE", "INTEGER", false}, {"FACTURA", "VARCHAR(20)", false},
      {"PINTMORATORIO", "DOUBLE PRECISION", false}},
     {"REFERENCIA", "FECHA", "RENGLON"}, indicesMovimientos()},
    {"saldos_por_pagar", "CPSDO_SALDOS", 29, "DLLSALDO",
     {{"FACTURA", "VARCHAR(20)", true}, {"OBSERVACIONES", "VARCHAR(80)", false},
      {"MULTABO", "DOUBLE PRECISION", false}},
     {"CLIENTE", "FACTURA", "PLAZO"}, {}},
    {"asignaciones_de_cobranza", "CCLOG_MOVIMIENTOS", 12, "COMENTGLOBAL",
     {{"FACTURA", "VARCHAR(40)", true}, {"CONREC", "VARCHAR(40)", false},
      {"COMENTARIOS", "BLOB SUB_TYPE 1", false}, {"COMENTGLOBAL", "BLOB SUB_TYPE 1", false}},
     {"COBRADOR", "FECHA", "CLIPRO", "FACTURA"}, {}},

    // Electronic invoicing.
    {"cfdi_importados", "ADXEN_XMLARCHIVOS", 113, "RECMONTO",
     {{"SESION", "VARCHAR(80)", true}, {"UUID", "VARCHAR(80)", false},
      {"FESELLO", "VARCHAR(4096)", false}, {"CFDICONDPAGO", "VARCHAR(1024)", false},
      {"XMLEMIREGFISCAL", "BLOB SUB_TYPE 1", false}, {"NOMBANCO", "INTEGER", false},
      {"NOMTOTALIMPUESTOSRETENIDOS", "DOUBLE PRECISION", false}},
     {"SESION", "ARCHIVO"},
     {{"PX2", false, false, "(upper(UUID))", {}}, {"PX3", false, false, "", {"UUID"}}}},
    {"certificados", "CFDCE_CERTIFICADOS", 19, "RAZONSOCIAL",
     {{"NOSERIE", "VARCHAR(40)", true}, {"BASE64CERT", "BLOB SUB_TYPE 1", false},
      {"PFX", "BLOB SUB_TYPE 0", false}, {"ARCHIVOCER", "BLOB SUB_TYPE 0", false},
      {"ARCHIVOKEY", "BLOB SUB_TYPE 0", false}, {"PASSWORDKEY", "VARCHAR(80)", false},
      {"RFCCERTIFICADO", "VARCHAR(15)", false}, {"OBSERVACIONES", "BLOB SUB_TYPE 1", false},
      {"RAZONSOCIAL", "VARCHAR(4096)", false}},
     {"NOSERIE"}, {}},
    {"series_electronicas", "FESER_FESERIES", 10, "FECHAVIGENCIA",
     {{"SERIE", "VARCHAR(10)", true}, {"CODIGOBIDIM", "BLOB SUB_TYPE 1", false},
      {"CODIGOBIDIMIMGTIPO", "VARCHAR(20)", false}},
     {"ANOAPROB", "NOAPROB", "SERIE", "FOLIOINI", "FOLIOFIN", "TIPO"}, {}},
    {"cancelaciones_recibidas", "DSAPC_DOCUMENTOS", 10, "ACUSE",
     {{"UUID", "VARCHAR(80)", true}, {"FECADICION", "TIMESTAMP", false},
      {"FECACEREC", "INTEGER", false}, {"ACUSE", "BLOB SUB_TYPE 0", false}},
     {"UUID", "LINEA"}, {{"PX2", false, false, "", {"ESTADO", "UUID", "LINEA"}}}},
    {"cfdi_de_polizas_por_uuid", "CPTE2_PRUEBA", 8, "MONTOTOT",
     {{"CFDIUUID", "VARCHAR(80)", true}, {"FECHAPOL", "INTEGER", false},
      {"TIPOPOL", "VARCHAR(5)", true}},
     {"CFDIUUID", "TIPOPOL", "NUMPOL", "LINEA"}, {}},
    {"codigo_largo", "FTS_BOSKA_PRUEBA", 11, "FACNODOCTO",
     {{"UUID", "VARCHAR(255)", true}, {"FECREGISTRO", "TIMESTAMP", false},
      {"FACSERIE", "VARCHAR(5)", false}},
     {"UUID"},
     {{"PX2", false, false, "", {"ENVIADO", "TIPO", "SERIE", "NODOCTO"}},
      {"PX3", false, false, "", {"TIPO", "SERIE", "NODOCTO", "UUID"}}}},

    // Fleet and vehicle rental.
    {"unidades_de_flotilla", "TRNEQ_EQUIPOS", 66, "MEDIOPOLVENCIMIENTO",
     {{"CODIGO", "VARCHAR(20)", true}, {"SERIE", "VARCHAR(80)", false},
      {"NOTAS", "BLOB SUB_TYPE 1", false}, {"FILEFOTO", "VARCHAR(120)", false},
      {"FOTO", "BLOB SUB_TYPE 1", false}, {"NOPOLIZASEGURO", "VARCHAR(50)", false},
      {"COMPANIASEGUROS", "VARCHAR(255)", false},
      {"CAPOPESOBRUTOVEHICULAR", "DOUBLE PRECISION", false}},
     {"CODIGO"}, {}},
    {"lineas_de_reservacion", "TRNDR_DERESERVACION", 15, "FACNODOCTO",
     {{"SERIE", "VARCHAR(5)", true}, {"IMPTO2", "DOUBLE PRECISION", false},
      {"CODART", "VARCHAR(20)", false}},
     {"TIPO", "SERIE", "NODOCTO", "LINEA"}, {}},
    {"lineas_de_contrato", "TRNDC_DETCONTRATO", 17, "OBSERVSINIESTRO",
     {{"IMPTO2", "DOUBLE PRECISION", false}, {"MONTOSINIESTRO", "INTEGER", false},
      {"OBSERVSINIESTRO", "BLOB SUB_TYPE 1", false}},
     {"TIPO", "SERIE", "NODOCTO", "LINEA"}, {}},
    {"tarifas_por_sucursal", "TRNTD_DETTARIFAEQ", 7, "COSTOCIVA",
     {{"TARIFA", "INTEGER", true}, {"COSTO", "DOUBLE PRECISION", false}},
     {"SUCURSAL", "CLIENTE", "TIPOEQUIPO", "TARIFA"}, {}},
    {"tarjetas_de_clientes", "TRNCP_CLIFMAPGO", 8, "TARNOVERIFICACION",
     {{"TARNUMERO", "VARCHAR(255)", false}, {"TARNOVERIFICACION", "VARCHAR(255)", false}},
     {"CLIENTE", "LINEA"}, {}},
};

INSTANTIATE_TEST_SUITE_P(Tablas, TablasArticulos, ::testing::ValuesIn(casos),
                         [](const ::testing::TestParamInfo<CasoTabla>& i) {
                             return std::string(i.param.nombre);
                         });

// The payables tables have no field lists of their own: in one database, after the run
// has named them first and their receivables twins later, each pair has the same columns,
// key and indices, every index named after its own table.
TEST(TablasArticulosCxP, TienenLaFormaDeSusGemelasDeCobro)
{
    auto db = baseNueva();
    mensajes::CapturaMensajes mensajes;
    const std::vector<std::pair<QString, QString>> pares = {
        {QStringLiteral("CPCON_CONCEPTOS"), QStringLiteral("CCCON_CONCEPTOS")},
        {QStringLiteral("CPMOV_MOVIMIENTOS"), QStringLiteral("CCMOV_MOVIMIENTOS")},
        {QStringLiteral("CPSDO_SALDOS"), QStringLiteral("CCSDO_SALDOS")},
    };
    {
        VldTablas01 g(*db);
        for (const auto& p : pares) g.agregaTablaGenerar(p.first);
        for (const auto& p : pares) g.agregaTablaGenerar(p.second);
        EXPECT_TRUE(g.fallas().isEmpty()) << g.fallas().join('\n').toStdString();
    }
    for (const auto& [pagar, cobrar] : pares) {
        const catalogo::Tabla p = catalogo::lee(*db, pagar);
        const catalogo::Tabla c = catalogo::lee(*db, cobrar);
        ASSERT_TRUE(p.existe && c.existe) << pagar.toStdString();
        EXPECT_EQ(p.nombres(), c.nombres()) << pagar.toStdString();
        for (const catalogo::Columna& col : c.columnas)
            EXPECT_EQ(p.columna(col.nombre)->tipo, col.tipo) << col.nombre.toStdString();
        EXPECT_EQ(p.llave, c.llave) << pagar.toStdString();
        QStringList indicesPagar, indicesCobrar;
        for (const QString& n : p.indices.keys()) indicesPagar << QString(n).remove(pagar);
        for (const QString& n : c.indices.keys()) indicesCobrar << QString(n).remove(cobrar);
        EXPECT_EQ(indicesPagar, indicesCobrar) << pagar.toStdString();
        for (const QString& n : c.indices.keys())
            EXPECT_EQ(p.indices.value(QString(n).replace(cobrar, pagar)).campos, c.indices[n].campos);
    }
    EXPECT_EQ(catalogo::lee(*db, QStringLiteral("CPCON_CONCEPTOS")).columna("CARGOABONO")->tipo,
              QStringLiteral("VARCHAR(1)"));
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();
}

}  // namespace
