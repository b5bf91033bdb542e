#pragma once
// The look-up box of the screens: a code editor with an ellipsis button. The button,
// or its click key in the box (F9 unless changed), opens the selection dialog the
// screen gives; when the dialog returns a choice the box receives the code and the
// label beside it (when there is one) the name. A screen that locks the box disables
// the button and sets the click key to SinTecla, so F9 opens nothing.

#include "platform/widgets/BotonElipsis.h"
#include "platform/widgets/EditTexto.h"

#include <functional>
#include <optional>

class QLabel;
class QToolButton;

class EditBusqueda : public EditTexto {
    Q_OBJECT
public:
    static constexpr int SinTecla = BotonElipsis::SinTecla;

    struct Eleccion {
        QString codigo;
        QString nombre;
    };
    // Opens the selection dialog; an empty answer means nothing was chosen.
    using Selector = std::function<std::optional<Eleccion>()>;

    explicit EditBusqueda(QWidget* padre = nullptr);

    void setSelector(Selector selector) { selector_ = std::move(selector); }
    void setEtiqueta(QLabel* etiqueta) { etiqueta_ = etiqueta; }
    QLabel* etiqueta() const { return etiqueta_; }

    void setTeclaBoton(int tecla) { elipsis_->setTecla(tecla); }
    int teclaBoton() const { return elipsis_->tecla(); }
    void setBotonVisible(bool si) { elipsis_->setVisible(si); }
    bool botonVisible() const { return elipsis_->visible(); }
    void setBotonHabilitado(bool si) { elipsis_->setHabilitado(si); }
    bool botonHabilitado() const { return elipsis_->habilitado(); }
    QToolButton* boton() const { return elipsis_->boton(); }

    // Presses the button as the user would: nothing when it is hidden or disabled.
    void pulsaBoton();

signals:
    void botonPulsado();
    // A choice came back from the selector and was written into the box.
    void seleccionado(const QString& codigo, const QString& nombre);

private:
    void abreSeleccion();

    BotonElipsis* elipsis_;
    QLabel* etiqueta_ = nullptr;
    Selector selector_;
};
