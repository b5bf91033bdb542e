#pragma once
// The program's start-up and shutdown, apart from main() so that tests can run it: the
// central data module, the main window and the login dialog; either the unattended batch
// processes that the command line names, or the login dialog and the message loop; at
// the end the module packages are unloaded.

#include <QString>

namespace arranque {

struct Switches {
    bool reaplicaInventario = false;            // "/reaplicainv"
    bool actualizaPerfilTransaccional = false;  // "/actpertrans"
    bool alguno() const { return reaplicaInventario || actualizaPerfilTransaccional; }
};

// The switches named anywhere in the command line (case-sensitive, also inside a longer
// word); none in a line of blanks.
Switches buscaSwitches(const QString& lineaComandos);

// The batch runners: load the package, create its module form by class name, run the
// process by name. Each lets its failure out (a package that does not load, a class that
// is not registered, a process the module form does not have).
void ejecutaReaplicaInventario();
void ejecutaActualizaPerfilTransaccional();

// Steps of the entry point. Interactive: always returns 0; an error that escapes is shown
// in the error box and ends the program. Batch (a switch given): no window ever opens,
// every message goes to the error log and standard error, and the result is 1 when a
// process failed, 0 otherwise.
int ejecutaPrograma(const QString& lineaComandos);

}  // namespace arranque
