#include "PruebaContab.h"

#include "PruebaBD.h"
#include "runtime/TIniFirebird.h"
#include "screens/Pantalla.h"

#include <QApplication>

int PruebaContab::entero(const QString& sql, const QVariantList& valores)
{
    FbTransaction tr(db(), FbTransaction::Modo::SoloLectura);
    FbQuery q(db(), &tr);
    q.setSQL(sql);
    for (int i = 0; i < valores.size(); ++i) q.paramByName(QStringLiteral("p%1").arg(i)).set(valores[i]);
    q.open();
    return q.eof() ? -1 : q.field(0).asInteger();
}

void PruebaContab::cuenta(const ClaveCuenta& c, const QString& nombre, int tipoCta, int naturaleza, int subTipo,
                          int tomaCat, int cenCos)
{
    ejecuta(QStringLiteral("INSERT INTO %1 (CtaMayor, SubCta, SSubCta, SSSubCta, SubCta05, SubCta06, SubCta07, "
                           "SubCta08, SubCta09, SubCta10, Nombre, NomExt, TipoCta, Naturaleza, SubTipo, tomaCat, "
                           "CenCos, OperAdic, Divisa) VALUES (:p0, :p1, :p2, :p3, :p4, 0, 0, 0, 0, 0, :p5, :p6, :p7, "
                           ":p8, :p9, :p10, :p11, 0, 0)")
                .arg(tabla("CONCU_")),
            {c.nivel[0], c.nivel[1], c.nivel[2], c.nivel[3], c.nivel[4], nombre, nombre + QStringLiteral(" EXT"),
             tipoCta, naturaleza, subTipo, tomaCat, cenCos});
}
