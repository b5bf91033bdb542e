#include "runtime/TdBarraAvance.h"

#include "runtime/RegistroClases.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

TdBarraAvance::TdBarraAvance(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("dBarraAvance"));
    setWindowTitle(QStringLiteral("Progreso de Proceso"));
    auto* lay = new QVBoxLayout(this);
    vAvance = new QProgressBar(this);
    vAvance->setObjectName(QStringLiteral("vAvance"));
    vAvance->setTextVisible(false);
    txtAvance = new QLabel(this);
    txtAvance->setObjectName(QStringLiteral("txtAvance"));
    txtAvance->setWordWrap(true);
    txtAvance->setMinimumWidth(420);
    lay->addWidget(vAvance);
    lay->addWidget(txtAvance);
    adjustSize();
    if (const QScreen* p = QGuiApplication::primaryScreen())
        move(p->availableGeometry().center() - rect().center());
}

void TdBarraAvance::inicia(int total)
{
    vAvance->setMinimum(0);
    vAvance->setMaximum(total);
    vAvance->setValue(0);
    txtAvance->clear();
}

void TdBarraAvance::muestra(int paso, const QString& texto)
{
    vAvance->setValue(paso);
    txtAvance->setText(texto);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

AvanceProceso TdBarraAvance::avance()
{
    // A window closed meanwhile is no longer moved.
    QPointer<TdBarraAvance> ventana(this);
    return [ventana](int paso, int total, const QString& texto) {
        if (!ventana) return;
        if (ventana->vAvance->maximum() != total) ventana->vAvance->setMaximum(total);
        ventana->muestra(paso, texto);
    };
}

// Created by name, as the other small forms of the application.
static const bool valdrik_widget_TdBarraAvance = RegistroClases::instancia().registraClase(
    QStringLiteral("TdBarraAvance"),
    [](QObject* padre) -> QObject* { return new TdBarraAvance(qobject_cast<QWidget*>(padre)); });
