// Outside services called from the helper. The outside article service takes its account
// in the query string, as it always has; that address therefore never reaches a log, a
// message or a result text.
#include "helpers/Vldponenombres.h"

#include "cfdi/OficinaFolios.h"
#include "platform/ui/Mensajes.h"

#include "platform/db/FbDatabase.h"
#include "platform/net/ClienteHttp.h"
#include "platform/rutinas/RutinasBase.h"
#include "runtime/TDMValdrik.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QUrl>

namespace {

constexpr int kEsperaCardova = 30000;

// A JSON string, escaped as the standard asks.
QString cadenaJson(const QString& s)
{
    QString r = QStringLiteral("\"");
    for (QChar c : s) {
        switch (c.unicode()) {
        case u'"': r += QStringLiteral("\\\""); break;
        case u'\\': r += QStringLiteral("\\\\"); break;
        case u'\n': r += QStringLiteral("\\n"); break;
        case u'\r': r += QStringLiteral("\\r"); break;
        case u'\t': r += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                r += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                r += c;
        }
    }
    return r + u'"';
}

QString numeroJson(double v) { return QString::number(v, 'g', 15); }

}  // namespace

bool cPNombres::enviarArticuloCardova(const QString& codArt)
{
    if (DMValdrik && DMValdrik->logActividad)
        DMValdrik->logActividad->guardaRegistro(1, QStringLiteral("Envio Cardova"), QStringLiteral("VldPoneNombres"),
                                                17501, QStringLiteral("Enviando Articulo: %1").arg(codArt), 0,
                                                QString(), 0);
    nombre.clear();
    if (!instalacion->cardovaActivo) return true;

    FbTransaction tr(query->database(), FbTransaction::Modo::SoloLectura);
    FbQuery q(query->database(), &tr);
    q.setSQL(QStringLiteral("select a.Codigo, a.Nombre, a.Precio, f.Nombre as NomLinea, u.Nombre as NomUnidad, "
                            "i1.ImptoN as Tasa1, i2.ImptoN as Tasa2\n"
                            "from %1 a\n"
                            "left join %2 f on f.CenCos=a.Linea and f.Depto=0\n"
                            "left join %3 u on u.Codigo=a.UVta\n"
                            "left join %4 i1 on i1.Codigo=a.Impto1\n"
                            "left join %4 i2 on i2.Codigo=a.Impto2\n"
                            "where a.Codigo=:CODIGO")
                 .arg(tabla(QStringLiteral("ARTIC_")), tabla(QStringLiteral("FAMIL_")), tabla(QStringLiteral("UNIDA_")),
                      tabla(QStringLiteral("IMPTO_"))));
    q.paramByName(QStringLiteral("CODIGO")).setString(codArt);
    q.open();  // an unreadable article reaches the caller
    if (q.eof()) {
        // nothing to mirror: the service is not asked to register an empty article
        nombre = QStringLiteral("%1 - Error, intentar mas tarde").arg(codArt);
        return true;
    }
    auto num = [&](const char* c) {
        const FbField& f = q.fieldByName(QLatin1String(c));
        return f.isNull() ? 0.0 : f.variant().toDouble();
    };
    auto txt = [&](const char* c) {
        const FbField& f = q.fieldByName(QLatin1String(c));
        return f.isNull() ? QString() : f.asString();
    };
    const double catalogo = num("Precio");
    const double tasa1 = num("Tasa1");
    const double tasa2 = num("Tasa2");
    double precio, iva, ieps, precioIva;
    if (instalacion->restPrecIncIVA) {
        precio = RedondeaPar(catalogo / (1 + (tasa1 + tasa2) / 100), 2);
        iva = RedondeaPar(tasa1 / 100 * precio, 2);
        ieps = RedondeaPar(tasa2 / 100 * precio, 2);
        precioIva = RedondeaPar(catalogo, 2);
    } else {
        precio = RedondeaPar(catalogo, 2);
        iva = RedondeaPar(tasa1 / 100 * precio, 2);
        ieps = RedondeaPar(tasa2 / 100 * precio, 2);
        precioIva = RedondeaPar(precio + iva + ieps, 2);
    }
    // The members in the order the service reads them.
    const QString cuerpo = QStringLiteral("[{\"Clave\":%1,\"Descripcion\":%2,\"TipoDePrecio\":%3,\"Unidad\":%4,"
                                          "\"Area\":%5,\"Precio\":%6,\"Iva\":%7,\"IEPS\":%8,\"PrecioIva\":%9}]")
                               .arg(cadenaJson(txt("Codigo")), cadenaJson(txt("Nombre")),
                                    cadenaJson(QStringLiteral("Precio Publico Normal")), cadenaJson(txt("NomUnidad")),
                                    cadenaJson(txt("NomLinea")), numeroJson(precio), numeroJson(iva), numeroJson(ieps),
                                    numeroJson(precioIva));
    q.close();
    tr.commit();

    const QByteArray usuario = QUrl::toPercentEncoding(instalacion->cardovaUsuario);
    const QByteArray clave = QUrl::toPercentEncoding(instalacion->cardovaPassword);
    const QString url = instalacion->cardovaUrl + QStringLiteral("?Usuario=") + QString::fromLatin1(usuario) +
                        QStringLiteral("&Password=") + QString::fromLatin1(clave);
    // The account never shows in what is reported, in either form.
    auto limpia = [&](QString t) {
        for (const QString& s : {url, QString::fromLatin1(clave), QString::fromLatin1(usuario),
                                 instalacion->cardovaPassword, instalacion->cardovaUsuario})
            if (!s.isEmpty()) t.replace(s, QStringLiteral("***"));
        return t;
    };
    const http::Respuesta r =
        http::post(url, cuerpo.toUtf8(), QStringLiteral("application/json"), kEsperaCardova);
    if (!r.enviada) {
        nombre = QStringLiteral("%1 - %2").arg(22176).arg(limpia(r.error));
        return false;
    }
    QJsonParseError e{};
    const QJsonDocument d = QJsonDocument::fromJson(r.cuerpo, &e);
    if (e.error != QJsonParseError::NoError) {
        nombre = QStringLiteral("%1 - %2").arg(22176).arg(
            QStringLiteral("La respuesta del servicio no es JSON válido: %1").arg(e.errorString()));
        return false;
    }
    const QJsonValue estatus = d.object().value(QStringLiteral("EstatusDeOperacion"));
    if (estatus.isBool() && estatus.toBool())
        nombre = QStringLiteral("%1 - Registrado Correctamente").arg(codArt);
    else
        nombre = QStringLiteral("%1 - Error, intentar mas tarde").arg(codArt);
    return true;
}

// ---------------------------------------------------------------- stamping service

namespace {

cfdi::OficinaFoliosSoap servicioTimbrado(const Instalacion& in)
{
    return cfdi::OficinaFoliosSoap(cfdi::ConfigServicio::de(in));
}

QString fechaLista(long f)
{
    if (f <= 0) return QStringLiteral(" ");
    return QStringLiteral("%1/%2/%3")
        .arg(f % 100, 2, 10, QLatin1Char('0'))
        .arg(f / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(f / 10000, 4, 10, QLatin1Char('0'));
}

}  // namespace

QString cPNombres::validaExpresion(const QString& expresion)
{
    return servicioTimbrado(*instalacion).validarXMLExpresion(QString(), QString(), RFCFiscal, expresion).estado;
}

QString cPNombres::validaUUID(const QString& uuid)
{
    const cfdi::retornoValidacion r = servicioTimbrado(*instalacion).validarUUID(QString(), QString(), RFCFiscal, uuid);
    estadoUUID = r.estado;
    esCancelableUUID = r.esCancelable;
    return QStringLiteral("%1 - %2").arg(r.codigoEstatus, r.estado);
}

int cPNombres::dameFoliosDisponibles(const QString& rfc)
{
    return servicioTimbrado(*instalacion).existeyTieneFolios(QStringLiteral(" "), QStringLiteral(" "), rfc);
}

bool cPNombres::consultaListaNegra(const QString& rfc, bool muestra, bool forzar)
{
    situacionListaNegra = QStringLiteral("Valido");
    QString clave = rfc;
    clave.remove(u'-').remove(u' ');
    if (instalacion->restValidaEfosEdos == 0 && !forzar) return false;
    if (clave.isEmpty() || clave == QLatin1String("XEXX010101000") || clave == QLatin1String("XAXX010101000"))
        return false;
    const cfdi::retornoLista69B r = servicioTimbrado(*instalacion).existeListaNegra(clave);
    if (r.nombre.isEmpty()) return false;
    const bool listado = r.situacion == QLatin1String("Definitivo") || r.situacion == QLatin1String("Presunto");
    if (listado) situacionListaNegra = r.situacion;
    if (muestra) {
        QString texto = QStringLiteral("El RFC se encuentra en el listado de contribuyentes Articulo 69-B \nRFC: %1 "
                                       "\nNombre: %2 \nSituacion: %3 \nNumero y Fecha de oficio Global: %4 \nFecha "
                                       "Publicacion SAT: %5 \nFecha Publicacion DOF: %6 \n")
                            .arg(r.rfc, r.nombre, r.situacion, r.oficioGlobal, fechaLista(r.fechaSAT),
                                 fechaLista(r.fechaDOF));
        if (!listado) texto += QStringLiteral("\n Pero la situacion aun es valida!!");
        if (DMValdrik && DMValdrik->logActividad)
            DMValdrik->logActividad->guardaRegistro(1, QStringLiteral("Validando RFC Lista 69-B"),
                                                    QStringLiteral("VldPoneNombres"), 17601, texto, 0, QString(), 0);
        mensajes::informa(texto);
    }
    return listado;
}
