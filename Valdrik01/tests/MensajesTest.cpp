#include "platform/ui/Mensajes.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <thread>

namespace {

using namespace mensajes;

QThread* hiloPrincipal() { return QCoreApplication::instance()->thread(); }

class MensajesPrueba : public ::testing::Test {
protected:
    void TearDown() override { setPresentador({}); }
};

TEST_F(MensajesPrueba, CapturaRegistraEnOrden)
{
    CapturaMensajes c;
    informa("Uno");
    advierte("Dos", "Inventario");
    error("Tres");
    EXPECT_TRUE(pregunta("¿Cuatro?"));
    EXPECT_EQ(muestra("Cinco", QString(), Tipo::Advertencia, Botones::OkCancelar), Ok);

    const auto r = c.registros();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(c.textos(), QStringList({"Uno", "Dos", "Tres", "¿Cuatro?", "Cinco"}));
    EXPECT_EQ(r[0].titulo, "Valdrik");
    EXPECT_EQ(r[1].titulo, "Inventario");
    EXPECT_EQ(r[0].tipo, Tipo::Informacion);
    EXPECT_EQ(r[1].tipo, Tipo::Advertencia);
    EXPECT_EQ(r[2].tipo, Tipo::Error);
    EXPECT_EQ(r[3].tipo, Tipo::Pregunta);
    EXPECT_EQ(r[3].botones, Botones::SiNo);
    EXPECT_EQ(r[3].respuesta, Si);
    EXPECT_EQ(r[4].botones, Botones::OkCancelar);
    EXPECT_TRUE(c.contiene("Tre"));
    EXPECT_FALSE(c.contiene("Seis"));

    c.limpia();
    EXPECT_TRUE(c.registros().empty());
}

TEST_F(MensajesPrueba, RespuestasEncoladasYLuegoLaDeOmision)
{
    CapturaMensajes c;
    c.responde(No);
    c.responde(Cancelar);
    informa("Un aviso no gasta respuestas");
    EXPECT_FALSE(pregunta("a"));
    EXPECT_EQ(muestra("b", QString(), Tipo::Pregunta, Botones::SiNoCancelar), Cancelar);
    EXPECT_TRUE(pregunta("c"));
    c.setRespuestaPorOmision(No);
    EXPECT_FALSE(pregunta("d"));
    EXPECT_EQ(muestra("e"), Ok);
    EXPECT_EQ(c.registros().back().respuesta, Ok);
}

TEST_F(MensajesPrueba, LaCapturaMasNuevaRegistraYLaAnteriorVuelve)
{
    CapturaMensajes externa;
    {
        CapturaMensajes interna;
        informa("dentro");
        EXPECT_EQ(interna.textos(), QStringList{"dentro"});
    }
    informa("fuera");
    EXPECT_EQ(externa.textos(), QStringList{"fuera"});
}

// An answer the buttons lack becomes the nearest one they have.
struct CasoRespuesta {
    const char* nombre;
    Botones botones;
    int dada;
    int esperada;
};

void PrintTo(const CasoRespuesta& c, std::ostream* os) { *os << c.nombre; }

const CasoRespuesta casosRespuesta[] = {
    {"aviso_siempre_ok", Botones::Ok, No, Ok},
    {"si_en_ok_cancelar_es_ok", Botones::OkCancelar, Si, Ok},
    {"no_en_ok_cancelar_es_cancelar", Botones::OkCancelar, No, Cancelar},
    {"cancelar_en_si_no_es_no", Botones::SiNo, Cancelar, No},
    {"no_en_si_no_cancelar_se_queda", Botones::SiNoCancelar, No, No},
    {"si_en_reintentar_cancelar_es_reintentar", Botones::ReintentarCancelar, Si, Reintentar},
    {"no_en_reintentar_cancelar_es_cancelar", Botones::ReintentarCancelar, No, Cancelar},
};

class RespuestaCapturada : public ::testing::TestWithParam<CasoRespuesta> {};

TEST_P(RespuestaCapturada, SeAjustaALosBotones)
{
    const auto& caso = GetParam();
    CapturaMensajes c;
    c.responde(caso.dada);
    EXPECT_EQ(muestra("encolada", QString(), Tipo::Pregunta, caso.botones), caso.esperada);
    c.setRespuestaPorOmision(caso.dada);
    EXPECT_EQ(muestra("por omisión", QString(), Tipo::Pregunta, caso.botones), caso.esperada);
}

INSTANTIATE_TEST_SUITE_P(Casos, RespuestaCapturada, ::testing::ValuesIn(casosRespuesta),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(MensajesPrueba, CapturaRecibeDeOtrosHilosSinPasarPorElPrincipal)
{
    // No event loop runs here: a capture that sent the calls to the main thread would
    // hang the joins.
    CapturaMensajes c;
    c.setRespuestaPorOmision(No);
    constexpr int hilos = 8, porHilo = 300;
    std::vector<std::thread> trabajos;
    for (int h = 0; h < hilos; ++h) {
        trabajos.emplace_back([h] {
            for (int i = 0; i < porHilo; ++i)
                EXPECT_FALSE(pregunta(QString("h%1-%2").arg(h).arg(i)));
        });
    }
    std::unique_ptr<QThread> qhilo(QThread::create([] { error("desde QThread"); }));
    qhilo->start();
    for (auto& t : trabajos) t.join();
    ASSERT_TRUE(qhilo->wait(5000));

    const QStringList textos = c.textos();
    ASSERT_EQ(textos.size(), hilos * porHilo + 1);
    EXPECT_TRUE(textos.contains("desde QThread"));
    for (int h = 0; h < hilos; ++h) {
        qsizetype anterior = -1;
        for (int i = 0; i < porHilo; ++i) {
            const qsizetype donde = textos.indexOf(QString("h%1-%2").arg(h).arg(i));
            ASSERT_GT(donde, anterior) << "h" << h << "-" << i;
            anterior = donde;
        }
    }
}

// What a worker thread and the main thread saw of one message.
struct Visto {
    std::atomic<bool> listo{false};
    QThread* hiloLlamada = nullptr;
    QThread* hiloPresentador = nullptr;
    Registro registro{};
    int respuesta = 0;
};

TEST_F(MensajesPrueba, SinCapturaUnHiloTrabajadorMuestraEnElHiloPrincipal)
{
    auto visto = std::make_shared<Visto>();
    setPresentador([visto](const Registro& r) {
        visto->hiloPresentador = QThread::currentThread();
        visto->registro = r;
        return No;
    });
    std::thread t([visto] {
        visto->hiloLlamada = QThread::currentThread();
        visto->respuesta = muestra("¿Aplicar los movimientos?", QString(), Tipo::Pregunta,
                                   Botones::SiNo);
        visto->listo = true;
    });
    if (!QTest::qWaitFor([&] { return visto->listo.load(); }, 5000)) {
        t.detach();
        FAIL() << "el mensaje del hilo nunca llegó al hilo principal";
    }
    t.join();
    EXPECT_EQ(visto->hiloPresentador, hiloPrincipal());
    EXPECT_NE(visto->hiloLlamada, hiloPrincipal());
    EXPECT_EQ(visto->respuesta, No);
    EXPECT_EQ(visto->registro.texto, "¿Aplicar los movimientos?");
    EXPECT_EQ(visto->registro.titulo, "Valdrik");
    EXPECT_EQ(visto->registro.botones, Botones::SiNo);
}

TEST_F(MensajesPrueba, QuienEsperaUnHiloAtiendeSusMensajes)
{
    // The main thread is not running its event loop, only waiting, as Trabajador::espera
    // does.
    auto visto = std::make_shared<Visto>();
    setPresentador([visto](const Registro&) {
        visto->hiloPresentador = QThread::currentThread();
        return Si;
    });
    std::thread t([visto] {
        visto->respuesta = pregunta("¿Continuar?") ? Si : No;
        visto->listo = true;
    });
    for (int i = 0; i < 1000 && !visto->listo; ++i) {
        atiendePendientes();
        QThread::msleep(5);
    }
    if (!visto->listo) {
        t.detach();
        FAIL() << "atiendePendientes no mostró el mensaje";
    }
    t.join();
    EXPECT_EQ(visto->hiloPresentador, hiloPrincipal());
    EXPECT_EQ(visto->respuesta, Si);
}

TEST_F(MensajesPrueba, EnElHiloPrincipalSePresentaDirectoYLaCapturaManda)
{
    int llamadas = 0;
    setPresentador([&](const Registro& r) {
        ++llamadas;
        EXPECT_EQ(QThread::currentThread(), hiloPrincipal());
        return r.botones == Botones::Ok ? Ok : Si;
    });
    EXPECT_TRUE(pregunta("¿Imprimir?"));
    EXPECT_EQ(llamadas, 1);
    {
        CapturaMensajes c;
        c.setRespuestaPorOmision(No);
        EXPECT_FALSE(pregunta("¿Imprimir?"));
    }
    EXPECT_EQ(llamadas, 1);
}

}  // namespace
