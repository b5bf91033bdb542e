#include "screens/paginas/PaginaBoletas.h"

#include "platform/widgets/EditNumerico.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

PaginaBoletas::PaginaBoletas(factura::EncabezadoFactura& encabezado, QWidget* padre)
    : QWidget(padre), encabezado_(encabezado)
{
    setObjectName(QStringLiteral("tsBoletas"));
    setWindowTitle(QStringLiteral("Boletas"));
    auto campo = [this](const char* nombre) {
        auto* e = new EditNumerico;
        e->setObjectName(QLatin1String(nombre));
        // Codes and numbers: whole, positive, without thousands separators.
        e->setDecimales(0);
        e->setFormato(QStringLiteral("0"));
        e->setRango(0, 2147483647);
        e->setMaximumWidth(140);
        connect(e, &EditNumerico::valorEditado, this, &PaginaBoletas::cambio);
        return e;
    };
    cxEmpresa = campo("cxEmpresa");
    cxCiclo = campo("cxCiclo");
    cxNoBoleta = campo("cxNoBoleta");
    auto* g = new QGroupBox;
    auto* f = new QFormLayout(g);
    f->addRow(QStringLiteral("Centro de Acopio:"), cxEmpresa);
    f->addRow(QStringLiteral("Ciclo:"), cxCiclo);
    f->addRow(QStringLiteral("No. de Boleta:"), cxNoBoleta);
    auto* l = new QVBoxLayout(this);
    l->addWidget(g);
    l->addStretch(1);
}

void PaginaBoletas::muestra()
{
    cxEmpresa->setValor(encabezado_.bolEmpresa);
    cxCiclo->setValor(encabezado_.bolCiclo);
    cxNoBoleta->setValor(encabezado_.bolNumBole);
}

void PaginaBoletas::vuelca()
{
    encabezado_.bolEmpresa = static_cast<int>(cxEmpresa->valor());
    encabezado_.bolCiclo = static_cast<int>(cxCiclo->valor());
    encabezado_.bolNumBole = static_cast<int>(cxNoBoleta->valor());
}
