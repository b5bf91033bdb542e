#include "pantallas/TdConReaplic01.h"

#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "platform/thread/Trabajador.h"
#include "platform/ui/Mensajes.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TdConReaplic01* dConReaplic01 = nullptr;

namespace {
QString hhmmss(qint64 segundos)
{
    return QString::asprintf("%02lld:%02lld:%02lld", segundos / 3600, (segundos / 60) % 60, segundos % 60);
}
}  // namespace

TdConReaplic01::TdConReaplic01(QWidget* padre) : PantallaModal(padre)
{
    dConReaplic01 = this;
    setObjectName(QStringLiteral("dConReaplic01"));
    setWindowTitle(QStringLiteral("Reaplicación de Contabilidad"));
    resize(520, 200);
    auto* v = new QVBoxLayout(this);
    auto* g = new QGroupBox(QStringLiteral("Opciones"), this);
    auto* gl = new QHBoxLayout(g);
    gl->addWidget(new QLabel(QStringLiteral("Ejercicio:"), g));
    cbEjercicio = new QComboBox(g);
    cbEjercicio->setObjectName(QStringLiteral("cbEjercicio"));
    cbEjercicio->setEditable(false);
    gl->addWidget(cbEjercicio, 1);
    v->addWidget(g);
    vAvance = new QProgressBar(this);
    vAvance->setObjectName(QStringLiteral("vAvance"));
    vAvance->setValue(0);
    v->addWidget(vAvance);
    auto* fila = new QHBoxLayout();
    fila->addStretch();
    bReaplicar = new QPushButton(QStringLiteral("Reaplicar"), this);
    bReaplicar->setObjectName(QStringLiteral("bReaplicar"));
    fila->addWidget(bReaplicar);
    v->addLayout(fila);
    panelEstado = new QLabel(this);
    panelEstado->setObjectName(QStringLiteral("panelEstado"));
    panelEstado->setFrameShape(QFrame::StyledPanel);
    panelEstado->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    v->addWidget(panelEstado);
    connect(bReaplicar, &QPushButton::clicked, this, &TdConReaplic01::bReaplicarClick);
}

TdConReaplic01::~TdConReaplic01()
{
    esperaFin();
    if (dConReaplic01 == this) dConReaplic01 = nullptr;
}

void TdConReaplic01::FormShow()
{
    cbEjercicio->clear();
    try {
        cbEjercicio->addItems(ReaplicaSaldos::nombresEjercicios(*DMValdrik->IBBasesD1, instal));
    } catch (const FbError& e) {
        mensajes::error(e.mensaje(), QStringLiteral("Valdrik"));
    }
    if (cbEjercicio->count() > 0) cbEjercicio->setCurrentIndex(0);
}

void TdConReaplic01::bReaplicarClick()
{
    if (trabajador_) {
        // The run holds still while the question is open: it must not go on writing
        // under a user who is about to stop it.
        trabajador_->pausa();
        bReaplicar->setEnabled(false);
        const bool cancelar = mensajes::muestra(QStringLiteral("¿Está Seguro de Cancelar el Proceso?"),
                                                QStringLiteral("Cancelando..."), mensajes::Tipo::Pregunta,
                                                mensajes::Botones::SiNo, this) == mensajes::Si;
        if (!trabajador_) {
            // it ended while the box was open
            bReaplicar->setEnabled(true);
            return;
        }
        if (cancelar) {
            // The button stays off until the run has ended: a second run must not start
            // while the first one is still rolling back.
            trabajador_->cancela();
        } else {
            trabajador_->reanuda();
            bReaplicar->setEnabled(true);
        }
        return;
    }
    FbDatabase& db = *DMValdrik->IBBasesD1;
    const int ejercicio = ReaplicaSaldos::codigoEjercicio(db, instal, cbEjercicio->currentText());
    const OpcionesReaplicacion op = OpcionesReaplicacion::de(db, instal, ejercicio);
    resultado_ = {};
    bReaplicar->setText(QStringLiteral("Cancelar"));
    QApplication::setOverrideCursor(Qt::BusyCursor);
    vAvance->setValue(0);
    vAvance->show();
    panelEstado->setText(QStringLiteral("Preparando Archivos..."));
    inicio_ = reloj::ahora();
    auto* t = new Trabajador(
        [this, op](Trabajador& yo) {
            resultado_ = ReaplicaSaldos::ejecutaPropia(op, [&yo](int actual, int total) {
                yo.avanza(actual, total, QString());
                return yo.sigue();
            });
        },
        this);
    trabajador_ = t;
    connect(t, &Trabajador::progreso, this, [this](int actual, int total, const QString&) { muestraAvance(actual, total); });
    connect(t, &Trabajador::terminado, this, [this](bool, const QString&) { ThreadEnd(); });
    t->inicia();
}

void TdConReaplic01::muestraAvance(int actual, int total)
{
    vAvance->setMaximum(std::max(total, 1));
    vAvance->setValue(actual);
    if (actual == 0 || actual % 50 != 0) return;
    const qint64 transcurrido = std::max<qint64>(inicio_.secsTo(reloj::ahora()), 0);
    const double porLinea = static_cast<double>(transcurrido) / actual;
    panelEstado->setText(QStringLiteral("Registros Procesados: %1").arg(actual) +
                         QStringLiteral(" de %1 en %2, faltan %3 de %4 ")
                             .arg(total)
                             .arg(hhmmss(transcurrido))
                             .arg(hhmmss(static_cast<qint64>((total - actual) * porLinea)))
                             .arg(hhmmss(static_cast<qint64>(total * porLinea))));
}

void TdConReaplic01::ThreadEnd()
{
    Trabajador* t = trabajador_;
    trabajador_ = nullptr;
    vAvance->hide();
    vAvance->setValue(0);
    bReaplicar->setText(QStringLiteral("Reaplicar"));
    bReaplicar->setEnabled(true);
    QApplication::restoreOverrideCursor();
    using E = ResultadoReaplicacion::Estado;
    if (resultado_.estado == E::Fallido) {
        panelEstado->setText(QStringLiteral("Proceso con errores, no se modificaron los saldos."));
        mensajes::error(QStringLiteral("No se pudo reaplicar la contabilidad, los saldos quedaron como estaban: %1")
                            .arg(resultado_.error),
                        QStringLiteral("Valdrik"));
    } else {
        panelEstado->setText(QStringLiteral("Proceso Terminado, Gracias!"));
        mensajes::muestra(QStringLiteral("Se procesaron %1 registros").arg(resultado_.registros),
                          resultado_.estado == E::Cancelado ? QStringLiteral("Proceso Cancelado")
                                                            : QStringLiteral("Proceso Terminado"),
                          mensajes::Tipo::Informacion, mensajes::Botones::Ok, this);
    }
    if (t) t->deleteLater();
}

void TdConReaplic01::esperaFin()
{
    // The worker's reports are posted to it: delivering them runs the end handler.
    if (Trabajador* t = trabajador_) {
        t->espera();
        QCoreApplication::sendPostedEvents(t);
    }
}

void TdConReaplic01::closeEvent(QCloseEvent* evento)
{
    // Closing during a run cancels it and waits for its rollback: the run reports to
    // this dialog, which must outlive it.
    if (trabajador_) {
        trabajador_->cancela();
        esperaFin();
    }
    PantallaModal::closeEvent(evento);
}
