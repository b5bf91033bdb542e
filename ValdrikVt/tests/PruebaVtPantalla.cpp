#include "PruebaVtPantalla.h"

#include "PruebaBD.h"
#include "runtime/TIniFirebird.h"
#include "runtime/Vldlog.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

void PruebaVtPantalla::SetUp()
{
    reloj_ = std::make_unique<reloj::RelojFijo>(QDateTime(QDate(2026, 3, 15), QTime(10, 30)));
    usuarioAnterior = UsuarioActual;
    empresaAnterior = EmpresaActual;
    adminAnterior = Administrador;
    UsuarioActual = QStringLiteral("VENTAS");
    EmpresaActual = QStringLiteral("EMP01");
    Administrador = 0;
    dm = std::make_unique<TDMValdrik>();
    dm->IBBasesD1->setDatabaseName(prueba::copiaPlantilla());
    dm->IBBasesD1->setForcedWrites(false);
    dm->IBBasesD1->open();
    DMValdrik = dm.get();
    TIniFirebird(EmpresaActual, dm->IBBasesD1, QString()).verificarTabla();
    instal.asigarConexion(EmpresaActual, dm->IBBasesD1, QString());
    instal.Lee();
    // Users of these tests may work on other months and pick any date.
    derecho(QStringLiteral("Solo con Fecha de Hoy"), QStringLiteral("No"));
    derecho(QStringLiteral("Modificar Doctos otros meses"), QStringLiteral("Si"));
}

void PruebaVtPantalla::TearDown()
{
    captura.setRespuestaPorOmision(mensajes::Si);
    // A screen that refuses to close (an unsaved invoice) goes before its database does.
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

void PruebaVtPantalla::ejecuta(const QString& sql, const QVariantList& valores)
{
    FbTransaction tr(db());
    FbQuery q(db(), &tr);
    q.setSQL(sql);
    for (int i = 0; i < valores.size(); ++i) q.paramByName(QStringLiteral("p%1").arg(i)).set(valores[i]);
    q.execute();
    tr.commit();
}

QVariant PruebaVtPantalla::valor(const QString& sql, const QVariantList& valores)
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

void PruebaVtPantalla::cliente(int codigo, const QString& nombre, double limite, int status)
{
    ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre, Domicilio, RFC, Limite, Status, AgenteVtas) "
                           "values (:p0, 0, :p1, 'CALLE UNO', 'ABC-010101 XY1', :p2, :p3, 4)")
                .arg(tabla("CLIEN_")),
            {codigo, nombre, limite, status});
}

void PruebaVtPantalla::saldo(int cliente, const QString& factura, double importe, int fecVto)
{
    ejecuta(QStringLiteral("insert into %1 (Cliente, Factura, Plazo, Fecha, FecVto, MNSaldo, Saldo) "
                           "values (:p0, :p1, 1, 20260101, :p2, :p3, :p3)")
                .arg(tabla("CCSDO_")),
            {cliente, factura, fecVto, importe});
}

void PruebaVtPantalla::derecho(const QString& clave, const QString& v)
{
    TIniFirebird(EmpresaActual, dm->IBBasesD1, QString()).WriteString(UsuarioActual, clave, v);
}
