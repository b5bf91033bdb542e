#pragma once
// Writing off the small residual balances of receivables (CCSDO_/CCMOV_) or payables
// (CPSDO_/CPMOV_): every open balance whose national-currency balance lies within a
// range gets one credit movement under a control document that brings both its
// document-currency and its national-currency balance to zero.
//
// Each balance is one unit of work: its row is locked and read again, skipped when
// another run or workstation moved it out of the range meanwhile, and then credited and
// its movement written, both kept or neither. So two runs at once never credit one
// balance twice, and a run stopped half way leaves whole balances done.

#include <QString>
#include <QStringList>
#include <functional>

class FbDatabase;

struct OpcionesEliminacion {
    enum class Lado { Cobrar, Pagar };
    Lado lado = Lado::Cobrar;
    QString baseDatos;  // the company database's name, for a run on its own attachment
    QString usuario;
    QString clave;
    int fecha = 0;  // yyyymmdd of the credits and movements
    QString docControl;
    int concepto = 0;
    QString observaciones;
    double desde = 0.01;
    double hasta = 0.01;
    QString clientes;  // typed range of customers or suppliers; empty takes all

    // The condition of the typed range over c.Cliente (empty when it is blank); raises
    // ErrorRango for a text that is not a range.
    QString condicionRango() const;
    // The options with the connection data of the attachment given.
    static OpcionesEliminacion de(const FbDatabase& db);
};

struct ResultadoEliminacion {
    enum class Estado { Terminado, Cancelado, Fallido };
    Estado estado = Estado::Terminado;
    int total = 0;       // balances found in the range when the run began
    int procesados = 0;  // balances begun
    int eliminados = 0;  // balances credited
    QStringList errores;  // "%ld - %s" of each balance that failed
    QString error;        // what ended a failed run
};

class EliminaSaldos {
public:
    // Called before each balance (records begun, total); false asks the run to stop
    // before that balance.
    using Avance = std::function<bool(int actual, int total)>;
    // Each message as it happens ("%ld - %s").
    using Aviso = std::function<void(const QString&)>;

    // The whole run on the attachment given. Receivables skip balances at zero and go on
    // after a balance that fails; payables take zero balances too and stop at the first
    // failure (the run then ends Fallido with what was done kept).
    static ResultadoEliminacion ejecuta(FbDatabase& db, const OpcionesEliminacion& op, const Avance& avance,
                                        const Aviso& aviso = {});
    // Opens an attachment of its own with the options' credentials and runs there.
    static ResultadoEliminacion ejecutaPropia(const OpcionesEliminacion& op, const Avance& avance,
                                              const Aviso& aviso = {});
};
