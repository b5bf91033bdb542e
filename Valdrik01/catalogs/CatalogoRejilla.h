#pragma once
// The catalog forms made of a grid of the rows and a detail editor bound to the same
// dataset, with "Adicionar", "Grabar" and "Borrar": the concepts and the customer
// deductions. The dataset works in the screen's unit of work, and every save and delete
// is committed at once (one operation, rolled back when it fails); a refused save or
// delete is reported with the engine's text, and a row that other records still name is
// not deleted.

#include "dialogs/MantenimientoCatalogo.h"
#include "screens/Pantalla.h"

class ConjuntoDatos;
class EnlaceDatos;
class GridDatos;
class QPushButton;
class QVBoxLayout;
class UnidadTrabajo;

class CatalogoRejilla : public PantallaModal, public MantenimientoCatalogo {
    Q_OBJECT
public:
    explicit CatalogoRejilla(QWidget* padre = nullptr);
    ~CatalogoRejilla() override;

    QDialog* dialogo() override { return this; }
    ConjuntoDatos* conjunto() override { return datos_; }

    void AdicionarClick();
    // False when nothing was saved (refused, or nothing to save).
    bool GrabarClick();
    bool BorrarClick();

    ConjuntoDatos* datos() const { return datos_; }
    EnlaceDatos* enlace() const { return enlace_; }
    GridDatos* grid() const { return grid_; }
    QPushButton* bAdicionar() const { return adicionar_; }
    QPushButton* bGrabar() const { return grabar_; }
    QPushButton* bBorrar() const { return borrar_; }

protected:
    // Where the detail editors go.
    QVBoxLayout* detalle() const { return detalle_; }
    // Why the current row cannot be deleted (another record names it); empty: it can.
    virtual QString referencias() { return QString(); }
    virtual QString preguntaBorrar() const = 0;
    virtual void alAdicionar() {}
    // Before a post: false abandons it (the record stays as typed, nothing is said here).
    virtual bool antesDeGrabar() { return true; }
    // After the save was committed (nuevo: the row was being inserted).
    virtual void despuesDeGrabar(bool nuevo) { (void)nuevo; }
    // Where the cursor goes after a save; nullptr: the grid.
    virtual QWidget* focoTrasGrabar() { return nullptr; }
    // Just before the current row is deleted, and after the deletion was committed.
    virtual void antesDeBorrar() {}
    virtual void despuesDeBorrar() {}
    // The field "Adicionar" leaves the focus in.
    void setCampoInicial(QWidget* w) { campoInicial_ = w; }
    void ajustaBotones();

private:
    bool eliminaActual();

    std::unique_ptr<UnidadTrabajo> unidad_;
    ConjuntoDatos* datos_;
    EnlaceDatos* enlace_;
    GridDatos* grid_;
    QVBoxLayout* detalle_;
    QPushButton* adicionar_;
    QPushButton* grabar_;
    QPushButton* borrar_;
    QWidget* campoInicial_ = nullptr;
};
