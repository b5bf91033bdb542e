// The contacts directory's saves: one transaction each, nothing written on failure, and
// a new contact never taking another's code, also from two workstations at once.
#include "EmpresaObjetosDatos.h"
#include "catalogs/DirectorioContactos.h"

#include <QCoreApplication>
#include <QFile>
#include <future>

namespace {

class Directorio : public EmpresaObjetosDatos {
protected:
    QVariantMap contacto(int codigo, const QString& nombre)
    {
        QVariantMap m;
        for (const QString& c : DirectorioContactos::columnas()) m.insert(c.toUpper(), 0);
        m[QStringLiteral("CODIGO")] = codigo;
        m[QStringLiteral("NOMBRE")] = nombre;
        for (const char* t : {"DOMICILIO", "TELEFONO", "E_MAIL", "RFC", "CURP", "USRWEB", "DIRWEB", "DERWEB"})
            m[QString::fromLatin1(t)] = QString();
        m[QStringLiteral("SEXO")] = QStringLiteral("M");  // profile: never written
        m[QStringLiteral("NICKNAME")] = QStringLiteral("APODO");
        m[QStringLiteral("STATUS")] = 7;
        return m;
    }
};

TEST(EnteroInicial, leeElNumeroDelPrincipioOCero)
{
    const struct {
        const char* texto;
        int valor;
    } casos[] = {{"12", 12}, {"  -7x", -7}, {"+3 4", 3}, {"abc", 0}, {"", 0}, {"-", 0}, {"99999999999", 0}, {" 08", 8}};
    for (const auto& c : casos) EXPECT_EQ(enteroInicial(QString::fromLatin1(c.texto)), c.valor) << c.texto;
}

TEST_F(Directorio, grabaAltaYCambioConLasColumnasFijasYSinPerfil)
{
    DirectorioContactos d(db());
    const QString t = d.tabla();
    ejecuta(QStringLiteral("delete from %1").arg(t));
    EXPECT_EQ(d.siguienteCodigo(), 1);
    auto c = contacto(1, QStringLiteral("ANA LOPEZ"));
    c[QStringLiteral("DIRWEB")] = QStringLiteral("10");
    EXPECT_EQ(d.graba(c, true), 1);
    auto r = fila(QStringLiteral("select * from %1 where Codigo = 1").arg(t));
    EXPECT_EQ(r.value("NOMBRE").toString(), "ANA LOPEZ");
    EXPECT_EQ(r.value("NICKNAME").toString(), "");
    EXPECT_EQ(r.value("STATUS").toInt(), 0);
    EXPECT_EQ(r.value("GRUPOREL").toInt(), 0);
    EXPECT_TRUE(r.value("SEXO").isNull());
    EXPECT_EQ(r.value("DIRWEB").toString(), "10");

    // a change of the loaded contact updates it in place
    c[QStringLiteral("TELEFONO")] = QStringLiteral("555");
    EXPECT_EQ(d.graba(c, false), 1);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(t)), 1);
    EXPECT_EQ(fila(QStringLiteral("select Telefono from %1").arg(t)).value("TELEFONO").toString(), "555");
    EXPECT_EQ(d.lee(1).value("TELEFONO").toString(), "555");
    EXPECT_TRUE(d.lee(2).isEmpty());

    d.borra(1);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(t)), 0);
}

TEST_F(Directorio, unaAltaQueFallaNoDejaNadaYSeInforma)
{
    DirectorioContactos d(db());
    const QString t = d.tabla();
    ejecuta(QStringLiteral("delete from %1").arg(t));
    auto c = contacto(5, QStringLiteral("PEDRO"));
    c[QStringLiteral("RFC")] = QString(60, u'X');  // longer than the column
    EXPECT_THROW(d.graba(c, true), FbError);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(t)), 0);
}

// The code proposed on screen was taken by someone else before the save: the new
// contact goes under the next code and the other stays as it was.
TEST_F(Directorio, unaAltaConCodigoYaTomadoNoPisaAlOtroContacto)
{
    DirectorioContactos d(db());
    const QString t = d.tabla();
    ejecuta(QStringLiteral("delete from %1").arg(t));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (3, 'PRIMERO')").arg(t));
    const int propuesto = d.siguienteCodigo();
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (%2, 'OTRA ESTACION')").arg(t).arg(propuesto));
    EXPECT_EQ(d.graba(contacto(propuesto, QStringLiteral("MIO")), true), propuesto + 1);
    EXPECT_EQ(fila(QStringLiteral("select Nombre from %1 where Codigo = %2").arg(t).arg(propuesto)).value("NOMBRE"),
              "OTRA ESTACION");
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Codigo = %2").arg(t).arg(propuesto)), 1);
}

// Two workstations attached through the private server add contacts at the same time.
TEST_F(Directorio, dosEstacionesAgregandoALaVezObtienenCodigosDistintos)
{
    const QString archivo = prueba::copiaPlantillaEnServidor();
    auto a = prueba::conectaServidor(archivo);
    auto b = prueba::conectaServidor(archivo);
    {
        FbTransaction tr(*a);
        FbQuery q(*a, &tr);
        q.setSQL(QStringLiteral("insert into %1 (Codigo, Nombre) values (1, 'BASE')").arg(tabla("DIREC_")));
        q.execute();
        tr.commit();
    }
    constexpr int n = 15;
    auto trabajo = [&](FbDatabase* base, const QString& quien) {
        DirectorioContactos d(*base);
        QList<int> hechos;
        for (int i = 0; i < n; ++i) {
            // both propose from what they see, as two open screens do
            const int propuesto = d.siguienteCodigo();
            hechos << d.graba(contacto(propuesto, quien + QString::number(i)), true);
        }
        return hechos;
    };
    auto fa = std::async(std::launch::async, trabajo, a.get(), QStringLiteral("A"));
    auto fb = std::async(std::launch::async, trabajo, b.get(), QStringLiteral("B"));
    ASSERT_EQ(fa.wait_for(std::chrono::seconds(120)), std::future_status::ready);
    ASSERT_EQ(fb.wait_for(std::chrono::seconds(120)), std::future_status::ready);
    QList<int> todos = fa.get() + fb.get();
    std::sort(todos.begin(), todos.end());
    EXPECT_EQ(std::adjacent_find(todos.begin(), todos.end()), todos.end());
    FbTransaction tr(*a, FbTransaction::Modo::SoloLectura);
    FbQuery q(*a, &tr);
    q.setSQL(QStringLiteral("select count(*), count(distinct Codigo) from %1").arg(tabla("DIREC_")));
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), 2 * n + 1);
    EXPECT_EQ(q.field(1).asInteger(), 2 * n + 1);
    tr.commit();
    a->close();
    b->close();
    QFile::remove(archivo);
}

}  // namespace
