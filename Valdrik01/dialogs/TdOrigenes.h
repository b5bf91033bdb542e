#pragma once
// The origin dialogs: the documents a new document comes from, the journal entries a
// journal entry comes from (whose lines are copied into it when the dialog closes), and
// the journal-entry search both the accounting screens and the origin dialog use.

#include "helpers/CapturaOrigen.h"
#include "screens/Pantalla.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class QTimer;
class QToolButton;

// "Documentos de Origen para Nuevo Documento".
class TdOrigenC : public PantallaModal {
    Q_OBJECT
public:
    explicit TdOrigenC(QWidget* padre = nullptr);

    int Tipo = 0;
    QString Serie = QStringLiteral(" ");
    int NoDocto = 0;
    int FechaDia = 0;
    bool noRepetirOrigen = false, soloMesActual = false;

    QComboBox* vEmpresa;
    QCheckBox* cxCBOrigenNDocKit;
    QTableWidget* grid;
    QToolButton* adicionar;
    QMenu *menuTipos, *menuAdicionar;

    // The steps of the menus and keys; public for the tests.
    bool guardaFila(int fila);
    void seleccionaDoctosOrigen();
    void remisionesDelDia();
    void doctosInstalacionAdicional();
    void borraFila(int fila);
    bool soloLectura() const { return soloLectura_; }
    origen::Entorno entorno() const;

protected:
    void alMostrar() override;

private:
    void llenaGrid();
    int filaNueva();
    void ponFila(int fila, const origen::FilaOrigen& f);
    origen::FilaOrigen leeFila(int fila) const;
    bool agregaTomados(int tipo, const QStringList& lineas, int iAdic, const QString& empresa, bool primeraEnActual);
    bool empresaActual() const;
    origen::Docto docto() const { return {Tipo, Serie, NoDocto}; }
    bool soloLectura_ = false;
};

// "Documentos Relacionados": the CFDI a document declares as related, with the SAT
// relation type. Everything typed is kept only by "Guardar"; any other close undoes it.
class TdDoctoRelC : public PantallaModal {
    Q_OBJECT
public:
    explicit TdDoctoRelC(QWidget* padre = nullptr);
    ~TdDoctoRelC() override;

    int tipoDocto = 0;
    QString serie = QStringLiteral(" ");
    int noDocto = 0;
    QString tipoRelacion;

    QComboBox* cxTipoRelacion;
    QTableWidget* grid;
    QPushButton* bGuardar;

    // Takes a stamped document of the type into the current row (a new one when there is
    // none); refuses one without a UUID.
    bool tomaDocumento(const QString& serieDoc, int folio, const QString& uuid);
    // "No. Docto." look-up (F9): the document chosen among those of the type.
    bool buscaDocumento();
    bool guardaFila(int fila);
    void guardar();

protected:
    void alMostrar() override;
    void done(int resultado) override;

private:
    std::unique_ptr<UnidadTrabajo> unidad_;
};

// "Busqueda de Polizas".
class TdConSelPolizas : public PantallaModal {
    Q_OBJECT
public:
    explicit TdConSelPolizas(QWidget* padre = nullptr);

    int ClasePol = 1;
    QString TipoPol;
    int NumPol = 0;
    int FechaPol = -700000;
    bool modoOrigen = false;

    QComboBox* vClasePol;
    QLineEdit *vTipoPol, *vNumPol, *vConcepto;
    QDateEdit *vFechaPol, *vFechaPolAl;
    QCheckBox* cxUlt30;
    QPushButton* bBuscar;
    QTableWidget* grid;
    QLabel* estado;
    QTimer* Timer1;

    void busqueda();
    // The rows selected in the result grid, in the order of the selection.
    QList<origen::FilaPoliza> seleccionadas() const;
    void tomaActual();

protected:
    void alMostrar() override;

private:
    QList<origen::FilaPoliza> filas_;
    bool fechaDel_ = false, fechaAl_ = false;
};

// "Documentos de Origen para Nueva Poliza".
class TdConOrigenC : public PantallaModal {
    Q_OBJECT
public:
    explicit TdConOrigenC(QWidget* padre = nullptr);

    int ClasePol = 0, FechaPol = 0, NumPol = 0;
    QString TipoPol;
    bool tieneOrigenes = false;
    // The entry's balances around the copy, in the copy's unit: called with -1 before
    // the lines are copied and with 1 after, so the balances keep following the stored
    // lines. The core knows no balances; the accounting screens give it.
    std::function<void(UnidadTrabajo&, int signo)> aplicaSaldos;

    QTableWidget* grid;
    QMenu* menuClases;

    void seleccionaPolizasOrigen();
    // Stores a row typed or taken into the grid; false when refused (message shown).
    bool guardaFila(int fila);
    // Copies the origins' lines into the entry as one operation; false when nothing was
    // copied because of an error (shown).
    bool copiaLineas();

protected:
    void alMostrar() override;
    void done(int resultado) override;

private:
    origen::Poliza poliza() const { return {ClasePol, FechaPol, TipoPol.trimmed(), NumPol}; }
    origen::Poliza leeFila(int fila) const;
    void ponFila(int fila, const origen::Poliza& p);
    bool copiado_ = false;
};
