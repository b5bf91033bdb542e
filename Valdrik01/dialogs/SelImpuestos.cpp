#include "dialogs/SelImpuestos.h"

#include "dialogs/SelComun.h"
#include "dialogs/SelGenericos.h"
#include "runtime/RegistroClases.h"

using namespace sel;

namespace {

// Enter always takes, typing only restarts the timer, Buscar never turns off, no
// navigation keys, errors silent, the dialog steps aside for "Agregar".
Declaracion especCodigoNombre(const char* caption, const char* agregar,
                       const QString& lista = QStringLiteral("select *\nfrom {tabla}\norder by codigo\n"),
                       const QString& busqueda = QStringLiteral(
                           "select codigo, nombre, corto \nfrom {tabla} \nwhere 1=1 {cond}\norder by codigo"))
{
    Declaracion s;
    s.caption = QString::fromUtf8(caption);
    s.nombreBuscador = QStringLiteral("cxBuscar");
    s.columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Código")},
                  {QStringLiteral("NOMBRE"), QStringLiteral("Nombre")}};
    s.campoCodigo = QStringLiteral("CODIGO");
    s.sentenciaLista = lista;
    s.sentencia = busqueda;
    s.envoltura = QStringLiteral("And (%1)");
    s.primera = Primera::Lista;
    s.opciones = EnterSiempreToma | TecleoSoloReinicia | BuscarNuncaInactivo | SinNavegacion | OcultaAlAgregar;
    s.agregar = QString::fromLatin1(agregar);
    return s;
}

QStringList lista(const char* l) { return QString::fromLatin1(l).split(u','); }

}  // namespace

TdSelImpto::TdSelImpto(QWidget* padre) : TdSelImpto(especCodigoNombre("Catálogo de Impuestos", "TdImptoC"), padre)
{
    tabla = tablaDe(QStringLiteral("IMPTO_"));
}

TdSelImpto::TdSelImpto(const Declaracion& decl, QWidget* padre) : TdSelFrame(decl, padre) {}

void TdSelImpto::preparaMantenimiento(MantenimientoCatalogo& m)
{
    ponSentencias(m, sentenciasPorCodigo(tabla, lista("CODIGO,NOMBRE,CORTO,IMPTON,LIMITE,IMPTOA,EXENTO,"
                                                      "NOACREDIT,TASAREPORTAR,CLAVESAT,FACTORSAT"),
                                         QStringLiteral("select * \nfrom %1 \norder by codigo\n").arg(tabla),
                                         QString(), false));
}

TdSelOtroImpto::TdSelOtroImpto(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s = especCodigoNombre("Cat. Otros Impuestos", "TdOtroImpto",
                                         QStringLiteral("select *\nfrom {tabla}\norder by CODIGO\n"),
                                         QStringLiteral("select * \nfrom {tabla} \nwhere 1=1 {cond}\norder by CODIGO"));
              s.grupoBusqueda = QStringLiteral("Busqueda");
              s.columnas = {{QStringLiteral("CODIGO"), QStringLiteral("CODIGO")},
                            {QStringLiteral("NOMBRE"), QStringLiteral("NOMBRE")},
                            {QStringLiteral("TIPO"), QStringLiteral("TIPO")}};
              return s;
          }(),
          padre)
{
    tabla = tablaDe(QStringLiteral("CATOI_"));
}

void TdSelOtroImpto::preparaMantenimiento(MantenimientoCatalogo& m)
{
    MantenimientoCatalogo::Sentencias s =
        sentenciasPorCodigo(tabla, lista("CODIGO,NOMBRE,CORTO,IMPTON,LIMITE,IMPTOA,EXENTO,NOACREDIT,"
                                         "TASAREPORTAR,CLAVESAT,FACTORSAT,TIPO"),
                            QStringLiteral("select * \nfrom %1 \norder by CODIGO\n").arg(tabla), QString(), false);
    ponSentencias(m, s);
}

TdSelDivisa::TdSelDivisa(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s = especCodigoNombre("Seleccione Divisa", "TdDivisaC");
              s.columnas[1].titulo = QStringLiteral("Descripción");
              return s;
          }(),
          padre)
{
    tabla = tablaDe(QStringLiteral("DIVIS_"));
}

TdSelUnidad::TdSelUnidad(QWidget* padre) : TdSelFrame(especCodigoNombre("Selección de Unidad", "TdUnidadC"), padre)
{
    tabla = tablaDe(QStringLiteral("UNIDA_"));
}

TdSelDsctos::TdSelDsctos(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s = especCodigoNombre(
                  "Seleccione", "TdVldDsctosC",
                  QStringLiteral("select codigo, corto, nombre, notabla\nfrom {tabla}\nwhere codigo = 0 \norder by codigo\n"),
                  QStringLiteral("select codigo, corto, nombre, notabla\nfrom {tabla}\nwhere codigo = 0 {cond}\norder by "
                                 "notabla, codigo"));
              s.captionTitulo = QStringLiteral("Seleccione %1");
              s.columnas[0].campo = QStringLiteral("NOTABLA");
              s.campoCodigo = QStringLiteral("NOTABLA");
              s.errorBusqueda = QStringLiteral("%1");
              return s;
          }(),
          padre)
{
    tabla = tablaDe(QStringLiteral("DSCTO_"));
    titulo = QStringLiteral("Descuentos");
}

TdSelCCCon::TdSelCCCon(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s = especCodigoNombre(
                  "Seleccione Concepto", "TdCCConC", QStringLiteral("select *\nfrom {tabla}\norder by codigo\n"),
                  QStringLiteral("select codigo, corto, nombre\nfrom {tabla}\n{cond}\nOrder by codigo\n"));
              s.etiquetaBusqueda = QStringLiteral("Nombre:");
              s.envoltura = QStringLiteral("Where %1");
              s.opciones = MarcaPrimero | MarcaAlBuscar | TecleoSoloReinicia | TimerHabilitaBuscar | NavegaMarcando
                           | OcultaAlAgregar;
              return s;
          }(),
          padre)
{
}

bool TdSelCCCon::alTomar(const QList<int>& filas)
{
    if (!seleccionMultiple()) nombreConcepto = valorFila(filas.front(), QStringLiteral("NOMBRE")).toString();
    return true;
}

void TdSelCCCon::preparaMantenimiento(MantenimientoCatalogo& m) { m.setConSigno(conSignos); }

TdSCliDeduccion::TdSCliDeduccion(QWidget* padre)
    : TdSelImpto(
          [] {
              Declaracion s = especCodigoNombre("Deducciones de Cliente", "TdCliDeduccionC");
              s.grupoBusqueda = QStringLiteral("Busqueda");
              s.columnas[0].titulo = QStringLiteral("Codigo");
              return s;
          }(),
          padre)
{
    tabla = tablaDe(QStringLiteral("CLIDE_"));
}

void TdSCliDeduccion::preparaMantenimiento(MantenimientoCatalogo& m)
{
    ponSentencias(m, sentenciasPorCodigo(tabla, lista("CODIGO,NOMBRE,CORTO,IMPTON,LIMITE,IMPTOA,CLAVESAT,FACTORSAT"),
                                         QStringLiteral("select * \nfrom %1 \norder by codigo\n").arg(tabla),
                                         QStringLiteral("select * \nfrom %1 \nwhere codigo = :codigo\n").arg(tabla),
                                         false));
}

VALDRIK_REGISTRA_SEL(TdSelImpto);
VALDRIK_REGISTRA_SEL(TdSelOtroImpto);
VALDRIK_REGISTRA_SEL(TdSelDivisa);
VALDRIK_REGISTRA_SEL(TdSelUnidad);
VALDRIK_REGISTRA_SEL(TdSelDsctos);
VALDRIK_REGISTRA_SEL(TdSelCCCon);
VALDRIK_REGISTRA_SEL(TdSCliDeduccion);
