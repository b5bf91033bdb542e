#pragma once
// What a layout reads its rows from. A layout walks its source once per run: primero(),
// then siguiente() until fin(); each row is copied as it is read into a Registro, so a
// group footer still shows the last row of its group while the source already stands on
// the next one. Handlers therefore read the row through the report (Reporte::valor),
// not through the query itself.
//
// Two sources: FuenteConsulta over a query of the database layer (a query that is not
// open reads as no rows) and FuenteTablaMemoria over an in-memory table (it walks the
// visible rows by number and leaves the table's current row where it was).

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

class FbQuery;
class TablaMemoria;

class FuenteDatos {
public:
    virtual ~FuenteDatos() = default;
    virtual void primero() = 0;
    virtual void siguiente() = 0;
    virtual bool fin() const = 0;
    virtual int numeroCampos() const = 0;
    virtual QString nombreCampo(int i) const = 0;
    virtual QVariant valor(int i) const = 0;
    // The value of the current row by field name (any case); throws ErrorReporte when the
    // source has no such field.
    QVariant valor(const QString& nombre) const;
    QStringList nombresCampo() const;
};

// Field names follow the dataset rule the layouts bind by: upper case, and a name that
// occurs again in the select list gets the suffix 1, then 2 ... in select-list order
// ("NOMBRE", "NOMBRE1").
class FuenteConsulta : public FuenteDatos {
public:
    explicit FuenteConsulta(FbQuery& consulta);
    void primero() override;
    void siguiente() override;
    bool fin() const override;
    int numeroCampos() const override;
    QString nombreCampo(int i) const override;
    QVariant valor(int i) const override;
    using FuenteDatos::valor;

private:
    void leeNombres() const;
    FbQuery& q_;
    mutable QStringList nombres_;
    mutable int leidos_ = -1;  // field count the names were made for
};

class FuenteTablaMemoria : public FuenteDatos {
public:
    explicit FuenteTablaMemoria(TablaMemoria& tabla);
    void primero() override { fila_ = 0; }
    void siguiente() override { ++fila_; }
    bool fin() const override;
    int numeroCampos() const override;
    QString nombreCampo(int i) const override;
    QVariant valor(int i) const override;
    using FuenteDatos::valor;

private:
    TablaMemoria& t_;
    int fila_ = 0;
};

// One row as a band prints it: the source's fields copied when the row was read, plus
// the calculated fields the layout's callback set for it.
class Registro {
public:
    Registro() = default;
    // A copy of the source's current row (the field names are shared between rows).
    static Registro copia(
        const FuenteDatos& fuente, std::shared_ptr<const QHash<QString, int>> indices);
    static std::shared_ptr<const QHash<QString, int>> indices(const FuenteDatos& fuente);

    // Calculated fields first, then the source's; an unknown name throws ErrorReporte,
    // except on a source that has no fields at all (a query that never opened), where
    // every name reads as null.
    QVariant valor(const QString& nombre) const;
    bool existe(const QString& nombre) const;
    // Sets a calculated field of this row.
    void fija(const QString& nombre, const QVariant& valor);
    // No row was read (the source was empty).
    bool vacio() const { return valores_.isEmpty(); }

private:
    std::shared_ptr<const QHash<QString, int>> indices_;
    QVector<QVariant> valores_;
    QHash<QString, QVariant> calculados_;
};
