// The origin-document look-up over copies of the template company: live documents, the
// last 30 days from a fixed today, the today-only option, another company's database,
// one line per document whatever its lines, and lines that read back as series and number.
#include "EmpresaObjetosDatos.h"
#include "dialogs/SelDoctos.h"
#include "platform/reloj/Reloj.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/FechaNula.h"

#include <QCheckBox>
#include <QListWidget>

namespace {

class SelDoctosPrueba : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        administrador = Administrador;
        Administrador = 0;
        llena(db());
    }
    void TearDown() override
    {
        Administrador = administrador;
        EmpresaObjetosDatos::TearDown();
    }
    // Delivery notes (700) of customer 3; number 2 invoiced, 3 referenced only by 6000,
    // 4 with an empty series and three lines, 5 older than 30 days, 6 of another type.
    static void llena(FbDatabase& b, const QString& prefijoNombre = QStringLiteral("CLIENTE"))
    {
        for (const char* t : {"DOCTO_", "MOVTO_", "DOCOR_", "CLIEN_", "DOCAC_"})
            b.ejecuta(QStringLiteral("delete from %1").arg(instal.nombreTabla(QLatin1String(t))));
        b.ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (3, 0, '%2 TRES CON UN NOMBRE MUY LARGO "
                                 "QUE SE CORTA')")
                      .arg(instal.nombreTabla("CLIEN_"), prefijoNombre));
        const struct {
            int tipo;
            const char* serie;
            int no, fecha, lineas;
        } ds[] = {{700, "A", 1, 20260310, 1}, {700, "A", 2, 20260301, 1}, {700, "A", 3, 20260215, 1},
                  {700, "", 4, 20260208, 3},  {700, "B", 5, 20260207, 1}, {600, "A", 6, 20260310, 1}};
        for (const auto& d : ds) {
            b.ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro) values (%2, '%3', %4, %5, 3)")
                          .arg(instal.nombreTabla("DOCTO_"))
                          .arg(d.tipo)
                          .arg(d.serie)
                          .arg(d.no)
                          .arg(d.fecha));
            for (int l = 1; l <= d.lineas; ++l)
                b.ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, Almcen) values (%2, '%3', %4, %5, %6)")
                              .arg(instal.nombreTabla("MOVTO_"))
                              .arg(d.tipo)
                              .arg(d.serie)
                              .arg(d.no)
                              .arg(l)
                              .arg(d.no == 4 ? 9 : 1));
        }
        const QString o = instal.nombreTabla("DOCOR_");
        b.ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, OriTipo, OriSerie, OriNoDocto) values (600, 'A', 6, 700, 'A', 2)").arg(o));
        b.ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, OriTipo, OriSerie, OriNoDocto) values (6000, 'X', 1, 700, 'A', 3)").arg(o));
    }
    static QStringList numeros(TdSelDoctos& d)
    {
        QStringList l;
        for (int i = 0; i < d.clLista->count(); ++i) {
            QString serie;
            int no = 0;
            EXPECT_TRUE(TdSelDoctos::leeLinea(d.clLista->item(i)->text(), serie, no)) << d.clLista->item(i)->text().toStdString();
            l << QStringLiteral("%1-%2").arg(serie).arg(no);
        }
        return l;
    }
    reloj::RelojFijo hoy{QDate(2026, 3, 10)};
    int administrador = 0;
};

TEST_F(SelDoctosPrueba, vivosUltimos30DiasYLineasQueSeLeen)
{
    TdSelDoctos d;
    d.tipo = 700;
    d.tablaCliPro = tabla("CLIEN_");
    d.show();
    // no remembered choice: live documents off; 30 days from 8 Feb to 10 Mar
    EXPECT_FALSE(d.cxVivos->isChecked());
    EXPECT_EQ(d.cxFecIni->fecha(), QDate(2026, 2, 8));
    EXPECT_EQ(numeros(d), (QStringList{"A-1", "A-2", "A-3", " -4"}));
    EXPECT_EQ(d.clLista->item(3)->text(), "             4  CLIENTE TRES CON UN NOMBRE MUY 08/feb/2026");
    EXPECT_TRUE(d.etiquetaCliPro()->text() == "Clientes:");

    d.cxVivos->setChecked(true);
    d.poneBusqueda();
    EXPECT_EQ(numeros(d), (QStringList{"A-1", "A-3", " -4"})) << "referenced only by 6000: still live";
    d.cxUlt30Dias->setChecked(false);
    d.poneBusqueda();
    EXPECT_EQ(numeros(d), (QStringList{"A-1", "A-3", " -4", "B-5"}));
    d.cxAlmacen->setText("9");
    d.poneBusqueda();
    EXPECT_EQ(numeros(d), QStringList{" -4"}) << "one line for three movement lines";
    d.cxAlmacen->clear();
    d.cxSerie->setText("B");
    d.poneBusqueda();
    EXPECT_EQ(numeros(d), QStringList{"B-5"});
    d.marcaTodo(true);
    EXPECT_EQ(d.seleccionados().size(), 1);
    d.bTomar->click();
    EXPECT_EQ(d.result(), 1);
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();

    // the live choice is kept for this user after a take, not after a cancel
    TdSelDoctos e;
    e.tipo = 700;
    e.tablaCliPro = tabla("CLIEN_");
    e.show();
    EXPECT_TRUE(e.cxVivos->isChecked());
    e.cxVivos->setChecked(false);
    e.cxSerie->setFocus();
    e.EscExecute();
    EXPECT_EQ(e.result(), 2);
    TdSelDoctos f;
    f.tipo = 700;
    f.tablaCliPro = tabla("CLIEN_");
    f.show();
    EXPECT_TRUE(f.cxVivos->isChecked());
}

TEST_F(SelDoctosPrueba, soloHoyPorOpcionDelUsuario)
{
    TIniFirebird(kEmpresa, dm->IBBasesD1, QString())
        .WriteString(UsuarioActual, "Facturación: Origen - Solo con fecha de hoy", "si");
    TdSelDoctos d;
    d.tipo = 700;
    d.tablaCliPro = tabla("CLIEN_");
    d.show();
    EXPECT_EQ(numeros(d), QStringList{"A-1"});
    EXPECT_FALSE(d.cxUlt30Dias->isEnabled());
    EXPECT_EQ(d.cxUlt30Dias->text(), "Solo el día de hoy");
}

// Another company's documents through a connection of the dialog's own, named in the
// program INI; the shared connections are left alone.
TEST_F(SelDoctosPrueba, otraEmpresaPorSuPropiaConexion)
{
    const QString archivo = prueba::copiaPlantilla(QStringLiteral("otra"));
    {
        FbDatabase b;
        b.setDatabaseName(archivo);
        b.open();
        TIniFirebird(QStringLiteral("OTRA"), &b, QString()).verificarTabla();
        llena(b, QStringLiteral("AJENO"));
        b.ejecuta(QStringLiteral("delete from %1 where NoDocto <> 1").arg(instal.nombreTabla("DOCTO_")));
        b.close();
    }
    IniFile ini(this->ini);
    ini.WriteString("OTRA", "DBServidor", "");
    ini.WriteString("OTRA", "DBBaseDatos", archivo);
    TdSelDoctos d;
    d.tipo = 700;
    d.tablaCliPro = tabla("CLIEN_");
    d.otraEmpresa = true;
    d.empresa = QStringLiteral("OTRA");
    d.show();
    ASSERT_EQ(d.clLista->count(), 1) << mensajes.textos().join('\n').toStdString();
    EXPECT_TRUE(d.clLista->item(0)->text().contains("AJENO TRES"));
    EXPECT_TRUE(db().connected());

    TdSelDoctos falta;
    falta.tipo = 700;
    falta.tablaCliPro = tabla("CLIEN_");
    falta.otraEmpresa = true;
    falta.empresa = QStringLiteral("NO_ESTA");
    falta.show();
    EXPECT_EQ(falta.clLista->count(), 0);
    EXPECT_FALSE(mensajes.textos().isEmpty());
}

// The other installation's documents: read from its own database under the secondary
// name part, every document of the type whatever the dates, named as the document
// holds it; without that database configured the user is told and nothing is listed.
TEST_F(SelDoctosPrueba, baseSecundariaListaSusDocumentosDelTipo)
{
    TdSelDoctos sinConfigurar;
    sinConfigurar.tipo = 700;
    sinConfigurar.secundaria = true;
    sinConfigurar.show();
    EXPECT_EQ(sinConfigurar.clLista->count(), 0);
    EXPECT_TRUE(mensajes.contiene("No se configuro instalación adicional"));
    mensajes.limpia();

    const QString archivo = prueba::copiaPlantilla(QStringLiteral("secundaria"));
    {
        FbDatabase b;
        b.setDatabaseName(archivo);
        b.open();
        const QString docs = instal.nombreTabla("DOCTO_", BaseTablas::Secundaria);
        b.ejecuta(QStringLiteral("delete from %1").arg(docs));
        const struct {
            int tipo;
            const char* serie;
            int no, fecha;
            const char* nombre;
        } ds[] = {{700, "S", 7, 20250101, "REMOTO ANTIGUO"},
                  {700, "S", 8, 20260309, "REMOTO RECIENTE"},
                  {700, "", 9, 20260309, "REMOTO SIN SERIE"},
                  {600, "S", 10, 20260309, "OTRO TIPO"}};
        for (const auto& d : ds)
            b.ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro, Nombre) "
                                     "values (%2, '%3', %4, %5, 44, '%6')")
                          .arg(docs)
                          .arg(d.tipo)
                          .arg(QLatin1String(d.serie))
                          .arg(d.no)
                          .arg(d.fecha)
                          .arg(QLatin1String(d.nombre)));
        b.close();
    }
    guardaAjuste("DBSecundaria", ":" + archivo);
    leeInstalacion();

    TdSelDoctos d;
    d.tipo = 700;
    d.secundaria = true;
    d.cxSerie->setText("Z");  // ranges belong to this company's documents
    d.show();
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();
    EXPECT_EQ(numeros(d), (QStringList{" -9", "S-8", "S-7"})) << "newest first, none of this company's";
    ASSERT_EQ(d.clLista->count(), 3);
    EXPECT_EQ(d.clLista->item(1)->text(), "    S        8  REMOTO RECIENTE                09/mar/2026");
    EXPECT_FALSE(d.cxSerie->isVisible()) << "no range applies to that database";
    const QString png = qEnvironmentVariable("VALDRIK_CAPTURA");
    if (!png.isEmpty()) {
        d.resize(1366, 768);
        d.grab().save(png + QStringLiteral("-SelDoctosSecundaria.png"));
    }
    d.clLista->item(2)->setCheckState(Qt::Checked);
    d.bTomar->click();
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(d.seleccionados(), QStringList{d.clLista->item(2)->text()});
    EXPECT_TRUE(db().connected()) << "the company's own connection is untouched";
    dm->IBBasesSecundaria->close();
}

}  // namespace
