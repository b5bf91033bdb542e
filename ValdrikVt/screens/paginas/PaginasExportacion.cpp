#include "screens/paginas/PaginasExportacion.h"

#include "factura/secciones/SeccionAddenda.h"
#include "factura/secciones/SeccionesComun.h"
#include "helpers/Vldponenombres.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/EditNumerico.h"
#include "platform/widgets/FechaNula.h"
#include "platform/widgets/MapaTeclas.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

QWidget* fila(QWidget* campo, QLabel* etiqueta)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(campo, 1);
    l->addWidget(etiqueta, 2);
    return w;
}

EditTexto* texto(const char* nombre, int largo)
{
    auto* e = new EditTexto;
    e->setObjectName(QLatin1String(nombre));
    e->setMaxLength(largo);
    return e;
}

FechaNula* fecha(const char* nombre)
{
    auto* f = new FechaNula;
    f->setObjectName(QLatin1String(nombre));
    return f;
}

}  // namespace

PaginasExportacion::PaginasExportacion(factura::SeccionExportacion& seccion, factura::EncabezadoFactura& encabezado,
                                       cPNombres& nombres, FbDatabase& baseDatos, ClaveActual clave, QObject* padre)
    : QObject(padre), seccion_(seccion), encabezado_(encabezado), nombres_(nombres), baseDatos_(baseDatos),
      clave_(std::move(clave))
{
    construyeExportacion();
    construyeAdicExportacion();

    // The watched fields work the flag out again; the shipping way, the shipping and
    // arrival dates and the tare have no change handler of their own.
    for (EditTexto* e : {static_cast<EditTexto*>(cxAduSal), static_cast<EditTexto*>(cxPtoEntDest), cxIncoterm,
                         static_cast<EditTexto*>(cxLugarExp), cxUbiConIncoterm, cxOrdExp, cxLoteExp,
                         static_cast<EditTexto*>(cxPtoSal), static_cast<EditTexto*>(cxDestino), cxNomBarco,
                         static_cast<EditTexto*>(cxAgeAdu), cxNoFurgon, cxSelloMag, cxCabezal, cxExpSubdivision})
        connect(e, &QLineEdit::textChanged, this, &PaginasExportacion::recalculaDatosExportacion);
    connect(cxFecExp, &FechaNula::fechaCambiada, this, &PaginasExportacion::recalculaDatosExportacion);
    connect(cxCCEMotivoTraslado, &QComboBox::currentIndexChanged, this, &PaginasExportacion::cambio);
    connect(cxGuardaFA, &QPushButton::clicked, this, &PaginasExportacion::cxGuardaFAClick);
}

PaginasExportacion::~PaginasExportacion()
{
    // Pages the screen never placed are still ours.
    for (QWidget* w : {exportacion_.data(), adicExportacion_.data()})
        if (w && !w->parent()) delete w;
}

EditBusqueda* PaginasExportacion::directorio(const char* nombre, QLabel*& etiqueta)
{
    auto* e = new EditBusqueda;
    e->setObjectName(QLatin1String(nombre));
    e->setMaxLength(9);
    etiqueta = new QLabel;
    etiqueta->setObjectName(QStringLiteral("cxL") + QLatin1String(nombre + 2));
    e->setEtiqueta(etiqueta);
    // Customs offices, ports, places, agents and destinations are entries of the whole
    // directory, of any kind.
    e->setSelector([this]() -> std::optional<EditBusqueda::Eleccion> {
        if (nombres_.buscaDirectorio(0, 0) != 1) return std::nullopt;
        return EditBusqueda::Eleccion{QString::number(nombres_.cliPro), nombres_.nombre};
    });
    connect(e, &EditBusqueda::seleccionado, this, [e] {
        e->setFocus(Qt::OtherFocusReason);
        if (QWidget* w = e->nextInFocusChain()) w->setFocus(Qt::TabFocusReason);
    });
    connect(e, &QLineEdit::editingFinished, this, [this, e] { poneNombre(e); });
    return e;
}

void PaginasExportacion::poneNombre(EditBusqueda* campo)
{
    // A code that does not exist stays in the field with the look-up's "not registered".
    const QString codigo = campo->text().trimmed();
    campo->etiqueta()->setText(codigo.isEmpty() ? QString() : nombres_.poneVendedor(codigo.toInt()));
}

void PaginasExportacion::construyeExportacion()
{
    exportacion_ = new QWidget;
    exportacion_->setObjectName(QStringLiteral("tsExportacion"));
    exportacion_->setWindowTitle(QStringLiteral("Exportación"));

    grpAduanas = new QGroupBox(QStringLiteral("Aduanas"));
    grpAduanas->setObjectName(QStringLiteral("grpAduanas"));
    cxAduSal = directorio("cxAduSal", cxLAduSal);
    cxPtoEntDest = directorio("cxPtoEntDest", cxLPtoEntDest);
    cxIncoterm = texto("cxIncoterm", 20);
    cxUbiConIncoterm = texto("cxUbiConIncoterm", 60);
    cxCCEMotivoTraslado = new QComboBox;
    cxCCEMotivoTraslado->setObjectName(QStringLiteral("cxCCEMotivoTraslado"));
    cxCCEMotivoTraslado->addItem(QString(), QString());
    for (const auto& [codigo, nombre] : factura::motivosTraslado()) cxCCEMotivoTraslado->addItem(nombre, codigo);
    auto* fa = new QFormLayout(grpAduanas);
    fa->addRow(QStringLiteral("Aduana de Salida:"), fila(cxAduSal, cxLAduSal));
    fa->addRow(QStringLiteral("Puerto de Entrada al Pais Destino:"), fila(cxPtoEntDest, cxLPtoEntDest));
    fa->addRow(QStringLiteral("INCOTERM:"), cxIncoterm);
    fa->addRow(QStringLiteral("Ubicación Convenida según INCOTERM:"), cxUbiConIncoterm);
    fa->addRow(QStringLiteral("Motivo Traslado:"), cxCCEMotivoTraslado);

    grpExpedicion = new QGroupBox(QStringLiteral("Expedición"));
    grpExpedicion->setObjectName(QStringLiteral("grpExpedicion"));
    cxLugarExp = directorio("cxLugarExp", cxLLugarExp);
    cxFecExp = fecha("cxFecExp");
    cxTaraCam = new EditNumerico;
    cxTaraCam->setObjectName(QStringLiteral("cxTaraCam"));
    cxTaraCam->setFormato(QStringLiteral(",0.00;-,0.00"));
    auto* fe = new QFormLayout(grpExpedicion);
    fe->addRow(QStringLiteral("Lugar de Expedición:"), fila(cxLugarExp, cxLLugarExp));
    fe->addRow(QStringLiteral("Fecha de Expedición:"), cxFecExp);
    fe->addRow(QStringLiteral("Tara Camionera:"), cxTaraCam);

    auto* l = new QHBoxLayout(exportacion_);
    l->addWidget(grpAduanas, 3);
    l->addWidget(grpExpedicion, 2);
}

void PaginasExportacion::construyeAdicExportacion()
{
    adicExportacion_ = new QWidget;
    adicExportacion_->setObjectName(QStringLiteral("tsAdicExportacion"));
    adicExportacion_->setWindowTitle(QStringLiteral("Adic. Exportacion"));

    grpEmbarque = new QGroupBox;
    grpEmbarque->setObjectName(QStringLiteral("grpEmbarque"));
    cxOrdExp = texto("cxOrdExp", 20);
    cxNomBarco = texto("cxNomBarco", 60);
    cxLoteExp = texto("cxLoteExp", 20);
    cxCabezal = texto("cxCabezal", 20);
    cxAgeAdu = directorio("cxAgeAdu", cxLAgeAdu);
    cxViaEmbarque = new QComboBox;
    cxViaEmbarque->setObjectName(QStringLiteral("cxViaEmbarque"));
    cxViaEmbarque->addItems(factura::viasEmbarque());
    cxExpSubdivision = texto("cxExpSubdivision", 1);
    cxNoFurgon = texto("cxNoFurgon", 20);
    cxFecEmb = fecha("cxFecEmb");
    cxSelloMag = texto("cxSelloMag", 20);
    cxPtoSal = directorio("cxPtoSal", cxLPtoSal);
    cxDestino = directorio("cxDestino", cxLDestino);

    auto* izq = new QFormLayout;
    izq->addRow(QStringLiteral("Orden de Exp.:"), cxOrdExp);
    izq->addRow(QStringLiteral("Nom Barco:"), cxNomBarco);
    izq->addRow(QStringLiteral("Lote Exp:"), cxLoteExp);
    izq->addRow(QStringLiteral("Cabezal:"), cxCabezal);
    izq->addRow(QStringLiteral("Ag. Aduanera:"), fila(cxAgeAdu, cxLAgeAdu));
    izq->addRow(QStringLiteral("Vía de Emb.:"), cxViaEmbarque);
    auto* der = new QFormLayout;
    der->addRow(QStringLiteral("Subdivisión:"), cxExpSubdivision);
    der->addRow(QStringLiteral("No. del Furgón:"), cxNoFurgon);
    der->addRow(QStringLiteral("Fec. de Embarque:"), cxFecEmb);
    der->addRow(QStringLiteral("Sello Mag.:"), cxSelloMag);
    der->addRow(QStringLiteral("Puerto de Salida:"), fila(cxPtoSal, cxLPtoSal));
    der->addRow(QStringLiteral("Destino:"), fila(cxDestino, cxLDestino));
    auto* le = new QHBoxLayout(grpEmbarque);
    le->addLayout(izq, 1);
    le->addLayout(der, 1);

    grpFechaArribo = new QGroupBox(QStringLiteral("Fecha de Arribo"));
    grpFechaArribo->setObjectName(QStringLiteral("grpFechaArribo"));
    cxFecArribo = fecha("cxFecArribo");
    cxGuardaFA = new QPushButton(QStringLiteral("Guardar"));
    cxGuardaFA->setObjectName(QStringLiteral("cxGuardaFA"));
    auto* fa = new QFormLayout(grpFechaArribo);
    auto* filaFA = new QHBoxLayout;
    filaFA->addWidget(cxFecArribo);
    filaFA->addWidget(cxGuardaFA);
    filaFA->addStretch(1);
    fa->addRow(QStringLiteral("Fec. de Arribo:"), filaFA);

    auto* l = new QVBoxLayout(adicExportacion_);
    l->addWidget(grpEmbarque);
    l->addWidget(grpFechaArribo);
    l->addStretch(1);
}

void PaginasExportacion::leeCampos(factura::DatosExportacion& d) const
{
    d.aduSal = cxAduSal->text();
    d.ptoEntDest = cxPtoEntDest->text();
    d.lugarExp = cxLugarExp->text();
    d.ageAdu = cxAgeAdu->text();
    d.ptoSal = cxPtoSal->text();
    d.destino = cxDestino->text();
    d.incoterm = cxIncoterm->text();
    d.ubiConIncoterm = cxUbiConIncoterm->text();
    d.motivoTraslado = cxCCEMotivoTraslado->currentData().toString();
    d.fecExp = cxFecExp->fecha();
    d.fecEmb = cxFecEmb->fecha();
    d.fecArribo = cxFecArribo->fecha();
    d.taraCam = cxTaraCam->valor();
    d.ordExp = cxOrdExp->text();
    d.nomBarco = cxNomBarco->text();
    d.loteExp = cxLoteExp->text();
    d.noFurgon = cxNoFurgon->text();
    d.selloMag = cxSelloMag->text();
    d.expSubdivision = cxExpSubdivision->text();
    d.viaEmbarque = std::max(0, cxViaEmbarque->currentIndex());
}

void PaginasExportacion::recalculaDatosExportacion()
{
    factura::DatosExportacion d;
    leeCampos(d);
    hayDatos_ = d.hayDatosExportacion();
    if (!mostrando_) emit cambio();
}

void PaginasExportacion::muestra()
{
    const factura::DatosExportacion& d = seccion_.datos;
    mostrando_ = true;
    const QSignalBlocker b1(cxCCEMotivoTraslado);
    cxAduSal->setText(d.aduSal);
    cxPtoEntDest->setText(d.ptoEntDest);
    cxLugarExp->setText(d.lugarExp);
    cxAgeAdu->setText(d.ageAdu);
    cxPtoSal->setText(d.ptoSal);
    cxDestino->setText(d.destino);
    for (EditBusqueda* e : {cxAduSal, cxPtoEntDest, cxLugarExp, cxAgeAdu, cxPtoSal, cxDestino}) poneNombre(e);
    cxIncoterm->setText(d.incoterm);
    cxUbiConIncoterm->setText(d.ubiConIncoterm);
    cxCCEMotivoTraslado->setCurrentIndex(std::max(0, cxCCEMotivoTraslado->findData(d.motivoTraslado)));
    // A date the invoice does not have stays empty: a shown invoice gains no export dates.
    cxFecExp->setFecha(d.fecExp);
    cxFecEmb->setFecha(d.fecEmb);
    cxFecArribo->setFecha(d.fecArribo);
    cxTaraCam->setValor(d.taraCam);
    cxOrdExp->setText(d.ordExp);
    cxNomBarco->setText(d.nomBarco);
    cxLoteExp->setText(d.loteExp);
    cxCabezal->setText(encabezado_.placas);
    cxNoFurgon->setText(d.noFurgon);
    cxSelloMag->setText(d.selloMag);
    cxExpSubdivision->setText(d.expSubdivision);
    cxViaEmbarque->setCurrentIndex(qBound(0, d.viaEmbarque, cxViaEmbarque->count() - 1));
    recalculaDatosExportacion();
    mostrando_ = false;
}

void PaginasExportacion::vuelca()
{
    leeCampos(seccion_.datos);
    encabezado_.placas = cxCabezal->text();
}

void PaginasExportacion::muestraPestana(QWidget* pagina)
{
    for (QWidget* w = pagina; w; w = w->parentWidget())
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
                if (const int i = tabs->indexOf(w); i >= 0) {
                    tabs->setCurrentIndex(i);
                    return;
                }
                break;
            }
}

void PaginasExportacion::entraExportacion()
{
    muestraPestana(exportacion_);
    cxAduSal->setFocus(Qt::OtherFocusReason);
}

void PaginasExportacion::conectaTeclas(MapaTeclas& teclas)
{
    auto taraSigue = [this, &teclas] {
        if (!modo_) {
            teclas.siguiente();
            return;
        }
        muestraPestana(adicExportacion_);
        cxOrdExp->setFocus(Qt::OtherFocusReason);
    };
    teclas.setTecla(cxTaraCam, QKeyCombination(Qt::Key_Return), taraSigue);
    teclas.setTecla(cxTaraCam, QKeyCombination(Qt::Key_Tab), taraSigue);
    teclas.setTecla(cxTaraCam, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Anterior);
    for (QWidget* w : {static_cast<QWidget*>(cxAduSal), static_cast<QWidget*>(cxOrdExp)}) {
        teclas.setTecla(w, QKeyCombination(Qt::Key_Return), MapaTeclas::Accion::Siguiente);
        teclas.setTecla(w, QKeyCombination(Qt::Key_Tab), MapaTeclas::Accion::Siguiente);
    }
    teclas.setTecla(cxAduSal, QKeyCombination(Qt::Key_Escape), [this] { emit regresaAdicionales(); });
    teclas.setTecla(cxOrdExp, QKeyCombination(Qt::Key_Escape), [this] {
        muestraPestana(exportacion_);
        cxTaraCam->setFocus(Qt::BacktabFocusReason);
    });
}

void PaginasExportacion::cxGuardaFAClick()
{
    const factura::ClaveFactura clave = clave_();
    if (clave.noDocto <= 0) return;
    if (cxFecArribo->esNula()) {
        mensajes::error(QStringLiteral("Indique la Fecha de Arribo, Verifique por Favor!"),
                        QStringLiteral("Fecha de Arribo"));
        cxFecArribo->setFocus(Qt::OtherFocusReason);
        return;
    }
    try {
        factura::guardaFechaArribo(baseDatos_, clave, cxFecArribo->fecha());
    } catch (const std::exception& e) {
        mensajes::error(factura::secciones::textoError(e), QStringLiteral("Fecha de Arribo"));
        return;
    }
    seccion_.datos.fecArribo = cxFecArribo->fecha();
    mensajes::informa(QStringLiteral("Fechas de vencimientos actualizada correctamente"));
}
