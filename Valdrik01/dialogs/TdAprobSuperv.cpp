#include "dialogs/TdAprobSuperv.h"

#include "platform/crypto/ClaveSalada.h"
#include "platform/ini/IniFile.h"
#include "runtime/RegistroClases.h"
#include "settings/Vldinsta.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TdAprobSuperv::TdAprobSuperv(QWidget* padre) : PantallaModal(padre)
{
    setObjectName(QStringLiteral("TdAprobSuperv"));
    setWindowTitle(QStringLiteral("Aprobación de supervisor"));
    auto* cuerpo = new QVBoxLayout(this);
    auto* aviso = new QLabel(QStringLiteral("Ingrese datos de autorizacion para facturar con saldos vencidos"), this);
    aviso->setWordWrap(true);
    cuerpo->addWidget(aviso);
    auto* forma = new QFormLayout;
    cxUsuario = new QLineEdit(this);
    cxUsuario->setObjectName(QStringLiteral("cxUsuario"));
    cxClave = new QLineEdit(this);
    cxClave->setObjectName(QStringLiteral("cxClave"));
    cxClave->setEchoMode(QLineEdit::Password);
    forma->addRow(QStringLiteral("Usuario:"), cxUsuario);
    forma->addRow(QStringLiteral("Clave:"), cxClave);
    cuerpo->addLayout(forma);
    btnAprobar = new QPushButton(QStringLiteral("Aprobar acción"), this);
    cuerpo->addWidget(btnAprobar, 0, Qt::AlignRight);
    lbEstado = new QLabel(this);
    lbEstado->setObjectName(QStringLiteral("lbEstado"));
    cuerpo->addWidget(lbEstado);
    connect(btnAprobar, &QPushButton::clicked, this, &TdAprobSuperv::verifica);
    connect(cxClave, &QLineEdit::returnPressed, this, &TdAprobSuperv::verifica);
    resize(380, 180);
}

void TdAprobSuperv::verifica()
{
    const QString codigo = cxUsuario->text().trimmed();
    const IniFile ini(archivoIniPrograma());
    const QString guardada =
        codigo.isEmpty() ? QString() : ini.ReadString(QStringLiteral("Supervisores"), codigo, QString());
    aprobado = false;
    if (guardada.isEmpty()) {
        lbEstado->setText(QStringLiteral("Datos erroneos"));
    } else if (claves::verifica(cxClave->text().trimmed().toUpper(), guardada) == claves::Resultado::Rechazada) {
        lbEstado->setText(QStringLiteral("Clave incorrecta"));
    } else {
        aprobado = true;
        supervisor = codigo;
    }
    cxClave->clear();
    if (aprobado)
        accept();
    else
        reject();
}

static const bool valdrik_registrada_TdAprobSuperv = RegistroClases::instancia().registraClase(
    QStringLiteral("TdAprobSuperv"),
    [](QObject* padre) -> QObject* { return new TdAprobSuperv(qobject_cast<QWidget*>(padre)); });
