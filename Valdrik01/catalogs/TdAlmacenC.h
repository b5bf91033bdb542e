#pragma once
// The company's warehouses (ALMAC_): the list beside the detail of the selected one, with
// "Adicionar" proposing the next code, "Grabar" and "Borrar". Only the eight columns the
// form shows are written; the warehouse's other columns belong to other screens.

#include "catalogs/CatalogoRejilla.h"

class QLineEdit;
class EditNumerico;

class TdAlmacenC : public CatalogoRejilla {
    Q_OBJECT
public:
    explicit TdAlmacenC(QWidget* padre = nullptr);
    QString tabla;
    void setTabla(const QString& t) override { tabla = t; }

    // The highest warehouse code plus one (1 with none).
    int siguienteCodigo();

    EditNumerico* vCodigo;
    QLineEdit* vNombre;

protected:
    void alMostrar() override;
    QString preguntaBorrar() const override { return QStringLiteral("¿Está seguro de Borrar el Registro?"); }
};
