#include "reports/TrFactCFD.h"

#include "platform/report/Mascara.h"
#include "platform/rutinas/RutinasBase.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

namespace {

const QString kImporte = QStringLiteral("#,0.00");
const QString kCantidad = QStringLiteral("#,0.000");
constexpr int kClienteCancelado = 9998;

double num(const Registro& r, const char* c) { return r.valor(QString::fromLatin1(c)).toDouble(); }
QString txt(const Registro& r, const char* c) { return r.valor(QString::fromLatin1(c)).toString(); }

void derecha(ElementoTexto* e) { e->setAlineacion(Qt::AlignRight | Qt::AlignTop); }

// "yyyymmdd" and "hhnnss" of the stamp as the SAT writes them on the printout.
QString momentoTimbrado(const Registro& r)
{
    const int f = r.valor(QStringLiteral("CFDIFECHATIMBRADO")).toInt();
    const int h = r.valor(QStringLiteral("CFDIHORATIMBRADO")).toInt();
    if (f == 0) return QString();
    return QStringLiteral("%1T%2:%3:%4")
        .arg(formateaFechaHora(Fec2Date(f), QStringLiteral("yyyy-mm-dd")))
        .arg(h / 10000, 2, 10, QLatin1Char('0'))
        .arg(h / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(h % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace

// ---------------------------------------------------------------- generic CFDI 4.0

QString TrFactCFDI40Gen01::folio(const Registro& r) const
{
    if (r.valor(QStringLiteral("CLIPRO")).toInt() == kClienteCancelado) {
        const QString s = serieCancelado.trimmed().isEmpty() ? QStringLiteral(" ") : serieCancelado;
        return QStringLiteral("%1 %2").arg(s).arg(noDoctoCancelado);
    }
    return QStringLiteral("%1 %2").arg(txt(r, "SERIE").trimmed()).arg(r.valor(QStringLiteral("NODOCTO")).toInt());
}

TrFactCFDI40Gen01::TrFactCFDI40Gen01(const QString& nombre) : Reporte(nombre)
{
    setTitulo(QStringLiteral("Factura"));
    setMargenes(QMarginsF(8, 8, 8, 8));
    setImprimeSiVacio(true);

    // --- issuer, receiver, folio and stamp
    Banda* t = agregaBanda(TipoBanda::Titulo, QStringLiteral("TitleBand1"), 62);
    titulo_ = t;
    QRImage1 = t->agregaImagen(QStringLiteral("QRImage1"), QRectF(0, 0, 34, 20));
    QRImage1->setModo(ModoImagen::Proporcional);
    auto* cia = t->agregaTexto(QStringLiteral("QRLCiaNom"), QRectF(36, 0, 110, 6), CiaNom);
    cia->setNegrita(true);
    cia->setTamano(11);
    t->agregaExpresion(QStringLiteral("QRExprEmisor"), QRectF(36, 6, 110, 5), [](const Registro&) {
        return QVariant(QStringLiteral("R.F.C.: %1   Régimen fiscal: %2").arg(RFCFiscal, instal.FE33RegFiscal));
    });
    t->agregaExpresion(QStringLiteral("QRExprExpedicion"), QRectF(36, 11, 110, 5), [](const Registro& r) {
        return QVariant(QStringLiteral("Lugar de expedición: %1 C.P. %2").arg(txt(r, "NOMLUGAREXPED"), instal.FEDECodPos));
    });
    auto* fac = t->agregaTexto(QStringLiteral("QRLFactura"), QRectF(148, 0, 52, 6), QStringLiteral("FACTURA"));
    fac->setNegrita(true);
    fac->setAlineacion(Qt::AlignHCenter | Qt::AlignTop);
    auto* fol = t->agregaExpresion(QStringLiteral("QRExprFolio"), QRectF(148, 6, 52, 6),
                                   [this](const Registro& r) { return QVariant(folio(r)); });
    fol->setNegrita(true);
    fol->setAlineacion(Qt::AlignHCenter | Qt::AlignTop);
    t->agregaExpresion(QStringLiteral("QRExprFecha"), QRectF(148, 12, 52, 5), [](const Registro& r) {
         return QVariant(QStringLiteral("Fecha: %1").arg(
             formateaFechaHora(Fec2Date(r.valor(QStringLiteral("FECHA")).toInt()), QStringLiteral("dd/mmm/yyyy"))));
     })->setAlineacion(Qt::AlignHCenter | Qt::AlignTop);

    t->agregaTexto(QStringLiteral("QRLUUID"), QRectF(0, 22, 26, 5), QStringLiteral("Folio fiscal:"))->setNegrita(true);
    t->agregaCampo(QStringLiteral("QRDBUUID"), QRectF(26, 22, 90, 5), QStringLiteral("CFDIUUID"));
    t->agregaTexto(QStringLiteral("QRLCertSAT"), QRectF(118, 22, 40, 5), QStringLiteral("No. certificado SAT:"));
    t->agregaCampo(QStringLiteral("QRDBCertSAT"), QRectF(158, 22, 42, 5), QStringLiteral("CFDINOCERTSAT"));
    t->agregaTexto(QStringLiteral("QRLCert"), QRectF(118, 27, 40, 5), QStringLiteral("No. certificado emisor:"));
    t->agregaCampo(QStringLiteral("QRDBCert"), QRectF(158, 27, 42, 5), QStringLiteral("FENOCERT"));
    t->agregaTexto(QStringLiteral("QRLFecTim"), QRectF(0, 27, 36, 5), QStringLiteral("Fecha de certificación:"));
    t->agregaExpresion(QStringLiteral("QRExprFecTim"), QRectF(36, 27, 60, 5),
                       [](const Registro& r) { return QVariant(momentoTimbrado(r)); });

    t->agregaForma(QStringLiteral("QRShapeCliente"), QRectF(0, 33, 200, 22), TipoForma::Rectangulo);
    struct Dato {
        const char* nombre;
        const char* etiqueta;
        const char* campo;
        double y;
    };
    const Dato datos[] = {{"Cliente", "Cliente:", "NOMBRE", 34}, {"Domici", "Domicilio:", "DOMICI", 39},
                          {"Poblac", "Población:", "POBLAC", 44}, {"RegFed", "R.F.C.:", "REGFED", 49}};
    for (const Dato& d : datos) {
        t->agregaTexto(QStringLiteral("QRL%1").arg(QLatin1String(d.nombre)), QRectF(2, d.y, 22, 5), QString::fromUtf8(d.etiqueta))
            ->setNegrita(true);
        t->agregaCampo(QStringLiteral("QRDB%1").arg(QLatin1String(d.nombre)), QRectF(24, d.y, 110, 5), QString::fromLatin1(d.campo));
    }
    t->agregaExpresion(QStringLiteral("QRExprCodCli"), QRectF(136, 34, 62, 5), [](const Registro& r) {
        return QVariant(QStringLiteral("No. cliente: %1").arg(r.valor(QStringLiteral("CLIPRO")).toInt()));
    });
    t->agregaExpresion(QStringLiteral("QRExprUso"), QRectF(136, 39, 62, 5), [](const Registro& r) {
        return QVariant(QStringLiteral("Uso CFDI: %1").arg(txt(r, "CFDI33USOCFDI")));
    });
    t->agregaExpresion(QStringLiteral("QRExprMetodo"), QRectF(136, 44, 62, 5), [](const Registro& r) {
        return QVariant(QStringLiteral("Forma de pago: %1").arg(txt(r, "NOMMETODOPAGO")));
    });

    // The cancellation block: disabled unless the routine marks the document cancelled.
    auto* banner = t->agregaTexto(QStringLiteral("QRLabel55"), QRectF(0, 56, 110, 5),
                                  QStringLiteral("-------------------- DOCUMENTO CANCELADO --------------------"));
    banner->setNegrita(true);
    banner->setColor(Qt::red);
    auto* lf = t->agregaTexto(QStringLiteral("QRLabel58"), QRectF(112, 56, 14, 5), QStringLiteral("FECHA:"));
    QRLabel57 = t->agregaTexto(QStringLiteral("QRLabel57"), QRectF(126, 56, 22, 5), QString());
    auto* lh = t->agregaTexto(QStringLiteral("QRLabel54"), QRectF(148, 56, 12, 5), QStringLiteral("HORA:"));
    QRLabel56 = t->agregaTexto(QStringLiteral("QRLabel56"), QRectF(160, 56, 40, 5), QString());
    auto* lu = t->agregaTexto(QStringLiteral("QRLabel60"), QRectF(112, 51, 18, 5), QStringLiteral("USUARIO:"));
    QRLabel59 = t->agregaTexto(QStringLiteral("QRLabel59"), QRectF(130, 51, 70, 5), QString());
    bloqueCancelado_ = {banner, lf, QRLabel57, lh, QRLabel56, lu, QRLabel59};
    for (Elemento* e : bloqueCancelado_) e->setHabilitado(false);
    setAntesDeImprimir([this] {
        for (Elemento* e : bloqueCancelado_) e->setHabilitado(esCancelado != 0);
    });

    // --- lines
    Banda* h = agregaBanda(TipoBanda::EncabezadoColumna, QStringLiteral("ColumnHeaderBand1"), 6);
    const struct {
        const char* titulo;
        double x, ancho;
        bool derecha;
    } columnas[] = {{"Cantidad", 0, 22, true}, {"Unidad", 24, 16, false}, {"Clave", 42, 24, false},
                    {"Descripción", 68, 74, false}, {"P. Unitario", 144, 26, true}, {"Importe", 172, 28, true}};
    int n = 1;
    for (const auto& c : columnas) {
        auto* e = h->agregaTexto(QStringLiteral("QRLCol%1").arg(n++), QRectF(c.x, 0.5, c.ancho, 5), QString::fromUtf8(c.titulo));
        e->setNegrita(true);
        if (c.derecha) derecha(e);
    }
    h->agregaForma(QStringLiteral("QRShapeCol"), QRectF(0, 5.5, 200, 0.5), TipoForma::LineaHorizontal);
    Banda* d = agregaBanda(TipoBanda::Detalle, QStringLiteral("DetailBand1"), 5);
    derecha(d->agregaCampo(QStringLiteral("QRDBCant1"), QRectF(0, 0, 22, 5), QStringLiteral("CANT1"), kCantidad));
    d->agregaCampo(QStringLiteral("QRDBUme"), QRectF(24, 0, 16, 5), QStringLiteral("UME"));
    d->agregaCampo(QStringLiteral("QRDBCodArt"), QRectF(42, 0, 24, 5), QStringLiteral("CODART"));
    auto* art = d->agregaCampo(QStringLiteral("QRDBNomArt"), QRectF(68, 0, 74, 5), QStringLiteral("NOMBRE1"));
    art->setEstira(true);
    derecha(d->agregaExpresion(QStringLiteral("QRExprPUnit"), QRectF(144, 0, 26, 5), [](const Registro& r) {
        const double c = num(r, "CANT1");
        return QVariant(c != 0 ? num(r, "MNMONTO") / c : 0.0);
    }, kImporte));
    derecha(d->agregaCampo(QStringLiteral("QRDBMonto"), QRectF(172, 0, 28, 5), QStringLiteral("MNMONTO"), kImporte));

    // --- totals and the stamp
    Banda* s = agregaBanda(TipoBanda::Resumen, QStringLiteral("SummaryBand1"), 96);
    Agregado* subtotal = agregaSuma(QStringLiteral("MNMONTO"));
    Agregado* descuento = agregaSuma(QStringLiteral("MNIDESCTO"));
    Agregado* iva = agregaSuma(QStringLiteral("MNIMPTO1"));
    Agregado* ieps = agregaSuma(QStringLiteral("MNIMPTO2"));
    Agregado* retenido = agregaAgregado(TipoAgregado::Suma, Agregado::Funcion([](const Registro& r) {
        return QVariant(num(r, "MNRET1") + num(r, "MNRET2"));
    }));
    auto total = [=] {
        return subtotal->valor() - descuento->valor() + iva->valor() + ieps->valor() - retenido->valor();
    };
    s->agregaForma(QStringLiteral("QRShapeTot"), QRectF(0, 0, 200, 0.5), TipoForma::LineaHorizontal);
    const struct {
        const char* nombre;
        const char* etiqueta;
        std::function<double()> valor;
    } totales[] = {{"SubTotal", "Subtotal:", [=] { return subtotal->valor(); }},
                   {"Descuento", "Descuento:", [=] { return descuento->valor(); }},
                   {"IVA", "I.V.A.:", [=] { return iva->valor(); }},
                   {"IEPS", "I.E.P.S.:", [=] { return ieps->valor(); }},
                   {"Retenciones", "Retenciones:", [=] { return retenido->valor(); }},
                   {"Total", "Total:", total}};
    double y = 1;
    for (const auto& tt : totales) {
        auto* l = s->agregaTexto(QStringLiteral("QRL%1").arg(QLatin1String(tt.nombre)), QRectF(140, y, 30, 5),
                                 QString::fromUtf8(tt.etiqueta));
        l->setNegrita(true);
        derecha(l);
        const auto valor = tt.valor;
        derecha(s->agregaExpresion(QStringLiteral("QRExpr%1").arg(QLatin1String(tt.nombre)), QRectF(172, y, 28, 5),
                                   [valor](const Registro&) { return QVariant(valor()); }, kImporte));
        y += 5;
    }
    auto* letra = s->agregaExpresion(QStringLiteral("QRExprLetra"), QRectF(0, 1, 136, 10),
                                     [total](const Registro&) { return QVariant(Num2Text(total())); });
    letra->setAjusta(true);
    QRImage2 = s->agregaImagen(QStringLiteral("QRImage2"), QRectF(0, 32, 38, 38));
    QRImage2->setCampo(QStringLiteral("CODBARRABIDI"));
    QRImage2->setModo(ModoImagen::Proporcional);
    const struct {
        const char* nombre;
        const char* etiqueta;
        const char* campo;
        double y, alto;
    } sellos[] = {{"Sello", "Sello digital del CFDI:", "FESELLO", 32, 14},
                  {"SelloSAT", "Sello digital del SAT:", "CFDISELLOSAT", 50, 14},
                  {"Cadena", "Cadena original del complemento de certificación digital del SAT:", "CFDICADORIGTIMBRE", 68, 14}};
    for (const auto& sl : sellos) {
        auto* l = s->agregaTexto(QStringLiteral("QRL%1").arg(QLatin1String(sl.nombre)), QRectF(40, sl.y, 160, 4),
                                 QString::fromUtf8(sl.etiqueta));
        l->setNegrita(true);
        l->setTamano(6);
        auto* c = s->agregaCampo(QStringLiteral("QRDB%1").arg(QLatin1String(sl.nombre)), QRectF(40, sl.y + 4, 160, sl.alto - 4),
                                 QString::fromLatin1(sl.campo));
        c->setTamano(5);
        c->setAjusta(true);
    }
    auto* leyenda = s->agregaTexto(QStringLiteral("QRLLeyenda"), QRectF(0, 86, 200, 5),
                                   QStringLiteral("Este documento es una representación impresa de un CFDI."));
    leyenda->setAlineacion(Qt::AlignHCenter | Qt::AlignTop);
    Banda* p = agregaBanda(TipoBanda::PiePagina, QStringLiteral("PageFooterBand1"), 5);
    derecha(p->agregaSistema(QStringLiteral("QRSysPagina"), QRectF(150, 0, 50, 5), DatoSistema::PaginaDeTotal,
                             QStringLiteral("Página ")));
}

// ---------------------------------------------------------------- labelled copies

TrFactCFDDrasken01::TrFactCFDDrasken01() : TrFactCFDI40Gen01(QStringLiteral("TrFactCFDDrasken01"))
{
    QRLCopia = titulo_->agregaTexto(QStringLiteral("QRLCopia"), QRectF(148, 17, 52, 5), QString());
    QRLCopia->setNegrita(true);
    QRLCopia->setAlineacion(Qt::AlignHCenter | Qt::AlignTop);
    QRLCopia->setAlImprimir([this](QString& texto) { texto = tipoCopia; });
}

// ---------------------------------------------------------------- blank sheet

TrFactBastrel01::TrFactBastrel01() : Reporte(QStringLiteral("TrFactBastrel01"))
{
    setTitulo(QStringLiteral("Factura"));
    setImprimeSiVacio(true);
    Banda* t = agregaBanda(TipoBanda::Titulo, QStringLiteral("TitleBand1"), 34);
    auto* cia = t->agregaTexto(QStringLiteral("QRLCiaNom"), QRectF(0, 0, 140, 6), CiaNom);
    cia->setNegrita(true);
    t->agregaExpresion(QStringLiteral("QRExprFolio"), QRectF(140, 0, 60, 6), [](const Registro& r) {
         return QVariant(QStringLiteral("Factura %1 %2").arg(txt(r, "SERIE").trimmed()).arg(r.valor(QStringLiteral("NODOCTO")).toInt()));
     })->setAlineacion(Qt::AlignRight | Qt::AlignTop);
    t->agregaExpresion(QStringLiteral("QRExprFecha"), QRectF(140, 6, 60, 5), [](const Registro& r) {
         return QVariant(formateaFechaHora(Fec2Date(r.valor(QStringLiteral("FECHA")).toInt()), QStringLiteral("dd/mmm/yyyy")));
     })->setAlineacion(Qt::AlignRight | Qt::AlignTop);
    t->agregaCampo(QStringLiteral("QRDBNombre"), QRectF(0, 12, 140, 5), QStringLiteral("NOMBRE"));
    t->agregaCampo(QStringLiteral("QRDBDomici"), QRectF(0, 17, 140, 5), QStringLiteral("DOMICI"));
    t->agregaCampo(QStringLiteral("QRDBPoblac"), QRectF(0, 22, 140, 5), QStringLiteral("POBLAC"));
    t->agregaCampo(QStringLiteral("QRDBRegFed"), QRectF(0, 27, 70, 5), QStringLiteral("REGFED"));
    t->agregaExpresion(QStringLiteral("QRExprVendedor"), QRectF(110, 27, 90, 5),
                       [](const Registro& r) { return QVariant(QStringLiteral("Vendedor: %1").arg(txt(r, "NOMVEN"))); });

    Banda* h = agregaBanda(TipoBanda::EncabezadoColumna, QStringLiteral("ColumnHeaderBand1"), 6);
    const struct {
        const char* titulo;
        double x, ancho;
    } columnas[] = {{"Cantidad", 0, 24}, {"Unidad", 26, 18}, {"Descripción", 46, 90}, {"Precio", 138, 30}, {"Importe", 170, 30}};
    int n = 1;
    for (const auto& c : columnas)
        h->agregaTexto(QStringLiteral("QRLCol%1").arg(n++), QRectF(c.x, 0, c.ancho, 5), QString::fromUtf8(c.titulo))->setNegrita(true);

    QRSubDetail1 = agregaBanda(TipoBanda::Detalle, QStringLiteral("QRSubDetail1"), 5);
    derecha(QRSubDetail1->agregaExpresion(QStringLiteral("QRExprCant"), QRectF(0, 0, 24, 5), [this](const Registro& r) {
        // In the units of the price type: the second quantity when the line carries one.
        const double c2 = num(r, "CANT2");
        return QVariant(unidadesSegunTipoPrecio != 0 && c2 != 0 ? c2 : num(r, "CANT1"));
    }, kCantidad));
    QRSubDetail1->agregaCampo(QStringLiteral("QRDBUni"), QRectF(26, 0, 18, 5), QStringLiteral("NOMUVTA"));
    QRSubDetail1->agregaCampo(QStringLiteral("QRDBArt"), QRectF(46, 0, 90, 5), QStringLiteral("NOMBRE1"));
    derecha(QRSubDetail1->agregaCampo(QStringLiteral("QRDBPrecio"), QRectF(138, 0, 30, 5), QStringLiteral("CALPREUNI"), kImporte));
    derecha(QRSubDetail1->agregaCampo(QStringLiteral("QRDBMonto"), QRectF(170, 0, 30, 5), QStringLiteral("MNMONTO"), kImporte));
    ChildBand1 = QRSubDetail1->agregaHija(QStringLiteral("ChildBand1"), 4);
    auto* obs = ChildBand1->agregaCampo(QStringLiteral("QRDBObserv"), QRectF(46, 0, 150, 4), QStringLiteral("OBSERV"));
    obs->setTamano(7);
    obs->setEstira(true);
    ChildBand1->setAntesDeImprimir([this](bool& imprime) { imprime = !valor(QStringLiteral("OBSERV")).toString().trimmed().isEmpty(); });

    // One line per origin series: the footer of a group on the line's origin series.
    Grupo* g = agregaGrupo(QStringLiteral("QRGroupSerie"), 0, {QStringLiteral("ORISERIE")});
    ChildBand2 = g->agregaPie(QStringLiteral("ChildBand2"), 5);
    ChildBand2->setHabilitada(false);
    Agregado* porSerie = agregaSuma(QStringLiteral("MNMONTO"), g);
    ChildBand2->agregaExpresion(QStringLiteral("QRExprSerie"), QRectF(46, 0, 90, 5), [](const Registro& r) {
        return QVariant(QStringLiteral("Serie %1").arg(txt(r, "ORISERIE").trimmed()));
    });
    derecha(ChildBand2->agregaExpresion(QStringLiteral("QRExprSerieMonto"), QRectF(170, 0, 30, 5),
                                        [porSerie](const Registro&) { return QVariant(porSerie->valor()); }, kImporte));

    Banda* s = agregaBanda(TipoBanda::Resumen, QStringLiteral("SummaryBand1"), 28);
    Agregado* subtotal = agregaSuma(QStringLiteral("MNMONTO"));
    Agregado* descuento = agregaSuma(QStringLiteral("MNIDESCTO"));
    Agregado* impuestos = agregaAgregado(TipoAgregado::Suma, Agregado::Funcion([](const Registro& r) {
        return QVariant(num(r, "MNIMPTO1") + num(r, "MNIMPTO2"));
    }));
    auto total = [=] { return subtotal->valor() - descuento->valor() + impuestos->valor(); };
    const struct {
        const char* nombre;
        const char* etiqueta;
        std::function<double()> valor;
    } totales[] = {{"SubTotal", "Subtotal:", [=] { return subtotal->valor(); }},
                   {"Descuento", "Descuento:", [=] { return descuento->valor(); }},
                   {"Impuestos", "Impuestos:", [=] { return impuestos->valor(); }},
                   {"Total", "Total:", total}};
    double y = 1;
    for (const auto& tt : totales) {
        derecha(s->agregaTexto(QStringLiteral("QRL%1").arg(QLatin1String(tt.nombre)), QRectF(138, y, 30, 5), QString::fromUtf8(tt.etiqueta)));
        const auto valor = tt.valor;
        derecha(s->agregaExpresion(QStringLiteral("QRExpr%1").arg(QLatin1String(tt.nombre)), QRectF(170, y, 30, 5),
                                   [valor](const Registro&) { return QVariant(valor()); }, kImporte));
        y += 5;
    }
    auto* letra = s->agregaExpresion(QStringLiteral("QRExprLetra"), QRectF(0, 1, 134, 14), [this, total](const Registro&) {
        // A foreign-currency invoice says its amount in that currency's words.
        return QVariant(divisaDoc != 0 && !descDivisa.isEmpty()
                            ? Num2Text2(total(), descDivisa, QString())
                            : Num2Text(total()));
    });
    letra->setAjusta(true);
}
