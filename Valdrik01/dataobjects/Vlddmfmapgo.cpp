#include "dataobjects/Vlddmfmapgo.h"

#include "settings/Vldinsta.h"

namespace {
const char* const kLlave = "where TIPO = :TIPO and SERIE = :SERIE and NODOCTO "
                           "= :NODOCTO and TIPOPAGO = :TIPOPAGO";
}

cDMFmaPgo::cDMFmaPgo(FbQuery& consulta, Instalacion* instalacion)
    : cDMGeneral(consulta), instalacion_(instalacion ? instalacion : &instal)
{
}

cDMFmaPgo::cDMFmaPgo(FbDatabase& baseDatos, Instalacion* instalacion)
    : cDMGeneral(baseDatos), instalacion_(instalacion ? instalacion : &instal)
{
}

QString cDMFmaPgo::tabla() const { return instalacion_->nombreTabla(QStringLiteral("CAJON_")); }

void cDMFmaPgo::preparaInsert()
{
    prepara(Insert,
            QStringLiteral("insert into %1 (TIPO, SERIE, NODOCTO, TIPOPAGO, MONTOPAGO, IDENT, "
                           "BANCO, CUENTA, NOCHEQUE, BENEFICIARIO, FECVTO, AUTORIZ, TIPOCAMBIO, "
                           "STATUS)\n"
                           "values (:TIPO, :SERIE, :NODOCTO, :TIPOPAGO, :MONTOPAGO, :IDENT, "
                           ":BANCO, :CUENTA, :NOCHEQUE, :BENEFICIARIO, :FECVTO, :AUTORIZ, "
                           ":TIPOCAMBIO, 0)")
                .arg(tabla()));
}

void cDMFmaPgo::preparaUpdate()
{
    prepara(Update,
            QStringLiteral("update %1 set MONTOPAGO = :MONTOPAGO, IDENT = :IDENT, "
                           "BANCO = :BANCO, CUENTA = :CUENTA, NOCHEQUE = :NOCHEQUE, "
                           "BENEFICIARIO = :BENEFICIARIO, FECVTO = :FECVTO, AUTORIZ = :AUTORIZ, "
                           "TIPOCAMBIO = :TIPOCAMBIO, STATUS = :STATUS\n%2")
                .arg(tabla(), QLatin1String(kLlave)));
}

void cDMFmaPgo::preparaDelete()
{
    prepara(Delete, QStringLiteral("delete from %1\n%2").arg(tabla(), QLatin1String(kLlave)));
}

void cDMFmaPgo::preparaSelect()
{
    prepara(Select, QStringLiteral("select * from %1\n%2").arg(tabla(), QLatin1String(kLlave)));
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
