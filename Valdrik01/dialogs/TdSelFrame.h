#pragma once
// The look-up dialogs of the system: one frame, and each look-up a declaration over it.
//
// A look-up lists one catalog (or a document table) in a grid, narrows the list while
// the user types words into its search box (one search 200 ms after each pause), and
// hands the chosen code back, or the codes of the selected rows joined by ",". The caller
// creates it, sets its public members (the table, filters, multiple selection, whether
// "Agregar" shows), runs it modally and, on 1, reads `seleccion` and the fields of the
// chosen row through FieldByName; then frees it. Some look-ups are also catalog screens
// of the main window: abreEnMDI hosts them there, where Tomar ends nothing and "Agregar"
// keeps the list visible.
//
// A look-up class gives a SelSpec (caption, columns, code field, statements with slots,
// searched columns, options) and its filter members; it overrides a hook only where its
// catalog has real logic (fixed conditions, parent labels, further outputs or a check on
// take, what its maintenance screen receives).
//
// Statement templates take these slots: {tabla} (the member `tabla`, checked as a name),
// {t:CODE} (the company table of that code through the settings' checked naming),
// {cond} (the search words, wrapped as the declaration says, empty when none), {orden} (the
// member `orden`, checked), {filtro} (whatever preparaSentencia puts there). Values go
// as named parameters (":pais"), set by preparaSentencia.

#include "screens/Pantalla.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

class FbDatabase;
class FbField;
class FbQuery;
class FbTransaction;
class GridDatos;
class MantenimientoCatalogo;
class ModeloConsulta;
class MascaraColumna;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;
class QAction;
class QVBoxLayout;

namespace sel {

enum Opcion : unsigned {
    MarcaPrimero = 1u << 0,         // after the first listing the first row is selected
    BuscarSigueSiVacio = 1u << 1,   // a search that finds nothing leaves Buscar enabled
    BuscarNuncaInactivo = 1u << 2,  // Buscar is never disabled
    EnterSiempreToma = 1u << 3,
    SinTecleoAutomatico = 1u << 4,  // typing only enables Buscar; no timer
    TimerHabilitaBuscar = 1u << 5,  // the timer enables Buscar before pressing it
    TecleoSoloReinicia = 1u << 6,   // typing restarts the timer and leaves Buscar alone
    SinNavegacion = 1u << 7,        // no arrow, page or Ctrl+Home/End actions
    NavegaMarcando = 1u << 8,       // arrows move one selection mark with the cursor
    SinEsc = 1u << 9,               // only the close box cancels
    OcultaAlAgregar = 1u << 10,     // hidden while the maintenance screen is open (modal only)
    SinBuscador = 1u << 11,         // no search box, no Buscar (fixed lists)
    SinTomar = 1u << 12,            // no Tomar button: Enter and double click take
    MarcaAlBuscar = 1u << 13,       // after a search the first row is selected
    CodigoTexto = 1u << 14,         // the code is taken as text, not as an integer
    SinTeclas = 1u << 15,           // no key actions at all (Enter and Esc included)
};

enum class Primera { Busqueda, Lista, Nada };

struct Columna {
    Columna(QString c, QString t, QString f = QString(), std::function<QString(const QVariant&)> x = {})
        : campo(std::move(c)), titulo(std::move(t)), formato(std::move(f)), texto(std::move(x))
    {
    }
    QString campo;
    QString titulo;
    QString formato;                               // number mask (",0.00;-,0.00")
    std::function<QString(const QVariant&)> texto; // shown text (status names, dates)
};

struct Declaracion {
    QString caption;          // fixed caption; or, with captionTitulo, the designed one
    QString captionTitulo;    // "Selección de %1" with `titulo`, set on show
    QString grupoBusqueda = QStringLiteral("Búsqueda");
    QString etiquetaBusqueda;  // "Nombre:"
    QString nombreBuscador = QStringLiteral("vNombre");
    QString nombreTomar = QStringLiteral("sbTomar");
    QString textoTomar = QStringLiteral("Tomar");
    std::vector<Columna> columnas;
    QString campoCodigo;       // read on a single take
    int columnaMultiple = 0;   // grid column read on a multiple take
    QString sentencia;         // the search
    QString sentenciaLista;    // the first listing (Primera::Lista) and aplicaTabla
    QString envoltura = QStringLiteral(" And (%1)");
    QStringList buscadas = {QStringLiteral("nombre")};
    Primera primera = Primera::Busqueda;
    unsigned opciones = 0;
    QString errorLista;        // "" silent, else a format with %1 (the engine's message)
    QString errorBusqueda;
    QString agregar;           // class name of the maintenance screen; "" none
    QString memoriaSeccion;    // last code chosen: settings-store section and key
    QString memoriaClave;
    int ancho = 560;
    int alto = 440;
};

struct Sentencia {
    QString filtro;          // {filtro}
    QString condicion;       // the words' condition before wrapping; hooks may add to it
    std::vector<std::pair<QString, QVariant>> valores;
    void valor(const QString& nombre, const QVariant& v) { valores.emplace_back(nombre, v); }
};

}  // namespace sel

class TdSelFrame : public PantallaModal {
    Q_OBJECT
public:
    explicit TdSelFrame(const sel::Declaracion& decl, QWidget* padre = nullptr);
    ~TdSelFrame() override;

    // --- the public members every look-up has
    QString tabla;
    QString seleccion;
    QString orden;
    QString titulo;

    const sel::Declaracion& declaracion() const { return decl_; }

    // The database the list is read from (the company's unless a caller says otherwise).
    void setBaseDatos(FbDatabase& db);
    FbDatabase& baseDatos() const;
    FbTransaction& transaccion() const { return *tr_; }
    FbQuery& consulta() const { return *q_; }

    void setSeleccionMultiple(bool si);
    bool seleccionMultiple() const;
    // Shows or hides the bar "Principal" with "Agregar" (hidden anyway when no screen
    // of the declaration's class is registered).
    void setBarraVisible(bool si);
    bool agregarVisible() const;

    // The chosen row's field, readable after the dialog closed with 1.
    const FbField& FieldByName(const QString& campo) const;

    // Lists the table again with the first-listing statement and re-captions (the
    // ribbon openers switch table and title first).
    void aplicaTabla();

    // --- the frame's handlers, public for the callers and tests that drive them
    void sbBuscarClick();
    void sbTomarClick();
    void agregarClick();
    void EnterExecute();
    void EscExecute();

    // Hosts a look-up as a catalog screen of the main window: one window per form name,
    // at 10,10, maximised by the user's option; the open one is brought forward.
    template <class T>
    static T* abreEnMDI(const QString& nombreForma = QString())
    {
        const QString nombre =
            nombreForma.isEmpty() ? Pantalla::nombreDeClase(T::staticMetaObject) : nombreForma;
        if (QWidget* w = Pantalla::ventanaAbierta(nombre)) {
            traeAlFrente(w);
            return qobject_cast<T*>(w);
        }
        T* t = new T();
        t->setObjectName(nombre);
        hospeda(t);
        return t;
    }
    bool esMDI() const { return mdi_; }

    // Every statement the look-ups open, for the tests that count searches.
    using Bitacora = std::function<void(const QString& sql)>;
    static void setBitacora(Bitacora b);

    // Widgets by their names, for tests and callers.
    QLineEdit* buscador() const { return buscador_; }
    QToolButton* botonBuscar() const { return sbBuscar_; }
    QPushButton* botonTomar() const { return tomar_; }
    GridDatos* grid() const { return grid_; }
    ModeloConsulta* modelo() const { return modelo_; }
    QTimer* timer() const { return timer_; }
    QAction* accionAgregar() const { return agregar_; }

protected:
    // Fixed and filter conditions of the statement (values bound by name).
    virtual void preparaSentencia(sel::Sentencia&, bool /*busqueda*/) {}
    // Before showing: parent labels and the like.
    virtual void alMostrarAntes() {}
    // Runs before the search (a quirk of one look-up).
    virtual void antesDeBuscar() {}
    // After `seleccion` is filled; false abandons the take (the dialog stays open).
    // filas: the rows taken (the current one in single selection).
    virtual bool alTomar(const QList<int>& /*filas*/) { return true; }
    // What the maintenance screen receives beyond table and caption.
    virtual void preparaMantenimiento(MantenimientoCatalogo&) {}
    virtual QString captionMantenimiento() const;
    // The word of the caption "Selección de %1": `titulo` unless a look-up says otherwise.
    virtual QString palabraCaption() const { return titulo; }

    // A label above the search box (parent names), named as given.
    QLabel* agregaEtiqueta(const QString& nombre);
    QVBoxLayout* cuerpo() const { return cuerpo_; }
    // The value of a field in a row of the list.
    QVariant valorFila(int fila, const QString& campo) const;
    int filaActual() const;
    // The name of a company table through the settings (checked).
    static QString nombreTabla(const QString& codigo);
    // Shows an open error by the declaration's format; nothing when the format is empty.
    void informaError(const QString& formato, const QString& mensaje);

    void alMostrar() override;
    void reject() override;

private:
    static void hospeda(TdSelFrame* t);
    static void traeAlFrente(QWidget* w);

    bool ejecuta(const QString& plantilla, bool busqueda, const QString& formatoError);
    QString arma(const QString& plantilla, const sel::Sentencia& s) const;
    void alTeclear();
    void alTimer();
    void mueve(const std::function<void()>& mover);
    void marcaActual();
    void cierraConUno();
    void recuerda();
    void colocaEnRecordado();

    sel::Declaracion decl_;
    FbDatabase* db_;
    std::unique_ptr<FbTransaction> tr_;
    std::unique_ptr<FbQuery> q_;
    ModeloConsulta* modelo_;
    GridDatos* grid_;
    QLineEdit* buscador_ = nullptr;
    QToolButton* sbBuscar_ = nullptr;
    QPushButton* tomar_ = nullptr;
    QToolBar* barra_;
    QAction* agregar_;
    QStatusBar* estado_;
    QTimer* timer_;
    QVBoxLayout* cuerpo_;
    QVBoxLayout* etiquetas_;
    bool barraVisible_ = true;
    bool mdi_ = false;
    QString ultimaPlantilla_;
    bool ultimaBusqueda_ = false;
};

// Registers a look-up in the class registry under its class name, so range dialogs and
// other packages open it by name.
#define VALDRIK_REGISTRA_SEL(Clase)                                                        \
    static const bool valdrik_sel_##Clase = RegistroClases::instancia().registraClase(    \
        QStringLiteral(#Clase),                                                            \
        [](QObject* padre) -> QObject* { return new Clase(qobject_cast<QWidget*>(padre)); })
