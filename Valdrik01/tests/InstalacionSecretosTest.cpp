// The three secrets of the installation settings in the store.
#include "InstalacionPrueba.h"

#include "platform/crypto/CifradoGcm.h"

#include <QFile>
#include <QFileInfo>

namespace {

class Secretos : public EmpresaInstalacion {
protected:
    // Every message shown so far, to prove no secret is ever displayed.
    // What was shown and what the settings object left for its caller to show.
    QString todoLoMostrado(const Instalacion& i) const
    {
        return (mensajesCapturados.textos() + i.avisos()).join("\n");
    }

    const QString clave = QString::fromUtf8("Contraseña-Ñ 2026");
    const QString acceso = QStringLiteral("acceso-proveedor-77");
    const QString cardova = QStringLiteral("pw-cardova");
};

TEST_F(Secretos, seGuardanCifradosYSeLeenEnClaro)
{
    auto i = leeNueva();
    i->FEProveedor = "CONTPAQi";
    i->FESMTPClave = clave;
    i->FEClaveAcceso = acceso;
    i->cardovaPassword = cardova;
    i->Graba();

    const auto smtp = almacenado("FESMTPClave");
    const auto prov = almacenado("FEClaveAcceso", "CONTPAQi");
    const auto card = almacenado("cardovaPassword");
    ASSERT_TRUE(smtp && prov && card);
    for (const QString& guardado : {*smtp, *prov, *card}) {
        EXPECT_TRUE(cifrado::estaCifrado(guardado)) << guardado.toStdString();
        EXPECT_FALSE(guardado.contains("Contrase") || guardado.contains("acceso")
                     || guardado.contains("cardova"));
    }
    // The key file lies beside the program's INI, for its owner only.
    const auto permisos = QFile::permissions(archivoClaveInstalacion());
    EXPECT_TRUE(permisos.testFlags(QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_FALSE(permisos & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                             | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
    EXPECT_EQ(QFileInfo(archivoClaveInstalacion()).absolutePath(), QFileInfo(ini).absolutePath());

    const auto j = leeNueva();
    EXPECT_EQ(j->FESMTPClave, clave);
    EXPECT_EQ(j->FEClaveAcceso, acceso);
    EXPECT_EQ(j->cardovaPassword, cardova);
    EXPECT_TRUE(mensajesCapturados.textos().isEmpty());
}

TEST_F(Secretos, unValorEnClaroDeUnaVersionAnteriorSeAceptaYSeCifraAlGrabar)
{
    guarda("FESMTPClave", "vieja-clave");
    guarda("FEClaveAcceso", "vieja-acceso", "Indique proveedor");
    auto i = leeNueva();
    EXPECT_EQ(i->FESMTPClave, "vieja-clave");
    EXPECT_EQ(i->FEClaveAcceso, "vieja-acceso");
    EXPECT_FALSE(QFile::exists(archivoClaveInstalacion()));  // reading needs no key

    i->Graba();
    EXPECT_TRUE(cifrado::estaCifrado(*almacenado("FESMTPClave")));
    EXPECT_TRUE(cifrado::estaCifrado(*almacenado("FEClaveAcceso", "Indique proveedor")));
    EXPECT_EQ(leeNueva()->FESMTPClave, "vieja-clave");
}

TEST_F(Secretos, unSecretoVacioNoCreaLaClave)
{
    leeNueva()->Graba();
    EXPECT_EQ(almacenado("FESMTPClave"), QString());
    EXPECT_FALSE(QFile::exists(archivoClaveInstalacion()));
}

TEST_F(Secretos, unaEstacionSinLaClaveAvisaSinMostrarNadaYNoPierdeElSecreto)
{
    auto i = leeNueva();
    i->FESMTPClave = clave;
    i->Graba();
    const QString guardado = *almacenado("FESMTPClave");
    QFile::remove(archivoClaveInstalacion());

    auto j = leeNueva();
    EXPECT_EQ(j->FESMTPClave, QString());
    EXPECT_TRUE(mensajesCapturados.textos().isEmpty()) << "the caller shows the warning";
    ASSERT_EQ(j->avisos().size(), 1);
    EXPECT_TRUE(todoLoMostrado(*j).contains("FESMTPClave"));
    EXPECT_TRUE(todoLoMostrado(*j).contains(archivoClaveInstalacion()));
    EXPECT_FALSE(todoLoMostrado(*j).contains(clave));
    EXPECT_FALSE(todoLoMostrado(*j).contains(guardado));

    // Saving something else from this workstation keeps the stored secret.
    j->regist = "Otro registro";
    j->Graba();
    EXPECT_EQ(almacenado("FESMTPClave"), guardado);
    EXPECT_EQ(almacenado("regist"), QString("Otro registro"));
}

// Two workstations on one company: the first keeps the key file beside its INI, the
// second has none. The second must not make a key of its own for a new secret.
TEST_F(Secretos, unaEstacionSinLaClaveNoCreaOtraYLaPrimeraSigueLeyendoTodo)
{
    auto i = leeNueva();
    i->FEProveedor = "CONTPAQi";
    i->FESMTPClave = clave;
    i->FEClaveAcceso = acceso;
    i->Graba();
    const QString llave = archivoClaveInstalacion();
    const QString llaveEstacion1 = llave + ".estacion1";
    ASSERT_TRUE(QFile::rename(llave, llaveEstacion1));  // now the second workstation

    auto j = leeNueva();
    mensajesCapturados.limpia();
    j->cardovaPassword = "nueva-de-la-estacion-2";
    j->regist = "no debe quedar";
    try {
        j->Graba();
        FAIL() << "la segunda estación grabó un secreto con una clave nueva";
    } catch (const ErrorInstalacion& e) {
        EXPECT_TRUE(e.mensaje().contains("Copie ese archivo desde una estación que lo tenga"))
            << e.mensaje().toStdString();
        EXPECT_TRUE(e.mensaje().contains(llave));
        EXPECT_FALSE(e.mensaje().contains("nueva-de-la-estacion-2"));
    }
    EXPECT_FALSE(QFile::exists(llave)) << "no second key was made";
    EXPECT_EQ(almacenado("cardovaPassword"), QString());
    EXPECT_EQ(almacenado("regist"), QString("Registros de la Empresa"));

    ASSERT_TRUE(QFile::rename(llaveEstacion1, llave));  // the first workstation again
    const auto k = leeNueva();
    EXPECT_EQ(k->FESMTPClave, clave);
    EXPECT_EQ(k->FEClaveAcceso, acceso);
}

TEST_F(Secretos, unaClaveQueOtrosPuedenLeerNoSeUsaYNoSeGrabaNada)
{
    auto i = leeNueva();
    i->cardovaPassword = cardova;
    i->Graba();
    const QString guardado = *almacenado("cardovaPassword");
    QFile::setPermissions(archivoClaveInstalacion(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);

    auto j = leeNueva();
    EXPECT_EQ(j->cardovaPassword, QString());
    EXPECT_TRUE(todoLoMostrado(*j).contains("permisos 600"));

    j->cardovaPassword = "nueva";
    j->regist = "no debe quedar";
    try {
        j->Graba();
        FAIL() << "se grabó con una clave que otros pueden leer";
    } catch (const ErrorInstalacion& e) {
        EXPECT_TRUE(e.mensaje().contains("permisos 600"));
        EXPECT_FALSE(e.mensaje().contains("nueva"));
    }
    EXPECT_EQ(almacenado("cardovaPassword"), guardado);
    EXPECT_EQ(almacenado("regist"), QString("Registros de la Empresa"));
    EXPECT_FALSE(todoLoMostrado(*j).contains(cardova));
}

TEST_F(Secretos, unSecretoCopiadoAOtraClaveNoSeDescifra)
{
    auto i = leeNueva();
    i->FESMTPClave = clave;
    i->Graba();
    guarda("cardovaPassword", *almacenado("FESMTPClave"));
    const auto j = leeNueva();
    EXPECT_EQ(j->FESMTPClave, clave);
    EXPECT_EQ(j->cardovaPassword, QString());
    EXPECT_FALSE(todoLoMostrado(*j).contains(clave));
}

}  // namespace
