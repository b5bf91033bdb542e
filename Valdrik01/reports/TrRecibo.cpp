#include "reports/TrRecibo.h"

#include "platform/report/Mascara.h"
#include "platform/rutinas/RutinasBase.h"

namespace {

const QString kImporte = QStringLiteral("#,0.00");

double num(const Registro& r, const char* c) { return r.valor(QString::fromLatin1(c)).toDouble(); }

void mediaCarta(Reporte& r)
{
    r.setPapel(QSizeF(215.9, 139.7));
    r.setMargenes(QMarginsF(8, 6, 8, 6));
    r.setEncabezadoEnPrimeraPagina(true);
    r.setPieEnUltimaPagina(true);
    r.setImprimeSiVacio(true);
}

QString fecha(const Registro& r, const QString& mascara)
{
    return formateaFechaHora(Fec2Date(r.valor(QStringLiteral("FECHA")).toInt()), mascara);
}

}  // namespace

TrRecibo0001::TrRecibo0001() : Reporte(QStringLiteral("TrRecibo0001"))
{
    setTitulo(QStringLiteral("Recibo de Caja"));
    mediaCarta(*this);
    Banda* t = agregaBanda(TipoBanda::Titulo, QStringLiteral("TitleBand1"), 52);
    QRImage1 = t->agregaImagen(QStringLiteral("QRImage1"), QRectF(0, 0, 30, 18));
    QRLCiaNom = t->agregaTexto(QStringLiteral("QRLCiaNom"), QRectF(32, 0, 120, 6), QString());
    QRLDireccion = t->agregaTexto(QStringLiteral("QRLDireccion"), QRectF(32, 6, 120, 5), QString());
    QRLTelefonos = t->agregaTexto(QStringLiteral("QRLTelefonos"), QRectF(32, 11, 120, 5), QString());
    for (ElementoTexto* e : {QRLCiaNom, QRLDireccion, QRLTelefonos}) {
        e->setNegrita(true);
        QFont f = e->fuente();
        f.setItalic(true);
        e->setFuente(f);
    }
    t->agregaTexto(QStringLiteral("QRLabel1"), QRectF(150, 0, 30, 5), QStringLiteral("Recibo de Caja No.:"));
    t->agregaCampo(QStringLiteral("QRDBNoDocto"), QRectF(180, 0, 20, 5), QStringLiteral("NODOCTO"), QStringLiteral("000000000"));
    t->agregaTexto(QStringLiteral("QRLabel2"), QRectF(150, 6, 30, 5), QStringLiteral("Fecha:"));
    t->agregaExpresion(QStringLiteral("QRExprFecha"), QRectF(180, 6, 20, 5),
                       [](const Registro& r) { return QVariant(fecha(r, QStringLiteral("dd/mmm/yyyy"))); });
    struct Dato {
        const char* etiqueta;
        const char* campo;
        double y;
    };
    const Dato datos[] = {{"Nombre:", "NOMBRE", 20}, {"Dirección:", "DOMICI", 25}, {"Población:", "POBLAC", 30},
                          {"R.F.C:", "REGFED", 35}};
    int n = 3;
    for (const Dato& d : datos) {
        t->agregaTexto(QStringLiteral("QRLabel%1").arg(n++), QRectF(0, d.y, 22, 5), QString::fromUtf8(d.etiqueta));
        t->agregaCampo(QStringLiteral("QRDB%1").arg(QLatin1String(d.campo)), QRectF(22, d.y, 120, 5), QString::fromLatin1(d.campo));
    }
    t->agregaTexto(QStringLiteral("QRLabelVend"), QRectF(130, 35, 18, 5), QStringLiteral("Vendedor:"));
    t->agregaExpresion(QStringLiteral("QRExprVend"), QRectF(148, 35, 52, 5), [](const Registro& r) {
        return QVariant(QStringLiteral("%1 %2").arg(r.valor(QStringLiteral("VENDEDOR")).toInt()).arg(r.valor(QStringLiteral("NOMVENDEDOR")).toString()));
    });
    auto* frase = t->agregaTexto(QStringLiteral("QRLabelFrase"), QRectF(0, 42, 200, 5),
                                 QStringLiteral("CON ESTA FECHA SE HA DADO ENTRADA A SU ENTREGA SEGUN EL CONCEPTO ABAJO ESPECIFICADO"));
    frase->setTamano(8);
    Banda* h = agregaBanda(TipoBanda::EncabezadoColumna, QStringLiteral("ColumnHeaderBand1"), 6);
    h->agregaTexto(QStringLiteral("QRLFactura"), QRectF(0, 0, 30, 5), QStringLiteral("Factura"))->setNegrita(true);
    h->agregaTexto(QStringLiteral("QRLObservaciones"), QRectF(32, 0, 130, 5), QStringLiteral("Observaciones"))->setNegrita(true);
    auto* li = h->agregaTexto(QStringLiteral("QRLImporte"), QRectF(165, 0, 34, 5), QStringLiteral("Importe"));
    li->setNegrita(true);
    li->setAlineacion(Qt::AlignRight);
    Banda* d = agregaBanda(TipoBanda::Detalle, QStringLiteral("DetailBand1"), 5);
    d->agregaCampo(QStringLiteral("QRDBCodArt"), QRectF(0, 0, 30, 5), QStringLiteral("CODART"));
    d->agregaCampo(QStringLiteral("QRDBObs"), QRectF(32, 0, 130, 5), QStringLiteral("OBSDETALLE"));
    d->agregaCampo(QStringLiteral("QRDBMonto"), QRectF(165, 0, 34, 5), QStringLiteral("MNMONTO"), kImporte)
        ->setAlineacion(Qt::AlignRight);
    Banda* s = agregaBanda(TipoBanda::Resumen, QStringLiteral("SummaryBand1"), 30);
    Agregado* suma = agregaSuma(QStringLiteral("MNMONTO"));
    s->agregaTexto(QStringLiteral("QRLTotal"), QRectF(120, 1, 45, 5), QStringLiteral("Total Recibido:"))->setNegrita(true);
    s->agregaExpresion(QStringLiteral("QRExprTotal"), QRectF(165, 1, 34, 5), [suma](const Registro&) { return QVariant(suma->valor()); },
                       kImporte)
        ->setAlineacion(Qt::AlignRight);
    QRLNumTex = s->agregaTexto(QStringLiteral("QRLNumTex"), QRectF(0, 8, 200, 5), QString());
    s->agregaTexto(QStringLiteral("QRLRecibi"), QRectF(140, 20, 60, 5), QStringLiteral("Recibí Conforme"));
    QRLObserv = s->agregaTexto(QStringLiteral("QRLObserv"), QRectF(0, 14, 135, 10), QString());
    QRLObserv->setAjusta(true);
}

TrReciboMirrow::TrReciboMirrow(bool segunda) : Reporte(segunda ? QStringLiteral("TrReciboMirrow2") : QStringLiteral("TrReciboMirrow"))
{
    setTitulo(QStringLiteral("Recibo de Pago"));
    mediaCarta(*this);
    const double dx = segunda ? 4 : 0;  // the second layout sits a little further in
    Banda* t = agregaBanda(TipoBanda::Titulo, QStringLiteral("TitleBand1"), 34);
    t->agregaCampo(QStringLiteral("QRDBNoDocto"), QRectF(170 - dx, 0, 28, 5), QStringLiteral("NODOCTO"), QStringLiteral("000000000"));
    QRLMonto = t->agregaTexto(QStringLiteral("QRLMonto"), QRectF(150 - dx, 7, 48, 5), QString());
    QRLMonto->setAlineacion(Qt::AlignRight);
    t->agregaCampo(QStringLiteral("QRDBCliPro"), QRectF(dx, 12, 16, 5), QStringLiteral("CLIPRO"));
    t->agregaCampo(QStringLiteral("QRDBNombre"), QRectF(18 + dx, 12, 120, 5), QStringLiteral("NOMBRE"));
    QRLMonto2 = t->agregaTexto(QStringLiteral("QRLMonto2"), QRectF(dx, 18, 30, 5), QString());
    QRLNumTex = t->agregaTexto(QStringLiteral("QRLNumTex"), QRectF(32 + dx, 18, 165, 5), QString());
    t->agregaTexto(QStringLiteral("QRLabelSdoIni"), QRectF(120 - dx, 25, 30, 5), QStringLiteral("Saldo Inicial:"));
    QRLSdoIni = t->agregaTexto(QStringLiteral("QRLSdoIni"), QRectF(150 - dx, 25, 48, 5), QString());
    QRLSdoIni->setAlineacion(Qt::AlignRight);
    Banda* h = agregaBanda(TipoBanda::EncabezadoColumna, QStringLiteral("ColumnHeaderBand1"), 6);
    const struct {
        const char* titulo;
        double x, ancho;
    } columnas[] = {{"Factura", 0, 28}, {"Vencimiento", 30, 26}, {"Saldo Pendiente", 58, 34},
                    {"Abono a Saldo", 94, 34}, {"Moratorios", 130, 30}, {"Importe", 162, 36}};
    int n = 1;
    for (const auto& c : columnas)
        h->agregaTexto(QStringLiteral("QRLCol%1").arg(n++), QRectF(c.x + dx, 0, c.ancho, 5), QString::fromUtf8(c.titulo))->setNegrita(true);
    Banda* d = agregaBanda(TipoBanda::Detalle, QStringLiteral("DetailBand1"), 5);
    d->agregaCampo(QStringLiteral("QRDBCodArt"), QRectF(dx, 0, 28, 5), QStringLiteral("CODART"));
    d->agregaExpresion(QStringLiteral("QRExprVto"), QRectF(30 + dx, 0, 26, 5), [](const Registro& r) {
        return QVariant(formateaFechaHora(Fec2Date(r.valor(QStringLiteral("FECVTO")).toInt()), QStringLiteral("dd/mmm/yyyy")));
    });
    d->agregaCampo(QStringLiteral("QRDBSaldo"), QRectF(58 + dx, 0, 34, 5), QStringLiteral("MNSALDO"), kImporte)->setAlineacion(Qt::AlignRight);
    d->agregaCampo(QStringLiteral("QRDBMonto"), QRectF(94 + dx, 0, 34, 5), QStringLiteral("MNMONTO"), kImporte)->setAlineacion(Qt::AlignRight);
    d->agregaCampo(QStringLiteral("QRDBMora"), QRectF(130 + dx, 0, 30, 5), QStringLiteral("INTMORATORIOS"), kImporte)->setAlineacion(Qt::AlignRight);
    if (segunda)
        d->agregaCampo(QStringLiteral("QRDBImporte"), QRectF(162 + dx, 0, 36, 5), QStringLiteral("MNMONTO"), kImporte)->setAlineacion(Qt::AlignRight);
    else
        d->agregaExpresion(QStringLiteral("QRExprImporte"), QRectF(162, 0, 36, 5), [](const Registro& r) {
             return QVariant(num(r, "MNMONTO") + num(r, "MNIMPTO1") + num(r, "MNIMPTO2"));
         }, kImporte)->setAlineacion(Qt::AlignRight);
    Banda* s = agregaBanda(TipoBanda::Resumen, QStringLiteral("SummaryBand1"), 34);
    Agregado* abonos = agregaSuma(QStringLiteral("MNMONTO"));
    Agregado* mora = agregaSuma(QStringLiteral("MNIMPTO2"));
    Agregado* importe = agregaAgregado(TipoAgregado::Suma, [](const Registro& r) {
        return QVariant(num(r, "MNMONTO") + num(r, "MNIMPTO1") + num(r, "MNIMPTO2"));
    });
    s->agregaExpresion(QStringLiteral("QRExprAbonos"), QRectF(94 + dx, 1, 34, 5), [abonos](const Registro&) { return QVariant(abonos->valor()); }, kImporte)->setAlineacion(Qt::AlignRight);
    s->agregaExpresion(QStringLiteral("QRExprMora"), QRectF(130 + dx, 1, 30, 5), [mora](const Registro&) { return QVariant(mora->valor()); }, kImporte)->setAlineacion(Qt::AlignRight);
    s->agregaExpresion(QStringLiteral("QRExprImporteT"), QRectF(162 + dx, 1, 36, 5), [importe](const Registro&) { return QVariant(importe->valor()); }, kImporte)->setAlineacion(Qt::AlignRight);
    QRLObserv = s->agregaTexto(QStringLiteral("QRLObserv"), QRectF(dx, 8, 120, 10), QString());
    QRLObserv->setAjusta(true);
    s->agregaExpresion(QStringLiteral("QRLDia"), QRectF(dx, 20, 10, 5), [](const Registro& r) { return QVariant(fecha(r, QStringLiteral("dd"))); });
    s->agregaExpresion(QStringLiteral("QRLMes"), QRectF(12 + dx, 20, 30, 5), [](const Registro& r) { return QVariant(fecha(r, QStringLiteral("mmmm"))); });
    s->agregaExpresion(QStringLiteral("QRLYear"), QRectF(44 + dx, 20, 14, 5), [](const Registro& r) { return QVariant(fecha(r, QStringLiteral("yyyy"))); });
    s->agregaTexto(QStringLiteral("QRLabelSdoAct"), QRectF(120 - dx, 12, 30, 5), QStringLiteral("Saldo Actual:"));
    QRLSdoAct = s->agregaTexto(QStringLiteral("QRLSdoAct"), QRectF(150 - dx, 12, 48, 5), QString());
    QRLSdoAct->setAlineacion(Qt::AlignRight);
    if (!segunda) {
        s->agregaForma(QStringLiteral("QRShapeFirma"), QRectF(130, 26, 60, 0.5), TipoForma::LineaHorizontal);
        s->agregaTexto(QStringLiteral("QRLFirma"), QRectF(150, 27, 20, 5), QStringLiteral("Firma"));
    }
}
