// Tickets of counter sales and stock exits, 40 columns of plain text sent raw to the
// receipt printer behind "LPT1". The port is written in text mode, so every "\n\r" of the
// layouts reaches the printer as CR LF CR, as those printers were always fed; letters
// outside ASCII go out in code page 850, the receipt printers' own character set.
#include "helpers/Vldponenombres.h"

#include "platform/db/FbDatabase.h"
#include "platform/grid/MascaraColumna.h"
#include "platform/raw/RawPort.h"
#include "platform/reloj/Reloj.h"
#include "platform/rutinas/RutinasBase.h"
#include "platform/ui/Mensajes.h"
#include "runtime/TDMValdrik.h"
#include "runtime/Vldlog.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

#include <QHash>
#include <cmath>

namespace {

const QChar kSI = QChar(15);
const QString kPuerto = QStringLiteral("LPT1");
const QString kSinImpresora = QStringLiteral("No hay comunicación con impresora, Verifique!!");
const QString kGuiones = QString(40, u'-');
const QString kIguales = QString(40, u'=');

}  // namespace

QByteArray cPNombres::textoTicket(const QString& texto)
{
    // The letters Spanish text needs, in code page 850; anything else unknown is "?".
    static const QHash<char16_t, char> tabla = {
        {u'Ç', char(0x80)}, {u'ü', char(0x81)}, {u'é', char(0x82)}, {u'â', char(0x83)}, {u'ä', char(0x84)},
        {u'à', char(0x85)}, {u'ç', char(0x87)}, {u'ê', char(0x88)}, {u'ë', char(0x89)}, {u'è', char(0x8A)},
        {u'ï', char(0x8B)}, {u'î', char(0x8C)}, {u'ì', char(0x8D)}, {u'Ä', char(0x8E)}, {u'É', char(0x90)},
        {u'ô', char(0x93)}, {u'ö', char(0x94)}, {u'ò', char(0x95)}, {u'û', char(0x96)}, {u'ù', char(0x97)},
        {u'Ö', char(0x99)}, {u'Ü', char(0x9A)}, {u'á', char(0xA0)}, {u'í', char(0xA1)}, {u'ó', char(0xA2)},
        {u'ú', char(0xA3)}, {u'ñ', char(0xA4)}, {u'Ñ', char(0xA5)}, {u'ª', char(0xA6)}, {u'º', char(0xA7)},
        {u'¿', char(0xA8)}, {u'¡', char(0xAD)}, {u'Á', char(0xB5)}, {u'Â', char(0xB6)}, {u'À', char(0xB7)},
        {u'Ê', char(0xD2)}, {u'Ë', char(0xD3)}, {u'È', char(0xD4)}, {u'Í', char(0xD6)}, {u'Î', char(0xD7)},
        {u'Ï', char(0xD8)}, {u'Ì', char(0xDE)}, {u'Ó', char(0xE0)}, {u'Ô', char(0xE2)}, {u'Ò', char(0xE3)},
        {u'Ú', char(0xE9)}, {u'Û', char(0xEA)}, {u'Ù', char(0xEB)}, {u'°', char(0xF8)}};
    QByteArray b;
    b.reserve(texto.size());
    for (QChar c : texto) {
        if (c.unicode() < 0x80)
            b += char(c.unicode());
        else
            b += tabla.value(c.unicode(), '?');
    }
    return b;
}

QString cPNombres::numeroTicket(double valor, int precision, int decimales)
{
    // Fixed point with thousands separators; a value with more whole digits than the
    // precision allows goes out in scientific notation rather than wrongly rounded.
    const double entero = std::floor(std::fabs(valor));
    const int digitos = entero < 1 ? 1 : int(std::floor(std::log10(entero))) + 1;
    if (digitos > precision) return QString::number(valor, 'E', std::max(precision - 1, 0));
    const QString formato = decimales > 0
                                ? QStringLiteral(",0.%1;-,0.%1").arg(QString(decimales, u'0'))
                                : QStringLiteral(",0;-,0");
    return MascaraColumna::numero(formato).texto(valor);
}

namespace {

QString fechaTicket(int fecha) { return MascaraColumna::fechaEntera().texto(fecha); }

// "%Ns" and "%-Ns": padded, never cut.
QString der(const QString& s, int ancho) { return s.rightJustified(ancho, u' '); }
QString izq(const QString& s, int ancho) { return s.leftJustified(ancho, u' '); }

// The printer of one ticket: opened once, closed on every path.
class Puerto {
public:
    bool abre()
    {
        abierto_ = port_.abre(kPuerto, archivoIniPrograma(), true);
        return abierto_;
    }
    void escribe(const QString& texto)
    {
        if (abierto_) port_.escribe(cPNombres::textoTicket(texto));
    }
    void escribeBytes(const QByteArray& b)
    {
        if (abierto_) port_.escribe(b);
    }
    ~Puerto()
    {
        if (abierto_) port_.cierra();
    }

private:
    RawPort port_;
    bool abierto_ = false;
};

}  // namespace

// ---------------------------------------------------------------- shared pieces

void cPNombres::abreTicket(const QString& sql, int tipo, const QString& serie, int folio)
{
    confirma();
    query->close();
    query->setSQL(sql);
    query->paramByName(QStringLiteral("TIPO")).set(tipo);
    query->paramByName(QStringLiteral("SERIE")).set(serie.trimmed().isEmpty() ? QStringLiteral(" ") : serie.trimmed());
    query->paramByName(QStringLiteral("NODOCTO")).set(folio);
    query->open();
}

QString cPNombres::sqlTicketLineas(bool salida) const
{
    // From the lines: a document without lines gives no row.
    const QString extra = salida
                              ? QStringLiteral(", c.Nombre as NomConc\nfrom %1 m\n"
                                               "left join %2 d on d.Tipo=m.Tipo and d.Serie=m.Serie and d.NoDocto=m.NoDocto\n"
                                               "left join %3 a on a.Codigo=m.CodArt\n"
                                               "left join %4 c on c.Codigo=d.CliPro\n")
                                    .arg(tabla(QStringLiteral("MOVTO_")), tabla(QStringLiteral("DOCTO_")),
                                         tabla(QStringLiteral("ARTIC_")), tabla(QStringLiteral("CSALI_")))
                              : QStringLiteral(", v.Nombre as NomVen\nfrom %1 m\n"
                                               "left join %2 d on d.Tipo=m.Tipo and d.Serie=m.Serie and d.NoDocto=m.NoDocto\n"
                                               "left join %3 a on a.Codigo=m.CodArt\n"
                                               "left join %4 v on v.Codigo=d.Vendedor\n")
                                    .arg(tabla(QStringLiteral("MOVTO_")), tabla(QStringLiteral("DOCTO_")),
                                         tabla(QStringLiteral("ARTIC_")), tabla(QStringLiteral("DIREC_")));
    return QStringLiteral("select d.Fecha, d.CliPro, d.Nombre, d.Observ as ObsDoc, m.CodArt, m.Cant1, "
                          "m.MNMonto, m.MNIDescto, m.MNImpto1, m.MNImpto2, a.Nombre as NomArt") +
           extra + QStringLiteral("where m.Tipo=:TIPO and m.Serie=:SERIE and m.NoDocto=:NODOCTO\norder by m.Linea");
}

QString cPNombres::encabezadoTicket(bool conHora, bool conSucursal)
{
    QString t;
    t += kSI + instalacion->asNomTck + QStringLiteral("\n\r");
    t += kSI + instalacion->direcc + QStringLiteral("\n\r");
    t += QStringLiteral("R.F.C.: %1       %2\n\r").arg(instalacion->regist, fechaTicket(int(numero("Fecha"))));
    if (conSucursal) t += QStringLiteral("Suc.: ") + kSI + instalacion->dirSucursal + QStringLiteral("\n\r");
    if (conHora)
        t += QStringLiteral("          Hora:  %1\n\r").arg(reloj::ahora().time().toString(QStringLiteral("HH:mm:ss")));
    t += kSI + instalacion->telefonos + QStringLiteral("\n\n\r");
    return t;
}

QString cPNombres::clienteTicket()
{
    QString t;
    t += kSI + der(QString::number(qRound64(numero("CliPro"))), 4) + u'-' + texto("Nombre").left(35) +
         QStringLiteral("\n\r");
    t += kSI + QStringLiteral("Vendedor: ") + texto("NomVen").left(35) +
         QStringLiteral("\n\n\r");
    return t;
}

QString cPNombres::observacionesTicket(const QString& obs)
{
    return izq(obs.left(40), 40) + QStringLiteral("\n\r") + izq(obs.mid(40, 40), 40) + QStringLiteral("\n\n\r");
}

// ---------------------------------------------------------------- plain delivery-note tickets

void cPNombres::ticketRemisionSimple(const QString& serie, int folio, bool conSucursal)
{
    abreTicket(sqlTicketLineas(false), 700, serie, folio);
    Puerto p;
    if (!p.abre()) {
        mensajes::error(kSinImpresora, QStringLiteral("Valdrik"));
        return;
    }
    const QString obs = texto("ObsDoc");
    p.escribe(encabezadoTicket(false, conSucursal));
    p.escribe(clienteTicket());
    p.escribe(QStringLiteral("NOTA DE VENTA                #%1%2\n\r").arg(serie.trimmed()).arg(folio));
    p.escribe(kGuiones + QStringLiteral("\n\r"));
    double subTotal = 0, descuentos = 0, impuestos = 0;
    while (!query->eof()) {
        const double monto = numero("MNMonto");
        p.escribe(izq(texto("CodArt").left(20), 20) + u' ' +
                  izq(texto("NomArt").left(19), 19) + QStringLiteral("\n\r"));
        p.escribe(der(QString::asprintf("%.0f", numero("Cant1")), 19) + u' ' +
                  der(numeroTicket(monto, 15, 2), 20) + QStringLiteral("\n\r"));
        subTotal += monto;
        descuentos += numero("MNIDescto");
        impuestos += numero("MNImpto1") +
                     numero("MNImpto2");
        query->next();
    }
    const double total = subTotal - descuentos + impuestos;
    p.escribe(kIguales + QStringLiteral("\n\r"));
    p.escribe(der(QStringLiteral("SUB-TOTAL: "), 20) + der(numeroTicket(subTotal, 15, 2), 20) + QStringLiteral("\n\r"));
    p.escribe(der(QStringLiteral(" DESCNTOS: "), 20) + der(numeroTicket(descuentos, 15, 2), 20) + QStringLiteral("\n\r"));
    p.escribe(der(QStringLiteral("  T.A.IVA: "), 20) + der(numeroTicket(subTotal - descuentos, 15, 2), 20) + QStringLiteral("\n\r"));
    p.escribe(der(QStringLiteral("   I.V.A.: "), 20) + der(numeroTicket(impuestos, 15, 2), 20) + QStringLiteral("\n\r"));
    p.escribe(der(QStringLiteral("    TOTAL: "), 20) + der(numeroTicket(total, 15, 2), 20) + QStringLiteral("\n\n\r"));
    p.escribe(izq(Num2Text(total, false), 40) + QStringLiteral("\n\n\r"));
    p.escribe(observacionesTicket(obs));
    p.escribe(QStringLiteral("\n\rGracias por su Preferencia!\n\r"));
    p.escribe(QStringLiteral("\n\r\n\r\n\r\n\r\n\r"));
    p.escribeBytes(QByteArray("\x1bi", 2));
}

void cPNombres::imprimeTicketRemision01(const QString& serie, int folio)
{
    ticketRemisionSimple(serie, folio, false);
}

void cPNombres::imprimeTicketRemision03(const QString& serie, int folio)
{
    ticketRemisionSimple(serie, folio, true);
}

// ---------------------------------------------------------------- extended delivery-note ticket

void cPNombres::imprimeTicketRemision02(const QString& serie, int folio, int unidadesTipoPrecio, int corte)
{
    int paso = 0;
    auto testigo = [&] {
        if (DMValdrik && DMValdrik->logActividad)
            DMValdrik->logActividad->guardaRegistro(1, QStringLiteral("Testigo Impresion"),
                                                    QStringLiteral("VldPoneNombres"), 15300 + ++paso,
                                                    QString(), 700, serie, folio);
    };
    testigo();
    confirma();
    testigo();
    const QString sql =
        QStringLiteral("select d.Fecha, d.CliPro, d.Nombre, d.Observ as ObsDoc, m.CodArt, m.Cant1, "
                       "cast(m.MNMonto as numeric(15,2)) as MNMonto, cast(m.MNIDescto as numeric(15,2)) as MNIDescto, "
                       "cast(m.MNImpto1 as numeric(15,2)) as MNImpto1, cast(m.MNImpto2 as numeric(15,2)) as MNImpto2, "
                       "m.pImpto1, m.pImpto2, a.Nombre as NomArt, v.Nombre as NomVen\n"
                       "from %1 d\n"
                       "left join %2 m on m.Tipo=d.Tipo and m.Serie=d.Serie and m.NoDocto=d.NoDocto\n"
                       "left join %3 a on a.Codigo=m.CodArt\n"
                       "left join %4 v on v.Codigo=d.Vendedor\n"
                       "where d.Tipo=:TIPO and d.Serie=:SERIE and d.NoDocto=:NODOCTO\norder by m.Linea")
            .arg(tabla(QStringLiteral("DOCTO_")), tabla(QStringLiteral("MOVTO_")), tabla(QStringLiteral("ARTIC_")),
                 tabla(QStringLiteral("DIREC_")));
    testigo();
    testigo();
    try {
        abreTicket(sql, 700, serie, folio);
        testigo();
    } catch (const FbError& e) {
        testigo();
        registraErrorArchivo(e.mensaje());
        throw;
    }
    testigo();
    Puerto p;
    const bool abierto = p.abre();
    testigo();

    QString t = encabezadoTicket(true, false);
    t += clienteTicket();
    t += QStringLiteral("NOTA DE VENTA                #%1%2\n\r").arg(serie.trimmed()).arg(folio);
    t += kGuiones + QStringLiteral("\n\r");
    testigo();
    double total = 0, descuentos = 0;
    const QString obs = texto("ObsDoc");
    while (!query->eof()) {
        const double cant = numero("Cant1");
        const double monto = numero("MNMonto");
        const double descto = numero("MNIDescto");
        const double importe = monto - descto + numero("MNImpto1") +
                               numero("MNImpto2");
        const double p1 = numero("pImpto1");
        const double p2 = numero("pImpto2");
        const QString codArt = texto("CodArt");
        t += izq(texto("NomArt").left(40), 40) + QStringLiteral("\n\r");
        if (cant != 0) {
            // a quantity that cannot be worked out cuts only this line short
            try {
                QString linea;
                if (unidadesTipoPrecio < 1) {
                    linea = der(numeroTicket(cant, 5, 0), 17) + u' ';
                } else {
                    // read on a statement of its own: the ticket's rows stay where they are
                    linea = der(dameUnidadesSegunTipoPrecio(codArt, cant), 17) + u' ';
                }
                t += linea;
                t += der(numeroTicket(importe / cant, 9, 2), 9) + u' ';
                t += der(numeroTicket(importe, 12, 2), 12);
            } catch (const std::exception&) {
            }
            t += QStringLiteral("\n\r");
        }
        if (p1 == 0) t += der(QStringLiteral(" "), 17) + u' ' + izq(QStringLiteral("Exento"), 22) + QStringLiteral("\n\r");
        total += importe;
        descuentos += descto + p1 * descto * 0.01 + p2 * descto * 0.01;
        query->next();
    }
    testigo();
    t += kIguales + QStringLiteral("\n\r");
    t += der(QStringLiteral("    TOTAL: "), 20) + der(numeroTicket(total, 15, 2), 20) + QStringLiteral("\n\n\r");
    if (descuentos != 0)
        t += QStringLiteral("Incluye $%1 de Descuento\n\n\r").arg(numeroTicket(descuentos, 14, 2));
    t += izq(Num2Text(total, false), 40) + QStringLiteral("\n\n\r");
    t += izq(obs.left(40), 40) + QStringLiteral("\n\r");
    t += izq(obs.mid(40, 40), 40) + QStringLiteral("\n\n\r");
    t += QStringLiteral("\n\rGracias por su Preferencia!\n\r");
    for (int i = 0; i < 8; ++i) t += QStringLiteral("\n\r");
    testigo();
    if (abierto) {
        testigo();
        p.escribe(t);
        if (corte != 0) {
            const QString codigos = instalacion->codCorteImpresora;
            if (!codigos.isEmpty()) {
                QByteArray b;
                for (const QString& item : codigos.split(u',')) {
                    bool ok = false;
                    const int v = item.trimmed().toInt(&ok);
                    if (ok && v >= 0 && v <= 255) b += char(v);
                }
                p.escribeBytes(b);
            } else {
                p.escribeBytes(QByteArray("\x1bi", 2));
            }
        }
        testigo();
    } else {
        registraErrorArchivo(QStringLiteral("No se puede establecer conexion con la impresora, Verifique!"));
    }
    testigo();
}

// ---------------------------------------------------------------- stock-exit ticket

void cPNombres::imprimeTicketSalida01(const QString& serie, int folio)
{
    abreTicket(sqlTicketLineas(true), 500, serie, folio);
    Puerto p;
    if (!p.abre()) {
        mensajes::error(kSinImpresora, QStringLiteral("Valdrik"));
        return;
    }
    p.escribe(encabezadoTicket(false, false));
    p.escribe(QStringLiteral("NOTA DE SALIDA               #%1%2\n\r").arg(serie.trimmed()).arg(folio));
    p.escribe(QStringLiteral("CONCEPTO: %1 %2\n\r")
                  .arg(der(QString::number(qRound64(numero("CliPro"))), 3), texto("NomConc").left(25)));
    p.escribe(kGuiones + QStringLiteral("\n\r"));
    const QString obs = texto("ObsDoc");
    double total = 0;
    while (!query->eof()) {
        const double cant = numero("Cant1");
        p.escribe(izq(texto("NomArt").left(40), 40) + QStringLiteral("\n\r"));
        p.escribe(izq(texto("CodArt").left(20), 20) +
                  der(numeroTicket(cant, 15, 2), 20) + QStringLiteral("\n\r"));
        total += cant;
        query->next();
    }
    p.escribe(kIguales + QStringLiteral("\n\r"));
    p.escribe(der(QStringLiteral("    TOTAL: "), 20) + der(numeroTicket(total, 15, 2), 20) + QStringLiteral("\n\n\r"));
    p.escribe(izq(obs.left(40), 40) + QStringLiteral("\n\r") + izq(obs.mid(40, 40), 40) + QStringLiteral("\n\n\r"));
    p.escribe(QStringLiteral("\n\r\n\r\n\r------------\n\r"));
    p.escribe(QStringLiteral("   Recibí\n\r\n\r"));
    p.escribe(QStringLiteral("\n\rVerifique la Mercancia, Gracias!\n\r"));
    for (int i = 0; i < 8; ++i) p.escribe(QStringLiteral("\n\r"));
    p.escribeBytes(QByteArray("\x1bi", 2));
}

// ---------------------------------------------------------------- payment note and receipt data

void cPNombres::imprimeReciboTenbrook01(const QString& serie, int folio)
{
    const QString movto = tabla(QStringLiteral("MOVTO_"));
    const QString sql =
        QStringLiteral("select d.Fecha, d.CliPro, d.Nombre, d.RegFed, d.Observ as ObsDoc, m.CodArt, m.Lote as Plazo, "
                       "m.MNMonto,\n"
                       " (select sum(x.MNMonto - x.MNIDescto) from %1 x where x.Tipo=sdo.TipoDoc and x.Serie=sdo.Serie "
                       "and x.NoDocto=sdo.NoDocto) as totDocto,\n"
                       " (select sum(x.MNImpto1) from %1 x where x.Tipo=sdo.TipoDoc and x.Serie=sdo.Serie "
                       "and x.NoDocto=sdo.NoDocto) as impDocto\n"
                       "from %1 m\n"
                       "left join %2 d on d.Tipo=m.Tipo and d.Serie=m.Serie and d.NoDocto=m.NoDocto\n"
                       "left join %3 sdo on sdo.Cliente=d.CliPro and sdo.Factura=m.CodArt and sdo.Plazo=m.Lote\n"
                       "where m.Tipo=:TIPO and m.MNMonto<>0 and m.Serie=:SERIE and m.NoDocto=:NODOCTO\n"
                       "order by m.Linea")
            .arg(movto, tabla(QStringLiteral("DOCTO_")), tabla(QStringLiteral("CCSDO_")));
    try {
        abreTicket(sql, 300004, serie, folio);
    } catch (const FbError&) {
        query->close();  // printed with empty values, as a receipt without lines
    }
    Puerto p;
    if (!p.abre()) {
        mensajes::error(kSinImpresora, QStringLiteral("Valdrik"));
        return;
    }
    const QString obs = texto("ObsDoc");
    QString t;
    t += kSI + instalacion->asNomTck + QStringLiteral("\n\r");
    t += kSI + instalacion->direcc + QStringLiteral("\n\r");
    t += QStringLiteral("R.F.C.: %1       %2\n\r").arg(instalacion->regist, fechaTicket(int(numero("Fecha"))));
    t += kSI + instalacion->telefonos + QStringLiteral("\n\n\r");
    t += kSI + der(QString::number(qRound64(numero("CliPro"))), 4) + u'-' + texto("Nombre").left(35) + QStringLiteral("\n\r");
    t += QStringLiteral("R.F.C.: %1\n\n\r").arg(texto("RegFed"));
    t += QStringLiteral("Expedido en: %1\n\n\r").arg(instalacion->lugarExpedicion.left(27));
    t += QStringLiteral("NOTA DE PAGO                #%1%2\n\r").arg(serie.trimmed()).arg(folio);
    t += QStringLiteral("Factura   Plazo   16% IVA        Total\n\r");
    t += kGuiones + QStringLiteral("\n\r");
    double total = 0, sumaAntes = 0, sumaIva = 0;
    while (query->active() && !query->eof()) {
        const double monto = numero("MNMonto");
        const double totDocto = numero("totDocto");
        const double antes = totDocto != 0 ? Redondea(monto / (numero("impDocto") / totDocto + 1), 2)
                                           : Redondea(monto * 0.86206896551724143874, 2);
        const double iva = monto - antes;
        t += izq(texto("CodArt").left(10), 10) + der(QString::number(qRound64(numero("Plazo"))), 5) +
             der(numeroTicket(iva, 10, 2), 10) + der(numeroTicket(antes, 15, 2), 15) + QStringLiteral("\n\r");
        total += monto;
        sumaAntes += antes;
        sumaIva += iva;
        query->next();
    }
    t += kIguales + QStringLiteral("\n\r");
    const double razon = sumaAntes == 0 ? 1.0 : sumaIva / sumaAntes + 1;
    const double subTotal = Redondea(total / razon, 2);
    t += der(QStringLiteral("SUB-TOTAL: "), 20) + der(numeroTicket(subTotal, 15, 2), 20) + QStringLiteral("\n\n\r");
    t += der(QStringLiteral("16% I.V.A.: "), 20) + der(numeroTicket(total - subTotal, 15, 2), 20) + QStringLiteral("\n\n\r");
    t += der(QStringLiteral("TOTAL: "), 20) + der(numeroTicket(total, 15, 2), 20) + QStringLiteral("\n\n\r");
    t += izq(Num2Text(total, false), 40) + QStringLiteral("\n\n\r");
    t += observacionesTicket(obs);
    t += QStringLiteral("\n\rGracias por su Preferencia!\n\r");
    for (int i = 0; i < 5; ++i) t += QStringLiteral("\n\r");
    p.escribe(t);
}

QString cPNombres::dameChequeyBancoRecPgo(const QString& serie, int folio)
{
    noCheque.clear();
    banco.clear();
    try {
        abreTicket(QStringLiteral("select * from %1 where TIPO=:TIPO and SERIE=:SERIE and NODOCTO=:NODOCTO and TIPOPAGO=2")
                       .arg(tabla(QStringLiteral("CAJON_"))),
                   300004, serie, folio);
        noCheque = texto("NOCHEQUE");
        banco = texto("BANCO");
    } catch (const FbError&) {
    }
    return noCheque;
}

QString cPNombres::dameFacturasRecPgo(const QString& serie, int folio)
{
    factura.clear();
    try {
        abreTicket(QStringLiteral("select CodArt from %1 where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO order by Linea")
                       .arg(tabla(QStringLiteral("MOVTO_"))),
                   300004, serie, folio);
        for (; !query->eof(); query->next()) {
            if (!factura.isEmpty()) factura += QStringLiteral(", ");
            factura += texto("CodArt");
        }
    } catch (const FbError&) {
    }
    return factura;
}
