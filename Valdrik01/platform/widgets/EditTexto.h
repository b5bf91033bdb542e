#pragma once
// Line editors for typed codes and names. EditTexto writes letters in capitals when
// asked (the screens' "upper case" editors: codes, series, RFC, CURP) and refuses
// characters that may not appear anywhere, or not first (a name may not begin with a
// blank or a quote; a code holds no quotes at all). EditMayusculas is the upper-case one.
// EditMascara follows a Qt input mask ("00000" for a postal code) and reads and writes
// its value as a whole number shown with leading zeros.

#include <QLineEdit>

class ValidadorTexto;

class EditTexto : public QLineEdit {
    Q_OBJECT
public:
    explicit EditTexto(QWidget* padre = nullptr);

    void setMayusculas(bool si);
    bool mayusculas() const;
    // Characters refused anywhere in the text.
    void setRechazados(const QString& caracteres);
    // Characters refused as the first character (a leading blank, a quote).
    void setRechazadosAlInicio(const QString& caracteres);

    // The marks the system never accepts in codes and names: double quote, single
    // quote, acute accent and backquote.
    static QString comillas();

private:
    ValidadorTexto* validador_;
};

class EditMayusculas : public EditTexto {
    Q_OBJECT
public:
    explicit EditMayusculas(QWidget* padre = nullptr);
};

class EditMascara : public QLineEdit {
    Q_OBJECT
public:
    explicit EditMascara(QWidget* padre = nullptr);
    explicit EditMascara(const QString& mascara, QWidget* padre = nullptr);

    void setMascara(const QString& mascara);
    // The characters typed, without the mask's blanks.
    QString valor() const;
    // The value as a whole number, 0 when empty or not a number.
    int entero() const;
    // Writes the number with leading zeros up to the mask's digits (123 -> "00123").
    void setEntero(int n);
};
