// Accounting and expense-posting settings: balance-sheet account roots, fiscal year
// and period, IETU, cheque vouchers, expenses, bank transfers and card commissions.
// An accounting code is a ";" list of accounts ("610-1-3", optionally "/%40"); an empty
// code posts nothing.
#include "settings/VldinstaAjustes.h"

#include "runtime/TIniFirebird.h"

namespace ajustes {

std::vector<Ajuste> cuentasBalance()
{
    return {
        AJ_TEXTO(CtaActCirc, " "),
        AJ_TEXTO(CtaActFijo, " "),
        AJ_TEXTO(CtaActDife, " "),
        AJ_TEXTO(CtaPasCP, " "),
        AJ_TEXTO(CtaPasLP, " "),
        AJ_TEXTO(CtaCapital, " "),
    };
}

std::vector<Ajuste> contabilidad()
{
    return {
        AJ_ENTERO(ConEjercicioActual, 1),
        AJ_ENTERO(ConPeriodoActual, 1),
        AJ_TEXTO(ConIETUCtaBan, ""),
        AJ_TEXTO(ConIETUTPol, ""),
        AJ_ENTERO(rngPolAperIni, 20120101),
        AJ_ENTERO(rngPolAperFin, 20120101),
        AJ_ENTERO(rngPolCierreIni, 20121231),
        AJ_ENTERO(rngPolCierreFin, 20121231),
    };
}

std::vector<Ajuste> cheques()
{
    return {
        AJ_ENTERO(concChePolAboProv, 0),
        AJ_ENTERO(concChePolAboAntProv, 0),
        AJ_ENTERO(concChePolCgoEmp, 0),
        AJ_ENTERO(concChePolCgoSoc, 0),
        AJ_ENTERO(concChePolTEmp, 0),
        AJ_ENTERO(concChePolTSocio, 0),
        AJ_TEXTO(codconChePolTotCgo, " "), AJ_TEXTO(codconChePolTotAbo, " "),
        AJ_TEXTO(codconChePolTotSImptoCgo, " "), AJ_TEXTO(codconChePolTotSImptoAbo, " "),
        AJ_TEXTO(codconChePolImptoCgo, " "), AJ_TEXTO(codconChePolImptoAbo, " "),
        AJ_TEXTO(codconChePolRetencionCgo, " "), AJ_TEXTO(codconChePolRetencionAbo, " "),
        AJ_TEXTO(codconChePolImpto0Cgo, " "), AJ_TEXTO(codconChePolImpto0Abo, " "),
        AJ_TEXTO(codconChePolTotSImpto0Cgo, " "), AJ_TEXTO(codconChePolTotSImpto0Abo, " "),
    };
}

std::vector<Ajuste> gastos()
{
    return {
        AJ_ENTERO(gastosCxPCargo, 1),
        AJ_ENTERO(gastosCxPAbono, 101),
        AJ_ENTERO(gastosCxPCargoCredito, 1),
        // Expenses on credit
        AJ_TEXTO(gastosCodConTotalCargo, " "), AJ_TEXTO(gastosCodConTotalAbono, " "),
        AJ_TEXTO(gastosCodConSubTotalCargo, " "), AJ_TEXTO(gastosCodConSubTotalAbono, " "),
        AJ_TEXTO(gastosCodConSubTotal0Cargo, " "), AJ_TEXTO(gastosCodConSubTotal0Abono, " "),
        AJ_TEXTO(gastosCodConImpto1Cargo, " "), AJ_TEXTO(gastosCodConImpto1Abono, " "),
        AJ_TEXTO(gastosCodConImpto2Cargo, " "), AJ_TEXTO(gastosCodConImpto2Abono, " "),
        AJ_TEXTO(gastosCodConRetencionCargo, " "), AJ_TEXTO(gastosCodConRetencionAbono, " "),
        AJ_TEXTO(gastosCodConRetencion2Cargo, " "), AJ_TEXTO(gastosCodConRetencion2Abono, " "),
        // Expenses paid in cash
        AJ_TEXTO(gastosCodConTotalCargo2, " "), AJ_TEXTO(gastosCodConTotalAbono2, " "),
        AJ_TEXTO(gastosCodConSubTotalCargo2, " "), AJ_TEXTO(gastosCodConSubTotalAbono2, " "),
        AJ_TEXTO(gastosCodConSubTotal0Cargo2, " "), AJ_TEXTO(gastosCodConSubTotal0Abono2, " "),
        AJ_TEXTO(gastosCodConImpto1Cargo2, " "), AJ_TEXTO(gastosCodConImpto1Abono2, " "),
        AJ_TEXTO(gastosCodConImpto2Cargo2, " "), AJ_TEXTO(gastosCodConImpto2Abono2, " "),
        AJ_TEXTO(gastosCodConRetencionCargo2, " "), AJ_TEXTO(gastosCodConRetencionAbono2, " "),
        AJ_TEXTO(gastosCodConRetencion2Cargo2, " "), AJ_TEXTO(gastosCodConRetencion2Abono2, " "),
        // A third set, kept and stored only
        AJ_TEXTO(gastosCodConCredTotalCargo, " "), AJ_TEXTO(gastosCodConCredTotalAbono, " "),
        AJ_TEXTO(gastosCodConCredSubTotalCargo, " "), AJ_TEXTO(gastosCodConCredSubTotalAbono, " "),
        AJ_TEXTO(gastosCodConCredSubTotal0Cargo, " "),
        AJ_TEXTO(gastosCodConCredSubTotal0Abono, " "),
        AJ_TEXTO(gastosCodConCredImpto1Cargo, " "), AJ_TEXTO(gastosCodConCredImpto1Abono, " "),
        AJ_TEXTO(gastosCodConCredImpto2Cargo, " "), AJ_TEXTO(gastosCodConCredImpto2Abono, " "),
        AJ_TEXTO(gastosCodConCredRetencionCargo, " "),
        AJ_TEXTO(gastosCodConCredRetencionAbono, " "),
        AJ_TEXTO(gastosCodConCredRetencion2Cargo, " "),
        AJ_TEXTO(gastosCodConCredRetencion2Abono, " "),
        AJ_ENTERO(gastosTipoProvAlta, 1),
        AJ_TEXTO(gastosArticulo, "GASTOS"),
        AJ_TEXTO(gastosTipoPoliza, "G"),
        AJ_ENTERO(gastosTIVA16, 1),
        AJ_ENTERO(gastosTIVA0, 0),
        AJ_TEXTO(gastosSerie, "GTO"),
        AJ_ENTERO(gastosTRETISR, 0),
        // The key ends in a plus sign, which a member name cannot.
        entero("gastosTRETIVA+", &Instalacion::gastosTRETIVA, 0),
    };
}

std::vector<Ajuste> transferencias()
{
    return {
        AJ_DOBLE(finCantDlls, 0.0),
        AJ_ENTERO(TransfCxPAbono, 101),
        AJ_TEXTO(TransfCodConTotalCargo, " "), AJ_TEXTO(TransfCodConTotalAbono, " "),
        AJ_TEXTO(TransfCodConSubTotal16Cargo, " "), AJ_TEXTO(TransfCodConSubTotal16Abono, " "),
        AJ_TEXTO(TransfCodConSubTotal0Cargo, " "), AJ_TEXTO(TransfCodConSubTotal0Abono, " "),
        AJ_TEXTO(TransfCodConImpto1Cargo, " "), AJ_TEXTO(TransfCodConImpto1Abono, " "),
        AJ_TEXTO(TransfCodConImpto2Cargo, " "), AJ_TEXTO(TransfCodConImpto2Abono, " "),
        AJ_TEXTO(TransfCodConRetencionCargo, " "), AJ_TEXTO(TransfCodConRetencionAbono, " "),
        AJ_TEXTO(TransfCodConRetencion2Cargo, " "), AJ_TEXTO(TransfCodConRetencion2Abono, " "),
    };
}

std::vector<Ajuste> comisionesBancarias()
{
    return {
        AJ_BANDERA(ComBancAvtivar, 0),
        AJ_BANDERA(ComBancIncluyeIVA, 0),
        AJ_TEXTO(ComBancCodArt, " "),
        AJ_DOBLE(ComBancPorcent, 0.0),
        AJ_DOBLE(ComBancMontoMin, 0.0),
    };
}

}  // namespace ajustes

void Instalacion::grabaGenContab(int ejercicio, int periodo)
{
    TIniFirebird ini(EmpresaActual, ajustes::baseDatosCentral(), QString());
    ConEjercicioActual = ejercicio;
    ConPeriodoActual = periodo;
    ini.WriteInteger(asCapitulo, QStringLiteral("ConEjercicioActual"), ConEjercicioActual);
    ini.WriteInteger(asCapitulo, QStringLiteral("ConPeriodoActual"), ConPeriodoActual);
}
