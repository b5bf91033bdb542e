#include "dialogs/TdCambiaPrecio2.h"

#include "platform/db/FbDatabase.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "settings/Vldinsta.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

TdCambiaPrecio2::TdCambiaPrecio2(QWidget* padre) : PantallaModal(padre)
{
    setObjectName(QStringLiteral("TdCambiaPrecio2"));
    setWindowTitle(QStringLiteral("Cambio de Precio"));
    auto* raiz = new QVBoxLayout(this);
    auto* forma = new QFormLayout();
    auto edit = [this](const char* nombre) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nombre));
        return e;
    };
    vAutoriza = edit("vAutoriza");
    vClave = edit("vClave");
    vClave->setEchoMode(QLineEdit::Password);
    vPrecio = edit("vPrecio");
    forma->addRow(QStringLiteral("Autoriza:"), vAutoriza);
    forma->addRow(QStringLiteral("Clave:"), vClave);
    forma->addRow(QStringLiteral("Precio:"), vPrecio);
    raiz->addLayout(forma);
    bAplicar = new QPushButton(QStringLiteral("Aplicar"), this);
    bAplicar->setObjectName(QStringLiteral("bAplicar"));
    raiz->addWidget(bAplicar, 0, Qt::AlignRight);
    auto* estado = new QStatusBar(this);
    sbMensaje = new QLabel(this);
    sbMensaje->setObjectName(QStringLiteral("sbMensaje"));
    estado->addWidget(sbMensaje, 1);
    raiz->addWidget(estado);
    connect(bAplicar, &QPushButton::clicked, this, [this] { aplicar(); });
    teclas()->setTecla(vAutoriza, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Cierra);
    teclas()->setEsc(MapaTeclas::Accion::Anterior);
    resize(360, 170);
}

void TdCambiaPrecio2::alMostrar()
{
    sbMensaje->clear();
    vClave->clear();
    vAutoriza->setFocus();
}

QString TdCambiaPrecio2::derechoPrecio(int tipo)
{
    switch (tipo) {
    case 600: return QStringLiteral("Modificar Precios en Facturas");
    case 700: return QStringLiteral("Modificar Precios en Remisiones");
    case 2000: return QStringLiteral("Modificar Precios en Pedidos");
    case 4000: return QStringLiteral("Modificar Precios en Apartados");
    default: return QString();
    }
}

bool TdCambiaPrecio2::aplicar()
{
    bool valido = false;
    const double nuevo = vPrecio->text().trimmed().remove(QLatin1Char(',')).toDouble(&valido);
    if (!valido || nuevo < 0) {
        sbMensaje->setText(QStringLiteral("PRECIO NO VÁLIDO, VERIFIQUE POR FAVOR!"));
        vPrecio->setFocus();
        return false;
    }
    // names and passwords are kept upper-cased, as the login compares them
    const QString usuario = vAutoriza->text().trimmed().toUpper();
    const QString clave = vClave->text().toUpper();
    const QString derecho = derechoPrecio(tipoDocto);
    bool claveBuena = false;
    QString valor;
    try {
        TIniFirebird ini(EmpresaActual, DMValdrik->IBBasesD1, QString());
        claveBuena = !usuario.isEmpty() && !derecho.isEmpty() && ini.verificaUsuario(usuario, clave);
        if (claveBuena) valor = ini.ReadString(usuario, derecho, QStringLiteral("No"));
    } catch (const FbError& e) {
        sbMensaje->setText(e.mensaje());
        return false;
    }
    if (!claveBuena) {
        sbMensaje->setText(QStringLiteral("CLAVE INCORRECTA, GRACIAS!"));
        vClave->clear();
        vClave->setFocus();
        return false;
    }
    if (!valor.toUpper().startsWith(QLatin1Char('S'))) {
        sbMensaje->setText(QStringLiteral("NO TIENE AUTORIZACIÓN, GRACIAS!"));
        vAutoriza->setFocus();
        return false;
    }
    precio = nuevo;
    accept();
    return true;
}

static const bool valdrik_registrada_TdCambiaPrecio2 = RegistroClases::instancia().registraClase(
    QStringLiteral("TdCambiaPrecio2"),
    [](QObject* padre) -> QObject* { return new TdCambiaPrecio2(qobject_cast<QWidget*>(padre)); });
