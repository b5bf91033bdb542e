#pragma once
// The company's discount tables: a header row per table (code 0) with its name, and a
// detail line per customer class with the class's discount. Every save is committed at
// once; deleting a table removes its lines and its header in one transaction.

#include "dialogs/MantenimientoCatalogo.h"
#include "screens/Pantalla.h"

#include <memory>

class ConjuntoDatos;
class FbTransaction;
class GridDatos;
class QPushButton;

class TdVldDsctosC : public PantallaModal, public MantenimientoCatalogo {
    Q_OBJECT
public:
    explicit TdVldDsctosC(QWidget* padre = nullptr);
    ~TdVldDsctosC() override;

    QString tabla;
    QDialog* dialogo() override { return this; }
    void setTabla(const QString& t) override { tabla = t; }

    ConjuntoDatos* encabezado() const { return cab_; }
    ConjuntoDatos* detalle() const { return det_; }
    void preparaEncabezado();
    void preparaDetalle();
    void AdicionarClick();
    bool GrabarClick();
    bool BorrarClick();
    // A detail line posted, committed at once; false when refused (said).
    bool grabaDetalle();

    // The keys of the detail grid.
    void enterDetalle();
    void escDetalle();
    GridDatos* gridDetalle() const { return gridDet_; }

protected:
    void alMostrar() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::unique_ptr<FbTransaction> trCab_, trDet_;
    ConjuntoDatos* cab_;
    ConjuntoDatos* det_;
    GridDatos* gridCab_;
    GridDatos* gridDet_;
    QPushButton* grabar_;
    QPushButton* adicionar_;
};
