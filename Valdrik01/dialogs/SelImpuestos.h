#pragma once
// Look-ups of taxes, other taxes, currencies, units, discount tables, receivables or
// payables concepts and customer deductions: small code-and-name catalogs read by code.

#include "dialogs/TdSelFrame.h"

class TdSelImpto : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelImpto(QWidget* padre = nullptr);

protected:
    TdSelImpto(const sel::Declaracion& decl, QWidget* padre);
    void preparaMantenimiento(MantenimientoCatalogo& m) override;
    QString captionMantenimiento() const override { return QString(); }
};

class TdSelOtroImpto : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelOtroImpto(QWidget* padre = nullptr);

protected:
    void preparaMantenimiento(MantenimientoCatalogo& m) override;
    QString captionMantenimiento() const override { return QString(); }
};

class TdSelDivisa : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelDivisa(QWidget* padre = nullptr);

protected:
    QString captionMantenimiento() const override { return QString(); }
};

class TdSelUnidad : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelUnidad(QWidget* padre = nullptr);

protected:
    QString captionMantenimiento() const override { return QString(); }
};

class TdSelDsctos : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelDsctos(QWidget* padre = nullptr);

protected:
    QString captionMantenimiento() const override { return QStringLiteral("Mantto. %1").arg(titulo); }
};

class TdSelCCCon : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelCCCon(QWidget* padre = nullptr);
    QString nombreConcepto;
    bool conSignos = false;

protected:
    bool alTomar(const QList<int>& filas) override;
    void preparaMantenimiento(MantenimientoCatalogo& m) override;
    QString captionMantenimiento() const override { return QString(); }
};

// The twin of the tax look-up over the customer deductions.
class TdSCliDeduccion : public TdSelImpto {
    Q_OBJECT
public:
    explicit TdSCliDeduccion(QWidget* padre = nullptr);

protected:
    void preparaMantenimiento(MantenimientoCatalogo& m) override;
};
