#include "cfdi/dialogs/Vldmanttocerts01.h"

#include "cfdi/VldCFD.h"
#include "cfdi/dialogs/Vldadicionarcert01.h"
#include "platform/grid/GridDatos.h"
#include "platform/reloj/Reloj.h"
#include "platform/ui/Mensajes.h"

#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

QLineEdit* soloLectura(QWidget* padre)
{
    auto* e = new QLineEdit(padre);
    e->setReadOnly(true);
    return e;
}

}  // namespace

TdManttoCerts01::TdManttoCerts01(QWidget* padre) : Pantalla(padre)
{
    setWindowTitle(QStringLiteral("Mantenimiento a Certificados"));
    modelo = new QStandardItemModel(0, 8, this);
    modelo->setHorizontalHeaderLabels({QStringLiteral("No. Serie"), QStringLiteral("Fecha Inicio"),
                                       QStringLiteral("Fecha Fin"), QStringLiteral("RFC"),
                                       QStringLiteral("Tipo Cer."), QStringLiteral("Status"),
                                       QStringLiteral("Fecha Revoc."), QStringLiteral("Hora Revoc.")});
    grid = new GridDatos(this);
    grid->setModelo(modelo);
    grid->vista()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->vista()->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->vista()->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->vista()->setColumnHidden(6, true);
    grid->vista()->setColumnHidden(7, true);
    grid->vista()->horizontalHeader()->setStretchLastSection(true);

    auto* detalles = new QGroupBox(QStringLiteral("Detalles"), this);
    auto* forma = new QFormLayout(detalles);
    cxNoSerie = soloLectura(detalles);
    cxRFC = soloLectura(detalles);
    cxRazonSocial = soloLectura(detalles);
    cxTipo = soloLectura(detalles);
    cxObservaciones = new QPlainTextEdit(detalles);
    cxObservaciones->setReadOnly(true);
    cxObservaciones->setMaximumHeight(60);
    cxFechaInicio = soloLectura(detalles);
    cxFechaFin = soloLectura(detalles);
    cxFechaRevo = soloLectura(detalles);
    forma->addRow(QStringLiteral("No. Serie:"), cxNoSerie);
    forma->addRow(QStringLiteral("RFC:"), cxRFC);
    forma->addRow(QStringLiteral("Razon Social:"), cxRazonSocial);
    forma->addRow(QStringLiteral("Tipo Certificado:"), cxTipo);
    forma->addRow(QStringLiteral("Observaciones:"), cxObservaciones);
    forma->addRow(QStringLiteral("Fecha Inicio:"), cxFechaInicio);
    forma->addRow(QStringLiteral("Fecha Fin:"), cxFechaFin);
    forma->addRow(QStringLiteral("Fecha y Hora Revocación:"), cxFechaRevo);

    btnBajarCer = new QPushButton(QStringLiteral("Bajar Archivo CER"), this);
    btnBajarKey = new QPushButton(QStringLiteral("Bajar Archivo KEY"), this);
    btnBajarPfx = new QPushButton(QStringLiteral("Bajar Archivo PFX"), this);
    btnAdicionar = new QPushButton(QStringLiteral("Adicionar Certificado"), this);
    btnBorrar = new QPushButton(QStringLiteral("Borrar Certificado"), this);
    btnRevocar = new QPushButton(QStringLiteral("Revocar Certificado"), this);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {btnBajarCer, btnBajarKey, btnBajarPfx, btnAdicionar, btnBorrar, btnRevocar})
        botones->addWidget(b);
    botones->addStretch(1);

    gbRevocacion = new QGroupBox(QStringLiteral("Revocación de Certificado"), this);
    auto* rev = new QHBoxLayout(gbRevocacion);
    cxFechaRevocacion = new QDateEdit(gbRevocacion);
    cxFechaRevocacion->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    cxFechaRevocacion->setCalendarPopup(true);
    cxHoraRevocacion = new QTimeEdit(gbRevocacion);
    cxHoraRevocacion->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    btnRevocarConfirma = new QPushButton(QStringLiteral("Revocar"), gbRevocacion);
    btnRevocarCancela = new QPushButton(QStringLiteral("Cancelar"), gbRevocacion);
    auto* fForma = new QFormLayout;
    fForma->addRow(QStringLiteral("Fecha:"), cxFechaRevocacion);
    auto* hForma = new QFormLayout;
    hForma->addRow(QStringLiteral("Hora:"), cxHoraRevocacion);
    rev->addLayout(fForma);
    rev->addLayout(hForma);
    rev->addWidget(btnRevocarConfirma);
    rev->addWidget(btnRevocarCancela);
    rev->addStretch(1);
    gbRevocacion->hide();

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(botones);
    todo->addWidget(grid, 1);
    todo->addWidget(gbRevocacion);
    todo->addWidget(detalles);
    resize(1000, 620);

    connect(grid->vista()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { muestraDetalle(); });
    connect(btnBajarCer, &QPushButton::clicked, this, [this] {
        guardaArchivo(QStringLiteral("ARCHIVOCER"), QStringLiteral("Archivos CER (*.cer)"), QStringLiteral("cer"));
    });
    connect(btnBajarKey, &QPushButton::clicked, this, [this] {
        guardaArchivo(QStringLiteral("ARCHIVOKEY"), QStringLiteral("Archivos KEY (*.key)"), QStringLiteral("key"));
    });
    connect(btnBajarPfx, &QPushButton::clicked, this, [this] {
        guardaArchivo(QStringLiteral("PFX"), QStringLiteral("Archivos PFX (*.pfx)"), QStringLiteral("pfx"));
    });
    connect(btnAdicionar, &QPushButton::clicked, this, [this] {
        TdAdicionarCert01 d(this);
        d.nombreTabla = nombreTabla;
        d.rfcSistema = rfcSistema;
        d.baseDatos = baseDatos;
        d.exec();
        preparaQuery();
    });
    connect(btnBorrar, &QPushButton::clicked, this, &TdManttoCerts01::borrar);
    connect(btnRevocar, &QPushButton::clicked, this, [this] {
        const QDateTime ahora = reloj::ahora();
        cxFechaRevocacion->setDate(ahora.date());
        cxHoraRevocacion->setTime(ahora.time());
        gbRevocacion->show();
    });
    connect(btnRevocarCancela, &QPushButton::clicked, gbRevocacion, &QWidget::hide);
    connect(btnRevocarConfirma, &QPushButton::clicked, this, &TdManttoCerts01::revocar);
}

TdManttoCerts01::~TdManttoCerts01() = default;

void TdManttoCerts01::alMostrar()
{
    preparaQuery();
}

void TdManttoCerts01::preparaQuery()
{
    filas_ = baseDatos ? cfdi::Certificados(*baseDatos, nombreTabla).lista()
                       : std::vector<cfdi::FilaCertificado>();
    modelo->removeRows(0, modelo->rowCount());
    for (const cfdi::FilaCertificado& f : filas_) {
        const bool inactivo = f.textoStatus() == QStringLiteral("INACTIVO");
        QString hora = QStringLiteral(" ");
        if (f.horaRevo >= 1)
            hora = QStringLiteral("%1:%2:%3")
                       .arg(f.horaRevo / 10000, 2, 10, QLatin1Char('0'))
                       .arg(f.horaRevo / 100 % 100, 2, 10, QLatin1Char('0'))
                       .arg(f.horaRevo % 100, 2, 10, QLatin1Char('0'));
        QList<QStandardItem*> fila{
            new QStandardItem(f.noSerie),
            new QStandardItem(cfdi::Certificados::fechaCorta(f.fecIni)),
            new QStandardItem(cfdi::Certificados::fechaCorta(f.fecFin)),
            new QStandardItem(f.rfc),
            new QStandardItem(f.textoTipo()),
            new QStandardItem(f.textoStatus()),
            new QStandardItem(inactivo ? cfdi::Certificados::fechaCorta(f.fecRevo) : QString()),
            new QStandardItem(hora)};
        modelo->appendRow(fila);
    }
    grid->vista()->resizeColumnsToContents();
    const bool hay = !filas_.empty();
    for (QPushButton* b : {btnBajarCer, btnBajarKey, btnBajarPfx, btnBorrar}) b->setEnabled(hay);
    if (hay) seleccionaFila(0);
    muestraDetalle();
}

void TdManttoCerts01::seleccionaFila(int fila)
{
    grid->vista()->setCurrentIndex(modelo->index(fila, 0));
    muestraDetalle();
}

QString TdManttoCerts01::seleccionado() const
{
    const int fila = grid->vista()->currentIndex().row();
    return fila >= 0 && fila < static_cast<int>(filas_.size()) ? filas_[fila].noSerie : QString();
}

void TdManttoCerts01::muestraDetalle()
{
    const int fila = grid->vista()->currentIndex().row();
    for (QLineEdit* e : {cxNoSerie, cxRFC, cxRazonSocial, cxTipo, cxFechaInicio, cxFechaFin, cxFechaRevo})
        e->clear();
    cxObservaciones->clear();
    if (fila < 0 || fila >= static_cast<int>(filas_.size())) return;
    const cfdi::FilaCertificado& f = filas_[fila];
    cxNoSerie->setText(f.noSerie);
    cxRFC->setText(f.rfc);
    cxRazonSocial->setText(f.razonSocial);
    cxTipo->setText(f.textoTipo());
    cxObservaciones->setPlainText(f.observaciones);
    cxFechaInicio->setText(cfdi::Certificados::fechaHora(f.fecIni, f.horaIni));
    cxFechaFin->setText(cfdi::Certificados::fechaHora(f.fecFin, f.horaFin));
    if (f.textoStatus() != QStringLiteral("ACTIVO"))
        cxFechaRevo->setText(cfdi::Certificados::fechaHora(f.fecRevo, f.horaRevo));
}

void TdManttoCerts01::guardaArchivo(const QString& columna, const QString& filtro,
                                    const QString& extension)
{
    if (seleccionado().isEmpty()) return;
    QFileDialog d(this, windowTitle(), QString(), filtro);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(extension);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    bajaArchivo(columna, d.selectedFiles().first());
}

void TdManttoCerts01::bajaArchivo(const QString& columna, const QString& ruta)
{
    const QByteArray bytes = cfdi::Certificados(*baseDatos, nombreTabla).archivo(seleccionado(), columna);
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        mensajes::error(QStringLiteral("No se pudo escribir el archivo %1: %2").arg(ruta, f.errorString()),
                        windowTitle());
    }
}

void TdManttoCerts01::borrar()
{
    if (mensajes::pregunta(QStringLiteral("ESTA SEGURO DE BORRAR LA CONFIGURACION DEL CERTIFICADO?"),
                           QStringLiteral("BORRANDO CERTIFICADO"))) {
        try {
            cfdi::Certificados(*baseDatos, nombreTabla).borra(seleccionado());
        } catch (const cfdi::ErrorCfdi& e) {
            mensajes::error(e.mensaje(), windowTitle());
        }
    }
    preparaQuery();
}

void TdManttoCerts01::revocar()
{
    if (mensajes::muestra(QStringLiteral("Esta seguro de revocar el certificado?"),
                          QStringLiteral("REVOCANDO CERTIFICADO"), mensajes::Tipo::Advertencia,
                          mensajes::Botones::SiNo)
        == mensajes::Si) {
        try {
            cfdi::Certificados(*baseDatos, nombreTabla)
                .revoca(seleccionado(), cxFechaRevocacion->date(), cxHoraRevocacion->time());
            preparaQuery();
            mensajes::informa(QStringLiteral("Revocación realizada correctamente"), windowTitle());
        } catch (const cfdi::ErrorCfdi& e) {
            mensajes::error(e.mensaje(), windowTitle());
        }
    }
    gbRevocacion->hide();
}
