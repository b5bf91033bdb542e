// The invoice screen over the headless invoice, offscreen: lines captured through the line
// dialog move stock at once, "Contado" and "Crédito" post the receivables and payments
// through their dialogs, and every refused save shows its text and writes nothing.
#include "PruebaVtPantalla.h"

#include "PruebaBD.h"
#include "platform/ini/IniFile.h"
#include "dialogs/TdAcuiFacturD2.h"
#include "dialogs/TdPagos.h"
#include "dialogs/TdRenglonDocto.h"
#include "factura/Factura.h"
#include "platform/widgets/EditBusqueda.h"
#include "screens/TdFactur2C.h"
#include "screens/paginas/PaginaCartaPorte.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <deque>

namespace {

struct LineaDialogo {
    QString codigo;  // null: the dialog's own
    double cant, precio, impto;
    // Aquaculture customer, pond, harvest (0: the dialog's own) and weight.
    int acuCliente = 0, acuEstanque = 0, acuCosecha = 0;
    double acuPeso = 0;
};

class GuardaFactura : public PruebaVtPantalla {
protected:
    void SetUp() override
    {
        PruebaVtPantalla::SetUp();
        instal.FEUsar = 0;
        instal.restModifFac = 1;
        instal.restVtasSoloCredito = 0;
        instal.restDocumentosModificarMaximoMeses = 0;
        instal.restFacRemSLim = 1;
        instal.restAplicaFact = 1;
        instal.restVerSdoVenc = 0;
        instal.restValidaEfosEdos = 0;
        instal.restNoDetContadoenFac = 0;
        instal.restPermitirFacMas100k = 0;
        instal.KitsUsar = 1;
        instal.restNoGenerarPaquetesRemFactur = 0;
        instal.concCCFactu = 1;
        instal.concCCPagos = 101;
        instal.concCCEfectivo = 0;
        for (const auto& [codigo, nombre, ca] : {std::tuple{1, "FACTURA", "C"}, std::tuple{101, "PAGO", "A"}})
            ejecuta(QStringLiteral("update or insert into %1 (Codigo, Nombre, CargoAbono) values (:p0, :p1, :p2) "
                                   "matching (Codigo)")
                        .arg(tabla("CCCON_")),
                    {codigo, nombre, ca});
        ejecuta(QStringLiteral("update or insert into %1 (Codigo, Nombre, ImptoN) values (1, 'IVA', 16) "
                               "matching (Codigo)")
                    .arg(tabla("IMPTO_")));
        cliente(20, "COMERCIALIZADORA DEL PACIFICO SA DE CV", 50000);
        articulo("CAM-001", "CAMARON CONGELADO 21/25", 20, 1500);
        articulo("FIL-002", "FILETE DE TILAPIA", 10, 400);
        articulo("KIT-010", "PAQUETE MARISCOS SURTIDOS", 0, 0);
        articulo("PUL-003", "PULPO COCIDO", 10, 800);
        ejecuta(QStringLiteral("update %1 set Paquete = 1 where Codigo = 'KIT-010'").arg(tabla("ARTIC_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, CodArt, Almacen, Cantidad, PUnitario) "
                               "values ('KIT-010', 'PUL-003', 1, 2, 150)")
                    .arg(tabla("PAQUE_")));
    }
    void articulo(const QString& codigo, const QString& nombre, double unidades, double importe)
    {
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Impto1, CtoPro) values (:p0, :p1, 1, :p2)")
                    .arg(tabla("ARTIC_")),
                {codigo, nombre, unidades == 0 ? 0.0 : importe / unidades});
        if (unidades != 0)
            ejecuta(QStringLiteral("insert into %1 (Codigo, Almacen, Lote, SaldoUni1, SaldoUni2, SaldoImp) "
                                   "values (:p0, 1, 0, :p1, 0, :p2)")
                        .arg(tabla("EXIST_")),
                    {codigo, unidades, importe});
    }
    double existencia(const QString& codigo)
    {
        return valor(QStringLiteral("select coalesce(sum(SaldoUni1), 0) from %1 where Codigo = :p0")
                         .arg(tabla("EXIST_")),
                     {codigo})
            .toDouble();
    }
    int cuenta(const QString& sql, const QVariantList& v = {}) { return valor(sql, v).toInt(); }
    QVariant cabecera(const char* columna, int numero = 1)
    {
        return valor(QStringLiteral("select %1 from %2 where Tipo = 600 and Serie = 'F' and NoDocto = :p0")
                         .arg(QLatin1String(columna), tabla("DOCTO_")),
                     {numero});
    }

    // A shown screen on a new invoice F-<numero> of customer 20 in warehouse 1.
    TdFactur2C* nueva(int numero = 1)
    {
        auto* f = new TdFactur2C();
        f->setObjectName("dFactur2C");
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
        f->cxSerie->setText("F");
        f->cxNoDocto->setText(QString::number(numero));
        f->cxNoDoctoConfirma();
        f->cxCliPro->setText("20");
        f->cxCliProExit();
        f->cxAlmacen->setText("1");
        captura.limpia();
        return f;
    }

public:
    // Answers the modal dialogs the screen opens while `accion` runs: the line dialog takes
    // the queued lines (then is cancelled), the cash dialog is paid with `pago` over the
    // amount due, the credit dialog takes 30 days.
    void conDialogos(const std::function<void()>& accion, std::deque<LineaDialogo> lineas = {}, double pago = 0)
    {
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (auto* d = qobject_cast<TdRenglonDocto*>(m)) {
                if (lineas.empty()) {
                    d->reject();
                    return;
                }
                const LineaDialogo l = lineas.front();
                lineas.pop_front();
                if (!l.codigo.isNull()) d->cxCodigo->setText(l.codigo);
                if (auto* a = qobject_cast<TdAcuiFacturD2*>(d)) {
                    dialogos << "TdAcuiFacturD2";
                    if (l.acuCliente != 0) a->vCliente->setText(QString::number(l.acuCliente));
                    if (l.acuEstanque != 0) a->vEstanque->setText(QString::number(l.acuEstanque));
                    if (l.acuCosecha != 0) a->vCosecha->setText(QString::number(l.acuCosecha));
                    a->vPeso->setText(QString::number(l.acuPeso, 'f', 3));
                }
                d->cxCant1->setText(QString::number(l.cant, 'f', 3));
                d->cxUnitario->setText(QString::number(l.precio, 'f', 2));
                d->cxSubTotal->setText(QString::number(l.cant * l.precio, 'f', 2));
                d->cxImpto1->setText(QString::number(l.impto, 'f', 2));
                d->cxTCambio->setText("0");
                d->accept();
            } else if (auto* c = qobject_cast<TdFmaPgoC2*>(m)) {
                dialogos << "TdFmaPgoC2";
                c->vPago->setText(QString::number(c->montoPagar + pago, 'f', 2));
                c->montoCapturado(c->vPago);
                if (!c->Button1Click()) c->reject();
            } else if (auto* p = qobject_cast<TdPgoCredC2*>(m)) {
                dialogos << "TdPgoCredC2";
                p->vDiasCN->setValue(30);
                if (!p->bContinuaCNClick()) p->reject();
            }
        });
        t.start(5);
        accion();
    }
protected:
    // The three lines of the example: total 1,044.00 with VAT.
    static std::deque<LineaDialogo> tresLineas()
    {
        return {{"cam-001", 5, 100, 80}, {"FIL-002", 2, 50, 16}, {"KIT-010", 1, 300, 48}};
    }

    QStringList dialogos;
};

TEST_F(GuardaFactura, tresRenglonesConUnKitSeGuardanDeContadoYDespuesACredito)
{
    TdFactur2C* f = nueva();
    conDialogos([f] { f->dxInsertRec->trigger(); }, tresLineas());

    // Each accepted line is written at once, numbered in order, and moves stock.
    const auto lineas = [this] {
        QStringList l;
        for (int n = 1; n <= 3; ++n)
            l << valor(QStringLiteral("select Linea || ':' || trim(CodArt) from %1 where Tipo = 600 and Serie = 'F' "
                                      "and NoDocto = 1 and Linea = :p0")
                           .arg(tabla("MOVTO_")),
                       {n})
                     .toString();
        return l;
    };
    EXPECT_EQ(lineas(), QStringList({"1:CAM-001", "2:FIL-002", "3:KIT-010"}));
    EXPECT_DOUBLE_EQ(existencia("CAM-001"), 15);
    EXPECT_DOUBLE_EQ(existencia("FIL-002"), 8);
    EXPECT_DOUBLE_EQ(existencia("PUL-003"), 8) << "the kit took its two components out of stock";
    EXPECT_DOUBLE_EQ(existencia("KIT-010"), 0) << "the kit entered and left again";
    EXPECT_EQ(f->modeloRenglones->rowCount(), 3);
    EXPECT_EQ(f->cxTotal->text(), "1,044.00");
    EXPECT_EQ(f->cxSubTotal->text(), "900.00");
    EXPECT_EQ(f->cxImpuestos->text(), "144.00");
    EXPECT_FALSE(f->cxNoDocto->isEnabled()) << "the key is fixed once a line was written";
    EXPECT_FALSE(f->cxImprimir->isEnabled());
    ASSERT_TRUE(f->cxGrabarContado->isEnabled());

    // Cash: the payment dialog writes the cash rows in the save's unit.
    conDialogos([f] { f->cxGrabarContado->click(); }, {}, 100);
    EXPECT_EQ(dialogos, QStringList{"TdFmaPgoC2"});
    EXPECT_TRUE(captura.textos().isEmpty()) << captura.textos().join('|').toStdString();
    EXPECT_EQ(cabecera("FPAGO").toInt(), 1);
    EXPECT_EQ(cabecera("CLIPRO").toInt(), 20);
    EXPECT_EQ(cabecera("ALMORI").toInt(), 1);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Referencia = 'FACF1'").arg(tabla("CCMOV_"))), 2);
    EXPECT_NEAR(valor(QStringLiteral("select sum(Importe) from %1 where Referencia = 'FACF1' and Tipo = 101")
                          .arg(tabla("CCMOV_")))
                    .toDouble(),
                1044, 0.005);
    EXPECT_NEAR(valor(QStringLiteral("select sum(Importe) from %1 where Referencia = 'FACF1' and Tipo = 1")
                          .arg(tabla("CCMOV_")))
                    .toDouble(),
                1044, 0.005);
    EXPECT_NEAR(valor(QStringLiteral("select Saldo from %1 where Cliente = 20 and Factura = 'F1' and Plazo = 0")
                          .arg(tabla("CCSDO_")))
                    .toDouble(),
                0, 0.005);
    EXPECT_GT(cuenta(QStringLiteral("select count(*) from %1 where Tipo = 600 and Serie = 'F' and NoDocto = 1")
                         .arg(tabla("CAJON_"))),
              0);
    EXPECT_FALSE(f->cxGrabarContado->isEnabled());
    EXPECT_TRUE(f->cxImprimir->isEnabled());
    EXPECT_TRUE(f->cxNoDocto->isEnabled());
    EXPECT_DOUBLE_EQ(existencia("CAM-001"), 15) << "a save moves no stock again";

    // A change enables the saves again; credit replaces the cash postings.
    f->cxRefer->setText("PEDIDO 77");
    f->cxFechaPropertiesChange();
    ASSERT_TRUE(f->cxGrabarCredito->isEnabled());
    dialogos.clear();
    conDialogos([f] { f->cxGrabarCredito->click(); });
    EXPECT_EQ(dialogos, QStringList{"TdPgoCredC2"});
    EXPECT_TRUE(captura.textos().isEmpty()) << captura.textos().join('|').toStdString();
    EXPECT_EQ(cabecera("FPAGO").toInt(), 2);
    EXPECT_EQ(cabecera("REFDIAS").toInt(), 30);
    EXPECT_EQ(cabecera("REFER").toString().trimmed(), "PEDIDO 77");
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Referencia = 'FACF1' and Tipo = 101")
                         .arg(tabla("CCMOV_"))),
              0);
    EXPECT_NEAR(valor(QStringLiteral("select sum(Saldo) from %1 where Cliente = 20 and Factura = 'F1'")
                          .arg(tabla("CCSDO_")))
                    .toDouble(),
                1044, 0.005);
    EXPECT_DOUBLE_EQ(existencia("CAM-001"), 15);
    EXPECT_TRUE(f->cxImprimir->isEnabled());
}

TEST_F(GuardaFactura, unaFallaAMitadDelGuardadoDejaLaFacturaComoEstabaYSePuedeReintentar)
{
    // The customer's balances refuse the posting: the failure comes after the header, the
    // payment rows and the receivables movements were written in the save's unit.
    for (const QString& sql :
         {QStringLiteral("create exception E_SALDO 'saldo rechazado'"),
          QStringLiteral("create trigger T_SALDO for %1 before insert or update as begin "
                         "if (new.Cliente = 20) then exception E_SALDO; end")
              .arg(tabla("CCSDO_"))}) {
        FbTransaction tr(db());
        FbQuery q(db(), &tr);
        q.setParamCheck(false);
        q.setSQL(sql);
        q.execute();
        tr.commit();
    }
    TdFactur2C* f = nueva();
    conDialogos([f] { f->dxInsertRec->trigger(); }, {{"CAM-001", 5, 100, 80}});
    conDialogos([f] { f->cxGrabarContado->click(); }, {}, 0);
    EXPECT_EQ(dialogos, QStringList{"TdFmaPgoC2"});
    EXPECT_TRUE(captura.contiene("saldo rechazado")) << captura.textos().join('|').toStdString();
    EXPECT_EQ(cabecera("FPAGO").toInt(), 0);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Referencia = 'FACF1'").arg(tabla("CCMOV_"))), 0);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Tipo = 600 and Serie = 'F' and NoDocto = 1")
                         .arg(tabla("CAJON_"))),
              0);
    EXPECT_DOUBLE_EQ(existencia("CAM-001"), 15) << "the line written before the save stays";
    EXPECT_TRUE(f->cxGrabarContado->isEnabled()) << "the user saves again";
    EXPECT_FALSE(f->cxImprimir->isEnabled());

    ejecuta(QStringLiteral("drop trigger T_SALDO"));
    captura.limpia();
    dialogos.clear();
    conDialogos([f] { f->cxGrabarContado->click(); }, {}, 0);
    EXPECT_TRUE(captura.textos().isEmpty()) << captura.textos().join('|').toStdString();
    EXPECT_EQ(cabecera("FPAGO").toInt(), 1);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Referencia = 'FACF1'").arg(tabla("CCMOV_"))), 2);
    EXPECT_TRUE(f->cxImprimir->isEnabled());
}

TEST_F(GuardaFactura, modificarYEliminarPasanPorElDialogoYDevuelvenLaExistencia)
{
    TdFactur2C* f = nueva();
    conDialogos([f] { f->dxInsertRec->trigger(); }, {{"CAM-001", 5, 100, 80}, {"FIL-002", 2, 50, 16}});
    ASSERT_EQ(f->modeloRenglones->rowCount(), 2);
    f->cxGrid1->setCurrentIndex(f->modeloRenglones->index(0, 0));
    conDialogos([f] { f->dxModifyRec->trigger(); }, {{"CAM-001", 3, 100, 48}});
    EXPECT_DOUBLE_EQ(existencia("CAM-001"), 17);
    EXPECT_EQ(f->modeloRenglones->item(0, 2)->text(), "3.000");
    f->cxGrid1->setCurrentIndex(f->modeloRenglones->index(1, 0));
    conDialogos([f] { f->dxBorrarRec->trigger(); }, {{"FIL-002", 2, 50, 16}});
    EXPECT_DOUBLE_EQ(existencia("FIL-002"), 10);
    EXPECT_EQ(f->modeloRenglones->rowCount(), 1);
    EXPECT_EQ(f->cxTotal->text(), "348.00");
    // A cancelled dialog writes nothing.
    conDialogos([f] { f->dxModifyRec->trigger(); });
    EXPECT_DOUBLE_EQ(existencia("CAM-001"), 17);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Tipo = 600 and Serie = 'F'").arg(tabla("MOVTO_"))),
              1);
}

TEST_F(GuardaFactura, conElModuloAcuicolaLosRenglonesLlevanClienteEstanqueCosechaYPeso)
{
    // The module is switched on in the program's settings file of this test alone.
    const QByteArray iniAnterior = qgetenv("VALDRIK_INI");
    const QString ini = prueba::archivoNuevo(QStringLiteral("programa"));
    IniFile(ini).WriteString(EmpresaActual, QStringLiteral("Acuícolas Camaroneras"), QStringLiteral("Si"));
    qputenv("VALDRIK_INI", ini.toLocal8Bit());
    struct Restaura {
        QByteArray valor;
        ~Restaura() { valor.isNull() ? qunsetenv("VALDRIK_INI") : qputenv("VALDRIK_INI", valor); }
    } restaura{iniAnterior};
    ASSERT_TRUE(Instalacion::esAcuicola());
    // A user who may not modify invoices still fills the one created in this opening.
    derecho("Modificar Facturas", "No");
    TdFactur2C* f = nueva();
    ASSERT_FALSE(f->puedeModificar);
    LineaDialogo primera{"CAM-001", 2, 100, 0, 20, 7, 3, 12.5};
    LineaDialogo segunda{QString(), 1, 80, 0, 0, 0, 0, 4};  // keeps the previous line's data
    LineaDialogo vacia{"", 1, 10, 0};                         // writes nothing, the loop goes on
    conDialogos([f] { f->dxInsertRec->trigger(); }, {primera, segunda, vacia});
    EXPECT_EQ(dialogos, QStringList({"TdAcuiFacturD2", "TdAcuiFacturD2", "TdAcuiFacturD2"}));
    const auto fila = [this](int linea, const char* columnas) {
        return valor(QStringLiteral("select %1 from %2 where Tipo = 600 and Serie = 'F' and NoDocto = 1 and "
                                    "Linea = :p0")
                         .arg(QLatin1String(columnas), tabla("MOVTO_")),
                     {linea})
            .toString();
    };
    EXPECT_EQ(fila(1, "trim(CodArt) || '|' || AcuCliente || '|' || AcuEstanque || '|' || AcuCosecha"),
              "CAM-001|20|7|3");
    EXPECT_EQ(fila(2, "trim(CodArt) || '|' || AcuCliente || '|' || AcuEstanque || '|' || AcuCosecha"),
              "CAM-001|20|7|3");
    EXPECT_NEAR(valor(QStringLiteral("select AcuPeso from %1 where Tipo = 600 and Serie = 'F' and NoDocto = 1 "
                                     "and Linea = 1")
                          .arg(tabla("MOVTO_")))
                    .toDouble(),
                12.5, 0.0005);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Tipo = 600 and Serie = 'F'").arg(tabla("MOVTO_"))),
              2);
    EXPECT_DOUBLE_EQ(existencia("CAM-001"), 17);
    EXPECT_EQ(f->modeloRenglones->rowCount(), 2);
}

TEST_F(GuardaFactura, cadaRechazoMuestraSuTextoYNoEscribeNada)
{
    struct Caso {
        const char* nombre;
        std::function<void(GuardaFactura&, TdFactur2C&)> prepara;
        bool contado;
        QString texto, titulo;
        mensajes::Tipo tipo;
        std::function<QWidget*(TdFactur2C&)> foco;
    };
    const auto linea = [](GuardaFactura& p, TdFactur2C& f) {
        p.conDialogos([&f] { f.dxInsertRec->trigger(); }, {{"CAM-001", 1, 100, 16}});
    };
    using T = mensajes::Tipo;
    const QString fac = QStringLiteral("Facturación");
    const auto kGrid = [](TdFactur2C& f) -> QWidget* { return f.cxGrid1; };
    const auto kAlmacen = [](TdFactur2C& f) -> QWidget* { return f.cxAlmacen; };
    const auto kCliente = [](TdFactur2C& f) -> QWidget* { return f.cxCliPro; };
    const auto kNoDocto = [](TdFactur2C& f) -> QWidget* { return f.cxNoDocto; };
    const auto kFecha = [](TdFactur2C& f) -> QWidget* { return f.cxFecha; };
    const auto kRFC = [](TdFactur2C& f) -> QWidget* { return f.cxRFC; };
    const std::vector<Caso> casos = {
        {"sin renglones, contado", [](GuardaFactura&, TdFactur2C&) {}, true,
         "El documento no se puede guardar en blanco, verifique!!", fac, T::Error, kGrid},
        {"sin renglones, crédito", [](GuardaFactura&, TdFactur2C&) {}, false,
         "El documento no se puede guardar en blanco, verifique!!", fac, T::Error, kAlmacen},
        {"cliente inexistente, sin icono",
         [linea](GuardaFactura& p, TdFactur2C& f) {
             linea(p, f);
             f.cxCliPro->setText("77");
         },
         true, "EL CLIENTE NO EXISTE, VERIFIQUE!!", " ", T::Informacion, kCliente},
        {"saldo vencido antes que cliente inexistente",
         [linea](GuardaFactura& p, TdFactur2C& f) {
             linea(p, f);
             f.cxCliPro->setText("77");
             f.vencidoAutorizado = false;
         },
         false, "No puede facturar al cliente", "Saldo Vencido", T::Error, kNoDocto},
        {"documento nuevo de otro mes",
         [linea](GuardaFactura& p, TdFactur2C& f) {
             linea(p, f);
             f.cxFecha->setDate(QDate(2026, 2, 28));
             f.soloMesActual = true;
         },
         true, "NO TIENE AUTORIZACION para crear\nDocumentos de otros meses, Gracias!", "NO TIENE AUTORIZACION",
         T::Error, kFecha},
        {"RFC de guiones con facturación electrónica, crédito",
         [linea](GuardaFactura& p, TdFactur2C& f) {
             linea(p, f);
             f.cxRFC->setText(" - - ");
             instal.FEUsar = 1;
         },
         false, "No puede facturar al cliente, indique RFC.", "Facturación Electrónica", T::Error, kRFC},
        {"público en general arriba del límite, contado",
         [](GuardaFactura& p, TdFactur2C& f) {
             p.conDialogos([&f] { f.dxInsertRec->trigger(); }, {{"CAM-001", 1, 100000.01, 0}});
             f.cxRFC->setText("xaxx010101000");
         },
         true, "Un documento de contado no debe ser mayor de 100,000.00, verifique", fac, T::Error, nullptr},
        {"RFC vacío arriba del límite, crédito",
         [](GuardaFactura& p, TdFactur2C& f) {
             p.conDialogos([&f] { f.dxInsertRec->trigger(); }, {{"CAM-001", 1, 100000.01, 0}});
             f.cxRFC->setText("   ");
         },
         false, "La factura no debe ser mayor de 100,000.00, verifique", fac, T::Error, nullptr},
    };
    int numero = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        instal.FEUsar = 0;
        TdFactur2C* f = nueva(++numero);
        c.prepara(*this, *f);
        captura.limpia();
        dialogos.clear();
        const double antes = existencia("CAM-001");
        conDialogos([f, &c] { (c.contado ? f->cxGrabarContado : f->cxGrabarCredito)->click(); }, {}, 0);
        instal.FEUsar = 0;
        const auto r = captura.registros();
        ASSERT_EQ(r.size(), 1u) << captura.textos().join('|').toStdString();
        EXPECT_EQ(r[0].texto, c.texto);
        EXPECT_EQ(r[0].titulo, c.titulo);
        EXPECT_EQ(r[0].tipo, c.tipo);
        if (c.foco) EXPECT_EQ(f->focusWidget(), c.foco(*f));
        EXPECT_TRUE(dialogos.isEmpty()) << "no payment dialog before the checks pass";
        EXPECT_EQ(cabecera("FPAGO", numero).toInt(), 0);
        EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Referencia = :p0").arg(tabla("CCMOV_")),
                         {QStringLiteral("FACF%1").arg(numero)}),
                  0);
        EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Tipo = 600 and NoDocto = :p0")
                             .arg(tabla("CAJON_")),
                         {numero}),
                  0);
        EXPECT_DOUBLE_EQ(existencia("CAM-001"), antes);
        EXPECT_FALSE(f->cxImprimir->isEnabled());
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->hide();
        delete f;
    }
}

TEST_F(GuardaFactura, losRemolquesDeLaCartaPorteSeGuardanConLaFacturaYSeVuelvenAMostrar)
{
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values ('REM-1', 'Caja seca 53 pies')")
                .arg(tabla("TRNEQ_")));
    TdFactur2C* f = nueva();
    f->paginaCartaPorte->cargaEquipos();
    f->paginaCartaPorte->cxCAPOActivo->setChecked(true);
    f->paginaCartaPorte->cxDistancia->setValue(640);
    f->paginaCartaPorte->agregaRemolque();
    conDialogos([f] { f->dxInsertRec->trigger(); }, {{"CAM-001", 1, 100, 16}});
    const auto remolques = [this] {
        return cuenta(QStringLiteral("select count(*) from %1 where Tipo = 600 and Serie = 'F' and NoDocto = 1")
                          .arg(tabla("DOCRE_")));
    };
    EXPECT_EQ(remolques(), 0) << "nothing of the page is written before the save";
    conDialogos([f] { f->cxGrabarContado->click(); }, {}, 0);
    ASSERT_TRUE(f->cxImprimir->isEnabled()) << captura.textos().join('|').toStdString();
    EXPECT_EQ(remolques(), 1);
    EXPECT_EQ(cabecera("CaPoDistanciaTotal").toInt(), 640);

    // Opening the invoice again shows what was kept.
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    f->hide();
    delete f;
    auto* g = new TdFactur2C();
    g->show();
    g->cxSerie->setText("F");
    g->cxNoDocto->setText("1");
    ASSERT_TRUE(g->abreDocumento());
    EXPECT_TRUE(g->paginaCartaPorte->cxCAPOActivo->isChecked());
    EXPECT_EQ(g->paginaCartaPorte->cxDistancia->value(), 640);
    EXPECT_EQ(g->modeloRenglones->rowCount(), 1);
    EXPECT_EQ(g->cxCliPro->text(), "20");
    EXPECT_TRUE(g->cxImprimir->isEnabled());
    delete g;
}

TEST_F(GuardaFactura, facturaCapturadaALaMedidaDeLaPantalla)
{
    TdFactur2C* f = nueva();
    conDialogos([f] { f->dxInsertRec->trigger(); }, tresLineas());
    f->resize(1366, 768);
    QApplication::processEvents();
    ASSERT_EQ(f->modeloRenglones->rowCount(), 3);
    for (QWidget* w : std::initializer_list<QWidget*>{f->cxGrabarContado, f->cxGrabarCredito, f->cxImprimir,
                                                      f->cxTotal, f->cxNombre, f->cxGrid1, f->cxGrid2}) {
        const QRect r(w->mapTo(f, QPoint(0, 0)), w->size());
        EXPECT_TRUE(f->rect().contains(r)) << w->objectName().toStdString();
        EXPECT_GE(w->height(), w->minimumSizeHint().height()) << w->objectName().toStdString();
    }
    const QString archivo = QDir(prueba::dirPruebas()).filePath("factura-capturada-1366x768.png");
    ASSERT_TRUE(f->grab().save(archivo));
    EXPECT_EQ(QImage(archivo).size(), QSize(1366, 768));
}

}  // namespace
