#pragma once
// The article photos (ARTFO_), one per article: its picture and the picture's
// file name.

#include "runtime/cDMGeneral.h"

#include <QString>

class cDMArtFotos : public cDMGeneral {
public:
    explicit cDMArtFotos(FbQuery& consulta);
    explicit cDMArtFotos(FbDatabase& baseDatos);
    // In the caller's unit of work.
    explicit cDMArtFotos(UnidadTrabajo& unidad);

    void preparaInsert();
    void preparaUpdate();
    void preparaDelete();
    void preparaSelect();
    // Whether the article has a photo; the row stays open for FOTO and FNFOTO.
    bool siExiste(const QString& codArt);
};
