#pragma once
// The charges of one document to be spread over its lines (freight and the like), each
// billed by a supplier in a currency with up to two taxes. Every saved or deleted line
// is committed at once; an exchange rate left at 0 or empty is stored as 1.

#include "screens/Pantalla.h"

#include <QHash>
#include <memory>

class ConjuntoDatos;
class FbTransaction;
class GridDatos;
class QLabel;

class TdFletesC : public PantallaModal {
    Q_OBJECT
public:
    explicit TdFletesC(QWidget* padre = nullptr);
    ~TdFletesC() override;

    // The document whose charges are kept, set by the caller before showing.
    int tipo = 0;
    QString serie = QStringLiteral(" ");
    int noDocto = 0;
    void setDocumento(int tipo, const QString& serie, int noDocto);

    void preparaAuxiliares();
    void preparaDataSet();

    ConjuntoDatos* datos() const { return datos_; }
    GridDatos* grid() const { return grid_; }
    // False when the line was refused (the reason was shown).
    bool graba();
    bool borra();
    QString nombreConcepto(int c) const { return conceptos_.value(c); }
    QString nombreProveedor(int c) const { return proveedores_.value(c); }
    QString nombreDivisa(int c) const { return divisas_.value(c); }
    QLabel* pieImporte() const { return pie_[0]; }

protected:
    void alMostrar() override;

private:
    void sumas();

    std::unique_ptr<FbTransaction> tr_;
    ConjuntoDatos* datos_;
    GridDatos* grid_;
    QLabel* pie_[3];
    QString serieDocto() const;
    QString tabla_;
    QHash<int, QString> conceptos_, proveedores_, divisas_;
};
