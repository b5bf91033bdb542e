#include "dataobjects/Vlddmfmapgo.h"

#include "dataobjects/SentenciasFila.h"
#include "settings/Vldinsta.h"

cDMFmaPgo::cDMFmaPgo(FbQuery& consulta, Instalacion* instalacion) : cDMGeneral(consulta)
{
    setInstalacion(instalacion);
}

cDMFmaPgo::cDMFmaPgo(FbDatabase& baseDatos, Instalacion* instalacion) : cDMGeneral(baseDatos)
{
    setInstalacion(instalacion);
}

cDMFmaPgo::cDMFmaPgo(UnidadTrabajo& unidad, Instalacion* instalacion) : cDMGeneral(unidad)
{
    setInstalacion(instalacion);
}

sentencias::Fila cDMFmaPgo::fila() const { return sentencias::de("CAJON_", tabla("CAJON_")); }

void cDMFmaPgo::preparaInsert()
{
    prepara(Insert,
            QStringLiteral("insert into %1 (TIPO, SERIE, NODOCTO, TIPOPAGO, MONTOPAGO, IDENT, "
                           "BANCO, CUENTA, NOCHEQUE, BENEFICIARIO, FECVTO, AUTORIZ, TIPOCAMBIO, "
                           "STATUS)\n"
                           "values (:TIPO, :SERIE, :NODOCTO, :TIPOPAGO, :MONTOPAGO, :IDENT, "
                           ":BANCO, :CUENTA, :NOCHEQUE, :BENEFICIARIO, :FECVTO, :AUTORIZ, "
                           ":TIPOCAMBIO, 0)")
                .arg(tabla("CAJON_")));
}

void cDMFmaPgo::preparaUpdate()
{
    prepara(Update, sentencias::actualiza(fila(), {"MONTOPAGO", "IDENT", "BANCO", "CUENTA",
                                                   "NOCHEQUE", "BENEFICIARIO", "FECVTO",
                                                   "AUTORIZ", "TIPOCAMBIO", "STATUS"}));
}

void cDMFmaPgo::preparaDelete()
{
    prepara(Delete, sentencias::borra(fila()));
}

void cDMFmaPgo::preparaSelect()
{
    prepara(Select, sentencias::selecciona(fila()));
}

bool cDMFmaPgo::existePago(int tipo, const QString& serie, int noDocto, int tipoPago)
{
    preparaSelect();
    ParamByName(QStringLiteral("TIPO")).setInteger(tipo);
    ParamByName(QStringLiteral("SERIE")).setString(serie.isEmpty() ? QStringLiteral(" ") : serie);
    ParamByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
    ParamByName(QStringLiteral("TIPOPAGO")).setInteger(tipoPago);
    Open();
    return GetActive() && !GetEof();
}
