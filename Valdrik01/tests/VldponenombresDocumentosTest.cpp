// The helper's document effects: receivables applied and reversed, documents deleted and
// cancelled, journal entries deleted, each one operation that is kept whole or not at all.
#include "DocumentoCompletoPrueba.h"

#include "platform/reloj/Reloj.h"
#include "runtime/TIniFirebird.h"
#include "runtime/UnidadTrabajo.h"

#include <chrono>
#include <functional>
#include <future>
#include <tuple>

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

// ------------------------------------------------------------ numbering and origins

class Numeracion : public EmpresaDocumentoCompleto {
protected:
    QStringList tablas() const override
    {
        return EmpresaDocumentoCompleto::tablas() +
               QStringList{"MOVSE_", "NOTAS_", "DSACA_", "DOCCA_", "FSOCR_", "FPLDP_", "RCORR_",
                           "RLECM_", "EGRLT_", "ERECE_", "DIREC_", "FGRUP_", "CLIEN_"};
    }
    void SetUp() override
    {
        EmpresaDocumentoCompleto::SetUp();
        administradorAntes = Administrador;
        tr = std::make_unique<FbTransaction>(db());
        q = std::make_unique<FbQuery>(db(), tr.get());
        h = std::make_unique<cPNombres>(*q);
    }
    void TearDown() override
    {
        h.reset();
        q.reset();
        if (tr) tr->deshaceSinFallar();
        tr.reset();
        Administrador = administradorAntes;
        instal.resFolNotCreDev = 0;
        instal.FEUsar = 0;
        EmpresaDocumentoCompleto::TearDown();
    }
    void opcion(const QString& clave, const QString& valor)
    {
        TIniFirebird ini(EmpresaActual, &db(), QString());
        ini.WriteString(UsuarioActual, clave + QStringLiteral(": Forzar consecutivo en nuevo docto"),
                        valor);
    }
    std::unique_ptr<FbTransaction> tr;
    std::unique_ptr<FbQuery> q;
    std::unique_ptr<cPNombres> h;
    int administradorAntes = 0;
};

TEST_F(Numeracion, ultimoDocumentoConLaNumeracionCompartidaDeDevolucionesYNotas)
{
    documento(800, QStringLiteral("NC"), 9, kFecha);
    documento(300002, QStringLiteral("NC"), 15, kFecha);
    documento(300005, QStringLiteral("NC"), 12, kFecha);
    documento(800, QStringLiteral("X"), 40, kFecha);
    EXPECT_EQ(h->dameUltimoDocto(800, QStringLiteral("  NC ")), 9);
    instal.resFolNotCreDev = 1;
    EXPECT_EQ(h->dameUltimoDocto(800, QStringLiteral("NC")), 15);
    EXPECT_EQ(h->dameUltimoDocto(300005, QStringLiteral("NC")), 15);
    EXPECT_EQ(h->dameUltimoDocto(600, QStringLiteral("NC")), 0);
    documento(600, QStringLiteral(" "), 3, kFecha);
    EXPECT_EQ(h->dameUltimoDocto(600, QString()), 3) << "no series is the series \" \"";
}

TEST_F(Numeracion, consecutivoForzadoSegunLaOpcionDelUsuario)
{
    documento(600, QStringLiteral("A"), 20, kFecha);
    documento(700, QStringLiteral("A"), 7, kFecha);
    struct Caso {
        int tipo;
        const char* valor;  // nullptr: the option is not stored
        int administrador;
        int feUsar;
        int esperado;
    };
    const Caso casos[] = {
        {700, nullptr, 0, 0, 50},  // default "No"
        {700, "S", 0, 0, 8},
        {700, "Si", 0, 0, 8},
        {700, "", 0, 0, 8},        // empty is forced too
        {700, "N", 0, 0, 50},
        {700, "no", 0, 0, 50},
        {700, "No", 0, 0, 50},
        {700, "Si", 1, 0, 50},     // administrators skip the option
        {600, "Si", 0, 0, 21},
        {600, "Si", 0, 1, 50},     // CFDI in use: the electronic kinds are never forced
        {700, "Si", 0, 1, 8},
        {2000, "Si", 0, 0, 1},     // no order yet: the first number
        {400, "Si", 0, 0, 50},     // a kind without option
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("tipo %1 valor %2 adm %3 fe %4")
                         .arg(c.tipo)
                         .arg(c.valor ? QString::fromUtf8(c.valor) : QStringLiteral("(nada)"))
                         .arg(c.administrador)
                         .arg(c.feUsar)
                         .toStdString());
        TIniFirebird ini(EmpresaActual, &db(), QString());
        ini.EraseSection(UsuarioActual);
        const QString clave = c.tipo == 600 ? QStringLiteral("Facturación")
                              : c.tipo == 2000 ? QStringLiteral("Pedidos de Clientes")
                                               : QStringLiteral("Remisiones");
        if (c.valor) opcion(clave, QString::fromUtf8(c.valor));
        if (c.tipo == 400) opcion(QStringLiteral("Traspasos"), QStringLiteral("Si"));
        Administrador = c.administrador;
        instal.FEUsar = c.feUsar;
        EXPECT_EQ(h->dameConsecutivo(c.tipo, QStringLiteral(" A "), 50), c.esperado);
    }
}

TEST_F(Numeracion, tiposSeriesYNumerosDeSerie)
{
    EXPECT_EQ(h->dameTipoDoc(600), QStringLiteral("Factura"));
    EXPECT_EQ(h->corto, QStringLiteral("FAC."));
    EXPECT_EQ(h->dameTipoDoc(650), QString());
    EXPECT_EQ(h->corto, QString());
    documento(600, QStringLiteral("B"), 1, kFecha);
    documento(600, QStringLiteral(" "), 2, kFecha);
    documento(600, QStringLiteral("B"), 3, kFecha);
    documento(700, QStringLiteral("Z"), 3, kFecha);
    QStringList series;
    h->cargaSeries(600, series);
    EXPECT_EQ(series, (QStringList{QStringLiteral(" "), QStringLiteral("B")}));
    for (const char* ns : {"S1", "S2", "S3"})
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, CodArt, NoSerie) values "
                               "(600, 'B', 1, 'ART1', :p1)")
                    .arg(t("MOVSE_")),
                {QLatin1String(ns)});
    const QString s = h->dameSeriesDocto(600, QStringLiteral("B "), 1, QStringLiteral("ART1"));
    EXPECT_TRUE(s.startsWith(QStringLiteral("S/N: ")));
    QStringList numeros = s.mid(5).split(QStringLiteral(", "));
    numeros.sort();
    EXPECT_EQ(numeros, (QStringList{"S1", "S2", "S3"}));
    EXPECT_EQ(h->dameSeriesDocto(600, QStringLiteral("B"), 1, QStringLiteral("ART2")), QString());
}

TEST_F(Numeracion, origenesDeDocumentosYPolizas)
{
    h->tipo = 77;
    EXPECT_EQ(h->dameDoctoOrigen(600, QStringLiteral("F"), 1), QString());
    EXPECT_EQ(h->tipo, 77) << "no origin leaves the type as it was";
    h->asignaOrigen(600, QStringLiteral("F"), 1, 700, QStringLiteral("A"), 15, 0);
    EXPECT_EQ(h->dameDoctoOrigen(600, QStringLiteral("F"), 1), QStringLiteral("A15"));
    h->asignaOrigen(600, QStringLiteral("F"), 1, 2000, QStringLiteral("B"), 3, 0);
    const QString dos = h->dameDoctoOrigen(600, QStringLiteral(" F "), 1);
    EXPECT_TRUE(dos == QStringLiteral("A15, B3") || dos == QStringLiteral("B3, A15")) << dos.toStdString();
    EXPECT_EQ(h->tipo, dos.endsWith(QStringLiteral("B3")) ? 2000 : 700);
    // The same pair again is refused on the key, logged with 5127, and leaves one row.
    EXPECT_THROW(h->asignaOrigen(600, QStringLiteral("F"), 1, 700, QStringLiteral("A"), 15, 0), FbError);
    EXPECT_EQ(fila(QStringLiteral("select count(*) as N from %1 where OriTipo=700").arg(t("DOCOR_")))
                  .value("N").toInt(),
              1);
    bool hay = false;
    for (const auto& e : errores())
        hay = hay || e.value("DATOS").toString().startsWith(QStringLiteral("5127 - "));
    EXPECT_TRUE(hay);

    ejecuta(QStringLiteral("insert into %1 (ClasePol, FechaPol, TipoPol, NumPol, OriClasePol, "
                           "OriFechaPol, OriTipoPol, OriNumPol) values (1, 20240301, 'E', 2, 3, "
                           "20240131, 'D', 15)")
                .arg(t("POLOR_")));
    EXPECT_EQ(h->damePolizaOrigen(1, 20240301, QStringLiteral(" E "), 2), QStringLiteral("20240131D15"));
    EXPECT_EQ(h->clasePol, 3);

    // The first origin's party and the columns the screens read from its row.
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro, Vendedor, AlmDes) "
                           "values (700, 'A', 15, :p1, 120, 4, 2)")
                .arg(t("DOCTO_")),
            {kFecha});
    ejecuta(QStringLiteral("delete from %1 where OriTipo=2000").arg(t("DOCOR_")));
    EXPECT_EQ(h->dameCltePrimerDoctoOrigen(600, QStringLiteral("f"), 1), 120);
    EXPECT_EQ(h->FieldByName(QStringLiteral("Vendedor")).asInteger(), 4);
    EXPECT_EQ(h->dameCltePrimerDoctoOrigen(600, QStringLiteral("F"), 2), 0);
    // Only a header naming the document counts, not an origin row.
    EXPECT_FALSE(h->existeDoctoConOri(700, QStringLiteral("A"), 15));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, OriTipo, OriSerie, "
                           "OriNoDocto) values (600, 'G', 1, :p1, 700, 'A', 15)")
                .arg(t("DOCTO_")),
            {kFecha});
    EXPECT_TRUE(h->existeDoctoConOri(700, QStringLiteral("A "), 15));
}

TEST_F(Numeracion, colaDeCancelacionesEnProceso)
{
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CFDIUUID) values "
                           "(600, 'A', 15, :p1, 'UUID-A15')")
                .arg(t("DOCTO_")),
            {kFecha});
    auto lineas = [&] {
        QList<int> r;
        for (const auto& f : filas(QStringLiteral("select Linea from %1 where Tipo=600 and "
                                                  "Serie='A' and NoDocto=15 order by Linea")
                                       .arg(t("DSACA_"))))
            r << f.value("LINEA").toInt();
        return r;
    };
    auto motivo = [&] {
        return fila(QStringLiteral("select Motivo, MUsuario from %1").arg(t("DOCCA_")));
    };
    h->agregaPendienteCancelacion(QStringLiteral("UUID-A15"), QStringLiteral("01"), 600,
                                  QStringLiteral("A"), 16, QStringLiteral("UUID-A16"));
    EXPECT_EQ(lineas(), QList<int>{1});
    EXPECT_EQ(motivo().value("MOTIVO").toString().trimmed(), QStringLiteral("01"));
    EXPECT_EQ(motivo().value("MUSUARIO").toString().trimmed(), UsuarioActual);
    const auto datos = h->dameDatosCancelacion(600, QStringLiteral("A "), 15);
    EXPECT_EQ(datos.relacionNoDocto, 16);
    EXPECT_EQ(datos.relacionUUID, QStringLiteral("UUID-A16"));
    // Nothing more while the first request is active.
    h->agregaPendienteCancelacion(QStringLiteral("UUID-A15"), QStringLiteral("02"), 0,
                                  QStringLiteral(" "), 0, QString());
    EXPECT_EQ(lineas(), QList<int>{1});
    EXPECT_EQ(motivo().value("MOTIVO").toString().trimmed(), QStringLiteral("01"));
    ejecuta(QStringLiteral("update %1 set Estado='Vigente', EstadoCancelacion='En proceso'")
                .arg(t("DSACA_")));
    h->agregaPendienteCancelacion(QStringLiteral("UUID-A15"), QStringLiteral("02"), 0,
                                  QStringLiteral(" "), 0, QString());
    EXPECT_EQ(lineas(), QList<int>{1}) << "\"en proceso\" in any case is still active";
    // Once the request is answered, a second one is line 2 and its data replace the first.
    ejecuta(QStringLiteral("update %1 set Estado='Cancelado'").arg(t("DSACA_")));
    Administrador = 1;
    h->agregaPendienteCancelacion(QStringLiteral("UUID-A15"), QStringLiteral("02"), 0,
                                  QStringLiteral(" "), 0, QString());
    EXPECT_EQ(lineas(), (QList<int>{1, 2}));
    EXPECT_EQ(motivo().value("MOTIVO").toString().trimmed(), QStringLiteral("02"));
    EXPECT_EQ(motivo().value("MUSUARIO").toString().trimmed(), QStringLiteral("A-") + UsuarioActual);
    // A UUID no document carries queues nothing.
    h->agregaPendienteCancelacion(QStringLiteral("OTRO"), QStringLiteral("02"), 0, QString(), 0,
                                  QString());
    EXPECT_EQ(fila(QStringLiteral("select count(*) as N from %1").arg(t("DSACA_"))).value("N").toInt(), 2);
    // A write that fails leaves neither the queue line nor the data.
    ejecuta(QStringLiteral("update %1 set Estado='Cancelado'").arg(t("DSACA_")));
    db().ejecuta(QStringLiteral("create exception DATOS_RECHAZADOS 'rechazado'"));
    db().ejecuta(QStringLiteral("create trigger RECHAZA_DOCCA for %1 before insert or update as "
                                "begin exception DATOS_RECHAZADOS; end")
                     .arg(t("DOCCA_")));
    EXPECT_THROW(h->agregaPendienteCancelacion(QStringLiteral("UUID-A15"), QStringLiteral("03"), 0,
                                               QString(), 0, QString()),
                 FbError);
    EXPECT_EQ(lineas(), (QList<int>{1, 2}));
    bool hay = false;
    for (const auto& e : errores())
        hay = hay || e.value("DATOS").toString().startsWith(QStringLiteral("21919 - "));
    EXPECT_TRUE(hay);
    EXPECT_EQ(h->dameUUIDCFDI(600, QStringLiteral("A"), 15), QStringLiteral("UUID-A15"));
    const QString u1 = h->dameNewUUID(), u2 = h->dameNewUUID();
    EXPECT_EQ(u1.size(), 36);
    EXPECT_NE(u1, u2);
}

TEST_F(Numeracion, pagoDeContadoYDiasDeCredito)
{
    auto pagos = [&] {
        return filas(QStringLiteral("select * from %1 where Tipo=600 and NoDocto=15").arg(t("CAJON_")));
    };
    h->grabaFmaPgoContado(600, QString(), 15, 500);
    ASSERT_EQ(pagos().size(), 1);
    EXPECT_EQ(pagos()[0].value("STATUS").toInt(), 0);
    EXPECT_EQ(pagos()[0].value("SERIE").toString(), QStringLiteral(" "));
    EXPECT_TRUE(h->existeFmaDePago(600, QString(), 15, 1));
    EXPECT_FALSE(h->existeFmaDePago(600, QString(), 15, 2));
    h->grabaFmaPgoContado(600, QStringLiteral(" "), 15, 750);
    ASSERT_EQ(pagos().size(), 1);
    EXPECT_EQ(pagos()[0].value("STATUS").toInt(), 1);
    EXPECT_DOUBLE_EQ(pagos()[0].value("MONTOPAGO").toDouble(), 750.0);

    documento(600, QStringLiteral("A"), 15, kFecha);
    EXPECT_EQ(h->actualizaRefDias(600, QStringLiteral("a "), 15, 45), 1);
    EXPECT_EQ(fila(QStringLiteral("select RefDias from %1 where Tipo=600").arg(t("DOCTO_")))
                  .value("REFDIAS").toInt(),
              45);

    // Failures are told, never reported as done.
    db().ejecuta(QStringLiteral("create exception ESCRITURA_RECHAZADA 'rechazada'"));
    db().ejecuta(QStringLiteral("create trigger RECHAZA_CAJON for %1 before insert or update as "
                                "begin exception ESCRITURA_RECHAZADA; end").arg(t("CAJON_")));
    db().ejecuta(QStringLiteral("create trigger RECHAZA_DOCTO for %1 before update as "
                                "begin exception ESCRITURA_RECHAZADA; end").arg(t("DOCTO_")));
    EXPECT_THROW(h->grabaFmaPgoContado(600, QString(), 15, 900), FbError);
    EXPECT_DOUBLE_EQ(pagos()[0].value("MONTOPAGO").toDouble(), 750.0);
    EXPECT_EQ(h->actualizaRefDias(600, QStringLiteral("A"), 15, 60), 0);
    EXPECT_EQ(fila(QStringLiteral("select RefDias from %1 where Tipo=600").arg(t("DOCTO_")))
                  .value("REFDIAS").toInt(),
              45);
    bool hay = false;
    for (const auto& e : errores())
        hay = hay || e.value("ERROR").toString().trimmed() == QStringLiteral("Grabando forma de pago de contado");
    EXPECT_TRUE(hay);
}

TEST_F(Numeracion, fechaPermitidaSegunElLimiteDeMeses)
{
    reloj::RelojFijo reloj(QDate(2026, 5, 20));
    instal.doctoModificarMeses = 2;
    struct Caso {
        int restriccion;
        int administrador;
        const char* opcion;
        int fecha;
        bool permitida;
    };
    const Caso casos[] = {
        {1, 0, "No", 20260301, true},
        {1, 0, "No", 20260228, false},
        {1, 1, "No", 20260228, true},
        {1, 0, "si", 20260228, true},
        {0, 0, "No", 20200101, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fecha);
        instal.restDocumentosModificarMaximoMeses = c.restriccion;
        Administrador = c.administrador;
        TIniFirebird(EmpresaActual, &db(), QString())
            .WriteString(UsuarioActual, QStringLiteral("Modificar documentos con fechas de meses maximos"),
                         QLatin1String(c.opcion));
        EXPECT_EQ(h->esFechaPermitidaModificar(c.fecha), c.permitida);
    }
    instal.restDocumentosModificarMaximoMeses = 0;
}

TEST_F(Numeracion, ajustarLaFechaDeLaFacturaMueveEncabezadoYCarteraJuntos)
{
    facturaCompleta();
    auto fechas = [&] {
        return QList<int>{
            fila(QStringLiteral("select Fecha from %1 where Tipo=600").arg(t("DOCTO_"))).value("FECHA").toInt(),
            fila(QStringLiteral("select Fecha from %1 where TipoDoc=600").arg(t("CCMOV_"))).value("FECHA").toInt(),
            fila(QStringLiteral("select Fecha from %1 where TipoDoc=600").arg(t("CCSDO_"))).value("FECHA").toInt()};
    };
    ASSERT_EQ(fechas(), (QList<int>{kFecha, kFecha, kFecha}));
    db().ejecuta(QStringLiteral("create exception ESCRITURA_RECHAZADA 'rechazada'"));
    db().ejecuta(QStringLiteral("create trigger RECHAZA_SALDO for %1 before update as "
                                "begin exception ESCRITURA_RECHAZADA; end").arg(t("CCSDO_")));
    EXPECT_THROW(h->ajustarFechaFactura(600, QStringLiteral("A"), 15, kFecha, 20260131), FbError);
    EXPECT_EQ(fechas(), (QList<int>{kFecha, kFecha, kFecha})) << "nothing moved";
    db().ejecuta(QStringLiteral("drop trigger RECHAZA_SALDO"));
    h->ajustarFechaFactura(600, QStringLiteral("A"), 15, kFecha, 20260131);
    EXPECT_EQ(fechas(), (QList<int>{20260131, 20260131, 20260131}));
}

TEST_F(Numeracion, avisoDeOperacionInusualSoloCuandoLasTresPartesExcedenSuLimite)
{
    reloj::RelojFijo reloj(QDate(2026, 1, 10));
    ejecuta(QStringLiteral("insert into %1 (SolNo, SolSerie, Cliente, NoContrato, TipoPlazo) "
                           "values (1, 'S', 120, 'C-1', 3)")
                .arg(t("FSOCR_")));
    ejecuta(QStringLiteral("insert into %1 (TipoPlazo, TransDiaCap, TransDiaInt, TransDiaMan, "
                           "TransMesCap, TransMesInt, TransMesMan) values (3, 1, 1, 1, 3, 3, 3)")
                .arg(t("FPLDP_")));
    // Two payments today, one earlier this month; the second of today has no fee part.
    int renglon = 0;
    auto pago = [&](int fecha, double capital, double interes, double manejo) {
        ejecuta(QStringLiteral("insert into %1 (Referencia, Fecha, Renglon, Cliente, Factura, Tipo, "
                               "MNCapital, MNMontoInteres, MNMontoManejoCta) values ('PAGO', :p1, "
                               ":p2, 120, 'C-1', 2, :p3, :p4, :p5)")
                    .arg(t("CCMOV_")),
                {fecha, ++renglon, capital, interes, manejo});
    };
    pago(20260110, 10, 5, 1);
    pago(20260110, 10, 5, 0);
    pago(20260103, 10, 5, 1);
    struct Caso {
        int mensual, capital, interes, manejo;
        bool aviso;
    };
    const Caso casos[] = {
        {0, 1, 1, 1, true},   // today: 2+1 > 1, 2+1 > 1, 1+1 > 1
        {0, 1, 1, 0, false},  // the fee part stays within its limit: no alert
        {1, 1, 1, 1, false},  // the month: 3+1 > 3, 3+1 > 3, 2+1 = 3
        {1, 1, 1, 2, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.mensual << c.capital << c.interes << c.manejo);
        EXPECT_EQ(h->tieneAvisoPLD(120, QStringLiteral("C-1"), c.mensual, c.capital, c.interes, c.manejo),
                  c.aviso);
    }
    // A contract that is not there: limits and counts 0.
    EXPECT_TRUE(h->tieneAvisoPLD(120, QStringLiteral("C-9"), 0, 1, 1, 1));
    EXPECT_FALSE(h->tieneAvisoPLD(120, QStringLiteral("C-9"), 0, 1, 0, 1));
    // An unreadable profile is an error, not "no alert".
    ejecuta(QStringLiteral("drop table %1").arg(t("FPLDP_")));
    EXPECT_THROW(h->tieneAvisoPLD(120, QStringLiteral("C-1"), 0, 1, 1, 1), FbError);
}

TEST_F(Numeracion, consultasDeDocumentosYLasQueNoPuedenLeerseAvisan)
{
    facturaCompleta();
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, Refer, CliPro) values "
                           "(200, ' ', 4, 20260105, 'F-778', 31)")
                .arg(t("DOCTO_")));
    EXPECT_TRUE(h->existeDocto(600, QStringLiteral(" A "), 15));
    EXPECT_FALSE(h->existeDocto(600, QStringLiteral("A"), 16));
    EXPECT_EQ(h->tieneDoctoMovtos(600, QStringLiteral("A"), 15), 3);
    EXPECT_EQ(h->dameFechaDocto(600, QStringLiteral("A"), 15), kFecha);
    EXPECT_EQ(h->dameFechaDocto(600, QStringLiteral("A"), 16), 0);
    EXPECT_EQ(h->dameFacturaCompra(QString(), 4), QStringLiteral("F-778"));
    EXPECT_EQ(h->FieldByName(QStringLiteral("CliPro")).asInteger(), 31);
    h->nombre = QStringLiteral("antes");
    EXPECT_EQ(h->dameClteFactura(16, QStringLiteral("A")), 0);
    EXPECT_EQ(h->nombre, QStringLiteral("antes"));
    EXPECT_EQ(h->dameClteFactura(15, QStringLiteral("A")), kCliente);
    EXPECT_EQ(h->nombre, QStringLiteral("Comercial del Norte"));
    EXPECT_EQ(h->dameFechaUltDoctoSegunTipo(100), 20260101);
    EXPECT_EQ(h->dameFechaUltDoctoSegunTipo(4000), 0);
    QStringList arts = h->dameCodArts(600, QStringLiteral("A"), 15).split(QStringLiteral(", "));
    arts.sort();
    EXPECT_EQ(arts, (QStringList{"ART1", "ART2", "KIT1"}));
    EXPECT_EQ(h->dameCodArts(600, QStringLiteral("A"), 16), QString());

    // Statements that cannot run (the connection is gone) are errors for the readers that
    // must not guess, and still a missing row for the plain look-ups.
    auto otra = otraEstacion();
    {
        FbTransaction t2(*otra);
        FbQuery q2(*otra, &t2);
        cPNombres h2(q2);
        otra->close();
        EXPECT_THROW(h2.remisionFacturada(QStringLiteral("A"), 5), std::exception);
        EXPECT_THROW(h2.tieneDoctoMovtos(600, QStringLiteral("A"), 15), std::exception);
        EXPECT_THROW(h2.dameFechaUltDoctoSegunTipo(600), std::exception);
        EXPECT_EQ(h2.dameFechaDocto(600, QStringLiteral("A"), 15), 0);
    }
}

TEST_F(Efectos, fletesTotalesYSuReprorrateoEnUnaSolaUnidad)
{
    // Goods receipt 9: subtotal 10,000.00 in two lines; charges of 500.00.
    documento(200, QStringLiteral(" "), 9, kFecha, 31);
    for (const auto& [linea, art, cant, precio] :
         {std::tuple{1, "ART1", 10, 120}, std::tuple{2, "ART2", 88, 100}})
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Almcen, Lote, "
                               "Cant1, MNPUnit, Monto, MNMonto, TCambio) values "
                               "(200, ' ', 9, :p1, :p2, 1, 0, :p3, :p4, :p5, :p5, 1)")
                    .arg(t("MOVTO_")),
                {linea, QLatin1String(art), cant, precio, cant * precio});
    cDMExist(db()).aplicaDocto(200, QStringLiteral(" "), 9, 0);
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, TipoCgo, CliPro, TCambio, Monto, Impto1) "
                           "values (200, ' ', 9, 1, 31, 1, 400, 64)")
                .arg(t("DOCFL_")));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, TipoCgo, CliPro, TCambio, Monto, Impto1) "
                           "values (200, ' ', 9, 2, 31, 18.5, :p1, 0)")
                .arg(t("DOCFL_")),
            {100 / 18.5});
    const double valorAntes = existencia(QStringLiteral("ART1")).value("SALDOIMP").toDouble();
    FbTransaction tr(db());
    FbQuery q(db(), &tr);
    cPNombres h(q);
    EXPECT_NEAR(h.dameTotalFletes(200, QString(), 9), 500.0, 1e-9);
    EXPECT_NEAR(h.totExFletes, 400 + 100 / 18.5, 1e-9);
    EXPECT_NEAR(h.totFletesImpto1, 64.0, 1e-9);
    EXPECT_EQ(h.dameTotalFletes(200, QString(), 10), 0.0);

    // A failing line update leaves lines and stock as they were.
    db().ejecuta(QStringLiteral("create exception FLETE_RECHAZADO 'rechazado'"));
    db().ejecuta(QStringLiteral("create trigger RECHAZA_FLETE for %1 before update as "
                                "begin if (new.Flete <> coalesce(old.Flete, 0)) then exception "
                                "FLETE_RECHAZADO; end")
                     .arg(t("MOVTO_")));
    const auto antes = volcados();
    EXPECT_THROW(h.reprorrateaFletes(200, QString(), 9), FbError);
    EXPECT_EQ(volcados(), antes);
    db().ejecuta(QStringLiteral("drop trigger RECHAZA_FLETE"));

    h.reprorrateaFletes(200, QString(), 9);
    const auto fletes = filas(QStringLiteral("select Linea, Flete from %1 where Tipo=200 order by Linea")
                                  .arg(t("MOVTO_")));
    ASSERT_EQ(fletes.size(), 2);
    EXPECT_NEAR(fletes[0].value("FLETE").toDouble(), 6.0, 1e-9);
    EXPECT_NEAR(fletes[1].value("FLETE").toDouble(), 5.0, 1e-9);
    // The stock was taken out and applied again with the freight in its value.
    EXPECT_NEAR(existencia(QStringLiteral("ART1")).value("SALDOIMP").toDouble(), valorAntes + 60.0, 1e-6);
}

// Two workstations through the server apply and reverse references of one customer's
// invoice at the same time: every balance change is kept exactly once.
class EfectosServidor : public Efectos {
protected:
    bool porServidor() const override { return true; }
};

TEST_F(EfectosServidor, dosEstacionesAplicanYDesaplicanReferenciasDeUnClienteConSaldosExactos)
{
    constexpr int n = 20;
    {
        FbTransaction tr(db());
        FbQuery q(db(), &tr);
        cDMCCMov m(q);
        for (int i = 1; i <= 2 * n; ++i) {
            MovimientoCartera mov;
            mov.referencia = QStringLiteral("R%1").arg(i);
            mov.fecha = kFecha;
            mov.cliente = kCliente;
            mov.factura = QStringLiteral("A15");
            mov.tipo = 1;
            mov.importe = 10;
            mov.tCambio = 1;
            m.insertMovto(mov);
        }
    }
    auto estacion = [this](int primera) {
        auto conexion = otraEstacion();
        int fallas = 0;
        {
            FbTransaction tr(*conexion);
            FbQuery q(*conexion, &tr);
            cPNombres h(q);
            for (int i = primera; i < primera + n; ++i) try {
                    h.aplicaCxC(QStringLiteral("R%1").arg(i), kFecha);
                } catch (const std::exception&) {
                    ++fallas;
                }
            for (int i = primera; i < primera + n / 2; ++i) try {
                    h.desaplicaCxC(QStringLiteral("R%1").arg(i), kFecha);
                } catch (const std::exception&) {
                    ++fallas;
                }
        }
        conexion->close();
        return fallas;
    };
    auto fa = std::async(std::launch::async, estacion, 1);
    auto fb = std::async(std::launch::async, estacion, n + 1);
    ASSERT_EQ(fa.wait_for(std::chrono::minutes(3)), std::future_status::ready);
    ASSERT_EQ(fb.wait_for(std::chrono::minutes(3)), std::future_status::ready);
    EXPECT_EQ(fa.get() + fb.get(), 0);
    const auto s = saldo(QStringLiteral("A15"));
    EXPECT_NEAR(s.value("SALDO").toDouble(), 10.0 * n, 1e-9);
    EXPECT_NEAR(s.value("CARGOS").toDouble(), 10.0 * n, 1e-9);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(t("CCMOV_"))), n);
    for (const auto& e : errores()) ADD_FAILURE() << e["ERROR"].toString().toStdString();
}

TEST_F(Efectos, elKitGeneraSusDocumentosYAlQuitarloYCancelarLaFacturaTodoVuelve)
{
    instal.KitsSerieES = QStringLiteral("K");
    instal.restAplicaFact = 1;
    instal.restAplicaRemis = 1;
    const QStringList existenciasAntes = volcado("EXIST_", true);
    facturaCompleta();
    FbTransaction tr(db());
    FbQuery q(db(), &tr);
    cPNombres h(q);
    h.agregaKitDocto(nullptr, 600, QStringLiteral("A"), 15, kCliente, QStringLiteral("KIT1"), 3, 1, 0,
                     200, 2, 0, 0, 1, 400, 0, 0, 0, 0, QString());
    auto generados = [&] {
        return fila(QStringLiteral("select count(*) as N from %1 where KitTipoDocES=600 and "
                                   "KitSerieES='A' and KitNoDoctoES=15 and CodKit=3")
                        .arg(t("MOVTO_")))
            .value("N")
            .toInt();
    };
    EXPECT_EQ(generados(), 2) << "one component out, the kit in";
    EXPECT_DOUBLE_EQ(existencia(QStringLiteral("COMP1")).value("SALDOUNI1").toDouble(), 20.0 - 4.0);

    h.eliminaKit(600, QStringLiteral("A"), 15, 0);
    EXPECT_EQ(generados(), 0);
    h.cancelaFactura(QStringLiteral("A"), 15);
    EXPECT_EQ(volcado("EXIST_", true), existenciasAntes);
    EXPECT_EQ(fila(QStringLiteral("select count(*) as N from %1 where Serie='K'").arg(t("DOCTO_")))
                  .value("N")
                  .toInt(),
              0);

    // A delivery note already invoiced moves no stock of its own: nothing, and a notice.
    documento(700, QStringLiteral("A"), 5, kFecha, kCliente);
    origen(600, QStringLiteral("B"), 1, 700, QStringLiteral("A"), 5);
    h.agregaKitDocto(nullptr, 700, QStringLiteral("A"), 5, kCliente, QStringLiteral("KIT1"), 1, 1, 0,
                     200, 1, 0, 0, 1, 200, 0, 0, 0, 0, QString());
    h.agregaKitDocto(nullptr, 3000, QStringLiteral("A"), 5, kCliente, QStringLiteral("KIT1"), 1, 1, 0,
                     200, 1, 0, 0, 1, 200, 0, 0, 0, 0, QString());
    EXPECT_EQ(fila(QStringLiteral("select count(*) as N from %1 where Serie='K'").arg(t("DOCTO_")))
                  .value("N")
                  .toInt(),
              0);
    const auto avisos = filas(QStringLiteral("select DATOS from LOGG3_LOGGING where ERROR starting "
                                             "'Generando documentos de Kit/Paquete: No se'"));
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos[0].value("DATOS").toString().trimmed(),
              QStringLiteral("120|agregarKit:1|remFact:1"));
}

TEST_F(Numeracion, marcasDeEtiquetasSegunElUltimoDocumentoQueLasLeyo)
{
    instal.restAplicaFact = 1;
    const QString codigo = QStringLiteral("O'X");
    ejecuta(QStringLiteral("insert into %1 (Tipo, Fecha, CodArt, NumFolio, Vendido) values "
                           "(1, 20260105, :p1, 7, 0)")
                .arg(t("RCORR_")),
            {codigo});
    documento(100, QStringLiteral(" "), 2, 20260105);
    documento(600, QStringLiteral("A"), 15, kFecha);
    for (const auto& [tipo, serie, numero] :
         {std::tuple{100, " ", 2}, std::tuple{600, "A", 15}})
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, NumFolio, CodArt) "
                               "values (:p1, :p2, :p3, 20260105, 7, :p4)")
                    .arg(t("RLECM_")),
                {tipo, QLatin1String(serie), numero, codigo});
    auto vendido = [&] {
        return fila(QStringLiteral("select Vendido from %1").arg(t("RCORR_"))).value("VENDIDO").toInt();
    };
    EXPECT_TRUE(h->tieneSalidaEtiqueta(20260105, 7));
    EXPECT_FALSE(h->tieneSalidaEtiqueta(20260105, 8));
    h->actualizaMarcaEtiqueta(100, QStringLiteral(" "), 2, 0, QString(), 0);
    EXPECT_EQ(vendido(), 1) << "the invoice read it last";
    h->actualizaMarcaEtiqueta(600, QStringLiteral("A"), 15, 20260105, codigo, 7);
    EXPECT_EQ(vendido(), 0) << "before the invoice only the entry read it";
    h->marcaEtiqueta(20260105, 7, QStringLiteral(" o'x "));
    EXPECT_TRUE(h->etiquetaVendida(20260105, 7, codigo));
    h->desmarcaEtiqueta(20260105, 7, codigo);
    EXPECT_FALSE(h->etiquetaVendida(20260105, 7, codigo));
    q->close();
    tr->commit();
    db().ejecuta(QStringLiteral("create exception MARCA_RECHAZADA 'rechazada'"));
    db().ejecuta(QStringLiteral("create trigger RECHAZA_MARCA for %1 before update as "
                                "begin exception MARCA_RECHAZADA; end").arg(t("RCORR_")));
    EXPECT_THROW(h->marcaEtiqueta(20260105, 7, codigo), FbError);
    EXPECT_EQ(vendido(), 0);
}

TEST_F(Numeracion, lotesDeGranjaRecepcionesYGruposDeFinanciamiento)
{
    for (const auto& [ini, fin] : {std::pair{1, 50}, std::pair{101, 150}})
        ejecuta(QStringLiteral("insert into %1 (Granja, LoteIni, LoteFin) values (3, :p1, :p2)")
                    .arg(t("EGRLT_")),
                {ini, fin});
    struct Caso {
        int granja, lote;
        bool dentro;
    };
    for (const Caso& c : {Caso{3, 50, true}, Caso{3, 101, true}, Caso{3, 75, false}, Caso{4, 10, false}})
        EXPECT_EQ(h->engLoteEnRango(c.granja, c.lote), c.dentro) << c.granja << "/" << c.lote;

    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, EngAlmacen) values (3, 'Granja', 7)")
                .arg(t("DIREC_")));
    ejecuta(QStringLiteral("insert into %1 (Clave, GranjaRecibe) values ('R-1', 3)").arg(t("ERECE_")));
    ejecuta(QStringLiteral("insert into %1 (Clave, GranjaRecibe) values ('R-2', 9)").arg(t("ERECE_")));
    EXPECT_EQ(h->engDameAlmacRecepcion(QStringLiteral("R-1")), 7);
    EXPECT_EQ(h->engDameAlmacRecepcion(QStringLiteral("R-2")), 0);
    EXPECT_EQ(h->engDameAlmacRecepcion(QStringLiteral("R-9")), 0);

    for (int i = 1; i <= 6; ++i)
        ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre, FinNoSucursal, FinCentro, FinGrupo) "
                               "values (:p1, 1, 'C', :p2, 2, 5)")
                    .arg(t("CLIEN_")),
                {i, i <= 5 ? 1 : 2});
    EXPECT_EQ(h->cantGrupo(1, 2, 5), 5);
    EXPECT_EQ(h->cantGrupo(2, 2, 5), 1);
    EXPECT_EQ(h->cantGrupo(1, 2, 6), 0);

    q->close();
    tr->commit();
    ejecuta(QStringLiteral("drop table %1").arg(t("EGRLT_")));
    EXPECT_THROW(h->engLoteEnRango(3, 10), FbError);
}

TEST_F(Efectos, unEscritorDentroDeLaUnidadEscribeEnEllaYNoSeBloqueaConElla)
{
    const double antes = fila(QStringLiteral("select CtoPro from %1 where Codigo='ART1'").arg(t("ARTIC_")))
                             .value("CTOPRO")
                             .toDouble();
    {
        UnidadTrabajo unidad(db());
        FbQuery w(db(), &unidad.transaccion());
        w.setSQL(QStringLiteral("update %1 set Nombre='Otro' where Codigo='ART1'").arg(t("ARTIC_")));
        w.execute();
        cPNombres h(unidad);
        // The row is the unit's own: a transaction of the writer's own would wait on it.
        EXPECT_TRUE(h.actualizaCostoP(QStringLiteral("ART1"), 12.5));
        EXPECT_FALSE(unidad.fallida());
        // Not committed: the cost goes with the unit.
    }
    EXPECT_DOUBLE_EQ(fila(QStringLiteral("select CtoPro from %1 where Codigo='ART1'").arg(t("ARTIC_")))
                         .value("CTOPRO")
                         .toDouble(),
                     antes);
    // A writer that fails inside the unit marks it failed.
    rechazaBorrado(QStringLiteral("ARTIC_"));
    UnidadTrabajo unidad(db());
    cPNombres h(unidad);
    EXPECT_THROW(h.execSQL(QStringLiteral("delete from %1 where Codigo='ART2'").arg(t("ARTIC_"))), FbError);
    EXPECT_TRUE(unidad.fallida());
}
