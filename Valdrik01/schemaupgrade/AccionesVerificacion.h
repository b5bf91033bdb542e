#pragma once
// Routines of other units that the schema verification runs by name at fixed places:
// the SAT catalog seeding after the accounting tables and after the last table. A unit
// registers each routine once, at static-initialisation time:
//
//     const bool registrada = verificacion::registraAccion(
//         "actualizaCatSATUC", [](TDMValdrik& dm) { dm.actualizaCatSATUC(); });
//
// A routine that no unit registered is skipped and named in the run's activity-log
// entry of routines not available. A routine that cannot do its work raises ErrorAccion:
// the run shows its text once, goes on with the next step and stays pending, so the next
// opening of the company tries again.

#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <vector>

class TDMValdrik;

namespace verificacion {

class ErrorAccion : public std::runtime_error {
public:
    explicit ErrorAccion(const QString& mensaje)
        : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje)
    {
    }
    QString mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

using Accion = std::function<void(TDMValdrik&)>;

bool registraAccion(const char* nombre, Accion accion);
// The registered routine of that name, or null.
const Accion* buscaAccion(const QString& nombre);

// Run right after the accounting group's last catalog table, in this order.
const QStringList& accionesCatalogosContables();
// The CFDI catalog refreshes after the last table, each with the code of its timing line.
struct Refresco {
    const char* accion;
    const char* codigo;
};
const std::vector<Refresco>& refrescosCatalogosCFDI();

}  // namespace verificacion
