#pragma once
// The tables kept per article beside its row: the codes of its suppliers, its
// equivalences, the components of a kit, its price table, its descriptions per country, the
// customers' own codes and the articles its financing commissions are paid through.
// Each is listed for the article shown and every posted or deleted row is committed at
// once, so another workstation sees it immediately. Without "Modificar Artículos" a
// grid only shows its rows.
//
// The code cells open their catalog's look-up from the button of the cell being edited
// (and some from F9 too): suppliers, articles, warehouses, price types, countries and
// customers. The chosen code goes into the row being edited with its name beside it;
// the row is written when posted, like a typed one.

#include <QString>
#include <QWidget>
#include <memory>

class ConjuntoDatos;
class FbDatabase;
class FbTransaction;
class GridDatos;
class QPushButton;

class SateliteArticulo : public QWidget {
    Q_OBJECT
public:
    struct Definicion;
    // The satellite of a navigation item ("Proveedores", "Equivalencias", "Paquetes",
    // "Precios", "Descripción por País", "Artículo por Cliente", "Financiera" (the commission
    // articles)); nullptr for any other caption.
    static const Definicion* de(const QString& item);

    SateliteArticulo(const Definicion& definicion, QWidget* padre = nullptr);
    ~SateliteArticulo() override;

    // Lists the rows of the article (its code trimmed and upper-cased).
    void prepara(FbDatabase& db, const QString& codArt, bool modificar);
    void agregarClick();
    void borrarClick();
    // Writes the row being edited; false (the message shown) when the database refuses it.
    bool graba();
    // The look-up of a column (its field) for the current row; true when the user took
    // a code and it was written into the row. Nothing opens for a grid that only shows.
    bool buscaCelda(const QString& campo);
    // Whether a column's cell has a look-up, and whether F9 opens it.
    bool tieneBusqueda(const QString& campo) const;
    bool busquedaConF9(const QString& campo) const;

    ConjuntoDatos* datos() const { return datos_; }
    GridDatos* grid() const { return grid_; }
    QPushButton* bAgregar;
    QPushButton* bBorrar;
    QPushButton* bGrabar;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    const Definicion& def_;
    QString codArt_;
    bool modificar_ = false;
    std::unique_ptr<FbTransaction> tr_;
    ConjuntoDatos* datos_ = nullptr;
    GridDatos* grid_;
};
