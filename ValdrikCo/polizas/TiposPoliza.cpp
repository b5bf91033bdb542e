#include "polizas/TiposPoliza.h"

#include "comun/ErrorContable.h"
#include "platform/db/FbDatabase.h"
#include "runtime/TDMValdrik.h"
#include "runtime/UnidadTrabajo.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

TiposPoliza::TiposPoliza(FbDatabase& db, const Instalacion& inst) : db_(db), inst_(inst) {}

QStringList TiposPoliza::grupos()
{
    return {QStringLiteral("Ingreso"), QStringLiteral("Egreso"), QStringLiteral("Diario")};
}

std::vector<TipoPoliza> TiposPoliza::catalogo() const
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select Codigo, Nombre, Grupo from %1 order by Codigo")
                 .arg(inst_.nombreTabla(QStringLiteral("CTPDE_"))));
    std::vector<TipoPoliza> r;
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asString(), q.field(1).asString(), q.field(2).asInteger(), 0});
    return r;
}

std::vector<TipoPoliza> TiposPoliza::conCantidad() const
{
    const QString tipos = inst_.nombreTabla(QStringLiteral("CTPDE_"));
    const QString polizas = inst_.nombreTabla(QStringLiteral("CONPE_"));
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select t.Codigo, t.Nombre, (select count(*) from %2 p where p.TipoPol = t.Codigo) "
                            "from %1 t union all select p.TipoPol, ' ', count(*) from %2 p where not exists "
                            "(select 1 from %1 t where t.Codigo = p.TipoPol) group by p.TipoPol")
                 .arg(tipos, polizas));
    std::vector<TipoPoliza> r;
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asString(), q.field(1).asString(), 0, q.field(2).asInteger()});
    return r;
}

void TiposPoliza::anota(const QString& mensaje, const TipoPoliza& t) const
{
    if (!DMValdrik || !DMValdrik->logActividad) return;
    try {
        DMValdrik->logActividad->guardaRegistro(
            1, mensaje, QStringLiteral("ConTipoPoliza"), __LINE__,
            QStringLiteral("Tipo: %1  Nombre: %2  Grupo: %3").arg(t.codigo, t.nombre).arg(t.grupo), 0, QString(), 0);
    } catch (...) {
        // the log never stops the catalogue
    }
}

void TiposPoliza::graba(const TipoPoliza& t, const QString& codigoAnterior)
{
    if (t.codigo.trimmed().isEmpty()) throw ErrorContable(QStringLiteral("Indique el código del tipo de póliza."));
    const QString tabla = inst_.nombreTabla(QStringLiteral("CTPDE_"));
    UnidadTrabajo u(ContextoDatos::de(db_, nullptr));
    FbQuery q(db_, &u.transaccion());
    if (codigoAnterior.isEmpty()) {
        q.setSQL(QStringLiteral("insert into %1 (Codigo, Grupo, Nombre) values (:c, :g, :n)").arg(tabla));
    } else {
        q.setSQL(QStringLiteral("update %1 set Codigo = :c, Grupo = :g, Nombre = :n where Codigo = :anterior").arg(tabla));
        q.paramByName(QStringLiteral("anterior")).setString(codigoAnterior);
    }
    q.paramByName(QStringLiteral("c")).setString(t.codigo.trimmed().left(5));
    q.paramByName(QStringLiteral("g")).setInteger(t.grupo);
    q.paramByName(QStringLiteral("n")).setString(t.nombre.left(80));
    u.ejecuta([&] { q.execute(); });
    u.commit();
    anota(codigoAnterior.isEmpty() ? QStringLiteral("Grabando tipo de póliza") : QStringLiteral("Editando tipo de póliza"),
          t);
}

void TiposPoliza::borra(const QString& codigo)
{
    TipoPoliza t;
    for (const TipoPoliza& c : catalogo())
        if (c.codigo == codigo) t = c;
    t.codigo = codigo;
    anota(QStringLiteral("Borrando tipo de póliza"), t);
    UnidadTrabajo u(ContextoDatos::de(db_, nullptr));
    FbQuery q(db_, &u.transaccion());
    q.setSQL(QStringLiteral("delete from %1 where Codigo = :c").arg(inst_.nombreTabla(QStringLiteral("CTPDE_"))));
    q.paramByName(QStringLiteral("c")).setString(codigo);
    u.ejecuta([&] { q.execute(); });
    u.commit();
}
