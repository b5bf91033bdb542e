#include "catalogs/TdSegmentosC.h"

#include "dialogs/MantenimientoCatalogo.h"
#include "dialogs/SelPalabras.h"
#include "platform/dataset/ConjuntoDatos.h"
#include "platform/dataset/ModeloConjunto.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/MascaraColumna.h"
#include "platform/ui/Mensajes.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

TdSegmentosC::TdSegmentosC(QWidget* padre) : Pantalla(padre)
{
    if (!DMValdrik || !DMValdrik->IBBasesD1) throw FbError(QStringLiteral("No hay una empresa abierta."));
    FbDatabase& db = *DMValdrik->IBBasesD1;
    setWindowTitle(QStringLiteral("Precios de Segmentos"));
    tr_ = std::make_unique<FbTransaction>(db);
    seg_ = new ConjuntoDatos(db, tr_.get(), this);
    auto* raiz = new QVBoxLayout(this);
    auto* gc = new QGroupBox(QStringLiteral("Clientes"), this);
    auto* lc = new QVBoxLayout(gc);
    auto* fb = new QFormLayout;
    cxBuscar = new QLineEdit(gc);
    cxBuscar->setObjectName(QStringLiteral("cxBuscar"));
    fb->addRow(QStringLiteral("Buscar:"), cxBuscar);
    lc->addLayout(fb);
    clientes_ = new QStandardItemModel(0, 3, this);
    clientes_->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Nombre"), QStringLiteral("RFC")});
    gridClientes_ = new GridDatos(gc);
    gridClientes_->setModelo(clientes_);
    gridClientes_->setAjustarColumnas(true);
    gridClientes_->vista()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lc->addWidget(gridClientes_);
    raiz->addWidget(gc, 1);
    auto* gs = new QGroupBox(QStringLiteral("Descuentos/Aumentos"), this);
    auto* ls = new QVBoxLayout(gs);
    gridSeg_ = new GridDatos(gs);
    auto* m = new ModeloConjunto(seg_, this);
    auto nombre = [](const QHash<int, QString>* h) {
        return MascaraColumna::funcion([h](const QVariant& v) { return h->value(v.toInt()); });
    };
    m->agregaColumna(QStringLiteral("LINEA"), QStringLiteral("Codigo Linea"), MascaraColumna(), true);
    m->agregaColumna(QStringLiteral("LINEA"), QStringLiteral("Nombre Linea"), nombre(&lineas_));
    m->agregaColumna(QStringLiteral("TIPOPRECIO"), QStringLiteral("Codigo Tipo Precio"), MascaraColumna(), true);
    m->agregaColumna(QStringLiteral("TIPOPRECIO"), QStringLiteral("Nombre Precio"), nombre(&tipos_));
    m->agregaColumna(QStringLiteral("PORCENTAJE"), QStringLiteral("Porcentaje"), MascaraColumna::numero(QStringLiteral(",0.00;-,0.00")), true);
    m->agregaColumna(QStringLiteral("COMENTARIO"), QStringLiteral("Comentario"), MascaraColumna(), true);
    gridSeg_->setModelo(m);
    gridSeg_->setAjustarColumnas(true);
    ls->addWidget(gridSeg_);
    raiz->addWidget(gs, 1);
    seg_->afterPost = [](ConjuntoDatos& c) { c.transaction().commit(); };
    seg_->afterDelete = [](ConjuntoDatos& c) { c.transaction().commit(); };
    connect(cxBuscar, &QLineEdit::textChanged, this, &TdSegmentosC::buscaClientes);
    connect(gridClientes_->vista()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) {
                if (i.isValid()) preparaSegmentos(clientes_->item(i.row(), 0)->text().toInt());
            });
    resize(900, 640);
}

TdSegmentosC::~TdSegmentosC() = default;

void TdSegmentosC::alMostrar()
{
    preparaListas();
    buscaClientes(QString());
}

void TdSegmentosC::preparaListas()
{
    FbDatabase& db = *DMValdrik->IBBasesD1;
    lineas_.clear();
    tipos_.clear();
    try {
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral("select CENCOS, NOMBRE\nfrom %1\nwhere depto = 0\norder by cencos\n")
                     .arg(instal.nombreTabla(QStringLiteral("FAMIL_"))));
        q.open();
        for (; !q.eof(); q.next()) lineas_.insert(q.field(0).asInteger(), q.field(1).asString());
        FbQuery t(db, &tr);
        t.setSQL(QStringLiteral("select TIPO, NOMBRE\nfrom %1\norder by TIPO\n").arg(instal.nombreTabla(QStringLiteral("TPREC_"))));
        t.open();
        for (; !t.eof(); t.next()) tipos_.insert(t.field(0).asInteger(), t.field(1).asString());
    } catch (const FbError& e) {
        mensajes::error(QStringLiteral("%1 - %2").arg(180).arg(e.mensaje()));
    }
}

void TdSegmentosC::buscaClientes(const QString& texto)
{
    clientes_->removeRows(0, clientes_->rowCount());
    const CondicionPalabras c = condicionPalabras(texto.trimmed(), {QStringLiteral("p.nombre"), QStringLiteral("p.rfc"),
                                                                    QStringLiteral("p.comercial"), QStringLiteral("p.telefono")});
    try {
        FbDatabase& db = *DMValdrik->IBBasesD1;
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral("select p.codigo, p.nombre, p.rfc\nfrom %1 p\n%2\norder by p.codigo\n")
                     .arg(instal.nombreTabla(QStringLiteral("CLIEN_")), c.vacia() ? QString() : QStringLiteral("where ") + c.sql));
        for (const auto& [nombre, valor] : c.valores) q.paramByName(nombre).setString(valor.toString());
        q.open();
        for (; !q.eof(); q.next())
            clientes_->appendRow({new QStandardItem(QString::number(q.field(0).asInteger())),
                                  new QStandardItem(q.field(1).asString()), new QStandardItem(q.field(2).asString())});
    } catch (const FbError& e) {
        mensajes::error(QStringLiteral("%1 - %2").arg(153).arg(e.mensaje()));
    }
    if (clientes_->rowCount() > 0)
        gridClientes_->vista()->setCurrentIndex(clientes_->index(0, 0));
    else
        preparaSegmentos(-1);
}

void TdSegmentosC::preparaSegmentos(int cliente)
{
    cliente_ = cliente;
    try {
        if (seg_->editando()) seg_->post();
        if (tr_->inTransaction()) tr_->commit();
        seg_->close();
        const QString t = instal.nombreTabla(QStringLiteral("CLSEG_"));
        seg_->setSelectSQL(QStringLiteral("select * from %1 where cliente = :cliente order by linea, tipoprecio").arg(t));
        seg_->paramByName(QStringLiteral("cliente")).setInteger(cliente);
        const QString donde = QStringLiteral("cliente = :CLIENTE");
        seg_->setRefreshSQL(QStringLiteral("select * from %1 where %2 and linea = :LINEA and TIPOPRECIO = :TIPOPRECIO").arg(t, donde));
        seg_->setInsertSQL(QStringLiteral("insert into %1 (CLIENTE, LINEA, TIPOPRECIO, PORCENTAJE, COMENTARIO) values "
                                          "(:CLIENTE, :LINEA, :TIPOPRECIO, :PORCENTAJE, :COMENTARIO)")
                               .arg(t));
        seg_->setModifySQL(QStringLiteral("update %1 set LINEA = :LINEA, TIPOPRECIO = :TIPOPRECIO, PORCENTAJE = :PORCENTAJE, "
                                          "COMENTARIO = :COMENTARIO where cliente = :OLD_CLIENTE and linea = :old_linea "
                                          "and TIPOPRECIO = :old_TIPOPRECIO")
                               .arg(t));
        seg_->setDeleteSQL(QStringLiteral("delete from %1 where cliente = :OLD_CLIENTE and linea = :OLD_LINEA and "
                                          "TIPOPRECIO = :OLD_TIPOPRECIO")
                               .arg(t));
        seg_->onNewRecord = [this](ConjuntoDatos& c) { c.fieldByName(QStringLiteral("CLIENTE")).setInteger(cliente_); };
        if (cliente >= 0) seg_->open();
    } catch (const FbError& e) {
        tr_->deshaceSinFallar();
        mensajes::error(QStringLiteral("%1 - %2").arg(279).arg(e.mensaje()));
    }
}

bool TdSegmentosC::grabaSegmento()
{
    if (!seg_->editando()) return false;
    try {
        seg_->post();
        return true;
    } catch (const FbError& e) {
        tr_->deshaceSinFallar();
        mensajes::error(e.mensaje());
        return false;
    }
}

VALDRIK_REGISTRA_CLASE_WIDGET(TdSegmentosC);
