#pragma once
// Journal entries without widgets: the key, the in-memory line record the capture screens
// edit, and the operations that open, number, save, re-key and delete an entry. Every
// operation that writes is one unit of work that also keeps the account balances in step
// with the stored lines: the entry is taken out of the balances with the lines it had and
// applied again with the lines it keeps, in the fiscal year and period its date falls in.

#include "comun/ErrorContable.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

class FbDatabase;
class Instalacion;
class UnidadTrabajo;

// A refusal with the caption of the box the screen shows it in.
class ErrorPoliza : public ErrorContable {
public:
    ErrorPoliza(const QString& mensaje, const QString& titulo = QStringLiteral("Valdrik"))
        : ErrorContable(mensaje), titulo_(titulo) {}
    QString titulo() const { return titulo_; }

private:
    QString titulo_;
};

struct ClavePoliza {
    int clase = 1;  // 0 opening, 1 normal, 2 transfer, 3 closing
    int fecha = 0;  // yyyymmdd
    QString tipo;
    int numero = 0;

    // The type as every journal table stores it: trimmed, one blank when empty.
    QString tipoBD() const;
    // "Clase:%ld  Tipo:'%s'  Numero:%ld  Fecha:%ld", as the activity log names an entry.
    QString datos() const;
    bool operator==(const ClavePoliza& o) const
    {
        return clase == o.clase && fecha == o.fecha && tipoBD() == o.tipoBD() && numero == o.numero;
    }
};

// One line of the open entry (the capture screens' TDetalle record).
struct RenglonPoliza {
    std::array<int, 5> cuenta{};  // CtaMayor, SubCta, SSubCta, SSSubCta, SubCta05
    QString concepto;
    int cenCos = 0;
    double cargos = 0;
    double abonos = 0;
    QString tMovto = QStringLiteral("D");  // "D" charge, "H" credit
    int divisa = 0;
    double tCambio = 1;
    QString cxRefer;
    int cxCliPro = 0;
    int cxFecha = 0;
    int cxFecVto = 0;
    int tipoDocto = 0;
    QString serieDocto = QStringLiteral(" ");
    int noDocto = 0;
    int tieneDetalle = 0;
    double cxTasa = 0;
    double cxImporte = 0;
    double unidades = 0;
    double dllCargos = 0;
    double dllAbonos = 0;
    QString noCheque;
    std::array<int, 4> deptos{};
    int renglon = 0;  // as stored when loaded; 0 for a line added on screen
    int cont = 0;     // CFDI vouchers of the line when loaded
};

struct EncabezadoPoliza {
    QString concepto;
    int conciliada = 0;
    int fecConcil = 0;
};

// A fiscal period: the year's code and the period's number and dates.
struct PeriodoContable {
    int ejercicio = 0;
    int periodo = 0;
    int fecIni = 0;
    int fecFin = 0;
};

// What the user may do when opening an entry: read by the screen from the settings store.
struct PermisosPoliza {
    bool periodosDiferentes = false;   // administrators always have it
    QString rangoTipos;                // "RngTipPoliza": the admitted types, empty = all
    bool fechaPermitida = true;        // the month limit for old documents
};

class Polizas {
public:
    Polizas(FbDatabase& db, Instalacion& inst);

    // Charges minus credits; a line with both counts its charge only.
    static double diferencia(const std::vector<RenglonPoliza>& renglones);
    // Within -0.001 and 0.001, both ends included.
    static bool cuadrada(const std::vector<RenglonPoliza>& renglones);
    // Whether a user whose type range is `rango` may use `tipo` (a plain substring test).
    static bool tipoPermitido(const QString& tipo, const QString& rango);

    // The period (Periodo > 0) whose dates hold the date; none when no period does.
    std::optional<PeriodoContable> periodoDe(int fecha) const;
    // The installation's current year and period with their dates (0 when not registered).
    PeriodoContable periodoActual() const;
    // Next number and date proposed for a class and type in the current period: the
    // highest number + 1 and the latest date, or 1 and the period's first day (today when
    // the period is not registered). Nothing is reserved.
    std::pair<int, int> proponeNumero(int clase, const QString& tipo) const;

    // Opens the key: checks the date, the rights and the key, creates the header of a new
    // entry and reads the header and the lines. Returns true for a new entry.
    bool abre(const ClavePoliza& clave, const PermisosPoliza& permisos, EncabezadoPoliza& encabezado,
              std::vector<RenglonPoliza>& renglones);
    // A new entry of the class and type on the date, numbered after the highest number of
    // its class and type in the date's period. The type's catalogue row is locked while
    // numbering, so two workstations never take the same number.
    ClavePoliza creaNueva(int clase, const QString& tipo, int fecha, const QString& concepto = QString());

    bool existe(const ClavePoliza& clave) const;
    bool tieneRenglones(const ClavePoliza& clave) const;
    EncabezadoPoliza encabezado(const ClavePoliza& clave) const;
    std::vector<RenglonPoliza> renglones(const ClavePoliza& clave) const;

    // Replaces the stored lines by `renglones` (numbered 0.. in their order) and keeps the
    // balances equal to them; an empty list removes the header too. An unbalanced entry is
    // refused unless the user accepted it. Every line must be on an account of the last
    // level and the date inside a registered period.
    void graba(const ClavePoliza& clave, const std::vector<RenglonPoliza>& renglones, bool aceptaDescuadre);
    // Removes the entry, its lines and origin links, reversing its balances and the
    // receivables or payables movements it created.
    void borra(const ClavePoliza& clave);
    // Removes a header left without stored lines, with its origin links.
    void borraVacia(const ClavePoliza& clave);
    // Moves the entry to the new type, number and date with the lines given. The
    // reconciliation of the new header is the one on screen.
    void cambiaLlave(const ClavePoliza& anterior, const ClavePoliza& nueva,
                     const std::vector<RenglonPoliza>& renglones, int conciliada, int fecConcil);
    // Writes the general concept and the reconciliation mark; a stored mark 2 survives
    // while the entry stays reconciled.
    void grabaConcepto(const ClavePoliza& clave, const QString& concepto, bool conciliada, int fecConcil);

    // Applies (signo 1) or takes out (-1) the stored lines of an entry in the year and
    // period of its date, inside the caller's unit.
    void aplicaEn(UnidadTrabajo& u, const ClavePoliza& clave, int signo) const;
    // Every empty amount column of the year's balance rows becomes 0, in the caller's unit.
    void rellenaCerosEn(UnidadTrabajo& u, int ejercicio) const;
    static void rellenaCeros(UnidadTrabajo& u, const QString& tablaSaldos, int ejercicio);

private:
    PeriodoContable periodoObligatorioEn(UnidadTrabajo& u, int fecha) const;
    void validaCuentasEn(UnidadTrabajo& u, const std::vector<RenglonPoliza>& renglones) const;
    void escribeRenglonesEn(UnidadTrabajo& u, const ClavePoliza& clave,
                            const std::vector<RenglonPoliza>& renglones) const;
    void bloqueaTipoEn(UnidadTrabajo& u, const QString& tipo) const;
    QString tabla(const char* codigo) const;

    FbDatabase& db_;
    Instalacion& inst_;
};
