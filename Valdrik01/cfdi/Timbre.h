#pragma once
// What a stamped CFDI says about its stamp: read from the XML the stamping service
// returned, checked against the seal we sent, and the texts the printed representation
// shows (the stamp's original string, the legend, the verification QR text).

#include <QByteArray>
#include <QString>

namespace cfdi {

inline const QString kLeyendaCFDI = QStringLiteral("Este documento es una representación impresa de un CFDI");

struct DatosTimbre {
    // From the root element.
    QString noCertificado, serieCFDI, folioCFDI, fechaCFDI, horaCFDI, sello;
    QString rfcEmisor, rfcReceptor, total;
    // From the TimbreFiscalDigital.
    QString versionTimbre, uuid, fechaTimbrado, horaTimbrado, selloCFD, noCertificadoSAT, selloSAT;
    QString fechaTimbradoTexto;  // as written in the stamp
    QString cadOrigTimbre;       // the stamp's original string, as the SAT's stylesheet gives it
    QString leyenda = kLeyendaCFDI;
};

// Reads a stamped CFDI (retention CFDI when `retencion`). The reply is outside input:
// parsed without network or DTD and at most `limite` bytes. ErrorCfdi when it is not XML,
// carries no stamp or its stamp cannot be read.
DatosTimbre leeTimbre(const QByteArray& xml, bool retencion = false, qsizetype limite = 32 * 1024 * 1024);
// The same data without checking that the stamp is complete and without its original
// string (what the printed representation reads from any stored CFDI).
DatosTimbre leeComprobante(const QByteArray& xml, bool retencion = false, qsizetype limite = 32 * 1024 * 1024);

// The SAT verification address of the printed representation (CFDI 3.3/4.0 or retention).
QString textoQR(const DatosTimbre& t, bool retencion = false);

// A stamped CFDI 3.2 with its TimbreFiscalDigital 1.0 (lower-camel-case attributes);
// the same checks and errors as leeTimbre / leeComprobante.
DatosTimbre leeTimbre32(const QByteArray& xml, qsizetype limite = 32 * 1024 * 1024);
DatosTimbre leeComprobante32(const QByteArray& xml, qsizetype limite = 32 * 1024 * 1024);
// The original string of a TimbreFiscalDigital 1.0, which has no RfcProvCertif.
QString cadenaOriginalTimbre10(const DatosTimbre& t);
// The CFDI 3.2 verification text: no address, no fe, the total as ten integer digits
// and six decimals.
QString textoQR32(const DatosTimbre& t);

}  // namespace cfdi
