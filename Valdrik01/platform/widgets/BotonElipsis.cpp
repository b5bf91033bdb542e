#include "platform/widgets/BotonElipsis.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

BotonElipsis::BotonElipsis(QLineEdit* editor)
    : QObject(editor), editor_(editor), boton_(new QToolButton(editor)), tecla_(Qt::Key_F9)
{
    boton_->setObjectName(QStringLiteral("boton"));
    boton_->setText(QStringLiteral("\u2026"));
    boton_->setCursor(Qt::ArrowCursor);
    boton_->setFocusPolicy(Qt::NoFocus);
    connect(boton_, &QToolButton::clicked, this, &BotonElipsis::pulsa);
    editor_->installEventFilter(this);
    boton_->show();  // a child made after its editor was shown stays hidden unless told
    coloca();
}

void BotonElipsis::setVisible(bool si)
{
    boton_->setVisible(si);
    coloca();
}

bool BotonElipsis::visible() const { return !boton_->isHidden(); }
void BotonElipsis::setHabilitado(bool si) { boton_->setEnabled(si); }
bool BotonElipsis::habilitado() const { return boton_->isEnabled(); }

void BotonElipsis::pulsa()
{
    if (boton_->isHidden() || !boton_->isEnabled() || !editor_->isEnabled()) return;
    emit pulsado();
}

void BotonElipsis::coloca()
{
    const int marco = editor_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int lado = std::max(1, editor_->height() - 2 * marco);
    boton_->setGeometry(editor_->width() - marco - lado, marco, lado, lado);
    const QMargins m = editor_->textMargins();
    editor_->setTextMargins(m.left(), m.top(), boton_->isHidden() ? 0 : lado, m.bottom());
}

bool BotonElipsis::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto != editor_) return false;
    if (evento->type() == QEvent::Resize) coloca();
    if (evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        if (tecla_ != SinTecla && k->key() == tecla_ && k->modifiers() == Qt::NoModifier) {
            pulsa();
            return true;
        }
    }
    return false;
}
