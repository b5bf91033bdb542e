// The customer screen as the user sees it: the rights decide what can be typed, a failed
// save leaves the edits on the screen, the latest photo is shown, and the look of it.
#include "EmpresaObjetosDatos.h"
#include "catalogs/ClienteMaestro.h"
#include "catalogs/FotosCliente.h"
#include "catalogs/TdClientesC.h"
#include "platform/reloj/Reloj.h"
#include "platform/widgets/BotonElipsis.h"
#include "platform/widgets/EditNumerico.h"
#include "platform/widgets/EditTexto.h"

#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>

namespace {

class ClientesPantalla : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        adminAntes = Administrador;
        Administrador = 0;
        for (const char* t : {"CLIEN_", "CLIFO_", "CLIAD_"}) ejecuta(QStringLiteral("delete from %1").arg(tabla(t)));
        instal.restValidarRFCClientes = 1;
        instal.restLimiteCreditoxEmpresa = 0;
        ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre, Pais, RFC, Tipo, Limite, CodPos) values (8, 2, "
                               "'FERRETERIA SOL', 1, 'FSO010101AB1', 1, 100, 123)")
                    .arg(tabla("CLIEN_")));
    }
    void TearDown() override
    {
        Administrador = adminAntes;
        EmpresaObjetosDatos::TearDown();
    }
    void derecho(const QString& clave, const QString& valor)
    {
        TIniFirebird(kEmpresa, dm->IBBasesD1, QString()).WriteString(UsuarioActual, clave, valor);
    }
    void abre(TdClientesC& p, int codigo)
    {
        p.show();
        QApplication::processEvents();
        p.cxCodigo->setValor(codigo);
        p.cxCodigoExit();
    }
    int adminAntes = 0;
    reloj::RelojFijo reloj{QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7))};
};

TEST_F(ClientesPantalla, sinDerechoDeModificarLosEditoresSonDeSoloLectura)
{
    derecho(QStringLiteral("Modificar Clientes"), QStringLiteral("No"));
    derecho(QStringLiteral("Mantenimiento a Clientes: Modificar tipo de cliente"), QStringLiteral("Si"));
    derecho(QStringLiteral("Mantenimiento a Clientes: Modificar Limite de Credito"), QStringLiteral("No"));
    TdClientesC p;
    abre(p, 8);
    EXPECT_EQ(p.cxNombre->text(), "FERRETERIA SOL");
    EXPECT_TRUE(p.cxNombre->isReadOnly());
    EXPECT_TRUE(static_cast<QLineEdit*>(p.control("Domicilio"))->isReadOnly());
    EXPECT_FALSE(static_cast<EditNumerico*>(p.control("Pais"))->boton()->habilitado());
    EXPECT_TRUE(static_cast<EditNumerico*>(p.control("Tipo"))->boton()->habilitado());
    EXPECT_TRUE(p.cxLimite->isReadOnly());
    EXPECT_FALSE(p.cxBorrar->isEnabled());
    EXPECT_EQ(static_cast<QLineEdit*>(p.control("CodPos"))->text(), "00123");
    p.close();
}

TEST_F(ClientesPantalla, unaFallaAlGrabarConservaLoCapturadoYNoEscribe)
{
    derecho(QStringLiteral("Modificar Clientes"), QStringLiteral("Si"));
    TdClientesC p;
    abre(p, 8);
    EXPECT_FALSE(p.cxNombre->isReadOnly());
    p.cxNombre->setText(QStringLiteral("FERRETERIA LUNA"));
    static_cast<QLineEdit*>(p.control("RFC"))->setText(QStringLiteral("FSO0101"));  // too short
    p.cxGrabarClick();
    EXPECT_TRUE(mensajes.contiene(QStringLiteral("La Longitud del RFC es incorrecto, Verifique!")));
    EXPECT_EQ(p.panelActual(), "Generales");
    EXPECT_EQ(p.cxNombre->text(), "FERRETERIA LUNA");
    EXPECT_EQ(fila(QStringLiteral("select Nombre from %1 where Codigo = 8").arg(tabla("CLIEN_")))["NOMBRE"].toString(), "FERRETERIA SOL");
    static_cast<QLineEdit*>(p.control("RFC"))->setText(QStringLiteral("FSO010101AB1"));
    p.cxGrabarClick();
    EXPECT_EQ(fila(QStringLiteral("select Nombre from %1 where Codigo = 8").arg(tabla("CLIEN_")))["NOMBRE"].toString(), "FERRETERIA LUNA");
    p.close();
}

TEST_F(ClientesPantalla, unCodigoNuevoEsperaParaAdjuntarYLaFotoEsLaUltima)
{
    derecho(QStringLiteral("Modificar Clientes"), QStringLiteral("Si"));
    auto jpeg = [](Qt::GlobalColor c) {
        QImage i(20, 20, QImage::Format_RGB32);
        i.fill(c);
        QByteArray b;
        QBuffer buf(&b);
        buf.open(QIODevice::WriteOnly);
        i.save(&buf, "JPG", 95);
        return b;
    };
    {
        reloj::RelojFijo r(QDateTime(QDate(2026, 1, 1), QTime(20, 0, 0)));
        fotoscliente::graba(db(), 8, QStringLiteral("a.jpg"), jpeg(Qt::red));
    }
    {
        reloj::RelojFijo r(QDateTime(QDate(2026, 1, 2), QTime(6, 0, 0)));
        fotoscliente::graba(db(), 8, QStringLiteral("b.jpg"), jpeg(Qt::green));
    }
    TdClientesC p;
    abre(p, 8);
    const QImage i = p.imagen->pixmap().toImage();
    ASSERT_FALSE(i.isNull());
    EXPECT_GT(i.pixelColor(i.width() / 2, i.height() / 2).green(), 200);
    EXPECT_TRUE(p.bFoto->isEnabled());
    p.grab().save(prueba::dirPruebas() + "/mantenimiento-clientes.png");

    p.cxButton7Click();
    EXPECT_EQ(p.cxCodigo->valor(), 9);
    p.cxCodigoExit();
    EXPECT_TRUE(p.cliente()->esNuevo());
    EXPECT_FALSE(p.bFoto->isEnabled());
    EXPECT_TRUE(p.imagen->pixmap().isNull());

    mensajes.limpia();
    p.cxCodigo->setText(QStringLiteral("0"));
    p.cxCodigoExit();
    EXPECT_TRUE(mensajes.contiene(QStringLiteral("No se Permite Agregar Clientes con Código 0")));
    p.close();
}

TEST_F(ClientesPantalla, preciosEspecialesYCuentasDesdeSusPaneles)
{
    derecho(QStringLiteral("Modificar Clientes"), QStringLiteral("Si"));
    ejecuta(QStringLiteral("delete from %1").arg(tabla("DSCAS_")));
    ejecuta(QStringLiteral("delete from %1").arg(tabla("CONCF_")));
    ejecuta(QStringLiteral("delete from %1 where Codigo = 'TUERCA'").arg(tabla("ARTIC_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values ('TUERCA', 'TUERCA 1/4')").arg(tabla("ARTIC_")));
    TdClientesC p;
    abre(p, 8);
    p.muestraPanel(QStringLiteral("Descuento en Cascada"));
    p.cxArticulo->setText(QStringLiteral("NOEXISTE"));
    p.cxPrecio->setValor(100);
    p.cxD1->setValor(10);
    p.cxD2->setValor(5);
    EXPECT_EQ(p.lPrecioCalc->text(), "85.50");  // one discount after the other
    p.grabaPrecio();
    EXPECT_TRUE(mensajes.contiene(QStringLiteral("El artículo NOEXISTE no existe, favor de verificar.")));
    p.cxArticulo->setText(QStringLiteral("TUERCA"));
    p.grabaPrecio();
    ASSERT_EQ(p.precios->rowCount(), 1);
    EXPECT_EQ(p.precios->item(0, 1)->text(), "TUERCA 1/4");
    p.grab().save(prueba::dirPruebas() + "/clientes-descuentos.png");

    p.muestraPanel(QStringLiteral("Contabilización"));
    p.cxCargo->setText(QStringLiteral("1105-01"));
    p.cxAbono->setText(QStringLiteral("4101"));
    for (auto* b : p.cxCargo->parentWidget()->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Grabar")) b->click();
    p.cxTipoDoc->setValor(800);
    p.abreContabilidad();
    EXPECT_TRUE(p.cxCargo->text().isEmpty());  // returns have their own accounts
    p.cxTipoDoc->setValor(600);
    p.abreContabilidad();
    EXPECT_EQ(p.cxCargo->text(), "1105-01");
    p.grab().save(prueba::dirPruebas() + "/clientes-contabilizacion.png");
    p.close();
}

TEST_F(ClientesPantalla, unaAddendaSinSuModuloSeRechazaYVuelveANinguna)
{
    derecho(QStringLiteral("Modificar Clientes"), QStringLiteral("Si"));
    enciendeModulo(QStringLiteral("CFD: Addenda PepsiCo"));
    TdClientesC p;
    abre(p, 8);
    p.muestraPanel(QStringLiteral("Addenda"));
    auto* usa = static_cast<QComboBox*>(p.control("UsaAddenda"));
    usa->setCurrentIndex(2);  // Oxxo, switched off
    EXPECT_TRUE(mensajes.contiene(QStringLiteral("El cliente tiene asignada Addenda Oxxo y se requiere modulo para Addenda Oxxo")));
    EXPECT_EQ(usa->currentIndex(), 0);
    usa->setCurrentIndex(5);  // PepsiCo, switched on
    EXPECT_EQ(usa->currentIndex(), 5);
    EXPECT_TRUE(p.control("PCOIdProveedor")->isVisibleTo(&p));
    EXPECT_FALSE(p.control("OxxoglnReceptor")->isVisibleTo(&p));
    static_cast<QLineEdit*>(p.control("PCOIdProveedor"))->setText(QStringLiteral("PX-77"));
    p.cxGrabarClick();
    const auto r = fila(QStringLiteral("select UsaAddenda, PCOIdProveedor from %1 where Codigo = 8").arg(tabla("CLIEN_")));
    EXPECT_EQ(r["USAADDENDA"].toInt(), 5);
    EXPECT_EQ(r["PCOIDPROVEEDOR"].toString(), "PX-77");
    p.close();
}

}  // namespace
