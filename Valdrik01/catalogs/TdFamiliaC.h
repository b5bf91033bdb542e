#pragma once
// Article lines and their sub-lines, kept together in FAMIL_: the row (line, 0) is the
// line, (line, n) its sub-line n. One row is typed, saved or deleted at a time, each in
// a transaction of its own; a failure is shown and leaves the table as it was.

#include "screens/Pantalla.h"

#include <memory>

class FbQuery;
class QLabel;
class QLineEdit;
class QPushButton;
class cPNombres;

class TdFamiliaC : public PantallaModal {
    Q_OBJECT
public:
    explicit TdFamiliaC(QWidget* padre = nullptr);
    ~TdFamiliaC() override;

    QLineEdit* vLinea;
    QLineEdit* vSubLinea;
    QLineEdit* vNombre;
    QLabel* lLinea;
    QLabel* lSubLinea;

    bool bGrabarClick();
    bool bBorrarClick();
    void EnterExecute();
    void EscExecute();
    // The Enter step of the two number editors.
    void nombreDeLinea();
    void nombreDeSubLinea();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void refrescaEtiquetas();

    std::unique_ptr<FbQuery> q_;
    std::unique_ptr<cPNombres> nombres_;
    QPushButton* grabar_;
    QPushButton* borrar_;
    QString tabla_;
};
