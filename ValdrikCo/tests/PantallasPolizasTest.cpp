// The journal-entry screens driven as a user would: the capture screen, the types, the
// year transfer and the balance rebuild.
#include "PruebaPolizas.h"
#include "PruebaBD.h"

#include "dialogs/TdOrigenes.h"
#include "pantallas/TdConGenTraspaso.h"
#include "pantallas/TdConPolCambia.h"
#include "pantallas/TdConPolizas.h"
#include "pantallas/TdConReaplic01.h"
#include "pantallas/TdConSelTipoPol.h"
#include "pantallas/TdConTipoPol.h"
#include "platform/grid/GridDatos.h"
#include "platform/thread/Trabajador.h"
#include "runtime/Vldlog.h"
#include "polizas/ReaplicaSaldos.h"
#include "platform/db/FbDatabase.h"
#include "platform/widgets/EditBusqueda.h"

#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QThread>
#include <QTimer>

namespace {

class PantallasPolizas : public PruebaPolizas {
protected:
    void SetUp() override
    {
        PruebaPolizas::SetUp();
        instal.ConPeriodoActual = 3;
        UsuarioActual = QStringLiteral("ADMIN");
        Administrador = true;
    }
    void TearDown() override
    {
        Administrador = false;
        PruebaPolizas::TearDown();
    }
    // The activity-log notices of a unit, in the order written.
    QStringList avisos(const QString& unidad)
    {
        QStringList r;
        FbTransaction tr(db(), FbTransaction::Modo::SoloLectura);
        FbQuery q(db(), &tr);
        q.setSQL(QStringLiteral("select Error, Datos from LOGG3_LOGGING where Pantalla = :p order by Linea"));
        q.paramByName(QStringLiteral("p")).setString(unidad);
        for (q.open(); !q.eof(); q.next()) r << q.field(0).asString().trimmed() + " | " + q.field(1).asString().trimmed();
        return r;
    }
    // Takes, in the entry search shown modally, the entry of that type and number.
    static void tomaEnBusqueda(const QString& tipo, int numero)
    {
        QTimer::singleShot(0, [tipo, numero] {
            auto* b = qobject_cast<TdConSelPolizas*>(QApplication::activeModalWidget());
            ASSERT_NE(b, nullptr);
            for (int r = 0; r < b->grid->rowCount(); ++r)
                if (b->grid->item(r, 0)->text().trimmed() == tipo && b->grid->item(r, 1)->text() == QString::number(numero)) {
                    b->grid->setCurrentCell(r, 0);
                    b->tomaActual();
                    return;
                }
            ADD_FAILURE() << "the search does not list " << tipo.toStdString() << " " << numero;
            b->close();
        });
    }
    TdConPolizas3C* abreCaptura(const QString& tipo, int numero, const QDate& fecha)
    {
        auto* s = new TdConPolizas3C();
        s->show();
        s->vClasePol->setCurrentIndex(1);
        s->vTipoPol->setText(tipo);
        s->vNoPoliza->setText(QString::number(numero));
        s->vFechaPoliza->setDate(fecha);
        s->vFechaPolizaEnter();
        return s;
    }
};

TEST_F(PantallasPolizas, capturarGrabarConLaPreguntaDeDescuadreYCerrarConLaMisma)
{
    TdConPolizas3C* s = abreCaptura("D", 1, QDate(2026, 3, 10));
    ASSERT_TRUE(s->abierta) << captura.textos().join("|").toStdString();
    EXPECT_EQ(s->panelModo->text(), "INSERTANDO");
    EXPECT_TRUE(s->bGrabar->isEnabled());
    EXPECT_FALSE(s->bImprimir->isEnabled());
    EXPECT_TRUE(s->cxGrid1->isEnabled());

    s->ponRenglon(0, linea(kCaja, 100, 0));
    s->ponRenglon(1, linea(kVentas, 0, 80));
    s->posteaRenglon(1);
    EXPECT_EQ(s->panelCuadre->text(), "Poliza No Cuadrada!!");
    EXPECT_EQ(s->panelDiferencia->text(), "Dif.: 20.00");
    EXPECT_EQ(s->cxGrid1->textoResumen(0), "2");
    EXPECT_EQ(s->cxGrid1->textoResumen(6), "100.00");
    EXPECT_EQ(s->cxGrid1->textoResumen(7), "80.00");

    // Grabar on an unbalanced entry asks; No saves nothing
    captura.limpia();
    captura.responde(mensajes::No);
    s->modoEdicion = 3;
    s->bGrabarClick();
    EXPECT_TRUE(captura.contiene("¿La Poliza Esta Descuadrada Desea Continuar?"));
    EXPECT_FALSE(Polizas(db(), instal).tieneRenglones({1, 20260310, "D", 1}));

    // closing asks the same question before saving; No keeps the screen and the entry unsaved
    captura.limpia();
    captura.responde(mensajes::Si);
    captura.responde(mensajes::No);
    EXPECT_FALSE(s->close());
    EXPECT_TRUE(captura.contiene("¿La Poliza Esta Descuadrada Desea Continuar?"));
    EXPECT_FALSE(Polizas(db(), instal).tieneRenglones({1, 20260310, "D", 1}));

    // balanced now: Grabar stores the lines and applies them in March
    s->ponRenglon(1, linea(kVentas, 0, 100));
    s->posteaRenglon(1);
    EXPECT_EQ(s->panelCuadre->text(), "Poliza Cuadrada");
    captura.limpia();
    s->bGrabarClick();
    EXPECT_FALSE(captura.contiene("Descuadrada"));
    EXPECT_EQ(s->panelModo->text(), "CONSULTANDO");
    EXPECT_FALSE(s->bGrabar->isEnabled());
    EXPECT_TRUE(s->bImprimir->isEnabled());
    EXPECT_DOUBLE_EQ(saldo(kCaja, "Per03C"), 100);
    EXPECT_DOUBLE_EQ(saldo(kVentas, "Per03A"), 100);

    // going back to the key closes the entry; it opens again as an existing one
    s->limpiaPantalla();
    EXPECT_FALSE(s->abierta);
    s->vFechaPolizaEnter();
    EXPECT_EQ(s->panelModo->text(), "CONSULTANDO");
    EXPECT_EQ(s->modeloDetalle->rowCount(), 2);
    EXPECT_EQ(s->modeloDetalle->item(0, 6)->text(), "100.00");
}

TEST_F(PantallasPolizas, losRechazosDeLaAperturaSeMuestranConSuTitulo)
{
    Administrador = false;
    UsuarioActual = QStringLiteral("CONTA");
    TdConPolizas3C* s = abreCaptura("D", 1, QDate(2026, 2, 10));
    EXPECT_FALSE(s->abierta);
    ASSERT_FALSE(captura.registros().empty());
    EXPECT_EQ(captura.registros().back().texto, "No Tiene Permitido Modificar Polizas de Periodos Anteriores");
    EXPECT_EQ(s->panelModo->text(), "");

    captura.limpia();
    s->vTipoPol->clear();
    s->dxBBNuevaPolizaClick();
    EXPECT_EQ(captura.registros().back().texto, "Indique Tipo de Poliza");
    EXPECT_EQ(captura.registros().back().titulo, "Aviso");
    s->vTipoPol->setText("D");
    s->dxBBNuevaPolizaClick();
    EXPECT_EQ(s->vNoPoliza->text(), "1");
    EXPECT_EQ(s->vFechaPoliza->date(), QDate(2026, 3, 1));
}

TEST_F(PantallasPolizas, eliminarPreguntaYQuitaLaPolizaConSusSaldos)
{
    Polizas p(db(), instal);
    p.creaNueva(1, "D", 20260312);
    p.graba({1, 20260312, "D", 1}, {linea(kCaja, 7, 0), linea(kVentas, 0, 7)}, false);
    TdConPolizas3C* s = abreCaptura("D", 1, QDate(2026, 3, 12));
    ASSERT_TRUE(s->abierta);
    captura.responde(mensajes::No);
    s->dxBBEliminaPolizaClick();
    EXPECT_TRUE(p.existe({1, 20260312, "D", 1}));
    captura.responde(mensajes::Si);
    s->dxBBEliminaPolizaClick();
    EXPECT_FALSE(p.existe({1, 20260312, "D", 1}));
    EXPECT_DOUBLE_EQ(saldo(kCaja, "Per03C"), 0);
    EXPECT_EQ(s->modeloDetalle->rowCount(), 0);
}

TEST_F(PantallasPolizas, elSelectorListaTiposConSusPolizasYElCatalogoLosGraba)
{
    TdConTipoPol* cat = new TdConTipoPol();
    cat->show();
    cat->insertaRenglon();
    cat->cxGrid->item(0, 0)->setText("d");
    cat->cxGrid->item(0, 1)->setText("DIARIO");
    qobject_cast<QComboBox*>(cat->cxGrid->cellWidget(0, 2))->setCurrentIndex(2);
    ASSERT_TRUE(cat->postea());
    EXPECT_EQ(entero(QStringLiteral("select Grupo from %1 where Codigo = 'D'").arg(tabla("CTPDE_"))), 2);
    // a changed code is the same row under its new code
    cat->cxGrid->item(0, 0)->setText("DI");
    ASSERT_TRUE(cat->postea());
    EXPECT_EQ(entero(QStringLiteral("select count(*) from %1").arg(tabla("CTPDE_"))), 1);
    cat->cxGrid->item(0, 0)->setText("D");
    ASSERT_TRUE(cat->postea());

    Polizas p(db(), instal);
    p.creaNueva(1, "D", 20260312);
    p.creaNueva(1, "D", 20260313);
    ejecuta(QStringLiteral("insert into %1 (ClasePol, FechaPol, TipoPol, NumPol, SerieDocto) values (1, 20260314, 'Z', "
                           "1, ' ')")
                .arg(tabla("CONPE_")));
    TdConSelTipoPol sel;
    sel.show();
    QMap<QString, QString> filas;
    for (int r = 0; r < sel.cxGrid->rowCount(); ++r)
        filas[sel.cxGrid->item(r, 0)->text()] = sel.cxGrid->item(r, 2)->text();
    EXPECT_EQ(filas.value("D"), "2");
    EXPECT_EQ(filas.value("Z"), "1");  // used by an entry, not catalogued
    sel.cxGrid->selectRow(filas.keys().indexOf("Z"));
    for (int r = 0; r < sel.cxGrid->rowCount(); ++r)
        if (sel.cxGrid->item(r, 0)->text() == "Z") sel.cxGrid->setCurrentCell(r, 0);
    sel.tomar();
    EXPECT_EQ(sel.tipoSel, "Z");
    EXPECT_EQ(sel.result(), PantallaModal::Ok);
}

TEST_F(PantallasPolizas, elTraspasoGeneraLaAperturaEnSuTrabajadorYLaMuestra)
{
    Polizas p(db(), instal);
    p.graba(p.creaNueva(1, "I", 20260215), {linea(kCaja, 500, 0), linea(kVentas, 0, 500)}, false);
    auto* s = new TdConGenTraspaso();
    s->show();
    s->cxCuenta->setText("3101-2");
    s->cxOriEjercicio->setText("2026");
    s->cxSigEjercicio->setText("2027");
    s->cxTipoPoliza->setText("A");
    s->cxConcepto->setText("apertura");
    s->bGenerarClick();
    s->esperaFin();
    EXPECT_EQ(s->paginas->currentIndex(), 2) << captura.textos().join("|").toStdString();
    EXPECT_EQ(s->cxPolizaGenerada->text(), "Poliza de Apertura A1 con fecha 01/Ene/2027");
    EXPECT_EQ(s->modeloResultado->rowCount(), 2);
    EXPECT_EQ(s->cxGridResultado->textoResumen(6), "500.00");
    EXPECT_EQ(s->cxGridResultado->textoResumen(7), "500.00");
    EXPECT_EQ(s->cxMensajes->item(s->cxMensajes->count() - 1)->text(), "--- Proceso terminado ---");
    EXPECT_DOUBLE_EQ(saldo(kCaja, "PolApC", 2027), 500);

    // again, without overwriting: refused and nothing written
    captura.limpia();
    s->bGenerarClick();
    EXPECT_EQ(captura.registros().back().titulo, "Ya existe Poliza");
    EXPECT_EQ(s->cxMensajes->item(s->cxMensajes->count() - 1)->text(), "*** Ya existe una poliza de apertura: A1 del dia 01/Ene/2027");
    // with overwriting, answered No
    s->cxSobreEscribir->setChecked(true);
    captura.limpia();
    captura.responde(mensajes::No);
    s->bGenerarClick();
    EXPECT_TRUE(captura.contiene("Acción cancelada, poliza de apertura no aplicada."));
    EXPECT_EQ(TraspasoEjercicio(db(), instal).aperturasExistentes(2027).size(), 1u);
}

TEST_F(PantallasPolizas, laReaplicacionCorreEnSuTrabajadorYAvisaAlTerminar)
{
    Polizas p(db(), instal);
    p.graba(p.creaNueva(1, "I", 20260215), {linea(kCaja, 500, 0), linea(kVentas, 0, 500)}, false);
    ejecuta(QStringLiteral("update %1 set Per02C = 1 where Ejercicio = 2026").arg(tabla("CONSD_")));
    TdConReaplic01 d;
    d.show();
    ASSERT_EQ(d.cbEjercicio->count(), 2);
    EXPECT_EQ(d.cbEjercicio->currentText(), "2026");
    d.bReaplicarClick();
    EXPECT_EQ(d.bReaplicar->text(), "Cancelar");
    d.esperaFin();
    EXPECT_EQ(d.bReaplicar->text(), "Reaplicar");
    EXPECT_EQ(d.panelEstado->text(), "Proceso Terminado, Gracias!");
    ASSERT_FALSE(captura.registros().empty());
    EXPECT_EQ(captura.registros().back().texto, "Se procesaron 2 registros");
    EXPECT_EQ(captura.registros().back().titulo, "Proceso Terminado");
    EXPECT_DOUBLE_EQ(saldo(kCaja, "Per02C"), 500);
    EXPECT_DOUBLE_EQ(saldo(kVentas, "Per02C"), 0);
}

TEST_F(PantallasPolizas, laReaplicacionSeDetieneMientrasSePreguntaSiSeCancela)
{
    Polizas p(db(), instal);
    p.graba(p.creaNueva(1, "I", 20260215), {linea(kCaja, 500, 0), linea(kVentas, 0, 500)}, false);
    p.graba(p.creaNueva(1, "I", 20260310), {linea(kCaja, 70, 0), linea(kVentas, 0, 70)}, false);
    // a drift of the stored balances that only a finished rebuild repairs
    ejecuta(QStringLiteral("update %1 set Per02C = 1 where Ejercicio = 2026").arg(tabla("CONSD_")));
    for (bool cancelar : {true, false}) {
        const QMap<QString, qint64> antes = saldos(2026);
        // The test holds the year's balance rows, so the run waits at its start until the
        // question is open; then it is let go and must stop at its first poll.
        FbTransaction bloqueo(db());
        FbQuery q(db(), &bloqueo);
        q.setSQL(QStringLiteral("update %1 set PolApC = PolApC where Ejercicio = 2026").arg(tabla("CONSD_")));
        q.execute();
        TdConReaplic01 d;
        d.show();
        bool quieto = false, botonApagado = false;
        captura.alPreguntar([&](const mensajes::Registro& r) {
            if (r.texto != QStringLiteral("¿Está Seguro de Cancelar el Proceso?")) return;
            botonApagado = !d.bReaplicar->isEnabled();
            bloqueo.rollback();
            for (int i = 0; i < 5000 && !d.trabajador()->enEspera(); ++i) QThread::msleep(1);
            quieto = d.trabajador()->enEspera();
        });
        captura.responde(cancelar ? mensajes::Si : mensajes::No);
        d.bReaplicarClick();
        d.bReaplicarClick();
        captura.alPreguntar({});
        EXPECT_TRUE(quieto) << "the run held still while the question was open";
        EXPECT_TRUE(botonApagado);
        EXPECT_EQ(d.bReaplicar->isEnabled(), !cancelar) << "after No the run can be cancelled again";
        d.esperaFin();
        ASSERT_FALSE(captura.registros().empty());
        EXPECT_EQ(captura.registros().back().titulo, cancelar ? "Proceso Cancelado" : "Proceso Terminado");
        if (cancelar) {
            EXPECT_EQ(saldos(2026), antes) << "a cancelled run changes nothing";
        } else {
            EXPECT_EQ(captura.registros().back().texto, "Se procesaron 4 registros");
            EXPECT_DOUBLE_EQ(saldo(kCaja, "Per02C"), 500);
            EXPECT_DOUBLE_EQ(saldo(kCaja, "Per03C"), 70);
        }
        captura.limpia();
    }
}

TEST_F(PantallasPolizas, laBusquedaDelNumeroLlenaLaLlaveSinAbrirlaYAnotaLaSeleccion)
{
    dm->logActividad->configura(&db(), 0, UsuarioActual, EmpresaActual, SistemaActual);
    Polizas p(db(), instal);
    p.graba(p.creaNueva(1, "D", 20260312), {linea(kCaja, 9, 0), linea(kVentas, 0, 9)}, false);
    p.graba(p.creaNueva(1, "E", 20260314), {linea(kCaja, 4, 0), linea(kVentas, 0, 4)}, false);
    auto* s = new TdConPolizas3C();
    s->show();
    s->vClasePol->setCurrentIndex(1);
    s->vFechaPoliza->setDate(QDate(2026, 3, 20));  // the search looks 30 days back from it
    tomaEnBusqueda("D", 1);
    s->vNoPoliza->pulsaBoton();
    EXPECT_EQ(s->vTipoPol->text(), "D");
    EXPECT_EQ(s->vNoPoliza->text(), "1");
    EXPECT_EQ(s->vFechaPoliza->date(), QDate(2026, 3, 12));
    EXPECT_EQ(s->vClasePol->currentIndex(), 1);
    EXPECT_EQ(s->focusWidget(), s->vFechaPoliza);
    EXPECT_FALSE(s->abierta) << "the user confirms the date to open it";
    EXPECT_TRUE(avisos("ConPolizas3C").contains("Seleccionando poliza | Clase:1  Tipo:'D'  Numero:1  Fecha:20260312"))
        << avisos("ConPolizas3C").join("\n").toStdString();

    // the change dialog's number search fills its three fields
    TdConPolCambia c;
    c.show();
    c.vTipoPol->setText("X");
    tomaEnBusqueda("E", 1);
    c.vNoPoliza->pulsaBoton();
    EXPECT_EQ(c.vTipoPol->text(), "E") << "the chosen entry replaces the type typed";
    EXPECT_EQ(c.vNoPoliza->text(), "1");
    EXPECT_EQ(c.vFechaPoliza->date(), QDate(2026, 3, 14));
}

TEST_F(PantallasPolizas, lasLineasDelOrigenEntranConSusSaldosYLaPolizaSeVuelveAAbrir)
{
    dm->logActividad->configura(&db(), 0, UsuarioActual, EmpresaActual, SistemaActual);
    Polizas p(db(), instal);
    p.graba(p.creaNueva(1, "D", 20260305), {linea(kCaja, 50, 0), linea(kVentas, 0, 50)}, false);
    TdConPolizas3C* s = abreCaptura("D", 2, QDate(2026, 3, 12));
    ASSERT_TRUE(s->abierta) << captura.textos().join("|").toStdString();
    EXPECT_EQ(avisos("ConPolizas3C").filter("Revizando si la poliza tiene origen").size(), 2)
        << "a new entry is checked before and after its header is created";
    // the origin dialog is answered while it is shown: origin D 1 of class 1, then closed
    QTimer::singleShot(0, [] {
        auto* o = qobject_cast<TdConOrigenC*>(QApplication::activeModalWidget());
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->NumPol, 2);
        o->grid->insertRow(0);
        o->grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("1")));
        o->grid->setCurrentCell(0, 3);
        tomaEnBusqueda("D", 1);
        o->seleccionaPolizasOrigen();
        o->accept();
    });
    s->bOrigenClick();
    EXPECT_TRUE(s->abierta);
    ASSERT_EQ(s->modeloDetalle->rowCount(), 2) << "the entry shows the copied lines";
    EXPECT_EQ(s->modeloDetalle->item(0, 6)->text(), "50.00");
    EXPECT_DOUBLE_EQ(saldo(kCaja, "Per03C"), 100) << "the copied lines reach the balances with the copy";
    const QMap<QString, qint64> tras = saldos(2026);
    ASSERT_EQ(ReaplicaSaldos::ejecuta(db(), OpcionesReaplicacion::de(db(), instal, 2026), {}).estado,
              ResultadoReaplicacion::Estado::Terminado);
    EXPECT_EQ(saldos(2026), tras) << "the balances equal a full rebuild";
}

TEST_F(PantallasPolizas, laRejillaDeRenglonesTieneSusBandasFormatosYTotales)
{
    TdConPolizas3C* s = abreCaptura("D", 1, QDate(2026, 3, 10));
    ASSERT_TRUE(s->abierta);
    ASSERT_EQ(s->cxGrid1->bandas(), 2);
    QStringList titulos;
    for (int c = 0; c < s->modeloDetalle->columnCount(); ++c)
        titulos << s->modeloDetalle->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, QStringList({"I", "II", "III", "IV", "V", "Concepto", "Cargos", "Abonos", "CC", "Datos CFDI"}));
    s->ponRenglon(0, linea(kCaja, 1234.5, 0));
    s->ponRenglon(1, linea(kBancos, 0.25, 0));
    s->ponRenglon(2, linea(kVentas, 0, 1234.75));
    // an amount typed in the grid is shown and summed like the loaded ones
    s->modeloDetalle->item(1, 6)->setText("1000");
    struct Caso {
        int fila, columna;
        const char* texto;
    };
    for (const Caso& c : {Caso{0, 6, "1,234.50"}, Caso{0, 7, "0.00"}, Caso{1, 6, "1,000.00"}, Caso{2, 7, "1,234.75"},
                          Caso{0, 0, "1101"}, Caso{0, 2, ""}})
        EXPECT_EQ(s->modeloDetalle->item(c.fila, c.columna)->text(), c.texto) << c.fila << "," << c.columna;
    EXPECT_EQ(s->cxGrid1->textoResumen(0), "3");
    EXPECT_EQ(s->cxGrid1->textoResumen(6), "2,234.50");
    EXPECT_EQ(s->cxGrid1->textoResumen(7), "1,234.75");
    s->resize(1366, 768);
    EXPECT_TRUE(s->grab().save(QDir(prueba::dirPruebas()).filePath("polizas.png")));
}

TEST_F(PantallasPolizas, cambiarPolizaMueveLaPolizaAbiertaYLaReabreConSuNuevaLlave)
{
    Polizas p(db(), instal);
    p.creaNueva(1, "D", 20260312);
    p.graba({1, 20260312, "D", 1}, {linea(kCaja, 9, 0), linea(kVentas, 0, 9)}, false);
    TdConPolizas3C* s = abreCaptura("D", 1, QDate(2026, 3, 12));
    ASSERT_TRUE(s->abierta);
    // the dialog is answered while it is shown: number 9 on the 20th, then "Actualizar"
    QTimer::singleShot(0, [] {
        dConPolCambia->vNoPoliza->setText("9");
        dConPolCambia->vFechaPoliza->setDate(QDate(2026, 3, 20));
        dConPolCambia->bActualizarClick();
    });
    s->dxBBCambiarPolizaClick();
    EXPECT_TRUE(captura.contiene("Esta Seguro de Actualizar!"));
    EXPECT_TRUE(captura.contiene("Actualizacion realizada correctamente!!"));
    EXPECT_FALSE(p.existe({1, 20260312, "D", 1}));
    EXPECT_TRUE(p.tieneRenglones({1, 20260320, "D", 9}));
    EXPECT_EQ(s->vNoPoliza->text(), "9");
    EXPECT_TRUE(s->abierta);
    EXPECT_EQ(s->modeloDetalle->rowCount(), 2);
    EXPECT_DOUBLE_EQ(saldo(kCaja, "Per03C"), 9);

    // onto a key that exists: refused, nothing moves
    p.creaNueva(1, "D", 20260325);
    QTimer::singleShot(0, [] {
        dConPolCambia->vNoPoliza->setText("10");
        dConPolCambia->vFechaPoliza->setDate(QDate(2026, 3, 25));
        dConPolCambia->bActualizarClick();
    });
    captura.limpia();
    s->dxBBCambiarPolizaClick();
    EXPECT_TRUE(captura.contiene("La Poliza Seleccionada ya Existe, Verifique!"));
    EXPECT_TRUE(p.tieneRenglones({1, 20260320, "D", 9}));
}

TEST_F(PantallasPolizas, laVarianteAnteriorAbreAlDejarLaFechaYNoTieneDatosElectronicos)
{
    auto* s = new TdConPolizas2C();
    s->show();
    QApplication::setActiveWindow(s);
    EXPECT_EQ(s->modeloDetalle->columnCount(), 9);
    EXPECT_EQ(s->dxBBDatosCFDI, nullptr);
    s->vTipoPol->setText("D");
    s->vNoPoliza->setText("3");
    s->vFechaPoliza->setDate(QDate(2026, 3, 18));
    s->vFechaPoliza->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(s->vFechaPoliza->hasFocus());
    s->vConcepto->setEnabled(true);
    s->vConcepto->setFocus();  // leaving the date opens the entry
    QCoreApplication::processEvents();
    EXPECT_TRUE(s->abierta);
    EXPECT_TRUE(Polizas(db(), instal).existe({1, 20260318, "D", 3}));
}

TEST_F(PantallasPolizas, enLaVarianteAnteriorElCambioDeLlaveDejaFueraLosRenglonesSinImporte)
{
    Polizas p(db(), instal);
    p.creaNueva(1, "D", 20260312);
    p.graba({1, 20260312, "D", 1}, {linea(kCaja, 9, 0), linea(kBancos, 0, 0.004), linea(kVentas, 0, 9)}, true);
    auto* s = new TdConPolizas2C();
    s->show();
    s->vTipoPol->setText("D");
    s->vNoPoliza->setText("1");
    s->vFechaPoliza->setDate(QDate(2026, 3, 12));
    ASSERT_TRUE(s->abreEncabezado());
    ASSERT_EQ(s->modeloDetalle->rowCount(), 3);
    QTimer::singleShot(0, [] {
        dConPolCambia->vNoPoliza->setText("5");
        dConPolCambia->bActualizarClick();
    });
    s->dxBBCambiarPolizaClick();
    const auto r = p.renglones({1, 20260312, "D", 5});
    ASSERT_EQ(r.size(), 2u) << captura.textos().join("|").toStdString();
    EXPECT_EQ(r[1].cuenta, kVentas);
    EXPECT_EQ(r[1].renglon, 1);
    EXPECT_FALSE(captura.contiene("Actualizacion realizada correctamente!!"));
}

}  // namespace
