// The outside article service against fake services on 127.0.0.1.
#include "DmDocumentosPrueba.h"
#include "ServicioFalso.h"

#include "helpers/Vldponenombres.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

class ArticuloExterno : public EmpresaDocumentos {
protected:
    void SetUp() override
    {
        EmpresaDocumentos::SetUp();
        generaTablas({"FAMIL_"});
        guardado = {instal.cardovaActivo, instal.restPrecIncIVA != 0};
        guardados = {instal.cardovaUrl, instal.cardovaUsuario, instal.cardovaPassword};
        instal.cardovaActivo = true;
        instal.cardovaUsuario = QStringLiteral("ana@tienda mx");
        instal.cardovaPassword = QStringLiteral("s3cr&to/ñ");
        impuesto(1, 16);
        inserta(tabla("UNIDA_"), {{"CODIGO", 2}, {"NOMBRE", QStringLiteral("PIEZA")}});
        inserta(tabla("FAMIL_"), {{"CENCOS", 3}, {"DEPTO", 0}, {"NOMBRE", QStringLiteral("FERRETERIA")}});
        articulo(QStringLiteral("T-1"), {{"NOMBRE", QStringLiteral("TORNILLO \"3/4\"")}, {"PRECIO", 116.0}, {"LINEA", 3},
                                         {"UVTA", 2}, {"IMPTO1", 1}, {"IMPTO2", 0}});
        h = std::make_unique<cPNombres>(*consulta);
    }
    void TearDown() override
    {
        h.reset();
        instal.cardovaActivo = guardado[0];
        instal.restPrecIncIVA = guardado[1];
        instal.cardovaUrl = guardados[0];
        instal.cardovaUsuario = guardados[1];
        instal.cardovaPassword = guardados[2];
        EmpresaDocumentos::TearDown();
    }
    // The JSON body of the last request.
    static QJsonObject enviado(const ServicioFalso& s)
    {
        const std::string p = s.peticion();
        const QByteArray cuerpo = QByteArray::fromStdString(p.substr(p.find("\r\n\r\n") + 4));
        return QJsonDocument::fromJson(cuerpo).array().at(0).toObject();
    }
    std::vector<bool> guardado;
    QStringList guardados;
    std::unique_ptr<cPNombres> h;
};

TEST_F(ArticuloExterno, losImportesYLaCuentaLleganComoLosLeeElServicio)
{
    struct Caso {
        bool incluyeIva;
        double precio, iva, precioIva;
    };
    for (const Caso c : {Caso{true, 100, 16, 116}, Caso{false, 116, 18.56, 134.56}}) {
        SCOPED_TRACE(c.incluyeIva);
        instal.restPrecIncIVA = c.incluyeIva;
        ServicioFalso s(200, R"({"EstatusDeOperacion":true})");
        instal.cardovaUrl = s.url();
        EXPECT_TRUE(h->enviarArticuloCardova(QStringLiteral("T-1")));
        EXPECT_EQ(h->nombre, "T-1 - Registrado Correctamente");
        const std::string p = s.peticion();
        EXPECT_EQ(p.rfind("POST /s?Usuario=ana%40tienda%20mx&Password=s3cr%26to%2F%C3%B1 HTTP/1.1", 0), 0u) << p;
        EXPECT_NE(p.find("application/json"), std::string::npos);
        const QJsonObject o = enviado(s);
        EXPECT_EQ(o.keys().size(), 9);
        EXPECT_EQ(o["Clave"].toString(), "T-1");
        EXPECT_EQ(o["Descripcion"].toString(), "TORNILLO \"3/4\"");
        EXPECT_EQ(o["TipoDePrecio"].toString(), "Precio Publico Normal");
        EXPECT_EQ(o["Unidad"].toString(), "PIEZA");
        EXPECT_EQ(o["Area"].toString(), "FERRETERIA");
        EXPECT_DOUBLE_EQ(o["Precio"].toDouble(), c.precio);
        EXPECT_DOUBLE_EQ(o["Iva"].toDouble(), c.iva);
        EXPECT_DOUBLE_EQ(o["IEPS"].toDouble(), 0);
        EXPECT_DOUBLE_EQ(o["PrecioIva"].toDouble(), c.precioIva);
        // the members in the order the service reads them
        const std::string cuerpo = p.substr(p.find("\r\n\r\n") + 4);
        EXPECT_LT(cuerpo.find("\"Clave\""), cuerpo.find("\"Descripcion\""));
        EXPECT_LT(cuerpo.find("\"IEPS\""), cuerpo.find("\"PrecioIva\""));
    }
}

TEST_F(ArticuloExterno, unRechazoUnaCaidaYLaIntegracionApagada)
{
    {
        ServicioFalso s(200, R"({"EstatusDeOperacion":false})");
        instal.cardovaUrl = s.url();
        EXPECT_TRUE(h->enviarArticuloCardova(QStringLiteral("T-1")));
        EXPECT_EQ(h->nombre, "T-1 - Error, intentar mas tarde");
    }
    {
        // a service that is gone: 22176, and neither the address nor the account shows
        QString url;
        {
            ServicioFalso s(200);
            url = s.url();
        }
        instal.cardovaUrl = url;
        EXPECT_FALSE(h->enviarArticuloCardova(QStringLiteral("T-1")));
        EXPECT_TRUE(h->nombre.startsWith("22176 - ")) << h->nombre.toStdString();
        EXPECT_FALSE(h->nombre.contains("Password")) << h->nombre.toStdString();
        EXPECT_FALSE(h->nombre.contains("s3cr")) << h->nombre.toStdString();
    }
    {
        ServicioFalso s(200, "no es json");
        instal.cardovaUrl = s.url();
        EXPECT_FALSE(h->enviarArticuloCardova(QStringLiteral("T-1")));
        EXPECT_TRUE(h->nombre.startsWith("22176 - "));
    }
    {
        ServicioFalso s(200, R"({"EstatusDeOperacion":true})");
        instal.cardovaUrl = s.url();
        instal.cardovaActivo = false;
        h->nombre = QStringLiteral("previo");
        EXPECT_TRUE(h->enviarArticuloCardova(QStringLiteral("T-1")));
        EXPECT_TRUE(h->nombre.isEmpty());
        EXPECT_EQ(s.atendidas(), 0);
    }
    // the notice of every call, with no trace of the account
    const auto log = bitacora(QStringLiteral("PANTALLA='VldPoneNombres' and CODLINEA=17501"));
    EXPECT_EQ(log.size(), 4);
    for (const auto& f : log) EXPECT_FALSE(f.value("DATOS").toString().contains("s3cr"));
}
