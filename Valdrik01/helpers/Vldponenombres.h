#pragma once
// The shared business helper: small look-ups and operations that every package needs,
// all run on one query of the caller (which fixes database and transaction) with the
// table names of one installation object.
//
// Every look-up first commits what the query's transaction holds, then replaces the
// query's statement: a caller never keeps a result of its own open on that query across
// a call, and never leaves on its transaction work it may want to roll back. A statement
// that cannot be opened reads as a missing row. Text keys are bound as parameters;
// integer keys go into the text as numbers.

#include <QString>
#include <initializer_list>
#include <utility>

class FbQuery;
class FbField;
class Instalacion;

class cPNombres {
public:
    // On the caller's query, with the global installation object / with the given one.
    // Neither is owned; both must outlive the helper.
    explicit cPNombres(FbQuery& consulta);
    cPNombres(FbQuery& consulta, Instalacion& instalacion);
    // Commits what the query's transaction still holds.
    ~cPNombres();
    cPNombres(const cPNombres&) = delete;
    cPNombres& operator=(const cPNombres&) = delete;

    void asignarInstalacion(Instalacion& instalacion) { this->instalacion = &instalacion; }

    // A field of the row a look-up left open on the query.
    const FbField& FieldByName(const QString& nombre) const;

    // --- documents
    // The highest Linea of the document's lines, 0 without lines; an empty series is the
    // series " ". The row stays open.
    int dameUltimoRenglon(int tipo, const QString& serie, int noDocto);
    // Whether an invoice (600) names the delivery note (700) as its origin; leaves the
    // first such invoice's series and number in `serie` and `noDocto` (empty and 0 when
    // none). Reads committed data through a transaction of its own.
    bool remisionFacturada(const QString& serie, int noDocto);

    // --- articles, stock and costs. The flag selects the supplies copy of the tables.
    // A package article (Paquete = 1) with at least one component.
    bool esKit(const QString& codArt);
    // Units 1 in stock of the article in that warehouse and lot (-1: all), 0 without
    // stock. Leaves the sums SaldoU1, SaldoU2 and SaldoImp open on the query.
    double dameExistencia(const QString& codArt, int almacen, int lote, bool insumos);
    // Average cost over all the article's stock; without stock (or a zero ratio) the
    // article's CtoPro, else its CtoUlt.
    double dameCostoP(const QString& codArt, bool insumos);
    // Average cost of one warehouse and lot (-1: all); the global average when the
    // company values stock globally ("restCostoGlobal") or the ratio gives nothing.
    double dameCostoP(const QString& codArt, int almacen, int lote, bool insumos);
    // Last cost CtoUlt; when 0, CtoPro; when that is 0 too, CtoRep.
    double dameCostoU(const QString& codArt, bool insumos);
    // Rate in percent of the article's first tax, 0 when the article or tax is missing.
    double dameImpto1(const QString& codArt);
    // Gives the article `anterior` the code `nuevo` (both trimmed and upper-cased) in every
    // table that names it, the kits' own codes included and the article itself last, in one
    // transaction of its own: all or nothing. False, with the reason in `motivo` and nothing
    // changed, when the new code is empty, the old one, or already an article's, when the
    // article does not exist, or when the database refuses a change. Tables this company
    // does not have are passed over.
    bool recodificaCodArt(const QString& anterior, const QString& nuevo, QString* motivo = nullptr);

    // --- labels (cutting rooms)
    // Copies the label readings of the source document (only the article's when a code
    // is given) to the target document and marks the labels: sold for a target that
    // takes goods out, in stock for entries and returns (100, 200, 800). A reading or
    // label that cannot be written is passed over.
    void copiaEtiquetas(int tipo, const QString& serie, int noDocto, int oriTipo,
                        const QString& oriSerie, int oriNoDocto, const QString& codArt);

    // --- members (public, as every caller reads them)
    Instalacion* instalacion = nullptr;
    FbQuery* query = nullptr;
    QString nombre;
    int codigo = 0;
    QString corto;
    QString seleccion;
    bool usaInsumos = false;
    QString archivoBuscado;
    QString serie;    // remisionFacturada: the invoice's series
    int noDocto = 0;  // remisionFacturada: the invoice's number

private:
    // Commits the query's open transaction and opens the statement on it; false when it
    // cannot be opened (the failure reads as no row).
    bool abre(const QString& sql,
              const std::initializer_list<std::pair<QString, QString>>& textos = {});
    void confirma();
    QString tabla(const QString& codigo, bool insumos = false) const;
    // CtoPro, CtoUlt and CtoRep of the article (trimmed and upper-cased), 0 when missing.
    void costosArticulo(const QString& codArt, bool insumos, double& ctoPro, double& ctoUlt,
                        double& ctoRep);
};
