// The selections of parties (customers, suppliers, contacts), articles and warehouses,
// and of financing groups with their member limit.
#include "helpers/Vldponenombres.h"
#include "helpers/VldponenombresComun.h"
#include "helpers/VldponenombresSeleccion.h"

#include "dialogs/SelArticulos.h"
#include "dialogs/SelGenericos.h"
#include "dialogs/SelPartes.h"
#include "platform/ui/Mensajes.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <optional>
#include <stdexcept>

using vldponenombres::numeroInicial;
using vldponenombres::textoActual;

// ---------------------------------------------------------------- customers and suppliers

int cPNombres::buscaCliPro(const QString& tablaFisica, long claseFiltro)
{
    TdSelProveedor d;
    d.setBaseDatos(query->database());
    d.clase = static_cast<qint32>(claseFiltro);
    d.tabla = tablaFisica;
    d.setSeleccionMultiple(false);
    // The dialog lists the table itself when shown and stands on the user's last take.
    const int r = d.exec();
    if (r == 1) {
        cliPro = numeroInicial(d.seleccion);
        nombre = textoActual(d, QStringLiteral("NOMBRE"));
        diasCredito = textoActual(d, QStringLiteral("DIASCRED")).toInt();
    }
    return r;
}

int cPNombres::buscaCliente() { return buscaCliPro(tabla(QStringLiteral("CLIEN_")), 0); }
int cPNombres::buscaProveedor() { return buscaCliPro(tabla(QStringLiteral("PROVE_")), 0); }
// Nothing calls the integer form; it opens the same supplier selection.
int cPNombres::buscaProveedor(int) { return buscaProveedor(); }

int cPNombres::multipleCliPro(const QString& tablaFisica, int engClase, bool conNombre)
{
    TdSelProveedor d;
    d.setBaseDatos(query->database());
    d.tabla = tablaFisica;
    d.engClase = engClase;
    d.setSeleccionMultiple(true);
    const int r = d.exec();
    if (r == 1) {
        seleccion = d.seleccion;
        if (conNombre) nombre = textoActual(d, QStringLiteral("NOMBRE"));
    }
    return r;
}

int cPNombres::buscaClienteM() { return multipleCliPro(tabla(QStringLiteral("CLIEN_")), 0, true); }
int cPNombres::selecClientes() { return buscaClienteM(); }
int cPNombres::buscaProveedorM() { return multipleCliPro(tabla(QStringLiteral("PROVE_")), 0, false); }
int cPNombres::selecProveedores() { return buscaProveedorM(); }

int cPNombres::buscaEngProcedencia()
{
    return buscaCliPro(tabla(QStringLiteral("PROVE_")), instalacion->engClaseProcedencia);
}
int cPNombres::selecEngProcedencia()
{
    return multipleCliPro(tabla(QStringLiteral("PROVE_")), instalacion->engClaseProcedencia, false);
}

// ---------------------------------------------------------------- contacts directory

int cPNombres::directorio(int claseContacto, int tipoContacto, bool multiple)
{
    // The firm filter is for this one selection only, whatever the user does.
    const int empresa = filtroDirectorio;
    filtroDirectorio = -1;
    TdSelDirec d;
    d.setBaseDatos(query->database());
    d.empresa = empresa;
    d.clase = claseContacto;
    d.tipo = tipoContacto;
    d.tabla = tabla(QStringLiteral("DIREC_"));
    d.setSeleccionMultiple(multiple);
    if (multiple) d.setBarraVisible(false);
    const int r = d.exec();
    if (r == 1) {
        if (multiple) {
            seleccion = d.seleccion;
        } else {
            cliPro = numeroInicial(d.seleccion);
            nombre = textoActual(d, QStringLiteral("NOMBRE"));
        }
    }
    return r;
}

int cPNombres::buscaDirectorio(int claseContacto, int tipoContacto)
{
    return directorio(claseContacto, tipoContacto, false);
}
int cPNombres::selecDirectorio() { return directorio(0, 0, true); }
int cPNombres::buscaEngGranjas() { return directorio(instalacion->engClaseContactoGranja, 0, false); }
int cPNombres::selecEngGranjas() { return directorio(instalacion->engClaseContactoGranja, 0, true); }
int cPNombres::buscaEngMaquilas() { return directorio(instalacion->engClaseMaquila, 0, false); }
int cPNombres::selecEngMaquilas() { return directorio(instalacion->engClaseMaquila, 0, true); }

// ---------------------------------------------------------------- articles

int cPNombres::buscaArticulo(const QString& lineas)
{
    TdSelArtic d;
    d.tabla = tabla(QStringLiteral("ARTIC_"));
    d.tablaExistencias = tabla(QStringLiteral("EXIST_"));
    d.lineas = lineas;
    d.setSeleccionMultiple(false);
    const int r = d.exec();
    if (r == 1) {
        codArt = d.seleccion;
        nombre = textoActual(d, QStringLiteral("NOMBRE"));
    }
    return r;
}

int cPNombres::selecArticulo(const QString& lineas)
{
    std::optional<vldponenombres::CursorEspera> espera(std::in_place);
    TdSelArtic d;
    d.tabla = tabla(QStringLiteral("ARTIC_"));
    d.tablaExistencias = tabla(QStringLiteral("EXIST_"));
    d.lineas = lineas;
    d.setSeleccionMultiple(true);
    espera.reset();
    const int r = d.exec();
    if (r == 1) seleccion = d.seleccion;
    return r;
}

// ---------------------------------------------------------------- warehouses

int cPNombres::buscaAlmacen()
{
    TdSelAlmacen d;
    if (usaInsumos) {
        if (!DMValdrik || !DMValdrik->IBBasesInsumos)
            throw std::runtime_error("No está disponible la base de datos de insumos.");
        d.setBaseDatos(*DMValdrik->IBBasesInsumos);
    } else {
        d.setBaseDatos(query->database());
    }
    d.sinMantenimiento = usaInsumos;
    d.tabla = tabla(QStringLiteral("ALMAC_"), usaInsumos);
    d.setSeleccionMultiple(false);
    const int r = d.exec();
    if (r == 1) {
        almacen = numeroInicial(d.seleccion);
        nombre = textoActual(d, QStringLiteral("NOMBRE"));
    }
    return r;
}

int cPNombres::selecAlmacenes()
{
    TdSelAlmacen d;
    d.tabla = tabla(QStringLiteral("ALMAC_"));
    d.setSeleccionMultiple(true);
    const int r = d.exec();
    if (r == 1) seleccion = d.seleccion;
    return r;
}

int cPNombres::buscaAlmCExist(const QString& articulo)
{
    TdSelAlmacenConExist d;
    d.articulo = articulo;
    const int r = d.exec();
    if (r == 1) {
        almacen = numeroInicial(d.almacen);
        nombre = d.nombreAlmacen;
    }
    return r;
}

int cPNombres::selecAlmCExist(const QString& articulo)
{
    TdSelAlmacenConExist d;
    d.articulo = articulo;
    const int r = d.exec();
    if (r == 1) seleccion = d.almacen;
    return r;
}

// ---------------------------------------------------------------- financing groups

int cPNombres::buscaFinGrupo(int sucursal, int centro)
{
    TdSelFinGrupos d;
    d.setBaseDatos(query->database());
    d.sucursal = sucursal;
    d.centro = centro;
    d.setSeleccionMultiple(false);
    const int r = d.exec();
    if (r != 1) return r;
    const int grupo = numeroInicial(d.seleccion);
    const QString nombreGrupo = textoActual(d, QStringLiteral("NOMBRE"));
    if (cantGrupo(sucursal, centro, grupo) > 4) {
        mensajes::advierte(QStringLiteral("El grupo seleccionado ya tiene el máximo de integrantes permitidos"));
        codigo = 0;
        nombre.clear();
    } else {
        codigo = grupo;
        nombre = nombreGrupo;
    }
    return r;
}
