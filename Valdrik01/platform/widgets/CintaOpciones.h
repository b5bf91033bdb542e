#pragma once
// A ribbon: a row of tab headers over the page of the selected tab. A page is a row of
// groups; a group shows its items as large buttons (icon above a caption of up to two
// lines) or small ones (icon beside the caption, three to a column). When a page is too
// narrow for its groups, the widest groups fold into one drop-down button each, whose
// pop-up shows the group's items. The headers scroll with arrows when they do not fit.
//
// Items are QActions owned by the caller: their text, icon, visibility and enabled state
// are followed wherever the item is shown, and an action with a menu is a drop-down.

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QAction;
class QButtonGroup;
class QHBoxLayout;
class QMenu;
class QScrollArea;
class QStackedWidget;
class QToolBar;
class QToolButton;

class GrupoCinta;

class CintaOpciones : public QWidget {
    Q_OBJECT
public:
    // Texto: a caption that is not clicked (an indicator).
    enum class Tamano { Grande, Pequeno, Texto };

    explicit CintaOpciones(QWidget* parent = nullptr);

    // --- building
    void agregaPestana(const QString& nombre, const QString& titulo);
    // A group at the end of the tab's page; the name need not be unique across tabs.
    GrupoCinta* agregaGrupo(const QString& pestana, const QString& nombre, const QString& titulo);
    QToolBar* barraRapida() const { return rapida_; }

    // --- tabs
    QStringList pestanas() const { return orden_; }
    bool existePestana(const QString& nombre) const { return botones_.contains(nombre); }
    QString tituloPestana(const QString& nombre) const;
    bool pestanaVisible(const QString& nombre) const;
    void setPestanaVisible(const QString& nombre, bool visible);
    // Selects the tab and shows its page; a hidden tab is selected all the same (its page
    // shows) so that a caller that shows it later finds it selected.
    void setPestanaActiva(const QString& nombre);
    QString pestanaActiva() const { return activa_; }
    QList<GrupoCinta*> grupos(const QString& pestana) const { return grupos_.value(pestana); }
    QToolButton* botonPestana(const QString& nombre) const { return botones_.value(nombre); }
    QWidget* pagina(const QString& nombre) const { return paginas_.value(nombre); }

    // Folded: only the headers; clicking a header unfolds the ribbon on that tab, and a
    // double click on the selected header folds it again.
    void setPaginasVisibles(bool si);
    bool paginasVisibles() const { return paginasVisibles_; }

    // The arrows that scroll the headers (for tests and keyboard users).
    QToolButton* flechaIzquierda() const { return izquierda_; }
    QToolButton* flechaDerecha() const { return derecha_; }

    // Lays out at once what changed since the last layout (normally done on the next
    // pass of the event loop).
    void actualiza();

signals:
    void pestanaCambiada(const QString& nombre);

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void pulsaPestana(const QString& nombre);
    void actualizaFlechas();
    void desplaza(int pasos);
    void ajustaPagina(const QString& nombre);

    QToolBar* rapida_;
    QToolButton* izquierda_;
    QToolButton* derecha_;
    QScrollArea* desplazable_;
    QWidget* filaPestanas_;
    QHBoxLayout* filaLayout_;
    QButtonGroup* grupoBotones_;
    QStackedWidget* pila_;
    QStringList orden_;
    QHash<QString, QToolButton*> botones_;
    QHash<QString, QWidget*> paginas_;
    QHash<QString, QList<GrupoCinta*>> grupos_;
    QString activa_;
    bool paginasVisibles_ = true;
    friend class GrupoCinta;
};

class GrupoCinta : public QWidget {
    Q_OBJECT
public:
    GrupoCinta(CintaOpciones* cinta, const QString& nombre, const QString& titulo, QWidget* padre);

    void agregaItem(QAction* item, CintaOpciones::Tamano tamano);
    QList<QAction*> items() const;
    QString titulo() const { return titulo_; }

    // Hidden by the caller; a group without a visible item hides itself as well.
    void setGrupoVisible(bool si);
    bool grupoVisible() const { return visible_; }
    bool tieneItemsVisibles() const;

    bool colapsado() const { return colapsado_; }
    // The drop-down of a folded group (nullptr while it is laid out).
    QToolButton* botonColapsado() const { return botonColapsado_; }
    // The button that shows the item in the open group or in the drop-down's pop-up
    // (built when the pop-up is opened); nullptr when the item is not shown.
    QToolButton* botonDe(QAction* item) const;
    // Builds the pop-up of a folded group without opening it.
    QMenu* menuColapsado();

    int anchoAbierto();
    int anchoColapsado();
    void setColapsado(bool si);
    void reconstruye();

private:
    struct Entrada {
        QPointer<QAction> accion;
        CintaOpciones::Tamano tamano;
    };
    void programa();
    QWidget* construyePanel(QWidget* padre, bool emergente, QHash<QAction*, QToolButton*>& botones);

    CintaOpciones* cinta_;
    QString titulo_;
    QList<Entrada> entradas_;
    QWidget* abierto_ = nullptr;
    QToolButton* botonColapsado_ = nullptr;
    QMenu* emergente_ = nullptr;
    QHash<QAction*, QToolButton*> botones_;
    QHash<QAction*, QToolButton*> botonesEmergente_;
    bool colapsado_ = false;
    bool visible_ = true;
    bool pendiente_ = false;
    int anchoAbierto_ = -1;
    friend class CintaOpciones;
};
