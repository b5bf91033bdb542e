#include "reports/TrPgoCredHalvane.h"

#include "settings/Vldinsta.h"

#include <QDate>

namespace {

const QString kImporte = QStringLiteral("#,0.00");

// yyyymmdd printed as dd/mmm/yyyy
QString fechaLarga(const QString& texto)
{
    static const char* meses[] = {"ene", "feb", "mar", "abr", "may", "jun",
                                  "jul", "ago", "sep", "oct", "nov", "dic"};
    const int f = texto.trimmed().remove(QLatin1Char(',')).toInt();
    const QDate d(f / 10000, f / 100 % 100, f % 100);
    if (!d.isValid()) return texto;
    return QStringLiteral("%1/%2/%3").arg(d.day(), 2, 10, QLatin1Char('0')).arg(QLatin1String(meses[d.month() - 1])).arg(d.year());
}

}  // namespace

TrPgoCredHalvane::TrPgoCredHalvane(const Instalacion& i) : Reporte(QStringLiteral("TrPgoCredHalvane"))
{
    setTitulo(QStringLiteral("Calendario de Pagos"));
    setPapel(QPageSize::Letter);
    setEncabezadoEnPrimeraPagina(true);
    setPieEnUltimaPagina(true);
    MDMovtos.agregaColumna(QStringLiteral("SERIE"), TipoCampo::Texto, 5);
    MDMovtos.agregaColumna(QStringLiteral("NODOCTO"), TipoCampo::Entero);
    MDMovtos.agregaColumna(QStringLiteral("CLIENTE"), TipoCampo::Entero);
    MDMovtos.agregaColumna(QStringLiteral("NOMCLIENTE"), TipoCampo::Texto, 180);
    MDMovtos.agregaColumna(QStringLiteral("PGONIVELADO"), TipoCampo::Doble);
    MDMovtos.agregaColumna(QStringLiteral("PRESTAMO"), TipoCampo::Doble);
    MDMovtos.agregaColumna(QStringLiteral("FECHAPRESTAMO"), TipoCampo::Entero);
    MDMovtos.agregaColumna(QStringLiteral("FECVTOGRAL"), TipoCampo::Entero);
    MDMovtos.agregaColumna(QStringLiteral("PLAZO"), TipoCampo::Entero);
    MDMovtos.agregaColumna(QStringLiteral("FECVTO"), TipoCampo::Entero);
    MDMovtos.agregaColumna(QStringLiteral("MNIMPORTE"), TipoCampo::Doble);
    MDMovtos.agregaColumna(QStringLiteral("MNMONTOINTERES"), TipoCampo::Doble);
    MDMovtos.agregaColumna(QStringLiteral("MNCAPITAL"), TipoCampo::Doble);
    MDMovtos.open();

    Banda* h = agregaBanda(TipoBanda::EncabezadoPagina, QStringLiteral("PageHeaderBand1"), 92);
    QRImage1 = h->agregaImagen(QStringLiteral("QRImage1"), QRectF(0, 0, 35, 20));
    h->agregaTexto(QStringLiteral("QRLCiaNom"), QRectF(40, 0, 150, 6), CiaNom)->setNegrita(true);
    h->agregaTexto(QStringLiteral("QRLNomTck"), QRectF(40, 6, 150, 5), i.asNomTck);
    h->agregaTexto(QStringLiteral("QRLRfc"), QRectF(40, 11, 150, 5), QStringLiteral("RFC: %1").arg(i.regist));
    h->agregaTexto(QStringLiteral("QRLDirecc"), QRectF(40, 16, 150, 5), i.direcc);
    h->agregaTexto(QStringLiteral("QRLTel"), QRectF(40, 21, 150, 5),
                   QStringLiteral("Tel. %1  E-Mail: %2").arg(i.telefonos, i.eMail));
    h->agregaTexto(QStringLiteral("QRLTitulo"), QRectF(0, 28, 196, 6),
                   QStringLiteral("INFORMACION PARA REALIZACION DE PAGOS"))
        ->setNegrita(true);
    auto par = [h](const char* n, double y, double x, const QString& titulo, const QString& campo, const QString& m) {
        h->agregaTexto(QStringLiteral("QRL%1").arg(QLatin1String(n)), QRectF(x, y, 40, 5), titulo);
        return h->agregaCampo(QStringLiteral("QRDB%1").arg(QLatin1String(n)), QRectF(x + 40, y, 55, 5), campo, m);
    };
    h->agregaTexto(QStringLiteral("QRLContrato"), QRectF(0, 36, 40, 5), QStringLiteral("Contrato:"));
    h->agregaExpresion(QStringLiteral("QRExprContrato"), QRectF(40, 36, 55, 5), [](const Registro& r) {
        return QVariant(r.valor(QStringLiteral("SERIE")).toString().trimmed() + QLatin1Char(' ')
                        + QString::number(r.valor(QStringLiteral("NODOCTO")).toInt()));
    });
    par("NomCliente", 42, 0, QStringLiteral("Nombre de Cliente:"), QStringLiteral("NOMCLIENTE"), QString());
    par("PgoNivelado", 48, 0, QStringLiteral("Monto a pagar:"), QStringLiteral("PGONIVELADO"), kImporte);
    par("Cliente", 54, 0, QStringLiteral("No. de Cliente:"), QStringLiteral("CLIENTE"), QStringLiteral("0000000000"));
    par("Prestamo", 36, 100, QStringLiteral("Crédito:"), QStringLiteral("PRESTAMO"), kImporte);
    par("FechaPrestamo", 42, 100, QStringLiteral("Fecha de préstamo:"), QStringLiteral("FECHAPRESTAMO"), QString())
        ->setAlImprimir([](QString& t) { t = fechaLarga(t); });
    par("FecVtoGral", 48, 100, QStringLiteral("Fecha de vencimiento:"), QStringLiteral("FECVTOGRAL"), QString())
        ->setAlImprimir([](QString& t) { t = fechaLarga(t); });
    h->agregaTexto(QStringLiteral("QRLCalendario"), QRectF(0, 62, 100, 6), QStringLiteral("Calendario de Pagos"))
        ->setNegrita(true);
    par("Interes", 70, 0, QStringLiteral("Interes:"), QStringLiteral("MNMONTOINTERES"), kImporte);
    par("Capital", 76, 0, QStringLiteral("Pago Capital:"), QStringLiteral("MNCAPITAL"), kImporte);

    Banda* c = agregaBanda(TipoBanda::EncabezadoColumna, QStringLiteral("ColumnHeaderBand1"), 7);
    const char* titulos[] = {"Plazos", "Fecha", "Pago", "No. Ticket"};
    for (int k = 0; k < 4; ++k)
        c->agregaTexto(QStringLiteral("QRLCol%1").arg(k + 1), QRectF(k * 24, 1, 23, 5), QLatin1String(titulos[k]))
            ->setNegrita(true);
    Banda* d = agregaBanda(TipoBanda::Detalle, QStringLiteral("DetailBand1"), 5);
    d->agregaCampo(QStringLiteral("QRDBPlazo"), QRectF(0, 0, 23, 5), QStringLiteral("PLAZO"), QStringLiteral("#,0"));
    d->agregaCampo(QStringLiteral("QRDBText2"), QRectF(24, 0, 23, 5), QStringLiteral("FECVTO"))
        ->setAlImprimir([](QString& t) { t = fechaLarga(t); });
    d->agregaCampo(QStringLiteral("QRDBImporte"), QRectF(48, 0, 23, 5), QStringLiteral("MNIMPORTE"), kImporte)
        ->setAlineacion(Qt::AlignRight);

    Banda* p = agregaBanda(TipoBanda::PiePagina, QStringLiteral("PageFooterBand1"), 60);
    p->agregaTexto(QStringLiteral("QRLReferencia"), QRectF(0, 0, 100, 5), QStringLiteral("Referencia única de pago"));
    codBarra = p->agregaCodigoBarras(QStringLiteral("codBarra"), QRectF(0, 6, 110, 18), Simbologia::Code128);
    codBarra->setMuestraTexto(false);
    codBarra->setDigitoAutomatico(false);
    referencia = p->agregaTexto(QStringLiteral("QRLCodBarra"), QRectF(0, 25, 110, 5), QString());
    p->agregaTexto(QStringLiteral("QRLTiendas"), QRectF(0, 31, 196, 5),
                   QStringLiteral("Con este CODIGO de BARRAS usted podrá realizar sus pagos en Tiendas OXXO."));
    p->agregaTexto(QStringLiteral("QRLHorario"), QRectF(120, 6, 70, 10), QStringLiteral("Lunes - Domingo\n24 horas"));
    p->agregaTexto(QStringLiteral("QRLAviso"), QRectF(0, 38, 196, 10),
                   QStringLiteral("** REPORTE Y CONFIRME CADA UNO DE SUS PAGOS CON SU ACREDITANTE **"))
        ->setAjusta(true);
    p->agregaTexto(QStringLiteral("QRLConserve"), QRectF(0, 50, 196, 5),
                   QStringLiteral("** CONSERVE SU TICKET PARA FUTURAS ACLARACIONES **"));
    setDatos(MDMovtos);
}
