// The headless sales invoice: lines written with their stock in one unit each and numbered
// max+1, cash and credit saves as one unit with every refusal writing nothing, the
// receivables they post and the sections saved with them.
#include "DmDocumentosPrueba.h"
#include "dataobjects/NumeroDocto.h"
#include "dataobjects/Vlddmccmov.h"
#include "factura/Factura.h"
#include "helpers/CapturaPagos.h"
#include "platform/reloj/Reloj.h"

#include <functional>

using namespace factura;

namespace {

// A section that writes one row of its own (or fails) in the save's unit.
class SeccionPrueba : public SeccionFactura {
public:
    bool falla = false;
    int cargas = 0;
    void guarda(UnidadTrabajo& u, const ClaveFactura& clave) override
    {
        if (falla) throw FbError(QStringLiteral("falla inyectada"));
        FbQuery q(u.baseDatos(), &u.transaccion());
        q.setSQL(QStringLiteral("update %1 set Refer='SECCION' where Tipo=600 and Serie=:S and NoDocto=:N")
                     .arg(instal.nombreTabla(QStringLiteral("DOCTO_"))));
        q.paramByName(QStringLiteral("S")).setString(clave.serieBD());
        q.paramByName(QStringLiteral("N")).setInteger(clave.noDocto);
        q.execute();
    }
    void carga(UnidadTrabajo&, const ClaveFactura&) override { ++cargas; }
};

// Other taxes that fail: an error in the middle of a line operation.
class OtrosQueFallan : public OtrosImpuestosRenglon {
public:
    void aplica(UnidadTrabajo&, const ClaveFactura&, int, int, int, double, double) override
    {
        throw FbError(QStringLiteral("falla inyectada"));
    }
    void borra(UnidadTrabajo&, const ClaveFactura&, int) override {}
};

}  // namespace

class FacturaTest : public EmpresaDocumentos {
protected:
    void SetUp() override
    {
        reloj_ = std::make_unique<reloj::RelojFijo>(QDateTime(QDate(2026, 3, 15), QTime(10, 30, 5)));
        EmpresaDocumentos::SetUp();
        generaTablas({"CCMOV_", "CCSDO_", "CCCON_", "CAJON_", "DOCFL_", "OTIMP_"});
        instalaProcedimientos({"invSumaInv", "invRestaInv", "invSumaVta", "invSumaRem", "invSumaApa"});
        impuesto(1, 16);
        inserta(tabla("CCCON_"), {{"CODIGO", 1}, {"NOMBRE", QStringLiteral("FACTURA")}, {"CARGOABONO", "C"}});
        inserta(tabla("CCCON_"), {{"CODIGO", 101}, {"NOMBRE", QStringLiteral("PAGO")}, {"CARGOABONO", "A"}});
        inserta(tabla("CLIEN_"), {{"CODIGO", 45}, {"TIPOREG", 1}, {"NOMBRE", QStringLiteral("MARIA LOPEZ")}});
        articulo("A1", {{"IMPTO1", 1}, {"CTOPRO", 10.0}});
        articulo("B2", {{"IMPTO1", 1}});
        existencia("A1", 1, 0, 20, 200);
        existencia("B2", 1, 0, 10, 100);
        UsuarioActual = QStringLiteral("ADMIN");
    }
    void TearDown() override
    {
        EmpresaDocumentos::TearDown();
        reloj_.reset();
    }

    void ajustes(std::initializer_list<std::pair<const char*, QString>> valores)
    {
        for (const auto& [clave, valor] : valores) guardaAjuste(QLatin1String(clave), valor);
        leeInstalacion();
    }

    // A new invoice A-1 of customer 45 dated today, the user allowed to modify.
    std::unique_ptr<Factura> nueva(const QString& rfc = QStringLiteral("LOMA800101AAA"))
    {
        auto f = std::make_unique<Factura>(db(), instal);
        EncabezadoFactura e;
        e.fecha = 20260315;
        e.cliPro = 45;
        e.almOri = 1;
        e.regFed = rfc;
        e.nombre = QStringLiteral("MARIA LOPEZ");
        EXPECT_EQ(f->crea(QStringLiteral("a"), 0, e), 1);
        f->estado().puedeModificar = true;
        return f;
    }
    static RenglonFactura renglon(const QString& cod, double cant, double monto, double impto = 0)
    {
        RenglonFactura r;
        r.codArt = cod;
        r.almacen = 1;
        r.cant1 = cant;
        r.monto = monto;
        r.pUnit = cant != 0 ? monto / cant : 0;
        r.impto1 = impto;
        r.tCambio = 1;
        return r;
    }
    // The invoice of the receivables examples: local total 870.00.
    std::unique_ptr<Factura> conRenglones()
    {
        auto f = nueva();
        f->insertaRenglon(renglon("A1", 5, 500, 80));
        f->insertaRenglon(renglon("B2", 1, 250, 40));
        return f;
    }
    // Cash paid 1,000.00 with 130.00 change, as the payment dialog writes it.
    static CapturaContado pagaEfectivo(double efectivo = 1000, double cambio = 130)
    {
        return [=](UnidadTrabajo& u, const ClaveFactura& c, int, double) -> std::optional<MetodoPago> {
            pagos::CobroContado cobro;
            cobro.efectivo = efectivo;
            pagos::grabaCobro(u, {600, c.serie, c.noDocto}, cobro, cambio, {}, QStringLiteral("ADMIN"));
            return MetodoPago{1, QStringLiteral("1234")};
        };
    }
    // Credit terms that write one charge of the whole total due in 30 days.
    static CapturaCredito aCredito(bool acepta = true)
    {
        return [=](UnidadTrabajo& u, const ClaveFactura& c, int cliente, int fecha) -> std::optional<TerminosCredito> {
            if (!acepta) return std::nullopt;
            cDMCCMov mov(u);
            mov.tipoDoc = 600;
            mov.noDocto = c.noDocto;
            mov.serie = c.serie;
            MovimientoCartera m;
            m.referencia = c.referencia();
            m.fecha = fecha;
            m.cliente = cliente;
            m.factura = c.textoFactura();
            m.fecVto = 20260414;
            m.tipo = 1;
            m.importe = 870;
            m.tCambio = 1;
            m.observaciones = QStringLiteral("Crédito normal por 30 dias");
            mov.insertMovto(m);
            return TerminosCredito{3, QStringLiteral("9876"), 1, 30};
        };
    }
    QVariantMap saldoFactura()
    {
        return fila(QStringLiteral("select Cargos, Abonos, Saldo from %1 where Cliente=45 and Factura='A1' and Plazo=0")
                        .arg(tabla("CCSDO_")));
    }
    QVariantMap cabecera()
    {
        return fila(QStringLiteral("select * from %1 where Tipo=600 and Serie='A' and NoDocto=1").arg(tabla("DOCTO_")));
    }
    int movimientos() { return cuenta(QStringLiteral("select count(*) from %1 where Referencia='FACA1'").arg(tabla("CCMOV_"))); }

    std::unique_ptr<reloj::RelojFijo> reloj_;
};

// ---------------------------------------------------------------- lines

TEST_F(FacturaTest, LinesWrittenInTheSameSecondBothSurviveInOrderAndMoveStock)
{
    auto f = nueva();
    // The clock stands still: two lines in the same second.
    EXPECT_EQ(f->insertaRenglon(renglon(" a1 ", 3, 300)), 1);
    RenglonFactura sinTasa = renglon("B2", 2, 100);
    sinTasa.tCambio = 0;
    EXPECT_EQ(f->insertaRenglon(sinTasa), 2);
    auto ls = lineas(600, "A", 1);
    ASSERT_EQ(ls.size(), 2);
    EXPECT_EQ(ls[0].value("CODART").toString(), "A1") << "code trimmed and upper-cased";
    EXPECT_EQ(ls[1].value("CODART").toString(), "B2");
    EXPECT_EQ(ls[1].value("TCAMBIO").toDouble(), 1.0) << "a rate of 0 is written as 1";
    EXPECT_EQ(ls[0].value("MUSUARIO").toString(), "ADMIN");
    EXPECT_EQ(ls[0].value("TIMPTO1").toInt(), 1);
    EXPECT_MONTO(ls[0].value("PIMPTO1").toDouble(), 16);
    EXPECT_MONTO(saldo("A1"), 17);
    EXPECT_MONTO(saldo("B2"), 8);

    // A deleted line's number is never reused while a later one exists.
    EXPECT_TRUE(f->eliminaRenglon(1));
    EXPECT_MONTO(saldo("A1"), 20);
    EXPECT_EQ(f->insertaRenglon(renglon("A1", 1, 100)), 3);
    ls = lineas(600, "A", 1);
    ASSERT_EQ(ls.size(), 2);
    EXPECT_EQ(ls[0].value("LINEA").toInt(), 2);
    EXPECT_EQ(ls[1].value("LINEA").toInt(), 3);
}

TEST_F(FacturaTest, ModifyingALineTakesTheOldOneOutOfStockAndAppliesTheNew)
{
    auto f = nueva();
    const int l = f->insertaRenglon(renglon("A1", 5, 500));
    EXPECT_MONTO(saldo("A1"), 15);
    ASSERT_TRUE(f->modificaRenglon(l, renglon("B2", 4, 400)));
    EXPECT_MONTO(saldo("A1"), 20);
    EXPECT_MONTO(saldo("B2"), 6);
    const auto r = f->renglones();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].linea, l);
    EXPECT_EQ(r[0].codArt, "B2");
    EXPECT_MONTO(r[0].cant1, 4);
}

TEST_F(FacturaTest, AFailureInsideALineOperationLeavesNoLineAndNoStockMovement)
{
    auto f = nueva();
    OtrosQueFallan otros;
    f->setOtrosImpuestos(&otros);
    EXPECT_THROW(f->insertaRenglon(renglon("A1", 5, 500)), FbError);
    EXPECT_TRUE(lineas(600, "A", 1).isEmpty());
    EXPECT_MONTO(saldo("A1"), 20);
}

TEST_F(FacturaTest, AUserWhoMayNotModifyChangesNoLineOfAnExistingInvoice)
{
    auto f = nueva();
    f->insertaRenglon(renglon("A1", 1, 100));
    Factura otra(db(), instal);
    ASSERT_TRUE(otra.abre(QStringLiteral("A"), 1));
    EXPECT_FALSE(otra.estado().esDoctoNuevo);
    EXPECT_EQ(otra.insertaRenglon(renglon("A1", 1, 100)), 0);
    EXPECT_FALSE(otra.eliminaRenglon(1));
    EXPECT_EQ(lineas(600, "A", 1).size(), 1);
    EXPECT_MONTO(saldo("A1"), 19);
}

TEST_F(FacturaTest, TotalsSubtractTheDeductionAndShowRetentionsOnlyWhenThereAreSome)
{
    auto f = nueva();
    f->insertaRenglon(renglon("A1", 1, 100, 16));
    f->encabezado().deduccion = 10;
    UnidadTrabajo u(db());
    f->grabaDocto(u, 1, 0);
    u.commit();
    const auto t = f->totales();
    EXPECT_MONTO(t.subtotal, 100);
    EXPECT_MONTO(t.impuestos, 16);
    EXPECT_MONTO(t.total, 106);
    EXPECT_FALSE(t.muestraRetenciones());
}

TEST_F(FacturaTest, AquacultureLinesCarryTheirFarmDataAndAnEmptyCodeWritesNothing)
{
    enciendeModulo(QStringLiteral("Acuícolas Camaroneras"));
    auto f = nueva();
    ASSERT_TRUE(f->acuicola());
    RenglonFactura r = renglon("A1", 2, 200);
    r.acuCliente = 45;
    r.acuEstanque = 7;
    r.acuCosecha = 3;
    r.acuPeso = 12.5;
    const int l = f->insertaRenglon(r);
    ASSERT_EQ(l, 1);
    EXPECT_EQ(f->insertaRenglon(renglon("", 1, 10)), 0);
    const auto ls = lineas(600, "A", 1);
    ASSERT_EQ(ls.size(), 1);
    EXPECT_EQ(ls[0].value("ACUESTANQUE").toInt(), 7);
    EXPECT_EQ(ls[0].value("ACUCOSECHA").toInt(), 3);
    EXPECT_MONTO(ls[0].value("ACUPESO").toDouble(), 12.5);
    EXPECT_TRUE(ls[0].value("MUSUARIO").isNull()) << "the variant writes no user";
    EXPECT_MONTO(ls[0].value("COSTOP").toDouble(), 10) << "cost over all warehouses";
    const auto vistos = f->renglones();
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].nomCli, "MARIA LOPEZ");
    // Inserting and deleting again leaves stock where it was.
    ASSERT_TRUE(f->eliminaRenglon(l));
    EXPECT_MONTO(saldo("A1"), 20);
}

// ---------------------------------------------------------------- numbers

TEST_F(FacturaTest, ANumberTakenMeanwhileMovesTheNewDocumentToTheNext)
{
    documento(600, "B", 7);
    UnidadTrabajo u(db());
    std::vector<int> intentos;
    const int n = numeracion::reservaDocto(u, 600, QStringLiteral("B"), 7, [&](int numero) {
        intentos.push_back(numero);
        FbQuery q(u.baseDatos(), &u.transaccion());
        q.setSQL(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha) values (600, 'B', :N, 20260315)")
                     .arg(tabla("DOCTO_")));
        q.paramByName(QStringLiteral("N")).setInteger(numero);
        q.execute();
    });
    u.commit();
    EXPECT_EQ(n, 8);
    EXPECT_EQ(intentos, (std::vector<int>{7, 8}));
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Tipo=600 and Serie='B'").arg(tabla("DOCTO_"))), 2);
}

// ---------------------------------------------------------------- saves

TEST_F(FacturaTest, CashSavePostsThePaymentPairAndSavingAgainChangesNothing)
{
    auto f = conRenglones();
    for (int vez = 0; vez < 2; ++vez) {
        f->guardaContado(pagaEfectivo());
        const auto movs = filas(QStringLiteral("select * from %1 where Referencia='FACA1' order by Renglon")
                                    .arg(tabla("CCMOV_")));
        ASSERT_EQ(movs.size(), 2) << "save " << vez + 1;
        EXPECT_EQ(movs[0].value("TIPO").toInt(), 1);
        EXPECT_EQ(movs[1].value("TIPO").toInt(), 101);
        EXPECT_EQ(movs[0].value("FECVTO").toInt(), 20260315);
        EXPECT_EQ(movs[1].value("FECVTO").toInt(), 0);
        for (const auto& m : movs) {
            EXPECT_MONTO(m.value("IMPORTE").toDouble(), 870);
            EXPECT_EQ(m.value("FACTURA").toString(), "A1");
            EXPECT_EQ(m.value("OBSERVACIONES").toString(),
                      QStringLiteral("Pago en Efectivo 1000.00 de 870.00, se dió cambio por 130.00"));
        }
        const auto s = saldoFactura();
        EXPECT_MONTO(s.value("CARGOS").toDouble(), 870);
        EXPECT_MONTO(s.value("ABONOS").toDouble(), 870);
        EXPECT_MONTO(s.value("SALDO").toDouble(), 0);
    }
    const auto h = cabecera();
    EXPECT_EQ(h.value("FPAGO").toInt(), 1);
    EXPECT_EQ(h.value("METODOPAGO").toInt(), 1);
    EXPECT_EQ(h.value("NUMCTAPAGO").toString(), "1234");
    EXPECT_EQ(h.value("IMPRESO").toInt(), 0);
    EXPECT_EQ(f->encabezado().fPago, 1);
    EXPECT_MONTO(saldo("A1"), 15) << "the save moves no stock again";
}

TEST_F(FacturaTest, CreditAfterCashReplacesThePaymentsWithTheInstalments)
{
    auto f = conRenglones();
    f->guardaContado(pagaEfectivo());
    f->guardaCredito(aCredito());
    EXPECT_EQ(movimientos(), 1);
    const auto s = saldoFactura();
    EXPECT_MONTO(s.value("CARGOS").toDouble(), 870) << "the cash charge was taken out, the credit one put in";
    EXPECT_MONTO(s.value("ABONOS").toDouble(), 0);
    EXPECT_MONTO(s.value("SALDO").toDouble(), 870);
    const auto h = cabecera();
    EXPECT_EQ(h.value("FPAGO").toInt(), 2);
    EXPECT_EQ(h.value("METODOPAGO").toInt(), 3);
    EXPECT_EQ(h.value("FISCCPGO").toInt(), 1);
    EXPECT_EQ(h.value("REFDIAS").toInt(), 30);
}

TEST_F(FacturaTest, ACreditSaveThatFailsOrIsNotAcceptedLeavesTheInvoiceAsItWas)
{
    auto f = conRenglones();
    f->guardaContado(pagaEfectivo());
    const auto antes = saldoFactura();
    SeccionPrueba seccion;

    const std::vector<std::pair<const char*, std::function<void()>>> casos = {
        {"terms not accepted",
         [&] {
             try {
                 f->guardaCredito(aCredito(false));
                 ADD_FAILURE() << "no refusal";
             } catch (const ErrorFactura& e) {
                 EXPECT_EQ(e.motivo(), Rechazo::CreditoNoAceptado);
                 EXPECT_EQ(e.foco(), Foco::GrabarCredito);
             }
         }},
        {"a section fails midway",
         [&] {
             seccion.falla = true;
             f->agregaSeccion(&seccion);
             EXPECT_THROW(f->guardaCredito(aCredito()), FbError);
         }},
    };
    for (const auto& [nombre, caso] : casos) {
        SCOPED_TRACE(nombre);
        caso();
        EXPECT_EQ(cabecera().value("FPAGO").toInt(), 1);
        EXPECT_EQ(movimientos(), 2);
        EXPECT_EQ(saldoFactura(), antes);
        EXPECT_MONTO(saldo("A1"), 15);
        EXPECT_MONTO(saldo("B2"), 9);
    }
}

TEST_F(FacturaTest, SectionsAreWrittenWithTheSaveAndReadWhenTheInvoiceOpens)
{
    auto f = conRenglones();
    SeccionPrueba seccion;
    f->agregaSeccion(&seccion);
    f->guardaContado(pagaEfectivo());
    EXPECT_EQ(cabecera().value("REFER").toString(), "SECCION");
    EXPECT_GE(seccion.cargas, 1);
}

TEST_F(FacturaTest, EveryRefusalShowsItsTextAndWritesNothing)
{
    struct Caso {
        const char* nombre;
        std::function<void(Factura&)> prepara;
        bool contado;
        Rechazo motivo;
        QString texto, titulo;
        Foco foco;
    };
    const QString fac = QStringLiteral("Facturación");
    const std::vector<Caso> casos = {
        {"no lines", [](Factura&) {}, true, Rechazo::SinRenglones,
         "El documento no se puede guardar en blanco, verifique!!", fac, Foco::Renglones},
        {"no lines, credit", [](Factura&) {}, false, Rechazo::SinRenglones,
         "El documento no se puede guardar en blanco, verifique!!", fac, Foco::Almacen},
        {"customer missing", [this](Factura& f) { f.insertaRenglon(renglon("A1", 1, 100)); f.encabezado().cliPro = 77; },
         true, Rechazo::ClienteNoExiste, "EL CLIENTE NO EXISTE, VERIFIQUE!!", " ", Foco::Cliente},
        {"overdue before missing customer",
         [this](Factura& f) {
             f.insertaRenglon(renglon("A1", 1, 100));
             f.encabezado().cliPro = 77;
             f.estado().vencidoAutorizado = false;
         },
         true, Rechazo::SaldoVencido, "No puede facturar al cliente", "Saldo Vencido", Foco::NoDocto},
        {"zero price before zero amount",
         [this](Factura& f) {
             RenglonFactura r = renglon("A1", 1, 100);
             r.pUnit = 0;
             f.insertaRenglon(r);
             f.insertaRenglon(renglon("B2", 1, 0));
             f.estado().soloPrecioDistintoCero = true;
         },
         true, Rechazo::PrecioCero, "No se puede facturar, articulos con precio unitario en cero.", fac, Foco::Renglones},
        {"zero amount",
         [this](Factura& f) {
             f.insertaRenglon(renglon("B2", 1, 0));
             f.estado().soloPrecioDistintoCero = true;
         },
         false, Rechazo::MontoCero, "No se puede facturar, articulos con monto en cero.", fac, Foco::Almacen},
        {"previous month for a user bound to the month",
         [this](Factura& f) {
             f.insertaRenglon(renglon("A1", 1, 100));
             f.encabezado().fecha = 20260228;
             f.estado().soloMesActual = true;
         },
         true, Rechazo::MesActual, "NO TIENE AUTORIZACION para crear\nDocumentos de otros meses, Gracias!",
         "NO TIENE AUTORIZACION", Foco::Fecha},
        {"generic tax id in lower case above the limit, cash",
         [this](Factura& f) {
             f.insertaRenglon(renglon("A1", 1, 100000.01));
             f.encabezado().regFed = QStringLiteral(" xaxx010101000 ");
         },
         true, Rechazo::LimiteMonto, "Un documento de contado no debe ser mayor de 100,000.00, verifique", fac,
         Foco::Ninguno},
        {"empty tax id above the limit, credit",
         [this](Factura& f) {
             f.insertaRenglon(renglon("A1", 1, 100000.01));
             f.encabezado().regFed = QStringLiteral("   ");
         },
         false, Rechazo::LimiteMonto, "La factura no debe ser mayor de 100,000.00, verifique", fac, Foco::Ninguno},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ejecuta(QStringLiteral("delete from %1").arg(tabla("MOVTO_")));
        ejecuta(QStringLiteral("delete from %1").arg(tabla("DOCTO_")));
        auto f = nueva();
        c.prepara(*f);
        try {
            if (c.contado)
                f->guardaContado(pagaEfectivo());
            else
                f->guardaCredito(aCredito());
            ADD_FAILURE() << "saved";
        } catch (const ErrorFactura& e) {
            EXPECT_EQ(e.motivo(), c.motivo);
            EXPECT_EQ(e.texto(), c.texto);
            EXPECT_EQ(e.titulo(), c.titulo);
            EXPECT_EQ(e.foco(), c.foco);
        }
        EXPECT_EQ(cabecera().value("FPAGO").toInt(), 0);
        EXPECT_EQ(movimientos(), 0);
        EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("CAJON_"))), 0);
    }
}

TEST_F(FacturaTest, TheAmountLimitLetsExactlyOneHundredThousandPassAndSpareOtherTaxIds)
{
    for (const auto& [rfc, monto] : {std::pair{QStringLiteral("XAXX010101000"), 100000.00},
                                     std::pair{QStringLiteral("LOMA800101AAA"), 250000.00}}) {
        SCOPED_TRACE(rfc.toStdString());
        ejecuta(QStringLiteral("delete from %1").arg(tabla("MOVTO_")));
        ejecuta(QStringLiteral("delete from %1").arg(tabla("DOCTO_")));
        auto f = nueva(rfc);
        f->insertaRenglon(renglon("A1", 1, monto));
        EXPECT_NO_THROW(f->validaGuardar(true));
    }
}

TEST_F(FacturaTest, WithElectronicInvoicingATaxIdOfDashesIsMissingAndTheFocusDependsOnTheSave)
{
    ajustes({{"FEUsar", "1"}});
    auto f = nueva(QStringLiteral(" - - "));
    f->insertaRenglon(renglon("A1", 1, 100));
    for (const auto& [contado, foco] : {std::pair{true, Foco::Renglones}, std::pair{false, Foco::RFC}}) {
        try {
            f->validaGuardar(contado);
            ADD_FAILURE() << "accepted";
        } catch (const ErrorFactura& e) {
            EXPECT_EQ(e.motivo(), Rechazo::SinRFC);
            EXPECT_EQ(e.texto(), "No puede facturar al cliente, indique RFC.");
            EXPECT_EQ(e.titulo(), "Facturación Electrónica");
            EXPECT_EQ(e.foco(), foco);
        }
    }
}

TEST_F(FacturaTest, TheExtraChargeRowIsFortyPercentAndSavingTwiceKeepsOneRow)
{
    ajustes({{"restGeneraSeguro40", "1"}});
    auto f = conRenglones();
    f->guardaContado(pagaEfectivo());
    f->guardaContado(pagaEfectivo());
    const auto rows = filas(QStringLiteral("select * from %1 where Tipo=600 and Serie='A' and NoDocto=1").arg(tabla("DOCFL_")));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_MONTO(rows[0].value("MONTO").toDouble(), 348);
}

TEST_F(FacturaTest, PaymentFormsGiveTheirMovementsAndDescriptions)
{
    ajustes({{"concCCDolares", "1"}, {"concCCVales", "1"}});
    auto f = conRenglones();
    f->guardaContado([](UnidadTrabajo& u, const ClaveFactura& c, int, double) -> std::optional<MetodoPago> {
        pagos::CobroContado cobro;
        cobro.vaEmisor = QStringLiteral("SODEXO");
        cobro.vaCantidad = 3;
        cobro.vaMonto = 0;  // a form with amount 0 writes nothing
        cobro.tipoCambio = 18.5;
        cobro.dolares = 47.027027;
        pagos::grabaCobro(u, {600, c.serie, c.noDocto}, cobro, 0, {}, QStringLiteral("ADMIN"));
        return std::nullopt;  // not accepted: the save goes on
    });
    const auto movs = filas(QStringLiteral("select * from %1 where Referencia='FACA1' order by Renglon").arg(tabla("CCMOV_")));
    ASSERT_EQ(movs.size(), 2);
    for (const auto& m : movs) {
        EXPECT_MONTO(m.value("TCAMBIO").toDouble(), 18.5);
        EXPECT_NEAR(m.value("IMPORTE").toDouble(), 47.027027, 1e-6);
        EXPECT_TRUE(m.value("OBSERVACIONES").toString().startsWith(QStringLiteral("Pago con 47.03 Dólares a 18.50 por la cantidad de 870.00 de 870.00")));
    }
    EXPECT_EQ(cabecera().value("METODOPAGO").toInt(), 0);
}

// ---------------------------------------------------------------- file names

TEST(FacturaArchivosTest, NamesOfAnInvoiceAndOfACancelledOne)
{
    struct Caso {
        QString serie;
        int cliente;
        ArchivosFactura esperado;
    };
    const std::vector<Caso> casos = {
        {" a ", 45,
         {"X/AAA010101AAA-FACA15.xml", "P/AAA010101AAA-FACA15.pdf", "P/AAA010101AAA-FACA15-CLI.pdf",
          "P/AAA010101AAA-FACA15-CARTAPORTE.pdf"}},
        {"A", kClienteCancelado,
         {"X/AAA010101AAA-FACA15.xml", "P/AAA010101AAA-FACA15-CANCELADO.pdf",
          "P/AAA010101AAA-FACA15-CANCELADO-CLI.pdf", QString()}},
    };
    for (const Caso& c : casos) {
        const auto a = nombresArchivos("X", "P", "AAA010101AAA", c.serie, 15, c.cliente);
        EXPECT_EQ(a.xml, c.esperado.xml);
        EXPECT_EQ(a.pdf, c.esperado.pdf);
        EXPECT_EQ(a.pdfCliente, c.esperado.pdfCliente);
        EXPECT_EQ(a.pdfCartaPorte, c.esperado.pdfCartaPorte);
    }
}
