#include "pantallas/TdConPresupC.h"

#include "pantallas/PantallaContable.h"
#include "cencos/CentrosCostoContables.h"
#include "cuentas/CatalogoCuentas.h"
#include "pantallas/TdConSelCenCos.h"
#include "pantallas/TdConSelCtas.h"
#include "pantallas/TdSelEjePer.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TdConPresupC* dConPresupC = nullptr;

namespace {
Presupuestos presupuestos() { return Presupuestos(*DMValdrik->IBBasesD1, instal); }
QString importe(double v) { return QLocale(QLocale::English).toString(v, 'f', 2); }
}  // namespace

TdConPresupC::TdConPresupC()
{
    auto* v = preparaPantalla(this, dConPresupC, QStringLiteral("Captura de Presupuestos"), {980, 680});
    // Esc steps back a control; only the first key field closes the screen.
    teclas()->setEsc(MapaTeclas::Accion::Anterior);
    auto* gc = new QGroupBox(QStringLiteral("Codificación Contable"), this);
    auto* gcv = new QVBoxLayout(gc);
    auto* fila = new QHBoxLayout();
    fila->addWidget(new QLabel(QStringLiteral("Cta. Mayor:"), gc));
    for (int n = 0; n < 5; ++n) {
        cuenta[n] = new EditBusqueda(gc);
        cuenta[n]->setEnabled(n == 0);
        fila->addWidget(cuenta[n]);
        teclas()->setTecla(cuenta[n], Qt::Key_Return, [this, n] { enterNivel(n); });
        teclas()->setTecla(cuenta[n], Qt::Key_Tab, [this, n] { enterNivel(n); });
        if (n == 0)
            teclas()->setTecla(cuenta[n], Qt::Key_Escape, MapaTeclas::Accion::Cierra);
        else
            teclas()->setTecla(cuenta[n], Qt::Key_Escape, [this, n] {
                for (int i = n; i < 5; ++i) {
                    cuenta[i]->clear();
                    cuenta[i]->setEnabled(false);
                }
                cierraPeriodos();
                cuenta[n - 1]->setFocus();
            });
        connect(cuenta[n], &QLineEdit::textEdited, this, [this, n] {
            for (int i = n + 1; i < 5; ++i) {
                cuenta[i]->clear();
                cuenta[i]->setEnabled(false);
            }
            if (n == 0) filaCentro->hide();
            for (EditBusqueda* c : centro) c->clear();
            cierraPeriodos();
        });
        cuenta[n]->setSelector([this]() -> std::optional<EditBusqueda::Eleccion> {
            TdConSelCtas sel(this);
            for (int i = 0; i < 5 && !cuenta[i]->hasFocus(); ++i)
                (i == 0 ? sel.CtaMayor : i == 1 ? sel.SubCta : i == 2 ? sel.SSubCta : i == 3 ? sel.SSSubCta : sel.SubCta05) =
                    numero(cuenta[i]);
            if (sel.exec() != PantallaModal::Ok) return std::nullopt;
            const int niveles[5] = {sel.CtaMayor, sel.SubCta, sel.SSubCta, sel.SSSubCta, sel.SubCta05};
            for (int i = 0; i < 5; ++i) {
                cuenta[i]->setText(niveles[i] && (i == 0 || niveles[i - 1]) ? QString::number(niveles[i]) : QString());
                cuenta[i]->setEnabled(i == 0 || !cuenta[i]->text().isEmpty());
            }
            for (EditBusqueda* c : centro) c->clear();
            cierraPeriodos();
            const ClaveCuenta k = clave().cuenta;
            cxLNomCta->setText(CatalogoCuentas(*DMValdrik->IBBasesD1, instal).nombreCompleto(k).toUpper());
            filaCentro->setVisible(presupuestos().llevaCentroCosto(k));
            return std::nullopt;
        });
    }
    gcv->addLayout(fila);
    cxLNomCta = new QLabel(gc);
    QFont negrita = cxLNomCta->font();
    negrita.setBold(true);
    cxLNomCta->setFont(negrita);
    gcv->addWidget(cxLNomCta);
    filaCentro = new QWidget(gc);
    auto* cv = new QVBoxLayout(filaCentro);
    cv->setContentsMargins(0, 0, 0, 0);
    auto* ch = new QHBoxLayout();
    ch->addWidget(new QLabel(QStringLiteral("Cen. Costos:"), filaCentro));
    for (int n = 0; n < 5; ++n) {
        centro[n] = new EditBusqueda(filaCentro);
        centro[n]->setBotonVisible(n == 0);
        centro[n]->setEnabled(n == 0);
        ch->addWidget(centro[n]);
        teclas()->setTecla(centro[n], Qt::Key_Return, [this, n] { enterCentro(n); });
        teclas()->setTecla(centro[n], Qt::Key_Escape, [this, n] {
            for (int i = n; i < 5; ++i) centro[i]->clear();
            cierraPeriodos();
            (n == 0 ? static_cast<QWidget*>(cuenta[0]) : centro[n - 1])->setFocus();
        });
    }
    centro[0]->setSelector([this]() -> std::optional<EditBusqueda::Eleccion> {
        cierraPeriodos();
        TdConSelCenCos sel(this);
        if (sel.exec() == PantallaModal::Ok) {
            const int n[5] = {sel.CenCos, sel.Depto01, sel.Depto02, sel.Depto03, sel.Depto04};
            for (int i = 0; i < 5; ++i) centro[i]->setText(n[i] && (i == 0 || n[i - 1]) ? QString::number(n[i]) : QString());
        }
        return std::nullopt;
    });
    cv->addLayout(ch);
    cxLNomCenCos = new QLabel(filaCentro);
    cxLNomCenCos->setFont(negrita);
    cv->addWidget(cxLNomCenCos);
    gcv->addWidget(filaCentro);
    filaCentro->hide();
    v->addWidget(gc);

    auto* fe = new QHBoxLayout();
    fe->addWidget(new QLabel(QStringLiteral("Ejercicio:"), this));
    vEjercicio = new EditBusqueda(this);
    vEjercicio->setMaximumWidth(140);
    fe->addWidget(vEjercicio);
    fe->addStretch();
    v->addLayout(fe);
    vEjercicio->setSelector([this]() -> std::optional<EditBusqueda::Eleccion> {
        TdSelEjePer sel(this);
        sel.Periodo = 0;
        if (sel.exec() == PantallaModal::Ok) vEjercicio->setText(QString::number(sel.Ejercicio));
        return std::nullopt;
    });
    connect(vEjercicio, &QLineEdit::textEdited, this, &TdConPresupC::cierraPeriodos);
    connect(vEjercicio, &QLineEdit::editingFinished, this, &TdConPresupC::saleEjercicio);
    auto* go = new QGroupBox(QStringLiteral("Observaciones"), this);
    vObserv = new QPlainTextEdit(go);
    vObserv->setMaximumHeight(70);
    (new QVBoxLayout(go))->addWidget(vObserv);
    v->addWidget(go);
    auto* gd = new QGroupBox(QStringLiteral("Detalle por Período"), this);
    auto* gdv = new QVBoxLayout(gd);
    vTableView = new QTableWidget(0, 4, gd);
    vTableView->setHorizontalHeaderLabels({QStringLiteral("Períodos"), QStringLiteral("Importe"),
                                           QStringLiteral("Cantidad 1"), QStringLiteral("Cantidad 2")});
    vTableView->verticalHeader()->hide();
    vTableView->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    vTableView->horizontalHeader()->setSectionsMovable(false);
    gdv->addWidget(vTableView, 1);
    pie = new QLabel(gd);
    gdv->addWidget(pie);
    v->addWidget(gd, 1);
    connect(vTableView, &QTableWidget::cellChanged, this, [this] {
        if (!llenando_) totales();
    });
    auto* botones = new QHBoxLayout();
    botones->addStretch();
    bGrabar = new QPushButton(QStringLiteral("Grabar"), this);
    bBorrar = new QPushButton(QStringLiteral("Borrar"), this);
    botones->addWidget(bGrabar);
    botones->addWidget(bBorrar);
    v->addLayout(botones);
    connect(bGrabar, &QPushButton::clicked, this, &TdConPresupC::grabar);
    connect(bBorrar, &QPushButton::clicked, this, &TdConPresupC::borrar);
}

void TdConPresupC::alMostrar() { cuenta[0]->setFocus(); }

int TdConPresupC::numero(QWidget* w) const
{
    return enteroDe(static_cast<QLineEdit*>(w));
}

ClavePresupuesto TdConPresupC::clave() const
{
    ClavePresupuesto k;
    for (int i = 0; i < 5; ++i) {
        k.cuenta.nivel[i] = numero(cuenta[i]);
        if (k.cuenta.nivel[i] == 0) break;
    }
    if (filaCentro->isVisible() || !centro[0]->text().isEmpty())
        for (int i = 0; i < 5; ++i) {
            k.cenCos[i] = numero(centro[i]);
            if (k.cenCos[i] == 0) break;
        }
    k.ejercicio = numero(vEjercicio);
    return k;
}

void TdConPresupC::enterNivel(int n)
{
    if (cuenta[n]->text().trimmed().isEmpty()) return;
    CatalogoCuentas cat(*DMValdrik->IBBasesD1, instal);
    const ClaveCuenta k = clave().cuenta.recorta(n + 1);
    if (!cat.existe(k)) {
        cuenta[n]->clear();
        if (n > 0) cuenta[n - 1]->setFocus();
        return;
    }
    cxLNomCta->setText(cat.nombreCompleto(k).toUpper());
    if (n < 4 && cat.tieneSubNiveles(k)) {
        cuenta[n + 1]->setEnabled(true);
        cuenta[n + 1]->setFocus();
        return;
    }
    const bool conCentro = presupuestos().llevaCentroCosto(k);
    filaCentro->setVisible(conCentro);
    (conCentro ? static_cast<QWidget*>(centro[0]) : vEjercicio)->setFocus();
}

void TdConPresupC::enterCentro(int n)
{
    if (centro[n]->text().trimmed().isEmpty() && n > 0) return;
    CentrosCostoContables cc(*DMValdrik->IBBasesD1, instal);
    const auto k = clave().cenCos;
    std::array<int, 5> hasta{};
    for (int i = 0; i <= n; ++i) hasta[i] = k[i];
    if (!cc.lee(hasta)) return;  // not in the table: the focus stays
    cxLNomCenCos->setText(cc.nombreCompleto(hasta).toUpper());
    if (n < 4 && cc.coincidencias(hasta) >= 2) {
        centro[n + 1]->setEnabled(true);
        centro[n + 1]->setFocus();
    } else {
        vEjercicio->setFocus();
    }
}

void TdConPresupC::cierraPeriodos()
{
    periodos_.clear();
    vObserv->clear();
    muestraPeriodos();
}

void TdConPresupC::saleEjercicio()
{
    const ClavePresupuesto k = clave();
    if (k.ejercicio == 0 || k.cuenta.vacia()) return;
    try {
        periodos_ = presupuestos().periodos(k.ejercicio);
        if (presupuestos().existe(k)) vObserv->setPlainText(presupuestos().carga(k, periodos_));
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    }
    muestraPeriodos();
}

void TdConPresupC::muestraPeriodos()
{
    llenando_ = true;
    vTableView->setRowCount(static_cast<int>(periodos_.size()));
    for (int f = 0; f < static_cast<int>(periodos_.size()); ++f) {
        const auto& p = periodos_[f];
        auto* nombre = new QTableWidgetItem(p.nombre);
        nombre->setFlags(Qt::ItemIsEnabled);
        vTableView->setItem(f, 0, nombre);
        const double valores[3] = {p.importe, p.cant1, p.cant2};
        for (int c = 0; c < 3; ++c) {
            auto* it = new QTableWidgetItem(importe(valores[c]));
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            vTableView->setItem(f, c + 1, it);
        }
    }
    llenando_ = false;
    totales();
}

void TdConPresupC::leeGrid()
{
    for (int f = 0; f < static_cast<int>(periodos_.size()); ++f) {
        auto valor = [&](int c) {
            QString t = vTableView->item(f, c) ? vTableView->item(f, c)->text() : QString();
            t.remove(QLatin1Char(','));
            bool ok = false;
            const double d = t.trimmed().toDouble(&ok);
            return ok ? d : 0.0;  // a blank cell is 0
        };
        periodos_[f].importe = valor(1);
        periodos_[f].cant1 = valor(2);
        periodos_[f].cant2 = valor(3);
    }
}

void TdConPresupC::totales()
{
    leeGrid();
    double s[3] = {0, 0, 0};
    for (const auto& p : periodos_) {
        s[0] += p.importe;
        s[1] += p.cant1;
        s[2] += p.cant2;
    }
    pie->setText(QStringLiteral("Importe: %1    Cantidad 1: %2    Cantidad 2: %3")
                     .arg(importe(s[0]), importe(s[1]), importe(s[2])));
}

void TdConPresupC::grabar()
{
    const ClavePresupuesto k = clave();
    if (k.cuenta.vacia() || k.ejercicio == 0) return;
    leeGrid();
    try {
        presupuestos().graba(k, periodos_, vObserv->toPlainText());
    } catch (const FbError& e) {
        mensajes::error(QStringLiteral("No se grabó el presupuesto: %1").arg(e.mensaje()));
    }
}

void TdConPresupC::borrar()
{
    const ClavePresupuesto k = clave();
    if (k.cuenta.vacia() || k.ejercicio == 0) return;
    try {
        presupuestos().borra(k);
    } catch (const FbError& e) {
        mensajes::error(QStringLiteral("No se borró el presupuesto: %1").arg(e.mensaje()));
        return;
    }
    cierraPeriodos();
    cuenta[0]->setFocus();
}
