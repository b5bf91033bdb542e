#include "PruebaEmpresa.h"

#include "PruebaBD.h"
#include "runtime/TIniFirebird.h"
#include "runtime/Vldlog.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

void PruebaEmpresa::SetUp()
{
    reloj_ = std::make_unique<reloj::RelojFijo>(QDateTime(QDate(2026, 3, 15), QTime(10, 30)));
    usuarioAnterior = UsuarioActual;
    empresaAnterior = EmpresaActual;
    adminAnterior = Administrador;
    UsuarioActual = usuario_;
    EmpresaActual = QStringLiteral("EMP01");
    Administrador = 0;
    dm = std::make_unique<TDMValdrik>();
    dm->IBBasesD1->setDatabaseName(prueba::copiaPlantilla());
    dm->IBBasesD1->setForcedWrites(false);
    dm->IBBasesD1->open();
    DMValdrik = dm.get();
    TIniFirebird(EmpresaActual, dm->IBBasesD1, QString()).verificarTabla();
    // The company's settings as a new company has them: the default table names.
    instal.asigarConexion(EmpresaActual, dm->IBBasesD1, QString());
    instal.Lee();
}

void PruebaEmpresa::TearDown()
{
    captura.setRespuestaPorOmision(mensajes::Si);
    // A screen that refuses to close (an unsaved document) goes before its database does.
    QList<QPointer<QWidget>> ventanas;
    for (QWidget* w : QApplication::topLevelWidgets()) ventanas << w;
    for (const QPointer<QWidget>& w : ventanas)
        if (w && !w->close()) delete w.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DMValdrik = nullptr;
    dm->IBBasesD1->close();
    dm.reset();
    UsuarioActual = usuarioAnterior;
    EmpresaActual = empresaAnterior;
    Administrador = adminAnterior;
    reloj_.reset();
}

void PruebaEmpresa::ejecuta(const QString& sql, const QVariantList& valores)
{
    FbTransaction tr(db());
    FbQuery q(db(), &tr);
    q.setSQL(sql);
    for (int i = 0; i < valores.size(); ++i) q.paramByName(QStringLiteral("p%1").arg(i)).set(valores[i]);
    q.execute();
    tr.commit();
}

QVariant PruebaEmpresa::valor(const QString& sql, const QVariantList& valores)
{
    FbTransaction tr(db(), FbTransaction::Modo::SoloLectura);
    FbQuery q(db(), &tr);
    q.setSQL(sql);
    for (int i = 0; i < valores.size(); ++i) q.paramByName(QStringLiteral("p%1").arg(i)).set(valores[i]);
    q.open();
    const QVariant v = q.eof() ? QVariant() : q.field(0).variant();
    tr.commit();
    return v;
}
