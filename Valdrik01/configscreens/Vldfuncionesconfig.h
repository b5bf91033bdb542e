#pragma once
// The saved layouts of one analysis screen's pivot grid: the screen's "Reportes" menu
// gets one sub-menu per group and one entry per layout, and an entry restores its layout
// into the grid. The screen owns this object as long as it lives.

#include <QObject>
#include <QString>

class GridPivote;
class QAction;
class QMenu;

class FuncionesConfig : public QObject {
    Q_OBJECT
public:
    FuncionesConfig();
    explicit FuncionesConfig(GridPivote* pivot);

    GridPivote* Pivot = nullptr;
    QString FormaMenu;  // the screen of the rows read by the last cargaMenus

    // Rebuilds the sub-menu from the layouts saved for the screen. A table that cannot
    // be read leaves it empty.
    void cargaMenus(QMenu* reportes, const QString& forma);
    // Restores the entry's layout (its code is the action's data) and expands every
    // field. A layout that is gone or cannot be read leaves the grid as it was, with a
    // message.
    void menuClick(QAction* entrada);
};
