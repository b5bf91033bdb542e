// The charges of a document: lines keyed by concept and supplier under the document,
// each committed when saved, a rate left at 0 or empty stored as 1.
#include "EmpresaObjetosDatos.h"
#include "catalogs/TdFletesC.h"
#include "platform/dataset/ConjuntoDatos.h"

#include <QDir>
#include <QLabel>

namespace {

class Fletes : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        t = tabla("DOCFL_");
        ejecuta(QStringLiteral("delete from %1").arg(t));
    }
    // One line typed into the dialog.
    bool linea(TdFletesC& d, int concepto, int proveedor, const QVariant& tc, double monto)
    {
        ConjuntoDatos& c = *d.datos();
        c.append();
        c.fieldByName("TIPOCGO").setInteger(concepto);
        c.fieldByName("CLIPRO").setInteger(proveedor);
        c.fieldByName("DIVISA").setInteger(1);
        if (tc.isValid()) c.fieldByName("TCAMBIO").setDouble(tc.toDouble());
        c.fieldByName("MONTO").setDouble(monto);
        c.fieldByName("IMPTO1").setDouble(monto * 0.16);
        return d.graba();
    }
    QString t;
};

TEST_F(Fletes, tipoDeCambioCeroOVacioSeGuardaComoUnoYCadaLineaQuedaGrabada)
{
    TdFletesC d;
    d.setDocumento(600, QString(), 77);  // a document without series
    d.show();
    EXPECT_TRUE(d.datos()->isEmpty());
    EXPECT_EQ(d.pieImporte()->text(), "0.00");
    ASSERT_TRUE(linea(d, 1, 10, 0.0, 100)) << mensajes.textos().join('\n').toStdString();
    ASSERT_TRUE(linea(d, 1, 11, QVariant(), 50)) << mensajes.textos().join('\n').toStdString();
    ASSERT_TRUE(linea(d, 2, 10, 17.5, 10)) << mensajes.textos().join('\n').toStdString();
    EXPECT_EQ(d.pieImporte()->text(), "160.00");
    EXPECT_NEAR(d.datos()->fieldByName("TOTAL").asDouble(), 11.6, 1e-9);

    // committed already: another connection's read sees them, under the blank series
    auto filas_ = filas(QStringLiteral("select CliPro, TipoCgo, TCambio, Serie from %1 where Tipo = 600 and NoDocto = 77 "
                                       "order by TipoCgo, CliPro")
                            .arg(t));
    ASSERT_EQ(filas_.size(), 3);
    EXPECT_DOUBLE_EQ(filas_[0].value("TCAMBIO").toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(filas_[1].value("TCAMBIO").toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(filas_[2].value("TCAMBIO").toDouble(), 17.5);
    EXPECT_EQ(filas_[0].value("SERIE").toString(), " ");

    // the same concept and supplier again is refused by the key and said
    mensajes.limpia();
    EXPECT_FALSE(linea(d, 1, 10, 1.0, 5));
    EXPECT_FALSE(mensajes.textos().isEmpty());
    d.datos()->cancel();

    // one line of the concept changed and one deleted, the other stays
    ASSERT_TRUE(d.datos()->locate("CLIPRO", 11));
    d.datos()->edit();
    d.datos()->fieldByName("TCAMBIO").setDouble(0);
    d.datos()->fieldByName("MONTO").setDouble(70);
    ASSERT_TRUE(d.graba());
    EXPECT_DOUBLE_EQ(fila(QStringLiteral("select Monto, TCambio from %1 where CliPro = 11").arg(t)).value("TCAMBIO").toDouble(), 1.0);
    ASSERT_TRUE(d.datos()->locate("CLIPRO", 11));
    ASSERT_TRUE(d.borra());
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where TipoCgo = 1").arg(t)), 1);

    // reopened for the same document it finds its lines
    TdFletesC otra;
    otra.setDocumento(600, QStringLiteral("  "), 77);
    otra.show();
    EXPECT_EQ(otra.datos()->recordCount(), 2);
    otra.resize(1366, 768);
    EXPECT_TRUE(otra.grab().save(QDir(prueba::dirPruebas()).filePath("fletes.png")));
}

}  // namespace
