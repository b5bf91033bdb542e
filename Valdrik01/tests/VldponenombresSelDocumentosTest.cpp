// The helper's document look-ups, origins, attached files, supplies tables and the
// credential-card authorisation, driven through their real dialogs offscreen on a copy
// of the template company.
#include "DmDocumentosPrueba.h"

#include "dataobjects/AlmacenArchivos.h"
#include "dialogs/SelCartera.h"
#include "dialogs/TdArchivos.h"
#include "dialogs/TdChkSupervis02.h"
#include "dialogs/TdKv4SelInsumosTbl.h"
#include "dialogs/TdMuestraOrigen.h"
#include "dialogs/TdSelFrame.h"
#include "helpers/Vldponenombres.h"
#include "platform/crypto/ClaveSalada.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/ModeloConsulta.h"
#include "platform/reloj/Reloj.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace {

class DocumentosAyudante : public EmpresaDocumentos {
protected:
    void SetUp() override
    {
        EmpresaDocumentos::SetUp();
        generaTablas({"PROVE_", "CENTR_", "CSALI_", "CPSDO_", "CCMOV_", "CPMOV_", "REPMV_", "ARCHI_", "ARDO2_"});
        for (const char* t : {"CCSDO_", "CPSDO_", "CCMOV_", "CPMOV_", "REPMV_", "ARCHI_", "ARDO2_"})
            ejecuta(QStringLiteral("delete from %1").arg(tabla(t)));
        h = std::make_unique<cPNombres>(*consulta);
    }
    void TearDown() override
    {
        h.reset();
        EmpresaDocumentos::TearDown();
    }

    // Runs the call; the modal dialog it opens gets `accion` once shown, and is closed
    // with Esc when the action leaves it open.
    template <class D>
    int conDialogo(const std::function<int()>& llamada, const std::function<void(D&)>& accion)
    {
        bool visto = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
            if (!d) return;
            visto = true;
            accion(*d);
            if (d->isVisible()) static_cast<QDialog*>(d)->reject();
        });
        const int r = llamada();
        EXPECT_TRUE(visto) << "no dialog of the expected class was shown";
        return r;
    }
    static void tomaFila(TdSelFrame& d, int fila)
    {
        while (d.modelo()->canFetchMore({})) d.modelo()->fetchMore({});
        ASSERT_LT(fila, d.modelo()->rowCount());
        d.grid()->vista()->setCurrentIndex(d.modelo()->index(fila, 0));
        d.sbTomarClick();
    }
    static QStringList columna(TdSelFrame& d, const QString& campo)
    {
        while (d.modelo()->canFetchMore({})) d.modelo()->fetchMore({});
        QStringList l;
        for (int f = 0; f < d.modelo()->rowCount(); ++f) l << d.modelo()->valor(f, campo).toString().trimmed();
        return l;
    }
    void saldo(const char* tablaCodigo, int cliente, const QString& factura, int plazo, double s, int fecha)
    {
        inserta(tabla(tablaCodigo), {{"CLIENTE", cliente}, {"FACTURA", factura}, {"PLAZO", plazo}, {"SALDO", s},
                                     {"FECHA", fecha}, {"FECVTO", fecha + 30}});
    }
    void previos()
    {
        h->factura = QStringLiteral("ANTES");
        h->saldo = -1;
        h->plazo = -2;
        h->fecha = -3;
        h->cliPro = -4;
        h->referencia = QStringLiteral("REF-ANTES");
        h->serie = QStringLiteral("ANT");
        h->noDocto = -5;
        h->datoCFDI = QStringLiteral("UUID-ANTES");
        h->codigo = -6;
        h->textoExtra = QStringLiteral("EXTRA-ANTES");
    }

    std::unique_ptr<cPNombres> h;
};

}  // namespace

// Open receivables and payables: what each search writes, what it leaves, and Esc.
TEST_F(DocumentosAyudante, losSaldosAbiertosEscribenSusMiembrosSoloAlTomar)
{
    saldo("CCSDO_", 7, "A15", 2, 1160.50, 20260105);
    saldo("CCSDO_", 9, "B20", 1, 300, 20260110);
    saldo("CPSDO_", 7, "P-88", 3, 58, 20260107);

    struct Caso {
        const char* nombre;
        std::function<int(cPNombres&)> llama;
        const char* factura;
        double saldo;
        int plazo, fecha, cliPro;
    };
    const std::vector<Caso> casos = {
        {"cartera de un cliente", [](cPNombres& p) { return p.buscaCCDocto(7); }, "A15", 1160.50, 2, 20260105, -4},
        {"pagos de un proveedor", [](cPNombres& p) { return p.buscaCPDocto(7); }, "P-88", 58, -2, 20260107, -4},
        // the search lists every customer: the chosen document's is kept
        {"cartera de todos", [](cPNombres& p) { return p.buscaCCDocto2(7); }, "B20", 300, 1, -3, 9},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        previos();
        EXPECT_EQ(conDialogo<TdSelFrame>([&] { return c.llama(*h); }, [](TdSelFrame& d) { d.EscExecute(); }), 2);
        EXPECT_EQ(h->factura, "ANTES");
        EXPECT_EQ(h->plazo, -2);
        EXPECT_EQ(h->cliPro, -4);
        const int r = conDialogo<TdSelFrame>([&] { return c.llama(*h); }, [&](TdSelFrame& d) {
            const int f = static_cast<int>(columna(d, QStringLiteral("FACTURA")).indexOf(QLatin1String(c.factura)));
            ASSERT_GE(f, 0) << columna(d, QStringLiteral("FACTURA")).join(',').toStdString();
            tomaFila(d, f);
        });
        EXPECT_EQ(r, 1);
        EXPECT_EQ(h->factura, c.factura);
        EXPECT_MONTO(h->saldo, c.saldo);
        EXPECT_EQ(h->plazo, c.plazo);
        EXPECT_EQ(h->fecha, c.fecha);
        EXPECT_EQ(h->cliPro, c.cliPro);
    }
}

TEST_F(DocumentosAyudante, lasReferenciasSeListanAlAbrirSalvoLasDeOtrasEmpresas)
{
    for (const char* t : {"CCMOV_", "CPMOV_", "REPMV_"}) {
        inserta(tabla(t), {{"REFERENCIA", "REC-1"}, {"FECHA", 20260110}, {"RENGLON", 1}, {"CLIENTE", 1}, {"FACTURA", "A1"}});
        inserta(tabla(t), {{"REFERENCIA", "REC-1"}, {"FECHA", 20260110}, {"RENGLON", 2}, {"CLIENTE", 1}, {"FACTURA", "A2"}});
        inserta(tabla(t), {{"REFERENCIA", "REC-2"}, {"FECHA", 20260112}, {"RENGLON", 1}, {"CLIENTE", 2}, {"FACTURA", "B1"}});
    }
    struct Caso {
        const char* nombre;
        std::function<int(cPNombres&)> llama;
        int filasAlAbrir;
    };
    const std::vector<Caso> casos = {
        {"cobranza", [](cPNombres& p) { return p.buscaCCReferencia(); }, 2},
        {"pagos", [](cPNombres& p) { return p.buscaCPReferencia(); }, 2},
        {"otras empresas", [](cPNombres& p) { return p.buscaCCReferenciaVarInsta(); }, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        previos();
        EXPECT_EQ(conDialogo<TdSelReferencias>([&] { return c.llama(*h); }, [](TdSelReferencias& d) { d.EscExecute(); }), 2);
        EXPECT_EQ(h->referencia, "REF-ANTES");
        EXPECT_EQ(h->fecha, -3);
        const int r = conDialogo<TdSelReferencias>([&] { return c.llama(*h); }, [&](TdSelReferencias& d) {
            while (d.modelo()->canFetchMore({})) d.modelo()->fetchMore({});
            EXPECT_EQ(d.modelo()->rowCount(), c.filasAlAbrir);
            if (c.filasAlAbrir > 0) EXPECT_EQ(d.modelo()->valor(0, QStringLiteral("RENGLONES")).toInt(), 2);
            if (c.filasAlAbrir == 0) {
                d.vReferencia->setText(QStringLiteral("REC"));
                d.bFiltrarClick();
            }
            while (d.modelo()->canFetchMore({})) d.modelo()->fetchMore({});
            ASSERT_EQ(d.modelo()->rowCount(), 2);
            d.grid()->setFilaActual(1);
            d.vAceptarClick();
        });
        EXPECT_EQ(r, 1);
        EXPECT_EQ(h->referencia, "REC-2");
        EXPECT_EQ(h->fecha, 20260112);
    }
}

TEST_F(DocumentosAyudante, lasSeleccionesDeDocumentosCopianLoElegido)
{
    reloj::RelojFijo hoy(QDate(2026, 1, 20));
    inserta(tabla("PROVE_"), {{"CODIGO", 31}, {"TIPOREG", 1}, {"NOMBRE", "ACEROS DEL NORTE"}});
    documento(600, "A", 15, 20260112, {{"CFDIUUID", "6F9B2C1A-4D3E-4F5A-8B7C-9D0E1F2A3B4C"}, {"NOMBRE", "CLIENTE GUARDADO"},
                                       {"CLIPRO", 31}});
    linea(600, "A", 15, 1, {"T-1", 2, 100, 0, 16});
    documento(600, "B", 3, 20260114, {{"NOMBRE", "OTRO"}});
    documento(200, "C", 8, 20260111, {{"CLIPRO", 31}});
    linea(200, "C", 8, 1, {"T-1", 1, 50, 5, 8});

    struct Caso {
        const char* nombre;
        std::function<int(cPNombres&)> llama;
        const char* serie;
        int noDocto, fecha;
        const char* uuid;
        const char* nombreListado;  // "" when the dialog lists no name
    };
    const std::vector<Caso> casos = {
        {"documento", [](cPNombres& p) { return p.buscaDocumento(600); }, "A", 15, 20260112, "UUID-ANTES", ""},
        {"facturas con clientes", [](cPNombres& p) { return p.buscaFacturas(600, 0); }, "A", 15, 20260112,
         "6F9B2C1A-4D3E-4F5A-8B7C-9D0E1F2A3B4C", "CLIENTE GUARDADO"},
        {"facturas con proveedores", [](cPNombres& p) { return p.buscaFacturas(600, 1); }, "A", 15, 20260112,
         "6F9B2C1A-4D3E-4F5A-8B7C-9D0E1F2A3B4C", "ACEROS DEL NORTE"},
        {"compras", [](cPNombres& p) { return p.buscaCompras(200); }, "C", 8, -3, "UUID-ANTES", "ACEROS DEL NORTE"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        previos();
        EXPECT_EQ(conDialogo<TdSelFrame>([&] { return c.llama(*h); }, [](TdSelFrame& d) { static_cast<QDialog&>(d).reject(); }), 2);
        EXPECT_EQ(h->serie, "ANT");
        EXPECT_EQ(h->noDocto, -5);
        EXPECT_EQ(h->datoCFDI, "UUID-ANTES");
        const int r = conDialogo<TdSelFrame>([&] { return c.llama(*h); }, [&](TdSelFrame& d) {
            const QStringList numeros = columna(d, QStringLiteral("NODOCTO"));
            const int f = static_cast<int>(numeros.indexOf(QString::number(c.noDocto)));
            ASSERT_GE(f, 0) << numeros.join(',').toStdString();
            if (*c.nombreListado) EXPECT_EQ(columna(d, QStringLiteral("NOMBRE")).at(f), c.nombreListado);
            tomaFila(d, f);
        });
        EXPECT_EQ(r, 1);
        EXPECT_EQ(h->serie, c.serie);
        EXPECT_EQ(h->noDocto, c.noDocto);
        EXPECT_EQ(h->fecha, c.fecha);
        EXPECT_EQ(h->datoCFDI, c.uuid);
    }
}

TEST_F(DocumentosAyudante, losOrigenesSoloSeMuestranCuandoLosHay)
{
    // no origins: nothing opens at all
    bool abrio = false;
    QTimer::singleShot(0, [&] {
        if (auto* w = QApplication::activeModalWidget()) {
            abrio = true;
            w->close();
        }
    });
    h->muestraOrigen(600, QStringLiteral("a"), 15);
    QApplication::processEvents();
    EXPECT_FALSE(abrio);

    inserta(tabla("CLIEN_"), {{"CODIGO", 5}, {"TIPOREG", 1}, {"NOMBRE", "ABARROTES LUPITA"}});
    inserta(tabla("PROVE_"), {{"CODIGO", 5}, {"TIPOREG", 1}, {"NOMBRE", "PROVEEDOR CINCO"}});
    inserta(tabla("CSALI_"), {{"CODIGO", 5}, {"NOMBRE", "SALIDA A PRODUCCION"}});
    documento(700, "R", 4, 20260110, {{"CLIPRO", 5}});
    linea(700, "R", 4, 1, {"T-1", 2, 100, 10, 14.4, 0, 1, 1, 0, 0, 3});
    linea(700, "R", 4, 2, {"T-2", 1.5, 50, 0, 8, 0, 1, 1, 0, 0, 1});
    documento(500, " ", 9, 20260111, {{"CLIPRO", 5}});  // an exit without lines
    origen(600, "A", 15, 700, "R", 4);
    origen(600, "A", 15, 500, " ", 9);
    origen(600, "A", 15, 200, "X", 77);  // its document is gone

    const int r = conDialogo<TdMuestraOrigen>([&] {
        h->muestraOrigen(600, QStringLiteral(" a "), 15);
        return 1;
    }, [](TdMuestraOrigen& d) {
        EXPECT_EQ(d.lbEncabezado->text(),
                  QStringLiteral("La %1 número  a -15 tiene como documento(s) de origen los siguientes:")
                      .arg(Instalacion::dameTipoDocto(600)));
        ModeloConsulta* m = d.modelo();
        ASSERT_EQ(m->rowCount(), 3);
        QStringList filas;
        for (int f = 0; f < m->rowCount(); ++f) {
            QStringList c;
            for (int k = 0; k < m->columnCount(); ++k) c << m->data(m->index(f, k)).toString().trimmed();
            filas << c.join('|');
        }
        EXPECT_EQ(filas, (QStringList{
                             Instalacion::dameTipoDocto(200) + "|X|77||||",
                             Instalacion::dameTipoDocto(500) + "||9|SALIDA A PRODUCCION|||",
                             Instalacion::dameTipoDocto(700) + "|R|4|ABARROTES LUPITA|3.5|4|162.40",
                         }))
            << filas.join('\n').toStdString();
        d.bCerrar->click();
    });
    EXPECT_EQ(r, 1);
}

TEST_F(DocumentosAyudante, losArchivosDelDocumentoSeAgreganVenYBorranEnSuDialogo)
{
    QTemporaryDir temp;
    const QString ruta = temp.filePath("contrato firmado.pdf");
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 contrato");
    }
    const auto selectorAntes = TdArchivos::selector();
    const auto descripcionAntes = TdArchivos::pideDescripcion();
    const auto abridorAntes = AlmacenArchivos::abridor();
    QStringList abiertos;
    TdArchivos::selector() = [&](QWidget*) { return ruta; };
    TdArchivos::pideDescripcion() = [](QWidget*, const QString&) { return QStringLiteral("Contrato con firmas"); };
    AlmacenArchivos::abridor() = [&](const QString& r) {
        abiertos << r;
        return true;
    };
    // another document's file must never show up here
    AlmacenArchivos otro(db());
    AlmacenArchivos::Dueno ajeno;
    ajeno.tipo = 600;
    ajeno.serie = QStringLiteral("B");
    ajeno.noDocto = 15;
    otro.agrega(ajeno, QStringLiteral("ajeno.txt"), "x");

    // a blank series is the key " "; Esc answers 2
    EXPECT_EQ(conDialogo<TdArchivos>([&] { return h->capturaArchivos(600, QString(), 15); }, [](TdArchivos& d) {
                  EXPECT_EQ(d.lista->rowCount(), 0);
                  EXPECT_FALSE(d.bVer->isEnabled());
                  d.bAgregarClick();
                  d.reject();
              }),
              2);
    const int r = conDialogo<TdArchivos>([&] { return h->capturaArchivos(600, QStringLiteral(" A "), 15); },
                                         [&](TdArchivos& d) {
                                             EXPECT_EQ(d.lista->rowCount(), 0);
                                             d.bAgregarClick();
                                             ASSERT_EQ(d.lista->rowCount(), 1);
                                             EXPECT_EQ(d.lista->item(0, 0)->text(), "contrato firmado.pdf");
                                             d.bDescribirClick();
                                             EXPECT_EQ(d.lista->item(0, 1)->text(), "Contrato con firmas");
                                             d.bVerClick();
                                             d.bCerrar->click();
                                         });
    EXPECT_EQ(r, 1);
    ASSERT_EQ(abiertos.size(), 1);
    QFile copia(abiertos[0]);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), "%PDF-1.4 contrato");
    const auto ligas = filas(QStringLiteral("select Tipo, Serie, NoDocto, CodArt from %1 where Tipo = 600 order by Serie")
                                 .arg(tabla("ARDO2_")));
    ASSERT_EQ(ligas.size(), 3);
    EXPECT_EQ(ligas[0]["SERIE"].toString(), " ");
    EXPECT_EQ(ligas[1]["SERIE"].toString(), "A");
    EXPECT_EQ(ligas[1]["NODOCTO"].toInt(), 15);

    // removing asks first; "No" keeps the file, "Si" removes it with its last link
    mensajes.responde(::mensajes::No);
    conDialogo<TdArchivos>([&] { return h->capturaArchivos(600, QStringLiteral("A"), 15); }, [](TdArchivos& d) {
        ASSERT_EQ(d.lista->rowCount(), 1);
        d.lista->selectRow(0);
        d.bBorrarClick();
        EXPECT_EQ(d.lista->rowCount(), 1);
        d.bBorrarClick();
        EXPECT_EQ(d.lista->rowCount(), 0);
    });
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("ARCHI_"))), 2)
        << "the blank-series document's and the other document's files stay";

    TdArchivos::selector() = selectorAntes;
    TdArchivos::pideDescripcion() = descripcionAntes;
    AlmacenArchivos::abridor() = abridorAntes;
}

TEST_F(DocumentosAyudante, lasTablasDeInsumosSeListanUnaVezPorNumeroYNombre)
{
    generaTablas({"RINTB_"});
    ejecuta(QStringLiteral("delete from %1").arg(tabla("RINTB_")));
    inserta(tabla("RINTB_"), {{"NOTABLA", 3}, {"CODIGO", "1"}, {"CODART", "SAL"}, {"DESCRIPCION", "RES CANAL"}});
    inserta(tabla("RINTB_"), {{"NOTABLA", 3}, {"CODIGO", "2"}, {"CODART", "HIELO"}, {"DESCRIPCION", "RES CANAL"}});
    inserta(tabla("RINTB_"), {{"NOTABLA", 3}, {"CODIGO", "3"}, {"CODART", "BOLSA"}, {"DESCRIPCION", "RES CANAL NUEVA"}});
    inserta(tabla("RINTB_"), {{"NOTABLA", 5}, {"CODIGO", "1"}, {"CODART", "SAL"}, {"DESCRIPCION", "CERDO"}});

    previos();
    EXPECT_EQ(conDialogo<TdSelFrame>([&] { return h->buscaInsumosTabla(); }, [](TdSelFrame& d) { d.EscExecute(); }), 2);
    EXPECT_EQ(h->codigo, -6);
    EXPECT_EQ(h->textoExtra, "EXTRA-ANTES");
    const int r = conDialogo<TdSelFrame>([&] { return h->buscaInsumosTabla(); }, [&](TdSelFrame& d) {
        EXPECT_EQ(d.windowTitle(), "Seleccione Liquidación");
        const QStringList nombres = columna(d, QStringLiteral("DESCRIPCION"));
        EXPECT_EQ(nombres.size(), 3) << nombres.join(',').toStdString();
        tomaFila(d, static_cast<int>(nombres.indexOf(QStringLiteral("RES CANAL NUEVA"))));
    });
    EXPECT_EQ(r, 1);
    EXPECT_EQ(h->codigo, 3);
    EXPECT_EQ(h->textoExtra, "RES CANAL NUEVA");
}

// ------------------------------------------------------------------ credential card

namespace {

class Credencial : public DocumentosAyudante {
protected:
    void SetUp() override
    {
        DocumentosAyudante::SetUp();
        generaTablas({"POS_SUPER_"});
        ejecuta(QStringLiteral("delete from %1").arg(tabla("POS_SUPER_")));
        dm->logDocUsr->configura(dm->IBBasesD1, 0, UsuarioActual, kEmpresa, SistemaActual);
        instal.restValidarSupervisorTarjeta = 1;
        inserta(tabla("POS_SUPER_"), {{"CODIGO", 12}, {"NOMBRE", "JUAN PEREZ"}, {"NOCREDENCIAL", 4567},
                                      {"CLAVEACCESO", QStringLiteral("ÁGUILA 1")}, {"ACTIVO", 1},
                                      {"DIAS", "12345"}, {"HORARIO", "08:00-18:00"}});
        inserta(tabla("POS_SUPER_"), {{"CODIGO", 13}, {"NOMBRE", "INACTIVO"}, {"NOCREDENCIAL", 1},
                                      {"CLAVEACCESO", "CLAVE"}, {"ACTIVO", 0}});
    }
    void TearDown() override
    {
        instal.restValidarSupervisorTarjeta = 0;
        dm->logDocUsr->configura(nullptr, 0, QString(), QString(), QString());
        DocumentosAyudante::TearDown();
    }
    QList<QVariantMap> entradas()
    {
        if (!db().existeTabla(QStringLiteral("LOUSR_LOGGING"))) return {};
        return filas(QStringLiteral("select * from LOUSR_LOGGING where ACCION=18"));
    }
    // Types the code, the key and the comment, and presses Aceptar `veces` times.
    bool autoriza(const QString& codigo, const QString& clave, const QString& comentario, int veces = 1)
    {
        return conDialogo<TdChkSupervis02>([&] { return h->validarSupervisor("Borrar renglón", 700, " A ", 15, "LUIS") ? 1 : 0; },
                                           [&](TdChkSupervis02& d) {
                                               EXPECT_TRUE(d.lbAccion->text().contains("Borrar renglón"));
                                               d.cxCodigo->setText(codigo);
                                               d.cxClave->setText(clave);
                                               d.cxComentarios->setPlainText(comentario);
                                               for (int i = 0; i < veces && d.isVisible(); ++i) {
                                                   d.cxClave->setText(clave);
                                                   d.bAceptarClick();
                                               }
                                           }) == 1;
    }
};

}  // namespace

TEST_F(Credencial, soloUnaCredencialValidaConClaveYComentarioAutorizaYSeRegistra)
{
    reloj::RelojFijo martes(QDateTime(QDate(2026, 1, 20), QTime(10, 30)));
    struct Caso {
        const char* nombre;
        const char* codigo;
        const char* clave;
        const char* comentario;
        const char* mensaje;
    };
    for (const Caso c : {Caso{"código corto", "12004567", "águila 1", "ok", "debe tener 12 dígitos"},
                         Caso{"otra credencial", "000012004568", "águila 1", "ok", "no pertenece"},
                         Caso{"inactivo", "000013000001", "clave", "ok", "no está activo"},
                         Caso{"otra clave", "000012004567", "aguila 2", "ok", "Clave incorrecta, favor de verificar"},
                         Caso{"sin comentario", "000012004567", "águila 1", "  ", "Favor de escribir comentarios sobre la autorización"}}) {
        SCOPED_TRACE(c.nombre);
        mensajes.limpia();
        h->supervisorAutoriza = QStringLiteral("previo");
        EXPECT_FALSE(autoriza(c.codigo, c.clave, c.comentario));
        EXPECT_EQ(h->supervisorAutoriza, "N/A");
        EXPECT_TRUE(mensajes.contiene(QString::fromUtf8(c.mensaje))) << mensajes.textos().join('|').toStdString();
    }
    EXPECT_TRUE(entradas().isEmpty());

    // after more than three wrong keys the dialog closes itself
    mensajes.limpia();
    EXPECT_FALSE(autoriza("000012004567", "mala", "ok", 10));
    EXPECT_EQ(mensajes.textos().count("Clave incorrecta, favor de verificar"), 3);
    EXPECT_TRUE(mensajes.contiene("¡Demasiadas Comprobaciones de Clave!\nVerifique Código y Clave."));

    // "No" to the confirmation refuses too
    mensajes.limpia();
    mensajes.responde(::mensajes::No);
    EXPECT_FALSE(autoriza("000012004567", " águila 1 ", "ok"));
    EXPECT_TRUE(mensajes.contiene("¿Esta Seguro de Borrar renglón?"));
    EXPECT_TRUE(entradas().isEmpty());

    EXPECT_TRUE(autoriza("000012004567", " águila 1 ", "cliente frecuente"));
    EXPECT_EQ(h->supervisorAutoriza, "12-JUAN PEREZ");
    const auto e = entradas();
    ASSERT_EQ(e.size(), 1);
    EXPECT_EQ(e[0]["TIPO"].toInt(), 700);
    EXPECT_EQ(e[0]["SERIE"].toString(), "A");
    EXPECT_EQ(e[0]["NODOCTO"].toInt(), 15);
    EXPECT_EQ(e[0]["SUPERVISOR"].toString(), "12-JUAN PEREZ");
    EXPECT_EQ(e[0]["DATOSNVO"].toString(), "cliente frecuente");
    EXPECT_EQ(e[0]["TITULO"].toString(), "Autorizando: Borrar renglón");
}

TEST(CredencialSupervisor, losDiasYElHorarioHabilitan)
{
    struct Caso {
        const char* dias;
        const char* horario;
        QDateTime momento;
        bool habilitado;
    };
    const QDate martes(2026, 1, 20), domingo(2026, 1, 25);
    for (const Caso& c : {Caso{"", "", QDateTime(domingo, QTime(3, 0)), true},
                          Caso{"12345", "", QDateTime(martes, QTime(3, 0)), true},
                          Caso{"12345", "", QDateTime(domingo, QTime(12, 0)), false},
                          Caso{"7", "08:00-18:00", QDateTime(domingo, QTime(18, 0, 30)), true},
                          Caso{"", "08:00-18:00", QDateTime(martes, QTime(7, 59)), false},
                          Caso{"", "08:00-18:00", QDateTime(martes, QTime(18, 1)), false},
                          Caso{"", "mañanas", QDateTime(martes, QTime(10, 0)), false}}) {
        SCOPED_TRACE(std::string(c.dias) + " " + c.horario + " " + c.momento.toString().toStdString());
        EXPECT_EQ(TdChkSupervis02::habilitado(QString::fromUtf8(c.dias), QString::fromUtf8(c.horario), c.momento),
                  c.habilitado);
    }
}

// How the new dialogs look at 1366x768, for a person to check.
TEST_F(DocumentosAyudante, losDialogosNuevosSeVenCompletos)
{
    const QString dir = prueba::dirPruebas();
    origen(600, "A", 15, 700, "R", 4);
    documento(700, "R", 4, 20260110);
    TdMuestraOrigen o(db(), instal);
    o.tipoDocto = 600;
    o.serie = QStringLiteral("A");
    o.noDocto = 15;
    TdArchivos a(db(), instal);
    a.tipo = 600;
    a.serie = QStringLiteral("A");
    a.noDocto = 15;
    TdChkSupervis02 s(db(), instal);
    s.accion = QStringLiteral("Borrar renglón");
    TdKv4SelInsumosTbl t;
    for (auto [w, nombre] : std::initializer_list<std::pair<QWidget*, const char*>>{
             {&o, "muestraorigen"}, {&a, "archivos"}, {&s, "credencial"}, {&t, "insumostabla"}}) {
        w->show();
        QApplication::processEvents();
        EXPECT_TRUE(w->grab().save(QDir(dir).filePath(QStringLiteral("%1.png").arg(QLatin1String(nombre)))));
        w->hide();
    }
    EXPECT_TRUE(o.lbEncabezado->text().startsWith("La "));
}
