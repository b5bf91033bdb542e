#include "TdEmpresas.h"

#include "IniPrograma.h"
#include "SesionEmpresa.h"
#include "Skins.h"
#include "TdEmpCnf.h"
#include "TdMain03.h"
#include "platform/crypto/ClaveSalada.h"
#include "platform/ini/IniFile.h"
#include "platform/memtable/TablaMemoria.h"
#include "platform/ui/Mensajes.h"
#include "runtime/TDMValdrik.h"
#include "runtime/THModulos.h"
#include "runtime/TdConectando.h"
#include "platform/thread/Trabajador.h"
#include "settings/Vldinsta.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

TdEmpresas* dEmpresas = nullptr;

namespace {

constexpr int kColNombre = 0;
constexpr int kColUsuarios = 3;
constexpr int kColConfiguracion = 4;

QLineEdit* campoMayusculas(QWidget* padre)
{
    auto* e = new QLineEdit(padre);
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        const QString m = t.toUpper();
        if (m != t) {
            const int pos = e->cursorPosition();
            e->setText(m);
            e->setCursorPosition(pos);
        }
    });
    return e;
}

}  // namespace

TdEmpresas::TdEmpresas(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dEmpresas"));
    setWindowTitle(QStringLiteral("Valdrik - Empresas"));
    dxMDEmpresas = new TablaMemoria(this);
    dxMDEmpresas->setObjectName(QStringLiteral("dxMDEmpresas"));
    dxMDEmpresas->agregaColumna(QStringLiteral("NomEmpresa"), TipoCampo::Texto, 255);
    dxMDEmpresas->agregaColumna(QStringLiteral("RazonSocial"), TipoCampo::Texto, 255);
    dxMDEmpresas->agregaColumna(QStringLiteral("RFCFiscal"), TipoCampo::Texto, 20);
    dxMDEmpresas->agregaColumna(QStringLiteral("Usuarios"), TipoCampo::Texto, 10);
    dxMDEmpresas->agregaColumna(QStringLiteral("Configuracion"), TipoCampo::Texto, 10);
    dxMDEmpresas->agregaColumna(QStringLiteral("Indice"), TipoCampo::Entero);
    dxMDEmpresas->agregaColumna(QStringLiteral("EmpDBServidor"), TipoCampo::Texto, 80);
    dxMDEmpresas->agregaColumna(QStringLiteral("EmpDBBaseDatos"), TipoCampo::Texto, 256);
    dxMDEmpresas->open();
    carpetaModulos = QCoreApplication::applicationDirPath();
    construye();
    if (!dEmpresas) dEmpresas = this;
}

TdEmpresas::~TdEmpresas()
{
    if (dEmpresas == this) dEmpresas = nullptr;
}

void TdEmpresas::construye()
{
    auto* raiz = new QVBoxLayout(this);
    auto* cuerpo = new QHBoxLayout();
    raiz->addLayout(cuerpo, 1);

    auto* izquierda = new QVBoxLayout();
    izquierda->addWidget(new QLabel(QStringLiteral("Empresas:"), this));
    cxGrid1 = new QTableView(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    modelo_ = new ModeloTablaMemoria(dxMDEmpresas, this);
    cxGrid1->setModel(modelo_);
    cxGrid1->horizontalHeader()->hide();
    cxGrid1->verticalHeader()->hide();
    cxGrid1->setShowGrid(false);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->verticalHeader()->setDefaultSectionSize(58);
    for (int c = 0; c < dxMDEmpresas->columnCount(); ++c)
        if (c != kColNombre && c != kColUsuarios && c != kColConfiguracion) cxGrid1->hideColumn(c);
    cxGrid1->horizontalHeader()->moveSection(kColConfiguracion, kColUsuarios);
    cxGrid1->horizontalHeader()->setSectionResizeMode(kColNombre, QHeaderView::Stretch);
    cxGrid1->horizontalHeader()->resizeSection(kColUsuarios, 40);
    cxGrid1->horizontalHeader()->resizeSection(kColConfiguracion, 40);
    QFont negrita = cxGrid1->font();
    negrita.setBold(true);
    cxGrid1->setFont(negrita);
    izquierda->addWidget(cxGrid1, 1);
    auto* vacia = new QLabel(QStringLiteral("<No hay Empresas Registradas>"), cxGrid1->viewport());
    vacia->setObjectName(QStringLiteral("etiquetaSinEmpresas"));
    vacia->move(12, 12);
    vacia->adjustSize();
    auto actualizaVacia = [this, vacia] { vacia->setVisible(dxMDEmpresas->isEmpty()); };
    connect(modelo_, &QAbstractItemModel::modelReset, this, actualizaVacia);
    connect(modelo_, &QAbstractItemModel::rowsInserted, this, actualizaVacia);
    connect(modelo_, &QAbstractItemModel::rowsRemoved, this, actualizaVacia);

    auto* botones = new QHBoxLayout();
    cxAddEmpresa = new QToolButton(this);
    cxAddEmpresa->setObjectName(QStringLiteral("cxAddEmpresa"));
    cxAddEmpresa->setText(QStringLiteral("+"));
    cxAddEmpresa->setToolTip(QStringLiteral("Agregar Empresa"));
    cxDelEmpresa = new QToolButton(this);
    cxDelEmpresa->setObjectName(QStringLiteral("cxDelEmpresa"));
    cxDelEmpresa->setText(QStringLiteral("−"));
    cxDelEmpresa->setToolTip(QStringLiteral("Borrar Empresa"));
    cxButton8 = new QToolButton(this);
    cxButton8->setObjectName(QStringLiteral("cxButton8"));
    cxButton8->setText(QStringLiteral("Apariencia"));
    cxButton8->setPopupMode(QToolButton::InstantPopup);
    dxBarPopupMenu1 = new QMenu(cxButton8);
    dxBarPopupMenu1->setObjectName(QStringLiteral("dxBarPopupMenu1"));
    for (const QString& s : skins::menu()) {
        QAction* a = dxBarPopupMenu1->addAction(s);
        a->setObjectName(QStringLiteral("dxBBSkins") + s);
        connect(a, &QAction::triggered, this, [this, s] { dxBBSkinsBlackClick(s); });
    }
    cxButton8->setMenu(dxBarPopupMenu1);
    botones->addWidget(cxAddEmpresa);
    botones->addWidget(cxDelEmpresa);
    botones->addStretch();
    botones->addWidget(cxButton8);
    izquierda->addLayout(botones);
    cuerpo->addLayout(izquierda, 3);

    auto* derecha = new QVBoxLayout();
    cxImage1 = new QLabel(QStringLiteral("Valdrik"), this);
    cxImage1->setObjectName(QStringLiteral("cxImage1"));
    cxImage1->setFixedSize(150, 150);
    cxImage1->setAlignment(Qt::AlignCenter);
    QFont logo = cxImage1->font();
    logo.setPixelSize(30);
    logo.setBold(true);
    cxImage1->setFont(logo);
    derecha->addWidget(cxImage1, 0, Qt::AlignHCenter);
    lRFCFiscal = new QLabel(this);
    lRFCFiscal->setObjectName(QStringLiteral("lRFCFiscal"));
    lRFCFiscal->setAlignment(Qt::AlignCenter);
    QFont f15 = lRFCFiscal->font();
    f15.setPixelSize(15);
    lRFCFiscal->setFont(f15);
    lEmpresa = new QLabel(this);
    lEmpresa->setObjectName(QStringLiteral("lEmpresa"));
    lEmpresa->setAlignment(Qt::AlignCenter);
    lEmpresa->setWordWrap(true);
    QFont f24 = lEmpresa->font();
    f24.setPixelSize(24);
    lEmpresa->setFont(f24);
    derecha->addWidget(lRFCFiscal);
    derecha->addWidget(lEmpresa);
    derecha->addWidget(new QLabel(QStringLiteral("Usuario:"), this));
    vUsuario = campoMayusculas(this);
    vUsuario->setObjectName(QStringLiteral("vUsuario"));
    derecha->addWidget(vUsuario);
    derecha->addWidget(new QLabel(QStringLiteral("Password:"), this));
    auto* filaClave = new QHBoxLayout();
    vClave = campoMayusculas(this);
    vClave->setObjectName(QStringLiteral("vClave"));
    vClave->setEchoMode(QLineEdit::Password);
    vClave->installEventFilter(this);
    vEntrar = new QPushButton(QStringLiteral("Entrar"), this);
    vEntrar->setObjectName(QStringLiteral("vEntrar"));
    vEntrar->setAutoDefault(false);
    vEntrar->setStyleSheet(QStringLiteral("QPushButton { background: #3c9a3c; color: white; "
                                          "font-weight: bold; padding: 4px 14px; }"
                                          "QPushButton:disabled { background: #9bbf9b; }"));
    filaClave->addWidget(vClave, 1);
    filaClave->addWidget(vEntrar);
    derecha->addLayout(filaClave);
    dxLCIProgresoCarga = new QWidget(this);
    dxLCIProgresoCarga->setObjectName(QStringLiteral("dxLCIProgresoCarga"));
    auto* lp = new QVBoxLayout(dxLCIProgresoCarga);
    lp->setContentsMargins(0, 0, 0, 0);
    vProgresoCarga = new QProgressBar(dxLCIProgresoCarga);
    vProgresoCarga->setObjectName(QStringLiteral("vProgresoCarga"));
    vProgresoCarga->setRange(0, 0);
    vProgresoCarga->setFormat(QStringLiteral("Cargando Modulos..."));
    vProgresoCarga->setTextVisible(true);
    lp->addWidget(vProgresoCarga);
    derecha->addWidget(dxLCIProgresoCarga);
    derecha->addStretch();
    cuerpo->addLayout(derecha, 2);

    dxStatusBar1 = new QStatusBar(this);
    dxStatusBar1->setObjectName(QStringLiteral("dxStatusBar1"));
    for (int i = 0; i < 4; ++i) {
        panelesEstado[i] = new QLabel(dxStatusBar1);
        dxStatusBar1->addWidget(panelesEstado[i], i == 3 ? 1 : 0);
    }
    raiz->addWidget(dxStatusBar1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    Timer1->setSingleShot(false);

    connect(Timer1, &QTimer::timeout, this, [this] { protege([this] { Timer1Timer(); }); });
    connect(cxAddEmpresa, &QToolButton::clicked, this, [this] { protege([this] { cxButton2Click(); }); });
    connect(cxDelEmpresa, &QToolButton::clicked, this, [this] { protege([this] { cxButton4Click(); }); });
    connect(vEntrar, &QPushButton::clicked, this, [this] { protege([this] { vEntrarClick(); }); });
    connect(cxGrid1, &QTableView::doubleClicked, this, [this] { cxGrid1DBTableView1CellDblClick(); });
    connect(cxGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& actual) {
                if (cargandoGrid_ || !actual.isValid()) return;
                dxMDEmpresas->setRecNo(actual.row() + 1);
                dxMDEmpresasAfterScroll();
                ponBotonesFila();
            });
    resize(860, 520);
}

void TdEmpresas::protege(const std::function<void()>& f)
{
    // The standard error box of the event loop: the dialog stays and the user goes on.
    try {
        f();
    } catch (const std::exception& e) {
        mensajes::error(textoDeError(e));
    }
}

void TdEmpresas::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // After the window is up, so that an empty list can open the configuration on top.
    QMetaObject::invokeMethod(this, [this] { protege([this] { FormShow(); }); }, Qt::QueuedConnection);
}

bool TdEmpresas::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == vClave && evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            protege([this] { vClaveKeyDown(13); });
            return true;  // never the dialog's default button
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TdEmpresas::FormShow()
{
    LeeEmpresas();
    if (dxMDEmpresas->isEmpty()) cxButton2Click();
    const IniFile ini(archivoIniPrograma());
    const QString estacion = iniprograma::seccionEstacion();
    vUsuario->setText(ini.ReadString(estacion, QStringLiteral("Usuario"), QStringLiteral("ADMIN")));
    vClave->setFocus();
    aplicarSkin(ini.ReadString(estacion, QStringLiteral("Skin"), QStringLiteral("Sharp")));
    panelesEstado[3]->setText(QStringLiteral("%1.%2").arg(asRelease, QStringLiteral("12")));
    vEntrar->setEnabled(false);
    dxLCIProgresoCarga->show();
    Timer1->start();
}

void TdEmpresas::Timer1Timer()
{
    Timer1->stop();
    auto* cargador = new THModulos();
    cargador->carpeta = carpetaModulos;
    cargador->OnModuloActivado = [this](THModulos* t, const QString& m, const QString& msg, bool c) {
        cargaModulosActivado(t, m, msg, c);
    };
    cargador->OnCargaFinalizada = [this](THModulos* t) { cargaTerminada(t); };
    cargador->setFreeOnTerminate(true);
    cargador->start();
}

void TdEmpresas::cargaModulosActivado(THModulos*, const QString&, const QString& mensaje, bool)
{
    if (!mensaje.trimmed().isEmpty())
        mensajes::muestra(mensaje, QStringLiteral("Error de Instalación"), mensajes::Tipo::Advertencia,
                          mensajes::Botones::Ok, this);
}

void TdEmpresas::cargaTerminada(THModulos*)
{
    vEntrar->setEnabled(true);
    dxLCIProgresoCarga->hide();
}

void TdEmpresas::ShowMessageEmpresas(const QString& texto) { mensajes::informa(texto); }

void TdEmpresas::LeeEmpresas()
{
    int seleccion = -1;
    const QVector<iniprograma::Empresa> lista = iniprograma::leeEmpresas(&seleccion);
    cargandoGrid_ = true;
    dxMDEmpresas->close();
    dxMDEmpresas->open();
    for (const iniprograma::Empresa& e : lista) {
        dxMDEmpresas->append();
        dxMDEmpresas->fieldByName(QStringLiteral("NomEmpresa")).setString(e.nombre);
        dxMDEmpresas->fieldByName(QStringLiteral("RazonSocial")).setString(e.razonSocial);
        dxMDEmpresas->fieldByName(QStringLiteral("RFCFiscal")).setString(e.rfc);
        dxMDEmpresas->fieldByName(QStringLiteral("EmpDBServidor")).setString(e.servidor);
        dxMDEmpresas->fieldByName(QStringLiteral("EmpDBBaseDatos")).setString(e.baseDatos);
        dxMDEmpresas->fieldByName(QStringLiteral("Indice")).setInteger(e.indice);
        dxMDEmpresas->post();
    }
    cargandoGrid_ = false;
    if (!lista.isEmpty()) seleccionaFila(seleccion);
}

void TdEmpresas::seleccionaFila(int fila)
{
    if (fila < 0 || fila >= dxMDEmpresas->recordCount()) return;
    dxMDEmpresas->setRecNo(fila + 1);
    cargandoGrid_ = true;
    cxGrid1->setCurrentIndex(modelo_->index(fila, kColNombre));
    cxGrid1->selectRow(fila);
    cargandoGrid_ = false;
    dxMDEmpresasAfterScroll();
    ponBotonesFila();
}

int TdEmpresas::filaSeleccionada() const
{
    return dxMDEmpresas->isEmpty() ? -1 : dxMDEmpresas->recNo() - 1;
}

void TdEmpresas::ponBotonesFila()
{
    // The two button columns show their buttons on the selected row only.
    if (filaBotones_ >= 0 && filaBotones_ < modelo_->rowCount()) {
        cxGrid1->setIndexWidget(modelo_->index(filaBotones_, kColConfiguracion), nullptr);
        cxGrid1->setIndexWidget(modelo_->index(filaBotones_, kColUsuarios), nullptr);
    }
    filaBotones_ = filaSeleccionada();
    if (filaBotones_ < 0) return;
    auto* conf = new QToolButton();
    conf->setObjectName(QStringLiteral("cxGrid1DBTableView1Configuracion"));
    conf->setText(QStringLiteral("⚙"));
    conf->setToolTip(QStringLiteral("Configuración"));
    auto* usr = new QToolButton();
    usr->setObjectName(QStringLiteral("cxGrid1DBTableView1Usuarios"));
    usr->setText(QStringLiteral("☺"));
    usr->setToolTip(QStringLiteral("Usuarios"));
    connect(conf, &QToolButton::clicked, this,
            [this] { protege([this] { cxGrid1DBTableView1ConfiguracionPropertiesButtonClick(); }); });
    connect(usr, &QToolButton::clicked, this,
            [this] { protege([this] { cxGrid1DBTableView1UsuariosPropertiesButtonClick(); }); });
    cxGrid1->setIndexWidget(modelo_->index(filaBotones_, kColConfiguracion), conf);
    cxGrid1->setIndexWidget(modelo_->index(filaBotones_, kColUsuarios), usr);
}

void TdEmpresas::dxMDEmpresasAfterScroll()
{
    if (cargandoGrid_ || dxMDEmpresas->isEmpty()) return;
    EmpresaActual = dxMDEmpresas->fieldByName(QStringLiteral("NomEmpresa")).asString();
    lRFCFiscal->setText(dxMDEmpresas->fieldByName(QStringLiteral("RFCFiscal")).asString());
    lEmpresa->setText(EmpresaActual);
}

bool TdEmpresas::claveAdministrador()
{
    bool correcta = false;
    if (!dxMDEmpresas->isEmpty()) {
        EmpresaActual = dxMDEmpresas->fieldByName(QStringLiteral("NomEmpresa")).asString();
        correcta = iniprograma::verificaClaveAdministrador(EmpresaActual, vClave->text().toUpper());
    }
    if (!correcta)
        ShowMessageEmpresas(QStringLiteral("Clave de Administrador Incorrecta\nIntentelo de nuevo por favor."));
    return correcta;
}

void TdEmpresas::terminaAccion()
{
    LeeEmpresas();
    vClave->setFocus();
}

void TdEmpresas::abreConfiguracion(const QString& modoTexto, int tab)
{
    TdEmpCnf dialogo(this);
    dialogo.vStatus->setText(modoTexto);
    if (tab >= 0) dialogo.cxPageControl1->setCurrentIndex(tab);
    dialogo.exec();
}

void TdEmpresas::cxButton2Click()
{
    // Once a company exists, adding another is an administrator's act like the others:
    // the key of the selected company is asked for.
    if (!dxMDEmpresas->isEmpty()) {
        const bool ok = claveAdministrador();
        if (!ok) {
            terminaAccion();
            return;
        }
    }
    abreConfiguracion(QStringLiteral("Adicionando..."), -1);
    terminaAccion();
}

void TdEmpresas::cxButton4Click()
{
    if (claveAdministrador()) abreConfiguracion(QStringLiteral("Borrando..."), -1);
    terminaAccion();
}

void TdEmpresas::cxGrid1DBTableView1ConfiguracionPropertiesButtonClick()
{
    if (claveAdministrador()) abreConfiguracion(QStringLiteral("Modificando..."), 0);
    terminaAccion();
}

void TdEmpresas::cxGrid1DBTableView1UsuariosPropertiesButtonClick()
{
    if (claveAdministrador()) abreConfiguracion(QStringLiteral("Modificando..."), 2);
    terminaAccion();
}

void TdEmpresas::cxGrid1DBTableView1CellDblClick()
{
    vClave->selectAll();
    vClave->setFocus();
}

void TdEmpresas::dxBBSkinsBlackClick(const QString& skin) { aplicarSkin(skin); }

void TdEmpresas::aplicarSkin(const QString& nombre)
{
    skins::aplica(nombre);
    if (dMain03) dMain03->aplicaColorCinta();
}

QString TdEmpresas::dameMD5(const QString& texto) { return claves::md5Ansi(texto); }

void TdEmpresas::vClaveKeyDown(int tecla)
{
    if (tecla == 13 && vEntrar->isEnabled()) vEntrarClick();
}

iniprograma::Empresa TdEmpresas::empresaSeleccionada() const
{
    iniprograma::Empresa e;
    e.nombre = dxMDEmpresas->fieldByName(QStringLiteral("NomEmpresa")).asString();
    e.razonSocial = dxMDEmpresas->fieldByName(QStringLiteral("RazonSocial")).asString();
    e.rfc = dxMDEmpresas->fieldByName(QStringLiteral("RFCFiscal")).asString();
    e.servidor = dxMDEmpresas->fieldByName(QStringLiteral("EmpDBServidor")).asString();
    e.baseDatos = dxMDEmpresas->fieldByName(QStringLiteral("EmpDBBaseDatos")).asString();
    e.indice = dxMDEmpresas->fieldByName(QStringLiteral("Indice")).asInteger();
    return e;
}

bool TdEmpresas::CveUsuario(const QString& usuario, const QString& clave)
{
    if (dxMDEmpresas->isEmpty()) return false;
    return sesion::compruebaUsuario(empresaSeleccionada(), usuario, clave);
}

void TdEmpresas::ofreceLimpieza(const QString& baseDatos)
{
    if (mensajes::muestra(sesion::preguntaLimpieza(), QStringLiteral("Claves de versiones anteriores"),
                          mensajes::Tipo::Pregunta, mensajes::Botones::SiNo, this) != mensajes::Si)
        return;
    QString resultado;
    QString falla;
    ConectandoAlcance ventana(QStringLiteral("Respaldando y restaurando la base de datos..."));
    if (dConectando) dConectando->permiteCancelar(true);
    Trabajador trabajo([&](Trabajador& yo) {
        try {
            resultado = sesion::limpiaVersionesAnteriores(baseDatos, [&yo](const QString& linea) {
                yo.avisa(linea);
                return !yo.cancelado();
            });
        } catch (const ErrorConexion& e) {
            falla = e.completo();
        }
    });
    QEventLoop espera;
    connect(&trabajo, &Trabajador::aviso, this, [](const QString& linea) {
        // the event loop runs here: a plain update paints it
        if (dConectando) dConectando->vMensaje->setText(linea.trimmed());
    });
    connect(&trabajo, &Trabajador::terminado, &espera, &QEventLoop::quit);
    if (dConectando) connect(dConectando, &TdConectando::cancelar, &trabajo, &Trabajador::cancela);
    trabajo.inicia();
    if (trabajo.enCurso()) espera.exec();
    if (dConectando) dConectando->permiteCancelar(false);
    if (falla.isEmpty())
        mensajes::informa(resultado, QStringLiteral("Claves de versiones anteriores"));
    else
        mensajes::error(falla, QStringLiteral("Claves de versiones anteriores"));
}

void TdEmpresas::vEntrarClick()
{
    if (dxMDEmpresas->isEmpty()) {
        mensajes::muestra(QStringLiteral("NO HAY EMPRESAS REGISTRADAS, VERIFIQUE POR FAVOR, ¡GRACIAS!"),
                          QStringLiteral("SIN EMPRESAS"), mensajes::Tipo::Error, mensajes::Botones::Ok, this);
        return;
    }
    const sesion::Respuesta r = sesion::entra(empresaSeleccionada(), vUsuario->text(), vClave->text());
    switch (r.resultado) {
    case sesion::Resultado::Aceptado:
        if (r.claveMigrada) ofreceLimpieza(QStringLiteral("%1:%2").arg(EmpDBServidor, EmpDBBaseDatos));
        vClave->clear();
        accept();
        return;
    case sesion::Resultado::ClaveIncorrecta:
        mensajes::muestra(r.mensaje, QStringLiteral("Clave Inválida"), mensajes::Tipo::Error);
        break;
    case sesion::Resultado::Fallo:
        mensajes::muestra(r.mensaje, QStringLiteral("Error de conexión"), mensajes::Tipo::Error);
        break;
    case sesion::Resultado::Cancelado:
        break;
    }
    // The user stays at the company list with the password ready to type again.
    vClave->selectAll();
    vClave->setFocus();
}

int muestraEmpresas(bool inicio)
{
    for (;;) {
        if (dMain03) dMain03->hide();
        const int r = dEmpresas->exec();
        if (r != QDialog::Accepted) {
            QCoreApplication::quit();
            return r;
        }
        if (!dMain03) return 1;
        // The company is opened (its schema made or verified) under the connecting window
        // before the main window is set up: the main window appears only for an open
        // company, and a company that does not open brings the list back.
        const sesion::Respuesta apertura = sesion::abreEmpresa();
        if (apertura.resultado != sesion::Resultado::Aceptado) {
            if (!apertura.mensaje.isEmpty())
                mensajes::muestra(apertura.mensaje, QStringLiteral("Error al abrir la empresa"),
                                  mensajes::Tipo::Error);
            continue;
        }
        if (inicio) {
            // At start-up a failing set-up reaches the entry point, which ends the program.
            dMain03->iniciaSesion();
            dMain03->showMaximized();
            return 1;
        }
        try {
            dMain03->iniciaSesion();
            dMain03->showMaximized();
            return 1;
        } catch (const std::exception& e) {
            // Later logins fail back to the login dialog: with the main window hidden and
            // the dialog closed nothing would be left on the screen.
            mensajes::error(textoDeError(e));
            dMain03->detieneServicios();
            try {
                if (DMValdrik) DMValdrik->desconectaDataBase();
            } catch (const std::exception&) {
            }
        }
    }
}
