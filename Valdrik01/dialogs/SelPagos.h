#pragma once
// Look-ups of payment types, a customer's payment-form lines and branches.

#include "dialogs/TdSelFrame.h"

class TdSelTipoPago : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelTipoPago(QWidget* padre = nullptr);

protected:
    void preparaMantenimiento(MantenimientoCatalogo& m) override;
};

class TdSFmaPago : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSFmaPago(QWidget* padre = nullptr);
    int cliente = 0;

protected:
    void preparaSentencia(sel::Sentencia& s, bool busqueda) override;
};

class TdSelSucursal : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelSucursal(QWidget* padre = nullptr);

protected:
    TdSelSucursal(const QString& caption, QWidget* padre);
    void preparaMantenimiento(MantenimientoCatalogo& m) override;
};

// The same list of branches under the caption its form was laid out with; it keeps the
// branch columns its statements name (the maintenance-concept columns of that form never
// had a statement that filled them).
class TdSelMantto : public TdSelSucursal {
    Q_OBJECT
public:
    explicit TdSelMantto(QWidget* padre = nullptr);

protected:
    void preparaMantenimiento(MantenimientoCatalogo& m) override;
};

// The branch columns the maintenance statements carry, in order.
QStringList columnasSucursal();
