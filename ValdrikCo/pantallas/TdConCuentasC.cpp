#include "pantallas/TdConCuentasC.h"

#include "pantallas/PantallaContable.h"
#include "comun/ErrorContable.h"
#include "platform/widgets/NavegadorClaves.h"
#include "pantallas/TdConCuentasSubTipos.h"
#include "pantallas/TdConSelCtas.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/TDMValdrik.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

TdConCuentasC* dConCuentasC = nullptr;

namespace {

QButtonGroup* grupo(QWidget* padre, QBoxLayout* caja, const QStringList& textos, const QList<int>& codigos)
{
    auto* g = new QButtonGroup(padre);
    for (int i = 0; i < textos.size(); ++i) {
        auto* r = new QRadioButton(textos[i], padre);
        g->addButton(r, codigos.value(i, i));
        caja->addWidget(r);
    }
    caja->addStretch();
    return g;
}

QGroupBox* caja(const QString& titulo, QWidget* padre, QHBoxLayout*& fila)
{
    auto* g = new QGroupBox(titulo, padre);
    fila = new QHBoxLayout(g);
    return g;
}

void marca(QButtonGroup* g, int codigo)
{
    if (QAbstractButton* b = g->button(codigo)) b->setChecked(true);
}

}  // namespace

TdConCuentasC::TdConCuentasC()
{
    auto* v = preparaPantalla(this, dConCuentasC, QStringLiteral("Mantenimiento a Catálogo de Cuentas Contables"), {980, 640});
    // Esc steps back a control; only the first key field closes the screen.
    teclas()->setEsc(MapaTeclas::Accion::Anterior);

    auto* barra = new QToolBar(QStringLiteral("Menu"), this);
    QAction* accSubTipos = barra->addAction(QStringLiteral("Sub-Tipo por Rangos"));
    QAction* sep = barra->addAction(QStringLiteral("|"));
    sep->setEnabled(false);
    QAction* imprime = barra->addAction(QStringLiteral("Imprimir Cat."));
    connect(accSubTipos, &QAction::triggered, this, [this] {
        TdConCuentasSubTipos d(this);
        d.exec();
    });
    // The print dialog of the chart belongs to the range reports, not built yet; it says
    // so as the main window does for its own options.
    connect(imprime, &QAction::triggered, this, [imprime] {
        mensajes::informa(QStringLiteral("La pantalla «%1» aún no está disponible.").arg(imprime->text()));
    });
    v->addWidget(barra);

    auto* sel = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto* sf = new QHBoxLayout(sel);
    sf->addWidget(new QLabel(QStringLiteral("Codificación Contable:"), sel));
    for (int n = 0; n < 5; ++n) {
        auto* e = new EditBusqueda(sel);
        e->setObjectName(QStringLiteral("cxBE%1").arg(n + 1));
        if (n < 4) {
            e->setMaxLength(5);
        } else {
            e->setTeclaBoton(EditBusqueda::SinTecla);
        }
        e->setSelector([this, n]() -> std::optional<EditBusqueda::Eleccion> {
            abreSelector(n);
            return std::nullopt;
        });
        cxBE[n] = e;
        sf->addWidget(e);
    }
    enlazaNiveles(this, teclas(), cxBE, [this](int n) { enterNivel(n); }, true);
    sf->addStretch();
    v->addWidget(sel);

    auto* det = new QGroupBox(QStringLiteral("Detalle"), this);
    auto* dv = new QGridLayout(det);
    cxNombre = new QLineEdit(det);
    cxNombre->setMaxLength(80);
    cxNomExt = new QLineEdit(det);
    cxNomExt->setMaxLength(80);
    dv->addWidget(new QLabel(QStringLiteral("Descripción:"), det), 0, 0);
    dv->addWidget(cxNombre, 0, 1);
    dv->addWidget(new QLabel(QStringLiteral("Descripción Extranjera:"), det), 1, 0);
    dv->addWidget(cxNomExt, 1, 1);
    teclas()->setTecla(cxNombre, Qt::Key_Escape, [this] { cxBE[0]->setFocus(); });
    QHBoxLayout* f = nullptr;
    auto* gAdic = caja(QStringLiteral("Adicionales:"), det, f);
    adicionales = grupo(gAdic, f, {"Ninguna", "Bancos", "Rec. IVA", "CxP y CxC", "Retenciones"}, {0, 1, 2, 3, 5});
    dv->addWidget(gAdic, 2, 0, 1, 1);
    auto* gDiv = caja(QStringLiteral("Divisa:"), det, f);
    divisa = grupo(gDiv, f, {"Moneda Nacional", "Moneda Extranjera"}, {0, 1});
    dv->addWidget(gDiv, 2, 1, 1, 1);

    grupoMayor = new QGroupBox(det);
    auto* mv = new QVBoxLayout(grupoMayor);
    auto* gTipo = caja(QStringLiteral("Tipo:"), grupoMayor, f);
    tipo = grupo(gTipo, f, {"Activo", "Pasivo", "Capital", "Ingresos", "Egresos", "Orden"}, {0, 1, 2, 3, 4, 5});
    mv->addWidget(gTipo);
    const QStringList titulos = {"Clasificación:", " Sub-Tipo", "Subclasificación:", "Sub-Tipo"};
    const QList<QStringList> opciones = {{"Circulante", "Fijo", "Diferido"},
                                         {"Corto Plazo", "Largo Plazo", "Diferido"},
                                         {"Ventas", "Costo de Ventas"},
                                         {"Gastos", "Otros Gastos"}};
    for (int i = 0; i < 4; ++i) {
        gruposSubTipo[i] = caja(titulos[i], grupoMayor, f);
        subTipos[i] = grupo(gruposSubTipo[i], f, opciones[i], {0, 1, 2});
        mv->addWidget(gruposSubTipo[i]);
    }
    auto* gNat = caja(QStringLiteral("Naturaleza:"), grupoMayor, f);
    naturaleza = grupo(gNat, f, {"Deudora", "Acreedora"}, {0, 1});
    mv->addWidget(gNat);
    auto* gCat = caja(QStringLiteral("Usar Catálogo:"), grupoMayor, f);
    usarCatalogo = grupo(gCat, f, {"Ninguno", "Clientes", "Proveedores", "Directorio"}, {0, 1, 2, 3});
    mv->addWidget(gCat);
    dv->addWidget(grupoMayor, 3, 0, 1, 2);
    dv->setRowStretch(4, 1);
    v->addWidget(det, 1);

    auto* abajo = new QHBoxLayout();
    cxCenCos = new QCheckBox(QStringLiteral("Activar Centro de Costos"), this);
    abajo->addWidget(cxCenCos);
    abajo->addWidget(new QLabel(QStringLiteral("Agrupador SAT"), this));
    cxAgrupaSat = new QComboBox(this);
    cxAgrupaSat->setMaxVisibleItems(10);
    cxAgrupaSat->setMinimumWidth(320);
    abajo->addWidget(cxAgrupaSat);
    abajo->addStretch();
    navegador = new NavegadorClaves(this);
    recorreClaves(
        navegador, claves_, [this] { return catalogo().claves(); }, [this](const auto& clave) { localizaCuenta(clave); });
    navegador->cancela = [this] {
        if (nueva_ || editando_) {
            if (actual_.clave.vacia() || !localizaCuenta(actual_.clave)) otro();
        }
    };
    navegador->refresca = [this] {
        if (hayFila_ && !nueva_) localizaCuenta(actual_.clave);
    };
    abajo->addWidget(navegador);
    cxBGrabar = new QPushButton(QStringLiteral("Grabar"), this);
    cxBBorrar = new QPushButton(QStringLiteral("Borrar"), this);
    cxBOtro = new QPushButton(QStringLiteral("Otro"), this);
    for (QPushButton* b : {cxBGrabar, cxBBorrar, cxBOtro}) {
        abajo->addWidget(b);
        teclas()->setTecla(b, Qt::Key_Escape, [this] { cxNombre->setFocus(); });
    }
    v->addLayout(abajo);
    connect(cxBGrabar, &QPushButton::clicked, this, &TdConCuentasC::grabar);
    connect(cxBBorrar, &QPushButton::clicked, this, &TdConCuentasC::borrar);
    connect(cxBOtro, &QPushButton::clicked, this, &TdConCuentasC::otro);
    connect(tipo, &QButtonGroup::idClicked, this, [this] { tipoCambio(); });

    // Typing into a data field of a located account starts its edit.
    auto edita = [this] {
        if (hayFila_ && !nueva_) editando_ = true;
        ajustaBotones();
    };
    connect(cxNombre, &QLineEdit::textEdited, this, edita);
    connect(cxNomExt, &QLineEdit::textEdited, this, edita);
    const QList<QButtonGroup*> grupos = {adicionales, divisa, tipo, naturaleza, usarCatalogo,
                                         subTipos[0], subTipos[1], subTipos[2], subTipos[3]};
    for (QButtonGroup* g : grupos)
        connect(g, &QButtonGroup::idClicked, this, edita);
    connect(cxCenCos, &QCheckBox::clicked, this, edita);
    connect(cxAgrupaSat, qOverload<int>(&QComboBox::activated), this, edita);
    ajustaBotones();
}

CatalogoCuentas TdConCuentasC::catalogo() const { return CatalogoCuentas(*DMValdrik->IBBasesD1, instal); }

void TdConCuentasC::alMostrar()
{
    cxCenCos->setVisible(!instal.CenCos.isEmpty() && instal.CenCos != QLatin1String("Sin Nombre"));
    cxAgrupaSat->clear();
    cxAgrupaSat->addItem(QString(), QString());
    try {
        FbTransaction tr(*DMValdrik->IBBasesD1, FbTransaction::Modo::SoloLectura);
        FbQuery q(*DMValdrik->IBBasesD1, &tr);
        q.setSQL(QStringLiteral("SELECT Codigo, Nombre FROM %1 ORDER BY Codigo")
                     .arg(instal.nombreTabla(QStringLiteral("CONCA_"))));
        for (q.open(); !q.eof(); q.next())
            cxAgrupaSat->addItem(q.field(1).asString() + QStringLiteral("  [") + q.field(0).asString() +
                                     QStringLiteral("]"),
                                 q.field(0).asString());
    } catch (const std::exception&) {
        // without the SAT catalogue the list stays empty; the account can still be kept
    }
    tipoCambio();
    cxBE[0]->setFocus();
}

int TdConCuentasC::numero(int n) const
{ return enteroDe(cxBE[n]); }

bool TdConCuentasC::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn)
        for (int n = 0; n < 4; ++n)
            if (o == cxBE[n]) entraNivel(n);
    return Pantalla::eventFilter(o, e);
}

void TdConCuentasC::entraNivel(int n)
{
    for (int i = n + 1; i < 5; ++i) cxBE[i]->setEnabled(false);
    if (n == 0) {
        // Back at the first level: whatever was pending is abandoned.
        editando_ = false;
        hayFila_ = false;
        ajustaBotones();
    }
}

void TdConCuentasC::enterNivel(int n)
{
    for (int i = 0; i <= n; ++i) tecleada_.nivel[i] = numero(i);
    for (int i = n + 1; i < ClaveCuenta::kNiveles; ++i) tecleada_.nivel[i] = 0;
    if (n > 0) cxCenCos->hide();
    if (tecleada_.nivel[0] == 0) return;
    if (localizaCuenta(tecleada_.recorta(n + 1))) {
        if (n == 0) cxCenCos->setVisible(true);
        if (n < 4 && tecleada_.nivel[n] != 0) {
            cxBE[n + 1]->setEnabled(true);
            cxBE[n + 1]->clear();
            cxBE[n + 1]->setFocus();
        } else {
            cxBOtro->setFocus();
        }
        return;
    }
    // Not in the chart: a new account at this level, inheriting from its major account.
    Cuenta c;
    try {
        c = catalogo().nueva(tecleada_, &actual_);
    } catch (const std::exception& e) {
        mensajes::error(QString::fromLocal8Bit(e.what()));
        return;
    }
    nueva_ = true;
    editando_ = false;
    hayFila_ = true;
    muestra(c);
    grupoMayor->setVisible(n == 0);
    cxCenCos->setVisible(n == 0);
    ajustaBotones();
    cxNombre->setFocus();
}

bool TdConCuentasC::localizaCuenta(const ClaveCuenta& clave)
{
    std::optional<Cuenta> c;
    try {
        c = catalogo().lee(clave);
    } catch (const std::exception&) {
        c.reset();
    }
    if (!c) return false;
    nueva_ = false;
    editando_ = false;
    hayFila_ = true;
    muestra(*c);
    ajustaBotones();
    return true;
}

void TdConCuentasC::muestra(const Cuenta& c)
{
    actual_ = c;
    for (int i = 0; i < 5; ++i) {
        const QSignalBlocker b(cxBE[i]);
        cxBE[i]->setText(QString::number(c.clave.nivel[i]));
    }
    cxNombre->setText(c.nombre);
    cxNomExt->setText(c.nomExt);
    marca(adicionales, c.operAdic);
    marca(divisa, c.divisa);
    marca(tipo, c.tipoCta);
    for (QButtonGroup* g : subTipos) marca(g, c.subTipo);
    marca(naturaleza, c.naturaleza);
    marca(usarCatalogo, c.tomaCat);
    cxCenCos->setChecked(c.cenCos == 1);
    cxAgrupaSat->setCurrentIndex(std::max(0, cxAgrupaSat->findData(c.agrupaSAT)));
    grupoMayor->setVisible(c.clave.profundidad() == 1);
    tipoCambio();
}

void TdConCuentasC::tipoCambio()
{
    const int t = tipo->checkedId() < 0 ? 0 : tipo->checkedId();
    const int visible = t == 0 ? 0 : t == 1 ? 1 : t == 3 ? 2 : t == 4 ? 3 : -1;
    for (int i = 0; i < 4; ++i) gruposSubTipo[i]->setVisible(i == visible);
    // A new account's sub-type starts at the first choice of its type.
    if (nueva_ && visible >= 0 && sender() == tipo) marca(subTipos[visible], 0);
}

Cuenta TdConCuentasC::leePantalla() const
{
    Cuenta c = actual_;
    for (int i = 0; i < 5; ++i) c.clave.nivel[i] = numero(i);
    for (int i = 5; i < ClaveCuenta::kNiveles; ++i) c.clave.nivel[i] = 0;
    c.nombre = cxNombre->text();
    c.nomExt = cxNomExt->text();
    c.operAdic = std::max(0, adicionales->checkedId());
    c.divisa = std::max(0, divisa->checkedId());
    if (c.clave.profundidad() == 1) {
        c.tipoCta = std::max(0, tipo->checkedId());
        const int t = c.tipoCta;
        const int g = t == 0 ? 0 : t == 1 ? 1 : t == 3 ? 2 : t == 4 ? 3 : -1;
        c.subTipo = g >= 0 ? std::max(0, subTipos[g]->checkedId()) : c.subTipo;
        c.naturaleza = std::max(0, naturaleza->checkedId());
        c.tomaCat = std::max(0, usarCatalogo->checkedId());
        c.cenCos = cxCenCos->isChecked() ? 1 : 0;
    }
    c.agrupaSAT = cxAgrupaSat->currentData().toString();
    return c;
}

QString TdConCuentasC::dameClaveCuenta() const
{
    return QStringLiteral("CC:%1 - %2 - %3 - %4 - %5")
        .arg(cxBE[0]->text(), cxBE[1]->text(), cxBE[2]->text(), cxBE[3]->text(), cxBE[4]->text());
}

void TdConCuentasC::ajustaBotones()
{
    const bool pendiente = nueva_ || editando_;
    cxBGrabar->setEnabled(hayFila_ && pendiente);
    cxBBorrar->setEnabled(hayFila_ && !pendiente);
}

void TdConCuentasC::grabar()
{
    if (!hayFila_ || !(nueva_ || editando_)) return;
    const QString texto = nueva_ ? QStringLiteral("Grabando datos de Cuenta Contable")
                                 : QStringLiteral("Editando datos de Cuenta Contable");
    const Cuenta c = leePantalla();
    try {
        catalogo().graba(c, nueva_);
    } catch (const std::exception& e) {
        reportaFallo(e);
        return;
    }
    if (DMValdrik->logActividad)
        DMValdrik->logActividad->guardaRegistro(1, texto, QStringLiteral(__FILE__), __LINE__, dameClaveCuenta(), 0,
                                                QString(), 0);
    nueva_ = false;
    editando_ = false;
    actual_ = c;
    ajustaBotones();
    cxBE[0]->setFocus();
}

void TdConCuentasC::borrar()
{
    if (!hayFila_ || nueva_ || editando_) return;
    ClaveCuenta clave;
    for (int i = 0; i < 5; ++i) clave.nivel[i] = numero(i);
    try {
        if (catalogo().tieneSubNiveles(clave)) {
            mensajes::muestra(QStringLiteral("Esta cuenta tiene subniveles,\nVerifiquelo por favor, Gracias!"),
                              QStringLiteral("No se permite Borrado"), mensajes::Tipo::Error);
            return;
        }
        if (DMValdrik->logActividad)
            DMValdrik->logActividad->guardaRegistro(1, QStringLiteral("Borrando Cuenta Contable"),
                                                    QStringLiteral(__FILE__), __LINE__, dameClaveCuenta(), 0,
                                                    QString(), 0);
        if (mensajes::muestra(QStringLiteral("Está Seguro de Borrar?"), QStringLiteral("Borrado Definitivo"),
                              mensajes::Tipo::Pregunta, mensajes::Botones::SiNo) != mensajes::Si)
            return;
        catalogo().borra(clave);
    } catch (const std::exception& e) {
        reportaFallo(e);
        return;
    }
    hayFila_ = false;
    nueva_ = false;
    ajustaBotones();
    cxBE[0]->setFocus();
}

void TdConCuentasC::otro()
{
    cxBE[0]->setFocus();
}

void TdConCuentasC::abreSelector(int n)
{
    TdConSelCtas sel(this);
    const bool vacioConFoco = cxBE[0]->hasFocus() && cxBE[0]->text().trimmed().isEmpty();
    sel.CtaMayor = vacioConFoco ? 0 : numero(0);
    if (sel.exec() == PantallaModal::Ok) {
        tecleada_ = ClaveCuenta();
        const int niveles[5] = {sel.CtaMayor, sel.SubCta, sel.SSubCta, sel.SSSubCta, sel.SubCta05};
        for (int i = 0; i < 5 && niveles[i] != 0; ++i) {
            const QSignalBlocker b(cxBE[i]);
            cxBE[i]->setText(QString::number(niveles[i]));
            tecleada_.nivel[i] = niveles[i];
        }
        localizaCuenta(tecleada_);
        cxBOtro->setFocus();
    }
    cxCenCos->setVisible(tecleada_.nivel[0] >= 1 && tecleada_.profundidad() == 1);
}
