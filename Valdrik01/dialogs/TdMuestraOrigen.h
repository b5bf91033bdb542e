#pragma once
// "Documentos de Origen": tells the user, before a document is cancelled or deleted,
// from which documents it was made (its origin rows), with each origin's party or
// concept, its quantities and its amount. It only informs: one button, nothing changes.

#include "screens/Pantalla.h"

#include <memory>

class FbDatabase;
class FbQuery;
class FbTransaction;
class GridDatos;
class Instalacion;
class ModeloConsulta;
class QLabel;
class QPushButton;

class TdMuestraOrigen : public PantallaModal {
    Q_OBJECT
public:
    // Reads that database with that installation's table names.
    TdMuestraOrigen(FbDatabase& db, const Instalacion& instalacion, QWidget* padre = nullptr);
    ~TdMuestraOrigen() override;

    qint32 tipoDocto = 0;
    QString serie;  // as the caller has it; the heading shows it so
    qint32 noDocto = 0;

    QLabel* lbEncabezado;
    QPushButton* bCerrar;
    GridDatos* grid() const { return grid_; }
    ModeloConsulta* modelo() const { return modelo_; }

protected:
    void alMostrar() override;

private:
    void abre();
    const Instalacion& in_;
    std::unique_ptr<FbTransaction> tr_;
    std::unique_ptr<FbQuery> q_;
    ModeloConsulta* modelo_;
    GridDatos* grid_;
};
