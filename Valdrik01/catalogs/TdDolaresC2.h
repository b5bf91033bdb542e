#pragma once
// The dollar exchange rates of the company, day by day: a month at a time
// (TdDolaresC2) and the three rates of one date picked on a calendar (TdTCambioC2).
// Rates are stored through the shared look-up, which updates the date's row or adds it.

#include "screens/Pantalla.h"

#include <memory>

class EditNumerico;
class FbQuery;
class GridDatos;
class QCalendarWidget;
class QComboBox;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class cPNombres;

class TdDolaresC2 : public PantallaModal {
    Q_OBJECT
public:
    explicit TdDolaresC2(QWidget* padre = nullptr);
    ~TdDolaresC2() override;

    QSpinBox* vAnio;
    QComboBox* vMes;
    EditNumerico* vDia;
    EditNumerico* vCompra;
    EditNumerico* vVenta;
    EditNumerico* vEmpresa;

    void lista();
    void AdicionarClick();
    bool GrabarClick();
    // False when the day does not make a date with the year and month (said).
    bool diaValido();
    QStandardItemModel* modelo() const { return modelo_; }

protected:
    void alMostrar() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void muestraFila(int fila);
    std::unique_ptr<FbQuery> q_;
    std::unique_ptr<cPNombres> nombres_;
    GridDatos* grid_;
    QStandardItemModel* modelo_;
    QPushButton* adicionar_;
    QPushButton* grabar_;
};

class TdTCambioC2 : public PantallaModal {
    Q_OBJECT
public:
    explicit TdTCambioC2(QWidget* padre = nullptr);
    ~TdTCambioC2() override;

    bool usarHoy = true;
    QCalendarWidget* calendario;
    EditNumerico* vCompra;
    EditNumerico* vVenta;
    EditNumerico* vEmpresa;

    bool hayCambioHoy();
    void muestraCambios();
    bool GrabarClick();

protected:
    void alMostrar() override;

private:
    std::unique_ptr<FbQuery> q_;
    std::unique_ptr<cPNombres> nombres_;
};
