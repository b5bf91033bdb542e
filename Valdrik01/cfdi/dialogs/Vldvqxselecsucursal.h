#pragma once
// "Paylet Instalaciones": which companies of the linked payroll installation belong to the
// current company, and the short name of each. The payroll installation lists its
// companies in an INI file of its own; the choice is written there under keys formed
// from the current company's code, so several companies of this system can share one
// payroll installation without touching each other's keys. Where that file is, is kept
// in the company's settings ("InstalacionHestian" / "IniEmpresas").

#include "screens/Pantalla.h"

#include <functional>

class GridDatos;
class QLineEdit;
class QPushButton;
class QStandardItemModel;

class TdVqxSelecSucursal : public Pantalla {
    Q_OBJECT
public:
    explicit TdVqxSelecSucursal(QWidget* padre = nullptr);
    ~TdVqxSelecSucursal() override;

    // Columns of the in-memory table of payroll companies.
    enum Columna { Empresa, ArchivoIni, Principal, Activo, NomCorto };

    void leerEmpresas();
    void guardaListaEmpresas();
    void cxAbrirClick() { leerEmpresas(); }
    void cxGrabarClick();

    QLineEdit* cxVqxIniEmpresas;
    QPushButton* btnBuscar;
    QPushButton* cxAbrir;
    QPushButton* cxGrabar;
    GridDatos* grid;
    QStandardItemModel* dxMDEmpresas;

    using SelectorArchivo = std::function<QString(QWidget* padre)>;
    // Tests only: replaces the open-file dialog; an empty function restores it.
    static void setSelectorArchivo(SelectorArchivo selector);

protected:
    void alMostrar() override;

private:
    void agregaFila(const QString& empresa, const QString& archivo, int activo, const QString& corto);
};
