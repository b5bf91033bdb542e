#include "pantallas/TdSelEjePer.h"

#include "ejercicios/Ejercicios.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

TdSelEjePer* dSelEjePer = nullptr;

namespace {
QString fecha(int aaaammdd)
{
    const QDate d(aaaammdd / 10000, aaaammdd / 100 % 100, aaaammdd % 100);
    if (!d.isValid()) return QString();
    // Month abbreviations in Spanish whatever the machine's locale.
    return QLocale(QLocale::Spanish, QLocale::Mexico).toString(d, QStringLiteral("dd/MMM/yyyy"));
}
}  // namespace

TdSelEjePer::TdSelEjePer(QWidget* owner) : PantallaModal(owner)
{
    setObjectName(QStringLiteral("dSelEjePer"));
    setWindowTitle(QStringLiteral("Seleccione Ejercicio"));
    resize(640, 440);
    auto* caja = new QVBoxLayout(this);
    auto* rangos = new QGroupBox(QStringLiteral("Rangos"), this);
    auto* rc = new QHBoxLayout(rangos);
    rc->addWidget(new QLabel(QStringLiteral("Buscar:"), rangos));
    cxTBuscar = new QLineEdit(rangos);
    cxTBuscar->setObjectName(QStringLiteral("cxTBuscar"));
    rc->addWidget(cxTBuscar, 1);
    cxButton1 = new QPushButton(QStringLiteral("Buscar"), rangos);
    rc->addWidget(cxButton1);
    caja->addWidget(rangos);
    auto* sel = new QGroupBox(QStringLiteral("Seleccione:"), this);
    auto* sc = new QVBoxLayout(sel);
    cxGrid = new QTableWidget(0, 5, sel);
    cxGrid->setHorizontalHeaderLabels({QStringLiteral("Ejercicio"), QStringLiteral("Periodo"), QStringLiteral("Nombre"),
                                       QStringLiteral("Fec. Ini."), QStringLiteral("Fec. Fin")});
    cxGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGrid->verticalHeader()->hide();
    cxGrid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    sc->addWidget(cxGrid);
    caja->addWidget(sel, 1);
    cxButton2 = new QPushButton(QStringLiteral("Tomar"), this);
    caja->addWidget(cxButton2, 0, Qt::AlignRight);

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &TdSelEjePer::busca);
    connect(cxTBuscar, &QLineEdit::textChanged, this, [this] {
        cxButton1->setEnabled(true);
        Timer1->start();
    });
    connect(cxButton1, &QPushButton::clicked, this, &TdSelEjePer::busca);
    connect(cxButton2, &QPushButton::clicked, this, &TdSelEjePer::toma);
    connect(cxGrid, &QTableWidget::cellDoubleClicked, this, [this] { toma(); });

    teclas()->setAccion(Qt::Key_Return, [this] {
        if (cxTBuscar->hasFocus() && cxButton1->isEnabled())
            busca();
        else
            toma();
    });
    teclas()->setAccion(Qt::Key_Escape, [this] { reject(); });
    auto mueve = [this](int paso) {
        const int f = std::clamp(cxGrid->currentRow() + paso, 0, cxGrid->rowCount() - 1);
        if (f >= 0) cxGrid->selectRow(f);
    };
    teclas()->setAccion(Qt::Key_Down, [mueve] { mueve(1); });
    teclas()->setAccion(Qt::Key_Up, [mueve] { mueve(-1); });
    teclas()->setAccion(QKeyCombination(Qt::ControlModifier, Qt::Key_Home), [this] { if (cxGrid->rowCount()) cxGrid->selectRow(0); });
    teclas()->setAccion(QKeyCombination(Qt::ControlModifier, Qt::Key_End),
                        [this] { if (cxGrid->rowCount()) cxGrid->selectRow(cxGrid->rowCount() - 1); });
}

void TdSelEjePer::alMostrar()
{
    busca();
    cxTBuscar->setFocus();
    cxButton1->setEnabled(false);
}

void TdSelEjePer::busca()
{
    Timer1->stop();
    cxGrid->setColumnHidden(1, Periodo < 1);
    cxGrid->setRowCount(0);
    std::vector<FilaEjercicio> filas;
    try {
        filas = Ejercicios(*DMValdrik->IBBasesD1, instal).lista(Ejercicio, Periodo, cxTBuscar->text());
    } catch (const std::exception&) {
        filas.clear();  // an unreadable list is an empty one
    }
    cxGrid->setRowCount(static_cast<int>(filas.size()));
    for (int f = 0; f < static_cast<int>(filas.size()); ++f) {
        const FilaEjercicio& e = filas[f];
        auto pon = [&](int c, const QString& t, const QVariant& dato = {}) {
            auto* it = new QTableWidgetItem(t);
            it->setData(Qt::UserRole, dato);
            cxGrid->setItem(f, c, it);
        };
        pon(0, QString::number(e.codigo), e.codigo);
        pon(1, QString::number(e.periodo), e.periodo);
        pon(2, e.nombre);
        pon(3, fecha(e.fecIni));
        pon(4, fecha(e.fecFin));
    }
    if (!filas.empty()) cxGrid->selectRow(0);
    cxButton1->setEnabled(false);
}

void TdSelEjePer::toma()
{
    const int f = cxGrid->currentRow();
    if (f < 0 || f >= cxGrid->rowCount()) return;
    Ejercicio = cxGrid->item(f, 0)->data(Qt::UserRole).toInt();
    Periodo = cxGrid->item(f, 1)->data(Qt::UserRole).toInt();
    Nombre = cxGrid->item(f, 2)->text();
    accept();
}
