#pragma once
// The installation settings as data: one row per key, in the order Instalacion::Lee
// reads them. Lee, Graba and the tests walk this one list, so a setting cannot be read
// and forgotten on saving (or the reverse) without the row saying so.
//
// Internal to the settings unit: other code reads the members of Instalacion.

#include "settings/Vldinsta.h"

#include <variant>
#include <vector>

namespace ajustes {

enum class Tipo : unsigned char {
    Texto,     // ReadString / WriteString
    Entero,    // ReadInteger / WriteInteger
    Doble,     // ReadFloat / WriteFloat
    Sencillo,  // ReadFloat narrowed to float, written widened
    Bandera,   // ReadInteger != 0 held as bool, written 0 or 1
    Flujo      // LogoBinario: written with WriteBinaryStream, never read
};

enum class Lectura : unsigned char {
    Clave,      // read from the store under `clave`
    Copia,      // takes the value of `fuente` (a member earlier in the order)
    Calculada,  // set by `calcula` without reading
    Vacia,      // emptied without reading
    Ninguna     // nothing on reading
};

enum class Escritura : unsigned char {
    Miembro,      // the member's value under `claveGraba` (or `clave`)
    OtroMiembro,  // the value of `fuenteGraba` under the member's key
    Omision,      // the row's default text, whatever the member holds
    Releida,      // read again from the store (same default), then written back
    Ninguna       // not written
};

using Miembro = std::variant<std::monostate, QString Instalacion::*, int Instalacion::*,
                             double Instalacion::*, float Instalacion::*, bool Instalacion::*>;

struct Ajuste {
    Tipo tipo = Tipo::Texto;
    const char* clave = nullptr;       // key read (and written, unless claveGraba is set);
                                       // the member's name for a row that is not read
    const char* claveGraba = nullptr;  // key written when it is not the one read
    Miembro miembro;
    const char* omisionTexto = "";     // UTF-8
    double omisionNumero = 0.0;
    QString Instalacion::* omisionMiembro = nullptr;  // default = that member's value now
    QString (*omisionCalculada)() = nullptr;          // default computed when read
    Lectura lectura = Lectura::Clave;
    Escritura escritura = Escritura::Miembro;
    Miembro fuente;                                   // Lectura::Copia
    Miembro fuenteGraba;                              // Escritura::OtroMiembro
    void (*calcula)(Instalacion&) = nullptr;          // Lectura::Calculada
    bool proveedor = false;          // section named by FEProveedor instead of asCapitulo
    bool secreto = false;            // stored enciphered
    bool parteNombre = false;        // a table name part: letters, digits and '_' only
    bool recalculaAlGrabar = false;  // copied or computed again before saving

    const char* claveEscrita() const { return claveGraba ? claveGraba : clave; }

    Ajuste sinGrabar() const;                   // read, never written
    Ajuste grabaOmision() const;                // written as its default
    Ajuste releeAlGrabar() const;               // re-read before it is written
    Ajuste grabaDe(Miembro otro) const;         // written with another member's value
    Ajuste omisionDe(QString Instalacion::* otro) const;
    Ajuste omisionCalculadaCon(QString (*f)()) const;
    Ajuste leeDeClave(const char* otra) const;  // read under another row's key
    Ajuste sinClave() const;                    // derived, no key, derived again on saving
    Ajuste deProveedor() const;
    Ajuste comoSecreto() const;
    Ajuste recalculada() const;                 // computed again on saving, not written
};

Ajuste texto(const char* clave, QString Instalacion::* m, const char* omision);
Ajuste entero(const char* clave, int Instalacion::* m, int omision);
Ajuste doble(const char* clave, double Instalacion::* m, double omision);
Ajuste sencillo(const char* clave, float Instalacion::* m, double omision);
Ajuste bandera(const char* clave, bool Instalacion::* m, int omision);
// A table name part read under its own key.
Ajuste parte(const char* clave, QString Instalacion::* m, const char* omision);
// A name part that copies another one on reading and is saved under its own key.
Ajuste copia(const char* clave, QString Instalacion::* m, QString Instalacion::* fuente);
// A name part that is always empty on reading.
Ajuste vacia(const char* clave, QString Instalacion::* m);
// A key written from a member that is read under another key.
Ajuste extra(const char* clave, QString Instalacion::* m);
// A member set on reading without a key; written under its name unless sinGrabar().
Ajuste fija(const char* nombre, Miembro m, Tipo tipo, void (*calcula)(Instalacion&));

#define AJ_TEXTO(m, omision) ajustes::texto(#m, &Instalacion::m, omision)
#define AJ_ENTERO(m, omision) ajustes::entero(#m, &Instalacion::m, omision)
#define AJ_DOBLE(m, omision) ajustes::doble(#m, &Instalacion::m, omision)
#define AJ_SENCILLO(m, omision) ajustes::sencillo(#m, &Instalacion::m, omision)
#define AJ_BANDERA(m, omision) ajustes::bandera(#m, &Instalacion::m, omision)
#define AJ_PARTE(m, omision) ajustes::parte(#m, &Instalacion::m, omision)
#define AJ_COPIA(m, f) ajustes::copia(#m, &Instalacion::m, &Instalacion::f)
#define AJ_VACIA(m) ajustes::vacia(#m, &Instalacion::m)
#define AJ_EXTRA(clave, m) ajustes::extra(clave, &Instalacion::m)

// The pieces of the reading order, each kept beside the settings of its family.
// Company identity, release, database and backup locations.
std::vector<Ajuste> identidad();
// The table name parts read in one run; otras() is read in the middle of it.
std::vector<Ajuste> nombresTablas(const std::vector<Ajuste>& otras);
// Secondary and supplies databases, payroll INI.
std::vector<Ajuste> otrasBases();
std::vector<Ajuste> cuentasBalance();
std::vector<Ajuste> imagenes();
std::vector<Ajuste> nombresUsuariosAlmacen();
std::vector<Ajuste> captionsArticulos();
std::vector<Ajuste> contabilidad();
std::vector<Ajuste> centroCostos();
std::vector<Ajuste> facturaElectronica();
std::vector<Ajuste> restricciones();
std::vector<Ajuste> ventasCaja();
std::vector<Ajuste> cheques();
std::vector<Ajuste> ventasDocumentos();
std::vector<Ajuste> industriaEngorda();
std::vector<Ajuste> ventasFolios();
std::vector<Ajuste> correoTextos();
std::vector<Ajuste> gastos();
std::vector<Ajuste> industriaEtiquetaTax();
std::vector<Ajuste> transferencias();
std::vector<Ajuste> ventasVendedores();
std::vector<Ajuste> nombresReportes();
std::vector<Ajuste> clasificacionesClientes();
std::vector<Ajuste> nombresClasifClientes();
std::vector<Ajuste> mismosFolios();
std::vector<Ajuste> industriaRastroWeb();
std::vector<Ajuste> ventasDivisaKits();
std::vector<Ajuste> comisionesBancarias();
std::vector<Ajuste> complementos();
std::vector<Ajuste> industriaEnLinea();

// Every row, in reading order.
const std::vector<Ajuste>& tabla();

// The default of a text row at this moment (a member's value, a computed text or the
// literal), before the store's one-blank rule.
QString omisionTexto(const Ajuste& a, const Instalacion& i);

// The central data module's company connection, on which Graba and the operations
// that store one setting write; an ErrorInstalacion when no company is open.
FbDatabase* baseDatosCentral();

// The folder of the running executable, without a trailing separator.
QString carpetaPrograma();

// Why a name part is refused, naming its key and the value (never a secret).
QString mensajeParteInvalida(const QString& clave, const QString& valor);

}  // namespace ajustes
