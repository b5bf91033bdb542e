#pragma once
// Look-ups of document templates (filled in on take), feedlot shipment folios,
// production formulas and events.

#include "dialogs/TdSelFrame.h"

#include <functional>

class TdSelTemplate : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelTemplate(QWidget* padre = nullptr);
    QString textoTemplate;

    // Asks the value of one variable ("Ingresa el valor deseado", the name as prompt);
    // tests replace it, an empty function restores the input box.
    using PideValor = std::function<QString(const QString& nombre)>;
    static void setPideValor(PideValor f);

    // The template's text with every variable (identifier, name, identifier) replaced by
    // the value asked for it, in the order the variables appear.
    static QString llena(const QString& texto, const QString& identificador, const PideValor& pide);

protected:
    bool alTomar(const QList<int>& filas) override;
};

class TdSEngFolioVR : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSEngFolioVR(QWidget* padre = nullptr);
    int fecha = 0;

protected:
    bool alTomar(const QList<int>& filas) override;
};

class TdSelFormula : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelFormula(QWidget* padre = nullptr);
    QString formula;
    QString nombreFormula;
    int nivel = 0;

protected:
    bool alTomar(const QList<int>& filas) override;
};

class TdSelEvento : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelEvento(QWidget* padre = nullptr);
};
