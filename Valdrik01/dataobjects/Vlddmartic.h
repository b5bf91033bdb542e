#pragma once
// The article catalog (ARTIC_). The article maintenance screen
// inserts, changes, deletes, walks and lists articles; the sales and purchase
// screens read one article with the names of its units, lines, taxes and
// classifications; the spreadsheet import finds articles by code, bar code or
// supplier model code and raises their price, line and costs.
//
// Each statement is built on its first use and kept prepared for the object's
// life. Codes are compared trimmed and upper-cased.

#include "runtime/cDMGeneral.h"

#include <QString>
#include <QStringList>

class cDMArtic : public cDMGeneral {
public:
    explicit cDMArtic(FbQuery& consulta);
    explicit cDMArtic(FbDatabase& baseDatos);
    // In the caller's unit of work.
    explicit cDMArtic(UnidadTrabajo& unidad);

    // The 106 columns the object writes, in statement order.
    static const QStringList& columnas();

    void preparaInsert();
    void preparaUpdate();
    void preparaDelete();
    // One article with the names of what its codes point at, by CODIGO.
    void preparaSelect();
    // Codigo and Nombre of every article, ordered by ordenLista as it was when
    // the list was first prepared.
    void preparaListas();

    bool siExiste(const QString& codigo);
    // Existence tests on the auxiliary query, which stays open on the article's
    // Codigo, CodBarra and CodProv. An empty article code is looked up as " "; an
    // empty bar or model code as the empty text.
    bool existeCodArtic(const QString& codigo);
    bool existeCodBarra(const QString& codBarra);
    bool existeCodModelo(const QString& codModelo);

    void deleteRecord(const QString& codigo);
    void actualizaPrecioPub(const QString& codigo, double precio);
    void actualizaLinea(const QString& codigo, int linea);
    // Raises the average, last and replacement costs; none of them ever goes down
    // here.
    void actualizaCostos(const QString& codigo, double ctoPro, double ctoUlt, double ctoRep);

    // A plain column name of ARTIC_.
    QString ordenLista = QStringLiteral("Codigo");

private:
    void construye();
    bool existe(const char* columna, const QString& valor);
};
