// The system tables: GralTablas knows exactly the four of them and makes them whatever
// else the database holds.
#include "CatalogoBD.h"
#include "PruebaBD.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "schema/GralTablas.h"

#include <gtest/gtest.h>

namespace {

class TablasSistema : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.setDatabaseName(prueba::archivoNuevo(QString()));
        db.setForcedWrites(false);
        db.create();
    }
    FbDatabase db;
    mensajes::CapturaMensajes mensajes;
};

TEST_F(TablasSistema, ConoceSoloSusCuatroDefiniciones)
{
    GralTablas g(db);
    EXPECT_EQ(g.operaciones(),
              (QStringList{"tablaGRSIS_", "tablaGRSTA_", "tablaDMESA_", "tablaDMDSA_"}));
    g.agregaTablaGenerar(QStringLiteral("DOCTO_DOCUMENTOS"));
    EXPECT_FALSE(catalogo::lee(db, QStringLiteral("DOCTO_DOCUMENTOS")).existe);
}

TEST_F(TablasSistema, CreaLasCuatroConSusNombres)
{
    GralTablas g(db);
    for (const char* n :
         {"GRSIS_GRSIS", "GRSTA_GRSTA", "DMESA_DESCARGAMASIVAS", "DMDSA_OTRONOMBRE"})
        g.agregaTablaGenerar(QString::fromLatin1(n));
    EXPECT_TRUE(g.fallas().isEmpty());

    const auto grsis = catalogo::lee(db, QStringLiteral("GRSIS_GRSIS"));
    EXPECT_EQ(grsis.nombres(), (QStringList{"IDCONEXION", "FECHAHORA", "SISVERSION", "SISTEMA",
                                            "EMPRESA", "USUARIOSISTEMA"}));
    EXPECT_EQ(grsis.columna("SISTEMA")->tipo, QStringLiteral("VARCHAR(4096)"));
    EXPECT_EQ(grsis.llave, QStringList{"IDCONEXION"});

    const auto grsta = catalogo::lee(db, QStringLiteral("GRSTA_GRSTA"));
    EXPECT_EQ(grsta.llave, (QStringList{"UUID", "LINEA"}));
    EXPECT_EQ(grsta.indices["PX2GRSTA_GRSTA"].campos, (QStringList{"ENVIADO", "UUID", "LINEA"}));
    EXPECT_EQ(grsta.indices["PX3GRSTA_GRSTA"].campos, (QStringList{"FECHA", "UUID", "LINEA"}));

    EXPECT_EQ(catalogo::lee(db, QStringLiteral("DMESA_DESCARGAMASIVAS")).llave,
              QStringList{"IDSOLICITUD"});
    const auto dmdsa = catalogo::lee(db, QStringLiteral("DMDSA_OTRONOMBRE"));
    EXPECT_EQ(dmdsa.llave, (QStringList{"IDSOLICITUD", "IDPAQUETE"}));
    EXPECT_EQ(dmdsa.columna("ARCHIVO")->tipo, QStringLiteral("BLOB SUB_TYPE 0")) << "raw bytes";
    EXPECT_TRUE(mensajes.textos().isEmpty());
}

TEST_F(TablasSistema, CompletaUnRegistroDeConexionesAnterior)
{
    db.ejecuta(QStringLiteral(
        "create table GRSIS_GRSIS (IDCONEXION integer not null, FECHAHORA timestamp, "
        "constraint PXGRSIS_GRSIS primary key (IDCONEXION))"));
    db.ejecuta(QStringLiteral("insert into GRSIS_GRSIS values (7, current_timestamp)"));
    GralTablas g(db);
    g.agregaTablaGenerar(QStringLiteral("GRSIS_GRSIS"));
    EXPECT_EQ(catalogo::lee(db, QStringLiteral("GRSIS_GRSIS")).columnas.size(), 6);
    EXPECT_EQ(g.dameRegistros(QStringLiteral("GRSIS_GRSIS")), 1);
}

}  // namespace
