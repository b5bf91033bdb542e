#include "cfdi/dialogs/VldCFDOrbalen03.h"

#include "cfdi/VldCFD.h"
#include "cfdi/VldOSSLFunc01.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "runtime/TIniFirebird.h"
#include "settings/Vldinsta.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QString kSeccion = QStringLiteral("Orbalen02");

QLineEdit* soloLectura(QWidget* padre)
{
    auto* e = new QLineEdit(padre);
    e->setReadOnly(true);
    return e;
}

}  // namespace

TdCFDOrbalen03::TdCFDOrbalen03(QWidget* padre) : PantallaModal(padre)
{
    setWindowTitle(QStringLiteral("Proveedor: Orbalen Software S.A. de C.V.(Timbrado)"));
    navegacion = new QListWidget(this);
    navegacion->addItem(QStringLiteral("Opciones"));
    navegacion->item(0)->setFlags(Qt::NoItemFlags);
    QFont negrita = navegacion->item(0)->font();
    negrita.setBold(true);
    navegacion->item(0)->setFont(negrita);
    navegacion->addItem(QStringLiteral("Envio"));
    navegacion->addItem(QStringLiteral("Configuración"));
    navegacion->setFixedWidth(150);

    auto* datos = new QGroupBox(QStringLiteral("Datos de documento"), this);
    cxSerie = soloLectura(datos);
    cxNoDocto = soloLectura(datos);
    cxNoDocto->setText(QStringLiteral("0"));
    auto* filaDatos = new QHBoxLayout(datos);
    filaDatos->addWidget(new QLabel(QStringLiteral("Serie:"), datos));
    filaDatos->addWidget(cxSerie);
    filaDatos->addWidget(new QLabel(QStringLiteral("No. de documento:"), datos));
    filaDatos->addWidget(cxNoDocto);

    cxModalidad = new QLabel(QStringLiteral("Atención, configure la modalidad para timbrar el documento."), this);
    QFont f = cxModalidad->font();
    f.setBold(true);
    cxModalidad->setFont(f);

    // Sending page.
    auto* envio = new QWidget(this);
    dxLGProceso = new QGroupBox(QStringLiteral("Procesos de Timbrado"), envio);
    cxStatus = soloLectura(dxLGProceso);
    cxRespuesta = soloLectura(dxLGProceso);
    cxMensajes = new QPlainTextEdit(dxLGProceso);
    cxMensajes->setReadOnly(true);
    cxVerDetalle = new QPushButton(QStringLiteral("Mostrar Detalle"), dxLGProceso);
    auto* formaProceso = new QFormLayout(dxLGProceso);
    formaProceso->addRow(QStringLiteral("Estado:"), cxStatus);
    formaProceso->addRow(QStringLiteral("Respuesta:"), cxRespuesta);
    formaProceso->addRow(QStringLiteral("Mensajes:"), cxMensajes);
    formaProceso->addRow(QString(), cxVerDetalle);
    grupoBruto = new QGroupBox(QStringLiteral("Datos en bruto"), envio);
    cxBruto = new QPlainTextEdit(grupoBruto);
    cxBruto->setReadOnly(true);
    (new QVBoxLayout(grupoBruto))->addWidget(cxBruto);
    grupoBruto->hide();
    auto* columnaEnvio = new QVBoxLayout(envio);
    columnaEnvio->setContentsMargins(0, 0, 0, 0);
    columnaEnvio->addWidget(dxLGProceso, 1);
    columnaEnvio->addWidget(grupoBruto, 1);

    // Settings page.
    auto* config = new QWidget(this);
    auto* ambiente_ = new QGroupBox(QStringLiteral("Ambiente de conexion a utlizar"), config);
    cxIntUsar = new QRadioButton(QStringLiteral("Usar ambiente de pruebas"), ambiente_);
    cxProdUsar = new QRadioButton(QStringLiteral("Usar ambiente real"), ambiente_);
    cxIntegracion = new QLineEdit(ambiente_);
    cxProduccion = new QLineEdit(ambiente_);
    cxIntegracion->hide();
    cxProduccion->hide();
    auto* colAmbiente = new QVBoxLayout(ambiente_);
    colAmbiente->addWidget(cxIntUsar);
    colAmbiente->addWidget(cxIntegracion);
    colAmbiente->addWidget(cxProdUsar);
    colAmbiente->addWidget(cxProduccion);
    auto* soap = new QGroupBox(QStringLiteral("SOAPAction"), config);
    cxSAIntegracion = new QLineEdit(soap);
    cxSAProduccion = new QLineEdit(soap);
    auto* formaSoap = new QFormLayout(soap);
    formaSoap->addRow(QStringLiteral("Integración:"), cxSAIntegracion);
    formaSoap->addRow(QStringLiteral("Producción:"), cxSAProduccion);
    soap->hide();
    auto* colConfig = new QVBoxLayout(config);
    colConfig->setContentsMargins(0, 0, 0, 0);
    colConfig->addWidget(ambiente_);
    colConfig->addWidget(soap);
    colConfig->addStretch(1);

    paginas = new QStackedWidget(this);
    paginas->addWidget(envio);
    paginas->addWidget(config);

    // Cancellation parameters.
    dxLCGCancelacion = new QGroupBox(QStringLiteral("Parametros de Cancelación"), this);
    cxMotivo = new QComboBox(dxLCGCancelacion);
    for (const auto& m : cfdi::motivosCancelacion()) cxMotivo->addItem(m.second, m.first);
    cxMotivo->setCurrentIndex(-1);
    cxRelacionSerie = new QLineEdit(dxLCGCancelacion);
    cxRelacionNoDocto = new QLineEdit(dxLCGCancelacion);
    cxRelacionUUID = soloLectura(dxLCGCancelacion);
    auto* formaCanc = new QFormLayout(dxLCGCancelacion);
    formaCanc->addRow(QStringLiteral("Motivo:"), cxMotivo);
    auto* filaRel = new QHBoxLayout;
    filaRel->addWidget(new QLabel(QStringLiteral("Serie:"), dxLCGCancelacion));
    filaRel->addWidget(cxRelacionSerie);
    filaRel->addWidget(new QLabel(QStringLiteral("No. Docto:"), dxLCGCancelacion));
    filaRel->addWidget(cxRelacionNoDocto);
    filaRel->addWidget(new QLabel(QStringLiteral("UUID:"), dxLCGCancelacion));
    filaRel->addWidget(cxRelacionUUID, 2);
    formaCanc->addRow(filaRel);
    for (QLineEdit* e : {cxRelacionSerie, cxRelacionNoDocto, cxRelacionUUID}) e->setEnabled(false);
    dxLCGCancelacion->hide();

    cxEnviar = new QPushButton(QStringLiteral("Enviar datos"), this);
    cxCancelar = new QPushButton(QStringLiteral("Cancelar CFDI"), this);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cxEnviar);
    botones->addWidget(cxCancelar);

    auto* derecha = new QVBoxLayout;
    derecha->addWidget(datos);
    derecha->addWidget(cxModalidad);
    derecha->addWidget(paginas, 1);
    derecha->addWidget(dxLCGCancelacion);
    derecha->addLayout(botones);
    auto* todo = new QHBoxLayout(this);
    todo->addWidget(navegacion);
    todo->addLayout(derecha, 1);
    resize(820, 600);

    connect(navegacion, &QListWidget::currentRowChanged, this, [this](int fila) {
        if (fila >= 1) paginas->setCurrentIndex(fila - 1);
    });
    connect(cxVerDetalle, &QPushButton::clicked, this, [this] {
        const bool ver = !grupoBruto->isVisible();
        grupoBruto->setVisible(ver);
        cxVerDetalle->setText(ver ? QStringLiteral("Ocultar Detalle") : QStringLiteral("Mostrar Detalle"));
    });
    connect(cxIntUsar, &QRadioButton::toggled, this, [this] { actualizaModalidad(); });
    connect(cxProdUsar, &QRadioButton::toggled, this, [this] { actualizaModalidad(); });
    connect(cxEnviar, &QPushButton::clicked, this, [this] { cxEnviarClick(); });
    connect(cxCancelar, &QPushButton::clicked, this, [this] { cxCancelarClick(); });
    connect(cxMotivo, &QComboBox::currentIndexChanged, this, [this] { motivoCambiado(); });
    connect(cxRelacionNoDocto, &QLineEdit::textChanged, this, [this] { relacionCambiada(); });
}

TdCFDOrbalen03::~TdCFDOrbalen03() = default;

void TdCFDOrbalen03::actualizaModalidad()
{
    cxSAIntegracion->setEnabled(cxIntUsar->isChecked());
    cxSAProduccion->setEnabled(cxProdUsar->isChecked());
    if (cxIntUsar->isChecked()) {
        cxModalidad->setText(QStringLiteral("El documento se timbrará en modalidad Integración, no será valido ante el SAT."));
        cxModalidad->setStyleSheet(QStringLiteral("color: red"));
    } else if (cxProdUsar->isChecked()) {
        cxModalidad->setText(QStringLiteral("El documento se timbrará en modalidad Producción, será valido ante el SAT."));
        cxModalidad->setStyleSheet(QStringLiteral("color: green"));
    }
}

void TdCFDOrbalen03::leeConfig()
{
    if (baseDatos) {
        TIniFirebird ini(EmpresaActual, baseDatos);
        const int usar = ini.ReadInteger(kSeccion, QStringLiteral("AmbienteUsar"), 1);
        cxIntUsar->setChecked(usar == 0);
        cxProdUsar->setChecked(usar == 1);
        cxIntegracion->setText(ini.ReadString(kSeccion, QStringLiteral("urlIntegracion"), servicio.direccion));
        cxProduccion->setText(ini.ReadString(kSeccion, QStringLiteral("urlProduccion"), servicio.direccion));
        cxSAIntegracion->setText(ini.ReadString(kSeccion, QStringLiteral("SoapActionUrlInt"), servicio.espacio));
        cxSAProduccion->setText(ini.ReadString(kSeccion, QStringLiteral("SoapActionUrlProd"), servicio.espacio));
    } else {
        cxProdUsar->setChecked(true);
    }
    actualizaModalidad();
    paginas->setCurrentIndex(0);
}

void TdCFDOrbalen03::guardaConfig()
{
    ambiente = cxIntUsar->isChecked() ? 0 : 1;
    if (!baseDatos) return;
    TIniFirebird ini(EmpresaActual, baseDatos);
    ini.WriteInteger(kSeccion, QStringLiteral("AmbienteUsar"), ambiente);
    ini.WriteString(kSeccion, QStringLiteral("urlIntegracion"), cxIntegracion->text().trimmed());
    ini.WriteString(kSeccion, QStringLiteral("urlProduccion"), cxProduccion->text().trimmed());
    ini.WriteString(kSeccion, QStringLiteral("SoapActionUrlInt"), cxSAIntegracion->text().trimmed());
    ini.WriteString(kSeccion, QStringLiteral("SoapActionUrlProd"), cxSAProduccion->text().trimmed());
}

void TdCFDOrbalen03::alMostrar()
{
    leeConfig();
    cxCancelar->setVisible(modoCancelacion);
    cxEnviar->setVisible(!modoCancelacion);
    dxLGProceso->setTitle(modoCancelacion ? QStringLiteral("Proceso de Cancelación de CFDI")
                                          : QStringLiteral("Proceso de Timbrado"));
    (modoCancelacion ? cxCancelar : cxEnviar)->setFocus();
}

void TdCFDOrbalen03::enviarTimbrado()
{
    resultado = QStringLiteral("False");
    mensajeError.clear();
    timbre = cfdi::DatosTimbre();
    retorno = cfdi::retornoTimbrado();
    codigoQR.clear();
    ambiente = cxIntUsar->isChecked() ? 0 : 1;
    cxStatus->setText(QStringLiteral("Enviando Timbrado..."));
    cfdi::OficinaFoliosSoap s(servicio);
    const bool retencion = tipoDocto == cfdi::tipodoc::Retenciones;
    try {
        if (retencion)
            retorno = ambiente == 0 ? s.timbrarRetencionTest(RFCFiscal, xmlEnviar) : s.timbrarRetencion(RFCFiscal, xmlEnviar);
        else
            retorno = ambiente == 0 ? s.timbrarCFDTest(RFCFiscal, xmlEnviar) : s.timbrarCFD(RFCFiscal, xmlEnviar);
    } catch (const cfdi::ErrorCfdi& e) {
        resultado = QStringLiteral("false");
        mensajeError = e.mensaje();
        return;
    }
    cxStatus->setText(QStringLiteral("Datos recibidos..."));
    cxRespuesta->clear();
    cxMensajes->appendPlainText(cxStatus->text());
    cxBruto->setPlainText(QString::fromUtf8(retorno.xmlTimbrado));
    try {
        timbre = leeRespuesta(retorno.xmlTimbrado, retencion);
    } catch (const cfdi::ErrorCfdi& e) {
        mensajeError = e.mensaje();
        cxStatus->setText(resultado);
        return;
    }
    uuid = timbre.uuid;
    codigoQR = certFunciones().dameQRCode(textoQR(timbre, retencion).toUtf8());
    resultado = QStringLiteral("true");
    cxStatus->setText(resultado);
}

cfdi::DatosTimbre TdCFDOrbalen03::leeRespuesta(const QByteArray& xml, bool retencion) const
{
    return cfdi::leeTimbre(xml, retencion);
}

QString TdCFDOrbalen03::textoQR(const cfdi::DatosTimbre& t, bool retencion) const
{
    return cfdi::textoQR(t, retencion);
}

void TdCFDOrbalen03::cxEnviarClick()
{
    QElapsedTimer reloj;
    reloj.start();
    cxEnviar->setEnabled(false);
    guardaConfig();
    cxStatus->clear();
    cxRespuesta->clear();
    cxMensajes->clear();
    cxBruto->clear();
    enviarTimbrado();
    const qint64 s = reloj.elapsed() / 1000;
    cxMensajes->appendPlainText(QStringLiteral("%1:%2:%3")
                                    .arg(s / 3600, 2, 10, QLatin1Char('0'))
                                    .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
                                    .arg(s % 60, 2, 10, QLatin1Char('0')));
    if (resultado.toUpper() == QLatin1String("TRUE")) {
        cxStatus->setText(QStringLiteral("Generación Terminada"));
        cxRespuesta->setText(QStringLiteral("Timbrado"));
        if (mensajes::pregunta(QStringLiteral("¿Desea regresar a Facturación?"), QStringLiteral("Confirmación"))) {
            cxEnviar->setEnabled(true);
            accept();
            return;
        }
    } else {
        cxRespuesta->setText(QStringLiteral("++ Error ++"));
        cxMensajes->appendPlainText(mensajeError);
    }
    cxEnviar->setEnabled(true);
}

void TdCFDOrbalen03::setMotivo(const QString& codigo)
{
    cxMotivo->setCurrentIndex(cxMotivo->findData(codigo.trimmed()));
}

void TdCFDOrbalen03::motivoCambiado()
{
    const bool conRelacion = cxMotivo->currentData().toString().trimmed() == QLatin1String("01");
    for (QLineEdit* e : {cxRelacionSerie, cxRelacionNoDocto, cxRelacionUUID}) {
        e->setEnabled(conRelacion);
        if (conRelacion) e->clear();
    }
}

void TdCFDOrbalen03::relacionCambiada()
{
    if (!baseDatos) return;
    try {
        cxRelacionUUID->setText(cfdi::dameUUIDCFDI(*baseDatos, instal, tipoDoctoCancelar, cxRelacionSerie->text().trimmed(),
                                                   cxRelacionNoDocto->text().trimmed().toLong()));
    } catch (const FbError& e) {
        cxRelacionUUID->clear();
        cxMensajes->appendPlainText(e.mensaje());
    }
}

void TdCFDOrbalen03::cxCancelarClick()
{
    guardaConfig();
    cxMensajes->clear();
    cxBruto->clear();
    cxMensajes->appendPlainText(QStringLiteral("UUID: ") + uuid);
    cxMensajes->appendPlainText(QStringLiteral("RFC Emisor: ") + rfcEmisor);
    cfdi::SolicitudCancelacion s;
    s.tipoDocto = tipoDocto;
    s.tipoDoctoCancelar = tipoDoctoCancelar;
    s.serie = cxSerie->text();
    s.noDocto = cxNoDocto->text().trimmed().toLong();
    s.uuid = uuid;
    s.rfcEmisor = rfcEmisor;
    s.motivo = cxMotivo->currentData().toString();
    s.relacionSerie = cxRelacionSerie->text();
    s.relacionNoDocto = cxRelacionNoDocto->text().trimmed().toLong();
    s.relacionUUID = cxRelacionUUID->text().trimmed();
    s.archivoPFX = archivoPFX;
    s.passwordPFX = passwordPFX;
    if (!baseDatos) return;
    cfdi::OficinaFoliosSoap servicioSoap(servicio);
    const cfdi::ResultadoCancelacion r = cfdi::cancela(servicioSoap, *baseDatos, instal, s);
    acuse = r.acuse;
    cxMensajes->appendPlainText(r.mensaje);
    if (r.cancelado) {
        cxStatus->setText(QStringLiteral("Cancelación Terminada Correctamente"));
        resultado = QStringLiteral("TRUE");
        if (mensajes::pregunta(QStringLiteral("¿Desea regresar al Mantenimiento?"), QStringLiteral("Pregunta"))) accept();
        return;
    }
    resultado = QStringLiteral("FALSE");
    if (!r.enProceso) cxRespuesta->setText(r.mensaje);
}

void TdCFDOrbalen03::done(int r)
{
    // However the window is closed, the caller sees OK exactly when the last stamping
    // or cancellation succeeded.
    guardaConfig();
    PantallaModal::done(resultado.toUpper() == QLatin1String("TRUE") ? Ok : Cancelar);
}
