// The electronic step of a document: the decision whether it takes it, the dispatcher by
// the company's CFD version, the CFDI 4.0 stamping with its recovery, and the questions
// the screens ask about a stored document.
//
// Order of a stamping, so that a stamp the provider gave is never lost nor asked for
// twice: a mark that a request went out; send; read and check the reply; keep the
// stamped XML in the pending folder; write the XML file; store every stamp column in one
// transaction; only then drop the pending copy and the mark. Whatever fails after the
// request went out leaves the mark (and the copy when there is one), and the next attempt
// asks the provider first.
#include "cfdi/VldCFD.h"

#include "cfdi/CadenaOriginal.h"
#include "cfdi/OficinaFolios.h"
#include "cfdi/Timbre.h"
#include "cfdi/VldOSSLFunc01.h"
#include "platform/db/FbDatabase.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "runtime/UnidadTrabajo.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

QString raizSello(const QByteArray& xml, cfdi::FormaCfdi forma)
{
    cfdi::DocXml doc(xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), "cfdi.xml", nullptr,
                                   XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    const xmlNode* raiz = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!raiz) return QString();
    xmlChar* v = xmlGetProp(raiz, BAD_CAST(forma == cfdi::FormaCfdi::V32 ? "sello" : "Sello"));
    const QString s = v ? QString::fromUtf8(reinterpret_cast<const char*>(v)) : QString();
    if (v) xmlFree(v);
    return s;
}

bool escribe(const QString& ruta, const QByteArray& bytes, QString& error)
{
    QSaveFile f(ruta);  // a temporary name, renamed over the old file once complete
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        error = f.errorString();
        return false;
    }
    return true;
}

cfdi::DatosTimbre leeTimbreDe(const QByteArray& xml, cfdi::FormaCfdi forma)
{
    return forma == cfdi::FormaCfdi::V32 ? cfdi::leeTimbre32(xml) : cfdi::leeTimbre(xml);
}

QString nombreForma(cfdi::FormaCfdi forma)
{
    switch (forma) {
    case cfdi::FormaCfdi::V33: return QStringLiteral("3.3");
    case cfdi::FormaCfdi::V32: return QStringLiteral("3.2");
    default: return QStringLiteral("4.0");
    }
}

}  // namespace

int cCFD::leeAmbienteTimbrado()
{
    TIniFirebird ini(EmpresaActual, &query->database());
    return ini.ReadInteger(QStringLiteral("Orbalen02"), QStringLiteral("AmbienteUsar"), 1);
}

QString cCFD::rutaPendiente(long tipo, const QString& serie, long noDocto)
{
    QString base = instalacion->FERutaXML.trimmed();
    if (base.isEmpty()) base = QDir::currentPath();
    const QString carpeta = QDir(base).filePath(QStringLiteral("pendientes"));
    if (!QDir().mkpath(carpeta))
        throw cfdi::ErrorCfdi(QStringLiteral("No se pudo crear la carpeta %1.").arg(carpeta));
    // The series goes into the name as hexadecimal: no character of it can make a path.
    return QDir(carpeta).filePath(QStringLiteral("%1-%2-%3-%4.xml")
                                      .arg(RFCFiscal.trimmed(), QString::number(tipo),
                                           QString::fromLatin1(serie.trimmed().toUtf8().toHex()),
                                           QString::number(noDocto)));
}

bool cCFD::verificaXMLGenerado(long tipo, const QString& serie, long noDocto)
{
    confirma();
    bool generado = false;
    try {
        leeFilaDocto("DOCTO_", QStringLiteral("FECadOrig"), tipo, serie, noDocto, [&](const FbQuery& q) {
            generado = !q.fieldByName(QStringLiteral("FECadOrig")).asString().trimmed().isEmpty();
        });
    } catch (const FbError&) {
        return false;
    }
    return generado;
}

bool cCFD::verificaCFDITimbrado(long tipo, const QString& serie, long noDocto)
{
    confirma();
    bool timbrado = false;
    try {
        leeFilaDocto(tipo == cfdi::tipodoc::ReciboPagoMDB ? "REPDO_" : "DOCTO_", QStringLiteral("CFDIUUID"), tipo, serie,
                     noDocto, [&](const FbQuery& q) {
                         timbrado = !q.fieldByName(QStringLiteral("CFDIUUID")).asString().trimmed().isEmpty();
                     });
    } catch (const FbError& e) {
        // "Not stamped" after a failed read would let a stamped document be changed,
        // deleted or cancelled as if it had no stamp, overwriting the one stored.
        throw cfdi::ErrorCfdi(QStringLiteral("No se pudo verificar si el documento %1 %2 está timbrado: %3")
                                  .arg(serie.trimmed())
                                  .arg(noDocto)
                                  .arg(e.mensaje()));
    }
    return timbrado;
}

void cCFD::AplicaCFD(bool enDivisa)
{
    noDoctoCancelado = 0;
    exito = true;
    mensaje.clear();
    confirma();
    if (tipo == cfdi::tipodoc::ReciboPago && instalacion->restCFDAplicarRecPgo == 0) return;
    if (!modoLote) {
        serieActual = serie;
        noDoctoActual = noDocto;
    }
    if (instalacion->FEUsar == 0) return;
    if (!esSerieElectronica(serieActual)) {
        if (!modoLote) mensaje = QStringLiteral("No es serie para Comprobantes Fiscales Digitales, verifique por favor!!");
        exito = false;
        return;
    }
    if (noDoctoActual == 0 || noDoctoActual > folioFinal) {
        if (!modoLote) mensaje = QStringLiteral("No dispone de folios disponibles para realizar esta operación");
        exito = false;
        return;
    }
    prnCFD(tipo, serieActual, noDoctoActual, QString(), modoLote ? generarXML : true, enDivisa);
    bool copia = false;
    try {
        copia = regeneraCancelado(serieActual, noDoctoActual);
    } catch (const cfdi::ErrorCfdi& e) {
        exito = false;
        mensaje = e.mensaje();
    }
    if (copia) {
        if (DMValdrik && DMValdrik->logActividad)
            DMValdrik->logActividad->guardaRegistro(1, QStringLiteral("Documentos Cancelado"), QStringLiteral("VldCFD"), 0,
                                                    QString(), tipo, serieActual.trimmed(),
                                                    static_cast<int>(noDoctoActual));
        serieCancelado = serieActual;
        noDoctoCancelado = noDoctoActual;
        serieActual = serieCopia;
        noDoctoActual = noDoctoCopia;
        imprimiendoCancelado = true;
    } else {
        serieCancelado.clear();
        noDoctoCancelado = 0;
    }
}

void cCFD::prnCFD(long tipo, const QString& serie, long noDocto, const QString& texto, bool generar, bool enDivisa)
{
    rutaXML.clear();
    exito = true;
    if (Instalacion::esCodBidimensional() || instalacion->FEVersion < 2 || instalacion->FEVersion > 5) {
        prnCodBidim(tipo, serie, noDocto);
        return;
    }
    if (instalacion->FEVersion == 4) {
        prnCFDV33(tipo, serie, noDocto, texto, generar, enDivisa);
        return;
    }
    if (instalacion->FEVersion == 3) {
        if (!validaDocumento(tipo, serie, noDocto)) {
            exito = false;
            return;
        }
        prnCFDV3(tipo, serie, noDocto, texto, generar, enDivisa);
        return;
    }
    if (instalacion->FEVersion == 2) {
        if (!validaDocumento(tipo, serie, noDocto)) {
            exito = false;
            return;
        }
        prnCFDV22(tipo, serie, noDocto, texto, generar, enDivisa);
        return;
    }
    if (instalacion->FEVersion != 5) {
        exito = false;
        mensaje = QStringLiteral("La versión de CFD configurada (%1) no está disponible en esta versión; "
                                 "configure CFDI 4.0.")
                      .arg(instalacion->FEVersion);
        return;
    }
    prnCFDV40(tipo, serie, noDocto, texto, generar, enDivisa);
}

void cCFD::prnCFDV40(long tipo, const QString& serie, long noDocto, const QString& texto, bool opcion1, bool opcion2)
{
    pasoElectronico(tipo, serie, noDocto, texto, opcion1, opcion2, cfdi::FormaCfdi::V40);
}

void cCFD::prnCFDV33(long tipo, const QString& serie, long noDocto, const QString& texto, bool opcion1, bool opcion2)
{
    if (!previoCFDV3(tipo, serie, noDocto, cfdi::FormaCfdi::V33)) return;
    pasoElectronico(tipo, serie, noDocto, texto, opcion1, opcion2, cfdi::FormaCfdi::V33);
}

void cCFD::prnCFDV3(long tipo, const QString& serie, long noDocto, const QString& texto, bool opcion1, bool opcion2)
{
    if (!previoCFDV3(tipo, serie, noDocto, cfdi::FormaCfdi::V32)) return;
    pasoElectronico(tipo, serie, noDocto, texto, opcion1, opcion2, cfdi::FormaCfdi::V32);
}

bool cCFD::previoCFDV3(long tipo, const QString& serie, long noDocto, cfdi::FormaCfdi)
{
    // No low-credit warning unless a stamping says otherwise.
    foliosRestantesCFD = instalacion->FECantFoliosAviso + 1;
    // A document of the printed two-dimensional code scheme has its code applied (or
    // refused, with exito and mensaje) and nothing electronic.
    return !prnCodBidim(tipo, serie, noDocto);
}

void cCFD::pasoElectronico(long tipo, const QString& serie, long noDocto, const QString& texto, bool opcion1,
                           bool opcion2, cfdi::FormaCfdi forma)
{
    using cfdi::FormaCfdi;
    FbDatabase& db = query->database();
    confirma();
    long fechaTimbrado = 0;
    long cliente = 0;
    long fecha = 0;
    QByteArray guardado;
    // CFDI 3.2 kept every document, the multi-database receipt too, in DOCTO_.
    const bool mdb = tipo == cfdi::tipodoc::ReciboPagoMDB && forma != FormaCfdi::V32;
    const std::optional<QString> etiqueta =
        forma == FormaCfdi::V32 ? std::optional<QString>(dameTipoDocV32(static_cast<int>(tipo))) : std::nullopt;
    try {
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        if (mdb)
            q.setSQL(QStringLiteral("select r.CFDIFechaTimbrado, r.Cliente as CliPro, r.FEXML, "
                                    "(select first 1 m.Fecha from %2 m where m.RecTipo = r.Tipo and "
                                    "m.RecSerie = r.Serie and m.RecNoDocto = r.NoDocto) as Fecha from %1 r "
                                    "where r.Tipo = :tipo and r.Serie = :serie and r.NoDocto = :nodocto")
                         .arg(tabla("REPDO_"), tabla("REPMV_")));
        else
            q.setSQL(QStringLiteral("select CFDIFechaTimbrado, CliPro, Fecha, FEXML from %1 "
                                    "where Tipo = :tipo and Serie = :serie and NoDocto = :nodocto")
                         .arg(tabla("DOCTO_")));
        q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        q.paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
        q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        q.open();
        if (!q.eof()) {
            fechaTimbrado = q.fieldByName(QStringLiteral("CFDIFechaTimbrado")).asInteger();
            cliente = q.fieldByName(QStringLiteral("CliPro")).asInteger();
            fecha = q.fieldByName(QStringLiteral("Fecha")).asInteger();
            guardado = q.fieldByName(QStringLiteral("FEXML")).asBytes();
        }
        tr.commit();
    } catch (const FbError& e) {
        exito = false;
        mensaje = QStringLiteral("++ Error: No se pudo leer el documento: %1").arg(e.mensaje());
        return;
    }

    if (fechaTimbrado != 0 || imprimiendoCancelado || cliente == cfdi::kClienteCancelado) {
        // Already stamped or cancelled: never sent again; its retail addenda are built
        // again on what is stored and its file is written again.
        if (guardado.isEmpty()) return;
        renuevaAddenda(tipo, serie, noDocto, fecha, cliente, guardado, forma);
        return;
    }

    if (forma != FormaCfdi::V40) {
        // Only the provider that stamps the version may be asked: any other would leave
        // the document without a stamp and the user without a word.
        const int posicion = cfdi::posicionProveedor(instalacion->FEProveedor);
        const bool permitido = posicion == 4 || (forma == FormaCfdi::V32 && posicion == 0);
        if (!permitido) {
            exito = false;
            mensaje = QStringLiteral("El proveedor de timbrado configurado (%1) no timbra CFDI %2; "
                                     "el documento no se timbró.")
                          .arg(instalacion->FEProveedor.trimmed(), nombreForma(forma));
            return;
        }
    }

    // Something left by an earlier attempt: ask the provider before anything else.
    const int recuperado = recuperaPendiente(tipo, serie, noDocto, fecha, forma);
    if (recuperado != 0) {
        exito = recuperado > 0;
        return;
    }

    // Generated in the company's version, without the retail addenda: they are added to the
    // stamped document.
    QByteArray xml;
    switch (forma) {
    case FormaCfdi::V40: xml = generarXMLCFDv40(tipo, serie, noDocto, texto, opcion1, opcion2, false); break;
    case FormaCfdi::V33: xml = generarXMLCFDv33(tipo, serie, noDocto, texto, opcion1, opcion2, false); break;
    case FormaCfdi::V32: xml = generarXMLCFDv32(tipo, serie, noDocto, texto, opcion1, opcion2, false, true); break;
    }
    if (!exito || xml.isEmpty()) {
        exito = false;
        return;
    }
    exito = false;
    const QString sello = raizSello(xml, forma);
    QString pendiente;
    try {
        pendiente = rutaPendiente(tipo, serie, noDocto);
    } catch (const cfdi::ErrorCfdi& e) {
        mensaje = e.mensaje();
        return;
    }
    const QString marca = pendiente + QStringLiteral(".enviado");
    QString error;
    if (!escribe(marca, QByteArray(), error)) {
        mensaje = QStringLiteral("No se pudo preparar el envío del documento: %1").arg(error);
        return;
    }
    ambiente = leeAmbienteTimbrado() == 0 ? 0 : 1;
    cfdi::OficinaFoliosSoap servicio(cfdi::ConfigServicio::de(*instalacion));
    cfdi::retornoTimbrado r;
    if (pasoTimbrado && !timbrarSinDialogo) {
        QString motivo;
        if (!pasoTimbrado(xml, r, motivo)) {
            mensaje = motivo;
            return;
        }
    } else {
        try {
            r = ambiente == 0 ? servicio.timbrarCFDTest(RFCFiscal, xml) : servicio.timbrarCFD(RFCFiscal, xml);
        } catch (const cfdi::ErrorCfdi& e) {
            mensaje = e.mensaje();
            return;
        }
    }
    cfdi::DatosTimbre t;
    try {
        t = leeTimbreDe(r.xmlTimbrado, forma);
    } catch (const cfdi::ErrorCfdi& e) {
        mensaje = e.mensaje();
        return;
    }
    // A stamp of another document or of another seal is not ours to store.
    if (t.selloCFD != sello || t.sello != sello) {
        mensaje = QStringLiteral("El timbre que devolvió el servicio no corresponde al sello del comprobante enviado; "
                                 "no se guardó.");
        return;
    }
    if (cfdi::cadenaOriginalDeXml(r.xmlTimbrado).cadena != cfdi::cadenaOriginalDeXml(xml).cadena) {
        mensaje = QStringLiteral("El comprobante timbrado que devolvió el servicio no es el que se envió; no se guardó.");
        return;
    }
    if (!escribe(pendiente, r.xmlTimbrado, error)) {
        mensaje = QStringLiteral("No se pudo guardar el comprobante timbrado en %1: %2").arg(pendiente, error);
        return;
    }
    foliosRestantesCFD = r.foliosRestantes;
    if (!guardaTimbre(tipo, serie, noDocto, fecha, r.xmlTimbrado, forma)) return;
    QFile::remove(pendiente);
    QFile::remove(marca);
    exito = true;
}

int cCFD::recuperaPendiente(long tipo, const QString& serie, long noDocto, long fecha, cfdi::FormaCfdi forma)
{
    QString pendiente;
    try {
        pendiente = rutaPendiente(tipo, serie, noDocto);
    } catch (const cfdi::ErrorCfdi& e) {
        mensaje = e.mensaje();
        return -1;
    }
    const QString marca = pendiente + QStringLiteral(".enviado");
    const bool hayCopia = QFile::exists(pendiente);
    if (!hayCopia && !QFile::exists(marca)) return 0;

    QByteArray timbrado;
    QString errorServicio;
    ambiente = leeAmbienteTimbrado() == 0 ? 0 : 1;
    const cfdi::ConfigServicio config = cfdi::ConfigServicio::de(*instalacion);
    try {
        cfdi::OficinaFoliosSoap servicio(config);
        const cfdi::retornoExisteTimbrado r = servicio.dameComprobanteSerieFolio(
            config.usuario, config.password, RFCFiscal, cfdi::serieGuardada(serie), noDocto);
        if (r.existe) timbrado = r.xmlTimbrado;
        else if (!hayCopia) {
            // The request that went out was never stamped: a new attempt may go.
            QFile::remove(marca);
            return 0;
        }
    } catch (const cfdi::ErrorCfdi& e) {
        errorServicio = e.mensaje();
    }
    if (timbrado.isEmpty() && hayCopia) {
        QFile f(pendiente);
        if (f.open(QIODevice::ReadOnly)) timbrado = f.readAll();
    }
    if (timbrado.isEmpty()) {
        mensaje = QStringLiteral("No se pudo verificar con el proveedor si el documento ya fue timbrado; "
                                 "no se envió de nuevo. %1")
                      .arg(errorServicio);
        return -1;
    }
    try {
        leeTimbreDe(timbrado, forma);
    } catch (const cfdi::ErrorCfdi& e) {
        mensaje = e.mensaje();
        return -1;
    }
    QString error;
    if (!hayCopia && !escribe(pendiente, timbrado, error)) {
        mensaje = QStringLiteral("No se pudo guardar el comprobante timbrado en %1: %2").arg(pendiente, error);
        return -1;
    }
    if (!guardaTimbre(tipo, serie, noDocto, fecha, timbrado, forma)) return -1;
    QFile::remove(pendiente);
    QFile::remove(marca);
    return 1;
}

bool cCFD::guardaTimbre(long tipo, const QString& serie, long noDocto, long fecha, const QByteArray& timbrado,
                        cfdi::FormaCfdi forma)
{
    using cfdi::FormaCfdi;
    cfdi::DatosTimbre t;
    try {
        t = leeTimbreDe(timbrado, forma);
    } catch (const cfdi::ErrorCfdi& e) {
        mensaje = e.mensaje();
        return false;
    }
    // A stamp recovered from the provider or the pending folder must be this document's.
    if (t.folioCFDI.trimmed().toLong() != noDocto
        || t.serieCFDI.trimmed().compare(serie.trimmed(), Qt::CaseInsensitive) != 0) {
        mensaje = QStringLiteral("El comprobante timbrado (serie %1, folio %2) no corresponde al documento %3 %4; "
                                 "no se guardó.")
                      .arg(t.serieCFDI, t.folioCFDI, serie.trimmed(), QString::number(noDocto));
        return false;
    }
    // The retail addenda are added once the stamp is stored (below).
    const QByteArray& final = timbrado;
    const QByteArray cadena = cfdi::cadenaOriginalDeXml(final).cadena;
    const std::optional<QString> etiqueta =
        forma == FormaCfdi::V32 ? std::optional<QString>(dameTipoDocV32(static_cast<int>(tipo))) : std::nullopt;
    try {
        rutaXML = nombreArchivoXML(tipo, serie, noDocto, fecha, etiqueta);
    } catch (const cfdi::ErrorCfdi& e) {
        mensaje = e.mensaje();
        return false;
    }
    QString error;
    if (!escribe(rutaXML, final, error)) {
        mensaje = QStringLiteral("No se pudo escribir el archivo %1: %2. El comprobante timbrado se conserva en la "
                                 "carpeta de pendientes.")
                      .arg(rutaXML, error);
        return false;
    }
    codigoQR = certFunciones().dameQRCode((forma == FormaCfdi::V32 ? cfdi::textoQR32(t) : cfdi::textoQR(t)).toUtf8());
    xmlTimbrado = final;
    FbDatabase& db = query->database();
    try {
        // The stamp columns are kept together or not at all; the file above already holds
        // the stamped document, so a failure here loses nothing.
        UnidadTrabajo unidad(db);
        FbQuery u(db, &unidad.transaccion());
        // CFDI 3.2 stored every document, the multi-database receipt too, in DOCTO_.
        const bool mdb = tipo == cfdi::tipodoc::ReciboPagoMDB && forma != FormaCfdi::V32;
        u.setSQL(dameQueryGuardarTimbrado(mdb ? cfdi::tipodoc::ReciboPagoMDB : cfdi::tipodoc::Factura));
        u.paramByName(QStringLiteral("FEXML")).setBytes(final);
        u.paramByName(QStringLiteral("FECadOrig")).setBytes(cadena);
        u.paramByName(QStringLiteral("Sello")).setString(t.selloCFD);
        u.paramByName(QStringLiteral("NoAprob")).setInteger(noAprobacion);
        u.paramByName(QStringLiteral("NoCert")).setString(t.noCertificado);
        u.paramByName(QStringLiteral("AnioAprob")).setInteger(anioAprobacion);
        if (codigoQR.isEmpty()) u.paramByName(QStringLiteral("CodBarra")).setNull();
        else u.paramByName(QStringLiteral("CodBarra")).setBytes(codigoQR);
        u.paramByName(QStringLiteral("CFDISerie")).setString(t.serieCFDI);
        u.paramByName(QStringLiteral("CFDINoDocto")).setInteger(t.folioCFDI.toLong());
        u.paramByName(QStringLiteral("CFDIFecha")).setInteger(t.fechaCFDI.toLong());
        u.paramByName(QStringLiteral("CFDIHora")).setInteger(t.horaCFDI.toLong());
        u.paramByName(QStringLiteral("CFDIVersionTimbre")).setDouble(t.versionTimbre.toDouble());
        u.paramByName(QStringLiteral("CFDIUUID")).setString(t.uuid);
        u.paramByName(QStringLiteral("CFDIFechaTimbrado")).setInteger(t.fechaTimbrado.toLong());
        u.paramByName(QStringLiteral("CFDIHoraTimbrado")).setInteger(t.horaTimbrado.toLong());
        u.paramByName(QStringLiteral("CFDINoCertSAT")).setString(t.noCertificadoSAT);
        u.paramByName(QStringLiteral("CFDISelloSAT")).setString(t.selloSAT);
        u.paramByName(QStringLiteral("CFDILeyenda")).setString(t.leyenda);
        u.paramByName(QStringLiteral("CFDICadOrigTimbre")).setBytes(t.cadOrigTimbre.toUtf8());
        u.paramByName(QStringLiteral("CFDIAcuse")).setString(QString());
        u.paramByName(QStringLiteral("FEPROVEEDOR")).setString(instalacion->FEProveedor);
        u.paramByName(QStringLiteral("FEAMBIENTE")).setInteger(ambiente);
        if (!mdb) u.paramByName(QStringLiteral("CCPCodBarra")).setNull();
        u.paramByName(QStringLiteral("Tipo")).setInteger(tipo);
        u.paramByName(QStringLiteral("Serie")).setString(cfdi::serieGuardada(serie).toUpper());
        u.paramByName(QStringLiteral("NoDocto")).setInteger(noDocto);
        unidad.ejecuta([&] { u.execute(); });
        unidad.commit();
        // The retail addenda go in only now, with the stamp stored, so a block that names
        // the document's UUID carries it from the first stored and mailed XML.
        long cliente = 0;
        try {
            cliente = dameClienteDocto(tipo, serie, noDocto, mdb);
        } catch (const FbError& e) {
            mensaje = QStringLiteral("Error: %1").arg(e.mensaje());
            return true;  // the stamp is stored; only the addenda is missing
        }
        QByteArray conBloque = final;
        if (renuevaAddenda(tipo, serie, noDocto, fecha, cliente, conBloque, forma)) xmlTimbrado = conBloque;
    } catch (const FbError& e) {
        mensaje = QStringLiteral("El documento se timbró (UUID %1) pero no se pudo guardar el timbre: %2. "
                                 "El comprobante timbrado se conserva; al imprimir de nuevo se recupera sin "
                                 "timbrarlo otra vez.")
                      .arg(t.uuid, e.mensaje());
        if (DMValdrik && DMValdrik->logActividad)
            DMValdrik->logActividad->guardaRegistro(2, mensaje,
                                                    forma == FormaCfdi::V40 ? QStringLiteral("VldCFD02")
                                                                            : QStringLiteral("VldCFD"),
                                                    forma == FormaCfdi::V40 ? 252
                                                    : forma == FormaCfdi::V33 ? 4426
                                                                               : 3872,
                                                    QString(),
                                                    static_cast<int>(tipo), serie.trimmed(),
                                                    static_cast<int>(noDocto));
        return false;
    }
    return true;
}

void cCFD::verificaTimbrado(long tipo, const QString& serie, long noDocto)
{
    confirma();
    const cfdi::ConfigServicio config = cfdi::ConfigServicio::de(*instalacion);
    cfdi::retornoExisteTimbrado r;
    try {
        cfdi::OficinaFoliosSoap servicio(config);
        r = servicio.dameComprobanteSerieFolio(QString(), QString(), RFCFiscal, serie, noDocto);
    } catch (const cfdi::ErrorCfdi& e) {
        mensaje = QStringLiteral("%1 - %2").arg(1301).arg(e.mensaje());
        return;
    }
    if (!r.existe) return;
    ambiente = leeAmbienteTimbrado() == 0 ? 0 : 1;
    long fecha = r.fechaEmision;
    if (!r.xmlTimbrado.isEmpty()) {
        // The whole stamp, as a stamping stores it.
        if (!guardaTimbre(tipo, serie, noDocto, fecha, r.xmlTimbrado))
            mensaje = QStringLiteral("%1 - %2").arg(1302).arg(mensaje);
        return;
    }
    FbDatabase& db = query->database();
    try {
        UnidadTrabajo unidad(db);
        FbQuery u(db, &unidad.transaccion());
        u.setSQL(QStringLiteral("update %1 set CFDIFecha = :fecha, CFDIHora = :hora, CFDIUUID = :uuid, "
                                "CFDIFechaTimbrado = :fechat, CFDIHoraTimbrado = :horat "
                                "where Tipo = :tipo and Serie = :serie and NoDocto = :nodocto")
                     .arg(tabla("DOCTO_")));
        u.paramByName(QStringLiteral("fecha")).setInteger(r.fechaEmision);
        u.paramByName(QStringLiteral("hora")).setInteger(r.HoraEmision);
        u.paramByName(QStringLiteral("uuid")).setString(r.UUID);
        u.paramByName(QStringLiteral("fechat")).setInteger(r.fechaTimbrado);
        u.paramByName(QStringLiteral("horat")).setInteger(r.HoraTimbrado);
        u.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        u.paramByName(QStringLiteral("serie")).setString(serie);
        u.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        unidad.ejecuta([&] { u.execute(); });
        unidad.commit();
    } catch (const FbError& e) {
        mensaje = QStringLiteral("%1 - %2").arg(1303).arg(e.mensaje());
    }
}

bool cCFD::renuevaAddenda(long tipo, const QString& serie, long noDocto, long fecha, long cliente, QByteArray& xml,
                          cfdi::FormaCfdi forma)
{
    using cfdi::FormaCfdi;
    auto falla = [this](const QString& texto) {
        mensaje = (mensaje.trimmed().isEmpty() ? QString() : mensaje + QLatin1Char('\n'))
                  + QStringLiteral("Error: %1").arg(texto);
        return false;
    };
    const bool mdb = tipo == cfdi::tipodoc::ReciboPagoMDB && forma != FormaCfdi::V32;
    const std::optional<QString> etiqueta =
        forma == FormaCfdi::V32 ? std::optional<QString>(dameTipoDocV32(static_cast<int>(tipo))) : std::nullopt;
    FbDatabase& db = query->database();
    try {
        // CFDI 4.0 offers every chain; the 3.x forms knew up to Walmart.
        const QByteArray nuevo =
            refrescaAddenda(xml, tipo, serie, noDocto, cliente, forma == FormaCfdi::V40 ? 10 : 9);
        if (nuevo != xml) {
            UnidadTrabajo unidad(db);
            FbQuery u(db, &unidad.transaccion());
            u.setSQL(QStringLiteral("update %1 set FEXML = :FEXML where Tipo = :Tipo and Serie = :Serie and "
                                    "NoDocto = :NoDocto")
                         .arg(tabla(mdb ? "REPDO_" : "DOCTO_")));
            u.paramByName(QStringLiteral("FEXML")).setBytes(nuevo);
            u.paramByName(QStringLiteral("Tipo")).setInteger(tipo);
            u.paramByName(QStringLiteral("Serie")).setString(cfdi::serieGuardada(serie));
            u.paramByName(QStringLiteral("NoDocto")).setInteger(noDocto);
            unidad.ejecuta([&] { u.execute(); });
            unidad.commit();
            xml = nuevo;
        }
        rutaXML = nombreArchivoXML(tipo, serie, noDocto, fecha, etiqueta);
    } catch (const cfdi::ErrorCfdi& e) {
        return falla(e.mensaje());
    } catch (const FbError& e) {
        return falla(e.mensaje());
    }
    QString error;
    if (!escribe(rutaXML, xml, error)) return falla(error);
    return true;
}
