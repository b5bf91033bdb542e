#pragma once
// The accounting cost centres of CONCC_: a cost centre and up to four levels of
// departments below it, keyed like the accounts (a 0 ends the key).

#include <QString>
#include <array>
#include <vector>

class FbDatabase;
class Instalacion;

struct FilaCentroCosto {
    std::array<int, 5> nivel{};  // CenCos, Depto01 to Depto04
    QString nombre;               // indented by level: 3, 6, 9 and 11 blanks
    QString corto;
    int profundidad() const;
};

class CentrosCostoContables {
public:
    CentrosCostoContables(FbDatabase& db, const Instalacion& inst);
    // The tree's rows, narrowed by the name search and, when cenCos is not 0, to it.
    std::vector<FilaCentroCosto> listado(const QString& filtro, int cenCos) const;
    // The names of the cost centre and of its departments down to the row's level, joined
    // by ", "; empty when the row itself is not in the table.
    QString nombreCompleto(const std::array<int, 5>& nivel) const;

private:
    QString tabla() const;
    FbDatabase& db_;
    const Instalacion& inst_;
};
