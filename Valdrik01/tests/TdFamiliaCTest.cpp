// Lines and sub-lines: one row (line, sub-line) saved, renamed or deleted at a time.
#include "EmpresaObjetosDatos.h"
#include "catalogs/TdFamiliaC.h"

#include <QLabel>
#include <QLineEdit>

namespace {

class Familias : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        t = tabla("FAMIL_");
        ejecuta(QStringLiteral("delete from %1").arg(t));
    }
    QString nombre(int l, int s)
    {
        return fila(QStringLiteral("select Nombre from %1 where CenCos = %2 and Depto = %3").arg(t).arg(l).arg(s))
            .value("NOMBRE")
            .toString();
    }
    QString t;
};

TEST_F(Familias, grabaLineasYSublineasRenombraYBorra)
{
    TdFamiliaC f;
    f.show();
    // a sub-line can be saved before its line, under a name with an apostrophe
    f.vLinea->setText("5");
    f.vSubLinea->setText("7x");
    f.nombreDeSubLinea();
    EXPECT_EQ(f.vSubLinea->text(), "7");
    f.vNombre->setText("D'ANGELO");
    ASSERT_TRUE(f.bGrabarClick()) << mensajes.textos().join('\n').toStdString();
    EXPECT_EQ(nombre(5, 7), "D'ANGELO");
    EXPECT_EQ(f.lSubLinea->text(), "D'ANGELO");

    f.vSubLinea->setText("");
    f.nombreDeSubLinea();
    EXPECT_EQ(f.vSubLinea->text(), "0");
    f.vNombre->setText("HERRAMIENTAS");
    ASSERT_TRUE(f.bGrabarClick());
    f.vNombre->setText("HERRAMIENTA");
    ASSERT_TRUE(f.bGrabarClick());  // renamed, not added again
    EXPECT_EQ(nombre(5, 0), "HERRAMIENTA");
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(t)), 2);

    // line 0 is refused with its message
    f.vLinea->setText("0");
    mensajes.limpia();
    EXPECT_FALSE(f.bGrabarClick());
    EXPECT_TRUE(mensajes.contiene("No indicó código de Linea"));

    // deleting the line leaves its sub-line
    f.vLinea->setText("5");
    mensajes.responde(mensajes::Si);
    ASSERT_TRUE(f.bBorrarClick());
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(t)), 1);
    EXPECT_EQ(nombre(5, 7), "D'ANGELO");
}

}  // namespace
