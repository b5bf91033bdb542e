// Re-coding an article over a copy of the template company: every table that names it,
// in one transaction; a target code that is already an article's refused; a failure in
// any table leaves every table as it was; tables the company lacks passed over.
#include "EmpresaObjetosDatos.h"
#include "helpers/Vldponenombres.h"

namespace {

class RecodificaArticulo : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        for (const char* t : {"ARTIC_", "EXIST_", "PAQUE_", "ARTPR_", "SERIE_"})
            ejecuta(QStringLiteral("delete from %1").arg(tabla(t)));
    }

    void articuloConMovimientos(const QString& c)
    {
        const QString q = QString(c).replace("'", "''");
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ReCod) values ('%2', 'PIEZA', 'X')").arg(tabla("ARTIC_"), q));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Almacen, Lote, SaldoUni1) values ('%2', 1, 0, 4)").arg(tabla("EXIST_"), q));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Almacen, Lote, SaldoUni1) values ('%2', 2, 3, 1)").arg(tabla("EXIST_"), q));
        ejecuta(QStringLiteral("insert into %1 (Codigo, CodArt, Cantidad) values ('KIT', '%2', 2)").arg(tabla("PAQUE_"), q));
        ejecuta(QStringLiteral("insert into %1 (Codigo, CodArt, Cantidad) values ('%2', 'TORNILLO', 3)").arg(tabla("PAQUE_"), q));
        ejecuta(QStringLiteral("insert into %1 (CodArt, Tipo, Precio) values ('%2', 1, 9)").arg(tabla("ARTPR_"), q));
        ejecuta(QStringLiteral("insert into %1 (CodArt, Serie) values ('%2', 'S-1')").arg(tabla("SERIE_"), q));
    }

    // Where the code appears now, table by table.
    QStringList dondeAparece(const QString& c)
    {
        const struct {
            const char* t;
            const char* col;
        } cols[] = {{"ARTIC_", "Codigo"}, {"EXIST_", "Codigo"}, {"PAQUE_", "CodArt"},
                    {"PAQUE_", "Codigo"}, {"ARTPR_", "CodArt"}, {"SERIE_", "CodArt"}};
        QStringList l;
        for (const auto& x : cols) {
            const int n = cuenta(QStringLiteral("select count(*) from %1 where %2 = '%3'")
                                     .arg(tabla(x.t), x.col, QString(c).replace("'", "''")));
            if (n) l << QStringLiteral("%1.%2=%3").arg(x.t, x.col).arg(n);
        }
        return l;
    }
    const QStringList todas = {"ARTIC_.Codigo=1", "EXIST_.Codigo=2", "PAQUE_.CodArt=1",
                               "PAQUE_.Codigo=1", "ARTPR_.CodArt=1", "SERIE_.CodArt=1"};
};

TEST_F(RecodificaArticulo, cambiaCadaTablaEnUnaSolaTransaccion)
{
    // a company with one feedlot table and without the others
    for (const char* t : {"EPRSE_", "ESER2_", "EREMV_", "EPRRL_", "EEQEF_", "EDTRA_"})
        if (db().existeTabla(tabla(t))) db().ejecuta(QStringLiteral("drop table %1").arg(tabla(t)));
    generaTablas({"ESER2_"});
    ejecuta(QStringLiteral("insert into %1 (Fecha, Granja, Lote, FechaApertura, Corral, CodArt01, CodArt02) values "
                           "(1, 1, 1, 1, 1, 'PZ-10', 'OTRO')").arg(tabla("ESER2_")));
    articuloConMovimientos("PZ-10");
    ASSERT_EQ(dondeAparece("PZ-10"), todas);

    FbQuery q(db());
    cPNombres h(q);
    QString motivo = "previo";
    ASSERT_TRUE(h.recodificaCodArt("pz-10 ", " pz-11", &motivo)) << motivo.toStdString();
    EXPECT_TRUE(motivo.isEmpty());
    EXPECT_TRUE(dondeAparece("PZ-10").isEmpty());
    EXPECT_EQ(dondeAparece("PZ-11"), todas);
    EXPECT_EQ(fila(QStringLiteral("select ReCod from %1").arg(tabla("ARTIC_"))).value("RECOD").toString().trimmed(), "");
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where CodArt01='PZ-11' and CodArt02='OTRO'").arg(tabla("ESER2_"))), 1);

    // quotes are values like any other
    articuloConMovimientos("O'RING");
    ASSERT_TRUE(h.recodificaCodArt("O'RING", "O'RING-2", &motivo)) << motivo.toStdString();
    EXPECT_EQ(dondeAparece("O'RING-2"), todas);
}

TEST_F(RecodificaArticulo, rehusaSinCambiarNada)
{
    articuloConMovimientos("PZ-10");
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values ('PZ-11', 'OTRA')").arg(tabla("ARTIC_")));
    FbQuery q(db());
    cPNombres h(q);
    struct Caso {
        const char* anterior;
        const char* nuevo;
        const char* motivo;
    };
    for (const Caso c : {Caso{"PZ-10", "pz-11", "ya pertenece"}, Caso{"PZ-10", "  ", "Falta"},
                         Caso{"PZ-10", "pz-10", "igual"}, Caso{"NO-HAY", "PZ-12", "no existe"}}) {
        QString motivo;
        EXPECT_FALSE(h.recodificaCodArt(c.anterior, c.nuevo, &motivo)) << c.nuevo;
        EXPECT_TRUE(motivo.contains(QString::fromUtf8(c.motivo))) << motivo.toStdString();
        EXPECT_EQ(dondeAparece("PZ-10"), todas);
    }
    EXPECT_EQ(dondeAparece("PZ-11"), QStringList{"ARTIC_.Codigo=1"});
}

// A change the database refuses part way (here a trigger on the serial numbers, after the
// stock and kits were already changed) leaves every table as it was.
TEST_F(RecodificaArticulo, unaFallaAMitadNoCambiaNingunaTabla)
{
    articuloConMovimientos("PZ-10");
    ejecuta(QStringLiteral("create exception NO_RECODIFICA 'bloqueado'"));
    ejecuta(QStringLiteral("create trigger T_NO_RECOD for %1 before update as begin exception NO_RECODIFICA; end")
                .arg(tabla("SERIE_")));
    FbQuery q(db());
    cPNombres h(q);
    QString motivo;
    EXPECT_FALSE(h.recodificaCodArt("PZ-10", "PZ-11", &motivo));
    EXPECT_TRUE(motivo.startsWith("No se pudo recodificar el artículo PZ-10")) << motivo.toStdString();
    EXPECT_EQ(dondeAparece("PZ-10"), todas);
    EXPECT_TRUE(dondeAparece("PZ-11").isEmpty());
}

}  // namespace
