#include "catalogs/TdCapRapCltes.h"

#include "catalogs/CapturaRapida.h"
#include "catalogs/FotosCliente.h"
#include "catalogs/PanelesCliente.h"
#include "catalogs/TdCliFoto.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/BotonElipsis.h"
#include "platform/widgets/EditNumerico.h"
#include "platform/widgets/EditTexto.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "settings/Vldinsta.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

enum TipoCampo { TextoMayus = 0, Texto = 1, Entero = 2, Busqueda = 3 };

FbDatabase& db() { return *DMValdrik->IBBasesD1; }

const QDate kSinFecha(1899, 12, 30);
const char* const kGeo[5] = {"PAIS", "ESTADO", "MUNICIPIO", "POBLACION", "COLONIA"};

}  // namespace

TdCapRapCltes::TdCapRapCltes(QWidget* padre, bool proveedores) : PantallaModal(padre), proveedores_(proveedores)
{
    setWindowTitle(proveedores ? QStringLiteral("Captura Rápida de Proveedores") : QStringLiteral("Captura Rápida de Clientes"));
    construye();
}

TdCapRapCltes::~TdCapRapCltes() = default;

void TdCapRapCltes::agregaCampo(QWidget* padre, QGridLayout* l, int fila, int col, const char* columna,
                                const char* etiqueta, int tipo)
{
    const QString c = QString::fromLatin1(columna).toUpper();
    l->addWidget(new QLabel(QString::fromUtf8(etiqueta), padre), fila, col);
    QWidget* w;
    if (tipo == Entero || tipo == Busqueda) {
        // Only digits can be typed: a code or number never turns silently into 0.
        auto* e = new EditNumerico(padre);
        e->setDecimales(0);
        e->setFormato(QStringLiteral("0"));
        e->setRango(0, 2147483647);
        if (tipo == Busqueda) {
            connect(e->boton(), &BotonElipsis::pulsado, this, [this, c] { busca(c); });
            auto* nombre = new QLabel(padre);
            nombre->setMinimumWidth(180);
            nombres_[c] = nombre;
            l->addWidget(nombre, fila, col + 2);
        }
        w = e;
    } else {
        auto* e = new EditTexto(padre);
        e->setMayusculas(tipo == TextoMayus);
        w = e;
    }
    w->setObjectName(c);
    campos_[c] = w;
    // text spans the column of the names; codes leave it to the name beside them
    l->addWidget(w, fila, col + 1, 1, tipo == Busqueda ? 1 : 2);
}

void TdCapRapCltes::construye()
{
    auto* raiz = new QHBoxLayout(this);
    auto* izq = new QVBoxLayout;
    auto* gDatos = new QGroupBox(QStringLiteral("Datos"), this);
    auto* l = new QGridLayout(gDatos);
    l->addWidget(new QLabel(QStringLiteral("Código:"), gDatos), 0, 0);
    lCodigo = new QLabel(gDatos);
    QFont negrita = lCodigo->font();
    negrita.setBold(true);
    lCodigo->setFont(negrita);
    l->addWidget(lCodigo, 0, 1);
    int f = 1;
    agregaCampo(gDatos, l, f++, 0, "Nombre", "Nombre:", TextoMayus);
    agregaCampo(gDatos, l, f++, 0, "Domicilio", "Dirección:", TextoMayus);
    if (!proveedores_) {
        agregaCampo(gDatos, l, f++, 0, "NoExt", "No. Ext.", Entero);
        agregaCampo(gDatos, l, f++, 0, "NoInt", "No. Int:", Texto);
    }
    agregaCampo(gDatos, l, f++, 0, "Pais", "Pais:", Busqueda);
    agregaCampo(gDatos, l, f++, 0, "Estado", "Estado:", Busqueda);
    agregaCampo(gDatos, l, f++, 0, "Municipio", "Municipio:", Busqueda);
    agregaCampo(gDatos, l, f++, 0, "Poblacion", "Población:", Busqueda);
    agregaCampo(gDatos, l, f++, 0, "Colonia", "Colonia:", Busqueda);
    agregaCampo(gDatos, l, f++, 0, "CodPos", "Cod.Pos.:", Entero);
    agregaCampo(gDatos, l, f++, 0, "RFC", "R.F.C.:", TextoMayus);
    static_cast<EditTexto*>(campos_.value(QStringLiteral("RFC")))->setMaxLength(13);
    agregaCampo(gDatos, l, f++, 0, "CURP", "C.U.R.P.:", TextoMayus);
    agregaCampo(gDatos, l, f++, 0, "Telefono", "Teléfono(s):", Texto);
    if (!proveedores_) {
        agregaCampo(gDatos, l, f++, 0, "AgenteCobr", "Vendedor:", Busqueda);
        l->addWidget(new QLabel(QStringLiteral("e-mail:"), gDatos), f, 0);
        cxCorreo = new EditTexto(gDatos);
        cxCorreo->setObjectName(QStringLiteral("EMAIL"));
        l->addWidget(cxCorreo, f++, 1, 1, 2);
    }
    {
        // A code typed by hand shows its name as soon as the editor is left.
        for (int nivel = 0; nivel < 5; ++nivel) {
            auto* e = qobject_cast<EditNumerico*>(campos_.value(QLatin1String(kGeo[nivel])));
            if (!e) continue;
            connect(e, &EditNumerico::valorEditado, this, [this, nivel] {
                int v[5] = {};
                for (int k = 0; k <= nivel; ++k)
                    v[k] = static_cast<int>(static_cast<EditNumerico*>(campos_.value(QLatin1String(kGeo[k])))->valor());
                FbQuery q(db());
                cPNombres n(q);
                if (auto* l = nombres_.value(QLatin1String(kGeo[nivel]))) l->setText(geografiacliente::nombre(n, nivel, v));
            });
        }
    }
    l->setColumnStretch(2, 1);
    izq->addWidget(gDatos);

    if (!proveedores_) {
        gFacturacion = new QGroupBox(QStringLiteral("Facturación Electrónica"), this);
        auto* lf = new QGridLayout(gFacturacion);
        agregaCampo(gFacturacion, lf, 0, 0, "MetodoPago", "Método de Pago:", Busqueda);
        agregaCampo(gFacturacion, lf, 1, 0, "NumCtaPago", "No. Cuenta:", Texto);
        lf->addWidget(new QLabel(QStringLiteral("Regimen Fiscal:"), gFacturacion), 2, 0);
        cxRegFiscal = new QComboBox(gFacturacion);
        lf->addWidget(cxRegFiscal, 2, 1, 1, 2);
        agregaCampo(gFacturacion, lf, 3, 0, "CFDIRazonSocial", "Razon Social (Opcional):", TextoMayus);
        izq->addWidget(gFacturacion);

        gLicencia = new QGroupBox(QStringLiteral("Datos Licencia"), this);
        auto* ll = new QGridLayout(gLicencia);
        agregaCampo(gLicencia, ll, 0, 0, "NoLicCond", "No. Licencia:", Texto);
        ll->addWidget(new QLabel(QStringLiteral("Fec. Vto.:"), gLicencia), 1, 0);
        cxFecVtoLic = new QDateEdit(gLicencia);
        cxFecVtoLic->setCalendarPopup(true);
        cxFecVtoLic->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        cxFecVtoLic->setMinimumDate(kSinFecha);
        cxFecVtoLic->setSpecialValueText(QStringLiteral(" "));
        ll->addWidget(cxFecVtoLic, 1, 1);
        izq->addWidget(gLicencia);
    }
    bGrabar = new QPushButton(QStringLiteral("Grabar"), this);
    bGrabar->setAutoDefault(false);
    izq->addWidget(bGrabar, 0, Qt::AlignRight);
    izq->addStretch();
    raiz->addLayout(izq, 3);
    connect(bGrabar, &QPushButton::clicked, this, &TdCapRapCltes::cxGrabarClick);

    if (proveedores_) {
        resize(620, 520);
        return;
    }
    auto* der = new QVBoxLayout;
    gFoto = new QGroupBox(QStringLiteral("Foto"), this);
    auto* lfo = new QVBoxLayout(gFoto);
    imagen = new QLabel(gFoto);
    imagen->setFixedSize(200, 170);
    imagen->setFrameShape(QFrame::Box);
    imagen->setScaledContents(true);
    lfo->addWidget(imagen, 0, Qt::AlignHCenter);
    bAgregarFoto = new QPushButton(QStringLiteral("Agregar"), gFoto);
    bAgregarFoto->setAutoDefault(false);
    lfo->addWidget(bAgregarFoto);
    der->addWidget(gFoto);
    connect(bAgregarFoto, &QPushButton::clicked, this, [this] {
        TdCliFoto d(this);
        d.fijaCliente(captura_->codigo());
        d.exec();
        muestraFoto();
    });

    gContactos = new QGroupBox(QStringLiteral("Contactos"), this);
    auto* lc = new QVBoxLayout(gContactos);
    vistaContactos = new ContactosClienteVista(gContactos);
    lc->addWidget(vistaContactos);
    der->addWidget(gContactos, 1);

    gArchivos = new QGroupBox(QStringLiteral("Archivos de Cliente"), this);
    auto* la = new QVBoxLayout(gArchivos);
    vistaArchivos = new ArchivosClienteVista(gArchivos);
    la->addWidget(vistaArchivos);
    der->addWidget(gArchivos, 1);
    raiz->addLayout(der, 2);
    resize(1000, 640);
}

QWidget* TdCapRapCltes::control(const QString& columna) const { return campos_.value(columna.toUpper()); }

void TdCapRapCltes::alMostrar() { prepara(); }

void TdCapRapCltes::prepara()
{
    captura_ = std::make_unique<CapturaRapida>(db(), proveedores_ ? CapturaRapida::Tipo::Proveedor : CapturaRapida::Tipo::Cliente);
    try {
        if (modificar && !proveedores_)
            captura_->abre(codigoModificar);
        else
            captura_->abreNuevo();
    } catch (const FbError& e) {
        mensajes::muestra(QStringLiteral("%1 - %2").arg(2310).arg(e.mensaje()), QStringLiteral("Valdrik"),
                          mensajes::Tipo::Error, mensajes::Botones::Ok, this);
        return;
    }
    if (gLicencia) gLicencia->setVisible(Instalacion::esRentaAutos());
    if (gFacturacion) gFacturacion->setVisible(instal.FEUsar != 0);
    if (cxRegFiscal) {
        cxRegFiscal->clear();
        cxRegFiscal->addItem(QString(), QString());
        try {
            FbTransaction tr(db(), FbTransaction::Modo::SoloLectura);
            FbQuery q(db(), &tr);
            q.setSQL(QStringLiteral("select Codigo, Nombre from %1 order by Codigo").arg(instal.nombreTabla(QStringLiteral("SATRF_"))));
            q.open();
            for (; !q.eof(); q.next()) cxRegFiscal->addItem(q.field(1).asString(), q.field(0).asString().trimmed());
            tr.commit();
        } catch (const FbError&) {
            // an empty list still lets the customer be saved
        }
    }
    llena();
    if (auto* n = control(QStringLiteral("Nombre"))) {
        n->setFocus();
        connect(static_cast<EditTexto*>(n), &QLineEdit::editingFinished, this, &TdCapRapCltes::cxNombreExit,
                Qt::UniqueConnection);
    }
}

void TdCapRapCltes::llena()
{
    lCodigo->setText(QString::number(captura_->codigo()));
    for (auto it = campos_.begin(); it != campos_.end(); ++it) {
        const QVariant v = captura_->valor(it.key());
        if (auto* e = qobject_cast<EditNumerico*>(it.value()))
            e->setValor(v.toDouble());
        else if (auto* t = qobject_cast<EditTexto*>(it.value()))
            t->setText(v.toString());
    }
    if (cxRegFiscal) {
        const int i = cxRegFiscal->findData(captura_->valor(QStringLiteral("CFDIRegFiscal")).toString().trimmed());
        cxRegFiscal->setCurrentIndex(i < 0 ? 0 : i);
    }
    if (cxFecVtoLic) {
        const int f = captura_->valor(QStringLiteral("FecVtoLicCond")).toInt();
        cxFecVtoLic->setDate(f > 19000101 ? QDate(f / 10000, f / 100 % 100, f % 100) : kSinFecha);
    }
    if (cxCorreo) cxCorreo->clear();
    FbQuery q(db());
    cPNombres n(q);
    int niveles[5] = {};
    for (int k = 0; k < 5; ++k) niveles[k] = captura_->valor(QLatin1String(kGeo[k])).toInt();
    for (int k = 0; k < 5; ++k)
        if (auto* l = nombres_.value(QLatin1String(kGeo[k]))) l->setText(geografiacliente::nombre(n, k, niveles));
    habilitaSatelites();
}

void TdCapRapCltes::habilitaSatelites()
{
    if (proveedores_) return;
    // Rows attached to a code whose customer is not stored would pass to the next
    // customer offered that code.
    const bool existe = captura_ && captura_->existe();
    for (QGroupBox* g : {gFoto, gContactos, gArchivos}) g->setEnabled(existe);
    muestraFoto();
    vistaContactos->fijaCliente(captura_->codigo(), existe);
    vistaArchivos->fijaCliente(captura_->codigo(), existe);
}

void TdCapRapCltes::muestraFoto()
{
    if (!imagen) return;
    try {
        TdCliFoto::pintaFoto(imagen, captura_->existe() ? fotoscliente::actual(db(), captura_->codigo()) : QByteArray());
    } catch (const FbError& e) {
        mensajes::muestra(QStringLiteral("%1 - %2").arg(2314).arg(e.mensaje()), QStringLiteral("Valdrik"),
                          mensajes::Tipo::Error, mensajes::Botones::Ok, this);
    }
}

void TdCapRapCltes::busca(const QString& columna)
{
    FbQuery q(db());
    cPNombres n(q);
    copiaAlRegistro();
    int r = 0, codigo = 0;
    int niveles[5] = {};
    for (int k = 0; k < 5; ++k) niveles[k] = captura_->valor(QLatin1String(kGeo[k])).toInt();
    int nivel = -1;
    for (int k = 0; k < 5; ++k)
        if (columna == QLatin1String(kGeo[k])) nivel = k;
    if (nivel >= 0) {
        r = geografiacliente::busca(n, nivel, niveles, codigo);
    } else if (columna == QLatin1String("AGENTECOBR")) {
        n.filtroDirectorio = 0;
        r = n.buscaDirectorio(0, 0);
        codigo = n.cliPro;
    } else if (columna == QLatin1String("METODOPAGO")) {
        r = n.buscaMetodoPago();
        codigo = n.metodoPago;
    }
    if (r != 1) return;
    if (auto* e = qobject_cast<EditNumerico*>(control(columna))) {
        e->setValor(codigo);
        e->setFocus();
    }
    if (auto* l = nombres_.value(columna)) l->setText(n.nombre);
}

void TdCapRapCltes::copiaAlRegistro()
{
    for (auto it = campos_.begin(); it != campos_.end(); ++it) {
        if (auto* e = qobject_cast<EditNumerico*>(it.value()))
            captura_->pon(it.key(), static_cast<qint64>(e->valor()));
        else if (auto* t = qobject_cast<EditTexto*>(it.value()))
            captura_->pon(it.key(), t->text());
    }
    if (cxRegFiscal) captura_->pon(QStringLiteral("CFDIRegFiscal"), cxRegFiscal->currentData().toString());
    if (cxFecVtoLic) {
        const QDate d = cxFecVtoLic->date();
        captura_->pon(QStringLiteral("FecVtoLicCond"), d > kSinFecha ? d.year() * 10000 + d.month() * 100 + d.day() : 0);
    }
    if (cxCorreo) captura_->correos = cxCorreo->text();
}

void TdCapRapCltes::cxNombreExit()
{
    if (proveedores_ || modificar || captura_->existe()) return;
    TIniFirebird ini(EmpresaActual, &db(), QString());
    const QString op = ini.ReadString(UsuarioActual, QStringLiteral("CASA EMPEÑO - Validar Duplicidad en Nombre Cliente"),
                                      QStringLiteral("No"));
    if (!op.trimmed().toUpper().startsWith(QLatin1Char('S'))) return;
    const QString nombre = static_cast<EditTexto*>(control(QStringLiteral("Nombre")))->text();
    try {
        nombreExiste = captura_->nombreExiste(nombre);
    } catch (const FbError&) {
        nombreExiste = false;
    }
    if (nombreExiste) {
        mensajes::muestra(QStringLiteral("Atención, está ingresando un Cliente que ya existe en el sistema, Verifique!"),
                          QStringLiteral("Valdrik, Duplicidad en Nombre Cliente"), mensajes::Tipo::Advertencia,
                          mensajes::Botones::Ok, this);
        control(QStringLiteral("Nombre"))->setFocus();
    }
}

void TdCapRapCltes::cxGrabarClick()
{
    try {
        copiaAlRegistro();
        codigoCliente = captura_->graba();
    } catch (const ErrorCliente& e) {
        mensajes::muestra(e.mensaje, e.titulo, e.aviso ? mensajes::Tipo::Advertencia : mensajes::Tipo::Error,
                          mensajes::Botones::Ok, this);
        if (QWidget* w = e.campo == QLatin1String("EMAIL") ? cxCorreo : control(e.campo)) w->setFocus();
        return;
    } catch (const FbError& e) {
        // Nothing was written: the dialog stays open with what was typed and returns no code.
        mensajes::muestra(QStringLiteral("%1 - %2").arg(2316).arg(e.mensaje()), QStringLiteral("Valdrik"),
                          mensajes::Tipo::Error, mensajes::Botones::Ok, this);
        return;
    }
    done(Ok);
}
