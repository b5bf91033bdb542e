// Name look-ups over the catalogs and the existence and usage checks.
#include "helpers/Vldponenombres.h"
#include "helpers/VldponenombresComun.h"

#include "platform/db/FbDatabase.h"
#include "runtime/TDMValdrik.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

#include <QSet>

using vldponenombres::CursorEspera;

namespace {

const QString kActivo = QStringLiteral("*** ACTIVO ***");

}  // namespace

// ---------------------------------------------------------------- shared plumbing

bool cPNombres::consulta(const QString& sql, Valores valores)
{
    // A value the statement does not name is a slip of this file: it reads as a failed
    // statement rather than being passed over (abre() passes it over).
    return abreCon(sql, [&](FbQuery& q) {
        for (const auto& [param, valor] : valores) q.paramByName(QLatin1String(param)).set(valor);
    });
}

bool cPNombres::consultaLectura(const QString& sql, Valores valores)
{
    // Inside a unit the transaction is the unit's: making it read-only (even only the
    // one this look-up may start) would refuse the unit's later writes.
    if (enUnidad_) return consulta(sql, valores);
    // Only a transaction this look-up starts is read-only; the mode goes back at once, so
    // the caller's next transaction on this query is as the caller made it.
    FbTransaction& tr = query->transaction();
    confirma();
    const FbTransaction::Modo antes = tr.modo();
    tr.setModo(FbTransaction::Modo::SoloLectura);
    const bool ok = consulta(sql, valores);
    tr.setModo(antes);
    return ok;
}

double cPNombres::numero(const char* campo) const
{
    if (!query->active() || query->eof()) return 0;
    const FbField& f = query->fieldByName(QLatin1String(campo));
    if (f.isNull()) return 0;
    // Rates are stored as text in some catalogs; an empty text reads as 0.
    bool ok = false;
    const double v = f.variant().toDouble(&ok);
    return ok ? v : f.asString().trimmed().toDouble();
}

QString cPNombres::texto(const char* campo) const
{
    if (!query->active() || query->eof()) return {};
    return query->fieldByName(QLatin1String(campo)).asString();
}

void cPNombres::registraError(const QString& mensaje, int linea, const QString& datos)
{
    if (DMValdrik && DMValdrik->logActividad)
        DMValdrik->logActividad->guardaRegistro(2, mensaje, QStringLiteral("VldPoneNombres"), linea,
                                                datos, 0, QString(), 0);
}

// ---------------------------------------------------------------- generic catalogs

QString cPNombres::poneTipos(const QString& tablaFisica, int cod)
{
    // The physical name comes from the installation or the declarations; refuse anything
    // else rather than paste it into a statement.
    const bool nombreValido = !tablaFisica.isEmpty() && Instalacion::esParteNombreValida(tablaFisica);
    if (nombreValido &&
        consulta(QStringLiteral("select Nombre from %1 where Codigo=:CODIGO").arg(tablaFisica),
                 {{"CODIGO", cod}}) &&
        !query->eof())
        nombre = texto("Nombre");
    else
        nombre = kNoRegistrado;
    confirma();
    return nombre;
}

QString cPNombres::poneClases(const QString& tablaFisica, int cod) { return poneTipos(tablaFisica, cod); }

QString cPNombres::poneClasif(const QString& tablaFisica, int cod)
{
    const bool nombreValido = !tablaFisica.isEmpty() && Instalacion::esParteNombreValida(tablaFisica);
    if (nombreValido &&
        consulta(QStringLiteral("select Nombre from %1 where Codigo=:CODIGO").arg(tablaFisica),
                 {{"CODIGO", cod}}) &&
        !query->eof())
        nombre = texto("Nombre");
    else
        nombre = kNoRegistrado;
    return nombre;
}

#define VLD_PONE_CATALOGO(metodo, tablaCodigo, generico)                        \
    QString cPNombres::metodo(int cod)                                          \
    {                                                                           \
        return pone##generico(tabla(QStringLiteral(tablaCodigo)), cod);         \
    }
#include "helpers/VldponenombresCatalogos.h"
#undef VLD_PONE_CATALOGO

const std::vector<cPNombres::CatalogoNombre>& cPNombres::catalogosNombre()
{
    static const std::vector<CatalogoNombre> lista = {
#define VLD_PONE_CATALOGO(metodo, tablaCodigo, generico) \
    {#metodo, tablaCodigo, #generico, &cPNombres::metodo},
#include "helpers/VldponenombresCatalogos.h"
#undef VLD_PONE_CATALOGO
    };
    return lista;
}

// ---------------------------------------------------------------- own statements

// The one-statement look-ups of a code-and-name table by integer code, row closed.
#define VLD_SIMPLE(metodo, tablaCodigo)                                                          \
    QString cPNombres::metodo(int cod)                                                           \
    {                                                                                            \
        if (consulta(QStringLiteral("select Nombre from %1 where Codigo=:CODIGO")                \
                         .arg(tabla(QStringLiteral(tablaCodigo))),                               \
                     {{"CODIGO", cod}}) &&                                                       \
            !query->eof())                                                                       \
            nombre = texto("Nombre");                                                            \
        else                                                                                     \
            nombre = kNoRegistrado;                                                              \
        confirma();                                                                              \
        return nombre;                                                                           \
    }
VLD_SIMPLE(poneConcEntrada, "CENTR_")
VLD_SIMPLE(poneAlmacen, "ALMAC_")
VLD_SIMPLE(poneGiro, "GIROS_")
VLD_SIMPLE(poneCierreCobranza, "CIECO_")
VLD_SIMPLE(poneDirectorio, "DIREC_")
#undef VLD_SIMPLE

QString cPNombres::poneVendedor(int cod) { return poneDirectorio(cod); }
QString cPNombres::poneEngGranja(int cod) { return poneDirectorio(cod); }

QString cPNombres::poneConcSalida(int cod)
{
    if (consulta(QStringLiteral("select Nombre from %1 where Codigo=:CODIGO")
                     .arg(tabla(QStringLiteral("CSALI_"), usaInsumos)),
                 {{"CODIGO", cod}}) &&
        !query->eof())
        nombre = texto("Nombre");
    else
        nombre = kNoRegistrado;
    confirma();
    return nombre;
}

QString cPNombres::poneUso(int cod)
{
    if (consultaLectura(QStringLiteral("select Nombre from %1 where Codigo=:CODIGO")
                            .arg(tabla(QStringLiteral("USOSC_"))),
                        {{"CODIGO", cod}}) &&
        !query->eof())
        nombre = texto("Nombre");
    else
        nombre = kNoRegistrado;
    return nombre;
}

QString cPNombres::poneOxxoTienda(int cod)
{
    if (consulta(QStringLiteral("select Nombre, Corto from %1 where Codigo=:CODIGO")
                     .arg(tabla(QStringLiteral("OXXOT_"))),
                 {{"CODIGO", cod}}) &&
        !query->eof()) {
        nombre = texto("Nombre");
        corto = texto("Corto");
    } else {
        nombre = kNoRegistrado;
        corto.clear();
    }
    confirma();
    return nombre;
}

QString cPNombres::poneStatus(int cod)
{
    if (consulta(QStringLiteral("select Nombre from %1 where Codigo=:CODIGO")
                     .arg(tabla(QStringLiteral("STATS_"))),
                 {{"CODIGO", cod}}) &&
        !query->eof())
        nombre = texto("Nombre");
    else
        nombre = cod < 1 ? kActivo : kNoRegistrado;
    confirma();
    return nombre;
}

QString cPNombres::poneEstanque(int cod)
{
    if (consulta(QStringLiteral("select Nombre, ValFloat as Has from %1 where Codigo=:CODIGO")
                     .arg(tabla(QStringLiteral("ACUES_"))),
                 {{"CODIGO", cod}}) &&
        !query->eof()) {
        nombre = texto("Nombre");
        valorNum = numero("Has");
    } else {
        nombre = kNoRegistrado;
        valorNum = 0;
    }
    confirma();
    return nombre;
}

QString cPNombres::poneEPolitica(int pais, int estado, int municipio, int poblacion, int colonia)
{
    const bool hay =
        consultaLectura(QStringLiteral("select Nombre, Corto, CODPOS, DIVISA, REFER, CLAVECNBV, "
                                       "PONDERACION, PONDERACIONNAC, CLAVEBURO, ClaveCCE, "
                                       "ClaveSAT, ClaveCartaPorte\nfrom %1\n"
                                       "where Pais=:PAIS and Estado=:ESTADO and "
                                       "Municipio=:MUNICIPIO and Poblacion=:POBLACION and "
                                       "Colonia=:COLONIA")
                            .arg(tabla(QStringLiteral("CNTRY_"))),
                        {{"PAIS", pais},
                         {"ESTADO", estado},
                         {"MUNICIPIO", municipio},
                         {"POBLACION", poblacion},
                         {"COLONIA", colonia}}) &&
        !query->eof();
    corto = hay ? texto("Corto") : QString();
    nombre = hay ? texto("Nombre") : kNoRegistrado;
    return nombre;
}

QString cPNombres::poneCliPro(int cod)
{
    const QString sql =
        QStringLiteral(
            "select p.Nombre, p.Domicilio, pob.Nombre || ', ' || edo.Nombre as Poblac, p.RFC,\n"
            "       p.diascred, p.*\n"
            "from %1 p\n"
            "left outer join %2 pob on pob.Pais=p.Pais and pob.Estado=p.Estado and "
            "pob.Municipio=p.Municipio and pob.Poblacion=p.Poblacion and pob.Colonia=0\n"
            "left outer join %2 edo on edo.Pais=p.Pais and edo.Estado=p.Estado and "
            "edo.Municipio=0 and edo.Poblacion=0 and edo.Colonia=0\n"
            "where p.Codigo=:CODIGO")
            .arg(tabla(QStringLiteral("PROVE_")), tabla(QStringLiteral("CNTRY_")));
    if (consultaLectura(sql, {{"CODIGO", cod}}) && !query->eof()) {
        nombre = texto("Nombre");
        diasCredito = static_cast<int>(numero("DiasCred"));
    } else {
        nombre = kNoRegistrado;
    }
    return nombre;
}

QString cPNombres::poneProveedor(int cod) { return poneCliPro(cod); }
QString cPNombres::poneEngMaquila(int cod) { return poneCliPro(cod); }

QString cPNombres::poneCliente(int cod)
{
    const QString geo = tabla(QStringLiteral("CNTRY_"));
    const QString sql =
        QStringLiteral(
            "select c.*,\n"
            "  pob.Nombre || ', ' || edo.Nombre as Poblac,\n"
            "  pob.Nombre as PobNom, pob.Nombre as Ciudad,\n"
            "  pais.Nombre as NomPais, col.Nombre as ColNom, mun.Nombre as NomMun,\n"
            "  edo.Nombre as EntFed,\n"
            "  pob.Nombre || ', ' || mun.Nombre || ', ' || edo.Nombre as PobMunEdo,\n"
            "  d1.Nombre as NomDed, d1.Corto as NomDedCorto,\n"
            "  d2.Nombre as NomDed2, d2.Corto as NomDed2Corto,\n"
            "  pais.ClaveCCE as paisClaveCCE, edo.ClaveCCE as EstClaveCCE,\n"
            "  mun.ClaveCCE as MunClaveCCE, pob.ClaveCCE as LocClaveCCE,\n"
            "  col.ClaveCCE as ColClaveCCE\n"
            "from %1 c\n"
            "left outer join %2 col on c.Colonia<>0 and col.Pais=c.Pais and "
            "col.Estado=c.Estado and col.Municipio=c.Municipio and col.Poblacion=c.Poblacion "
            "and col.Colonia=c.Colonia\n"
            "left outer join %2 pob on c.Poblacion<>0 and pob.Pais=c.Pais and "
            "pob.Estado=c.Estado and pob.Municipio=c.Municipio and pob.Poblacion=c.Poblacion "
            "and pob.Colonia=0\n"
            "left outer join %2 mun on c.Municipio<>0 and mun.Pais=c.Pais and "
            "mun.Estado=c.Estado and mun.Municipio=c.Municipio and mun.Poblacion=0 and "
            "mun.Colonia=0\n"
            "left outer join %2 edo on c.Estado<>0 and edo.Pais=c.Pais and edo.Estado=c.Estado "
            "and edo.Municipio=0 and edo.Poblacion=0 and edo.Colonia=0\n"
            "left outer join %2 pais on c.Pais<>0 and pais.Pais=c.Pais and pais.Estado=0 and "
            "pais.Municipio=0 and pais.Poblacion=0 and pais.Colonia=0\n"
            "left outer join %3 d1 on d1.codigo=c.deduccion\n"
            "left outer join %3 d2 on d2.codigo=c.deduccion2\n"
            "where c.Codigo=:CODIGO")
            .arg(tabla(QStringLiteral("CLIEN_")), geo, tabla(QStringLiteral("CLIDE_")));
    if (!consultaLectura(sql, {{"CODIGO", cod}})) {
        registraError(QStringLiteral("Error al consultar datos de Cliente"), __LINE__,
                      QString::number(cod));
        nombre = kNoRegistrado;
        return nombre;
    }
    nombre = query->eof() ? kNoRegistrado : texto("Nombre");
    return nombre;
}

QString cPNombres::poneDivisa(int cod)
{
    if (consulta(QStringLiteral("select Nombre, Descr, simbolo, abrev from %1 where Codigo=:CODIGO")
                     .arg(tabla(QStringLiteral("DIVIS_"))),
                 {{"CODIGO", cod}}) &&
        !query->eof()) {
        nombre = texto("Nombre");
        simbolo = texto("simbolo");
        corto = texto("abrev");
    } else {
        nombre = kNoRegistrado;
        simbolo.clear();
        corto.clear();
    }
    confirma();
    return nombre;
}

QString cPNombres::poneCCTipoMov(int cod)
{
    nombre = consulta(QStringLiteral("select Codigo, Nombre, CargoAbono from %1 where Codigo=:CODIGO")
                          .arg(tabla(QStringLiteral("CCCON_"))),
                      {{"CODIGO", cod}}) &&
                     !query->eof()
                 ? texto("Nombre")
                 : kNoRegistrado;
    return nombre;
}

QString cPNombres::poneCPTipoMov(int cod)
{
    nombre = consulta(QStringLiteral("select Codigo, Nombre, CargoAbono from %1 where Codigo=:CODIGO")
                          .arg(tabla(QStringLiteral("CPCON_"))),
                      {{"CODIGO", cod}}) &&
                     !query->eof()
                 ? texto("Nombre")
                 : kNoRegistrado;
    return nombre;
}

QString cPNombres::poneArticulo(const QString& cod)
{
    const QString sql =
        QStringLiteral("select Codigo, Nombre, CodCentra, DesctoPub, OperanEntr, DstoGral, divisa, "
                       "Status, PredialCuenta, EngCantidad, EngKilos\nfrom %1\n"
                       "where Codigo=:CODIGO or CodBarra=:CODIGO or CodProv=:CODIGO")
            .arg(tabla(QStringLiteral("ARTIC_")));
    QString clave = cod.trimmed().toUpper();
    QSet<QString> vistos;
    bool hay = false;
    for (;;) {
        vistos.insert(clave);
        hay = consulta(sql, {{"CODIGO", clave}}) && !query->eof();
        if (!hay) break;
        const QString central = texto("CodCentra").trimmed().toUpper();
        // A chain of central codes that comes back to a code already read ends at the
        // article in hand instead of going round for ever.
        if (central.isEmpty() || vistos.contains(central)) break;
        clave = central;
    }
    codArt = hay ? texto("Codigo").trimmed().toUpper() : QString();
    nombre = hay ? texto("Nombre") : kNoRegistrado;
    return nombre;
}

QString cPNombres::poneEquipo(const QString& cod)
{
    nombre = consulta(QStringLiteral("select Nombre from %1 where Codigo=:CODIGO")
                          .arg(tabla(QStringLiteral("TRNEQ_"))),
                      {{"CODIGO", cod.trimmed().toUpper()}}) &&
                     !query->eof()
                 ? texto("Nombre")
                 : kNoRegistrado;
    confirma();
    return nombre;
}

QString cPNombres::poneTrnEquipo(const QString& cod) { return poneEquipo(cod); }

QString cPNombres::poneUnidad(int cod)
{
    QString r = consulta(QStringLiteral("select Nombre from %1 where Codigo=:CODIGO")
                             .arg(tabla(QStringLiteral("UNIDA_"))),
                         {{"CODIGO", cod}}) &&
                        !query->eof()
                    ? texto("Nombre")
                    : kNoRegistrado;
    confirma();
    return r;
}

QString cPNombres::unidadDeArticulo(const QString& cod, const char* unidad)
{
    const QString sql = QStringLiteral("select a.%1, u.Nombre from %2 a\n"
                                       "left outer join %3 u on u.Codigo=a.%1\n"
                                       "where a.Codigo=:CODIGO")
                            .arg(QLatin1String(unidad), tabla(QStringLiteral("ARTIC_")),
                                 tabla(QStringLiteral("UNIDA_")));
    if (consulta(sql, {{"CODIGO", cod}}) && !query->eof()) {
        codigo = static_cast<int>(numero(unidad));
        return texto("Nombre");
    }
    codigo = 0;
    return kNoRegistrado;
}

QString cPNombres::poneUnidad(const QString& cod) { return unidadDeArticulo(cod, "UVta"); }
QString cPNombres::poneUnidadAdq(const QString& cod) { return unidadDeArticulo(cod, "UAdq"); }

QString cPNombres::poneUnidadNombre(int cod)
{
    return consulta(QStringLiteral("select Nombre, Corto from %1 where Codigo=:CODIGO")
                        .arg(tabla(QStringLiteral("UNIDA_"))),
                    {{"CODIGO", cod}}) &&
                   !query->eof()
               ? texto("Nombre")
               : kNoRegistrado;
}

QString cPNombres::poneUnidadCorto(int cod)
{
    poneUnidadNombre(cod);
    if (!query->active() || query->eof()) return QStringLiteral("***");
    return texto("Corto");
}

QString cPNombres::poneUCtl(const QString& cod)
{
    if (!consulta(QStringLiteral("select CtlPeso, UCtlPeso from %1 where Codigo=:CODIGO")
                      .arg(tabla(QStringLiteral("ARTIC_"))),
                  {{"CODIGO", cod}}) ||
        query->eof())
        return {};
    return texto("CtlPeso") != QLatin1String("N") ? texto("UCtlPeso") : QString();
}

QString cPNombres::poneFamilia(int linea, int sLinea)
{
    nombre = consulta(QStringLiteral("select Nombre from %1 where CenCos=:LINEA and Depto=:SLINEA")
                          .arg(tabla(QStringLiteral("FAMIL_"), usaInsumos)),
                      {{"LINEA", linea}, {"SLINEA", sLinea}}) &&
                     !query->eof()
                 ? texto("Nombre")
                 : kNoRegistrado;
    return nombre;
}

QString cPNombres::poneDescto(int noTabla)
{
    nombre = consulta(QStringLiteral("select Nombre from %1 where NoTabla=:NOTABLA and Codigo=0")
                          .arg(tabla(QStringLiteral("DSCTO_"))),
                      {{"NOTABLA", noTabla}}) &&
                     !query->eof()
                 ? texto("Nombre")
                 : kNoRegistrado;
    return nombre;
}

QString cPNombres::poneImpto(int cod)
{
    return consulta(QStringLiteral("select Nombre from %1 where Codigo=:CODIGO")
                        .arg(tabla(QStringLiteral("IMPTO_"))),
                    {{"CODIGO", cod}}) &&
                   !query->eof()
               ? texto("Nombre")
               : QString();
}

QString cPNombres::poneImpto1(const QString& cod)
{
    return consulta(QStringLiteral("select i.Nombre from %1 a\n"
                                   "left outer join %2 i on i.Codigo=a.Impto1\n"
                                   "where a.Codigo=:CODIGO")
                        .arg(tabla(QStringLiteral("ARTIC_")), tabla(QStringLiteral("IMPTO_"))),
                    {{"CODIGO", cod}}) &&
                   !query->eof()
               ? texto("Nombre")
               : QString();
}

QString cPNombres::poneImpto2(const QString& cod)
{
    return consulta(QStringLiteral("select i.Nombre from %1 a\n"
                                   "left outer join %2 i on i.Codigo=a.Impto2\n"
                                   "where a.Codigo=:CODIGO")
                        .arg(tabla(QStringLiteral("ARTIC_")), tabla(QStringLiteral("IMPTO_"))),
                    {{"CODIGO", cod}}) &&
                   !query->eof()
               ? texto("Nombre")
               : QString();
}

QString cPNombres::poneEngEtapa(const QString& cod)
{
    QString r = consulta(QStringLiteral("select Nombre from %1 where Codigo=:CODIGO")
                             .arg(tabla(QStringLiteral("EETAP_"))),
                         {{"CODIGO", cod}}) &&
                        !query->eof()
                    ? texto("Nombre")
                    : kNoRegistrado;
    confirma();
    return r;
}

QString cPNombres::poneFinCentro(int sucursal, int centro)
{
    return consulta(QStringLiteral("select Nombre from %1 where nosucursal=:SUCURSAL and "
                                   "centro=:CENTRO")
                        .arg(tabla(QStringLiteral("FCENT_"))),
                    {{"SUCURSAL", sucursal}, {"CENTRO", centro}}) &&
                   !query->eof()
               ? texto("Nombre")
               : kNoRegistrado;
}

QString cPNombres::poneFinGrupo(int sucursal, int centro, int grupo)
{
    return consulta(QStringLiteral("select Nombre from %1 where nosucursal=:SUCURSAL and "
                                   "centro=:CENTRO and grupo=:GRUPO")
                        .arg(tabla(QStringLiteral("FGRUP_"))),
                    {{"SUCURSAL", sucursal}, {"CENTRO", centro}, {"GRUPO", grupo}}) &&
                   !query->eof()
               ? texto("Nombre")
               : kNoRegistrado;
}

// ---------------------------------------------------------------- existence and usage

bool cPNombres::existe(const QString& sql, int cod, bool cierra)
{
    const bool hay = consulta(sql, {{"CODIGO", cod}}) && !query->eof();
    if (cierra) confirma();
    return hay;
}

bool cPNombres::existeCliente(int cod)
{
    return existe(QStringLiteral("select Nombre from %1 where Codigo=:CODIGO")
                      .arg(tabla(QStringLiteral("CLIEN_"))),
                  cod, false);
}

bool cPNombres::existeCliente(const QString& nombreCliente)
{
    return consulta(QStringLiteral("select Codigo from %1 where upper(Nombre)=upper(:NOMBRE)")
                        .arg(tabla(QStringLiteral("CLIEN_"))),
                    {{"NOMBRE", nombreCliente}}) &&
           !query->eof();
}

bool cPNombres::existeProveedor(int cod)
{
    return existe(QStringLiteral("select Nombre from %1 where Codigo=:CODIGO")
                      .arg(tabla(QStringLiteral("PROVE_"))),
                  cod, false);
}

bool cPNombres::existeTipoMovto(int cod)
{
    return existe(QStringLiteral("select Nombre from %1 where Codigo=:CODIGO")
                      .arg(tabla(QStringLiteral("CCCON_"))),
                  cod, false);
}

bool cPNombres::existeAlmacen(int cod)
{
    return existe(QStringLiteral("select Codigo from %1 where Codigo=:CODIGO")
                      .arg(tabla(QStringLiteral("ALMAC_"))),
                  cod, false);
}

bool cPNombres::existeSucursal(int cod)
{
    return existe(QStringLiteral("select Codigo from %1 where Codigo=:CODIGO")
                      .arg(tabla(QStringLiteral("SUCUR_"))),
                  cod, false);
}

bool cPNombres::existeDirectorio(int cod)
{
    return existe(QStringLiteral("select Nombre from %1 where Codigo=:CODIGO")
                      .arg(tabla(QStringLiteral("DIREC_"))),
                  cod, true);
}

bool cPNombres::clteTieneMovtos(int cod)
{
    CursorEspera espera;
    bool hay = existe(QStringLiteral("select Tipo, Serie, NoDocto from %1 where CliPro=:CODIGO and "
                                     "Tipo in (600, 610, 700, 800, 2000, 3000, 4000, 5000, 5050, "
                                     "300001, 300002, 300003, 300004, 300005)")
                          .arg(tabla(QStringLiteral("DOCTO_"))),
                      cod, false);
    if (!hay)
        hay = existe(QStringLiteral("select Referencia, Fecha from %1 where Cliente=:CODIGO")
                         .arg(tabla(QStringLiteral("CCMOV_"))),
                     cod, false);
    return hay;
}

bool cPNombres::provTieneMovtos(int cod)
{
    CursorEspera espera;
    bool hay = existe(QStringLiteral("select Tipo, Serie, NoDocto from %1 where CliPro=:CODIGO and "
                                     "Tipo in (200, 300)")
                          .arg(tabla(QStringLiteral("DOCTO_"))),
                      cod, false);
    if (!hay)
        hay = existe(QStringLiteral("select Referencia, Fecha from %1 where Cliente=:CODIGO")
                         .arg(tabla(QStringLiteral("CPMOV_"))),
                     cod, false);
    if (!hay)
        hay = existe(QStringLiteral("select Codigo, EMail, Site, Observ from %1 where Codigo=:CODIGO")
                         .arg(tabla(QStringLiteral("PRVEM_"))),
                     cod, false);
    if (!hay)
        hay = existe(QStringLiteral("select Codigo, Cuenta, Banco, Sucursal, Clave, Observ from %1 "
                                    "where Codigo=:CODIGO")
                         .arg(tabla(QStringLiteral("PRVBC_"))),
                     cod, false);
    return hay;
}

bool cPNombres::artiTieneMovtos(const QString& cod)
{
    const QString clave = cod.trimmed().toUpper();
    consulta(QStringLiteral("select count(*) as TRegs from %1 where Codigo=:CODIGO")
                 .arg(tabla(QStringLiteral("EXIST_"))),
             {{"CODIGO", clave}});
    if (query->fieldByName(QStringLiteral("TRegs")).asInteger() != 0) return true;
    consulta(QStringLiteral("select count(*) as TRegs from %1 where CodArt=:CODIGO")
                 .arg(tabla(QStringLiteral("MOVTO_"))),
             {{"CODIGO", clave}});
    return query->fieldByName(QStringLiteral("TRegs")).asInteger() != 0;
}
