#pragma once
// The look-ups of one document of a type: invoices and every other document type (with
// their stamp), documents still pending (status not 0), invoices a delivery note
// supplies, and purchase documents. No search box: a check box for the last 30 days, a
// date and a range of series.

#include "dialogs/TdSelFrame.h"

class FechaNula;
class QCheckBox;
class QLineEdit;
class QPushButton;

class TdSelFacturasBase : public TdSelFrame {
    Q_OBJECT
public:
    qint32 tipo = 0;
    QString serie;         // out
    qint32 noDocto = 0;    // out

    QCheckBox* cxUltimos30;
    FechaNula* cxFecha;
    QLineEdit* cxSerie;
    QPushButton* cxBuscar;

    void cxBuscarClick();
    void EnterFacturas();
    void EscFacturas();

protected:
    TdSelFacturasBase(const sel::Declaracion& decl, QWidget* padre);
    void preparaSentencia(sel::Sentencia& s, bool busqueda) override;
    bool alTomar(const QList<int>& filas) override;
    void alMostrar() override;
};

class TdSelFacturas : public TdSelFacturasBase {
    Q_OBJECT
public:
    explicit TdSelFacturas(QWidget* padre = nullptr);
    qint32 proveedor = 0;  // 1: the documents' party is a supplier
    qint32 fecha = 0;      // out
    QString uuid;          // out

protected:
    void preparaSentencia(sel::Sentencia& s, bool busqueda) override;
    bool alTomar(const QList<int>& filas) override;
    void alMostrar() override;
};

class TdSelFacturas2 : public TdSelFacturasBase {
    Q_OBJECT
public:
    explicit TdSelFacturas2(QWidget* padre = nullptr);
};

class TdSelFacturas3 : public TdSelFacturasBase {
    Q_OBJECT
public:
    explicit TdSelFacturas3(QWidget* padre = nullptr);
    ~TdSelFacturas3() override;
    qint32 fecha = 0;  // out; after each search, the first row's

protected:
    bool alTomar(const QList<int>& filas) override;
};

// One document of a type, typed with help: series, number and date, first listed by the
// caller's series and date, then by a range of series and an optional date.
class TdSelDocto : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelDocto(QWidget* padre = nullptr);
    qint32 tipo = 0;
    QString serie;       // in: series of the first listing; out: the chosen one's
    qint32 fecha = 0;    // in: date of the first listing (0: all); out
    qint32 noDocto = 0;  // out

    QCheckBox* vSelFec;
    FechaNula* vFecha;
    QLineEdit* vSerie;
    QPushButton* bBuscar;

    void bBuscarClick();
    void guardarInfo();
    void EnterDocto();
    void EscDocto();

protected:
    void preparaSentencia(sel::Sentencia& s, bool busqueda) override;
    bool alTomar(const QList<int>& filas) override;

private:
    bool primera_ = true;
};

class TdSelCompras : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelCompras(QWidget* padre = nullptr);
    qint32 tipo = 200;     // goods receipts unless told
    QString serie;         // out
    qint32 noDocto = 0;    // out

protected:
    void preparaSentencia(sel::Sentencia& s, bool busqueda) override;
    bool alTomar(const QList<int>& filas) override;
};
