#include "configscreens/logica/CatalogoSucursales.h"

#include "platform/db/FbDatabase.h"
#include "runtime/TDMValdrik.h"
#include "runtime/UnidadTrabajo.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

#include <QLocale>

namespace sucursalesc {

const std::vector<Columna>& columnas()
{
    static const std::vector<Columna> c = [] {
        using K = Tipo;
        std::vector<Columna> v;
        auto C = [&](const char* n, const char* t, const char* l, Tipo k) {
            return Columna{QString::fromLatin1(n), QString::fromUtf8(t), QString::fromUtf8(l), k};
        };
        v = {
#include "ColumnasSucursales.inc"
        };
        return v;
    }();
    return c;
}

QString textoDatos(const Registro& r)
{
    auto e = [&](const char* c) { return QString::number(r.value(QString::fromLatin1(c).toUpper()).toLongLong()); };
    auto t = [&](const char* c) { return r.value(QString::fromLatin1(c).toUpper()).toString().trimmed().toUpper(); };
    QString s;
    s += QStringLiteral("Código \t  = %1\n").arg(e("Codigo"));
    s += QStringLiteral("Nombre \t  =  %1\n").arg(t("Nombre"));
    s += QStringLiteral("Corto\t      =  %1\n").arg(t("Corto"));
    s += QStringLiteral("Lugar Sucursal \t= %1\n").arg(t("LugarSucursal"));
    s += QStringLiteral("Domicilio   =  %1\n").arg(t("domicilio"));
    s += QStringLiteral("Abono Imp. FONGAR\t= %1\n").arg(e("ConcCxCAboImpPagoFonGar"));
    s += QStringLiteral("Retiro FONGAR \t= %1\n").arg(e("ConcCxCRetFonGar"));
    s += QStringLiteral("Deposito Efectivo FONGAR \t= %1\n").arg(e("ConcCxCDepEfeFonGar"));
    s += QStringLiteral("Abono Parcial Plazo \t    = %1\n").arg(e("ConcCxCAboParcialPlazo"));
    s += QStringLiteral("Abono Liquidación Plazo\t= %1\n").arg(e("ConcCxCAboLiquiPlazo"));
    s += QStringLiteral("Abono Muerte Plazo \t  \t= %1\n").arg(e("ConcCxCAboMuertePlazo"));
    s += QStringLiteral("Retiro FONGAR liquidación = %1\n").arg(e("ConcCxCRetFonGarLiqui"));
    s += QStringLiteral("Abono FONGAR liquidación\t= %1\n").arg(e("ConcCxCAboFonGarLiquiPlazo"));
    s += QStringLiteral("Solicitud de Crédito \t    = %1\n").arg(t("SerieSolContrato"));
    s += QStringLiteral("Contrato \t  = %1\n").arg(t("SerieContrato"));
    s += QStringLiteral("Tarjetas\t  = %1\n").arg(t("SerieCgoTarjetas"));
    s += QStringLiteral("Multas \t  = %1\n").arg(t("SerieCgoMultas"));
    s += QStringLiteral("Recibo de Pago \t= %1\n").arg(t("SerieRecPagos"));
    s += QStringLiteral("Artic. Tarjeta\t= %1\n").arg(t("ArtTarjeta"));
    s += QStringLiteral("Importe \t  = %1\n")
             .arg(QLocale::c().toString(r.value(QStringLiteral("IMPTARJETA")).toDouble(), 'f', 2));
    s += QStringLiteral("Fmato Contrato\t= %1\n").arg(e("FmtoContrato"));
    s += QStringLiteral("Fmato Carátula\t= %1\n").arg(e("FmtoCaratula"));
    s += QStringLiteral("Fmato Aviso Privacidad\t= %1\n").arg(e("FmtoAvisoPriv"));
    s += QStringLiteral("Fmato Autor. Buro Crédito\t= %1\n").arg(e("FmtoAutBuro"));
    s += QStringLiteral("Asistencia Presente\t    = %1\n").arg(e("TipoAsisPresente"));
    s += QStringLiteral("Status Fallecida\t= %1\n").arg(e("statusfallecida"));
    s += QStringLiteral("Status Baja\t    = %1\n").arg(e("statusbaja"));
    s += QStringLiteral("Status Mora\t    = %1\n").arg(e("StatusMora"));
    s += QStringLiteral("Tipo Promotor\t    = %1\n").arg(e("TipoPromotor"));
    return s;
}

Catalogo::Catalogo(FbDatabase& db, const QString& tabla) : db_(db), tabla_(tabla) {}

namespace {
Registro fila(const FbQuery& q)
{
    Registro r;
    for (int i = 0; i < q.fieldCount(); ++i) r.insert(q.fieldName(i).toUpper(), q.field(i).variant());
    return r;
}

void enlaza(FbQuery& q, const Registro& r)
{
    for (const Columna& c : columnas()) {
        FbParam& p = q.paramByName(QStringLiteral("p_") + c.nombre);
        const QVariant v = r.value(c.nombre.toUpper());
        if (!v.isValid() || v.isNull()) {
            p.setNull();
            continue;
        }
        switch (c.tipo) {
        case Tipo::Texto:
        case Tipo::Mayusculas: p.setString(v.toString()); break;
        case Tipo::Doble: p.setDouble(v.toDouble()); break;
        default: p.setInteger(v.toLongLong()); break;
        }
    }
}
}  // namespace

std::vector<Registro> Catalogo::lista() const
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select * from %1 order by codigo").arg(tabla_));
    std::vector<Registro> v;
    for (q.open(); !q.eof(); q.next()) v.push_back(fila(q));
    tr.commit();
    return v;
}

int Catalogo::siguienteCodigo() const
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select coalesce(max(codigo), 0) as MAXIMO from %1").arg(tabla_));
    q.open();
    const int n = q.fieldByName(QStringLiteral("MAXIMO")).asInteger() + 1;
    tr.commit();
    return n;
}

bool Catalogo::existeCodigo(long codigo) const
{
    bool existe = false;
    lee(codigo, &existe);
    return existe;
}

Registro Catalogo::lee(long codigo, bool* existe) const
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select * from %1 where codigo = :codigo").arg(tabla_));
    q.paramByName(QStringLiteral("codigo")).setInteger(codigo);
    q.open();
    Registro r;
    if (existe) *existe = !q.eof();
    if (!q.eof()) r = fila(q);
    tr.commit();
    return r;
}

bool Catalogo::inserta(const Registro& r, const QString& pantalla)
{
    QStringList cols, params;
    for (const Columna& c : columnas()) {
        cols << c.nombre;
        params << QStringLiteral(":p_") + c.nombre;
    }
    try {
        UnidadTrabajo unidad(db_);
        FbQuery ex(db_, &unidad.transaccion());
        ex.setSQL(QStringLiteral("select count(*) as CUANTOS from %1 where codigo = :codigo").arg(tabla_));
        FbQuery q(db_, &unidad.transaccion());
        q.setSQL(QStringLiteral("insert into %1 (%2) values (%3)")
                     .arg(tabla_, cols.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
        bool libre = false;
        // The check and the insert are one step: a code another workstation is inserting
        // meanwhile is checked again once it has decided.
        unidad.ejecuta(
            [&] {
                ex.paramByName(QStringLiteral("codigo")).setInteger(r.value(QStringLiteral("CODIGO")).toLongLong());
                ex.open();
                libre = ex.fieldByName(QStringLiteral("CUANTOS")).asInteger() == 0;
                ex.close();
                if (!libre) return;
                enlaza(q, r);
                q.execute();
            },
            true);
        if (!libre) return false;
        unidad.commit();
    } catch (const FbError& e) {
        // Another workstation took the code between the check and the insert.
        if (e.contiene(fbcodigo::unique_key_violation) || e.contiene(fbcodigo::no_dup)) return false;
        throw;
    }
    registra(6001,
             QStringLiteral("Sucursal Grabada: %1 - %2")
                 .arg(r.value(QStringLiteral("CODIGO")).toLongLong())
                 .arg(r.value(QStringLiteral("NOMBRE")).toString().trimmed().toUpper()),
             QStringLiteral(" "), textoDatos(r), pantalla);
    return true;
}

void Catalogo::actualiza(long codigoAnterior, const Registro& r, const QString& pantalla)
{
    const long nuevo = r.value(QStringLiteral("CODIGO")).toLongLong();
    const bool codigoNuevo = nuevo != codigoAnterior && !existeCodigo(nuevo);
    QStringList sets;
    for (const Columna& c : columnas()) sets << c.nombre + QStringLiteral(" = :p_") + c.nombre;
    {
        UnidadTrabajo unidad(db_);
        FbQuery q(db_, &unidad.transaccion());
        q.setSQL(QStringLiteral("update %1 set %2 where codigo = :anterior")
                     .arg(tabla_, sets.join(QStringLiteral(", "))));
        enlaza(q, r);
        q.paramByName(QStringLiteral("anterior")).setInteger(codigoAnterior);
        unidad.ejecuta([&q] { q.execute(); });
        unidad.commit();
    }
    // A branch that takes a code never used before is recorded like a new one.
    if (codigoNuevo)
        registra(6001,
                 QStringLiteral("Sucursal Grabada: %1 - %2")
                     .arg(nuevo)
                     .arg(r.value(QStringLiteral("NOMBRE")).toString().trimmed().toUpper()),
                 QStringLiteral(" "), textoDatos(r), pantalla);
}

void Catalogo::elimina(long codigo, const QString& nombre, const QString& pantalla)
{
    bool existe = false;
    const Registro antes = lee(codigo, &existe);
    registra(6003,
             QStringLiteral("Sucursal Eliminada: %1 - %2").arg(codigo).arg(nombre.trimmed().toUpper()),
             existe ? textoDatos(antes) : QString(), QStringLiteral(" "), pantalla);
    UnidadTrabajo unidad(db_);
    FbQuery q(db_, &unidad.transaccion());
    q.setSQL(QStringLiteral("delete from %1 where codigo = :codigo").arg(tabla_));
    q.paramByName(QStringLiteral("codigo")).setInteger(codigo);
    unidad.ejecuta([&q] { q.execute(); });
    unidad.commit();
}

void Catalogo::registraInicio(const QString& pantalla)
{
    registra(6001, QStringLiteral("Adicionando Sucursal"), QStringLiteral(" "), QStringLiteral(" "), pantalla);
}

void Catalogo::registra(int accion, const QString& titulo, const QString& antes,
                        const QString& despues, const QString& pantalla)
{
    if (!DMValdrik || !DMValdrik->logDocUsr) return;
    DMValdrik->logDocUsr->guardaRegistro(accion, 0, QStringLiteral(" "), 0, UsuarioActual,
                                         QStringLiteral(" "), QStringLiteral(" "), antes, despues,
                                         titulo, pantalla, 1);
}

}  // namespace sucursalesc
