#pragma once
// The files attached to one document, kept in the company's file store: the user adds a
// file from disk, describes it, views a copy and removes it. Every change is saved at
// once; closing keeps what is there.

#include "dataobjects/AlmacenArchivos.h"
#include "screens/Pantalla.h"

#include <functional>

class FbDatabase;
class Instalacion;
class QPushButton;
class QTableWidget;

class TdArchivos : public PantallaModal {
    Q_OBJECT
public:
    TdArchivos(FbDatabase& db, const Instalacion& instalacion, QWidget* padre = nullptr);

    qint32 tipo = 0;
    QString serie = QStringLiteral(" ");  // key form
    qint32 noDocto = 0;

    void bAgregarClick();
    void bDescribirClick();
    void bVerClick();
    void bBorrarClick();
    // Lists the document's files again.
    void refresca();

    // How the dialog asks for a file and for a description (tests replace them); an empty
    // answer cancels.
    using Selector = std::function<QString(QWidget*)>;
    static Selector& selector();
    using Descripcion = std::function<QString(QWidget*, const QString& actual)>;
    static Descripcion& pideDescripcion();

    QTableWidget* lista;
    QPushButton* bAgregar;
    QPushButton* bDescribir;
    QPushButton* bVer;
    QPushButton* bBorrar;
    QPushButton* bCerrar;

protected:
    void alMostrar() override;

private:
    AlmacenArchivos::Dueno dueno() const;
    int codigoActual() const;
    void ajustaBotones();
    AlmacenArchivos almacen_;
};
