#pragma once
// The serial numbers of one article on one document line: as many as the line's
// quantity. Each one captured is a row of MOVSE_ and moves the article's register
// (SERIE_): an entry document fills the serial's entry data, an exit document its exit
// data. The row and the register change are written in one transaction.

#include "screens/Pantalla.h"

#include <memory>

class ConjuntoDatos;
class FbTransaction;
class GridDatos;

class TdSeriesC : public PantallaModal {
    Q_OBJECT
    // The helper opens this screen by its class name and hands the line over this way.
    Q_PROPERTY(int tipo MEMBER tipo)
    Q_PROPERTY(QString serie MEMBER serie)
    Q_PROPERTY(int noDocto MEMBER noDocto)
    Q_PROPERTY(QString codArt MEMBER codArt)
    Q_PROPERTY(int cantidad MEMBER cantidad)
public:
    explicit TdSeriesC(QWidget* padre = nullptr);
    ~TdSeriesC() override;

    int tipo = 0;
    QString serie = QStringLiteral(" ");
    int noDocto = 0;
    QString codArt;
    int cantidad = 1;  // serial numbers required

    // The whole part of a line's quantity, at least 1.
    static int requeridas(double cantidadLinea);
    static bool esEntrada(int tipo);
    static bool esSalida(int tipo);

    void preparaDataSet();
    // One serial number typed (trimmed, upper-cased); false when refused (said).
    bool agrega(const QString& noSerie);
    // Asks, then deletes the current serial number and clears its register data.
    bool borraActual();
    // The items of a look-up's comma-separated answer, as many as are missing.
    int tomaSeries(const QString& lista);
    // False keeps the dialog open (serial numbers missing and the user stays).
    bool puedeCerrar();

    ConjuntoDatos* datos() const { return datos_; }

protected:
    void alMostrar() override;
    void closeEvent(QCloseEvent* e) override;

private:
    QString serieDocto() const;
    void registra(const QString& noSerie, bool alta);
    int fechaDocto();
    void abreSeleccion(bool soloUna);

    std::unique_ptr<FbTransaction> tr_;
    ConjuntoDatos* datos_;
    GridDatos* grid_;
    QString movse_, serie_;
};
