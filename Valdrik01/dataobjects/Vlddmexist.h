#pragma once
// The stock object: every module moves stock (EXIST_, per article, warehouse and lot)
// through it. It never writes EXIST_ itself: each operation executes one of the stock
// procedures of the company database.
//
// All its work goes into one unit of work (runtime/UnidadTrabajo.h). Built on a query or
// a database it begins a unit of its own and keeps each operation at once (a document is
// kept when its last line was applied); given the caller's unit it joins it, and the
// stock moves with the caller's document or not at all.
//
// In a unit of its own no operation raises a database error to its caller: a failure is
// written to the activity log (source VldDMExist) and the operation returns; a failed
// line of a document leaves the other lines applied. In the caller's unit the failure is
// logged and raised, so the caller's document is never kept without its stock. A write
// conflict with another workstation (both touching the same stock or article row) is not
// a failure: the unit's retry policy runs the statement again; only when it still
// conflicts is it handled like any other failure. fallas() counts the statements that
// were given up, so a caller that must know can ask.
//
// The object also installs the stored procedures of the company database (cargaProcedures
// and its family), through the one installer of the schema verification.

#include <QString>
#include <QStringList>
#include <memory>

class FbDatabase;
class FbQuery;
class FbParam;
class FbField;
class FbError;
class cPNombres;
class UnidadTrabajo;

class cDMExist {
public:
    // On the company data set (only its database is used) or on the database itself.
    // The tag is accepted for the callers' sake and plays no part ("poneNombres" or "").
    explicit cDMExist(FbQuery& dataSet, const QString& etiqueta = QString());
    explicit cDMExist(FbDatabase& baseDatos, const QString& etiqueta = QString());
    // In the caller's unit of work.
    explicit cDMExist(UnidadTrabajo& unidad);
    ~cDMExist();
    cDMExist(const cDMExist&) = delete;
    cDMExist& operator=(const cDMExist&) = delete;

    // --- one movement on the running totals of one article, warehouse and lot. The code
    // is trimmed and upper-cased; a cost amount beyond +-999999999999.99 goes as 0.
    void aplicaSumas(const QString& codigo, int almacen, int lote, double cant1, double cant2,
                     double monto, int fecha);
    void aplicaResta(const QString& codigo, int almacen, int lote, double cant1, double cant2,
                     double monto, int fecha);
    void sumasSaldo(const QString& codigo, int almacen, int lote, double cant1, double cant2,
                    double monto, int fecha);
    void restaSaldo(const QString& codigo, int almacen, int lote, double cant1, double cant2,
                    double monto, int fecha);
    void sumaVentas(const QString& codigo, int almacen, int lote, double cant1, double cant2,
                    double monto, double venta);
    void sumaRemision(const QString& codigo, int almacen, int lote, double cant1, double cant2,
                      double monto, double venta);
    void sumaApartados(const QString& codigo, int almacen, int lote, double cant1, double cant2,
                       double monto, double venta);
    void sumaVentasInv(const QString& codigo, int almacen, int lote, double cant1, double cant2,
                       double monto, double venta, int fecha);
    void sumaRemisionInv(const QString& codigo, int almacen, int lote, double cant1, double cant2,
                         double monto, double venta, int fecha);

    // --- one stock row, on the row query (the code exactly as given)
    bool existeSaldo(const QString& codigo, int almacen, int lote);
    void Delete(const QString& codigo, int almacen, int lote);
    void Select(const QString& codigo, int almacen, int lote);
    FbParam& ParamByName(const QString& nombre);
    // A column of the row Select left open (null when there is none).
    const FbField& FieldByName(const QString& nombre) const;
    bool GetEof() const;
    void ExecSQL();
    void Open();
    // Keeps the row work of a unit of its own unless manual commit is on; forzaCommit
    // always does. Neither keeps anything in the caller's unit.
    void Commit();
    void forzaCommit();
    void StartTransaction();
    // Toggles manual commit of the row operations (the stock operations of a unit of its
    // own are always kept at once).
    void manualCommit();

    // Selling rate of the day in DOLAR_, 1 when the day has none or it is 0.
    double dameTCambioV(int fecha);

    // --- documents
    // Applies every line of the stored document to stock as its type requires; force
    // moves a delivery note's stock although an invoice already names it as origin.
    void aplicaDocto(int tipo, const QString& serie, int noDocto, int forza);
    // Takes the document's stock effect out again.
    void desaplicaDocto(int tipo, const QString& serie, int noDocto, int forza);
    // Applies one line through invAplicMovto / invAplicMovtoSdo, which also record its
    // average and last cost. A missing procedure makes aplicaMovto raise FbError.
    void aplicaMovto(int tipo, const QString& serie, int noDocto, int linea, const QString& codArt,
                     int almacen, int lote, double cant1, double cant2, double monto, double flete,
                     int fecha);
    void aplicaMovtoSdo(int tipo, const QString& serie, int noDocto, int linea,
                        const QString& codArt, int almacen, int lote, double cant1, double cant2,
                        double monto, double flete, int fecha);

    // --- stored procedures of the company database
    // Installs the 28 procedures of stock, journal entries, re-application and reports
    // (each replaced in place; a refused one keeps its previous text and is logged).
    void cargaProcedures();
    void cargaSumaInv();
    void cargaRestaInv();
    void cargaSumaApa();
    void cargaSumaVta();
    void cargaSumaRem();
    void cargaSumaSdo();
    void cargaRestaSdo();
    void cargaSumaVtaInv();
    void cargaSumaRemInv();
    void cargaAplicMovto();
    void cargaAplicMovtoSdo();
    void cargaVtasTotXClte01();
    void cargaComprasTotXProv01();
    void cargaInvExistALaFecha();
    void cargaKv3EtiquetasVivas();
    void cargaProcContabilidad();
    void cargaProcr0009ResumenMovtos();
    void cargaProcKv4EntraVSProd();
    void cargaProcAplExplMateriales();
    void cargaProcAdicionaEtiqueta();
    void cargaProcConPolAnalisis();
    void cargaReaplicaInv02();
    void cargaGenExist02();
    void cargaSATDevolProve01();
    // Drop one procedure (or group); a failure is logged.
    void borraSumaInv();
    void borraRestaInv();
    void borraSumaApa();
    void borraSumaVta();
    void borraSumaRem();
    void borraSumaSdo();
    void borraRestaSdo();
    void borraSumaVtaInv();
    void borraSumaRemInv();
    void borraAplicMovto();
    void borraAplicMovtoSdo();
    void borraVtasTotXClte01();
    void borraComprasTotXProv01();
    void borraInvExistALaFecha();
    void borraKv3EtiquetasVivas();
    void borraProcContabilidad();
    void borraProcr0009ResumenMovtos();
    void borraProcKv4EntraVSProd();
    void borraProcAplExplMateriales();
    void borraProcAdicionaEtiqueta();
    void borraProcConPolAnalisis();
    void borraReaplicaInv02();
    void borraGenExist02();
    void borraSATDevolProve01();

    // Statements given up since the object was built (each one is in the activity log).
    int fallas() const { return fallas_; }

private:
    enum class Forma { A, B, C };
    void construye();
    void resumen(int orden, Forma forma, const QString& codigo, int almacen, int lote, double cant1,
                 double cant2, double monto, double venta, int fecha, int linea);
    void movimiento(bool saldo, int tipo, const QString& serie, int noDocto, int linea,
                    const QString& codArt, int almacen, int lote, double cant1, double cant2,
                    double monto, double flete, int fecha);
    void documento(bool aplica, int tipo, const QString& serie, int noDocto, int forza);
    // Executes the query in the unit (the retry policy runs a conflict again) and, in a
    // unit of its own outside a document, keeps it. A failure is logged; in the caller's
    // unit it is raised, in its own it is counted and false returned.
    bool ejecutaPaso(FbQuery& q, int linea, int tipo, const QString& serie, int noDocto);
    // A failure that is not the engine's (a table name the settings refuse).
    void falla(const QString& mensaje, int linea, const QString& datos, int tipo = 0,
               const QString& serie = QString(), int noDocto = 0);
    void registra(const FbError& e, int linea, const QString& datos, int tipo = 0,
                  const QString& serie = QString(), int noDocto = 0);
    void instala(const QStringList& nombres);
    void borra(const QStringList& nombres, int linea);
    QString tabla(const char* codigo) const;
    bool propia() const;
    void conserva();

    FbDatabase* db_;
    std::unique_ptr<UnidadTrabajo> propiaUnidad_;
    UnidadTrabajo* unidad_ = nullptr;
    std::unique_ptr<FbQuery> qRenglon_, qProc_, qDocto_, qMovto_, qMovtoSdo_;
    std::unique_ptr<cPNombres> nombres_;
    QStringList procedimientos_;
    int manualCommit_ = 0;
    int fallas_ = 0;
    bool enDocumento_ = false;
};

