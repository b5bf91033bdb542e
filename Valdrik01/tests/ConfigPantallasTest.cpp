// The configuration screens on a copy of the template company: every declared setting
// through its page and back from the store, the database configuration and its table
// picker, the branch companies in the program INI, the saved pivot layouts and the
// import of an earlier INI file.
#include "InstalacionPrueba.h"

#include "configscreens/Vldfuncionesconfig.h"
#include "configscreens/Vldguardaconfig.h"
#include "configscreens/Vldimportarini.h"
#include "configscreens/Vldinstag.h"
#include "configscreens/Vldinstc.h"
#include "configscreens/Vldselecsucursal.h"
#include "configscreens/Vldselfileib.h"
#include "configscreens/logica/ConfigGuardadas.h"
#include "configscreens/logica/ImportaIni.h"
#include "configscreens/logica/PaginasInstalG.h"
#include "configscreens/logica/PanelesInstalC.h"
#include "Valdrik01form.h"
#include "platform/memtable/TablaMemoria.h"
#include "dialogs/TdSelFrame.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/ModeloConsulta.h"
#include "schema/VldTablas01.h"
#include "platform/grid/GridPivote.h"
#include "platform/ini/IniFile.h"
#include "platform/reloj/Reloj.h"
#include "runtime/RegistroClases.h"
#include "ServicioFalso.h"

#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QMenu>
#include <QTableWidget>
#include <QTextStream>
#include <climits>
#include <functional>
#include <map>
#include <optional>
#include <thread>

using instalg::Control;
using instalg::Tipo;

namespace {

// What a user types into each kind of control for the round trip, and what the settings
// must hold afterwards when it differs from what was typed.
struct Tecleo {
    QVariant valor;
    QVariant esperado;
};

Tecleo tecleo(const Control& c, int n, const QComboBox* lista)
{
    const QString t = QStringLiteral("T%1").arg(n);
    switch (c.tipo) {
    case Tipo::Casilla: return {true, true};
    case Tipo::Codigo: return {QString::number(100 + n), {}};
    case Tipo::Importe: return {QStringLiteral("%1.25").arg(n), {}};
    case Tipo::Numero: return {instalg::esEntero(c.clave) ? 7.0 : 7.5, {}};
    case Tipo::Decimales: return {3.0, {}};
    case Tipo::TextoEntero: return {25.0, {}};
    case Tipo::Lista:
    case Tipo::ModoFE: return {static_cast<int>(c.opciones.size()) - 1, {}};
    case Tipo::ListaTexto: return {QStringLiteral("CONTPAQi"), {}};
    case Tipo::ListaClave:
        if (!lista || lista->count() == 0) return {};
        return {lista->itemData(lista->count() - 1), {}};
    case Tipo::Radio: return {2, {}};
    case Tipo::PersonaFiscal: return {1, {}};
    case Tipo::Fecha:
    case Tipo::FechaTexto: return {QDate(2024, 3, 15), {}};
    case Tipo::ListaComas: return {QStringLiteral("a\nb\nc"), {}};
    case Tipo::ListaBarras: return {QStringLiteral("601\n612\n626"), {}};
    case Tipo::Etapas: return {QStringList{"1", "0", "1"}, {}};
    case Tipo::Terna: return {QStringList{"3", "", "7"}, QStringList{"3", "0", "7"}};
    case Tipo::Unidad: return {QStringLiteral("Kelvin"), QStringLiteral("Kel")};
    case Tipo::Multilinea: return {t + QStringLiteral("\nsegunda línea"), {}};
    case Tipo::SoloMuestra: return {};
    case Tipo::Texto:
    case Tipo::Clave: break;
    }
    return {t, {}};
}

class PantallasConfig : public EmpresaInstalacion {
protected:
    void SetUp() override
    {
        EmpresaInstalacion::SetUp();
        reloj.emplace(QDateTime(QDate(2024, 2, 10), QTime(9, 0)));
        prueba::enciendeTodosLosModulos(ini, EmpresaActual);
        instal.asigarConexion(EmpresaActual, &db(), QString());
    }
    void TearDown() override
    {
        reloj.reset();
        EmpresaInstalacion::TearDown();
    }
    std::optional<reloj::RelojFijo> reloj;
    // Screens are looked at as a user would: each one rendered at 1366x768.
    static void retrata(QWidget& w, const QString& nombre)
    {
        w.resize(1366, 768);
        for (int k = 0; k < 3; ++k) QCoreApplication::processEvents();
        const QString dir = prueba::dirPruebas() + QStringLiteral("/pantallas");
        QDir().mkpath(dir);
        w.grab().save(dir + QLatin1Char('/') + nombre + QStringLiteral(".png"));
    }
};

TEST(DeclaracionInstalG, cadaControlEstaEnlazadoAUnAjuste)
{
    EXPECT_EQ(instalg::paginas().size(), 27u);
    QSet<QString> nombres;
    for (const Control& c : instalg::controles()) {
        EXPECT_FALSE(nombres.contains(c.nombre)) << c.nombre.toStdString();
        nombres.insert(c.nombre);
        if (c.tipo == Tipo::SoloMuestra || c.tipo == Tipo::ModoFE) continue;
        EXPECT_TRUE(instalg::enlazado(c.clave)) << c.clave.toStdString();
    }
    int restricciones = 0;
    for (const Control& c : instalg::controles())
        if (c.pagina == QLatin1String("dxNBIRestricciones")) ++restricciones;
    EXPECT_EQ(restricciones, 80);
    for (const instalc::Panel& p : instalc::paneles())
        for (const instalc::Edicion& e : p.ediciones)
            for (const QString& k : e.claves) EXPECT_TRUE(instalg::enlazado(k)) << k.toStdString();
}

TEST_F(PantallasConfig, cadaAjusteDeclaradoIdaYVueltaPorSuPagina)
{
    TdInstalG pantalla;
    pantalla.show();
    std::map<QString, Tecleo> tecleado;
    int n = 0;
    for (const Control& c : instalg::controles()) {
        const Tecleo t = tecleo(c, ++n, qobject_cast<QComboBox*>(pantalla.control(c.nombre)));
        if (!t.valor.isValid()) continue;
        pantalla.ponValorControl(c, t.valor);
        tecleado[c.nombre] = t;
    }
    qobject_cast<QLineEdit*>(pantalla.control(QStringLiteral("vLogoRep")))->setText(QStringLiteral("*"));
    tecleado[QStringLiteral("vLogoRep")] = {QStringLiteral("*"), {}};
    qobject_cast<QLineEdit*>(pantalla.control(QStringLiteral("vFEDECodPos")))->setText(QStringLiteral("22000"));
    qobject_cast<QLineEdit*>(pantalla.control(QStringLiteral("cxCPLugarExp33")))->setText(QStringLiteral("44100"));
    tecleado.erase(QStringLiteral("vFEDECodPos"));
    tecleado.erase(QStringLiteral("cxCPLugarExp33"));
    pantalla.cxButton1Click();
    ASSERT_TRUE(mensajesCapturados.textos().isEmpty()) << mensajesCapturados.textos().join("|").toStdString();

    const auto leida = leeNueva();
    for (const Control& c : instalg::controles()) {
        auto it = tecleado.find(c.nombre);
        if (it == tecleado.end()) continue;
        const QVariant esperado = it->second.esperado.isValid() ? it->second.esperado : it->second.valor;
        QVariant visto = instalg::muestra(c, *leida);
        if (c.tipo == Tipo::ListaClave) visto = visto.toString().trimmed();
        if (c.tipo == Tipo::Codigo || c.tipo == Tipo::Importe || c.tipo == Tipo::ListaClave)
            EXPECT_EQ(visto.toString(), esperado.toString()) << c.nombre.toStdString();
        else
            EXPECT_EQ(visto, esperado) << c.nombre.toStdString() << " " << visto.toString().toStdString();
    }
    EXPECT_EQ(leida->FEUsar, 1);
    EXPECT_EQ(leida->FEVersion, 5);
    EXPECT_EQ(leida->FEDECodPos, QStringLiteral("44100"));  // CFDI 4.0 takes the issue place

    // The secrets are stored enciphered, never as typed.
    for (const auto& [clave, seccion] : {std::pair{QStringLiteral("FESMTPClave"), asCapitulo},
                                         std::pair{QStringLiteral("cardovaPassword"), asCapitulo},
                                         std::pair{QStringLiteral("FEClaveAcceso"), QStringLiteral("CONTPAQi")}}) {
        const auto guardado = almacenado(clave, seccion);
        ASSERT_TRUE(guardado.has_value()) << clave.toStdString();
        EXPECT_TRUE(guardado->startsWith(QStringLiteral("GCM1:"))) << clave.toStdString();
    }
    EXPECT_EQ(leida->FESMTPClave, tecleado[QStringLiteral("vrestFESMTPClave")].valor.toString());
}

TEST_F(PantallasConfig, empresaSinAjustesMuestraLasOmisiones)
{
    TdInstalG pantalla;
    pantalla.show();
    EXPECT_EQ(pantalla.paginaActual(), QStringLiteral("dxNBIGenerales"));
    auto texto = [&](const char* n) {
        return qobject_cast<QLineEdit*>(pantalla.control(QLatin1String(n)))->text();
    };
    EXPECT_EQ(texto("vCodCajon"), QStringLiteral("27,112,48"));
    EXPECT_EQ(texto("vconcCCPagos"), QStringLiteral("101"));
    EXPECT_EQ(texto("vgastosArticulo"), QStringLiteral("GASTOS"));
    EXPECT_EQ(qobject_cast<QComboBox*>(pantalla.control(QStringLiteral("cxModoCFD")))->currentText(),
              QStringLiteral("Desactivado"));
    EXPECT_FALSE(pantalla.control(QStringLiteral("vDepto01"))->isEnabled());
    EXPECT_FALSE(pantalla.findChild<QWidget*>(QStringLiteral("bProbarCorte"))->isEnabled());
    // The budget page proposes the last day of the month when nothing is stored.
    pantalla.muestraPagina(QStringLiteral("dxNBIPresupuestos"));
    const Control* fecha = nullptr;
    for (const Control& c : instalg::controles())
        if (c.nombre == QLatin1String("vpresupFecUltMes")) fecha = &c;
    EXPECT_EQ(pantalla.valorControl(*fecha).toDate(), QDate(2024, 2, 29));
    for (const instalg::Pagina& p : instalg::paginas()) {
        pantalla.muestraPagina(p.item);
        EXPECT_EQ(pantalla.paginaActual(), p.item);
        retrata(pantalla, QStringLiteral("TdInstalG_") + p.item);
    }
    // Leaving asks first; No keeps the screen.
    mensajesCapturados.responde(mensajes::No);
    EXPECT_FALSE(pantalla.close());
    EXPECT_TRUE(mensajesCapturados.contiene(QStringLiteral("Está seguro de salir?")));
}

TEST_F(PantallasConfig, camposRecortadosYDecimalesXML)
{
    TdInstalG pantalla;
    pantalla.show();
    qobject_cast<QLineEdit*>(pantalla.control(QStringLiteral("vSeriesOrigen")))->setText(QStringLiteral("  REM1,REM2 "));
    for (const Control& c : instalg::controles())
        if (c.nombre == QLatin1String("vFEDecimalesXML")) pantalla.ponValorControl(c, -4.0);
    pantalla.cxButton1Click();
    EXPECT_EQ(instal.confSeriesOrigen, QStringLiteral("REM1,REM2"));
    EXPECT_EQ(instal.FEDecimalesXML, 2);
}

TEST_F(PantallasConfig, registroDeClasesEncuentraLasPantallas)
{
    for (const char* n : {"TdInstalG", "TdInstalC", "TdSelFileIB", "TdSelecSucursal",
                          "TdImportarIniAnterior", "TdGuardaConfig", "TdValdrik01Form"}) {
        std::unique_ptr<QObject> o(RegistroClases::instancia().creaClase(QLatin1String(n)));
        EXPECT_NE(o, nullptr) << n;
    }
    std::unique_ptr<QObject> g(RegistroClases::instancia().creaClase(QStringLiteral("TdInstalG")));
    EXPECT_NE(qobject_cast<QDialog*>(g.get()), nullptr);  // the main window shows it modally
}

TEST_F(PantallasConfig, grabarBasesDatosPideVerificarArchivos)
{
    instal.verificaArchivos = 0;
    TdInstalC pantalla;
    pantalla.show();
    retrata(pantalla, QStringLiteral("TdInstalC_ubicacion"));
    pantalla.edicion(QStringLiteral("vfArtic"))->setText(QStringLiteral("ARTICULOS2"));
    pantalla.edicion(QStringLiteral("vfEvent"))->setText(QStringLiteral("EVENTOS2"));
    pantalla.muestraPanel(QStringLiteral("dxNBIGrales"));
    retrata(pantalla, QStringLiteral("TdInstalC_generales"));
    pantalla.grabaDatos();
    ASSERT_TRUE(mensajesCapturados.textos().isEmpty()) << mensajesCapturados.textos().join("|").toStdString();
    EXPECT_EQ(almacenado(QStringLiteral("verificaArchivos")), QStringLiteral("1"));
    const auto leida = leeNueva();
    EXPECT_EQ(leida->fArtic, QStringLiteral("ARTICULOS2"));
    for (const QString& k : {"fEvent", "fEvPre", "fEvAdj", "fEvCli"})
        EXPECT_EQ(almacenado(k), QStringLiteral("EVENTOS2")) << k.toStdString();
    // Local mode keeps this workstation's name as the server.
    EXPECT_FALSE(leida->DBServidor.isEmpty());
}

TEST_F(PantallasConfig, selectorDeTablasListaPorPrefijo)
{
    TdSelFileIB dlg;
    dlg.asPrefijo = QStringLiteral(" artic_");
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Seleccione Archivo ( artic_)"));
    QStringList partes;
    for (int r = 0; r < dlg.lista()->rowCount(); ++r) partes << dlg.lista()->item(r, 0)->text();
    EXPECT_TRUE(partes.contains(instal.fArtic)) << partes.join(",").toStdString();
    for (int r = 0; r < dlg.lista()->rowCount(); ++r)
        EXPECT_TRUE(dlg.lista()->item(r, 0)->data(Qt::UserRole).toString().startsWith("ARTIC"));
    dlg.lista()->setCurrentCell(partes.indexOf(instal.fArtic), 0);
    dlg.tomar();
    EXPECT_EQ(dlg.result(), PantallaModal::Ok);
    EXPECT_EQ(dlg.asArchivo, QStringLiteral("ARTIC_") + instal.fArtic);  // trimmed
    retrata(dlg, QStringLiteral("TdSelFileIB"));

    // The company-table picker of the configuration screen saves first, then takes the
    // name part after the prefix.
    instal.verificaArchivos = 0;
    TdInstalC pantalla;
    pantalla.show();
    QString prefijoPedido;
    pantalla.selectorPrueba = [&](const QString& p, FbDatabase*) {
        prefijoPedido = p;
        return QStringLiteral("POS_SUPER_CAJEROS   ");
    };
    pantalla.botonSelector(QStringLiteral("vfPOS_SUPER"));
    EXPECT_EQ(prefijoPedido, QStringLiteral("POS_SUPER_"));
    EXPECT_EQ(pantalla.edicion(QStringLiteral("vfPOS_SUPER"))->text(), QStringLiteral("CAJEROS"));
    EXPECT_EQ(almacenado(QStringLiteral("verificaArchivos")), QStringLiteral("1"));
    pantalla.selectorPrueba = [](const QString&, FbDatabase*) { return QString(); };
    pantalla.botonSelector(QStringLiteral("vfArtic"));
    EXPECT_EQ(pantalla.edicion(QStringLiteral("vfArtic"))->text(), instal.fArtic);
}

TEST_F(PantallasConfig, sucursalesEscribenSusTresClavesEnCadaEmpresa)
{
    {
        IniFile f(ini);
        for (const char* e : {"A", "B", "C"}) f.WriteString(QStringLiteral("Empresas"), QLatin1String(e), QStringLiteral("x"));
        f.WriteInteger(QStringLiteral("B"), QStringLiteral("ZZssActivo"), 1);  // another company's mark
    }
    EmpresaActual = QStringLiteral("A");
    auto leeArchivo = [&] {
        QFile f(ini);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    };
    const QString antes = leeArchivo();
    TdSelecSucursal pantalla;
    pantalla.show();
    QTableWidget* g = pantalla.grid();
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(g->item(0, 3)->text().trimmed(), QString());
    g->item(1, 1)->setCheckState(Qt::Checked);
    g->item(2, 1)->setCheckState(Qt::Checked);
    g->item(0, 2)->setCheckState(Qt::Checked);
    g->item(1, 3)->setText(QStringLiteral("NORTE"));
    retrata(pantalla, QStringLiteral("TdSelecSucursal"));
    pantalla.cxGrabarClick();
    const QString despues = leeArchivo();
    EXPECT_NE(antes, despues);
    IniFile f(ini);
    const int esperado[3][2] = {{0, 1}, {1, 0}, {1, 0}};
    const char* secciones[] = {"A", "B", "C"};
    for (int k = 0; k < 3; ++k) {
        const QString s = QLatin1String(secciones[k]);
        EXPECT_EQ(f.ReadInteger(s, QStringLiteral("AssActivo"), -1), esperado[k][0]) << k;
        EXPECT_EQ(f.ReadInteger(s, QStringLiteral("AssPrincipal"), -1), esperado[k][1]) << k;
        EXPECT_TRUE(f.ValueExists(s, QStringLiteral("AssCorto"))) << k;
    }
    EXPECT_EQ(f.ReadString(QStringLiteral("B"), QStringLiteral("AssCorto"), QString()), QStringLiteral("NORTE"));
    EXPECT_EQ(f.ReadInteger(QStringLiteral("B"), QStringLiteral("ZZssActivo"), 0), 1);
    // Another company in use keeps its own marks apart.
    EmpresaActual = QStringLiteral("B");
    pantalla.FormShow();
    EXPECT_EQ(pantalla.grid()->item(1, 1)->checkState(), Qt::Unchecked);
}

GridPivote* pivotePrueba(QWidget* padre)
{
    auto* p = new GridPivote(padre);
    p->agregaCampo(QStringLiteral("cliente"), QStringLiteral("Cliente"), GridPivote::Area::Fila, 0);
    p->agregaCampo(QStringLiteral("mes"), QStringLiteral("Mes"), GridPivote::Area::Columna, 0);
    p->agregaCampo(QStringLiteral("importe"), QStringLiteral("Importe"), GridPivote::Area::Datos, 0);
    p->setDatos({{QStringLiteral("ANA"), QStringLiteral("01"), 10.0},
                 {QStringLiteral("LUIS"), QStringLiteral("01"), 5.0},
                 {QStringLiteral("ANA"), QStringLiteral("02"), 2.5}});
    return p;
}

TEST_F(PantallasConfig, disposicionGuardadaSeRestaura)
{
    QWidget pantalla;
    GridPivote* pivote = pivotePrueba(&pantalla);
    FuncionesConfig funciones(pivote);
    QMenu reportes;
    funciones.cargaMenus(&reportes, QStringLiteral("dConRng025"));
    EXPECT_TRUE(reportes.actions().isEmpty());

    // Months in rows, clients hidden, then saved through the dialog.
    pivote->setArea(QStringLiteral("mes"), GridPivote::Area::Fila, 0);
    pivote->setArea(QStringLiteral("cliente"), GridPivote::Area::Oculto, 0);
    QBuffer flujo;
    flujo.open(QIODevice::WriteOnly);
    pivote->guardaDisposicion(flujo);
    TdGuardaConfig dlg;
    dlg.DatosConfig = &flujo;
    dlg.FormaConfig = QStringLiteral("dConRng025");
    dlg.show();
    dlg.cxNombre->setText(QStringLiteral("  POR MES "));
    dlg.bGrabarClick();
    EXPECT_TRUE(mensajesCapturados.contiene(QStringLiteral("Favor de indicar un nombre para el grupo")) == false);
    EXPECT_EQ(dlg.result(), PantallaModal::Ok);
    retrata(dlg, QStringLiteral("TdGuardaConfig"));

    pivote->setArea(QStringLiteral("mes"), GridPivote::Area::Columna, 0);
    pivote->setArea(QStringLiteral("cliente"), GridPivote::Area::Fila, 0);
    EXPECT_EQ(pivote->filas(), 2);
    funciones.cargaMenus(&reportes, QStringLiteral("dConRng025"));
    ASSERT_EQ(reportes.actions().size(), 1);
    QMenu* grupo = reportes.actions().first()->menu();
    ASSERT_NE(grupo, nullptr);
    EXPECT_EQ(grupo->title(), QStringLiteral("<SELECCIONE GRUPO O ESCRIBA UNO NUEVO>"));
    ASSERT_EQ(grupo->actions().size(), 1);
    EXPECT_EQ(grupo->actions().first()->text(), QStringLiteral("POR MES"));
    funciones.menuClick(grupo->actions().first());
    EXPECT_EQ(pivote->campo(QStringLiteral("mes"))->area, GridPivote::Area::Fila);
    EXPECT_EQ(pivote->campo(QStringLiteral("cliente"))->area, GridPivote::Area::Oculto);
    EXPECT_TRUE(pivote->campo(QStringLiteral("importe"))->expandido);
    EXPECT_EQ(pivote->filas(), 2);  // months 01 and 02
    EXPECT_EQ(pivote->celda(0, 1), QStringLiteral("15.00"));
}

TEST_F(PantallasConfig, nombreYGrupoSonObligatorios)
{
    TdGuardaConfig dlg;
    dlg.FormaConfig = QStringLiteral("dConRng027");
    dlg.show();
    dlg.bGrabarClick();
    EXPECT_TRUE(mensajesCapturados.contiene(QStringLiteral("Favor de indicar un nombre")));
    dlg.cxNombre->setText(QStringLiteral("X"));
    dlg.cxGrupo->setEditText(QStringLiteral("  "));
    dlg.bGrabarClick();
    EXPECT_TRUE(mensajesCapturados.contiene(QStringLiteral("Favor de indicar un nombre para el grupo")));
    AlmacenConfig a(db(), instal.nombreTabla(QStringLiteral("CONFI_")));
    EXPECT_TRUE(a.lista(QStringLiteral("dConRng027")).empty());
}

// Two workstations of one company through the server save a layout of one screen.
TEST_F(PantallasConfig, dosEstacionesReservanNumerosSeguidos)
{
    const QString archivo = prueba::copiaPlantillaEnServidor();
    auto a = prueba::conectaServidor(archivo);
    auto b = prueba::conectaServidor(archivo);
    const QString tabla = instal.nombreTabla(QStringLiteral("CONFI_"));
    AlmacenConfig estacionA(*a, tabla), estacionB(*b, tabla);
    EXPECT_EQ(estacionA.guarda("dVtCons002", "G", "UNO", "", "ANA", "x"), 1);
    // B reads the highest number while A's next save is still open: the insert is the
    // reservation, so B's conflicting number is answered with the next one.
    {
        FbTransaction tr(*a);
        FbQuery q(*a, &tr);
        q.setSQL("insert into " + tabla + " (CODIGO, FORMA, GRUPO, NOMBRE) values (2, 'dVtCons002', 'G', 'DOS')");
        q.execute();
        std::thread confirma([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            tr.commit();
        });
        const int codigoB = estacionB.guarda("dVtCons002", "G", "TRES", "", "LUIS", "y");
        confirma.join();
        EXPECT_EQ(codigoB, 3);
    }
    EXPECT_EQ(estacionA.guarda("dVtCons002", "G", "CUATRO", "", "ANA", "z"), 4);
    EXPECT_EQ(estacionB.guarda("dConRng025", "G", "OTRA", "", "LUIS", "w"), 1);
    EXPECT_EQ(estacionA.datos("dVtCons002", 3), QByteArray("y"));
    a->close();
    b->close();
    QFile::remove(archivo);
}

class ImportacionIni : public PantallasConfig {
protected:
    QString escribe(const QString& texto)
    {
        const QString f = dir.filePath(QStringLiteral("anterior.ini"));
        QFile a(f);
        a.open(QIODevice::WriteOnly | QIODevice::Truncate);
        a.write(texto.toUtf8());
        return f;
    }
};

TEST_F(ImportacionIni, importaTodoYCifraLasClaves)
{
    const QString f = escribe(QStringLiteral(
        "[Instalacion de Valdrik]\nconcCCPagos=205\nFESMTPClave=secreta\nvacia=\n"
        "[CONTPAQi]\nFEClaveAcceso=otra\n[Seccion Libre]\nx=1\n"));
    TdImportarIniAnterior pantalla;
    pantalla.show();
    pantalla.cxIniOrigen->setText(f);
    retrata(pantalla, QStringLiteral("TdImportarIniAnterior"));
    pantalla.cxButton1Click();
    EXPECT_TRUE(mensajesCapturados.contiene(QStringLiteral("Se recomienda cerrar la sesión")));
    EXPECT_EQ(pantalla.cxProgressBar1->value(), pantalla.cxProgressBar1->maximum());
    EXPECT_EQ(almacenado(QStringLiteral("concCCPagos")), QStringLiteral("205"));
    EXPECT_EQ(almacenado(QStringLiteral("vacia")), QString());
    EXPECT_EQ(almacenado(QStringLiteral("x"), QStringLiteral("Seccion Libre")), QStringLiteral("1"));
    EXPECT_TRUE(almacenado(QStringLiteral("FESMTPClave"))->startsWith(QStringLiteral("GCM1:")));
    EXPECT_TRUE(almacenado(QStringLiteral("FEClaveAcceso"), QStringLiteral("CONTPAQi"))->startsWith(QStringLiteral("GCM1:")));
    EXPECT_EQ(instal.concCCPagos, 205);  // read again
    EXPECT_EQ(instal.FESMTPClave, QStringLiteral("secreta"));
}

TEST_F(ImportacionIni, unaImportacionFallidaNoCambiaNada)
{
    guarda(QStringLiteral("concCCPagos"), QStringLiteral("101"));
    const int antes = filasAlmacenadas();
    // A key longer than the store's column makes the engine refuse the middle of the file.
    const QString f = escribe(QStringLiteral("[Instalacion de Valdrik]\nconcCCPagos=999\n")
                              + QStringLiteral("[Otra]\n") + QString(400, QLatin1Char('k'))
                              + QStringLiteral("=1\n[Ultima]\ny=2\n"));
    TdImportarIniAnterior pantalla;
    pantalla.cxIniOrigen->setText(f);
    pantalla.cxButton1Click();
    EXPECT_FALSE(mensajesCapturados.contiene(QStringLiteral("Se recomienda")));
    EXPECT_TRUE(mensajesCapturados.contiene(QStringLiteral("la configuración quedó como estaba")))
        << mensajesCapturados.textos().join("|").toStdString();
    EXPECT_EQ(almacenado(QStringLiteral("concCCPagos")), QStringLiteral("101"));
    EXPECT_EQ(filasAlmacenadas(), antes);

    mensajesCapturados.limpia();
    pantalla.cxIniOrigen->setText(dir.filePath(QStringLiteral("no-existe.ini")));
    pantalla.cxButton1Click();
    EXPECT_TRUE(mensajesCapturados.contiene(QStringLiteral("No existe el archivo INI")));
    EXPECT_EQ(filasAlmacenadas(), antes);
}

}  // namespace

namespace {

TEST_F(PantallasConfig, registroDeTiendaSoloConRespuestaCorrecta)
{
    {
        IniFile f(ini);
        f.WriteString(QStringLiteral("Empresas"), QStringLiteral("EMP00"), QStringLiteral("x"));
        f.WriteString(QStringLiteral("Empresas"), EmpresaActual, QStringLiteral("x"));
    }
    TdInstalG pantalla;
    pantalla.show();
    auto* estado = qobject_cast<QComboBox*>(pantalla.control(QStringLiteral("vecomShopifyRegistrado")));
    EXPECT_FALSE(estado->isEnabled());
    {
        ServicioFalso s(500);
        IniFile(ini).WriteString(QStringLiteral("E-Commerce"), QStringLiteral("urlServicio"), s.url());
        estado->setCurrentIndex(1);
        pantalla.cxShopifyRegistrarClick();
        EXPECT_EQ(estado->currentText(), QStringLiteral("No Registrado"));
        EXPECT_TRUE(mensajesCapturados.contiene(QStringLiteral("500")));
    }
    {
        ServicioFalso s(201);
        IniFile(ini).WriteString(QStringLiteral("E-Commerce"), QStringLiteral("urlServicio"), s.url());
        mensajesCapturados.limpia();
        pantalla.cxShopifyRegistrarClick();
        EXPECT_EQ(estado->currentText(), QStringLiteral("Registrado"));
        EXPECT_TRUE(mensajesCapturados.textos().isEmpty());
        EXPECT_NE(s.peticion().find("\"sucursal\":2"), std::string::npos) << s.peticion();
    }
    EXPECT_EQ(IniFile(ini).ReadInteger(EmpresaActual, QStringLiteral("ftsIdSucursal"), 0), 2);
    // Only "Grabar" stores the status.
    EXPECT_EQ(leeNueva()->ecomShopifyRegistrado, 0);
    pantalla.cxButton1Click();
    EXPECT_EQ(leeNueva()->ecomShopifyRegistrado, 1);
}

TEST_F(PantallasConfig, pruebaDeCortePorElPuertoDeLaEstacion)
{
    TdInstalG pantalla;
    pantalla.show();
    auto* codigos = qobject_cast<QLineEdit*>(pantalla.control(QStringLiteral("vCodImpresora")));
    auto* boton = pantalla.findChild<QWidget*>(QStringLiteral("bProbarCorte"));
    codigos->setText(QStringLiteral("27,105"));
    EXPECT_TRUE(boton->isEnabled());
    pantalla.bProbarCorteClick();
    EXPECT_TRUE(mensajesCapturados.contiene(QStringLiteral("No se puede establecer conexion con impresora")));

    const QString puerto = dir.filePath(QStringLiteral("lp0"));
    IniFile(ini).WriteString(QStringLiteral("Puertos"), QStringLiteral("LPT1"), puerto);
    mensajesCapturados.limpia();
    pantalla.bProbarCorteClick();
    EXPECT_TRUE(mensajesCapturados.contiene(QStringLiteral("Impresión finalizada")));
    QFile f(puerto);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().endsWith(QByteArray("\x1b\x69")));
    codigos->clear();
    EXPECT_FALSE(boton->isEnabled());
}

TEST_F(PantallasConfig, operacionesEspecialesDeLaPaginaFiscal)
{
    TdInstalG pantalla;
    pantalla.show();
    auto visible = [&](const char* n) { return pantalla.control(QLatin1String(n))->isVisibleTo(&pantalla); };
    auto* modo = qobject_cast<QComboBox*>(pantalla.control(QStringLiteral("cxModoCFD")));
    pantalla.muestraPagina(QStringLiteral("dxNBIFactElectronica"));
    EXPECT_FALSE(visible("vFEDFCalle"));
    modo->setCurrentIndex(5);
    EXPECT_FALSE(visible("vFEDFCalle"));
    EXPECT_TRUE(visible("cxRegFiscal33"));
    EXPECT_TRUE(visible("cxFmaPgoCred"));
    EXPECT_FALSE(visible("vFEDecimalesXML"));
    modo->setCurrentIndex(3);
    EXPECT_TRUE(visible("vFEDFCalle"));
    EXPECT_FALSE(visible("cxRegFiscal33"));
    EXPECT_FALSE(visible("cxFmaPgoCred"));

    // The provider's access data come from its own section of the store.
    guarda(QStringLiteral("FEUserAcceso"), QStringLiteral("LIC-1"), QStringLiteral("CONTPAQi"));
    auto* prov = qobject_cast<QComboBox*>(pantalla.control(QStringLiteral("vFEProveedor")));
    prov->setCurrentText(QStringLiteral("CONTPAQi"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(pantalla.control(QStringLiteral("vFEUserAcceso")))->text(),
              QStringLiteral("LIC-1"));
    EXPECT_TRUE(visible("vFEZonaHoraria"));
    EXPECT_FALSE(visible("vFERFCAcceso"));
    prov->setCurrentText(QStringLiteral("Orbalen Software"));
    EXPECT_FALSE(visible("vFEUserAcceso"));
    // A provider with no section of its own shows its fields empty (the store's one blank).
    EXPECT_EQ(qobject_cast<QLineEdit*>(pantalla.control(QStringLiteral("vFEUserAcceso")))->text(),
              QString());
    retrata(pantalla, QStringLiteral("TdInstalG_CFDI33"));

    // Fiscal address fills an empty issue address, never a filled one.
    auto* calle = qobject_cast<QLineEdit*>(pantalla.control(QStringLiteral("vFEDFCalle")));
    auto* calleExp = qobject_cast<QLineEdit*>(pantalla.control(QStringLiteral("vFEDECalle")));
    calleExp->setText(QStringLiteral("   "));
    calle->setText(QStringLiteral(" Juárez 10 "));
    emit calle->editingFinished();
    EXPECT_EQ(calleExp->text(), QStringLiteral("Juárez 10"));
    calle->setText(QStringLiteral("Hidalgo"));
    emit calle->editingFinished();
    EXPECT_EQ(calleExp->text(), QStringLiteral("Juárez 10"));
}

struct CasoNiveles {
    const char* nombres[5];
    bool habilitados[4];
};

TEST_F(PantallasConfig, nivelesDeCentroDeCostos)
{
    const CasoNiveles casos[] = {
        {{"Sin Nombre", "A", "B", "C", "D"}, {false, false, false, false}},
        {{"Centro", "Sin Nombre", "A", "B", "C"}, {true, false, false, false}},
        {{"Centro", "Depto", "A", "B", "C"}, {true, true, true, true}},
        {{"", "A", "B", "C", "D"}, {false, false, false, false}},
        {{"Centro", "Depto", "sin nombre", "", "X"}, {true, true, true, false}}};
    TdInstalG pantalla;
    pantalla.show();
    const char* ctl[] = {"vCenCos", "vDepto01", "vDepto02", "vDepto03", "vDepto04"};
    for (const CasoNiveles& c : casos) {
        for (int k = 4; k >= 0; --k)
            qobject_cast<QLineEdit*>(pantalla.control(QLatin1String(ctl[k])))->setText(QString::fromUtf8(c.nombres[k]));
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(pantalla.control(QLatin1String(ctl[k + 1]))->isEnabled(), c.habilitados[k])
                << c.nombres[0] << " nivel " << k + 2;
    }
}

}  // namespace

#include "configscreens/Vldsucursalc.h"
#include "runtime/Vldlog.h"

namespace {

class CatalogoSucursalesPantalla : public PantallasConfig {
protected:
    void SetUp() override
    {
        PantallasConfig::SetUp();
        dm->logDocUsr->configura(&db(), 0, UsuarioActual, EmpresaActual, QStringLiteral("Valdrik.exe"));
    }
    // The change-log entries of the branches, in order.
    QStringList entradas()
    {
        FbTransaction tr(db(), FbTransaction::Modo::SoloLectura);
        FbQuery q(db(), &tr);
        q.setSQL("select ACCION, TITULO, DATOSANT, DATOSNVO from LOUSR_LOGGING order by FECHA, LINEA");
        QStringList l;
        try {
            for (q.open(); !q.eof(); q.next())
                l << q.fieldByName("ACCION").asString() + "|" + q.fieldByName("TITULO").asString().trimmed();
        } catch (const FbError&) {
        }
        return l;
    }
    static void teclea(TdSucursalC& p, const char* columna, const QString& t)
    {
        auto* e = qobject_cast<QLineEdit*>(p.editor(QLatin1String(columna)));
        e->setText(t);
        emit e->textEdited(t);
    }
};

TEST_F(CatalogoSucursalesPantalla, altaEdicionYBajaQuedanRegistradas)
{
    TdSucursalC pantalla;
    pantalla.show();
    EXPECT_EQ(pantalla.lista()->rowCount(), 0);
    pantalla.cxButton1Click();
    EXPECT_EQ(qobject_cast<QLineEdit*>(pantalla.editor("Codigo"))->text(), QStringLiteral("1"));
    teclea(pantalla, "Nombre", QStringLiteral("  Sucursal Norte "));
    teclea(pantalla, "RAHoraNormalIni", QStringLiteral("08:30"));
    teclea(pantalla, "SerieContrato", QStringLiteral("ctr"));
    retrata(pantalla, QStringLiteral("TdSucursalC"));
    pantalla.bGrabarClick();
    ASSERT_TRUE(mensajesCapturados.textos().isEmpty()) << mensajesCapturados.textos().join("|").toStdString();
    ASSERT_EQ(pantalla.lista()->rowCount(), 1);
    sucursalesc::Catalogo cat(db(), instal.nombreTabla("SUCUR_"));
    const auto r = cat.lee(1);
    EXPECT_EQ(r.value("RAHORANORMALINI").toInt(), 830);
    EXPECT_EQ(r.value("SERIECONTRATO").toString(), QStringLiteral("CTR"));
    EXPECT_EQ(entradas(), (QStringList{"6001|Adicionando Sucursal", "6001|Sucursal Grabada: 1 - SUCURSAL NORTE"}));

    // An edit that keeps the code is not recorded.
    pantalla.seleccionaFila(0);
    teclea(pantalla, "Corto", QStringLiteral("NTE"));
    EXPECT_TRUE(pantalla.editando());
    pantalla.bGrabarClick();
    EXPECT_EQ(cat.lee(1).value("CORTO").toString(), QStringLiteral("NTE"));
    EXPECT_EQ(entradas().size(), 2);

    // A second branch typed with a code that exists is refused with the warning.
    pantalla.cxButton1Click();
    teclea(pantalla, "Codigo", QStringLiteral("1"));
    pantalla.bGrabarClick();
    EXPECT_TRUE(mensajesCapturados.contiene(QStringLiteral("Atención, esta ingresando un código que ya existe")));
    EXPECT_TRUE(pantalla.editando());
    teclea(pantalla, "Codigo", QStringLiteral("18"));
    pantalla.bGrabarClick();
    EXPECT_TRUE(cat.existeCodigo(18));
    pantalla.cxButton1Click();
    EXPECT_EQ(qobject_cast<QLineEdit*>(pantalla.editor("Codigo"))->text(), QStringLiteral("19"));
    pantalla.seleccionaFila(0);

    // No keeps it; Si records the stored data and deletes it.
    mensajesCapturados.responde(mensajes::No);
    pantalla.cxButton2Click();
    EXPECT_TRUE(cat.existeCodigo(1));
    pantalla.lista()->setCurrentCell(0, 0);
    pantalla.cxButton2Click();
    EXPECT_FALSE(cat.existeCodigo(1));
    EXPECT_TRUE(entradas().last().startsWith("6003|Sucursal Eliminada: 1 - SUCURSAL NORTE"));
}

}  // namespace

#include "configscreens/Vldingresarsucursal.h"

namespace {

TEST_F(CatalogoSucursalesPantalla, ingresarSucursalMuestraElNombreYDevuelveElCodigo)
{
    sucursalesc::Catalogo cat(db(), instal.nombreTabla("SUCUR_"));
    ASSERT_TRUE(cat.inserta({{"CODIGO", 7}, {"NOMBRE", QStringLiteral("Centro")}}, QStringLiteral("x")));
    TdIngresarSucursal dlg;
    dlg.show();
    dlg.cxSucursal->setText(QStringLiteral("7"));
    EXPECT_EQ(dlg.cxLSucursal->text(), QStringLiteral("Centro"));
    dlg.cxSucursal->setText(QStringLiteral("8x"));
    EXPECT_EQ(dlg.cxLSucursal->text(), QStringLiteral("*** NO REGISTRADO ***"));
    retrata(dlg, QStringLiteral("TdIngresarSucursal"));
    dlg.cxIngresarClick();
    EXPECT_EQ(dlg.sucursalIngresada, 8);
    EXPECT_EQ(dlg.result(), PantallaModal::Ok);

    TdIngresarSucursal cerrada;
    cerrada.show();
    cerrada.cxSucursal->setText(QStringLiteral("7"));
    cerrada.close();
    EXPECT_EQ(cerrada.result(), PantallaModal::Ok);
    EXPECT_EQ(cerrada.sucursalIngresada, 0);

    // the look-up button: a chosen branch fills code and name, a cancelled one nothing
    TdIngresarSucursal buscada;
    buscada.show();
    auto* boton = buscada.findChild<QToolButton*>(QStringLiteral("cxSucursalBoton"));
    ASSERT_NE(boton, nullptr);
    const auto conDialogo = [&](bool toma) {
        bool visto = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TdSelFrame*>(QApplication::activeModalWidget());
            if (!d) return;
            visto = true;
            d->modelo()->fetchMore({});
            for (int f = 0; toma && f < d->modelo()->rowCount(); ++f)
                if (d->modelo()->valor(f, d->declaracion().campoCodigo).toInt() == 7) {
                    d->grid()->vista()->setCurrentIndex(d->modelo()->index(f, 0));
                    d->sbTomarClick();
                }
            if (d->isVisible()) d->EscExecute();
        });
        boton->click();
        EXPECT_TRUE(visto);
    };
    conDialogo(true);
    EXPECT_EQ(buscada.cxSucursal->text(), "7");
    EXPECT_EQ(buscada.cxLSucursal->text().trimmed(), "Centro");
    conDialogo(false);
    EXPECT_EQ(buscada.cxSucursal->text(), "7");
}

}  // namespace

namespace {

TEST_F(PantallasConfig, sinRastroNiSalaDeCorteSusAjustesNoSeTocan)
{
    QFile::remove(ini);  // no module switched on
    guarda(QStringLiteral("kv3LotesReses"), QStringLiteral("31-39"));
    instal.Lee();
    TdInstalG pantalla;
    pantalla.show();
    for (const Control& c : instalg::controles())
        if (c.nombre == QLatin1String("cxLotesRes")) pantalla.ponValorControl(c, QStringLiteral("1-2"));
    pantalla.cxButton1Click();
    EXPECT_EQ(almacenado(QStringLiteral("kv3LotesReses")), QStringLiteral("31-39"));
    // The feedlot page is hidden but its settings are still saved.
    EXPECT_TRUE(almacenado(QStringLiteral("engCfgTrans")).has_value());
}

struct CasoAcceso {
    int modo;
    const char* servidorEsperado;  // nullptr: this workstation's name
    const char* base;
    const char* tcpip;
};

TEST_F(PantallasConfig, modosDeAccesoGuardanSoloLoDeSuModo)
{
    const CasoAcceso casos[] = {{1, "srvlan", "/lan/emp.fdb", "10.0.0.9"},
                                {2, "antes", "/wan/emp.fdb", "10.0.0.9"},
                                {0, nullptr, "/local/emp.fdb", "10.0.0.9"}};
    for (const CasoAcceso& c : casos) {
        instal.DBTipoBD = c.modo;
        instal.DBServidor = QStringLiteral("antes");
        instal.DBTCPIP = QStringLiteral("10.0.0.9");
        instal.DBBaseDatos = QString::fromLatin1(c.base);
        TdInstalC pantalla;
        pantalla.show();
        if (c.modo == 1) pantalla.edicion(QStringLiteral("vFileServer"))->setText(QStringLiteral("srvlan"));
        EXPECT_EQ(pantalla.edicion(QStringLiteral("vIP"))->isReadOnly(), true);
        pantalla.grabaDatos();
        // The session takes the location from the company list at login; what the
        // screen saved is in the store.
        EXPECT_EQ(almacenado(QStringLiteral("DBTipoBD")), QString::number(c.modo));
        EXPECT_EQ(almacenado(QStringLiteral("DBBaseDatos")), QString::fromLatin1(c.base)) << c.modo;
        EXPECT_EQ(almacenado(QStringLiteral("DBTCPIP")), QString::fromLatin1(c.tcpip)) << c.modo;
        if (c.servidorEsperado)
            EXPECT_EQ(almacenado(QStringLiteral("DBServidor")), QString::fromLatin1(c.servidorEsperado)) << c.modo;
        else
            EXPECT_NE(almacenado(QStringLiteral("DBServidor")), QStringLiteral("antes"));
    }
}

TEST(GridPivoteConfig, unaDisposicionIlegibleNoCambiaNada)
{
    QWidget w;
    GridPivote* p = pivotePrueba(&w);
    QBuffer malo;
    malo.setData("VPIV1\n{no es json");
    malo.open(QIODevice::ReadOnly);
    EXPECT_THROW(p->restauraDisposicion(malo), ErrorDisposicion);
    EXPECT_EQ(p->campo(QStringLiteral("cliente"))->area, GridPivote::Area::Fila);
    EXPECT_EQ(p->encabezados(), (QStringList{"Cliente", "01 / Importe", "02 / Importe"}));
    EXPECT_EQ(p->celda(0, 1), QStringLiteral("10.00"));
    EXPECT_EQ(p->celda(1, 2), QString());  // LUIS has nothing in 02
    p->setDescendente(QStringLiteral("cliente"), true);
    EXPECT_EQ(p->celda(0, 0), QStringLiteral("LUIS"));
}

}  // namespace

TEST(DeclaracionInstalG, codigoTecleadoComoNumeroEntero)
{
    const struct {
        const char* texto;
        int codigo;
    } casos[] = {{"7x", 7}, {"x7", 0}, {"", 0}, {"  12", 12}, {"-3a", -3}, {"+4", 4}, {"99999999999", INT_MAX}};
    for (const auto& c : casos) EXPECT_EQ(instalg::codigoTecleado(QString::fromUtf8(c.texto)), c.codigo) << c.texto;
}

TEST(DeclaracionInstalG, camposDeBusquedaYSusEtiquetas)
{
    std::map<QString, const Control*> por;
    for (const auto& c : instalg::controles()) por[c.nombre] = &c;
    const struct {
        const char* campo;
        const char* etiqueta;
        bool f9;
    } casos[] = {{"vconcCCFactu", "txtconcCCFactu", true},      {"cxKitsConcEnt", "cxLKitsConcEnt", true},
                 {"vconcCCCgosRemision", "txtconcCCCgosRemision", false},
                 {"vComicBancArtic", "vComicBancArtictxt", true}, {"cxEngLineasVacuna", "", false},
                 {"cxEngSerieSalMuerte", "", true},             {"vgastosTIVA16", "txtgastosTIVA16", false},
                 {"cxEngLineaFormula", "cxLEngLineaFormula", true}, {"vtablaPreciosOferta", "", false}};
    for (const auto& c : casos) {
        ASSERT_TRUE(por.count(QLatin1String(c.campo))) << c.campo;
        const Control& d = *por[QLatin1String(c.campo)];
        EXPECT_NE(d.busqueda, instalg::Busqueda::Ninguna) << c.campo;
        EXPECT_EQ(instalg::etiquetaNombre(d), QLatin1String(c.etiqueta)) << c.campo;
        EXPECT_EQ(d.f9, c.f9) << c.campo;
    }
}

class BusquedasInstalG : public PantallasConfig {
protected:
    void SetUp() override
    {
        PantallasConfig::SetUp();
        VldTablas01 g(db());
        for (const char* c : {"CCCON_", "CPCON_", "FAMIL_"}) g.agregaTablaGenerar(instal.nombreTabla(QLatin1String(c)));
        ASSERT_TRUE(g.fallas().isEmpty()) << g.fallas().join('\n').toStdString();
        for (const char* c : {"CCCON_", "CPCON_"}) {
            db().ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, CargoAbono) values (7, 'Pago a proveedor', 'A')")
                             .arg(instal.nombreTabla(QLatin1String(c))));
            db().ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, CargoAbono) values (12, 'Factura de venta', 'C')")
                             .arg(instal.nombreTabla(QLatin1String(c))));
        }
    }
    // Presses the field's look-up button; the dialog gets `accion` once it is shown.
    static void conDialogo(TdInstalG& p, const QString& campo, const std::function<void(TdSelFrame&)>& accion)
    {
        auto* b = qobject_cast<QToolButton*>(p.botonBusqueda(campo));
        ASSERT_NE(b, nullptr) << campo.toStdString();
        bool visto = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TdSelFrame*>(QApplication::activeModalWidget());
            if (!d) return;
            visto = true;
            d->modelo()->fetchMore({});
            accion(*d);
            if (d->isVisible()) d->EscExecute();
        });
        b->click();
        EXPECT_TRUE(visto) << "no look-up was shown for " << campo.toStdString();
    }
    static void toma(TdSelFrame& d, const QString& cod)
    {
        int f = -1;
        for (int k = 0; k < d.modelo()->rowCount(); ++k)
            if (d.modelo()->valor(k, d.declaracion().campoCodigo).toString() == cod) f = k;
        ASSERT_GE(f, 0) << cod.toStdString();
        d.grid()->vista()->setCurrentIndex(d.modelo()->index(f, 0));
        d.sbTomarClick();
    }
    static void sale(QLineEdit* e, const QString& t)
    {
        e->setText(t);
        emit e->editingFinished();
    }
};

TEST_F(BusquedasInstalG, elegirEscribeCodigoYNombreCancelarNoCambiaNada)
{
    TdInstalG pantalla;
    pantalla.FormShow();
    auto* e = qobject_cast<QLineEdit*>(pantalla.control(QStringLiteral("vconcCCFactu")));
    QLabel* t = pantalla.etiquetaNombre(QStringLiteral("vconcCCFactu"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->objectName(), "txtconcCCFactu");
    conDialogo(pantalla, QStringLiteral("vconcCCFactu"), [](TdSelFrame& d) { toma(d, QStringLiteral("12")); });
    EXPECT_EQ(e->text(), "12");
    EXPECT_EQ(t->text().trimmed(), "Factura de venta");
    conDialogo(pantalla, QStringLiteral("vconcCCFactu"), [](TdSelFrame&) {});
    EXPECT_EQ(e->text(), "12");
    EXPECT_EQ(t->text().trimmed(), "Factura de venta");
    pantalla.muestraPagina(QStringLiteral("dxNBIConcCxC"));
    retrata(pantalla, QStringLiteral("TdInstalG_busquedas_dxNBIConcCxC"));

    // F9 opens the look-up of the field, except on the fields that keep the editor's key
    pantalla.show();
    const auto conF9 = [&](const char* campo) {
        bool visto = false;
        QTimer::singleShot(0, [&] {
            if (auto* d = qobject_cast<TdSelFrame*>(QApplication::activeModalWidget())) {
                visto = true;
                d->EscExecute();
            }
        });
        auto* c = pantalla.control(QLatin1String(campo));
        c->setFocus();
        QTest::keyClick(c, Qt::Key_F9);
        QCoreApplication::processEvents();
        return visto;
    };
    EXPECT_TRUE(conF9("vconcCCFactu"));
    EXPECT_FALSE(conF9("vconcCCCgosRemision"));
}

TEST_F(BusquedasInstalG, salirDelCampoNombraElCodigoTecleado)
{
    TdInstalG pantalla;
    pantalla.FormShow();
    auto* e = qobject_cast<QLineEdit*>(pantalla.control(QStringLiteral("vconcCPPagos")));
    QLabel* t = pantalla.etiquetaNombre(QStringLiteral("vconcCPPagos"));
    ASSERT_NE(t, nullptr);
    sale(e, QStringLiteral("7x"));
    EXPECT_EQ(t->text().trimmed(), "Pago a proveedor");
    EXPECT_EQ(e->text(), "7x");  // kept as typed
    sale(e, QStringLiteral("x7"));
    EXPECT_EQ(t->text(), "*** NO REGISTRADO ***");

    // the cheque-voucher supplier concept is named at every keystroke
    auto* prov = qobject_cast<QLineEdit*>(pantalla.control(QStringLiteral("vconcChePolAboProv")));
    prov->setText(QStringLiteral("12"));
    EXPECT_EQ(pantalla.etiquetaNombre(QStringLiteral("vconcChePolAboProv"))->text().trimmed(), "Factura de venta");
    // a line is named with sub-line 0
    db().ejecuta(QStringLiteral("insert into %1 (CenCos, Depto, Nombre) values (3, 0, 'Vacunas')")
                     .arg(instal.nombreTabla(QStringLiteral("FAMIL_"))));
    sale(qobject_cast<QLineEdit*>(pantalla.control(QStringLiteral("cxEngLineaVacuna"))), QStringLiteral("3"));
    EXPECT_EQ(pantalla.etiquetaNombre(QStringLiteral("cxEngLineaVacuna"))->text().trimmed(), "Vacunas");

    // lines without discount: named in order, a range shown as typed
    auto* des = qobject_cast<QLineEdit*>(pantalla.control(QStringLiteral("vLineasDescuento")));
    auto* txt = pantalla.findChild<QLabel*>(QStringLiteral("txtLineaDes"));
    ASSERT_NE(txt, nullptr);
    des->setText(QStringLiteral("9, 3,,"));
    EXPECT_EQ(txt->text(), "*** NO REGISTRADO ***\r\n Vacunas");
    des->setText(QStringLiteral("1-5"));
    EXPECT_EQ(txt->text(), "1-5");
    des->clear();
    EXPECT_EQ(txt->text(), "");
    pantalla.muestraPagina(QStringLiteral("dxNBIChePol"));
    retrata(pantalla, QStringLiteral("TdInstalG_busquedas_dxNBIChePol"));
    pantalla.muestraPagina(QStringLiteral("dxNBIEngorda"));
    retrata(pantalla, QStringLiteral("TdInstalG_busquedas_dxNBIEngorda"));
    pantalla.muestraPagina(QStringLiteral("dxNBIGastos"));
    retrata(pantalla, QStringLiteral("TdInstalG_busquedas_dxNBIGastos"));
}

// The look-ups of warehouses, articles, customers and document series: each kind fills
// its field (and its label, where it has one) with the row chosen, from the list of its
// own catalogue or document type only.
TEST_F(BusquedasInstalG, cadaTipoDeBusquedaLlenaCampoYEtiqueta)
{
    VldTablas01 g(db());
    for (const char* c : {"ALMAC_", "ARTIC_", "EXIST_", "CLIEN_", "DOCTO_"})
        if (!db().existeTabla(instal.nombreTabla(QLatin1String(c))))
            g.agregaTablaGenerar(instal.nombreTabla(QLatin1String(c)));
    ASSERT_TRUE(g.fallas().isEmpty()) << g.fallas().join('\n').toStdString();
    const auto t = [](const char* c) { return instal.nombreTabla(QLatin1String(c)); };
    db().ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (4, 'BODEGA NORTE')").arg(t("ALMAC_")));
    db().ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values ('ARETE01', 'ARETE AZUL')").arg(t("ARTIC_")));
    db().ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (9, 0, 'CLIENTE KITS')").arg(t("CLIEN_")));
    for (const auto& [tipo, serie] : {std::pair{100, "EA"}, {500, "SM"}, {700, "RM"}})
        db().ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto) values (%2, '%3', 1)")
                         .arg(t("DOCTO_")).arg(tipo).arg(QLatin1String(serie)));

    TdInstalG pantalla;
    pantalla.FormShow();
    // every look-up field of the declaration has its button
    for (const auto& c : instalg::controles()) {
        if (c.busqueda != instalg::Busqueda::Ninguna) {
            EXPECT_NE(pantalla.botonBusqueda(c.nombre), nullptr) << c.nombre.toStdString();
        }
    }

    const struct {
        const char* campo;
        const char* elige;
        const char* ajeno;  // a row the list must not offer
        const char* nombre; // the label's text; nullptr: the field has no label
    } casos[] = {
        {"cxAlmRemCultivo", "4", nullptr, "BODEGA NORTE"},
        {"cxEngArticArete", "ARETE01", nullptr, "ARETE AZUL"},
        {"vComicBancArtic", "ARETE01", nullptr, "ARETE AZUL"},
        {"vgastosArticulo", "ARETE01", nullptr, nullptr},
        {"vclienteParaKits", "9", nullptr, nullptr},
        {"vSeriesOrigen", "RM", "SM", nullptr},
        {"cxEngSerieEntAlimento", "EA", "SM", nullptr},
        {"cxEngSerieSalMuerte", "SM", "EA", nullptr},
        {"cxEngSerieRemEnvioVR", "RM", "SM", nullptr},
        {"cxEngConcSalInvMuerte", "12", nullptr, nullptr},  // its concept look-up opens
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.campo);
        const QString campo = QLatin1String(k.campo);
        auto* e = qobject_cast<QLineEdit*>(pantalla.control(campo));
        ASSERT_NE(e, nullptr);
        e->setText(QStringLiteral("previo"));
        if (QString::fromLatin1(k.campo) == QLatin1String("cxEngConcSalInvMuerte")) {
            // the concepts of stock exits: open and cancelled, nothing changes
            conDialogo(pantalla, campo, [](TdSelFrame&) {});
            EXPECT_EQ(e->text(), "previo");
            continue;
        }
        conDialogo(pantalla, campo, [&](TdSelFrame& d) {
            if (k.ajeno) {
                for (int f = 0; f < d.modelo()->rowCount(); ++f) {
                    EXPECT_NE(d.modelo()->valor(f, d.declaracion().campoCodigo).toString().trimmed(),
                              QLatin1String(k.ajeno));
                }
            }
            toma(d, QLatin1String(k.elige));
        });
        EXPECT_EQ(e->text().trimmed(), QLatin1String(k.elige));
        QLabel* etiqueta = pantalla.etiquetaNombre(campo);
        if (k.nombre) {
            ASSERT_NE(etiqueta, nullptr);
            EXPECT_EQ(etiqueta->text().trimmed(), QLatin1String(k.nombre));
        } else {
            EXPECT_EQ(etiqueta, nullptr);
        }
    }
}

TEST_F(PantallasConfig, elModuloListaSusPantallasYLosBotonesDeLaCinta)
{
    TDMValdrik otro;  // a second module writes its own rows, once
    TdValdrik01Form::registerValdrik01Form(otro);
    for (TDMValdrik* m : {dm.get(), &otro}) {
        TablaMemoria* t = m->dxMDOpcionesMenu;
        QStringList filas;
        for (int f = 0; f < t->recordCount(); ++f)
            if (t->valor(f, t->indiceColumna("Paquete")).toString() == "TdValdrik01")
                filas << t->valor(f, t->indiceColumna("Pantalla")).toString() + "=" +
                             t->valor(f, t->indiceColumna("Nombre")).toString();
        EXPECT_EQ(filas, (QStringList{"TdInstalG=Personalización General del Sistema",
                                      "TdInstalC=Configuración de Bases de Datos y Archivos",
                                      "TdSelecSucursal=Seleccione Sucursa",
                                      "TdImportarIniAnterior=Importación de Ini Anterior",
                                      "TdConsecutivoCtes=Consecutivo de Cliente",
                                      "TdVqxSelecSucursal=Activar Instalaciones Hestian",
                                      "TdDirectorioC2=Directorio de Contactos",
                                      "TdTemplateC=Mantenimiento a Templates",
                                      "TdDolaresC2=Mantenimiento a Dólares",
                                      "TdSegmentosC=Precios de Segmentos"}));
        TablaMemoria* cinta = m->dxMDMenuPrincipal;
        QStringList pares;
        for (int f = 0; f < cinta->recordCount(); ++f)
            pares << cinta->valor(f, cinta->indiceColumna("Boton")).toString() + "=" +
                         cinta->valor(f, cinta->indiceColumna("Pantalla")).toString();
        for (const char* par : {"dxBBdImportarIniAnterior=TdImportarIniAnterior", "dxBBActivarSucursales=TdSelecSucursal",
                                "dxNBICatDirectorio=TdDirectorioC2", "dxBBdTemplateC=TdTemplateC",
                                "dxBBManttoTCambios=TdDolaresC2", "dxBBdSegmentosC=TdSegmentosC"})
            EXPECT_EQ(pares.count(QLatin1String(par)), 1) << par;
    }
}
