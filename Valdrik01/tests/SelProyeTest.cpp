// The projection inputs over a copy of the template company: farms are the suppliers
// with yield rows, products the articles with a yield row for the chosen farm, and the
// product list asks for a farm first.
#include "EmpresaObjetosDatos.h"
#include "dialogs/SelProye.h"

#include <QComboBox>
#include <QSpinBox>

TEST_F(EmpresaObjetosDatos, proyeccionListaGranjasYProductosDeLaGranja)
{
    const QString r = tabla("RRENG_");
    if (db().existeTabla(r)) ejecuta(QStringLiteral("drop table %1").arg(r));
    ejecuta(QStringLiteral("create table %1 (GRANJA integer, CODART varchar(20), PORCREND double precision, "
                           "PZASCAJA double precision, PZASCNL double precision)").arg(r));
    for (const char* t : {"PROVE_", "ARTIC_"}) ejecuta(QStringLiteral("delete from %1").arg(tabla(t)));
    ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (5, 0, 'GRANJA CINCO')").arg(tabla("PROVE_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (6, 0, 'GRANJA SEIS')").arg(tabla("PROVE_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (7, 0, 'SIN RENDIMIENTOS')").arg(tabla("PROVE_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values ('PIERNA', 'PIERNA DE CERDO')").arg(tabla("ARTIC_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values ('LOMO', 'LOMO DE CERDO')").arg(tabla("ARTIC_")));
    for (const auto& [g, a] : {std::pair{5, "PIERNA"}, std::pair{5, "LOMO"}, std::pair{6, "LOMO"}})
        ejecuta(QStringLiteral("insert into %1 (GRANJA, CODART) values (%2, '%3')").arg(r).arg(g).arg(a));

    TdSelProye d;
    d.show();
    d.vProductoEnter();
    EXPECT_TRUE(mensajes.contiene("No se selecciono Granja!"));
    EXPECT_EQ(d.vProducto->count(), 0);

    d.vGranjaEnter();
    ASSERT_EQ(d.vGranja->count(), 2) << "only suppliers with yield rows";
    d.vProductoEnter();
    EXPECT_EQ(d.vProducto->count(), 0) << "no farm chosen yet";
    d.vGranja->setCurrentIndex(d.vGranja->findData("6"));
    d.vProductoEnter();
    ASSERT_EQ(d.vProducto->count(), 1);
    d.vProducto->setCurrentIndex(0);
    d.vCajasReq->setValue(40);
    d.bAceptar->click();
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(d.granja(), 6);
    EXPECT_EQ(d.producto(), "LOMO");
    EXPECT_EQ(d.cajasReq(), 40);
}
