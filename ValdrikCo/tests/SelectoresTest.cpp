// The contracts of the three accounting selectors as their callers use them.
#include "PruebaContab.h"

#include "pantallas/TdConSelCenCos.h"
#include "pantallas/TdConSelCtas.h"
#include "pantallas/TdSelEjePer.h"
#include "platform/grid/GridDatos.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QLabel>
#include <QTreeWidget>

namespace {

QStringList textosArbol(QTreeWidget* t, int columna)
{
    QStringList r;
    QTreeWidgetItemIterator it(t);
    for (; *it; ++it) r << (*it)->text(columna).trimmed();
    r.sort();
    return r;
}

QTreeWidgetItem* busca(QTreeWidget* t, int columna, const QString& texto)
{
    QTreeWidgetItemIterator it(t);
    for (; *it; ++it)
        if ((*it)->text(columna).trimmed() == texto) return *it;
    return nullptr;
}

int filas(GridDatos* g) { return g->vista()->model()->rowCount(); }

// Keys reach the focused control only in the active window.
void activa(QWidget& w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

class Selectores : public PruebaContab {
protected:
    void SetUp() override
    {
        PruebaContab::SetUp();
        cuenta({1101}, "Caja");
        cuenta({1101, 1}, "Caja Chica");
        cuenta({1101, 2}, "Caja General");
        cuenta({1102}, "Bancos");
        cuenta({1102, 2}, "Banco del Norte");
        cuenta({1102, 2, 4}, "Cuenta O'Brien");
        cuenta({1102, 2, 4, 1}, "Dólares");
        cuenta({1102, 2, 4, 1, 7}, "Sucursal");
        cuenta({2101}, "");
        cuenta({2101, 3}, "Proveedores Locales");
    }
};

TEST_F(Selectores, cuentasConMayorDadaListaSoloEsaMayorYSinEllaTodoElCatalogo)
{
    TdConSelCtas todas;
    todas.show();
    EXPECT_EQ(textosArbol(todas.cxDBTreeList1, 5).size(), 10);
    EXPECT_EQ(todas.Tabla, tabla("CONCU_"));

    TdConSelCtas sel;
    sel.CtaMayor = 1102;
    sel.show();
    EXPECT_EQ(textosArbol(sel.cxDBTreeList1, 5),
              (QStringList{"Banco del Norte", "Bancos", "Cuenta O'Brien", "Dólares", "Sucursal"}));
    // the tree nests each account under its parent
    QTreeWidgetItem* dolares = busca(sel.cxDBTreeList1, 5, "Dólares");
    ASSERT_NE(dolares, nullptr);
    ASSERT_NE(dolares->parent(), nullptr);
    EXPECT_EQ(dolares->parent()->text(5).trimmed(), "Cuenta O'Brien");
}

TEST_F(Selectores, cuentasFiltroPorPalabrasConOYConAmpersandYComillas)
{
    struct Caso {
        const char* filtro;
        QStringList nombres;
    } casos[] = {
        {"chica norte", {"Banco del Norte", "Caja Chica"}},
        {"caja&GENERAL", {"Caja General"}},
        {"o'brien", {"Cuenta O'Brien"}},
        // each word is a plain term: the quote matches the quote, OR matches "or" in names
        {"' OR 1=1 --", {"Banco del Norte", "Cuenta O'Brien", "Proveedores Locales"}},
        {"100%", {}},
    };
    for (const Caso& c : casos) {
        TdConSelCtas sel;
        sel.show();
        sel.cxNombre->setText(QString::fromUtf8(c.filtro));
        sel.cargaArbol();
        EXPECT_EQ(textosArbol(sel.cxDBTreeList1, 5), c.nombres) << c.filtro;
    }
}

TEST_F(Selectores, cuentasElegirConEnterDevuelveCincoNivelesYElNombreSangrado)
{
    TdConSelCtas sel;
    sel.SubCta07 = 9;  // what the caller left in a deeper level is cleared by a pick
    activa(sel);
    QTreeWidgetItem* item = busca(sel.cxDBTreeList1, 5, "Cuenta O'Brien");
    ASSERT_NE(item, nullptr);
    sel.cxDBTreeList1->setCurrentItem(item);
    sel.cxDBTreeList1->setFocus();
    QTest::keyClick(sel.cxDBTreeList1, Qt::Key_Return);
    EXPECT_EQ(sel.result(), 1);
    EXPECT_EQ((std::array<int, 10>{sel.CtaMayor, sel.SubCta, sel.SSubCta, sel.SSSubCta, sel.SubCta05, sel.SubCta06,
                                   sel.SubCta07, sel.SubCta08, sel.SubCta09, sel.SubCta10}),
              (std::array<int, 10>{1102, 2, 4, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(sel.Nombre, "      Cuenta O'Brien");
}

TEST_F(Selectores, cuentasLasFlechasMuevenElArbolDesdeElCampoDeBusqueda)
{
    TdConSelCtas sel;
    sel.CtaMayor = 1101;
    activa(sel);
    sel.cxNombre->setFocus();
    ASSERT_EQ(sel.cxDBTreeList1->currentItem()->text(5).trimmed(), "Caja");
    QTest::keyClick(sel.cxNombre, Qt::Key_Down);
    EXPECT_EQ(sel.cxDBTreeList1->currentItem()->text(5).trimmed(), "Caja Chica");
    EXPECT_EQ(sel.cxLNombres->text(), "Caja, Caja Chica");
    QTest::keyClick(sel.cxNombre, Qt::Key_Up);
    EXPECT_EQ(sel.cxDBTreeList1->currentItem()->text(5).trimmed(), "Caja");
}

TEST_F(Selectores, cuentasCancelarDejaLosMiembrosComoLosPusoElLlamador)
{
    TdConSelCtas sel;
    sel.CtaMayor = 1101;
    sel.SubCta = 5;
    activa(sel);
    sel.cxNombre->setFocus();
    QTest::keyClick(sel.cxNombre, Qt::Key_Escape);
    EXPECT_NE(sel.result(), 1);
    EXPECT_EQ(sel.CtaMayor, 1101);
    EXPECT_EQ(sel.SubCta, 5);
    EXPECT_EQ(sel.Nombre, " ");
}

TEST_F(Selectores, cuentasNombreCompletoYNombreDeCuentaSinMostrarElDialogo)
{
    TdConSelCtas sel;
    EXPECT_EQ(sel.dameNombreCompleto(1102, 2, 4, 1, 0, 0, 0, 0, 0, 0), "Bancos, Banco del Norte, Cuenta O'Brien, Dólares");
    EXPECT_EQ(sel.dameNombreCompleto(1102, 2, 4, 1, 7, 0, 0, 0, 0, 0),
              "Bancos, Banco del Norte, Cuenta O'Brien, Dólares, Sucursal");
    EXPECT_EQ(sel.dameNombreCompleto(2101, 3, 0, 0, 0, 0, 0, 0, 0, 0), "Proveedores Locales");
    EXPECT_EQ(sel.dameNombreCompleto(1102, 2, 9, 0, 0, 0, 0, 0, 0, 0), "");
    EXPECT_EQ(sel.dameNombreCuenta(1101, 2, 0, 0, 0, 0, 0, 0, 0, 0), "Caja General");
    EXPECT_EQ(sel.dameNombreCuenta(1101, 3, 0, 0, 0, 0, 0, 0, 0, 0), "");
}

TEST_F(Selectores, ejerciciosYPeriodosSegunElPeriodoDado)
{
    const QString t = tabla("CONCE_");
    for (const auto& [cod, per, nom, ini, fin] :
         std::vector<std::tuple<int, int, QString, int, int>>{{2024, 0, "Ejercicio 2024", 20240101, 20241231},
                                                              {2024, 1, "Enero 2024", 20240101, 20240131},
                                                              {2024, 2, "Febrero 2024", 20240201, 20240229},
                                                              {2025, 0, "Ejercicio 2025", 20250101, 20251231},
                                                              {2025, 1, "Enero 2025", 20250101, 20250131}})
        ejecuta(QStringLiteral("INSERT INTO %1 (Codigo, Periodo, Nombre, FecIni, FecFin, Mes) VALUES (:p0, :p1, :p2, :p3, :p4, :p1)")
                    .arg(t),
                {cod, per, nom, ini, fin});

    TdSelEjePer anios;
    anios.show();
    EXPECT_EQ(filas(anios.cxGrid), 2);
    EXPECT_TRUE(anios.cxGrid->vista()->isColumnHidden(1));
    anios.cxGrid->setFilaActual(1);
    anios.toma();
    EXPECT_EQ(anios.result(), 1);
    EXPECT_EQ(anios.Ejercicio, 2025);
    EXPECT_EQ(anios.Periodo, 0);
    EXPECT_EQ(anios.Nombre, "Ejercicio 2025");

    TdSelEjePer periodos;
    periodos.Ejercicio = 2024;
    periodos.Periodo = 1;
    activa(periodos);
    EXPECT_EQ(filas(periodos.cxGrid), 2);
    EXPECT_FALSE(periodos.cxGrid->vista()->isColumnHidden(1));
    periodos.cxTBuscar->setText("febrero");
    periodos.busca();
    ASSERT_EQ(filas(periodos.cxGrid), 1);
    periodos.cxGrid->vista()->setFocus();
    QTest::keyClick(periodos.cxGrid->vista(), Qt::Key_Return);
    EXPECT_EQ(periodos.result(), 1);
    EXPECT_EQ(periodos.Ejercicio, 2024);
    EXPECT_EQ(periodos.Periodo, 2);

    TdSelEjePer cancelado;
    cancelado.Ejercicio = 7;
    cancelado.Periodo = 3;
    activa(cancelado);
    QTest::keyClick(cancelado.cxGrid->vista(), Qt::Key_Escape);
    EXPECT_NE(cancelado.result(), 1);
    EXPECT_EQ(cancelado.Ejercicio, 7);
    EXPECT_EQ(cancelado.Periodo, 3);
    EXPECT_TRUE(cancelado.Nombre.isEmpty());

    // "Tomar" on an empty list chooses nothing
    TdSelEjePer vacio;
    vacio.Ejercicio = 1999;
    vacio.Periodo = 1;
    vacio.show();
    EXPECT_EQ(filas(vacio.cxGrid), 0);
    vacio.toma();
    EXPECT_NE(vacio.result(), 1);
}

TEST_F(Selectores, periodosEscritosSonAlternativasYBuscanUnaVezPorPausa)
{
    const QString t = tabla("CONCE_");
    for (const auto& [per, nom] : std::vector<std::pair<int, QString>>{
             {0, "Ejercicio 2024"}, {1, "Enero 2024"}, {2, "Febrero 2024"}, {3, "Marzo 2024"}})
        ejecuta(QStringLiteral("INSERT INTO %1 (Codigo, Periodo, Nombre, FecIni, FecFin, Mes) "
                               "VALUES (2024, :p0, :p1, 20240101, 20240131, :p0)")
                    .arg(t),
                {per, nom});
    QStringList sentencias;
    TdSelFrame::setBitacora([&](const QString& s) { sentencias << s; });
    TdSelEjePer sel;
    sel.Ejercicio = 2024;
    sel.Periodo = 1;
    activa(sel);
    EXPECT_EQ(filas(sel.cxGrid), 3);
    EXPECT_FALSE(sel.cxButton1->isEnabled());
    // the pause made long here, then ended: the typing alone searches once
    sel.timer()->setInterval(60000);
    sentencias.clear();
    sel.cxTBuscar->setFocus();
    QTest::keyClicks(sel.cxTBuscar, QStringLiteral("marzo ene&2024 o'"));
    EXPECT_TRUE(sentencias.isEmpty());
    EXPECT_TRUE(sel.cxButton1->isEnabled());
    sel.timer()->setInterval(0);
    sel.timer()->start();
    QTRY_VERIFY(!sel.timer()->isActive());
    TdSelFrame::setBitacora({});
    EXPECT_EQ(sentencias.size(), 1);
    QStringList nombres;
    for (int f = 0; f < filas(sel.cxGrid); ++f)
        nombres << sel.cxGrid->vista()->model()->index(f, 2).data().toString();
    // each word an alternative, "&" joining terms, the quote only a character to find
    EXPECT_EQ(nombres, (QStringList{"Enero 2024", "Marzo 2024"}));
    EXPECT_FALSE(sentencias.join('\n').contains(QStringLiteral("marzo"), Qt::CaseInsensitive));
}

TEST_F(Selectores, centrosDeCostoConCentroDadoYElegirUnDepartamento)
{
    const QString t = tabla("CONCC_");
    for (const auto& [cc, d1, d2, nom] : std::vector<std::tuple<int, int, int, QString>>{
             {5, 0, 0, "Planta"}, {5, 1, 0, "Producción"}, {5, 1, 2, "Ensamble"}, {6, 0, 0, "Oficinas"}})
        ejecuta(QStringLiteral("INSERT INTO %1 (CenCos, Depto01, Depto02, Depto03, Depto04, Depto05, Depto06, Depto07, "
                               "Depto08, Depto09, Nombre) VALUES (:p0, :p1, :p2, 0, 0, 0, 0, 0, 0, 0, :p3)")
                    .arg(t),
                {cc, d1, d2, nom});
    TdConSelCenCos sel;
    sel.CenCos = 5;
    sel.Depto09 = 4;
    activa(sel);
    EXPECT_EQ(textosArbol(sel.cxDBTreeList1, 5), (QStringList{"Ensamble", "Planta", "Producción"}));
    QTreeWidgetItem* item = busca(sel.cxDBTreeList1, 5, "Ensamble");
    ASSERT_NE(item, nullptr);
    sel.cxDBTreeList1->setCurrentItem(item);
    EXPECT_EQ(sel.cxLNombres->text(), "Planta, Producción, Ensamble");
    sel.cxDBTreeList1->setFocus();
    QTest::keyClick(sel.cxDBTreeList1, Qt::Key_Return);
    EXPECT_EQ(sel.result(), 1);
    EXPECT_EQ((std::array<int, 10>{sel.CenCos, sel.Depto01, sel.Depto02, sel.Depto03, sel.Depto04, sel.Depto05,
                                   sel.Depto06, sel.Depto07, sel.Depto08, sel.Depto09}),
              (std::array<int, 10>{5, 1, 2, 0, 0, 0, 0, 0, 0, 0}));

    TdConSelCenCos todos;
    todos.show();
    todos.cxNombre->setText("oficinas planta");
    todos.cargaArbol();
    EXPECT_EQ(textosArbol(todos.cxDBTreeList1, 5), (QStringList{"Oficinas", "Planta"}));
}

}  // namespace

namespace {

TEST_F(Selectores, cuentasOtraTablaConLasMismasColumnasYUnNombreDeTablaNoValido)
{
    ejecuta(QStringLiteral("INSERT INTO %1 (CtaMayor, SubCta, SSubCta, SSSubCta, SubCta05, SubCta06, SubCta07, SubCta08, "
                           "SubCta09, SubCta10, Nombre) VALUES (1201, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'EQUIPO DE TRANSPORTE')")
                .arg(tabla("CONAF_")));
    TdConSelCtas sel;
    sel.Tabla = tabla("CONAF_");
    sel.show();
    EXPECT_EQ(textosArbol(sel.cxDBTreeList1, 5), QStringList{"EQUIPO DE TRANSPORTE"});
    EXPECT_EQ(sel.dameNombreCuenta(1201, 0, 0, 0, 0, 0, 0, 0, 0, 0), "EQUIPO DE TRANSPORTE");

    TdConSelCtas mala;
    mala.Tabla = QStringLiteral("CONCU_X; DELETE FROM CONCU_X");
    mala.show();
    EXPECT_EQ(mala.cxDBTreeList1->topLevelItemCount(), 0);
    EXPECT_TRUE(mala.dameNombreCompleto(1101, 0, 0, 0, 0, 0, 0, 0, 0, 0).isEmpty());
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla("CONCU_"))), 10);
}

}  // namespace
