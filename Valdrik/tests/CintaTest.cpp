// The ribbon as a user meets it with every module of a company on, at 1366x768: every
// tab reachable by its header, every item of a tab shown (or in its folded group's
// drop-down) with an icon, and every item answering when clicked: its screen opens, or
// one message names it as not built yet.
#include "PruebaPrograma.h"

#include "Cinta.h"
#include "SisModulos.h"
#include "TdMain03.h"
#include "platform/db/FbDatabase.h"
#include "platform/memtable/TablaMemoria.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/CintaOpciones.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TdBaseModuloForm.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// A package with one screen, to tell an item that opens its screen from one that answers
// "not available".
class TdValdrikCinPrbForm : public TdBaseModuloForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdValdrikCinPrbForm(QObject* owner = nullptr) : TdBaseModuloForm(owner) {}
    Q_INVOKABLE void muestraFormaTdCinPrbArticulos()
    {
        auto* w = new QLabel(QStringLiteral("Artículos"));
        w->setObjectName(QStringLiteral("dCinPrbArticulos"));
        w->setWindowTitle(QStringLiteral("Consulta de Artículos"));
        dMain03->areaMdi->addSubWindow(w)->show();
    }
};
VALDRIK_REGISTRA_CLASE(TdValdrikCinPrbForm);

namespace {

// The walk leaves out the window's own commands (they act on the window, not a screen)
// and what is not clicked (separators, the active-window caption).
const QStringList kPropios = {"dxBBCerrarVentanas", "dxBarButton2", "dxBarButton4", "dxBarButton5",
                              "dxBarButton7", "dxBSVentanaActiva"};

class CintaTest : public prueba::EntornoPrograma {
protected:
    void SetUp() override
    {
        EntornoPrograma::SetUp();
        QStringList todos = sisModulos.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (QString& m : todos) m = m.trimmed();
        agregaEmpresa(QStringLiteral("TODO"), todos);
        main_ = std::make_unique<TdMain03>();
        sesion(QStringLiteral("TODO"), QStringLiteral("ADMIN"), 1);
        mensajes::CapturaMensajes captura;
        main_->iniciaSesion();
        EXPECT_TRUE(captura.registros().empty()) << captura.textos().join('\n').toStdString();
        main_->show();
        // The width the ribbon is judged at, whatever screen the test platform offers
        // (showing the window fits it to that screen first).
        main_->resize(1366, 768);
        QApplication::processEvents();
        cinta()->actualiza();
        ASSERT_EQ(main_->width(), 1366);
    }
    void TearDown() override
    {
        main_->cierraVentanas();
        main_.reset();
        EntornoPrograma::TearDown();
    }
    CintaOpciones* cinta() const { return main_->dxRibbon1->cinta(); }
    QStringList tabsVisibles() const
    {
        QStringList l;
        for (const QString& t : cinta()->pestanas())
            if (cinta()->pestanaVisible(t)) l << t;
        return l;
    }
    // Clicks the arrows until the header is in view, then the header.
    bool pulsaCabecera(const QString& tab)
    {
        QToolButton* b = cinta()->botonPestana(tab);
        auto* area = cinta()->findChild<QScrollArea*>(QStringLiteral("filaPestanas"));
        for (int i = 0; i < 60; ++i) {
            const QRect enVista(b->mapTo(area->viewport(), QPoint(0, 0)), b->size());
            if (area->viewport()->rect().contains(enVista)) {
                QTest::mouseClick(b, Qt::LeftButton);
                return true;
            }
            QToolButton* flecha = enVista.left() < 0 ? cinta()->flechaIzquierda() : cinta()->flechaDerecha();
            if (!flecha->isVisible() || !flecha->isEnabled()) return false;
            QTest::mouseClick(flecha, Qt::LeftButton);
        }
        return false;
    }
    std::unique_ptr<TdMain03> main_;
};

TEST_F(CintaTest, LaPestanaPrincipalMuestraSusGruposAlEntrar)
{
    EXPECT_EQ(cinta()->pestanaActiva(), QStringLiteral("tabCFD"));
    QWidget* pagina = cinta()->pagina(QStringLiteral("tabCFD"));
    ASSERT_TRUE(pagina->isVisible());
    int botones = 0;
    for (GrupoCinta* g : cinta()->grupos(QStringLiteral("tabCFD")))
        for (QAction* a : g->items())
            if (QToolButton* b = g->botonDe(a)) botones += b->isVisible() || g->colapsado();
    EXPECT_GT(botones, 0) << "the main tab's page is empty until another tab is picked";
}

TEST_F(CintaTest, UnaOpcionNoDisponibleNoCierraLasPantallasNiLaEmpresa)
{
    DMValdrik->registrarClaseMenu(QStringLiteral("TdValdrikCinPrb"), QStringLiteral("TdCinPrbArticulos"),
                                  QStringLiteral("Artículos"));
    TablaMemoria* t = DMValdrik->dxMDMenuPrincipal;
    t->append();
    t->fieldByName(QStringLiteral("Boton")).setString(QStringLiteral("dxBBCorteCaja"));
    t->fieldByName(QStringLiteral("Pantalla")).setString(QStringLiteral("TdCinPrbArticulos"));
    t->post();
    mensajes::CapturaMensajes captura;
    main_->dxRibbon1->item(QStringLiteral("dxBBCorteCaja"))->trigger();
    ASSERT_EQ(main_->areaMdi->subWindowList().size(), 1);
    // Items whose dialog is not built (the configuration dialogs are, so they are not here).
    for (const char* n : {"dxBBReAplic01", "dxBBdRepUsr"}) {
        captura.limpia();
        QAction* a = main_->dxRibbon1->item(QLatin1String(n));
        ASSERT_NE(a, nullptr) << n;
        a->trigger();
        EXPECT_EQ(captura.textos(), QStringList{TdMain03::textoNoDisponible(a->text())}) << n;
        EXPECT_EQ(main_->areaMdi->subWindowList().size(), 1) << n << " closed the open screen";
        EXPECT_FALSE(main_->areaMdi->subWindowList().first()->isMinimized()) << n;
        EXPECT_TRUE(DMValdrik->IBBasesD1->connected()) << n;
    }
}

TEST_F(CintaTest, CadaPestanaSeAlcanzaConSuCabeceraYMuestraTodosSusItemsConIcono)
{
    mensajes::CapturaMensajes captura;
    const QStringList tabs = tabsVisibles();
    ASSERT_GE(tabs.size(), 25) << "every module on";
    const QString capturas = qEnvironmentVariable("VALDRIK_CAPTURAS");
    // Back and forth, so the arrows are used both ways.
    QStringList orden = tabs;
    for (auto it = tabs.crbegin(); it != tabs.crend(); ++it) orden << *it;
    for (const QString& tab : orden) {
        ASSERT_TRUE(pulsaCabecera(tab)) << tab.toStdString();
        QApplication::processEvents();
        ASSERT_EQ(cinta()->pestanaActiva(), tab);
        QWidget* pagina = cinta()->pagina(tab);
        ASSERT_TRUE(pagina->isVisible()) << tab.toStdString();
        const QRect vista(QPoint(0, 0), pagina->size());
        int items = 0;
        QStringList titulos;
        for (GrupoCinta* g : cinta()->grupos(tab)) {
            if (!g->isVisible()) continue;
            EXPECT_TRUE(vista.contains(QRect(g->mapTo(pagina, QPoint(0, 0)), g->size())))
                << tab.toStdString() << " " << g->objectName().toStdString() << " runs off the page";
            for (QAction* a : g->items()) {
                if (!a->isVisible() || a->isSeparator() || a->property("tipo") == QStringLiteral("T")) continue;
                ++items;
                // A caption reads whole (not cut at its start) and once on its tab.
                const QString titulo = QString(a->text()).remove(QLatin1Char('&'));
                EXPECT_FALSE(titulo.at(0).isLower()) << tab.toStdString() << ": " << titulo.toStdString();
                EXPECT_FALSE(titulos.contains(titulo)) << tab.toStdString() << ": " << titulo.toStdString() << " twice";
                titulos << titulo;
                QToolButton* b = g->botonDe(a);
                ASSERT_NE(b, nullptr) << tab.toStdString() << " " << a->objectName().toStdString();
                EXPECT_FALSE(b->icon().isNull()) << a->objectName().toStdString();
                EXPECT_FALSE(b->text().trimmed().isEmpty()) << a->objectName().toStdString();
                if (!g->colapsado()) EXPECT_TRUE(b->isVisible()) << a->objectName().toStdString();
                else EXPECT_TRUE(g->botonColapsado()->isVisible());
            }
        }
        int enDiseno = 0;
        for (GrupoCinta* g : cinta()->grupos(tab)) enDiseno += static_cast<int>(g->items().size());
        if (enDiseno > 0) EXPECT_GT(items, 0) << tab.toStdString() << " shows nothing";
        if (!capturas.isEmpty() && orden.indexOf(tab) == tabs.indexOf(tab))
        {
            main_->grab().save(QDir(capturas).filePath(tab + QStringLiteral(".png")));
            for (GrupoCinta* g : cinta()->grupos(tab))
                if (g->isVisible() && g->colapsado()) {
                    QMenu* m = g->menuColapsado();
                    m->popup(QPoint(0, 0));
                    QApplication::processEvents();
                    m->grab().save(QDir(capturas).filePath(tab + QStringLiteral("-") + g->objectName() + QStringLiteral(".png")));
                    break;
                }
        }
    }
    EXPECT_TRUE(captura.registros().empty()) << captura.textos().join('\n').toStdString();
}

TEST_F(CintaTest, CadaItemAbreSuPantallaOAvisaQueNoEstaDisponible)
{
    DMValdrik->registrarClaseMenu(QStringLiteral("TdValdrikCinPrb"), QStringLiteral("TdCinPrbArticulos"),
                                  QStringLiteral("Artículos"));
    TablaMemoria* t = DMValdrik->dxMDMenuPrincipal;
    t->append();
    t->fieldByName(QStringLiteral("Boton")).setString(QStringLiteral("dxBBCorteCaja"));
    t->fieldByName(QStringLiteral("Pantalla")).setString(QStringLiteral("TdCinPrbArticulos"));
    t->post();

    mensajes::CapturaMensajes captura;
    QStringList vistos;
    int abiertas = 0;
    int avisos = 0;
    // A built dialog opens modally: it counts as opened and is closed so the walk goes on.
    QStringList modales;
    QTimer cierraModal;
    QObject::connect(&cierraModal, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            modales << QString::fromLatin1(w->metaObject()->className());
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            else w->close();
        }
    });
    cierraModal.start(20);
    auto prueba = [&](QAction* a, const std::function<void()>& pulsa, const QString& donde) {
        if (!a->isVisible() || !a->isEnabled() || a->isSeparator() || kPropios.contains(a->objectName())) return;
        captura.limpia();
        const int antes = static_cast<int>(main_->areaMdi->subWindowList().size());
        const auto modalesAntes = modales.size();
        pulsa();
        QApplication::processEvents();
        const int despues = static_cast<int>(main_->areaMdi->subWindowList().size());
        const QStringList textos = captura.textos();
        if (modales.size() > modalesAntes) {
            ++abiertas;  // its own questions on closing are its business
        } else if (despues > antes) {
            ++abiertas;
            EXPECT_TRUE(textos.isEmpty()) << donde.toStdString();
        } else {
            ++avisos;
            ASSERT_EQ(textos.size(), 1) << donde.toStdString() << ": " << textos.join('|').toStdString();
            EXPECT_EQ(textos[0], TdMain03::textoNoDisponible(a->text())) << donde.toStdString();
            EXPECT_FALSE(textos[0].contains(QLatin1String("Td"))) << textos[0].toStdString();
        }
        vistos << a->objectName();
    };
    std::function<void(QAction*, const QString&)> recorreMenu = [&](QAction* a, const QString& donde) {
        for (QAction* h : a->menu()->actions()) {
            if (h->menu()) recorreMenu(h, donde + QStringLiteral(" > ") + h->text());
            else prueba(h, [h] { h->trigger(); }, donde + QStringLiteral(" > ") + h->text());
        }
    };
    for (const QString& tab : tabsVisibles()) {
        cinta()->setPestanaActiva(tab);
        cinta()->actualiza();
        for (GrupoCinta* g : cinta()->grupos(tab)) {
            if (!g->isVisible()) continue;
            for (QAction* a : g->items()) {
                const QString donde = tab + QStringLiteral(" / ") + g->titulo() + QStringLiteral(" / ") + a->text();
                if (a->menu() && !a->menu()->actions().isEmpty()) {
                    recorreMenu(a, donde);
                    continue;
                }
                QToolButton* b = g->botonDe(a);
                if (!b) continue;  // hidden
                prueba(a, [b] { b->click(); }, donde);
            }
        }
    }
    // The navigation bar's entries answer the same way.
    for (const char* grupo : {"dxNBGConsutas", "dxNBGManttos", "dxNBGCatalogos"})
        for (QAction* a : main_->dxNavBar1->entradas(QLatin1String(grupo)))
            prueba(a, [a] { a->trigger(); }, QLatin1String(grupo) + QStringLiteral(" / ") + a->text());
    EXPECT_GE(abiertas, 1) << "the item paired with a built screen opens it";
    EXPECT_GT(avisos, 300);
    EXPECT_TRUE(vistos.contains(QStringLiteral("dxBBCorteCaja")));
}

TEST_F(CintaTest, LaListaDeVentanasSeAlcanzaConLaBarraLateralOculta)
{
    EXPECT_FALSE(main_->dxNavBar1->isVisibleTo(main_.get())) << "electronic invoicing hides the bar";
    DMValdrik->registrarClaseMenu(QStringLiteral("TdValdrikCinPrb"), QStringLiteral("TdCinPrbArticulos"),
                                  QStringLiteral("Artículos"));
    TablaMemoria* t = DMValdrik->dxMDMenuPrincipal;
    t->append();
    t->fieldByName(QStringLiteral("Boton")).setString(QStringLiteral("dxBBCorteCaja"));
    t->fieldByName(QStringLiteral("Pantalla")).setString(QStringLiteral("TdCinPrbArticulos"));
    t->post();
    mensajes::CapturaMensajes captura;
    main_->dxRibbon1->item(QStringLiteral("dxBBCorteCaja"))->trigger();
    ASSERT_EQ(main_->areaMdi->subWindowList().size(), 1);
    main_->areaMdi->subWindowList().first()->showMinimized();

    QToolBar* rapido = main_->dxRibbon1->accesoRapido();
    auto* boton = qobject_cast<QToolButton*>(rapido->widgetForAction(main_->ventanasActivas));
    ASSERT_NE(boton, nullptr);
    EXPECT_TRUE(boton->isVisible());
    QMenu* lista = main_->ventanasActivas->menu();
    emit lista->aboutToShow();
    ASSERT_EQ(lista->actions().size(), 1);
    EXPECT_EQ(lista->actions().first()->text(), QStringLiteral("Consulta de Artículos"));
    lista->actions().first()->trigger();
    EXPECT_FALSE(main_->areaMdi->subWindowList().first()->isMinimized());
}

TEST_F(CintaTest, LaVentanaRestauradaCabeEnLaPantalla)
{
    main_->showNormal();
    main_->resize(1398, 761);
    main_->ajustaAPantalla();
    const QRect libre = main_->screen()->availableGeometry();
    EXPECT_TRUE(libre.contains(main_->frameGeometry()))
        << main_->frameGeometry().width() << "x" << main_->frameGeometry().height() << " on "
        << libre.width() << "x" << libre.height();
    main_->move(libre.right() - 50, libre.bottom() - 50);
    main_->ajustaAPantalla();
    EXPECT_TRUE(libre.contains(main_->frameGeometry()));
}

}  // namespace

#include "CintaTest.moc"
