#pragma once
// Pieces that the customer screen and the quick customer capture show the same way: the
// customer's attached files, its contacts, and the five-level geography of an address
// (look-up under the levels above, name of the levels typed so far).
//
// The lists attach rows under the customer's code at once, so they stay disabled until
// the caller says the customer is stored.

#include <QWidget>

class cPNombres;
class GridDatos;
class QPushButton;
class QStandardItemModel;

namespace geografiacliente {
// The look-up of one level (0 country, 1 state, 2 municipality, 3 town, 4 colony) among
// the children of the levels above it; the chosen code in `codigo` on result 1.
int busca(cPNombres& n, int nivel, const int niveles[5], int& codigo);
// The name of that level for the codes typed so far (the levels below count as 0);
// empty while the level's own code is 0.
QString nombre(cPNombres& n, int nivel, const int niveles[5]);
}  // namespace geografiacliente

// "Agregar", "Ver" and "Borrar" of the files of a customer, with the description
// editable in the list. "Ver" and "Borrar" need a file in the list.
class ArchivosClienteVista : public QWidget {
    Q_OBJECT
public:
    explicit ArchivosClienteVista(QWidget* padre = nullptr);
    // The customer whose files are shown; nothing is listed or attached until it exists.
    void fijaCliente(int codigo, bool existe);
    void abre();
    void agrega(const QString& ruta);
    // The file code of the selected row, 0 when there is none.
    int actual() const;

    QStandardItemModel* modelo = nullptr;
    GridDatos* grid = nullptr;
    QPushButton *bAgregar = nullptr, *bVer = nullptr, *bBorrar = nullptr;

private:
    void habilita();
    int codigo_ = 0;
    bool existe_ = false;
};

// The customer's contacts of the directory, with "Modificar" and "Adicionar" through
// the contact screen.
class ContactosClienteVista : public QWidget {
    Q_OBJECT
public:
    explicit ContactosClienteVista(QWidget* padre = nullptr);
    void fijaCliente(int codigo, bool existe);
    void abre();

    QStandardItemModel* modelo = nullptr;
    GridDatos* grid = nullptr;
    QPushButton *bModificar = nullptr, *bAdicionar = nullptr;

private:
    int codigo_ = 0;
    bool existe_ = false;
};
