#include "configscreens/logica/PanelesInstalC.h"

#include <QHash>
#include <QSet>

namespace instalc {

QString prefijoDeComponente(const QString& componente, bool insumos)
{
    return (componente.mid(insumos ? 3 : 2) + QLatin1Char('_')).toUpper();
}

namespace {

std::vector<Panel> construye()
{
    static const char* items[] = {
        "dxNBIBaseDatos", "dxNBIGrales", "dxNBIInstalSec", "dxNBITblasGrales", "dxNBIArchSeg",
        "dxNBIExpMat", "dxNBIArchServs", "dxNBIContab", "dxNBIMaqTrans", "dxNBIRastro",
        "dxNBIEmbutidos", "dxNBIInsumos", "dxNBINotarias", "dxNBINomina", "dxNBISolares",
        "dxNBIClubesSoc", "dxNBIFactElec", "dxNBIEtiquetas", "dxNBICRM", "dxNBIEngorda",
        "dxNBIAcuBasico", "dxNBIFinanciera", "dxNBILogistica"};
    // Edits that write the same name part under several keys.
    static const QHash<QString, QStringList> multiples{
        {QStringLiteral("fEvent"), {"fEvent", "fEvPre", "fEvAdj", "fEvCli"}},
        {QStringLiteral("fEGUIE"), {"fEGUIE", "fEGUID"}},
        {QStringLiteral("fDMDSA"), {"fDMDSA", "fDMESA"}},
        {QStringLiteral("fCSXEN"), {"fCSXEN", "fCSXDE", "fCSXDD", "fCSXDP", "fCSXDR", "fCSXVE"}}};
    // Edits whose button does nothing: no table of theirs is ever created by the system.
    static const QSet<QString> sinSelector{"fRProE", "fRProD", "fTrnDR", "fTrnCT", "fTrnCP",
                                           "fTrnCO", "fTrnDC", "fTrnCF", "fTrnTT", "fTrnCE",
                                           "fTrnEM", "fTrnTE", "fTrnSE", "fTrnFA", "fTrnMA",
                                           "fTrnCL", "fTrnTF", "fTrnTJ", "fTrnTD", "fFCEPB",
                                           "fFPEBL", "fFGRDA"};
    std::vector<Panel> v;
    auto P = [&](int n, const char* titulo) {
        v.push_back({QString::fromLatin1(items[n - 1]), QString::fromUtf8(titulo), {}});
    };
    auto E = [&](const char* clave, const char* titulo, const char* componente, const char* codigo) {
        Edicion e;
        e.clave = QString::fromLatin1(clave);
        e.claves = multiples.value(e.clave, QStringList{e.clave});
        e.titulo = QString::fromUtf8(titulo);
        e.componente = QString::fromLatin1(componente);
        const bool insumos = v.back().item == QLatin1String("dxNBIInsumos");
        const bool secundaria = v.back().item == QLatin1String("dxNBIInstalSec");
        e.base = insumos ? Base::Insumos : secundaria ? Base::Secundaria : Base::Empresa;
        if (sinSelector.contains(e.clave)) {
            e.base = Base::Ninguna;
        } else if (*codigo) {
            e.prefijo = QString::fromLatin1(codigo) + QLatin1Char('_');
        } else {
            e.prefijo = prefijoDeComponente(e.componente, insumos);
        }
        v.back().ediciones.push_back(e);
    };
#include "PanelesInstalC.inc"
    return v;
}

}  // namespace

const std::vector<Panel>& paneles()
{
    static const std::vector<Panel> p = construye();
    return p;
}

}  // namespace instalc
