#include "catalogs/TdCountryC.h"

#include "dialogs/SelGeografia.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/EditNumerico.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "runtime/UnidadTrabajo.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

const char* const kCampos[5] = {"Pais", "Estado", "Municipio", "Poblacion", "Colonia"};
const char* const kControles[5] = {"vPais", "vEstado", "vMunicipio", "vPoblacion", "vColonia"};
const char* const kCaptions[5] = {"País:", "Estado:", "Municipio:", "Población:", "Colonia:"};
const QString kNoRegistrado = QStringLiteral("*** NO REGISTRADO ***");

FbDatabase& base()
{
    if (!DMValdrik || !DMValdrik->IBBasesD1) throw FbError(QStringLiteral("No hay una empresa abierta."));
    return *DMValdrik->IBBasesD1;
}

// A caption and its editor as one widget, so an item hides with its caption.
QWidget* renglon(QWidget* padre, const QString& caption, QWidget* editor)
{
    auto* w = new QWidget(padre);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    auto* c = new QLabel(caption, w);
    c->setMinimumWidth(150);
    l->addWidget(c);
    editor->setParent(w);
    l->addWidget(editor, 1);
    return w;
}

}  // namespace

TdCountryC::TdCountryC(QWidget* padre) : PantallaModal(padre)
{
    setWindowTitle(QStringLiteral("Estructura Política"));
    auto* raiz = new QVBoxLayout(this);

    auto* gIds = new QGroupBox(QStringLiteral("Identificadores"), this);
    auto* g = new QGridLayout(gIds);
    for (int i = 0; i < 5; ++i) {
        vCodigos[i] = new EditBusqueda(gIds);
        vCodigos[i]->setObjectName(QString::fromLatin1(kControles[i]));
        vCodigos[i]->setMaximumWidth(120);
        lNombres[i] = new QLabel(gIds);
        lNombres[i]->setObjectName(QStringLiteral("l") + QString::fromLatin1(kCampos[i]));
        g->addWidget(new QLabel(QString::fromUtf8(kCaptions[i]), gIds), i, 0);
        g->addWidget(vCodigos[i], i, 1);
        g->addWidget(lNombres[i], i, 2);
        const int nivel = i;
        vCodigos[i]->setSelector([this, nivel]() -> std::optional<EditBusqueda::Eleccion> {
            buscaNivel(nivel);
            return std::nullopt;
        });
        connect(vCodigos[i], &QLineEdit::textChanged, this, [this] {
            // Only a country row carries a nationality.
            bool abajo = false;
            for (int n = 1; n < 5; ++n) abajo = abajo || codigo(n) > 0;
            if (abajo) vRefer->clear();
            vRefer->setEnabled(!abajo);
        });
    }
    g->setColumnStretch(2, 1);
    raiz->addWidget(gIds);

    auto* gDet = new QGroupBox(QStringLiteral("Detalle"), this);
    auto* d = new QVBoxLayout(gDet);
    vNombre = new QLineEdit(gDet);
    vNombre->setObjectName(QStringLiteral("vNombre"));
    vNombre->setMaxLength(255);
    vCorto = new QLineEdit(gDet);
    vCorto->setObjectName(QStringLiteral("vCorto"));
    vCorto->setMaxLength(20);
    vRefer = new QLineEdit(gDet);
    vRefer->setObjectName(QStringLiteral("vRefer"));
    vRefer->setMaxLength(40);
    vRefer->setToolTip(QStringLiteral("Nacionalidad que se aplicará cuando se especifique un país"));
    vCodPos = new EditNumerico(gDet);
    vCodPos->setObjectName(QStringLiteral("vCodPos"));
    vCodPos->setDecimales(0);
    vClaveSAT = new QComboBox(gDet);
    vClaveSAT->setObjectName(QStringLiteral("vClaveSAT"));
    d->addWidget(renglon(gDet, QStringLiteral("Nombre:"), vNombre));
    d->addWidget(renglon(gDet, QStringLiteral("Corto:"), vCorto));
    itemRefer_ = renglon(gDet, QStringLiteral("Nacionalidad:"), vRefer);
    d->addWidget(itemRefer_);
    itemCodPos_ = renglon(gDet, QStringLiteral("Cod. Pos.:"), vCodPos);
    d->addWidget(itemCodPos_);
    itemClaveSAT_ = renglon(gDet, QStringLiteral("Clave SAT:"), vClaveSAT);
    d->addWidget(itemClaveSAT_);
    raiz->addWidget(gDet);

    gFinancieras = new QGroupBox(QStringLiteral("Financieras"), this);
    auto* f = new QVBoxLayout(gFinancieras);
    vClaveCNBV = new QLineEdit(gFinancieras);
    vClaveCNBV->setObjectName(QStringLiteral("vClaveCNBV"));
    vClaveCNBV->setMaxLength(20);
    vPonderacion = new EditNumerico(gFinancieras);
    vPonderacion->setObjectName(QStringLiteral("vPonderacion"));
    vPonderacion->setDecimales(2);
    vPonderacionNac = new EditNumerico(gFinancieras);
    vPonderacionNac->setObjectName(QStringLiteral("vPonderacionNac"));
    vPonderacionNac->setDecimales(2);
    vClaveBuro = new QLineEdit(gFinancieras);
    vClaveBuro->setObjectName(QStringLiteral("vClaveBuro"));
    vClaveBuro->setMaxLength(5);
    f->addWidget(renglon(gFinancieras, QStringLiteral("Clave CNBV:"), vClaveCNBV));
    f->addWidget(renglon(gFinancieras, QStringLiteral("Ponderación:"), vPonderacion));
    f->addWidget(renglon(gFinancieras, QStringLiteral("Ponderación Nacimiento:"), vPonderacionNac));
    f->addWidget(renglon(gFinancieras, QStringLiteral("Clave Buró de Crédito:"), vClaveBuro));
    raiz->addWidget(gFinancieras);

    auto* complementos = new QHBoxLayout;
    auto* gCce = new QGroupBox(QStringLiteral("Complemento Comercio Exterior"), this);
    vClaveCCE = new QLineEdit(gCce);
    vClaveCCE->setObjectName(QStringLiteral("vClaveCCE"));
    vClaveCCE->setMaxLength(5);
    (new QVBoxLayout(gCce))->addWidget(renglon(gCce, QStringLiteral("Clave:"), vClaveCCE));
    auto* gCp = new QGroupBox(QStringLiteral("Complemento Carta Porte"), this);
    vClaveCartaPorte = new QLineEdit(gCp);
    vClaveCartaPorte->setObjectName(QStringLiteral("vClaveCartaPorte"));
    vClaveCartaPorte->setMaxLength(5);
    (new QVBoxLayout(gCp))->addWidget(renglon(gCp, QStringLiteral("Clave:"), vClaveCartaPorte));
    complementos->addWidget(gCce);
    complementos->addWidget(gCp);
    raiz->addLayout(complementos);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    bGrabar = new QPushButton(QStringLiteral("Grabar"), this);
    bGrabar->setObjectName(QStringLiteral("bGrabar"));
    bBorrar = new QPushButton(QStringLiteral("Borrar"), this);
    bBorrar->setObjectName(QStringLiteral("bBorrar"));
    for (QPushButton* b : {bGrabar, bBorrar}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    raiz->addLayout(botones);
    raiz->addStretch();
    connect(bGrabar, &QPushButton::clicked, this, [this] { GrabarClick(); });
    connect(bBorrar, &QPushButton::clicked, this, [this] { BorrarClick(); });

    teclas()->setAccion(QKeyCombination(Qt::Key_Return), [this] { EnterExecute(); });
    teclas()->setAccion(QKeyCombination(Qt::Key_Enter), [this] { EnterExecute(); });
    teclas()->setAccion(QKeyCombination(Qt::Key_Escape), [this] { EscExecute(); });
    resize(720, 640);
}

QString TdCountryC::tabla() const { return instal.nombreTabla(QStringLiteral("CNTRY_")); }

void TdCountryC::setClaves(const QVariantMap& claves, const QString& controlActivo)
{
    pais = claves.value(QStringLiteral("pais")).toInt();
    estado = claves.value(QStringLiteral("estado")).toInt();
    municipio = claves.value(QStringLiteral("municipio")).toInt();
    poblacion = claves.value(QStringLiteral("poblacion")).toInt();
    controlActivo_ = controlActivo;
}

int TdCountryC::codigo(int nivel) const
{
    const QString t = vCodigos[nivel]->text().trimmed();
    qsizetype n = 0;
    while (n < t.size() && n < 9 && t[n].isDigit()) ++n;
    return n == 0 ? 0 : t.left(n).toInt();
}

void TdCountryC::alMostrar()
{
    const int claves[4] = {pais, estado, municipio, poblacion};
    for (int i = 0; i < 4; ++i) vCodigos[i]->setText(QString::number(claves[i]));
    vCodigos[4]->clear();
    try {
        FbTransaction tr(base(), FbTransaction::Modo::SoloLectura);
        FbQuery q(base(), &tr);
        for (int i = 0; i < 4; ++i) {
            if (claves[i] == 0) continue;
            int k[5] = {0, 0, 0, 0, 0};
            for (int j = 0; j <= i; ++j) k[j] = claves[j];
            lNombres[i]->setText(TdSelEPolitica::nombreEPolitica(q, k[0], k[1], k[2], k[3], k[4]));
        }
    } catch (const FbError&) {
    }
    gFinancieras->setVisible(Instalacion::esDODIVES() || Instalacion::esCasaEmpeno());
    aplicaVisibilidad();
    preparaAuxiliares();
    for (int i = 0; i < 5; ++i)
        if (controlActivo_ == QLatin1String(kControles[i])) vCodigos[i]->setFocus();
}

void TdCountryC::aplicaVisibilidad()
{
    itemClaveSAT_->setVisible(codigo(1) < 1);
    itemRefer_->setVisible(codigo(1) < 1);
    itemCodPos_->setVisible(codigo(4) > 0);
}

void TdCountryC::preparaAuxiliares()
{
    vClaveSAT->clear();
    vClaveSAT->addItem(QString(), QString());
    try {
        FbTransaction tr(base(), FbTransaction::Modo::SoloLectura);
        FbQuery q(base(), &tr);
        q.setSQL(QStringLiteral("select Codigo, Nombre from %1 order by Nombre")
                     .arg(instal.nombreTabla(QStringLiteral("SATPA_"))));
        for (q.open(); !q.eof(); q.next())
            vClaveSAT->addItem(q.fieldByName(QStringLiteral("NOMBRE")).asString(),
                               q.fieldByName(QStringLiteral("CODIGO")).asString());
    } catch (const std::exception&) {
        // an unreadable list leaves only the empty choice
    }
}

QVariantMap TdCountryC::leeFila(int nivel, bool* existe)
{
    *existe = false;
    QVariantMap fila;
    try {
        FbTransaction tr(base(), FbTransaction::Modo::SoloLectura);
        FbQuery q(base(), &tr);
        q.setSQL(QStringLiteral("select * from %1 where Pais=:c0 and Estado=:c1 and Municipio=:c2 and "
                                "Poblacion=:c3 and Colonia=:c4").arg(tabla()));
        for (int i = 0; i < 5; ++i)
            q.paramByName(QStringLiteral("c%1").arg(i)).setInteger(i <= nivel ? codigo(i) : 0);
        q.open();
        if (q.eof()) return fila;
        *existe = true;
        for (int i = 0; i < q.fieldCount(); ++i) fila.insert(q.fieldName(i), q.field(i).variant());
    } catch (const std::exception&) {
        // an unreadable row counts as a missing one
    }
    return fila;
}

void TdCountryC::llena(const QVariantMap& f, bool conPais)
{
    vNombre->setText(f.value(QStringLiteral("NOMBRE")).toString());
    vCorto->setText(f.value(QStringLiteral("CORTO")).toString());
    vClaveCNBV->setText(f.value(QStringLiteral("CLAVECNBV")).toString());
    vPonderacion->setValor(f.value(QStringLiteral("PONDERACION")).toDouble());
    vPonderacionNac->setValor(f.value(QStringLiteral("PONDERACIONNAC")).toDouble());
    vClaveBuro->setText(f.value(QStringLiteral("CLAVEBURO")).toString());
    vCodPos->setValor(f.value(QStringLiteral("CODPOS")).toDouble());
    vClaveCCE->setText(f.value(QStringLiteral("CLAVECCE")).toString());
    vClaveCartaPorte->setText(f.value(QStringLiteral("CLAVECARTAPORTE")).toString());
    if (!conPais) return;
    vRefer->setText(f.value(QStringLiteral("REFER")).toString());
    vClaveSAT->setCurrentIndex(std::max(0, vClaveSAT->findData(f.value(QStringLiteral("CLAVESAT")).toString().trimmed())));
}

void TdCountryC::enterNivel(int nivel)
{
    if (nivel > 0 && codigo(nivel) == 0) {
        lNombres[nivel]->clear();
        return;
    }
    bool existe = false;
    const QVariantMap fila = leeFila(nivel, &existe);
    // A code not yet registered says so in its label and leaves the name to be typed,
    // so the marker never becomes a stored name.
    lNombres[nivel]->setText(existe ? fila.value(QStringLiteral("NOMBRE")).toString() : kNoRegistrado);
    llena(fila, nivel == 0);
}

bool TdCountryC::preparaSelect()
{
    bool existe = false;
    leeFila(4, &existe);
    aplicaVisibilidad();
    return existe;
}

void TdCountryC::EnterExecute()
{
    QWidget* foco = focusWidget();
    if (foco == bGrabar) {
        GrabarClick();
        vCodigos[0]->setFocus();
        return;
    }
    if (foco == bBorrar) {
        BorrarClick();
        return;
    }
    for (int i = 0; i < 5; ++i)
        if (foco == vCodigos[i]) enterNivel(i);
    aplicaVisibilidad();
    teclas()->siguiente();
}

void TdCountryC::EscExecute()
{
    if (focusWidget() == vCodigos[0])
        reject();
    else
        teclas()->anterior();
}

void TdCountryC::buscaNivel(int nivel)
{
    std::unique_ptr<TdSelEPolitica> d;
    switch (nivel) {
    case 0: d.reset(new TdSelPais(this)); break;
    case 1: d.reset(new TdSelEstado(this)); break;
    case 2: d.reset(new TdSelMunicipio(this)); break;
    case 3: d.reset(new TdSelPoblacion(this)); break;
    default: d.reset(new TdSelColonia(this)); break;
    }
    d->setBarraVisible(false);
    d->setSeleccionMultiple(false);
    d->pais = codigo(0);
    d->estado = codigo(1);
    d->municipio = codigo(2);
    d->poblacion = codigo(3);
    if (d->exec() != 1) return;
    vCodigos[nivel]->setText(d->seleccion);
    lNombres[nivel]->setText(d->FieldByName(QStringLiteral("NOMBRE")).asString());
    vCodigos[nivel]->setFocus();
    enterNivel(nivel);
    aplicaVisibilidad();
}

bool TdCountryC::GrabarClick()
{
    if (codigo(0) == 0) {
        mensajes::error(QStringLiteral("No indicó código de Pais,\nreintente por favor!"), QStringLiteral("Error"));
        return false;
    }
    const bool existe = preparaSelect();
    try {
        UnidadTrabajo unidad(base());
        FbQuery q(base(), &unidad.transaccion());
        const QString t = tabla();
        if (existe) {
            q.setSQL(QStringLiteral("update %1 set Nombre=:Nombre, Corto=:Corto, Refer=:Refer, CodPos=:CodPos, "
                                    "ClaveCNBV=:ClaveCNBV, Ponderacion=:Ponderacion, PonderacionNac=:PonderacionNac, "
                                    "ClaveBuro=:ClaveBuro, ClaveCCE=:ClaveCCE, ClaveCartaPorte=:ClaveCartaPorte, "
                                    "ClaveSAT=:ClaveSAT where Pais=:c0 and Estado=:c1 and Municipio=:c2 and "
                                    "Poblacion=:c3 and Colonia=:c4").arg(t));
        } else {
            q.setSQL(QStringLiteral("insert into %1 (Pais, Estado, Municipio, Poblacion, Colonia, Nombre, Corto, "
                                    "Refer, CodPos, ClaveCNBV, Ponderacion, PonderacionNac, ClaveBuro, ClaveCCE, "
                                    "ClaveCartaPorte, ClaveSAT) values (:c0, :c1, :c2, :c3, :c4, :Nombre, :Corto, "
                                    ":Refer, :CodPos, :ClaveCNBV, :Ponderacion, :PonderacionNac, :ClaveBuro, "
                                    ":ClaveCCE, :ClaveCartaPorte, :ClaveSAT)").arg(t));
        }
        for (int i = 0; i < 5; ++i) q.paramByName(QStringLiteral("c%1").arg(i)).setInteger(codigo(i));
        q.paramByName(QStringLiteral("Nombre")).setString(vNombre->text());
        q.paramByName(QStringLiteral("Corto")).setString(vCorto->text());
        q.paramByName(QStringLiteral("Refer")).setString(vRefer->text());
        q.paramByName(QStringLiteral("CodPos")).setInteger(qint64(std::llround(vCodPos->valor())));
        q.paramByName(QStringLiteral("ClaveCNBV")).setString(vClaveCNBV->text());
        q.paramByName(QStringLiteral("Ponderacion")).setDouble(Redondea(vPonderacion->valor(), 2));
        q.paramByName(QStringLiteral("PonderacionNac")).setDouble(Redondea(vPonderacionNac->valor(), 2));
        q.paramByName(QStringLiteral("ClaveBuro")).setString(vClaveBuro->text());
        q.paramByName(QStringLiteral("ClaveCCE")).setString(vClaveCCE->text());
        q.paramByName(QStringLiteral("ClaveCartaPorte")).setString(vClaveCartaPorte->text());
        const QString sat = vClaveSAT->currentData().toString();
        q.paramByName(QStringLiteral("ClaveSAT")).setString(sat.isEmpty() && existe ? QStringLiteral(" ") : sat);
        unidad.ejecuta([&q] { q.execute(); });
        unidad.commit();
    } catch (const FbError& e) {
        if (existe)
            mensajes::error(QStringLiteral("%1 - %2").arg(299).arg(e.mensaje()));
        else
            mensajes::error(QStringLiteral("No se pudo registrar: %1").arg(e.mensaje()));
        return false;
    }
    vCodigos[0]->setFocus();
    return true;
}

bool TdCountryC::BorrarClick()
{
    if (mensajes::muestra(QStringLiteral("Borrado Permanente, Está Seguro?"), QStringLiteral("Borrando..."),
                          mensajes::Tipo::Pregunta, mensajes::Botones::SiNo)
        != mensajes::Si)
        return false;
    try {
        UnidadTrabajo unidad(base());
        FbQuery q(base(), &unidad.transaccion());
        q.setSQL(QStringLiteral("delete from %1 where Pais=:c0 and Estado=:c1 and Municipio=:c2 and "
                                "Poblacion=:c3 and Colonia=:c4").arg(tabla()));
        for (int i = 0; i < 5; ++i) q.paramByName(QStringLiteral("c%1").arg(i)).setInteger(codigo(i));
        unidad.ejecuta([&q] { q.execute(); });
        unidad.commit();
    } catch (const FbError& e) {
        mensajes::error(QStringLiteral("No se pudo borrar: %1").arg(e.mensaje()));
        return false;
    }
    vCodigos[0]->setFocus();
    return true;
}

VALDRIK_REGISTRA_CLASE_WIDGET(TdCountryC);
