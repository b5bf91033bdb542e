#pragma once
// The result screens of the monthly reconciliation with the SAT: the company's own records
// beside the CFDI that the SAT holds, with the SAT's validation of each, read-only, with
// an export of what they show. The reconciliation replaces the text of IBSQLMovtos, opens
// it, shows the screen modally and frees it.
//
// TdVerificadorAuditoriaSAT: issued invoices, notes and receipts; TdVerificadorAuditoriaSAT002:
// payroll receipts, whose columns follow the result (configuraColumnas, then one
// agregaColumnas per breakdown); TdVerificadorAuditoriaSAT003: received CFDI against
// journal entries.

#include "screens/Pantalla.h"

#include <memory>

class FbQuery;
class FbTransaction;
class GridDatos;
class ModeloConsulta;
class QGroupBox;
class QPushButton;
class cPNombres;

class VerificadorAuditoria : public PantallaModal {
    Q_OBJECT
public:
    ~VerificadorAuditoria() override;

    // On a read-only transaction of its own, so no commit elsewhere closes it.
    FbQuery* IBSQLMovtos;
    GridDatos* grid;
    ModeloConsulta* modelo;
    QGroupBox* grupo;
    QPushButton* btnExportar;

    // Export of the grid ("Verificador"); false when cancelled or failed.
    bool exporta();

protected:
    explicit VerificadorAuditoria(const QString& titulo, QWidget* padre);
    void alMostrar() override;

    struct Columna {
        const char* campo;
        const char* titulo;
        enum Clase { Texto, Importe, Cuenta } clase = Texto;
    };
    struct Banda {
        const char* titulo;
        std::vector<Columna> columnas;
    };
    // Columns, bands and footer as the lists give them.
    void defineColumnas(const std::vector<Banda>& bandas);
    // One column of a band: an amount sums in the footer, a counted one counts.
    void agregaColumna(const QString& campo, const QString& titulo, Columna::Clase clase);
    void rehaceBandas();

    std::vector<std::pair<QString, QList<int>>> bandas_;

private:
    FbTransaction* trMovtos_;
};

class TdVerificadorAuditoriaSAT : public VerificadorAuditoria {
    Q_OBJECT
public:
    explicit TdVerificadorAuditoriaSAT(QWidget* padre = nullptr);
    ~TdVerificadorAuditoriaSAT() override;

private:
    // The type names are read in a transaction of their own: a commit of the result's
    // transaction would close the result under the grid.
    std::unique_ptr<FbTransaction> trNombres_;
    std::unique_ptr<FbQuery> qNombres_;
    std::unique_ptr<cPNombres> nombres_;
};

class TdVerificadorAuditoriaSAT002 : public VerificadorAuditoria {
    Q_OBJECT
public:
    explicit TdVerificadorAuditoriaSAT002(QWidget* padre = nullptr);

    // The fixed columns from the open result, in five bands (the last two empty until
    // agregaColumnas fills them). A field the result lacks is left out.
    void configuraColumnas();
    // One amount column per row of `columnas` (fields "titulo" and "nomcolumna") in band
    // 3 (the SAT XML's concepts) or 4 (the payroll system's concepts).
    void agregaColumnas(FbQuery& columnas, int banda);
};

class TdVerificadorAuditoriaSAT003 : public VerificadorAuditoria {
    Q_OBJECT
public:
    explicit TdVerificadorAuditoriaSAT003(QWidget* padre = nullptr);
};
