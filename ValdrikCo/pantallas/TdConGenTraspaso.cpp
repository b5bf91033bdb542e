#include "pantallas/TdConGenTraspaso.h"

#include "comun/ErrorContable.h"
#include "cuentas/ClaveCuenta.h"
#include "helpers/Vldponenombres.h"
#include "pantallas/PantallaContable.h"
#include "pantallas/TdConSelCtas.h"
#include "pantallas/TdSelEjePer.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/thread/Trabajador.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/MapaTeclas.h"
#include "polizas/Polizas.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>

TdConGenTraspaso* dConGenTraspaso = nullptr;

namespace {
const char* const kMesesCortos[] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
QString fechaCorta(int f)
{
    return QStringLiteral("%1/%2/%3")
        .arg(f % 100, 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(kMesesCortos[(f / 100 % 100 + 11) % 12]))
        .arg(f / 10000);
}
QString noRegistrado() { return QStringLiteral("*** NO REGISTRADO ***"); }
}  // namespace

TdConGenTraspaso::TdConGenTraspaso()
{
    auto* v = preparaPantalla(this, dConGenTraspaso, QStringLiteral("Traspaso de Ejercicio"), {900, 620});
    auto* cuerpo = new QHBoxLayout();
    auto* nav = new QListWidget(this);
    nav->setObjectName(QStringLiteral("dxNBGenerales"));
    nav->addItems({QStringLiteral("Configuración"), QStringLiteral("Generación"), QStringLiteral("Resultado")});
    nav->setMaximumWidth(160);
    cuerpo->addWidget(nav);
    paginas = new QStackedWidget(this);
    cuerpo->addWidget(paginas, 1);
    v->addLayout(cuerpo, 1);

    // settings
    auto* config = new QWidget(paginas);
    auto* cf = new QFormLayout(config);
    auto fila = [&](QWidget* campo, QLabel* etiqueta) {
        auto* w = new QWidget(config);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(campo);
        if (etiqueta) h->addWidget(etiqueta, 1);
        return w;
    };
    cxCuenta = new EditBusqueda(config);
    cxCuenta->setObjectName(QStringLiteral("cxCuenta"));
    cxCuenta->setToolTip(QStringLiteral("Cuenta de balance a la cual se va a transferir el concepto de Resultado del Ejercicio."));
    cxLCuenta = new QLabel(noRegistrado(), config);
    cxOriEjercicio = new EditBusqueda(config);
    cxOriEjercicio->setObjectName(QStringLiteral("cxOriEjercicio"));
    cxLOriEjercicio = new QLabel(config);
    cxSigEjercicio = new EditBusqueda(config);
    cxSigEjercicio->setObjectName(QStringLiteral("cxSigEjercicio"));
    cxLSigEjercicio = new QLabel(config);
    cxTipoPoliza = new EditBusqueda(config);
    cxTipoPoliza->setObjectName(QStringLiteral("cxTipoPoliza"));
    enlazaTipoPoliza(cxTipoPoliza);
    cxTipoPoliza->setToolTip(QStringLiteral("Tipo de poliza a generar con el resultado del ejercicio."));
    cxSobreEscribir = new QCheckBox(QStringLiteral("Sobreescribir poliza."), config);
    cxSobreEscribir->setObjectName(QStringLiteral("cxSobreEscribir"));
    cxCtasOrden = new QCheckBox(QStringLiteral("Incluir cuentas de orden en la poliza."), config);
    cxCtasOrden->setObjectName(QStringLiteral("cxCtasOrden"));
    cxConcepto = new QLineEdit(config);
    cxConcepto->setObjectName(QStringLiteral("cxConcepto"));
    cxConcepto->setMaxLength(80);
    cxObserv = new QPlainTextEdit(config);
    cxObserv->setObjectName(QStringLiteral("cxObserv"));
    cf->addRow(QStringLiteral("Cuenta Balance del Ejercicio:"), fila(cxCuenta, cxLCuenta));
    cf->addRow(QStringLiteral("Ejercicio Origen:"), fila(cxOriEjercicio, cxLOriEjercicio));
    cf->addRow(QStringLiteral("Ejercicio destino:"), fila(cxSigEjercicio, cxLSigEjercicio));
    auto* grupo = new QGroupBox(QStringLiteral("Poliza de Apertura"), config);
    auto* gf = new QFormLayout(grupo);
    gf->addRow(QStringLiteral("Tipo de Poliza:"), cxTipoPoliza);
    gf->addRow(cxSobreEscribir);
    gf->addRow(cxCtasOrden);
    gf->addRow(QStringLiteral("Concepto Poliza:"), cxConcepto);
    gf->addRow(QStringLiteral("Observaciones:"), cxObserv);
    cf->addRow(grupo);
    bSiguiente = new QPushButton(QStringLiteral("Siguiente >>"), config);
    bSiguiente->setObjectName(QStringLiteral("bSiguiente"));
    cf->addRow(bSiguiente);
    paginas->addWidget(config);

    // generation
    auto* gen = new QGroupBox(QStringLiteral("Generación de Traspaso"), paginas);
    auto* gv = new QVBoxLayout(gen);
    bGenerar = new QPushButton(QStringLiteral("Cerrar Ejercicio actual y Generar poliza de Apertura de siguiente Ejercicio"), gen);
    bGenerar->setObjectName(QStringLiteral("bGenerar"));
    cxMensajes = new QListWidget(gen);
    cxMensajes->setObjectName(QStringLiteral("cxMensajes"));
    gv->addWidget(bGenerar);
    gv->addWidget(cxMensajes, 1);
    paginas->addWidget(gen);

    // result
    auto* res = new QGroupBox(QStringLiteral("Aplicación de Traspaso"), paginas);
    auto* rv = new QVBoxLayout(res);
    auto* rl = new QHBoxLayout();
    rl->addWidget(new QLabel(QStringLiteral("Poliza generada:"), res));
    cxPolizaGenerada = new QLabel(QStringLiteral("---"), res);
    cxPolizaGenerada->setObjectName(QStringLiteral("cxPolizaGenerada"));
    rl->addWidget(cxPolizaGenerada, 1);
    rv->addLayout(rl);
    modeloResultado = new QStandardItemModel(this);
    cxGridResultado = gridRenglonesPoliza(res, modeloResultado);
    cxGridResultado->setObjectName(QStringLiteral("cxGridResultado"));
    cxGridResultado->vista()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rv->addWidget(cxGridResultado, 1);
    paginas->addWidget(res);

    panelEstado = new QLabel(this);
    v->addWidget(panelEstado);

    connect(nav, &QListWidget::currentRowChanged, this, &TdConGenTraspaso::muestraPagina);
    connect(bSiguiente, &QPushButton::clicked, this, &TdConGenTraspaso::bSiguienteClick);
    connect(bGenerar, &QPushButton::clicked, this, &TdConGenTraspaso::bGenerarClick);
    connect(cxCuenta, &QLineEdit::editingFinished, this, &TdConGenTraspaso::cxCuentaExit);
    connect(cxOriEjercicio, &QLineEdit::editingFinished, this, [this] { nombreEjercicio(cxOriEjercicio, cxLOriEjercicio); });
    connect(cxSigEjercicio, &QLineEdit::editingFinished, this, [this] { nombreEjercicio(cxSigEjercicio, cxLSigEjercicio); });
    cxCuenta->setSelector([this]() -> std::optional<EditBusqueda::Eleccion> {
        TdConSelCtas sel(this);
        if (sel.exec() != PantallaModal::Ok) return std::nullopt;
        const int n[5] = {sel.CtaMayor, sel.SubCta, sel.SSubCta, sel.SSSubCta, sel.SubCta05};
        QString texto = QString::number(n[0]);
        for (int i = 1; i < 5 && n[i] != 0; ++i) texto += QLatin1Char('-') + QString::number(n[i]);
        cxLCuenta->setText(sel.dameNombreCompleto(n[0], n[1], n[2], n[3], n[4], 0, 0, 0, 0, 0));
        return EditBusqueda::Eleccion{texto, QString()};
    });
    for (auto [e, l] : {std::pair{cxOriEjercicio, cxLOriEjercicio}, std::pair{cxSigEjercicio, cxLSigEjercicio}})
        e->setSelector([this, l = l]() -> std::optional<EditBusqueda::Eleccion> {
            TdSelEjePer sel(this);
            sel.Periodo = 0;
            if (sel.exec() != PantallaModal::Ok) return std::nullopt;
            l->setText(sel.Nombre);
            return EditBusqueda::Eleccion{QString::number(sel.Ejercicio), QString()};
        });
    teclas()->setEsc(MapaTeclas::Accion::Anterior);
    teclas()->setTecla(cxCuenta, Qt::Key_Escape, MapaTeclas::Accion::Cierra);
}

TdConGenTraspaso::~TdConGenTraspaso() { esperaFin(); }

void TdConGenTraspaso::alMostrar()
{
    muestraPagina(0);
    cxCuenta->setFocus();
}

void TdConGenTraspaso::muestraPagina(int pagina)
{
    paginas->setCurrentIndex(std::clamp(pagina, 0, 2));
    if (pagina == 0) cxCuenta->setFocus();
    if (pagina == 1) bGenerar->setFocus();
}

OpcionesTraspaso TdConGenTraspaso::opciones() const
{
    OpcionesTraspaso op;
    op.cuenta = OpcionesTraspaso::cuentaDeTexto(cxCuenta->text());
    op.origen = cxOriEjercicio->text().trimmed().toInt();
    op.destino = cxSigEjercicio->text().trimmed().toInt();
    op.tipo = cxTipoPoliza->text().trimmed();
    op.sobreEscribir = cxSobreEscribir->isChecked();
    op.cuentasOrden = cxCtasOrden->isChecked();
    op.concepto = cxConcepto->text().trimmed().toUpper();
    op.observ = cxObserv->toPlainText().trimmed().toUpper();
    return op;
}

void TdConGenTraspaso::nombreEjercicio(EditBusqueda* e, QLabel* l)
{
    const auto [ini, fin] = TraspasoEjercicio(*DMValdrik->IBBasesD1, instal).fechasEjercicio(e->text().trimmed().toInt());
    if (ini == 0 && fin == 0) {
        l->setText(noRegistrado());
        return;
    }
    FbTransaction tr(*DMValdrik->IBBasesD1, FbTransaction::Modo::SoloLectura);
    FbQuery q(*DMValdrik->IBBasesD1, &tr);
    q.setSQL(QStringLiteral("select Nombre from %1 where Codigo = :e and Periodo = 0")
                 .arg(instal.nombreTabla(QStringLiteral("CONCE_"))));
    q.paramByName(QStringLiteral("e")).setInteger(e->text().trimmed().toInt());
    q.open();
    l->setText(q.eof() ? noRegistrado() : q.field(0).asString());
}

void TdConGenTraspaso::cxCuentaExit()
{
    const auto c = OpcionesTraspaso::cuentaDeTexto(cxCuenta->text());
    QString nombre;
    bool existe = false;
    try {
        FbTransaction tr(*DMValdrik->IBBasesD1, FbTransaction::Modo::SoloLectura);
        FbQuery q(*DMValdrik->IBBasesD1, &tr);
        QStringList cond;
        for (int i = 0; i < 10; ++i) cond << QStringLiteral("%1 = :c%2").arg(ClaveCuenta::columnas()[i]).arg(i);
        q.setSQL(QStringLiteral("select Nombre from %1 where %2")
                     .arg(instal.nombreTabla(QStringLiteral("CONCU_")), cond.join(QStringLiteral(" and "))));
        for (int i = 0; i < 10; ++i) q.paramByName(QStringLiteral("c%1").arg(i)).setInteger(c[i]);
        q.open();
        existe = !q.eof();
        if (existe) nombre = q.field(0).asString();
    } catch (const FbError&) {
    }
    cxLCuenta->setText(existe ? nombre : noRegistrado());
    if (!cxCuenta->text().trimmed().isEmpty() && !existe) {
        mensajes::advierte(QStringLiteral("La Cuenta Contable No Existe"));
        cxCuenta->setFocus();
    }
}

void TdConGenTraspaso::bSiguienteClick()
{
    const auto c = OpcionesTraspaso::cuentaDeTexto(cxCuenta->text());
    FbQuery q(*DMValdrik->IBBasesD1);
    cPNombres nombres(q, instal);
    if (nombres.esTieneSubNivel(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9])) {
        mensajes::advierte(QStringLiteral("La Cuenta Contable no es de Ultimo Nivel"));
        cxCuenta->setFocus();
        return;
    }
    muestraPagina(1);
}

void TdConGenTraspaso::agrega(const QString& linea)
{
    cxMensajes->addItem(linea);
    cxMensajes->scrollToBottom();
}

void TdConGenTraspaso::bGenerarClick()
{
    if (trabajador_) {
        if (mensajes::muestra(QStringLiteral("¿Está Seguro de Cancelar el Proceso?"), QStringLiteral("Cancelando..."),
                              mensajes::Tipo::Pregunta, mensajes::Botones::SiNo, this) == mensajes::Si &&
            trabajador_)
            trabajador_->cancela();
        return;
    }
    cxMensajes->clear();
    agrega(QStringLiteral("--- Validando datos de configuración ----"));
    const OpcionesTraspaso op = opciones();
    TraspasoEjercicio t(*DMValdrik->IBBasesD1, instal);
    if (const auto r = t.valida(op, cxCuenta->text().trimmed().isEmpty())) {
        if (!r->linea.isEmpty()) agrega(r->linea);
        mensajes::advierte(r->mensaje, r->titulo);
        return;
    }
    bool reemplaza = false;
    const auto existentes = t.aperturasExistentes(op.destino);
    if (!existentes.empty()) {
        const ClavePoliza& k = existentes.front();
        agrega(QStringLiteral("*** Ya existe una poliza de apertura: %1%2 del dia %3")
                   .arg(k.tipo.trimmed())
                   .arg(k.numero)
                   .arg(fechaCorta(k.fecha)));
        if (!op.sobreEscribir) {
            mensajes::advierte(QStringLiteral("Atención, ya existe una poliza de apertura para el siguiente ejercicio indicado."),
                               QStringLiteral("Ya existe Poliza"));
            return;
        }
        if (mensajes::muestra(QStringLiteral("Atención, ya existe una poliza de apertura para el siguiente ejercicio "
                                             "indicado, ¿Desea sobreescribirla?"),
                              QStringLiteral("Confirmación: Acción IRRECUPERABLE"), mensajes::Tipo::Pregunta,
                              mensajes::Botones::SiNo, this) != mensajes::Si) {
            mensajes::informa(QStringLiteral("Acción cancelada, poliza de apertura no aplicada."), QStringLiteral("Valdrik"));
            return;
        }
        reemplaza = true;
    }
    agrega(QStringLiteral("--- Validación terminada ----"));

    const QString nombre = DMValdrik->IBBasesD1->databaseName();
    const QString usuario = DMValdrik->IBBasesD1->userName();
    const QString clave = DMValdrik->IBBasesD1->password();
    generada_ = {};
    errorGeneracion_.clear();
    bGenerar->setText(QStringLiteral("Cancelar"));
    auto* w = new Trabajador(
        [this, op, reemplaza, nombre, usuario, clave](Trabajador& yo) {
            FbDatabase propia;
            propia.setDatabaseName(nombre);
            if (!usuario.isEmpty()) propia.setUserName(usuario);
            propia.setPassword(clave);
            try {
                propia.open();
                TraspasoEjercicio g(propia, instal);
                generada_ = g.genera(op, reemplaza, [&yo](const QString& s) { yo.avisa(s); },
                                     [&yo] { return yo.cancelado(); });
            } catch (const ErrorContable& e) {
                errorGeneracion_ = e.mensaje();
            } catch (const FbError& e) {
                errorGeneracion_ = e.mensaje();
            }
            propia.close();
        },
        this);
    trabajador_ = w;
    connect(w, &Trabajador::aviso, this, &TdConGenTraspaso::agrega);
    connect(w, &Trabajador::terminado, this, &TdConGenTraspaso::alTerminar);
    w->inicia();
}

void TdConGenTraspaso::alTerminar(bool ok, const QString& error)
{
    Trabajador* w = trabajador_;
    trabajador_ = nullptr;
    bGenerar->setText(QStringLiteral("Cerrar Ejercicio actual y Generar poliza de Apertura de siguiente Ejercicio"));
    if (w) w->deleteLater();
    const QString falla = !errorGeneracion_.isEmpty() ? errorGeneracion_ : (ok ? QString() : error);
    if (!falla.isEmpty() || generada_.numero == 0) {
        agrega(QStringLiteral("*** %1").arg(falla.isEmpty() ? QStringLiteral("Proceso cancelado por el usuario") : falla));
        mensajes::advierte(QStringLiteral("No se generó la poliza de apertura; el ejercicio destino quedó como estaba. %1")
                               .arg(falla),
                           QStringLiteral("Valdrik"));
        return;
    }
    muestraResultado(generada_);
    agrega(QStringLiteral("--- Proceso terminado ---"));
    muestraPagina(2);
}

void TdConGenTraspaso::muestraResultado(const ClavePoliza& k)
{
    cxPolizaGenerada->setText(QStringLiteral("Poliza de Apertura %1%2 con fecha %3")
                                  .arg(k.tipo.trimmed())
                                  .arg(k.numero)
                                  .arg(fechaCorta(k.fecha)));
    const auto lineas = Polizas(*DMValdrik->IBBasesD1, instal).renglones(k);
    modeloResultado->setRowCount(0);
    for (const RenglonPoliza& l : lineas) {
        const int r = modeloResultado->rowCount();
        modeloResultado->insertRow(r);
        auto celda = [&](int c) {
            auto* it = new QStandardItem();
            modeloResultado->setItem(r, c, it);
            return it;
        };
        for (int i = 0; i < 5; ++i) ponNivelRenglon(celda(i), i, l.cuenta[i]);
        celda(renglonesgrid::Concepto)->setText(l.concepto);
        // each line shows its amount on its own side only
        if (l.tMovto == "D") ponImporteRenglon(celda(renglonesgrid::Cargos), l.cargos);
        if (l.tMovto == "H") ponImporteRenglon(celda(renglonesgrid::Abonos), l.abonos);
    }
}

void TdConGenTraspaso::esperaFin()
{
    // The worker's reports are posted to it: delivering them runs the end handler.
    if (Trabajador* t = trabajador_) {
        t->espera();
        QCoreApplication::sendPostedEvents(t);
    }
}

void TdConGenTraspaso::closeEvent(QCloseEvent* evento)
{
    if (trabajador_) {
        trabajador_->cancela();
        esperaFin();
    }
    Pantalla::closeEvent(evento);
}
