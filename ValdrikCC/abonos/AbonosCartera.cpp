#include "abonos/AbonosCartera.h"

#include "dataobjects/Vlddmccmov.h"
#include "dataobjects/Vlddmccsdo.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/ini/IniFile.h"
#include "platform/reloj/Reloj.h"
#include "runtime/UnidadTrabajo.h"

#include <QFile>
#include <QStringDecoder>

namespace abonos {

namespace {

const QString kFuente = QStringLiteral("VldAbonosC");

// A balance above a cent either way is still open.
const QString kAbierto = QStringLiteral("(MnSaldo < -0.01 or MnSaldo > 0.01)");

QString tablaSaldos(UnidadTrabajo& u) { return u.contexto().tabla(QStringLiteral("CCSDO_")); }

// One look-up in a unit of its own that keeps nothing: it only reads.
template <class F>
auto consulta(FbDatabase& db, F&& f)
{
    UnidadTrabajo u(db);
    FbQuery q(u.baseDatos(), &u.transaccion());
    auto r = f(u, q);
    u.commit();
    return r;
}

}  // namespace

int hoyAMD()
{
    const QDate d = reloj::hoy();
    return d.year() * 10000 + d.month() * 100 + d.day();
}

std::optional<double> saldoCartera(FbDatabase& db, int cliente, const QString& factura, int plazo)
{
    return consulta(db, [&](UnidadTrabajo& u, FbQuery& q) -> std::optional<double> {
        q.setSQL(QStringLiteral("select MnSaldo from %1 where Cliente=:CLIENTE and Factura=:FACTURA "
                                "and Plazo=:PLAZO")
                     .arg(tablaSaldos(u)));
        q.paramByName(QStringLiteral("CLIENTE")).setInteger(cliente);
        q.paramByName(QStringLiteral("FACTURA")).setString(factura.trimmed());
        q.paramByName(QStringLiteral("PLAZO")).setInteger(plazo);
        q.open();
        if (q.eof()) return std::nullopt;
        return q.fieldByName(QStringLiteral("MNSALDO")).asDouble();
    });
}

RenglonAbono renglonManual(int cliente, const QString& factura, int plazo, int concepto,
                           double importe, double mnSaldo, int hoy)
{
    RenglonAbono r;
    r.referencia = QStringLiteral("CAM") + factura.trimmed();
    r.cliente = cliente;
    r.factura = factura.trimmed();
    r.plazo = plazo;
    r.fecha = hoy;
    r.fecVto = hoy;
    r.concepto = concepto;
    r.cargo = mnSaldo;
    r.abono = importe;
    r.observ = QStringLiteral("Abono capturado manualmente.");
    return r;
}

void aplicaAbonos(FbDatabase& db, const std::vector<RenglonAbono>& renglones)
{
    if (renglones.empty()) return;
    UnidadTrabajo u(db);
    cPNombres nombres(u);
    cDMCCSdo saldos(u);
    cDMCCMov movtos(u);
    movtos.tipoDoc = 0;
    movtos.noDocto = 0;
    movtos.serie.clear();
    int numero = 0;
    for (const RenglonAbono& r : renglones) {
        ++numero;
        const QString factura = r.factura.trimmed();
        QString cargoAbono;
        if (nombres.poneCCTipoMov(r.concepto) != cPNombres::kNoRegistrado)
            cargoAbono = nombres.FieldByName(QStringLiteral("CARGOABONO")).asString();
        // A payment whose balance row went away since it was listed would leave a
        // movement no balance accounts for.
        if (!saldos.existeSaldo(r.cliente, factura, r.plazo)) {
            const QString texto =
                QStringLiteral("Atención, no se ha podido encontrar registro de cartera para el "
                               "cliente (%1), documento (%2) plazo (%3) del renglón (%4); no se "
                               "aplicó ningún abono, verifique.")
                    .arg(r.cliente)
                    .arg(factura)
                    .arg(r.plazo)
                    .arg(numero);
            u.contexto().registra(texto, kFuente, __LINE__, r.referencia.trimmed());
            throw ErrorAbonos(texto);
        }
        saldos.updateSaldo(r.cliente, factura, r.plazo, r.abono, 1, cargoAbono, r.fecha);
        MovimientoCartera m;
        m.referencia = r.referencia.trimmed();
        m.fecha = r.fecha;
        m.cliente = r.cliente;
        m.factura = factura;
        m.plazo = r.plazo;
        m.fecVto = r.fecVto;
        m.tipo = r.concepto;
        m.divisa = 0;
        m.importe = r.abono;
        m.tCambio = 1;
        m.observaciones = r.observ.trimmed().left(80);
        movtos.insertMovto(m);
    }
    u.commit();
}

int damePlazoAbono(FbDatabase& db, int cliente, const QString& serie, int noDocto, int fecha)
{
    return consulta(db, [&](UnidadTrabajo& u, FbQuery& q) {
        q.setSQL(QStringLiteral("select min(Plazo) as PLAZO from %1 where Cliente=:CLIENTE and "
                                "Factura=:FACTURA and FecVto>=:FECHA and %2")
                     .arg(tablaSaldos(u), kAbierto));
        q.paramByName(QStringLiteral("CLIENTE")).setInteger(cliente);
        q.paramByName(QStringLiteral("FACTURA")).setString(serie.trimmed() + QString::number(noDocto));
        q.paramByName(QStringLiteral("FECHA")).setInteger(fecha);
        q.open();
        return q.eof() ? 0 : q.fieldByName(QStringLiteral("PLAZO")).asInteger();
    });
}

namespace {
std::optional<double> saldoAbierto(FbDatabase& db, int cliente, const QString& factura, int plazo)
{
    return consulta(db, [&](UnidadTrabajo& u, FbQuery& q) -> std::optional<double> {
        q.setSQL(QStringLiteral("select MnSaldo from %1 where Cliente=:CLIENTE and Factura=:FACTURA "
                                "and Plazo=:PLAZO and %2")
                     .arg(tablaSaldos(u), kAbierto));
        q.paramByName(QStringLiteral("CLIENTE")).setInteger(cliente);
        q.paramByName(QStringLiteral("FACTURA")).setString(factura);
        q.paramByName(QStringLiteral("PLAZO")).setInteger(plazo);
        q.open();
        if (q.eof()) return std::nullopt;
        return q.fieldByName(QStringLiteral("MNSALDO")).asDouble();
    });
}

// Whether a payment of the file was applied before: its reference, date, customer and
// document already have a movement.
bool yaAplicado(FbDatabase& db, const RenglonAbono& r)
{
    return consulta(db, [&](UnidadTrabajo& u, FbQuery& q) {
        q.setSQL(QStringLiteral("select count(*) as CUANTOS from %1 where Referencia=:REFERENCIA and "
                                "Fecha=:FECHA and Cliente=:CLIENTE and Factura=:FACTURA")
                     .arg(u.contexto().tabla(QStringLiteral("CCMOV_"))));
        q.paramByName(QStringLiteral("REFERENCIA")).setString(r.referencia);
        q.paramByName(QStringLiteral("FECHA")).setInteger(r.fecha);
        q.paramByName(QStringLiteral("CLIENTE")).setInteger(r.cliente);
        q.paramByName(QStringLiteral("FACTURA")).setString(r.factura);
        q.open();
        return q.fieldByName(QStringLiteral("CUANTOS")).asInteger() > 0;
    });
}
}  // namespace

bool existeSaldoAbono(FbDatabase& db, int cliente, const QString& factura, int plazo)
{
    return saldoAbierto(db, cliente, factura, plazo).has_value();
}

double dameSaldoAbono(FbDatabase& db, int cliente, const QString& factura, int plazo)
{
    return saldoAbierto(db, cliente, factura, plazo).value_or(0.0);
}

qint64 leeNumero(const QString& texto)
{
    qsizetype i = 0;
    while (i < texto.size() && texto[i] == u' ') ++i;
    qint64 n = 0;
    for (; i < texto.size() && texto[i] >= u'0' && texto[i] <= u'9'; ++i)
        n = n * 10 + (texto[i].unicode() - u'0');
    return n;
}

QString LineaOXXO::referencia() const
{
    return QStringLiteral("OXXO") + QString::number(fecha) +
           QString::number(hora * 10000 + minuto * 100);
}

LineaOXXO leeLineaOXXO(const QString& linea)
{
    // Positions count from 1 as the file's layout gives them.
    const auto campo = [&](int desde, int largo) { return linea.mid(desde - 1, largo); };
    LineaOXXO l;
    l.esPago = leeNumero(campo(1, 2)) == 1;
    if (!l.esPago) return l;
    l.fecha = static_cast<int>(leeNumero(campo(30, 8)));
    l.hora = static_cast<int>(leeNumero(campo(39, 2)));
    l.minuto = static_cast<int>(leeNumero(campo(42, 2)));
    // Character 70 of the whole units is not part of the amount.
    l.centavos = leeNumero(campo(63, 7) + campo(71, 2)) * 100 + leeNumero(campo(73, 2));
    bool ok = false;
    const double segundo = linea.mid(96).trimmed().toDouble(&ok);
    l.centavos2 = ok ? qRound64(segundo * 100) : 0;
    if (l.centavos == l.centavos2) {
        l.cliente = static_cast<int>(leeNumero(campo(45, 5)));
        l.documento = static_cast<int>(leeNumero(campo(50, 5)));
    } else {
        l.conSucursal = true;
        l.sucursal = static_cast<int>(leeNumero(campo(45, 3)));
        l.cliente = static_cast<int>(leeNumero(campo(48, 5)));
        l.documento = static_cast<int>(leeNumero(campo(53, 5)));
    }
    return l;
}

ResultadoImportacion importaLineasOXXO(FbDatabase& db, const QStringList& lineas,
                                       const QString& archivo, const QString& serie,
                                       int concepto, int codSucursal)
{
    ResultadoImportacion res;
    const QString ser = serie.trimmed();
    bool avisoSucursal = false;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const int numero = static_cast<int>(i + 1);
        const LineaOXXO l = leeLineaOXXO(lineas[i]);
        if (!l.esPago) continue;
        if (l.conSucursal && l.sucursal != codSucursal) {
            if (!avisoSucursal) {
                res.mensajes << QStringLiteral("El archivo de importación contiene el dato de Sucursal "
                                               "(%1) pero es diferente a la configurada en el sistema "
                                               "(%2), verifique.")
                                    .arg(l.sucursal)
                                    .arg(codSucursal);
                avisoSucursal = true;
            }
            continue;
        }
        RenglonAbono r;
        r.referencia = l.referencia();
        r.cliente = l.cliente;
        r.factura = ser + QString::number(l.documento);
        r.fecha = l.fecha;
        r.fecVto = l.fecha;
        r.concepto = concepto;
        r.abono = l.importe();
        r.observ = QStringLiteral("Archivo %1 de OXXO:").arg(archivo) + QLatin1Char('\n') + lineas[i];
        // Importing a file again must not pay its instalments a second time.
        if (yaAplicado(db, r)) {
            res.mensajes << QStringLiteral("El pago del documento (%1%2) para el cliente (%3) ubicado "
                                           "en el renglón (%4) del archivo a importar YA FUE APLICADO "
                                           "con la referencia (%5), verifique.")
                                .arg(ser)
                                .arg(l.documento)
                                .arg(l.cliente)
                                .arg(numero)
                                .arg(r.referencia);
            continue;
        }
        r.plazo = damePlazoAbono(db, l.cliente, ser, l.documento, l.fecha);
        const auto saldo = saldoAbierto(db, l.cliente, r.factura, r.plazo);
        if (!saldo) {
            res.mensajes << QStringLiteral("El documento (%1%2 Plz. %3) para el cliente (%4) ubicado en "
                                           "el renglón (%5) del archivo a importar NO TIENE SALDO, "
                                           "verifique.")
                                .arg(ser)
                                .arg(l.documento)
                                .arg(r.plazo)
                                .arg(l.cliente)
                                .arg(numero);
            continue;
        }
        r.cargo = *saldo;
        res.renglones.push_back(r);
    }
    return res;
}

ResultadoImportacion importaArchivoOXXO(FbDatabase& db, const QString& archivo,
                                        const QString& serie, int concepto, int codSucursal)
{
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly))
        throw ErrorAbonos(QStringLiteral("No se pudo leer el archivo %1: %2").arg(archivo, f.errorString()));
    const QByteArray bytes = f.readAll();
    QString texto;
    if (auto cod = QStringConverter::encodingForData(bytes)) {
        QStringDecoder dec(*cod);
        texto = dec(bytes);
        if (!texto.isEmpty() && texto[0] == QChar(0xFEFF)) texto.remove(0, 1);
    } else {
        texto = textoWindows1252(bytes);
    }
    QStringList lineas = texto.split(QLatin1Char('\n'));
    for (QString& l : lineas)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    // The final line break does not start another line.
    if (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();
    return importaLineasOXXO(db, lineas, archivo, serie, concepto, codSucursal);
}

}  // namespace abonos
