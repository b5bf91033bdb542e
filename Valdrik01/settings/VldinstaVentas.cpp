// Sales, receivables, numbering and document settings: ticket printer codes, packing
// lists, receivables and payables concepts, price and rounding options, directory
// types, payment references, discount limits, same-folio flags, currency and kits.
#include "settings/VldinstaAjustes.h"

#include "runtime/TIniFirebird.h"

namespace ajustes {

namespace {
using I = Instalacion;
}

std::vector<Ajuste> ventasCaja()
{
    return {
        AJ_TEXTO(codCorteImpresora, ""),
        AJ_TEXTO(codCajon, "27,112,48"),
        AJ_ENTERO(abrirCjonFact, 0),
        AJ_ENTERO(abrirCjonRemis, 0),
        AJ_ENTERO(ProrU, 0),
        // The stock routines follow the value read at login; a change on the settings
        // screen reaches them at the next login only.
        fija("restAplicaFactCopia", &I::restAplicaFactCopia, Tipo::Entero,
             [](I& i) { i.restAplicaFactCopia = i.restAplicaFact; })
            .sinGrabar(),
        AJ_ENTERO(PLDoc, 1),
        AJ_ENTERO(PkLs1, 1),
        AJ_ENTERO(PkLs2, 2),
        AJ_ENTERO(PkLs3, 2),
        AJ_ENTERO(concCCFactu, 1),
        AJ_ENTERO(concCCApart, 1),
        AJ_ENTERO(concCCPagos, 101),
        AJ_ENTERO(concCCNCgos, 51),
        AJ_ENTERO(concCCNCred, 151),
        AJ_ENTERO(concCCNPgos, 0),
        AJ_ENTERO(concCCNCrMu, 0),
        AJ_ENTERO(concCCEfectivo, 0),
        AJ_ENTERO(concCCCheque, 0),
        AJ_ENTERO(concCCTarjeta, 0),
        AJ_ENTERO(concCCVales, 0),
        AJ_ENTERO(concCCDolares, 0),
        AJ_ENTERO(concCCAbonosContado, 0),
        AJ_ENTERO(concCCAbonosCheque, 0),
        AJ_ENTERO(concCCCgosAnticipos, 0),
        AJ_ENTERO(concCCAbonAnticipos, 0),
        AJ_ENTERO(concCCDevClientes, 0),
        AJ_ENTERO(concCCConsi, 0),
        AJ_ENTERO(concCCCgosRemision, 0),
        AJ_ENTERO(concCCAboAntRemision, 0),
        AJ_ENTERO(concCCCgosAntSolares, 0),
        AJ_ENTERO(concCCAboAntSolares, 0),
        AJ_ENTERO(concCCPagoSolares, 0),
        AJ_ENTERO(concCCCgosRecArrenda, 0),
        AJ_ENTERO(concCCAboRecArrenda, 0),
        AJ_ENTERO(concCCCgosRecHonorario, 0),
        AJ_ENTERO(concCCAboRecHonorario, 0),
        AJ_ENTERO(concCPFactu, 1),
        AJ_ENTERO(concCPPagos, 101),
        AJ_ENTERO(concCPDevol, 151),
        AJ_ENTERO(concCPNCgos, 51),
    };
}

std::vector<Ajuste> ventasDocumentos()
{
    return {
        AJ_TEXTO(confSeriesOrigen, " "),
        AJ_ENTERO(tipoProveedores, 1),
        AJ_ENTERO(tipoClientes, 2),
        // 1 for a company never opened, so its first opening verifies the schema.
        AJ_ENTERO(verificaArchivos, 1),
        AJ_BANDERA(calcPrecioDirecto, 0),
        AJ_ENTERO(decimalesRedondeo, 2),
    };
}

std::vector<Ajuste> ventasFolios()
{
    return {
        AJ_TEXTO(PrefijoID, "0"),
        AJ_ENTERO(codSucursal, 0),
        AJ_TEXTO(concEntrada, " "),
        AJ_TEXTO(concSalida, " "),
    };
}

std::vector<Ajuste> ventasVendedores()
{
    return {
        AJ_DOBLE(vendMaximoDesctoContado, 14.0),
        AJ_DOBLE(vendMaximoDesctoCredito, 14.0),
        AJ_ENTERO(tablaPreciosPredeterminada, 1),
        AJ_ENTERO(tablaPreciosMaximoDescuentoTope, 2),
        AJ_ENTERO(clienteParaKits, 0),
        AJ_ENTERO(tablaPreciosOferta, 99),
        AJ_TEXTO(lineasNoDescuento, " "),
    };
}

std::vector<Ajuste> mismosFolios()
{
    return {
        AJ_ENTERO(mismoFolio_ENTRADA, 0),     AJ_ENTERO(mismoFolio_COMPRA, 0),
        AJ_ENTERO(mismoFolio_SALIDA, 0),      AJ_ENTERO(mismoFolio_SALOBRAS, 0),
        AJ_ENTERO(mismoFolio_FACTURA, 0),     AJ_ENTERO(mismoFolio_REMISION, 0),
        AJ_ENTERO(mismoFolio_NOTACARGO, 0),   AJ_ENTERO(mismoFolio_NOTAPAGO, 0),
        AJ_ENTERO(mismoFolio_RECIBOPGO, 0),   AJ_ENTERO(mismoFolio_NOTACREDITO, 0),
        AJ_ENTERO(mismoFolio_NOTACREDMUL, 0), AJ_ENTERO(mismoFolio_DEVOLUCION, 0),
        AJ_ENTERO(mismoFolio_CANCELAFAC, 0),  AJ_ENTERO(mismoFolio_PEDIDO, 0),
        AJ_ENTERO(mismoFolio_COTIZACION, 0),  AJ_ENTERO(mismoFolio_ORDENCOMP, 0),
        AJ_ENTERO(mismoFolio_APARTADOS, 0),   AJ_ENTERO(mismoFolio_EXPLOSION, 0),
        AJ_ENTERO(mismoFolio_REQUISICION, 0), AJ_ENTERO(mismoFolio_DEVOLCOMP, 0),
        AJ_ENTERO(mismoFolio_TRASPASO, 0),
    };
}

std::vector<Ajuste> ventasDivisaKits()
{
    return {
        AJ_ENTERO(divisaDolar, 0),
        AJ_ENTERO(presupImportePesos, 0),
        AJ_ENTERO(presupFecUltMes, 0),
        AJ_ENTERO(KitsUsar, 0),
        AJ_TEXTO(KitsSerieES, " "),
        AJ_ENTERO(KitsConcSal, 0),
        AJ_ENTERO(KitsConcEnt, 0),
    };
}

}  // namespace ajustes

void Instalacion::grabaPckLstFac(int formato)
{
    PkLs3 = formato;
    TIniFirebird ini(EmpresaActual, ajustes::baseDatosCentral(), QString());
    ini.WriteInteger(asCapitulo, QStringLiteral("PkLs3"), PkLs3);
}
