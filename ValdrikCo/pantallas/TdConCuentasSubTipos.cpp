#include "pantallas/TdConCuentasSubTipos.h"

#include "comun/ErrorContable.h"
#include "cuentas/CatalogoCuentas.h"
#include "pantallas/TdConSelCtas.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TdConCuentasSubTipos::TdConCuentasSubTipos(QWidget* owner) : PantallaModal(owner)
{
    setObjectName(QStringLiteral("dConCuentasSubTipos"));
    setWindowTitle(QStringLiteral("Aplicación de Sub-Tipos por Rango de Cuentas de Mayor"));
    auto* v = new QVBoxLayout(this);
    auto* sel = new QGroupBox(QStringLiteral("Selección de Rangos"), this);
    auto* sh = new QHBoxLayout(sel);
    sh->addWidget(new QLabel(QStringLiteral("Cuenta (s) de Mayor:"), sel));
    cxBECtaMayor = new EditBusqueda(sel);
    sh->addWidget(cxBECtaMayor, 1);
    v->addWidget(sel);
    auto* ts = new QGroupBox(QStringLiteral("Tipo / Sub-Tipo"), this);
    auto* tv = new QVBoxLayout(ts);
    auto* fila = new QHBoxLayout();
    tipos = new QButtonGroup(this);
    const QStringList nombresTipo = {"Activo", "Pasivo", "Capital", "Ingresos", "Egresos", "Orden"};
    for (int i = 0; i < nombresTipo.size(); ++i) {
        auto* r = new QRadioButton(nombresTipo[i], ts);
        tipos->addButton(r, i);
        fila->addWidget(r);
    }
    tv->addLayout(fila);
    const QList<QStringList> opciones = {{"Circulante", "Fijo", "Diferido"},
                                         {"Corto Plazo", "Largo Plazo", "Diferido"},
                                         {"Ventas", "Costo de Ventas"},
                                         {"Gastos", "Otros Gastos y Productos"}};
    for (int g = 0; g < 4; ++g) {
        grupos[g] = new QGroupBox(ts);
        auto* h = new QHBoxLayout(grupos[g]);
        subTipos[g] = new QButtonGroup(this);
        for (int i = 0; i < opciones[g].size(); ++i) {
            auto* r = new QRadioButton(opciones[g][i], grupos[g]);
            subTipos[g]->addButton(r, i);
            h->addWidget(r);
        }
        connect(subTipos[g], &QButtonGroup::idClicked, this, [this](int id) { subTipo = id; });
        tv->addWidget(grupos[g]);
    }
    v->addWidget(ts);
    cxBAplicar = new QPushButton(QStringLiteral("Aplicar"), this);
    v->addWidget(cxBAplicar, 0, Qt::AlignRight);
    connect(tipos, &QButtonGroup::idClicked, this, &TdConCuentasSubTipos::tipoElegido);
    connect(cxBAplicar, &QPushButton::clicked, this, &TdConCuentasSubTipos::aplicar);
    teclas()->setTecla(cxBECtaMayor, Qt::Key_Escape, MapaTeclas::Accion::Cierra);
    cxBECtaMayor->setSelector([this]() -> std::optional<EditBusqueda::Eleccion> {
        TdConSelCtas s(this);
        if (s.exec() == PantallaModal::Ok) {
            QString t = QString::number(s.CtaMayor);
            for (int n : {s.SubCta, s.SSubCta, s.SSSubCta}) {
                if (n == 0) break;
                t += QStringLiteral("-%1").arg(n);
            }
            const QString actual = cxBECtaMayor->text();
            cxBECtaMayor->setText(actual.isEmpty() ? t : actual + QStringLiteral(",") + t);
        }
        return std::nullopt;
    });
    tipos->button(0)->setChecked(true);
    tipoElegido(0);
}

void TdConCuentasSubTipos::tipoElegido(int t)
{
    tipo = t;
    const int g = t == 0 ? 0 : t == 1 ? 1 : t == 3 ? 2 : t == 4 ? 3 : -1;
    for (int i = 0; i < 4; ++i) grupos[i]->setVisible(i == g);
    if (g >= 0) {
        subTipos[g]->button(0)->setChecked(true);
        subTipo = 0;
    }
}

void TdConCuentasSubTipos::aplicar()
{
    if (mensajes::muestra(QStringLiteral("¿Esta Seguro de Realizar la Aplicacion?"), QStringLiteral("Seguridad"),
                          mensajes::Tipo::Pregunta, mensajes::Botones::SiNo) != mensajes::Si)
        return;
    if (cxBECtaMayor->text().trimmed().isEmpty()) {
        mensajes::advierte(QStringLiteral("Indique al Menos una Cuenta"), QStringLiteral("Aviso"));
        cxBECtaMayor->setFocus();
        return;
    }
    try {
        CatalogoCuentas(*DMValdrik->IBBasesD1, instal).aplicaSubTipos(cxBECtaMayor->text(), tipo, subTipo);
        mensajes::informa(QStringLiteral("¡Aplicación de Sub-Tipos Exitosamente!"), QStringLiteral("Aviso"));
    } catch (const ErrorContable& e) {
        mensajes::advierte(e.mensaje(), QStringLiteral("Aviso"));
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    }
}
