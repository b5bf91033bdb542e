#pragma once
// Look-ups of the vehicle-rental business: equipment with its status (a vehicle that is
// not available cannot be taken for a branch), maintenance orders and rates.

#include "dialogs/TdSelFrame.h"

class TdSelEquipos : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelEquipos(QWidget* padre = nullptr);
    // 0 or less: every branch and no availability check.
    int sucursal = 0;
    // Stores the taken code (or codes) in `seleccion`.
    void selecEq() { sbTomarClick(); }
    static QString textoStatus(const QVariant& status);

protected:
    void preparaSentencia(sel::Sentencia& s, bool busqueda) override;
    void antesDeBuscar() override;
    bool alTomar(const QList<int>& filas) override;
};

class TdSelProveMantto : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelProveMantto(QWidget* padre = nullptr);
    int sucursal = 0;

protected:
    void preparaSentencia(sel::Sentencia& s, bool busqueda) override;
    QString palabraCaption() const override { return orden; }
};

class TdSelTarifas : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelTarifas(QWidget* padre = nullptr);
    QString nombreTarifa;
    bool filtroOperacion = false;

protected:
    void preparaSentencia(sel::Sentencia& s, bool busqueda) override;
    bool alTomar(const QList<int>& filas) override;
};
