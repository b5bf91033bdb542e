#pragma once
// A numeric editor with the decimals the screens give (amounts 2, exchange rates 4,
// quantities 4...). While it has the focus it shows the plain number for typing; when
// it loses it the value is rounded to its decimals, kept within its range and shown
// with its display format (thousands separators unless another format is given).
// Typing accepts digits, one point and a leading minus when negatives are allowed.
// Price and discount fields carry an ellipsis button (a price list, a calculator):
// boton() adds it on first use.

#include <QLineEdit>
#include <limits>

class BotonElipsis;
class QRegularExpressionValidator;

class EditNumerico : public QLineEdit {
    Q_OBJECT
public:
    explicit EditNumerico(QWidget* padre = nullptr);

    void setDecimales(int decimales);
    int decimales() const { return decimales_; }
    // A number format (",0.00;-,0.00", "#,0.0000"); empty: "#,0" with the decimals.
    void setFormato(const QString& formato);
    void setRango(double minimo, double maximo);

    // The value typed or set, rounded to the decimals; 0 when empty.
    double valor() const;
    void setValor(double valor);
    bool vacio() const;
    void limpia();
    // The value as plain decimal text: no thousands separator, no trailing zeros
    // ("1.5", "3", "-0.25"), as the screens read amounts back.
    QString textoPlano() const;

    // The field's ellipsis button (F9 presses it), made the first time it is asked for.
    BotonElipsis* boton();

signals:
    // Any change of the value, by code or by the user.
    void valorCambiado(double valor);
    // The user finished typing a value (focus left or Enter).
    void valorEditado(double valor);

protected:
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    double lee(const QString& texto, bool* ok = nullptr) const;
    void muestra();
    void termina();
    void ajustaValidador();
    QString formatoVisible() const;

    int decimales_ = 2;
    QString formato_;
    double minimo_ = -std::numeric_limits<double>::max();
    double maximo_ = std::numeric_limits<double>::max();
    double valor_ = 0;
    bool vacio_ = true;
    bool mostrando_ = false;
    QRegularExpressionValidator* validador_;
    BotonElipsis* boton_ = nullptr;
};
