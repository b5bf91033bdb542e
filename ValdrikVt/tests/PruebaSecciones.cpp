#include "PruebaSecciones.h"

#include "PruebaBD.h"
#include "runtime/TIniFirebird.h"

#include <QApplication>

void PruebaSecciones::SetUp()
{
    reloj_ = std::make_unique<reloj::RelojFijo>(QDateTime(QDate(2026, 3, 15), QTime(10, 30)));
    usuarioAnterior = UsuarioActual;
    UsuarioActual = QStringLiteral("VENTAS");
    dm = std::make_unique<TDMValdrik>();
    dm->IBBasesD1->setDatabaseName(prueba::copiaPlantilla());
    dm->IBBasesD1->setForcedWrites(false);
    dm->IBBasesD1->open();
    DMValdrik = dm.get();
    empresaAnterior = EmpresaActual;
    EmpresaActual = QStringLiteral("EMP01");
    TIniFirebird(EmpresaActual, dm->IBBasesD1, QString()).verificarTabla();
    instal.asigarConexion(EmpresaActual, dm->IBBasesD1, QString());
    instal.Lee();
}

void PruebaSecciones::TearDown()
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

void PruebaSecciones::ejecuta(const QString& sql, const QVariantList& valores)
{
    FbTransaction tr(db());
    FbQuery q(db(), &tr);
    q.setSQL(sql);
    for (int i = 0; i < valores.size(); ++i) q.paramByName(QStringLiteral("p%1").arg(i)).set(valores[i]);
    q.execute();
    tr.commit();
}

QVariant PruebaSecciones::valor(const QString& sql, const QVariantList& valores)
{
    FbTransaction tr(db(), FbTransaction::Modo::SoloLectura);
    FbQuery q(db(), &tr);
    q.setSQL(sql);
    for (int i = 0; i < valores.size(); ++i) q.paramByName(QStringLiteral("p%1").arg(i)).set(valores[i]);
    q.open();
    return q.eof() ? QVariant() : q.field(0).variant();
}

void PruebaSecciones::factura(const QString& serie, int noDocto, int fecha, int cliente, const QString& regFed,
                              int fPago, int fiscCPgo, int refDias)
{
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro, RegFed, FPago, FiscCPgo, RefDias, "
                           "Refer) values (600, :p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, 'REF ORIGINAL')")
                .arg(tabla("DOCTO_")),
            {serie, noDocto, fecha, cliente, regFed, fPago, fiscCPgo, refDias});
}
