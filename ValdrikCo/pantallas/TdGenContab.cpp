#include "pantallas/TdGenContab.h"

#include "pantallas/PantallaContable.h"
#include "ejercicios/Ejercicios.h"
#include "pantallas/TdSelEjePer.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TdGenContab* dGenContab = nullptr;

namespace {
Ejercicios ejercicios() { return Ejercicios(*DMValdrik->IBBasesD1, instal); }
}

TdGenContab::TdGenContab()
{
    auto* v = preparaPantalla(this, dGenContab, QStringLiteral("Generales de Contabilidad"), {620, 260});
    auto grupo = [this, v](const QString& titulo, EditBusqueda*& edit, QLabel*& etiqueta) {
        auto* g = new QGroupBox(titulo, this);
        auto* h = new QHBoxLayout(g);
        h->addWidget(new QLabel(QStringLiteral("Actual:"), g));
        edit = new EditBusqueda(g);
        edit->setMaximumWidth(120);
        h->addWidget(edit);
        etiqueta = new QLabel(g);
        h->addWidget(etiqueta, 1);
        v->addWidget(g);
    };
    grupo(QStringLiteral("Ejercicio"), vEjercicioActual, cxLEjercicio);
    grupo(QStringLiteral("Periodo"), vPeriodoActual, cxLPeriodo);
    v->addStretch();
    cxButton1 = new QPushButton(QStringLiteral("Guardar"), this);
    v->addWidget(cxButton1, 0, Qt::AlignRight);

    vEjercicioActual->setSelector([this]() -> std::optional<EditBusqueda::Eleccion> {
        TdSelEjePer sel(this);
        dSelEjePer = &sel;
        sel.Periodo = 0;
        if (sel.exec() == PantallaModal::Ok) {
            vEjercicioActual->setText(QString::number(sel.Ejercicio));
            cxLEjercicio->setText(sel.Nombre);
            refrescaPeriodo();
        }
        dSelEjePer = nullptr;
        return std::nullopt;
    });
    vPeriodoActual->setSelector([this]() -> std::optional<EditBusqueda::Eleccion> {
        TdSelEjePer sel(this);
        dSelEjePer = &sel;
        sel.Periodo = 1;
        sel.Ejercicio = numero(vEjercicioActual);
        if (sel.exec() == PantallaModal::Ok) {
            vPeriodoActual->setText(QString::number(sel.Periodo));
            cxLPeriodo->setText(QStringLiteral("%1 - %2").arg(sel.Nombre, Ejercicios::nombreMes(sel.Periodo)));
        }
        dSelEjePer = nullptr;
        return std::nullopt;
    });
    teclas()->setTecla(vEjercicioActual, Qt::Key_Return, [this] {
        refrescaEjercicio();
        refrescaPeriodo();
        teclas()->siguiente();
    });
    teclas()->setTecla(vEjercicioActual, Qt::Key_Escape, MapaTeclas::Accion::Cierra);
    teclas()->setTecla(vPeriodoActual, Qt::Key_Return, [this] {
        refrescaPeriodo();
        teclas()->siguiente();
    });
    teclas()->setTecla(vPeriodoActual, Qt::Key_Escape, MapaTeclas::Accion::Anterior);
    teclas()->setTecla(cxButton1, Qt::Key_Escape, MapaTeclas::Accion::Anterior);
    connect(cxButton1, &QPushButton::clicked, this, &TdGenContab::guardar);
}

int TdGenContab::numero(EditBusqueda* e) const
{
    return enteroDe(e);
}

void TdGenContab::alMostrar()
{
    vEjercicioActual->setText(QString::number(instal.ConEjercicioActual));
    vPeriodoActual->setText(QString::number(instal.ConPeriodoActual));
    refrescaEjercicio();
    if (instal.ConPeriodoActual != 0)
        refrescaPeriodo();
    else
        cxLPeriodo->clear();
    vEjercicioActual->setFocus();
}

void TdGenContab::refrescaEjercicio()
{
    cxLEjercicio->setText(ejercicios().dameNombreEjercicio(numero(vEjercicioActual), 0));
}

void TdGenContab::refrescaPeriodo()
{
    const int p = numero(vPeriodoActual);
    cxLPeriodo->setText(QStringLiteral("%1 - %2").arg(ejercicios().dameNombreEjercicio(numero(vEjercicioActual), p),
                                                      Ejercicios::nombreMes(p)));
}

void TdGenContab::guardar()
{
    instal.grabaGenContab(numero(vEjercicioActual), numero(vPeriodoActual));
    cierra();
}
