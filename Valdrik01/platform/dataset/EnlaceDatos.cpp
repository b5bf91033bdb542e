#include "platform/dataset/EnlaceDatos.h"

#include "platform/dataset/ConjuntoDatos.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditNumerico.h"
#include "platform/widgets/FechaNula.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

bool esNulo(const QVariant& v) { return !v.isValid() || v.isNull(); }

int aEntera(const QDate& d)
{
    return d.isValid() ? d.year() * 10000 + d.month() * 100 + d.day() : 0;
}

}  // namespace

EnlaceDatos::EnlaceDatos(ConjuntoDatos* conjunto, QObject* padre) : QObject(padre), c_(conjunto)
{
    connect(c_, &ConjuntoDatos::registroCambiado, this, &EnlaceDatos::muestra);
    connect(c_, &ConjuntoDatos::campoCambiado, this, &EnlaceDatos::muestraCampo);
    connect(c_, &ConjuntoDatos::estadoCambiado, this, &EnlaceDatos::ajustaSoloLectura);
}

QVariant EnlaceDatos::valorCampo(const QString& campo) const
{
    if (!c_ || !c_->active() || !c_->hasField(campo)) return QVariant();
    return c_->fieldByName(campo).valor();
}

void EnlaceDatos::agrega(QWidget* editor, const QString& campo, std::function<void()> muestra,
                         std::function<void(bool)> soloLectura)
{
    enlaces_.push_back(
        {editor, campo.trimmed().toUpper(), std::move(muestra), std::move(soloLectura)});
    mostrando_ = true;
    enlaces_.back().muestra();
    mostrando_ = false;
    ajustaSoloLectura();
}

void EnlaceDatos::setSoloLectura(QWidget* editor, bool si)
{
    for (Enlace& e : enlaces_)
        if (e.editor == editor) e.forzado = si;
    ajustaSoloLectura();
}

void EnlaceDatos::setMensajeRechazo(const QString& texto, const QString& titulo)
{
    mensajeRechazo_ = texto;
    tituloRechazo_ = titulo;
}

void EnlaceDatos::muestra()
{
    mostrando_ = true;
    for (Enlace& e : enlaces_)
        if (e.editor && e.editor != escribiendo_) e.muestra();
    mostrando_ = false;
    ajustaSoloLectura();
}

void EnlaceDatos::muestraCampo(int indice)
{
    if (!c_) return;
    const QString campo = c_->fieldName(indice);
    mostrando_ = true;
    for (Enlace& e : enlaces_)
        if (e.editor && e.editor != escribiendo_ && e.campo == campo) e.muestra();
    mostrando_ = false;
}

void EnlaceDatos::ajustaSoloLectura()
{
    // without auto-edit (or with nothing to write through) typing cannot start an edit
    const bool escribible =
        c_ && c_->active() && c_->puedeModificar() && (c_->autoEdit() || c_->editando());
    for (Enlace& e : enlaces_)
        if (e.editor && e.soloLectura) e.soloLectura(e.forzado || !escribible);
}

bool EnlaceDatos::escribe(QWidget* editor, const QString& campo, const QVariant& valor)
{
    if (mostrando_) return true;
    auto rechaza = [&](const QString& motivo) {
        if (!mensajeRechazo_.isEmpty())
            mensajes::muestra(mensajeRechazo_, tituloRechazo_, mensajes::Tipo::Error);
        else if (!motivo.isEmpty())
            mensajes::error(motivo);
        emit rechazado(editor);
        muestra();
        return false;
    };
    if (!c_ || !c_->active()) return rechaza(QString());
    if (!c_->editando() && !c_->autoEdit()) return rechaza(QString());
    try {
        // the editor being typed in keeps its text while the dataset starts the edit
        escribiendo_ = editor;
        if (!c_->editando()) c_->edit();
        c_->fieldByName(campo).set(valor);
        escribiendo_ = nullptr;
    } catch (const FbError& e) {
        escribiendo_ = nullptr;
        return rechaza(e.mensaje());
    }
    return true;
}

void EnlaceDatos::enlaza(QLineEdit* editor, const QString& campo)
{
    agrega(
        editor, campo,
        [this, editor, campo] {
            const QVariant v = valorCampo(campo);
            editor->setText(esNulo(v) ? QString() : FbValor(v).asString());
        },
        [editor](bool si) { editor->setReadOnly(si); });
    connect(editor, &QLineEdit::textEdited, this, [this, editor, campo](const QString& texto) {
        QVariant v = texto;
        if (texto.isEmpty()) {
            // an emptied number or date is null; an emptied text stays text
            const QVariant actual = valorCampo(campo);
            if (esNulo(actual) || actual.typeId() != QMetaType::QString) v = QVariant();
        }
        escribe(editor, campo, v);
    });
}

void EnlaceDatos::enlaza(EditNumerico* editor, const QString& campo)
{
    agrega(
        editor, campo,
        [this, editor, campo] {
            const QVariant v = valorCampo(campo);
            if (esNulo(v))
                editor->limpia();
            else
                editor->setValor(FbValor(v).asDouble());
        },
        [editor](bool si) { editor->setReadOnly(si); });
    connect(editor, &QLineEdit::textEdited, this, [this, editor, campo] {
        escribe(editor, campo, editor->vacio() ? QVariant() : QVariant(editor->valor()));
    });
}

void EnlaceDatos::enlaza(FechaNula* editor, const QString& campo, FormaFecha forma)
{
    agrega(
        editor, campo,
        [this, editor, campo, forma] {
            const QVariant v = valorCampo(campo);
            if (forma == FormaFecha::Entera)
                editor->setFechaEntera(esNulo(v) ? 0 : FbValor(v).asInteger());
            else
                editor->setFecha(esNulo(v) ? QDate() : FbValor(v).asDate());
        },
        [editor](bool si) { editor->setReadOnly(si); });
    connect(editor, &FechaNula::fechaEditada, this, [this, editor, campo, forma](const QDate& d) {
        if (forma == FormaFecha::Entera)
            escribe(editor, campo, aEntera(d));
        else
            escribe(editor, campo, d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant());
    });
}

void EnlaceDatos::enlaza(QCheckBox* editor, const QString& campo)
{
    agrega(editor, campo, [this, editor, campo] {
        editor->setChecked(FbValor(valorCampo(campo)).asInteger() != 0);
    });
    connect(editor, &QCheckBox::clicked, this,
            [this, editor, campo](bool marcado) { escribe(editor, campo, marcado ? 1 : 0); });
}

void EnlaceDatos::enlaza(QComboBox* editor, const QString& campo)
{
    agrega(editor, campo, [this, editor, campo] {
        const QVariant v = valorCampo(campo);
        editor->setCurrentIndex(esNulo(v) ? -1 : FbValor(v).asInteger());
    });
    connect(editor, &QComboBox::activated, this,
            [this, editor, campo](int indice) { escribe(editor, campo, indice); });
}

void EnlaceDatos::enlaza(QPlainTextEdit* editor, const QString& campo)
{
    agrega(
        editor, campo,
        [this, editor, campo] {
            const QVariant v = valorCampo(campo);
            editor->setPlainText(esNulo(v) ? QString() : FbValor(v).asString());
        },
        [editor](bool si) { editor->setReadOnly(si); });
    connect(editor, &QPlainTextEdit::textChanged, this,
            [this, editor, campo] { escribe(editor, campo, editor->toPlainText()); });
}

void EnlaceDatos::enlaza(QLabel* etiqueta, const QString& campo, const MascaraColumna& mascara)
{
    agrega(etiqueta, campo, [this, etiqueta, campo, mascara] {
        etiqueta->setText(mascara.texto(valorCampo(campo)));
    });
}
