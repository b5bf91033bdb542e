// The customer screen as the user sees it: the rights decide what can be typed, a failed
// save leaves the edits on the screen, the latest photo is shown, and the look of it.
#include "EmpresaObjetosDatos.h"
#include "ServicioFalso.h"
#include "catalogs/PanelesCliente.h"
#include "catalogs/ClienteMaestro.h"
#include "catalogs/FotosCliente.h"
#include "catalogs/TdClientesC.h"
#include "platform/reloj/Reloj.h"
#include "platform/widgets/BotonElipsis.h"
#include "platform/widgets/EditNumerico.h"
#include "platform/widgets/EditTexto.h"

#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QStandardItemModel>

namespace {

class ClientesPantalla : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        adminAntes = Administrador;
        Administrador = 0;
        for (const char* t : {"CLIEN_", "CLIFO_", "CLIAD_"}) ejecuta(QStringLiteral("delete from %1").arg(tabla(t)));
        instal.restValidarRFCClientes = 1;
        instal.restLimiteCreditoxEmpresa = 0;
        ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre, Pais, RFC, Tipo, Limite, CodPos) values (8, 2, "
                               "'FERRETERIA SOL', 1, 'FSO010101AB1', 1, 100, 123)")
                    .arg(tabla("CLIEN_")));
    }
    void TearDown() override
    {
        Administrador = adminAntes;
        EmpresaObjetosDatos::TearDown();
    }
    void derecho(const QString& clave, const QString& valor)
    {
        TIniFirebird(kEmpresa, dm->IBBasesD1, QString()).WriteString(UsuarioActual, clave, valor);
    }
    void abre(TdClientesC& p, int codigo)
    {
        p.show();
        QApplication::processEvents();
        p.cxCodigo->setValor(codigo);
        p.cxCodigoExit();
    }
    int adminAntes = 0;
    reloj::RelojFijo reloj{QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7))};
};

TEST_F(ClientesPantalla, sinDerechoDeModificarLosEditoresSonDeSoloLectura)
{
    derecho(QStringLiteral("Modificar Clientes"), QStringLiteral("No"));
    derecho(QStringLiteral("Mantenimiento a Clientes: Modificar tipo de cliente"), QStringLiteral("Si"));
    derecho(QStringLiteral("Mantenimiento a Clientes: Modificar Limite de Credito"), QStringLiteral("No"));
    TdClientesC p;
    abre(p, 8);
    EXPECT_EQ(p.cxNombre->text(), "FERRETERIA SOL");
    EXPECT_TRUE(p.cxNombre->isReadOnly());
    EXPECT_TRUE(static_cast<QLineEdit*>(p.control("Domicilio"))->isReadOnly());
    EXPECT_FALSE(static_cast<EditNumerico*>(p.control("Pais"))->boton()->habilitado());
    EXPECT_TRUE(static_cast<EditNumerico*>(p.control("Tipo"))->boton()->habilitado());
    EXPECT_TRUE(p.cxLimite->isReadOnly());
    EXPECT_FALSE(p.cxBorrar->isEnabled());
    EXPECT_EQ(static_cast<QLineEdit*>(p.control("CodPos"))->text(), "00123");
    p.close();
}

TEST_F(ClientesPantalla, unaFallaAlGrabarConservaLoCapturadoYNoEscribe)
{
    derecho(QStringLiteral("Modificar Clientes"), QStringLiteral("Si"));
    TdClientesC p;
    abre(p, 8);
    EXPECT_FALSE(p.cxNombre->isReadOnly());
    p.cxNombre->setText(QStringLiteral("FERRETERIA LUNA"));
    static_cast<QLineEdit*>(p.control("RFC"))->setText(QStringLiteral("FSO0101"));  // too short
    p.cxGrabarClick();
    EXPECT_TRUE(mensajes.contiene(QStringLiteral("La Longitud del RFC es incorrecto, Verifique!")));
    EXPECT_EQ(p.panelActual(), "Generales");
    EXPECT_EQ(p.cxNombre->text(), "FERRETERIA LUNA");
    EXPECT_EQ(fila(QStringLiteral("select Nombre from %1 where Codigo = 8").arg(tabla("CLIEN_")))["NOMBRE"].toString(), "FERRETERIA SOL");
    static_cast<QLineEdit*>(p.control("RFC"))->setText(QStringLiteral("FSO010101AB1"));
    p.cxGrabarClick();
    EXPECT_EQ(fila(QStringLiteral("select Nombre from %1 where Codigo = 8").arg(tabla("CLIEN_")))["NOMBRE"].toString(), "FERRETERIA LUNA");
    p.close();
}

TEST_F(ClientesPantalla, unCodigoNuevoEsperaParaAdjuntarYLaFotoEsLaUltima)
{
    derecho(QStringLiteral("Modificar Clientes"), QStringLiteral("Si"));
    auto jpeg = [](Qt::GlobalColor c) {
        QImage i(20, 20, QImage::Format_RGB32);
        i.fill(c);
        QByteArray b;
        QBuffer buf(&b);
        buf.open(QIODevice::WriteOnly);
        i.save(&buf, "JPG", 95);
        return b;
    };
    {
        reloj::RelojFijo r(QDateTime(QDate(2026, 1, 1), QTime(20, 0, 0)));
        fotoscliente::graba(db(), 8, QStringLiteral("a.jpg"), jpeg(Qt::red));
    }
    {
        reloj::RelojFijo r(QDateTime(QDate(2026, 1, 2), QTime(6, 0, 0)));
        fotoscliente::graba(db(), 8, QStringLiteral("b.jpg"), jpeg(Qt::green));
    }
    TdClientesC p;
    abre(p, 8);
    const QImage i = p.imagen->pixmap().toImage();
    ASSERT_FALSE(i.isNull());
    EXPECT_GT(i.pixelColor(i.width() / 2, i.height() / 2).green(), 200);
    EXPECT_TRUE(p.bFoto->isEnabled());
    p.grab().save(prueba::dirPruebas() + "/mantenimiento-clientes.png");

    p.cxButton7Click();
    EXPECT_EQ(p.cxCodigo->valor(), 9);
    p.cxCodigoExit();
    EXPECT_TRUE(p.cliente()->esNuevo());
    EXPECT_FALSE(p.bFoto->isEnabled());
    EXPECT_TRUE(p.imagen->pixmap().isNull());

    mensajes.limpia();
    p.cxCodigo->setText(QStringLiteral("0"));
    p.cxCodigoExit();
    EXPECT_TRUE(mensajes.contiene(QStringLiteral("No se Permite Agregar Clientes con Código 0")));
    p.close();
}

TEST_F(ClientesPantalla, preciosEspecialesYCuentasDesdeSusPaneles)
{
    derecho(QStringLiteral("Modificar Clientes"), QStringLiteral("Si"));
    ejecuta(QStringLiteral("delete from %1").arg(tabla("DSCAS_")));
    ejecuta(QStringLiteral("delete from %1").arg(tabla("CONCF_")));
    ejecuta(QStringLiteral("delete from %1 where Codigo = 'TUERCA'").arg(tabla("ARTIC_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values ('TUERCA', 'TUERCA 1/4')").arg(tabla("ARTIC_")));
    TdClientesC p;
    abre(p, 8);
    p.muestraPanel(QStringLiteral("Descuento en Cascada"));
    p.cxArticulo->setText(QStringLiteral("NOEXISTE"));
    p.cxPrecio->setValor(100);
    p.cxD1->setValor(10);
    p.cxD2->setValor(5);
    EXPECT_EQ(p.lPrecioCalc->text(), "85.50");  // one discount after the other
    p.grabaPrecio();
    EXPECT_TRUE(mensajes.contiene(QStringLiteral("El artículo NOEXISTE no existe, favor de verificar.")));
    p.cxArticulo->setText(QStringLiteral("TUERCA"));
    p.grabaPrecio();
    ASSERT_EQ(p.precios->rowCount(), 1);
    EXPECT_EQ(p.precios->item(0, 1)->text(), "TUERCA 1/4");
    p.grab().save(prueba::dirPruebas() + "/clientes-descuentos.png");

    p.muestraPanel(QStringLiteral("Contabilización"));
    p.cxCargo->setText(QStringLiteral("1105-01"));
    p.cxAbono->setText(QStringLiteral("4101"));
    for (auto* b : p.cxCargo->parentWidget()->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Grabar")) b->click();
    p.cxTipoDoc->setValor(800);
    p.abreContabilidad();
    EXPECT_TRUE(p.cxCargo->text().isEmpty());  // returns have their own accounts
    p.cxTipoDoc->setValor(600);
    p.abreContabilidad();
    EXPECT_EQ(p.cxCargo->text(), "1105-01");
    p.grab().save(prueba::dirPruebas() + "/clientes-contabilizacion.png");
    p.close();
}

TEST_F(ClientesPantalla, unaAddendaSinSuModuloSeRechazaYVuelveANinguna)
{
    derecho(QStringLiteral("Modificar Clientes"), QStringLiteral("Si"));
    enciendeModulo(QStringLiteral("CFD: Addenda PepsiCo"));
    TdClientesC p;
    abre(p, 8);
    p.muestraPanel(QStringLiteral("Addenda"));
    auto* usa = static_cast<QComboBox*>(p.control("UsaAddenda"));
    usa->setCurrentIndex(2);  // Oxxo, switched off
    EXPECT_TRUE(mensajes.contiene(QStringLiteral("El cliente tiene asignada Addenda Oxxo y se requiere modulo para Addenda Oxxo")));
    EXPECT_EQ(usa->currentIndex(), 0);
    usa->setCurrentIndex(5);  // PepsiCo, switched on
    EXPECT_EQ(usa->currentIndex(), 5);
    EXPECT_TRUE(p.control("PCOIdProveedor")->isVisibleTo(&p));
    EXPECT_FALSE(p.control("OxxoglnReceptor")->isVisibleTo(&p));
    static_cast<QLineEdit*>(p.control("PCOIdProveedor"))->setText(QStringLiteral("PX-77"));
    p.cxGrabarClick();
    const auto r = fila(QStringLiteral("select UsaAddenda, PCOIdProveedor from %1 where Codigo = 8").arg(tabla("CLIEN_")));
    EXPECT_EQ(r["USAADDENDA"].toInt(), 5);
    EXPECT_EQ(r["PCOIDPROVEEDOR"].toString(), "PX-77");
    p.close();
}

TEST_F(ClientesPantalla, unRfcDeLaLista69BSeVaciaYNoSeGraba)
{
    derecho(QStringLiteral("Modificar Clientes"), QStringLiteral("Si"));
    instal.restValidaEfosEdos = 1;
    instal.FEServicioNamespace = QStringLiteral("https://proveedor.prueba/oficinafolios/");
    auto respuesta = [](const char* situacion) {
        return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                           "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><existeListaNegraResponse "
                           "xmlns=\"https://proveedor.prueba/oficinafolios/\"><existeListaNegraResult><rfc>FSO010101AB1</rfc>"
                           "<nombre>FACTURERA SA</nombre><situacion>")
               + situacion
               + "</situacion><fechaSAT>0</fechaSAT><fechaDOF>0</fechaDOF></existeListaNegraResult>"
                 "</existeListaNegraResponse></soap:Body></soap:Envelope>";
    };
    struct Caso {
        const char* situacion;
        bool graba;
    };
    for (const Caso c : {Caso{"Definitivo", false}, Caso{"Presunto", false}, Caso{"Desvirtuado", true}}) {
        SCOPED_TRACE(c.situacion);
        ejecuta(QStringLiteral("update %1 set Nombre = 'FERRETERIA SOL' where Codigo = 8").arg(tabla("CLIEN_")));
        ServicioFalso s(200, respuesta(c.situacion));
        instal.FEServicioURL = s.url();
        mensajes.limpia();
        TdClientesC p;
        abre(p, 8);
        p.cxNombre->setText(QStringLiteral("FERRETERIA LUNA"));
        p.cxGrabarClick();
        EXPECT_NE(s.peticion().find("FSO010101AB1"), std::string::npos);
        EXPECT_TRUE(mensajes.contiene(QStringLiteral("El RFC se encuentra en el listado de contribuyentes Articulo 69-B")));
        const QString guardado =
            fila(QStringLiteral("select Nombre from %1 where Codigo = 8").arg(tabla("CLIEN_")))["NOMBRE"].toString();
        EXPECT_EQ(guardado, c.graba ? "FERRETERIA LUNA" : "FERRETERIA SOL");
        EXPECT_EQ(static_cast<QLineEdit*>(p.control("RFC"))->text().isEmpty(), !c.graba);
        if (!c.graba) EXPECT_EQ(p.cxNombre->text(), "FERRETERIA LUNA");  // the other edits stay
        p.close();
    }
    instal.restValidaEfosEdos = 0;
}

TEST_F(ClientesPantalla, empezarAModificarQuedaUnaVezEnLaBitacora)
{
    derecho(QStringLiteral("Modificar Clientes"), QStringLiteral("Si"));
    const QString cond = QStringLiteral("ERROR = 'Modificando' and DATOS = 'Mantenimiento a Cliente: 8'");
    const int antes = bitacora(cond).size();
    TdClientesC p;
    abre(p, 8);
    EXPECT_EQ(bitacora(cond).size(), antes) << "showing a customer changes nothing";
    auto* domicilio = static_cast<QLineEdit*>(p.control("Domicilio"));
    domicilio->setText(QStringLiteral("JUAREZ"));
    emit domicilio->textEdited(domicilio->text());
    emit domicilio->textEdited(domicilio->text());
    EXPECT_EQ(bitacora(cond).size(), antes + 1);
    p.cxGrabarClick();
    EXPECT_EQ(bitacora(cond).size(), antes + 1) << "the save itself adds no second entry";
    emit domicilio->textEdited(domicilio->text());
    EXPECT_EQ(bitacora(cond).size(), antes + 2) << "a new edit after the save is noted again";
    p.close();
}

TEST_F(ClientesPantalla, laCapturaPorTipoDePersonaCambiaLaCabecera)
{
    derecho(QStringLiteral("Modificar Clientes"), QStringLiteral("Si"));
    instal.restClienteCapturaxTipoPersona = 1;
    {
    TdClientesC p;
    abre(p, 20);
    ASSERT_TRUE(p.cliente()->esNuevo());
    EXPECT_TRUE(p.enCabecera(p.cxPersona));
    EXPECT_TRUE(p.enCabecera(p.cxHPaterno));
    EXPECT_FALSE(p.enCabecera(p.cxNombre));
    EXPECT_FALSE(p.enCabecera(p.control("Comercial")));
    EXPECT_EQ(p.control("AdApePat"), p.cxHPaterno) << "a required surname is looked for on the header";
    p.cxHNombres->setText(QStringLiteral("JUAN"));
    emit p.cxHNombres->textEdited(p.cxHNombres->text());
    p.cxHPaterno->setText(QStringLiteral("PEREZ"));
    emit p.cxHPaterno->textEdited(p.cxHPaterno->text());
    EXPECT_EQ(p.cxNombre->text(), "JUAN PEREZ");
    static_cast<EditNumerico*>(p.control("Pais"))->setValor(1);
    static_cast<QLineEdit*>(p.control("RFC"))->setText(QStringLiteral("PEJU800101AB1"));
    p.grab().save(prueba::dirPruebas() + "/clientes-por-tipo-persona.png");
    p.cxGrabarClick();
    auto r = fila(QStringLiteral("select Nombre, AdNombre, AdApePat, TipoContribuyente from %1 where Codigo = 20").arg(tabla("CLIEN_")));
    EXPECT_EQ(r["NOMBRE"].toString(), "JUAN PEREZ");
    EXPECT_EQ(r["ADAPEPAT"].toString(), "PEREZ");
    EXPECT_EQ(r["TIPOCONTRIBUYENTE"].toInt(), 0);

    // A legal person is named directly; the accounting panel's choice says the same.
    p.cxPersona->setCurrentIndex(1);
    emit p.cxPersona->activated(1);
    EXPECT_FALSE(p.enCabecera(p.cxHPaterno));
    EXPECT_TRUE(p.enCabecera(p.cxNombre));
    EXPECT_TRUE(p.enCabecera(p.control("Comercial")));
    EXPECT_TRUE(p.rbMoral->isChecked());
    p.cxNombre->setText(QStringLiteral("ACEROS DEL NORTE SA"));
    p.cxGrabarClick();
    r = fila(QStringLiteral("select Nombre, TipoContribuyente from %1 where Codigo = 20").arg(tabla("CLIEN_")));
    EXPECT_EQ(r["NOMBRE"].toString(), "ACEROS DEL NORTE SA");
    EXPECT_EQ(r["TIPOCONTRIBUYENTE"].toInt(), 1);
    p.rbFisica->click();
    EXPECT_EQ(p.cxPersona->currentIndex(), 0);
    EXPECT_TRUE(p.enCabecera(p.cxHPaterno));
    p.close();
    }

    // Without the setting the name is typed and its parts are additional data.
    instal.restClienteCapturaxTipoPersona = 0;
    TdClientesC q;
    abre(q, 20);
    EXPECT_FALSE(q.enCabecera(q.cxPersona));
    EXPECT_FALSE(q.enCabecera(q.cxHNombres));
    EXPECT_TRUE(q.enCabecera(q.cxNombre));
    EXPECT_EQ(q.control("AdApePat")->objectName(), "ADAPEPAT");
    q.close();
}

TEST_F(ClientesPantalla, losCamposCodificadosMuestranSuNombreYSeGuardanSinCambio)
{
    derecho(QStringLiteral("Modificar Clientes"), QStringLiteral("Si"));
    const char* const catalogos[][3] = {{"CSTCO_", "2", "'ANUAL'"},
                                        {"STATS_", "3", "'SUSPENDIDO'"},
                                        {"SATUC_", "'G03'", "'Gastos en general'"},
                                        {"SATRF_", "'601'", "'General de Ley'"}};
    for (const auto& c : catalogos)
        ejecuta(QStringLiteral("update or insert into %1 (Codigo, Nombre) values (%2, %3) matching (Codigo)")
                    .arg(tabla(c[0]), QLatin1String(c[1]), QLatin1String(c[2])));
    ejecuta(QStringLiteral("delete from %1 where Codigo = 'Z99'").arg(tabla("SATRF_")));
    ejecuta(QStringLiteral("update %1 set TipoCtrato = 2, Status = 3, FechaBaja = 20260201, SATUsoCFDI = 'G03', "
                           "CFDIRegFiscal = 'Z99', EstadoCivil = 4, Sexo = 1, TipoLicCond = '7', EngVentaRastro = 2, "
                           "MetCxcBon = 1, TipoEmpleo = 3, FecVtoCtrato = 20261231, PMNumEscritura = 'E-9' where Codigo = 8")
                .arg(tabla("CLIEN_")));
    const QString columnas = QStringLiteral("TipoCtrato, Status, FechaBaja, SATUsoCFDI, CFDIRegFiscal, EstadoCivil, Sexo, "
                                            "TipoLicCond, EngVentaRastro, MetCxcBon, TipoEmpleo, FecVtoCtrato, PMNumEscritura, "
                                            "Nombre");
    const auto antes = fila(QStringLiteral("select %1 from %2 where Codigo = 8").arg(columnas, tabla("CLIEN_")));
    TdClientesC p;
    abre(p, 8);
    EXPECT_EQ(p.nombreDe("TipoCtrato"), "ANUAL");
    EXPECT_EQ(p.nombreDe("Status"), "SUSPENDIDO");
    EXPECT_EQ(static_cast<QComboBox*>(p.control("SATUsoCFDI"))->currentText(), "G03 - Gastos en general");
    // a regime the list lacks is kept as stored
    EXPECT_EQ(static_cast<QComboBox*>(p.control("CFDIRegFiscal"))->currentData().toString(), "Z99");
    EXPECT_EQ(static_cast<QComboBox*>(p.control("EstadoCivil"))->currentText(), "Soltera");
    EXPECT_EQ(static_cast<QComboBox*>(p.control("EngVentaRastro"))->currentText(), "Cliente Rastro");
    EXPECT_FALSE(p.control("FinGradoRiesgo")->isEnabled());
    p.cxNombre->setText(QStringLiteral("FERRETERIA SOL 2"));
    p.cxGrabarClick();
    auto despues = fila(QStringLiteral("select %1 from %2 where Codigo = 8").arg(columnas, tabla("CLIEN_")));
    EXPECT_EQ(despues.take("NOMBRE").toString(), "FERRETERIA SOL 2");
    auto esperado = antes;
    esperado.remove("NOMBRE");
    for (auto it = esperado.cbegin(); it != esperado.cend(); ++it)
        EXPECT_EQ(despues.value(it.key()).toString().trimmed(), it.value().toString().trimmed()) << qPrintable(it.key());

    // choosing from a list writes the chosen code
    auto* estado = static_cast<QComboBox*>(p.control("EstadoCivil"));
    estado->setCurrentIndex(estado->findText(QStringLiteral("Viudo")));
    auto* uso = static_cast<QComboBox*>(p.control("SATUsoCFDI"));
    uso->setCurrentIndex(0);
    p.cxGrabarClick();
    despues = fila(QStringLiteral("select EstadoCivil, SATUsoCFDI from %1 where Codigo = 8").arg(tabla("CLIEN_")));
    EXPECT_EQ(despues["ESTADOCIVIL"].toInt(), 5);
    EXPECT_TRUE(despues["SATUSOCFDI"].toString().trimmed().isEmpty());
    p.close();
}

TEST_F(ClientesPantalla, losArchivosDelClienteSeVenYBorranSoloConAlgunoEnLaLista)
{
    derecho(QStringLiteral("Modificar Clientes"), QStringLiteral("Si"));
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("contrato.pdf"));
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4");
    }
    TdClientesC p;
    abre(p, 8);
    ArchivosClienteVista* v = p.vistaArchivos;
    EXPECT_TRUE(v->isEnabled());
    EXPECT_FALSE(v->bVer->isEnabled());
    EXPECT_FALSE(v->bBorrar->isEnabled());
    v->agrega(ruta);
    ASSERT_EQ(v->modelo->rowCount(), 1);
    EXPECT_EQ(v->modelo->item(0, 0)->text(), "contrato.pdf");
    EXPECT_EQ(v->modelo->item(0, 2)->text(), "04/mar/2026");
    EXPECT_TRUE(v->bVer->isEnabled());
    EXPECT_TRUE(v->bBorrar->isEnabled());
    p.close();
}

}  // namespace
