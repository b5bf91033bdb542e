#pragma once
// The module form of the core package: the door through which the main window opens the
// core's own screens by name (muestraForma<Screen>).

#include "runtime/TdBaseModuloForm.h"

class TDMValdrik;

class TdValdrik01Form : public TdBaseModuloForm {
    Q_OBJECT
public:
    explicit TdValdrik01Form(QObject* owner = nullptr);

    Q_INVOKABLE void muestraFormaTdInstalG();
    Q_INVOKABLE void muestraFormaTdInstalC();
    Q_INVOKABLE void muestraFormaTdSelecSucursal();
    Q_INVOKABLE void muestraFormaTdImportarIniAnterior();
    Q_INVOKABLE void muestraFormaTdDirectorioC2();
    Q_INVOKABLE void muestraFormaTdTemplateC();
    Q_INVOKABLE void muestraFormaTdDolaresC2();
    Q_INVOKABLE void muestraFormaTdSegmentosC();

    // The core screens' rows of the menu table and the ribbon items that open them;
    // written once per data module.
    static void registerValdrik01Form(TDMValdrik& dm);
};
