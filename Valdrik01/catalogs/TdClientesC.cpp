#include "catalogs/TdClientesC.h"

#include "catalogs/ArchivosContacto.h"
#include "catalogs/ClienteMaestro.h"
#include "catalogs/FotosCliente.h"
#include "catalogs/PanelesCliente.h"
#include "catalogs/PreciosEspeciales.h"
#include "catalogs/ResumenCliente.h"
#include "catalogs/SatelitesCliente.h"
#include "catalogs/TdCliFoto.h"
#include "catalogs/TdDirectorioC2.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/MascaraColumna.h"
#include "platform/widgets/MapaTeclas.h"
#include "platform/reloj/Reloj.h"
#include "platform/report/TextoEnriquecido.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/BotonElipsis.h"
#include "platform/widgets/EditNumerico.h"
#include "platform/widgets/EditTexto.h"
#include "dialogs/MantenimientoCatalogo.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QCheckBox>
#include <iterator>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QCursor>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QDate kSinFecha(1899, 12, 30);
const QString kNoPermitido = QStringLiteral("No se permiten Modificaciones,\nGracias por su comprensión!");

const char* const kTiendasSoriana[] = {
    "1 - DIRECTO TIENDA ",
    "2 - 509 - CEDIS MEXICO ",
    "3 - 598 - CEDIS SALINAS ",
    "5 - 578 - CEDIS QUERETARO ",
    "11 - 583 - PERECEDEROS ",
    "12 - 530 - CEDIS PERECEDEROS MONTERREY ",
    "13 - 521 - CEDIS PERECEDEROS VILLAHERMOSA ",
    "14 - 561 - CEDIS LAREDO ",
    "15 - 562 - CEDIS JUAREZ ",
    "16 - 568 - CEDIS LA PAZ ",
    "17 - 526 - CEDIS NOGALES ",
    "18 - 560 - CEDIS ARMADO DE DESPENSAS ",
    "19 - 531 - CEDIS PERECEDEROS SIP MEXICO ",
    "20 - 532 - CEDIS PERECEDEROS SIP ZAZOVAVIVE ",
    "21 - 533 - CEDIS PERECEDEROS CHIHUAHUA ",
    "22 - 527 - MAQUILAS Y DETALLISTAS ",
    "23 - 5528 -  CONFECCIONES Y MAQUILAS H.M",
    "24 - 5513 -  CD TULTITLAN",
    "25 - 5514 -  CDAF TULTITLAN",
    "26 - 5516 -  ALMACEN SECOS GUADALAJARA",
    "27 - 5517 -  CDAF TIJUANA",
    "28 - 5519 -  CD TIJUANA",
    "29 - 5539 -  CENTRO DISTRIBUCION SUPERMAZ",
    "30 - 5540 -  PROCESADORA MERIDA",
    "31 - 5525 -  FRIGO TIJUANA",
    "32 - 5559 -  CEDIS VIRTUAL TIJUANA",
    "33 - 5534 -  PP CARNES MONTERREY",
    "34 - 5549 -  ALMACEN CENTRAL F. U GOMEZ",
    "35 - 5548 -  ALMACEN CENTRALTULTITLAN",
    "36 - 5556 -  ALMACEN CENTRAL TIJUANA",
    "37 - 5557 -  ALMACEN CENTRALGUADALAJARA",
    "38 - 5554 -  CDS SALINAS VICTORIA",
    "39 - 5582 -  ALMACEN CENTRAL SECOS QUERETARO",
    "40 - 5558 -  CEDIS PERECEDEROS GUADALAJARA",
    "41 - 5542 -  CEDIS MEXICO CITY CLUB TULTITLAN",
    "42 - 5545 -  CEDIS ARMADO DE DESPENSAS CUAUTITLAN",
    "43 - 5612 -  CEDIS DESPENSAS",
    "44 - 5613 -  CDS GUADALAJARA CITY CLUB",
    "45 - 5614 -  CDS CUAUTITLAN",
    "46 - 5670 -  CEDIS TIJUANA",
    "47 - 5680 -  CEDIS VILLAHERMOSA CENTROS",
    "48 - 5681 -  ALMACEN CENTRAL VILLAHERMOSA",
    "49 - 1598 -  NSAMBLE FARMACIA CEDIS",
    "50 - 5682 -  CITY CLUB VILLAHERMOSA",
    "51 - 5504 -  CDN NSAMBLE",
    "52 - 5687 - Centro de Distribución Frescos Salinas Victoria",
    "54 - 5508 -  Cedis CDP TULTITLAN FRESCOS",
    "55 - 5506 -  CEDIS SALINAS FRESCOS REVERSE",
    "56 - 5510 -  CEDIS FRESCO",
    "57 - 5522 -  CDP TULTITLAN FRESCOS REVERSE",
    "58 - 5537 -  CEDIS ALMACEN CENTRAL QUERETARO",
};

QString monto(double v)
{
    // Shown for information only: thousands separators, two decimals, no locale.
    return QLocale::c().toString(v, 'f', 2);
}

QString fechaCorta(int f) { return f > 0 ? MascaraColumna::fechaEntera().texto(f) : QString(); }

}  // namespace

TdClientesC::TdClientesC(QWidget* padre) : Pantalla(padre)
{
    setWindowTitle(QStringLiteral("Mantenimiento a Clientes"));
    construye();
}

TdClientesC::~TdClientesC() = default;

FbDatabase& TdClientesC::db() const { return *DMValdrik->IBBasesD1; }

QWidget* TdClientesC::panel(const QString& caption)
{
    if (QWidget* p = paneles_.value(caption)) return p;
    auto* area = new QScrollArea(paginas_);
    area->setWidgetResizable(true);
    auto* p = new QWidget(area);
    p->setObjectName(caption);
    auto* f = new QFormLayout(p);
    f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    area->setWidget(p);
    paginas_->addWidget(area);
    barra_->addItem(caption);
    paneles_[caption] = p;
    return p;
}

void TdClientesC::campo(const QString& nombrePanel, const char* columna, const char* etiqueta, Tipo tipo, QWidget* grupo)
{
    QWidget* p = grupo ? grupo : panel(nombrePanel);
    auto* f = static_cast<QFormLayout*>(p->layout());
    const QString c = QString::fromLatin1(columna).toUpper();
    QWidget* w = nullptr;
    QWidget* fila = nullptr;
    switch (tipo) {
    case Tipo::TextoMayus:
    case Tipo::Texto: {
        auto* e = new EditTexto(p);
        e->setMayusculas(tipo == Tipo::TextoMayus);
        connect(e, &QLineEdit::textEdited, this, &TdClientesC::cambio);
        w = e;
        break;
    }
    case Tipo::Entero:
    case Tipo::Real:
    case Tipo::Busqueda: {
        // Only numbers can be typed: a mistyped code never becomes a 0.
        auto* e = new EditNumerico(p);
        e->setDecimales(tipo == Tipo::Real ? 2 : 0);
        if (tipo != Tipo::Real) e->setFormato(QStringLiteral("0"));
        connect(e, &QLineEdit::textEdited, this, &TdClientesC::cambio);
        w = e;
        if (tipo == Tipo::Busqueda) {
            connect(e->boton(), &BotonElipsis::pulsado, this, [this, c] { busca(c); });
            // a code typed by hand shows its name as soon as the editor is left
            connect(e, &EditNumerico::valorEditado, this, [this, c] { muestraNombre(c); });
            auto* h = new QWidget(p);
            auto* l = new QHBoxLayout(h);
            l->setContentsMargins(0, 0, 0, 0);
            l->addWidget(e);
            auto* n = new QLabel(h);
            n->setMinimumWidth(220);
            l->addWidget(n, 1);
            nombres_[c] = n;
            fila = h;
        }
        break;
    }
    case Tipo::Fecha: {
        auto* e = new QDateEdit(p);
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        e->setMinimumDate(kSinFecha);
        e->setSpecialValueText(QStringLiteral(" "));
        connect(e, &QDateEdit::dateChanged, this, &TdClientesC::cambio);
        w = e;
        break;
    }
    case Tipo::Memo: {
        auto* e = new QPlainTextEdit(p);
        e->setMinimumHeight(160);
        connect(e, &QPlainTextEdit::textChanged, this, &TdClientesC::cambio);
        w = e;
        break;
    }
    case Tipo::Lista:
    case Tipo::ListaCodigo: {
        auto* e = new QComboBox(p);
        connect(e, &QComboBox::activated, this, &TdClientesC::cambio);
        w = e;
        break;
    }
    case Tipo::Marca: {
        auto* e = new QCheckBox(p);
        connect(e, &QCheckBox::clicked, this, &TdClientesC::cambio);
        w = e;
        break;
    }
    }
    w->setObjectName(c);
    campos_[c] = w;
    tipos_[c] = tipo;
    f->addRow(QString::fromUtf8(etiqueta), fila ? fila : w);
}

void TdClientesC::construye()
{
    auto* raiz = new QVBoxLayout(this);
    // Header
    auto* cab = new QHBoxLayout;
    auto* gCab = new QGroupBox(this);
    auto* fc = new QFormLayout(gCab);
    cxCodigo = new EditNumerico(gCab);
    cxCodigo->setObjectName(QStringLiteral("CODIGO"));
    cxCodigo->setDecimales(0);
    cxCodigo->setFormato(QStringLiteral("0"));
    cxCodigo->setRango(0, 2147483647);
    connect(cxCodigo, &EditNumerico::valorEditado, this, [this](double) { cxCodigoExit(); });
    connect(cxCodigo->boton(), &BotonElipsis::pulsado, this, [this] {
        FbQuery q(db());
        cPNombres n(q);
        if (n.buscaCliente() == 1) {
            cxCodigo->setValor(n.cliPro);
            cxCodigoExit();
        }
    });
    fc->addRow(QStringLiteral("Código:"), cxCodigo);
    formaCabecera_ = fc;
    cxPersona = new QComboBox(gCab);
    cxPersona->addItems({QStringLiteral("Persona Fisica"), QStringLiteral("Persona Moral")});
    fc->addRow(QStringLiteral("Tipo de persona:"), cxPersona);
    connect(cxPersona, &QComboBox::activated, this, [this] {
        aplicaPersona();
        cambio();
    });
    cxHNombres = new EditTexto(gCab);
    cxHPaterno = new EditTexto(gCab);
    cxHMaterno = new EditTexto(gCab);
    fc->addRow(QStringLiteral("Nombre(s):"), cxHNombres);
    fc->addRow(QStringLiteral("Apellido Paterno:"), cxHPaterno);
    fc->addRow(QStringLiteral("Apellido Materno:"), cxHMaterno);
    {
        auto* comercial = new EditTexto(gCab);
        comercial->setObjectName(QStringLiteral("COMERCIAL"));
        comercial->setMayusculas(true);
        connect(comercial, &QLineEdit::textEdited, this, &TdClientesC::cambio);
        campos_[QStringLiteral("COMERCIAL")] = comercial;
        tipos_[QStringLiteral("COMERCIAL")] = Tipo::TextoMayus;
        fc->addRow(QStringLiteral("Comercial:"), comercial);
    }
    cxNombre = new EditTexto(gCab);
    cxNombre->setObjectName(QStringLiteral("NOMBRE"));
    cxNombre->setMayusculas(true);
    cxNombre->setMaxLength(100);
    cxNombre->setRechazados(QStringLiteral("\"'´`"));
    cxNombre->setRechazadosAlInicio(QStringLiteral(" \"'´`"));
    connect(cxNombre, &QLineEdit::textEdited, this, &TdClientesC::cambio);
    campos_[QStringLiteral("NOMBRE")] = cxNombre;
    tipos_[QStringLiteral("NOMBRE")] = Tipo::TextoMayus;
    fc->addRow(QStringLiteral("Cliente:"), cxNombre);
    lAccion = new QLabel(gCab);
    fc->addRow(QString(), lAccion);
    cab->addWidget(gCab, 3);

    auto* botones = new QGridLayout;
    cxGrabar = new QPushButton(QStringLiteral("Grabar"), this);
    cxBorrar = new QPushButton(QStringLiteral("Borrar"), this);
    cxOtro = new QPushButton(QStringLiteral("Otro"), this);
    cxNuevo = new QPushButton(QStringLiteral("Nuevo"), this);
    auto* prim = new QPushButton(QStringLiteral("|<"), this);
    auto* ant = new QPushButton(QStringLiteral("<"), this);
    auto* sig = new QPushButton(QStringLiteral(">"), this);
    auto* ult = new QPushButton(QStringLiteral(">|"), this);
    int i = 0;
    for (auto* b : {cxGrabar, cxBorrar, cxOtro, cxNuevo, prim, ant, sig, ult}) {
        b->setAutoDefault(false);
        botones->addWidget(b, i / 4, i % 4);
        ++i;
    }
    cab->addLayout(botones, 2);
    connect(cxGrabar, &QPushButton::clicked, this, &TdClientesC::cxGrabarClick);
    connect(cxBorrar, &QPushButton::clicked, this, &TdClientesC::cxBorrarClick);
    connect(cxOtro, &QPushButton::clicked, this, &TdClientesC::cxOtroClick);
    connect(cxNuevo, &QPushButton::clicked, this, &TdClientesC::cxButton7Click);
    connect(prim, &QPushButton::clicked, this, [this] { navega(0); });
    connect(ant, &QPushButton::clicked, this, [this] { navega(1); });
    connect(sig, &QPushButton::clicked, this, [this] { navega(2); });
    connect(ult, &QPushButton::clicked, this, [this] { navega(3); });

    auto* gFoto = new QGroupBox(QStringLiteral("Foto"), this);
    auto* lf = new QVBoxLayout(gFoto);
    imagen = new QLabel(gFoto);
    imagen->setFixedSize(120, 96);
    imagen->setFrameShape(QFrame::Box);
    imagen->setScaledContents(true);
    lf->addWidget(imagen);
    bFoto = new QPushButton(QStringLiteral("Fotos"), gFoto);
    bFoto->setAutoDefault(false);
    lf->addWidget(bFoto);
    connect(bFoto, &QPushButton::clicked, this, [this] {
        TdCliFoto d(this);
        d.fijaCliente(cliente_->codigo());
        d.exec();
        cargaSatelites();
    });
    cab->addWidget(gFoto);
    raiz->addLayout(cab);

    // Panels
    auto* split = new QSplitter(this);
    barra_ = new QListWidget(split);
    barra_->setMaximumWidth(200);
    paginas_ = new QStackedWidget(split);
    connect(barra_, &QListWidget::currentRowChanged, paginas_, &QStackedWidget::setCurrentIndex);

    const QString gen = QStringLiteral("Generales");
    campo(gen, "FecAlt", "Fecha de Alta:", Tipo::Fecha);
    campo(gen, "Domicilio", "Dirección:", Tipo::TextoMayus);
    campo(gen, "NoExt", "No. Ext.:", Tipo::Entero);
    campo(gen, "NoInt", "No. Int.:", Tipo::TextoMayus);
    campo(gen, "Pais", "País:", Tipo::Busqueda);
    campo(gen, "Estado", "Estado:", Tipo::Busqueda);
    campo(gen, "Municipio", "Municipio:", Tipo::Busqueda);
    campo(gen, "Poblacion", "Población:", Tipo::Busqueda);
    campo(gen, "Colonia", "Colonia:", Tipo::Busqueda);
    campo(gen, "CodPos", "C.P.:", Tipo::Entero);
    campo(gen, "CodPosEx", "C.P. Ext.:", Tipo::Texto);
    campo(gen, "Telefono", "Teléfono(s):", Tipo::Texto);
    campo(gen, "Fax", "Fax(s):", Tipo::Texto);
    campo(gen, "RFC", "R.F.C.:", Tipo::TextoMayus);
    static_cast<EditTexto*>(campos_.value(QStringLiteral("RFC")))->setMaxLength(20);
    static_cast<EditTexto*>(campos_.value(QStringLiteral("RFC")))
        ->setPlaceholderText(QStringLiteral("Persona Fisica 13 Caracteres AAAA123456XXX, Persona Moral 12 Caracteres AAA123456XXX"));
    campo(gen, "CURP", "C.U.R.P.:", Tipo::TextoMayus);
    campo(gen, "IMSS", "Núm. Seguro Social:", Tipo::Texto);
    campo(gen, "FolioRFC", "Folio:", Tipo::Texto);
    campo(gen, "Tipo", "Tipo:", Tipo::Busqueda);
    campo(gen, "Clase", "Clase:", Tipo::Busqueda);
    campo(gen, "Giro", "Giro:", Tipo::Busqueda);
    campo(gen, "Cabecera", "Matriz:", Tipo::Busqueda);
    campo(gen, "Status", "Status:", Tipo::Busqueda);
    campo(gen, "FechaBaja", "Fecha de Baja:", Tipo::Fecha);
    campo(gen, "Sucursal", "Clte. de Suc.:", Tipo::Busqueda);
    campo(gen, "Empleados", "Empleados:", Tipo::Entero);
    campo(gen, "TipoCtrato", "Tipo Contrato:", Tipo::Busqueda);
    campo(gen, "FecVtoCtrato", "Fecha Vencto.:", Tipo::Fecha);

    connect(static_cast<QLineEdit*>(campos_.value(QStringLiteral("RFC"))), &QLineEdit::editingFinished, this, [this] {
        auto* e = static_cast<QLineEdit*>(campos_.value(QStringLiteral("RFC")));
        const QStringList errores = ClienteMaestro::erroresRfc(e->text());
        for (const QString& m : errores) mensajes::muestra(m, QStringLiteral("Valdrik"), mensajes::Tipo::Error);
        if (!errores.isEmpty()) e->setFocus();
    });
    connect(static_cast<EditNumerico*>(campos_.value(QStringLiteral("STATUS"))), &EditNumerico::valorEditado, this,
            [this](double v) {
                auto* baja = static_cast<QDateEdit*>(campos_.value(QStringLiteral("FECHABAJA")));
                if (cargando_) return;
                const int anterior = cliente_ ? cliente_->valor(QStringLiteral("Status")).toInt() : 0;
                // leaving active status dates the change today
                if (v != 0 && anterior == 0) baja->setDate(reloj::hoy());
                baja->setEnabled(v != 0);
            });
    const QString notas = QStringLiteral("Notas");
    campo(notas, "Observ", "Notas:", Tipo::Memo);
    cxObserv = static_cast<QPlainTextEdit*>(campos_.value(QStringLiteral("OBSERV")));
    campo(notas, "ValorF", "Superficie:", Tipo::Real);

    const QString cred = QStringLiteral("Crédito");
    QWidget* pc = panel(cred);
    auto* fcr = static_cast<QFormLayout*>(pc->layout());
    cxLimite = new EditNumerico(pc);
    cxLimite->setObjectName(QStringLiteral("LIMITE"));
    cxLimite->setDecimales(2);
    cxDiasCred = new EditNumerico(pc);
    cxDiasCred->setDecimales(0);
    cxDiasGracia = new EditNumerico(pc);
    cxDiasGracia->setDecimales(0);
    fcr->addRow(QStringLiteral("Límite:"), cxLimite);
    fcr->addRow(QStringLiteral("Días de Crédito:"), cxDiasCred);
    fcr->addRow(QStringLiteral("Días de Gracia:"), cxDiasGracia);
    connect(cxLimite, &EditNumerico::valorEditado, this, [this](double) {
        if (!cargando_) cliente_->limiteCambiado = true;
        cambio();
    });
    for (auto* e : {cxDiasCred, cxDiasGracia}) connect(e, &QLineEdit::textEdited, this, &TdClientesC::cambio);
    campo(cred, "porcAntReq", "% Anticipo:", Tipo::Real);
    campo(cred, "porComision", "% Comisión:", Tipo::Real);
    campo(cred, "CuotaUnidad", "Cuota por Unidad:", Tipo::Real);
    campo(cred, "DiaRev", "Día de Revisión:", Tipo::Texto);
    campo(cred, "DiaPag", "Día de Pago:", Tipo::Texto);
    campo(cred, "RutaCob", "Ruta de Cobranza:", Tipo::Busqueda);
    campo(cred, "AgenteVtas", "Vendedor:", Tipo::Busqueda);
    campo(cred, "AgenteCobr", "Agente de Cobranza:", Tipo::Busqueda);
    campo(cred, "CodPrvCli", "Código Adicional:", Tipo::Texto);

    const QString desc = QStringLiteral("Descuentos");
    campo(desc, "Margen", "Margen:", Tipo::Real);
    campo(desc, "Descto", "Descuento General:", Tipo::Real);
    campo(desc, "CxCBonif", "Bonificación:", Tipo::Real);
    campo(desc, "MetCxcBon", "Método de Bonificación:", Tipo::Lista);
    static_cast<QComboBox*>(campos_.value(QStringLiteral("METCXCBON")))
        ->addItems({QStringLiteral("Porciento Directo sobre saldo factura"), QStringLiteral("Pesos por unidad principal facturada")});
    campo(desc, "Deduccion", "Retención a aplicar 1:", Tipo::Busqueda);
    campo(desc, "Deduccion2", "Retención a aplicar 2:", Tipo::Busqueda);
    {
        QWidget* p = panel(desc);
        auto* g = new GridDatos(p);
        impuestos = new QStandardItemModel(0, 3, this);
        impuestos->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Nombre"), QStringLiteral("Tipo")});
        g->setModelo(impuestos);
        g->vista()->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setMinimumHeight(140);
        static_cast<QFormLayout*>(p->layout())->addRow(QStringLiteral("Otros Impuestos:"), g);
        auto* bAdd = new QPushButton(QStringLiteral("Agregar Impuesto"), p);
        auto* bDel = new QPushButton(QStringLiteral("Quitar Impuesto"), p);
        auto* h = new QHBoxLayout;
        for (auto* b : {bAdd, bDel}) {
            b->setAutoDefault(false);
            h->addWidget(b);
        }
        static_cast<QFormLayout*>(p->layout())->addRow(QString(), h);
        botonesImpuestos_ = {bAdd, bDel};
        connect(bAdd, &QPushButton::clicked, this, [this] {
            FbQuery q(db());
            cPNombres n(q);
            if (n.buscaOtroImpuesto() != 1) return;
            try {
                otrosimpuestos::agrega(db(), cliente_->codigo(), n.codImpto);
            } catch (const FbError& e) {
                mensajes::muestra(QStringLiteral("%1 - %2").arg(2418).arg(e.mensaje()), QStringLiteral("Valdrik"),
                                  mensajes::Tipo::Error);
            }
            cargaSatelites();
        });
        connect(bDel, &QPushButton::clicked, this, [this, g] {
            const int r = g->filaActual();
            if (r < 0 || r >= impuestos->rowCount()) return;
            try {
                otrosimpuestos::borra(db(), cliente_->codigo(), impuestos->item(r, 0)->text().toInt(), derechos_->modificar);
            } catch (const ErrorCliente& e) {
                mensajes::muestra(e.mensaje, e.titulo, mensajes::Tipo::Error);
                return;
            } catch (const FbError& e) {
                mensajes::muestra(QStringLiteral("%1 - %2").arg(2419).arg(e.mensaje()), QStringLiteral("Valdrik"),
                                  mensajes::Tipo::Error);
                return;
            }
            cargaSatelites();
        });
    }

    const QString cfd = QStringLiteral("Comprobantes Fiscales Digitales");
    campo(cfd, "MetodoPago", "Forma de Pago:", Tipo::Busqueda);
    campo(cfd, "NumCtaPago", "No. Cuenta:", Tipo::Texto);
    campo(cfd, "SATUsoCFDI", "Uso CFDI:", Tipo::ListaCodigo);
    campo(cfd, "CFDIRegFiscal", "Régimen Fiscal:", Tipo::ListaCodigo);
    campo(cfd, "CFDIRazonSocial", "Razon Social (Opcional):", Tipo::TextoMayus);

    const QString crm = QStringLiteral("CRM");
    campo(crm, "UsrWeb", "Usuario Web:", Tipo::Texto);
    campo(crm, "CveWeb", "Clave Web:", Tipo::Texto);
    static_cast<QLineEdit*>(campos_.value(QStringLiteral("CVEWEB")))->setEchoMode(QLineEdit::Password);
    {
        // Shown for reference beside the web data; the date itself is kept on "Adicionales".
        QWidget* p = panel(crm);
        cxFecNacCrm_ = new QDateEdit(p);
        cxFecNacCrm_->setCalendarPopup(true);
        cxFecNacCrm_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        cxFecNacCrm_->setMinimumDate(kSinFecha);
        cxFecNacCrm_->setSpecialValueText(QStringLiteral(" "));
        connect(cxFecNacCrm_, &QDateEdit::editingFinished, this, &TdClientesC::cambio);
        static_cast<QFormLayout*>(p->layout())->addRow(QStringLiteral("Fecha de Nacimiento:"), cxFecNacCrm_);
    }
    const QString eng = QStringLiteral("Engorda de ganado");
    campo(eng, "EngVentaRastro", "Tipo de Cliente:", Tipo::Lista);
    static_cast<QComboBox*>(campos_.value(QStringLiteral("ENGVENTARASTRO")))
        ->addItems({QStringLiteral("<Seleccione tipo>"), QStringLiteral("Cliente Venta"), QStringLiteral("Cliente Rastro")});
    const QString cce = QStringLiteral("Complemento Comercio Exterior");
    campo(cce, "CCEConComplemento", "Con Complemento:", Tipo::Marca);
    campo(cce, "CCENumRegIdTribCli", "Núm. Reg. Id. Trib. del Cliente:", Tipo::Texto);
    campo(cce, "CCENumRegIdTrib", "Núm. Reg. Id. Trib. de la Empresa:", Tipo::Texto);
    campo(cce, "CCERegFiscal", "Régimen a Usar:", Tipo::ListaCodigo);

    construyeAddenda();

    const QString fin = QStringLiteral("Financiera");
    campo(fin, "FinNoSucursal", "Sucursal:", Tipo::Busqueda);
    campo(fin, "FinCentro", "Centro:", Tipo::Busqueda);
    campo(fin, "FinGrupo", "Grupo:", Tipo::Busqueda);
    campo(fin, "Actividad", "Actividad:", Tipo::Busqueda);
    campo(fin, "FinGradoRiesgo", "Grado de riesgo:", Tipo::Lista);
    static_cast<QComboBox*>(campos_.value(QStringLiteral("FINGRADORIESGO")))
        ->addItems({QStringLiteral("Bajo"), QStringLiteral("Medio"), QStringLiteral("Alto")});
    campo(fin, "FinPerPolExp", "Persona Politicamente Expuesta", Tipo::Marca);
    campo(fin, "FinStaLisNeg", "Estatus en Listas Negras", Tipo::Marca);
    campo(fin, "StatusKYC", "Estatus KYC", Tipo::Marca);
    {
        auto* g = new QGroupBox(QStringLiteral("Datos de Empleo"), panel(fin));
        new QFormLayout(g);
        static_cast<QFormLayout*>(panel(fin)->layout())->addRow(g);
        campo(fin, "Empresa", "Empresa:", Tipo::Busqueda, g);
        campo(fin, "Ocupacion", "Ocupación:", Tipo::Busqueda, g);
        campo(fin, "Depto", "Departamento:", Tipo::Busqueda, g);
        campo(fin, "Puesto", "Puesto:", Tipo::Busqueda, g);
        campo(fin, "AntiguedadEmpleo", "Año(s):", Tipo::Entero, g);
        campo(fin, "AntiguedadEmpMes", "Mes(es):", Tipo::Entero, g);
        campo(fin, "ActComplem", "Actividad:", Tipo::Busqueda, g);
        campo(fin, "IngreComplem", "Ingreso:", Tipo::Real, g);
        campo(fin, "TipoEmpleo", "Tipo Empleo:", Tipo::Lista, g);
        static_cast<QComboBox*>(campos_.value(QStringLiteral("TIPOEMPLEO")))
            ->addItems({QStringLiteral("Empleado"), QStringLiteral("Trabajador Independiente"), QStringLiteral("Estudiante"),
                        QStringLiteral("Labores del Hogar"), QStringLiteral("Jubilado"), QStringLiteral("Desempleado"),
                        QStringLiteral("Exempleado")});
    }

    connect(static_cast<EditNumerico*>(campos_.value(QStringLiteral("FINGRUPO"))), &EditNumerico::valorEditado, this,
            [this](double grupo) {
                if (cargando_ || grupo == 0 || !Instalacion::esDODIVES()) return;
                FbQuery q(db());
                const int cuantos = cPNombres(q).cantGrupo(
                    static_cast<int>(static_cast<EditNumerico*>(campos_.value(QStringLiteral("FINNOSUCURSAL")))->valor()),
                    static_cast<int>(static_cast<EditNumerico*>(campos_.value(QStringLiteral("FINCENTRO")))->valor()),
                    static_cast<int>(grupo));
                if (cuantos >= 5) {
                    mensajes::muestra(QStringLiteral("El grupo seleccionado ya tiene el máximo de integrantes permitidos"),
                                      QStringLiteral("Valdrik"), mensajes::Tipo::Advertencia);
                    campos_.value(QStringLiteral("FINGRUPO"))->setFocus();
                }
            });
    {
        // income history of the customer (financing)
        QWidget* p = panel(fin);
        auto* f = static_cast<QFormLayout*>(p->layout());
        auto* g = new GridDatos(p);
        ingresos_ = new QStandardItemModel(0, 2, this);
        ingresos_->setHorizontalHeaderLabels({QStringLiteral("Fecha"), QStringLiteral("Monto Ingreso")});
        g->setModelo(ingresos_);
        g->vista()->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setMinimumHeight(140);
        f->addRow(QStringLiteral("Historial de Ingresos:"), g);
        auto* fecha = new QDateEdit(reloj::hoy(), p);
        fecha->setCalendarPopup(true);
        fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        auto* monto = new EditNumerico(p);
        auto* b = new QPushButton(QStringLiteral("Agregar Ingreso"), p);
        b->setAutoDefault(false);
        auto* h = new QHBoxLayout;
        h->addWidget(fecha);
        h->addWidget(monto);
        h->addWidget(b);
        f->addRow(QString(), h);
        connect(b, &QPushButton::clicked, this, [this, fecha, monto] {
            const QDate d = fecha->date();
            try {
                ingresoscliente::agrega(db(), cliente_->codigo(), d.year() * 10000 + d.month() * 100 + d.day(), monto->valor());
            } catch (const FbError& e) {
                mensajes::muestra(QStringLiteral("%1 - %2").arg(2415).arg(e.mensaje()), QStringLiteral("Valdrik"),
                                  mensajes::Tipo::Error);
            }
            cargaSatelites();
        });
    }

    const QString adic = QStringLiteral("Adicionales");
    campo(adic, "AdNombre", "Nombre(s):", Tipo::TextoMayus);
    campo(adic, "AdApePat", "Apellido Paterno:", Tipo::TextoMayus);
    campo(adic, "AdApeMat", "Apellido Materno:", Tipo::TextoMayus);
    {
        auto* g = new QGroupBox(QStringLiteral("Datos de Nacimiento"), panel(adic));
        new QFormLayout(g);
        static_cast<QFormLayout*>(panel(adic)->layout())->addRow(g);
        campo(adic, "NacPais", "País:", Tipo::Busqueda, g);
        campo(adic, "NacEstado", "Estado:", Tipo::Busqueda, g);
        campo(adic, "NacMunicipio", "Municipio:", Tipo::Busqueda, g);
        campo(adic, "NacPoblacion", "Población:", Tipo::Busqueda, g);
    }
    campo(adic, "Nacionalidad", "Nacionalidad:", Tipo::Busqueda);
    campo(adic, "FecNac", "Fecha Nacimiento:", Tipo::Fecha);
    campo(adic, "Sexo", "Sexo:", Tipo::Lista);
    static_cast<QComboBox*>(campos_.value(QStringLiteral("SEXO")))->addItems({QStringLiteral("Masculino"), QStringLiteral("Femenino")});
    campo(adic, "FecFallecida", "Fecha Fallecida:", Tipo::Fecha);
    campo(adic, "NoIFE", "No. IFE:", Tipo::Texto);
    campo(adic, "EstadoCivil", "Estado Civil:", Tipo::ListaCodigo);
    {
        auto* e = static_cast<QComboBox*>(campos_.value(QStringLiteral("ESTADOCIVIL")));
        e->addItem(QString(), QStringLiteral("0"));
        const char* const estados[] = {"Casado",    "Casada",    "Soltero",   "Soltera", "Viudo",      "Viuda",
                                       "Divorciado", "Divorciada", "Concubino", "Concubina", "Unión Libre"};
        for (int i = 0; i < 11; ++i) e->addItem(QString::fromUtf8(estados[i]), QString::number(i + 1));
    }
    {
        auto* g = new QGroupBox(QStringLiteral("Datos para Licencia de Conducir"), panel(adic));
        new QFormLayout(g);
        static_cast<QFormLayout*>(panel(adic)->layout())->addRow(g);
        campo(adic, "TipoLicCond", "Tipo:", Tipo::Busqueda, g);
        campo(adic, "NoLicCond", "No. Licencia", Tipo::Texto, g);
        campo(adic, "FecVtoLicCond", "Vigencia:", Tipo::Fecha, g);
    }
    {
        auto* g = new QGroupBox(QStringLiteral("Datos"), panel(adic));
        new QFormLayout(g);
        static_cast<QFormLayout*>(panel(adic)->layout())->addRow(g);
        campo(adic, "NivelEstudios", "Nivel de Estudios:", Tipo::Busqueda, g);
        campo(adic, "DependEcon", "Dependientes Económicos", Tipo::Entero, g);
        campo(adic, "DomAnniosResid", "Años de Residencia en Domicilio", Tipo::Real, g);
        campo(adic, "TipoVivienda", "Tipo de Vivienda:", Tipo::Busqueda, g);
        campo(adic, "ProcedenciaArt", "Procedencia de Artículo:", Tipo::Busqueda, g);
        campo(adic, "valorVivienda", "Valor Vivienda (Si es Propia):", Tipo::Real, g);
    }

    // The header's name parts are the same columns as those of "Adicionales".
    {
        const std::pair<EditTexto*, const char*> pares[] = {
            {cxHNombres, "ADNOMBRE"}, {cxHPaterno, "ADAPEPAT"}, {cxHMaterno, "ADAPEMAT"}};
        for (const auto& [cab, col] : pares) {
            cab->setMayusculas(true);
            cab->setMaxLength(80);
            auto* destino = static_cast<EditTexto*>(campos_.value(QLatin1String(col)));
            connect(cab, &QLineEdit::textEdited, this, [destino](const QString& t) {
                destino->setText(t);
                emit destino->textEdited(t);
            });
        }
    }
    // The customer's name follows its parts as they are typed.
    for (const char* c : {"ADNOMBRE", "ADAPEPAT", "ADAPEMAT"})
        connect(static_cast<QLineEdit*>(campos_.value(QLatin1String(c))), &QLineEdit::textEdited, this, [this] {
            cxNombre->setText(ClienteMaestro::nombreCompuesto(static_cast<QLineEdit*>(campos_.value(QStringLiteral("ADNOMBRE")))->text(),
                                                              static_cast<QLineEdit*>(campos_.value(QStringLiteral("ADAPEPAT")))->text(),
                                                              static_cast<QLineEdit*>(campos_.value(QStringLiteral("ADAPEMAT")))->text()));
        });

    const QString pm = QStringLiteral("Persona Moral");
    campo(pm, "PMDomicilio", "Dirección:", Tipo::TextoMayus);
    campo(pm, "PMNoExt", "No. Ext:", Tipo::Entero);
    campo(pm, "PMNoInt", "No. Int:", Tipo::TextoMayus);
    campo(pm, "PMPais", "País:", Tipo::Busqueda);
    campo(pm, "PMEstado", "Estado:", Tipo::Busqueda);
    campo(pm, "PMMunicipio", "Municipio:", Tipo::Busqueda);
    campo(pm, "PMPoblacion", "Población:", Tipo::Busqueda);
    campo(pm, "PMColonia", "Colonia:", Tipo::Busqueda);
    campo(pm, "PMCodPos", "Cod. Pos.:", Tipo::Entero);
    campo(pm, "PMCodPosEx", "C.P. Ext.:", Tipo::Texto);
    campo(pm, "PMTelefono", "Teléfono(s):", Tipo::Texto);
    campo(pm, "PMFax", "Fax(s):", Tipo::Texto);
    campo(pm, "PMTipoVivienda", "Domicilio Fiscal es:", Tipo::Busqueda);
    campo(pm, "PMAntiguedadDomFis", "Antigüedad del DOMICILIO FISCAL Año(s):", Tipo::Entero);
    campo(pm, "PMAntiguedadDomFisMes", "Mes(es):", Tipo::Entero);
    campo(pm, "PMNumSucDirectas", "Núm Sucursales Directas:", Tipo::Entero);
    campo(pm, "PMCiudadPrincipal", "Cd Principal de Operación:", Tipo::Texto);
    campo(pm, "PMGiroComercial", "Giro Comercial:", Tipo::Busqueda);
    campo(pm, "PMFecConst", "Fecha de Constitución:", Tipo::Fecha);
    campo(pm, "PMFecInicioOper", "Fecha Inicio Operación:", Tipo::Fecha);
    campo(pm, "PMNumNotario", "Número de Notario:", Tipo::Texto);
    campo(pm, "PMNumEscritura", "Número de Escritura:", Tipo::Texto);
    campo(pm, "PMNombreNotario", "Nombre  Notario:", Tipo::TextoMayus);
    campo(pm, "PMNumInscrRPP", "Número de Inscripción RPP:", Tipo::Texto);
    campo(pm, "PMCiudadInscripcion", "Ciudad de Inscripción:", Tipo::Texto);
    campo(pm, "NumEscrituraPoder", "Número de Escritura Poder:", Tipo::Entero);
    for (const char* c : {"PMNOEXT", "PMANTIGUEDADDOMFIS", "PMANTIGUEDADDOMFISMES", "PMNUMSUCDIRECTAS", "PMNUMNOTARIO",
                          "PMNUMESCRITURA", "PMNUMINSCRRPP", "NUMESCRITURAPODER"})
        static_cast<QLineEdit*>(campos_.value(QLatin1String(c)))->setMaxLength(10);
    static_cast<QLineEdit*>(campos_.value(QStringLiteral("PMNOMBRENOTARIO")))->setMaxLength(100);
    {
        auto* b = new QPushButton(QStringLiteral("Igual que Dom. Fiscal"), panel(pm));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this] {
            copiaAlRegistro();
            cliente_->igualQueDomicilioFiscal();
            const bool antes = cargando_;
            cargando_ = true;
            muestraCliente();
            cargando_ = antes;
            cambio();
        });
        static_cast<QFormLayout*>(panel(pm)->layout())->addRow(QString(), b);
    }

    const QString clas = QStringLiteral("Clasificaciones");
    for (int n = 1; n <= 5; ++n)
        campo(clas, QStringLiteral("Clasif0%1").arg(n).toLatin1().constData(),
              QStringLiteral("Clasificación %1:").arg(n).toUtf8().constData(), Tipo::Busqueda);
    clasificaciones_ = clas;
    campo(clas, "Segmento", "Usar Precios Especiales:", Tipo::Marca);

    {
        QWidget* p = panel(QStringLiteral("Archivos"));
        vistaArchivos = new ArchivosClienteVista(p);
        vistaArchivos->setMinimumHeight(280);
        static_cast<QFormLayout*>(p->layout())->addRow(vistaArchivos);
    }
    {
        QWidget* p = panel(QStringLiteral("Descuento en Cascada"));
        auto* g = new GridDatos(p);
        gridPrecios_ = g;
        precios = new QStandardItemModel(0, 6, this);
        precios->setHorizontalHeaderLabels({QStringLiteral("Cod. Art."), QStringLiteral("Artículo"),
                                            QStringLiteral("Precio Venta"), QStringLiteral("Descto. 1"),
                                            QStringLiteral("Descto. 2"), QStringLiteral("Activo")});
        g->setModelo(precios);
        g->vista()->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setMinimumHeight(240);
        static_cast<QFormLayout*>(p->layout())->addRow(g);
    }
    construyeSatelites();
    split->addWidget(barra_);
    split->addWidget(paginas_);

    // Summary
    auto* resumen = new QWidget(split);
    auto* lr = new QVBoxLayout(resumen);
    auto* gCartera = new QGroupBox(QStringLiteral("Cartera"), resumen);
    auto* fcart = new QFormLayout(gCartera);
    lInicial = new QLabel(gCartera);
    lCargos = new QLabel(gCartera);
    lAbonos = new QLabel(gCartera);
    lActual = new QLabel(gCartera);
    fcart->addRow(QStringLiteral("Inicial:"), lInicial);
    fcart->addRow(QStringLiteral("Cargos:"), lCargos);
    fcart->addRow(QStringLiteral("Abonos:"), lAbonos);
    fcart->addRow(QStringLiteral("Actual:"), lActual);
    lr->addWidget(gCartera);
    auto* gVentas = new QGroupBox(QStringLiteral("Ventas"), resumen);
    auto* lv = new QVBoxLayout(gVentas);
    auto* gv = new GridDatos(gVentas);
    ventas = new QStandardItemModel(0, 2, this);
    ventas->setHorizontalHeaderLabels({QStringLiteral("Mes"), QStringLiteral("Venta")});
    gv->setModelo(ventas);
    gv->vista()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lv->addWidget(gv);
    auto* ftot = new QFormLayout;
    lTotal = new QLabel(gVentas);
    lPromedio = new QLabel(gVentas);
    ftot->addRow(QStringLiteral("Total:"), lTotal);
    ftot->addRow(QStringLiteral("Promedio:"), lPromedio);
    lv->addLayout(ftot);
    lr->addWidget(gVentas, 1);
    split->addWidget(resumen);
    split->setStretchFactor(1, 3);
    raiz->addWidget(split, 1);
    barra_->setCurrentRow(0);
    defineBusquedas();
    // Esc goes back one control; from the code field it closes the screen. Enter or Tab
    // on the code shows that customer, then a new one starts at its name.
    teclas()->setEsc(MapaTeclas::Accion::Anterior);
    teclas()->setTecla(cxCodigo, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Cierra);
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab})
        teclas()->setTecla(cxCodigo, QKeyCombination(k), [this] {
            cxOtro->setFocus();
            cxCodigoExit();
            if (cliente_ && cliente_->esNuevo() && cliente_->codigo() > 0) {
                if (porTipoPersona_) cxPersona->setFocus();
                else cxNombre->setFocus();
            }
        });
    resize(1366, 700);
}

void TdClientesC::alMostrar()
{
    derechos_ = std::make_unique<DerechosCliente>(DerechosCliente::delUsuario(db()));
    cliente_ = std::make_unique<ClienteMaestro>(db(), *derechos_);
    auto visible = [this](const char* caption, bool si) {
        const auto l = barra_->findItems(QString::fromUtf8(caption), Qt::MatchExactly);
        if (!l.isEmpty()) l.first()->setHidden(!si);
    };
    visible("CRM", Instalacion::esCRM());
    visible("Engorda de ganado", Instalacion::esEngorda());
    visible("Complemento Comercio Exterior", Instalacion::esCFDICCE());
    const bool addenda = Instalacion::esAddendaSoriana() || Instalacion::esAddendaOxxo() || Instalacion::esAddendaCasaLey()
                         || Instalacion::esAddendaComercial() || Instalacion::esAddendaPepsiCo()
                         || Instalacion::esAddendaSahuayo() || Instalacion::esAddendaFEMSA()
                         || Instalacion::esAddendaAutozone() || Instalacion::esAddendaWalmart() || Instalacion::esAddendaNeto();
    visible("Addenda", true);
    const auto la = barra_->findItems(QStringLiteral("Addenda"), Qt::MatchExactly);
    if (!la.isEmpty()) la.first()->setFlags(addenda ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable) : Qt::NoItemFlags);
    const int icfd = paginas_->indexOf(paneles_.value(QStringLiteral("Comprobantes Fiscales Digitales"))->parentWidget()->parentWidget());
    if (icfd >= 0) barra_->item(icfd)->setHidden(instal.FEUsar == 0);
    cxVtoIni->setDate(reloj::hoy());
    cxVtoFin->setDate(reloj::hoy());
    // Only the classifications the company named are offered.
    auto* fl = static_cast<QFormLayout*>(paneles_.value(clasificaciones_)->layout());
    const QString captions[5] = {instal.ClienteClasific01, instal.ClienteClasific02, instal.ClienteClasific03,
                                 instal.ClienteClasific04, instal.ClienteClasific05};
    for (int n = 1; n <= 5; ++n) {
        const QString t = captions[n - 1].trimmed();
        const bool visible = !t.isEmpty() && t != QLatin1String("Sin Nombre");
        // a coded field's row holds the editor with the name beside it
        QWidget* w = campos_.value(QStringLiteral("CLASIF0%1").arg(n))->parentWidget();
        if (auto* etiqueta = qobject_cast<QLabel*>(fl->labelForField(w))) etiqueta->setText(t + QLatin1Char(':'));
        fl->setRowVisible(w, visible);
    }
    porTipoPersona_ = instal.restClienteCapturaxTipoPersona != 0;
    cxPersona->setCurrentIndex(0);
    aplicaPersona();
    llenaListasSat();
    ajustaDerechos();
    cxCodigo->setFocus();
}

QWidget* TdClientesC::control(const QString& columna) const
{
    const QString c = columna.toUpper();
    if (c == QLatin1String("CODIGO")) return cxCodigo;
    if (c == QLatin1String("LIMITE")) return cxLimite;
    if (porTipoPersona_) {
        if (c == QLatin1String("ADNOMBRE")) return cxHNombres;
        if (c == QLatin1String("ADAPEPAT")) return cxHPaterno;
        if (c == QLatin1String("ADAPEMAT")) return cxHMaterno;
    }
    return campos_.value(c);
}

void TdClientesC::muestraPanel(const QString& caption)
{
    const auto l = barra_->findItems(caption, Qt::MatchExactly);
    if (!l.isEmpty()) barra_->setCurrentItem(l.first());
}

QString TdClientesC::panelActual() const { return barra_->currentItem() ? barra_->currentItem()->text() : QString(); }

QStringList TdClientesC::panelesVisibles() const
{
    QStringList r;
    for (int i = 0; i < barra_->count(); ++i)
        if (!barra_->item(i)->isHidden()) r << barra_->item(i)->text();
    return r;
}

void TdClientesC::ajustaDerechos()
{
    if (!derechos_) return;
    const bool hay = cliente_ && cliente_->codigo() > 0;
    const bool nuevo = hay && cliente_->esNuevo();
    const bool modifica = derechos_->modificar || nuevo;
    for (auto it = campos_.begin(); it != campos_.end(); ++it) {
        bool permitido = modifica;
        if (it.key() == QLatin1String("TIPO")) permitido = derechos_->modificarTipo || modifica;
        if (auto* e = qobject_cast<QLineEdit*>(it.value())) {
            e->setReadOnly(!permitido);
            if (tipos_.value(it.key()) == Tipo::Busqueda) static_cast<EditNumerico*>(e)->boton()->setHabilitado(permitido);
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(it.value())) {
            m->setReadOnly(!permitido);
        } else {
            it.value()->setEnabled(permitido);
        }
    }
    cxLimite->setReadOnly(!(derechos_->modificarLimite || nuevo));
    cxDiasCred->setReadOnly(!modifica);
    cxDiasGracia->setReadOnly(!modifica);
    cxBorrar->setEnabled(hay && !nuevo && derechos_->modificar);
    // Rows attached to a code whose customer is not stored would go to the next customer
    // given that code.
    const bool existe = hay && !nuevo;
    bFoto->setEnabled(existe);
    paneles_.value(QStringLiteral("Archivos"))->setEnabled(existe);
    // the risk grade is worked out elsewhere and only shown here
    campos_.value(QStringLiteral("FINGRADORIESGO"))->setEnabled(false);
    for (EditTexto* e : {cxHNombres, cxHPaterno, cxHMaterno}) e->setReadOnly(!modifica);
    cxPersona->setEnabled(modifica);
    rbFisica->setEnabled(modifica);
    rbMoral->setEnabled(modifica);
    paneles_.value(QStringLiteral("Descuento en Cascada"))->setEnabled(existe);
    for (const char* p : {"Contactos", "Internet", "Contabilización", "Datos Bancarios"})
        paneles_.value(QString::fromUtf8(p))->setEnabled(existe);
    for (QPushButton* b : botonesImpuestos_) b->setEnabled(existe);
}

void TdClientesC::cambio()
{
    if (cargando_) return;
    cxGrabar->setEnabled(true);
    if (cliente_) cliente_->iniciaEdicion();
}

bool TdClientesC::enCabecera(QWidget* control) const { return formaCabecera_->isRowVisible(control); }

void TdClientesC::aplicaPersona()
{
    // Captured by person type, a natural person is named by its parts on the header and a
    // legal person by its name; otherwise the name is typed and the parts are additional data.
    const bool moral = cxPersona->currentIndex() == 1;
    formaCabecera_->setRowVisible(cxPersona, porTipoPersona_);
    for (QWidget* w : {static_cast<QWidget*>(cxHNombres), static_cast<QWidget*>(cxHPaterno), static_cast<QWidget*>(cxHMaterno)})
        formaCabecera_->setRowVisible(w, porTipoPersona_ && !moral);
    formaCabecera_->setRowVisible(campos_.value(QStringLiteral("COMERCIAL")), !porTipoPersona_ || moral);
    formaCabecera_->setRowVisible(cxNombre, !porTipoPersona_ || moral);
    for (const char* c : {"ADNOMBRE", "ADAPEPAT", "ADAPEMAT"}) {
        QWidget* w = campos_.value(QLatin1String(c));
        if (auto* f = qobject_cast<QFormLayout*>(paneles_.value(QStringLiteral("Adicionales"))->layout())) f->setRowVisible(w, !porTipoPersona_);
    }
    rbMoral->setChecked(moral);
    rbFisica->setChecked(!moral);
}

void TdClientesC::llenaListasSat()
{
    // The SAT's CFDI uses and tax regimes, by their names; a list that cannot be read
    // stays with the stored code only.
    const std::pair<const char*, QStringList> listas[] = {
        {"SATUC_", {QStringLiteral("SATUSOCFDI")}},
        {"SATRF_", {QStringLiteral("CFDIREGFISCAL"), QStringLiteral("CCEREGFISCAL")}}};
    for (const auto& [tabla, columnas] : listas) {
        QList<std::pair<QString, QString>> filas;
        try {
            FbTransaction tr(db(), FbTransaction::Modo::SoloLectura);
            FbQuery q(db(), &tr);
            q.setSQL(QStringLiteral("select Codigo, Nombre from %1 order by Codigo").arg(instal.nombreTabla(QLatin1String(tabla))));
            q.open();
            for (; !q.eof(); q.next()) filas << std::pair{q.field(0).asString().trimmed(), q.field(1).asString().trimmed()};
            tr.commit();
        } catch (const FbError&) {
        }
        for (const QString& c : columnas) {
            auto* e = static_cast<QComboBox*>(campos_.value(c));
            e->clear();
            e->addItem(QString(), QString());
            for (const auto& [codigo, nombre] : filas) e->addItem(QStringLiteral("%1 - %2").arg(codigo, nombre), codigo);
        }
    }
}

void TdClientesC::cxOtroClick()
{
    cliente_->limiteCambiado = false;
    cxCodigo->setFocus();
    cxCodigo->selectAll();
}

void TdClientesC::cxCodigoExit()
{
    if (!cliente_) alMostrar();
    const QString t = cxCodigo->text().trimmed();
    if (t.isEmpty()) return;
    const int codigo = static_cast<int>(cxCodigo->valor());
    if (codigo == 0) {
        mensajes::muestra(QStringLiteral("No se Permite Agregar Clientes con Código 0"), QStringLiteral("Valdrik"),
                          mensajes::Tipo::Advertencia);
        cxCodigo->clear();
        cxCodigo->setFocus();
        return;
    }
    // Leaving the code field on the customer being edited keeps the edits: only another
    // code reads a customer again.
    if (codigo == cliente_->codigo() && !cliente_->registro().isEmpty()) return;
    try {
        cliente_->carga(codigo);
    } catch (const FbError& e) {
        mensajes::muestra(QStringLiteral("%1 - %2").arg(2402).arg(e.mensaje()), QStringLiteral("Valdrik"), mensajes::Tipo::Error);
        return;
    }
    cargando_ = true;
    muestraCliente();
    cargando_ = false;
    cxGrabar->setEnabled(false);
    lAccion->setText(cliente_->esNuevo() ? QStringLiteral("INSERTANDO") : QStringLiteral("CONSULTANDO"));
    ajustaDerechos();
    cargaSatelites();
}

void TdClientesC::muestraCliente()
{
    const bool antes = cargando_;
    cargando_ = true;
    cxCodigo->setValor(cliente_->codigo());
    for (auto it = campos_.begin(); it != campos_.end(); ++it) {
        const QVariant v = cliente_->valor(it.key());
        switch (tipos_.value(it.key())) {
        case Tipo::TextoMayus:
        case Tipo::Texto:
            static_cast<QLineEdit*>(it.value())->setText(v.toString());
            break;
        case Tipo::Entero:
        case Tipo::Real:
        case Tipo::Busqueda:
            static_cast<EditNumerico*>(it.value())->setValor(v.toDouble());
            break;
        case Tipo::Fecha: {
            int f = v.toInt();
            // a customer registered without a date shows today, and is saved with it
            if (f == 0 && it.key() == QLatin1String("FECALT")) f = reloj::hoy().year() * 10000 + reloj::hoy().month() * 100 + reloj::hoy().day();
            static_cast<QDateEdit*>(it.value())->setDate(f > 19000101 ? QDate(f / 10000, f / 100 % 100, f % 100) : kSinFecha);
            break;
        }
        case Tipo::Memo: {
            // Rich text is shown as plain text and written back untouched unless edited.
            const QString s = v.toString();
            observPlano_ = esRtf(s) ? textoPlanoDeRtf(s) : s;
            static_cast<QPlainTextEdit*>(it.value())->setPlainText(observPlano_);
            break;
        }
        case Tipo::Marca:
            static_cast<QCheckBox*>(it.value())->setChecked(v.toInt() != 0);
            break;
        case Tipo::Lista:
            static_cast<QComboBox*>(it.value())->setCurrentIndex(v.toInt());
            break;
        case Tipo::ListaCodigo: {
            auto* e = static_cast<QComboBox*>(it.value());
            const QString codigo = v.toString().trimmed();
            int i = e->findData(codigo.isEmpty() && v.typeId() != QMetaType::QString ? QStringLiteral("0") : codigo);
            if (i < 0 && !codigo.isEmpty()) {
                // a code the list does not hold is kept as it is
                e->addItem(codigo, codigo);
                i = e->count() - 1;
            }
            e->setCurrentIndex(std::max(0, i));
            break;
        }
        }
    }
    cxHNombres->setText(cliente_->valor(QStringLiteral("AdNombre")).toString());
    cxHPaterno->setText(cliente_->valor(QStringLiteral("AdApePat")).toString());
    cxHMaterno->setText(cliente_->valor(QStringLiteral("AdApeMat")).toString());
    {
        const int f = cliente_->valor(QStringLiteral("FecNac")).toInt();
        cxFecNacCrm_->setDate(f > 19000101 ? QDate(f / 10000, f / 100 % 100, f % 100) : kSinFecha);
    }
    // CodPos always with five digits
    if (auto* cp = qobject_cast<EditNumerico*>(campos_.value(QStringLiteral("CODPOS"))))
        if (cliente_->valor(QStringLiteral("CodPos")).toInt() > 0)
            cp->setText(QStringLiteral("%1").arg(cliente_->valor(QStringLiteral("CodPos")).toInt(), 5, 10, QLatin1Char('0')));
    cxPersona->setCurrentIndex(cliente_->valor(QStringLiteral("TipoContribuyente")).toInt() != 0 ? 1 : 0);
    aplicaPersona();
    static_cast<QDateEdit*>(campos_.value(QStringLiteral("FECHABAJA")))
        ->setEnabled(cliente_->valor(QStringLiteral("Status")).toInt() != 0);
    cxLimite->setValor(cliente_->limite);
    cxDiasCred->setValor(cliente_->diasCred);
    cxDiasGracia->setValor(cliente_->diasGracia);
    for (auto it = busquedas_.cbegin(); it != busquedas_.cend(); ++it) muestraNombre(it.key());
    cargando_ = antes;
}

void TdClientesC::copiaAlRegistro()
{
    for (auto it = campos_.begin(); it != campos_.end(); ++it) {
        switch (tipos_.value(it.key())) {
        case Tipo::TextoMayus:
        case Tipo::Texto:
            cliente_->pon(it.key(), static_cast<QLineEdit*>(it.value())->text());
            break;
        case Tipo::Entero:
        case Tipo::Busqueda: {
            const auto n = static_cast<qint64>(static_cast<EditNumerico*>(it.value())->valor());
            // the licence type's code is kept as text; no type stays empty
            if (it.key() == QLatin1String("TIPOLICCOND"))
                cliente_->pon(it.key(), n == 0 ? QString() : QString::number(n));
            else
                cliente_->pon(it.key(), n);
            break;
        }
        case Tipo::Real:
            cliente_->pon(it.key(), static_cast<EditNumerico*>(it.value())->valor());
            break;
        case Tipo::Fecha: {
            const QDate d = static_cast<QDateEdit*>(it.value())->date();
            cliente_->pon(it.key(), d > kSinFecha ? d.year() * 10000 + d.month() * 100 + d.day() : 0);
            break;
        }
        case Tipo::Memo: {
            const QString s = static_cast<QPlainTextEdit*>(it.value())->toPlainText();
            if (s != observPlano_) cliente_->pon(it.key(), s);
            break;
        }
        case Tipo::Marca:
            cliente_->pon(it.key(), static_cast<QCheckBox*>(it.value())->isChecked() ? 1 : 0);
            break;
        case Tipo::Lista:
            cliente_->pon(it.key(), std::max(0, static_cast<QComboBox*>(it.value())->currentIndex()));
            break;
        case Tipo::ListaCodigo:
            cliente_->pon(it.key(), static_cast<QComboBox*>(it.value())->currentData().toString());
            break;
        }
    }
    // the name typed in the header wins over the parts when both were given
    cliente_->pon(QStringLiteral("Nombre"), cxNombre->text());
    cliente_->pon(QStringLiteral("TipoContribuyente"), cxPersona->currentIndex() == 1 ? 1 : 0);
    cliente_->limite = cxLimite->valor();
    cliente_->diasCred = static_cast<int>(cxDiasCred->valor());
    cliente_->diasGracia = static_cast<int>(cxDiasGracia->valor());
}

void TdClientesC::cxGrabarClick()
{
    if (!cliente_ || cliente_->codigo() <= 0) return;
    auto* rfc = static_cast<QLineEdit*>(campos_.value(QStringLiteral("RFC")));
    try {
        // A taxpayer the SAT lists under article 69-B is not given to a customer; the
        // check shows its own message.
        FbQuery q(db());
        if (cPNombres(q).consultaListaNegra(rfc->text(), true, false)) {
            muestraPanel(QStringLiteral("Generales"));
            rfc->clear();
            rfc->setFocus();
            return;
        }
    } catch (const std::exception& e) {
        // Without an answer from the service the customer is still saved; the user is told.
        mensajes::muestra(QStringLiteral("No fue posible consultar la lista de contribuyentes del artículo 69-B: %1")
                              .arg(QString::fromUtf8(e.what())),
                          QStringLiteral("Valdrik"), mensajes::Tipo::Advertencia);
    }
    try {
        copiaAlRegistro();
        cliente_->graba();
    } catch (const ErrorCliente& e) {
        mensajes::muestra(e.mensaje, e.titulo, e.aviso ? mensajes::Tipo::Advertencia : mensajes::Tipo::Error);
        if (!e.panel.isEmpty()) muestraPanel(e.panel);
        if (QWidget* w = control(e.campo)) w->setFocus();
        return;
    } catch (const FbError& e) {
        // Nothing was written; the edits stay on the screen for another try.
        mensajes::muestra(QStringLiteral("%1 - %2").arg(2403).arg(e.mensaje()), QStringLiteral("Valdrik"), mensajes::Tipo::Error);
        return;
    }
    cargando_ = true;
    muestraCliente();
    cargando_ = false;
    cxGrabar->setEnabled(false);
    lAccion->setText(QStringLiteral("CONSULTANDO"));
    ajustaDerechos();
    cargaSatelites();
    if (cliente_->personaBloqueada)
        mensajes::muestra(QStringLiteral("Persona Bloqueada, favor de verificarlo con su oficial de cumplimiento"),
                          QStringLiteral("Valdrik"), mensajes::Tipo::Advertencia);
    else if (cliente_->pldNoDisponible && !pldAvisado_) {
        pldAvisado_ = true;
        mensajes::muestra(QStringLiteral("La verificación en listas de prevención de lavado de dinero no está disponible en "
                                         "esta instalación; el cliente se guardó sin ella."),
                          QStringLiteral("Valdrik"), mensajes::Tipo::Advertencia);
    }
}

void TdClientesC::cxBorrarClick()
{
    if (!cliente_ || cliente_->esNuevo()) return;
    try {
        FbQuery q(db());
        if (cPNombres(q).clteTieneMovtos(cliente_->codigo())) {
            mensajes::muestra(QStringLiteral("Este Cliente TIENE MOVIMIENTOS,\nVerifique por Favor, Gracias!"),
                              QStringLiteral("NO SE PUEDE BORRAR"), mensajes::Tipo::Error);
            return;
        }
        if (mensajes::muestra(QStringLiteral("Borrado Permanente, Está Seguro?"), QStringLiteral("Borrando..."),
                              mensajes::Tipo::Error, mensajes::Botones::SiNo)
            != mensajes::Si)
            return;
        cliente_->borra();
    } catch (const ErrorCliente& e) {
        mensajes::muestra(e.mensaje, e.titulo, mensajes::Tipo::Error);
        return;
    } catch (const FbError& e) {
        mensajes::muestra(QStringLiteral("%1 - %2").arg(2404).arg(e.mensaje()), QStringLiteral("Valdrik"), mensajes::Tipo::Error);
        return;
    }
    cxCodigo->clear();
    cxNombre->clear();
    ajustaDerechos();
}

void TdClientesC::cxButton7Click()
{
    if (!cliente_) alMostrar();
    try {
        const bool consecutivo = Instalacion::esDODIVES() || Instalacion::esCasaEmpeno();
        const int codigo = ClienteMaestro::proponCodigo(db(), consecutivo, derechos_->sucursalUsuario, reloj::hoy().year());
        if (codigo > 0) cxCodigo->setValor(codigo);
    } catch (const ErrorCliente& e) {
        mensajes::muestra(e.mensaje, e.titulo, mensajes::Tipo::Advertencia);
    } catch (const FbError& e) {
        mensajes::muestra(QStringLiteral("%1 - %2").arg(2405).arg(e.mensaje()), QStringLiteral("Valdrik"), mensajes::Tipo::Error);
    }
    cxCodigo->setFocus();
}

void TdClientesC::navega(int como)
{
    if (!cliente_) alMostrar();
    const int actual = cliente_->codigo();
    QString sql;
    switch (como) {
    case 0: sql = QStringLiteral("select min(Codigo) from %1"); break;
    case 1: sql = QStringLiteral("select max(Codigo) from %1 where Codigo < :c"); break;
    case 2: sql = QStringLiteral("select min(Codigo) from %1 where Codigo > :c"); break;
    default: sql = QStringLiteral("select max(Codigo) from %1"); break;
    }
    int codigo = 0;
    try {
        FbTransaction tr(db(), FbTransaction::Modo::SoloLectura);
        FbQuery q(db(), &tr);
        q.setSQL(sql.arg(instal.nombreTabla(QStringLiteral("CLIEN_"))));
        if (q.hasParam(QStringLiteral("c"))) q.paramByName(QStringLiteral("c")).set(actual);
        q.open();
        codigo = q.field(0).isNull() ? 0 : q.field(0).asInteger();
        tr.commit();
    } catch (const FbError& e) {
        mensajes::muestra(QStringLiteral("%1 - %2").arg(2406).arg(e.mensaje()), QStringLiteral("Valdrik"), mensajes::Tipo::Error);
        return;
    }
    if (codigo <= 0) return;
    cxCodigo->setValor(codigo);
    cxCodigoExit();
}

int TdClientesC::numero(const QString& columna) const
{
    const auto* e = qobject_cast<EditNumerico*>(campos_.value(columna.toUpper()));
    return e ? static_cast<int>(e->valor()) : 0;
}

void TdClientesC::geografia(const char* const columnas[], int niveles)
{
    for (int nivel = 0; nivel < niveles; ++nivel) {
        auto codigos = [this, columnas, niveles](int v[5]) {
            for (int k = 0; k < 5; ++k) v[k] = k < niveles ? numero(QLatin1String(columnas[k])) : 0;
        };
        busquedas_[QLatin1String(columnas[nivel])] = Busqueda{
            [nivel, codigos](cPNombres& n, int& codigo) {
                int v[5];
                codigos(v);
                return geografiacliente::busca(n, nivel, v, codigo);
            },
            [nivel, codigos](cPNombres& n, int) {
                int v[5];
                codigos(v);
                return geografiacliente::nombre(n, nivel, v);
            }};
    }
}

void TdClientesC::defineBusquedas()
{
    static const char* const domicilio[] = {"PAIS", "ESTADO", "MUNICIPIO", "POBLACION", "COLONIA"};
    static const char* const nacimiento[] = {"NACPAIS", "NACESTADO", "NACMUNICIPIO", "NACPOBLACION"};
    static const char* const moral[] = {"PMPAIS", "PMESTADO", "PMMUNICIPIO", "PMPOBLACION", "PMCOLONIA"};
    geografia(domicilio, 5);
    geografia(nacimiento, 4);
    geografia(moral, 5);

    using Elige = std::function<int(cPNombres&, int&)>;
    using Nombre = std::function<QString(cPNombres&, int)>;
    auto define = [this](const char* columna, Elige elige, Nombre nombre) {
        busquedas_[QLatin1String(columna)] = Busqueda{std::move(elige), std::move(nombre)};
    };
    // the generic code-and-name catalogs leave the chosen code in `codigo`
    auto catalogo = [](int (cPNombres::*metodo)()) {
        return [metodo](cPNombres& n, int& c) {
            const int r = (n.*metodo)();
            c = n.codigo;
            return r;
        };
    };
    auto tipos = [](const char* tabla) {
        return [t = QString::fromLatin1(tabla)](cPNombres& n, int c) { return n.poneTipos(instal.nombreTabla(t), c); };
    };
    auto directorio = [](cPNombres& n, int& c) {
        n.filtroDirectorio = 0;
        const int r = n.buscaDirectorio(0, 0);
        c = n.cliPro;
        return r;
    };
    auto nombreDirectorio = [](cPNombres& n, int c) { return n.poneDirectorio(c); };

    define("TIPO", [](cPNombres& n, int& c) { const int r = n.buscaTipos(instal.nombreTabla(QStringLiteral("TIPCL_"))); c = n.tipo; return r; },
           [](cPNombres& n, int c) { return n.poneTipoCliente(c); });
    define("CLASE", [](cPNombres& n, int& c) { const int r = n.buscaClases(instal.nombreTabla(QStringLiteral("CLACL_"))); c = n.clase; return r; },
           [](cPNombres& n, int c) { return n.poneClaseCliente(c); });
    define("GIRO", catalogo(&cPNombres::buscaGiro), [](cPNombres& n, int c) { return n.poneGiro(c); });
    define("PMGIROCOMERCIAL", catalogo(&cPNombres::buscaGiro), [](cPNombres& n, int c) { return n.poneGiro(c); });
    define("CABECERA", [](cPNombres& n, int& c) { const int r = n.buscaCliente(); c = n.cliPro; return r; },
           [](cPNombres& n, int c) { return n.poneCliente(c); });
    define("STATUS", catalogo(&cPNombres::buscaStatus), [](cPNombres& n, int c) { return n.poneStatus(c); });
    define("SUCURSAL", catalogo(&cPNombres::buscaSucursal), [](cPNombres& n, int c) { return n.poneSucursal(c); });
    define("FINNOSUCURSAL", catalogo(&cPNombres::buscaSucursal), [](cPNombres& n, int c) { return n.poneSucursal(c); });
    define("FINCENTRO",
           [this](cPNombres& n, int& c) { const int r = n.buscaFinCentro(numero(QStringLiteral("FINNOSUCURSAL"))); c = n.codigo; return r; },
           [this](cPNombres& n, int c) { return n.poneFinCentro(numero(QStringLiteral("FINNOSUCURSAL")), c); });
    define("FINGRUPO",
           [this](cPNombres& n, int& c) {
               const int r = n.buscaFinGrupo(numero(QStringLiteral("FINNOSUCURSAL")), numero(QStringLiteral("FINCENTRO")));
               c = n.codigo;
               return r;
           },
           [this](cPNombres& n, int c) {
               return n.poneFinGrupo(numero(QStringLiteral("FINNOSUCURSAL")), numero(QStringLiteral("FINCENTRO")), c);
           });
    define("ACTIVIDAD", catalogo(&cPNombres::buscaActividades), [](cPNombres& n, int c) { return n.poneActividad(c); });
    define("ACTCOMPLEM", catalogo(&cPNombres::buscaActividades), [](cPNombres& n, int c) { return n.poneActividad(c); });
    define("NACIONALIDAD", catalogo(&cPNombres::buscaNacionalidades), [](cPNombres& n, int c) { return n.poneNacionalidad(c); });
    for (const char* c : {"RUTACOB", "AGENTEVTAS", "AGENTECOBR", "EMPRESA"}) define(c, directorio, nombreDirectorio);
    // the contacts of this customer's own chain
    define("CMSUCURSAL",
           [this](cPNombres& n, int& c) {
               n.filtroDirectorio = cliente_ ? cliente_->codigo() : 0;
               const int r = n.buscaDirectorio(0, 0);
               c = n.cliPro;
               return r;
           },
           [](cPNombres& n, int c) { return n.poneVendedor(c); });
    define("TIPOCTRATO",
           [](cPNombres& n, int& c) {
               const int r = n.buscaselGeneral(instal.nombreTabla(QStringLiteral("CSTCO_")), QStringLiteral("Tipo de Contratos"), false);
               c = n.codigo;
               return r;
           },
           tipos("CSTCO_"));
    for (const char* col : {"DEDUCCION", "DEDUCCION2"})
        define(col, [](cPNombres& n, int& c) { const int r = n.buscaCliDeduccion(); c = n.codImpto; return r; },
               [](cPNombres& n, int c) { return n.poneRetencion(c); });
    define("METODOPAGO", [](cPNombres& n, int& c) { const int r = n.buscaMetodoPago(); c = n.metodoPago; return r; },
           [](cPNombres& n, int c) { return n.poneMetodoPago(c); });
    define("OXXOPLAZA", catalogo(&cPNombres::buscaOxxoTiendas), [](cPNombres& n, int c) { return n.poneOxxoTienda(c); });
    define("OCUPACION", catalogo(&cPNombres::buscaOcupacionCte), tipos("COCUP_"));
    define("DEPTO", catalogo(&cPNombres::buscaDeptoEmp), [](cPNombres& n, int c) { return n.poneDeptoEmp(c); });
    define("PUESTO", catalogo(&cPNombres::buscaPuesto), [](cPNombres& n, int c) { return n.ponePuesto(c); });
    define("TIPOLICCOND", catalogo(&cPNombres::buscaTipoLicencia), tipos("TLICC_"));
    define("NIVELESTUDIOS", catalogo(&cPNombres::buscaNivelEstudios), tipos("NESTU_"));
    define("TIPOVIVIENDA", catalogo(&cPNombres::buscaTipoInmueble), tipos("TINMU_"));
    define("PMTIPOVIVIENDA", catalogo(&cPNombres::buscaTipoInmueble), tipos("TINMU_"));
    define("PROCEDENCIAART", catalogo(&cPNombres::buscaProcedenciaGar), tipos("GARPR_"));
    static const char* const clasificaciones[] = {"CLCLA_", "CLCL2_", "CLCL3_", "CLCL4_", "CLCL5_"};
    for (int i = 0; i < 5; ++i) {
        const QString tabla = QString::fromLatin1(clasificaciones[i]);
        busquedas_[QStringLiteral("CLASIF0%1").arg(i + 1)] = Busqueda{
            [tabla](cPNombres& n, int& c) { const int r = n.buscaClases(instal.nombreTabla(tabla)); c = n.clase; return r; },
            [tabla](cPNombres& n, int c) { return n.poneClasif(instal.nombreTabla(tabla), c); }};
    }
}

void TdClientesC::muestraNombre(const QString& columna)
{
    QLabel* l = nombres_.value(columna);
    if (!l) return;
    const int codigo = numero(columna);
    const auto it = busquedas_.constFind(columna);
    if (codigo <= 0 || it == busquedas_.cend() || !it->nombre) {
        l->clear();
        return;
    }
    try {
        FbQuery q(db());
        cPNombres n(q);
        l->setText(it->nombre(n, codigo));
    } catch (const FbError&) {
        // the name is only shown; a catalog this company lacks shows none
        l->clear();
    }
}

QString TdClientesC::nombreDe(const QString& columna) const
{
    const QLabel* l = nombres_.value(columna.toUpper());
    return l ? l->text() : QString();
}

void TdClientesC::busca(const QString& columna)
{
    const QString c = columna.toUpper();
    if (cargando_ || !cliente_) return;
    const auto it = busquedas_.constFind(c);
    auto* e = qobject_cast<EditNumerico*>(campos_.value(c));
    if (it == busquedas_.cend() || !e || e->isReadOnly()) return;
    FbQuery q(db());
    cPNombres n(q);
    int codigo = 0;
    if (it->elige(n, codigo) != 1) return;
    e->setValor(codigo);
    muestraNombre(c);
    cambio();
    e->setFocus();
    teclas()->siguiente();
}

void TdClientesC::cargaSatelites()
{
    const int c = cliente_ ? cliente_->codigo() : 0;
    const bool existe = cliente_ && !cliente_->esNuevo() && c > 0;
    try {
        TdCliFoto::pintaFoto(imagen, existe ? fotoscliente::actual(db(), c) : QByteArray());
    } catch (const FbError& e) {
        mensajes::muestra(QStringLiteral("%1 - %2").arg(2407).arg(e.mensaje()), QStringLiteral("Valdrik"), mensajes::Tipo::Error);
    }
    vistaArchivos->fijaCliente(c, existe);
    vistaContactos->fijaCliente(c, existe);
    ingresos_->removeRows(0, ingresos_->rowCount());
    bancos->removeRows(0, bancos->rowCount());
    correos->removeRows(0, correos->rowCount());
    precios->removeRows(0, precios->rowCount());
    impuestos->removeRows(0, impuestos->rowCount());
    if (existe) {
        try {
            for (const auto& p : preciosespeciales::lista(db(), c))
                precios->appendRow({new QStandardItem(p.articulo), new QStandardItem(p.nombreArticulo),
                                    new QStandardItem(monto(p.precio)), new QStandardItem(monto(p.descto1)),
                                    new QStandardItem(monto(p.descto2)),
                                    new QStandardItem(p.activo ? QStringLiteral("Si") : QStringLiteral("No"))});
            if (db().existeTabla(instal.nombreTabla(QStringLiteral("FCLHI_"))))
                for (const auto& x : ingresoscliente::lista(db(), c))
                    ingresos_->appendRow({new QStandardItem(fechaCorta(x.fecha)), new QStandardItem(monto(x.ingreso))});
            for (const auto& b : cuentasbancarias::lista(db(), c))
                bancos->appendRow({new QStandardItem(b.cuenta), new QStandardItem(b.banco), new QStandardItem(b.sucursal),
                                   new QStandardItem(b.clabe), new QStandardItem(b.notas),
                                   new QStandardItem(b.principal ? QStringLiteral("Si") : QStringLiteral("No")),
                                   new QStandardItem(QString::number(b.agrupaSat)),
                                   new QStandardItem(QString::number(b.tipoCuenta)),
                                   new QStandardItem(QString::number(b.fechaApertura))});
            for (const auto& m : correoscliente::lista(db(), c))
                correos->appendRow({new QStandardItem(m.email), new QStandardItem(m.sitio), new QStandardItem(m.notas)});
            for (const auto& i : otrosimpuestos::lista(db(), c))
                impuestos->appendRow({new QStandardItem(QString::number(i.codigo)), new QStandardItem(i.nombre),
                                      new QStandardItem(otrosimpuestos::nombreTipo(i.tipo))});
        } catch (const FbError&) {
            // the satellites of a customer are shown when they can be read
        }
    }
    abreContabilidad();
    cargaResumen();
}

void TdClientesC::cargaResumen()
{
    ventas->removeRows(0, ventas->rowCount());
    const int c = cliente_ ? cliente_->codigo() : 0;
    try {
        const auto k = resumencliente::cartera(db(), c, reloj::hoy());
        lInicial->setText(monto(k.inicial));
        lCargos->setText(monto(k.cargos) + QStringLiteral("  ") + fechaCorta(k.ultimoCargo));
        lAbonos->setText(monto(k.abonos) + QStringLiteral("  ") + fechaCorta(k.ultimoAbono));
        lActual->setText(monto(k.actual()));
        const auto v = resumencliente::ventas(db(), c, reloj::hoy());
        for (const auto& m : v.meses) ventas->appendRow({new QStandardItem(m.nombre), new QStandardItem(monto(m.venta))});
        lTotal->setText(monto(v.total));
        lPromedio->setText(monto(v.promedio));
    } catch (const FbError& e) {
        mensajes::muestra(QStringLiteral("Error - %1 - %2").arg(2408).arg(e.mensaje()), QStringLiteral("Valdrik"),
                          mensajes::Tipo::Error);
    }
}

void TdClientesC::construyeAddenda()
{
    const QString ad = QStringLiteral("Addenda");
    campo(ad, "UsaAddenda", "Usar Addenda:", Tipo::Lista);
    cxUsaAddenda_ = static_cast<QComboBox*>(campos_.value(QStringLiteral("USAADDENDA")));
    cxUsaAddenda_->addItems({QStringLiteral("Ninguna"), QStringLiteral("Remisión Electrónica Soriana"),
                             QStringLiteral("Addenda Oxxo"), QStringLiteral("Addenda Voruzodiv Arazuvez"),
                             QStringLiteral("Addenda Casa Ley"), QStringLiteral("Addenda PepsiCo"),
                             QStringLiteral("Addenda Sahuayo"), QStringLiteral("Addenda FEMSA"),
                             QStringLiteral("Addenda AutoZone"), QStringLiteral("Addenda Wal-Mart"),
                             QStringLiteral("Addenda Neto")});
    auto* f = static_cast<QFormLayout*>(panel(ad)->layout());
    auto grupo = [&](const char* titulo) {
        auto* g = new QGroupBox(QString::fromUtf8(titulo), panel(ad));
        new QFormLayout(g);
        f->addRow(g);
        gruposAddenda_ << g;
        return g;
    };
    QWidget* g = grupo("Addenda Soriana");
    campo(ad, "SorCodProv", "Cod. Proveedor Soriana:", Tipo::Texto, g);
    campo(ad, "SorTienda", "Tienda:", Tipo::Lista, g);
    for (const char* t : kTiendasSoriana) static_cast<QComboBox*>(campos_.value(QStringLiteral("SORTIENDA")))->addItem(QString::fromUtf8(t));
    g = grupo("Addenda Oxxo");
    campo(ad, "OxxoglnReceptor", "GLN Receptor:", Tipo::Texto, g);
    campo(ad, "OxxoglnEmisor", "GLN Emisor:", Tipo::Texto, g);
    campo(ad, "OxxoPlaza", "Plaza:", Tipo::Busqueda, g);
    campo(ad, "OxxoTipoProv", "Tipo Proveedor:", Tipo::Lista, g);
    static_cast<QComboBox*>(campos_.value(QStringLiteral("OXXOTIPOPROV")))
        ->addItems({QStringLiteral("01 - Directo"), QStringLiteral("02 - CEDIS"), QStringLiteral("03 - Activo Fijo"),
                    QStringLiteral("04 - Servicios"), QStringLiteral("05 - Intercompañia")});
    campo(ad, "OxxoLocType", "Tipo de Localización:", Tipo::Lista, g);
    static_cast<QComboBox*>(campos_.value(QStringLiteral("OXXOLOCTYPE")))
        ->addItems({QStringLiteral("T - Tienda"), QStringLiteral("C - CEDIS"), QStringLiteral("P - Plaza")});
    g = grupo("Addenda Voruzodiv Arazuvez");
    campo(ad, "CMglnReceptor", "GLN Receptor:", Tipo::Texto, g);
    campo(ad, "CMglnEmisor", "GLN Emisor:", Tipo::Texto, g);
    campo(ad, "CMSucursal", "Sucursal:", Tipo::Busqueda, g);
    campo(ad, "CMCodProv", "Código de Proveedor:", Tipo::Texto, g);
    g = grupo("Addenda Casa Ley");
    campo(ad, "CLEYCodProv", "No. Proveedor SEC:", Tipo::Texto, g);
    campo(ad, "CLEYCodProvSAP", "No. Proveedor SAP:", Tipo::Texto, g);
    campo(ad, "CLEYNomProvSAP", "Nombre Proveedor SAP:", Tipo::Texto, g);
    campo(ad, "CLEYNoCentro", "No. Centro:", Tipo::Texto, g);
    campo(ad, "CLEYCorreo", "Correo de Casa Ley:", Tipo::Texto, g);
    campo(ad, "CLEYTipoProdDef", "Tipo de Productos:", Tipo::Lista, g);
    static_cast<QComboBox*>(campos_.value(QStringLiteral("CLEYTIPOPRODDEF")))
        ->addItems({QStringLiteral("Mercaderias"), QStringLiteral("Activos Fijos"), QStringLiteral("Servicios")});
    campo(ad, "CLEYTipoProdMerDef", "Clasificación:", Tipo::Lista, g);
    static_cast<QComboBox*>(campos_.value(QStringLiteral("CLEYTIPOPRODMERDEF")))
        ->addItems({QStringLiteral("Pedido Directo a Tienda"), QStringLiteral("Pedido Centralizado"),
                    QStringLiteral("Pedido Abierto (a Pie de Camion)"), QStringLiteral("Recepción Manual de Perecederos"),
                    QStringLiteral("Centro de Distribución")});
    campo(ad, "CLEYTipoProdAFySDef", "Clasificación:", Tipo::Lista, g);
    static_cast<QComboBox*>(campos_.value(QStringLiteral("CLEYTIPOPRODAFYSDEF")))
        ->addItems({QStringLiteral("Pedido de Sistema"), QStringLiteral("Pedido Manual")});
    auto casaLey = [this] {
        auto* fg = static_cast<QFormLayout*>(gruposAddenda_[3]->layout());
        const bool mercaderias = static_cast<QComboBox*>(campos_.value(QStringLiteral("CLEYTIPOPRODDEF")))->currentIndex() <= 0;
        fg->setRowVisible(campos_.value(QStringLiteral("CLEYTIPOPRODMERDEF")), mercaderias);
        fg->setRowVisible(campos_.value(QStringLiteral("CLEYTIPOPRODAFYSDEF")), !mercaderias);
    };
    connect(static_cast<QComboBox*>(campos_.value(QStringLiteral("CLEYTIPOPRODDEF"))), &QComboBox::currentIndexChanged, this,
            casaLey);
    g = grupo("Addenda PepsiCo");
    campo(ad, "PCOIdProveedor", "Id. Proveedor:", Tipo::Texto, g);
    g = grupo("Addenda Sahuayo");
    campo(ad, "SAHIdProve", "ID Proveedor:", Tipo::Texto, g);
    campo(ad, "SAHQualProve", "Qualifier de Proveedor:", Tipo::Texto, g);
    campo(ad, "SAHGLNCompra", "GLN Compradora:", Tipo::Texto, g);
    campo(ad, "SAHGLNProve", "GLN Proveedor:", Tipo::Texto, g);
    g = grupo("Addenda FEMSA");
    campo(ad, "FEMSANoSociedad", "No. Sociedad:", Tipo::Texto, g);
    campo(ad, "FEMSANoProveedor", "No. Proveedor:", Tipo::Texto, g);
    campo(ad, "FEMSAemailResp", "email Respuesta:", Tipo::Texto, g);
    g = grupo("Addenda Wal-Mart");
    campo(ad, "AWMNumeroProveedor", "Número Proveedor:", Tipo::Texto, g);
    connect(cxUsaAddenda_, &QComboBox::currentIndexChanged, this, &TdClientesC::usaAddendaCambia);
    casaLey();
    usaAddendaCambia(0);
}

void TdClientesC::usaAddendaCambia(int indice)
{
    for (QGroupBox* g : gruposAddenda_) g->setVisible(false);
    if (indice <= 0) return;
    struct Opcion {
        bool (*activo)();
        int grupo;  // -1: no fields
        const char* nombre;
    };
    static const Opcion opciones[] = {
        {nullptr, -1, ""},
        {&Instalacion::esAddendaSoriana, 0, "Soriana"},     {&Instalacion::esAddendaOxxo, 1, "Oxxo"},
        {&Instalacion::esAddendaComercial, 2, "Voruzodiv Arazuvez"}, {&Instalacion::esAddendaCasaLey, 3, "Casa Ley"},
        {&Instalacion::esAddendaPepsiCo, 4, "PepsiCo"},     {&Instalacion::esAddendaSahuayo, 5, "Sahuayo"},
        {&Instalacion::esAddendaFEMSA, 6, "FEMSA"},         {&Instalacion::esAddendaAutozone, -1, "Autozone"},
        {&Instalacion::esAddendaWalmart, 7, "Walmart"},     {&Instalacion::esAddendaNeto, -1, "Neto"},
    };
    if (indice >= static_cast<int>(std::size(opciones))) return;
    const Opcion& o = opciones[indice];
    if (!o.activo()) {
        if (!cargando_) {
            mensajes::muestra(QStringLiteral("El cliente tiene asignada Addenda %1 y se requiere modulo para Addenda %1")
                                  .arg(QString::fromUtf8(o.nombre)),
                              QStringLiteral("Modulo no activado"), mensajes::Tipo::Advertencia);
            cxUsaAddenda_->setCurrentIndex(0);
        }
        return;
    }
    if (o.grupo >= 0) gruposAddenda_[o.grupo]->setVisible(true);
}

void TdClientesC::construyeSatelites()
{
    // Contacts
    {
        QWidget* p = panel(QStringLiteral("Contactos"));
        vistaContactos = new ContactosClienteVista(p);
        vistaContactos->setMinimumHeight(280);
        static_cast<QFormLayout*>(p->layout())->addRow(vistaContactos);
    }
    // Internet addresses
    {
        QWidget* p = panel(QStringLiteral("Internet"));
        auto* f = static_cast<QFormLayout*>(p->layout());
        gridCorreos_ = new GridDatos(p);
        correos = new QStandardItemModel(0, 3, this);
        correos->setHorizontalHeaderLabels({QStringLiteral("E-Mail"), QStringLiteral("Sitio"), QStringLiteral("Notas")});
        gridCorreos_->setModelo(correos);
        gridCorreos_->vista()->setEditTriggers(QAbstractItemView::NoEditTriggers);
        gridCorreos_->setMinimumHeight(200);
        f->addRow(gridCorreos_);
        cxEmail_ = new EditTexto(p);
        cxSitio_ = new EditTexto(p);
        cxNotasCorreo_ = new EditTexto(p);
        f->addRow(QStringLiteral("E-Mail:"), cxEmail_);
        f->addRow(QStringLiteral("Sitio:"), cxSitio_);
        f->addRow(QStringLiteral("Notas:"), cxNotasCorreo_);
        auto* bAdd = new QPushButton(QStringLiteral("Agregar"), p);
        auto* bMod = new QPushButton(QStringLiteral("Modificar"), p);
        auto* bDel = new QPushButton(QStringLiteral("Borrar"), p);
        auto* h = new QHBoxLayout;
        for (auto* b : {bAdd, bMod, bDel}) {
            b->setAutoDefault(false);
            h->addWidget(b);
        }
        f->addRow(h);
        connect(gridCorreos_->vista(), &QTableView::clicked, this, [this](const QModelIndex& i) {
            cxEmail_->setText(correos->item(i.row(), 0)->text());
            cxSitio_->setText(correos->item(i.row(), 1)->text());
            cxNotasCorreo_->setText(correos->item(i.row(), 2)->text());
        });
        auto graba = [this](bool nuevo) {
            const int r = gridCorreos_->filaActual();
            const QString anterior = nuevo || r < 0 || r >= correos->rowCount() ? QString() : correos->item(r, 0)->text();
            if (!nuevo && anterior.isEmpty()) return;
            try {
                correoscliente::graba(db(), cliente_->codigo(), anterior,
                                      {cxEmail_->text(), cxSitio_->text(), cxNotasCorreo_->text()}, derechos_->modificar);
            } catch (const ErrorCliente& e) {
                mensajes::muestra(e.mensaje, e.titulo, mensajes::Tipo::Error);
                return;
            }
            cargaSatelites();
        };
        connect(bAdd, &QPushButton::clicked, this, [graba] { graba(true); });
        connect(bMod, &QPushButton::clicked, this, [graba] { graba(false); });
        connect(bDel, &QPushButton::clicked, this, [this] {
            const int r = gridCorreos_->filaActual();
            if (r < 0 || r >= correos->rowCount()) return;
            try {
                correoscliente::borra(db(), cliente_->codigo(), correos->item(r, 0)->text(), derechos_->modificar);
            } catch (const ErrorCliente& e) {
                mensajes::muestra(e.mensaje, e.titulo, mensajes::Tipo::Error);
                return;
            } catch (const FbError& e) {
                mensajes::muestra(QStringLiteral("%1 - %2").arg(2411).arg(e.mensaje()), QStringLiteral("Valdrik"),
                                  mensajes::Tipo::Error);
                return;
            }
            cargaSatelites();
        });
    }
    // Accounting codes per kind of document
    {
        QWidget* p = panel(QStringLiteral("Contabilización"));
        auto* f = static_cast<QFormLayout*>(p->layout());
        cxTipoDoc = new EditNumerico(p);
        cxTipoDoc->setDecimales(0);
        cxTipoDoc->setFormato(QStringLiteral("0"));
        cxTipoDoc->setValor(600);
        lTipoDoc_ = new QLabel(p);
        auto* h = new QHBoxLayout;
        h->addWidget(cxTipoDoc);
        h->addWidget(lTipoDoc_, 1);
        f->addRow(QStringLiteral("Tipo de Documento:"), h);
        cxCargo = new EditTexto(p);
        cxAbono = new EditTexto(p);
        f->addRow(QStringLiteral("Cargo:"), cxCargo);
        f->addRow(QStringLiteral("Abono:"), cxAbono);
        auto* b = new QPushButton(QStringLiteral("Grabar"), p);
        b->setAutoDefault(false);
        f->addRow(QString(), b);
        rbFisica = new QRadioButton(QStringLiteral("Persona Física"), p);
        rbMoral = new QRadioButton(QStringLiteral("Persona Moral"), p);
        auto* hp = new QHBoxLayout;
        hp->addWidget(rbFisica);
        hp->addWidget(rbMoral);
        hp->addStretch();
        f->addRow(QString(), hp);
        rbFisica->setChecked(true);
        for (QRadioButton* r : {rbFisica, rbMoral})
            connect(r, &QRadioButton::clicked, this, [this] {
                cxPersona->setCurrentIndex(rbMoral->isChecked() ? 1 : 0);
                aplicaPersona();
                cambio();
            });
        connect(cxTipoDoc->boton(), &BotonElipsis::pulsado, this, [this] {
            QMenu m(this);
            const std::pair<const char*, int> tipos[] = {{"Facturas", 600}, {"Devoluciones de Clientes", 800},
                                                         {"Remisiones", 700}, {"Apartados de Clientes", 4000},
                                                         {"Notas de Crédito", 300002}};
            for (const auto& [t, n] : tipos) {
                const int v = n;
                m.addAction(QString::fromUtf8(t), this, [this, v] {
                    cxTipoDoc->setValor(v);
                    abreContabilidad();
                });
            }
            m.exec(QCursor::pos());
        });
        connect(cxTipoDoc, &EditNumerico::valorEditado, this, [this](double) { abreContabilidad(); });
        connect(b, &QPushButton::clicked, this, [this] {
            try {
                cuentascliente::graba(db(), cliente_->codigo(), static_cast<int>(cxTipoDoc->valor()), cxCargo->text(),
                                      cxAbono->text(), derechos_->modificar);
            } catch (const ErrorCliente& e) {
                mensajes::muestra(e.mensaje, e.titulo, mensajes::Tipo::Error);
            } catch (const FbError& e) {
                mensajes::muestra(QStringLiteral("%1 - %2").arg(2412).arg(e.mensaje()), QStringLiteral("Valdrik"),
                                  mensajes::Tipo::Error);
            }
            abreContabilidad();
        });
    }
    // Bank accounts
    {
        QWidget* p = panel(QStringLiteral("Datos Bancarios"));
        auto* f = static_cast<QFormLayout*>(p->layout());
        gridBancos_ = new GridDatos(p);
        bancos = new QStandardItemModel(0, 9, this);
        bancos->setHorizontalHeaderLabels({QStringLiteral("Cuenta"), QStringLiteral("Banco"), QStringLiteral("Sucursal"),
                                           QStringLiteral("CLABE"), QStringLiteral("Notas"), QStringLiteral("Cta. Principal"),
                                           QStringLiteral("Agrupa S.A.T."), QStringLiteral("Tipo de Cuenta"),
                                           QStringLiteral("Fecha Apertura")});
        gridBancos_->setModelo(bancos);
        gridBancos_->vista()->setEditTriggers(QAbstractItemView::NoEditTriggers);
        gridBancos_->setMinimumHeight(180);
        f->addRow(gridBancos_);
        for (const char* c : {"Cuenta", "Banco", "Sucursal", "CLABE", "Notas"}) {
            auto* e = new EditTexto(p);
            e->setObjectName(QStringLiteral("BANCO_%1").arg(QString::fromLatin1(c).toUpper()));
            f->addRow(QString::fromLatin1(c) + QLatin1Char(':'), e);
            camposBanco_ << e;
        }
        cxCtaPrincipal_ = new QCheckBox(p);
        f->addRow(QStringLiteral("Cta. Principal:"), cxCtaPrincipal_);
        for (const char* c : {"Agrupa S.A.T.", "Tipo de Cuenta", "Fecha Apertura"}) {
            auto* e = new EditNumerico(p);
            e->setDecimales(0);
            e->setFormato(QStringLiteral("0"));
            f->addRow(QString::fromLatin1(c) + QLatin1Char(':'), e);
            numerosBanco_ << e;
        }
        connect(numerosBanco_[1]->boton(), &BotonElipsis::pulsado, this, [this] {
            FbQuery q(db());
            cPNombres n(q);
            if (n.buscaTipoCuentaBancaria() == 1) numerosBanco_[1]->setValor(n.tipoCuentaBancaria);
        });
        auto* bAdd = new QPushButton(QStringLiteral("Agregar"), p);
        auto* bMod = new QPushButton(QStringLiteral("Modificar"), p);
        auto* bDel = new QPushButton(QStringLiteral("Borrar"), p);
        auto* h = new QHBoxLayout;
        for (auto* b : {bAdd, bMod, bDel}) {
            b->setAutoDefault(false);
            h->addWidget(b);
        }
        f->addRow(h);
        connect(gridBancos_->vista(), &QTableView::clicked, this, [this](const QModelIndex& i) {
            for (int k = 0; k < 5; ++k) camposBanco_[k]->setText(bancos->item(i.row(), k)->text());
            cxCtaPrincipal_->setChecked(bancos->item(i.row(), 5)->text() == QLatin1String("Si"));
            for (int k = 0; k < 3; ++k) numerosBanco_[k]->setValor(bancos->item(i.row(), 6 + k)->text().toDouble());
        });
        auto graba = [this](bool nuevo) {
            const int r = gridBancos_->filaActual();
            const QString anterior = nuevo || r < 0 || r >= bancos->rowCount() ? QString() : bancos->item(r, 0)->text();
            if (!nuevo && anterior.isEmpty()) return;
            cuentasbancarias::Cuenta c{camposBanco_[0]->text(), camposBanco_[1]->text(), camposBanco_[2]->text(),
                                       camposBanco_[3]->text(), camposBanco_[4]->text(), cxCtaPrincipal_->isChecked(),
                                       static_cast<int>(numerosBanco_[0]->valor()), static_cast<int>(numerosBanco_[1]->valor()),
                                       static_cast<int>(numerosBanco_[2]->valor())};
            try {
                cuentasbancarias::graba(db(), cliente_->codigo(), anterior, c);
            } catch (const ErrorCliente& e) {
                mensajes::muestra(e.mensaje, e.titulo, mensajes::Tipo::Error);
                return;
            } catch (const FbError& e) {
                mensajes::muestra(QStringLiteral("%1 - %2").arg(2416).arg(e.mensaje()), QStringLiteral("Valdrik"),
                                  mensajes::Tipo::Error);
                return;
            }
            cargaSatelites();
        };
        connect(bAdd, &QPushButton::clicked, this, [graba] { graba(true); });
        connect(bMod, &QPushButton::clicked, this, [graba] { graba(false); });
        connect(bDel, &QPushButton::clicked, this, [this] {
            const int r = gridBancos_->filaActual();
            if (r < 0 || r >= bancos->rowCount()) return;
            try {
                cuentasbancarias::borra(db(), cliente_->codigo(), bancos->item(r, 0)->text());
            } catch (const FbError& e) {
                mensajes::muestra(QStringLiteral("%1 - %2").arg(2417).arg(e.mensaje()), QStringLiteral("Valdrik"),
                                  mensajes::Tipo::Error);
            }
            cargaSatelites();
        });
    }
    // Special prices: the list and its add-or-change group
    {
        QWidget* p = paneles_.value(QStringLiteral("Descuento en Cascada"));
        auto* f = static_cast<QFormLayout*>(p->layout());
        cxArticulo = new EditTexto(p);
        cxArticulo->setMayusculas(true);
        auto* bArt = new BotonElipsis(cxArticulo);
        connect(bArt, &BotonElipsis::pulsado, this, [this] {
            FbQuery q(db());
            cPNombres n(q);
            if (n.buscaArticulo(QStringLiteral(" ")) == 1) cxArticulo->setText(n.codArt);
        });
        cxVtoIni = new QDateEdit(p);
        cxVtoFin = new QDateEdit(p);
        for (auto* d : {cxVtoIni, cxVtoFin}) {
            d->setCalendarPopup(true);
            d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        }
        cxPrecio = new EditNumerico(p);
        cxD1 = new EditNumerico(p);
        cxD2 = new EditNumerico(p);
        cxTexto1 = new EditTexto(p);
        cxTexto2 = new EditTexto(p);
        cxSobreSubtotal = new QCheckBox(p);
        cxActivo = new QCheckBox(p);
        cxActivo->setChecked(true);
        cxAutoriza = new EditNumerico(p);
        cxAutoriza->setDecimales(0);
        cxAutoriza->setFormato(QStringLiteral("0"));
        connect(cxAutoriza->boton(), &BotonElipsis::pulsado, this, [this] {
            FbQuery q(db());
            cPNombres n(q);
            n.filtroDirectorio = -1;
            if (n.buscaDirectorio(0, 0) == 1) cxAutoriza->setValor(n.cliPro);
        });
        lPrecioCalc = new QLabel(p);
        f->addRow(QStringLiteral("Artículo:"), cxArticulo);
        f->addRow(QStringLiteral("Fec. Vto. Ini.:"), cxVtoIni);
        f->addRow(QStringLiteral("Fec. Vto. Fin:"), cxVtoFin);
        f->addRow(QStringLiteral("Precio Venta:"), cxPrecio);
        f->addRow(QStringLiteral("Sobre Subtotal?:"), cxSobreSubtotal);
        f->addRow(QStringLiteral("Descuento 1:"), cxD1);
        f->addRow(QStringLiteral("Texto Doc.:"), cxTexto1);
        f->addRow(QStringLiteral("Descuento 2:"), cxD2);
        f->addRow(QStringLiteral("Texto Doc.:"), cxTexto2);
        f->addRow(QStringLiteral("Precio Calculado:"), lPrecioCalc);
        f->addRow(QStringLiteral("Autorizado por:"), cxAutoriza);
        f->addRow(QStringLiteral("Activo?:"), cxActivo);
        auto* bGraba = new QPushButton(QStringLiteral("Grabar"), p);
        auto* bBorra = new QPushButton(QStringLiteral("Borrar"), p);
        auto* h = new QHBoxLayout;
        for (auto* b : {bGraba, bBorra}) {
            b->setAutoDefault(false);
            h->addWidget(b);
        }
        f->addRow(h);
        auto recalcula = [this] {
            lPrecioCalc->setText(monto(preciosespeciales::precioCalculado(cxPrecio->valor(), cxD1->valor(), cxD2->valor(),
                                                                          cxSobreSubtotal->isChecked())));
        };
        for (auto* e : {cxPrecio, cxD1, cxD2}) connect(e, &EditNumerico::valorCambiado, this, recalcula);
        connect(cxSobreSubtotal, &QCheckBox::toggled, this, recalcula);
        connect(bGraba, &QPushButton::clicked, this, &TdClientesC::grabaPrecio);
        // choosing a row brings it into the fields to be changed
        connect(gridPrecios_->vista(), &QTableView::clicked, this, [this](const QModelIndex& i) {
            const QString art = precios->item(i.row(), 0)->text();
            for (const auto& x : preciosespeciales::lista(db(), cliente_->codigo())) {
                if (x.articulo != art) continue;
                auto fecha = [](int f) { return f > 0 ? QDate(f / 10000, f / 100 % 100, f % 100) : reloj::hoy(); };
                cxArticulo->setText(x.articulo);
                cxVtoIni->setDate(fecha(x.fecVtoIni));
                cxVtoFin->setDate(fecha(x.fecVtoFin));
                cxPrecio->setValor(x.precio);
                cxD1->setValor(x.descto1);
                cxD2->setValor(x.descto2);
                cxTexto1->setText(x.texto1);
                cxTexto2->setText(x.texto2);
                cxSobreSubtotal->setChecked(x.sobreSubtotal);
                cxActivo->setChecked(x.activo);
                cxAutoriza->setValor(x.autoriza);
            }
        });
        connect(bBorra, &QPushButton::clicked, this, [this] {
            const int r = gridPrecios_->filaActual();
            if (r < 0 || r >= precios->rowCount()) return;
            if (mensajes::muestra(QStringLiteral("Borrando información de precio y descuentos, Está Seguro?"),
                                  QStringLiteral("Borrando..."), mensajes::Tipo::Error, mensajes::Botones::SiNo)
                == mensajes::Si) {
                try {
                    preciosespeciales::borra(db(), cliente_->codigo(), precios->item(r, 0)->text(), derechos_->modificar);
                } catch (const ErrorCliente& e) {
                    mensajes::muestra(e.mensaje, e.titulo, mensajes::Tipo::Error);
                } catch (const FbError& e) {
                    mensajes::muestra(QStringLiteral("%1 - %2").arg(2413).arg(e.mensaje()), QStringLiteral("Valdrik"),
                                      mensajes::Tipo::Error);
                }
            }
            cargaSatelites();
        });
    }
}

void TdClientesC::grabaPrecio()
{
    preciosespeciales::Precio p;
    p.articulo = cxArticulo->text();
    p.fecVtoIni = cxVtoIni->date().year() * 10000 + cxVtoIni->date().month() * 100 + cxVtoIni->date().day();
    p.fecVtoFin = cxVtoFin->date().year() * 10000 + cxVtoFin->date().month() * 100 + cxVtoFin->date().day();
    p.precio = cxPrecio->valor();
    p.descto1 = cxD1->valor();
    p.descto2 = cxD2->valor();
    p.texto1 = cxTexto1->text();
    p.texto2 = cxTexto2->text();
    p.sobreSubtotal = cxSobreSubtotal->isChecked();
    p.activo = cxActivo->isChecked();
    p.autoriza = static_cast<int>(cxAutoriza->valor());
    // a changed row keeps the date it was first entered
    p.fecAlta = reloj::hoy().year() * 10000 + reloj::hoy().month() * 100 + reloj::hoy().day();
    for (const auto& x : preciosespeciales::lista(db(), cliente_->codigo()))
        if (x.articulo == p.articulo.trimmed()) p.fecAlta = x.fecAlta;
    try {
        preciosespeciales::graba(db(), cliente_->codigo(), p, derechos_->modificar);
    } catch (const ErrorCliente& e) {
        mensajes::muestra(e.mensaje, e.titulo, mensajes::Tipo::Error);
        return;
    } catch (const FbError& e) {
        mensajes::muestra(QStringLiteral("%1 - %2").arg(2414).arg(e.mensaje()), QStringLiteral("Valdrik"), mensajes::Tipo::Error);
        return;
    }
    cargaSatelites();
}

void TdClientesC::abreContabilidad()
{
    FbQuery q(db());
    lTipoDoc_->setText(cPNombres(q).dameTipoDoc(static_cast<int>(cxTipoDoc->valor())));
    cxCargo->clear();
    cxAbono->clear();
    if (!cliente_ || cliente_->esNuevo()) return;
    try {
        const auto c = cuentascliente::lee(db(), cliente_->codigo(), static_cast<int>(cxTipoDoc->valor()));
        cxCargo->setText(c.cargo);
        cxAbono->setText(c.abono);
        // a stored row changes only with "Modificar Clientes"
        cxCargo->setReadOnly(c.existe && !derechos_->modificar);
        cxAbono->setReadOnly(c.existe && !derechos_->modificar);
    } catch (const FbError&) {
        // shown empty when it cannot be read
    }
}

VALDRIK_REGISTRA_CLASE_WIDGET(TdClientesC);
