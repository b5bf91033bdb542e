#pragma once
// What the helper's source files share and nobody else needs.

#include <QApplication>
#include <QCursor>
#include <QString>
#include <QThread>

namespace vldponenombres {

// The series key of a document: trimmed, one blank for a document without series.
inline QString claveSerie(const QString& serie)
{
    const QString s = serie.trimmed();
    return s.isEmpty() ? QStringLiteral(" ") : s;
}

// The hourglass while a long look-up runs, only on the main thread of a widget
// application: the helper also runs in workers and in headless programs.
class CursorEspera {
public:
    CursorEspera()
    {
        activo_ = qobject_cast<QApplication*>(QCoreApplication::instance()) &&
                  QThread::currentThread() == QCoreApplication::instance()->thread();
        if (activo_) QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~CursorEspera()
    {
        if (activo_) QApplication::restoreOverrideCursor();
    }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;

private:
    bool activo_ = false;
};

}  // namespace vldponenombres
