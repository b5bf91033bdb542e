#pragma once
// "Documentos Relacionados": asks the stamping service which CFDI a UUID names (parents)
// and which name it (children).

#include "screens/Pantalla.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

class TdDoctoRelSAT : public Pantalla {
    Q_OBJECT
public:
    explicit TdDoctoRelSAT(QWidget* padre = nullptr);

    QLineEdit *vUUID, *vSerie, *vNoDocto;
    QPushButton* bConsultar;
    QTableWidget *gPadres, *gHijos;

    // Runs the query; false when it failed (the message was shown, the lists kept).
    bool consultar();
};
