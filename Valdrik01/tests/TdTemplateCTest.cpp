// The templates screen: new templates and their code over every kind, the three rights
// over its buttons and its posts, and the core module's openers of the screens built as
// dialogs (one MDI child each, gone when the dialog finishes).
#include "EmpresaObjetosDatos.h"
#include "Valdrik01form.h"
#include "catalogs/TdDirectorioC2.h"
#include "catalogs/TdTemplateC.h"
#include "dialogs/SelVarios.h"
#include "platform/grid/ModeloConsulta.h"
#include "platform/dataset/ConjuntoDatos.h"
#include "platform/grid/GridDatos.h"
#include "runtime/TIniFirebird.h"
#include "screens/Pantalla.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The screen as the user sees it, for a look at the picture.
void retrata(QWidget& w, const QString& nombre)
{
    w.resize(1366, 768);
    for (int k = 0; k < 3; ++k) QCoreApplication::processEvents();
    const QString dir = prueba::dirPruebas() + QStringLiteral("/pantallas");
    QDir().mkpath(dir);
    w.grab().save(dir + QLatin1Char('/') + nombre + QStringLiteral(".png"));
}

class TemplatesPantalla : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        t = tabla("TEMPL_");
        if (!db().existeTabla(t)) generaTablas({"TEMPL_"});
        ejecuta(QStringLiteral("delete from %1").arg(t));
        adminAntes = Administrador;
        Administrador = false;
    }
    void TearDown() override
    {
        Administrador = adminAntes;
        EmpresaObjetosDatos::TearDown();
    }
    void derechos(const char* alta, const char* modifica, const char* elimina)
    {
        TIniFirebird d(kEmpresa, dm->IBBasesD1, QString());
        d.WriteString(UsuarioActual, QStringLiteral("Templates: Alta de Templates"), QLatin1String(alta));
        d.WriteString(UsuarioActual, QStringLiteral("Templates: Modificar Templates"), QLatin1String(modifica));
        d.WriteString(UsuarioActual, QStringLiteral("Templates: Eliminar Templates"), QLatin1String(elimina));
    }
    QString t;
    bool adminAntes = false;
};

TEST_F(TemplatesPantalla, nuevoTemplateTomaTipoUnoIdentificadorYSiguienteCodigoDeTodosLosTipos)
{
    derechos("Si", "Si", "Si");
    ejecuta(QStringLiteral("insert into %1 (Tipo, Codigo, Nombre) values (2, 7, 'OTRO TIPO')").arg(t));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Codigo, Nombre) values (1, 3, 'NOTA')").arg(t));
    TdTemplateC f;
    f.show();
    EXPECT_EQ(f.windowTitle(), "Mantenimiento a Templates");
    ConjuntoDatos& c = *f.datos();
    ASSERT_TRUE(c.active()) << mensajes.textos().join('\n').toStdString();
    // the kind's name heads the grid, empty for a kind without one
    QAbstractItemModel* m = f.grid()->modelo();
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "Tipo");
    EXPECT_EQ(m->data(m->index(0, 0)).toString().trimmed(), "Observaciones");  // code 3
    EXPECT_EQ(m->data(m->index(1, 0)).toString().trimmed(), "");               // code 7, kind 2

    f.AdicionarClick();
    retrata(f, QStringLiteral("TdTemplateC"));
    EXPECT_EQ(c.fieldByName("CODIGO").asInteger(), 8);
    EXPECT_EQ(c.fieldByName("TIPO").asInteger(), 1);
    EXPECT_EQ(c.fieldByName("IDENTIFICADOR").asString(), "#");
    c.fieldByName("NOMBRE").setString("SALUDO");
    // Enter in the text breaks the line and stays there
    auto* texto = qobject_cast<QPlainTextEdit*>(f.editor("TEMPLATE"));
    ASSERT_NE(texto, nullptr);
    texto->setFocus();
    QTest::keyClicks(texto, "Estimado #cliente#,");
    QTest::keyClick(texto, Qt::Key_Return);
    QTest::keyClicks(texto, "su pedido");
    EXPECT_EQ(f.focusWidget(), texto);
    ASSERT_TRUE(f.GrabarClick()) << mensajes.textos().join('\n').toStdString();
    EXPECT_EQ(f.focusWidget(), f.editor("CODIGO"));  // on to the next template
    auto r = fila(QStringLiteral("select * from %1 where Tipo = 1 and Codigo = 8").arg(t));
    EXPECT_EQ(r.value("NOMBRE").toString(), "SALUDO");
    EXPECT_EQ(r.value("TEMPLATE").toString(), "Estimado #cliente#,\nsu pedido");

    // a change and a deletion touch only the row of that kind and code
    ejecuta(QStringLiteral("insert into %1 (Tipo, Codigo, Nombre) values (2, 8, 'MISMO CODIGO')").arg(t));
    ASSERT_TRUE(c.locate("NOMBRE", "SALUDO"));
    c.edit();
    c.fieldByName("NOMBRE").setString("SALUDO 2");
    ASSERT_TRUE(f.GrabarClick()) << mensajes.textos().join('\n').toStdString();
    EXPECT_EQ(fila(QStringLiteral("select Nombre from %1 where Tipo = 2 and Codigo = 8").arg(t)).value("NOMBRE"),
              "MISMO CODIGO");
    mensajes.responde(mensajes::Si);
    ASSERT_TRUE(f.BorrarClick());
    EXPECT_TRUE(mensajes.contiene("El registro seleccionado se borrará, ¿Desea continuar?"));
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Codigo = 8").arg(t)), 1);

    // an empty table starts at code 1
    ejecuta(QStringLiteral("delete from %1").arg(t));
    f.AdicionarClick();
    EXPECT_EQ(c.fieldByName("CODIGO").asInteger(), 1);
}

// "Agregar" of the template look-up opens this screen on the look-up's table; what it
// saves is in the list when the look-up shows again.
TEST_F(TemplatesPantalla, agregarDeLaSeleccionAbreLaPantallaYLaListaMuestraLoGrabado)
{
    derechos("Si", "Si", "Si");
    TdSelTemplate sel;
    sel.setBaseDatos(*dm->IBBasesD1);
    sel.show();
    ASSERT_TRUE(sel.agregarVisible());
    bool visto = false;
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<TdTemplateC*>(QApplication::activeModalWidget());
        if (!f) return;
        visto = true;
        EXPECT_EQ(f->windowTitle(), "Mantenimiento a Templates");
        f->AdicionarClick();
        f->datos()->fieldByName("NOMBRE").setString("DESDE SELECCION");
        EXPECT_TRUE(f->GrabarClick()) << mensajes.textos().join('\n').toStdString();
        f->reject();
    });
    sel.agregarClick();
    EXPECT_TRUE(visto);
    EXPECT_TRUE(sel.isVisible());
    sel.modelo()->fetchMore({});
    bool listado = false;
    for (int k = 0; k < sel.modelo()->rowCount(); ++k)
        listado = listado || sel.modelo()->valor(k, QStringLiteral("NOMBRE")).toString() == "DESDE SELECCION";
    EXPECT_TRUE(listado);
}

struct CasoDerechos {
    const char* alta;
    const char* modifica;
    const char* elimina;
    bool admin;
    bool puedeAgregar, puedeGrabar, puedeBorrar;
};

TEST_F(TemplatesPantalla, cadaBotonSigueSuDerechoYElAdministradorLosTieneTodos)
{
    const CasoDerechos casos[] = {
        {"Si", "No", "No", false, true, false, false},
        {"No", "Si", "no", false, false, true, false},
        {"No", "No", "S", false, false, false, true},
        {"No", "No", "No", true, true, true, true},
    };
    ejecuta(QStringLiteral("insert into %1 (Tipo, Codigo, Nombre) values (1, 1, 'NOTA')").arg(t));
    for (const CasoDerechos& k : casos) {
        SCOPED_TRACE(std::string(k.alta) + k.modifica + k.elimina + (k.admin ? " admin" : ""));
        derechos(k.alta, k.modifica, k.elimina);
        Administrador = k.admin;
        TdTemplateC f;
        f.show();
        EXPECT_EQ(f.bAdicionar()->isEnabled(), k.puedeAgregar);
        EXPECT_EQ(f.bBorrar()->isEnabled(), k.puedeBorrar);
        ConjuntoDatos& c = *f.datos();
        c.edit();
        c.fieldByName("NOMBRE").setString("CAMBIO");
        EXPECT_EQ(f.bGrabar()->isEnabled(), k.puedeGrabar);
        // without the right nothing is written, neither by "Grabar" nor by moving on
        mensajes.limpia();
        EXPECT_EQ(f.GrabarClick(), k.puedeGrabar) << mensajes.textos().join('\n').toStdString();
        EXPECT_EQ(fila(QStringLiteral("select Nombre from %1 where Codigo = 1").arg(t)).value("NOMBRE").toString(),
                  k.puedeGrabar ? "CAMBIO" : "NOTA");
        if (c.editando()) c.cancel();
        ejecuta(QStringLiteral("update %1 set Nombre = 'NOTA'").arg(t));
    }
}

TEST_F(TemplatesPantalla, losAbridoresMuestranUnaHijaMDIPorPantallaYSeCierraAlTerminar)
{
    derechos("Si", "Si", "Si");
    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    Pantalla::setAreaMDI(&area);
    TdValdrik01Form forma;
    const struct {
        const char* metodo;
        const char* nombre;
    } casos[] = {{"muestraFormaTdDirectorioC2", "dDirectorioC2"},
                 {"muestraFormaTdTemplateC", "dTemplateC"},
                 {"muestraFormaTdDolaresC2", "dDolaresC2"},
                 {"muestraFormaTdSegmentosC", "dSegmentosC"}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.metodo);
        const auto antes = area.subWindowList().size();
        ASSERT_TRUE(forma.showForma(QString::fromLatin1(k.metodo).mid(12)));
        ASSERT_TRUE(forma.showForma(QString::fromLatin1(k.metodo).mid(12)));  // once
        ASSERT_EQ(area.subWindowList().size(), antes + 1);
        QMdiSubWindow* sub = area.subWindowList().last();
        ASSERT_NE(sub->widget(), nullptr);
        EXPECT_EQ(sub->widget()->objectName(), QLatin1String(k.nombre));
        EXPECT_EQ(sub->pos(), QPoint(10, 10));
        EXPECT_TRUE(sub->widget()->isVisible());
        QPointer<QMdiSubWindow> vigila(sub);
        if (auto* dialogo = qobject_cast<QDialog*>(sub->widget()))
            dialogo->reject();
        else
            sub->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(vigila.isNull());
        EXPECT_EQ(area.subWindowList().size(), antes);
    }
    Pantalla::setAreaMDI(nullptr);
}

}  // namespace
