#include "PruebaContab.h"

#include "PruebaBD.h"
#include "runtime/TIniFirebird.h"
#include "screens/Pantalla.h"

#include <QApplication>

void PruebaContab::SetUp()
{
    reloj_ = std::make_unique<reloj::RelojFijo>(QDateTime(QDate(2026, 3, 15), QTime(10, 30)));
    usuarioAnterior = UsuarioActual;
    UsuarioActual = QStringLiteral("CONTA");
    dm = std::make_unique<TDMValdrik>();
    dm->IBBasesD1->setDatabaseName(prueba::copiaPlantilla());
    dm->IBBasesD1->setForcedWrites(false);
    dm->IBBasesD1->open();
    DMValdrik = dm.get();
    empresaAnterior = EmpresaActual;
    EmpresaActual = QStringLiteral("EMP01");
    TIniFirebird(EmpresaActual, dm->IBBasesD1, QString()).verificarTabla();
    // The company's settings as a new company has them: the default table names.
    instal.asigarConexion(EmpresaActual, dm->IBBasesD1, QString());
    instal.Lee();
}

void PruebaContab::TearDown()
{
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DMValdrik = nullptr;
    dm->IBBasesD1->close();
    dm.reset();
    UsuarioActual = usuarioAnterior;
    EmpresaActual = empresaAnterior;
    reloj_.reset();
}

void PruebaContab::ejecuta(const QString& sql, const QVariantList& valores)
{
    FbTransaction tr(db());
    FbQuery q(db(), &tr);
    q.setSQL(sql);
    for (int i = 0; i < valores.size(); ++i) q.paramByName(QStringLiteral("p%1").arg(i)).set(valores[i]);
    q.execute();
    tr.commit();
}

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
