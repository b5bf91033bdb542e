#include "eliminacion/TrPrnElimSalComp.h"

#include "platform/report/Mascara.h"
#include "platform/reloj/Reloj.h"
#include "platform/rutinas/RutinasBase.h"

namespace {

const QString kMascara = QStringLiteral(",0.0000");

QString fecha(const Registro& r, const char* campo)
{
    return formateaFechaHora(Fec2Date(r.valor(QLatin1String(campo)).toInt()), QStringLiteral("dd/mmm/yyyy"));
}

}  // namespace

int TrPrnElimSalComp::dias(const QDate& hoy, int fecVto)
{
    const int h = hoy.year() * 10000 + hoy.month() * 100 + hoy.day();
    const int d = DifDias(h, fecVto);
    return h < fecVto ? -d : d;
}

TrPrnElimSalComp::TrPrnElimSalComp(const QString& nombre, const QString& titulo)
    : ReporteRango(nombre,
                   titulo + formateaFechaHora(reloj::hoy(), QStringLiteral("dd/mmm/yyyy")),
                   QPageLayout::Portrait)
{
    setMargenes(QMarginsF(10, 10, 10, 10));
    setEncabezadoEnPrimeraPagina(true);
    setPieEnUltimaPagina(true);
    setImprimeSiVacio(true);

    agregaColumna(QStringLiteral("REFERENCIA"), QStringLiteral("No. Docto"), QStringLiteral("REFERENCIA"), 50);
    agregaColumnaCalculada(QStringLiteral("FECHA"), QStringLiteral("Fecha de Emisión"),
                           [](const Registro& r) { return QVariant(fecha(r, "FECHA")); }, 32);
    agregaColumnaCalculada(QStringLiteral("FECVTO"), QStringLiteral("Fecha de Vencimiento"),
                           [](const Registro& r) { return QVariant(fecha(r, "FECVTO")); }, 36);
    agregaColumnaCalculada(QStringLiteral("QRLabel8"), QStringLiteral("Dias"),
                           [](const Registro& r) {
                               return QVariant(QString::number(dias(reloj::hoy(), r.valor(QStringLiteral("FECVTO")).toInt())));
                           },
                           18)
        ->setAlineacion(Qt::AlignRight | Qt::AlignTop);
    agregaColumna(QStringLiteral("MNSALDO"), QStringLiteral("Importe"), QStringLiteral("MNSALDO"), 40, kMascara);

    QRGroup1 = agregaGrupo(QStringLiteral("QRGroup1"), 5.5, {QStringLiteral("CLIENTE")});
    QRGroup1->encabezado()->agregaExpresion(
        QStringLiteral("QRDBTextCliente"), espacioColumnas(QStringLiteral("REFERENCIA"), QStringLiteral("MNSALDO"), 1, 4.5),
        [](const Registro& r) {
            return QVariant(r.valor(QStringLiteral("CLIENTE")).toString() + QStringLiteral(" - ") +
                            r.valor(QStringLiteral("NOMBRE")).toString());
        });
    Banda* pie = QRGroup1->agregaPie(QStringLiteral("QRBand1"), 6);
    pie->agregaTexto(QStringLiteral("QRLTotalCliente"),
                     espacioColumnas(QStringLiteral("FECHA"), QStringLiteral("MNSALDO"), 1, 4.5),
                     QStringLiteral("Saldo total de Cliente:"));
    agregaTotal(pie, QStringLiteral("QRExprCliente"), QStringLiteral("MNSALDO"),
                agregaSuma(QStringLiteral("MNSALDO"), QRGroup1), kMascara);
    SummaryBand1->agregaTexto(QStringLiteral("QRLSaldoGeneral"),
                              espacioColumnas(QStringLiteral("FECHA"), QStringLiteral("MNSALDO"), 1, 4.5),
                              QStringLiteral("Saldo General:"));
    agregaTotal(SummaryBand1, QStringLiteral("QRExprGeneral"), QStringLiteral("MNSALDO"),
                agregaSuma(QStringLiteral("MNSALDO")), kMascara);
}

TrPrnCCElimSalComp::TrPrnCCElimSalComp()
    : TrPrnElimSalComp(QStringLiteral("TrPrnCCElimSalComp"), QStringLiteral("Relación de Compensación de Saldos(CxC) al: "))
{
}

TrPrnCPElimSalComp::TrPrnCPElimSalComp()
    : TrPrnElimSalComp(QStringLiteral("TrPrnCPElimSalComp"), QStringLiteral("Relación de Compensación de Saldos(CxP) al: "))
{
}
