#pragma once
// The pivot-grid layouts that analysis screens keep in the company table CONFI_, per
// screen (Forma) and numbered within it. A layout is never updated: saving inserts a new
// row whose number is reserved as max+1 inside the save's unit of work; a number taken by
// another workstation meanwhile is answered by trying the next one.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class FbDatabase;

struct ConfigGuardada {
    int codigo = 0;
    QString forma;
    QString grupo;
    QString nombre;
    QString descripcion;
};

class AlmacenConfig {
public:
    // tabla: the physical table name, from the settings' checked naming.
    AlmacenConfig(FbDatabase& db, const QString& tabla);

    // The layouts of a screen ordered by group and number (the menu's order).
    std::vector<ConfigGuardada> lista(const QString& forma) const;
    // The same in the order the database returns them (the deletion list).
    std::vector<ConfigGuardada> listaSinOrden(const QString& forma) const;
    // The distinct groups of a screen, as stored, in alphabetical order.
    QStringList grupos(const QString& forma) const;
    // Stores a new layout and returns its number. FbError when it could not be stored.
    int guarda(const QString& forma, const QString& grupo, const QString& nombre,
               const QString& descripcion, const QString& usuario, const QByteArray& datos);
    // The stored bytes of a layout; *existe false when the row is gone.
    QByteArray datos(const QString& forma, int codigo, bool* existe = nullptr) const;
    // Deletes each layout in a unit of work of its own; a refused one is skipped. Returns
    // how many were deleted.
    int elimina(const QString& forma, const QList<int>& codigos);

    QString tabla() const { return tabla_; }

private:
    std::vector<ConfigGuardada> consulta(const QString& forma, bool ordenada) const;
    FbDatabase& db_;
    QString tabla_;
};
