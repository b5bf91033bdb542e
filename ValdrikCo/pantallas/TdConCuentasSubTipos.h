#pragma once
// Sets the sub-type of the accounts of a list or range of major accounts that have the
// chosen type.

#include "screens/Pantalla.h"

#include <array>

class EditBusqueda;
class QButtonGroup;
class QGroupBox;
class QPushButton;

class TdConCuentasSubTipos : public PantallaModal {
    Q_OBJECT
public:
    explicit TdConCuentasSubTipos(QWidget* owner = nullptr);

    void aplicar();
    void tipoElegido(int tipo);

    EditBusqueda* cxBECtaMayor;
    QButtonGroup* tipos;
    std::array<QGroupBox*, 4> grupos{};
    std::array<QButtonGroup*, 4> subTipos{};
    QPushButton* cxBAplicar;
    int tipo = 0;
    int subTipo = 0;
};
