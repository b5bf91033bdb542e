#pragma once
// "Captura de Abonos a Cartera": gathers customer payments against open receivables into
// a list (captured by hand or read from a convenience-store payment file), lets the user
// adjust the amounts, and applies the whole list at once (abonos/AbonosCartera).

#include "abonos/AbonosCartera.h"
#include "screens/Pantalla.h"

#include <functional>

class EditBusqueda;
class GridDatos;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class TablaMemoria;

class TdAbonosC : public Pantalla {
    Q_OBJECT
public:
    explicit TdAbonosC(QWidget* padre = nullptr);

    // The file dialog of the import; tests replace it.
    using SelectorArchivo = std::function<QString(QWidget*)>;
    static void setSelectorArchivo(SelectorArchivo selector);

    TablaMemoria* MDCCMovtos;
    GridDatos* DBGrid1;
    QStackedWidget* paginas;
    QWidget *tabImportacion, *tabConfig, *tabMensajes;
    QGroupBox *grpLista, *grpNuevo;
    EditBusqueda *cxCliente, *cxDocto, *cxConcepto, *cxConfigConce;
    QLineEdit *cxPlazo, *cxImporte, *cxConfigSerie;
    QLabel *lCliente, *lConcepto, *lConfigConce;
    QPushButton *bAgregar, *bCancelar, *bGuardarConfig, *bRegresar, *bGenerar;
    QToolButton *dxBBImportacion, *dxBBConfig;
    QAction *dxBBImpOXXO, *dxBBImpHSBC;
    QPlainTextEdit* memMensajes;

    bool capturaManual = false;
    bool gridConFoco = false;

    // The handlers, public for the tests.
    void iniciaCaptura();
    void limpiaCaptura();
    void bAgregarClick();
    void bCancelarClick();
    void F5Execute();
    void dxBBConfigClick(bool abajo);
    void bGuardarConfigClick();
    void bRegresarClick();
    void dxBBImpOXXOClick();
    void importaArchivoOXXO(const QString& archivo);
    void bGenerarClick();
    // The list as the application takes it.
    std::vector<abonos::RenglonAbono> renglones() const;

protected:
    void alMostrar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void modoCaptura(bool captura);
    void agregaRenglon(const abonos::RenglonAbono& r);
    void recalcula();
};
