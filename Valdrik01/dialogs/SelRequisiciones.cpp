#include "dialogs/SelRequisiciones.h"

#include "dialogs/MantenimientoCatalogo.h"
#include "dialogs/SelComun.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/MascaraColumna.h"
#include "platform/grid/ModeloConsulta.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

enum Col { Tomar, Serie, NoDocto, Fecha, Codigo, Solicita, Depto, NomDepto, Uso, NomUso, Autorizo, FecAu, Columnas };

}  // namespace

TdSOriRequis::TdSOriRequis(QWidget* padre) : PantallaModal(padre)
{
    if (!DMValdrik || !DMValdrik->IBBasesD1) throw FbError(QStringLiteral("No hay una empresa abierta."));
    setWindowTitle(QStringLiteral("Selección de Requisiciones"));
    resize(1000, 640);
    FbDatabase& db = *DMValdrik->IBBasesD1;
    trDetalle_ = std::make_unique<FbTransaction>(db, FbTransaction::Modo::SoloLectura);
    qDetalle_ = std::make_unique<FbQuery>(db, trDetalle_.get());

    auto* raiz = new QVBoxLayout(this);
    auto* division = new QSplitter(Qt::Vertical, this);
    auto* docs = new QGroupBox(QStringLiteral("Documentos"), division);
    auto* ld = new QHBoxLayout(docs);
    dxMDMovtos = new QTableWidget(0, Columnas, docs);
    dxMDMovtos->setObjectName(QStringLiteral("dxMDMovtos"));
    // The bands of the list are named in the headers: requisition, requester, department,
    // use and authorisation.
    dxMDMovtos->setHorizontalHeaderLabels(
        {QStringLiteral("Tomar"), QStringLiteral("Requisición\nSerie"), QStringLiteral("\nNo. Docto"),
         QStringLiteral("\nFecha"), QStringLiteral("Solicita\nCodigo"), QStringLiteral("\nNombre"),
         QStringLiteral("Departamento\nCodigo"), QStringLiteral("\nNombre"), QStringLiteral("Uso\nCodigo"),
         QStringLiteral("\nNombre"), QStringLiteral("Autorización\nAutorizo"), QStringLiteral("\nFecha")});
    dxMDMovtos->setSelectionBehavior(QAbstractItemView::SelectRows);
    dxMDMovtos->setSelectionMode(QAbstractItemView::SingleSelection);
    dxMDMovtos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dxMDMovtos->verticalHeader()->hide();
    dxMDMovtos->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    dxMDMovtos->horizontalHeader()->setStretchLastSection(true);
    ld->addWidget(dxMDMovtos, 3);
    auto* og = new QVBoxLayout;
    og->addWidget(new QLabel(QStringLiteral("Observaciones Generales:"), docs));
    vObservGen = new QPlainTextEdit(docs);
    vObservGen->setObjectName(QStringLiteral("vObservGen"));
    vObservGen->setReadOnly(true);
    og->addWidget(vObservGen);
    ld->addLayout(og, 1);

    auto* det = new QGroupBox(QStringLiteral("Detalle"), division);
    auto* ldet = new QHBoxLayout(det);
    modeloDetalle_ = new ModeloConsulta(qDetalle_.get(), this);
    const QString moneda = QStringLiteral(",0.00;-,0.00");
    modeloDetalle_->agregaColumna(QStringLiteral("NOMBRE"), QStringLiteral("Producto"));
    modeloDetalle_->agregaColumna(QStringLiteral("CANT1"), QStringLiteral("Cant. Princ."), MascaraColumna::numero(moneda));
    modeloDetalle_->agregaColumna(QStringLiteral("CANT2"), QStringLiteral("Cant. Sec."), MascaraColumna::numero(moneda));
    modeloDetalle_->agregaColumna(QStringLiteral("MNPUNIT"), QStringLiteral("P. Unitario"), MascaraColumna::numero(moneda));
    modeloDetalle_->agregaColumna(QStringLiteral("MNMONTO"), QStringLiteral("Monto"), MascaraColumna::numero(moneda));
    detalle_ = new GridDatos(det);
    detalle_->setObjectName(QStringLiteral("cxGrid2"));
    detalle_->setModelo(modeloDetalle_);
    detalle_->setAjustarColumnas(true);
    for (int c : {1, 2, 4}) detalle_->agregaResumen(c, GridDatos::Resumen::Suma);
    ldet->addWidget(detalle_, 3);
    auto* oa = new QVBoxLayout;
    oa->addWidget(new QLabel(QStringLiteral("Observaciones Artículo"), det));
    vObservArt = new QPlainTextEdit(det);
    vObservArt->setObjectName(QStringLiteral("vObservArt"));
    vObservArt->setReadOnly(true);
    oa->addWidget(vObservArt, 1);
    cxButton1 = new QPushButton(QStringLiteral("Tomar Seleccionados"), det);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    cxButton1->setAutoDefault(false);
    oa->addWidget(cxButton1);
    ldet->addLayout(oa, 1);
    raiz->addWidget(division);

    connect(cxButton1, &QPushButton::clicked, this, [this] { done(Ok); });
    connect(dxMDMovtos, &QTableWidget::currentCellChanged, this, [this](int fila, int, int previa, int) {
        if (fila != previa) alCambiarFila(fila);
    });
    // A click on the tick takes effect at once.
    connect(dxMDMovtos, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
        if (i->column() == Tomar && i->row() < int(filas_.size())) filas_[i->row()].sel = i->checkState() == Qt::Checked;
    });
    connect(detalle_, &GridDatos::filaActualCambiada, this, [this](int f) {
        vObservArt->setPlainText(f >= 0 && f < modeloDetalle_->rowCount()
                                     ? modeloDetalle_->valor(f, QStringLiteral("OBSERV")).toString()
                                     : QString());
    });
}

TdSOriRequis::~TdSOriRequis()
{
    disconnect(detalle_, nullptr, this, nullptr);
    disconnect(dxMDMovtos, nullptr, this, nullptr);
    modeloDetalle_->cierra();
}

void TdSOriRequis::mostrarReqs()
{
    filas_.clear();
    try {
        FbDatabase& db = *DMValdrik->IBBasesD1;
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral(
                     "select doc.tipo, doc.serie, doc.nodocto, doc.fecha, doc.clipro, dir.nombre as Solicita,\n"
                     "\t\tdir.trabdepto as Depto, dem.Nombre as NomDepto, ac.usomerc, uso.nombre as Uso,\n"
                     "      \tdau.Autorizo, dau.Fecha as FecAu, dau.Hora as HoraAu, doc.observ\nfrom %1 doc\n"
                     "left outer join %2 ac\n    on(ac.tipo = doc.tipo and ac.serie = doc.serie and ac.nodocto = doc.nodocto)\n"
                     "left outer join %3 dir\n    on(dir.codigo = doc.clipro)\nleft outer join %4 dem\n"
                     "    on(dem.codigo = dir.trabdepto)\nleft outer join %5 uso\n    on(uso.codigo = ac.usomerc)\n"
                     "left outer join %6 dau\n    on(dau.tipo = doc.tipo and dau.serie = doc.serie and dau.nodocto = doc.nodocto)\n"
                     "where doc.tipo = 200000  AND doc.tipo = dau.tipo \tAND\n\t\t(select count(*)\n\t\t from %7\n"
                     "\t\t where oritipo = doc.tipo and oriserie = doc.serie and orinodocto = doc.nodocto) = 0\n"
                     "order by doc.fecha desc, doc.tipo, doc.serie, doc.nodocto\n")
                     .arg(instal.nombreTabla(QStringLiteral("DOCTO_")), instal.nombreTabla(QStringLiteral("DOCAC_")),
                          instal.nombreTabla(QStringLiteral("DIREC_")), instal.nombreTabla(QStringLiteral("DEPEM_")),
                          instal.nombreTabla(QStringLiteral("USOSC_")), instal.nombreTabla(QStringLiteral("DOCAU_")),
                          instal.nombreTabla(QStringLiteral("DOCOR_"))));
        for (q.open(); !q.eof(); q.next()) {
            auto t = [&](const char* c) { return q.fieldByName(QLatin1String(c)).asString(); };
            auto n = [&](const char* c) { return q.fieldByName(QLatin1String(c)).asInteger(); };
            filas_.push_back({false, n("TIPO"), t("SERIE"), n("NODOCTO"), n("FECHA"), n("CLIPRO"), t("SOLICITA"),
                              n("DEPTO"), t("NOMDEPTO"), n("USOMERC"), t("USO"), t("AUTORIZO"), n("FECAU"),
                              n("HORAAU"), t("OBSERV")});
        }
        tr.commit();
    } catch (const FbError&) {
        filas_.clear();  // an unreadable list is an empty one
    } catch (const ErrorInstalacion&) {
        filas_.clear();
    }
    const QSignalBlocker b(dxMDMovtos);
    dxMDMovtos->setRowCount(0);
    dxMDMovtos->setRowCount(int(filas_.size()));
    for (int f = 0; f < int(filas_.size()); ++f) {
        const Requisicion& r = filas_[f];
        auto* tick = new QTableWidgetItem;
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        tick->setCheckState(Qt::Unchecked);
        dxMDMovtos->setItem(f, Tomar, tick);
        const QStringList textos = {r.serie, QString::number(r.noDocto), sel::fechaCorta(r.fecha),
                                    QString::number(r.clipro), r.solicita, QString::number(r.depto), r.nomDepto,
                                    QString::number(r.usoMerc), r.uso, r.autorizo, sel::fechaCorta(r.fecAu)};
        for (int c = 0; c < textos.size(); ++c) dxMDMovtos->setItem(f, c + 1, new QTableWidgetItem(textos.at(c)));
    }
    filaActual_ = -1;
    if (!filas_.empty()) dxMDMovtos->setCurrentCell(0, Serie);
    alCambiarFila(filas_.empty() ? -1 : 0);
}

void TdSOriRequis::alCambiarFila(int fila)
{
    if (fila == filaActual_) return;
    filaActual_ = fila;
    modeloDetalle_->cierra();
    qDetalle_->close();
    vObservGen->setPlainText(fila >= 0 && fila < int(filas_.size()) ? filas_[fila].observ : QString());
    vObservArt->clear();
    if (fila < 0 || fila >= int(filas_.size())) return;
    try {
        if (trDetalle_->inTransaction()) trDetalle_->commit();
        if (qDetalle_->sql().isEmpty())
            qDetalle_->setSQL(QStringLiteral("select m.Tipo, m.Serie, m.NoDocto,\n\t   m.CodArt, a.Nombre,\n\t   m.Cant1, "
                                             "m.Cant2, m.MNPUnit, m.MNMonto,\n\t   m.MNIDescto, m.MNImpto1, m.MNImpto2, "
                                             "m.Observ\nfrom %1 m\n\t left outer join %2 a\n\t\t  on "
                                             "(a.Codigo=m.CodArt)\nwhere m.Tipo=:tipo and m.Serie=:serie and "
                                             "m.NoDocto=:nodocto\n")
                                  .arg(instal.nombreTabla(QStringLiteral("MOVTO_")),
                                       instal.nombreTabla(QStringLiteral("ARTIC_"))));
        qDetalle_->paramByName(QStringLiteral("tipo")).set(filas_[fila].tipo);
        qDetalle_->paramByName(QStringLiteral("serie")).set(filas_[fila].serie);
        qDetalle_->paramByName(QStringLiteral("nodocto")).set(filas_[fila].noDocto);
        modeloDetalle_->abre();
        while (modeloDetalle_->canFetchMore({})) modeloDetalle_->fetchMore({});
        if (modeloDetalle_->rowCount() > 0) detalle_->setFilaActual(0);
    } catch (const FbError&) {
        modeloDetalle_->cierra();  // no lines shown
    } catch (const ErrorInstalacion&) {
        modeloDetalle_->cierra();
    }
}

void TdSOriRequis::marca(int fila, bool si)
{
    if (fila < 0 || fila >= dxMDMovtos->rowCount()) return;
    dxMDMovtos->item(fila, Tomar)->setCheckState(si ? Qt::Checked : Qt::Unchecked);
}

std::vector<TdSOriRequis::Requisicion> TdSOriRequis::seleccionadas() const
{
    std::vector<Requisicion> l;
    for (const Requisicion& r : filas_)
        if (r.sel) l.push_back(r);
    return l;
}

VALDRIK_REGISTRA_CLASE_WIDGET(TdSOriRequis);
