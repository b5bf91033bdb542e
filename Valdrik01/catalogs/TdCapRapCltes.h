#pragma once
// "Captura Rápida de Clientes" and "Captura Rápida de Proveedores": a new customer or
// supplier from inside a document screen (or, for customers, a correction of one). The
// dialog edits a subset of the record; the record object checks and writes it. It
// returns OK only after the record was written, with its code in codigoCliente.
//
// The customer's photo, contacts and files are written at once under its code, so their
// panels are enabled only once the customer is stored.

#include "screens/Pantalla.h"

#include <QMap>
#include <memory>

class ArchivosClienteVista;
class CapturaRapida;
class ContactosClienteVista;
class EditNumerico;
class EditTexto;
class GridDatos;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QWidget;

class TdCapRapCltes : public PantallaModal {
    Q_OBJECT
public:
    explicit TdCapRapCltes(QWidget* padre = nullptr, bool proveedores = false);
    ~TdCapRapCltes() override;

    // Set by the caller before showing.
    bool modificar = false;
    int codigoModificar = 0;
    // The code written, read after an OK result.
    int codigoCliente = 0;
    bool nombreExiste = false;

    // Opens the record (new or the one to modify) and fills the controls.
    void prepara();
    void cxGrabarClick();
    // Leaving the name editor: the duplicate-name warning when the user's option asks.
    void cxNombreExit();
    void muestraFoto();

    // An editor by its column name (tests and look-ups use it).
    QWidget* control(const QString& columna) const;
    EditTexto* cxCorreo = nullptr;
    QLabel* lCodigo = nullptr;
    QLabel* imagen = nullptr;
    QPushButton* bGrabar = nullptr;
    QPushButton* bAgregarFoto = nullptr;
    QGroupBox* gFoto = nullptr;
    QGroupBox* gContactos = nullptr;
    QGroupBox* gArchivos = nullptr;
    QGroupBox* gLicencia = nullptr;
    QGroupBox* gFacturacion = nullptr;
    QComboBox* cxRegFiscal = nullptr;
    QDateEdit* cxFecVtoLic = nullptr;
    ArchivosClienteVista* vistaArchivos = nullptr;
    ContactosClienteVista* vistaContactos = nullptr;

protected:
    void alMostrar() override;

private:
    void construye();
    void agregaCampo(QWidget* padre, class QGridLayout* l, int fila, int col, const char* columna, const char* etiqueta,
                     int tipo);
    void copiaAlRegistro();
    void llena();
    void habilitaSatelites();
    void busca(const QString& columna);
    bool proveedores_;
    std::unique_ptr<CapturaRapida> captura_;
    QMap<QString, QWidget*> campos_;
    QMap<QString, QLabel*> nombres_;
};

// The supplier form of the same dialog.
class TdCapRapProv : public TdCapRapCltes {
    Q_OBJECT
public:
    explicit TdCapRapProv(QWidget* padre = nullptr) : TdCapRapCltes(padre, true) {}
};
