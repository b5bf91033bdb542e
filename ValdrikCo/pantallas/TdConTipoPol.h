#pragma once
// The catalogue of journal-entry types: code, name and group in one grid; a row is
// written when it is posted and removed with a question.

#include "screens/Pantalla.h"

class QTableWidget;
class QPushButton;

class TdConTipoPol : public Pantalla {
    Q_OBJECT
public:
    TdConTipoPol();

    void insertaRenglon();
    // Writes the current row (a new row is inserted, a read row updated by its old code).
    bool postea();
    void borraRenglon();
    void recarga();

    QTableWidget* cxGrid;
    QPushButton* bInsertar;
    QPushButton* bGrabar;
    QPushButton* bBorrar;

protected:
    void alMostrar() override { recarga(); }
};

extern TdConTipoPol* dConTipoPol;
