#pragma once
// Each customer's percentage per article line and price type, with a comment.

#include "screens/Pantalla.h"

#include <QHash>
#include <memory>

class ConjuntoDatos;
class FbTransaction;
class GridDatos;
class QLineEdit;
class QStandardItemModel;

class TdSegmentosC : public Pantalla {
    Q_OBJECT
public:
    explicit TdSegmentosC(QWidget* padre = nullptr);
    ~TdSegmentosC() override;

    QLineEdit* cxBuscar;
    void preparaListas();
    void buscaClientes(const QString& texto);
    void preparaSegmentos(int cliente);
    // A segment row posted and committed; false when refused (said).
    bool grabaSegmento();
    QStandardItemModel* clientes() const { return clientes_; }
    ConjuntoDatos* segmentos() const { return seg_; }
    int cliente() const { return cliente_; }
    QString nombreLinea(int l) const { return lineas_.value(l); }

protected:
    void alMostrar() override;

private:
    std::unique_ptr<FbTransaction> tr_;
    ConjuntoDatos* seg_;
    GridDatos* gridClientes_;
    GridDatos* gridSeg_;
    QStandardItemModel* clientes_;
    QHash<int, QString> lineas_, tipos_;
    int cliente_ = -1;
};
