// CFDI 4.0 transfers: goods that travel without a sale. With the bill of lading the
// company issues the CFDI to itself and describes the trip: where from, where to, which
// goods by weight, which vehicle, trailers and driver. The bill of lading's identifier is
// drawn once and stored with the document, so every regeneration writes the same one.
#include "cfdi/Comprobante40.h"
#include "cfdi/VldCFD.h"

#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

using cfdi::cincoDigitos;

namespace {

cfdi::Importe importe(const FbQuery& q, const char* campo)
{
    return cfdi::Importe::deDouble(q.fieldByName(QLatin1String(campo)).asDouble());
}

QString texto(const FbQuery& q, const char* campo)
{
    return q.fieldByName(QLatin1String(campo)).asString().trimmed();
}

struct Parte {
    QString nombre, rfc, licencia;
    cfdi::DomicilioCartaPorte domicilio;
    bool existe = false;
};

}  // namespace

namespace {

// A customer or a directory entry with the SAT keys of its place.
Parte leeParte(FbQuery& q, const QString& tabla, const QString& geografia, int codigo, bool directorio)
{
    Parte p;
    q.setSQL(QStringLiteral(
                 "select first 1 x.Nombre, x.RFC, x.Domicilio, x.CodPos, x.CodPosEx, %3 "
                 "gp.ClaveCartaPorte as gpais, ge.ClaveCartaPorte as gestado, gm.ClaveCartaPorte as gmunicipio, "
                 "gl.ClaveCartaPorte as glocalidad from %1 x "
                 "left join %2 gp on gp.Pais = x.Pais and gp.Estado = 0 and gp.Municipio = 0 and gp.Poblacion = 0 and gp.Colonia = 0 "
                 "left join %2 ge on ge.Pais = x.Pais and ge.Estado = x.Estado and ge.Municipio = 0 and ge.Poblacion = 0 "
                 "and ge.Colonia = 0 "
                 "left join %2 gm on gm.Pais = x.Pais and gm.Estado = x.Estado and gm.Municipio = x.Municipio "
                 "and gm.Poblacion = 0 and gm.Colonia = 0 "
                 "left join %2 gl on gl.Pais = x.Pais and gl.Estado = x.Estado and gl.Municipio = x.Municipio "
                 "and gl.Poblacion = x.Poblacion and gl.Colonia = 0 "
                 "where x.Codigo = :codigo")
                 .arg(tabla, geografia, directorio ? QStringLiteral("x.NoLicCond,") : QString()));
    q.paramByName(QStringLiteral("codigo")).setInteger(codigo);
    q.open();
    if (!q.eof()) {
        p.existe = true;
        p.nombre = cCFD::borraEspaciosExtras(q.fieldByName(QStringLiteral("Nombre")).asString());
        p.rfc = cCFD::borraEspaciosExtras(cCFD::borraGuiones(q.fieldByName(QStringLiteral("RFC")).asString()));
        if (directorio) p.licencia = texto(q, "NoLicCond");
        cfdi::DomicilioCartaPorte& d = p.domicilio;
        d.calle = texto(q, "Domicilio");
        const QString extranjero = texto(q, "CodPosEx");
        d.codigoPostal = extranjero.isEmpty() ? cincoDigitos(q.fieldByName(QStringLiteral("CodPos")).asInteger()) : extranjero;
        d.pais = texto(q, "gpais");
        d.estado = texto(q, "gestado");
        d.municipio = texto(q, "gmunicipio");
        d.localidad = texto(q, "glocalidad");
    }
    q.close();
    return p;
}

}  // namespace

cfdi::CartaPorte cCFD::leeCartaPorte(FbQuery& q, long tipo, const QString& serie, long noDocto,
                                     const QString& rfcEmpresa, const QString& nombreEmpresa, cfdi::FormaCfdi forma)
{
    const Instalacion& in = *instalacion;
    cfdi::CartaPorte cp;
    // New documents go out with 3.1, the only version the SAT takes; a regeneration keeps the
    // version the setting names for the documents first issued with 3.0 (1) or 2.0 (0).
    // A CFDI 3.3 carries 3.0 when the setting names any version after 2.0.
    if (forma == cfdi::FormaCfdi::V33) cp.version = in.cfdiCartaPorte30 != 0 ? 30 : 20;
    else cp.version = !regenerar || in.cfdiCartaPorte30 == 2 ? 31 : in.cfdiCartaPorte30 == 1 ? 30 : 20;
    q.setSQL(QStringLiteral(
                 "select d.CliPro, d.CAPOIdCCP, d.CaPoFechaSalida, d.CaPoFechaLlegada, d.CaPoDistanciaTotal, "
                 "d.CAPOOTROORIGEN, d.CAPOOTRODESTINO, d.CAPOCONDUCTOR, "
                 "v.Placas, v.Ano, v.CaPoNumPermisoSCT, v.CaPoPermSCT, v.CaPoConfigVehicular, "
                 "v.CaPoPesoBrutoVehicular, v.CompaniaSeguros, v.NoPolizaSeguro, v.MedioPolCompania, "
                 "v.MedioPolPoliza, v.CargaPolCompania, v.CargaPolPoliza "
                 "from %1 d left join %2 v on v.Codigo = d.CAPOVEHICULO "
                 "where d.Tipo = :tipo and d.Serie = :serie and d.NoDocto = :nodocto")
                 .arg(tabla("DOCTO_"), tabla("TRNEQ_")));
    q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
    q.paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
    q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
    q.open();
    // An identifier stored blank is no identifier: a new one, stored with the XML.
    cp.idCCP = texto(q, "CAPOIdCCP");
    if (cp.idCCP.isEmpty() && cp.version != 20) cp.idCCP = cfdi::nuevoIdCCP();
    cp.distancia = importe(q, "CaPoDistanciaTotal");
    cp.origen.fechaHora = q.fieldByName(QStringLiteral("CaPoFechaSalida")).asDateTime();
    cp.destino.fechaHora = q.fieldByName(QStringLiteral("CaPoFechaLlegada")).asDateTime();
    cp.permSCT = texto(q, "CaPoPermSCT");
    cp.numPermisoSCT = texto(q, "CaPoNumPermisoSCT");
    cp.configVehicular = texto(q, "CaPoConfigVehicular");
    cp.placaVM = texto(q, "Placas");
    cp.anioModeloVM = q.fieldByName(QStringLiteral("Ano")).asInteger();
    cp.pesoBrutoVehicular = importe(q, "CaPoPesoBrutoVehicular");
    cp.aseguraRespCivil = texto(q, "CompaniaSeguros");
    cp.polizaRespCivil = texto(q, "NoPolizaSeguro");
    cp.aseguraMedAmbiente = texto(q, "MedioPolCompania");
    cp.polizaMedAmbiente = texto(q, "MedioPolPoliza");
    cp.aseguraCarga = texto(q, "CargaPolCompania");
    cp.polizaCarga = texto(q, "CargaPolPoliza");
    const int cliente = q.fieldByName(QStringLiteral("CliPro")).asInteger();
    const int otroOrigen = q.fieldByName(QStringLiteral("CAPOOTROORIGEN")).asInteger();
    const int otroDestino = q.fieldByName(QStringLiteral("CAPOOTRODESTINO")).asInteger();
    const int conductor = q.fieldByName(QStringLiteral("CAPOCONDUCTOR")).asInteger();
    q.close();

    // The goods by weight: an article says which of the line's quantities is the weight.
    q.setSQL(QStringLiteral(
                 "select m.Cant1, m.Cant2, a.CaPoBienesTransp, a.CaPoPesoEnKgCantS, a.CaPoMatPel, a.CaPoCodMatPel, "
                 "uc.ClaveCartaPorte as unidadcp, s.Nombre as descripcp "
                 "from %1 m left join %2 a on a.Codigo = m.CodArt "
                 "left join %3 uc on uc.Codigo = a.CaPoUnidadUtilizar left join %4 s on s.Codigo = a.CaPoBienesTransp "
                 "where m.Tipo = :tipo and m.Serie = :serie and m.NoDocto = :nodocto order by m.Linea")
                 .arg(tabla("MOVTO_"), tabla("ARTIC_"), tabla("UNIDA_"), tabla("SATAR_")));
    q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
    q.paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
    q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
    for (q.open(); !q.eof(); q.next()) {
        cfdi::MercanciaCartaPorte m;
        m.bienesTransp = texto(q, "CaPoBienesTransp");
        m.descripcion = texto(q, "descripcp");
        m.claveUnidad = texto(q, "unidadcp");
        const bool pesoEnLaSegunda = q.fieldByName(QStringLiteral("CaPoPesoEnKgCantS")).asInteger() != 0;
        m.cantidad = importe(q, pesoEnLaSegunda ? "Cant1" : "Cant2");
        m.pesoEnKg = importe(q, pesoEnLaSegunda ? "Cant2" : "Cant1");
        m.materialPeligroso = texto(q, "CaPoMatPel");
        m.cveMaterialPeligroso = texto(q, "CaPoCodMatPel");
        cp.mercancias.push_back(m);
    }
    q.close();

    const QString geografia = tabla("CNTRY_");
    if (otroOrigen > 0) {
        const Parte o = leeParte(q, tabla("DIREC_"), geografia, otroOrigen, true);
        const bool conRfc = !o.rfc.isEmpty();
        cp.origen.nombre = conRfc ? o.nombre : nombreEmpresa;
        cp.origen.rfc = conRfc ? o.rfc : rfcEmpresa;
        cp.origen.domicilio = o.domicilio;
    } else {
        cp.origen.nombre = nombreEmpresa;
        cp.origen.rfc = rfcEmpresa;
        cfdi::DomicilioCartaPorte& d = cp.origen.domicilio;
        d.calle = in.FEDECalle.trimmed().isEmpty() ? in.FEDFCalle.trimmed() : in.FEDECalle.trimmed();
        d.codigoPostal = in.cfdiCartaPorteCodPostal.trimmed();
        d.pais = QStringLiteral("MEX");
        d.estado = in.cfdiCartaPorteEstado.trimmed();
        d.municipio = in.cfdiCartaPorteMunicipio.trimmed();
        d.localidad = in.cfdiCartaPortePoblacion.trimmed();
    }
    const Parte destino = otroDestino > 0 ? leeParte(q, tabla("DIREC_"), geografia, otroDestino, true)
                                          : leeParte(q, tabla("CLIEN_"), geografia, cliente, false);
    cp.destino.nombre = destino.nombre;
    cp.destino.rfc = destino.rfc;
    cp.destino.domicilio = destino.domicilio;
    const Parte op = leeParte(q, tabla("DIREC_"), geografia, conductor, true);
    cp.operador.nombre = op.nombre;
    cp.operador.rfc = op.rfc;
    cp.operador.numLicencia = op.licencia;
    cp.operador.domicilio = op.domicilio;

    q.setSQL(QStringLiteral("select e.CaPoSubTipoRem, e.Placas from %1 r left join %2 e on e.Codigo = r.CodRemolque "
                            "where r.Tipo = :tipo and r.Serie = :serie and r.NoDocto = :nodocto order by r.CodRemolque")
                 .arg(tabla("DOCRE_"), tabla("TRNEQ_")));
    q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
    q.paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie).toUpper());
    q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
    for (q.open(); !q.eof(); q.next()) cp.remolques.push_back({texto(q, "CaPoSubTipoRem"), texto(q, "Placas")});
    q.close();
    return cp;
}

QByteArray cCFD::generarXMLCFDv40Traslado(long tipo, const QString& serie, long noDocto, const QString&, bool, bool,
                                          bool)
{
    return generaTraslado(tipo, serie, noDocto, cfdi::FormaCfdi::V40);
}

QByteArray cCFD::generarXMLCFDv33Traslado(long tipo, const QString& serie, long noDocto, const QString&, bool, bool,
                                          bool)
{
    return generaTraslado(tipo, serie, noDocto, cfdi::FormaCfdi::V33);
}

QByteArray cCFD::generaTraslado(long tipo, const QString& serie, long noDocto, cfdi::FormaCfdi formaCfdi)
{
    exito = false;
    const bool v33 = formaCfdi == cfdi::FormaCfdi::V33;
    const Instalacion& in = *instalacion;
    FbDatabase& db = query->database();
    cfdi::Comprobante40 c;
    c.forma = formaCfdi;
    c.tipoDeComprobante = QStringLiteral("T");
    long fecha = 0;
    QString idCCP;
    try {
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral(
                     "select d.Fecha, d.CFDIFecha, d.CFDIHora, d.RegFed, d.Nombre, d.CliPro, d.CFDITipoRelacion, "
                     "d.CAPOActivo, c.CodPos, c.CFDIRazonSocial, c.CFDIRegFiscal "
                     "from %1 d left join %2 c on c.Codigo = d.CliPro "
                     "where d.Tipo = :tipo and d.Serie = :serie and d.NoDocto = :nodocto")
                     .arg(tabla("DOCTO_"), tabla("CLIEN_")));
        q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        q.paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
        q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        q.open();
        if (q.eof()) {
            mensaje = QStringLiteral("++ Error: El documento no existe o no ha sido grabado.");
            return QByteArray();
        }
        fecha = q.fieldByName(QStringLiteral("Fecha")).asInteger();
        const int cfdiFecha = q.fieldByName(QStringLiteral("CFDIFecha")).asInteger();
        const int cfdiHora = q.fieldByName(QStringLiteral("CFDIHora")).asInteger();
        if (cfdiFecha >= 1 && cfdiHora >= 1) {
            c.fecha = QDateTime(Fec2Date(cfdiFecha), Hora2Date(cfdiHora));
        } else {
            const QDateTime ahora = reloj::ahora();
            c.fecha = QDateTime(ahora.date(), QTime(ahora.time().hour(), ahora.time().minute(), ahora.time().second()));
        }
        cfdi::llenaEmisor(c, in, serie, noDocto);
        c.receptor.usoCFDI = v33 ? QStringLiteral("P01") : QStringLiteral("S01");
        const bool conCartaPorte =
            Instalacion::esCartaPorte() && q.fieldByName(QStringLiteral("CAPOActivo")).asInteger() != 0;
        if (conCartaPorte) {
            // Goods the company moves for itself: it is the receiver too.
            c.receptor.rfc = c.emisor.rfc;
            c.receptor.nombre = c.emisor.nombre;
            c.receptor.domicilioFiscal = cincoDigitos(in.FEDFCodPos.trimmed().toInt());
            c.receptor.regimenFiscal = c.emisor.regimenFiscal;
        } else {
            c.receptor.rfc = borraEspaciosExtras(borraGuiones(q.fieldByName(QStringLiteral("RegFed")).asString()));
            const QString razon = borraEspaciosExtras(q.fieldByName(QStringLiteral("CFDIRazonSocial")).asString());
            if (v33)
                c.receptor.nombre = borraEspaciosExtras(q.fieldByName(QStringLiteral("Nombre")).asString());
            else
                c.receptor.nombre =
                    (razon.isEmpty() ? borraEspaciosExtras(q.fieldByName(QStringLiteral("Nombre")).asString()) : razon)
                        .toUpper();
            c.receptor.domicilioFiscal = cincoDigitos(q.fieldByName(QStringLiteral("CodPos")).asInteger());
            c.receptor.regimenFiscal = texto(q, "CFDIRegFiscal");
        }
        const QString tipoRelacion = texto(q, "CFDITipoRelacion");

        q.close();

        // The lines, with what the bill of lading says of their articles.
        q.setSQL(QStringLiteral(
                     "select m.Cant1, m.Cant2, m.CodArt, a.ClaveSAT as claveprodserv, a.CFDIDescripcion, "
                     "coalesce(a.Nombre, m.CodArt) as nomart, u.ClaveSAT as uniclavesat, u.Nombre as nomuni "
                     "from %1 m left join %2 a on a.Codigo = m.CodArt left join %3 u on u.Codigo = a.UVta "
                     "where m.Tipo = :tipo and m.Serie = :serie and m.NoDocto = :nodocto order by m.Linea")
                     .arg(tabla("MOVTO_"), tabla("ARTIC_"), tabla("UNIDA_")));
        q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        q.paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
        q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        for (q.open(); !q.eof(); q.next()) {
            cfdi::Concepto k;
            k.claveProdServ = texto(q, "claveprodserv");
            k.cantidad = importe(q, "Cant1");
            k.claveUnidad = texto(q, "uniclavesat");
            k.unidad = texto(q, "nomuni");
            const QString desc = texto(q, "CFDIDescripcion");
            k.descripcion = desc.isEmpty() ? q.fieldByName(QStringLiteral("nomart")).asString() : desc;
            c.conceptos.push_back(k);
        }
        q.close();

        if (conCartaPorte) {
            c.cartaPorte = leeCartaPorte(q, tipo, serie, noDocto, c.emisor.rfc, c.emisor.nombre, formaCfdi);
            idCCP = c.cartaPorte->idCCP;
        }

        q.setSQL(QStringLiteral("select UUID from %1 where Tipo = :tipo and Serie = :serie and NoDocto = :nodocto")
                     .arg(tabla("DOCDR_")));
        q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        q.paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie).toUpper());
        q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        cfdi::CfdiRelacionados lista{tipoRelacion, {}};
        for (q.open(); !q.eof(); q.next()) lista.uuids << texto(q, "UUID");
        if (!lista.uuids.isEmpty()) c.relacionados.push_back(lista);
        tr.commit();
    } catch (const FbError& e) {
        mensaje = QStringLiteral("++ Error: No se pudo leer el traslado: %1").arg(e.mensaje());
        return QByteArray();
    }
    c.decimalesRedondeo = in.decimalesRedondeo;
    return sellaYGuarda(c, tipo, serie, noDocto, fecha, &idCCP);
}
