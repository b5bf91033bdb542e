// Retail-chain addenda references of an invoice and the arrival date that moves its due dates.
#include "PruebaSecciones.h"

#include "factura/secciones/SeccionAddenda.h"
#include "helpers/Vldponenombres.h"
#include "runtime/UnidadTrabajo.h"

#include <ostream>

namespace {

using namespace factura;

TEST(GrupoAddenda, soloElDelCodigoDelClienteConSuOpcionEncendida)
{
    OpcionesAddenda todas;
    todas.soriana = todas.oxxo = todas.comercial = todas.casaLey = todas.pepsiCo = todas.sahuayo = todas.femsa =
        todas.autozone = todas.walmart = todas.neto = true;
    for (int codigo : {1, 2, 3, 4, 5, 6, 7, 9, 10}) EXPECT_EQ(grupoAddenda(codigo, todas), codigo) << codigo;
    for (int codigo : {0, 8, 11, -1}) EXPECT_EQ(grupoAddenda(codigo, todas), 0) << codigo;

    OpcionesAddenda soloOxxo;
    soloOxxo.oxxo = true;
    EXPECT_TRUE(soloOxxo.algunaActiva());
    EXPECT_EQ(grupoAddenda(1, soloOxxo), 0);  // Soriana customer, Soriana option off
    EXPECT_FALSE(OpcionesAddenda{}.algunaActiva());
    OpcionesAddenda soloAutozone;
    soloAutozone.autozone = true;
    EXPECT_TRUE(soloAutozone.algunaActiva());
    EXPECT_EQ(grupoAddenda(8, soloAutozone), 0);
}

struct CasoLey {
    int tipo, mer, afys;
    bool clasifMer, remision, entrada, pedido;
};
void PrintTo(const CasoLey& c, std::ostream* os) { *os << c.tipo << "/" << c.mer << "/" << c.afys; }
class CamposCasaLey : public ::testing::TestWithParam<CasoLey> {};

TEST_P(CamposCasaLey, siguenAlTipoDeProductoYSuClasificacion)
{
    const CasoLey& c = GetParam();
    const VistaCasaLey v = vistaCasaLey(c.tipo, c.mer, c.afys);
    EXPECT_EQ(v.clasifMercaderias, c.clasifMer);
    EXPECT_EQ(v.clasifAFyS, !c.clasifMer);
    EXPECT_EQ(v.noRemision, c.remision);
    EXPECT_EQ(v.noEntrada, c.entrada);
    EXPECT_EQ(v.fecEntrada, c.entrada);
    EXPECT_EQ(v.noPedido, c.pedido);
}

INSTANTIATE_TEST_SUITE_P(Casos, CamposCasaLey,
                         ::testing::Values(CasoLey{-1, -1, -1, true, true, true, false},
                                           CasoLey{0, 0, -1, true, true, true, false},
                                           CasoLey{0, 4, -1, true, true, true, true},
                                           CasoLey{1, 4, 0, false, false, false, true},
                                           CasoLey{2, -1, 1, false, false, false, false}));

TEST(ListasAddenda, laPosicionDeSorianaEsLaQueSeGuarda)
{
    const QStringList& l = puntosEntregaSoriana();
    ASSERT_EQ(l.size(), 64);
    EXPECT_EQ(l.at(0), "1 - DIRECTO TIENDA ");
    EXPECT_EQ(l.at(18), "05 - 5578");
    EXPECT_EQ(l.at(63), "58 - 5537");
    EXPECT_EQ(tiposLocalizacionOxxo().at(2), "P - Plaza");
}

using Addenda = PruebaSecciones;

TEST_F(Addenda, grabarAddendaCambiaSoloSusColumnasYAnulaLasDeOxxoSinCampo)
{
    factura(QStringLiteral("S"), 40, 20260301);
    ejecuta(QStringLiteral("update %1 set OxxoCrTienda=5, OxxoPedidoAdic='P1', OxxoRemision='R1', CFDIUUID='U-1' "
                           "where Serie='S'")
                .arg(tabla("DOCTO_")));
    SeccionAddenda s;
    s.datos.sorTienda = 18;
    s.datos.sorCita = QStringLiteral("  C-77  ");
    s.datos.sorNoTienda = QStringLiteral(" 123 ");
    s.datos.sorFecEntMer = QDate(2026, 3, 20);
    s.datos.oxxoPlaza = QStringLiteral("31");
    s.datos.oxxoLocType = 1;
    s.datos.cleyTipoProductos = 1;
    s.datos.awmAnio = QStringLiteral("2026");
    s.grabaAddenda(db(), ClaveFactura{QStringLiteral("s"), 40});

    auto col = [&](const char* c) {
        return valor(QStringLiteral("select %2 from %1 where Serie='S' and NoDocto=40").arg(tabla("DOCTO_"), c));
    };
    EXPECT_EQ(col("SorEntMerc").toInt(), 18);
    EXPECT_EQ(col("SorCita").toString(), "C-77");
    EXPECT_EQ(col("SorTienda").toInt(), 123);
    EXPECT_EQ(col("SorFecEntMerc").toInt(), 20260320);
    EXPECT_EQ(col("OxxoPlaza").toInt(), 31);
    EXPECT_EQ(col("OxxoLocType").toInt(), 1);
    EXPECT_EQ(col("CLEYTipoPedido").toInt(), 1);
    EXPECT_EQ(col("CLEYTipoPedidoMer").toInt(), -1);
    EXPECT_EQ(col("SAHGltTienda").toString(), " ");  // no branch chosen
    EXPECT_TRUE(col("OxxoCrTienda").isNull());
    EXPECT_TRUE(col("OxxoPedidoAdic").isNull());
    EXPECT_TRUE(col("OxxoRemision").isNull());
    EXPECT_EQ(col("Refer").toString(), "REF ORIGINAL");
    EXPECT_EQ(col("CFDIUUID").toString(), "U-1");

    SeccionAddenda leida;
    {
        UnidadTrabajo u(db());
        leida.carga(u, ClaveFactura{QStringLiteral("S"), 40});
    }
    EXPECT_EQ(leida.datos.sorTienda, 18);
    EXPECT_EQ(leida.datos.sorNoTienda, "123");
    EXPECT_EQ(leida.datos.oxxoPlaza, "31");
    EXPECT_EQ(leida.datos.sorFecEntMer, QDate(2026, 3, 20));
    EXPECT_EQ(leida.datos.awmAnio, "2026");
}

TEST_F(Addenda, unValorQueNoCabeONoEsNumeroNoCambiaNadaYSeAvisa)
{
    factura(QStringLiteral("S"), 41, 20260301);
    ejecuta(QStringLiteral("update %1 set SorCita='ANTES' where Serie='S'").arg(tabla("DOCTO_")));
    SeccionAddenda s;
    s.datos.sorCita = QStringLiteral("DESPUES");
    s.datos.awmAnio = QStringLiteral("AÑO-2026-LARGO");  // more than the column's 10
    EXPECT_THROW(s.grabaAddenda(db(), ClaveFactura{QStringLiteral("S"), 41}), FbError);
    s.datos.awmAnio = QStringLiteral("2026");
    s.datos.oxxoPlaza = QStringLiteral("PLAZA");
    EXPECT_THROW(s.grabaAddenda(db(), ClaveFactura{QStringLiteral("S"), 41}), ErrorDocumento);
    EXPECT_THROW(s.valida(ClaveFactura{QStringLiteral("S"), 41}), ErrorDocumento);
    EXPECT_EQ(valor(QStringLiteral("select SorCita from %1 where Serie='S'").arg(tabla("DOCTO_"))).toString(), "ANTES");
}

TEST_F(Addenda, fechaDeArriboMueveTodosLosVencimientosDeLaFactura)
{
    factura(QStringLiteral("E"), 7, 20260301, 12, "AAA010101AAA", 2, 1, 30);
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, FecArribo) values (600, 'E', 7, 0)")
                .arg(tabla("DOCEX_")));
    const QString mov = QStringLiteral("insert into %1 (Referencia, Fecha, Renglon, Cliente, FecVto) values "
                                       "(:p0, :p1, :p2, :p3, 20260331)")
                            .arg(tabla("CCMOV_"));
    ejecuta(mov, {"FACE7", 20260301, 1, 12});
    ejecuta(mov, {"FACE7", 20260301, 2, 12});
    ejecuta(mov, {"FACE7", 20260301, 3, 99});  // another customer's
    ejecuta(mov, {"FACE8", 20260301, 1, 12});  // another invoice
    const QString sdo = QStringLiteral("insert into %1 (Cliente, Factura, Plazo, Referencia, Fecha, FecVto) values "
                                       "(:p0, :p1, :p2, :p3, 20260301, 20260331)")
                            .arg(tabla("CCSDO_"));
    ejecuta(sdo, {12, "E7", 1, "FACE7"});
    ejecuta(sdo, {12, "E7", 2, "FACE7"});

    EXPECT_EQ(guardaFechaArribo(db(), ClaveFactura{QStringLiteral("E"), 7}, QDate(2026, 3, 10)), QDate(2026, 4, 9));
    EXPECT_EQ(cuenta(QStringLiteral("select FecArribo from %1 where Serie='E'").arg(tabla("DOCEX_"))), 20260310);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where FecVto=20260409").arg(tabla("CCMOV_"))), 2);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where FecVto=20260409").arg(tabla("CCSDO_"))), 2);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where FecVto=20260331").arg(tabla("CCMOV_"))), 2);
    EXPECT_EQ(cuenta(QStringLiteral("select Fecha from %1 where Serie='E'").arg(tabla("DOCTO_"))), 20260301);

    // Without export row the due dates still move.
    ejecuta(QStringLiteral("delete from %1").arg(tabla("DOCEX_")));
    guardaFechaArribo(db(), ClaveFactura{QStringLiteral("E"), 7}, QDate(2026, 3, 20));
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where FecVto=20260419").arg(tabla("CCSDO_"))), 2);
}

}  // namespace
