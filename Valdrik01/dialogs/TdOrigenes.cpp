#include "dialogs/TdOrigenes.h"

#include "dialogs/SelDoctos.h"
#include "dialogs/SelRequisiciones.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/ini/IniFile.h"
#include "platform/reloj/Reloj.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "runtime/UnidadTrabajo.h"
#include "runtime/Vldlog.h"
#include "runtime/Vldrutinas.h"
#include "screens/Derechos.h"
#include "settings/Vldinsta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

FbDatabase& bd() { return *DMValdrik->IBBasesD1; }
int hoyEntero()
{
    const QDate d = reloj::hoy();
    return d.year() * 10000 + d.month() * 100 + d.day();
}
QDate fecha(int f) { return QDate(f / 10000, f / 100 % 100, f % 100); }
int entero(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }
QTableWidgetItem* celda(const QString& t) { return new QTableWidgetItem(t); }
QString texto(const QTableWidget* g, int f, int c)
{
    const QTableWidgetItem* i = g->item(f, c);
    return i ? i->text() : QString();
}
bool empiezaConN(const QString& v) { return v.trimmed().toUpper().startsWith(QLatin1Char('N')); }

// Where the stored row of a grid line is kept: its key as it is in the database.
constexpr int kGuardada = Qt::UserRole + 1;

}  // namespace

// ================================================================ document origins

TdOrigenC::TdOrigenC(QWidget* padre) : PantallaModal(padre)
{
    setObjectName(QStringLiteral("TdOrigenC"));
    setWindowTitle(QStringLiteral("Documentos de Origen para Nuevo Documento"));
    auto* raiz = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout();
    adicionar = new QToolButton(this);
    adicionar->setText(QStringLiteral("Adicionar"));
    adicionar->setPopupMode(QToolButton::InstantPopup);
    menuAdicionar = new QMenu(this);
    QAction* a1 = menuAdicionar->addAction(QStringLiteral("Remisiones NO Facturadas del Día"));
    a1->setToolTip(QStringLiteral("Remisiones NO Facturadas del Día, no canceladas y con monto."));
    QAction* a2 = menuAdicionar->addAction(QStringLiteral("Doctos. Instalación Adicional"));
    QAction* a3 = menuAdicionar->addAction(QStringLiteral("Doctos. Otras Empresas"));
    adicionar->setMenu(menuAdicionar);
    arriba->addWidget(adicionar);
    arriba->addWidget(new QLabel(QStringLiteral("Empresas:"), this));
    vEmpresa = new QComboBox(this);
    arriba->addWidget(vEmpresa);
    cxCBOrigenNDocKit = new QCheckBox(QStringLiteral("Desglosar Productos del Kit"), this);
    arriba->addWidget(cxCBOrigenNDocKit);
    arriba->addStretch();
    raiz->addLayout(arriba);
    grid = new QTableWidget(0, 3, this);
    grid->setHorizontalHeaderLabels({QStringLiteral("Tipo"), QStringLiteral("Serie"), QStringLiteral("No. Docto.")});
    grid->horizontalHeader()->setStretchLastSection(true);
    raiz->addWidget(grid);

    menuTipos = new QMenu(this);
    const std::pair<const char*, int> tipos[] = {
        {"Entradas por Concepto", 100}, {"Recepción de Mercancía", 200}, {"Devoluciones a Proveedores", 300},
        {"Ordenes de Compra", 1000},    {"Salidas por Concepto", 500},   {nullptr, 0},
        {"Facturas", 600},              {"Devoluciones de Clientes", 800}, {"Remisiones", 700},
        {"Re&quisiciones", 200000},     {"Pedidos de Clientes", 2000},   {"Cotizaciones a Clientes", 3000},
        {"Apartados de Clientes", 4000}};
    for (const auto& [n, t] : tipos) {
        if (!n) {
            menuTipos->addSeparator();
            continue;
        }
        const int tipo = t;
        menuTipos->addAction(QString::fromUtf8(n), this, [this, tipo] {
            const int f = grid->currentRow() < 0 ? filaNueva() : grid->currentRow();
            grid->setItem(f, 0, celda(QString::number(tipo)));
        });
    }
    connect(a1, &QAction::triggered, this, [this] { remisionesDelDia(); });
    connect(a2, &QAction::triggered, this, [this] { doctosInstalacionAdicional(); });
    connect(a3, &QAction::triggered, this, [this] { vEmpresa->show(); });
    connect(cxCBOrigenNDocKit, &QCheckBox::clicked, this, [this](bool si) {
        origen::ponDesgloseKit(bd(), instal, docto(), si);
    });
    // a row is stored when the user leaves it
    connect(grid, &QTableWidget::currentCellChanged, this, [this](int fila, int, int anterior, int) {
        if (!soloLectura_ && anterior >= 0 && anterior != fila && anterior < grid->rowCount()) guardaFila(anterior);
    });
    MapaTeclas* k = teclas();
    k->setTecla(grid, QKeyCombination(Qt::Key_F9), [this] {
        if (grid->currentColumn() == 0)
            menuTipos->popup(QCursor::pos());
        else if (grid->currentColumn() == 2)
            seleccionaDoctosOrigen();
    });
    k->setTecla(grid, QKeyCombination(Qt::Key_Insert), [this] {
        if (!soloLectura_) grid->setCurrentCell(filaNueva(), 0);
    });
    k->setTecla(grid, QKeyCombination(Qt::Key_Delete), [this] {
        if (!soloLectura_ && grid->currentRow() >= 0) borraFila(grid->currentRow());
    });
    k->setAccion(QKeyCombination(Qt::Key_Escape), [this] {
        const int f = grid->currentRow();
        if (!soloLectura_ && f >= 0 && grid->item(f, 0) && !grid->item(f, 0)->data(kGuardada).isValid()) guardaFila(f);
        reject();
    });
}

bool TdOrigenC::empresaActual() const { return vEmpresa->currentIndex() <= 0; }

origen::Entorno TdOrigenC::entorno() const
{
    origen::Entorno e;
    e.db = &bd();
    e.secundaria = DMValdrik->IBBasesSecundaria && DMValdrik->IBBasesSecundaria->connected()
                       ? DMValdrik->IBBasesSecundaria
                       : nullptr;
    e.inst = &instal;
    e.empresaActual = empresaActual();
    e.noRepetir = noRepetirOrigen;
    e.soloMesActual = soloMesActual;
    e.soloHoy = Derechos::valor(QStringLiteral("Facturación: Origen - Solo con fecha de hoy")).toUpper().startsWith('S');
    e.hoy = hoyEntero();
    IniFile ini(archivoIniPrograma());
    e.ftsSucursal = ini.ReadInteger(EmpresaActual, QStringLiteral("ftsIdSucursal"), -1);
    e.ftsActivo = ini.ReadInteger(EmpresaActual, QStringLiteral("ftsActivo"), 0);
    TIniFirebird ajustes(EmpresaActual, &bd());
    e.portalBase = ajustes.ReadString(asCapitulo, QStringLiteral("urlPortalFacturacion"), QString()).trimmed();
    e.portalMs = ajustes.ReadString(asCapitulo, QStringLiteral("esperaPortalFacturacion"), QStringLiteral("10")).toInt()
                 * 1000;
    if (e.portalMs <= 0) e.portalMs = 10000;
    e.rfc = RFCFiscal;
    e.mensaje = [](const QString& t, const QString& titulo) { mensajes::error(t, titulo); };
    e.pregunta = [](const QString& t, const QString& titulo) {
        return mensajes::muestra(t, titulo, mensajes::Tipo::Error, mensajes::Botones::SiNo) == mensajes::Si;
    };
    e.bitacora = [](const QString& detalle) {
        if (DMValdrik && DMValdrik->logActividad)
            DMValdrik->logActividad->guardaRegistro(2, QStringLiteral("Verificación de Facturada en Pagina"),
                                                    QStringLiteral("TdOrigenC"), __LINE__,
                                                    QStringLiteral("%1 - %2").arg(__LINE__).arg(detalle), 0, QString(), 0);
    };
    e.nombreTipo = [](int t) {
        FbQuery q(bd());
        cPNombres n(q);
        return n.dameTipoDoc(t);
    };
    return e;
}

void TdOrigenC::alMostrar()
{
    vEmpresa->hide();
    const QString kit = origen::dameDesgloseKit(bd(), instal, docto());
    cxCBOrigenNDocKit->setEnabled(kit.isEmpty());
    cxCBOrigenNDocKit->setChecked(kit == QLatin1String("1"));
    vEmpresa->clear();
    vEmpresa->addItem(EmpresaActual);
    IniFile ini(archivoIniPrograma());
    QStringList empresas;
    ini.ReadSection(QStringLiteral("Empresas"), empresas);
    for (const QString& e : empresas)
        if (e != EmpresaActual && ini.ReadInteger(e, EmpresaActual + QStringLiteral("ssActivo"), 0) > 0)
            vEmpresa->addItem(e);
    vEmpresa->setCurrentIndex(0);
    noRepetirOrigen =
        !Administrador && !empiezaConN(Derechos::valor(QStringLiteral("No permitir 2 o mas veces mismo documento en origen")));
    soloMesActual = !Administrador && !empiezaConN(Derechos::valor(QStringLiteral("Origen: Solo documentos del mes actual")));
    llenaGrid();
}

void TdOrigenC::llenaGrid()
{
    grid->setRowCount(0);
    QList<origen::FilaOrigen> filas;
    try {
        filas = origen::leeOrigenes(bd(), instal, docto());
    } catch (const FbError&) {
        filas.clear();
    }
    soloLectura_ = !filas.isEmpty();
    for (const auto& f : filas) ponFila(filaNueva(), f);
    grid->setEditTriggers(soloLectura_ ? QAbstractItemView::NoEditTriggers : QAbstractItemView::AllEditTriggers);
    adicionar->setEnabled(!soloLectura_);
}

int TdOrigenC::filaNueva()
{
    const int f = grid->rowCount();
    grid->insertRow(f);
    for (int c = 0; c < 3; ++c) grid->setItem(f, c, celda(QString()));
    return f;
}

void TdOrigenC::ponFila(int fila, const origen::FilaOrigen& f)
{
    grid->setItem(fila, 0, celda(QString::number(f.oriTipo)));
    grid->setItem(fila, 1, celda(f.oriSerie.trimmed()));
    grid->setItem(fila, 2, celda(QString::number(f.oriNoDocto)));
    grid->item(fila, 0)->setData(kGuardada, QVariantList{f.oriTipo, f.oriSerie, f.oriNoDocto});
    grid->item(fila, 0)->setData(Qt::UserRole, QVariantList{f.iAdic, f.empresa});
}

origen::FilaOrigen TdOrigenC::leeFila(int fila) const
{
    origen::FilaOrigen f;
    f.oriTipo = texto(grid, fila, 0).trimmed().toInt();
    f.oriSerie = texto(grid, fila, 1).toUpper();
    f.oriNoDocto = texto(grid, fila, 2).trimmed().toInt();
    const QVariantList extra = grid->item(fila, 0) ? grid->item(fila, 0)->data(Qt::UserRole).toList() : QVariantList();
    if (extra.size() == 2) {
        f.iAdic = extra[0].toInt();
        f.empresa = extra[1].toString();
    } else if (!empresaActual()) {
        f.iAdic = 2;
        f.empresa = vEmpresa->currentText();
    }
    return f;
}

bool TdOrigenC::guardaFila(int fila)
{
    if (soloLectura_ || fila < 0 || fila >= grid->rowCount()) return false;
    if (texto(grid, fila, 0).trimmed().isEmpty() && texto(grid, fila, 2).trimmed().isEmpty()) return false;
    origen::FilaOrigen f = leeFila(fila);
    const QVariantList antes = grid->item(fila, 0)->data(kGuardada).toList();
    if (antes.size() == 3 && antes[0].toInt() == f.oriTipo && antes[1].toString() == origen::serieClave(f.oriSerie)
        && antes[2].toInt() == f.oriNoDocto)
        return true;
    if (!origen::validaFila(entorno(), docto(), f)) return false;
    try {
        UnidadTrabajo u(bd());
        if (antes.size() == 3)
            origen::actualizaOrigen(u, docto(), {antes[0].toInt(), antes[1].toString(), antes[2].toInt(), 0, {}}, f);
        else
            origen::insertaOrigen(u, docto(), f);
        u.commit();
    } catch (const FbError& e) {
        mensajes::error(e.mensaje(), QStringLiteral("Documento Asignado"));
        return false;
    }
    ponFila(fila, f);
    return true;
}

void TdOrigenC::borraFila(int fila)
{
    if (mensajes::muestra(QStringLiteral("Está Seguro de Borrar Renglón?"), QStringLiteral("Borrando..."),
                          mensajes::Tipo::Error, mensajes::Botones::SiNo)
        != mensajes::Si)
        return;
    const QVariantList antes = grid->item(fila, 0)->data(kGuardada).toList();
    if (antes.size() == 3) {
        try {
            UnidadTrabajo u(bd());
            origen::borraOrigen(u, docto(), {antes[0].toInt(), antes[1].toString(), antes[2].toInt(), 0, {}});
            u.commit();
        } catch (const FbError& e) {
            mensajes::error(e.mensaje());
            return;
        }
    }
    grid->removeRow(fila);
}

bool TdOrigenC::agregaTomados(int tipo, const QStringList& lineas, int iAdic, const QString& empresa,
                              bool primeraEnActual)
{
    bool primera = primeraEnActual;
    for (const QString& l : lineas) {
        QString serie;
        int numero = 0;
        if (!TdSelDoctos::leeLinea(l, serie, numero)) continue;
        const int fila = primera && grid->currentRow() >= 0 ? grid->currentRow() : filaNueva();
        primera = false;
        grid->item(fila, 0)->setData(Qt::UserRole, QVariantList{iAdic, empresa});
        grid->item(fila, 0)->setText(QString::number(tipo));
        grid->item(fila, 1)->setText(serie.trimmed());
        grid->item(fila, 2)->setText(QString::number(numero));
        if (!guardaFila(fila) && iAdic == 2)
            mensajes::error(QStringLiteral("%1 - %2").arg(__LINE__).arg(QStringLiteral("No se pudo guardar el origen")));
        if (!grid->item(fila, 0)->data(kGuardada).isValid()) grid->removeRow(fila);
    }
    return true;
}

void TdOrigenC::seleccionaDoctosOrigen()
{
    if (soloLectura_) return;
    const int fila = grid->currentRow() < 0 ? filaNueva() : grid->currentRow();
    const QString t = texto(grid, fila, 0).trimmed();
    if (t.isEmpty()) {
        mensajes::error(QStringLiteral("No se indicó TIPO de DOCUMENTO,\nverifique por favor, Gracias!"),
                        QStringLiteral("Error"));
        return;
    }
    const int tipo = t.toInt();
    if (tipo == 200000) {
        TdSOriRequis r(this);
        r.mostrarReqs();
        if (r.exec() != 1) return;
        bool primera = true;
        for (const auto& q : r.seleccionadas()) {
            const int f = primera ? fila : filaNueva();
            primera = false;
            grid->item(f, 0)->setText(QStringLiteral("200000"));
            grid->item(f, 1)->setText(q.serie.trimmed());
            grid->item(f, 2)->setText(QString::number(q.noDocto));
            grid->item(f, 0)->setData(Qt::UserRole, QVariantList{0, QStringLiteral(" ")});
            guardaFila(f);
        }
        return;
    }
    TdSelDoctos d(this);
    d.tipo = tipo;
    d.tablaCliPro = instal.nombreTabla(origen::tablaPartes(tipo));
    if (!empresaActual()) {
        d.otraEmpresa = true;
        d.empresa = vEmpresa->currentText();
    }
    // only an OK takes: a list closed with the window's box takes nothing
    if (d.exec() != 1) return;
    grid->setCurrentCell(fila, 0);
    agregaTomados(tipo, d.seleccionados(), empresaActual() ? 0 : 2,
                  empresaActual() ? QStringLiteral(" ") : vEmpresa->currentText(), true);
}

void TdOrigenC::remisionesDelDia()
{
    if (soloLectura_) return;
    QList<origen::FilaOrigen> l;
    try {
        l = origen::remisionesDelDia(bd(), instal, FechaDia != 0 ? FechaDia : hoyEntero());
    } catch (const std::exception&) {
        l.clear();
    }
    for (const auto& r : l) {
        const int f = filaNueva();
        grid->item(f, 0)->setText(QStringLiteral("700"));
        grid->item(f, 1)->setText(r.oriSerie.trimmed());
        grid->item(f, 2)->setText(QString::number(r.oriNoDocto));
        grid->item(f, 0)->setData(Qt::UserRole, QVariantList{0, QStringLiteral(" ")});
        if (!guardaFila(f)) grid->removeRow(f);
    }
}

void TdOrigenC::doctosInstalacionAdicional()
{
    if (soloLectura_) return;
    if (instal.DBSecundaria.trimmed() == QLatin1String("*") || !DMValdrik->IBBasesSecundaria
        || !DMValdrik->IBBasesSecundaria->connected()) {
        mensajes::error(QStringLiteral("No se configuro instalación adicional,\nverifique por favor, Gracias!"),
                        QStringLiteral("Error"));
        return;
    }
    const int tipo = grid->currentRow() < 0 ? 0 : texto(grid, grid->currentRow(), 0).trimmed().toInt();
    // the additional installation's documents of that type, listed here as the list
    // of this company's documents shows them
    QStringList lineas;
    try {
        FbDatabase& db = *DMValdrik->IBBasesSecundaria;
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral("select Serie, NoDocto, Fecha, CliPro, Nombre from %1 where Tipo=:TIPO order by Tipo, "
                                "Fecha desc, Serie, NoDocto desc")
                     .arg(instal.nombreTabla(QStringLiteral("DOCTO_"), BaseTablas::Secundaria)));
        q.paramByName(QStringLiteral("TIPO")).set(tipo);
        q.open();
        for (; !q.eof(); q.next())
            lineas << QStringLiteral("%1 %2 %3 %4 %5")
                          .arg(q.field(0).asString().trimmed().rightJustified(5), QString::number(q.field(1).asInteger()).rightJustified(8),
                               fecha(q.field(2).asInteger()).toString(QStringLiteral("dd/MM/yyyy")),
                               QString::number(q.field(3).asInteger()), q.field(4).asString());
    } catch (const FbError&) {
        lineas.clear();
    }
    PantallaModal lista(this);
    lista.setWindowTitle(QStringLiteral("Doctos. Instalación Adicional"));
    auto* v = new QVBoxLayout(&lista);
    auto* w = new QListWidget(&lista);
    for (const QString& l : lineas) {
        auto* i = new QListWidgetItem(l, w);
        i->setCheckState(Qt::Unchecked);
    }
    v->addWidget(w);
    auto* b = new QPushButton(QStringLiteral("Tomar"), &lista);
    v->addWidget(b);
    connect(b, &QPushButton::clicked, &lista, &QDialog::accept);
    if (lista.exec() != 1) return;
    QStringList tomadas;
    for (int i = 0; i < w->count(); ++i)
        if (w->item(i)->checkState() == Qt::Checked) tomadas << w->item(i)->text();
    agregaTomados(tipo, tomadas, 1, QStringLiteral(" "), true);
}

// ================================================================ related CFDI

TdDoctoRelC::TdDoctoRelC(QWidget* padre) : PantallaModal(padre)
{
    setObjectName(QStringLiteral("TdDoctoRelC"));
    setWindowTitle(QStringLiteral("Documentos Relacionados"));
    auto* raiz = new QVBoxLayout(this);
    auto* f = new QFormLayout();
    cxTipoRelacion = new QComboBox(this);
    f->addRow(QStringLiteral("Tipo de Relación:"), cxTipoRelacion);
    raiz->addLayout(f);
    auto* g = new QGroupBox(QStringLiteral("Documentos Relacionados"), this);
    auto* vg = new QVBoxLayout(g);
    grid = new QTableWidget(0, 3, this);
    grid->setHorizontalHeaderLabels({QStringLiteral("Serie"), QStringLiteral("No. Docto."), QStringLiteral("UUID")});
    grid->horizontalHeader()->setStretchLastSection(true);
    vg->addWidget(grid);
    raiz->addWidget(g);
    bGuardar = new QPushButton(QStringLiteral("Guardar"), this);
    raiz->addWidget(bGuardar);
    connect(bGuardar, &QPushButton::clicked, this, [this] { guardar(); });
    connect(grid, &QTableWidget::currentCellChanged, this, [this](int fila, int, int anterior, int) {
        if (anterior >= 0 && anterior != fila && anterior < grid->rowCount()) guardaFila(anterior);
    });
    MapaTeclas* k = teclas();
    k->setTecla(grid, QKeyCombination(Qt::Key_F9), [this] {
        if (grid->currentColumn() == 1) buscaDocumento();
    });
    k->setTecla(grid, QKeyCombination(Qt::Key_Down), [this] {
        if (grid->currentRow() == grid->rowCount() - 1 || grid->rowCount() == 0) {
            grid->insertRow(grid->rowCount());
            grid->setCurrentCell(grid->rowCount() - 1, 0);
        } else {
            grid->setCurrentCell(grid->currentRow() + 1, grid->currentColumn());
        }
    });
}

TdDoctoRelC::~TdDoctoRelC() = default;

void TdDoctoRelC::alMostrar()
{
    cxTipoRelacion->clear();
    for (const auto& [codigo, nombre] : origen::tiposRelacion(bd(), instal)) cxTipoRelacion->addItem(nombre, codigo);
    grid->setRowCount(0);
    unidad_ = std::make_unique<UnidadTrabajo>(bd());
    try {
        for (const auto& r : origen::leeRelacionados(*unidad_, {tipoDocto, serie, noDocto})) {
            const int f = grid->rowCount();
            grid->insertRow(f);
            grid->setItem(f, 0, celda(r.oriSerie));
            grid->setItem(f, 1, celda(QString::number(r.oriNoDocto)));
            grid->setItem(f, 2, celda(r.uuid));
            grid->item(f, 0)->setData(kGuardada, QVariantList{r.oriTipo, r.oriSerie, r.oriNoDocto, r.uuid});
        }
    } catch (const FbError& e) {
        mensajes::error(QStringLiteral("%1 - %2").arg(235).arg(e.mensaje()));
    }
    cxTipoRelacion->setCurrentIndex(cxTipoRelacion->findData(tipoRelacion.trimmed()));
}

bool TdDoctoRelC::guardaFila(int f)
{
    if (!unidad_ || f < 0 || f >= grid->rowCount()) return false;
    const QString s = texto(grid, f, 0).trimmed().toUpper();
    const int no = texto(grid, f, 1).trimmed().toInt();
    const QString uuid = texto(grid, f, 2).trimmed();
    if (s.isEmpty() && no == 0 && uuid.isEmpty()) return false;
    const origen::Relacionado r{tipoDocto, s, no, uuid};
    const QVariantList antes = grid->item(f, 0) ? grid->item(f, 0)->data(kGuardada).toList() : QVariantList();
    if (antes.size() == 4 && antes[1].toString() == s && antes[2].toInt() == no && antes[3].toString() == uuid) return true;
    try {
        // a savepoint per row: a refused row leaves the others of this opening in place
        unidad_->ejecuta(
            [&] {
                if (antes.size() == 4)
                    origen::actualizaRelacionado(*unidad_, {tipoDocto, serie, noDocto},
                                                 {antes[0].toInt(), antes[1].toString(), antes[2].toInt(), antes[3].toString()}, r);
                else
                    origen::insertaRelacionado(*unidad_, {tipoDocto, serie, noDocto}, r);
            },
            true);
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
        return false;
    }
    if (!grid->item(f, 0)) grid->setItem(f, 0, celda(s));
    grid->item(f, 0)->setData(kGuardada, QVariantList{tipoDocto, s, no, uuid});
    return true;
}

bool TdDoctoRelC::tomaDocumento(const QString& serieDoc, int folio, const QString& uuidDoc)
{
    const QString uuid = uuidDoc.trimmed();
    if (uuid.isEmpty()) {
        mensajes::advierte(QStringLiteral("El documento seleccionado no esta timbrado, favor de verificar!"));
        return false;
    }
    int f = grid->currentRow();
    if (f < 0) {
        f = grid->rowCount();
        grid->insertRow(f);
        grid->setCurrentCell(f, 1);
    }
    grid->setItem(f, 1, celda(QString::number(folio)));
    grid->setItem(f, 2, celda(uuid));
    const QVariant guardada = grid->item(f, 0) ? grid->item(f, 0)->data(kGuardada) : QVariant();
    grid->setItem(f, 0, celda(serieDoc.trimmed()));
    grid->item(f, 0)->setData(kGuardada, guardada);
    return guardaFila(f);
}

bool TdDoctoRelC::buscaDocumento()
{
    // the documents of the type, with their stamp, as the helper lists them
    FbQuery q(bd());
    cPNombres h(q);
    const int proveedor = origen::tablaPartes(tipoDocto) == QLatin1String("PROVE_") ? 1 : 0;
    if (h.buscaFacturas(tipoDocto, proveedor) != 1) return false;
    return tomaDocumento(h.serie, h.noDocto, h.datoCFDI);
}

void TdDoctoRelC::guardar()
{
    if (grid->currentRow() >= 0) guardaFila(grid->currentRow());
    try {
        unidad_->commit();
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
        return;
    }
    unidad_.reset();
    tipoRelacion = cxTipoRelacion->currentIndex() < 0 ? QString() : cxTipoRelacion->currentData().toString();
    accept();
}

void TdDoctoRelC::done(int resultado)
{
    // closing without "Guardar" keeps nothing typed in this opening
    unidad_.reset();
    PantallaModal::done(resultado);
}

// ================================================================ journal-entry search

TdConSelPolizas::TdConSelPolizas(QWidget* padre) : PantallaModal(padre)
{
    setObjectName(QStringLiteral("TdConSelPolizas"));
    setWindowTitle(QStringLiteral("Busqueda de Polizas"));
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGroupBox(QStringLiteral("Selección de Rangos"), this);
    auto* f = new QFormLayout(g);
    vClasePol = new QComboBox(this);
    vClasePol->addItems({QStringLiteral("Poliza de Apertura"), QStringLiteral("Poliza Normal"),
                         QStringLiteral("Poliza Traspaso"), QStringLiteral("Poliza de Cierre")});
    vTipoPol = new QLineEdit(this);
    vNumPol = new QLineEdit(this);
    vFechaPol = new QDateEdit(this);
    vFechaPolAl = new QDateEdit(this);
    for (QDateEdit* d : {vFechaPol, vFechaPolAl}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setSpecialValueText(QStringLiteral(" "));
        d->setMinimumDate(QDate(1900, 1, 1));
        d->setDate(d->minimumDate());
    }
    vConcepto = new QLineEdit(this);
    cxUlt30 = new QCheckBox(QStringLiteral("Buscar solo los ultimos 30 dias anteriores"), this);
    bBuscar = new QPushButton(QStringLiteral("Buscar"), this);
    f->addRow(QStringLiteral("Clase Poliza:"), vClasePol);
    f->addRow(QStringLiteral("Tipo Poliza:"), vTipoPol);
    f->addRow(QStringLiteral("No. Poliza"), vNumPol);
    f->addRow(QStringLiteral("Fecha Del:"), vFechaPol);
    f->addRow(QStringLiteral("Fecha Al:"), vFechaPolAl);
    f->addRow(QStringLiteral("Concepto:"), vConcepto);
    f->addRow(cxUlt30);
    f->addRow(bBuscar);
    raiz->addWidget(g);
    auto* gs = new QGroupBox(QStringLiteral("Seleccione Documento"), this);
    auto* vs = new QVBoxLayout(gs);
    grid = new QTableWidget(0, 4, this);
    grid->setHorizontalHeaderLabels(
        {QStringLiteral("T. Poliza"), QStringLiteral("No. Poliza"), QStringLiteral("Fec. Poliza"), QStringLiteral("Concepto Poliza")});
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->horizontalHeader()->setStretchLastSection(true);
    vs->addWidget(grid);
    raiz->addWidget(gs);
    estado = new QLabel(this);
    raiz->addWidget(estado);
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, [this] { busqueda(); });
    connect(vConcepto, &QLineEdit::textChanged, this, [this] {
        estado->clear();
        Timer1->start();
    });
    for (QLineEdit* e : {vTipoPol, vNumPol})
        connect(e, &QLineEdit::textChanged, estado, &QLabel::clear);
    connect(vTipoPol, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) vTipoPol->setText(t.toUpper());
    });
    connect(vClasePol, &QComboBox::currentIndexChanged, estado, &QLabel::clear);
    connect(cxUlt30, &QCheckBox::toggled, estado, &QLabel::clear);
    connect(vFechaPol, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (d == vFechaPol->minimumDate()) return;
        fechaDel_ = true;
        vFechaPolAl->setDate(QDate(d.year(), d.month(), d.daysInMonth()));
        cxUlt30->setEnabled(false);
    });
    connect(vFechaPolAl, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (d == vFechaPolAl->minimumDate()) return;
        fechaAl_ = true;
        cxUlt30->setEnabled(false);
    });
    connect(bBuscar, &QPushButton::clicked, this, [this] {
        bBuscar->setEnabled(false);
        bBuscar->setText(QStringLiteral("Buscando polizas..."));
        busqueda();
        bBuscar->setEnabled(true);
        bBuscar->setText(QStringLiteral("Buscar"));
        grid->setFocus();
        estado->setText(QStringLiteral("Busqueda finalizada"));
    });
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this] { tomaActual(); });
    MapaTeclas* k = teclas();
    k->setEsc(MapaTeclas::Accion::Anterior);
    k->setTecla(vClasePol, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Cierra);
    for (auto t : {Qt::Key_Return, Qt::Key_Enter}) k->setTecla(grid, QKeyCombination(t), [this] { tomaActual(); });
    k->setAccion(QKeyCombination(Qt::Key_PageDown), [this] {
        grid->setCurrentCell(std::min(grid->rowCount() - 1, grid->currentRow() + 10), 0);
    });
    k->setAccion(QKeyCombination(Qt::Key_PageUp), [this] { grid->setCurrentCell(std::max(0, grid->currentRow() - 10), 0); });
}

void TdConSelPolizas::alMostrar()
{
    vClasePol->setCurrentIndex(ClasePol);
    vClasePol->setEnabled(!modoOrigen);
    grid->setSelectionMode(modoOrigen ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    if (!TipoPol.trimmed().isEmpty()) vTipoPol->setText(TipoPol.trimmed());
    if (NumPol != 0) vNumPol->setText(QString::number(NumPol));
    if (FechaPol != -700000) {
        vFechaPol->setDate(fecha(FechaPol).addDays(-30));
        vFechaPolAl->setDate(fecha(FechaPol));
    }
    busqueda();
    if (modoOrigen)
        bBuscar->setFocus();
    else
        vClasePol->setFocus();
}

void TdConSelPolizas::busqueda()
{
    origen::FiltroPolizas f;
    f.clase = vClasePol->currentIndex();
    f.tipos = vTipoPol->text();
    f.numeros = vNumPol->text();
    f.concepto = vConcepto->text();
    if (fechaDel_ && fechaAl_) {
        f.fechaDel = entero(vFechaPol->date());
        f.fechaAl = entero(vFechaPolAl->date());
    }
    f.ultimos30 = cxUlt30->isChecked();
    f.hoy = hoyEntero();
    try {
        filas_ = origen::buscaPolizas(bd(), instal, f);
    } catch (const ErrorRango&) {
        filas_.clear();
    }
    grid->setRowCount(static_cast<int>(filas_.size()));
    for (int r = 0; r < filas_.size(); ++r) {
        const auto& p = filas_[r];
        grid->setItem(r, 0, celda(p.tipo));
        grid->setItem(r, 1, celda(QString::number(p.numero)));
        grid->setItem(r, 2, celda(fecha(p.fecha).toString(QStringLiteral("dd/MM/yyyy"))));
        grid->setItem(r, 3, celda(p.concepto));
    }
}

QList<origen::FilaPoliza> TdConSelPolizas::seleccionadas() const
{
    QList<origen::FilaPoliza> l;
    for (const QModelIndex& i : grid->selectionModel()->selectedRows())
        if (i.row() < filas_.size()) l << filas_[i.row()];
    // Enter on a row nobody selected takes that row
    if (l.isEmpty() && grid->currentRow() >= 0 && grid->currentRow() < filas_.size()) l << filas_[grid->currentRow()];
    return l;
}

void TdConSelPolizas::tomaActual()
{
    const int r = grid->currentRow();
    if (r < 0 || r >= filas_.size()) return;
    TipoPol = filas_[r].tipo.trimmed();
    NumPol = filas_[r].numero;
    FechaPol = filas_[r].fecha;
    ClasePol = filas_[r].clase;
    accept();
}

// ================================================================ journal-entry origins

TdConOrigenC::TdConOrigenC(QWidget* padre) : PantallaModal(padre)
{
    setObjectName(QStringLiteral("TdConOrigenC"));
    setWindowTitle(QStringLiteral("Documentos de Origen para Nueva Poliza"));
    auto* raiz = new QVBoxLayout(this);
    grid = new QTableWidget(0, 4, this);
    grid->setHorizontalHeaderLabels(
        {QStringLiteral("Clase"), QStringLiteral("Fecha"), QStringLiteral("Tipo"), QStringLiteral("No. Poliza")});
    grid->horizontalHeader()->setStretchLastSection(true);
    raiz->addWidget(grid);
    menuClases = new QMenu(this);
    const char* clases[] = {"Poliza de Apertura", "Poliza Normal", "Poliza de Traspaso", "Poliza de Cierre"};
    for (int c = 0; c < 4; ++c)
        menuClases->addAction(QString::fromUtf8(clases[c]), this, [this, c] {
            if (grid->currentRow() < 0) {
                grid->insertRow(0);
                grid->setCurrentCell(0, 0);
            }
            grid->setItem(grid->currentRow(), 0, celda(QString::number(c)));
        });
    MapaTeclas* k = teclas();
    k->setTecla(grid, QKeyCombination(Qt::Key_F9), [this] {
        if (grid->currentColumn() == 0)
            menuClases->popup(QCursor::pos());
        else
            seleccionaPolizasOrigen();
    });
    k->setTecla(grid, QKeyCombination(Qt::Key_Insert), [this] {
        if (tieneOrigenes) return;
        grid->insertRow(grid->rowCount());
        grid->setCurrentCell(grid->rowCount() - 1, 0);
    });
    connect(grid, &QTableWidget::currentCellChanged, this, [this](int fila, int, int anterior, int) {
        if (!tieneOrigenes && anterior >= 0 && anterior != fila && anterior < grid->rowCount()) guardaFila(anterior);
    });
}

origen::Poliza TdConOrigenC::leeFila(int f) const
{
    return {texto(grid, f, 0).trimmed().isEmpty() ? -1 : texto(grid, f, 0).toInt(), texto(grid, f, 1).toInt(),
            texto(grid, f, 2).trimmed().toUpper(), texto(grid, f, 3).toInt()};
}

void TdConOrigenC::ponFila(int f, const origen::Poliza& p)
{
    grid->setItem(f, 0, celda(QString::number(p.clase)));
    grid->setItem(f, 1, celda(QString::number(p.fecha)));
    grid->setItem(f, 2, celda(p.tipo));
    grid->setItem(f, 3, celda(QString::number(p.numero)));
    grid->item(f, 0)->setData(kGuardada, QVariantList{p.clase, p.fecha, p.tipo, p.numero});
}

void TdConOrigenC::alMostrar()
{
    grid->setRowCount(0);
    QList<origen::Poliza> l;
    try {
        l = origen::leePolizasOrigen(bd(), instal, poliza());
    } catch (const FbError&) {
        l.clear();
    }
    tieneOrigenes = !l.isEmpty();
    for (const auto& p : l) {
        grid->insertRow(grid->rowCount());
        ponFila(grid->rowCount() - 1, p);
    }
    grid->setEditTriggers(tieneOrigenes ? QAbstractItemView::NoEditTriggers : QAbstractItemView::AllEditTriggers);
    copiado_ = false;
}

bool TdConOrigenC::guardaFila(int f)
{
    if (tieneOrigenes || !grid->item(f, 0)) return false;
    const origen::Poliza p = leeFila(f);
    const QVariantList antes = grid->item(f, 0)->data(kGuardada).toList();
    if (antes.size() == 4 && antes[0].toInt() == p.clase && antes[1].toInt() == p.fecha
        && antes[2].toString() == p.tipo && antes[3].toInt() == p.numero)
        return true;
    try {
        if (p.clase < 0 || p.clase > 3 || p.tipo.isEmpty() || p.fecha <= 0) throw FbError(QString());
        UnidadTrabajo u(bd());
        if (antes.size() == 4)
            origen::borraPolizaOrigen(u, poliza(), {antes[0].toInt(), antes[1].toInt(), antes[2].toString(), antes[3].toInt()});
        origen::insertaPolizaOrigen(u, poliza(), p);
        u.commit();
    } catch (const FbError&) {
        mensajes::error(QStringLiteral("No se puede dar de alta esta poliza origen, ya que los campos ingresados son "
                                       "incorrectos, Verifique!"),
                        QStringLiteral("Valdrik"));
        return false;
    }
    ponFila(f, p);
    return true;
}

void TdConOrigenC::seleccionaPolizasOrigen()
{
    if (tieneOrigenes) return;
    const int f = grid->currentRow();
    const QString c = f < 0 ? QString() : texto(grid, f, 0).trimmed();
    if (c.isEmpty() || c.toInt() < 0) {
        mensajes::error(QStringLiteral("No se indicó CLASE DE POLIZA,\nverifique por favor, Gracias!"),
                        QStringLiteral("Error"));
        return;
    }
    TdConSelPolizas s(this);
    s.ClasePol = c.toInt();
    s.modoOrigen = true;
    // only an OK takes: a search closed with the window's box takes nothing
    if (s.exec() != 1) return;
    const auto tomadas = s.seleccionadas();
    if (!grid->item(f, 0) || !grid->item(f, 0)->data(kGuardada).isValid()) grid->removeRow(f);
    for (const auto& p : tomadas) {
        const int n = grid->rowCount();
        grid->insertRow(n);
        grid->setItem(n, 0, celda(QString::number(c.toInt())));
        grid->setItem(n, 1, celda(QString::number(p.fecha)));
        grid->setItem(n, 2, celda(p.tipo));
        grid->setItem(n, 3, celda(QString::number(p.numero)));
        if (!guardaFila(n)) grid->removeRow(n);
    }
}

bool TdConOrigenC::copiaLineas()
{
    if (tieneOrigenes || copiado_) return true;
    QList<origen::Poliza> origenes;
    for (int f = 0; f < grid->rowCount(); ++f)
        if (grid->item(f, 0) && grid->item(f, 0)->data(kGuardada).isValid()) origenes << leeFila(f);
    if (origenes.isEmpty()) return true;
    try {
        UnidadTrabajo u(bd());
        if (aplicaSaldos) aplicaSaldos(u, -1);
        origen::copiaLineasOrigen(u, poliza(), origenes, UsuarioActual);
        if (aplicaSaldos) aplicaSaldos(u, 1);
        u.commit();
    } catch (const FbError& e) {
        mensajes::error(QStringLiteral("No se copiaron los renglones de las polizas origen: %1").arg(e.mensaje()));
        return false;
    } catch (const std::exception& e) {
        mensajes::error(QStringLiteral("No se copiaron los renglones de las polizas origen: %1").arg(QString::fromUtf8(e.what())));
        return false;
    }
    copiado_ = true;
    return true;
}

void TdConOrigenC::done(int resultado)
{
    if (!tieneOrigenes && grid->currentRow() >= 0) guardaFila(grid->currentRow());
    copiaLineas();
    PantallaModal::done(resultado);
}
