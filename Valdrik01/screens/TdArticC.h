#pragma once
// The article catalogue (ARTIC_), one article at a time chosen by its code: typing a code
// shows the stored article or starts a new one from what the screen still shows,
// "Grabar" saves it, "Borrar" deletes it when nothing refers to it, four buttons walk
// the catalogue in name order and a page gives the article a new code everywhere.
//
// Every save, delete and re-coding is one unit of work: a database error part way
// leaves nothing behind. The update writes back, as they were read, the columns this
// screen does not show (authorisation level, authorised users, warehouses, expiry days
// and the like belong to other modules).

#include "screens/Pantalla.h"

#include <QStringList>
#include <QVariantMap>
#include <vector>

class EditBusqueda;
class EditNumerico;
class EditTexto;
class FbDatabase;
class PaginaArchivosArticulo;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SateliteArticulo;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

class UnidadTrabajo;

class TdArticC : public Pantalla {
    Q_OBJECT
public:
    explicit TdArticC(QWidget* padre = nullptr);
    ~TdArticC() override;

    // Shows the article whose code is in vCodigo; true when it is stored.
    bool presentaDatos();
    void bGrabarClick();
    void bBorrarClick();
    void bOtroClick();
    void vRecFirstClick() { navega(0); }
    void vRecPriorClick() { navega(1); }
    void vRecNextClick() { navega(2); }
    void vRecLastClick() { navega(3); }
    // "Recodificar".
    void cxButton1Click();
    void vReCodExit();
    // The article look-up of the code box (F9).
    void vCodigoPropertiesButtonClick();
    // Leaving the code box; false when the move is refused (the code "0").
    bool vCodigoExit();
    // Writes the action word: 1 "INSERTANDO", 3 "MODIFICANDO", else "CONSULTANDO".
    void Accion(int accion);
    QString accion() const;
    // Shows the page of a navigation item by its caption.
    void muestraPagina(const QString& item);
    QString paginaActual() const;
    // The captions of the navigation items the user can reach.
    QStringList itemsVisibles() const;

    bool modificar() const { return puedeModificar_; }
    bool ubicacionPermitida() const { return puedeUbicacion_; }

    EditTexto* vCodigo = nullptr;
    EditTexto* vNombre = nullptr;
    EditTexto* vCorto = nullptr;
    EditNumerico* cxStatus = nullptr;
    QLabel* cxLStatus = nullptr;
    QPushButton* bGrabar = nullptr;
    QPushButton* bBorrar = nullptr;
    QPushButton* bOtro = nullptr;
    QPushButton* vRecFirst = nullptr;
    QPushButton* vRecPrior = nullptr;
    QPushButton* vRecNext = nullptr;
    QPushButton* vRecLast = nullptr;
    EditTexto* vReCod = nullptr;
    QPushButton* cxButton1 = nullptr;
    QGroupBox* grupoRecodificacion = nullptr;
    EditTexto* cxUbicacion = nullptr;
    QComboBox* vControlAdicional = nullptr;
    QComboBox* cxRaUnidadP = nullptr;
    QCheckBox* vAplicaOtroImpto = nullptr;
    QCheckBox* vCtrlCaducidad = nullptr;
    QCheckBox* cxEngImpHembras = nullptr;
    QCheckBox* cxEngImpMachos = nullptr;
    PaginaArchivosArticulo* paginaArchivos = nullptr;
    // The article's photo: the stored one, else <DirFotosArticulos>/<code>.jpg.
    QLabel* fFoto = nullptr;
    // The container page (only with the containers module).
    EditNumerico* cxConCliente = nullptr;
    QLabel* cxConNomCliente = nullptr;
    EditNumerico* cxConCapacidad = nullptr;
    EditNumerico* cxConRuta = nullptr;
    QLabel* cxConNomRuta = nullptr;
    // The satellite grid of a navigation item, nullptr for the others.
    SateliteArticulo* satelite(const QString& item) const;

    // A record control by its object name (tests and the look-ups use it).
    QWidget* control(const QString& nombre) const;
    // The look-up of a code box (its button or F9); true when a code was taken.
    bool buscaCodigo(EditNumerico* caja);
    // A SAT key typed into its box (product/service, bill-of-lading product, hazardous
    // material): shows its description, or refuses a key the catalog does not hold, with
    // a message, putting back the last valid key. True when the box holds a valid key
    // or nothing.
    bool validaClaveSat(EditBusqueda* caja);

protected:
    void alMostrar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    enum class Tipo { Texto, Entero, Decimal, Bandera, BanderaTexto, Lista, Memo };
    struct Campo {
        QString columna;
        QWidget* control;
        Tipo tipo;
    };

    FbDatabase& baseDatos() const;
    QWidget* agregaCampo(QFormLayout* f, const char* columna, const char* nombre,
                         const char* etiqueta, Tipo tipo, int largo = 0);
    QWidget* construyePagina(const QString& item);
    void construyeGenerales(QWidget* p);
    void construyeClasificacion(QWidget* p);
    void ponDecimal(QWidget* w);
    void conectaBusqueda(EditNumerico* caja, const char* nombre);
    // A SAT key box with its look-up over the catalog of that table code and the
    // key's description beside it.
    EditBusqueda* agregaClaveSat(QFormLayout* f, const char* columna, const char* nombre, const char* etiqueta,
                                 const char* codigoTabla, int largo = 20);
    // The descriptions of the keys just shown.
    void poneNombresSat();
    // Mirrors the saved article to the outside article service.
    void enviaCardova(const QString& codigo);
    // The interest tables and term types behind the financing defaults.
    void leeListasFinanciera();
    // The container assignment of the article: shown, changed and written with the
    // article's own save and delete.
    QWidget* construyeContenedor();
    void contenCambio();
    void buscaContenedor(EditNumerico* caja);
    void cargaContenedor(const QString& codigo);
    void grabaContenedor(UnidadTrabajo& u, const QString& codigo);
    void cambio(QWidget* origen);
    void poneClasCara();
    void controlAdicionalCambia();
    void llenaControles(const QVariantMap& fila);
    // The value of every column the insert or update writes.
    QVariantMap montaParametros(bool nuevo) const;
    QVariant valorDe(const Campo& c) const;
    void leeLista();
    void cargaFoto(const QString& codigo);
    void navega(int como);
    void habilitaGrabar(bool si);
    bool faltanDatos();

    std::vector<Campo> campos_;
    QVariantMap leido_;  // the stored row as last shown (empty for a new code)
    QStringList lista_;  // codes in name order
    bool puedeModificar_ = false;
    bool puedeUbicacion_ = false;
    bool puedeRecodificar_ = false;
    bool puedeStatus_ = false;
    bool contenedores_ = false;
    bool cargando_ = true;  // the controls are being filled by code, not by the user
    QTreeWidget* barra_ = nullptr;
    QStackedWidget* paginas_ = nullptr;
    QLabel* panelAccion_ = nullptr;
    std::vector<std::pair<QString, QWidget*>> paginasPorItem_;
    std::vector<QLabel*> etiquetasClas_;
    std::vector<QGroupBox*> gruposClas_;
    std::vector<SateliteArticulo*> satelites_;
    std::vector<EditBusqueda*> clavesSat_;  // their table code in the property "tablaSat"
    bool validandoSat_ = false;
    QCheckBox* diasRec_[7] = {};
    bool contenExiste_ = false;   // the article has a container row, addressed by contenCliPro_
    bool contenCambiado_ = false;
    int contenCliPro_ = 0;
};
