// The tables of processed-meat production and route sales, of financing, of the small
// modules (notary, land lots, clubs, events) and of the accounting banks and electronic
// accounting, each created under its default physical name in a fresh database and read
// back from the catalogue: the columns that are easy to get wrong, the key in its order and
// every index. The expected values are written out by hand, never taken from the
// declarations.
#include "CatalogoBD.h"
#include "PruebaBD.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "schema/VldTablas01.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct ColumnaEsperada {
    int posicion;  // counted from 1, in the table's column order
    const char* nombre;
    const char* tipo;  // as the catalogue reader writes it: "VARCHAR(20)", "BLOB SUB_TYPE 0"
    bool noNulo;
};

struct IndiceEsperado {
    const char* nombre;  // declared name; the stored one adds the physical name
    const char* campos;  // "A,B,C", or the expression of a computed index
    bool calculado;
};

struct CasoTabla {
    const char* caso;
    const char* tabla;  // physical name with the default name part
    int columnas;       // how many the table has
    std::vector<ColumnaEsperada> revisar;
    std::vector<const char*> llave;
    std::vector<IndiceEsperado> indices;  // all of them; none is unique or descending
};
void PrintTo(const CasoTabla& c, std::ostream* os) { *os << c.tabla; }

QString normaliza(QString s)
{
    s = s.toUpper().remove(QRegularExpression(QStringLiteral("\\s")));
    while (s.startsWith('(') && s.endsWith(')')) s = s.mid(1, s.size() - 2);
    return s;
}

class BaseNueva {
protected:
    BaseNueva()
    {
        db.setDatabaseName(prueba::archivoNuevo(QString()));
        db.setForcedWrites(false);
        db.create();
    }

    // Generates a table as the verification run does, on a generator of its own.
    QStringList genera(const QString& nombre)
    {
        VldTablas01 g(db);
        g.agregaTablaGenerar(nombre);
        return g.fallas();
    }

    FbDatabase db;
    mensajes::CapturaMensajes mensajes;
};

class TablaFinanzas : public BaseNueva, public ::testing::TestWithParam<CasoTabla> {};

TEST_P(TablaFinanzas, SeCreaConSusColumnasLlaveEIndices)
{
    const CasoTabla& c = GetParam();
    const QString nombre = QString::fromLatin1(c.tabla);
    EXPECT_TRUE(genera(nombre).isEmpty());
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();

    const catalogo::Tabla t = catalogo::lee(db, nombre);
    ASSERT_TRUE(t.existe) << c.tabla;
    EXPECT_EQ(t.columnas.size(), c.columnas) << t.nombres().join(',').toStdString();
    for (const ColumnaEsperada& e : c.revisar) {
        ASSERT_LE(e.posicion, t.columnas.size()) << e.nombre;
        const catalogo::Columna& a = t.columnas[e.posicion - 1];
        EXPECT_EQ(a.nombre.toStdString(), e.nombre) << "position " << e.posicion;
        EXPECT_EQ(a.tipo.toStdString(), e.tipo) << e.nombre;
        EXPECT_EQ(a.noNulo, e.noNulo) << e.nombre;
    }

    QStringList llave;
    for (const char* k : c.llave) llave << QString::fromLatin1(k);
    EXPECT_EQ(t.llave.join(',').toStdString(), llave.join(',').toStdString());
    EXPECT_EQ(t.nombreLlave.toStdString(), ("PX" + nombre).toStdString());

    EXPECT_EQ(t.indices.size(), static_cast<qsizetype>(c.indices.size()))
        << t.indices.keys().join(',').toStdString();
    for (const IndiceEsperado& e : c.indices) {
        const QString n = QString::fromLatin1(e.nombre) + nombre;
        ASSERT_TRUE(t.indices.contains(n)) << n.toStdString();
        const catalogo::Indice& a = t.indices[n];
        EXPECT_FALSE(a.unico) << e.nombre;
        EXPECT_FALSE(a.descendente) << e.nombre;
        if (e.calculado) {
            EXPECT_TRUE(a.campos.isEmpty()) << e.nombre;
            EXPECT_EQ(normaliza(a.expresion).toStdString(),
                      normaliza(QString::fromLatin1(e.campos)).toStdString())
                << e.nombre;
        } else {
            EXPECT_TRUE(a.expresion.isEmpty()) << e.nombre << " is a plain field list";
            EXPECT_EQ(a.campos.join(',').toStdString(), e.campos) << e.nombre;
        }
    }
}

// --- processed meats, route sales, containers

INSTANTIATE_TEST_SUITE_P(
    Produccion, TablaFinanzas,
    ::testing::Values(
        // Six key fields, the article code among them.
        CasoTabla{"costeo_materia_prima", "EMCMP_COSTEOMATERIAPRIMA", 16,
                  {{1, "LOTE", "INTEGER", true},
                   {4, "TIPOES", "INTEGER", true},
                   {6, "CODART", "VARCHAR(20)", true},
                   {7, "CANT1", "DOUBLE PRECISION", false},
                   {14, "DOCSERIE", "VARCHAR(5)", false},
                   {16, "DOCFECHA", "INTEGER", false}},
                  {"LOTE", "FECHA", "FASE", "TIPOES", "LINEA", "CODART"},
                  {}},
        // The remarks are a binary blob.
        CasoTabla{"liquidacion_ventas", "LVTAS_LIQUIDACIONVENTAS", 11,
                  {{5, "CODIGO", "INTEGER", false},
                   {7, "CANT2", "DOUBLE PRECISION", false},
                   {9, "DOCSERIE", "VARCHAR(5)", false},
                   {11, "OBSERV", "BLOB SUB_TYPE 0", false}},
                  {"FECHA", "VENDEDOR", "TIPO", "LINEA"},
                  {}},
        // The bank is text here while the banks table numbers its rows.
        CasoTabla{"depositos", "DEPOE_DEPOSITOS", 6,
                  {{2, "SERIE", "VARCHAR(5)", true},
                   {4, "BANCO", "VARCHAR(20)", false},
                   {5, "NOTRANS", "VARCHAR(80)", false},
                   {6, "FECHA", "INTEGER", false}},
                  {"TIPO", "SERIE", "NODOCTO"},
                  {}},
        CasoTabla{"contenedores", "MCBAD_ADICIONALES", 12,
                  {{2, "CODART", "VARCHAR(20)", true},
                   {4, "ESTADO", "VARCHAR(255)", false},
                   {7, "DIAREC", "VARCHAR(7)", false},
                   {10, "CAPACIDAD", "DOUBLE PRECISION", false},
                   {12, "FECULTMAN", "INTEGER", false}},
                  {"CLIPRO", "CODART"},
                  {}}),
    [](const auto& info) { return std::string(info.param.caso); });

// --- financing

INSTANTIATE_TEST_SUITE_P(
    Financiamiento, TablaFinanzas,
    ::testing::Values(
        CasoTabla{"solicitudes", "FSOCR_SOLICITUDES", 65,
                  {{2, "SOLSERIE", "VARCHAR(5)", true},
                   {8, "CODART", "VARCHAR(20)", false},
                   {18, "DESCIMPRESION", "BLOB SUB_TYPE 1", false},
                   {30, "OBSERVACIONES", "BLOB SUB_TYPE 0", false},
                   {31, "NOCONTRATO", "VARCHAR(20)", false},
                   {42, "MFECHA", "TIMESTAMP", false},
                   {56, "CONTRATOORISOLSERIE", "VARCHAR(5)", false},
                   {60, "OBSERDESSB", "VARCHAR(100)", false},
                   {64, "NORENOV", "INTEGER", false},
                   {65, "NOSOLORIGINAL", "INTEGER", false}},
                  {"SOLNO", "SOLSERIE"},
                  {{"PX2", "NOCONTRATO,CLIENTE", false},
                   {"PX3", "CLIENTE,NOSUCURSAL,CENTRO,GRUPO,PROMOTOR", false},
                   {"PX4", "FECCONTRATO,SOLNO,SOLSERIE", false},
                   {"PX5", "FECDESEMBOLSO,SOLNO,SOLSERIE", false},
                   {"PX6", "FECENTREGA,SOLNO,SOLSERIE", false}}},
        // The mechanic comes after six plain fields and still closes the key; the date sent
        // is required without being part of it.
        CasoTabla{"mantenimiento_vehiculos", "RAEME_ENCABEZADO", 15,
                  {{4, "CODVEHICULO", "VARCHAR(20)", true},
                   {5, "CODTALLER", "INTEGER", true},
                   {6, "FECENVIO", "INTEGER", true},
                   {7, "HORAENVIO", "INTEGER", false},
                   {11, "KMCIERRE", "DOUBLE PRECISION", false},
                   {12, "CODMECANICO", "INTEGER", true},
                   {14, "CODORDENTALLER", "VARCHAR(80)", false},
                   {15, "OBSERVACIONES", "BLOB SUB_TYPE 1", false}},
                  {"TIPO", "SERIE", "NODOCTO", "CODVEHICULO", "CODTALLER", "CODMECANICO"},
                  {}},
        // Two floating-point fields in the key.
        CasoTabla{"matriz_riesgo", "FMARI_MATRIZRIESGO", 6,
                  {{2, "PROBABILIDAD", "DOUBLE PRECISION", true},
                   {3, "IMPACTO", "DOUBLE PRECISION", true},
                   {4, "ACCION", "INTEGER", false}},
                  {"CODIGO", "PROBABILIDAD", "IMPACTO"},
                  {}},
        // Its user column is shorter than everywhere else.
        CasoTabla{"listas_negras", "FPLDQ_RESULTADOS", 23,
                  {{6, "QEQID_PERSONA", "VARCHAR(80)", false},
                   {7, "QEQPESO1", "DOUBLE PRECISION", false},
                   {13, "QEQRFC", "VARCHAR(20)", false},
                   {14, "QEQFECHA_NACIMIENTO", "INTEGER", false},
                   {18, "QEQXMLPERSONA", "BLOB SUB_TYPE 1", false},
                   {22, "MUSUARIO", "VARCHAR(10)", false},
                   {23, "MFECHA", "TIMESTAMP", false}},
                  {"CLIENTE", "FECHA", "LINEA"},
                  {}},
        CasoTabla{"lista_de_campo", "FLSC2_LISTACAMPO", 70,
                  {{3, "FACTURA", "VARCHAR(20)", true},
                   {36, "RECPGOSERIE", "VARCHAR(5)", false},
                   {62, "APLUSUARIO", "VARCHAR(20)", false},
                   {63, "APLFECHA", "TIMESTAMP", false},
                   {70, "OBSERVMALAACTITUD", "VARCHAR(100)", false}},
                  {"FECHAPAGO", "CLIENTE", "FACTURA", "PLAZO"},
                  {{"PX2", "FECHAPAGO,NOSUCURSAL,CENTRO,GRUPO", false},
                   {"PX3", "CLIENTE,FECHAPAGO,FACTURA", false}}},
        // Name and address required outside the key.
        CasoTabla{"centros", "FCENT_CENTROS", 18,
                  {{3, "NOMBRE", "VARCHAR(512)", true},
                   {4, "DOMICILIO", "VARCHAR(512)", true},
                   {5, "PAIS", "INTEGER", false},
                   {17, "MUSUARIO", "VARCHAR(20)", false}},
                  {"NOSUCURSAL", "CENTRO"},
                  {}},
        // The three totals belong to the key.
        CasoTabla{"perfil_totales", "FPETE_PERFILES", 6,
                  {{4, "TOTALALERTAS", "INTEGER", true},
                   {6, "MUSUARIO", "VARCHAR(255)", false}},
                  {"FECHAREPORTE", "TOTALCLIENTES", "TOTALANALIZADOS", "TOTALALERTAS"},
                  {}},
        CasoTabla{"perfil_lineas", "FPETR_PERFILES", 17,
                  {{2, "CONTRATO", "VARCHAR(20)", true},
                   {9, "PORDIFING", "DOUBLE PRECISION", false},
                   {17, "MUSUARIO", "VARCHAR(255)", false}},
                  {"FECHAREPORTE", "CONTRATO", "CLIENTE"},
                  {{"PX2", "CLIENTE,CONTRATO", false}}}),
    [](const auto& info) { return std::string(info.param.caso); });

// --- notary, land lots, clubs, events

INSTANTIATE_TEST_SUITE_P(
    Crm, TablaFinanzas,
    ::testing::Values(
        // Served by the grading definition through the code inside its name.
        CasoTabla{"calificaciones", "FP_CALIF_CALIFICACIONES", 7,
                  {{5, "JURADO", "INTEGER", true},
                   {6, "STATUS", "INTEGER", false},
                   {7, "CALIF", "DOUBLE PRECISION", false}},
                  {"SOCIO", "EVENTO", "FOTO", "FASE", "JURADO"},
                  {}},
        CasoTabla{"jurados", "FP_JURCF_JURADOSCATEGORIA", 3,
                  {{2, "FOTOCLASIF", "INTEGER", true}},
                  {"EVENTO", "FOTOCLASIF", "JURADO"},
                  {}},
        // The name is the whole key; address and remarks are blobs of different kinds.
        CasoTabla{"prospectos", "SOLPR_PROSPECTOS", 21,
                  {{1, "NOMBRE", "VARCHAR(80)", true},
                   {3, "DIRECCION", "BLOB SUB_TYPE 1", false},
                   {5, "OBSERV", "BLOB SUB_TYPE 0", false},
                   {6, "FECHA", "TIMESTAMP", false},
                   {11, "PLAZO", "INTEGER", false},
                   {20, "MUSUARIO", "VARCHAR(80)", false},
                   {21, "NOCONTRATO", "VARCHAR(80)", false}},
                  {"NOMBRE"},
                  {}},
        CasoTabla{"registro_escrituras", "NOTRE_REGISTROUNICO", 46,
                  {{10, "NOESCRITURA", "VARCHAR(40)", false},
                   {13, "IMPHONORARIOS", "DOUBLE PRECISION", false},
                   {29, "GES01RETRAZOS", "BLOB SUB_TYPE 1", false},
                   {41, "TESGESRETRAZOS", "BLOB SUB_TYPE 1", false},
                   {45, "TESNOVOLUMEN", "VARCHAR(40)", false},
                   {46, "TESFECREGVOL", "INTEGER", false}},
                  {"CONSECUTIVO"},
                  {}},
        CasoTabla{"clientes_evento", "EVCLI_EVENTOSCLIENTES", 6,
                  {{4, "DOCSERIE", "VARCHAR(5)", true},
                   {6, "REFCXC", "VARCHAR(20)", false}},
                  {"CODEVENTO", "CODCLIENTE", "DOCTIPO", "DOCSERIE", "DOCNODOCTO"},
                  {}}),
    [](const auto& info) { return std::string(info.param.caso); });

// --- accounting banks, taxes and electronic accounting

INSTANTIATE_TEST_SUITE_P(
    Bancos, TablaFinanzas,
    ::testing::Values(
        CasoTabla{"comprobantes_renglon", "CECOM_POLIZAS", 11,
                  {{3, "TIPOPOL", "VARCHAR(5)", true},
                   {7, "UUIDCFDI", "VARCHAR(36)", false},
                   {9, "RFC", "VARCHAR(25)", false},
                   {11, "TIPOCAMBIO", "DOUBLE PRECISION", false}},
                  {"CLASEPOL", "FECHAPOL", "TIPOPOL", "NUMPOL", "RENGLON", "LINEA"},
                  {{"PX2", "upper(UUIDCFDI)", true}}},
        // Belongs to the entry: no line number in the key.
        CasoTabla{"comprobantes_poliza", "CEPCO_POLIZAS", 13,
                  {{5, "LINEA", "INTEGER", true},
                   {6, "TIPOCOMP", "INTEGER", false},
                   {10, "NUMFACTEXT", "VARCHAR(36)", false},
                   {11, "TAXID", "VARCHAR(30)", false}},
                  {"CLASEPOL", "FECHAPOL", "TIPOPOL", "NUMPOL", "LINEA"},
                  {{"PX2", "upper(UUIDCFDI)", true}}},
        // The same fields without the index.
        CasoTabla{"comprobantes_poliza_sin_indice", "CPTM2_POLIZAS", 13,
                  {{7, "UUIDCFDI", "VARCHAR(36)", false},
                   {13, "TIPOCAMBIO", "DOUBLE PRECISION", false}},
                  {"CLASEPOL", "FECHAPOL", "TIPOPOL", "NUMPOL", "LINEA"},
                  {}},
        CasoTabla{"otros_metodos_pago", "CEOMP_POLIZAS", 13,
                  {{7, "METPAGOPOL", "INTEGER", false},
                   {8, "FECHA", "VARCHAR(30)", false},
                   {9, "BENEF", "VARCHAR(300)", false},
                   {10, "RFC", "VARCHAR(20)", false}},
                  {"CLASEPOL", "FECHAPOL", "TIPOPOL", "NUMPOL", "RENGLON", "LINEA"},
                  {}},
        CasoTabla{"catalogo_enviado", "CEXCC_CUENTASCC", 14,
                  {{9, "SUBCTA05", "INTEGER", false},
                   {10, "NOMBRE", "VARCHAR(400)", false},
                   {12, "CODAGRUPADOR", "VARCHAR(20)", false},
                   {14, "CECTA02", "VARCHAR(100)", false}},
                  {"CEANNIO", "CEMES", "CECONS", "RENGLON"},
                  {{"PX2", "CEANNIO,CEMES,CECONS,CTAMAYOR,SUBCTA,SSUBCTA,SSSUBCTA,SUBCTA05",
                    false}}},
        // The ten levels of the account make the key.
        CasoTabla{"cuentas_bancarias", "CONBA_BANCOS", 19,
                  {{10, "SUBCTA10", "INTEGER", true},
                   {14, "NUMEROCTA", "VARCHAR(255)", false},
                   {16, "TELEJECU", "VARCHAR(50)", false},
                   {18, "OBSERV", "BLOB SUB_TYPE 1", false},
                   {19, "CLASIFICASAT", "INTEGER", false}},
                  {"CTAMAYOR", "SUBCTA", "SSUBCTA", "SSSUBCTA", "SUBCTA05", "SUBCTA06",
                   "SUBCTA07", "SUBCTA08", "SUBCTA09", "SUBCTA10"},
                  {}},
        CasoTabla{"transferencias", "CONTS_TRANSFERENCIAS", 21,
                  {{6, "CTABANCO", "VARCHAR(80)", false},
                   {10, "IMPROTE", "DOUBLE PRECISION", false},
                   {17, "CTABENEF", "VARCHAR(50)", false},
                   {18, "OBSERV", "BLOB SUB_TYPE 1", false}},
                  {"CLASEPOL", "FECHAPOL", "TIPOPOL", "NUMPOL", "RENGLON"},
                  {}},
        CasoTabla{"diot", "CODIO_DIOT", 42,
                  {{2, "FACTURA", "VARCHAR(20)", true},
                   {5, "TIPOPOL", "VARCHAR(5)", false},
                   {40, "RENGLONPOL", "INTEGER", false},
                   {42, "IVAESTIMULOFRONTERANOAC", "DOUBLE PRECISION", false}},
                  {"CLIPRO", "FACTURA", "LINEA"},
                  {}}),
    [](const auto& info) { return std::string(info.param.caso); });

// A table declared in the form of another gets that one's columns, key and indices under
// its own name, and follows it when it changes.
struct CasoCopia {
    const char* caso;
    const char* copia;
    const char* original;
    std::vector<const char*> sinColumnas;  // columns of the original the copy lacks, at its end
};
void PrintTo(const CasoCopia& c, std::ostream* os) { *os << c.copia; }

class FormaCopiada : public BaseNueva, public ::testing::TestWithParam<CasoCopia> {};

TEST_P(FormaCopiada, TieneLaFormaDeLaOriginal)
{
    const CasoCopia& c = GetParam();
    const QString copia = QString::fromLatin1(c.copia);
    const QString original = QString::fromLatin1(c.original);
    EXPECT_TRUE(genera(original).isEmpty());
    EXPECT_TRUE(genera(copia).isEmpty());
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();

    const catalogo::Tabla o = catalogo::lee(db, original);
    const catalogo::Tabla t = catalogo::lee(db, copia);
    ASSERT_TRUE(o.existe);
    ASSERT_TRUE(t.existe);
    ASSERT_FALSE(o.indices.isEmpty()) << "the original has indices to copy";

    QList<catalogo::Columna> esperadas = o.columnas;
    for (auto it = c.sinColumnas.rbegin(); it != c.sinColumnas.rend(); ++it) {
        ASSERT_FALSE(esperadas.isEmpty());
        EXPECT_EQ(esperadas.last().nombre.toStdString(), *it);
        esperadas.removeLast();
    }
    ASSERT_EQ(t.columnas.size(), esperadas.size()) << t.nombres().join(',').toStdString();
    for (int i = 0; i < esperadas.size(); ++i) {
        const std::string nombre = esperadas[i].nombre.toStdString();
        EXPECT_EQ(t.columnas[i].nombre.toStdString(), nombre);
        EXPECT_EQ(t.columnas[i].tipo.toStdString(), esperadas[i].tipo.toStdString()) << nombre;
        EXPECT_EQ(t.columnas[i].noNulo, esperadas[i].noNulo) << nombre;
    }
    EXPECT_EQ(t.llave.join(',').toStdString(), o.llave.join(',').toStdString());
    EXPECT_EQ(t.nombreLlave.toStdString(), ("PX" + copia).toStdString());

    ASSERT_EQ(t.indices.size(), o.indices.size()) << t.indices.keys().join(',').toStdString();
    for (auto it = o.indices.cbegin(); it != o.indices.cend(); ++it) {
        QString n = it.key();
        n.replace(original, copia);
        ASSERT_TRUE(t.indices.contains(n)) << n.toStdString();
        const catalogo::Indice& a = t.indices[n];
        EXPECT_EQ(a.campos.join(',').toStdString(), it.value().campos.join(',').toStdString())
            << n.toStdString();
        EXPECT_EQ(normaliza(a.expresion).toStdString(),
                  normaliza(it.value().expresion).toStdString())
            << n.toStdString();
        EXPECT_EQ(a.unico, it.value().unico) << n.toStdString();
        EXPECT_EQ(a.descendente, it.value().descendente) << n.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tablas, FormaCopiada,
    ::testing::Values(
        CasoCopia{"documentos_de_liquidacion", "LVTDC_DOCUMENTOSTMP", "DOCTO_DOCUMENTOS", {}},
        CasoCopia{"movimientos_de_liquidacion", "LVTMV_MOVIMIENTOTMP", "MOVTO_MOVIMIENTOS", {}},
        CasoCopia{"aportaciones", "FAPOR_APORTACIONES", "FSOCR_SOLICITUDES", {"NOSOLORIGINAL"}}),
    [](const auto& info) { return std::string(info.param.caso); });

}  // namespace
