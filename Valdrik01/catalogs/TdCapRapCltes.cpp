#include "catalogs/TdCapRapCltes.h"

#include "catalogs/ArchivosContacto.h"
#include "catalogs/CapturaRapida.h"
#include "catalogs/FotosCliente.h"
#include "catalogs/TdCliFoto.h"
#include "catalogs/TdDirectorioC2.h"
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
#include <QFileDialog>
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
        const char* geo[5] = {"PAIS", "ESTADO", "MUNICIPIO", "POBLACION", "COLONIA"};
        for (int nivel = 0; nivel < 5; ++nivel) {
            auto* e = qobject_cast<EditNumerico*>(campos_.value(QLatin1String(geo[nivel])));
            if (!e) continue;
            connect(e, &EditNumerico::valorEditado, this, [this, nivel, geo] {
                int v[5] = {};
                for (int k = 0; k <= nivel; ++k)
                    v[k] = static_cast<int>(static_cast<EditNumerico*>(campos_.value(QLatin1String(geo[k])))->valor());
                FbQuery q(db());
                if (auto* l = nombres_.value(QLatin1String(geo[nivel])))
                    l->setText(cPNombres(q).poneEPolitica(v[0], v[1], v[2], v[3], v[4]));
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
    gridContactos = new GridDatos(gContactos);
    contactos = new QStandardItemModel(0, 3, this);
    contactos->setHorizontalHeaderLabels({QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Telefono")});
    gridContactos->setModelo(contactos);
    gridContactos->vista()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lc->addWidget(gridContactos);
    auto* bc = new QHBoxLayout;
    auto* bAgregaC = new QPushButton(QStringLiteral("Agregar"), gContactos);
    auto* bModificaC = new QPushButton(QStringLiteral("Modificar"), gContactos);
    for (auto* b : {bAgregaC, bModificaC}) {
        b->setAutoDefault(false);
        bc->addWidget(b);
    }
    lc->addLayout(bc);
    der->addWidget(gContactos, 1);
    connect(bAgregaC, &QPushButton::clicked, this, [this] {
        TdDirectorioC2 d(this);
        d.esAlta = true;
        d.tipoContacto = instal.tipoClientes;
        d.codigoEmpresa = captura_->codigo();
        d.exec();
        abreContactos();
    });
    connect(bModificaC, &QPushButton::clicked, this, [this] {
        const int fila = gridContactos->filaActual();
        if (contactos->rowCount() == 0 || fila < 0) {
            mensajes::muestra(QStringLiteral("NO Hay Contacto a Modificar,\nVerifique por Favor, Gracias!"),
                              QStringLiteral("Sin Contactos"), mensajes::Tipo::Informacion, mensajes::Botones::Ok, this);
            return;
        }
        TdDirectorioC2 d(this);
        d.esModificacion = true;
        d.tipoContacto = instal.tipoClientes;
        d.codigoContacto = contactos->item(fila, 0)->text().toInt();
        d.exec();
        abreContactos();
    });

    gArchivos = new QGroupBox(QStringLiteral("Archivos de Cliente"), this);
    auto* la = new QVBoxLayout(gArchivos);
    gridArchivos = new GridDatos(gArchivos);
    archivos = new QStandardItemModel(0, 3, this);
    archivos->setHorizontalHeaderLabels({QStringLiteral("Archivo"), QStringLiteral("Descripción"), QStringLiteral("Fecha")});
    gridArchivos->setModelo(archivos);
    la->addWidget(gridArchivos);
    auto* ba = new QHBoxLayout;
    auto* bAgregaA = new QPushButton(QStringLiteral("Agregar"), gArchivos);
    auto* bVerA = new QPushButton(QStringLiteral("Ver"), gArchivos);
    auto* bBorraA = new QPushButton(QStringLiteral("Borrar"), gArchivos);
    for (auto* b : {bAgregaA, bVerA, bBorraA}) {
        b->setAutoDefault(false);
        ba->addWidget(b);
    }
    la->addLayout(ba);
    der->addWidget(gArchivos, 1);
    auto archivoActual = [this]() -> int {
        const int fila = gridArchivos->filaActual();
        return fila >= 0 && fila < archivos->rowCount() ? archivos->item(fila, 0)->data(Qt::UserRole).toInt() : 0;
    };
    connect(bAgregaA, &QPushButton::clicked, this, [this] {
        const QString ruta = QFileDialog::getOpenFileName(
            this, QStringLiteral("Archivo"), QString(),
            QStringLiteral("Todos los archivos (*.*);;Archivos Office (*.doc *.docx *.xls *.xlsx *.ppt *.pptx *.pps "
                           "*.ppsx);;Archivos PDF (*.pdf);;Imágenes (*.jpg *.jpeg *.jpe *.gif *.png *.bmp)"));
        if (ruta.isEmpty()) return;
        try {
            ArchivosContacto(db(), ArchivosContacto::kTipoCliente).agrega(captura_->codigo(), ruta);
        } catch (const FbError& e) {
            mensajes::muestra(QStringLiteral("%1 - %2").arg(2311).arg(e.mensaje()), QStringLiteral("Valdrik"),
                              mensajes::Tipo::Error, mensajes::Botones::Ok, this);
        }
        abreArchivos();
    });
    connect(bVerA, &QPushButton::clicked, this, [this, archivoActual] {
        const int a = archivoActual();
        if (a == 0) return;
        try {
            ArchivosContacto(db(), ArchivosContacto::kTipoCliente).ver(a);
        } catch (const FbError& e) {
            mensajes::muestra(e.mensaje(), QStringLiteral("Valdrik"), mensajes::Tipo::Error, mensajes::Botones::Ok, this);
        }
    });
    connect(bBorraA, &QPushButton::clicked, this, [this, archivoActual] {
        const int a = archivoActual();
        if (a == 0) return;
        if (mensajes::muestra(QStringLiteral("¿Desea eliminar el registro seleccionado? \nNOTA: Es posible que no pueda "
                                             "recuperar el archivo registrado."),
                              QStringLiteral("Confirmación"), mensajes::Tipo::Pregunta, mensajes::Botones::SiNo, this)
            != mensajes::Si)
            return;
        try {
            ArchivosContacto(db(), ArchivosContacto::kTipoCliente).borra(captura_->codigo(), a);
        } catch (const FbError& e) {
            mensajes::muestra(QStringLiteral("%1 - %2").arg(2312).arg(e.mensaje()), QStringLiteral("Valdrik"),
                              mensajes::Tipo::Error, mensajes::Botones::Ok, this);
        }
        abreArchivos();
    });
    connect(archivos, &QStandardItemModel::itemChanged, this, [this](QStandardItem* it) {
        if (it->column() != 1) return;
        const int a = archivos->item(it->row(), 0)->data(Qt::UserRole).toInt();
        try {
            ArchivosContacto(db(), ArchivosContacto::kTipoCliente).cambiaDescripcion(a, it->text());
        } catch (const FbError& e) {
            mensajes::muestra(QStringLiteral("%1 - %2").arg(2313).arg(e.mensaje()), QStringLiteral("Valdrik"),
                              mensajes::Tipo::Error, mensajes::Botones::Ok, this);
        }
    });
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
    auto nombreGeo = [&](const char* col, int nivel) {
        auto* l = nombres_.value(QString::fromLatin1(col).toUpper());
        if (!l) return;
        int v[5] = {};
        const char* cols[5] = {"Pais", "Estado", "Municipio", "Poblacion", "Colonia"};
        for (int i = 0; i <= nivel; ++i) v[i] = captura_->valor(QLatin1String(cols[i])).toInt();
        l->setText(v[nivel] ? n.poneEPolitica(v[0], v[1], v[2], v[3], v[4]) : QString());
    };
    nombreGeo("Pais", 0);
    nombreGeo("Estado", 1);
    nombreGeo("Municipio", 2);
    nombreGeo("Poblacion", 3);
    nombreGeo("Colonia", 4);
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
    abreContactos();
    abreArchivos();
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

void TdCapRapCltes::abreContactos()
{
    if (!contactos) return;
    contactos->removeRows(0, contactos->rowCount());
    if (!captura_->existe()) return;
    try {
        FbTransaction tr(db(), FbTransaction::Modo::SoloLectura);
        FbQuery q(db(), &tr);
        q.setSQL(QStringLiteral("select Codigo, Nombre, Telefono from %1 where Empresa = :e order by Codigo")
                     .arg(instal.nombreTabla(QStringLiteral("DIREC_"))));
        q.paramByName(QStringLiteral("e")).set(captura_->codigo());
        q.open();
        for (; !q.eof(); q.next())
            contactos->appendRow({new QStandardItem(q.field(0).asString()), new QStandardItem(q.field(1).asString()),
                                  new QStandardItem(q.field(2).asString())});
        tr.commit();
    } catch (const FbError&) {
        // the list stays empty; the customer can still be saved
    }
}

void TdCapRapCltes::abreArchivos()
{
    if (!archivos) return;
    const QSignalBlocker b(archivos);
    archivos->removeRows(0, archivos->rowCount());
    if (!captura_->existe()) return;
    try {
        for (const auto& a : ArchivosContacto(db(), ArchivosContacto::kTipoCliente).lista(captura_->codigo())) {
            auto* nombre = new QStandardItem(a.nombre);
            nombre->setData(a.codigo, Qt::UserRole);
            nombre->setEditable(false);
            auto* fecha = new QStandardItem(QString::number(a.fecha));
            fecha->setEditable(false);
            archivos->appendRow({nombre, new QStandardItem(a.descripcion), fecha});
        }
    } catch (const FbError& e) {
        mensajes::muestra(QStringLiteral("%1 - %2").arg(2315).arg(e.mensaje()), QStringLiteral("Valdrik"),
                          mensajes::Tipo::Error, mensajes::Botones::Ok, this);
    }
}

void TdCapRapCltes::busca(const QString& columna)
{
    FbQuery q(db());
    cPNombres n(q);
    copiaAlRegistro();
    n.pais = captura_->valor(QStringLiteral("Pais")).toInt();
    n.estado = captura_->valor(QStringLiteral("Estado")).toInt();
    n.municipio = captura_->valor(QStringLiteral("Municipio")).toInt();
    n.poblacion = captura_->valor(QStringLiteral("Poblacion")).toInt();
    int r = 0, codigo = 0;
    if (columna == QLatin1String("PAIS")) {
        r = n.buscaPais();
        codigo = n.pais;
    } else if (columna == QLatin1String("ESTADO")) {
        r = n.buscaEstado();
        codigo = n.estado;
    } else if (columna == QLatin1String("MUNICIPIO")) {
        r = n.buscaMunicipio();
        codigo = n.municipio;
    } else if (columna == QLatin1String("POBLACION")) {
        r = n.buscaPoblacion();
        codigo = n.poblacion;
    } else if (columna == QLatin1String("COLONIA")) {
        r = n.buscaColonia();
        codigo = n.colonia;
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
