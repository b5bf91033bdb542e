#pragma once
// Maintenance of the chart of accounts: the key typed level by level (each Enter looks
// the account up with the levels typed so far), a new account when the look-up fails,
// saving (a major account passes its attributes on to its sub-accounts) and deleting
// (refused while the account has sub-levels). The work is done by CatalogoCuentas.

#include "cuentas/CatalogoCuentas.h"
#include "screens/Pantalla.h"

#include <array>

class EditBusqueda;
class NavegadorClaves;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TdConCuentasC : public Pantalla {
    Q_OBJECT
public:
    TdConCuentasC();

    // Positions the screen on the account; true when found.
    bool localizaCuenta(const ClaveCuenta& clave);
    QString dameClaveCuenta() const;
    // Enter on key field n (0 to 4).
    void enterNivel(int n);
    void grabar();
    void borrar();
    void otro();
    bool esNueva() const { return nueva_; }
    ClaveCuenta claveTecleada() const { return tecleada_; }

    std::array<EditBusqueda*, 5> cxBE{};
    QLineEdit* cxNombre;
    QLineEdit* cxNomExt;
    QButtonGroup* adicionales;
    QButtonGroup* divisa;
    QGroupBox* grupoMayor;
    QButtonGroup* tipo;
    std::array<QGroupBox*, 4> gruposSubTipo{};
    std::array<QButtonGroup*, 4> subTipos{};
    QButtonGroup* naturaleza;
    QButtonGroup* usarCatalogo;
    QCheckBox* cxCenCos;
    QComboBox* cxAgrupaSat;
    QPushButton* cxBGrabar;
    QPushButton* cxBBorrar;
    QPushButton* cxBOtro;
    NavegadorClaves* navegador;

protected:
    void alMostrar() override;

private:
    CatalogoCuentas catalogo() const;
    void muestra(const Cuenta& c);
    Cuenta leePantalla() const;
    void tipoCambio();
    void abreSelector(int n);
    void entraNivel(int n);
    void ajustaBotones();
    int numero(int n) const;
    bool eventFilter(QObject* o, QEvent* e) override;

    ClaveCuenta tecleada_;
    std::vector<ClaveCuenta> claves_;
    Cuenta actual_;
    bool nueva_ = false;
    bool editando_ = false;
    bool hayFila_ = false;
};

extern TdConCuentasC* dConCuentasC;
