#pragma once
// Budgets: for one account (five levels), one fiscal year and optionally one cost
// centre, an amount and two quantities per period and one observation text. A budget
// is replaced whole, in one transaction.

#include "cuentas/ClaveCuenta.h"

#include <QString>
#include <array>
#include <vector>

class FbDatabase;
class Instalacion;

struct PeriodoPresupuesto {
    int periodo = 0;
    QString nombre;  // the period's name in the fiscal-year table
    double importe = 0;
    double cant1 = 0;
    double cant2 = 0;
};

struct ClavePresupuesto {
    ClaveCuenta cuenta;           // levels 1 to 5
    int ejercicio = 0;
    std::array<int, 5> cenCos{};  // CenCos, Depto01 to Depto04; all 0 without cost centre
};

class Presupuestos {
public:
    Presupuestos(FbDatabase& db, const Instalacion& inst);

    // The periods of the year in order, amounts 0.
    std::vector<PeriodoPresupuesto> periodos(int ejercicio) const;
    // Any stored row of the account and year, whatever its cost centre.
    bool existe(const ClavePresupuesto& k) const;
    // Fills the periods' amounts from the stored budget, each by its period number;
    // returns the stored observation (empty when there is none).
    QString carga(const ClavePresupuesto& k, std::vector<PeriodoPresupuesto>& periodos) const;
    // Replaces the budget by one row per period.
    void graba(const ClavePresupuesto& k, const std::vector<PeriodoPresupuesto>& periodos, const QString& observ);
    void borra(const ClavePresupuesto& k);

    // Does the account take cost centres (its major account's CenCos is 1)?
    bool llevaCentroCosto(const ClaveCuenta& cuenta) const;

private:
    QString condicion() const;
    FbDatabase& db_;
    const Instalacion& inst_;
};
