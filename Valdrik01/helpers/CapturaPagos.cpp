#include "helpers/CapturaPagos.h"

#include "dataobjects/Vlddmccmov.h"
#include "platform/db/FbDatabase.h"
#include "platform/rutinas/RutinasBase.h"
#include "runtime/UnidadTrabajo.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

#include <QDate>
#include <QLocale>
#include <cmath>

namespace pagos {

namespace {

QString serieDe(const QString& s) { return s.trimmed().isEmpty() ? QStringLiteral(" ") : s.trimmed(); }

QDate fechaDe(int yyyymmdd) { return QDate(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100); }
int enteroDe(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

// Thousands separators and two decimals whatever the machine's locale.
QString numeroFormato(double v) { return QLocale(QLocale::English, QLocale::UnitedStates).toString(v, 'f', 2); }

}  // namespace

std::optional<QString> limpiaCuenta(const QString& texto, QString* malo)
{
    QString t = texto.trimmed();
    t.remove(QLatin1Char(' '));
    while (t.contains(QLatin1String(",,"))) t.replace(QLatin1String(",,"), QLatin1String(","));
    if (t.isEmpty()) return t;
    for (const QString& g : t.split(QLatin1Char(','))) {
        if (g.trimmed().size() != 4) {
            if (malo) *malo = g.trimmed();
            return std::nullopt;
        }
    }
    return t;
}

QString mensajeCuenta(const QString& malo)
{
    return QStringLiteral("Atención, el no. de cuenta %1 debe ser estrictamente de 4 digitos o vacia, verifique.")
        .arg(malo);
}

std::vector<FormaPago> formasDePago(FbDatabase& db, const Instalacion& i, FiltroFormas filtro)
{
    QString w;
    if (filtro == FiltroFormas::ConClaveSat)
        w = QStringLiteral(" where ClaveSAT is not null and ClaveSAT<>'99' and ClaveSAT<>' '");
    else if (filtro == FiltroFormas::SinClaveSat)
        w = QStringLiteral(" where ClaveSAT is null or ClaveSAT='99'");
    std::vector<FormaPago> v;
    try {
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral("select Codigo, Nombre, ClaveSAT from %1%2 order by Codigo")
                     .arg(i.nombreTabla(QStringLiteral("TPPGO_")), w));
        q.open();
        for (; !q.eof(); q.next())
            v.push_back({q.field(0).asInteger(), q.field(1).asString(), q.field(2).asString()});
    } catch (const FbError&) {
        v.clear();
    }
    return v;
}

FormaCliente formaDelCliente(FbDatabase& db, const Instalacion& i, int cliente)
{
    FormaCliente f;
    try {
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral("select c.MetodoPago, c.NumCtaPago, t.ClaveSAT from %1 c left join %2 t on "
                                "t.Codigo=c.MetodoPago where c.Codigo=:CODIGO")
                     .arg(i.nombreTabla(QStringLiteral("CLIEN_")), i.nombreTabla(QStringLiteral("TPPGO_"))));
        q.paramByName(QStringLiteral("CODIGO")).set(cliente);
        q.open();
        if (!q.eof()) {
            f.metodoPago = q.field(0).asInteger();
            f.numCtaPago = q.field(1).asString();
            f.claveSat = q.field(2).asString();
        }
    } catch (const FbError&) {
        f = {};
    }
    return f;
}

FormaCliente formaAplicable(const FormaCliente& f, int feVersion)
{
    if (feVersion == 4 && (f.claveSat.trimmed().isEmpty() || f.claveSat.trimmed() == QLatin1String("99")))
        return {};
    return f;
}

Montos calculaMontos(const CobroContado& c, double montoPagar, double comision)
{
    Montos m;
    m.pesos = c.dolares > 0 ? c.tipoCambio * c.dolares : c.dolPesos;
    m.acumulado = c.efectivo + c.chMonto + c.tjMonto + c.vaMonto + m.pesos;
    m.aPagar = montoPagar + comision;
    if (m.aPagar > m.acumulado) {
        m.falta = true;
        m.cambio = QStringLiteral("¡¡ FALTAN ") + numeroFormato(m.aPagar - m.acumulado) + QStringLiteral(" !!");
    } else {
        m.cambioNumero = m.acumulado - m.aPagar;
        m.cambio = QString::number(m.cambioNumero, 'g', 15);
    }
    return m;
}

Comision calculaComision(double montoMostrado, const Comision& anterior, const Instalacion& i,
                         double tasa1, double tasa2)
{
    Comision c;
    c.tasa1 = tasa1;
    c.tasa2 = tasa2;
    const double a = montoMostrado - anterior.comision;
    if (!i.ComBancAvtivar || a <= i.ComBancMontoMin) return c;
    c.comision = a * i.ComBancPorcent * 0.01;
    if (i.ComBancIncluyeIVA) {
        const double base = c.comision / ((tasa1 + tasa2) * 0.01 + 1);
        c.impto1 = tasa1 * base * 0.01;
        c.impto2 = tasa2 * base * 0.01;
    } else {
        c.impto1 = tasa1 * c.comision * 0.01;
        c.impto2 = tasa2 * c.comision * 0.01;
        c.comision += c.impto1 + c.impto2;
    }
    return c;
}

QString preguntaComision(const Comision& c, const Instalacion& i)
{
    const QString f = i.ComBancIncluyeIVA
                          ? QStringLiteral("El pago con Tarjeta Generará una comisión del %1% IVA incluido que "
                                           "equivale a %2 pesos, acepta el cargo adicional?")
                          : QStringLiteral("El pago con Tarjeta Generará una comisión del %1% mas IVA que "
                                           "equivale a %2 pesos, acepta el cargo adicional?");
    return f.arg(QString::number(i.ComBancPorcent, 'f', 2), QString::number(c.comision, 'f', 2));
}

void grabaCobro(UnidadTrabajo& u, const ClaveDocto& d, const CobroContado& c, double cambio,
                const Comision& comision, const QString& usuario)
{
    const Instalacion& inst = u.contexto().settings();
    const QString cajon = u.contexto().tabla(QStringLiteral("CAJON_"));
    const QString serie = serieDe(d.serie);
    FbQuery q(u.baseDatos(), &u.transaccion());
    struct Fila {
        int tipoPago;
        double monto;
        QString ident, banco, cuenta, noCheque, beneficiario;
        int fecVto;
        QString autoriz;
        double tipoCambio;
    };
    const Fila filas[] = {
        {1, c.efectivo, {}, {}, {}, {}, {}, 0, QStringLiteral("0"), 0},
        {2, c.chMonto, c.chIdent, c.chBanco, c.chCuenta, c.chCheque, {}, c.chFecha, QStringLiteral("0"), 0},
        {3, c.tjMonto, c.tjMarca, {}, {}, c.tjNumero, c.tjTitular, c.tjVence, QString::number(c.tjAprobacion), 0},
        {4, c.vaMonto, c.vaEmisor, {}, {}, {}, {}, 0, QStringLiteral("0"), static_cast<double>(c.vaCantidad)},
        {5, c.dolares > 0 ? c.tipoCambio * c.dolares : c.dolPesos, {}, {}, {}, QString::number(c.dolares, 'g', 15), {}, 0,
         QStringLiteral("0"), c.tipoCambio},
        {0, cambio, {}, {}, {}, {}, {}, 0, QStringLiteral("0"), 0},
    };
    for (const Fila& f : filas) {
        u.ejecuta([&] {
            q.setSQL(QStringLiteral("select count(*) from %1 where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO "
                                    "and TipoPago=:TIPOPAGO")
                         .arg(cajon));
            q.paramByName(QStringLiteral("TIPO")).set(d.tipo);
            q.paramByName(QStringLiteral("SERIE")).setString(serie);
            q.paramByName(QStringLiteral("NODOCTO")).set(d.noDocto);
            q.paramByName(QStringLiteral("TIPOPAGO")).set(f.tipoPago);
            q.open();
            const bool existe = q.field(0).asInteger() > 0;
            q.close();
            if (existe)
                q.setSQL(QStringLiteral("update %1 set MontoPago=:MONTO, Ident=:IDENT, Banco=:BANCO, Cuenta=:CUENTA, "
                                        "NoCheque=:NOCHEQUE, Beneficiario=:BENEF, FecVto=:FECVTO, Autoriz=:AUTORIZ, "
                                        "TipoCambio=:TCAMBIO, Status=1 where Tipo=:TIPO and Serie=:SERIE and "
                                        "NoDocto=:NODOCTO and TipoPago=:TIPOPAGO")
                             .arg(cajon));
            else
                q.setSQL(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, TipoPago, MontoPago, Ident, Banco, Cuenta, "
                                        "NoCheque, Beneficiario, FecVto, Autoriz, TipoCambio, Status) values (:TIPO, "
                                        ":SERIE, :NODOCTO, :TIPOPAGO, :MONTO, :IDENT, :BANCO, :CUENTA, :NOCHEQUE, "
                                        ":BENEF, :FECVTO, :AUTORIZ, :TCAMBIO, 0)")
                             .arg(cajon));
            q.paramByName(QStringLiteral("TIPO")).set(d.tipo);
            q.paramByName(QStringLiteral("SERIE")).setString(serie);
            q.paramByName(QStringLiteral("NODOCTO")).set(d.noDocto);
            q.paramByName(QStringLiteral("TIPOPAGO")).set(f.tipoPago);
            q.paramByName(QStringLiteral("MONTO")).setDouble(f.monto);
            q.paramByName(QStringLiteral("IDENT")).setString(f.ident);
            q.paramByName(QStringLiteral("BANCO")).setString(f.banco);
            q.paramByName(QStringLiteral("CUENTA")).setString(f.cuenta);
            q.paramByName(QStringLiteral("NOCHEQUE")).setString(f.noCheque);
            q.paramByName(QStringLiteral("BENEF")).setString(f.beneficiario);
            q.paramByName(QStringLiteral("FECVTO")).set(f.fecVto);
            q.paramByName(QStringLiteral("AUTORIZ")).setString(f.autoriz);
            q.paramByName(QStringLiteral("TCAMBIO")).setDouble(f.tipoCambio);
            q.execute();
        });
    }
    if (!inst.ComBancAvtivar || !comision.aplica()) return;

    // One commission line per document: a later Accept rewrites it in place, and a new
    // one takes the number after the document's last line so it never lands on a real one.
    const QString movto = u.contexto().tabla(QStringLiteral("MOVTO_"));
    const QString codArt = inst.ComBancCodArt.trimmed().toUpper();
    if (cLog* log = u.contexto().bitacora)
        log->guardaRegistro(1, QStringLiteral("Insertando Articulo en Base de Datos: %1").arg(codArt),
                            QStringLiteral("TdFmaPgoC2"), __LINE__, codArt, d.tipo, serie, d.noDocto);
    u.ejecuta([&] {
        q.setSQL(QStringLiteral("select max(Linea), max(Almcen), min(case when upper(CodArt)=:CODART then Linea end) "
                                "from %1 where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO")
                     .arg(movto));
        q.paramByName(QStringLiteral("CODART")).setString(codArt);
        q.paramByName(QStringLiteral("TIPO")).set(d.tipo);
        q.paramByName(QStringLiteral("SERIE")).setString(serie);
        q.paramByName(QStringLiteral("NODOCTO")).set(d.noDocto);
        q.open();
        const int ultima = q.field(0).asInteger();
        const int almacen = q.field(1).isNull() ? 1 : q.field(1).asInteger();
        const bool existe = !q.field(2).isNull();
        const int linea = existe ? q.field(2).asInteger() : ultima + 1;
        q.close();
        const double neto = comision.comision - comision.impto1 - comision.impto2;
        const double tCambio = 1.0;
        if (existe)
            q.setSQL(QStringLiteral("update %1 set Almcen=:ALMCEN, Lote=0, Cant1=1, Cant2=0, Divisa=0, TCambio=:TCAMBIO, "
                                    "PUnit=:PUNIT, Monto=:MONTO, IDescto=0, PDescto=0, Impto1=:IMPTO1, Impto2=:IMPTO2, "
                                    "MNPUnit=:MNPUNIT, MNMonto=:MNMONTO, MNIDescto=0, MNImpto1=:MNIMPTO1, "
                                    "MNImpto2=:MNIMPTO2, PImpto1=:PIMPTO1, PImpto2=:PIMPTO2, CostoP=0, CostoU=0, "
                                    "MUsuario=:MUSUARIO, MFecha=current_timestamp where Tipo=:TIPO and Serie=:SERIE "
                                    "and NoDocto=:NODOCTO and Linea=:LINEA")
                         .arg(movto));
        else
            q.setSQL(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Almcen, Lote, Cant1, Cant2, "
                                    "Divisa, TCambio, PUnit, Monto, IDescto, PDescto, Impto1, Impto2, MNPUnit, MNMonto, "
                                    "MNIDescto, MNImpto1, MNImpto2, PImpto1, PImpto2, CostoP, CostoU, MUsuario, MFecha) "
                                    "values (:TIPO, :SERIE, :NODOCTO, :LINEA, :CODART, :ALMCEN, 0, 1, 0, 0, :TCAMBIO, "
                                    ":PUNIT, :MONTO, 0, 0, :IMPTO1, :IMPTO2, :MNPUNIT, :MNMONTO, 0, :MNIMPTO1, "
                                    ":MNIMPTO2, :PIMPTO1, :PIMPTO2, 0, 0, :MUSUARIO, current_timestamp)")
                         .arg(movto));
        q.paramByName(QStringLiteral("TIPO")).set(d.tipo);
        q.paramByName(QStringLiteral("SERIE")).setString(serie);
        q.paramByName(QStringLiteral("NODOCTO")).set(d.noDocto);
        q.paramByName(QStringLiteral("LINEA")).set(linea);
        if (!existe) q.paramByName(QStringLiteral("CODART")).setString(codArt);
        q.paramByName(QStringLiteral("ALMCEN")).set(almacen);
        q.paramByName(QStringLiteral("TCAMBIO")).setDouble(tCambio);
        q.paramByName(QStringLiteral("PUNIT")).setDouble(neto);
        q.paramByName(QStringLiteral("MONTO")).setDouble(neto);
        q.paramByName(QStringLiteral("IMPTO1")).setDouble(comision.impto1);
        q.paramByName(QStringLiteral("IMPTO2")).setDouble(comision.impto2);
        q.paramByName(QStringLiteral("MNPUNIT")).setDouble(neto * tCambio);
        q.paramByName(QStringLiteral("MNMONTO")).setDouble(neto * tCambio);
        q.paramByName(QStringLiteral("MNIMPTO1")).setDouble(comision.impto1 * tCambio);
        q.paramByName(QStringLiteral("MNIMPTO2")).setDouble(comision.impto2 * tCambio);
        q.paramByName(QStringLiteral("PIMPTO1")).setDouble(comision.tasa1);
        q.paramByName(QStringLiteral("PIMPTO2")).setDouble(comision.tasa2);
        q.paramByName(QStringLiteral("MUSUARIO")).setString(usuario);
        q.execute();
    });
}

// ---------------------------------------------------------------- credit

int diasPeriodo(int indice)
{
    static const int dias[] = {7, 10, 14, 15, 30, 60};
    return indice >= 0 && indice < 6 ? dias[indice] : 30;
}

int sumaDias(int fecha, int dias) { return enteroDe(fechaDe(fecha).addDays(dias)); }

Calendario calculaPlazos(double F, int n, double r, Interes modo, int d, int primerPago)
{
    Calendario cal;
    if (n < 1) return cal;
    double P = modo == Interes::Fijo ? F / n : std::ceil(F / n);
    double B = F;
    const double i0 = F / n * r * 0.01;
    int fecha = primerPago;
    for (int k = 1; k <= n; ++k) {
        if (F - cal.sumaCapital < P) P = F - cal.sumaCapital;
        cal.sumaCapital += P;
        fecha = sumaDias(fecha, d);
        double interes = 0;
        if (r != 0) {
            if (modo == Interes::Capitaliza)
                interes = (B + cal.sumaIntereses) * r * 0.01 * (1.0 / 365) * d;
            else if (modo == Interes::Fijo)
                interes = i0;
            else
                interes = B * r * 0.01 * (1.0 / 365) * d;
        }
        cal.sumaIntereses += interes;
        B -= P;
        cal.plazos.push_back({k, fecha, interes, P});
    }
    cal.pagoNivelado = (cal.sumaCapital + cal.sumaIntereses) / n;
    return cal;
}

int diasMaximosFecVto(int fecha)
{
    const QDate f = fechaDe(fecha);
    const QDate siguiente = f.addMonths(1);
    return static_cast<int>(f.daysTo(QDate(siguiente.year(), siguiente.month(), 17)));
}

int conceptoCredito(int tipo, const Instalacion& i)
{
    switch (tipo) {
    case 4000: return i.concCCApart;
    case 310000: return i.concCCCgosRecArrenda;
    case 310001: return i.concCCCgosRecHonorario;
    default: return i.concCCFactu;
    }
}

std::vector<MovimientoCredito> movimientosNormal(const Credito& c, const Instalacion& i, int dias,
                                                 double monto, double anticipo)
{
    std::vector<MovimientoCredito> v;
    const int vence = sumaDias(c.fecha, dias);
    const int concepto = conceptoCredito(c.docto.tipo, i);
    if (concepto != 0)
        v.push_back({concepto, 0, vence, c.divisa, monto, c.tCambio, 0,
                     QStringLiteral("Crédito Normal por %1 Días").arg(dias)});
    if (anticipo != 0) {
        const QString obs = QStringLiteral("Crédito Normal, Pago de Anticipo por %1 Días").arg(dias);
        if (i.concCCCgosAnticipos != 0)
            v.push_back({i.concCCCgosAnticipos, 0, vence, c.divisa, anticipo, c.tCambio, 0, obs});
        if (i.concCCAbonAnticipos != 0)
            v.push_back({i.concCCAbonAnticipos, 0, vence, c.divisa, anticipo, c.tCambio, 0, obs});
    }
    return v;
}

std::vector<MovimientoCredito> movimientosPlazos(const Credito& c, const Instalacion& i,
                                                 const Calendario& cal, double anticipo)
{
    std::vector<MovimientoCredito> v;
    const long n = static_cast<long>(cal.plazos.size());
    if (anticipo != 0) {
        const QString obs = QStringLiteral("Crédito a Plazos, Pago de Anticipo de %1 Pagos").arg(n);
        if (i.concCCCgosAnticipos != 0)
            v.push_back({i.concCCCgosAnticipos, 0, c.fecha, 0, anticipo, 1.0, 0, obs});
        if (i.concCCAbonAnticipos != 0)
            v.push_back({i.concCCAbonAnticipos, 0, c.fecha, 0, anticipo, 1.0, 0, obs});
    }
    const int concepto = conceptoCredito(c.docto.tipo, i);
    if (concepto != 0)
        for (const Plazo& p : cal.plazos)
            v.push_back({concepto, p.pago, p.fecVto, 0, cal.pagoNivelado, 1.0,
                         cal.pagoNivelado != 0 ? p.intereses / cal.pagoNivelado * 100 : 0.0,
                         QStringLiteral("Crédito a Plazos, Pago %1 de %2").arg(p.pago).arg(n)});
    return v;
}

void grabaCredito(UnidadTrabajo& u, const Credito& c, const std::vector<MovimientoCredito>& movs)
{
    cDMCCMov cc(u);
    const QString serie = c.docto.serie.trimmed();
    const QString referencia = c.prefijoRef + serie + QString::number(c.docto.noDocto);
    const QString factura = serie + QString::number(c.docto.noDocto);
    for (const MovimientoCredito& m : movs)
        cc.insertMovto(referencia, c.fecha, c.cliente, factura, m.plazo, m.fecVto, m.concepto, m.divisa,
                       m.importe, m.tCambio, m.observaciones, m.pInteres, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                       0, 0, 0, 0, 0);
}

// ---------------------------------------------------------------- payment calendar

QString parteImporte(double pago)
{
    const QString t = QString::number(pago, 'f', 2);
    const int punto = t.indexOf(QLatin1Char('.'));
    return t.left(punto).rightJustified(5, QLatin1Char('0')) + t.mid(punto + 1);
}

QString conDigitoVerificador(const QString& referencia)
{
    int suma = 0;
    for (int k = 0; k < referencia.size(); ++k) {
        const QChar ch = referencia.at(k);
        const int peso = k % 9 + 1;
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) suma += (ch.unicode() - '0') * peso;
    }
    return referencia + QString::number(suma % 10);
}

QString referenciaPago(const QString& prefijo, bool usarSucursal, int sucursal, int cliente,
                       int noDocto, int ultimoVto, double pagoNivelado)
{
    auto ceros = [](qint64 v, int n) { return QString::number(v).rightJustified(n, QLatin1Char('0')); };
    QString r = prefijo.trimmed();
    if (usarSucursal) r += ceros(sucursal, 4);
    r += ceros(cliente, 5) + ceros(noDocto, 5) + ceros(ultimoVto, 8) + parteImporte(pagoNivelado);
    return conDigitoVerificador(r);
}

}  // namespace pagos
