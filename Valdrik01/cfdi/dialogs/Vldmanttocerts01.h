#pragma once
// "Mantenimiento a Certificados": the company's signing certificates, their details, the
// stored files saved back to disk, deletion and revocation. The table work is
// cfdi::Certificados'; the screen lists, asks and shows.

#include "cfdi/Certificados.h"
#include "screens/Pantalla.h"

class FbDatabase;
class GridDatos;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;
class QTimeEdit;

class TdManttoCerts01 : public Pantalla {
    Q_OBJECT
public:
    explicit TdManttoCerts01(QWidget* padre = nullptr);
    ~TdManttoCerts01() override;

    // Set by the opener before showing.
    QString nombreTabla;
    QString rfcSistema;
    FbDatabase* baseDatos = nullptr;

    void preparaQuery();
    // The selected row's number, empty when the list is empty.
    QString seleccionado() const;
    void seleccionaFila(int fila);
    void bajaArchivo(const QString& columna, const QString& ruta);
    void borrar();
    void revocar();

    GridDatos* grid;
    QStandardItemModel* modelo;
    QPushButton *btnBajarCer, *btnBajarKey, *btnBajarPfx, *btnAdicionar, *btnBorrar, *btnRevocar;
    QLineEdit *cxNoSerie, *cxRFC, *cxRazonSocial, *cxTipo, *cxFechaInicio, *cxFechaFin, *cxFechaRevo;
    QPlainTextEdit* cxObservaciones;
    QGroupBox* gbRevocacion;
    QDateEdit* cxFechaRevocacion;
    QTimeEdit* cxHoraRevocacion;
    QPushButton *btnRevocarConfirma, *btnRevocarCancela;

protected:
    void alMostrar() override;

private:
    void muestraDetalle();
    void guardaArchivo(const QString& columna, const QString& filtro, const QString& extension);

    std::vector<cfdi::FilaCertificado> filas_;
};
