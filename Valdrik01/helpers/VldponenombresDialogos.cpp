// The helper's selections: each one creates its look-up, runs it modally and copies what
// the user took only when the result is 1, so a cancelled dialog leaves every member as
// the caller last saw it.
#include "helpers/Vldponenombres.h"
#include "helpers/VldponenombresSeleccion.h"

#include "dialogs/SelDocumentos.h"
#include "dialogs/SelGenericos.h"
#include "dialogs/SelImpuestos.h"
#include "dialogs/SelPagos.h"
#include "dialogs/SelLotes.h"
#include "dialogs/TdAprobSuperv.h"
#include "dialogs/TdChkSupervis02.h"
#include "dialogs/TdFechaAltas.h"
#include "dialogs/SelGeografia.h"
#include "dialogs/SelVarios.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/ModeloConsulta.h"
#include "runtime/RegistroClases.h"
#include "runtime/TIniFirebird.h"
#include "runtime/TDMValdrik.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QLabel>
#include <functional>
#include <memory>
#include <stdexcept>

#include <climits>

using vldponenombres::numeroInicial;
using vldponenombres::textoActual;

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

// ---------------------------------------------------------------- supervisors

int cPNombres::selecSupervisor()
{
    return buscaselGeneral(tabla(QStringLiteral("POS_SUPER_")), QStringLiteral("Supervisores"), true);
}

bool cPNombres::validaSupervisor()
{
    TdAprobSuperv d;
    d.exec();
    supervisor = d.aprobado ? d.supervisor : QString();
    return d.aprobado;
}

bool cPNombres::validarSupervisor(const QString& accion, int tipo, const QString& serieDoc, int folio,
                                  const QString& otroUsuario)
{
    bool autorizado = false;
    QString comentarios = QStringLiteral(" ");
    QString titulo = QStringLiteral("Autorizando");
    if (instalacion->restValidarSupervisorTarjeta) {
        TdChkSupervis02 d(query->database(), *instalacion);
        d.accion = accion;
        if (d.exec() == 1) {
            autorizado = true;
            supervisorAutoriza = d.supervisor;
            comentarios = d.comentarios;
            titulo = QStringLiteral("Autorizando: %1").arg(accion);
        }
    } else {
        TdAprobSuperv d;
        d.exec();
        if (d.aprobado) {
            autorizado = true;
            supervisorAutoriza = d.supervisor;
        }
    }
    if (!autorizado) {
        supervisorAutoriza = QStringLiteral("N/A");
        return false;
    }
    if (DMValdrik && DMValdrik->logDocUsr)
        DMValdrik->logDocUsr->guardaRegistro(18, tipo, serieDoc.trimmed(), folio, otroUsuario, supervisorAutoriza,
                                             QStringLiteral(" "), QStringLiteral(" "), comentarios, titulo,
                                             QStringLiteral("Autorización de Supervisor."), 1);
    return true;
}

// ---------------------------------------------------------------- look-ups of their own

using vldponenombres::propia;

#define VLD_TOMA_CODIGO_NOMBRE(miembro)                       \
    [this](TdSelFrame& d) {                                   \
        miembro = numeroInicial(d.seleccion);                 \
        nombre = textoActual(d, QStringLiteral("NOMBRE"));    \
    }
#define VLD_TOMA_SELECCION [this](TdSelFrame& d) { seleccion = d.seleccion; }

int cPNombres::buscaRClasif()
{
    return propia<TdSelRClasif>(*query, true, false, [](TdSelRClasif& d) { d.setBarraVisible(true); },
                                [this](TdSelRClasif& d) {
                                    codigo = numeroInicial(d.seleccion);
                                    seleccion = d.seleccion;
                                    nombre = textoActual(d, QStringLiteral("NOMBRE"));
                                    corto = textoActual(d, QStringLiteral("CORTO"));
                                });
}
int cPNombres::buscaUnidad() { return propia<TdSelUnidad>(*query, true, false, {}, VLD_TOMA_CODIGO_NOMBRE(codigo)); }
int cPNombres::buscaImpuesto() { return propia<TdSelImpto>(*query, true, false, {}, VLD_TOMA_CODIGO_NOMBRE(codImpto)); }
int cPNombres::buscaCliDeduccion()
{
    return propia<TdSCliDeduccion>(*query, true, false, {}, VLD_TOMA_CODIGO_NOMBRE(codImpto));
}
int cPNombres::buscaDivisa() { return propia<TdSelDivisa>(*query, true, false, {}, VLD_TOMA_CODIGO_NOMBRE(divisa)); }
int cPNombres::buscaDesctosPub()
{
    return propia<TdSelDsctos>(*query, true, false, {}, [this](TdSelDsctos& d) {
        desctoPub = numeroInicial(d.seleccion);
        nombre = textoActual(d, QStringLiteral("NOMBRE"));
        corto = textoActual(d, QStringLiteral("CORTO"));
    });
}
int cPNombres::buscaSucursal() { return propia<TdSelSucursal>(*query, true, false, {}, VLD_TOMA_CODIGO_NOMBRE(codigo)); }
int cPNombres::SelecSucursal() { return propia<TdSelSucursal>(*query, true, true, {}, VLD_TOMA_SELECCION); }

int cPNombres::buscaLinea()
{
    return propia<TdSelLinea>(*query, true, false,
                              [this](TdSelLinea& d) {
                                  d.tabla = tabla(QStringLiteral("FAMIL_"), usaInsumos);
                                  if (usaInsumos) d.setBarraVisible(false);
                              },
                              VLD_TOMA_CODIGO_NOMBRE(linea));
}
int cPNombres::selecLineas()
{
    return propia<TdSelLinea>(*query, true, true,
                              [this](TdSelLinea& d) {
                                  d.tabla = tabla(QStringLiteral("FAMIL_"));
                                  d.setBarraVisible(false);
                              },
                              VLD_TOMA_SELECCION);
}

void cPNombres::preparaSubLineas(TdSelSLinea& d, int lineaPadre)
{
    d.tabla = tabla(QStringLiteral("FAMIL_"));
    d.linea = lineaPadre;
    // the line's name is read before the dialog opens its own statement
    d.txtLinea->setText(lineaPadre < 1 ? QStringLiteral("Todas las Lineas")
                                       : QStringLiteral("%1 - ").arg(lineaPadre) + poneFamilia(lineaPadre, 0));
}
int cPNombres::buscaSLinea(int lineaPadre)
{
    return propia<TdSelSLinea>(*query, true, false, [&](TdSelSLinea& d) { preparaSubLineas(d, lineaPadre); },
                               VLD_TOMA_CODIGO_NOMBRE(sLinea));
}
int cPNombres::selecSLineas(int lineaPadre)
{
    return propia<TdSelSLinea>(*query, true, true, [&](TdSelSLinea& d) { preparaSubLineas(d, lineaPadre); },
                               VLD_TOMA_SELECCION);
}

int cPNombres::buscaTipoPrecio()
{
    return propia<TdSelTipoPrec>(*query, false, false,
                                 [this](TdSelTipoPrec& d) { d.tabla = tabla(QStringLiteral("TPREC_")); },
                                 VLD_TOMA_CODIGO_NOMBRE(tipoPrecio));
}
int cPNombres::buscaTipoMoneda()
{
    return propia<TdSelTipoPrec>(*query, false, false,
                                 [this](TdSelTipoPrec& d) {
                                     d.tabla = tabla(QStringLiteral("LVTMO_"));
                                     d.setWindowTitle(QStringLiteral("Selecciones Tipo de Moneda"));
                                 },
                                 VLD_TOMA_CODIGO_NOMBRE(tipoPrecio));
}
int cPNombres::buscaFecPrecio()
{
    return propia<TdSelFecPre>(*query, false, false, {}, [this](TdSelFecPre& d) { fecha = d.fecha; });
}

int cPNombres::conceptos(const QString& codigoTabla, bool conSignos, bool multiple, const QString& derecho, int& destino)
{
    // The right is read before the dialog exists; administrators always maintain concepts.
    bool agrega = false;
    if (!multiple) {
        QString valor = QStringLiteral("No");
        try {
            valor = TIniFirebird(EmpresaActual, DMValdrik->IBBasesD1, SistemaActual).ReadString(UsuarioActual, derecho, valor);
        } catch (const FbError&) {
        }
        agrega = valor.toUpper().startsWith(u'S') || Administrador;
    }
    return propia<TdSelCCCon>(*query, true, multiple,
                              [&](TdSelCCCon& d) {
                                  d.conSignos = conSignos;
                                  d.setBarraVisible(agrega);
                                  d.tabla = tabla(codigoTabla);
                              },
                              [&](TdSelCCCon& d) {
                                  if (multiple) {
                                      seleccion = d.seleccion;
                                  } else {
                                      destino = numeroInicial(d.seleccion);
                                      nombre = d.nombreConcepto.isEmpty() ? textoActual(d, QStringLiteral("NOMBRE"))
                                                                          : d.nombreConcepto;
                                  }
                              });
}
int cPNombres::buscaCCTipoMov(bool conSignos)
{
    return conceptos(QStringLiteral("CCCON_"), conSignos, false,
                     QStringLiteral("Conceptos Cuentas x Cobrar: Modificar Catalogo"), ccTipoMov);
}
int cPNombres::SelecCCTipoMov()
{
    return conceptos(QStringLiteral("CCCON_"), false, true, QString(), ccTipoMov);
}
int cPNombres::buscaCPTipoMov(bool conSignos)
{
    return conceptos(QStringLiteral("CPCON_"), conSignos, false,
                     QStringLiteral("Conceptos Cuentas x Pagar: Modificar Catalogo"), cpTipoMov);
}
int cPNombres::selecCPTipoMov()
{
    return conceptos(QStringLiteral("CPCON_"), false, true, QString(), cpTipoMov);
}

int cPNombres::buscaFormulas()
{
    return propia<TdSelFormula>(*query, false, false, {}, [this](TdSelFormula& d) {
        codFormula = d.formula;
        nomFormula = d.nombreFormula;
        nivelFormula = d.nivel;
    });
}
int cPNombres::buscaEngFolioVR()
{
    return propia<TdSEngFolioVR>(*query, false, false, {}, [this](TdSEngFolioVR& d) {
        engFolioVR = numeroInicial(d.seleccion);
        fecha = d.fecha;
    });
}
int cPNombres::selecEngFolioVR()
{
    return propia<TdSEngFolioVR>(*query, false, true, {}, [this](TdSEngFolioVR& d) {
        seleccion = d.seleccion;
        fecha = d.fecha;
    });
}

#define VLD_FINANCIERO(busca, selec, Dialogo)                                                               \
    int cPNombres::busca() { return propia<Dialogo>(*query, true, false, {}, VLD_TOMA_CODIGO_NOMBRE(codigo)); } \
    int cPNombres::selec() { return propia<Dialogo>(*query, true, true, {}, VLD_TOMA_SELECCION); }
VLD_FINANCIERO(buscaActividades, selecActividades, TdSelActividades)
VLD_FINANCIERO(buscaNacionalidades, selecNacionalidades, TdSelNacional)
VLD_FINANCIERO(buscaFinIntereses, selecFinIntereses, TdSelInteres)
VLD_FINANCIERO(buscaFinTipoPlazo, selecFinTipoPlazo, TdSelFinTipoPlazo)
VLD_FINANCIERO(buscaFinTipoAsistencia, selecFinTipoAsistencia, TdSelTipoAsis)
#undef VLD_FINANCIERO

int cPNombres::buscaFinCentro(int sucursal)
{
    return propia<TdSelFinCentros>(*query, true, false, [&](TdSelFinCentros& d) { d.sucursal = sucursal; },
                                   VLD_TOMA_CODIGO_NOMBRE(codigo));
}
int cPNombres::selecFinCentro(int sucursal)
{
    return propia<TdSelFinCentros>(*query, true, true, [&](TdSelFinCentros& d) { d.sucursal = sucursal; },
                                   VLD_TOMA_SELECCION);
}
int cPNombres::selecFinGrupo(int sucursal, int centro)
{
    return propia<TdSelFinGrupos>(*query, true, true,
                                  [&](TdSelFinGrupos& d) {
                                      d.sucursal = sucursal;
                                      d.centro = centro;
                                  },
                                  VLD_TOMA_SELECCION);
}
#undef VLD_TOMA_CODIGO_NOMBRE
#undef VLD_TOMA_SELECCION

// ---------------------------------------------------------------- dates and lots

int cPNombres::dameFechaEnAltas()
{
    TdFechaAltas d;
    if (d.exec() != 1) return 0;
    return d.vFecha->selectedDate().toString(QStringLiteral("yyyyMMdd")).toInt();
}

int cPNombres::buscaLote(const QString& articulo, int almacenLote, const QString& textoArticulo)
{
    TdLotes2 d;
    d.setBaseDatos(query->database());
    d.txtArticulo->setText(textoArticulo);
    d.articulo = articulo;
    d.almacen = almacenLote;
    d.setSeleccionMultiple(false);
    const int r = d.exec();
    if (r == 1) {
        if (articulo.isEmpty()) codArt = d.nombreLote;
        lote = d.lote;
    }
    return r;
}

QString cPNombres::dameCodArt(int loteBuscado, bool* elegido)
{
    codArt.clear();
    if (elegido) *elegido = false;
    QStringList codigos;
    if (abre(QStringLiteral("select Codigo from %1 where Lote=:LOTE").arg(tabla(QStringLiteral("EXIST_"))),
             {{QStringLiteral("LOTE"), QString::number(loteBuscado)}}))
        for (; !query->eof(); query->next()) codigos << query->fieldByName(QStringLiteral("Codigo")).asString();
    if (codigos.size() == 1) {
        codArt = codigos.front();
    } else if (codigos.size() >= 2) {
        TdSLoteCodArt2 d;
        d.lote = loteBuscado;
        if (d.exec() == 1) {
            codArt = d.codigo;
            nombre = d.nomArt;
            almacen = d.almacen;
            if (elegido) *elegido = true;
        }
    }
    return codArt;
}

// ---------------------------------------------------------------- freight charges

int cPNombres::capturaFletes(int tipo, const QString& serieDoc, int folio)
{
    // The charges screen belongs to the catalog screens; it is reached by its class name and
    // takes the document through its properties "tipo", "serie" and "noDocto".
    std::unique_ptr<QObject> o(RegistroClases::instancia().creaClase(QStringLiteral("TdFletesC"), nullptr));
    auto* d = qobject_cast<QDialog*>(o.get());
    if (!d) throw std::invalid_argument("TdFletesC");
    const QString clave = serieDoc.trimmed().isEmpty() ? QStringLiteral(" ") : serieDoc.trimmed();
    d->setProperty("tipo", tipo);
    d->setProperty("serie", clave);
    d->setProperty("noDocto", folio);
    const int r = d->exec();
    o.reset();
    // The rows the screen saved, as captured (each in its own currency).
    totFletes = totFletesImpto1 = totFletesImpto2 = 0;
    if (consulta(QStringLiteral("select sum(Monto) as T, sum(Impto1) as I1, sum(Impto2) as I2 from %1 "
                                "where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO")
                     .arg(tabla(QStringLiteral("DOCFL_"))),
                 {{"TIPO", tipo}, {"SERIE", clave}, {"NODOCTO", folio}})) {
        totFletes = numero("T");
        totFletesImpto1 = numero("I1");
        totFletesImpto2 = numero("I2");
        confirma();
    }
    return r;
}

// ---------------------------------------------------------------- other taxes, payment forms

int cPNombres::buscaOtroImpuesto()
{
    return propia<TdSelOtroImpto>(*query, true, false, {}, [this](TdSelOtroImpto& d) {
        codImpto = numeroInicial(d.seleccion);
        nombre = textoActual(d, QStringLiteral("NOMBRE"));
        tipoImpto = d.modelo()->valor(d.grid()->filaActual(), QStringLiteral("TIPO")).toInt();
    });
}

int cPNombres::buscaMetodoPago()
{
    return propia<TdSelTipoPago>(*query, true, false, [](TdSelTipoPago& d) { d.setBarraVisible(true); },
                                 [this](TdSelTipoPago& d) {
                                     metodoPago = numeroInicial(d.seleccion);
                                     seleccion = QString::number(metodoPago);
                                     nombre = textoActual(d, QStringLiteral("NOMBRE"));
                                     corto = textoActual(d, QStringLiteral("CORTO"));
                                 });
}
