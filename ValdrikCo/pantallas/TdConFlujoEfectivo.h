#pragma once
// The cash-flow category of every account: the grid shows each account's effective
// category (its own or the nearest ancestor's) and writes the one the user sets as the
// account's own.

#include "flujo/FlujoEfectivo.h"
#include "screens/Pantalla.h"

class QTableWidget;
class QLabel;

class TdConFlujoEfectivo : public Pantalla {
    Q_OBJECT
public:
    TdConFlujoEfectivo();

    void cargaCategorias();
    void cargaCuentas();
    // Writes the category of the grid row as the account's own.
    void asigna(int fila, int categoria);

    QTableWidget* grid;
    QLabel* pie;

protected:
    void alMostrar() override;

private:
    std::vector<FlujoEfectivo::FilaCategoria> filas_;
    std::vector<std::pair<int, QString>> categorias_;
    bool cargando_ = false;
};

extern TdConFlujoEfectivo* dConFlujoEfectivo;
