#include "catalogs/TdFletesC.h"

#include "dialogs/MantenimientoCatalogo.h"
#include "platform/dataset/ConjuntoDatos.h"
#include "platform/dataset/ModeloConjunto.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/MascaraColumna.h"
#include "platform/ui/Mensajes.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kImporte = QStringLiteral(",0.00;-,0.00");
QString total(double v) { return QLocale(QLocale::English).toString(v, 'f', 2); }
}  // namespace

TdFletesC::TdFletesC(QWidget* padre) : PantallaModal(padre)
{
    if (!DMValdrik || !DMValdrik->IBBasesD1) throw FbError(QStringLiteral("No hay una empresa abierta."));
    FbDatabase& db = *DMValdrik->IBBasesD1;
    setWindowTitle(QStringLiteral("Cargos Prorrateables"));
    tabla_ = instal.nombreTabla(QStringLiteral("DOCFL_"));
    tr_ = std::make_unique<FbTransaction>(db);
    datos_ = new ConjuntoDatos(db, tr_.get(), this);

    auto* raiz = new QVBoxLayout(this);
    grid_ = new GridDatos(this);
    grid_->setObjectName(QStringLiteral("cxGrid1"));
    auto* m = new ModeloConjunto(datos_, this);
    auto nombre = [](const QHash<int, QString>* h) {
        return MascaraColumna::funcion([h](const QVariant& v) { return h->value(v.toInt()); });
    };
    m->agregaColumna(QStringLiteral("TIPOCGO"), QStringLiteral("Cargo"), MascaraColumna(), true);
    m->agregaColumna(QStringLiteral("TIPOCGO"), QStringLiteral("Desc.Cargo"), nombre(&conceptos_));
    m->agregaColumna(QStringLiteral("CLIPRO"), QStringLiteral("Código"), MascaraColumna(), true);
    m->agregaColumna(QStringLiteral("CLIPRO"), QStringLiteral("Proveedor"), nombre(&proveedores_));
    m->agregaColumna(QStringLiteral("DIVISA"), QStringLiteral("Cod. Divisa"), MascaraColumna(), true);
    m->agregaColumna(QStringLiteral("DIVISA"), QStringLiteral("Divisa"), nombre(&divisas_));
    m->agregaColumna(QStringLiteral("TCAMBIO"), QStringLiteral("T.C."), MascaraColumna::numero(kImporte), true);
    m->agregaColumna(QStringLiteral("MONTO"), QStringLiteral("Importe"), MascaraColumna::numero(kImporte), true);
    m->agregaColumna(QStringLiteral("IMPTO1"), QStringLiteral("Impto. 1"), MascaraColumna::numero(kImporte), true);
    m->agregaColumna(QStringLiteral("IMPTO2"), QStringLiteral("Impto. 2"), MascaraColumna::numero(kImporte), true);
    grid_->setModelo(m);
    grid_->setAjustarColumnas(true);
    raiz->addWidget(grid_, 1);

    auto* pie = new QHBoxLayout;
    pie->addStretch();
    const char* titulos[] = {"Importe:", "Impto. 1:", "Impto. 2:"};
    for (int i = 0; i < 3; ++i) {
        pie->addWidget(new QLabel(QString::fromUtf8(titulos[i]), this));
        pie_[i] = new QLabel(QStringLiteral("0.00"), this);
        pie_[i]->setMinimumWidth(90);
        pie_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pie->addWidget(pie_[i]);
    }
    raiz->addLayout(pie);

    auto* nav = new QHBoxLayout;
    const struct {
        const char* texto;
        std::function<void()> accion;
    } botones[] = {
        {"|<", [this] { if (datos_->active()) datos_->first(); }},
        {"<", [this] { if (datos_->active()) datos_->prior(); }},
        {">", [this] { if (datos_->active()) datos_->next(); }},
        {">|", [this] { if (datos_->active()) datos_->last(); }},
        {"+", [this] {
             try {
                 if (datos_->active()) datos_->append();
             } catch (const FbError& e) {
                 mensajes::error(e.mensaje());
             }
         }},
        {"-", [this] { borra(); }},
        {"Editar", [this] {
             try {
                 if (datos_->active()) datos_->edit();
             } catch (const FbError& e) {
                 mensajes::error(e.mensaje());
             }
         }},
        {"Grabar", [this] { graba(); }},
        {"Cancelar", [this] { if (datos_->active()) datos_->cancel(); }},
        {"Refrescar", [this] { preparaDataSet(); }},
    };
    for (const auto& b : botones) {
        auto* p = new QPushButton(QString::fromUtf8(b.texto), this);
        p->setAutoDefault(false);
        connect(p, &QPushButton::clicked, this, b.accion);
        nav->addWidget(p);
    }
    nav->addStretch();
    raiz->addLayout(nav);

    // The key of a new line is the dialog's document; a rate left empty or at 0 is 1.
    datos_->beforePost = [this](ConjuntoDatos& c) {
        if (c.estado() == ConjuntoDatos::Estado::Insertando) {
            c.fieldByName(QStringLiteral("TIPO")).setInteger(tipo);
            c.fieldByName(QStringLiteral("SERIE")).setString(serieDocto());
            c.fieldByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
        }
        if (c.fieldByName(QStringLiteral("TCAMBIO")).isNull() || c.fieldByName(QStringLiteral("TCAMBIO")).asDouble() == 0)
            c.fieldByName(QStringLiteral("TCAMBIO")).setDouble(1);
    };
    // Each line saved or deleted is committed at once.
    datos_->afterPost = [](ConjuntoDatos& c) { c.transaction().commit(); };
    datos_->afterDelete = [](ConjuntoDatos& c) { c.transaction().commit(); };
    connect(datos_, &ConjuntoDatos::campoCambiado, this, [this](int campo) {
        const QString n = datos_->fieldName(campo);
        if (n == QLatin1String("MONTO") || n == QLatin1String("IMPTO1") || n == QLatin1String("IMPTO2")) {
            double t = 0;
            for (const char* f : {"MONTO", "IMPTO1", "IMPTO2"}) t += datos_->fieldByName(QString::fromLatin1(f)).asDouble();
            datos_->fieldByName(QStringLiteral("TOTAL")).setDouble(t);
        }
        sumas();
    });
    connect(datos_, &ConjuntoDatos::reiniciado, this, &TdFletesC::sumas);
    connect(datos_, &ConjuntoDatos::eliminada, this, &TdFletesC::sumas);
    connect(datos_, &ConjuntoDatos::insertada, this, &TdFletesC::sumas);
    resize(900, 420);
}

TdFletesC::~TdFletesC() = default;

void TdFletesC::setDocumento(int t, const QString& s, int n)
{
    tipo = t;
    serie = s;
    noDocto = n;
}

QString TdFletesC::serieDocto() const { return serie.trimmed().isEmpty() ? QStringLiteral(" ") : serie; }

void TdFletesC::alMostrar()
{
    preparaAuxiliares();
    preparaDataSet();
}

void TdFletesC::preparaAuxiliares()
{
    const struct {
        const char* codigo;
        QHash<int, QString>* destino;
        int numero;
    } listas[] = {{"DIVIS_", &divisas_, 1}, {"PROVE_", &proveedores_, 2}, {"CPROR_", &conceptos_, 3}};
    for (const auto& l : listas) {
        l.destino->clear();
        try {
            FbTransaction tr(datos_->database(), FbTransaction::Modo::SoloLectura);
            FbQuery q(datos_->database(), &tr);
            q.setSQL(QStringLiteral("select Codigo, Nombre from %1 order by Codigo")
                         .arg(instal.nombreTabla(QString::fromLatin1(l.codigo))));
            q.open();
            for (; !q.eof(); q.next()) l.destino->insert(q.field(0).asInteger(), q.field(1).asString());
        } catch (const std::exception& e) {
            mensajes::error(QStringLiteral("%1 - %2").arg(l.numero).arg(QString::fromUtf8(e.what())));
        }
    }
}

void TdFletesC::preparaDataSet()
{
    try {
        if (tr_->inTransaction()) tr_->commit();
        datos_->close();
        const QString donde = QStringLiteral("Tipo = :TIPO and Serie = :SERIE and NoDocto = :NODOCTO");
        datos_->setSelectSQL(QStringLiteral("select Tipo, Serie, NoDocto, TipoCgo, CliPro, Divisa, TCambio, Monto, "
                                            "Impto1, Impto2, Aplica,\n coalesce(Monto, 0) + coalesce(Impto1, 0) + "
                                            "coalesce(Impto2, 0) as TOTAL\nfrom %1 where Tipo = :tipo and Serie = "
                                            ":serie and NoDocto = :nodocto\norder by TipoCgo, CliPro")
                                 .arg(tabla_));
        datos_->paramByName(QStringLiteral("tipo")).setInteger(tipo);
        datos_->paramByName(QStringLiteral("serie")).setString(serieDocto());
        datos_->paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        datos_->setRefreshSQL(QStringLiteral("select Tipo, Serie, NoDocto, TipoCgo, CliPro, Divisa, TCambio, Monto, "
                                             "Impto1, Impto2, Aplica,\n coalesce(Monto, 0) + coalesce(Impto1, 0) + "
                                             "coalesce(Impto2, 0) as TOTAL\nfrom %1 where %2 and TipoCgo = :TIPOCGO "
                                             "and CliPro = :CLIPRO")
                                  .arg(tabla_, donde));
        datos_->setInsertSQL(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, TipoCgo, CliPro, Divisa, TCambio, "
                                            "Monto, Impto1, Impto2, Aplica)\nvalues (:TIPO, :SERIE, :NODOCTO, "
                                            ":TIPOCGO, :CLIPRO, :DIVISA, :TCAMBIO, :MONTO, :IMPTO1, :IMPTO2, :APLICA)")
                                 .arg(tabla_));
        datos_->setModifySQL(QStringLiteral("update %1 set TipoCgo = :TIPOCGO, CliPro = :CLIPRO, Divisa = :DIVISA, "
                                            "TCambio = :TCAMBIO, Monto = :MONTO, Impto1 = :IMPTO1, Impto2 = :IMPTO2, "
                                            "Aplica = :APLICA\nwhere Tipo = :OLD_TIPO and Serie = :OLD_SERIE and "
                                            "NoDocto = :OLD_NODOCTO and TipoCgo = :OLD_TIPOCGO and CliPro = :OLD_CLIPRO")
                                 .arg(tabla_));
        datos_->setDeleteSQL(QStringLiteral("delete from %1 where Tipo = :OLD_TIPO and Serie = :OLD_SERIE and "
                                            "NoDocto = :OLD_NODOCTO and TipoCgo = :OLD_TIPOCGO and CliPro = :OLD_CLIPRO")
                                 .arg(tabla_));
        datos_->open();
    } catch (const FbError& e) {
        mensajes::error(QStringLiteral("%1 - %2").arg(4).arg(e.mensaje()));
    }
    sumas();
}

bool TdFletesC::graba()
{
    if (!datos_->active() || !datos_->editando()) return false;
    try {
        datos_->post();
        return true;
    } catch (const FbError& e) {
        tr_->deshaceSinFallar();
        mensajes::error(e.mensaje());
        return false;
    }
}

bool TdFletesC::borra()
{
    if (!datos_->active() || datos_->isEmpty()) return false;
    try {
        datos_->remove();
        return true;
    } catch (const FbError& e) {
        tr_->deshaceSinFallar();
        mensajes::error(e.mensaje());
        return false;
    }
}

void TdFletesC::sumas()
{
    double s[3] = {0, 0, 0};
    if (datos_->active()) {
        const char* campos[] = {"MONTO", "IMPTO1", "IMPTO2"};
        for (int i = 0; i < 3; ++i) {
            const int k = datos_->indiceCampo(QString::fromLatin1(campos[i]));
            if (k < 0) continue;
            for (int f = 0; f < datos_->recordCount(); ++f) s[i] += datos_->valor(f, k).toDouble();
        }
    }
    for (int i = 0; i < 3; ++i) pie_[i]->setText(total(s[i]));
}

VALDRIK_REGISTRA_CLASE_WIDGET(TdFletesC);
