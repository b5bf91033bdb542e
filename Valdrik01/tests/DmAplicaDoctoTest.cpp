// Applying a stored document to stock and reversing it: the call each document type
// makes with which quantities and value, the delivery-note rule under the company's
// switches and the force flag, and a reversal that leaves the stock as it was.
#include "DmExistPrueba.h"

namespace {

using dmprueba::Linea;

constexpr int kDia = 20240105;

class AplicaDocto : public EmpresaExist {
protected:
    void SetUp() override
    {
        EmpresaExist::SetUp();
        articulo(QStringLiteral("ART1"), 10);
        // 100 units worth 1000 before any document
        cDMExist(db()).aplicaSumas(QStringLiteral("ART1"), 1, 0, 100, 50, 1000, 20240101);
    }
    // A document of two lines: 3 units with a net of 54 at cost 10, and 2 units with no
    // amount (valued at their cost, 20).
    void docto(int tipo, const QString& serie = QStringLiteral("A"), int noDocto = 5)
    {
        documento(tipo, serie, noDocto, kDia);
        Linea l;
        l.tipo = tipo;
        l.serie = serie;
        l.noDocto = noDocto;
        l.cant1 = 3;
        l.cant2 = 1;
        l.mnMonto = 60;
        l.mnIDescto = 6;
        l.costoP = 10;
        linea(l);
        l.linea = 2;
        l.cant1 = 2;
        l.cant2 = 0;
        l.mnMonto = 0;
        l.mnIDescto = 0;
        linea(l);
    }
    QMap<QString, QVariant> art() { return existencia(QStringLiteral("ART1")); }
    double d(const QMap<QString, QVariant>& despues, const QMap<QString, QVariant>& antes,
             const char* c)
    {
        return despues[c].toDouble() - antes[c].toDouble();
    }
    // Every figure of the stock row but the dates of the last movements.
    static void mismasCifras(const QMap<QString, QVariant>& a, const QMap<QString, QVariant>& b,
                             const QStringList& salvo = {})
    {
        for (auto it = a.begin(); it != a.end(); ++it) {
            if (it.key().endsWith(QLatin1String("FEC")) || salvo.contains(it.key())) continue;
            EXPECT_NEAR(it.value().toDouble(), b.value(it.key()).toDouble(), 0.005)
                << it.key().toStdString();
        }
    }
};

struct CasoDocto {
    const char* nombre;
    int tipo;
    double saldoUni1, saldoImp, ventas1, ventasV, apartados1;
};
void PrintTo(const CasoDocto& c, std::ostream* os) { *os << c.nombre; }

class AplicaPorTipo : public AplicaDocto, public ::testing::WithParamInterface<CasoDocto> {};

TEST_P(AplicaPorTipo, AplicaComoPideElTipoYLaReversionLoDeshace)
{
    const auto& c = GetParam();
    docto(c.tipo);
    const auto antes = art();
    cDMExist ex(db());
    ex.aplicaDocto(c.tipo, QStringLiteral("A"), 5, 0);
    const auto aplicado = art();
    EXPECT_NEAR(d(aplicado, antes, "SALDOUNI1"), c.saldoUni1, 0.005);
    EXPECT_NEAR(d(aplicado, antes, "SALDOIMP"), c.saldoImp, 0.005);
    EXPECT_NEAR(d(aplicado, antes, "VENTAS1"), c.ventas1, 0.005);
    EXPECT_NEAR(d(aplicado, antes, "VENTASV"), c.ventasV, 0.005);
    EXPECT_NEAR(d(aplicado, antes, "APARTADOS1"), c.apartados1, 0.005);
    EXPECT_NEAR(d(aplicado, antes, "CANTREM1"), 0, 0.005) << "applying never adds delivered";

    ex.desaplicaDocto(c.tipo, QStringLiteral("A"), 5, 0);
    const auto revertido = art();
    if (c.tipo == 700) {
        // the reversal takes the delivered quantities off, which the capture screen added
        mismasCifras(revertido, antes, {QStringLiteral("CANTREM1"), QStringLiteral("CANTREM2")});
        EXPECT_NEAR(d(revertido, antes, "CANTREM1"), -5, 0.005);
    } else {
        mismasCifras(revertido, antes);
    }
    EXPECT_EQ(ex.fallas(), 0);
    EXPECT_TRUE(errores().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Documentos, AplicaPorTipo,
                         ::testing::Values(CasoDocto{"entradaPorConcepto", 100, 5, 74, 0, 0, 0},
                                           CasoDocto{"recepcion", 200, 5, 54, 0, 0, 0},
                                           CasoDocto{"devolucionAProveedor", 300, -5, -54, 0, 0, 0},
                                           CasoDocto{"salidaPorConcepto", 500, -5, -74, 0, 0, 0},
                                           CasoDocto{"salidaAObra", 550, -5, -74, 0, 0, 0},
                                           CasoDocto{"factura", 600, -5, -50, 5, 54, 0},
                                           CasoDocto{"cancelacionDeFactura", 610, 5, 50, -5, -54,
                                                     0},
                                           CasoDocto{"devolucionDeCliente", 800, 5, 50, -5, -54, 0},
                                           CasoDocto{"remision", 700, -5, -50, 0, 0, 0},
                                           CasoDocto{"apartado", 4000, 0, 0, 5, 54, 5},
                                           CasoDocto{"traspaso", 400, 0, 0, 0, 0, 0},
                                           CasoDocto{"facturaGlobal", 650, 0, 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(AplicaDocto, EntradaSinImporteNetoSeValuaAlCostoYUnCentavoSeRespeta)
{
    documento(100, QStringLiteral("A"), 7, kDia);
    Linea l;
    l.tipo = 100;
    l.serie = QStringLiteral("A");
    l.noDocto = 7;
    l.cant1 = 4;
    l.mnMonto = 25;
    l.mnIDescto = 25;
    l.costoP = 12.5;
    linea(l);
    l.linea = 2;
    l.cant1 = 1;
    l.mnMonto = 0.01;
    l.mnIDescto = 0;
    linea(l);
    const auto antes = art();
    cDMExist(db()).aplicaDocto(100, QStringLiteral("A"), 7, 0);
    EXPECT_NEAR(d(art(), antes, "SALDOIMP"), 50.01, 0.001);
}

TEST_F(AplicaDocto, RecepcionEnCajasConFleteYUnidadDeVentaSinFactor)
{
    unidad(1, 12);
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (2, 'PZA')").arg(t("UNIDA_")));
    articulo(QStringLiteral("CAJA"), 0, 0, 0, 1, 2);
    documento(200, QStringLiteral("R"), 1, kDia);
    Linea l;
    l.tipo = 200;
    l.serie = QStringLiteral("R");
    l.codArt = QStringLiteral("CAJA");
    l.cant1 = 10;
    l.mnMonto = 600;
    l.flete = 3;
    linea(l);
    cDMExist ex(db());
    ex.aplicaDocto(200, QStringLiteral("R"), 1, 0);
    auto r = existencia(QStringLiteral("CAJA"));
    EXPECT_CERCA(r["SALDOUNI1"], 120);
    EXPECT_CERCA(r["SALDOIMP"], 630);
    ex.desaplicaDocto(200, QStringLiteral("R"), 1, 0);
    r = existencia(QStringLiteral("CAJA"));
    EXPECT_CERCA(r["SALDOUNI1"], 0);
    EXPECT_CERCA(r["SALDOIMP"], 0);
    EXPECT_CERCA(r["TOTENTUNI1"], 0);
}

TEST_F(AplicaDocto, FacturaSinMoverExistenciaSoloSumaLaVenta)
{
    instal.restAplicaFactCopia = 0;
    docto(600);
    const auto antes = art();
    cDMExist(db()).aplicaDocto(600, QStringLiteral("A"), 5, 0);
    const auto r = art();
    EXPECT_NEAR(d(r, antes, "SALDOUNI1"), 0, 0.005);
    EXPECT_NEAR(d(r, antes, "TOTSALUNI1"), 0, 0.005);
    EXPECT_NEAR(d(r, antes, "VENTAS1"), 5, 0.005);
    EXPECT_NEAR(d(r, antes, "VENTASC"), 50, 0.005);
}

// A delivery note that an invoice names as its origin, under the two switches at 1.
TEST_F(AplicaDocto, RemisionFacturadaDejaLaExistenciaALaFacturaSalvoConFuerza)
{
    docto(700);
    origen(600, QStringLiteral("F"), 1, 700, QStringLiteral("A"), 5);
    cDMExist ex(db());
    const auto antes = art();

    ex.aplicaDocto(700, QStringLiteral("A"), 5, 0);
    mismasCifras(art(), antes);

    ex.desaplicaDocto(700, QStringLiteral("A"), 5, 0);
    auto r = art();
    EXPECT_NEAR(d(r, antes, "SALDOUNI1"), 0, 0.005);
    EXPECT_NEAR(d(r, antes, "CANTREM1"), -5, 0.005) << "the delivered totals come off anyway";

    ex.aplicaDocto(700, QStringLiteral("A"), 5, 1);
    r = art();
    EXPECT_NEAR(d(r, antes, "SALDOUNI1"), -5, 0.005);
    ex.desaplicaDocto(700, QStringLiteral("A"), 5, 1);
    r = art();
    EXPECT_NEAR(d(r, antes, "SALDOUNI1"), 0, 0.005);
    EXPECT_NEAR(d(r, antes, "SALDOIMP"), 0, 0.005);
}

TEST_F(AplicaDocto, SinFacturasQueMuevanLaRemisionFacturadaSiMueve)
{
    instal.restAplicaFact = 0;
    docto(700);
    origen(600, QStringLiteral("F"), 1, 700, QStringLiteral("A"), 5);
    const auto antes = art();
    cDMExist(db()).aplicaDocto(700, QStringLiteral("A"), 5, 0);
    EXPECT_NEAR(d(art(), antes, "SALDOUNI1"), -5, 0.005);
}

TEST_F(AplicaDocto, SinRemisionesQueMuevanSoloLaReversionQuitaLoRemitido)
{
    instal.restAplicaRemis = 0;
    docto(700);
    const auto antes = art();
    cDMExist ex(db());
    ex.aplicaDocto(700, QStringLiteral("A"), 5, 0);
    mismasCifras(art(), antes);
    ex.desaplicaDocto(700, QStringLiteral("A"), 5, 0);
    const auto r = art();
    EXPECT_NEAR(d(r, antes, "SALDOUNI1"), 0, 0.005);
    EXPECT_NEAR(d(r, antes, "CANTREM1"), -5, 0.005);
}

TEST_F(AplicaDocto, LaReversionEncuentraLaSerieEnCualquierFormaYLaAplicacionNo)
{
    docto(500);
    const auto antes = art();
    cDMExist ex(db());
    ex.aplicaDocto(500, QStringLiteral(" a "), 5, 0);
    mismasCifras(art(), antes);
    ex.aplicaDocto(500, QStringLiteral("A"), 5, 0);
    EXPECT_NEAR(d(art(), antes, "SALDOUNI1"), -5, 0.005);
    ex.desaplicaDocto(500, QStringLiteral(" a "), 5, 0);
    mismasCifras(art(), antes);
}

TEST_F(AplicaDocto, DocumentoSinSerieSeGuardaConUnBlanco)
{
    docto(100, QStringLiteral(" "), 8);
    const auto antes = art();
    cDMExist ex(db());
    ex.aplicaDocto(100, QString(), 8, 0);
    EXPECT_NEAR(d(art(), antes, "SALDOUNI1"), 5, 0.005);
    ex.desaplicaDocto(100, QStringLiteral("  "), 8, 0);
    mismasCifras(art(), antes);
}

TEST_F(AplicaDocto, DocumentoSinLineasNoCambiaNada)
{
    documento(100, QStringLiteral("A"), 9, kDia);
    const auto antes = art();
    cDMExist ex(db());
    ex.aplicaDocto(100, QStringLiteral("A"), 9, 0);
    ex.desaplicaDocto(100, QStringLiteral("A"), 9, 0);
    mismasCifras(art(), antes);
    EXPECT_TRUE(errores().isEmpty());
}

TEST_F(AplicaDocto, ConsultaQueFallaSeAnotaConElDocumentoYNoAplicaNada)
{
    docto(100);
    // the document's query joins the headers: without them it cannot be read
    ejecuta(QStringLiteral("drop table %1").arg(t("DOCTO_")));
    const auto antes = art();
    cDMExist(db()).aplicaDocto(100, QStringLiteral("A"), 5, 0);
    mismasCifras(art(), antes);
    const auto e = errores();
    ASSERT_EQ(e.size(), 1);
    EXPECT_EQ(e[0]["PANTALLA"].toString(), QStringLiteral("VldDMExist"));
    EXPECT_EQ(e[0]["TIPO"].toInt(), 100);
    EXPECT_EQ(e[0]["SERIE"].toString(), QStringLiteral("A"));
    EXPECT_EQ(e[0]["NODOCTO"].toInt(), 5);
    EXPECT_TRUE(e[0]["DATOS"].toString().contains(t("MOVTO_")));
}

// A line whose stock call fails is logged and the next one is applied.
TEST_F(AplicaDocto, UnaLineaFallidaNoDetieneLasDemas)
{
    docto(100);
    // the first line's article code is too long for the procedure's argument
    ejecuta(QStringLiteral("update %1 set CodArt = 'X' where Linea = 1").arg(t("MOVTO_")));
    ejecuta(QStringLiteral("alter table %1 alter column CodArt type varchar(40)").arg(t("MOVTO_")));
    ejecuta(QStringLiteral("update %1 set CodArt = '%2' where Linea = 1")
                .arg(t("MOVTO_"), QString(30, QLatin1Char('X'))));
    const auto antes = art();
    cDMExist ex(db());
    ex.aplicaDocto(100, QStringLiteral("A"), 5, 0);
    EXPECT_NEAR(d(art(), antes, "SALDOUNI1"), 2, 0.005);
    EXPECT_EQ(ex.fallas(), 1);
    EXPECT_EQ(errores().size(), 1);
}

}  // namespace
