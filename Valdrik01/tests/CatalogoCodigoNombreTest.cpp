// The code-and-name catalog forms: every declared catalog adds, changes and deletes its
// rows through the statements its look-up hands it, and leaves the matching entries of
// the document-change log.
#include "EmpresaObjetosDatos.h"
#include "catalogs/CatalogoCodigoNombre.h"
#include "dialogs/MantenimientoCatalogo.h"
#include "dialogs/SelGenericos.h"
#include "platform/grid/ModeloConsulta.h"
#include "dialogs/TdSelFrame.h"
#include "platform/dataset/ConjuntoDatos.h"
#include "platform/grid/GridDatos.h"
#include "runtime/RegistroClases.h"
#include "runtime/TIniFirebird.h"
#include "platform/reloj/Reloj.h"

#include <QApplication>
#include <QTest>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>
#include <QTimer>
#include <QPushButton>
#include <QDir>
#include <functional>

namespace {

struct Caso {
    const char* clase;
    const char* codigoTabla;
};

// Every declaration must have its table here: a catalog declared without one fails.
constexpr Caso kCasos[] = {
    {"TdGirosC", "GIROS_"},        {"TdUsosC", "USOSC_"},           {"TdCondPagC", "TMANT_"},
    {"TdActividadesC", "CLIAC_"},  {"TdNacionalC", "NACIO_"},       {"TdFinTipoAsisC", "FTPAS_"},
    {"TdInteresC", "FCINT_"},      {"TdRClasifC", "RCLAS_"},         {"TdDivisaC", "DIVIS_"},
    {"TdImptoC", "IMPTO_"},        {"TdOtroImpto", "CATOI_"},       {"TdUnidadC", "UNIDA_"},
    {"TdTPreciosC", "TPREC_"},     {"TdTipoPagoC", "TPPGO_"},      {"TdFinTipoPlazoC", "FTPPL_"},
    {"TdTemplateC", "TEMPL_"},     {"TdTipoMantto", "SUCUR_"},
};

class CatalogoCodigoNombreTest : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        dm->logDocUsr->configura(dm->IBBasesD1, 0, UsuarioActual, kEmpresa, SistemaActual);
    }
    void TearDown() override
    {
        if (dm) dm->logDocUsr->configura(nullptr, 0, QString(), QString(), QString());
        EmpresaObjetosDatos::TearDown();
    }

    // The form of a class as "Agregar" makes it (the generic one directly: another test
    // stands in for it in the registry), given its table and the look-up's statements.
    std::unique_ptr<CatalogoCodigoNombre> abre(const catalogo::Declaracion& d, const QString& fisica)
    {
        std::unique_ptr<CatalogoCodigoNombre> f;
        if (d.clase == QLatin1String("TdGirosC"))
            f = std::make_unique<TdGirosC>();
        else
            f.reset(qobject_cast<CatalogoCodigoNombre*>(RegistroClases::instancia().creaClase(d.clase, nullptr)));
        if (!f) return f;
        f->setTabla(fisica);
        QStringList columnas;
        for (const catalogo::Campo& c : d.campos) columnas << c.campo;
        const QString llave = d.campos.front().campo;
        // as each look-up hands them; currencies and units make their own
        if (d.clase == QLatin1String("TdFinTipoPlazoC")) {
            // as the term-type look-up hands them: the parameters joined, never written
            const QString parametros = tabla("FPLDP_");
            if (!db().existeTabla(parametros)) generaTablas({"FPLDP_"});
            const QString join = QStringLiteral("select *\nfrom %1 tp\nleft outer join %2 p\n   on(p.tipoplazo = tp.codigo)\n")
                                     .arg(fisica, parametros);
            ponSentencias(*f, sentenciasPorCodigo(fisica,
                                                  QString::fromLatin1("CODIGO,NOMBRE,PERIODODEF,NOPAGODEF,INTERES,NOMESES,"
                                                                      "PTNOPAGOS,PTPORCDIFSUELDO,TIPOCOBRO,DIADELMES")
                                                      .split(u','),
                                                  join + QStringLiteral("order by tp.codigo\n"),
                                                  join + QStringLiteral("where tp.codigo = :codigo\n")));
        } else if (llave != QLatin1String("CODIGO")) {
            MantenimientoCatalogo::Sentencias s = sentenciasPorCodigo(fisica, columnas);
            for (QString* t : {&s.select, &s.refresh, &s.modify, &s.borra})
                t->replace(QStringLiteral("codigo"), llave.toLower());
            ponSentencias(*f, s);
        } else if (d.codigoTabla.isEmpty()) {
            ponSentencias(*f, sentenciasPorCodigo(fisica, columnas));
        }
        f->show();
        return f;
    }

    QList<QVariantMap> registros(const QString& pantalla)
    {
        if (!db().existeTabla(QStringLiteral("LOUSR_LOGGING"))) return {};
        return filas(QStringLiteral("select ACCION, TITULO, DATOSANT, DATOSNVO, OTROUSUARIO, NOMPANTALLA, TIPO, "
                                    "NODOCTO from LOUSR_LOGGING where NOMPANTALLA = '%1' order by ACCION")
                         .arg(pantalla));
    }

    static void llena(ConjuntoDatos& c, const catalogo::Declaracion& d, const QString& nombre, double real)
    {
        for (const catalogo::Campo& k : d.campos) {
            if (&k == &d.campos.front()) continue;
            switch (k.tipo) {
                case catalogo::Tipo::Oculto:
                    break;
                case catalogo::Tipo::Lista:
                    if (k.tablaLista == QLatin1String("IMPTO_"))  // keyed by a number
                        c.fieldByName(k.campo).setInteger(1);
                    else if (k.items.isEmpty())
                        c.fieldByName(k.campo).setString(QStringLiteral("H87"));
                    else
                        c.fieldByName(k.campo).set(k.items.first().first);
                    break;
                case catalogo::Tipo::Texto:
                case catalogo::Tipo::Memo:
                    c.fieldByName(k.campo).setString(k.campo == QLatin1String("NOMBRE") ? nombre
                                                                                         : QStringLiteral(" x%2 "));
                    break;
                case catalogo::Tipo::Entero:
                    c.fieldByName(k.campo).setInteger(30);
                    break;
                case catalogo::Tipo::Real:
                    c.fieldByName(k.campo).setDouble(real);
                    break;
                case catalogo::Tipo::Marca:
                    c.fieldByName(k.campo).setInteger(1);
                    break;
            }
        }
    }
};

TEST_F(CatalogoCodigoNombreTest, cadaCatalogoAltaCambiaYBorraConSuBitacora)
{
    // business lines need both classification rights to change
    TIniFirebird derechos(kEmpresa, dm->IBBasesD1, QString());
    for (const char* clave : {"Proveedores - Modificar Clasificación Giro", "Clientes - Modificar Clasificación Giro",
                              "Templates: Alta de Templates", "Templates: Modificar Templates",
                              "Templates: Eliminar Templates"})
        derechos.WriteString(UsuarioActual, QString::fromUtf8(clave), QStringLiteral("Si"));

    std::string clase;
    try {
    for (const catalogo::Declaracion& d : catalogo::declaraciones()) {
        SCOPED_TRACE(d.clase.toStdString());
        clase = d.clase.toStdString();
        const Caso* caso = nullptr;
        for (const Caso& c : kCasos)
            if (d.clase == QLatin1String(c.clase)) caso = &c;
        ASSERT_NE(caso, nullptr) << "a declared catalog without a table in the test";
        const QString fisica = tabla(caso->codigoTabla);
        if (!db().existeTabla(fisica)) generaTablas({caso->codigoTabla});
        ejecuta(QStringLiteral("delete from %1").arg(fisica));
        const QString llave = d.campos.front().campo;
        if (d.clase == QLatin1String("TdTemplateC"))  // keyed by kind and code
            ejecuta(QStringLiteral("insert into %1 (TIPO, CODIGO, NOMBRE) values (1, 41, 'PREVIO')").arg(fisica));
        else
            ejecuta(QStringLiteral("insert into %1 (%2, NOMBRE) values (41, 'PREVIO')").arg(fisica, llave));
        mensajes.limpia();

        auto f = abre(d, fisica);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->windowTitle(), d.caption);
        ConjuntoDatos& c = *f->datos();
        ASSERT_TRUE(c.active()) << mensajes.textos().join('\n').toStdString();

        // a new row takes the highest code plus one (price types: typed)
        f->AdicionarClick();
        if (d.proponeCodigo)
            EXPECT_EQ(c.fieldByName(llave).asInteger(), 42);
        else
            c.fieldByName(llave).setInteger(42);
        llena(c, d, QStringLiteral("  Alta prueba "), 1.5);
        ASSERT_TRUE(f->GrabarClick()) << mensajes.textos().join('\n').toStdString();
        auto r = fila(QStringLiteral("select * from %1 where %2 = 42").arg(fisica, llave));
        EXPECT_EQ(r.value("NOMBRE").toString(), "  Alta prueba ");  // stored as typed

        // a code that exists is refused before posting, and the row stays as typed
        f->AdicionarClick();
        c.fieldByName(llave).setInteger(41);
        c.fieldByName("NOMBRE").setString("DUPLICADO");
        mensajes.limpia();
        EXPECT_FALSE(f->GrabarClick());
        if (d.verificaDuplicado)
            EXPECT_TRUE(mensajes.contiene("código que ya existe")) << mensajes.textos().join('\n').toStdString();
        else
            EXPECT_FALSE(mensajes.textos().isEmpty());  // the key refuses it
        EXPECT_EQ(c.estado(), ConjuntoDatos::Estado::Insertando);
        c.cancel();
        EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where NOMBRE = 'DUPLICADO'").arg(fisica)), 0);

        // a change of the row under its code
        ASSERT_TRUE(c.locate(llave, 42));
        ASSERT_NO_THROW(c.edit());
        c.fieldByName("NOMBRE").setString("Cambiado");
        ASSERT_TRUE(f->GrabarClick()) << mensajes.textos().join('\n').toStdString();
        EXPECT_EQ(fila(QStringLiteral("select NOMBRE from %1 where %2 = 42").arg(fisica, llave)).value("NOMBRE"),
                  "Cambiado");

        // a deletion answered No leaves the row; Yes deletes only it
        mensajes.responde(mensajes::No);
        EXPECT_FALSE(f->BorrarClick());
        EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(fisica)), 2);
        mensajes.responde(mensajes::Si);
        ASSERT_TRUE(c.locate(llave, 42));
        ASSERT_TRUE(f->BorrarClick()) << mensajes.textos().join('\n').toStdString();
        EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(fisica)), 1);
        EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where %2 = 41").arg(fisica, llave)), 1);

        const auto log = registros(d.caption);
        if (!d.conLog) {
            EXPECT_TRUE(log.isEmpty());
            continue;
        }
        // two "Adicionar", the saved row, the change and the deletion
        ASSERT_EQ(log.size(), 5);
        QStringList titulos6001;
        QString nvo;
        const QString grabado = catalogo::rellena(d.tituloGrabado, {"42", "ALTA PRUEBA"});
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(log[i].value("ACCION").toInt(), 6001);
            titulos6001 << log[i].value("TITULO").toString();
            if (log[i].value("TITULO").toString() == grabado) nvo = log[i].value("DATOSNVO").toString();
        }
        EXPECT_EQ(titulos6001.count(grabado), 1) << titulos6001.join('|').toStdString();
        EXPECT_EQ(titulos6001.count(catalogo::rellena(d.tituloAdicionando, {d.caption})), 2);
        const QVariantMap& cambio = log[3];
        EXPECT_EQ(cambio.value("ACCION").toInt(), 6002);
        EXPECT_EQ(cambio.value("TITULO").toString(), catalogo::rellena(d.tituloModificado, {"42", "CAMBIADO"}));
        EXPECT_TRUE(cambio.value("DATOSANT").toString().contains("ALTA PRUEBA"));
        EXPECT_TRUE(cambio.value("DATOSNVO").toString().contains("CAMBIADO"));
        const QVariantMap& baja = log[4];
        EXPECT_EQ(baja.value("ACCION").toInt(), 6003);
        EXPECT_EQ(baja.value("TITULO").toString(), catalogo::rellena(d.tituloEliminado, {"42", "CAMBIADO"}));
        EXPECT_TRUE(baja.value("DATOSANT").toString().startsWith(QString::fromUtf8("Código")));
        EXPECT_TRUE(baja.value("DATOSANT").toString().contains("CAMBIADO"));
        EXPECT_EQ(baja.value("DATOSNVO").toString(), " ");
        EXPECT_EQ(baja.value("OTROUSUARIO").toString(), "ANA");
        EXPECT_EQ(baja.value("TIPO").toInt(), 0);
        // texts trimmed and upper-cased, reals with two decimals, a "%2" kept as typed
        EXPECT_TRUE(nvo.contains("= ALTA PRUEBA\n")) << nvo.toStdString();
        for (const catalogo::Campo& k : d.campos) {
            if (!d.camposBloque.contains(k.campo)) continue;
            if (k.tipo == catalogo::Tipo::Real) EXPECT_TRUE(nvo.contains("= 1.50")) << nvo.toStdString();
            if (k.campo == QLatin1String("CORTO")) EXPECT_TRUE(nvo.contains("= X%2\n")) << nvo.toStdString();
        }
    }
    } catch (const std::exception& e) { ADD_FAILURE() << clase << ": " << e.what(); }
}

// Moving a row to a free code is a new code for the log; the generic form's edit rights.
TEST_F(CatalogoCodigoNombreTest, girosPideDerechoParaCambiarYNuevoCodigoSeRegistraComoAlta)
{
    const QString giros = tabla("GIROS_");
    ejecuta(QStringLiteral("delete from %1").arg(giros));
    ejecuta(QStringLiteral("insert into %1 (CODIGO, NOMBRE) values (5, 'CINCO')").arg(giros));
    const catalogo::Declaracion& d = *catalogo::declaracion("TdGirosC");
    TIniFirebird derechos(kEmpresa, dm->IBBasesD1, QString());
    derechos.WriteString(UsuarioActual, QStringLiteral("Proveedores - Modificar Clasificación Giro"), QStringLiteral("Si"));

    auto f = abre(d, giros);
    ConjuntoDatos& c = *f->datos();
    // the supplier right alone does not let a business line change
    EXPECT_THROW(c.edit(), FbError);
    EXPECT_FALSE(c.editando());
    EXPECT_TRUE(mensajes.textos().isEmpty());

    derechos.WriteString(UsuarioActual, QStringLiteral("Clientes - Modificar Clasificación Giro"), QStringLiteral("si"));
    c.edit();
    c.fieldByName("CODIGO").setInteger(9);
    ASSERT_TRUE(f->GrabarClick()) << mensajes.textos().join('\n').toStdString();
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where CODIGO = 9").arg(giros)), 1);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where CODIGO = 5").arg(giros)), 0);
    const auto log = registros(d.caption);
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].value("ACCION").toInt(), 6001);
    EXPECT_EQ(log[0].value("TITULO").toString(), "Dato Grabado: 9 - CINCO");

    // a table outside the list needs no right
    const QString usos = tabla("USOSC_");
    if (!db().existeTabla(usos)) generaTablas({"USOSC_"});
    ejecuta(QStringLiteral("insert into %1 (CODIGO, NOMBRE) values (1, 'USO')").arg(usos));
    derechos.WriteString(UsuarioActual, QStringLiteral("Clientes - Modificar Clasificación Giro"), QStringLiteral("No"));
    auto u = abre(d, usos);
    EXPECT_NO_THROW(u->datos()->edit());
}

// The parameters of a term type: written with it in one save, under its current code,
// an empty value as 0, and left behind when the term type goes.
TEST_F(CatalogoCodigoNombreTest, tipoPlazoGrabaSusParametrosConElRegistro)
{
    reloj::RelojFijo reloj(QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30)));
    const QString t = tabla("FTPPL_");
    if (!db().existeTabla(t)) generaTablas({"FTPPL_"});
    ejecuta(QStringLiteral("delete from %1").arg(t));
    const QString p = tabla("FPLDP_");
    if (!db().existeTabla(p)) generaTablas({"FPLDP_"});
    ejecuta(QStringLiteral("delete from %1").arg(p));
    // parameters left under code 1 by a term type deleted before
    ejecuta(QStringLiteral("insert into %1 (TIPOPLAZO, LIQANTPORC, TRANSMESCAP) values (1, 9.5, 77)").arg(p));
    auto base = abre(*catalogo::declaracion("TdFinTipoPlazoC"), t);
    auto* f = qobject_cast<TdFinTipoPlazoC*>(base.get());
    ASSERT_TRUE(f);
    ConjuntoDatos& c = *f->datos();
    ASSERT_TRUE(c.active()) << mensajes.textos().join('\n').toStdString();

    f->AdicionarClick();
    ASSERT_EQ(c.fieldByName("CODIGO").asInteger(), 1);
    c.fieldByName("NOMBRE").setString("SEMANAL 12");
    c.fieldByName("PERIODODEF").setInteger(1);
    c.fieldByName("TRANSDIAINT").setInteger(4);
    ASSERT_TRUE(f->GrabarClick()) << mensajes.textos().join('\n').toStdString();
    auto r = fila(QStringLiteral("select * from %1 where TIPOPLAZO = 1").arg(p));
    EXPECT_EQ(r.value("LIQANTPORC").toDouble(), 0.0);
    EXPECT_EQ(r.value("TRANSMESCAP").toInt(), 0);
    EXPECT_FALSE(r.value("TRANSMESCAP").isNull());
    EXPECT_EQ(r.value("TRANSDIAINT").toInt(), 4);
    EXPECT_EQ(r.value("TRANSMES").toInt(), 0);
    EXPECT_EQ(r.value("MUSUARIO").toString(), UsuarioActual);
    EXPECT_EQ(r.value("MFECHA").toDateTime(), QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30)));

    // a changed code writes the parameters under the new one; the old row stays
    ASSERT_TRUE(c.locate("CODIGO", 1));
    c.edit();
    c.fieldByName("CODIGO").setInteger(5);
    c.fieldByName("LIQANTPORC").setDouble(2.5);
    ASSERT_TRUE(f->GrabarClick()) << mensajes.textos().join('\n').toStdString();
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(p)), 2);
    EXPECT_EQ(fila(QStringLiteral("select LIQANTPORC from %1 where TIPOPLAZO = 5").arg(p)).value("LIQANTPORC").toDouble(),
              2.5);
    EXPECT_EQ(fila(QStringLiteral("select CODIGO from %1").arg(t)).value("CODIGO").toInt(), 5);

    // a term type refused for its code leaves no parameters either
    f->AdicionarClick();
    c.fieldByName("CODIGO").setInteger(5);
    c.fieldByName("VECESPAGODIARIO").setInteger(3);
    EXPECT_FALSE(f->GrabarClick());
    c.cancel();
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where VECESPAGODIARIO = 3").arg(p)), 0);

    // the deletion takes the term type only
    mensajes.responde(mensajes::Si);
    ASSERT_TRUE(c.locate("CODIGO", 5));
    ASSERT_TRUE(f->BorrarClick());
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(t)), 0);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where TIPOPLAZO = 5").arg(p)), 1);

    // an interest chosen while browsing puts the record into editing, so it can be saved
    ejecuta(QStringLiteral("insert into %1 (CODIGO, NOMBRE) values (7, 'MENSUAL')").arg(t));
    c.close();
    c.open();
    ASSERT_TRUE(c.locate("CODIGO", 7));
    EXPECT_FALSE(f->bGrabar()->isEnabled());
    f->ponInteres(3);
    EXPECT_TRUE(f->bGrabar()->isEnabled());
    ASSERT_TRUE(f->GrabarClick()) << mensajes.textos().join('\n').toStdString();
    EXPECT_EQ(fila(QStringLiteral("select INTERES from %1 where CODIGO = 7").arg(t)).value("INTERES").toInt(), 3);
    EXPECT_NE(f->findChild<QWidget*>("bInteres"), nullptr);

    f->resize(1366, 768);
    EXPECT_TRUE(f->grab().save(QDir(prueba::dirPruebas()).filePath("tipoplazo.png")));
}

// The pawn-contract interest is shown only to a company with the pawnshop module.
TEST_F(CatalogoCodigoNombreTest, tipoPlazoMuestraInteresSoloConCasaDeEmpeno)
{
    const QString t = tabla("FTPPL_");
    if (!db().existeTabla(t)) generaTablas({"FTPPL_"});
    ejecuta(QStringLiteral("delete from %1").arg(t));
    ejecuta(QStringLiteral("insert into %1 (CODIGO, NOMBRE, PERIODODEF, NOPAGODEF, INTERES, TIPOCOBRO) "
                           "values (1, 'QUINCENAL 24', 4, 24, 2, 1)")
                .arg(t));
    for (const bool empeno : {false, true}) {
        SCOPED_TRACE(empeno);
        IniFile(ini).WriteString(EmpresaActual, QStringLiteral("Casa de Empeño"), empeno ? "Si" : "No");
        auto f = abre(*catalogo::declaracion("TdFinTipoPlazoC"), t);
        ASSERT_TRUE(f);
        f->resize(1366, 768);
        EXPECT_EQ(f->editor("INTERES")->isVisible(), empeno);
        auto* periodo = qobject_cast<QComboBox*>(f->editor("PERIODODEF"));
        ASSERT_NE(periodo, nullptr);
        EXPECT_EQ(periodo->currentText(), "Quincenal");
        if (empeno) EXPECT_TRUE(f->grab().save(QDir(prueba::dirPruebas()).filePath("tipoplazo_empeno.png")));
    }
}

// Parameters the database refuses are reported, and the term type is saved all the same
// with the parameters it had.
TEST_F(CatalogoCodigoNombreTest, tipoPlazoConParametrosRechazadosSeGrabaIgual)
{
    const QString t = tabla("FTPPL_");
    const QString p = tabla("FPLDP_");
    if (!db().existeTabla(t)) generaTablas({"FTPPL_"});
    if (!db().existeTabla(p)) generaTablas({"FPLDP_"});
    ejecuta(QStringLiteral("delete from %1").arg(t));
    ejecuta(QStringLiteral("delete from %1").arg(p));
    ejecuta(QStringLiteral("insert into %1 (TIPOPLAZO, VECESPAGODIARIO) values (1, 6)").arg(p));
    ejecuta(QStringLiteral("create trigger RECHAZA_PARAMETROS for %1 before insert or update as "
                           "begin new.TRANSMES = 1 / 0; end")
                .arg(p));
    auto f = abre(*catalogo::declaracion("TdFinTipoPlazoC"), t);
    ASSERT_TRUE(f);
    ConjuntoDatos& c = *f->datos();
    f->AdicionarClick();
    c.fieldByName("NOMBRE").setString("DIARIO");
    c.fieldByName("VECESPAGODIARIO").setInteger(2);
    mensajes.limpia();
    ASSERT_TRUE(f->GrabarClick());
    EXPECT_TRUE(mensajes.contiene("624 - ")) << mensajes.textos().join('\n').toStdString();
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where CODIGO = 1 and NOMBRE = 'DIARIO'").arg(t)), 1);
    EXPECT_EQ(fila(QStringLiteral("select VECESPAGODIARIO from %1 where TIPOPLAZO = 1").arg(p)).value("VECESPAGODIARIO").toInt(),
              6);
}

// Down, Up, Ctrl+End, Ctrl+Home, Page Down and Page Up walk the rows from the editors.
TEST_F(CatalogoCodigoNombreTest, teclasRecorrenLosRenglones)
{
    const QString t = tabla("NACIO_");
    if (!db().existeTabla(t)) generaTablas({"NACIO_"});
    ejecuta(QStringLiteral("delete from %1").arg(t));
    for (int i = 1; i <= 3; ++i)
        ejecuta(QStringLiteral("insert into %1 (CODIGO, NOMBRE) values (%2, 'N%2')").arg(t).arg(i));
    auto f = abre(*catalogo::declaracion("TdNacionalC"), t);
    ASSERT_TRUE(f);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    QWidget* nombre = f->editor("NOMBRE");
    nombre->setFocus();
    ConjuntoDatos& c = *f->datos();
    ASSERT_EQ(c.fieldByName("CODIGO").asInteger(), 1);
    const struct {
        QKeyCombination tecla;
        int codigo;
    } pasos[] = {{Qt::Key_Down, 2}, {Qt::Key_Down, 3}, {Qt::Key_Up, 2},
                 {Qt::CTRL | Qt::Key_End, 3}, {Qt::CTRL | Qt::Key_Home, 1},
                 {Qt::Key_PageDown, 3}, {Qt::Key_PageUp, 1}};
    for (const auto& p : pasos) {
        QTest::keyClick(nombre, p.tecla.key(), p.tecla.keyboardModifiers());
        EXPECT_EQ(c.fieldByName("CODIGO").asInteger(), p.codigo);
    }
}

// Esc in the code editor closes the code-and-name forms; the single-table catalogs only
// step back, but for the price types, whose grid closes on Esc.
TEST_F(CatalogoCodigoNombreTest, escEnElCodigoCierraSoloLosDeCodigoYNombre)
{
    const struct {
        const char* clase;
        bool cierra;
        bool rejillaCierra;
    } casos[] = {{"TdGirosC", true, false},   {"TdNacionalC", true, false}, {"TdTipoPagoC", true, false},
                 {"TdRClasifC", true, false}, {"TdTipoMantto", true, false}, {"TdDivisaC", false, false},
                 {"TdUnidadC", false, false},
                 {"TdTemplateC", false, false}, {"TdTPreciosC", false, true}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.clase);
        const catalogo::Declaracion& d = *catalogo::declaracion(QLatin1String(k.clase));
        const Caso* caso = nullptr;
        for (const Caso& c : kCasos)
            if (d.clase == QLatin1String(c.clase)) caso = &c;
        ASSERT_NE(caso, nullptr);
        const QString fisica = tabla(caso->codigoTabla);
        if (!db().existeTabla(fisica)) generaTablas({caso->codigoTabla});
        auto f = abre(d, fisica);
        ASSERT_TRUE(f);
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
        QWidget* codigo = f->editor(d.campos.front().campo);
        codigo->setFocus();
        QTest::keyClick(codigo, Qt::Key_Escape);
        EXPECT_EQ(f->isVisible(), !k.cierra);
        if (k.cierra) {
            EXPECT_EQ(f->result(), PantallaModal::Cancelar);
        }
        f->show();
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
        QWidget* rejilla = f->grid()->vista();
        rejilla->setFocus();
        if (k.rejillaCierra) {
            // Enter in the grid goes on past the code
            QTest::keyClick(rejilla, Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), f->editor(QStringLiteral("NOMBRE")));
            rejilla->setFocus();
        }
        QTest::keyClick(rejilla, Qt::Key_Escape);
        EXPECT_EQ(f->isVisible(), !k.rejillaCierra);
    }
}

TEST(RellenaTexto, dosCifrasSoloConTantosValores)
{
    QStringList doce;
    for (int i = 1; i <= 12; ++i) doce << QStringLiteral("v%1").arg(i);
    EXPECT_EQ(catalogo::rellena("%1|%10|%12|%9", doce), "v1|v10|v12|v9");
    EXPECT_EQ(catalogo::rellena("%10", {"a", "b"}), "a0");
}

// The widest member, as the user sees it.
TEST_F(CatalogoCodigoNombreTest, interesesSeVeCompleto)
{
    const QString t = tabla("FCINT_");
    if (!db().existeTabla(t)) generaTablas({"FCINT_"});
    ejecuta(QStringLiteral("insert into %1 (CODIGO, NOMBRE, INTERES) values (1, 'TASA NORMAL', 36)").arg(t));
    auto f = abre(*catalogo::declaracion("TdInteresC"), t);
    ASSERT_TRUE(f);
    f->resize(1366, 768);
    EXPECT_TRUE(f->grab().save(QDir(prueba::dirPruebas()).filePath("intereses.png")));
    TdUnidadC u;
    u.show();
    u.resize(1366, 768);
    EXPECT_TRUE(u.grab().save(QDir(prueba::dirPruebas()).filePath("unidades.png")));
}

}  // namespace

#include "catalogs/TdDsctosCascada.h"
#include <QLabel>
#include <QStandardItemModel>

namespace {

struct CasoCascada {
    double importe;
    QList<QVariant> porcentajes;
    double neto;
};

TEST(DsctosCascada, aplicaLosPorcentajesUnoTrasOtroSaltandoVaciosCeroYNegativos)
{
    const CasoCascada casos[] = {
        {100, {10, 5}, 85.5},
        {1000, {10, 5}, 855},
        {100, {10, QString(), 0, -5, 20}, 72},
        {250, {QString(), 0}, 250},
        {100, {150}, -50},
        {100, {QStringLiteral("12,5"), QStringLiteral(" abc ")}, 87.5},
    };
    for (const CasoCascada& c : casos) EXPECT_NEAR(TdDsctosCascada::aplica(c.importe, c.porcentajes), c.neto, 1e-9);
}

TEST(DsctosCascada, tomarLeeLaRejillaYCierraConOk)
{
    TdDsctosCascada d;
    d.importe = 100;
    d.show();
    EXPECT_EQ(d.etiquetaImporte()->text(), "100.00");
    ASSERT_EQ(d.modelo()->rowCount(), 1);
    d.modelo()->setData(d.modelo()->index(0, 0), 10);
    d.modelo()->appendRow(new QStandardItem(QStringLiteral("5")));
    d.cxAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_NEAR(d.neto, 85.5, 1e-9);
    EXPECT_NEAR(d.importe - d.neto, 14.5, 1e-9);
}

}  // namespace

namespace {

TEST_F(CatalogoCodigoNombreTest, unidadNuevaConSusValoresYEmpaqueCeroRechazado)
{
    const QString t = tabla("UNIDA_");
    ejecuta(QStringLiteral("delete from %1").arg(t));
    TdUnidadC u;  // makes its own statements, as its look-up gives none
    u.show();
    ASSERT_TRUE(u.datos()->active());
    u.AdicionarClick();
    ConjuntoDatos& c = *u.datos();
    EXPECT_EQ(c.fieldByName("CODIGO").asInteger(), 1);
    EXPECT_DOUBLE_EQ(c.fieldByName("FACCONVER").asDouble(), 1.0);
    EXPECT_DOUBLE_EQ(c.fieldByName("UNIEMBAR").asDouble(), 1.0);
    EXPECT_EQ(c.fieldByName("OPERADECIMALES").asInteger(), 0);
    c.fieldByName("NOMBRE").setString("PIEZA");
    c.fieldByName("UNIEMBAR").setDouble(0);
    EXPECT_FALSE(u.GrabarClick());
    EXPECT_EQ(u.estadoTexto(), "Unidad de empaque incorrecta");
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(t)), 0);
    c.fieldByName("UNIEMBAR").setDouble(12);
    ASSERT_TRUE(u.GrabarClick()) << mensajes.textos().join('\n').toStdString();
    EXPECT_EQ(u.estadoTexto(), "");
    EXPECT_DOUBLE_EQ(fila(QStringLiteral("select UniEmbar from %1 where Codigo = 1").arg(t)).value("UNIEMBAR").toDouble(), 12.0);
}

TEST_F(CatalogoCodigoNombreTest, otroImpuestoConservaClaveYFactorQueNoMuestra)
{
    const QString t = tabla("CATOI_");
    if (!db().existeTabla(t)) generaTablas({"CATOI_"});
    ejecuta(QStringLiteral("delete from %1").arg(t));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ClaveSAT, FactorSAT, Tipo) values (3, 'RET', '002', 'Tasa', 1)").arg(t));
    TdOtroImpto o;
    o.setTabla(t);
    QStringList columnas;
    for (const catalogo::Campo& k : o.declaracion().campos) columnas << k.campo;
    ponSentencias(o, sentenciasPorCodigo(t, columnas));
    o.show();
    EXPECT_FALSE(o.editor("CLAVESAT")->isVisible());
    EXPECT_TRUE(o.editor("TIPO")->isVisible());
    o.datos()->edit();
    o.datos()->fieldByName("NOMBRE").setString("RETENCION");
    ASSERT_TRUE(o.GrabarClick()) << mensajes.textos().join('\n').toStdString();
    auto r = fila(QStringLiteral("select * from %1 where Codigo = 3").arg(t));
    EXPECT_EQ(r.value("CLAVESAT").toString(), "002");
    EXPECT_EQ(r.value("FACTORSAT").toString(), "Tasa");
    EXPECT_EQ(r.value("NOMBRE").toString(), "RETENCION");
}

// Maintenance types keep the branches' account handling beside the detail: the tax is
// chosen by its name and stored by its code, the VAT mark as 1 or 0, and showing the
// form leaves the focus where it was.
TEST_F(CatalogoCodigoNombreTest, tipoMantenimientoGuardaImpuestoYManejoDeCuenta)
{
    const QString t = tabla("SUCUR_");
    const QString imp = tabla("IMPTO_");
    for (const char* c : {"SUCUR_", "IMPTO_"})
        if (!db().existeTabla(tabla(c))) generaTablas({c});
    ejecuta(QStringLiteral("delete from %1").arg(t));
    ejecuta(QStringLiteral("delete from %1").arg(imp));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (1, 'IVA 16')").arg(imp));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (2, ' IEPS ')").arg(imp));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Impto) values (4, 'NORTE', 2)").arg(t));

    TdTipoMantto f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tipo de Mantenimiento"));
    auto* otro = new QLineEdit(&f);
    otro->setFocus();
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_NE(QApplication::focusWidget(), f.editor("CODIGO"));
    EXPECT_EQ(f.nomTabla, t);
    ConjuntoDatos& c = *f.datos();
    ASSERT_TRUE(c.active()) << mensajes.textos().join('\n').toStdString();

    // the three account editors stand outside the detail group
    auto* detalle = qobject_cast<QGroupBox*>(f.editor("NOMBRE")->parentWidget());
    ASSERT_TRUE(detalle);
    EXPECT_EQ(detalle->title(), "Detalle");
    for (const char* campo : {"LUGARSUCURSAL", "DOMICILIO"})
        EXPECT_TRUE(detalle->isAncestorOf(f.editor(campo))) << campo;
    for (const char* campo : {"MANEJOCTA", "MANEJOCTACIVA", "IMPTO"}) {
        EXPECT_FALSE(detalle->isAncestorOf(f.editor(campo))) << campo;
        EXPECT_TRUE(f.editor(campo)->isVisible()) << campo;
    }
    auto* impuesto = qobject_cast<QComboBox*>(f.editor("IMPTO"));
    ASSERT_TRUE(impuesto);
    ASSERT_EQ(impuesto->count(), 2);
    EXPECT_EQ(impuesto->itemText(1), "IEPS");
    EXPECT_EQ(impuesto->currentText(), "IEPS") << "the stored row's tax";

    f.AdicionarClick();
    EXPECT_EQ(c.fieldByName("CODIGO").asInteger(), 5);
    c.fieldByName("NOMBRE").setString("SUR");
    c.fieldByName("LUGARSUCURSAL").setString("Mérida, Yuc.");
    c.fieldByName("DOMICILIO").setString("Calle 60 #500");
    c.fieldByName("MANEJOCTA").setDouble(125.5);
    impuesto->setCurrentIndex(0);
    emit impuesto->activated(0);
    auto* iva = qobject_cast<QCheckBox*>(f.editor("MANEJOCTACIVA"));
    ASSERT_TRUE(iva);
    iva->click();
    ASSERT_TRUE(f.GrabarClick()) << mensajes.textos().join('\n').toStdString();
    auto r = fila(QStringLiteral("select * from %1 where Codigo = 5").arg(t));
    EXPECT_EQ(r.value("IMPTO").toInt(), 1);
    EXPECT_EQ(r.value("MANEJOCTACIVA").toInt(), 1);
    EXPECT_DOUBLE_EQ(r.value("MANEJOCTA").toDouble(), 125.5);
    EXPECT_EQ(r.value("LUGARSUCURSAL").toString(), QStringLiteral("Mérida, Yuc."));
    EXPECT_EQ(r.value("DOMICILIO").toString(), "Calle 60 #500");

    ASSERT_TRUE(c.locate("CODIGO", 5));
    c.edit();
    iva->click();
    ASSERT_TRUE(f.GrabarClick()) << mensajes.textos().join('\n').toStdString();
    EXPECT_EQ(fila(QStringLiteral("select MANEJOCTACIVA from %1 where Codigo = 5").arg(t)).value("MANEJOCTACIVA").toInt(), 0);
    EXPECT_TRUE(registros(f.windowTitle()).isEmpty()) << "no log entries";
}

// Payment types: each concept is chosen in its own selection (a browsed record goes into
// editing) and named beside its editor, also when typed; a code without a concept is kept.
TEST_F(CatalogoCodigoNombreTest, formaDePagoEligeYNombraSusConceptos)
{
    for (const char* c : {"CCCON_", "CPCON_", "TPPGO_"})
        if (!db().existeTabla(tabla(c))) generaTablas({c});
    for (const char* c : {"CCCON_", "CPCON_", "TPPGO_"}) ejecuta(QStringLiteral("delete from %1").arg(tabla(c)));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, CargoAbono) values (7, 'PAGO PROVEEDOR', 'A')").arg(tabla("CPCON_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, CargoAbono) values (12, 'COBRO CLIENTE', 'A')").arg(tabla("CCCON_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (1, 'EFECTIVO')").arg(tabla("TPPGO_")));
    auto f = abre(*catalogo::declaracion("TdTipoPagoC"), tabla("TPPGO_"));
    ASSERT_TRUE(f);
    auto* pago = qobject_cast<TdTipoPagoC*>(f.get());
    ASSERT_NE(pago, nullptr);
    ConjuntoDatos& c = *pago->datos();
    ASSERT_EQ(c.estado(), ConjuntoDatos::Estado::Navegando);
    const struct {
        const char* campo;
        const char* elige;
        const char* nombre;
    } casos[] = {{"CONCCXP", "7", "PAGO PROVEEDOR"}, {"CONCCXC", "12", "COBRO CLIENTE"}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.campo);
        auto* b = pago->findChild<QToolButton*>(QStringLiteral("b") + QLatin1String(k.campo));
        ASSERT_NE(b, nullptr);
        bool visto = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TdSelFrame*>(QApplication::activeModalWidget());
            if (!d) return;
            visto = true;
            d->modelo()->fetchMore({});
            for (int r = 0; r < d->modelo()->rowCount(); ++r)
                if (d->modelo()->valor(r, d->declaracion().campoCodigo).toString().trimmed() == QLatin1String(k.elige))
                    d->grid()->vista()->setCurrentIndex(d->modelo()->index(r, 0));
            d->sbTomarClick();
        });
        b->click();
        EXPECT_TRUE(visto);
        EXPECT_TRUE(c.editando());  // so "Grabar" can keep it
        EXPECT_EQ(c.fieldByName(QLatin1String(k.campo)).asInteger(), QString::fromLatin1(k.elige).toInt());
        EXPECT_EQ(pago->nombreConcepto(QLatin1String(k.campo))->text().trimmed(), QLatin1String(k.nombre));
    }
    EXPECT_TRUE(pago->bGrabar()->isEnabled());
    ASSERT_TRUE(pago->GrabarClick()) << mensajes.textos().join('\n').toStdString();
    auto r = fila(QStringLiteral("select ConcCxP, ConcCxC from %1 where Codigo = 1").arg(tabla("TPPGO_")));
    EXPECT_EQ(r.value("CONCCXP").toInt(), 7);
    EXPECT_EQ(r.value("CONCCXC").toInt(), 12);

    // a typed code is named at once; one without a concept says so and is kept
    auto* e = qobject_cast<QLineEdit*>(pago->editor("CONCCXP"));
    e->setText(QStringLiteral("99"));
    EXPECT_EQ(pago->nombreConcepto("CONCCXP")->text(), "*** NO REGISTRADO ***");
    pago->resize(1366, 768);
    QApplication::processEvents();
    const QString dir = prueba::dirPruebas() + QStringLiteral("/pantallas");
    QDir().mkpath(dir);
    pago->grab().save(dir + QStringLiteral("/TdTipoPagoC.png"));
}

}  // namespace
