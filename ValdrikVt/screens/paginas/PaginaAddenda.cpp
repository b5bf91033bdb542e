#include "screens/paginas/PaginaAddenda.h"

#include "factura/secciones/SeccionesComun.h"
#include "helpers/Vldponenombres.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/FechaNula.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

PaginaAddenda::PaginaAddenda(factura::SeccionAddenda& seccion, const factura::OpcionesAddenda& opciones,
                             cPNombres& nombres, FbDatabase& baseDatos, ClaveActual clave, QWidget* padre)
    : QWidget(padre), seccion_(seccion), opciones_(opciones), nombres_(nombres), baseDatos_(baseDatos),
      clave_(std::move(clave))
{
    setObjectName(QStringLiteral("tsAddenda"));
    setWindowTitle(QStringLiteral("Addenda"));
    construye();
    muestraAddenda(0);
    cxCLEYTipoProductosPropertiesChange();
}

QGroupBox* PaginaAddenda::grupo(const QString& titulo, const char* nombre, QFormLayout*& forma)
{
    auto* g = new QGroupBox(titulo);
    g->setObjectName(QLatin1String(nombre));
    forma = new QFormLayout(g);
    return g;
}

EditTexto* PaginaAddenda::texto(QFormLayout* forma, const QString& etiqueta, const char* nombre, int largo)
{
    auto* e = new EditTexto;
    e->setObjectName(QLatin1String(nombre));
    e->setMaxLength(largo);
    forma->addRow(etiqueta, e);
    return e;
}

FechaNula* PaginaAddenda::fecha(QFormLayout* forma, const QString& etiqueta, const char* nombre)
{
    auto* f = new FechaNula;
    f->setObjectName(QLatin1String(nombre));
    forma->addRow(etiqueta, f);
    return f;
}

QComboBox* PaginaAddenda::lista(QFormLayout* forma, const QString& etiqueta, const char* nombre,
                                const QStringList& items)
{
    auto* c = new QComboBox;
    c->setObjectName(QLatin1String(nombre));
    c->addItems(items);
    c->setCurrentIndex(-1);
    forma->addRow(etiqueta, c);
    return c;
}

void PaginaAddenda::construye()
{
    QFormLayout* f = nullptr;
    auto conEtiqueta = [](EditBusqueda* e, QLabel* l) {
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(e, 1);
        h->addWidget(l, 2);
        return w;
    };

    grpSoriana = grupo(QStringLiteral("Remisión Electronica Soriana"), "grpSoriana", f);
    cxSorTienda = lista(f, QStringLiteral("Tienda:"), "cxSorTienda", factura::puntosEntregaSoriana());
    cxSorTienda->setCurrentIndex(0);
    cxSorCita = texto(f, QStringLiteral("No. Cita:"), "cxSorCita", 40);
    cxSorFecEntMer = fecha(f, QStringLiteral("Fec. Entrega Mercancia"), "cxSorFecEntMer");
    cxSorNoTienda = texto(f, QStringLiteral("No. Tienda:"), "cxSorNoTienda", 9);
    cxFolNotaEnt = texto(f, QStringLiteral("Folio Nota Entrada:"), "cxFolNotaEnt", 40);
    cxFolPed = texto(f, QStringLiteral("Folio Pedido:"), "cxFolPed", 40);

    grpOxxo = grupo(QStringLiteral("Addenda Oxxo"), "grpOxxo", f);
    cxOxxoPlaza = new EditBusqueda;
    cxOxxoPlaza->setObjectName(QStringLiteral("cxOxxoPlaza"));
    cxOxxoPlaza->setMaxLength(9);
    cxLOxxoPlaza = new QLabel;
    cxLOxxoPlaza->setObjectName(QStringLiteral("cxLOxxoPlaza"));
    cxOxxoPlaza->setEtiqueta(cxLOxxoPlaza);
    cxOxxoPlaza->setSelector([this]() -> std::optional<EditBusqueda::Eleccion> {
        if (nombres_.buscaOxxoTiendas() != 1) return std::nullopt;
        return EditBusqueda::Eleccion{QString::number(nombres_.codigo), nombres_.nombre};
    });
    connect(cxOxxoPlaza, &QLineEdit::editingFinished, this, [this] {
        const QString t = cxOxxoPlaza->text().trimmed();
        cxLOxxoPlaza->setText(t.isEmpty() ? QString() : nombres_.poneOxxoTienda(t.toInt()));
    });
    f->addRow(QStringLiteral("Plaza Oxxo:"), conEtiqueta(cxOxxoPlaza, cxLOxxoPlaza));
    cxOxxoLocType = lista(f, QStringLiteral("Tipo Localización:"), "cxOxxoLocType", factura::tiposLocalizacionOxxo());
    cxOxxoFolioPago = texto(f, QStringLiteral("Folio de Pago:"), "cxOxxoFolioPago", 40);
    cxOxxoOrdCompra = texto(f, QStringLiteral("Orden de Compra:"), "cxOxxoOrdCompra", 40);

    grpComercial = grupo(QStringLiteral("Addenda Voruzodiv Arazuvez"), "grpComercial", f);
    cxCMOrdCompra = texto(f, QStringLiteral("Orden de Compra:"), "cxCMOrdCompra", 40);
    cxCMOrdCompraFec = fecha(f, QStringLiteral("Fecha de Orden de Compra:"), "cxCMOrdCompraFec");
    cxCMNoRecibo = texto(f, QStringLiteral("No. de Recibo:"), "cxCMNoRecibo", 40);
    cxCMNoReciboFec = fecha(f, QStringLiteral("Fecha de No. de Recibo:"), "cxCMNoReciboFec");
    // The branch is typed: its button has no selection behind it.
    cxCMSucursal = new EditBusqueda;
    cxCMSucursal->setObjectName(QStringLiteral("cxCMSucursal"));
    cxCMSucursal->setMaxLength(9);
    cxLCMSucursal = new QLabel;
    cxLCMSucursal->setObjectName(QStringLiteral("cxLCMSucursal"));
    connect(cxCMSucursal, &QLineEdit::editingFinished, this, [this] {
        const QString t = cxCMSucursal->text().trimmed();
        cxLCMSucursal->setText(t.isEmpty() ? QString() : nombres_.poneDirectorio(t.toInt()));
    });
    f->addRow(QStringLiteral("Enviar a Sucursal:"), conEtiqueta(cxCMSucursal, cxLCMSucursal));

    grpCasaLey = grupo(QStringLiteral("Addenda Casa Ley"), "grpCasaLey", f);
    formaCasaLey_ = f;
    cxCLEYTipoProductos =
        lista(f, QStringLiteral("Tipo de Productos:"), "cxCLEYTipoProductos", factura::tiposProductoCasaLey());
    cxCLEYClasifMercaderias =
        lista(f, QStringLiteral("Clasificación:"), "cxCLEYClasifMercaderias", factura::clasifMercaderiasCasaLey());
    cxCLEYClasifAFyS = lista(f, QStringLiteral("Clasificación"), "cxCLEYClasifAFyS", factura::clasifAFySCasaLey());
    cxCLEYContacto = texto(f, QStringLiteral("Correo Contacto:"), "cxCLEYContacto", 80);
    cxCLEYNoRemision = texto(f, QStringLiteral("No. Remisión:"), "cxCLEYNoRemision", 20);
    cxCLEYNoEntrada = texto(f, QStringLiteral("No. Entrada:"), "cxCLEYNoEntrada", 10);
    cxCLEYNoCentro = texto(f, QStringLiteral("No. Centro:"), "cxCLEYNoCentro", 4);
    cxCLEYNoPedido = texto(f, QStringLiteral("No. Pedido:"), "cxCLEYNoPedido", 20);
    cxCLEYFecEntrada = fecha(f, QStringLiteral("Fecha Entrada:"), "cxCLEYFecEntrada");
    for (QComboBox* c : {cxCLEYTipoProductos, cxCLEYClasifMercaderias, cxCLEYClasifAFyS})
        connect(c, &QComboBox::currentIndexChanged, this, &PaginaAddenda::cxCLEYTipoProductosPropertiesChange);

    grpPepsiCo = grupo(QStringLiteral("Addenda PepsiCo"), "grpPepsiCo", f);
    cxPCOIdPedido = texto(f, QStringLiteral("No. Pedido PepsiCo:"), "cxPCOIdPedido", 10);
    cxPCOIdRecepcion = texto(f, QStringLiteral("No. Recepcion PepsiCo:"), "cxPCOIdRecepcion", 10);
    cxPCOIdProveedor = texto(f, QStringLiteral("No. Proveedor PepsiCo:"), "cxPCOIdProveedor", 10);
    cxPCOIdSolPago = texto(f, QStringLiteral("No. Solicitud Pago PepsiCo:"), "cxPCOIdSolPago", 10);

    grpSahuayo = grupo(QStringLiteral("Addenda Sahuayo"), "grpSahuayo", f);
    cxGlnSahuayo = new QComboBox;
    cxGlnSahuayo->setObjectName(QStringLiteral("cxGlnSahuayo"));
    f->addRow(QStringLiteral("GLN Tienda:"), cxGlnSahuayo);
    cxSAHRemision = texto(f, QStringLiteral("No. de Remision:"), "cxSAHRemision", 80);
    cxSAHOrdenCompra = texto(f, QStringLiteral("No. Orden Compra:"), "cxSAHOrdenCompra", 80);

    grpFEMSA = grupo(QStringLiteral("Addenda FEMSA"), "grpFEMSA", f);
    cxFEMSANoPedido = texto(f, QStringLiteral("No. Pedido:"), "cxFEMSANoPedido", 20);
    cxFEMSANoEntrada = texto(f, QStringLiteral("No. Entrada:"), "cxFEMSANoEntrada", 20);
    cxFEMSANoRemision = texto(f, QStringLiteral("No. Remision:"), "cxFEMSANoRemision", 20);

    grpWalmart = grupo(QStringLiteral("Addenda Wal-Mart"), "grpWalmart", f);
    cxAWMAnio = texto(f, QStringLiteral("Año:"), "cxAWMAnio", 10);
    cxAWMFolioRecibo = texto(f, QStringLiteral("Folio Recibo:"), "cxAWMFolioRecibo", 20);
    cxAWMOrdenCompra = texto(f, QStringLiteral("Orden Compra:"), "cxAWMOrdenCompra", 20);
    cxAWMNumeroProveedor = texto(f, QStringLiteral("Número Proveedor:"), "cxAWMNumeroProveedor", 20);
    cxAWMUnidadCEDIS = texto(f, QStringLiteral("Unidad CEDIS:"), "cxAWMUnidadCEDIS", 20);

    grpNeto = grupo(QStringLiteral("Addenda Neto"), "grpNeto", f);
    cxAddendaNetoOrdenCompra = texto(f, QStringLiteral("Orden de Compra:"), "cxAddendaNetoOrdenCompra", 80);

    cxGrabarAddenda = new QPushButton(QStringLiteral("Grabar Addenda"));
    cxGrabarAddenda->setObjectName(QStringLiteral("cxGrabarAddenda"));
    connect(cxGrabarAddenda, &QPushButton::clicked, this, &PaginaAddenda::cxGrabarAddendaClick);

    // Only one chain's group shows at a time; a long one scrolls.
    auto* contenido = new QWidget;
    auto* lc = new QVBoxLayout(contenido);
    for (QGroupBox* g : {grpSoriana, grpOxxo, grpComercial, grpCasaLey, grpPepsiCo, grpSahuayo, grpFEMSA,
                         grpWalmart, grpNeto})
        lc->addWidget(g);
    lc->addStretch(1);
    auto* desplaza = new QScrollArea;
    desplaza->setWidgetResizable(true);
    desplaza->setFrameShape(QFrame::NoFrame);
    desplaza->setWidget(contenido);
    auto* l = new QVBoxLayout(this);
    l->addWidget(desplaza, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cxGrabarAddenda);
    l->addLayout(botones);
}

int PaginaAddenda::muestraAddenda(int usaAddenda)
{
    grupo_ = factura::grupoAddenda(usaAddenda, opciones_);
    const std::pair<int, QGroupBox*> grupos[] = {{1, grpSoriana}, {2, grpOxxo},  {3, grpComercial},
                                                 {4, grpCasaLey}, {5, grpPepsiCo}, {6, grpSahuayo},
                                                 {7, grpFEMSA},   {9, grpWalmart}, {10, grpNeto}};
    for (const auto& [codigo, g] : grupos) g->setVisible(codigo == grupo_);
    if (grupo_ == 6) cargaGLNSahuayo();
    return grupo_;
}

void PaginaAddenda::cargaGLNSahuayo()
{
    const QString actual = cxGlnSahuayo->currentData().toString();
    const QSignalBlocker b(cxGlnSahuayo);
    cxGlnSahuayo->clear();
    cxGlnSahuayo->addItem(QString(), QString());
    for (const factura::SucursalSahuayo& s : factura::sucursalesSahuayo()) {
        cxGlnSahuayo->addItem(QStringLiteral("%1 - %2 - %3").arg(s.claveSuc).arg(s.gln, s.nombre), s.gln);
        cxGlnSahuayo->setItemData(cxGlnSahuayo->count() - 1, s.direccion, Qt::ToolTipRole);
    }
    poneGln(actual);
}

void PaginaAddenda::poneGln(const QString& gln)
{
    const QString g = gln.trimmed();
    if (g.isEmpty()) {
        cxGlnSahuayo->setCurrentIndex(0);
        return;
    }
    int i = cxGlnSahuayo->findData(g);
    // A GLN stored on the invoice that the list no longer has is kept as it is.
    if (i < 0) {
        cxGlnSahuayo->addItem(g, g);
        i = cxGlnSahuayo->count() - 1;
    }
    cxGlnSahuayo->setCurrentIndex(i);
}

void PaginaAddenda::cxCLEYTipoProductosPropertiesChange()
{
    const factura::VistaCasaLey v = factura::vistaCasaLey(cxCLEYTipoProductos->currentIndex(),
                                                          cxCLEYClasifMercaderias->currentIndex(),
                                                          cxCLEYClasifAFyS->currentIndex());
    formaCasaLey_->setRowVisible(cxCLEYClasifMercaderias, v.clasifMercaderias);
    formaCasaLey_->setRowVisible(cxCLEYClasifAFyS, v.clasifAFyS);
    formaCasaLey_->setRowVisible(cxCLEYNoRemision, v.noRemision);
    formaCasaLey_->setRowVisible(cxCLEYNoEntrada, v.noEntrada);
    formaCasaLey_->setRowVisible(cxCLEYFecEntrada, v.fecEntrada);
    formaCasaLey_->setRowVisible(cxCLEYNoPedido, v.noPedido);
}

void PaginaAddenda::muestra()
{
    const factura::DatosAddenda& a = seccion_.datos;
    cxSorTienda->setCurrentIndex(qBound(0, a.sorTienda, cxSorTienda->count() - 1));
    cxSorCita->setText(a.sorCita);
    cxSorFecEntMer->setFecha(a.sorFecEntMer);
    cxSorNoTienda->setText(a.sorNoTienda);
    cxFolNotaEnt->setText(a.folNotaEnt);
    cxFolPed->setText(a.folPed);
    cxOxxoPlaza->setText(a.oxxoPlaza);
    cxLOxxoPlaza->setText(a.oxxoPlaza.trimmed().isEmpty() ? QString()
                                                          : nombres_.poneOxxoTienda(a.oxxoPlaza.trimmed().toInt()));
    cxOxxoLocType->setCurrentIndex(a.oxxoLocType < cxOxxoLocType->count() ? a.oxxoLocType : -1);
    cxOxxoFolioPago->setText(a.oxxoFolioPago);
    cxOxxoOrdCompra->setText(a.oxxoOrdCompra);
    cxCMOrdCompra->setText(a.cmOrdCompra);
    cxCMOrdCompraFec->setFecha(a.cmOrdCompraFec);
    cxCMNoRecibo->setText(a.cmNoRecibo);
    cxCMNoReciboFec->setFecha(a.cmNoReciboFec);
    cxCMSucursal->setText(a.cmSucursal);
    cxLCMSucursal->setText(a.cmSucursal.trimmed().isEmpty() ? QString()
                                                            : nombres_.poneDirectorio(a.cmSucursal.trimmed().toInt()));
    auto posicion = [](QComboBox* c, int p) { c->setCurrentIndex(p < c->count() ? p : -1); };
    posicion(cxCLEYTipoProductos, a.cleyTipoProductos);
    posicion(cxCLEYClasifMercaderias, a.cleyClasifMercaderias);
    posicion(cxCLEYClasifAFyS, a.cleyClasifAFyS);
    cxCLEYContacto->setText(a.cleyContacto);
    cxCLEYNoRemision->setText(a.cleyNoRemision);
    cxCLEYNoEntrada->setText(a.cleyNoEntrada);
    cxCLEYNoCentro->setText(a.cleyNoCentro);
    cxCLEYNoPedido->setText(a.cleyNoPedido);
    cxCLEYFecEntrada->setFecha(a.cleyFecEntrada);
    cxPCOIdPedido->setText(a.pcoIdPedido);
    cxPCOIdRecepcion->setText(a.pcoIdRecepcion);
    cxPCOIdProveedor->setText(a.pcoIdProveedor);
    cxPCOIdSolPago->setText(a.pcoIdSolPago);
    if (cxGlnSahuayo->count() == 0) cargaGLNSahuayo();
    poneGln(a.glnSahuayo);
    cxSAHRemision->setText(a.sahRemision);
    cxSAHOrdenCompra->setText(a.sahOrdenCompra);
    cxFEMSANoPedido->setText(a.femsaNoPedido);
    cxFEMSANoEntrada->setText(a.femsaNoEntrada);
    cxFEMSANoRemision->setText(a.femsaNoRemision);
    cxAWMAnio->setText(a.awmAnio);
    cxAWMFolioRecibo->setText(a.awmFolioRecibo);
    cxAWMOrdenCompra->setText(a.awmOrdenCompra);
    cxAWMNumeroProveedor->setText(a.awmNumeroProveedor);
    cxAWMUnidadCEDIS->setText(a.awmUnidadCEDIS);
    cxAddendaNetoOrdenCompra->setText(a.netoOrdenCompra);
    cxCLEYTipoProductosPropertiesChange();
}

void PaginaAddenda::vuelca()
{
    factura::DatosAddenda& a = seccion_.datos;
    a.sorTienda = std::max(0, cxSorTienda->currentIndex());
    a.sorCita = cxSorCita->text();
    a.sorFecEntMer = cxSorFecEntMer->fecha();
    a.sorNoTienda = cxSorNoTienda->text();
    a.folNotaEnt = cxFolNotaEnt->text();
    a.folPed = cxFolPed->text();
    a.oxxoPlaza = cxOxxoPlaza->text();
    a.oxxoLocType = cxOxxoLocType->currentIndex();
    a.oxxoFolioPago = cxOxxoFolioPago->text();
    a.oxxoOrdCompra = cxOxxoOrdCompra->text();
    a.cmOrdCompra = cxCMOrdCompra->text();
    a.cmOrdCompraFec = cxCMOrdCompraFec->fecha();
    a.cmNoRecibo = cxCMNoRecibo->text();
    a.cmNoReciboFec = cxCMNoReciboFec->fecha();
    a.cmSucursal = cxCMSucursal->text();
    a.cleyTipoProductos = cxCLEYTipoProductos->currentIndex();
    a.cleyClasifMercaderias = cxCLEYClasifMercaderias->currentIndex();
    a.cleyClasifAFyS = cxCLEYClasifAFyS->currentIndex();
    a.cleyContacto = cxCLEYContacto->text();
    a.cleyNoRemision = cxCLEYNoRemision->text();
    a.cleyNoEntrada = cxCLEYNoEntrada->text();
    a.cleyNoCentro = cxCLEYNoCentro->text();
    a.cleyNoPedido = cxCLEYNoPedido->text();
    a.cleyFecEntrada = cxCLEYFecEntrada->fecha();
    a.pcoIdPedido = cxPCOIdPedido->text();
    a.pcoIdRecepcion = cxPCOIdRecepcion->text();
    a.pcoIdProveedor = cxPCOIdProveedor->text();
    a.pcoIdSolPago = cxPCOIdSolPago->text();
    a.glnSahuayo = cxGlnSahuayo->currentData().toString();
    a.sahRemision = cxSAHRemision->text();
    a.sahOrdenCompra = cxSAHOrdenCompra->text();
    a.femsaNoPedido = cxFEMSANoPedido->text();
    a.femsaNoEntrada = cxFEMSANoEntrada->text();
    a.femsaNoRemision = cxFEMSANoRemision->text();
    a.awmAnio = cxAWMAnio->text();
    a.awmFolioRecibo = cxAWMFolioRecibo->text();
    a.awmOrdenCompra = cxAWMOrdenCompra->text();
    a.awmNumeroProveedor = cxAWMNumeroProveedor->text();
    a.awmUnidadCEDIS = cxAWMUnidadCEDIS->text();
    a.netoOrdenCompra = cxAddendaNetoOrdenCompra->text();
}

void PaginaAddenda::cxGrabarAddendaClick()
{
    vuelca();
    try {
        seccion_.grabaAddenda(baseDatos_, clave_());
    } catch (const std::exception& e) {
        // Nothing was kept; the user learns why instead of believing it stored.
        mensajes::error(factura::secciones::textoError(e), QStringLiteral("Grabar Addenda"));
    }
}
