#pragma once
// The look-ups of articles and warehouses: the article list with its prices before and
// after taxes, stock and line (two search boxes, a range of lines set by the caller, the
// last article chosen found again); the plain warehouse list; and the warehouses holding
// one article, with its stock in each and, on a second page, in the branches.

#include "dialogs/TdSelFrame.h"

class EditTexto;
class QLabel;
class QTabWidget;
class QTableWidget;

class TdSelArtic : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelArtic(QWidget* padre = nullptr);
    ~TdSelArtic() override;

    QString tablaExistencias;
    // A range of line codes ("1,2,9-13"); blank: every line.
    QString lineas = QStringLiteral(" ");

    EditTexto* cxCodigo() const { return cxCodigo_; }
    EditTexto* cxNombre() const;
    bool modoGrid() const { return modoGrid_; }

    void EnterArticulo();
    void EscArticulo();

protected:
    void preparaSentencia(sel::Sentencia& s, bool busqueda) override;
    QString captionMantenimiento() const override { return QString(); }

private:
    void alAbrirLista();
    EditTexto* cxCodigo_;
    bool modoGrid_ = false;
};

class TdSelAlmacen : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelAlmacen(QWidget* padre = nullptr);

    QString tituloForma;
    bool sinMantenimiento = false;

    // Empties the search box and lists every warehouse.
    void limpiaClick();

protected:
    void alMostrarAntes() override;
    void preparaSentencia(sel::Sentencia& s, bool busqueda) override;
    QString captionMantenimiento() const override { return QString(); }
};

class TdSelAlmacenConExist : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelAlmacenConExist(QWidget* padre = nullptr);
    ~TdSelAlmacenConExist() override;

    QString articulo;       // in
    QString almacen;        // out: the warehouse code as text
    QString nombreAlmacen;  // out

    QTabWidget* paginas() const { return paginas_; }
    QTableWidget* otrasSucursales() const { return dxMDEmpExist_; }
    // Fills the page of the other branches (done whenever the user turns to it).
    void llenaSucursales();

protected:
    void alMostrarAntes() override;
    void preparaSentencia(sel::Sentencia& s, bool busqueda) override;
    bool alTomar(const QList<int>& filas) override;
    QString captionMantenimiento() const override { return QString(); }

private:
    void muestraArticulo();
    QTabWidget* paginas_;
    QTableWidget* dxMDEmpExist_;
    QLabel* lArticulo_;
};
