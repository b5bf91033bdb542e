// The progress window of long processes and the callback that moves it.
#include "runtime/RegistroClases.h"
#include "runtime/TdBarraAvance.h"
#include "PruebaBD.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>
#include <memory>

TEST(BarraAvance, seCreaPorNombreYElAvanceMueveBarraYTexto)
{
    std::unique_ptr<QObject> creada(RegistroClases::instancia().creaClase(QStringLiteral("TdBarraAvance")));
    auto* barra = qobject_cast<TdBarraAvance*>(creada.get());
    ASSERT_NE(barra, nullptr);
    EXPECT_EQ(barra->windowTitle(), QStringLiteral("Progreso de Proceso"));
    barra->inicia(25);
    barra->show();
    AvanceProceso avance = barra->avance();
    avance(3, 25, QStringLiteral("update ARTIC_ ..."));
    EXPECT_EQ(barra->vAvance->value(), 3);
    EXPECT_EQ(barra->vAvance->maximum(), 25);
    EXPECT_EQ(barra->txtAvance->text(), QStringLiteral("update ARTIC_ ..."));
    avance(4, 30, QStringLiteral("otro"));
    EXPECT_EQ(barra->vAvance->maximum(), 30);
    // The text fits the window: nothing of it is cut off.
    EXPECT_LE(barra->txtAvance->sizeHint().width(), barra->width());
    const QString dir = prueba::dirPruebas() + QStringLiteral("/pantallas");
    QDir().mkpath(dir);
    barra->grab().save(dir + QStringLiteral("/TdBarraAvance.png"));
    // The window freed, the callback does nothing instead of touching freed memory.
    creada.reset();
    EXPECT_NO_THROW(avance(5, 30, QStringLiteral("tras cerrar")));
}
