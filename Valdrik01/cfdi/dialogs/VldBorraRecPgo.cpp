#include "cfdi/dialogs/VldBorraRecPgo.h"

#include "cfdi/VldCFD.h"
#include "dialogs/SelDoctos.h"
#include "dialogs/SelDocumentos.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditTexto.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TdBorraRecPgo::TdBorraRecPgo(QWidget* padre) : PantallaModal(padre)
{
    setWindowTitle(QStringLiteral("Borrado de Recibo de Pago"));
    auto* grupo = new QGroupBox(QStringLiteral("Documento"), this);
    // series are kept in capitals: what is typed is written that way
    auto* serie = new EditTexto(grupo);
    serie->setMayusculas(true);
    cxSerie = serie;
    cxNoDocto = new QLineEdit(grupo);
    btnSerie = new QToolButton(grupo);
    btnSerie->setText(QStringLiteral("..."));
    btnNoDocto = new QToolButton(grupo);
    btnNoDocto->setText(QStringLiteral("..."));
    const auto conBoton = [](QLineEdit* e, QToolButton* b) {
        auto* fila = new QHBoxLayout;
        fila->addWidget(e, 1);
        fila->addWidget(b);
        return fila;
    };
    auto* forma = new QFormLayout(grupo);
    forma->addRow(QStringLiteral("Serie:"), conBoton(cxSerie, btnSerie));
    forma->addRow(QStringLiteral("No. Documento:"), conBoton(cxNoDocto, btnNoDocto));
    cxTomar = new QPushButton(QStringLiteral("Borrar"), this);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cxTomar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(grupo);
    todo->addLayout(botones);

    // Esc in the number goes back to the series; in the series it closes.
    teclas()->setTecla(cxNoDocto, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Anterior);
    teclas()->setTecla(cxSerie, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Cierra);
    teclas()->setTecla(cxSerie, QKeyCombination(Qt::Key_Tab), MapaTeclas::Accion::Siguiente);
    teclas()->setTecla(cxNoDocto, QKeyCombination(Qt::Key_Tab), MapaTeclas::Accion::Siguiente);
    connect(btnSerie, &QToolButton::clicked, this, [this] { cxSerieBoton(); });
    connect(btnNoDocto, &QToolButton::clicked, this, [this] { cxNoDoctoBoton(); });
    connect(cxTomar, &QPushButton::clicked, this, [this] { cxTomarClick(); });
}

void TdBorraRecPgo::alMostrar()
{
    btnNoDocto->setEnabled(static_cast<bool>(buscaDocumento) || baseDatos || (DMValdrik && DMValdrik->IBBasesD1));
    cxSerie->setFocus();
}

void TdBorraRecPgo::cxSerieBoton()
{
    QString serie;
    bool elegida = false;
    if (buscaSerie) {
        elegida = buscaSerie(serie);
    } else if (baseDatos) {
        TdSelSerieDoctos sel(this);
        sel.setBaseDatos(*baseDatos);
        sel.tipo = cfdi::tipodoc::ReciboPago;
        elegida = sel.exec() == 1;
        serie = sel.seleccion;
    }
    if (elegida) cxSerie->setText(serie);
}

void TdBorraRecPgo::cxNoDoctoBoton()
{
    QString serie;
    long noDocto = 0;
    if (buscaDocumento) {
        if (!buscaDocumento(serie, noDocto)) return;
    } else if (baseDatos || (DMValdrik && DMValdrik->IBBasesD1)) {
        TdSelDoctos sel(this);
        // The receipts of the database the opener works on, as the series look-up lists them.
        if (baseDatos) sel.setBaseDatos(*baseDatos);
        sel.tipo = cfdi::tipodoc::ReciboPago;
        sel.tablaCliPro = instal.nombreTabla(QStringLiteral("CLIEN_"));
        if (sel.exec() != 1) return;
        // One receipt is deleted at a time: the first line checked.
        const QStringList elegidos = sel.seleccionados();
        int numero = 0;
        if (elegidos.isEmpty() || !TdSelDoctos::leeLinea(elegidos.first(), serie, numero)) return;
        noDocto = numero;
    } else {
        return;
    }
    cxSerie->setText(serie);
    cxNoDocto->setText(QString::number(noDocto));
    cxNoDocto->setFocus();
}

void TdBorraRecPgo::cxTomarClick()
{
    if (mensajes::muestra(QStringLiteral("Está seguro de realizar esta operación?"), QStringLiteral("Atención"),
                          mensajes::Tipo::Error, mensajes::Botones::SiNo)
        == mensajes::Si)
        accept();
}
