#include "screens/TdAbonosC.h"

#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/memtable/TablaMemoria.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/NoDisponible.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "settings/Vldinsta.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace abonos;

namespace {

const QString kClave = QStringLiteral("Importacion de Abonos de Cartera");
QString seccionSerie() { return QStringLiteral("Serie Predefinida (%1)").arg(UsuarioActual); }
QString seccionConcepto() { return QStringLiteral("Concepto Predefinido (%1)").arg(UsuarioActual); }

TdAbonosC::SelectorArchivo& selector()
{
    static TdAbonosC::SelectorArchivo s = [](QWidget* padre) {
        QFileDialog d(padre);
        d.setFileMode(QFileDialog::ExistingFile);
        d.setDefaultSuffix(QStringLiteral("txt"));
        d.setNameFilters({QStringLiteral("Archivo de texto(*.txt)"), QStringLiteral("Todos los archivos (*.*)")});
        return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
    };
    return s;
}

FbDatabase& base() { return *DMValdrik->IBBasesD1; }

// The grid's model: only "Abono" takes a typed value, which is kept in the row at once.
class ModeloAbonos : public ModeloTablaMemoria {
public:
    using ModeloTablaMemoria::ModeloTablaMemoria;
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        Qt::ItemFlags f = ModeloTablaMemoria::flags(i);
        if (esAbono(i)) f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex& i, const QVariant& v, int rol) override
    {
        if (rol != Qt::EditRole || !esAbono(i)) return false;
        bool ok = false;
        const double importe = QLocale::c().toDouble(v.toString().remove(QLatin1Char(',')), &ok);
        if (!ok) return false;
        TablaMemoria* t = tabla();
        t->setRecNo(i.row() + 1);
        t->edit();
        t->fieldByName(QStringLiteral("ABONO")).setDouble(importe);
        t->fieldByName(QStringLiteral("SALDO")).setDouble(t->fieldByName(QStringLiteral("CARGO")).asDouble() - importe);
        t->post();
        return true;
    }

private:
    bool esAbono(const QModelIndex& i) const
    {
        return i.isValid() && tabla() && i.column() == tabla()->indiceColumna(QStringLiteral("ABONO"));
    }
};

QLineEdit* soloDigitos(QLineEdit* e)
{
    e->setValidator(new QIntValidator(0, 999999999, e));
    return e;
}

}  // namespace

void TdAbonosC::setSelectorArchivo(SelectorArchivo s) { selector() = std::move(s); }

TdAbonosC::TdAbonosC(QWidget* padre) : Pantalla(padre)
{
    setWindowTitle(QStringLiteral("Captura de Abonos a Cartera"));

    MDCCMovtos = new TablaMemoria(this);
    const struct { const char* n; TipoCampo t; int tam; const char* titulo; } columnas[] = {
        {"REFERENCIA", TipoCampo::Texto, 100, "Referencia"}, {"CLIENTE", TipoCampo::Entero, 0, "Código"},
        {"NOMCLIENTE", TipoCampo::Texto, 255, "Nombre"},     {"TIPO", TipoCampo::Entero, 0, "Tipo"},
        {"SERIE", TipoCampo::Texto, 5, "Serie"},             {"NODOCTO", TipoCampo::Entero, 0, "No. Docto"},
        {"FACTURA", TipoCampo::Texto, 20, "Factura"},        {"PLAZO", TipoCampo::Entero, 0, "Plazo"},
        {"FECHA", TipoCampo::Entero, 0, "Fecha"},            {"FECVTO", TipoCampo::Entero, 0, "Vencimiento"},
        {"CONCEPTO", TipoCampo::Entero, 0, "Clave Concepto"}, {"NOMCONCEPTO", TipoCampo::Texto, 80, "Concepto"},
        {"CARGO", TipoCampo::Doble, 0, "Cargo"},             {"ABONO", TipoCampo::Doble, 0, "Abono"},
        {"SALDO", TipoCampo::Doble, 0, "Saldo"},             {"OBSERV", TipoCampo::Memo, 0, "Observaciones"},
    };
    for (const auto& c : columnas)
        MDCCMovtos->agregaColumna(QLatin1String(c.n), c.t, c.tam, QString::fromUtf8(c.titulo));
    MDCCMovtos->open();

    // --- bar "General"
    auto* barra = new QHBoxLayout;
    auto* general = new QLabel(QStringLiteral("General"));
    dxBBImportacion = new QToolButton;
    dxBBImportacion->setObjectName(QStringLiteral("dxBBImportacion"));
    dxBBImportacion->setText(QStringLiteral("Importación"));
    dxBBImportacion->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(dxBBImportacion);
    dxBBImpOXXO = menu->addAction(QStringLiteral("OXXO"));
    dxBBImpHSBC = menu->addAction(QStringLiteral("HSBC"));
    dxBBImportacion->setMenu(menu);
    dxBBConfig = new QToolButton;
    dxBBConfig->setObjectName(QStringLiteral("dxBBConfig"));
    dxBBConfig->setText(QStringLiteral("Configuración"));
    dxBBConfig->setCheckable(true);
    barra->addWidget(general);
    barra->addWidget(dxBBImportacion);
    barra->addWidget(dxBBConfig);
    barra->addStretch();

    // --- list page
    tabImportacion = new QWidget;
    tabImportacion->setObjectName(QStringLiteral("tabImportacion"));
    grpLista = new QGroupBox(QStringLiteral("Relación de Abonos"));
    DBGrid1 = new GridDatos;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    auto* modelo = new ModeloAbonos(MDCCMovtos, DBGrid1);
    modelo->setMascara(QStringLiteral("CARGO"), MascaraColumna::numero(QStringLiteral(",0.00;-,0.00")));
    modelo->setMascara(QStringLiteral("ABONO"), MascaraColumna::numero(QStringLiteral(",0.00;-,0.00")));
    modelo->setMascara(QStringLiteral("SALDO"), MascaraColumna::numero(QStringLiteral(",0.00;-,0.00")));
    DBGrid1->setModelo(modelo);
    QTableView* vista = DBGrid1->vista();
    vista->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    const auto col = [&](const char* n) { return MDCCMovtos->indiceColumna(QLatin1String(n)); };
    for (int i = 0; i < MDCCMovtos->columnCount(); ++i) vista->setColumnHidden(i, true);
    for (const char* n : {"CLIENTE", "NOMCLIENTE", "FACTURA", "PLAZO", "NOMCONCEPTO", "CARGO", "ABONO", "SALDO"})
        vista->setColumnHidden(col(n), false);
    DBGrid1->agregaBanda(QStringLiteral("Cliente"), {col("CLIENTE"), col("NOMCLIENTE")});
    DBGrid1->agregaBanda(QStringLiteral("Documento"), {col("FACTURA"), col("PLAZO"), col("NOMCONCEPTO")});
    DBGrid1->agregaBanda(QStringLiteral("Importes"), {col("CARGO"), col("ABONO"), col("SALDO")});
    vista->horizontalHeader()->setSectionResizeMode(col("NOMCLIENTE"), QHeaderView::Stretch);
    vista->installEventFilter(this);
    auto* botonesLista = new QHBoxLayout;
    auto* bNuevo = new QPushButton(QStringLiteral("Nuevo"));
    bNuevo->setObjectName(QStringLiteral("bNuevo"));
    auto* bBorrar = new QPushButton(QStringLiteral("Borrar"));
    bBorrar->setObjectName(QStringLiteral("bBorrar"));
    botonesLista->addWidget(bNuevo);
    botonesLista->addWidget(bBorrar);
    botonesLista->addStretch();
    auto* vl = new QVBoxLayout(grpLista);
    vl->addWidget(DBGrid1);
    vl->addLayout(botonesLista);

    grpNuevo = new QGroupBox(QStringLiteral("Nuevo Abono"));
    grpNuevo->setObjectName(QStringLiteral("grpNuevo"));
    cxCliente = new EditBusqueda;
    cxCliente->setObjectName(QStringLiteral("cxCliente"));
    soloDigitos(cxCliente);
    lCliente = new QLabel(cPNombres::kNoRegistrado);
    cxCliente->setEtiqueta(lCliente);
    cxDocto = new EditBusqueda;
    cxDocto->setObjectName(QStringLiteral("cxDocto"));
    cxPlazo = soloDigitos(new QLineEdit);
    cxPlazo->setObjectName(QStringLiteral("cxPlazo"));
    cxConcepto = new EditBusqueda;
    cxConcepto->setObjectName(QStringLiteral("cxConcepto"));
    soloDigitos(cxConcepto);
    lConcepto = new QLabel(cPNombres::kNoRegistrado);
    cxConcepto->setEtiqueta(lConcepto);
    cxImporte = new QLineEdit(QStringLiteral("0"));
    cxImporte->setObjectName(QStringLiteral("cxImporte"));
    bAgregar = new QPushButton(QStringLiteral("Agregar"));
    bAgregar->setObjectName(QStringLiteral("bAgregar"));
    bCancelar = new QPushButton(QStringLiteral("Cancelar"));
    bCancelar->setObjectName(QStringLiteral("bCancelar"));
    auto* fn = new QFormLayout(grpNuevo);
    auto* filaCliente = new QHBoxLayout;
    filaCliente->addWidget(cxCliente);
    filaCliente->addWidget(lCliente, 1);
    fn->addRow(QStringLiteral("Cliente:"), filaCliente);
    fn->addRow(QStringLiteral("Documento:"), cxDocto);
    fn->addRow(QStringLiteral("Plazo:"), cxPlazo);
    auto* filaConcepto = new QHBoxLayout;
    filaConcepto->addWidget(cxConcepto);
    filaConcepto->addWidget(lConcepto, 1);
    fn->addRow(QStringLiteral("Tipo Movimiento:"), filaConcepto);
    fn->addRow(QStringLiteral("Importe:"), cxImporte);
    auto* bn = new QHBoxLayout;
    bn->addStretch();
    bn->addWidget(bAgregar);
    bn->addWidget(bCancelar);
    fn->addRow(bn);
    auto* li = new QVBoxLayout(tabImportacion);
    li->addWidget(grpLista, 1);
    li->addWidget(grpNuevo);

    // --- configuration page
    tabConfig = new QWidget;
    tabConfig->setObjectName(QStringLiteral("tabConfig"));
    auto* grpConfig = new QGroupBox(QStringLiteral("Configuración de Importación"));
    cxConfigSerie = new QLineEdit;
    cxConfigSerie->setObjectName(QStringLiteral("cxConfigSerie"));
    cxConfigSerie->setMaxLength(5);
    cxConfigConce = new EditBusqueda;
    cxConfigConce->setObjectName(QStringLiteral("cxConfigConce"));
    soloDigitos(cxConfigConce);
    lConfigConce = new QLabel(cPNombres::kNoRegistrado);
    cxConfigConce->setEtiqueta(lConfigConce);
    bGuardarConfig = new QPushButton(QStringLiteral("Guardar"));
    bGuardarConfig->setObjectName(QStringLiteral("bGuardarConfig"));
    auto* fc = new QFormLayout(grpConfig);
    fc->addRow(QStringLiteral("Serie de documento:"), cxConfigSerie);
    auto* filaConf = new QHBoxLayout;
    filaConf->addWidget(cxConfigConce);
    filaConf->addWidget(lConfigConce, 1);
    fc->addRow(QStringLiteral("Concepto:"), filaConf);
    fc->addRow(bGuardarConfig);
    auto* lc = new QVBoxLayout(tabConfig);
    lc->addWidget(grpConfig);
    lc->addStretch();

    // --- messages page
    tabMensajes = new QWidget;
    tabMensajes->setObjectName(QStringLiteral("tabMensajes"));
    auto* grpMensajes = new QGroupBox(QStringLiteral("Mensajes de Importación"));
    memMensajes = new QPlainTextEdit;
    memMensajes->setObjectName(QStringLiteral("memMensajes"));
    memMensajes->setReadOnly(true);
    bRegresar = new QPushButton(QStringLiteral("<< Regresar"));
    bRegresar->setObjectName(QStringLiteral("bRegresar"));
    auto* lm = new QVBoxLayout(grpMensajes);
    lm->addWidget(memMensajes);
    lm->addWidget(bRegresar, 0, Qt::AlignLeft);
    (new QVBoxLayout(tabMensajes))->addWidget(grpMensajes);

    paginas = new QStackedWidget;
    paginas->setObjectName(QStringLiteral("paginas"));
    paginas->addWidget(tabImportacion);
    paginas->addWidget(tabConfig);
    paginas->addWidget(tabMensajes);

    bGenerar = new QPushButton(QStringLiteral("Aplicar Abonos"));
    bGenerar->setObjectName(QStringLiteral("bGenerar"));
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(barra);
    raiz->addWidget(paginas, 1);
    raiz->addWidget(bGenerar, 0, Qt::AlignRight);

    // --- selections (F9 or the box's button)
    const auto nombres = [] { return DMValdrik->pNombres; };
    cxCliente->setSelector([nombres]() -> std::optional<EditBusqueda::Eleccion> {
        cPNombres* n = nombres();
        if (!n || n->buscaCliente() != 1) return std::nullopt;
        return EditBusqueda::Eleccion{QString::number(n->cliPro), n->nombre};
    });
    cxDocto->setSelector([this, nombres]() -> std::optional<EditBusqueda::Eleccion> {
        cPNombres* n = nombres();
        if (!n || n->buscaCCDocto(cxCliente->text().trimmed().toInt()) != 1) return std::nullopt;
        cxPlazo->setText(QString::number(n->plazo));
        cxImporte->setText(QString::number(n->saldo, 'f', 2));
        paginas->setCurrentWidget(tabImportacion);
        cxConcepto->setFocus();
        return EditBusqueda::Eleccion{n->factura, QString()};
    });
    for (EditBusqueda* e : {cxConcepto, cxConfigConce})
        e->setSelector([nombres]() -> std::optional<EditBusqueda::Eleccion> {
            cPNombres* n = nombres();
            if (!n || n->buscaCCTipoMov(true) != 1) return std::nullopt;
            return EditBusqueda::Eleccion{QString::number(n->ccTipoMov), n->nombre};
        });
    const auto nombreConcepto = [](EditBusqueda* e, QLabel* l) {
        if (DMValdrik && DMValdrik->pNombres) l->setText(DMValdrik->pNombres->poneCCTipoMov(e->text().trimmed().toInt()));
    };
    connect(cxConcepto, &QLineEdit::editingFinished, this, [=, this] { nombreConcepto(cxConcepto, lConcepto); });
    connect(cxConfigConce, &QLineEdit::editingFinished, this, [=, this] { nombreConcepto(cxConfigConce, lConfigConce); });
    connect(cxCliente, &QLineEdit::editingFinished, this, [this] {
        if (DMValdrik && DMValdrik->pNombres)
            lCliente->setText(DMValdrik->pNombres->poneCliente(cxCliente->text().trimmed().toInt()));
    });
    cxCliente->installEventFilter(this);

    connect(bNuevo, &QPushButton::clicked, this, &TdAbonosC::iniciaCaptura);
    connect(bBorrar, &QPushButton::clicked, this, [this] {
        if (!MDCCMovtos->isEmpty()) MDCCMovtos->remove();
    });
    connect(bAgregar, &QPushButton::clicked, this, &TdAbonosC::bAgregarClick);
    connect(bCancelar, &QPushButton::clicked, this, &TdAbonosC::bCancelarClick);
    connect(dxBBConfig, &QToolButton::toggled, this, &TdAbonosC::dxBBConfigClick);
    connect(bGuardarConfig, &QPushButton::clicked, this, &TdAbonosC::bGuardarConfigClick);
    connect(bRegresar, &QPushButton::clicked, this, &TdAbonosC::bRegresarClick);
    connect(dxBBImpOXXO, &QAction::triggered, this, &TdAbonosC::dxBBImpOXXOClick);
    connect(dxBBImpHSBC, &QAction::triggered, this,
            [] { mensajes::informa(mensajes::textoNoDisponible(QStringLiteral("Importación HSBC")), QStringLiteral("Valdrik")); });
    connect(bGenerar, &QPushButton::clicked, this, &TdAbonosC::bGenerarClick);
    teclas()->setAccion(QKeyCombination(Qt::Key_F5), [this] { F5Execute(); });
}

void TdAbonosC::alMostrar()
{
    TIniFirebird ini(EmpresaActual, DMValdrik->IBBasesD1, QString());
    paginas->setCurrentWidget(tabImportacion);
    cxConfigSerie->setText(ini.ReadString(seccionSerie(), kClave, QStringLiteral("FAC")));
    cxConfigConce->setText(QString::number(ini.ReadInteger(seccionConcepto(), kClave, 0)));
    if (DMValdrik->pNombres) lConfigConce->setText(DMValdrik->pNombres->poneCCTipoMov(cxConfigConce->text().toInt()));
    capturaManual = false;
    modoCaptura(false);
    MDCCMovtos->emptyTable();
}

bool TdAbonosC::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == DBGrid1->vista()) {
        if (evento->type() == QEvent::FocusIn) gridConFoco = true;
        if (evento->type() == QEvent::FocusOut) gridConFoco = false;
        if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Insert) {
            iniciaCaptura();
            return true;
        }
    }
    // Entering "Cliente:" starts the capture afresh.
    if (objeto == cxCliente && evento->type() == QEvent::FocusIn && capturaManual) limpiaCaptura();
    return Pantalla::eventFilter(objeto, evento);
}

void TdAbonosC::modoCaptura(bool captura)
{
    grpNuevo->setVisible(captura);
    grpLista->setEnabled(!captura);
    bGenerar->setEnabled(!captura);
    dxBBImportacion->setEnabled(!captura);
    dxBBConfig->setEnabled(!captura);
}

void TdAbonosC::iniciaCaptura()
{
    capturaManual = true;
    limpiaCaptura();
    modoCaptura(true);
    paginas->setCurrentWidget(tabImportacion);
    cxCliente->setFocus();
}

void TdAbonosC::limpiaCaptura()
{
    for (QLineEdit* e : {static_cast<QLineEdit*>(cxCliente), static_cast<QLineEdit*>(cxDocto), cxPlazo,
                         static_cast<QLineEdit*>(cxConcepto)})
        e->clear();
    lCliente->setText(cPNombres::kNoRegistrado);
    lConcepto->setText(cPNombres::kNoRegistrado);
    cxImporte->setText(QStringLiteral("0"));
}

void TdAbonosC::agregaRenglon(const RenglonAbono& r)
{
    cPNombres* n = DMValdrik ? DMValdrik->pNombres : nullptr;
    MDCCMovtos->append();
    const auto f = [&](const char* c) { return MDCCMovtos->fieldByName(QLatin1String(c)); };
    f("REFERENCIA").setString(r.referencia);
    f("CLIENTE").setInteger(r.cliente);
    f("NOMCLIENTE").setString(n ? n->poneCliente(r.cliente) : QString());
    f("TIPO").setInteger(0);
    f("SERIE").setString(QStringLiteral(" "));
    f("NODOCTO").setInteger(0);
    f("FACTURA").setString(r.factura);
    f("PLAZO").setInteger(r.plazo);
    f("FECHA").setInteger(r.fecha);
    f("FECVTO").setInteger(r.fecVto);
    f("CONCEPTO").setInteger(r.concepto);
    f("NOMCONCEPTO").setString(n ? n->poneCCTipoMov(r.concepto) : QString());
    f("CARGO").setDouble(r.cargo);
    f("ABONO").setDouble(r.abono);
    f("SALDO").setDouble(r.cargo - r.abono);
    f("OBSERV").setString(r.observ);
    MDCCMovtos->post();
}

void TdAbonosC::bAgregarClick()
{
    const int plazo = cxPlazo->text().trimmed().toInt();
    const QString docto = cxDocto->text().trimmed();
    const int cliente = cxCliente->text().trimmed().toInt();
    std::optional<double> saldo;
    try {
        saldo = saldoCartera(base(), cliente, docto, plazo);
    } catch (const FbError& e) {
        mensajes::muestra(e.mensaje());
    }
    if (!saldo) {
        mensajes::advierte(QStringLiteral("Atención, no se ha podido encontrar registro de cartera para los datos "
                                          "ingresados, verifique."),
                           QStringLiteral("Datos invalidos"));
        cxCliente->setFocus();
        return;
    }
    bool ok = false;
    const double importe = QLocale::c().toDouble(cxImporte->text().trimmed().remove(QLatin1Char(',')), &ok);
    agregaRenglon(renglonManual(cliente, docto, plazo, cxConcepto->text().trimmed().toInt(), ok ? importe : 0,
                                *saldo, hoyAMD()));
    capturaManual = false;
    modoCaptura(false);
}

void TdAbonosC::bCancelarClick()
{
    capturaManual = false;
    modoCaptura(false);
}

void TdAbonosC::F5Execute()
{
    if (!gridConFoco || MDCCMovtos->isEmpty()) return;
    MDCCMovtos->edit();
    const double cargo = MDCCMovtos->fieldByName(QStringLiteral("CARGO")).asDouble();
    MDCCMovtos->fieldByName(QStringLiteral("ABONO")).setDouble(cargo);
    MDCCMovtos->fieldByName(QStringLiteral("SALDO")).setDouble(0);
    MDCCMovtos->post();
}

void TdAbonosC::dxBBConfigClick(bool abajo)
{
    if (dxBBConfig->isChecked() != abajo) dxBBConfig->setChecked(abajo);
    paginas->setCurrentWidget(abajo ? tabConfig : tabImportacion);
    dxBBImportacion->setEnabled(!abajo);
    bGenerar->setEnabled(!abajo);
    if (abajo) cxConfigSerie->setFocus();
}

void TdAbonosC::bGuardarConfigClick()
{
    TIniFirebird ini(EmpresaActual, DMValdrik->IBBasesD1, QString());
    ini.WriteString(seccionSerie(), kClave, cxConfigSerie->text().trimmed());
    ini.WriteInteger(seccionConcepto(), kClave, cxConfigConce->text().trimmed().toInt());
    dxBBConfig->setChecked(false);
}

void TdAbonosC::bRegresarClick() { paginas->setCurrentWidget(tabImportacion); }

void TdAbonosC::dxBBImpOXXOClick()
{
    capturaManual = false;
    memMensajes->clear();
    paginas->setCurrentWidget(tabImportacion);
    const QString archivo = selector()(this);
    if (!archivo.isEmpty()) importaArchivoOXXO(archivo);
}

void TdAbonosC::importaArchivoOXXO(const QString& archivo)
{
    MDCCMovtos->emptyTable();
    ResultadoImportacion r;
    try {
        r = abonos::importaArchivoOXXO(base(), archivo, cxConfigSerie->text(), cxConfigConce->text().trimmed().toInt(),
                                       instal.codSucursal);
    } catch (const ErrorAbonos& e) {
        mensajes::error(e.mensaje(), QStringLiteral("Valdrik"));
        return;
    } catch (const FbError& e) {
        mensajes::muestra(e.mensaje());
        return;
    }
    for (const RenglonAbono& renglon : r.renglones) agregaRenglon(renglon);
    if (!r.mensajes.isEmpty()) {
        memMensajes->setPlainText(r.mensajes.join(QLatin1Char('\n')));
        paginas->setCurrentWidget(tabMensajes);
    }
}

std::vector<RenglonAbono> TdAbonosC::renglones() const
{
    std::vector<RenglonAbono> l;
    for (int i = 0; i < MDCCMovtos->recordCount(); ++i) {
        const auto v = [&](const char* c) { return MDCCMovtos->valor(i, MDCCMovtos->indiceColumna(QLatin1String(c))); };
        RenglonAbono r;
        r.referencia = v("REFERENCIA").toString();
        r.cliente = v("CLIENTE").toInt();
        r.factura = v("FACTURA").toString();
        r.plazo = v("PLAZO").toInt();
        r.fecha = v("FECHA").toInt();
        r.fecVto = v("FECVTO").toInt();
        r.concepto = v("CONCEPTO").toInt();
        r.cargo = v("CARGO").toDouble();
        r.abono = v("ABONO").toDouble();
        r.observ = v("OBSERV").toString();
        l.push_back(r);
    }
    return l;
}

void TdAbonosC::bGenerarClick()
{
    if (MDCCMovtos->isEmpty()) return;
    try {
        aplicaAbonos(base(), renglones());
    } catch (const ErrorAbonos& e) {
        mensajes::error(e.mensaje(), QStringLiteral("Valdrik"));
        return;
    } catch (const FbError& e) {
        // The list stays as it was: nothing of it was kept.
        mensajes::error(e.mensaje(), QStringLiteral("Valdrik"));
        return;
    }
    mensajes::informa(QStringLiteral("Se aplicaron los abonos correctamente."), QStringLiteral("Abonos aplicados"));
    MDCCMovtos->emptyTable();
}
