#pragma once
// The read-only inquiry of one article: typed by its code, bar code or supplier code, it
// shows the article's data, its photo on request, its prices by price type, its stock by
// warehouse and lot here and, on the second tab, its stock in the branch companies
// (read through the shared branch-stock reader). Nothing is written.

#include "screens/Pantalla.h"

#include <memory>

class EditBusqueda;
class FbQuery;
class FbTransaction;
class GridDatos;
class ModeloConsulta;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;
class QTabWidget;
class QTableWidget;

class TdConsArticFoto : public Pantalla {
    Q_OBJECT
public:
    explicit TdConsArticFoto(QWidget* padre = nullptr);
    ~TdConsArticFoto() override;

    // Hosts the inquiry in a modal window (the sales screens' buttons), freed on return.
    static void muestraModal(QWidget* padre);

    void procesaCodigo();
    void LimpiarCampos();
    void ponFoto();
    void abreEmpresas();

    EditBusqueda* vCodigo;
    QLabel* lNombre;
    QPlainTextEdit* vDescr;
    QCheckBox* cbFoto;
    QLabel* iFoto;
    QLineEdit* vUbicacion;
    QLineEdit* vCodBarra;
    QLineEdit* vCodProv;
    QLineEdit* vLinea;
    QLineEdit* vUnidad;
    QLabel* lPrecio;
    GridDatos* gPrecios;
    GridDatos* gExist;
    QTabWidget* tInventario;
    QTableWidget* dxMDEmpExist;
    bool fotoCargada = false;

protected:
    void alMostrar() override;

private:
    struct Lista;
    std::unique_ptr<Lista> precios_;
    std::unique_ptr<Lista> exist_;
    QStackedWidget* paneles_;
    QLabel* fotoGrande_;
};
