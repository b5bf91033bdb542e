#pragma once
// "Consecutivo de Clientes": per branch, year and kind of consecutive, the range of codes
// new customers of the branch take. "Mostrar" lists the rows of the branch and kind typed;
// rows added, changed or removed afterwards go to the branch and kind of that "Mostrar".

#include "screens/Pantalla.h"

#include <QList>

class EditNumerico;
class FbDatabase;
class GridDatos;
class QComboBox;
class QLabel;
class QPushButton;
class QStandardItemModel;

namespace consecutivoclientes {
struct Rango {
    int annio = 0;
    int inicio = 0;
    int final = 0;
};
// Raise FbError.
QList<Rango> lista(FbDatabase& db, int sucursal, int tipo);
// annioAnterior 0: a new row; otherwise the row of that year moves to the new values.
void graba(FbDatabase& db, int sucursal, int tipo, int annioAnterior, const Rango& r);
void borra(FbDatabase& db, int sucursal, int tipo, int annio);
}  // namespace consecutivoclientes

class TdConsecutivoCtes : public Pantalla {
    Q_OBJECT
public:
    explicit TdConsecutivoCtes(QWidget* padre = nullptr);

    void MostrarClick();
    void agregarClick();
    // Posts the selected row; false when it was refused (the error was shown).
    bool grabarClick();
    void borrarClick();

    EditNumerico* cxSucursal;
    QLabel* lSucursal;
    QComboBox* cxTipo;
    QPushButton* bMostrar;
    QPushButton* bAgregar;
    QPushButton* bGrabar;
    QPushButton* bBorrar;
    GridDatos* grid;
    QStandardItemModel* modelo;

private:
    FbDatabase& db() const;
    int sucursal_ = -1;  // of the last "Mostrar"; -1 before the first
    int tipo_ = -1;
};
