#include "dialogs/TdAcuiFacturD2.h"

#include "helpers/Vldponenombres.h"
#include "platform/widgets/EditBusqueda.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TdAcuiFacturD2::TdAcuiFacturD2(QWidget* padre) : TdFacturD2(padre)
{
    setObjectName(QStringLiteral("TdAcuiFacturD2"));
    auto* grupo = new QGroupBox(QStringLiteral("Acuícola"), this);
    grupo->setObjectName(QStringLiteral("grpAcuicola"));
    auto* l = new QHBoxLayout(grupo);
    vCliente = new EditBusqueda(grupo);
    vCliente->setObjectName(QStringLiteral("vCliente"));
    vCliente->setTeclaBoton(Qt::Key_F9);
    vCliente->setMaximumWidth(90);
    txtCliente = new QLabel(grupo);
    txtCliente->setObjectName(QStringLiteral("txtCliente"));
    const auto campo = [grupo](const char* nombre) {
        auto* e = new QLineEdit(grupo);
        e->setObjectName(QLatin1String(nombre));
        e->setMaximumWidth(90);
        return e;
    };
    vEstanque = campo("vEstanque");
    vCosecha = campo("vCosecha");
    vPeso = campo("vPeso");
    l->addWidget(new QLabel(QStringLiteral("Cliente:"), grupo));
    l->addWidget(vCliente);
    l->addWidget(txtCliente, 1);
    l->addWidget(new QLabel(QStringLiteral("Estanque:"), grupo));
    l->addWidget(vEstanque);
    l->addWidget(new QLabel(QStringLiteral("Cosecha:"), grupo));
    l->addWidget(vCosecha);
    l->addWidget(new QLabel(QStringLiteral("Peso:"), grupo));
    l->addWidget(vPeso);
    // Above the remarks, the buttons and the status bar of the line dialog.
    auto* raiz = static_cast<QVBoxLayout*>(layout());
    raiz->insertWidget(raiz->count() - 3, grupo);

    vCliente->setSelector([this]() -> std::optional<EditBusqueda::Eleccion> {
        if (!puedeModificar || nombres->buscaCliente() != 1) return std::nullopt;
        return EditBusqueda::Eleccion{QString::number(nombres->cliPro), nombres->nombre};
    });
    vCliente->setEtiqueta(txtCliente);
    connect(vCliente, &QLineEdit::editingFinished, this, &TdAcuiFacturD2::saleCliente);
    setTabOrder(cxCant1, vCliente);
}

void TdAcuiFacturD2::saleCliente()
{
    if (!nombres) return;
    const int codigo = vCliente->text().trimmed().toInt();
    txtCliente->setText(codigo == 0 ? QString() : nombres->poneCliente(codigo));
}
