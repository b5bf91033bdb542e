// The generic ribbon on its own: groups fold widest first when the page is narrow and
// open again when it widens, empty drop-downs and groups leave the page, and the tab
// headers scroll with arrows only while they do not fit.
#include "platform/widgets/CintaOpciones.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

class CintaOpcionesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        cinta_ = std::make_unique<CintaOpciones>();
        cinta_->agregaPestana(QStringLiteral("uno"), QStringLiteral("Primera pestaña"));
        chico_ = cinta_->agregaGrupo(QStringLiteral("uno"), QStringLiteral("chico"), QStringLiteral("Chico"));
        grande_ = cinta_->agregaGrupo(QStringLiteral("uno"), QStringLiteral("grande"), QStringLiteral("Grande"));
        chico_->agregaItem(accion(QStringLiteral("Acerca de...")), CintaOpciones::Tamano::Pequeno);
        for (int i = 0; i < 30; ++i)
            grande_->agregaItem(accion(QStringLiteral("Relación de movimientos número %1").arg(i)),
                                CintaOpciones::Tamano::Pequeno);
        menu_ = new QMenu(cinta_.get());
        hijo_ = accion(QStringLiteral("Hijo"));
        menu_->addAction(hijo_);
        padre_ = accion(QStringLiteral("Desplegable"));
        padre_->setMenu(menu_);
        chico_->agregaItem(padre_, CintaOpciones::Tamano::Grande);
    }
    QAction* accion(const QString& texto)
    {
        auto* a = new QAction(texto, cinta_.get());
        a->setObjectName(texto);
        return a;
    }
    void ancho(int w)
    {
        cinta_->resize(w, 200);
        cinta_->show();
        QApplication::processEvents();
        cinta_->actualiza();
    }
    std::unique_ptr<CintaOpciones> cinta_;
    GrupoCinta* chico_ = nullptr;
    GrupoCinta* grande_ = nullptr;
    QMenu* menu_ = nullptr;
    QAction* hijo_ = nullptr;
    QAction* padre_ = nullptr;
};

TEST_F(CintaOpcionesTest, ElGrupoMasAnchoSePliegaPrimeroYSeAbreAlEnsanchar)
{
    ancho(700);
    EXPECT_TRUE(grande_->colapsado());
    EXPECT_FALSE(chico_->colapsado()) << "the small group still fits";
    QMenu* m = grande_->menuColapsado();
    ASSERT_NE(m, nullptr);
    for (QAction* a : grande_->items()) EXPECT_NE(grande_->botonDe(a), nullptr) << a->text().toStdString();
    ancho(6000);
    EXPECT_FALSE(grande_->colapsado());
    for (QAction* a : grande_->items()) {
        QToolButton* b = grande_->botonDe(a);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isVisible());
    }
}

TEST_F(CintaOpcionesTest, DesplegablesYGruposSinItemsVisiblesDesaparecen)
{
    ancho(6000);
    ASSERT_NE(chico_->botonDe(padre_), nullptr);
    hijo_->setVisible(false);
    cinta_->actualiza();
    EXPECT_EQ(chico_->botonDe(padre_), nullptr) << "a drop-down with nothing to drop";
    hijo_->setVisible(true);
    cinta_->actualiza();
    EXPECT_NE(chico_->botonDe(padre_), nullptr);
    for (QAction* a : grande_->items()) a->setVisible(false);
    cinta_->actualiza();
    EXPECT_FALSE(grande_->isVisible());
    EXPECT_TRUE(chico_->isVisible());
}

TEST_F(CintaOpcionesTest, LasFlechasAparecenSoloSiLasCabecerasNoCaben)
{
    for (int i = 0; i < 25; ++i)
        cinta_->agregaPestana(QStringLiteral("t%1").arg(i), QStringLiteral("Pestaña número %1").arg(i));
    ancho(700);
    EXPECT_TRUE(cinta_->flechaDerecha()->isVisible());
    EXPECT_TRUE(cinta_->flechaDerecha()->isEnabled());
    EXPECT_FALSE(cinta_->flechaIzquierda()->isEnabled()) << "at the first header";
    // Picking the last tab brings its header into view and leaves the others reachable.
    cinta_->setPestanaActiva(QStringLiteral("t24"));
    QApplication::processEvents();
    EXPECT_TRUE(cinta_->flechaIzquierda()->isEnabled());
    EXPECT_FALSE(cinta_->botonPestana(QStringLiteral("t24"))->visibleRegion().isEmpty());
    for (int i = 0; i < 25; ++i) cinta_->setPestanaVisible(QStringLiteral("t%1").arg(i), false);
    QApplication::processEvents();
    EXPECT_FALSE(cinta_->flechaDerecha()->isVisible());
    EXPECT_FALSE(cinta_->flechaIzquierda()->isVisible());
}

}  // namespace

#include "CintaIconos.h"
#include "DisenoCinta.h"

#include <QIcon>

namespace {

// The icon of an item says what it works on, else what kind of option it is.
TEST(CintaIconos, TemaOClaseSegunElTitulo)
{
    struct Caso {
        const char* titulo;
        char tipo;
        const char* icono;
    };
    const Caso casos[] = {
        {"Excel a Catálogo de Clientes", 'B', "x-office-spreadsheet"},  // the subject wins over the kind
        {"Relación de Remisiones Costeadas", 'B', "office-report"},
        {"Consulta de Saldos", 'B', "edit-find"},
        {"Configuración T.P.", 'B', "configure"},
        {"Reaplicación de Inventarios", 'B', "package-x-generic"},
        {"Regeneración de Movimientos CxC", 'B', "system-run"},
        {"Catálogo de Ejercicios", 'B', "view-list-details"},
        {"Notas de Cargo", 'B', "x-office-document"},
        {"Porcionados", 'S', "folder-documents"},
        {"Calcular Biorritmo", 'B', "document-properties"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(cintaIconos::nombreIcono(QString::fromUtf8(c.titulo), c.tipo), QLatin1String(c.icono)) << c.titulo;
}

// Every item's icon is found in the installed theme, whatever the desktop's own theme.
TEST(CintaIconos, CadaItemTieneSuIconoEnElTema)
{
    QIcon::setThemeName(QStringLiteral("hicolor"));
    cintaIconos::instalaTema();
    EXPECT_EQ(QIcon::themeName(), QLatin1String(cintaIconos::kTema));
    for (const diseno::ItemCinta& i : diseno::todosLosItems()) {
        if (i.tipo == 'E' || i.tipo == 'T') continue;
        const QString nombre = cintaIconos::nombreIcono(QString::fromUtf8(i.titulo), i.tipo);
        EXPECT_TRUE(QIcon::hasThemeIcon(nombre)) << i.nombre << " " << nombre.toStdString();
    }
}

}  // namespace
