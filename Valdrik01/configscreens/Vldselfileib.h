#pragma once
// "Seleccione Archivo": the tables of a Firebird database whose names begin with a
// prefix; the caller reads back the chosen table's full name. It knows nothing of the
// settings: the caller gives the prefix and, when it is not the company's, the database.

#include "screens/Pantalla.h"

class FbDatabase;
class QTableWidget;

class TdSelFileIB : public PantallaModal {
    Q_OBJECT
public:
    explicit TdSelFileIB(QWidget* padre = nullptr);

    QString asPrefijo;  // input: "ARTIC_"
    QString asArchivo;  // output: the chosen table's name (several joined by ","), trimmed
    // The database listed; the company's connection unless the caller sets another.
    FbDatabase* baseDatos = nullptr;
    bool seleccionMultiple = false;

    Q_INVOKABLE void FormShow();
    // Double-click and "Tomar": take the selected rows and close with OK.
    Q_INVOKABLE void tomar();
    QTableWidget* lista() const { return grid_; }

protected:
    void alMostrar() override { FormShow(); }

private:
    QTableWidget* grid_;
    QString tituloBase_;
};
