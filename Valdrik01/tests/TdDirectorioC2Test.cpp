// The contacts directory screen: new contacts typed under a free code, failures shown
// with nothing written, the code typed over a loaded contact, deletions and the web
// user check.
#include "EmpresaObjetosDatos.h"
#include "catalogs/TdDirectorioC2.h"
#include "dialogs/TdSelFrame.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/ModeloConsulta.h"
#include "platform/reloj/Reloj.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <tuple>

namespace {

class DirectorioPantalla : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        t = tabla("DIREC_");
        ejecuta(QStringLiteral("delete from %1").arg(t));
    }
    void enter(TdDirectorioC2& d, QWidget* w)
    {
        w->setFocus();
        QApplication::processEvents();
        d.EnterExecute();
    }
    QString t;
    reloj::RelojFijo reloj{QDate(2026, 5, 20)};
};

TEST_F(DirectorioPantalla, unCodigoNuevoSeCapturaEnBlancoYSeGraba)
{
    TdDirectorioC2 d;
    d.show();
    EXPECT_EQ(d.campo("CODIGO")->text(), "0");  // an empty directory
    d.campo("CODIGO")->setText("15");
    enter(d, d.campo("CODIGO"));
    EXPECT_EQ(d.estado(), "Alta/Nuevo");
    EXPECT_EQ(d.campo("PAIS")->text(), "0");
    EXPECT_EQ(d.campo("NOMBRE")->text(), "");
    EXPECT_EQ(d.findChild<QDateEdit*>("vFecAlta")->date(), QDate(2026, 5, 20));
    d.campo("NOMBRE")->setText("JUAN PEREZ");
    d.campo("TELEFONO")->setText("55 1234");
    d.campo("CLASE")->setText("3x");  // read up to the first other character
    d.observaciones()->setPlainText("  nota  ");
    d.principal()->setChecked(true);
    ASSERT_GT(d.listaDerechos()->count(), 1);
    d.listaDerechos()->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(d.estado(), "Modificando");
    EXPECT_TRUE(d.bGrabar()->isEnabled());
    ASSERT_TRUE(d.grabaDatos()) << mensajes.textos().join('\n').toStdString();
    auto r = fila(QStringLiteral("select * from %1 where Codigo = 15").arg(t));
    EXPECT_EQ(r.value("NOMBRE").toString(), "JUAN PEREZ");
    EXPECT_EQ(r.value("CLASE").toInt(), 3);
    EXPECT_EQ(r.value("FECALT").toInt(), 20260520);
    EXPECT_EQ(r.value("CONTACTOPRINCIPAL").toInt(), 1);
    EXPECT_EQ(r.value("DERWEB").toString(), QString("01").leftJustified(d.listaDerechos()->count(), '0'));
    EXPECT_EQ(r.value("STATUS").toInt(), 0);
    EXPECT_FALSE(d.bGrabar()->isEnabled());
    EXPECT_EQ(d.estado(), "Consultando");
    EXPECT_EQ(d.observaciones()->toPlainText(), "nota");

    // the same code loaded and changed is updated, never added again
    d.campo("TELEFONO")->setText("55 9999");
    ASSERT_TRUE(d.grabaDatos());
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(t)), 1);
    EXPECT_EQ(fila(QStringLiteral("select Telefono from %1").arg(t)).value("TELEFONO").toString(), "55 9999");

    // a code typed over the shown contact and not loaded is not saved with its data
    d.campo("CODIGO")->setText("16");
    mensajes.limpia();
    EXPECT_FALSE(d.grabaDatos());
    EXPECT_TRUE(mensajes.contiene("Presione Enter"));
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(t)), 1);
}

TEST_F(DirectorioPantalla, unaAltaRechazadaSeMuestraYNoDejaRenglon)
{
    ejecuta(QStringLiteral("create exception DIREC_RECHAZO 'alta rechazada por la prueba'"));
    ejecuta(QStringLiteral("create trigger DIREC_RECHAZA for %1 before insert as begin exception DIREC_RECHAZO; end")
                .arg(t));
    TdDirectorioC2 d;
    d.show();
    d.campo("CODIGO")->setText("4");
    enter(d, d.campo("CODIGO"));
    d.campo("NOMBRE")->setText("NO QUEDA");
    mensajes.limpia();
    EXPECT_FALSE(d.grabaDatos());
    EXPECT_TRUE(mensajes.contiene("alta rechazada por la prueba")) << mensajes.textos().join('\n').toStdString();
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(t)), 0);
    // what was typed is still there to correct and save again
    EXPECT_EQ(d.campo("NOMBRE")->text(), "NO QUEDA");
    EXPECT_TRUE(d.bGrabar()->isEnabled());
}

TEST_F(DirectorioPantalla, borrarElUltimoDejaSuCodigoEnBlancoYElUsuarioWebEsUnico)
{
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, UsrWeb) values (2, 'DOS', 'Pepe')").arg(t));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (5, 'CINCO')").arg(t));
    TdDirectorioC2 d;
    d.show();
    EXPECT_EQ(d.campo("CODIGO")->text(), "2");  // the lowest code
    EXPECT_EQ(d.campo("NOMBRE")->text(), "DOS");
    d.navega(3);
    EXPECT_EQ(d.campo("NOMBRE")->text(), "CINCO");

    // another contact's web user, in another letter case, cannot be left
    d.pestanas()->setCurrentIndex(d.pestanas()->indexOf(d.campo("USRWEB")->parentWidget()));
    auto sale = [&] {
        QFocusEvent fuera(QEvent::FocusOut);
        QApplication::sendEvent(d.campo("USRWEB"), &fuera);
    };
    d.campo("USRWEB")->setText("PEPE");
    sale();
    EXPECT_TRUE(mensajes.contiene("YA ESTA REGISTRADO"));
    mensajes.limpia();
    d.navega(0);  // the same name on its own contact is accepted
    d.campo("USRWEB")->setText("pepe");
    sale();
    EXPECT_TRUE(mensajes.textos().isEmpty());
    d.navega(3);

    mensajes.responde(mensajes::Si);
    ASSERT_TRUE(d.borraDatos());
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(t)), 1);
    EXPECT_EQ(d.campo("CODIGO")->text(), "5");
    EXPECT_EQ(d.campo("NOMBRE")->text(), "");
}

TEST_F(DirectorioPantalla, abiertaParaAgregarDesdeUnCliente)
{
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (9, 'NUEVE')").arg(t));
    TdDirectorioC2 d;
    d.esAlta = true;
    d.codigoEmpresa = 300;
    d.tipoContacto = 2;
    d.show();
    EXPECT_EQ(d.campo("CODIGO")->text(), "10");
    EXPECT_EQ(d.campo("TIPO")->text(), "2");
    EXPECT_EQ(d.campo("EMPRESA")->text(), "300");
    d.campo("NOMBRE")->setText("CONTACTO DE CLIENTE");
    ASSERT_TRUE(d.grabaDatos()) << mensajes.textos().join('\n').toStdString();
    auto r = fila(QStringLiteral("select * from %1 where Codigo = 10").arg(t));
    EXPECT_EQ(r.value("EMPRESA").toInt(), 300);
    EXPECT_EQ(r.value("TIPO").toInt(), 2);

    d.resize(1366, 768);
    const QString png = QDir(prueba::dirPruebas()).filePath("directorio.png");
    EXPECT_TRUE(d.grab().save(png));
}

// The ellipsis of a code field opens its catalogue's selection: the chosen code (and its
// name where the field has a label) is written and the cursor moves as each field says;
// a cancelled selection changes nothing.
TEST_F(DirectorioPantalla, lasBusquedasLlenanCodigoNombreYMuevenElCursor)
{
    for (const char* c : {"TIPDI_", "CLADI_", "ALMAC_", "CLIEN_", "PROVE_"})
        if (!db().existeTabla(tabla(c))) generaTablas({c});
    for (const char* c : {"TIPDI_", "CLADI_", "ALMAC_", "CLIEN_", "PROVE_"})
        ejecuta(QStringLiteral("delete from %1").arg(tabla(c)));
    ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (3, 0, 'PROVEEDOR UNO')").arg(tabla("PROVE_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (5, 'PROVEEDOR GANADO')").arg(tabla("TIPDI_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (6, 'CLASE SEIS')").arg(tabla("CLADI_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (4, 'BODEGA NORTE')").arg(tabla("ALMAC_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (9, 0, 'CONTADO')").arg(tabla("CLIEN_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (21, 'MARIA JEFA')").arg(t));

    TdDirectorioC2 d;
    d.show();
    QApplication::setActiveWindow(&d);
    // presses the field's ellipsis; the dialog takes the row of that code, or is cancelled
    const auto elige = [&](const QString& col, const char* codigo) {
        QToolButton* b = d.botonBusqueda(col);
        EXPECT_NE(b, nullptr) << col.toStdString();
        if (!b) return;
        bool visto = false;
        QTimer::singleShot(0, [&] {
            auto* s = qobject_cast<TdSelFrame*>(QApplication::activeModalWidget());
            if (!s) return;
            visto = true;
            s->modelo()->fetchMore({});
            if (codigo) {
                int f = -1;
                for (int k = 0; k < s->modelo()->rowCount(); ++k)
                    if (s->modelo()->valor(k, s->declaracion().campoCodigo).toString().trimmed() == QLatin1String(codigo))
                        f = k;
                EXPECT_GE(f, 0) << codigo;
                if (f >= 0) {
                    s->grid()->vista()->setCurrentIndex(s->modelo()->index(f, 0));
                    s->sbTomarClick();
                }
            }
            if (s->isVisible()) s->EscExecute();
        });
        b->click();
        EXPECT_TRUE(visto) << col.toStdString();
    };
    const struct {
        const char* columna;
        const char* codigo;
        const char* nombre;  // nullptr: a field without a label
        const char* luego;   // the field that gets the cursor; nullptr: it stays
    } casos[] = {
        {"TIPO", "5", "PROVEEDOR GANADO", "CLASE"},
        {"CLASE", "6", "CLASE SEIS", "GRUPO"},
        {"TRABJEFE", "21", "MARIA JEFA", "TRABASIST"},
        {"ENGALMACEN", "4", "BODEGA NORTE", nullptr},
        {"RVVTACONTADO", "9", nullptr, "RVALMACEN"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.columna);
        const QString col = QLatin1String(k.columna);
        QLineEdit* e = d.campo(col);
        ASSERT_NE(e, nullptr);
        e->setText(QStringLiteral("77"));
        if (d.etiqueta(col)) d.etiqueta(col)->setText(QStringLiteral("antes"));
        elige(col, nullptr);  // cancelled
        EXPECT_EQ(e->text(), "77");
        if (d.etiqueta(col)) {
            EXPECT_EQ(d.etiqueta(col)->text(), "antes");
        }
        // the field as the user sees it: on its own tab
        for (int p = 0; p < d.pestanas()->count(); ++p)
            if (d.pestanas()->widget(p)->isAncestorOf(e)) d.pestanas()->setCurrentIndex(p);
        e->setFocus();
        elige(col, k.codigo);
        EXPECT_EQ(e->text(), QLatin1String(k.codigo));
        if (k.nombre) {
            EXPECT_EQ(d.etiqueta(col)->text().trimmed(), QLatin1String(k.nombre));
        }
        EXPECT_EQ(d.focusWidget(), k.luego ? d.campo(QLatin1String(k.luego)) : e);
    }

    {
        d.resize(1366, 768);
        QApplication::processEvents();
        const QString dir = prueba::dirPruebas() + QStringLiteral("/pantallas");
        QDir().mkpath(dir);
        d.grab().save(dir + QStringLiteral("/TdDirectorioC2_busquedas.png"));
    }
    // "Empresa:" offers the suppliers to a contact of the suppliers' type, else the customers
    const int tipoAntes = instal.tipoProveedores;
    instal.tipoProveedores = 5;
    d.pestanas()->setCurrentIndex(0);
    for (const auto& [tipo, codigo, nombre] : {std::tuple{"5", "3", "PROVEEDOR UNO"}, {"1", "9", "CONTADO"}}) {
        d.campo("TIPO")->setText(QLatin1String(tipo));
        elige(QStringLiteral("EMPRESA"), codigo);
        EXPECT_EQ(d.campo("EMPRESA")->text(), QLatin1String(codigo));
        EXPECT_EQ(d.etiqueta("EMPRESA")->text().trimmed(), QLatin1String(nombre));
    }
    instal.tipoProveedores = tipoAntes;

    // the code's selection loads the contact and goes on to the address
    elige(QStringLiteral("CODIGO"), "21");
    EXPECT_EQ(d.campo("NOMBRE")->text(), "MARIA JEFA");
    EXPECT_EQ(d.codigoCargado(), 21);
    EXPECT_EQ(d.focusWidget(), d.campo("DOMICILIO"));
}

}  // namespace
