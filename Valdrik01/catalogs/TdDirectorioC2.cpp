#include "catalogs/TdDirectorioC2.h"
#include "screens/EligeArchivo.h"

#include "platform/widgets/EditBusqueda.h"

#include "catalogs/ArchivosContacto.h"
#include "catalogs/DirectorioContactos.h"
#include "dialogs/MantenimientoCatalogo.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/ini/IniFile.h"
#include "platform/reloj/Reloj.h"
#include "platform/ui/Mensajes.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString kConsultando = QStringLiteral("Consultando");
const QString kModificando = QStringLiteral("Modificando");
const QString kAlta = QStringLiteral("Alta/Nuevo");

int fechaEntera(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }
QDate fechaDe(int v)
{
    const QDate d(v / 10000, v / 100 % 100, v % 100);
    return v > 0 && d.isValid() ? d : reloj::hoy();
}

// The text columns of the form (the rest of its editors hold codes).
const QStringList& columnasTexto()
{
    static const QStringList l = QStringLiteral(
                                     "NOMBRE DOMICILIO NOEXT NOINT CODPOSEX TELEFONO E_MAIL SITIOHTTP NUMID RFC CURP "
                                     "IMSS USRWEB CVEWEB CMGLNSUCURSAL CCENUMREGIDTRIB RVSERIEPED RVSERIERECPGO "
                                     "RVSERIEDEPO RVSERIEREMISION RVLINEAART NOLICCOND")
                                     .split(u' ');
    return l;
}

// The code fields whose ellipsis opens the selection of their catalogue.
const QStringList& columnasBusqueda()
{
    static const QStringList l = QStringLiteral(
                                     "CODIGO PAIS ESTADO MUNICIPIO POBLACION COLONIA EMPRESA TRABDEPTO TRABPUESTO "
                                     "TRABJEFE TRABASIST TRABAJAPARA TIPO CLASE GRUPO PROFESION NACIONALIDAD TIPOID "
                                     "ENGALMACEN RVLINEAART RVVTACONTADO RVALMACEN")
                                     .split(u' ');
    return l;
}

QLineEdit* nuevoCampo(const QString& columna, QWidget* padre)
{
    if (!columnasBusqueda().contains(columna)) return new QLineEdit(padre);
    auto* e = new EditBusqueda(padre);
    e->setTeclaBoton(EditBusqueda::SinTecla);  // the ellipsis only
    return e;
}

}  // namespace

TdDirectorioC2::TdDirectorioC2(QWidget* padre) : PantallaModal(padre)
{
    if (!DMValdrik || !DMValdrik->IBBasesD1) throw FbError(QStringLiteral("No hay una empresa abierta."));
    FbDatabase& db = *DMValdrik->IBBasesD1;
    dir_ = std::make_unique<DirectorioContactos>(db);
    arch_ = std::make_unique<ArchivosContacto>(db);
    qNombres_ = std::make_unique<FbQuery>(db);
    nombres_ = std::make_unique<cPNombres>(*qNombres_);
    setWindowTitle(QStringLiteral("Directorio de Contactos"));
    setObjectName(QStringLiteral("dDirectorioC2"));

    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QToolBar(this);
    auto* nuevo = barra->addAction(QStringLiteral("Nuevo"));
    connect(nuevo, &QAction::triggered, this, &TdDirectorioC2::nuevoClick);
    const char* flechas[] = {"<<", "<", ">", ">>"};
    for (int i = 0; i < 4; ++i) {
        auto* a = barra->addAction(QString::fromLatin1(flechas[i]));
        connect(a, &QAction::triggered, this, [this, i] { navega(i); });
    }
    sbEstado_ = new QLabel(this);
    sbEstado_->setObjectName(QStringLiteral("sbEstado"));
    barra->addSeparator();
    barra->addWidget(sbEstado_);
    raiz->addWidget(barra);

    // header: code, name, address, geography, phones
    auto* cabeza = new QWidget(this);
    auto* g = new QGridLayout(cabeza);
    auto fila = [&](int r, int c, const QString& col, const char* objeto, const char* titulo, bool nombre = false) {
        g->addWidget(new QLabel(QString::fromUtf8(titulo), cabeza), r, c);
        QLineEdit* e = nuevoCampo(col, cabeza);
        e->setObjectName(QString::fromLatin1(objeto));
        campos_.insert(col, e);
        orden_ << e;
        g->addWidget(e, r, c + 1);
        if (nombre) {
            auto* l = new QLabel(cabeza);
            l->setMinimumWidth(160);
            etiquetas_.insert(col, l);
            g->addWidget(l, r, c + 2);
        }
        return e;
    };
    fila(0, 0, QStringLiteral("CODIGO"), "vCodigo", "Código:");
    {
        auto* n = new QLineEdit(cabeza);
        n->setObjectName(QStringLiteral("vNombre"));
        n->setMaxLength(100);
        campos_.insert(QStringLiteral("NOMBRE"), n);
        orden_ << n;
        g->addWidget(n, 0, 2, 1, 4);
    }
    fila(1, 0, QStringLiteral("DOMICILIO"), "vDireccion", "Dirección:")->setMaxLength(80);
    fila(1, 3, QStringLiteral("NOEXT"), "vNoExt", "No. Ext.:")->setMaxLength(20);
    fila(1, 5, QStringLiteral("NOINT"), "vNoInt", "No. Int.:")->setMaxLength(20);
    fila(2, 0, QStringLiteral("PAIS"), "vPais", "País:", true);
    fila(3, 0, QStringLiteral("ESTADO"), "vEstado", "Estado:", true);
    fila(4, 0, QStringLiteral("MUNICIPIO"), "vMunicipio", "Municipio:", true);
    fila(5, 0, QStringLiteral("POBLACION"), "vCiudad", "Ciudad:", true);
    fila(6, 0, QStringLiteral("COLONIA"), "vColonia", "Colonia:", true);
    fila(2, 3, QStringLiteral("CODPOS"), "vCodPos", "C. P. :");
    fila(3, 3, QStringLiteral("CODPOSEX"), "vCodPosEx", "C.P. Ext. :")->setMaxLength(20);
    fila(4, 3, QStringLiteral("TELEFONO"), "vTelefono", "Telefono(s):")->setMaxLength(40);
    fila(5, 3, QStringLiteral("E_MAIL"), "vEMail", "E-Mail:")->setMaxLength(80);
    fila(6, 3, QStringLiteral("SITIOHTTP"), "vSitio", "Sitio web:")->setMaxLength(80);
    fila(7, 0, QStringLiteral("TIPOID"), "vTipoID", "Tipo ID:");
    fila(7, 3, QStringLiteral("NUMID"), "vNoID", "No. ID:")->setMaxLength(20);
    fila(8, 0, QStringLiteral("NACIONALIDAD"), "vNacionalidad", "Nacionalidad:", true);
    raiz->addWidget(cabeza);

    tabs_ = new QTabWidget(this);
    auto pagina = [&](const char* titulo) {
        auto* p = new QWidget(tabs_);
        p->setLayout(new QFormLayout);
        tabs_->addTab(p, QString::fromUtf8(titulo));
        return p;
    };
    QWidget* lab = pagina("Datos Laborales");
    agregaCampo(lab, QStringLiteral("EMPRESA"), QStringLiteral("vEmpresa"), QStringLiteral("Empresa:"), true);
    principal_ = new QCheckBox(lab);
    principal_->setObjectName(QStringLiteral("cxEsPrincipal"));
    static_cast<QFormLayout*>(lab->layout())->addRow(QStringLiteral("Contacto Principal:"), principal_);
    orden_ << principal_;
    connect(principal_, &QCheckBox::clicked, this, &TdDirectorioC2::cambio);
    agregaCampo(lab, QStringLiteral("TRABDEPTO"), QStringLiteral("vDepto"), QStringLiteral("Depto:"), true);
    agregaCampo(lab, QStringLiteral("TRABPUESTO"), QStringLiteral("vPuesto"), QStringLiteral("Puesto:"), true);
    agregaCampo(lab, QStringLiteral("TRABJEFE"), QStringLiteral("vJefe"), QStringLiteral("Jefe:"), true);
    agregaCampo(lab, QStringLiteral("TRABASIST"), QStringLiteral("vAsistente"), QStringLiteral("Asistente:"), true);
    agregaCampo(lab, QStringLiteral("TRABAJAPARA"), QStringLiteral("vLaboraEn"), QStringLiteral("Labora en:"), true);

    QWidget* fis = pagina("Datos Fiscales");
    agregaCampo(fis, QStringLiteral("RFC"), QStringLiteral("vRFC"), QStringLiteral("R.F.C.:"))->setMaxLength(25);
    agregaCampo(fis, QStringLiteral("CURP"), QStringLiteral("vCURP"), QStringLiteral("C.U.R.P.:"))->setMaxLength(20);
    agregaCampo(fis, QStringLiteral("IMSS"), QStringLiteral("vIMSS"), QStringLiteral("IMSS:"))->setMaxLength(15);
    fecAlta_ = new QDateEdit(fis);
    fecAlta_->setObjectName(QStringLiteral("vFecAlta"));
    fecAlta_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    fecAlta_->setCalendarPopup(true);
    static_cast<QFormLayout*>(fis->layout())->addRow(QStringLiteral("Fecha de Alta:"), fecAlta_);
    orden_ << fecAlta_;
    connect(fecAlta_, &QDateEdit::dateChanged, this, &TdDirectorioC2::cambio);

    QWidget* cla = pagina("Clasificación");
    agregaCampo(cla, QStringLiteral("TIPO"), QStringLiteral("vTipo"), QStringLiteral("Tipo:"), true);
    agregaCampo(cla, QStringLiteral("CLASE"), QStringLiteral("vClase"), QStringLiteral("Clase:"), true);
    agregaCampo(cla, QStringLiteral("GRUPO"), QStringLiteral("vGrupo"), QStringLiteral("Grupo:"), true);
    agregaCampo(cla, QStringLiteral("PROFESION"), QStringLiteral("vProfesion"), QStringLiteral("Profesión:"), true);

    auto* obs = new QWidget(tabs_);
    auto* lo = new QVBoxLayout(obs);
    observ_ = new QPlainTextEdit(obs);
    observ_->setObjectName(QStringLiteral("vObserv"));
    lo->addWidget(observ_);
    tabs_->addTab(obs, QStringLiteral("Observaciones"));
    connect(observ_, &QPlainTextEdit::textChanged, this, &TdDirectorioC2::cambio);

    QWidget* web = pagina("Web");
    agregaCampo(web, QStringLiteral("USRWEB"), QStringLiteral("vUsuarioWEB"), QStringLiteral("Usuario:"))->setMaxLength(20);
    QLineEdit* clave = agregaCampo(web, QStringLiteral("CVEWEB"), QStringLiteral("vCveWEB"), QStringLiteral("Clave de Acceso:"));
    clave->setMaxLength(40);
    clave->setEchoMode(QLineEdit::Password);
    dirWeb_ = new QListWidget(web);
    dirWeb_->setObjectName(QStringLiteral("vDirWEB"));
    derWeb_ = new QListWidget(web);
    derWeb_->setObjectName(QStringLiteral("vDerWEB"));
    for (QListWidget* l : {dirWeb_, derWeb_}) {
        l->setMaximumHeight(90);
        connect(l, &QListWidget::itemChanged, this, [this] {
            if (!cargando_) cambio();
        });
    }
    static_cast<QFormLayout*>(web->layout())->addRow(QStringLiteral("Directorios:"), dirWeb_);
    static_cast<QFormLayout*>(web->layout())->addRow(QStringLiteral("Derechos:"), derWeb_);
    campos_.value(QStringLiteral("USRWEB"))->installEventFilter(this);

    QWidget* add = pagina("Addenda");
    agregaCampo(add, QStringLiteral("CMGLNSUCURSAL"), QStringLiteral("cxCMGLNSucursal"), QStringLiteral("GLN:"))->setMaxLength(40);
    agregaCampo(add, QStringLiteral("CMNOSUCURSAL"), QStringLiteral("cxCMNoSucursal"), QStringLiteral("No. de Sucursal:"));
    QWidget* eng = pagina("Engorda");
    agregaCampo(eng, QStringLiteral("ENGALMACEN"), QStringLiteral("cxEngAlmacen"), QStringLiteral("Almacén:"), true)
        ->installEventFilter(this);
    QWidget* cce = pagina("CCE");
    agregaCampo(cce, QStringLiteral("CCENUMREGIDTRIB"), QStringLiteral("cxNumRegFiscal"), QStringLiteral("No. Registro Fiscal:"))
        ->setMaxLength(20);
    QWidget* rv = pagina("Venta en Ruta");
    for (const auto& [col, obj, tit] : {std::tuple{"RVSERIEPED", "cxVRSeriePedido", "Pedido:"},
                                        std::tuple{"RVSERIERECPGO", "cxVRSerieRecPgo", "Recibo de Pago:"},
                                        std::tuple{"RVSERIEDEPO", "cxVRSerieDepo", "Depositos:"},
                                        std::tuple{"RVSERIEREMISION", "cxVRSerieRemision", "Remisión:"}}) {
        QLineEdit* e = agregaCampo(rv, QString::fromLatin1(col), QString::fromLatin1(obj), QString::fromUtf8(tit));
        e->setMaxLength(5);
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            if (t != t.toUpper()) {
                const int p = e->cursorPosition();
                e->setText(t.toUpper());
                e->setCursorPosition(p);
            }
        });
    }
    rvEmpresa_ = new QComboBox(rv);
    rvEmpresa_->setObjectName(QStringLiteral("cxVREmpresa"));
    static_cast<QFormLayout*>(rv->layout())->addRow(QStringLiteral("Empresa:"), rvEmpresa_);
    connect(rvEmpresa_, &QComboBox::activated, this, &TdDirectorioC2::cambio);
    agregaCampo(rv, QStringLiteral("RVLINEAART"), QStringLiteral("cxVRLineaArt"), QStringLiteral("Línea(s) Artic.:"))->setMaxLength(80);
    agregaCampo(rv, QStringLiteral("RVVTACONTADO"), QStringLiteral("cxRVClteContado"), QStringLiteral("Clte Vta Contado:"));
    agregaCampo(rv, QStringLiteral("RVALMACEN"), QStringLiteral("cxRVAlmDef"), QStringLiteral("Almacén Default:"));
    QWidget* otros = pagina("Otros Datos");
    agregaCampo(otros, QStringLiteral("NOLICCOND"), QStringLiteral("cxNoLicencia"), QStringLiteral("Numero de Licencia:"))->setMaxLength(20);
    fecLicencia_ = new QDateEdit(otros);
    fecLicencia_->setObjectName(QStringLiteral("cxLicFecVto"));
    fecLicencia_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    fecLicencia_->setCalendarPopup(true);
    static_cast<QFormLayout*>(otros->layout())->addRow(QStringLiteral("Fecha Vencimiento:"), fecLicencia_);
    orden_ << fecLicencia_;

    auto* arch = new QWidget(tabs_);
    auto* la = new QVBoxLayout(arch);
    auto* grupo = new QGroupBox(QStringLiteral("Archivos registrados para el cliente"), arch);
    auto* lg = new QVBoxLayout(grupo);
    modeloArch_ = new QStandardItemModel(0, 3, this);
    modeloArch_->setHorizontalHeaderLabels({QStringLiteral("Archivo"), QStringLiteral("Descripción"), QStringLiteral("Fecha")});
    archivos_ = new GridDatos(grupo);
    archivos_->setObjectName(QStringLiteral("cxGridArchivos"));
    archivos_->setModelo(modeloArch_);
    archivos_->vista()->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    lg->addWidget(archivos_);
    auto* ba = new QHBoxLayout;
    auto* agregar = new QPushButton(QStringLiteral("Agregar"), grupo);
    verArch_ = new QPushButton(QStringLiteral("Ver"), grupo);
    borrarArch_ = new QPushButton(QStringLiteral("Borrar"), grupo);
    for (QPushButton* b : {agregar, verArch_, borrarArch_}) {
        b->setAutoDefault(false);
        ba->addWidget(b);
    }
    ba->addStretch();
    lg->addLayout(ba);
    la->addWidget(grupo);
    tabs_->addTab(arch, QStringLiteral("Archivos"));
    connect(agregar, &QPushButton::clicked, this, [this] {
        const QString ruta = eligeArchivoAdjunto(this);
        if (!ruta.isEmpty()) agregaArchivo(ruta);
    });
    connect(verArch_, &QPushButton::clicked, this, &TdDirectorioC2::verArchivo);
    connect(borrarArch_, &QPushButton::clicked, this, &TdDirectorioC2::borraArchivo);
    connect(modeloArch_, &QStandardItemModel::itemChanged, this, [this](QStandardItem* it) {
        if (cargando_ || it->column() != 1) return;
        try {
            arch_->cambiaDescripcion(it->data(Qt::UserRole).toInt(), it->text());
        } catch (const FbError& e) {
            mensajes::error(e.mensaje());
        }
        preparaQryArchivos();
    });
    raiz->addWidget(tabs_, 1);

    auto* botones = new QHBoxLayout;
    grabar_ = new QPushButton(QStringLiteral("Grabar"), this);
    borrar_ = new QPushButton(QStringLiteral("Borrar"), this);
    otro_ = new QPushButton(QStringLiteral("Otro"), this);
    for (QPushButton* b : {grabar_, borrar_, otro_}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    botones->addStretch();
    raiz->addLayout(botones);
    connect(grabar_, &QPushButton::clicked, this, &TdDirectorioC2::grabaDatos);
    connect(borrar_, &QPushButton::clicked, this, &TdDirectorioC2::borraDatos);
    connect(otro_, &QPushButton::clicked, this, [this] { campos_.value(QStringLiteral("CODIGO"))->setFocus(); });

    for (auto it = campos_.begin(); it != campos_.end(); ++it) {
        if (it.key() == QLatin1String("CODIGO")) continue;
        connect(it.value(), &QLineEdit::textChanged, this, &TdDirectorioC2::cambio);
    }
    campos_.value(QStringLiteral("CODIGO"))->installEventFilter(this);
    for (const QString& col : columnasBusqueda()) {
        auto* eb = qobject_cast<EditBusqueda*>(campos_.value(col));
        if (!eb) continue;
        eb->setSelector([this, col] { return eligeCampo(col); });
        if (etiquetas_.contains(col) && col != QLatin1String("TIPOID") && col != QLatin1String("RVVTACONTADO")
            && col != QLatin1String("RVALMACEN"))
            eb->setEtiqueta(etiquetas_.value(col));
        connect(eb, &EditBusqueda::seleccionado, this, [this, col] { trasElegir(col); });
    }
    grabar_->setEnabled(false);
    resize(1000, 700);
}

QToolButton* TdDirectorioC2::botonBusqueda(const QString& columna) const
{
    auto* eb = qobject_cast<EditBusqueda*>(campos_.value(columna));
    return eb ? eb->boton() : nullptr;
}

std::optional<EditBusqueda::Eleccion> TdDirectorioC2::eligeCampo(const QString& col)
{
    using E = EditBusqueda::Eleccion;
    cPNombres& p = *nombres_;
    // the look-ups the central data module keeps for every screen
    cPNombres& comun = DMValdrik && DMValdrik->pNombres ? *DMValdrik->pNombres : p;
    const auto n = [](int v) { return QString::number(v); };
    const auto es = [&col](const char* c) { return col == QLatin1String(c); };
    try {
        if (es("CODIGO") || es("TRABJEFE") || es("TRABASIST") || es("GRUPO")) {
            if (p.buscaDirectorio(0, 0) != 1) return std::nullopt;
            return E{n(p.cliPro), p.nombre};
        }
        if (es("PAIS") || es("ESTADO") || es("MUNICIPIO") || es("POBLACION") || es("COLONIA")) {
            // each level is chosen within the levels above it, as the fields stand
            p.pais = entero(QStringLiteral("PAIS"));
            p.estado = es("PAIS") ? 0 : entero(QStringLiteral("ESTADO"));
            p.municipio = es("PAIS") || es("ESTADO") ? 0 : entero(QStringLiteral("MUNICIPIO"));
            p.poblacion = es("COLONIA") ? entero(QStringLiteral("POBLACION")) : 0;
            int r = 0;
            int* codigo = nullptr;
            if (es("PAIS")) r = p.buscaPais(), codigo = &p.pais;
            else if (es("ESTADO")) r = p.buscaEstado(), codigo = &p.estado;
            else if (es("MUNICIPIO")) r = p.buscaMunicipio(), codigo = &p.municipio;
            else if (es("POBLACION")) r = p.buscaPoblacion(), codigo = &p.poblacion;
            else r = p.buscaColonia(), codigo = &p.colonia;
            if (r != 1) return std::nullopt;
            return E{n(*codigo), p.nombre};
        }
        if (es("EMPRESA")) {
            const bool proveedor = entero(QStringLiteral("TIPO")) == instal.tipoProveedores;
            if ((proveedor ? p.buscaProveedor() : p.buscaCliente()) != 1) return std::nullopt;
            return E{n(p.cliPro), p.nombre};
        }
        if (es("TRABAJAPARA") || es("RVVTACONTADO")) {
            if ((es("TRABAJAPARA") ? p.buscaProveedor() : p.buscaCliente()) != 1) return std::nullopt;
            return E{n(p.cliPro), p.nombre};
        }
        if (es("TRABDEPTO")) return p.buscaDeptoEmp() == 1 ? std::optional<E>(E{n(p.deptoEmp), p.nombre}) : std::nullopt;
        if (es("TRABPUESTO")) return p.buscaPuesto() == 1 ? std::optional<E>(E{n(p.puesto), p.nombre}) : std::nullopt;
        if (es("TIPO")) return p.buscaTipoDirectorio() == 1 ? std::optional<E>(E{n(p.tipo), p.nombre}) : std::nullopt;
        if (es("CLASE")) return p.buscaClaseDirectorio() == 1 ? std::optional<E>(E{n(p.clase), p.nombre}) : std::nullopt;
        if (es("PROFESION")) return p.buscaProfesion() == 1 ? std::optional<E>(E{n(p.profesion), p.nombre}) : std::nullopt;
        if (es("NACIONALIDAD"))
            return p.buscaNacionalidades() == 1 ? std::optional<E>(E{n(p.codigo), p.nombre}) : std::nullopt;
        if (es("TIPOID")) return comun.buscaTipoID() == 1 ? std::optional<E>(E{n(comun.tipoID), {}}) : std::nullopt;
        if (es("ENGALMACEN") || es("RVALMACEN"))
            return comun.buscaAlmacen() == 1 ? std::optional<E>(E{n(comun.almacen), comun.nombre}) : std::nullopt;
        if (es("RVLINEAART")) return comun.selecLineas() == 1 ? std::optional<E>(E{comun.seleccion, {}}) : std::nullopt;
    } catch (const std::exception& e) {
        mensajes::error(QString::fromUtf8(e.what()));
    }
    return std::nullopt;
}

void TdDirectorioC2::trasElegir(const QString& col)
{
    const auto ve = [this](const char* c) { campos_.value(QString::fromLatin1(c))->setFocus(); };
    const auto siguiente = [this, &col] {
        campos_.value(col)->setFocus();
        focusNextChild();
    };
    if (col == QLatin1String("CODIGO")) {
        // loaded as Enter on the code loads it
        if (presentaDatos())
            grabar_->setEnabled(false);
        else
            ponEstado(kAlta);
        ve("DOMICILIO");
    } else if (col == QLatin1String("PAIS")) {
        ve("ESTADO");
    } else if (col == QLatin1String("ESTADO")) {
        ve("MUNICIPIO");
    } else if (col == QLatin1String("MUNICIPIO")) {
        ve("POBLACION");
    } else if (col == QLatin1String("POBLACION")) {
        ve("COLONIA");
    } else if (col == QLatin1String("COLONIA")) {
        ponNombre(col);
        siguiente();
    } else if (col == QLatin1String("TIPO")) {
        ve("CLASE");
    } else if (col == QLatin1String("CLASE")) {
        ve("GRUPO");
    } else if (col == QLatin1String("GRUPO")) {
        ve("PROFESION");
    } else if (!QStringList{QStringLiteral("PROFESION"), QStringLiteral("NACIONALIDAD"), QStringLiteral("ENGALMACEN"),
                            QStringLiteral("RVLINEAART"), QStringLiteral("RVALMACEN")}
                    .contains(col)) {
        siguiente();
    }
}

TdDirectorioC2::~TdDirectorioC2() = default;

QLineEdit* TdDirectorioC2::agregaCampo(QWidget* pagina, const QString& columna, const QString& objeto,
                                       const QString& titulo, bool conNombre)
{
    QLineEdit* e = nuevoCampo(columna, pagina);
    e->setObjectName(objeto);
    campos_.insert(columna, e);
    orden_ << e;
    auto* f = static_cast<QFormLayout*>(pagina->layout());
    if (conNombre) {
        auto* h = new QHBoxLayout;
        e->setMaximumWidth(110);
        h->addWidget(e);
        auto* l = new QLabel(pagina);
        etiquetas_.insert(columna, l);
        h->addWidget(l, 1);
        f->addRow(titulo, h);
    } else {
        f->addRow(titulo, e);
    }
    return e;
}

QString TdDirectorioC2::estado() const { return sbEstado_->text(); }
void TdDirectorioC2::ponEstado(const QString& s) { sbEstado_->setText(s); }

void TdDirectorioC2::cambio()
{
    ponEstado(kModificando);
    grabar_->setEnabled(true);
}

int TdDirectorioC2::entero(const QString& columna) const
{
    QLineEdit* e = campos_.value(columna);
    return e ? enteroInicial(e->text()) : 0;
}

void TdDirectorioC2::llenaListas()
{
    rvEmpresa_->clear();
    IniFile ini(archivoIniPrograma());
    QStringList empresas;
    ini.ReadSection(QStringLiteral("Empresas"), empresas);
    rvEmpresa_->addItems(empresas);
    auto llena = [](QListWidget* l, const QString& lista) {
        l->clear();
        for (int i = 0;; ++i) {
            const auto op = DameOpcion(lista, i);
            if (!op) break;
            auto* it = new QListWidgetItem(op->left(254), l);
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Unchecked);
        }
    };
    cargando_ = true;
    llena(dirWeb_, instal.webDirectorios);
    llena(derWeb_, instal.webDerechos);
    cargando_ = false;
}

void TdDirectorioC2::alMostrar()
{
    llenaListas();
    try {
        lista_ = dir_->codigos();
    } catch (const FbError&) {
        lista_.clear();
    }
    QLineEdit* cod = campos_.value(QStringLiteral("CODIGO"));
    if (esAlta) {
        cod->setText(QString::number(dir_->siguienteCodigo()));
        presentaDatos();
        campos_.value(QStringLiteral("EMPRESA"))->setText(QString::number(codigoEmpresa));
        campos_.value(QStringLiteral("NOMBRE"))->setFocus();
    } else if (esModificacion) {
        cod->setText(QString::number(codigoContacto));
        presentaDatos();
        campos_.value(QStringLiteral("NOMBRE"))->setFocus();
    } else {
        cod->setText(QString::number(lista_.isEmpty() ? 0 : lista_.first()));
        presentaDatos();
    }
    tabs_->setTabVisible(tabs_->indexOf(campos_.value(QStringLiteral("CMGLNSUCURSAL"))->parentWidget()),
                         Instalacion::esAddendaComercial());
    tabs_->setTabVisible(tabs_->indexOf(campos_.value(QStringLiteral("ENGALMACEN"))->parentWidget()),
                         Instalacion::esEngorda());
    tabs_->setCurrentIndex(0);
}

void TdDirectorioC2::limpia()
{
    for (auto it = campos_.begin(); it != campos_.end(); ++it) {
        if (it.key() == QLatin1String("CODIGO")) continue;
        it.value()->setText(columnasTexto().contains(it.key()) ? QString() : QStringLiteral("0"));
    }
    for (QLabel* l : etiquetas_) l->clear();
    observ_->clear();
    principal_->setChecked(false);
    fecAlta_->setDate(reloj::hoy());
    fecLicencia_->setDate(reloj::hoy());
    rvEmpresa_->setCurrentIndex(-1);
    for (QListWidget* l : {dirWeb_, derWeb_})
        for (int i = 0; i < l->count(); ++i) l->item(i)->setCheckState(Qt::Unchecked);
}

void TdDirectorioC2::llena(const QVariantMap& f)
{
    for (auto it = campos_.begin(); it != campos_.end(); ++it) {
        if (it.key() == QLatin1String("CODIGO")) continue;
        const QVariant v = f.value(it.key());
        if (columnasTexto().contains(it.key()))
            it.value()->setText(v.toString());
        else
            it.value()->setText(QString::number(v.isNull() ? 0 : v.toLongLong()));
    }
    const QStringList geo = {"PAIS", "ESTADO", "MUNICIPIO", "POBLACION", "COLONIA"};
    const QStringList nomGeo = {"NOMPAIS", "NOMEST", "NOMMUNI", "NOMPOBL", "NOMCOLO"};
    for (int i = 0; i < 5; ++i) etiquetas_.value(geo[i])->setText(f.value(nomGeo[i]).toString());
    etiquetas_.value(QStringLiteral("TIPO"))->setText(f.value(QStringLiteral("NOMTIPCLT")).toString());
    etiquetas_.value(QStringLiteral("CLASE"))->setText(f.value(QStringLiteral("NOMCLACLT")).toString());
    etiquetas_.value(QStringLiteral("GRUPO"))->setText(f.value(QStringLiteral("NOMGRUPO")).toString());
    etiquetas_.value(QStringLiteral("PROFESION"))->setText(f.value(QStringLiteral("NOMPROF")).toString());
    etiquetas_.value(QStringLiteral("TRABDEPTO"))->setText(f.value(QStringLiteral("NOMDEPTO")).toString());
    etiquetas_.value(QStringLiteral("TRABPUESTO"))->setText(f.value(QStringLiteral("NOMPUESTO")).toString());
    etiquetas_.value(QStringLiteral("TRABJEFE"))->setText(f.value(QStringLiteral("NOMJEFE")).toString());
    etiquetas_.value(QStringLiteral("TRABASIST"))->setText(f.value(QStringLiteral("NOMASISTENTE")).toString());
    etiquetas_.value(QStringLiteral("NACIONALIDAD"))->setText(f.value(QStringLiteral("NOMNACION")).toString());
    etiquetas_.value(QStringLiteral("TRABAJAPARA"))->setText(f.value(QStringLiteral("TRABAJONOMBRE")).toString());
    const bool proveedor = f.value(QStringLiteral("TIPO")).toInt() == instal.tipoProveedores;
    etiquetas_.value(QStringLiteral("EMPRESA"))
        ->setText(f.value(proveedor ? QStringLiteral("NOMPROV") : QStringLiteral("NOMCLTE")).toString());
    fecAlta_->setDate(fechaDe(f.value(QStringLiteral("FECALT")).toInt()));
    fecLicencia_->setDate(fechaDe(f.value(QStringLiteral("FECVTOLICCOND")).toInt()));
    observ_->clear();
    const QString notas = f.value(QStringLiteral("OBSERV")).toString().trimmed();
    if (!notas.isEmpty()) observ_->setPlainText(notas);
    principal_->setChecked(f.value(QStringLiteral("CONTACTOPRINCIPAL")).toInt() != 0);
    rvEmpresa_->setCurrentIndex(rvEmpresa_->findText(f.value(QStringLiteral("RVEMPRESA")).toString()));
    const QString dw = f.value(QStringLiteral("DIRWEB")).toString(), rw = f.value(QStringLiteral("DERWEB")).toString();
    for (int i = 0; i < dirWeb_->count(); ++i)
        dirWeb_->item(i)->setCheckState(dw.mid(i, 1) == QLatin1String("1") ? Qt::Checked : Qt::Unchecked);
    for (int i = 0; i < derWeb_->count(); ++i)
        derWeb_->item(i)->setCheckState(rw.mid(i, 1) == QLatin1String("1") ? Qt::Checked : Qt::Unchecked);
    try {
        etiquetas_.value(QStringLiteral("ENGALMACEN"))->setText(nombres_->poneAlmacen(entero(QStringLiteral("ENGALMACEN"))));
    } catch (const FbError&) {
    }
}

bool TdDirectorioC2::presentaDatos()
{
    const int codigo = entero(QStringLiteral("CODIGO"));
    const int tipo = tipoContacto;
    QVariantMap f;
    try {
        f = dir_->lee(codigo);
    } catch (const FbError&) {
        // shown as a contact that does not exist
    }
    cargando_ = true;
    limpia();
    if (!f.isEmpty()) llena(f);
    if (esAlta && f.isEmpty()) campos_.value(QStringLiteral("TIPO"))->setText(QString::number(tipo));
    cargando_ = false;
    cargado_ = codigo;
    nuevo_ = f.isEmpty();
    ponEstado(kConsultando);
    preparaQryArchivos();
    return !f.isEmpty();
}

QVariantMap TdDirectorioC2::valores() const
{
    QVariantMap m;
    for (auto it = campos_.begin(); it != campos_.end(); ++it) {
        if (columnasTexto().contains(it.key()))
            m.insert(it.key(), it.value()->text());
        else
            m.insert(it.key(), enteroInicial(it.value()->text()));
    }
    m.insert(QStringLiteral("ENGALMACEN"), enteroInicial(campos_.value(QStringLiteral("ENGALMACEN"))->text().trimmed()));
    m.insert(QStringLiteral("FECALT"), fechaEntera(fecAlta_->date()));
    m.insert(QStringLiteral("FECVTOLICCOND"), fechaEntera(fecLicencia_->date()));
    m.insert(QStringLiteral("OBSERV"), observ_->toPlainText());
    m.insert(QStringLiteral("CONTACTOPRINCIPAL"), principal_->isChecked() ? 1 : 0);
    m.insert(QStringLiteral("RVEMPRESA"), rvEmpresa_->currentText());
    auto marcas = [](QListWidget* l) {
        QString s;
        for (int i = 0; i < l->count(); ++i) s += l->item(i)->checkState() == Qt::Checked ? u'1' : u'0';
        return s;
    };
    m.insert(QStringLiteral("DIRWEB"), marcas(dirWeb_));
    m.insert(QStringLiteral("DERWEB"), marcas(derWeb_));
    return m;
}

bool TdDirectorioC2::grabaDatos()
{
    const int codigo = entero(QStringLiteral("CODIGO"));
    // The form shows the contact last loaded: a code typed over it without loading it
    // would write that contact's data under another code.
    if (codigo != cargado_) {
        mensajes::advierte(QStringLiteral("Presione Enter en el código para cargar el contacto %1 antes de grabar.")
                               .arg(codigo));
        campos_.value(QStringLiteral("CODIGO"))->setFocus();
        return false;
    }
    int grabado = 0;
    try {
        grabado = dir_->graba(valores(), nuevo_);
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
        return false;
    }
    if (grabado != codigo)
        mensajes::informa(QStringLiteral("El código %1 ya estaba en uso; el contacto se grabó con el código %2.")
                              .arg(codigo)
                              .arg(grabado));
    try {
        lista_ = dir_->codigos();
    } catch (const FbError&) {
    }
    campos_.value(QStringLiteral("CODIGO"))->setText(QString::number(grabado));
    presentaDatos();
    grabar_->setEnabled(false);
    campos_.value(QStringLiteral("CODIGO"))->setFocus();
    return true;
}

bool TdDirectorioC2::borraDatos()
{
    if (mensajes::muestra(QStringLiteral("Borrado Permanente, Está Seguro?"), QStringLiteral("Borrando..."),
                          mensajes::Tipo::Error, mensajes::Botones::SiNo)
        != mensajes::Si)
        return false;
    const int codigo = entero(QStringLiteral("CODIGO"));
    try {
        dir_->borra(codigo);
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
        return false;
    }
    // the next contact in code order; after the last one the code stays, blank
    const qsizetype i = lista_.indexOf(codigo);
    const int siguiente = i >= 0 && i + 1 < lista_.size() ? lista_.at(i + 1) : codigo;
    try {
        lista_ = dir_->codigos();
    } catch (const FbError&) {
    }
    campos_.value(QStringLiteral("CODIGO"))->setText(QString::number(siguiente));
    presentaDatos();
    return true;
}

void TdDirectorioC2::nuevoClick()
{
    try {
        campos_.value(QStringLiteral("CODIGO"))->setText(QString::number(dir_->siguienteCodigo()));
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    }
    campos_.value(QStringLiteral("CODIGO"))->setFocus();
}

void TdDirectorioC2::navega(int adonde)
{
    if (lista_.isEmpty()) return;
    qsizetype i = lista_.indexOf(cargado_);
    switch (adonde) {
        case 0: i = 0; break;
        case 1: i = i < 0 ? 0 : std::max<qsizetype>(0, i - 1); break;
        case 2: i = i < 0 ? 0 : std::min<qsizetype>(lista_.size() - 1, i + 1); break;
        default: i = lista_.size() - 1;
    }
    campos_.value(QStringLiteral("CODIGO"))->setText(QString::number(lista_.at(i)));
    presentaDatos();
}

void TdDirectorioC2::ponNombre(const QString& columna)
{
    QLabel* l = etiquetas_.value(columna);
    if (!l) return;
    const int v = entero(columna);
    const int pais = entero(QStringLiteral("PAIS")), est = entero(QStringLiteral("ESTADO")),
              mun = entero(QStringLiteral("MUNICIPIO")), pob = entero(QStringLiteral("POBLACION")),
              col = entero(QStringLiteral("COLONIA"));
    try {
        if (columna == QLatin1String("TIPO")) l->setText(nombres_->poneTipoDirectorio(v));
        else if (columna == QLatin1String("CLASE")) l->setText(nombres_->poneClaseDirectorio(v));
        else if (columna == QLatin1String("GRUPO") || columna == QLatin1String("TRABJEFE") || columna == QLatin1String("TRABASIST"))
            l->setText(nombres_->poneDirectorio(v));
        else if (columna == QLatin1String("PROFESION")) l->setText(nombres_->poneProfesion(v));
        else if (columna == QLatin1String("EMPRESA"))
            l->setText(entero(QStringLiteral("TIPO")) == instal.tipoProveedores ? nombres_->poneProveedor(v)
                                                                              : nombres_->poneCliente(v));
        else if (columna == QLatin1String("TRABDEPTO")) l->setText(nombres_->poneDeptoEmp(v));
        else if (columna == QLatin1String("TRABPUESTO")) l->setText(nombres_->ponePuesto(v));
        else if (columna == QLatin1String("PAIS")) l->setText(nombres_->poneEPolitica(pais, 0, 0, 0, 0));
        else if (columna == QLatin1String("ESTADO")) l->setText(nombres_->poneEPolitica(pais, est, 0, 0, 0));
        else if (columna == QLatin1String("MUNICIPIO")) l->setText(nombres_->poneEPolitica(pais, est, mun, 0, 0));
        else if (columna == QLatin1String("POBLACION")) l->setText(nombres_->poneEPolitica(pais, est, mun, pob, 0));
        else if (columna == QLatin1String("COLONIA")) l->setText(nombres_->poneEPolitica(pais, est, mun, pob, col));
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    }
}

void TdDirectorioC2::EnterExecute()
{
    QWidget* f = focusWidget();
    QLineEdit* cod = campos_.value(QStringLiteral("CODIGO"));
    if (f == cod) {
        if (presentaDatos()) {
            grabar_->setEnabled(false);
            otro_->setFocus();
        } else {
            ponEstado(kAlta);
            focusNextChild();
        }
        return;
    }
    if (f == grabar_) { grabaDatos(); return; }
    if (f == borrar_) { borraDatos(); return; }
    if (f == otro_) { cod->setFocus(); return; }
    for (auto it = campos_.begin(); it != campos_.end(); ++it)
        if (it.value() == f && etiquetas_.contains(it.key()) && it.key() != QLatin1String("NACIONALIDAD")
            && it.key() != QLatin1String("TRABAJAPARA") && it.key() != QLatin1String("ENGALMACEN"))
            ponNombre(it.key());
    focusNextChild();
}

void TdDirectorioC2::EscExecute()
{
    QWidget* f = focusWidget();
    if (f == campos_.value(QStringLiteral("CODIGO"))) { reject(); return; }
    if (f == grabar_ || f == borrar_ || f == otro_) { campos_.value(QStringLiteral("NOMBRE"))->setFocus(); return; }
    focusPreviousChild();
}

bool TdDirectorioC2::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn && o == campos_.value(QStringLiteral("CODIGO"))) grabar_->setEnabled(false);
    if (e->type() == QEvent::FocusOut && o == campos_.value(QStringLiteral("ENGALMACEN"))) {
        try {
            etiquetas_.value(QStringLiteral("ENGALMACEN"))
                ->setText(nombres_->poneAlmacen(enteroInicial(campos_.value(QStringLiteral("ENGALMACEN"))->text().trimmed())));
        } catch (const FbError&) {
        }
    }
    if (e->type() == QEvent::FocusOut && o == campos_.value(QStringLiteral("USRWEB"))) {
        QLineEdit* u = campos_.value(QStringLiteral("USRWEB"));
        const QString t = u->text().trimmed();
        try {
            if (!t.isEmpty() && nombres_->existeUsuarioWEB(t) && nombres_->codigoUsuarioWEB != entero(QStringLiteral("CODIGO"))) {
                mensajes::muestra(QStringLiteral("El Nombre de Usuario YA ESTA REGISTRADO\nIntente otro por favor, ¡¡Gracias!!"),
                                  QStringLiteral("SE ENCUENTRA EN USO"), mensajes::Tipo::Error);
                QMetaObject::invokeMethod(u, [u] { u->setFocus(); }, Qt::QueuedConnection);
            }
        } catch (const FbError& er) {
            mensajes::error(er.mensaje());
        }
    }
    if (e->type() == QEvent::KeyPress && !archivos_->vista()->hasFocus()) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            EnterExecute();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            EscExecute();
            return true;
        }
    }
    return PantallaModal::eventFilter(o, e);
}

void TdDirectorioC2::preparaQryArchivos()
{
    const int contacto = entero(QStringLiteral("CODIGO"));
    cargando_ = true;
    modeloArch_->removeRows(0, modeloArch_->rowCount());
    try {
        for (const ArchivosContacto::Archivo& a : arch_->lista(contacto)) {
            auto* nombre = new QStandardItem(a.nombre);
            nombre->setEditable(false);
            nombre->setData(a.codigo, Qt::UserRole);
            auto* desc = new QStandardItem(a.descripcion);
            desc->setData(a.codigo, Qt::UserRole);
            auto* fecha = new QStandardItem(QLocale(QLocale::Spanish, QLocale::Mexico).toString(fechaDe(a.fecha), QStringLiteral("dd/MMM/yyyy")));
            fecha->setEditable(false);
            modeloArch_->appendRow({nombre, desc, fecha});
        }
    } catch (const FbError& e) {
        mensajes::muestra(e.mensaje());
    }
    cargando_ = false;
    const bool hay = modeloArch_->rowCount() > 0;
    verArch_->setEnabled(hay);
    borrarArch_->setEnabled(hay);
}

bool TdDirectorioC2::agregaArchivo(const QString& ruta)
{
    try {
        arch_->agrega(entero(QStringLiteral("CODIGO")), ruta);
    } catch (const FbError& e) {
        mensajes::muestra(e.mensaje());
        return false;
    }
    preparaQryArchivos();
    return true;
}

bool TdDirectorioC2::verArchivo()
{
    const QModelIndex i = archivos_->vista()->currentIndex();
    if (modeloArch_->rowCount() == 0) return false;
    const int fila = i.isValid() ? i.row() : 0;
    try {
        arch_->ver(modeloArch_->item(fila, 0)->data(Qt::UserRole).toInt());
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
        return false;
    }
    return true;
}

bool TdDirectorioC2::borraArchivo()
{
    if (modeloArch_->rowCount() == 0) return false;
    const QModelIndex i = archivos_->vista()->currentIndex();
    const int fila = i.isValid() ? i.row() : 0;
    const int codigo = modeloArch_->item(fila, 0)->data(Qt::UserRole).toInt();
    if (mensajes::muestra(QStringLiteral("¿Desea eliminar el registro seleccionado? \nNOTA: Es posible que no pueda "
                                         "recuperar el archivo registrado."),
                          QStringLiteral("Confirmación"), mensajes::Tipo::Pregunta, mensajes::Botones::SiNo)
        != mensajes::Si)
        return false;
    try {
        arch_->borra(entero(QStringLiteral("CODIGO")), codigo);
    } catch (const FbError& e) {
        mensajes::muestra(e.mensaje());
        return false;
    }
    preparaQryArchivos();
    return true;
}

VALDRIK_REGISTRA_CLASE_WIDGET(TdDirectorioC2);
