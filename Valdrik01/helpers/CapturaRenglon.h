#pragma once
// The rules of the document-line dialogs (rights, stock, costs, prices and amounts), kept
// apart from the widgets so that every sales and purchase screen gets the same answers.
// Both line dialogs share them; what tells them apart is a VarianteRenglon.

#include <QString>
#include <functional>
#include <optional>

class FbDatabase;
class Instalacion;

namespace renglon {

// Document types the dialogs name.
enum Tipo : int {
    kEntrada = 100, kRecepcion = 200, kDevProveedor = 300, kSalida = 500, kSalidaObra = 550,
    kFactura = 600, kRemision = 700, kDevCliente = 800, kOrdenCompra = 1000, kPedido = 2000,
    kCotizacion = 3000, kApartado = 4000, kRequisicion = 200000, kNotaCargo = 300001,
    kNotaCredito = 300002, kArrendamiento = 310000, kHonorarios = 310001
};

// What one line dialog does differently from the other.
struct VarianteRenglon {
    bool conArrendamiento;    // knows the lease-receipt right of negative quantities
    bool bloqueoQuitaBoton;   // the warehouse lock also disables the look-up button
    // withholdings, cascade discounts, the sale price of receipts, the accounting account,
    // the production lot and the price-list and discount buttons
    bool completo;
    // Accept also checks the remarks and a zero price, and closes at once for
    // requisitions and lease and fee receipts as well
    bool aceptaCompleto;
    // decimals of a price turned net of VAT (-1: "decimalesRedondeo")
    int decimalesIva;
    const char* mensajeAlmacen;
    // Enter on a blank code shows the lot, from which the article is then found
    bool loteSinArticulo;
};
inline constexpr VarianteRenglon kManttoDet{true, true, true, true, -1,
                                            "*** No existe almacén, verifiquelo por Favor, Gracias! ***", false};
inline constexpr VarianteRenglon kFacturD2{false, false, false, false, 4,
                                           "*** NoExiste Almacén, verifiquelo por Favor, Gracias! ***", true};

// A user's right: key and default give the stored text.
using LeeDerecho = std::function<QString(const QString& clave, const QString& omision)>;

// The right that lets a type take negative quantities; empty for types without one.
QString derechoNegativos(int tipo, const VarianteRenglon& v);
// Administrators always; types with a right unless the value is exactly "No"; any other
// type keeps what it had.
bool permiteNegativos(int tipo, bool administrador, bool actual, const LeeDerecho& derecho,
                      const VarianteRenglon& v);
// "S..." (any case) locks the warehouse of a user who is not an administrator.
bool almacenBloqueado(const QString& valor, bool administrador);

// Below the average cost, with the tolerated percentage below it (0: none tolerated).
bool bajoCosto(double precio, double costo, double margen);
// Stock within five hundredths of the quantity is enough (rounding of weighed goods).
bool alcanzaExistencia(double existencia, double cantidad);
// The types and settings under which a line may leave without stock.
bool puedeSinExistencia(int tipo, const Instalacion& i);
// Sales types: above 500 other than purchase orders and requisitions.
bool esVenta(int tipo);
bool esCompra(int tipo);

// Cascade discount of a subtotal: both amounts, the net and the combined percentage.
struct Cascada {
    double monto1 = 0, monto2 = 0, neto = 0, descuento = 0, porcentaje = 0;
};
Cascada cascada(double subtotal, double p1, double p2, bool sobreSubtotal, int decimales);
// The combined percentage of two cascade percentages.
double porcentajeCombinado(double p1, double p2, bool sobreSubtotal);

// A valid cascade row of the customer and article.
struct FilaCascada {
    double precio = 0, descto01 = 0, descto02 = 0;
    bool sobreSubtotal = false;
};

// What the price proposal needs to know of the article and the customer.
struct DatosPrecio {
    int tipo = 0;
    bool editaPrecio = true;
    int clasePrecio = 0, codCliente = 0;
    double precioLista = 0, costoU = 0, uAdqEmb = 1, precioClase = 0;
    double tasa1 = 0, tasa2 = 0;
    std::optional<FilaCascada> cascada;       // found for the customer on the document date
    std::optional<double> descuentoTabla;     // DSCTOXC of the customer's class
    double porcentajeArticulo = 0;            // the article's general discount
    int decimalesIva = -1;                    // of the net price (-1: "decimalesRedondeo")
};
struct PropuestaPrecio {
    double precio = 0;
    double porcentaje = 0;
    bool conCascada = false;
    double p1 = 0, p2 = 0;
    bool sobreSubtotal = false;
};
PropuestaPrecio proponePrecio(const DatosPrecio& d, const Instalacion& i);

// The price the user typed, taken as including the taxes when it differs from the net
// reference; a price the dialog proposed is already net and is never converted again.
double netoAlSalir(double precio, bool tecleado, double referenciaNeta, double tasas, int tipo,
                   const Instalacion& i, int decimalesIva = -1);
// The net reference of the list (or class) price.
double referenciaNeta(double precioBase, double tasas, int decimales);

// The sale price suggested for a purchase receipt; nullopt when no price can be taken
// from that margin (a margin of 100 or more taken as a share of the price).
std::optional<double> precioVentaSugerido(double costo, double margen, bool directo, bool incluyeIva,
                                          double tasa1, double tasa2);

// Look-ups of the company's discount and cost tables; a failing query finds nothing.
std::optional<FilaCascada> leeCascada(FbDatabase& db, const Instalacion& i, int cliente,
                                      const QString& codArt, int fechaDocto);
std::optional<double> leeDescuentoTabla(FbDatabase& db, const Instalacion& i, int tabla, int clase);
// True when the price lies outside the article's cost range of purchase receipts.
bool fueraDeRango(FbDatabase& db, const Instalacion& i, const QString& codArt, double precio);

// The acceptance checks of a line, in the dialog's order.
enum class Foco { Ninguno, Codigo, Observaciones, Precio, Cuenta, Almacen, Cantidad };
struct DatosAceptar {
    int tipo = 0, modo = 1;
    bool existeArticulo = false, existeAlmacen = false;
    bool observVacias = false, precioDistintoCero = false, editaPrecio = true;
    double precio = 0, cantidad = 0, costoPromedio = 0, existencia = 0;
    bool cuentaVisible = false, cuentaVacia = false;
    bool cuentaPredialVacia = false;
    bool operaInventario = false, precioVisible = true;
};
struct Rechazo {
    bool acepta = true;
    QString mensaje;   // empty: refused without a message
    Foco foco = Foco::Ninguno;
    bool avisoSinDetener = false;  // the below-cost notice shown while acceptance goes on
};
Rechazo aceptar(const DatosAceptar& d, const Instalacion& i, const VarianteRenglon& v = kManttoDet);

}  // namespace renglon
