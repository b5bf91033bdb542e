// The article catalogue screen over copies of the template company: what each user may
// change and delete, saves that keep what other modules store in the row, a save that
// fails part way leaving nothing, and re-coding that is all or nothing.
#include "EmpresaObjetosDatos.h"
#include "ServicioFalso.h"
#include "dialogs/SelSat.h"
#include "dialogs/TdSelFrame.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/ModeloConsulta.h"
#include "platform/widgets/BotonElipsis.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/EditNumerico.h"
#include "platform/widgets/EditTexto.h"
#include "platform/dataset/ConjuntoDatos.h"
#include "platform/dataset/ModeloConjunto.h"
#include "platform/ini/IniFile.h"
#include "screens/SatelitesArticulo.h"
#include "screens/TdArticC.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QImage>
#include <QLabel>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace {

const QString kModificar = QStringLiteral("Modificar Artículos");
const QString kUbicacion = QStringLiteral("Mantenimiento a Artículos: Modificar ubicacion");
const QString kRecodificar = QStringLiteral("Recodificación de Artículos");
const QString kStatus = QStringLiteral("Activar/Desactivar Artículos");

class ArticuloCatalogo : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        administrador = Administrador;
        Administrador = 0;
        for (const char* t : {"ARTIC_", "EXIST_", "PAQUE_", "ARTPR_", "SERIE_"})
            ejecuta(QStringLiteral("delete from %1").arg(tabla(t)));
        articulo("PZ-2", "BROCA");
        articulo("PZ-1", "ANCLA");
        articulo("PZ-3", "CLAVO");
    }
    void TearDown() override
    {
        Administrador = administrador;
        EmpresaObjetosDatos::TearDown();
    }
    void articulo(const QString& codigo, const QString& nombre)
    {
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Linea, Impto1, UAdq, UVta, ClaveSat, NivelAut, "
                               "AutUsrs, Almacenes, DiasCaduc, PrecAnt1, NomEx, Ubicacion) values ('%2', '%3', 1, 1, 1, 1, "
                               "'01010101', 3, 'S', '1,2', 30, 12.5, 'EXTRA', 'PASILLO 1')")
                    .arg(tabla("ARTIC_"), codigo, nombre));
    }
    void derecho(const QString& clave, const char* valor)
    {
        TIniFirebird(kEmpresa, dm->IBBasesD1, QString()).WriteString(UsuarioActual, clave, QString::fromUtf8(valor));
    }
    QVariantMap articuloGuardado(const QString& codigo)
    {
        return fila(QStringLiteral("select * from %1 where Codigo = '%2'").arg(tabla("ARTIC_"), codigo));
    }
    static void teclea(TdArticC& p, const char* control, const QString& texto)
    {
        auto* e = qobject_cast<QLineEdit*>(p.control(QLatin1String(control)));
        ASSERT_NE(e, nullptr) << control;
        e->setText(texto);
    }
    int administrador = 0;
};

TEST_F(ArticuloCatalogo, muestraElPrimeroPorNombreYCaminaElCatalogoEnEseOrden)
{
    TdArticC p;
    p.show();
    EXPECT_EQ(p.vCodigo->text(), "PZ-1");
    EXPECT_EQ(p.vNombre->text(), "ANCLA");
    EXPECT_EQ(p.accion(), "CONSULTANDO");
    EXPECT_FALSE(p.bGrabar->isEnabled());
    p.vRecNextClick();
    EXPECT_EQ(p.vCodigo->text(), "PZ-2");
    p.vRecLastClick();
    EXPECT_EQ(p.vNombre->text(), "CLAVO");
    p.vRecNextClick();
    EXPECT_EQ(p.vCodigo->text(), "PZ-3") << "the last stays the last";
    p.vRecFirstClick();
    p.vRecPriorClick();
    EXPECT_EQ(p.vCodigo->text(), "PZ-1");

    // the code "0" cannot be left in the box; "00" can
    p.vCodigo->setText("0");
    EXPECT_FALSE(p.vCodigoExit());
    EXPECT_TRUE(mensajes.contiene("No se Permite Agregar Artículos con Código 0"));
    EXPECT_EQ(p.vCodigo->text(), "");
    p.vCodigo->setText("00");
    EXPECT_TRUE(p.vCodigoExit());
}

// Which user may change, delete, re-code and (de)activate, by stored right and
// administrator flag.
struct CasoDerechos {
    const char* modificar;
    const char* ubicacion;
    const char* recodificar;
    const char* status;
    bool administrador;
    bool cambiaNombre;     // and may delete
    bool cambiaUbicacion;
    bool recodifica;
    bool activa;
};

void PrintTo(const CasoDerechos& c, std::ostream* os)
{
    auto v = [](const char* t) { return t ? t : "(ninguno)"; };
    *os << v(c.modificar) << '/' << v(c.ubicacion) << '/' << v(c.recodificar) << '/' << v(c.status)
        << (c.administrador ? " administrador" : "");
}

class DerechosArticulo : public ArticuloCatalogo, public ::testing::WithParamInterface<CasoDerechos> {};

TEST_P(DerechosArticulo, decidenQueSeGrabaYQueSeBorra)
{
    const CasoDerechos c = GetParam();
    for (const auto& [clave, valor] : {std::pair{kModificar, c.modificar}, std::pair{kUbicacion, c.ubicacion},
                                       std::pair{kRecodificar, c.recodificar}, std::pair{kStatus, c.status}})
        if (valor) derecho(clave, valor);
    Administrador = c.administrador ? 1 : 0;
    TdArticC p;
    p.show();
    ASSERT_EQ(p.vCodigo->text(), "PZ-1");
    EXPECT_EQ(p.cxStatus->isEnabled(), c.activa);
    EXPECT_EQ(p.grupoRecodificacion->isEnabled(), c.recodifica);
    EXPECT_EQ(p.cxUbicacion->isEnabled(), c.cambiaUbicacion);
    EXPECT_EQ(p.bBorrar->isEnabled(), c.cambiaNombre);

    p.vNombre->setText("ANCLA NUEVA");
    EXPECT_EQ(p.bGrabar->isEnabled(), c.cambiaNombre);
    p.cxUbicacion->setText("PASILLO 9");
    EXPECT_EQ(p.bGrabar->isEnabled(), c.cambiaNombre || c.cambiaUbicacion);
    p.bGrabarClick();
    const QVariantMap a = articuloGuardado("PZ-1");
    EXPECT_EQ(a.value("NOMBRE").toString(), c.cambiaNombre ? "ANCLA NUEVA" : "ANCLA");
    EXPECT_EQ(a.value("UBICACION").toString(), c.cambiaUbicacion ? "PASILLO 9" : "PASILLO 1");

    mensajes.responde(::mensajes::Si);
    p.bBorrarClick();
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Codigo = 'PZ-1'").arg(tabla("ARTIC_"))),
              c.cambiaNombre ? 0 : 1);
}

const CasoDerechos kDerechos[] = {
    // modificar, ubicación, recodificar, status, admin -> nombre/borrar, ubicación, recod., status
    {nullptr, nullptr, nullptr, nullptr, false, false, false, false, false},
    {"Si", "Si", "Si", "Si", false, true, true, true, true},
    {"No", "No", "No", "No", true, true, true, true, true},
    {"Si", "No", "no", "N", false, true, false, false, false},
    {"No", "Si", "No", "No", false, false, true, false, false},
    {"n", "x", "S", "Sí", false, false, true, true, true},
};
INSTANTIATE_TEST_SUITE_P(Tabla, DerechosArticulo, ::testing::ValuesIn(kDerechos));

TEST_F(ArticuloCatalogo, grabarConservaLoQueOtrosModulosGuardanYOtraConexionLoVe)
{
    derecho(kModificar, "Si");
    TdArticC p;
    p.show();
    teclea(p, "vPrecPub", "150.25");
    static_cast<QComboBox*>(p.control("vControlAdicional"))->setCurrentIndex(3);
    p.bGrabarClick();

    FbDatabase otra;
    otra.setDatabaseName(db().databaseName());
    otra.open();
    {
        FbTransaction tr(otra, FbTransaction::Modo::SoloLectura);
        FbQuery q(otra, &tr);
        q.setSQL(QStringLiteral("select * from %1 where Codigo = 'PZ-1'").arg(tabla("ARTIC_")));
        q.open();
        ASSERT_FALSE(q.eof());
        EXPECT_NEAR(q.fieldByName("PRECIO").asDouble(), 150.25, 1e-9);
        EXPECT_EQ(q.fieldByName("NIVELAUT").asInteger(), 3);
        EXPECT_EQ(q.fieldByName("AUTUSRS").asString().trimmed(), "S");
        EXPECT_EQ(q.fieldByName("ALMACENES").asString().trimmed(), "1,2");
        EXPECT_EQ(q.fieldByName("DIASCADUC").asInteger(), 30);
        EXPECT_NEAR(q.fieldByName("PRECANT1").asDouble(), 12.5, 1e-9);
        EXPECT_EQ(q.fieldByName("NOMEX").asString().trimmed(), "EXTRA");
        EXPECT_EQ(q.fieldByName("CTLPESO").asString(), "S");
        EXPECT_EQ(q.fieldByName("PAQUETE").asString().trimmed(), "1");
        EXPECT_EQ(q.fieldByName("OPERANENTR").asString().trimmed(), "0");
        tr.commit();
    }
    otra.close();
    EXPECT_FALSE(p.bGrabar->isEnabled());
    EXPECT_EQ(p.accion(), "CONSULTANDO");
}

TEST_F(ArticuloCatalogo, unCodigoNuevoPartiendoDelAnteriorSeInsertaConLosDatosEnPantalla)
{
    TdArticC p;  // without "Modificar Artículos" new articles may still be created
    p.show();
    p.vCodigo->setText("pz-9");
    EXPECT_FALSE(p.presentaDatos());
    EXPECT_EQ(p.accion(), "INSERTANDO");
    EXPECT_TRUE(p.bGrabar->isEnabled());
    EXPECT_EQ(p.vNombre->text(), "");
    EXPECT_EQ(static_cast<EditNumerico*>(p.control("vLinea"))->valor(), 1) << "the previous article is the template";
    p.bGrabarClick();
    EXPECT_TRUE(mensajes.contiene("la descripción del artículo es requerida"));
    EXPECT_EQ(p.paginaActual(), "Generales");
    p.vNombre->setText("TAQUETE");
    p.bGrabarClick();
    const QVariantMap a = articuloGuardado("PZ-9");
    EXPECT_EQ(a.value("NOMBRE").toString(), "TAQUETE");
    EXPECT_EQ(a.value("LINEA").toInt(), 1);
    EXPECT_EQ(a.value("CLAVESAT").toString().trimmed(), "01010101");
    EXPECT_TRUE(a.value("NIVELAUT").isNull()) << "another article's authorisation is not copied";
}

TEST_F(ArticuloCatalogo, loQueNoEsNumeroNoSeTecleaYFaltaComoDato)
{
    derecho(kModificar, "Si");
    TdArticC p;
    p.show();
    p.muestraPagina("Generales");
    auto* linea = static_cast<EditNumerico*>(p.control("vLinea"));
    linea->clear();
    linea->setFocus();
    QTest::keyClicks(linea, "abc");
    EXPECT_EQ(linea->text(), "");
    p.bGrabarClick();
    EXPECT_TRUE(mensajes.contiene("ingrese la Linea de Artículo"));
    EXPECT_EQ(articuloGuardado("PZ-1").value("LINEA").toInt(), 1);

    // the SAT key missing sends the user to its page
    linea->setValor(2);
    teclea(p, "cxSatAr", "");
    p.bGrabarClick();
    EXPECT_EQ(p.paginaActual(), "CFDI");
    EXPECT_EQ(articuloGuardado("PZ-1").value("LINEA").toInt(), 1);
}

TEST_F(ArticuloCatalogo, unaFallaAMitadDelGrabadoNoDejaNada)
{
    derecho(kModificar, "Si");
    derecho(kUbicacion, "Si");
    // the row update goes through; the location write after it is refused
    ejecuta(QStringLiteral("create exception NO_UBICA 'ubicacion bloqueada'"));
    ejecuta(QStringLiteral("create trigger T_NO_UBICA for %1 before update as begin "
                           "if (old.Nombre = 'ANCLA NUEVA') then exception NO_UBICA; end")
                .arg(tabla("ARTIC_")));
    TdArticC p;
    p.show();
    p.vNombre->setText("ANCLA NUEVA");
    p.cxUbicacion->setText("PASILLO 9");
    p.bGrabarClick();
    EXPECT_TRUE(mensajes.contiene("ubicacion bloqueada"));
    const QVariantMap a = articuloGuardado("PZ-1");
    EXPECT_EQ(a.value("NOMBRE").toString(), "ANCLA");
    EXPECT_EQ(a.value("UBICACION").toString(), "PASILLO 1");
    EXPECT_TRUE(p.bGrabar->isEnabled()) << "the record stays on screen to be saved again";
}

TEST_F(ArticuloCatalogo, borrarConMovimientosSeNiegaYSinEllosMuestraElAnterior)
{
    derecho(kModificar, "Si");
    ejecuta(QStringLiteral("insert into %1 (Codigo, Almacen, Lote, SaldoUni1) values ('PZ-3', 1, 0, 4)").arg(tabla("EXIST_")));
    TdArticC p;
    p.show();
    p.vRecLastClick();
    p.bBorrarClick();
    EXPECT_TRUE(mensajes.contiene("no se puede borrar por que tiene movimientos"));
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("ARTIC_"))), 3);
    p.vRecPriorClick();
    ASSERT_EQ(p.vCodigo->text(), "PZ-2");
    mensajes.responde(::mensajes::No);
    p.bBorrarClick();
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("ARTIC_"))), 3);
    p.bBorrarClick();
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("ARTIC_"))), 2);
    EXPECT_EQ(p.vCodigo->text(), "PZ-1");
    EXPECT_EQ(p.vNombre->text(), "ANCLA");
}

TEST_F(ArticuloCatalogo, recodificarSobreUnCodigoExistenteSeNiegaYElNuevoCambiaTodo)
{
    derecho(kRecodificar, "Si");
    ejecuta(QStringLiteral("insert into %1 (Codigo, Almacen, Lote, SaldoUni1) values ('PZ-1', 1, 0, 4)").arg(tabla("EXIST_")));
    TdArticC p;
    p.show();
    p.vReCod->setText("PZ-2");
    p.vReCodExit();
    EXPECT_TRUE(mensajes.contiene("Existe un Artículo con este Código"));
    p.cxButton1Click();
    EXPECT_FALSE(mensajes.contiene("Recodificación Terminada"));
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Codigo = 'PZ-1'").arg(tabla("EXIST_"))), 1);

    // a change the database refuses part way leaves every table as it was
    ejecuta(QStringLiteral("create exception NO_RECOD 'bloqueado'"));
    ejecuta(QStringLiteral("create trigger T_NO_RECOD for %1 before update as begin exception NO_RECOD; end")
                .arg(tabla("ARTIC_")));
    p.vReCod->setText("PZ-7");
    p.cxButton1Click();
    EXPECT_FALSE(mensajes.contiene("Recodificación Terminada"));
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Codigo = 'PZ-1'").arg(tabla("EXIST_"))), 1);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Codigo = 'PZ-1'").arg(tabla("ARTIC_"))), 1);
    ejecuta(QStringLiteral("drop trigger T_NO_RECOD"));

    p.cxButton1Click();
    EXPECT_TRUE(mensajes.contiene("Recodificación Terminada, Gracias!"));
    EXPECT_EQ(p.vCodigo->text(), "PZ-7");
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Codigo = 'PZ-7'").arg(tabla("EXIST_"))), 1);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Codigo = 'PZ-7'").arg(tabla("ARTIC_"))), 1);
}

// Rows counted through an attachment of its own, as another workstation sees them.
int cuentaDesdeOtra(const QString& base, const QString& sql)
{
    FbDatabase otra;
    otra.setDatabaseName(base);
    otra.open();
    int n = 0;
    {
        FbTransaction tr(otra, FbTransaction::Modo::SoloLectura);
        FbQuery q(otra, &tr);
        q.setSQL(sql);
        q.open();
        n = q.field(0).asInteger();
        tr.commit();
    }
    otra.close();
    return n;
}

TEST_F(ArticuloCatalogo, cadaRenglonDeUnSateliteSeVeDesdeOtraConexionAlGrabarloYAlBorrarlo)
{
    ejecuta(QStringLiteral("delete from %1").arg(tabla("ARTIP_")));
    derecho(kModificar, "Si");
    TdArticC p;
    p.show();
    SateliteArticulo* prov = p.satelite("Proveedores");
    ASSERT_NE(prov, nullptr);
    const QString cuentaSql =
        QStringLiteral("select count(*) from %1 where CodArt = 'PZ-1' and CodProv = ' '").arg(tabla("ARTIP_"));
    prov->agregarClick();
    prov->datos()->fieldByName("PROVEEDOR").setInteger(7);
    ASSERT_TRUE(prov->graba());
    EXPECT_EQ(cuentaDesdeOtra(db().databaseName(), cuentaSql), 1) << "an empty supplier's code is one blank";
    prov->agregarClick();
    prov->datos()->fieldByName("PROVEEDOR").setInteger(7);
    prov->datos()->fieldByName("CODPROV").setString("X-1");
    ASSERT_TRUE(prov->graba());
    prov->datos()->locate("CODPROV", "X-1");
    prov->datos()->edit();
    prov->datos()->fieldByName("DESCUENTO").setDouble(5);
    ASSERT_TRUE(prov->graba());
    EXPECT_EQ(cuentaDesdeOtra(db().databaseName(),
                              QStringLiteral("select count(*) from %1 where CodArt = 'PZ-1' and Descuento = 5").arg(tabla("ARTIP_"))),
              1) << "the edit touched only its own row";
    prov->datos()->locate("CODPROV", " ");
    prov->borrarClick();
    EXPECT_EQ(cuentaDesdeOtra(db().databaseName(), cuentaSql), 0) << "a delete is kept at once";
    EXPECT_EQ(cuentaDesdeOtra(db().databaseName(),
                              QStringLiteral("select count(*) from %1 where CodArt = 'PZ-1'").arg(tabla("ARTIP_"))),
              1);
}

TEST_F(ArticuloCatalogo, laDescripcionPorPaisYLasComisionesSeGuardanAlMomento)
{
    for (const char* t : {"ARTDP_", "FCOMI_"}) ejecuta(QStringLiteral("delete from %1").arg(tabla(t)));
    derecho(kModificar, "Si");
    TdArticC p;
    p.show();
    SateliteArticulo* pais = p.satelite("Descripción por País");
    ASSERT_NE(pais, nullptr);
    pais->agregarClick();
    pais->datos()->fieldByName("PAIS").setInteger(52);
    pais->datos()->fieldByName("NOMBRE").setString("ANCLA PARA CONCRETO");
    ASSERT_TRUE(pais->graba());
    EXPECT_EQ(cuentaDesdeOtra(db().databaseName(),
                              QStringLiteral("select count(*) from %1 where CodArt = 'PZ-1' and Pais = 52 and Estado = 0 "
                                             "and Municipio = 0 and Poblacion = 0 and Colonia = 0").arg(tabla("ARTDP_"))),
              1);
    SateliteArticulo* comisiones = p.satelite("Financiera");
    ASSERT_NE(comisiones, nullptr);
    for (const char* c : {"PZ-2", "PZ-3"}) {
        comisiones->agregarClick();
        comisiones->datos()->fieldByName("CODARTCOMI").setString(c);
        ASSERT_TRUE(comisiones->graba());
    }
    comisiones->datos()->locate("CODARTCOMI", "PZ-2");
    comisiones->datos()->edit();
    comisiones->datos()->fieldByName("CODARTCOMI").setString("PZ-9");
    ASSERT_TRUE(comisiones->graba());
    EXPECT_EQ(cuentaDesdeOtra(db().databaseName(), QStringLiteral("select count(*) from %1 where CodArt = 'PZ-1' and "
                                                                  "CodArtComi in ('PZ-3', 'PZ-9')").arg(tabla("FCOMI_"))),
              2) << "replacing one commission article keeps the other";
}

TEST_F(ArticuloCatalogo, sinElDerechoDeModificarLosSatelitesSoloSeConsultan)
{
    ejecuta(QStringLiteral("delete from %1").arg(tabla("ARTPR_")));
    ejecuta(QStringLiteral("insert into %1 (CodArt, Tipo, Precio) values ('PZ-1', 1, 9)").arg(tabla("ARTPR_")));
    TdArticC p;
    p.show();
    SateliteArticulo* precios = p.satelite("Precios");
    ASSERT_NE(precios, nullptr);
    EXPECT_EQ(precios->datos()->recordCount(), 1);
    EXPECT_FALSE(precios->bAgregar->isEnabled());
    EXPECT_FALSE(precios->bBorrar->isEnabled());
    precios->agregarClick();
    precios->borrarClick();
    EXPECT_FALSE(precios->datos()->puedeModificar());
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where CodArt = 'PZ-1'").arg(tabla("ARTPR_"))), 1);
}

TEST_F(ArticuloCatalogo, laFotoSaleDeLaCarpetaDeFotosCuandoNoHayUnaGuardada)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    QImage imagen(40, 30, QImage::Format_RGB32);
    imagen.fill(Qt::red);
    ASSERT_TRUE(imagen.save(carpeta.filePath("PZ-2.jpg"), "JPG"));
    const QString antes = instal.DirFotosArticulos;
    instal.DirFotosArticulos = carpeta.path();
    TdArticC p;
    p.show();
    EXPECT_TRUE(p.fFoto->pixmap().isNull()) << "PZ-1 has no photo";
    p.vRecNextClick();
    EXPECT_FALSE(p.fFoto->pixmap().isNull());
    p.vRecNextClick();
    EXPECT_TRUE(p.fFoto->pixmap().isNull()) << "the previous article's photo is not kept";
    instal.DirFotosArticulos = antes;
}

TEST_F(ArticuloCatalogo, soloLasClasificacionesConNombreSeMuestran)
{
    const QString antes = instal.Clasific02;
    instal.Clasific02 = QStringLiteral("Marca");
    struct Restaura {
        QString valor;
        ~Restaura() { instal.Clasific02 = valor; }
    } restaura{antes};
    TdArticC p;
    p.resize(1366, 768);
    p.show();
    QWidget* clas2 = p.control("vClasif02");
    QWidget* clas1 = p.control("vClasif01");
    p.muestraPagina("Clasif. y Caracts.");
    EXPECT_TRUE(clas2->isVisibleTo(&p));
    EXPECT_FALSE(clas1->isVisibleTo(&p));
    EXPECT_FALSE(p.control("vCarac01")->parentWidget()->isVisibleTo(&p)) << "no characteristic named";
    const QString png = qEnvironmentVariable("VALDRIK_CAPTURA");
    if (!png.isEmpty()) {
        for (const QString& item : p.itemsVisibles()) {
            p.muestraPagina(item);
            p.grab().save(png + QLatin1Char('-') + QString(item).remove(QLatin1Char(' ')).remove(QLatin1Char('.')) +
                          QStringLiteral(".png"));
        }
    }
}

// Each code box opens its catalogue's look-up by its button or F9: taking a row puts the
// code in the box and the name in its label and counts as a change; Esc leaves both.
TEST_F(ArticuloCatalogo, lasBusquedasDeLosCamposPonenCodigoYNombre)
{
    derecho(kModificar, "Si");
    derecho(kStatus, "Si");
    generaTablas({"UNIDA_", "CLASI_", "CARA3_", "TIPAR_", "STATS_"});
    for (const char* t : {"UNIDA_", "CLASI_", "CARA3_", "TIPAR_", "STATS_"}) {
        ejecuta(QStringLiteral("delete from %1").arg(tabla(t)));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Corto) values (4, 'PRIMERO', 'P')").arg(tabla(t)));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Corto) values (7, 'SEGUNDO %2', 'S')")
                    .arg(tabla(t), QLatin1String(t)));
    }
    struct Caso {
        const char* caja;
        const char* etiqueta;
        const char* tabla;
        bool tecla;  // F9 instead of the button
    };
    const Caso casos[] = {{"vUniAdq", "vUniAdqNom", "UNIDA_", false},
                          {"vUniVta", "vUniVtaNom", "UNIDA_", true},
                          {"vClasif01", "vClasif01Nom", "CLASI_", false},
                          {"vCarac03", "vCarac03Nom", "CARA3_", true},
                          {"vTipoArt", "vTipoArtNom", "TIPAR_", false},
                          {"cxStatus", "cxLStatus", "STATS_", false},
                          {"cxCCEUnidadUtilizar", nullptr, "UNIDA_", false}};
    TdArticC p;
    p.show();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caja);
        p.presentaDatos();
        auto* caja = qobject_cast<EditNumerico*>(p.control(QLatin1String(c.caja)));
        ASSERT_NE(caja, nullptr);
        auto* etiqueta = c.etiqueta ? p.findChild<QLabel*>(QLatin1String(c.etiqueta)) : nullptr;
        if (c.etiqueta) {
            ASSERT_NE(etiqueta, nullptr);
        }
        const double antes = caja->valor();
        const QString nombreAntes = etiqueta ? etiqueta->text() : QString();
        auto abre = [&](bool tomar) {
            bool visto = false;
            QTimer::singleShot(0, [&] {
                auto* d = qobject_cast<TdSelFrame*>(QApplication::activeModalWidget());
                if (!d) return;
                visto = true;
                d->modelo()->fetchMore({});
                int fila = -1;
                for (int f = 0; f < d->modelo()->rowCount(); ++f)
                    if (d->modelo()->valor(f, d->declaracion().campoCodigo).toInt() == 7) fila = f;
                if (tomar && fila >= 0) {
                    d->grid()->vista()->setCurrentIndex(d->modelo()->index(fila, 0));
                    d->sbTomarClick();
                }
                if (d->isVisible()) d->EscExecute();
            });
            if (c.tecla) {
                caja->setFocus();
                QTest::keyClick(caja, Qt::Key_F9);
            } else {
                caja->boton()->pulsa();
            }
            EXPECT_TRUE(visto) << "no look-up was shown";
        };
        abre(false);
        EXPECT_EQ(caja->valor(), antes) << "Esc changes nothing";
        if (etiqueta) {
            EXPECT_EQ(etiqueta->text(), nombreAntes);
        }
        abre(true);
        EXPECT_EQ(caja->valor(), 7);
        if (etiqueta) {
            EXPECT_EQ(etiqueta->text(), QStringLiteral("SEGUNDO ") + QLatin1String(c.tabla));
        }
        EXPECT_TRUE(p.bGrabar->isEnabled());
        EXPECT_EQ(p.accion(), "MODIFICANDO");
    }
}

// With the outside article service in use, a save mirrors the stored article; a service
// that cannot be reached is told to the user and the article stays saved.
TEST_F(ArticuloCatalogo, grabarEnviaElArticuloAlServicioExternoYUnaCaidaNoDeshaceNada)
{
    derecho(kModificar, "Si");
    IniFile(ini).WriteString(EmpresaActual, QStringLiteral("Integración Cardova"), QStringLiteral("Si"));
    struct Restaura {
        bool activo;
        QString url;
        ~Restaura()
        {
            instal.cardovaActivo = activo;
            instal.cardovaUrl = url;
        }
    } restaura{instal.cardovaActivo, instal.cardovaUrl};
    instal.cardovaActivo = true;
    TdArticC p;
    p.show();
    {
        ServicioFalso s(200, R"({"EstatusDeOperacion":true})");
        instal.cardovaUrl = s.url();
        teclea(p, "vPrecPub", "20");
        p.bGrabarClick();
        EXPECT_EQ(s.atendidas(), 1);
        EXPECT_NE(s.peticion().find("\"Clave\":\"PZ-1\""), std::string::npos) << s.peticion();
        EXPECT_FALSE(mensajes.contiene("Cardova"));
    }
    QString caido;
    {
        ServicioFalso s(200);
        caido = s.url();
    }
    instal.cardovaUrl = caido;
    teclea(p, "vPrecPub", "31.5");
    p.bGrabarClick();
    EXPECT_TRUE(mensajes.contiene("Hubo un problema al actualizar Cardova, intentar mas tarde: 22176 - "));
    EXPECT_NEAR(articuloGuardado("PZ-1").value("PRECIO").toDouble(), 31.5, 1e-9);
    EXPECT_EQ(p.accion(), "CONSULTANDO");
}

// The container assignment is written by the article's "Grabar" in the same unit (a
// refused location write leaves no container row) and removed by its "Borrar".
TEST_F(ArticuloCatalogo, elContenedorSeGrabaYSeBorraConElArticulo)
{
    derecho(kModificar, "Si");
    derecho(kUbicacion, "Si");
    IniFile(ini).WriteString(EmpresaActual, QStringLiteral("Contenedores para Recolectores"), QStringLiteral("Si"));
    generaTablas({"MCBAD_", "CLIEN_", "DIREC_"});
    ejecuta(QStringLiteral("delete from %1").arg(tabla("MCBAD_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (5, 1, 'RECICLADORA DEL NORTE')")
                .arg(tabla("CLIEN_")));
    auto contenedor = [&] {
        return fila(QStringLiteral("select * from %1 where CodArt = 'PZ-1'").arg(tabla("MCBAD_")));
    };
    TdArticC p;
    p.show();
    EXPECT_TRUE(p.itemsVisibles().contains("Datos del Contenedor"));
    p.muestraPagina("Datos del Contenedor");
    EXPECT_EQ(p.paginaActual(), "Datos del Contenedor");
    ASSERT_NE(p.cxConCliente, nullptr);
    QList<QCheckBox*> dias;
    for (QCheckBox* c : p.findChildren<QCheckBox*>())
        if (QStringList{"Domingo", "Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sábado"}.contains(c->text()))
            dias << c;
    ASSERT_EQ(dias.size(), 7);

    // a save that fails part way leaves no container row either
    ejecuta(QStringLiteral("create exception NO_UBICA 'ubicacion bloqueada'"));
    ejecuta(QStringLiteral("create trigger T_NO_UBICA for %1 before update as begin "
                           "if (old.Nombre = 'ANCLA NUEVA') then exception NO_UBICA; end")
                .arg(tabla("ARTIC_")));
    p.cxConCliente->setValor(5);
    p.cxConCapacidad->setValor(120.5);
    dias[1]->setChecked(true);
    dias[4]->setChecked(true);
    p.cxConRuta->setValor(3);
    EXPECT_TRUE(p.bGrabar->isEnabled());
    p.vNombre->setText("ANCLA NUEVA");
    p.bGrabarClick();
    EXPECT_TRUE(mensajes.contiene("ubicacion bloqueada"));
    EXPECT_TRUE(contenedor().isEmpty());

    p.vNombre->setText("ANCLA");
    p.bGrabarClick();
    QVariantMap c = contenedor();
    EXPECT_EQ(c.value("CLIPRO").toInt(), 5);
    EXPECT_EQ(c.value("DIAREC").toString(), "0100100");
    EXPECT_NEAR(c.value("CAPACIDAD").toDouble(), 120.5, 1e-9);
    EXPECT_EQ(c.value("RUTA").toInt(), 3);
    EXPECT_EQ(p.cxConNomCliente->text(), "RECICLADORA DEL NORTE") << "shown again from the stored row";
    const QString png = qEnvironmentVariable("VALDRIK_CAPTURA");
    if (!png.isEmpty()) {
        p.resize(1366, 768);
        p.grab().save(png + QStringLiteral("-Contenedor.png"));
    }

    // a change addresses the stored row by its customer
    p.cxConCapacidad->setValor(80);
    dias[1]->setChecked(false);
    p.bGrabarClick();
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("MCBAD_"))), 1);
    c = contenedor();
    EXPECT_NEAR(c.value("CAPACIDAD").toDouble(), 80, 1e-9);
    EXPECT_EQ(c.value("DIAREC").toString(), "0000100");

    mensajes.responde(::mensajes::Si);
    p.vCodigo->setText("PZ-1");
    p.presentaDatos();
    p.bBorrarClick();
    EXPECT_TRUE(articuloGuardado("PZ-1").isEmpty());
    EXPECT_TRUE(contenedor().isEmpty());
}

// The kit grid values each component by the quantity and sums the quantity and the four
// values in its footer.
TEST_F(ArticuloCatalogo, losComponentesDelPaqueteMuestranSusTotalesYLaSuma)
{
    ejecuta(QStringLiteral("update %1 set Precio = 10, CtoPro = 4, CtoUlt = 5, CtoRep = 6 where Codigo = 'PZ-2'")
                .arg(tabla("ARTIC_")));
    ejecuta(QStringLiteral("update %1 set Precio = 100, CtoPro = 40, CtoUlt = 50, CtoRep = 60.5 where Codigo = 'PZ-3'")
                .arg(tabla("ARTIC_")));
    for (const auto& [art, cant] : {std::pair{"PZ-2", 2.0}, std::pair{"PZ-3", 0.25}})
        ejecuta(QStringLiteral("insert into %1 (Codigo, CodArt, Cantidad, Almacen) values ('PZ-1', '%2', %3, 1)")
                    .arg(tabla("PAQUE_"), QLatin1String(art))
                    .arg(cant));
    TdArticC p;
    p.show();
    SateliteArticulo* kit = p.satelite("Paquetes");
    ASSERT_NE(kit, nullptr);
    GridDatos* g = kit->grid();
    auto* m = qobject_cast<ModeloConjunto*>(g->vista()->model());
    ASSERT_NE(m, nullptr);
    struct Caso {
        const char* campo;
        const char* titulo;
        double suma;
        const char* texto;
    };
    for (const Caso& c : {Caso{"CANTIDAD", "Cant.", 2.25, "2.250"}, Caso{"TOTPRECIO", "T.Prec.", 45, "45.00"},
                          Caso{"TOTCTOPRO", "T.Cto.P.", 18, "18.00"}, Caso{"TOTCTOULT", "T.Cto.U.", 22.5, "22.50"},
                          Caso{"TOTCTOREP", "T.Cto.R.", 27.125, "27.13"}}) {
        SCOPED_TRACE(c.campo);
        const int col = m->columnaDeCampo(QLatin1String(c.campo));
        ASSERT_GE(col, 0);
        EXPECT_EQ(m->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString(), QString::fromUtf8(c.titulo));
        EXPECT_NEAR(g->valorResumen(col), c.suma, 1e-9);
        EXPECT_EQ(g->textoResumen(col), QLatin1String(c.texto));
    }
}

// The financing defaults are chosen from the interest tables and term types; a code the
// lists do not hold, or lists not read with the module off, keep what is stored.
TEST_F(ArticuloCatalogo, losDefaultsDeFinanciamientoSeEligenDeSusListas)
{
    derecho(kModificar, "Si");
    generaTablas({"FCINT_", "FTPPL_"});
    for (const char* t : {"FCINT_", "FTPPL_"}) {
        ejecuta(QStringLiteral("delete from %1").arg(tabla(t)));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (1, 'UNO')").arg(tabla(t)));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (2, 'DOS')").arg(tabla(t)));
    }
    ejecuta(QStringLiteral("update %1 set TblInteresDef = 2, TipoPlazoDef = 7 where Codigo = 'PZ-1'").arg(tabla("ARTIC_")));
    for (const bool modulo : {true, false}) {
        SCOPED_TRACE(modulo);
        IniFile(ini).WriteString(EmpresaActual, QStringLiteral("DODIVES"), modulo ? QStringLiteral("Si") : QStringLiteral("No"));
        TdArticC p;
        p.show();
        auto* interes = qobject_cast<QComboBox*>(p.control("cxFinInteresDef"));
        auto* plazo = qobject_cast<QComboBox*>(p.control("cxFinTipoPlazoDef"));
        ASSERT_NE(interes, nullptr);
        ASSERT_NE(plazo, nullptr);
        if (modulo) {
            ASSERT_EQ(interes->count(), 2);
            EXPECT_EQ(interes->currentText(), "2 - DOS");
            EXPECT_EQ(plazo->currentIndex(), -1) << "7 is not a term type";
            interes->setCurrentIndex(0);
            EXPECT_TRUE(p.bGrabar->isEnabled());
        } else {
            EXPECT_EQ(interes->count(), 0);
            p.vNombre->setText("ANCLA GRANDE");
        }
        p.bGrabarClick();
        const QVariantMap a = articuloGuardado("PZ-1");
        EXPECT_EQ(a.value("TBLINTERESDEF").toInt(), 1);
        EXPECT_EQ(a.value("TIPOPLAZODEF").toInt(), 7);
    }
}

// Takes, in the look-up that the next action opens, the row whose code is `codigo`
// (after searching `buscar` when given); an empty code closes it with Esc.
struct Elige {
    bool visto = false;
    void programa(const QString& codigo, const QString& buscar = QString())
    {
        visto = false;
        QTimer::singleShot(0, [this, codigo, buscar] {
            auto* d = qobject_cast<TdSelFrame*>(QApplication::activeModalWidget());
            if (!d) return;
            visto = true;
            if (!buscar.isEmpty() && d->buscador()) {
                d->buscador()->setText(buscar);
                d->sbBuscarClick();
            }
            int fila = -1;
            for (int f = 0; !codigo.isEmpty() && fila < 0; ++f) {
                if (f >= d->modelo()->rowCount()) {
                    if (!d->modelo()->canFetchMore({})) break;
                    d->modelo()->fetchMore({});
                    continue;
                }
                if (d->modelo()->valor(f, d->declaracion().campoCodigo).toString().trimmed() == codigo) fila = f;
            }
            if (fila >= 0) {
                d->grid()->vista()->setCurrentIndex(d->modelo()->index(fila, 0));
                d->sbTomarClick();
            }
            if (d->isVisible()) d->EscExecute();
        });
    }
};

// Every key a search gives, read to the end.
QStringList clavesListadas(TdSelFrame& d)
{
    while (d.modelo()->canFetchMore({})) d.modelo()->fetchMore({});
    QStringList l;
    for (int f = 0; f < d.modelo()->rowCount(); ++f) l << d.modelo()->valor(f, QStringLiteral("CODIGO")).toString().trimmed();
    return l;
}

// The SAT products catalog opens whole without being read whole, and words find keys by
// their description and by the key itself, in any letter case.
TEST_F(ArticuloCatalogo, laBusquedaDeClavesSatEncuentraPorPalabrasYPorClaveSinLeerTodoElCatalogo)
{
    const QString t = tabla("SATAR_");
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values ('ZX900011', 'Xiloquetz barra de acero')").arg(t));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values ('ZX900012', 'Xiloquetz tubo de cobre')").arg(t));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values ('ZX900013', 'Tubo XILOQUETZ de acero')").arg(t));
    ASSERT_GT(cuenta(QStringLiteral("select count(*) from %1").arg(t)), 50000) << "the company holds the SAT catalog";

    TdSelSat d(QStringLiteral("SATAR_"));
    d.setBaseDatos(db());
    d.show();
    EXPECT_GT(d.modelo()->rowCount(), 0);
    EXPECT_LE(d.modelo()->rowCount(), d.modelo()->tamanoPagina());
    EXPECT_FALSE(d.modelo()->todasLeidas()) << "the whole catalog is never read to open the list";

    struct Caso {
        const char* texto;
        QStringList claves;
    };
    const Caso casos[] = {
        {"xiloquetz", {"ZX900011", "ZX900012", "ZX900013"}},
        {"XILOQUETZ ACERO", {"ZX900011", "ZX900013"}},
        {"acero&xiloq tubo", {"ZX900013"}},
        {"zx9000", {"ZX900011", "ZX900012", "ZX900013"}},
        {"ZX900012", {"ZX900012"}},
        {"zx900012 cobre", {"ZX900012"}},
        {"zx900012 acero", {}},
        {"O'Brien", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        d.buscador()->setText(QString::fromUtf8(c.texto));
        d.sbBuscarClick();
        EXPECT_EQ(clavesListadas(d), c.claves);
    }
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();

    d.buscador()->setText("cobre xiloquetz");
    d.sbBuscarClick();
    ASSERT_EQ(d.modelo()->rowCount(), 1);
    const QString png = qEnvironmentVariable("VALDRIK_CAPTURA");
    if (!png.isEmpty()) {
        d.buscador()->setText("tornillo");
        d.sbBuscarClick();
        d.resize(1366, 768);
        d.grab().save(png + QStringLiteral("-SelSat.png"));
        d.buscador()->setText("cobre xiloquetz");
        d.sbBuscarClick();
    }
    d.grid()->vista()->setCurrentIndex(d.modelo()->index(0, 0));
    d.sbTomarClick();
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(d.seleccion, "ZX900012");
    EXPECT_EQ(d.FieldByName("NOMBRE").asString().trimmed(), "Xiloquetz tubo de cobre");
}

// The product, bill-of-lading product and hazardous-material boxes take their key from
// the SAT catalog's look-up, show its description, refuse a key the catalog does not
// hold (typed and left, or typed and saved) and keep the last good one.
TEST_F(ArticuloCatalogo, lasClavesSatSeEligenDeSuCatalogoYUnaClaveDesconocidaSeRechaza)
{
    derecho(kModificar, "Si");
    for (const char* c : {"ZX900011', 'Xiloquetz barra de acero", "ZX900012', 'Xiloquetz tubo de cobre"})
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values ('%2')").arg(tabla("SATAR_"), QLatin1String(c)));
    for (const char* c : {"ZX01', 'Xiloquetz inflamable", "ZX02', 'Xiloquetz corrosivo"})
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values ('%2')").arg(tabla("SATMP_"), QLatin1String(c)));
    struct Caso {
        const char* caja;
        const char* columna;
        const char* clave;
        const char* descripcion;
        const char* otraClave;
        const char* otraDescripcion;
    };
    const Caso casos[] = {
        {"cxSatAr", "CLAVESAT", "ZX900011", "Xiloquetz barra de acero", "ZX900012", "Xiloquetz tubo de cobre"},
        {"cxCaPoSatAr", "CAPOBIENESTRANSP", "ZX900012", "Xiloquetz tubo de cobre", "ZX900011", "Xiloquetz barra de acero"},
        {"cxCaPoClaveMaterialPeligroso", "CAPOCODMATPEL", "ZX01", "Xiloquetz inflamable", "ZX02", "Xiloquetz corrosivo"},
    };
    TdArticC p;
    p.show();
    auto* satAr = p.findChild<QLabel*>("cxSatArNom");
    ASSERT_NE(satAr, nullptr);
    EXPECT_EQ(satAr->text(), "No existe en el catálogo") << "the stored key shows its description";
    Elige elige;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caja);
        auto* caja = qobject_cast<EditBusqueda*>(p.control(QLatin1String(c.caja)));
        ASSERT_NE(caja, nullptr);
        auto* etiqueta = p.findChild<QLabel*>(QLatin1String(c.caja) + QStringLiteral("Nom"));
        ASSERT_NE(etiqueta, nullptr);
        const QString antes = caja->text();

        elige.programa(QString(), QStringLiteral("xiloquetz"));
        caja->setFocus();
        QTest::keyClick(caja, Qt::Key_F9);
        EXPECT_TRUE(elige.visto) << "F9 opens the look-up";
        EXPECT_EQ(caja->text(), antes) << "Esc changes nothing";

        elige.programa(QLatin1String(c.clave), QStringLiteral("xiloquetz"));
        caja->pulsaBoton();
        EXPECT_TRUE(elige.visto);
        EXPECT_EQ(caja->text(), QLatin1String(c.clave));
        EXPECT_EQ(etiqueta->text(), QString::fromUtf8(c.descripcion));
        EXPECT_TRUE(p.bGrabar->isEnabled());

        mensajes.limpia();
        caja->setText(QStringLiteral("ZX999999"));
        EXPECT_FALSE(p.validaClaveSat(caja));
        EXPECT_TRUE(mensajes.contiene(QStringLiteral("La clave \"ZX999999\" no existe en el")))
            << mensajes.textos().join('\n').toStdString();
        EXPECT_EQ(caja->text(), QLatin1String(c.clave)) << "the last good key comes back";
        EXPECT_EQ(etiqueta->text(), QString::fromUtf8(c.descripcion));

        caja->clear();
        QTest::keyClicks(caja, QString::fromLatin1(c.otraClave).toLower());
        EXPECT_EQ(caja->text(), QLatin1String(c.otraClave));
        EXPECT_TRUE(p.validaClaveSat(caja)) << "keys are typed in capitals";
        EXPECT_EQ(etiqueta->text(), QString::fromUtf8(c.otraDescripcion));
    }
    mensajes.limpia();
    p.bGrabarClick();
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();
    QVariantMap a = articuloGuardado("PZ-1");
    for (const Caso& c : casos) EXPECT_EQ(a.value(QLatin1String(c.columna)).toString().trimmed(), QLatin1String(c.otraClave));

    // a key typed and saved without leaving its box is checked by the save itself
    auto* mp = qobject_cast<EditBusqueda*>(p.control("cxCaPoClaveMaterialPeligroso"));
    mp->setText("ZX77");
    p.bGrabarClick();
    EXPECT_TRUE(mensajes.contiene(QStringLiteral("La clave \"ZX77\" no existe en el Catálogo de Materiales Peligrosos")));
    EXPECT_EQ(articuloGuardado("PZ-1").value("CAPOCODMATPEL").toString().trimmed(), "ZX02");
    EXPECT_EQ(p.paginaActual(), "Carta Porte");
    mp->clear();
    EXPECT_TRUE(p.validaClaveSat(mp)) << "the hazardous-material key may be left empty";
    p.bGrabarClick();
    EXPECT_TRUE(articuloGuardado("PZ-1").value("CAPOCODMATPEL").toString().trimmed().isEmpty());

    p.vRecNextClick();
    p.vRecFirstClick();
    EXPECT_EQ(satAr->text(), "Xiloquetz tubo de cobre");
    const QString png = qEnvironmentVariable("VALDRIK_CAPTURA");
    if (!png.isEmpty()) {
        p.resize(1366, 768);
        p.muestraPagina("CFDI");
        p.grab().save(png + QStringLiteral("-ClavesSatCFDI.png"));
        p.muestraPagina("Carta Porte");
        mp->setText("0004");
        p.validaClaveSat(mp);
        p.grab().save(png + QStringLiteral("-ClavesSatCartaPorte.png"));
    }
}

// Each code cell of the satellite grids opens its catalog's look-up: on a row being
// added, and on a stored row from the grid (F9 where the grid has it, else the cell's
// button). Esc leaves the cell alone; a take writes the code and its name into the row,
// and the posted row is stored with that code (a stored row moves to it).
TEST_F(ArticuloCatalogo, lasCeldasDeCodigoDeLosSatelitesSeLlenanDesdeSuBusquedaYSeGraban)
{
    derecho(kModificar, "Si");
    generaTablas({"FCOMI_"});
    for (const char* t : {"ARTIP_", "ARTIE_", "ARTPR_", "ARTDP_", "ARTCL_", "FCOMI_"})
        ejecuta(QStringLiteral("delete from %1").arg(tabla(t)));
    for (const auto& [n, nombre] : {std::pair{7, "SIETE"}, std::pair{8, "OCHO"}}) {
        ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (%2, 0, 'PROVEEDOR %3')")
                    .arg(tabla("PROVE_")).arg(n).arg(QLatin1String(nombre)));
        ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (%2, 0, 'CLIENTE %3')")
                    .arg(tabla("CLIEN_")).arg(n).arg(QLatin1String(nombre)));
        ejecuta(QStringLiteral("insert into %1 (Tipo, Nombre) values (%2, 'MAYOREO %3')")
                    .arg(tabla("TPREC_")).arg(n).arg(QLatin1String(nombre)));
        ejecuta(QStringLiteral("insert into %1 (Pais, Estado, Municipio, Poblacion, Colonia, Nombre) values "
                               "(%2, 0, 0, 0, 0, 'PAIS %3')")
                    .arg(tabla("CNTRY_")).arg(n).arg(QLatin1String(nombre)));
    }
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (7, 'ALMACEN SIETE')").arg(tabla("ALMAC_")));
    struct Paso {
        const char* codigo;  // nullptr: no such step
        const char* buscar;
        const char* nombre;  // nullptr: the cell has no name beside it
    };
    struct Caso {
        const char* item;
        const char* campo;
        Paso nuevo;    // on a row being added
        Paso cambio;   // then on that row, stored, from the grid
        bool f9;
        const char* tabla;
        const char* articulo;
        const char* extra;  // another key column a new row needs, "COLUMNA=valor"
    };
    const Caso casos[] = {
        {"Proveedores", "PROVEEDOR", {"7", "", "PROVEEDOR SIETE"}, {"8", "", "PROVEEDOR OCHO"}, true, "ARTIP_", "CODART", ""},
        {"Equivalencias", "PROVEEDOR", {"7", "", "PROVEEDOR SIETE"}, {"8", "", "PROVEEDOR OCHO"}, true, "ARTIE_", "CODART", ""},
        {"Paquetes", "CODART", {"PZ-2", "BROCA", "BROCA"}, {"PZ-3", "CLAVO", "CLAVO"}, true, "PAQUE_", "CODIGO", ""},
        {"Paquetes", "ALMACEN", {nullptr, "", nullptr}, {"7", "", nullptr}, false, "PAQUE_", "CODIGO", ""},
        {"Precios", "TIPO", {"7", "", "MAYOREO SIETE"}, {"8", "", "MAYOREO OCHO"}, true, "ARTPR_", "CODART", ""},
        {"Descripción por País", "PAIS", {"7", "", "PAIS SIETE"}, {"8", "", "PAIS OCHO"}, false, "ARTDP_", "CODART", ""},
        {"Artículo por Cliente", "PROVEEDOR", {"7", "", "CLIENTE SIETE"}, {"8", "", "CLIENTE OCHO"}, false, "ARTCL_",
         "CODART", "CODPROV=C-7"},
        {"Financiera", "CODARTCOMI", {"PZ-3", "CLAVO", "CLAVO"}, {"PZ-2", "BROCA", "BROCA"}, false, "FCOMI_", "CODART", ""},
    };
    TdArticC p;
    p.show();
    ASSERT_EQ(p.vCodigo->text(), "PZ-1");
    Elige elige;
    auto guardados = [&](const Caso& c, const char* codigo) {
        return cuenta(QStringLiteral("select count(*) from %1 where %2 = 'PZ-1' and %3 = '%4'")
                          .arg(tabla(c.tabla), QLatin1String(c.articulo), QLatin1String(c.campo), QLatin1String(codigo)));
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.item) + " " + c.campo);
        p.muestraPagina(QString::fromUtf8(c.item));
        SateliteArticulo* s = p.satelite(QString::fromUtf8(c.item));
        ASSERT_NE(s, nullptr);
        const QString campo = QLatin1String(c.campo);
        EXPECT_TRUE(s->tieneBusqueda(campo));
        EXPECT_EQ(s->busquedaConF9(campo), c.f9);
        auto revisa = [&](const Paso& paso) {
            EXPECT_TRUE(elige.visto) << "no look-up was shown";
            EXPECT_EQ(s->datos()->fieldByName(campo).asString().trimmed(), QLatin1String(paso.codigo));
            if (paso.nombre) {
                EXPECT_EQ(s->datos()->fieldByName(QStringLiteral("NOMBREUNIDO")).asString().trimmed(),
                          QLatin1String(paso.nombre));
            }
            ASSERT_TRUE(s->graba()) << mensajes.textos().join('\n').toStdString();
            EXPECT_EQ(guardados(c, paso.codigo), 1);
        };

        if (c.nuevo.codigo) {
            s->agregarClick();
            ASSERT_TRUE(s->datos()->editando());
            elige.programa(QString(), QLatin1String(c.nuevo.buscar));
            EXPECT_FALSE(s->buscaCelda(campo));
            EXPECT_TRUE(elige.visto);
            EXPECT_TRUE(s->datos()->fieldByName(campo).isNull()) << "Esc leaves the cell";
            elige.programa(QLatin1String(c.nuevo.codigo), QLatin1String(c.nuevo.buscar));
            EXPECT_TRUE(s->buscaCelda(campo));
            if (*c.extra) {
                const QStringList e = QString::fromLatin1(c.extra).split('=');
                s->datos()->fieldByName(e[0]).setString(e[1]);
            }
            revisa(c.nuevo);
        }

        auto* m = qobject_cast<ModeloConjunto*>(s->grid()->vista()->model());
        ASSERT_NE(m, nullptr);
        const int col = m->columnaDeCampo(campo);
        ASSERT_GE(col, 0);
        ASSERT_GE(s->datos()->recNo(), 1);
        const QModelIndex celda = m->index(s->datos()->recNo() - 1, col);
        QTableView* vista = s->grid()->vista();
        vista->setCurrentIndex(celda);
        auto abre = [&] {
            if (c.f9) {
                vista->setFocus();
                QTest::keyClick(vista, Qt::Key_F9);
                return;
            }
            vista->edit(celda);
            QWidget* editor = vista->indexWidget(celda);
            ASSERT_NE(editor, nullptr) << "the code cell is editable";
            auto* boton = editor->findChild<QToolButton*>();
            ASSERT_NE(boton, nullptr) << "the code cell carries a button";
            boton->click();
        };
        const QVariant antes = s->datos()->fieldByName(campo).valor();
        elige.programa(QString(), QLatin1String(c.cambio.buscar));
        abre();
        EXPECT_TRUE(elige.visto);
        EXPECT_EQ(s->datos()->fieldByName(campo).valor(), antes) << "Esc leaves the cell";
        elige.programa(QLatin1String(c.cambio.codigo), QLatin1String(c.cambio.buscar));
        abre();
        revisa(c.cambio);
        if (c.nuevo.codigo) EXPECT_EQ(guardados(c, c.nuevo.codigo), 0) << "the stored row moved";
    }
    const QString png = qEnvironmentVariable("VALDRIK_CAPTURA");
    if (!png.isEmpty()) {
        p.resize(1366, 768);
        p.muestraPagina("Paquetes");
        p.grab().save(png + QStringLiteral("-CeldasPaquetes.png"));
    }
}

// "Agregar" on a satellite puts the new row in its grid with the grid standing on it; the
// code cell's look-up fills that row, and moving to another row stores it.
TEST_F(ArticuloCatalogo, agregarEnUnSateliteMuestraLaFilaNuevaYAlDejarlaSeGraba)
{
    derecho(kModificar, "Si");
    ejecuta(QStringLiteral("delete from %1").arg(tabla("ARTIP_")));
    for (const auto& [n, nombre] : {std::pair{7, "SIETE"}, std::pair{8, "OCHO"}})
        ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (%2, 0, 'PROVEEDOR %3')")
                    .arg(tabla("PROVE_")).arg(n).arg(QLatin1String(nombre)));
    ejecuta(QStringLiteral("insert into %1 (CodArt, Proveedor, CodProv) values ('PZ-1', 8, ' ')").arg(tabla("ARTIP_")));
    TdArticC p;
    p.show();
    p.muestraPagina("Proveedores");
    SateliteArticulo* s = p.satelite("Proveedores");
    ASSERT_NE(s, nullptr);
    auto* m = qobject_cast<ModeloConjunto*>(s->grid()->vista()->model());
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->rowCount(), 1);
    const int codigo = m->columnaDeCampo("PROVEEDOR");
    const int nombre = m->columnaDeCampo("NOMBREUNIDO");
    const QString guardados =
        QStringLiteral("select count(*) from %1 where CodArt = 'PZ-1' and Proveedor = 7").arg(tabla("ARTIP_"));

    QTest::mouseClick(s->bAgregar, Qt::LeftButton);
    ASSERT_EQ(m->rowCount(), 2) << "the new row shows";
    EXPECT_EQ(s->grid()->filaActual(), 1);
    EXPECT_TRUE(m->data(m->index(1, codigo)).toString().isEmpty());
    EXPECT_TRUE(m->flags(m->index(1, codigo)) & Qt::ItemIsEditable);
    EXPECT_EQ(m->data(m->index(0, nombre)).toString(), "PROVEEDOR OCHO");

    QTableView* vista = s->grid()->vista();
    vista->setCurrentIndex(m->index(1, codigo));
    vista->setFocus();
    Elige elige;
    elige.programa(QStringLiteral("7"));
    QTest::keyClick(vista, Qt::Key_F9);
    EXPECT_TRUE(elige.visto) << "no look-up was shown";
    EXPECT_EQ(m->data(m->index(1, codigo)).toString(), "7");
    EXPECT_EQ(m->data(m->index(1, nombre)).toString(), "PROVEEDOR SIETE");
    EXPECT_EQ(s->datos()->estado(), ConjuntoDatos::Estado::Insertando);
    EXPECT_EQ(cuentaDesdeOtra(db().databaseName(), guardados), 0);
    const QString png = qEnvironmentVariable("VALDRIK_CAPTURA");
    if (!png.isEmpty()) {
        p.resize(1366, 768);
        p.grab().save(png + QStringLiteral("-FilaNuevaProveedores.png"));
    }

    mensajes.limpia();
    s->grid()->setFilaActual(0);  // moving off the new row stores it
    EXPECT_EQ(s->datos()->estado(), ConjuntoDatos::Estado::Navegando);
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();
    EXPECT_EQ(cuentaDesdeOtra(db().databaseName(), guardados), 1);
    ASSERT_EQ(m->rowCount(), 2) << "the stored row is the one shown, not a second";
    EXPECT_EQ(m->data(m->index(1, codigo)).toString(), "7");
    EXPECT_EQ(m->data(m->index(1, nombre)).toString(), "PROVEEDOR SIETE");
    EXPECT_EQ(s->grid()->filaActual(), 0);
}

// Without "Modificar Artículos" the satellite grids only show their rows: no code cell
// opens a look-up, by F9 or otherwise, and the stored row stays as it was.
TEST_F(ArticuloCatalogo, sinDerechoLasCeldasDeCodigoNoAbrenBusqueda)
{
    derecho(kModificar, "No");
    ejecuta(QStringLiteral("delete from %1").arg(tabla("ARTIP_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (7, 0, 'PROVEEDOR SIETE')").arg(tabla("PROVE_")));
    ejecuta(QStringLiteral("insert into %1 (CodArt, Proveedor, CodProv) values ('PZ-1', 7, ' ')").arg(tabla("ARTIP_")));
    TdArticC p;
    p.show();
    p.muestraPagina("Proveedores");
    SateliteArticulo* s = p.satelite("Proveedores");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->datos()->recordCount(), 1);
    auto* m = qobject_cast<ModeloConjunto*>(s->grid()->vista()->model());
    ASSERT_NE(m, nullptr);
    const QModelIndex celda = m->index(0, m->columnaDeCampo("PROVEEDOR"));
    EXPECT_FALSE(m->flags(celda) & Qt::ItemIsEditable);
    Elige elige;
    elige.programa(QStringLiteral("7"));
    EXPECT_FALSE(s->buscaCelda("PROVEEDOR"));
    s->grid()->vista()->setCurrentIndex(celda);
    s->grid()->vista()->setFocus();
    QTest::keyClick(s->grid()->vista(), Qt::Key_F9);
    QCoreApplication::processEvents();
    EXPECT_FALSE(elige.visto) << "a look-up was shown";
    EXPECT_FALSE(s->datos()->editando());
}

}  // namespace
