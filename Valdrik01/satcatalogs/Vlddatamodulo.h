#pragma once
// The SAT catalogs of a company database: grouping codes of accounts, banks, the
// currencies and payment methods of the electronic accounting, and the CFDI catalogs
// (uses, tax regimes, payment forms, currencies, products and services, units,
// countries, relation types, hazardous materials, trailer types).
//
// The rows ship with the program as data files of the folder datos/sat beside the
// executable (VALDRIK_DATOS_SAT names another folder), written by scripts/catalogos-sat
// from the SAT's published lists, with manifiesto.txt giving each file's edition and
// row count. The rows that are the program's own (not the SAT's) are carried in code.
//
// Seeding merges a catalog into its table and never empties it: each catalog is one
// transaction of prepared UPDATE OR INSERT ... MATCHING (CODIGO) that writes only the
// rows whose owned columns differ, so rows the user added, columns the catalog does
// not own and codes the SAT withdrew survive, and readers never see the table empty.
// The edition is recorded per company in the settings store (section "Catalogos SAT",
// key the table code) after the commit; a catalog whose recorded edition matches and
// whose table holds at least its rows is skipped without reading it.

#include "schemaupgrade/AccionesVerificacion.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class FbDatabase;

namespace catalogosSat {

// A catalog that could not be seeded: its transaction was rolled back and no edition
// was recorded. The text is for the user.
class ErrorCatalogoSat : public verificacion::ErrorAccion {
public:
    using verificacion::ErrorAccion::ErrorAccion;
};

struct Columna {
    const char* nombre;
    bool entero;
};

// One catalog table: its code, the verification routine that seeds it, its data file
// (none when all its rows are the program's own) and the columns it owns, the key
// first.
struct Catalogo {
    const char* codigo;
    const char* rutina;
    const char* archivo;
    std::vector<Columna> columnas;
    bool contable;  // seeded only for companies with the accounting module
};
const std::vector<Catalogo>& catalogos();
const Catalogo* catalogo(const QString& codigo);

// One row: a value per owned column, null as no value.
using Fila = std::vector<std::optional<QString>>;

// The program's own rows of a catalog (reviewed by hand; none for most catalogs).
const std::vector<Fila>& filasPropias(const QString& codigo);

// The folder of the data files.
QString carpetaDatos();

// The rows and the edition of one catalog as the program carries them: its data file,
// checked against the manifest, followed by its own rows.
struct Contenido {
    QString edicion;
    std::vector<Fila> filas;
};
Contenido lee(const Catalogo& c);

inline const QString kSeccion = QStringLiteral("Catalogos SAT");

struct Resultado {
    bool omitido = false;  // its edition was already there
    int escritas = 0;      // rows inserted or changed
    QString edicion;
};
// Seeds one catalog into the company table of that code (named from the settings).
Resultado siembra(FbDatabase& baseDatos, const QString& codigo);

}  // namespace catalogosSat
