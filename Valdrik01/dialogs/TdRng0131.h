#pragma once
// The range-report dialog every range report of the system is: a subtitle, the range
// filters a report shows (warehouses, lines, customer or supplier, series, documents,
// articles, branches, customer types and classes, sellers, cashiers, receivables
// concepts), a date range and "Vista Previa". The twelve filters are one table; the
// conditions they add (dameWhereDiarios, dameWhereDiariosSFec) and the preview are
// written once here.
//
// A range report derives from it: its caption, which filters it shows and how they are
// captioned, its own option widgets, its statement (sentenciaReporte) and its layout
// (creaReporte, a ReporteRango). The dialog itself is the report "Resumen de Compras
// por Tipo de Impuesto" (TrPrn0131). Reports register with VALDRIK_REGISTRA_RANGO, so
// the tests open every one of them and prepare its statement.

#include "screens/Pantalla.h"

#include <QStringList>
#include <functional>
#include <memory>

class EditBusqueda;
class FechaNula;
class QLabel;
class QLineEdit;
class QPushButton;
class QGroupBox;
class QVBoxLayout;
class Reporte;
class ReporteRango;
class TdSelFrame;

namespace rango {

enum class Boton { Ninguno, Almacenes, Lineas, Articulos, CliPro, Directorio, DirectorioEmpresa0,
                   TiposCliente, ClasesCliente, ConceptosCxC };
enum class Rutina { Numeros, Codigos, Textos };

struct Filtro {
    const char* campo;        // the editor
    const char* item;         // its layout item (caption and visibility)
    const char* caption;
    bool visible;             // shown in the base form
    bool mayusculas;
    Boton boton;              // the look-up its button opens
    const char* columna;      // the statement column it narrows
    Rutina rutina;            // the range routine that turns its text into a condition
    const char* descripcion;  // appended to the ranges' text; nullptr: none
};

// In the order their conditions are appended.
extern const Filtro kFiltros[12];

}  // namespace rango

class TdRng0131 : public Pantalla {
    Q_OBJECT
public:
    explicit TdRng0131(QWidget* padre = nullptr);
    ~TdRng0131() override;

    // Clears `where`, appends the date conditions, then what dameWhereDiariosSFec adds.
    // ErrorRango (its message naming the filter) when a filter's text is not a range.
    QString dameWhereDiarios(QString& where, QString& descr);
    // Appends one condition per filled filter (dates aside) and the descriptions.
    QString dameWhereDiariosSFec(QString& where, QString& descr);

    // The report's statement with the filters' conditions; descr receives their
    // descriptions. ErrorRango for a filter that is not a range.
    virtual QString sentenciaReporte(QString& descr);
    // The report's layout.
    virtual std::unique_ptr<ReporteRango> creaReporte();
    // "Vista Previa".
    virtual void bVistaClick();

    // Lays the report out over the statement and shows it: hourglass and button off
    // meanwhile, header filled (company, subtitle, logo, dates and descriptions), the
    // statement opened on the company database; a failing statement is shown to the
    // user and nothing is previewed. Returns true when the preview was shown.
    bool previsualiza(ReporteRango& reporte, const std::function<QString(QString& descr)>& sentencia);

    // The layout item of a filter by its editor's name, to show, hide or recaption it.
    QWidget* item(const QString& campo) const;
    QLabel* etiqueta(const QString& campo) const;
    void muestraFiltro(const QString& campo, bool visible, const QString& caption = QString());
    EditBusqueda* filtro(const QString& campo) const;

    // The physical name of a company table (the settings' checked naming).
    static QString tabla(const QString& codigo);

    // Tests only: what opens a look-up (exec unless replaced) and what shows a prepared
    // report (its modal preview unless replaced).
    using Ejecutor = std::function<int(TdSelFrame&)>;
    static void setEjecutor(Ejecutor e);
    using Presentador = std::function<void(Reporte&)>;
    static void setPresentador(Presentador p);

    // The range reports registered (class names), for the menus and the tests.
    static QStringList& registrados();

    // The look-up button of a filter, as the user presses it.
    void pulsaBoton(const QString& campo);

    QLineEdit* vSubTit;
    FechaNula* vFecIni;
    FechaNula* vFecFin;
    QPushButton* bVista;

protected:
    void alMostrar() override;
    QVBoxLayout* opciones() const { return opciones_; }

private:
    struct Renglon;
    void seleccionaRango(const rango::Filtro& f, EditBusqueda* campo);
    void vFecIniPropertiesChange();
    std::vector<Renglon> renglones_;
    QVBoxLayout* opciones_;
};

#define VALDRIK_REGISTRA_RANGO(Clase)                                                         \
    static const bool valdrik_rango_##Clase = [] {                                            \
        TdRng0131::registrados().append(QStringLiteral(#Clase));                               \
        return RegistroClases::instancia().registraClase(                                     \
            QStringLiteral(#Clase),                                                            \
            [](QObject* padre) -> QObject* { return new Clase(qobject_cast<QWidget*>(padre)); }); \
    }()
