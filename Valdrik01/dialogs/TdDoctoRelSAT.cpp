#include "dialogs/TdDoctoRelSAT.h"

#include "cfdi/OficinaFolios.h"
#include "cfdi/VldCFD.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <exception>

namespace {

QTableWidget* lista(QWidget* padre)
{
    auto* t = new QTableWidget(0, 7, padre);
    t->setHorizontalHeaderLabels({QStringLiteral("UUID"), QStringLiteral("Serie"), QStringLiteral("NoDocto"),
                                  QStringLiteral("TipoDoc"), QStringLiteral("Fecha"), QStringLiteral("Total"),
                                  QStringLiteral("CliPro")});
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

void llena(QTableWidget* t, const QList<cfdi::idDoctos>& l)
{
    t->setRowCount(static_cast<int>(l.size()));
    for (int r = 0; r < l.size(); ++r) t->setItem(r, 0, new QTableWidgetItem(l[r].uuid));
}

}  // namespace

TdDoctoRelSAT::TdDoctoRelSAT(QWidget* padre) : Pantalla(padre)
{
    setObjectName(QStringLiteral("DoctoRelSAT"));
    setWindowTitle(QStringLiteral("Documentos Relacionados"));
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGroupBox(QStringLiteral("Documento"), this);
    auto* f = new QFormLayout(g);
    vUUID = new QLineEdit(this);
    vSerie = new QLineEdit(this);
    vNoDocto = new QLineEdit(this);
    bConsultar = new QPushButton(QStringLiteral("Consultar"), this);
    f->addRow(QStringLiteral("UUID:"), vUUID);
    f->addRow(QStringLiteral("Serie:"), vSerie);
    f->addRow(QStringLiteral("No. Docto:"), vNoDocto);
    f->addRow(bConsultar);
    raiz->addWidget(g);
    auto* listas = new QHBoxLayout();
    auto* gp = new QGroupBox(QStringLiteral("Documentos Padre"), this);
    (new QVBoxLayout(gp))->addWidget(gPadres = lista(this));
    auto* gh = new QGroupBox(QStringLiteral("Documentos Hijo"), this);
    (new QVBoxLayout(gh))->addWidget(gHijos = lista(this));
    listas->addWidget(gp);
    listas->addWidget(gh);
    raiz->addLayout(listas);
    connect(bConsultar, &QPushButton::clicked, this, [this] { consultar(); });
}

bool TdDoctoRelSAT::consultar()
{
    try {
        FbQuery q(*DMValdrik->IBBasesD1);
        cCFD cfd(&q);
        const QByteArray pfx = cfd.dameArchivoPfx(0, QString(), 0);
        const cfdi::ConfigServicio config = cfdi::ConfigServicio::de(instal);
        cfdi::OficinaFoliosSoap servicio(config);
        // the issuer is this company, whatever the series field holds
        const cfdi::retornoDoctosRelacionados r = servicio.documentosRelacionados(
            config.usuario, config.password, RFCFiscal.trimmed(), vUUID->text().trimmed(), cfd.passwordKey, pfx);
        llena(gHijos, r.uuidHijos);
        llena(gPadres, r.uuidPadres);
        return true;
    } catch (const std::exception& e) {
        const auto* c = dynamic_cast<const cfdi::ErrorCfdi*>(&e);
        mensajes::error(QStringLiteral("%1 - %2").arg(156).arg(c ? c->mensaje() : QString::fromUtf8(e.what())));
        return false;
    }
}

static const bool valdrik_registrada_TdDoctoRelSAT = RegistroClases::instancia().registraClase(
    QStringLiteral("TdDoctoRelSAT"), [](QObject* padre) -> QObject* { return new TdDoctoRelSAT(qobject_cast<QWidget*>(padre)); });
