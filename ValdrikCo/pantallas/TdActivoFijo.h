#pragma once
// The fixed-asset register: the key typed level by level as in the chart of accounts,
// the asset's data, and its depreciation up to the current accounting period.

#include "activos/ActivosFijos.h"
#include "screens/Pantalla.h"

#include <array>

class EditBusqueda;
class NavegadorClaves;
class EditNumerico;
class FechaNula;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TdActivoFijo : public Pantalla {
    Q_OBJECT
public:
    TdActivoFijo();

    bool localizaActivo(const ClaveCuenta& clave);
    void enterNivel(int n);
    void grabar();
    void borrar();
    bool esNuevo() const { return nuevo_; }

    std::array<EditBusqueda*, 5> niveles{};
    QLineEdit* cxNombre;
    QCheckBox* cxUltimoNivel;
    QSpinBox* cxVidaUtil;
    FechaNula* adqFec;
    QLineEdit* adqPol;
    FechaNula* adqPolFec;
    FechaNula* bajaFec;
    QLineEdit* bajaPol;
    FechaNula* bajaPolFec;
    QDoubleSpinBox* importeDed;
    QDoubleSpinBox* ctoRepo;
    QDoubleSpinBox* importeNoDed;
    FechaNula* fecAsigna;
    QLineEdit* cxCenCos;
    QLabel* cxLCC;
    QLineEdit* cxDepto;
    QLabel* cxLDepto;
    std::array<QLineEdit*, 6> vehiculo{};
    QLineEdit* gastosCargo;
    QLineEdit* gastosAbono;
    QLineEdit* ordenCargo;
    QLineEdit* ordenAbono;
    QDoubleSpinBox* porcDepre;
    QLabel* mesesActual;
    QLabel* ejercicioAnterior;
    QLabel* acumuladoActual;
    QLabel* importeActual;
    QLabel* actualizada;
    QLabel* porDepreciar;
    QPushButton* cxBGrabar;
    QPushButton* cxBBorrar;
    QPushButton* cxBOtro;
    NavegadorClaves* navegador;

protected:
    void alMostrar() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    ActivosFijos activos() const;
    int numero(int n) const;
    void muestra(const ActivoFijo& a);
    ActivoFijo leePantalla() const;
    void calculaDepreciacion();
    void ultimoNivel(bool si);
    void ajustaBotones();
    void abreSelector();

    ClaveCuenta tecleada_;
    std::vector<ClaveCuenta> claves_;
    bool nuevo_ = false;
    bool editando_ = false;
    bool hayFila_ = false;
    QList<QGroupBox*> detalle_;
};

extern TdActivoFijo* dActivoFijo;
