#include "pantallas/PantallaContable.h"

#include "comun/ErrorContable.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/MapaTeclas.h"

#include <QDate>
#include <QHeaderView>
#include <QLineEdit>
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
