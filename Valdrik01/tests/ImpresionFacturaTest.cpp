// The invoice print object: the labelled-copy format (PDF files, copies, outputs,
// cancelled documents, failures reported), the blank sheet and the object's life.
#include "EmpresaObjetosDatos.h"

#include "cfdi/VldCFD.h"
#include "cfdi/VldOSSLFunc01.h"
#include "platform/reloj/Reloj.h"
#include "platform/report/ErrorReporte.h"
#include "platform/report/TdQzCustomQRPreview.h"
#include "reports/Vldprnformas.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

// The PDF read-back tools of the report tests (their header's PrintTo clashes with the
// company fixture's).
namespace prueba_reporte {
QStringList textosDe(const Documento& d, const QString& elemento);
QString textoPdf(const QString& ruta);
int paginasPdf(const QString& ruta);
QStringList codigosPdf(const QString& ruta);
}  // namespace prueba_reporte

namespace {

const QString kUuid = QStringLiteral("5FB2822E-396D-4725-8521-CDC4BDD20CCF");
const QString kQr = QStringLiteral(
    "https://verificacfdi.facturaelectronica.sat.gob.mx/default.aspx?id=5FB2822E-396D-4725-8521-CDC4BDD20CCF"
    "&re=EKU9003173C9&rr=XAXX010101000&tt=290.00&fe=bWl0YQ==");

class ImpresionFactura : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        ASSERT_TRUE(dir.isValid());
        rfcAntes = RFCFiscal;
        RFCFiscal = QStringLiteral("EKU9003173C9");
        instal.FERutaPDF = dir.path();
        instal.LogoRepo.clear();
        reloj::fija(QDateTime(QDate(2026, 2, 3), QTime(16, 5, 9)));
        ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (120, 1, 'Cliente Uno')").arg(tabla("CLIEN_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (9998, 1, 'CANCELADO')").arg(tabla("CLIEN_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Descr) values (2, 'Dólar', 'Dólares')").arg(tabla("DIVIS_")));
        for (const char* a : {"ART1", "ART2"})
            ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values ('%2', 'Artículo %2')").arg(tabla("ARTIC_"), QLatin1String(a)));
        factura(QStringLiteral("A"), 15, 120);
    }
    void TearDown() override
    {
        for (TdQzCustomQRPreview* v : TdQzCustomQRPreview::abiertas()) delete v;
        reloj::libera();
        RFCFiscal = rfcAntes;
        EmpresaObjetosDatos::TearDown();
    }

    // A stamped invoice of two lines: 200 + 50, VAT 32 + 8, total 290.
    void factura(const QString& serie, int noDocto, int cliente, int divisa = 0, double tCambio = 1)
    {
        FbTransaction tr(db());
        FbQuery q(db(), &tr);
        q.setSQL(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro, Nombre, RegFed, Divisa, TCambio, "
                                "MUsuario, MFecha, CFDIUUID, FESello, CFDISelloSAT, CodBarraBidi) values (600, :S, :N, "
                                "20260110, :C, 'Cliente Uno', 'XAXX010101000', :D, :T, 'LUIS', :MF, :U, 'SELLOCFD', "
                                "'SELLOSAT', :QR)")
                     .arg(tabla("DOCTO_")));
        q.paramByName("S").setString(serie);
        q.paramByName("N").setInteger(noDocto);
        q.paramByName("C").setInteger(cliente);
        q.paramByName("D").setInteger(divisa);
        q.paramByName("T").setDouble(tCambio);
        q.paramByName("MF").setDateTime(QDateTime(QDate(2026, 1, 12), QTime(9, 30, 15)));
        q.paramByName("U").setString(kUuid);
        q.paramByName("QR").setBytes(certFunciones().dameQRCode(kQr.toUtf8()));
        q.execute();
        const struct {
            int linea;
            const char* art;
            double cant, monto, iva;
            const char* oriSerie;
        } lineas[] = {{1, "ART1", 2, 200, 32, "N1"}, {2, "ART2", 1, 50, 8, "N2"}};
        for (const auto& l : lineas) {
            q.setSQL(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Cant1, MNMonto, MNIDescto, MNImpto1, "
                                    "MNImpto2, OriSerie) values (600, :S, :N, :L, :A, :C, :M, 0, :I, 0, :O)")
                         .arg(tabla("MOVTO_")));
            q.paramByName("S").setString(serie);
            q.paramByName("N").setInteger(noDocto);
            q.paramByName("L").setInteger(l.linea);
            q.paramByName("A").setString(QLatin1String(l.art));
            q.paramByName("C").setDouble(l.cant);
            q.paramByName("M").setDouble(l.monto);
            q.paramByName("I").setDouble(l.iva);
            q.paramByName("O").setString(QLatin1String(l.oriSerie));
            q.execute();
        }
        tr.commit();
    }

    QString carpeta() const { return dir.path() + QStringLiteral("/2026/01-ene"); }
    int impreso(const QString& serie, int noDocto)
    {
        return fila(QStringLiteral("select coalesce(Impreso, 0) from %1 where Tipo=600 and Serie='%2' and NoDocto=%3")
                        .arg(tabla("DOCTO_"), serie)
                        .arg(noDocto))
            .first()
            .toInt();
    }
    // Runs f on the modal preview once it shows, then closes it.
    static void conVista(const std::function<void(TdQzCustomQRPreview*)>& f, int* vistas)
    {
        QTimer::singleShot(0, [f, vistas] {
            const auto abiertas = TdQzCustomQRPreview::abiertas();
            *vistas = abiertas.size();
            for (auto* v : abiertas) {
                f(v);
                v->reject();
            }
        });
    }

    QTemporaryDir dir{prueba::dirPruebas() + QStringLiteral("/prnformas-XXXXXX")};
    QString rfcAntes;
};

}  // namespace

TEST_F(ImpresionFactura, soloPdfEscribeFacturaYCopiaClienteConFolioUuidTotalesYCodigoQR)
{
    // An old file of the same name is replaced, never appended to.
    QDir().mkpath(carpeta());
    {
        QFile viejo(carpeta() + "/EKU9003173C9-FACA15.pdf");
        ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
        viejo.write("viejo");
    }
    cCFD motor(consulta.get());
    {
        cPrnFormas p(consulta.get(), &motor);
        p.sinVistaPrevia = true;
        p.soloPDF = true;
        p.prnFactura(88, QStringLiteral("a"), 15);
        EXPECT_EQ(p.rutaPDF, carpeta() + "/EKU9003173C9-FACA15.pdf");
        EXPECT_EQ(p.rutaPDFCliente, carpeta() + "/EKU9003173C9-FACA15-CLI.pdf");
    }
    const QString original = prueba_reporte::textoPdf(carpeta() + "/EKU9003173C9-FACA15.pdf");
    for (const QString& s : {QStringLiteral("A 15"), kUuid, QStringLiteral("ORIGINAL"), QStringLiteral("250.00"),
                             QStringLiteral("40.00"), QStringLiteral("290.00"), QStringLiteral("Cliente Uno"),
                             QStringLiteral("Artículo ART1")})
        EXPECT_TRUE(original.contains(s)) << s.toStdString() << "\n" << original.toStdString();
    EXPECT_FALSE(original.contains("DOCUMENTO CANCELADO"));
    EXPECT_EQ(prueba_reporte::paginasPdf(carpeta() + "/EKU9003173C9-FACA15.pdf"), 1);
    EXPECT_TRUE(prueba_reporte::textoPdf(carpeta() + "/EKU9003173C9-FACA15-CLI.pdf").contains("COPIA CLIENTE"));
    EXPECT_EQ(prueba_reporte::codigosPdf(carpeta() + "/EKU9003173C9-FACA15.pdf"), QStringList{"QR-Code:" + kQr});
    // Nothing shown or printed: the copy that counts prints never came out.
    EXPECT_TRUE(TdQzCustomQRPreview::abiertas().isEmpty());
    EXPECT_EQ(impreso("A", 15), 0);
    for (const auto& l : bitacora("ERROR starting with 'Imprimiendo' or ERROR starting with 'Generando'"))
        ADD_FAILURE() << l.value("ERROR").toString().toStdString();
}

TEST_F(ImpresionFactura, vistaPreviaMuestraLasCuatroCopiasDespuesDeEscribirLosPdfYCuentaUnaImpresion)
{
    cCFD motor(consulta.get());
    cPrnFormas p(consulta.get(), &motor);
    EXPECT_FALSE(p.sinVistaPrevia);
    int vistas = 0;
    QStringList textos;
    bool pdfAntes = false;
    conVista([&](TdQzCustomQRPreview* v) {
        textos = v->documento().textos();
        EXPECT_EQ(v->documento().numeroPaginas(), 4);
        pdfAntes = QFile::exists(carpeta() + "/EKU9003173C9-FACA15.pdf") &&
                   QFile::exists(carpeta() + "/EKU9003173C9-FACA15-CLI.pdf");
    }, &vistas);
    p.prnFactura(88, QStringLiteral("A"), 15);
    EXPECT_EQ(vistas, 1);
    EXPECT_TRUE(pdfAntes);
    const QString todo = textos.join('\n');
    int desde = 0;
    for (const char* copia : {"ORIGINAL", "COPIA CLIENTE", "COPIA TESORERIA", "USO GENERAL"}) {
        const int en = todo.indexOf(QLatin1String(copia), desde);
        EXPECT_GE(en, desde) << copia;
        desde = std::max(desde, en);
    }
    EXPECT_EQ(impreso("A", 15), 1);
}

TEST_F(ImpresionFactura, impresionQueFallaSeInformaYSeRegistraSinContarLaImpresion)
{
    // No printer reachable: the print fails after the PDF files were written.
    qputenv("CUPS_SERVER", "127.0.0.1:1");
    cPrnFormas p(consulta.get());
    p.sinVistaPrevia = true;
    p.soloPDF = false;
    QString mensaje;
    try {
        p.prnFactura(88, QStringLiteral("A"), 15);
    } catch (const ErrorReporte& e) {
        mensaje = e.mensaje();
    }
    qunsetenv("CUPS_SERVER");
    EXPECT_TRUE(mensaje.startsWith("No se pudo imprimir la factura A15: ")) << mensaje.toStdString();
    EXPECT_TRUE(QFile::exists(carpeta() + "/EKU9003173C9-FACA15.pdf"));
    EXPECT_EQ(bitacora("ERROR starting with 'Imprimiendo Formato de Factura 088'").size(), 1);
    EXPECT_EQ(impreso("A", 15), 0);
}

TEST_F(ImpresionFactura, documentoCanceladoSoloOriginalConNombreYDatosDeCancelacion)
{
    factura(QStringLiteral("TCANC"), 3, 9998);
    const struct {
        const char* caso;
        QString serie;
        int noDocto;
        QString archivo;  // named after the original for the placeholder of 9998
        QString folio;
        QString fecha, hora, usuario;
    } casos[] = {
        {"marcador 9998", "TCANC", 3, "EKU9003173C9-FACB77-CANCELADO.pdf", "b 77", "12/ene/2026", "09:30:15 a.m.", "LUIS"},
        {"otro cliente", "A", 15, "EKU9003173C9-FACA15-CANCELADO.pdf", "A 15", "03/feb/2026", "04:05:09 p.m.", "ANA"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QDir().mkpath(carpeta());
        const QString cli = carpeta() + "/" + QString(c.archivo).replace(".pdf", "-CLI.pdf");
        {
            QFile f(cli);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        cCFD motor(consulta.get());
        motor.cancelado = true;
        motor.serieOrig = QStringLiteral("b");
        motor.noDoctoOrig = 77;
        motor.serieImp = c.serie;
        motor.noDoctoImp = c.noDocto;
        cPrnFormas p(consulta.get(), &motor);
        p.sinVistaPrevia = true;
        p.soloPDF = true;
        p.prnFactura(88, c.serie, c.noDocto);
        EXPECT_EQ(p.rutaPDF, carpeta() + "/" + c.archivo);
        const QString texto = prueba_reporte::textoPdf(carpeta() + "/" + c.archivo);
        for (const QString& s : {QStringLiteral("DOCUMENTO CANCELADO"), c.folio, c.fecha, c.hora, c.usuario})
            EXPECT_TRUE(texto.contains(s)) << s.toStdString() << "\n" << texto.toStdString();
        EXPECT_FALSE(QFile::exists(cli));
    }
}

TEST_F(ImpresionFactura, facturaSinSerieSeBuscaConUnBlancoYSeNombraSinSerie)
{
    factura(QStringLiteral(" "), 16, 120);
    cPrnFormas p(consulta.get());
    p.sinVistaPrevia = true;
    p.soloPDF = true;
    p.prnFactura(88, QString(), 16);
    EXPECT_EQ(p.rutaPDF, carpeta() + "/EKU9003173C9-FAC16.pdf");
    EXPECT_TRUE(prueba_reporte::textoPdf(p.rutaPDF).contains("290.00"));
}

TEST_F(ImpresionFactura, facturaInexistenteSeInformaSinEscribirArchivos)
{
    cPrnFormas p(consulta.get());
    p.sinVistaPrevia = true;
    p.soloPDF = true;
    EXPECT_THROW(p.prnFactura(88, QStringLiteral("A"), 99), ErrorReporte);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(bitacora("ERROR starting with 'Imprimiendo Formato de Factura 088'").size(), 1);
}

TEST_F(ImpresionFactura, hojaBlancaConvierteLaDivisaYImprimeTotalesPorSerieDeOrigen)
{
    factura(QStringLiteral("D"), 20, 120, 2, 17.5);
    factura(QStringLiteral("D"), 21, 120, 0, 17.5);  // currency 0: stored amounts
    factura(QStringLiteral("D"), 22, 120, 2, 0);     // rate 0: stored amounts
    const struct {
        const char* caso;
        int formato;  // 0 blank sheet; 5 has no routine of its own
        int noDocto;
        QStringList montos;   // the line amounts printed
        QStringList totales;  // the totals by origin series printed
        QString letra;
    } casos[] = {
        {"dólares con opciones", 5, 20, {}, {"11.43", "2.86"}, "Dólares"},
        {"divisa 0", 5, 21, {}, {"200.00", "50.00"}, "Pesos"},
        {"tipo de cambio 0", 5, 22, {}, {"200.00", "50.00"}, "Pesos"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        cPrnFormas p(consulta.get());
        p.soloPDF = true;  // not consulted: the blank sheet is still shown
        int vistas = 0;
        Documento d;
        conVista([&](TdQzCustomQRPreview* v) { d = v->documento(); }, &vistas);
        p.prnFactura(c.formato, QStringLiteral("D"), c.noDocto);
        EXPECT_EQ(vistas, 1);
        EXPECT_EQ(prueba_reporte::textosDe(d, "QRExprSerieMonto"), c.totales);
        EXPECT_TRUE(prueba_reporte::textosDe(d, "QRDBMonto").isEmpty());
        EXPECT_EQ(prueba_reporte::textosDe(d, "QRExprSerie"), (QStringList{"Serie N1", "Serie N2"}));
        EXPECT_TRUE(d.textos().join(' ').contains(c.letra)) << d.textos().join(' ').toStdString();
    }
    // Called directly with the lines: every amount divided by 17.500000.
    cPrnFormas p(consulta.get());
    int vistas = 0;
    Documento d;
    conVista([&](TdQzCustomQRPreview* v) { d = v->documento(); }, &vistas);
    p.prnHojaBlanca(QStringLiteral("d"), 20, 0, 0);
    EXPECT_EQ(prueba_reporte::textosDe(d, "QRDBMonto"), (QStringList{"11.43", "2.86"}));
    EXPECT_EQ(prueba_reporte::textosDe(d, "QRDBPrecio"), (QStringList{"5.71", "2.86"}));
    EXPECT_EQ(prueba_reporte::textosDe(d, "QRExprImpuestos"), QStringList{"2.29"});
    EXPECT_TRUE(prueba_reporte::textosDe(d, "QRExprSerieMonto").isEmpty());
}

TEST_F(ImpresionFactura, vidaDelObjetoCompartidoPropioYTransaccionesAbiertas)
{
    cCFD motor(consulta.get());
    motor.modoRegenera = true;
    {
        cPrnFormas p(consulta.get(), &motor);
        EXPECT_TRUE(p.sinVistaPrevia);
        EXPECT_FALSE(p.soloPDF);
        EXPECT_FALSE(p.propioCFD);
        p.sinVistaPrevia = false;  // the caller overrides it
        EXPECT_FALSE(p.sinVistaPrevia);
        // Work left in the object's transaction is committed when it goes.
        p.IBQFormas->setSQL(QStringLiteral("update %1 set Impreso=7 where Tipo=600 and Serie='A' and NoDocto=15").arg(tabla("DOCTO_")));
        p.IBQFormas->execute();
    }
    EXPECT_EQ(impreso("A", 15), 7);
    // The shared engine is still alive and usable.
    EXPECT_EQ(motor.dameRutaCompletaPDF(20260110, true), carpeta());
    cPrnFormas propio(consulta.get());
    EXPECT_TRUE(propio.propioCFD);
    EXPECT_FALSE(propio.sinVistaPrevia);
    EXPECT_NE(propio.cfd, nullptr);
}
