#include "dialogs/TdPagos.h"

#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/MapaTeclas.h"
#include "reports/TrPgoCredHalvane.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "runtime/UnidadTrabajo.h"
#include "runtime/Vldlog.h"
#include "screens/Derechos.h"
#include "settings/Vldinsta.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

FbDatabase& bd() { return *DMValdrik->IBBasesD1; }
QString miles(double v) { return QLocale(QLocale::English, QLocale::UnitedStates).toString(v, 'f', 2); }
double num(const QLineEdit* e) { return e->text().trimmed().remove(QLatin1Char(',')).toDouble(); }
int entero(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }
QDate fecha(int f) { return QDate(f / 10000, f / 100 % 100, f % 100); }

void llenaFormas(QComboBox* c, const std::vector<pagos::FormaPago>& formas, bool conPrimera)
{
    c->clear();
    if (conPrimera) c->addItem(QStringLiteral("<Seleccione método de pago>"), 0);
    for (const auto& f : formas) c->addItem(f.nombre, f.codigo);
}
void eligeForma(QComboBox* c, int codigo)
{
    const int k = c->findData(codigo);
    c->setCurrentIndex(k);
}
int formaElegida(const QComboBox* c) { return c->currentIndex() < 0 ? 0 : c->currentData().toInt(); }

}  // namespace

// ================================================================ cash

TdFmaPgoC2::TdFmaPgoC2(QWidget* padre) : PantallaModal(padre)
{
    setObjectName(QStringLiteral("TdFmaPgoC2"));
    setWindowTitle(QStringLiteral("Forma de Pago de Contado Inmediato"));
    auto* raiz = new QVBoxLayout(this);
    auto edit = [this](const char* n, bool soloLectura = false) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(n));
        e->setReadOnly(soloLectura);
        return e;
    };
    auto* arriba = new QFormLayout();
    vAPagar = edit("vAPagar", true);
    arriba->addRow(QStringLiteral("Monto a Pagar:"), vAPagar);
    raiz->addLayout(arriba);

    paginas = new QTabWidget(this);
    auto pagina = [this](const QString& titulo) {
        auto* w = new QWidget(paginas);
        paginas->addTab(w, titulo);
        return new QFormLayout(w);
    };
    QFormLayout* p = pagina(QStringLiteral("<F6>Efectivo"));
    vPago = edit("vPago");
    p->addRow(QStringLiteral("Ingrese importe:"), vPago);
    p = pagina(QStringLiteral("<F7>Cheque"));
    vIden = edit("vIden");
    vBanco = new QComboBox(this);
    vBanco->addItems({"Banamex", "Bancomer", "HSBC", "Banorte", "Scotiabank"});
    vCuenta = edit("vCuenta");
    vCheque = edit("vCheque");
    vChFecha = new QDateEdit(this);
    vChFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    vChqMonto = edit("vChqMonto");
    p->addRow(QStringLiteral("Identificación:"), vIden);
    p->addRow(QStringLiteral("Banco:"), vBanco);
    p->addRow(QStringLiteral("No. de Cuenta:"), vCuenta);
    p->addRow(QStringLiteral("No. de Cheque:"), vCheque);
    p->addRow(QStringLiteral("Fecha del Cheque:"), vChFecha);
    p->addRow(QStringLiteral("Monto del Cheque:"), vChqMonto);
    p = pagina(QStringLiteral("<F8>Tarjeta de Crédito/Débito"));
    vTarjeta = new QComboBox(this);
    vTarjeta->addItems({"Visa", "MasterCard"});
    vTitular = edit("vTitular");
    vNoTarjeta = edit("vNoTarjeta");
    vVento = new QDateEdit(this);
    vVento->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    vAprobacion = edit("vAprobacion");
    vTjaMonto = edit("vTjaMonto");
    p->addRow(QStringLiteral("Tarjeta:"), vTarjeta);
    p->addRow(QStringLiteral("Ttiular:"), vTitular);
    p->addRow(QStringLiteral("No. de Tarjeta:"), vNoTarjeta);
    p->addRow(QStringLiteral("Vencimiento:"), vVento);
    p->addRow(QStringLiteral("No. de Aprobación:"), vAprobacion);
    p->addRow(QStringLiteral("Importe:"), vTjaMonto);
    p = pagina(QStringLiteral("<F9>Vales"));
    vEmisor = edit("vEmisor");
    vVales = edit("vVales");
    vValMonto = edit("vValMonto");
    p->addRow(QStringLiteral("Emisor de Vale:"), vEmisor);
    p->addRow(QStringLiteral("Cantidad de Vales:"), vVales);
    p->addRow(QStringLiteral("Monto Total:"), vValMonto);
    p = pagina(QStringLiteral("<F10>Dólares"));
    vTipoCambio = edit("vTipoCambio");
    vDolares = edit("vDolares");
    vDolMonto = edit("vDolMonto", true);
    p->addRow(QStringLiteral("Tipo de Cambio:"), vTipoCambio);
    p->addRow(QStringLiteral("Monto en Dólares:"), vDolares);
    p->addRow(QStringLiteral("Pesos M.N.:"), vDolMonto);
    raiz->addWidget(paginas);

    auto* gi = new QGroupBox(QStringLiteral("Importes"), this);
    auto* fi = new QFormLayout(gi);
    vAcumulado = edit("vAcumulado", true);
    vCambio = edit("vCambio", true);
    fi->addRow(QStringLiteral("Acumulado:"), vAcumulado);
    fi->addRow(QStringLiteral("Cambio:"), vCambio);
    raiz->addWidget(gi);

    auto* gf = new QGroupBox(this);
    gf->setObjectName(QStringLiteral("grupoFormaPago"));
    auto* ff = new QFormLayout(gf);
    cxDBLookupComboBox1 = new QComboBox(this);
    cxNumCtaPago = new QLineEdit(this);
    cxCondPago = new QComboBox(this);
    cxCondPago->addItems({QStringLiteral("Pago en una sola exhibición"), QStringLiteral("Pago en Parcialidades o diferido")});
    cxCondPago->setEnabled(false);
    ff->addRow(QStringLiteral("Forma de Pago:"), cxDBLookupComboBox1);
    ff->addRow(QStringLiteral("Num. Cta:"), cxNumCtaPago);
    ff->addRow(QStringLiteral("Método de Pago:"), cxCondPago);
    raiz->addWidget(gf);
    connect(cxNumCtaPago, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) cxNumCtaPago->setText(t.toUpper());
    });

    Button1 = new QPushButton(QStringLiteral("Aceptar"), this);
    raiz->addWidget(Button1);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    montosPagina_[0] = vPago;
    montosPagina_[1] = vChqMonto;
    montosPagina_[2] = vTjaMonto;
    montosPagina_[3] = vValMonto;
    montosPagina_[4] = vDolares;
    MapaTeclas* k = teclas();
    k->setEsc(MapaTeclas::Accion::Anterior);
    const Qt::Key fs[] = {Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9, Qt::Key_F10};
    for (int i = 0; i < 5; ++i) {
        QLineEdit* campo = montosPagina_[i];
        k->setAccion(QKeyCombination(fs[i]), [this, i, campo] {
            paginas->setCurrentIndex(i);
            campo->setFocus();
        });
        for (auto t : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab})
            k->setTecla(campo, QKeyCombination(t), [this, campo] {
                if (campo == vTjaMonto) saleTarjeta();
                montoCapturado(campo);
            });
        connect(campo, &QLineEdit::textEdited, this, [this] { Button1->setEnabled(false); });
    }
}

void TdFmaPgoC2::alMostrar()
{
    for (QLineEdit* e : {vPago, vChqMonto, vTjaMonto, vValMonto, vTipoCambio, vDolares, vDolMonto})
        e->setText(QStringLiteral("0"));
    for (QLineEdit* e : {vIden, vCuenta, vCheque, vTitular, vNoTarjeta, vEmisor}) e->clear();
    vAprobacion->setText(QStringLiteral("0"));
    vVales->setText(QStringLiteral("0"));
    vChFecha->setDate(reloj::hoy());
    vVento->setDate(reloj::hoy());
    vBanco->setCurrentIndex(0);
    vTarjeta->setCurrentIndex(0);
    paginas->setCurrentIndex(0);
    vPago->setFocus();
    comision_ = {};

    const auto cli = pagos::formaAplicable(pagos::formaDelCliente(bd(), instal, codCliente), instal.FEVersion);
    metodoPago = cli.metodoPago;
    numCtaPago = cli.numCtaPago;
    const bool sat = instal.FEVersion >= 4 && (tipoDocto == 600 || tipoDocto == 300004);
    llenaFormas(cxDBLookupComboBox1,
                pagos::formasDePago(bd(), instal, sat ? pagos::FiltroFormas::ConClaveSat : pagos::FiltroFormas::Todas),
                !sat);
    int propuesta = 0;
    if (metodoPago >= 1)
        propuesta = metodoPago;
    else if (instal.FEVersion > 3)
        propuesta = instal.fmaPgoCont;
    eligeForma(cxDBLookupComboBox1, propuesta);
    cxNumCtaPago->setText(numCtaPago.trimmed());
    findChild<QGroupBox*>(QStringLiteral("grupoFormaPago"))->setVisible(instal.FEUsar != 0);
    cxNumCtaPago->setVisible(instal.FEVersion < 4);
    cxCondPago->setVisible(instal.FEVersion == 4);
    calculaMontos();
}

pagos::CobroContado TdFmaPgoC2::cobro() const
{
    pagos::CobroContado c;
    c.efectivo = num(vPago);
    c.chIdent = vIden->text();
    c.chBanco = vBanco->currentText();
    c.chCuenta = vCuenta->text();
    c.chCheque = vCheque->text();
    c.chFecha = entero(vChFecha->date());
    c.chMonto = num(vChqMonto);
    c.tjMarca = vTarjeta->currentText();
    c.tjTitular = vTitular->text();
    c.tjNumero = vNoTarjeta->text();
    c.tjVence = entero(vVento->date());
    c.tjAprobacion = vAprobacion->text().trimmed().toLongLong();
    c.tjMonto = num(vTjaMonto);
    c.vaEmisor = vEmisor->text();
    c.vaCantidad = vVales->text().trimmed().toInt();
    c.vaMonto = num(vValMonto);
    c.tipoCambio = num(vTipoCambio);
    c.dolares = num(vDolares);
    c.dolPesos = num(vDolMonto);
    return c;
}

void TdFmaPgoC2::calculaMontos()
{
    montos_ = pagos::calculaMontos(cobro(), montoPagar, comision_.comision);
    if (num(vDolares) > 0) vDolMonto->setText(QString::number(montos_.pesos, 'g', 15));
    vAcumulado->setText(miles(montos_.acumulado));
    vAPagar->setText(miles(montos_.aPagar));
    vCambio->setText(montos_.cambio);
}

void TdFmaPgoC2::montoCapturado(QLineEdit* campo)
{
    Button1->setEnabled(false);
    calculaMontos();
    if (!montos_.falta) {
        Button1->setEnabled(true);
        Button1->setFocus();
        return;
    }
    int i = 0;
    while (i < 5 && montosPagina_[i] != campo) ++i;
    const int sig = (i + 1) % 5;
    paginas->setCurrentIndex(sig);
    montosPagina_[sig]->setFocus();
    montosPagina_[sig]->selectAll();
}

void TdFmaPgoC2::saleTarjeta()
{
    if (!instal.ComBancAvtivar) return;
    const QString art = instal.ComBancCodArt.trimmed().toUpper();
    FbQuery q(bd());
    cPNombres nombres(q);
    const pagos::Comision c =
        pagos::calculaComision(num(vTjaMonto), comision_, instal, nombres.dameImpto1(art), nombres.dameImpto2(art));
    const double neto = num(vTjaMonto) - comision_.comision;
    if (!c.aplica()) {
        comision_ = {};
        vTjaMonto->setText(QString::number(neto, 'g', 15));
        calculaMontos();
        return;
    }
    if (mensajes::muestra(pagos::preguntaComision(c, instal), QStringLiteral("Comisión Bancaria"),
                          mensajes::Tipo::Advertencia, mensajes::Botones::SiNo)
        != mensajes::Si) {
        comision_ = {};
        vTjaMonto->setText(QString::number(neto, 'g', 15));
        vTjaMonto->setFocus();
        calculaMontos();
        return;
    }
    comision_ = c;
    vTjaMonto->setText(QString::number(neto + c.comision, 'g', 15));
    calculaMontos();
}

bool TdFmaPgoC2::Button1Click()
{
    const int forma = formaElegida(cxDBLookupComboBox1);
    if ((tipoDocto == 600 || tipoDocto == 300004) && instal.FEVersion == 4 && forma == 0) {
        mensajes::advierte(QStringLiteral("Favor de indicar una forma de pago valida"));
        return false;
    }
    if (instal.FEUsar != 0 && !cxNumCtaPago->text().trimmed().isEmpty()) {
        QString malo;
        const auto limpio = pagos::limpiaCuenta(cxNumCtaPago->text(), &malo);
        if (!limpio) {
            mensajes::advierte(pagos::mensajeCuenta(malo), QStringLiteral("No. de Cuenta incorrecta"));
            cxNumCtaPago->setFocus();
            return false;
        }
        cxNumCtaPago->setText(*limpio);
    }
    calculaMontos();
    if (montos_.falta) return false;
    auto u = unidadExterior ? std::make_unique<UnidadTrabajo>(*unidadExterior) : std::make_unique<UnidadTrabajo>(bd());
    try {
        pagos::grabaCobro(*u, {tipoDocto, serie, noDocto}, cobro(), montos_.cambioNumero, comision_, UsuarioActual);
        u->commit();
    } catch (const FbError& e) {
        // In the caller's unit the failure makes the caller's commit refuse the document.
        if (unidadExterior) u->deshace();
        mensajes::error(QStringLiteral("No se guardó la forma de pago: %1").arg(e.mensaje()));
        return false;
    }
    metodoPago = forma;
    numCtaPago = cxNumCtaPago->text().trimmed();
    accept();
    return true;
}

void TdFmaPgoC2::closeEvent(QCloseEvent* e)
{
    if (result() != Ok && montos_.falta && instal.restPermitirRegresaraFactura == 0) {
        e->ignore();
        return;
    }
    PantallaModal::closeEvent(e);
}

// ================================================================ credit

TdPgoCredC2::TdPgoCredC2(QWidget* padre) : PantallaModal(padre)
{
    setObjectName(QStringLiteral("TdPgoCredC2"));
    setWindowTitle(QStringLiteral("Pago a Crédito"));
    auto* raiz = new QVBoxLayout(this);
    paginas = new QTabWidget(this);
    raiz->addWidget(paginas);

    auto* normal = new QWidget(paginas);
    auto* fn = new QFormLayout(normal);
    vDiasCN = new QSpinBox(this);
    vDiasCN->setRange(0, 9999);
    cxFecVto = new QLabel(this);
    cxLMensajeSAT = new QLabel(QStringLiteral("Segun las disposiciones del SAT, las facturas PUE tienen vencimiento el "
                                              "dia 17 de mes siguiente."),
                               this);
    cxLMensajeSAT->setWordWrap(true);
    cxLMensajeSAT->hide();
    bContinuaCN = new QPushButton(QStringLiteral("Continuar"), this);
    fn->addRow(QStringLiteral("Días a Crédito:"), vDiasCN);
    fn->addRow(QStringLiteral("Fec. Vencimiento:"), cxFecVto);
    fn->addRow(cxLMensajeSAT);
    fn->addRow(bContinuaCN);
    paginas->addTab(normal, QStringLiteral("Normal"));

    auto* plazos = new QWidget(paginas);
    auto* vp = new QVBoxLayout(plazos);
    auto* fp = new QFormLayout();
    vNoPagos = new QSpinBox(this);
    vNoPagos->setRange(1, 9999);
    vPeriodo = new QComboBox(this);
    vPeriodo->addItems({"Semanal", "Decenal", "Catorcenal", "Quincenal", "Mensual", "Bimestral"});
    vTasa = new QDoubleSpinBox(this);
    vTasa->setRange(0, 1000);
    vCapitaliza = new QRadioButton(QStringLiteral("Capitaliza"), this);
    vFijo = new QRadioButton(QStringLiteral("Fijo"), this);
    auto* modo = new QHBoxLayout();
    modo->addWidget(vCapitaliza);
    modo->addWidget(vFijo);
    vFecPrimerPago = new QDateEdit(this);
    vFecPrimerPago->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    vAnticipo = new QDoubleSpinBox(this);
    vAnticipo->setRange(0, 1e12);
    bCalculaPagos = new QPushButton(QStringLiteral("Calcular Pagos"), this);
    fp->addRow(QStringLiteral("No. de Pagos:"), vNoPagos);
    fp->addRow(QStringLiteral("Periodicidad:"), vPeriodo);
    fp->addRow(QStringLiteral("Tasa Anual:"), vTasa);
    fp->addRow(modo);
    fp->addRow(QStringLiteral("Primer Pago:"), vFecPrimerPago);
    fp->addRow(QStringLiteral("Anticipo:"), vAnticipo);
    fp->addRow(bCalculaPagos);
    vp->addLayout(fp);
    DBGrid1 = new QTableWidget(0, 4, this);
    DBGrid1->setHorizontalHeaderLabels({"Pago", "Fecha Vto.", "Intereses", "Capital"});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    vp->addWidget(DBGrid1);
    auto* tot = new QFormLayout();
    txtIntereses = new QLabel(this);
    txtCapital = new QLabel(this);
    txtNivelados = new QLabel(this);
    auto* totales = new QHBoxLayout();
    totales->addWidget(txtIntereses);
    totales->addWidget(txtCapital);
    tot->addRow(QStringLiteral("Totales:"), totales);
    tot->addRow(QStringLiteral("Pagos Nivelados:"), txtNivelados);
    vp->addLayout(tot);
    auto* abajo = new QHBoxLayout();
    auto* impresion = new QTabWidget(this);
    auto* pImp = new QWidget(impresion);
    auto* lImp = new QHBoxLayout(pImp);
    bImprimir = new QPushButton(QStringLiteral("Imprimir Calendario de Pagos"), this);
    lImp->addWidget(bImprimir);
    impresion->addTab(pImp, QStringLiteral("Impresión"));
    auto* pConf = new QWidget(impresion);
    auto* lConf = new QFormLayout(pConf);
    auto* filaFormato = new QHBoxLayout();
    cxFormato = new QComboBox(this);
    cxFormato->addItem(QStringLiteral("QUENVAR DE SONORA S. DE R.L. DE C.V."));
    cxGFormato = new QPushButton(QStringLiteral("..."), this);
    filaFormato->addWidget(cxFormato);
    filaFormato->addWidget(cxGFormato);
    lConf->addRow(QStringLiteral("Formato:"), filaFormato);
    impresion->addTab(pConf, QStringLiteral("Configuración"));
    vp->addWidget(impresion);
    connect(cxGFormato, &QPushButton::clicked, this, [this] {
        TIniFirebird(EmpresaActual, &bd())
            .WriteString(QStringLiteral("Formatos Predefinidos (%1)").arg(UsuarioActual),
                         QStringLiteral("Calendario de pagos Crédito"), QString::number(cxFormato->currentIndex()));
    });
    bContinuaCP = new QPushButton(QStringLiteral("Continuar"), this);
    bContinuaCP->setEnabled(false);
    abajo->addStretch();
    abajo->addWidget(bContinuaCP);
    vp->addLayout(abajo);
    paginas->addTab(plazos, QStringLiteral("A Plazos"));

    auto* gf = new QGroupBox(this);
    gf->setObjectName(QStringLiteral("grupoFormaPago"));
    auto* ff = new QFormLayout(gf);
    cxDBLookupComboBox1 = new QComboBox(this);
    cxNumCtaPago = new QLineEdit(this);
    cxNumCtaPago->setMaxLength(4);
    cxNumCtaPago->hide();
    cxCondPago = new QComboBox(this);
    cxCondPago->addItems({QStringLiteral("Pago en una sola exhibición"), QStringLiteral("Pago en Parcialidades o diferido")});
    ff->addRow(QStringLiteral("Forma  de Pago:"), cxDBLookupComboBox1);
    ff->addRow(QStringLiteral("Método de Pago:"), cxCondPago);
    raiz->addWidget(gf);

    connect(vDiasCN, &QSpinBox::valueChanged, this, [this] { cambiaDias(); });
    connect(cxCondPago, &QComboBox::currentIndexChanged, this, [this](int i) {
        activaFormaPago(i);
        eligeForma(cxDBLookupComboBox1, 0);
        cambiaDias();
    });
    connect(bContinuaCN, &QPushButton::clicked, this, [this] { bContinuaCNClick(); });
    connect(bCalculaPagos, &QPushButton::clicked, this, [this] { bCalculaPagosClick(); });
    connect(bContinuaCP, &QPushButton::clicked, this, [this] { bContinuaCPClick(); });
    connect(bImprimir, &QPushButton::clicked, this, [this] {
        if (calendario_.plazos.empty())
            mensajes::advierte(QStringLiteral("Atención, calcule los pagos antes de imprimir el calendario de pagos."),
                               QStringLiteral("Calcule pagos"));
        else
            prnHalvane001(tipoDocto, serie, noDocto);
    });
    teclas()->setEsc(MapaTeclas::Accion::Anterior);
    for (auto t : {Qt::Key_Return, Qt::Key_Enter})
        teclas()->setTecla(vDiasCN, QKeyCombination(t), [this] { bContinuaCNClick(); });
}

void TdPgoCredC2::activaFormaPago(int metodo)
{
    llenaFormas(cxDBLookupComboBox1,
                pagos::formasDePago(bd(), instal,
                                    metodo == 1 ? pagos::FiltroFormas::SinClaveSat : pagos::FiltroFormas::ConClaveSat),
                true);
    int propuesta = 0;
    if (metodoPago > 0 && cxDBLookupComboBox1->findData(metodoPago) >= 0)
        propuesta = metodoPago;
    else if (metodoPago > 0 || instal.FEVersion > 3)
        propuesta = instal.fmaPgoCred;
    eligeForma(cxDBLookupComboBox1, propuesta);
}

void TdPgoCredC2::alMostrar()
{
    paginas->setCurrentIndex(0);
    vFecPrimerPago->setDate(reloj::hoy());
    calendario_ = {};
    DBGrid1->setRowCount(0);
    FbQuery q(bd());
    cPNombres n(q);
    vDiasCN->setValue(n.dameDiasCredito(codCliente));
    diasBloqueados_ = !Administrador
                      && Derechos::valor(QStringLiteral("Desbloquear dias de credito en facturación")).toUpper().startsWith('N');
    vDiasCN->setEnabled(!diasBloqueados_);
    const int formato = TIniFirebird(EmpresaActual, &bd())
                            .ReadString(QStringLiteral("Formatos Predefinidos (%1)").arg(UsuarioActual),
                                        QStringLiteral("Calendario de pagos Crédito"), QStringLiteral("0"))
                            .toInt();
    cxFormato->setCurrentIndex(formato >= 0 && formato < cxFormato->count() ? formato : 0);
    const auto cli = pagos::formaDelCliente(bd(), instal, codCliente);
    metodoPago = cli.metodoPago;
    numCtaPago = cli.numCtaPago;
    cxCondPago->blockSignals(true);
    cxCondPago->setCurrentIndex(1);
    cxCondPago->blockSignals(false);
    activaFormaPago(1);
    cxNumCtaPago->setText(numCtaPago);
    findChild<QGroupBox*>(QStringLiteral("grupoFormaPago"))->setVisible(instal.FEUsar != 0);
    cambiaDias();
}

void TdPgoCredC2::cambiaDias()
{
    const int vence = pagos::sumaDias(fechaDocto, vDiasCN->value());
    cxFecVto->setText(fecha(vence).toString(QStringLiteral("dd/MM/yyyy")));
    cxLMensajeSAT->setVisible(tipoDocto == 600 && cxCondPago->currentIndex() == 0
                              && vence > pagos::sumaDias(fechaDocto, pagos::diasMaximosFecVto(fechaDocto)));
}

bool TdPgoCredC2::validaCuenta()
{
    if (instal.FEUsar == 0 || cxNumCtaPago->text().trimmed().isEmpty()) return true;
    QString malo;
    const auto limpio = pagos::limpiaCuenta(cxNumCtaPago->text(), &malo);
    if (!limpio) {
        mensajes::advierte(pagos::mensajeCuenta(malo), QStringLiteral("No. de Cuenta incorrecta"));
        return false;
    }
    cxNumCtaPago->setText(*limpio);
    return true;
}

double TdPgoCredC2::totalDocumento(double* retenciones, int* divisa, double* tCambio, double* enganche,
                                   double* fletes, double* otros)
{
    FbQuery q(bd());
    cPNombres n(q);
    double ret = 0, otrosImp = 0;
    try {
        FbTransaction tr(bd(), FbTransaction::Modo::SoloLectura);
        FbQuery r(bd(), &tr);
        r.setSQL(QStringLiteral("select coalesce(Retencion, 0) + coalesce(Retencion2, 0) from %1 where Tipo=:TIPO and "
                                "Serie=:SERIE and NoDocto=:NODOCTO")
                     .arg(instal.nombreTabla(QStringLiteral("DOCTO_"))));
        r.paramByName(QStringLiteral("TIPO")).set(tipoDocto);
        r.paramByName(QStringLiteral("SERIE")).setString(serie.trimmed().isEmpty() ? QStringLiteral(" ") : serie.trimmed());
        r.paramByName(QStringLiteral("NODOCTO")).set(noDocto);
        r.open();
        if (!r.eof()) ret = r.field(0).asDouble();
        r.close();
        // other taxes add to the charge, other withholdings take from it
        r.setSQL(QStringLiteral("select coalesce(sum(case when c.Tipo=0 then o.Impto1 else 0 end), 0) - "
                                "coalesce(sum(case when c.Tipo=1 then o.Impto1 else 0 end), 0) from %1 o join %2 c on "
                                "c.Codigo=o.Codigo where o.Tipo=:TIPO and o.Serie=:SERIE and o.NoDocto=:NODOCTO")
                     .arg(instal.nombreTabla(QStringLiteral("OTIMP_")), instal.nombreTabla(QStringLiteral("CATOI_"))));
        r.paramByName(QStringLiteral("TIPO")).set(tipoDocto);
        r.paramByName(QStringLiteral("SERIE")).setString(serie.trimmed().isEmpty() ? QStringLiteral(" ") : serie.trimmed());
        r.paramByName(QStringLiteral("NODOCTO")).set(noDocto);
        r.open();
        if (!r.eof()) otrosImp = r.field(0).asDouble();
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    }
    n.sumaDocumento(tipoDocto, noDocto, serie);
    double tPagar = 0;
    try {
        tPagar = n.FieldByName(QStringLiteral("TPagar")).asDouble();
        if (divisa) *divisa = n.FieldByName(QStringLiteral("DoctoDivisa")).asInteger();
        if (tCambio) *tCambio = n.FieldByName(QStringLiteral("DoctoTCambio")).asDouble();
    } catch (const std::exception&) {
        tPagar = 0;   // a document without lines owes nothing
    }
    if (enganche) *enganche = instal.concCCAbonAnticipos != 0 ? 0 : n.enganche;
    if (fletes) *fletes = n.dameTotalFletes(tipoDocto, serie, noDocto);
    if (otros) *otros = otrosImp;
    if (retenciones) *retenciones = ret;
    return tPagar;
}

bool TdPgoCredC2::graba(const std::vector<pagos::MovimientoCredito>& movs)
{
    pagos::Credito c;
    c.docto = {tipoDocto, serie, noDocto};
    c.cliente = codCliente;
    c.fecha = fechaDocto;
    c.prefijoRef = prefijoRef;
    auto u = unidadExterior ? std::make_unique<UnidadTrabajo>(*unidadExterior) : std::make_unique<UnidadTrabajo>(bd());
    try {
        pagos::grabaCredito(*u, c, movs);
        u->commit();
    } catch (const FbError& e) {
        if (unidadExterior) u->deshace();
        mensajes::error(QStringLiteral("No se guardó el crédito: %1").arg(e.mensaje()));
        return false;
    }
    return true;
}

bool TdPgoCredC2::bContinuaCNClick()
{
    double ret = 0, engancheDocto = 0, fletes = 0, otros = 0, tCambio = 1;
    int divisa = 0;
    const double tPagar = totalDocumento(&ret, &divisa, &tCambio, &engancheDocto, &fletes, &otros);
    const int forma = formaElegida(cxDBLookupComboBox1);
    if (instal.FEUsar != 0) {
        if ((tipoDocto == 600 || tipoDocto == 300004) && instal.FEVersion >= 4 && forma == 0) {
            mensajes::advierte(QStringLiteral("Favor de indicar una forma de pago valida"));
            return false;
        }
        if (!validaCuenta()) return false;
        const int maximo = pagos::diasMaximosFecVto(fechaDocto);
        if (tipoDocto == 600 && instal.restAjustaFecVtoPUEFacCredito != 0 && cxCondPago->currentIndex() == 0
            && vDiasCN->value() > maximo) {
            if (diasBloqueados_) {
                vDiasCN->setValue(maximo);
            } else if (mensajes::muestra(QStringLiteral("Los dias de credito supera lo permitido por el SAT, desea "
                                                        "continuar?"),
                                         QStringLiteral("Dias superados..."), mensajes::Tipo::Advertencia,
                                         mensajes::Botones::SiNo)
                       != mensajes::Si) {
                vDiasCN->setValue(maximo);
                return false;
            }
        }
    }
    diasCredito = vDiasCN->value();
    pagos::Credito c;
    c.docto = {tipoDocto, serie, noDocto};
    c.fecha = fechaDocto;
    c.divisa = divisa;
    c.tCambio = tCambio;
    const double monto = tPagar - ret + otros - engancheDocto + fletes;
    auto nota = [this](const QString& texto, const QString& datos) {
        if (DMValdrik && DMValdrik->logActividad)
            DMValdrik->logActividad->guardaRegistro(1, texto, objectName(), 0, datos, tipoDocto, serie, noDocto);
    };
    nota(QStringLiteral("Guardando Credito 1"), QString::number(codCliente));
    const int vence = pagos::sumaDias(fechaDocto, diasCredito);
    const QString ref = prefijoRef + serie.trimmed() + QString::number(noDocto);
    nota(QStringLiteral("Guardando Credito 2"),
         QString::asprintf("%s - %d - %d - %s - %d - %d - %d - %d - %f - %f - %s", qPrintable(ref), fechaDocto,
                           codCliente, qPrintable(serie.trimmed() + QString::number(noDocto)), 0, vence,
                           pagos::conceptoCredito(tipoDocto, instal), divisa, monto, tCambio,
                           qPrintable(QStringLiteral("Crédito Normal por %1 Días").arg(diasCredito))));
    if (!graba(pagos::movimientosNormal(c, instal, diasCredito, monto, anticipo))) return false;
    nota(QStringLiteral("Guardando Credito 3"), QString());
    metodoPago = forma;
    numCtaPago = cxNumCtaPago->text().trimmed();
    condPago = cxCondPago->currentIndex();
    accept();
    return true;
}

void TdPgoCredC2::bCalculaPagosClick()
{
    double ret = 0;
    const double tPagar = totalDocumento(&ret, nullptr, nullptr, nullptr, nullptr, nullptr);
    const double financiado = tPagar - ret - vAnticipo->value();
    const pagos::Interes modo = vFijo->isChecked()         ? pagos::Interes::Fijo
                                : vCapitaliza->isChecked() ? pagos::Interes::Capitaliza
                                                           : pagos::Interes::Ninguno;
    calendario_ = pagos::calculaPlazos(financiado, vNoPagos->value(), vTasa->value(), modo,
                                       pagos::diasPeriodo(vPeriodo->currentIndex()), entero(vFecPrimerPago->date()));
    DBGrid1->setRowCount(static_cast<int>(calendario_.plazos.size()));
    for (int r = 0; r < DBGrid1->rowCount(); ++r) {
        const auto& p = calendario_.plazos[static_cast<size_t>(r)];
        DBGrid1->setItem(r, 0, new QTableWidgetItem(QString::number(p.pago)));
        DBGrid1->setItem(r, 1, new QTableWidgetItem(fecha(p.fecVto).toString(QStringLiteral("dd/MM/yyyy"))));
        DBGrid1->setItem(r, 2, new QTableWidgetItem(miles(p.intereses)));
        DBGrid1->setItem(r, 3, new QTableWidgetItem(miles(p.capital)));
    }
    txtIntereses->setText(miles(calendario_.sumaIntereses));
    txtCapital->setText(miles(calendario_.sumaCapital));
    txtNivelados->setText(miles(calendario_.pagoNivelado));
    bContinuaCP->setEnabled(true);
}

bool TdPgoCredC2::bContinuaCPClick()
{
    if (!validaCuenta()) return false;
    if (calendario_.plazos.empty()) {
        mensajes::advierte(QStringLiteral("Atención, no se han calculado pagos, verifique."),
                           QStringLiteral("Falta Calcular Pagos"));
        bCalculaPagos->setFocus();
        return false;
    }
    pagos::Credito c;
    c.docto = {tipoDocto, serie, noDocto};
    c.fecha = fechaDocto;
    if (!graba(pagos::movimientosPlazos(c, instal, calendario_, vAnticipo->value()))) return false;
    metodoPago = formaElegida(cxDBLookupComboBox1);
    numCtaPago = cxNumCtaPago->text().trimmed();
    condPago = cxCondPago->currentIndex();
    diasCredito = 0;
    accept();
    return true;
}

void TdPgoCredC2::closeEvent(QCloseEvent* e)
{
    if (result() != Ok && instal.restPermitirRegresaraFactura == 0) {
        e->ignore();
        return;
    }
    if (DMValdrik && DMValdrik->logActividad)
        DMValdrik->logActividad->guardaRegistro(
            1, QStringLiteral("Cerrando Pantalla de Credito: %1").arg(result() == Ok ? "mrOk" : "Otro resultado"),
            objectName(), 0, QString::number(codCliente), tipoDocto, serie, noDocto);
    PantallaModal::closeEvent(e);
}

std::unique_ptr<TrPgoCredHalvane> TdPgoCredC2::preparaCalendario(int tipo, const QString& serieDoc, int folio)
{
    double ret = 0;
    const int tipoAntes = tipoDocto;
    const QString serieAntes = serie;
    const int folioAntes = noDocto;
    tipoDocto = tipo;
    serie = serieDoc;
    noDocto = folio;
    const double financiado = totalDocumento(&ret, nullptr, nullptr, nullptr, nullptr, nullptr) - ret - vAnticipo->value();
    tipoDocto = tipoAntes;
    serie = serieAntes;
    noDocto = folioAntes;
    const int ultimo = calendario_.plazos.empty() ? 0 : calendario_.plazos.back().fecVto;
    const QString ref = pagos::referenciaPago(instal.PrefijoID, instal.restUsarCodigoSucursal != 0, instal.codSucursal,
                                              codCliente, folio, ultimo, calendario_.pagoNivelado);
    auto r = std::make_unique<TrPgoCredHalvane>(instal);
    const QImage logo(instal.LogoRepo);
    if (!instal.LogoRepo.isEmpty() && !logo.isNull()) r->QRImage1->setImagen(logo);
    r->codBarra->setTexto(ref);
    r->referencia->setTexto(ref);
    FbQuery q(bd());
    cPNombres n(q);
    QString nombre = n.poneCliente(codCliente);
    for (const auto& p : calendario_.plazos) {
        TablaMemoria& t = r->MDMovtos;
        t.append();
        t.fieldByName(QStringLiteral("SERIE")).set(serieDoc.trimmed());
        t.fieldByName(QStringLiteral("NODOCTO")).set(folio);
        t.fieldByName(QStringLiteral("CLIENTE")).set(codCliente);
        t.fieldByName(QStringLiteral("NOMCLIENTE")).set(nombre);
        t.fieldByName(QStringLiteral("PGONIVELADO")).set(calendario_.pagoNivelado);
        t.fieldByName(QStringLiteral("PRESTAMO")).set(financiado);
        t.fieldByName(QStringLiteral("FECHAPRESTAMO")).set(fechaDocto);
        t.fieldByName(QStringLiteral("FECVTOGRAL")).set(ultimo);
        t.fieldByName(QStringLiteral("PLAZO")).set(p.pago);
        t.fieldByName(QStringLiteral("FECVTO")).set(p.fecVto);
        t.fieldByName(QStringLiteral("MNIMPORTE")).set(p.intereses + p.capital);
        t.fieldByName(QStringLiteral("MNMONTOINTERES")).set(p.intereses);
        t.fieldByName(QStringLiteral("MNCAPITAL")).set(p.capital);
        t.post();
    }
    r->MDMovtos.first();
    return r;
}

void TdPgoCredC2::prnHalvane001(int tipo, const QString& serieDoc, int folio)
{
    preparaCalendario(tipo, serieDoc, folio)->PreviewModal();
}
