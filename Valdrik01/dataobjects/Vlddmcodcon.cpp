#include "dataobjects/Vlddmcodcon.h"

#include "dataobjects/SentenciasFila.h"
#include "settings/Vldinsta.h"

#include <QStringList>

namespace {


// The forty account columns in table order: debit 01-10, credit 01-10, debit
// 11-20, credit 11-20.
QStringList cuentas()
{
    QStringList l;
    for (int bloque = 0; bloque < 2; ++bloque)
        for (const char* lado : {"CODCONC", "CODCONA"})
            for (int i = 1; i <= 10; ++i)
                l << QStringLiteral("%1%2")
                         .arg(QLatin1String(lado))
                         .arg(bloque * 10 + i, 2, 10, QLatin1Char('0'));
    return l;
}

}  // namespace

cDMCodCon::cDMCodCon(FbDatabase& baseDatos) : cDMGeneral(baseDatos) { construye(); }

cDMCodCon::cDMCodCon(FbQuery& consulta) : cDMGeneral(consulta) { construye(); }

cDMCodCon::cDMCodCon(UnidadTrabajo& unidad) : cDMGeneral(unidad) { construye(); }

void cDMCodCon::construye()
{
    sqlNavegacion = QStringLiteral("select Codigo, Nombre from %1 order by Codigo")
                        .arg(instal.nombreTabla(QStringLiteral("ARTIC_")));
}

sentencias::Fila cDMCodCon::fila() const { return sentencias::de("CONCF_", tabla("CONCF_")); }

void cDMCodCon::preparaInsert()
{
    const sentencias::Fila f = fila();
    prepara(Insert, sentencias::inserta(f, f.llave + cuentas()));
}

void cDMCodCon::preparaUpdate()
{
    prepara(Update, sentencias::actualiza(fila(), cuentas()));
}

void cDMCodCon::preparaDelete()
{
    prepara(Delete, sentencias::borra(fila()));
}

void cDMCodCon::preparaSelect()
{
    prepara(Select, sentencias::selecciona(fila()));
}

bool cDMCodCon::siExiste(int fuente, int codigoNum, const QString& codigoAlf, int codAux,
                         int subLinea, int tipo)
{
    preparaSelect();
    const QString alf = codigoAlf.trimmed().toUpper();
    ParamByName(QStringLiteral("FUENTE")).setInteger(fuente);
    ParamByName(QStringLiteral("CODIGONUM")).setInteger(codigoNum);
    ParamByName(QStringLiteral("CODIGOALF")).setString(alf.isEmpty() ? QStringLiteral(" ") : alf);
    ParamByName(QStringLiteral("CODAUX")).setInteger(codAux);
    ParamByName(QStringLiteral("SUBLINEA")).setInteger(subLinea);
    ParamByName(QStringLiteral("TIPO")).setInteger(tipo);
    Open();
    return GetActive() && !GetEof();
}
