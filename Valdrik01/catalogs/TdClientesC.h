#pragma once
// "Mantenimiento a Clientes": one customer at a time, chosen by its code, the look-up,
// "Nuevo" or the navigator, with its data spread over panels chosen on the left and the
// summary of its receivables and sales on the right. The screen shows the record object
// (ClienteMaestro), copies its editors into it and shows what the object refuses; a
// failed save leaves the edits on the screen.
//
// What the user's rights forbid is disabled, not merely left unsaved: without
// "Modificar Clientes" the record's editors are read only, the type look-up needs the
// type right and the limit editor the limit right. Panels that attach rows to the
// customer (files, photo, special prices, other taxes) wait until the customer is stored.

#include "screens/Pantalla.h"

#include <QList>
#include <QMap>
#include <functional>
#include <memory>

class ArchivosClienteVista;
class ClienteMaestro;
class ContactosClienteVista;
class cPNombres;
class QFormLayout;
class QRadioButton;
class FbDatabase;
class EditNumerico;
class EditTexto;
class GridDatos;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QStandardItemModel;
class QPlainTextEdit;
class QWidget;
struct DerechosCliente;

class TdClientesC : public Pantalla {
    Q_OBJECT
public:
    explicit TdClientesC(QWidget* padre = nullptr);
    ~TdClientesC() override;

    // Shows the customer of the code field (a new one when the code is not stored).
    void cxCodigoExit();
    void cxGrabarClick();
    void cxBorrarClick();
    void cxButton7Click();  // "Nuevo"
    void cxOtroClick();
    void navega(int como);  // 0 first, 1 prior, 2 next, 3 last
    void muestraPanel(const QString& caption);
    QString panelActual() const;
    QStringList panelesVisibles() const;

    // An editor of the record by its column name.
    QWidget* control(const QString& columna) const;
    ClienteMaestro* cliente() const { return cliente_.get(); }

    EditNumerico* cxCodigo = nullptr;
    EditTexto* cxNombre = nullptr;
    // "Tipo de persona:" in the header, shown when the company captures customers by
    // person type; the accounting panel's "Persona Física" / "Persona Moral" say the same.
    QComboBox* cxPersona = nullptr;
    QRadioButton* rbFisica = nullptr;
    QRadioButton* rbMoral = nullptr;
    // The name parts in the header (natural persons captured by person type).
    EditTexto* cxHNombres = nullptr;
    EditTexto* cxHPaterno = nullptr;
    EditTexto* cxHMaterno = nullptr;
    // Whether a control is shown on the header (its row and the header itself).
    bool enCabecera(QWidget* control) const;
    // The text beside a coded field.
    QString nombreDe(const QString& columna) const;
    // Opens the look-up of a coded field as its button does.
    void busca(const QString& columna);
    EditNumerico* cxLimite = nullptr;
    EditNumerico* cxDiasCred = nullptr;
    EditNumerico* cxDiasGracia = nullptr;
    QPushButton* cxGrabar = nullptr;
    QPushButton* cxBorrar = nullptr;
    QPushButton* cxOtro = nullptr;
    QPushButton* cxNuevo = nullptr;
    QPushButton* bFoto = nullptr;
    QLabel* imagen = nullptr;
    QLabel* lAccion = nullptr;
    QLabel* lInicial = nullptr;
    QLabel* lCargos = nullptr;
    QLabel* lAbonos = nullptr;
    QLabel* lActual = nullptr;
    QLabel* lTotal = nullptr;
    QLabel* lPromedio = nullptr;
    QStandardItemModel* ventas = nullptr;
    ArchivosClienteVista* vistaArchivos = nullptr;
    ContactosClienteVista* vistaContactos = nullptr;
    QStandardItemModel* precios = nullptr;
    QStandardItemModel* impuestos = nullptr;
    QStandardItemModel* correos = nullptr;
    QStandardItemModel* bancos = nullptr;
    EditNumerico* cxTipoDoc = nullptr;
    EditTexto* cxCargo = nullptr;
    EditTexto* cxAbono = nullptr;
    EditTexto* cxArticulo = nullptr;
    QDateEdit* cxVtoIni = nullptr;
    QDateEdit* cxVtoFin = nullptr;
    EditNumerico* cxPrecio = nullptr;
    EditNumerico* cxD1 = nullptr;
    EditNumerico* cxD2 = nullptr;
    EditTexto* cxTexto1 = nullptr;
    EditTexto* cxTexto2 = nullptr;
    QCheckBox* cxSobreSubtotal = nullptr;
    QCheckBox* cxActivo = nullptr;
    EditNumerico* cxAutoriza = nullptr;
    QLabel* lPrecioCalc = nullptr;
    void grabaPrecio();
    // The chain groups of the chosen addenda; a chain whose module is off is refused.
    void usaAddendaCambia(int indice);
    void abreContabilidad();

protected:
    void alMostrar() override;

private:
    enum class Tipo { TextoMayus, Texto, Entero, Real, Fecha, Busqueda, Memo, Marca, Lista, ListaCodigo };
    // The selection of a coded field (result 1 leaves the code in `codigo`) and the name
    // shown beside it.
    struct Busqueda {
        std::function<int(cPNombres&, int& codigo)> elige;
        std::function<QString(cPNombres&, int codigo)> nombre;
    };
    void defineBusquedas();
    void geografia(const char* const columnas[], int niveles);
    int numero(const QString& columna) const;
    void muestraNombre(const QString& columna);
    void aplicaPersona();
    void llenaListasSat();
    void construye();
    void construyeSatelites();
    QWidget* panel(const QString& caption);
    void campo(const QString& panel, const char* columna, const char* etiqueta, Tipo tipo, QWidget* grupo = nullptr);
    void construyeAddenda();
    void muestraCliente();
    void copiaAlRegistro();
    void ajustaDerechos();
    void cargaSatelites();
    void cargaResumen();
    void cambio();
    FbDatabase& db() const;

    std::unique_ptr<ClienteMaestro> cliente_;
    std::unique_ptr<DerechosCliente> derechos_;
    QListWidget* barra_ = nullptr;
    QStackedWidget* paginas_ = nullptr;
    QMap<QString, QWidget*> paneles_;
    QMap<QString, QWidget*> campos_;
    QMap<QString, Tipo> tipos_;
    QMap<QString, QLabel*> nombres_;
    QMap<QString, Busqueda> busquedas_;
    QFormLayout* formaCabecera_ = nullptr;
    QDateEdit* cxFecNacCrm_ = nullptr;
    bool porTipoPersona_ = false;
    bool pldAvisado_ = false;  // the missing compliance check is told once per screen
    QPlainTextEdit* cxObserv = nullptr;
    QString clasificaciones_;
    GridDatos* gridCorreos_ = nullptr;
    GridDatos* gridPrecios_ = nullptr;
    EditTexto* cxEmail_ = nullptr;
    EditTexto* cxSitio_ = nullptr;
    EditTexto* cxNotasCorreo_ = nullptr;
    QLabel* lTipoDoc_ = nullptr;
    QStandardItemModel* ingresos_ = nullptr;
    GridDatos* gridBancos_ = nullptr;
    QList<EditTexto*> camposBanco_;
    QList<EditNumerico*> numerosBanco_;
    QCheckBox* cxCtaPrincipal_ = nullptr;
    QComboBox* cxUsaAddenda_ = nullptr;
    QList<QGroupBox*> gruposAddenda_;
    QList<QPushButton*> botonesImpuestos_;
    QString observPlano_;  // the notes as shown, to tell an edit from rich text shown plain
    bool cargando_ = false;
};
