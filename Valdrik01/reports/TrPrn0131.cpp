#include "reports/TrPrn0131.h"

namespace {

struct Suma {
    const char* columna;
    const char* titulo;
    const char* campo;  // empty: computed from the signed sums
    const char* mascara;
    double ancho;
};

double v(const Registro& r, const char* campo) { return r.valor(QString::fromLatin1(campo)).toDouble(); }

}  // namespace

void TrPrn0131::IBSQLMovtoCalcFields(Registro& r)
{
    const double signo = r.valor(QStringLiteral("TIPO")).toInt() == 200 ? 1.0 : -1.0;
    static const char* const kPares[7][2] = {{"STCANT1", "TCANT1"},   {"STCANT2", "TCANT2"},
                                             {"STMONTO", "TMONTO"},   {"STDESCTOS", "TIDESCTO"},
                                             {"STIMPTO1", "TIMPTO1"}, {"STIMPTO2", "TIMPTO2"},
                                             {"STCOSTO", "TCOSTO"}};
    for (const auto& p : kPares) r.fija(QString::fromLatin1(p[0]), signo * v(r, p[1]));
}

TrPrn0131::TrPrn0131()
    : ReporteRango(QStringLiteral("TrPrn0131"), QStringLiteral("Resumen de Compras por Tipo de Impuesto"))
{
    setCalculaCampos(&TrPrn0131::IBSQLMovtoCalcFields);
    setEncabezadoEnPrimeraPagina(true);
    setPieEnUltimaPagina(true);
    setImprimeSiVacio(true);

    agregaColumna(QStringLiteral("LINEA"), QStringLiteral("Tipo de Impuesto"), QStringLiteral("LINEA"), 52);
    static const Suma kSumas[] = {
        {"DOCTOS", "NoDocs", "DOCTOS", "#,0", 14},
        {"CANT1", "Cant. Prin.", "STCANT1", "#,0.000", 20},
        {"CANT2", "Cant. Sec.", "STCANT2", "#,0", 17},
        {"MONTO", "Sub-Total", "STMONTO", "#,0.00", 22},
        {"DESCTOS", "Descuentos", "STDESCTOS", "#,0.00", 20},
        {"IMPTO1", "Impto. 1", "STIMPTO1", "#,0.00", 20},
        {"IMPTO2", "Impto. 2", "STIMPTO2", "#,0.00", 18},
        {"TOTAL", "Total Venta", "", "#,0.00", 22},
        {"COSTO", "Costo Total", "STCOSTO", "#,0.00", 22},
        {"UTILIDAD", "Utilidad Bruta", "", "#,0.00", 22},
    };
    for (const Suma& s : kSumas)
        agregaColumna(QString::fromLatin1(s.columna), QString::fromUtf8(s.titulo),
                      QString::fromLatin1(*s.campo ? s.campo : "STMONTO"), s.ancho, QString::fromLatin1(s.mascara));
    DetailBand1->setHabilitada(false);

    QRGroup1 = agregaGrupo(QStringLiteral("QRGroup1"), 0, {QStringLiteral("LINEA")});
    QRGroup1->encabezado()->setHabilitada(false);
    QRBand1 = QRGroup1->agregaPie(QStringLiteral("QRBand1"), 5.5);
    SummaryBand1->agregaForma(QStringLiteral("QRShapeResumen"), QRectF(0, 0, anchoColumna(), 0.5),
                              TipoForma::LineaHorizontal);
    QRBand1->agregaCampo(QStringLiteral("QRDBText1"), espacioColumna(QStringLiteral("LINEA"), 1, 4.5),
                         QStringLiteral("LINEA"));
    QRBand1->agregaCampo(QStringLiteral("QRDBText2"),
                                        espacioColumna(QStringLiteral("LINEA"), 1, 4.5).adjusted(8, 0, 0, 0),
                                        QStringLiteral("NOMBRE"));

    auto funcion = [](const Suma& s) -> Agregado::Funcion {
        const QString campo = QString::fromLatin1(s.campo);
        if (QLatin1String(s.columna) == QLatin1String("TOTAL"))
            return [](const Registro& r) {
                return QVariant(v(r, "STMONTO") - v(r, "STDESCTOS") + v(r, "STIMPTO1") + v(r, "STIMPTO2"));
            };
        if (QLatin1String(s.columna) == QLatin1String("UTILIDAD"))
            return [](const Registro& r) { return QVariant(v(r, "STMONTO") - v(r, "STDESCTOS") - v(r, "STCOSTO")); };
        return [campo](const Registro& r) { return QVariant(r.valor(campo).toDouble()); };
    };
    int n = 3;
    for (const Suma& s : kSumas) {
        const QString columna = QString::fromLatin1(s.columna);
        const QString mascara = QString::fromLatin1(s.mascara);
        agregaTotal(QRBand1, QStringLiteral("QRExpr%1").arg(n++), columna,
                    agregaAgregado(TipoAgregado::Suma, funcion(s), QRGroup1), mascara)
            ->setNegrita(false);  // one line per tax type; the grand total stays bold
        agregaTotal(SummaryBand1, QStringLiteral("QRExpr%1").arg(n++), columna,
                    agregaAgregado(TipoAgregado::Suma, funcion(s)), mascara);
    }
}
