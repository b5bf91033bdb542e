// Quick captures of customers and suppliers, and the customer's photo history: the code
// offered, the checks, the addresses written with the record, a code another
// workstation took first, and the latest photo as the current one.
#include "EmpresaObjetosDatos.h"
#include "catalogs/CapturaRapida.h"
#include "catalogs/FotosCliente.h"
#include "platform/reloj/Reloj.h"

#include <QCoreApplication>
#include <QFile>

namespace {

class CapturaRapidaTest : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        for (const char* t : {"CLIEN_", "PROVE_", "CLIEM_", "CLIFO_"})
            ejecuta(QStringLiteral("delete from %1").arg(tabla(t)));
        instal.restValidarRFCClientes = 1;
        instal.restGuardarClteSVend = 0;
        instal.FEUsar = 0;
    }
    void llena(CapturaRapida& c)
    {
        c.pon("Nombre", QStringLiteral("MARIA LOPEZ"));
        c.pon("Pais", 1);
        c.pon("RFC", QStringLiteral("LOMA800101AB1"));
        c.pon("AgenteCobr", 4);
    }
    reloj::RelojFijo reloj{QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7))};
};

TEST_F(CapturaRapidaTest, unaTablaVaciaProponeUnoYLosCorreosSeGuardanConElCliente)
{
    CapturaRapida c(db(), CapturaRapida::Tipo::Cliente);
    c.abreNuevo();
    EXPECT_EQ(c.codigo(), 1);
    EXPECT_FALSE(c.existe());  // photos, contacts and files wait for the record
    llena(c);
    c.correos = QStringLiteral(" ana@x.mx, pepe@y.mx ");
    EXPECT_EQ(c.graba(), 1);
    EXPECT_TRUE(c.existe());
    const auto correos = filas(QStringLiteral("select EMail from %1 where Codigo = 1 order by EMail").arg(tabla("CLIEM_")));
    ASSERT_EQ(correos.size(), 2);
    EXPECT_EQ(correos[0]["EMAIL"], "ana@x.mx");
    EXPECT_EQ(correos[1]["EMAIL"], "pepe@y.mx");
    const auto r = fila(QStringLiteral("select * from %1 where Codigo = 1").arg(tabla("CLIEN_")));
    EXPECT_EQ(r["TIPOREG"].toInt(), 2);
    EXPECT_EQ(r["FECALT"].toInt(), 20260304);
    EXPECT_EQ(r["FECVTOLICCOND"].toInt(), 0);  // no licence date is 0, not the zero day

    // correcting it later rewrites the same addresses and keeps the others
    ejecuta(QStringLiteral("insert into %1 (Codigo, EMail) values (1, 'otro@z.mx')").arg(tabla("CLIEM_")));
    CapturaRapida m(db(), CapturaRapida::Tipo::Cliente);
    ASSERT_TRUE(m.abre(1));
    m.pon("Nombre", QStringLiteral("MARIA LOPEZ R"));
    m.correos = QStringLiteral("ana@x.mx");
    EXPECT_EQ(m.graba(), 1);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Codigo = 1").arg(tabla("CLIEM_"))), 3);
    EXPECT_EQ(fila(QStringLiteral("select Nombre, FecAlt from %1").arg(tabla("CLIEN_")))["NOMBRE"], "MARIA LOPEZ R");
}

TEST_F(CapturaRapidaTest, lasRevisionesDetienenElGuardadoSinEscribir)
{
    struct Caso {
        const char* nombre;
        std::function<void(CapturaRapida&)> prepara;
        const char* titulo;
    };
    const std::vector<Caso> casos = {
        {"rfc de 11", [](CapturaRapida& c) { c.pon("RFC", QStringLiteral("LOMA800101A")); }, "Valdrik, R.F.C. requerido"},
        {"rfc en blanco", [](CapturaRapida& c) { c.pon("RFC", QStringLiteral("    ")); }, "Valdrik, R.F.C. requerido"},
        {"sin pais", [](CapturaRapida& c) { c.pon("Pais", 0); }, "Valdrik, Pais requerido"},
        {"sin vendedor", [](CapturaRapida& c) { c.pon("AgenteCobr", 0); }, "Valdrik, Vendedor requerido"},
        {"cuenta 123",
         [](CapturaRapida& c) {
             instal.FEUsar = 1;
             c.pon("NumCtaPago", QStringLiteral("1234,123"));
         },
         "CFD - No. de Cuenta incorrecta"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        instal.FEUsar = 0;
        CapturaRapida c(db(), CapturaRapida::Tipo::Cliente);
        c.abreNuevo();
        llena(c);
        c.correos = QStringLiteral("a@b.mx");
        k.prepara(c);
        try {
            c.graba();
            ADD_FAILURE();
        } catch (const ErrorCliente& e) {
            EXPECT_EQ(e.titulo, QString::fromUtf8(k.titulo));
            EXPECT_TRUE(e.aviso);
        }
        EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("CLIEN_"))), 0);
        EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("CLIEM_"))), 0);
    }
    // accounts cleaned; letters pass (only the length counts); the check off lets an empty RFC through
    instal.FEUsar = 1;
    instal.restValidarRFCClientes = 0;
    CapturaRapida c(db(), CapturaRapida::Tipo::Cliente);
    c.abreNuevo();
    llena(c);
    c.pon("RFC", QString());
    c.pon("NumCtaPago", QStringLiteral("1234, ABCD,,5678"));
    c.graba();
    EXPECT_EQ(fila(QStringLiteral("select NumCtaPago from %1").arg(tabla("CLIEN_")))["NUMCTAPAGO"], "1234,ABCD,5678");
}

TEST_F(CapturaRapidaTest, elProveedorLlevaSusValoresFijos)
{
    ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (9, 2, 'PREVIO')").arg(tabla("PROVE_")));
    CapturaRapida p(db(), CapturaRapida::Tipo::Proveedor);
    p.abreNuevo();
    EXPECT_EQ(p.codigo(), 10);
    p.pon("Nombre", QStringLiteral("ACEROS DEL NORTE"));
    p.pon("TipoOper", 3);  // whatever the caller sets, a quick supplier is a national one
    EXPECT_EQ(p.graba(), 10);
    const auto r = fila(QStringLiteral("select * from %1 where Codigo = 10").arg(tabla("PROVE_")));
    EXPECT_EQ(r["TIPOTERCERO"].toInt(), 4);
    EXPECT_EQ(r["TIPOOPER"].toInt(), 85);
    EXPECT_EQ(r["TIPOCONTRIBUYENTE"].toInt(), 0);
    EXPECT_EQ(r["TIPOREG"].toInt(), 2);
    EXPECT_EQ(r["FECALT"].toInt(), 20260304);
}

// Two workstations offered the same code through the private server: the second one
// gets an error and no code back.
TEST_F(CapturaRapidaTest, laSegundaEstacionConElMismoCodigoRecibeUnError)
{
    const QString archivo = prueba::copiaPlantillaEnServidor();
    auto a = prueba::conectaServidor(archivo);
    auto b = prueba::conectaServidor(archivo);
    a->ejecuta(QStringLiteral("delete from %1").arg(tabla("CLIEN_")));
    CapturaRapida ca(*a, CapturaRapida::Tipo::Cliente);
    CapturaRapida cb(*b, CapturaRapida::Tipo::Cliente);
    ca.abreNuevo();
    cb.abreNuevo();
    ASSERT_EQ(ca.codigo(), cb.codigo());
    llena(ca);
    llena(cb);
    cb.pon("Nombre", QStringLiteral("SEGUNDA"));
    cb.correos = QStringLiteral("segunda@x.mx");
    EXPECT_EQ(ca.graba(), 1);
    try {
        cb.graba();
        ADD_FAILURE() << "the second save returned a code";
    } catch (const ErrorCliente& e) {
        EXPECT_TRUE(e.mensaje.contains(QStringLiteral("1")));
    }
    EXPECT_FALSE(cb.existe());
    {
        FbTransaction tr(*a, FbTransaction::Modo::SoloLectura);
        FbQuery q(*a, &tr);
        q.setSQL(QStringLiteral("select (select Nombre from %1 where Codigo = 1), (select count(*) from %2) from "
                                "rdb$database")
                     .arg(tabla("CLIEN_"), tabla("CLIEM_")));
        q.open();
        EXPECT_EQ(q.field(0).asString(), "MARIA LOPEZ");
        EXPECT_EQ(q.field(1).asInteger(), 0);  // the second one's address went with its record
        tr.commit();
    }
    a->close();
    b->close();
    QFile::remove(archivo);
}

TEST_F(CapturaRapidaTest, laFotoActualEsLaUltimaPorFechaYHora)
{
    EXPECT_TRUE(fotoscliente::actual(db(), 5).isNull());
    const QByteArray primera("\xFF\xD8\xFF\x00primera\x01\x02", 12);
    const QByteArray segunda("\xFF\xD8\xFF\x00segunda\xFE\x80", 12);
    {
        reloj::RelojFijo r(QDateTime(QDate(2026, 3, 1), QTime(18, 0, 0)));
        fotoscliente::graba(db(), 5, QStringLiteral("/tmp/fotos/uno.jpg"), primera);
    }
    {
        reloj::RelojFijo r(QDateTime(QDate(2026, 3, 2), QTime(8, 0, 0)));
        fotoscliente::graba(db(), 5, QStringLiteral("dos.JPEG"), segunda);
    }
    EXPECT_EQ(fotoscliente::actual(db(), 5), segunda);  // the later day wins over the later hour
    auto l = fotoscliente::lista(db(), 5);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].nombre, "dos.JPEG");
    EXPECT_EQ(l[1].nombre, "uno.jpg");
    EXPECT_EQ(l[1].foto, primera);  // bytes unchanged
    {
        // clearing records an empty entry, which is now the current one
        reloj::RelojFijo r(QDateTime(QDate(2026, 3, 2), QTime(9, 0, 0)));
        fotoscliente::graba(db(), 5, QString(), QByteArray());
    }
    EXPECT_TRUE(fotoscliente::actual(db(), 5).isNull());
    l = fotoscliente::lista(db(), 5);
    ASSERT_EQ(l.size(), 3);
    fotoscliente::borra(db(), 5, l[0].fecha, l[0].hora);
    EXPECT_EQ(fotoscliente::actual(db(), 5), segunda);
    EXPECT_TRUE(fotoscliente::esJpeg(QStringLiteral("a.JPG")));
    EXPECT_FALSE(fotoscliente::esJpeg(QStringLiteral("a.png")));
}

}  // namespace
