#pragma once
// The account key: ten level numbers, major account first. A level of 0 is not used;
// an account of depth d has its first d levels non-zero, and its parent is the key with
// its last non-zero level set to 0.

#include <QString>
#include <QStringList>
#include <array>

struct ClaveCuenta {
    static constexpr int kNiveles = 10;
    std::array<int, kNiveles> nivel{};

    ClaveCuenta() = default;
    ClaveCuenta(std::initializer_list<int> niveles);

    // The column of each level in every accounting table.
    static const QStringList& columnas();

    int profundidad() const;
    bool vacia() const { return nivel[0] == 0; }
    ClaveCuenta padre() const;
    // "1102-2": the non-zero levels from the first, joined by "-".
    QString texto() const;
    // Levels separated by "-", at most five; a level that is not a number reads as 0.
    static ClaveCuenta deTexto(const QString& texto);
    // The first n levels of this key, 0 below.
    ClaveCuenta recorta(int n) const;

    bool operator==(const ClaveCuenta& o) const { return nivel == o.nivel; }
    bool operator!=(const ClaveCuenta& o) const { return nivel != o.nivel; }
};
