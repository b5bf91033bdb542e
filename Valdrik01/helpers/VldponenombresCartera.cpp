// Receivables and payables figures: balances, aging, turnover and monthly totals; credit
// limits and days; collection assignments; the web user names of the contacts.
#include "helpers/Vldponenombres.h"
#include "helpers/VldponenombresComun.h"

#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "platform/rutinas/RutinasBase.h"
#include "runtime/TIniFirebird.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

#include <cmath>

using vldponenombres::CursorEspera;

double cPNombres::unValor(const QString& sql, Valores valores, const char* campo)
{
    // A figure that cannot be read is an error for the caller, never a balance of 0.
    if (!consulta(sql, valores))
        throw FbError(QStringLiteral("No se pudo consultar el saldo."));
    return numero(campo);
}

// ---------------------------------------------------------------- single balances

double cPNombres::dameCCSaldo(int cliente, const QString& factura, int plazo)
{
    saldo = unValor(QStringLiteral("select Saldo from %1 where Cliente=:CLIENTE and Factura=:FACTURA "
                                   "and Plazo=:PLAZO")
                        .arg(tabla(QStringLiteral("CCSDO_"))),
                    {{"CLIENTE", cliente}, {"FACTURA", factura}, {"PLAZO", plazo}}, "Saldo");
    return saldo;
}

double cPNombres::dameCPSaldo(int proveedor, const QString& factura, int plazo)
{
    saldo = unValor(QStringLiteral("select Saldo from %1 where Cliente=:CLIENTE and Factura=:FACTURA "
                                   "and Plazo=:PLAZO")
                        .arg(tabla(QStringLiteral("CPSDO_"))),
                    {{"CLIENTE", proveedor}, {"FACTURA", factura}, {"PLAZO", plazo}}, "Saldo");
    return saldo;
}

double cPNombres::dameCCSaldoTotal(int cliente)
{
    saldo = unValor(QStringLiteral("select Cliente, sum(MNSaldo) as TSaldo from %1 where "
                                   "Cliente=:CLIENTE group by Cliente")
                        .arg(tabla(QStringLiteral("CCSDO_"))),
                    {{"CLIENTE", cliente}}, "TSaldo");
    return saldo;
}

double cPNombres::dameCCVencido(int cliente, int fecha)
{
    saldo = unValor(QStringLiteral("select Cliente, sum(MNSaldo) as TSaldo from %1 where "
                                   "Cliente=:CLIENTE and FecVto<=:FECHA group by Cliente")
                        .arg(tabla(QStringLiteral("CCSDO_"))),
                    {{"CLIENTE", cliente}, {"FECHA", fecha}}, "TSaldo");
    return saldo;
}

double cPNombres::dameCCPorVencer(int cliente, int fecha)
{
    saldo = unValor(QStringLiteral("select Cliente, sum(MNSaldo) as TSaldo from %1 where "
                                   "Cliente=:CLIENTE and FecVto>:FECHA group by Cliente")
                        .arg(tabla(QStringLiteral("CCSDO_"))),
                    {{"CLIENTE", cliente}, {"FECHA", fecha}}, "TSaldo");
    return saldo;
}

double cPNombres::dameCCSaldoFecha(int fecha)
{
    // textoExtra is a condition that the range reports build with the range routines,
    // which let only checked values through.
    const QString extra = textoExtra;
    textoExtra.clear();
    const QString base =
        QStringLiteral("from %1 m left outer join %2 con on con.Codigo=m.Tipo\n"
                       "left outer join %3 c on c.Codigo=m.Cliente\n"
                       "where m.Fecha<=:FECHA %4")
            .arg(tabla(QStringLiteral("CCMOV_")), tabla(QStringLiteral("CCCON_")),
                 tabla(QStringLiteral("CLIEN_")), extra);
    const QString sql = QStringLiteral("select '1' as CargoAbono, sum(m.MNImporte) as Monto %1 and "
                                       "con.CargoAbono='C'\nunion all\n"
                                       "select '2' as CargoAbono, sum(m.MNImporte) as Monto %1 and "
                                       "(con.CargoAbono<>'C' or con.CargoAbono is null)")
                            .arg(base);
    double r = 0;
    if (!consulta(sql, {{"FECHA", fecha}})) return 0;
    for (; !query->eof(); query->next()) {
        const double monto = numero("Monto");
        r += texto("CargoAbono") == QLatin1String("1") ? monto : -monto;
    }
    return r;
}

double cPNombres::dameAntiguedadGlobal()
{
    for (int i = 0; grafAntSdo[i].desde != 0; ++i) grafAntSdo[i].saldo = 0;
    if (!consulta(QStringLiteral("select FecVto, sum(MNSaldo) as TSaldo from %1\n"
                                 "where FecVto<>0 and (MNSaldo<-0.00001 or MNSaldo>0.00001)\n"
                                 "group by FecVto")
                      .arg(tabla(QStringLiteral("CCSDO_")))))
        return 0;
    const QDate hoy = reloj::hoy();
    double total = 0;
    for (; !query->eof(); query->next()) {
        const int dias = static_cast<int>(Fec2Date(static_cast<int>(numero("FecVto"))).daysTo(hoy));
        const double s = numero("TSaldo");
        for (int i = 0; grafAntSdo[i].desde != 0; ++i)
            if (grafAntSdo[i].desde <= dias && dias <= grafAntSdo[i].hasta) {
                grafAntSdo[i].saldo += s;
                total += s;
                break;
            }
    }
    return total;
}

int cPNombres::diasRotacionCxC(int cliente, int fechaIni, int fechaFin)
{
    const QString mov = tabla(QStringLiteral("CCMOV_"));
    const QString con = tabla(QStringLiteral("CCCON_"));
    auto saldoHasta = [&](const char* comparacion) {
        return QStringLiteral(
                   "coalesce((select sum(m.MNImporte) from %1 m join %2 c on c.Codigo=m.Tipo where "
                   "m.Cliente=:CLIENTE and m.Fecha%3 and c.CargoAbono='C'), 0) - "
                   "coalesce((select sum(m.MNImporte) from %1 m join %2 c on c.Codigo=m.Tipo where "
                   "m.Cliente=:CLIENTE and m.Fecha%3 and c.CargoAbono<>'C'), 0)")
            .arg(mov, con, QLatin1String(comparacion));
    };
    const QString sql =
        QStringLiteral("select (select sum(m.MNImporte) from %1 m where m.Cliente=:CLIENTE and "
                       "m.Fecha>=:INI and m.Fecha<=:FIN and m.Tipo in (:FACTU, :APART)) as TVenta,\n"
                       "  %2 as CCSaldoIni,\n  %3 as CCSaldoFin\nfrom rdb$database")
            .arg(mov, saldoHasta("<:INI"), saldoHasta("<=:FIN"));
    const bool ok = consulta(sql, {{"CLIENTE", cliente},
                                   {"INI", fechaIni},
                                   {"FIN", fechaFin},
                                   {"FACTU", instalacion->concCCFactu},
                                   {"APART", instalacion->concCCApart}});
    diasPeriodo = static_cast<int>(Fec2Date(fechaIni).daysTo(Fec2Date(fechaFin))) + 1;
    ventasPeriodo = ok ? numero("TVenta") : 0;
    const double promedio = ok ? (numero("CCSaldoFin") + numero("CCSaldoIni")) * 0.5 : 0;
    rotacion = promedio != 0 ? ventasPeriodo / promedio : 0;
    if (!std::isfinite(rotacion)) rotacion = 0;
    diasRotacion = rotacion != 0 ? static_cast<int>(diasPeriodo / rotacion) : 0;
    return diasRotacion;
}

void cPNombres::ccAnualDe(int cliente, bool unCliente, int anio)
{
    QStringList partes;
    for (int mes = 1; mes <= 12; ++mes)
        partes << QStringLiteral("select %1c.CargoAbono, sum(m.MNImporte) as Monto, max(m.Fecha) as Fecha\n"
                                 "from %2 m left outer join %3 c on c.Codigo=m.Tipo\n"
                                 "where m.Fecha between :I%4 and :F%4%5\n"
                                 "group by %6c.CargoAbono")
                      .arg(unCliente ? QStringLiteral("m.Cliente, ") : QString(),
                           tabla(QStringLiteral("CCMOV_")), tabla(QStringLiteral("CCCON_")))
                      .arg(mes)
                      .arg(unCliente ? QStringLiteral(" and m.Cliente=:CLIENTE") : QString(),
                           unCliente ? QStringLiteral("m.Cliente, ") : QString());
    cargosMes.fill(0);
    abonosMes.fill(0);
    confirma();
    try {
        query->setSQL(partes.join(QStringLiteral("\nunion all\n")));
        for (int mes = 1; mes <= 12; ++mes) {
            query->paramByName(QStringLiteral("I%1").arg(mes)).setInteger(anio * 10000 + mes * 100 + 1);
            query->paramByName(QStringLiteral("F%1").arg(mes)).setInteger(anio * 10000 + mes * 100 + 99);
        }
        if (unCliente) query->paramByName(QStringLiteral("CLIENTE")).setInteger(cliente);
        query->open();
    } catch (const FbError&) {
        query->close();
        return;
    }
    for (; !query->eof(); query->next()) {
        const int mes = (static_cast<int>(numero("Fecha")) / 100) % 100;
        if (mes < 1 || mes > 12) continue;
        (texto("CargoAbono") == QLatin1String("C") ? cargosMes : abonosMes)[mes - 1] += numero("Monto");
    }
}

void cPNombres::ccAnual(int cliente, int anio) { ccAnualDe(cliente, true, anio); }

void cPNombres::ccAnual(int anio)
{
    CursorEspera espera;
    ccAnualDe(0, false, anio);
}

// ---------------------------------------------------------------- credit

bool cPNombres::leeLimite(int cliente, double& limite)
{
    const QString t = instalacion->restLimiteCreditoxEmpresa != 0 ? tabla(QStringLiteral("CLIAD_"))
                                                                  : tabla(QStringLiteral("CLIEN_"));
    if (!consultaLectura(QStringLiteral("select * from %1 where Codigo=:CODIGO").arg(t),
                         {{"CODIGO", cliente}}))
        return false;
    limite = numero("Limite");
    return true;
}

bool cPNombres::excedeLimiteCredito(int cliente)
{
    double limite = 0;
    // A check that cannot read the limit must not let a sale through as if there were none.
    if (!leeLimite(cliente, limite)) {
        registraError(QStringLiteral("Error al consultar el límite de crédito"), __LINE__,
                      QString::number(cliente));
        throw FbError(QStringLiteral("No se pudo consultar el límite de crédito del cliente %1.").arg(cliente));
    }
    bool excede = false;
    if (instalacion->restFacRemSLim == 0 && limite != 0) {
        try {
            excede = dameCCSaldoTotal(cliente) > limite;
        } catch (const FbError&) {
            registraError(QStringLiteral("Error al consultar el saldo del cliente"), __LINE__,
                          QString::number(cliente));
            throw;
        }
    }
    confirma();
    return excede;
}

double cPNombres::dameLimiteCredito(int cliente)
{
    double limite = 0;
    if (!leeLimite(cliente, limite)) limite = 0;
    confirma();
    return limite;
}

bool cPNombres::validaRangoLimiteCredito(double limite)
{
    FbDatabase* db = instalacion->baseDatos ? instalacion->baseDatos : &query->database();
    TIniFirebird ini(EmpresaActual, db, QString());
    const QString opcion = ini.ReadString(
        UsuarioActual,
        QStringLiteral("Mantenimiento a Clientes: Aplica Rangos de Modificación de Límite de Crédito"),
        QStringLiteral("No"));
    const QString seccion = QStringLiteral("Rng Limite Credito (%1)").arg(UsuarioActual);
    const double ini0 = ini.ReadFloat(seccion, QStringLiteral("RngLimCredIni"), 0);
    const double fin0 = ini.ReadFloat(seccion, QStringLiteral("RngLimCredFin"), 0);
    if (opcion.toUpper().startsWith(QLatin1Char('S')) && Administrador <= 0)
        return ini0 <= limite && limite <= fin0;
    return true;
}

int cPNombres::dameDiasCredito(int cliente)
{
    const QString t = instalacion->restLimiteCreditoxEmpresa != 0 ? tabla(QStringLiteral("CLIAD_"))
                                                                  : tabla(QStringLiteral("CLIEN_"));
    if (!consulta(QStringLiteral("select DiasCred from %1 where Codigo=:CODIGO").arg(t), {{"CODIGO", cliente}}))
        return 0;
    return static_cast<int>(numero("DiasCred"));
}

double cPNombres::dameBonifClte(int cliente)
{
    if (!consulta(QStringLiteral("select CxCBonif from %1 where Codigo=:CODIGO").arg(tabla(QStringLiteral("CLIEN_"))),
                  {{"CODIGO", cliente}}))
        return 0;
    return numero("CxCBonif");
}

// ---------------------------------------------------------------- collection assignment

void cPNombres::asignaCobranza(int cliente, const QString& factura, int cobrador, int estado)
{
    confirma();
    Escritura tr(*this);
    FbQuery q(query->database(), &tr.transaccion());
    try {
        q.setSQL(QStringLiteral("insert into %1 (COBRADOR, FECHA, CLIPRO, FACTURA, MONTOPAGO, STATUS, "
                                "STATASIGNA) values (:COBRADOR, :FECHA, :CLIPRO, :FACTURA, 0, 0, :ESTADO)")
                     .arg(tabla(QStringLiteral("CCLOG_"))));
        q.paramByName(QStringLiteral("COBRADOR")).setInteger(cobrador);
        q.paramByName(QStringLiteral("FECHA")).setInteger(reloj::hoy().toString(QStringLiteral("yyyyMMdd")).toInt());
        q.paramByName(QStringLiteral("CLIPRO")).setInteger(cliente);
        q.paramByName(QStringLiteral("FACTURA")).setString(factura);
        q.paramByName(QStringLiteral("ESTADO")).setInteger(estado);
        q.execute();
        tr.commit();
    } catch (const FbError& e) {
        tr.deshaceSinFallar();
        registraError(QStringLiteral("Error al asignar la cobranza: %1").arg(e.mensaje()), __LINE__,
                      QStringLiteral("%1 %2 %3").arg(cliente).arg(factura).arg(cobrador));
        throw;
    }
}

void cPNombres::desasignaCobranza(int cliente, const QString& factura, int cobrador, int fecha)
{
    confirma();
    Escritura tr(*this);
    FbQuery q(query->database(), &tr.transaccion());
    try {
        q.setSQL(QStringLiteral("delete from %1 where CliPro=:CLIPRO and Factura=:FACTURA and "
                                "Fecha=:FECHA and Cobrador=:COBRADOR")
                     .arg(tabla(QStringLiteral("CCLOG_"))));
        q.paramByName(QStringLiteral("CLIPRO")).setInteger(cliente);
        q.paramByName(QStringLiteral("FACTURA")).setString(factura);
        q.paramByName(QStringLiteral("FECHA")).setInteger(fecha);
        q.paramByName(QStringLiteral("COBRADOR")).setInteger(cobrador);
        q.execute();
        tr.commit();
    } catch (const FbError& e) {
        tr.deshaceSinFallar();
        registraError(QStringLiteral("Error al desasignar la cobranza: %1").arg(e.mensaje()), __LINE__,
                      QStringLiteral("%1 %2 %3").arg(cliente).arg(factura).arg(cobrador));
        throw;
    }
}

double cPNombres::sumaCobranzaAsignada(int cobrador)
{
    if (!consulta(QStringLiteral("select sum(s.MNSaldo) as TSaldo from %1 l\n"
                                 "left outer join %2 s on s.Cliente=l.CliPro and s.Factura=l.Factura\n"
                                 "where l.Cobrador=:COBRADOR and l.Status=0")
                      .arg(tabla(QStringLiteral("CCLOG_")), tabla(QStringLiteral("CCSDO_"))),
                  {{"COBRADOR", cobrador}}))
        return 0;
    return numero("TSaldo");
}

// ---------------------------------------------------------------- web user names

bool cPNombres::existeUsuarioWEB(const QString& usuario)
{
    if (!consulta(QStringLiteral("select Codigo from %1 where upper(UsrWEB)=upper(:USUARIO)")
                      .arg(tabla(QStringLiteral("DIREC_"))),
                  {{"USUARIO", usuario}}) ||
        query->eof()) {
        codigoUsuarioWEB = 0;
        return false;
    }
    codigoUsuarioWEB = static_cast<int>(numero("Codigo"));
    return true;
}
