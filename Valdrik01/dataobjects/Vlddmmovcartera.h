#pragma once
// What the movements of receivables (CCMOV_) and of payables (CPMOV_) share: one row per
// movement under a reference, a date and a line, its concept (CCCON_ / CPCON_) giving
// its nature, the select of one movement or of a reference's movements, the delete by
// concept, and the insert of a movement from one parameter struct. Every national-
// currency column of the interest, commission and capital amounts is computed by the
// statement as its amount times the exchange rate.
//
// The two differ in a few columns: receivables number the line inside the insert, compute
// the national-currency amount and keep the payment-receipt columns; payables read the
// line number first and take the national-currency amount from the caller.

#include "runtime/cDMGeneral.h"

#include <QString>
#include <array>

// One movement as the callers give it (the positional insertMovto of each object fills
// it); the national-currency amount and the payment-receipt columns are for the objects
// that keep them.
struct MovimientoCartera {
    QString referencia;
    int fecha = 0;
    int cliente = 0;  // the supplier for payables
    QString factura;
    int plazo = 0;
    int fecVto = 0;
    int tipo = 0;
    int divisa = 0;
    double importe = 0;
    double mnImporte = 0;
    // Receivables compute the national-currency amount as amount × rate; a caller that
    // knows it apart (a balance built at several rates) sets this and gives mnImporte.
    bool mnImporteDado = false;
    double tCambio = 1;
    QString observaciones;
    double pInteres = 0, pIntMoratorio = 0, capital = 0;
    double montoInteres = 0, montoIvaInt = 0, montoManejoCta = 0, montoIvaManCta = 0;
    double montoFonGar = 0, montoIntMor = 0, montoIvaIntMor = 0;
    double montoTotComis = 0, montoTotComisIva = 0, montoIsrRetInt = 0;
    int formaPago = 0, repDivisaPrincipal = 0, fechaPago = 0, agrupador = 0;

    // The part both positional insertMovto signatures share; the financing amounts in
    // their order: pInteres, pIntMoratorio, capital, montoInteres, montoIvaInt,
    // montoManejoCta, montoIvaManCta, montoFonGar, montoIntMor, montoIvaIntMor,
    // montoTotComis, montoTotComisIva, montoIsrRetInt.
    static MovimientoCartera de(const QString& referencia, int fecha, int parte,
                                const QString& factura, int plazo, int fecVto, int tipo,
                                int divisa, double importe, double tCambio,
                                const QString& observaciones,
                                const std::array<double, 13>& financiamiento);
};

class cDMMovCartera : public cDMGeneral {
public:
    // With mnImporteDado the national-currency amount is a parameter on both sides.
    void preparaInsert(bool mnImporteDado = false);
    void preparaDelete();
    // One movement with its concept's CargoAbono, by REFERENCIA, FECHA and RENGLON.
    void preparaSelect();
    bool existeMovto(const QString& referencia, int fecha, int renglon);
    // Opens on the select query every movement of one reference and date with its
    // concept's CargoAbono, for the caller to walk with GetEof, FieldByName and Next.
    void preparaDocto(const QString& referencia, int fecha);
    // Deletes the movements of one reference and date; with a type other than -1 only
    // those of that concept.
    void eliminaTipos(const QString& referencia, int fecha, int tipo);

    // The caller sets them once per document; every movement inserted or rewritten
    // afterwards carries them.
    int tipoDoc = 0;
    int noDocto = 0;
    QString serie;

protected:
    struct Definicion {
        const char* movimientos;  // CCMOV_ / CPMOV_
        const char* conceptos;    // CCCON_ / CPCON_
        bool cuentaPorCliente;    // receivables: line numbered in the insert, MNIMPORTE
                                  // computed, payment-receipt columns written
    };
    cDMMovCartera(FbQuery& consulta, Definicion d) : cDMGeneral(consulta), def_(d) {}
    cDMMovCartera(UnidadTrabajo& unidad, Definicion d) : cDMGeneral(unidad), def_(d) {}

    // Prepares the insert and binds the movement (the line too when the object numbers
    // it itself); the interest amounts as given: each object applies its own rule first.
    void asignaInsert(const MovimientoCartera& m, int renglon);
    // A national-currency column: its amount parameter times the exchange rate, both cast
    // so that the engine can type the product of two parameters.
    static QString mn(const char* columna);
    static bool casiCero(double v) { return v >= -0.01 && v <= 0.01; }
    const Definicion& definicion() const { return def_; }

private:
    QString textoSelect(bool documento) const;

    Definicion def_;
};
