#include "platform/dataset/ConjuntoDatos.h"
#include "platform/dataset/EnlaceDatos.h"
#include "platform/dataset/ModeloConjunto.h"
#include "platform/grid/GridDatos.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/FechaNula.h"
#include "PruebaGrid.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// Customers with a registration date the database fills in, and a satellite table that
// keeps a customer from being deleted.
class Conjunto : public EmpresaGrid {
protected:
    void SetUp() override
    {
        EmpresaGrid::SetUp();
        db->ejecuta("create table PRUEBA_CLIEN (CODIGO integer not null primary key, "
                    "NOMBRE varchar(40) not null, LIMITE double precision, FECALT integer, ACTIVO "
                    "integer)");
        db->ejecuta(
            "create table PRUEBA_DOCTO (FOLIO integer not null primary key, CLIENTE integer "
            "references PRUEBA_CLIEN (CODIGO))");
        db->ejecuta("create trigger PRUEBA_CLIEN_ALTA for PRUEBA_CLIEN before insert as begin "
                    "if (new.FECALT is null) then new.FECALT = 20240101; end");
        db->ejecuta("insert into PRUEBA_CLIEN values (1, 'ALFA', 100, 20230105, 1)");
        db->ejecuta("insert into PRUEBA_CLIEN values (2, 'BETA', 200, 20230210, 0)");
        db->ejecuta("insert into PRUEBA_CLIEN values (3, 'GAMMA', 300, 20230315, 1)");
        db->ejecuta("insert into PRUEBA_DOCTO values (10, 3)");
        tr = std::make_unique<FbTransaction>(*db);
        c = std::make_unique<ConjuntoDatos>(*db, tr.get());
        c->setSelectSQL(
            "select CODIGO, NOMBRE, LIMITE, FECALT, ACTIVO from PRUEBA_CLIEN order by CODIGO");
        c->setRefreshSQL("select CODIGO, NOMBRE, LIMITE, FECALT, ACTIVO from PRUEBA_CLIEN where "
                         "CODIGO = :CODIGO");
        c->setInsertSQL("insert into PRUEBA_CLIEN (CODIGO, NOMBRE, LIMITE, FECALT, ACTIVO) "
                        "values (:CODIGO, :NOMBRE, :LIMITE, :FECALT, :ACTIVO)");
        c->setModifySQL(
            "update PRUEBA_CLIEN set CODIGO = :CODIGO, NOMBRE = :NOMBRE, LIMITE = :LIMITE, "
            "FECALT = :FECALT, ACTIVO = :ACTIVO where CODIGO = :OLD_CODIGO");
        c->setDeleteSQL("delete from PRUEBA_CLIEN where CODIGO = :OLD_CODIGO");
        c->open();
        modelo = std::make_unique<ModeloConjunto>(c.get());
        probador = std::make_unique<QAbstractItemModelTester>(
            modelo.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    void TearDown() override
    {
        probador.reset();
        modelo.reset();
        c.reset();
        tr.reset();
        EmpresaGrid::TearDown();
    }

    // The rows as another workstation sees them once committed: "code:name".
    QStringList enBase()
    {
        QStringList r;
        FbTransaction lectura(*db, FbTransaction::Modo::SoloLectura);
        FbQuery q(*db, &lectura);
        q.setSQL("select CODIGO, NOMBRE from PRUEBA_CLIEN order by CODIGO");
        for (q.open(); !q.eof(); q.next())
            r << q.fieldByName("CODIGO").asString() + ":" + q.fieldByName("NOMBRE").asString();
        return r;
    }
    QStringList enVista() const
    {
        QStringList r;
        for (int f = 0; f < modelo->rowCount(); ++f)
            r << modelo->data(modelo->index(f, 0)).toString() + ":"
                     + modelo->data(modelo->index(f, 1)).toString();
        return r;
    }

    std::unique_ptr<FbTransaction> tr;
    std::unique_ptr<ConjuntoDatos> c;
    std::unique_ptr<ModeloConjunto> modelo;
    std::unique_ptr<QAbstractItemModelTester> probador;
    mensajes::CapturaMensajes captura;
};

TEST_F(Conjunto, insertaEditaYBorraPorSusSentenciasConLosValoresAnteriores)
{
    ASSERT_EQ(c->recordCount(), 3);
    EXPECT_EQ(c->fieldByName("NOMBRE").asString(), "ALFA");

    c->append();
    c->fieldByName("CODIGO").setInteger(4);
    c->fieldByName("NOMBRE").setString("DELTA");
    c->post();  // the refresh reads back what the database filled in
    EXPECT_EQ(c->fieldByName("FECALT").asInteger(), 20240101);
    EXPECT_EQ(c->recNo(), 4);

    // a new key: the update finds the row by its old one
    c->locate("CODIGO", 2);
    c->edit();
    c->fieldByName("CODIGO").setInteger(20);
    c->fieldByName("NOMBRE").setString("BETA II");
    EXPECT_EQ(c->fieldByName("CODIGO").valorAnterior().toInt(), 2);
    c->post();
    c->locate("CODIGO", 1);
    c->remove();
    tr->commit();

    EXPECT_EQ(enBase(), QStringList({"3:GAMMA", "4:DELTA", "20:BETA II"}));
    EXPECT_EQ(enVista(),
              QStringList({"20:BETA II", "3:GAMMA", "4:DELTA"}));  // rows stay where they were
    EXPECT_EQ(c->recordCount(), 3);
}

TEST_F(Conjunto, unaSentenciaQueFallaDejaFilasYVistaComoEstabanYAvisa)
{
    const QStringList antes = enVista();
    // a key already taken: the insert fails
    c->append();
    c->fieldByName("CODIGO").setInteger(1);
    c->fieldByName("NOMBRE").setString("REPETIDO");
    try {
        c->post();
        FAIL() << "la inserción duplicada debió fallar";
    } catch (const FbError& e) {
        EXPECT_TRUE(e.contiene(fbcodigo::unique_key_violation)) << e.mensaje().toStdString();
    }
    EXPECT_EQ(c->estado(), ConjuntoDatos::Estado::Insertando);  // what was typed is kept
    EXPECT_EQ(c->fieldByName("NOMBRE").asString(), "REPETIDO");
    EXPECT_EQ(enVista(), antes + QStringList{"1:REPETIDO"});  // still on screen, as typed
    c->cancel();
    EXPECT_EQ(enVista(), antes);

    // a null where the column needs a value: the update fails
    c->locate("CODIGO", 2);
    c->edit();
    c->fieldByName("NOMBRE").setNull();
    EXPECT_THROW(c->post(), FbError);
    c->cancel();
    EXPECT_EQ(c->fieldByName("NOMBRE").asString(), "BETA");

    // a customer with documents cannot be deleted
    c->locate("CODIGO", 3);
    EXPECT_THROW(c->remove(), FbError);
    EXPECT_EQ(c->recordCount(), 3);
    EXPECT_EQ(enVista(), antes);
    tr->commit();
    EXPECT_EQ(enBase(), antes);
}

TEST_F(Conjunto, unaFallaNoDeshaceLoQueLaTransaccionYaTeniaPendiente)
{
    c->locate("CODIGO", 1);
    c->edit();
    c->fieldByName("NOMBRE").setString("ALFA NUEVO");
    c->post();  // not committed yet
    c->append();
    c->fieldByName("CODIGO").setInteger(2);
    c->fieldByName("NOMBRE").setString("CHOCA");
    EXPECT_THROW(c->post(), FbError);
    c->cancel();
    EXPECT_TRUE(tr->inTransaction());
    tr->commit();
    EXPECT_EQ(enBase(), QStringList({"1:ALFA NUEVO", "2:BETA", "3:GAMMA"}));
    EXPECT_EQ(enBase(), enVista());
}

TEST_F(Conjunto, modificarOBorrarUnRegistroQueYaNoExisteEsUnaFalla)
{
    tr->commit();
    db->ejecuta("delete from PRUEBA_CLIEN where CODIGO = 2");  // another workstation
    c->locate("CODIGO", 2);
    c->edit();
    c->fieldByName("LIMITE").setDouble(5);
    try {
        c->post();
        FAIL() << "la modificación de una fila borrada debió fallar";
    } catch (const FbError& e) {
        EXPECT_TRUE(e.mensaje().contains("ya no existe")) << e.mensaje().toStdString();
    }
    c->cancel();
    EXPECT_THROW(c->remove(), FbError);
    EXPECT_EQ(c->recordCount(), 3);
}

TEST_F(Conjunto, laVistaSigueAlConjuntoYEscribirEnLaCeldaEdita)
{
    modelo->agregaColumna("CODIGO", QString::fromUtf8("Código"));
    modelo->agregaColumna("NOMBRE", "Nombre", MascaraColumna(), true);
    modelo->agregaColumna("LIMITE", QString::fromUtf8("Límite"), MascaraColumna::numero("#,0.00"));
    GridDatos grid;
    grid.setModelo(modelo.get());
    EXPECT_EQ(modelo->data(modelo->index(1, 2)).toString(), "200.00");

    c->locate("CODIGO", 3);
    EXPECT_EQ(grid.filaActual(), 2);  // the grid follows the dataset
    grid.setFilaActual(0);
    EXPECT_EQ(c->fieldByName("CODIGO").asInteger(), 1);  // and the dataset the grid

    EXPECT_FALSE(modelo->flags(modelo->index(1, 0)) & Qt::ItemIsEditable);
    ASSERT_TRUE(modelo->setData(modelo->index(1, 1), "BETA EDITADA"));
    EXPECT_EQ(c->estado(), ConjuntoDatos::Estado::Editando);
    EXPECT_EQ(modelo->data(modelo->index(1, 1)).toString(), "BETA EDITADA");  // the buffer shows
    grid.setFilaActual(2);                                                    // moving posts
    EXPECT_EQ(c->estado(), ConjuntoDatos::Estado::Navegando);
    tr->commit();
    EXPECT_EQ(enBase().at(1), "2:BETA EDITADA");

    // without auto-edit a cell cannot start an edit
    c->setAutoEdit(false);
    EXPECT_FALSE(modelo->flags(modelo->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(modelo->setData(modelo->index(0, 1), "NO"));
}

// A row being added shows in the grid where the post will put it, with what was typed,
// and the grid stands on it; the post makes it the stored row in place, a cancel takes
// it away, a failed post keeps it as typed. The fixture's model tester stops the test
// at the first broken model contract.
TEST_F(Conjunto, laFilaQueSeAgregaSeVeEnLaVistaHastaGrabarlaOCancelarla)
{
    enum class Fin { Graba, Cancela, Falla };
    struct Caso {
        const char* nombre;
        bool inserta;  // insert() at the current row, else append()
        int desde;     // the current row before adding
        int fila;      // where the new row shows
        Fin fin;
        QStringList despues;  // the view once it ended
    };
    const QStringList antes{"1:ALFA", "2:BETA", "3:GAMMA"};
    const Caso casos[] = {
        {"al final desde la primera", false, 0, 3, Fin::Graba, {"1:ALFA", "2:BETA", "3:GAMMA", "9:NUEVO"}},
        {"al final desde la ultima", false, 2, 3, Fin::Cancela, antes},
        {"antes de la primera", true, 0, 0, Fin::Graba, {"9:NUEVO", "1:ALFA", "2:BETA", "3:GAMMA"}},
        {"en medio", true, 1, 1, Fin::Graba, {"1:ALFA", "9:NUEVO", "2:BETA", "3:GAMMA"}},
        {"en medio cancelada", true, 1, 1, Fin::Cancela, antes},
        {"en medio con llave repetida", true, 1, 1, Fin::Falla, {"1:ALFA", "2:NUEVO", "2:BETA", "3:GAMMA"}},
        {"al final con llave repetida", false, 0, 3, Fin::Falla, {"1:ALFA", "2:BETA", "3:GAMMA", "2:NUEVO"}},
    };
    modelo->agregaColumna("CODIGO", QString::fromUtf8("Código"), MascaraColumna(), true);
    modelo->agregaColumna("NOMBRE", "Nombre", MascaraColumna(), true);
    modelo->agregaColumna("FECALT", "Alta");
    GridDatos grid;
    grid.setModelo(modelo.get());
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        c->close();
        c->open();
        c->setRecNo(k.desde + 1);
        ASSERT_EQ(grid.filaActual(), k.desde);
        k.inserta ? c->insert() : c->append();
        ASSERT_EQ(modelo->rowCount(), 4);
        EXPECT_EQ(modelo->filaCursor(), k.fila);
        EXPECT_EQ(grid.filaActual(), k.fila) << "the grid stands on the new row";
        EXPECT_TRUE(modelo->flags(modelo->index(k.fila, 1)) & Qt::ItemIsEditable);
        const int codigo = k.fin == Fin::Falla ? 2 : 9;
        ASSERT_TRUE(modelo->setData(modelo->index(k.fila, 0), codigo));
        c->fieldByName("NOMBRE").setString("NUEVO");  // typed elsewhere (a bound editor)
        EXPECT_EQ(modelo->data(modelo->index(k.fila, 0)).toInt(), codigo);
        EXPECT_EQ(modelo->data(modelo->index(k.fila, 1)).toString(), "NUEVO");
        EXPECT_TRUE(modelo->data(modelo->index(k.fila, 2)).toString().isEmpty());
        QStringList sinTocar = antes;  // the stored rows around it keep their values
        sinTocar.insert(k.fila, QStringLiteral("%1:NUEVO").arg(codigo));
        EXPECT_EQ(enVista(), sinTocar);

        if (k.fin == Fin::Graba) {
            // the shown row becomes the stored one: no row comes or goes, nothing is reset
            QSignalSpy entran(modelo.get(), &QAbstractItemModel::rowsInserted);
            QSignalSpy salen(modelo.get(), &QAbstractItemModel::rowsRemoved);
            QSignalSpy reinicios(modelo.get(), &QAbstractItemModel::modelReset);
            c->post();
            EXPECT_EQ(entran.count() + salen.count() + reinicios.count(), 0);
            EXPECT_EQ(c->recNo(), k.fila + 1);
            EXPECT_EQ(modelo->data(modelo->index(k.fila, 2)).toInt(), 20240101)
                << "the row shows what the database filled in";
        } else if (k.fin == Fin::Cancela) {
            c->cancel();
        } else {
            EXPECT_THROW(c->post(), FbError);
            EXPECT_EQ(c->estado(), ConjuntoDatos::Estado::Insertando);
            EXPECT_EQ(grid.filaActual(), k.fila);
        }
        EXPECT_EQ(enVista(), k.despues);
        EXPECT_EQ(modelo->rowCount(), k.despues.size());
        if (k.fin == Fin::Graba) {
            EXPECT_EQ(grid.filaActual(), k.fila);
        } else if (k.fin == Fin::Cancela) {
            EXPECT_EQ(grid.filaActual(), c->recNo() - 1);
        }
        c->cancel();
        if (tr->inTransaction()) tr->rollback();
    }
}

// Leaving the row being added posts it, as moving the dataset does: by moving to another
// row of the grid or by typing into another row's cell. A failed post keeps the new row
// and takes the grid back to it.
TEST_F(Conjunto, dejarLaFilaQueSeAgregaLaGrabaYUnaFallaVuelveAElla)
{
    modelo->agregaColumna("CODIGO", QString::fromUtf8("Código"), MascaraColumna(), true);
    modelo->agregaColumna("NOMBRE", "Nombre", MascaraColumna(), true);
    GridDatos grid;
    grid.setModelo(modelo.get());

    c->setRecNo(2);
    c->insert();  // before BETA
    ASSERT_TRUE(modelo->setData(modelo->index(1, 0), 5));
    ASSERT_TRUE(modelo->setData(modelo->index(1, 1), "QUINTO"));
    grid.setFilaActual(3);  // GAMMA, still the fourth row once the new one is stored
    EXPECT_EQ(c->estado(), ConjuntoDatos::Estado::Navegando);
    EXPECT_EQ(c->fieldByName("NOMBRE").asString(), "GAMMA");
    EXPECT_EQ(enVista(), QStringList({"1:ALFA", "5:QUINTO", "2:BETA", "3:GAMMA"}));

    c->append();
    ASSERT_TRUE(modelo->setData(modelo->index(4, 0), 6));
    ASSERT_TRUE(modelo->setData(modelo->index(4, 1), "SEXTO"));
    // typing into a stored row's cell stores the new row, then edits the one typed into
    ASSERT_TRUE(modelo->setData(modelo->index(0, 1), "ALFA II"));
    EXPECT_EQ(c->estado(), ConjuntoDatos::Estado::Editando);
    EXPECT_EQ(c->fieldByName("CODIGO").asInteger(), 1);
    c->post();
    tr->commit();
    EXPECT_EQ(enVista(), QStringList({"1:ALFA II", "5:QUINTO", "2:BETA", "3:GAMMA", "6:SEXTO"}));
    EXPECT_EQ(enBase(), QStringList({"1:ALFA II", "2:BETA", "3:GAMMA", "5:QUINTO", "6:SEXTO"}));

    // a key already taken: leaving fails, the row stays as typed and the grid returns to it
    c->append();
    ASSERT_TRUE(modelo->setData(modelo->index(5, 0), 3));
    ASSERT_TRUE(modelo->setData(modelo->index(5, 1), "CHOCA"));
    captura.limpia();
    grid.setFilaActual(0);
    EXPECT_EQ(captura.registros().size(), 1u) << "the refused post is shown";
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.filaActual(), 5);
    EXPECT_EQ(c->estado(), ConjuntoDatos::Estado::Insertando);
    EXPECT_EQ(modelo->rowCount(), 6);
    EXPECT_EQ(enVista().last(), "3:CHOCA");
    EXPECT_FALSE(modelo->setData(modelo->index(2, 1), "NO")) << "nor can another row be typed into";
    EXPECT_EQ(enVista().at(2), "2:BETA");
    ASSERT_TRUE(modelo->setData(modelo->index(5, 0), 7));
    grid.setFilaActual(0);
    EXPECT_EQ(c->estado(), ConjuntoDatos::Estado::Navegando);
    EXPECT_EQ(c->fieldByName("CODIGO").asInteger(), 1);
    EXPECT_EQ(enVista().last(), "7:CHOCA");
    EXPECT_EQ(modelo->rowCount(), 6);

    // an empty dataset: the first row added is the grid's only row
    tr->commit();
    c->close();
    c->setSelectSQL("select CODIGO, NOMBRE, LIMITE, FECALT, ACTIVO from PRUEBA_CLIEN where CODIGO < 0");
    c->open();
    ASSERT_EQ(modelo->rowCount(), 0);
    c->edit();  // on an empty dataset an edit adds
    EXPECT_EQ(modelo->rowCount(), 1);
    EXPECT_EQ(grid.filaActual(), 0);
    ASSERT_TRUE(modelo->setData(modelo->index(0, 0), 40));
    ASSERT_TRUE(modelo->setData(modelo->index(0, 1), "CUARENTA"));
    c->post();
    EXPECT_EQ(enVista(), QStringList({"40:CUARENTA"}));
}

TEST_F(Conjunto, losEventosRodeanAlPostYUnAntesQueFallaLoDetiene)
{
    QStringList orden;
    c->beforePost = [&](ConjuntoDatos& d) {
        orden << "antes";
        if (d.fieldByName("LIMITE").asDouble() < 0)
            throw FbError("El límite no puede ser negativo");
        d.fieldByName("ACTIVO").setInteger(1);  // a before-post may complete the row
    };
    c->afterPost = [&](ConjuntoDatos& d) {
        orden << "despues";
        d.transaction().commitRetaining();
    };
    c->locate("CODIGO", 2);
    c->edit();
    c->fieldByName("LIMITE").setDouble(-1);
    EXPECT_THROW(c->post(), FbError);
    EXPECT_EQ(c->estado(), ConjuntoDatos::Estado::Editando);
    c->fieldByName("LIMITE").setDouble(50);
    c->post();
    EXPECT_EQ(orden, QStringList({"antes", "antes", "despues"}));
    EXPECT_EQ(c->fieldByName("ACTIVO").asInteger(), 1);
    EXPECT_EQ(c->fieldByName("LIMITE").asDouble(), 50);

    // a parameter that names no field is refused before anything is written
    c->setModifySQL("update PRUEBA_CLIEN set NOMBRE = :NOMBRE where CODIGO = :CLAVE");
    c->edit();
    c->fieldByName("NOMBRE").setString("X");
    EXPECT_THROW(c->post(), FbError);
    EXPECT_THROW(c->fieldByName("NOEXISTE"), FbError);
    c->cancel();
    EXPECT_THROW(c->fieldByName("NOMBRE").setString("Y"), FbError);  // not in edit
}

TEST_F(Conjunto, losEditoresEnlazadosEditanSoloConAutoEdicion)
{
    QWidget ventana;
    auto* nombre = new QLineEdit(&ventana);
    auto* alta = new FechaNula(&ventana);
    auto* activo = new QCheckBox(&ventana);
    EnlaceDatos enlace(c.get());
    enlace.enlaza(nombre, "NOMBRE");
    enlace.enlaza(alta, "FECALT");
    enlace.enlaza(activo, "ACTIVO");
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));

    EXPECT_EQ(nombre->text(), "ALFA");
    EXPECT_EQ(alta->fecha(), QDate(2023, 1, 5));
    EXPECT_TRUE(activo->isChecked());
    c->next();  // every editor follows the row
    EXPECT_EQ(nombre->text(), "BETA");
    EXPECT_FALSE(activo->isChecked());

    nombre->setFocus();
    nombre->selectAll();
    QTest::keyClicks(nombre, "OMEGA");
    EXPECT_EQ(c->estado(), ConjuntoDatos::Estado::Editando);
    EXPECT_EQ(c->fieldByName("NOMBRE").asString(), "OMEGA");
    EXPECT_EQ(nombre->text(), "OMEGA");
    alta->setFocus();
    QTest::keyClick(alta, Qt::Key_Delete);  // an emptied date is stored as 0
    EXPECT_EQ(c->fieldByName("FECALT").asInteger(), 0);
    c->post();
    c->cancel();
    EXPECT_EQ(nombre->text(), "OMEGA");

    // without auto-edit the editors are read-only and a click changes nothing
    c->setAutoEdit(false);
    c->first();
    EXPECT_TRUE(nombre->isReadOnly());
    activo->click();
    EXPECT_TRUE(activo->isChecked());  // shows the field again
    EXPECT_EQ(c->estado(), ConjuntoDatos::Estado::Navegando);
    c->edit();  // the screen starts the edit itself (a look-up button)
    EXPECT_FALSE(nombre->isReadOnly());
    activo->click();
    EXPECT_EQ(c->fieldByName("ACTIVO").asInteger(), 0);
}

}  // namespace
