#pragma once
// The lines of journal entries (CONP2_), from which balances and reports are
// computed: written, changed and deleted one by one in one unit of work. Built
// on the caller's query alone the object begins a unit of its own and keeps each
// statement at once; given the caller's unit it joins it and keeps nothing by
// itself. The select (one whole entry) runs on the caller's query.
//
// A line's dollar amount is its amount over its exchange rate, so a line with
// rate 0 is refused by the database; national-currency lines carry rate 1.

#include <QString>
#include <memory>

class FbDatabase;
class FbTransaction;
class FbQuery;
class FbParam;
class FbField;
class UnidadTrabajo;

class cDMPolDet2 {
public:
    // The query stays the caller's; the other statements work on its database.
    explicit cDMPolDet2(FbQuery& consulta);
    cDMPolDet2(UnidadTrabajo& unidad, FbQuery& consulta);
    ~cDMPolDet2();
    cDMPolDet2(const cDMPolDet2&) = delete;
    cDMPolDet2& operator=(const cDMPolDet2&) = delete;

    // The lines of the entry given by CLASEPOL, TIPOPOL, NUMPOL and FECHAPOL.
    void preparaSelect();
    void preparaUpdate();
    // MFECHA is the server's moment of the insert.
    void preparaInsert();
    void preparaDelete();

    // The parameter of the current statement (insert, delete, update; else the
    // select).
    FbParam& ParamByName(const QString& nombre);
    const FbField& FieldByName(const QString& nombre) const;
    // Executes the insert, delete or update of the current kind, then Commit. A
    // failure in a unit of its own rolls its work back; it reaches the caller.
    void ExecSQL();
    // Keeps the work of a unit of its own; the current kind becomes the select.
    void Commit();

    int getTipoActual() const { return tipoActual_; }

private:
    FbQuery& actual() const;
    void construye();
    void prepara(int tipo, FbQuery& q, const QString& sql);
    QString tabla() const;

    FbQuery* qSelect_;
    std::unique_ptr<UnidadTrabajo> unidad_;
    std::unique_ptr<FbQuery> qUpdate_, qDelete_, qInsert_;
    int tipoActual_ = 4;
};
