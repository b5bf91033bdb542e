#pragma once
// "Importación de Ini Anterior": the settings of an earlier installation's INI file taken
// into the settings store of the company in use, all or nothing, then read again.

#include "screens/Pantalla.h"

class QLineEdit;
class QProgressBar;

class TdImportarIniAnterior : public Pantalla {
    Q_OBJECT
public:
    explicit TdImportarIniAnterior(QWidget* padre = nullptr);

    Q_INVOKABLE void cxButton1Click();
    QLineEdit* cxIniOrigen = nullptr;
    QProgressBar* cxProgressBar1 = nullptr;
};
