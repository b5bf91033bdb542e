#pragma once
// The packing lists of a document: per article and lot the weight in kilograms and
// pounds and the number of boxes, with the customer and the delivery address. The first
// layout has captions, company and signature boxes; the second prints the data alone on
// preprinted paper. Each row shows the article's long description, read as it prints.

#include "platform/report/Reporte.h"

#include <functional>

class TrPackLst001 : public Reporte {
public:
    // descripcion: the article's long description for a code.
    explicit TrPackLst001(std::function<QString(const QString&)> descripcion);
    ElementoTexto* QRLCiaNom;
    ElementoTexto* QRObserv;
    ElementoImagen* QRImage1;
    ElementoTexto* QRLRangos;
};

class TrPackLst002 : public Reporte {
public:
    explicit TrPackLst002(std::function<QString(const QString&)> descripcion);
    ElementoTexto* QRObserv;
};
