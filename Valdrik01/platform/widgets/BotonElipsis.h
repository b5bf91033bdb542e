#pragma once
// The ellipsis button of the screens' "button edits", attached to any line editor (a
// code box, a numeric price or discount field): a small button inside the editor's
// right edge and a click key (F9 unless changed) that presses it while the editor has
// the focus. A locked field hides or disables the button and sets the key to SinTecla,
// so F9 does nothing there.

#include <QObject>

class QLineEdit;
class QToolButton;

class BotonElipsis : public QObject {
    Q_OBJECT
public:
    static constexpr int SinTecla = 0;

    // The button lives and dies with the editor.
    explicit BotonElipsis(QLineEdit* editor);

    QToolButton* boton() const { return boton_; }
    void setTecla(int tecla) { tecla_ = tecla; }
    int tecla() const { return tecla_; }
    void setVisible(bool si);
    bool visible() const;
    void setHabilitado(bool si);
    bool habilitado() const;

    // Presses the button as the user would: nothing when it is hidden or disabled, or
    // the editor is disabled.
    void pulsa();

signals:
    void pulsado();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void coloca();

    QLineEdit* editor_;
    QToolButton* boton_;
    int tecla_;
};
