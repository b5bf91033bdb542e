#pragma once
// Look-ups that answer one question with a fixed list: serial numbers of an article,
// series of a document type, new-price dates, physical-inventory dates, dollar exchange
// rates, an article's prices, prices by discount table and the stock rows of one batch.

#include "dialogs/TdSelFrame.h"

class FechaNula;

class TdSelSeries : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelSeries(QWidget* padre = nullptr);
    QString articulo;
    int tipo = 0;
    // Lists the article's serial numbers that match the search box.
    void presentaSeries() { sbBuscarClick(); }

protected:
    void preparaSentencia(sel::Sentencia& s, bool busqueda) override;
};

class TdSelSerieDoctos : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelSerieDoctos(QWidget* padre = nullptr);
    int tipo = 0;

protected:
    void preparaSentencia(sel::Sentencia& s, bool busqueda) override;
};

class TdSelFecPre : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelFecPre(QWidget* padre = nullptr);
    int fecha = 0;

protected:
    bool alTomar(const QList<int>& filas) override;
};

class TdSelInvFis : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelInvFis(QWidget* padre = nullptr);
    int fecha = 0;

protected:
    bool alTomar(const QList<int>& filas) override;
};

class TdSelTCambioDLL : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelTCambioDLL(QWidget* padre = nullptr);
    int fecha = 0;
    double tipoCambio = 0;
    FechaNula* cxFecIni;
    FechaNula* cxFecFin;

protected:
    void alMostrarAntes() override;
    void preparaSentencia(sel::Sentencia& s, bool busqueda) override;
    bool alTomar(const QList<int>& filas) override;
};

class TdSelPrecio : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelPrecio(QWidget* padre = nullptr);
    QString codArt;
    double precio = 0;

protected:
    void preparaSentencia(sel::Sentencia& s, bool busqueda) override;
    bool alTomar(const QList<int>& filas) override;
};

class TdSelPrecDscto : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelPrecDscto(QWidget* padre = nullptr);
    int noTabla = 0;
    double precio = 0;  // in: the base price; out: the discounted one

protected:
    void preparaSentencia(sel::Sentencia& s, bool busqueda) override;
    bool alTomar(const QList<int>& filas) override;
};

class TdSLoteCodArt2 : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSLoteCodArt2(QWidget* padre = nullptr);
    int lote = 0;
    int almacen = 0;
    QString codigo;
    QString nomArt;

    // Whatever way the dialog closes, the current row's article and warehouse are left in
    // the outputs (callers use them only after 1).
    void done(int resultado) override;

protected:
    void preparaSentencia(sel::Sentencia& s, bool busqueda) override;
};
