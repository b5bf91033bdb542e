#include "configscreens/Vldinstc.h"

#include "configscreens/Vldselfileib.h"
#include "configscreens/logica/PaginasInstalG.h"
#include "configscreens/logica/PanelesInstalC.h"
#include "platform/db/FbCuenta.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHostInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using instalc::Base;

namespace {

QLineEdit* editConBoton(QWidget* padre, const QString& nombre, QToolButton** boton)
{
    auto* caja = new QWidget(padre);
    auto* h = new QHBoxLayout(caja);
    h->setContentsMargins(0, 0, 0, 0);
    auto* e = new QLineEdit(caja);
    e->setObjectName(nombre);
    h->addWidget(e, 1);
    *boton = new QToolButton(caja);
    (*boton)->setText(QStringLiteral("..."));
    (*boton)->setObjectName(nombre + QStringLiteral("Boton"));
    h->addWidget(*boton);
    return e;
}

// Settings are written through the central data module's connection; while this screen
// works on its own attachment, that attachment stands in for it during the write.
class ConexionCentral {
public:
    explicit ConexionCentral(FbDatabase* propia)
    {
        if (!DMValdrik || !propia || propia == DMValdrik->IBBasesD1) return;
        antes_ = DMValdrik->IBBasesD1;
        DMValdrik->IBBasesD1 = propia;
    }
    ~ConexionCentral()
    {
        if (antes_) DMValdrik->IBBasesD1 = antes_;
    }

private:
    FbDatabase* antes_ = nullptr;
};

}  // namespace

TdInstalC::TdInstalC(QWidget* padre) : PantallaModal(padre)
{
    setObjectName(QStringLiteral("dInstalC"));
    setWindowTitle(QStringLiteral("Configuración de Bases de Datos y Archivos"));
    construye();
}

TdInstalC::~TdInstalC()
{
    for (auto* db : {propia_.get(), IBDBInsumos.get(), IBDBSecundaria.get()})
        if (db) db->close();
}

void TdInstalC::construye()
{
    auto* raiz = new QHBoxLayout(this);
    auto* nav = new QGroupBox(QStringLiteral("Base de Datos"), this);
    auto* lNav = new QVBoxLayout(nav);
    navegacion_ = new QListWidget(nav);
    navegacion_->setMaximumWidth(270);
    navegacion_->setMinimumWidth(240);
    lNav->addWidget(navegacion_);
    raiz->addWidget(nav);
    auto* derecha = new QVBoxLayout;
    detalle_ = new QStackedWidget(this);
    derecha->addWidget(detalle_, 1);
    auto* grabar = new QPushButton(QStringLiteral("Grabar"), this);
    grabar->setObjectName(QStringLiteral("cxButton1"));
    connect(grabar, &QPushButton::clicked, this, &TdInstalC::grabaDatos);
    derecha->addWidget(grabar, 0, Qt::AlignRight);
    raiz->addLayout(derecha, 1);

    for (const instalc::Panel& p : instalc::paneles()) {
        auto* it = new QListWidgetItem(p.titulo, navegacion_);
        it->setData(Qt::UserRole, p.item);
        auto* scroll = new QScrollArea(detalle_);
        scroll->setWidgetResizable(true);
        auto* panel = new QWidget;
        auto* v = new QVBoxLayout(panel);
        auto* caja = new QGroupBox(p.titulo, panel);
        v->addWidget(caja);
        auto* grid = new QGridLayout(caja);
        QFormLayout* forms[2] = {new QFormLayout, new QFormLayout};
        grid->addLayout(forms[0], 0, 0);
        grid->addLayout(forms[1], 0, 1);

        if (p.item == QLatin1String("dxNBIBaseDatos")) {
            auto* acceso = new QGroupBox(QStringLiteral("Acceso"), caja);
            auto* h = new QHBoxLayout(acceso);
            vAcceso_ = new QButtonGroup(this);
            vAcceso_->setObjectName(QStringLiteral("vAcceso"));
            const char* modos[] = {"Local", "LAN", "WAN/GAN"};
            for (int k = 0; k < 3; ++k) {
                auto* r = new QRadioButton(QString::fromLatin1(modos[k]), acceso);
                vAcceso_->addButton(r, k);
                h->addWidget(r);
            }
            connect(vAcceso_, &QButtonGroup::idClicked, this, [this] { vAccesoClick(); });
            forms[0]->addRow(acceso);
            const char* grupos[] = {"Base de Datos Local", "Base de Datos LAN", "Base de Datos WAN/GAN"};
            for (int k = 0; k < 3; ++k) {
                grupos_[k] = new QGroupBox(QString::fromLatin1(grupos[k]), caja);
                forms[0]->addRow(grupos_[k]);
            }
            auto* f0 = new QFormLayout(grupos_[0]);
            QToolButton* b = nullptr;
            QLineEdit* vFile = editConBoton(grupos_[0], QStringLiteral("vFile"), &b);
            ediciones_.insert(QStringLiteral("vFile"), vFile);
            f0->addRow(QStringLiteral("Archivo:"), vFile->parentWidget());
            connect(b, &QToolButton::clicked, this, [this, vFile] {
                const QString r = QFileDialog::getOpenFileName(
                    this, QString(), vFile->text(), QStringLiteral("Base de Datos (*.GDB *.FDB);;Todos (*)"));
                if (!r.isEmpty()) vFile->setText(r);
            });
            auto* f1 = new QFormLayout(grupos_[1]);
            for (const char* n : {"vFileServer", "vBaseLAN"}) {
                auto* e = new QLineEdit(grupos_[1]);
                e->setObjectName(QLatin1String(n));
                ediciones_.insert(QLatin1String(n), e);
            }
            vProtocolo_ = new QComboBox(grupos_[1]);
            vProtocolo_->setObjectName(QStringLiteral("vProtocolo"));
            vProtocolo_->addItems({QStringLiteral("NetBEUI"), QStringLiteral("SPX")});
            f1->addRow(QStringLiteral("Servidor:"), ediciones_.value(QStringLiteral("vFileServer")));
            f1->addRow(QStringLiteral("Protocolo:"), vProtocolo_);
            f1->addRow(QStringLiteral("Base de Datos:"), ediciones_.value(QStringLiteral("vBaseLAN")));
            auto* f2 = new QFormLayout(grupos_[2]);
            for (const char* n : {"vIP", "vBaseDatos"}) {
                auto* e = new QLineEdit(grupos_[2]);
                e->setObjectName(QLatin1String(n));
                e->setReadOnly(true);  // the remote location is shown, not edited
                ediciones_.insert(QLatin1String(n), e);
            }
            f2->addRow(QStringLiteral("IP ó DNS:"), ediciones_.value(QStringLiteral("vIP")));
            f2->addRow(QStringLiteral("Base de Datos:"), ediciones_.value(QStringLiteral("vBaseDatos")));
        }
        auto ruta = [&](const QString& nombre, const QString& titulo, bool conBoton, QFormLayout* f) {
            QLineEdit* e;
            if (conBoton) {
                QToolButton* b = nullptr;
                e = editConBoton(caja, nombre, &b);
                connect(b, &QToolButton::clicked, this, [this, e] {
                    const QString r = QFileDialog::getOpenFileName(
                        this, QString(), e->text().isEmpty() ? QStringLiteral("Lurvik.ini") : e->text(),
                        QStringLiteral("Archivos INI (*.ini);;Todos los Archivos (*)"));
                    if (!r.isEmpty()) e->setText(r);
                });
                f->addRow(titulo, e->parentWidget());
            } else {
                e = new QLineEdit(caja);
                e->setObjectName(nombre);
                f->addRow(titulo, e);
            }
            ediciones_.insert(nombre, e);
        };
        if (p.item == QLatin1String("dxNBIInstalSec"))
            ruta(QStringLiteral("vDBSecundario"), QStringLiteral("Base de Datos:"), false, forms[0]);
        if (p.item == QLatin1String("dxNBIInsumos"))
            ruta(QStringLiteral("vDBInsumos"), QStringLiteral("Base de Datos:"), false, forms[0]);
        if (p.item == QLatin1String("dxNBINomina"))
            ruta(QStringLiteral("vNominaIni"), QStringLiteral("Archivo:"), true, forms[0]);

        int n = 0;
        const int mitad = (static_cast<int>(p.ediciones.size()) + 1) / 2;
        for (const instalc::Edicion& e : p.ediciones) {
            QToolButton* b = nullptr;
            QLineEdit* le = editConBoton(caja, e.componente, &b);
            ediciones_.insert(e.componente, le);
            forms[n++ < mitad ? 0 : 1]->addRow(e.titulo, le->parentWidget());
            const QString componente = e.componente;
            connect(b, &QToolButton::clicked, this, [this, componente] { botonSelector(componente); });
        }
        v->addStretch();
        scroll->setWidget(panel);
        paneles_.insert(p.item, scroll);
        detalle_->addWidget(scroll);
    }
    connect(navegacion_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* it) { muestraPanel(it->data(Qt::UserRole).toString()); });
    resize(1280, 700);
}

FbDatabase* TdInstalC::baseEmpresa()
{
    if (DMValdrik && DMValdrik->IBBasesD1 && DMValdrik->IBBasesD1->connected())
        return DMValdrik->IBBasesD1;
    if (propia_ && propia_->connected()) return propia_.get();
    propia_ = std::make_unique<FbDatabase>();
    const FbCuenta cuenta = FbCuenta::administrador();
    propia_->setDatabaseName(QStringLiteral("%1:%2").arg(EmpDBServidor, EmpDBBaseDatos));
    propia_->setUserName(cuenta.usuario);
    propia_->setPassword(cuenta.clave);
    propia_->open();
    return propia_.get();
}

void TdInstalC::FormShow()
{
    const bool rastro =
        Instalacion::esRastro() || Instalacion::esSalaCorte() || Instalacion::esEmbutidos();
    const QHash<QString, bool> visibles{
        {QStringLiteral("dxNBIRastro"), rastro},
        {QStringLiteral("dxNBIInsumos"), rastro},
        {QStringLiteral("dxNBINotarias"), Instalacion::esNotariaEscrituraciones()},
        {QStringLiteral("dxNBIMaqTrans"), Instalacion::modGastosTrans()},
        {QStringLiteral("dxNBIClubesSoc"), Instalacion::esClubesSoc()},
        {QStringLiteral("dxNBIEngorda"), Instalacion::esEngorda()},
        {QStringLiteral("dxNBIAcuBasico"), Instalacion::esAcuicolaBasico()}};
    for (int k = 0; k < navegacion_->count(); ++k) {
        const QString item = navegacion_->item(k)->data(Qt::UserRole).toString();
        navegacion_->item(k)->setHidden(!visibles.value(item, true));
    }
    detalle_->setCurrentIndex(-1);
    muestraPanel(QStringLiteral("dxNBIBaseDatos"));
}

void TdInstalC::muestraPanel(const QString& item)
{
    QWidget* p = paneles_.value(item);
    if (!p) return;
    if (detalle_->currentWidget() != p) detalle_->setCurrentWidget(p);
    for (int k = 0; k < navegacion_->count(); ++k)
        if (navegacion_->item(k)->data(Qt::UserRole).toString() == item) navegacion_->setCurrentRow(k);
    // The location panel reloads every edit each time it is chosen.
    if (item == QLatin1String("dxNBIBaseDatos")) poneDataBase();
}

QString TdInstalC::panelActual() const { return paneles_.key(detalle_->currentWidget()); }

void TdInstalC::poneDataBase()
{
    int modo = instal.DBTipoBD;
    if (modo == 1) {
        ediciones_.value(QStringLiteral("vFileServer"))->setText(instal.DBServidor);
        vProtocolo_->setCurrentIndex(instal.DBProtocolo);
        ediciones_.value(QStringLiteral("vBaseLAN"))->setText(instal.DBBaseDatos);
    } else if (modo == 2) {
        ediciones_.value(QStringLiteral("vIP"))->setText(instal.DBTCPIP);
        ediciones_.value(QStringLiteral("vBaseDatos"))->setText(instal.DBBaseDatos);
    } else {
        modo = 0;
        ediciones_.value(QStringLiteral("vFile"))->setText(instal.DBBaseDatos);
    }
    vAcceso_->button(modo)->setChecked(true);
    vAccesoClick();
    for (const instalc::Panel& p : instalc::paneles())
        for (const instalc::Edicion& e : p.ediciones)
            ediciones_.value(e.componente)->setText(instalg::textoAjuste(e.clave, instal));
    ediciones_.value(QStringLiteral("vDBInsumos"))->setText(instal.DBInsumos);
    ediciones_.value(QStringLiteral("vNominaIni"))->setText(instal.NominaIni);
    ediciones_.value(QStringLiteral("vDBSecundario"))->setText(instal.DBSecundaria);
}

void TdInstalC::vAccesoClick()
{
    const int modo = vAcceso_->checkedId();
    for (int k = 0; k < 3; ++k) grupos_[k]->setEnabled(k == modo);
}

void TdInstalC::grabaDatos()
{
    const int modo = qMax(0, vAcceso_->checkedId());
    instal.DBTipoBD = modo;
    if (modo == 1) {
        instal.DBServidor = ediciones_.value(QStringLiteral("vFileServer"))->text();
        instal.DBProtocolo = vProtocolo_->currentIndex();
        instal.DBBaseDatos = ediciones_.value(QStringLiteral("vBaseLAN"))->text();
    } else if (modo == 2) {
        instal.DBTCPIP = ediciones_.value(QStringLiteral("vIP"))->text();
        instal.DBBaseDatos = ediciones_.value(QStringLiteral("vBaseDatos"))->text();
    } else {
        instal.DBServidor = QHostInfo::localHostName().left(255);
        instal.DBBaseDatos = ediciones_.value(QStringLiteral("vFile"))->text();
    }
    for (const instalc::Panel& p : instalc::paneles())
        for (const instalc::Edicion& e : p.ediciones)
            for (const QString& k : e.claves)
                instalg::ponTextoAjuste(k, instal, ediciones_.value(e.componente)->text());
    instal.DBInsumos = ediciones_.value(QStringLiteral("vDBInsumos"))->text();
    instal.NominaIni = ediciones_.value(QStringLiteral("vNominaIni"))->text();
    instal.DBSecundaria = ediciones_.value(QStringLiteral("vDBSecundario"))->text();
    instal.verificaArchivos = 1;
    try {
        ConexionCentral central(baseEmpresa());
        instal.Graba();
    } catch (const ErrorInstalacion& e) {
        mensajes::error(e.mensaje(), QStringLiteral("Error"));
    } catch (const FbError& e) {
        mensajes::error(e.mensaje(), QStringLiteral("Error"));
    }
}

QString TdInstalC::tomaEn(FbDatabase* db, const QString& prefijo)
{
    QString archivo;
    if (selectorPrueba) {
        archivo = selectorPrueba(prefijo, db);
    } else {
        TdSelFileIB dlg(this);
        dlg.asPrefijo = prefijo;
        dlg.baseDatos = db;
        if (dlg.exec() == PantallaModal::Ok) archivo = dlg.asArchivo;
    }
    const QString p = prefijo.trimmed();
    if (archivo.isEmpty() || !archivo.startsWith(p, Qt::CaseInsensitive)) return QString();
    return archivo.mid(p.size()).trimmed();
}

QString TdInstalC::tomaArchivo(const QString& prefijo)
{
    try {
        return tomaEn(baseEmpresa(), prefijo);
    } catch (const FbError& e) {
        mensajes::error(e.mensaje(), QStringLiteral("Error"));
        return QString();
    }
}

QString TdInstalC::tomaArchivoI(const QString& prefijo) { return tomaEn(IBDBInsumos.get(), prefijo); }
QString TdInstalC::tomaArchivoS(const QString& prefijo) { return tomaEn(IBDBSecundaria.get(), prefijo); }

bool TdInstalC::conecta(std::unique_ptr<FbDatabase>& db, const QString& ruta)
{
    if (ruta == QLatin1String("*") || ruta.size() <= 1) return false;
    if (db) db->close();
    db = std::make_unique<FbDatabase>();
    const FbCuenta cuenta = FbCuenta::administrador();
    db->setDatabaseName(ruta);
    db->setUserName(cuenta.usuario);
    db->setPassword(cuenta.clave);
    try {
        db->open();
        return true;
    } catch (const FbError&) {
        return false;
    }
}

bool TdInstalC::conectaInsumos(const QString& ruta)
{
    if (!Instalacion::esSalaCorte() && !Instalacion::esEmbutidos()) return false;
    return conecta(IBDBInsumos, ruta);
}

bool TdInstalC::conectaSecundaria(const QString& ruta) { return conecta(IBDBSecundaria, ruta); }

void TdInstalC::botonSelector(const QString& componente)
{
    const instalc::Edicion* ed = nullptr;
    for (const instalc::Panel& p : instalc::paneles())
        for (const instalc::Edicion& e : p.ediciones)
            if (e.componente == componente) ed = &e;
    if (!ed || ed->base == Base::Ninguna) return;
    QString parte;
    switch (ed->base) {
    case Base::Empresa:
        grabaDatos();  // the pick starts from what is on screen, saved
        parte = tomaArchivo(ed->prefijo);
        break;
    case Base::Insumos:
        conectaInsumos(ediciones_.value(QStringLiteral("vDBInsumos"))->text());
        parte = tomaArchivoI(ed->prefijo);
        break;
    case Base::Secundaria:
        conectaSecundaria(ediciones_.value(QStringLiteral("vDBSecundario"))->text());
        parte = tomaArchivoS(ed->prefijo);
        break;
    case Base::Ninguna: break;
    }
    if (!parte.isEmpty()) ediciones_.value(componente)->setText(parte);
}

static const bool registradoTdInstalC = RegistroClases::instancia().registraClase(
    QStringLiteral("TdInstalC"),
    [](QObject* padre) -> QObject* { return new TdInstalC(qobject_cast<QWidget*>(padre)); });
