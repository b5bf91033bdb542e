#pragma once
// The catalogue of fiscal years and their periods, with the detail dialog that adds and
// edits both.

#include "ejercicios/Ejercicios.h"
#include "screens/Pantalla.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TdConNEjercicios : public PantallaModal {
    Q_OBJECT
public:
    explicit TdConNEjercicios(QWidget* owner = nullptr);
    bool esNuevo = false;
    QLineEdit* vCodigo;
    QLineEdit* vNombre;
    QDateEdit* vFecIni;
    QDateEdit* vFecFin;
    QComboBox* cxMes;

protected:
    void alMostrar() override;
};

class TdConEjercicios : public Pantalla {
    Q_OBJECT
public:
    TdConEjercicios();

    void abreEjercicios();
    void abrePeriodos(int ejercicio);
    void nuevo(bool ejercicio);
    void edita(bool ejercicio);
    void borraEjercicio();
    void borraPeriodo();
    void generaPeriodos();
    int ejercicioActual() const;

    QTableWidget* gridEjercicios;
    QTableWidget* gridPeriodos;
    QPushButton* cxENuevo;
    QPushButton* cxEBorrar;
    QPushButton* bGenPer;
    QPushButton* cxButton1;
    QPushButton* cxButton2;

protected:
    void alMostrar() override;

private:
    Ejercicios ejercicios() const;
    static void llena(QTableWidget* g, const std::vector<FilaEjercicio>& filas, bool conMes);
    std::vector<FilaEjercicio> anios_;
    std::vector<FilaEjercicio> periodos_;
};

extern TdConEjercicios* dConEjercicios;
