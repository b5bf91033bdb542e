#include "dialogs/SelVarios.h"

#include "dialogs/SelComun.h"
#include "runtime/RegistroClases.h"

#include <QInputDialog>

using namespace sel;

namespace {

TdSelTemplate::PideValor& pideValor()
{
    static TdSelTemplate::PideValor f;
    return f;
}

}  // namespace

void TdSelTemplate::setPideValor(PideValor f) { pideValor() = std::move(f); }

TdSelTemplate::TdSelTemplate(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s;
              s.caption = QStringLiteral("Catálogo de Templates");
              s.nombreBuscador = QStringLiteral("cxBuscar");
              s.columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Código")},
                            {QStringLiteral("NOMBRE"), QStringLiteral("Nombre")}};
              s.campoCodigo = QStringLiteral("CODIGO");
              s.sentenciaLista = QStringLiteral("select *\nfrom {tabla}\norder by codigo\n");
              s.sentencia = QStringLiteral(
                  "select TIPO, CODIGO, NOMBRE, IDENTIFICADOR, TEMPLATE \nfrom {tabla} \nwhere 1=1 {cond}\norder by codigo");
              s.envoltura = QStringLiteral("And (%1)");
              s.primera = Primera::Lista;
              s.opciones = EnterSiempreToma | TecleoSoloReinicia | BuscarNuncaInactivo | SinNavegacion | OcultaAlAgregar;
              s.errorLista = QStringLiteral("124 - %1");
              s.errorBusqueda = QStringLiteral("184 - %1");
              s.agregar = QStringLiteral("TdTemplateC");
              return s;
          }(),
          padre)
{
    tabla = tablaDe(QStringLiteral("TEMPL_"));
}

QString TdSelTemplate::llena(const QString& texto, const QString& identificador, const PideValor& pide)
{
    if (identificador.isEmpty() || !texto.contains(identificador)) return texto;
    std::vector<std::pair<QString, QString>> valores;  // in the order met
    QString resto = texto;
    for (qsizetype i = resto.indexOf(identificador); i >= 0; i = resto.indexOf(identificador)) {
        resto = resto.mid(i + identificador.size());
        const qsizetype fin = resto.indexOf(identificador);
        const QString nombre = fin >= 0 ? resto.left(fin) : QString();
        valores.emplace_back(nombre, pide(nombre));
        if (fin < 0) break;
        resto = resto.mid(fin + identificador.size());
    }
    QString lleno = texto;
    for (const auto& [nombre, valor] : valores)
        lleno.replace(identificador + nombre + identificador, valor, Qt::CaseSensitive);
    return lleno;
}

bool TdSelTemplate::alTomar(const QList<int>& filas)
{
    const int f = filas.front();
    const QString texto = valorFila(f, QStringLiteral("TEMPLATE")).toString();
    const QString id = valorFila(f, QStringLiteral("IDENTIFICADOR")).toString().trimmed();
    QWidget::setVisible(false);  // the input boxes stand alone
    PideValor pide = pideValor();
    if (!pide) {
        pide = [](const QString& nombre) {
            return QInputDialog::getText(nullptr, QStringLiteral("Ingresa el valor deseado"), nombre);
        };
    }
    textoTemplate = llena(texto, id, pide);
    return true;
}

TdSEngFolioVR::TdSEngFolioVR(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s;
              s.caption = QStringLiteral("Selección de Folios de Envio a Rastro/Venta");
              s.grupoBusqueda = QStringLiteral("Busqueda");
              s.etiquetaBusqueda = QStringLiteral("Cliente:");
              s.nombreBuscador = QStringLiteral("cxBuscar");
              s.nombreTomar = QStringLiteral("bTomar");
              s.textoTomar = QStringLiteral("Tomar seleccionado");
              s.columnas = {{QStringLiteral("FECHA"), QStringLiteral("Fecha"), QString(), &fechaCorta},
                            {QStringLiteral("FOLIO"), QStringLiteral("No. Folio")},
                            {QStringLiteral("NOMBRE"), QStringLiteral("Nombre de Cliente")},
                            {QStringLiteral("FINALIZADO"), QStringLiteral("Aplicado"), QString(),
                             [](const QVariant& v) { return v.toInt() == 0 ? QStringLiteral("No") : QString(); }}};
              s.campoCodigo = QStringLiteral("FOLIO");
              s.columnaMultiple = 1;
              s.sentencia = QStringLiteral(
                  "select vr.fecha, vr.Folio, vr.CliPro, c.Nombre, vr.Finalizado \nfrom {t:EVREN_} vr \nleft outer join "
                  "{t:CLIEN_} c \n\ton(c.codigo = vr.CliPro) \nWhere 1=1 {cond} \nOrder by vr.fecha desc, vr.Folio desc");
              s.buscadas = {QStringLiteral("c.nombre")};
              s.opciones = EnterSiempreToma | BuscarNuncaInactivo | TimerHabilitaBuscar;
              s.ancho = 640;
              return s;
          }(),
          padre)
{
    seleccion = QStringLiteral(" ");
}

bool TdSEngFolioVR::alTomar(const QList<int>& filas)
{
    if (seleccionMultiple()) {
        // the blank it starts with is dropped before the first folio
        if (seleccion.startsWith(QLatin1String(" ,"))) seleccion = seleccion.mid(2);
    } else {
        fecha = valorFila(filas.front(), QStringLiteral("FECHA")).toInt();
    }
    return true;
}

TdSelFormula::TdSelFormula(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s;
              s.caption = QStringLiteral("Selección de Formulas");
              s.grupoBusqueda = QStringLiteral("Busqueda");
              s.nombreBuscador = QStringLiteral("cxBuscar");
              s.columnas = {{QStringLiteral("CODFORMULA"), QStringLiteral("Código")},
                            {QStringLiteral("NOMBRE"), QStringLiteral("Descripción")},
                            {QStringLiteral("NIVEL"), QStringLiteral("Nivel")}};
              s.campoCodigo = QStringLiteral("CODFORMULA");
              s.sentencia = QStringLiteral(
                  "select CODFORMULA, NOMBRE, NIVEL \nfrom {t:EMFOR_} \nWhere 1=1 {cond}\norder by CODFORMULA");
              s.envoltura = QStringLiteral("And (%1)");
              s.opciones = EnterSiempreToma | TecleoSoloReinicia | BuscarNuncaInactivo | SinNavegacion | SinEsc | CodigoTexto;
              return s;
          }(),
          padre)
{
}

bool TdSelFormula::alTomar(const QList<int>& filas)
{
    const int f = filas.front();
    formula = valorFila(f, QStringLiteral("CODFORMULA")).toString();
    nombreFormula = valorFila(f, QStringLiteral("NOMBRE")).toString();
    nivel = valorFila(f, QStringLiteral("NIVEL")).toInt();
    return true;
}

TdSelEvento::TdSelEvento(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s = especGiros(
                  QStringLiteral("select CodEvento as Codigo, CodArt as Corto, Nombre\nfrom {tabla}\nwhere "
                                 "CodPadreEvento = 0 {cond}\n"),
                  QStringLiteral("select CodEvento as Codigo, CodArt as Corto, Nombre\nfrom {tabla}\nwhere "
                                 "CodPadreEvento = 0\norder by CodEvento\n"));
              s.caption = QStringLiteral("Seleccione Evento");
              s.grupoBusqueda = QStringLiteral("Busqueda");
              return s;
          }(),
          padre)
{
    tabla = tablaDe(QStringLiteral("EVENT_"));
    titulo = QStringLiteral("Eventos");
}

VALDRIK_REGISTRA_SEL(TdSelTemplate);
VALDRIK_REGISTRA_SEL(TdSEngFolioVR);
VALDRIK_REGISTRA_SEL(TdSelFormula);
VALDRIK_REGISTRA_SEL(TdSelEvento);
