// The files of a customer: kept in the shared file store under the customers' owner kind,
// apart from a contact with the same number, and each link naming its own file when two
// workstations add files at the same time.
#include "EmpresaObjetosDatos.h"
#include "catalogs/ArchivosContacto.h"
#include "platform/reloj/Reloj.h"

#include <QCoreApplication>
#include <QFile>
#include <future>

namespace {

class ArchivosClienteTest : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        ejecuta(QStringLiteral("delete from %1").arg(tabla("ARDO2_")));
        ejecuta(QStringLiteral("delete from %1").arg(tabla("ARCHI_")));
    }
    reloj::RelojFijo reloj{QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7))};
};

TEST_F(ArchivosClienteTest, unArchivoDelClienteSeLigaConSuTipoDeDueno)
{
    ArchivosContacto cliente(db(), ArchivosContacto::kTipoCliente);
    ArchivosContacto contacto(db());
    const int c = cliente.agrega(25, QStringLiteral("/home/ana/contrato.pdf"), QByteArray("%PDF-1.4"));
    contacto.agrega(25, QStringLiteral("otro.txt"), QByteArray("x"));
    const auto liga = fila(QStringLiteral("select * from %1 where Tipo = 10").arg(tabla("ARDO2_")));
    EXPECT_EQ(liga["SERIE"].toString(), " ");
    EXPECT_EQ(liga["NODOCTO"].toInt(), 25);
    EXPECT_EQ(liga["CODART"].toString(), " ");
    EXPECT_EQ(liga["CODIGO"].toInt(), c);
    EXPECT_EQ(liga["FECHA"].toInt(), 20260304);
    EXPECT_EQ(liga["USUARIO"].toString(), "ANA");
    const auto archivo = fila(QStringLiteral("select NomArch, Extension from %1 where Codigo = %2").arg(tabla("ARCHI_")).arg(c));
    EXPECT_EQ(archivo["NOMARCH"].toString(), "contrato.pdf");
    EXPECT_EQ(archivo["EXTENSION"].toString(), ".pdf");
    ASSERT_EQ(cliente.lista(25).size(), 1);
    EXPECT_EQ(cliente.lista(25)[0].nombre, "contrato.pdf");
    ASSERT_EQ(contacto.lista(25).size(), 1);
    EXPECT_EQ(contacto.lista(25)[0].nombre, "otro.txt");
}

// Two workstations through the private server add files to their customers at once;
// every link names the file its own workstation stored.
TEST_F(ArchivosClienteTest, archivosAgregadosALaVezSeLiganCadaUnoASuCliente)
{
    const QString archivo = prueba::copiaPlantillaEnServidor();
    auto a = prueba::conectaServidor(archivo);
    auto b = prueba::conectaServidor(archivo);
    constexpr int n = 10;
    auto trabajo = [&](FbDatabase* base, int cliente) {
        ArchivosContacto arch(*base, ArchivosContacto::kTipoCliente);
        for (int i = 0; i < n; ++i)
            arch.agrega(cliente, QStringLiteral("c%1-%2.txt").arg(cliente).arg(i), QByteArray::number(cliente));
    };
    auto fa = std::async(std::launch::async, trabajo, a.get(), 1);
    auto fb = std::async(std::launch::async, trabajo, b.get(), 2);
    ASSERT_EQ(fa.wait_for(std::chrono::seconds(120)), std::future_status::ready);
    ASSERT_EQ(fb.wait_for(std::chrono::seconds(120)), std::future_status::ready);
    fa.get();
    fb.get();
    FbTransaction tr(*a, FbTransaction::Modo::SoloLectura);
    FbQuery q(*a, &tr);
    q.setSQL(QStringLiteral("select l.NoDocto, r.NomArch from %1 l join %2 r on r.Codigo = l.Codigo where l.Tipo = 10")
                 .arg(tabla("ARDO2_"), tabla("ARCHI_")));
    q.open();
    int ligas = 0;
    for (; !q.eof(); q.next()) {
        ++ligas;
        EXPECT_TRUE(q.field(1).asString().startsWith(QStringLiteral("c%1-").arg(q.field(0).asInteger())))
            << q.field(1).asString().toStdString();
    }
    EXPECT_EQ(ligas, 2 * n);
    tr.commit();
    a->close();
    b->close();
    QFile::remove(archivo);
}

}  // namespace
