#pragma once
// The main window's ribbon: a row of tabs, each showing its groups of buttons, and a
// quick-access bar; and the navigation bar beside the screens. Every item is one QAction
// named as its component, shown in each group (toolbar) that links it, so that hiding
// or greying the item acts wherever it appears. Groups are hidden as a whole, tabs one by
// one. Built from the design tables (DisenoCinta.h) on the generic ribbon widget.

#include "platform/widgets/CintaOpciones.h"

#include <QDockWidget>
#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

class QAction;
class QMenu;
class QToolBar;
class QToolBox;

class Cinta : public QWidget {
    Q_OBJECT
public:
    explicit Cinta(QWidget* parent = nullptr);

    // The item (or navigation entry) of that component name; nullptr when none.
    QAction* item(const QString& nombre) const;
    QList<QAction*> items() const { return items_.values(); }

    bool existeTab(const QString& nombre) const;
    bool tabVisible(const QString& nombre) const;
    void setTabVisible(const QString& nombre, bool visible);
    void setTabActivo(const QString& nombre);
    QString tabActivo() const;
    // The name of the i-th visible tab (from 0), empty when there are fewer.
    QString tabVisibleNumero(int i) const;
    QStringList nombresTabs() const;
    QString tituloTab(const QString& nombre) const;

    bool existeBarra(const QString& nombre) const { return barraVisible_.contains(nombre); }
    bool barraVisible(const QString& nombre) const;
    void setBarraVisible(const QString& nombre, bool visible);
    // The toolbars shown as groups of a tab, in order.
    QStringList barrasDeTab(const QString& nombre) const;
    // The items a toolbar links, in order.
    QList<QAction*> itemsDeBarra(const QString& nombre) const;

    // Collapsed: only the tab headers; a click on a header opens its groups.
    void setMostrarGrupos(bool si) { cinta_->setPaginasVisibles(si); }
    bool mostrarGrupos() const { return cinta_->paginasVisibles(); }

    CintaOpciones* cinta() const { return cinta_; }
    QToolBar* accesoRapido() const { return cinta_->barraRapida(); }
    // The groups that show a toolbar on a tab, in the tab's order.
    QList<GrupoCinta*> gruposDeTab(const QString& nombre) const { return cinta_->grupos(nombre); }

signals:
    // Any item clicked, wherever it is shown.
    void itemPulsado(QAction* item);

private:
    QAction* creaItem(const QString& nombre, const QString& titulo, char tipo);
    CintaOpciones* cinta_;
    QHash<QString, QAction*> items_;
    QHash<QString, QStringList> barrasTab_;
    QHash<QString, QList<GrupoCinta*>> grupos_;  // toolbar -> its group on every tab
    QHash<QString, bool> barraVisible_;
    QHash<QString, QList<QAction*>> itemsBarra_;
    QHash<QString, QMenu*> menus_;
    friend class BarraNavegacion;
};

// The navigation bar: the groups "Consultas", "Mantenimientos", "Catálogos" and
// "Ventanas Activas", docked on either side of the window.
class BarraNavegacion : public QDockWidget {
    Q_OBJECT
public:
    BarraNavegacion(Cinta* cinta, QWidget* parent);

    QToolBox* grupos() const { return grupos_; }
    int grupoActivo() const;
    void setGrupoActivo(int i);
    // The entries of a group (its component name), in order.
    QList<QAction*> entradas(const QString& grupo) const;
    // Replaces the entries of "Ventanas Activas".
    void vaciaVentanas();
    QAction* agregaVentana(const QString& nombre, const QString& titulo);

signals:
    void entradaPulsada(QAction* entrada);

private:
    QToolBox* grupos_;
    QHash<QString, QToolBar*> barras_;
};
