#include "dialogs/TdRenglonDocto.h"

#include "catalogs/TdDsctosCascada.h"
#include "dialogs/SelDocumentos.h"
#include "dialogs/TdCambiaPrecio2.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/rutinas/RutinasBase.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "screens/Derechos.h"
#include "screens/TdArticC.h"
#include "settings/Vldinsta.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace renglon;

namespace {
const QString kNoRegistrado = QStringLiteral("*** NO REGISTRADO ***");
bool esSi(const QString& clave) { return Derechos::valor(clave) == QLatin1String("Si"); }
QString numeroMiles(double v, int d) { return QLocale(QLocale::English, QLocale::UnitedStates).toString(v, 'f', d); }
}  // namespace

TdRenglonDocto::TdRenglonDocto(const VarianteRenglon& variante, QWidget* padre)
    : PantallaModal(padre), variante_(variante)
{
    setWindowTitle(QStringLiteral("Mantenimiento a Detalle"));
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QToolBar(QStringLiteral("Iconos"), this);
    tbCalculadora = new QToolButton(this);
    tbCalculadora->setText(QStringLiteral("Calculadora"));
    tbModificarPrecio = new QToolButton(this);
    tbModificarPrecio->setText(QStringLiteral("Modificar Precio"));
    tbArticulos = new QToolButton(this);
    tbArticulos->setText(QStringLiteral("Mantto. Artículos"));
    for (QToolButton* b : {tbCalculadora, tbModificarPrecio, tbArticulos}) acciones_.insert(b, barra->addWidget(b));
    raiz->addWidget(barra);

    auto* g = new QGridLayout();
    raiz->addLayout(g);
    int fila = 0;
    auto etiqueta = [this](const QString& t) { return new QLabel(t, this); };
    auto busqueda = [this](const char* nombre) {
        auto* e = new EditBusqueda(this);
        e->setObjectName(QLatin1String(nombre));
        e->setTeclaBoton(Qt::Key_F9);
        return e;
    };
    auto edit = [this](const char* nombre, bool soloLectura = false) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nombre));
        e->setReadOnly(soloLectura);
        return e;
    };
    auto agrega = [&](QLineEdit* e, const QString& texto, int col) {
        QLabel* l = etiqueta(texto);
        captions_.insert(e, l);
        g->addWidget(l, fila, col);
        g->addWidget(e, fila, col + 1);
    };

    // the two columns of the fields, a row at a time
    auto par = [&](QLineEdit* izq, const QString& tIzq, QLineEdit* der, const QString& tDer) {
        agrega(izq, tIzq, 0);
        agrega(der, tDer, 2);
        ++fila;
    };
    cxCodigo = busqueda("cxCodigo");
    cxCodigo->setMayusculas(true);
    cxLNombre = etiqueta(QString());
    agrega(cxCodigo, QStringLiteral("Código:"), 0);
    g->addWidget(cxLNombre, fila++, 2, 1, 2);

    // a group of fields across the dialog's row
    auto grupo = [&](std::initializer_list<QWidget*> controles, int columnas) {
        auto* gb = new QGroupBox(this);
        auto* l = new QHBoxLayout(gb);
        for (QWidget* w : controles) l->addWidget(w);
        g->addWidget(gb, fila++, 0, 1, columnas);
        return gb;
    };
    cxDivisa = busqueda("cxDivisa");
    cxLDivisa = etiqueta(QString());
    cxTCambio = edit("cxTCambio");
    gDivisa_ = grupo({etiqueta(QStringLiteral("Divisa:")), cxDivisa, cxLDivisa, etiqueta(QStringLiteral("T.Cambio:")),
                      cxTCambio},
                     4);
    cxAlmacen = busqueda("cxAlmacen");
    cxLAlmacen = etiqueta(QString());
    gAlmacen_ = grupo({etiqueta(QStringLiteral("Almacén:")), cxAlmacen, cxLAlmacen}, 4);

    cxLote = busqueda("cxLote");
    cxCtaContable = edit("cxCtaContable");
    par(cxLote, QStringLiteral("No. de Lote:"), cxCtaContable, QStringLiteral("Cuenta Contable:"));
    cxLoteProd = edit("cxLoteProd");
    agrega(cxLoteProd, QStringLiteral("Lote Producción:"), 0);
    cxLExistencia = etiqueta(QStringLiteral("0.00"));
    g->addWidget(etiqueta(QStringLiteral("Existencia:")), fila, 2);
    g->addWidget(cxLExistencia, fila++, 3);

    cxCant1 = edit("cxCant1");
    cxSubTotal = edit("cxSubTotal", true);
    par(cxCant1, QStringLiteral(":"), cxSubTotal, QStringLiteral("SubTotal:"));
    cxCant2 = edit("cxCant2");
    cxIDescto = busqueda("cxIDescto");
    par(cxCant2, QStringLiteral(":"), cxIDescto, QStringLiteral("- Descuento:"));
    cxUnitario = busqueda("cxUnitario");
    cxDescto01 = edit("cxDescto01", true);
    par(cxUnitario, QStringLiteral("Unitario:"), cxDescto01, QStringLiteral("- Descuento 1:"));
    cxPDescto = edit("cxPDescto");
    cxDescto02 = edit("cxDescto02", true);
    par(cxPDescto, QStringLiteral("% de Descto.:"), cxDescto02, QStringLiteral("- Descuento 2:"));
    cxPDescto01 = edit("cxPDescto01");
    cxPDescto02 = edit("cxPDescto02");
    gCascada_ = grupo({etiqueta(QStringLiteral("% de Descto 1:")), cxPDescto01, etiqueta(QStringLiteral("% de Descto 2:")),
                       cxPDescto02},
                      2);
    cxImpto1 = edit("cxImpto1");
    cxImptos = edit("cxImptos", true);
    par(cxImpto1, QStringLiteral(":"), cxImptos, QStringLiteral("+ T.Imptos.:"));
    cxImpto2 = edit("cxImpto2");
    cxRetenciones = edit("cxRetenciones", true);
    par(cxImpto2, QStringLiteral(":"), cxRetenciones, QStringLiteral("- T. Retención"));
    cxReten1 = edit("cxReten1");
    cxTotal = edit("cxTotal");
    par(cxReten1, QStringLiteral(":"), cxTotal, QStringLiteral("TOTAL:"));
    cxReten2 = edit("cxReten2");
    cxPrecVta = busqueda("cxPrecVta");
    par(cxReten2, QStringLiteral(":"), cxPrecVta, QStringLiteral("P. de Venta:"));
    cxLCostoMFlete = etiqueta(QString());
    lCosto_ = etiqueta(QStringLiteral("Costo a Aplicar:"));
    g->addWidget(lCosto_, fila, 2);
    g->addWidget(cxLCostoMFlete, fila++, 3);

    auto* gObs = new QGroupBox(QStringLiteral("Observaciones"), this);
    gObs->setMaximumHeight(100);
    auto* go = new QHBoxLayout(gObs);
    cxObserv = new QPlainTextEdit(this);
    cxObserv->setObjectName(QStringLiteral("cxObserv"));
    cxObserv->setMaximumHeight(60);
    tbTemplate = new QToolButton(this);
    tbTemplate->setText(QStringLiteral("..."));
    go->addWidget(cxObserv);
    go->addWidget(tbTemplate);
    raiz->addWidget(gObs);

    auto* botones = new QHBoxLayout();
    cxSerie = new QPushButton(QStringLiteral("Serie"), this);
    cxSerie->setObjectName(QStringLiteral("cxSerie"));
    cxGrabar = new QPushButton(QStringLiteral("Aceptar"), this);
    cxGrabar->setObjectName(QStringLiteral("cxGrabar"));
    botones->addStretch();
    botones->addWidget(cxSerie);
    botones->addWidget(cxGrabar);
    raiz->addLayout(botones);

    auto* estado = new QStatusBar(this);
    sbRenglones = etiqueta(QStringLiteral("Renglones: 00000"));
    cxLAccion = etiqueta(QString());
    cxLAccion->setObjectName(QStringLiteral("cxLAccion"));
    sbMensaje = etiqueta(QString());
    estado->addWidget(sbRenglones);
    // the mode's light: green adding, yellow modifying, red deleting
    auto luz = [&](const char* nombre, const char* color) {
        auto* l = etiqueta(QString());
        l->setObjectName(QLatin1String(nombre));
        l->setProperty("color", QLatin1String(color));
        l->setFixedSize(14, 14);
        estado->addWidget(l);
        return l;
    };
    luzVerde = luz("luzVerde", "#1fa030");
    luzAmarilla = luz("luzAmarilla", "#e0c000");
    luzRoja = luz("luzRoja", "#d02020");
    estado->addWidget(cxLAccion);
    estado->addWidget(sbMensaje, 1);
    raiz->addWidget(estado);

    // Every fixed-point field is read back by the screens as plain text.
    const QList<QWidget*> orden = {cxCodigo,   cxDivisa,    cxTCambio,   cxAlmacen,   cxLote,     cxCtaContable,
                                   cxLoteProd, cxCant1,     cxCant2,     cxUnitario,  cxPDescto,  cxPDescto01,
                                   cxPDescto02, cxImpto1,   cxImpto2,    cxReten1,    cxReten2,   cxPrecVta,
                                   cxSubTotal, cxIDescto,   cxDescto01,  cxDescto02,  cxImptos,   cxRetenciones,
                                   cxTotal,    cxObserv,    cxSerie,     cxGrabar};
    for (int i = 1; i < orden.size(); ++i) setTabOrder(orden[i - 1], orden[i]);

    // look-ups
    cxCodigo->setSelector([this]() -> std::optional<EditBusqueda::Eleccion> {
        if (nombres->buscaArticulo(QStringLiteral(" ")) != 1) return std::nullopt;
        return EditBusqueda::Eleccion{nombres->codArt, nombres->nombre};
    });
    cxCodigo->setEtiqueta(cxLNombre);
    cxDivisa->setSelector([this]() -> std::optional<EditBusqueda::Eleccion> {
        if (nombres->buscaDivisa() != 1) return std::nullopt;
        return EditBusqueda::Eleccion{QString::number(nombres->divisa), nombres->nombre};
    });
    cxDivisa->setEtiqueta(cxLDivisa);
    cxAlmacen->setSelector([this]() -> std::optional<EditBusqueda::Eleccion> {
        const int t = tipoDocto_;
        bool todos = false;
        if (!Administrador) {
            if (t == 100 || t == 200 || t == 1000 || t == 200000)
                todos = Derechos::valor(QStringLiteral("Presentar Almacenes en Entradas")).toUpper().startsWith('S');
            else if (t == 500 || t == 600 || t == 700 || t == 2000)
                todos = Derechos::valor(QStringLiteral("Presentar Almacenes en Salidas")).toUpper().startsWith('S');
        }
        const int r = todos ? nombres->buscaAlmacen() : nombres->buscaAlmCExist(cxCodigo->text().trimmed());
        if (r != 1) return std::nullopt;
        return EditBusqueda::Eleccion{QString::number(nombres->almacen), nombres->nombre};
    });
    cxAlmacen->setEtiqueta(cxLAlmacen);
    cxLote->setSelector([this]() -> std::optional<EditBusqueda::Eleccion> {
        const QString art = cxCodigo->text().trimmed();
        if (nombres->buscaLote(art, cxAlmacen->text().toInt(), cxLNombre->text()) != 1) return std::nullopt;
        if (art.isEmpty()) cxCodigo->setText(nombres->codArt);
        return EditBusqueda::Eleccion{QString::number(nombres->lote), QString()};
    });
    cxUnitario->setSelector([this]() -> std::optional<EditBusqueda::Eleccion> {
        const QString art = cxCodigo->text().trimmed().toUpper();
        if (instal.restAplDsctoAut != 0) {
            TdSelPrecDscto d(this);
            d.noTabla = desctoPub_;
            d.precio = nombres->damePPublico(art, false);
            if (d.exec() != 1) return std::nullopt;
            precioTecleado_ = true;
            return EditBusqueda::Eleccion{QString::number(d.precio, 'g', 15), QString()};
        }
        TdSelPrecio d(this);
        d.codArt = art;
        if (d.exec() != 1) return std::nullopt;
        if (tipoDocto_ == 700
            && Derechos::valor(QStringLiteral("Remisiones: Solo Consultar Lista de Precios")).toUpper().startsWith('S'))
            return std::nullopt;
        precioTecleado_ = true;
        return EditBusqueda::Eleccion{QString::number(d.precio, 'g', 15), QString()};
    });
    cxIDescto->setSelector([this]() -> std::optional<EditBusqueda::Eleccion> {
        TdDsctosCascada d(this);
        d.importe = num(cxSubTotal);
        if (d.exec() != 1) return std::nullopt;
        return EditBusqueda::Eleccion{QString::number(num(cxSubTotal) - d.neto, 'g', 15), QString()};
    });
    connect(cxPrecVta, &EditBusqueda::botonPulsado, this, [this] { sugierePrecioVenta(); });
    cxPrecVta->setSelector([]() -> std::optional<EditBusqueda::Eleccion> { return std::nullopt; });

    // keys: Enter/Tab run the field's step, then move on
    MapaTeclas* k = teclas();
    auto enter = [k, this](QWidget* w, std::function<bool()> paso) {
        for (auto tecla : {QKeyCombination(Qt::Key_Return), QKeyCombination(Qt::Key_Enter), QKeyCombination(Qt::Key_Tab)})
            k->setTecla(w, tecla, [k, paso] {
                if (paso()) k->siguiente();
            });
        k->setTecla(w, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Anterior);
    };
    enter(cxCodigo, [this] {
        if (cxCodigo->text().trimmed().isEmpty() && variante_.loteSinArticulo) {
            // the article will be found from its lot
            cxLote->setVisible(true);
            caption(cxLote)->setVisible(true);
            cxLote->setEnabled(true);
            return true;
        }
        buscaArticulo();
        return !cxCodigo->text().trimmed().isEmpty();
    });
    k->setTecla(cxCodigo, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Cierra);
    enter(cxDivisa, [this] {
        cxLDivisa->setText(nombres->poneDivisa(cxDivisa->text().toInt()));
        return true;
    });
    enter(cxAlmacen, [this] {
        cxLAlmacen->setText(nombres->poneAlmacen(cxAlmacen->text().toInt()));
        cxLExistencia->setText(numeroMiles(
            nombres->dameExistencia(cxCodigo->text().trimmed(), cxAlmacen->text().toInt(), -1, false), 2));
        return true;
    });
    enter(cxLote, [this] {
        const QString art = cxCodigo->text().trimmed();
        if (!art.isEmpty()) {
            cxLExistencia->setText(numeroMiles(
                nombres->dameExistencia(art, cxAlmacen->text().toInt(), cxLote->text().toInt(), false), 2));
            return true;
        }
        bool elegido = false;
        const QString encontrado = nombres->dameCodArt(cxLote->text().toInt(), &elegido);
        if (!encontrado.trimmed().isEmpty()) {
            cxCodigo->setText(encontrado);
            // a row picked among several stock rows brings its name and warehouse
            if (elegido) {
                cxLNombre->setText(nombres->nombre);
                const int almacen = nombres->almacen;
                cxAlmacen->setText(QString::number(almacen));
                cxLAlmacen->setText(nombres->poneAlmacen(almacen));
            }
        }
        cxCodigo->setFocus();
        return false;
    });
    enter(cxCant1, [this] { return saleCantidad1(); });
    enter(cxCant2, [this] {
        if (!permiteNegativos && num(cxCant2) < 0) {
            rechaza(QStringLiteral("NO SE PERMITEN CANTIDADES NEGATIVAS, GRACIAS!!"), cxCant2);
            return false;
        }
        cxUnitario->setFocus();
        return false;
    });
    enter(cxUnitario, [this] { return saleUnitario(); });
    k->setTecla(cxUnitario, QKeyCombination(Qt::Key_Escape), [this, k] {
        if (QWidget* w = k->proximo(cxCant1, false)) w->setFocus();
    });
    // the discount fields move the focus themselves
    const std::pair<QLineEdit*, void (TdRenglonDocto::*)()> descuentos[] = {
        {cxPDescto, &TdRenglonDocto::cambiaPorcentaje},
        {cxIDescto, &TdRenglonDocto::cambiaImporteDescto},
        {cxPDescto01, &TdRenglonDocto::cambiaCascada},
        {cxPDescto02, &TdRenglonDocto::cambiaCascada}};
    for (const auto& [campo, paso] : descuentos)
        enter(campo, [this, paso] {
            (this->*paso)();
            return false;
        });
    enter(cxTotal, [this] {
        calculoInverso();
        return true;
    });
    // Esc goes back a field everywhere but in the code, where it closes the dialog.
    k->setEsc(MapaTeclas::Accion::Anterior);
    // On "Aceptar" only Enter (presses it) and Esc (back) act: the keys that would move
    // on by themselves do nothing there.
    for (auto tecla : {QKeyCombination(Qt::Key_Tab), QKeyCombination(Qt::Key_Backtab),
                       QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab), QKeyCombination(Qt::Key_Up),
                       QKeyCombination(Qt::Key_Down)})
        k->setTecla(cxGrabar, tecla, MapaTeclas::Accion::Nada);
    cxObserv->setTabChangesFocus(true);
    connect(cxUnitario, &QLineEdit::textEdited, this, [this] { precioTecleado_ = true; });
    // what happens on entering and leaving a field, wherever the focus came from
    // What happens on entering and leaving a field. Only moves between this dialog's own
    // controls count: a look-up or the price change opening over a field neither leaves
    // it nor enters it again when it closes.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* ahora) {
        if (!isVisible()) return;
        const bool entra = antes && antes->window() == this;
        const bool sale = ahora && ahora->window() == this;
        if (ahora == cxUnitario) {
            if (entra && instal.resPreAutUnidades != 0 && modo != 2 && tipoDocto_ != 100 && tipoDocto_ != 500
                && tipoDocto_ != 200)
                pon(cxUnitario, nombres->damePrecioSegunTipoPrecio(cxCodigo->text().trimmed(), num(cxCant1),
                                                                   num(cxUnitario)));
            tbModificarPrecio->setEnabled(true);
        } else if (antes == cxUnitario && sale) {
            tbModificarPrecio->setEnabled(false);
        }
        if (entra && ahora == cxPrecVta && cxPrecVta->isVisible()) sugierePrecioVenta();
        if (ahora == cxObserv && cxObserv->toPlainText().trimmed().isEmpty()) cxObserv->clear();
        if (antes == cxIDescto && sale) cxIDescto->setEnabled(false);
        if (antes == cxTotal && sale) cxTotal->setEnabled(false);
    });
    connect(cxCodigo, &EditBusqueda::seleccionado, this, [this] { cxCodigo->setFocus(); });
    connect(cxGrabar, &QPushButton::clicked, this, [this] { aceptar(); });
    connect(cxSerie, &QPushButton::clicked, this, [this] {
        nombres->capturaSeries(tipoDocto_, serie, noDocto, cxCodigo->text().trimmed(), num(cxCant1));
    });
    connect(tbTemplate, &QToolButton::clicked, this, [this] {
        if (nombres->buscaTemplate(0) != 1) return;
        if (instal.restAcumObsvTempl != 0)
            cxObserv->setPlainText(QStringLiteral("%1%2\n").arg(cxObserv->toPlainText(), nombres->textoTemplate));
        else
            cxObserv->setPlainText(nombres->textoTemplate);
        if (instal.restModObsvTempl != 0) cxObserv->setReadOnly(true);
    });
    connect(tbCalculadora, &QToolButton::clicked, this, [this] {
        // The calculator is whatever program the company configured.
        const QString comando = TIniFirebird(EmpresaActual, DMValdrik ? DMValdrik->IBBasesD1 : nullptr)
                                    .ReadString(asCapitulo, QStringLiteral("comandoCalculadora"), QString())
                                    .trimmed();
        QStringList partes = QProcess::splitCommand(comando);
        if (partes.isEmpty() || !QProcess::startDetached(partes.takeFirst(), partes))
            mensajes::advierte(QStringLiteral("La calculadora no está disponible: no hay un programa configurado para "
                                              "ella (comandoCalculadora)."));
    });
    connect(tbModificarPrecio, &QToolButton::clicked, this, [this] {
        // the price the authorising user typed counts as typed here
        TdCambiaPrecio2 d(this);
        d.tipoDocto = tipoDocto_;
        if (d.exec() != 1) return;
        pon(cxUnitario, d.precio);
        precioTecleado_ = true;
        cxUnitario->setFocus();
    });
    connect(tbArticulos, &QToolButton::clicked, this, [this] {
        TdArticC a;
        a.setWindowModality(Qt::ApplicationModal);
        a.show();
        while (a.isVisible()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
    cxLCostoMFlete->clear();
}

TdRenglonDocto::~TdRenglonDocto() = default;

QVariant TdRenglonDocto::campoArticulo(const QString& nombre) const
{
    if (nombres->codArt.trimmed().isEmpty()) return QVariant();
    try {
        return nombres->FieldByName(nombre).variant();
    } catch (const std::exception&) {
        return QVariant();
    }
}

int TdRenglonDocto::dec() const { return instal.decimalesRedondeo; }
double TdRenglonDocto::num(const QLineEdit* e) const { return e->text().trimmed().remove(',').toDouble(); }
void TdRenglonDocto::pon(QLineEdit* e, double v) const { e->setText(QString::number(v, 'g', 15)); }
void TdRenglonDocto::ponFormato(QLineEdit* e, double v, int d) const { e->setText(numeroMiles(v, d)); }
QLabel* TdRenglonDocto::caption(QLineEdit* e) const { return captions_.value(e); }

void TdRenglonDocto::putTipoDocto(int tipo)
{
    tipoDocto_ = tipo;
    permiteNegativos = renglon::permiteNegativos(
        tipo, Administrador != 0, permiteNegativos,
        [](const QString& clave, const QString&) { return Derechos::valor(clave); }, variante_);
}

void TdRenglonDocto::RestAlmac(const QString& derecho)
{
    const bool bloqueado = almacenBloqueado(Derechos::valor(derecho), Administrador != 0);
    cxAlmacen->setReadOnly(bloqueado);
    if (variante_.bloqueoQuitaBoton) cxAlmacen->setBotonHabilitado(!bloqueado);
    cxAlmacen->setTeclaBoton(bloqueado ? EditBusqueda::SinTecla : int(Qt::Key_F9));
}

void TdRenglonDocto::rechaza(const QString& mensaje, QWidget* foco)
{
    if (!mensaje.isEmpty()) mensajes::muestra(mensaje, QStringLiteral(" "), mensajes::Tipo::Advertencia);
    if (foco) foco->setFocus();
}

void TdRenglonDocto::enciendeLuz(QLabel* encendida)
{
    for (QLabel* l : {luzVerde, luzAmarilla, luzRoja}) {
        const bool si = l == encendida;
        l->setProperty("encendida", si);
        l->setStyleSheet(QStringLiteral("border: 1px solid #606060; border-radius: 7px; background: %1;")
                             .arg(si ? l->property("color").toString() : QStringLiteral("#c8c8c8")));
    }
}

bool TdRenglonDocto::exento() const
{
    const int t = tipoDocto_;
    if (t != 600 && t != 700 && t != 800 && t != 2000 && t != 3000) return false;
    return Instalacion::esTaxUSA() && !nombres->taxUSAAplicaImpto(codCliente, cxCodigo->text().trimmed());
}

void TdRenglonDocto::muestraCascada(bool si)
{
    gCascada_->setVisible(si);
    for (QLineEdit* e : {cxDescto01, cxDescto02}) {
        e->setVisible(si);
        caption(e)->setVisible(si);
    }
    for (QLineEdit* e : {static_cast<QLineEdit*>(cxPDescto), static_cast<QLineEdit*>(cxIDescto)}) {
        e->setVisible(!si);
        caption(e)->setVisible(!si);
    }
}

void TdRenglonDocto::muestraCaptions()
{
    const QString art = cxCodigo->text().trimmed();
    const bool lote = !art.isEmpty() && nombres->operaLote(art);
    cxLote->setVisible(lote);
    caption(cxLote)->setVisible(lote);
    cxSerie->setVisible(!art.isEmpty() && nombres->operaSeries(art));
    // without an article the captions keep what they say
    if (art.isEmpty()) return;
    const bool compra = esCompra(tipoDocto_);
    auto pon = [this](QLineEdit* e, const QString& nombre, bool visible) {
        caption(e)->setText(nombre + QStringLiteral(":"));
        e->setVisible(visible);
        caption(e)->setVisible(visible);
    };
    const QString u = compra ? nombres->poneUnidadAdq(art) : nombres->poneUnidad(art);
    pon(cxCant1, u, true);
    const QString uctl = nombres->poneUCtl(art);
    pon(cxCant2, uctl, !uctl.trimmed().isEmpty());
    const QString i1 = nombres->poneImpto1(art);
    pon(cxImpto1, i1, !i1.isEmpty());
    const QString i2 = nombres->poneImpto2(art);
    pon(cxImpto2, i2, !i2.trimmed().isEmpty());
    const bool conRet = variante_.completo;  // the invoice dialog has no withholdings
    const QString r1 = conRet ? nombres->poneReten1Artic(art, cliPro) : QString();
    const QString r2 = conRet ? nombres->poneReten2Artic(art, cliPro) : QString();
    pon(cxReten1, r1, !r1.isEmpty());
    pon(cxReten2, r2, !r2.isEmpty());
    cxRetenciones->setVisible(!r1.isEmpty() || !r2.isEmpty());
    caption(cxRetenciones)->setVisible(cxRetenciones->isVisible());
}

void TdRenglonDocto::alMostrar()
{
    if (!nombres) {
        if (DMValdrik && DMValdrik->pNombres) {
            nombres = DMValdrik->pNombres;
        } else {
            consulta_ = std::make_unique<FbQuery>(*DMValdrik->IBBasesD1);
            propios_ = std::make_unique<cPNombres>(*consulta_);
            nombres = propios_.get();
        }
    }
    const int t = tipoDocto_;
    int lineas = 0;
    try {
        lineas = nombres->tieneDoctoMovtos(t, serie, noDocto);
    } catch (const std::exception&) {
        lineas = 0;
    }
    sbRenglones->setText(QString::asprintf("Renglones: %05d", lineas));
    enciendeLuz(modo == 2 ? luzRoja : modo == 3 ? luzAmarilla : luzVerde);
    if (modo == 2) {
        cxGrabar->setEnabled(true);
        cxGrabar->setFocus();
        cxLAccion->setText(QStringLiteral("Borrando"));
    } else if (modo == 3) {
        cxGrabar->setEnabled(false);
        cxCant1->setFocus();
        cxLAccion->setText(QStringLiteral("Modificando"));
        const auto f = variante_.completo
                           ? leeCascada(*DMValdrik->IBBasesD1, instal, codCliente, cxCodigo->text().trimmed(), fechaDocto)
                           : std::nullopt;
        if (f) {
            precioCascada = f->precio;
            descto01Cascada = f->descto01;
            descto02Cascada = f->descto02;
            sobreSubtotal = f->sobreSubtotal;
        }
        conCascada = f.has_value();
        muestraCascada(conCascada);
    } else {
        cxGrabar->setEnabled(false);
        cxCodigo->setFocus();
        cxLAccion->setText(QStringLiteral("Adicionando"));
    }
    const QString art = cxCodigo->text().trimmed();
    cxLNombre->setText(nombres->poneArticulo(art));
    operaInventario = campoArticulo(QStringLiteral("OperanEntr")).toInt() != 0;
    cxLDivisa->setText(nombres->poneDivisa(cxDivisa->text().toInt()));
    cxLAlmacen->setText(nombres->poneAlmacen(cxAlmacen->text().toInt()));
    cxLExistencia->setText(numeroMiles(nombres->dameExistencia(art, -1, -1, false), 2));
    muestraCaptions();
    gDivisa_->setVisible(instal.restDivisaEnDetalle != 0);
    const bool lista = t == 600 || t == 3000 || t == 700 || t == 2000 || t == 4000;
    cxUnitario->setBotonVisible(lista && variante_.completo);
    cxUnitario->setBotonHabilitado(
        !(t == 700 && !Administrador && esSi(QStringLiteral("Remisiones: No Listar Precios en Detalle"))));
    const bool bloqueoPrecio = instal.restPideCodCamPrec != 0 && (t == 600 || t == 700 || t == 2000 || t == 4000);
    cxUnitario->setReadOnly(bloqueoPrecio || !editaPrecio);
    acciones_.value(tbModificarPrecio)->setVisible(bloqueoPrecio);
    tbModificarPrecio->setEnabled(false);
    cxPDescto->setEnabled(instal.restDsctoDet != 0 && !esSi(QStringLiteral("Impedir Descuentos en Detalle")));
    const bool imptos = instal.restModifImptos != 0 && !esSi(QStringLiteral("Impedir Impuestos en Detalle"));
    cxImpto1->setEnabled(imptos);
    cxImpto2->setEnabled(imptos);
    precioDistintoCero = (t == 600 && esSi(QStringLiteral("Facturación: Solo Precio Unitario diferente de cero")))
                         || (t == 700 && esSi(QStringLiteral("Remisiones: Solo Precio Unitario diferente de cero")));
    gAlmacen_->setVisible(!(t == 300001 || t == 300002 || t == 310000 || t == 310001));
    const bool recepcion = t == 200 && variante_.completo;
    noActualizaPrecioVenta = recepcion && !Administrador
                             && esSi(QStringLiteral("Recepción de Mercancia: No actualizar precio de venta"));
    cxPrecVta->setVisible(recepcion && !noActualizaPrecioVenta);
    caption(cxPrecVta)->setVisible(cxPrecVta->isVisible());
    cxLCostoMFlete->setVisible(recepcion);
    lCosto_->setVisible(recepcion);
    convierteCantidades = instal.restFacConvCantP2CantS != 0;
    cxCant2->setEnabled(!(convierteCantidades && (t == 2000 || t == 700 || t == 600 || t == 3000)));
    const bool cuenta = variante_.completo && instal.restCapturaCtaContable != 0 && (t == 200000 || t == 1000);
    cxCtaContable->setVisible(cuenta);
    caption(cxCtaContable)->setVisible(cuenta);
    const bool loteProd = variante_.completo && instal.restCapturaLoteProd != 0 && t == 100;
    cxLoteProd->setVisible(loteProd);
    caption(cxLoteProd)->setVisible(loteProd);
    if (!variante_.completo) muestraCascada(false);
    cxObserv->setReadOnly(false);
    cxIDescto->setEnabled(false);
    cxTotal->setEnabled(false);
    precioTecleado_ = false;
}

void TdRenglonDocto::buscaArticulo()
{
    const QString typed = cxCodigo->text().trimmed();
    if (typed.isEmpty()) {
        cxCodigo->setFocus();
        return;
    }
    cxLNombre->setText(nombres->poneArticulo(typed));
    if (campoArticulo(QStringLiteral("Status")).toInt() > 0) {
        cxLNombre->clear();
        cxCodigo->clear();
        cxCodigo->setFocus();
        mensajes::informa(QStringLiteral("Articulo desactivado, no se puede utilizar, favor de verificar!!"));
        return;
    }
    cxCodigo->setText(nombres->codArt);
    desctoPub_ = campoArticulo(QStringLiteral("DesctoPub")).toInt();
    operaInventario = campoArticulo(QStringLiteral("OperanEntr")).toInt() != 0;
    const double dstoGral = campoArticulo(QStringLiteral("DstoGral")).toDouble();
    const int divisa = campoArticulo(QStringLiteral("Divisa")).toInt();
    cuentaPredial = campoArticulo(QStringLiteral("PredialCuenta")).toString();
    pon(cxPDescto, dstoGral);
    if (divisa != 0) cxDivisa->setText(QString::number(divisa));
    const QString art = cxCodigo->text().trimmed();
    cxLExistencia->setText(numeroMiles(nombres->dameExistencia(art, -1, -1, false), 2));
    conCascada = false;
    muestraCascada(false);
    proponePrecio();
    muestraCaptions();
}

void TdRenglonDocto::proponePrecio()
{
    const QString art = cxCodigo->text().trimmed();
    DatosPrecio d;
    d.tipo = tipoDocto_;
    d.editaPrecio = editaPrecio;
    d.clasePrecio = clasePrecio;
    d.codCliente = codCliente;
    d.precioLista = nombres->damePPublico(art, false);
    d.costoU = nombres->dameCostoU(art, false);
    d.uAdqEmb = nombres->dameUAdqEmb(art);
    if (clasePrecio != 0) d.precioClase = nombres->damePrecioClase(art, clasePrecio);
    d.tasa1 = nombres->dameImpto1(art);
    d.tasa2 = nombres->dameImpto2(art);
    d.porcentajeArticulo = num(cxPDescto);
    d.decimalesIva = variante_.decimalesIva;
    FbDatabase& db = *DMValdrik->IBBasesD1;
    if (variante_.completo && instal.resPrecioAutomatico != 0 && (tipoDocto_ == 600 || tipoDocto_ == 700))
        d.cascada = leeCascada(db, instal, codCliente, art, fechaDocto);
    if (clasePrecio != 0 && codCliente != 0 && instal.restAplDsctoAut != 0) {
        nombres->poneCliente(codCliente);
        int clase = 0;
        try {
            clase = nombres->FieldByName(QStringLiteral("Clase")).asInteger();
        } catch (const std::exception&) {
            clase = 0;   // the customer is not there
        }
        d.descuentoTabla = leeDescuentoTabla(db, instal, desctoPub_, clase);
    }
    const PropuestaPrecio p = renglon::proponePrecio(d, instal);
    pon(cxUnitario, p.precio);
    pon(cxPDescto, p.porcentaje);
    conCascada = p.conCascada;
    if (p.conCascada) {
        precioCascada = d.cascada->precio;
        descto01Cascada = d.cascada->descto01;
        descto02Cascada = d.cascada->descto02;
        sobreSubtotal = p.sobreSubtotal;
        pon(cxPDescto01, p.p1);
        pon(cxPDescto02, p.p2);
        muestraCascada(true);
    }
    precioTecleado_ = false;
}

bool TdRenglonDocto::saleCantidad1()
{
    const double c = num(cxCant1);
    if (c < 0 && !permiteNegativos) {
        rechaza(QStringLiteral("NO SE PERMITEN CANTIDADES NEGATIVAS, GRACIAS!!"), cxCant1);
        return false;
    }
    if (c == 0) {
        rechaza(QStringLiteral("NO SE PERMITEN CANTIDADES IGUALES A 0.0, VERIFIQUE!!"), cxCant1);
        return false;
    }
    if (convierteCantidades && cxCant2->isVisible())
        cxCant2->setText(QString::asprintf("%.04f", c * nombres->dameUniFacConv(cxCodigo->text().trimmed())));
    if (cxCant2->isVisible() && cxCant2->isEnabled())
        cxCant2->setFocus();
    else
        cxUnitario->setFocus();
    return false;
}

bool TdRenglonDocto::saleUnitario()
{
    const QString art = cxCodigo->text().trimmed();
    const int t = tipoDocto_;
    double precio = num(cxUnitario);
    if (precioDistintoCero && precio == 0) {
        rechaza(QStringLiteral("Precio en cero, Verifique por favor, Gracias!"), editaPrecio ? cxUnitario : cxCodigo);
        return false;
    }
    const double tasas = nombres->dameImpto1(art) + nombres->dameImpto2(art)
                         - (variante_.completo ? nombres->dameRetenArtic1(art, 0) + nombres->dameRetenArtic2(art, 0)
                                                       : 0.0);
    const double base = clasePrecio != 0 && instal.resPrecioAutomatico != 0 ? nombres->damePrecioClase(art, clasePrecio)
                                                                              : nombres->damePPublico(art, false);
    const int decIva = variante_.decimalesIva < 0 ? dec() : variante_.decimalesIva;
    const double neto =
        netoAlSalir(precio, precioTecleado_, referenciaNeta(base, tasas, decIva), tasas, t, instal, variante_.decimalesIva);
    if (neto != precio) {
        precio = neto;
        cxUnitario->setText(QString::number(precio, 'f', decIva));
    }
    precioTecleado_ = false;
    cxGrabar->setEnabled(true);
    const QString valida = Derechos::valor(QStringLiteral("Recepción de Mercancia: Validar Costo con Tabla"));
    const QChar l = valida.isEmpty() ? QChar('N') : valida.at(0).toUpper();
    if (l == 'N' || Administrador || (l == 'S' && t != 200)) {
        static const int sinCheck[] = {1000, 300001, 300002, 300, 200, 500, 550, 100, 200000};
        if (instal.resVtasBjoCosto == 0 && std::find(std::begin(sinCheck), std::end(sinCheck), t) == std::end(sinCheck)
            && bajoCosto(precio, nombres->dameCostoP(art, false), instal.margenBajoCosto)) {
            rechaza(QStringLiteral("Precio bajo costo promedio, Verifique por favor, Gracias!"), cxUnitario);
            return false;
        }
    } else if (t == 200 && fueraDeRango(*DMValdrik->IBBasesD1, instal, art, precio)) {
        rechaza(QStringLiteral("El precio no esta dentro del rango, Verifique por favor, Gracias!"), cxUnitario);
        return false;
    }
    calculaLinea();
    tbModificarPrecio->setEnabled(false);
    return true;
}

void TdRenglonDocto::muestraImpuestos(int decTotales)
{
    const int d = dec();
    if (exento()) {
        for (QLineEdit* e : {cxImpto1, cxImpto2, cxReten1, cxReten2}) e->setText(QStringLiteral("0"));
        ponFormato(cxImptos, 0, 2);
        ponFormato(cxRetenciones, 0, 2);
        ponFormato(cxTotal, Redondea(nombres->importe, d) - Redondea(nombres->iDescto, d), decTotales);
        return;
    }
    const double i1 = Redondea(nombres->impto1, d), i2 = Redondea(nombres->impto2, d);
    const double r1 = Redondea(nombres->reten1, d), r2 = Redondea(nombres->reten2, d);
    pon(cxImpto1, i1);
    pon(cxImpto2, i2);
    pon(cxReten1, r1);
    pon(cxReten2, r2);
    ponFormato(cxImptos, i1 + i2, decTotales);
    ponFormato(cxRetenciones, r1 + r2, decTotales);
    ponFormato(cxTotal, Redondea(nombres->importe, d) - Redondea(nombres->iDescto, d) + i1 + i2 - r1 - r2, decTotales);
}

void TdRenglonDocto::recalculaSobre(double subtotal, double descuento)
{
    const QString art = cxCodigo->text().trimmed();
    nombres->importe = subtotal;
    nombres->iDescto = descuento;
    nombres->calculaRetenciones(art, cliPro);
    nombres->calculaImptos(art);
    muestraImpuestos(dec());
}

bool TdRenglonDocto::pasaAlTotal(double subtotal)
{
    if (!editaPrecio || subtotal != 0) return false;
    cxTotal->setEnabled(true);
    cxTotal->setFocus();
    return true;
}

void TdRenglonDocto::calculaLinea()
{
    const QString art = cxCodigo->text().trimmed();
    const int d = dec();
    nombres->gastosProrrateo = 0;
    nombres->cantidad = num(cxCant1);
    nombres->unitario = num(cxUnitario);
    if (conCascada) {
        const Cascada c = cascada(nombres->cantidad * nombres->unitario, num(cxPDescto01), num(cxPDescto02),
                                  sobreSubtotal, d);
        pon(cxDescto01, c.monto1);
        pon(cxDescto02, c.monto2);
        pon(cxPDescto, c.porcentaje);
    }
    nombres->pDescto = num(cxPDescto);
    nombres->calculoNormal(art, cliPro);
    pon(cxSubTotal, Redondea(nombres->importe, d));
    pon(cxIDescto, Redondea(nombres->iDescto, d));
    muestraImpuestos(dec());
}

void TdRenglonDocto::cambiaPorcentaje()
{
    const double p = num(cxPDescto);
    const double s = num(cxSubTotal);
    if (p == 0) {
        cxIDescto->setEnabled(true);
        cxIDescto->setFocus();
        return;
    }
    pon(cxIDescto, Redondea(s * p / 100, dec()));
    recalculaSobre(s, num(cxIDescto));
    if (!pasaAlTotal(s)) teclas()->siguiente();
}

void TdRenglonDocto::cambiaImporteDescto()
{
    const double s = num(cxSubTotal);
    const double i = num(cxIDescto);
    cxPDescto->setText(s == 0 ? QStringLiteral("0.00") : QString::number(i / s * 100, 'g', 15));
    recalculaSobre(s, i);
    cxIDescto->setEnabled(false);
    if (pasaAlTotal(s)) return;
    if (cxImpto1->isVisible() && cxImpto1->isEnabled())
        cxImpto1->setFocus();
    else if (cxPrecVta->isVisible() && cxPrecVta->isEnabled())
        cxPrecVta->setFocus();
    else
        teclas()->siguiente();
}

void TdRenglonDocto::cambiaCascada()
{
    const double s = num(cxSubTotal);
    const Cascada c = cascada(s, num(cxPDescto01), num(cxPDescto02), sobreSubtotal, dec());
    pon(cxDescto01, c.monto1);
    pon(cxDescto02, c.monto2);
    pon(cxIDescto, c.descuento);
    pon(cxPDescto, c.porcentaje);
    recalculaSobre(s, c.descuento);
    if (!pasaAlTotal(s)) teclas()->siguiente();
}

void TdRenglonDocto::calculoInverso()
{
    const QString art = cxCodigo->text().trimmed();
    const double total = num(cxTotal);
    nombres->total = total;
    nombres->iDescto = num(cxIDescto);
    nombres->pDescto = conCascada ? porcentajeCombinado(num(cxPDescto01), num(cxPDescto02), sobreSubtotal)
                                  : num(cxPDescto);
    nombres->cantidad = num(cxCant1);
    nombres->calculoInverso(art);
    if (conCascada) {
        const Cascada c = cascada(nombres->importe, num(cxPDescto01), num(cxPDescto02), sobreSubtotal, dec());
        pon(cxDescto01, c.monto1);
        pon(cxDescto02, c.monto2);
    }
    pon(cxUnitario, nombres->unitario);
    pon(cxPDescto, nombres->pDescto);
    pon(cxIDescto, Redondea(nombres->iDescto, 2));
    pon(cxSubTotal, Redondea(nombres->importe, 2));
    // the total stays as typed
    muestraImpuestos(2);
    ponFormato(cxTotal, total, 2);
    cxTotal->setEnabled(false);
}

void TdRenglonDocto::sugierePrecioVenta()
{
    if (noActualizaPrecioVenta) {
        cxPrecVta->setText(QStringLiteral("0.0"));
        return;
    }
    const QString art = cxCodigo->text().trimmed();
    const double margen = nombres->dameMargenArticulo(art);
    if (margen == 0) {
        sbMensaje->setText(QStringLiteral("El Producto NO TIENE porcentaje a Aplicar, Verifique por favor!"));
        return;
    }
    const auto sugerido = precioVentaSugerido(num(cxUnitario) + fleteLinea, margen, instal.calcPrecioDirecto,
                                              instal.restPrecIncIVA != 0, nombres->dameImpto1(art),
                                              nombres->dameImpto2(art));
    if (!sugerido) {
        sbMensaje->setText(QStringLiteral("El margen del Producto no permite calcular el precio de venta, Verifique "
                                          "por favor!"));
        return;
    }
    double precio = *sugerido;
    const double actual = nombres->damePPublico(art, false);
    if (actual >= precio) {
        sbMensaje->setText(QString::asprintf("Actual (%s) MAYOR que calculado (%.02f), SE PONDRA EN CERO, Verifique por "
                                             "favor!",
                                             qPrintable(QString::number(actual, 'g', 15)), precio));
        precio = 0;
    }
    cxPrecVta->setText(QString::asprintf("%.02f", precio));
    cxPrecVta->selectAll();
}

void TdRenglonDocto::aceptar()
{
    const QString art = cxCodigo->text().trimmed();
    DatosAceptar d;
    d.tipo = tipoDocto_;
    d.modo = modo;
    nombres->poneArticulo(art);
    d.existeArticulo = !art.isEmpty() && !nombres->codArt.trimmed().isEmpty();
    d.observVacias = cxObserv->toPlainText().trimmed().isEmpty();
    d.precioDistintoCero = precioDistintoCero;
    d.editaPrecio = editaPrecio;
    d.precio = num(cxUnitario);
    d.cantidad = num(cxCant1);
    d.cuentaVisible = cxCtaContable->isVisible();
    d.cuentaVacia = cxCtaContable->text().trimmed().isEmpty();
    d.cuentaPredialVacia = cuentaPredial.trimmed().isEmpty();
    d.operaInventario = operaInventario;
    d.precioVisible = cxUnitario->isVisible();
    if (noActualizaPrecioVenta) cxPrecVta->setText(QStringLiteral("0.0"));
    // the look-ups run only as far as the checks need them
    d.existeAlmacen = true;
    const bool cierraAntes = modo == 2 || esCompra(tipoDocto_) || tipoDocto_ == 300001 || tipoDocto_ == 300002
                             || tipoDocto_ == 310000 || tipoDocto_ == 310001;
    if (!cierraAntes) {
        d.costoPromedio = nombres->dameCostoP(art, false);
        d.existeAlmacen = nombres->existeAlmacen(cxAlmacen->text().toInt());
        const int lote = cxLote->text().trimmed().isEmpty() ? 0 : cxLote->text().toInt();
        d.existencia = nombres->dameExistencia(art, cxAlmacen->text().toInt(), lote, false);
    }
    const Rechazo r = renglon::aceptar(d, instal, variante_);
    if (r.avisoSinDetener) rechaza(r.mensaje, nullptr);
    if (!r.acepta) {
        QWidget* foco = nullptr;
        switch (r.foco) {
        case Foco::Codigo: foco = cxCodigo; break;
        case Foco::Observaciones: foco = cxObserv; break;
        case Foco::Precio: foco = cxUnitario; break;
        case Foco::Cuenta: foco = cxCtaContable; break;
        case Foco::Almacen: foco = cxAlmacen; break;
        case Foco::Cantidad: foco = cxCant1; break;
        case Foco::Ninguno: break;
        }
        rechaza(r.mensaje, foco);
        return;
    }
    accept();
}

TdManttoDet::TdManttoDet(QWidget* padre) : TdRenglonDocto(kManttoDet, padre)
{
    setObjectName(QStringLiteral("TdManttoDet"));
}

TdFacturD2::TdFacturD2(QWidget* padre) : TdRenglonDocto(kFacturD2, padre)
{
    setObjectName(QStringLiteral("TdFacturD2"));
    // the invoice dialog's own names for the same controls
    const std::pair<QWidget*, const char*> nombres[] = {
        {cxCodigo, "vCodigo"},   {cxDivisa, "vDivisa"},   {cxTCambio, "vTCambio"}, {cxAlmacen, "vAlmacen"},
        {cxLote, "vLote"},       {cxCant1, "vCant1"},     {cxCant2, "vCant2"},     {cxUnitario, "vUnitario"},
        {cxSubTotal, "vSubTotal"}, {cxPDescto, "vPDescto"}, {cxIDescto, "vIDescto"}, {cxImpto1, "vImpto1"},
        {cxImpto2, "vImpto2"},   {cxImptos, "vTImptos"},  {cxTotal, "vTotal"},     {cxObserv, "vObserv"},
        {cxSerie, "bSeries"},    {cxGrabar, "bGrabar"},
    };
    for (const auto& [w, n] : nombres) w->setObjectName(QLatin1String(n));
    const std::pair<QLineEdit*, const char*> captions[] = {
        {cxTotal, "Total Renglón:"}, {cxCant1, "Cant. Princ"}, {cxCant2, "Cant Sec"}, {cxImpto1, "Impto 1:"},
        {cxImpto2, "Impto 2:"},      {cxPDescto, "% Descto:"},  {cxIDescto, "- Descto:"}, {cxImptos, "T. Imptos:"},
        {cxSubTotal, "Subtotal:"},   {cxLote, "Lote:"}};
    for (const auto& [e, t] : captions) caption(e)->setText(QString::fromUtf8(t));
    cxSerie->setText(QStringLiteral("Series"));
    // no withholdings, cascade, sale price, account or production lot in this dialog
    for (QLineEdit* e : {cxReten1, cxReten2, cxRetenciones, cxDescto01, cxDescto02, cxCtaContable, cxLoteProd,
                         static_cast<QLineEdit*>(cxPrecVta)}) {
        e->setVisible(false);
        if (QLabel* l = caption(e)) l->setVisible(false);
    }
    cxLCostoMFlete->setVisible(false);
    lCosto_->setVisible(false);
    cxUnitario->setBotonVisible(false);
    cxIDescto->setBotonVisible(false);
    // Ctrl+G accepts from anywhere; Enter on "Series" captures them and goes on to Accept
    teclas()->setAccion(QKeyCombination(Qt::ControlModifier, Qt::Key_G), [this] {
        if (cxGrabar->isEnabled()) aceptar();
    });
    teclas()->setTecla(cxSerie, QKeyCombination(Qt::Key_Return), [this] {
        cxSerie->click();
        if (cxGrabar->isEnabled()) cxGrabar->setFocus();
    });
    cxLote->setBotonVisible(false);
    // the mode is told by its caption alone
    for (QLabel* l : {luzVerde, luzAmarilla, luzRoja}) l->setVisible(false);
    cxLAccion->setObjectName(QStringLiteral("sbEstado"));
    tbModificarPrecio->setObjectName(QStringLiteral("sbCambiaPrecio"));
    acciones_.value(tbCalculadora)->setVisible(false);
    acciones_.value(tbArticulos)->setVisible(false);
}

static const bool valdrik_registrada_TdManttoDet = RegistroClases::instancia().registraClase(
    QStringLiteral("TdManttoDet"), [](QObject* padre) -> QObject* { return new TdManttoDet(qobject_cast<QWidget*>(padre)); });
static const bool valdrik_registrada_TdFacturD2 = RegistroClases::instancia().registraClase(
    QStringLiteral("TdFacturD2"), [](QObject* padre) -> QObject* { return new TdFacturD2(qobject_cast<QWidget*>(padre)); });
