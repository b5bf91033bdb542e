#pragma once
// The tables kept per article beside its row: the codes of its suppliers, its
// equivalences, the components of a kit, its price table, its descriptions per country, the
// customers' own codes and the articles its financing commissions are paid through.
// Each is listed for the article shown and every posted or deleted row is committed at
// once, so another workstation sees it immediately. Without "Modificar Artículos" a
// grid only shows its rows.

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

    ConjuntoDatos* datos() const { return datos_; }
    GridDatos* grid() const { return grid_; }
    QPushButton* bAgregar;
    QPushButton* bBorrar;
    QPushButton* bGrabar;

private:
    const Definicion& def_;
    QString codArt_;
    bool modificar_ = false;
    std::unique_ptr<FbTransaction> tr_;
    ConjuntoDatos* datos_ = nullptr;
    GridDatos* grid_;
};
