#pragma once
// "Aprobación de supervisor": a supervisor types a code and a key to approve one
// operation that the user's rights refuse. Supervisors are listed in the program INI,
// section "Supervisores", key the code, value the salted hash of the upper-cased key (a
// plain key of earlier releases is still accepted). Every check closes the dialog; the
// caller reads `aprobado` and `supervisor`.

#include "screens/Pantalla.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TdAprobSuperv : public PantallaModal {
    Q_OBJECT
public:
    explicit TdAprobSuperv(QWidget* padre = nullptr);

    bool aprobado = false;
    QString supervisor;

    void verifica();

    QLineEdit* cxUsuario;
    QLineEdit* cxClave;
    QPushButton* btnAprobar;
    QLabel* lbEstado;
};
