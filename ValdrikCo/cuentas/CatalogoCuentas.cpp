#include "cuentas/CatalogoCuentas.h"

#include "comun/ErrorContable.h"
#include "comun/FiltroNombre.h"
#include "platform/db/FbDatabase.h"
#include "runtime/UnidadTrabajo.h"
#include "platform/reloj/Reloj.h"
#include "settings/Vldinsta.h"

#include <QRegularExpression>

namespace {

const QStringList kCamposDatos = {"Nombre", "NomExt", "TipoCta", "NivCap",  "OperAdic", "CenCos",
                                  "Depto",  "Clase",  "ConFlujo", "Divisa", "tomaCat",  "Naturaleza",
                                  "SubTipo"};

// The tables that keep accounts, in the order they are re-coded.
const char* const kTablasRecodificadas[] = {"CONCU_", "CONIC_", "CONP2_", "CONPD_",
                                            "CONSD_", "COPRS_", "CONAF_", "CONBA_"};

// A table named by a caller goes into the statement text: it must be a plain name.
QString tablaSegura(const QString& dada, const QString& omision)
{
    if (dada.isEmpty()) return omision;
    static const QRegularExpression nombre(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    if (!nombre.match(dada).hasMatch())
        throw ErrorContable(QStringLiteral("El nombre de tabla «%1» no es válido.").arg(dada));
    return dada;
}

QString sangria(int profundidad)
{
    static const int blancos[] = {0, 0, 3, 6, 9, 11};
    return QString(blancos[std::clamp(profundidad, 0, 5)], QLatin1Char(' '));
}

}  // namespace

CatalogoCuentas::CatalogoCuentas(FbDatabase& db, const Instalacion& inst) : db_(db), inst_(inst) {}

QString CatalogoCuentas::tabla() const { return inst_.nombreTabla(QStringLiteral("CONCU_")); }

QString CatalogoCuentas::condicionClave(const QString& prefijo, int niveles)
{
    QStringList c;
    for (int i = 0; i < niveles; ++i)
        c << QStringLiteral("%1 = :%2%3").arg(ClaveCuenta::columnas()[i], prefijo).arg(i);
    return c.join(QStringLiteral(" AND "));
}

void CatalogoCuentas::asignaClave(FbQuery& q, const QString& prefijo, const ClaveCuenta& c, int niveles)
{
    for (int i = 0; i < niveles; ++i)
        q.paramByName(QStringLiteral("%1%2").arg(prefijo).arg(i)).setInteger(c.nivel[i]);
}

Cuenta CatalogoCuentas::deFila(const FbQuery& q)
{
    Cuenta c;
    for (int i = 0; i < ClaveCuenta::kNiveles; ++i)
        c.clave.nivel[i] = q.fieldByName(ClaveCuenta::columnas()[i]).asInteger();
    c.nombre = q.fieldByName("Nombre").asString();
    c.nomExt = q.fieldByName("NomExt").asString();
    c.tipoCta = q.fieldByName("TipoCta").asInteger();
    c.subTipo = q.fieldByName("SubTipo").asInteger();
    c.naturaleza = q.fieldByName("Naturaleza").asInteger();
    c.tomaCat = q.fieldByName("tomaCat").asInteger();
    c.operAdic = q.fieldByName("OperAdic").asInteger();
    c.divisa = q.fieldByName("Divisa").asInteger();
    c.cenCos = q.fieldByName("CenCos").asInteger();
    c.nivCap = q.fieldByName("NivCap").asInteger();
    c.depto = q.fieldByName("Depto").asInteger();
    c.clase = q.fieldByName("Clase").asInteger();
    c.conFlujo = q.fieldByName("ConFlujo").asInteger();
    c.agrupaSAT = q.fieldByName("AgrupaSAT").asString();
    return c;
}

std::optional<Cuenta> CatalogoCuentas::lee(const ClaveCuenta& clave) const
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(tabla(), condicionClave("k")));
    asignaClave(q, "k", clave);
    q.open();
    if (q.eof()) return std::nullopt;
    Cuenta c = deFila(q);
    tr.commit();
    return c;
}

int CatalogoCuentas::coincidencias(const ClaveCuenta& clave) const
{
    const int d = clave.profundidad();
    if (d == 0) return 0;
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabla(), condicionClave("k", d)));
    asignaClave(q, "k", clave, d);
    q.open();
    const int n = q.field(0).asInteger();
    tr.commit();
    return n;
}

Cuenta CatalogoCuentas::nueva(const ClaveCuenta& clave, const Cuenta* atributosMayor) const
{
    Cuenta c;
    c.clave = clave;
    std::optional<Cuenta> mayor = lee(clave.recorta(1));
    const Cuenta* origen = mayor ? &*mayor : atributosMayor;
    if (origen) {
        c.tipoCta = origen->tipoCta;
        c.naturaleza = origen->naturaleza;
        c.tomaCat = origen->tomaCat;
        c.subTipo = origen->subTipo;
    }
    return c;
}

void CatalogoCuentas::asignaDatos(FbQuery& q, const Cuenta& c)
{
    q.paramByName("Nombre") = c.nombre;
    q.paramByName("NomExt") = c.nomExt;
    q.paramByName("TipoCta").setInteger(c.tipoCta);
    q.paramByName("NivCap").setInteger(c.nivCap);
    q.paramByName("OperAdic").setInteger(c.operAdic);
    q.paramByName("CenCos").setInteger(c.cenCos);
    q.paramByName("Depto").setInteger(c.depto);
    q.paramByName("Clase").setInteger(c.clase);
    q.paramByName("ConFlujo").setInteger(c.conFlujo);
    q.paramByName("Divisa").setInteger(c.divisa);
    q.paramByName("tomaCat").setInteger(c.tomaCat);
    q.paramByName("Naturaleza").setInteger(c.naturaleza);
    q.paramByName("SubTipo").setInteger(c.subTipo);
    q.paramByName("MUsuario") = UsuarioActual.left(20);
    q.paramByName("MFecha").setDateTime(reloj::ahora());
}

void CatalogoCuentas::graba(const Cuenta& cuenta, bool esNueva)
{
    if (cuenta.clave.vacia())
        throw ErrorContable(QStringLiteral("Capture la cuenta de mayor."));
    UnidadTrabajo unidad(db_);
    FbTransaction& tr = unidad.transaccion();
    FbQuery q(db_, &tr);
    if (esNueva) {
        q.setSQL(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabla(), condicionClave("k")));
        asignaClave(q, "k", cuenta.clave);
        q.open();
        if (q.field(0).asInteger() > 0)
            throw ErrorContable(
                QStringLiteral("La cuenta %1 ya existe en el catálogo.").arg(cuenta.clave.texto()));
        q.close();
        QStringList columnas = ClaveCuenta::columnas();
        columnas << kCamposDatos
                 << QStringList{"AgrupaSAT", "MUsuario", "MFecha", "CEANNIO", "CEMES", "CECONS", "CECTA01",
                                "CECTA02"};
        QStringList valores;
        for (const QString& c : columnas) valores << QStringLiteral(":") + c;
        q.setSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(tabla(), columnas.join(", "), valores.join(", ")));
        for (int i = 0; i < ClaveCuenta::kNiveles; ++i)
            q.paramByName(ClaveCuenta::columnas()[i]).setInteger(i < 5 ? cuenta.clave.nivel[i] : 0);
    } else {
        QStringList sets;
        for (const QString& c : kCamposDatos) sets << c + QStringLiteral(" = :") + c;
        for (const char* c : {"AgrupaSAT", "MUsuario", "MFecha", "CEANNIO", "CEMES", "CECONS", "CECTA01", "CECTA02"})
            sets << QLatin1String(c) + QStringLiteral(" = :") + QLatin1String(c);
        q.setSQL(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                     .arg(tabla(), sets.join(", "), condicionClave("k")));
        asignaClave(q, "k", cuenta.clave);
    }
    asignaDatos(q, cuenta);
    if (cuenta.agrupaSAT.isEmpty())
        q.paramByName("AgrupaSAT").setNull();
    else
        q.paramByName("AgrupaSAT") = cuenta.agrupaSAT;
    q.paramByName("CEANNIO").setInteger(0);
    q.paramByName("CEMES").setInteger(0);
    q.paramByName("CECONS").setInteger(0);
    q.paramByName("CECTA01") = QString();
    q.paramByName("CECTA02") = QString();
    try {
        unidad.ejecuta([&] { q.execute(); });
    } catch (const FbError& e) {
        if (e.contiene(fbcodigo::unique_key_violation) || e.contiene(fbcodigo::no_dup))
            throw ErrorContable(
                QStringLiteral("La cuenta %1 ya existe en el catálogo.").arg(cuenta.clave.texto()));
        throw;
    }
    if (!esNueva && q.rowsAffected() == 0)
        throw ErrorContable(QStringLiteral("La cuenta %1 ya no existe en el catálogo.").arg(cuenta.clave.texto()));

    // The major account's attributes belong to the whole of it: its sub-accounts follow.
    if (cuenta.clave.profundidad() == 1) {
        FbQuery h(db_, &tr);
        h.setSQL(QStringLiteral("UPDATE %1 SET TipoCta = :t, Naturaleza = :n, tomaCat = :c, SubTipo = :s, "
                                "CenCos = :cc WHERE CtaMayor = :m AND SubCta > 0")
                     .arg(tabla()));
        h.paramByName("t").setInteger(cuenta.tipoCta);
        h.paramByName("n").setInteger(cuenta.naturaleza);
        h.paramByName("c").setInteger(cuenta.tomaCat);
        h.paramByName("s").setInteger(cuenta.subTipo);
        h.paramByName("cc").setInteger(cuenta.cenCos);
        h.paramByName("m").setInteger(cuenta.clave.nivel[0]);
        unidad.ejecuta([&] { h.execute(); });
    }
    unidad.commit();
}

void CatalogoCuentas::borra(const ClaveCuenta& clave)
{
    if (tieneSubNiveles(clave))
        throw ErrorContable(QStringLiteral("Esta cuenta tiene subniveles,\nVerifiquelo por favor, Gracias!"));
    UnidadTrabajo unidad(db_);
    FbTransaction& tr = unidad.transaccion();
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("DELETE FROM %1 WHERE %2").arg(tabla(), condicionClave("k")));
    asignaClave(q, "k", clave);
    unidad.ejecuta([&] { q.execute(); });
    if (q.rowsAffected() == 0)
        throw ErrorContable(QStringLiteral("La cuenta %1 no existe en el catálogo.").arg(clave.texto()));
    unidad.commit();
}

ResultadoCopia CatalogoCuentas::copiaRama(const ClaveCuenta& origen, const ClaveCuenta& destino)
{
    ResultadoCopia r;
    if (origen.vacia() || destino.vacia()) return r;
    const int d = origen.profundidad();
    if (d != destino.profundidad())
        throw ErrorContable(QStringLiteral("Las Cuentas no Son del Mismo Nivel"));
    if (d >= 5) return r;

    UnidadTrabajo unidad(db_);
    FbTransaction& tr = unidad.transaccion();
    FbQuery lista(db_, &tr);
    lista.setSQL(QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY CtaMayor, SubCta, SSubCta, SSSubCta, SubCta05")
                     .arg(tabla(), condicionClave("o", d)));
    asignaClave(lista, "o", origen, d);
    lista.open();
    lista.fetchAll();
    const int filas = lista.recordCount();

    FbQuery existe(db_, &tr);
    existe.setSQL(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabla(), condicionClave("k")));
    FbQuery inserta(db_, &tr);
    QStringList columnas = ClaveCuenta::columnas();
    columnas << kCamposDatos << QStringList{"MUsuario", "MFecha"};
    QStringList valores;
    for (const QString& c : columnas) valores << QStringLiteral(":") + c;
    inserta.setSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(tabla(), columnas.join(", "), valores.join(", ")));

    for (int f = 0; f < filas; ++f) {
        lista.setRecNo(f);
        const Cuenta fuente = deFila(lista);
        if (fuente.clave.recorta(5) == origen) continue;  // the branch's root is the target itself
        ClaveCuenta nueva;
        for (int i = 0; i < 5; ++i) nueva.nivel[i] = i < d ? destino.nivel[i] : fuente.clave.nivel[i];
        asignaClave(existe, "k", nueva);
        existe.open();
        const bool hay = existe.field(0).asInteger() > 0;
        existe.close();
        if (hay) {
            r.omitidas << nueva;
            continue;
        }
        for (int i = 0; i < ClaveCuenta::kNiveles; ++i)
            inserta.paramByName(ClaveCuenta::columnas()[i]).setInteger(nueva.nivel[i]);
        Cuenta copia = fuente;
        copia.subTipo = 0;  // a copy starts without the sub-type of its source
        asignaDatos(inserta, copia);
        unidad.ejecuta([&] { inserta.execute(); });
        ++r.copiadas;
    }
    unidad.commit();
    return r;
}

QList<QPair<ClaveCuenta, int>> CatalogoCuentas::separaLista(const QString& cuentas)
{
    QList<QPair<ClaveCuenta, int>> r;
    for (const QString& parte : cuentas.split(QLatin1Char(','))) {
        if (parte.trimmed().isEmpty()) continue;
        const int niveles = std::min<int>(5, parte.split(QLatin1Char('-')).size());
        r << qMakePair(ClaveCuenta::deTexto(parte), niveles);
    }
    return r;
}

ResultadoRecodificacion CatalogoCuentas::recodifica(const QString& cuentas, const QString& nuevaTexto)
{
    if (nuevaTexto.trimmed().isEmpty()) throw ErrorContable(QStringLiteral("Ingrese el Numero de Cuenta"));
    const auto viejas = separaLista(cuentas);
    if (viejas.isEmpty()) throw ErrorContable(QStringLiteral("Seleccione la Cuenta que Desea Modificar"));
    const ClaveCuenta nueva = ClaveCuenta::deTexto(nuevaTexto);
    if (nueva.vacia()) throw ErrorContable(QStringLiteral("El número de cuenta nuevo no es válido."));

    QStringList condiciones;
    for (int i = 0; i < viejas.size(); ++i) {
        QStringList c;
        for (int n = 0; n < viejas[i].second; ++n)
            c << QStringLiteral("%1 = :v%2_%3").arg(ClaveCuenta::columnas()[n]).arg(i).arg(n);
        condiciones << QStringLiteral("(") + c.join(QStringLiteral(" AND ")) + QStringLiteral(")");
    }
    const QString donde = QStringLiteral("(") + condiciones.join(QStringLiteral(" OR ")) + QStringLiteral(")");
    auto asignaViejas = [&](FbQuery& q) {
        for (int i = 0; i < viejas.size(); ++i)
            for (int n = 0; n < viejas[i].second; ++n)
                q.paramByName(QStringLiteral("v%1_%2").arg(i).arg(n)).setInteger(viejas[i].first.nivel[n]);
    };

    UnidadTrabajo unidad(db_);
    FbTransaction& tr = unidad.transaccion();
    FbQuery q(db_, &tr);
    // Checked before anything moves: the new key must be free in the chart, and the
    // accounts named must be one chart row, or the chart would merge rows.
    q.setSQL(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CtaMayor = :n0 AND SubCta = :n1 AND SSubCta = :n2 "
                            "AND SSSubCta = :n3 AND SubCta05 = :n4")
                 .arg(tabla()));
    for (int i = 0; i < 5; ++i) q.paramByName(QStringLiteral("n%1").arg(i)).setInteger(nueva.nivel[i]);
    q.open();
    if (q.field(0).asInteger() > 0)
        throw ErrorContable(
            QStringLiteral("La cuenta %1 ya existe en el catálogo; no se recodificó nada.").arg(nueva.texto()));
    q.close();
    q.setSQL(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabla(), donde));
    asignaViejas(q);
    q.open();
    if (q.field(0).asInteger() > 1)
        throw ErrorContable(QStringLiteral("Las cuentas seleccionadas abarcan %1 cuentas del catálogo y todas "
                                           "tomarían la clave %2; no se recodificó nada.")
                                .arg(q.field(0).asInteger())
                                .arg(nueva.texto()));
    q.close();

    ResultadoRecodificacion r;
    for (const char* codigo : kTablasRecodificadas) {
        const QString t = inst_.nombreTabla(QLatin1String(codigo));
        FbQuery u(db_, &tr);
        u.setSQL(QStringLiteral("UPDATE %1 SET CtaMayor = :n0, SubCta = :n1, SSubCta = :n2, SSSubCta = :n3, "
                                "SubCta05 = :n4 WHERE %2")
                     .arg(t, donde));
        for (int i = 0; i < 5; ++i) u.paramByName(QStringLiteral("n%1").arg(i)).setInteger(nueva.nivel[i]);
        asignaViejas(u);
        try {
            unidad.ejecuta([&] { u.execute(); });
        } catch (const FbError& e) {
            tr.deshaceSinFallar();
            if (e.contiene(fbcodigo::unique_key_violation) || e.contiene(fbcodigo::no_dup))
                throw ErrorContable(QStringLiteral("En %1 ya hay datos con la clave %2; no se recodificó nada.")
                                        .arg(t, nueva.texto()));
            throw ErrorContable(QStringLiteral("No se pudo recodificar %1: %2. No se recodificó nada.")
                                    .arg(t, e.mensaje()));
        }
        r.filasPorTabla << qMakePair(t, u.rowsAffected());
    }
    unidad.commit();
    return r;
}

std::optional<QString> CatalogoCuentas::nombreDe(FbQuery& q, const QString& t, const ClaveCuenta& clave)
{
    q.setSQL(QStringLiteral("SELECT Nombre FROM %1 WHERE %2").arg(t, condicionClave("k")));
    asignaClave(q, "k", clave);
    q.open();
    std::optional<QString> r;
    if (!q.eof()) r = q.field(0).asString();
    q.close();
    return r;
}

QString CatalogoCuentas::nombreCompleto(const ClaveCuenta& clave, const QString& tablaDada) const
{
    const QString t = tablaSegura(tablaDada, tabla());
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    if (!nombreDe(q, t, clave)) return QString();
    QStringList nombres;
    for (int n = 1; n <= 5; ++n) {
        if (n > 1 && clave.nivel[n - 1] == 0) continue;
        const QString nombre = nombreDe(q, t, clave.recorta(n)).value_or(QString()).trimmed();
        if (!nombre.isEmpty()) nombres << nombre;
    }
    tr.commit();
    return nombres.join(QStringLiteral(", "));
}

QString CatalogoCuentas::nombreCuenta(const ClaveCuenta& clave, const QString& tablaDada) const
{
    const QString t = tablaSegura(tablaDada, tabla());
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    const QString r = nombreDe(q, t, clave).value_or(QString());
    tr.commit();
    return r;
}

std::vector<FilaCuenta> CatalogoCuentas::listado(const QString& filtro, int ctaMayor, const QString& tablaDada) const
{
    const QString t = tablaSegura(tablaDada, tabla());
    const CondicionPalabras f = condicionAlternativas(filtro, QStringLiteral("Nombre"));
    // An account of depth d: its first d levels in use and levels d+1 to 5 empty.
    QStringList profundidades;
    for (int d = 1; d <= 5; ++d) {
        QStringList c;
        for (int i = 0; i < 5; ++i)
            c << QStringLiteral("%1 %2 0").arg(ClaveCuenta::columnas()[i], i < d ? "<>" : "=");
        profundidades << QStringLiteral("(") + c.join(QStringLiteral(" AND ")) + QStringLiteral(")");
    }
    QString sql = QStringLiteral("SELECT DISTINCT CtaMayor, SubCta, SSubCta, SSSubCta, SubCta05, Nombre, NomExt "
                                 "FROM %1 WHERE (%2)")
                      .arg(t, profundidades.join(QStringLiteral(" OR ")));
    if (ctaMayor != 0) sql += QStringLiteral(" AND CtaMayor = :mayor");
    sql += yCondicion(f);
    sql += QStringLiteral(" ORDER BY CtaMayor, SubCta, SSubCta, SSSubCta, SubCta05");
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(sql);
    if (ctaMayor != 0) q.paramByName("mayor").setInteger(ctaMayor);
    asignaValores(q, f);
    q.open();
    std::vector<FilaCuenta> r;
    for (; !q.eof(); q.next()) {
        FilaCuenta fila;
        for (int i = 0; i < 5; ++i) fila.clave.nivel[i] = q.field(i).asInteger();
        const QString s = sangria(fila.clave.profundidad());
        fila.nombre = s + q.field(5).asString();
        fila.nomExt = s + q.field(6).asString();
        r.push_back(fila);
    }
    tr.commit();
    return r;
}

int CatalogoCuentas::aplicaSubTipos(const QString& mayores, int tipoCta, int subTipo)
{
    if (mayores.trimmed().isEmpty()) throw ErrorContable(QStringLiteral("Indique al Menos una Cuenta"));
    // Each item counts by its leading digits: "1102-2" stands for major account 1102.
    auto numero = [](const QString& item) {
        const QString t = item.trimmed();
        int n = 0;
        for (QChar ch : t) {
            if (!ch.isDigit()) break;
            n = n * 10 + ch.digitValue();
        }
        return n;
    };
    const bool rango = mayores.contains(QLatin1Char(':'));
    const QStringList items = mayores.split(rango ? QLatin1Char(':') : QLatin1Char(','));
    QStringList cond;
    for (int i = 0; i < items.size(); ++i)
        cond << QStringLiteral("CtaMayor %1 :m%2").arg(rango ? (i == 0 ? ">=" : "<=") : "=").arg(i);
    UnidadTrabajo unidad(db_);
    FbTransaction& tr = unidad.transaccion();
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("UPDATE %1 SET SubTipo = :s WHERE TipoCta = :t AND (%2)")
                 .arg(tabla(), cond.join(rango ? QStringLiteral(" AND ") : QStringLiteral(" OR "))));
    q.paramByName("s").setInteger(subTipo);
    q.paramByName("t").setInteger(tipoCta);
    for (int i = 0; i < items.size(); ++i) q.paramByName(QStringLiteral("m%1").arg(i)).setInteger(numero(items[i]));
    unidad.ejecuta([&] { q.execute(); });
    const int n = q.rowsAffected();
    unidad.commit();
    return n;
}

std::vector<ClaveCuenta> CatalogoCuentas::claves() const
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(ClaveCuenta::columnas().join(", "), tabla()));
    std::vector<ClaveCuenta> r;
    for (q.open(); !q.eof(); q.next()) {
        ClaveCuenta k;
        for (int i = 0; i < ClaveCuenta::kNiveles; ++i) k.nivel[i] = q.field(i).asInteger();
        r.push_back(k);
    }
    return r;
}
