// The stored procedures of the company database that the stock object installs: those
// of stock, journal entries, re-application, kits, labels and reports. They are installed
// by the one installer of the schema verification (each replaced in place, so a procedure
// that others call is never missing); the drop operations remain for the utilities that
// clear a database.
#include "dataobjects/Vlddmexist.h"

#include "platform/db/FbDatabase.h"
#include "runtime/TDMValdrik.h"
#include "runtime/UnidadTrabajo.h"
#include "runtime/Vldlog.h"
#include "schemaupgrade/InstalaProcedimientos.h"

void cDMExist::instala(const QStringList& nombres)
{
    auto texto = [](const QString& nombre) {
        return DMValdrik ? DMValdrik->textoNombrado(nombre) : QString();
    };
    const auto r = procedimientos::instala(*db_, nombres, texto,
                                           DMValdrik ? DMValdrik->logActividad : nullptr);
    // A procedure without a text cannot be installed; say so where the failures go.
    for (const QString& nombre : r.sinTexto)
        registra(FbError(QStringLiteral("No existe el texto del procedimiento %1").arg(nombre)),
                 600, nombre);
}

void cDMExist::borra(const QStringList& nombres, int linea)
{
    for (const QString& nombre : nombres) {
        const QString sql = QStringLiteral("drop procedure ") + nombre + QLatin1Char('\n');
        // Dropping is schema work of its own, never part of a business operation.
        try {
            UnidadTrabajo unidad(unidad_->contexto());
            db_->ejecuta(sql, &unidad.transaccion());
            unidad.commit();
        } catch (const FbError& e) {
            registra(e, linea, sql);
        }
    }
}

void cDMExist::cargaProcedures() { instala(procedimientos::inventarios()); }

void cDMExist::cargaSumaInv() { instala({procedimientos_.at(0)}); }
void cDMExist::cargaRestaInv() { instala({procedimientos_.at(1)}); }
void cDMExist::cargaSumaVta() { instala({procedimientos_.at(2)}); }
void cDMExist::cargaSumaRem() { instala({procedimientos_.at(3)}); }
void cDMExist::cargaSumaApa() { instala({procedimientos_.at(4)}); }
void cDMExist::cargaSumaSdo() { instala({procedimientos_.at(5)}); }
void cDMExist::cargaRestaSdo() { instala({procedimientos_.at(6)}); }
void cDMExist::cargaSumaVtaInv() { instala({procedimientos_.at(7)}); }
void cDMExist::cargaSumaRemInv() { instala({procedimientos_.at(8)}); }
void cDMExist::cargaAplicMovto() { instala({procedimientos_.at(9)}); }
void cDMExist::cargaAplicMovtoSdo() { instala({procedimientos_.at(10)}); }
void cDMExist::cargaVtasTotXClte01() { instala({QStringLiteral("VtasTotXClte01")}); }
void cDMExist::cargaComprasTotXProv01() { instala({QStringLiteral("ComprasTotXProv01")}); }
void cDMExist::cargaInvExistALaFecha() { instala({QStringLiteral("InvExistALaFecha")}); }
void cDMExist::cargaKv3EtiquetasVivas() { instala({QStringLiteral("Kv3EtiquetasVivas")}); }
void cDMExist::cargaProcContabilidad()
{
    instala({QStringLiteral("AplicaPol"), QStringLiteral("AplicaPoliza"),
             QStringLiteral("DesaplicaPoliza"), QStringLiteral("ReaplicaPolizas")});
}
void cDMExist::cargaProcr0009ResumenMovtos()
{
    instala({QStringLiteral("r0009ResumenMovtos"), QStringLiteral("pr0009ResumenMovtos")});
}
void cDMExist::cargaProcKv4EntraVSProd() { instala({QStringLiteral("Kv4EntraVSProd")}); }
void cDMExist::cargaProcAplExplMateriales() { instala({QStringLiteral("AplExplMateriales")}); }
void cDMExist::cargaProcAdicionaEtiqueta() { instala({QStringLiteral("adicionaEtiqueta")}); }
void cDMExist::cargaProcConPolAnalisis() { instala({QStringLiteral("conPolAnalisis")}); }
void cDMExist::cargaReaplicaInv02() { instala({QStringLiteral("reaplicaInv02")}); }
void cDMExist::cargaGenExist02() { instala({QStringLiteral("genexist02")}); }
void cDMExist::cargaSATDevolProve01() { instala({QStringLiteral("satdevolprove01")}); }

void cDMExist::borraSumaInv() { borra({procedimientos_.at(0)}, 701); }
void cDMExist::borraRestaInv() { borra({procedimientos_.at(1)}, 702); }
void cDMExist::borraSumaVta() { borra({procedimientos_.at(2)}, 703); }
void cDMExist::borraSumaRem() { borra({procedimientos_.at(3)}, 704); }
void cDMExist::borraSumaApa() { borra({procedimientos_.at(4)}, 705); }
void cDMExist::borraSumaSdo() { borra({procedimientos_.at(5)}, 706); }
void cDMExist::borraRestaSdo() { borra({procedimientos_.at(6)}, 707); }
void cDMExist::borraSumaVtaInv() { borra({procedimientos_.at(7)}, 708); }
void cDMExist::borraSumaRemInv() { borra({procedimientos_.at(8)}, 709); }
void cDMExist::borraAplicMovto() { borra({procedimientos_.at(9)}, 710); }
void cDMExist::borraAplicMovtoSdo() { borra({procedimientos_.at(10)}, 711); }
void cDMExist::borraVtasTotXClte01() { borra({QStringLiteral("VtasTotXClte01")}, 712); }
void cDMExist::borraComprasTotXProv01() { borra({QStringLiteral("ComprasTotXProv01")}, 713); }
void cDMExist::borraInvExistALaFecha() { borra({QStringLiteral("InvExistALaFecha")}, 714); }
void cDMExist::borraKv3EtiquetasVivas() { borra({QStringLiteral("Kv3EtiquetasVivas")}, 715); }
void cDMExist::borraProcContabilidad()
{
    borra({QStringLiteral("reaplicaPolizas"), QStringLiteral("desaplicaPoliza"),
           QStringLiteral("aplicaPoliza"), QStringLiteral("aplicaPol")},
          716);
}
void cDMExist::borraProcr0009ResumenMovtos()
{
    borra({QStringLiteral("r0009ResumenMovtos"), QStringLiteral("pr0009ResumenMovtos")}, 717);
}
void cDMExist::borraProcKv4EntraVSProd() { borra({QStringLiteral("Kv4EntraVSProd")}, 718); }
void cDMExist::borraProcAplExplMateriales() { borra({QStringLiteral("AplExplMateriales")}, 719); }
void cDMExist::borraProcAdicionaEtiqueta() { borra({QStringLiteral("adicionaEtiqueta")}, 720); }
void cDMExist::borraProcConPolAnalisis() { borra({QStringLiteral("conPolAnalisis")}, 721); }
void cDMExist::borraReaplicaInv02() { borra({QStringLiteral("reaplicaInv02")}, 722); }
void cDMExist::borraGenExist02() { borra({QStringLiteral("genexist02")}, 723); }
void cDMExist::borraSATDevolProve01() { borra({QStringLiteral("SATDevolProve01")}, 724); }
