#pragma once
// The global invoice without widgets: an ordinary invoice (type 600) issued to the public
// in general that gathers delivery notes (type 700), one invoice line per note, with the
// note's taxes (MIMRE_) and an origin row (DOCOR_) per line, plus the SAT global data
// (periodicity, months, year) that CFDI 4.0 asks of such an invoice.
//
// The screen is thin over this object: it opens or creates the header, asks for the
// notes of a filter, and saves. A save is one unit of work: the lines, their taxes and
// origins and the header are kept together or not at all, and a note that another
// invoice already gathered is left out inside that same unit (its header row is locked
// first), so no note is ever invoiced twice, whatever the filter showed.

#include <QDate>
#include <QString>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

class FbDatabase;
class Instalacion;
class UnidadTrabajo;

namespace facturaglobal {

constexpr int kTipoFactura = 600;
constexpr int kTipoRemision = 700;
constexpr const char* kFuente = "VldFacturGlobalCFDI33";

// The SAT catalogues of the global information: code and name, in catalogue order.
struct OpcionSat {
    QString codigo, nombre;
};
const std::vector<OpcionSat>& periodicidades();
const std::vector<OpcionSat>& meses();
bool esCodigoDe(const std::vector<OpcionSat>& lista, const QString& codigo);

// The filter of the delivery notes. Range texts as users type them ("1,2,9-13,!5").
struct FiltroRemisiones {
    QDate fecIni, fecFin;
    QString series, numeros, clientes, rfcs;
    bool soloVivos = true;
    bool ajusteNegativos = false;
};

// One row of the results: a note found by the filter, or a line of a stored invoice.
struct FilaGlobal {
    int tipo = kTipoRemision;
    QString serie;  // trimmed
    int noDocto = 0;
    QDate fecha;
    double subtotal = 0, descto = 0, impto1 = 0, impto2 = 0, total = 0;
    std::optional<double> totalOri;  // the note's total before any adjustment
};

// The notes of the filter, one row per note, amounts rounded to cents; with the negative
// adjustment when the filter asks for it. A range text that cannot become a condition
// raises ErrorRango; a database failure raises FbError.
std::vector<FilaGlobal> seleccionaRemisiones(FbDatabase& baseDatos, Instalacion& instalacion,
                                             const FiltroRemisiones& filtro);

// Spreads the notes with negative totals over the positive ones, since a CFDI concept
// cannot be negative: sumaTotal is the sum of every total, sumaPositivos that of the
// totals above 0.01. A zero or negative note becomes subtotal 1, discount 1, total 0.
void ajustaNegativos(std::vector<FilaGlobal>& filas, double sumaTotal, double sumaPositivos);

// Header fields of the global invoice that the screen captures.
struct EncabezadoGlobal {
    int fecha = 0;  // yyyymmdd
    int cliPro = 0;
    QString nombre, regFed;
    int metodoPago = 0;
    QString periodicidad, meses;
    int annio = 0;
    QString observ;
};

// A save refused before anything was written: the text and caption to show.
class ErrorGlobal : public std::runtime_error {
public:
    ErrorGlobal(const QString& texto, const QString& titulo);
    const QString& texto() const { return texto_; }
    const QString& titulo() const { return titulo_; }

private:
    QString texto_, titulo_;
};

// What a save kept: the lines written and the notes left out because another invoice
// had gathered them meanwhile.
struct ResultadoGrabacion {
    int lineas = 0;
    std::vector<FilaGlobal> excluidas;
};

class FacturaGlobal {
public:
    FacturaGlobal(FbDatabase& baseDatos, Instalacion& instalacion);

    // The header of a stored invoice; no value when none.
    std::optional<EncabezadoGlobal> lee(const QString& serie, int noDocto) const;
    // Writes the header of a new global invoice dated `fecha` under the number the
    // numbering rules give for the typed one (the insert reserves it: a number taken
    // meanwhile moves on). Returns the number kept.
    int insertaDocumento(const QString& serie, int noDocto, int fecha, const QString& observ);
    // The lines of a stored invoice as results rows (with their origin notes).
    std::vector<FilaGlobal> renglones(const QString& serie, int noDocto) const;
    // Writes the lines, taxes and origins of the rows and the header in one unit of work.
    // Refuses (ErrorGlobal, nothing written) a CFDI 4.0 invoice without valid months or
    // periodicity; a database failure undoes everything and is raised (FbError).
    ResultadoGrabacion graba(const QString& serie, int noDocto, const EncabezadoGlobal& encabezado,
                             const std::vector<FilaGlobal>& filas);

private:
    void grabaRenglon(UnidadTrabajo& u, const QString& serieBD, int noDocto, int linea, const FilaGlobal& f);

    FbDatabase& db_;
    Instalacion& instal_;
};

}  // namespace facturaglobal
