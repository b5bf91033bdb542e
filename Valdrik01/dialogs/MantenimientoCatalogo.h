#pragma once
// What a look-up's "Agregar" needs of a catalog's maintenance screen. The screens live in
// their own packages and are reached through the class registry by name; a look-up whose
// screen nobody registered shows no "Agregar".
//
// The look-up sets what it knows (the table it lists, the caption, the sign labels of
// the concepts, the keys of the parent levels and the field to start in), hands the
// statements of the screen's dataset when it has them, and shows the screen modally.

#include <QString>
#include <QVariantMap>

class ConjuntoDatos;
class QDialog;

class MantenimientoCatalogo {
public:
    struct Sentencias {
        QString select, refresh, modify, insert, borra;
    };
    virtual ~MantenimientoCatalogo() = default;

    virtual QDialog* dialogo() = 0;
    virtual void setTabla(const QString& tabla) = 0;
    // Cargo (+) / Abono (-) instead of Cargo / Abono (concepts).
    virtual void setConSigno(bool) {}
    // Keys preset by the opener and the control that gets the focus (geography).
    virtual void setClaves(const QVariantMap&, const QString& controlActivo) { (void)controlActivo; }
    // The dataset the statements go to; nullptr when the screen builds its own.
    virtual ConjuntoDatos* conjunto() { return nullptr; }
};

// Registers a maintenance screen (a widget) in the class registry under its class name.
#define VALDRIK_REGISTRA_CLASE_WIDGET(Clase)                                                 \
    static const bool valdrik_widget_##Clase = RegistroClases::instancia().registraClase(   \
        QStringLiteral(#Clase),                                                              \
        [](QObject* padre) -> QObject* { return new Clase(qobject_cast<QWidget*>(padre)); })
