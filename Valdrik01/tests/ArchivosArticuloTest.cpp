// The files of an article over copies of the template company: two workstations adding
// at once each link their own stored file; removing the last link removes the file, one
// a document still links survives; "Ver" writes a safe name into the user's own folder.
#include "EmpresaObjetosDatos.h"
#include "platform/grid/ModeloConsulta.h"
#include "screens/ArchivosArticulo.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <thread>

namespace {

class ArchivosArticulo : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        for (const char* t : {"ARCHI_", "ARDO2_"}) ejecuta(QStringLiteral("delete from %1").arg(tabla(t)));
        ASSERT_TRUE(temp.isValid());
    }
    QString archivo(const QString& nombre, const QByteArray& contenido)
    {
        const QString ruta = temp.filePath(nombre);
        QFile f(ruta);
        f.open(QIODevice::WriteOnly);
        f.write(contenido);
        return ruta;
    }
    QTemporaryDir temp;
};

TEST_F(ArchivosArticulo, dosEstacionesALaVezLiganCadaUnaSuArchivo)
{
    const QString a = archivo("uno.pdf", "PRIMERO");
    const QString b = archivo("dos.xlsx", "SEGUNDO");
    const QString nombreBd = db().databaseName();
    int codigos[2] = {0, 0};
    std::string errores[2];
    auto trabaja = [&](int i, const QString& ruta) {
        try {
            FbDatabase propia;
            propia.setDatabaseName(nombreBd);
            propia.open();
            for (int n = 0; n < 5; ++n) codigos[i] = archivos::agrega(propia, "PZ-1", ruta);
            propia.close();
        } catch (const FbError& e) {
            errores[i] = e.mensaje().toStdString();
        }
    };
    std::thread t1(trabaja, 0, a);
    std::thread t2(trabaja, 1, b);
    t1.join();
    t2.join();
    ASSERT_EQ(errores[0], "");
    ASSERT_EQ(errores[1], "");
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("ARCHI_"))), 10);
    // every link points to the file its station stored
    const auto ligas = filas(QStringLiteral("select l.Codigo, a.NomArch, a.Archivo from %1 l join %2 a on a.Codigo = "
                                            "l.Codigo where l.Tipo = 13 and l.CodArt = 'PZ-1'")
                                 .arg(tabla("ARDO2_"), tabla("ARCHI_")));
    ASSERT_EQ(ligas.size(), 10);
    for (const QVariantMap& l : ligas)
        EXPECT_EQ(l.value("ARCHIVO").toByteArray(), l.value("NOMARCH").toString() == "uno.pdf" ? "PRIMERO" : "SEGUNDO");
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 a where not exists (select 1 from %2 l where l.Codigo = "
                                    "a.Codigo)").arg(tabla("ARCHI_"), tabla("ARDO2_"))), 0);
}

TEST_F(ArchivosArticulo, laUltimaLigaSeLlevaElArchivoYVerEscribeUnNombreSeguro)
{
    const int c1 = archivos::agrega(db(), " PZ-1 ", archivo("plano.pdf", "PLANO"));
    const int c2 = archivos::agrega(db(), "PZ-1", archivo("foto.png", "FOTO"));
    EXPECT_EQ(c2, c1 + 1);
    // the second file is also attached to a document
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, CodArt, Codigo) values (600, 'A', 1, ' ', %2)")
                .arg(tabla("ARDO2_"))
                .arg(c2));

    PaginaArchivosArticulo p;
    p.prepara("PZ-1");
    EXPECT_EQ(p.modelo()->rowCount(), 2);
    EXPECT_TRUE(p.bVer->isEnabled());
    EXPECT_TRUE(archivos::quita(db(), "PZ-1", c1));
    EXPECT_FALSE(archivos::quita(db(), "PZ-1", c2)) << "a document still links it";
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("ARCHI_"))), 1);
    p.prepara("PZ-1");
    EXPECT_EQ(p.modelo()->rowCount(), 0);
    EXPECT_FALSE(p.bVer->isEnabled());
    EXPECT_FALSE(p.bBorrar->isEnabled());

    // a stored name that tries to leave the folder
    struct Caso {
        const char* nombre;
        const char* extension;
        const char* seguro;
    };
    for (const Caso c : {Caso{"../../etc/passwd.txt", ".txt", "passwd.txt"}, Caso{"C:\\x\\..\\mal.exe", ".pdf", "mal.pdf"},
                         Caso{"..", "", "archivo"}, Caso{"informe.final.docx", "docx", "informe.final.docx"}})
        EXPECT_EQ(archivos::nombreSeguro(c.nombre, c.extension), c.seguro) << c.nombre;

    qputenv("TMPDIR", temp.path().toLocal8Bit());
    ejecuta(QStringLiteral("update %1 set NomArch = '../../fuera.png' where Codigo = %2").arg(tabla("ARCHI_")).arg(c2));
    const QString ruta = archivos::escribeTemporal(db(), c2);
    qunsetenv("TMPDIR");
    EXPECT_EQ(ruta, QDir(temp.path()).filePath("valdrik-ANA/fuera.png"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "FOTO");
}

}  // namespace
