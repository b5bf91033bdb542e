#pragma once
// The authorised requisitions (type 200000) that no document has yet taken as origin,
// ticked one by one while their lines show below; the caller takes the ticked ones.
// Nothing is written to the database here: ticks live only in the dialog.

#include "screens/Pantalla.h"

#include <memory>
#include <vector>

class FbQuery;
class FbTransaction;
class GridDatos;
class ModeloConsulta;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class TdSOriRequis : public PantallaModal {
    Q_OBJECT
public:
    struct Requisicion {
        bool sel = false;
        int tipo = 0;
        QString serie;
        int noDocto = 0;
        int fecha = 0;
        int clipro = 0;
        QString solicita;
        int depto = 0;
        QString nomDepto;
        int usoMerc = 0;
        QString uso;
        QString autorizo;
        int fecAu = 0;
        int horaAu = 0;
        QString observ;
    };

    explicit TdSOriRequis(QWidget* padre = nullptr);
    ~TdSOriRequis() override;

    // Reads the requisitions, none ticked; the caller calls it before showing.
    void mostrarReqs();
    const std::vector<Requisicion>& requisiciones() const { return filas_; }
    // The ticked ones, in list order.
    std::vector<Requisicion> seleccionadas() const;
    // Ticks or unticks a row as a click in "Tomar" does.
    void marca(int fila, bool si);

    QTableWidget* dxMDMovtos;
    GridDatos* detalle() const { return detalle_; }
    ModeloConsulta* modeloDetalle() const { return modeloDetalle_; }
    QPlainTextEdit* vObservGen;
    QPlainTextEdit* vObservArt;
    QPushButton* cxButton1;

private:
    void alCambiarFila(int fila);
    std::vector<Requisicion> filas_;
    std::unique_ptr<FbTransaction> trDetalle_;
    std::unique_ptr<FbQuery> qDetalle_;
    ModeloConsulta* modeloDetalle_;
    GridDatos* detalle_;
    int filaActual_ = -1;
};
