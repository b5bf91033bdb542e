// CFDI 4.0 generation from the company's documents: the dispatcher by document kind and
// the invoice generator (invoices, returns, credit and debit notes, lease and fee
// receipts). The generator reads the document, fills a Comprobante40, lets the pre-stamp
// checks speak before anything is sealed, and only then writes the file and the row.
// It reads the settings and never writes them back: another workstation may have
// changed them meanwhile.
#include "cfdi/Comprobante40.h"
#include "cfdi/VldCFD.h"

#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

#include <QFile>
#include <QSaveFile>
#include <libxml/tree.h>

namespace {

struct Clase {
    const char* etiqueta;
    const char* tipoComprobante;
    bool credito;  // PPD when the document is on credit
};

// The kinds the invoice generator issues; any other type is refused.
const Clase* claseDe(long tipo)
{
    static const Clase factura{"FAC", "I", true};
    static const Clase devolucion{"NCRE", "E", false};
    static const Clase cargo{"NCGO", "I", true};
    static const Clase credito{"NCRE", "E", false};
    static const Clase creditoMultiple{"NCRM", "E", false};
    static const Clase arrendamiento{"RECARRE", "I", true};
    static const Clase honorarios{"RECHON", "I", true};
    using namespace cfdi::tipodoc;
    switch (tipo) {
    case Factura: return &factura;
    case Devolucion: return &devolucion;
    case NotaCargo: return &cargo;
    case NotaCredito: return &credito;
    case NotaCreditoMultiple: return &creditoMultiple;
    case ReciboArrendamiento: return &arrendamiento;
    case ReciboHonorarios: return &honorarios;
    default: return nullptr;
    }
}

QString cincoDigitos(const QString& texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return QString::number(ok && n > 0 ? n : 0).rightJustified(5, QLatin1Char('0'));
}

cfdi::Importe importe(const FbQuery& q, const QString& campo)
{
    return cfdi::Importe::deDouble(q.fieldByName(campo).asDouble());
}

}  // namespace

namespace {

// The SAT codes of a place of the geography catalog (country, state, municipality, town),
// by the place's keys; names for the countries whose codes the SAT does not list.
const char* kLugarCce =
    "left join %1 %2p on %2p.Pais = %3.Pais and %2p.Estado = 0 and %2p.Municipio = 0 and %2p.Poblacion = 0 and %2p.Colonia = 0 "
    "left join %1 %2e on %2e.Pais = %3.Pais and %2e.Estado = %3.Estado and %2e.Municipio = 0 and %2e.Poblacion = 0 and %2e.Colonia = 0 "
    "left join %1 %2m on %2m.Pais = %3.Pais and %2m.Estado = %3.Estado and %2m.Municipio = %3.Municipio and %2m.Poblacion = 0 and %2m.Colonia = 0 "
    "left join %1 %2l on %2l.Pais = %3.Pais and %2l.Estado = %3.Estado and %2l.Municipio = %3.Municipio and %2l.Poblacion = %3.Poblacion and %2l.Colonia = 0 ";

QString columnasLugar(const char* a)
{
    return QStringLiteral("%1p.ClaveCCE as %1pais, %1e.ClaveCCE as %1estado, %1e.Nombre as %1nomestado, "
                          "%1m.ClaveCCE as %1municipio, %1m.Nombre as %1nommunicipio, "
                          "%1l.ClaveCCE as %1poblacion, %1l.Nombre as %1nompoblacion")
        .arg(QLatin1String(a));
}

// An address of the customer or the consignee in the complement's codes.
cfdi::DomicilioCce domicilioCce(const FbQuery& q, const QString& a, const QString& calle, const QString& noExt,
                                const QString& noInt, int codPos, const QString& codPosEx)
{
    cfdi::DomicilioCce d;
    const QString pais = q.fieldByName(a + QStringLiteral("pais")).asString().trimmed();
    const bool mex = pais == QLatin1String("MEX");
    d.calle = calle;
    d.numeroExterior = noExt;
    d.numeroInterior = noInt;
    d.localidad = q.fieldByName(a + (mex ? QStringLiteral("poblacion") : QStringLiteral("nompoblacion"))).asString();
    d.municipio = q.fieldByName(a + (mex ? QStringLiteral("municipio") : QStringLiteral("nommunicipio"))).asString();
    d.codigoPostal = mex ? QString::number(codPos).rightJustified(5, QLatin1Char('0'))
                         : (codPosEx.trimmed().isEmpty() ? QString::number(codPos) : codPosEx);
    const bool conCodigo = mex || pais == QLatin1String("USA") || pais == QLatin1String("CAN");
    d.estado = q.fieldByName(a + (conCodigo ? QStringLiteral("estado") : QStringLiteral("nomestado"))).asString();
    d.pais = pais;
    return d;
}

}  // namespace

bool cCFD::llenaComercioExterior(cfdi::Comprobante40& c, long tipo, const QString& serie, long noDocto)
{
    const Instalacion& in = *instalacion;
    FbDatabase& db = query->database();
    cfdi::ComercioExterior20 e;
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("select d.Fecha, d.TCambio, d.EntregaEn, d.CCESubdivision, v.MonedaSAT, x.Convenido, "
                            "c.CCENumRegIdTribCli, c.Domicilio, c.NoExt, c.CodPos, c.CodPosEx, %6, "
                            "de.Nombre as nomdestinatario, de.CCENumRegIdTrib as destnumregidtrib, "
                            "de.Domicilio as destdomicilio, de.NoExt as destnoext, de.NoInt as destnoint, "
                            "de.CodPos as destcodpos, de.CodPosEx as destcodposex, %7 "
                            "from %1 d left join %2 c on c.Codigo = d.CliPro left join %3 v on v.Codigo = d.Divisa "
                            "left join %4 x on x.Tipo = d.Tipo and x.Serie = d.Serie and x.NoDocto = d.NoDocto "
                            "left join %5 de on de.Codigo = d.EntregaEn ")
                 .arg(tabla("DOCTO_"), tabla("CLIEN_"), tabla("DIVIS_"), tabla("DOCEX_"), tabla("DIREC_"),
                      columnasLugar("rec"), columnasLugar("des"))
             + QString::fromLatin1(kLugarCce).arg(tabla("CNTRY_"), QStringLiteral("rec"), QStringLiteral("c"))
             + QString::fromLatin1(kLugarCce).arg(tabla("CNTRY_"), QStringLiteral("des"), QStringLiteral("de"))
             + QStringLiteral("where d.Tipo = :tipo and d.Serie = :serie and d.NoDocto = :nodocto"));
    q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
    q.paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
    q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
    q.open();
    if (q.eof()) return false;
    // The invoice's currency as the CFDI states it (a national-currency document has no
    // currency row).
    const QString moneda = c.moneda;
    const long fecha = q.fieldByName(QStringLiteral("Fecha")).asInteger();
    e.incoterm = q.fieldByName(QStringLiteral("Convenido")).asString().trimmed();
    e.subdivision = q.fieldByName(QStringLiteral("CCESubdivision")).asString().trimmed();
    if (moneda == QLatin1String("MXN") || moneda == QLatin1String("USD")) {
        e.tipoCambioUSD = cfdi::Importe::deDouble(q.fieldByName(QStringLiteral("TCambio")).asDouble());
    } else {
        // The dollar's selling rate of the day before the invoice.
        FbQuery t(db, &tr);
        t.setSQL(QStringLiteral("select TCAMBIOV from %1 where FECHA = :fecha").arg(tabla("DOLAR_")));
        t.paramByName(QStringLiteral("fecha"))
            .setInteger(Fec2Date(static_cast<int>(fecha)).addDays(-1).toString(QStringLiteral("yyyyMMdd")).toLongLong());
        t.open();
        if (!t.eof()) e.tipoCambioUSD = cfdi::Importe::deDouble(t.fieldByName(QStringLiteral("TCAMBIOV")).asDouble());
    }
    if (in.regimenFiscal != 0) e.emisorCurp = in.repLegalCURP;
    e.emisor.calle = in.FEDFCalle.trimmed();
    e.emisor.numeroExterior = in.FEDFNoExt;
    e.emisor.colonia = in.cfdiCCEColonia;
    e.emisor.localidad = in.cfdiCCEPoblacion;
    e.emisor.municipio = in.cfdiCCEMunicipio;
    e.emisor.estado = in.cfdiCCEEstado.trimmed();
    e.emisor.pais = QStringLiteral("MEX");
    e.emisor.codigoPostal = in.cfdiCCECodPostal.trimmed();
    e.receptorNumRegIdTrib = q.fieldByName(QStringLiteral("CCENumRegIdTribCli")).asString().trimmed();
    const int noExt = q.fieldByName(QStringLiteral("NoExt")).asInteger();
    e.receptor = domicilioCce(q, QStringLiteral("rec"), q.fieldByName(QStringLiteral("Domicilio")).asString().trimmed(),
                              noExt >= 1 ? QString::number(noExt) : QString(), QString(),
                              q.fieldByName(QStringLiteral("CodPos")).asInteger(),
                              q.fieldByName(QStringLiteral("CodPosEx")).asString());
    if (q.fieldByName(QStringLiteral("EntregaEn")).asInteger() >= 1) {
        cfdi::DestinatarioCce d;
        d.nombre = q.fieldByName(QStringLiteral("nomdestinatario")).asString();
        d.numRegIdTrib = q.fieldByName(QStringLiteral("destnumregidtrib")).asString();
        d.domicilio = domicilioCce(q, QStringLiteral("des"), q.fieldByName(QStringLiteral("destdomicilio")).asString().trimmed(),
                                   q.fieldByName(QStringLiteral("destnoext")).asString(),
                                   q.fieldByName(QStringLiteral("destnoint")).asString(),
                                   q.fieldByName(QStringLiteral("destcodpos")).asInteger(),
                                   q.fieldByName(QStringLiteral("destcodposex")).asString());
        e.destinatario = d;
    }
    q.close();

    const bool pesos = c.moneda == QLatin1String("MXN");
    q.setSQL(QStringLiteral("select m.CodArt, m.Cant1, m.Cant2, m.PUnit, m.Monto, m.MNPUnit, m.MNMonto, "
                            "a.CCEFraccionArancelaria, a.CCEEnviarCantS, u.ClaveCCE as uniclavecce, "
                            "uc.ClaveCCE as cceuniutilizar from %1 m left join %2 a on a.Codigo = m.CodArt "
                            "left join %3 u on u.Codigo = a.UVta left join %3 uc on uc.Codigo = a.CCEUnidadUtilizar "
                            "where m.Tipo = :tipo and m.Serie = :serie and m.NoDocto = :nodocto order by m.Linea")
                 .arg(tabla("MOVTO_"), tabla("ARTIC_"), tabla("UNIDA_")));
    q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
    q.paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
    q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
    for (q.open(); !q.eof(); q.next()) {
        cfdi::MercanciaCce m;
        m.noIdentificacion = q.fieldByName(QStringLiteral("CodArt")).asString().trimmed();
        m.fraccionArancelaria = q.fieldByName(QStringLiteral("CCEFraccionArancelaria")).asString().trimmed();
        // Amounts in the document's currency; the model turns them into dollars.
        m.importe = importe(q, pesos ? QStringLiteral("MNMonto") : QStringLiteral("Monto"));
        m.valorUnitario = importe(q, pesos ? QStringLiteral("MNPUnit") : QStringLiteral("PUnit"));
        m.unitarioPorCantidad = q.fieldByName(QStringLiteral("CCEEnviarCantS")).asInteger() >= 1;
        m.cantidadAduana = importe(q, m.unitarioPorCantidad ? QStringLiteral("Cant2") : QStringLiteral("Cant1"));
        m.unidadAduana = q.fieldByName(m.unitarioPorCantidad ? QStringLiteral("cceuniutilizar")
                                                             : QStringLiteral("uniclavecce")).asString().trimmed();
        e.mercancias.push_back(m);
    }
    tr.commit();
    c.comercioExterior = e;
    return true;
}

double cCFD::redondeoPac(double valor)
{
    return cfdi::redondeoPac(cfdi::Importe::deDouble(valor)).aDouble();
}

int cCFD::numeroDecimales(const QString& moneda)
{
    return cfdi::numeroDecimales(moneda);
}

QString cCFD::borraEspaciosExtras(const QString& texto)
{
    return texto.simplified();
}

QString cCFD::borraGuiones(const QString& texto)
{
    QString t = texto.trimmed();
    t.remove(QLatin1Char('-'));
    t.remove(QLatin1Char(' '));
    return t;
}

QString cCFD::nombreArchivoXML(long tipo, const QString& serie, long noDocto, long fecha,
                               const std::optional<QString>& etiqueta)
{
    QString carpeta;
    try {
        carpeta = dameRutaCompletaXML(fecha, true);
    } catch (const cfdi::ErrorCfdi&) {
        carpeta = dameRutaCompletaXML(fecha, false);
    }
    return QStringLiteral("%1/%2-%3%4%5%6.xml")
        .arg(carpeta, RFCFiscal, etiqueta ? *etiqueta : dameTipoDoc(static_cast<int>(tipo)), serie.trimmed(),
             QString::number(noDocto),
             tipo == cfdi::tipodoc::Devolucion ? QStringLiteral("-D") : QString());
}

QByteArray cCFD::generarXMLCFDv40(long tipo, const QString& serie, long noDocto, const QString& texto,
                                  bool opcion1, bool opcion2, bool addenda)
{
    using namespace cfdi::tipodoc;
    if (tipo == ReciboPago) return generarXMLCFDv40RecPgo(tipo, serie, noDocto, texto, opcion1, opcion2, addenda);
    if (tipo == Traslado) return generarXMLCFDv40Traslado(tipo, serie, noDocto, texto, opcion1, opcion2, addenda);
    if (tipo == ReciboPagoMDB)
        return generarXMLCFDv40RecPgoMulDB(tipo, serie, noDocto, texto, opcion1, opcion2, addenda);
    if (tipo == FacturaGlobal || esFacturaGlobal)
        return generarXMLCFDv40FacGlobal(tipo, serie, noDocto, texto, opcion1, opcion2, addenda);
    return generarXMLCFDv40Normal(tipo, serie, noDocto, texto, opcion1, opcion2, addenda);
}

QByteArray cCFD::generarXMLCFDv40Normal(long tipo, const QString& serie, long noDocto, const QString&,
                                        bool, bool, bool addenda)
{
    return generaNormal(tipo, serie, noDocto, cfdi::FormaCfdi::V40, addenda);
}

QByteArray cCFD::generaNormal(long tipo, const QString& serie, long noDocto, cfdi::FormaCfdi forma, bool addenda)
{
    exito = false;
    const bool v33 = forma == cfdi::FormaCfdi::V33;
    const Clase* clase = claseDe(tipo);
    if (!clase) {
        mensaje = QStringLiteral("El tipo de documento %1 no se puede emitir como CFDI %2 de ingreso o egreso.")
                      .arg(tipo)
                      .arg(v33 ? QStringLiteral("3.3") : QStringLiteral("4.0"));
        return QByteArray();
    }
    const Instalacion& in = *instalacion;
    FbDatabase& db = query->database();
    cfdi::Comprobante40 c;
    c.forma = forma;
    long fecha = 0;
    bool extranjero = false;
    int cliente = 0;
    bool codigosDelCliente = false;
    bool conCartaPorte = false;
    QString idCCP;
    try {
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        // The header with its customer, currency, payment type and origin document.
        q.setSQL(QStringLiteral(
                     "select d.Fecha, d.HoraFin, d.CliPro, d.RegFed, d.Nombre, d.Divisa, d.TCambio, "
                     "d.FiscCPgo, d.CFDI33UsoCFDI, d.CFDITipoRelacion, d.CAPOActivo, c.UsaAddenda, c.CodPos, c.CFDIRazonSocial, "
                     "c.CFDIRegFiscal, c.CCEConComplemento, c.CCENumRegIdTribCli, v.MonedaSAT, "
                     "p.ClaveSAT as FormaPagoSAT, o.CFDIUUID as relcfdiuuid, pa.ClaveSAT as PaisSAT "
                     "from %1 d left join %2 c on c.Codigo = d.CliPro "
                     "left join %3 v on v.Codigo = d.Divisa "
                     "left join %4 p on p.Codigo = d.MetodoPago "
                     "left join %1 o on o.Tipo = d.OriTipo and o.Serie = d.OriSerie and o.NoDocto = d.OriNoDocto "
                     "left join %5 pa on pa.Pais = c.Pais and pa.Estado = 0 and pa.Municipio = 0 and "
                     "pa.Poblacion = 0 and pa.Colonia = 0 "
                     "where d.Tipo = :tipo and d.Serie = :serie and d.NoDocto = :nodocto")
                     .arg(tabla("DOCTO_"), tabla("CLIEN_"), tabla("DIVIS_"), tabla("TPPGO_"), tabla("CNTRY_")));
        q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        q.paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
        q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        q.open();
        if (q.eof()) {
            mensaje = QStringLiteral("++ Error: El documento no existe o no ha sido grabado.");
            return QByteArray();
        }
        fecha = q.fieldByName(QStringLiteral("Fecha")).asInteger();
        cliente = q.fieldByName(QStringLiteral("CliPro")).asInteger();
        codigosDelCliente = q.fieldByName(QStringLiteral("UsaAddenda")).asInteger() == 9;
        // An invoice whose goods travel by road carries the bill of lading.
        conCartaPorte = tipo == cfdi::tipodoc::Factura && Instalacion::esCartaPorte()
                        && q.fieldByName(QStringLiteral("CAPOActivo")).asInteger() != 0;
        const QTime hora = Hora2Date(q.fieldByName(QStringLiteral("HoraFin")).asInteger());
        c.fecha = QDateTime(Fec2Date(static_cast<int>(fecha)), hora.isValid() ? hora : QTime(0, 0));
        c.serie = serie.trimmed();
        c.folio = QString::number(noDocto);
        c.tipoDeComprobante = QLatin1String(clase->tipoComprobante);
        c.metodoPago = clase->credito && q.fieldByName(QStringLiteral("FiscCPgo")).asInteger() != 0
                           ? QStringLiteral("PPD") : QStringLiteral("PUE");
        const QString formaPago = q.fieldByName(QStringLiteral("FormaPagoSAT")).asString().trimmed();
        c.formaPago = formaPago.isEmpty() ? QStringLiteral("99") : formaPago;
        const int divisa = q.fieldByName(QStringLiteral("Divisa")).asInteger();
        const bool pesos = divisa < 1;
        if (!pesos) {
            c.moneda = q.fieldByName(QStringLiteral("MonedaSAT")).asString().trimmed();
            c.tipoCambio = cfdi::redondea(importe(q, QStringLiteral("TCambio")), 4);
        }
        const int dePedido = in.FEDECodPos.trimmed().toInt();
        c.lugarExpedicion = cincoDigitos(dePedido >= 1 ? in.FEDECodPos : in.FEDFCodPos);
        c.emisor.rfc = borraEspaciosExtras(borraGuiones(RFCFiscal));
        c.emisor.nombre = borraEspaciosExtras(in.FENombreFiscalXML);
        c.emisor.regimenFiscal = borraEspaciosExtras(in.FE33RegFiscal);
        c.receptor.rfc = borraEspaciosExtras(borraGuiones(q.fieldByName(QStringLiteral("RegFed")).asString()));
        const QString razon = borraEspaciosExtras(q.fieldByName(QStringLiteral("CFDIRazonSocial")).asString());
        // CFDI 4.0 names the receiver as the SAT registers it; 3.3 took the document's name.
        if (v33)
            c.receptor.nombre = borraEspaciosExtras(q.fieldByName(QStringLiteral("Nombre")).asString());
        else
            c.receptor.nombre =
                (razon.isEmpty() ? borraEspaciosExtras(q.fieldByName(QStringLiteral("Nombre")).asString()) : razon)
                    .toUpper();
        c.receptor.domicilioFiscal = cincoDigitos(q.fieldByName(QStringLiteral("CodPos")).asString());
        c.receptor.regimenFiscal = q.fieldByName(QStringLiteral("CFDIRegFiscal")).asString().trimmed();
        c.receptor.usoCFDI = q.fieldByName(QStringLiteral("CFDI33UsoCFDI")).asString().trimmed();
        extranjero = tipo == cfdi::tipodoc::Factura
                                && q.fieldByName(QStringLiteral("CliPro")).asInteger() != cfdi::kClienteCancelado
                                && q.fieldByName(QStringLiteral("CCEConComplemento")).asInteger() != 0;
        if (extranjero) {
            c.receptor.numRegIdTrib = q.fieldByName(QStringLiteral("CCENumRegIdTribCli")).asString().trimmed();
            c.receptor.residenciaFiscal = q.fieldByName(QStringLiteral("PaisSAT")).asString().trimmed();
        }
        // Related CFDI: the origin document's, by kind.
        const QString tipoRelacion = q.fieldByName(QStringLiteral("CFDITipoRelacion")).asString().trimmed();
        const QString uuidOrigen = q.fieldByName(QStringLiteral("relcfdiuuid")).asString().trimmed();
        if (!uuidOrigen.isEmpty()) {
            QString relacion;
            switch (tipo) {
            case cfdi::tipodoc::Devolucion: relacion = QStringLiteral("03"); break;
            case cfdi::tipodoc::NotaCargo: relacion = QStringLiteral("02"); break;
            case cfdi::tipodoc::NotaCredito: relacion = tipoRelacion.isEmpty() ? QStringLiteral("01") : tipoRelacion; break;
            case cfdi::tipodoc::NotaCreditoMultiple: relacion = QStringLiteral("01"); break;
            default: break;
            }
            if (!relacion.isEmpty()) c.relacionados.push_back({relacion, {uuidOrigen}});
        }
        q.close();

        // ... and the document's own list of related CFDI.
        q.setSQL(QStringLiteral("select UUID from %1 where Tipo = :tipo and Serie = :serie and NoDocto = :nodocto")
                     .arg(tabla("DOCDR_")));
        q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        q.paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie).toUpper());
        q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        cfdi::CfdiRelacionados lista{tipoRelacion, {}};
        for (q.open(); !q.eof(); q.next()) lista.uuids << q.fieldByName(QStringLiteral("UUID")).asString().trimmed();
        if (!lista.uuids.isEmpty()) c.relacionados.push_back(lista);
        q.close();

        // The lines with their article, unit, taxes and withholdings.
        const QString mn = pesos ? QStringLiteral("MN") : QString();
        q.setSQL(QStringLiteral(
                     "select m.CodArt, m.Cant1, m.PUnit, m.MNPUnit, m.IDescto, m.MNIDescto, m.Monto, m.MNMonto, "
                     "m.Ret1, m.Ret2, m.pRet1, m.pRet2, m.Observ as movtoobserv, a.ClaveSAT as claveprodserv, "
                     "(select first 1 ac.CODPROV from %6 ac where ac.CODART = m.CodArt and ac.PROVEEDOR = :cliente) "
                     "as codartcliente, "
                     "a.CFDIDescripcion, coalesce(a.Nombre, m.CodArt) as nomart, a.PredialCuenta, "
                     "u.Nombre as nomuni, u.ClaveSAT as uniclavesat, "
                     "i1.Codigo as i1codimpt, i1.ClaveSAT as i1clavesat, i1.FactorSAT as i1factorsat, i1.ImptoN as i1impton, "
                     "i2.Codigo as i2codimpt, i2.ClaveSAT as i2clavesat, i2.FactorSAT as i2factorsat, i2.ImptoN as i2impton, "
                     "r1.ClaveSAT as tr1clavesat, r1.FactorSAT as tr1factorsat, "
                     "r2.ClaveSAT as tr2clavesat, r2.FactorSAT as tr2factorsat "
                     "from %1 m left join %2 a on a.Codigo = m.CodArt left join %3 u on u.Codigo = a.UVta "
                     "left join %4 i1 on i1.Codigo = a.Impto1 left join %4 i2 on i2.Codigo = a.Impto2 "
                     "left join %5 r1 on r1.Codigo = m.TRet1 left join %5 r2 on r2.Codigo = m.TRet2 "
                     "where m.Tipo = :tipo and m.Serie = :serie and m.NoDocto = :nodocto order by m.Linea")
                     .arg(tabla("MOVTO_"), tabla("ARTIC_"), tabla("UNIDA_"), tabla("IMPTO_"), tabla("CLIDE_"),
                          tabla("ARTCL_")));
        q.paramByName(QStringLiteral("cliente")).setInteger(cliente);
        q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        q.paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
        q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        const auto tasa = [](double porcentaje) {
            return cfdi::Importe::deDouble(porcentaje).por(cfdi::Importe::deMicros(10'000));
        };
        for (q.open(); !q.eof(); q.next()) {
            cfdi::Concepto k;
            k.claveProdServ = q.fieldByName(QStringLiteral("claveprodserv")).asString().trimmed();
            k.noIdentificacion = q.fieldByName(QStringLiteral("CodArt")).asString().trimmed();
            // Retail chains that identify articles by their own codes.
            const QString delCliente = q.fieldByName(QStringLiteral("codartcliente")).asString().trimmed();
            if (codigosDelCliente && !delCliente.isEmpty()) k.noIdentificacion = delCliente;
            k.cantidad = importe(q, QStringLiteral("Cant1"));
            k.claveUnidad = q.fieldByName(QStringLiteral("uniclavesat")).asString().trimmed();
            k.unidad = q.fieldByName(QStringLiteral("nomuni")).asString().trimmed();
            const QString desc = q.fieldByName(QStringLiteral("CFDIDescripcion")).asString().trimmed();
            k.descripcion = desc.isEmpty() ? q.fieldByName(QStringLiteral("nomart")).asString() : desc;
            if (in.restCFDIJuntarObserDetalle != 0)
                k.descripcion = borraEspaciosExtras(
                    k.descripcion + QLatin1Char(' ') + q.fieldByName(QStringLiteral("movtoobserv")).asString().trimmed());
            k.valorUnitario = importe(q, mn + QStringLiteral("PUnit"));
            k.descuento = importe(q, mn + QStringLiteral("IDescto"));
            const cfdi::Importe base = cfdi::redondea(importe(q, mn + QStringLiteral("Monto")), 2)
                                       - cfdi::redondea(k.descuento, 2);
            if (base > cfdi::Importe()) {
                for (const char* i : {"i1", "i2"}) {
                    const QString p = QLatin1String(i);
                    if (q.fieldByName(p + QStringLiteral("codimpt")).isNull()) continue;
                    // One rate for the concept and the summary: the tax's own.
                    k.traslados.push_back({q.fieldByName(p + QStringLiteral("clavesat")).asString().trimmed(),
                                           q.fieldByName(p + QStringLiteral("factorsat")).asString().trimmed(),
                                           tasa(q.fieldByName(p + QStringLiteral("impton")).asDouble()), {}, {}});
                }
                for (int r = 1; r <= 2; ++r) {
                    if (q.fieldByName(QStringLiteral("Ret%1").arg(r)).asDouble() <= 0) continue;
                    k.retenciones.push_back({q.fieldByName(QStringLiteral("tr%1clavesat").arg(r)).asString().trimmed(),
                                             q.fieldByName(QStringLiteral("tr%1factorsat").arg(r)).asString().trimmed(),
                                             tasa(q.fieldByName(QStringLiteral("pRet%1").arg(r)).asDouble()), {}, {}});
                }
            }
            if (tipo == cfdi::tipodoc::ReciboArrendamiento)
                k.cuentaPredial = q.fieldByName(QStringLiteral("PredialCuenta")).asString().trimmed();
            c.conceptos.push_back(k);
        }
        q.close();

        // Local taxes and retentions, one per tax and rate, retentions first.
        q.setSQL(QStringLiteral("select r.Codigo, r.PImpto1, coi.Nombre, coi.TIPO, sum(r.Impto1) as impto1, "
                                "sum(r.MnImpto1) as mnimpto1 from %1 r left join %2 coi on coi.Codigo = r.Codigo "
                                "where r.Tipo = :tipo and r.Serie = :serie and r.NoDocto = :nodocto "
                                "group by coi.TIPO, r.Codigo, r.PImpto1, coi.Nombre order by coi.TIPO desc, r.Codigo")
                     .arg(tabla("OTIMP_"), tabla("CATOI_")));
        q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        q.paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie).toUpper());
        q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        for (q.open(); !q.eof(); q.next()) {
            c.impuestosLocales.push_back({q.fieldByName(QStringLiteral("TIPO")).asInteger() == 1,
                                          q.fieldByName(QStringLiteral("Nombre")).asString().trimmed(),
                                          cfdi::redondea(importe(q, QStringLiteral("PImpto1")), 2),
                                          cfdi::redondea(importe(q, mn + QStringLiteral("impto1")), 2)});
        }
        q.close();
        if (conCartaPorte) {
            c.cartaPorte = leeCartaPorte(q, tipo, serie, noDocto, c.emisor.rfc, c.emisor.nombre, forma);
            idCCP = c.cartaPorte->idCCP;
        }
        tr.commit();
    } catch (const FbError& e) {
        // A query that failed ends the generation with its error, before anything is saved.
        mensaje = QStringLiteral("++ Error: No se pudo leer el documento: %1").arg(e.mensaje());
        return QByteArray();
    }
    c.decimalesRedondeo = in.decimalesRedondeo;
    if (extranjero && Instalacion::esCFDICCE()) {
        try {
            llenaComercioExterior(c, tipo, serie, noDocto);
        } catch (const FbError& e) {
            mensaje = QStringLiteral("++ Error: No se pudieron leer los datos de comercio exterior: %1").arg(e.mensaje());
            return QByteArray();
        }
    }
    if (in.cfdiDonatActivar == 1)
        c.donatarias = cfdi::Donatarias{in.cfdiDonatnoAutorizacion.trimmed(),
                                        Fec2Date(in.cfdiDonatfechaAutorizacion.trimmed().toInt()),
                                        in.cfdiDonatleyenda};

    return sellaYGuarda(c, tipo, serie, noDocto, fecha, &idCCP, false, std::nullopt, cliente, addenda);
}
