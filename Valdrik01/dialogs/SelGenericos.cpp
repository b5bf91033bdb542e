#include "dialogs/SelGenericos.h"

#include "dialogs/SelComun.h"
#include "platform/dataset/ConjuntoDatos.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/MascaraColumna.h"
#include "runtime/RegistroClases.h"

#include <QDialog>
#include <QLabel>

using namespace sel;

MantenimientoCatalogo::Sentencias sentenciasPorCodigo(const QString& tabla, const QStringList& columnas,
                                                      const QString& select, const QString& refresh,
                                                      bool actualizaCodigo)
{
    MantenimientoCatalogo::Sentencias s;
    s.select = select.isEmpty() ? QStringLiteral("select *\nfrom %1\norder by codigo\n").arg(tabla) : select;
    s.refresh = refresh.isEmpty() ? QStringLiteral("select *\nfrom %1\nwhere codigo = :codigo\n").arg(tabla)
                                  : refresh;
    QStringList sets, params;
    for (const QString& c : columnas) {
        if (actualizaCodigo || c.compare(QLatin1String("CODIGO"), Qt::CaseInsensitive) != 0)
            sets << QStringLiteral("\t%1 = :%1").arg(c);
        params << QStringLiteral("\t:%1").arg(c);
    }
    s.modify = QStringLiteral("update %1\nset\n%2\nwhere codigo = :old_codigo\n").arg(tabla, sets.join(",\n"));
    s.insert = QStringLiteral("insert into %1\n(\n\t%2\n)\nValues\n(\n%3\n)\n")
                   .arg(tabla, columnas.join(QStringLiteral(",\n\t")), params.join(",\n"));
    s.borra = QStringLiteral("delete from %1\nwhere codigo = :codigo\n").arg(tabla);
    return s;
}

void ponSentencias(MantenimientoCatalogo& m, const MantenimientoCatalogo::Sentencias& s)
{
    ConjuntoDatos* c = m.conjunto();
    if (!c) return;
    try {
        if (c->transaction().inTransaction()) c->transaction().commit();
        c->close();
        c->setSelectSQL(s.select);
        c->setRefreshSQL(s.refresh);
        c->setModifySQL(s.modify);
        c->setInsertSQL(s.insert);
        c->setDeleteSQL(s.borra);
        c->open();
    } catch (const FbError&) {
        // the screen opens with an empty list and says so when the user saves
    }
}

// ------------------------------------------------------------------ lines

TdSelLinea::TdSelLinea(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s;
              s.caption = QStringLiteral("Seleccione");
              s.columnas = {{QStringLiteral("CENCOS"), QStringLiteral("Código")},
                            {QStringLiteral("NOMBRE"), QStringLiteral("Nombre")}};
              s.campoCodigo = QStringLiteral("CENCOS");
              s.sentencia = QStringLiteral("select CenCos, Nombre FROM {tabla} \nWHERE Depto=0 {cond} \nORDER BY {orden}");
              s.opciones = MarcaAlBuscar | NavegaMarcando | OcultaAlAgregar;
              s.agregar = QStringLiteral("TdFamiliaC");
              return s;
          }(),
          padre)
{
    orden = QStringLiteral("CenCos");
}

TdSelSLinea::TdSelSLinea(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s;
              s.caption = QStringLiteral("Seleccione Sub-Línea");
              s.columnas = {{QStringLiteral("DEPTO"), QStringLiteral("Código")},
                            {QStringLiteral("NOMBRE"), QStringLiteral("Nombre")}};
              s.campoCodigo = QStringLiteral("DEPTO");
              s.sentencia = QStringLiteral(
                  "select Depto, Nombre FROM {tabla} \nWHERE {filtro} Depto<>0 {cond} \nORDER BY {orden}");
              s.opciones = OcultaAlAgregar;
              s.agregar = QStringLiteral("TdFamiliaC");
              return s;
          }(),
          padre)
{
    orden = QStringLiteral("Depto");
    txtLinea = agregaEtiqueta(QStringLiteral("txtLinea"));
}

void TdSelSLinea::preparaSentencia(Sentencia& s, bool)
{
    if (linea != 0) {
        s.filtro = QStringLiteral(" CenCos = :linea and ");
        s.valor(QStringLiteral("linea"), linea);
    } else {
        s.filtro = QStringLiteral(" ");
    }
}

TdSelTipoPrec::TdSelTipoPrec(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s;
              s.caption = QStringLiteral("Seleccione");
              s.columnas = {{QStringLiteral("TIPO"), QStringLiteral("Código")},
                            {QStringLiteral("NOMBRE"), QStringLiteral("Nombre")}};
              s.campoCodigo = QStringLiteral("TIPO");
              s.sentencia = QStringLiteral("select tipo, nombre \nfrom {tabla} \nwhere 1=1 {cond}\norder by {orden}");
              s.opciones = OcultaAlAgregar;
              s.agregar = QStringLiteral("TdTPreciosC");
              return s;
          }(),
          padre)
{
    orden = QStringLiteral("Tipo");
}

void TdSelTipoPrec::preparaMantenimiento(MantenimientoCatalogo& m)
{
    MantenimientoCatalogo::Sentencias s;
    s.select = QStringLiteral("select * \nfrom %1 \norder by tipo\n").arg(tabla);
    s.refresh = QStringLiteral("select * \nfrom %1 \nwhere tipo = :tipo\n").arg(tabla);
    s.modify = QStringLiteral("update %1 \nset \n\tNOMBRE \t    = :NOMBRE, \n\tUNIDADES \t= :UNIDADES \nwhere tipo = :tipo\n").arg(tabla);
    s.insert = QStringLiteral("insert into %1\n(\n   TIPO, \n   NOMBRE, \n   UNIDADES \n)\nValues\n(\n   :TIPO, \n   :NOMBRE, \n   :UNIDADES \n)\n").arg(tabla);
    s.borra = QStringLiteral("delete from %1\nwhere tipo = :tipo\n").arg(tabla);
    ponSentencias(m, s);
}

// ------------------------------------------------------------------ generic catalog

namespace {
Declaracion especGirosConAgregar()
{
    Declaracion s = especGiros();
    s.agregar = QStringLiteral("TdGirosC");
    return s;
}
}  // namespace


TdSelGiros::TdSelGiros(QWidget* padre) : TdSelGiros(especGirosConAgregar(), padre) {}

TdSelGiros::TdSelGiros(const Declaracion& decl, QWidget* padre) : TdSelFrame(decl, padre)
{
    tabla = tablaDe(QStringLiteral("GIROS_"));
    titulo = QStringLiteral("Giros");
}

void TdSelGiros::preparaMantenimiento(MantenimientoCatalogo& m)
{
    MantenimientoCatalogo::Sentencias s;
    s.select = QStringLiteral("select *\nfrom %1\norder by codigo\n").arg(tabla);
    s.refresh = QStringLiteral("select *\nfrom %1\nwhere codigo = :codigo\n").arg(tabla);
    s.modify = QStringLiteral("update %1\nset\n\tCODIGO \t= :CODIGO,\n\tNOMBRE \t= :NOMBRE,\n\tCORTO \t= "
                              ":CORTO,\n\tVALBLOB = :VALBLOB\nwhere codigo = :old_codigo\n")
                   .arg(tabla);
    s.insert = QStringLiteral("insert into %1\n(\n\tCODIGO,\n\tNOMBRE,\n\tCORTO,\n\tVALBLOB\n)\nValues\n(\n\t:"
                              "CODIGO,\n\t:NOMBRE,\n\t:CORTO,\n\t:VALBLOB\n)\n")
                   .arg(tabla);
    s.borra = QStringLiteral("delete from %1\nwhere codigo = :codigo\n").arg(tabla);
    ponSentencias(m, s);
}

TdSelGiros* TdSelGiros::abreCatalogo(const QString& titulo, const QString& codigoTabla)
{
    TdSelGiros* g = abreEnMDI<TdSelGiros>();
    g->titulo = titulo;
    g->tabla = tablaDe(codigoTabla);
    g->aplicaTabla();
    return g;
}

const std::vector<TdSelGiros::CatalogoRibbon>& TdSelGiros::catalogosRibbon()
{
    static const std::vector<CatalogoRibbon> l = {
        {"muestraFormaTdSelGirosTiposLotes", "Tipos de Lote", "ETIPL_"},
        {"muestraFormaTdSelGirosMotivCancelacion", "Motivos Cancelación", "FMOCA_"},
        {"muestraFormaTdSelGirosMotivRechazo", "Motivos Rechazo", "FMORE_"},
        {"muestraFormaTdSelGirosTiposTarifas", "Tipos de Tarifas", "TRNTT_"},
        {"muestraFormaTdSelGirosCategoriaEquipos", "Categoría de Equipos", "TRNCE_"},
        {"muestraFormaTdSelGirosConceptoEquipoMovto", "Concepto Equipo Movto", "TRNEM_"},
        {"muestraFormaTdSelGirosTipoEquipo", "Tipo de Equipo", "TRNTE_"},
        {"muestraFormaTdSelGirosStatusEquipos", "Status de Equipo", "TRNSE_"},
        {"muestraFormaTdSelGirosFabricante", "Fabricante", "TRNFA_"},
        {"muestraFormaTdSelGirosMarca", "Marca", "TRNMA_"},
        {"muestraFormaTdSelGirosColor", "Color", "TRNCL_"},
        {"muestraFormaTdSelGirosTipoFormasPago", "Tipo de Formas de Pago", "TRNTF_"},
        {"muestraFormaTdSelGirosTipoTarjeta", "Tipo de Tarjeta", "TRNTJ_"},
    };
    return l;
}

TdSEngRazas::TdSEngRazas(QWidget* padre) : TdSelGiros(especGirosConAgregar(), padre)
{
    tabla = tablaDe(QStringLiteral("ERAZA_"));
    titulo = QStringLiteral("Razas");
}
TdSEngTiposEnfermedad::TdSEngTiposEnfermedad(QWidget* padre) : TdSelGiros(especGirosConAgregar(), padre)
{
    tabla = tablaDe(QStringLiteral("ETIPE_"));
    titulo = QStringLiteral("Tipos de Enfermedad");
}
TdSelCondEntr::TdSelCondEntr(QWidget* padre) : TdSelGiros(especGirosConAgregar(), padre)
{
    tabla = tablaDe(QStringLiteral("CONDE_"));
}
TdSelCondPag::TdSelCondPag(QWidget* padre) : TdSelGiros(especGirosConAgregar(), padre)
{
    tabla = tablaDe(QStringLiteral("CONDP_"));
}
TdSelUsos::TdSelUsos(QWidget* padre) : TdSelGiros(especGirosConAgregar(), padre)
{
    tabla = tablaDe(QStringLiteral("USOSC_"));
}

// ------------------------------------------------------------------ financing

TdSelFinCentros::TdSelFinCentros(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s = especGiros(QStringLiteral("select nosucursal, centro, nombre\nfrom {tabla}\nwhere "
                                                 "nosucursal = :sucursal {cond}\n"),
                                  QStringLiteral("select *\nfrom {tabla}\nwhere nosucursal = :sucursal\norder by centro\n"));
              s.columnas = {{QStringLiteral("CENTRO"), QStringLiteral("Código")},
                            {QStringLiteral("NOMBRE"), QStringLiteral("Nombre")}};
              s.campoCodigo = QStringLiteral("CENTRO");
              return s;
          }(),
          padre)
{
    tabla = tablaDe(QStringLiteral("FCENT_"));
    titulo = QStringLiteral("Centros");
    setBarraVisible(false);
}

void TdSelFinCentros::preparaSentencia(Sentencia& s, bool)
{
    s.valor(QStringLiteral("sucursal"), sucursal);
}

TdSelFinGrupos::TdSelFinGrupos(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s = especGiros(
                  QStringLiteral("select nosucursal, centro, grupo, nombre\nfrom {tabla}\nwhere {filtro} {cond}\n"),
                  QStringLiteral("select *\nfrom {tabla}\nwhere nosucursal = :sucursal and centro = :centro\norder by centro\n"));
              s.columnas = {{QStringLiteral("CENTRO"), QStringLiteral("Centro")},
                            {QStringLiteral("GRUPO"), QStringLiteral("Grupo")},
                            {QStringLiteral("NOMBRE"), QStringLiteral("Nombre")}};
              s.campoCodigo = QStringLiteral("GRUPO");
              s.columnaMultiple = 1;
              return s;
          }(),
          padre)
{
    tabla = tablaDe(QStringLiteral("FGRUP_"));
    titulo = QStringLiteral("Grupos");
    setBarraVisible(false);
}

void TdSelFinGrupos::preparaSentencia(Sentencia& s, bool busqueda)
{
    s.valor(QStringLiteral("sucursal"), sucursal);
    s.valor(QStringLiteral("centro"), centro);
    if (!busqueda) return;
    // A search spans every branch or centre the caller left below 1.
    s.filtro = (sucursal < 1 ? QStringLiteral(" 1 = 1 ") : QStringLiteral(" nosucursal = :sucursal "))
               + QStringLiteral("and")
               + (centro < 1 ? QStringLiteral(" 1 = 1 ") : QStringLiteral(" centro = :centro "));
}

TdSelFinCatalogo::TdSelFinCatalogo(const Declaracion& decl, const QStringList& columnasMantto, QWidget* padre)
    : TdSelFrame(decl, padre), columnasMantto_(columnasMantto)
{
}

void TdSelFinCatalogo::preparaMantenimiento(MantenimientoCatalogo& m)
{
    ponSentencias(m, sentenciasPorCodigo(tabla, columnasMantto_));
}

namespace {
Declaracion especFin(bool conCorto, const char* agregar)
{
    Declaracion s = especGiros(conCorto ? QStringLiteral("select codigo, corto, nombre\nfrom {tabla}\nwhere 1=1 {cond}\n")
                                 : QStringLiteral("select codigo, nombre\nfrom {tabla}\nwhere 1=1 {cond}\n"));
    s.agregar = QString::fromLatin1(agregar);
    return s;
}
QStringList columnas(const char* lista) { return QString::fromLatin1(lista).split(u','); }
}  // namespace

TdSelActividades::TdSelActividades(QWidget* padre)
    : TdSelFinCatalogo(especFin(true, "TdActividadesC"), columnas("CODIGO,NOMBRE,CORTO,CLAVECNBV,PONDERACION"), padre)
{
    tabla = tablaDe(QStringLiteral("CLIAC_"));
    titulo = QStringLiteral("Actividades");
}
TdSelTipoAsis::TdSelTipoAsis(QWidget* padre)
    : TdSelFinCatalogo(especFin(true, "TdFinTipoAsisC"), columnas("CODIGO,NOMBRE,CORTO,COSTO,CONIVA,CODART"), padre)
{
    tabla = tablaDe(QStringLiteral("FTPAS_"));
    titulo = QStringLiteral("Tipos Asistencias");
}
TdSelInteres::TdSelInteres(QWidget* padre)
    : TdSelFinCatalogo(especFin(false, "TdInteresC"),
                       columnas("CODIGO,NOMBRE,INTERES,CONIVA,DESCIMPRESION,INTMENSUAL,INTDIARIO,DIASINTDIARIO,"
                                "MorInteres,MorIntMensual,MorIntDiario,MorDiasIntDiario,MorConIVA,"
                                "MorDescImpresion,diasNat,recalcula,PORCMINCAPITAL"),
                       padre)
{
    tabla = tablaDe(QStringLiteral("FCINT_"));
    titulo = QStringLiteral("Intereses");
}
TdSelNacional::TdSelNacional(QWidget* padre)
    : TdSelFinCatalogo(especFin(true, "TdNacionalC"), columnas("CODIGO,NOMBRE,CORTO,CLAVECNBV,PONDERACION"), padre)
{
    tabla = tablaDe(QStringLiteral("NACIO_"));
    titulo = QStringLiteral("Nacionalidades");
}
TdSelFinTipoPlazo::TdSelFinTipoPlazo(QWidget* padre)
    : TdSelFinCatalogo(especFin(false, "TdFinTipoPlazoC"),
                       columnas("CODIGO,NOMBRE,PERIODODEF,NOPAGODEF,INTERES,NOMESES,PTNoPagos,PTPorcDifSueldo,"
                                "tipoCobro,diaDelMes"),
                       padre)
{
    tabla = tablaDe(QStringLiteral("FTPPL_"));
    titulo = QStringLiteral("Tipo Plazos");
}

void TdSelFinTipoPlazo::preparaMantenimiento(MantenimientoCatalogo& m)
{
    const QString parametros = tablaDe(QStringLiteral("FPLDP_"));
    ponSentencias(m, sentenciasPorCodigo(
                         tabla, columnasMantto_,
                         QStringLiteral("select *\nfrom %1 tp\nleft outer join %2 p\n   on(p.tipoplazo = "
                                        "tp.codigo)\norder by tp.codigo\n")
                             .arg(tabla, parametros),
                         QStringLiteral("select *\nfrom %1 tp\nleft outer join %2 p\n   on(p.tipoplazo = "
                                        "tp.codigo)\nwhere tp.codigo = :codigo\n")
                             .arg(tabla, parametros)));
}

// ------------------------------------------------------------------ classifications, folios

TdSelRClasif::TdSelRClasif(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s = especGiros(QStringLiteral("select *\nfrom {tabla}\nwhere 1=1 {cond}\n"));
              s.captionTitulo = QStringLiteral("Seleccion de %1");
              s.columnas.push_back({QStringLiteral("VALFLOAT"), QStringLiteral("Precio x Kg."),
                                    QStringLiteral(",0.00;-,0.00")});
              s.opciones = MarcaPrimero | MarcaAlBuscar | NavegaMarcando | TimerHabilitaBuscar | OcultaAlAgregar;
              s.agregar = QStringLiteral("TdRClasifC");
              return s;
          }(),
          padre)
{
    tabla = tablaDe(QStringLiteral("RCLAS_"));
    titulo = QStringLiteral("Clasificaciones");
}

void TdSelRClasif::preparaMantenimiento(MantenimientoCatalogo& m)
{
    ponSentencias(m, sentenciasPorCodigo(tabla, columnas("CODIGO,NOMBRE,CORTO,VALFLOAT")));
}

TdSelComDistProdF::TdSelComDistProdF(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s = especGiros(QStringLiteral("select folio, fecgen, descrip\nfrom {tabla}\nwhere 1=1 {cond}\n"),
                                  QStringLiteral("select folio, fecgen, descrip\nfrom {tabla}\norder by folio\n"));
              s.buscadas = {QStringLiteral("descrip")};
              s.columnas = {{QStringLiteral("FOLIO"), QStringLiteral("Folio")},
                            {QStringLiteral("FECGEN"), QStringLiteral("Fecha Gen."), QString(),
                             [](const QVariant& v) {
                                 return MascaraColumna::fechaEntera(QStringLiteral("dd/mm/yyyy")).texto(
                                     v.isNull() ? QVariant(0) : v);
                             }},
                            {QStringLiteral("DESCRIP"), QStringLiteral("Descripción")}};
              s.campoCodigo = QStringLiteral("FOLIO");
              return s;
          }(),
          padre)
{
    tabla = tablaDe(QStringLiteral("CMDPG_"));
    titulo = QStringLiteral("Folios de Generación de Comisiones");
}

VALDRIK_REGISTRA_SEL(TdSelLinea);
VALDRIK_REGISTRA_SEL(TdSelSLinea);
VALDRIK_REGISTRA_SEL(TdSelTipoPrec);
VALDRIK_REGISTRA_SEL(TdSelGiros);
VALDRIK_REGISTRA_SEL(TdSEngRazas);
VALDRIK_REGISTRA_SEL(TdSEngTiposEnfermedad);
VALDRIK_REGISTRA_SEL(TdSelCondEntr);
VALDRIK_REGISTRA_SEL(TdSelCondPag);
VALDRIK_REGISTRA_SEL(TdSelUsos);
VALDRIK_REGISTRA_SEL(TdSelFinCentros);
VALDRIK_REGISTRA_SEL(TdSelFinGrupos);
VALDRIK_REGISTRA_SEL(TdSelActividades);
VALDRIK_REGISTRA_SEL(TdSelTipoAsis);
VALDRIK_REGISTRA_SEL(TdSelInteres);
VALDRIK_REGISTRA_SEL(TdSelNacional);
VALDRIK_REGISTRA_SEL(TdSelFinTipoPlazo);
VALDRIK_REGISTRA_SEL(TdSelRClasif);
VALDRIK_REGISTRA_SEL(TdSelComDistProdF);
