// The article inquiry over copies of the template company: found by bar code, its prices
// and stock, its photo from the stored bytes, and its stock in a branch with a missing
// one reported.
#include "EmpresaObjetosDatos.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/ModeloConsulta.h"
#include "platform/widgets/EditBusqueda.h"
#include "screens/TdConsArticFoto.h"

#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>

TEST_F(EmpresaObjetosDatos, consultaDeArticuloConFotoYSucursales)
{
    for (const char* t : {"ARTIC_", "ARTPR_", "TPREC_", "EXIST_", "ALMAC_", "ARTFO_", "FAMIL_"})
        ejecuta(QStringLiteral("delete from %1").arg(tabla(t)));
    ejecuta(QStringLiteral("insert into %1 (CenCos, Depto, Nombre) values (3, 0, 'TUBERIA')").arg(tabla("FAMIL_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, CodBarra, Precio, Linea, Descr) values ('TB-1', 'TUBO', "
                           "'7501234', 1234.5, 3, '<p>Tubo <b>rígido</b></p>')").arg(tabla("ARTIC_")));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Nombre) values (2, 'MAYOREO')").arg(tabla("TPREC_")));
    ejecuta(QStringLiteral("insert into %1 (CodArt, Tipo, Precio) values ('TB-1', 2, 999)").arg(tabla("ARTPR_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (1, 'MATRIZ')").arg(tabla("ALMAC_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Almacen, Lote, SaldoUni1, SaldoUni2) values ('TB-1', 1, 0, 4, 1)").arg(tabla("EXIST_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Almacen, Lote, SaldoUni1, SaldoUni2) values ('TB-1', 1, 7, 6, 2)").arg(tabla("EXIST_")));
    {
        QImage img(8, 6, QImage::Format_RGB32);
        img.fill(Qt::red);
        QByteArray bytes;
        QBuffer b(&bytes);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
        FbTransaction tr(db());
        FbQuery q(db(), &tr);
        q.setSQL(QStringLiteral("insert into %1 (CodArt, Foto) values ('TB-1', :f)").arg(tabla("ARTFO_")));
        q.paramByName("f").set(bytes);
        q.execute();
        tr.commit();
    }
    // one branch with stock, one whose file is missing
    const QString archivo = prueba::copiaPlantilla(QStringLiteral("suc"));
    {
        FbDatabase b;
        b.setDatabaseName(archivo);
        b.open();
        b.ejecuta(QStringLiteral("delete from %1").arg(tabla("EXIST_")));
        b.ejecuta(QStringLiteral("insert into %1 (Codigo, Almacen, Lote, SaldoUni1, SaldoUni2) values ('TB-1', 3, 0, "
                                 "2.5, 0)").arg(tabla("EXIST_")));
        b.close();
    }
    IniFile f(ini);
    f.WriteString("Empresas", "S1", "Uno");
    f.WriteString("Empresas", "S2", "Dos");
    for (const auto& [s, a] : {std::pair{"S1", archivo}, std::pair{"S2", archivo + ".falta"}}) {
        f.WriteString(s, kEmpresa + "ssActivo", "1");
        f.WriteString(s, kEmpresa + "ssCorto", s);
        f.WriteString(s, "DBServidor", "");
        f.WriteString(s, "DBBaseDatos", a);
    }

    TdConsArticFoto d;
    d.show();
    d.vCodigo->setText("7501234");
    d.procesaCodigo();
    EXPECT_EQ(d.vCodigo->text(), "TB-1") << "found by its bar code";
    EXPECT_EQ(d.lNombre->text(), "TUBO");
    EXPECT_EQ(d.vDescr->toPlainText(), "Tubo rígido");
    EXPECT_EQ(d.vLinea->text(), "TUBERIA");
    EXPECT_EQ(d.lPrecio->text(), "1,234.50");
    ASSERT_EQ(d.gPrecios->modelo()->rowCount(), 1);
    EXPECT_EQ(d.gExist->modelo()->rowCount(), 2);
    EXPECT_EQ(d.gExist->textoResumen(2), "10.00");
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();

    d.cbFoto->setChecked(true);
    EXPECT_TRUE(d.fotoCargada);
    EXPECT_FALSE(d.iFoto->pixmap().isNull()) << "the stored picture";

    d.tInventario->setCurrentIndex(1);
    ASSERT_EQ(d.dxMDEmpExist->rowCount(), 1);
    EXPECT_EQ(d.dxMDEmpExist->item(0, 0)->text(), "S1");
    EXPECT_EQ(d.dxMDEmpExist->item(0, 3)->text(), "2.500000");
    ASSERT_EQ(mensajes.textos().size(), 1);
    EXPECT_TRUE(mensajes.textos().first().contains("S2"));

    // an unknown code leaves the screen empty
    d.vCodigo->setText("NO-HAY");
    d.procesaCodigo();
    EXPECT_EQ(d.lNombre->text(), "");
    EXPECT_EQ(d.lPrecio->text(), "0.00");
    EXPECT_EQ(d.gExist->modelo()->rowCount(), 0);
}
