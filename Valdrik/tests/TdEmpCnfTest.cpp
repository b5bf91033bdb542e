// The company configuration dialog: saving a company writes every entry of the INI file
// (the administrator key salted), bad names are refused, deleting keeps the legal name and
// the key; the users tab keeps users, salted passwords and rights in the company's store.
#include "PruebaPrograma.h"

#include "IniPrograma.h"
#include "SisModulos.h"
#include "TdEmpCnf.h"
#include "platform/crypto/ClaveSalada.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/Mensajes.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

class EmpCnfTest : public prueba::EntornoPrograma {
protected:
    std::unique_ptr<TdEmpCnf> abre(const QString& modo)
    {
        auto d = std::make_unique<TdEmpCnf>();
        d->vStatus->setText(modo);
        d->FormShow();
        return d;
    }
    static void marca(TdEmpCnf& d, const QString& modulo)
    {
        for (int i = 0; i < d.vModulos->count(); ++i)
            if (d.vModulos->item(i)->text() == modulo) d.vModulos->item(i)->setCheckState(Qt::Checked);
    }
    static QListWidgetItem* derecho(TdEmpCnf& d, const QString& caption, int cual = 0)
    {
        for (int i = 0; i < d.vLstDerechos->count(); ++i)
            if (d.vLstDerechos->item(i)->text() == caption && cual-- == 0) return d.vLstDerechos->item(i);
        return nullptr;
    }
};

TEST_F(EmpCnfTest, AgregarEscribeTodasLasEntradasConLaClaveSalada)
{
    const QString base = dir_ + QStringLiteral("/datos/nueva.fdb");
    auto d = abre(QStringLiteral("Adicionando..."));
    EXPECT_TRUE(d->cxDBServidor->text().isEmpty()) << "a new company is a local file";
    d->vNombre->setText(QStringLiteral("Lácteos del Norte"));
    d->vDesc->setText(QStringLiteral("Lácteos del Norte, S.A. de C.V."));
    d->vRFC->setText(QStringLiteral("LNO010101AB1"));
    d->cxDBBaseDatos->setText(base);
    marca(*d, QStringLiteral("Inventario"));
    marca(*d, QStringLiteral("Facturación Electrónica"));
    d->vCveAdm->setText(QStringLiteral("LECHE"));
    d->vCveVer->setText(QStringLiteral("LECHE"));
    mensajes::CapturaMensajes captura;
    d->cxGrabarClick();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    const IniFile ini(ini_);
    const QString n = QStringLiteral("Lácteos del Norte");
    EXPECT_EQ(ini.ReadString(QStringLiteral("Empresas"), n, QString()), QStringLiteral(":") + base);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Cianom"), n, QString()), QStringLiteral("Lácteos del Norte, S.A. de C.V."));
    EXPECT_EQ(ini.ReadString(n, QStringLiteral("RFCFiscal"), QString()), QStringLiteral("LNO010101AB1"));
    EXPECT_EQ(ini.ReadString(n, QStringLiteral("SucursalRemota"), QString()), QStringLiteral("0"));
    int modulos = 0;
    for (int i = 0;; ++i) {
        const auto m = DameOpcion(sisModulos, i);
        if (!m) break;
        ++modulos;
        const bool si = *m == QStringLiteral("Inventario") || *m == QStringLiteral("Facturación Electrónica");
        EXPECT_EQ(ini.ReadString(n, *m, QString()), si ? QStringLiteral("Si") : QStringLiteral("No")) << m->toStdString();
    }
    EXPECT_EQ(modulos, 57);
    const QString clave = ini.ReadString(QStringLiteral("Claves de Administrador"), n, QString());
    EXPECT_TRUE(claves::esSalado(clave));
    EXPECT_TRUE(iniprograma::verificaClaveAdministrador(n, QStringLiteral("LECHE")));
    EXPECT_FALSE(iniprograma::verificaClaveAdministrador(n, QStringLiteral("QUESO")));
}

TEST_F(EmpCnfTest, ClaveVaciaODiferenteNoEscribeNada)
{
    auto d = abre(QStringLiteral("Adicionando..."));
    d->vNombre->setText(QStringLiteral("NUEVA"));
    d->vCveAdm->setText(QStringLiteral("UNO"));
    d->vCveVer->setText(QStringLiteral("DOS"));
    mensajes::CapturaMensajes captura;
    d->cxGrabarClick();
    EXPECT_NE(d->result(), QDialog::Accepted);
    EXPECT_TRUE(captura.contiene(QStringLiteral("Clave de Administrador NO EXISTE ó SON DIFERENTES,")));
    EXPECT_FALSE(IniFile(ini_).SectionExists(QStringLiteral("Empresas")));
}

TEST_F(EmpCnfTest, NombreQueRompeElArchivoSeRechazaConMensaje)
{
    for (const char* nombre : {"A=B", "Empresas", "[X]"}) {
        auto d = abre(QStringLiteral("Adicionando..."));
        d->vNombre->setText(QString::fromUtf8(nombre));
        d->vCveAdm->setText(QStringLiteral("K"));
        d->vCveVer->setText(QStringLiteral("K"));
        mensajes::CapturaMensajes captura;
        d->cxGrabarClick();
        EXPECT_NE(d->result(), QDialog::Accepted) << nombre;
        EXPECT_EQ(captura.registros().size(), 1u) << nombre;
        EXPECT_FALSE(IniFile(ini_).SectionExists(QStringLiteral("Empresas"))) << nombre;
    }
}

// A company's file is its own and a listed name is never taken over: each case is
// refused with its one message, and the INI file and every database file stay as they
// were.
struct CasoRechazo {
    const char* nombre;
    const char* modo;         // "Adicionando..." or "Modificando..."
    const char* actual;       // EmpresaActual for a change
    const char* empresa;      // the name typed
    const char* servidor;
    const char* base;         // "=X": the file of company X; "~X": X's file written otherwise
    const char* mensaje;      // a part of the one message
};

const CasoRechazo casosRechazo[] = {
    {"mismo_archivo_que_empresa_1", "Adicionando...", "", "Empresa-1", "", "=Empresa 1",
     "ya es de la empresa «Empresa 1»"},
    {"nombre_listado_en_mayusculas", "Adicionando...", "", "EMPRESA B", "", "nueva.fdb",
     "Ya existe la empresa «Empresa B»"},
    {"mismo_archivo_por_el_servidor_local", "Adicionando...", "", "Otra", "localhost", "=Empresa B",
     "ya es de la empresa «Empresa B»"},
    {"mismo_archivo_escrito_de_otra_forma", "Adicionando...", "", "Otra", "", "~Empresa B",
     "ya es de la empresa «Empresa B»"},
    {"cambiar_al_nombre_de_otra", "Modificando...", "Empresa 1", "empresa b", "", "=Empresa 1",
     "Ya existe la empresa «Empresa B»"},
    {"cambiar_al_archivo_de_otra", "Modificando...", "Empresa 1", "Empresa 1", "", "=Empresa B",
     "ya es de la empresa «Empresa B»"},
};

TEST_F(EmpCnfTest, ArchivoONombreDeOtraEmpresaSeRechazaSinTocarNada)
{
    agregaEmpresa(QStringLiteral("Empresa 1"), {QStringLiteral("Inventario")});
    agregaEmpresa(QStringLiteral("Empresa B"), {QStringLiteral("Inventario")}, QStringLiteral("CLAVEB"));
    // Opening a company for a change reads its users from its database (and notes the
    // connection there): the state to keep is the one just before Aceptar.
    auto huellas = [&] {
        QStringList l;
        QFile ini(ini_);
        if (ini.open(QIODevice::ReadOnly)) l << QString::fromLatin1(ini.readAll().toHex());
        for (const QString& empresa : {QStringLiteral("Empresa 1"), QStringLiteral("Empresa B")}) {
            QFile f(baseDe(empresa));
            if (f.open(QIODevice::ReadOnly))
                l << QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex());
        }
        return l.join(QLatin1Char('\n')).toStdString();
    };
    for (const CasoRechazo& c : casosRechazo) {
        SCOPED_TRACE(c.nombre);
        EmpresaActual = QString::fromUtf8(c.actual);
        auto d = abre(QString::fromUtf8(c.modo));
        QString base = QString::fromUtf8(c.base);
        if (base.startsWith('='))
            base = baseDe(base.mid(1));
        else if (base.startsWith('~')) {
            const QFileInfo info(baseDe(base.mid(1)));
            base = info.absolutePath() + QStringLiteral("/./") + info.fileName();
        } else
            base = dir_ + QLatin1Char('/') + base;
        d->vNombre->setText(QString::fromUtf8(c.empresa));
        d->cxDBServidor->setText(QString::fromUtf8(c.servidor));
        d->cxDBBaseDatos->setText(base);
        d->vCveAdm->setText(QStringLiteral("TOMA"));
        d->vCveVer->setText(QStringLiteral("TOMA"));
        const std::string antes = huellas();
        mensajes::CapturaMensajes captura;
        d->cxGrabarClick();
        EXPECT_NE(d->result(), QDialog::Accepted);
        ASSERT_EQ(captura.registros().size(), 1u) << captura.textos().join('\n').toStdString();
        EXPECT_TRUE(captura.textos().first().contains(QString::fromUtf8(c.mensaje)))
            << captura.textos().first().toStdString();
        EXPECT_EQ(huellas(), antes);
    }
    // The seized company still answers to its own key only.
    EXPECT_TRUE(iniprograma::verificaClaveAdministrador(QStringLiteral("Empresa B"), QStringLiteral("CLAVEB")));
    EXPECT_FALSE(iniprograma::verificaClaveAdministrador(QStringLiteral("Empresa B"), QStringLiteral("TOMA")));
}

TEST_F(EmpCnfTest, ElArchivoSugeridoEsUnicoYElDialogoNoCreaNingunArchivo)
{
    // the suggestions go to the user's data folder: this test's own
    const QByteArray datosAntes = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", (dir_ + QStringLiteral("/datos-usuario")).toLocal8Bit());
    struct Restaura {
        QByteArray v;
        ~Restaura() { v.isEmpty() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", v); }
    } restaura{datosAntes};
    auto guarda = [&](const QString& nombre) {
        auto d = abre(QStringLiteral("Adicionando..."));
        // typed, then corrected before Aceptar: the file follows the final name
        d->vNombre->setText(QStringLiteral("Borrador"));
        emit d->vNombre->textEdited(d->vNombre->text());
        d->vModulosExit();  // leaving the module list once made the database
        d->vNombre->setText(nombre);
        emit d->vNombre->textEdited(nombre);
        d->vCveAdm->setText(QStringLiteral("K"));
        d->vCveVer->setText(QStringLiteral("K"));
        mensajes::CapturaMensajes captura;
        d->cxGrabarUsuarioClick();  // no database yet: said so, nothing made
        EXPECT_TRUE(captura.contiene(QStringLiteral("se crea la primera vez que se entra")));
        d->cxGrabarClick();
        EXPECT_EQ(d->result(), QDialog::Accepted) << captura.textos().join('\n').toStdString();
        return d->cxDBBaseDatos->text();
    };
    const QString uno = guarda(QStringLiteral("Empresa 1"));
    const QString otro = guarda(QStringLiteral("Empresa-1"));
    EXPECT_TRUE(uno.endsWith(QStringLiteral("/EMPRESA_1.FDB"))) << uno.toStdString();
    EXPECT_NE(uno, otro);
    EXPECT_TRUE(otro.endsWith(QStringLiteral("/EMPRESA_1_2.FDB"))) << otro.toStdString();
    EXPECT_FALSE(QFile::exists(uno));
    EXPECT_FALSE(QFile::exists(otro));
    EXPECT_FALSE(QFile::exists(TdEmpCnf::baseDatosLocalPorOmision(QStringLiteral("Borrador"))));
    EXPECT_EQ(TdEmpCnf::empresaQueUsaBase(QString(), otro, QString()), QStringLiteral("Empresa-1"));
    EXPECT_FALSE(QDir(dir_ + QStringLiteral("/datos-usuario")).exists()) << "not even the folder";
}

TEST_F(EmpCnfTest, ModificarLeeLasEntradasYBorrarConservaRazonSocialYClave)
{
    agregaEmpresa(QStringLiteral("ACME"), {QStringLiteral("Contabilidad")});
    IniFile(ini_).WriteString(QStringLiteral("ACME"), QStringLiteral("Inventario"), QStringLiteral("si"));
    EmpresaActual = QStringLiteral("ACME");
    auto m = abre(QStringLiteral("Modificando..."));
    EXPECT_EQ(m->vNombre->text(), QStringLiteral("ACME"));
    EXPECT_EQ(m->vDesc->text(), QStringLiteral("ACME S.A. de C.V."));
    bool contab = false, inventario = true;
    for (int i = 0; i < m->vModulos->count(); ++i) {
        if (m->vModulos->item(i)->text() == QStringLiteral("Contabilidad"))
            contab = m->vModulos->item(i)->checkState() == Qt::Checked;
        if (m->vModulos->item(i)->text() == QStringLiteral("Inventario"))
            inventario = m->vModulos->item(i)->checkState() == Qt::Checked;
    }
    EXPECT_TRUE(contab);
    EXPECT_FALSE(inventario) << "a lower-case \"si\" shows unmarked here";
    EXPECT_TRUE(m->vCveAdm->text().isEmpty());

    auto b = abre(QStringLiteral("Borrando..."));
    EXPECT_FALSE(b->vCveAdm->text().isEmpty()) << "the stored key fills both boxes";
    EXPECT_EQ(b->cxGrabar->text(), QStringLiteral("Borrar"));
    mensajes::CapturaMensajes captura;
    captura.responde(mensajes::Si);
    b->cxGrabarClick();
    const IniFile ini(ini_);
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Empresas"), QStringLiteral("ACME")));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("ACME")));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("Cianom"), QStringLiteral("ACME")));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("Claves de Administrador"), QStringLiteral("ACME")));
}

TEST_F(EmpCnfTest, UsuariosConClaveSaladaYDerechosDeLosModulosMarcados)
{
    agregaEmpresa(QStringLiteral("ACME"), {QStringLiteral("Inventario"), QStringLiteral("Salas de Corte")});
    EmpresaActual = QStringLiteral("ACME");
    auto d = abre(QStringLiteral("Modificando..."));
    EXPECT_EQ(d->vLstUsuarios->count(), 0);
    // the general list and the cutting room's: the shared captions stand twice
    ASSERT_NE(derecho(*d, QStringLiteral("Administrador")), nullptr);
    ASSERT_NE(derecho(*d, QStringLiteral("KV4 - Configuración de T.P."), 1), nullptr);
    EXPECT_EQ(derecho(*d, QStringLiteral("CON - Polizas")), nullptr);

    d->vUsuario->setText(QStringLiteral("CARLOS"));
    d->vClave->setText(QStringLiteral("NARANJA"));
    emit d->vClave->textEdited(d->vClave->text());
    derecho(*d, QStringLiteral("Kardex"))->setCheckState(Qt::Checked);
    d->cxGrabarUsuarioClick();
    ASSERT_EQ(d->vLstUsuarios->count(), 1);
    EXPECT_EQ(d->vLstUsuarios->item(0)->text(), QStringLiteral("CARLOS"));
    EXPECT_TRUE(d->vClave->text().isEmpty()) << "the password box never shows what is stored";
    EXPECT_EQ(derecho(*d, QStringLiteral("Kardex"))->checkState(), Qt::Checked);

    const QString entrada = leeStore(QStringLiteral("ACME"), QStringLiteral("Usuarios"), QStringLiteral("CARLOS"));
    EXPECT_TRUE(claves::esSalado(entrada));
    EXPECT_EQ(claves::verifica(QStringLiteral("NARANJA"), entrada), claves::Resultado::Aceptada);
    EXPECT_EQ(leeStore(QStringLiteral("ACME"), QStringLiteral("CARLOS"), QStringLiteral("Kardex")), QStringLiteral("Si"));
    EXPECT_EQ(leeStore(QStringLiteral("ACME"), QStringLiteral("CARLOS"), QStringLiteral("Facturación")), QStringLiteral("No"));

    // Saving again without typing a password keeps the stored one.
    derecho(*d, QStringLiteral("Kardex"))->setCheckState(Qt::Unchecked);
    d->cxGrabarUsuarioClick();
    EXPECT_EQ(leeStore(QStringLiteral("ACME"), QStringLiteral("Usuarios"), QStringLiteral("CARLOS")), entrada);
    EXPECT_EQ(leeStore(QStringLiteral("ACME"), QStringLiteral("CARLOS"), QStringLiteral("Kardex")), QStringLiteral("No"));

    d->cxBorrarUsuarioClick();
    EXPECT_EQ(d->vLstUsuarios->count(), 0);
    EXPECT_EQ(leeStore(QStringLiteral("ACME"), QStringLiteral("Usuarios"), QStringLiteral("CARLOS")), QStringLiteral("<falta>"));
    EXPECT_EQ(leeStore(QStringLiteral("ACME"), QStringLiteral("CARLOS"), QStringLiteral("Kardex")), QStringLiteral("<falta>"));
}

TEST_F(EmpCnfTest, SinModulosGeneralesNoSeOfreceLaListaGeneral)
{
    auto d = abre(QStringLiteral("Adicionando..."));
    EXPECT_EQ(d->vLstDerechos->count(), 0);
    marca(*d, QStringLiteral("Contabilidad"));
    d->cargaDerechos();
    EXPECT_EQ(d->vLstDerechos->count(), 48);
    EXPECT_EQ(derecho(*d, QStringLiteral("Administrador")), nullptr);
    marca(*d, QStringLiteral("Versión PYME"));
    d->cargaDerechos();
    EXPECT_EQ(d->vLstDerechos->count(), 48 + 533);
}

}  // namespace
