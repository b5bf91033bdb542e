// The photo of a rental unit: only JPEG files, written whole into the unit's row.
#include "EmpresaObjetosDatos.h"
#include "catalogs/TdTrnAddFoto.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

class Foto : public EmpresaObjetosDatos {
protected:
    QString archivo(const char* nombre, const QByteArray& bytes)
    {
        const QString r = QDir(prueba::dirPruebas()).filePath(QString::fromLatin1(nombre));
        QFile f(r);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return r;
    }
};

TEST_F(Foto, soloJpegYSeGuardaEnElRenglonDelEquipo)
{
    const QString t = tabla("TRNEQ_");
    ejecuta(QStringLiteral("delete from %1").arg(t));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values ('CAM-1', 'CAMION')").arg(t));
    TdTrnAddFoto d;
    d.codigo = QStringLiteral("CAM-1");
    d.texto = QStringLiteral("CAMION");
    d.show();
    EXPECT_EQ(d.windowTitle(), "Agregar Foto Del Equipo [CAMION]");
    EXPECT_FALSE(d.bGuardar->isEnabled());

    EXPECT_FALSE(d.tomaArchivo(archivo("foto.png", "PNG")));
    EXPECT_TRUE(mensajes.contiene("no es del Formato Requerido"));
    EXPECT_TRUE(d.vRuta->text().isEmpty());
    EXPECT_FALSE(d.bGuardar->isEnabled());

    ASSERT_TRUE(d.tomaArchivo(archivo("foto.JPG", QByteArray("\xFF\xD8\xFF\xE0jpeg", 8))));
    EXPECT_EQ(d.vArchivo->text(), "foto.JPG");
    ASSERT_TRUE(d.bGuardarClick()) << mensajes.textos().join('\n').toStdString();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // the column is a text blob: its bytes come back as Latin-1 text
    const QVariant foto = fila(QStringLiteral("select Foto from %1 where Codigo = 'CAM-1'").arg(t)).value("FOTO");
    const QByteArray leidos = foto.typeId() == QMetaType::QString ? foto.toString().toLatin1() : foto.toByteArray();
    EXPECT_EQ(leidos, QByteArray("\xFF\xD8\xFF\xE0jpeg", 8));

    // a unit with no row: said, nothing written, not closed as a success
    TdTrnAddFoto otro;
    otro.codigo = QStringLiteral("NO-EXISTE");
    otro.show();
    ASSERT_TRUE(otro.tomaArchivo(archivo("otra.jpeg", "x")));
    mensajes.limpia();
    EXPECT_FALSE(otro.bGuardarClick());
    EXPECT_TRUE(mensajes.contiene("Registro Fue Vacio"));
    EXPECT_NE(otro.result(), QDialog::Accepted);
}

}  // namespace
