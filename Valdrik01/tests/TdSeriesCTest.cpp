// Serial numbers of a document line: no more than the line's quantity, the register
// following each one in the same transaction.
#include "EmpresaObjetosDatos.h"
#include "catalogs/TdSeriesC.h"
#include "platform/dataset/ConjuntoDatos.h"

namespace {

class Series : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        ejecuta(QStringLiteral("delete from %1").arg(tabla("MOVSE_")));
        ejecuta(QStringLiteral("delete from %1").arg(tabla("SERIE_")));
        ejecuta(QStringLiteral("delete from %1 where Tipo in (200, 600, 400) and NoDocto = 9").arg(tabla("DOCTO_")));
        for (int tipo : {200, 600, 400})
            ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha) values (%2, ' ', 9, 20260310)")
                        .arg(tabla("DOCTO_"))
                        .arg(tipo));
    }
    std::unique_ptr<TdSeriesC> abre(int tipo, int cantidad)
    {
        auto d = std::make_unique<TdSeriesC>();
        d->tipo = tipo;
        d->serie = QString();
        d->noDocto = 9;
        d->codArt = QStringLiteral("ART1");
        d->cantidad = cantidad;
        d->show();
        return d;
    }
    QVariantMap registro(const char* serie)
    {
        return fila(QStringLiteral("select * from %1 where CodArt = 'ART1' and Serie = '%2'").arg(tabla("SERIE_"), serie));
    }
};

TEST(SeriesRequeridas, laParteEnteraDeLaCantidadYAlMenosUna)
{
    const struct {
        double cantidad;
        int series;
    } casos[] = {{2.7, 2}, {3, 3}, {0, 1}, {-4, 1}, {0.5, 1}};
    for (const auto& c : casos) EXPECT_EQ(TdSeriesC::requeridas(c.cantidad), c.series) << c.cantidad;
}

TEST_F(Series, unaLineaDeTresRechazaLaCuartaSerie)
{
    auto d = abre(600, 3);
    ASSERT_TRUE(d->agrega(" ab-1 ")) << mensajes.textos().join('\n').toStdString();
    ASSERT_TRUE(d->agrega("AB-2"));
    ASSERT_TRUE(d->agrega("AB-3"));
    mensajes.limpia();
    EXPECT_FALSE(d->agrega("AB-4"));
    EXPECT_TRUE(mensajes.contiene("Series completas, gracias!"));
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("MOVSE_"))), 3);
    // an exit document creates the serial with its exit data only
    auto r = registro("AB-1");
    EXPECT_EQ(r.value("SALTIPO").toInt(), 600);
    EXPECT_EQ(r.value("SALSERIE").toString(), " ");
    EXPECT_EQ(r.value("SALNODOCTO").toInt(), 9);
    EXPECT_EQ(r.value("SALFECHA").toInt(), 20260310);
    EXPECT_TRUE(r.value("ENTTIPO").isNull());
    EXPECT_EQ(fila(QStringLiteral("select Serie from %1 where NoSerie = 'AB-1'").arg(tabla("MOVSE_"))).value("SERIE").toString(), " ");

    // the same serial twice is refused by the key; "Toma Series" stops there
    mensajes.responde(mensajes::Si);
    ASSERT_TRUE(d->datos()->locate("NOSERIE", "AB-3"));
    ASSERT_TRUE(d->borraActual());
    EXPECT_EQ(registro("AB-3").value("SALTIPO").toInt(), 0);  // the register row stays, cleared
    mensajes.limpia();
    EXPECT_EQ(d->tomaSeries("AB-1, AB-5"), 0);
    EXPECT_TRUE(mensajes.contiene("Error Al Insertar"));
    EXPECT_EQ(d->tomaSeries("ab-5, AB-6, AB-7"), 1);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("MOVSE_"))), 3);
}

TEST_F(Series, entradaLlenaLosDatosDeEntradaYOtroTipoNoTocaElRegistro)
{
    auto e = abre(200, 1);
    ASSERT_TRUE(e->agrega("X1"));
    EXPECT_EQ(registro("X1").value("ENTTIPO").toInt(), 200);
    EXPECT_EQ(registro("X1").value("ENTPROV").toInt(), 0);
    EXPECT_TRUE(registro("X1").value("SALTIPO").isNull());

    auto t = abre(400, 2);
    ASSERT_TRUE(t->agrega("X1"));
    ASSERT_TRUE(t->agrega("X2"));
    EXPECT_EQ(registro("X1").value("ENTTIPO").toInt(), 200);  // untouched
    EXPECT_TRUE(registro("X2").value("ENTTIPO").isNull());    // created bare
    EXPECT_EQ(registro("X2").value("STATUS").toInt(), 0);

    // fewer than required asks before closing
    auto f = abre(600, 2);
    mensajes.responde(mensajes::No);
    EXPECT_FALSE(f->puedeCerrar());
    EXPECT_TRUE(mensajes.contiene("Faltan 2 Serie(s)"));
}

}  // namespace
