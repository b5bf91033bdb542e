// The files of a contact: stored with their link in one transaction, deleted with their
// last link, and viewed from a private folder under their base name only.
#include "EmpresaObjetosDatos.h"
#include "catalogs/ArchivosContacto.h"
#include "platform/reloj/Reloj.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class ArchivosContactoTest : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        ejecuta(QStringLiteral("delete from %1").arg(tabla("ARDO2_")));
        ejecuta(QStringLiteral("delete from %1").arg(tabla("ARCHI_")));
        abridorAntes = ArchivosContacto::abridor();
        ArchivosContacto::abridor() = [this](const QString& ruta) {
            abiertos << ruta;
            return true;
        };
    }
    void TearDown() override
    {
        ArchivosContacto::abridor() = abridorAntes;
        EmpresaObjetosDatos::TearDown();
    }
    std::function<bool(const QString&)> abridorAntes;
    QStringList abiertos;
    reloj::RelojFijo reloj{QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7))};
};

TEST_F(ArchivosContactoTest, agregaArchivoYLigaJuntosYBorraConLaUltimaLiga)
{
    ArchivosContacto a(db());
    const int c1 = a.agrega(7, QStringLiteral("C:\\docs\\contrato.pdf"), QByteArray("%PDF-1"));
    const int c2 = a.agrega(7, QStringLiteral("foto.png"), QByteArray("PNG"));
    EXPECT_NE(c1, c2);
    auto l = a.lista(7);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].nombre, "contrato.pdf");
    EXPECT_EQ(l[0].extension, ".pdf");
    EXPECT_EQ(l[0].descripcion, " ");
    EXPECT_EQ(l[0].fecha, 20260304);
    EXPECT_EQ(l[0].hora, 90507);
    EXPECT_EQ(l[0].usuario, "ANA");
    EXPECT_TRUE(a.lista(8).isEmpty());

    a.cambiaDescripcion(c1, QStringLiteral("contrato firmado"));
    EXPECT_EQ(a.lista(7)[0].descripcion, "CONTRATO FIRMADO");

    // linked by another owner too: the contact's deletion leaves the stored file
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, CodArt, Codigo) values (600, 'A', 15, ' ', %2)")
                .arg(tabla("ARDO2_"))
                .arg(c1));
    a.borra(7, c1);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Codigo = %2").arg(tabla("ARCHI_")).arg(c1)), 1);
    EXPECT_EQ(a.lista(7).size(), 1);
    a.borra(7, c2);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Codigo = %2").arg(tabla("ARCHI_")).arg(c2)), 0);
}

TEST_F(ArchivosContactoTest, unaLigaQueFallaNoDejaElArchivo)
{
    ArchivosContacto a(db());
    // a link already there under the code the next file would take
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, CodArt, Codigo) values (12, ' ', 7, ' ', 1)")
                .arg(tabla("ARDO2_")));
    EXPECT_THROW(a.agrega(7, QStringLiteral("x.txt"), QByteArray("x")), FbError);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("ARCHI_"))), 0);
}

TEST_F(ArchivosContactoTest, unNombreConCarpetasSeAbreConSuNombreBaseEnLaCarpetaPrivada)
{
    // a name written by an older program or another tool, folders and all
    ejecuta(QStringLiteral("insert into %1 (Codigo, NomArch, Extension, Archivo) values (4, '..\\..\\x.pdf', '.pdf', "
                           "x'255044462D')")
                .arg(tabla("ARCHI_")));
    ArchivosContacto a(db());
    const QString ruta = a.ver(4);
    ASSERT_EQ(abiertos.size(), 1);
    EXPECT_EQ(abiertos[0], ruta);
    const QFileInfo f(ruta);
    EXPECT_EQ(f.fileName(), "x.pdf");
    EXPECT_EQ(f.absolutePath(), QDir(ArchivosContacto::carpetaPrivada()).absolutePath());
    EXPECT_TRUE(f.absolutePath().startsWith(QDir::tempPath()));
    const QFileInfo carpeta(f.absolutePath());
    EXPECT_EQ(carpeta.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    QFile leido(ruta);
    ASSERT_TRUE(leido.open(QIODevice::ReadOnly));
    EXPECT_EQ(leido.readAll(), QByteArray("%PDF-"));

    const struct {
        const char* guardado;
        const char* base;
    } casos[] = {{"../../etc/passwd", "passwd"}, {"a\\b/c.doc", "c.doc"}, {"..", "archivo"}, {"  ", "archivo"}};
    for (const auto& c : casos)
        EXPECT_EQ(ArchivosContacto::nombreBase(QString::fromLatin1(c.guardado)), QString::fromLatin1(c.base));
}

}  // namespace
