// The retail-chain addenda: each chain's block for one small invoice against its expected
// file, which chain a customer gets for which document, the refresh of a stamped CFDI
// (one Addenda, the sealed part untouched), the stored text that is not trusted, and the
// monthly report of issued documents.
#include "CfdiXmlPrueba.h"
#include "EmpresaObjetosDatos.h"
#include "cfdi/CadenaOriginal.h"
#include "cfdi/VldCFD.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <libxml/parser.h>
#include <libxml/tree.h>

using namespace cfdiprueba;

namespace {

QByteArray lee(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString esperado(const QString& nombre) { return QStringLiteral(VALDRIK_ESPERADOS "/") + nombre; }

// The expected file, or (with VALDRIK_GRABA_ESPERADOS set, to review a change) the
// output written in its place.
void comparaConEsperado(const QByteArray& salida, const QString& nombre)
{
    const QString ruta = esperado(nombre);
    if (qEnvironmentVariableIsSet("VALDRIK_GRABA_ESPERADOS")) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(salida);
    }
    EXPECT_EQ(salida.toStdString(), lee(ruta).toStdString()) << nombre.toStdString();
}

// A builder's block as indented text.
QByteArray texto(const cfdi::DocXml& doc)
{
    xmlNode* raiz = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!raiz) return QByteArray();
    xmlBufferPtr b = xmlBufferCreate();
    xmlNodeDump(b, doc.get(), raiz, 0, 1);
    QByteArray r(reinterpret_cast<const char*>(xmlBufferContent(b)), xmlBufferLength(b));
    xmlBufferFree(b);
    return r + '\n';
}

QString atributoRaiz(const QByteArray& xml, const char* nombre)
{
    cfdi::DocXml d = carga(xml);
    xmlChar* v = xmlGetProp(xmlDocGetRootElement(d.get()), BAD_CAST nombre);
    const QString s = v ? QString::fromUtf8(reinterpret_cast<const char*>(v)) : QString();
    xmlFree(v);
    return s;
}

const char* const kModulos[] = {"CFD: Addenda Soriana",  "CFD: Addenda Oxxo",
                                "CFD: Addenda Voruzodiv Arazuvez", "CFD: Addenda Casa Ley",
                                "CFD: Addenda PepsiCo", "CFD: Addenda Sahuayo - Grupo Corvi",
                                "CFD: Addenda FEMSA",   "CFDI: Addenda Autozone",
                                "CFDI: Addenda Wal-Mart", "CFDI: Addenda Neto"};

}  // namespace

class AddendaCfdi : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        generaTablas({"ARTCL_", "DIREC_", "OXXOT_", "DOCOR_", "CNTRY_"});
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Corto) values (1, 'Pieza', 'PZA')").arg(tabla("UNIDA_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, UVta, CodBarra) values "
                               "('A1', 'Refresco de cola 600 ml en botella de plastico retornable', 1, '7501000000011')")
                    .arg(tabla("ARTIC_")));
        ejecuta(QStringLiteral("insert into %1 (CodArt, Proveedor, CodProv) values ('A1', 7, 'CLI-A1')").arg(tabla("ARTCL_")));
        ejecuta(QStringLiteral(
                    "insert into %1 (Codigo, TipoReg, Nombre, UsaAddenda, SorCodProv, SorTienda, OxxoglnEmisor, "
                    "OxxoglnReceptor, OxxoTipoProv, OxxoPlaza, OxxoLocType, CMglnReceptor, CMglnEmisor, CMCodProv, "
                    "CLEYCorreo, CLEYCodProv, CLEYCodProvSAP, CLEYNomProvSAP, CLEYNoCentro, PCOIdProveedor, "
                    "SAHIdProve, SAHQualProve, SAHGLNProve, FEMSANoSociedad, FEMSANoProveedor, FEMSAemailResp, "
                    "AWMNumeroProveedor) values (7, 1, 'Cadena', 0, ' PROV-77 ', 99, ' 7500000000001 ', "
                    "'7500000000002', 0, 5, 2, 'GLN-COMPRADOR', 'GLN-VENDEDOR', 'CM-555', 'fe@cliente.mx', "
                    "'LEY-1', 'SAP-9', 'Proveedor SAP', 'CLI-CENTRO', 'CLI-PCO', 'SAH-ID', 'ZZ', 'GLN-SU', "
                    "' 1000 ', 'P-22', 'resp@femsa.mx', 'CLI-WM')")
                    .arg(tabla("CLIEN_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Domicilio, Pais, Estado, Municipio, Poblacion, Colonia, "
                               "CodPos, CMglnSucursal, CMNoSucursal) values (3, 'Sucursal Centro', "
                               "'Avenida de los Insurgentes Sur 1234', 1, 2, 3, 4, 5, 6700, 'GLN-SUC', 7)")
                    .arg(tabla("DIREC_")));
        ejecuta(QStringLiteral("insert into %1 (Pais, Estado, Municipio, Poblacion, Colonia, Nombre) values "
                               "(1, 2, 3, 4, 5, 'Del Valle Centro')").arg(tabla("CNTRY_")));
        ejecuta(QStringLiteral("insert into %1 (Pais, Estado, Municipio, Poblacion, Colonia, Nombre) values "
                               "(1, 2, 3, 4, 0, 'Ciudad de Mexico')").arg(tabla("CNTRY_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Corto) values (5, 'Plaza Norte', 'PN')").arg(tabla("OXXOT_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Corto) values (6, 'Tienda Reforma', 'TR')").arg(tabla("OXXOT_")));
        // The invoice and one document of every other type under the same series and number.
        for (int tipo : {600, 300002, 800, 310000, 300004}) {
            ejecuta(QStringLiteral(
                        "insert into %1 (Tipo, Serie, NoDocto, Fecha, HoraFin, CliPro, RegFed, Nombre, RefDias, "
                        "CFDIFecha, CFDIHora, CFDIUUID, SorTienda, SorEntMerc, SorFolioPed, SorCita, SorFolioNotaEnt, "
                        "OxxoPlaza, OxxoLocType, OxxoFolioPago, CMOrdCompra, CMOrdCompraFec, CMRecibo, CMReciboFec, "
                        "CMSucursal, CLEYTipoPedido, CLEYTipoPedidoMer, CLEYNoPedido, CLEYNoCentro, CLEYNoEntrada, "
                        "CLEYFecEntrada, CLEYNoRemision, PCOIdPedido, PCOIdProveedor, PCOIdRecepcion, SAHRemision, "
                        "SAHGLTTienda, SAHOrdenCompra, FEMSANoPedido, FEMSANoEntrada, FEMSANoRemision, AWMAnio, "
                        "AWMFolioRecibo, AWMordenCompra, AWMnumeroProveedor, AWMunidadCEDIS, ANetoOrdenCompra) values "
                        "(%2, 'A', 15, 20250219, 83229, 7, 'CAD-010101-AB1', 'Cadena Comercial', 30, 20250219, 91502, "
                        "'6F9B2C1A-4D3E-4F5A-8B7C-9D0E1F2A3B4C', 812, 30, ' FP-1 ', '', 'NE-4', 0, 0, 'PAGO-1', 'OC-88', "
                        "20250210, '1234', 20250215, 3, 0, 4, 'PED-3', 'CENTRO-DOC', '123', 20250218, '', ' PCO-1 ', "
                        "'PCO-PROV', 'REC-5', 'REM-9', 'GLN-TIENDA', 'OC-SAH', 'FP-7', ' ENT-2 ', 'REM-3', '2025', '', "
                        "'OC-WM', ' PROV-WM ', '', 'NETO-55')")
                        .arg(tabla("DOCTO_"))
                        .arg(tipo));
            ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Cant1, PUnit, MNPUnit, Monto, "
                                   "MNMonto, IDescto, MNIDescto, PDescto, Impto1, MNImpto1, PImpto1, Impto2, MNImpto2, "
                                   "PImpto2) values (%2, 'A', 15, 1, 'A1', 2, 50, 50, 100, 100, 0, 0, 0, 16, 16, 16, 0, "
                                   "0, 0)")
                        .arg(tabla("MOVTO_"))
                        .arg(tipo));
            ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Cant1, PUnit, MNPUnit, Monto, "
                                   "MNMonto, IDescto, MNIDescto, PDescto, Impto1, MNImpto1, PImpto1, Impto2, MNImpto2, "
                                   "PImpto2) values (%2, 'A', 15, 2, 'B2', 1, 30, 30, 30, 30, 3, 3, 10, 0, 0, 0, 2.16, "
                                   "2.16, 8)")
                        .arg(tabla("MOVTO_"))
                        .arg(tipo));
        }
        // The invoice comes from one delivery note with its own Oxxo store and lines.
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, OriTipo, OriSerie, OriNoDocto) values "
                               "(600, 'A', 15, 700, 'R', 9)").arg(tabla("DOCOR_")));
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro, OxxoPedidoAdic, OxxoRemision, "
                               "FecEntrega, OxxocrTienda) values (700, 'R', 9, 20250217, 7, ' PA-1 ', 'RM-1', 20250218, 6)")
                    .arg(tabla("DOCTO_")));
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Cant1, MNPUnit, Monto, MNMonto, "
                               "IDescto, MNIDescto, Impto1, MNImpto1, PImpto1, Impto2, MNImpto2) values "
                               "(700, 'R', 9, 1, 'A1', 2, 50, 100, 100, 0, 0, 16, 16, 16, 5, 5)")
                    .arg(tabla("MOVTO_")));
        motor = std::make_unique<cCFD>(consulta.get());
        motor->noAprobacion = 4321;
    }
    void TearDown() override
    {
        motor.reset();
        EmpresaObjetosDatos::TearDown();
    }
    void usaAddenda(int codigo)
    {
        ejecuta(QStringLiteral("update %1 set UsaAddenda = %2 where Codigo = 7").arg(tabla("CLIEN_")).arg(codigo));
    }

    std::unique_ptr<cCFD> motor;
};

// Each chain's block for the same invoice: two lines, one of an article the customer
// codes and one of an article missing from the catalog, with IVA on the first and IEPS
// and a discount on the second.
TEST_F(AddendaCfdi, cadaCadenaEscribeSuBloqueComoLoPide)
{
    struct Caso {
        const char* archivo;
        cfdi::DocXml (cCFD::*constructor)(long, const QString&, long);
    };
    const Caso casos[] = {
        {"addenda-soriana.xml", &cCFD::dameAddendaSoriana},
        {"addenda-oxxo.xml", &cCFD::dameAddendaOxxo},
        {"addenda-voruzodiv.xml", &cCFD::dameAddendaComercialMexicana},
        {"addenda-casaley.xml", &cCFD::dameAddendaCasaLey},
        {"addenda-pepsico.xml", &cCFD::dameAddendaPepsiCo},
        {"addenda-sahuayo.xml", &cCFD::dameAddendaSahuayo},
        {"addenda-femsa.xml", &cCFD::dameAddendaFEMSA},
        {"addenda-walmart.xml", &cCFD::dameAddendaWalMart},
        {"addenda-neto.xml", &cCFD::dameAddendaNeto},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.archivo);
        comparaConEsperado(texto((motor.get()->*c.constructor)(600, QStringLiteral("A"), 15)),
                           QString::fromLatin1(c.archivo));
    }
}

TEST_F(AddendaCfdi, lasVariantesDeCadaCadenaSiguenLosDatosDelDocumento)
{
    // Soriana with an appointment: its delivery date and no order-issued flag; store
    // index 30 of the table whatever the store number.
    ejecuta(QStringLiteral("update %1 set SorCita = 'CITA-1', SorFecEntMerc = 20250301 where Tipo = 600")
                .arg(tabla("DOCTO_")));
    QByteArray s = texto(motor->dameAddendaSoriana(600, QStringLiteral("A"), 15));
    EXPECT_TRUE(s.contains("<FechaEntregaMercancia>2025-03-01T00:00:00</FechaEntregaMercancia>"));
    EXPECT_TRUE(s.contains("<Cita>CITA-1</Cita>"));
    EXPECT_FALSE(s.contains("PedidoEmitidoProveedor"));
    EXPECT_FALSE(s.contains("FolioNotaEntrada"));
    EXPECT_TRUE(s.contains("<Tienda>5513</Tienda>"));
    EXPECT_TRUE(s.contains("<EntregaMercancia>24</EntregaMercancia>"));

    // Oxxo location type 1 and supplier type 3: only the four amounts per line.
    ejecuta(QStringLiteral("update %1 set OxxoLocType = 1 where Tipo = 600").arg(tabla("DOCTO_")));
    ejecuta(QStringLiteral("update %1 set OxxoTipoProv = 3 where Codigo = 7").arg(tabla("CLIEN_")));
    s = texto(motor->dameAddendaOxxo(600, QStringLiteral("A"), 15));
    EXPECT_TRUE(s.contains("locType=\"C\"")) << s.toStdString();
    EXPECT_TRUE(s.contains("tipoProv=\"04\""));
    EXPECT_TRUE(s.contains("tipoValidacion=\"5\""));
    EXPECT_TRUE(s.contains("<oxxo:Detalle cantidad=\"2.00\" porcIva=\"16.00\" montoIva=\"16.00\" ImporteNeto=\"116.00\"/>"))
        << s.toStdString();

    // Voruzodiv Arazuvez without a receipt: the order is the reference and no delivery note.
    ejecuta(QStringLiteral("update %1 set CMRecibo = '' where Tipo = 600").arg(tabla("DOCTO_")));
    s = texto(motor->dameAddendaComercialMexicana(600, QStringLiteral("A"), 15));
    EXPECT_FALSE(s.contains("DeliveryNote"));
    EXPECT_EQ(s.count("<referenceIdentification type=\"ON\">OC-88</referenceIdentification>"), 3);

    // Casa Ley services with a manual order: no merchandise and no lines.
    ejecuta(QStringLiteral("update %1 set CLEYTipoPedido = 2, CLEYTipoPedidoAFyS = 1 where Tipo = 600").arg(tabla("DOCTO_")));
    s = texto(motor->dameAddendaCasaLey(600, QStringLiteral("A"), 15));
    EXPECT_TRUE(s.contains("<SERVICIOS>\n    <PEDIDO_MANUAL CENTRO=\"CENTRO-DOC\" PROVEEDOR_SAP=\"SAP-9\" "
                           "NOMBRE_PROVEEDOR=\"Proveedor SAP\"/>"))
        << s.toStdString();
    EXPECT_FALSE(s.contains("DETALLE"));

    // Sahuayo without a remission: one segment fewer.
    ejecuta(QStringLiteral("update %1 set SAHRemision = '' where Tipo = 600").arg(tabla("DOCTO_")));
    s = texto(motor->dameAddendaSahuayo(600, QStringLiteral("A"), 15));
    EXPECT_FALSE(s.contains("RFF+ACE"));
    EXPECT_TRUE(s.contains("UNT+42+A15'"));

    // Neto on a customer return and a debit note, cash payment.
    ejecuta(QStringLiteral("update %1 set RefDias = 0").arg(tabla("DOCTO_")));
    s = texto(motor->dameAddendaNeto(800, QStringLiteral("A"), 15));
    EXPECT_TRUE(s.contains("tipoComprobante=\"NC\" plazoPago=\"contado\"")) << s.toStdString();
}

TEST_F(AddendaCfdi, unDocumentoSinLineasTieneUnRenglonVacio)
{
    ejecuta(QStringLiteral("delete from %1 where Tipo = 600").arg(tabla("MOVTO_")));
    const QByteArray p = texto(motor->dameAddendaPepsiCo(600, QStringLiteral("A"), 15));
    EXPECT_TRUE(p.contains("<Concepto cantidad=\"0.0000\" descripcion=\"\" importe=\"0.000000\" unidad=\"\" "
                           "valorUnitario=\"0.000000\"/>"))
        << p.toStdString();
    const QByteArray s = texto(motor->dameAddendaSoriana(600, QStringLiteral("A"), 15));
    EXPECT_EQ(s.count("<Articulos "), 1);
    EXPECT_TRUE(s.contains("<CantidadArticulos>0</CantidadArticulos>"));
}

// Which chain a customer gets: its code, the chain's switch and the document's type.
TEST_F(AddendaCfdi, laCadenaSeEligePorCodigoInterruptorYTipo)
{
    ejecuta(QStringLiteral("update %1 set AutoZoneTexto01 = '<az:Addenda xmlns:az=\"urn:az\"><az:Pedido n=\"1\"/></az:Addenda>' "
                           "where Tipo = 310000").arg(tabla("DOCTO_")));
    struct Caso {
        int codigo;
        bool encendido;
        long tipo;
        const char* raiz;  // nullptr: no Addenda
    };
    const Caso casos[] = {
        {5, true, 600, "RequestCFD"},
        {5, false, 600, nullptr},
        {1, true, 600, "DSCargaRemisionProv"},
        {1, true, 300002, nullptr},
        {2, true, 600, "AddendaOXXO"},
        {3, true, 600, "requestForPayment"},
        {4, true, 600, "ADDENDA_CLEY"},
        {6, true, 600, "Documento"},
        {7, true, 600, "Documento"},
        {8, true, 600, nullptr},
        {8, true, 310000, "Addenda"},
        {8, false, 310000, nullptr},
        {9, true, 600, "AddendaWalmart"},
        {10, true, 300002, "ap"},
        {10, true, 800, "ap"},
        {10, true, 300004, nullptr},
        {0, true, 600, nullptr},
        {11, true, 600, nullptr},
    };
    const QByteArray cfdi = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<cfdi:Comprobante xmlns:cfdi=\"http://www.sat.gob.mx/cfd/4\" Sello=\"abc\"/>\n";
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.codigo << " " << c.encendido << " " << c.tipo);
        usaAddenda(c.codigo);
        // every switch on but the case's own when it is off
        for (int i = 0; i < 10; ++i)
            IniFile(ini).WriteString(kEmpresa, QString::fromUtf8(kModulos[i]),
                                     (!c.encendido && i + 1 == c.codigo) ? QStringLiteral("No") : QStringLiteral("Si"));
        const QByteArray r = motor->refrescaAddenda(cfdi, c.tipo, QStringLiteral("A"), 15, 7);
        const auto [n, hijo] = addendas(r);
        if (!c.raiz) {
            EXPECT_EQ(n, 0);
            EXPECT_EQ(r, cfdi) << "nothing to add leaves the stored bytes as they are";
        } else {
            EXPECT_EQ(n, 1);
            EXPECT_EQ(hijo.toStdString(), c.raiz);
        }
    }
    // a customer that does not exist has no addenda
    EXPECT_EQ(motor->dameAddendaCliente(404), 0);
}

// The refresh of a stamped CFDI: the old addenda go, exactly one new one comes, and the
// sealed part keeps its original string and seal.
TEST_F(AddendaCfdi, elRefrescoDejaUnaAddendaYNoTocaLoSellado)
{
    const QByteArray timbrado = lee(prueba::dirSat() + "/samples/cfdi40/cfdiexpresiones-cfdi40-real.xml");
    ASSERT_FALSE(timbrado.isEmpty());
    usaAddenda(5);
    enciendeModulo(QStringLiteral("CFD: Addenda PepsiCo"));
    const QByteArray una = motor->refrescaAddenda(timbrado, 600, QStringLiteral("A"), 15, 7);
    const QByteArray otra = motor->refrescaAddenda(una, 600, QStringLiteral("A"), 15, 7);
    for (const QByteArray& r : {una, otra}) {
        EXPECT_EQ(addendas(r).first, 1);
        EXPECT_EQ(cfdi::cadenaOriginalDeXml(r).cadena, cfdi::cadenaOriginalDeXml(timbrado).cadena);
        EXPECT_EQ(atributoRaiz(r, "Sello"), atributoRaiz(timbrado, "Sello"));
        EXPECT_EQ(sinAddenda(r), sinAddenda(timbrado));
        EXPECT_TRUE(r.contains("folioUUID=\"6F9B2C1A-4D3E-4F5A-8B7C-9D0E1F2A3B4C\""));
    }
    // the addenda switched off: the refresh takes the old one away
    IniFile(ini).WriteString(kEmpresa, QStringLiteral("CFD: Addenda PepsiCo"), QStringLiteral("No"));
    EXPECT_EQ(addendas(motor->refrescaAddenda(otra, 600, QStringLiteral("A"), 15, 7)).first, 0);
}

// The Autozone text is typed by a user: it is parsed without network, DTD or entities and
// refused with a message when it is not plain XML.
TEST_F(AddendaCfdi, elTextoAutozoneNoSeConfia)
{
    usaAddenda(8);
    enciendeModulo(QStringLiteral("CFDI: Addenda Autozone"));
    const QByteArray cfdi = "<cfdi:Comprobante xmlns:cfdi=\"http://www.sat.gob.mx/cfd/4\"/>";
    const char* const malos[] = {
        "<az:Addenda xmlns:az=\"urn:az\"><sin cerrar></az:Addenda>",
        "<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><a>&x;</a>",
        "<!DOCTYPE a SYSTEM \"http://127.0.0.1:9/a.dtd\"><a/>",
        "texto libre",
    };
    for (const char* m : malos) {
        SCOPED_TRACE(m);
        ejecuta(QStringLiteral("update %1 set AutoZoneTexto01 = '%2' where Tipo = 310000")
                    .arg(tabla("DOCTO_"), QString::fromUtf8(m).replace(QLatin1Char('\''), QStringLiteral("''"))));
        EXPECT_THROW(motor->refrescaAddenda(cfdi, 310000, QStringLiteral("A"), 15, 7), cfdi::ErrorCfdi);
    }
    ejecuta(QStringLiteral("update %1 set AutoZoneTexto01 = '   ' where Tipo = 310000").arg(tabla("DOCTO_")));
    EXPECT_EQ(motor->refrescaAddenda(cfdi, 310000, QStringLiteral("A"), 15, 7), cfdi);
    // stored as it was typed: surrounding blanks are not the document's business
    ejecuta(QStringLiteral("update %1 set AutoZoneTexto01 = ' <az:A xmlns:az=\"urn:az\" v=\"1\"/> ' where Tipo = 310000")
                .arg(tabla("DOCTO_")));
    const QByteArray r = motor->refrescaAddenda(cfdi, 310000, QStringLiteral("A"), 15, 7);
    EXPECT_TRUE(r.contains("<cfdi:Addenda><az:A xmlns:az=\"urn:az\" v=\"1\"/></cfdi:Addenda>")) << r.toStdString();
}

TEST_F(AddendaCfdi, laTablaDeTiendasDeSoriana)
{
    struct Caso {
        long tienda, entrega;
        const char* esperaTienda;
        const char* esperaEntrega;
    };
    for (const Caso& c : {Caso{812, 0, "812", "1"}, Caso{812, 64, "812", "1"}, Caso{812, -3, "812", "1"},
                          Caso{1, 30, "5513", "24"}, Caso{1, 1, "509", "2"}, Caso{1, 63, "5537", "58"},
                          Caso{1, 55, "1598", "49"}}) {
        motor->dameTienda(c.tienda, c.entrega);
        EXPECT_EQ(motor->tiendaAddenda.toStdString(), c.esperaTienda) << c.entrega;
        EXPECT_EQ(motor->entregaMercanciaAddenda.toStdString(), c.esperaEntrega) << c.entrega;
    }
}

// The monthly report of March 2010: an active invoice, one issued and cancelled in the
// month, one issued in the month and cancelled later, one issued in February and
// cancelled in March, a credit note, a lease receipt, a record kept in the remarks, and
// documents outside the month or without XML that do not count.
TEST_F(AddendaCfdi, elReporteMensualDeUnMes)
{
    struct Docto {
        int tipo;
        const char* serie;
        int numero;
        int fecha;
        int hora;
        int cliente;
        const char* rfc;
        int cancelado;
        const char* xml;
        const char* observ;
    };
    const Docto doctos[] = {
        {600, "A", 15, 20100305, 102030, 7, "CAD-010101-AB1", 0, "<x/>", nullptr},
        {600, "A", 16, 20100310, 80000, 9998, "CAD 010101 AB1", 20100320, "<x/>", nullptr},
        {600, "A", 17, 20100331, 235959, 9998, "XAXX010101000", 20100402, "<x/>", nullptr},
        {600, "A", 14, 20100227, 120000, 9998, "XAXX010101000", 20100301, "<x/>", nullptr},
        {300002, "NC", 3, 20100312, 90000, 7, "CAD010101AB1", 0, "<x/>", nullptr},
        {310000, " ", 8, 20100315, 90000, 7, "CAD010101AB1", 0, "<x/>", nullptr},
        {600, "B", 1, 20100318, 90000, 7, "", 0, "<x/>", "|OTR010101AA1|B|1|2009123|18/03/2010 09:00:00|10.00|1.60|1|"},
        {600, "A", 18, 20100401, 90000, 7, "CAD010101AB1", 0, "<x/>", nullptr},
        {600, "A", 19, 20100320, 90000, 7, "CAD010101AB1", 0, "   ", nullptr},
        {700, "A", 20, 20100320, 90000, 7, "CAD010101AB1", 0, "<x/>", nullptr},
    };
    ejecuta(QStringLiteral("delete from %1").arg(tabla("DOCTO_")));
    ejecuta(QStringLiteral("delete from %1").arg(tabla("MOVTO_")));
    for (const Docto& d : doctos) {
        FbQuery q(db(), &db().defaultTransaction());
        q.setSQL(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, HoraFin, CliPro, RegFed, FEFecCan, FEXML, "
                                "Observ, FEMonto, FEImpto, FENoAprob, FEAnioAprob) values (:t, :s, :n, :f, :h, :c, :r, "
                                ":fc, :x, :o, 580, 80, 123, 2009)")
                     .arg(tabla("DOCTO_")));
        q.paramByName("t").setInteger(d.tipo);
        q.paramByName("s").setString(QString::fromLatin1(d.serie));
        q.paramByName("n").setInteger(d.numero);
        q.paramByName("f").setInteger(d.fecha);
        q.paramByName("h").setInteger(d.hora);
        q.paramByName("c").setInteger(d.cliente);
        q.paramByName("r").setString(QString::fromLatin1(d.rfc));
        q.paramByName("fc").setInteger(d.cancelado);
        q.paramByName("x").setString(QString::fromLatin1(d.xml));
        if (d.observ) q.paramByName("o").setString(QString::fromLatin1(d.observ));
        else q.paramByName("o").setNull();
        q.execute();
        for (int linea : {1, 2}) {
            FbQuery m(db(), &db().defaultTransaction());
            m.setSQL(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, MNMonto, MNIDescto, MNImpto1, "
                                    "MNImpto2) values (:t, :s, :n, :l, 'A1', 500, 0, 80, 0)")
                         .arg(tabla("MOVTO_")));
            m.paramByName("t").setInteger(d.tipo);
            m.paramByName("s").setString(QString::fromLatin1(d.serie));
            m.paramByName("n").setInteger(d.numero);
            m.paramByName("l").setInteger(linea);
            m.execute();
        }
    }
    db().defaultTransaction().commit();
    ASSERT_TRUE(motor->prnRelMensual(3, 2010));
    comparaConEsperado(motor->relMensual.toUtf8(), QStringLiteral("relacion-mensual-2010-03.txt"));

    EXPECT_FALSE(motor->prnRelMensual(6, 2010));
    EXPECT_TRUE(motor->relMensual.isEmpty());
}
