#pragma once
// The catalogue of accounting cost centres: the key typed level by level (cost centre,
// then up to four department levels, each confirmed against the table), a new row when
// the look-up fails, renaming and deleting (refused while the row has rows below it).

#include "screens/Pantalla.h"

#include <array>
#include <vector>

class EditBusqueda;
class NavegadorClaves;
class QGroupBox;
class QLineEdit;
class QPushButton;

class TdConCenCosC : public Pantalla {
    Q_OBJECT
public:
    TdConCenCosC();

    bool localizaCenCos(const std::array<int, 5>& nivel);
    void enterNivel(int n);
    void grabar();
    void borrar();
    bool esNuevo() const { return nuevo_; }

    std::array<EditBusqueda*, 5> niveles{};
    QLineEdit* cxNombre;
    QLineEdit* cxCorto;
    QPushButton* cxBGrabar;
    QPushButton* cxBBorrar;
    QPushButton* cxBOtro;
    NavegadorClaves* navegador;
    QGroupBox* seleccione;

protected:
    void alMostrar() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int numero(int n) const;
    void abreSelector();
    void ajustaBotones();
    std::array<int, 5> tecleado_{};
    std::vector<std::array<int, 5>> claves_;
    bool nuevo_ = false;
    bool editando_ = false;
    bool hayFila_ = false;
};

extern TdConCenCosC* dConCenCosC;
