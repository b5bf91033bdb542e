#pragma once
// Table declarations: every table of a company database, and the few system tables,
// is one DefTabla written as data in a family file under schema/tablas/. The table
// generator (dmTablas) turns a declaration into the definition operation
// "tabla" + code and creates or upgrades the physical table from it.
//
// A family file registers its declarations at static-initialisation time:
//
//     #include "schema/DefTabla.h"
//     namespace {
//     using esquema::DefTabla;
//     const esquema::Familia familia(esquema::Conjunto::Empresa, "documentos", {
//         DefTabla{.codigo = "DOCOR_", .verifica = "siempre",
//                  .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; ...",
//                  .indices = "`PX2` (OriTipo, OriSerie, OriNoDocto, tipo)"},
//     });
//     }
//
// The texts keep the notation of the data dictionary: fields "`Name` TYPE [PK|NN]"
// separated by ';', types INTEGER, DOUBLE PRECISION, TIMESTAMP, VARCHAR(n) and
// BLOB SUB_TYPE n; indices "`PX2` [unique] [descending] [computed by] (list or
// expression)" separated by ';'. A text that does not parse never reaches the
// database: the declaration carries its errors and the generator reports them.

#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

namespace esquema {

// Which generator serves a declaration: GralTablas (system tables), VldTablas01
// (company tables), or the unit that keeps a table for its own coordination (Servicio:
// created by its user, never named by the verification run).
enum class Conjunto { Sistema, Empresa, Servicio };

// The field list of every generic code-and-name catalog.
inline constexpr const char* kGenerica = "generica";

// One table as written in a family file.
struct DefTabla {
    const char* codigo = "";  // "DOCTO_": the definition operation is "tabla" + codigo
    // When the verification run names this code: "siempre", "nunca", or groups of
    // module switches: "esRastro|esSalaCorte|esLogistica" (any of them on), a second
    // group after ';' when the run names the table again under other switches
    // ("esEmbutidos;esVentaEnRuta").
    const char* verifica = "siempre";
    const char* campos = "";   // the field list, or kGenerica
    const char* indices = "";  // the index list, empty when none
    const char* como = "";     // code of another declaration whose fields and indices
                               // this one takes instead of its own ("CLIEN_")
};

// One column of a parsed declaration; names and types upper-cased as the generator
// keeps them.
struct Campo {
    QString nombre;
    QString tipo;    // INTEGER, DOUBLE PRECISION, TIMESTAMP, VARCHAR, BLOB
    int tamano = 0;  // VARCHAR length, BLOB sub-type; 0 for the other types
    bool llave = false;
    bool nulo = true;
};

// One index of a parsed declaration: the declared name ("PX2") and the field list or
// expression as written.
struct Indice {
    QString nombre;
    QString campos;
    bool unico = false;
    bool descendente = false;
    bool calculado = false;
};

// A declaration after parsing.
struct Definicion {
    Conjunto conjunto = Conjunto::Empresa;
    QString familia;
    QString codigo;
    QString verifica;
    bool generica = false;
    QString como;
    QList<Campo> campos;
    QList<Indice> indices;
    QStringList errores;  // empty when the texts parsed

    // "tabla" + codigo: the name the generator matches against physical names.
    QString operacion() const { return QStringLiteral("tabla") + codigo; }
};

// The fields of the generic catalog definition.
QList<Campo> camposGenericos();

// Registers a family's declarations; meant for a namespace-scope object of a family
// file. Families are kept in the order of their names, declarations in written order.
class Familia {
public:
    Familia(Conjunto conjunto, const char* nombre, std::initializer_list<DefTabla> tablas);
};

// Every registered declaration of a set in definition order (families by name, then
// as written).
const std::vector<const Definicion*>& definiciones(Conjunto conjunto);
// The declaration of a code in a set, or null.
const Definicion* busca(Conjunto conjunto, const QString& codigo);
// Problems of the registry itself: a code declared twice in one set, a reference
// ("como") to a code that the set does not declare, a cycle of references.
QStringList erroresRegistro();

// Parsing, open for tests of the notation.
Definicion analiza(Conjunto conjunto, const QString& familia, const DefTabla& tabla);

// The name check of every identifier the generator puts into a statement: letters,
// digits, '_' and '$', at most 31 characters, not empty.
bool identificadorValido(const QString& nombre);

}  // namespace esquema
