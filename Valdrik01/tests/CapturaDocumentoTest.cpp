// The rules behind the document-capture dialogs: line rights, stock and prices; the
// payment rows of cash documents and the receivables of credit documents, each kept
// whole or not at all; origin links with the portal's word; journal-entry origins.
#include "DmDocumentosPrueba.h"
#include "PuertoMudo.h"
#include "ServicioFalso.h"

#include "helpers/CapturaOrigen.h"
#include "helpers/CapturaPagos.h"
#include "helpers/CapturaRenglon.h"
#include "helpers/Vldponenombres.h"
#include "platform/reloj/Reloj.h"
#include "runtime/UnidadTrabajo.h"

#include <QElapsedTimer>
#include <optional>

namespace {

QString derechoFijo(const std::optional<QString>& valor, const QString& omision)
{
    return valor ? *valor : omision;
}

}  // namespace

class Captura : public EmpresaDocumentos {
protected:
    void SetUp() override
    {
        EmpresaDocumentos::SetUp();
        generaTablas({"CAJON_", "CCMOV_", "CCSDO_", "CCCON_", "DSCAS_", "DSCTO_", "RANRE_", "POLOR_", "CONP2_",
                      "CONPE_"});
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, CargoAbono) values (1, 'Factura', 'C')")
                    .arg(tabla("CCCON_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, CargoAbono) values (7, 'Anticipo', 'C')")
                    .arg(tabla("CCCON_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, CargoAbono) values (8, 'Abono anticipo', 'A')")
                    .arg(tabla("CCCON_")));
    }
    int cuenta(const QString& sql) { return fila(sql).first().toInt(); }
};

// ---------------------------------------------------------------- line rules

TEST(ReglasRenglon, cantidadesNegativasSegunElDerechoDelUsuario)
{
    struct Caso {
        int tipo;
        std::optional<QString> valor;
        bool admin;
        renglon::VarianteRenglon variante;
        bool esperado;
    };
    const Caso casos[] = {
        {600, QStringLiteral("Si"), false, renglon::kManttoDet, true},
        {600, QStringLiteral("S"), false, renglon::kManttoDet, true},
        {600, QStringLiteral("no"), false, renglon::kManttoDet, true},   // only exactly "No" refuses
        {600, QStringLiteral("SI"), false, renglon::kFacturD2, true},
        {600, QStringLiteral("No"), false, renglon::kManttoDet, false},
        {600, std::nullopt, false, renglon::kFacturD2, false},             // no entry: "No"
        {600, QStringLiteral("No"), true, renglon::kManttoDet, true},     // administrators always
        {3000, QStringLiteral("Si"), false, renglon::kManttoDet, false},  // quotations have no right
        {3000, QStringLiteral("No"), true, renglon::kFacturD2, true},
        {310000, QStringLiteral("Si"), false, renglon::kManttoDet, true},
        {310000, QStringLiteral("Si"), false, renglon::kFacturD2, false}, // the invoice dialog knows no lease
        {550, QStringLiteral("Si"), false, renglon::kFacturD2, true},
    };
    for (const Caso& c : casos) {
        QString leida;
        const bool r = renglon::permiteNegativos(
            c.tipo, c.admin, false,
            [&](const QString& clave, const QString& omision) {
                leida = clave;
                return derechoFijo(c.valor, omision);
            },
            c.variante);
        EXPECT_EQ(r, c.esperado) << c.tipo << " " << c.valor.value_or(QStringLiteral("<none>")).toStdString();
    }
    // a type without a right keeps what it had
    EXPECT_TRUE(renglon::permiteNegativos(3000, false, true, [](auto&, auto& o) { return o; }, renglon::kManttoDet));
}

TEST(ReglasRenglon, bloqueoDelAlmacenPorLaPrimeraLetra)
{
    EXPECT_TRUE(renglon::almacenBloqueado(QStringLiteral("si"), false));
    EXPECT_TRUE(renglon::almacenBloqueado(QStringLiteral("Sí"), false));
    EXPECT_FALSE(renglon::almacenBloqueado(QStringLiteral("si"), true));
    EXPECT_FALSE(renglon::almacenBloqueado(QStringLiteral("No"), false));
    EXPECT_FALSE(renglon::almacenBloqueado(QString(), false));
}

TEST_F(Captura, aceptarRenglonCostoYExistencia)
{
    struct Caso {
        int tipo;
        double margen, precio, costo, existencia, cantidad;
        const char* mensaje;  // nullptr: accepted
    };
    const Caso casos[] = {
        {600, 10, 95, 100, 50, 1, nullptr},
        {600, 10, 90, 100, 50, 1, "Precio bajo costo promedio, Verifique por favor, Gracias!"},
        {600, 0, 100, 100, 50, 1, "Precio bajo costo promedio, Verifique por favor, Gracias!"},
        {500, 0, 0, 100, 9.96, 10, nullptr},   // issues take no below-cost check; 9.96 + 0.05 covers 10
        {500, 0, 0, 100, 9.94, 10, "*** NO HAY EXISTENCIA, Verifique por Favor, Gracias! ***"},
        {3000, 0, 200, 100, 0, 10, nullptr},   // a quotation never checks the stock
        {200, 0, 1, 100, 0, 10, nullptr},      // a purchase receipt closes before both checks
    };
    instal.restSalidaSExis = 0;
    for (const Caso& c : casos) {
        instal.margenBajoCosto = c.margen;
        renglon::DatosAceptar d;
        d.tipo = c.tipo;
        d.existeArticulo = d.existeAlmacen = true;
        d.operaInventario = true;
        d.precio = c.precio;
        d.costoPromedio = c.costo;
        d.existencia = c.existencia;
        d.cantidad = c.cantidad;
        const renglon::Rechazo r = renglon::aceptar(d, instal);
        if (!c.mensaje) {
            EXPECT_TRUE(r.acepta) << c.tipo << " " << c.precio << " " << r.mensaje.toStdString();
        } else {
            EXPECT_FALSE(r.acepta) << c.tipo << " " << c.precio;
            EXPECT_EQ(r.mensaje, QString::fromUtf8(c.mensaje));
        }
    }
    // an invoice that does not move stock never checks it
    instal.restAplicaFact = 0;
    instal.restFacArtSExi = 0;
    instal.margenBajoCosto = 0;
    renglon::DatosAceptar d;
    d.tipo = 600;
    d.existeArticulo = d.existeAlmacen = d.operaInventario = true;
    d.precio = 200;
    d.costoPromedio = 100;
    d.cantidad = 10;
    EXPECT_TRUE(renglon::aceptar(d, instal).acepta);
    instal.restAplicaFact = 1;
    EXPECT_EQ(renglon::aceptar(d, instal).foco, renglon::Foco::Cantidad);
}

TEST_F(Captura, losDosDialogosDeRenglonDifierenEnSusDatos)
{
    instal.restObsv = 1;
    renglon::DatosAceptar d;
    d.tipo = 600;
    d.existeArticulo = true;
    d.observVacias = true;
    d.precio = 10;
    // the document-line dialog wants remarks; the invoice-line dialog never asks for them
    EXPECT_EQ(renglon::aceptar(d, instal, renglon::kManttoDet).foco, renglon::Foco::Observaciones);
    const auto r = renglon::aceptar(d, instal, renglon::kFacturD2);
    EXPECT_FALSE(r.acepta);
    EXPECT_EQ(r.mensaje, QStringLiteral("*** NoExiste Almacén, verifiquelo por Favor, Gracias! ***"));
    d.observVacias = false;
    EXPECT_EQ(renglon::aceptar(d, instal, renglon::kManttoDet).mensaje,
              QStringLiteral("*** No existe almacén, verifiquelo por Favor, Gracias! ***"));
    // a requisition closes at once in the document-line dialog only
    d.tipo = 200000;
    EXPECT_TRUE(renglon::aceptar(d, instal, renglon::kManttoDet).acepta);
    EXPECT_FALSE(renglon::aceptar(d, instal, renglon::kFacturD2).acepta);
    // the invoice-line dialog keeps four decimals of a price net of VAT
    instal.restPrecIncIVA = 1;
    instal.decimalesRedondeo = 2;
    renglon::DatosPrecio p;
    p.tipo = 600;
    p.precioLista = 100;
    p.tasa1 = 16;
    EXPECT_DOUBLE_EQ(renglon::proponePrecio(p, instal).precio, 86.21);
    p.decimalesIva = renglon::kFacturD2.decimalesIva;
    EXPECT_DOUBLE_EQ(renglon::proponePrecio(p, instal).precio, 86.2069);
}

TEST_F(Captura, propuestaDePrecios)
{
    instal.decimalesRedondeo = 2;
    // VAT-included list price: proposed net
    instal.restPrecIncIVA = 1;
    renglon::DatosPrecio d;
    d.tipo = 600;
    d.precioLista = 116;
    d.tasa1 = 16;
    EXPECT_DOUBLE_EQ(renglon::proponePrecio(d, instal).precio, 100);
    // a purchase order is never converted and takes packs x last cost
    d.tipo = 1000;
    d.costoU = 8;
    d.uAdqEmb = 12;
    EXPECT_DOUBLE_EQ(renglon::proponePrecio(d, instal).precio, 96);
    instal.restPrecIncIVA = 0;

    // discount table: taken off the price, or shown as the percentage
    d = {};
    d.tipo = 600;
    d.precioLista = 200;
    d.clasePrecio = 3;
    d.codCliente = 5;
    d.descuentoTabla = 12.5;
    instal.restAplDsctoAut = 1;
    instal.restDesglosaDescto = 0;
    EXPECT_DOUBLE_EQ(renglon::proponePrecio(d, instal).precio, 175);
    instal.restDesglosaDescto = 1;
    const auto p = renglon::proponePrecio(d, instal);
    EXPECT_DOUBLE_EQ(p.precio, 200);
    EXPECT_DOUBLE_EQ(p.porcentaje, 12.5);

    // stock issues propose nothing; entries without a typed price neither
    d = {};
    d.tipo = 500;
    d.costoU = 30;
    EXPECT_DOUBLE_EQ(renglon::proponePrecio(d, instal).precio, 0);
    d.tipo = 100;
    d.editaPrecio = false;
    EXPECT_DOUBLE_EQ(renglon::proponePrecio(d, instal).precio, 0);
}

TEST_F(Captura, precioConIvaSeConvierteUnaSolaVez)
{
    instal.decimalesRedondeo = 2;
    instal.restPrecIncIVA = 1;
    const double ref = renglon::referenciaNeta(116, 16, 2);
    ASSERT_DOUBLE_EQ(ref, 100);
    EXPECT_DOUBLE_EQ(renglon::netoAlSalir(116, true, ref, 16, 600, instal), 100);
    EXPECT_DOUBLE_EQ(renglon::netoAlSalir(100, true, ref, 16, 600, instal), 100);
    // A cascade price of 116 was proposed as 100 already: leaving it untouched must not
    // divide it again (it differs from the list reference 90).
    EXPECT_DOUBLE_EQ(renglon::netoAlSalir(100, false, 90, 16, 600, instal), 100);
    // purchases are never converted
    EXPECT_DOUBLE_EQ(renglon::netoAlSalir(116, true, ref, 16, 200, instal), 116);
}

TEST_F(Captura, descuentoEnCascadaConValidezPorFecha)
{
    const auto c = renglon::cascada(1000, 10, 5, false, 2);
    EXPECT_DOUBLE_EQ(c.monto1, 100);
    EXPECT_DOUBLE_EQ(c.monto2, 45);
    EXPECT_DOUBLE_EQ(c.descuento, 145);
    EXPECT_DOUBLE_EQ(c.porcentaje, 14.5);
    const auto s = renglon::cascada(1000, 10, 5, true, 2);
    EXPECT_DOUBLE_EQ(s.monto2, 50);
    EXPECT_DOUBLE_EQ(s.descuento, 150);
    EXPECT_DOUBLE_EQ(s.porcentaje, 15);

    inserta(tabla("DSCAS_"), {{"CLIENTE", 5}, {"ARTICULO", "A1"}, {"FECVTOINI", 20260101}, {"FECVTOFIN", 20260131},
                              {"PRECIO", 50.0}, {"DESCTO01", 10.0}, {"DESCTO02", 5.0}, {"SOBRESUBTOTAL", 1}});
    const auto f = renglon::leeCascada(db(), instal, 5, QStringLiteral("A1"), 20260131);
    ASSERT_TRUE(f);
    EXPECT_DOUBLE_EQ(f->precio, 50);
    EXPECT_TRUE(f->sobreSubtotal);
    EXPECT_FALSE(renglon::leeCascada(db(), instal, 5, QStringLiteral("A1"), 20260201)) << "expired the day before";
    EXPECT_FALSE(renglon::leeCascada(db(), instal, 6, QStringLiteral("A1"), 20260115));

    // the proposal takes the cascade price and percentages for invoices
    instal.resPrecioAutomatico = 1;
    renglon::DatosPrecio d;
    d.tipo = 600;
    d.cascada = f;
    const auto p = renglon::proponePrecio(d, instal);
    EXPECT_TRUE(p.conCascada);
    EXPECT_DOUBLE_EQ(p.precio, 50);
    EXPECT_DOUBLE_EQ(p.p2, 5);
}

TEST_F(Captura, rangoDeCostoDeRecepcion)
{
    inserta(tabla("RANRE_"), {{"CODART", "A1"}, {"ALMACEN", 1}, {"LOTE", 0}, {"COSTOMIN", 10.0}, {"COSTOMAX", 12.0}});
    for (double p : {10.0, 12.0}) EXPECT_FALSE(renglon::fueraDeRango(db(), instal, QStringLiteral("A1"), p)) << p;
    for (double p : {9.99, 12.01}) EXPECT_TRUE(renglon::fueraDeRango(db(), instal, QStringLiteral("A1"), p)) << p;
    EXPECT_FALSE(renglon::fueraDeRango(db(), instal, QStringLiteral("SINRANGO"), 1000));
}

TEST_F(Captura, calculoInversoDesdeElTotal)
{
    impuesto(1, 16);
    articulo(QStringLiteral("A1"), {{"IMPTO1", 1}});
    FbTransaction tr(db());
    FbQuery q(db(), &tr);
    cPNombres n(q);
    n.inicializaVarsCalculoNormal();
    n.total = 232;
    n.cantidad = 2;
    n.calculoInverso(QStringLiteral("A1"));
    EXPECT_DOUBLE_EQ(n.importe, 200);
    EXPECT_DOUBLE_EQ(n.unitario, 100);
}

TEST(ReglasRenglon, precioDeVentaSugerido)
{
    EXPECT_DOUBLE_EQ(*renglon::precioVentaSugerido(80, 20, false, false, 0, 0), 100);
    EXPECT_DOUBLE_EQ(*renglon::precioVentaSugerido(80, 20, true, false, 0, 0), 96);
    EXPECT_DOUBLE_EQ(*renglon::precioVentaSugerido(80, 20, false, true, 16, 0), 116);
    // a margin of the whole price leaves nothing to divide by
    EXPECT_FALSE(renglon::precioVentaSugerido(80, 100, false, false, 0, 0));
    EXPECT_DOUBLE_EQ(*renglon::precioVentaSugerido(80, 100, true, false, 0, 0), 160);
}

// ---------------------------------------------------------------- cash payments

TEST(CobroContado, cuentaDeCuatroDigitos)
{
    EXPECT_EQ(*pagos::limpiaCuenta(QStringLiteral(" 1234 ,, 5678")), QStringLiteral("1234,5678"));
    EXPECT_EQ(*pagos::limpiaCuenta(QString()), QString());
    QString malo;
    EXPECT_FALSE(pagos::limpiaCuenta(QStringLiteral("1234,567"), &malo));
    EXPECT_EQ(malo, QStringLiteral("567"));
}

TEST(CobroContado, cambioYFaltante)
{
    pagos::CobroContado c;
    c.efectivo = 100;
    auto m = pagos::calculaMontos(c, 100, 0);
    EXPECT_FALSE(m.falta);
    EXPECT_EQ(m.cambio, QStringLiteral("0"));
    m = pagos::calculaMontos(c, 1250.5, 0);
    EXPECT_TRUE(m.falta);
    EXPECT_EQ(m.cambio, QStringLiteral("¡¡ FALTAN 1,150.50 !!"));
    c.dolares = 10;
    c.tipoCambio = 17.5;
    m = pagos::calculaMontos(c, 200, 0);
    EXPECT_DOUBLE_EQ(m.acumulado, 275);
    EXPECT_EQ(m.cambio, QStringLiteral("75"));
}

TEST_F(Captura, comisionSobreElMontoNetoDeLaTarjeta)
{
    instal.ComBancAvtivar = true;
    instal.ComBancIncluyeIVA = false;
    instal.ComBancPorcent = 2;
    instal.ComBancMontoMin = 100;
    const pagos::Comision nada;
    EXPECT_FALSE(pagos::calculaComision(100, nada, instal, 16, 0).aplica()) << "equal to the minimum";
    const auto c = pagos::calculaComision(1000, nada, instal, 16, 0);
    EXPECT_NEAR(c.comision, 23.2, 1e-9);
    EXPECT_NEAR(c.impto1, 3.2, 1e-9);
    // leaving the card amount again, now 1023.20, gives the same commission
    const auto otra = pagos::calculaComision(1000 + c.comision, c, instal, 16, 0);
    EXPECT_NEAR(otra.comision, 23.2, 1e-9);
    instal.ComBancIncluyeIVA = true;
    const auto con = pagos::calculaComision(1000, nada, instal, 16, 0);
    EXPECT_NEAR(con.comision, 20, 1e-9);
    EXPECT_NEAR(con.impto1, 16 * (20 / 1.16) * 0.01, 1e-9);
}

TEST_F(Captura, seisRenglonesDeCajonYUnaSolaComision)
{
    instal.ComBancAvtivar = true;
    instal.ComBancCodArt = QStringLiteral("comban");
    linea(600, QStringLiteral("A"), 7, 1, {QStringLiteral("X1"), 1, 100, 0, 16, 0, 1, 3});
    linea(600, QStringLiteral("A"), 7, 2, {QStringLiteral("X2"), 1, 100, 0, 16, 0, 1, 2});
    pagos::CobroContado c;
    c.efectivo = 50;
    c.tjMonto = 176.4;
    c.tjAprobacion = 123456;
    c.tjMarca = QStringLiteral("Visa");
    pagos::Comision com;
    com.comision = 2.32;
    com.impto1 = 0.32;
    com.tasa1 = 16;
    for (int vez = 0; vez < 2; ++vez) {
        UnidadTrabajo u(db());
        pagos::grabaCobro(u, {600, QStringLiteral("A"), 7}, c, 0, com, QStringLiteral("ANA"));
        u.commit();
    }
    const auto cajon = filas(QStringLiteral("select * from %1 order by TipoPago").arg(tabla("CAJON_")));
    ASSERT_EQ(cajon.size(), 6);
    for (const auto& f : cajon) EXPECT_EQ(f.value("STATUS").toInt(), 1) << "rewritten by the second Accept";
    EXPECT_DOUBLE_EQ(cajon[1].value("MONTOPAGO").toDouble(), 50);
    EXPECT_EQ(cajon[3].value("AUTORIZ").toString(), QStringLiteral("123456"));
    EXPECT_EQ(cajon[3].value("IDENT").toString(), QStringLiteral("Visa"));
    EXPECT_EQ(cajon[2].value("AUTORIZ").toString(), QStringLiteral("0"));

    const auto com1 = filas(QStringLiteral("select * from %1 where CodArt='COMBAN'").arg(tabla("MOVTO_")));
    ASSERT_EQ(com1.size(), 1) << "one commission line whatever the Accepts";
    EXPECT_EQ(com1[0].value("LINEA").toInt(), 3) << "after the document's last line";
    EXPECT_EQ(com1[0].value("ALMCEN").toInt(), 3);
    EXPECT_DOUBLE_EQ(com1[0].value("MONTO").toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(com1[0].value("PIMPTO1").toDouble(), 16);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("MOVTO_"))), 3);
}

TEST_F(Captura, fallaEnElCuartoRenglonNoDejaNada)
{
    rechaza("CAJON_", QStringLiteral("new.TipoPago = 4"));
    pagos::CobroContado c;
    c.efectivo = 50;
    try {
        UnidadTrabajo u(db());
        pagos::grabaCobro(u, {600, QStringLiteral(" "), 8}, c, 0, {}, QStringLiteral("ANA"));
        u.commit();
        FAIL() << "the refused row must reach the caller";
    } catch (const FbError& e) {
        EXPECT_TRUE(e.mensaje().contains(QStringLiteral("rechazado por la prueba"))) << e.mensaje().toStdString();
    }
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("CAJON_"))), 0);
}

// ---------------------------------------------------------------- credit

TEST(CobroCredito, plazosYLimiteDelSat)
{
    const auto cal = pagos::calculaPlazos(1000, 3, 0, pagos::Interes::Ninguno, 30, 20260105);
    ASSERT_EQ(cal.plazos.size(), 3u);
    EXPECT_DOUBLE_EQ(cal.plazos[0].capital, 334);
    EXPECT_DOUBLE_EQ(cal.plazos[1].capital, 334);
    EXPECT_DOUBLE_EQ(cal.plazos[2].capital, 332);
    EXPECT_EQ(cal.plazos[0].fecVto, 20260204) << "one period after the first date";
    EXPECT_DOUBLE_EQ(cal.sumaIntereses, 0);
    const auto fijo = pagos::calculaPlazos(1000, 4, 12, pagos::Interes::Fijo, 30, 20260105);
    EXPECT_DOUBLE_EQ(fijo.plazos[3].capital, 250);
    EXPECT_DOUBLE_EQ(fijo.plazos[0].intereses, 30);
    EXPECT_DOUBLE_EQ(fijo.pagoNivelado, 280);

    EXPECT_EQ(pagos::diasMaximosFecVto(20260620), 27);  // June has 30 days
    EXPECT_EQ(pagos::diasMaximosFecVto(20261220), 28);  // into January of the next year
    EXPECT_EQ(pagos::diasMaximosFecVto(20260131), 17);  // to 17 February
}

TEST_F(Captura, movimientosDeCreditoEnUnaTransaccion)
{
    instal.concCCFactu = 1;
    instal.concCCCgosAnticipos = 7;
    instal.concCCAbonAnticipos = 8;
    pagos::Credito c;
    c.docto = {600, QStringLiteral("A"), 15};
    c.cliente = 3;
    c.fecha = 20260620;
    c.prefijoRef = QStringLiteral("FAC");
    const auto cal = pagos::calculaPlazos(1000, 3, 0, pagos::Interes::Ninguno, 30, 20260620);
    const auto movs = pagos::movimientosPlazos(c, instal, cal, 100);
    ASSERT_EQ(movs.size(), 5u);
    {
        UnidadTrabajo u(db());
        pagos::grabaCredito(u, c, movs);
        u.commit();
    }
    const auto rows = filas(QStringLiteral("select * from %1 order by Renglon").arg(tabla("CCMOV_")));
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0].value("REFERENCIA").toString().trimmed(), QStringLiteral("FACA15"));
    EXPECT_EQ(rows[0].value("FACTURA").toString().trimmed(), QStringLiteral("A15"));
    EXPECT_EQ(rows[0].value("TIPO").toInt(), 7);
    EXPECT_EQ(rows[1].value("TIPO").toInt(), 8);
    EXPECT_EQ(rows[0].value("OBSERVACIONES").toString(), QStringLiteral("Crédito a Plazos, Pago de Anticipo de 3 Pagos"));
    EXPECT_EQ(rows[2].value("PLAZO").toInt(), 1);
    EXPECT_EQ(rows[4].value("OBSERVACIONES").toString(), QStringLiteral("Crédito a Plazos, Pago 3 de 3"));
    EXPECT_DOUBLE_EQ(rows[4].value("IMPORTE").toDouble(), 1000.0 / 3);
    EXPECT_EQ(rows[4].value("FECVTO").toInt(), pagos::sumaDias(20260620, 90));

    const auto normal = pagos::movimientosNormal(c, instal, 27, 1160, 0);
    ASSERT_EQ(normal.size(), 1u);
    EXPECT_EQ(normal[0].fecVto, 20260717);
    EXPECT_EQ(normal[0].observaciones, QStringLiteral("Crédito Normal por 27 Días"));
}

TEST_F(Captura, fallaDeUnMovimientoNoDejaCredito)
{
    instal.concCCFactu = 1;
    rechaza("CCMOV_", QStringLiteral("new.Plazo = 3"));
    pagos::Credito c;
    c.docto = {600, QStringLiteral("A"), 16};
    c.cliente = 3;
    c.fecha = 20260620;
    c.prefijoRef = QStringLiteral("FAC");
    const auto movs =
        pagos::movimientosPlazos(c, instal, pagos::calculaPlazos(900, 3, 0, pagos::Interes::Fijo, 7, 20260620), 0);
    EXPECT_THROW(
        {
            UnidadTrabajo u(db());
            pagos::grabaCredito(u, c, movs);
            u.commit();
        },
        FbError);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("CCMOV_"))), 0);
}

TEST(CalendarioPagos, referenciaConDigitoVerificador)
{
    EXPECT_EQ(pagos::conDigitoVerificador(QStringLiteral("123")), QStringLiteral("1234"));
    EXPECT_EQ(pagos::parteImporte(334.50), QStringLiteral("0033450"));
    EXPECT_EQ(pagos::parteImporte(120000.00), QStringLiteral("12000000"));
    const QString r = pagos::referenciaPago(QStringLiteral(" 0 "), true, 3, 45, 678, 20260717, 334.5);
    EXPECT_TRUE(r.startsWith(QStringLiteral("000030004500678202607170033450"))) << r.toStdString();
    EXPECT_EQ(r.size(), 31);
    EXPECT_EQ(pagos::referenciaPago(QString(), false, 0, 123456, 1, 20260101, 1).left(11),
              QStringLiteral("12345600001"));
}

// ---------------------------------------------------------------- origins

class Origenes : public Captura {
protected:
    origen::Entorno entorno()
    {
        origen::Entorno e;
        e.db = &db();
        e.inst = &instal;
        e.hoy = 20260115;
        e.mensaje = [this](const QString& t, const QString&) { vistos << t; };
        e.pregunta = [this](const QString& t, const QString&) {
            vistos << t;
            return respuesta;
        };
        e.bitacora = [this](const QString& t) { registro << t; };
        return e;
    }
    QStringList vistos, registro;
    bool respuesta = true;
};

TEST_F(Origenes, validacionDeCadaRenglon)
{
    documento(700, QStringLiteral(" "), 5, 20260115);
    documento(700, QStringLiteral("B"), 6, 20251231);
    origen(600, QStringLiteral("A"), 1, 700, QStringLiteral(" "), 5);
    struct Caso {
        const char* nombre;
        int oriTipo;
        const char* serie;
        int numero;
        bool noRepetir, soloMes, soloHoy;
        const char* mensaje;  // nullptr: stored
    };
    const Caso casos[] = {
        {"existe", 700, "", 5, false, false, false, nullptr},
        {"no existe", 700, "", 99, false, false, false, "El documento indicado no existe, favor de verificar"},
        {"repetido", 700, "", 5, true, false, false,
         "El documento ya se encuentra en el origen del documento: Factura-A1"},
        {"otro mes", 700, "b", 6, false, true, false, "El documento no pertenece al mes actual, tiene fecha del 31/dic/2025"},
        {"mes actual", 700, "", 5, false, true, false, nullptr},
        {"otro día", 700, "B", 6, false, false, true, "El documento no pertenece al día de hoy"},
    };
    for (const Caso& c : casos) {
        vistos.clear();
        auto e = entorno();
        e.noRepetir = c.noRepetir;
        e.soloMesActual = c.soloMes;
        e.soloHoy = c.soloHoy;
        e.nombreTipo = [](int t) { return t == 600 ? QStringLiteral("Factura") : QString::number(t); };
        origen::FilaOrigen f{c.oriTipo, QString::fromLatin1(c.serie), c.numero, 0, QString()};
        const bool r = origen::validaFila(e, {600, QStringLiteral("A"), 2}, f);
        EXPECT_EQ(r, c.mensaje == nullptr) << c.nombre;
        if (c.mensaje) {
            ASSERT_EQ(vistos.size(), 1) << c.nombre;
            EXPECT_EQ(vistos[0], QString::fromUtf8(c.mensaje)) << c.nombre;
        }
        EXPECT_FALSE(f.oriSerie.isEmpty()) << "an empty series is stored as a blank";
    }
}

TEST_F(Origenes, portalDeRemisionesFacturadas)
{
    documento(700, QStringLiteral("R"), 9, 20260115);
    struct Caso {
        int estado;
        const char* cuerpo;
        bool respuesta;
        bool esperado;
        const char* mensaje;
    };
    const Caso casos[] = {
        {200, "{\"Facturada\": true}", true, true, "Remisión R9 Facturada por Pagina Web, desea continuar?"},
        {200, "{\"Facturada\": true}", false, false, "Remisión R9 Facturada por Pagina Web, desea continuar?"},
        {200, "{\"Facturada\": false}", true, true, nullptr},
        {200, "no es json", true, true, nullptr},
        {500, "{}", true, false, "No se pudo verificar la remisión Facturada en Pagina, favor de intentar mas tarde"},
    };
    for (const Caso& c : casos) {
        ServicioFalso s(c.estado, c.cuerpo);
        vistos.clear();
        respuesta = c.respuesta;
        auto e = entorno();
        e.ftsActivo = 1;
        e.ftsSucursal = 4;
        e.rfc = QStringLiteral("AAA010101AAA");
        e.portalBase = s.url();
        origen::FilaOrigen f{700, QStringLiteral("R"), 9, 0, QString()};
        EXPECT_EQ(origen::validaFila(e, {600, QStringLiteral("A"), 2}, f), c.esperado) << c.cuerpo;
        if (c.mensaje) {
            ASSERT_EQ(vistos.size(), 1);
            EXPECT_EQ(vistos[0], QString::fromUtf8(c.mensaje));
        } else {
            EXPECT_TRUE(vistos.isEmpty());
        }
        EXPECT_NE(s.peticion().find("GET /s/api/remision/existe/r/AAA010101AAA/4/R/9 "), std::string::npos)
            << s.peticion();
    }
    // only an invoice taking a delivery note asks the portal
    {
        ServicioFalso s(500);
        auto e = entorno();
        e.ftsActivo = 1;
        e.portalBase = s.url();
        origen::FilaOrigen f{700, QStringLiteral("R"), 9, 0, QString()};
        EXPECT_TRUE(origen::validaFila(e, {2000, QStringLiteral("A"), 2}, f));
        e.ftsActivo = 0;
        EXPECT_TRUE(origen::validaFila(e, {600, QStringLiteral("A"), 2}, f));
        EXPECT_EQ(s.atendidas(), 0);
    }
}

TEST_F(Origenes, portalQueNoContestaSeAceptaTrasElTiempoLimite)
{
    documento(700, QStringLiteral("R"), 9, 20260115);
    PuertoMudo mudo;
    ASSERT_GT(mudo.puerto(), 0);
    auto e = entorno();
    e.ftsActivo = 1;
    e.portalMs = 300;
    e.portalBase = mudo.url(QString());
    origen::FilaOrigen f{700, QStringLiteral("R"), 9, 0, QString()};
    EXPECT_TRUE(origen::validaFila(e, {600, QStringLiteral("A"), 2}, f));
    EXPECT_TRUE(vistos.isEmpty());
    EXPECT_EQ(registro.size(), 1) << "the failure goes to the activity log";
}

TEST_F(Origenes, remisionesDelDiaSinFacturar)
{
    documento(700, QStringLiteral("A"), 1, 20260115, {{"CLIPRO", 3}});
    documento(700, QStringLiteral("A"), 2, 20260115, {{"CLIPRO", 9998}});  // cancelled
    documento(700, QStringLiteral("A"), 3, 20260115, {{"CLIPRO", 3}});     // lines sum zero
    documento(700, QStringLiteral("A"), 4, 20260114, {{"CLIPRO", 3}});     // another day
    documento(700, QStringLiteral("A"), 5, 20260115, {{"CLIPRO", 3}});     // invoiced
    for (int k : {1, 2, 4, 5}) linea(700, QStringLiteral("A"), k, 1, {QStringLiteral("X"), 1, 10});
    origen(600, QStringLiteral("F"), 1, 700, QStringLiteral("A"), 5);
    const auto l = origen::remisionesDelDia(db(), instal, 20260115);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].oriNoDocto, 1);
}

TEST(Origen, tablaDeLasPartesPorTipo)
{
    EXPECT_EQ(origen::tablaPartes(650), QStringLiteral("PROVE_"));
    EXPECT_EQ(origen::tablaPartes(100), QStringLiteral("CENTR_"));
    EXPECT_EQ(origen::tablaPartes(300003), QStringLiteral("CLIEN_"));
}

// ---------------------------------------------------------------- journal entries

class PolizasOrigen : public Captura {
protected:
    void lineaPoliza(const origen::Poliza& p, int renglon, const QString& concepto)
    {
        inserta(tabla("CONP2_"), {{"CLASEPOL", p.clase}, {"FECHAPOL", p.fecha}, {"TIPOPOL", p.tipo},
                                  {"NUMPOL", p.numero}, {"RENGLON", renglon}, {"CTAMAYOR", 1100 + renglon},
                                  {"CONCEPTO", concepto}, {"IMPORTE", 10.0 * renglon}, {"MUSUARIO", "OTRO"}});
    }
    void cabecera(const origen::Poliza& p, const QString& concepto)
    {
        inserta(tabla("CONPE_"), {{"CLASEPOL", p.clase}, {"FECHAPOL", p.fecha}, {"TIPOPOL", p.tipo},
                                  {"NUMPOL", p.numero}, {"SERIEDOCTO", " "}, {"CONCEPTO", concepto}});
    }
};

TEST_F(PolizasOrigen, copiaLasLineasTrasLasDeLaPolizaEnOrdenDeOrigen)
{
    const origen::Poliza nueva{1, 20260131, QStringLiteral("D"), 50};
    const origen::Poliza o1{1, 20260110, QStringLiteral("I"), 7};
    const origen::Poliza o2{1, 20260105, QStringLiteral("E"), 3};
    lineaPoliza(nueva, 0, QStringLiteral("propia 0"));
    lineaPoliza(nueva, 1, QStringLiteral("propia 1"));
    for (int r : {2, 0, 1}) lineaPoliza(o1, r, QStringLiteral("o1-%1").arg(r));
    for (int r : {5, 4}) lineaPoliza(o2, r, QStringLiteral("o2-%1").arg(r));
    reloj::RelojFijo reloj(QDateTime(QDate(2026, 2, 1), QTime(8, 30)));
    {
        UnidadTrabajo u(db());
        EXPECT_EQ(origen::copiaLineasOrigen(u, nueva, {o1, o2}, QStringLiteral("ANA")), 5);
        u.commit();
    }
    const auto l = filas(QStringLiteral("select Renglon, Concepto, MUsuario, MFecha from %1 where NumPol=50 "
                                        "order by Renglon")
                             .arg(tabla("CONP2_")));
    QStringList conceptos;
    for (const auto& f : l) conceptos << f.value("CONCEPTO").toString();
    EXPECT_EQ(conceptos, (QStringList{"propia 0", "propia 1", "o1-0", "o1-1", "o1-2", "o2-4", "o2-5"}));
    EXPECT_EQ(l[6].value("RENGLON").toInt(), 6);
    EXPECT_EQ(l[2].value("MUSUARIO").toString(), QStringLiteral("ANA"));
    EXPECT_EQ(l[2].value("MFECHA").toDateTime(), QDateTime(QDate(2026, 2, 1), QTime(8, 30)));
}

TEST_F(PolizasOrigen, unaFallaNoCopiaNada)
{
    const origen::Poliza nueva{1, 20260131, QStringLiteral("D"), 50};
    const origen::Poliza o1{1, 20260110, QStringLiteral("I"), 7};
    const origen::Poliza o2{1, 20260105, QStringLiteral("E"), 3};
    for (int r : {0, 1, 2}) lineaPoliza(o1, r, QStringLiteral("o1"));
    for (int r : {0, 1}) lineaPoliza(o2, r, QStringLiteral("o2"));
    rechaza("CONP2_", QStringLiteral("new.NumPol = 50 and new.Concepto = 'o2'"));
    EXPECT_THROW(
        {
            UnidadTrabajo u(db());
            origen::copiaLineasOrigen(u, nueva, {o1, o2}, QStringLiteral("ANA"));
            u.commit();
        },
        FbError);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where NumPol=50").arg(tabla("CONP2_"))), 0);
}

TEST_F(PolizasOrigen, busquedaPorPalabrasDelConcepto)
{
    struct P {
        origen::Poliza p;
        const char* concepto;
        bool conLineas, conCabecera;
    };
    const P polizas[] = {
        {{1, 20260110, "D", 1}, "Pago de RENTA y luz", true, true},     // renta & luz
        {{1, 20260111, "D", 2}, "renta del local", true, true},         // renta without luz
        {{1, 20260112, "D", 3}, "agua potable", false, true},           // agua, header only
        {{1, 20260113, "D", 4}, "luz", true, true},
        {{2, 20260114, "D", 5}, "agua", true, true},                    // another class
        {{1, 20260115, "D", 6}, "", true, false},                        // lines without header
    };
    for (const P& p : polizas) {
        if (p.conCabecera) cabecera(p.p, QString::fromUtf8(p.concepto));
        if (p.conLineas) lineaPoliza(p.p, 0, QStringLiteral("x"));
    }
    origen::FiltroPolizas f;
    f.clase = 1;
    f.concepto = QStringLiteral("renta&luz agua");
    QList<int> numeros;
    for (const auto& r : origen::buscaPolizas(db(), instal, f)) numeros << r.numero;
    std::sort(numeros.begin(), numeros.end());
    EXPECT_EQ(numeros, (QList<int>{1, 3}));

    f.concepto.clear();
    numeros.clear();
    for (const auto& r : origen::buscaPolizas(db(), instal, f)) numeros << r.numero;
    std::sort(numeros.begin(), numeros.end());
    EXPECT_EQ(numeros, (QList<int>{1, 2, 3, 4, 6})) << "each entry once";

    f.fechaDel = 20260111;
    f.fechaAl = 20260112;
    EXPECT_EQ(origen::buscaPolizas(db(), instal, f).size(), 2);
    f.fechaAl = 0;   // one date alone: the 30-day box decides
    f.ultimos30 = true;
    f.hoy = 20260210;
    EXPECT_EQ(origen::buscaPolizas(db(), instal, f).size(), 4) << "the 11th and after";
    EXPECT_EQ(origen::finDeMes(20240215), 20240229);
}

