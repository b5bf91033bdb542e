#include "platform/widgets/EditBusqueda.h"

#include <QLabel>

EditBusqueda::EditBusqueda(QWidget* padre) : EditTexto(padre), elipsis_(new BotonElipsis(this))
{
    connect(elipsis_, &BotonElipsis::pulsado, this, &EditBusqueda::abreSeleccion);
}

void EditBusqueda::pulsaBoton() { elipsis_->pulsa(); }

void EditBusqueda::abreSeleccion()
{
    emit botonPulsado();
    if (!selector_) return;
    const std::optional<Eleccion> eleccion = selector_();
    if (!eleccion) return;
    setText(eleccion->codigo);
    if (etiqueta_) etiqueta_->setText(eleccion->nombre);
    emit seleccionado(eleccion->codigo, eleccion->nombre);
}
