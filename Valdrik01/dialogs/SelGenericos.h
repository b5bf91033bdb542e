#pragma once
// Look-ups of code-and-name catalogs: the generic one over any table of the generic
// layout (TdSelGiros and its presets), article lines and sub-lines, price and currency
// types, the financing catalogs and the slaughterhouse classifications and commission
// folios. They list the whole table on show (or search at once), search the name, and
// most open their catalog's maintenance screen from "Agregar".

#include "dialogs/MantenimientoCatalogo.h"
#include "dialogs/TdSelFrame.h"

// Statements of a maintenance dataset keyed by "codigo": the columns written by modify
// and insert, in order.
MantenimientoCatalogo::Sentencias sentenciasPorCodigo(const QString& tabla, const QStringList& columnas,
                                                      const QString& select = QString(),
                                                      const QString& refresh = QString(),
                                                      bool actualizaCodigo = true);
// Hands the statements to the screen's dataset: commits it, sets them and opens it (a
// failure to open leaves the screen with an empty list, as the screens expect).
void ponSentencias(MantenimientoCatalogo& m, const MantenimientoCatalogo::Sentencias& s);

// --- lines, sub-lines, price types
class TdSelLinea : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelLinea(QWidget* padre = nullptr);
};

class TdSelSLinea : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelSLinea(QWidget* padre = nullptr);
    int linea = 1;
    QLabel* txtLinea;

protected:
    void preparaSentencia(sel::Sentencia& s, bool busqueda) override;
};

class TdSelTipoPrec : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelTipoPrec(QWidget* padre = nullptr);

protected:
    void preparaMantenimiento(MantenimientoCatalogo& m) override;
    QString captionMantenimiento() const override { return QString(); }
};

// --- the generic catalog look-up
class TdSelGiros : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelGiros(QWidget* padre = nullptr);
    // The ribbon's catalog screens: one window of this class switched to the catalog.
    static TdSelGiros* abreCatalogo(const QString& titulo, const QString& codigoTabla);
    // The thirteen ribbon entries served by that one window: the module form's opener,
    // the catalog's title and its table code.
    struct CatalogoRibbon {
        const char* metodo;
        const char* titulo;
        const char* codigoTabla;
    };
    static const std::vector<CatalogoRibbon>& catalogosRibbon();

protected:
    TdSelGiros(const sel::Declaracion& decl, QWidget* padre);
    void preparaMantenimiento(MantenimientoCatalogo& m) override;
};

class TdSEngRazas : public TdSelGiros {
    Q_OBJECT
public:
    explicit TdSEngRazas(QWidget* padre = nullptr);
};
class TdSEngTiposEnfermedad : public TdSelGiros {
    Q_OBJECT
public:
    explicit TdSEngTiposEnfermedad(QWidget* padre = nullptr);
};
class TdSelCondEntr : public TdSelGiros {
    Q_OBJECT
public:
    explicit TdSelCondEntr(QWidget* padre = nullptr);
};
class TdSelCondPag : public TdSelGiros {
    Q_OBJECT
public:
    explicit TdSelCondPag(QWidget* padre = nullptr);
};
class TdSelUsos : public TdSelGiros {
    Q_OBJECT
public:
    explicit TdSelUsos(QWidget* padre = nullptr);
};

// --- financing catalogs
class TdSelFinCentros : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelFinCentros(QWidget* padre = nullptr);
    int sucursal = 0;

protected:
    void preparaSentencia(sel::Sentencia& s, bool busqueda) override;
};

class TdSelFinGrupos : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelFinGrupos(QWidget* padre = nullptr);
    int sucursal = 0;
    int centro = 0;

protected:
    void preparaSentencia(sel::Sentencia& s, bool busqueda) override;
};

// The five with their own maintenance screen differ only in table, title, columns
// searched and written.
class TdSelFinCatalogo : public TdSelFrame {
    Q_OBJECT
public:
    TdSelFinCatalogo(const sel::Declaracion& decl, const QStringList& columnasMantto, QWidget* padre);

protected:
    void preparaMantenimiento(MantenimientoCatalogo& m) override;
    QStringList columnasMantto_;
};
class TdSelActividades : public TdSelFinCatalogo {
    Q_OBJECT
public:
    explicit TdSelActividades(QWidget* padre = nullptr);
};
class TdSelTipoAsis : public TdSelFinCatalogo {
    Q_OBJECT
public:
    explicit TdSelTipoAsis(QWidget* padre = nullptr);
};
class TdSelInteres : public TdSelFinCatalogo {
    Q_OBJECT
public:
    explicit TdSelInteres(QWidget* padre = nullptr);
};
class TdSelNacional : public TdSelFinCatalogo {
    Q_OBJECT
public:
    explicit TdSelNacional(QWidget* padre = nullptr);
};
class TdSelFinTipoPlazo : public TdSelFinCatalogo {
    Q_OBJECT
public:
    explicit TdSelFinTipoPlazo(QWidget* padre = nullptr);

protected:
    void preparaMantenimiento(MantenimientoCatalogo& m) override;
};

// --- slaughterhouse classifications and commission folios
class TdSelRClasif : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelRClasif(QWidget* padre = nullptr);

protected:
    void preparaMantenimiento(MantenimientoCatalogo& m) override;
};

class TdSelComDistProdF : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelComDistProdF(QWidget* padre = nullptr);
};
