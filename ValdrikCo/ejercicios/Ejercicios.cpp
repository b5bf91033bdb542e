#include "ejercicios/Ejercicios.h"

#include "comun/ErrorContable.h"
#include "comun/FiltroNombre.h"
#include "platform/db/FbDatabase.h"
#include "runtime/UnidadTrabajo.h"
#include "platform/report/Mascara.h"
#include "settings/Vldinsta.h"

#include <QDate>

Ejercicios::Ejercicios(FbDatabase& db, const Instalacion& inst) : db_(db), inst_(inst) {}

std::vector<FilaEjercicio> Ejercicios::lista(int ejercicio, int periodo, const QString& filtro) const
{
    const CondicionPalabras f = condicionAlternativas(filtro, QStringLiteral("Nombre"));
    QString sql = QStringLiteral("SELECT Codigo, Periodo, Nombre, FecIni, FecFin, Mes FROM %1 WHERE ")
                      .arg(inst_.nombreTabla(QStringLiteral("CONCE_")));
    sql += periodo < 1 ? QStringLiteral("Periodo = 0") : QStringLiteral("Codigo = :eje AND Periodo > 0");
    sql += yCondicion(f) + QStringLiteral(" ORDER BY Codigo, Periodo");
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(sql);
    if (periodo >= 1) q.paramByName("eje").setInteger(ejercicio);
    asignaValores(q, f);
    q.open();
    std::vector<FilaEjercicio> r;
    for (; !q.eof(); q.next())
        r.push_back({q.field(0).asInteger(), q.field(1).asInteger(), q.field(2).asString(),
                     q.field(3).asInteger(), q.field(4).asInteger(), q.field(5).asInteger()});
    tr.commit();
    return r;
}

namespace {
QString fechaTexto(int aaaammdd)
{
    return QStringLiteral("%1/%2/%3")
        .arg(aaaammdd % 100, 2, 10, QLatin1Char('0'))
        .arg(aaaammdd / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(aaaammdd / 10000, 4, 10, QLatin1Char('0'));
}
}  // namespace

QString Ejercicios::nombreMes(int mes)
{
    // The system's one table of Spanish month names, capitalised as periods are named.
    QString n = ::nombreMes(mes, false);
    if (!n.isEmpty()) n[0] = n[0].toUpper();
    return n;
}

std::vector<FilaEjercicio> Ejercicios::periodos(int ejercicio) const { return lista(ejercicio, 1, QString()); }

QString Ejercicios::dameNombreEjercicio(int ejercicio, int periodo) const
{
    try {
        FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
        FbQuery q(db_, &tr);
        q.setSQL(QStringLiteral("SELECT Nombre FROM %1 WHERE Codigo = :c AND Periodo = :p")
                     .arg(inst_.nombreTabla(QStringLiteral("CONCE_"))));
        q.paramByName("c").setInteger(ejercicio);
        q.paramByName("p").setInteger(periodo);
        q.open();
        if (!q.eof()) return q.field(0).asString();
    } catch (const FbError&) {
        // an unreadable table names nothing, as a missing row does
    }
    return QStringLiteral("*** NO REGISTRADO ***");
}

void Ejercicios::grabaEjercicio(const FilaEjercicio& f, bool esNuevo)
{
    FilaEjercicio fila = f;
    fila.periodo = 0;
    grabaPeriodo(fila, 0, esNuevo);
}

void Ejercicios::grabaPeriodo(const FilaEjercicio& fila, int mes, bool esNuevo)
{
    const bool esAnio = fila.periodo == 0;
    if (fila.codigo <= 0) throw ErrorContable(QStringLiteral("Capture el código del ejercicio."));
    if (!esAnio && fila.periodo < 0) throw ErrorContable(QStringLiteral("Capture el número del periodo."));
    if (fila.fecIni > fila.fecFin)
        throw ErrorContable(QStringLiteral("La fecha inicial es posterior a la fecha final."));
    const QString t = inst_.nombreTabla(QStringLiteral("CONCE_"));
    UnidadTrabajo unidad(db_);
    FbTransaction& tr = unidad.transaccion();
    FbQuery q(db_, &tr);
    if (esNuevo) {
        q.setSQL(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Codigo = :c AND Periodo = :p").arg(t));
        q.paramByName("c").setInteger(fila.codigo);
        q.paramByName("p").setInteger(fila.periodo);
        q.open();
        if (q.field(0).asInteger() > 0)
            throw ErrorContable(esAnio ? QStringLiteral("El ejercicio %1 ya existe.").arg(fila.codigo)
                                       : QStringLiteral("El periodo %1 del ejercicio %2 ya existe.")
                                             .arg(fila.periodo)
                                             .arg(fila.codigo));
        q.close();
        q.setSQL(QStringLiteral("INSERT INTO %1 (Codigo, Periodo, Nombre, FecIni, FecFin, Mes) "
                                "VALUES (:c, :p, :n, :i, :f, :m)").arg(t));
    } else {
        q.setSQL(QStringLiteral("UPDATE %1 SET Nombre = :n, FecIni = :i, FecFin = :f, Mes = :m "
                                "WHERE Codigo = :c AND Periodo = :p").arg(t));
    }
    q.paramByName("c").setInteger(fila.codigo);
    q.paramByName("p").setInteger(fila.periodo);
    q.paramByName("n") = fila.nombre;
    q.paramByName("i").setInteger(fila.fecIni);
    q.paramByName("f").setInteger(fila.fecFin);
    if (esAnio || (esNuevo && mes == 0))
        q.paramByName("m").setNull();
    else
        q.paramByName("m").setInteger(mes);
    unidad.ejecuta([&] { q.execute(); });
    unidad.commit();
}

void Ejercicios::borraEjercicio(int ejercicio)
{
    UnidadTrabajo unidad(db_);
    FbTransaction& tr = unidad.transaccion();
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("DELETE FROM %1 WHERE Codigo = :c").arg(inst_.nombreTabla(QStringLiteral("CONCE_"))));
    q.paramByName("c").setInteger(ejercicio);
    unidad.ejecuta([&] { q.execute(); });
    unidad.commit();
}

void Ejercicios::borraPeriodo(int ejercicio, int periodo)
{
    UnidadTrabajo unidad(db_);
    FbTransaction& tr = unidad.transaccion();
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("DELETE FROM %1 WHERE Codigo = :c AND Periodo = :p")
                 .arg(inst_.nombreTabla(QStringLiteral("CONCE_"))));
    q.paramByName("c").setInteger(ejercicio);
    q.paramByName("p").setInteger(periodo);
    unidad.ejecuta([&] { q.execute(); });
    unidad.commit();
}

int Ejercicios::generaPeriodos(int ejercicio)
{
    const QString t = inst_.nombreTabla(QStringLiteral("CONCE_"));
    UnidadTrabajo unidad(db_);
    FbTransaction& tr = unidad.transaccion();
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("SELECT FecIni, FecFin FROM %1 WHERE Codigo = :c AND Periodo = 0").arg(t));
    q.paramByName("c").setInteger(ejercicio);
    q.open();
    if (q.eof()) throw ErrorContable(QStringLiteral("El ejercicio %1 no existe.").arg(ejercicio));
    const int inicio = q.field(0).asInteger();
    const int fin = q.field(1).asInteger();
    q.close();
    q.setSQL(QStringLiteral("DELETE FROM %1 WHERE Codigo = :c AND Periodo > 0").arg(t));
    q.paramByName("c").setInteger(ejercicio);
    unidad.ejecuta([&] { q.execute(); });
    q.setSQL(QStringLiteral("INSERT INTO %1 (Codigo, Periodo, Nombre, FecIni, FecFin, Mes) "
                            "VALUES (:c, :p, :n, :i, :f, :p)").arg(t));
    int n = 1;
    // The cursor is compared as the integer it is: a day the month lacks (the 31st of
    // February) still orders correctly, and only its year and month are used.
    for (int d = inicio; d < fin; ++n) {
        const int y = d / 10000;
        const int m = d / 100 % 100;
        if (m < 1 || m > 12) break;
        const QDate primero(y, m, 1);
        const int fi = y * 10000 + m * 100 + 1;
        const int ff = y * 10000 + m * 100 + primero.daysInMonth();
        q.paramByName("c").setInteger(ejercicio);
        q.paramByName("p").setInteger(n);
        q.paramByName("n") = QStringLiteral("Per. del %1 al %2").arg(fechaTexto(fi), fechaTexto(ff));
        q.paramByName("i").setInteger(fi);
        q.paramByName("f").setInteger(ff);
        unidad.ejecuta([&] { q.execute(); });
        d = m + 1 <= 12 ? d + 100 : (y + 1) * 10000 + 101;
    }
    unidad.commit();
    return n - 1;
}
