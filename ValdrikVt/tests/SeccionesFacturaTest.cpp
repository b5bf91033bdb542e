// The invoice's foreign-trade, bill-of-lading and related-CFDI sections: what they write in
// the save's unit of work and what they read back.
#include "PruebaSecciones.h"

#include "factura/secciones/SeccionCartaPorte.h"
#include "factura/secciones/SeccionDoctosRelacionados.h"
#include "factura/secciones/SeccionExportacion.h"
#include "helpers/Vldponenombres.h"
#include "runtime/UnidadTrabajo.h"

#include <functional>
#include <ostream>

namespace {

using namespace factura;

struct CasoExp {
    const char* nombre;
    std::function<void(DatosExportacion&)> captura;
    bool hay;
};
void PrintTo(const CasoExp& c, std::ostream* os) { *os << c.nombre; }

class DatosComercioExterior : public ::testing::TestWithParam<CasoExp> {};

TEST_P(DatosComercioExterior, decidenSiLaFacturaLlevaRenglonDeExportacion)
{
    DatosExportacion d;
    GetParam().captura(d);
    EXPECT_EQ(d.hayDatosExportacion(), GetParam().hay);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DatosComercioExterior,
    ::testing::Values(
        CasoExp{"nada", [](DatosExportacion&) {}, false},
        CasoExp{"soloBlancos", [](DatosExportacion& d) { d.aduSal = d.incoterm = QStringLiteral("   "); }, false},
        CasoExp{"loteSubdivisionTaraYMotivoNoCuentan",
                [](DatosExportacion& d) {
                    d.loteExp = QStringLiteral("L1");
                    d.expSubdivision = QStringLiteral("0");
                    d.taraCam = 1500;
                    d.motivoTraslado = QStringLiteral("02");
                },
                false},
        CasoExp{"incoterm", [](DatosExportacion& d) { d.incoterm = QStringLiteral("FOB"); }, true},
        CasoExp{"aduanaDeSalida", [](DatosExportacion& d) { d.aduSal = QStringLiteral("12"); }, true},
        CasoExp{"soloLaViaDeEmbarque", [](DatosExportacion& d) { d.viaEmbarque = 1; }, true},
        CasoExp{"soloLaFechaDeArribo", [](DatosExportacion& d) { d.fecArribo = QDate(2026, 3, 10); }, true},
        CasoExp{"soloElSello", [](DatosExportacion& d) { d.selloMag = QStringLiteral("S-9"); }, true}),
    [](const auto& i) { return std::string(i.param.nombre); });

using Secciones = PruebaSecciones;

TEST_F(Secciones, exportacionSinDatosNoCreaRenglonYConDatosLoCreaOActualiza)
{
    factura(QString(), 30, 20260301);
    const ClaveFactura clave{QString(), 30};
    SeccionExportacion s;
    s.datos.motivoTraslado = QStringLiteral("02");
    s.datos.expSubdivision = QStringLiteral("1");
    {
        UnidadTrabajo u(db());
        s.guarda(u, clave);
        u.commit();
    }
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("DOCEX_"))), 0);
    EXPECT_EQ(valor(QStringLiteral("select CCEMotivoTraslado from %1 where Serie=' ' and NoDocto=30")
                        .arg(tabla("DOCTO_")))
                  .toString(),
              "02");
    EXPECT_EQ(valor(QStringLiteral("select CCEClavePedimento from %1 where Serie=' ' and NoDocto=30")
                        .arg(tabla("DOCTO_")))
                  .toString(),
              "A1");

    s.datos.aduSal = QStringLiteral("12");
    s.datos.incoterm = QStringLiteral("FOB");
    s.datos.fecEmb = QDate(2026, 3, 2);
    s.datos.viaEmbarque = 1;
    s.datos.taraCam = 1520.5;
    {
        UnidadTrabajo u(db());
        s.guarda(u, clave);
        u.commit();
    }
    // A column another step stored stays.
    ejecuta(QStringLiteral("update %1 set AduEnt = 77").arg(tabla("DOCEX_")));
    s.datos.incoterm = QStringLiteral("CIF");
    {
        UnidadTrabajo u(db());
        s.guarda(u, clave);
        u.commit();
    }
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Tipo=600 and Serie=' ' and NoDocto=30")
                         .arg(tabla("DOCEX_"))),
              1);
    EXPECT_EQ(cuenta(QStringLiteral("select AduEnt from %1").arg(tabla("DOCEX_"))), 77);

    SeccionExportacion leida;
    {
        UnidadTrabajo u(db());
        leida.carga(u, clave);
    }
    EXPECT_EQ(leida.datos.aduSal, "12");
    EXPECT_EQ(leida.datos.incoterm, "CIF");
    EXPECT_EQ(leida.datos.fecEmb, QDate(2026, 3, 2));
    EXPECT_FALSE(leida.datos.fecArribo.isValid());  // stored 0 reads as no date
    EXPECT_EQ(leida.datos.viaEmbarque, 1);
    EXPECT_DOUBLE_EQ(leida.datos.taraCam, 1520.5);
    EXPECT_EQ(leida.datos.motivoTraslado, "02");
    EXPECT_TRUE(leida.datos.ptoSal.isEmpty() || leida.datos.ptoSal == "0");
}

TEST_F(Secciones, cajasN60DeLaFacturaConSusDatosDeNorma)
{
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values ('PIERNA', 'Pierna de cerdo')").arg(tabla("ARTIC_")));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, NumFolio, CodArt) values "
                           "(600, 'F', 8, 20260310, 55, 'PIERNA')")
                .arg(tabla("RLECM_")));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, NumFolio, CodArt) values "
                           "(600, 'F', 9, 20260310, 56, 'PIERNA')")
                .arg(tabla("RLECM_")));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Fecha, CodArt, NumFolio, NormaN60, NormaN60C, Borrado) values "
                           "(1, 20260310, 'PIERNA', 55, 'N60-7', 3, 1)")
                .arg(tabla("RCORR_")));
    const auto cajas = consultaN60(db(), ClaveFactura{QStringLiteral("f"), 8});
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas[0].nombre, "Pierna de cerdo");
    EXPECT_EQ(cajas[0].numFolio, 55);
    EXPECT_EQ(cajas[0].normaN60, "N60-7");
    EXPECT_EQ(cajas[0].normaN60C, 3);
    EXPECT_EQ(cajas[0].borrado, 1);
    EXPECT_TRUE(consultaN60(db(), ClaveFactura{QStringLiteral("F"), 10}).empty());
}

TEST_F(Secciones, cartaPorteSeGuardaConLaFacturaONoSeGuarda)
{
    factura(QStringLiteral("CP"), 3, 20260301);
    const ClaveFactura clave{QStringLiteral("CP"), 3};
    SeccionCartaPorte s;
    s.datos.activo = true;
    s.datos.tipoTransporte = 0;
    s.datos.vehiculo = QStringLiteral("TR-01");
    s.datos.conductor = 44;
    s.datos.fechaSalida = QDateTime(QDate(2026, 3, 2), QTime(8, 15));
    s.datos.fechaLlegada = QDateTime(QDate(2026, 3, 3), QTime(17, 40));
    s.datos.distancia = 812;
    s.datos.otroDestino = 9;
    s.agregaRemolque(QStringLiteral("REM-1"));
    s.agregaRemolque(QStringLiteral("REM-2"));
    try {
        s.agregaRemolque(QStringLiteral(" REM-1 "));
        FAIL() << "remolque repetido aceptado";
    } catch (const ErrorDocumento& e) {
        EXPECT_TRUE(e.mensaje().contains("REM-1"));
    }
    EXPECT_EQ(s.datos.remolques.size(), 2);

    {
        UnidadTrabajo u(db());
        s.guarda(u, clave);
        // the save failed after the sections: nothing of them is kept
    }
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("DOCRE_"))), 0);
    EXPECT_EQ(cuenta(QStringLiteral("select coalesce(CAPOActivo, 0) from %1 where Serie='CP'").arg(tabla("DOCTO_"))), 0);

    {
        UnidadTrabajo u(db());
        s.guarda(u, clave);
        u.commit();
    }
    s.quitaRemolque(0);
    s.datos.otroDestino = 0;
    {
        UnidadTrabajo u(db());
        s.guarda(u, clave);
        u.commit();
    }
    SeccionCartaPorte leida;
    {
        UnidadTrabajo u(db());
        leida.carga(u, clave);
    }
    EXPECT_TRUE(leida.datos.activo);
    EXPECT_EQ(leida.datos.vehiculo, "TR-01");
    EXPECT_EQ(leida.datos.conductor, 44);
    EXPECT_EQ(leida.datos.fechaSalida, QDateTime(QDate(2026, 3, 2), QTime(8, 15)));
    EXPECT_EQ(leida.datos.fechaLlegada, QDateTime(QDate(2026, 3, 3), QTime(17, 40)));
    EXPECT_EQ(leida.datos.distancia, 812);
    EXPECT_EQ(leida.datos.otroDestino, 0);
    EXPECT_EQ(leida.datos.remolques, QStringList{QStringLiteral("REM-2")});
}

TEST_F(Secciones, doctosRelacionadosSoloTimbradosYConSerieEnBlanco)
{
    factura(QString(), 12, 20260301);
    const ClaveFactura clave{QString(), 12};
    SeccionDoctosRelacionados s;
    const int f0 = s.agrega();
    EXPECT_EQ(s.doctos[f0].oriTipo, 600);
    try {
        s.tomaFactura(f0, QStringLiteral("A"), 5, QStringLiteral("   "));
        FAIL() << "factura sin timbrar aceptada";
    } catch (const ErrorDocumento& e) {
        EXPECT_EQ(e.mensaje(), "El documento seleccionado no esta timbrado, favor de verificar!");
    }
    EXPECT_TRUE(s.doctos[f0].uuid.isEmpty());
    EXPECT_EQ(s.doctos[f0].oriNoDocto, 0);
    s.tomaFactura(f0, QStringLiteral("a"), 5, QStringLiteral("UUID-0005"));
    s.tomaFactura(s.agrega(), QString(), 6, QStringLiteral("UUID-0006"));

    {
        UnidadTrabajo u(db());
        s.guarda(u, clave);
        u.commit();
    }
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Tipo=600 and Serie=' ' and NoDocto=12")
                         .arg(tabla("DOCDR_"))),
              2);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where OriSerie=' ' and OriNoDocto=6")
                         .arg(tabla("DOCDR_"))),
              1);

    // The same relation twice is refused before anything is written.
    s.tomaFactura(s.agrega(), QStringLiteral("A"), 5, QStringLiteral("UUID-0005"));
    EXPECT_THROW(s.valida(clave), ErrorDocumento);
    s.quita(2);

    SeccionDoctosRelacionados leida;
    {
        UnidadTrabajo u(db());
        leida.carga(u, clave);
    }
    ASSERT_EQ(leida.doctos.size(), 2u);
    EXPECT_EQ(leida.doctos[1].oriSerie, "A");
    EXPECT_EQ(leida.doctos[1].uuid, "UUID-0005");
}

TEST_F(Secciones, catalogosSATOrdenadosPorCodigo)
{
    ejecuta(QStringLiteral("delete from %1").arg(tabla("SATTR_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values ('04', 'Sustitución de los CFDI previos')")
                .arg(tabla("SATTR_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values ('01', 'Nota de crédito')").arg(tabla("SATTR_")));
    const CatalogosSAT c = cargaCatalogosSAT(db());
    ASSERT_EQ(c.tiposRelacion.size(), 2u);
    EXPECT_EQ(c.tiposRelacion[0].first, "01");
    EXPECT_EQ(c.tiposRelacion[1].second, "Sustitución de los CFDI previos");
}

}  // namespace
