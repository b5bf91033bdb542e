#pragma once
// The journal-entry types: a descriptive catalogue (code, name, group) and the list the
// selector offers, which also names the codes entries use without a catalogue row.

#include <QString>
#include <vector>

class FbDatabase;
class Instalacion;

struct TipoPoliza {
    QString codigo;
    QString nombre;
    int grupo = 0;  // 0 "Ingreso", 1 "Egreso", 2 "Diario"
    int cantidad = 0;  // entries of the type (selector only)
};

class TiposPoliza {
public:
    TiposPoliza(FbDatabase& db, const Instalacion& inst);

    static QStringList grupos();
    std::vector<TipoPoliza> catalogo() const;
    // Every catalogued type with its number of entries, then each code entries use that
    // the catalogue lacks, with a blank name.
    std::vector<TipoPoliza> conCantidad() const;
    // An insert when `codigoAnterior` is empty, otherwise the row read under that code.
    // Each write is logged as the catalogue's notice.
    void graba(const TipoPoliza& t, const QString& codigoAnterior);
    void borra(const QString& codigo);

private:
    void anota(const QString& mensaje, const TipoPoliza& t) const;
    FbDatabase& db_;
    const Instalacion& inst_;
};
