#include "catalogs/TdFamiliaC.h"

#include "catalogs/DirectorioContactos.h"
#include "dialogs/MantenimientoCatalogo.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

TdFamiliaC::TdFamiliaC(QWidget* padre) : PantallaModal(padre)
{
    if (!DMValdrik || !DMValdrik->IBBasesD1) throw FbError(QStringLiteral("No hay una empresa abierta."));
    setWindowTitle(QStringLiteral("Mantenimiento a Líneas-SubLíneas"));
    tabla_ = instal.nombreTabla(QStringLiteral("FAMIL_"));
    q_ = std::make_unique<FbQuery>(*DMValdrik->IBBasesD1);
    nombres_ = std::make_unique<cPNombres>(*q_);
    auto* g = new QGridLayout(this);
    vLinea = new QLineEdit(this);
    vLinea->setObjectName(QStringLiteral("vLinea"));
    vSubLinea = new QLineEdit(this);
    vSubLinea->setObjectName(QStringLiteral("vSubLinea"));
    vNombre = new QLineEdit(this);
    vNombre->setObjectName(QStringLiteral("vNombre"));
    vNombre->setMaxLength(40);
    lLinea = new QLabel(this);
    lSubLinea = new QLabel(this);
    g->addWidget(new QLabel(QStringLiteral("Línea:"), this), 0, 0);
    g->addWidget(vLinea, 0, 1);
    g->addWidget(lLinea, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("SubLínea:"), this), 1, 0);
    g->addWidget(vSubLinea, 1, 1);
    g->addWidget(lSubLinea, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Nombre:"), this), 2, 0);
    g->addWidget(vNombre, 2, 1, 1, 2);
    grabar_ = new QPushButton(QStringLiteral("Grabar"), this);
    borrar_ = new QPushButton(QStringLiteral("Borrar"), this);
    for (QPushButton* b : {grabar_, borrar_}) b->setAutoDefault(false);
    g->addWidget(grabar_, 3, 1);
    g->addWidget(borrar_, 3, 2);
    g->setColumnStretch(2, 1);
    connect(grabar_, &QPushButton::clicked, this, &TdFamiliaC::bGrabarClick);
    connect(borrar_, &QPushButton::clicked, this, &TdFamiliaC::bBorrarClick);
    for (QWidget* w : {static_cast<QWidget*>(vLinea), static_cast<QWidget*>(vSubLinea), static_cast<QWidget*>(vNombre),
                       static_cast<QWidget*>(grabar_), static_cast<QWidget*>(borrar_)})
        w->installEventFilter(this);
    resize(560, 180);
}

TdFamiliaC::~TdFamiliaC() = default;

void TdFamiliaC::nombreDeLinea()
{
    try {
        lLinea->setText(nombres_->poneFamilia(enteroInicial(vLinea->text()), 0));
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    }
    vNombre->setText(lLinea->text());
}

void TdFamiliaC::nombreDeSubLinea()
{
    const int s = enteroInicial(vSubLinea->text());
    if (s != 0) {
        try {
            lSubLinea->setText(nombres_->poneFamilia(enteroInicial(vLinea->text()), s));
        } catch (const FbError& e) {
            mensajes::error(e.mensaje());
        }
        vNombre->setText(lSubLinea->text());
    } else {
        lSubLinea->clear();
        vNombre->setText(lLinea->text());
    }
    vSubLinea->setText(QString::number(s));
}

void TdFamiliaC::refrescaEtiquetas()
{
    try {
        const int l = enteroInicial(vLinea->text()), s = enteroInicial(vSubLinea->text());
        lLinea->setText(nombres_->poneFamilia(l, 0));
        if (s == 0)
            lSubLinea->clear();
        else
            lSubLinea->setText(nombres_->poneFamilia(l, s));
    } catch (const FbError&) {
    }
}

bool TdFamiliaC::bGrabarClick()
{
    const int l = enteroInicial(vLinea->text()), s = enteroInicial(vSubLinea->text());
    if (l == 0) {
        mensajes::muestra(QStringLiteral("No indicó código de Linea,\nreintente por favor!"), QStringLiteral("Error"),
                          mensajes::Tipo::Error);
        return false;
    }
    FbDatabase& db = *DMValdrik->IBBasesD1;
    FbTransaction tr(db);
    try {
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral("update %1 set Nombre = :nombre where CenCos = :linea and Depto = :sublinea").arg(tabla_));
        q.paramByName(QStringLiteral("nombre")).setString(vNombre->text());
        q.paramByName(QStringLiteral("linea")).setInteger(l);
        q.paramByName(QStringLiteral("sublinea")).setInteger(s);
        q.execute();
        if (q.rowsAffected() == 0) {
            FbQuery i(db, &tr);
            i.setSQL(QStringLiteral("insert into %1 (CenCos, Depto, Nombre) values (:linea, :sublinea, :nombre)").arg(tabla_));
            i.paramByName(QStringLiteral("nombre")).setString(vNombre->text());
            i.paramByName(QStringLiteral("linea")).setInteger(l);
            i.paramByName(QStringLiteral("sublinea")).setInteger(s);
            i.execute();
        }
        tr.commit();
    } catch (const FbError& e) {
        tr.deshaceSinFallar();
        mensajes::error(e.mensaje());
        return false;
    }
    refrescaEtiquetas();
    vLinea->setFocus();
    return true;
}

bool TdFamiliaC::bBorrarClick()
{
    if (mensajes::muestra(QStringLiteral("Borrado Permanente, Está Seguro?"), QStringLiteral("Borrando..."),
                          mensajes::Tipo::Error, mensajes::Botones::SiNo)
        != mensajes::Si)
        return false;
    FbDatabase& db = *DMValdrik->IBBasesD1;
    FbTransaction tr(db);
    try {
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral("delete from %1 where CenCos = :linea and Depto = :sublinea").arg(tabla_));
        q.paramByName(QStringLiteral("linea")).setInteger(enteroInicial(vLinea->text()));
        q.paramByName(QStringLiteral("sublinea")).setInteger(enteroInicial(vSubLinea->text()));
        q.execute();
        tr.commit();
    } catch (const FbError& e) {
        tr.deshaceSinFallar();
        mensajes::error(e.mensaje());
        return false;
    }
    refrescaEtiquetas();
    vLinea->setFocus();
    return true;
}

void TdFamiliaC::EnterExecute()
{
    QWidget* f = focusWidget();
    if (f == vLinea) {
        nombreDeLinea();
        focusNextChild();
    } else if (f == vSubLinea) {
        nombreDeSubLinea();
        focusNextChild();
    } else if (f == grabar_) {
        bGrabarClick();
        vLinea->setFocus();
    } else if (f == borrar_) {
        bBorrarClick();
    } else {
        focusNextChild();
    }
}

void TdFamiliaC::EscExecute()
{
    if (focusWidget() == vLinea) {
        reject();
        return;
    }
    focusPreviousChild();
}

bool TdFamiliaC::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn && (o == vLinea || o == vSubLinea)) {
        auto* ed = static_cast<QLineEdit*>(o);
        QTimer::singleShot(0, ed, [ed] { ed->selectAll(); });
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            EnterExecute();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            EscExecute();
            return true;
        }
    }
    return PantallaModal::eventFilter(o, e);
}

VALDRIK_REGISTRA_CLASE_WIDGET(TdFamiliaC);
