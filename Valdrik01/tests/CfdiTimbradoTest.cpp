// Stamping against a provider played on 127.0.0.1 by a small python3 server: what goes
// on the wire, what is stored, and that no failure stores half a stamp or loses one the
// provider gave.
#include "EmpresaObjetosDatos.h"
#include "OraculoSat.h"
#include "cfdi/CadenaOriginal.h"
#include "cfdi/Cancelacion.h"
#include "cfdi/CancelacionEnEspera.h"
#include "cfdi/Certificados.h"
#include "cfdi/OficinaFolios.h"
#include "cfdi/Timbre.h"
#include "cfdi/VldCFD.h"
#include "cfdi/VldOSSLFunc01.h"
#include "cfdi/dialogs/VldCFDOrbalen02.h"
#include "cfdi/dialogs/VldCFDOrbalen03.h"
#include "cfdi/dialogs/VldCancelacionEnEspera.h"
#include <QTableWidget>
#include "platform/ui/Mensajes.h"
#include "platform/reloj/Reloj.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

QString sat(const char* relativo)
{
    return prueba::dirSat() + QLatin1Char('/') + QString::fromUtf8(relativo);
}

QByteArray lee(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The provider: each request is kept as pet-NNN-<operation>.xml/.hdr in the folder; the
// answer of an operation follows modo.json ({"timbrarCFD": "fault", ...}, "ok" when absent).
const char* const kProveedor = R"PY(
import sys, os, json, base64, re, time
from http.server import ThreadingHTTPServer, BaseHTTPRequestHandler
import xml.etree.ElementTree as ET
carpeta = sys.argv[1]
estado = {'n': 0, 'timbrados': {}}
def modo(op):
    try:
        return json.load(open(os.path.join(carpeta, 'modo.json'))).get(op, 'ok')
    except Exception:
        return 'ok'
def sobre(op, cuerpo):
    return ('<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/">'
            '<soap:Body><%sResponse xmlns="https://proveedor.prueba/oficinafolios/">%s</%sResponse></soap:Body></soap:Envelope>'
            % (op, cuerpo, op)).encode()
def timbra(xml, m):
    if m == 'cfdi32':
        sello = re.search(rb' sello="([^"]*)"', xml).group(1).decode()
        tfd = ('<tfd:TimbreFiscalDigital xmlns:tfd="http://www.sat.gob.mx/TimbreFiscalDigital" version="1.0" '
               'UUID="0B1C2D3E-4F50-4617-8293-A4B5C6D7E8F9" FechaTimbrado="2016-05-10T12:30:45" '
               'selloCFD="%s" noCertificadoSAT="00001000000202529199" selloSAT="U2VsbG9TQVQzMg=="/>' % sello).encode()
        return xml.replace(b'</cfdi:Comprobante>', b'<cfdi:Complemento>' + tfd + b'</cfdi:Complemento></cfdi:Comprobante>')
    sello = re.search(rb' Sello="([^"]*)"', xml).group(1).decode()
    if m == 'selloDistinto':
        sello = 'OTRO' + sello[4:]
    leyenda = ' Leyenda="Leyenda del proveedor &amp; algo"' if m == 'leyenda' else ''
    tfd = ('<tfd:TimbreFiscalDigital xmlns:tfd="http://www.sat.gob.mx/TimbreFiscalDigital" Version="1.1" '
           'UUID="6F9B2C1A-4D3E-4F5A-8B7C-9D0E1F2A3B4C" FechaTimbrado="2025-02-19T09:01:02" '
           'RfcProvCertif="SPR190613I52"%s SelloCFD="%s" NoCertificadoSAT="30001000000500003456" '
           'SelloSAT="U2VsbG9TQVRkZVBydWViYQ=="/>' % (leyenda, sello)).encode()
    if m == 'sinTimbre':
        return xml
    return xml.replace(b'</cfdi:Comprobante>', b'<cfdi:Complemento>' + tfd + b'</cfdi:Complemento></cfdi:Comprobante>')
class H(BaseHTTPRequestHandler):
    def log_message(self, *a):
        pass
    def responde(self, codigo, cuerpo):
        self.send_response(codigo)
        self.send_header('Content-Type', 'text/xml; charset=utf-8')
        self.send_header('Content-Length', str(len(cuerpo)))
        self.end_headers()
        self.wfile.write(cuerpo)
    def do_POST(self):
        cuerpo = self.rfile.read(int(self.headers.get('Content-Length', 0)))
        op = self.headers.get('SOAPAction', '').strip('"').rsplit('/', 1)[-1]
        estado['n'] += 1
        base = os.path.join(carpeta, 'pet-%03d-%s' % (estado['n'], op))
        open(base + '.xml', 'wb').write(cuerpo)
        open(base + '.hdr', 'w').write(str(self.headers))
        m = modo(op)
        p = {}
        for e in ET.fromstring(cuerpo).iter():
            p[e.tag.split('}')[-1]] = e.text or ''
        if m == 'fault':
            return self.responde(500, b'<?xml version="1.0"?><soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body><soap:Fault><faultcode>soap:Server</faultcode><faultstring>CFDI40102 - El resultado de la digesti\xc3\xb3n no coincide</faultstring></soap:Fault></soap:Body></soap:Envelope>')
        if m == 'http500':
            return self.responde(500, b'Internal Server Error')
        if m == 'lento':
            time.sleep(5)
        if m == 'malformado':
            return self.responde(200, b'<soap:Envelope><soap:Body><timbrarCFDResponse>')
        if m == 'sinResultado':
            return self.responde(200, sobre(op, ''))
        if op in ('timbrarCFD', 'timbrarCFDTest'):
            xml = timbra(base64.b64decode(p['xml']), m)
            serie = re.search(rb' Serie="([^"]*)"', xml)
            if m == 'cfdi32':
                serie = re.search(rb' serie="([^"]*)"', xml)
            folio = re.search(rb' [Ff]olio="([^"]*)"', xml).group(1).decode()
            if m in ('ok', 'leyenda', 'cfdi32'):
                estado['timbrados'][(serie.group(1).decode() if serie else ' ', folio)] = xml
            r = '<xmlTimbrado>%s</xmlTimbrado><foliosRestantes>41</foliosRestantes>' % base64.b64encode(xml).decode()
            return self.responde(200, sobre(op, '<%sResult>%s</%sResult>' % (op, r, op)))
        if op == 'dameComprobanteSerieFolio':
            xml = estado['timbrados'].get((p.get('serie', ''), p.get('folio', '')))
            if m == 'cualquiera':
                xml = next(iter(estado['timbrados'].values()), None)
            if xml is None or m == 'noExiste':
                r = '<existe>false</existe><fechaEmision>0</fechaEmision><HoraEmision>0</HoraEmision><fechaTimbrado>0</fechaTimbrado><HoraTimbrado>0</HoraTimbrado><total>0</total>'
            else:
                r = ('<existe>true</existe><fechaEmision>20250219</fechaEmision><HoraEmision>83229</HoraEmision>'
                     '<fechaTimbrado>20250219</fechaTimbrado><HoraTimbrado>90102</HoraTimbrado><total>696.36</total>'
                     '<UUID>6F9B2C1A-4D3E-4F5A-8B7C-9D0E1F2A3B4C</UUID><xmlTimbrado>%s</xmlTimbrado>' % base64.b64encode(xml).decode())
            return self.responde(200, sobre(op, '<%sResult>%s</%sResult>' % (op, r, op)))
        if op == 'validarUUID':
            est = {'cancelado': 'Cancelado', 'nocancelable': 'No Cancelable'}.get(m, 'Vigente')
            r = ('<codigoEstatus>S - Comprobante obtenido satisfactoriamente.</codigoEstatus><estado>%s</estado>'
                 '<esCancelable>Cancelable con aceptación</esCancelable><estatusCancelacion>En proceso</estatusCancelacion>' % est)
            return self.responde(200, sobre(op, '<%sResult>%s</%sResult>' % (op, r, op)))
        if op == 'pendientesCancelar':
            uuids = [] if m in ('ok', 'ninguno') else m.split(',')
            lista = ''.join('<idDoctos><uuid>%s</uuid><serie>X</serie><nodocto>1</nodocto><total>10.5</total>'
                            '<rfcEmisor>AAA010101AAA</rfcEmisor><rfcReceptor>EKU9003173C9</rfcReceptor></idDoctos>' % u for u in uuids)
            r = '<hayPendientes>%s</hayPendientes><listaDoctos>%s</listaDoctos>' % ('true' if uuids else 'false', lista)
            return self.responde(200, sobre(op, '<%sResult>%s</%sResult>' % (op, r, op)))
        if op in ('aceptarCancelacion', 'rechazoCancelacion'):
            r = '<respuesta>ok</respuesta><estatusUUID>%s</estatusUUID><uuid>%s</uuid><ack>ACK-%s</ack>' % (
                '1000' if m == 'ok' else m, p.get('uuid', ''), op)
            return self.responde(200, sobre(op, '<%sResult>%s</%sResult>' % (op, r, op)))
        if op in ('cancelarCFDI', 'cancelarRetencion'):
            estado_ = 'Cancelado' if m == 'ok' else 'Vigente'
            r = ('<mensaje>Solicitud recibida</mensaje><uuid>%s</uuid><ack>&lt;Acuse Fecha="2025-02-20"/&gt;</ack>'
                 '<codigoEstatus>201</codigoEstatus><estado>%s</estado><estatusCancelacion>En proceso</estatusCancelacion>'
                 % (p.get('uuid', ''), estado_))
            return self.responde(200, sobre(op, '<%sResult>%s</%sResult>' % (op, r, op)))
        return self.responde(500, b'')
s = ThreadingHTTPServer(('127.0.0.1', 0), H)
if len(sys.argv) > 3:
    import ssl
    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    ctx.load_cert_chain(sys.argv[2], sys.argv[3])
    s.socket = ctx.wrap_socket(s.socket, server_side=True)
print(s.server_address[1], flush=True)
s.serve_forever()
)PY";

constexpr const char* kEspacio = "https://proveedor.prueba/oficinafolios/";

class ProveedorFalso {
public:
    // With tls, over https with a certificate made for 127.0.0.1 that only this
    // provider's clients trust.
    explicit ProveedorFalso(bool tls = false) : tls(tls)
    {
        QFile guion(dir.filePath(QStringLiteral("proveedor.py")));
        guion.open(QIODevice::WriteOnly);
        guion.write(kProveedor);
        guion.close();
        QDir().mkpath(peticiones());
        QStringList args{guion.fileName(), peticiones()};
        if (tls) {
            QProcess::execute(QStringLiteral("openssl"),
                              {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                               QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                               dir.filePath(QStringLiteral("llave.pem")), QStringLiteral("-out"), ca(),
                               QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                               QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                               QStringLiteral("subjectAltName=IP:127.0.0.1")});
            args << ca() << dir.filePath(QStringLiteral("llave.pem"));
        }
        proceso.start(QStringLiteral("python3"), args);
        if (proceso.waitForReadyRead(10000)) puerto = proceso.readLine().trimmed().toInt();
    }
    QString ca() const { return dir.filePath(QStringLiteral("ca.pem")); }
    ~ProveedorFalso()
    {
        proceso.kill();
        proceso.waitForFinished(5000);
    }
    QString peticiones() const { return dir.filePath(QStringLiteral("peticiones")); }
    QString direccion() const
    {
        return QStringLiteral("%1://127.0.0.1:%2/oficinafolios.asmx").arg(tls ? "https" : "http").arg(puerto);
    }
    void modo(const QByteArray& json)
    {
        QFile f(QDir(peticiones()).filePath(QStringLiteral("modo.json")));
        f.open(QIODevice::WriteOnly);
        f.write(json);
    }
    // The requests received of an operation, oldest first.
    QStringList de(const QString& operacion) const
    {
        QStringList r;
        for (const QString& n : QDir(peticiones()).entryList({QStringLiteral("pet-*-%1.xml").arg(operacion)},
                                                             QDir::Files, QDir::Name))
            r << QDir(peticiones()).filePath(n);
        return r;
    }
    cfdi::ConfigServicio config() const
    {
        cfdi::ConfigServicio c;
        c.direccion = direccion();
        c.espacio = QLatin1String(kEspacio);
        if (tls) c.archivoCA = ca();
        return c;
    }

    bool tls = false;
    QTemporaryDir dir;
    QProcess proceso;
    int puerto = 0;
};

// The text of the first element with that local name in a request.
QString elemento(const QByteArray& xml, const QString& nombre)
{
    const QString s = QString::fromUtf8(xml);
    const qsizetype i = s.indexOf(QRegularExpression(QStringLiteral("<(\\w+:)?%1[ >]").arg(nombre)));
    if (i < 0) return QStringLiteral("<no está>");
    const qsizetype a = s.indexOf(QLatin1Char('>'), i) + 1;
    return s.mid(a, s.indexOf(QLatin1Char('<'), a) - a);
}

TEST(OficinaFolios, laPeticionLlevaLaAccionYLosBytesTalCual)
{
    ProveedorFalso p;
    ASSERT_GT(p.puerto, 0);
    cfdi::OficinaFoliosSoap s(p.config());
    // A byte order mark, the declaration and non-ASCII text: nothing is re-encoded.
    const QByteArray xml = QByteArrayLiteral("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                             "<cfdi:Comprobante xmlns:cfdi=\"http://www.sat.gob.mx/cfd/4\" "
                                             "Serie=\"A\" Folio=\"1\" Sello=\"QUJDREVGR0g=\" Total=\"1.00\">"
                                             "<cfdi:Emisor Rfc=\"EKU9003173C9\" Nombre=\"\xC3\xB1and\xC3\xBA\"/>"
                                             "</cfdi:Comprobante>");
    const cfdi::retornoTimbrado r = s.timbrarCFDTest(QStringLiteral("EKU9003173C9"), xml);
    EXPECT_EQ(r.foliosRestantes, 41);
    EXPECT_TRUE(r.xmlTimbrado.contains("TimbreFiscalDigital"));
    s.timbrarCFD(QStringLiteral("EKU9003173C9"), xml);
    for (const char* op : {"timbrarCFDTest", "timbrarCFD"}) {
        const QStringList pet = p.de(QLatin1String(op));
        ASSERT_EQ(pet.size(), 1) << op;
        const QByteArray cuerpo = lee(pet.first());
        EXPECT_EQ(QByteArray::fromBase64(elemento(cuerpo, QStringLiteral("xml")).toLatin1()), xml);
        EXPECT_EQ(elemento(cuerpo, QStringLiteral("rfc")), QStringLiteral("EKU9003173C9"));
        const QString cab = QString::fromUtf8(lee(QString(pet.first()).replace(QStringLiteral(".xml"), QStringLiteral(".hdr"))));
        EXPECT_TRUE(cab.contains(QStringLiteral("SOAPAction: \"%1%2\"").arg(QLatin1String(kEspacio), QLatin1String(op))))
            << cab.toStdString();
        EXPECT_TRUE(cab.contains(QStringLiteral("charset=utf-8"), Qt::CaseInsensitive));
        EXPECT_FALSE(cab.contains(QStringLiteral("Expect:"), Qt::CaseInsensitive));
    }

    // "contraseña" goes as written, in UTF-8.
    const cfdi::retornoExisteTimbrado e =
        s.dameComprobanteSerieFolio(QStringLiteral("u"), QStringLiteral("clave"), QStringLiteral("EKU9003173C9"),
                                    QStringLiteral("A"), 1);
    EXPECT_TRUE(e.existe);
    EXPECT_EQ(e.UUID, QStringLiteral("6F9B2C1A-4D3E-4F5A-8B7C-9D0E1F2A3B4C"));
    EXPECT_EQ(e.HoraTimbrado, 90102);
    const QByteArray pet = lee(p.de(QStringLiteral("dameComprobanteSerieFolio")).value(0));
    EXPECT_TRUE(pet.contains("<contrase\xC3\xB1" "a>clave</contrase\xC3\xB1" "a>")) << pet.toStdString();
}

TEST(OficinaFolios, laLlaveSoloViajaPorHttps)
{
    ProveedorFalso p;
    ASSERT_GT(p.puerto, 0);
    cfdi::OficinaFoliosSoap s(p.config());
    try {
        s.cancelarCFDI(QString(), QString(), QStringLiteral("EKU9003173C9"), QStringLiteral("uuid"),
                       QStringLiteral("02"), QString(), QStringLiteral("secreto"), QByteArrayLiteral("PFX"));
        ADD_FAILURE() << "se envió la llave por http";
    } catch (const cfdi::ErrorCfdi& e) {
        EXPECT_TRUE(e.mensaje().contains(QStringLiteral("https"))) << e.mensaje().toStdString();
    }
    EXPECT_TRUE(p.de(QStringLiteral("cancelarCFDI")).isEmpty());
}

TEST(TimbreCfdi, cadenaDelTimbreYTextoQrComoLosDelSat)
{
    const cfdi::DatosTimbre t = cfdi::leeTimbre(lee(sat("samples/cfdi40/cfdiutils-cfdi40-real.xml")));
    EXPECT_EQ(t.cadOrigTimbre.toUtf8().trimmed(),
              lee(sat("samples/expected/cfdi40__cfdiutils-cfdi40-real.tfd-cadena.txt")).trimmed());
    // The stamp's seal verifies with the SAT certificate that signed it.
    const QByteArray cer = lee(sat("csd/sat_pac_certs/00001000000708361114.cer"));
    ASSERT_FALSE(cer.isEmpty());
    EXPECT_EQ(t.noCertificadoSAT, QStringLiteral("00001000000708361114"));
    EXPECT_TRUE(certFunciones().verificarSello(cer, t.cadOrigTimbre.toUtf8(), t.selloSAT, 2));
    EXPECT_EQ(t.selloCFD, t.sello);

    const QStringList lineas = QString::fromUtf8(lee(sat("samples/expected/qr-expressions.txt"))).split(QLatin1Char('\n'));
    struct Caso {
        const char* muestra;
        bool retencion;
    };
    for (const Caso& c : {Caso{"cfdi40/cfdiexpresiones-cfdi40-real.xml", false},
                          Caso{"retenciones/cfdiexpresiones-ret20-mexican-fake.xml", true}}) {
        const qsizetype i = lineas.indexOf(QLatin1String(c.muestra));
        ASSERT_GE(i, 0) << c.muestra;
        const QByteArray xml = lee(sat((std::string("samples/") + c.muestra).c_str()));
        EXPECT_EQ(cfdi::textoQR(cfdi::leeComprobante(xml, c.retencion), c.retencion).toStdString(),
                  lineas.at(i + 1).trimmed().toStdString());
    }
    cfdi::DatosTimbre y;
    y.total = QStringLiteral("2000000.00");
    y.rfcEmisor = QStringLiteral("A&C010101AAA");
    y.sello = QStringLiteral("abc");
    EXPECT_TRUE(cfdi::textoQR(y).contains(QStringLiteral("re=A&amp;C010101AAA&rr=&tt=2000000.0&fe=abc")));
}

class TimbradoCfdi : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        ASSERT_GT(proveedor.puerto, 0);
        rfcAntes = RFCFiscal;
        RFCFiscal = QStringLiteral("EKU9003173C9");
        ASSERT_TRUE(dir.isValid());
        instal.FERutaXML = dir.path();
        instal.FEDECodPos = QStringLiteral("86000");
        instal.FENombreFiscalXML = QStringLiteral("ESCUELA KEMPER URGATE");
        instal.FE33RegFiscal = QStringLiteral("601");
        instal.FEProveedor = QStringLiteral("Orbalen Software(Timbrado)");
        instal.FEServicioURL = proveedor.direccion();
        instal.FEServicioNamespace = QLatin1String(kEspacio);
        instal.FEServicioMsConexion = 120000;
        instal.FEServicioMsEnvio = 300000;
        instal.FEServicioMsRecepcion = 300000;
        cfdi::Certificados c(db(), tabla("CFDCE_"));
        const auto v = c.valida(sat("csd/eku9003173c9_2023/EKU9003173C9.cer"),
                                sat("csd/eku9003173c9_2023/EKU9003173C9.key"), QStringLiteral("12345678a"), RFCFiscal);
        c.agrega(v, sat("csd/eku9003173c9_2023/EKU9003173C9.cer"), sat("csd/eku9003173c9_2023/EKU9003173C9.key"),
                 QStringLiteral("12345678a"), QString());
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ClaveSAT, FactorSAT, ImptoN, TasaReportar) "
                               "values (1, 'IVA', '002', 'Tasa', 16, 15)").arg(tabla("IMPTO_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ClaveSAT) values (1, 'Pieza', 'H87')").arg(tabla("UNIDA_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, UVta, Impto1, ClaveSAT) values "
                               "('GAMEPAD007', 'Control', 1, 1, '52161557')").arg(tabla("ARTIC_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ClaveSAT) values (1, 'Efectivo', '01')").arg(tabla("TPPGO_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre, CodPos, CFDIRazonSocial, CFDIRegFiscal) values "
                               "(7, 1, 'Municipio', 54700, 'municipio de cuautitlan izcalli', '603')").arg(tabla("CLIEN_")));
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, HoraFin, CliPro, RegFed, Nombre, Divisa, "
                               "MetodoPago, CFDI33UsoCFDI, FiscCPgo) values (600, 'A', 15, 20250219, 83229, 7, "
                               "'MCI-730624-9Y1', 'Municipio', 0, 1, 'G03', 0)").arg(tabla("DOCTO_")));
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Cant1, PUnit, MNPUnit, Monto, "
                               "MNMonto, IDescto, MNIDescto) values (600, 'A', 15, 1, 'GAMEPAD007', 1, 600.30, "
                               "600.30, 600.30, 600.30, 0, 0)").arg(tabla("MOVTO_")));
        motor = std::make_unique<cCFD>(consulta.get());
    }
    void TearDown() override
    {
        motor.reset();
        RFCFiscal = rfcAntes;
        EmpresaObjetosDatos::TearDown();
    }
    QVariantMap timbre()
    {
        return fila(QStringLiteral("select FEXML, FECadOrig, FESello, FENoCert, CodBarraBidi, CFDISerie, CFDINoDocto, "
                                   "CFDIFecha, CFDIHora, CFDIVersionTimbre, CFDIUUID, CFDIFechaTimbrado, "
                                   "CFDIHoraTimbrado, CFDINoCertSAT, CFDISelloSAT, CFDILeyenda, CFDICadOrigTimbre, "
                                   "FEProveedor, FEAmbiente from %1 where Tipo = 600 and Serie = 'A' and NoDocto = 15")
                        .arg(tabla("DOCTO_")));
    }
    void imprime() { motor->prnCFDV40(600, QStringLiteral("A"), 15, QString(), true, false); }

    ProveedorFalso proveedor;
    QTemporaryDir dir;
    QString rfcAntes;
    std::unique_ptr<cCFD> motor;
    reloj::RelojFijo reloj{QDateTime(QDate(2025, 2, 19), QTime(9, 0))};
};

TEST_F(TimbradoCfdi, cadaColumnaDelTimbreSeGuardaConYSinLeyenda)
{
    for (const char* modo : {"ok", "leyenda"}) {
        SCOPED_TRACE(modo);
        ejecuta(QStringLiteral("update %1 set CFDIFechaTimbrado = 0, CFDIUUID = null where Tipo = 600")
                    .arg(tabla("DOCTO_")));
        proveedor.modo(QByteArray("{\"timbrarCFD\": \"") + modo + "\"}");
        imprime();
        ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
        const QVariantMap f = timbre();
        const QByteArray xml = f.value("FEXML").toString().toLatin1();
        EXPECT_EQ(lee(motor->rutaXML), xml);
        EXPECT_EQ(f.value("CFDIUUID").toString(), QStringLiteral("6F9B2C1A-4D3E-4F5A-8B7C-9D0E1F2A3B4C"));
        EXPECT_EQ(f.value("CFDIFECHATIMBRADO").toInt(), 20250219);
        EXPECT_EQ(f.value("CFDIHORATIMBRADO").toInt(), 90102);
        EXPECT_EQ(f.value("CFDIFECHA").toInt(), 20250219);
        EXPECT_EQ(f.value("CFDIHORA").toInt(), 83229);
        EXPECT_EQ(f.value("CFDISERIE").toString(), QStringLiteral("A"));
        EXPECT_EQ(f.value("CFDINODOCTO").toInt(), 15);
        EXPECT_DOUBLE_EQ(f.value("CFDIVERSIONTIMBRE").toDouble(), 1.1);
        EXPECT_EQ(f.value("CFDINOCERTSAT").toString(), QStringLiteral("30001000000500003456"));
        EXPECT_EQ(f.value("CFDISELLOSAT").toString(), QStringLiteral("U2VsbG9TQVRkZVBydWViYQ=="));
        EXPECT_EQ(f.value("FENOCERT").toString(), QStringLiteral("30001000000500003416"));
        EXPECT_EQ(f.value("CFDILEYENDA").toString(), cfdi::kLeyendaCFDI);
        EXPECT_EQ(f.value("FEPROVEEDOR").toString(), QStringLiteral("Orbalen Software(Timbrado)"));
        EXPECT_EQ(f.value("FEAMBIENTE").toInt(), 1);
        EXPECT_FALSE(f.value("CODBARRABIDI").toString().toLatin1().isEmpty());
        EXPECT_TRUE(f.value("CODBARRABIDI").toString().toLatin1().startsWith("\x89PNG"));
        EXPECT_EQ(f.value("CFDICADORIGTIMBRE").toString().toLatin1(), oraculo::cadenaXslt(xml, true));
        EXPECT_EQ(f.value("FECADORIG").toString().toLatin1(), oraculo::cadenaXslt(xml));
        EXPECT_EQ(f.value("CFDICADORIGTIMBRE").toString().contains(QStringLiteral("Leyenda del proveedor")),
                  QByteArray(modo) == "leyenda");
        EXPECT_EQ(motor->foliosRestantesCFD, 41);
        EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("pendientes"))).entryList(QDir::Files).isEmpty());
    }
    // The payload of the stamp was the sealed file's bytes; a stamped document is not sent again.
    const QStringList pet = proveedor.de(QStringLiteral("timbrarCFD"));
    ASSERT_EQ(pet.size(), 2);
    const QByteArray enviado = QByteArray::fromBase64(elemento(lee(pet.last()), QStringLiteral("xml")).toLatin1());
    EXPECT_EQ(cfdi::cadenaOriginalDeXml(enviado).cadena, timbre().value("FECADORIG").toString().toLatin1());
    imprime();
    EXPECT_TRUE(motor->exito);
    EXPECT_EQ(proveedor.de(QStringLiteral("timbrarCFD")).size(), 2);
}

TEST_F(TimbradoCfdi, ningunaFallaGuardaMedioTimbre)
{
    instal.FEServicioMsConexion = 2000;
    instal.FEServicioMsEnvio = 500;
    instal.FEServicioMsRecepcion = 500;
    struct Caso {
        const char* modo;
        const char* mensaje;
    };
    for (const Caso& c : {Caso{"fault", "CFDI40102 - El resultado de la digestión no coincide"},
                          Caso{"http500", "HTTP 500"},
                          Caso{"lento", "No se pudo comunicar"},
                          Caso{"malformado", "no se puede leer"},
                          Caso{"sinResultado", "no devolvió el resultado"},
                          Caso{"sinTimbre", "no trae el timbre"},
                          Caso{"selloDistinto", "no corresponde al sello"}}) {
        SCOPED_TRACE(c.modo);
        proveedor.modo(QByteArray("{\"timbrarCFD\": \"") + c.modo + "\"}");
        imprime();
        EXPECT_FALSE(motor->exito);
        EXPECT_TRUE(motor->mensaje.contains(QString::fromUtf8(c.mensaje))) << motor->mensaje.toStdString();
        const QVariantMap f = timbre();
        EXPECT_TRUE(f.value("CFDIUUID").toString().trimmed().isEmpty());
        EXPECT_EQ(f.value("CFDIFECHATIMBRADO").toInt(), 0);
        EXPECT_TRUE(f.value("CFDISELLOSAT").toString().isEmpty());
    }
    // Every new attempt asked first whether the previous one had been stamped.
    EXPECT_EQ(proveedor.de(QStringLiteral("dameComprobanteSerieFolio")).size(), 6);
}

TEST_F(TimbradoCfdi, elTimbreQueNoSePudoGuardarSeRecuperaSinTimbrarOtraVez)
{
    ejecuta(QStringLiteral("create exception sin_timbre 'la base no acepta el timbre'"));
    ejecuta(QStringLiteral("create trigger docto_sin_timbre for %1 before update as begin "
                           "if (new.CFDIUUID is distinct from old.CFDIUUID) then exception sin_timbre; end")
                .arg(tabla("DOCTO_")));
    imprime();
    EXPECT_FALSE(motor->exito);
    EXPECT_TRUE(motor->mensaje.contains(QStringLiteral("6F9B2C1A-4D3E-4F5A-8B7C-9D0E1F2A3B4C")))
        << motor->mensaje.toStdString();
    EXPECT_TRUE(motor->mensaje.contains(QStringLiteral("se conserva")));
    EXPECT_TRUE(timbre().value("CFDIUUID").toString().trimmed().isEmpty());
    const QString pendiente = motor->rutaPendiente(600, QStringLiteral("A"), 15);
    EXPECT_TRUE(lee(pendiente).contains("TimbreFiscalDigital"));

    ejecuta(QStringLiteral("drop trigger docto_sin_timbre"));
    imprime();
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_EQ(timbre().value("CFDIUUID").toString(), QStringLiteral("6F9B2C1A-4D3E-4F5A-8B7C-9D0E1F2A3B4C"));
    EXPECT_FALSE(timbre().value("CFDISELLOSAT").toString().isEmpty());
    EXPECT_EQ(proveedor.de(QStringLiteral("timbrarCFD")).size(), 1);
    EXPECT_EQ(proveedor.de(QStringLiteral("dameComprobanteSerieFolio")).size(), 1);
    EXPECT_FALSE(QFile::exists(pendiente));
}

TEST_F(TimbradoCfdi, laVerificacionGuardaElXmlYCadaColumnaDelTimbre)
{
    // Stamped at the provider, nothing of it here (another workstation's lost reply).
    cfdi::OficinaFoliosSoap s(proveedor.config());
    motor->generarXMLCFDv40(600, QStringLiteral("A"), 15, QString(), false, false, false);
    ASSERT_TRUE(motor->exito);
    s.timbrarCFD(RFCFiscal, lee(motor->rutaXML));
    motor->verificaTimbrado(600, QStringLiteral("A"), 15);
    EXPECT_TRUE(motor->mensaje.isEmpty()) << motor->mensaje.toStdString();
    const QVariantMap f = timbre();
    EXPECT_EQ(f.value("CFDIUUID").toString(), QStringLiteral("6F9B2C1A-4D3E-4F5A-8B7C-9D0E1F2A3B4C"));
    EXPECT_TRUE(f.value("FEXML").toString().contains(QStringLiteral("TimbreFiscalDigital")));
    EXPECT_EQ(f.value("CFDISELLOSAT").toString(), QStringLiteral("U2VsbG9TQVRkZVBydWViYQ=="));
    EXPECT_FALSE(f.value("CFDICADORIGTIMBRE").toString().isEmpty());
    EXPECT_FALSE(f.value("CODBARRABIDI").toString().toLatin1().isEmpty());
    EXPECT_TRUE(motor->verificaCFDITimbrado(600, QStringLiteral("A"), 15));
}

TEST(OficinaFolios, porHttpsConfiableLaLlaveSiViajaYConOtraAutoridadNo)
{
    ProveedorFalso p(true);
    ASSERT_GT(p.puerto, 0);
    cfdi::OficinaFoliosSoap s(p.config());
    const cfdi::retornoCancelacion r =
        s.cancelarCFDI(QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("EKU9003173C9"), QStringLiteral("U-1"),
                       QStringLiteral("02"), QString(), QStringLiteral("secreto"), QByteArrayLiteral("PFX"));
    EXPECT_EQ(r.estado, QStringLiteral("Cancelado"));
    EXPECT_EQ(r.ack, QStringLiteral("<Acuse Fecha=\"2025-02-20\"/>"));
    EXPECT_EQ(r.codigoEstatus, 201);
    // A server whose certificate does not verify is refused like a closed door.
    cfdi::ConfigServicio otra = p.config();
    otra.archivoCA = sat("csd/sat_pac_certs/00001000000708361114.cer");
    cfdi::OficinaFoliosSoap s2(otra);
    EXPECT_THROW(s2.cancelarCFDI(QString(), QString(), QStringLiteral("EKU9003173C9"), QStringLiteral("U-1"),
                                 QStringLiteral("02"), QString(), QStringLiteral("secreto"), QByteArrayLiteral("PFX")),
                 cfdi::ErrorCfdi);
    EXPECT_EQ(p.de(QStringLiteral("cancelarCFDI")).size(), 1);
}

class CancelacionCfdi : public TimbradoCfdi {
protected:
    void SetUp() override
    {
        TimbradoCfdi::SetUp();
        instal.FEUsar = 1;
        instal.FEVersion = 5;
        ejecuta(QStringLiteral("insert into %1 (AnoAprob, NoAprob, Serie, FolioIni, FolioFin, Tipo) values "
                               "(2025, 1, 'A', 1, 1000, 2)").arg(tabla("FESER_")));
        ejecuta(QStringLiteral("update %1 set CFDIUUID = 'AAAA-1111', FENoCert = '30001000000500003416' where Tipo = 600")
                    .arg(tabla("DOCTO_")));
        // The replacing invoice.
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro, CFDIUUID) values "
                               "(600, 'A', 16, 20250220, 7, 'BBBB-2222')").arg(tabla("DOCTO_")));
        motor->pasoCancelacion = [this](cfdi::SolicitudCancelacion& s, cfdi::ResultadoCancelacion& r) {
            vista = s;
            if (cambia) cambia(s);
            cfdi::OficinaFoliosSoap servicio(tls.config());
            r = cfdi::cancela(servicio, db(), instal, s);
            return r.cancelado;
        };
    }
    ProveedorFalso tls{true};
    cfdi::SolicitudCancelacion vista;
    std::function<void(cfdi::SolicitudCancelacion&)> cambia;
};

TEST_F(CancelacionCfdi, elMotivoDecideLaRelacionQueSeEnvia)
{
    ASSERT_GT(tls.puerto, 0);
    struct Caso {
        const char* motivo;
        const char* relacion;
        bool enviada;
        const char* relacionEnviada;
    };
    for (const Caso& c : {Caso{"01", "", false, ""}, Caso{"01", "BBBB-2222", true, "BBBB-2222"},
                          Caso{"02", "BBBB-2222", true, ""}, Caso{"03", "BBBB-2222", true, ""},
                          Caso{"04", "", true, ""}, Caso{"", "", false, ""}}) {
        SCOPED_TRACE(std::string(c.motivo) + "/" + c.relacion);
        ejecuta(QStringLiteral("update %1 set CFDIAcuse = null").arg(tabla("DOCTO_")));
        const qsizetype antes = tls.de(QStringLiteral("cancelarCFDI")).size();
        cambia = [&c](cfdi::SolicitudCancelacion& s) {
            s.motivo = QLatin1String(c.motivo);
            s.relacionUUID = QLatin1String(c.relacion);
        };
        const bool ok = motor->cancelarCFDI(600, QStringLiteral("A"), 15, QString(), false);
        EXPECT_EQ(ok, c.enviada) << motor->mensaje.toStdString();
        const QStringList pet = tls.de(QStringLiteral("cancelarCFDI"));
        ASSERT_EQ(pet.size(), antes + (c.enviada ? 1 : 0));
        if (!c.enviada) {
            EXPECT_FALSE(motor->mensaje.isEmpty());
            continue;
        }
        const QByteArray cuerpo = lee(pet.last());
        EXPECT_EQ(elemento(cuerpo, QStringLiteral("relacion")), QLatin1String(c.relacionEnviada));
        EXPECT_EQ(elemento(cuerpo, QStringLiteral("motivo")), QLatin1String(c.motivo));
        EXPECT_EQ(elemento(cuerpo, QStringLiteral("uuid")), QStringLiteral("AAAA-1111"));
        EXPECT_EQ(elemento(cuerpo, QStringLiteral("pfxPassword")), QStringLiteral("12345678a"));
        EXPECT_FALSE(elemento(cuerpo, QStringLiteral("pfxArchivo")).isEmpty());
        EXPECT_EQ(fila(QStringLiteral("select CFDIAcuse from %1 where Tipo = 600 and NoDocto = 15").arg(tabla("DOCTO_")))
                      .value("CFDIACUSE").toString(),
                  QStringLiteral("<Acuse Fecha=\"2025-02-20\"/>"));
    }
}

TEST_F(CancelacionCfdi, laQueQuedaEnProcesoSeEncolaUnaVezConSuMotivo)
{
    ASSERT_GT(tls.puerto, 0);
    tls.modo("{\"cancelarCFDI\": \"proceso\"}");
    cambia = [](cfdi::SolicitudCancelacion& s) {
        s.motivo = QStringLiteral("01");
        s.relacionUUID = QStringLiteral("BBBB-2222");
        s.relacionSerie = QStringLiteral("A");
        s.relacionNoDocto = 16;
    };
    EXPECT_FALSE(motor->cancelarCFDI(600, QStringLiteral("A"), 15, QString(), false));
    EXPECT_TRUE(motor->mensaje.contains(QStringLiteral("Cancelación en Proceso"))) << motor->mensaje.toStdString();
    EXPECT_TRUE(fila(QStringLiteral("select CFDIAcuse from %1 where Tipo = 600 and NoDocto = 15").arg(tabla("DOCTO_")))
                    .value("CFDIACUSE").toString().isEmpty());
    // A second attempt shows what the first recorded and, while it is active, queues nothing more.
    cambia = nullptr;
    EXPECT_FALSE(motor->cancelarCFDI(600, QStringLiteral("A"), 15, QString(), false));
    EXPECT_EQ(vista.motivo, QStringLiteral("01"));
    EXPECT_EQ(vista.relacionUUID, QStringLiteral("BBBB-2222"));
    EXPECT_EQ(vista.relacionNoDocto, 16);
    EXPECT_EQ(fila(QStringLiteral("select count(*) as n, max(Linea) as l from %1 where Tipo = 600 and Serie = 'A' and "
                                  "NoDocto = 15").arg(tabla("DSACA_"))).value("N").toInt(), 1);
    const QVariantMap d = fila(QStringLiteral("select Motivo, RelacionTipo, RelacionSerie, RelacionNoDocto, RelacionUUID "
                                              "from %1 where Tipo = 600 and NoDocto = 15").arg(tabla("DOCCA_")));
    EXPECT_EQ(d.value("MOTIVO").toString(), QStringLiteral("01"));
    EXPECT_EQ(d.value("RELACIONTIPO").toInt(), 600);
    EXPECT_EQ(d.value("RELACIONUUID").toString(), QStringLiteral("BBBB-2222"));
}

TEST_F(CancelacionCfdi, sinTimbreSeGuardaElCfdiSinTimbrarDeLaVersionActual)
{
    for (const auto& [version, texto] : {std::pair{5, "Version=\"4.0\""}, std::pair{4, "Version=\"3.3\""}}) {
        SCOPED_TRACE(texto);
        instal.FEVersion = version;
        ejecuta(QStringLiteral("update %1 set CFDIUUID = null, FEXML = null, CFDIFechaTimbrado = 0 "
                               "where Tipo = 600 and NoDocto = 15").arg(tabla("DOCTO_")));
        EXPECT_TRUE(motor->cancelarCFDI(600, QStringLiteral("A"), 15, QString(), false)) << motor->mensaje.toStdString();
        const QVariantMap f = fila(QStringLiteral("select FEXML, CFDIFechaTimbrado, FECadOrig, CFDISerie, CFDINoDocto, "
                                                  "FENoCert from %1 where Tipo = 600 and NoDocto = 15").arg(tabla("DOCTO_")));
        EXPECT_TRUE(f.value("FEXML").toString().contains(QLatin1String(texto)));
        EXPECT_EQ(f.value("CFDIFECHATIMBRADO").toInt(), 19000101);
        EXPECT_TRUE(f.value("FECADORIG").isNull() || f.value("FECADORIG").toString().isEmpty());
        EXPECT_EQ(f.value("CFDISERIE").toString(), QStringLiteral("A"));
        EXPECT_EQ(f.value("CFDINODOCTO").toInt(), 15);
    }
    EXPECT_TRUE(tls.de(QStringLiteral("cancelarCFDI")).isEmpty());
}

TEST_F(CancelacionCfdi, otroProveedorAvisaQueSeCancelaEnElSat)
{
    instal.FEProveedor = QStringLiteral("CONTPAQi");
    EXPECT_TRUE(motor->cancelarCFDI(600, QStringLiteral("A"), 15, QString(), false));
    EXPECT_TRUE(motor->mensaje.contains(QStringLiteral("manualmente")));
    EXPECT_TRUE(tls.de(QStringLiteral("cancelarCFDI")).isEmpty());
}

class CanceladoCfdi : public CancelacionCfdi {
protected:
    // The stamped invoice replaced by its placeholder, as the screens leave it.
    void cancelaEnElSistema()
    {
        imprime();
        ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
        ejecuta(QStringLiteral("update %1 set CliPro = 9998 where Tipo = 600 and Serie = 'A' and NoDocto = 15")
                    .arg(tabla("DOCTO_")));
        ejecuta(QStringLiteral("delete from %1 where Tipo = 600 and Serie = 'A' and NoDocto = 15").arg(tabla("MOVTO_")));
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Cant1, Monto) values "
                               "(600, 'A', 15, 1, 'CANCELADO', 0, 0)").arg(tabla("MOVTO_")));
    }
    void aplica()
    {
        motor->tipo = 600;
        motor->serie = QStringLiteral("A");
        motor->noDocto = 15;
        motor->folioFinal = 1000;
        motor->AplicaCFD(false);
    }
    // The main program's periodic clean-up of abandoned copies.
    void limpiezaPeriodica()
    {
        for (const char* t : {"DOCTO_", "MOVTO_"})
            ejecuta(QStringLiteral("delete from %1 where Serie = 'TCANC' and MFecha <= dateadd(-30 minute to "
                                   "current_timestamp)").arg(tabla(t)));
    }
    int cuantos(const char* t, int noDocto)
    {
        return fila(QStringLiteral("select count(*) as n from %1 where Tipo = 600 and Serie = 'TCANC' and NoDocto = %2")
                        .arg(tabla(t)).arg(noDocto)).value("N").toInt();
    }
};

TEST_F(CanceladoCfdi, laCopiaParaImprimirLlevaSusLineasYSobreviveALaLimpieza)
{
    cancelaEnElSistema();
    const int timbres = proveedor.de(QStringLiteral("timbrarCFD")).size();
    aplica();
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_EQ(proveedor.de(QStringLiteral("timbrarCFD")).size(), timbres);  // a placeholder is never stamped
    EXPECT_TRUE(motor->imprimiendoCancelado);
    EXPECT_EQ(motor->serieActual, QStringLiteral("TCANC"));
    EXPECT_EQ(motor->noDoctoActual, 1);
    EXPECT_EQ(motor->serieCancelado, QStringLiteral("A"));
    EXPECT_EQ(motor->noDoctoCancelado, 15);
    const QVariantMap h = fila(QStringLiteral("select CFDIUUID, CFDISelloSAT, CliPro, MFecha from %1 where Tipo = 600 and "
                                              "Serie = 'TCANC' and NoDocto = 1").arg(tabla("DOCTO_")));
    EXPECT_EQ(h.value("CFDIUUID").toString(), QStringLiteral("6F9B2C1A-4D3E-4F5A-8B7C-9D0E1F2A3B4C"));
    EXPECT_EQ(h.value("CLIPRO").toInt(), 9998);
    const QVariantMap l = fila(QStringLiteral("select CodArt, Cant1, PUnit, Monto, Impto1, MNMonto, MFecha from %1 where "
                                              "Tipo = 600 and Serie = 'TCANC' and NoDocto = 1").arg(tabla("MOVTO_")));
    EXPECT_EQ(l.value("CODART").toString(), QStringLiteral("GAMEPAD007"));
    EXPECT_DOUBLE_EQ(l.value("MONTO").toDouble(), 600.30);
    EXPECT_DOUBLE_EQ(l.value("MNMONTO").toDouble(), 600.30);
    EXPECT_NEAR(l.value("IMPTO1").toDouble(), 96.048, 1e-9);
    EXPECT_FALSE(l.value("MFECHA").isNull());

    // In use, the copy survives the clean-up; the next copy takes the next number.
    limpiezaPeriodica();
    EXPECT_EQ(cuantos("DOCTO_", 1), 1);
    EXPECT_EQ(cuantos("MOVTO_", 1), 1);
    cCFD otro(consulta.get());
    otro.tipo = 600;
    ASSERT_TRUE(otro.regeneraCancelado(QStringLiteral("A"), 15));
    EXPECT_EQ(otro.noDoctoCopia, 2);

    // Printed, it goes; an abandoned one goes with its lines at the clean-up.
    motor->LimpiarCancelado();
    EXPECT_FALSE(motor->imprimiendoCancelado);
    EXPECT_EQ(cuantos("DOCTO_", 1), 0);
    EXPECT_EQ(cuantos("MOVTO_", 1), 0);
    for (const char* t : {"DOCTO_", "MOVTO_"})
        ejecuta(QStringLiteral("update %1 set MFecha = dateadd(-31 minute to current_timestamp) where Serie = 'TCANC'")
                    .arg(tabla(t)));
    limpiezaPeriodica();
    EXPECT_EQ(cuantos("DOCTO_", 2), 0);
    EXPECT_EQ(cuantos("MOVTO_", 2), 0);
    // The cancelled document itself is never touched.
    EXPECT_EQ(fila(QStringLiteral("select count(*) as n from %1 where Tipo = 600 and Serie = 'A' and NoDocto = 15")
                       .arg(tabla("DOCTO_"))).value("N").toInt(), 1);
}

TEST_F(CanceladoCfdi, sinXmlLaCopiaLlevaUnaLineaCancelado)
{
    ejecuta(QStringLiteral("update %1 set CliPro = 9998, FEXml = null where Tipo = 600 and NoDocto = 15").arg(tabla("DOCTO_")));
    motor->tipo = 600;
    ASSERT_TRUE(motor->regeneraCancelado(QStringLiteral("A"), 15));
    const QVariantMap l = fila(QStringLiteral("select CodArt, Linea, Monto from %1 where Tipo = 600 and Serie = 'TCANC'")
                                   .arg(tabla("MOVTO_")));
    EXPECT_EQ(l.value("CODART").toString(), QStringLiteral("CANCELADO"));
    EXPECT_EQ(l.value("LINEA").toInt(), 90000);  // the time of day, hhnnss
    // A document of a customer that is not the cancelled one gets no copy.
    ejecuta(QStringLiteral("update %1 set CliPro = 7 where Tipo = 600 and NoDocto = 15").arg(tabla("DOCTO_")));
    EXPECT_FALSE(motor->regeneraCancelado(QStringLiteral("A"), 15));
    EXPECT_EQ(motor->serieCopia, QStringLiteral("TCANC"));
}

// Where the dialogs' pictures go when VALDRIK_CAPTURAS names a folder (to look at them).
void captura(QWidget& w, const QString& nombre)
{
    w.resize(1366, 768);
    w.show();
    const QPixmap imagen = w.grab();
    EXPECT_EQ(imagen.width(), 1366);
    const QString carpeta = qEnvironmentVariable("VALDRIK_CAPTURAS");
    if (!carpeta.isEmpty()) imagen.save(QDir(carpeta).filePath(nombre + QStringLiteral(".png")));
}

TEST_F(TimbradoCfdi, conElDialogoElTimbreSeGuardaIgual)
{
    mensajes::CapturaMensajes c;
    c.responde(mensajes::Si);
    motor->pasoTimbrado = [this](const QByteArray& xml, cfdi::retornoTimbrado& r, QString& motivo) {
        TdCFDOrbalen03 d;
        d.baseDatos = &db();
        d.servicio = proveedor.config();
        d.xmlEnviar = xml;
        d.cxSerie->setText(QStringLiteral("A"));
        d.cxNoDocto->setText(QStringLiteral("15"));
        d.leeConfig();
        d.cxEnviarClick();
        captura(d, QStringLiteral("timbrado"));
        motivo = d.mensajeError;
        r = d.retorno;
        EXPECT_EQ(d.cxRespuesta->text(), QStringLiteral("Timbrado"));
        return d.result() == PantallaModal::Ok;
    };
    imprime();
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_EQ(timbre().value("CFDIUUID").toString(), QStringLiteral("6F9B2C1A-4D3E-4F5A-8B7C-9D0E1F2A3B4C"));
    EXPECT_TRUE(c.textos().contains(QStringLiteral("¿Desea regresar a Facturación?")));

    // A failure shows the provider's text and the caller gets Cancelar.
    ejecuta(QStringLiteral("update %1 set CFDIFechaTimbrado = 0, CFDIUUID = null").arg(tabla("DOCTO_")));
    proveedor.modo("{\"timbrarCFD\": \"fault\", \"dameComprobanteSerieFolio\": \"noExiste\"}");
    motor->pasoTimbrado = [this](const QByteArray& xml, cfdi::retornoTimbrado& r, QString& motivo) {
        TdCFDOrbalen03 d;
        d.servicio = proveedor.config();
        d.xmlEnviar = xml;
        d.cxEnviarClick();
        EXPECT_EQ(d.cxRespuesta->text(), QStringLiteral("++ Error ++"));
        EXPECT_TRUE(d.cxMensajes->toPlainText().contains(QStringLiteral("CFDI40102")));
        d.reject();
        motivo = d.mensajeError;
        r = d.retorno;
        return d.result() == PantallaModal::Ok;
    };
    imprime();
    EXPECT_FALSE(motor->exito);
    EXPECT_TRUE(motor->mensaje.contains(QStringLiteral("CFDI40102")));
    EXPECT_TRUE(timbre().value("CFDIUUID").toString().trimmed().isEmpty());
}

TEST(DialogoTimbrado, elMotivo01PideElDocumentoQueSustituye)
{
    TdCFDOrbalen03 d;
    d.modoCancelacion = true;
    d.dxLCGCancelacion->show();
    d.cxSerie->setText(QStringLiteral("A"));
    d.cxNoDocto->setText(QStringLiteral("15"));
    d.setMotivo(QStringLiteral("02"));
    EXPECT_FALSE(d.cxRelacionNoDocto->isEnabled());
    d.setMotivo(QStringLiteral("01"));
    EXPECT_TRUE(d.cxRelacionNoDocto->isEnabled());
    d.cxRelacionSerie->setText(QStringLiteral("B"));
    d.setMotivo(QStringLiteral("03"));
    EXPECT_FALSE(d.cxRelacionSerie->isEnabled());
    EXPECT_EQ(d.cxRelacionSerie->text(), QStringLiteral("B"));
    d.setMotivo(QStringLiteral("01"));
    EXPECT_TRUE(d.cxRelacionSerie->text().isEmpty());
    captura(d, QStringLiteral("cancelacion"));
    EXPECT_TRUE(d.cxCancelar->isVisible());
    EXPECT_FALSE(d.cxEnviar->isVisible());
    d.reject();
    EXPECT_EQ(d.result(), PantallaModal::Cancelar);
}

TEST_F(CancelacionCfdi, elPasoElectronicoDecideSiElDocumentoLoToma)
{
    struct Caso {
        const char* nombre;
        int usar, version, tipo;
        const char* serie;
        long noDocto, folioFinal;
        bool lote;
        bool exito;
        const char* mensaje;
    };
    const char* noSerie = "No es serie para Comprobantes Fiscales Digitales, verifique por favor!!";
    const char* sinFolios = "No dispone de folios disponibles para realizar esta operación";
    for (const Caso& c : {Caso{"sin facturación electrónica", 0, 5, 600, "A", 15, 1000, false, true, ""},
                          Caso{"versión sin fijar", 1, 0, 600, "A", 15, 1000, false, false, noSerie},
                          Caso{"serie no electrónica", 1, 5, 600, "Z", 15, 1000, false, false, noSerie},
                          Caso{"número cero", 1, 5, 600, "A", 0, 1000, false, false, sinFolios},
                          Caso{"después del último folio", 1, 5, 600, "A", 15, 14, false, false, sinFolios},
                          Caso{"en lote no hay mensaje", 1, 5, 600, "A", 15, 14, true, false, ""},
                          Caso{"recibo de pago sin aplicar", 1, 5, 300004, "Z", 15, 1000, false, true, ""}}) {
        SCOPED_TRACE(c.nombre);
        instal.FEUsar = c.usar;
        instal.FEVersion = c.version;
        instal.restCFDAplicarRecPgo = 0;
        motor->tipo = c.tipo;
        motor->modoLote = c.lote;
        motor->serie = motor->serieActual = QLatin1String(c.serie);
        motor->noDocto = motor->noDoctoActual = c.noDocto;
        motor->folioFinal = c.folioFinal;
        motor->mensaje = QStringLiteral("de antes");
        motor->AplicaCFD(false);
        EXPECT_EQ(motor->exito, c.exito);
        if (QByteArray(c.mensaje).isEmpty()) EXPECT_TRUE(motor->mensaje.isEmpty()) << motor->mensaje.toStdString();
        else EXPECT_TRUE(motor->mensaje.contains(QString::fromUtf8(c.mensaje))) << motor->mensaje.toStdString();
    }
    EXPECT_TRUE(proveedor.de(QStringLiteral("timbrarCFD")).isEmpty());
    // The last number of the range passes, and the document is stamped.
    instal.FEVersion = 5;
    motor->modoLote = false;
    motor->tipo = 600;
    motor->serie = QStringLiteral("A");
    motor->noDocto = 15;
    motor->folioFinal = 15;
    motor->AplicaCFD(false);
    EXPECT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_EQ(proveedor.de(QStringLiteral("timbrarCFD")).size(), 1);
}

TEST_F(CancelacionCfdi, cancelado_elMarcadorConservaCadaColumnaElectronicaYElAcuse)
{
    imprime();
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    cambia = [](cfdi::SolicitudCancelacion& s) { s.motivo = QStringLiteral("02"); };
    ASSERT_TRUE(motor->cancelarCFDI(600, QStringLiteral("A"), 15, QString(), false)) << motor->mensaje.toStdString();
    const QString columnas = QStringLiteral("FEXML, FECadOrig, FESello, FENoCert, CodBarraBidi, CFDISerie, CFDINoDocto, "
                                            "CFDIFecha, CFDIHora, CFDIVersionTimbre, CFDIUUID, CFDIFechaTimbrado, "
                                            "CFDIHoraTimbrado, CFDINoCertSAT, CFDISelloSAT, CFDICadOrigTimbre, CFDIAcuse, "
                                            "FEProveedor, FEAmbiente");
    const auto electronicas = [&] {
        return fila(QStringLiteral("select %1 from %2 where Tipo = 600 and Serie = 'A' and NoDocto = 15")
                        .arg(columnas, tabla("DOCTO_")));
    };
    const QVariantMap antes = electronicas();
    EXPECT_EQ(antes.value("CFDIACUSE").toString(), QStringLiteral("<Acuse Fecha=\"2025-02-20\"/>"));

    // The screen's sequence: keep, replace by the placeholder, restore.
    {
        FbTransaction tr(db());
        FbQuery q(db(), &tr);
        q.setSQL(QStringLiteral("select d.*, cast(d.FEXML as blob sub_type 0) as fexml2, "
                                "cast(d.CodBarraBidi as blob sub_type 0) as CodBarraBidi2, 696.36 as monto, "
                                "96.06 as impto from %1 d where Tipo = 600 and Serie = 'A' and NoDocto = 15")
                     .arg(tabla("DOCTO_")));
        q.open();
        motor->DoctoCFDBackUp(q);
        tr.commit();
    }
    ejecuta(QStringLiteral("delete from %1 where Tipo = 600 and Serie = 'A' and NoDocto = 15").arg(tabla("DOCTO_")));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro, Nombre) values "
                           "(600, 'A', 15, 20250219, 9998, 'Municipio')").arg(tabla("DOCTO_")));
    {
        FbTransaction tr(db());
        FbQuery q(db(), &tr);
        tr.start();
        motor->DoctoCFDRestore(600, QStringLiteral("A"), 15, q);
    }
    const QVariantMap despues = electronicas();
    for (auto it = antes.cbegin(); it != antes.cend(); ++it)
        EXPECT_EQ(despues.value(it.key()), it.value()) << it.key().toStdString();
    const QVariantMap f = fila(QStringLiteral("select FEFecCan, FEMonto, CliPro from %1 where Tipo = 600 and NoDocto = 15")
                                   .arg(tabla("DOCTO_")));
    EXPECT_EQ(f.value("FEFECCAN").toInt(), 20250219);
    EXPECT_DOUBLE_EQ(f.value("FEMONTO").toDouble(), 696.36);
    EXPECT_EQ(f.value("CLIPRO").toInt(), 9998);
}

TEST_F(CancelacionCfdi, laRevisionActualizaLaColaHastaQueElDocumentoSeCancelaEnElSistema)
{
    tls.modo("{\"cancelarCFDI\": \"proceso\"}");
    cambia = [](cfdi::SolicitudCancelacion& s) { s.motivo = QStringLiteral("03"); };
    EXPECT_FALSE(motor->cancelarCFDI(600, QStringLiteral("A"), 15, QString(), false));
    cfdi::OficinaFoliosSoap servicio(tls.config());
    cfdi::CancelacionesEnProceso cola(db(), instal, servicio);
    ASSERT_EQ(cola.pendientes().size(), 1);
    EXPECT_TRUE(cola.pendientes().first().estado.isEmpty());

    tls.modo("{\"validarUUID\": \"cancelado\"}");
    EXPECT_TRUE(cola.actualizarEstatus().isEmpty());
    ASSERT_EQ(cola.pendientes().size(), 1);  // cancelled at the SAT, still to cancel here
    EXPECT_TRUE(cola.pendientes().first().canceladoSAT);
    EXPECT_EQ(cola.pendientes().first().estadoCancelacion, QStringLiteral("En proceso"));
    EXPECT_EQ(elemento(lee(tls.de(QStringLiteral("validarUUID")).last()), QStringLiteral("uuid")),
              QStringLiteral("AAAA-1111"));

    ejecuta(QStringLiteral("update %1 set CliPro = 9998, FEFecCan = 20250221 where Tipo = 600 and NoDocto = 15")
                .arg(tabla("DOCTO_")));
    EXPECT_TRUE(cola.actualizarEstatus().isEmpty());
    EXPECT_TRUE(cola.pendientes().isEmpty());
    const QVariantMap f = fila(QStringLiteral("select CanceladoSF, FecCanSF, CanceladoSAT from %1 where Tipo = 600 and "
                                              "NoDocto = 15").arg(tabla("DSACA_")));
    EXPECT_EQ(f.value("CANCELADOSF").toInt(), 1);
    EXPECT_EQ(f.value("FECCANSF").toDateTime().date(), QDate(2025, 2, 21));
}

TEST_F(CancelacionCfdi, lasSolicitudesRecibidasSeRegistranUnaVezYExpiranAlDejarDeListarse)
{
    cfdi::OficinaFoliosSoap servicio(tls.config());
    cfdi::CancelacionesEnProceso cola(db(), instal, servicio);
    const auto uuids = [&] {
        QStringList r;
        for (const auto& p : cola.pendientesAceRec()) r << QStringLiteral("%1/%2").arg(p.uuid).arg(p.linea);
        return r;
    };
    tls.modo("{\"pendientesCancelar\": \"U1,U2,U1\"}");
    ASSERT_TRUE(cola.actualizarPendAceRec());
    EXPECT_EQ(uuids(), (QStringList{"U1/1", "U2/1"}));
    tls.modo("{\"pendientesCancelar\": \"http500\"}");
    EXPECT_FALSE(cola.actualizarPendAceRec());
    EXPECT_EQ(uuids(), (QStringList{"U1/1", "U2/1"}));  // unreachable: nothing expires
    tls.modo("{\"pendientesCancelar\": \"U2\"}");
    ASSERT_TRUE(cola.actualizarPendAceRec());
    EXPECT_EQ(uuids(), (QStringList{"U2/1"}));
    tls.modo("{\"pendientesCancelar\": \"U1,U2\"}");
    ASSERT_TRUE(cola.actualizarPendAceRec());
    EXPECT_EQ(uuids(), (QStringList{"U1/2", "U2/1"}));  // listed again after expiring: a new row

    QString error;
    cfdi::PendienteAceRec u2;
    u2.uuid = QStringLiteral("U2");
    u2.linea = 1;
    tls.modo("{\"aceptarCancelacion\": \"1002\"}");
    EXPECT_FALSE(cola.responde(u2, true, QByteArrayLiteral("PFX"), QStringLiteral("clave"), error));
    EXPECT_TRUE(fila(QStringLiteral("select AceRec from %1 where UUID = 'U2'").arg(tabla("DSAPC_"))).value("ACEREC").isNull());
    tls.modo("{\"aceptarCancelacion\": \"1001\"}");
    EXPECT_TRUE(cola.responde(u2, true, QByteArrayLiteral("PFX"), QStringLiteral("clave"), error)) << error.toStdString();
    const QVariantMap f = fila(QStringLiteral("select AceRec, Acuse, Estado from %1 where UUID = 'U2'").arg(tabla("DSAPC_")));
    EXPECT_EQ(f.value("ACEREC").toInt(), 1);
    EXPECT_EQ(f.value("ACUSE").toByteArray(), QByteArray("ACK-aceptarCancelacion"));
    EXPECT_EQ(f.value("ESTADO").toInt(), 0);
    EXPECT_EQ(elemento(lee(tls.de(QStringLiteral("aceptarCancelacion")).last()), QStringLiteral("pfxPassword")),
              QStringLiteral("clave"));
}

// Each received request shows who issued the CFDI, to whom and for how much: the company's
// own document with that UUID first, then the imported XML, the company as the issuer last.
TEST_F(CancelacionCfdi, lasSolicitudesRecibidasMuestranEmisorReceptorYTotal)
{
    instal.FENombreFiscal = QStringLiteral("ESCUELA KEMPER URGATE SA");
    // Invoice A-15 (UUID AAAA-1111) has one line of 600.30; a second line with discount and both taxes.
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Cant1, Monto, IDescto, Impto1, Impto2) "
                           "values (600, 'A', 15, 2, 'GAMEPAD007', 1, 100, 10, 14.40, 0.25)").arg(tabla("MOVTO_")));
    // An imported CFDI (two sessions hold it: the first is read) and one without its file row.
    ejecuta(QStringLiteral("insert into %1 (Sesion, Archivo, UUID, RFCReceptor, XMLRecNombre, Total) values "
                           "('S1', 1, 'IMP-1', 'EKU9003173C9', 'NOSOTROS', 1160.5)").arg(tabla("ADXEN_")));
    ejecuta(QStringLiteral("insert into %1 (Sesion, Archivo, RFCEmisor, Nombre) values ('S1', 1, 'AAA010101AAA', "
                           "'PROVEEDOR UNO')").arg(tabla("ADXAR_")));
    ejecuta(QStringLiteral("insert into %1 (Sesion, Archivo, UUID, RFCReceptor, XMLRecNombre, Total) values "
                           "('S2', 1, 'IMP-2', 'EKU9003173C9', 'NOSOTROS', 50)").arg(tabla("ADXEN_")));
    for (const char* u : {"AAAA-1111", "IMP-1", "IMP-2", "NINGUNO"})
        ejecuta(QStringLiteral("insert into %1 (UUID, Linea, Estado) values ('%2', 1, 0)").arg(tabla("DSAPC_"),
                                                                                              QLatin1String(u)));
    cfdi::OficinaFoliosSoap servicio(tls.config());
    cfdi::CancelacionesEnProceso cola(db(), instal, servicio);
    const QList<cfdi::PendienteAceRec> l = cola.pendientesAceRec();
    ASSERT_EQ(l.size(), 4);
    const struct {
        const char* uuid;
        const char* rfcEmisor;
        const char* emisor;
        const char* rfcReceptor;
        const char* receptor;
        const char* total;  // empty: none
    } esperado[] = {
        {"AAAA-1111", "EKU9003173C9", "ESCUELA KEMPER URGATE SA", "MCI-730624-9Y1", "Municipio", "704.95"},
        {"IMP-1", "AAA010101AAA", "PROVEEDOR UNO", "EKU9003173C9", "NOSOTROS", "1160.50"},
        {"IMP-2", "EKU9003173C9", "ESCUELA KEMPER URGATE SA", "EKU9003173C9", "NOSOTROS", "50.00"},
        {"NINGUNO", "EKU9003173C9", "ESCUELA KEMPER URGATE SA", "", "", ""},
    };
    for (int i = 0; i < 4; ++i) {
        const auto& e = esperado[i];
        const cfdi::PendienteAceRec& p = l.at(i);
        SCOPED_TRACE(e.uuid);
        EXPECT_EQ(p.uuid, QLatin1String(e.uuid));
        EXPECT_EQ(p.rfcEmisor, QLatin1String(e.rfcEmisor));
        EXPECT_EQ(p.emisor, QLatin1String(e.emisor));
        EXPECT_EQ(p.rfcReceptor, QLatin1String(e.rfcReceptor));
        EXPECT_EQ(p.receptor, QLatin1String(e.receptor));
        EXPECT_EQ(p.total ? p.total->texto(2) : QString(), QLatin1String(e.total));
    }

    TdCancelacionEnEspera pantalla;
    pantalla.baseDatos = &db();
    pantalla.servicio = tls.config();
    pantalla.show();
    ASSERT_EQ(pantalla.cxGrid2->rowCount(), 4);
    ASSERT_EQ(pantalla.cxGrid2->columnCount(), 9);
    QStringList titulos;
    for (int c = 0; c < 9; ++c) titulos << pantalla.cxGrid2->horizontalHeaderItem(c)->text();
    EXPECT_EQ(titulos, (QStringList{"UUID", "Fec. Adicion", "RFC Emisor", "Emisor", "RFC Receptor", "Receptor", "Total",
                                    "Aceptar", "Rechazar"}));
    EXPECT_EQ(pantalla.cxGrid2->item(1, 3)->text(), QStringLiteral("PROVEEDOR UNO"));
    EXPECT_EQ(pantalla.cxGrid2->item(1, 6)->text(), QStringLiteral("1,160.50"));
    EXPECT_TRUE(pantalla.cxGrid2->item(3, 6)->text().isEmpty());
    EXPECT_NE(pantalla.cxGrid2->cellWidget(0, 7), nullptr);
    EXPECT_NE(pantalla.cxGrid2->cellWidget(0, 8), nullptr);
    captura(pantalla, QStringLiteral("cancelaciones-recibidas"));
}

TEST_F(CancelacionCfdi, elCandadoDeVerificacionViveConLaConexionQueLoTomo)
{
    cfdi::OficinaFoliosSoap servicio(tls.config());
    cfdi::CancelacionesEnProceso cola(db(), instal, servicio);
    EXPECT_FALSE(cola.hayVerificacionEnProceso());
    ejecuta(QStringLiteral("insert into %1 (UUID, Linea) values ('-1', 987654321)").arg(tabla("DSAPC_")));
    EXPECT_FALSE(cola.hayVerificacionEnProceso());  // a connection that no longer exists
    cola.marcaVerificacionEnProceso();
    EXPECT_TRUE(cola.hayVerificacionEnProceso());
    EXPECT_TRUE(cola.pendientesAceRec().isEmpty());
    cola.desmarcaVerificacionEnProceso();
    EXPECT_FALSE(cola.hayVerificacionEnProceso());
    EXPECT_EQ(fila(QStringLiteral("select count(*) as n from %1").arg(tabla("DSAPC_"))).value("N").toInt(), 0);
}

TEST_F(CancelacionCfdi, laPantallaDeCancelacionesMuestraYActualizaLaCola)
{
    mensajes::CapturaMensajes c;
    tls.modo("{\"cancelarCFDI\": \"proceso\", \"validarUUID\": \"cancelado\", \"pendientesCancelar\": \"U9\"}");
    cambia = [](cfdi::SolicitudCancelacion& s) { s.motivo = QStringLiteral("02"); };
    EXPECT_FALSE(motor->cancelarCFDI(600, QStringLiteral("A"), 15, QString(), false));
    TdCancelacionEnEspera p;
    p.baseDatos = &db();
    p.servicio = tls.config();
    p.show();  // lists what is queued
    ASSERT_EQ(p.cxGrid1->rowCount(), 1);
    EXPECT_TRUE(p.cxGrid1->item(0, 3)->text().isEmpty());
    p.cxActualizar->click();
    ASSERT_EQ(p.cxGrid1->rowCount(), 1);
    EXPECT_EQ(p.cxGrid1->item(0, 3)->text(), QStringLiteral("Cancelado"));
    EXPECT_EQ(p.cxGrid1->item(0, 5)->text(), QStringLiteral("Sí"));
    ASSERT_EQ(p.cxGrid2->rowCount(), 1);
    EXPECT_EQ(p.cxGrid2->item(0, 0)->text(), QStringLiteral("U9"));
    EXPECT_TRUE(c.textos().contains(QStringLiteral("Actualización Terminada")));
    captura(p, QStringLiteral("cancelaciones"));
    p.close();
}

TEST_F(CancelacionCfdi, unTimbreRecuperadoDeOtroDocumentoNoSeGuarda)
{
    cfdi::OficinaFoliosSoap s(proveedor.config());
    motor->generarXMLCFDv40(600, QStringLiteral("A"), 15, QString(), false, false, false);
    ASSERT_TRUE(motor->exito);
    s.timbrarCFD(RFCFiscal, lee(motor->rutaXML));
    proveedor.modo("{\"dameComprobanteSerieFolio\": \"cualquiera\"}");
    motor->verificaTimbrado(600, QStringLiteral("A"), 16);
    EXPECT_TRUE(motor->mensaje.contains(QStringLiteral("no corresponde"))) << motor->mensaje.toStdString();
    EXPECT_EQ(fila(QStringLiteral("select CFDIUUID from %1 where Tipo = 600 and NoDocto = 16").arg(tabla("DOCTO_")))
                  .value("CFDIUUID").toString(),
              QStringLiteral("BBBB-2222"));
}

TEST_F(TimbradoCfdi, elCodigoBidimensionalDelRangoSeAplicaYCuentaLosFoliosQueQuedan)
{
    ejecuta(QStringLiteral("insert into %1 (AnoAprob, NoAprob, Serie, FolioIni, FolioFin, Tipo, CodigoBidim) values "
                           "(2024, 77, 'A', 10, 20, 1, 'IMAGEN-CBB')").arg(tabla("FESER_")));
    instal.FECantFoliosAviso = 10;
    motor->anioAprobacion = 2024;
    motor->noAprobacion = 77;
    struct Caso {
        const char* nombre;
        int usar;
        long noDocto;
        int limite;
        double monto;
        int version;
        bool resultado, exito, aplicado;
    };
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro) values (600, 'A', 25, 20250219, 7)")
                .arg(tabla("DOCTO_")));
    for (const Caso& c : {Caso{"apagado", 0, 15, 0, 0, 3, false, true, false},
                          Caso{"fuera del rango", 1, 25, 0, 0, 3, false, true, false},
                          Caso{"un centavo de más con CFD", 1, 15, 1, 600.29, 3, true, false, false},
                          Caso{"un centavo de más con CFDI 4.0", 1, 15, 1, 600.29, 5, true, true, true},
                          Caso{"igual al límite", 1, 15, 1, 600.30, 2, true, true, true}}) {
        SCOPED_TRACE(c.nombre);
        ejecuta(QStringLiteral("update %1 set CodBarraBidi = null, FENoAprob = 0, FEProveedor = 'X', FEAmbiente = 1")
                    .arg(tabla("DOCTO_")));
        instal.FEBidimUsar = c.usar;
        instal.restCFDUsarLimiteCBB = c.limite;
        instal.FEMontoCBB = c.monto;
        instal.FEVersion = c.version;
        motor->exito = true;
        motor->mensaje.clear();
        EXPECT_EQ(motor->prnCodBidim(600, QStringLiteral("A"), c.noDocto), c.resultado);
        EXPECT_EQ(motor->exito, c.exito);
        if (!c.exito)
            EXPECT_EQ(motor->mensaje, QStringLiteral("++ Error: El documento A15 no puede ser generado por más de 600.29 "
                                                     "cuando genera comprobantes CBB en conjunto con CFD/CFDi."));
        const QVariantMap f = fila(QStringLiteral("select CodBarraBidi, FENoAprob, FEProveedor, FEAmbiente from %1 where "
                                                  "Tipo = 600 and NoDocto = %2").arg(tabla("DOCTO_")).arg(c.noDocto));
        EXPECT_EQ(f.value("CODBARRABIDI").toString() == QStringLiteral("IMAGEN-CBB"), c.aplicado);
        if (c.aplicado) {
            EXPECT_EQ(f.value("FENOAPROB").toInt(), 77);
            EXPECT_TRUE(f.value("FEPROVEEDOR").toString().isEmpty());
            EXPECT_EQ(f.value("FEAMBIENTE").toInt(), 0);
            EXPECT_EQ(motor->folioFinCBB, 20);
            EXPECT_EQ(motor->foliosRestantesCFD, 10);  // eleven folios, this one used
        }
    }
    // Applied twice, the document counts once.
    EXPECT_TRUE(motor->prnCodBidim(600, QStringLiteral("A"), 15));
    EXPECT_EQ(motor->foliosRestantesCFD, 10);
}

TEST_F(TimbradoCfdi, lasLineasDeLaCopiaSeRehacenDeLosComprobantesTimbrados)
{
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Corto, ImptoN) values (1, 'ISR', '001', 10)").arg(tabla("CLIDE_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Corto, ImptoN) values (2, 'IEPS', '003', 8)").arg(tabla("CLIDE_")));
    const auto cancelado = [&](int tipo, const char* serie, const char* muestra, double version) {
        FbTransaction tr(db());
        FbQuery q(db(), &tr);
        q.setSQL(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro, FEXML, FEVersion) values "
                                "(:tipo, :serie, 1, 20250219, 9998, :xml, :version)").arg(tabla("DOCTO_")));
        q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        q.paramByName(QStringLiteral("serie")).setString(QLatin1String(serie));
        q.paramByName(QStringLiteral("xml")).setBytes(lee(sat(muestra)));
        q.paramByName(QStringLiteral("version")).setDouble(version);
        q.execute();
        tr.commit();
    };
    const auto lineas = [&](int tipo, const QString& columnas) {
        QStringList r;
        FbTransaction tr(db(), FbTransaction::Modo::SoloLectura);
        FbQuery q(db(), &tr);
        q.setSQL(QStringLiteral("select %1 from %2 where Tipo = :tipo and Serie = 'TCANC' order by Linea")
                     .arg(columnas, tabla("MOVTO_")));
        q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        for (q.open(); !q.eof(); q.next()) {
            QStringList c;
            for (int i = 0; i < q.fieldCount(); ++i) c << q.field(i).asString().trimmed();
            r << c.join(QLatin1Char('|'));
        }
        tr.commit();
        return r;
    };

    cancelado(600, "X", "samples/cfdi40/satcfdi-cfdv40-ejemplo-signed-tfd.xml", 4);
    motor->tipo = 600;
    ASSERT_TRUE(motor->regeneraCancelado(QStringLiteral("X"), 1));
    EXPECT_EQ(lineas(600, QStringLiteral("Linea, CodArt, Cant1, Monto, IDescto")),
              (QStringList{"0|00001|1.5|2250000|0", "1|00002|1.6|2400|0", "2|00003|1.7|17000|0"}));
    const QVariantMap r = fila(QStringLiteral("select Retencion, PRetencion, Retencion2, PRetencion2 from %1 where "
                                              "Tipo = 600 and Serie = 'TCANC'").arg(tabla("DOCTO_")));
    EXPECT_DOUBLE_EQ(r.value("RETENCION").toDouble(), 247000);
    EXPECT_DOUBLE_EQ(r.value("PRETENCION").toDouble(), 10);
    EXPECT_DOUBLE_EQ(r.value("RETENCION2").toDouble(), 500);
    EXPECT_DOUBLE_EQ(r.value("PRETENCION2").toDouble(), 8);

    // A payment receipt: the related documents of its first payment.
    cancelado(300004, "R", "samples/pagos20/cfdiutils-pagos20-calculator-001.xml", 4);
    motor->tipo = 300004;
    ASSERT_TRUE(motor->regeneraCancelado(QStringLiteral("R"), 1));
    EXPECT_EQ(lineas(300004, QStringLiteral("Linea, CodArt, RPTipo, RPSerie, RPNoDocto, RPNumPago, Monto")),
              (QStringList{"0|PACIE2|600|PACIE|2|3|850", "1|PACIE13|600|PACIE|13|2|478", "2|PACIE15|600|PACIE|15|2|150",
                           "3|PACIE19|600|PACIE|19|5|362"}));
}

}  // namespace

namespace {

// A sealed CFDI 3.2 as its generator left it (the attributes in lower camel case).
QByteArray cfdi32(const char* atributos = R"( serie="A" folio="15" noCertificado="20001000000300022815")")
{
    return QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>)"
                      R"(<cfdi:Comprobante xmlns:cfdi="http://www.sat.gob.mx/cfd/3" version="3.2")")
           + atributos
           + R"( fecha="2016-05-10T12:29:00" sello="QUJDREVGR0hJSktMTU5PUA==" total="1234.56">)"
             R"(<cfdi:Emisor rfc="EKU9003173C9"/><cfdi:Receptor rfc="A&amp;C010101AAA"/></cfdi:Comprobante>)";
}

}  // namespace

TEST(TimbreCfdi32, losNombresDeLaVersion32YLaCadenaDelTimbre10)
{
    ProveedorFalso proveedor;
    ASSERT_GT(proveedor.puerto, 0);
    proveedor.modo(R"({"timbrarCFD": "cfdi32"})");
    cfdi::OficinaFoliosSoap s(proveedor.config());
    const QByteArray timbrado = s.timbrarCFD(QStringLiteral("EKU9003173C9"), cfdi32()).xmlTimbrado;
    const cfdi::DatosTimbre t = cfdi::leeTimbre32(timbrado);
    EXPECT_EQ(t.noCertificado, QStringLiteral("20001000000300022815"));
    EXPECT_EQ(t.serieCFDI, QStringLiteral("A"));
    EXPECT_EQ(t.folioCFDI, QStringLiteral("15"));
    EXPECT_EQ(t.fechaCFDI, QStringLiteral("20160510"));
    EXPECT_EQ(t.horaCFDI, QStringLiteral("122900"));
    EXPECT_EQ(t.versionTimbre, QStringLiteral("1.0"));
    EXPECT_EQ(t.uuid, QStringLiteral("0B1C2D3E-4F50-4617-8293-A4B5C6D7E8F9"));
    EXPECT_EQ(t.fechaTimbrado, QStringLiteral("20160510"));
    EXPECT_EQ(t.horaTimbrado, QStringLiteral("123045"));
    EXPECT_EQ(t.selloCFD, QStringLiteral("QUJDREVGR0hJSktMTU5PUA=="));
    EXPECT_EQ(t.noCertificadoSAT, QStringLiteral("00001000000202529199"));
    EXPECT_EQ(t.selloSAT, QStringLiteral("U2VsbG9TQVQzMg=="));
    // Worked by hand from the stamp above: no RfcProvCertif in version 1.0.
    EXPECT_EQ(t.cadOrigTimbre, QStringLiteral("||1.0|0B1C2D3E-4F50-4617-8293-A4B5C6D7E8F9|2016-05-10T12:30:45|"
                                              "QUJDREVGR0hJSktMTU5PUA==|00001000000202529199||"));
    EXPECT_EQ(cfdi::textoQR32(t), QStringLiteral("?re=EKU9003173C9&rr=A&amp;C010101AAA&tt=0000001234.560000"
                                                 "&id=0B1C2D3E-4F50-4617-8293-A4B5C6D7E8F9"));
    // The CFDI 4.0 reader sees no stamp in a 1.0 one: the names differ only in case.
    EXPECT_THROW(cfdi::leeTimbre(timbrado), cfdi::ErrorCfdi);

    // Without "serie" the series is empty; "NoCertificado" is not "noCertificado".
    const cfdi::DatosTimbre u = cfdi::leeTimbre32(
        s.timbrarCFD(QStringLiteral("EKU9003173C9"), cfdi32(R"( folio="16" NoCertificado="20001000000300022815")"))
            .xmlTimbrado);
    EXPECT_TRUE(u.serieCFDI.isEmpty());
    EXPECT_TRUE(u.noCertificado.isEmpty());
    EXPECT_EQ(u.folioCFDI, QStringLiteral("16"));
    // A large total keeps its ten integer digits.
    cfdi::DatosTimbre g;
    g.total = QStringLiteral("9876543210.5");
    EXPECT_TRUE(cfdi::textoQR32(g).contains(QStringLiteral("&tt=9876543210.500000&")));
    // A reply without a stamp is refused.
    EXPECT_THROW(cfdi::leeTimbre32(cfdi32()), cfdi::ErrorCfdi);
}

TEST(DialogoTimbrado32, timbraConLosNombresDe32YNoOfreceCancelar)
{
    ProveedorFalso proveedor;
    ASSERT_GT(proveedor.puerto, 0);
    proveedor.modo(R"({"timbrarCFD": "cfdi32"})");
    mensajes::CapturaMensajes c;
    c.responde(mensajes::Si);
    TdCFDOrbalen02 d;
    d.servicio = proveedor.config();
    d.xmlEnviar = cfdi32();
    d.cxSerie->setText(QStringLiteral("A"));
    d.cxNoDocto->setText(QStringLiteral("15"));
    d.modoCancelacion = true;  // never honoured: the dialog only stamps
    captura(d, QStringLiteral("timbrado32"));
    EXPECT_TRUE(d.cxEnviar->isVisible());
    EXPECT_FALSE(d.cxCancelar->isVisible());
    EXPECT_FALSE(d.dxLCGCancelacion->isVisible());
    d.leeConfig();
    d.cxEnviarClick();
    EXPECT_EQ(d.cxRespuesta->text(), QStringLiteral("Timbrado"));
    EXPECT_EQ(d.result(), PantallaModal::Ok);
    EXPECT_EQ(d.timbre.uuid, QStringLiteral("0B1C2D3E-4F50-4617-8293-A4B5C6D7E8F9"));
    EXPECT_EQ(d.uuid, d.timbre.uuid);
    EXPECT_TRUE(d.timbre.cadOrigTimbre.startsWith(QStringLiteral("||1.0|")));
    EXPECT_FALSE(d.codigoQR.isEmpty());
    EXPECT_EQ(proveedor.de(QStringLiteral("timbrarCFD")).size(), 1);
    EXPECT_TRUE(c.textos().contains(QStringLiteral("¿Desea regresar a Facturación?")));

    // A 4.0 stamp handed back to the 3.2 dialog is not read as a stamp.
    proveedor.modo(R"({"timbrarCFD": "ok"})");
    TdCFDOrbalen02 e;
    e.servicio = proveedor.config();
    e.xmlEnviar = lee(sat("samples/cfdi40/cfdiutils-cfdi40-real.xml"));
    e.xmlEnviar.replace("<cfdi:Complemento>", "<cfdi:Addenda>").replace("</cfdi:Complemento>", "</cfdi:Addenda>");
    e.cxEnviarClick();
    EXPECT_EQ(e.cxRespuesta->text(), QStringLiteral("++ Error ++"));
    EXPECT_FALSE(e.mensajeError.isEmpty());
    e.reject();
    EXPECT_EQ(e.result(), PantallaModal::Cancelar);
}

TEST_F(TimbradoCfdi, cfdi3x_soloElProveedorQueTimbraLaVersionYSinGeneracionNadaSeEnvia)
{
    struct Caso {
        const char* nombre;
        int version;
        const char* proveedor;
        const char* mensaje;
    };
    const QStringList lista = Instalacion::dameListaFEProveedores().split(QStringLiteral("\r\n"));
    for (const Caso& c : {Caso{"3.3 en la posición 0", 4, "Facturación En Linea", "no timbra CFDI 3.3"},
                          Caso{"3.3 en la posición 1", 4, "Facturación En Linea (Timbrado)", "no timbra CFDI 3.3"},
                          Caso{"3.2 en la posición 1", 3, "Facturación En Linea (Timbrado)", "no timbra CFDI 3.2"},
                          Caso{"3.2 en la posición 2", 3, "CONTPAQi", "no timbra CFDI 3.2"},
                          Caso{"3.2 en la posición 3", 3, "Orbalen Software", "no timbra CFDI 3.2"},
                          Caso{"fuera de la lista", 4, "Otro proveedor", "no timbra CFDI 3.3"}}) {
        SCOPED_TRACE(c.nombre);
        instal.FEProveedor = QString::fromUtf8(c.proveedor);
        instal.FECantFoliosAviso = 9;
        motor->exito = true;
        motor->mensaje.clear();
        motor->foliosRestantesCFD = 0;
        if (c.version == 4) {
            instal.FEVersion = 4;
            motor->prnCFD(600, QStringLiteral("A"), 15, QString(), true, false);
        } else {
            motor->prnCFDV3(600, QStringLiteral("A"), 15, QString(), true, false);
        }
        EXPECT_FALSE(motor->exito);
        EXPECT_TRUE(motor->mensaje.contains(QString::fromUtf8(c.mensaje))) << motor->mensaje.toStdString();
        EXPECT_EQ(motor->foliosRestantesCFD, 10);
        EXPECT_TRUE(timbre().value("CFDIUUID").toString().trimmed().isEmpty());
    }
    EXPECT_TRUE(proveedor.de(QStringLiteral("timbrarCFD")).isEmpty());
    EXPECT_TRUE(proveedor.de(QStringLiteral("timbrarCFDTest")).isEmpty());
}

// A company still on CFDI 3.3 stamps its never-stamped documents in 3.3: generated,
// sent as the file's bytes, and every stamp column stored.
TEST_F(TimbradoCfdi, cfdi33_elDocumentoSinTimbreSeGeneraYTimbraEnSuVersion)
{
    instal.FEVersion = 4;
    motor->prnCFD(600, QStringLiteral("A"), 15, QString(), true, false);
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    const QVariantMap f = timbre();
    const QByteArray xml = f.value("FEXML").toString().toLatin1();
    EXPECT_TRUE(xml.contains("Version=\"3.3\""));
    EXPECT_TRUE(xml.contains("<tfd:TimbreFiscalDigital"));
    EXPECT_EQ(f.value("CFDIUUID").toString(), QStringLiteral("6F9B2C1A-4D3E-4F5A-8B7C-9D0E1F2A3B4C"));
    EXPECT_EQ(f.value("FECADORIG").toString().toLatin1(), oraculo::cadenaXslt(xml));
    EXPECT_EQ(f.value("CFDICADORIGTIMBRE").toString().toLatin1(), oraculo::cadenaXslt(xml, true));
    EXPECT_EQ(lee(motor->rutaXML), xml);
    EXPECT_TRUE(motor->rutaXML.endsWith(QStringLiteral("EKU9003173C9-FACA15.xml")));
    const QStringList pet = proveedor.de(QStringLiteral("timbrarCFD")) + proveedor.de(QStringLiteral("timbrarCFDTest"));
    ASSERT_EQ(pet.size(), 1);
    const QByteArray enviado = QByteArray::fromBase64(elemento(lee(pet.first()), QStringLiteral("xml")).toLatin1());
    EXPECT_TRUE(enviado.contains("Version=\"3.3\""));
    EXPECT_EQ(cfdi::cadenaOriginalDeXml(enviado).cadena, f.value("FECADORIG").toString().toLatin1());
    EXPECT_EQ(oraculo::erroresXsd(enviado).join('\n').toStdString(), "");
}

// A company on CFDI 3.2 stamps in 3.2 with either provider that stamps it: the stamp 1.0
// read back and stored, the file named with the 3.2 tag.
TEST_F(TimbradoCfdi, cfdi32_elDocumentoSinTimbreSeGeneraYTimbraEnSuVersion)
{
    instal.regimenFiscalNom = QStringLiteral("601");
    instal.FEDFPais = QStringLiteral("MEXICO");
    proveedor.modo("{\"timbrarCFD\": \"cfdi32\", \"timbrarCFDTest\": \"cfdi32\"}");
    for (const char* p : {"Facturación En Linea", "Orbalen Software(Timbrado)"}) {
        SCOPED_TRACE(p);
        instal.FEProveedor = QString::fromUtf8(p);
        ejecuta(QStringLiteral("update %1 set CFDIFechaTimbrado = 0, CFDIUUID = null, FEXML = null where Tipo = 600")
                    .arg(tabla("DOCTO_")));
        motor->prnCFDV3(600, QStringLiteral("A"), 15, QString(), true, false);
        ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
        const QVariantMap f = timbre();
        const QByteArray xml = f.value("FEXML").toString().toLatin1();
        EXPECT_TRUE(xml.contains("version=\"3.2\""));
        EXPECT_EQ(f.value("CFDIUUID").toString(), QStringLiteral("0B1C2D3E-4F50-4617-8293-A4B5C6D7E8F9"));
        EXPECT_EQ(f.value("FECADORIG").toString().toLatin1(), cfdi::cadenaOriginalDeXml(xml).cadena);
        EXPECT_TRUE(motor->rutaXML.endsWith(QStringLiteral("EKU9003173C9-FACA15.xml")));
        EXPECT_EQ(lee(motor->rutaXML), xml);
    }
    const QStringList pet = proveedor.de(QStringLiteral("timbrarCFD")) + proveedor.de(QStringLiteral("timbrarCFDTest"));
    ASSERT_EQ(pet.size(), 2);
    const QByteArray enviado = QByteArray::fromBase64(elemento(lee(pet.first()), QStringLiteral("xml")).toLatin1());
    QFile cer(sat("csd/eku9003173c9_2023/EKU9003173C9.cer"));
    ASSERT_TRUE(cer.open(QIODevice::ReadOnly));
    const QString sello = QString::fromLatin1(enviado.mid(enviado.indexOf(" sello=\"") + 8).split('"').first());
    EXPECT_TRUE(certFunciones().verificarSello(cer.readAll(), cfdi::cadenaOriginalDeXml(enviado).cadena, sello, 1));
}

// CFDI 3.3 and 3.2 send their documents without the retail addenda and add them to the
// stamped document once it is stored: one cfdi:Addenda after the stamp, in the row and in
// the file.
TEST_F(TimbradoCfdi, cfdi3x_laAddendaSeAgregaAlTimbradoGuardado)
{
    ejecuta(QStringLiteral("update %1 set UsaAddenda = 5 where Codigo = 7").arg(tabla("CLIEN_")));
    ejecuta(QStringLiteral("update %1 set PCOIdPedido = 'PED-1' where Tipo = 600").arg(tabla("DOCTO_")));
    enciendeModulo(QStringLiteral("CFD: Addenda PepsiCo"));
    instal.regimenFiscalNom = QStringLiteral("601");
    instal.FEDFPais = QStringLiteral("MEXICO");
    for (const bool v32 : {false, true}) {
        SCOPED_TRACE(v32 ? "3.2" : "3.3");
        ejecuta(QStringLiteral("update %1 set CFDIFechaTimbrado = 0, CFDIUUID = null, FEXML = null where Tipo = 600")
                    .arg(tabla("DOCTO_")));
        if (v32) {
            proveedor.modo("{\"timbrarCFD\": \"cfdi32\", \"timbrarCFDTest\": \"cfdi32\"}");
            motor->prnCFDV3(600, QStringLiteral("A"), 15, QString(), true, false);
        } else {
            instal.FEVersion = 4;
            motor->prnCFD(600, QStringLiteral("A"), 15, QString(), true, false);
        }
        ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
        const QByteArray xml = timbre().value("FEXML").toString().toLatin1();
        EXPECT_EQ(xml.count("<cfdi:Addenda"), 1) << xml.toStdString();
        EXPECT_TRUE(xml.contains("<cfdi:Addenda><RequestCFD tipo=\"AddendaPCO\""));
        EXPECT_LT(xml.indexOf("TimbreFiscalDigital"), xml.indexOf("<cfdi:Addenda"));
        EXPECT_EQ(lee(motor->rutaXML), xml);
        const QStringList pet =
            proveedor.de(QStringLiteral("timbrarCFD")) + proveedor.de(QStringLiteral("timbrarCFDTest"));
        ASSERT_EQ(pet.size(), v32 ? 2 : 1);
        for (const QString& p : pet)
            EXPECT_FALSE(QByteArray::fromBase64(elemento(lee(p), QStringLiteral("xml")).toLatin1()).contains("Addenda"));
    }
}

TEST_F(TimbradoCfdi, cfdi3x_elDocumentoTimbradoSoloReescribeSuArchivoConLaEtiquetaDeSuVersion)
{
    imprime();
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    const QByteArray guardado = timbre().value("FEXML").toByteArray();
    struct Caso {
        const char* nombre;
        int tipo;
        bool v32;
        const char* archivo;
    };
    int tipoActual = 600;
    for (const Caso& c : {Caso{"factura 3.3", 600, false, "EKU9003173C9-FACA15.xml"},
                          Caso{"factura 3.2", 600, true, "EKU9003173C9-FACA15.xml"},
                          Caso{"global 3.3", 650, false, "EKU9003173C9-FACA15.xml"},
                          Caso{"global 3.2", 650, true, "EKU9003173C9-A15.xml"},
                          Caso{"traslado 3.3", 6000, false, "EKU9003173C9-TRASLADOA15.xml"},
                          Caso{"traslado 3.2", 6000, true, "EKU9003173C9-A15.xml"},
                          Caso{"devolución 3.2", 800, true, "EKU9003173C9-NCREA15-D.xml"}}) {
        SCOPED_TRACE(c.nombre);
        ejecuta(QStringLiteral("update %1 set Tipo = %2 where Tipo = %3 and Serie = 'A' and NoDocto = 15")
                    .arg(tabla("DOCTO_"))
                    .arg(c.tipo)
                    .arg(tipoActual));
        tipoActual = c.tipo;
        // Any provider: a stamped document is never sent again.
        instal.FEProveedor = QStringLiteral("CONTPAQi");
        motor->exito = true;
        motor->mensaje.clear();
        if (c.v32) motor->prnCFDV3(c.tipo, QStringLiteral("A"), 15, QString(), true, false);
        else motor->prnCFDV33(c.tipo, QStringLiteral("A"), 15, QString(), true, false);
        EXPECT_TRUE(motor->exito) << motor->mensaje.toStdString();
        EXPECT_TRUE(motor->mensaje.isEmpty()) << motor->mensaje.toStdString();
        EXPECT_EQ(QFileInfo(motor->rutaXML).fileName(), QString::fromUtf8(c.archivo));
        EXPECT_EQ(lee(motor->rutaXML), guardado);
        QFile::remove(motor->rutaXML);
    }
    EXPECT_EQ(proveedor.de(QStringLiteral("timbrarCFD")).size(), 1);
}

// The customer's retail addenda go in after the stamp is stored: the block names the
// document's UUID from the first stored XML and file, sits alone under cfdi:Addenda, and
// the stored original string and seal are those of the stamped document.
TEST_F(TimbradoCfdi, laAddendaSeAgregaConElTimbreYaGuardado)
{
    ejecuta(QStringLiteral("update %1 set UsaAddenda = 5 where Codigo = 7").arg(tabla("CLIEN_")));
    ejecuta(QStringLiteral("update %1 set PCOIdPedido = 'PED-1', PCOIdProveedor = 'PRV-2', PCOIdRecepcion = 'REC-3' "
                           "where Tipo = 600").arg(tabla("DOCTO_")));
    enciendeModulo(QStringLiteral("CFD: Addenda PepsiCo"));
    imprime();
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    const QVariantMap f = timbre();
    const QByteArray xml = f.value("FEXML").toString().toLatin1();
    EXPECT_EQ(lee(motor->rutaXML), xml);
    EXPECT_EQ(motor->xmlTimbrado, xml);
    EXPECT_TRUE(xml.contains("<cfdi:Addenda><RequestCFD tipo=\"AddendaPCO\" version=\"2.0\" idPedido=\"PED-1\">"
                             "<Documento folioUUID=\"6F9B2C1A-4D3E-4F5A-8B7C-9D0E1F2A3B4C\" tipoDoc=\"1\"/>"))
        << xml.toStdString();
    EXPECT_EQ(xml.count("<cfdi:Addenda"), 1);
    EXPECT_EQ(f.value("FECADORIG").toString().toLatin1(), oraculo::cadenaXslt(xml));
    EXPECT_TRUE(xml.contains("Sello=\"" + f.value("FESELLO").toString().toLatin1() + "\""));
    // The sealed part is what the provider stamped: the XML before the Addenda.
    const QStringList pet = proveedor.de(QStringLiteral("timbrarCFD"));
    ASSERT_EQ(pet.size(), 1);
    const QByteArray enviado = QByteArray::fromBase64(elemento(lee(pet.last()), QStringLiteral("xml")).toLatin1());
    EXPECT_FALSE(enviado.contains("Addenda"));
    EXPECT_EQ(cfdi::cadenaOriginalDeXml(enviado).cadena, cfdi::cadenaOriginalDeXml(xml).cadena);

    // Printing again refreshes: the same single block, nothing sent.
    ejecuta(QStringLiteral("update %1 set PCOIdPedido = 'PED-9' where Tipo = 600").arg(tabla("DOCTO_")));
    imprime();
    const QByteArray otra = timbre().value("FEXML").toString().toLatin1();
    EXPECT_EQ(otra.count("<cfdi:Addenda"), 1);
    EXPECT_TRUE(otra.contains("idPedido=\"PED-9\""));
    EXPECT_EQ(cfdi::cadenaOriginalDeXml(otra).cadena, cfdi::cadenaOriginalDeXml(xml).cadena);
    EXPECT_EQ(lee(motor->rutaXML), otra);
    EXPECT_EQ(proveedor.de(QStringLiteral("timbrarCFD")).size(), 1);
}
