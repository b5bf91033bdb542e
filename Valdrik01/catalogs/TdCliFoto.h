#pragma once
// "Fotos de Cliente": the history of a customer's photos, latest first. "Agregar" takes a
// JPEG file, "Borrar" clears the photo, "Grabar" records either as a new entry; the
// button of a history row deletes that entry. The customer screen and the quick capture
// open it for one customer with the customer fixed and "Grabar" off until a photo is
// chosen.

#include "screens/Pantalla.h"

#include <QString>
#include <functional>

class EditNumerico;
class GridDatos;
class QGroupBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class FbDatabase;

class TdCliFoto : public PantallaModal {
    Q_OBJECT
public:
    explicit TdCliFoto(QWidget* padre = nullptr);

    // Loads the photos of the customer in the code editor and shows the current one.
    void muestraFotos();
    void borraFoto(int cliente, int fecha, int hora);
    void agregarClick();
    void borrarClick();
    void grabarClick();
    // Fixes the customer (the callers' way of opening it).
    void fijaCliente(int codigo);

    // How a file is chosen (tests replace it).
    using Selector = std::function<QString(QWidget*)>;
    static void setSelector(Selector s);

    // Shows a picture's bytes in a label (cleared for null or undecodable bytes); the
    // customer screen and the quick capture show the current photo the same way.
    static void pintaFoto(QLabel* etiqueta, const QByteArray& foto);

    EditNumerico* cxCodigo;
    QLabel* lNombre;
    QLabel* imagen;
    QGroupBox* gDetalles;
    QPushButton* bAgregar;
    QPushButton* bBorrar;
    QPushButton* bGrabar;
    QPushButton* bMostrar;
    GridDatos* grid;
    QStandardItemModel* modelo;
    bool hayImagen() const { return hayImagen_; }

private:
    FbDatabase& db() const;
    void muestraFila(int fila);
    QString archivo_;
    QByteArray bytes_;
    bool hayImagen_ = false;
};
