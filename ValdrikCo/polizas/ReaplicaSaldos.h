#pragma once
// Rebuilding one fiscal year's account balances from its journal entries. The run owns
// its attachment and its transaction: the deletion of the year's balance rows, every
// entry applied again and the zero fill are kept together or not at all, so a cancelled
// or failed run leaves the balances exactly as they were.

#include <QString>
#include <QStringList>
#include <functional>

class FbDatabase;
class Instalacion;

struct OpcionesReaplicacion {
    QString baseDatos;  // the company database's name ("file" or "server:file")
    QString usuario;
    QString clave;
    int ejercicio = 0;
    // physical names, taken on the main thread
    QString tablaSaldos;
    QString tablaPolizas;
    QString tablaEjercicios;

    static OpcionesReaplicacion de(const FbDatabase& db, const Instalacion& inst, int ejercicio);
};

struct ResultadoReaplicacion {
    enum class Estado { Terminado, Cancelado, Fallido };
    Estado estado = Estado::Terminado;
    int registros = 0;  // lines applied (the procedure's running count)
    int total = 0;      // lines of the year
    QString error;
};

class ReaplicaSaldos {
public:
    // Called after every entry applied with the running line count and the year's total;
    // false asks the run to stop, which rolls it back.
    using Avance = std::function<bool(int actual, int total)>;

    // The whole run on the attachment given (the worker's own), in one transaction.
    static ResultadoReaplicacion ejecuta(FbDatabase& db, const OpcionesReaplicacion& op, const Avance& avance);
    // Opens an attachment of its own with the options' credentials and runs there.
    static ResultadoReaplicacion ejecutaPropia(const OpcionesReaplicacion& op, const Avance& avance);

    // Fiscal-year names (Periodo 0) by code, and the code of a name (the last one read
    // when several share it; 0 when none).
    static QStringList nombresEjercicios(FbDatabase& db, const Instalacion& inst);
    static int codigoEjercicio(FbDatabase& db, const Instalacion& inst, const QString& nombre);
};
