#pragma once
// The name search of the accounting selectors: the trimmed text is split at blanks into
// alternatives and each alternative at "&" into terms; a row matches when, for one
// alternative, its name contains every term whatever the case. The terms reach the
// database only as bound values.

#include <QString>
#include <QStringList>
#include <vector>

class FbQuery;

class FiltroNombre {
public:
    // campo: the name column as the statement writes it; prefijo names the parameters,
    // so several filters can live in one statement.
    FiltroNombre(const QString& texto, const QString& campo, const QString& prefijo = QStringLiteral("fn"));

    bool vacio() const { return alternativas_.empty(); }
    // " AND (...)" to append to a WHERE, or empty text when there is no filter.
    QString condicion() const;
    // Binds the terms to a query whose statement holds condicion().
    void asigna(FbQuery& q) const;
    const std::vector<QStringList>& alternativas() const { return alternativas_; }

private:
    QString campo_;
    QString prefijo_;
    std::vector<QStringList> alternativas_;
};
