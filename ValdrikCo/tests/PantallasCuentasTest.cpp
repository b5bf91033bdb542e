// The chart-of-accounts screens as a user drives them: messages shown, rows written.
#include "PruebaContab.h"

#include "pantallas/TdConCambiCuent.h"
#include "pantallas/TdConCopCuent.h"
#include "pantallas/TdConCuentasC.h"
#include "platform/widgets/EditBusqueda.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>

namespace {

class PantallasCuentas : public PruebaContab {
protected:
    void SetUp() override
    {
        PruebaContab::SetUp();
        cuenta({1105}, "Clientes", 1, 1, 2, 1, 0);
        cuenta({1105, 1}, "Nacionales", 1, 1, 2, 1, 0);
    }
    QString ultimoTexto() const
    {
        const auto r = captura.registros();
        return r.empty() ? QString() : r.back().texto;
    }
};

TEST_F(PantallasCuentas, unaSubcuentaNuevaHeredaDeSuMayorYUnaRepetidaSeInforma)
{
    auto* p = new TdConCuentasC();
    p->show();
    p->cxBE[0]->setText("1105");
    p->enterNivel(0);
    p->cxBE[1]->setText("7");
    p->enterNivel(1);
    ASSERT_TRUE(p->esNueva());
    EXPECT_FALSE(p->grupoMayor->isVisible());
    p->cxNombre->setText("Regionales");
    p->grabar();
    const auto c = catalogo().lee({1105, 7});
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->tipoCta, 1);
    EXPECT_EQ(c->naturaleza, 1);
    EXPECT_EQ(c->subTipo, 2);
    EXPECT_EQ(c->tomaCat, 1);

    // a key that appeared meanwhile (another workstation) is reported, not lost silently
    p->cxBE[0]->setText("1105");
    p->enterNivel(0);
    p->cxBE[1]->setText("8");
    p->enterNivel(1);
    cuenta({1105, 8}, "Otra estación");
    p->cxNombre->setText("Mía");
    p->grabar();
    EXPECT_EQ(ultimoTexto(), "La cuenta 1105-8 ya existe en el catálogo.");
    EXPECT_EQ(catalogo().lee({1105, 8})->nombre, "Otra estación");
    p->close();
}

TEST_F(PantallasCuentas, grabarLaMayorCambiaSusSubcuentasYBorrarlaSeNiega)
{
    auto* p = new TdConCuentasC();
    p->show();
    p->cxBE[0]->setText("1105");
    p->enterNivel(0);
    p->cxBE[1]->setText("0");
    p->enterNivel(1);  // level 0: the major account itself stays shown
    p->tipo->button(4)->click();
    p->naturaleza->button(0)->click();
    p->grabar();
    EXPECT_EQ(catalogo().lee({1105, 1})->tipoCta, 4);
    EXPECT_EQ(catalogo().lee({1105, 1})->naturaleza, 0);

    p->cxBE[0]->setText("1105");
    p->enterNivel(0);
    p->cxBE[1]->setText("0");
    p->enterNivel(1);
    p->borrar();
    const auto r = captura.registros();
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.back().titulo, "No se permite Borrado");
    EXPECT_EQ(r.back().texto, "Esta cuenta tiene subniveles,\nVerifiquelo por favor, Gracias!");
    EXPECT_TRUE(catalogo().existe({1105}));
    p->close();
}

TEST_F(PantallasCuentas, copiaYRecodificacionInformanSuResultado)
{
    cuenta({1106}, "Deudores");
    auto* copia = new TdConCopCuent();
    copia->show();
    copia->ponCuenta(true, {1105});
    copia->ponCuenta(false, {1106});
    copia->generar();
    EXPECT_TRUE(ultimoTexto().startsWith("La Cuenta Se Copio Con Exito\nCuentas copiadas: 1\nCuentas omitidas (ya existían): 0"))
        << ultimoTexto().toStdString();
    EXPECT_TRUE(catalogo().existe({1106, 1}));
    copia->close();

    auto* rec = new TdConCambiCuent();
    rec->show();
    rec->cxCuentaOri->setText("1105-1");
    rec->cxCuentaNueva->setText("1106-1");
    captura.responde(mensajes::Si);
    rec->generar();
    EXPECT_EQ(ultimoTexto(), "La cuenta 1106-1 ya existe en el catálogo; no se recodificó nada.");
    rec->cxCuentaNueva->setText("1105-9");
    captura.responde(mensajes::Si);
    rec->generar();
    EXPECT_EQ(ultimoTexto(), "Proceso terminado correctamente, se sugiere reaplicar saldos de contabilidad!");
    EXPECT_TRUE(catalogo().existe({1105, 9}));
    captura.responde(mensajes::No);
    rec->cxCuentaOri->setText("1105-9");
    rec->cxCuentaNueva->setText("1105-5");
    rec->generar();
    EXPECT_TRUE(catalogo().existe({1105, 9}));
    rec->close();
}

}  // namespace

#include <QApplication>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

namespace {

TEST_F(PantallasCuentas, escEnUnGrupoRetrocedeYSoloElPrimerCampoCierra)
{
    QPointer<TdConCuentasC> p = new TdConCuentasC();
    p->show();
    QApplication::setActiveWindow(p);
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    p->cxBE[0]->setText("1105");
    p->enterNivel(0);
    p->cxBE[1]->setText("0");
    p->enterNivel(1);
    QAbstractButton* activo = p->tipo->button(0);
    activo->setFocus();
    QTest::keyClick(activo, Qt::Key_Escape);
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(activo->hasFocus());
    p->cxBE[0]->setFocus();
    QTest::keyClick(p->cxBE[0], Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p.isNull() || !p->isVisible());
}

}  // namespace

#include "platform/widgets/NavegadorClaves.h"

namespace {

TEST_F(PantallasCuentas, elNavegadorRecorreElCatalogoEnOrdenDeClave)
{
    cuenta({1101}, "Caja");
    auto* p = new TdConCuentasC();
    p->show();
    p->navegador->primero();
    EXPECT_EQ(p->cxNombre->text(), "Caja");
    p->navegador->siguiente();
    EXPECT_EQ(p->cxNombre->text(), "Clientes");
    p->navegador->ultimo();
    EXPECT_EQ(p->cxNombre->text(), "Nacionales");
    EXPECT_EQ(p->cxBE[1]->text(), "1");
    p->navegador->siguiente();  // past the end stays on the last
    EXPECT_EQ(p->cxNombre->text(), "Nacionales");
    p->close();
}

}  // namespace
