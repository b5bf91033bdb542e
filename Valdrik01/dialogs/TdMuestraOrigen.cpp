#include "dialogs/TdMuestraOrigen.h"

#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/MascaraColumna.h"
#include "platform/grid/ModeloConsulta.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TdMuestraOrigen::TdMuestraOrigen(FbDatabase& db, const Instalacion& instalacion, QWidget* padre)
    : PantallaModal(padre), in_(instalacion)
{
    tr_ = std::make_unique<FbTransaction>(db, FbTransaction::Modo::SoloLectura);
    q_ = std::make_unique<FbQuery>(db, tr_.get());
    setObjectName(QStringLiteral("TdMuestraOrigen"));
    setWindowTitle(QStringLiteral("Documentos de Origen"));
    resize(820, 420);
    auto* raiz = new QVBoxLayout(this);
    lbEncabezado = new QLabel(this);
    lbEncabezado->setObjectName(QStringLiteral("lbEncabezado"));
    lbEncabezado->setWordWrap(true);
    raiz->addWidget(lbEncabezado);

    modelo_ = new ModeloConsulta(q_.get(), this);
    modelo_->agregaColumna(QStringLiteral("ORITIPO"), QStringLiteral("Tipo"),
                           MascaraColumna::funcion([](const QVariant& v) { return Instalacion::dameTipoDocto(v.toInt()); }));
    modelo_->agregaColumna(QStringLiteral("ORISERIE"), QStringLiteral("Serie"));
    modelo_->agregaColumna(QStringLiteral("ORINODOCTO"), QStringLiteral("No.Docto."));
    modelo_->agregaColumna(QStringLiteral("NOMCLI"), QStringLiteral("Nombre ó Concepto"));
    modelo_->agregaColumna(QStringLiteral("TCANT1"), QStringLiteral("Cant. P."), MascaraColumna::numero(QStringLiteral(",0.0;-,0.0")));
    modelo_->agregaColumna(QStringLiteral("TCANT2"), QStringLiteral("Cant. S."), MascaraColumna::numero(QStringLiteral(",0;-,0")));
    modelo_->agregaColumna(QStringLiteral("TMONTO"), QStringLiteral("Monto"),
                           MascaraColumna::numero(QStringLiteral(",0.00;-,0.00; ")));
    grid_ = new GridDatos(this);
    grid_->setObjectName(QStringLiteral("cxGrid1"));
    grid_->setModelo(modelo_);
    // The name takes what the figures leave; no caption is cut.
    QHeaderView* cabecera = grid_->vista()->horizontalHeader();
    cabecera->setSectionResizeMode(QHeaderView::ResizeToContents);
    cabecera->setSectionResizeMode(3, QHeaderView::Stretch);
    raiz->addWidget(grid_, 1);

    auto* nota = new QLabel(
        QStringLiteral("por favor tome nota de estos documentos para tomar las medidas necesarias según el caso, Gracias!"),
        this);
    nota->setWordWrap(true);
    raiz->addWidget(nota);
    bCerrar = new QPushButton(QStringLiteral("Continuar/Cerrar"), this);
    bCerrar->setObjectName(QStringLiteral("bCerrar"));
    bCerrar->setAutoDefault(false);
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    fila->addWidget(bCerrar);
    fila->addStretch();
    raiz->addLayout(fila);
    connect(bCerrar, &QPushButton::clicked, this, &TdMuestraOrigen::accept);
    teclas()->setAccion(QKeyCombination(Qt::Key_Return), [this] { accept(); });
    teclas()->setAccion(QKeyCombination(Qt::Key_Enter), [this] { accept(); });
    teclas()->setAccion(QKeyCombination(Qt::Key_Escape), [this] { accept(); });
}

TdMuestraOrigen::~TdMuestraOrigen() { modelo_->cierra(); }

void TdMuestraOrigen::alMostrar()
{
    lbEncabezado->setText(QStringLiteral("La %1 número %2-%3 tiene como documento(s) de origen los siguientes:")
                              .arg(Instalacion::dameTipoDocto(tipoDocto), serie)
                              .arg(noDocto));
    abre();
}

void TdMuestraOrigen::abre()
{
    modelo_->cierra();
    q_->close();
    QString clave = serie.trimmed().toUpper();
    if (clave.isEmpty()) clave = QStringLiteral(" ");
    auto t = [this](const char* codigo) { return in_.nombreTabla(QLatin1String(codigo)); };
    // The sums per origin, and the name from the table its type names.
    const QString sumas = QStringLiteral("(select %1 from %2 m where m.Tipo = o.OriTipo and m.Serie = o.OriSerie "
                                         "and m.NoDocto = o.OriNoDocto)");
    const QString movto = t("MOVTO_");
    try {
        if (tr_->inTransaction()) tr_->commit();
        q_->setSQL(QStringLiteral("select o.OriTipo, o.OriSerie, o.OriNoDocto,\n"
                                  "  case when o.OriTipo = 100 then ce.Nombre\n"
                                  "       when o.OriTipo in (200, 300, 1000) then p.Nombre\n"
                                  "       when o.OriTipo in (500, 550) then cs.Nombre\n"
                                  "       else c.Nombre end as NomCli,\n"
                                  "  %1 as TCant1,\n  %2 as TCant2,\n  %3 as TMonto\n"
                                  "from %4 o\n"
                                  "left outer join %5 d on (d.Tipo = o.OriTipo and d.Serie = o.OriSerie and "
                                  "d.NoDocto = o.OriNoDocto)\n"
                                  "left outer join %6 c on (c.Codigo = d.CliPro)\n"
                                  "left outer join %7 p on (p.Codigo = d.CliPro)\n"
                                  "left outer join %8 ce on (ce.Codigo = d.CliPro)\n"
                                  "left outer join %9 cs on (cs.Codigo = d.CliPro)\n"
                                  "where o.Tipo = :tipo and o.Serie = :serie and o.NoDocto = :nodocto\n"
                                  "order by o.OriTipo, o.OriSerie, o.OriNoDocto")
                       .arg(sumas.arg(QStringLiteral("sum(m.Cant1)"), movto),
                            sumas.arg(QStringLiteral("sum(m.Cant2)"), movto),
                            sumas.arg(QStringLiteral("sum(m.MNMonto - m.MNIDescto + m.MNImpto1 + m.MNImpto2)"), movto),
                            t("DOCOR_"), t("DOCTO_"), t("CLIEN_"), t("PROVE_"), t("CENTR_"), t("CSALI_")));
        q_->paramByName(QStringLiteral("tipo")).setInteger(tipoDocto);
        q_->paramByName(QStringLiteral("serie")).setString(clave);
        q_->paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        modelo_->abre();
        while (modelo_->canFetchMore({})) modelo_->fetchMore({});
    } catch (const FbError&) {
        // an unreadable list is left empty: the notice only informs
        modelo_->cierra();
    }
}

static const bool valdrik_registrada_TdMuestraOrigen = RegistroClases::instancia().registraClase(
    QStringLiteral("TdMuestraOrigen"),
    [](QObject* padre) -> QObject* {
        if (!DMValdrik || !DMValdrik->IBBasesD1) throw FbError(QStringLiteral("No hay una empresa abierta."));
        return new TdMuestraOrigen(*DMValdrik->IBBasesD1, instal, qobject_cast<QWidget*>(padre));
    });
