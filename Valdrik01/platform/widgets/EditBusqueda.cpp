#include "platform/widgets/EditBusqueda.h"

#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

EditBusqueda::EditBusqueda(QWidget* padre) : EditTexto(padre)
{
    boton_ = new QToolButton(this);
    boton_->setObjectName(QStringLiteral("boton"));
    boton_->setText(QStringLiteral("\u2026"));
    boton_->setCursor(Qt::ArrowCursor);
    boton_->setFocusPolicy(Qt::NoFocus);
    connect(boton_, &QToolButton::clicked, this, &EditBusqueda::pulsaBoton);
    colocaBoton();
}

void EditBusqueda::setBotonVisible(bool si)
{
    boton_->setVisible(si);
    colocaBoton();
}

bool EditBusqueda::botonVisible() const { return !boton_->isHidden(); }
void EditBusqueda::setBotonHabilitado(bool si) { boton_->setEnabled(si); }
bool EditBusqueda::botonHabilitado() const { return boton_->isEnabled(); }

void EditBusqueda::pulsaBoton()
{
    if (boton_->isHidden() || !boton_->isEnabled() || !isEnabled()) return;
    emit botonPulsado();
    if (!selector_) return;
    const std::optional<Eleccion> eleccion = selector_();
    if (!eleccion) return;
    setText(eleccion->codigo);
    if (etiqueta_) etiqueta_->setText(eleccion->nombre);
    emit seleccionado(eleccion->codigo, eleccion->nombre);
}

void EditBusqueda::keyPressEvent(QKeyEvent* evento)
{
    if (tecla_ != SinTecla && evento->key() == tecla_ && evento->modifiers() == Qt::NoModifier) {
        pulsaBoton();
        evento->accept();
        return;
    }
    EditTexto::keyPressEvent(evento);
}

void EditBusqueda::resizeEvent(QResizeEvent* evento)
{
    EditTexto::resizeEvent(evento);
    colocaBoton();
}

void EditBusqueda::colocaBoton()
{
    const int marco = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int alto = std::max(1, height() - 2 * marco);
    const int ancho = alto;
    boton_->setGeometry(width() - marco - ancho, marco, ancho, alto);
    setTextMargins(0, 0, boton_->isHidden() ? 0 : ancho, 0);
}
