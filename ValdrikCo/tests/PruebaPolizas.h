#pragma once
// Journal-entry tests: the accounting fixture with a small chart (cash, bank, suppliers,
// capital, sales, expenses) and the fiscal years 2026 and 2027 by months; the current
// year is 2026.

#include "PruebaContab.h"
#include "polizas/Polizas.h"

#include <QMap>
#include <array>

class PruebaPolizas : public PruebaContab {
protected:
    void SetUp() override;

    static constexpr std::array<int, 5> kCaja{1101, 1, 0, 0, 0};
    static constexpr std::array<int, 5> kBancos{1101, 2, 0, 0, 0};
    static constexpr std::array<int, 5> kProveedores{2101, 1, 0, 0, 0};
    static constexpr std::array<int, 5> kCapital{3101, 1, 0, 0, 0};
    static constexpr std::array<int, 5> kResultado{3101, 2, 0, 0, 0};
    static constexpr std::array<int, 5> kVentas{4101, 1, 0, 0, 0};
    static constexpr std::array<int, 5> kGastos{5101, 1, 0, 0, 0};

    // The years 2026 and 2027, twelve monthly periods each, on the database given.
    void creaEjercicios(FbDatabase& base);
    static RenglonPoliza linea(const std::array<int, 5>& cuenta, double cargo, double abono);
    static RenglonPoliza linea(std::initializer_list<int> cuenta, double cargo, double abono);
    // A balance column of an account in 2026 (0 without a row).
    double saldo(const std::array<int, 5>& cuenta, const char* columna, int ejercicio = 2026);
    // Every non-zero amount of a year's balance rows, keyed by account and column, at cents.
    QMap<QString, qint64> saldos(int ejercicio);
};
