// The tables that serve the system rather than the company's business: the connection
// registry, the usage-statistics queue and the two tables of the SAT mass download.
// GralTablas serves them; the verification run names them first, always.
#include "schema/DefTabla.h"

namespace {

using esquema::DefTabla;

const esquema::Familia sistema(
    esquema::Conjunto::Sistema, "sistema",
    {
        DefTabla{.codigo = "GRSIS_",
                 .verifica = "siempre",
                 .campos = "`IdConexion` INTEGER PK; `FechaHora` TIMESTAMP; `SisVersion` INTEGER; "
                           "`Sistema` VARCHAR(4096); `empresa` VARCHAR(4096); "
                           "`UsuarioSistema` VARCHAR(20)."},
        DefTabla{
            .codigo = "GRSTA_",
            .verifica = "siempre",
            .campos = "`uuid` VARCHAR(255) PK; `linea` INTEGER PK; `fecha` TIMESTAMP; "
                      "`sistema` VARCHAR(512); `empresa` VARCHAR(512); `cianom` VARCHAR(512); "
                      "`rfcclave` VARCHAR(20); `usuario` VARCHAR(20); `ip` VARCHAR(30); "
                      "`nomPantalla` VARCHAR(255); `nomcontrol` VARCHAR(255); `enviado` INTEGER; "
                      "`fecenviado` TIMESTAMP; `idconexion` INTEGER; `conexion` VARCHAR(512).",
            .indices = "`PX2` (enviado, uuid, linea); `PX3` (fecha, uuid, linea)."},
        DefTabla{
            .codigo = "DMESA_",
            .verifica = "siempre",
            .campos = "`idSolicitud` VARCHAR(80) PK; `FecSolicitud` TIMESTAMP; `FecIni` INTEGER; "
                      "`FecFin` INTEGER; `tipoSolicitud` INTEGER; `estadoDescarga` INTEGER; "
                      "`CantPaquetes` INTEGER; `CantCFDI` INTEGER; `UltVerificacion` TIMESTAMP; "
                      "`FecTerminado` TIMESTAMP; `RFCEmisor` VARCHAR(20)."},
        DefTabla{.codigo = "DMDSA_",
                 .verifica = "siempre",
                 .campos = "`idSolicitud` VARCHAR(80) PK; `idPaquete` VARCHAR(80) PK; "
                           "`archivo` BLOB SUB_TYPE 0; `descargado` INTEGER; `tamano` INTEGER; "
                           "`aplicadasistema` INTEGER; `fecDescargado` TIMESTAMP; "
                           "`fecAplicado` TIMESTAMP."},
    });

}  // namespace

namespace {

// One row whose lock, held for the whole run, keeps two workstations from verifying
// the same database at once; it keeps who verified last.
const esquema::Familia servicio(
    esquema::Conjunto::Servicio, "servicio",
    {
        esquema::DefTabla{.codigo = "GRVER_",
                          .verifica = "nunca",
                          .campos = "`Id` INTEGER PK; `IdConexion` INTEGER; `FechaHora` TIMESTAMP; "
                                    "`UsuarioSistema` VARCHAR(20); `SisRelease` VARCHAR(20)."},
    });

}  // namespace
