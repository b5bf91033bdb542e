// The helper's selections: each one creates its look-up, runs it modally and copies what
// the user took only when the result is 1, so a cancelled dialog leaves every member as
// the caller last saw it.
#include "helpers/Vldponenombres.h"

#include "dialogs/SelGenericos.h"
#include "dialogs/SelGeografia.h"
#include "dialogs/SelVarios.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/ModeloConsulta.h"
#include "settings/Vldinsta.h"

#include <climits>

namespace {

// The code at the start of a result text as the C library reads a long: blanks skipped,
// an optional sign, the digits up to the first other character; 0 when no number starts
// it (a multiple selection "2,4,7" gives its first code).
int numeroInicial(const QString& texto)
{
    int i = 0;
    const int n = texto.size();
    while (i < n && texto.at(i).isSpace()) ++i;
    bool negativo = false;
    if (i < n && (texto.at(i) == u'+' || texto.at(i) == u'-')) negativo = texto.at(i++) == u'-';
    long long v = 0;
    bool hubo = false;
    while (i < n && texto.at(i) >= u'0' && texto.at(i) <= u'9') {
        hubo = true;
        if (v <= INT_MAX) v = v * 10 + (texto.at(i).unicode() - u'0');
        ++i;
    }
    if (!hubo) return 0;
    if (negativo) v = -v;
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// A column of the row the list stands on (the focused one, also after a multiple take).
QString textoActual(const TdSelFrame& d, const QString& campo)
{
    const QVariant v = d.modelo()->valor(d.grid()->filaActual(), campo);
    return v.isNull() ? QString() : v.toString();
}

}  // namespace

// ---------------------------------------------------------------- generic catalogs

int cPNombres::buscaselGeneral(const QString& tabla, const QString& titulo, bool multiple)
{
    TdSelGiros d;
    d.setBaseDatos(query->database());
    d.titulo = titulo;
    d.setSeleccionMultiple(multiple);
    d.setBarraVisible(!multiple && !usaInsumos);
    d.tabla = tabla;
    const int r = d.exec();
    if (r == 1) {
        codigo = numeroInicial(d.seleccion);
        seleccion = d.seleccion;
        nombre = textoActual(d, QStringLiteral("NOMBRE"));
        corto = textoActual(d, QStringLiteral("CORTO"));
    }
    return r;
}

int cPNombres::buscaTipos(const QString& tablaFisica)
{
    const int r = buscaselGeneral(tablaFisica, QStringLiteral("Tipo"), false);
    if (r == 1) tipo = codigo;
    return r;
}

int cPNombres::buscaClases(const QString& tablaFisica)
{
    const int r = buscaselGeneral(tablaFisica, QStringLiteral("Clase"), false);
    if (r == 1) clase = codigo;
    return r;
}

#define VLD_BUSCA_CATALOGO(metodo, tablaCodigo, titulo, multiple, miembro, insumos)       \
    int cPNombres::metodo()                                                               \
    {                                                                                     \
        const int r = buscaselGeneral(tabla(QStringLiteral(tablaCodigo), (insumos) && usaInsumos), \
                                      QStringLiteral(titulo), multiple);                  \
        int cPNombres::*m = miembro;                                                      \
        if (r == 1 && m) this->*m = codigo;                                               \
        return r;                                                                         \
    }
#include "helpers/VldponenombresCatalogos.h"
#undef VLD_BUSCA_CATALOGO

const std::vector<cPNombres::CatalogoSeleccion>& cPNombres::catalogosSeleccion()
{
    static const std::vector<CatalogoSeleccion> lista = {
#define VLD_BUSCA_CATALOGO(metodo, tablaCodigo, titulo, multiple, miembro, insumos) \
    {#metodo, tablaCodigo, titulo, multiple, miembro, insumos, &cPNombres::metodo},
#include "helpers/VldponenombresCatalogos.h"
#undef VLD_BUSCA_CATALOGO
    };
    return lista;
}

// ---------------------------------------------------------------- dialogs of their own

int cPNombres::buscaGiro()
{
    TdSelGiros d;
    d.setBaseDatos(query->database());
    d.tabla = tabla(QStringLiteral("GIROS_"));
    d.titulo = QStringLiteral("Giro");
    d.setSeleccionMultiple(false);
    const int r = d.exec();
    if (r == 1) {
        codigo = numeroInicial(d.seleccion);
        nombre = textoActual(d, QStringLiteral("NOMBRE"));
    }
    return r;
}

namespace {

// The breed and disease-type look-ups read the company database they were built on.
template <class Dialogo>
int generalPropio(cPNombres& p)
{
    Dialogo d;
    d.setSeleccionMultiple(false);
    const int r = d.exec();
    if (r == 1) {
        p.codigo = numeroInicial(d.seleccion);
        p.seleccion = d.seleccion;
        p.nombre = textoActual(d, QStringLiteral("NOMBRE"));
        p.corto = textoActual(d, QStringLiteral("CORTO"));
    }
    return r;
}

}  // namespace

int cPNombres::buscaEngRazas() { return generalPropio<TdSEngRazas>(*this); }
int cPNombres::buscaEngTiposEnfermedad() { return generalPropio<TdSEngTiposEnfermedad>(*this); }

int cPNombres::buscaTemplate(int)
{
    TdSelTemplate d;
    const int r = d.exec();
    if (r == 1) textoTemplate = d.textoTemplate;
    return r;
}

// ---------------------------------------------------------------- political geography

namespace {

int geografia(cPNombres& p, TdSelEPolitica& d, int& destino)
{
    d.pais = p.pais;
    d.estado = p.estado;
    d.municipio = p.municipio;
    d.poblacion = p.poblacion;
    d.setSeleccionMultiple(false);
    d.setBarraVisible(p.muestraBarra != 0);
    const int r = d.exec();
    if (r == 1) {
        destino = numeroInicial(d.seleccion);
        p.nombre = textoActual(d, QStringLiteral("NOMBRE"));
    }
    return r;
}

}  // namespace

int cPNombres::buscaPais()
{
    TdSelPais d;
    return geografia(*this, d, pais);
}
int cPNombres::buscaEstado()
{
    TdSelEstado d;
    return geografia(*this, d, estado);
}
int cPNombres::buscaMunicipio()
{
    TdSelMunicipio d;
    return geografia(*this, d, municipio);
}
int cPNombres::buscaPoblacion()
{
    TdSelPoblacion d;
    return geografia(*this, d, poblacion);
}
int cPNombres::buscaColonia()
{
    TdSelColonia d;
    return geografia(*this, d, colonia);
}
