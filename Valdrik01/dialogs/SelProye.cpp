#include "dialogs/SelProye.h"

#include "dialogs/MantenimientoCatalogo.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Code and name of each row, shown "code - name", the code kept as the item's data.
void llena(QComboBox* c, const QString& sql, const std::vector<std::pair<QString, QVariant>>& valores)
{
    c->clear();
    try {
        FbDatabase& db = *DMValdrik->IBBasesD1;
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        q.setSQL(sql);
        for (const auto& [n, v] : valores) q.paramByName(n).set(v);
        for (q.open(); !q.eof(); q.next()) {
            const QString codigo = q.field(0).asString().trimmed();
            c->addItem(QStringLiteral("%1 - %2").arg(codigo, q.field(1).asString().trimmed()), codigo);
        }
        tr.commit();
    } catch (const FbError&) {
        // an unreadable list stays empty
    } catch (const ErrorInstalacion&) {
    }
    c->setCurrentIndex(-1);
}

}  // namespace

TdSelProye::TdSelProye(QWidget* padre) : PantallaModal(padre)
{
    setWindowTitle(QStringLiteral("Selección de Variables para Proyecciones"));
    auto* raiz = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    vCajasReq = new QSpinBox(this);
    vCajasReq->setObjectName(QStringLiteral("vCajasReq"));
    vCajasReq->setRange(0, 99999999);
    vGranja = new QComboBox(this);
    vGranja->setObjectName(QStringLiteral("vGranja"));
    vProducto = new QComboBox(this);
    vProducto->setObjectName(QStringLiteral("vProducto"));
    f->addRow(QStringLiteral("Cajas Requeridas:"), vCajasReq);
    f->addRow(QStringLiteral("Granja de Origen:"), vGranja);
    f->addRow(QStringLiteral("Producto Base para Calculos:"), vProducto);
    raiz->addLayout(f);
    bAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    bAceptar->setObjectName(QStringLiteral("bAceptar"));
    bAceptar->setAutoDefault(false);
    raiz->addWidget(bAceptar);
    connect(bAceptar, &QPushButton::clicked, this, [this] { done(Ok); });
    vGranja->installEventFilter(this);
    vProducto->installEventFilter(this);
    resize(520, 180);
}

TdSelProye::~TdSelProye() = default;

bool TdSelProye::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == vGranja) vGranjaEnter();
        if (objeto == vProducto) vProductoEnter();
    }
    return PantallaModal::eventFilter(objeto, evento);
}

void TdSelProye::vGranjaEnter()
{
    const QVariant actual = vGranja->currentData();
    vProducto->clear();  // the product list belongs to the farm; it is read again
    llena(vGranja,
          QStringLiteral("select r.codigo, r.nombre from %1 p left outer join %2 r on r.codigo = p.granja "
                         "group by r.codigo, r.nombre")
              .arg(instal.nombreTabla(QStringLiteral("RRENG_")), instal.nombreTabla(QStringLiteral("PROVE_"))),
          {});
    granjasLeidas_ = true;
    if (actual.isValid()) vGranja->setCurrentIndex(vGranja->findData(actual));
}

void TdSelProye::vProductoEnter()
{
    if (!granjasLeidas_) {
        mensajes::advierte(QStringLiteral("No se selecciono Granja!"));
        vGranja->setFocus();
        return;
    }
    if (vGranja->currentIndex() < 0) {
        vProducto->clear();  // no farm chosen: nothing to list
        return;
    }
    llena(vProducto,
          QStringLiteral("select a.codart, d.nombre from %1 a left outer join %2 d on a.codart = d.codigo "
                         "where a.granja = :granja")
              .arg(instal.nombreTabla(QStringLiteral("RRENG_")), instal.nombreTabla(QStringLiteral("ARTIC_"))),
          {{QStringLiteral("granja"), granja()}});
}

int TdSelProye::granja() const { return vGranja->currentData().toInt(); }
QString TdSelProye::producto() const { return vProducto->currentData().toString(); }
int TdSelProye::cajasReq() const { return vCajasReq->value(); }

VALDRIK_REGISTRA_CLASE_WIDGET(TdSelProye);
