#include "platform/db/FbDatabase.h"
#include "screens/Pantalla.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "settings/Vldinsta.h"
#include "PruebaBD.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

class TdPantallaPrueba : public Pantalla {
    Q_OBJECT
public:
    TdPantallaPrueba()
    {
        derechos().declara("Modificar Pruebas", &puedeModificar);
        derechos().declara("Pruebas: Ver Costos", &puedeVerCostos, Derechos::Regla::EmpiezaConS);
        derechos().declara("Pruebas: Autorizar", &puedeAutorizar, Derechos::Regla::EsSi);
        auto* caja = new QVBoxLayout(this);
        codigo = new QLineEdit(this);
        codigo->setObjectName("vCodigo");
        caja->addWidget(codigo);
        propio = new QObject(this);
    }
    bool puedeModificar = true;
    bool puedeVerCostos = true;
    bool puedeAutorizar = true;
    int mostrada = 0;
    QLineEdit* codigo;
    QObject* propio;
    static inline int cerradas = 0;

protected:
    void alMostrar() override { ++mostrada; }
    void alCerrar() override { ++cerradas; }
};

class TdOtraPrueba : public Pantalla {
    Q_OBJECT
};

namespace {

class Pantallas : public ::testing::Test {
protected:
    void SetUp() override
    {
        globales = {EmpresaActual, UsuarioActual};
        administrador = Administrador;
        EmpresaActual = "EMP01";
        UsuarioActual = "ANA";
        Administrador = 0;
        dm = std::make_unique<TDMValdrik>();
        dm->IBBasesD1->setDatabaseName(prueba::copiaPlantilla());
        dm->IBBasesD1->setForcedWrites(false);
        dm->IBBasesD1->open();
        DMValdrik = dm.get();
        TIniFirebird(EmpresaActual, dm->IBBasesD1, QString()).verificarTabla();
        TdPantallaPrueba::cerradas = 0;
        area.resize(900, 700);
        area.show();
        QApplication::setActiveWindow(&area);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
        Pantalla::setAreaMDI(&area);
    }
    void TearDown() override
    {
        Pantalla::setAreaMDI(nullptr);
        area.closeAllSubWindows();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Pantalla*>(w)) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DMValdrik = nullptr;
        dm->IBBasesD1->close();
        dm.reset();
        EmpresaActual = globales[0];
        UsuarioActual = globales[1];
        Administrador = administrador;
    }
    void derecho(const QString& clave, const QString& valor)
    {
        TIniFirebird(EmpresaActual, dm->IBBasesD1, QString())
            .WriteString(UsuarioActual, clave, valor);
    }
    static void libera() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QStringList globales;
    int administrador = 0;
    std::unique_ptr<TDMValdrik> dm;
    QMdiArea area;
    mensajes::CapturaMensajes captura;
};

TEST_F(Pantallas, unaSolaInstanciaPorClaseYLaSegundaLlamadaTraeLaPrimera)
{
    auto* p = Pantalla::muestra<TdPantallaPrueba>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->objectName(), "dPantallaPrueba");
    EXPECT_TRUE(dm->ventanaAbierta("dPantallaPrueba"));
    auto* sub = qobject_cast<QMdiSubWindow*>(p->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->pos(), QPoint(10, 10));
    EXPECT_FALSE(sub->isMaximized());

    auto* otra = Pantalla::muestra<TdOtraPrueba>();
    EXPECT_EQ(area.activeSubWindow()->widget(), otra);
    EXPECT_EQ(Pantalla::muestra<TdPantallaPrueba>(), p);  // the same one, brought forward
    EXPECT_EQ(area.subWindowList().size(), 2);
    EXPECT_EQ(area.activeSubWindow(), sub);
    EXPECT_EQ(p->mostrada, 1);
}

TEST_F(Pantallas, seMaximizaSegunLaOpcionDelUsuario)
{
    dm->pantallasMaximizadas = 1;
    auto* p = Pantalla::muestra<TdPantallaPrueba>();
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(p->parentWidget())->isMaximized());

    // without an MDI area the screen is a window of its own, opened the same way
    Pantalla::setAreaMDI(nullptr);
    dm->pantallasMaximizadas = 0;
    auto* sola = Pantalla::muestra<TdOtraPrueba>();
    EXPECT_TRUE(sola->isWindow());
    EXPECT_FALSE(sola->isMaximized());
    EXPECT_EQ(Pantalla::muestra<TdOtraPrueba>(), sola);
}

TEST_F(Pantallas, losDerechosSeLeenAlMostrarse)
{
    derecho("Modificar Pruebas", "No");
    derecho("Pruebas: Ver Costos", "si");
    derecho("Pruebas: Autorizar", "SI");  // this one needs exactly "Si"
    auto* p = Pantalla::muestra<TdPantallaPrueba>();
    EXPECT_FALSE(p->puedeModificar);
    EXPECT_TRUE(p->puedeVerCostos);
    EXPECT_FALSE(p->puedeAutorizar);
    p->cierra();
    libera();

    derecho("Modificar Pruebas", "Cualquier otra cosa");  // refused only when it begins with N
    derecho("Pruebas: Autorizar", "Si");
    p = Pantalla::muestra<TdPantallaPrueba>();
    EXPECT_TRUE(p->puedeModificar);
    EXPECT_TRUE(p->puedeAutorizar);
    EXPECT_FALSE(Derechos::permitido("Pruebas: Sin Renglon"));  // a missing right is "No"
    p->cierra();
    libera();

    derecho("Pruebas: Ver Costos", "No");
    Administrador = 1;  // administrators hold every right
    p = Pantalla::muestra<TdPantallaPrueba>();
    EXPECT_TRUE(p->puedeVerCostos);
    EXPECT_TRUE(Derechos::permitido("Pruebas: Sin Renglon"));
    EXPECT_TRUE(captura.registros().empty());
}

TEST_F(Pantallas, escLaCierraYAlCerrarseLiberaLoQueCreo)
{
    auto* p = Pantalla::muestra<TdPantallaPrueba>();
    QPointer<TdPantallaPrueba> pantalla = p;
    QPointer<QObject> propio = p->propio;
    QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow*>(p->parentWidget());
    p->codigo->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), p->codigo);
    QTest::keyClick(p->codigo, Qt::Key_Escape);
    libera();
    EXPECT_TRUE(pantalla.isNull());
    EXPECT_TRUE(propio.isNull());
    EXPECT_TRUE(sub.isNull());
    EXPECT_EQ(TdPantallaPrueba::cerradas, 1);
    EXPECT_FALSE(dm->ventanaAbierta("dPantallaPrueba"));
    EXPECT_TRUE(area.subWindowList().isEmpty());

    auto* nueva = Pantalla::muestra<TdPantallaPrueba>();  // opened afresh
    EXPECT_EQ(nueva->mostrada, 1);
}

TEST_F(Pantallas, laVarianteModalDevuelveOkOCancelarYLeeSusDerechos)
{
    derecho("Modificar Pruebas", "Si");
    PantallaModal d;
    bool puede = false;
    d.derechos().declara("Modificar Pruebas", &puede);
    auto* campo = new QLineEdit(&d);
    (new QVBoxLayout(&d))->addWidget(campo);
    d.show();
    EXPECT_TRUE(puede);
    d.close();  // the window's close button is Cancelar, not 0
    EXPECT_EQ(d.result(), PantallaModal::Cancelar);
    d.show();
    d.accept();
    EXPECT_EQ(d.result(), PantallaModal::Ok);
}

}  // namespace

#include "PantallaTest.moc"
