// The invoice's pages (bill of lading, related CFDI, foreign trade, addenda, tickets),
// offscreen.
#include "PruebaSecciones.h"

#include "PruebaBD.h"
#include "helpers/Vldponenombres.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/EditNumerico.h"
#include "platform/widgets/FechaNula.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/UnidadTrabajo.h"
#include "screens/paginas/PaginaAddenda.h"
#include "screens/paginas/PaginaBoletas.h"
#include "screens/paginas/PaginaCartaPorte.h"
#include "screens/paginas/PaginaDoctosRelacionados.h"
#include "screens/paginas/PaginasExportacion.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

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

// ---------------------------------------------------------------- foreign trade

// The two foreign-trade pages in tabs of a window with the screen's exchange rate, as
// the invoice screen places them, with the screen's key map.
class Exportacion : public PruebaSecciones {
protected:
    void SetUp() override
    {
        PruebaSecciones::SetUp();
        consulta = std::make_unique<FbQuery>(db());
        nombres = std::make_unique<cPNombres>(*consulta, instal);
        paginas = std::make_unique<PaginasExportacion>(seccion, encabezado, *nombres, db(),
                                                       [this] { return clave; });
        ventana = std::make_unique<QWidget>();
        tabs = new QTabWidget(ventana.get());
        auto* adicionales = new QWidget;
        cxTCambio = new QLineEdit(adicionales);
        tabs->addTab(adicionales, QStringLiteral("Adicionales"));
        tabs->addTab(paginas->exportacion(), QStringLiteral("Exportación"));
        tabs->addTab(paginas->adicExportacion(), QStringLiteral("Adic. Exportacion"));
        auto* l = new QVBoxLayout(ventana.get());
        l->addWidget(tabs);
        teclas = new MapaTeclas(ventana.get());
        paginas->conectaTeclas(*teclas);
    }
    void TearDown() override
    {
        ventana.reset();
        paginas.reset();
        nombres.reset();
        consulta.reset();
        PruebaSecciones::TearDown();
    }
    void activa()
    {
        ventana->show();
        QApplication::setActiveWindow(ventana.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    }

    SeccionExportacion seccion;
    EncabezadoFactura encabezado;
    ClaveFactura clave;
    std::unique_ptr<FbQuery> consulta;
    std::unique_ptr<cPNombres> nombres;
    std::unique_ptr<PaginasExportacion> paginas;
    std::unique_ptr<QWidget> ventana;
    QTabWidget* tabs = nullptr;
    QLineEdit* cxTCambio = nullptr;
    MapaTeclas* teclas = nullptr;
};

TEST_F(Exportacion, laMarcaSeRecalculaSoloAlCambiarUnCampoVigilado)
{
    paginas->muestra();
    EXPECT_FALSE(paginas->hayDatosExportacion());
    QSignalSpy cambios(paginas.get(), &PaginasExportacion::cambio);

    // The screen's driver field: a shown invoice without export dates gains no flag.
    paginas->recalculaDatosExportacion();
    EXPECT_FALSE(paginas->hayDatosExportacion());
    // The shipping way counts only at the next change of a watched field.
    paginas->cxViaEmbarque->setCurrentIndex(1);
    EXPECT_FALSE(paginas->hayDatosExportacion());
    paginas->cxCabezal->setText(QStringLiteral("TRACTO 7"));
    EXPECT_TRUE(paginas->hayDatosExportacion());
    paginas->cxViaEmbarque->setCurrentIndex(0);
    paginas->cxLoteExp->setText(QStringLiteral("L-1"));  // the batch alone counts for nothing
    EXPECT_FALSE(paginas->hayDatosExportacion());
    paginas->cxFecExp->setFecha(QDate(2026, 3, 2));
    EXPECT_TRUE(paginas->hayDatosExportacion());
    paginas->cxFecExp->limpia();
    paginas->cxSelloMag->setText(QStringLiteral("  "));
    EXPECT_FALSE(paginas->hayDatosExportacion());
    paginas->cxAgeAdu->setText(QStringLiteral("40"));
    EXPECT_TRUE(paginas->hayDatosExportacion());
    EXPECT_FALSE(cambios.isEmpty());

    // Showing an invoice with export data works the flag out without calling it a change.
    cambios.clear();
    seccion.datos = DatosExportacion{};
    seccion.datos.incoterm = QStringLiteral("FOB");
    paginas->muestra();
    EXPECT_TRUE(paginas->hayDatosExportacion());
    EXPECT_EQ(cambios.count(), 0);
}

TEST_F(Exportacion, losCodigosDelDirectorioMuestranSuNombreYSeVuelcanComoSeTeclearon)
{
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (12, 'ADUANA DE NUEVO LAREDO')").arg(tabla("DIREC_")));
    seccion.datos.aduSal = QStringLiteral("12");
    seccion.datos.destino = QStringLiteral("999");
    seccion.datos.motivoTraslado = QStringLiteral("04");
    seccion.datos.fecEmb = QDate(2026, 3, 9);
    seccion.datos.taraCam = 15200.5;
    seccion.datos.viaEmbarque = 2;
    encabezado.placas = QStringLiteral("CAB-1");
    paginas->muestra();
    EXPECT_EQ(paginas->cxLAduSal->text(), "ADUANA DE NUEVO LAREDO");
    EXPECT_EQ(paginas->cxLDestino->text(), "*** NO REGISTRADO ***");
    EXPECT_TRUE(paginas->cxLPtoSal->text().isEmpty());
    EXPECT_EQ(paginas->cxCCEMotivoTraslado->currentText(), "Envío de mercancías para posterior enajenación");
    EXPECT_TRUE(paginas->cxFecArribo->esNula());  // no date stays no date
    EXPECT_EQ(paginas->cxTaraCam->text(), "15,200.50");
    EXPECT_EQ(paginas->cxViaEmbarque->currentText(), "Terrestre");
    EXPECT_EQ(paginas->cxCabezal->text(), "CAB-1");

    // Leaving a field names its code; a missing code stays in the field.
    paginas->cxPtoSal->setText(QStringLiteral("12"));
    emit paginas->cxPtoSal->editingFinished();
    EXPECT_EQ(paginas->cxLPtoSal->text(), "ADUANA DE NUEVO LAREDO");
    paginas->cxCCEMotivoTraslado->setCurrentIndex(0);
    paginas->cxCabezal->setText(QStringLiteral("CAB-2"));
    paginas->vuelca();
    EXPECT_EQ(seccion.datos.ptoSal, "12");
    EXPECT_EQ(seccion.datos.destino, "999");
    EXPECT_TRUE(seccion.datos.motivoTraslado.isEmpty());
    EXPECT_EQ(seccion.datos.fecEmb, QDate(2026, 3, 9));
    EXPECT_FALSE(seccion.datos.fecArribo.isValid());
    EXPECT_DOUBLE_EQ(seccion.datos.taraCam, 15200.5);
    EXPECT_EQ(seccion.datos.viaEmbarque, 2);
    EXPECT_EQ(encabezado.placas, "CAB-2");
}

TEST_F(Exportacion, elModoExportacionLlevaDeLaTaraALaSegundaPaginaYEscRegresa)
{
    paginas->muestra();
    activa();
    QSignalSpy regresa(paginas.get(), &PaginasExportacion::regresaAdicionales);
    tabs->setCurrentIndex(1);
    paginas->cxTaraCam->setFocus();
    QTest::keyClick(paginas->cxTaraCam, Qt::Key_Return);
    EXPECT_EQ(tabs->currentIndex(), 1);  // mode up: the next field of the same page
    EXPECT_NE(QApplication::focusWidget(), paginas->cxTaraCam);

    paginas->setModoExportacion(true);
    paginas->cxTaraCam->setFocus();
    QTest::keyClick(paginas->cxTaraCam, Qt::Key_Return);
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_EQ(QApplication::focusWidget(), paginas->cxOrdExp);

    QTest::keyClick(paginas->cxOrdExp, Qt::Key_Escape);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), paginas->cxTaraCam);

    paginas->cxAduSal->setFocus();
    QTest::keyClick(paginas->cxAduSal, Qt::Key_Escape);
    EXPECT_EQ(regresa.count(), 1);
    EXPECT_TRUE(ventana->isVisible());  // Esc there does not close the screen

    tabs->setCurrentIndex(0);
    paginas->entraExportacion();
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), paginas->cxAduSal);
}

TEST_F(Exportacion, guardarLaFechaDeArriboMueveLosVencimientosYLoDice)
{
    factura(QStringLiteral("E"), 7, 20260301, 12, "AAA010101AAA", 2, 1, 30);
    ejecuta(QStringLiteral("insert into %1 (Referencia, Fecha, Renglon, Cliente, FecVto) values "
                           "('FACE7', 20260301, 1, 12, 20260331)")
                .arg(tabla("CCMOV_")));
    clave = ClaveFactura{QStringLiteral("E"), 7};
    paginas->muestra();
    paginas->cxGuardaFAClick();  // no date: refused, nothing moves
    EXPECT_TRUE(captura.contiene("Indique la Fecha de Arribo"));
    EXPECT_EQ(cuenta(QStringLiteral("select FecVto from %1").arg(tabla("CCMOV_"))), 20260331);

    paginas->cxFecArribo->setFecha(QDate(2026, 3, 10));
    paginas->cxGuardaFAClick();
    EXPECT_TRUE(captura.contiene("Fechas de vencimientos actualizada correctamente"));
    EXPECT_EQ(cuenta(QStringLiteral("select FecVto from %1").arg(tabla("CCMOV_"))), 20260409);
    EXPECT_EQ(seccion.datos.fecArribo, QDate(2026, 3, 10));
}

// ---------------------------------------------------------------- addenda and tickets

TEST_F(Paginas, addendaMuestraSoloElGrupoDelClienteYAjustaLosCamposDeCasaLey)
{
    FbQuery consulta(db());
    cPNombres nombres(consulta, instal);
    SeccionAddenda seccion;
    OpcionesAddenda opciones;
    opciones.oxxo = opciones.casaLey = opciones.sahuayo = true;
    PaginaAddenda p(seccion, opciones, nombres, db(), [] { return ClaveFactura{}; });
    p.resize(900, 600);
    p.show();
    auto visibles = [&] {
        QStringList v;
        for (QGroupBox* g : p.findChildren<QGroupBox*>())
            if (g->isVisible()) v << g->title();
        return v;
    };
    const struct {
        int codigo;
        QStringList grupos;
    } casos[] = {{1, {}}, {2, {"Addenda Oxxo"}}, {4, {"Addenda Casa Ley"}}, {6, {"Addenda Sahuayo"}}, {8, {}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        p.muestraAddenda(c.codigo);
        EXPECT_EQ(visibles(), c.grupos);
    }

    p.muestraAddenda(4);
    auto* forma = qobject_cast<QFormLayout*>(p.grpCasaLey->layout());
    ASSERT_NE(forma, nullptr);
    auto fila = [&](QWidget* w) { return forma->labelForField(w)->isVisible() && w->isVisible(); };
    p.cxCLEYTipoProductos->setCurrentIndex(2);  // services
    p.cxCLEYClasifAFyS->setCurrentIndex(0);
    EXPECT_FALSE(fila(p.cxCLEYClasifMercaderias));
    EXPECT_TRUE(fila(p.cxCLEYClasifAFyS));
    EXPECT_FALSE(fila(p.cxCLEYNoRemision));
    EXPECT_TRUE(fila(p.cxCLEYNoPedido));
    p.cxCLEYTipoProductos->setCurrentIndex(0);
    p.cxCLEYClasifMercaderias->setCurrentIndex(1);
    EXPECT_TRUE(fila(p.cxCLEYClasifMercaderias));
    EXPECT_TRUE(fila(p.cxCLEYFecEntrada));
    EXPECT_FALSE(fila(p.cxCLEYNoPedido));
}

TEST_F(Paginas, grabarAddendaGuardaLoCapturadoYAvisaSiNoPudo)
{
    factura(QStringLiteral("S"), 41, 20260301);
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Corto) values (310, 'PLAZA MONTERREY', 'MTY')")
                .arg(tabla("OXXOT_")));
    FbQuery consulta(db());
    cPNombres nombres(consulta, instal);
    SeccionAddenda seccion;
    {
        UnidadTrabajo u(db());
        seccion.carga(u, ClaveFactura{QStringLiteral("S"), 41});
    }
    PaginaAddenda p(seccion, OpcionesAddenda{}, nombres, db(), [] { return ClaveFactura{QStringLiteral("S"), 41}; });
    p.muestra();
    EXPECT_EQ(p.cxSorTienda->currentIndex(), 0);
    EXPECT_EQ(p.cxOxxoLocType->currentIndex(), -1);
    p.cxSorTienda->setCurrentIndex(18);
    p.cxOxxoPlaza->setText(QStringLiteral("310"));
    emit p.cxOxxoPlaza->editingFinished();
    EXPECT_EQ(p.cxLOxxoPlaza->text(), "PLAZA MONTERREY");
    p.cxOxxoLocType->setCurrentIndex(1);
    p.cxCMOrdCompraFec->setFecha(QDate(2026, 2, 27));
    p.cxAWMAnio->setText(QStringLiteral("2026"));
    p.cxGrabarAddenda->click();
    EXPECT_TRUE(captura.textos().isEmpty());
    const QString fila = QStringLiteral("select %2 from %1 where Serie='S'").arg(tabla("DOCTO_"));
    EXPECT_EQ(cuenta(fila.arg("SORENTMERC")), 18);
    EXPECT_EQ(cuenta(fila.arg("OXXOPLAZA")), 310);
    EXPECT_EQ(cuenta(fila.arg("OXXOLOCTYPE")), 1);
    EXPECT_EQ(cuenta(fila.arg("CMORDCOMPRAFEC")), 20260227);
    EXPECT_EQ(valor(fila.arg("SAHGltTienda")).toString(), " ");  // no branch chosen

    p.cxOxxoPlaza->setText(QStringLiteral("MTY"));
    p.cxAWMAnio->setText(QStringLiteral("2027"));
    p.cxGrabarAddenda->click();
    EXPECT_TRUE(captura.contiene("LA PLAZA OXXO DEBE SER UN NUMERO"));
    EXPECT_EQ(valor(fila.arg("AWMAnio")).toString(), "2026");

    // A branch GLN the invoice carries shows although the built-in list lacks it.
    seccion.datos.glnSahuayo = QStringLiteral("7501234567890");
    p.muestra();
    p.vuelca();
    EXPECT_EQ(seccion.datos.glnSahuayo, "7501234567890");
}

TEST_F(Paginas, sucursalesSahuayoOrdenadasPorClaveConGlnDeTrece)
{
    const auto& l = sucursalesSahuayo();
    for (size_t i = 0; i < l.size(); ++i) {
        EXPECT_EQ(l[i].gln.size(), 13) << l[i].claveSuc;
        if (i > 0) EXPECT_LT(l[i - 1].claveSuc, l[i].claveSuc);
    }
}

TEST_F(Paginas, cadaPaginaCabeALaMedidaDeLaPantalla)
{
    FbQuery consulta(db());
    cPNombres nombres(consulta, instal);
    SeccionExportacion exportacion;
    SeccionAddenda addenda;
    SeccionCartaPorte cartaPorte;
    SeccionDoctosRelacionados doctos;
    EncabezadoFactura encabezado;
    exportacion.datos.aduSal = QStringLiteral("240");
    exportacion.datos.incoterm = QStringLiteral("FOB");
    exportacion.datos.fecExp = QDate(2026, 12, 28);
    exportacion.datos.fecArribo = QDate(2026, 12, 31);
    exportacion.datos.taraCam = 15200.5;
    encabezado.bolNumBole = 150001;
    PaginasExportacion pe(exportacion, encabezado, nombres, db(), [] { return ClaveFactura{}; });
    OpcionesAddenda todas;
    todas.casaLey = true;
    QTabWidget tabs;
    tabs.addTab(pe.exportacion(), QStringLiteral("Exportación"));
    tabs.addTab(pe.adicExportacion(), QStringLiteral("Adic. Exportacion"));
    auto* pa = new PaginaAddenda(addenda, todas, nombres, db(), [] { return ClaveFactura{}; });
    tabs.addTab(pa, QStringLiteral("Addenda"));
    auto* pb = new PaginaBoletas(encabezado);
    pb->muestra();
    tabs.addTab(pb, QStringLiteral("Boletas"));
    tabs.addTab(new PaginaDoctosRelacionados(doctos, nombres), QStringLiteral("Docto. Rel."));
    tabs.addTab(new PaginaCartaPorte(cartaPorte, nombres, db()), QStringLiteral("Carta Porte"));
    pe.muestra();
    pa->muestraAddenda(4);
    tabs.resize(1366, 768);
    tabs.show();
    for (int i = 0; i < tabs.count(); ++i) {
        tabs.setCurrentIndex(i);
        QApplication::processEvents();
        QWidget* pagina = tabs.widget(i);
        for (QWidget* w : pagina->findChildren<QWidget*>()) {
            if (!w->isVisible() || qobject_cast<QLabel*>(w) == nullptr) continue;
            // Every caption is whole: no label is narrower than its text.
            EXPECT_GE(w->width(), w->minimumSizeHint().width())
                << tabs.tabText(i).toStdString() << ": " << static_cast<QLabel*>(w)->text().toStdString();
        }
        // A date shows whole.
        for (FechaNula* f : pagina->findChildren<FechaNula*>())
            if (f->isVisible())
                EXPECT_GE(f->width(), f->fontMetrics().horizontalAdvance(QStringLiteral("31/12/2026")) + 20)
                    << f->objectName().toStdString();
        const QString archivo = QDir(prueba::dirPruebas()).filePath(QStringLiteral("pagina-%1.png").arg(i));
        ASSERT_TRUE(tabs.grab().save(archivo));
    }
}

}  // namespace
