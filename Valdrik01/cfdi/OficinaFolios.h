#pragma once
// The stamping provider's SOAP service (port OficinaFoliosSoap): SOAP 1.1, document/
// literal, one POST per call, nothing retried. A fault, a transport error, an answer that
// is not XML or has no result all end the call with an ErrorCfdi carrying the text the
// user sees; the caller receives no record then.
//
// The calls that carry the issuer's PKCS#12 file and its password only go to an https
// address, and no envelope is ever written to a log.

#include "cfdi/VldCFD.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

class Instalacion;
struct _xmlNode;

namespace cfdi {

// Where and how the service is reached; from the installation settings.
struct ConfigServicio {
    QString direccion;   // the endpoint, scheme included
    QString espacio;     // the service namespace URI; SOAPAction = espacio + operation
    QString usuario;     // the service account
    QString password;
    int msConexion = 120000;
    int msEnvio = 300000;
    int msRecepcion = 300000;
    // Answers above this are refused before they are parsed.
    qsizetype limiteRespuesta = 32 * 1024 * 1024;
    QString archivoCA;   // authorities trusted for https; empty: the system's

    static ConfigServicio de(const Instalacion& in);
};

struct retornoTimbrado {
    QByteArray xmlTimbrado;
    int foliosRestantes = 0;
};

struct retornoCancelacion {
    QString mensaje, uuid, ack;
    int codigoEstatus = 0;
    QString estado, estatusCancelacion;
};

struct retornoExisteTimbrado {
    bool existe = false;
    long fechaEmision = 0, HoraEmision = 0, fechaTimbrado = 0, HoraTimbrado = 0;
    double total = 0;
    QString UUID;
    QByteArray xmlTimbrado;
};

struct idDoctos {
    QString uuid, serie;
    long nodocto = 0;
    double total = 0;
    QString rfcEmisor, rfcReceptor;
};

// The CFDI related to one: those it names (parents) and those that name it (children).
struct retornoDoctosRelacionados {
    QList<idDoctos> uuidPadres, uuidHijos;
};

struct retornoListaPendientes {
    bool hayPendientes = false;
    QList<idDoctos> listaDoctos;
};

struct retornoValidacion {
    QString codigoEstatus, estado, esCancelable, estatusCancelacion, validacionEFOS;
};

// A taxpayer's entry in the SAT list of article 69-B; an empty `nombre` means not listed.
struct retornoLista69B {
    QString rfc, nombre, situacion, oficioGlobal;
    long fechaSAT = 0, fechaDOF = 0;  // yyyymmdd
};

struct retornoAceptacionRechazo {
    QString respuesta, estatusUUID, uuid, ack;
};

// One parameter of a request: text, or bytes sent as base64.
struct ParametroSoap {
    QString nombre;
    QString texto;
    QByteArray bytes;
    bool esBytes = false;
};

class OficinaFoliosSoap {
public:
    explicit OficinaFoliosSoap(ConfigServicio config);

    retornoTimbrado timbrarCFD(const QString& rfc, const QByteArray& xml);
    retornoTimbrado timbrarCFDTest(const QString& rfc, const QByteArray& xml);
    retornoTimbrado timbrarRetencion(const QString& rfc, const QByteArray& xml);
    retornoTimbrado timbrarRetencionTest(const QString& rfc, const QByteArray& xml);
    retornoExisteTimbrado dameComprobanteSerieFolio(const QString& usuario, const QString& contrasena,
                                                    const QString& rfcEmisor, const QString& serie, long folio);
    retornoCancelacion cancelarCFDI(const QString& usuario, const QString& password, const QString& rfc,
                                    const QString& uuid, const QString& motivo, const QString& relacion,
                                    const QString& pfxPassword, const QByteArray& pfxArchivo);
    retornoCancelacion cancelarRetencion(const QString& usuario, const QString& password, const QString& rfc,
                                         const QString& uuid, const QString& motivo, const QString& relacion,
                                         const QString& pfxPassword, const QByteArray& pfxArchivo);
    retornoValidacion validarUUID(const QString& usuario, const QString& password, const QString& rfcEmisor,
                                  const QString& uuid);
    retornoValidacion validarXMLExpresion(const QString& usuario, const QString& password, const QString& rfcEmisor,
                                          const QString& expresion);
    retornoLista69B existeListaNegra(const QString& rfc);
    retornoListaPendientes pendientesCancelar(const QString& usuario, const QString& password, const QString& rfc);
    retornoAceptacionRechazo aceptarCancelacion(const QString& usuario, const QString& password, const QString& rfc,
                                                const QString& uuid, const QString& pfxPassword,
                                                const QByteArray& pfxArchivo);
    retornoAceptacionRechazo rechazoCancelacion(const QString& usuario, const QString& password, const QString& rfc,
                                                const QString& uuid, const QString& pfxPassword,
                                                const QByteArray& pfxArchivo);
    int existeyTieneFolios(const QString& usuario, const QString& password, const QString& rfc);
    retornoDoctosRelacionados documentosRelacionados(const QString& usuario, const QString& password,
                                                     const QString& rfcEmisor, const QString& uuid,
                                                     const QString& pfxPassword, const QByteArray& pfxArchivo);

    // The request envelope of an operation, as it goes on the wire (UTF-8).
    QByteArray sobre(const QString& operacion, const QList<ParametroSoap>& parametros) const;

    const ConfigServicio& config() const { return config_; }

private:
    // The children of the operation's result element by local name (text content);
    // throws ErrorCfdi on any failure. `conLlave` marks calls that carry the PFX.
    QMap<QString, QString> llama(const QString& operacion, const QList<ParametroSoap>& parametros,
                                 bool conLlave, QString* textoResultado = nullptr);
    // The same call, answering the parsed reply and its result element.
    DocXml llamaDoc(const QString& operacion, const QList<ParametroSoap>& parametros, bool conLlave,
                    const _xmlNode** resultado);
    retornoAceptacionRechazo responde(const QString& operacion, const QString& usuario, const QString& password,
                                      const QString& rfc, const QString& uuid, const QString& pfxPassword,
                                      const QByteArray& pfxArchivo);
    retornoTimbrado timbra(const QString& operacion, const QString& rfc, const QByteArray& xml);
    retornoCancelacion cancela(const QString& operacion, const QString& usuario, const QString& password,
                               const QString& rfc, const QString& uuid, const QString& motivo,
                               const QString& relacion, const QString& pfxPassword, const QByteArray& pfxArchivo);

    ConfigServicio config_;
};

}  // namespace cfdi
