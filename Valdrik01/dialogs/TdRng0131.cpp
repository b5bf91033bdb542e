#include "dialogs/TdRng0131.h"

#include "dialogs/SelComun.h"
#include "dialogs/TdSelFrame.h"
#include "platform/db/FbDatabase.h"
#include "platform/report/ErrorReporte.h"
#include "platform/report/Mascara.h"
#include "platform/reloj/Reloj.h"
#include "platform/report/ReporteRango.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/FechaNula.h"
#include "platform/widgets/MapaTeclas.h"
#include "reports/TrPrn0131.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using rango::Boton;
using rango::Rutina;

namespace rango {

const Filtro kFiltros[12] = {
    {"vAlmacen", "dxLayoutControl1Item2", "Almacén:", true, false, Boton::Almacenes, "m.ALMCEN", Rutina::Numeros,
     ", Almacén(es): %1"},
    {"vCodArt", "dxLayoutItem2", "Código de Artículo:", true, true, Boton::Articulos, "m.codart", Rutina::Codigos,
     ", Articulo(s): %1"},
    {"vLinea", "dxLayoutControl1Item3", "Línea:", true, false, Boton::Lineas, "a.Linea", Rutina::Numeros,
     ", Linea(s): %1"},
    {"vCliPro", "dxLayoutControl1Item4", "Proveedor:", true, false, Boton::CliPro, "d.CliPro", Rutina::Numeros, nullptr},
    {"vSerie", "dxLayoutControl1Item5", "Serie:", true, true, Boton::Ninguno, "m.Serie", Rutina::Textos, nullptr},
    {"vNoDocto", "dxLayoutControl1Item6", "No.Documento:", true, false, Boton::Ninguno, "m.NoDocto", Rutina::Numeros,
     nullptr},
    {"vSucursal", "dxLCISucursal", "Sucursal:", false, false, Boton::Directorio, "c.Sucursal", Rutina::Numeros, nullptr},
    {"vTipClt", "dxLCITipClt", "Tipo de Cliente:", false, false, Boton::TiposCliente, "c.Tipo", Rutina::Numeros, nullptr},
    {"vClase", "dxLtCIClase", "Clase de Cliente:", false, false, Boton::ClasesCliente, "c.Clase", Rutina::Numeros,
     nullptr},
    {"vVendedor", "dxLCIVendedor", "Vendedor Asignado:", false, false, Boton::DirectorioEmpresa0, "c.AgenteVtas",
     Rutina::Numeros, nullptr},
    {"vCajero", "dxLCICajero", "Cajero/Vendedor:", false, false, Boton::DirectorioEmpresa0, "d.Vendedor",
     Rutina::Numeros, ", Cajero(s): %1"},
    {"vConcCxC", "dxLayoutControl1Item1", "Concepto(s) CxC:", false, false, Boton::ConceptosCxC, "mc.Tipo",
     Rutina::Numeros, nullptr},
};

}  // namespace rango

namespace {

// The order the filters stand in on the form.
const int kOrdenForma[12] = {0, 2, 3, 4, 5, 1, 6, 7, 8, 9, 10, 11};

TdRng0131::Ejecutor& ejecutor()
{
    static TdRng0131::Ejecutor e;
    return e;
}

TdRng0131::Presentador& presentador()
{
    static TdRng0131::Presentador p;
    return p;
}

QString condicion(const rango::Filtro& f, const QString& texto)
{
    const QString col = QString::fromLatin1(f.columna);
    switch (f.rutina) {
    case Rutina::Numeros: return Rango2Where(texto, col);
    case Rutina::Codigos: return c2Rango2Where(texto, col);
    case Rutina::Textos: return sRango2Where(texto, col);
    }
    return QString();
}

}  // namespace

struct TdRng0131::Renglon {
    const rango::Filtro* filtro;
    QWidget* item;
    QLabel* etiqueta;
    EditBusqueda* campo;
};

void TdRng0131::setEjecutor(Ejecutor e) { ejecutor() = std::move(e); }
void TdRng0131::setPresentador(Presentador p) { presentador() = std::move(p); }

QStringList& TdRng0131::registrados()
{
    static QStringList l;
    return l;
}

QString TdRng0131::tabla(const QString& codigo) { return instal.nombreTabla(codigo); }

TdRng0131::TdRng0131(QWidget* padre) : Pantalla(padre)
{
    setWindowTitle(QStringLiteral("Resumen de Compras por Tipo de Impuesto"));
    auto* raiz = new QVBoxLayout(this);

    auto* gSub = new QGroupBox(QStringLiteral("Sub-Título"), this);
    gSub->setObjectName(QStringLiteral("dxLayoutGroup2"));
    vSubTit = new QLineEdit(gSub);
    vSubTit->setObjectName(QStringLiteral("vSubTit"));
    (new QVBoxLayout(gSub))->addWidget(vSubTit);
    raiz->addWidget(gSub);

    auto* gRangos = new QGroupBox(QStringLiteral("Selección de Rangos"), this);
    gRangos->setObjectName(QStringLiteral("dxLayoutControl1Group2"));
    auto* filas = new QVBoxLayout(gRangos);
    renglones_.resize(12);
    for (int i : kOrdenForma) {
        const rango::Filtro& f = rango::kFiltros[i];
        auto* item = new QWidget(gRangos);
        item->setObjectName(QString::fromLatin1(f.item));
        auto* h = new QHBoxLayout(item);
        h->setContentsMargins(0, 0, 0, 0);
        auto* etiqueta = new QLabel(QString::fromUtf8(f.caption), item);
        etiqueta->setMinimumWidth(170);
        auto* campo = new EditBusqueda(item);
        campo->setObjectName(QString::fromLatin1(f.campo));
        campo->setMayusculas(f.mayusculas);
        campo->setBotonVisible(f.boton != Boton::Ninguno);
        if (f.boton == Boton::Ninguno) campo->setTeclaBoton(EditBusqueda::SinTecla);
        h->addWidget(etiqueta);
        h->addWidget(campo, 1);
        item->setVisible(f.visible);
        filas->addWidget(item);
        renglones_[i] = {&f, item, etiqueta, campo};
        connect(campo, &EditBusqueda::botonPulsado, this, [this, i] {
            seleccionaRango(*renglones_[i].filtro, renglones_[i].campo);
        });
        teclas()->setTecla(campo, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Anterior);
    }
    auto* gFechas = new QWidget(gRangos);
    gFechas->setObjectName(QStringLiteral("dxLayoutControl1Group4"));
    auto* hf = new QHBoxLayout(gFechas);
    hf->setContentsMargins(0, 0, 0, 0);
    auto* l1 = new QLabel(QStringLiteral("Fecha de Inicio:"), gFechas);
    l1->setMinimumWidth(170);
    vFecIni = new FechaNula(gFechas);
    vFecIni->setObjectName(QStringLiteral("vFecIni"));
    vFecFin = new FechaNula(gFechas);
    vFecFin->setObjectName(QStringLiteral("vFecFin"));
    hf->addWidget(l1);
    hf->addWidget(vFecIni);
    hf->addSpacing(20);
    hf->addWidget(new QLabel(QStringLiteral("Fecha Final:"), gFechas));
    hf->addWidget(vFecFin);
    hf->addStretch();
    filas->addWidget(gFechas);
    raiz->addWidget(gRangos);
    for (FechaNula* f : {vFecIni, vFecFin})
        teclas()->setTecla(f, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Anterior);
    connect(vFecIni, &FechaNula::fechaCambiada, this, &TdRng0131::vFecIniPropertiesChange);

    opciones_ = new QVBoxLayout;
    raiz->addLayout(opciones_);

    auto* gBotones = new QWidget(this);
    gBotones->setObjectName(QStringLiteral("dxLayoutControl1Group3"));
    auto* hb = new QHBoxLayout(gBotones);
    bVista = new QPushButton(QIcon::fromTheme(QStringLiteral("document-print-preview")), QStringLiteral("Vista Previa"),
                             gBotones);
    bVista->setObjectName(QStringLiteral("bVista"));
    bVista->setAutoDefault(false);
    hb->addStretch();
    hb->addWidget(bVista);
    hb->addStretch();
    raiz->addWidget(gBotones);
    raiz->addStretch();
    connect(bVista, &QPushButton::clicked, this, [this] { bVistaClick(); });
}

TdRng0131::~TdRng0131() = default;

void TdRng0131::alMostrar()
{
    vFecIni->setFecha(reloj::hoy());
    vFecFin->setFecha(reloj::hoy());
    vSubTit->setFocus();
    bVista->setEnabled(true);
}

void TdRng0131::vFecIniPropertiesChange()
{
    // An emptied start date has no month: the end date stays as it is.
    const QDate d = vFecIni->fecha();
    if (d.isValid()) vFecFin->setFecha(QDate(d.year(), d.month(), d.daysInMonth()));
}

QWidget* TdRng0131::item(const QString& campo) const
{
    for (const Renglon& r : renglones_)
        if (campo == QLatin1String(r.filtro->campo)) return r.item;
    return nullptr;
}

QLabel* TdRng0131::etiqueta(const QString& campo) const
{
    for (const Renglon& r : renglones_)
        if (campo == QLatin1String(r.filtro->campo)) return r.etiqueta;
    return nullptr;
}

EditBusqueda* TdRng0131::filtro(const QString& campo) const
{
    for (const Renglon& r : renglones_)
        if (campo == QLatin1String(r.filtro->campo)) return r.campo;
    return nullptr;
}

void TdRng0131::muestraFiltro(const QString& campo, bool visible, const QString& caption)
{
    for (Renglon& r : renglones_) {
        if (campo != QLatin1String(r.filtro->campo)) continue;
        r.item->setVisible(visible);
        if (!caption.isEmpty()) r.etiqueta->setText(caption);
    }
}

void TdRng0131::pulsaBoton(const QString& campo)
{
    if (EditBusqueda* e = filtro(campo)) e->pulsaBoton();
}

QString TdRng0131::dameWhereDiarios(QString& where, QString& descr)
{
    where.clear();
    if (!vFecIni->esNula()) where += QStringLiteral(" and d.FECHA>=%1").arg(vFecIni->fechaEntera());
    if (!vFecFin->esNula()) where += QStringLiteral(" AND d.FECHA<=%1").arg(vFecFin->fechaEntera());
    return dameWhereDiariosSFec(where, descr);
}

QString TdRng0131::dameWhereDiariosSFec(QString& where, QString& descr)
{
    for (const rango::Filtro& f : rango::kFiltros) {
        const Renglon& r = renglones_[&f - rango::kFiltros];
        const QString texto = r.campo->text().trimmed();
        if (texto.isEmpty()) continue;
        try {
            where += QStringLiteral(" AND %1").arg(condicion(f, texto));
        } catch (const ErrorRango& e) {
            // The message names the filter as the user sees it.
            QString nombre = r.etiqueta->text().trimmed();
            if (nombre.endsWith(u':')) nombre.chop(1);
            throw ErrorRango(QStringLiteral("%1: %2").arg(nombre, e.mensaje()));
        }
        if (f.descripcion) descr += QString::fromUtf8(f.descripcion).arg(texto);
    }
    return where;
}

void TdRng0131::seleccionaRango(const rango::Filtro& f, EditBusqueda* campo)
{
    QString clase;
    QString codigoTabla;
    QString titulo;
    int empresa = -2;  // no directory filter set
    switch (f.boton) {
    case Boton::Ninguno: return;
    case Boton::Almacenes: clase = QStringLiteral("TdSelAlmacen"); codigoTabla = QStringLiteral("ALMAC_"); break;
    case Boton::Lineas: clase = QStringLiteral("TdSelLinea"); codigoTabla = QStringLiteral("FAMIL_"); break;
    case Boton::Articulos: clase = QStringLiteral("TdSelArtic"); codigoTabla = QStringLiteral("ARTIC_"); break;
    case Boton::CliPro: {
        // The item's caption decides: one that starts with P looks suppliers up.
        const QString c = renglones_[&f - rango::kFiltros].etiqueta->text().trimmed();
        clase = QStringLiteral("TdSelProveedor");
        codigoTabla = c.left(1).toUpper() == QLatin1String("P") ? QStringLiteral("PROVE_") : QStringLiteral("CLIEN_");
        break;
    }
    case Boton::Directorio: clase = QStringLiteral("TdSelDirec"); codigoTabla = QStringLiteral("DIREC_"); break;
    case Boton::DirectorioEmpresa0:
        clase = QStringLiteral("TdSelDirec");
        codigoTabla = QStringLiteral("DIREC_");
        empresa = 0;
        break;
    case Boton::TiposCliente:
        clase = QStringLiteral("TdSelGiros");
        codigoTabla = QStringLiteral("TIPCL_");
        titulo = QStringLiteral("Tipos de Cliente");
        break;
    case Boton::ClasesCliente:
        clase = QStringLiteral("TdSelGiros");
        codigoTabla = QStringLiteral("CLACL_");
        titulo = QStringLiteral("Clases de Cliente");
        break;
    case Boton::ConceptosCxC: clase = QStringLiteral("TdSelCCCon"); codigoTabla = QStringLiteral("CCCON_"); break;
    }
    std::unique_ptr<QObject> objeto(RegistroClases::instancia().creaClase(clase, this));
    auto* d = qobject_cast<TdSelFrame*>(objeto.get());
    if (!d) {
        QString nombre = renglones_[&f - rango::kFiltros].etiqueta->text().trimmed();
        if (nombre.endsWith(u':')) nombre.chop(1);
        mensajes::advierte(QStringLiteral("La selección de \"%1\" no está disponible.").arg(nombre));
        return;
    }
    d->tabla = sel::tablaDe(codigoTabla);
    if (!titulo.isEmpty()) d->titulo = titulo;
    if (empresa != -2) d->setProperty("empresa", empresa);
    d->setSeleccionMultiple(true);
    d->setBarraVisible(false);
    const int r = ejecutor() ? ejecutor()(*d) : d->exec();
    if (r == 1) campo->setText(d->seleccion);
}

QString TdRng0131::sentenciaReporte(QString& descr)
{
    QString where;
    dameWhereDiarios(where, descr);
    return QStringLiteral(
               "select a.Impto1 as Linea, l.Nombre, m.Tipo, count(m.Tipo) as doctos, sum(m.cant1) as TCant1,\n"
               "\t\t   sum(m.Cant2) as TCant2, sum(m.MNMonto) as TMonto,\n\t\t   sum(m.MNIDescto) as TIDescto, "
               "sum(m.MNImpto1) as TImpto1,\n\t\t   sum(m.MNImpto2) as TImpto2,\n\t\t   sum(m.CostoP * m.cant1 * "
               "a.OperanEntr) as TCosto\nfrom %1 m\n     left outer join %2 d\n          on (d.Tipo=m.Tipo and "
               "d.Serie=m.Serie and d.NoDocto=m.NoDocto)\n     left outer join %3 a\n          on "
               "(a.Codigo=m.CodArt)\n     left outer join %4 l\n          on (l.Codigo=a.Impto1)\nwhere "
               "(m.Tipo=200 or m.Tipo=300) %5\ngroup by a.Impto1, l.Nombre, m.Tipo\norder by a.Impto1, l.Nombre, "
               "m.Tipo\n")
        .arg(tabla(QStringLiteral("MOVTO_")), tabla(QStringLiteral("DOCTO_")), tabla(QStringLiteral("ARTIC_")),
             tabla(QStringLiteral("IMPTO_")), where);
}

std::unique_ptr<ReporteRango> TdRng0131::creaReporte() { return std::make_unique<TrPrn0131>(); }

void TdRng0131::bVistaClick()
{
    std::unique_ptr<ReporteRango> r = creaReporte();
    previsualiza(*r, [this](QString& descr) { return sentenciaReporte(descr); });
}

bool TdRng0131::previsualiza(ReporteRango& r, const std::function<QString(QString&)>& sentencia)
{
    QString descr;
    QString sql;
    try {
        sql = sentencia(descr);
    } catch (const ErrorRango& e) {
        mensajes::error(e.mensaje());
        return false;
    } catch (const std::exception& e) {  // a table the settings cannot name
        mensajes::error(QString::fromUtf8(e.what()));
        return false;
    }
    struct Espera {
        QPushButton* b;
        Espera(QPushButton* boton) : b(boton)
        {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            b->setEnabled(false);
        }
        ~Espera()
        {
            QApplication::restoreOverrideCursor();
            b->setEnabled(true);
        }
    } espera(bVista);

    // A period without rows still previews its titles and ranges.
    r.setImprimeSiVacio(true);
    r.setCompania(CiaNom);
    r.setSubtitulo(vSubTit->text());
    if (!instal.LogoRepo.isEmpty() && QFileInfo::exists(instal.LogoRepo)) r.cargaLogo(instal.LogoRepo);
    const auto fecha = [](FechaNula* f) {
        return f->esNula() ? QString() : formateaFechaHora(f->fecha(), QStringLiteral("dd/mmmm/yyyy"));
    };
    r.setRangos(QStringLiteral("Fecha: %1->%2").arg(fecha(vFecIni), fecha(vFecFin)) + descr);

    if (!DMValdrik || !DMValdrik->IBBasesD1) {
        mensajes::error(QStringLiteral("No hay una empresa abierta."));
        return false;
    }
    FbDatabase& db = *DMValdrik->IBBasesD1;
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    try {
        q.setSQL(sql);
        q.open();
    } catch (const FbError& e) {
        // No report over a statement that failed: it would print as if nothing matched.
        mensajes::error(e.mensaje());
        return false;
    }
    r.setDatos(q);
    try {
        QApplication::restoreOverrideCursor();
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        if (presentador())
            presentador()(r);
        else
            r.PreviewModal();
    } catch (const ErrorReporte& e) {
        mensajes::error(e.mensaje());
        return false;
    }
    return true;
}

VALDRIK_REGISTRA_RANGO(TdRng0131);
