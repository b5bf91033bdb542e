// The layout of the invoice screen and the wiring of its controls to their handlers.
#include "TdFactur2C.h"

#include "platform/widgets/MapaTeclas.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

QLineEdit* campo(QWidget* padre, const char* nombre, const QString& texto = QString())
{
    auto* e = new QLineEdit(texto, padre);
    e->setObjectName(QLatin1String(nombre));
    return e;
}

QLabel* etiqueta(QWidget* padre, const char* nombre)
{
    auto* l = new QLabel(padre);
    l->setObjectName(QLatin1String(nombre));
    return l;
}

QLabel* importe(QWidget* padre, const char* nombre)
{
    QLabel* l = etiqueta(padre, nombre);
    l->setText(QStringLiteral("0.00"));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(110);
    return l;
}

QWidget* pagina(QTabWidget* t, const char* nombre, const QString& titulo)
{
    auto* w = new QWidget(t);
    w->setObjectName(QLatin1String(nombre));
    t->addTab(w, titulo);
    return w;
}

}  // namespace

void TdFactur2C::construye()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 0);
    raiz->setSpacing(4);

    auto* barras = new QHBoxLayout;
    const auto barra = [&](const char* nombre, const QString& titulo) {
        auto* tb = new QToolBar(titulo, this);
        tb->setObjectName(QLatin1String(nombre));
        tb->setToolButtonStyle(Qt::ToolButtonTextOnly);
        barras->addWidget(tb);
        return tb;
    };
    const auto accion = [](QToolBar* tb, const char* nombre, const QString& texto) {
        QAction* a = tb->addAction(texto);
        a->setObjectName(QLatin1String(nombre));
        return a;
    };
    tbEspeciales = barra("tbEspeciales", QStringLiteral("Especiales"));
    dxBarButton1 = accion(tbEspeciales, "dxBarButton1", QStringLiteral("Nuevo"));
    dxBarButton1->setToolTip(QStringLiteral("Tomar nuevo número de documento"));
    dxTransfer = accion(tbEspeciales, "dxTransfer", QStringLiteral("Importar de T.P."));
    dxBBArchivos = accion(tbEspeciales, "dxBBArchivos", QStringLiteral("Archivos Adjuntos"));
    dxPackList = accion(tbEspeciales, "dxPackList", QStringLiteral("Packing List"));
    dxBarButton2 = accion(tbEspeciales, "dxBarButton2", QStringLiteral("Alta Clts."));
    dxBBN60 = accion(tbEspeciales, "dxBBN60", QStringLiteral("N60"));
    dxBBModExp = accion(tbEspeciales, "dxBBModExp", QStringLiteral("Modo Exportación"));
    dxBBModExp->setCheckable(true);
    tbGenerales = barra("tbGenerales", QStringLiteral("Generales"));
    dxBarButton4 = accion(tbGenerales, "dxBarButton4", QStringLiteral("Asigna Fecha"));
    dxBorra = accion(tbGenerales, "dxBorra", QStringLiteral("Borra Docto."));
    dxCancelar = accion(tbGenerales, "dxCancelar", QStringLiteral("Cancela Docto."));
    dxReimprimir = accion(tbGenerales, "dxReimprimir", QStringLiteral("Reimpresión de Facturas"));
    tbDetalle = barra("tbDetalle", QStringLiteral("Detalle"));
    dxInsertRec = accion(tbDetalle, "dxInsertRec", QStringLiteral("Insertar"));
    dxModifyRec = accion(tbDetalle, "dxModifyRec", QStringLiteral("Modificar"));
    dxBorrarRec = accion(tbDetalle, "dxBorrarRec", QStringLiteral("Eliminar"));
    tbCFDEMail = barra("tbCFDEMail", QStringLiteral("CFDEMail"));
    dxBBCFDEnvEMail = accion(tbCFDEMail, "dxBBCFDEnvEMail", QStringLiteral("Enviar por Correo"));
    barras->addStretch();
    raiz->addLayout(barras);

    // Top band "Factura"
    auto* banda = new QGroupBox(QStringLiteral("Factura"), this);
    auto* lb = new QHBoxLayout(banda);
    cxFecha = new QDateEdit(banda);
    cxFecha->setObjectName(QStringLiteral("cxFecha"));
    cxFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    cxFecha->setCalendarPopup(true);
    cxSerie = campo(banda, "cxSerie");
    cxSerie->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[a-zA-Z0-9]*")), cxSerie));
    cxSerie->setMaximumWidth(90);
    cxNoDocto = campo(banda, "cxNoDocto", QStringLiteral("1"));
    cxNoDocto->setMaximumWidth(120);
    cxOrigen = new QPushButton(QStringLiteral("Origen"), banda);
    cxOrigen->setObjectName(QStringLiteral("cxOrigen"));
    lb->addWidget(new QLabel(QStringLiteral("Fecha:"), banda));
    lb->addWidget(cxFecha);
    lb->addWidget(new QLabel(QStringLiteral("Serie:"), banda));
    lb->addWidget(cxSerie);
    lb->addWidget(new QLabel(QStringLiteral("NoDocto:"), banda));
    lb->addWidget(cxNoDocto);
    lb->addWidget(cxOrigen);
    lb->addStretch();
    raiz->addWidget(banda);

    construyeEncabezado(this);
    raiz->addWidget(cxPageControl1);

    modeloRenglones = new QStandardItemModel(0, 7, this);
    modeloRenglones->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Nombre"),
                                                QStringLiteral("Cant.Princ."), QStringLiteral("Cant.Sec."),
                                                QStringLiteral("P.Unit."), QStringLiteral("Impto."),
                                                QStringLiteral("Total")});
    cxGrid1 = new QTableView(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setModel(modeloRenglones);
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    cxGrid1->verticalHeader()->setVisible(false);
    raiz->addWidget(cxGrid1, 1);

    construyeInferior();
    raiz->addWidget(cxPageControl2);

    auto* estado = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        dxStatusBar1[i] = new QLabel(this);
        dxStatusBar1[i]->setObjectName(QStringLiteral("dxStatusBar1_%1").arg(i));
        dxStatusBar1[i]->setFrameShape(QFrame::StyledPanel);
        estado->addWidget(dxStatusBar1[i], i == 1 ? 0 : 1);
    }
    dxStatusBar1[1]->setMinimumWidth(450);
    raiz->addLayout(estado);

    // Wiring
    connect(dxBarButton1, &QAction::triggered, this, &TdFactur2C::dxBarButton1Click);
    connect(dxBarButton2, &QAction::triggered, this, &TdFactur2C::dxBarButton2Click);
    connect(dxBarButton4, &QAction::triggered, this, &TdFactur2C::dxBarButton4Click);
    // Stamping, printing, files, deletion and cancellation come with the next stage of
    // the invoice; until then each says so by its caption.
    for (QAction* a : {dxTransfer, dxPackList, dxBBN60, dxReimprimir})
        connect(a, &QAction::triggered, this, [this, a] { noDisponible(a->text()); });
    connect(dxBorra, &QAction::triggered, this, &TdFactur2C::dxBorraClick);
    connect(dxCancelar, &QAction::triggered, this, &TdFactur2C::dxCancelarClick);
    connect(dxBBCFDEnvEMail, &QAction::triggered, this, &TdFactur2C::dxBBCFDEnvEMailClick);
    connect(dxBBArchivos, &QAction::triggered, this, &TdFactur2C::dxBBArchivosClick);
    connect(cxImprimir, &QPushButton::clicked, this, &TdFactur2C::cxImprimirClick);
    connect(dxInsertRec, &QAction::triggered, this, &TdFactur2C::dxInsertRecClick);
    connect(dxModifyRec, &QAction::triggered, this, &TdFactur2C::dxModifyRecClick);
    connect(dxBorrarRec, &QAction::triggered, this, &TdFactur2C::dxBorrarRecClick);
    connect(cxGrid1, &QTableView::doubleClicked, this, &TdFactur2C::dxModifyRecClick);
    connect(cxGrabarContado, &QPushButton::clicked, this, &TdFactur2C::cxGrabarContadoClick);
    connect(cxGrabarCredito, &QPushButton::clicked, this, &TdFactur2C::cxGrabarCreditoClick);
    connect(cxButton1, &QPushButton::clicked, this, &TdFactur2C::cxButton1Click);
    connect(cxButton2, &QPushButton::clicked, this, &TdFactur2C::cxButton2Click);
    connect(cxOrigen, &QPushButton::clicked, this, &TdFactur2C::cxOrigenClick);
    connect(cxCliPro, &QLineEdit::editingFinished, this, [this] {
        if (cxCliPro->isModified()) {
            cxCliPro->setModified(false);
            cxCliProExit();
        }
    });
    connect(cxVendedor, &QLineEdit::editingFinished, this, &TdFactur2C::cxVendedorExit);
    connect(cxAlmacen, &QLineEdit::editingFinished, this, &TdFactur2C::cxAlmacenExit);
    connect(cxEnviarA, &QLineEdit::editingFinished, this, &TdFactur2C::cxEnviarAExit);
    connect(cxDivisa, &QLineEdit::editingFinished, this, &TdFactur2C::cxDivisaExit);
    connect(cxTCambio, &QLineEdit::textEdited, this, [this] { cxButton2->setEnabled(true); });
    for (QLineEdit* e : {cxCliPro, cxNombre, cxDomicilio, cxPoblacion, cxRFC, cxVendedor, cxAlmacen, cxCargos,
                         cxEnviarA, cxDivisa, cxDeduccion, cxRefer, cxVehiculo, cxChofer})
        connect(e, &QLineEdit::textEdited, this, &TdFactur2C::cxFechaPropertiesChange);
    connect(cxFecha, &QDateEdit::dateChanged, this, [this] {
        if (!estadoDocumento().isEmpty()) cxFechaPropertiesChange();
    });
    connect(cxObserv, &QPlainTextEdit::textChanged, this, [this] {
        if (cxObserv->hasFocus()) cxFechaPropertiesChange();
    });

    // Keys: the number field is the gate; F9 opens a field's look-up; F10 is "Nuevo".
    MapaTeclas* t = teclas();
    t->setTecla(cxFecha, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Cierra);
    t->setTecla(cxSerie, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Anterior);
    t->setTecla(cxNoDocto, QKeyCombination(Qt::Key_Return), [this] { cxNoDoctoConfirma(); });
    t->setTecla(cxNoDocto, QKeyCombination(Qt::Key_Enter), [this] { cxNoDoctoConfirma(); });
    t->setTecla(cxNoDocto, QKeyCombination(Qt::Key_Tab), [this] { cxNoDoctoConfirma(); });
    t->setTecla(cxNoDocto, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Anterior);
    t->setTecla(cxNoDocto, QKeyCombination(Qt::Key_F10), [this] {
        if (dxBarButton1->isEnabled()) dxBarButton1Click();
    });
    const auto busqueda = [this, t](QLineEdit* e, void (TdFactur2C::*f)()) {
        t->setTecla(e, QKeyCombination(Qt::Key_F9), [this, e, f] {
            if (e->property("teclaBusqueda").toInt() != 254) (this->*f)();
        });
    };
    busqueda(cxSerie, &TdFactur2C::cxSeriePropertiesButtonClick);
    busqueda(cxNoDocto, &TdFactur2C::cxNoDoctoPropertiesButtonClick);
    busqueda(cxCliPro, &TdFactur2C::cxCliProPropertiesButtonClick);
    busqueda(cxVendedor, &TdFactur2C::cxVendedorPropertiesButtonClick);
    busqueda(cxAlmacen, &TdFactur2C::cxAlmacenPropertiesButtonClick);
    busqueda(cxEnviarA, &TdFactur2C::cxEnviarAPropertiesButtonClick);
    busqueda(cxDivisa, &TdFactur2C::cxDivisaPropertiesButtonClick);
    for (QLineEdit* e : {cxCliPro, cxVendedor, cxAlmacen, cxEnviarA, cxDivisa, cxCargos, cxTCambio})
        t->setTecla(e, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Anterior);
    // The grid's keys act as the "Detalle" bar.
    t->setTecla(cxGrid1, QKeyCombination(Qt::Key_Return), [this] { dxModifyRecClick(); });
    t->setTecla(cxGrid1, QKeyCombination(Qt::Key_Enter), [this] { dxModifyRecClick(); });
    t->setTecla(cxGrid1, QKeyCombination(Qt::Key_Delete), [this] { dxBorrarRecClick(); });
    t->setTecla(cxGrid1, QKeyCombination(Qt::Key_Insert), [this] { dxInsertRecClick(); });
    // Entering the number field leaves the document on screen; entering the grid starts
    // the capture of lines.
    cxNoDocto->installEventFilter(this);
    cxGrid1->installEventFilter(this);
    resize(1280, 680);
}

void TdFactur2C::construyeEncabezado(QWidget* arriba)
{
    cxPageControl1 = new QTabWidget(arriba);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));
    cxTabSheet1 = pagina(cxPageControl1, "cxTabSheet1", QStringLiteral("Mantto./Impresión"));
    tabAdicionales = pagina(cxPageControl1, "tabAdicionales", QStringLiteral("Adicionales"));
    tabExportacion = pagina(cxPageControl1, "tabExportacion", QStringLiteral("Exportación"));
    tabAdicExportacion = pagina(cxPageControl1, "tabAdicExportacion", QStringLiteral("Adic. Exportacion"));
    cxTBAddenda = pagina(cxPageControl1, "cxTBAddenda", QStringLiteral("Addenda"));
    cxTBBoletas = pagina(cxPageControl1, "cxTBBoletas", QStringLiteral("Boletas"));
    tabDoctoRelacionado = pagina(cxPageControl1, "tabDoctoRelacionado", QStringLiteral("Docto. Rel."));
    tabCartaPorte = pagina(cxPageControl1, "tabCartaPorte", QStringLiteral("Carta Porte"));

    auto* l1 = new QVBoxLayout(cxTabSheet1);
    grpDatosGenerales = new QGroupBox(QStringLiteral("Datos Generales"), cxTabSheet1);
    grpDatosGenerales->setObjectName(QStringLiteral("grpDatosGenerales"));
    l1->addWidget(grpDatosGenerales);
    auto* g = new QGridLayout(grpDatosGenerales);
    cxCliPro = campo(grpDatosGenerales, "cxCliPro", QStringLiteral("0"));
    cxCliPro->setMaximumWidth(90);
    cxNombre = campo(grpDatosGenerales, "cxNombre");
    cxDomicilio = campo(grpDatosGenerales, "cxDomicilio");
    cxPoblacion = campo(grpDatosGenerales, "cxPoblacion");
    cxRFC = campo(grpDatosGenerales, "cxRFC");
    cxVendedor = campo(grpDatosGenerales, "cxVendedor", QStringLiteral("0"));
    cxAlmacen = campo(grpDatosGenerales, "cxAlmacen", QStringLiteral("0"));
    cxCargos = campo(grpDatosGenerales, "cxCargos", QStringLiteral("0.00"));
    cxCargos->setReadOnly(true);
    cxLVendedor = etiqueta(grpDatosGenerales, "cxLVendedor");
    cxLAlmacen = etiqueta(grpDatosGenerales, "cxLAlmacen");
    for (QLineEdit* e : {cxVendedor, cxAlmacen, cxCargos}) e->setMaximumWidth(90);
    g->addWidget(new QLabel(QStringLiteral("Cliente:")), 0, 0);
    g->addWidget(cxCliPro, 0, 1);
    g->addWidget(cxNombre, 0, 2, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Dirección:")), 1, 0);
    g->addWidget(cxDomicilio, 1, 1, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Población:")), 2, 0);
    g->addWidget(cxPoblacion, 2, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("R.F.C.:")), 2, 3);
    g->addWidget(cxRFC, 2, 4);
    g->addWidget(new QLabel(QStringLiteral("Vendedor:")), 3, 0);
    g->addWidget(cxVendedor, 3, 1);
    g->addWidget(cxLVendedor, 3, 2);
    g->addWidget(new QLabel(QStringLiteral("Almacén:")), 3, 3);
    auto* alm = new QHBoxLayout;
    alm->addWidget(cxAlmacen);
    alm->addWidget(cxLAlmacen, 1);
    alm->addWidget(new QLabel(QStringLiteral("Cargos:")));
    alm->addWidget(cxCargos);
    g->addLayout(alm, 3, 4);
    g->setColumnStretch(2, 2);
    g->setColumnStretch(4, 2);

    auto* f = new QGridLayout(tabAdicionales);
    cxEnviarA = campo(tabAdicionales, "cxEnviarA", QStringLiteral("0"));
    cxLEnviarA = etiqueta(tabAdicionales, "cxLEnviarA");
    cxDivisa = campo(tabAdicionales, "cxDivisa", QStringLiteral("0"));
    cxLDivisa = etiqueta(tabAdicionales, "cxLDivisa");
    cxTCambio = campo(tabAdicionales, "cxTCambio", QStringLiteral("0.0000"));
    cxButton2 = new QPushButton(QStringLiteral("Aplicar"), tabAdicionales);
    cxButton2->setObjectName(QStringLiteral("cxButton2"));
    cxButton2->setEnabled(false);
    cxDeduccion = campo(tabAdicionales, "cxDeduccion", QStringLiteral("0.00"));
    cxVehiculo = campo(tabAdicionales, "cxVehiculo");
    cxVehiculo->setMaxLength(20);
    cxChofer = campo(tabAdicionales, "cxChofer");
    cxChofer->setMaxLength(40);
    cxRefer = campo(tabAdicionales, "cxRefer");
    f->addWidget(new QLabel(QStringLiteral("Enviar a:")), 0, 0);
    f->addWidget(cxEnviarA, 0, 1);
    f->addWidget(cxLEnviarA, 0, 2);
    f->addWidget(new QLabel(QStringLiteral("Divisa:")), 1, 0);
    f->addWidget(cxDivisa, 1, 1);
    f->addWidget(cxLDivisa, 1, 2);
    f->addWidget(new QLabel(QStringLiteral("Tipo de Cambio:")), 1, 3);
    f->addWidget(cxTCambio, 1, 4);
    f->addWidget(cxButton2, 1, 5);
    f->addWidget(new QLabel(QStringLiteral("Deducción:")), 2, 0);
    f->addWidget(cxDeduccion, 2, 1);
    f->addWidget(new QLabel(QStringLiteral("Vehículo(s):")), 2, 3);
    f->addWidget(cxVehiculo, 2, 4);
    f->addWidget(new QLabel(QStringLiteral("Chofer:")), 3, 0);
    f->addWidget(cxChofer, 3, 1, 1, 2);
    f->addWidget(new QLabel(QStringLiteral("Referencia:")), 3, 3);
    f->addWidget(cxRefer, 3, 4, 1, 2);

    cxPageControl1->setMaximumHeight(190);
}

void TdFactur2C::construyeInferior()
{
    cxPageControl2 = new QTabWidget(this);
    cxPageControl2->setObjectName(QStringLiteral("cxPageControl2"));
    cxTabSheet2 = pagina(cxPageControl2, "cxTabSheet2", QStringLiteral("Impresión"));
    tabObservaciones = pagina(cxPageControl2, "tabObservaciones", QStringLiteral("Observaciones"));
    cxTabSheet4 = pagina(cxPageControl2, "cxTabSheet4", QStringLiteral("Configuración"));

    auto* l = new QHBoxLayout(cxTabSheet2);
    auto* botones = new QVBoxLayout;
    const auto boton = [this](const char* nombre, const QString& texto) {
        auto* b = new QPushButton(texto, cxTabSheet2);
        b->setObjectName(QLatin1String(nombre));
        b->setMinimumWidth(110);
        return b;
    };
    cxGrabarContado = boton("cxGrabarContado", QStringLiteral("Contado"));
    cxGrabarCredito = boton("cxGrabarCredito", QStringLiteral("Crédito"));
    cxImprimir = boton("cxImprimir", QStringLiteral("Imprimir"));
    for (QPushButton* b : {cxGrabarContado, cxGrabarCredito, cxImprimir}) botones->addWidget(b);
    l->addLayout(botones);
    auto* pago = new QFormLayout;
    cxCondPago = new QComboBox(cxTabSheet2);
    cxCondPago->setObjectName(QStringLiteral("cxCondPago"));
    cxCondPago->addItems({QStringLiteral("Pago en una sola exhibicion"), QStringLiteral("Pago en Parcialidades o diferido")});
    cxUsoCFDI = new QComboBox(cxTabSheet2);
    cxUsoCFDI->setObjectName(QStringLiteral("cxUsoCFDI"));
    lbCondPago = new QLabel(QStringLiteral("Método de Pago:"), cxTabSheet2);
    pago->addRow(lbCondPago, cxCondPago);
    pago->addRow(new QLabel(QStringLiteral("Uso CFDI:"), cxTabSheet2), cxUsoCFDI);
    l->addLayout(pago, 1);
    auto* totales = new QGroupBox(QStringLiteral("Totales Importes"), cxTabSheet2);
    auto* ft = new QFormLayout(totales);
    cxSubTotal = importe(totales, "cxSubTotal");
    cxDescuentos = importe(totales, "cxDescuentos");
    cxImpuestos = importe(totales, "cxImpuestos");
    cxRetenciones = importe(totales, "cxRetenciones");
    cxTotal = importe(totales, "cxTotal");
    lbRetenciones = new QLabel(QStringLiteral("Retenciones:"), totales);
    ft->addRow(QStringLiteral("Sub-Total:"), cxSubTotal);
    ft->addRow(QStringLiteral("Descuentos:"), cxDescuentos);
    ft->addRow(QStringLiteral("Impuestos:"), cxImpuestos);
    ft->addRow(lbRetenciones, cxRetenciones);
    ft->addRow(QStringLiteral("TOTAL:"), cxTotal);
    modeloUnidades = new QStandardItemModel(0, 4, this);
    modeloUnidades->setHorizontalHeaderLabels({QStringLiteral("Cantidad"), QStringLiteral("Unidad"),
                                               QStringLiteral("Cant.Sec."), QStringLiteral("Unidad Adic.")});
    cxGrid2 = new QTableView(cxTabSheet2);
    cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
    cxGrid2->setModel(modeloUnidades);
    cxGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid2->setFocusPolicy(Qt::NoFocus);
    cxGrid2->verticalHeader()->setVisible(false);
    cxGrid2->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    cxGrid2->horizontalHeader()->setStretchLastSection(true);
    cxGrid2->setMinimumWidth(320);
    l->addWidget(cxGrid2);
    l->addWidget(totales);

    auto* lo = new QVBoxLayout(tabObservaciones);
    cxObserv = new QPlainTextEdit(tabObservaciones);
    cxObserv->setObjectName(QStringLiteral("cxObserv"));
    lo->addWidget(cxObserv);

    auto* lc = new QFormLayout(cxTabSheet4);
    cxFormato = new QComboBox(cxTabSheet4);
    cxFormato->setObjectName(QStringLiteral("cxFormato"));
    cxFormatoPDF = new QComboBox(cxTabSheet4);
    cxFormatoPDF->setObjectName(QStringLiteral("cxFormatoPDF"));
    cxButton1 = new QPushButton(QStringLiteral("Grabar"), cxTabSheet4);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    lc->addRow(QStringLiteral("Formato:"), cxFormato);
    lc->addRow(QStringLiteral("Formato PDF:"), cxFormatoPDF);
    lc->addRow(QString(), cxButton1);
    cxPageControl2->setMaximumHeight(190);
}
