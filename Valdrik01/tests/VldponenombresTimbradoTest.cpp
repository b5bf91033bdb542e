// The helper's questions to the stamping service against fake services on 127.0.0.1: what
// each one sends, how it reads the answer, and that every kind of failure reaches the
// caller without changing what the helper kept.
#include "EmpresaObjetosDatos.h"
#include "ServicioFalso.h"

#include "cfdi/OficinaFolios.h"
#include "helpers/Vldponenombres.h"
#include "settings/Vldinsta.h"

#include <functional>

namespace {

const char* const kEspacio = "https://proveedor.prueba/oficinafolios/";

std::string sobre(const std::string& op, const std::string& resultado)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
           "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><"
           + op + "Response xmlns=\"" + kEspacio + "\"><" + op + "Result>" + resultado + "</" + op
           + "Result></" + op + "Response></soap:Body></soap:Envelope>";
}

const std::string kFalla =
    "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
    "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>RFC sin contrato vigente</faultstring></soap:Fault>"
    "</soap:Body></soap:Envelope>";

// The text of the first element of that name in the request.
QString elemento(const std::string& peticion, const QString& nombre)
{
    const QString s = QString::fromUtf8(peticion.c_str());
    const qsizetype i = s.indexOf(QLatin1Char('<') + nombre + QLatin1Char('>'));
    if (i < 0) return QStringLiteral("<no está>");
    const qsizetype a = i + nombre.size() + 2;
    return s.mid(a, s.indexOf(QLatin1Char('<'), a) - a);
}

class TimbradoAyudante : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        rfcAntes = RFCFiscal;
        RFCFiscal = QStringLiteral("EKU9003173C9");
        instal.FEServicioNamespace = QString::fromLatin1(kEspacio);
        instal.FEServicioMsConexion = 2000;
        instal.FEServicioMsEnvio = 200;
        instal.FEServicioMsRecepcion = 200;
        instal.restValidaEfosEdos = 1;
        h = std::make_unique<cPNombres>(*consulta);
    }
    void TearDown() override
    {
        h.reset();
        RFCFiscal = rfcAntes;
        EmpresaObjetosDatos::TearDown();
    }
    QString rfcAntes;
    std::unique_ptr<cPNombres> h;
};

TEST_F(TimbradoAyudante, cadaConsultaEnviaSusCamposYLeeSuRespuesta)
{
    {
        ServicioFalso s(200, sobre("validarXMLExpresion", "<codigoEstatus>S - Comprobante obtenido</codigoEstatus>"
                                                          "<estado>Cancelado</estado><esCancelable>No cancelable"
                                                          "</esCancelable>"));
        instal.FEServicioURL = s.url();
        const QString expresion = QStringLiteral("?re=EKU9003173C9&rr=XAXX010101000&tt=116.000000&id=6F9B2C1A");
        EXPECT_EQ(h->validaExpresion(expresion), "Cancelado");
        const std::string p = s.peticion();
        EXPECT_NE(p.find(std::string("SOAPAction: \"") + kEspacio + "validarXMLExpresion\""), std::string::npos) << p;
        EXPECT_EQ(elemento(p, "expresion"), "?re=EKU9003173C9&amp;rr=XAXX010101000&amp;tt=116.000000&amp;id=6F9B2C1A");
        EXPECT_EQ(elemento(p, "rfcEmisor"), "EKU9003173C9");
        // the account goes empty: the status query needs none
        EXPECT_NE(p.find("<usuario></usuario>"), std::string::npos);
        EXPECT_NE(p.find("<password></password>"), std::string::npos);
    }
    {
        ServicioFalso s(200, sobre("validarUUID", "<codigoEstatus>S - Comprobante obtenido satisfactoriamente."
                                                  "</codigoEstatus><estado>Vigente</estado><esCancelable>Cancelable "
                                                  "con aceptación</esCancelable>"));
        instal.FEServicioURL = s.url();
        EXPECT_EQ(h->validaUUID(QStringLiteral("6F9B2C1A-4D3E-4F5A-8B7C-9D0E1F2A3B4C")),
                  "S - Comprobante obtenido satisfactoriamente. - Vigente");
        EXPECT_EQ(h->estadoUUID, "Vigente");
        EXPECT_EQ(h->esCancelableUUID, "Cancelable con aceptación");
        EXPECT_EQ(elemento(s.peticion(), "uuid"), "6F9B2C1A-4D3E-4F5A-8B7C-9D0E1F2A3B4C");
        EXPECT_EQ(elemento(s.peticion(), "rfcEmisor"), "EKU9003173C9");
    }
    for (const char* folios : {"41", "0"}) {
        ServicioFalso s(200, sobre("existeyTieneFolios", folios));
        instal.FEServicioURL = s.url();
        EXPECT_EQ(h->dameFoliosDisponibles(QStringLiteral("EKU9003173C9")), std::atoi(folios));
        EXPECT_EQ(elemento(s.peticion(), "usuario"), " ");
        EXPECT_EQ(elemento(s.peticion(), "password"), " ");
        EXPECT_EQ(elemento(s.peticion(), "rfc"), "EKU9003173C9");
    }
}

TEST_F(TimbradoAyudante, laListaNegraSoloRechazaLoDefinitivoOPresunto)
{
    struct Caso {
        const char* situacion;
        const char* nombre;
        bool resultado;
        const char* queda;
        bool mensaje;
    };
    for (const Caso c : {Caso{"Definitivo", "EMPRESA FACTURERA SA", true, "Definitivo", true},
                         Caso{"Presunto", "EMPRESA FACTURERA SA", true, "Presunto", true},
                         Caso{"Desvirtuado", "EMPRESA FACTURERA SA", false, "Valido", true},
                         Caso{"", "", false, "Valido", false}}) {
        SCOPED_TRACE(c.situacion);
        mensajes.limpia();
        h->situacionListaNegra = QStringLiteral("otra");
        ServicioFalso s(200, sobre("existeListaNegra", std::string("<rfc>AAA010101AAA</rfc><nombre>") + c.nombre
                                                           + "</nombre><situacion>" + c.situacion
                                                           + "</situacion><oficioGlobal>500-05-2024-123 de "
                                                             "15/03/2024</oficioGlobal><fechaSAT>20240315</fechaSAT>"
                                                             "<fechaDOF>0</fechaDOF>"));
        instal.FEServicioURL = s.url();
        EXPECT_EQ(h->consultaListaNegra(QStringLiteral("AAA-010101 AAA"), true, false), c.resultado);
        EXPECT_EQ(h->situacionListaNegra, c.queda);
        EXPECT_EQ(elemento(s.peticion(), "rfc"), "AAA010101AAA") << "dashes and blanks removed";
        ASSERT_EQ(mensajes.textos().size(), c.mensaje ? 1 : 0);
        if (!c.mensaje) continue;
        QString esperado = QStringLiteral(
                               "El RFC se encuentra en el listado de contribuyentes Articulo 69-B \nRFC: AAA010101AAA "
                               "\nNombre: EMPRESA FACTURERA SA \nSituacion: %1 \nNumero y Fecha de oficio Global: "
                               "500-05-2024-123 de 15/03/2024 \nFecha Publicacion SAT: 15/03/2024 \nFecha Publicacion "
                               "DOF:   \n")
                               .arg(QLatin1String(c.situacion));
        if (!c.resultado) esperado += QStringLiteral("\n Pero la situacion aun es valida!!");
        EXPECT_EQ(mensajes.textos().front(), esperado);
        const auto log = bitacora(QStringLiteral("ERROR = 'Validando RFC Lista 69-B'"));
        ASSERT_FALSE(log.isEmpty());
        EXPECT_EQ(log.last().value("DATOS").toString(), esperado);
    }

    // Without showing, a listing says nothing.
    mensajes.limpia();
    ServicioFalso s(200, sobre("existeListaNegra", "<rfc>AAA010101AAA</rfc><nombre>X</nombre><situacion>Definitivo"
                                                   "</situacion><fechaSAT>0</fechaSAT><fechaDOF>0</fechaDOF>"));
    instal.FEServicioURL = s.url();
    EXPECT_TRUE(h->consultaListaNegra(QStringLiteral("AAA010101AAA"), false, true));
    EXPECT_TRUE(mensajes.textos().isEmpty());
}

TEST_F(TimbradoAyudante, losGenericosYLaRevisionApagadaNoPreguntan)
{
    ServicioFalso s(200, sobre("existeListaNegra", "<nombre>X</nombre><situacion>Definitivo</situacion>"));
    instal.FEServicioURL = s.url();
    struct Caso {
        const char* rfc;
        int revision;
        bool forzar;
        int preguntas;
    };
    int antes = 0;
    for (const Caso c : {Caso{"XAXX-010101 000", 1, true, 0}, Caso{"XEXX010101000", 1, false, 0},
                         Caso{" - ", 1, true, 0}, Caso{"AAA010101AAA", 0, false, 0},
                         Caso{"AAA010101AAA", 0, true, 1}, Caso{"AAA010101AAA", 1, false, 1}}) {
        SCOPED_TRACE(std::string(c.rfc) + " " + std::to_string(c.revision) + " " + std::to_string(c.forzar));
        instal.restValidaEfosEdos = c.revision;
        h->situacionListaNegra = QStringLiteral("otra");
        EXPECT_EQ(h->consultaListaNegra(QString::fromLatin1(c.rfc), false, c.forzar), c.preguntas == 1);
        EXPECT_EQ(s.atendidas() - antes, c.preguntas);
        EXPECT_EQ(h->situacionListaNegra, c.preguntas ? "Definitivo" : "Valido");
        antes = s.atendidas();
    }
}

// Each question against each kind of failure: a fault, an HTTP error page, a silent
// server, a stopped one, an answer that is no XML, one without its result. All reach the
// caller.
TEST_F(TimbradoAyudante, cadaFallaDelServicioLlegaAlQueLlama)
{
    struct Consulta {
        const char* operacion;
        std::function<void(cPNombres&)> llama;
    };
    const std::vector<Consulta> consultas = {
        {"validarXMLExpresion", [](cPNombres& p) { p.validaExpresion(QStringLiteral("?re=A&rr=B&tt=1&id=C")); }},
        {"validarUUID", [](cPNombres& p) { p.validaUUID(QStringLiteral("6F9B2C1A")); }},
        {"existeyTieneFolios", [](cPNombres& p) { p.dameFoliosDisponibles(QStringLiteral("EKU9003173C9")); }},
        {"existeListaNegra", [](cPNombres& p) { p.consultaListaNegra(QStringLiteral("AAA010101AAA"), true, true); }},
    };
    struct Falla {
        const char* nombre;
        int estado;
        std::string cuerpo;
        const char* texto;  // part of the error the caller gets
    };
    for (const Consulta& c : consultas) {
        const std::vector<Falla> fallas = {
            {"falla SOAP", 500, kFalla, "RFC sin contrato vigente"},
            {"HTTP 500", 500, "<html>Internal Server Error</html>", "HTTP 500"},
            {"no es XML", 200, "{\"estado\": \"Vigente\"}", "no se puede leer"},
            {"sin resultado", 200, sobre(std::string(c.operacion) + "Otro", "<estado>Vigente</estado>"),
             "no devolvió el resultado"},
            {"folios sin número", 200, sobre(c.operacion, "<nada/>"), ""},
            {"mudo", 0, "", "comunicar"},
            {"parado", -1, "", "comunicar"},
        };
        for (const Falla& f : fallas) {
            SCOPED_TRACE(std::string(c.operacion) + " / " + f.nombre);
            if (std::string(f.nombre) == "folios sin número" && std::string(c.operacion) != "existeyTieneFolios")
                continue;  // a record without fields is a valid empty answer elsewhere
            std::unique_ptr<ServicioFalso> falso;
            std::unique_ptr<PuertoMudo> mudo;
            if (f.estado == 0) {
                mudo = std::make_unique<PuertoMudo>();
                instal.FEServicioURL = mudo->url();
            } else if (f.estado < 0) {
                instal.FEServicioURL = PuertoMudo().url();  // closed again: nobody listens there
            } else {
                falso = std::make_unique<ServicioFalso>(f.estado, f.cuerpo);
                instal.FEServicioURL = falso->url();
            }
            h->estadoUUID = QStringLiteral("Vigente antes");
            h->esCancelableUUID = QStringLiteral("Cancelable antes");
            mensajes.limpia();
            try {
                c.llama(*h);
                ADD_FAILURE() << "no error reached the caller";
            } catch (const cfdi::ErrorCfdi& e) {
                EXPECT_TRUE(e.mensaje().contains(QString::fromUtf8(f.texto))) << e.mensaje().toStdString();
            }
            EXPECT_EQ(h->estadoUUID, "Vigente antes");
            EXPECT_EQ(h->esCancelableUUID, "Cancelable antes");
            EXPECT_EQ(h->situacionListaNegra, "Valido");
            EXPECT_TRUE(mensajes.textos().isEmpty()) << "the helper shows nothing of its own";
        }
    }
}

TEST(OficinaFolios, laListaNegraYLaExpresionLeenCadaCampo)
{
    ServicioFalso s(200, sobre("existeListaNegra", "<rfc> AAA010101AAA </rfc><nombre>EMPRESA</nombre><situacion>Presunto"
                                                   "</situacion><oficioGlobal>OF-1</oficioGlobal><fechaSAT>20240315"
                                                   "</fechaSAT><fechaDOF>20240401</fechaDOF>"));
    cfdi::ConfigServicio c;
    c.direccion = s.url();
    c.espacio = QString::fromLatin1(kEspacio);
    cfdi::OficinaFoliosSoap servicio(c);
    const cfdi::retornoLista69B r = servicio.existeListaNegra(QStringLiteral("AAA010101AAA"));
    EXPECT_EQ(r.rfc, "AAA010101AAA");
    EXPECT_EQ(r.nombre, "EMPRESA");
    EXPECT_EQ(r.situacion, "Presunto");
    EXPECT_EQ(r.oficioGlobal, "OF-1");
    EXPECT_EQ(r.fechaSAT, 20240315);
    EXPECT_EQ(r.fechaDOF, 20240401);
    // only the tax id travels: the list query carries no account
    const std::string p = s.peticion();
    EXPECT_EQ(p.find("<usuario>"), std::string::npos);
    EXPECT_NE(p.find("<existeListaNegra><rfc>AAA010101AAA</rfc></existeListaNegra>"),
              std::string::npos)
        << p;
}

}  // namespace
