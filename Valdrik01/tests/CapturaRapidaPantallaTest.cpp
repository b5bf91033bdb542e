// The quick customer capture and the photo dialog as the user sees them: the latest
// photo shown by both, panels that attach rows to the customer off until it is stored,
// a failed save that keeps the dialog open without a code, and the look of the dialogs.
#include "EmpresaObjetosDatos.h"
#include "catalogs/FotosCliente.h"
#include "catalogs/TdCapRapCltes.h"
#include "catalogs/TdCliFoto.h"
#include "platform/reloj/Reloj.h"
#include "platform/widgets/EditNumerico.h"
#include "platform/widgets/EditTexto.h"

#include <QBuffer>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace {

QByteArray jpeg(Qt::GlobalColor color)
{
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(color);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG", 95);
    return b;
}

// The colour in the middle of what a label shows.
QColor centro(QLabel* l)
{
    const QImage i = l->pixmap().toImage();
    return i.isNull() ? QColor() : i.pixelColor(i.width() / 2, i.height() / 2);
}

class CapturaRapidaPantalla : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        for (const char* t : {"CLIEN_", "CLIEM_", "CLIFO_"}) ejecuta(QStringLiteral("delete from %1").arg(tabla(t)));
        instal.restValidarRFCClientes = 1;
        instal.restGuardarClteSVend = 0;
        instal.FEUsar = 1;
        ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre, Pais, RFC, AgenteCobr) values (3, 2, 'ROSA', 1, "
                               "'ROSA800101AB1', 2)")
                    .arg(tabla("CLIEN_")));
        {
            reloj::RelojFijo r(QDateTime(QDate(2026, 1, 5), QTime(23, 0, 0)));
            fotoscliente::graba(db(), 3, QStringLiteral("vieja.jpg"), jpeg(Qt::red));
        }
        {
            reloj::RelojFijo r(QDateTime(QDate(2026, 2, 1), QTime(7, 0, 0)));
            fotoscliente::graba(db(), 3, QStringLiteral("nueva.jpg"), jpeg(Qt::blue));
        }
    }
    static void guardaPng(QWidget& w, const QString& nombre)
    {
        w.resize(1366 * 3 / 4, 640);
        w.show();
        QApplication::processEvents();
        w.grab().save(prueba::dirPruebas() + "/" + nombre + ".png");
    }
};

TEST_F(CapturaRapidaPantalla, laFotoActualEsLaUltimaEnLaCapturaYEnElDialogo)
{
    TdCapRapCltes d;
    d.modificar = true;
    d.codigoModificar = 3;
    d.prepara();
    EXPECT_TRUE(d.gFoto->isEnabled());
    const QColor c = centro(d.imagen);
    EXPECT_GT(c.blue(), 200);
    EXPECT_LT(c.red(), 60);

    TdCliFoto f;
    f.fijaCliente(3);
    EXPECT_FALSE(f.gDetalles->isEnabled());
    EXPECT_FALSE(f.bGrabar->isEnabled());
    EXPECT_EQ(f.modelo->rowCount(), 2);
    EXPECT_EQ(f.modelo->item(0, 4)->text(), "nueva.jpg");
    EXPECT_GT(centro(f.imagen).blue(), 200);
    guardaPng(f, QStringLiteral("fotos-cliente"));
}

TEST_F(CapturaRapidaPantalla, nuevoSinClienteGuardadoNoPermiteAdjuntarYUnFalloNoDevuelveCodigo)
{
    TdCapRapCltes d;
    d.prepara();
    EXPECT_EQ(d.lCodigo->text(), "4");
    EXPECT_FALSE(d.gFoto->isEnabled());
    EXPECT_FALSE(d.gContactos->isEnabled());
    EXPECT_FALSE(d.gArchivos->isEnabled());
    static_cast<EditTexto*>(d.control("Nombre"))->setText(QStringLiteral("LUIS"));
    static_cast<EditNumerico*>(d.control("Pais"))->setValor(1);
    static_cast<EditTexto*>(d.control("RFC"))->setText(QStringLiteral("LUIS800101AB1"));
    static_cast<EditNumerico*>(d.control("AgenteCobr"))->setValor(2);
    d.cxCorreo->setText(QStringLiteral("luis@x.mx, l2@x.mx"));
    // another workstation stores code 4 first
    ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (4, 2, 'OTRA ESTACION')").arg(tabla("CLIEN_")));
    d.cxGrabarClick();
    EXPECT_NE(d.result(), PantallaModal::Ok);
    EXPECT_EQ(d.codigoCliente, 0);
    EXPECT_TRUE(mensajes.contiene(QStringLiteral("4")));
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Codigo = 4").arg(tabla("CLIEM_"))), 0);
    EXPECT_EQ(static_cast<EditTexto*>(d.control("Nombre"))->text(), "LUIS");  // still on screen
    guardaPng(d, QStringLiteral("captura-rapida-clientes"));

    // a wrong account is refused with its warning and the dialog stays open
    mensajes.limpia();
    TdCapRapCltes e;
    e.prepara();
    EXPECT_EQ(e.lCodigo->text(), "5");
    static_cast<EditTexto*>(e.control("Nombre"))->setText(QStringLiteral("LUIS"));
    static_cast<EditNumerico*>(e.control("Pais"))->setValor(1);
    static_cast<EditTexto*>(e.control("RFC"))->setText(QStringLiteral("LUIS800101AB1"));
    static_cast<EditNumerico*>(e.control("AgenteCobr"))->setValor(2);
    static_cast<EditTexto*>(e.control("NumCtaPago"))->setText(QStringLiteral("123"));
    e.cxGrabarClick();
    ASSERT_EQ(mensajes.registros().size(), 1u);
    EXPECT_EQ(mensajes.registros()[0].titulo, "CFD - No. de Cuenta incorrecta");
    static_cast<EditTexto*>(e.control("NumCtaPago"))->setText(QStringLiteral("1234, 5678"));
    e.cxGrabarClick();
    EXPECT_EQ(e.result(), PantallaModal::Ok);
    EXPECT_EQ(e.codigoCliente, 5);
    EXPECT_EQ(fila(QStringLiteral("select NumCtaPago from %1 where Codigo = 5").arg(tabla("CLIEN_")))["NUMCTAPAGO"],
              "1234,5678");
}

TEST_F(CapturaRapidaPantalla, proveedorRapido)
{
    TdCapRapProv d;
    d.prepara();
    guardaPng(d, QStringLiteral("captura-rapida-proveedores"));
    static_cast<EditTexto*>(d.control("Nombre"))->setText(QStringLiteral("ACEROS"));
    d.cxGrabarClick();
    EXPECT_EQ(d.result(), PantallaModal::Ok);
    EXPECT_EQ(fila(QStringLiteral("select TipoOper from %1 where Codigo = %2").arg(tabla("PROVE_")).arg(d.codigoCliente))["TIPOOPER"]
                  .toInt(),
              85);
}

}  // namespace
