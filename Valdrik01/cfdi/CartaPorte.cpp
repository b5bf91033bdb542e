#include "cfdi/CartaPorte.h"

#include <QRegularExpression>
#include <QUuid>
#include <libxml/tree.h>

namespace cfdi {

namespace {

// The answer of an article that carries hazardous material: anything but "No" or nothing.
bool esPeligroso(const MercanciaCartaPorte& m)
{
    const QString v = m.materialPeligroso.trimmed();
    return !v.isEmpty() && v != QLatin1String("No") && v != QLatin1String("N/A");
}

void atr(xmlNode* n, const char* nombre, const QString& valor)
{
    xmlNewProp(n, BAD_CAST nombre, BAD_CAST valor.toUtf8().constData());
}

void opc(xmlNode* n, const char* nombre, const QString& valor)
{
    if (!valor.trimmed().isEmpty()) atr(n, nombre, valor.trimmed());
}

constexpr int kDecimalesPeso = 3;

}  // namespace

bool CartaPorte::hayMaterialPeligroso() const
{
    for (const MercanciaCartaPorte& m : mercancias)
        if (esPeligroso(m)) return true;
    return false;
}

QString nuevoIdCCP()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().mid(3);
}

const char* prefijoCartaPorte(const CartaPorte& cp)
{
    return cp.version == 20 ? "cartaporte20" : cp.version == 30 ? "cartaporte30" : "cartaporte31";
}

const char* nsCartaPorte(const CartaPorte& cp)
{
    return cp.version == 20   ? "http://www.sat.gob.mx/CartaPorte20"
           : cp.version == 30 ? "http://www.sat.gob.mx/CartaPorte30"
                              : "http://www.sat.gob.mx/CartaPorte31";
}

const char* xsdCartaPorte(const CartaPorte& cp)
{
    return cp.version == 20   ? "http://www.sat.gob.mx/sitio_internet/cfd/CartaPorte/CartaPorte20.xsd"
           : cp.version == 30 ? "http://www.sat.gob.mx/sitio_internet/cfd/CartaPorte/CartaPorte30.xsd"
                              : "http://www.sat.gob.mx/sitio_internet/cfd/CartaPorte/CartaPorte31.xsd";
}

QStringList verificaCartaPorte(const CartaPorte& cp)
{
    QStringList f;
    static const QRegularExpression id(
        QStringLiteral("^[0-9A-F]{5}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    // 2.0 has no identifier.
    if (cp.version != 20 && !id.match(cp.idCCP.trimmed().toUpper()).hasMatch())
        f << QStringLiteral("El identificador de la Carta Porte (\"CCC%1\") no es válido.").arg(cp.idCCP.trimmed());
    if (cp.distancia <= Importe()) f << QStringLiteral("Falta la distancia recorrida de la Carta Porte.");
    const auto lugar = [&f](const UbicacionCartaPorte& u, const QString& que) {
        if (u.rfc.trimmed().isEmpty()) f << QStringLiteral("Falta el RFC del %1 de la Carta Porte.").arg(que);
        if (!u.fechaHora.isValid()) f << QStringLiteral("Falta la fecha y hora del %1 de la Carta Porte.").arg(que);
        const DomicilioCartaPorte& d = u.domicilio;
        if (d.pais.trimmed().isEmpty() || d.estado.trimmed().isEmpty() || d.codigoPostal.trimmed().isEmpty())
            f << QStringLiteral("El domicilio del %1 de la Carta Porte no tiene las claves del SAT de país, estado "
                                "y código postal.").arg(que);
    };
    lugar(cp.origen, QStringLiteral("origen"));
    lugar(cp.destino, QStringLiteral("destino"));
    if (cp.origen.fechaHora.isValid() && cp.destino.fechaHora.isValid() && cp.destino.fechaHora < cp.origen.fechaHora)
        f << QStringLiteral("La llegada de la Carta Porte es anterior a su salida.");
    if (cp.mercancias.empty()) f << QStringLiteral("La Carta Porte no tiene mercancías.");
    for (size_t i = 0; i < cp.mercancias.size(); ++i) {
        const MercanciaCartaPorte& m = cp.mercancias[i];
        const QString n = QString::number(i + 1);
        if (m.bienesTransp.trimmed().isEmpty() || m.claveUnidad.trimmed().isEmpty() || m.descripcion.trimmed().isEmpty())
            f << QStringLiteral("La mercancía %1 de la Carta Porte no tiene su clave de bienes, su unidad o su "
                                "descripción del SAT.").arg(n);
        if (m.cantidad <= Importe()) f << QStringLiteral("La cantidad de la mercancía %1 debe ser mayor que cero.").arg(n);
        if (redondea(m.pesoEnKg, kDecimalesPeso) <= Importe())
            f << QStringLiteral("El peso de la mercancía %1 debe ser mayor que cero.").arg(n);
        if (esPeligroso(m)) {
            if (m.cveMaterialPeligroso.trimmed().isEmpty())
                f << QStringLiteral("La mercancía %1 es material peligroso y no tiene su clave.").arg(n);
            if (m.embalaje.trimmed().isEmpty())
                f << QStringLiteral("La mercancía %1 es material peligroso y no tiene la clave de su embalaje.").arg(n);
        }
    }
    if (cp.permSCT.trimmed().isEmpty() || cp.numPermisoSCT.trimmed().isEmpty())
        f << QStringLiteral("El vehículo de la Carta Porte no tiene su permiso de la SCT.");
    if (cp.configVehicular.trimmed().isEmpty() || cp.placaVM.trimmed().isEmpty() || cp.anioModeloVM <= 0)
        f << QStringLiteral("El vehículo de la Carta Porte no tiene su configuración, placa o año de modelo.");
    if (cp.version != 20 && cp.pesoBrutoVehicular <= Importe())
        f << QStringLiteral("Falta el peso bruto del vehículo de la Carta Porte.");
    if (cp.aseguraRespCivil.trimmed().isEmpty() || cp.polizaRespCivil.trimmed().isEmpty())
        f << QStringLiteral("El vehículo de la Carta Porte no tiene su seguro de responsabilidad civil.");
    if (cp.hayMaterialPeligroso() && (cp.aseguraMedAmbiente.trimmed().isEmpty() || cp.polizaMedAmbiente.trimmed().isEmpty()))
        f << QStringLiteral("Con material peligroso el vehículo necesita su seguro de medio ambiente.");
    if (cp.operador.nombre.trimmed().isEmpty() || cp.operador.rfc.trimmed().isEmpty())
        f << QStringLiteral("Falta el nombre o el RFC del operador de la Carta Porte.");
    return f;
}

void escribeCartaPorte(xmlNode* complemento, xmlNs* ns, const CartaPorte& cp)
{
    const auto hijo = [ns](xmlNode* padre, const char* nombre) {
        return xmlNewChild(padre, ns, BAD_CAST nombre, nullptr);
    };
    const auto domicilio = [&hijo](xmlNode* padre, const DomicilioCartaPorte& d) {
        xmlNode* e = hijo(padre, "Domicilio");
        opc(e, "Calle", d.calle);
        opc(e, "Municipio", d.municipio);
        opc(e, "Localidad", d.localidad);
        atr(e, "Estado", d.estado.trimmed());
        atr(e, "Pais", d.pais.trimmed());
        atr(e, "CodigoPostal", d.codigoPostal.trimmed());
    };
    const QString distancia = redondea(cp.distancia, 0).texto(0);
    xmlNode* raiz = hijo(complemento, "CartaPorte");
    atr(raiz, "Version", cp.version == 20 ? QStringLiteral("2.0") : cp.version == 30 ? QStringLiteral("3.0")
                                                                                      : QStringLiteral("3.1"));
    if (cp.version != 20) atr(raiz, "IdCCP", QStringLiteral("CCC") + cp.idCCP.trimmed());
    atr(raiz, "TranspInternac", QStringLiteral("No"));
    atr(raiz, "TotalDistRec", distancia);

    xmlNode* ubicaciones = hijo(raiz, "Ubicaciones");
    for (int i = 0; i < 2; ++i) {
        const UbicacionCartaPorte& u = i == 0 ? cp.origen : cp.destino;
        xmlNode* e = hijo(ubicaciones, "Ubicacion");
        atr(e, "TipoUbicacion", i == 0 ? QStringLiteral("Origen") : QStringLiteral("Destino"));
        atr(e, "RFCRemitenteDestinatario", u.rfc.trimmed());
        opc(e, "NombreRemitenteDestinatario", u.nombre);
        atr(e, "FechaHoraSalidaLlegada", u.fechaHora.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
        if (i == 1) atr(e, "DistanciaRecorrida", distancia);
        domicilio(e, u.domicilio);
    }

    xmlNode* mercancias = hijo(raiz, "Mercancias");
    // The total is the sum of the weights as written, so the SAT's sum gives the same.
    Importe pesoTotal;
    for (const MercanciaCartaPorte& m : cp.mercancias) {
        const Importe peso = redondea(m.pesoEnKg, kDecimalesPeso);
        pesoTotal += peso;
        xmlNode* e = hijo(mercancias, "Mercancia");
        atr(e, "BienesTransp", m.bienesTransp.trimmed());
        atr(e, "Descripcion", m.descripcion.trimmed());
        atr(e, "Cantidad", m.cantidad.texto(4));
        atr(e, "ClaveUnidad", m.claveUnidad.trimmed());
        if (!m.materialPeligroso.trimmed().isEmpty() && m.materialPeligroso.trimmed() != QLatin1String("N/A")) {
            atr(e, "MaterialPeligroso", m.materialPeligroso.trimmed());
            if (esPeligroso(m)) {
                opc(e, "CveMaterialPeligroso", m.cveMaterialPeligroso);
                opc(e, "Embalaje", m.embalaje);
                opc(e, "DescripEmbalaje", m.descripEmbalaje);
            }
        }
        atr(e, "PesoEnKg", peso.texto(kDecimalesPeso));
    }
    atr(mercancias, "PesoBrutoTotal", pesoTotal.texto(kDecimalesPeso));
    atr(mercancias, "UnidadPeso", QStringLiteral("KGM"));
    atr(mercancias, "NumTotalMercancias", QString::number(cp.mercancias.size()));

    xmlNode* auto_ = hijo(mercancias, "Autotransporte");
    atr(auto_, "PermSCT", cp.permSCT.trimmed());
    atr(auto_, "NumPermisoSCT", cp.numPermisoSCT.trimmed());
    xmlNode* v = hijo(auto_, "IdentificacionVehicular");
    atr(v, "ConfigVehicular", cp.configVehicular.trimmed());
    if (cp.version != 20) atr(v, "PesoBrutoVehicular", cp.pesoBrutoVehicular.texto(2));
    atr(v, "PlacaVM", cp.placaVM.trimmed());
    atr(v, "AnioModeloVM", QString::number(cp.anioModeloVM));
    xmlNode* s = hijo(auto_, "Seguros");
    atr(s, "AseguraRespCivil", cp.aseguraRespCivil.trimmed());
    atr(s, "PolizaRespCivil", cp.polizaRespCivil.trimmed());
    if (cp.hayMaterialPeligroso()) {
        atr(s, "AseguraMedAmbiente", cp.aseguraMedAmbiente.trimmed());
        atr(s, "PolizaMedAmbiente", cp.polizaMedAmbiente.trimmed());
    }
    if (!cp.polizaCarga.trimmed().isEmpty()) {
        atr(s, "AseguraCarga", cp.aseguraCarga.trimmed());
        atr(s, "PolizaCarga", cp.polizaCarga.trimmed());
    }
    // A rigid truck (C2, C3) pulls no trailer in 3.1.
    const QString config = cp.configVehicular.trimmed();
    const bool sinRemolque = cp.version == 31 && (config == QLatin1String("C2") || config == QLatin1String("C3"));
    if (!cp.remolques.empty() && !sinRemolque) {
        xmlNode* r = hijo(auto_, "Remolques");
        for (const RemolqueCartaPorte& x : cp.remolques) {
            xmlNode* e = hijo(r, "Remolque");
            atr(e, "SubTipoRem", x.subTipoRem.trimmed());
            atr(e, "Placa", x.placa.trimmed());
        }
    }

    xmlNode* figura = hijo(hijo(raiz, "FiguraTransporte"), "TiposFigura");
    atr(figura, "TipoFigura", QStringLiteral("01"));
    opc(figura, "RFCFigura", cp.operador.rfc);
    opc(figura, "NumLicencia", cp.operador.numLicencia);
    atr(figura, "NombreFigura", cp.operador.nombre.trimmed());
    domicilio(figura, cp.operador.domicilio);
}

}  // namespace cfdi
