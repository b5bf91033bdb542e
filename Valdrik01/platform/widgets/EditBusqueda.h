#pragma once
// The look-up box of the screens: a code editor with an ellipsis button. The button,
// or its click key in the box (F9 unless changed), opens the selection dialog the
// screen gives; when the dialog returns a choice the box receives the code and the
// label beside it (when there is one) the name. A screen that locks the box disables
// the button and sets the click key to SinTecla, so F9 opens nothing.

#include "platform/widgets/EditTexto.h"

#include <functional>
#include <optional>

class QLabel;
class QToolButton;

class EditBusqueda : public EditTexto {
    Q_OBJECT
public:
    static constexpr int SinTecla = 0;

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

    void setTeclaBoton(int tecla) { tecla_ = tecla; }
    int teclaBoton() const { return tecla_; }
    void setBotonVisible(bool si);
    bool botonVisible() const;
    void setBotonHabilitado(bool si);
    bool botonHabilitado() const;
    QToolButton* boton() const { return boton_; }

    // Presses the button as the user would: nothing when it is hidden or disabled.
    void pulsaBoton();

signals:
    void botonPulsado();
    // A choice came back from the selector and was written into the box.
    void seleccionado(const QString& codigo, const QString& nombre);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void colocaBoton();

    QToolButton* boton_;
    QLabel* etiqueta_ = nullptr;
    Selector selector_;
    int tecla_ = Qt::Key_F9;
};
