#pragma once
// The customer deductions (CLIDE_): withholdings with their rate and SAT tax and factor.
// The form has no statements of its own: the deduction look-up gives them.

#include "catalogs/CatalogoRejilla.h"

class QComboBox;

class TdCliDeduccionC : public CatalogoRejilla {
    Q_OBJECT
public:
    explicit TdCliDeduccionC(QWidget* padre = nullptr);
    QString tabla;
    void setTabla(const QString& t) override { tabla = t; }

    QComboBox* vClaveSAT;
    QComboBox* vFactorSAT;

protected:
    QString referencias() override;
    QString preguntaBorrar() const override { return QStringLiteral("Está seguro de Borrar el Registro?"); }

private:
    void muestraCombos();
};
