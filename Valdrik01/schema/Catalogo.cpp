#include "schema/Catalogo.h"

#include "platform/db/FbDatabase.h"

namespace esquema {

namespace {

// The catalogue's type codes in the words of the declarations (the names RDB$TYPES
// gives them, mapped as the declarations write them); joining RDB$TYPES row by row
// costs more than the rest of the catalogue read.
QString tipoDeclaracion(int codigo)
{
    switch (codigo) {
        case 7: return QStringLiteral("SMALLINT");
        case 8: return QStringLiteral("INTEGER");
        case 10: return QStringLiteral("FLOAT");
        case 12: return QStringLiteral("DATE");
        case 13: return QStringLiteral("TIME");
        case 14: return QStringLiteral("TEXT");
        case 16: return QStringLiteral("INT64");
        case 23: return QStringLiteral("BOOLEAN");
        case 27: return QStringLiteral("DOUBLE PRECISION");
        case 35: return QStringLiteral("TIMESTAMP");
        case 37: return QStringLiteral("VARCHAR");
        case 40: return QStringLiteral("CSTRING");
        case 261: return QStringLiteral("BLOB");
        default: return QStringLiteral("TIPO %1").arg(codigo);
    }
}

// The same statement for the whole catalogue or for one table: the filter is added
// only when a table is named, and the name is always bound.
void prepara(FbQuery& q, const QString& sql, const QString& filtro, const QString& tabla)
{
    q.setSQL(tabla.isEmpty() ? sql.arg(QString()) : sql.arg(filtro));
    if (!tabla.isEmpty()) q.paramByName(QStringLiteral("T")).setString(tabla);
}

QString texto(const FbQuery& q, int i)
{
    return q.field(i).asString().trimmed();
}

}  // namespace

const ColumnaBD* TablaBD::columna(const QString& nombre) const
{
    for (const ColumnaBD& c : columnas)
        if (c.nombre == nombre) return &c;
    return nullptr;
}

void Catalogo::olvidaTabla(const QString& tabla)
{
    tablas.remove(tabla);
    for (auto it = indices.begin(); it != indices.end();) {
        if (it->tabla == tabla || it.key().contains(tabla))
            it = indices.erase(it);
        else
            ++it;
    }
    for (auto it = restricciones.begin(); it != restricciones.end();) {
        if (it->tabla == tabla)
            it = restricciones.erase(it);
        else
            ++it;
    }
}

void Catalogo::releeTabla(FbDatabase& db, const QString& tabla)
{
    olvidaTabla(tabla);
    lee(db, tabla);
}

void Catalogo::lee(FbDatabase& db, const QString& tabla)
{
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    ++lecturas;
    try {
        if (juegoOmision.isEmpty()) {
            q.setSQL(QStringLiteral("select RDB$CHARACTER_SET_NAME from RDB$DATABASE"));
            q.open();
            juegoOmision = texto(q, 0);
            q.close();
            if (juegoOmision.isEmpty()) juegoOmision = QStringLiteral("NONE");
        }

        prepara(q,
                QStringLiteral("select RDB$RELATION_NAME, RDB$VIEW_BLR is not null\n"
                               "from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0%1"),
                QStringLiteral(" and RDB$RELATION_NAME = :T"), tabla);
        for (q.open(); !q.eof(); q.next()) {
            TablaBD& t = tablas[texto(q, 0)];
            t.vista = q.field(1).asBoolean();
            t.columnas.clear();
        }
        q.close();

        QHash<int, QString> juegos;
        q.setSQL(QStringLiteral(
            "select RDB$CHARACTER_SET_ID, RDB$CHARACTER_SET_NAME from RDB$CHARACTER_SETS"));
        for (q.open(); !q.eof(); q.next()) juegos.insert(q.field(0).asInteger(), texto(q, 1));
        q.close();

        prepara(q,
                QStringLiteral(
                    "select cols.RDB$RELATION_NAME, cols.RDB$FIELD_NAME, cam.RDB$FIELD_TYPE,\n"
                    "\tcam.RDB$FIELD_LENGTH, cols.RDB$NULL_FLAG, cam.RDB$CHARACTER_SET_ID\n"
                    "from RDB$RELATION_FIELDS cols\n"
                    "join RDB$RELATIONS r on (r.RDB$RELATION_NAME = cols.RDB$RELATION_NAME)\n"
                    "left outer join RDB$FIELDS cam\n"
                    "\ton (cam.RDB$FIELD_NAME = cols.RDB$FIELD_SOURCE)\n"
                    "where coalesce(r.RDB$SYSTEM_FLAG, 0) = 0%1\n"
                    "order by cols.RDB$RELATION_NAME, cols.RDB$FIELD_POSITION"),
                QStringLiteral(" and cols.RDB$RELATION_NAME = :T"), tabla);
        for (q.open(); !q.eof(); q.next()) {
            ColumnaBD c;
            c.nombre = texto(q, 1);
            const int tipo = q.field(2).asInteger();
            c.tipo = tipoDeclaracion(tipo);
            c.tamano = q.field(3).asInteger();
            c.noNulo = q.field(4).asInteger() == 1;
            if (tipo == 14 || tipo == 37)
                c.juego = q.field(5).isNull() ? QStringLiteral("NONE")
                                              : juegos.value(q.field(5).asInteger());
            tablas[texto(q, 0)].columnas << c;
        }
        q.close();

        prepara(q,
                QStringLiteral("select RDB$INDEX_NAME, RDB$RELATION_NAME, RDB$UNIQUE_FLAG, "
                               "RDB$INDEX_TYPE,\n\tRDB$INDEX_INACTIVE, RDB$EXPRESSION_SOURCE\n"
                               "from RDB$INDICES where coalesce(RDB$SYSTEM_FLAG, 0) = 0%1"),
                QStringLiteral(" and (RDB$RELATION_NAME = :T or RDB$INDEX_NAME containing :T)"),
                tabla);
        for (q.open(); !q.eof(); q.next()) {
            IndiceBD& i = indices[texto(q, 0)];
            i.tabla = texto(q, 1);
            i.unico = q.field(2).asInteger() == 1;
            i.descendente = q.field(3).asInteger() == 1;
            i.inactivo = q.field(4).asInteger() == 1;
            i.expresion = q.field(5).asString();
            i.segmentos.clear();
        }
        q.close();

        prepara(q,
                QStringLiteral("select s.RDB$INDEX_NAME, s.RDB$FIELD_NAME\n"
                               "from RDB$INDEX_SEGMENTS s\n"
                               "join RDB$INDICES i on (i.RDB$INDEX_NAME = s.RDB$INDEX_NAME)\n"
                               "where coalesce(i.RDB$SYSTEM_FLAG, 0) = 0%1\n"
                               "order by s.RDB$INDEX_NAME, s.RDB$FIELD_POSITION"),
                QStringLiteral(
                    " and (i.RDB$RELATION_NAME = :T or i.RDB$INDEX_NAME containing :T)"),
                tabla);
        for (q.open(); !q.eof(); q.next()) {
            auto it = indices.find(texto(q, 0));
            if (it != indices.end()) it->segmentos << texto(q, 1);
        }
        q.close();

        prepara(q,
                QStringLiteral("select RDB$CONSTRAINT_NAME, RDB$RELATION_NAME, "
                               "RDB$CONSTRAINT_TYPE, RDB$INDEX_NAME\n"
                               "from RDB$RELATION_CONSTRAINTS\n"
                               "where RDB$CONSTRAINT_TYPE in ('PRIMARY KEY', 'UNIQUE')%1"),
                QStringLiteral(" and RDB$RELATION_NAME = :T"), tabla);
        for (q.open(); !q.eof(); q.next())
            restricciones.insert(texto(q, 0), RestriccionBD{texto(q, 1), texto(q, 2), texto(q, 3)});
        q.close();
        tr.commit();
    } catch (...) {
        tr.deshaceSinFallar();
        throw;
    }
}

}  // namespace esquema
