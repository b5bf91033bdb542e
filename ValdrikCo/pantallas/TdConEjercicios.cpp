#include "pantallas/TdConEjercicios.h"

#include "pantallas/PantallaContable.h"
#include "comun/ErrorContable.h"
#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "platform/rutinas/RutinasBase.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

TdConEjercicios* dConEjercicios = nullptr;

namespace {
QString fecha(int aaaammdd)
{
    return QLocale(QLocale::Spanish, QLocale::Mexico).toString(Fec2Date(aaaammdd), QStringLiteral("dd/MMM/yyyy"));
}
QTableWidget* grid(QWidget* padre, const QStringList& titulos)
{
    QTableWidget* g = rejillaFilas(padre, titulos);
    g->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    return g;
}
}  // namespace

TdConNEjercicios::TdConNEjercicios(QWidget* owner) : PantallaModal(owner)
{
    setObjectName(QStringLiteral("dConNEjercicios"));
    setWindowTitle(QStringLiteral("Detalle de Ejercicio"));
    auto* v = new QVBoxLayout(this);
    auto* det = new QGroupBox(QStringLiteral("Detalle"), this);
    auto* f = new QFormLayout(det);
    vCodigo = new QLineEdit(det);
    vCodigo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]+")), vCodigo));
    vNombre = new QLineEdit(det);
    vNombre->setMaxLength(80);
    f->addRow(QStringLiteral("Código:"), vCodigo);
    f->addRow(QStringLiteral("Nombre:"), vNombre);
    auto* fechas = new QHBoxLayout();
    auto* gi = new QGroupBox(QStringLiteral("Fecha Inicio"), det);
    auto* gf = new QGroupBox(QStringLiteral("Fecha Fin"), det);
    vFecIni = new QDateEdit(reloj::hoy(), gi);
    vFecFin = new QDateEdit(reloj::hoy(), gf);
    for (QDateEdit* d : {vFecIni, vFecFin}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    (new QVBoxLayout(gi))->addWidget(vFecIni);
    (new QVBoxLayout(gf))->addWidget(vFecFin);
    fechas->addWidget(gi);
    fechas->addWidget(gf);
    f->addRow(fechas);
    cxMes = new QComboBox(det);
    for (int m = 1; m <= 12; ++m) cxMes->addItem(Ejercicios::nombreMes(m));
    cxMes->setCurrentIndex(-1);
    f->addRow(QStringLiteral("Mes:"), cxMes);
    v->addWidget(det);
    auto* botones = new QHBoxLayout();
    botones->addStretch();
    auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    v->addLayout(botones);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    for (QWidget* w : std::initializer_list<QWidget*>{vCodigo, vNombre, vFecIni, vFecFin})
        teclas()->setTecla(w, Qt::Key_Escape, MapaTeclas::Accion::Anterior);
}

void TdConNEjercicios::alMostrar()
{
    (esNuevo ? vCodigo : vNombre)->setFocus();
}

TdConEjercicios::TdConEjercicios()
{
    auto* v = preparaPantalla(this, dConEjercicios, QStringLiteral("Catálogo de Ejercicios"), {900, 620});
    auto* ge = new QGroupBox(QStringLiteral("Ejercicios"), this);
    auto* gev = new QVBoxLayout(ge);
    gridEjercicios = grid(ge, {"No. Ejercicio", "Descripción", "Fecha Inicial", "Fecha Fin"});
    gev->addWidget(gridEjercicios);
    auto* be = new QHBoxLayout();
    cxENuevo = new QPushButton(QStringLiteral("Nuevo"), ge);
    cxEBorrar = new QPushButton(QStringLiteral("Borrar"), ge);
    be->addStretch();
    be->addWidget(cxENuevo);
    be->addWidget(cxEBorrar);
    gev->addLayout(be);
    v->addWidget(ge, 1);
    auto* gp = new QGroupBox(QStringLiteral("Periodos del Ejercicio"), this);
    auto* gpv = new QVBoxLayout(gp);
    gridPeriodos = grid(gp, {"No. Periodo", "Descripción", "Fecha Inicio", "Fecha Fin", "Mes"});
    gpv->addWidget(gridPeriodos);
    auto* bp = new QHBoxLayout();
    bGenPer = new QPushButton(QStringLiteral("Generar Periodos"), gp);
    cxButton1 = new QPushButton(QStringLiteral("Nuevo"), gp);
    cxButton2 = new QPushButton(QStringLiteral("Borrar"), gp);
    bp->addStretch();
    bp->addWidget(bGenPer);
    bp->addWidget(cxButton1);
    bp->addWidget(cxButton2);
    gpv->addLayout(bp);
    v->addWidget(gp, 1);

    connect(gridEjercicios, &QTableWidget::currentCellChanged, this, [this] { abrePeriodos(ejercicioActual()); });
    connect(gridEjercicios, &QTableWidget::cellDoubleClicked, this, [this] { edita(true); });
    connect(gridPeriodos, &QTableWidget::cellDoubleClicked, this, [this] { edita(false); });
    connect(cxENuevo, &QPushButton::clicked, this, [this] { nuevo(true); });
    connect(cxButton1, &QPushButton::clicked, this, [this] { nuevo(false); });
    connect(cxEBorrar, &QPushButton::clicked, this, &TdConEjercicios::borraEjercicio);
    connect(cxButton2, &QPushButton::clicked, this, &TdConEjercicios::borraPeriodo);
    connect(bGenPer, &QPushButton::clicked, this, &TdConEjercicios::generaPeriodos);
}

Ejercicios TdConEjercicios::ejercicios() const { return Ejercicios(*DMValdrik->IBBasesD1, instal); }

void TdConEjercicios::alMostrar() { abreEjercicios(); }

void TdConEjercicios::llena(QTableWidget* g, const std::vector<FilaEjercicio>& filas, bool conMes)
{
    const QSignalBlocker b(g);
    g->setRowCount(static_cast<int>(filas.size()));
    for (int f = 0; f < static_cast<int>(filas.size()); ++f) {
        const FilaEjercicio& e = filas[f];
        const QStringList t = {QString::number(conMes ? e.periodo : e.codigo), e.nombre, fecha(e.fecIni), fecha(e.fecFin),
                               conMes ? Ejercicios::nombreMes(e.mes) : QString()};
        for (int c = 0; c < g->columnCount(); ++c) g->setItem(f, c, new QTableWidgetItem(t[c]));
    }
}

void TdConEjercicios::abreEjercicios()
{
    try {
        anios_ = ejercicios().lista(0, 0, QString());
    } catch (const std::exception&) {
        anios_.clear();  // an unreadable catalogue shows empty
    }
    llena(gridEjercicios, anios_, false);
    if (!anios_.empty()) gridEjercicios->selectRow(0);
    abrePeriodos(ejercicioActual());
}

int TdConEjercicios::ejercicioActual() const
{
    const int f = gridEjercicios->currentRow();
    return f >= 0 && f < static_cast<int>(anios_.size()) ? anios_[f].codigo : 0;
}

void TdConEjercicios::abrePeriodos(int ejercicio)
{
    try {
        periodos_ = ejercicio ? ejercicios().periodos(ejercicio) : std::vector<FilaEjercicio>{};
    } catch (const std::exception&) {
        periodos_.clear();
    }
    llena(gridPeriodos, periodos_, true);
}

void TdConEjercicios::nuevo(bool ejercicio)
{
    if (!ejercicio && ejercicioActual() == 0) return;
    TdConNEjercicios d(this);
    d.esNuevo = true;
    if (!ejercicio) d.cxMes->setEnabled(false);
    if (d.exec() != PantallaModal::Ok) return;
    FilaEjercicio fila;
    fila.codigo = ejercicio ? d.vCodigo->text().toInt() : ejercicioActual();
    fila.periodo = ejercicio ? 0 : d.vCodigo->text().toInt();
    fila.nombre = d.vNombre->text();
    fila.fecIni = fechaEntera(d.vFecIni->date());
    fila.fecFin = fechaEntera(d.vFecFin->date());
    try {
        if (ejercicio)
            ejercicios().grabaEjercicio(fila, true);
        else
            ejercicios().grabaPeriodo(fila, 0, true);
    } catch (const std::exception& e) {
        reportaFallo(e);
        return;
    }
    if (ejercicio) {
        abreEjercicios();
    } else {
        abrePeriodos(fila.codigo);
    }
}

void TdConEjercicios::edita(bool ejercicio)
{
    const int f = (ejercicio ? gridEjercicios : gridPeriodos)->currentRow();
    const auto& filas = ejercicio ? anios_ : periodos_;
    if (f < 0 || f >= static_cast<int>(filas.size())) return;
    FilaEjercicio fila = filas[f];
    TdConNEjercicios d(this);
    d.vCodigo->setText(QString::number(fila.codigo));
    d.vCodigo->setEnabled(false);
    d.vNombre->setText(fila.nombre.trimmed());
    d.vFecIni->setDate(Fec2Date(fila.fecIni));
    d.vFecFin->setDate(Fec2Date(fila.fecFin));
    d.cxMes->setCurrentIndex(fila.mes >= 1 && fila.mes <= 12 ? fila.mes - 1 : -1);
    d.cxMes->setEnabled(!ejercicio);
    if (d.exec() != PantallaModal::Ok) return;
    fila.nombre = d.vNombre->text();
    fila.fecIni = fechaEntera(d.vFecIni->date());
    fila.fecFin = fechaEntera(d.vFecFin->date());
    try {
        if (ejercicio)
            ejercicios().grabaEjercicio(fila, false);
        else
            ejercicios().grabaPeriodo(fila, d.cxMes->currentIndex() + 1, false);
    } catch (const std::exception& e) {
        reportaFallo(e);
        return;
    }
    if (ejercicio)
        abreEjercicios();
    else
        abrePeriodos(fila.codigo);
}

void TdConEjercicios::borraEjercicio()
{
    const int e = ejercicioActual();
    if (e == 0) return;
    if (mensajes::muestra(QStringLiteral("Desea Borrar el ejercicio y todos sus periodos?"), QStringLiteral("Confirmación"),
                          mensajes::Tipo::Pregunta, mensajes::Botones::SiNo) != mensajes::Si)
        return;
    try {
        ejercicios().borraEjercicio(e);
    } catch (const FbError& x) {
        mensajes::error(x.mensaje());
    }
    abreEjercicios();
}

void TdConEjercicios::borraPeriodo()
{
    const int f = gridPeriodos->currentRow();
    if (f < 0 || f >= static_cast<int>(periodos_.size())) return;
    if (mensajes::muestra(QStringLiteral("Desea Borrar el periodo seleccionado?"), QStringLiteral("Confirmación"),
                          mensajes::Tipo::Pregunta, mensajes::Botones::SiNo) != mensajes::Si)
        return;
    try {
        ejercicios().borraPeriodo(periodos_[f].codigo, periodos_[f].periodo);
    } catch (const FbError& x) {
        mensajes::error(x.mensaje());
    }
    abrePeriodos(ejercicioActual());
}

void TdConEjercicios::generaPeriodos()
{
    const int e = ejercicioActual();
    if (e == 0) return;
    if (mensajes::muestra(QStringLiteral("Se borraran todos los periodos y se generaran nuevos, ¿Está seguro?"),
                          QStringLiteral("Generando..."), mensajes::Tipo::Pregunta, mensajes::Botones::SiNo) != mensajes::Si)
        return;
    try {
        ejercicios().generaPeriodos(e);
    } catch (const ErrorContable& x) {
        mensajes::advierte(x.mensaje());
    } catch (const FbError& x) {
        mensajes::error(x.mensaje());
    }
    abrePeriodos(e);
}
