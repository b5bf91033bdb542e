#pragma once
// The form the two tree selectors of the package share (accounts and cost centres): a
// name search over a tree of keys of five levels. A tree places each row under its
// parent, so it reads the whole listing at once instead of the look-ups' lazy grid; the
// search words go through the look-ups' word condition and the keys through the
// window's key map, as in every other look-up.
//
// Layout: toolbar "Opciones de Arbol" (menu "Opciones": expand or collapse the tree),
// group "Seleccione" with "Descripción", group "Detalle" with the tree and the label of
// the current row's full name. The search runs 200 ms after the last change of the
// text; Up and Down move the tree from any control; Enter or a double click in the tree
// picks the row.

#include "screens/Pantalla.h"

#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

class SelArbol : public PantallaModal {
    Q_OBJECT
public:
    QLineEdit* cxNombre;
    QTreeWidget* cxDBTreeList1;
    QLabel* cxLNombres;

    // The listing as the caller set it up, with the typed search.
    virtual void cargaArbol() = 0;
    // Picks the row under the cursor and closes with Ok; nothing when there is none.
    void elige();

protected:
    // A row of the tree: its five levels (0 below its own) and the two texts listed.
    struct Nodo {
        std::array<int, 5> nivel{};
        QString nombre;
        QString segundo;
    };

    // etiquetaAparte: the label goes in a group "Textos" of its own below the tree.
    SelArbol(const QString& nombreForma, const QString& caption, const QStringList& columnas, bool etiquetaAparte,
             QWidget* owner);

    // Replaces the tree by the rows (parents listed before their children); the first
    // row becomes the current one.
    void llena(const std::vector<Nodo>& filas);
    static std::array<int, 5> nivelesDe(const QTreeWidgetItem* item);
    // The full name shown for the current row.
    virtual QString nombreCompletoDe(const std::array<int, 5>& nivel) = 0;
    // Stores the picked row in the caller's members.
    virtual void tomaFila(const std::array<int, 5>& nivel, const QString& nombre) = 0;

    void alMostrar() override;
    void paraTimer();

private:
    QTimer* Timer1;
};
