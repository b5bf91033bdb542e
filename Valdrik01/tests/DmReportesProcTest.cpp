// The report procedures of the company database, selected from as the report screens do,
// against figures worked out by hand: sales per customer, purchases per supplier, stock
// at a date, supplier payments with their CFDI, the movement summary, the live labels,
// entered against labelled production and the journal analysis.
#include "DmExistPrueba.h"

namespace {

using dmprueba::Linea;

class ReportesProc : public EmpresaExist {
protected:
    QStringList tablas() const override
    {
        return dmprueba::tablasExistencias() << "CLIEN_"
                                             << "PROVE_"
                                             << "FAMIL_"
                                             << "CPMOV_"
                                             << "CPCON_"
                                             << "CLIDE_"
                                             << "ADXEN_"
                                             << "ADXAR_"
                                             << "ADXDE_"
                                             << "RCORR_"
                                             << "RLECM_"
                                             << "CONCU_"
                                             << "CONP2_"
                                             << "CONPE_"
                                             << "CONCE_";
    }
    // A document with one line.
    void doc(int tipo, const QString& serie, int noDocto, int fecha, QVariant cliPro, double cant1,
             double neto, double costoP = 0, const QString& art = QStringLiteral("ART1"),
             int lote = 0)
    {
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro) values "
                               "(:p1, :p2, :p3, :p4, :p5)")
                    .arg(t("DOCTO_")),
                {tipo, serie, noDocto, fecha, cliPro});
        Linea l;
        l.tipo = tipo;
        l.serie = serie;
        l.noDocto = noDocto;
        l.codArt = art;
        l.lote = lote;
        l.cant1 = cant1;
        l.cant2 = cant1;
        l.mnMonto = neto;
        l.costoP = costoP;
        linea(l);
    }
    void parte(const char* codigoTabla, int codigo, const QString& nombre)
    {
        ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre, RFC) values (:p1, 0, :p2, "
                               "'XAXX010101000')")
                    .arg(t(QString::fromLatin1(codigoTabla))),
                {codigo, nombre});
    }
};

// --------------------------------------------------------------- sales and purchases

class VentasPorCliente : public ReportesProc {
protected:
    QList<QMap<QString, QVariant>> ventas(const QString& rangos = QStringLiteral(" "),
                                          int fecIni = 20240101)
    {
        return filas(QStringLiteral("select * from VtasTotXClte01(:p1, 20240131, :p2, :p3, :p4, "
                                    ":p5, :p6)"),
                     {fecIni, t("DOCTO_"), t("MOVTO_"), t("CLIEN_"), t("ARTIC_"), rangos});
    }
    void SetUp() override
    {
        ReportesProc::SetUp();
        parte("CLIEN_", 1, QStringLiteral("Cliente Uno"));
        doc(600, QStringLiteral("A"), 1, 20240110, 1, 10, 1000, 60);
        doc(800, QStringLiteral("A"), 2, 20240112, 1, 1, 100, 70);
        doc(600, QStringLiteral("B"), 7, 20240115, 99, 2, 200, 50);  // customer not in catalog
        doc(600, QStringLiteral("A"), 3, 20240205, 1, 5, 500, 10);   // after the period
    }
};

TEST_F(VentasPorCliente, FacturasMenosDevolucionesConUtilidadYTotalesEnCadaRenglon)
{
    const auto r = ventas();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0]["CLIENTE"].toInt(), 1);
    EXPECT_EQ(r[0]["NOMBRE"].toString(), QStringLiteral("Cliente Uno"));
    EXPECT_EQ(r[0]["NDOCTOS"].toInt(), 2);
    EXPECT_CERCA(r[0]["TCANT1"], 9);
    EXPECT_CERCA(r[0]["SUBTOT"], 900);
    EXPECT_CERCA(r[0]["UTILIDAD"], 370);
    EXPECT_EQ(r[1]["CLIENTE"].toInt(), 99);
    EXPECT_EQ(r[1]["NOMBRE"].toString(), QStringLiteral("B7"));
    EXPECT_CERCA(r[1]["UTILIDAD"], 100);
    for (const auto& f : r) {
        EXPECT_CERCA(f["TOTGRAL"], 1100);
        EXPECT_CERCA(f["TOTUTIL"], 470);
        EXPECT_CERCA(f["TOTCANT1"], 11);
    }
    const auto uno = ventas(QStringLiteral(" and c.Codigo = 1"));
    ASSERT_EQ(uno.size(), 1);
    EXPECT_CERCA(uno[0]["TOTGRAL"], 900);
    EXPECT_TRUE(ventas(QStringLiteral(" "), 20240301).isEmpty());
}

TEST_F(ReportesProc, ComprasPorProveedorRecepcionesMenosDevoluciones)
{
    parte("PROVE_", 5, QStringLiteral("Proveedor Cinco"));
    doc(200, QStringLiteral(" "), 1, 20240103, 5, 4, 400);
    doc(300, QStringLiteral(" "), 2, 20240104, 5, 1, 100);
    doc(200, QStringLiteral(" "), 3, 20240105, 8, 2, 50);           // supplier not in catalog
    doc(200, QStringLiteral(" "), 4, 20240106, QVariant(), 1, 10);  // header without supplier
    const auto r = filas(QStringLiteral("select * from ComprasTotXProv01(20240101, 20240131, :p1, "
                                        ":p2, :p3, :p4, ' ') order by PROVEEDOR"),
                         {t("DOCTO_"), t("MOVTO_"), t("PROVE_"), t("ARTIC_")});
    ASSERT_EQ(r.size(), 3);
    EXPECT_TRUE(r[0]["PROVEEDOR"].isNull());
    EXPECT_CERCA(r[0]["SUBTOT"], 10);
    EXPECT_EQ(r[1]["PROVEEDOR"].toInt(), 5);
    EXPECT_EQ(r[1]["NOMBRE"].toString(), QStringLiteral("Proveedor Cinco"));
    EXPECT_EQ(r[1]["NDOCTOS"].toInt(), 2);
    EXPECT_CERCA(r[1]["TCANT1"], 3);
    EXPECT_CERCA(r[1]["SUBTOT"], 300);
    EXPECT_TRUE(r[2]["NOMBRE"].isNull());
    for (const auto& f : r) {
        EXPECT_CERCA(f["TOTGRAL"], 360);
        EXPECT_CERCA(f["TOTCANT1"], 6);
    }
}

// --------------------------------------------------------------- stock at a date

TEST_F(ReportesProc, ExistenciaALaFechaConRemisionesFacturadasYCajas)
{
    unidad(1, 12);
    unidad(2, 1);
    articulo(QStringLiteral("ART1"), 0, 0, 0, 1, 2);
    doc(200, QStringLiteral(" "), 1, 20240102, 5, 2, 240);     // 2 boxes of 12
    doc(700, QStringLiteral(" "), 2, 20240103, 1, 3, 90, 10);  // not invoiced
    doc(700, QStringLiteral(" "), 3, 20240104, 1, 2, 60, 10);  // invoiced by 600-9
    doc(600, QStringLiteral(" "), 9, 20240105, 1, 2, 60, 10);
    origen(600, QStringLiteral(" "), 9, 700, QStringLiteral(" "), 3);
    doc(500, QStringLiteral(" "), 4, 20240301, 1, 7, 0, 10);  // after the date
    doc(100, QStringLiteral(" "), 5, 20240102, 0, 0, 0.004, 0, QStringLiteral("ART0"));

    auto existencias = [this](const QString& rangos, int aplicaFac, int aplicaRem) {
        return filas(QStringLiteral("select * from InvExistALaFecha(20240131, :p1, :p2, :p3, :p4, "
                                    ":p5, :p6, :p7, :p8)"),
                     {t("DOCTO_"), t("MOVTO_"), t("ARTIC_"), t("UNIDA_"), t("DOCOR_"), rangos,
                      aplicaFac, aplicaRem});
    };
    auto r = existencias(QStringLiteral(" "), 1, 1);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0]["CODART"].toString(), QStringLiteral("ART0"));
    EXPECT_CERCA(r[0]["CANT1"], 0);
    EXPECT_NEAR(r[0]["COSTO"].toDouble(), 0.004, 1e-9) << "returned: not the last group";
    EXPECT_EQ(r[1]["CODART"].toString(), QStringLiteral("ART1"));
    EXPECT_CERCA(r[1]["CANT1"], 24 - 3 - 2);
    EXPECT_CERCA(r[1]["COSTO"], 240 - 30 - 20);

    EXPECT_TRUE(existencias(QStringLiteral(" and m.CodArt = 'ART0'"), 1, 1).isEmpty())
        << "the last group with nothing in it is left out";

    // Invoices that do not move stock leave it to the delivery notes, invoiced or not.
    r = existencias(QStringLiteral(" and m.CodArt = 'ART1'"), 0, 1);
    ASSERT_EQ(r.size(), 1);
    EXPECT_CERCA(r[0]["CANT1"], 24 - 3 - 2);
    r = existencias(QStringLiteral(" and m.CodArt = 'ART1'"), 0, 0);
    EXPECT_CERCA(r[0]["CANT1"], 24);
}

// --------------------------------------------------------------- supplier payments

TEST_F(ReportesProc, PagosAProveedoresConSuCfdiImportado)
{
    parte("PROVE_", 5, QStringLiteral("Proveedor Cinco"));
    const QString concepto = QStringLiteral(
                                 "insert into %1 (Codigo, Nombre, CargoAbono) values "
                                 "(:p1, :p2, :p3)")
                                 .arg(t("CPCON_"));
    ejecuta(concepto, {1, QStringLiteral("Factura"), QStringLiteral("C")});
    ejecuta(concepto, {2, QStringLiteral("Pago"), QStringLiteral("A")});
    const QString movimiento =
        QStringLiteral(
            "insert into %1 (Referencia, Fecha, Renglon, Cliente, Tipo, Factura, "
            "TipoDoc, Serie, NoDocto, MNImporte, TCambio) values (:p1, :p2, 1, 5, :p3, "
            "'FAC-1', :p4, 'A', 1, :p5, 1)")
            .arg(t("CPMOV_"));
    ejecuta(movimiento, {QStringLiteral("F1"), 20240105, 1, 200, 1160.0});
    ejecuta(movimiento, {QStringLiteral("P1"), 20240110, 2, QVariant(), 500.0});
    ejecuta(movimiento, {QStringLiteral("P2"), 20240120, 2, QVariant(), 660.0});
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro, CFDIUUID) values "
                           "(200, 'A', 1, 20240105, 5, 'UUID-1')")
                .arg(t("DOCTO_")));
    ejecuta(
        QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, MNMonto, pImpto1, MNImpto1) "
                       "values (200, 'A', 1, 1, 1000, 16, 160)")
            .arg(t("MOVTO_")));
    ejecuta(QStringLiteral("insert into %1 (Sesion, Archivo, UUID, CFDIFecha, CFDIFechaTimbrado, "
                           "Total) values ('S1', 1, 'UUID-1', 0, 20240106, 1160)")
                .arg(t("ADXEN_")));

    auto pagos = [this](const QString& abonos) {
        return filas(
            QStringLiteral("select * from SATDevolProve01('Mi Empresa', :p1, :p2, :p3, :p4, "
                           ":p5, :p6, :p7, :p8, :p9, 20240101, 20240131, '1', :p10)"),
            {t("ADXDE_"), t("CPMOV_"), t("CPCON_"), t("DOCTO_"), t("MOVTO_"), t("PROVE_"),
             t("CLIDE_"), t("ADXEN_"), t("ADXAR_"), abonos});
    };
    const auto r = pagos(QStringLiteral(" 2 "));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0]["EMPRESA"].toString(), QStringLiteral("Mi Empresa"));
    EXPECT_EQ(r[0]["NOMCLIENTE"].toString(), QStringLiteral("Proveedor Cinco"));
    EXPECT_EQ(r[0]["CFDIUUID"].toString(), QStringLiteral("UUID-1"));
    EXPECT_EQ(r[0]["FECHA"].toInt(), 20240120) << "the latest payment";
    EXPECT_CERCA(r[0]["IMPORTEPAGO"], 660);
    EXPECT_EQ(r[0]["FECFAC"].toInt(), 20240105);
    EXPECT_TRUE(r[0]["CFDIFECHADATE"].isNull());
    EXPECT_EQ(r[0]["CFDIFECHATIMBRADODATE"].toDateTime().date(), QDate(2024, 1, 6));
    EXPECT_CERCA(r[0]["XMLTOTAL"], 1160);
    // paid twice, the invoice's lines still count once
    EXPECT_CERCA(r[0]["SUBTOTAL"], 1000);
    EXPECT_CERCA(r[0]["IMPTO16"], 160);
    EXPECT_CERCA(r[0]["IMPTO0"], 0);
    EXPECT_CERCA(r[0]["TOTAL"], 1160);

    // The concept lists are only searched: a list that is not one matches nothing.
    EXPECT_TRUE(pagos(QStringLiteral("2) or (1=1")).isEmpty());
    EXPECT_TRUE(pagos(QStringLiteral("3")).isEmpty());
}

// --------------------------------------------------------------- movement summary

TEST_F(ReportesProc, ResumenDeMovimientosPorArticuloYAlmacen)
{
    ejecuta(QStringLiteral("insert into %1 (CenCos, Depto, Nombre) values (3, 0, 'Abarrotes')")
                .arg(t("FAMIL_")));
    articulo(QStringLiteral("ART1"));
    ejecuta(QStringLiteral("update %1 set Linea = 3 where Codigo = 'ART1'").arg(t("ARTIC_")));
    doc(100, QStringLiteral(" "), 1, 20231220, 0, 10, 100);  // before the period
    doc(200, QStringLiteral(" "), 2, 20240105, 0, 5, 50);
    doc(700, QStringLiteral(" "), 3, 20240106, 1, 2, 20);  // invoiced by 600-4
    origen(600, QStringLiteral(" "), 4, 700, QStringLiteral(" "), 3);
    doc(600, QStringLiteral(" "), 4, 20240107, 1, 2, 20);
    doc(700, QStringLiteral("B"), 5, 20240108, 1, 1, 10);  // not invoiced
    doc(20, QStringLiteral(" "), 6, 20240109, 1, 7, 70);   // a quote: moves nothing
    doc(500, QStringLiteral(" "), 7, 20240301, 0, 9, 90);  // after the period
    doc(100, QStringLiteral(" "), 8, 20240110, 0, 4, 40, 0, QStringLiteral("ART1"), 2);

    auto resumen = [this](int lote) {
        return filas(QStringLiteral("select * from pr0009ResumenMovtos(20240101, 20240131, :p1, "
                                    ":p2, :p3, :p4, :p5, :p6, '') order by LOTE"),
                     {lote, t("DOCTO_"), t("DOCOR_"), t("MOVTO_"), t("ARTIC_"), t("FAMIL_")});
    };
    auto r = resumen(0);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0]["LINEA"].toInt(), 3);
    EXPECT_EQ(r[0]["NOMLIN"].toString(), QStringLiteral("Abarrotes"));
    EXPECT_EQ(r[0]["CODIGO"].toString(), QStringLiteral("ART1"));
    EXPECT_TRUE(r[0]["LOTE"].isNull());
    EXPECT_CERCA(r[0]["SALINIC1"], 10);
    EXPECT_CERCA(r[0]["TOTENTC1"], 9);
    EXPECT_CERCA(r[0]["TOTSALC1"], 3);
    EXPECT_CERCA(r[0]["SALDOC1"], 16);
    EXPECT_CERCA(r[0]["SALDOI"], 0);

    r = resumen(1);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[1]["LOTE"].toInt(), 2);
    EXPECT_CERCA(r[1]["TOTENTC1"], 4);
    EXPECT_CERCA(r[0]["SALDOC1"], 12);
}

// --------------------------------------------------------------- slaughterhouse

TEST_F(ReportesProc, EtiquetasVivasSegunCuales)
{
    articulo(QStringLiteral("RES"));
    const QString sql = QStringLiteral(
                            "insert into %1 (Tipo, Fecha, CodArt, NumFolio, Status, "
                            "Vendido, Borrado, Peso, StatusInv) values (1, :p1, 'RES', "
                            ":p2, :p3, :p4, :p5, :p6, 0)")
                            .arg(t("RCORR_"));
    ejecuta(sql, {20240102, 2, 0, 0, 0, 10.5});
    ejecuta(sql, {20240101, 5, 0, 1, QVariant(), 11});  // sold
    ejecuta(sql, {20240101, 4, 0, QVariant(), 0, 12});  // live, never sold
    ejecuta(sql, {20240101, 3, 1, QVariant(), 0, 13});  // not live
    ejecuta(sql, {20240103, 1, 0, 0, 1, 14});           // deleted
    auto etiquetas = [this](QVariant cuales, const QString& rangos = QStringLiteral(" ")) {
        QList<int> folios;
        for (const auto& f : filas(QStringLiteral("select * from Kv3EtiquetasVivas(:p1, :p2, :p3, "
                                                  ":p4, :p5)"),
                                   {cuales, t("RCORR_"), t("RLECM_"), t("ARTIC_"), rangos}))
            folios << f["FOLIO"].toInt();
        return folios;
    };
    EXPECT_EQ(etiquetas(0), (QList<int>{4, 2}));
    EXPECT_EQ(etiquetas(1), (QList<int>{5}));
    EXPECT_EQ(etiquetas(-1), (QList<int>{4, 5, 2}));
    EXPECT_EQ(etiquetas(7), (QList<int>{3, 4, 5, 2}));
    EXPECT_EQ(etiquetas(QVariant()), (QList<int>{3, 4, 5, 2}));
    EXPECT_EQ(etiquetas(-2, QStringLiteral(" AND m.Fecha = 20240102")), (QList<int>{2}));
    const auto f = filas(QStringLiteral("select * from Kv3EtiquetasVivas(0, :p1, :p2, :p3, '')"),
                         {t("RCORR_"), t("RLECM_"), t("ARTIC_")});
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f[0]["NOMBRE"].toString(), QStringLiteral("Artículo RES"));
    EXPECT_EQ(f[0]["CONSALIDA"].toInt(), 1);
    EXPECT_CERCA(f[0]["PESO"], 12);
}

TEST_F(ReportesProc, EntradasContraProduccionEtiquetada)
{
    articulo(QStringLiteral("RES"));
    doc(100, QStringLiteral(" "), 1, 20240102, 0, 10, 0, 0, QStringLiteral("RES"));
    doc(100, QStringLiteral(" "), 2, 20240102, 0, 5, 0, 0, QStringLiteral("RES"));
    const QString sql = QStringLiteral(
                            "insert into %1 (Tipo, Fecha, CodArt, NumFolio, Peso) "
                            "values (1, 20240102, 'RES', :p1, :p2)")
                            .arg(t("RCORR_"));
    ejecuta(sql, {1, 4.0});
    ejecuta(sql, {2, 6.0});
    ejecuta(sql, {3, QVariant()});
    const auto r = filas(QStringLiteral("select * from Kv4EntraVSProd('where mov.Tipo = 100', "
                                        "'where rc.Fecha = 20240102', :p1, :p2, :p3, :p4) "
                                        "order by TDOCCANT1 desc"),
                         {t("MOVTO_"), t("ARTIC_"), t("RCORR_"), t("FAMIL_")});
    ASSERT_EQ(r.size(), 2);
    EXPECT_CERCA(r[0]["TDOCCANT1"], 15);
    EXPECT_CERCA(r[0]["TCORCANT1"], 0);
    EXPECT_CERCA(r[1]["TCORCANT1"], 10);
    EXPECT_EQ(r[1]["TCORCANT2"].toInt(), 2) << "labels with a weight";
    EXPECT_EQ(r[1]["NOMBRE"].toString(), QStringLiteral("Artículo RES"));
}

// --------------------------------------------------------------- journal analysis

class AnalisisPolizas : public ReportesProc {
protected:
    void SetUp() override
    {
        ReportesProc::SetUp();
        cuenta(4100, 0, QStringLiteral("Ventas"), 3, 0, 1);
        cuenta(5100, 0, QStringLiteral("Gastos"), 4, 0, 0);
        cuenta(5100, 1, QStringLiteral("  Papeleria "), 4, 0, 0);
        const QString periodo = QStringLiteral(
                                    "insert into %1 (Codigo, Periodo, Nombre, FecIni, "
                                    "FecFin) values (2024, :p1, :p2, :p3, :p4)")
                                    .arg(t("CONCE_"));
        ejecuta(periodo, {0, QStringLiteral("Ejercicio 2024"), 20240101, 20241231});
        ejecuta(periodo, {1, QStringLiteral("Enero"), 20240101, 20240131});
        renglon(4100, 0, 1, 100, 20240115);
        renglon(5100, 1, 0, 100, 20240116);
        renglon(7777, 0, 0, 50, 20240117);  // no chart row for its major account
    }
    void cuenta(int mayor, int sub, const QString& nombre, int tipo, int subTipo, int naturaleza)
    {
        ejecuta(
            QStringLiteral("insert into %1 (CtaMayor, SubCta, SSubCta, SSSubCta, SubCta05, "
                           "SubCta06, SubCta07, SubCta08, SubCta09, SubCta10, Nombre, TipoCta, "
                           "SubTipo, Naturaleza, Divisa) values (:p1, :p2, 0, 0, 0, 0, 0, 0, 0, "
                           "0, :p3, :p4, :p5, :p6, 0)")
                .arg(t("CONCU_")),
            {mayor, sub, nombre, tipo, subTipo, naturaleza});
    }
    void renglon(int mayor, int sub, int tMovto, double importe, int fecha)
    {
        ejecuta(
            QStringLiteral("insert into %1 (ClasePol, FechaPol, TipoPol, NumPol, Renglon, "
                           "CtaMayor, SubCta, SSubCta, SSSubCta, SubCta05, SubCta06, SubCta07, "
                           "SubCta08, SubCta09, SubCta10, TMovto, Importe, Concepto) values (1, "
                           ":p1, 'D', 1, :p2, :p3, :p4, 0, 0, 0, 0, 0, 0, 0, 0, :p5, :p6, "
                           "'Renglon')")
                .arg(t("CONP2_")),
            {fecha, mayor * 10 + sub, mayor, sub, tMovto, importe});
    }
    QList<QMap<QString, QVariant>> analisis(int fecIni)
    {
        return filas(
            QStringLiteral("select * from conPolAnalisis('Mi Empresa', :p1, :p2, :p3, :p4, "
                           ":p5, '') order by CTAMAYOR, SUBCTA, BALANCEGENERALPASIVOCAPITALACUM"),
            {t("CONCE_"), t("CONP2_"), t("CONPE_"), t("CONCU_"), fecIni});
    }
};

TEST_F(AnalisisPolizas, SaldosPorNaturalezaYResultadoDelEjercicio)
{
    const auto r = analisis(20240101);
    ASSERT_EQ(r.size(), 6);
    const auto& ventas = r[0];
    EXPECT_EQ(ventas["CTAMAYOR"].toInt(), 4100);
    EXPECT_EQ(ventas["NOMCTAMAYOR"].toString(), QStringLiteral("Ventas"));
    EXPECT_CERCA(ventas["SALDO"], 100);
    EXPECT_CERCA(ventas["ABONOS"], 100);
    EXPECT_CERCA(ventas["CARGOS"], 0);
    EXPECT_CERCA(ventas["ESTADORESULTADOSACUM"], 100);
    EXPECT_EQ(ventas["NATURALEZA"].toString(), QStringLiteral("Acreedora"));
    EXPECT_EQ(ventas["TIPOCTA"].toString(), QStringLiteral("ER - 01 - Ingresos "));
    EXPECT_EQ(ventas["SUBTIPOCTA"].toString(), QStringLiteral("Ventas         "));
    EXPECT_EQ(ventas["POLMESTEXTO"].toString(), QStringLiteral("01 - Enero     "));
    EXPECT_EQ(ventas["FECHAMES"].toString(), QStringLiteral("202401"));
    EXPECT_EQ(ventas["EJERCICIO"].toInt(), 2024);
    EXPECT_EQ(ventas["NOMPERIODO"].toString(), QStringLiteral("Enero"));
    EXPECT_EQ(ventas["NOMEJERCICIO"].toString(), QStringLiteral("Ejercicio 2024"));
    EXPECT_EQ(ventas["EMPRESA"].toString(), QStringLiteral("Mi Empresa"));

    const auto& gastos = r[1];
    EXPECT_EQ(gastos["SUBCTA"].toInt(), 1);
    EXPECT_EQ(gastos["NOMSUBCTA"].toString(), QStringLiteral("Papeleria"));
    EXPECT_EQ(gastos["NOMCTAMAYOR"].toString(), QStringLiteral("Gastos"));
    EXPECT_CERCA(gastos["SALDO"], 100);
    EXPECT_CERCA(gastos["ESTADORESULTADOSACUM"], -100);
    EXPECT_EQ(gastos["DIVISACTA"].toString(), QStringLiteral("Moneda Nacional  "));

    const auto& sinCatalogo = r[2];
    EXPECT_EQ(sinCatalogo["CTAMAYOR"].toInt(), 7777);
    EXPECT_CERCA(sinCatalogo["SALDO"], 0);
    EXPECT_EQ(sinCatalogo["NOMCTAMAYOR"].toString(), QString());

    // the result of the year, on the capital side: one row per account and month
    QList<double> resultado;
    for (int i = 3; i < 6; ++i) {
        EXPECT_EQ(r[i]["CTAMAYOR"].toInt(), 999999);
        EXPECT_EQ(r[i]["NATURALEZA"].toString(), QStringLiteral("Resultado"));
        EXPECT_EQ(r[i]["TIPOCTA"].toString(), QStringLiteral("BG - 03 - Capital  "));
        EXPECT_CERCA(r[i]["SALDO"], 0);
        resultado << r[i]["BALANCEGENERALPASIVOCAPITALACUM"].toDouble();
    }
    EXPECT_EQ(resultado, (QList<double>{-100, 0, 100}));
}

TEST_F(AnalisisPolizas, LoAnteriorAlInicioVaAlSaldoInicial)
{
    const auto r = analisis(20240116);
    ASSERT_EQ(r.size(), 6);
    EXPECT_CERCA(r[0]["SALDOINI"], 100);
    EXPECT_CERCA(r[0]["ABONOS"], 0);
    EXPECT_CERCA(r[0]["ESTADORESULTADOSPER"], 0);
    EXPECT_CERCA(r[0]["ESTADORESULTADOSACUM"], 100);
    EXPECT_CERCA(r[1]["CARGOS"], 100);
    EXPECT_CERCA(r[1]["ESTADORESULTADOSPER"], -100);
}

}  // namespace
