#include "pantallas/PantallaContable.h"

#include "comun/ErrorContable.h"
#include "dialogs/TdOrigenes.h"
#include "pantallas/TdConSelTipoPol.h"
#include "polizas/Polizas.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/MascaraColumna.h"
#include "platform/report/Mascara.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/MapaTeclas.h"

#include <QDate>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>

void reportaFallo(const std::exception& e)
{
    if (const auto* r = dynamic_cast<const ErrorContable*>(&e))
        mensajes::advierte(r->mensaje());
    else if (const auto* f = dynamic_cast<const FbError*>(&e))
        mensajes::error(f->mensaje());
    else
        mensajes::error(QString::fromUtf8(e.what()));
}

int enteroDe(const QLineEdit* campo)
{
    bool ok = false;
    const int v = campo->text().trimmed().toInt(&ok);
    return ok ? v : 0;
}

void enlazaNiveles(QObject* filtro, MapaTeclas* teclas, const std::array<EditBusqueda*, 5>& niveles,
                   const std::function<void(int)>& alEnter, bool escDejaCero)
{
    for (int n = 0; n < 5; ++n) {
        EditBusqueda* e = niveles[n];
        teclas->setTecla(e, Qt::Key_Return, [alEnter, n] { alEnter(n); });
        teclas->setTecla(e, Qt::Key_Enter, [alEnter, n] { alEnter(n); });
        if (n == 0)
            teclas->setTecla(e, Qt::Key_Escape, MapaTeclas::Accion::Cierra);
        else if (escDejaCero)
            teclas->setTecla(e, Qt::Key_Escape, [niveles, n] {
                niveles[n - 1]->setFocus();
                if (n < 4) niveles[n]->setText(QStringLiteral("0"));
            });
        else
            teclas->setTecla(e, Qt::Key_Escape, MapaTeclas::Accion::Anterior);
        e->installEventFilter(filtro);
        if (n == 0) continue;
        QObject::connect(e, &QLineEdit::textChanged, filtro, [e] {
            e->setEnabled(e->text().trimmed().isEmpty() || enteroDe(e) != 0 || e->hasFocus());
        });
    }
}

int fechaEntera(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

QTableWidget* rejillaFilas(QWidget* padre, const QStringList& titulos)
{
    auto* g = new QTableWidget(0, titulos.size(), padre);
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    return g;
}

void enlazaTipoPoliza(EditBusqueda* campo)
{
    campo->setMaxLength(5);
    campo->setMayusculas(true);
    campo->setSelector([campo]() -> std::optional<EditBusqueda::Eleccion> {
        TdConSelTipoPol sel(campo->window());
        if (sel.exec() != PantallaModal::Ok) return std::nullopt;
        return EditBusqueda::Eleccion{sel.tipoSel, QString()};
    });
}

void enlazaNumeroPoliza(EditBusqueda* campo, std::function<void()> alPulsar)
{
    campo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), campo));
    campo->setSelector([alPulsar = std::move(alPulsar)]() -> std::optional<EditBusqueda::Eleccion> {
        alPulsar();
        return std::nullopt;  // the handler fills the fields itself
    });
}

std::optional<ClavePoliza> buscaPoliza(QWidget* padre, const ClavePoliza* filtro)
{
    TdConSelPolizas d(padre);
    if (filtro) {
        d.ClasePol = filtro->clase;
        d.TipoPol = filtro->tipo.trimmed();
        d.NumPol = filtro->numero;
        d.FechaPol = filtro->fecha;
    }
    if (d.exec() != PantallaModal::Ok) return std::nullopt;
    return ClavePoliza{d.ClasePol, d.FechaPol, d.TipoPol, d.NumPol};
}

GridDatos* gridRenglonesPoliza(QWidget* padre, QStandardItemModel* modelo, const QStringList& extras)
{
    using namespace renglonesgrid;
    QStringList titulos = {QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"), QStringLiteral("IV"),
                           QStringLiteral("V"), QStringLiteral("Concepto"), QStringLiteral("Cargos"),
                           QStringLiteral("Abonos")};
    titulos << extras;
    modelo->setColumnCount(titulos.size());
    modelo->setHorizontalHeaderLabels(titulos);
    auto* g = new GridDatos(padre);
    g->setModelo(modelo);
    QList<int> detalle;
    for (int c = Concepto; c < titulos.size(); ++c) detalle << c;
    g->agregaBanda(QStringLiteral("Codificación Contable"), {I, II, III, IV, V});
    g->agregaBanda(QString(), detalle);
    g->agregaResumen(I, GridDatos::Resumen::Cuenta);
    g->agregaResumen(Cargos, GridDatos::Resumen::Suma, QStringLiteral("#,0.00"));
    g->agregaResumen(Abonos, GridDatos::Resumen::Suma, QStringLiteral("#,0.00"));
    QHeaderView* h = g->vista()->horizontalHeader();
    h->setDefaultAlignment(Qt::AlignCenter);
    for (int c = I; c <= IV; ++c) g->vista()->setColumnWidth(c, 63);
    h->setSectionResizeMode(Concepto, QHeaderView::Stretch);
    h->setMinimumSectionSize(40);
    g->vista()->setColumnWidth(Cargos, 97);
    return g;
}

void ponNivelRenglon(QStandardItem* celda, int columna, int nivel)
{
    celda->setText(nivel ? QString::number(nivel) : QString());
    celda->setData(columna == renglonesgrid::I && nivel ? QVariant(nivel) : QVariant(), rolgrid::Valor);
}

void ponImporteRenglon(QStandardItem* celda, double valor)
{
    celda->setText(formateaNumero(valor, QStringLiteral(",0.00;-,0.00")));
    celda->setData(valor, rolgrid::Valor);
    celda->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}
