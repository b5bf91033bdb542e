// The invoice's sections registered on a real invoice: what the cash save keeps with the
// header, and a section that fails leaving the header, the receivables and every
// section's rows as they were.
#include "DmDocumentosPrueba.h"
#include "dataobjects/Vlddmccmov.h"
#include "factura/Factura.h"
#include "factura/secciones/SeccionAddenda.h"
#include "factura/secciones/SeccionCartaPorte.h"
#include "factura/secciones/SeccionDoctosRelacionados.h"
#include "factura/secciones/SeccionExportacion.h"
#include "helpers/CapturaPagos.h"
#include "platform/reloj/Reloj.h"
#include "platform/widgets/EditNumerico.h"
#include "screens/paginas/PaginaBoletas.h"

using namespace factura;

class SeccionesEnFactura : public EmpresaDocumentos {
protected:
    void SetUp() override
    {
        reloj_ = std::make_unique<reloj::RelojFijo>(QDateTime(QDate(2026, 3, 15), QTime(10, 30, 5)));
        EmpresaDocumentos::SetUp();
        generaTablas({"CCMOV_", "CCSDO_", "CCCON_", "CAJON_", "DOCFL_", "OTIMP_", "DOCRE_", "DOCDR_"});
        instalaProcedimientos({"invSumaInv", "invRestaInv", "invSumaVta", "invSumaRem", "invSumaApa"});
        impuesto(1, 16);
        inserta(tabla("CCCON_"), {{"CODIGO", 1}, {"NOMBRE", QStringLiteral("FACTURA")}, {"CARGOABONO", "C"}});
        inserta(tabla("CCCON_"), {{"CODIGO", 101}, {"NOMBRE", QStringLiteral("PAGO")}, {"CARGOABONO", "A"}});
        inserta(tabla("CLIEN_"), {{"CODIGO", 45}, {"TIPOREG", 1}, {"NOMBRE", QStringLiteral("MARIA LOPEZ")}});
        articulo("A1", {{"IMPTO1", 1}, {"CTOPRO", 10.0}});
        existencia("A1", 1, 0, 20, 200);
        UsuarioActual = QStringLiteral("ADMIN");

        f = std::make_unique<Factura>(db(), instal);
        EncabezadoFactura e;
        e.fecha = 20260315;
        e.cliPro = 45;
        e.almOri = 1;
        e.regFed = QStringLiteral("LOMA800101AAA");
        e.nombre = QStringLiteral("MARIA LOPEZ");
        e.refer = QStringLiteral("PEDIDO 9");
        ASSERT_EQ(f->crea(QStringLiteral("a"), 0, e), 1);
        f->estado().puedeModificar = true;
        RenglonFactura r;
        r.codArt = QStringLiteral("A1");
        r.almacen = 1;
        r.cant1 = 5;
        r.monto = 500;
        r.pUnit = 100;
        r.impto1 = 80;
        r.tCambio = 1;
        f->insertaRenglon(r);
        for (SeccionFactura* s : std::initializer_list<SeccionFactura*>{&exportacion, &cartaPorte, &doctos, &addenda})
            f->agregaSeccion(s);
    }
    void TearDown() override
    {
        f.reset();
        EmpresaDocumentos::TearDown();
        reloj_.reset();
    }

    static CapturaContado pagaEfectivo()
    {
        return [](UnidadTrabajo& u, const ClaveFactura& c, int, double) -> std::optional<MetodoPago> {
            pagos::CobroContado cobro;
            cobro.efectivo = 580;
            pagos::grabaCobro(u, {600, c.serie, c.noDocto}, cobro, 0, {}, QStringLiteral("ADMIN"));
            return MetodoPago{1, QString()};
        };
    }
    static CapturaCredito aCredito()
    {
        // One charge of the whole total due in 30 days, as the credit-terms dialog writes it.
        return [](UnidadTrabajo& u, const ClaveFactura& c, int cliente, int fecha) -> std::optional<TerminosCredito> {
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
            m.importe = 580;
            m.tCambio = 1;
            m.observaciones = QStringLiteral("Crédito normal por 30 dias");
            mov.insertMovto(m);
            return TerminosCredito{3, QStringLiteral("9876"), 1, 30};
        };
    }
    QVariantMap cabecera()
    {
        return fila(QStringLiteral("select * from %1 where Tipo=600 and Serie='A' and NoDocto=1").arg(tabla("DOCTO_")));
    }
    // Everything the save and its sections keep of invoice A-1.
    QStringList estado()
    {
        QStringList r;
        const QVariantMap c = cabecera();
        for (const char* col : {"FPAGO", "REFER", "BOLEMPRESA", "BOLCICLO", "BOLNUMBOLE", "CAPOACTIVO",
                                "AWMANIO", "CCESUBDIVISION"})
            r << QStringLiteral("%1=%2").arg(QLatin1String(col), c.value(QLatin1String(col)).toString());
        for (const QString& sql :
             {QStringLiteral("select count(*) from %1 where Referencia='FACA1'").arg(tabla("CCMOV_")),
              QStringLiteral("select coalesce(sum(Saldo), 0) from %1 where Factura='A1'").arg(tabla("CCSDO_")),
              QStringLiteral("select count(*) from %1 where Tipo=600 and Serie='A' and NoDocto=1").arg(tabla("CAJON_")),
              QStringLiteral("select Incoterm || '/' || AduSal from %1 where Tipo=600 and Serie='A' and NoDocto=1")
                  .arg(tabla("DOCEX_")),
              QStringLiteral("select list(CodRemolque, ',') from (select CodRemolque from %1 where Tipo=600 and "
                             "Serie='A' and NoDocto=1 order by CodRemolque)")
                  .arg(tabla("DOCRE_")),
              QStringLiteral("select list(r, ',') from (select OriSerie || OriNoDocto || UUID as r from %1 where "
                             "Tipo=600 and Serie='A' and NoDocto=1 order by 1)")
                  .arg(tabla("DOCDR_"))})
            r << fila(sql).first().toString();
        return r;
    }

    std::unique_ptr<reloj::RelojFijo> reloj_;
    std::unique_ptr<Factura> f;
    SeccionExportacion exportacion;
    SeccionCartaPorte cartaPorte;
    SeccionDoctosRelacionados doctos;
    SeccionAddenda addenda;
};

TEST_F(SeccionesEnFactura, seGuardanConLaFacturaYUnaQueFallaDejaTodoComoEstaba)
{
    exportacion.datos.aduSal = QStringLiteral("12");
    exportacion.datos.incoterm = QStringLiteral("FOB");
    exportacion.datos.expSubdivision = QStringLiteral("0");
    cartaPorte.datos.activo = true;
    cartaPorte.agregaRemolque(QStringLiteral("REM-1"));
    doctos.doctos.push_back({600, QStringLiteral("B"), 3, QStringLiteral("UUID-3")});
    addenda.datos.awmAnio = QStringLiteral("2026");
    // The tickets page writes into the invoice's header, which the save stores.
    PaginaBoletas boletas(f->encabezado());
    boletas.cxEmpresa->setValor(3);
    boletas.cxCiclo->setValor(2026);
    boletas.cxNoBoleta->setValor(1501);
    boletas.vuelca();

    f->guardaContado(pagaEfectivo());
    const QStringList guardado = estado();
    ASSERT_EQ(guardado.size(), 14);
    EXPECT_EQ(guardado.mid(0, 8), (QStringList{"FPAGO=1", "REFER=PEDIDO 9", "BOLEMPRESA=3", "BOLCICLO=2026",
                                                "BOLNUMBOLE=1501", "CAPOACTIVO=1", "AWMANIO=2026", "CCESUBDIVISION=0"}));
    EXPECT_GT(guardado.at(8).toInt(), 0);   // the receivables were posted
    EXPECT_GT(guardado.at(10).toInt(), 0);  // and the cash payment
    EXPECT_EQ(guardado.mid(11), (QStringList{"FOB/12", "REM-1", "B3UUID-3"}));

    // A second save whose last section fails: nothing of it is kept.
    f->encabezado().refer = QStringLiteral("CAMBIADA");
    exportacion.datos.incoterm = QStringLiteral("CIF");
    cartaPorte.agregaRemolque(QStringLiteral("REM-2"));
    doctos.doctos.push_back({600, QStringLiteral("B"), 4, QStringLiteral("UUID-4")});
    addenda.datos.awmAnio = QStringLiteral("AÑO-2026-LARGO");  // longer than its column
    EXPECT_THROW(f->guardaCredito(aCredito()), FbError);
    EXPECT_EQ(estado(), guardado);
    EXPECT_MONTO(saldo("A1"), 15);

    // Mended, the same save keeps everything together.
    addenda.datos.awmAnio = QStringLiteral("2027");
    f->guardaCredito(aCredito());
    const QStringList credito = estado();
    EXPECT_EQ(credito.at(0), "FPAGO=2");
    EXPECT_EQ(credito.at(1), "REFER=CAMBIADA");
    EXPECT_EQ(credito.at(11), "CIF/12");
    EXPECT_EQ(credito.at(12), "REM-1,REM-2");
    EXPECT_EQ(credito.at(13), "B3UUID-3,B4UUID-4");
    EXPECT_EQ(credito.at(6), "AWMANIO=2027");
}
