// The article catalogue screen over copies of the template company: what each user may
// change and delete, saves that keep what other modules store in the row, a save that
// fails part way leaving nothing, and re-coding that is all or nothing.
#include "EmpresaObjetosDatos.h"
#include "platform/widgets/EditNumerico.h"
#include "platform/widgets/EditTexto.h"
#include "platform/dataset/ConjuntoDatos.h"
#include "screens/SatelitesArticulo.h"
#include "screens/TdArticC.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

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

}  // namespace
