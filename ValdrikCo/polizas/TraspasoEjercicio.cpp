#include "polizas/TraspasoEjercicio.h"

#include "dataobjects/Vlddmpoldet2.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "runtime/UnidadTrabajo.h"
#include "settings/Vldinsta.h"

#include <cmath>

namespace {
const char* const kNiveles[] = {"CTAMAYOR", "SUBCTA", "SSUBCTA", "SSSUBCTA", "SUBCTA05",
                                "SUBCTA06", "SUBCTA07", "SUBCTA08", "SUBCTA09", "SUBCTA10"};

// The major-account row of a line's account: every level below the first is 0.
QString unionMayor(const QString& alias, const QString& linea)
{
    QString s = QStringLiteral("%1.CtaMayor = %2.CtaMayor").arg(alias, linea);
    for (int i = 1; i < 10; ++i) s += QStringLiteral(" and %1.%2 = 0").arg(alias, QLatin1String(kNiveles[i]));
    return s;
}

QString cuentaTexto(const std::array<int, 10>& c)
{
    return QString::asprintf("%04d-%04d-%04d-%04d-%04d", c[0], c[1], c[2], c[3], c[4]);
}
}  // namespace

std::array<int, 10> OpcionesTraspaso::cuentaDeTexto(const QString& texto)
{
    std::array<int, 10> r{};
    const QStringList partes = texto.trimmed().split(QLatin1Char('-'));
    for (int i = 0; i < partes.size() && i < 10; ++i) r[i] = partes[i].trimmed().toInt();
    return r;
}

TraspasoEjercicio::TraspasoEjercicio(FbDatabase& db, Instalacion& inst) : db_(db), inst_(inst) {}

QString TraspasoEjercicio::tabla(const char* codigo) const { return inst_.nombreTabla(QLatin1String(codigo)); }

std::pair<int, int> TraspasoEjercicio::fechasEjercicio(int ejercicio) const
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select FecIni, FecFin from %1 where Codigo = :e and Periodo = 0").arg(tabla("CONCE_")));
    q.paramByName(QStringLiteral("e")).setInteger(ejercicio);
    q.open();
    if (q.eof()) return {0, 0};
    return {q.field(0).asInteger(), q.field(1).asInteger()};
}

std::optional<RechazoTraspaso> TraspasoEjercicio::valida(const OpcionesTraspaso& op, bool cuentaVacia) const
{
    if (op.origen == op.destino)
        return RechazoTraspaso{QString(),
                               QStringLiteral("Atención, el ejercicio indicado es el mismo que el ejercicio actual en "
                                              "el sistema, verifique en personalización."),
                               QStringLiteral("Ejercicio igual al configurado")};
    auto existe = [&](int e) {
        FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
        FbQuery q(db_, &tr);
        q.setSQL(QStringLiteral("select count(*) from %1 where Codigo = :e and Periodo = 0").arg(tabla("CONCE_")));
        q.paramByName(QStringLiteral("e")).setInteger(e);
        q.open();
        return q.field(0).asInteger() != 0;
    };
    if (cuentaVacia)
        return RechazoTraspaso{
            QStringLiteral("*** Atención, no se ha indicado la cuenta de balance para el Resultado del Ejercicio, "
                           "indique en Configuración"),
            QStringLiteral("Atención, no se ha indicado la cuenta de balance para el Resultado del Ejercicio, indique "
                           "en Configuración."),
            QStringLiteral("Falta Cuenta")};
    if (op.origen == 0)
        return RechazoTraspaso{
            QStringLiteral("*** Atención, no se ha indicado Ejercicio de origen para tomar datos, verifique en "
                           "Configuración."),
            QStringLiteral("Atención, no se ha indicado Ejercicio de origen para tomar datos, verifique en "
                           "Configuración."),
            QStringLiteral("Falta Ejercicio origen")};
    if (!existe(op.origen))
        return RechazoTraspaso{
            QStringLiteral("*** Atención, el Ejercicio de origen indicado no existe, verifique en Configuración"),
            QStringLiteral("Atención, el Ejercicio de origen indicado no existe, verifique en Configuración."),
            QStringLiteral("No existe Ejercicio")};
    if (op.destino == 0)
        return RechazoTraspaso{
            QStringLiteral("*** Atención, no se ha indicado Ejercicio destino para hacer poliza de apertura, "
                           "verifique en Configuración"),
            QStringLiteral("Atención, no se ha indicado Ejercicio destino para hacer poliza de apertura, verifique "
                           "en Configuración."),
            QStringLiteral("Falta Ejercicio destino")};
    if (!existe(op.destino))
        return RechazoTraspaso{
            QStringLiteral("*** Atención, el Ejercicio destino indicado no existe, verifique en Configuración"),
            QStringLiteral("Atención, el Ejercicio destino indicado no existe, verifique en Configuración."),
            QStringLiteral("No existe Ejercicio")};
    return std::nullopt;
}

std::vector<ClavePoliza> TraspasoEjercicio::aperturasExistentes(int destino) const
{
    const auto [ini, fin] = fechasEjercicio(destino);
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select ClasePol, FechaPol, TipoPol, NumPol from %1 where ClasePol = 0 and "
                            "FechaPol >= :i and FechaPol <= :f")
                 .arg(tabla("CONPE_")));
    q.paramByName(QStringLiteral("i")).setInteger(ini);
    q.paramByName(QStringLiteral("f")).setInteger(fin);
    std::vector<ClavePoliza> r;
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asInteger(), q.field(1).asInteger(), q.field(2).asString(), q.field(3).asInteger()});
    return r;
}

ClavePoliza TraspasoEjercicio::genera(const OpcionesTraspaso& op, bool reemplaza, const Avisa& avisaDado,
                                      const std::function<bool()>& cancelado)
{
    auto avisa = [&](const QString& t) {
        if (avisaDado) avisaDado(t);
    };
    auto revisa = [&] {
        if (cancelado && cancelado()) throw ErrorPoliza(QStringLiteral("Proceso cancelado por el usuario"));
    };
    const QString tipo = op.tipo.trimmed().isEmpty() ? QStringLiteral(" ") : op.tipo.trimmed();
    const auto [iniDestino, finDestino] = fechasEjercicio(op.destino);
    (void)finDestino;

    UnidadTrabajo u(ContextoDatos::de(db_, &inst_));
    Polizas polizas(db_, inst_);
    FbQuery q(u.baseDatos(), &u.transaccion());

    if (reemplaza) {
        // Every opening entry of the destination year goes, not only the first found: the
        // year ends with exactly one.
        for (const ClavePoliza& k : aperturasExistentes(op.destino)) {
            cPNombres nombres(u);
            const auto p = polizas.periodoDe(k.fecha);
            nombres.borraConPoliza(k.clase, k.fecha, k.tipoBD(), k.numero, p ? p->ejercicio : op.destino,
                                   p ? p->periodo : 1);
        }
    }

    avisa(QStringLiteral("--- Consultando fechas del Ejercicio Actual ---"));
    const auto [iniOrigen, finOrigen] = fechasEjercicio(op.origen);

    avisa(QStringLiteral("--- Consultando movimientos para tomar saldo de Ingresos y Egresos ---"));
    double ingresos = 0, egresos = 0;
    {
        q.setSQL(QStringLiteral("select case when m.TipoCta = 4 then 1 else 0 end, "
                                "sum(case when l.TMovto = 1 then l.Importe when l.TMovto = 0 then -l.Importe "
                                "else 0 end) from %1 l join %2 m on %3 where l.ClasePol in (0, 1, 2, 3) and "
                                "l.FechaPol >= :i and l.FechaPol <= :f and m.Naturaleza in (0, 1) and "
                                "((m.TipoCta = 3 and coalesce(m.SubTipo, 0) in (0, 1)) or m.TipoCta = 4) "
                                "group by 1")
                     .arg(tabla("CONP2_"), tabla("CONCU_"), unionMayor(QStringLiteral("m"), QStringLiteral("l"))));
        q.paramByName(QStringLiteral("i")).setInteger(iniOrigen);
        q.paramByName(QStringLiteral("f")).setInteger(finOrigen);
        for (q.open(); !q.eof(); q.next()) {
            if (q.field(0).asInteger() == 1)
                egresos = -q.field(1).asDouble();
            else
                ingresos = q.field(1).asDouble();
        }
        q.close();
    }
    avisa(QString::asprintf("---         Ingresos: %f", ingresos));
    avisa(QString::asprintf("---         Egresos: %f", egresos));
    revisa();

    // The type's catalogue row orders two workstations numbering the same type.
    u.ejecuta(
        [&] {
            FbQuery b(u.baseDatos(), &u.transaccion());
            b.setSQL(QStringLiteral("update %1 set Codigo = Codigo where Codigo = :t").arg(tabla("CTPDE_")));
            b.paramByName(QStringLiteral("t")).setString(tipo);
            b.execute();
            if (b.rowsAffected() > 0) return;
            b.setSQL(QStringLiteral("insert into %1 (Codigo) values (:t)").arg(tabla("CTPDE_")));
            b.paramByName(QStringLiteral("t")).setString(tipo);
            b.execute();
        },
        true);
    ClavePoliza clave{0, iniDestino, tipo, 0};
    q.setSQL(QStringLiteral("select coalesce(max(NumPol), 0) from %1 where ClasePol = 0 and FechaPol = :f and "
                            "TipoPol = :t")
                 .arg(tabla("CONPE_")));
    q.paramByName(QStringLiteral("f")).setInteger(clave.fecha);
    q.paramByName(QStringLiteral("t")).setString(tipo);
    q.open();
    clave.numero = q.field(0).asInteger() + 1;
    q.close();
    avisa(QStringLiteral("--- Buscando no. de poliza de apertura valido: (Fecha: %1, Tipo: %2, Numero: %3) ---")
              .arg(clave.fecha)
              .arg(op.tipo.trimmed())
              .arg(clave.numero));

    avisa(QStringLiteral("--- Creando encabezado de poliza de apertura ---"));
    q.setSQL(QStringLiteral("insert into %1 (CLASEPOL, FECHAPOL, TIPOPOL, NUMPOL, CONCEPTO, BENEFICIARIO, OBSERV, "
                            "ELABORO, IMPRESO, TIPODOCTO, SERIEDOCTO, NODOCTO, MUSUARIO, MFECHA, IMPORTE, CODBENEF, "
                            "TIPOBENEF, PAGOPROVE, NOCHEQUE, CTACHEQUE, FACTURAS, CONCILIADA, FECCONCIL, HORCONCIL, "
                            "REFFACTURAS) values (0, :f, :t, :n, :c, '0', :o, 0, 0, 0, ' ', 0, :u, :m, 0.0, 0, 0, 0, "
                            "'', '', '', 0, 0, 0, '')")
                 .arg(tabla("CONPE_")));
    q.paramByName(QStringLiteral("f")).setInteger(clave.fecha);
    q.paramByName(QStringLiteral("t")).setString(tipo);
    q.paramByName(QStringLiteral("n")).setInteger(clave.numero);
    q.paramByName(QStringLiteral("c")).setString(op.concepto.trimmed());
    q.paramByName(QStringLiteral("o")).setString(op.observ.trimmed());
    q.paramByName(QStringLiteral("u")).setString(UsuarioActual.left(20));
    q.paramByName(QStringLiteral("m")).setDateTime(reloj::ahora());
    u.ejecuta([&] { q.execute(); });

    FbQuery qLinea(u.baseDatos(), &u.transaccion());
    cDMPolDet2 lineas(u, qLinea);
    int renglon = 0;
    auto escribe = [&](const std::array<int, 10>& c, int tmovto, double importe) {
        lineas.preparaInsert();
        lineas.ParamByName(QStringLiteral("CLASEPOL")).setInteger(0);
        lineas.ParamByName(QStringLiteral("FECHAPOL")).setInteger(clave.fecha);
        lineas.ParamByName(QStringLiteral("TIPOPOL")).setString(tipo);
        lineas.ParamByName(QStringLiteral("NUMPOL")).setInteger(clave.numero);
        lineas.ParamByName(QStringLiteral("RENGLON")).setInteger(renglon);
        for (int i = 0; i < 10; ++i) lineas.ParamByName(QLatin1String(kNiveles[i])).setInteger(c[i]);
        lineas.ParamByName(QStringLiteral("CONCEPTO")).setString(op.concepto.trimmed().left(80));
        lineas.ParamByName(QStringLiteral("OBSERV")).setString(op.observ.trimmed());
        lineas.ParamByName(QStringLiteral("TMOVTO")).setInteger(tmovto);
        lineas.ParamByName(QStringLiteral("DIVISA")).setInteger(0);
        lineas.ParamByName(QStringLiteral("TCAMBIO")).setDouble(1.0);
        lineas.ParamByName(QStringLiteral("IMPORTE")).setDouble(importe);
        lineas.ParamByName(QStringLiteral("CXREFER")).setString(QStringLiteral(" "));
        for (const char* n : {"CXCLIPRO", "CXFECHA", "CXFECVTO", "CENCOS", "DEPTO", "TIPODOCTO", "NODOCTO", "BORRADO"})
            lineas.ParamByName(QLatin1String(n)).setInteger(0);
        lineas.ParamByName(QStringLiteral("SERIEDOCTO")).setString(QStringLiteral(" "));
        lineas.ParamByName(QStringLiteral("MUSUARIO")).setString(UsuarioActual.left(20));
        lineas.ParamByName(QStringLiteral("CXTASA")).setDouble(0);
        lineas.ParamByName(QStringLiteral("CXIMPORTE")).setDouble(0);
        lineas.ParamByName(QStringLiteral("UNIDADES")).setDouble(0);
        lineas.ExecSQL();
        ++renglon;
    };

    avisa(QStringLiteral("--- Buscando todas las cuentas que tuvieron movimientos en el Ejercicio ---"));
    avisa(QStringLiteral("--- Consultando saldos de cada cuenta, para ingresarlo en la poliza de apertura ---"));
    struct Cuenta {
        std::array<int, 10> c{};
        int naturaleza = 0;
    };
    std::vector<Cuenta> cuentas;
    {
        QStringList niveles;
        for (const char* n : kNiveles) niveles << QStringLiteral("coalesce(l.%1, 0)").arg(QLatin1String(n));
        q.setSQL(QStringLiteral("select distinct %1, m.Naturaleza from %2 l join %3 m on %4 where l.FechaPol >= :i "
                                "and l.FechaPol <= :f and (m.TipoCta in (0, 1, 2) or (m.TipoCta = 5 and :orden = 1))")
                     .arg(niveles.join(QStringLiteral(", ")), tabla("CONP2_"), tabla("CONCU_"),
                          unionMayor(QStringLiteral("m"), QStringLiteral("l"))));
        q.paramByName(QStringLiteral("i")).setInteger(iniOrigen);
        q.paramByName(QStringLiteral("f")).setInteger(finOrigen);
        q.paramByName(QStringLiteral("orden")).setInteger(op.cuentasOrden ? 1 : 0);
        for (q.open(); !q.eof(); q.next()) {
            Cuenta c;
            for (int i = 0; i < 10; ++i) c.c[i] = q.field(i).asInteger();
            c.naturaleza = q.field(10).asInteger();
            cuentas.push_back(c);
        }
        q.close();
    }
    QStringList igual;
    for (int i = 0; i < 10; ++i)
        igual << QStringLiteral("coalesce(l.%1, 0) = c.%1").arg(QLatin1String(kNiveles[i]));
    QStringList propia;
    for (int i = 0; i < 10; ++i) propia << QStringLiteral("c.%1 = :c%2").arg(QLatin1String(kNiveles[i])).arg(i);
    const QString suma = QStringLiteral("(select coalesce(sum(l.Importe), 0) from %1 l where %2 and l.FechaPol >= :i "
                                        "and l.FechaPol <= :f and %3)")
                             .arg(tabla("CONP2_"), igual.join(QStringLiteral(" and ")));
    q.setSQL(QStringLiteral("select %1, %2, %3, %4 from %5 c where %6")
                 .arg(suma.arg(QStringLiteral("l.ClasePol = 0 and l.TMovto = 0")),
                      suma.arg(QStringLiteral("l.ClasePol = 0 and l.TMovto = 1")),
                      suma.arg(QStringLiteral("l.ClasePol > 0 and l.TMovto = 0")),
                      suma.arg(QStringLiteral("l.ClasePol > 0 and l.TMovto = 1")), tabla("CONCU_"),
                      propia.join(QStringLiteral(" and "))));
    for (const Cuenta& c : cuentas) {
        revisa();
        for (int i = 0; i < 10; ++i) q.paramByName(QStringLiteral("c%1").arg(i)).setInteger(c.c[i]);
        q.paramByName(QStringLiteral("i")).setInteger(iniOrigen);
        q.paramByName(QStringLiteral("f")).setInteger(finOrigen);
        q.open();
        if (q.eof()) {
            q.close();
            avisa(QStringLiteral("*** Cuenta %1 no fue agregada, no existe en el catálogo pero si tiene movimientos, "
                                 "verifique!")
                      .arg(cuentaTexto(c.c)));
            continue;
        }
        const double cargos = q.field(0).asDouble() + q.field(2).asDouble();
        const double abonos = q.field(1).asDouble() + q.field(3).asDouble();
        q.close();
        if (c.naturaleza != 0)
            escribe(c.c, 1, abonos - cargos);
        else
            escribe(c.c, 0, cargos - abonos);
        avisa(QStringLiteral("--- Cuenta %1 agregada a la poliza de apertura ---").arg(cuentaTexto(c.c)));
    }

    avisa(QStringLiteral("--- Agregando Cuenta %1 Resultado del Ejercicio a la poliza de apertura ---")
              .arg(cuentaTexto(op.cuenta)));
    int naturaleza = 0;
    {
        QStringList c;
        for (int i = 0; i < 10; ++i) c << QStringLiteral("%1 = :c%2").arg(QLatin1String(kNiveles[i])).arg(i);
        q.setSQL(QStringLiteral("select Naturaleza from %1 where %2").arg(tabla("CONCU_"), c.join(QStringLiteral(" and "))));
        for (int i = 0; i < 10; ++i) q.paramByName(QStringLiteral("c%1").arg(i)).setInteger(op.cuenta[i]);
        q.open();
        if (!q.eof()) naturaleza = q.field(0).asInteger();
        q.close();
    }
    escribe(op.cuenta, naturaleza != 0 ? 1 : 0, ingresos - egresos);

    // An entry that does not balance (accounts missing from the chart, income of a kind
    // the result leaves out) is refused here and the destination year keeps what it had.
    q.setSQL(QStringLiteral("select coalesce(sum(case when TMovto = 0 then Importe else 0 end), 0), "
                            "coalesce(sum(case when TMovto = 1 then Importe else 0 end), 0) from %1 where "
                            "ClasePol = 0 and FechaPol = :f and TipoPol = :t and NumPol = :n")
                 .arg(tabla("CONP2_")));
    q.paramByName(QStringLiteral("f")).setInteger(clave.fecha);
    q.paramByName(QStringLiteral("t")).setString(tipo);
    q.paramByName(QStringLiteral("n")).setInteger(clave.numero);
    q.open();
    const double cargos = q.field(0).asDouble();
    const double abonos = q.field(1).asDouble();
    q.close();
    if (std::fabs(cargos - abonos) > 0.005)
        throw ErrorPoliza(QStringLiteral("La póliza de apertura no cuadra (cargos %1, abonos %2); no se generó.")
                              .arg(cargos, 0, 'f', 2)
                              .arg(abonos, 0, 'f', 2),
                          QStringLiteral("Póliza descuadrada"));
    revisa();

    avisa(QStringLiteral("--- Aplicando poliza de apertura ---"));
    polizas.aplicaEn(u, clave, 1);
    const auto p = polizas.periodoDe(clave.fecha);
    Polizas::rellenaCeros(u, tabla("CONSD_"), p ? p->ejercicio : op.destino);
    u.commit();
    avisa(QStringLiteral("--- Poliza aplicada, abriendo poliza para presentación ---"));
    return clave;
}
