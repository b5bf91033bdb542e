// Processed-meat formulas and the costing of each production lot by phase, the day's
// liquidation of route sellers with its temporary documents, the bank deposits of route
// sales and the containers placed with customers for collection.
#include "schema/DefTabla.h"

namespace {

using esquema::DefTabla;

const esquema::Familia produccion(esquema::Conjunto::Empresa, "produccion", {
    DefTabla{.codigo = "MCBAD_", .verifica = "esContenedores",
             .campos = "`CliPro` INTEGER PK; `CodArt` VARCHAR(20) PK; `FecAsig` INTEGER; "
                       "`Estado` VARCHAR(255); `Entrego` INTEGER; `Recibio` INTEGER; "
                       "`DiaRec` VARCHAR(7); `Ruta` INTEGER; `OrdenRec` INTEGER; "
                       "`Capacidad` DOUBLE PRECISION; `DiasMantto` INTEGER; `FecUltMan` INTEGER."},
    DefTabla{.codigo = "MCBMV_", .verifica = "esContenedores",
             .campos = "`CodArt` VARCHAR(20) PK; `Fecha` INTEGER PK; `NumCol` INTEGER PK; "
                       "`KgmsRecol` DOUBLE PRECISION; `Estado` VARCHAR(255); `Ruta` INTEGER."},
    DefTabla{.codigo = "EMCTO_", .verifica = "esEmbutidos",
             .campos = "`Lote` INTEGER PK; `Fecha` INTEGER PK; `ProdFormula` VARCHAR(20); "
                       "`ProdCant1` DOUBLE PRECISION; `ProdCant2` DOUBLE PRECISION; "
                       "`ProdAlmEnt` INTEGER; `CocMinCoc` INTEGER; `RebMinRebanados` INTEGER; "
                       "`RebNoEmple` INTEGER; `RebCtoKwHr` DOUBLE PRECISION; "
                       "`ProdDocFecha` INTEGER; `ProdDocTipo` INTEGER; "
                       "`ProdDocSerie` VARCHAR(5); `ProdDocNoDocto` INTEGER; "
                       "`ProdDocAlm` INTEGER; `CocDocFecha` INTEGER; `CocDocTipo` INTEGER; "
                       "`CocDocSerie` VARCHAR(5); `CocDocNoDocto` INTEGER; `CocDocAlm` INTEGER; "
                       "`PlanDocFecha` INTEGER; `PlanDocTipo` INTEGER; "
                       "`PlanDocSerie` VARCHAR(5); `PlanDocNoDocto` INTEGER; "
                       "`PlanDocAlm` INTEGER; `RebDocFecha` INTEGER; `RebDocTipo` INTEGER; "
                       "`RebDocSerie` VARCHAR(5); `RebDocNoDocto` INTEGER; `RebDocAlm` INTEGER; "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; `CocHoraIni` INTEGER; "
                       "`CocHoraFin` INTEGER; `CocTanq1xCUsado` DOUBLE PRECISION; "
                       "`CocTanq2xCUsado` DOUBLE PRECISION; `CocMinTotales` INTEGER; "
                       "`ProdCant1Real` DOUBLE PRECISION; `ProdCant2Real` DOUBLE PRECISION; "
                       "`Observaciones` BLOB SUB_TYPE 1; `ProFechaCosteo` INTEGER; "
                       "`CocFechaCosteo` INTEGER; `PlaFechaCosteo` INTEGER; "
                       "`RebFechaCosteo` INTEGER."},
    DefTabla{.codigo = "EMCCA_", .verifica = "esEmbutidos",
             .campos = "`Lote` INTEGER PK; `Fecha` INTEGER PK; `Linea` INTEGER PK; "
                       "`CodArt` VARCHAR(20) PK; `Cant1` DOUBLE PRECISION; "
                       "`Cant2` DOUBLE PRECISION; `EstCant1` DOUBLE PRECISION; "
                       "`EstCant2` DOUBLE PRECISION; `EstCosto` DOUBLE PRECISION; "
                       "`EstCtoTotal` DOUBLE PRECISION; `Costo` DOUBLE PRECISION; "
                       "`CtoTotal` DOUBLE PRECISION; `Almacen` INTEGER; `AlmLote` INTEGER."},
    DefTabla{.codigo = "EMCMP_", .verifica = "esEmbutidos",
             .campos = "`Lote` INTEGER PK; `Fecha` INTEGER PK; `Fase` INTEGER PK; "
                       "`TipoES` INTEGER PK; `Linea` INTEGER PK; `CodArt` VARCHAR(20) PK; "
                       "`Cant1` DOUBLE PRECISION; `Cant2` DOUBLE PRECISION; "
                       "`Costo` DOUBLE PRECISION; `CtoTotal` DOUBLE PRECISION; "
                       "`Almacen` INTEGER; `AlmLote` INTEGER; `DocTipo` INTEGER; "
                       "`DocSerie` VARCHAR(5); `DocNoDocto` INTEGER; `DocFecha` INTEGER."},
    DefTabla{.codigo = "EMCIN_", .verifica = "esEmbutidos",
             .campos = "`Lote` INTEGER PK; `Fecha` INTEGER PK; `Fase` INTEGER PK; "
                       "`TipoES` INTEGER PK; `Linea` INTEGER PK; `CodArt` VARCHAR(20) PK; "
                       "`Cant1` DOUBLE PRECISION; `Cant2` DOUBLE PRECISION; "
                       "`Costo` DOUBLE PRECISION; `CtoTotal` DOUBLE PRECISION; "
                       "`Almacen` INTEGER; `AlmLote` INTEGER; `DocTipo` INTEGER; "
                       "`DocSerie` VARCHAR(5); `DocNoDocto` INTEGER; `DocFecha` INTEGER."},
    DefTabla{.codigo = "EMCEN_", .verifica = "esEmbutidos",
             .campos = "`Lote` INTEGER PK; `Fecha` INTEGER PK; `Fase` INTEGER PK; "
                       "`TipoES` INTEGER PK; `Linea` INTEGER PK; `CodArt` VARCHAR(20) PK; "
                       "`Cant1` DOUBLE PRECISION; `Cant2` DOUBLE PRECISION; "
                       "`Costo` DOUBLE PRECISION; `CtoTotal` DOUBLE PRECISION; "
                       "`DocTipo` INTEGER; `DocSerie` VARCHAR(5); `DocNoDocto` INTEGER; "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP."},
    DefTabla{.codigo = "EMFOR_", .verifica = "esEmbutidos",
             .campos = "`CodFormula` VARCHAR(20) PK; `Nombre` VARCHAR(255); `Nivel` INTEGER; "
                       "`CodArt` VARCHAR(20); `Cant1` DOUBLE PRECISION; "
                       "`Cant2` DOUBLE PRECISION; `AlmEntrada` INTEGER; `Unidad` INTEGER; "
                       "`ArtsCorte` VARCHAR(255)."},
    DefTabla{.codigo = "EMDFO_", .verifica = "esEmbutidos",
             .campos = "`CodFormula` VARCHAR(20) PK; `TipoIngrediente` INTEGER PK; "
                       "`Codigo` VARCHAR(20) PK; `Cant1` DOUBLE PRECISION; "
                       "`Cant2` DOUBLE PRECISION; `AlmSalida` INTEGER."},
    DefTabla{.codigo = "EMFAR_", .verifica = "esEmbutidos",
             .campos = "`CodFormula` VARCHAR(20) PK; `Renglon` INTEGER PK; `CodArt` VARCHAR(20)."},
    DefTabla{.codigo = "LVTAS_", .verifica = "esEmbutidos;esVentaEnRuta",
             .campos = "`Fecha` INTEGER PK; `Vendedor` INTEGER PK; `Tipo` INTEGER PK; "
                       "`Linea` INTEGER PK; `Codigo` INTEGER; `Cant1` DOUBLE PRECISION; "
                       "`Cant2` DOUBLE PRECISION; `DocTipo` INTEGER; `DocSerie` VARCHAR(5); "
                       "`DocNoDocto` INTEGER; `Observ` BLOB SUB_TYPE 0."},
    DefTabla{.codigo = "LVTDC_", .verifica = "esEmbutidos;esVentaEnRuta", .como = "DOCTO_"},
    DefTabla{.codigo = "LVTMV_", .verifica = "esEmbutidos;esVentaEnRuta", .como = "MOVTO_"},
    DefTabla{.codigo = "DEPOE_", .verifica = "esVentaEnRuta",
             .campos = "`TIPO` INTEGER PK; `SERIE` VARCHAR(5) PK; `NODOCTO` INTEGER PK; "
                       "`BANCO` VARCHAR(20); `NOTRANS` VARCHAR(80); `FECHA` INTEGER."},
    DefTabla{.codigo = "RVBAN_", .verifica = "esVentaEnRuta",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(255); `Corto` VARCHAR(20); "
                       "`ConcCxC` INTEGER."},
});

}  // namespace
