#include "dialogs/SelPartes.h"

#include "dialogs/MantenimientoCatalogo.h"
#include "dialogs/SelComun.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/ModeloConsulta.h"
#include "platform/ui/Mensajes.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "settings/Vldinsta.h"

#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

using namespace sel;

namespace {

// The key of the last customer or supplier chosen: by the table listed.
QString claveCliPro(const QString& tabla)
{
    if (tabla == tablaDe(QStringLiteral("CLIEN_"))) return QStringLiteral("vSelUltCliente");
    if (tabla == tablaDe(QStringLiteral("PROVE_"))) return QStringLiteral("vSelUltProveedor");
    return QString();
}

// The store the last choices live in: the company's, under no system name.
TIniFirebird almacenUltimos() { return TIniFirebird(EmpresaActual, DMValdrik->IBBasesD1, QString()); }

int leeUltimo(const QString& seccion, const QString& clave)
{
    if (clave.isEmpty() || seccion.isEmpty()) return 0;
    try {
        return almacenUltimos().ReadInteger(seccion, clave, 0);
    } catch (const FbError&) {
        return 0;
    }
}

void grabaUltimo(const QString& seccion, const QString& clave, const QString& codigo)
{
    if (clave.isEmpty() || seccion.isEmpty()) return;
    try {
        almacenUltimos().WriteInteger(seccion, clave, codigo.toInt());
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    }
}

// The row whose code is exactly the one given; -1 when none.
int filaDeCodigo(ModeloConsulta* m, int codigo)
{
    const int col = m->columnaDeCampo(QStringLiteral("CODIGO"));
    if (col < 0) return -1;
    const QString texto = QString::number(codigo);
    for (int desde = 0;;) {
        const int f = m->localiza(col, texto, desde);
        if (f < 0) return -1;
        if (m->valor(f, QStringLiteral("CODIGO")).toLongLong() == codigo) return f;
        desde = f + 1;
    }
}

void colocaEn(GridDatos* g, ModeloConsulta* m, int codigo)
{
    if (codigo == 0) return;
    const int f = filaDeCodigo(m, codigo);
    if (f >= 0) g->setFilaActual(f);
}

}  // namespace

// ------------------------------------------------------------------ customers and suppliers

TdSelProveedor::TdSelProveedor(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s;
              s.caption = QStringLiteral("Seleccione");
              s.nombreTomar = QStringLiteral("LMDButton1");
              s.columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Código")},
                            {QStringLiteral("NOMBRE"), QStringLiteral("Descripción")},
                            {QStringLiteral("RFC"), QStringLiteral("R.F.C.")},
                            {QStringLiteral("COMERCIAL"), QStringLiteral("Comercial")},
                            {QStringLiteral("TELEFONO"), QStringLiteral("Teléfono")},
                            {QStringLiteral("NOMBRESTATUS"), QStringLiteral("Status")}};
              s.campoCodigo = QStringLiteral("CODIGO");
              s.sentencia = QStringLiteral(
                  "select p.codigo, p.nombre, p.comercial, p.rfc, p.telefono, p.diascred, p.status, s.corto as "
                  "nombrestatus\nfrom {tabla} p\nleft outer join {t:STATS_} s\non(p.status = s.codigo)\n"
                  "where 1=1 {cond} {filtro} \norder by Codigo\n");
              s.envoltura = QStringLiteral("And (%1)");
              s.buscadas = {QStringLiteral("p.nombre"), QStringLiteral("p.RFC"), QStringLiteral("p.Comercial"),
                            QStringLiteral("p.Telefono")};
              s.opciones = NavegaMarcando;
              s.ancho = 760;
              return s;
          }(),
          padre)
{
}

QString TdSelProveedor::claveUltimo() const { return claveCliPro(tabla); }

void TdSelProveedor::preparaSentencia(Sentencia& s, bool)
{
    if (clase != 0) {
        s.filtro += QStringLiteral(" And Clase = :clase ");
        s.valor(QStringLiteral("clase"), clase);
    }
    if (engClase != 0) {
        s.filtro += QStringLiteral(" And EngClase = :engclase ");
        s.valor(QStringLiteral("engclase"), engClase);
    }
}

void TdSelProveedor::alMostrar()
{
    const bool primera = !property("valdrikMostrado").toBool();
    TdSelFrame::alMostrar();
    if (!primera) return;
    grid()->vista()->setColumnHidden(5, !Instalacion::esDODIVES());
    grid()->vista()->setColumnHidden(3, tabla == tablaDe(QStringLiteral("PROVE_")));
    colocaEn(grid(), modelo(), leeUltimo(UsuarioActual, claveUltimo()));
}

bool TdSelProveedor::alTomar(const QList<int>&)
{
    if (!seleccionMultiple()) grabaUltimo(UsuarioActual, claveUltimo(), seleccion);
    return true;
}

// ------------------------------------------------------------------ with balances

TdSelProveedor2::TdSelProveedor2(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s;
              s.caption = QStringLiteral("Seleccione");
              s.grupoBusqueda = QStringLiteral("Busqueda");
              s.nombreTomar = QStringLiteral("LMDButton1");
              s.columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Codigo")},
                            {QStringLiteral("NOMBRE"), QStringLiteral("Descripción")},
                            {QStringLiteral("SALDO"), QStringLiteral("Saldo"), QStringLiteral(",0.00;-,0.00")},
                            {QStringLiteral("COMERCIAL"), QStringLiteral("Comercial")},
                            {QStringLiteral("RFC"), QStringLiteral("R.F.C.")},
                            {QStringLiteral("TELEFONO"), QStringLiteral("Teléfonos")}};
              s.campoCodigo = QStringLiteral("CODIGO");
              s.sentencia = QStringLiteral(
                  "select clipro.CODIGO, max(clipro.NOMBRE) as NOMBRE, max(clipro.Comercial) as Comercial, "
                  "max(clipro.rfc) as RFC, max(clipro.telefono) as Telefono, cast(sum(coalesce(sdo.mnsaldo, 0.0)) "
                  "as decimal(15,2)) as saldo \n{filtro}\nwhere 1=1 {cond}\ngroup by clipro.CODIGO \norder by "
                  "{orden}\n");
              s.envoltura = QStringLiteral("And (%1)");
              s.buscadas = {QStringLiteral("clipro.nombre"), QStringLiteral("clipro.comercial"),
                            QStringLiteral("clipro.rfc"), QStringLiteral("clipro.telefono")};
              s.opciones = SinTecleoAutomatico;
              s.errorBusqueda = QStringLiteral("%1");
              s.ancho = 760;
              return s;
          }(),
          padre)
{
    orden = QStringLiteral("clipro.CODIGO");
    // No pause here: every change lists again at once.
    connect(buscador(), &QLineEdit::textEdited, this, [this] { sbBuscarClick(); });
}

QString TdSelProveedor2::claveUltimo() const { return claveCliPro(tabla); }

void TdSelProveedor2::preparaSentencia(Sentencia& s, bool)
{
    if (origen.trimmed().isEmpty()) throw std::invalid_argument("No se indicó el origen de la consulta.");
    s.filtro = origen;
}

void TdSelProveedor2::alMostrar()
{
    const bool primera = !property("valdrikMostrado").toBool();
    TdSelFrame::alMostrar();
    if (primera) colocaEn(grid(), modelo(), leeUltimo(QStringLiteral("Sel. Ultimo CliPro"), claveUltimo()));
}

bool TdSelProveedor2::alTomar(const QList<int>&)
{
    if (!seleccionMultiple()) grabaUltimo(QStringLiteral("Sel. Ultimo CliPro"), claveUltimo(), seleccion);
    return true;
}

// ------------------------------------------------------------------ directory

TdSelDirec::TdSelDirec(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s;
              s.caption = QStringLiteral("Seleccione");
              s.nombreTomar = QStringLiteral("LMDButton1");
              s.columnas = {{QStringLiteral("CODIGO"), QStringLiteral("Código")},
                            {QStringLiteral("NOMBRE"), QStringLiteral("Descripción")},
                            {QStringLiteral("RFC"), QStringLiteral("R.F.C.")},
                            {QStringLiteral("TELEFONO"), QStringLiteral("Teléfonos")}};
              s.campoCodigo = QStringLiteral("CODIGO");
              s.sentencia = QStringLiteral(
                  "select codigo, nombre, rfc, telefono \nfrom {tabla}\nwhere 1=1 {cond} {filtro}\nOrder by {orden}\n");
              s.envoltura = QStringLiteral(" and (%1) ");
              s.buscadas = {QStringLiteral("nombre"), QStringLiteral("rfc"), QStringLiteral("telefono")};
              s.opciones = NavegaMarcando | MarcaAlBuscar | TimerHabilitaBuscar;
              s.errorBusqueda = QStringLiteral("%1");
              s.agregar = QStringLiteral("TdDirectorioC2");
              s.ancho = 700;
              return s;
          }(),
          padre)
{
    tabla = tablaDe(QStringLiteral("DIREC_"));
    orden = QStringLiteral("CODIGO");
}

void TdSelDirec::preparaSentencia(Sentencia& s, bool)
{
    if (empresa != -1) {
        s.filtro += QStringLiteral(" And Empresa = :empresa ");
        s.valor(QStringLiteral("empresa"), empresa);
    }
    if (clase != 0) {
        s.filtro += QStringLiteral(" And Clase = :clase ");
        s.valor(QStringLiteral("clase"), clase);
    }
    if (tipo != 0) {
        s.filtro += QStringLiteral(" And Tipo = :tipo ");
        s.valor(QStringLiteral("tipo"), tipo);
    }
}

void TdSelDirec::preparaMantenimiento(MantenimientoCatalogo& m)
{
    // A firm's look-up adds its contacts: the new one starts as a customer contact of it.
    if (empresa > 0)
        m.setClaves({{QStringLiteral("empresa"), empresa}, {QStringLiteral("tipo"), instal.tipoClientes}},
                    QString());
}

VALDRIK_REGISTRA_SEL(TdSelProveedor);
VALDRIK_REGISTRA_SEL(TdSelProveedor2);
VALDRIK_REGISTRA_SEL(TdSelDirec);
