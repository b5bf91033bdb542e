#include "PruebaPolizas.h"

#include "ejercicios/Ejercicios.h"

#include <cmath>

void PruebaPolizas::SetUp()
{
    PruebaContab::SetUp();
    cuenta({1101}, "ACTIVO CIRCULANTE", 0, 0);
    cuenta({1101, 1}, "CAJA", 0, 0);
    cuenta({1101, 2}, "BANCOS", 0, 0);
    cuenta({2101}, "PASIVO", 1, 1);
    cuenta({2101, 1}, "PROVEEDORES", 1, 1);
    cuenta({3101}, "CAPITAL", 2, 1);
    cuenta({3101, 1}, "CAPITAL SOCIAL", 2, 1);
    cuenta({3101, 2}, "RESULTADO DEL EJERCICIO", 2, 1);
    cuenta({4101}, "INGRESOS", 3, 1);
    cuenta({4101, 1}, "VENTAS", 3, 1);
    cuenta({5101}, "EGRESOS", 4, 0);
    cuenta({5101, 1}, "GASTOS GENERALES", 4, 0);
    creaEjercicios(db());
    instal.ConEjercicioActual = 2026;
    instal.ConPeriodoActual = 1;
}

void PruebaPolizas::creaEjercicios(FbDatabase& base)
{
    Ejercicios e(base, instal);
    for (int anio : {2026, 2027}) {
        e.grabaEjercicio({anio, 0, QString::number(anio), anio * 10000 + 101, anio * 10000 + 1231}, true);
        e.generaPeriodos(anio);
    }
}

RenglonPoliza PruebaPolizas::linea(const std::array<int, 5>& cuenta, double cargo, double abono)
{
    RenglonPoliza r;
    r.cuenta = cuenta;
    r.concepto = QStringLiteral("RENGLON");
    r.cargos = cargo;
    r.abonos = abono;
    r.tMovto = cargo != 0 ? QStringLiteral("D") : QStringLiteral("H");
    return r;
}

RenglonPoliza PruebaPolizas::linea(std::initializer_list<int> cuenta, double cargo, double abono)
{
    std::array<int, 5> c{};
    int i = 0;
    for (int n : cuenta) c[i++] = n;
    return linea(c, cargo, abono);
}

double PruebaPolizas::saldo(const std::array<int, 5>& c, const char* columna, int ejercicio)
{
    FbTransaction tr(db(), FbTransaction::Modo::SoloLectura);
    FbQuery q(db(), &tr);
    q.setSQL(QStringLiteral("select coalesce(%1, 0) from %2 where Ejercicio = :e and CtaMayor = :c0 and SubCta = :c1 "
                            "and SSubCta = :c2 and SSSubCta = :c3 and SubCta05 = :c4 and SubCta06 = 0 and "
                            "SubCta07 = 0 and SubCta08 = 0 and SubCta09 = 0 and SubCta10 = 0")
                 .arg(QLatin1String(columna), tabla("CONSD_")));
    q.paramByName(QStringLiteral("e")).setInteger(ejercicio);
    for (int i = 0; i < 5; ++i) q.paramByName(QStringLiteral("c%1").arg(i)).setInteger(c[i]);
    q.open();
    return q.eof() ? 0.0 : q.field(0).asDouble();
}

QMap<QString, qint64> PruebaPolizas::saldos(int ejercicio)
{
    QMap<QString, qint64> r;
    FbTransaction tr(db(), FbTransaction::Modo::SoloLectura);
    FbQuery q(db(), &tr);
    q.setSQL(QStringLiteral("select * from %1 where Ejercicio = :e").arg(tabla("CONSD_")));
    q.paramByName(QStringLiteral("e")).setInteger(ejercicio);
    for (q.open(); !q.eof(); q.next()) {
        QString cuenta;
        for (int i = 1; i <= 10; ++i) cuenta += QString::number(q.field(i).asInteger()) + QLatin1Char('-');
        for (int i = 0; i < q.fieldCount(); ++i) {
            const QString n = q.fieldName(i).toUpper();
            const bool importe = n.startsWith(QLatin1String("PER")) || n.startsWith(QLatin1String("POLAP")) ||
                                 n.startsWith(QLatin1String("TRASP")) || n.startsWith(QLatin1String("CIERR"));
            if (!importe) continue;
            const qint64 centavos = std::llround(q.field(i).asDouble() * 100);
            if (centavos != 0) r[cuenta + n] = centavos;
        }
    }
    return r;
}
