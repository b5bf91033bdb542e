#pragma once
// Cash-flow categories and the generation of a cash-flow statement from the journal.
//
// An account's effective category is the first positive ConFlujo among the account and
// its ancestors up to the major account. A statement's lines classify the normal
// entries (class 1) that move one bank account within a date range: the income pass
// pairs, entry by entry and in line order, the bank's debits with the entry's credit
// lines and gives each bank amount the credit line's category; the expense pass turns
// each counterpart line of a bank credit into an expense of its category, optionally
// the category of the provision that the payment settles.

#include "cuentas/ClaveCuenta.h"

#include <QHash>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

class FbDatabase;
class FbTransaction;
class UnidadTrabajo;
class Instalacion;

class FlujoEfectivo {
public:
    FlujoEfectivo(FbDatabase& db, const Instalacion& inst);

    // The account's effective category from the chart as it is now (0 when none).
    int categoriaEfectiva(const ClaveCuenta& cuenta);

    struct Resultado {
        int ingresos = 0;  // lines written by each pass
        int egresos = 0;
    };
    // Replaces the statement's lines by those of the two passes, in one transaction:
    // a failure leaves the previous lines as they were.
    Resultado genera(int flujoId, int fecIni, int fecFin, const ClaveCuenta& banco, bool buscarProvisiones);

    // The passes themselves, inside the caller's unit of work.
    int generaIngresos(UnidadTrabajo& unidad, int flujoId, int fecIni, int fecFin, const ClaveCuenta& banco);
    int generaEgresos(UnidadTrabajo& unidad, int flujoId, int fecIni, int fecFin, const ClaveCuenta& banco,
                      bool buscarProvisiones);

    struct Encabezado {
        int flujoId = 0;
        QString nombre;
        QString cuentaBanco;  // "1102-1"
        int fecIni = 0;
        int fecFin = 0;
    };
    std::optional<Encabezado> leeEncabezado(int flujoId);
    // Saves the header and replaces the statement's lines, all in one transaction.
    Resultado generaEstado(const Encabezado& e, bool buscarProvisiones);
    // Deletes the statement's header and lines.
    void borraEstado(int flujoId);

    struct FilaResumen {
        int categoria = 0;
        QString nombre;
        double ingreso = 0;
        double egreso = 0;
    };
    // One row per category and kind of the statement's lines.
    std::vector<FilaResumen> resumen(int flujoId);
    struct FilaDetalle {
        QString tipoPol;
        int numPol = 0;
        int fechaPol = 0;
        QString cuenta;  // "%04d" levels joined by "-"
        QString concepto;
        double importe = 0;
        int categoria = 0;
        int tipo = 0;
    };
    std::vector<FilaDetalle> detalle(int flujoId, int categoria);

    // The chart with each account's effective category, and the category catalogue.
    struct FilaCategoria {
        ClaveCuenta cuenta;
        QString nombre;
        QString nomExt;
        int categoria = 0;
    };
    std::vector<FilaCategoria> categoriasPorCuenta();
    std::vector<std::pair<int, QString>> catalogoCategorias();
    // Writes the account's own category (every account sharing its five levels).
    void asignaCategoria(const ClaveCuenta& cuenta, int categoria);

private:
    struct LineaPoliza {
        int clasePol = 0;
        int fechaPol = 0;
        QString tipoPol;
        int numPol = 0;
        int renglon = 0;
    };
    void cargaCatalogo(FbTransaction& tr);
    int categoria(const ClaveCuenta& c) const;
    int operAdicMayor(int ctaMayor, bool* existe) const;
    void grabaDetalle(UnidadTrabajo& unidad, int flujoId, int categoria, int tipo, const LineaPoliza& linea,
                      double importe, const LineaPoliza& fuente);

    FbDatabase& db_;
    const Instalacion& inst_;
    QHash<QString, int> conFlujo_;             // five levels as text -> own ConFlujo
    QHash<int, QVariant> operAdic_;            // major account -> OperAdic (null when unset)
};
