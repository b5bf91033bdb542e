#include "TdEmpCnf.h"

#include "IniPrograma.h"
#include "SisModulos.h"
#include "platform/crypto/ClaveSalada.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/Mensajes.h"
#include "runtime/TDMValdrik.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

TdEmpCnf* dEmpCnf = nullptr;

namespace {

const QString kTituloNueva = QStringLiteral("Nueva Empresa");

QLineEdit* campoMayusculas(QWidget* padre, bool oculto)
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
    if (oculto) e->setEchoMode(QLineEdit::Password);
    return e;
}

}  // namespace

TdEmpCnf::TdEmpCnf(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dEmpCnf"));
    setWindowTitle(QStringLiteral("Personalización General de Empresa"));
    construye();
    dEmpCnf = this;
}

TdEmpCnf::~TdEmpCnf()
{
    if (dEmpCnf == this) dEmpCnf = nullptr;
}

void TdEmpCnf::construye()
{
    auto* raiz = new QVBoxLayout(this);

    dxLCGNombres = new QGroupBox(this);
    dxLCGNombres->setObjectName(QStringLiteral("dxLCGNombres"));
    auto* nombres = new QFormLayout(dxLCGNombres);
    vNombre = new QLineEdit(dxLCGNombres);
    vNombre->setObjectName(QStringLiteral("vNombre"));
    vDesc = new QLineEdit(dxLCGNombres);
    vDesc->setObjectName(QStringLiteral("vDesc"));
    vRFC = new QLineEdit(dxLCGNombres);
    vRFC->setObjectName(QStringLiteral("vRFC"));
    nombres->addRow(QStringLiteral("Nombre ó Descripción que aparecerá en lista de Empresas:"), vNombre);
    nombres->addRow(QStringLiteral("Nombre ó Razón Social de la Empresa:"), vDesc);
    nombres->addRow(QStringLiteral("R.F.C."), vRFC);
    raiz->addWidget(dxLCGNombres);
    connect(vNombre, &QLineEdit::textEdited, this, &TdEmpCnf::sugiereBaseDatos);

    dxLCGConfig = new QWidget(this);
    dxLCGConfig->setObjectName(QStringLiteral("dxLCGConfig"));
    auto* config = new QVBoxLayout(dxLCGConfig);
    config->setContentsMargins(0, 0, 0, 0);
    cxPageControl1 = new QTabWidget(dxLCGConfig);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));
    config->addWidget(cxPageControl1);
    raiz->addWidget(dxLCGConfig, 1);

    // "Módulos Adicionales"
    cxTabSheet1 = new QWidget(cxPageControl1);
    cxTabSheet1->setObjectName(QStringLiteral("cxTabSheet1"));
    auto* t1 = new QVBoxLayout(cxTabSheet1);
    auto* botones = new QHBoxLayout();
    cxModAlf = new QPushButton(QStringLiteral("Ordenar Módulos Alfabéticamente"), cxTabSheet1);
    cxModAlf->setObjectName(QStringLiteral("cxModAlf"));
    cxModClear = new QPushButton(QStringLiteral("Quitar todas las marcas de los Módulos"), cxTabSheet1);
    cxModClear->setObjectName(QStringLiteral("cxModClear"));
    cxModCols = new QSpinBox(cxTabSheet1);
    cxModCols->setObjectName(QStringLiteral("cxModCols"));
    cxModCols->setRange(2, 10);
    cxModCols->setValue(2);
    cxModCols->setSingleStep(1);
    botones->addWidget(cxModAlf);
    botones->addWidget(cxModClear);
    botones->addStretch();
    botones->addWidget(new QLabel(QStringLiteral("Columnas:"), cxTabSheet1));
    botones->addWidget(cxModCols);
    t1->addLayout(botones);
    vModulos = new QListWidget(cxTabSheet1);
    vModulos->setObjectName(QStringLiteral("vModulos"));
    vModulos->setFlow(QListView::TopToBottom);
    vModulos->setWrapping(true);
    vModulos->setResizeMode(QListView::Adjust);
    vModulos->installEventFilter(this);
    vModulos->viewport()->installEventFilter(this);
    t1->addWidget(vModulos);
    cxPageControl1->addTab(cxTabSheet1, QStringLiteral("Módulos Adicionales"));
    connect(cxModAlf, &QPushButton::clicked, this, &TdEmpCnf::cxModAlfClick);
    connect(cxModClear, &QPushButton::clicked, this, &TdEmpCnf::cxModClearClick);
    connect(cxModCols, &QSpinBox::valueChanged, this, &TdEmpCnf::cxModColsPropertiesChange);

    // "Configuración"
    cxTabSheet2 = new QWidget(cxPageControl1);
    cxTabSheet2->setObjectName(QStringLiteral("cxTabSheet2"));
    auto* t2 = new QVBoxLayout(cxTabSheet2);
    auto* grupoBD = new QGroupBox(QStringLiteral("Base Datos"), cxTabSheet2);
    auto* bd = new QFormLayout(grupoBD);
    cxDBServidor = new QLineEdit(QStringLiteral("localhost"), grupoBD);
    cxDBServidor->setObjectName(QStringLiteral("cxDBServidor"));
    cxDBServidor->setPlaceholderText(QStringLiteral("(vacío: archivo local en esta computadora)"));
    cxDBBaseDatos = new QLineEdit(QStringLiteral("ORBAL.FDB"), grupoBD);
    cxDBBaseDatos->setObjectName(QStringLiteral("cxDBBaseDatos"));
    bd->addRow(QStringLiteral("Servidor:"), cxDBServidor);
    bd->addRow(QStringLiteral("Base Datos:"), cxDBBaseDatos);
    t2->addWidget(grupoBD);
    sbSucRem = new QCheckBox(QStringLiteral("Sucursal Remota"), cxTabSheet2);
    sbSucRem->setObjectName(QStringLiteral("sbSucRem"));
    t2->addWidget(sbSucRem);
    t2->addStretch();
    cxPageControl1->addTab(cxTabSheet2, QStringLiteral("Configuración"));
    connect(cxDBBaseDatos, &QLineEdit::textEdited, this, [this] { baseSugerida_ = false; });

    cxTabSheet3 = construyeUsuarios();
    cxPageControl1->addTab(cxTabSheet3, QStringLiteral("Usuarios"));

    auto* claves = new QGroupBox(QStringLiteral("Claves"), this);
    claves->setObjectName(QStringLiteral("dxLCGClaves"));
    auto* fc = new QFormLayout(claves);
    vCveAdm = campoMayusculas(claves, true);
    vCveAdm->setObjectName(QStringLiteral("vCveAdm"));
    vCveVer = campoMayusculas(claves, true);
    vCveVer->setObjectName(QStringLiteral("vCveVer"));
    fc->addRow(QStringLiteral("Administrador:"), vCveAdm);
    fc->addRow(QStringLiteral("Confirmación:"), vCveVer);
    raiz->addWidget(claves);

    auto* pie = new QHBoxLayout();
    cxGrabar = new QPushButton(QStringLiteral("Aceptar"), this);
    cxGrabar->setObjectName(QStringLiteral("cxGrabar"));
    pie->addStretch();
    pie->addWidget(cxGrabar);
    raiz->addLayout(pie);
    connect(cxGrabar, &QPushButton::clicked, this, &TdEmpCnf::cxGrabarClick);

    auto* barra = new QStatusBar(this);
    vStatus = new QLabel(barra);
    vStatus->setObjectName(QStringLiteral("vStatus"));
    barra->addWidget(vStatus);
    raiz->addWidget(barra);
    resize(900, 640);
}

QChar TdEmpCnf::modo() const
{
    const QString t = vStatus->text();
    const QChar c = t.isEmpty() ? QLatin1Char('A') : t.at(0).toUpper();
    if (c == QLatin1Char('B') || c == QLatin1Char('M')) return c;
    return QLatin1Char('A');
}

QString TdEmpCnf::dameMD5(const QString& texto) { return claves::md5Ansi(texto); }

namespace {

// Where a database lies, so that two spellings of one file compare equal: the embedded
// engine and a server on this machine open the same path.
QString lugarNormalizado(const QString& servidor, const QString& base)
{
    QString srv = servidor.trimmed().toLower();
    if (srv == QLatin1String("localhost") || srv == QLatin1String("127.0.0.1")) srv.clear();
    QString archivo = base.trimmed();
    if (srv.isEmpty()) {
        const QFileInfo info(archivo);
        archivo = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
    }
    return srv + QLatin1Char(':') + archivo;
}

}  // namespace

QString TdEmpCnf::empresaQueUsaBase(const QString& servidor, const QString& base,
                                    const QString& excepto)
{
    const QString buscado = lugarNormalizado(servidor, base);
    for (const iniprograma::Empresa& e : iniprograma::leeEmpresas()) {
        if (!excepto.isEmpty() && e.nombre.compare(excepto, Qt::CaseInsensitive) == 0) continue;
        if (lugarNormalizado(e.servidor, e.baseDatos) == buscado) return e.nombre;
    }
    return QString();
}

QString TdEmpCnf::empresaConNombre(const QString& nombre)
{
    for (const iniprograma::Empresa& e : iniprograma::leeEmpresas())
        if (e.nombre.compare(nombre, Qt::CaseInsensitive) == 0) return e.nombre;
    return QString();
}

QString TdEmpCnf::baseDatosLocalPorOmision(const QString& nombre)
{
    QString archivo;
    for (QChar c : nombre.toUpper())
        archivo += (c.isLetterOrNumber() && c.unicode() < 128) ? c : QLatin1Char('_');
    if (archivo.isEmpty()) archivo = QStringLiteral("ORBAL");
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                            QStringLiteral("/empresas");
    // Names that differ only in what the file name cannot hold ("Empresa 1", "Empresa-1")
    // would share a file: the suggestion skips every file in use or on disk.
    for (int n = 1;; ++n) {
        const QString sufijo = n == 1 ? QString() : QStringLiteral("_%1").arg(n);
        const QString ruta =
            QDir::cleanPath(carpeta + QLatin1Char('/') + archivo + sufijo + QStringLiteral(".FDB"));
        if (!QFileInfo::exists(ruta) && empresaQueUsaBase(QString(), ruta, QString()).isEmpty())
            return ruta;
    }
}

void TdEmpCnf::sugiereBaseDatos(const QString& nombre)
{
    // A new company on this machine gets a file of its own unless the user chose one.
    if (modo() != QLatin1Char('A') || !baseSugerida_ || !cxDBServidor->text().trimmed().isEmpty())
        return;
    cxDBBaseDatos->setText(baseDatosLocalPorOmision(nombre));
}

void TdEmpCnf::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!mostrado_) {
        mostrado_ = true;
        FormShow();
    }
    cxModColsPropertiesChange();
}

bool TdEmpCnf::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == vModulos && evento->type() == QEvent::FocusOut) vModulosExit();
    if (objeto == vModulos->viewport() && evento->type() == QEvent::Resize) cxModColsPropertiesChange();
    return QDialog::eventFilter(objeto, evento);
}

void TdEmpCnf::FormShow()
{
    mostrado_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const IniFile ini(archivoIniPrograma());
        vModulos->clear();
        for (int n = 0;; ++n) {
            const auto caption = DameOpcion(sisModulos, n);
            if (!caption) break;
            auto* item = new QListWidgetItem(*caption, vModulos);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        const QChar m = modo();
        auto marcaModulos = [&](const QString& empresa) {
            for (int i = 0; i < vModulos->count(); ++i) {
                QListWidgetItem* it = vModulos->item(i);
                const QString v = ini.ReadString(empresa, it->text(), QStringLiteral("No"));
                it->setCheckState(v.startsWith(QLatin1Char('S')) ? Qt::Checked : Qt::Unchecked);
            }
        };
        auto leeCompania = [&](const QString& empresa) {
            vDesc->setText(ini.ReadString(iniprograma::seccionCianom(), empresa,
                                          iniprograma::razonSocialPorOmision()));
            vRFC->setText(ini.ReadString(empresa, QStringLiteral("RFCFiscal"), QStringLiteral("XAXX010101000")));
            cxDBServidor->setText(ini.ReadString(empresa, QStringLiteral("DBServidor"), QStringLiteral("localhost")));
            cxDBBaseDatos->setText(ini.ReadString(empresa, QStringLiteral("DBBaseDatos"), QStringLiteral("ORBAL.FDB")));
        };
        if (m == QLatin1Char('A')) {
            vNombre->setText(kTituloNueva);
            vDesc->setText(kTituloNueva);
            sbSucRem->setChecked(SucursalRemota != 0);
            vRFC->setText(QStringLiteral("XAXX010101000"));
            // One machine needs no server: the embedded engine opens a local file.
            cxDBServidor->setText(QString());
            cxDBBaseDatos->setText(baseDatosLocalPorOmision(kTituloNueva));
            baseSugerida_ = true;
            vCveAdm->clear();
            vCveVer->clear();
        } else if (m == QLatin1Char('M')) {
            vNombre->setText(EmpresaActual);
            vDesc->setText(ini.ReadString(iniprograma::seccionCianom(), EmpresaActual,
                                          iniprograma::razonSocialPorOmision()));
            marcaModulos(EmpresaActual);
            sbSucRem->setChecked(ini.ReadInteger(EmpresaActual, QStringLiteral("SucursalRemota"), 0) != 0);
            vRFC->setText(ini.ReadString(EmpresaActual, QStringLiteral("RFCFiscal"), QStringLiteral("XAXX010101000")));
            cxDBServidor->setText(ini.ReadString(EmpresaActual, QStringLiteral("DBServidor"), QStringLiteral("localhost")));
            cxDBBaseDatos->setText(ini.ReadString(EmpresaActual, QStringLiteral("DBBaseDatos"), QStringLiteral("ORBAL.FDB")));
            baseSugerida_ = false;
        } else {
            vNombre->setText(EmpresaActual);
            leeCompania(EmpresaActual);
            const QString guardada =
                ini.ReadString(iniprograma::seccionClaves(), EmpresaActual, QStringLiteral("*"));
            if (!guardada.startsWith(QLatin1Char('*'))) {
                // The caller checked the key already; the stored entry fills both boxes so
                // that the delete needs no second typing.
                vCveAdm->setText(guardada);
                vCveVer->setText(guardada);
            }
            marcaModulos(EmpresaActual);
            sbSucRem->setChecked(ini.ReadString(EmpresaActual, QStringLiteral("SucursalRemota"),
                                                QStringLiteral("0")).toInt() != 0);
            dxLCGNombres->setEnabled(false);
            dxLCGConfig->setEnabled(false);
            cxGrabar->setText(QStringLiteral("Borrar"));
            baseSugerida_ = false;
        }
        cargaDerechos();
        if (m != QLatin1Char('A')) {
            LeeUsuarios();
            if (vLstUsuarios->count() > 0) vLstUsuarios->setCurrentRow(0);
            poneDatosUsr();
        }
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        mensajes::error(textoDeError(e));
        return;
    }
    QApplication::restoreOverrideCursor();
}

void TdEmpCnf::cxGrabarClick()
{
    if (vCveAdm->text().isEmpty() || vCveVer->text().isEmpty() || vCveAdm->text() != vCveVer->text()) {
        mensajes::muestra(QStringLiteral("Clave de Administrador NO EXISTE ó SON DIFERENTES,\n"
                                         "Intentelo de nuevo por favor"),
                          QStringLiteral("Clave Incorrecta"), mensajes::Tipo::Error);
        return;
    }
    const QString nombre = vNombre->text();
    IniFile ini(archivoIniPrograma());
    try {
        if (modo() == QLatin1Char('B')) {
            if (mensajes::muestra(QStringLiteral("Se ELIMINARA instalación de la empresa,\n"
                                                 "ESTÁ TOTALMENTE SEGURO?"),
                                  QStringLiteral("Borrando..."), mensajes::Tipo::Advertencia,
                                  mensajes::Botones::SiNo) == mensajes::Si) {
                ini.DeleteKey(iniprograma::seccionEmpresas(), nombre);
                ini.EraseSection(nombre);
            }
            accept();
            return;
        }
        // The name becomes a key and a section of the file: a name that would break the
        // file or take the place of another section is refused before anything is written.
        const QString motivo = iniprograma::motivoNombreInvalido(nombre);
        if (!motivo.isEmpty()) {
            mensajes::muestra(motivo, QStringLiteral("Nombre de Empresa"), mensajes::Tipo::Error);
            return;
        }
        const QString servidor = cxDBServidor->text();
        const QString base = cxDBBaseDatos->text();
        // A company is changed from its own row, with its own key: a name already listed
        // (in any letter case) would take over that company's entries, key included.
        const QString propia = modo() == QLatin1Char('M') ? EmpresaActual : QString();
        const QString otra = empresaConNombre(nombre);
        if (!otra.isEmpty() && otra.compare(propia, Qt::CaseInsensitive) != 0) {
            mensajes::muestra(QStringLiteral("Ya existe la empresa «%1» en la lista. Para cambiarla "
                                             "use el botón de configuración de su propio renglón, "
                                             "con su clave de administrador.")
                                  .arg(otra),
                              QStringLiteral("Nombre de Empresa"), mensajes::Tipo::Error);
            return;
        }
        // Two companies on one file would see each other's data.
        const QString duena = empresaQueUsaBase(servidor, base, propia);
        if (!duena.isEmpty()) {
            mensajes::muestra(QStringLiteral("La base de datos «%1» ya es de la empresa «%2». Cada "
                                             "empresa necesita su propio archivo; indique otro.")
                                  .arg(base, duena),
                              QStringLiteral("Base de Datos"), mensajes::Tipo::Error);
            return;
        }
        ini.WriteString(iniprograma::seccionEmpresas(), nombre, QStringLiteral("%1:%2").arg(servidor, base));
        ini.WriteString(iniprograma::seccionCianom(), nombre, vDesc->text());
        SucursalRemota = sbSucRem->isChecked() ? 1 : 0;
        ini.WriteString(nombre, QStringLiteral("SucursalRemota"),
                        SucursalRemota ? QStringLiteral("1") : QStringLiteral("0"));
        ini.WriteString(nombre, QStringLiteral("RFCFiscal"), vRFC->text());
        ini.WriteString(nombre, QStringLiteral("DBServidor"), servidor);
        ini.WriteString(nombre, QStringLiteral("DBBaseDatos"), base);
        ini.WriteString(iniprograma::seccionClaves(), nombre,
                        claves::hashSalado(vCveAdm->text().toUpper()));
        for (int i = 0; i < vModulos->count(); ++i) {
            QListWidgetItem* it = vModulos->item(i);
            ini.WriteString(nombre, it->text(),
                            it->checkState() == Qt::Checked ? QStringLiteral("Si") : QStringLiteral("No"));
        }
        // The database (and its folder) is made by the first login, under the name saved
        // here: the dialog itself creates no file.
    } catch (const std::exception& e) {
        mensajes::error(textoDeError(e));
        return;
    }
    accept();
}

void TdEmpCnf::vModulosExit()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        cargaDerechos();
        poneDatosUsr();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        mensajes::error(textoDeError(e));
        return;
    }
    QApplication::restoreOverrideCursor();
}

void TdEmpCnf::cxModAlfClick()
{
    vModulos->setSortingEnabled(true);
    vModulos->sortItems();
}

void TdEmpCnf::cxModClearClick()
{
    for (int i = 0; i < vModulos->count(); ++i) vModulos->item(i)->setCheckState(Qt::Unchecked);
}

void TdEmpCnf::cxModColsPropertiesChange()
{
    const int columnas = cxModCols->value();
    const int ancho = qMax(120, (vModulos->viewport()->width() - 4) / columnas);
    vModulos->setGridSize(QSize(ancho, vModulos->fontMetrics().height() + 6));
    vModulos->setProperty("columnas", columnas);
}

bool TdEmpCnf::moduloMarcado(const QString& caption) const
{
    for (int i = 0; i < vModulos->count(); ++i)
        if (vModulos->item(i)->text() == caption) return vModulos->item(i)->checkState() == Qt::Checked;
    return false;
}
