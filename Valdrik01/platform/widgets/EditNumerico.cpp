#include "platform/widgets/EditNumerico.h"

#include "platform/report/Mascara.h"
#include "platform/rutinas/RutinasBase.h"
#include "platform/widgets/BotonElipsis.h"

#include <QRegularExpressionValidator>
#include <cmath>

EditNumerico::EditNumerico(QWidget* padre) : QLineEdit(padre)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    validador_ = new QRegularExpressionValidator(this);
    setValidator(validador_);
    ajustaValidador();
    // text written by code (setText("1.0")) counts as much as text typed
    connect(this, &QLineEdit::textChanged, this, [this](const QString& texto) {
        if (mostrando_) return;
        bool ok = false;
        const double v = lee(texto, &ok);
        if (texto.trimmed().isEmpty()) {
            vacio_ = true;
            valor_ = 0;
            emit valorCambiado(0);
        } else if (ok) {
            vacio_ = false;
            valor_ = v;
            emit valorCambiado(v);
        }
    });
    connect(this, &QLineEdit::editingFinished, this, &EditNumerico::termina);
}

void EditNumerico::ajustaValidador()
{
    const QString signo = minimo_ < 0 ? QStringLiteral("-?") : QString();
    const QString fraccion =
        decimales_ > 0 ? QStringLiteral("(\\.[0-9]{0,%1})?").arg(decimales_) : QString();
    validador_->setRegularExpression(
        QRegularExpression(signo + QStringLiteral("[0-9,]*") + fraccion));
}

void EditNumerico::setDecimales(int decimales)
{
    decimales_ = std::clamp(decimales, 0, 10);
    ajustaValidador();
    if (!vacio_) setValor(valor_);
}

void EditNumerico::setFormato(const QString& formato)
{
    formato_ = formato;
    if (!hasFocus()) muestra();
}

void EditNumerico::setRango(double minimo, double maximo)
{
    minimo_ = minimo;
    maximo_ = std::max(minimo, maximo);
    ajustaValidador();
    if (!vacio_) setValor(valor_);
}

QString EditNumerico::formatoVisible() const
{
    if (!formato_.isEmpty()) return formato_;
    return decimales_ > 0 ? QStringLiteral("#,0.") + QString(decimales_, u'0')
                          : QStringLiteral("#,0");
}

double EditNumerico::lee(const QString& texto, bool* ok) const
{
    QString limpio = texto;
    limpio.remove(u',').remove(u' ');
    bool bien = false;
    double v = limpio.toDouble(&bien);
    if (!bien || !std::isfinite(v)) v = 0;
    if (ok) *ok = bien;
    return Redondea(v, decimales_);
}

double EditNumerico::valor() const { return vacio_ ? 0 : valor_; }
bool EditNumerico::vacio() const { return vacio_; }

void EditNumerico::setValor(double valor)
{
    valor_ = std::clamp(Redondea(std::isfinite(valor) ? valor : 0, decimales_), minimo_, maximo_);
    vacio_ = false;
    muestra();
    emit valorCambiado(valor_);
}

void EditNumerico::limpia()
{
    vacio_ = true;
    valor_ = 0;
    muestra();
    emit valorCambiado(0);
}

QString EditNumerico::textoPlano() const
{
    QString t = QString::number(valor(), 'f', decimales_);
    if (t.contains(u'.')) {
        while (t.endsWith(u'0')) t.chop(1);
        if (t.endsWith(u'.')) t.chop(1);
    }
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

BotonElipsis* EditNumerico::boton()
{
    if (!boton_) boton_ = new BotonElipsis(this);
    return boton_;
}

void EditNumerico::muestra()
{
    mostrando_ = true;
    setText(vacio_       ? QString()
            : hasFocus() ? textoPlano()
                         : formateaNumero(valor_, formatoVisible()));
    mostrando_ = false;
}

void EditNumerico::termina()
{
    const QString texto = text();
    if (texto.trimmed().isEmpty()) {
        vacio_ = true;
        valor_ = 0;
    } else {
        bool ok = false;
        const double v = lee(texto, &ok);
        if (ok) {
            valor_ = std::clamp(v, minimo_, maximo_);
            vacio_ = false;
        }
    }
    if (!hasFocus()) muestra();
    emit valorEditado(valor());
}

void EditNumerico::focusInEvent(QFocusEvent* evento)
{
    if (!vacio_) {
        mostrando_ = true;
        setText(textoPlano());
        mostrando_ = false;
    }
    QLineEdit::focusInEvent(evento);
    selectAll();
}

void EditNumerico::focusOutEvent(QFocusEvent* evento)
{
    QLineEdit::focusOutEvent(evento);
    muestra();
}
