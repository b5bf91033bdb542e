#pragma once
// The small progress window of a long process: a bar that advances by one step and the
// text of the last step below it. Shown without waiting; its creator frees it.

#include "runtime/AvanceProceso.h"

#include <QDialog>

class QLabel;
class QProgressBar;

class TdBarraAvance : public QDialog {
    Q_OBJECT
public:
    explicit TdBarraAvance(QWidget* parent = nullptr);

    // Starts the bar at 0 of `total` steps.
    void inicia(int total);
    // Moves the bar to the step and shows the text, painting at once: the caller is
    // busy on this thread.
    void muestra(int paso, const QString& texto);
    // The progress callback that moves this window (valid while the window lives).
    AvanceProceso avance();

    QProgressBar* vAvance;
    QLabel* txtAvance;
};
