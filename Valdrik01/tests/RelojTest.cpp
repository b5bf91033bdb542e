// The clock tests fix: a fixture may fix "today" for every test of its suite and a test
// fix another moment inside it, so a fixed clock must give back exactly what was there.
#include "platform/reloj/Reloj.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

const QDateTime kLunes(QDate(2026, 8, 3), QTime(9, 30));
const QDateTime kViernes(QDate(2026, 8, 7), QTime(23, 59, 58));

TEST(Reloj, unRelojFijoDentroDeOtroDevuelveElDeAfuera)
{
    EXPECT_FALSE(reloj::fijo());
    {
        reloj::RelojFijo semana(kLunes);
        {
            reloj::RelojFijo dia(kViernes);
            EXPECT_EQ(reloj::ahora(), kViernes);
            EXPECT_EQ(reloj::hoy(), QDate(2026, 8, 7));
            EXPECT_EQ(reloj::hora(), QTime(23, 59, 58));
        }
        EXPECT_EQ(reloj::ahora(), kLunes);
    }
    EXPECT_FALSE(reloj::fijo());
}

// A clock that runs goes on from its moment at the real pace (code that waits or measures
// an interval still sees time pass), and a fixed one inside it puts it back running.
TEST(Reloj, unRelojQueCorreAvanzaDesdeSuMomento)
{
    reloj::RelojFijo corre(kLunes, true);
    const QDateTime primero = reloj::ahora();
    EXPECT_GE(primero, kLunes);
    EXPECT_LT(primero, kLunes.addSecs(60));
    {
        reloj::RelojFijo quieto(kViernes);
        EXPECT_EQ(reloj::ahora(), kViernes);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const QDateTime despues = reloj::ahora();
    EXPECT_GE(primero.msecsTo(despues), 20);
    EXPECT_LT(despues, kLunes.addSecs(60));
}

}  // namespace
