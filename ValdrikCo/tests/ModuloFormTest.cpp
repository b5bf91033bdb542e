// The module form: the menu rows written at load and the launchers behind them.
#include "PruebaContab.h"

#include "Valdrikcoform.h"
#include "platform/memtable/TablaMemoria.h"
#include "screens/Pantalla.h"

#include <QApplication>
#include <QPointer>
#include <QSet>

namespace {

using ModuloForm = PruebaContab;

TEST_F(ModuloForm, registraLas85PantallasUnaSolaVezConSuClaveDeModulo)
{
    TdValdrikCoForm::registraPantallas(*dm);
    TdValdrikCoForm::registraPantallas(*dm);  // a second load registers nothing
    TablaMemoria* t = dm->dxMDOpcionesMenu;
    QSet<QString> clases;
    int filas = 0;
    for (int f = 0; f < t->recordCount(); ++f) {
        if (t->valor(f, t->indiceColumna("Paquete")).toString() != "TdValdrikCo") continue;
        ++filas;
        clases.insert(t->valor(f, t->indiceColumna("Pantalla")).toString());
        EXPECT_TRUE(t->valor(f, t->indiceColumna("Menu")).toString().isEmpty());
    }
    EXPECT_EQ(filas, 85);
    EXPECT_EQ(clases.size(), 85);
    const auto& c = TdValdrikCoForm::catalogo();
    EXPECT_STREQ(c.front().first, "TdActivoFijo");
    EXPECT_STREQ(c[13].first, "TdConCuentasC");
    EXPECT_STREQ(c[13].second, "Mantenimiento a Catálogo de Cuentas Contables");
    EXPECT_STREQ(c.back().first, "TdConManttoFlujoEfectivo");
    // The named accounting items of the ribbon reach their screens, once.
    TablaMemoria* cinta = dm->dxMDMenuPrincipal;
    QStringList pares;
    for (int f = 0; f < cinta->recordCount(); ++f)
        pares << cinta->valor(f, cinta->indiceColumna("Boton")).toString() + "=" +
                     cinta->valor(f, cinta->indiceColumna("Pantalla")).toString();
    for (const char* par : {"dxBBConCuentasC=TdConCuentasC", "dxBBConEjercicios=TdConEjercicios",
                            "dxBBActivoFijo=TdActivoFijo", "dxBBGenContab=TdGenContab"})
        EXPECT_EQ(pares.count(QLatin1String(par)), 1) << par;
}

TEST_F(ModuloForm, cadaPantallaSeAbreUnaVezOAvisaQueNoEstaDisponible)
{
    TdValdrikCoForm forma;
    int abiertas = 0;
    for (const auto& [clase, nombre] : TdValdrikCoForm::catalogo()) {
        const QString forma_ = QString::fromLatin1(clase).mid(1);
        const bool hay = forma.showForma(QString::fromLatin1(clase));
        // false is what makes the main window say the screen is not available yet
        if (!hay) continue;
        ++abiertas;
        QWidget* w = Pantalla::ventanaAbierta(forma_);
        ASSERT_NE(w, nullptr) << clase;
        EXPECT_TRUE(forma.showForma(QString::fromLatin1(clase)));
        int iguales = 0;
        for (QWidget* v : QApplication::topLevelWidgets())
            if (v->objectName() == forma_ && v->isVisible()) ++iguales;
        EXPECT_EQ(iguales, 1) << clase;
    }
    EXPECT_GE(abiertas, 3);
    EXPECT_NE(Pantalla::ventanaAbierta("dConCuentasC"), nullptr);
    EXPECT_NE(Pantalla::ventanaAbierta("dConPolizas3C"), nullptr);
    EXPECT_FALSE(forma.showForma("TdConConcilPol"));
}

}  // namespace

#include "pantallas/TdConCuentasC.h"

namespace {

TEST_F(ModuloForm, unaPantallaCerradaDejaSuReferenciaVaciaYSeCreaDeNuevo)
{
    TdValdrikCoForm forma;
    ASSERT_TRUE(forma.showForma("TdConCuentasC"));
    QPointer<TdConCuentasC> primera = dConCuentasC;
    ASSERT_FALSE(primera.isNull());
    EXPECT_EQ(primera->objectName(), "dConCuentasC");
    primera->cierra();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(primera.isNull());
    EXPECT_EQ(dConCuentasC, nullptr);
    ASSERT_TRUE(forma.showForma("TdConCuentasC"));
    EXPECT_NE(dConCuentasC, nullptr);
    EXPECT_NE(Pantalla::ventanaAbierta("dConCuentasC"), nullptr);
}

}  // namespace
