#pragma once
// The chart of accounts of the company: reading, saving with the inheritance of the
// major-account attributes, deleting, copying a branch, re-coding accounts in every
// accounting table, and naming accounts. Each write is one transaction, committed once
// or rolled back whole; refusals are ErrorContable with the text for the user.

#include "cuentas/ClaveCuenta.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>
#include <vector>

class FbDatabase;
class FbQuery;
class Instalacion;

struct Cuenta {
    ClaveCuenta clave;
    QString nombre;
    QString nomExt;
    int tipoCta = 0;
    int subTipo = 0;
    int naturaleza = 0;
    int tomaCat = 0;
    int operAdic = 0;
    int divisa = 0;
    int cenCos = 0;
    int nivCap = 0;
    int depto = 0;
    int clase = 0;
    int conFlujo = 0;
    QString agrupaSAT;
};

// One row of the selector's listing.
struct FilaCuenta {
    ClaveCuenta clave;
    QString nombre;  // indented by depth: 3, 6, 9 and 11 blanks below the major account
    QString nomExt;
};

struct ResultadoCopia {
    int copiadas = 0;
    QList<ClaveCuenta> omitidas;  // already present under the target, left as they were
};

struct ResultadoRecodificacion {
    QList<QPair<QString, int>> filasPorTabla;  // physical table, rows re-coded
};

class CatalogoCuentas {
public:
    CatalogoCuentas(FbDatabase& db, const Instalacion& inst);

    QString tabla() const;

    std::optional<Cuenta> lee(const ClaveCuenta& clave) const;
    // Every key of the table in key order.
    std::vector<ClaveCuenta> claves() const;
    bool existe(const ClaveCuenta& clave) const { return lee(clave).has_value(); }
    // Rows whose levels equal the key's non-zero levels (zero levels unconstrained).
    int coincidencias(const ClaveCuenta& clave) const;
    bool tieneSubNiveles(const ClaveCuenta& clave) const { return coincidencias(clave) >= 2; }
    bool esUltimoNivel(const ClaveCuenta& clave) const { return coincidencias(clave) == 1; }

    // A new account: type, sub-type, nature and catalogue from its major account (or the
    // given defaults when it has none), everything else 0.
    Cuenta nueva(const ClaveCuenta& clave, const Cuenta* atributosMayor = nullptr) const;
    // Inserts (nueva) or updates the account; a major account passes its type, sub-type,
    // nature, catalogue and cost-centre switch on to all its sub-accounts in the same
    // transaction. A key already present is refused on insert.
    void graba(const Cuenta& cuenta, bool esNueva);
    // Refused while the account has sub-levels.
    void borra(const ClaveCuenta& clave);

    // Creates again under the target every account below the source (same depth,
    // 1 to 4). Accounts already present under the target are skipped and listed.
    ResultadoCopia copiaRama(const ClaveCuenta& origen, const ClaveCuenta& destino);

    // Gives the accounts of the list ("1102-2,1103") the new key in the chart, cheque
    // ranges, journal lines, generated lines, balances, budgets, fixed assets and bank
    // accounts. Refused, with nothing changed, when the new key is in the chart already
    // or would merge several chart rows; any failure rolls everything back.
    ResultadoRecodificacion recodifica(const QString& cuentas, const QString& nueva);
    // The accounts of a list text, each with the number of levels written.
    static QList<QPair<ClaveCuenta, int>> separaLista(const QString& cuentas);

    // Sets the sub-type of every account (any depth) of the given type whose major
    // account is in the list ("1101,1102") or range ("5000:5999"); returns the rows.
    int aplicaSubTipos(const QString& mayores, int tipoCta, int subTipo);

    // The names of the major account and of levels 2 to 5 that have one, joined by
    // ", "; empty when the account itself is not in the table.
    QString nombreCompleto(const ClaveCuenta& clave, const QString& tabla = QString()) const;
    // The account's own name, empty when there is no such row.
    QString nombreCuenta(const ClaveCuenta& clave, const QString& tabla = QString()) const;

    // The accounts of the first five levels, narrowed by the name search and, when
    // ctaMayor is not 0, to that major account.
    std::vector<FilaCuenta> listado(const QString& filtro, int ctaMayor,
                                    const QString& tabla = QString()) const;

private:
    static QString condicionClave(const QString& prefijo, int niveles = ClaveCuenta::kNiveles);
    static void asignaClave(FbQuery& q, const QString& prefijo, const ClaveCuenta& c,
                            int niveles = ClaveCuenta::kNiveles);
    static Cuenta deFila(const FbQuery& q);
    // Binds the account's data columns and the mark of who changed it and when.
    static void asignaDatos(FbQuery& q, const Cuenta& c);
    // The Nombre of the row of table t with exactly that key; nothing when there is none.
    static std::optional<QString> nombreDe(FbQuery& q, const QString& t, const ClaveCuenta& clave);

    FbDatabase& db_;
    const Instalacion& inst_;
};
