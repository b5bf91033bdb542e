// Cancelling the electronic form of a document before the screen cancels the document
// in the system, by the electronic kind of its series.
#include "cfdi/Cancelacion.h"
#include "cfdi/VldCFD.h"

#include "platform/db/FbDatabase.h"
#include "runtime/TDMValdrik.h"
#include "runtime/UnidadTrabajo.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

constexpr int kProveedorConCancelacion = 4;

}  // namespace

int cfdi::posicionProveedor(const QString& proveedor)
{
    const QStringList lista = Instalacion::dameListaFEProveedores().split(QStringLiteral("\r\n"));
    for (int i = 0; i < lista.size(); ++i)
        if (!lista.at(i).isEmpty() && lista.at(i).compare(proveedor.trimmed(), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

bool cfdi::cancelacionDirecta(const QString& proveedor)
{
    return posicionProveedor(proveedor) == kProveedorConCancelacion;
}

void cCFD::guardarCFDISinTimbrar(long tipo, const QString& serie, long noDocto, const QString& texto, bool opcion1,
                                 bool opcion2, bool opcion3, bool)
{
    mensaje.clear();
    // The company's own version, never another one.
    QByteArray xml;
    if (instalacion->FEVersion == 5) {
        xml = generarXMLCFDv40(tipo, serie, noDocto, texto, opcion1, opcion2, opcion3);
    } else if (instalacion->FEVersion == 4) {
        xml = generarXMLCFDv33(tipo, serie, noDocto, texto, opcion1, opcion2, opcion3);
    } else if (instalacion->FEVersion == 3) {
        xml = generarXMLCFDv32(tipo, serie, noDocto, texto, opcion1, opcion2, opcion3, true);
    } else {
        mensaje = QStringLiteral("La versión de CFD configurada (%1) no está disponible en esta versión; "
                                 "no se guardó el CFDI sin timbrar.")
                      .arg(instalacion->FEVersion);
        return;
    }
    if (!exito || xml.isEmpty()) {
        if (mensaje.trimmed().isEmpty()) mensaje = QStringLiteral("No se pudo generar el CFDI del documento.");
        return;
    }
    QString noCert, serieCfdi;
    long folio = 0;
    {
        cfdi::DocXml doc(xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), "cfdi.xml", nullptr,
                                       XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
        const xmlNode* raiz = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
        const auto atributo = [raiz](const char* n) {
            xmlChar* v = raiz ? xmlGetProp(raiz, BAD_CAST n) : nullptr;
            const QString s = v ? QString::fromUtf8(reinterpret_cast<const char*>(v)) : QString();
            if (v) xmlFree(v);
            return s;
        };
        // CFDI 3.2 names its attributes in lower case.
        const bool v32 = instalacion->FEVersion == 3;
        noCert = atributo(v32 ? "noCertificado" : "NoCertificado");
        serieCfdi = atributo(v32 ? "serie" : "Serie");
        folio = atributo(v32 ? "folio" : "Folio").toLong();
    }
    FbDatabase& db = query->database();
    try {
        UnidadTrabajo unidad(db);
        FbQuery u(db, &unidad.transaccion());
        u.setSQL(QStringLiteral("update %1 set FEXML = :fexml, FENoCert = :nocert, CFDISerie = :serie, "
                                "CFDINoDocto = :folio, CFDIFechaTimbrado = 19000101, CFDILeyenda = :leyenda, "
                                "FEProveedor = :proveedor, FENoAprob = 0, FEAnioAprob = 0, FECadOrig = null, "
                                "FESello = null, CFDIFecha = null, CFDIHora = null, CFDIVersionTimbre = null, "
                                "CFDIUUID = null, CFDIHoraTimbrado = null, CFDINoCertSAT = null, "
                                "CFDISelloSAT = null, CFDICadOrigTimbre = null, CFDIAcuse = null "
                                "where Tipo = :tipo and Serie = :serieDocto and NoDocto = :nodocto")
                     .arg(tabla(tipo == cfdi::tipodoc::ReciboPagoMDB ? "REPDO_" : "DOCTO_")));
        u.paramByName(QStringLiteral("fexml")).setBytes(xml);
        u.paramByName(QStringLiteral("nocert")).setString(noCert);
        u.paramByName(QStringLiteral("serie")).setString(serieCfdi);
        u.paramByName(QStringLiteral("folio")).setInteger(folio);
        u.paramByName(QStringLiteral("leyenda")).setString(QStringLiteral("Este documento es una representación impresa de un CFDI"));
        u.paramByName(QStringLiteral("proveedor")).setString(instalacion->FEProveedor);
        u.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        u.paramByName(QStringLiteral("serieDocto")).setString(cfdi::serieGuardada(serie).toUpper());
        u.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        unidad.ejecuta([&] { u.execute(); });
        unidad.commit();
    } catch (const FbError& e) {
        mensaje = QStringLiteral("No se pudo guardar el CFDI sin timbrar del documento: %1").arg(e.mensaje());
    }
}

bool cCFD::cancelarCFDI(long tipo, const QString& serie, long noDocto, const QString& texto, bool opcion)
{
    mensaje.clear();
    if (instalacion->FEUsar == 0) return true;
    imprimiendoCancelado = false;
    long clase = 2;
    try {
        if (tipo != cfdi::tipodoc::Retenciones) clase = dameTipoCFD(serie, noDocto);
    } catch (const cfdi::ErrorCfdi& e) {
        mensaje = e.mensaje();
        return false;
    }
    if (clase == 0) {
        // A CFD 2.x never generated is generated now, so the cancelled document keeps its
        // electronic form; the cancellation goes on whatever the generation says.
        // Kind 0 also answers for a number outside every range: only a document inside an
        // approved CFD range is generated, never one of a series that is not electronic.
        bool enRango = false;
        try {
            FbTransaction tr(query->database(), FbTransaction::Modo::SoloLectura);
            FbQuery q(query->database(), &tr);
            q.setSQL(QStringLiteral("select count(*) as N from %1 where Serie = :SERIE and FolioIni <= :NODOCTO and "
                                    "FolioFin >= :NODOCTO2 and (Tipo = 0 or Tipo is null)")
                         .arg(tabla("FESER_")));
            q.paramByName(QStringLiteral("SERIE")).setString(cfdi::serieGuardada(serie));
            q.paramByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
            q.paramByName(QStringLiteral("NODOCTO2")).setInteger(noDocto);
            q.open();
            enRango = q.fieldByName(QStringLiteral("N")).asInteger() > 0;
            tr.commit();
        } catch (const FbError&) {
            enRango = false;
        }
        if (enRango && !verificaXMLGenerado(tipo, serie, noDocto)) prnCFDV22(tipo, serie, noDocto, texto, true, opcion);
        return true;
    }
    if (clase == 1) return true;
    if (clase != 2) return false;

    bool timbrado = false;
    try {
        timbrado = verificaCFDITimbrado(tipo, serie, noDocto);
    } catch (const cfdi::ErrorCfdi& e) {
        mensaje = e.mensaje();
        return false;
    }
    if (!timbrado) {
        guardarCFDISinTimbrar(tipo, serie, noDocto, texto, true, opcion, false, true);
        return mensaje.trimmed().isEmpty();
    }
    if (!cfdi::cancelacionDirecta(instalacion->FEProveedor)) {
        mensaje = QStringLiteral("El Proveedor No tiene Cancelación Directa con el SAT, debe hacer la cancelación en "
                                 "el SAT manualmente");
        return true;
    }

    FbDatabase& db = query->database();
    cfdi::SolicitudCancelacion s;
    cfdi::ResultadoCancelacion r;
    try {
        s.uuid = cfdi::dameUUIDCFDI(db, *instalacion, tipo, serie, noDocto);
        s.rfcEmisor = borraEspaciosExtras(borraGuiones(RFCFiscal));
        s.archivoPFX = dameArchivoPfx(tipo, serie, noDocto);
        s.passwordPFX = passwordKey;
        s.tipoDocto = static_cast<int>(tipo);
        s.tipoDoctoCancelar = static_cast<int>(tipo);
        s.serie = serie;
        s.noDocto = noDocto;
        const cfdi::datosCancelacion previos = cfdi::dameDatosCancelacion(db, *instalacion, tipo, serie, noDocto);
        s.motivo = previos.motivo;
        s.relacionSerie = previos.relacionSerie;
        s.relacionNoDocto = previos.relacionNoDocto;
        s.relacionUUID = previos.relacionUUID;
    } catch (const FbError& e) {
        mensaje = QStringLiteral("No se pudieron leer los datos del documento para cancelarlo: %1").arg(e.mensaje());
        return false;
    }
    bool cancelado = false;
    if (pasoCancelacion) {
        cancelado = pasoCancelacion(s, r);
    } else {
        cfdi::OficinaFoliosSoap servicio(cfdi::ConfigServicio::de(*instalacion));
        r = cfdi::cancela(servicio, db, *instalacion, s);
        cancelado = r.cancelado;
    }
    if (!cancelado) {
        mensaje = r.mensaje;
        return false;
    }

    try {
        UnidadTrabajo unidad(db);
        FbQuery u(db, &unidad.transaccion());
        u.setSQL(QStringLiteral("update %1 set CFDIAcuse = :acuse where Tipo = :tipo and Serie = :serie and "
                                "NoDocto = :nodocto")
                     .arg(tabla(tipo == cfdi::tipodoc::ReciboPagoMDB ? "REPDO_" : "DOCTO_")));
        u.paramByName(QStringLiteral("acuse")).setString(r.acuse);
        u.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        u.paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie).toUpper());
        u.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        unidad.ejecuta([&] { u.execute(); });
        unidad.commit();
    } catch (const FbError& e) {
        // The cancellation at the SAT stands; the acknowledgement must not be lost with
        // the failed update.
        mensaje = QStringLiteral("El CFDI se canceló con el proveedor, pero no se pudo guardar el acuse en el "
                                 "documento: %1. El acuse quedó en la bitácora de actividad.")
                      .arg(e.mensaje());
        if (DMValdrik && DMValdrik->logActividad)
            DMValdrik->logActividad->guardaRegistro(2, mensaje + QLatin1Char('\n') + r.acuse, QStringLiteral("VldCFD"),
                                                    0, r.acuse, static_cast<int>(tipo), serie.trimmed(),
                                                    static_cast<int>(noDocto));
    }
    return true;
}
