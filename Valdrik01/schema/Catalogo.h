#pragma once
// What the table generator needs of a database's system catalogue, read in one
// read-only transaction and compared in memory: tables, their columns, indices with
// their segments, primary and unique constraints, and the database's default
// character set. A verification run reads the whole catalogue once; a generator
// serving one table reads only what concerns that table.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class FbDatabase;

namespace esquema {

struct ColumnaBD {
    QString nombre;
    QString tipo;  // in the words of the declarations: INTEGER, VARCHAR, DOUBLE PRECISION ...
    int tamano = 0;
    bool noNulo = false;
    QString juego;  // character set of a text column, empty for the other types
};

struct IndiceBD {
    QString tabla;
    bool unico = false;
    bool descendente = false;
    bool inactivo = false;
    QString expresion;  // computed indices
    QStringList segmentos;
};

struct RestriccionBD {
    QString tabla;
    QString tipo;  // PRIMARY KEY, UNIQUE
    QString indice;
};

struct TablaBD {
    bool vista = false;
    QList<ColumnaBD> columnas;  // in the table's column order

    const ColumnaBD* columna(const QString& nombre) const;
};

class Catalogo {
public:
    // Everything, or (with a name) what concerns that table: its own rows and the
    // indices whose name holds its name. Throws FbError when the catalogue cannot be read.
    void lee(FbDatabase& db, const QString& tabla = QString());
    // Reads one table again and replaces what the snapshot held about it.
    void releeTabla(FbDatabase& db, const QString& tabla);
    // Forgets one table and the indices that belong to it.
    void olvidaTabla(const QString& tabla);

    QHash<QString, TablaBD> tablas;
    QHash<QString, IndiceBD> indices;
    QHash<QString, RestriccionBD> restricciones;
    QString juegoOmision;  // the database's default character set
    int lecturas = 0;      // read-only transactions spent on the catalogue
};

}  // namespace esquema
