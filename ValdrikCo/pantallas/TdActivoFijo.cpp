#include "pantallas/TdActivoFijo.h"

#include "pantallas/PantallaContable.h"
#include "comun/ErrorContable.h"
#include "platform/widgets/NavegadorClaves.h"
#include "pantallas/TdConSelCtas.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/FechaNula.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TdActivoFijo* dActivoFijo = nullptr;

namespace {
QString importe(double v) { return QLocale(QLocale::English).toString(v, 'f', 2); }
QDoubleSpinBox* monto(QWidget* padre, double maximo = 1e12)
{
    auto* s = new QDoubleSpinBox(padre);
    s->setRange(0, maximo);
    s->setDecimals(2);
    s->setGroupSeparatorShown(true);
    s->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return s;
}
QLabel* cifra(QWidget* padre)
{
    auto* l = new QLabel(QStringLiteral("0.00"), padre);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(110);
    return l;
}
}  // namespace

TdActivoFijo::TdActivoFijo()
{
    auto* v = preparaPantalla(this, dActivoFijo, QStringLiteral("Activos Fijos"), {1200, 700});
    // Esc steps back a control; only the first key field closes the screen.
    teclas()->setEsc(MapaTeclas::Accion::Anterior);

    auto* gk = new QGroupBox(QStringLiteral("Activo Fijo"), this);
    auto* kh = new QHBoxLayout(gk);
    kh->addWidget(new QLabel(QStringLiteral("Cuenta Mayor:"), gk));
    for (int n = 0; n < 5; ++n) {
        auto* e = new EditBusqueda(gk);
        e->setText(QStringLiteral("0"));
        e->setMaximumWidth(110);
        e->setSelector([this]() -> std::optional<EditBusqueda::Eleccion> {
            abreSelector();
            return std::nullopt;
        });
        niveles[n] = e;
        kh->addWidget(e);
    }
    enlazaNiveles(this, teclas(), niveles, [this](int n) { enterNivel(n); }, false);
    kh->addStretch();
    v->addWidget(gk);

    auto* cuerpo = new QGridLayout();
    auto* gd = new QGroupBox(QStringLiteral("Detalle del Activo"), this);
    auto* df = new QGridLayout(gd);
    cxNombre = new QLineEdit(gd);
    cxNombre->setMaxLength(80);
    connect(cxNombre, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int p = cxNombre->cursorPosition();
        cxNombre->setText(t.toUpper());
        cxNombre->setCursorPosition(p);
    });
    cxUltimoNivel = new QCheckBox(QStringLiteral("Último Nivel"), gd);
    cxVidaUtil = new QSpinBox(gd);
    cxVidaUtil->setRange(0, 1000);
    cxVidaUtil->setButtonSymbols(QAbstractSpinBox::NoButtons);
    df->addWidget(new QLabel(QStringLiteral("Nombre:"), gd), 0, 0);
    df->addWidget(cxNombre, 0, 1, 1, 3);
    df->addWidget(cxUltimoNivel, 1, 1);
    df->addWidget(new QLabel(QStringLiteral("Vida Util:"), gd), 1, 2);
    df->addWidget(cxVidaUtil, 1, 3);
    auto grupoPoliza = [this, gd](const QString& titulo, FechaNula*& fecha, QLineEdit*& poliza, FechaNula*& fechaPol,
                                  const QString& etiquetaFechaPol) {
        auto* g = new QGroupBox(titulo, gd);
        auto* f = new QFormLayout(g);
        fecha = new FechaNula(g);
        poliza = new QLineEdit(g);
        poliza->setMaxLength(40);
        fechaPol = new FechaNula(g);
        f->addRow(QStringLiteral("Fecha:"), fecha);
        f->addRow(QStringLiteral("Poliza:"), poliza);
        f->addRow(etiquetaFechaPol, fechaPol);
        detalle_ << g;
        return g;
    };
    df->addWidget(grupoPoliza(QStringLiteral("Adquisición"), adqFec, adqPol, adqPolFec, QStringLiteral("Fecha Poliza")), 2, 0, 1, 2);
    df->addWidget(grupoPoliza(QStringLiteral("Baja"), bajaFec, bajaPol, bajaPolFec, QStringLiteral("Fecha Poliza:")), 2, 2, 1, 2);
    auto* gi = new QGroupBox(gd);
    auto* fi = new QFormLayout(gi);
    importeDed = monto(gi);
    ctoRepo = monto(gi);
    importeNoDed = monto(gi);
    fi->addRow(QStringLiteral("Importe Deducible:"), importeDed);
    fi->addRow(QStringLiteral("Importe Reposición:"), ctoRepo);
    fi->addRow(QStringLiteral("Importe No Deducible:"), importeNoDed);
    detalle_ << gi;
    df->addWidget(gi, 3, 0, 1, 4);
    cuerpo->addWidget(gd, 0, 0, 2, 1);

    auto* ga = new QGroupBox(QStringLiteral("Asignado"), this);
    auto* fa = new QGridLayout(ga);
    fecAsigna = new FechaNula(ga);
    cxCenCos = new QLineEdit(ga);
    cxLCC = new QLabel(ga);
    cxDepto = new QLineEdit(ga);
    cxLDepto = new QLabel(ga);
    fa->addWidget(new QLabel(QStringLiteral("Fecha:"), ga), 0, 0);
    fa->addWidget(fecAsigna, 0, 1);
    fa->addWidget(new QLabel(QStringLiteral("Centro de Costo:"), ga), 1, 0);
    fa->addWidget(cxCenCos, 1, 1);
    fa->addWidget(cxLCC, 1, 2);
    fa->addWidget(new QLabel(QStringLiteral("Departamento:"), ga), 2, 0);
    fa->addWidget(cxDepto, 2, 1);
    fa->addWidget(cxLDepto, 2, 2);
    fa->setColumnStretch(2, 1);
    connect(cxCenCos, &QLineEdit::editingFinished, this,
            [this] { cxLCC->setText(activos().nombreCatalogo("CENCO_", cxCenCos->text().toInt())); });
    connect(cxDepto, &QLineEdit::editingFinished, this,
            [this] { cxLDepto->setText(activos().nombreCatalogo("DEPEM_", cxDepto->text().toInt())); });
    detalle_ << ga;
    cuerpo->addWidget(ga, 0, 1);

    auto* gv = new QGroupBox(QStringLiteral("Vehículo"), this);
    auto* fv = new QGridLayout(gv);
    const QStringList etiquetas = {"Marca:", "Modelo:", "Placas:", "Serie:", "Motor:", "Chasis:"};
    for (int i = 0; i < 6; ++i) {
        vehiculo[i] = new QLineEdit(gv);
        vehiculo[i]->setMaxLength(40);
        fv->addWidget(new QLabel(etiquetas[i], gv), i / 2, (i % 2) * 2);
        fv->addWidget(vehiculo[i], i / 2, (i % 2) * 2 + 1);
    }
    detalle_ << gv;
    cuerpo->addWidget(gv, 1, 1);

    auto* gc = new QGroupBox(QStringLiteral("Contabilización"), this);
    auto* ch = new QHBoxLayout(gc);
    auto par = [gc, ch](const QString& titulo, QLineEdit*& cargo, QLineEdit*& abono) {
        auto* g = new QGroupBox(titulo, gc);
        auto* f = new QFormLayout(g);
        cargo = new QLineEdit(g);
        abono = new QLineEdit(g);
        cargo->setMaxLength(40);
        abono->setMaxLength(40);
        f->addRow(QStringLiteral("Cargo:"), cargo);
        f->addRow(QStringLiteral("Abono:"), abono);
        ch->addWidget(g);
    };
    par(QStringLiteral("Cuentas Gasto"), gastosCargo, gastosAbono);
    par(QStringLiteral("Cuenta Orden"), ordenCargo, ordenAbono);
    cuerpo->addWidget(gc, 2, 0);

    auto* gp = new QGroupBox(QStringLiteral("Depreciación al periodo actual"), this);
    auto* fp = new QGridLayout(gp);
    porcDepre = monto(gp, 100);
    porcDepre->setSuffix(QStringLiteral("%"));
    mesesActual = cifra(gp);
    mesesActual->setText(QStringLiteral("0"));
    ejercicioAnterior = cifra(gp);
    acumuladoActual = cifra(gp);
    importeActual = cifra(gp);
    actualizada = cifra(gp);
    porDepreciar = cifra(gp);
    const QList<QPair<QString, QWidget*>> campos = {{"Porcentaje Anual:", porcDepre},
                                                     {"Meses Ejercicio Actual", mesesActual},
                                                     {"Ejercicio Anterior:", ejercicioAnterior},
                                                     {"Acumulado Actual", acumuladoActual},
                                                     {"Importe Ejercicio Actual:", importeActual},
                                                     {"Actualizada:", actualizada},
                                                     {"Por depreciar:", porDepreciar}};
    for (int i = 0; i < campos.size(); ++i) {
        fp->addWidget(new QLabel(campos[i].first, gp), i / 2, (i % 2) * 2);
        fp->addWidget(campos[i].second, i / 2, (i % 2) * 2 + 1);
    }
    cuerpo->addWidget(gp, 2, 1);
    v->addLayout(cuerpo, 1);

    auto* botones = new QHBoxLayout();
    navegador = new NavegadorClaves(this);
    recorreClaves(
        navegador, claves_, [this] { return activos().claves(); }, [this](const auto& clave) { localizaActivo(clave); });
    navegador->cancela = [this] { niveles[0]->setFocus(); };
    navegador->refresca = [this] {
        ClaveCuenta k;
        for (int i = 0; i < 5; ++i) k.nivel[i] = numero(i);
        if (hayFila_ && !nuevo_) localizaActivo(k);
    };
    botones->addWidget(navegador);
    botones->addStretch();
    cxBGrabar = new QPushButton(QStringLiteral("Grabar"), this);
    cxBBorrar = new QPushButton(QStringLiteral("Borrar"), this);
    cxBOtro = new QPushButton(QStringLiteral("Otro"), this);
    for (QPushButton* b : {cxBGrabar, cxBBorrar, cxBOtro}) {
        botones->addWidget(b);
        teclas()->setTecla(b, Qt::Key_Escape, [this] { cxNombre->setFocus(); });
    }
    v->addLayout(botones);
    teclas()->setTecla(cxNombre, Qt::Key_Escape, [this] { niveles[0]->setFocus(); });
    connect(cxBGrabar, &QPushButton::clicked, this, &TdActivoFijo::grabar);
    connect(cxBBorrar, &QPushButton::clicked, this, &TdActivoFijo::borrar);
    connect(cxBOtro, &QPushButton::clicked, this, [this] { niveles[0]->setFocus(); });
    connect(cxUltimoNivel, &QCheckBox::toggled, this, &TdActivoFijo::ultimoNivel);

    auto edita = [this] {
        if (hayFila_ && !nuevo_) editando_ = true;
        ajustaBotones();
    };
    for (QLineEdit* l : {cxNombre, adqPol, bajaPol, cxCenCos, cxDepto, gastosCargo, gastosAbono, ordenCargo, ordenAbono})
        connect(l, &QLineEdit::textEdited, this, edita);
    for (QLineEdit* l : vehiculo) connect(l, &QLineEdit::textEdited, this, edita);
    for (QDoubleSpinBox* s : {importeDed, ctoRepo, importeNoDed, porcDepre})
        connect(s, &QDoubleSpinBox::editingFinished, this, edita);
    connect(cxVidaUtil, &QSpinBox::editingFinished, this, edita);
    connect(cxUltimoNivel, &QCheckBox::clicked, this, edita);
    for (FechaNula* f : {adqFec, adqPolFec, bajaFec, bajaPolFec, fecAsigna})
        connect(f, &FechaNula::fechaEditada, this, edita);
    ultimoNivel(false);
    ajustaBotones();
}

ActivosFijos TdActivoFijo::activos() const { return ActivosFijos(*DMValdrik->IBBasesD1, instal); }

void TdActivoFijo::alMostrar() { niveles[0]->setFocus(); }

int TdActivoFijo::numero(int n) const
{ return enteroDe(niveles[n]); }

bool TdActivoFijo::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn)
        for (int n = 0; n < 4; ++n)
            if (o == niveles[n]) {
                for (int i = n + 1; i < 5; ++i) niveles[i]->setEnabled(false);
                if (n == 0) {
                    nuevo_ = editando_ = hayFila_ = false;
                    ajustaBotones();
                }
            }
    return Pantalla::eventFilter(o, e);
}

void TdActivoFijo::ultimoNivel(bool si)
{
    for (QGroupBox* g : detalle_) g->setEnabled(si);
    porcDepre->setEnabled(si);
    cxVidaUtil->setEnabled(si);
}

void TdActivoFijo::ajustaBotones()
{
    const bool pendiente = nuevo_ || editando_;
    cxBGrabar->setEnabled(hayFila_ && pendiente);
    cxBBorrar->setEnabled(hayFila_ && !pendiente);
}

bool TdActivoFijo::localizaActivo(const ClaveCuenta& clave)
{
    std::optional<ActivoFijo> a;
    try {
        a = activos().lee(clave);
    } catch (const std::exception&) {
        a.reset();
    }
    if (!a) return false;
    nuevo_ = editando_ = false;
    hayFila_ = true;
    muestra(*a);
    ajustaBotones();
    return true;
}

void TdActivoFijo::enterNivel(int n)
{
    for (int i = 0; i <= n; ++i) tecleada_.nivel[i] = numero(i);
    for (int i = n + 1; i < ClaveCuenta::kNiveles; ++i) tecleada_.nivel[i] = 0;
    const ClaveCuenta k = tecleada_.recorta(n + 1);
    if (localizaActivo(k)) {
        if (n < 4 && k.nivel[n] != 0) {
            niveles[n + 1]->setEnabled(true);
            niveles[n + 1]->clear();
            niveles[n + 1]->setFocus();
        } else {
            cxBOtro->setFocus();
        }
        return;
    }
    ActivoFijo nuevo;
    nuevo.clave = k;
    nuevo_ = true;
    editando_ = false;
    hayFila_ = true;
    muestra(nuevo);
    ajustaBotones();
    cxNombre->setFocus();
}

void TdActivoFijo::muestra(const ActivoFijo& a)
{
    for (int i = 0; i < 5; ++i) {
        const QSignalBlocker b(niveles[i]);
        niveles[i]->setText(QString::number(a.clave.nivel[i]));
    }
    cxNombre->setText(a.nombre);
    cxUltimoNivel->setChecked(a.tipoNivel == 1);
    ultimoNivel(a.tipoNivel == 1);
    cxVidaUtil->setValue(a.vidaUtil);
    adqFec->setFechaEntera(a.adqFec);
    adqPol->setText(a.adqPol);
    adqPolFec->setFechaEntera(a.adqPolFec);
    bajaFec->setFechaEntera(a.bajaFec);
    bajaPol->setText(a.bajaPol);
    bajaPolFec->setFechaEntera(a.bajaPolFec);
    importeDed->setValue(a.importeDed);
    ctoRepo->setValue(a.ctoRepo);
    importeNoDed->setValue(a.importeNoDed);
    fecAsigna->setFechaEntera(a.fecAsigna);
    cxCenCos->setText(QString::number(a.cenCos));
    cxDepto->setText(QString::number(a.depto));
    const QString* veh[6] = {&a.vehMarca, &a.vehModelo, &a.vehNoPlaca, &a.vehSerie, &a.vehMotor, &a.vehChasis};
    for (int i = 0; i < 6; ++i) vehiculo[i]->setText(*veh[i]);
    gastosCargo->setText(a.gastosCargo);
    gastosAbono->setText(a.gastosAbono);
    ordenCargo->setText(a.ordDepActCgo);
    ordenAbono->setText(a.ordDepActAbo);
    porcDepre->setValue(a.porcDepre);
    calculaDepreciacion();
}

ActivoFijo TdActivoFijo::leePantalla() const
{
    ActivoFijo a;
    for (int i = 0; i < 5; ++i) a.clave.nivel[i] = numero(i);
    a.nombre = cxNombre->text();
    a.tipoNivel = cxUltimoNivel->isChecked() ? 1 : 0;
    a.vidaUtil = cxVidaUtil->value();
    a.adqFec = adqFec->fechaEntera();
    a.adqPol = adqPol->text();
    a.adqPolFec = adqPolFec->fechaEntera();
    a.bajaFec = bajaFec->fechaEntera();
    a.bajaPol = bajaPol->text();
    a.bajaPolFec = bajaPolFec->fechaEntera();
    a.importeDed = importeDed->value();
    a.ctoRepo = ctoRepo->value();
    a.importeNoDed = importeNoDed->value();
    a.fecAsigna = fecAsigna->fechaEntera();
    a.cenCos = cxCenCos->text().toInt();
    a.depto = cxDepto->text().toInt();
    a.vehMarca = vehiculo[0]->text();
    a.vehModelo = vehiculo[1]->text();
    a.vehNoPlaca = vehiculo[2]->text();
    a.vehSerie = vehiculo[3]->text();
    a.vehMotor = vehiculo[4]->text();
    a.vehChasis = vehiculo[5]->text();
    a.gastosCargo = gastosCargo->text();
    a.gastosAbono = gastosAbono->text();
    a.ordDepActCgo = ordenCargo->text();
    a.ordDepActAbo = ordenAbono->text();
    a.porcDepre = porcDepre->value();
    return a;
}

void TdActivoFijo::calculaDepreciacion()
{
    Depreciacion d;
    try {
        d = activos().calcula(adqFec->fechaEntera(), porcDepre->value(), importeDed->value(), instal.ConEjercicioActual,
                              instal.ConPeriodoActual);
    } catch (const FbError&) {
        d = ActivosFijos::calcula(adqFec->fechaEntera(), porcDepre->value(), importeDed->value(), 0, 0, true);
    }
    mesesActual->setText(QString::number(d.mesesActual));
    ejercicioAnterior->setText(importe(d.anterior));
    importeActual->setText(importe(d.actual));
    acumuladoActual->setText(importe(d.acumulado()));
    porDepreciar->setText(importe(d.porDepreciar));
    actualizada->clear();
}

void TdActivoFijo::grabar()
{
    if (!hayFila_ || !(nuevo_ || editando_)) return;
    const ActivoFijo a = leePantalla();
    try {
        activos().graba(a, nuevo_);
    } catch (const std::exception& e) {
        reportaFallo(e);
        return;
    }
    nuevo_ = editando_ = false;
    ajustaBotones();
    calculaDepreciacion();
    niveles[0]->setFocus();
}

void TdActivoFijo::borrar()
{
    if (!hayFila_ || nuevo_) return;
    if (mensajes::muestra(QStringLiteral("¿Desea Realmente Borrar el Activo?"), QStringLiteral("Seguridad"),
                          mensajes::Tipo::Pregunta, mensajes::Botones::SiNo) != mensajes::Si)
        return;
    ClaveCuenta k;
    for (int i = 0; i < 5; ++i) k.nivel[i] = numero(i);
    try {
        activos().borra(k);
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
        return;
    }
    hayFila_ = false;
    ajustaBotones();
    niveles[0]->setFocus();
}

void TdActivoFijo::abreSelector()
{
    TdConSelCtas sel(this);
    sel.Tabla = instal.nombreTabla(QStringLiteral("CONAF_"));
    if (!niveles[0]->hasFocus()) sel.CtaMayor = numero(0);
    if (sel.exec() != PantallaModal::Ok) return;
    tecleada_ = ClaveCuenta();
    const int n[5] = {sel.CtaMayor, sel.SubCta, sel.SSubCta, sel.SSSubCta, sel.SubCta05};
    if (n[0] == 0) return;
    for (int i = 0; i < 5 && n[i] != 0; ++i) {
        tecleada_.nivel[i] = n[i];
        niveles[i]->setText(QString::number(n[i]));
    }
    localizaActivo(tecleada_);
    cxBOtro->setFocus();
}
