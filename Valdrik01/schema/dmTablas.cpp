#include "schema/dmTablas.h"

#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "settings/Vldinsta.h"

namespace {

// A statement refused by the server is retried at the next verification; only what
// would be lost or stay short of the definition is shown.
void muestraError(const QString& texto)
{
    mensajes::error(texto);
}

// The catalogue's type names in the words of the definitions.
QString tipoDefinicion(const QString& nomTipo)
{
    const QString t = nomTipo.trimmed();
    if (t == QLatin1String("DOUBLE")) return QStringLiteral("DOUBLE PRECISION");
    if (t == QLatin1String("VARYING")) return QStringLiteral("VARCHAR");
    if (t == QLatin1String("LONG")) return QStringLiteral("INTEGER");
    if (t == QLatin1String("SHORT")) return QStringLiteral("SMALLINT");
    return t;
}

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

}  // namespace

struct dmTablas::Columna {
    QString nombre;
    QString tipo;  // in the words of the definitions
    int tamano = 0;
    bool noNulo = false;
    int esPrimario = 0;  // position + 1 in the primary key index, 0 outside it
};

struct dmTablas::IndiceBD {
    QString tabla;
    bool unico = false;
    bool descendente = false;
    bool inactivo = false;
    QString expresion;
    QStringList segmentos;
};

dmTablas::dmTablas(FbDatabase& baseDatos, esquema::Conjunto conjunto)
    : db_(&baseDatos), conjunto_(conjunto), tabla_(std::make_unique<tabla>())
{
    tr1_ = std::make_unique<FbTransaction>(baseDatos);
    tr2_ = std::make_unique<FbTransaction>(baseDatos);
    tr3_ = std::make_unique<FbTransaction>(baseDatos);
    q1_ = std::make_unique<FbQuery>(baseDatos, tr1_.get());
    q2_ = std::make_unique<FbQuery>(baseDatos, tr2_.get());
    q3_ = std::make_unique<FbQuery>(baseDatos, tr3_.get());
}

dmTablas::~dmTablas()
{
    // Queries before their transactions; whatever is still open is rolled back.
    q1_.reset();
    q2_.reset();
    q3_.reset();
    tr1_.reset();
    tr2_.reset();
    tr3_.reset();
}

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
            muestraError(texto);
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

void dmTablas::verificaArchivos()
{
    const QStringList ops = operaciones();
    for (const QString& nombre : nombres_) {
        if (!nombreTablaValido(nombre)) {
            const QString texto =
                QStringLiteral(
                    "El nombre de tabla \"%1\" no es válido: solo puede llevar letras, "
                    "dígitos y guion bajo.")
                    .arg(nombre);
            registraFalla(texto);
            muestraError(texto);
            continue;
        }
        for (const QString& op : ops) {
            if (!op.startsWith(QLatin1String("tabla"))) continue;
            const QString codigo = op.mid(5);
            if (codigo.isEmpty() || !nombre.contains(codigo)) continue;
            tabla_->nombre = nombre;
            const int fallasAntes = static_cast<int>(fallas_.size());
            ejecutaOperacion(op);
            if (fallas_.size() > fallasAntes && tabla_->campos.isEmpty()) continue;
            actualizaTablas();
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

bool dmTablas::ejecuta(FbTransaction& tr, const QString& sql, QString* error)
{
    try {
        if (tr.inTransaction()) tr.commit();
        db_->ejecuta(sql, &tr);
        tr.commit();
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

bool dmTablas::existeTabla()
{
    bool existe = false;
    try {
        if (tr1_->inTransaction()) tr1_->commit();
        q1_->setSQL(
            QStringLiteral("select count(*) as cuantos\nfrom RDB$RELATIONS tbl\n"
                           "where tbl.RDB$RELATION_NAME = :NOMTABLA\n"));
        q1_->paramByName(QStringLiteral("NOMTABLA")).setString(tabla_->nombre.toUpper());
        q1_->open();
        existe = q1_->fieldByName(QStringLiteral("cuantos")).asInteger() > 0;
        q1_->close();
        if (tr1_->inTransaction()) tr1_->commit();
    } catch (const FbError&) {
        tr1_->deshaceSinFallar();
        return false;
    }
    return existe;
}

QString dmTablas::textoColumna(const metaTabla& c, const QString& nombre) const
{
    if (c.tipo == QLatin1String("VARCHAR"))
        return QStringLiteral("\t%1 %2(%3) ").arg(nombre, c.tipo).arg(c.tamano);
    if (c.tipo == QLatin1String("BLOB"))
        return QStringLiteral("\t%1 %2 SUB_TYPE %3 ").arg(nombre, c.tipo).arg(c.tamano);
    return QStringLiteral("\t%1 %2 ").arg(nombre, c.tipo);
}

void dmTablas::creaTabla()
{
    if (tabla_->campos.isEmpty()) return;
    const QString nombre = tabla_->nombre.toUpper();
    QString sql = QStringLiteral("Create Table %1\n(\n").arg(nombre);
    QStringList llave;
    for (const metaTabla& c : tabla_->campos) {
        sql += textoColumna(c, c.nombre);
        sql += c.nulo ? QStringLiteral(" , \n") : QStringLiteral(" NOT NULL, \n");
        if (c.llave) llave << c.nombre;
    }
    if (llave.isEmpty()) {
        // Without key fields there is no constraint to close the list with.
        sql.chop(QStringLiteral(", \n").size());
        sql += QStringLiteral("\n);\n");
    } else {
        sql +=
            QStringLiteral("Constraint px%1 primary key (%2)\n);\n").arg(nombre, llave.join(", "));
    }
    QString error;
    if (!ejecuta(*tr1_, sql, &error)) {
        registraFalla(QStringLiteral("%1 - %2").arg(error, sql));
        muestraError(QStringLiteral("%1 - %2").arg(error, sql));
    }
}

// ------------------------------------------------------------------ columns

QList<dmTablas::Columna> dmTablas::leeColumnas()
{
    QList<Columna> columnas;
    try {
        if (tr1_->inTransaction()) tr1_->commit();
        q1_->setSQL(QStringLiteral(
            "select trim(cols.RDB$FIELD_NAME) as Nombre, tip.RDB$TYPE_NAME as NomTipo,\n"
            "\t\tcam.RDB$FIELD_LENGTH as tamano, cols.RDB$NULL_FLAG as esNulo,\n"
            "\t\ts.RDB$FIELD_POSITION + 1 as esPrimario\n"
            "from RDB$RELATION_FIELDS cols\n"
            "left outer join RDB$FIELDS cam\n\ton(cam.RDB$FIELD_NAME = cols.RDB$FIELD_SOURCE)\n"
            "left outer join RDB$TYPES tip\n"
            "\ton(tip.RDB$TYPE = cam.RDB$FIELD_TYPE and tip.RDB$FIELD_NAME = 'RDB$FIELD_TYPE')\n"
            "left outer join RDB$INDEX_SEGMENTS s\n"
            "\ton(s.RDB$FIELD_NAME = cols.RDB$FIELD_NAME and s.RDB$INDEX_NAME = :INDICEPK)\n"
            "where cols.RDB$RELATION_NAME = :NOMTABLA\n"));
        q1_->paramByName(QStringLiteral("INDICEPK"))
            .setString(QStringLiteral("PX") + tabla_->nombre);
        q1_->paramByName(QStringLiteral("NOMTABLA")).setString(tabla_->nombre);
        q1_->open();
        while (!q1_->eof()) {
            Columna c;
            c.nombre = q1_->fieldByName(QStringLiteral("Nombre")).asString().trimmed();
            c.tipo = tipoDefinicion(q1_->fieldByName(QStringLiteral("NomTipo")).asString());
            c.tamano = q1_->fieldByName(QStringLiteral("tamano")).asInteger();
            c.noNulo = q1_->fieldByName(QStringLiteral("esNulo")).asInteger() == 1;
            c.esPrimario = q1_->fieldByName(QStringLiteral("esPrimario")).asInteger();
            columnas << c;
            q1_->next();
        }
        q1_->close();
        if (tr1_->inTransaction()) tr1_->commit();
    } catch (const FbError&) {
        tr1_->deshaceSinFallar();
    }
    return columnas;
}

namespace {
template <typename L>
auto buscaColumna(L& columnas, const QString& nombre) -> decltype(&columnas[0])
{
    for (auto& c : columnas)
        if (c.nombre == nombre) return &c;
    return nullptr;
}
}  // namespace

void dmTablas::verificaCampos()
{
    const QString t = tabla_->nombre.toUpper();
    QList<Columna> columnas = leeColumnas();
    for (const metaTabla& c : tabla_->campos) {
        const Columna* col = buscaColumna(columnas, c.nombre);
        const QString temporal = QStringLiteral("TEMP") + c.nombre;
        if (!col && buscaColumna(columnas, temporal)) {
            // A rebuild stopped after the old column was dropped: its data is in the
            // temporary column, which takes the column's name back.
            ejecuta(
                *tr2_,
                QStringLiteral("alter table %1\n\talter %2 to %3\n").arg(t, temporal, c.nombre));
            columnas = leeColumnas();
            col = buscaColumna(columnas, c.nombre);
        }
        if (!col) {
            ejecuta(*tr2_, QStringLiteral("Alter table %1\n\tadd ").arg(t) +
                               textoColumna(c, c.nombre) +
                               (c.nulo ? QStringLiteral(" \n") : QStringLiteral(" NOT NULL \n")));
            continue;
        }
        if (col->tipo != c.tipo) {
            QString tipo;
            if (c.tipo == QLatin1String("VARCHAR"))
                tipo = QStringLiteral("\t%1(%2) ").arg(c.tipo).arg(c.tamano);
            else if (c.tipo == QLatin1String("BLOB"))
                tipo = QStringLiteral("\t%1 SUB_TYPE %2 ").arg(c.tipo).arg(c.tamano);
            else
                tipo = QStringLiteral("\t%1 ").arg(c.tipo);
            ejecuta(
                *tr2_,
                QStringLiteral("Alter table %1\n\talter column %2 type ").arg(t, c.nombre) + tipo);
        } else if (c.tipo == QLatin1String("VARCHAR") && col->tamano < c.tamano) {
            ejecuta(*tr2_, QStringLiteral("Alter table %1\n\talter column %2 type varchar(%3)")
                               .arg(t, c.nombre)
                               .arg(c.tamano));
        }
        if (col->noNulo == c.nulo) {
            reconstruyeColumna(c, col->esPrimario);
            columnas = leeColumnas();
        }
    }
}

void dmTablas::reconstruyeColumna(const metaTabla& c, int esPrimario)
{
    const QString t = tabla_->nombre.toUpper();
    const QString temporal = QStringLiteral("TEMP") + c.nombre;
    if (esPrimario > 0)
        ejecuta(*tr1_, QStringLiteral("Alter table %1\n\tdrop constraint px%1 ").arg(t));
    ejecuta(*tr2_, QStringLiteral("Alter table %1\n\tadd ").arg(t) + textoColumna(c, temporal) +
                       (c.nulo ? QStringLiteral(" \n") : QStringLiteral(" NOT NULL \n")));

    // Only this table's own indices on the column: they would keep the old column
    // from being dropped, and the index pass builds the declared ones again.
    QStringList indices;
    try {
        if (tr2_->inTransaction()) tr2_->commit();
        q2_->setSQL(QStringLiteral(
            "select trim(a.RDB$INDEX_NAME) as nomindex\n"
            "from RDB$INDEX_SEGMENTS a\n"
            "join RDB$INDICES i on (i.RDB$INDEX_NAME = a.RDB$INDEX_NAME)\n"
            "where a.RDB$FIELD_NAME = :CAMPO and i.RDB$RELATION_NAME = :NOMTABLA\n"));
        q2_->paramByName(QStringLiteral("CAMPO")).setString(c.nombre);
        q2_->paramByName(QStringLiteral("NOMTABLA")).setString(t);
        q2_->open();
        while (!q2_->eof()) {
            const QString n = q2_->fieldByName(QStringLiteral("nomindex")).asString().trimmed();
            if (n.contains(t)) indices << n;
            q2_->next();
        }
        q2_->close();
        if (tr2_->inTransaction()) tr2_->commit();
    } catch (const FbError&) {
        tr2_->deshaceSinFallar();
    }
    for (const QString& n : indices) ejecuta(*tr3_, QStringLiteral("drop index %1\n").arg(n));

    // The old column goes only once its values are in the temporary one.
    if (ejecuta(*tr2_, QStringLiteral("update %1\nset\n\t%2 = %3\n").arg(t, temporal, c.nombre)))
        ejecuta(*tr2_, QStringLiteral("alter table %1\n\tdrop %2\n").arg(t, c.nombre));
    ejecuta(*tr2_, QStringLiteral("alter table %1\n\talter %2 to %3\n").arg(t, temporal, c.nombre));
}

// ------------------------------------------------------------------ primary key

bool dmTablas::tieneLlavePrimaria()
{
    bool tiene = true;
    try {
        if (tr1_->inTransaction()) tr1_->commit();
        q1_->setSQL(QStringLiteral(
            "select count(*) as cuantos from RDB$RELATION_CONSTRAINTS\n"
            "where RDB$RELATION_NAME = :NOMTABLA and RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'\n"));
        q1_->paramByName(QStringLiteral("NOMTABLA")).setString(tabla_->nombre.toUpper());
        q1_->open();
        tiene = q1_->fieldByName(QStringLiteral("cuantos")).asInteger() > 0;
        q1_->close();
        if (tr1_->inTransaction()) tr1_->commit();
    } catch (const FbError&) {
        tr1_->deshaceSinFallar();
    }
    return tiene;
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
    QStringList segmentos;
    bool conRestriccion = false;
    try {
        if (tr1_->inTransaction()) tr1_->commit();
        q1_->setSQL(QStringLiteral(
            "select trim(a.RDB$FIELD_NAME) as Nombre, a.RDB$FIELD_POSITION as Posicion,\n"
            "\t\tc.RDB$Constraint_name as nomconstraint\n"
            "from RDB$INDEX_SEGMENTS a\n"
            "left outer join RDB$RELATION_CONSTRAINTS c\n"
            "\ton(c.RDB$CONSTRAINT_NAME = a.RDB$INDEX_NAME and c.RDB$INDEX_NAME = "
            "a.RDB$INDEX_NAME)\n"
            "where a.RDB$INDEX_NAME = :INDICE\n"
            "order by a.RDB$FIELD_POSITION\n"));
        q1_->paramByName(QStringLiteral("INDICE")).setString(QStringLiteral("PX") + t);
        q1_->open();
        conRestriccion = !q1_->eof();
        while (!q1_->eof()) {
            segmentos << q1_->fieldByName(QStringLiteral("Nombre")).asString().trimmed();
            if (q1_->fieldByName(QStringLiteral("nomconstraint")).asString().trimmed().isEmpty())
                conRestriccion = false;
            q1_->next();
        }
        q1_->close();
        if (tr1_->inTransaction()) tr1_->commit();
    } catch (const FbError&) {
        tr1_->deshaceSinFallar();
    }
    if (conRestriccion && segmentos == llave) return;

    // The old key goes and the new one comes in one transaction: when the new key
    // cannot be built (duplicates, nulls) the old one stays.
    try {
        if (tr1_->inTransaction()) tr1_->commit();
        tr1_->start();
        auto intenta = [&](const QString& sql) {
            try {
                db_->ejecuta(sql, tr1_.get());
            } catch (const FbError&) {
            }
        };
        intenta(QStringLiteral("alter table %1\n\tdrop constraint PX%1\n").arg(t));
        intenta(QStringLiteral("drop index PX%1\n").arg(t));
        db_->ejecuta(QStringLiteral("alter table %1\n\tadd constraint PX%1 primary key (%2)\n")
                         .arg(t, llave.join(", ")),
                     tr1_.get());
        tr1_->commit();
    } catch (const FbError& e) {
        tr1_->deshaceSinFallar();
        // A table that keeps a key of its own is left as it is; one without any key
        // is short of its definition.
        if (!tieneLlavePrimaria()) {
            const QString texto =
                QStringLiteral("No se pudo crear la llave primaria de %1 (%2): %3")
                    .arg(t, llave.join(", "), e.mensaje());
            registraFalla(texto);
            muestraError(texto);
        }
    }
}

// ------------------------------------------------------------------ indices

bool dmTablas::leeIndice(const QString& nombre, IndiceBD& indice)
{
    bool existe = false;
    try {
        if (tr1_->inTransaction()) tr1_->commit();
        q1_->setSQL(QStringLiteral(
            "select trim(i.RDB$RELATION_NAME) as tabla, i.RDB$UNIQUE_FLAG as unico,\n"
            "\t\ti.RDB$INDEX_TYPE as tipo, i.RDB$INDEX_INACTIVE as inactivo,\n"
            "\t\ti.RDB$EXPRESSION_SOURCE as expresion\n"
            "from RDB$INDICES i\nwhere i.RDB$INDEX_NAME = :INDICE\n"));
        q1_->paramByName(QStringLiteral("INDICE")).setString(nombre);
        q1_->open();
        if (!q1_->eof()) {
            existe = true;
            indice.tabla = q1_->fieldByName(QStringLiteral("tabla")).asString().trimmed();
            indice.unico = q1_->fieldByName(QStringLiteral("unico")).asInteger() == 1;
            indice.descendente = q1_->fieldByName(QStringLiteral("tipo")).asInteger() == 1;
            indice.inactivo = q1_->fieldByName(QStringLiteral("inactivo")).asInteger() == 1;
            indice.expresion = q1_->fieldByName(QStringLiteral("expresion")).asString();
        }
        q1_->close();
        if (existe) {
            q1_->setSQL(
                QStringLiteral("select trim(RDB$FIELD_NAME) as campo from RDB$INDEX_SEGMENTS\n"
                               "where RDB$INDEX_NAME = :INDICE order by RDB$FIELD_POSITION\n"));
            q1_->paramByName(QStringLiteral("INDICE")).setString(nombre);
            q1_->open();
            while (!q1_->eof()) {
                indice.segmentos << q1_->fieldByName(QStringLiteral("campo")).asString().trimmed();
                q1_->next();
            }
            q1_->close();
        }
        if (tr1_->inTransaction()) tr1_->commit();
    } catch (const FbError&) {
        tr1_->deshaceSinFallar();
        return false;
    }
    return existe;
}

bool dmTablas::indiceIgual(const metaIndices& d, const IndiceBD& a) const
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
    for (const metaIndices& i : tabla_->indices) {
        IndiceBD actual;
        const bool existe = leeIndice(i.nombre, actual);
        if (existe && indiceIgual(i, actual)) continue;

        // Drop and create in one transaction: an index that cannot be built leaves the
        // old one in place.
        const QString crea = textoIndice(i);
        try {
            if (tr1_->inTransaction()) tr1_->commit();
            tr1_->start();
            if (existe) db_->ejecuta(QStringLiteral("drop index %1\n").arg(i.nombre), tr1_.get());
            db_->ejecuta(crea, tr1_.get());
            tr1_->commit();
        } catch (const FbError& e) {
            tr1_->deshaceSinFallar();
            const QString texto = QStringLiteral("%1 - %2 - %3").arg(922).arg(e.mensaje(), crea);
            registraFalla(texto);
            muestraError(texto);
        }
    }
}

// ------------------------------------------------------------------ rows

int dmTablas::dameRegistros(const QString& nombreTabla)
{
    if (!nombreTablaValido(nombreTabla))
        throw FbError(QStringLiteral("El nombre de tabla \"%1\" no es válido.").arg(nombreTabla));
    if (tr3_->inTransaction()) tr3_->commit();
    q3_->setSQL(QStringLiteral("select count(*) as total\nfrom %1\n").arg(nombreTabla));
    q3_->open();
    const int total = q3_->fieldByName(QStringLiteral("total")).asInteger();
    q3_->close();
    if (tr3_->inTransaction()) tr3_->commit();
    return total;
}

void dmTablas::agregaRegistro(const QString& sentencia)
{
    ejecuta(*tr3_, sentencia + QStringLiteral("\n"));
}
