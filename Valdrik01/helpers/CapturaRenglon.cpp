#include "helpers/CapturaRenglon.h"

#include "platform/db/FbDatabase.h"
#include "platform/rutinas/RutinasBase.h"
#include "settings/Vldinsta.h"

#include <cmath>

namespace renglon {

namespace {
double R(double x, int d) { return Redondea(x, d); }
}  // namespace

bool esVenta(int tipo) { return tipo > 500 && tipo != kOrdenCompra && tipo != kRequisicion; }
bool esCompra(int tipo)
{
    return tipo == kRecepcion || tipo == kDevProveedor || tipo == kOrdenCompra || tipo == kRequisicion;
}

QString derechoNegativos(int tipo, const VarianteRenglon& v)
{
    switch (tipo) {
    case kEntrada: return QStringLiteral("Cants. Negativas en Entradas por Concepto");
    case kRecepcion: return QStringLiteral("Cants. Negativas en Compras");
    case kDevProveedor: return QStringLiteral("Cants. Negativas en Devoluciones de Compras");
    case kSalida:
    case kSalidaObra: return QStringLiteral("Cants. Negativas en Salidas por Concepto");
    case kFactura: return QStringLiteral("Cants. Negativas en Facturas");
    case kRemision: return QStringLiteral("Cants. Negativas en Remisiones");
    case kDevCliente: return QStringLiteral("Cants. Negativas en Devoluciones de Facturas");
    case kArrendamiento:
        return v.conArrendamiento ? QStringLiteral("Cants. Negativas en Recibo de Arrendamiento") : QString();
    default: return QString();
    }
}

bool permiteNegativos(int tipo, bool administrador, bool actual, const LeeDerecho& derecho,
                      const VarianteRenglon& v)
{
    if (administrador) return true;
    const QString clave = derechoNegativos(tipo, v);
    if (clave.isEmpty()) return actual;
    return derecho(clave, QStringLiteral("No")) != QLatin1String("No");
}

bool almacenBloqueado(const QString& valor, bool administrador)
{
    return !administrador && valor.toUpper().startsWith(QLatin1Char('S'));
}

bool bajoCosto(double precio, double costo, double margen)
{
    if (precio > costo) return false;
    return margen == 0 || precio <= costo * (1 - margen / 100);
}

bool alcanzaExistencia(double existencia, double cantidad) { return existencia + 0.05 >= cantidad; }

bool puedeSinExistencia(int tipo, const Instalacion& i)
{
    switch (tipo) {
    case kSalida:
    case kSalidaObra: return i.restSalidaSExis != 0;
    case kFactura: return i.restAplicaFact == 0 || i.restFacArtSExi != 0;
    case kRemision: return i.restAplicaRemis == 0 || i.restRemisSExis != 0;
    default: return true;
    }
}

Cascada cascada(double S, double p1, double p2, bool sobreSubtotal, int d)
{
    Cascada c;
    c.monto1 = R(S * p1 / 100, d);
    if (sobreSubtotal) {
        c.monto2 = R(S * p2 / 100, d);
        c.neto = S - S * p1 / 100 - S * p2 / 100;
    } else {
        const double resto = S * (1 - p1 / 100);
        c.monto2 = R(resto * p2 / 100, d);
        c.neto = resto * (1 - p2 / 100);
    }
    c.descuento = R(S - c.neto, d);
    c.porcentaje = S != 0 ? R((S - c.neto) / S * 100, d) : 0;
    return c;
}

double porcentajeCombinado(double p1, double p2, bool sobreSubtotal)
{
    const double f = sobreSubtotal ? 1 - p1 / 100 - p2 / 100 : (1 - p1 / 100) * (1 - p2 / 100);
    return (1 - f) * 100;
}

PropuestaPrecio proponePrecio(const DatosPrecio& d, const Instalacion& i)
{
    const int dec = i.decimalesRedondeo;
    const int t = d.tipo;
    PropuestaPrecio p;
    p.porcentaje = d.porcentajeArticulo;
    if (i.resPrecioAutomatico != 0 && (t == kFactura || t == kRemision) && d.cascada) {
        p.conCascada = true;
        p.precio = R(d.cascada->precio, dec);
        p.p1 = R(d.cascada->descto01, dec);
        p.p2 = R(d.cascada->descto02, dec);
        p.sobreSubtotal = d.cascada->sobreSubtotal;
    } else if (d.clasePrecio != 0 && i.resPrecioAutomatico != 0 && t > 500) {
        p.precio = R(d.precioClase, dec);
    } else if (t <= 500 || t == kRequisicion || t == kOrdenCompra) {
        if (t == kOrdenCompra || t == kRecepcion || t == kRequisicion)
            p.precio = R(d.uAdqEmb * d.costoU, dec);
        else if (t == kEntrada)
            p.precio = d.editaPrecio ? R(d.costoU, dec) : 0.0;
        else if (t == kSalida || t == kSalidaObra)
            p.precio = 0.0;
        else
            p.precio = R(d.costoU, dec);
    } else {
        p.precio = d.precioLista;
        if (d.clasePrecio != 0 && d.codCliente != 0 && i.restAplDsctoAut != 0 && d.descuentoTabla) {
            if (i.restDesglosaDescto != 0)
                p.porcentaje = R(*d.descuentoTabla, dec);
            else
                p.precio = p.precio - R(*d.descuentoTabla * p.precio / 100, dec);
        }
    }
    if (i.restPrecIncIVA != 0 && t > 500 && t != kOrdenCompra && t != kRecepcion && t != kRequisicion)
        p.precio = R(p.precio / (1 + (d.tasa1 + d.tasa2) / 100), d.decimalesIva < 0 ? dec : d.decimalesIva);
    return p;
}

double referenciaNeta(double precioBase, double tasas, int decimales)
{
    return R(precioBase / (1 + tasas / 100), decimales);
}

double netoAlSalir(double precio, bool tecleado, double referencia, double tasas, int tipo,
                   const Instalacion& i, int decimalesIva)
{
    const int dec = decimalesIva < 0 ? i.decimalesRedondeo : decimalesIva;
    if (!tecleado || i.restPrecIncIVA == 0 || tipo <= 500 || tipo == kOrdenCompra || tipo == kRequisicion)
        return precio;
    if (R(precio, dec) == referencia) return precio;
    return R(precio / (1 + tasas / 100), dec);
}

std::optional<double> precioVentaSugerido(double costo, double margen, bool directo, bool incluyeIva,
                                          double tasa1, double tasa2)
{
    const double m = margen / 100;
    double precio = 0;
    if (directo) {
        precio = costo * (1 + m);
    } else {
        // the margin as a share of the price leaves nothing for the cost at 100 or more
        if (m >= 1) return std::nullopt;
        precio = costo / (1 - m);
    }
    if (incluyeIva) precio *= 1 + tasa1 / 100 + tasa2 / 100;
    return precio;
}

std::optional<FilaCascada> leeCascada(FbDatabase& db, const Instalacion& i, int cliente,
                                      const QString& codArt, int fechaDocto)
{
    try {
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral("select FecVtoIni, FecVtoFin, Precio, Descto01, Descto02, SobreSubtotal "
                                "from %1 where Cliente=:CLIENTE and Articulo=:ARTICULO")
                     .arg(i.nombreTabla(QStringLiteral("DSCAS_"))));
        q.paramByName(QStringLiteral("CLIENTE")).set(cliente);
        q.paramByName(QStringLiteral("ARTICULO")).setString(codArt);
        q.open();
        if (q.eof()) return std::nullopt;
        if (q.fieldByName(QStringLiteral("FecVtoIni")).asInteger() > fechaDocto
            || fechaDocto > q.fieldByName(QStringLiteral("FecVtoFin")).asInteger())
            return std::nullopt;
        FilaCascada f;
        f.precio = q.fieldByName(QStringLiteral("Precio")).asDouble();
        f.descto01 = q.fieldByName(QStringLiteral("Descto01")).asDouble();
        f.descto02 = q.fieldByName(QStringLiteral("Descto02")).asDouble();
        f.sobreSubtotal = q.fieldByName(QStringLiteral("SobreSubtotal")).asInteger() != 0;
        return f;
    } catch (const FbError&) {
        return std::nullopt;
    }
}

std::optional<double> leeDescuentoTabla(FbDatabase& db, const Instalacion& i, int tabla, int clase)
{
    try {
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral("select DsctoxC from %1 where NoTabla=:NOTABLA and Codigo=:CODIGO")
                     .arg(i.nombreTabla(QStringLiteral("DSCTO_"))));
        q.paramByName(QStringLiteral("NOTABLA")).set(tabla);
        q.paramByName(QStringLiteral("CODIGO")).set(clase);
        q.open();
        if (q.eof()) return std::nullopt;
        return q.fieldByName(QStringLiteral("DsctoxC")).asDouble();
    } catch (const FbError&) {
        return std::nullopt;
    }
}

bool fueraDeRango(FbDatabase& db, const Instalacion& i, const QString& codArt, double precio)
{
    try {
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral("select CostoMin, CostoMax from %1 where codart=:CODART")
                     .arg(i.nombreTabla(QStringLiteral("RANRE_"))));
        q.paramByName(QStringLiteral("CODART")).setString(codArt);
        q.open();
        if (q.eof()) return false;
        return precio < R(q.fieldByName(QStringLiteral("CostoMin")).asDouble(), 2)
               || precio > R(q.fieldByName(QStringLiteral("CostoMax")).asDouble(), 2);
    } catch (const FbError&) {
        return false;
    }
}

namespace {
// The last checks of both dialogs: below cost (only a notice when the price is hidden),
// the warehouse, and the stock of the types that may not go without it.
Rechazo costoAlmacenExistencia(const DatosAceptar& d, const Instalacion& i, const VarianteRenglon& v)
{
    const int t = d.tipo;
    Rechazo r;
    if (d.operaInventario && i.resVtasBjoCosto == 0 && t != kEntrada && t != kSalida && t != kSalidaObra
        && bajoCosto(d.precio, d.costoPromedio, i.margenBajoCosto)) {
        const QString m = QStringLiteral("Precio bajo costo promedio, Verifique por favor, Gracias!");
        if (d.precioVisible) return {false, m, Foco::Precio};
        r.mensaje = m;
        r.avisoSinDetener = true;
    }
    if (!d.existeAlmacen) return {false, QString::fromUtf8(v.mensajeAlmacen), Foco::Almacen};
    if (!puedeSinExistencia(t, i) && d.operaInventario && !alcanzaExistencia(d.existencia, d.cantidad))
        return {false, QStringLiteral("*** NO HAY EXISTENCIA, Verifique por Favor, Gracias! ***"), Foco::Cantidad};
    return r;
}
}  // namespace

Rechazo aceptar(const DatosAceptar& d, const Instalacion& i, const VarianteRenglon& v)
{
    const int t = d.tipo;
    const bool borrando = d.modo == 2;
    if (!d.existeArticulo) return {false, QString(), Foco::Codigo};
    if (!v.aceptaCompleto) {
        if (borrando || t == kNotaCargo || t == kNotaCredito || t == kRecepcion || t == kDevProveedor
            || t == kOrdenCompra)
            return {};
        return costoAlmacenExistencia(d, i, v);
    }
    if (i.restObsv != 0 && d.observVacias)
        return {false, QStringLiteral("No se capturaron las observaciones, Verifique por favor, Gracias!"),
                Foco::Observaciones};
    if (d.precioDistintoCero && d.precio == 0)
        return {false, QStringLiteral("Precio en cero, Verifique por favor, Gracias!"),
                d.editaPrecio ? Foco::Precio : Foco::Codigo};
    if (!borrando && d.cuentaVisible && d.cuentaVacia)
        return {false, QStringLiteral("No se capturo Cuenta Contable, Verifique por favor, Gracias!"), Foco::Cuenta};
    if (borrando || t == kNotaCargo || t == kNotaCredito || t == kRecepcion || t == kDevProveedor
        || t == kRequisicion || t == kOrdenCompra || t == kArrendamiento || t == kHonorarios) {
        if (t == kArrendamiento && !borrando && d.cuentaPredialVacia)
            return {false,
                    QStringLiteral("*** El articulo no tiene cuenta predial asignada, Verifique por Favor, Gracias! ***"),
                    Foco::Ninguno};
        return {};
    }
    return costoAlmacenExistencia(d, i, v);
}

}  // namespace renglon
