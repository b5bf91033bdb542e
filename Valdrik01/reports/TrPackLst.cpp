#include "reports/TrPackLst.h"

namespace {

const QString kPeso = QStringLiteral("#,0.00");
const QString kCajas = QStringLiteral("#,0");

void carta(Reporte& r, const std::function<QString(const QString&)>& descripcion)
{
    r.setPapel(QPageSize::Letter);
    r.setEncabezadoEnPrimeraPagina(true);
    r.setPieEnUltimaPagina(true);
    r.setImprimeSiVacio(true);
    r.setCalculaCampos([descripcion](Registro& reg) {
        reg.fija(QStringLiteral("DESCR"), descripcion(reg.valor(QStringLiteral("CODART")).toString()));
    });
}

ElementoExpresion* suma(Banda* b, const QString& nombre, const QRectF& rect, Agregado* a, const QString& mascara)
{
    auto* e = b->agregaExpresion(nombre, rect, [a](const Registro&) { return QVariant(a->valor()); }, mascara);
    e->setAlineacion(Qt::AlignRight);
    return e;
}

}  // namespace

TrPackLst001::TrPackLst001(std::function<QString(const QString&)> descripcion) : Reporte(QStringLiteral("TrPackLst001"))
{
    setTitulo(QStringLiteral("Packing List"));
    carta(*this, descripcion);
    Banda* t = agregaBanda(TipoBanda::Titulo, QStringLiteral("TitleBand1"), 22);
    QRImage1 = t->agregaImagen(QStringLiteral("QRImage1"), QRectF(0, 0, 35, 20));
    QRLCiaNom = t->agregaTexto(QStringLiteral("QRLCiaNom"), QRectF(40, 2, 150, 7), QString());
    QRLCiaNom->setNegrita(true);
    QRLCiaNom->setTamano(12);
    QRLRangos = t->agregaTexto(QStringLiteral("QRLRangos"), QRectF(40, 10, 150, 5), QString());
    Banda* h = agregaBanda(TipoBanda::EncabezadoColumna, QStringLiteral("ColumnHeaderBand1"), 40);
    h->agregaTexto(QStringLiteral("QRLSold"), QRectF(0, 0, 30, 5), QStringLiteral("SOLD TO:"))->setNegrita(true);
    h->agregaCampo(QStringLiteral("QRDBCliNom"), QRectF(30, 0, 165, 5), QStringLiteral("CLINOM"));
    h->agregaCampo(QStringLiteral("QRDBCliDom"), QRectF(30, 5, 165, 5), QStringLiteral("CLIDOM"));
    h->agregaTexto(QStringLiteral("QRLShipped"), QRectF(0, 12, 30, 5), QStringLiteral("SHIPPED TO:"))->setNegrita(true);
    h->agregaCampo(QStringLiteral("QRDBEneNom"), QRectF(30, 12, 165, 5), QStringLiteral("ENENOM"));
    h->agregaCampo(QStringLiteral("QRDBEneDom"), QRectF(30, 17, 165, 5), QStringLiteral("ENEDOM"));
    h->agregaTexto(QStringLiteral("QRLPacking"), QRectF(0, 24, 60, 5), QStringLiteral("PACKING LIST:"))->setNegrita(true);
    const struct {
        const char* titulo;
        double x, ancho;
    } cols[] = {{"Batch Number", 0, 22}, {"Description of the Goods", 23, 62}, {"Total Weight (Lbs.)", 86, 28},
                {"Total Weight (Kgs.)", 115, 28}, {"Amount of Boxes", 144, 24}, {"Series No. of Boxes", 169, 27}};
    int n = 1;
    for (const auto& c : cols) {
        auto* e = h->agregaTexto(QStringLiteral("QRLCol%1").arg(n++), QRectF(c.x, 30, c.ancho, 9), QString::fromUtf8(c.titulo));
        e->setNegrita(true);
        e->setAjusta(true);
        e->setTamano(8);
    }
    Banda* d = agregaBanda(TipoBanda::Detalle, QStringLiteral("DetailBand1"), 5);
    d->agregaCampo(QStringLiteral("QRDBLote"), QRectF(0, 0, 22, 5), QStringLiteral("LOTE"));
    d->agregaCampo(QStringLiteral("QRDBDescr"), QRectF(23, 0, 62, 5), QStringLiteral("DESCR"));
    d->agregaCampo(QStringLiteral("QRDBLbs"), QRectF(86, 0, 28, 5), QStringLiteral("LBS"), kPeso)->setAlineacion(Qt::AlignRight);
    d->agregaCampo(QStringLiteral("QRDBKgs"), QRectF(115, 0, 28, 5), QStringLiteral("KGS"), kPeso)->setAlineacion(Qt::AlignRight);
    d->agregaCampo(QStringLiteral("QRDBCajas"), QRectF(144, 0, 24, 5), QStringLiteral("CAJAS"), kCajas)->setAlineacion(Qt::AlignRight);
    Banda* s = agregaBanda(TipoBanda::Resumen, QStringLiteral("SummaryBand1"), 7);
    s->agregaTexto(QStringLiteral("QRLTotal"), QRectF(23, 1, 40, 5), QStringLiteral("TOTAL"))->setNegrita(true);
    suma(s, QStringLiteral("QRExprLbs"), QRectF(86, 1, 28, 5), agregaSuma(QStringLiteral("LBS")), kPeso);
    suma(s, QStringLiteral("QRExprKgs"), QRectF(115, 1, 28, 5), agregaSuma(QStringLiteral("KGS")), kPeso);
    suma(s, QStringLiteral("QRExprCajas"), QRectF(144, 1, 24, 5), agregaSuma(QStringLiteral("CAJAS")), kCajas);
    Banda* p = agregaBanda(TipoBanda::PiePagina, QStringLiteral("PageFooterBand1"), 40);
    p->agregaTexto(QStringLiteral("QRLNote"), QRectF(0, 0, 15, 5), QStringLiteral("NOTE:"))->setNegrita(true);
    QRObserv = p->agregaTexto(QStringLiteral("QRObserv"), QRectF(15, 0, 180, 14), QString());
    QRObserv->setAjusta(true);
    const char* firmas[] = {"AUTHORIZED BY:", "MADE BY:", "RECEIVED BY:"};
    for (int i = 0; i < 3; ++i) {
        p->agregaForma(QStringLiteral("QRShape%1").arg(i + 1), QRectF(i * 66, 17, 62, 20), TipoForma::Rectangulo);
        p->agregaTexto(QStringLiteral("QRLFirma%1").arg(i + 1), QRectF(i * 66 + 2, 18, 58, 5), QString::fromLatin1(firmas[i]));
    }
}

TrPackLst002::TrPackLst002(std::function<QString(const QString&)> descripcion) : Reporte(QStringLiteral("TrPackLst002"))
{
    setTitulo(QStringLiteral("Packing List"));
    carta(*this, descripcion);
    Banda* h = agregaBanda(TipoBanda::EncabezadoColumna, QStringLiteral("ColumnHeaderBand1"), 40);
    h->agregaCampo(QStringLiteral("QRDBCliNom"), QRectF(30, 10, 165, 5), QStringLiteral("CLINOM"));
    h->agregaCampo(QStringLiteral("QRDBCliDom"), QRectF(30, 15, 165, 5), QStringLiteral("CLIDOM"));
    h->agregaCampo(QStringLiteral("QRDBEneNom"), QRectF(30, 24, 165, 5), QStringLiteral("ENENOM"));
    h->agregaCampo(QStringLiteral("QRDBEneDom"), QRectF(30, 29, 165, 5), QStringLiteral("ENEDOM"));
    Banda* d = agregaBanda(TipoBanda::Detalle, QStringLiteral("DetailBand1"), 5);
    d->agregaCampo(QStringLiteral("QRDBLote"), QRectF(0, 0, 20, 5), QStringLiteral("LOTE"));
    d->agregaCampo(QStringLiteral("QRDBDescr"), QRectF(21, 0, 62, 5), QStringLiteral("DESCR"));
    d->agregaCampo(QStringLiteral("QRDBLbs"), QRectF(84, 0, 24, 5), QStringLiteral("LBS"), kPeso)->setAlineacion(Qt::AlignRight);
    d->agregaTexto(QStringLiteral("QRLLbs"), QRectF(109, 0, 10, 5), QStringLiteral("LBS."));
    d->agregaCampo(QStringLiteral("QRDBKgs"), QRectF(120, 0, 24, 5), QStringLiteral("KGS"), kPeso)->setAlineacion(Qt::AlignRight);
    d->agregaTexto(QStringLiteral("QRLKgs"), QRectF(145, 0, 10, 5), QStringLiteral("KGS."));
    d->agregaCampo(QStringLiteral("QRDBCajas"), QRectF(160, 0, 20, 5), QStringLiteral("CAJAS"), kCajas)->setAlineacion(Qt::AlignRight);
    Banda* p = agregaBanda(TipoBanda::PiePagina, QStringLiteral("PageFooterBand1"), 24);
    QRObserv = p->agregaTexto(QStringLiteral("QRObserv"), QRectF(0, 0, 120, 14), QString());
    QRObserv->setAjusta(true);
    suma(p, QStringLiteral("QRExprLbs"), QRectF(84, 16, 24, 5), agregaSuma(QStringLiteral("LBS")), kPeso);
    p->agregaTexto(QStringLiteral("QRLLbsT"), QRectF(109, 16, 10, 5), QStringLiteral("LBS."));
    suma(p, QStringLiteral("QRExprKgs"), QRectF(120, 16, 24, 5), agregaSuma(QStringLiteral("KGS")), kPeso);
    p->agregaTexto(QStringLiteral("QRLKgsT"), QRectF(145, 16, 10, 5), QStringLiteral("KGS."));
    suma(p, QStringLiteral("QRExprCajas"), QRectF(160, 16, 20, 5), agregaSuma(QStringLiteral("CAJAS")), kCajas);
}
