// The document-capture dialogs as a user drives them: the locked warehouse ignores F9,
// a refused payment row is shown and leaves nothing, the line dialog refuses what its
// rules refuse, and the screens render whole at 1366x768.
#include "DmDocumentosPrueba.h"

#include "dialogs/SelDocumentos.h"
#include "dialogs/SelDoctos.h"
#include "dialogs/SelFacturas.h"
#include "dialogs/TdCambiaPrecio2.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/ModeloConsulta.h"
#include "dialogs/TdDoctoRelSAT.h"
#include "dialogs/TdOrigenes.h"
#include "dialogs/TdPagos.h"
#include "dialogs/TdRenglonDocto.h"
#include "helpers/Vldponenombres.h"
#include "reports/TrPgoCredHalvane.h"
#include "platform/crypto/ClaveSalada.h"
#include "platform/reloj/Reloj.h"
#include "platform/widgets/EditBusqueda.h"
#include "runtime/TIniFirebird.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "platform/report/Reporte.h"

// The page-model reader of the report tests (their header clashes with this fixture's).
namespace prueba_reporte {
QStringList textosDe(const Documento& d, const QString& elemento);
}

class DialogosCaptura : public EmpresaDocumentos {
protected:
    void SetUp() override
    {
        EmpresaDocumentos::SetUp();
        generaTablas({"CAJON_", "TPPGO_", "CCMOV_", "POLOR_", "CONP2_", "CONPE_", "DSCAS_", "RANRE_", "DSCTO_"});
        administrador = Administrador;
        Administrador = 0;
    }
    void TearDown() override
    {
        Administrador = administrador;
        EmpresaDocumentos::TearDown();
    }
    void derecho(const QString& clave, const QString& valor)
    {
        TIniFirebird(kEmpresa, &db(), QString()).WriteString(UsuarioActual, clave, valor);
    }
    // Saves the screen when VALDRIK_CAPTURA names a folder, for a look at it.
    static void captura(QWidget& w, const QString& nombre)
    {
        const QString dir = qEnvironmentVariable("VALDRIK_CAPTURA");
        w.resize(1366, 768);
        if (!dir.isEmpty()) w.grab().save(QDir(dir).filePath(nombre + QStringLiteral(".png")));
    }
    // The related document's look-up, answered by taking the row of that number.
    static bool eligeDocumento(TdDoctoRelC& d, int noDocto)
    {
        bool listado = false;
        QTimer::singleShot(0, [&] {
            auto* s = qobject_cast<TdSelFacturas*>(QApplication::activeModalWidget());
            if (!s) return;
            for (int f = 0; f < s->modelo()->rowCount(); ++f)
                if (s->modelo()->valor(f, QStringLiteral("NODOCTO")).toInt() == noDocto) {
                    listado = true;
                    s->grid()->vista()->setCurrentIndex(s->modelo()->index(f, 0));
                    s->sbTomarClick();
                    return;
                }
            s->EscExecute();
        });
        const bool r = d.buscaDocumento();
        EXPECT_TRUE(listado) << "document " << noDocto << " is offered";
        return r;
    }
    int administrador = 0;
};

TEST_F(DialogosCaptura, almacenBloqueadoNoAbreConF9)
{
    derecho(QStringLiteral("Facturación: Restringe Almacén"), QStringLiteral("si"));
    for (int variante = 0; variante < 2; ++variante) {
        std::unique_ptr<TdRenglonDocto> d;
        if (variante == 0)
            d = std::make_unique<TdManttoDet>();
        else
            d = std::make_unique<TdFacturD2>();
        int abiertas = 0;
        d->cxAlmacen->setSelector([&]() -> std::optional<EditBusqueda::Eleccion> {
            ++abiertas;
            return std::nullopt;
        });
        d->putTipoDocto(600);
        d->RestAlmac(QStringLiteral("Facturación: Restringe Almacén"));
        d->show();
        d->cxAlmacen->setFocus();
        QTest::keyClick(d->cxAlmacen, Qt::Key_F9);
        EXPECT_EQ(abiertas, 0) << "locked, variant " << variante;
        EXPECT_TRUE(d->cxAlmacen->isReadOnly());
        d->RestAlmac(QStringLiteral("Otra: Restringe Almacén"));
        d->cxAlmacen->setFocus();
        QTest::keyClick(d->cxAlmacen, Qt::Key_F9);
        EXPECT_EQ(abiertas, 1) << "unlocked, variant " << variante;
        d->hide();
    }
}

TEST_F(DialogosCaptura, renglonRechazaCantidadesYExistencia)
{
    impuesto(1, 16);
    articulo(QStringLiteral("A1"), {{"IMPTO1", 1}, {"OPERANENTR", 1}, {"PRECIO", 116.0}});
    existencia(QStringLiteral("A1"), 1, 0, 9.94, 99.4);
    inserta(tabla("ALMAC_"), {{"CODIGO", 1}, {"NOMBRE", "General"}});
    derecho(QStringLiteral("Cants. Negativas en Salidas por Concepto"), QStringLiteral("No"));
    TdManttoDet d;
    d.putTipoDocto(500);
    EXPECT_FALSE(d.permiteNegativos);
    d.show();
    d.cxCodigo->setText(QStringLiteral("A1"));
    d.buscaArticulo();
    EXPECT_EQ(d.cxUnitario->text(), QStringLiteral("0")) << "an issue proposes no price";
    d.cxAlmacen->setText(QStringLiteral("1"));
    d.cxCant1->setText(QStringLiteral("-1"));
    EXPECT_FALSE(d.saleCantidad1());
    EXPECT_TRUE(mensajes.contiene(QStringLiteral("NO SE PERMITEN CANTIDADES NEGATIVAS, GRACIAS!!")));
    d.cxCant1->setText(QStringLiteral("10"));
    d.aceptar();
    EXPECT_TRUE(mensajes.contiene(QStringLiteral("*** NO HAY EXISTENCIA, Verifique por Favor, Gracias! ***")));
    EXPECT_NE(d.result(), 1);
    d.cxCant1->setText(QStringLiteral("9.98"));
    d.aceptar();
    EXPECT_EQ(d.result(), 1) << mensajes.textos().join('|').toStdString();
    captura(d, QStringLiteral("TdManttoDet"));
}

TEST_F(DialogosCaptura, cobroQueFallaMuestraElErrorYNoDejaRenglones)
{
    rechaza("CAJON_", QStringLiteral("new.TipoPago = 4"));
    TdFmaPgoC2 d;
    d.tipoDocto = 700;
    d.noDocto = 3;
    d.montoPagar = 100;
    d.show();
    d.vPago->setText(QStringLiteral("120"));
    d.montoCapturado(d.vPago);
    EXPECT_EQ(d.vCambio->text(), QStringLiteral("20"));
    EXPECT_FALSE(d.Button1Click());
    EXPECT_TRUE(mensajes.contiene(QStringLiteral("rechazado por la prueba"))) << mensajes.textos().join('|').toStdString();
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("CAJON_"))), 0);
    EXPECT_NE(d.result(), 1);
    captura(d, QStringLiteral("TdFmaPgoC2"));
}

TEST_F(DialogosCaptura, faltanteNoCierraNiGraba)
{
    TdFmaPgoC2 d;
    d.tipoDocto = 700;
    d.noDocto = 4;
    d.montoPagar = 100;
    d.show();
    d.vPago->setText(QStringLiteral("40"));
    d.montoCapturado(d.vPago);
    EXPECT_EQ(d.vCambio->text(), QStringLiteral("¡¡ FALTAN 60.00 !!"));
    EXPECT_FALSE(d.Button1Click());
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("CAJON_"))), 0);
    d.vPago->setText(QStringLiteral("100"));
    d.montoCapturado(d.vPago);
    EXPECT_TRUE(d.Button1Click());
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("CAJON_"))), 6);
}

TEST_F(DialogosCaptura, pantallasSeMuestranCompletas)
{
    TdPgoCredC2 c;
    c.tipoDocto = 600;
    c.fechaDocto = 20260620;
    c.show();
    captura(c, QStringLiteral("TdPgoCredC2"));
    c.hide();
    TdOrigenC o;
    o.Tipo = 600;
    o.show();
    EXPECT_FALSE(o.soloLectura());
    captura(o, QStringLiteral("TdOrigenC"));
    o.hide();
    TdConSelPolizas s;
    s.FechaPol = 20140630;
    s.show();
    EXPECT_EQ(s.vFechaPol->date(), QDate(2014, 5, 31));
    EXPECT_EQ(s.vFechaPolAl->date(), QDate(2014, 6, 30));
    EXPECT_FALSE(s.cxUlt30->isEnabled());
    captura(s, QStringLiteral("TdConSelPolizas"));
    s.hide();
    TdFacturD2 f;
    f.putTipoDocto(600);
    f.show();
    captura(f, QStringLiteral("TdFacturD2"));
}

TEST_F(DialogosCaptura, calendarioDePagosConSuReferencia)
{
    inserta(tabla("CLIEN_"), {{"CODIGO", 45}, {"TIPOREG", 1}, {"NOMBRE", QStringLiteral("MARIA LOPEZ")}});
    documento(600, QStringLiteral("C"), 678, 20260620, {{"CLIPRO", 45}});
    linea(600, QStringLiteral("C"), 678, 1, {QStringLiteral("X"), 1, 1003.5});
    instal.PrefijoID = QStringLiteral(" 7 ");
    instal.restUsarCodigoSucursal = 0;
    TdPgoCredC2 c;
    c.tipoDocto = 600;
    c.serie = QStringLiteral("C");
    c.noDocto = 678;
    c.codCliente = 45;
    c.fechaDocto = 20260620;
    c.show();
    c.vNoPagos->setValue(3);
    c.vFijo->setChecked(true);
    c.vPeriodo->setCurrentIndex(4);
    c.vFecPrimerPago->setDate(QDate(2026, 6, 20));
    c.bCalculaPagosClick();
    ASSERT_EQ(c.calendario().plazos.size(), 3u);
    EXPECT_DOUBLE_EQ(c.calendario().pagoNivelado, 334.5);
    auto r = c.preparaCalendario(600, QStringLiteral("C"), 678);
    const Documento doc = r->Prepare();
    const QStringList ref = prueba_reporte::textosDe(doc, QStringLiteral("QRLCodBarra"));
    ASSERT_FALSE(ref.isEmpty());
    const QString ultimo = QString::number(c.calendario().plazos.back().fecVto);
    EXPECT_EQ(ref.first().left(19), QStringLiteral("70004500678") + ultimo) << ref.first().toStdString();
    EXPECT_EQ(ref.first().mid(19, 7), QStringLiteral("0033450"));
    EXPECT_EQ(ref.first().size(), 27) << "with its check digit";
    EXPECT_TRUE(prueba_reporte::textosDe(doc, QStringLiteral("QRDBNomCliente")).contains(QStringLiteral("MARIA LOPEZ")));
    EXPECT_EQ(prueba_reporte::textosDe(doc, QStringLiteral("QRDBImporte")).size(), 3);
}

TEST_F(DialogosCaptura, listaDeEmpaqueDeTresCajasDeDiezKilos)
{
    const int guardado = instal.PLDoc;
    instal.PLDoc = 1;
    articulo(QStringLiteral("X"));
    documento(700, QStringLiteral("P"), 9, 20260115);
    for (int n = 1; n <= 3; ++n) linea(700, QStringLiteral("P"), 9, n, {QStringLiteral("X"), 10.0, 0, 0, 0, 0, 1, 1, 5});
    FbQuery q(db());
    cPNombres h(q);
    auto r = h.preparaPackingList(1, 700, QStringLiteral("P"), 9, QString());
    const Documento doc = r->Prepare();
    EXPECT_EQ(prueba_reporte::textosDe(doc, QStringLiteral("QRExprKgs")), QStringList{QStringLiteral("30.00")});
    EXPECT_EQ(prueba_reporte::textosDe(doc, QStringLiteral("QRExprLbs")), QStringList{QStringLiteral("66.14")});
    EXPECT_EQ(prueba_reporte::textosDe(doc, QStringLiteral("QRExprCajas")), QStringList{QStringLiteral("3")});
    instal.PLDoc = guardado;
}

TEST_F(DialogosCaptura, creditoPueLimitadoAlDiecisieteDelMesSiguiente)
{
    generaTablas({"CCSDO_", "CCCON_"});
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, CargoAbono) values (1, 'Factura', 'C')").arg(tabla("CCCON_")));
    inserta(tabla("CLIEN_"), {{"CODIGO", 45}, {"TIPOREG", 1}, {"NOMBRE", QStringLiteral("MARIA LOPEZ")}, {"DIASCRED", 30}});
    documento(600, QStringLiteral("F"), 20, 20260620, {{"CLIPRO", 45}});
    linea(600, QStringLiteral("F"), 20, 1, {QStringLiteral("X"), 1, 1000, 0, 160});
    instal.FEUsar = 1;
    instal.FEVersion = 3;
    instal.restAjustaFecVtoPUEFacCredito = 1;
    instal.concCCFactu = 1;
    TdPgoCredC2 c;
    c.tipoDocto = 600;
    c.serie = QStringLiteral("F");
    c.noDocto = 20;
    c.codCliente = 45;
    c.fechaDocto = 20260620;
    c.prefijoRef = QStringLiteral("FAC");
    c.show();
    ASSERT_FALSE(c.vDiasCN->isEnabled()) << "a user without the right cannot change the days";
    c.vDiasCN->setValue(30);
    c.cxCondPago->setCurrentIndex(0);
    EXPECT_TRUE(c.cxLMensajeSAT->isVisibleTo(&c));
    ASSERT_TRUE(c.bContinuaCNClick()) << mensajes.textos().join('|').toStdString();
    EXPECT_EQ(c.diasCredito, 27);
    const auto m = filas(QStringLiteral("select * from %1").arg(tabla("CCMOV_")));
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].value("FECVTO").toInt(), 20260717);
    EXPECT_DOUBLE_EQ(m[0].value("IMPORTE").toDouble(), 1160);
    EXPECT_EQ(m[0].value("OBSERVACIONES").toString(), QStringLiteral("Crédito Normal por 27 Días"));
    EXPECT_EQ(m[0].value("REFERENCIA").toString().trimmed(), QStringLiteral("FACF20"));
}

TEST_F(DialogosCaptura, relacionadosSoloSeGuardanConGuardar)
{
    generaTablas({"DOCDR_", "SATTR_"});
    reloj::RelojFijo reloj(QDate(2026, 1, 20));   // the look-up lists the last 30 days
    // the SAT relation types come with the company (04 replacement, 07 down payment)
    documento(300004, QStringLiteral("R"), 1, 20260115, {{"CFDIUUID", "AAAA-1111"}});
    documento(300004, QStringLiteral("R"), 2, 20260115);   // not stamped
    auto filasRel = [this] { return cuenta(QStringLiteral("select count(*) from %1").arg(tabla("DOCDR_"))); };
    {
        TdDoctoRelC d;
        d.tipoDocto = 300004;
        d.serie = QStringLiteral("R");
        d.noDocto = 9;
        d.tipoRelacion = QStringLiteral("04");
        d.show();
        EXPECT_EQ(d.cxTipoRelacion->currentData().toString(), QStringLiteral("04"));
        EXPECT_FALSE(eligeDocumento(d, 2));
        EXPECT_TRUE(mensajes.contiene(QStringLiteral("El documento seleccionado no esta timbrado, favor de verificar!")));
        EXPECT_EQ(d.grid->rowCount(), 0) << "the row is left as it was";
        EXPECT_TRUE(eligeDocumento(d, 1));
        d.reject();
    }
    EXPECT_EQ(filasRel(), 0) << "closing without Guardar keeps nothing";
    TdDoctoRelC d;
    d.tipoDocto = 300004;
    d.serie = QStringLiteral("R");
    d.noDocto = 9;
    d.show();
    ASSERT_TRUE(eligeDocumento(d, 1));
    d.cxTipoRelacion->setCurrentIndex(d.cxTipoRelacion->findData(QStringLiteral("07")));
    d.guardar();
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(d.tipoRelacion, QStringLiteral("07"));
    const auto r = filas(QStringLiteral("select * from %1").arg(tabla("DOCDR_")));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].value("UUID").toString().trimmed(), QStringLiteral("AAAA-1111"));
    EXPECT_EQ(r[0].value("ORITIPO").toInt(), 300004);
    EXPECT_EQ(r[0].value("ORINODOCTO").toInt(), 1);
}

TEST_F(DialogosCaptura, consultaDeRelacionadosQueFallaConservaLasListas)
{
    // the request carries the certificate: an address that is not https is never called
    instal.FEServicioURL = QStringLiteral("http://127.0.0.1:9/servicio");
    instal.FEServicioNamespace = QStringLiteral("http://servicio/");
    TdDoctoRelSAT s;
    s.gPadres->setRowCount(1);
    s.gPadres->setItem(0, 0, new QTableWidgetItem(QStringLiteral("ANTERIOR")));
    s.vUUID->setText(QStringLiteral("AAAA-1111"));
    EXPECT_FALSE(s.consultar());
    ASSERT_EQ(mensajes.textos().size(), 1);
    EXPECT_TRUE(mensajes.textos().first().startsWith(QStringLiteral("156 - "))) << mensajes.textos().first().toStdString();
    EXPECT_EQ(s.gPadres->item(0, 0)->text(), QStringLiteral("ANTERIOR"));
}

TEST_F(DialogosCaptura, polizasOrigenSoloConAceptarYSeCopianAlCerrar)
{
    auto poliza = [this](int num, int fecha, const char* concepto, int lineas) {
        inserta(tabla("CONPE_"), {{"CLASEPOL", 1}, {"FECHAPOL", fecha}, {"TIPOPOL", "D"}, {"NUMPOL", num},
                                  {"SERIEDOCTO", " "}, {"CONCEPTO", concepto}});
        for (int r = 0; r < lineas; ++r)
            inserta(tabla("CONP2_"), {{"CLASEPOL", 1}, {"FECHAPOL", fecha}, {"TIPOPOL", "D"}, {"NUMPOL", num},
                                      {"RENGLON", r}, {"CTAMAYOR", 1100}, {"IMPORTE", 10.0}});
    };
    poliza(7, 20260110, "renta", 3);
    auto polor = [this] { return cuenta(QStringLiteral("select count(*) from %1").arg(tabla("POLOR_"))); };
    // The search answers: the first time it is closed with the window's box after a
    // row was selected, the second time the row is returned.
    for (bool acepta : {false, true}) {
        TdConOrigenC d;
        d.ClasePol = 1;
        d.FechaPol = 20260131;
        d.TipoPol = QStringLiteral("D");
        d.NumPol = 50;
        d.show();
        ASSERT_FALSE(d.tieneOrigenes);
        d.grid->insertRow(0);
        d.grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("1")));
        d.grid->setCurrentCell(0, 3);
        QTimer::singleShot(0, [acepta] {
            auto* s = qobject_cast<TdConSelPolizas*>(QApplication::activeModalWidget());
            ASSERT_NE(s, nullptr);
            s->grid->selectRow(0);
            if (acepta)
                s->tomaActual();
            else
                s->close();
        });
        d.seleccionaPolizasOrigen();
        EXPECT_EQ(polor(), acepta ? 1 : 0) << acepta;
        d.accept();
    }
    const auto l = filas(QStringLiteral("select Renglon from %1 where NumPol=50 order by Renglon").arg(tabla("CONP2_")));
    ASSERT_EQ(l.size(), 3) << "the origin's lines were copied when the dialog closed";
    EXPECT_EQ(l[2].value("RENGLON").toInt(), 2);
    TdConOrigenC otra;
    otra.ClasePol = 1;
    otra.FechaPol = 20260131;
    otra.TipoPol = QStringLiteral("D");
    otra.NumPol = 50;
    otra.show();
    EXPECT_TRUE(otra.tieneOrigenes) << "an entry with origins opens read-only";
    otra.accept();
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where NumPol=50").arg(tabla("CONP2_"))), 3)
        << "closing it again copies nothing";
}

TEST_F(DialogosCaptura, origenesDeLaListaSoloConTomar)
{
    inserta(tabla("CLIEN_"), {{"CODIGO", 8}, {"TIPOREG", 1}, {"NOMBRE", QStringLiteral("ACME")}});
    documento(700, QStringLiteral("A"), 5, 20260115, {{"CLIPRO", 8}});
    auto docor = [this] { return cuenta(QStringLiteral("select count(*) from %1").arg(tabla("DOCOR_"))); };
    reloj::RelojFijo reloj(QDate(2026, 1, 20));
    for (bool toma : {false, true}) {
        TdOrigenC o;
        o.Tipo = 600;
        o.Serie = QStringLiteral("F");
        o.NoDocto = 1;
        o.show();
        o.grid->insertRow(0);
        for (int c = 0; c < 3; ++c) o.grid->setItem(0, c, new QTableWidgetItem(c == 0 ? QStringLiteral("700") : QString()));
        o.grid->setCurrentCell(0, 2);
        bool listada = false;
        QTimer::singleShot(0, [toma, &listada] {
            auto* s = qobject_cast<TdSelDoctos*>(QApplication::activeModalWidget());
            if (!s) return;
            s->poneBusqueda();
            listada = s->clLista->count() > 0;
            s->marcaTodo(true);
            if (toma)
                s->bTomar->click();
            else
                s->close();
        });
        o.seleccionaDoctosOrigen();
        ASSERT_TRUE(listada) << "the delivery note is offered";
        EXPECT_EQ(docor(), toma ? 1 : 0) << "a list closed with the window's box takes nothing";
        o.accept();
    }
    const auto f = fila(QStringLiteral("select * from %1").arg(tabla("DOCOR_")));
    EXPECT_EQ(f.value("ORITIPO").toInt(), 700);
    EXPECT_EQ(f.value("ORISERIE").toString().trimmed(), QStringLiteral("A"));
    EXPECT_EQ(f.value("IADIC").toInt(), 0);
    EXPECT_EQ(f.value("EMPRESA").toString(), QStringLiteral(" "));
}

// ---------------------------------------------------------------- the authorised price change

namespace {
// A supervisor who may change prices in invoices and orders but not in delivery notes.
void autorizador(FbDatabase& base)
{
    TIniFirebird ini(EmpresaActual, &base, QString());
    ini.WriteString(QStringLiteral("Usuarios"), QStringLiteral("SUPER"), claves::hashSalado(QStringLiteral("CLAVE")));
    ini.WriteString(QStringLiteral("SUPER"), QStringLiteral("Modificar Precios en Facturas"), QStringLiteral("Si"));
    ini.WriteString(QStringLiteral("SUPER"), QStringLiteral("Modificar Precios en Remisiones"), QStringLiteral("no"));
    ini.WriteString(QStringLiteral("SUPER"), QStringLiteral("Modificar Precios en Pedidos"), QStringLiteral("s"));
}
}  // namespace

TEST_F(DialogosCaptura, cambioDePrecioSoloConClaveYDerechoDeQuienAutoriza)
{
    autorizador(db());
    struct Caso {
        const char* nombre;
        int tipo;
        const char* usuario;
        const char* clave;
        const char* precio;
        const char* mensaje;   // nullptr: applied
    };
    const Caso casos[] = {
        {"autorizado, mayúsculas indiferentes", 600, "super", "clave", "150", nullptr},
        {"derecho que empieza con s", 2000, "SUPER", "CLAVE", "150", nullptr},
        {"clave equivocada", 600, "SUPER", "CLAVES", "150", "CLAVE INCORRECTA, GRACIAS!"},
        {"usuario desconocido", 600, "NADIE", "", "150", "CLAVE INCORRECTA, GRACIAS!"},
        {"tipo sin derecho de precios", 3000, "SUPER", "CLAVE", "150", "CLAVE INCORRECTA, GRACIAS!"},
        {"derecho negado", 700, "SUPER", "CLAVE", "150", "NO TIENE AUTORIZACIÓN, GRACIAS!"},
        {"sin derecho guardado", 4000, "SUPER", "CLAVE", "150", "NO TIENE AUTORIZACIÓN, GRACIAS!"},
        {"precio que no es número", 600, "SUPER", "CLAVE", "1x0", "PRECIO NO VÁLIDO, VERIFIQUE POR FAVOR!"},
        {"precio negativo", 600, "SUPER", "CLAVE", "-5", "PRECIO NO VÁLIDO, VERIFIQUE POR FAVOR!"},
    };
    for (const Caso& c : casos) {
        TdCambiaPrecio2 d;
        d.tipoDocto = c.tipo;
        d.show();
        d.vAutoriza->setText(QLatin1String(c.usuario));
        d.vClave->setText(QLatin1String(c.clave));
        d.vPrecio->setText(QLatin1String(c.precio));
        const bool aplicado = d.aplicar();
        EXPECT_EQ(aplicado, c.mensaje == nullptr) << c.nombre;
        if (c.mensaje) {
            EXPECT_EQ(d.sbMensaje->text(), QString::fromUtf8(c.mensaje)) << c.nombre;
            EXPECT_TRUE(d.isVisible()) << c.nombre << ": stays open";
        } else {
            EXPECT_EQ(d.result(), 1) << c.nombre;
            EXPECT_DOUBLE_EQ(d.precio, 150) << c.nombre;
        }
    }
}

TEST_F(DialogosCaptura, modificarPrecioCambiaElPrecioBloqueadoDelRenglon)
{
    autorizador(db());
    const int guardado = instal.restPideCodCamPrec;
    instal.restPideCodCamPrec = 1;
    articulo(QStringLiteral("A1"), {{"PRECIO", 120.0}});
    TdManttoDet d;
    d.putTipoDocto(600);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_TRUE(d.cxUnitario->isReadOnly()) << "the company locks invoice prices";
    EXPECT_TRUE(d.tbModificarPrecio->isVisibleTo(&d));
    EXPECT_FALSE(d.tbModificarPrecio->isEnabled()) << "only while the price has the focus";
    d.cxCodigo->setText(QStringLiteral("A1"));
    d.buscaArticulo();
    d.cxUnitario->setFocus();
    EXPECT_TRUE(d.tbModificarPrecio->isEnabled());
    // the change dialog answers: the first time refused and closed, then authorised
    auto cambia = [&](bool autoriza) {
        QTimer::singleShot(0, [autoriza] {
            auto* c = qobject_cast<TdCambiaPrecio2*>(QApplication::activeModalWidget());
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->tipoDocto, 600);
            c->vAutoriza->setText(QStringLiteral("SUPER"));
            c->vClave->setText(autoriza ? QStringLiteral("CLAVE") : QStringLiteral("MALA"));
            c->vPrecio->setText(QStringLiteral("99.5"));
            c->aplicar();
            if (c->isVisible()) c->reject();
        });
        d.tbModificarPrecio->click();
    };
    cambia(false);
    EXPECT_EQ(d.cxUnitario->text(), QStringLiteral("120"));
    cambia(true);
    EXPECT_EQ(d.cxUnitario->text(), QStringLiteral("99.5"));
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_EQ(QApplication::focusWidget(), d.cxUnitario);
    EXPECT_TRUE(d.tbModificarPrecio->isEnabled()) << "the price change did not leave the price";
    d.cxCant1->setFocus();
    EXPECT_FALSE(d.tbModificarPrecio->isEnabled());
    d.hide();
    instal.restPideCodCamPrec = 0;
    d.show();
    QCoreApplication::processEvents();   // the toolbar lays its buttons out
    EXPECT_FALSE(d.cxUnitario->isReadOnly());
    EXPECT_FALSE(d.tbModificarPrecio->isVisibleTo(&d));
    instal.restPideCodCamPrec = guardado;
}

// ---------------------------------------------------------------- lights, lots and keys

TEST_F(DialogosCaptura, soloLaLuzDelModoEstaEncendida)
{
    struct Caso {
        int modo;
        QLabel* TdRenglonDocto::*luz;
        const char* accion;
    };
    const Caso casos[] = {{2, &TdRenglonDocto::luzRoja, "Borrando"},
                          {3, &TdRenglonDocto::luzAmarilla, "Modificando"},
                          {1, &TdRenglonDocto::luzVerde, "Adicionando"},
                          {0, &TdRenglonDocto::luzVerde, "Adicionando"}};
    TdManttoDet d;   // one dialog for every line, as the screens keep it
    d.putTipoDocto(600);
    for (const Caso& c : casos) {
        d.modo = c.modo;
        d.show();
        for (QLabel* l : {d.luzVerde, d.luzAmarilla, d.luzRoja})
            EXPECT_EQ(l->property("encendida").toBool(), l == d.*c.luz) << "mode " << c.modo << " " << l->objectName().toStdString();
        EXPECT_EQ(d.cxLAccion->text(), QLatin1String(c.accion));
        EXPECT_EQ(d.cxGrabar->isEnabled(), c.modo == 2);
        d.hide();
    }
}

TEST_F(DialogosCaptura, elLoteSinArticuloTraeArticuloNombreYAlmacen)
{
    inserta(tabla("ALMAC_"), {{"CODIGO", 2}, {"NOMBRE", "BODEGA"}});
    inserta(tabla("ALMAC_"), {{"CODIGO", 3}, {"NOMBRE", "PATIO"}});
    articulo(QStringLiteral("C1"));
    articulo(QStringLiteral("C2"), {{"NOMBRE", "CEMENTO GRIS"}});
    articulo(QStringLiteral("B7"));
    existencia(QStringLiteral("C1"), 2, 40, 1, 10);
    existencia(QStringLiteral("C2"), 3, 40, 2, 20);
    existencia(QStringLiteral("B7"), 2, 20, 3, 30);
    for (int variante = 0; variante < 2; ++variante) {
        std::unique_ptr<TdRenglonDocto> d;
        if (variante == 0)
            d = std::make_unique<TdManttoDet>();
        else
            d = std::make_unique<TdFacturD2>();
        d->putTipoDocto(600);
        d->cxAlmacen->setText(QStringLiteral("1"));
        d->show();
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
        d->cxLote->setVisible(true);
        // a lot held by two articles: the user picks the row, its name and warehouse come along
        d->cxLote->setFocus();
        d->cxLote->setText(QStringLiteral("40"));
        QTimer::singleShot(0, [] {
            auto* s = qobject_cast<TdSLoteCodArt2*>(QApplication::activeModalWidget());
            ASSERT_NE(s, nullptr);
            for (int f = 0; f < s->modelo()->rowCount(); ++f)
                if (s->modelo()->valor(f, QStringLiteral("CODIGO")).toString().trimmed() == QLatin1String("C2"))
                    s->grid()->vista()->setCurrentIndex(s->modelo()->index(f, 0));
            s->sbTomarClick();
        });
        QTest::keyClick(d->cxLote, Qt::Key_Return);
        EXPECT_EQ(d->cxCodigo->text().trimmed(), QStringLiteral("C2")) << variante;
        EXPECT_EQ(d->cxLNombre->text(), QStringLiteral("CEMENTO GRIS")) << variante;
        EXPECT_EQ(d->cxAlmacen->text(), QStringLiteral("3")) << variante;
        EXPECT_EQ(d->cxLAlmacen->text().trimmed(), QStringLiteral("PATIO")) << variante;
        EXPECT_EQ(d->focusWidget(), d->cxCodigo) << "back to the code to look it up";
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
        // a lot of one article: its code only, the warehouse stays
        d->cxCodigo->clear();
        d->cxLNombre->clear();
        d->cxAlmacen->setText(QStringLiteral("1"));
        d->cxLote->setFocus();
        d->cxLote->setText(QStringLiteral("20"));
        QTest::keyClick(d->cxLote, Qt::Key_Return);
        EXPECT_EQ(d->cxCodigo->text().trimmed(), QStringLiteral("B7")) << variante;
        EXPECT_EQ(d->cxAlmacen->text(), QStringLiteral("1")) << variante;
        EXPECT_EQ(QApplication::focusWidget(), d->cxCodigo);
        d->hide();
    }
}

TEST_F(DialogosCaptura, sobreAceptarSoloEnterYEscActuan)
{
    articulo(QStringLiteral("A1"));
    for (int variante = 0; variante < 2; ++variante) {
        std::unique_ptr<TdRenglonDocto> d;
        if (variante == 0)
            d = std::make_unique<TdManttoDet>();
        else
            d = std::make_unique<TdFacturD2>();
        d->putTipoDocto(100);   // an entry: no stock or cost to refuse the line
        d->modo = 2;
        d->cxCodigo->setText(QStringLiteral("A1"));
        d->show();
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
        ASSERT_EQ(QApplication::focusWidget(), d->cxGrabar) << "deleting starts on Accept";
        for (auto [tecla, mod] : {std::pair{Qt::Key_Tab, Qt::NoModifier}, std::pair{Qt::Key_Backtab, Qt::ShiftModifier},
                                  std::pair{Qt::Key_Up, Qt::NoModifier}, std::pair{Qt::Key_Down, Qt::NoModifier}}) {
            QTest::keyClick(d->cxGrabar, tecla, mod);
            EXPECT_EQ(QApplication::focusWidget(), d->cxGrabar) << "key " << tecla << " variant " << variante;
        }
        QTest::keyClick(d->cxGrabar, Qt::Key_Escape);
        EXPECT_TRUE(d->isVisible()) << "Esc on Accept goes back, it does not close";
        EXPECT_NE(QApplication::focusWidget(), d->cxGrabar);
        // Esc in another field goes back as well; only the code's closes
        d->cxTCambio->setFocus();
        QTest::keyClick(d->cxTCambio, Qt::Key_Escape);
        EXPECT_TRUE(d->isVisible());
        d->cxGrabar->setFocus();
        QTest::keyClick(d->cxGrabar, Qt::Key_Return);
        EXPECT_EQ(d->result(), 1) << "Enter presses Accept, variant " << variante;
        d->modo = 1;
        d->show();
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
        d->cxCodigo->setFocus();
        QTest::keyClick(d->cxCodigo, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->result(), 2);
    }
}

TEST_F(DialogosCaptura, enterEnSeriesLasCapturaYPasaAAceptar)
{
    // the serial-number screen is answered by closing it
    TdFacturD2 d;
    d.putTipoDocto(600);
    d.modo = 2;
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.cxSerie->setVisible(true);
    d.cxSerie->setFocus();
    bool capturaAbierta = false;
    QTimer::singleShot(0, [&] {
        if (auto* w = QApplication::activeModalWidget(); w && w != &d) {
            capturaAbierta = true;
            w->close();
        }
    });
    QTest::keyClick(d.cxSerie, Qt::Key_Return);
    EXPECT_TRUE(capturaAbierta);
    EXPECT_EQ(d.focusWidget(), d.bGrabar);
}

TEST_F(DialogosCaptura, codigoVacioEnFacturaMuestraElLote)
{
    TdFacturD2 f;
    TdManttoDet m;
    for (TdRenglonDocto* d : {static_cast<TdRenglonDocto*>(&f), static_cast<TdRenglonDocto*>(&m)}) {
        d->putTipoDocto(600);
        d->show();
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        ASSERT_FALSE(d->cxLote->isVisible());
        d->cxCodigo->setFocus();
        QTest::keyClick(d->cxCodigo, Qt::Key_Return);
        const bool factura = d == &f;
        EXPECT_EQ(d->cxLote->isVisible(), factura) << d->objectName().toStdString();
        EXPECT_EQ(QApplication::focusWidget() == d->cxCodigo, !factura) << "the invoice dialog moves on";
        d->hide();
    }
}

// ---------------------------------------------------------------- failures shown by the dialogs

TEST_F(DialogosCaptura, creditoQueFallaMuestraElErrorYNoDejaMovimientos)
{
    generaTablas({"CCSDO_", "CCCON_"});
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, CargoAbono) values (1, 'Factura', 'C')").arg(tabla("CCCON_")));
    inserta(tabla("CLIEN_"), {{"CODIGO", 45}, {"TIPOREG", 1}, {"NOMBRE", QStringLiteral("MARIA LOPEZ")}, {"DIASCRED", 30}});
    documento(600, QStringLiteral("F"), 21, 20260620, {{"CLIPRO", 45}});
    linea(600, QStringLiteral("F"), 21, 1, {QStringLiteral("X"), 1, 900, 0, 0});
    instal.concCCFactu = 1;
    rechaza("CCMOV_", QStringLiteral("new.Plazo = 3"));
    TdPgoCredC2 c;
    c.tipoDocto = 600;
    c.serie = QStringLiteral("F");
    c.noDocto = 21;
    c.codCliente = 45;
    c.fechaDocto = 20260620;
    c.prefijoRef = QStringLiteral("FAC");
    c.show();
    c.vNoPagos->setValue(3);
    c.vFijo->setChecked(true);
    c.vFecPrimerPago->setDate(QDate(2026, 7, 20));
    c.bCalculaPagosClick();
    ASSERT_EQ(c.calendario().plazos.size(), 3u);
    EXPECT_FALSE(c.bContinuaCPClick());
    EXPECT_TRUE(mensajes.contiene(QStringLiteral("rechazado por la prueba"))) << mensajes.textos().join('|').toStdString();
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("CCMOV_"))), 0) << "no half credit";
    EXPECT_TRUE(c.isVisible());
}

TEST_F(DialogosCaptura, polizaOrigenQueFallaAlCopiarNoDejaLineas)
{
    inserta(tabla("CONPE_"), {{"CLASEPOL", 1}, {"FECHAPOL", 20260110}, {"TIPOPOL", "D"}, {"NUMPOL", 7},
                              {"SERIEDOCTO", " "}, {"CONCEPTO", "renta"}});
    for (int r = 0; r < 3; ++r)
        inserta(tabla("CONP2_"), {{"CLASEPOL", 1}, {"FECHAPOL", 20260110}, {"TIPOPOL", "D"}, {"NUMPOL", 7},
                                  {"RENGLON", r}, {"CTAMAYOR", 1100}, {"IMPORTE", 10.0 + r}});
    rechaza("CONP2_", QStringLiteral("new.NumPol = 50 and new.Importe = 12"));
    TdConOrigenC d;
    d.ClasePol = 1;
    d.FechaPol = 20260131;
    d.TipoPol = QStringLiteral("D");
    d.NumPol = 50;
    d.show();
    d.grid->insertRow(0);
    d.grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("1")));
    d.grid->setCurrentCell(0, 3);
    QTimer::singleShot(0, [] {
        auto* s = qobject_cast<TdConSelPolizas*>(QApplication::activeModalWidget());
        ASSERT_NE(s, nullptr);
        s->grid->selectRow(0);
        s->tomaActual();
    });
    d.seleccionaPolizasOrigen();
    d.accept();
    EXPECT_TRUE(mensajes.contiene(QStringLiteral("No se copiaron los renglones de las polizas origen")))
        << mensajes.textos().join('|').toStdString();
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where NumPol=50").arg(tabla("CONP2_"))), 0);
}
