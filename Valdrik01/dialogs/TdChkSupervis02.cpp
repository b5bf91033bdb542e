#include "dialogs/TdChkSupervis02.h"

#include "platform/crypto/ClaveSalada.h"
#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {
constexpr int kMaxIntentos = 3;
}

TdChkSupervis02::TdChkSupervis02(FbDatabase& db, const Instalacion& instalacion, QWidget* padre)
    : PantallaModal(padre), db_(db), tabla_(instalacion.nombreTabla(QStringLiteral("POS_SUPER_")))
{
    setObjectName(QStringLiteral("TdChkSupervis02"));
    setWindowTitle(QStringLiteral("Autorización de Supervisor"));
    auto* raiz = new QVBoxLayout(this);
    lbAccion = new QLabel(this);
    lbAccion->setObjectName(QStringLiteral("lbAccion"));
    lbAccion->setWordWrap(true);
    raiz->addWidget(lbAccion);
    auto* forma = new QFormLayout;
    cxCodigo = new QLineEdit(this);
    cxCodigo->setObjectName(QStringLiteral("cxCodigo"));
    cxCodigo->setMaxLength(12);
    cxCodigo->setEchoMode(QLineEdit::Password);
    cxClave = new QLineEdit(this);
    cxClave->setObjectName(QStringLiteral("cxClave"));
    cxClave->setEchoMode(QLineEdit::Password);
    cxComentarios = new QPlainTextEdit(this);
    cxComentarios->setObjectName(QStringLiteral("cxComentarios"));
    cxComentarios->setTabChangesFocus(true);
    forma->addRow(QStringLiteral("Credencial:"), cxCodigo);
    forma->addRow(QStringLiteral("Clave:"), cxClave);
    forma->addRow(QStringLiteral("Comentarios:"), cxComentarios);
    raiz->addLayout(forma);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    bAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    bAceptar->setObjectName(QStringLiteral("bAceptar"));
    bCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    bCancelar->setObjectName(QStringLiteral("bCancelar"));
    for (QPushButton* b : {bAceptar, bCancelar}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    raiz->addLayout(botones);
    connect(bAceptar, &QPushButton::clicked, this, &TdChkSupervis02::bAceptarClick);
    connect(bCancelar, &QPushButton::clicked, this, &TdChkSupervis02::reject);
    // A scanner ends the code with Enter: it moves on to the key.
    teclas()->setAccion(QKeyCombination(Qt::Key_Return), [this] {
        if (focusWidget() == cxClave) bAceptarClick();
        else teclas()->siguiente();
    });
    teclas()->setAccion(QKeyCombination(Qt::Key_Escape), [this] { reject(); });
    resize(460, 300);
}

void TdChkSupervis02::alMostrar()
{
    lbAccion->setText(QStringLiteral("Autorizar: %1").arg(accion));
    cxCodigo->setFocus();
}

bool TdChkSupervis02::habilitado(const QString& dias, const QString& horario, const QDateTime& momento)
{
    const QString d = dias.trimmed();
    if (!d.isEmpty() && !d.contains(QChar(u'0' + momento.date().dayOfWeek()))) return false;
    const QString h = horario.trimmed();
    if (h.isEmpty()) return true;
    static const QRegularExpression forma(QStringLiteral(R"(^(\d{1,2}):(\d{2})\s*-\s*(\d{1,2}):(\d{2})$)"));
    const QRegularExpressionMatch m = forma.match(h);
    if (!m.hasMatch()) return false;  // an hour range that cannot be read enables nothing
    const QTime desde(m.captured(1).toInt(), m.captured(2).toInt());
    const QTime hasta(m.captured(3).toInt(), m.captured(4).toInt(), 59);
    const QTime ahora = momento.time();
    return desde.isValid() && hasta.isValid() && ahora >= desde && ahora <= hasta;
}

void TdChkSupervis02::bAceptarClick()
{
    const QString codigoLeido = cxCodigo->text().trimmed();
    static const QRegularExpression doce(QStringLiteral(R"(^\d{12}$)"));
    if (!doce.match(codigoLeido).hasMatch()) {
        mensajes::advierte(QStringLiteral("El código de la credencial debe tener 12 dígitos."), QStringLiteral("Seguridad"));
        cxCodigo->selectAll();
        cxCodigo->setFocus();
        return;
    }
    const int codigo = codigoLeido.left(6).toInt();
    const int credencial = codigoLeido.mid(6).toInt();
    QString nombre, clave, dias, horario;
    int activo = 0;
    bool hay = false;
    try {
        FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
        FbQuery q(db_, &tr);
        q.setSQL(QStringLiteral("select Nombre, ClaveAcceso, Activo, Dias, Horario from %1\n"
                                "where Codigo = :codigo and NoCredencial = :credencial and NoCredencial > 0")
                     .arg(tabla_));
        q.paramByName(QStringLiteral("codigo")).setInteger(codigo);
        q.paramByName(QStringLiteral("credencial")).setInteger(credencial);
        q.open();
        if (!q.eof()) {
            hay = true;
            nombre = q.field(0).asString().trimmed();
            clave = q.field(1).asString().trimmed();
            activo = q.field(2).asInteger();
            dias = q.field(3).asString();
            horario = q.field(4).asString();
        }
        tr.commit();
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
        return;
    }
    if (!hay) {
        mensajes::advierte(QStringLiteral("La credencial no pertenece a un supervisor registrado."), QStringLiteral("Seguridad"));
        cxCodigo->selectAll();
        cxCodigo->setFocus();
        return;
    }
    if (activo == 0) {
        mensajes::advierte(QStringLiteral("El supervisor %1 no está activo.").arg(nombre), QStringLiteral("Seguridad"));
        return;
    }
    if (!habilitado(dias, horario, reloj::ahora())) {
        mensajes::advierte(QStringLiteral("El supervisor %1 no puede autorizar en este día y horario.").arg(nombre),
                           QStringLiteral("Seguridad"));
        return;
    }
    if (clave.isEmpty()
        || claves::verifica(cxClave->text().trimmed().toUpper(), clave) == claves::Resultado::Rechazada) {
        cxClave->clear();
        if (++intentos_ > kMaxIntentos) {
            mensajes::muestra(QStringLiteral("¡Demasiadas Comprobaciones de Clave!\nVerifique Código y Clave."),
                              QStringLiteral("Seguridad"), mensajes::Tipo::Advertencia);
            reject();
            return;
        }
        mensajes::advierte(QStringLiteral("Clave incorrecta, favor de verificar"), QStringLiteral("Seguridad"));
        cxClave->setFocus();
        return;
    }
    if (cxComentarios->toPlainText().trimmed().isEmpty()) {
        mensajes::advierte(QStringLiteral("Favor de escribir comentarios sobre la autorización"), QStringLiteral("Seguridad"));
        cxComentarios->setFocus();
        return;
    }
    if (!mensajes::pregunta(QStringLiteral("¿Esta Seguro de %1?").arg(accion), QStringLiteral("Confirmación"))) return;
    supervisor = QStringLiteral("%1-%2").arg(codigo).arg(nombre);
    comentarios = cxComentarios->toPlainText().trimmed();
    accept();
}

static const bool valdrik_registrada_TdChkSupervis02 = RegistroClases::instancia().registraClase(
    QStringLiteral("TdChkSupervis02"), [](QObject* padre) -> QObject* {
        if (!DMValdrik || !DMValdrik->IBBasesD1) throw FbError(QStringLiteral("No hay una empresa abierta."));
        return new TdChkSupervis02(*DMValdrik->IBBasesD1, instal, qobject_cast<QWidget*>(padre));
    });
