#pragma once
// Look-ups of the SAT catalogs an article names: the products-and-services keys (some
// 52,000 of them) and the hazardous materials of the bill of lading. The list is read
// page by page as the user scrolls, never whole, and the words typed narrow it by key
// and by description at once ("4319" finds the keys holding it, "tornillo acero" the
// descriptions holding both words).

#include "dialogs/TdSelFrame.h"

#include <optional>

class TdSelSat : public TdSelFrame {
    Q_OBJECT
public:
    // The catalog of that table code ("SATAR_" or "SATMP_").
    explicit TdSelSat(const QString& codigoTabla, QWidget* padre = nullptr);

    // The description of a key in the company's catalog of that code; nothing when the
    // catalog does not hold it. Raises FbError when it cannot be read.
    static std::optional<QString> descripcion(FbDatabase& db, const QString& codigoTabla, const QString& clave);
    // What the catalog is called in the user's messages.
    static QString nombreCatalogo(const QString& codigoTabla);
};
