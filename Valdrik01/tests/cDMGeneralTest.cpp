#include "runtime/cDMGeneral.h"
#include "runtime/UnidadTrabajo.h"

#include "PruebaBD.h"
#include "platform/db/FbDatabase.h"

#include <gtest/gtest.h>

namespace {

// A data object over one table, prepared the way the business objects prepare theirs.
class DMPrueba : public cDMGeneral {
public:
    using cDMGeneral::cDMGeneral;
    void preparaInsert()
    {
        prepara(Insert, "insert into T (ID, NOMBRE, IMPORTE) values (:ID, :NOMBRE, :IMPORTE)");
    }
    void preparaUpdate() { prepara(Update, "update T set NOMBRE = :NOMBRE where ID = :ID"); }
    void preparaDelete() { prepara(Delete, "delete from T where ID = :ID"); }
    void preparaSelect()
    {
        prepara(Select, sqlSelectAlterno.isEmpty() ? QString("select * from T where ID = :ID")
                                                   : sqlSelectAlterno);
    }
    void preparaLista() { prepara(Lista, "select ID, NOMBRE from T order by ID"); }
    void preparaAuxiliar(const QString& sql) { prepara(Auxiliar, sql); }
    bool preparada(int tipo) const { return consulta(tipo).prepared(); }
    bool enLaUnidad(int tipo) const { return &consulta(tipo).transaction() == &transaccion(); }
    bool escrituraActiva() const { return transaccion().inTransaction(); }

    void inserta(int id, const QString& nombre, double importe = 0)
    {
        preparaInsert();
        ParamByName("ID").setInteger(id);
        ParamByName("NOMBRE").setString(nombre);
        ParamByName("importe").setDouble(importe);
        ExecSQL();
    }
};

class DMGeneral : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.setDatabaseName(prueba::archivoNuevo("dm"));
        db.setForcedWrites(false);
        db.create();
        db.ejecuta("create table T (ID integer not null primary key, NOMBRE varchar(40), "
                   "IMPORTE numeric(15,2))");
    }
    // What another transaction of the same attachment sees as committed.
    int filasConfirmadas(const QString& donde = "1=1")
    {
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        q.setSQL("select count(*) as N from T where " + donde);
        q.open();
        const int n = q.fieldByName("N").asInteger();
        tr.commit();
        return n;
    }
    FbDatabase db;
    FbQuery consultaDelLlamador{db};
};

TEST_F(DMGeneral, modoAutomaticoConfirmaCadaSentenciaAlEjecutarla)
{
    DMPrueba dm(consultaDelLlamador);
    EXPECT_EQ(dm.getModoCommit(), 0);
    dm.inserta(1, "uno", 10.25);
    EXPECT_EQ(filasConfirmadas(), 1);
    EXPECT_FALSE(dm.escrituraActiva());

    dm.preparaUpdate();
    dm.ParamByName("ID").setInteger(1);
    dm.ParamByName("NOMBRE").setString(QString::fromUtf8("Añil"));
    dm.ExecSQL();
    EXPECT_EQ(filasConfirmadas(QString::fromUtf8("NOMBRE = 'Añil'")), 1);

    dm.preparaDelete();
    dm.ParamByName("ID").setInteger(1);
    dm.ExecSQL();
    EXPECT_EQ(filasConfirmadas(), 0);
}

TEST_F(DMGeneral, modoManualNoConfirmaHastaForzaCommitYSuSelectVeLoPendiente)
{
    DMPrueba dm(consultaDelLlamador);
    dm.commitManual();
    dm.inserta(1, "uno");
    dm.inserta(2, "dos");
    EXPECT_EQ(filasConfirmadas(), 0);

    // the select runs in the write transaction, so it sees the pending rows
    dm.preparaSelect();
    dm.ParamByName("ID").setInteger(2);
    dm.Open();
    ASSERT_FALSE(dm.IsEmpty());
    EXPECT_EQ(dm.FieldByName("NOMBRE").asString(), "dos");

    dm.forzaCommit();
    EXPECT_EQ(filasConfirmadas(), 2);
}

TEST_F(DMGeneral, rollbackAllDescartaElTrabajoManual)
{
    DMPrueba dm(consultaDelLlamador);
    dm.commitManual();
    dm.inserta(1, "uno");
    dm.RollbackAll();
    dm.forzaCommit();
    EXPECT_EQ(filasConfirmadas(), 0);
}

TEST_F(DMGeneral, destruirSinConfirmarNoEscribeNada)
{
    {
        DMPrueba dm(consultaDelLlamador);
        dm.commitManual();
        dm.inserta(1, "uno");
    }
    EXPECT_EQ(filasConfirmadas(), 0);
}

TEST_F(DMGeneral, llaveDuplicadaLlegaAlLlamadorYNoSeConfirmaDespues)
{
    DMPrueba dm(consultaDelLlamador);
    dm.inserta(1, "uno");
    try {
        dm.inserta(1, "otro");
        FAIL() << "la llave duplicada no llegó al llamador";
    } catch (const FbError& e) {
        EXPECT_TRUE(e.contiene(fbcodigo::unique_key_violation)) << e.mensaje().toStdString();
    }
    EXPECT_FALSE(dm.escrituraActiva());
    dm.inserta(2, "dos");
    EXPECT_EQ(filasConfirmadas(), 2);
    EXPECT_EQ(filasConfirmadas("NOMBRE = 'otro'"), 0);
}

TEST_F(DMGeneral, enModoManualUnFalloDeshaceLoPendienteYForzaCommitNoLoConfirma)
{
    DMPrueba dm(consultaDelLlamador);
    dm.inserta(1, "uno");  // committed before the manual unit starts
    dm.commitManual();
    dm.inserta(5, "cinco");
    EXPECT_THROW(dm.inserta(1, "repetido"), FbError);
    dm.forzaCommit();
    EXPECT_EQ(filasConfirmadas(), 1);
    EXPECT_EQ(filasConfirmadas("ID = 5"), 0);
}

TEST_F(DMGeneral, openQueFallaLanzaYDejaLaConsultaCerrada)
{
    DMPrueba dm(consultaDelLlamador);
    dm.inserta(1, "abc");
    // prepared fine, fails while fetching: the text is no number. A read that failed
    // must not look like a read without rows.
    dm.sqlSelectAlterno = "select ID, cast(NOMBRE as integer) as N from T";
    dm.preparaSelect();
    EXPECT_THROW(dm.Open(), FbError);
    EXPECT_FALSE(dm.GetActive());

    dm.sqlSelectAlterno.clear();
    dm.preparaSelect();
    dm.ParamByName("ID").setInteger(1);
    dm.Open();
    EXPECT_TRUE(dm.GetActive());
    EXPECT_EQ(dm.FieldByName("NOMBRE").asString(), "abc");
}

TEST_F(DMGeneral, openNoAbreNadaEnInsercionNiExecSqlEjecutaUnSelect)
{
    DMPrueba dm(consultaDelLlamador);
    dm.preparaInsert();
    EXPECT_NO_THROW(dm.Open());
    dm.preparaSelect();
    dm.ParamByName("ID").setInteger(1);
    EXPECT_NO_THROW(dm.ExecSQL());
    EXPECT_FALSE(dm.GetActive());
}

TEST_F(DMGeneral, maxConYSinFilas)
{
    DMPrueba dm(consultaDelLlamador);
    EXPECT_EQ(dm.Max("ID", "T", "1=1"), 0);
    dm.inserta(4, "a");
    dm.inserta(9, "b");
    dm.inserta(20, "a");
    EXPECT_EQ(dm.Max("ID", "T", "1=1"), 20);
    EXPECT_EQ(dm.Max("ID", "T", "NOMBRE = 'b'"), 9);
    EXPECT_EQ(dm.Max("ID", "T", ""), 20);
    EXPECT_EQ(dm.Max("ID", "T", "NOMBRE = 'nadie'"), 0);
    EXPECT_THROW(dm.Max("ID", "NO_EXISTE", "1=1"), FbError);  // no maximum is not 0
    EXPECT_THROW(dm.Max("ID", "T; drop table T", "1=1"), FbError);
    EXPECT_EQ(filasConfirmadas(), 3);
}

TEST_F(DMGeneral, navegacionPrimeroAnteriorSiguienteUltimo)
{
    DMPrueba dm(consultaDelLlamador);
    dm.getFirst();  // the initial navigation text is a blank: nothing happens
    dm.inserta(10, "a");
    dm.inserta(20, "b");
    dm.inserta(30, "c");
    dm.sqlNavegacion = "select ID, NOMBRE from T order by ID";
    dm.getFirst();
    EXPECT_EQ(dm.getFieldByName("ID").asInteger(), 10);
    dm.getLast();
    EXPECT_EQ(dm.getFieldByName("ID").asInteger(), 30);

    // before and after the select query's current row
    dm.sqlSelectAlterno = "select ID from T order by ID";
    dm.preparaSelect();
    dm.Open();
    dm.Next();
    dm.getNext();
    EXPECT_EQ(dm.getFieldByName("ID").asInteger(), 30);
    dm.getPrior();
    EXPECT_EQ(dm.getFieldByName("NOMBRE").asString(), "a");
    dm.Last();
    dm.getNext();  // past the end: the last row
    EXPECT_EQ(dm.getFieldByName("ID").asInteger(), 30);
}

TEST_F(DMGeneral, putTipoDoctoDespreparaYLaSiguientePreparacionFunciona)
{
    DMPrueba dm(consultaDelLlamador);
    dm.preparaInsert();
    dm.preparaSelect();
    ASSERT_TRUE(dm.preparada(cDMGeneral::Insert));
    ASSERT_TRUE(dm.preparada(cDMGeneral::Select));
    dm.putTipoDocto(600);
    EXPECT_EQ(dm.getTipoDocto(), 600);
    for (int tipo = 1; tipo <= 6; ++tipo) EXPECT_FALSE(dm.preparada(tipo)) << "tipo " << tipo;
    dm.inserta(1, "uno");
    EXPECT_EQ(filasConfirmadas(), 1);
}

TEST_F(DMGeneral, paramByNameEsDeLaConsultaDelTipoActual)
{
    DMPrueba dm(consultaDelLlamador);
    dm.preparaSelect();
    EXPECT_NO_THROW(dm.ParamByName("id"));
    EXPECT_THROW(dm.ParamByName("NOMBRE"), FbError);  // only the update has it
    dm.preparaUpdate();
    EXPECT_NO_THROW(dm.ParamByName("NOMBRE"));
    EXPECT_EQ(dm.getTipoActual(), cDMGeneral::Update);
}

TEST_F(DMGeneral, asignaSelectLlenaLaConsultaDelLlamadorQueSobreviveAlObjeto)
{
    FbQuery pantalla(db);
    {
        DMPrueba dm(consultaDelLlamador);
        dm.inserta(1, "uno");
        dm.inserta(2, "dos");
        dm.asignaSelect(pantalla);
        dm.sqlSelectAlterno = "select * from T order by ID";
        dm.preparaSelect();
        dm.Open();
        EXPECT_EQ(pantalla.fieldByName("NOMBRE").asString(), "uno");
        EXPECT_EQ(dm.GetRecordCount(), 2);
        dm.Last();
        const int marca = dm.GetBookmark();
        dm.GotoBookmark(0);
        EXPECT_EQ(dm.FieldByName("ID").asInteger(), 1);
        dm.GotoBookmark(marca);
        EXPECT_EQ(dm.FieldByName("ID").asInteger(), 2);
        dm.FreeBookmark(marca);
        dm.Next();
        EXPECT_TRUE(dm.GetEof());
    }
    pantalla.setSQL("select count(*) as N from T");
    pantalla.open();
    EXPECT_EQ(pantalla.fieldByName("N").asInteger(), 2);
}

TEST_F(DMGeneral, asignaTransaccionDejaConfirmarORevertirAlLlamador)
{
    FbTransaction propia(db);
    DMPrueba dm(consultaDelLlamador);
    dm.asignaTransaccion(propia);
    dm.commitManual();
    dm.inserta(1, "uno");
    EXPECT_TRUE(propia.inTransaction());
    propia.rollback();
    dm.inserta(2, "dos");
    propia.commit();
    EXPECT_EQ(filasConfirmadas(), 1);
    EXPECT_EQ(filasConfirmadas("ID = 2"), 1);
}

TEST_F(DMGeneral, todasLasConsultasVanEnUnaSolaUnidad)
{
    DMPrueba sobreConsulta(consultaDelLlamador);
    DMPrueba sobreDatos(db);
    for (int tipo = 1; tipo <= 6; ++tipo) {
        EXPECT_TRUE(sobreConsulta.enLaUnidad(tipo)) << "tipo " << tipo;
        EXPECT_TRUE(sobreDatos.enLaUnidad(tipo)) << "tipo " << tipo;
    }
    // either way an auxiliary statement executes and commits
    sobreDatos.preparaAuxiliar("insert into T (ID, NOMBRE) values (:ID, 'aux')");
    sobreDatos.ParamByName("ID").setInteger(7);
    sobreDatos.ExecSQL();
    EXPECT_EQ(filasConfirmadas("ID = 7"), 1);
}

TEST_F(DMGeneral, deleteTableYDropTable)
{
    DMPrueba dm(consultaDelLlamador);
    dm.inserta(1, "uno");
    dm.inserta(2, "dos");
    dm.DeleteTable("T");
    EXPECT_EQ(filasConfirmadas(), 0);
    dm.DropTable("T");
    EXPECT_FALSE(db.existeTabla("T"));
    EXPECT_THROW(dm.DeleteTable("T where 1=1"), FbError);
}

TEST_F(DMGeneral, openQueryConfirmaLoPendienteYAbreOEjecuta)
{
    FbTransaction tr(db);
    FbQuery q(db, &tr);
    try {
        openQuery(q, "  \n ");
        FAIL() << "un texto vacío no debe abrirse";
    } catch (const FbError& e) {
        EXPECT_EQ(e.mensaje(), "No query provided");
    }
    q.setSQL("insert into T (ID, NOMBRE) values (1, 'pendiente')");
    q.execute();
    ASSERT_EQ(filasConfirmadas(), 0);
    openQuery(q, "select NOMBRE from T");
    EXPECT_EQ(filasConfirmadas(), 1);  // the pending insert was committed first
    EXPECT_EQ(q.fieldByName("NOMBRE").asString(), "pendiente");

    openQuery(q, "/* todo */ delete from T");
    tr.commit();
    EXPECT_EQ(filasConfirmadas(), 0);
    EXPECT_THROW(openQuery(q, "select * from NO_EXISTE"), FbError);
}

// --- the caller's unit of work

TEST_F(DMGeneral, enLaUnidadDelLlamadorNadaSeConfirmaHastaSuCommit)
{
    UnidadTrabajo unidad(db);
    DMPrueba dm(unidad);
    DMPrueba otro(consultaDelLlamador);
    otro.unirA(unidad);
    dm.inserta(1, "uno");  // automatic mode: in a joined unit it keeps nothing by itself
    otro.inserta(2, "dos");
    dm.forzaCommit();
    otro.Commit();
    EXPECT_EQ(filasConfirmadas(), 0);
    EXPECT_TRUE(unidad.transaccion().inTransaction());
    unidad.commit();
    EXPECT_EQ(filasConfirmadas(), 2);
}

TEST_F(DMGeneral, destruirLaUnidadSinCommitDeshaceLoDeTodosSusObjetos)
{
    {
        UnidadTrabajo unidad(db);
        DMPrueba dm(unidad);
        dm.inserta(1, "uno");
        {
            UnidadTrabajo anidada(unidad);  // joins: its commit keeps nothing by itself
            DMPrueba interno(anidada);
            interno.inserta(2, "dos");
            anidada.commit();
        }
        EXPECT_EQ(filasConfirmadas(), 0);
    }
    EXPECT_EQ(filasConfirmadas(), 0);
}

TEST_F(DMGeneral, unFalloEnLaUnidadDelLlamadorLlegaASinDeshacerLoDemas)
{
    UnidadTrabajo unidad(db);
    DMPrueba dm(unidad);
    dm.inserta(1, "uno");
    EXPECT_THROW(dm.inserta(1, "repetido"), FbError);
    // the object never rolls back the caller's transaction: the caller decides
    EXPECT_TRUE(unidad.transaccion().inTransaction());
    dm.inserta(2, "dos");
    unidad.commit();
    EXPECT_EQ(filasConfirmadas(), 2);
    EXPECT_EQ(filasConfirmadas("NOMBRE = 'repetido'"), 0);
}

TEST_F(DMGeneral, rollbackEnLaUnidadDelLlamadorHaceFallarSuCommit)
{
    UnidadTrabajo unidad(db);
    DMPrueba dm(unidad);
    dm.inserta(1, "uno");
    dm.RollbackAll();
    EXPECT_THROW(unidad.commit(), FbError);
    EXPECT_EQ(filasConfirmadas(), 0);
}

TEST_F(DMGeneral, unPasoConPuntoDeGuardadoQueFallaNoDejaNadaDeSiYLaUnidadSigue)
{
    UnidadTrabajo unidad(db);
    DMPrueba dm(unidad);
    dm.inserta(1, "antes");
    // two statements that stand or fall together inside the caller's transaction
    EXPECT_THROW(unidad.ejecuta(
                     [&] {
                         dm.inserta(2, "dentro");
                         dm.inserta(1, "repetido");
                     },
                     true),
                 FbError);
    unidad.ejecuta([&] { dm.inserta(3, "despues"); }, true);
    unidad.commit();
    EXPECT_EQ(filasConfirmadas(), 2);
    EXPECT_EQ(filasConfirmadas("ID = 2"), 0);
}

}  // namespace
