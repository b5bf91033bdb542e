// The receipt tickets on a port mapped to a file: the bytes the printer would receive,
// and what happens when there is no printer.
#include "DmDocumentosPrueba.h"

#include "helpers/Vldponenombres.h"
#include "platform/grid/MascaraColumna.h"
#include "platform/reloj/Reloj.h"
#include "runtime/Vldrutinas.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// A line as the printer receives it: the layout's "\n\r" arrives as CR LF CR.
QByteArray L(const QByteArray& s) { return s + "\r\n\r"; }
QByteArray LL(const QByteArray& s) { return s + "\r\n\r\n\r"; }
QByteArray der(const QByteArray& s, int n) { return QByteArray(std::max<int>(0, n - s.size()), ' ') + s; }
QByteArray izq(const QByteArray& s, int n) { return s + QByteArray(std::max<int>(0, n - s.size()), ' '); }

}  // namespace

class Tickets : public EmpresaDocumentos {
protected:
    void SetUp() override
    {
        EmpresaDocumentos::SetUp();
        generaTablas({"DIREC_", "CSALI_"});
        ASSERT_TRUE(dir.isValid());
        salida = dir.filePath(QStringLiteral("lpt1.bin"));
        qputenv("VALDRIK_ERRORES", dir.filePath(QStringLiteral("errores.log")).toLocal8Bit());
        IniFile(ini).WriteString(QStringLiteral("Puertos"), QStringLiteral("LPT1"), salida);
        guardados = {instal.asNomTck, instal.direcc, instal.regist, instal.telefonos, instal.dirSucursal,
                     instal.codCorteImpresora, instal.lugarExpedicion};
        instal.asNomTck = QStringLiteral("MI TIENDA");
        instal.direcc = QStringLiteral("AV. JUAREZ 10");
        instal.regist = QStringLiteral("XAXX010101000");
        instal.telefonos = QStringLiteral("81 1234");
        instal.dirSucursal = QStringLiteral("SUC. CENTRO");
        instal.codCorteImpresora.clear();

        inserta(tabla("DIREC_"), {{"CODIGO", 3}, {"NOMBRE", QStringLiteral("LUIS")}});
        articulo(QStringLiteral("ART1"), {{"NOMBRE", QStringLiteral("TORNILLO")}});
        articulo(QStringLiteral("ART2"), {{"NOMBRE", QStringLiteral("AGUA")}});
        documento(700, QStringLiteral("A"), 12, 20260115,
                  {{"CLIPRO", 5}, {"NOMBRE", QStringLiteral("JOSÉ 100% PÉREZ")}, {"VENDEDOR", 3}, {"OBSERV", observ}});
        // 100 less a discount of 10, 16 % tax on the rest; a tax-free line with no quantity
        linea(700, QStringLiteral("A"), 12, 1,
              {.codArt = "ART1", .cant1 = 2, .monto = 100, .idescto = 10, .impto1 = 14.4,
               .extra = {{"PIMPTO1", 16.0}, {"PIMPTO2", 0.0}}});
        linea(700, QStringLiteral("A"), 12, 2,
              {.codArt = "ART2", .cant1 = 0, .monto = 50, .extra = {{"PIMPTO1", 0.0}, {"PIMPTO2", 0.0}}});
        h = std::make_unique<cPNombres>(*consulta);
    }
    void TearDown() override
    {
        h.reset();
        instal.asNomTck = guardados[0];
        instal.direcc = guardados[1];
        instal.regist = guardados[2];
        instal.telefonos = guardados[3];
        instal.dirSucursal = guardados[4];
        instal.codCorteImpresora = guardados[5];
        instal.lugarExpedicion = guardados[6];
        qunsetenv("VALDRIK_ERRORES");
        EmpresaDocumentos::TearDown();
    }
    QByteArray impreso()
    {
        QFile f(salida);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll();
    }
    void sinImpresora() { IniFile(ini).WriteString(QStringLiteral("Puertos"), QStringLiteral("LPT1"), dir.filePath("no/existe/lp0")); }
    QByteArray fecha() const { return MascaraColumna::fechaEntera().texto(20260115).toLatin1(); }
    QByteArray encabezado(bool sucursal) const
    {
        QByteArray e = L("\x0fMI TIENDA") + L("\x0f" "AV. JUAREZ 10") + L("R.F.C.: XAXX010101000       " + fecha());
        if (sucursal) e += L("Suc.: \x0fSUC. CENTRO");
        return e + LL("\x0f" "81 1234");
    }

    const QString observ = QString(40, u'a') + QString(40, u'b') + QString(70, u'c');
    QTemporaryDir dir;
    QString salida;
    QStringList guardados;
    std::unique_ptr<cPNombres> h;
};

TEST_F(Tickets, elTicketSencilloLlegaByteAByte)
{
    h->imprimeTicketRemision01(QStringLiteral("A"), 12);
    const QByteArray total = "154.40";
    QByteArray e = encabezado(false);
    e += L("\x0f   5-JOS\x90 100% P\x90REZ");  // "%" as is, accents in code page 850
    e += LL("\x0fVendedor: LUIS");
    e += L("NOTA DE VENTA                #A12");
    e += L(QByteArray(40, '-'));
    e += L(izq("ART1", 20) + ' ' + izq("TORNILLO", 19));
    e += L(der("2", 19) + ' ' + der("100.00", 20));
    e += L(izq("ART2", 20) + ' ' + izq("AGUA", 19));
    e += L(der("0", 19) + ' ' + der("50.00", 20));
    e += L(QByteArray(40, '='));
    e += L(der("SUB-TOTAL: ", 20) + der("150.00", 20));
    e += L(der(" DESCNTOS: ", 20) + der("10.00", 20));
    e += L(der("  T.A.IVA: ", 20) + der("140.00", 20));
    e += L(der("   I.V.A.: ", 20) + der("14.40", 20));
    e += LL(der("    TOTAL: ", 20) + der(total, 20));
    e += LL(izq(Num2Text(154.40).toLatin1(), 40));
    e += L(QByteArray(40, 'a'));
    e += LL(QByteArray(40, 'b'));  // characters 41 to 80; the rest of the remark is lost
    e += "\r\n\rGracias por su Preferencia!\r\n\r";
    for (int i = 0; i < 5; ++i) e += "\r\n\r";
    e += "\x1bi";
    EXPECT_EQ(impreso(), e);
    EXPECT_TRUE(mensajes.textos().isEmpty());
}

TEST_F(Tickets, elTicketExtendidoSumaImpuestosDescuentosYCorta)
{
    reloj::RelojFijo reloj(QDateTime(QDate(2026, 1, 15), QTime(9, 5, 7)));
    instal.codCorteImpresora = QStringLiteral("27, 109");
    h->imprimeTicketRemision02(QStringLiteral("A"), 12, 0, 1);
    QByteArray e = L("\x0fMI TIENDA") + L("\x0f" "AV. JUAREZ 10") + L("R.F.C.: XAXX010101000       " + fecha());
    e += L("          Hora:  09:05:07");
    e += LL("\x0f" "81 1234");
    e += L("\x0f   5-JOS\x90 100% P\x90REZ");
    e += LL("\x0fVendedor: LUIS");
    e += L("NOTA DE VENTA                #A12");
    e += L(QByteArray(40, '-'));
    e += L(izq("TORNILLO", 40));
    e += L(der("2", 17) + ' ' + der("52.20", 9) + ' ' + der("104.40", 12));  // after discount, tax included
    e += L(izq("AGUA", 40));  // quantity 0: no amount line, but counted below
    e += L(der(" ", 17) + ' ' + izq("Exento", 22));
    e += L(QByteArray(40, '='));
    e += LL(der("    TOTAL: ", 20) + der("154.40", 20));
    e += LL("Incluye $11.60 de Descuento");  // 10 plus its 16 %
    e += LL(izq(Num2Text(154.40).toLatin1(), 40));
    e += L(QByteArray(40, 'a'));
    e += LL(QByteArray(40, 'b'));
    e += "\r\n\rGracias por su Preferencia!\r\n\r";
    for (int i = 0; i < 8; ++i) e += "\r\n\r";
    e += QByteArray("\x1bm");
    EXPECT_EQ(impreso(), e);
    // every step leaves its trace
    EXPECT_GE(bitacora(QStringLiteral("PANTALLA='VldPoneNombres' and CODLINEA between 15301 and 15399")).size(), 10);

    // no cut asked: no cut bytes
    QFile::remove(salida);
    h->imprimeTicketRemision02(QStringLiteral("A"), 12, 0, 0);
    EXPECT_TRUE(impreso().endsWith("\r\n\r\r\n\r")) << impreso().right(8).toHex().toStdString();
}

TEST_F(Tickets, laSucursalYLaSalidaSeImprimenConSusLineas)
{
    h->imprimeTicketRemision03(QStringLiteral("A"), 12);
    EXPECT_TRUE(impreso().startsWith(encabezado(true)));
    EXPECT_FALSE(impreso().contains("Exento"));

    inserta(tabla("CSALI_"), {{"CODIGO", 4}, {"NOMBRE", QStringLiteral("MERMA")}});
    documento(500, QStringLiteral(" "), 7, 20260115, {{"CLIPRO", 4}, {"OBSERV", QStringLiteral("ROTO")}});
    linea(500, QStringLiteral(" "), 7, 1, {.codArt = "ART1", .cant1 = 1234.5});
    QFile::remove(salida);
    h->imprimeTicketSalida01(QString(), 7);
    QByteArray e = encabezado(false);
    e += L("NOTA DE SALIDA               #7");
    e += L("CONCEPTO:   4 MERMA");
    e += L(QByteArray(40, '-'));
    e += L(izq("TORNILLO", 40));
    e += L(izq("ART1", 20) + der("1,234.50", 20));
    e += L(QByteArray(40, '='));
    e += LL(der("    TOTAL: ", 20) + der("1,234.50", 20));
    e += L(izq("ROTO", 40)) + LL(QByteArray(40, ' '));
    e += "\r\n\r\r\n\r\r\n\r------------\r\n\r";
    e += "   Recib\xa1\r\n\r\r\n\r";
    e += "\r\n\rVerifique la Mercancia, Gracias!\r\n\r";
    for (int i = 0; i < 8; ++i) e += "\r\n\r";
    e += "\x1bi";
    EXPECT_EQ(impreso(), e);
}

// No printer: the plain, branch and exit tickets say so, the extended one logs it; none
// crashes and nothing is written.
TEST_F(Tickets, sinImpresoraSeAvisaYNoSeImprime)
{
    sinImpresora();
    const QString aviso = QStringLiteral("No hay comunicación con impresora, Verifique!!");
    const std::vector<std::pair<const char*, std::function<void()>>> casos = {
        {"sencillo", [&] { h->imprimeTicketRemision01(QStringLiteral("A"), 12); }},
        {"sucursal", [&] { h->imprimeTicketRemision03(QStringLiteral("A"), 12); }},
        {"salida", [&] { h->imprimeTicketSalida01(QStringLiteral("A"), 12); }},
    };
    for (const auto& [nombre, llama] : casos) {
        SCOPED_TRACE(nombre);
        mensajes.limpia();
        llama();
        EXPECT_EQ(mensajes.textos(), QStringList{aviso});
    }
    mensajes.limpia();
    h->imprimeTicketRemision02(QStringLiteral("A"), 12, 0, 1);
    EXPECT_TRUE(mensajes.textos().isEmpty());
    QFile log(dir.filePath(QStringLiteral("errores.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("No se puede establecer conexion con la impresora, Verifique!"));
    EXPECT_FALSE(QFile::exists(salida));
}

TEST(TicketTexto, lasLetrasVanEnLaPaginaDeCodigos850)
{
    EXPECT_EQ(cPNombres::textoTicket(QStringLiteral("Recibí ñÑ áéíóú ÁÉÍÓÚ ü ¿¡ €")),
              QByteArray("Recib\xa1 \xa4\xa5 \xa0\x82\xa1\xa2\xa3 \xb5\x90\xd6\xe0\xe9 \x81 \xa8\xad ?"));
    EXPECT_EQ(cPNombres::numeroTicket(1234567.891, 15, 2), "1,234,567.89");
}

// The receipt's text note: each payment split into its part before tax and its VAT, by
// the invoice's own ratio or by 1.16 without one.
TEST_F(Tickets, laNotaDePagoSeparaElIvaDeCadaAbono)
{
    generaTablas({"CCSDO_", "CAJON_"});
    instal.lugarExpedicion = QStringLiteral("MONTERREY, NUEVO LEÓN, MÉXICO, C.P. 64000");
    const int r = 300004;
    documento(r, QStringLiteral("A"), 12, 20260115,
              {{"CLIPRO", 5}, {"NOMBRE", QStringLiteral("JUAN")}, {"REGFED", QStringLiteral("JUJU800101AAA")},
               {"OBSERV", QString(40, u'x') + QString(40, u'y') + QString(20, u'z')}});
    int n = 0;
    for (double monto : {116.0, 58.0, 11.6, 0.0}) {
        ++n;
        linea(r, QStringLiteral("A"), 12, n, {.codArt = QStringLiteral("F%1").arg(n), .monto = monto, .lote = 1});
    }
    h->imprimeReciboTenbrook01(QStringLiteral(" A "), 12);
    QByteArray e = L("\x0fMI TIENDA") + L("\x0f" "AV. JUAREZ 10") + L("R.F.C.: XAXX010101000       " + fecha());
    e += LL("\x0f" "81 1234");
    e += L("\x0f   5-JUAN");
    e += LL("R.F.C.: JUJU800101AAA");
    e += LL("Expedido en: MONTERREY, NUEVO LE\xe0N, M\x90XI");  // the place cut to 27
    e += L("NOTA DE PAGO                #A12");
    e += L("Factura   Plazo   16% IVA        Total");
    e += L(QByteArray(40, '-'));
    e += L(izq("F1", 10) + der("1", 5) + der("16.00", 10) + der("100.00", 15));
    e += L(izq("F2", 10) + der("1", 5) + der("8.00", 10) + der("50.00", 15));
    e += L(izq("F3", 10) + der("1", 5) + der("1.60", 10) + der("10.00", 15));  // no zero line
    e += L(QByteArray(40, '='));
    e += LL(der("SUB-TOTAL: ", 20) + der("160.00", 20));
    e += LL(der("16% I.V.A.: ", 20) + der("25.60", 20));
    e += LL(der("TOTAL: ", 20) + der("185.60", 20));
    e += LL(izq(Num2Text(185.6).toLatin1(), 40));
    e += L(QByteArray(40, 'x')) + LL(QByteArray(40, 'y'));
    e += "\r\n\rGracias por su Preferencia!\r\n\r";
    for (int i = 0; i < 5; ++i) e += "\r\n\r";
    EXPECT_EQ(impreso(), e);

    // an invoice behind the balance: its own ratio (1,000.00 before tax, 160.00 VAT)
    documento(600, QStringLiteral("B"), 3);
    linea(600, QStringLiteral("B"), 3, 1, {.codArt = "ART1", .cant1 = 1, .monto = 1000, .impto1 = 160});
    inserta(tabla("CCSDO_"), {{"CLIENTE", 5}, {"FACTURA", "B3"}, {"PLAZO", 1}, {"TIPODOC", 600}, {"SERIE", "B"}, {"NODOCTO", 3}});
    documento(r, QStringLiteral("A"), 13, 20260115, {{"CLIPRO", 5}});
    linea(r, QStringLiteral("A"), 13, 1, {.codArt = "B3", .monto = 116, .lote = 1});
    QFile::remove(salida);
    h->imprimeReciboTenbrook01(QStringLiteral("A"), 13);
    EXPECT_TRUE(impreso().contains(L(izq("B3", 10) + der("1", 5) + der("16.00", 10) + der("100.00", 15))));

    EXPECT_EQ(h->dameFacturasRecPgo(QStringLiteral("A"), 12), "F1, F2, F3, F4");
    EXPECT_EQ(h->dameFacturasRecPgo(QStringLiteral("A"), 99), "");
    inserta(tabla("CAJON_"), {{"TIPO", r}, {"SERIE", "A"}, {"NODOCTO", 12}, {"TIPOPAGO", 2}, {"NOCHEQUE", "00451"}, {"BANCO", "BANORTE"}});
    EXPECT_EQ(h->dameChequeyBancoRecPgo(QStringLiteral("A"), 12), "00451");
    EXPECT_EQ(h->banco, "BANORTE");

    sinImpresora();
    h->imprimeReciboTenbrook01(QStringLiteral("A"), 12);
    EXPECT_EQ(mensajes.textos(), QStringList{QStringLiteral("No hay comunicación con impresora, Verifique!!")});
}

// The receipt's report layouts, read back from their PDF.
namespace prueba_reporte {
QString textoPdf(const QString& ruta);  // the test support's pdftotext
}
#include "platform/report/Mascara.h"
#include "platform/report/Reporte.h"

TEST_F(Tickets, losRecibosImpresosMuestranSusCifras)
{
    generaTablas({"CCSDO_"});
    const int r = 300004;
    documento(r, QStringLiteral("A"), 12, 20260115,
              {{"CLIPRO", 5}, {"NOMBRE", QStringLiteral("JUAN PÉREZ")}, {"VENDEDOR", 3}, {"OBSERV", QStringLiteral("ABONO DE ENERO")}});
    const std::pair<const char*, double> pagos[] = {{"F1", 116.0}, {"F2", 58.0}, {"F3", 11.6}, {"F4", 0.0}};
    int n = 0;
    for (const auto& [factura, monto] : pagos) {
        ++n;
        linea(r, QStringLiteral("A"), 12, n, {.codArt = factura, .monto = monto, .impto2 = n == 1 ? 5.0 : 0.0, .lote = 1});
        inserta(tabla("CCSDO_"), {{"CLIENTE", 5}, {"FACTURA", factura}, {"PLAZO", 1}, {"FECVTO", 20260210},
                                  {"MNSALDO", 100.0 * n}, {"MNIMPORTE", 500.0}});
    }
    const double total = h->sumaDocumento(r, 12, QStringLiteral("A"));
    const double saldo = h->dameCCSaldoTotal(5);
    QTemporaryDir d;
    for (int layout : {1, 2, 3}) {
        SCOPED_TRACE(layout);
        const QString pdf = d.filePath(QStringLiteral("recibo%1.pdf").arg(layout));
        h->preparaRecibo(layout, QStringLiteral("A"), 12)->exportaPDF(pdf);
        const QString texto = prueba_reporte::textoPdf(pdf);
        EXPECT_TRUE(texto.contains("000000012")) << texto.toStdString();
        EXPECT_TRUE(texto.contains(Num2Text(total).left(20))) << texto.toStdString();
        EXPECT_TRUE(texto.contains("ABONO DE ENERO"));
        EXPECT_FALSE(texto.contains("F4")) << "a line paying nothing is left out";
        if (layout == 1) {
            EXPECT_TRUE(texto.contains("Total Recibido:"));
            EXPECT_TRUE(texto.contains("185.60"));
            EXPECT_TRUE(texto.contains("Recibí Conforme"));
            EXPECT_TRUE(texto.contains("LUIS"));
        } else {
            EXPECT_TRUE(texto.contains("Saldo Inicial:"));
            EXPECT_TRUE(texto.contains(formateaNumero(saldo + total, "#,0.00")));
            EXPECT_TRUE(texto.contains(formateaNumero(saldo, "#,0.00")));
            EXPECT_TRUE(texto.contains("190.60")) << "payments with their interest";
            // the first line with its late interest; the second layout shows the payment alone
            EXPECT_EQ(texto.contains("121.00"), layout == 2);
            EXPECT_EQ(texto.contains("Firma"), layout == 2);
        }
    }
}

TEST_F(Tickets, laListaDeEmpaqueSumaPesosYCajasPorLote)
{
    const int guardado = instal.PLDoc;
    instal.PLDoc = 1;
    inserta(tabla("CLIEN_"), {{"CODIGO", 8}, {"TIPOREG", 1}, {"NOMBRE", QStringLiteral("ACME FOODS")}, {"DOMICILIO", QStringLiteral("12 MAIN ST")}});
    articulo(QStringLiteral("X"), {{"NOMBRE", QStringLiteral("CAMARON")}, {"DESCR", QStringLiteral("FROZEN SHRIMP 21/25")}});
    documento(700, QStringLiteral("P"), 3, 20260115, {{"CLIPRO", 8}});
    int n = 0;
    for (const auto& [lote, kg] : {std::pair{7, 10.0}, std::pair{7, 12.5}, std::pair{7, 11.0}, std::pair{8, 9.0}}) {
        ++n;
        linea(700, QStringLiteral("P"), 3, n, {.codArt = "X", .cant1 = kg, .lote = lote});
    }
    QTemporaryDir d;
    for (int layout : {1, 2}) {
        SCOPED_TRACE(layout);
        const QString pdf = d.filePath(QStringLiteral("pl%1.pdf").arg(layout));
        h->preparaPackingList(layout, 700, QStringLiteral(" P "), 3, QStringLiteral("HANDLE WITH CARE"))->exportaPDF(pdf);
        const QString t = prueba_reporte::textoPdf(pdf);
        for (const char* cifra : {"33.50", "73.85", "9.00", "19.84", "42.50", "93.70", "FROZEN SHRIMP 21/25",
                                  "ACME FOODS", "12 MAIN ST", "HANDLE WITH CARE"})
            EXPECT_TRUE(t.contains(QLatin1String(cifra))) << cifra << "\n" << t.toStdString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("\\b4\\b")).match(t).hasMatch()) << "four boxes";
        EXPECT_EQ(t.contains("SOLD TO:"), layout == 1);
        EXPECT_EQ(t.contains("KGS."), layout == 2);
    }
    instal.PLDoc = guardado;
}
