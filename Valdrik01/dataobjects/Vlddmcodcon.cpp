#include "dataobjects/Vlddmcodcon.h"

#include "settings/Vldinsta.h"

#include <QStringList>

namespace {

const char* const kLlave = "where FUENTE = :FUENTE and CODIGONUM = :CODIGONUM and CODIGOALF = "
                           ":CODIGOALF and "
                           "CODAUX = :CODAUX and SUBLINEA = :SUBLINEA and TIPO = :TIPO";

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

void cDMCodCon::construye()
{
    sqlNavegacion = QStringLiteral("select Codigo, Nombre from %1 order by Codigo")
                        .arg(instal.nombreTabla(QStringLiteral("ARTIC_")));
}

QString cDMCodCon::tabla() const { return instal.nombreTabla(QStringLiteral("CONCF_")); }

void cDMCodCon::preparaInsert()
{
    const QStringList columnas =
        QStringList{"FUENTE", "CODIGONUM", "CODIGOALF", "CODAUX", "SUBLINEA", "TIPO"} + cuentas();
    prepara(Insert, QStringLiteral("insert into %1 (%2)\nvalues (:%3)")
                        .arg(tabla(), columnas.join(QStringLiteral(", ")),
                             columnas.join(QStringLiteral(", :"))));
}

void cDMCodCon::preparaUpdate()
{
    QStringList asignaciones;
    for (const QString& c : cuentas()) asignaciones << QStringLiteral("%1 = :%1").arg(c);
    prepara(Update,
            QStringLiteral("update %1 set %2\n%3")
                .arg(tabla(), asignaciones.join(QStringLiteral(", ")), QLatin1String(kLlave)));
}

void cDMCodCon::preparaDelete()
{
    prepara(Delete, QStringLiteral("delete from %1\n%2").arg(tabla(), QLatin1String(kLlave)));
}

void cDMCodCon::preparaSelect()
{
    prepara(Select, QStringLiteral("select * from %1\n%2").arg(tabla(), QLatin1String(kLlave)));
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
