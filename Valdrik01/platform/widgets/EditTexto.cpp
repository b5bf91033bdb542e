#include "platform/widgets/EditTexto.h"

#include <QValidator>

class ValidadorTexto : public QValidator {
public:
    using QValidator::QValidator;
    bool mayusculas = false;
    QString rechazados;
    QString rechazadosInicio;

    State validate(QString& texto, int&) const override
    {
        if (mayusculas) texto = texto.toUpper();
        for (const QChar c : texto)
            if (rechazados.contains(c)) return Invalid;
        if (!texto.isEmpty() && rechazadosInicio.contains(texto.at(0))) return Invalid;
        return Acceptable;
    }
    void fixup(QString& texto) const override
    {
        if (mayusculas) texto = texto.toUpper();
    }
};

EditTexto::EditTexto(QWidget* padre) : QLineEdit(padre), validador_(new ValidadorTexto(this))
{
    setValidator(validador_);
}

void EditTexto::setMayusculas(bool si)
{
    validador_->mayusculas = si;
    if (si && text() != text().toUpper()) setText(text().toUpper());
}

bool EditTexto::mayusculas() const { return validador_->mayusculas; }
void EditTexto::setRechazados(const QString& caracteres) { validador_->rechazados = caracteres; }

void EditTexto::setRechazadosAlInicio(const QString& caracteres)
{
    validador_->rechazadosInicio = caracteres;
}

QString EditTexto::comillas() { return QStringLiteral("\"'\u00B4`"); }

EditMayusculas::EditMayusculas(QWidget* padre) : EditTexto(padre) { setMayusculas(true); }

// ---------------------------------------------------------------- EditMascara

EditMascara::EditMascara(QWidget* padre) : QLineEdit(padre) {}

EditMascara::EditMascara(const QString& mascara, QWidget* padre) : QLineEdit(padre)
{
    setMascara(mascara);
}

void EditMascara::setMascara(const QString& mascara) { setInputMask(mascara); }

QString EditMascara::valor() const { return text().trimmed(); }

int EditMascara::entero() const
{
    bool ok = false;
    const int n = valor().toInt(&ok);
    return ok ? n : 0;
}

void EditMascara::setEntero(int n)
{
    // the digits the mask holds: 0 and 9 are digits, the text after ';' is the blank
    const QString mascara = inputMask().section(u';', 0, 0);
    int digitos = 0;
    for (qsizetype i = 0; i < mascara.size(); ++i) {
        const QChar c = mascara.at(i);
        if (c == u'\\') {
            ++i;
            continue;
        }
        if (c == u'0' || c == u'9' || c == u'D' || c == u'd' || c == u'#') ++digitos;
    }
    setText(QStringLiteral("%1").arg(n, digitos, 10, QLatin1Char('0')));
}
