#pragma once
// "Personalización General del Sistema": the installation settings of the company on 27
// pages chosen from a navigation bar, built from the declaration table of the pages
// (logica/PaginasInstalG) over the members of the one settings object. "Grabar" copies
// every control back into the members and has the object write itself.

#include "platform/widgets/EditBusqueda.h"
#include "screens/Pantalla.h"

#include <QHash>
#include <QVariant>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTableWidget;
class FbQuery;
class cPNombres;
namespace instalg {
struct Control;
}

class TdInstalG : public PantallaModal {
    Q_OBJECT
public:
    explicit TdInstalG(QWidget* padre = nullptr);
    ~TdInstalG() override;

    // Shows the page of a navigation item (dxNBIGenerales ... dxNBIVentas).
    Q_INVOKABLE void muestraPagina(const QString& item);
    QString paginaActual() const;
    Q_INVOKABLE void FormShow();
    Q_INVOKABLE void cxButton1Click();  // "Grabar"

    // 48.122
    void vRFMoralClick();
    void vRFFisicaClick();
    void bProbarCorteClick();
    void vFEProveedorPropertiesChange();
    void vCenCosPropertiesChange();
    void aplicaCambioModo();
    void preparaAuxiliares();
    void lineasDescuento();
    // 48.123
    void cxShopifyRegistrarClick();

    // Look-up fields (button and F9): the catalogue's selection writes the chosen code
    // and its name; leaving the field names the typed code in its label.
    void buscaCampo(const QString& nombre);
    void revisaNombreCampo(const QString& nombre);
    QLabel* etiquetaNombre(const QString& campo) const { return nombres_.value(campo); }
    QWidget* botonBusqueda(const QString& campo) const { return botones_.value(campo); }

    // The control of a declared setting (tests read and set them by name).
    QWidget* control(const QString& nombre) const;
    QVariant valorControl(const instalg::Control& c) const;
    void ponValorControl(const instalg::Control& c, const QVariant& v);

protected:
    void alMostrar() override;
    void closeEvent(QCloseEvent* e) override;

public slots:
    void reject() override;

private:
    void construye();
    QWidget* construyePagina(const QString& item);
    QWidget* creaControl(const instalg::Control& c, QWidget* padre);
    void muestraGrupo(const QString& titulo, bool visible);
    void muestraFila(const QString& nombreControl, bool visible);
    void copiaExpedicion(const QString& fiscal, const QString& expedicion);
    void confirmaRFC();
    void agregaSelector(QLineEdit* e, bool carpeta, const QString& filtro);
    class QHBoxLayout* enCaja(QLineEdit* e);
    void agregaBusqueda(const instalg::Control& c);
    cPNombres& ayudante();
    std::optional<EditBusqueda::Eleccion> eligeCodigo(const QString& nombre);
    bool confirmaSalida();
    void cargaLogo();

    QListWidget* navegacion_ = nullptr;
    QStackedWidget* detalle_ = nullptr;
    QHash<QString, QWidget*> paginas_;     // by navigation item
    QHash<QString, QWidget*> controles_;   // by control name
    QHash<QString, QLabel*> etiquetas_;    // the caption of each control
    QHash<QString, class QFormLayout*> formularios_;  // the form that holds each control
    QLabel* iLogoRep_ = nullptr;
    QLabel* txtLineaDes_ = nullptr;
    QPushButton* bProbarCorte_ = nullptr;
    QLabel* panelTexto_ = nullptr;
    QHash<QString, QLabel*> nombres_;      // name label of each look-up field
    QHash<QString, QWidget*> botones_;     // look-up button of each look-up field
    std::unique_ptr<FbQuery> qNombres_;
    std::unique_ptr<cPNombres> nombresPropio_;
    bool cargando_ = false;
    bool saliendo_ = false;
};
