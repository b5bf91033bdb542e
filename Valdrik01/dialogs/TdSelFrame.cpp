#include "dialogs/TdSelFrame.h"

#include "dialogs/MantenimientoCatalogo.h"
#include "dialogs/SelPalabras.h"
#include "platform/dataset/ConjuntoDatos.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/MascaraColumna.h"
#include "platform/grid/ModeloConsulta.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditTexto.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "settings/Vldinsta.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

TdSelFrame::Bitacora& bitacora()
{
    static TdSelFrame::Bitacora b;
    return b;
}

// A name that cannot become part of a statement; shown as an open error.
class NombreInvalido : public std::runtime_error {
public:
    explicit NombreInvalido(const QString& m) : std::runtime_error(m.toStdString()), mensaje(m) {}
    QString mensaje;
};

// Codes read as integers are written in decimal (0 for a null); text codes as they are.
QString textoCodigo(const QVariant& v, bool comoTexto)
{
    if (comoTexto || v.typeId() == QMetaType::QString) return v.toString();
    return QString::number(v.isNull() ? 0 : v.toLongLong());
}

}  // namespace

void TdSelFrame::setBitacora(Bitacora b) { bitacora() = std::move(b); }

TdSelFrame::TdSelFrame(const sel::Declaracion& decl, QWidget* padre)
    : PantallaModal(padre), decl_(decl), db_(DMValdrik ? DMValdrik->IBBasesD1 : nullptr)
{
    if (!db_) throw FbError(QStringLiteral("No hay una empresa abierta."));
    setWindowTitle(decl_.caption);
    resize(decl_.ancho, decl_.alto);
    tr_ = std::make_unique<FbTransaction>(*db_, FbTransaction::Modo::SoloLectura);
    q_ = std::make_unique<FbQuery>(*db_, tr_.get());

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    barra_ = new QToolBar(QStringLiteral("Principal"), this);
    barra_->setObjectName(QStringLiteral("dxBarManager1Bar1"));
    agregar_ = barra_->addAction(QIcon::fromTheme(QStringLiteral("list-add")), QStringLiteral("Agregar"));
    agregar_->setObjectName(QStringLiteral("dxBarButton1"));
    agregar_->setToolTip(QStringLiteral("Agregar"));
    barra_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(agregar_, &QAction::triggered, this, &TdSelFrame::agregarClick);
    raiz->addWidget(barra_);

    auto* contenido = new QWidget(this);
    cuerpo_ = new QVBoxLayout(contenido);
    raiz->addWidget(contenido, 1);
    etiquetas_ = new QVBoxLayout;
    cuerpo_->addLayout(etiquetas_);

    if (!(decl_.opciones & sel::SinBuscador)) {
        auto* grupo = new QGroupBox(decl_.grupoBusqueda, contenido);
        grupo->setObjectName(QStringLiteral("dxLayoutGroupBusqueda"));
        auto* fila = new QHBoxLayout(grupo);
        if (!decl_.etiquetaBusqueda.isEmpty()) fila->addWidget(new QLabel(decl_.etiquetaBusqueda, grupo));
        auto* caja = new EditTexto(grupo);
        caja->setMayusculas(true);
        caja->setObjectName(decl_.nombreBuscador);
        buscador_ = caja;
        fila->addWidget(caja, 1);
        sbBuscar_ = new QToolButton(grupo);
        sbBuscar_->setObjectName(QStringLiteral("sbBuscar"));
        sbBuscar_->setIcon(QIcon::fromTheme(QStringLiteral("edit-find")));
        sbBuscar_->setText(QStringLiteral("Buscar"));
        sbBuscar_->setToolTip(QStringLiteral("Buscar"));
        sbBuscar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        connect(sbBuscar_, &QToolButton::clicked, this, &TdSelFrame::sbBuscarClick);
        fila->addWidget(sbBuscar_);
        cuerpo_->addWidget(grupo);
        connect(caja, &QLineEdit::textEdited, this, &TdSelFrame::alTeclear);
    }

    modelo_ = new ModeloConsulta(q_.get(), this);
    for (const sel::Columna& c : decl_.columnas) {
        MascaraColumna m;
        if (c.texto)
            m = MascaraColumna::funcion(c.texto);
        else if (!c.formato.isEmpty())
            m = MascaraColumna::numero(c.formato);
        modelo_->agregaColumna(c.campo, c.titulo, m);
    }
    grid_ = new GridDatos(contenido);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setModelo(modelo_);
    grid_->setAjustarColumnas(true);
    grid_->setSeleccionMultiple(false);
    cuerpo_->addWidget(grid_, 1);
    connect(grid_, &GridDatos::filaActivada, this, [this](int) { sbTomarClick(); });

    if (!(decl_.opciones & sel::SinTomar)) {
        tomar_ = new QPushButton(decl_.textoTomar, contenido);
        tomar_->setObjectName(decl_.nombreTomar);
        tomar_->setAutoDefault(false);
        connect(tomar_, &QPushButton::clicked, this, &TdSelFrame::sbTomarClick);
        auto* fila = new QHBoxLayout;
        fila->addStretch();
        fila->addWidget(tomar_);
        fila->addStretch();
        cuerpo_->addLayout(fila);
    }
    estado_ = new QStatusBar(this);
    estado_->setObjectName(QStringLiteral("dxStatusBar1"));
    estado_->setSizeGripEnabled(false);
    raiz->addWidget(estado_);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setSingleShot(true);
    timer_->setInterval(200);
    connect(timer_, &QTimer::timeout, this, &TdSelFrame::alTimer);

    // The look-up's keys act wherever the focus is, the search box included, so the user
    // types, moves and takes without leaving it.
    MapaTeclas* t = teclas();
    if (decl_.opciones & sel::SinTeclas) {
        t->setEnter(MapaTeclas::Accion::Nada);
        t->setEsc(MapaTeclas::Accion::Nada);
    } else {
        t->setAccion(QKeyCombination(Qt::Key_Return), [this] { EnterExecute(); });
        t->setAccion(QKeyCombination(Qt::Key_Enter), [this] { EnterExecute(); });
    }
    if (decl_.opciones & (sel::SinEsc | sel::SinTeclas))
        t->setEsc(MapaTeclas::Accion::Nada);
    else
        t->setAccion(QKeyCombination(Qt::Key_Escape), [this] { EscExecute(); });
    if (!(decl_.opciones & (sel::SinNavegacion | sel::SinTeclas))) {
        t->setAccion(QKeyCombination(Qt::Key_Down), [this] { mueve([this] { grid_->siguiente(); }); });
        t->setAccion(QKeyCombination(Qt::Key_Up), [this] { mueve([this] { grid_->anterior(); }); });
        t->setAccion(QKeyCombination(Qt::ControlModifier, Qt::Key_Home),
                     [this] { mueve([this] { grid_->primero(); }); });
        t->setAccion(QKeyCombination(Qt::ControlModifier, Qt::Key_End),
                     [this] { mueve([this] { grid_->ultimo(); }); });
        t->setAccion(QKeyCombination(Qt::Key_PageDown), [this] { grid_->paginaAbajo(); });
        t->setAccion(QKeyCombination(Qt::Key_PageUp), [this] { grid_->paginaArriba(); });
    }
    barraVisible_ = true;
    barra_->setVisible(agregarVisible());
}

TdSelFrame::~TdSelFrame()
{
    timer_->stop();
    modelo_->cierra();
}

void TdSelFrame::setBaseDatos(FbDatabase& db)
{
    modelo_->cierra();
    q_.reset();
    tr_.reset();
    db_ = &db;
    tr_ = std::make_unique<FbTransaction>(db, FbTransaction::Modo::SoloLectura);
    q_ = std::make_unique<FbQuery>(db, tr_.get());
    auto* nuevo = new ModeloConsulta(q_.get(), this);
    for (const sel::Columna& c : decl_.columnas) {
        MascaraColumna m;
        if (c.texto)
            m = MascaraColumna::funcion(c.texto);
        else if (!c.formato.isEmpty())
            m = MascaraColumna::numero(c.formato);
        nuevo->agregaColumna(c.campo, c.titulo, m);
    }
    grid_->setModelo(nuevo);
    delete modelo_;
    modelo_ = nuevo;
}

FbDatabase& TdSelFrame::baseDatos() const { return *db_; }

void TdSelFrame::setSeleccionMultiple(bool si) { grid_->setSeleccionMultiple(si); }
bool TdSelFrame::seleccionMultiple() const { return grid_->seleccionMultiple(); }

void TdSelFrame::setBarraVisible(bool si)
{
    barraVisible_ = si;
    barra_->setVisible(agregarVisible());
}

bool TdSelFrame::agregarVisible() const
{
    return barraVisible_ && !decl_.agregar.isEmpty()
           && RegistroClases::instancia().existeClase(decl_.agregar);
}

const FbField& TdSelFrame::FieldByName(const QString& campo) const { return q_->fieldByName(campo); }

QString TdSelFrame::nombreTabla(const QString& codigo) { return instal.nombreTabla(codigo); }

QLabel* TdSelFrame::agregaEtiqueta(const QString& nombre)
{
    auto* l = new QLabel(this);
    l->setObjectName(nombre);
    l->setAlignment(Qt::AlignCenter);
    etiquetas_->addWidget(l);
    return l;
}

QVariant TdSelFrame::valorFila(int fila, const QString& campo) const { return modelo_->valor(fila, campo); }

int TdSelFrame::filaActual() const
{
    const int f = grid_->filaActual();
    return f >= 0 && f < modelo_->rowCount() ? f : -1;
}

void TdSelFrame::informaError(const QString& formato, const QString& mensaje)
{
    if (!formato.isEmpty()) mensajes::error(formato.arg(mensaje));
}

QString TdSelFrame::arma(const QString& plantilla, const sel::Sentencia& s) const
{
    QString sql = plantilla;
    if (sql.contains(QLatin1String("{tabla}"))) {
        if (!esIdentificador(tabla))
            throw NombreInvalido(QStringLiteral("El nombre de tabla \"%1\" no es válido.").arg(tabla));
        sql.replace(QLatin1String("{tabla}"), tabla);
    }
    if (sql.contains(QLatin1String("{orden}"))) {
        if (!esOrden(orden))
            throw NombreInvalido(QStringLiteral("El orden \"%1\" no es válido.").arg(orden));
        sql.replace(QLatin1String("{orden}"), orden);
    }
    for (qsizetype i = sql.indexOf(QLatin1String("{t:")); i >= 0; i = sql.indexOf(QLatin1String("{t:"))) {
        const qsizetype fin = sql.indexOf(u'}', i);
        const QString codigo = sql.mid(i + 3, fin - i - 3);
        sql.replace(i, fin - i + 1, nombreTabla(codigo));
    }
    const QString cond = s.condicion.trimmed();
    sql.replace(QLatin1String("{cond}"), cond.isEmpty() ? QString() : decl_.envoltura.arg(cond));
    sql.replace(QLatin1String("{filtro}"), s.filtro);
    return sql;
}

bool TdSelFrame::ejecuta(const QString& plantilla, bool busqueda, const QString& formatoError)
{
    ultimaPlantilla_ = plantilla;
    ultimaBusqueda_ = busqueda;
    modelo_->cierra();
    q_->close();
    try {
        if (tr_->inTransaction()) tr_->commit();
        sel::Sentencia s;
        if (busqueda && buscador_) {
            CondicionPalabras c = condicionPalabras(buscador_->text(), decl_.buscadas);
            s.condicion = c.sql;
            s.valores = std::move(c.valores);
        }
        preparaSentencia(s, busqueda);
        const QString sql = arma(plantilla, s);
        q_->setSQL(sql);
        for (const auto& [nombre, valor] : s.valores)
            if (q_->hasParam(nombre)) q_->paramByName(nombre).set(valor);
        if (bitacora()) bitacora()(sql);
        modelo_->abre();
    } catch (const FbError& e) {
        modelo_->cierra();
        informaError(formatoError, e.mensaje());
        return false;
    } catch (const NombreInvalido& e) {
        informaError(formatoError, e.mensaje);
        return false;
    } catch (const std::exception& e) {  // a table code the settings do not know
        informaError(formatoError, QString::fromUtf8(e.what()));
        return false;
    }
    if (modelo_->rowCount() > 0) {
        grid_->setFilaActual(0);
        if ((!busqueda && (decl_.opciones & sel::MarcaPrimero))
            || (busqueda && (decl_.opciones & sel::MarcaAlBuscar)))
            marcaActual();
    }
    return true;
}

void TdSelFrame::marcaActual()
{
    const int f = grid_->filaActual();
    if (f < 0) return;
    QItemSelectionModel* s = grid_->vista()->selectionModel();
    s->select(modelo_->index(f, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TdSelFrame::alMostrar()
{
    if (property("valdrikMostrado").toBool()) return;  // shown again after "Agregar"
    setProperty("valdrikMostrado", true);
    alMostrarAntes();
    switch (decl_.primera) {
    case sel::Primera::Busqueda: sbBuscarClick(); break;
    case sel::Primera::Lista: aplicaTabla(); break;
    case sel::Primera::Nada: break;
    }
    colocaEnRecordado();
    if (buscador_) buscador_->setFocus();
    else grid_->vista()->setFocus();
}

void TdSelFrame::aplicaTabla()
{
    const QString plantilla = decl_.sentenciaLista.isEmpty() ? decl_.sentencia : decl_.sentenciaLista;
    ejecuta(plantilla, decl_.sentenciaLista.isEmpty(), decl_.errorLista);
    if (!decl_.captionTitulo.isEmpty()) setWindowTitle(decl_.captionTitulo.arg(palabraCaption()));
    if (sbBuscar_) sbBuscar_->setEnabled(decl_.opciones & sel::BuscarNuncaInactivo);
    if (buscador_) buscador_->setFocus();
}

void TdSelFrame::sbBuscarClick()
{
    timer_->stop();
    antesDeBuscar();
    const bool ok = ejecuta(decl_.sentencia, true, decl_.errorBusqueda);
    if (!sbBuscar_) return;
    if (decl_.opciones & sel::BuscarNuncaInactivo)
        sbBuscar_->setEnabled(true);
    else if (decl_.opciones & sel::BuscarSigueSiVacio)
        sbBuscar_->setEnabled(!ok || modelo_->rowCount() == 0);
    else
        sbBuscar_->setEnabled(false);
}

void TdSelFrame::alTeclear()
{
    if (decl_.opciones & sel::SinTecleoAutomatico) {
        sbBuscar_->setEnabled(true);
        return;
    }
    if (!(decl_.opciones & sel::TecleoSoloReinicia)) sbBuscar_->setEnabled(true);
    timer_->start();  // restarts: one search per pause in typing
}

void TdSelFrame::alTimer()
{
    if (decl_.opciones & sel::TimerHabilitaBuscar) sbBuscar_->setEnabled(true);
    sbBuscarClick();
}

void TdSelFrame::mueve(const std::function<void()>& mover)
{
    const bool marcando = decl_.opciones & sel::NavegaMarcando;
    mover();
    if (marcando) marcaActual();
}

void TdSelFrame::EnterExecute()
{
    if (decl_.opciones & sel::EnterSiempreToma) {
        sbTomarClick();
        return;
    }
    if (buscador_ && buscador_->hasFocus()) {
        buscador_->selectAll();
        if (sbBuscar_->isEnabled()) {
            sbBuscarClick();
            return;
        }
    }
    sbTomarClick();
}

void TdSelFrame::EscExecute()
{
    if (mdi_) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
        return;
    }
    reject();
}

void TdSelFrame::reject()
{
    timer_->stop();
    PantallaModal::reject();
}

void TdSelFrame::sbTomarClick()
{
    QList<int> filas;
    if (grid_->seleccionMultiple()) {
        filas = grid_->filasSeleccionadas();
    } else if (filaActual() >= 0) {
        filas << filaActual();
    }
    // Nothing to take: no current row (an empty or failed list) or no row selected.
    if (filas.isEmpty()) return;

    const QString previo = seleccion;
    const bool texto = decl_.opciones & sel::CodigoTexto;
    if (grid_->seleccionMultiple()) {
        if (decl_.columnas.empty()) return;
        const int col = std::clamp(decl_.columnaMultiple, 0, int(decl_.columnas.size()) - 1);
        const QString campo = decl_.columnas.at(col).campo;
        for (int f : filas) {
            if (!seleccion.isEmpty()) seleccion += u',';
            seleccion += textoCodigo(modelo_->valor(f, campo), texto);
        }
    } else {
        seleccion = textoCodigo(modelo_->valor(filas.front(), decl_.campoCodigo), texto);
    }
    if (!alTomar(filas)) {
        seleccion = previo;
        return;
    }
    const int actual = filaActual();
    if (actual >= 0) modelo_->posiciona(actual);  // the caller reads the chosen row's fields
    recuerda();
    cierraConUno();
}

void TdSelFrame::cierraConUno()
{
    timer_->stop();
    if (!mdi_) accept();
}

void TdSelFrame::recuerda()
{
    if (decl_.memoriaClave.isEmpty() || grid_->seleccionMultiple()) return;
    try {
        TIniFirebird(EmpresaActual, db_, SistemaActual).WriteString(decl_.memoriaSeccion, decl_.memoriaClave, seleccion);
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    }
}

void TdSelFrame::colocaEnRecordado()
{
    if (decl_.memoriaClave.isEmpty()) return;
    QString ultimo;
    try {
        ultimo = TIniFirebird(EmpresaActual, db_, SistemaActual).ReadString(decl_.memoriaSeccion, decl_.memoriaClave, QString());
    } catch (const FbError&) {
        return;  // no memory: the list stays on its first row
    }
    const int col = modelo_->columnaDeCampo(decl_.campoCodigo);
    if (ultimo.isEmpty() || col < 0) return;
    for (int desde = 0;;) {
        const int f = modelo_->localiza(col, ultimo, desde);
        if (f < 0) return;
        if (modelo_->data(modelo_->index(f, col)).toString() == ultimo) {
            grid_->setFilaActual(f);
            return;
        }
        desde = f + 1;
    }
}

QString TdSelFrame::captionMantenimiento() const
{
    return titulo.isEmpty() ? QString() : QStringLiteral("Mantenimiento a %1").arg(titulo);
}

void TdSelFrame::agregarClick()
{
    if (!agregarVisible()) return;
    std::unique_ptr<QObject> objeto(RegistroClases::instancia().creaClase(decl_.agregar, this));
    auto* m = dynamic_cast<MantenimientoCatalogo*>(objeto.get());
    if (!m) return;
    QDialog* d = m->dialogo();
    m->setTabla(tabla);
    const QString caption = captionMantenimiento();
    if (!caption.isEmpty()) d->setWindowTitle(caption);
    preparaMantenimiento(*m);
    // A modal look-up steps aside while the screen is open; hiding it through QDialog would
    // end its own modal run, so only the window is hidden.
    const bool oculta = (decl_.opciones & sel::OcultaAlAgregar) && !mdi_ && isVisible();
    if (oculta) QWidget::setVisible(false);
    d->exec();
    if (oculta) QWidget::setVisible(true);
    try {
        if (ConjuntoDatos* c = m->conjunto())
            if (c->transaction().inTransaction()) c->transaction().commit();
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    }
    objeto.reset();
    // The same statement again, so a row just added appears under the last search.
    ejecuta(ultimaPlantilla_.isEmpty() ? decl_.sentencia : ultimaPlantilla_, ultimaBusqueda_,
            ultimaBusqueda_ ? decl_.errorBusqueda : decl_.errorLista);
    if (modelo_->rowCount() > 0 && (decl_.opciones & (sel::MarcaPrimero | sel::MarcaAlBuscar)))
        marcaActual();
}

void TdSelFrame::hospeda(TdSelFrame* t)
{
    t->mdi_ = true;
    t->setModal(false);
    if (QMdiArea* a = Pantalla::areaMDI()) {
        QMdiSubWindow* sub = a->addSubWindow(t);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->move(10, 10);
        if (DMValdrik && DMValdrik->pantallasMaximizadas)
            sub->showMaximized();
        else
            sub->showNormal();
        t->show();
        a->setActiveSubWindow(sub);
        return;
    }
    t->setAttribute(Qt::WA_DeleteOnClose);
    t->move(10, 10);
    t->show();
}

void TdSelFrame::traeAlFrente(QWidget* w)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        if (QMdiArea* a = sub->mdiArea()) a->setActiveSubWindow(sub);
        sub->raise();
        return;
    }
    w->raise();
    w->activateWindow();
}
