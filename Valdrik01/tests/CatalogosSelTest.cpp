// The catalog forms the look-ups' "Agregar" opens: the political structure, the
// receivables and payables concepts and the customer deductions, saving and deleting on
// the engine and reporting what the engine refuses.
#include "EmpresaObjetosDatos.h"
#include "catalogs/TdCCConC.h"
#include "catalogs/TdCliDeduccionC.h"
#include "catalogs/TdCountryC.h"
#include "dialogs/SelGeografia.h"
#include "dialogs/SelImpuestos.h"
#include "platform/grid/GridDatos.h"
#include "platform/dataset/ConjuntoDatos.h"
#include "platform/grid/ModeloConsulta.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/EditNumerico.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace {

class CatalogosSel : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        leeInstalacion();
    }
};

TEST_F(CatalogosSel, estructuraPoliticaGrabaActualizaYBorraSoloSuRenglon)
{
    const QString t = tabla("CNTRY_");
    TdCountryC d;
    d.setClaves({{"pais", 52}, {"estado", 0}}, "vEstado");
    d.show();
    EXPECT_EQ(d.vCodigos[0]->text(), "52");
    EXPECT_TRUE(d.vCodigos[1]->hasFocus() || !d.isActiveWindow());

    // a code not registered says so in its label and leaves the name to be typed
    d.vCodigos[1]->setText("19");
    d.vCodigos[1]->setFocus();
    d.EnterExecute();
    EXPECT_EQ(d.lNombres[1]->text(), "*** NO REGISTRADO ***");
    EXPECT_TRUE(d.vNombre->text().isEmpty());
    d.vNombre->setText("NUEVO LEON");
    d.vCorto->setText("NL");
    ASSERT_TRUE(d.GrabarClick()) << mensajes.textos().join('\n').toStdString();
    auto f = fila(QStringLiteral("select * from %1 where Pais=52 and Estado=19").arg(t));
    EXPECT_EQ(f.value("NOMBRE").toString(), "NUEVO LEON");
    EXPECT_EQ(f.value("CLAVESAT").toString(), "");

    d.vNombre->setText("NUEVO LEÓN");
    ASSERT_TRUE(d.GrabarClick());
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Pais=52 and Estado=19").arg(t)), 1);
    EXPECT_EQ(fila(QStringLiteral("select Nombre from %1 where Pais=52 and Estado=19").arg(t)).value("NOMBRE"),
              "NUEVO LEÓN");

    // a municipality under it, then the state deleted: the municipality stays
    d.vCodigos[2]->setText("39abc");  // digits then letters count as the digits
    d.vNombre->setText("MONTERREY");
    ASSERT_TRUE(d.GrabarClick());
    d.vCodigos[2]->setText("0");
    ASSERT_TRUE(d.BorrarClick());
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Pais=52 and Estado=19 and Municipio=0").arg(t)), 0);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Pais=52 and Estado=19 and Municipio=39").arg(t)), 1);

    // no country: only the message
    d.vCodigos[0]->setText("MX");
    EXPECT_FALSE(d.GrabarClick());
    EXPECT_TRUE(mensajes.contiene("No indicó código de Pais,\nreintente por favor!"));
}

// The look-up button of a level opens its look-up without "Agregar", restricted to the
// parents typed, and fills the form from the row chosen.
TEST_F(CatalogosSel, elBotonDeUnNivelBuscaBajoSusPadresYLlenaLaForma)
{
    const QString t = tabla("CNTRY_");
    ejecuta(QStringLiteral("insert into %1 (Pais, Estado, Municipio, Poblacion, Colonia, Nombre, Corto) values "
                           "(52, 19, 0, 0, 0, 'NUEVO LEON', 'NL')").arg(t));
    ejecuta(QStringLiteral("insert into %1 (Pais, Estado, Municipio, Poblacion, Colonia, Nombre, Corto) values "
                           "(53, 19, 0, 0, 0, 'OTRO PAIS', 'OP')").arg(t));
    TdCountryC d;
    d.show();
    d.vCodigos[0]->setText("52");
    QStringList listados;
    bool conAgregar = true;
    QTimer::singleShot(0, [&] {
        auto* s = qobject_cast<TdSelEstado*>(QApplication::activeModalWidget());
        ASSERT_NE(s, nullptr);
        conAgregar = s->agregarVisible();
        for (int f = 0; f < s->modelo()->rowCount(); ++f) listados << s->modelo()->valor(f, "NOMBRE").toString();
        s->grid()->setFilaActual(0);
        s->sbTomarClick();
    });
    d.vCodigos[1]->pulsaBoton();
    EXPECT_FALSE(conAgregar);
    EXPECT_EQ(listados, QStringList{"NUEVO LEON"});
    EXPECT_EQ(d.vCodigos[1]->text(), "19");
    EXPECT_EQ(d.lNombres[1]->text(), "NUEVO LEON");
    EXPECT_EQ(d.vNombre->text(), "NUEVO LEON");
    EXPECT_EQ(d.vCorto->text(), "NL");
}

TEST_F(CatalogosSel, estructuraPoliticaInformaUnaAltaRechazada)
{
    const QString t = tabla("CNTRY_");
    db().ejecuta("create exception E_PRUEBA_CNTRY 'alta rechazada'");
    db().ejecuta(QStringLiteral("create trigger T_PRUEBA_CNTRY for %1 before insert as begin exception "
                                "E_PRUEBA_CNTRY; end").arg(t));
    TdCountryC d;
    d.show();
    d.vCodigos[0]->setText("7");
    d.vNombre->setText("X");
    EXPECT_FALSE(d.GrabarClick());
    EXPECT_TRUE(mensajes.contiene("alta rechazada")) << mensajes.textos().join('\n').toStdString();
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Pais=7").arg(t)), 0);
}

TEST_F(CatalogosSel, conceptosProponenCodigoRechazanDuplicadosYNoBorranLosUsados)
{
    const QString cc = tabla("CCCON_");
    ejecuta(QStringLiteral("delete from %1").arg(cc));
    TdCCConC d;
    d.setTabla(cc);
    d.setConSigno(true);
    d.show();
    EXPECT_EQ(d.rbCargo->text(), "Cargo (+)");
    d.AdicionarClick();
    EXPECT_EQ(d.datos()->fieldByName("CODIGO").asInteger(), 1);
    EXPECT_EQ(d.datos()->fieldByName("CARGOABONO").asString(), "C");
    d.datos()->fieldByName("NOMBRE").setString("PAGO");
    ASSERT_TRUE(d.GrabarClick()) << mensajes.textos().join('\n').toStdString();
    EXPECT_EQ(fila(QStringLiteral("select Nombre, CargoAbono from %1 where Codigo=1").arg(cc)).value("CARGOABONO"), "C");

    // the same code again: refused, and said
    d.AdicionarClick();
    d.datos()->fieldByName("CODIGO").setInteger(1);
    d.datos()->fieldByName("NOMBRE").setString("OTRO");
    EXPECT_FALSE(d.GrabarClick());
    EXPECT_FALSE(mensajes.textos().isEmpty());
    EXPECT_TRUE(d.datos()->editando());
    d.datos()->cancel();

    // a concept that movements name stays
    ejecuta(QStringLiteral("insert into %1 (Referencia, Fecha, Renglon, Cliente, Tipo) values ('R1', 20240101, 1, 5, 1)")
                .arg(tabla("CCMOV_")));
    mensajes.limpia();
    d.datos()->locate("CODIGO", 1);
    EXPECT_FALSE(d.BorrarClick());
    EXPECT_TRUE(mensajes.contiene("tiene movimientos"));
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(cc)), 1);
}

// A row posted by moving to another one is an operation of its own: kept at once, as
// "Grabar" keeps it, not left for the screen's close.
TEST_F(CatalogosSel, conceptoPublicadoAlCambiarDeRenglonQuedaGrabado)
{
    const QString cc = tabla("CCCON_");
    ejecuta(QStringLiteral("delete from %1").arg(cc));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, CargoAbono) values (1, 'UNO', 'C')").arg(cc));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, CargoAbono) values (2, 'DOS', 'A')").arg(cc));
    TdCCConC d;
    d.setTabla(cc);
    d.show();
    ASSERT_EQ(d.datos()->recordCount(), 2);
    d.datos()->first();
    d.datos()->edit();
    d.datos()->fieldByName("NOMBRE").setString("PRIMERO");
    d.datos()->next();
    EXPECT_FALSE(d.datos()->editando());
    EXPECT_EQ(fila(QStringLiteral("select Nombre from %1 where Codigo=1").arg(cc)).value("NOMBRE").toString(),
              "PRIMERO");
}

// Opened from the deduction look-up's "Agregar", as the user reaches it.
TEST_F(CatalogosSel, deduccionesDesdeSuSeleccionGrabanBorranEInformanRechazos)
{
    const QString de = tabla("CLIDE_");
    ejecuta(QStringLiteral("delete from %1").arg(de));
    TdSCliDeduccion sel;
    sel.show();
    bool probado = false;
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<TdCliDeduccionC*>(QApplication::activeModalWidget());
        if (!f) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* x = qobject_cast<TdCliDeduccionC*>(w); x && x->isVisible()) f = x;
        }
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(sel.isVisible());
        // no code: refused with the engine's text, nothing stored
        f->AdicionarClick();
        f->datos()->fieldByName("NOMBRE").setString("ISR RET");
        EXPECT_FALSE(f->GrabarClick());
        EXPECT_FALSE(mensajes.textos().isEmpty());
        f->datos()->fieldByName("CODIGO").setInteger(3);
        f->datos()->fieldByName("IMPTON").setDouble(10);
        f->vClaveSAT->setCurrentIndex(0);
        f->datos()->fieldByName("CLAVESAT").setString("001");
        f->datos()->fieldByName("FACTORSAT").setString("Tasa");
        EXPECT_TRUE(f->GrabarClick()) << mensajes.textos().join('\n').toStdString();
        probado = true;
        f->accept();
    });
    sel.agregarClick();
    ASSERT_TRUE(probado);
    auto r = fila(QStringLiteral("select * from %1 where Codigo=3").arg(de));
    EXPECT_DOUBLE_EQ(r.value("IMPTON").toDouble(), 10.0);
    EXPECT_EQ(r.value("CLAVESAT").toString(), "001");
    EXPECT_TRUE(r.value("LIMITE").isNull());
    EXPECT_TRUE(sel.isVisible());
    EXPECT_EQ(sel.modelo()->rowCount(), 1);  // listed on return

    // a deduction a customer carries is not deleted
    ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre, Deduccion2) values (77, 0, 'CLIENTE', 3)").arg(tabla("CLIEN_")));
    TdCliDeduccionC f;
    f.datos()->setSelectSQL(QStringLiteral("select * from %1 order by codigo").arg(de));
    f.datos()->setDeleteSQL(QStringLiteral("delete from %1 where codigo = :OLD_CODIGO").arg(de));
    f.datos()->open();
    mensajes.limpia();
    EXPECT_FALSE(f.BorrarClick());
    EXPECT_TRUE(mensajes.contiene("cliente 77"));
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(de)), 1);
}

}  // namespace
