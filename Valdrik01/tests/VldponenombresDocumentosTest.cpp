// The helper's document effects: receivables applied and reversed, documents deleted and
// cancelled, journal entries deleted, each one operation that is kept whole or not at all.
#include "DocumentoCompletoPrueba.h"

#include "platform/reloj/Reloj.h"
#include "runtime/UnidadTrabajo.h"

#include <functional>

namespace {

struct Operacion {
    const char* nombre;
    const char* tablaRechazada;  // the trigger refuses deletes from it
    const char* mensaje;         // what the activity log must hold
    std::function<void(cPNombres&)> llama;
};

}  // namespace

class Efectos : public EmpresaDocumentoCompleto {
protected:
    // Runs on a helper built on a query of the caller, as the screens do.
    template <typename F>
    void conAyudante(F&& f)
    {
        FbTransaction tr(db());
        FbQuery q(db(), &tr);
        cPNombres h(q);
        f(h);
    }
    QMap<QString, QVariant> saldo(const QString& factura)
    {
        return fila(QStringLiteral("select * from %1 where Cliente=:p1 and Factura=:p2")
                        .arg(t("CCSDO_")),
                    {kCliente, factura});
    }
    int cuenta(const QString& sql, std::initializer_list<QVariant> v = {})
    {
        return fila(sql, v).first().toInt();
    }
    bool bitacoraTiene(const QString& mensaje)
    {
        for (const auto& e : filas(QStringLiteral("select ERROR from LOGG3_LOGGING")))
            if (e.value(QStringLiteral("ERROR")).toString().trimmed() == mensaje) return true;
        return false;
    }
};

TEST_F(Efectos, cancelarLaFacturaDevuelveExistenciasYCarteraYDejaElMarcadorDeCancelado)
{
    const auto antes = volcados();
    const QStringList existenciasAntes = volcado("EXIST_", true);
    facturaCompleta();
    ASSERT_NE(volcado("EXIST_", true), existenciasAntes) << "the invoice took its stock";
    ASSERT_DOUBLE_EQ(saldo(QStringLiteral("A15")).value("SALDO").toDouble(), 1044.0);

    reloj::RelojFijo reloj(QDateTime(QDate(2026, 1, 20), QTime(9, 5, 7)));
    conAyudante([](cPNombres& h) { h.cancelaFactura(QStringLiteral(" A "), 15); });

    // Quantities and amounts are back; the dates of the last movement tell of the reversal.
    EXPECT_EQ(volcado("EXIST_", true), existenciasAntes);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Referencia='FACA15'")
                         .arg(t("CCMOV_"))),
              0);
    const auto s = saldo(QStringLiteral("A15"));
    EXPECT_DOUBLE_EQ(s.value("SALDO").toDouble(), 0.0) << "the row stays with a zero balance";

    const auto cab = filas(QStringLiteral("select * from %1 where Tipo=600").arg(t("DOCTO_")));
    ASSERT_EQ(cab.size(), 1);
    EXPECT_EQ(cab[0].value("SERIE").toString(), QStringLiteral("A"));
    EXPECT_EQ(cab[0].value("NODOCTO").toInt(), 15);
    EXPECT_EQ(cab[0].value("CLIPRO").toInt(), 9998);
    EXPECT_EQ(cab[0].value("FECHA").toInt(), kFecha);
    EXPECT_EQ(cab[0].value("ALMORI").toInt(), 1);
    EXPECT_EQ(cab[0].value("VENDEDOR").toInt(), 7);
    EXPECT_EQ(cab[0].value("NOMBRE").toString(), QStringLiteral("Comercial del Norte"));
    EXPECT_EQ(cab[0].value("DOMICI").toString(), QStringLiteral("Juárez 10"));
    EXPECT_EQ(cab[0].value("POBLAC").toString(), QStringLiteral("Monterrey"));
    EXPECT_EQ(cab[0].value("REGFED").toString(), QStringLiteral("CNO010101AB1"));
    EXPECT_TRUE(cab[0].value("REFDIAS").isNull()) << "nothing else of the invoice is copied";

    const auto lin = filas(QStringLiteral("select * from %1 where Tipo=600").arg(t("MOVTO_")));
    ASSERT_EQ(lin.size(), 1);
    EXPECT_EQ(lin[0].value("CODART").toString(), QStringLiteral("CANCELADO"));
    EXPECT_EQ(lin[0].value("LINEA").toInt(), 90507);
    EXPECT_EQ(lin[0].value("ALMCEN").toInt(), 1);
    for (const char* c : {"TCAMBIO", "PUNIT", "MONTO", "IDESCTO", "IMPTO1", "IMPTO2", "MNPUNIT",
                          "MNMONTO", "MNIDESCTO", "MNIMPTO1", "MNIMPTO2", "CANT1"})
        EXPECT_EQ(lin[0].value(QLatin1String(c)).toDouble(), 0.0) << c;
}

TEST_F(Efectos, unaFallaEnMedioDejaTodoComoEstabaAvisaAlLlamadorYQuedaEnLaBitacora)
{
    const std::vector<Operacion> casos = {
        {"borraDocumento", "MOVTO_", "Eliminando documento",
         [](cPNombres& h) { h.borraDocumento(600, QStringLiteral("A"), 15); }},
        {"borraFactura", "MOVTO_", "Eliminando documento",
         [](cPNombres& h) { h.borraFactura(QStringLiteral("A"), 15); }},
        {"cancelaFactura", "MOVTO_", "Cancelando documento",
         [](cPNombres& h) { h.cancelaFactura(QStringLiteral("A"), 15); }},
        {"desaplicaCxC", "CCMOV_", "Desaplicando Cuentas por Cobrar",
         [](cPNombres& h) { h.desaplicaCxC(QStringLiteral("FACA15"), kFecha); }},
        {"borraConPoliza", "CONPE_", "Eliminando encabezado de Poliza",
         [](cPNombres& h) { h.borraConPoliza(1, kFecha, QStringLiteral("D"), 3, 2026, 1); }},
    };
    for (const Operacion& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        facturaCompleta();
        // A journal entry that paid the invoice, for the journal-entry case.
        ejecuta(QStringLiteral("insert into %1 (ClasePol, FechaPol, TipoPol, NumPol, TipoBenef, "
                               "RefFacturas, SerieDocto) values (1, :p1, 'D', 3, 1, 'FACA15', ' ')")
                    .arg(t("CONPE_")),
                {kFecha});
        rechazaBorrado(QLatin1String(c.tablaRechazada));
        const auto antes = volcados();
        bool fallo = false;
        try {
            conAyudante(c.llama);
        } catch (const FbError&) {
            fallo = true;
        }
        EXPECT_TRUE(fallo) << "the caller is told";
        const auto despues = volcados();
        for (const QString& tabla : tablasDeLaVenta())
            EXPECT_EQ(despues[tabla], antes[tabla]) << tabla.toStdString();
        EXPECT_TRUE(bitacoraTiene(QLatin1String(c.mensaje)));
    }
}

TEST_F(Efectos, borrarLaFacturaDevuelveALaRemisionSuCargoYSuExistencia)
{
    instal.restAplicRemCxC = 1;
    instal.restAplicaFact = 1;
    instal.concCCCgosRemision = 12;
    // Delivery note A-5 of 10 January 2026 at 30 days: 1,000.00 plus 160.00 of tax.
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro, RefDias) "
                           "values (700, 'A', 5, :p1, :p2, 30)")
                .arg(t("DOCTO_")),
            {kFecha, kCliente});
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Almcen, Lote, "
                           "Cant1, Monto, Impto1, MNMonto, MNImpto1, TCambio, CostoP) values "
                           "(700, 'A', 5, 1, 'ART1', 1, 0, 4, 1000, 160, 1000, 160, 1, 50)")
                .arg(t("MOVTO_")));
    // The invoice made from it carries the stock and the receivables.
    documento(600, QStringLiteral("A"), 16, 20260112, kCliente);
    linea({600, QStringLiteral("A"), 16, 1, QStringLiteral("ART1"), 1, 0, 4, 0, 1000, 0, 50, 0});
    origen(600, QStringLiteral("A"), 16, 700, QStringLiteral("A"), 5);
    cDMExist(db()).aplicaDocto(600, QStringLiteral("A"), 16, 0);
    cargo(QStringLiteral("FACA16"), 20260112, QStringLiteral("A16"), 1160);
    const double existenciaFacturada = existencia(QStringLiteral("ART1")).value("SALDOUNI1").toDouble();
    {
        FbTransaction tr(db());
        FbQuery q(db(), &tr);
        EXPECT_TRUE(cPNombres(q).remisionFacturada(QStringLiteral("A"), 5));
    }

    conAyudante([](cPNombres& h) { h.borraFactura(QStringLiteral("A"), 16); });

    const auto m = fila(QStringLiteral("select * from %1 where Referencia='REMA5'").arg(t("CCMOV_")));
    ASSERT_FALSE(m.isEmpty());
    EXPECT_EQ(m.value("FECHA").toInt(), kFecha);
    EXPECT_EQ(m.value("FECVTO").toInt(), 20260209);
    EXPECT_EQ(m.value("FACTURA").toString().trimmed(), QStringLiteral("A5"));
    EXPECT_EQ(m.value("TIPO").toInt(), 12);
    EXPECT_DOUBLE_EQ(m.value("IMPORTE").toDouble(), 1160.0);
    EXPECT_EQ(m.value("OBSERVACIONES").toString().trimmed(),
              QStringLiteral("Crédito normal por 30 dias"));
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("A5")).value("SALDO").toDouble(), 1160.0);
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("A16")).value("SALDO").toDouble(), 0.0);
    // The invoice's stock came back and the delivery note's went out again.
    EXPECT_DOUBLE_EQ(existencia(QStringLiteral("ART1")).value("SALDOUNI1").toDouble(),
                     existenciaFacturada);
    FbTransaction tr(db());
    FbQuery q(db(), &tr);
    EXPECT_FALSE(cPNombres(q).remisionFacturada(QStringLiteral("A"), 5));
}

TEST_F(Efectos, cancelarUnDocumentoQueNoExisteSeRechazaSinCambiarNada)
{
    facturaCompleta();
    const auto antes = volcados();
    EXPECT_THROW(conAyudante([](cPNombres& h) { h.cancelaFactura(QStringLiteral("A"), 99); }),
                 ErrorDocumento);
    EXPECT_THROW(conAyudante([](cPNombres& h) { h.cancelaRemision(QString(), 15); }),
                 ErrorDocumento);
    EXPECT_EQ(volcados(), antes);
}

TEST_F(Efectos, unaSeleccionFallidaDeMovimientosNoBorraNingunMovimiento)
{
    facturaCompleta();
    const auto antes = volcados();
    // The concepts the selection joins are gone: the selection fails.
    ejecuta(QStringLiteral("drop table %1").arg(t("CCCON_")));
    EXPECT_THROW(conAyudante([](cPNombres& h) { h.desaplicaCxC(QStringLiteral("FACA15"), kFecha); }),
                 FbError);
    EXPECT_EQ(volcado("CCMOV_"), antes["CCMOV_"]);
    EXPECT_EQ(volcado("CCSDO_"), antes["CCSDO_"]);
}

TEST_F(Efectos, dentroDeLaUnidadDelLlamadorSeGuardaConElONoSeGuarda)
{
    facturaCompleta();
    const auto antes = volcados();
    {
        UnidadTrabajo unidad(db());
        cPNombres h(unidad);
        h.borraFactura(QStringLiteral("A"), 15);
        // The caller drops its unit: nothing of the deletion stays.
    }
    EXPECT_EQ(volcados(), antes);
    {
        UnidadTrabajo unidad(db());
        cPNombres h(unidad);
        h.borraFactura(QStringLiteral("A"), 15);
        unidad.commit();
    }
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Tipo=600").arg(t("MOVTO_"))), 0);
    // A failure inside the caller's unit makes its commit refuse to keep half of it.
    rechazaBorrado(QStringLiteral("MOVTO_"));
    UnidadTrabajo unidad(db());
    cPNombres h(unidad);
    EXPECT_THROW(h.borraDocumento(100, QStringLiteral(" "), 1), FbError);
    EXPECT_THROW(unidad.commit(), std::exception);
}

TEST_F(Efectos, laPolizaDesaplicaCadaReferenciaDeSusFacturasYSeBorraCompleta)
{
    cargo(QStringLiteral("FACA10"), kFecha, QStringLiteral("A10"), 100);
    cargo(QStringLiteral("FACA11"), kFecha, QStringLiteral("A11"), 200);
    ejecuta(QStringLiteral("insert into %1 (ClasePol, FechaPol, TipoPol, NumPol, TipoBenef, "
                           "RefFacturas, SerieDocto) values (1, :p1, ' ', 4, 1, 'FACA10, , FACA11,', ' ')")
                .arg(t("CONPE_")),
            {kFecha});
    ejecuta(QStringLiteral("insert into %1 (ClasePol, FechaPol, TipoPol, NumPol, Renglon) "
                           "values (1, :p1, ' ', 4, 1)")
                .arg(t("CONP2_")),
            {kFecha});
    conAyudante([](cPNombres& h) { h.borraConPoliza(1, kFecha, QString(), 4, 2026, 1); });
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("A10")).value("SALDO").toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("A11")).value("SALDO").toDouble(), 0.0);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(t("CCMOV_"))), 0);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(t("CONPE_"))), 0);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(t("CONP2_"))), 0);
}
