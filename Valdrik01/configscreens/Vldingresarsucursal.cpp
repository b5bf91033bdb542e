#include "configscreens/Vldingresarsucursal.h"

#include "configscreens/logica/CatalogoSucursales.h"
#include "configscreens/logica/Conversiones.h"
#include "helpers/Vldponenombres.h"
#include "platform/ui/Mensajes.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TdIngresarSucursal::TdIngresarSucursal(QWidget* padre) : PantallaModal(padre)
{
    setObjectName(QStringLiteral("dIngresarSucursal"));
    setWindowTitle(QStringLiteral("Ingresar Sucursal para el Usuario Actual"));
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGroupBox(QStringLiteral("Ingresar Sucursal"), this);
    auto* h = new QHBoxLayout(g);
    h->addWidget(new QLabel(QStringLiteral("Sucursal:"), g));
    cxSucursal = new QLineEdit(g);
    cxSucursal->setObjectName(QStringLiteral("cxSucursal"));
    cxSucursal->setMaximumWidth(100);
    h->addWidget(cxSucursal);
    auto* b = new QToolButton(g);
    b->setObjectName(QStringLiteral("cxSucursalBoton"));
    b->setText(QStringLiteral("..."));
    h->addWidget(b);
    cxLSucursal = new QLabel(g);
    cxLSucursal->setObjectName(QStringLiteral("cxLSucursal"));
    cxLSucursal->setMinimumWidth(260);
    h->addWidget(cxLSucursal, 1);
    raiz->addWidget(g);
    auto* ingresar = new QPushButton(QStringLiteral("Ingresar"), this);
    ingresar->setObjectName(QStringLiteral("cxIngresar"));
    raiz->addWidget(ingresar, 0, Qt::AlignRight);
    connect(b, &QToolButton::clicked, this, &TdIngresarSucursal::cxSucursalPropertiesButtonClick);
    connect(cxSucursal, &QLineEdit::textChanged, this, &TdIngresarSucursal::cxSucursalPropertiesChange);
    connect(ingresar, &QPushButton::clicked, this, &TdIngresarSucursal::cxIngresarClick);
}

void TdIngresarSucursal::cxSucursalPropertiesButtonClick()
{
    if (!DMValdrik || !DMValdrik->pNombres) return;
    cPNombres& h = *DMValdrik->pNombres;
    if (h.buscaSucursal() != 1) return;
    // read at once: every other user of the shared helper overwrites its results
    const int codigo = h.codigo;
    const QString nombre = h.nombre;
    cxSucursal->setText(QString::number(codigo));
    cxLSucursal->setText(nombre);
}

void TdIngresarSucursal::cxSucursalPropertiesChange()
{
    const long codigo = conversion::enteroTexto(cxSucursal->text());
    QString nombre = QStringLiteral("*** NO REGISTRADO ***");
    try {
        if (DMValdrik && DMValdrik->IBBasesD1) {
            sucursalesc::Catalogo cat(*DMValdrik->IBBasesD1, instal.nombreTabla(QStringLiteral("SUCUR_")));
            bool existe = false;
            const auto r = cat.lee(codigo, &existe);
            if (existe) nombre = r.value(QStringLiteral("NOMBRE")).toString().trimmed();
        }
    } catch (const std::exception&) {
        // The name is only shown; a branch that cannot be read is not registered.
    }
    cxLSucursal->setText(nombre);
}

void TdIngresarSucursal::cxIngresarClick()
{
    sucursalIngresada = conversion::enteroTexto(cxSucursal->text());
    done(Ok);
}

static const bool registradoTdIngresarSucursal = RegistroClases::instancia().registraClase(
    QStringLiteral("TdIngresarSucursal"),
    [](QObject* padre) -> QObject* { return new TdIngresarSucursal(qobject_cast<QWidget*>(padre)); });
