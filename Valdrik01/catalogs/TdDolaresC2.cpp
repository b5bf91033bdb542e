#include "catalogs/TdDolaresC2.h"

#include "dialogs/MantenimientoCatalogo.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/reloj/Reloj.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditNumerico.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

int fechaEntera(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }
QString tasa(double v) { return QLocale(QLocale::English).toString(v, 'f', 4); }

EditNumerico* editTasa(QWidget* padre, const char* nombre)
{
    auto* e = new EditNumerico(padre);
    e->setObjectName(QString::fromLatin1(nombre));
    e->setDecimales(4);
    e->setFormato(QStringLiteral("0.0000"));
    return e;
}

const char* kMeses[] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                        "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};

}  // namespace

TdDolaresC2::TdDolaresC2(QWidget* padre) : PantallaModal(padre)
{
    if (!DMValdrik || !DMValdrik->IBBasesD1) throw FbError(QStringLiteral("No hay una empresa abierta."));
    setWindowTitle(QStringLiteral("Mantenimiento a Dólares"));
    q_ = std::make_unique<FbQuery>(*DMValdrik->IBBasesD1);
    nombres_ = std::make_unique<cPNombres>(*q_);
    auto* raiz = new QVBoxLayout(this);
    auto* periodo = new QGroupBox(QStringLiteral("Seleccione periodo a presentar"), this);
    auto* lp = new QHBoxLayout(periodo);
    vAnio = new QSpinBox(periodo);
    vAnio->setRange(1962, 2099);
    vMes = new QComboBox(periodo);
    for (const char* m : kMeses) vMes->addItem(QString::fromLatin1(m));
    lp->addWidget(new QLabel(QStringLiteral("Año:"), periodo));
    lp->addWidget(vAnio);
    lp->addWidget(new QLabel(QStringLiteral("Mes:"), periodo));
    lp->addWidget(vMes);
    lp->addStretch();
    raiz->addWidget(periodo);
    auto* centro = new QHBoxLayout;
    modelo_ = new QStandardItemModel(0, 4, this);
    modelo_->setHorizontalHeaderLabels({QStringLiteral("Dia"), QStringLiteral("Compra"), QStringLiteral("Venta"),
                                        QStringLiteral("Empresa")});
    grid_ = new GridDatos(this);
    grid_->setModelo(modelo_);
    grid_->setAjustarColumnas(true);
    grid_->vista()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    centro->addWidget(grid_, 2);
    auto* detalle = new QGroupBox(QStringLiteral("Detalle"), this);
    auto* f = new QFormLayout(detalle);
    vDia = new EditNumerico(detalle);
    vDia->setObjectName(QStringLiteral("vDia"));
    vDia->setDecimales(0);
    vCompra = editTasa(detalle, "vCompra");
    vVenta = editTasa(detalle, "vVenta");
    vEmpresa = editTasa(detalle, "vEmpresa");
    f->addRow(QStringLiteral("Dia:"), vDia);
    f->addRow(QStringLiteral("Compra:"), vCompra);
    f->addRow(QStringLiteral("Venta:"), vVenta);
    f->addRow(QStringLiteral("Empresa:"), vEmpresa);
    adicionar_ = new QPushButton(QStringLiteral("Adicionar"), detalle);
    grabar_ = new QPushButton(QStringLiteral("Grabar"), detalle);
    for (QPushButton* b : {adicionar_, grabar_}) b->setAutoDefault(false);
    auto* lb = new QHBoxLayout;
    lb->addWidget(adicionar_);
    lb->addWidget(grabar_);
    f->addRow(lb);
    centro->addWidget(detalle, 1);
    raiz->addLayout(centro, 1);
    connect(adicionar_, &QPushButton::clicked, this, &TdDolaresC2::AdicionarClick);
    connect(grabar_, &QPushButton::clicked, this, &TdDolaresC2::GrabarClick);
    connect(vAnio, &QSpinBox::valueChanged, this, &TdDolaresC2::lista);
    connect(vMes, &QComboBox::currentIndexChanged, this, &TdDolaresC2::lista);
    connect(grid_->vista()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) { muestraFila(i.row()); });
    vDia->installEventFilter(this);
    // Esc walks back; only from the year does it close
    teclas()->setEsc(MapaTeclas::Accion::Anterior);
    teclas()->setTecla(vAnio, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Cierra);
    resize(760, 480);
}

TdDolaresC2::~TdDolaresC2() = default;

void TdDolaresC2::alMostrar()
{
    const QDate hoy = reloj::hoy();
    QSignalBlocker a(vAnio), m(vMes);
    vAnio->setValue(hoy.year());
    vMes->setCurrentIndex(hoy.month() - 1);
    lista();
}

void TdDolaresC2::lista()
{
    modelo_->removeRows(0, modelo_->rowCount());
    const QDate primero(vAnio->value(), vMes->currentIndex() + 1, 1);
    if (!primero.isValid()) return;
    const QDate ultimo(primero.year(), primero.month(), primero.daysInMonth());
    try {
        FbDatabase& db = *DMValdrik->IBBasesD1;
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral("select Fecha, TCambioC, TCambioV, TCambioE from %1 where Fecha between :desde and "
                                ":hasta order by Fecha")
                     .arg(instal.nombreTabla(QStringLiteral("DOLAR_"))));
        q.paramByName(QStringLiteral("desde")).setInteger(fechaEntera(primero));
        q.paramByName(QStringLiteral("hasta")).setInteger(fechaEntera(ultimo));
        q.open();
        for (; !q.eof(); q.next()) {
            QList<QStandardItem*> f{new QStandardItem(QString::number(q.field(0).asInteger() % 100))};
            for (int i = 1; i <= 3; ++i) {
                auto* it = new QStandardItem(tasa(q.field(i).asDouble()));
                it->setData(q.field(i).asDouble(), Qt::UserRole);
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                f << it;
            }
            modelo_->appendRow(f);
        }
    } catch (const FbError&) {
        // the month shows empty
    }
}

void TdDolaresC2::muestraFila(int fila)
{
    if (fila < 0 || fila >= modelo_->rowCount()) return;
    vDia->setText(modelo_->item(fila, 0)->text());
    vCompra->setText(tasa(modelo_->item(fila, 1)->data(Qt::UserRole).toDouble()));
    vVenta->setText(tasa(modelo_->item(fila, 2)->data(Qt::UserRole).toDouble()));
    vEmpresa->setText(tasa(modelo_->item(fila, 3)->data(Qt::UserRole).toDouble()));
}

void TdDolaresC2::AdicionarClick()
{
    vDia->clear();
    for (EditNumerico* e : {vCompra, vVenta, vEmpresa}) e->setText(QStringLiteral("0.0000"));
    vDia->setFocus();
}

bool TdDolaresC2::diaValido()
{
    if (QDate(vAnio->value(), vMes->currentIndex() + 1, vDia->text().trimmed().toInt()).isValid()) return true;
    mensajes::muestra(QStringLiteral("Día INVALIDO, revise por favor!"), QStringLiteral("Error en Fecha"),
                      mensajes::Tipo::Error);
    vDia->setFocus();
    return false;
}

bool TdDolaresC2::GrabarClick()
{
    if (!diaValido()) return false;
    const QDate d(vAnio->value(), vMes->currentIndex() + 1, vDia->text().trimmed().toInt());
    auto valor = [](EditNumerico* e) { return QLocale(QLocale::English).toDouble(e->text().remove(u',')); };
    if (!nombres_->actualizaTCambiosDll(fechaEntera(d), valor(vCompra), valor(vVenta), valor(vEmpresa))) {
        mensajes::error(QStringLiteral("No se pudieron grabar los tipos de cambio del %1.").arg(d.toString(QStringLiteral("dd/MM/yyyy"))));
        return false;
    }
    lista();
    grid_->vista()->setFocus();
    return true;
}

bool TdDolaresC2::eventFilter(QObject* o, QEvent* e)
{
    if (o == vDia && e->type() == QEvent::FocusOut && isVisible() && !vDia->text().trimmed().isEmpty() && !diaValido())
        return true;
    return PantallaModal::eventFilter(o, e);
}

TdTCambioC2::TdTCambioC2(QWidget* padre) : PantallaModal(padre)
{
    if (!DMValdrik || !DMValdrik->IBBasesD1) throw FbError(QStringLiteral("No hay una empresa abierta."));
    setWindowTitle(QStringLiteral("Tipo de Cambio de Dólar"));
    q_ = std::make_unique<FbQuery>(*DMValdrik->IBBasesD1);
    nombres_ = std::make_unique<cPNombres>(*q_);
    auto* raiz = new QHBoxLayout(this);
    calendario = new QCalendarWidget(this);
    raiz->addWidget(calendario);
    auto* f = new QFormLayout;
    vCompra = editTasa(this, "vCompra");
    vVenta = editTasa(this, "vVenta");
    vEmpresa = editTasa(this, "vEmpresa");
    f->addRow(QStringLiteral("Cambio a la Compra"), vCompra);
    f->addRow(QStringLiteral("Cambio a la Venta:"), vVenta);
    f->addRow(QStringLiteral("Cambio Empresa:"), vEmpresa);
    auto* grabar = new QPushButton(QStringLiteral("Grabar"), this);
    grabar->setAutoDefault(false);
    f->addRow(grabar);
    raiz->addLayout(f);
    connect(grabar, &QPushButton::clicked, this, &TdTCambioC2::GrabarClick);
    connect(calendario, &QCalendarWidget::selectionChanged, this, &TdTCambioC2::muestraCambios);
    // Esc walks back; only from the calendar does it close
    teclas()->setEsc(MapaTeclas::Accion::Anterior);
    teclas()->setTecla(calendario, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Cierra);
    // the calendar's days take the focus for it
    for (QAbstractItemView* v : calendario->findChildren<QAbstractItemView*>())
        teclas()->setTecla(v, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Cierra);
}

TdTCambioC2::~TdTCambioC2() = default;

bool TdTCambioC2::hayCambioHoy() { return nombres_->hayTCambioHoyDll(); }

void TdTCambioC2::alMostrar()
{
    if (usarHoy) calendario->setSelectedDate(reloj::hoy());
    muestraCambios();
}

void TdTCambioC2::muestraCambios()
{
    const int fecha = fechaEntera(calendario->selectedDate());
    double compra = 0, empresa = 0;
    try {
        vVenta->setText(tasa(nombres_->dameTCambioV(fecha)));
        FbDatabase& db = *DMValdrik->IBBasesD1;
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral("select TCambioC, TCambioE from %1 where Fecha = :fecha")
                     .arg(instal.nombreTabla(QStringLiteral("DOLAR_"))));
        q.paramByName(QStringLiteral("fecha")).setInteger(fecha);
        q.open();
        if (!q.eof()) {
            compra = q.field(0).asDouble();
            empresa = q.field(1).asDouble();
        }
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    }
    vCompra->setText(tasa(compra));
    vEmpresa->setText(tasa(empresa));
}

bool TdTCambioC2::GrabarClick()
{
    auto valor = [](EditNumerico* e) { return QLocale(QLocale::English).toDouble(e->text().remove(u',')); };
    const QDate d = calendario->selectedDate();
    if (!nombres_->actualizaTCambiosDll(fechaEntera(d), valor(vCompra), valor(vVenta), valor(vEmpresa))) {
        mensajes::error(QStringLiteral("No se pudieron grabar los tipos de cambio del %1.").arg(d.toString(QStringLiteral("dd/MM/yyyy"))));
        return false;
    }
    return true;
}

VALDRIK_REGISTRA_CLASE_WIDGET(TdDolaresC2);
VALDRIK_REGISTRA_CLASE_WIDGET(TdTCambioC2);
