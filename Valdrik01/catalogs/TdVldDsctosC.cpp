#include "catalogs/TdVldDsctosC.h"

#include "platform/dataset/ConjuntoDatos.h"
#include "platform/dataset/EnlaceDatos.h"
#include "platform/dataset/ModeloConjunto.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/MascaraColumna.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditNumerico.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TdVldDsctosC::TdVldDsctosC(QWidget* padre) : PantallaModal(padre)
{
    if (!DMValdrik || !DMValdrik->IBBasesD1) throw FbError(QStringLiteral("No hay una empresa abierta."));
    FbDatabase& db = *DMValdrik->IBBasesD1;
    setWindowTitle(QStringLiteral("Mantenimiento a Descuentos"));
    trCab_ = std::make_unique<FbTransaction>(db);
    trDet_ = std::make_unique<FbTransaction>(db);
    cab_ = new ConjuntoDatos(db, trCab_.get(), this);
    det_ = new ConjuntoDatos(db, trDet_.get(), this);
    auto* raiz = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    gridCab_ = new GridDatos(this);
    auto* mc = new ModeloConjunto(cab_, this);
    mc->agregaColumna(QStringLiteral("NOTABLA"), QStringLiteral("Código"));
    mc->agregaColumna(QStringLiteral("NOMBRE"), QStringLiteral("Nombre"));
    gridCab_->setModelo(mc);
    gridCab_->setAjustarColumnas(true);
    arriba->addWidget(gridCab_, 2);
    auto* f = new QFormLayout;
    auto* vCodigo = new EditNumerico(this);
    vCodigo->setDecimales(0);
    auto* vNombre = new QLineEdit(this);
    vNombre->setMaxLength(20);
    auto* vCorto = new QLineEdit(this);
    vCorto->setMaxLength(6);
    f->addRow(QStringLiteral("Código:"), vCodigo);
    f->addRow(QStringLiteral("Nombre:"), vNombre);
    f->addRow(QStringLiteral("Corto:"), vCorto);
    auto* enlace = new EnlaceDatos(cab_, this);
    enlace->enlaza(vCodigo, QStringLiteral("NOTABLA"));
    enlace->enlaza(vNombre, QStringLiteral("NOMBRE"));
    enlace->enlaza(vCorto, QStringLiteral("CORTO"));
    auto* botones = new QHBoxLayout;
    adicionar_ = new QPushButton(QStringLiteral("Adicionar"), this);
    grabar_ = new QPushButton(QStringLiteral("Grabar"), this);
    auto* borrar = new QPushButton(QStringLiteral("Borrar"), this);
    for (QPushButton* b : {adicionar_, grabar_, borrar}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    auto* derecha = new QVBoxLayout;
    derecha->addLayout(f);
    derecha->addLayout(botones);
    derecha->addStretch();
    arriba->addLayout(derecha, 1);
    raiz->addLayout(arriba, 1);
    gridDet_ = new GridDatos(this);
    auto* md = new ModeloConjunto(det_, this);
    const MascaraColumna importe = MascaraColumna::numero(QStringLiteral(",0.00;-,0.00"));
    md->agregaColumna(QStringLiteral("CODIGO"), QStringLiteral("Código"), MascaraColumna(), true);
    md->agregaColumna(QStringLiteral("RANGOINF"), QStringLiteral("R. Inf."), importe, true);
    md->agregaColumna(QStringLiteral("RANGOSUB"), QStringLiteral("R. Sup."), importe, true);
    md->agregaColumna(QStringLiteral("DSCTOXR"), QStringLiteral("Dsto. x R."), importe, true);
    md->agregaColumna(QStringLiteral("DSCTOXC"), QStringLiteral("Dsto. x C."), importe, true);
    gridDet_->setModelo(md);
    gridDet_->setAjustarColumnas(true);
    raiz->addWidget(gridDet_, 1);
    connect(adicionar_, &QPushButton::clicked, this, &TdVldDsctosC::AdicionarClick);
    connect(grabar_, &QPushButton::clicked, this, &TdVldDsctosC::GrabarClick);
    connect(borrar, &QPushButton::clicked, this, &TdVldDsctosC::BorrarClick);
    connect(cab_, &ConjuntoDatos::estadoCambiado, this, [this] { grabar_->setEnabled(cab_->editando()); });
    connect(cab_, &ConjuntoDatos::registroCambiado, this, [this] {
        if (!cab_->editando()) preparaDetalle();
    });
    cab_->onNewRecord = [this](ConjuntoDatos& c) {
        try {
            FbTransaction tr(c.database(), FbTransaction::Modo::SoloLectura);
            FbQuery q(c.database(), &tr);
            q.setSQL(QStringLiteral("Select Coalesce(Max(NoTabla), 0) as Maximo \nFrom %1").arg(tabla));
            q.open();
            c.fieldByName(QStringLiteral("NOTABLA")).setInteger(q.field(0).asInteger() + 1);
        } catch (const FbError& e) {
            mensajes::error(e.mensaje());
        }
    };
    cab_->beforePost = [](ConjuntoDatos& c) { c.fieldByName(QStringLiteral("CODIGO")).setInteger(0); };
    det_->beforePost = [this](ConjuntoDatos& c) {
        c.fieldByName(QStringLiteral("NOTABLA")).setInteger(cab_->fieldByName(QStringLiteral("NOTABLA")).asInteger());
    };
    // each detail line is committed when saved
    det_->afterPost = [](ConjuntoDatos& c) { c.transaction().commit(); };
    det_->afterDelete = [](ConjuntoDatos& c) { c.transaction().commit(); };
    grabar_->setEnabled(false);

    // The detail grid is typed cell by cell: Enter goes to the next cell and from the last
    // one opens a new line; Esc in the code (or on the grid itself) goes back out of it.
    QTableView* v = gridDet_->vista();
    for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Enter})
        teclas()->setTecla(v, QKeyCombination(k), [this] { enterDetalle(); });
    teclas()->setTecla(v, QKeyCombination(Qt::Key_Escape), [this] { escDetalle(); });
    v->installEventFilter(this);
    resize(760, 560);
}

void TdVldDsctosC::enterDetalle()
{
    QTableView* v = gridDet_->vista();
    auto* m = static_cast<ModeloConjunto*>(gridDet_->modelo());
    const QModelIndex actual = v->currentIndex();
    const int ultima = m->columnCount() - 1;
    // moving the current cell hands the open editor's text to the line first
    if (actual.isValid() && actual.column() < ultima) {
        v->setCurrentIndex(m->index(actual.row(), actual.column() + 1));
        v->setFocus();
        return;
    }
    if (actual.isValid()) v->setCurrentIndex(m->index(actual.row(), 0));
    v->setFocus();
    try {
        if (!det_->active() || !cab_->active() || cab_->isEmpty()) return;
        if (det_->editando() && !grabaDetalle()) return;
        det_->append();
        v->setCurrentIndex(m->index(m->filaCursor(), 0));
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    }
}

void TdVldDsctosC::escDetalle()
{
    QTableView* v = gridDet_->vista();
    QWidget* foco = QApplication::focusWidget();
    if (foco != v && v->currentIndex().column() != 0) {
        // an open cell of the values: Esc gives the cell back its value
        QMetaObject::invokeMethod(v, "closeEditor", Q_ARG(QWidget*, foco),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::RevertModelCache));
        v->setFocus();
        return;
    }
    v->setFocus();
    focusPreviousChild();
}

bool TdVldDsctosC::eventFilter(QObject* o, QEvent* e)
{
    // leaving the grid keeps the line being typed
    if (o == gridDet_->vista() && e->type() == QEvent::FocusOut) {
        QWidget* nuevo = QApplication::focusWidget();
        if (!nuevo || !gridDet_->vista()->isAncestorOf(nuevo)) grabaDetalle();
    }
    return PantallaModal::eventFilter(o, e);
}

TdVldDsctosC::~TdVldDsctosC() = default;

void TdVldDsctosC::alMostrar()
{
    if (tabla.isEmpty()) tabla = instal.nombreTabla(QStringLiteral("DSCTO_"));
    preparaEncabezado();
}

void TdVldDsctosC::preparaEncabezado()
{
    try {
        if (trCab_->inTransaction()) trCab_->commit();
        cab_->close();
        cab_->setSelectSQL(QStringLiteral("select * from %1 where codigo = 0 \norder by notabla").arg(tabla));
        cab_->setRefreshSQL(QStringLiteral("select * from %1 where codigo = :CODIGO and NOTABLA = :OLD_NOTABLA").arg(tabla));
        cab_->setModifySQL(QStringLiteral("update %1 set NOMBRE = :NOMBRE, CORTO = :CORTO where codigo = :CODIGO and "
                                          "NOTABLA = :OLD_NOTABLA")
                               .arg(tabla));
        cab_->setInsertSQL(QStringLiteral("insert into %1 (NOTABLA, CODIGO, NOMBRE, CORTO) values (:NOTABLA, :CODIGO, "
                                          ":NOMBRE, :CORTO)")
                               .arg(tabla));
        cab_->setDeleteSQL(QStringLiteral("delete from %1 where codigo = :CODIGO and NOTABLA = :OLD_NOTABLA").arg(tabla));
        cab_->open();
    } catch (const FbError&) {
        // the list stays empty
    }
    preparaDetalle();
}

void TdVldDsctosC::preparaDetalle()
{
    try {
        if (trDet_->inTransaction()) trDet_->commit();
        det_->close();
        const int notabla = cab_->active() && !cab_->isEmpty() ? cab_->fieldByName(QStringLiteral("NOTABLA")).asInteger() : 0;
        det_->setSelectSQL(QStringLiteral("select * from %1 where notabla = :notabla and codigo <> 0 \norder by codigo").arg(tabla));
        det_->paramByName(QStringLiteral("notabla")).setInteger(notabla);
        det_->setRefreshSQL(QStringLiteral("select * from %1 where codigo = :CODIGO and NOTABLA = :OLD_NOTABLA").arg(tabla));
        det_->setModifySQL(QStringLiteral("update %1 set RANGOINF = :RANGOINF, RANGOSUB = :RANGOSUB, DSCTOXR = :DSCTOXR, "
                                          "DSCTOXC = :DSCTOXC where codigo = :OLD_CODIGO and NOTABLA = :OLD_NOTABLA")
                               .arg(tabla));
        det_->setInsertSQL(QStringLiteral("insert into %1 (NOTABLA, CODIGO, NOMBRE, CORTO, RANGOINF, RANGOSUB, DSCTOXR, "
                                          "DSCTOXC) values (:NOTABLA, :CODIGO, :NOMBRE, :CORTO, :RANGOINF, :RANGOSUB, "
                                          ":DSCTOXR, :DSCTOXC)")
                               .arg(tabla));
        det_->setDeleteSQL(QStringLiteral("delete from %1 where codigo = :OLD_CODIGO and NOTABLA = :OLD_NOTABLA").arg(tabla));
        det_->open();
    } catch (const FbError&) {
    }
}

void TdVldDsctosC::AdicionarClick()
{
    try {
        if (!cab_->active()) preparaEncabezado();
        cab_->append();
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    }
}

bool TdVldDsctosC::GrabarClick()
{
    if (!cab_->editando()) return false;
    try {
        cab_->post();
        trCab_->commit();
    } catch (const FbError& e) {
        trCab_->deshaceSinFallar();
        mensajes::error(e.mensaje());
        return false;
    }
    preparaDetalle();
    grabar_->setEnabled(false);
    return true;
}

bool TdVldDsctosC::grabaDetalle()
{
    if (!det_->editando()) return false;
    try {
        det_->post();
        return true;
    } catch (const FbError& e) {
        trDet_->deshaceSinFallar();
        mensajes::error(e.mensaje());
        return false;
    }
}

bool TdVldDsctosC::BorrarClick()
{
    if (!cab_->active() || cab_->isEmpty()) return false;
    if (mensajes::muestra(QStringLiteral("¿Está seguro de Borrar el Registro?"), QStringLiteral("Borrado Permanente"),
                          mensajes::Tipo::Error, mensajes::Botones::SiNo)
        != mensajes::Si)
        return false;
    try {
        // the lines and the header go together
        if (trDet_->inTransaction()) trDet_->commit();
        FbQuery q(cab_->database(), trCab_.get());
        q.setSQL(QStringLiteral("delete from %1\nwhere NOTABLA = :NOTABLA and Codigo <> 0\n").arg(tabla));
        q.paramByName(QStringLiteral("NOTABLA")).setInteger(cab_->fieldByName(QStringLiteral("NOTABLA")).asInteger());
        q.execute();
        cab_->remove();
        trCab_->commit();
    } catch (const FbError& e) {
        trCab_->deshaceSinFallar();
        mensajes::error(e.mensaje());
        preparaEncabezado();
        return false;
    }
    cab_->first();
    preparaDetalle();
    return true;
}

VALDRIK_REGISTRA_CLASE_WIDGET(TdVldDsctosC);
