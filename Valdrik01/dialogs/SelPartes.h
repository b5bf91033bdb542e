#pragma once
// The look-ups of parties: customers or suppliers (with their status, remembering per
// user the last one chosen), customers or suppliers with their open balance over a FROM
// clause the caller gives (remembering per company), and the contacts directory narrowed
// by firm, class and contact type.

#include "dialogs/TdSelFrame.h"

class TdSelProveedor : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelProveedor(QWidget* padre = nullptr);

    qint32 engClase = 0;  // when not 0, only this feedlot class
    qint32 clase = 0;     // when not 0, only this class

    // The settings-store key of the last one chosen for `tabla` (empty for another table).
    QString claveUltimo() const;

protected:
    void alMostrar() override;
    void preparaSentencia(sel::Sentencia& s, bool busqueda) override;
    bool alTomar(const QList<int>& filas) override;
};

class TdSelProveedor2 : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelProveedor2(QWidget* padre = nullptr);

    // The FROM clause, written by the calling code (aliases clipro and sdo); never user text.
    QString origen;

    QString claveUltimo() const;

protected:
    void alMostrar() override;
    void preparaSentencia(sel::Sentencia& s, bool busqueda) override;
    bool alTomar(const QList<int>& filas) override;
};

class TdSelDirec : public TdSelFrame {
    Q_OBJECT
    // Callers that know the look-up only by name (range reports) set the firm this way.
    Q_PROPERTY(int empresa MEMBER empresa)
public:
    explicit TdSelDirec(QWidget* padre = nullptr);

    qint32 empresa = -1;  // when not -1, only contacts of this firm (0 included)
    qint32 clase = 0;     // when not 0, only this class
    qint32 tipo = 0;      // when not 0, only this contact type

protected:
    void preparaSentencia(sel::Sentencia& s, bool busqueda) override;
    void preparaMantenimiento(MantenimientoCatalogo& m) override;
    QString captionMantenimiento() const override { return QString(); }
};
