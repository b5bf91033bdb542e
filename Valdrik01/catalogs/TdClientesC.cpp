#include "catalogs/TdClientesC.h"

#include "catalogs/ArchivosContacto.h"
#include "catalogs/ClienteMaestro.h"
#include "catalogs/FotosCliente.h"
#include "catalogs/PreciosEspeciales.h"
#include "catalogs/ResumenCliente.h"
#include "catalogs/SatelitesCliente.h"
#include "catalogs/TdCliFoto.h"
#include "catalogs/TdDirectorioC2.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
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
#include <QFileDialog>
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

QString fechaCorta(int f)
{
    static const char* const meses[] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                        "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
    if (f <= 0) return QString();
    const int m = f / 100 % 100;
    return QStringLiteral("%1/%2/%3").arg(f % 100, 2, 10, QLatin1Char('0')).arg(QLatin1String(meses[(m + 11) % 12])).arg(f / 10000);
}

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
    case Tipo::Lista: {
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
    campo(gen, "Comercial", "Comercial:", Tipo::TextoMayus);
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
    campo(gen, "Status", "Status:", Tipo::Entero);
    campo(gen, "FechaBaja", "Fecha de Baja:", Tipo::Fecha);
    campo(gen, "Sucursal", "Clte. de Suc.:", Tipo::Busqueda);
    campo(gen, "Empleados", "Empleados:", Tipo::Entero);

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
    {
        QWidget* p = panel(gen);
        cxPersona = new QComboBox(p);
        cxPersona->addItems({QStringLiteral("Persona Fisica"), QStringLiteral("Persona Moral")});
        static_cast<QFormLayout*>(p->layout())->insertRow(0, QStringLiteral("Tipo de persona:"), cxPersona);
        connect(cxPersona, &QComboBox::activated, this, &TdClientesC::cambio);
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
    campo(cfd, "SATUsoCFDI", "Uso CFDI:", Tipo::Texto);
    campo(cfd, "CFDIRegFiscal", "Régimen Fiscal:", Tipo::Texto);
    campo(cfd, "CFDIRazonSocial", "Razón Social CFDI:", Tipo::TextoMayus);

    const QString crm = QStringLiteral("CRM");
    campo(crm, "UsrWeb", "Usuario Web:", Tipo::Texto);
    campo(crm, "CveWeb", "Clave Web:", Tipo::Texto);
    static_cast<QLineEdit*>(campos_.value(QStringLiteral("CVEWEB")))->setEchoMode(QLineEdit::Password);
    const QString eng = QStringLiteral("Engorda de ganado");
    campo(eng, "EngVentaRastro", "Tipo de Cliente:", Tipo::Entero);
    const QString cce = QStringLiteral("Complemento Comercio Exterior");
    campo(cce, "CCEConComplemento", "Con Complemento:", Tipo::Marca);
    campo(cce, "CCENumRegIdTribCli", "Núm. Reg. Id. Trib. del Cliente:", Tipo::Texto);
    campo(cce, "CCENumRegIdTrib", "Núm. Reg. Id. Trib. de la Empresa:", Tipo::Texto);
    campo(cce, "CCERegFiscal", "Régimen a Usar:", Tipo::Texto);

    construyeAddenda();

    const QString fin = QStringLiteral("Financiera");
    campo(fin, "FinNoSucursal", "Sucursal:", Tipo::Entero);
    campo(fin, "FinCentro", "Centro:", Tipo::Entero);
    campo(fin, "FinGrupo", "Grupo:", Tipo::Entero);
    campo(fin, "Actividad", "Actividad:", Tipo::Entero);
    campo(fin, "FinPerPolExp", "Persona Politicamente Expuesta", Tipo::Marca);
    campo(fin, "FinStaLisNeg", "Estatus en Listas Negras", Tipo::Marca);
    campo(fin, "StatusKYC", "Estatus KYC", Tipo::Marca);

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
    campo(adic, "NacPais", "País:", Tipo::Entero);
    campo(adic, "NacEstado", "Estado:", Tipo::Entero);
    campo(adic, "NacMunicipio", "Municipio:", Tipo::Entero);
    campo(adic, "NacPoblacion", "Población:", Tipo::Entero);
    campo(adic, "Nacionalidad", "Nacionalidad:", Tipo::Entero);
    campo(adic, "FecNac", "Fecha Nacimiento:", Tipo::Fecha);
    campo(adic, "FecFallecida", "Fecha Fallecida:", Tipo::Fecha);
    campo(adic, "NoIFE", "No. IFE:", Tipo::Texto);
    campo(adic, "NoLicCond", "No. Licencia", Tipo::Texto);
    campo(adic, "FecVtoLicCond", "Vigencia:", Tipo::Fecha);

    // The customer's name follows its parts as they are typed.
    for (const char* c : {"ADNOMBRE", "ADAPEPAT", "ADAPEMAT"})
        connect(static_cast<QLineEdit*>(campos_.value(QLatin1String(c))), &QLineEdit::textEdited, this, [this] {
            cxNombre->setText(ClienteMaestro::nombreCompuesto(static_cast<QLineEdit*>(campos_.value(QStringLiteral("ADNOMBRE")))->text(),
                                                              static_cast<QLineEdit*>(campos_.value(QStringLiteral("ADAPEPAT")))->text(),
                                                              static_cast<QLineEdit*>(campos_.value(QStringLiteral("ADAPEMAT")))->text()));
        });

    const QString pm = QStringLiteral("Persona Moral");
    campo(pm, "PMDomicilio", "Dirección:", Tipo::TextoMayus);
    campo(pm, "PMPais", "País:", Tipo::Entero);
    campo(pm, "PMEstado", "Estado:", Tipo::Entero);
    campo(pm, "PMMunicipio", "Municipio:", Tipo::Entero);
    campo(pm, "PMPoblacion", "Población:", Tipo::Entero);
    campo(pm, "PMColonia", "Colonia:", Tipo::Entero);
    campo(pm, "PMCodPos", "Cod. Pos.:", Tipo::Entero);
    campo(pm, "PMTelefono", "Teléfono(s):", Tipo::Texto);
    campo(pm, "PMFecConst", "Fecha de Constitución:", Tipo::Fecha);
    campo(pm, "PMFecInicioOper", "Fecha Inicio Operación:", Tipo::Fecha);
    campo(pm, "PMNombreNotario", "Nombre  Notario:", Tipo::TextoMayus);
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
              QStringLiteral("Clasificación %1:").arg(n).toUtf8().constData(), Tipo::Entero);
    clasificaciones_ = clas;
    campo(clas, "Segmento", "Usar Precios Especiales:", Tipo::Marca);

    {
        QWidget* p = panel(QStringLiteral("Archivos"));
        auto* g = new GridDatos(p);
        archivos = new QStandardItemModel(0, 3, this);
        archivos->setHorizontalHeaderLabels({QStringLiteral("Archivo"), QStringLiteral("Descripción"), QStringLiteral("Fecha")});
        g->setModelo(archivos);
        g->setMinimumHeight(240);
        auto* f = static_cast<QFormLayout*>(p->layout());
        f->addRow(g);
        auto* bAgrega = new QPushButton(QStringLiteral("Agregar"), p);
        auto* bVer = new QPushButton(QStringLiteral("Ver"), p);
        auto* bQuita = new QPushButton(QStringLiteral("Borrar"), p);
        auto* fb = new QHBoxLayout;
        for (auto* b : {bAgrega, bVer, bQuita}) {
            b->setAutoDefault(false);
            fb->addWidget(b);
        }
        f->addRow(fb);
        auto actual = [this, g]() -> int {
            const int r = g->filaActual();
            return r >= 0 && r < archivos->rowCount() ? archivos->item(r, 0)->data(Qt::UserRole).toInt() : 0;
        };
        connect(bVer, &QPushButton::clicked, this, [this, actual] {
            if (const int a = actual()) try {
                    ArchivosContacto(db(), ArchivosContacto::kTipoCliente).ver(a);
                } catch (const FbError& e) {
                    mensajes::muestra(e.mensaje(), QStringLiteral("Valdrik"), mensajes::Tipo::Error);
                }
        });
        connect(bQuita, &QPushButton::clicked, this, [this, actual] {
            const int a = actual();
            if (a == 0) return;
            if (mensajes::muestra(QStringLiteral("¿Desea eliminar el registro seleccionado? \nNOTA: Es posible que no pueda "
                                                 "recuperar el archivo registrado."),
                                  QStringLiteral("Confirmación"), mensajes::Tipo::Pregunta, mensajes::Botones::SiNo)
                != mensajes::Si)
                return;
            try {
                ArchivosContacto(db(), ArchivosContacto::kTipoCliente).borra(cliente_->codigo(), a);
            } catch (const FbError& e) {
                mensajes::muestra(QStringLiteral("%1 - %2").arg(2409).arg(e.mensaje()), QStringLiteral("Valdrik"),
                                  mensajes::Tipo::Error);
            }
            cargaSatelites();
        });
        connect(archivos, &QStandardItemModel::itemChanged, this, [this](QStandardItem* it) {
            if (it->column() != 1) return;
            try {
                ArchivosContacto(db(), ArchivosContacto::kTipoCliente)
                    .cambiaDescripcion(archivos->item(it->row(), 0)->data(Qt::UserRole).toInt(), it->text().toUpper());
            } catch (const FbError& e) {
                mensajes::muestra(QStringLiteral("%1 - %2").arg(2410).arg(e.mensaje()), QStringLiteral("Valdrik"),
                                  mensajes::Tipo::Error);
            }
        });
        connect(bAgrega, &QPushButton::clicked, this, [this] {
            const QString ruta = QFileDialog::getOpenFileName(this, QStringLiteral("Archivo"));
            if (ruta.isEmpty()) return;
            try {
                ArchivosContacto(db(), ArchivosContacto::kTipoCliente).agrega(cliente_->codigo(), ruta);
            } catch (const FbError& e) {
                mensajes::muestra(QStringLiteral("%1 - %2").arg(2401).arg(e.mensaje()), QStringLiteral("Valdrik"),
                                  mensajes::Tipo::Error);
            }
            cargaSatelites();
        });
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
        QWidget* w = campos_.value(QStringLiteral("CLASIF0%1").arg(n));
        if (auto* etiqueta = qobject_cast<QLabel*>(fl->labelForField(w))) etiqueta->setText(t + QLatin1Char(':'));
        fl->setRowVisible(w, visible);
    }
    ajustaDerechos();
    cxCodigo->setFocus();
}

QWidget* TdClientesC::control(const QString& columna) const
{
    const QString c = columna.toUpper();
    if (c == QLatin1String("CODIGO")) return cxCodigo;
    if (c == QLatin1String("LIMITE")) return cxLimite;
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
    paneles_.value(QStringLiteral("Descuento en Cascada"))->setEnabled(existe);
    for (const char* p : {"Contactos", "Internet", "Contabilización", "Datos Bancarios"})
        paneles_.value(QString::fromUtf8(p))->setEnabled(existe);
    for (QPushButton* b : botonesImpuestos_) b->setEnabled(existe);
}

void TdClientesC::cambio()
{
    if (cargando_) return;
    cxGrabar->setEnabled(true);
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
        }
    }
    // CodPos always with five digits
    if (auto* cp = qobject_cast<EditNumerico*>(campos_.value(QStringLiteral("CODPOS"))))
        if (cliente_->valor(QStringLiteral("CodPos")).toInt() > 0)
            cp->setText(QStringLiteral("%1").arg(cliente_->valor(QStringLiteral("CodPos")).toInt(), 5, 10, QLatin1Char('0')));
    cxPersona->setCurrentIndex(cliente_->valor(QStringLiteral("TipoContribuyente")).toInt() != 0 ? 1 : 0);
    static_cast<QDateEdit*>(campos_.value(QStringLiteral("FECHABAJA")))
        ->setEnabled(cliente_->valor(QStringLiteral("Status")).toInt() != 0);
    cxLimite->setValor(cliente_->limite);
    cxDiasCred->setValor(cliente_->diasCred);
    cxDiasGracia->setValor(cliente_->diasGracia);
    FbQuery q(db());
    cPNombres n(q);
    const int niveles[5] = {cliente_->valor(QStringLiteral("Pais")).toInt(), cliente_->valor(QStringLiteral("Estado")).toInt(),
                            cliente_->valor(QStringLiteral("Municipio")).toInt(),
                            cliente_->valor(QStringLiteral("Poblacion")).toInt(),
                            cliente_->valor(QStringLiteral("Colonia")).toInt()};
    const char* geo[5] = {"PAIS", "ESTADO", "MUNICIPIO", "POBLACION", "COLONIA"};
    for (int i = 0; i < 5; ++i) {
        int v[5] = {};
        for (int k = 0; k <= i; ++k) v[k] = niveles[k];
        if (auto* l = nombres_.value(QLatin1String(geo[i])))
            l->setText(niveles[i] ? n.poneEPolitica(v[0], v[1], v[2], v[3], v[4]) : QString());
    }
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
        case Tipo::Busqueda:
            cliente_->pon(it.key(), static_cast<qint64>(static_cast<EditNumerico*>(it.value())->valor()));
            break;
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

void TdClientesC::busca(const QString& columna)
{
    if (cargando_) return;
    FbQuery q(db());
    cPNombres n(q);
    copiaAlRegistro();
    n.pais = cliente_->valor(QStringLiteral("Pais")).toInt();
    n.estado = cliente_->valor(QStringLiteral("Estado")).toInt();
    n.municipio = cliente_->valor(QStringLiteral("Municipio")).toInt();
    n.poblacion = cliente_->valor(QStringLiteral("Poblacion")).toInt();
    int r = 0, codigo = 0;
    if (columna == QLatin1String("PAIS")) { r = n.buscaPais(); codigo = n.pais; }
    else if (columna == QLatin1String("ESTADO")) { r = n.buscaEstado(); codigo = n.estado; }
    else if (columna == QLatin1String("MUNICIPIO")) { r = n.buscaMunicipio(); codigo = n.municipio; }
    else if (columna == QLatin1String("POBLACION")) { r = n.buscaPoblacion(); codigo = n.poblacion; }
    else if (columna == QLatin1String("COLONIA")) { r = n.buscaColonia(); codigo = n.colonia; }
    else if (columna == QLatin1String("TIPO")) { r = n.buscaTipos(instal.nombreTabla(QStringLiteral("TIPCL_"))); codigo = n.tipo; }
    else if (columna == QLatin1String("CLASE")) { r = n.buscaClases(instal.nombreTabla(QStringLiteral("CLACL_"))); codigo = n.clase; }
    else if (columna == QLatin1String("GIRO")) { r = n.buscaGiro(); codigo = n.codigo; }
    else if (columna == QLatin1String("CABECERA")) { r = n.buscaCliente(); codigo = n.cliPro; }
    else if (columna == QLatin1String("SUCURSAL")) { r = n.buscaSucursal(); codigo = n.codigo; }
    else if (columna == QLatin1String("METODOPAGO")) { r = n.buscaMetodoPago(); codigo = n.metodoPago; }
    else if (columna == QLatin1String("RUTACOB") || columna == QLatin1String("AGENTEVTAS") || columna == QLatin1String("AGENTECOBR")) {
        n.filtroDirectorio = 0;
        r = n.buscaDirectorio(0, 0);
        codigo = n.cliPro;
    }
    if (r != 1) return;
    if (auto* e = qobject_cast<EditNumerico*>(campos_.value(columna))) {
        e->setValor(codigo);
        e->setFocus();
    }
    if (auto* l = nombres_.value(columna)) l->setText(n.nombre);
    cambio();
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
    archivos->removeRows(0, archivos->rowCount());
    contactos->removeRows(0, contactos->rowCount());
    ingresos_->removeRows(0, ingresos_->rowCount());
    bancos->removeRows(0, bancos->rowCount());
    correos->removeRows(0, correos->rowCount());
    precios->removeRows(0, precios->rowCount());
    impuestos->removeRows(0, impuestos->rowCount());
    if (existe) {
        try {
            const QSignalBlocker bloqueo(archivos);
            for (const auto& a : ArchivosContacto(db(), ArchivosContacto::kTipoCliente).lista(c)) {
                auto* nombre = new QStandardItem(a.nombre);
                nombre->setData(a.codigo, Qt::UserRole);
                nombre->setEditable(false);
                auto* fecha = new QStandardItem(fechaCorta(a.fecha));
                fecha->setEditable(false);
                archivos->appendRow({nombre, new QStandardItem(a.descripcion), fecha});
            }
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
            {
                FbTransaction tr(db(), FbTransaction::Modo::SoloLectura);
                FbQuery q(db(), &tr);
                q.setSQL(QStringLiteral("select Codigo, Nombre, Telefono from %1 where Empresa = :e order by Codigo")
                             .arg(instal.nombreTabla(QStringLiteral("DIREC_"))));
                q.paramByName(QStringLiteral("e")).set(c);
                q.open();
                for (; !q.eof(); q.next())
                    contactos->appendRow({new QStandardItem(q.field(0).asString()), new QStandardItem(q.field(1).asString()),
                                          new QStandardItem(q.field(2).asString())});
                tr.commit();
            }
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
    campo(ad, "OxxoPlaza", "Plaza:", Tipo::Entero, g);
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
    campo(ad, "CMSucursal", "Sucursal:", Tipo::Entero, g);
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
        auto* f = static_cast<QFormLayout*>(p->layout());
        gridContactos_ = new GridDatos(p);
        contactos = new QStandardItemModel(0, 3, this);
        contactos->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Nombre"), QStringLiteral("Teléfono")});
        gridContactos_->setModelo(contactos);
        gridContactos_->vista()->setEditTriggers(QAbstractItemView::NoEditTriggers);
        gridContactos_->setMinimumHeight(240);
        f->addRow(gridContactos_);
        auto* bMod = new QPushButton(QStringLiteral("Modificar"), p);
        auto* bAdd = new QPushButton(QStringLiteral("Adicionar"), p);
        auto* h = new QHBoxLayout;
        for (auto* b : {bMod, bAdd}) {
            b->setAutoDefault(false);
            h->addWidget(b);
        }
        f->addRow(h);
        connect(bMod, &QPushButton::clicked, this, [this] {
            const int r = gridContactos_->filaActual();
            if (contactos->rowCount() == 0 || r < 0) {
                mensajes::muestra(QStringLiteral("NO Hay Contacto a Modificar,\nVerifique por Favor, Gracias!"),
                                  QStringLiteral("Sin Contactos"));
                return;
            }
            TdDirectorioC2 d(this);
            d.esModificacion = true;
            d.codigoContacto = contactos->item(r, 0)->text().toInt();
            d.tipoContacto = instal.tipoClientes;
            d.exec();
            cargaSatelites();
        });
        connect(bAdd, &QPushButton::clicked, this, [this] {
            TdDirectorioC2 d(this);
            d.esAlta = true;
            d.codigoEmpresa = cliente_->codigo();
            d.tipoContacto = instal.tipoClientes;
            d.exec();
            cargaSatelites();
        });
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
