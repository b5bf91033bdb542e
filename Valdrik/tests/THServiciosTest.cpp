// The background services against a copy of the company database: the statistics upload
// to a fake endpoint on 127.0.0.1 (rows marked sent only on HTTP 200, batches of 100, the
// lock row of one workstation at a time) and the clean-up of temporary documents.
#include "PruebaPrograma.h"

#include "PruebaBD.h"
#include "THServicios.h"
#include "platform/db/FbDatabase.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

class ServiciosTest : public prueba::EntornoPrograma {
protected:
    void SetUp() override
    {
        EntornoPrograma::SetUp();
        base_ = agregaEmpresa(QStringLiteral("ACME"), {});
        db_ = prueba::abreLocal(base_);
    }
    void TearDown() override
    {
        db_.reset();
        EntornoPrograma::TearDown();
    }
    void ejecuta(const QString& sql)
    {
        FbTransaction tr(*db_);
        FbQuery q(*db_, &tr);
        q.setSQL(sql);
        q.execute();
        tr.commit();
    }
    int cuenta(const QString& sql)
    {
        FbTransaction tr(*db_, FbTransaction::Modo::SoloLectura);
        FbQuery q(*db_, &tr);
        q.setSQL(sql);
        q.open();
        return q.field(0).asInteger();
    }
    void encola(int n, bool nulos = false)
    {
        FbTransaction tr(*db_);
        FbQuery q(*db_, &tr);
        q.setSQL(QStringLiteral(
            "insert into GRSTA_GRSTA (UUID, LINEA, FECHA, SISTEMA, EMPRESA, CIANOM, RFCCLAVE, USUARIO, IP, "
            "NOMPANTALLA, NOMCONTROL, ENVIADO, IDCONEXION, CONEXION) values (:uuid, 1, :fecha, 'Valdrik', "
            ":empresa, 'Acme, S.A.', 'AAA010101AAA', 'JUAN', '127.0.0.1', 'dMain03 - dxRibbon1', 'dxBBAcercaDe', "
            ":enviado, 7, 'srv:C:\\Datos\\ACME.FDB')"));
        for (int i = 0; i < n; ++i) {
            q.paramByName(QStringLiteral("uuid")).setString(QStringLiteral("U%1").arg(i, 4, 10, QLatin1Char('0')));
            q.paramByName(QStringLiteral("fecha")).setDateTime(QDateTime(QDate(2026, 5, 20), QTime(9, 7, 5, 250)));
            q.paramByName(QStringLiteral("empresa")).setString(nulos ? QString() : QStringLiteral("ACME"));
            if (i % 2 && !nulos)
                q.paramByName(QStringLiteral("enviado")).setNull();
            else
                q.paramByName(QStringLiteral("enviado")).setInteger(0);
            q.execute();
        }
        tr.commit();
    }
    ParametrosServicio parametros(const QString& url)
    {
        ParametrosServicio p;
        p.baseDatos = base_;
        p.urlEstadisticas = url;
        p.tablaDocto = QStringLiteral("DOCTO_DOCUMENTOS");
        p.tablaMovto = QStringLiteral("MOVTO_MOVIMIENTOS");
        return p;
    }
    QStringList corre(const QString& tarea, const QString& url = QString())
    {
        THServicios t(tarea, parametros(url));
        t.Execute();
        return t.publicados();
    }
    QString base_;
    std::unique_ptr<FbDatabase> db_;
};

TEST_F(ServiciosTest, EnviaEnGruposDeCienYMarcaSoloConRespuesta200)
{
    encola(250);
    prueba::ServidorFalso servidor(200, dir_ + QStringLiteral("/peticiones.jsonl"));
    ASSERT_FALSE(servidor.url().isEmpty());
    const QStringList textos = corre(QStringLiteral("200"), servidor.url());
    const QStringList cuerpos = servidor.cuerpos();
    ASSERT_EQ(cuerpos.size(), 3) << textos.join(' ').toStdString();
    EXPECT_EQ(servidor.rutas(), QStringList({"/stats", "/stats", "/stats"}));
    QList<int> tamanos;
    for (const QString& c : cuerpos)
        tamanos << QJsonDocument::fromJson(c.toUtf8()).object().value(QStringLiteral("grupo")).toArray().size();
    EXPECT_EQ(tamanos, QList<int>({100, 100, 50}));
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from GRSTA_GRSTA where LINEA = 1 and ENVIADO = 1 "
                                    "and FECENVIADO is not null")),
              250);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from GRSTA_GRSTA where LINEA = -1")), 0)
        << "the lock row goes with the run";
    EXPECT_EQ(textos.first(), QStringLiteral("I200"));
    EXPECT_EQ(textos.last(), QStringLiteral("F200"));

    const QJsonObject fila = QJsonDocument::fromJson(cuerpos[0].toUtf8())
                                 .object().value(QStringLiteral("grupo")).toArray().at(0).toObject();
    EXPECT_EQ(fila.value(QStringLiteral("Fecha")).toString(), QStringLiteral("2026-05-20T09:07:05.250"));
    EXPECT_EQ(fila.value(QStringLiteral("DBServidor")).toString(), QStringLiteral("0"));
    EXPECT_EQ(fila.value(QStringLiteral("DBBaseDatos")).toString(), QStringLiteral("srv:C:/Datos/ACME.FDB"));
    EXPECT_EQ(fila.value(QStringLiteral("IDConexion")).toString(), QStringLiteral("7"));
    EXPECT_EQ(fila.value(QStringLiteral("Usuario")).toString(), QStringLiteral("JUAN"));
    // the members in the order the endpoint reads them
    EXPECT_LT(cuerpos[0].indexOf(QLatin1String("\"Fecha\"")), cuerpos[0].indexOf(QLatin1String("\"Empresa\"")));
    EXPECT_LT(cuerpos[0].indexOf(QLatin1String("\"IPCliente\"")), cuerpos[0].indexOf(QLatin1String("\"IDConexion\"")));
}

struct CasoEstado {
    const char* nombre;
    int estado;
};
void PrintTo(const CasoEstado& c, std::ostream* os) { *os << c.nombre; }

class EstadoTest : public ServiciosTest, public ::testing::WithParamInterface<CasoEstado> {};

TEST_P(EstadoTest, CualquierOtraRespuestaDejaLasFilasSinEnviar)
{
    encola(5);
    prueba::ServidorFalso servidor(GetParam().estado, dir_ + QStringLiteral("/peticiones.jsonl"));
    ASSERT_FALSE(servidor.url().isEmpty());
    corre(QStringLiteral("200"), servidor.url());
    EXPECT_EQ(servidor.cuerpos().size(), 1) << "the run ends at the first failed request";
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from GRSTA_GRSTA where ENVIADO = 1")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from GRSTA_GRSTA where LINEA = -1")), 0);
}

INSTANTIATE_TEST_SUITE_P(Estados, EstadoTest,
                         ::testing::Values(CasoEstado{"creado_201", 201}, CasoEstado{"sin_contenido_204", 204},
                                           CasoEstado{"error_500", 500}, CasoEstado{"no_encontrado_404", 404}),
                         [](const ::testing::TestParamInfo<CasoEstado>& i) { return std::string(i.param.nombre); });

TEST_F(ServiciosTest, ServidorInalcanzableNoMarcaNadaYLoDice)
{
    encola(3);
    // A port that was just free: nothing listens there.
    QString url;
    {
        prueba::ServidorFalso s(200, dir_ + QStringLiteral("/x.jsonl"));
        url = s.url();
    }
    const QStringList textos = corre(QStringLiteral("200"), url);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from GRSTA_GRSTA where ENVIADO = 1")), 0);
    bool aviso806 = false;
    for (const QString& t : textos) aviso806 |= t.startsWith(QLatin1String("806 - "));
    EXPECT_TRUE(aviso806) << textos.join(' ').toStdString();
}

TEST_F(ServiciosTest, CandadoDeUnaConexionVivaImpideElEnvio)
{
    encola(3);
    // This test's own attachment is alive: another workstation holds the lock.
    ejecuta(QStringLiteral("insert into GRSTA_GRSTA (UUID, LINEA, IDCONEXION) values ('VALDRIK', -1, current_connection)"));
    prueba::ServidorFalso servidor(200, dir_ + QStringLiteral("/peticiones.jsonl"));
    corre(QStringLiteral("200"), servidor.url());
    EXPECT_TRUE(servidor.cuerpos().isEmpty());
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from GRSTA_GRSTA where ENVIADO = 1")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from GRSTA_GRSTA where LINEA = -1 and "
                                    "IDCONEXION = current_connection")),
              1)
        << "the holder's row stays as it was";
}

TEST_F(ServiciosTest, CandadoDeUnaConexionTerminadaSeToma)
{
    encola(3, true);
    ejecuta(QStringLiteral("insert into GRSTA_GRSTA (UUID, LINEA, IDCONEXION) values ('VALDRIK', -1, 999999)"));
    prueba::ServidorFalso servidor(200, dir_ + QStringLiteral("/peticiones.jsonl"));
    corre(QStringLiteral("200"), servidor.url());
    ASSERT_EQ(servidor.cuerpos().size(), 1);
    const QJsonObject fila = QJsonDocument::fromJson(servidor.cuerpos()[0].toUtf8())
                                 .object().value(QStringLiteral("grupo")).toArray().at(0).toObject();
    EXPECT_EQ(fila.value(QStringLiteral("Empresa")).toString(), QStringLiteral(" ")) << "empty texts go as a blank";
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from GRSTA_GRSTA where ENVIADO = 1")), 3);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from GRSTA_GRSTA where LINEA = -1")), 0);
}

TEST_F(ServiciosTest, SinDireccionNoSeEnviaNiSeTomaElCandado)
{
    encola(2);
    const QStringList textos = corre(QStringLiteral("200"));
    EXPECT_EQ(textos, QStringList({"I200", "V200", "F200"}));
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from GRSTA_GRSTA where ENVIADO = 1")), 0);
}

TEST_F(ServiciosTest, Tarea400SoloAvisaInicioYFinYSinEmpresaNada)
{
    EXPECT_EQ(corre(QStringLiteral("400")), QStringList({"I400", "F400"}));
    ParametrosServicio p;
    THServicios t(QStringLiteral("200"), p);
    t.Execute();
    EXPECT_TRUE(t.publicados().isEmpty());
}

TEST_F(ServiciosTest, LimpiezaBorraSoloTCANCViejos)
{
    auto doc = [this](const char* serie, int no, int minutos) {
        ejecuta(QStringLiteral("insert into DOCTO_DOCUMENTOS (Tipo, Serie, NoDocto, MFecha) values "
                               "(1, '%1', %2, dateadd(%3 minute to current_timestamp))")
                    .arg(QLatin1String(serie)).arg(no).arg(-minutos));
    };
    auto lin = [this](const char* serie, int no, int minutos) {
        ejecuta(QStringLiteral("insert into MOVTO_MOVIMIENTOS (Tipo, Serie, NoDocto, Linea, MFecha) values "
                               "(1, '%1', %2, 1, dateadd(%3 minute to current_timestamp))")
                    .arg(QLatin1String(serie)).arg(no).arg(-minutos));
    };
    doc("TCANC", 1, 31);
    lin("TCANC", 1, 5);   // lines changed recently wait for a later run
    doc("TCANC", 2, 10);  // too young
    doc("A", 3, 600);     // another series, however old
    lin("A", 3, 600);
    lin("TCANC", 9, 90);  // an old line whose header is gone
    EXPECT_EQ(corre(QStringLiteral("700")), QStringList({"I700", "V700", "F700"}));
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from DOCTO_DOCUMENTOS where Serie = 'TCANC'")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from DOCTO_DOCUMENTOS where Serie = 'A'")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from MOVTO_MOVIMIENTOS where Serie = 'TCANC'")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from MOVTO_MOVIMIENTOS where Serie = 'A'")), 1);
}

TEST_F(ServiciosTest, SinTCANCViejoNoSeBorraNingunaLinea)
{
    ejecuta(QStringLiteral("insert into MOVTO_MOVIMIENTOS (Tipo, Serie, NoDocto, Linea, MFecha) values "
                           "(1, 'TCANC', 4, 1, dateadd(-120 minute to current_timestamp))"));
    corre(QStringLiteral("700"));
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from MOVTO_MOVIMIENTOS")), 1);
}

}  // namespace
