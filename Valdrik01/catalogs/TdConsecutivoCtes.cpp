#include "catalogs/TdConsecutivoCtes.h"

#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/BotonElipsis.h"
#include "platform/widgets/EditNumerico.h"
#include "dialogs/MantenimientoCatalogo.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "runtime/UnidadTrabajo.h"
#include "settings/Vldinsta.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace consecutivoclientes {

namespace {
QString tabla() { return instal.nombreTabla(QStringLiteral("CONSC_")); }
}  // namespace

QList<Rango> lista(FbDatabase& db, int sucursal, int tipo)
{
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("select annio, inicio, final from %1 where sucursal = :s and tipo = :t order by annio").arg(tabla()));
    q.paramByName(QStringLiteral("s")).set(sucursal);
    q.paramByName(QStringLiteral("t")).set(tipo);
    q.open();
    QList<Rango> r;
    for (; !q.eof(); q.next()) r << Rango{q.field(0).asInteger(), q.field(1).asInteger(), q.field(2).asInteger()};
    q.close();
    tr.commit();
    return r;
}

void graba(FbDatabase& db, int sucursal, int tipo, int annioAnterior, const Rango& r)
{
    UnidadTrabajo u(db);
    FbQuery q(db, &u.transaccion());
    if (annioAnterior == 0)
        q.setSQL(QStringLiteral("insert into %1 (sucursal, tipo, annio, inicio, final) values (:s, :t, :a, :i, :f)").arg(tabla()));
    else
        q.setSQL(QStringLiteral("update %1 set annio = :a, inicio = :i, final = :f where sucursal = :s and tipo = :t and "
                                "annio = :anterior")
                     .arg(tabla()));
    q.paramByName(QStringLiteral("s")).set(sucursal);
    q.paramByName(QStringLiteral("t")).set(tipo);
    q.paramByName(QStringLiteral("a")).set(r.annio);
    q.paramByName(QStringLiteral("i")).set(r.inicio);
    q.paramByName(QStringLiteral("f")).set(r.final);
    if (annioAnterior != 0) q.paramByName(QStringLiteral("anterior")).set(annioAnterior);
    q.execute();
    u.commit();
}

void borra(FbDatabase& db, int sucursal, int tipo, int annio)
{
    UnidadTrabajo u(db);
    FbQuery q(db, &u.transaccion());
    q.setSQL(QStringLiteral("delete from %1 where sucursal = :s and tipo = :t and annio = :a").arg(tabla()));
    q.paramByName(QStringLiteral("s")).set(sucursal);
    q.paramByName(QStringLiteral("t")).set(tipo);
    q.paramByName(QStringLiteral("a")).set(annio);
    u.ejecuta([&] { q.execute(); });
    u.commit();
}

}  // namespace consecutivoclientes

TdConsecutivoCtes::TdConsecutivoCtes(QWidget* padre) : Pantalla(padre)
{
    setWindowTitle(QStringLiteral("Consecutivo de Clientes"));
    auto* raiz = new QVBoxLayout(this);
    auto* gDatos = new QGroupBox(QStringLiteral("Datos Crédito"), this);
    auto* l = new QGridLayout(gDatos);
    l->addWidget(new QLabel(QStringLiteral("Sucursal:"), gDatos), 0, 0);
    cxSucursal = new EditNumerico(gDatos);
    cxSucursal->setDecimales(0);
    cxSucursal->setFormato(QStringLiteral("0"));
    cxSucursal->setRango(0, 2147483647);
    l->addWidget(cxSucursal, 0, 1);
    lSucursal = new QLabel(gDatos);
    lSucursal->setMinimumWidth(240);
    l->addWidget(lSucursal, 0, 2);
    l->addWidget(new QLabel(QStringLiteral("Consecutivo de Ctes:"), gDatos), 1, 0);
    cxTipo = new QComboBox(gDatos);
    cxTipo->addItems({QStringLiteral("Consecutivo general"), QStringLiteral("Consecutivo por sucursal/año")});
    cxTipo->setCurrentIndex(-1);
    l->addWidget(cxTipo, 1, 1, 1, 2);
    bMostrar = new QPushButton(QStringLiteral("Mostrar"), gDatos);
    bMostrar->setAutoDefault(false);
    l->addWidget(bMostrar, 2, 1);
    l->setColumnStretch(3, 1);
    raiz->addWidget(gDatos);

    auto* gPlazos = new QGroupBox(QStringLiteral("Plazos"), this);
    auto* lp = new QVBoxLayout(gPlazos);
    grid = new GridDatos(gPlazos);
    modelo = new QStandardItemModel(0, 3, this);
    modelo->setHorizontalHeaderLabels({QStringLiteral("Año"), QStringLiteral("Inicio"), QStringLiteral("Final")});
    grid->setModelo(modelo);
    lp->addWidget(grid);
    auto* lb = new QHBoxLayout;
    bAgregar = new QPushButton(QStringLiteral("Agregar"), gPlazos);
    bGrabar = new QPushButton(QStringLiteral("Grabar"), gPlazos);
    bBorrar = new QPushButton(QStringLiteral("Borrar"), gPlazos);
    for (auto* b : {bAgregar, bGrabar, bBorrar}) {
        b->setAutoDefault(false);
        b->setEnabled(false);
        lb->addWidget(b);
    }
    lb->addStretch();
    lp->addLayout(lb);
    raiz->addWidget(gPlazos, 1);
    resize(640, 480);

    connect(bMostrar, &QPushButton::clicked, this, &TdConsecutivoCtes::MostrarClick);
    connect(bAgregar, &QPushButton::clicked, this, &TdConsecutivoCtes::agregarClick);
    connect(bGrabar, &QPushButton::clicked, this, [this] { grabarClick(); });
    connect(bBorrar, &QPushButton::clicked, this, &TdConsecutivoCtes::borrarClick);
    connect(cxSucursal, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.trimmed().isEmpty()) {
            lSucursal->clear();
            return;
        }
        FbQuery q(db());
        lSucursal->setText(cPNombres(q).poneSucursal(static_cast<int>(cxSucursal->valor())));
    });
    connect(cxSucursal->boton(), &BotonElipsis::pulsado, this, [this] {
        FbQuery q(db());
        cPNombres n(q);
        if (n.buscaSucursal() == 1) {
            cxSucursal->setValor(n.codigo);
            lSucursal->setText(n.nombre);
        }
    });
}

FbDatabase& TdConsecutivoCtes::db() const { return *DMValdrik->IBBasesD1; }

void TdConsecutivoCtes::MostrarClick()
{
    if (cxSucursal->text().trimmed().isEmpty()) {
        mensajes::muestra(QStringLiteral("Favor de Ingresar la sucursal!"), QStringLiteral("Valdrik"));
        return;
    }
    if (cxTipo->currentIndex() < 0) {
        mensajes::muestra(QStringLiteral("Favor de Ingresar el consecutivo!"), QStringLiteral("Valdrik"));
        return;
    }
    sucursal_ = static_cast<int>(cxSucursal->valor());
    tipo_ = cxTipo->currentIndex();
    modelo->removeRows(0, modelo->rowCount());
    try {
        for (const auto& r : consecutivoclientes::lista(db(), sucursal_, tipo_)) {
            QList<QStandardItem*> fila{new QStandardItem(QString::number(r.annio)), new QStandardItem(QString::number(r.inicio)),
                                       new QStandardItem(QString::number(r.final))};
            fila[0]->setData(r.annio, Qt::UserRole);
            modelo->appendRow(fila);
        }
    } catch (const FbError& e) {
        mensajes::muestra(e.mensaje(), QStringLiteral("Valdrik"), mensajes::Tipo::Error);
    }
    for (auto* b : {bAgregar, bGrabar, bBorrar}) b->setEnabled(true);
}

void TdConsecutivoCtes::agregarClick()
{
    if (sucursal_ < 0) return;
    QList<QStandardItem*> fila{new QStandardItem, new QStandardItem, new QStandardItem};
    fila[0]->setData(0, Qt::UserRole);
    modelo->appendRow(fila);
    grid->setFilaActual(modelo->rowCount() - 1);
}

bool TdConsecutivoCtes::grabarClick()
{
    const int f = grid->filaActual();
    if (sucursal_ < 0 || f < 0 || f >= modelo->rowCount()) return false;
    consecutivoclientes::Rango r;
    bool ok1 = false, ok2 = false, ok3 = false;
    r.annio = modelo->item(f, 0)->text().trimmed().toInt(&ok1);
    r.inicio = modelo->item(f, 1)->text().trimmed().toInt(&ok2);
    r.final = modelo->item(f, 2)->text().trimmed().toInt(&ok3);
    if (!ok1 || !ok2 || !ok3 || r.annio <= 0) {
        mensajes::muestra(QStringLiteral("El año, el inicio y el final deben ser números, favor de verificar."),
                          QStringLiteral("Valdrik"), mensajes::Tipo::Error);
        return false;
    }
    try {
        consecutivoclientes::graba(db(), sucursal_, tipo_, modelo->item(f, 0)->data(Qt::UserRole).toInt(), r);
    } catch (const FbError& e) {
        mensajes::muestra(e.mensaje(), QStringLiteral("Valdrik"), mensajes::Tipo::Error);
        return false;
    }
    modelo->item(f, 0)->setData(r.annio, Qt::UserRole);
    return true;
}

void TdConsecutivoCtes::borrarClick()
{
    const int f = grid->filaActual();
    if (sucursal_ < 0 || f < 0 || f >= modelo->rowCount()) return;
    const int annio = modelo->item(f, 0)->data(Qt::UserRole).toInt();
    if (annio != 0) {
        try {
            consecutivoclientes::borra(db(), sucursal_, tipo_, annio);
        } catch (const FbError& e) {
            mensajes::muestra(e.mensaje(), QStringLiteral("Valdrik"), mensajes::Tipo::Error);
            return;
        }
    }
    modelo->removeRow(f);
}

VALDRIK_REGISTRA_CLASE_WIDGET(TdConsecutivoCtes);
