#include "schema/dmTablas.h"

#include "platform/db/FbDatabase.h"
#include "settings/Vldinsta.h"

namespace {

// A computed index's expression as the catalogue keeps it and as declared compare
// without blanks, letter case or enclosing parentheses.
QString normalizaExpresion(QString s)
{
    s.remove(QLatin1Char(' '))
        .remove(QLatin1Char('\t'))
        .remove(QLatin1Char('\n'))
        .remove(QLatin1Char('\r'));
    s = s.toUpper();
    while (s.startsWith('(') && s.endsWith(')')) {
        int nivel = 0;
        bool envuelve = true;
        for (int i = 0; i < s.size() - 1; ++i) {
            if (s[i] == '(') ++nivel;
            if (s[i] == ')') --nivel;
            if (nivel == 0) {
                envuelve = false;
                break;
            }
        }
        if (!envuelve) break;
        s = s.mid(1, s.size() - 2);
    }
    return s;
}

QStringList listaCampos(const QString& campos)
{
    QStringList l;
    for (const QString& c : campos.split(',')) l << c.trimmed().toUpper();
    return l;
}

bool nombreTablaValido(const QString& nombre)
{
    // The same rule the installation settings apply to every name part, on the whole
    // physical name; the server reads such a name as one unquoted identifier.
    return !nombre.isEmpty() && Instalacion::esParteNombreValida(nombre);
}

dmTablas::Observador& observador()
{
    static dmTablas::Observador o;
    return o;
}

bool esTexto(const QString& tipo)
{
    return tipo == QLatin1String("VARCHAR") || tipo == QLatin1String("CHAR") ||
           tipo == QLatin1String("TEXT") || tipo == QLatin1String("CSTRING");
}

}  // namespace

void dmTablas::setObservador(Observador o)
{
    observador() = std::move(o);
}

void dmTablas::notifica(Fase fase, const QString& sql)
{
    if (observador()) observador()(fase, sql);
}

dmTablas::dmTablas(FbDatabase& baseDatos, esquema::Conjunto conjunto)
    : db_(&baseDatos), conjunto_(conjunto), tabla_(std::make_unique<tabla>())
{
}

dmTablas::~dmTablas() = default;

// ------------------------------------------------------------------ declaring

void dmTablas::agregaCampo(const QString& nombre, const QString& tipo, int tamano, bool llave,
                           bool nulo)
{
    tabla_->campos.append(metaTabla{nombre.toUpper(), tipo.toUpper(), tamano, llave, nulo});
}

void dmTablas::poneIndices(const QString& nombre, const QString& campos, bool unico,
                           bool descendente, bool calculado)
{
    tabla_->indices.append(metaIndices{nombre.toUpper() + tabla_->nombre.toUpper(),
                                       campos.toUpper(), unico, descendente, calculado});
}

void dmTablas::tablaGenerica()
{
    for (const esquema::Campo& c : esquema::camposGenericos())
        agregaCampo(c.nombre, c.tipo, c.tamano, c.llave, c.nulo);
}

void dmTablas::declara(const esquema::Definicion& d)
{
    // A table "in the form of" another one runs the other's definition.
    const esquema::Definicion* actual = &d;
    for (int vueltas = 0; !actual->como.isEmpty() && vueltas < 16; ++vueltas) {
        const esquema::Definicion* otra = esquema::busca(conjunto_, actual->como);
        if (!otra) return;
        actual = otra;
    }
    if (actual->generica) {
        tablaGenerica();
    } else {
        for (const esquema::Campo& c : actual->campos)
            agregaCampo(c.nombre, c.tipo, c.tamano, c.llave, c.nulo);
    }
    for (const esquema::Indice& i : actual->indices)
        poneIndices(i.nombre, i.campos, i.unico, i.descendente, i.calculado);
}

QStringList dmTablas::operaciones() const
{
    QStringList l;
    for (const esquema::Definicion* d : esquema::definiciones(conjunto_)) l << d->operacion();
    return l;
}

bool dmTablas::ejecutaOperacion(const QString& operacion)
{
    for (const esquema::Definicion* d : esquema::definiciones(conjunto_)) {
        if (d->operacion() != operacion) continue;
        // A declaration that did not parse, or whose form is missing, is never sent
        // to the database in part.
        QStringList errores = d->errores;
        if (!d->como.isEmpty() && !esquema::busca(conjunto_, d->como))
            errores << QStringLiteral("no existe la definición %1").arg(d->como);
        if (!errores.isEmpty()) {
            const QString texto = QStringLiteral("La definición de la tabla %1 no es válida: %2")
                                      .arg(d->codigo, errores.join(QStringLiteral("; ")));
            registraFalla(texto);
            return true;
        }
        declara(*d);
        return true;
    }
    return false;
}

// ------------------------------------------------------------------ generating

void dmTablas::agregaTablaGenerar(const QString& nombre)
{
    nombres_.clear();
    nombres_ << nombre.toUpper();
    verificaArchivos();
}

void dmTablas::iniciaLote(std::shared_ptr<esquema::Lote> lote)
{
    loteActual_ = std::move(lote);
    lote_ = loteActual_ != nullptr;
}

esquema::Catalogo& dmTablas::catalogo()
{
    return loteActual_->catalogo;
}

const esquema::TablaBD* dmTablas::tablaBD() const
{
    const auto it = loteActual_->catalogo.tablas.constFind(tabla_->nombre);
    return it == loteActual_->catalogo.tablas.constEnd() ? nullptr : &*it;
}

void dmTablas::verificaArchivos()
{
    const QStringList ops = operaciones();
    for (const QString& nombre : nombres_) {
        if (!nombreTablaValido(nombre)) {
            registraFalla(QStringLiteral(
                              "El nombre de tabla \"%1\" no es válido: solo puede llevar letras, "
                              "dígitos y guion bajo.")
                              .arg(nombre));
            continue;
        }
        QStringList suyas;
        for (const QString& op : ops) {
            if (!op.startsWith(QLatin1String("tabla"))) continue;
            const QString codigo = op.mid(5);
            if (!codigo.isEmpty() && nombre.contains(codigo)) suyas << op;
        }
        if (suyas.isEmpty()) continue;

        // Outside a run the generator reads what concerns this one table.
        const bool propio = !lote_;
        if (propio) {
            auto lote = std::make_shared<esquema::Lote>();
            try {
                lote->catalogo.lee(*db_, nombre);
            } catch (const FbError& e) {
                registraFalla(QStringLiteral("No se pudo leer el catálogo de la base de datos "
                                             "para la tabla %1: %2")
                                  .arg(nombre, e.mensaje()));
                continue;
            }
            iniciaLote(lote);
        }
        for (const QString& op : suyas) {
            tabla_->nombre = nombre;
            const int fallasAntes = static_cast<int>(fallas_.size());
            ejecutaOperacion(op);
            if (fallas_.size() > fallasAntes && tabla_->campos.isEmpty()) continue;
            actualizaTablas();
        }
        if (propio) {
            aplicaLote();
            iniciaLote(nullptr);
        }
    }
}

void dmTablas::actualizaTablas()
{
    if (existeTabla()) {
        verificaCampos();
        verificaLlavePrimaria();
    } else {
        creaTabla();
    }
    actualizaIndices();
    tabla_->campos.clear();
    tabla_->indices.clear();
}

bool dmTablas::ejecuta(const QString& sql, QString* error, Fase fase)
{
    FbTransaction tr(*db_);
    try {
        db_->ejecuta(sql, &tr);
        tr.commit();
        notifica(fase, sql);
        return true;
    } catch (const FbError& e) {
        if (error) *error = e.mensaje();
        tr.deshaceSinFallar();
        return false;
    }
}

void dmTablas::registraFalla(const QString& texto)
{
    fallas_ << texto;
}

void dmTablas::aplicaPendientes()
{
    if (!loteActual_->creaciones.isEmpty() || !loteActual_->indices.isEmpty()) aplicaLote();
}

void dmTablas::aplicaLote()
{
    if (!loteActual_) return;
    ejecutaLote(loteActual_->creaciones, Fase::Tablas);
    ejecutaLote(loteActual_->indices, Fase::Indices);
    loteActual_->nuevas.clear();
}

void dmTablas::ejecutaLote(QList<esquema::Pendiente>& lote, Fase fase)
{
    if (lote.isEmpty()) return;
    QList<esquema::Pendiente> l;
    l.swap(lote);
    {
        FbTransaction tr(*db_);
        try {
            for (const esquema::Pendiente& p : l) db_->ejecuta(p.sql, &tr);
            tr.commit();
            for (const esquema::Pendiente& p : l) notifica(fase, p.sql);
            return;
        } catch (const FbError&) {
            tr.deshaceSinFallar();
        }
    }
    // One refused statement must not cost the others: each one on its own.
    for (const esquema::Pendiente& p : l) {
        QString error;
        if (ejecuta(p.sql, &error, fase)) continue;
        registraFalla(QStringLiteral("%1%2 - %3").arg(p.prefijo, error, p.sql));
        if (p.indice.isEmpty())
            catalogo().olvidaTabla(p.tabla);
        else
            catalogo().indices.remove(p.indice);
    }
}

bool dmTablas::existeTabla()
{
    return tablaBD() != nullptr;
}

QString dmTablas::textoTipo(const metaTabla& c) const
{
    if (c.tipo == QLatin1String("VARCHAR"))
        return QStringLiteral("%1(%2)").arg(c.tipo).arg(c.tamano);
    if (c.tipo == QLatin1String("BLOB"))
        return QStringLiteral("%1 SUB_TYPE %2").arg(c.tipo).arg(c.tamano);
    return c.tipo;
}

QString dmTablas::textoColumna(const metaTabla& c, const QString& nombre) const
{
    return QStringLiteral("\t%1 %2 ").arg(nombre, textoTipo(c));
}

void dmTablas::creaTabla()
{
    if (tabla_->campos.isEmpty()) return;
    const QString nombre = tabla_->nombre.toUpper();
    QString sql = QStringLiteral("Create Table %1\n(\n").arg(nombre);
    QStringList llave;
    esquema::TablaBD nueva;
    for (const metaTabla& c : tabla_->campos) {
        sql += textoColumna(c, c.nombre);
        sql += c.nulo ? QStringLiteral(" , \n") : QStringLiteral(" NOT NULL, \n");
        if (c.llave) llave << c.nombre;
        nueva.columnas << esquema::ColumnaBD{
            c.nombre, c.tipo, c.tamano, !c.nulo,
            c.tipo == QLatin1String("VARCHAR") ? catalogo().juegoOmision : QString()};
    }
    if (llave.isEmpty()) {
        // Without key fields there is no constraint to close the list with.
        sql.chop(QStringLiteral(", \n").size());
        sql += QStringLiteral("\n);\n");
    } else {
        sql +=
            QStringLiteral("Constraint px%1 primary key (%2)\n);\n").arg(nombre, llave.join(", "));
        const QString px = QStringLiteral("PX") + nombre;
        catalogo().indices.insert(px, esquema::IndiceBD{nombre, true, false, false, {}, llave});
        catalogo().restricciones.insert(
            px, esquema::RestriccionBD{nombre, QStringLiteral("PRIMARY KEY"), px});
    }
    // The catalogue is kept as it will be, so a second pass over the same name in this
    // run finds the table.
    catalogo().tablas.insert(nombre, nueva);
    loteActual_->nuevas.insert(nombre);
    loteActual_->creaciones << esquema::Pendiente{nombre, QString(), sql, QString()};
}

// ------------------------------------------------------------------ columns

int dmTablas::posicionEnLlave(const QString& columna) const
{
    const auto it = loteActual_->catalogo.indices.constFind(QStringLiteral("PX") + tabla_->nombre);
    if (it == loteActual_->catalogo.indices.constEnd()) return 0;
    return static_cast<int>(it->segmentos.indexOf(columna)) + 1;
}

QString dmTablas::valorVacio(const metaTabla& c) const
{
    // What a row that had no value gets when the declaration asks for one: the type's
    // zero or blank (a date's zero is the day the system's date numbers count from).
    if (esTexto(c.tipo) || c.tipo == QLatin1String("BLOB")) return QStringLiteral("''");
    if (c.tipo == QLatin1String("TIMESTAMP") || c.tipo == QLatin1String("DATE"))
        return QStringLiteral("'1899-12-30 00:00:00'");
    return QStringLiteral("0");
}

bool dmTablas::columnaAlDia(const esquema::ColumnaBD& a, const metaTabla& c) const
{
    if (a.tipo != c.tipo || a.noNulo == c.nulo) return false;
    if (c.tipo == QLatin1String("VARCHAR")) {
        if (a.tamano < c.tamano) return false;
        // A text column keeps the database's character set; one that lost it (an
        // older retype left it without any) is not up to date.
        if (a.juego == QLatin1String("NONE") && loteActual_->catalogo.juegoOmision != a.juego)
            return false;
    }
    return true;
}

bool dmTablas::llenaYExigeColumna(const metaTabla& c, const QString& columna, QString* error)
{
    // The engine refuses NOT NULL while a row has no value: the rows get the type's
    // blank first.
    const QString t = tabla_->nombre;
    return ejecuta(QStringLiteral("update %1 set %2 = %3 where %2 is null")
                       .arg(t, columna, valorVacio(c)),
                   error) &&
           ejecuta(QStringLiteral("alter table %1 alter %2 set not null").arg(t, columna), error);
}

void dmTablas::agregaColumna(const metaTabla& c, QString* error)
{
    const QString t = tabla_->nombre;
    // Added nullable, then filled and made NOT NULL when declared so: a NOT NULL column
    // cannot be added in one step to a table that has rows.
    if (!ejecuta(QStringLiteral("Alter table %1\n\tadd ").arg(t) + textoColumna(c, c.nombre) +
                     QStringLiteral(" \n"),
                 error))
        return;
    if (!c.nulo) llenaYExigeColumna(c, c.nombre, error);
}

void dmTablas::verificaCampos()
{
    const QString t = tabla_->nombre.toUpper();
    QHash<QString, QString> errores;  // the engine's last word on each column
    bool cambio = false;
    for (const metaTabla& c : tabla_->campos) {
        const esquema::TablaBD* tb = tablaBD();
        if (!tb) return;
        const esquema::ColumnaBD* col = tb->columna(c.nombre);
        const QString temporal = QStringLiteral("TEMP") + c.nombre;
        QString& error = errores[c.nombre];
        if (!col && tb->columna(temporal)) {
            // A rebuild stopped after the old column was dropped: its data is in the
            // temporary column, which takes the column's name back.
            aplicaPendientes();
            cambio = true;
            ejecuta(QStringLiteral("alter table %1\n\talter %2 to %3\n").arg(t, temporal, c.nombre),
                    &error);
            catalogo().releeTabla(*db_, t);
            tb = tablaBD();
            if (!tb) return;
            col = tb->columna(c.nombre);
        }
        if (!col) {
            aplicaPendientes();
            cambio = true;
            agregaColumna(c, &error);
            catalogo().releeTabla(*db_, t);
            continue;
        }
        const bool aTexto = c.tipo == QLatin1String("VARCHAR") && !esTexto(col->tipo);
        const bool sinJuego = c.tipo == QLatin1String("VARCHAR") && col->tipo == c.tipo &&
                              col->juego == QLatin1String("NONE") &&
                              catalogo().juegoOmision != col->juego;
        if (aTexto || sinJuego) {
            // The engine's own retype to a text type leaves the column without a
            // character set; rebuilt under a temporary name it gets the database's.
            aplicaPendientes();
            cambio = true;
            reconstruyeColumna(c, posicionEnLlave(c.nombre), &error);
            catalogo().releeTabla(*db_, t);
            continue;
        }
        bool esta = false;
        if (col->tipo != c.tipo) {
            aplicaPendientes();
            esta = true;
            ejecuta(QStringLiteral("Alter table %1\n\talter column %2 type \t%3 ")
                        .arg(t, c.nombre, textoTipo(c)),
                    &error);
        } else if (c.tipo == QLatin1String("VARCHAR") && col->tamano < c.tamano) {
            aplicaPendientes();
            esta = true;
            ejecuta(QStringLiteral("Alter table %1\n\talter column %2 type varchar(%3)")
                        .arg(t, c.nombre)
                        .arg(c.tamano),
                    &error);
        }
        if (col->noNulo == c.nulo) {
            aplicaPendientes();
            esta = true;
            if (c.nulo)
                reconstruyeColumna(c, posicionEnLlave(c.nombre), &error);
            else
                llenaYExigeColumna(c, c.nombre, &error);
        }
        if (esta) {
            cambio = true;
            catalogo().releeTabla(*db_, t);
        }
    }
    if (!cambio) return;

    // A change the engine refused leaves the table short of its declaration: recorded,
    // so the run does not count as finished and the next opening tries again.
    const esquema::TablaBD* tb = tablaBD();
    for (const metaTabla& c : tabla_->campos) {
        const esquema::ColumnaBD* col = tb ? tb->columna(c.nombre) : nullptr;
        const QString error = errores.value(c.nombre);
        if (!col)
            registraFalla(QStringLiteral("No se pudo agregar la columna %1 a la tabla %2: %3")
                              .arg(c.nombre, t, error));
        else if (!columnaAlDia(*col, c))
            registraFalla(
                QStringLiteral("No se pudo cambiar la columna %1 de la tabla %2 a %3%4: %5")
                    .arg(c.nombre, t, textoTipo(c),
                         c.nulo ? QString() : QStringLiteral(" NOT NULL"), error));
    }
}

void dmTablas::reconstruyeColumna(const metaTabla& c, int esPrimario, QString* error)
{
    const QString t = tabla_->nombre.toUpper();
    const QString temporal = QStringLiteral("TEMP") + c.nombre;
    if (esPrimario > 0)
        ejecuta(QStringLiteral("Alter table %1\n\tdrop constraint px%1 ").arg(t));
    // The temporary column is added nullable (a NOT NULL one cannot be added to a
    // table with rows) and made NOT NULL once it holds the values. An earlier run that
    // stopped half way may have left it already.
    const esquema::TablaBD* tb = tablaBD();
    if (!tb || !tb->columna(temporal)) {
        if (!ejecuta(QStringLiteral("Alter table %1\n\tadd ").arg(t) + textoColumna(c, temporal) +
                         QStringLiteral(" \n"),
                     error))
            return;
    }

    // Only this table's own indices on the column: they would keep the old column
    // from being dropped, and the index pass builds the declared ones again.
    QStringList indices;
    for (auto it = catalogo().indices.cbegin(); it != catalogo().indices.cend(); ++it)
        if (it->tabla == t && it.key().contains(t) && it->segmentos.contains(c.nombre))
            indices << it.key();
    for (const QString& n : indices) {
        if (ejecuta(QStringLiteral("drop index %1\n").arg(n))) catalogo().indices.remove(n);
    }

    // The old column goes only once its values are in the temporary one.
    if (!ejecuta(QStringLiteral("update %1\nset\n\t%2 = %3\n").arg(t, temporal, c.nombre), error))
        return;
    if (!c.nulo && !llenaYExigeColumna(c, temporal, error)) return;
    if (!ejecuta(QStringLiteral("alter table %1\n\tdrop %2\n").arg(t, c.nombre), error)) return;
    ejecuta(QStringLiteral("alter table %1\n\talter %2 to %3\n").arg(t, temporal, c.nombre), error);
}

// ------------------------------------------------------------------ primary key

bool dmTablas::tieneLlavePrimaria() const
{
    for (const esquema::RestriccionBD& r : loteActual_->catalogo.restricciones)
        if (r.tabla == tabla_->nombre && r.tipo == QLatin1String("PRIMARY KEY")) return true;
    return false;
}

void dmTablas::verificaLlavePrimaria()
{
    const QString t = tabla_->nombre.toUpper();
    QStringList llave;
    for (const metaTabla& c : tabla_->campos)
        if (c.llave) llave << c.nombre;
    if (llave.isEmpty()) return;

    // The key's segments under its constraint, in order; a key with columns of its own
    // beyond the declared ones differs too.
    const QString px = QStringLiteral("PX") + t;
    const auto indice = catalogo().indices.constFind(px);
    const auto restriccion = catalogo().restricciones.constFind(px);
    const bool conRestriccion = indice != catalogo().indices.constEnd() &&
                                restriccion != catalogo().restricciones.constEnd() &&
                                restriccion->indice == px;
    if (conRestriccion && indice->segmentos == llave) return;

    // The old key goes and the new one comes in one transaction: when the new key
    // cannot be built (duplicates, nulls) the old one stays.
    aplicaPendientes();
    FbTransaction tr(*db_);
    const QString agrega =
        QStringLiteral("alter table %1\n\tadd constraint PX%1 primary key (%2)\n")
            .arg(t, llave.join(", "));
    try {
        auto intenta = [&](const QString& sql) {
            try {
                db_->ejecuta(sql, &tr);
            } catch (const FbError&) {
            }
        };
        intenta(QStringLiteral("alter table %1\n\tdrop constraint PX%1\n").arg(t));
        intenta(QStringLiteral("drop index PX%1\n").arg(t));
        db_->ejecuta(agrega, &tr);
        tr.commit();
        notifica(Fase::Cambios, agrega);
        catalogo().releeTabla(*db_, t);
    } catch (const FbError& e) {
        tr.deshaceSinFallar();
        try {
            catalogo().releeTabla(*db_, t);
        } catch (const FbError&) {
        }
        // A table that keeps a key of its own is left as it is; one without any key
        // is short of its definition.
        if (!tieneLlavePrimaria())
            registraFalla(QStringLiteral("No se pudo crear la llave primaria de %1 (%2): %3")
                              .arg(t, llave.join(", "), e.mensaje()));
    }
}

// ------------------------------------------------------------------ indices

bool dmTablas::indiceIgual(const metaIndices& d, const esquema::IndiceBD& a) const
{
    if (a.tabla != tabla_->nombre.toUpper() || a.inactivo) return false;
    if (a.unico != d.unico || a.descendente != d.descendente) return false;
    if (d.calculado)
        return a.segmentos.isEmpty() && !a.expresion.isEmpty() &&
               normalizaExpresion(a.expresion) == normalizaExpresion(d.campos);
    return a.expresion.isEmpty() && a.segmentos == listaCampos(d.campos);
}

QString dmTablas::textoIndice(const metaIndices& i) const
{
    QString sql = QStringLiteral("create");
    if (i.unico) sql += QStringLiteral(" unique");
    if (i.descendente) sql += QStringLiteral(" descending");
    sql += QStringLiteral(" index %1 on %2 %3 (%4)\n")
               .arg(i.nombre, tabla_->nombre.toUpper(),
                    i.calculado ? QStringLiteral(" computed by ") : QString(), i.campos);
    return sql;
}

void dmTablas::actualizaIndices()
{
    const QString t = tabla_->nombre.toUpper();
    for (const metaIndices& i : tabla_->indices) {
        const auto it = catalogo().indices.constFind(i.nombre);
        const bool existe = it != catalogo().indices.constEnd();
        if (existe && indiceIgual(i, *it)) continue;

        const QString crea = textoIndice(i);
        const esquema::IndiceBD nuevo{t,
                                      i.unico,
                                      i.descendente,
                                      false,
                                      i.calculado ? i.campos : QString(),
                                      i.calculado ? QStringList() : listaCampos(i.campos)};
        if (!existe && loteActual_->nuevas.contains(t)) {
            // An empty table of this run: its indices are built with the others.
            catalogo().indices.insert(i.nombre, nuevo);
            loteActual_->indices << esquema::Pendiente{t, i.nombre, crea, QStringLiteral("922 - ")};
            continue;
        }

        // Drop and create in one transaction: an index that cannot be built leaves the
        // old one in place.
        aplicaPendientes();
        FbTransaction tr(*db_);
        try {
            if (existe) db_->ejecuta(QStringLiteral("drop index %1\n").arg(i.nombre), &tr);
            db_->ejecuta(crea, &tr);
            tr.commit();
            notifica(Fase::Indices, crea);
            catalogo().indices.insert(i.nombre, nuevo);
        } catch (const FbError& e) {
            tr.deshaceSinFallar();
            registraFalla(QStringLiteral("%1 - %2 - %3").arg(922).arg(e.mensaje(), crea));
        }
    }
}

// ------------------------------------------------------------------ rows

int dmTablas::dameRegistros(const QString& nombreTabla)
{
    if (!nombreTablaValido(nombreTabla))
        throw FbError(QStringLiteral("El nombre de tabla \"%1\" no es válido.").arg(nombreTabla));
    FbTransaction tr(*db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(*db_, &tr);
    q.setSQL(QStringLiteral("select count(*) as total\nfrom %1\n").arg(nombreTabla));
    q.open();
    const int total = q.fieldByName(QStringLiteral("total")).asInteger();
    q.close();
    tr.commit();
    return total;
}

void dmTablas::agregaRegistro(const QString& sentencia)
{
    // A row, not a schema statement: failures are ignored, as the callers expect.
    FbTransaction tr(*db_);
    try {
        db_->ejecuta(sentencia + QStringLiteral("\n"), &tr);
        tr.commit();
    } catch (const FbError&) {
        tr.deshaceSinFallar();
    }
}
