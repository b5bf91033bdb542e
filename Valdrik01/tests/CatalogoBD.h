#pragma once
// Reads a table back from the system catalogue for the schema tests: its columns in
// order with their types as the definitions write them, its primary key and its indices.

#include "platform/db/FbDatabase.h"
#include "schema/DefTabla.h"

#include <QRegularExpression>

#include <QMap>
#include <QString>
#include <QStringList>
#include <ostream>

[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace catalogo {

struct Columna {
    QString nombre;
    QString tipo;  // "INTEGER", "VARCHAR(40)", "BLOB SUB_TYPE 1" ...
    bool noNulo = false;
};

struct Indice {
    bool unico = false;
    bool descendente = false;
    QString expresion;  // computed indices, as the catalogue keeps it
    QStringList campos;
};

struct Tabla {
    bool existe = false;
    QList<Columna> columnas;
    QStringList llave;              // segments of the primary key constraint's index
    QString nombreLlave;            // name of the primary key constraint
    QMap<QString, Indice> indices;  // every index but the primary key's

    QStringList nombres() const
    {
        QStringList l;
        for (const Columna& c : columnas) l << c.nombre;
        return l;
    }
    const Columna* columna(const QString& n) const
    {
        for (const Columna& c : columnas)
            if (c.nombre == n) return &c;
        return nullptr;
    }
};

inline QString tipoCatalogo(int tipo, int longitud, int subtipo)
{
    switch (tipo) {
        case 7:
            return QStringLiteral("SMALLINT");
        case 8:
            return QStringLiteral("INTEGER");
        case 27:
            return QStringLiteral("DOUBLE PRECISION");
        case 35:
            return QStringLiteral("TIMESTAMP");
        case 37:
            return QStringLiteral("VARCHAR(%1)").arg(longitud);
        case 14:
            return QStringLiteral("CHAR(%1)").arg(longitud);
        case 261:
            return QStringLiteral("BLOB SUB_TYPE %1").arg(subtipo);
        default:
            return QStringLiteral("TIPO %1").arg(tipo);
    }
}

inline Tabla lee(FbDatabase& db, const QString& nombre)
{
    Tabla t;
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral(
        "select trim(rf.RDB$FIELD_NAME) as NOMBRE, f.RDB$FIELD_TYPE as TIPO,\n"
        "  f.RDB$FIELD_LENGTH as LONGITUD, f.RDB$FIELD_SUB_TYPE as SUBTIPO,\n"
        "  rf.RDB$NULL_FLAG as NONULO\n"
        "from RDB$RELATION_FIELDS rf join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE\n"
        "where rf.RDB$RELATION_NAME = :T order by rf.RDB$FIELD_POSITION"));
    q.paramByName("T").setString(nombre);
    for (q.open(); !q.eof(); q.next()) {
        t.existe = true;
        t.columnas << Columna{
            q.fieldByName("NOMBRE").asString(),
            tipoCatalogo(q.fieldByName("TIPO").asInteger(), q.fieldByName("LONGITUD").asInteger(),
                         q.fieldByName("SUBTIPO").asInteger()),
            q.fieldByName("NONULO").asInteger() == 1};
    }
    q.close();
    q.setSQL(QStringLiteral(
        "select trim(c.RDB$CONSTRAINT_NAME) as NOMBRE, trim(s.RDB$FIELD_NAME) as CAMPO\n"
        "from RDB$RELATION_CONSTRAINTS c join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = "
        "c.RDB$INDEX_NAME\n"
        "where c.RDB$RELATION_NAME = :T and c.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'\n"
        "order by s.RDB$FIELD_POSITION"));
    q.paramByName("T").setString(nombre);
    for (q.open(); !q.eof(); q.next()) {
        t.nombreLlave = q.fieldByName("NOMBRE").asString();
        t.llave << q.fieldByName("CAMPO").asString();
    }
    q.close();
    q.setSQL(QStringLiteral(
        "select trim(i.RDB$INDEX_NAME) as NOMBRE, i.RDB$UNIQUE_FLAG as UNICO, i.RDB$INDEX_TYPE as "
        "TIPO,\n"
        "  i.RDB$EXPRESSION_SOURCE as EXPRESION, trim(s.RDB$FIELD_NAME) as CAMPO\n"
        "from RDB$INDICES i left join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = i.RDB$INDEX_NAME\n"
        "where i.RDB$RELATION_NAME = :T and not exists (select 1 from RDB$RELATION_CONSTRAINTS c\n"
        "  where c.RDB$INDEX_NAME = i.RDB$INDEX_NAME)\n"
        "order by i.RDB$INDEX_NAME, s.RDB$FIELD_POSITION"));
    q.paramByName("T").setString(nombre);
    for (q.open(); !q.eof(); q.next()) {
        Indice& i = t.indices[q.fieldByName("NOMBRE").asString()];
        i.unico = q.fieldByName("UNICO").asInteger() == 1;
        i.descendente = q.fieldByName("TIPO").asInteger() == 1;
        i.expresion = q.fieldByName("EXPRESION").asString();
        if (!q.fieldByName("CAMPO").isNull()) i.campos << q.fieldByName("CAMPO").asString();
    }
    q.close();
    tr.commit();
    return t;
}

// The selectivity the server stored for an index when it was built: an index that is
// dropped and built again over new rows changes it, one left alone keeps it.
inline double estadistica(FbDatabase& db, const QString& indice)
{
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(
        QStringLiteral("select RDB$STATISTICS as E from RDB$INDICES where RDB$INDEX_NAME = :I"));
    q.paramByName("I").setString(indice);
    q.open();
    const double e = q.eof() ? -1.0 : q.fieldByName("E").asDouble();
    q.close();
    tr.commit();
    return e;
}

inline int cuenta(FbDatabase& db, const QString& sql)
{
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(sql);
    q.open();
    const int n = q.field(0).asInteger();
    q.close();
    tr.commit();
    return n;
}

// The declaration whose fields a table takes (itself, or the one named by `como`).
inline const esquema::Definicion* forma(const esquema::Definicion* d)
{
    for (int i = 0; d && !d->como.isEmpty() && i < 16; ++i)
        d = esquema::busca(d->conjunto, d->como);
    return d;
}

inline QString expresion(QString s)
{
    s = s.toUpper().remove(QRegularExpression(QStringLiteral("\\s")));
    while (s.startsWith('(') && s.endsWith(')')) s = s.mid(1, s.size() - 2);
    return s;
}

// What a table read back from the catalogue has other than its declaration says:
// columns in order with type and nullability, the primary key and its name, every
// declared index. Each difference is one line starting with `quien`.
inline QStringList difiereDeDeclaracion(const Tabla& t, const QString& nombre,
                                        const esquema::Definicion* d, const QString& quien)
{
    QStringList diferencias;
    const esquema::Definicion* f = forma(d);
    QStringList llave;
    QList<Columna> esperadas;
    for (const esquema::Campo& campo : f->campos) {
        QString tipo = campo.tipo;
        if (tipo == QLatin1String("VARCHAR")) tipo += QStringLiteral("(%1)").arg(campo.tamano);
        if (tipo == QLatin1String("BLOB")) tipo += QStringLiteral(" SUB_TYPE %1").arg(campo.tamano);
        esperadas << Columna{campo.nombre, tipo, !campo.nulo};
        if (campo.llave) llave << campo.nombre;
    }
    if (t.columnas.size() != esperadas.size())
        diferencias << quien + QStringLiteral(": columnas %1").arg(t.nombres().join(','));
    for (int i = 0; i < std::min(t.columnas.size(), esperadas.size()); ++i) {
        const auto& a = t.columnas[i];
        const auto& e = esperadas[i];
        if (a.nombre != e.nombre || a.tipo != e.tipo || a.noNulo != e.noNulo)
            diferencias << quien + QStringLiteral(": %1 %2%3 en lugar de %4 %5%6")
                                       .arg(a.nombre, a.tipo, a.noNulo ? " NN" : "", e.nombre,
                                            e.tipo, e.noNulo ? " NN" : "");
    }
    if (t.llave != llave || (!llave.isEmpty() && t.nombreLlave != "PX" + nombre))
        diferencias << quien + QStringLiteral(": llave %1 %2").arg(t.nombreLlave, t.llave.join(','));
    for (const esquema::Indice& i : f->indices) {
        const QString n = i.nombre + nombre;
        if (!t.indices.contains(n)) {
            diferencias << quien + QStringLiteral(": falta el índice %1").arg(n);
            continue;
        }
        const Indice& a = t.indices[n];
        const bool igual = a.unico == i.unico && a.descendente == i.descendente &&
                           (i.calculado ? expresion(a.expresion) == expresion(i.campos)
                                        : a.campos.join(',') == i.campos.toUpper().remove(' '));
        if (!igual) diferencias << quien + QStringLiteral(": índice %1 distinto").arg(n);
    }
    return diferencias;
}

}  // namespace catalogo
