#pragma once
// The cost-centre selector: a modal tree of CONCC_ narrowed by a name search. The caller
// may set CenCos to list only that cost centre; on Ok (1) CenCos and Depto01 to Depto04
// hold the chosen row (Depto05 to Depto09 0) and Nombre its name. Any other close
// leaves the members as they were.

#include "pantallas/SelArbol.h"

class TdConSelCenCos : public SelArbol {
    Q_OBJECT
public:
    explicit TdConSelCenCos(QWidget* owner = nullptr);

    int CenCos = 0;
    int Depto01 = 0;
    int Depto02 = 0;
    int Depto03 = 0;
    int Depto04 = 0;
    int Depto05 = 0;
    int Depto06 = 0;
    int Depto07 = 0;
    int Depto08 = 0;
    int Depto09 = 0;
    QString Nombre;

    void cargaArbol() override;

protected:
    QString nombreCompletoDe(const std::array<int, 5>& nivel) override;
    void tomaFila(const std::array<int, 5>& nivel, const QString& nombre) override;
};
