#pragma once
// Journal-entry capture: the key (class, type, number, date), the header's concept and
// reconciliation, and the lines grid with its balance. Both capture screens are this one
// screen; what tells them apart is data (VariantePolizas). The work itself (opening,
// numbering, saving, re-keying, deleting) is the headless Polizas object's.

#include "polizas/Polizas.h"
#include "screens/Pantalla.h"

#include <vector>

class EditBusqueda;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class GridDatos;
class QStandardItemModel;
class QToolBar;
class QAction;

struct VariantePolizas {
    QString fuente;          // unit named in the activity log
    QString rotuloTipo;      // caption of the type field
    bool electronica;        // the electronic-accounting column, page and buttons
    bool abreAlSalirFecha;   // the entry opens when the date field is left, not on Enter
    bool escrituraInmediata; // lines posted after the line dialog are saved at once
    bool conceptoAlSalir;    // leaving the concept writes it
    bool revisaBalanzaActiva;
    bool revisaFechaPermitida;
    bool cambioDescartaCeros;  // a change of key leaves out lines of no amount (within 0.01)
};

class TdConPolizas : public Pantalla {
    Q_OBJECT
public:
    explicit TdConPolizas(const VariantePolizas& variante);

    // The key on screen.
    ClavePoliza clave() const;

    // Handlers, public so tests drive the screen as a user would.
    void dxBBNuevaPolizaClick();
    // The entry search on the key typed; Ok fills sel*.
    int seleccionaPoliza();
    // The number field's button: the chosen key fills the four fields and the focus
    // goes to the date, where the user confirms the opening.
    void vNoPolizaPropertiesButtonClick();
    // The origin dialog for the key on screen, then the entry opened again.
    void bOrigenClick();
    bool vTipoPolExit();
    bool abreEncabezado();
    void vFechaPolizaEnter();
    void bGrabarClick();
    // False when the save failed: the entry stays on screen as captured.
    bool grabaPoliza(bool sigueCaptura);
    void dxBBEliminaPolizaClick();
    void dxBBCambiarPolizaClick();
    void vConceptoExit();
    void limpiaPantalla();
    void verificaCuadre();
    void muestraModo(int modo);
    void nuevoRenglon();
    void eliminaRenglon();
    // Posts the current grid row: a row without major account is dropped; an account
    // that is not of the last level is warned about and kept.
    void posteaRenglon(int fila);
    void editaRenglon();
    void grabaRenglones();

    // The lines as the grid holds them.
    std::vector<RenglonPoliza> lineas() const;
    // Fills a grid row (tests and the loading of an entry).
    void ponRenglon(int fila, const RenglonPoliza& r);

    int modoEdicion = 0;
    bool sinRenglones = false;
    bool cuadrada = true;
    bool abierta = false;
    bool renglonPorDialogo = false;
    QString selTipoPol;
    int selNumPol = 0;
    int selFechaPol = 0;
    int selClasePol = 0;

    QComboBox* vClasePol;
    EditBusqueda* vTipoPol;
    EditBusqueda* vNoPoliza;
    QDateEdit* vFechaPoliza;
    QPushButton* bOrigen;
    QCheckBox* cxConciliada;
    QDateEdit* cxFecConcil;
    QLineEdit* vConcepto;
    // The lines grid (count, charges and credits in its footer) over the lines of the
    // open entry.
    GridDatos* cxGrid1;
    QStandardItemModel* modeloDetalle;
    QLineEdit* vDescCuenta;
    QPushButton* bGrabar;
    QPushButton* bImprimir;
    QLabel* lPeriodo;
    QLabel* panelModo;
    QLabel* panelCuadre;
    QLabel* panelDiferencia;
    QToolBar* tbPoliza;
    QToolBar* tbEditaRenglon;
    QAction* dxBBNuevaPoliza;
    QAction* dxBBEliminaPoliza;
    QAction* dxBBCambiarPoliza;
    QAction* dxBBDatosCFDI = nullptr;

protected:
    void alMostrar() override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    Polizas polizas() const;
    PermisosPoliza permisos() const;
    void habilitaEntrada(bool si);
    void cargaRenglones(const std::vector<RenglonPoliza>& renglones);
    void poneDescCuenta();
    void marcaModificada();
    QString periodoTexto() const;
    // A notice of the activity log under this screen's unit.
    void anota(const QString& mensaje, const QString& datos, int linea) const;

    VariantePolizas variante_;
    std::vector<RenglonPoliza> ocultos_;  // the fields of each row the grid does not show
    QString ultimoConcepto_;
    bool llenando_ = false;
    bool permiteBalanzaActiva_ = false;
    int filaActual_ = -1;
    bool enDialogo_ = false;
};

class TdConPolizas3C : public TdConPolizas {
    Q_OBJECT
public:
    TdConPolizas3C();
};

class TdConPolizas2C : public TdConPolizas {
    Q_OBJECT
public:
    TdConPolizas2C();
};

extern TdConPolizas3C* dConPolizas3C;
extern TdConPolizas2C* dConPolizas2C;
