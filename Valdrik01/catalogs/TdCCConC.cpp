#include "catalogs/TdCCConC.h"

#include "dialogs/SelPagos.h"
#include "platform/dataset/ConjuntoDatos.h"
#include "platform/dataset/EnlaceDatos.h"
#include "platform/db/FbDatabase.h"
#include "platform/widgets/EditBusqueda.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QLineEdit* editor(QWidget* padre, const char* nombre, int largo)
{
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromLatin1(nombre));
    e->setMaxLength(largo);
    return e;
}

}  // namespace

TdCCConC::TdCCConC(QWidget* padre) : CatalogoRejilla(padre)
{
    setWindowTitle(QStringLiteral("Mantenimiento a Conceptos"));
    try {
        tabla = instal.nombreTabla(QStringLiteral("CCCON_"));
    } catch (const std::exception&) {
    }
    auto* pestanas = new QTabWidget(this);
    auto* generales = new QWidget(pestanas);
    auto* f = new QFormLayout(generales);
    auto* vCodigo = editor(generales, "vCodigo", 9);
    auto* vNombre = editor(generales, "vNombre", 40);
    auto* vCorto = editor(generales, "vCorto", 10);
    f->addRow(QStringLiteral("Código:"), vCodigo);
    f->addRow(QStringLiteral("Nombre:"), vNombre);
    f->addRow(QStringLiteral("Corto:"), vCorto);
    auto* accion = new QWidget(generales);
    auto* fa = new QHBoxLayout(accion);
    fa->setContentsMargins(0, 0, 0, 0);
    rbCargo = new QRadioButton(QStringLiteral("Cargo"), accion);
    rbCargo->setObjectName(QStringLiteral("rbCargo"));
    rbAbono = new QRadioButton(QStringLiteral("Abono"), accion);
    rbAbono->setObjectName(QStringLiteral("rbAbono"));
    fa->addWidget(rbCargo);
    fa->addWidget(rbAbono);
    fa->addStretch();
    f->addRow(QStringLiteral("Acción:"), accion);
    auto* vForma = new EditBusqueda(generales);
    vForma->setObjectName(QStringLiteral("vCFDIFormaPago"));
    f->addRow(QStringLiteral("Forma Pago:"), vForma);
    pestanas->addTab(generales, QStringLiteral("Generales"));

    auto* conta = new QTabWidget(pestanas);
    conta->setTabPosition(QTabWidget::South);
    const char* const kPares[3][3] = {{"Total", "CODCONT", "CODCONT2"},
                                      {"Sin Impuesto", "CCSIMPC", "CCSIMPA"},
                                      {"Impuesto", "CCIMPC", "CCIMPA"}};
    for (const auto& par : kPares) {
        auto* w = new QWidget(conta);
        auto* fc = new QFormLayout(w);
        auto* cargo = editor(w, par[1], 80);
        auto* abono = editor(w, par[2], 80);
        fc->addRow(QStringLiteral("Cargo:"), cargo);
        fc->addRow(QStringLiteral("Abono:"), abono);
        enlace()->enlaza(cargo, QString::fromLatin1(par[1]));
        enlace()->enlaza(abono, QString::fromLatin1(par[2]));
        conta->addTab(w, QString::fromUtf8(par[0]));
    }
    pestanas->addTab(conta, QStringLiteral("Contabilización"));
    detalle()->addWidget(pestanas);

    setCampoInicial(vCodigo);
    enlace()->enlaza(vCodigo, QStringLiteral("CODIGO"));
    enlace()->enlaza(vNombre, QStringLiteral("NOMBRE"));
    enlace()->enlaza(vCorto, QStringLiteral("CORTO"));
    enlace()->enlaza(vForma, QStringLiteral("CFDIFORMAPAGO"));
    vForma->setSelector([this]() -> std::optional<EditBusqueda::Eleccion> {
        vFormaPagoBoton();
        return std::nullopt;
    });

    auto escribeAccion = [this](const QString& valor) {
        if (!datos()->active() || datos()->fieldByName(QStringLiteral("CARGOABONO")).asString() == valor) return;
        if (!datos()->editando()) datos()->edit();
        datos()->fieldByName(QStringLiteral("CARGOABONO")).setString(valor);
    };
    connect(rbCargo, &QRadioButton::clicked, this, [escribeAccion] { escribeAccion(QStringLiteral("C")); });
    connect(rbAbono, &QRadioButton::clicked, this, [escribeAccion] { escribeAccion(QStringLiteral("A")); });
    connect(datos(), &ConjuntoDatos::registroCambiado, this, [this] {
        asegurarAccion();
        muestraAccion();
    });
    datos()->onNewRecord = [this](ConjuntoDatos& c) {
        c.fieldByName(QStringLiteral("CODIGO")).setInteger(siguienteCodigo());
        c.fieldByName(QStringLiteral("CARGOABONO")).setString(QStringLiteral("C"));
    };
}

void TdCCConC::alMostrar()
{
    rbCargo->setText(conSigno ? QStringLiteral("Cargo (+)") : QStringLiteral("Cargo"));
    rbAbono->setText(conSigno ? QStringLiteral("Abono (-)") : QStringLiteral("Abono"));
    ConjuntoDatos* c = datos();
    try {
        if (c->transaction().inTransaction()) c->transaction().commit();
        c->close();
        c->setSelectSQL(QStringLiteral("select * from %1 order by Codigo").arg(tabla));
        c->setRefreshSQL(QStringLiteral("select * from %1 where Codigo = :CODIGO").arg(tabla));
        c->setModifySQL(QStringLiteral(
            "update %1 set Nombre = :NOMBRE, Corto = :CORTO, CargoAbono = :CARGOABONO, GenConc = :GENCONC, "
            "Opcs = :OPCS, TipMov = :TIPMOV, CodCont = :CODCONT, CodCont2 = :CODCONT2, CCSImpC = :CCSIMPC, "
            "CCSImpA = :CCSIMPA, CCImpC = :CCIMPC, CCImpA = :CCIMPA, TDocto = :TDOCTO, "
            "CFDIFormaPago = :CFDIFORMAPAGO where Codigo = :OLD_CODIGO").arg(tabla));
        c->setInsertSQL(QStringLiteral(
            "insert into %1 (Codigo, Nombre, Corto, CargoAbono, GenConc, Opcs, TipMov, CodCont, CodCont2, "
            "CCSImpC, CCSImpA, CCImpC, CCImpA, TDocto, CFDIFormaPago) values (:CODIGO, :NOMBRE, :CORTO, "
            ":CARGOABONO, :GENCONC, :OPCS, :TIPMOV, :CODCONT, :CODCONT2, :CCSIMPC, :CCSIMPA, :CCIMPC, :CCIMPA, "
            ":TDOCTO, :CFDIFORMAPAGO)").arg(tabla));
        c->setDeleteSQL(QStringLiteral("delete from %1 where Codigo = :OLD_CODIGO").arg(tabla));
        c->open();
    } catch (const FbError&) {
        // an unreadable catalog leaves the form empty
    }
    asegurarAccion();
    muestraAccion();
}

void TdCCConC::muestraAccion()
{
    const bool hay = datos()->active() && !datos()->isEmpty();
    const QString v = hay ? datos()->fieldByName(QStringLiteral("CARGOABONO")).asString() : QString();
    rbCargo->setChecked(v != QLatin1String("A"));
    rbAbono->setChecked(v == QLatin1String("A"));
}

void TdCCConC::asegurarAccion()
{
    // A concept stored without an action becomes a charge, saved only by "Grabar".
    ConjuntoDatos* c = datos();
    if (!c->active() || c->isEmpty() || c->editando()) return;
    if (!c->fieldByName(QStringLiteral("CARGOABONO")).asString().trimmed().isEmpty()) return;
    try {
        c->edit();
        c->fieldByName(QStringLiteral("CARGOABONO")).setString(QStringLiteral("C"));
    } catch (const FbError&) {
    }
}

int TdCCConC::siguienteCodigo()
{
    FbTransaction tr(datos()->database(), FbTransaction::Modo::SoloLectura);
    FbQuery q(datos()->database(), &tr);
    q.setSQL(QStringLiteral("select max(Codigo) as ULTIMO from %1").arg(tabla));
    q.open();
    return q.fieldByName(QStringLiteral("ULTIMO")).asInteger() + 1;
}

QString TdCCConC::referencias()
{
    // The movements of the same side name the concept in their Tipo.
    QString movimientos;
    try {
        const bool pagar = tabla.compare(instal.nombreTabla(QStringLiteral("CPCON_")), Qt::CaseInsensitive) == 0
                           && tabla.compare(instal.nombreTabla(QStringLiteral("CCCON_")), Qt::CaseInsensitive) != 0;
        movimientos = instal.nombreTabla(pagar ? QStringLiteral("CPMOV_") : QStringLiteral("CCMOV_"));
    } catch (const std::exception&) {
        return QString();
    }
    FbTransaction tr(datos()->database(), FbTransaction::Modo::SoloLectura);
    FbQuery q(datos()->database(), &tr);
    q.setSQL(QStringLiteral("select first 1 1 as HAY from %1 where Tipo = :tipo").arg(movimientos));
    q.paramByName(QStringLiteral("tipo")).setInteger(datos()->fieldByName(QStringLiteral("CODIGO")).asInteger());
    q.open();
    if (q.eof()) return QString();
    return QStringLiteral("El concepto %1 tiene movimientos; no se puede borrar.")
        .arg(datos()->fieldByName(QStringLiteral("CODIGO")).asInteger());
}

void TdCCConC::vFormaPagoBoton()
{
    std::unique_ptr<TdSelTipoPago> d(new TdSelTipoPago(this));
    d->setSeleccionMultiple(false);
    if (d->exec() != 1) return;
    try {
        if (!datos()->active()) return;
        if (!datos()->editando()) datos()->edit();
        datos()->fieldByName(QStringLiteral("CFDIFORMAPAGO")).setInteger(d->seleccion.toInt());
    } catch (const FbError&) {
    }
}

VALDRIK_REGISTRA_CLASE_WIDGET(TdCCConC);
