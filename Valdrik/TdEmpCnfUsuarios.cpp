// The users tab of the company configuration: users, passwords and rights per module in
// the settings store of the company named in the dialog. Every operation opens the
// company database on the central data module's connection and closes it again: no
// company is open while this dialog is shown.
#include "SisDerechos.h"
#include "TdEmpCnf.h"

#include "platform/crypto/ClaveSalada.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// The company database for one operation of the tab, with the store over it. The tab
// never creates the database: a company's file is made by its first login, under the
// name the dialog saved.
class ConexionUsuarios {
public:
    ConexionUsuarios(const QString& empresa, const QString& servidor, const QString& base)
    {
        if (!DMValdrik) return;
        const QString nombre = QStringLiteral("%1:%2").arg(servidor, base);
        if (FbDatabase::esLocal(nombre) && !QFileInfo::exists(FbDatabase::archivo(nombre))) {
            sinBase_ = true;
            return;
        }
        try {
            DMValdrik->abreBaseEmpresa(nombre, false);
        } catch (const ErrorConexion& e) {
            if (e.causa() != ErrorConexion::Causa::Cancelada)
                mensajes::error(e.completo(), QStringLiteral("Error de conexión"));
            return;
        }
        FbDatabase& db = *DMValdrik->IBBasesD1;
        tr_ = std::make_unique<FbTransaction>(db);
        q_ = std::make_unique<FbQuery>(db, tr_.get());
        DMValdrik->registraConexionSistema(*q_);
        ini_ = std::make_unique<TIniFirebird>(empresa, &db, QString());
        ini_->verificarTabla();
    }
    ~ConexionUsuarios()
    {
        ini_.reset();
        q_.reset();
        tr_.reset();
        if (DMValdrik && DMValdrik->IBBasesD1->connected()) DMValdrik->IBBasesD1->close();
    }
    bool abierta() const { return ini_ != nullptr; }
    // The company's local file does not exist yet (a company being added).
    bool sinBase() const { return sinBase_; }
    TIniFirebird& ini() { return *ini_; }

private:
    bool sinBase_ = false;
    std::unique_ptr<FbTransaction> tr_;
    std::unique_ptr<FbQuery> q_;
    std::unique_ptr<TIniFirebird> ini_;
};

void avisaSinBase()
{
    mensajes::advierte(QStringLiteral("La base de datos de la empresa se crea la primera vez que "
                                      "se entra a ella. Acepte la empresa, entre con la clave de "
                                      "administrador y después agregue los usuarios."),
                       QStringLiteral("Usuarios"));
}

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

QWidget* TdEmpCnf::construyeUsuarios()
{
    auto* hoja = new QWidget(cxPageControl1);
    hoja->setObjectName(QStringLiteral("cxTabSheet3"));
    auto* fila = new QHBoxLayout(hoja);

    auto* gUsuarios = new QGroupBox(QStringLiteral("Usuarios:"), hoja);
    auto* lu = new QVBoxLayout(gUsuarios);
    vLstUsuarios = new QListWidget(gUsuarios);
    vLstUsuarios->setObjectName(QStringLiteral("vLstUsuarios"));
    lu->addWidget(vLstUsuarios);
    fila->addWidget(gUsuarios, 1);

    auto* gDetalle = new QGroupBox(QStringLiteral("Detalle"), hoja);
    auto* ld = new QVBoxLayout(gDetalle);
    ld->addWidget(new QLabel(QStringLiteral("Usuario:"), gDetalle));
    vUsuario = campoMayusculas(gDetalle);
    vUsuario->setObjectName(QStringLiteral("vUsuario"));
    ld->addWidget(vUsuario);
    ld->addWidget(new QLabel(QStringLiteral("Clave:"), gDetalle));
    vClave = campoMayusculas(gDetalle);
    vClave->setObjectName(QStringLiteral("vClave"));
    vClave->setEchoMode(QLineEdit::Password);
    ld->addWidget(vClave);
    cxGrabarUsuario = new QPushButton(QStringLiteral("Grabar Usuario"), gDetalle);
    cxGrabarUsuario->setObjectName(QStringLiteral("cxGrabarUsuario"));
    cxBorrarUsuario = new QPushButton(QStringLiteral("Borrar Usuario"), gDetalle);
    cxBorrarUsuario->setObjectName(QStringLiteral("cxBorrarUsuario"));
    ld->addWidget(cxGrabarUsuario);
    ld->addWidget(cxBorrarUsuario);
    ld->addStretch();
    fila->addWidget(gDetalle, 1);

    auto* gDerechos = new QGroupBox(QStringLiteral("Derechos"), hoja);
    auto* lr = new QVBoxLayout(gDerechos);
    vLstDerechos = new QListWidget(gDerechos);
    vLstDerechos->setObjectName(QStringLiteral("vLstDerechos"));
    lr->addWidget(vLstDerechos);
    fila->addWidget(gDerechos, 2);

    connect(vLstUsuarios, &QListWidget::itemClicked, this, [this] { vLstUsuariosClick(); });
    connect(vClave, &QLineEdit::textEdited, this, [this] { claveTocada_ = true; });
    connect(cxGrabarUsuario, &QPushButton::clicked, this, [this] {
        try {
            cxGrabarUsuarioClick();
        } catch (const std::exception& e) {
            mensajes::error(textoDeError(e));
        }
    });
    connect(cxBorrarUsuario, &QPushButton::clicked, this, [this] {
        try {
            cxBorrarUsuarioClick();
        } catch (const std::exception& e) {
            mensajes::error(textoDeError(e));
        }
    });
    return hoja;
}

void TdEmpCnf::cargaDerechos()
{
    vLstDerechos->clear();
    auto agrega = [this](const QString& lista) {
        for (const QString& caption : captionsDe(lista)) {
            auto* it = new QListWidgetItem(caption, vLstDerechos);
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Unchecked);
        }
    };
    if (moduloMarcado(QStringLiteral("Inventario")) || moduloMarcado(QStringLiteral("Facturación")) ||
        moduloMarcado(QStringLiteral("Facturación Electrónica")) ||
        moduloMarcado(QStringLiteral("Versión PYME")))
        agrega(sisDerechos);
    if (moduloMarcado(QStringLiteral("Rastro / Sacrificio"))) agrega(sisDerRastro);
    if (moduloMarcado(QStringLiteral("Salas de Corte"))) agrega(sisDerSalCor);
    if (moduloMarcado(QStringLiteral("Notarias"))) agrega(sisDerNotarias);
    if (moduloMarcado(QStringLiteral("Contabilidad"))) agrega(sisDerContab);
    if (moduloMarcado(QStringLiteral("Engorda de Ganado"))) agrega(sisDerEngorda);
    vLstDerechos->sortItems();
}

void TdEmpCnf::LeeUsuarios()
{
    vLstUsuarios->clear();
    ConexionUsuarios c(vNombre->text(), cxDBServidor->text(), cxDBBaseDatos->text());
    if (!c.abierta()) return;
    QStringList usuarios;
    c.ini().ReadSection(QStringLiteral("Usuarios"), usuarios);
    vLstUsuarios->addItems(usuarios);
}

void TdEmpCnf::poneDatosUsr()
{
    ConexionUsuarios c(vNombre->text(), cxDBServidor->text(), cxDBBaseDatos->text());
    if (!c.abierta()) return;
    QListWidgetItem* actual = vLstUsuarios->currentItem();
    if (!actual || !actual->isSelected()) return;
    const QString usuario = actual->text();
    vUsuario->setText(usuario);
    // The password box never shows what is stored: it stays empty until typed into.
    claveRecordada_ = c.ini().ReadString(QStringLiteral("Usuarios"), usuario, QString());
    vClave->clear();
    claveTocada_ = false;
    for (int i = 0; i < vLstDerechos->count(); ++i) {
        QListWidgetItem* it = vLstDerechos->item(i);
        const QString v = c.ini().ReadString(usuario, it->text(), QStringLiteral("No"));
        it->setCheckState(v.startsWith(QLatin1Char('S')) ? Qt::Checked : Qt::Unchecked);
    }
}

void TdEmpCnf::vLstUsuariosClick() { poneDatosUsr(); }

void TdEmpCnf::cxGrabarUsuarioClick()
{
    const QString usuario = vUsuario->text();
    {
        ConexionUsuarios c(vNombre->text(), cxDBServidor->text(), cxDBBaseDatos->text());
        if (c.sinBase()) {
            avisaSinBase();
            return;
        }
        if (c.abierta()) {
            // Passwords are stored salted; an untouched box keeps the entry of the user
            // last shown (before any was shown it stands for the empty password).
            QString entrada;
            if (claveTocada_ || claveRecordada_.isEmpty())
                entrada = claves::hashSalado(vClave->text().toUpper());
            else
                entrada = claveRecordada_;
            c.ini().WriteString(QStringLiteral("Usuarios"), usuario, entrada);
            for (int i = 0; i < vLstDerechos->count(); ++i) {
                QListWidgetItem* it = vLstDerechos->item(i);
                c.ini().WriteString(usuario, it->text(),
                                    it->checkState() == Qt::Checked ? QStringLiteral("Si")
                                                                    : QStringLiteral("No"));
            }
        }
    }
    LeeUsuarios();
    vLstUsuarios->setCurrentItem(nullptr);
    for (int i = 0; i < vLstUsuarios->count(); ++i)
        if (vLstUsuarios->item(i)->text() == usuario) vLstUsuarios->setCurrentRow(i);
    poneDatosUsr();
}

void TdEmpCnf::cxBorrarUsuarioClick()
{
    const QString usuario = vUsuario->text();
    {
        ConexionUsuarios c(vNombre->text(), cxDBServidor->text(), cxDBBaseDatos->text());
        if (c.sinBase()) {
            avisaSinBase();
            return;
        }
        if (c.abierta()) {
            c.ini().EraseSection(usuario);
            c.ini().DeleteKey(QStringLiteral("Usuarios"), usuario);
        }
    }
    LeeUsuarios();
    if (vLstUsuarios->count() > 0) vLstUsuarios->setCurrentRow(0);
    poneDatosUsr();
}
