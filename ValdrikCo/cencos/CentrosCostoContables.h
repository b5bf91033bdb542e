#pragma once
// The accounting cost centres of CONCC_: a cost centre and up to four levels of
// departments below it, keyed like the accounts (a 0 ends the key).

#include <QString>
#include <array>
#include <optional>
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

    struct Centro {
        std::array<int, 5> nivel{};
        QString nombre;
        QString corto;
    };
    std::optional<Centro> lee(const std::array<int, 5>& nivel) const;
    // Every key of the table (five levels) in key order.
    std::vector<std::array<int, 5>> claves() const;
    // Rows with that cost centre and every given non-zero department level.
    int coincidencias(const std::array<int, 5>& nivel) const;
    // Inserts (a key already present is refused) or renames; the key never changes.
    void graba(const Centro& c, bool esNuevo);
    // Refused while the row has rows below it.
    void borra(const std::array<int, 5>& nivel);

private:
    QString tabla() const;
    FbDatabase& db_;
    const Instalacion& inst_;
};
