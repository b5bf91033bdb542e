// The helper's selections driven through the real look-up dialogs on a copy of the
// template company: what a take, an Esc and a multiple take leave in the members.
#include "EmpresaObjetosDatos.h"

#include "dialogs/TdSelFrame.h"
#include "helpers/Vldponenombres.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/ModeloConsulta.h"
#include "runtime/RegistroClases.h"

#include <QApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTimer>
#include <functional>
#include <map>

namespace {

// The maintenance screen "Agregar" would open: only its existence matters here.
const bool mantenimientoRegistrado = [] {
    if (RegistroClases::instancia().existeClase(QStringLiteral("TdGirosC"))) return true;
    return RegistroClases::instancia().registraClase(QStringLiteral("TdGirosC"), [](QObject* p) -> QObject* {
        return new QDialog(qobject_cast<QWidget*>(p));
    });
}();

// What the catalog list asks of each one-line selection: table code, caption, multiple,
// the member that also keeps the code ("" none), and the supplies copy under usaInsumos.
struct Esperado {
    const char* tabla;
    const char* titulo;
    bool multiple;
    const char* miembro;
    bool insumos;
};

const std::map<std::string, Esperado>& esperados()
{
    static const std::map<std::string, Esperado> m = [] {
        std::map<std::string, Esperado> e = {
            {"buscaUsos", {"USOSC_", "Usos", false, "uso", false}},
            {"buscaProfesion", {"PROFE_", "Profesión", false, "profesion", false}},
            {"buscaDeptoEmp", {"DEPEM_", "Departamentos", false, "deptoEmp", false}},
            {"buscaCenCos", {"CENCO_", "Centros de Costo", false, "cenCos", false}},
            {"buscaPuesto", {"PUEEM_", "Puesto", false, "puesto", false}},
            {"buscaStatus", {"STATS_", "Estado/Status", false, "status", false}},
            {"buscaCierreCobranza", {"CIECO_", "Cierre Cobranza", false, "status", false}},
            {"buscaGranja", {"ACUGR_", "Granja Acuícola", false, "granja", false}},
            {"buscaRGranja", {"RGRAN_", "Granja", false, "granja", false}},
            {"buscaOrigenLarva", {"AORIL_", "Origen de Larva", false, "origenLarva", false}},
            {"buscaGastos", {"LVTGA_", "Tipos de Gastos", false, "tipo", false}},
            {"buscaConcEntrada", {"CENTR_", "Conceptos de Entrada", false, "concEntrada", true}},
            {"buscaConcSalida", {"CSALI_", "Conceptos de Salida", false, "concSalida", true}},
            {"buscaEngConcEntrada", {"ECONE_", "Conceptos de Entrada a Lote", false, "engConcEntrada", false}},
            {"buscaEngConcSalida", {"ECONS_", "Conceptos de Salida de Lote", false, "engConcSalida", false}},
            {"buscaNivelEstudios", {"NESTU_", "Nivel de Estudios", false, "nivelEstudios", false}},
            {"buscaOcupacionCte", {"COCUP_", "Ocupación Cliente", false, "ocupacionCte", false}},
            {"buscaTipoLicencia", {"TLICC_", "Tipo de Licencia", false, "tipoLicencia", false}},
            {"buscaTipoInmueble", {"TINMU_", "Tipo Vivienda", false, "tipoInmueble", false}},
            {"buscaProcedenciaGar", {"GARPR_", "Procedencia Artículo", false, "procedenciaGar", false}},
            {"buscaTipoCuentaBancaria", {"TIPCB_", "Tipo Cuenta Bancaria", false, "tipoCuentaBancaria", false}},
            {"buscaTipoID", {"TIPID_", "Tipo Identificación", false, "tipoID", false}},
            {"buscaOxxoTiendas", {"OXXOT_", "Tiendas/Plazas Oxxo", false, "", false}},
            {"buscaCondicionesPago", {"CONDP_", "Condiciones de Pago", false, "", false}},
            {"buscaCondicionesEntrega", {"CONDE_", "Condiciones de Entrega", false, "", false}},
            {"buscaContabilidadCategoriaFlujoEfectivo", {"COCFL_", "Categoria Flujo Efectivo", false, "", false}},
            {"selecContabilidadCategoriaFlujoEfectivo", {"COCFL_", "Categoria Flujo Efectivo", true, "", false}},
            {"buscaTipoTarifa", {"TRNTT_", "Tipos de Tarifas", false, "", false}},
            {"buscaFabricanteEquipo", {"TRNFA_", "Fabricante", false, "", false}},
            {"buscaMarcaEquipo", {"TRNMA_", "Marca", false, "", false}},
            {"buscaTipoEquipo", {"TRNTE_", "Tipo de Equipo", false, "", false}},
            {"buscaStatusEquipo", {"TRNSE_", "Status de Equipo", false, "", false}},
            {"buscaCatEquipo", {"TRNCE_", "Categoría de Equipo", false, "", false}},
            {"buscaTipoCategoria", {"TRNCE_", "Tipos de Categoría", false, "", false}},
            {"buscaColorEquipo", {"TRNCL_", "Color de Equipo", false, "", false}},
            {"buscaTipoFormasPago", {"TRNTF_", "Tipos de Formas de Pago", false, "", false}},
            {"buscaTipoTarjeta", {"TRNTJ_", "Tipos de Tarjeta", false, "", false}},
            {"buscaTipoEvento", {"EVTIP_", "Tipos de Evento", false, "", false}},
            {"buscaEngTipoLote", {"ETIPL_", "Tipos de Lote", false, "", false}},
            {"buscaEngCausaMuerte", {"ECOMU_", "Causas de Muerte", false, "", false}},
            {"buscaRRngLiqEncab", {"RLENC_", "Rangos para Liquidación", true, "", false}},
            {"buscaFinMotivCan", {"FMOCA_", "Motivos Cancelación", false, "", false}},
            {"selecFinMotivCan", {"FMOCA_", "Motivos Cancelación", true, "", false}},
            {"buscaFinMotivRechazo", {"FMORE_", "Motivos Rechazo", false, "", false}},
            {"selecFinMotivRechazo", {"FMORE_", "Motivos Rechazo", true, "", false}},
            {"SelecTipoCliente", {"TIPCL_", "Tipo Cliente", true, "", false}},
            {"selecTipoProveedor", {"TIPPR_", "Tipo Proveedor", true, "", false}},
            {"selecClaseProveedor", {"CLAPR_", "Clase Proveedor", true, "", false}},
            {"SelecClaseCliente", {"CLACL_", "Clase Cliente", true, "", false}},
            {"selecConcEntrada", {"CENTR_", "Conceptos de Entrada", true, "", false}},
            {"selecConcSalida", {"CSALI_", "Conceptos de Salida", true, "", false}},
        };
        static const char* const clasi[] = {"CLASI_", "CLAS2_", "CLAS3_", "CLAS4_", "CLAS5_"};
        static const char* const carac[] = {"CARAC_", "CARA2_", "CARA3_", "CARA4_", "CARA5_", "CARA6_"};
        static std::vector<std::string> textos;  // captions that must outlive the table
        textos.reserve(32);
        for (int i = 0; i < 5; ++i) {
            textos.push_back("Clasificacion " + std::to_string(i + 1));
            e["selecClasi" + std::to_string(i + 1)] = {clasi[i], textos.back().c_str(), true, "", false};
            e["buscaClasi" + std::to_string(i + 1)] = {clasi[i], "Clase", false, "clase", false};
        }
        for (int i = 0; i < 6; ++i) {
            textos.push_back("Caracteristica " + std::to_string(i + 1));
            e["selecCarac" + std::to_string(i + 1)] = {carac[i], textos.back().c_str(), true, "", false};
            e["buscaCarac" + std::to_string(i + 1)] = {carac[i], "Clase", false, "clase", false};
        }
        for (auto [m, t] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"buscaTipoProveedor", "TIPPR_"}, {"buscaTipoCliente", "TIPCL_"}, {"buscaTipoDirectorio", "TIPDI_"},
                 {"buscaTipoManttos", "TMANT_"}, {"buscaConcGastos", "CGTOS_"}, {"buscaCgoProrrateable", "CPROR_"},
                 {"buscaKv3SubClasif", "RSCLA_"}})
            e[m] = {t, "Tipo", false, "tipo", false};
        for (auto [m, t] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"buscaClaseProveedor", "CLAPR_"}, {"buscaClaseCliente", "CLACL_"}, {"buscaClaseDirectorio", "CLADI_"},
                 {"buscaCarcamo", "ACUCA_"}, {"buscaTipoLarva", "ACUTL_"}, {"buscaTipoArt", "TIPAR_"},
                 {"buscaMarca", "MARCA_"}, {"buscaTipoProd", "TIPOP_"}, {"buscaTejido", "TEJID_"},
                 {"buscaColor", "COLOR_"}, {"buscaFalda", "FALDA_"}, {"buscaEstilo", "ESTIL_"},
                 {"buscaToquilla", "TOQUI_"}, {"buscaForro", "FORRO_"}})
            e[m] = {t, "Clase", false, "clase", false};
        return e;
    }();
    return m;
}

int cPNombres::*miembroDe(const std::string& n)
{
    static const std::map<std::string, int cPNombres::*> m = {
        {"uso", &cPNombres::uso}, {"profesion", &cPNombres::profesion}, {"deptoEmp", &cPNombres::deptoEmp},
        {"cenCos", &cPNombres::cenCos}, {"puesto", &cPNombres::puesto}, {"status", &cPNombres::status},
        {"granja", &cPNombres::granja}, {"origenLarva", &cPNombres::origenLarva}, {"tipo", &cPNombres::tipo},
        {"clase", &cPNombres::clase}, {"concEntrada", &cPNombres::concEntrada},
        {"concSalida", &cPNombres::concSalida}, {"engConcEntrada", &cPNombres::engConcEntrada},
        {"engConcSalida", &cPNombres::engConcSalida}, {"nivelEstudios", &cPNombres::nivelEstudios},
        {"ocupacionCte", &cPNombres::ocupacionCte}, {"tipoLicencia", &cPNombres::tipoLicencia},
        {"tipoInmueble", &cPNombres::tipoInmueble}, {"procedenciaGar", &cPNombres::procedenciaGar},
        {"tipoCuentaBancaria", &cPNombres::tipoCuentaBancaria}, {"tipoID", &cPNombres::tipoID}};
    if (n.empty()) return nullptr;
    return m.at(n);
}

}  // namespace

TEST(CatalogosSeleccion, cadaSeleccionDeUnRenglonEsLaDeSuCatalogo)
{
    std::map<std::string, Esperado> faltan = esperados();
    for (const cPNombres::CatalogoSeleccion& c : cPNombres::catalogosSeleccion()) {
        SCOPED_TRACE(c.metodo);
        auto it = faltan.find(c.metodo);
        ASSERT_NE(it, faltan.end()) << "listed twice or not a one-line selection";
        const Esperado& e = it->second;
        EXPECT_STREQ(c.tabla, e.tabla);
        EXPECT_EQ(QString::fromUtf8(c.titulo), QString::fromUtf8(e.titulo));
        EXPECT_EQ(c.multiple, e.multiple);
        EXPECT_TRUE(c.miembro == miembroDe(e.miembro));
        EXPECT_EQ(c.insumos, e.insumos);
        EXPECT_NE(c.llamada, nullptr);
        faltan.erase(it);
    }
    for (const auto& [m, e] : faltan) ADD_FAILURE() << "missing: " << m;
}

class SeleccionesAyudante : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        generaTablas({"TIPCL_", "CLASI_", "CNTRY_", "CENTR_"});
        h = std::make_unique<cPNombres>(*consulta);
    }
    void TearDown() override
    {
        h.reset();
        EmpresaObjetosDatos::TearDown();
    }

    // Runs the selection; the dialog it opens gets `accion` once it is shown.
    int conDialogo(const std::function<int()>& seleccion, const std::function<void(TdSelFrame&)>& accion)
    {
        bool visto = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TdSelFrame*>(QApplication::activeModalWidget());
            if (!d) return;
            visto = true;
            d->modelo()->fetchMore({});
            accion(*d);
            if (d->isVisible()) d->EscExecute();  // never leave the test hanging
        });
        const int r = seleccion();
        EXPECT_TRUE(visto) << "no modal look-up was shown";
        return r;
    }
    static QStringList codigos(TdSelFrame& d)
    {
        QStringList l;
        for (int f = 0; f < d.modelo()->rowCount(); ++f) l << d.modelo()->valor(f, d.declaracion().campoCodigo).toString();
        return l;
    }
    static int fila(TdSelFrame& d, const QString& cod)
    {
        return static_cast<int>(codigos(d).indexOf(cod));
    }
    // Puts the cursor on one row and takes it.
    static void toma(TdSelFrame& d, const QString& cod)
    {
        const int f = fila(d, cod);
        ASSERT_GE(f, 0) << cod.toStdString();
        d.grid()->vista()->setCurrentIndex(d.modelo()->index(f, 0));
        d.sbTomarClick();
    }
    // Marks the rows in that order, the cursor ending on the last, and takes them.
    static void tomaVarios(TdSelFrame& d, const QStringList& cods)
    {
        QItemSelectionModel* s = d.grid()->vista()->selectionModel();
        s->clearSelection();
        for (const QString& c : cods) {
            const int f = fila(d, c);
            ASSERT_GE(f, 0);
            s->setCurrentIndex(d.modelo()->index(f, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        d.sbTomarClick();
    }
    void catalogo(const char* codigo, std::initializer_list<std::tuple<int, const char*, const char*>> filas)
    {
        ejecuta(QStringLiteral("delete from %1").arg(tabla(codigo)));
        for (const auto& [c, n, k] : filas)
            ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Corto) values (%2, '%3', '%4')")
                        .arg(tabla(codigo)).arg(c).arg(QLatin1String(n), QLatin1String(k)));
    }
    void previos()
    {
        h->codigo = 99;
        h->seleccion = QStringLiteral("99");
        h->nombre = QStringLiteral("ANTES");
        h->corto = QStringLiteral("ANT");
        h->tipo = 98;
        h->clase = 97;
    }
    void sinCambios()
    {
        EXPECT_EQ(h->codigo, 99);
        EXPECT_EQ(h->seleccion, "99");
        EXPECT_EQ(h->nombre, "ANTES");
        EXPECT_EQ(h->corto, "ANT");
        EXPECT_EQ(h->tipo, 98);
        EXPECT_EQ(h->clase, 97);
    }

    std::unique_ptr<cPNombres> h;
};

// Take, Esc and a multiple take, each against the real generic look-up.
TEST_F(SeleccionesAyudante, losMiembrosSoloSeEscribenAlTomar)
{
    catalogo("TIPCL_", {{2, "MAYOREO", "MAY"}, {4, "MENUDEO", "MEN"}, {7, "GOBIERNO", "GOB"}, {12, "EXPORTACION", "EXP"}});
    catalogo("CLASI_", {{2, "CHICO", "CH"}, {4, "MEDIANO", "MD"}, {7, "GRANDE", "GR"}});

    struct Caso {
        const char* nombre;
        std::function<int(cPNombres&)> llama;
        std::function<void(TdSelFrame&)> accion;
        int resultado;
        std::function<void()> revisa;
    };
    const std::vector<Caso> casos = {
        {"tipo tomado", [](cPNombres& p) { return p.buscaTipoCliente(); },
         [](TdSelFrame& d) {
             EXPECT_EQ(d.windowTitle(), "Selección de Tipo");
             EXPECT_TRUE(d.agregarVisible());
             EXPECT_FALSE(d.seleccionMultiple());
             toma(d, "12");
         },
         1,
         [this] {
             EXPECT_EQ(h->codigo, 12);
             EXPECT_EQ(h->tipo, 12);
             EXPECT_EQ(h->seleccion, "12");
             EXPECT_EQ(h->nombre, "EXPORTACION");
             EXPECT_EQ(h->corto, "EXP");
             EXPECT_EQ(h->clase, 97) << "a type selection leaves the class alone";
         }},
        {"Esc", [](cPNombres& p) { return p.buscaTipoCliente(); }, [](TdSelFrame& d) { d.EscExecute(); }, 2,
         [this] { sinCambios(); }},
        {"clase cancelada", [](cPNombres& p) { return p.buscaClasi1(); }, [](TdSelFrame& d) { d.close(); }, 2,
         [this] { sinCambios(); }},
        {"varios 2,4,7", [](cPNombres& p) { return p.selecClasi1(); },
         [](TdSelFrame& d) {
             EXPECT_TRUE(d.seleccionMultiple());
             EXPECT_FALSE(d.agregarVisible()) << "no Agregar in a multiple selection";
             EXPECT_EQ(d.windowTitle(), "Selección de Clasificacion 1");
             tomaVarios(d, {"2", "4", "7"});
         },
         1,
         [this] {
             EXPECT_EQ(h->seleccion, "2,4,7");
             EXPECT_EQ(h->codigo, 2);
             EXPECT_EQ(h->nombre, "GRANDE") << "the focused row";
             EXPECT_EQ(h->clase, 97);
         }},
        {"clase tomada", [](cPNombres& p) { return p.buscaClasi1(); }, [](TdSelFrame& d) { toma(d, "4"); }, 1,
         [this] {
             EXPECT_EQ(h->clase, 4);
             EXPECT_EQ(h->tipo, 98);
             EXPECT_EQ(h->corto, "MD");
         }},
        {"sin Agregar con insumos",
         [](cPNombres& p) {
             p.usaInsumos = true;
             const int r = p.buscaClasi1();
             p.usaInsumos = false;
             return r;
         },
         [](TdSelFrame& d) {
             EXPECT_FALSE(d.agregarVisible());
             d.EscExecute();
         },
         2, [this] { sinCambios(); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        previos();
        EXPECT_EQ(conDialogo([&] { return c.llama(*h); }, c.accion), c.resultado);
        c.revisa();
    }
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();
}

// The supplies copy of the entry concepts while usaInsumos is on; the multiple form keeps
// the company's table.
TEST_F(SeleccionesAyudante, losConceptosDeInsumosUsanSuTabla)
{
    const QString previo = instal.fICEnt;
    instal.fICEnt = QStringLiteral("CONCINSUMOS");  // the supplies copy named apart
    const QString insumos = instal.nombreTabla(QStringLiteral("CENTR_"), BaseTablas::Insumos);
    const QString empresa = tabla("CENTR_");
    EXPECT_NE(insumos, empresa);
    h->usaInsumos = true;
    QString vista;
    conDialogo([&] { return h->buscaConcEntrada(); }, [&](TdSelFrame& d) { vista = d.tabla; d.EscExecute(); });
    EXPECT_EQ(vista, insumos);
    conDialogo([&] { return h->selecConcEntrada(); }, [&](TdSelFrame& d) { vista = d.tabla; d.EscExecute(); });
    EXPECT_EQ(vista, empresa);
    instal.fICEnt = previo;
}

// Country, then state: the states offered are those of the chosen country only.
TEST_F(SeleccionesAyudante, laGeografiaBajaDelPaisElegido)
{
    const QString t = tabla("CNTRY_");
    ejecuta(QStringLiteral("delete from %1").arg(t));
    const char* filas[] = {"1, 0, 0, 0, 0, 'MEXICO'", "2, 0, 0, 0, 0, 'GUATEMALA'", "1, 19, 0, 0, 0, 'NUEVO LEON'",
                           "1, 26, 0, 0, 0, 'SONORA'", "2, 5, 0, 0, 0, 'PETEN'", "1, 19, 39, 0, 0, 'MONTERREY'"};
    for (const char* f : filas)
        ejecuta(QStringLiteral("insert into %1 (Pais, Estado, Municipio, Poblacion, Colonia, Nombre) values (%2)")
                    .arg(t, QLatin1String(f)));

    EXPECT_EQ(conDialogo([&] { return h->buscaPais(); }, [](TdSelFrame& d) { toma(d, "1"); }), 1);
    EXPECT_EQ(h->pais, 1);
    EXPECT_EQ(h->nombre, "MEXICO");

    QStringList ofrecidos;
    EXPECT_EQ(conDialogo([&] { return h->buscaEstado(); },
                         [&](TdSelFrame& d) {
                             ofrecidos = codigos(d);
                             toma(d, "19");
                         }),
              1);
    ofrecidos.sort();
    EXPECT_EQ(ofrecidos, (QStringList{"19", "26"}));
    EXPECT_EQ(h->estado, 19);
    EXPECT_EQ(h->nombre, "NUEVO LEON");

    h->muestraBarra = 0;
    h->estado = 0;
    EXPECT_EQ(conDialogo([&] { return h->buscaMunicipio(); },
                         [&](TdSelFrame& d) {
                             EXPECT_FALSE(d.agregarVisible());
                             EXPECT_TRUE(codigos(d).isEmpty()) << "no municipality under state 0";
                             d.EscExecute();
                         }),
              2);
    EXPECT_EQ(h->municipio, 0);
}

// ---------------------------------------------------------------- supervisors

#include "dialogs/TdAprobSuperv.h"
#include "platform/crypto/ClaveSalada.h"
#include "platform/ini/IniFile.h"

#include <QLabel>
#include <QLineEdit>

class Supervisores : public SeleccionesAyudante {
protected:
    void SetUp() override
    {
        SeleccionesAyudante::SetUp();
        dm->logDocUsr->configura(dm->IBBasesD1, 0, UsuarioActual, kEmpresa, SistemaActual);
        IniFile(ini).WriteString(QStringLiteral("Supervisores"), QStringLiteral("7"), claves::hashSalado(QStringLiteral("ÁGUILA 1")));
        IniFile(ini).WriteString(QStringLiteral("Supervisores"), QStringLiteral("8"), QStringLiteral("viejo"));
    }
    void TearDown() override
    {
        dm->logDocUsr->configura(nullptr, 0, QString(), QString(), QString());
        SeleccionesAyudante::TearDown();
    }
    // Runs the call; the approval dialog gets the code and key typed and checked.
    template <class F>
    auto aprueba(const QString& codigo, const QString& clave, F llamada, QString* estado = nullptr)
    {
        QTimer::singleShot(0, [=] {
            auto* d = qobject_cast<TdAprobSuperv*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            if (codigo.isNull()) {
                d->close();
                return;
            }
            d->cxUsuario->setText(codigo);
            d->cxClave->setText(clave);
            d->verifica();
            if (estado) *estado = d->lbEstado->text();
        });
        return llamada();
    }
    QList<QVariantMap> entradas()
    {
        if (!db().existeTabla(QStringLiteral("LOUSR_LOGGING"))) return {};
        return filas(QStringLiteral("select * from LOUSR_LOGGING where ACCION=18"));
    }
};

TEST_F(Supervisores, unaAutorizacionSeRegistraYUnRechazoNo)
{
    struct Caso {
        const char* nombre;
        QString codigo, clave;
        bool autoriza;
        const char* estado;
    };
    const std::vector<Caso> casos = {
        {"otra clave", "7", "aguila 2", false, "Clave incorrecta"},
        {"no es supervisor", "9", "x", false, "Datos erroneos"},
        {"Esc", QString(), QString(), false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        h->supervisorAutoriza = QStringLiteral("previo");
        QString estado;
        EXPECT_FALSE(aprueba(c.codigo, c.clave, [&] { return h->validarSupervisor("Borrar renglón", 700, " A ", 15, "LUIS"); }, &estado));
        EXPECT_EQ(h->supervisorAutoriza, "N/A");
        EXPECT_EQ(estado, QString::fromUtf8(c.estado));
    }
    EXPECT_TRUE(entradas().isEmpty());

    // the key typed in small letters, checked upper-cased against the salted entry
    EXPECT_TRUE(aprueba(" 7 ", QStringLiteral(" águila 1 "), [&] { return h->validarSupervisor("Borrar renglón", 700, " A ", 15, "LUIS"); }));
    EXPECT_EQ(h->supervisorAutoriza, "7");
    const auto e = entradas();
    ASSERT_EQ(e.size(), 1);
    EXPECT_EQ(e[0]["TIPO"].toInt(), 700);
    EXPECT_EQ(e[0]["SERIE"].toString(), "A");
    EXPECT_EQ(e[0]["NODOCTO"].toInt(), 15);
    EXPECT_EQ(e[0]["OTROUSUARIO"].toString(), "LUIS");
    EXPECT_EQ(e[0]["SUPERVISOR"].toString(), "7");
    EXPECT_EQ(e[0]["TITULO"].toString(), "Autorizando");
    EXPECT_EQ(e[0]["NOMPANTALLA"].toString(), "Autorización de Supervisor.");

    // an entry of an earlier release holding the key itself
    EXPECT_TRUE(aprueba("8", "Viejo", [&] { return h->validaSupervisor(); }));
    EXPECT_EQ(h->supervisor, "8");
    EXPECT_FALSE(aprueba(QString(), QString(), [&] { return h->validaSupervisor(); }));
    EXPECT_TRUE(h->supervisor.isEmpty());
    EXPECT_EQ(entradas().size(), 1) << "validaSupervisor writes no log";
}

#include "dialogs/SelImpuestos.h"

// "Agregar" in the concept selection follows the user's right; the flag reaches the dialog.
TEST_F(SeleccionesAyudante, losConceptosMuestranAgregarSegunElDerecho)
{
    generaTablas({"CCCON_"});
    const QString mantto = TdSelCCCon().declaracion().agregar;
    ASSERT_FALSE(mantto.isEmpty());
    if (!RegistroClases::instancia().existeClase(mantto))
        RegistroClases::instancia().registraClase(mantto, [](QObject* p) -> QObject* { return new QDialog(qobject_cast<QWidget*>(p)); });
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, CargoAbono) values (4, 'PAGO', 'A')").arg(tabla("CCCON_")));
    const QString derecho = QStringLiteral("Conceptos Cuentas x Cobrar: Modificar Catalogo");
    struct Caso {
        const char* valor;  // nullptr: not written
        int administrador;
        bool agregar;
    };
    for (const Caso c : {Caso{nullptr, 0, false}, Caso{"No", 0, false}, Caso{"si", 0, true}, Caso{"No", 1, true}}) {
        SCOPED_TRACE(c.valor ? c.valor : "(none)");
        if (c.valor) TIniFirebird(kEmpresa, dm->IBBasesD1, SistemaActual).WriteString(UsuarioActual, derecho, c.valor);
        Administrador = c.administrador;
        bool visto = false, signos = false;
        conDialogo([&] { return h->buscaCCTipoMov(true); }, [&](TdSelFrame& d) {
            visto = d.agregarVisible();
            signos = static_cast<TdSelCCCon&>(d).conSignos;
            d.EscExecute();
        });
        EXPECT_EQ(visto, c.agregar);
        EXPECT_TRUE(signos);
    }
    Administrador = 0;
    h->ccTipoMov = 0;
    EXPECT_EQ(conDialogo([&] { return h->buscaCCTipoMov(false); }, [](TdSelFrame& d) { toma(d, "4"); }), 1);
    EXPECT_EQ(h->ccTipoMov, 4);
    EXPECT_EQ(h->nombre, "PAGO");
}

#include "dialogs/SelLotes.h"
#include "dialogs/TdFechaAltas.h"
#include "platform/reloj/Reloj.h"

#include <QCalendarWidget>

// The date for new documents: today on opening, taken by a double click; Esc gives 0.
TEST_F(SeleccionesAyudante, laFechaParaAltasEsLaDelDiaTomado)
{
    reloj::RelojFijo reloj(QDate(2026, 3, 9));
    auto con = [&](std::function<void(TdFechaAltas&)> accion) {
        QTimer::singleShot(0, [accion] {
            auto* d = qobject_cast<TdFechaAltas*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            accion(*d);
        });
        return h->dameFechaEnAltas();
    };
    EXPECT_EQ(con([](TdFechaAltas& d) { emit d.vFecha->activated(d.vFecha->selectedDate()); }), 20260309);
    EXPECT_EQ(con([](TdFechaAltas& d) {
                  d.vFecha->setSelectedDate(QDate(2026, 2, 28));
                  emit d.vFecha->activated(d.vFecha->selectedDate());
              }),
              20260228);
    EXPECT_EQ(con([](TdFechaAltas& d) { d.close(); }), 0);
}

// Lots: with an article only its lots there; without one every article's, the code left
// in codArt too; a balance within a cent of zero is no stock.
TEST_F(SeleccionesAyudante, losLotesSeOfrecenConSuExistencia)
{
    generaTablas({"EXIST_", "ALMAC_"});
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (2, 'BODEGA')").arg(tabla("ALMAC_")));
    struct Fila {
        const char* codigo;
        int almacen, lote;
        double saldo;
    };
    for (const Fila f : {Fila{"A1", 2, 10, 5}, Fila{"A1", 2, 11, 0.004}, Fila{"A1", 2, 12, -0.01}, Fila{"B7", 2, 20, 3},
                         Fila{"A1", 3, 30, 8}, Fila{"C1", 2, 40, 1}, Fila{"C2", 3, 40, 2}})
        ejecuta(QStringLiteral("insert into %1 (Codigo, Almacen, Lote, SaldoUni1, SaldoUni2) values ('%2', %3, %4, %5, 0)")
                    .arg(tabla("EXIST_"), QLatin1String(f.codigo)).arg(f.almacen).arg(f.lote).arg(f.saldo));
    QStringList lotes;
    h->codArt = QStringLiteral("PREVIO");
    EXPECT_EQ(conDialogo([&] { return h->buscaLote(QStringLiteral("A1"), 2, QStringLiteral("A1 - TORNILLO")); },
                         [&](TdSelFrame& d) {
                             lotes = codigos(d);
                             EXPECT_EQ(static_cast<TdLotes2&>(d).txtArticulo->text(), "A1 - TORNILLO");
                             toma(d, "12");
                         }),
              1);
    EXPECT_EQ(lotes, (QStringList{"10", "12"}));
    EXPECT_EQ(h->lote, 12);
    EXPECT_EQ(h->codArt, "PREVIO") << "with an article the code stays";

    EXPECT_EQ(conDialogo([&] { return h->buscaLote(QString(), 2, QString()); },
                         [&](TdSelFrame& d) {
                             lotes = codigos(d);
                             toma(d, "20");
                         }),
              1);
    EXPECT_EQ(lotes, (QStringList{"10", "12", "20", "40"}));
    EXPECT_EQ(h->lote, 20);
    EXPECT_EQ(h->codArt, "B7");

    // which article holds a lot: one answers at once, two ask, none is empty
    EXPECT_EQ(h->dameCodArt(20), "B7");
    EXPECT_EQ(h->dameCodArt(99), "");
    EXPECT_EQ(conDialogo([&] { return h->dameCodArt(40).size(); }, [&](TdSelFrame& d) { toma(d, "C2"); }), 2);
    EXPECT_EQ(h->codArt, "C2");
}

// The charges screen lives in another package: reached by class name, given the document,
// its captured rows totalled as they stand.
TEST_F(SeleccionesAyudante, losFletesCapturadosSeTotalizan)
{
    generaTablas({"DOCFL_"});
    struct Visto {
        int tipo = 0, noDocto = 0;
        QString serie;
    };
    static Visto visto;
    static QString tablaFletes;
    tablaFletes = tabla("DOCFL_");
    RegistroClases::instancia().registraClase(QStringLiteral("TdFletesC"), [](QObject* p) -> QObject* {
        auto* d = new QDialog(qobject_cast<QWidget*>(p));
        QTimer::singleShot(0, d, [d] {
            visto = {d->property("tipo").toInt(), d->property("noDocto").toInt(), d->property("serie").toString()};
            FbTransaction tr(*DMValdrik->IBBasesD1);
            FbQuery q(*DMValdrik->IBBasesD1, &tr);
            for (const char* fila : {"1, 1, 1000, 160, 0", "2, 18.5, 100, 16, 4"}) {
                q.setSQL(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, CliPro, TipoCgo, TCambio, Monto, Impto1, Impto2) "
                                        "values (200, ' ', 7, 3, %2)").arg(tablaFletes, QLatin1String(fila)));
                q.execute();
            }
            tr.commit();
            d->accept();
        });
        return d;
    });
    EXPECT_EQ(h->capturaFletes(200, QString(), 7), 1);
    EXPECT_EQ(visto.tipo, 200);
    EXPECT_EQ(visto.serie, " ");
    EXPECT_EQ(visto.noDocto, 7);
    EXPECT_MONTO(h->totFletes, 1100);
    EXPECT_MONTO(h->totFletesImpto1, 176);
    EXPECT_MONTO(h->totFletesImpto2, 4);
}

// The other tax leaves its type too; the payment form its code as text.
TEST_F(SeleccionesAyudante, otroImpuestoYFormaDePagoDejanSusDatos)
{
    generaTablas({"CATOI_", "TPPGO_"});
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Tipo) values (6, 'IEPS CERVEZA', 3)").arg(tabla("CATOI_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Corto) values (4, 'TARJETA DE CREDITO', '04')").arg(tabla("TPPGO_")));
    EXPECT_EQ(conDialogo([&] { return h->buscaOtroImpuesto(); }, [](TdSelFrame& d) { toma(d, "6"); }), 1);
    EXPECT_EQ(h->codImpto, 6);
    EXPECT_EQ(h->tipoImpto, 3);
    EXPECT_EQ(h->nombre, "IEPS CERVEZA");
    EXPECT_EQ(conDialogo([&] { return h->buscaMetodoPago(); }, [](TdSelFrame& d) { toma(d, "4"); }), 1);
    EXPECT_EQ(h->metodoPago, 4);
    EXPECT_EQ(h->seleccion, "4");
    EXPECT_EQ(h->corto, "04");
    h->metodoPago = 9;
    EXPECT_EQ(conDialogo([&] { return h->buscaMetodoPago(); }, [](TdSelFrame& d) { d.EscExecute(); }), 2);
    EXPECT_EQ(h->metodoPago, 9);
}

// ---------------------------------------------------------------- parties, articles, warehouses

class SeleccionesPartes : public SeleccionesAyudante {
protected:
    void SetUp() override
    {
        SeleccionesAyudante::SetUp();
        generaTablas({"FGRUP_"});
        const QString cli = tabla("CLIEN_"), pro = tabla("PROVE_"), dir = tabla("DIREC_"), art = tabla("ARTIC_"),
                      alm = tabla("ALMAC_");
        for (const QString& t : {cli, pro, dir, art, alm, tabla("FGRUP_")}) ejecuta(QStringLiteral("delete from %1").arg(t));
        for (const char* f : {"2, 1, 'ABARROTES DEL NORTE', 15, 0", "4, 1, 'BODEGA SUR', 30, 3", "7, 1, 'CASA PEREZ', 0, 3",
                              "12, 1, 'DISTRIBUIDORA ONCE', 45, 0"}) {
            ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre, DiasCred, Clase) values (%2)").arg(cli, QLatin1String(f)));
        }
        for (const char* f : {"3, 1, 'ACEROS UNO', 20, 3", "5, 1, 'PAPELERA DOS', 60, 8", "9, 1, 'TRANSPORTES', 10, 3"})
            ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre, DiasCred, Clase) values (%2)").arg(pro, QLatin1String(f)));
        for (const char* f : {"1, 'JUAN LOPEZ', 7", "2, 'MARIA RUIZ', 7", "3, 'PEDRO SOTO', 9", "4, 'ANA DIAZ', 0"})
            ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Empresa) values (%2)").arg(dir, QLatin1String(f)));
        for (const char* f : {"'A1', 'ARROZ', 3", "'B2', 'BOTELLA', 5", "'C3', 'CAFE', 3"})
            ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Linea) values (%2)").arg(art, QLatin1String(f)));
        for (const char* f : {"1, 'MATRIZ'", "2, 'BODEGA NORTE'", "5, 'PATIO'"})
            ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (%2)").arg(alm, QLatin1String(f)));
        for (const char* f : {"1, 2, 5, 'LAS ROSAS'", "1, 2, 6, 'LOS PINOS'"})
            ejecuta(QStringLiteral("insert into %1 (NoSucursal, Centro, Grupo, Nombre) values (%2)")
                        .arg(tabla("FGRUP_"), QLatin1String(f)));
        ejecuta(QStringLiteral("delete from %1").arg(tabla("EXIST_")));
        for (const char* f : {"'C3', 2, 0, 4", "'C3', 5, 1, 6", "'A1', 1, 0, 9"})
            ejecuta(QStringLiteral("insert into %1 (Codigo, Almacen, Lote, SaldoUni1) values (%2)")
                        .arg(tabla("EXIST_"), QLatin1String(f)));
        // Five customers already in group 5, one in group 6.
        for (int i = 1; i <= 6; ++i)
            ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre, FinNoSucursal, FinCentro, FinGrupo) "
                                   "values (%2, 1, 'SOCIA %2', 1, 2, %3)")
                        .arg(cli).arg(100 + i).arg(i <= 5 ? 5 : 6));
    }
    void previosPartes()
    {
        previos();
        h->cliPro = 88;
        h->diasCredito = 87;
        h->codArt = QStringLiteral("ANTES");
        h->almacen = 86;
    }
    void partesSinCambios()
    {
        sinCambios();
        EXPECT_EQ(h->cliPro, 88);
        EXPECT_EQ(h->diasCredito, 87);
        EXPECT_EQ(h->codArt, "ANTES");
        EXPECT_EQ(h->almacen, 86);
    }
    static QStringList ordenados(TdSelFrame& d)
    {
        QStringList l = codigos(d);
        l.sort();
        return l;
    }
};

TEST_F(SeleccionesPartes, losMiembrosSoloSeEscribenAlTomar)
{
    struct Caso {
        const char* nombre;
        std::function<int(cPNombres&)> llama;
        std::function<void(TdSelFrame&)> accion;
        int resultado;
        std::function<void()> revisa;
    };
    const std::vector<Caso> casos = {
        {"cliente tomado", [](cPNombres& p) { return p.buscaCliente(); },
         [](TdSelFrame& d) {
             EXPECT_EQ(d.tabla, tabla("CLIEN_"));
             EXPECT_FALSE(d.seleccionMultiple());
             toma(d, "12");
         },
         1,
         [this] {
             EXPECT_EQ(h->cliPro, 12);
             EXPECT_EQ(h->nombre, "DISTRIBUIDORA ONCE");
             EXPECT_EQ(h->diasCredito, 45);
             EXPECT_EQ(h->codigo, 99) << "a party selection leaves codigo alone";
         }},
        {"cliente Esc", [](cPNombres& p) { return p.buscaCliente(); }, [](TdSelFrame& d) { d.EscExecute(); }, 2,
         [this] { partesSinCambios(); }},
        {"proveedores de la clase 3",
         [this](cPNombres& p) { return p.buscaCliPro(tabla("PROVE_"), 3); },
         [](TdSelFrame& d) {
             EXPECT_EQ(ordenados(d), (QStringList{"3", "9"}));
             toma(d, "9");
         },
         1,
         [this] {
             EXPECT_EQ(h->cliPro, 9);
             EXPECT_EQ(h->nombre, "TRANSPORTES");
             EXPECT_EQ(h->diasCredito, 10);
         }},
        {"clientes 2,4,7", [](cPNombres& p) { return p.buscaClienteM(); },
         [](TdSelFrame& d) {
             EXPECT_TRUE(d.seleccionMultiple());
             tomaVarios(d, {"2", "4", "7"});
         },
         1,
         [this] {
             EXPECT_EQ(h->seleccion, "2,4,7");
             EXPECT_EQ(h->nombre, "CASA PEREZ") << "the focused row";
             EXPECT_EQ(h->cliPro, 88);
         }},
        {"proveedores varios: sólo la selección", [](cPNombres& p) { return p.selecProveedores(); },
         [](TdSelFrame& d) { tomaVarios(d, {"3", "5"}); }, 1,
         [this] {
             EXPECT_EQ(h->seleccion, "3,5");
             EXPECT_EQ(h->nombre, "ANTES");
             EXPECT_EQ(h->cliPro, 88);
         }},
        {"contacto tomado", [](cPNombres& p) { return p.buscaDirectorio(0, 0); },
         [](TdSelFrame& d) {
             EXPECT_EQ(ordenados(d), (QStringList{"1", "2", "3", "4"}));
             toma(d, "3");
         },
         1,
         [this] {
             EXPECT_EQ(h->cliPro, 3);
             EXPECT_EQ(h->nombre, "PEDRO SOTO");
             EXPECT_EQ(h->diasCredito, 87);
         }},
        {"contactos de la empresa 7, cancelado",
         [](cPNombres& p) {
             p.filtroDirectorio = 7;
             return p.buscaDirectorio(0, 0);
         },
         [](TdSelFrame& d) {
             EXPECT_EQ(ordenados(d), (QStringList{"1", "2"}));
             d.EscExecute();
         },
         2,
         [this] {
             partesSinCambios();
             EXPECT_EQ(h->filtroDirectorio, -1) << "back to every firm even after Esc";
         }},
        {"contactos varios de la empresa 0",
         [](cPNombres& p) {
             p.filtroDirectorio = 0;
             return p.selecDirectorio();
         },
         [](TdSelFrame& d) {
             EXPECT_EQ(ordenados(d), (QStringList{"4"}));
             EXPECT_TRUE(d.seleccionMultiple());
             tomaVarios(d, {"4"});
         },
         1,
         [this] {
             EXPECT_EQ(h->seleccion, "4");
             EXPECT_EQ(h->filtroDirectorio, -1);
             EXPECT_EQ(h->cliPro, 88);
         }},
        {"artículos de todas las líneas", [](cPNombres& p) { return p.buscaArticulo(QStringLiteral(" ")); },
         [](TdSelFrame& d) {
             EXPECT_EQ(ordenados(d), (QStringList{"A1", "B2", "C3"}));
             toma(d, "C3");
         },
         1,
         [this] {
             EXPECT_EQ(h->codArt, "C3");
             EXPECT_EQ(h->nombre, "CAFE");
         }},
        {"artículos de la línea 3, varios", [](cPNombres& p) { return p.selecArticulo(QStringLiteral("3")); },
         [](TdSelFrame& d) {
             EXPECT_EQ(ordenados(d), (QStringList{"A1", "C3"}));
             tomaVarios(d, {"A1", "C3"});
         },
         1,
         [this] {
             EXPECT_EQ(h->seleccion, "A1,C3");
             EXPECT_EQ(h->codArt, "ANTES");
         }},
        {"almacén tomado", [](cPNombres& p) { return p.buscaAlmacen(); },
         [](TdSelFrame& d) {
             EXPECT_EQ(d.tabla, tabla("ALMAC_"));
             toma(d, "5");
         },
         1,
         [this] {
             EXPECT_EQ(h->almacen, 5);
             EXPECT_EQ(h->nombre, "PATIO");
         }},
        {"almacén Esc", [](cPNombres& p) { return p.buscaAlmacen(); }, [](TdSelFrame& d) { d.EscExecute(); }, 2,
         [this] { partesSinCambios(); }},
        {"almacenes varios", [](cPNombres& p) { return p.selecAlmacenes(); },
         [](TdSelFrame& d) { tomaVarios(d, {"1", "5"}); }, 1,
         [this] {
             EXPECT_EQ(h->seleccion, "1,5");
             EXPECT_EQ(h->almacen, 86);
         }},
        {"almacenes con existencia del artículo", [](cPNombres& p) { return p.buscaAlmCExist(QStringLiteral("C3")); },
         [](TdSelFrame& d) {
             EXPECT_EQ(ordenados(d), (QStringList{"2", "5"}));
             toma(d, "5");
         },
         1,
         [this] {
             EXPECT_EQ(h->almacen, 5);
             EXPECT_EQ(h->nombre, "PATIO");
         }},
        {"almacén con existencia, Esc", [](cPNombres& p) { return p.selecAlmCExist(QStringLiteral("C3")); },
         [](TdSelFrame& d) { d.EscExecute(); }, 2, [this] { partesSinCambios(); }},
        {"procedencias: la clase de los ajustes",
         [](cPNombres& p) {
             const int antes = instal.engClaseProcedencia;
             instal.engClaseProcedencia = 8;
             const int r = p.buscaEngProcedencia();
             instal.engClaseProcedencia = antes;
             return r;
         },
         [](TdSelFrame& d) {
             EXPECT_EQ(ordenados(d), (QStringList{"5"}));
             toma(d, "5");
         },
         1,
         [this] {
             EXPECT_EQ(h->cliPro, 5);
             EXPECT_EQ(h->diasCredito, 60);
         }},
        {"grupo lleno", [](cPNombres& p) { return p.buscaFinGrupo(1, 2); }, [](TdSelFrame& d) { toma(d, "5"); }, 1,
         [this] {
             EXPECT_EQ(h->codigo, 0);
             EXPECT_EQ(h->nombre, "");
             EXPECT_EQ(mensajes.textos().value(0),
                       "El grupo seleccionado ya tiene el máximo de integrantes permitidos");
             mensajes.limpia();
         }},
        {"grupo con lugar", [](cPNombres& p) { return p.buscaFinGrupo(1, 2); }, [](TdSelFrame& d) { toma(d, "6"); },
         1,
         [this] {
             EXPECT_EQ(h->codigo, 6);
             EXPECT_EQ(h->nombre, "LOS PINOS");
             EXPECT_TRUE(mensajes.textos().isEmpty());
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        previosPartes();
        EXPECT_EQ(conDialogo([&] { return c.llama(*h); }, c.accion), c.resultado);
        c.revisa();
    }
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();
}

// Under usaInsumos the warehouses come from the supplies database and cannot be maintained
// from the look-up.
TEST_F(SeleccionesPartes, losAlmacenesDeInsumosVienenDeSuBase)
{
    dm->IBBasesInsumos->setDatabaseName(prueba::copiaPlantilla(QStringLiteral("insumos")));
    dm->IBBasesInsumos->setForcedWrites(false);
    dm->IBBasesInsumos->open();
    {
        FbTransaction tr(*dm->IBBasesInsumos);
        FbQuery q(*dm->IBBasesInsumos, &tr);
        const QString t = instal.nombreTabla(QStringLiteral("ALMAC_"), BaseTablas::Insumos);
        q.setSQL(QStringLiteral("delete from %1").arg(t));
        q.execute();
        q.setSQL(QStringLiteral("insert into %1 (Codigo, Nombre) values (40, 'CUARTO FRIO')").arg(t));
        q.execute();
        tr.commit();
    }
    h->usaInsumos = true;
    QStringList ofrecidos;
    bool agregar = true;
    EXPECT_EQ(conDialogo([&] { return h->buscaAlmacen(); },
                         [&](TdSelFrame& d) {
                             ofrecidos = codigos(d);
                             agregar = d.accionAgregar()->isEnabled();
                             toma(d, "40");
                         }),
              1);
    EXPECT_EQ(ofrecidos, (QStringList{"40"}));
    EXPECT_FALSE(agregar);
    EXPECT_EQ(h->almacen, 40);
    EXPECT_EQ(h->nombre, "CUARTO FRIO");

    h->usaInsumos = false;
    EXPECT_EQ(conDialogo([&] { return h->buscaAlmacen(); },
                         [&](TdSelFrame& d) {
                             ofrecidos = codigos(d);
                             d.EscExecute();
                         }),
              2);
    ofrecidos.sort();
    EXPECT_EQ(ofrecidos, (QStringList{"1", "2", "5"}));
    dm->IBBasesInsumos->close();
}

// The series of the type only; one series, several joined, and Esc leaving the last take.
TEST_F(SeleccionesAyudante, lasSeriesDeDocumentosSonLasDelTipo)
{
    const QString t = tabla("DOCTO_");
    ejecuta(QStringLiteral("delete from %1").arg(t));
    for (const char* f : {"600, 'A', 15", "600, 'A', 16", "600, 'B', 3", "600, 'C', 9", "800, 'NC', 4"})
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto) values (%2)").arg(t, QLatin1String(f)));
    h->serieDocto = QStringLiteral("ANTES");

    QStringList ofrecidos;
    EXPECT_EQ(conDialogo([&] { return h->buscaSerieDocto(600); },
                         [&](TdSelFrame& d) {
                             ofrecidos = codigos(d);
                             EXPECT_FALSE(d.seleccionMultiple());
                             toma(d, "B");
                         }),
              1);
    ofrecidos.sort();
    EXPECT_EQ(ofrecidos, (QStringList{"A", "B", "C"}));
    EXPECT_EQ(h->serieDocto, "B");

    EXPECT_EQ(conDialogo([&] { return h->selecSerieDocto(600); },
                         [&](TdSelFrame& d) {
                             EXPECT_TRUE(d.seleccionMultiple());
                             tomaVarios(d, {"A", "C"});
                         }),
              1);
    EXPECT_EQ(h->serieDocto, "A,C");

    EXPECT_EQ(conDialogo([&] { return h->buscaSerieDocto(800); }, [](TdSelFrame& d) { d.EscExecute(); }), 2);
    EXPECT_EQ(h->serieDocto, "A,C");
}

// The serial-number screen gets the line, and as many numbers as the whole part of the
// quantity (one for a fraction).
TEST_F(SeleccionesAyudante, lasSeriesDeUnRenglonPidenLaParteEntera)
{
    for (const auto& [cantidad, pedidas] : {std::pair{0.5, 1}, std::pair{2.9, 2}, std::pair{3.0, 3}}) {
        QVariantMap visto;
        QTimer::singleShot(0, [&] {
            QWidget* d = QApplication::activeModalWidget();
            ASSERT_NE(d, nullptr);
            for (const char* p : {"tipo", "serie", "noDocto", "codArt", "cantidad"}) visto[p] = d->property(p);
            d->close();
        });
        h->capturaSeries(600, QStringLiteral("  A "), 15, QStringLiteral("P1"), cantidad);
        EXPECT_EQ(visto.value("cantidad").toInt(), pedidas) << cantidad;
        EXPECT_EQ(visto.value("tipo").toInt(), 600);
        EXPECT_EQ(visto.value("serie").toString(), "A");
        EXPECT_EQ(visto.value("noDocto").toInt(), 15);
        EXPECT_EQ(visto.value("codArt").toString(), "P1");
    }
}
