#include "pantallas/TdConCenCosC.h"

#include "pantallas/PantallaContable.h"
#include "cencos/CentrosCostoContables.h"
#include "comun/ErrorContable.h"
#include "platform/widgets/NavegadorClaves.h"
#include "pantallas/TdConSelCenCos.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TdConCenCosC* dConCenCosC = nullptr;

namespace {
CentrosCostoContables centros() { return CentrosCostoContables(*DMValdrik->IBBasesD1, instal); }
bool nivelUsado(const QString& nombre) { return !nombre.isEmpty() && nombre != QLatin1String("Sin Nombre"); }
}  // namespace

TdConCenCosC::TdConCenCosC()
{
    auto* v = preparaPantalla(this, dConCenCosC, QStringLiteral("Catálogo de Centros de Costo"), {820, 360});
    // Esc steps back a control; only the first key field closes the screen.
    teclas()->setEsc(MapaTeclas::Accion::Anterior);
    seleccione = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto* sf = new QFormLayout(seleccione);
    for (int n = 0; n < 5; ++n) {
        auto* e = new EditBusqueda(seleccione);
        e->setObjectName(n == 0 ? QStringLiteral("vCenCos") : QStringLiteral("vDepto%1").arg(n, 2, 10, QLatin1Char('0')));
        e->setSelector([this]() -> std::optional<EditBusqueda::Eleccion> {
            abreSelector();
            return std::nullopt;
        });
        niveles[n] = e;
        sf->addRow(new QLabel(seleccione), e);
    }
    enlazaNiveles(this, teclas(), niveles, [this](int n) { enterNivel(n); }, true);
    v->addWidget(seleccione);
    auto* det = new QGroupBox(QStringLiteral("Detalle"), this);
    auto* df = new QFormLayout(det);
    cxNombre = new QLineEdit(det);
    cxNombre->setMaxLength(80);
    cxCorto = new QLineEdit(det);
    cxCorto->setMaxLength(20);
    df->addRow(QStringLiteral("Nombre:"), cxNombre);
    df->addRow(QStringLiteral("Nombre Corto:"), cxCorto);
    teclas()->setTecla(cxNombre, Qt::Key_Escape, [this] { niveles[0]->setFocus(); });
    v->addWidget(det);
    auto* bot = new QGroupBox(QStringLiteral("Botones"), this);
    auto* bh = new QHBoxLayout(bot);
    bh->addStretch();
    cxBGrabar = new QPushButton(QStringLiteral("Grabar"), bot);
    cxBBorrar = new QPushButton(QStringLiteral("Borrar"), bot);
    cxBOtro = new QPushButton(QStringLiteral("Otro"), bot);
    for (QPushButton* b : {cxBGrabar, cxBBorrar, cxBOtro}) bh->addWidget(b);
    navegador = new NavegadorClaves(bot);
    recorreClaves(
        navegador, claves_, [this] { return centros().claves(); }, [this](const auto& clave) { localizaCenCos(clave); });
    navegador->cancela = [this] { niveles[0]->setFocus(); };
    navegador->refresca = [this] {
        std::array<int, 5> k{};
        for (int i = 0; i < 5; ++i) k[i] = numero(i);
        if (hayFila_ && !nuevo_) localizaCenCos(k);
    };
    bh->insertWidget(0, navegador);
    teclas()->setTecla(cxBGrabar, Qt::Key_Escape, [this] { cxNombre->setFocus(); });
    teclas()->setTecla(cxBBorrar, Qt::Key_Escape, [this] { cxNombre->setFocus(); });
    v->addWidget(bot);
    v->addStretch();
    connect(cxBGrabar, &QPushButton::clicked, this, &TdConCenCosC::grabar);
    connect(cxBBorrar, &QPushButton::clicked, this, &TdConCenCosC::borrar);
    connect(cxBOtro, &QPushButton::clicked, this, [this] { niveles[0]->setFocus(); });
    auto edita = [this] {
        if (hayFila_ && !nuevo_) editando_ = true;
        ajustaBotones();
    };
    connect(cxNombre, &QLineEdit::textEdited, this, edita);
    connect(cxCorto, &QLineEdit::textEdited, this, edita);
    ajustaBotones();
}

void TdConCenCosC::alMostrar()
{
    const QStringList nombres = {instal.CenCos, instal.Depto01, instal.Depto02, instal.Depto03, instal.Depto04};
    if (!nivelUsado(nombres[0])) {
        setEnabled(false);
        mensajes::informa(QStringLiteral("Los Niveles de Centro de Costos Estan Desactivados"));
        return;
    }
    setEnabled(true);
    auto* f = static_cast<QFormLayout*>(seleccione->layout());
    int visibles = 0;
    for (int n = 0; n < 5; ++n) {
        const bool usado = nivelUsado(nombres[n]);
        if (auto* etiqueta = qobject_cast<QLabel*>(f->labelForField(niveles[n])))
            etiqueta->setText(nombres[n] + QStringLiteral(":"));
        f->setRowVisible(n, usado);
        visibles += usado;
    }
    seleccione->setVisible(visibles > 0);
    niveles[0]->setFocus();
}

int TdConCenCosC::numero(int n) const
{ return enteroDe(niveles[n]); }

bool TdConCenCosC::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn)
        for (int n = 0; n < 4; ++n)
            if (o == niveles[n]) {
                for (int i = n + 1; i < 5; ++i) niveles[i]->setEnabled(false);
                if (n == 0) {
                    editando_ = false;
                    hayFila_ = false;
                    nuevo_ = false;
                    ajustaBotones();
                }
            }
    return Pantalla::eventFilter(o, e);
}

void TdConCenCosC::ajustaBotones()
{
    const bool pendiente = nuevo_ || editando_;
    cxBGrabar->setEnabled(hayFila_ && pendiente);
    cxBBorrar->setEnabled(hayFila_ && !pendiente);
}

bool TdConCenCosC::localizaCenCos(const std::array<int, 5>& nivel)
{
    std::optional<CentrosCostoContables::Centro> c;
    try {
        c = centros().lee(nivel);
    } catch (const std::exception&) {
        c.reset();
    }
    if (!c) return false;
    for (int i = 0; i < 5; ++i) {
        const QSignalBlocker b(niveles[i]);
        niveles[i]->setText(QString::number(nivel[i]));
    }
    cxNombre->setText(c->nombre);
    cxCorto->setText(c->corto);
    hayFila_ = true;
    nuevo_ = false;
    editando_ = false;
    ajustaBotones();
    return true;
}

void TdConCenCosC::enterNivel(int n)
{
    tecleado_[n] = numero(n);
    std::array<int, 5> clave{};
    for (int i = 0; i <= n; ++i) clave[i] = tecleado_[i];
    if (clave[0] == 0) return;
    if (localizaCenCos(clave)) {
        if (n < 4 && clave[n] != 0) {
            niveles[n + 1]->setEnabled(true);
            niveles[n + 1]->clear();
            niveles[n + 1]->setFocus();
        } else {
            cxBOtro->setFocus();
        }
        return;
    }
    for (int i = n + 1; i < 5; ++i) tecleado_[i] = 0;
    for (int i = 0; i < 5; ++i) {
        const QSignalBlocker b(niveles[i]);
        niveles[i]->setText(QString::number(tecleado_[i]));
    }
    cxNombre->clear();
    cxCorto->clear();
    hayFila_ = true;
    nuevo_ = true;
    editando_ = false;
    ajustaBotones();
    cxNombre->setFocus();
}

void TdConCenCosC::grabar()
{
    if (!hayFila_ || !(nuevo_ || editando_)) return;
    CentrosCostoContables::Centro c;
    for (int i = 0; i < 5; ++i) c.nivel[i] = numero(i);
    c.nombre = cxNombre->text();
    c.corto = cxCorto->text();
    try {
        centros().graba(c, nuevo_);
    } catch (const std::exception& e) {
        reportaFallo(e);
        return;
    }
    nuevo_ = false;
    editando_ = false;
    ajustaBotones();
    niveles[0]->setFocus();
}

void TdConCenCosC::borrar()
{
    if (!hayFila_ || nuevo_ || editando_) return;
    std::array<int, 5> clave{};
    for (int i = 0; i < 5; ++i) clave[i] = numero(i);
    try {
        if (centros().coincidencias(clave) >= 2) {
            mensajes::muestra(QStringLiteral("Este centro de costos tiene departamentos,\nVerifiquelo por favor, Gracias!"),
                              QStringLiteral("No se permite Borrado"), mensajes::Tipo::Error);
            return;
        }
        if (mensajes::muestra(QStringLiteral("Está Seguro de Borrar?"), QStringLiteral("Borrado Definitivo"),
                              mensajes::Tipo::Pregunta, mensajes::Botones::SiNo) != mensajes::Si)
            return;
        centros().borra(clave);
    } catch (const std::exception& e) {
        reportaFallo(e);
        return;
    }
    hayFila_ = false;
    ajustaBotones();
    niveles[0]->setFocus();
}

void TdConCenCosC::abreSelector()
{
    TdConSelCenCos sel(this);
    int* destino[5] = {&sel.CenCos, &sel.Depto01, &sel.Depto02, &sel.Depto03, &sel.Depto04};
    for (int i = 0; i < 5; ++i) {
        if (niveles[i]->hasFocus()) break;
        *destino[i] = numero(i);
    }
    if (sel.exec() != PantallaModal::Ok) return;
    tecleado_ = {};
    const int elegidos[5] = {sel.CenCos, sel.Depto01, sel.Depto02, sel.Depto03, sel.Depto04};
    for (int i = 0; i < 5 && elegidos[i] != 0; ++i) {
        tecleado_[i] = elegidos[i];
        const QSignalBlocker b(niveles[i]);
        niveles[i]->setText(QString::number(elegidos[i]));
    }
    localizaCenCos(tecleado_);
    cxBOtro->setFocus();
}
