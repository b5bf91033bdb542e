#pragma once
// "Mantenimiento a Templates": the texts of observations that documents fill in, keyed by
// kind and code. New templates take the next code over every kind, kind 1 and the
// identifier "#". Adding, saving and deleting each need the user's right; a template
// saved or deleted is committed at once.

#include "catalogs/CatalogoCodigoNombre.h"

class TdTemplateC : public CatalogoCodigoNombre {
    Q_OBJECT
public:
    explicit TdTemplateC(QWidget* padre = nullptr);

    // The statements on the templates table (the installation's name unless an opener
    // gave another), and the table opened.
    void preparaTemplates();

protected:
    void alMostrarPropio() override;
    // the next template is written from its code
    QWidget* focoTrasGrabar() override { return editor(QStringLiteral("CODIGO")); }

private:
    void leeDerechos();
    void aplicaDerechos();

    bool alta_ = false, modifica_ = false, elimina_ = false;
};
