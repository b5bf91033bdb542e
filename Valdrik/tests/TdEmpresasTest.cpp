// The login dialog driven through its handlers: the login accepted and refused, the
// administrator by key and by the user's own option, the workstation entries, and the
// administrator key that guards every change to the company list.
#include "PruebaPrograma.h"

#include "IniPrograma.h"
#include "TdEmpCnf.h"
#include "TdEmpresas.h"
#include "platform/crypto/ClaveSalada.h"
#include "platform/ini/IniFile.h"
#include "platform/memtable/TablaMemoria.h"
#include "runtime/TDMValdrik.h"
#include "platform/ui/Mensajes.h"
#include "settings/Vldinsta.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QApplication>

namespace {

class LoginTest : public prueba::EntornoPrograma {
protected:
    void SetUp() override
    {
        EntornoPrograma::SetUp();
        agregaEmpresa(QStringLiteral("ACME"), {QStringLiteral("Inventario")});
        agregaEmpresa(QStringLiteral("Café Ñandú"), {QStringLiteral("Facturación")});
        dlg_ = std::make_unique<TdEmpresas>();
        dlg_->LeeEmpresas();
        dlg_->seleccionaFila(0);
        dlg_->vEntrar->setEnabled(true);
    }
    void TearDown() override
    {
        dlg_.reset();
        EntornoPrograma::TearDown();
    }
    void entra(const QString& usuario, const QString& clave)
    {
        dlg_->vUsuario->setText(usuario);
        dlg_->vClave->setText(clave);
        dlg_->vEntrarClick();
    }
    std::unique_ptr<TdEmpresas> dlg_;
};

TEST_F(LoginTest, UsuarioConClaveCorrectaEntraYQuedaRecordado)
{
    agregaUsuario(QStringLiteral("ACME"), QStringLiteral("JUAN"), claves::hashSalado(QStringLiteral("PERA1"), 1000));
    mensajes::CapturaMensajes captura;
    entra(QStringLiteral("JUAN"), QStringLiteral("pera1"));  // typed in small letters
    EXPECT_EQ(dlg_->result(), QDialog::Accepted);
    EXPECT_TRUE(captura.registros().empty()) << captura.textos().join('\n').toStdString();
    EXPECT_EQ(EmpresaActual, QStringLiteral("ACME"));
    EXPECT_EQ(UsuarioActual, QStringLiteral("JUAN"));
    EXPECT_EQ(Administrador, 0);
    EXPECT_EQ(ClaveUsuario, QStringLiteral("PERA1"));
    EXPECT_EQ(EmpDBBaseDatos, baseDe(QStringLiteral("ACME")));
    EXPECT_TRUE(dlg_->vClave->text().isEmpty());
    const IniFile ini(ini_);
    const QString estacion = iniprograma::seccionEstacion();
    EXPECT_EQ(ini.ReadString(estacion, QStringLiteral("Usuario"), QString()), QStringLiteral("JUAN"));
    EXPECT_EQ(ini.ReadInteger(estacion, QStringLiteral("Ultima Empresa"), -1), 0);
}

TEST_F(LoginTest, ClaveIncorrectaDejaElDialogoAbiertoConElMensaje)
{
    agregaUsuario(QStringLiteral("ACME"), QStringLiteral("JUAN"), claves::hashSalado(QStringLiteral("PERA1"), 1000));
    mensajes::CapturaMensajes captura;
    entra(QStringLiteral("JUAN"), QStringLiteral("MANZANA"));
    EXPECT_NE(dlg_->result(), QDialog::Accepted);
    ASSERT_EQ(captura.registros().size(), 1u);
    EXPECT_EQ(captura.registros()[0].texto, QStringLiteral("Clave incorrecta, intente de nuevo por favor"));
    EXPECT_EQ(captura.registros()[0].titulo, QStringLiteral("Clave Inválida"));
    EXPECT_EQ(dlg_->vClave->text(), QStringLiteral("MANZANA"));
    EXPECT_EQ(dlg_->vClave->selectedText(), QStringLiteral("MANZANA"));
    // Nothing of the workstation is written by a refused login.
    EXPECT_FALSE(IniFile(ini_).ValueExists(iniprograma::seccionEstacion(), QStringLiteral("Usuario")));
}

TEST_F(LoginTest, UsuarioSinEntradaEsRechazado)
{
    mensajes::CapturaMensajes captura;
    entra(QStringLiteral("NADIE"), QStringLiteral("X"));
    EXPECT_NE(dlg_->result(), QDialog::Accepted);
    EXPECT_TRUE(captura.contiene(QStringLiteral("Clave incorrecta")));
}

TEST_F(LoginTest, ClaveDeAdministradorEntraComoAdministrador)
{
    mensajes::CapturaMensajes captura;
    entra(QStringLiteral("MARIA"), QStringLiteral("secreto"));
    EXPECT_EQ(dlg_->result(), QDialog::Accepted);
    EXPECT_EQ(Administrador, 1);
    EXPECT_EQ(UsuarioActual, QStringLiteral("MARIA"));
}

TEST_F(LoginTest, ClaveDeAdministradorNoEntraSinNombreDeUsuario)
{
    mensajes::CapturaMensajes captura;
    entra(QString(), QStringLiteral("SECRETO"));
    EXPECT_NE(dlg_->result(), QDialog::Accepted);
    EXPECT_TRUE(captura.contiene(QStringLiteral("Clave incorrecta, intente de nuevo por favor")));
    EXPECT_EQ(Administrador, 0);
}

TEST_F(LoginTest, OpcionAdministradorDelUsuarioLoHaceAdministrador)
{
    agregaUsuario(QStringLiteral("ACME"), QStringLiteral("ANA"), claves::hashSalado(QStringLiteral("UVA"), 1000),
                  {{QStringLiteral("Administrador"), QStringLiteral("si")}});
    agregaUsuario(QStringLiteral("ACME"), QStringLiteral("LUIS"), claves::hashSalado(QStringLiteral("UVA"), 1000),
                  {{QStringLiteral("Administrador"), QStringLiteral("No")}});
    mensajes::CapturaMensajes captura;
    entra(QStringLiteral("ANA"), QStringLiteral("UVA"));
    EXPECT_EQ(dlg_->result(), QDialog::Accepted);
    EXPECT_EQ(Administrador, 1);
    dlg_->setResult(0);
    entra(QStringLiteral("LUIS"), QStringLiteral("UVA"));
    EXPECT_EQ(dlg_->result(), QDialog::Accepted);
    EXPECT_EQ(Administrador, 0);
}

TEST_F(LoginTest, ClavePlanaDeVersionAnteriorEntraUnaVezYQuedaSalada)
{
    agregaUsuario(QStringLiteral("ACME"), QStringLiteral("PEPE"), QStringLiteral("limon"));
    mensajes::CapturaMensajes captura;
    entra(QStringLiteral("PEPE"), QStringLiteral("LIMON"));
    EXPECT_EQ(dlg_->result(), QDialog::Accepted);
    const QString guardada = leeStore(QStringLiteral("ACME"), QStringLiteral("Usuarios"), QStringLiteral("PEPE"));
    EXPECT_TRUE(claves::esSalado(guardada)) << guardada.toStdString();
    EXPECT_EQ(claves::verifica(QStringLiteral("LIMON"), guardada), claves::Resultado::Aceptada);
}

TEST_F(LoginTest, ClaveMd5DeAdministradorAnteriorSeReemplazaPorSalada)
{
    agregaEmpresa(QStringLiteral("VIEJA"), {}, QStringLiteral("ÁRBOL"), true);
    dlg_->LeeEmpresas();
    dlg_->seleccionaFila(2);
    mensajes::CapturaMensajes captura;
    entra(QStringLiteral("ADMIN"), QStringLiteral("árbol"));
    EXPECT_EQ(dlg_->result(), QDialog::Accepted);
    EXPECT_EQ(Administrador, 1);
    const QString guardada = IniFile(ini_).ReadString(QStringLiteral("Claves de Administrador"),
                                                      QStringLiteral("VIEJA"), QString());
    EXPECT_TRUE(claves::esSalado(guardada));
    EXPECT_EQ(claves::verifica(QStringLiteral("ÁRBOL"), guardada), claves::Resultado::Aceptada);
}

TEST_F(LoginTest, ListaVaciaMuestraSinEmpresas)
{
    IniFile(ini_).EraseSection(QStringLiteral("Empresas"));
    dlg_->LeeEmpresas();
    mensajes::CapturaMensajes captura;
    entra(QStringLiteral("ADMIN"), QStringLiteral("SECRETO"));
    EXPECT_NE(dlg_->result(), QDialog::Accepted);
    ASSERT_EQ(captura.registros().size(), 1u);
    EXPECT_EQ(captura.registros()[0].titulo, QStringLiteral("SIN EMPRESAS"));
}

TEST_F(LoginTest, EnterEnLaClaveSoloEntraConElBotonHabilitado)
{
    mensajes::CapturaMensajes captura;
    dlg_->vEntrar->setEnabled(false);
    dlg_->vUsuario->setText(QStringLiteral("ADMIN"));
    dlg_->vClave->setText(QStringLiteral("SECRETO"));
    dlg_->vClaveKeyDown(13);
    EXPECT_NE(dlg_->result(), QDialog::Accepted);
    dlg_->vEntrar->setEnabled(true);
    dlg_->vClaveKeyDown(13);
    EXPECT_EQ(dlg_->result(), QDialog::Accepted);
}

TEST_F(LoginTest, UltimaEmpresaFueraDeLaListaSeleccionaLaUltima)
{
    IniFile(ini_).WriteInteger(iniprograma::seccionEstacion(), QStringLiteral("Ultima Empresa"), 7);
    dlg_->LeeEmpresas();
    EXPECT_EQ(dlg_->filaSeleccionada(), 1);
    EXPECT_EQ(EmpresaActual, QStringLiteral("Café Ñandú"));
    IniFile(ini_).DeleteKey(iniprograma::seccionEstacion(), QStringLiteral("Ultima Empresa"));
    dlg_->LeeEmpresas();
    EXPECT_EQ(dlg_->filaSeleccionada(), 0);
}

// The company actions need the selected company's administrator key; the configuration
// dialog opens only after it, and the list is read again whatever happened.
TEST_F(LoginTest, AgregarEmpresaPideLaClaveDeAdministrador)
{
    mensajes::CapturaMensajes captura;
    bool abierto = false;
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<TdEmpCnf*>(QApplication::activeModalWidget())) {
            abierto = true;
            d->reject();
        }
    });
    dlg_->vClave->setText(QStringLiteral("OTRA"));
    dlg_->cxButton2Click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(abierto);
    EXPECT_TRUE(captura.contiene(QStringLiteral("Clave de Administrador Incorrecta")));
    EXPECT_EQ(dlg_->vClave->text(), QStringLiteral("OTRA"));

    captura.limpia();
    QString modo;
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<TdEmpCnf*>(QApplication::activeModalWidget())) {
            modo = d->vStatus->text();
            d->reject();
        }
    });
    dlg_->vClave->setText(QStringLiteral("SECRETO"));
    dlg_->cxButton2Click();
    EXPECT_EQ(modo, QStringLiteral("Adicionando..."));
    EXPECT_TRUE(captura.registros().empty());
}

TEST_F(LoginTest, BorrarConClaveIncorrectaNoAbreNadaYConservaLaSeleccion)
{
    mensajes::CapturaMensajes captura;
    dlg_->seleccionaFila(1);
    dlg_->vClave->setText(QStringLiteral("MAL"));
    dlg_->cxButton4Click();
    EXPECT_TRUE(captura.contiene(QStringLiteral("Intentelo de nuevo por favor.")));
    EXPECT_EQ(dlg_->dxMDEmpresas->recordCount(), 2);
    // the remembered company (none yet: the first) is selected again
    EXPECT_EQ(dlg_->filaSeleccionada(), 0);
}

}  // namespace
