#pragma once
// The general personalisation screen as data: its 27 pages and, per page, every control
// with its caption, the settings key it edits, how it shows and reads back the member,
// and whether the text is trimmed. The member, its type and its default are those of the
// settings object (Instalacion) under that key, so the screen keeps no list of its own.
//
// Headless: the conversions between a member and what its control shows are here, the
// widgets in the screen.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class Instalacion;

namespace instalg {

enum class Tipo {
    Casilla,        // check box: checked when not 0; 1 or 0
    Texto,          // text as typed
    Clave,          // text shown masked (a secret)
    Codigo,         // whole number shown in decimal, read by whole-number conversion
    Importe,        // real in general notation, read by decimal conversion
    Numero,         // numeric editor (integer or real member; integers truncated)
    Lista,          // drop-down: the item whose index is the member
    ListaTexto,     // drop-down whose text is stored
    ListaClave,     // drop-down of "key=name" items: the key is stored
    Radio,          // radio group: the index
    Fecha,          // yyyymmdd number shown as a date
    FechaTexto,     // text holding yyyymmdd, shown as a date
    TextoEntero,    // text holding a whole number, edited as a number
    Multilinea,     // whole text, line breaks included
    ListaComas,     // one line per comma-separated item
    ListaBarras,    // one line per "|"-separated item; lines trimmed on saving
    Etapas,         // the feedlot transition days ("1|1|0|0|0")
    Terna,          // three whole numbers "%ld,%ld,%ld" in three fields
    ModoFE,         // FEUsar and FEVersion in one list
    PersonaFiscal,  // Persona Moral (0) / Persona Fisica (1)
    Decimales,      // XML decimals: below 1 saved as 2
    Unidad,         // at most its first three characters
    SoloMuestra     // shows a session value; never saved
};

// The catalogue a look-up field holds a code of: which selection its button (and F9)
// opens and which name its label shows.
enum class Busqueda {
    Ninguna,
    ConceptoCC,        // receivables concept, flag off
    ConceptoCCSignos,  // receivables concept, flag on
    ConceptoCP,
    ConceptoCPSignos,
    TipoDirectorio,
    TipoCliente,
    TipoProveedor,
    Divisa,
    EngConcEntrada,
    EngConcSalida,
    ConcEntrada,
    ConcSalida,
    Linea,
    ClaseDirectorio,
    ClaseProveedor,
    ClaseCliente,
    Almacen,
    Articulo,           // with its name check
    ArticuloSinNombre,  // without (vComicBancArtic shows the chosen name)
    Impuesto,
    Retencion,
    TipoPrecio,
    Cliente,
    Lineas,             // several, joined with ","
    SeriesRemision,     // several delivery-note series
    SerieEntrada,       // stock-entry series (100)
    SerieSalida,        // stock-exit series (500)
    SerieRemision       // delivery-note series (700)
};

struct Control {
    QString pagina;     // navigation item of its page
    QString grupo;
    QString nombre;     // the control's object name
    QString titulo;     // its caption
    QString clave;      // settings key ("" for SoloMuestra)
    Tipo tipo = Tipo::Texto;
    bool recortado = false;
    QStringList opciones;  // items of lists and radio groups
    Busqueda busqueda = Busqueda::Ninguna;
    bool f9 = false;       // F9 opens its look-up
};

// The label that shows the name of a look-up field's entry ("" when it has none).
QString etiquetaNombre(const Control& c);
// True when the field's kind checks the typed code's name on leaving it.
bool revisaNombre(Busqueda b);
// Whole-number reading of a typed code: blanks skipped, an optional sign and the digits
// up to the first other character; a text that does not begin with a number is 0.
int codigoTecleado(const QString& texto);

struct Pagina {
    QString item;      // navigation item (dxNBI...)
    QString titulo;    // its caption
    QString layout;    // page layout control (dxLC...)
};

const std::vector<Pagina>& paginas();
const std::vector<Control>& controles();

// True when the key names a member of the settings object that the table can bind.
bool enlazado(const QString& clave);
// A setting's member as text, and set from a text, by its key (any screen of the
// configuration that edits members by key).
QString textoAjuste(const QString& clave, const Instalacion& i);
void ponTextoAjuste(const QString& clave, Instalacion& i, const QString& t);
// True when the member edited by a numeric editor holds whole numbers.
bool esEntero(const QString& clave);

// What the control shows of the member: a bool (Casilla), a QString (texts, lines
// joined by "\n"), an int index (lists, radios), a QDate (dates), a double (Numero),
// or for Terna a QStringList of three texts.
QVariant muestra(const Control& c, const Instalacion& i);
// Stores what the control holds (same shapes as muestra) into the member.
void asigna(const Control& c, Instalacion& i, const QVariant& valor);

}  // namespace instalg
