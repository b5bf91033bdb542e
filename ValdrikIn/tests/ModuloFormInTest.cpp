// The inventory module form: the menu rows written at load, the ribbon pairs and the launchers.
#include "Valdrikinform.h"
#include "platform/memtable/TablaMemoria.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"

#include <QSet>
#include <gtest/gtest.h>
#include <memory>

namespace {

QStringList columna(TablaMemoria* t, const char* filtro, const char* nombre)
{
    QStringList r;
    for (int f = 0; f < t->recordCount(); ++f)
        if (!filtro || t->valor(f, t->indiceColumna("Paquete")).toString() == QLatin1String(filtro))
            r << t->valor(f, t->indiceColumna(QLatin1String(nombre))).toString();
    return r;
}

TEST(ModuloFormIn, registraLas83PantallasEnOrdenConTitulosCompletosUnaSolaVez)
{
    auto dm = std::make_unique<TDMValdrik>();
    TdValdrikInForm::registraPantallas(*dm);
    TdValdrikInForm::registraPantallas(*dm);  // a second load registers nothing
    TablaMemoria* t = dm->dxMDOpcionesMenu;
    const QStringList pantallas = columna(t, "TdValdrikIn", "Pantalla");
    const QStringList nombres = columna(t, "TdValdrikIn", "Nombre");
    ASSERT_EQ(pantallas.size(), 83);
    EXPECT_EQ(QSet<QString>(pantallas.begin(), pantallas.end()).size(), 83);
    for (const char* c : {"Menu", "SubMenu01", "SubMenu02", "SubMenu03", "SubMenu04", "SubMenu05"})
        for (const QString& v : columna(t, "TdValdrikIn", c)) EXPECT_TRUE(v.isEmpty()) << c;
    // Captions are stored decoded (no quoted character codes) and whole.
    for (const QString& n : nombres) EXPECT_FALSE(n.contains(QLatin1String("'#"))) << n.toStdString();
    const struct {
        int fila;  // 1-based, as the catalogue counts them
        const char* pantalla;
        const char* nombre;
    } casos[] = {{1, "TdAplicaDctoGral", "Aplicar Descuento General"},
                 {5, "TdComprasC2", "Mantenimiento/Impresión de Recepción de Mercancía"},
                 {8, "TdEntradasC2", "Entradas por Concepto"},
                 {40, "TdRng0060", "Kardex"},
                 {43, "TdRng0071", ""},
                 {47, "TdRng0090a", ""},
                 {52, "TdRng0118", ""},
                 {54, "TdRng0133", "Resumen de Movimientos con Costos Unitarios (por rango de Fecha)"},
                 {62, "TdRng0148Entra", "Relación de Movimientos por Línea-Código"},
                 {63, "TdRng0148Sali", "Relación de Movimientos por Línea-Código"},
                 {78, "TdSalidasC2", "Salidas por Concepto"},
                 {79, "TdTraspasoAlmacC", "Captura de Traspasos entre Almacenes"},
                 {80, "TdConfigLineaForC", "Mantenimiento a Linea-Formato"},
                 {81, "TdRngRotInv001", "Relación de Inventario con Dias de Inventario"},
                 {83, "TdResurtidoProv01", "Analisis de Resurtido de Proveedores"}};
    for (const auto& c : casos) {
        EXPECT_EQ(pantallas.at(c.fila - 1), QLatin1String(c.pantalla)) << c.fila;
        EXPECT_EQ(nombres.at(c.fila - 1), QString::fromUtf8(c.nombre)) << c.fila;
    }
    // Rows that share a title share it exactly.
    EXPECT_EQ(nombres.at(41), nombres.at(63));
    EXPECT_EQ(nombres.at(60), nombres.at(72));

    // Each ribbon pair is written once and names a row of this package.
    const QStringList botones = columna(dm->dxMDMenuPrincipal, nullptr, "Boton");
    const QStringList destinos = columna(dm->dxMDMenuPrincipal, nullptr, "Pantalla");
    const QSet<QString> registradas(pantallas.begin(), pantallas.end());
    for (const auto& [boton, clase] : TdValdrikInForm::botones()) {
        EXPECT_EQ(botones.count(QLatin1String(boton)), 1) << boton;
        const int i = botones.indexOf(QLatin1String(boton));
        if (i >= 0) {
            EXPECT_EQ(destinos.at(i), QLatin1String(clase)) << boton;
        }
        EXPECT_TRUE(registradas.contains(QLatin1String(clase))) << boton;
    }
    for (const char* par : {"dxBBDer005", "dxNBIManttoEntrConc", "dxBBDer006", "dxNBIManttoSalConc"})
        EXPECT_TRUE(botones.contains(QLatin1String(par))) << par;
}

TEST(ModuloFormIn, laFormaSeCreaPorNombreYLoNoConstruidoContestaQueNo)
{
    // The main window finds the module form by the package key followed by "Form".
    std::unique_ptr<QObject> o(RegistroClases::instancia().creaClase(QStringLiteral("TdValdrikInForm"), nullptr));
    auto* forma = qobject_cast<TdValdrikInForm*>(o.get());
    ASSERT_NE(forma, nullptr);
    // Without a launcher the main window answers with its "not yet available" message;
    // a name outside the catalogue opens nothing either.
    EXPECT_FALSE(forma->showForma(QStringLiteral("TdRng0060")));
    EXPECT_FALSE(forma->showForma(QStringLiteral("TdRng0148")));
    EXPECT_FALSE(forma->ejecutaProceso(QStringLiteral("TdRng0060")));
}

}  // namespace
