#include "cfdi/dialogs/Vldauditoriasatprn.h"

#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/MascaraColumna.h"
#include "platform/grid/ModeloConsulta.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QTableView>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kImporte = QStringLiteral(",0.00;-,0.00");
const QString kSuma = QStringLiteral("#,0.00");
const QString kCuenta = QStringLiteral("#,0");

}  // namespace

VerificadorAuditoria::VerificadorAuditoria(const QString& titulo, QWidget* padre) : PantallaModal(padre)
{
    setWindowTitle(titulo);
    trMovtos_ = new FbTransaction(*DMValdrik->IBBasesD1, FbTransaction::Modo::SoloLectura);
    IBSQLMovtos = new FbQuery(*DMValdrik->IBBasesD1, trMovtos_);
    auto* cuerpo = new QVBoxLayout(this);
    grupo = new QGroupBox(QStringLiteral("Reporte de CFDI"), this);
    auto* lg = new QVBoxLayout(grupo);
    auto* cabeza = new QHBoxLayout;
    cabeza->addStretch(1);
    btnExportar = new QPushButton(QStringLiteral("Exportar a Excel"), grupo);
    btnExportar->setObjectName(QStringLiteral("btnExportar"));
    cabeza->addWidget(btnExportar);
    lg->addLayout(cabeza);
    modelo = new ModeloConsulta(IBSQLMovtos, this);
    grid = new GridDatos(grupo);
    grid->setModelo(modelo);
    lg->addWidget(grid, 1);
    cuerpo->addWidget(grupo, 1);
    connect(btnExportar, &QPushButton::clicked, this, [this] { exporta(); });
    resize(1280, 700);
}

VerificadorAuditoria::~VerificadorAuditoria()
{
    grid->setModelo(nullptr);
    delete modelo;
    modelo = nullptr;
    delete IBSQLMovtos;
    if (trMovtos_->inTransaction()) trMovtos_->commit();
    delete trMovtos_;
}

bool VerificadorAuditoria::exporta()
{
    return grid->exportaHojaCalculo(windowTitle(), QStringLiteral("Verificador.xls"));
}

void VerificadorAuditoria::alMostrar()
{
    // The reconciliation opened the query (or left it closed after an error).
    modelo->reinicia();
    rehaceBandas();
}

void VerificadorAuditoria::agregaColumna(const QString& campo, const QString& titulo, Columna::Clase clase)
{
    modelo->agregaColumna(campo, titulo, clase == Columna::Importe ? MascaraColumna::numero(kImporte) : MascaraColumna());
    const int c = modelo->columnaDeCampo(campo);
    if (clase == Columna::Importe) grid->agregaResumen(c, GridDatos::Resumen::Suma, kSuma);
    if (clase == Columna::Cuenta) grid->agregaResumen(c, GridDatos::Resumen::Cuenta, kCuenta);
}

void VerificadorAuditoria::defineColumnas(const std::vector<Banda>& bandas)
{
    for (const Banda& b : bandas) {
        QList<int> cols;
        for (const Columna& c : b.columnas) {
            agregaColumna(QLatin1String(c.campo), QString::fromUtf8(c.titulo), c.clase);
            cols << modelo->columnaDeCampo(QLatin1String(c.campo));
        }
        bandas_.emplace_back(QString::fromUtf8(b.titulo), cols);
    }
    rehaceBandas();
}

void VerificadorAuditoria::rehaceBandas()
{
    grid->quitaBandas();
    QTableView* v = grid->vista();
    v->resizeColumnsToContents();
    const QFontMetrics fm(v->horizontalHeader()->font());
    for (const auto& [titulo, cols] : bandas_) {
        grid->agregaBanda(titulo, cols);
        // A band's caption fits over its columns.
        int ancho = 0;
        for (int c : cols) ancho += v->columnWidth(c);
        const int falta = fm.horizontalAdvance(titulo) + 16 - ancho;
        if (falta > 0 && !cols.isEmpty()) v->setColumnWidth(cols.last(), v->columnWidth(cols.last()) + falta);
    }
}

// --- issued documents

TdVerificadorAuditoriaSAT::TdVerificadorAuditoriaSAT(QWidget* padre)
    : VerificadorAuditoria(QStringLiteral("Verificador"), padre),
      trNombres_(std::make_unique<FbTransaction>(*DMValdrik->IBBasesD1, FbTransaction::Modo::SoloLectura)),
      qNombres_(std::make_unique<FbQuery>(*DMValdrik->IBBasesD1, trNombres_.get())),
      nombres_(std::make_unique<cPNombres>(*qNombres_, instal))
{
    using C = Columna;
    defineColumnas({
        {"Documentos Valdrik",
         {{"DOCTIPO", "Tipo"}, {"DOCSERIE", "Serie"}, {"DOCNODOCTO", "No. Docto"}, {"DOCCLIPRO", "Cod Cliente"},
          {"DOCNOMBRE", "Nombre Cliente"}, {"DOCRFC", "RFC Cliente"}, {"DOCUUID", "UUID"},
          {"DOCTOTAL", "Total", C::Importe}, {"DOCTIMPTO", "Total Imptos.", C::Importe},
          {"DOCTRETENCION", "Total Retencion", C::Importe}}},
        {"XML SAT",
         {{"XMLUUID", "UUID"}, {"XMLFECHAEMISION", "Fecha Emision"}, {"XMLSERIE", "Serie"}, {"XMLFOLIO", "Folio"},
          {"XMLRECEPTORRFC", "RFC Receptor"}, {"XMLRECEPTORNOMBRE", "Nombre Receptor"},
          {"XMLTOTAL", "Total", C::Importe}, {"XMLSUBTOTAL", "Sub Total", C::Importe},
          {"XMLTIMPTO", "Total Impto", C::Importe}, {"XMLTRETENCION", "Total Retencion", C::Importe},
          {"XMLMETOPAGO", "Forma de Pago"}, {"XMLMONEDA", "Moneda"}}},
        {"Validaciones",
         {{"VALIDACIONEFOSEDOS", "Efos/Edos"}, {"VALIDACIONSATSTATUS", "Status"}, {"VALIDACIONSATFECHA", "Status Fecha"}}},
    });
    // The type's name from the shared look-up, not its number.
    cPNombres* n = nombres_.get();
    modelo->setMascara(modelo->columnaDeCampo(QStringLiteral("DOCTIPO")),
                       MascaraColumna::funcion([n](const QVariant& v) {
                           return v.isNull() ? QString() : n->dameTipoDoc(v.toInt());
                       }));
}

TdVerificadorAuditoriaSAT::~TdVerificadorAuditoriaSAT()
{
    nombres_.reset();
    qNombres_.reset();
    if (trNombres_->inTransaction()) trNombres_->commit();
}

// --- payroll receipts

TdVerificadorAuditoriaSAT002::TdVerificadorAuditoriaSAT002(QWidget* padre)
    : VerificadorAuditoria(QStringLiteral("Verificador Recibos de Nomina"), padre)
{
}

void TdVerificadorAuditoriaSAT002::configuraColumnas()
{
    using C = Columna;
    const std::vector<Banda> fijas = {
        {"Documentos Valdrik",
         {{"FESERIE", "Serie"}, {"FEFOLIO", "Folio"}, {"NOEMPLE", "Cod. Empleado"}, {"NOMPERIODO", "Periodo"},
          {"RECFECHAINIPAGO", "Fecha Inicial Pago"}, {"RECFECHAFINPAGO", "Fecha Final Pago"},
          {"RECTOTALPERCEPCIONES", "Total Percepciones", C::Importe},
          {"RECTOTALDEDUCCIONES", "Total Deducciones", C::Importe},
          {"RECTOTALOTROSPAGOS", "Total Otros Pagos", C::Importe}, {"RECTOTALGRAVADO", "Total Gravado", C::Importe},
          {"RECTOTALEXENTO", "Total Exento", C::Importe}, {"RECTOTALSUELDOS", "Total Sueldos", C::Importe},
          {"RECTOTALIMPUESTOSRETENIDOS", "Total Imptos Retenidos", C::Importe},
          {"RECTOTALOTRASDEDUCCIONES", "Total Otras Deducciones", C::Importe}}},
        {"XML SAT",
         {{"XMLUUID", "UUID", C::Cuenta}, {"XMLFECHAEMISION", "Fecha Emision"}, {"XMLSERIE", "Serie"},
          {"XMLFOLIO", "Folio"}, {"XMLRECEPTORRFC", "RFC"}, {"XMLRECEPTORNOMBRE", "Empleado"},
          {"XMLFECHAINIPAGO", "Fecha Inicial Pago"}, {"XMLFECHAFINPAGO", "Fecha Final Pago"},
          {"XMLTOTALPERCEPCIONES", "Total Percepciones", C::Importe},
          {"XMLTOTALDEDUCCIONES", "Total Deducciones", C::Importe},
          {"XMLTOTALOTROSPAGOS", "Total Otros Pagos", C::Importe}, {"XMLTOTALGRAVADO", "Total Gravado", C::Importe},
          {"XMLTOTALEXENTO", "Total Exento", C::Importe}, {"XMLTOTALSUELDOS", "Total Sueldos", C::Importe},
          {"XMLTOTALIMPUESTOSRETENIDOS", "Total Impuestos Retenidos", C::Importe},
          {"XMLTOTALOTRASDEDUCCIONES", "Total Otras Deducciones", C::Importe}}},
        {"Validaciones",
         {{"VALIDACIONEFOSEDOS", "Efos/Edos"}, {"VALIDACIONSATSTATUS", "Estatus"},
          {"VALIDACIONSATFECHA", "Fecha Validación"}}},
    };
    modelo->quitaColumnas();
    grid->quitaResumenes();
    bandas_.clear();
    for (const Banda& b : fijas) {
        QList<int> cols;
        for (const Columna& c : b.columnas) {
            // Only the fields the result carries; the set-up goes on with the others.
            if (!IBSQLMovtos->hasField(QLatin1String(c.campo))) continue;
            agregaColumna(QLatin1String(c.campo), QString::fromUtf8(c.titulo), c.clase);
            cols << modelo->columnaDeCampo(QLatin1String(c.campo));
        }
        bandas_.emplace_back(QString::fromUtf8(b.titulo), cols);
    }
    bandas_.emplace_back(QStringLiteral("Desgloce Conceptos XML"), QList<int>());
    bandas_.emplace_back(QStringLiteral("Desgloce Conceptos Hestian"), QList<int>());
    modelo->reinicia();
    rehaceBandas();
}

void TdVerificadorAuditoriaSAT002::agregaColumnas(FbQuery& columnas, int banda)
{
    if (banda < 0 || banda >= static_cast<int>(bandas_.size())) return;
    for (columnas.first(); !columnas.eof(); columnas.next()) {
        const QString campo = columnas.fieldByName(QStringLiteral("nomcolumna")).asString().trimmed();
        if (campo.isEmpty() || !IBSQLMovtos->hasField(campo)) continue;
        agregaColumna(campo, columnas.fieldByName(QStringLiteral("titulo")).asString(), Columna::Importe);
        bandas_[banda].second << modelo->columnaDeCampo(campo);
    }
    modelo->reinicia();
    rehaceBandas();
}

// --- received CFDI against journal entries

TdVerificadorAuditoriaSAT003::TdVerificadorAuditoriaSAT003(QWidget* padre)
    : VerificadorAuditoria(QStringLiteral("Verificador de XML Recibidos vs Polizas"), padre)
{
    using C = Columna;
    defineColumnas({
        {"Polizas Valdrik",
         {{"EMPRESA", "Empresa"}, {"POLTIPO", "Tipo Poliza", C::Cuenta}, {"POLNUM", "No. Poliza"},
          {"POLFECHA", "Fecha Poliza"}, {"POLRFC", "RFC"}, {"POLUUID", "UUID"}, {"POLIMPORTE", "Importe", C::Importe}}},
        {"XML SAT",
         {{"XMLUUID", "UUID", C::Cuenta}, {"XMLFECHAEMISION", "Fecha Emision"}, {"XMLSERIE", "Serie"},
          {"XMLFOLIO", "Folio"}, {"XMLTIPOCOMPROBANTE", "Tipo Comprobante"}, {"XMLEMISORRFC", "RFC Emisor"},
          {"XMLEMISORNOMBRE", "Nombre Emisor"}, {"XMLRECEPTORRFC", "RFC Receptor"},
          {"XMLRECEPTORNOMBRE", "Nombre Receptor"}, {"XMLTOTAL", "Total", C::Importe},
          {"XMLSUBTOTAL", "Sub Total", C::Importe}, {"XMLTIMPTO", "Total Impto", C::Importe},
          {"XMLTRETENCION", "Total Retencion", C::Importe}, {"XMLMETOPAGO", "Forma de Pago"},
          {"XMLMONEDA", "Moneda"}}},
        {"Validaciones",
         {{"VALIDACIONEFOSEDOS", "Efos/Edos"}, {"VALIDACIONSATSTATUS", "Status"}, {"VALIDACIONSATFECHA", "Status Fecha"}}},
    });
}

static const bool valdrik_registradas_verificadores = [] {
    auto& r = RegistroClases::instancia();
    r.registraClase(QStringLiteral("TdVerificadorAuditoriaSAT"),
                    [](QObject* p) -> QObject* { return new TdVerificadorAuditoriaSAT(qobject_cast<QWidget*>(p)); });
    r.registraClase(QStringLiteral("TdVerificadorAuditoriaSAT002"),
                    [](QObject* p) -> QObject* { return new TdVerificadorAuditoriaSAT002(qobject_cast<QWidget*>(p)); });
    r.registraClase(QStringLiteral("TdVerificadorAuditoriaSAT003"),
                    [](QObject* p) -> QObject* { return new TdVerificadorAuditoriaSAT003(qobject_cast<QWidget*>(p)); });
    return true;
}();
