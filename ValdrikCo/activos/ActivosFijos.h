#pragma once
// The fixed-asset register (keyed like the accounts) and the straight-line depreciation
// of an asset up to the current accounting period.

#include "cuentas/ClaveCuenta.h"

#include <QString>
#include <optional>
#include <vector>

class FbDatabase;
class Instalacion;

struct ActivoFijo {
    ClaveCuenta clave;
    QString nombre;
    int tipoNivel = 0;  // 1 an asset, 0 a grouping level
    int adqFec = 0, adqPolFec = 0, bajaFec = 0, bajaPolFec = 0, fecAsigna = 0;
    QString adqPol, bajaPol;
    double importeDed = 0, porcDepre = 0, ctoRepo = 0, importeNoDed = 0;
    int vidaUtil = 0;
    QString gastosCargo, gastosAbono, ordDepActCgo, ordDepActAbo;
    int cenCos = 0, depto = 0;
    QString vehMarca, vehModelo, vehNoPlaca, vehSerie, vehMotor, vehChasis;
};

struct Depreciacion {
    double mensual = 0;
    int vidaMeses = 0;
    int mesesAnteriores = 0;
    int mesesActual = 0;
    double anterior = 0;
    double actual = 0;
    double porDepreciar = 0;
    double acumulado() const { return anterior + actual; }
};

class ActivosFijos {
public:
    ActivosFijos(FbDatabase& db, const Instalacion& inst);

    std::optional<ActivoFijo> lee(const ClaveCuenta& clave) const;
    // Every key of the register in key order.
    std::vector<ClaveCuenta> claves() const;
    // Inserts (a key already present is refused) or updates the asset; columns the
    // register does not edit keep their values.
    void graba(const ActivoFijo& a, bool esNuevo);
    void borra(const ClaveCuenta& clave);

    // The depreciation up to the end of the period of the fiscal year; dates as
    // yyyymmdd integers (0 reads as today).
    Depreciacion calcula(int adqFec, double porcDepre, double importeDed, int ejercicio, int periodo) const;
    // The same with the year's start and the period's end already known.
    static Depreciacion calcula(int adqFec, double porcDepre, double importeDed, int inicioEjercicio, int finPeriodo,
                                bool);

    // The name of a code of the staff cost centres (CENCO_) or of the departments
    // (DEPEM_); "*** NO REGISTRADO ***" when the catalogue lacks it.
    QString nombreCatalogo(const char* codigoTabla, int codigo) const;

private:
    FbDatabase& db_;
    const Instalacion& inst_;
};
