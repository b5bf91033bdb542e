#pragma once
// Choosing a journal-entry type: the types with the number of entries of each; "Tomar"
// or a double click returns the code in tipoSel.

#include "screens/Pantalla.h"

class QPushButton;
class QTableWidget;

class TdConSelTipoPol : public PantallaModal {
    Q_OBJECT
public:
    explicit TdConSelTipoPol(QWidget* padre = nullptr);
    ~TdConSelTipoPol() override;

    void tomar();

    QString tipoSel;
    QTableWidget* cxGrid;
    QPushButton* bTomar;

protected:
    void alMostrar() override;
};

extern TdConSelTipoPol* dConSelTipoPol;
