#include "platform/report/ReporteRango.h"

#include "platform/report/ErrorReporte.h"

namespace {

constexpr double kSeparacion = 1.0;   // between columns
constexpr double kAltoRenglon = 4.5;  // a detail line at 8 points

QFont conTamano(QFont f, double puntos, bool negrita = false)
{
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

}  // namespace

ReporteRango::ReporteRango(
    const QString& nombre, const QString& titulo, QPageLayout::Orientation orientacion)
    : Reporte(nombre)
{
    setTitulo(titulo);
    setPapel(QPageSize::Letter);
    setOrientacion(orientacion);
    setMargenes(QMarginsF(10, 8, 10, 8));
    const double ancho = anchoColumna();

    TitleBand1 = agregaBanda(TipoBanda::EncabezadoPagina, QStringLiteral("TitleBand1"), 24);
    QRImage1 = TitleBand1->agregaImagen(QStringLiteral("QRImage1"), QRectF(0, 0, 32, 16));
    QRImage1->setModo(ModoImagen::Proporcional);
    const QRectF centro(36, 0, ancho - 72, 6);
    QRLCiaNom = TitleBand1->agregaTexto(QStringLiteral("QRLCiaNom"), centro, QString());
    QRLCiaNom->setFuente(conTamano(fuente(), 12, true));
    QRLCiaNom->setAlineacion(Qt::AlignHCenter | Qt::AlignTop);
    QRLTitulo =
        TitleBand1->agregaTexto(QStringLiteral("QRLTitulo"), centro.translated(0, 6.5), titulo);
    QRLTitulo->setFuente(conTamano(fuente(), 10, true));
    QRLTitulo->setAlineacion(Qt::AlignHCenter | Qt::AlignTop);
    QRLSubTit = TitleBand1->agregaTexto(
        QStringLiteral("QRLSubTit"), QRectF(36, 12, ancho - 72, 4.5), QString());
    QRLSubTit->setFuente(conTamano(fuente(), 9));
    QRLSubTit->setAlineacion(Qt::AlignHCenter | Qt::AlignTop);
    QRSysPagina = TitleBand1->agregaSistema(QStringLiteral("QRSysPagina"),
        QRectF(ancho - 34, 0, 34, 5), DatoSistema::NumeroPagina, QStringLiteral("Pág. "));
    QRSysPagina->setFuente(conTamano(fuente(), 8));
    QRSysPagina->setAlineacion(Qt::AlignRight | Qt::AlignTop);
    QRLRangos =
        TitleBand1->agregaTexto(QStringLiteral("QRLRangos"), QRectF(0, 17, ancho, 4), QString());
    QRLRangos->setFuente(conTamano(fuente(), 8));
    QRLRangos->setEstira(true);
    TitleBand1->agregaForma(
        QStringLiteral("QRShapeTitulo"), QRectF(0, 22, ancho, 1), TipoForma::LineaHorizontal);

    ColumnHeaderBand1 =
        agregaBanda(TipoBanda::EncabezadoColumna, QStringLiteral("ColumnHeaderBand1"), 6);
    ColumnHeaderBand1->agregaForma(
        QStringLiteral("QRShapeColumnas"), QRectF(0, 4.8, ancho, 1), TipoForma::LineaHorizontal);
    DetailBand1 = agregaBanda(TipoBanda::Detalle, QStringLiteral("DetailBand1"), kAltoRenglon);
    SummaryBand1 = agregaBanda(TipoBanda::Resumen, QStringLiteral("SummaryBand1"), 7);
    setFuente(conTamano(fuente(), 8));
}

QRectF ReporteRango::siguiente(const QString& nombre, double ancho)
{
    const QRectF r(x_, 0, ancho, kAltoRenglon);
    columnas_.push_back({nombre, x_, ancho});
    x_ += ancho + kSeparacion;
    return r;
}

ElementoCampo* ReporteRango::agregaColumna(const QString& nombre, const QString& titulo,
    const QString& campo, double ancho, const QString& mascara)
{
    const QRectF r = siguiente(nombre, ancho);
    const Qt::Alignment a = (mascara.isEmpty() ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop;
    ElementoTexto* t = ColumnHeaderBand1->agregaTexto(nombre + QStringLiteral("Tit"), r, titulo);
    t->setNegrita(true);
    t->setAlineacion(a);
    ElementoCampo* c = DetailBand1->agregaCampo(nombre, r, campo, mascara);
    c->setAlineacion(a);
    return c;
}

ElementoExpresion* ReporteRango::agregaColumnaCalculada(const QString& nombre,
    const QString& titulo, ElementoExpresion::Funcion funcion, double ancho, const QString& mascara)
{
    const QRectF r = siguiente(nombre, ancho);
    const Qt::Alignment a = (mascara.isEmpty() ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop;
    ElementoTexto* t = ColumnHeaderBand1->agregaTexto(nombre + QStringLiteral("Tit"), r, titulo);
    t->setNegrita(true);
    t->setAlineacion(a);
    ElementoExpresion* e = DetailBand1->agregaExpresion(nombre, r, std::move(funcion), mascara);
    e->setAlineacion(a);
    return e;
}

const ReporteRango::Columna& ReporteRango::columna(const QString& nombre) const
{
    for (const Columna& c : columnas_)
        if (c.nombre.compare(nombre, Qt::CaseInsensitive) == 0) return c;
    throw ErrorReporte(QStringLiteral("El reporte \"%1\" no tiene la columna \"%2\".")
                           .arg(this->nombre(), nombre));
}

ElementoExpresion* ReporteRango::agregaTotal(Banda* banda, const QString& nombre,
    const QString& columna, Agregado* agregado, const QString& mascara)
{
    const Columna& c = this->columna(columna);
    ElementoExpresion* e = banda->agregaExpresion(
        nombre, QRectF(c.x, 1, c.ancho, kAltoRenglon),
        [agregado](const Registro&) { return QVariant(agregado->valor()); }, mascara);
    e->setAlineacion(Qt::AlignRight | Qt::AlignTop);
    e->setNegrita(true);
    return e;
}

QRectF ReporteRango::espacioColumnas(
    const QString& desde, const QString& hasta, double y, double alto) const
{
    const Columna& a = columna(desde);
    const Columna& b = columna(hasta);
    return QRectF(a.x, y, std::max(1.0, b.x - kSeparacion - a.x), alto);
}

QRectF ReporteRango::espacioColumna(const QString& columna, double y, double alto) const
{
    const Columna& c = this->columna(columna);
    return QRectF(c.x, y, c.ancho, alto);
}

ElementoTexto* ReporteRango::agregaContadorDocumentos(Banda* documento, const QPointF& lugar)
{
    const Banda::AntesDeImprimir previo = documento->antesDeImprimir();
    documento->setAntesDeImprimir([this, previo](bool& imprime) {
        if (previo) previo(imprime);
        if (imprime) ++noDocs;
    });
    ElementoTexto* t = SummaryBand1->agregaTexto(QStringLiteral("qrLDocumentos"),
        QRectF(lugar, QSizeF(22, kAltoRenglon)), QStringLiteral("Documentos:"));
    t->setNegrita(true);
    qrLNoDocs = SummaryBand1->agregaTexto(QStringLiteral("qrLNoDocs"),
        QRectF(lugar + QPointF(22, 0), QSizeF(18, kAltoRenglon)), QStringLiteral("0"));
    qrLNoDocs->setNegrita(true);
    const Banda::AntesDeImprimir resumen = SummaryBand1->antesDeImprimir();
    SummaryBand1->setAntesDeImprimir([this, resumen](bool& imprime) {
        if (resumen) resumen(imprime);
        qrLNoDocs->setTexto(QString::number(noDocs));
        noDocs = 0;
    });
    return qrLNoDocs;
}
