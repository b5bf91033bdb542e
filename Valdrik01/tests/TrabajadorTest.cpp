#include "platform/db/FbDatabase.h"
#include "platform/thread/Trabajador.h"
#include "platform/ui/Mensajes.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <ostream>

namespace {

QThread* hiloPrincipal() { return QCoreApplication::instance()->thread(); }

void esperaQue(const std::atomic<bool>& bandera)
{
    for (int i = 0; i < 5000 && !bandera; ++i) QThread::msleep(1);
    ASSERT_TRUE(bandera.load());
}

struct Final {
    bool llego = false;
    bool ok = false;
    QString error;
};

void escuchaFinal(Trabajador& t, Final& f)
{
    QObject::connect(&t, &Trabajador::terminado, [&f](bool ok, const QString& error) {
        f.llego = true;
        f.ok = ok;
        f.error = error;
    });
}

TEST(Trabajador, AvancesYAvisosLleganEnOrdenAlHiloPrincipal)
{
    QThread* hiloTrabajo = nullptr;
    Trabajador t([&](Trabajador& yo) {
        hiloTrabajo = QThread::currentThread();
        for (int i = 1; i <= 5; ++i) {
            yo.avanza(i, 5, QString("Póliza %1").arg(i));
            if (i == 3) yo.avisa("Cuenta sin movimientos");
        }
    });
    QStringList eventos;
    std::vector<QThread*> hilos;
    // No context object: the lambdas run on whichever thread emits.
    QObject::connect(&t, &Trabajador::progreso, [&](int actual, int total, const QString& x) {
        hilos.push_back(QThread::currentThread());
        eventos << QString("%1/%2 %3").arg(actual).arg(total).arg(x);
    });
    QObject::connect(&t, &Trabajador::aviso, [&](const QString& x) {
        hilos.push_back(QThread::currentThread());
        eventos << "aviso: " + x;
    });
    Final fin;
    escuchaFinal(t, fin);
    QObject::connect(&t, &Trabajador::terminado, [&] { hilos.push_back(QThread::currentThread()); });

    t.inicia();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fin.llego; }, 5000));
    EXPECT_EQ(eventos, QStringList({"1/5 Póliza 1", "2/5 Póliza 2", "3/5 Póliza 3",
                                    "aviso: Cuenta sin movimientos", "4/5 Póliza 4",
                                    "5/5 Póliza 5"}));
    EXPECT_TRUE(fin.ok);
    EXPECT_TRUE(fin.error.isEmpty());
    EXPECT_NE(hiloTrabajo, hiloPrincipal());
    ASSERT_EQ(hilos.size(), 7u);
    for (QThread* h : hilos) EXPECT_EQ(h, hiloPrincipal());
    EXPECT_FALSE(t.enCurso());
    EXPECT_TRUE(t.espera(1000));
}

TEST(Trabajador, CancelaDetieneUnCicloQueConsulta)
{
    std::atomic<bool> empezo{false};
    std::atomic<int> vueltas{0};
    Trabajador t([&](Trabajador& yo) {
        empezo = true;
        while (!yo.cancelado()) {
            ++vueltas;
            QThread::msleep(1);
        }
    });
    Final fin;
    escuchaFinal(t, fin);
    t.inicia();
    esperaQue(empezo);
    EXPECT_TRUE(t.enCurso());
    EXPECT_FALSE(t.espera(30));  // it does not stop by itself

    t.cancela();
    ASSERT_TRUE(t.espera(5000));
    EXPECT_FALSE(t.enCurso());
    EXPECT_GT(vueltas.load(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fin.llego; }, 5000));
    EXPECT_FALSE(fin.ok);
    EXPECT_EQ(fin.error, "Proceso cancelado por el usuario");
}

struct CasoFalla {
    const char* nombre;
    std::function<void()> falla;
    const char* mensaje;
};

void PrintTo(const CasoFalla& c, std::ostream* os) { *os << c.nombre; }

const CasoFalla casosFalla[] = {
    {"excepcion_estandar", [] { throw std::runtime_error("No hay existencia del artículo"); },
     "No hay existencia del artículo"},
    {"error_de_firebird", [] { throw FbError("Conflicto de bloqueo en la póliza", -913); },
     "Conflicto de bloqueo en la póliza"},
    {"cualquier_otra_cosa", [] { throw 42; }, "Error inesperado en el proceso"},
};

class FallaDelTrabajo : public ::testing::TestWithParam<CasoFalla> {};

TEST_P(FallaDelTrabajo, TerminaConElTextoDelError)
{
    std::atomic<bool> siguio{false};
    Trabajador t([&](Trabajador& yo) {
        yo.avanza(1, 2, "antes");
        GetParam().falla();
        siguio = true;
    });
    Final fin;
    escuchaFinal(t, fin);
    int avances = 0;
    QObject::connect(&t, &Trabajador::progreso, [&] { ++avances; });
    t.inicia();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fin.llego; }, 5000));
    EXPECT_FALSE(fin.ok);
    EXPECT_EQ(fin.error, QString::fromUtf8(GetParam().mensaje));
    EXPECT_FALSE(siguio.load());
    EXPECT_EQ(avances, 1);
}

INSTANTIATE_TEST_SUITE_P(Casos, FallaDelTrabajo, ::testing::ValuesIn(casosFalla),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Trabajador, DestruirloEnCursoLoCancelaYLoEspera)
{
    std::atomic<bool> empezo{false}, salio{false};
    bool llegoAlgo = false;
    {
        Trabajador t([&](Trabajador& yo) {
            empezo = true;
            while (!yo.cancelado()) QThread::msleep(1);
            QThread::msleep(50);  // winding down still touches the screen's data
            yo.avanza(1, 1, "último");
            salio = true;
        });
        QObject::connect(&t, &Trabajador::progreso, [&] { llegoAlgo = true; });
        QObject::connect(&t, &Trabajador::terminado, [&] { llegoAlgo = true; });
        t.inicia();
        esperaQue(empezo);
    }
    EXPECT_TRUE(salio.load());
    // Nothing of a destroyed worker reaches its listeners.
    QCoreApplication::processEvents();
    EXPECT_FALSE(llegoAlgo);
}

TEST(Trabajador, DestruirloMientrasPreguntaNoSeTraba)
{
    std::atomic<bool> empezo{false};
    QThread* hiloPresentador = nullptr;
    mensajes::setPresentador([&](const mensajes::Registro&) {
        hiloPresentador = QThread::currentThread();
        return int(mensajes::No);
    });
    bool continuar = true;
    {
        Trabajador t([&](Trabajador& yo) {
            empezo = true;
            QThread::msleep(20);  // the screen is already closing when the question comes
            continuar = mensajes::pregunta("¿Continuar con la reaplicación?");
            while (continuar && !yo.cancelado()) QThread::msleep(1);
        });
        t.inicia();
        esperaQue(empezo);
    }
    mensajes::setPresentador({});
    EXPECT_EQ(hiloPresentador, hiloPrincipal());
    EXPECT_FALSE(continuar);
}

TEST(Trabajador, SeVuelveAIniciarAlTerminar)
{
    std::atomic<int> corridas{0};
    Trabajador t([&](Trabajador&) { ++corridas; });
    int finales = 0;
    QObject::connect(&t, &Trabajador::terminado, [&](bool ok) {
        EXPECT_TRUE(ok);
        ++finales;
    });
    t.inicia();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finales == 1; }, 5000));
    t.inicia();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finales == 2; }, 5000));
    EXPECT_EQ(corridas.load(), 2);
}

TEST(Trabajador, EnPausaNoPasaDeSuConsultaHastaQueSeReanudaOSeCancela)
{
    // answer: what the work does after its poll once freed (true: goes on, false: cancelled)
    for (bool reanudar : {true, false}) {
        std::atomic<int> pasos{0};
        std::atomic<bool> respuesta{false};
        Trabajador t([&](Trabajador& yo) {
            ++pasos;
            respuesta = yo.sigue();
            ++pasos;
        });
        Final fin;
        escuchaFinal(t, fin);
        t.pausa();
        t.inicia();
        ASSERT_TRUE(QTest::qWaitFor([&] { return t.enEspera(); }, 5000));
        QThread::msleep(30);
        EXPECT_EQ(pasos.load(), 1) << "a paused work stays at its poll";
        EXPECT_TRUE(t.pausado());
        if (reanudar)
            t.reanuda();
        else
            t.cancela();
        ASSERT_TRUE(QTest::qWaitFor([&] { return fin.llego; }, 5000));
        EXPECT_EQ(pasos.load(), 2);
        EXPECT_EQ(respuesta.load(), reanudar);
        EXPECT_EQ(fin.ok, reanudar) << fin.error.toStdString();
        EXPECT_FALSE(t.enEspera());
    }
}

}  // namespace
