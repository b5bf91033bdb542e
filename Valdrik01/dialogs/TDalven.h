#pragma once
// Writes a recurring deduction of an employee into the linked payroll system's table
// (Vqx_REPET_ followed by the name part its settings file gives), so that what the
// employee owes is charged through payroll. Writing the same document again updates its
// row: the new total replaces the original balance and the balance keeps what payroll
// already charged.
//
// The table is reached through the company database. Its name part comes from a file
// outside the system, so only a plain identifier is accepted. Every failure is written
// to the activity log and reported to the caller by the return value; the caller warns
// the user.

#include <QString>

class FbDatabase;
class FbTransaction;

class TDalven {
public:
    // The company database of the central data module, the payroll settings file of the
    // installation setting "NominaIni".
    TDalven();
    TDalven(FbDatabase& baseDatos, const QString& archivoNomina);
    ~TDalven();

    // 1 when the deduction was written, 0 when nothing was written.
    int agregaRepet(long empleado, long concepto, double saldo, long fecEmision, long fecVigente, double importe,
                    const QString& formula, const QString& cxcRef, long noDocto, const QString& serie, long tipo);
    // The next deduction number of the employee and concept (1 for the first); 0 when the
    // table cannot be read.
    long obtieneRepet(long empleado, long concepto);
    // True when a row of the document exists (by its receivables reference or by its
    // number, series and type); its number and balances are kept.
    bool buscaDocto(const QString& cxcRef, long noDocto, const QString& serie, long tipo);

    // The physical table; empty when the settings give no usable name.
    QString tabla() const { return tabla_; }
    long codigoEncontrado() const { return codigo_; }
    double sdoOrigEncontrado() const { return sdoOrig_; }
    double saldoEncontrado() const { return saldo_; }

private:
    long siguiente(FbTransaction& tr, long empleado, long concepto);
    bool busca(FbTransaction& tr, const QString& cxcRef, long noDocto, const QString& serie, long tipo);
    void registra(const QString& mensaje, int linea, const QString& datos) const;

    FbDatabase* db_;
    QString tabla_;
    long codigo_ = 0;
    double sdoOrig_ = 0;
    double saldo_ = 0;
};

// The link the sales invoice capture keeps while it writes one deduction.
extern TDalven* dalven;
