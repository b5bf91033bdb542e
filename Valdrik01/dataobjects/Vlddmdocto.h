#pragma once
// The header of one document type (DOCTO_) with its export data (DOCEX_), and the
// generation of a new document's lines from the documents it was made from.
//
// Header and export statements are made from the table declarations at each prepare
// (their parameters start empty but the document type, which the object binds). A
// statement that cannot be built or prepared is written to the activity log and raised
// again as "<line> - <message>".
//
// Line generation (generaMovtos and its variants) writes the lines, the released
// delivery-note charges and the document's stock in the object's unit of work: one
// operation, kept at its end in automatic mode with a unit of its own, with the caller's
// document otherwise. A read that fails stops it (nothing half-generated is kept).

#include "runtime/cDMGeneral.h"

#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class cDMMovto;
namespace generacion {
struct FilaOrigen;
enum class Forma;
}  // namespace generacion

class cDMDocto : public cDMGeneral {
public:
    cDMDocto(FbQuery& consulta, int tipoDocto);
    // In the caller's unit of work.
    cDMDocto(UnidadTrabajo& unidad, int tipoDocto);
    ~cDMDocto() override;

    // --- header statements
    void preparaInsert();
    void preparaUpdate();  // leaves HoraIni and MetodoPago as they are
    void preparaDelete();  // the header row only
    // The header with its commercial terms and export data (null when missing); a header
    // column read by name gives the DOCTO_ value.
    void preparaSelect();

    // --- export data of the document (DOCEX_); they share the insert, update and delete
    // statements with the header
    void preparaInsertExp();
    void preparaUpdateExp();
    void preparaDeleteExp();
    bool existeExp(const QString& serie, int noDocto);
    void despreparaExp();

    // --- line generation
    // Writes the lines of the document's origins (DOCOR_) wherever they are kept, breaks
    // kits when the header asks for it, leaves out what stock cannot cover (listed in an
    // "Observaciones" box), releases unpaid delivery-note charges and moves the
    // document's stock. Returns the number of origins (0: none).
    int generaMovtos(const QString& serie, int noDocto, int fecha, int almacen);
    // A delivery note's lines from the invoice (600) it supplies; 1 when the invoice
    // exists, 0 otherwise (no line written, no stock moved).
    int generaMovtosDocBol(const QString& serie, int noDocto, int fecha, int almacen,
                           const QString& serieFac, int noDoctoFac);
    // The lines of the document's origins kept in another company's database (DOCOR_
    // with IAdic 2), then the document's stock.
    void generaMovtosDBAdicional(const QString& serie, int noDocto, int fecha, int almacen);
    // One line per component of a kit, numbered upward from `linea`, written through the
    // given line object (built for the document's type); no stock moves.
    void desglosaKitEnMovto(cDMMovto& movto, int linea, int tipo, const QString& serie, int noDocto,
                            const QString& codArt, double cant1, double cant2);

    // --- figures of an invoice line (or of an article net of its delivery notes) for
    // delivery-note generation; always 0, the figures are left in the members below
    double dameCantMov(const QString& serie, int noDocto, const QString& serieGen, int noDoctoGen,
                       const QString& codArt, int bandera, int linea);
    // Closes the observation query when a generation run holds one open (its work is the
    // run's unit's).
    void preparaObsDet(int, const QString&, int, int, int, const QString&, int, int, double, int,
                       int, int, int, int);

    // The observation query exists only during a generation run.
    FbQuery* obsDet() const { return obsDet_.get(); }
    // What the last generation run left out and why ("El Artículo ... no se adicionó por
    // falta de existencia"), for the caller to show under "Observaciones".
    const QStringList& observaciones() const { return observaciones_; }

    // Figures left by dameCantMov.
    double movPUnit = 0, movCant1 = 0, movCant2 = 0, movMonto = 0, movImpto1 = 0, movImpto2 = 0;
    double movIDescto = 0, movMNPUnit = 0, movMNMonto = 0, movMNImpto1 = 0, movMNImpto2 = 0;
    double movMNIDescto = 0;

private:
    void preparaHeader(int tipo, const std::function<QString()>& texto, int lineaLog);
    void registraError(const QString& mensaje, int linea, const QString& datos,
                       const QString& serie = QString(), int noDocto = 0) const;
    // Opens a statement on the auxiliary query with SERIE, TIPO (the object's type) and
    // NODOCTO (noDocto, or consultado when given) bound where it names them; a failure is
    // logged under the line and raised.
    bool abreAuxiliar(const QString& sql, const QString& serie, int linea, int fecha,
                      const QString& serieLog, int noDocto, int consultado = -1);
    int cuenta(const QString& sql, const QString& serie, int linea, int fecha,
               const QString& serieLog, int noDocto, int consultado = -1);
    // Takes out the receivables charge of a delivery note (reference and date) when
    // nothing has been paid on it.
    void liberaCargosRemision(const QString& referencia, int fecha);
    // Inserts one generated line; `cuentaObs` also copies the account and remarks.
    void escribeLinea(cDMMovto& movto, const generacion::FilaOrigen& fila, generacion::Forma forma,
                      double tasaImpto1, const QString& serie, int noDocto, int linea, int almacen,
                      double costoP, double costoU, bool cuentaObs, int lineaLog, int fecha);
    // The lines of the IAdic 1 (secondary database) and IAdic 2 (other company) origins;
    // the number of lines written.
    int copiaSecundaria(const QString& serie, int noDocto, int fecha, int almacen);
    int copiaAdicional(const QString& serie, int noDocto, int fecha, int almacen);
    // Copies the plain lines of each listed origin from a line table of another database.
    int copiaOrigenesExternos(FbDatabase& origen, const QString& tablaLineas,
                              const std::vector<std::array<QVariant, 3>>& origenes,
                              const QString& serie, int noDocto, int fecha, int almacen,
                              int lineaLog);
    void aplicaInventario(const QString& serie, int noDocto);

    std::unique_ptr<FbQuery> obsDet_;
    QStringList observaciones_;
};
