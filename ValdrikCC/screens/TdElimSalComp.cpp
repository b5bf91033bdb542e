#include "screens/TdElimSalComp.h"

#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "platform/thread/Trabajador.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/EditNumerico.h"
#include "platform/widgets/EditTexto.h"
#include "platform/widgets/FechaNula.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/TDMValdrik.h"
#include "runtime/Vldlog.h"
#include "runtime/Vldrutinas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

const QString kFuente = QStringLiteral("VldCCElimSalComp");

QString hhmmss(qint64 segundos)
{
    return QString::asprintf("%02lld:%02lld:%02lld", segundos / 3600, (segundos / 60) % 60, segundos % 60);
}

void bitacora(const QString& mensaje, const QString& datos, int tipo = 1)
{
    if (DMValdrik && DMValdrik->logActividad)
        DMValdrik->logActividad->guardaRegistro(tipo, mensaje, kFuente, 0, datos, 0, QString(), 0);
}

}  // namespace

PantallaElimSalComp::PantallaElimSalComp(OpcionesEliminacion::Lado lado, QWidget* padre)
    : Pantalla(padre), lado_(lado)
{
    const bool cobrar = lado == OpcionesEliminacion::Lado::Cobrar;
    setWindowTitle(cobrar ? QStringLiteral("Eliminación de Saldos Compensados Cuentas x Cobrar")
                          : QStringLiteral("Eliminación de Saldos Compensados Cuentas x Pagar"));
    resize(760, cobrar ? 560 : 420);
    auto* v = new QVBoxLayout(this);

    auto* datos = new QGroupBox(QStringLiteral("Datos"), this);
    auto* fd = new QFormLayout(datos);
    vFecha = new FechaNula(datos);
    vFecha->setObjectName(QStringLiteral("vFecha"));
    fd->addRow(QStringLiteral("Fecha:"), vFecha);
    vDocControl = new EditMayusculas(datos);
    vDocControl->setObjectName(QStringLiteral("vDocControl"));
    vDocControl->setMaxLength(20);
    fd->addRow(QStringLiteral("Documento control a generar:"), vDocControl);
    auto* filaConcepto = new QHBoxLayout();
    vConcepto = new EditBusqueda(datos);
    vConcepto->setObjectName(QStringLiteral("vConcepto"));
    vConcepto->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), vConcepto));
    vLConcepto = new QLabel(QStringLiteral("*** NO REGISTRADO ***"), datos);
    vLConcepto->setObjectName(QStringLiteral("vLConcepto"));
    vConcepto->setEtiqueta(vLConcepto);
    filaConcepto->addWidget(vConcepto);
    filaConcepto->addWidget(vLConcepto, 1);
    fd->addRow(QStringLiteral("Concepto de abono a generar:"), filaConcepto);
    vObservaciones = new QPlainTextEdit(datos);
    vObservaciones->setObjectName(QStringLiteral("vObservaciones"));
    vObservaciones->setMaximumHeight(60);
    fd->addRow(QStringLiteral("Observaciones:"), vObservaciones);
    v->addWidget(datos);

    auto* rangos = new QGroupBox(QStringLiteral("Rangos de selección"), this);
    auto* fr = new QFormLayout(rangos);
    vClientes = new EditBusqueda(rangos);
    vClientes->setObjectName(QStringLiteral("vClientes"));
    fr->addRow(cobrar ? QStringLiteral("Clientes:") : QStringLiteral("Proveedores:"), vClientes);
    auto* filaSaldo = new QHBoxLayout();
    vSDesde = new EditNumerico(rangos);
    vSDesde->setObjectName(QStringLiteral("vSDesde"));
    vSHasta = new EditNumerico(rangos);
    vSHasta->setObjectName(QStringLiteral("vSHasta"));
    for (EditNumerico* e : {vSDesde, vSHasta}) {
        e->setDecimales(6);
        e->setFormato(QStringLiteral("#,0.00####"));
        e->setRango(-1e12, 1e12);
        e->setValor(0.01);
    }
    filaSaldo->addWidget(vSDesde);
    filaSaldo->addWidget(new QLabel(QStringLiteral("y"), rangos));
    filaSaldo->addWidget(vSHasta);
    filaSaldo->addStretch();
    fr->addRow(cobrar ? QStringLiteral("Compensar cuando saldo de cliente sea entre:")
                      : QStringLiteral("Compensar cuando saldo de proveedor sea entre:"),
               filaSaldo);
    v->addWidget(rangos);

    cuerpo_ = new QWidget(this);
    auto* vc = new QVBoxLayout(cuerpo_);
    vc->setContentsMargins(0, 0, 0, 0);
    v->addWidget(cuerpo_, 1);

    vAvance = new QProgressBar(this);
    vAvance->setObjectName(QStringLiteral("vAvance"));
    vAvance->setValue(0);
    v->addWidget(vAvance);
    auto* filaBoton = new QHBoxLayout();
    filaBoton->addStretch();
    bAplicar = new QPushButton(QStringLiteral("Aplicar Proceso"), this);
    bAplicar->setObjectName(QStringLiteral("bAplicar"));
    filaBoton->addWidget(bAplicar);
    v->addLayout(filaBoton);
    auto* estado = new QHBoxLayout();
    panel0 = new QLabel(this);
    panel1 = new QLabel(this);
    for (QLabel* p : {panel0, panel1}) {
        p->setFrameShape(QFrame::StyledPanel);
        p->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    estado->addWidget(panel0, 1);
    estado->addWidget(panel1, 3);
    v->addLayout(estado);

    vConcepto->setSelector([this, cobrar]() -> std::optional<EditBusqueda::Eleccion> {
        cPNombres* n = DMValdrik ? DMValdrik->pNombres : nullptr;
        if (!n) return std::nullopt;
        try {
            if ((cobrar ? n->buscaCCTipoMov(false) : n->buscaCPTipoMov(false)) != 1) return std::nullopt;
        } catch (const FbError& e) {
            mensajes::error(e.mensaje(), QStringLiteral("Valdrik"));
            return std::nullopt;
        }
        return EditBusqueda::Eleccion{QString::number(cobrar ? n->ccTipoMov : n->cpTipoMov), n->nombre};
    });
    vClientes->setSelector([cobrar]() -> std::optional<EditBusqueda::Eleccion> {
        cPNombres* n = DMValdrik ? DMValdrik->pNombres : nullptr;
        if (!n || (cobrar ? n->selecClientes() : n->selecProveedores()) != 1) return std::nullopt;
        return EditBusqueda::Eleccion{n->seleccion, QString()};
    });
    connect(vConcepto, &QLineEdit::editingFinished, this, &PantallaElimSalComp::vConceptoExit);
    // Each bound pulls the other along so that the range never turns round.
    connect(vSDesde, &EditNumerico::valorCambiado, this, [this](double d) {
        if (vSHasta->valor() < d) vSHasta->setValor(d);
    });
    connect(vSHasta, &EditNumerico::valorCambiado, this, [this](double h) {
        if (vSDesde->valor() > h) vSDesde->setValor(h);
    });
    connect(bAplicar, &QPushButton::clicked, this, [this] { bAplicarClick(); });
    teclas()->setEsc(MapaTeclas::Accion::Anterior);
    teclas()->setTecla(vFecha, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Cierra);
}

void PantallaElimSalComp::FormShow()
{
    vFecha->setFecha(reloj::hoy());
    vFecha->setFocus();
}

void PantallaElimSalComp::vConceptoExit()
{
    cPNombres* n = DMValdrik ? DMValdrik->pNombres : nullptr;
    if (!n) return;
    const int codigo = vConcepto->text().toInt();
    try {
        vLConcepto->setText(lado_ == OpcionesEliminacion::Lado::Cobrar ? n->poneCCTipoMov(codigo)
                                                                        : n->poneCPTipoMov(codigo));
    } catch (const FbError& e) {
        mensajes::error(e.mensaje(), QStringLiteral("Valdrik"));
    }
}

bool PantallaElimSalComp::opciones(OpcionesEliminacion& op)
{
    op = OpcionesEliminacion::de(*DMValdrik->IBBasesD1);
    op.lado = lado_;
    op.fecha = vFecha->fechaEntera();
    op.docControl = vDocControl->text();
    op.concepto = vConcepto->text().toInt();
    op.observaciones = vObservaciones->toPlainText().left(80);
    op.desde = vSDesde->valor();
    op.hasta = vSHasta->valor();
    op.clientes = vClientes->text();
    try {
        op.condicionRango();
    } catch (const ErrorRango& e) {
        mensajes::muestra(e.mensaje(), QStringLiteral("Valdrik"), mensajes::Tipo::Advertencia,
                          mensajes::Botones::Ok, this);
        vClientes->setFocus();
        return false;
    }
    return true;
}

bool PantallaElimSalComp::confirma()
{
    return mensajes::muestra(QStringLiteral("¿Está seguro de aplicar el proceso?\nRango de Saldos:\n%1 hasta %2")
                                 .arg(QString::asprintf("%f", vSDesde->valor()),
                                      QString::asprintf("%f", vSHasta->valor())),
                             QStringLiteral("Valdrik"), mensajes::Tipo::Pregunta, mensajes::Botones::SiNo,
                             this) == mensajes::Si;
}

// Receivables ------------------------------------------------------------------------

TdCCElimSalComp::TdCCElimSalComp(QWidget* padre) : PantallaElimSalComp(OpcionesEliminacion::Lado::Cobrar, padre)
{
    auto* g = new QGroupBox(QStringLiteral("Mensajes"), cuerpo_);
    auto* gl = new QVBoxLayout(g);
    cxMensajes = new QPlainTextEdit(g);
    cxMensajes->setObjectName(QStringLiteral("cxMensajes"));
    cxMensajes->setReadOnly(true);
    gl->addWidget(cxMensajes);
    cuerpo_->layout()->addWidget(g);
}

TdCCElimSalComp::~TdCCElimSalComp() { esperaFin(); }

void TdCCElimSalComp::bAplicarClick()
{
    if (trabajador_) {
        // The run holds still while the question is open.
        trabajador_->pausa();
        const bool cancelar = mensajes::muestra(QStringLiteral("Está Seguro de Cancelar Proceso?"),
                                                QStringLiteral("Cancelando..."), mensajes::Tipo::Error,
                                                mensajes::Botones::SiNo, this) == mensajes::Si;
        if (!trabajador_) return;  // it ended while the box was open
        if (cancelar) {
            trabajador_->cancela();
            bAplicar->setEnabled(false);  // back when the run has ended
        } else {
            trabajador_->reanuda();
        }
        return;
    }
    OpcionesEliminacion op;
    if (!confirma() || !opciones(op)) return;
    bitacora(QStringLiteral("Aplicando Saldos Compensados Iniciando"), bAplicar->text());
    resultado_ = {};
    contador_ = 0;
    inicio_ = reloj::ahora();
    vAvance->setRange(0, 1);
    vAvance->setValue(0);
    auto* t = new Trabajador(
        [this, op](Trabajador& yo) {
            // Each message and step goes to the screen queued; the screen's fields are
            // never touched from here.
            resultado_ = EliminaSaldos::ejecutaPropia(
                op,
                [&yo](int actual, int total) {
                    yo.avanza(actual, total, QString());
                    return yo.sigue();
                },
                [&yo](const QString& texto) { yo.avisa(texto); });
        },
        this);
    trabajador_ = t;
    connect(t, &Trabajador::progreso, this, [this](int a, int total, const QString&) { muestraAvance(a, total); });
    connect(t, &Trabajador::aviso, this, &TdCCElimSalComp::muestraMensaje);
    connect(t, &Trabajador::terminado, this, [this](bool, const QString&) { ThreadEnd(); });
    bAplicar->setText(QStringLiteral("Cancelar"));
    QApplication::setOverrideCursor(Qt::BusyCursor);
    t->inicia();
}

void TdCCElimSalComp::muestraAvance(int actual, int total)
{
    vAvance->setRange(0, std::max(total, 1));
    vAvance->setValue(actual);
    if (++contador_ % 100 != 0) return;
    const qint64 transcurrido = std::max<qint64>(inicio_.secsTo(reloj::ahora()), 0);
    const double porRegistro = static_cast<double>(transcurrido) / contador_;
    panel1->setText(QStringLiteral("Registros Procesados: %1 de %2 en %3, faltan %4 de %5 ")
                        .arg(contador_)
                        .arg(total)
                        .arg(hhmmss(transcurrido),
                             hhmmss(static_cast<qint64>(porRegistro * std::max(total - contador_, 0))),
                             hhmmss(static_cast<qint64>(porRegistro * total))));
}

void TdCCElimSalComp::muestraMensaje(const QString& texto)
{
    cxMensajes->appendPlainText(texto);
    bitacora(texto, bAplicar->text(), 2);
}

void TdCCElimSalComp::ThreadEnd()
{
    Trabajador* t = trabajador_;
    trabajador_ = nullptr;
    bAplicar->setText(QStringLiteral("Aplicar Proceso"));
    bAplicar->setEnabled(true);
    panel0->setText(QStringLiteral("Proceso Terminado, Gracias!"));
    QApplication::restoreOverrideCursor();
    using E = ResultadoEliminacion::Estado;
    QString texto = QStringLiteral("Se eliminaron %1 saldos de %2 en el rango.")
                        .arg(resultado_.eliminados)
                        .arg(resultado_.total);
    if (resultado_.estado == E::Cancelado) texto = QStringLiteral("Proceso cancelado. ") + texto;
    if (resultado_.estado == E::Fallido) texto = QStringLiteral("El proceso no pudo completarse: ") + resultado_.error;
    else if (!resultado_.errores.isEmpty())
        texto += QStringLiteral("\n%1 saldos con error, vea los mensajes.").arg(resultado_.errores.size());
    mensajes::muestra(texto, QStringLiteral("Aplicación terminada"), mensajes::Tipo::Informacion,
                      mensajes::Botones::Ok, this);
    bitacora(QStringLiteral("Aplicando Saldos Compensados Terminadas"), bAplicar->text());
    if (t) t->deleteLater();
}

void TdCCElimSalComp::esperaFin()
{
    if (Trabajador* t = trabajador_) {
        t->espera();
        QCoreApplication::sendPostedEvents(t);
        QCoreApplication::sendPostedEvents(this);
    }
}

void TdCCElimSalComp::closeEvent(QCloseEvent* evento)
{
    // The run reports to this screen, which must outlive it: closing stops it before the
    // next balance (whole balances done stay done).
    if (trabajador_) {
        trabajador_->cancela();
        esperaFin();
    }
    PantallaElimSalComp::closeEvent(evento);
}

// Payables ---------------------------------------------------------------------------

TdCPElimSalComp::TdCPElimSalComp(QWidget* padre) : PantallaElimSalComp(OpcionesEliminacion::Lado::Pagar, padre)
{
}

void TdCPElimSalComp::bAplicarClick()
{
    if (!confirma()) return;
    if (vDocControl->text().trimmed().isEmpty()) {
        mensajes::muestra(QStringLiteral("Es necesario que especifique un Documento Control."),
                          QStringLiteral("Valdrik"), mensajes::Tipo::Error, mensajes::Botones::Ok, this);
        return;
    }
    OpcionesEliminacion op;
    if (!opciones(op)) return;
    panel1->setText(QStringLiteral("Consultado saldos con las rangos solicitados..."));
    panel1->repaint();
    vAvance->setRange(0, 1);
    vAvance->setValue(0);
    resultado_ = EliminaSaldos::ejecuta(*DMValdrik->IBBasesD1, op, [this](int actual, int total) {
        if (actual == 0) {
            vAvance->setRange(0, std::max(total, 1));
            panel1->setText(QStringLiteral("Aplicando proceso..."));
            panel1->repaint();
        }
        vAvance->setValue(actual);
        vAvance->repaint();
        return true;
    });
    if (resultado_.estado == ResultadoEliminacion::Estado::Fallido)
        mensajes::muestra(resultado_.error, QStringLiteral("Valdrik"), mensajes::Tipo::Error,
                          mensajes::Botones::Ok, this);
    panel1->setText(QStringLiteral("Proceso finalizado..."));
    mensajes::muestra(QStringLiteral("Proceso Terminado"), QStringLiteral("Valdrik"), mensajes::Tipo::Error,
                      mensajes::Botones::Ok, this);
    repaint();
}
