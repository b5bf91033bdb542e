#pragma once
// The line dialog of the document-capture screens: one line's article, quantities,
// price, discounts, taxes and stock checks. It writes nothing: after OK the screen reads
// the fields back and writes the line. TdManttoDet and TdFacturD2 are this dialog with
// their own VarianteRenglon and control names.

#include "helpers/CapturaRenglon.h"
#include "screens/Pantalla.h"

#include <QHash>
#include <QVariant>
#include <memory>

class cPNombres;
class EditBusqueda;
class FbQuery;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class TdRenglonDocto : public PantallaModal {
    Q_OBJECT
public:
    TdRenglonDocto(const renglon::VarianteRenglon& variante, QWidget* padre = nullptr);
    ~TdRenglonDocto() override;

    // Set by the screen before each showing.
    int modo = 1;
    int noDocto = 0;
    QString serie = QStringLiteral(" ");
    int clasePrecio = 0, codCliente = 0, fechaDocto = 0, cliPro = 0, bandera = 0;
    bool editaPrecio = true;
    double fleteLinea = 0;
    // Set by the dialog.
    bool permiteNegativos = false;
    bool operaInventario = false, convierteCantidades = false, precioDistintoCero = false;
    bool noActualizaPrecioVenta = false;
    QString cuentaPredial;
    bool conCascada = false;
    double precioCascada = 0, descto01Cascada = 0, descto02Cascada = 0;
    bool sobreSubtotal = false;
    cPNombres* nombres = nullptr;

    void putTipoDocto(int tipo);
    int getTipoDocto() const { return tipoDocto_; }
    void RestAlmac(const QString& derecho);

    // Controls (names of the document-line dialog).
    EditBusqueda *cxCodigo, *cxDivisa, *cxAlmacen, *cxLote, *cxUnitario, *cxIDescto, *cxPrecVta;
    QLabel *cxLNombre, *cxLDivisa, *cxLAlmacen, *cxLExistencia, *cxLCostoMFlete, *cxLAccion, *sbRenglones,
        *sbMensaje;
    // The mode's lights; only the current mode's is lit (property "encendida").
    QLabel *luzVerde, *luzAmarilla, *luzRoja;
    QLineEdit *cxTCambio, *cxCtaContable, *cxLoteProd, *cxCant1, *cxCant2, *cxPDescto, *cxPDescto01, *cxPDescto02,
        *cxImpto1, *cxImpto2, *cxReten1, *cxReten2, *cxSubTotal, *cxDescto01, *cxDescto02, *cxImptos,
        *cxRetenciones, *cxTotal;
    QPlainTextEdit* cxObserv;
    QPushButton *cxSerie, *cxGrabar;
    QToolButton *tbCalculadora, *tbModificarPrecio, *tbArticulos, *tbTemplate;

    // The steps the keys run; public for the screens' tests.
    void buscaArticulo();
    bool saleCantidad1();
    bool saleUnitario();
    void aceptar();

protected:
    void alMostrar() override;
    // The caption beside a field.
    QLabel* caption(QLineEdit* e) const;

private:
    void muestraCaptions();
    void enciendeLuz(QLabel* encendida);
    void muestraCascada(bool si);
    void proponePrecio();
    void calculaLinea();
    // Taxes, withholdings and their totals from the helper; the totals with that many
    // decimals.
    void muestraImpuestos(int decTotales);
    // Taxes, withholdings and total again on a subtotal less a discount.
    void recalculaSobre(double subtotal, double descuento);
    // A zero subtotal with an editable price hands over to the typed total; true then.
    bool pasaAlTotal(double subtotal);
    void cambiaPorcentaje();
    void cambiaImporteDescto();
    void cambiaCascada();
    void calculoInverso();
    void sugierePrecioVenta();
    void rechaza(const QString& mensaje, QWidget* foco);
    bool exento() const;
    double num(const QLineEdit* e) const;
    void pon(QLineEdit* e, double v) const;        // plain decimal text
    void ponFormato(QLineEdit* e, double v, int decimales) const;
    int dec() const;
    // A column of the article the last look-up found (null when none was found).
    QVariant campoArticulo(const QString& nombre) const;

    renglon::VarianteRenglon variante_;
    int tipoDocto_ = 0;
    int desctoPub_ = 0;
    bool precioTecleado_ = false;
    std::unique_ptr<FbQuery> consulta_;
    std::unique_ptr<cPNombres> propios_;
    QGroupBox *gDivisa_, *gAlmacen_, *gCascada_;
    QHash<QLineEdit*, QLabel*> captions_;

protected:
    QHash<QToolButton*, QAction*> acciones_;   // the toolbar's, which show and hide the buttons
    QLabel* lCosto_;
};

// The document-line dialog.
class TdManttoDet : public TdRenglonDocto {
    Q_OBJECT
public:
    explicit TdManttoDet(QWidget* padre = nullptr);
};

// The invoice-line dialog: the same core with the invoice dialog's names and without
// withholdings, cascade discounts, sale price, account or production lot.
class TdFacturD2 : public TdRenglonDocto {
    Q_OBJECT
public:
    explicit TdFacturD2(QWidget* padre = nullptr);
    EditBusqueda *&vCodigo = cxCodigo, *&vDivisa = cxDivisa, *&vAlmacen = cxAlmacen, *&vLote = cxLote;
    QLineEdit *&vTCambio = cxTCambio, *&vCant1 = cxCant1, *&vCant2 = cxCant2, *&vSubTotal = cxSubTotal,
              *&vPDescto = cxPDescto, *&vImpto1 = cxImpto1, *&vImpto2 = cxImpto2, *&vTImptos = cxImptos,
              *&vTotal = cxTotal;
    EditBusqueda*& vUnitario = cxUnitario;
    EditBusqueda*& vIDescto = cxIDescto;
    QLabel *&txtArtNom = cxLNombre, *&txtDivisa = cxLDivisa, *&txtAlmacen = cxLAlmacen,
           *&lblExistencia = cxLExistencia;
    QPlainTextEdit*& vObserv = cxObserv;
    QPushButton *&bSeries = cxSerie, *&bGrabar = cxGrabar;
};
