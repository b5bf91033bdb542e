#include "catalogs/TdCliDeduccionC.h"

#include "platform/dataset/ConjuntoDatos.h"
#include "platform/dataset/EnlaceDatos.h"
#include "platform/db/FbDatabase.h"
#include "platform/widgets/EditNumerico.h"
#include "runtime/RegistroClases.h"
#include "settings/Vldinsta.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace {

struct ClaveSat {
    const char* codigo;
    const char* nombre;
};
constexpr ClaveSat kClaves[] = {{"001", "ISR"}, {"002", "IVA"}, {"003", "IEPS"}};

}  // namespace

TdCliDeduccionC::TdCliDeduccionC(QWidget* padre) : CatalogoRejilla(padre)
{
    setWindowTitle(QStringLiteral("Deducciones de Cliente"));
    auto* f = new QFormLayout;
    auto* vCodigo = new EditNumerico(this);
    vCodigo->setObjectName(QStringLiteral("vCodigo"));
    vCodigo->setDecimales(0);
    auto* vNombre = new QLineEdit(this);
    vNombre->setObjectName(QStringLiteral("vNombre"));
    vNombre->setMaxLength(20);
    auto* vCorto = new QLineEdit(this);
    vCorto->setObjectName(QStringLiteral("vCorto"));
    vCorto->setMaxLength(6);
    auto* vImpto = new EditNumerico(this);
    vImpto->setObjectName(QStringLiteral("vImptoN"));
    vImpto->setDecimales(10);
    vImpto->setFormato(QStringLiteral(",0.00%;-,0.00%"));
    vClaveSAT = new QComboBox(this);
    vClaveSAT->setObjectName(QStringLiteral("vClaveSAT"));
    for (const ClaveSat& c : kClaves)
        vClaveSAT->addItem(QString::fromLatin1(c.nombre), QString::fromLatin1(c.codigo));
    vFactorSAT = new QComboBox(this);
    vFactorSAT->setObjectName(QStringLiteral("vFactorSAT"));
    vFactorSAT->addItems({QStringLiteral("Tasa"), QStringLiteral("Cuota")});
    f->addRow(QStringLiteral("Codigo:"), vCodigo);
    f->addRow(QStringLiteral("Nombre:"), vNombre);
    f->addRow(QStringLiteral("Corto:"), vCorto);
    f->addRow(QStringLiteral("Impuesto:"), vImpto);
    f->addRow(QStringLiteral("Clave SAT:"), vClaveSAT);
    f->addRow(QStringLiteral("Factor SAT:"), vFactorSAT);
    detalle()->addLayout(f);
    detalle()->addStretch();
    setCampoInicial(vCodigo);
    enlace()->enlaza(vCodigo, QStringLiteral("CODIGO"));
    enlace()->enlaza(vNombre, QStringLiteral("NOMBRE"));
    enlace()->enlaza(vCorto, QStringLiteral("CORTO"));
    enlace()->enlaza(vImpto, QStringLiteral("IMPTON"));

    // The drop-downs show a name and keep the code (Clave SAT) or the text (Factor SAT).
    auto escribe = [this](const char* campo, const QString& valor) {
        ConjuntoDatos* c = datos();
        if (!c->active() || c->fieldByName(QString::fromLatin1(campo)).asString() == valor) return;
        if (!c->editando()) c->edit();
        c->fieldByName(QString::fromLatin1(campo)).setString(valor);
    };
    connect(vClaveSAT, &QComboBox::activated, this,
            [this, escribe](int i) { escribe("CLAVESAT", vClaveSAT->itemData(i).toString()); });
    connect(vFactorSAT, &QComboBox::activated, this,
            [this, escribe](int i) { escribe("FACTORSAT", vFactorSAT->itemText(i)); });
    connect(datos(), &ConjuntoDatos::registroCambiado, this, &TdCliDeduccionC::muestraCombos);
    resize(820, 420);
}

void TdCliDeduccionC::muestraCombos()
{
    ConjuntoDatos* c = datos();
    const bool hay = c->active() && (!c->isEmpty() || c->editando());
    vClaveSAT->setCurrentIndex(hay ? vClaveSAT->findData(c->fieldByName(QStringLiteral("CLAVESAT")).asString()) : -1);
    vFactorSAT->setCurrentIndex(hay ? vFactorSAT->findText(c->fieldByName(QStringLiteral("FACTORSAT")).asString()) : -1);
}

QString TdCliDeduccionC::referencias()
{
    // Customers name up to two deductions.
    QString clientes;
    try {
        clientes = instal.nombreTabla(QStringLiteral("CLIEN_"));
    } catch (const std::exception&) {
        return QString();
    }
    const int codigo = datos()->fieldByName(QStringLiteral("CODIGO")).asInteger();
    FbTransaction tr(datos()->database(), FbTransaction::Modo::SoloLectura);
    FbQuery q(datos()->database(), &tr);
    q.setSQL(QStringLiteral("select first 1 Codigo from %1 where Deduccion = :d or Deduccion2 = :d").arg(clientes));
    q.paramByName(QStringLiteral("d")).setInteger(codigo);
    q.open();
    if (q.eof()) return QString();
    return QStringLiteral("La deducción %1 está asignada al cliente %2; no se puede borrar.")
        .arg(codigo)
        .arg(q.fieldByName(QStringLiteral("CODIGO")).asInteger());
}

VALDRIK_REGISTRA_CLASE_WIDGET(TdCliDeduccionC);
