// Deleting and cancelling an invoice: a stamped invoice is never deleted, a cancellation
// keeps the CFDI's columns in the placeholder, and nothing is cancelled in the system
// while the CFDI may still be valid at the SAT without the user knowing it. And "Imprimir":
// the e-mail dialog follows only a successful stamp.
#include "PruebaVtPantalla.h"

#include "cfdi/Cancelacion.h"
#include "cfdi/VldCFD.h"
#include "factura/FacturaCancela.h"
#include "platform/ui/NoDisponible.h"
#include "screens/TdFactur2C.h"

#include "cfdi/dialogs/VldCFDEnvEMail.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

const QByteArray kXml = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cfdi:Comprobante "
                                          "xmlns:cfdi=\"http://www.sat.gob.mx/cfd/4\" Serie=\"A\" Folio=\"15\"/>");
const QString kUuid = QStringLiteral("6F9B2C1A-4D3E-4F5A-8B7C-9D0E1F2A3B4C");

// The provider whose cancellation goes straight to the SAT, and another one.
QString proveedor(bool directo)
{
    const QStringList lista = Instalacion::dameListaFEProveedores().split(QStringLiteral("\r\n"));
    for (const QString& p : lista)
        if (!p.isEmpty() && cfdi::cancelacionDirecta(p) == directo) return p;
    return QString();
}

class CancelaFactura : public PruebaVtPantalla {
protected:
    void SetUp() override
    {
        PruebaVtPantalla::SetUp();
        instal.FEUsar = 1;
        instal.FEVersion = 5;
        instal.FEProveedor = proveedor(true);
        instal.restCancelarDoctosPaquetes = 0;
        instal.restCFDCancelarFechaDocto = 0;
        ASSERT_FALSE(instal.FEProveedor.isEmpty());
        // The files of the electronic step go to a folder of the test.
        ASSERT_TRUE(carpeta.isValid());
        instal.FERutaXML = carpeta.path();
        instal.FERutaPDF = carpeta.path();
        cliente(20, "COMERCIALIZADORA DEL PACIFICO SA DE CV");
        ejecuta(QStringLiteral("insert into %1 (AnoAprob, NoAprob, Serie, FolioIni, FolioFin, Tipo) values "
                               "(2026, 1, 'A', 1, 1000, 2)").arg(tabla("FESER_")));
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro, AlmOri, Nombre, RegFed, FEXML, "
                               "CFDIUUID, CFDIFechaTimbrado, FENoCert, CFDISerie, CFDINoDocto, FEProveedor) values (600, 'A', 15, "
                               "20260310, 20, 1, 'COMERCIALIZADORA DEL PACIFICO SA DE CV', 'CPA-010101-AB1', :p0, :p1, "
                               "20260310, '30001000000500003416', 'A', 15, :p2)").arg(tabla("DOCTO_")),
                {kXml, kUuid, instal.FEProveedor});
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Almcen, Cant1, PUnit, Monto, "
                               "MNMonto, IDescto, MNIDescto, Impto1, MNImpto1, Impto2, MNImpto2) values (600, 'A', 15, 1, "
                               "'CAM-001', 1, 2, 500, 1000, 1000, 0, 0, 160, 160, 0, 0)").arg(tabla("MOVTO_")));
        tr = std::make_unique<FbTransaction>(db());
        q = std::make_unique<FbQuery>(db(), tr.get());
        motor = std::make_unique<cCFD>(q.get());
        motor->pasoCancelacion = [this](cfdi::SolicitudCancelacion& s, cfdi::ResultadoCancelacion& r) {
            ++enviadas;
            uuidEnviado = s.uuid;
            r.cancelado = proveedorAcepta;
            r.acuse = QStringLiteral("<Acuse Fecha=\"2026-03-15\"/>");
            r.mensaje = proveedorAcepta ? QString() : QStringLiteral("El receptor rechazó la cancelación");
            return r.cancelado;
        };
    }
    void TearDown() override
    {
        motor.reset();
        q.reset();
        if (tr && tr->inTransaction()) tr->commit();
        tr.reset();
        PruebaVtPantalla::TearDown();
    }
    QVariant cabecera(const char* columna)
    {
        return valor(QStringLiteral("select %1 from %2 where Tipo = 600 and Serie = 'A' and NoDocto = 15")
                         .arg(QLatin1String(columna), tabla("DOCTO_")));
    }
    QStringList lineas()
    {
        QStringList r;
        FbTransaction t(db(), FbTransaction::Modo::SoloLectura);
        FbQuery c(db(), &t);
        c.setSQL(QStringLiteral("select CodArt from %1 where Tipo = 600 and Serie = 'A' and NoDocto = 15 order by Linea")
                     .arg(tabla("MOVTO_")));
        c.open();
        for (; !c.eof(); c.next()) r << c.field(0).asString().trimmed();
        t.commit();
        return r;
    }
    // The invoice is still the stamped one, untouched.
    void sigueIntacta()
    {
        EXPECT_EQ(cabecera("CliPro").toInt(), 20);
        EXPECT_EQ(cabecera("FEFecCan").toInt(), 0);
        EXPECT_EQ(lineas(), QStringList{QStringLiteral("CAM-001")});
    }
    // The placeholder of a cancelled invoice with every electronic column of the CFDI.
    void quedaMarcadorConSuCfdi()
    {
        EXPECT_EQ(cabecera("CliPro").toInt(), factura::kClienteCancelado);
        EXPECT_EQ(lineas(), QStringList{QStringLiteral("CANCELADO")});
        EXPECT_EQ(cabecera("FEXML").toByteArray(), kXml);
        EXPECT_EQ(cabecera("CFDIUUID").toString().trimmed(), kUuid);
        EXPECT_EQ(cabecera("FENoCert").toString().trimmed(), QStringLiteral("30001000000500003416"));
        EXPECT_EQ(cabecera("FEFecCan").toInt(), 20260315);
        // The totals of the lines that are gone.
        EXPECT_DOUBLE_EQ(cabecera("FEMonto").toDouble(), 1160);
        EXPECT_DOUBLE_EQ(cabecera("FEImpto").toDouble(), 160);
    }
    factura::CancelacionFactura fin() { return factura::CancelacionFactura(db(), instal, *motor); }
    static factura::ClaveFactura clave() { return factura::ClaveFactura::de(QStringLiteral("A"), 15); }

public:
    QTemporaryDir carpeta;
    std::unique_ptr<FbTransaction> tr;
    std::unique_ptr<FbQuery> q;
    std::unique_ptr<cCFD> motor;
    bool proveedorAcepta = true;
    int enviadas = 0;
    QString uuidEnviado;
};

TEST_F(CancelaFactura, laFacturaTimbradaNoSeBorraConNingunaVersionNiUsuario)
{
    for (const int version : {2, 3, 4, 5})
        for (const int usar : {0, 1})
            for (const int admin : {0, 1}) {
                SCOPED_TRACE(QStringLiteral("FEVersion %1 FEUsar %2 Administrador %3").arg(version).arg(usar).arg(admin)
                                 .toStdString());
                instal.FEVersion = version;
                instal.FEUsar = usar;
                Administrador = admin;
                auto f = fin();
                try {
                    f.validaBorrado(clave());
                    ADD_FAILURE() << "se aceptó borrar una factura timbrada";
                } catch (const factura::ErrorFactura& e) {
                    EXPECT_EQ(e.motivo(), factura::Rechazo::Timbrada);
                    EXPECT_EQ(e.texto(), QStringLiteral("Este Comprobante ya esta Timbrado ante Hacienda, "
                                                        "Verifique Por Favor!!"));
                    EXPECT_EQ(e.titulo(), QStringLiteral("BORRADO DE DOCUMENTO"));
                }
                sigueIntacta();
            }
}

TEST_F(CancelaFactura, laFacturaSinTimbreSeBorraConSusDocumentosDeKit)
{
    ejecuta(QStringLiteral("update %1 set CFDIUUID = null where Tipo = 600").arg(tabla("DOCTO_")));
    // A stock exit generated for a kit line of the invoice.
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro) values (6600, 'K', 1, 20260310, 0)")
                .arg(tabla("DOCTO_")));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Almcen, Cant1, KitTipoDocES, "
                           "KitSerieES, KitNoDoctoES) values (6600, 'K', 1, 1, 'PUL-003', 1, 2, 600, 'A', 15)")
                .arg(tabla("MOVTO_")));
    auto f = fin();
    f.validaBorrado(clave());
    f.borra(clave());
    EXPECT_FALSE(cabecera("CliPro").isValid());
    EXPECT_TRUE(lineas().isEmpty());
    EXPECT_EQ(valor(QStringLiteral("select count(*) from %1 where Serie = 'K'").arg(tabla("DOCTO_"))).toInt(), 0);
}

TEST_F(CancelaFactura, conElProveedorQueCancelaQuedaElMarcadorConSuCfdiYAcuse)
{
    auto f = fin();
    const auto r = f.pasoProveedor(clave(), QStringLiteral("20"));
    ASSERT_EQ(r.paso, factura::PasoCancelacion::Sigue) << r.mensaje.toStdString();
    EXPECT_EQ(enviadas, 1);
    EXPECT_EQ(uuidEnviado, kUuid);
    f.cancelaLocal(clave());
    quedaMarcadorConSuCfdi();
    EXPECT_EQ(cabecera("CFDIAcuse").toString(), QStringLiteral("<Acuse Fecha=\"2026-03-15\"/>"));
    // A second cancellation is refused before anything is sent.
    const auto otra = fin().pasoProveedor(clave(), QStringLiteral("9998"));
    EXPECT_EQ(otra.paso, factura::PasoCancelacion::YaCancelada);
    EXPECT_EQ(otra.mensaje, QStringLiteral("Factura ya cancelada, favor de verificar!!"));
    EXPECT_EQ(enviadas, 1);
}

TEST_F(CancelaFactura, loQueNoSeCancelaConElSatNoSeCancelaEnElSistema)
{
    struct Caso {
        const char* nombre;
        std::function<void(CancelaFactura&)> prepara;
        factura::PasoCancelacion esperado;
        const char* fragmento;
    };
    const Caso casos[] = {
        {"el proveedor rechaza", [](CancelaFactura& t) { t.proveedorAcepta = false; },
         factura::PasoCancelacion::Rechazada, "El receptor rechazó la cancelación"},
        {"otro proveedor", [](CancelaFactura&) { instal.FEProveedor = proveedor(false); },
         factura::PasoCancelacion::CancelarEnSat, "debe hacer la cancelación en el SAT manualmente"},
        {"la factura no se puede leer", [](CancelaFactura&) { instal.fClien = QStringLiteral("ZZ99"); },
         factura::PasoCancelacion::ErrorLectura, "no se canceló nada"},
    };
    const QString clientes = instal.fClien;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        proveedorAcepta = true;
        instal.FEProveedor = proveedor(true);
        instal.fClien = clientes;
        enviadas = 0;
        c.prepara(*this);
        const auto r = fin().pasoProveedor(clave(), QStringLiteral("20"));
        instal.fClien = clientes;
        EXPECT_EQ(r.paso, c.esperado);
        EXPECT_TRUE(r.mensaje.contains(QString::fromUtf8(c.fragmento))) << r.mensaje.toStdString();
        if (c.esperado != factura::PasoCancelacion::Rechazada) EXPECT_EQ(enviadas, 0);
        sigueIntacta();
    }
}

TEST_F(CancelaFactura, canceladaEnElSatPorElUsuarioConservaSuCfdi)
{
    instal.FEProveedor = proveedor(false);
    auto f = fin();
    ASSERT_EQ(f.pasoProveedor(clave(), QStringLiteral("20")).paso, factura::PasoCancelacion::CancelarEnSat);
    f.aceptaCancelacionEnSat(clave(), QStringLiteral("20"));
    f.cancelaLocal(clave());
    quedaMarcadorConSuCfdi();
    EXPECT_EQ(enviadas, 0);
}

TEST_F(CancelaFactura, unaCancelacionLocalQueFallaDejaLaFacturaComoEstaba)
{
    auto f = fin();
    ASSERT_EQ(f.pasoProveedor(clave(), QStringLiteral("20")).paso, factura::PasoCancelacion::Sigue);
    // The placeholder's line cannot be written: the invoice must not lose its lines or
    // its header on the way.
    ejecuta(QStringLiteral("create exception E_PRUEBA 'sin marcador'"));
    ejecuta(QStringLiteral("create trigger T_PRUEBA for %1 before insert as begin if (new.CodArt = 'CANCELADO') "
                           "then exception E_PRUEBA; end").arg(tabla("MOVTO_")));
    EXPECT_ANY_THROW(f.cancelaLocal(clave()));
    EXPECT_EQ(cabecera("CliPro").toInt(), 20);
    EXPECT_EQ(lineas(), QStringList{QStringLiteral("CAM-001")});
    EXPECT_EQ(cabecera("FEXML").toByteArray(), kXml);
}

// --- the screen

class CancelaFacturaPantalla : public CancelaFactura {
protected:
    TdFactur2C* abre(const QString& serie = QStringLiteral("A"), int numero = 15)
    {
        auto* f = new TdFactur2C();
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
        f->puedeModificar = true;
        f->puedeCancelar = true;
        f->cxSerie->setText(serie);
        f->cxNoDocto->setText(QString::number(numero));
        f->cxNoDoctoConfirma();
        f->motorCfd().pasoCancelacion = motor->pasoCancelacion;
        captura.limpia();
        return f;
    }
};

TEST_F(CancelaFacturaPantalla, borrarLaTimbradaSoloAvisa)
{
    Administrador = 1;
    TdFactur2C* f = abre();
    f->dxBorra->trigger();
    ASSERT_EQ(captura.registros().size(), 1u) << captura.textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(captura.registros().front().texto,
              QStringLiteral("Este Comprobante ya esta Timbrado ante Hacienda, Verifique Por Favor!!"));
    EXPECT_EQ(captura.registros().front().titulo, QStringLiteral("BORRADO DE DOCUMENTO"));
    sigueIntacta();
}

TEST_F(CancelaFacturaPantalla, borrarLaQueNoEstaTimbradaPreguntaUnaVezYLaQuita)
{
    ejecuta(QStringLiteral("update %1 set CFDIUUID = null, CFDIFechaTimbrado = 0 where Tipo = 600").arg(tabla("DOCTO_")));
    TdFactur2C* f = abre();
    captura.responde(mensajes::No);
    f->dxBorra->trigger();
    ASSERT_EQ(captura.registros().size(), 1u) << captura.textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(captura.registros().front().texto, QStringLiteral("Está Seguro de Eliminar Factura?"));
    EXPECT_EQ(captura.registros().front().titulo, QStringLiteral("BORRADO DEFINITIVO"));
    sigueIntacta();

    captura.limpia();
    captura.responde(mensajes::Si);
    f->dxBorra->trigger();
    EXPECT_EQ(captura.registros().size(), 1u) << captura.textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(cabecera("CliPro").isValid());
    EXPECT_TRUE(lineas().isEmpty());
    EXPECT_FALSE(f->dxBorra->isEnabled());
}

TEST_F(CancelaFacturaPantalla, cancelarPideConfirmacionYDejaElMarcadorSinCopiaTemporal)
{
    TdFactur2C* f = abre();
    captura.responde(mensajes::No);
    f->dxCancelar->trigger();
    EXPECT_EQ(captura.registros().front().texto, QStringLiteral("Está Seguro de Cancelar Factura?"));
    EXPECT_EQ(captura.registros().front().titulo, QStringLiteral("ACCION DEFINITIVA"));
    EXPECT_EQ(enviadas, 0);
    sigueIntacta();

    captura.limpia();
    captura.responde(mensajes::Si);
    f->dxCancelar->trigger();
    EXPECT_EQ(enviadas, 1);
    quedaMarcadorConSuCfdi();
    // The cancelled invoice goes to printing, which this release does not have yet; the
    // temporary printable copy does not stay behind.
    EXPECT_TRUE(captura.contiene(mensajes::textoNoDisponible(QStringLiteral("Imprimir"))))
        << captura.textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(valor(QStringLiteral("select count(*) from %1 where Serie = 'TCANC'").arg(tabla("DOCTO_"))).toInt(), 0);
}

TEST_F(CancelaFacturaPantalla, otroProveedor_elUsuarioDecideTrasCancelarEnElSat)
{
    instal.FEProveedor = proveedor(false);
    TdFactur2C* f = abre();
    captura.responde(mensajes::Si);  // cancel the invoice?
    captura.responde(mensajes::No);  // cancelled at the SAT already?
    f->dxCancelar->trigger();
    ASSERT_GE(captura.registros().size(), 2u);
    const mensajes::Registro sat = captura.registros().at(1);
    EXPECT_TRUE(sat.texto.contains(QStringLiteral("sigue vigente en el SAT"))) << sat.texto.toStdString();
    EXPECT_EQ(sat.botones, mensajes::Botones::SiNo);
    sigueIntacta();

    captura.limpia();
    captura.responde(mensajes::Si);
    captura.responde(mensajes::Si);
    f->dxCancelar->trigger();
    quedaMarcadorConSuCfdi();
    EXPECT_EQ(enviadas, 0);
}

// --- "Imprimir"

class ImprimeFactura : public CancelaFacturaPantalla {
protected:
    void SetUp() override
    {
        CancelaFacturaPantalla::SetUp();
        instal.restEMailPrint = 1;
        instal.restPolizaGarantia = 0;
        instal.restFacturaCreditoPUETimbrePagado = 0;
        // An invoice of a series that is not electronic.
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro, AlmOri, Nombre, RegFed) values "
                               "(600, 'B', 1, 20260310, 20, 1, 'COMERCIALIZADORA DEL PACIFICO SA DE CV', "
                               "'CPA-010101-AB1')").arg(tabla("DOCTO_")));
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Almcen, Cant1, PUnit, Monto, "
                               "MNMonto) values (600, 'B', 1, 1, 'CAM-001', 1, 1, 100, 100, 100)").arg(tabla("MOVTO_")));
    }
    // Presses "Imprimir"; the e-mail dialogs it opened are counted and closed.
    int imprime(TdFactur2C* f)
    {
        int correos = 0;
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<TdCFDEnvEMail*>(QApplication::activeModalWidget())) {
                ++correos;
                d->reject();
            }
        });
        t.start(20);
        f->cxImprimir->setEnabled(true);
        f->cxImprimir->click();
        return correos;
    }
};

TEST_F(ImprimeFactura, unTimbreFallidoNoImprimeNiAbreElCorreo)
{
    TdFactur2C* f = abre(QStringLiteral("B"), 1);
    EXPECT_EQ(imprime(f), 0);
    EXPECT_TRUE(captura.contiene(QStringLiteral("No es serie para Comprobantes Fiscales Digitales, verifique por favor!!")))
        << captura.textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(captura.contiene(mensajes::textoNoDisponible(QStringLiteral("Imprimir"))));
}

TEST_F(ImprimeFactura, trasElTimbreSeImprimeYSeAbreElCorreo)
{
    struct Caso {
        int usar, correoAlImprimir, correos;
    };
    for (const Caso& c : {Caso{1, 1, 1}, Caso{1, 0, 0}, Caso{0, 1, 0}}) {
        SCOPED_TRACE(QStringLiteral("FEUsar %1 restEMailPrint %2").arg(c.usar).arg(c.correoAlImprimir).toStdString());
        instal.FEUsar = c.usar;
        instal.restEMailPrint = c.correoAlImprimir;
        TdFactur2C* f = abre();
        EXPECT_EQ(imprime(f), c.correos);
        EXPECT_TRUE(captura.contiene(mensajes::textoNoDisponible(QStringLiteral("Imprimir"))))
            << captura.textos().join(QStringLiteral(" | ")).toStdString();
        // Stamped before: the step keeps the stamp.
        EXPECT_EQ(cabecera("CFDIUUID").toString().trimmed(), kUuid);
        f->close();
    }
}

}  // namespace
