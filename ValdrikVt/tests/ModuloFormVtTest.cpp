// The sales module form: the menu rows written at load, the ribbon pairs and the launchers.
#include "PruebaVtPantalla.h"

#include "Valdrikvtform.h"
#include "platform/memtable/TablaMemoria.h"
#include "screens/Pantalla.h"
#include "screens/TdFactur2C.h"

#include <QApplication>

namespace {

using ModuloFormVt = PruebaVtPantalla;

TEST_F(ModuloFormVt, registraLasPantallasEnElOrdenDelCatalogoUnaSolaVez)
{
    TdValdrikVtForm::registraPantallas(*dm);
    TdValdrikVtForm::registraPantallas(*dm);  // a second load registers nothing
    TablaMemoria* t = dm->dxMDOpcionesMenu;
    QStringList clases, nombres;
    for (int f = 0; f < t->recordCount(); ++f) {
        if (t->valor(f, t->indiceColumna("Paquete")).toString() != "TdValdrikVt") continue;
        clases << t->valor(f, t->indiceColumna("Pantalla")).toString();
        nombres << t->valor(f, t->indiceColumna("Nombre")).toString();
        for (const char* c : {"Menu", "SubMenu01", "SubMenu02", "SubMenu03", "SubMenu04", "SubMenu05"})
            EXPECT_TRUE(t->valor(f, t->indiceColumna(c)).toString().isEmpty()) << c;
    }
    ASSERT_EQ(clases.size(), 125);
    EXPECT_EQ(QSet<QString>(clases.begin(), clases.end()).size(), 125);
    // Spot rows of the catalogue, accents included, and the order around them.
    const struct {
        int fila;
        const char* clase;
        const char* nombre;
    } casos[] = {{0, "TdCluRng0002", "Impresión Multiple de Facturas"},
                 {1, "TdConsN60", "Cosulta de Datos N60"},
                 {19, "TdFactur2C", "Facturación"},
                 {39, "TdRng0004", "Relación de Facturas"},
                 {88, "TdRng0152", "Relación de Facturas"},
                 {111, "TdVtasRapidasC", "Ventas Rápidas"},
                 {124, "TdRelacionPagoCorteZr", "Relación de Pagos Recibidos de Corte Diario"}};
    for (const auto& c : casos) {
        EXPECT_EQ(clases.at(c.fila), QLatin1String(c.clase)) << c.fila;
        EXPECT_EQ(nombres.at(c.fila), QString::fromUtf8(c.nombre)) << c.fila;
    }
    // The invoice items of the ribbon reach the invoice screen.
    TablaMemoria* cinta = dm->dxMDMenuPrincipal;
    QStringList pares;
    for (int f = 0; f < cinta->recordCount(); ++f)
        pares << cinta->valor(f, cinta->indiceColumna("Boton")).toString() + "=" +
                     cinta->valor(f, cinta->indiceColumna("Pantalla")).toString();
    for (const char* par : {"Facturacin1=TdFactur2C", "dxNBIManttoFactur=TdFactur2C", "dxBBDer341=TdFactur2C"})
        EXPECT_EQ(pares.count(QLatin1String(par)), 1) << par;
}

TEST_F(ModuloFormVt, laFacturaSeAbreUnaVezYLoNoConstruidoAvisa)
{
    TdValdrikVtForm forma;
    ASSERT_TRUE(forma.showForma("TdFactur2C"));
    TdFactur2C* primera = dFactur2C;
    ASSERT_NE(primera, nullptr);
    EXPECT_EQ(primera->objectName(), "dFactur2C");
    EXPECT_TRUE(forma.showForma("TdFactur2C"));
    EXPECT_EQ(dFactur2C, primera);
    int iguales = 0;
    for (QWidget* v : QApplication::topLevelWidgets())
        if (v->objectName() == "dFactur2C" && v->isVisible()) ++iguales;
    EXPECT_EQ(iguales, 1);
    // Another letter case opens nothing; a row not built yet answers false, which the
    // main window turns into its "not yet available" message.
    EXPECT_FALSE(forma.showForma("tdfactur2c"));
    EXPECT_FALSE(forma.showForma("TdRemisionC"));
    // Every ribbon pair names a registered row of the package.
    QSet<QString> registradas;
    for (const auto& [clase, nombre] : TdValdrikVtForm::catalogo()) registradas.insert(QLatin1String(clase));
    for (const auto& [boton, clase] : TdValdrikVtForm::botones())
        EXPECT_TRUE(registradas.contains(QLatin1String(clase))) << boton;
}

}  // namespace
