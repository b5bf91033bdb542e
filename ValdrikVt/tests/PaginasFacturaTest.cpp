// The invoice's bill-of-lading and related-CFDI pages, offscreen.
#include "PruebaSecciones.h"

#include "helpers/Vldponenombres.h"
#include "runtime/UnidadTrabajo.h"
#include "screens/paginas/PaginaCartaPorte.h"
#include "screens/paginas/PaginaDoctosRelacionados.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>

namespace {

using namespace factura;
using Paginas = PruebaSecciones;

TEST_F(Paginas, cartaPorteHabilitaSusGruposYLimpiaElOtroDestino)
{
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values ('REM-1', 'Caja seca 53 pies')").arg(tabla("TRNEQ_")));
    factura(QStringLiteral("CP"), 9, 20260301);
    FbQuery consulta(db());
    cPNombres nombres(consulta, instal);
    SeccionCartaPorte seccion;
    PaginaCartaPorte p(seccion, nombres, db());
    p.cargaEquipos();
    p.muestra();
    EXPECT_FALSE(p.grpTransporte->isEnabled());
    EXPECT_FALSE(p.grpRemolques->isEnabled());
    p.cxCAPOActivo->setChecked(true);
    EXPECT_TRUE(p.grpTransporte->isEnabled());
    EXPECT_TRUE(p.grpOrigenDestino->isEnabled());

    p.cxEsOtroDestino->setChecked(true);
    EXPECT_TRUE(p.cxOtroDestino->isEnabled());
    p.cxOtroDestino->setText(QStringLiteral("15"));
    p.cxEsOtroDestino->setChecked(false);
    EXPECT_FALSE(p.cxOtroDestino->isEnabled());
    EXPECT_EQ(p.cxOtroDestino->text(), "0");
    p.cxEsOtroOrigen->setChecked(true);
    p.cxOtroOrigen->setText(QStringLiteral("22"));

    ASSERT_EQ(p.cbRemolque->count(), 1);
    p.agregaRemolque();
    p.agregaRemolque();
    EXPECT_TRUE(captura.contiene("El remolque REM-1 ya está en la factura"));
    EXPECT_EQ(p.gRemolques->rowCount(), 1);
    EXPECT_EQ(p.gRemolques->item(0, 0)->text(), "REM-1 - Caja seca 53 pies");

    p.cxDistancia->setValue(640);
    p.cxCAPOActivo->setChecked(false);  // values stay and are saved
    p.vuelca();
    {
        UnidadTrabajo u(db());
        seccion.guarda(u, ClaveFactura{QStringLiteral("CP"), 9});
        u.commit();
    }
    EXPECT_EQ(cuenta(QStringLiteral("select CaPoDistanciaTotal from %1 where Serie='CP'").arg(tabla("DOCTO_"))), 640);
    EXPECT_EQ(cuenta(QStringLiteral("select CAPOOTROORIGEN from %1 where Serie='CP'").arg(tabla("DOCTO_"))), 22);
    EXPECT_EQ(cuenta(QStringLiteral("select CAPOOTRODESTINO from %1 where Serie='CP'").arg(tabla("DOCTO_"))), 0);
    EXPECT_EQ(cuenta(QStringLiteral("select CAPOActivo from %1 where Serie='CP'").arg(tabla("DOCTO_"))), 0);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Serie='CP'").arg(tabla("DOCRE_"))), 1);

    SeccionCartaPorte otra;
    {
        UnidadTrabajo u(db());
        otra.carga(u, ClaveFactura{QStringLiteral("CP"), 9});
    }
    PaginaCartaPorte q(otra, nombres, db());
    q.muestra();
    EXPECT_TRUE(q.cxEsOtroOrigen->isChecked());
    EXPECT_TRUE(q.cxOtroOrigen->isEnabledTo(q.grpOrigenDestino));  // its group follows the switch
    EXPECT_FALSE(q.cxEsOtroDestino->isChecked());
    EXPECT_EQ(q.cxDistancia->value(), 640);
}

TEST_F(Paginas, tipoDeRelacionPorSuClaveYRenglonesDeLaSeccion)
{
    FbQuery consulta(db());
    cPNombres nombres(consulta, instal);
    SeccionDoctosRelacionados seccion;
    seccion.doctos.push_back({600, QStringLiteral("A"), 5, QStringLiteral("UUID-5")});
    PaginaDoctosRelacionados p(seccion, nombres);
    p.cargaTiposRelacion({{QStringLiteral("01"), QStringLiteral("Nota de crédito")},
                          {QStringLiteral("04"), QStringLiteral("Sustitución de los CFDI previos")}});
    p.setTipoRelacion(QStringLiteral("04"));
    EXPECT_EQ(p.tipoRelacion(), "04");
    EXPECT_EQ(p.cxTipoRelacion->currentText(), "04 - Sustitución de los CFDI previos");
    p.setTipoRelacion(QStringLiteral("99"));
    EXPECT_TRUE(p.tipoRelacion().isEmpty());
    p.muestra();
    ASSERT_EQ(p.cxGrid3DBTableView1->rowCount(), 1);
    EXPECT_EQ(p.cxGrid3DBTableView1->item(0, 2)->text(), "UUID-5");
    p.cxGrid3DBTableView1->setCurrentCell(0, 0);
    p.quita();
    EXPECT_TRUE(seccion.doctos.empty());
    EXPECT_EQ(p.cxGrid3DBTableView1->rowCount(), 0);
}

}  // namespace
