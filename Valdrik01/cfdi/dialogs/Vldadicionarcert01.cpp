#include "cfdi/dialogs/Vldadicionarcert01.h"

#include "cfdi/VldCFD.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/MapaTeclas.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLineEdit* soloLectura(QWidget* padre)
{
    auto* e = new QLineEdit(padre);
    e->setReadOnly(true);
    return e;
}

QString fechaHora(const QDateTime& t)
{
    return cfdi::Certificados::fechaHora(t.date().toString(QStringLiteral("yyyyMMdd")).toLong(),
                                         t.time().toString(QStringLiteral("HHmmss")).toLong());
}

}  // namespace

TdAdicionarCert01::TdAdicionarCert01(QWidget* padre) : PantallaModal(padre)
{
    setWindowTitle(QStringLiteral("Adicionar Certificado"));
    auto* forma = new QFormLayout;
    cxArchivoCer = new QLineEdit(this);
    cxArchivoKey = new QLineEdit(this);
    cxPassword = new QLineEdit(this);
    cxPassword->setEchoMode(QLineEdit::Password);
    auto* botonCer = new QToolButton(this);
    botonCer->setText(QStringLiteral("..."));
    auto* botonKey = new QToolButton(this);
    botonKey->setText(QStringLiteral("..."));
    const auto conBoton = [this](QLineEdit* e, QToolButton* b) {
        auto* fila = new QHBoxLayout;
        fila->addWidget(e, 1);
        fila->addWidget(b);
        return fila;
    };
    forma->addRow(QStringLiteral("Archivo CER:"), conBoton(cxArchivoCer, botonCer));
    forma->addRow(QStringLiteral("Archivo KEY:"), conBoton(cxArchivoKey, botonKey));
    forma->addRow(QStringLiteral("Password:"), cxPassword);

    btnValidar = new QPushButton(QStringLiteral("Validar"), this);
    btnAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(btnValidar);
    botones->addWidget(btnAceptar);

    auto* resultados = new QFormLayout;
    cxNoSerie = soloLectura(this);
    cxRFC = soloLectura(this);
    cxSonPares = soloLectura(this);
    cxFechaInicio = soloLectura(this);
    cxFechaFin = soloLectura(this);
    cxTipo = soloLectura(this);
    cxRazonSocial = soloLectura(this);
    cxObservaciones = new QPlainTextEdit(this);
    cxObservaciones->setMaximumHeight(70);
    resultados->addRow(QStringLiteral("No. Serie:"), cxNoSerie);
    resultados->addRow(QStringLiteral("RFC Certificado:"), cxRFC);
    resultados->addRow(QStringLiteral("Son Pares:"), cxSonPares);
    resultados->addRow(QStringLiteral("Fecha Inicio:"), cxFechaInicio);
    resultados->addRow(QStringLiteral("Fecha Fin:"), cxFechaFin);
    resultados->addRow(QStringLiteral("Tipo Certificado:"), cxTipo);
    resultados->addRow(QStringLiteral("Razón Social:"), cxRazonSocial);
    resultados->addRow(QStringLiteral("Observaciones:"), cxObservaciones);

    cxErrores = new QPlainTextEdit(this);
    cxErrores->setReadOnly(true);
    cxErrores->setMaximumHeight(90);
    cxErrores->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cxErrores->setStyleSheet(QStringLiteral("color: #a00000;"));
    cxErrores->hide();

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(forma);
    todo->addLayout(botones);
    todo->addLayout(resultados);
    todo->addWidget(cxErrores);
    resize(620, 480);

    connect(botonCer, &QToolButton::clicked, this,
            [=, this] { buscaArchivo(cxArchivoCer, QStringLiteral("Certificados (*.cer)"), cxArchivoKey); });
    connect(botonKey, &QToolButton::clicked, this,
            [=, this] { buscaArchivo(cxArchivoKey, QStringLiteral("Archivo Key (*.key)"), cxPassword); });
    connect(btnValidar, &QPushButton::clicked, this, &TdAdicionarCert01::validar);
    connect(btnAceptar, &QPushButton::clicked, this, &TdAdicionarCert01::aceptar);
    for (QWidget* w : {static_cast<QWidget*>(cxArchivoCer), static_cast<QWidget*>(cxArchivoKey),
                       static_cast<QWidget*>(cxPassword)}) {
        teclas()->setTecla(w, QKeyCombination(Qt::Key_Tab), MapaTeclas::Accion::Siguiente);
        teclas()->setTecla(w, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Anterior);
    }
    btnAceptar->setEnabled(false);
}

TdAdicionarCert01::~TdAdicionarCert01() = default;

void TdAdicionarCert01::alMostrar()
{
    btnAceptar->setEnabled(validacion_.puedeAgregar());
}

void TdAdicionarCert01::buscaArchivo(QLineEdit* destino, const QString& filtro, QWidget* siguiente)
{
    const QString archivo = QFileDialog::getOpenFileName(this, windowTitle(), destino->text(), filtro);
    if (!archivo.isEmpty()) destino->setText(archivo);
    siguiente->setFocus();
}

void TdAdicionarCert01::validar()
{
    btnValidar->setEnabled(false);
    cxErrores->hide();
    cxErrores->clear();
    for (QLineEdit* e : {cxNoSerie, cxRFC, cxSonPares, cxFechaInicio, cxFechaFin, cxTipo, cxRazonSocial})
        e->clear();
    cfdi::Certificados certificados(*baseDatos, nombreTabla);
    validacion_ = certificados.valida(cxArchivoCer->text(), cxArchivoKey->text(),
                                      cxPassword->text(), rfcSistema);
    if (validacion_.archivosExisten)
        cxSonPares->setText(validacion_.sonPares ? QStringLiteral("Son Pares")
                                                 : QStringLiteral("NO SON PARES"));
    if (validacion_.info) {
        const infoCertificado& i = *validacion_.info;
        cxNoSerie->setText(i.noSerie);
        cxRazonSocial->setText(i.nombre);
        cxRFC->setText(i.rfc);
        cxFechaInicio->setText(fechaHora(i.fechaInicio));
        cxFechaFin->setText(fechaHora(i.fechaFin));
        cxTipo->setText(i.tipo);
    }
    if (!validacion_.mensajes.isEmpty()) {
        cxErrores->setPlainText(validacion_.mensajes.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        cxErrores->show();
    }
    btnAceptar->setEnabled(validacion_.puedeAgregar());
    btnValidar->setEnabled(true);
}

void TdAdicionarCert01::aceptar()
{
    if (!validacion_.puedeAgregar()) return;
    try {
        cfdi::Certificados certificados(*baseDatos, nombreTabla);
        certificados.agrega(validacion_, cxArchivoCer->text(), cxArchivoKey->text(),
                            cxPassword->text(),
                            cxObservaciones->toPlainText().replace(QLatin1Char('\n'),
                                                                    QStringLiteral("\r\n")));
    } catch (const cfdi::ErrorCfdi& e) {
        // Nothing was written; the user may correct and try again, or close.
        mensajes::error(e.mensaje(), windowTitle());
        return;
    }
    accept();
}
