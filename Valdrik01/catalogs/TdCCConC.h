#pragma once
// The receivables or payables concepts (CCCON_ / CPCON_, one form for both): whether a
// concept charges or credits, its SAT payment form and its accounting codes.

#include "catalogs/CatalogoRejilla.h"

class EditNumerico;
class QLineEdit;
class QRadioButton;
class QTabWidget;

class TdCCConC : public CatalogoRejilla {
    Q_OBJECT
public:
    explicit TdCCConC(QWidget* padre = nullptr);

    QString tabla;
    bool conSigno = false;

    void setTabla(const QString& t) override { tabla = t; }
    void setConSigno(bool si) override { conSigno = si; }

    // The largest code of the catalog plus 1 (1 on an empty catalog).
    int siguienteCodigo();
    void vFormaPagoBoton();

    QRadioButton* rbCargo;
    QRadioButton* rbAbono;

protected:
    void alMostrar() override;
    QString referencias() override;
    QString preguntaBorrar() const override { return QStringLiteral("¿Está seguro de Borrar el Registro?"); }

private:
    void muestraAccion();
    void asegurarAccion();
};
