#include "catalogs/CatalogoCodigoNombre.h"

#include "dialogs/SelGenericos.h"
#include "helpers/Vldponenombres.h"
#include "platform/dataset/ConjuntoDatos.h"
#include "platform/dataset/EnlaceDatos.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditNumerico.h"
#include "platform/widgets/MapaTeclas.h"
#include "platform/grid/GridDatos.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "runtime/Vldlog.h"
#include "catalogs/DirectorioContactos.h"
#include "platform/reloj/Reloj.h"
#include "screens/Derechos.h"
#include "settings/Vldinsta.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QComboBox>
#include <QLabel>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QKeyEvent>
#include <QShortcut>
#include <QToolButton>

namespace catalogo {

namespace {

Campo texto(const char* c, const char* e, int largo) { return {QString::fromLatin1(c), QString::fromUtf8(e), Tipo::Texto, largo, {}}; }
Campo entero(const char* c, const char* e) { return {QString::fromLatin1(c), QString::fromUtf8(e), Tipo::Entero, 0, {}}; }
Campo real(const char* c, const char* e, int dec = 2)
{
    return {QString::fromLatin1(c), QString::fromUtf8(e), Tipo::Real, dec, QStringLiteral(",0.00;-,0.00")};
}
Campo marca(const char* c, const char* e) { return {QString::fromLatin1(c), QString::fromUtf8(e), Tipo::Marca, 0, {}}; }
Campo memo(const char* c, const char* e) { return {QString::fromLatin1(c), QString::fromUtf8(e), Tipo::Memo, 0, {}}; }

Campo enGrupo(Campo c, const char* grupo)
{
    c.grupo = QString::fromUtf8(grupo);
    return c;
}

QStringList lista(const char* l) { return QString::fromLatin1(l).split(u','); }

Declaracion giros(const char* clase, const char* caption)
{
    Declaracion d;
    d.clase = QString::fromLatin1(clase);
    d.caption = QString::fromUtf8(caption);
    d.campos = {entero("CODIGO", "Código:"), texto("NOMBRE", "Nombre:", 40), texto("CORTO", "Corto:", 10),
                memo("VALBLOB", "Descripción:")};
    d.tituloAdicionando = QStringLiteral("Adicionando Dato a: %1");
    d.tituloGrabado = QStringLiteral("Dato Grabado: %1 - %2");
    d.tituloModificado = QStringLiteral("Modificando Dato: %1 - %2");
    d.tituloEliminado = QStringLiteral("Dato Eliminado: %1 - %2");
    d.camposBloque = lista("CODIGO,NOMBRE,CORTO,VALBLOB");
    d.bloqueNuevo = QStringLiteral("Código \t  = %1\nNombre \t  = %2\nCorto\t    = %3\nDescripción  = %4\n");
    d.bloqueAnterior = QStringLiteral("Código \t  = %1\nNombre \t  = %2\nCorto\t      = %3\nDescripción = %4\n");
    const auto der = [](const char* tabla, std::initializer_list<const char*> claves) {
        DerechoTabla r{QString::fromLatin1(tabla), {}};
        for (const char* c : claves) r.claves << QString::fromUtf8(c);
        return r;
    };
    d.derechosEdicion = {
        der("TIPPR_", {"Proveedores - Modificar Clasificación Tipo"}),
        der("CLAPR_", {"Proveedores - Modificar Clasificación Clase"}),
        der("GIROS_", {"Proveedores - Modificar Clasificación Giro", "Clientes - Modificar Clasificación Giro"}),
        der("TIPCL_", {"Clientes - Modificar Clasificación Tipo"}),
        der("CLACL_", {"Clientes - Modificar Clasificación Clase"}),
        der("SUCUR_", {"Clientes - Modificar Clasificación Clte. de Suc"}),
        der("CLASI_", {"Articulos - Modificar Clasificación 1"}),
        der("CLAS2_", {"Articulos - Modificar Clasificación 2"}),
        der("CLAS3_", {"Articulos - Modificar Clasificación 3"}),
        der("CLAS4_", {"Articulos - Modificar Clasificación 4"}),
        der("CLAS5_", {"Articulos - Modificar Clasificación 5"}),
    };
    return d;
}

Declaracion cnbv(const char* clase, const char* caption, const char* adicionando)
{
    Declaracion d;
    d.clase = QString::fromLatin1(clase);
    d.caption = QString::fromUtf8(caption);
    d.campos = {entero("CODIGO", "Código:"), texto("NOMBRE", "Nombre:", 255), texto("CORTO", "Corto:", 40),
                texto("CLAVECNBV", "Clave CNBV:", 20), real("PONDERACION", "Ponderación:")};
    d.tituloAdicionando = QString::fromUtf8(adicionando);
    d.camposBloque = lista("CODIGO,NOMBRE,CORTO,CLAVECNBV,PONDERACION");
    d.bloqueNuevo = QStringLiteral("Código \t  = %1\nNombre \t  = %2\nCorto\t    = %3\nClave CNBV   = %4\nPonderación = %5 \n");
    return d;
}

std::vector<Declaracion> construye()
{
    std::vector<Declaracion> v;
    v.push_back(giros("TdGirosC", "Mantenimiento a Giros"));
    v.push_back(giros("TdUsosC", "Mantenimiento a Usos"));
    v.push_back(giros("TdCondPagC", "Mantto. a Condiciones de Pago"));

    Declaracion a = cnbv("TdActividadesC", "Mantenimiento a Actividades", "Adicionando Actividades Giro Comercial");
    a.tituloGrabado = QStringLiteral("Artículo Grabado: %1 - %2");
    a.tituloModificado = QStringLiteral("Modificando Artículo: %1 - %2");
    a.tituloEliminado = QStringLiteral("Artículo Borrado: %1 - %2");
    a.derechoCampo = QStringLiteral("DODIVE - Catalogos - Actividades - Modificar Ponderación");
    a.campoConDerecho = QStringLiteral("PONDERACION");
    v.push_back(a);

    Declaracion n = cnbv("TdNacionalC", "Mantenimiento a Nacionalidades", "Adicionando Nacionalidades");
    n.tituloGrabado = QStringLiteral("Nacionalidad Grabada: %1 - %2");
    n.tituloModificado = QStringLiteral("Modificando Nacionalidad: %1 - %2");
    n.tituloEliminado = QStringLiteral("Nacionalidad Borrada: %1 - %2");
    v.push_back(n);

    Declaracion t;
    t.clase = QStringLiteral("TdFinTipoAsisC");
    t.caption = QStringLiteral("Mantenimiento a Tipos Asistencias");
    t.campos = {entero("CODIGO", "Código:"), texto("NOMBRE", "Nombre:", 255), texto("CORTO", "Corto:", 40),
                real("COSTO", "Costo:"), marca("CONIVA", "Costo con IVA?:"), texto("CODART", "Código Artículo:", 20)};
    t.tituloAdicionando = QStringLiteral("Adicionando Tipo de Asistencia");
    t.tituloGrabado = QStringLiteral("Tipo de Asistencia Grabada: %1 - %2");
    t.tituloModificado = QStringLiteral("Modificando Tipo de Asistencia: %1 - %2");
    t.tituloEliminado = QStringLiteral("Tipo de Asistencia Borrada: %1 - %2");
    t.camposBloque = lista("CODIGO,NOMBRE,CORTO,COSTO,CONIVA,CODART");
    t.bloqueNuevo = QStringLiteral(
        "Código  = %1\nNombre  = %2\nCorto\t  = %3\nCosto   = %4\nCosto con IVA   = %5\nCódigo Artículo = %6 \n");
    v.push_back(t);

    Declaracion i;
    i.clase = QStringLiteral("TdInteresC");
    i.caption = QStringLiteral("Mantenimiento a Intereses");
    i.campos = {enGrupo(entero("CODIGO", "Código:"), "Detalle"),
                enGrupo(texto("NOMBRE", "Nombre:", 80), "Detalle"),
                real("INTERES", "% Anual:"),
                real("INTMENSUAL", "% Interés Mensual:"),
                real("INTDIARIO", "% Interés Diario:"),
                entero("DIASINTDIARIO", "Días Interés Diario:"),
                marca("CONIVA", "Incluye IVA:"),
                marca("DIASNAT", "Usar Días Naturales:"),
                marca("RECALCULA", "Recalcula Plazos al dar Abono a Capital"),
                memo("DESCIMPRESION", "Descripción Impresión:"),
                enGrupo(real("MORINTERES", "% Anual:"), "Interés Moratorio"),
                real("MORINTMENSUAL", "% Mensual:"),
                real("MORINTDIARIO", "% Diario:"),
                entero("MORDIASINTDIARIO", "Días Diario:"),
                marca("MORCONIVA", "Incluye IVA:"),
                memo("MORDESCIMPRESION", "Descripción Impresión:"),
                enGrupo(real("PORCMINCAPITAL", "% Mínimo de Capital:"), "Pago x Renovación de Contrato")};
    // the editors follow the group of the one before them
    for (size_t k = 2; k < i.campos.size(); ++k)
        if (i.campos[k].grupo.isEmpty())
            i.campos[k].grupo = k < 10 ? QStringLiteral("Interés Normal") : i.campos[k - 1].grupo;
    i.tituloAdicionando = QStringLiteral("Adicionando Tipo Interes");
    i.tituloGrabado = QStringLiteral("Artículo Grabado: %1 - %2");
    i.tituloModificado = QStringLiteral("Modificando Artículo: %1 - %2");
    i.tituloEliminado = QStringLiteral("Nacionalidad Borrada: %1 - %2");
    i.camposBloque = lista("CODIGO,NOMBRE,INTERES,INTMENSUAL,INTDIARIO,DIASINTDIARIO,CONIVA,DESCIMPRESION");
    i.bloqueNuevo = QStringLiteral(
        "Código     = %1\nNombre     = %2\nInteres    = %3\nInteres Mensual   = %4\nInteres Diario    = %5\n"
        "Días Interes Diario  = %6\nIncluye IVA    = %7\nDescripción Impresión = %8\n");
    v.push_back(i);

    Declaracion r;
    r.clase = QStringLiteral("TdRClasifC");
    r.caption = QStringLiteral("Mantenimiento a Clasificación de Res");
    r.campos = {entero("CODIGO", "Código:"), texto("NOMBRE", "Nombre:", 40), texto("CORTO", "Corto:", 10),
                real("VALFLOAT", "Precio x Kg.:", 4)};
    r.conLog = false;
    v.push_back(r);

    // Saved like the beef classes (next code, repeated code refused, no log); the
    // account handling sits apart from the detail and the focus stays where it was.
    Declaracion mt;
    mt.clase = QStringLiteral("TdTipoMantto");
    mt.caption = QStringLiteral("Tipo de Mantenimiento");
    mt.codigoTabla = QStringLiteral("SUCUR_");
    mt.campos = {enGrupo(entero("CODIGO", "Código:"), "Detalle"),
                 enGrupo(texto("NOMBRE", "Nombre:", 255), "Detalle"),
                 enGrupo(texto("CORTO", "Corto:", 20), "Detalle"),
                 enGrupo(texto("LUGARSUCURSAL", "Lugar Sucursal:", 255), "Detalle"),
                 enGrupo(texto("DOMICILIO", "Domicilio:", 80), "Detalle"),
                 real("MANEJOCTA", "Manejo de Cuenta:"),
                 marca("MANEJOCTACIVA", "Incluye IVA?"),
                 entero("IMPTO", "Impuesto:")};
    mt.campos.back().tipo = Tipo::Lista;
    mt.campos.back().tablaLista = QStringLiteral("IMPTO_");
    mt.campos.back().soloNombre = true;
    mt.conLog = false;
    mt.enfocaCodigoAlMostrar = false;
    v.push_back(mt);

    // Term types: the anti-money-laundering parameters come joined by the look-up and
    // are written by the form itself, never by the dataset.
    {
        Declaracion fp;
        fp.clase = QStringLiteral("TdFinTipoPlazoC");
        fp.caption = QStringLiteral("Mantenimiento a Tipo Plazos");
        const auto listaFija = [](Campo c, std::initializer_list<std::pair<int, const char*>> items) {
            c.tipo = Tipo::Lista;
            for (const auto& [codigo, texto] : items) c.items.append({codigo, QString::fromUtf8(texto)});
            return c;
        };
        const auto fuera = [](Campo c) {
            c.oculto = true;
            return c;
        };
        fp.campos = {
            enGrupo(entero("CODIGO", "Código:"), "Detalle"),
            enGrupo(texto("NOMBRE", "Nombre:", 80), "Detalle"),
            enGrupo(listaFija(entero("PERIODODEF", "Periodicidad Default:"),
                              {{1, "Semanal"}, {2, "Decenal"}, {3, "Catorcenal"}, {4, "Quincenal"}, {5, "Mensual"},
                               {6, "Bimestral"}, {7, "Anual"}, {8, "Último día del Mes"},
                               {9, "Día del Mes Específico"}}),
                    "Detalle"),
            enGrupo(entero("NOPAGODEF", "No. Pagos Default:"), "Detalle"),
            enGrupo(entero("NOMESES", "No. Meses:"), "Detalle"),
            enGrupo(entero("DIADELMES", "Día del Mes:"), "Detalle"),
            enGrupo(entero("INTERES", "Interés:"), "Casa de Empeño"),
            enGrupo(real("LIQANTPORC", "% Liquidación Anticipada:"), "Prevención Lavado Dinero"),
            enGrupo(entero("VECESPAGODIARIO", "No. Veces el Pago Diario:"), "Prevención Lavado Dinero"),
            enGrupo(entero("TRANSDIACAP", "Trans. Diarias: Capital:"), "Prevención Lavado Dinero"),
            enGrupo(entero("TRANSDIAINT", "Trans. Diarias: Interés"), "Prevención Lavado Dinero"),
            enGrupo(entero("TRANSDIAMAN", "Trans. Diarias: Manejo Cuenta:"), "Prevención Lavado Dinero"),
            enGrupo(entero("TRANSMESCAP", "Trans. Mensuales: Capital:"), "Prevención Lavado Dinero"),
            enGrupo(entero("TRANSMESINT", "Trans. Mensuales: Interés"), "Prevención Lavado Dinero"),
            enGrupo(entero("TRANSMESMAN", "Trans. Mensuales: Manejo Cuenta:"), "Prevención Lavado Dinero"),
            enGrupo(fuera(entero("TRANSMES", "")), "Prevención Lavado Dinero"),
            enGrupo(fuera(entero("TRANSDIA", "")), "Prevención Lavado Dinero"),
            enGrupo(fuera(entero("TIPOPLAZO", "")), "Prevención Lavado Dinero"),
            enGrupo(entero("PTNOPAGOS", "No. Pagos Alerta:"), "Perfil Transaccional"),
            enGrupo(real("PTPORCDIFSUELDO", "% Dif Sueldo Alerta:"), "Perfil Transaccional"),
            enGrupo(listaFija(entero("TIPOCOBRO", "Tipo de Cobro"), {{0, "Pagos Fijos"}, {1, "Bullet"}}), "Tipo Plazo"),
        };
        fp.tituloAdicionando = QStringLiteral("Adicionando Tipo Plazo");
        fp.tituloGrabado = QStringLiteral("Tipo de Plazo Grabado: %1 - %2");
        fp.tituloModificado = QStringLiteral("Modificando Tipo de Plazo: %1 - %2");
        fp.tituloEliminado = QStringLiteral("Tipo de Plazo Borrado: %1 - %2");
        fp.camposBloque =
            lista("CODIGO,NOMBRE,PERIODODEF,NOPAGODEF,MUSUARIO,NOMESES,TIPOPLAZO,LIQANTPORC,VECESPAGODIARIO,TRANSMES,"
                  "TRANSDIA,INTERES");
        fp.bloqueNuevo = QStringLiteral(
            "Código \t  = %1\nNombre \t  = %2\nPeriodo Default   = %3\nNo. Pagos Default = %4\nUsuario \t  = %5\n"
            "No. Meses\t  = %6\nTipo Plazo  = %7\nLiquidación Anticipada  = %8 \nNo. Veces Pago Diario   = %9\n"
            "Transacciones Mensuales = %10\nTransacciones Diarias   = %11\nInterés = %12 \n");
        v.push_back(fp);
    }

    // Single-table catalogs: no log, the table's key refuses a repeated code.
    auto simple = [](const char* clase, const char* caption, const char* tabla, const char* pregunta) {
        Declaracion d;
        d.clase = QString::fromLatin1(clase);
        d.caption = QString::fromUtf8(caption);
        d.codigoTabla = QString::fromLatin1(tabla);
        d.preguntaBorrar = QString::fromUtf8(pregunta);
        d.conLog = false;
        d.verificaDuplicado = false;
        d.escCierra = false;  // Esc only goes back
        return d;
    };
    const auto fija = [](Campo c, std::initializer_list<std::pair<QVariant, const char*>> items) {
        c.tipo = Tipo::Lista;
        for (const auto& [codigo, texto] : items) c.items.append({codigo, QString::fromUtf8(texto)});
        return c;
    };
    const auto deTabla = [](Campo c, const char* tabla) {
        c.tipo = Tipo::Lista;
        c.tablaLista = QString::fromLatin1(tabla);
        return c;
    };
    const auto mayus = [](Campo c) {
        c.mayusculas = true;
        return c;
    };
    const auto oculto = [](Campo c) {
        c.oculto = true;
        return c;
    };

    Declaracion dv = simple("TdDivisaC", "Mantenimiento a Divisas", "DIVIS_", "Está seguro de Borrar el Registro?");
    dv.campos = {entero("CODIGO", "Codigo:"), texto("NOMBRE", "Nombre:", 20), texto("CORTO", "Corto:", 6),
                 texto("DESCR", "Descripción:", 40), texto("ABREV", "Abreviación:", 5), texto("SIMBOLO", "Símbolo:", 5),
                 texto("CCEMONEDA", "Clave CCE:", 20), deTabla(texto("MONEDASAT", "Clave SAT:", 20), "SATMO_")};
    dv.campoInicial = QStringLiteral("NOMBRE");
    v.push_back(dv);

    const auto impuestos = [&](Declaracion d, bool satVisible) {
        d.campos = {entero("CODIGO", "Código:"), texto("NOMBRE", "Nombre:", 20), texto("CORTO", "Corto:", 6),
                    real("IMPTON", "Impuesto:", 6), {QStringLiteral("LIMITE"), {}, Tipo::Oculto, 0, {}},
                    {QStringLiteral("IMPTOA"), {}, Tipo::Oculto, 0, {}}, marca("EXENTO", "Exento"),
                    marca("NOACREDIT", "No Acreditable"), real("TASAREPORTAR", "Tasa a Reportar:", 6)};
        Campo sat = fija(texto("CLAVESAT", "Clave SAT:", 20), {{QStringLiteral("001"), "ISR"}, {QStringLiteral("002"), "IVA"},
                                                                  {QStringLiteral("003"), "IEPS"}});
        Campo factor = fija(texto("FACTORSAT", "Factor SAT:", 20),
                            {{QStringLiteral("Tasa"), "Tasa"}, {QStringLiteral("Cuota"), "Cuota"}, {QStringLiteral("Exento"), "Exento"}});
        d.campos.push_back(satVisible ? sat : oculto(sat));
        d.campos.push_back(satVisible ? factor : oculto(factor));
        return d;
    };
    v.push_back(impuestos(simple("TdImptoC", "Mantenimiento a Impuestos", "",
                                 "El registro seleccionado se borrará, ¿Desea continuar?"),
                          true));
    Declaracion oi = impuestos(simple("TdOtroImpto", "Mantto. Otros Impuestos", "",
                                      "El registro seleccionado se borrará, ¿Desea continuar?"),
                               false);
    oi.campos.push_back(fija(entero("TIPO", "Tipo:"), {{0, "Impuesto"}, {1, "Retención"}}));
    v.push_back(oi);

    Declaracion un = simple("TdUnidadC", "Mantenimiento a Catálogo de Unidades", "UNIDA_", "¿Está seguro de Borrar el Registro?");
    un.campos = {entero("CODIGO", "Código:"),
                 mayus(texto("NOMBRE", "Nombre:", 20)),
                 mayus(texto("CORTO", "Corto:", 6)),
                 real("FACCONVER", "Factor Conversión:", 3),
                 real("UNIEMBAR", "Unidad de Empaque:", 3),
                 {QStringLiteral("UNICOMPL"), {}, Tipo::Oculto, 0, {}},
                 marca("OPERADECIMALES", "Opera solo con cantidades enteras"),
                 deTabla(texto("CLAVESAT", "Clave SAT:", 20), "SATUN_"),
                 enGrupo(fija(entero("IEPSEMPAQUE", "Empaque:"),
                              {{0, "Sin Selección"}, {1, "Barrica"}, {2, "Bolsa"}, {3, "Bote"}, {4, "Botella"},
                               {5, "Caja"}, {6, "Cajetilla"}, {7, "Costal"}, {8, "Estuche"}, {9, "Garrafón"},
                               {10, "Lata"}, {11, "Mazo"}, {12, "Otro Contenedor"}}),
                         "IEPS"),
                 enGrupo(real("IEPSPRESENT", "Presentación:"), "IEPS"),
                 enGrupo(fija(entero("IEPSUNIDADM", "Unidad de Medida:"),
                              {{0, "Sin Selección"}, {1, "Litros"}, {2, "Kilogramos"}, {3, "Toneladas"}, {4, "Piezas"},
                               {5, "Mililitros"}, {6, "Gramos"}}),
                         "IEPS"),
                 enGrupo(texto("CLAVECCE", "Clave:", 20), "Complemento Comercio Exterior"),
                 enGrupo(texto("CLAVECARTAPORTE", "Clave:", 20), "Complemento Carta Porte")};
    for (Campo& c : un.campos)
        if (c.campo == QLatin1String("FACCONVER") || c.campo == QLatin1String("UNIEMBAR"))
            c.formato = QStringLiteral(",0.000;-,0.000");
    un.valoresNuevos = {{QStringLiteral("FACCONVER"), 1.0}, {QStringLiteral("UNIEMBAR"), 1.0}, {QStringLiteral("OPERADECIMALES"), 0}};
    un.validacion = [](const QVariantMap& f) {
        return f.value(QStringLiteral("UNIEMBAR")).toDouble() > 0 ? QString() : QStringLiteral("Unidad de empaque incorrecta");
    };
    un.campoValidado = QStringLiteral("UNIEMBAR");
    v.push_back(un);

    // Payment types: the code is typed, the key refuses a repeated one.
    Declaracion pg = simple("TdTipoPagoC", "Mantenimiento a Forma de Pago", "", "¿Está seguro de Borrar el Registro?");
    pg.campos = {entero("CODIGO", "Código:"), texto("NOMBRE", "Nombre:", 255), texto("CORTO", "Corto:", 20),
                 memo("VALBLOB", "Descripción:"), entero("CONCCXP", "Concepto CxP:"),
                 deTabla(texto("CLAVESAT", "Clave SAT:", 20), "SATFP_"), entero("CONCCXC", "Concepto CxC:")};
    pg.proponeCodigo = false;
    pg.escCierra = true;  // a member of the code-and-name family
    v.push_back(pg);

    // Templates: keyed by kind and code; the form installs its own statements.
    Declaracion tm = simple("TdTemplateC", "Mantenimiento a Templates", "",
                            "El registro seleccionado se borrará, ¿Desea continuar?");
    tm.campos = {entero("CODIGO", "Código:"), fija(entero("TIPO", "Tipo:"), {{1, "Observaciones"}}),
                 texto("NOMBRE", "Nombre:", 80), texto("IDENTIFICADOR", "Identificador:", 10),
                 memo("TEMPLATE", "Template:")};
    tm.valoresNuevos = {{QStringLiteral("TIPO"), 1}, {QStringLiteral("IDENTIFICADOR"), QStringLiteral("#")}};
    v.push_back(tm);

    Declaracion tp = simple("TdTPreciosC", "Tipos de Precios", "", "Está seguro de Borrar el Registro?");
    tp.campos = {entero("TIPO", "Código:"), texto("NOMBRE", "Nombre:", 40), real("UNIDADES", "Unidades:")};
    tp.proponeCodigo = false;
    tp.rejillaCierra = true;
    v.push_back(tp);
    return v;
}

}  // namespace

const std::vector<Declaracion>& declaraciones()
{
    static const std::vector<Declaracion> v = construye();
    return v;
}

const Declaracion* declaracion(const QString& clase)
{
    for (const Declaracion& d : declaraciones())
        if (d.clase == clase) return &d;
    return nullptr;
}

QString rellena(const QString& plantilla, const QStringList& valores)
{
    QString r;
    r.reserve(plantilla.size() + 64);
    for (qsizetype i = 0; i < plantilla.size(); ++i) {
        const QChar c = plantilla.at(i);
        if (c == u'%' && i + 1 < plantilla.size() && plantilla.at(i + 1).isDigit()) {
            // two digits only where that many values are given, so "%10" stays "%1" and "0"
            // for a text of fewer values
            if (i + 2 < plantilla.size() && plantilla.at(i + 2).isDigit()) {
                const int nn = plantilla.at(i + 1).digitValue() * 10 + plantilla.at(i + 2).digitValue();
                if (nn >= 10 && nn <= valores.size()) {
                    r += valores.at(nn - 1);
                    i += 2;
                    continue;
                }
            }
            const int n = plantilla.at(i + 1).digitValue();
            if (n >= 1 && n <= valores.size()) {
                r += valores.at(n - 1);
                ++i;
                continue;
            }
        }
        r += c;
    }
    return r;
}

}  // namespace catalogo

using namespace catalogo;

namespace {
QString clave(const Declaracion& d) { return d.campos.front().campo; }
}  // namespace

namespace {
const Declaracion& exige(const char* clase)
{
    const Declaracion* d = declaracion(QString::fromLatin1(clase));
    Q_ASSERT(d);
    return *d;
}
}  // namespace

CatalogoCodigoNombre::CatalogoCodigoNombre(const Declaracion& d, QWidget* padre) : CatalogoRejilla(padre), d_(d)
{
    setWindowTitle(d.caption);
    QFormLayout* f = nullptr;
    QString grupoActual;
    auto* columnas = new QHBoxLayout;
    QVBoxLayout* columna = nullptr;
    for (const Campo& c : d.campos) {
        if (!f || c.grupo != grupoActual) {
            f = new QFormLayout;
            grupoActual = c.grupo;
            if (c.grupo.isEmpty()) {
                detalle()->addLayout(f);
            } else {
                auto* g = new QGroupBox(c.grupo, this);
                g->setLayout(f);
                // "Detalle" spans the form; the other groups stand side by side
                if (c.grupo == QLatin1String("Detalle")) {
                    detalle()->addWidget(g);
                } else {
                    if (!columna || columnas->count() == 0 || c.grupo == QLatin1String("Interés Moratorio")) {
                        columna = new QVBoxLayout;
                        columnas->addLayout(columna);
                    }
                    columna->addWidget(g);
                }
            }
        }
        QWidget* w = nullptr;
        switch (c.tipo) {
            case Tipo::Texto: {
                auto* e = new QLineEdit(this);
                if (c.largo > 0) e->setMaxLength(c.largo);
                enlace()->enlaza(e, c.campo);
                w = e;
                break;
            }
            case Tipo::Entero:
            case Tipo::Real: {
                auto* e = new EditNumerico(this);
                e->setDecimales(c.tipo == Tipo::Entero ? 0 : c.largo);
                if (!c.formato.isEmpty()) e->setFormato(c.formato);
                enlace()->enlaza(e, c.campo);
                w = e;
                break;
            }
            case Tipo::Marca: {
                auto* e = new QCheckBox(this);
                enlace()->enlaza(e, c.campo);
                w = e;
                break;
            }
            case Tipo::Memo: {
                auto* e = new QPlainTextEdit(this);
                e->setMaximumHeight(90);
                enlace()->enlaza(e, c.campo);
                w = e;
                break;
            }
            case Tipo::Lista: {
                // keeps the item's code, not its position
                auto* e = new QComboBox(this);
                e->setMinimumWidth(300);
                for (const auto& [codigo, texto] : c.items) e->addItem(texto, codigo);
                const QString campo = c.campo;
                connect(e, &QComboBox::activated, this, [this, e, campo](int i) {
                    ConjuntoDatos* cj = datos();
                    try {
                        if (!cj->active()) return;
                        if (!cj->editando()) cj->edit();
                        cj->fieldByName(campo).set(e->itemData(i));
                    } catch (const FbError& er) {
                        if (!er.mensaje().isEmpty()) mensajes::error(er.mensaje());
                        muestraListas();
                    }
                });
                w = e;
                break;
            }
            case Tipo::Oculto:
                continue;
        }
        if (c.mayusculas)
            if (auto* le = qobject_cast<QLineEdit*>(w))
                connect(le, &QLineEdit::textEdited, le, [le](const QString& t) {
                    if (t == t.toUpper()) return;
                    const int p = le->cursorPosition();
                    le->setText(t.toUpper());
                    le->setCursorPosition(p);
                    emit le->textEdited(le->text());
                });
        w->setObjectName(QStringLiteral("v") + c.campo.left(1) + c.campo.mid(1).toLower());
        f->addRow(c.etiqueta, w);
        editores_.insert(c.campo, w);
        if (c.oculto) {
            w->setVisible(false);
            if (QWidget* l = f->labelForField(w)) l->setVisible(false);
        }
    }
    if (columnas->count() > 0)
        detalle()->addLayout(columnas);
    else
        delete columnas;
    detalle()->addStretch();
    estado_ = new QLabel(this);
    estado_->setObjectName(QStringLiteral("sbEstado"));
    detalle()->addWidget(estado_);
    setCampoInicial(editores_.value(d.campoInicial.isEmpty() ? clave(d) : d.campoInicial));
    datos()->onNewRecord = [this](ConjuntoDatos& c) {
        if (d_.proponeCodigo) c.fieldByName(clave(d_)).setInteger(siguienteCodigo());
        for (auto it = d_.valoresNuevos.begin(); it != d_.valoresNuevos.end(); ++it) c.fieldByName(it.key()).set(it.value());
    };
    connect(datos(), &ConjuntoDatos::registroCambiado, this, &CatalogoCodigoNombre::muestraListas);
    // The rows are walked from any editor; the grid's selection follows the record.
    const auto mueve = [this](QKeySequence tecla, void (ConjuntoDatos::*paso)()) {
        auto* s = new QShortcut(tecla, this);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, [this, paso] {
            try {
                if (datos()->active()) (datos()->*paso)();
            } catch (const FbError& e) {
                if (!e.mensaje().isEmpty()) mensajes::error(e.mensaje());
            }
        });
    };
    mueve(QKeySequence(Qt::Key_Down), &ConjuntoDatos::next);
    mueve(QKeySequence(Qt::Key_Up), &ConjuntoDatos::prior);
    mueve(QKeySequence(Qt::CTRL | Qt::Key_Home), &ConjuntoDatos::first);
    mueve(QKeySequence(Qt::CTRL | Qt::Key_End), &ConjuntoDatos::last);
    // a page of rows at a time: the grid turns the page and the record follows it
    for (const Qt::Key k : {Qt::Key_PageDown, Qt::Key_PageUp}) {
        auto* s = new QShortcut(QKeySequence(k), this);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, [this, s, k] {
            // off while the grid reads the key, which would otherwise come back here
            s->setEnabled(false);
            QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
            QCoreApplication::sendEvent(grid()->vista(), &e);
            s->setEnabled(true);
        });
    }
    if (d.escCierra)
        if (QWidget* k = editores_.value(clave(d))) teclas()->setTecla(k, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Cierra);
    if (d.rejillaCierra) {
        QWidget* v = grid()->vista();
        teclas()->setTecla(v, QKeyCombination(Qt::Key_Escape), MapaTeclas::Accion::Cierra);
        for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Enter})
            teclas()->setTecla(v, QKeyCombination(k), [this] {
                if (QWidget* w = editores_.value(clave(d_))) {
                    w->setFocus();
                    focusNextChild();
                }
            });
    }
    // the text editors would take Ctrl+Home and Ctrl+End for themselves
    for (QWidget* w : std::as_const(editores_)) w->installEventFilter(this);
    datos()->beforeEdit = [this](ConjuntoDatos&) {
        // refused silently: the bound editor shows the stored value again
        if (!puedeEditar()) throw FbError(QString());
    };
}

bool CatalogoCodigoNombre::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::ShortcutOverride) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->modifiers() == Qt::ControlModifier && (k->key() == Qt::Key_Home || k->key() == Qt::Key_End))
            return true;  // left unaccepted: the form's shortcut moves the rows
        if (k->modifiers() == Qt::NoModifier && (k->key() == Qt::Key_PageDown || k->key() == Qt::Key_PageUp))
            return true;
    }
    return CatalogoRejilla::eventFilter(o, e);
}

QString CatalogoCodigoNombre::estadoTexto() const { return estado_->text(); }

void CatalogoCodigoNombre::muestraListas()
{
    ConjuntoDatos* c = datos();
    const bool hay = c->active() && (!c->isEmpty() || c->editando());
    for (const Campo& k : d_.campos) {
        auto* e = qobject_cast<QComboBox*>(editores_.value(k.campo));
        if (!e) continue;
        if (!hay || !c->hasField(k.campo) || c->fieldByName(k.campo).isNull()) {
            e->setCurrentIndex(-1);
            continue;
        }
        const QVariant v = c->fieldByName(k.campo).valor();
        int i = -1;
        for (int n = 0; n < e->count() && i < 0; ++n)
            if (e->itemData(n).toString().trimmed() == v.toString().trimmed()) i = n;
        e->setCurrentIndex(i);
    }
}

void CatalogoCodigoNombre::cargaListas()
{
    for (const Campo& k : d_.campos) {
        if (k.tablaLista.isEmpty()) continue;
        auto* e = qobject_cast<QComboBox*>(editores_.value(k.campo));
        if (!e) continue;
        e->clear();
        try {
            FbTransaction tr(datos()->database(), FbTransaction::Modo::SoloLectura);
            FbQuery q(datos()->database(), &tr);
            q.setSQL(QStringLiteral("select ce.CODIGO, ce.NOMBRE\nfrom %1 ce\norder by ce.CODIGO")
                         .arg(instal.nombreTabla(k.tablaLista)));
            q.open();
            for (; !q.eof(); q.next())
                e->addItem(k.soloNombre ? q.field(1).asString().trimmed()
                                        : q.field(0).asString() + QStringLiteral(" - ") + q.field(1).asString(),
                           q.field(0).asString());
        } catch (const std::exception&) {
            // the list stays empty
        }
    }
    muestraListas();
}

void CatalogoCodigoNombre::alMostrar()
{
    // Forms whose opener gives no statements write their own declared columns.
    if (datos()->selectSQL().isEmpty() && !d_.codigoTabla.isEmpty()) {
        try {
            if (nomTabla.isEmpty()) nomTabla = instal.nombreTabla(d_.codigoTabla);
            QStringList columnas;
            for (const Campo& c : d_.campos) columnas << c.campo;
            ponSentencias(*this, sentenciasPorCodigo(nomTabla, columnas, QString(), QString(), false));
        } catch (const std::exception&) {
        }
    }
    cargaListas();
    if (!d_.campoConDerecho.isEmpty())
        if (QWidget* w = editores_.value(d_.campoConDerecho))
            w->setEnabled(Derechos::derecho(d_.derechoCampo, Derechos::Regla::NoEmpiezaConN));
    if (d_.enfocaCodigoAlMostrar)
        if (QWidget* w = editores_.value(QStringLiteral("CODIGO"))) w->setFocus();
    alMostrarPropio();
}

bool CatalogoCodigoNombre::puedeEditar() const
{
    for (const DerechoTabla& r : d_.derechosEdicion) {
        QString fisica;
        try {
            fisica = instal.nombreTabla(r.codigoTabla);
        } catch (const std::exception&) {
            continue;
        }
        if (fisica.compare(nomTabla, Qt::CaseInsensitive) != 0) continue;
        for (const QString& clave : r.claves)
            if (!Derechos::derecho(clave, Derechos::Regla::EmpiezaConS)) return false;
    }
    return true;
}

qint64 CatalogoCodigoNombre::siguienteCodigo()
{
    FbTransaction tr(datos()->database(), FbTransaction::Modo::SoloLectura);
    FbQuery q(datos()->database(), &tr);
    q.setSQL(QStringLiteral("Select Coalesce(Max(%2), 0) as Maximo \nFrom %1").arg(nomTabla, clave(d_)));
    q.open();
    return q.fieldByName(QStringLiteral("MAXIMO")).asInt64() + 1;
}

bool CatalogoCodigoNombre::existeCodigo(qint64 codigo)
{
    FbTransaction tr(datos()->database(), FbTransaction::Modo::SoloLectura);
    FbQuery q(datos()->database(), &tr);
    q.setSQL(QStringLiteral("select Count(*) as Cuantos \nfrom %1 \nwhere %2 = :codigo").arg(nomTabla, clave(d_)));
    q.paramByName(QStringLiteral("codigo")).setInteger(codigo);
    q.open();
    return q.fieldByName(QStringLiteral("CUANTOS")).asInteger() > 0;
}

QVariantMap CatalogoCodigoNombre::filaActual()
{
    QVariantMap m;
    for (const QString& c : d_.camposBloque)
        if (datos()->hasField(c)) m.insert(c, datos()->fieldByName(c).valor());
    return m;
}

QVariantMap CatalogoCodigoNombre::filaGuardada(qint64 codigo)
{
    QVariantMap m;
    FbTransaction tr(datos()->database(), FbTransaction::Modo::SoloLectura);
    FbQuery q(datos()->database(), &tr);
    q.setSQL(sqlFilaGuardada());
    q.paramByName(QStringLiteral("codigo")).setInteger(codigo);
    q.open();
    if (q.eof()) return m;
    for (const QString& c : d_.camposBloque) m.insert(c, q.fieldByName(c).variant());
    return m;
}

QString CatalogoCodigoNombre::sqlFilaGuardada() const
{
    return QStringLiteral("select * from %1 \nwhere %2 = :codigo\n").arg(nomTabla, clave(d_));
}

QString CatalogoCodigoNombre::bloque(const QVariantMap& fila, bool anterior) const
{
    QStringList valores;
    for (const QString& c : d_.camposBloque) {
        const QVariant v = fila.value(c);
        Tipo tipo = Tipo::Texto;
        for (const Campo& k : d_.campos)
            if (k.campo == c) tipo = k.tipo;
        switch (tipo) {
            case Tipo::Entero:
            case Tipo::Marca:
                valores << QString::number(v.isNull() ? 0 : v.toLongLong());
                break;
            case Tipo::Real:
                valores << QString::number(v.isNull() ? 0.0 : v.toDouble(), 'f', 2);
                break;
            default:
                valores << v.toString().trimmed().toUpper();
        }
    }
    const QString& p = anterior && !d_.bloqueAnterior.isEmpty() ? d_.bloqueAnterior : d_.bloqueNuevo;
    return rellena(p, valores);
}

void CatalogoCodigoNombre::registra(int accion, const QString& titulo, const QString& ant, const QString& nvo)
{
    if (!d_.conLog || !DMValdrik || !DMValdrik->logDocUsr) return;
    const QString blanco = QStringLiteral(" ");
    DMValdrik->logDocUsr->guardaRegistro(accion, 0, blanco, 0, UsuarioActual, blanco, blanco,
                                         ant.isEmpty() ? blanco : ant, nvo.isEmpty() ? blanco : nvo, titulo,
                                         caption(), 1);
}

void CatalogoCodigoNombre::alAdicionar()
{
    registra(6001, rellena(d_.tituloAdicionando, {caption()}), QString(), QString());
}

bool CatalogoCodigoNombre::antesDeGrabar()
{
    estado_->clear();
    if (d_.validacion) {
        QVariantMap fila;
        for (const Campo& c : d_.campos)
            if (datos()->hasField(c.campo)) fila.insert(c.campo, datos()->fieldByName(c.campo).valor());
        const QString motivo = d_.validacion(fila);
        if (!motivo.isEmpty()) {
            estado_->setText(motivo);
            if (QWidget* w = editores_.value(d_.campoValidado)) w->setFocus();
            return false;
        }
    }
    if (!d_.verificaDuplicado && !d_.conLog) return true;
    const qint64 codigo = datos()->fieldByName(clave(d_)).asInt64();
    existiaCodigo_ = existeCodigo(codigo);
    anterior_.clear();
    if (datos()->estado() == ConjuntoDatos::Estado::Insertando) {
        if (existiaCodigo_ && d_.verificaDuplicado) {
            mensajes::muestra(
                QStringLiteral("Atención, esta ingresando un código que ya existe en el sistema, Verifique!"),
                QStringLiteral("Código ya existente"), mensajes::Tipo::Advertencia);
            return false;
        }
    } else if (existiaCodigo_) {
        anterior_ = filaGuardada(codigo);
    }
    return true;
}

void CatalogoCodigoNombre::despuesDeGrabar(bool nuevo)
{
    const QVariantMap fila = filaActual();
    const QStringList cabeza = {fila.value(QStringLiteral("CODIGO")).toString(),
                                fila.value(QStringLiteral("NOMBRE")).toString().trimmed().toUpper()};
    // A code that was not in the table before (a new row, or a row moved to a free code)
    // is logged as saved; a change of a row under its code as a modification.
    if (nuevo || !existiaCodigo_)
        registra(6001, rellena(d_.tituloGrabado, cabeza), QString(), bloque(fila, false));
    else
        registra(6002, rellena(d_.tituloModificado, cabeza), bloque(anterior_, true), bloque(fila, false));
}

void CatalogoCodigoNombre::antesDeBorrar()
{
    borrando_ = filaGuardada(datos()->fieldByName(clave(d_)).asInt64());
    if (borrando_.isEmpty()) borrando_ = filaActual();
}

void CatalogoCodigoNombre::despuesDeBorrar()
{
    const QStringList cabeza = {borrando_.value(QStringLiteral("CODIGO")).toString(),
                                borrando_.value(QStringLiteral("NOMBRE")).toString().trimmed().toUpper()};
    registra(6003, rellena(d_.tituloEliminado, cabeza), bloque(borrando_, true), QString());
    borrando_.clear();
}

TdGirosC::TdGirosC(QWidget* padre) : CatalogoCodigoNombre(exige("TdGirosC"), padre) {}
TdGirosC::TdGirosC(const char* clase, QWidget* padre) : CatalogoCodigoNombre(exige(clase), padre) {}
TdUsosC::TdUsosC(QWidget* padre) : TdGirosC("TdUsosC", padre) {}
TdCondPagC::TdCondPagC(QWidget* padre) : TdGirosC("TdCondPagC", padre) {}
TdActividadesC::TdActividadesC(QWidget* padre) : CatalogoCodigoNombre(exige("TdActividadesC"), padre) {}
TdFinTipoAsisC::TdFinTipoAsisC(QWidget* padre) : CatalogoCodigoNombre(exige("TdFinTipoAsisC"), padre) {}
TdInteresC::TdInteresC(QWidget* padre) : CatalogoCodigoNombre(exige("TdInteresC"), padre) {}
TdNacionalC::TdNacionalC(QWidget* padre) : CatalogoCodigoNombre(exige("TdNacionalC"), padre) {}
TdRClasifC::TdRClasifC(QWidget* padre) : CatalogoCodigoNombre(exige("TdRClasifC"), padre) {}
TdTipoMantto::TdTipoMantto(QWidget* padre) : CatalogoCodigoNombre(exige("TdTipoMantto"), padre) {}
TdDivisaC::TdDivisaC(QWidget* padre) : CatalogoCodigoNombre(exige("TdDivisaC"), padre) {}
TdImptoC::TdImptoC(QWidget* padre) : CatalogoCodigoNombre(exige("TdImptoC"), padre) {}
TdOtroImpto::TdOtroImpto(QWidget* padre) : CatalogoCodigoNombre(exige("TdOtroImpto"), padre) {}
TdUnidadC::TdUnidadC(QWidget* padre) : CatalogoCodigoNombre(exige("TdUnidadC"), padre) {}
namespace {
// Puts an ellipsis button (and, when asked, a label) beside an editor of the form's
// layout; the button, or nullptr when the editor is not in a form layout.
QToolButton* conBoton(QWidget* editor, const QString& nombreBoton, QLabel* etiqueta = nullptr)
{
    QWidget* g = editor ? editor->parentWidget() : nullptr;
    QFormLayout* f = nullptr;
    int fila = -1;
    for (QFormLayout* l : g ? g->findChildren<QFormLayout*>() : QList<QFormLayout*>()) {
        QFormLayout::ItemRole papel;
        l->getWidgetPosition(editor, &fila, &papel);
        if (fila >= 0) {
            f = l;
            break;
        }
    }
    if (!f && g) f = qobject_cast<QFormLayout*>(g->layout());
    if (!f) return nullptr;
    QFormLayout::ItemRole papel;
    f->getWidgetPosition(editor, &fila, &papel);
    if (fila < 0) return nullptr;
    QFormLayout::TakeRowResult quitada = f->takeRow(fila);
    QWidget* rotulo = quitada.labelItem ? quitada.labelItem->widget() : nullptr;
    delete quitada.labelItem;
    delete quitada.fieldItem;
    auto* caja = new QWidget(g);
    auto* renglon = new QHBoxLayout(caja);
    renglon->setContentsMargins(0, 0, 0, 0);
    renglon->addWidget(editor, etiqueta ? 0 : 1);
    auto* boton = new QToolButton(caja);
    boton->setText(QStringLiteral("..."));
    boton->setObjectName(nombreBoton);
    renglon->addWidget(boton);
    if (etiqueta) {
        etiqueta->setParent(caja);
        renglon->addWidget(etiqueta, 1);
    }
    caja->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    f->insertRow(fila, rotulo, caja);
    return boton;
}
}  // namespace

TdTipoPagoC::TdTipoPagoC(QWidget* padre) : CatalogoCodigoNombre(exige("TdTipoPagoC"), padre)
{
    if (DMValdrik && DMValdrik->IBBasesD1) {
        qNombres_ = std::make_unique<FbQuery>(*DMValdrik->IBBasesD1);
        nombres_ = std::make_unique<cPNombres>(*qNombres_);
    }
    for (const char* c : {"CONCCXP", "CONCCXC"}) {
        const QString campo = QString::fromLatin1(c);
        auto* e = qobject_cast<QLineEdit*>(editor(campo));
        if (!e) continue;
        e->setMaximumWidth(110);
        auto* etiqueta = new QLabel(this);
        etiqueta->setObjectName(QStringLiteral("txt") + campo);
        etiqueta->setMinimumWidth(200);
        if (QToolButton* b = conBoton(e, QStringLiteral("b") + campo, etiqueta))
            connect(b, &QToolButton::clicked, this, [this, campo] { buscaConcepto(campo); });
        // typed, chosen or read with the record: the label names the code the editor holds
        connect(e, &QLineEdit::textChanged, this, [this, campo] { nombraConcepto(campo); });
    }
}

TdTipoPagoC::~TdTipoPagoC() = default;

QLabel* TdTipoPagoC::nombreConcepto(const QString& campo) const
{
    return findChild<QLabel*>(QStringLiteral("txt") + campo);
}

void TdTipoPagoC::nombraConcepto(const QString& campo)
{
    QLabel* l = nombreConcepto(campo);
    auto* e = qobject_cast<QLineEdit*>(editor(campo));
    if (!l || !e || !nombres_) return;
    const int codigo = enteroInicial(e->text());
    try {
        l->setText(campo == QLatin1String("CONCCXP") ? nombres_->poneCPTipoMov(codigo) : nombres_->poneCCTipoMov(codigo));
    } catch (const std::exception&) {
        l->clear();
    }
}

void TdTipoPagoC::buscaConcepto(const QString& campo)
{
    ConjuntoDatos& c = *datos();
    if (!nombres_ || !c.active()) return;
    if (!c.editando()) {
        try {
            c.edit();
        } catch (const FbError&) {
            mensajes::muestra(QStringLiteral("No se permiten Modificaciones,\nGracias por su comprensión!"),
                              QStringLiteral("NO PERMITIDO"), mensajes::Tipo::Advertencia);
            return;
        }
        if (!c.editando()) {
            mensajes::muestra(QStringLiteral("No se permiten Modificaciones,\nGracias por su comprensión!"),
                              QStringLiteral("NO PERMITIDO"), mensajes::Tipo::Advertencia);
            return;
        }
    }
    const bool cxp = campo == QLatin1String("CONCCXP");
    try {
        if ((cxp ? nombres_->buscaCPTipoMov(false) : nombres_->buscaCCTipoMov(false)) != 1) return;
    } catch (const FbError& e) {
        if (!e.mensaje().isEmpty()) mensajes::error(e.mensaje());
        return;
    }
    const int codigo = cxp ? nombres_->cpTipoMov : nombres_->ccTipoMov;
    c.fieldByName(campo).setInteger(codigo);
    if (auto* e = qobject_cast<QLineEdit*>(editor(campo))) {
        if (e->text() != QString::number(codigo)) e->setText(QString::number(codigo));
        e->setFocus();
        focusNextChild();
    }
}
TdTPreciosC::TdTPreciosC(QWidget* padre) : CatalogoCodigoNombre(exige("TdTPreciosC"), padre) {}
TdFinTipoPlazoC::TdFinTipoPlazoC(QWidget* padre) : CatalogoCodigoNombre(exige("TdFinTipoPlazoC"), padre)
{
    // the interest is chosen from its catalog: an ellipsis beside the editor, or F9
    if (QToolButton* boton = conBoton(editor(QStringLiteral("INTERES")), QStringLiteral("bInteres")))
        connect(boton, &QToolButton::clicked, this, &TdFinTipoPlazoC::buscaInteres);
    auto* f9 = new QShortcut(QKeySequence(Qt::Key_F9), this);
    connect(f9, &QShortcut::activated, this, [this] {
        if (QWidget* w = editor(QStringLiteral("INTERES")); w && w->isVisible() && w->hasFocus()) buscaInteres();
    });
}

void TdFinTipoPlazoC::buscaInteres()
{
    try {
        FbQuery q(datos()->database());
        cPNombres ayuda(q);
        if (ayuda.buscaFinIntereses() == 1) ponInteres(ayuda.codigo);
    } catch (const FbError& e) {
        if (!e.mensaje().isEmpty()) mensajes::error(e.mensaje());
    }
}

void TdFinTipoPlazoC::ponInteres(qint64 codigo)
{
    ConjuntoDatos& c = *datos();
    if (!c.active()) return;
    if (!c.editando()) c.edit();
    c.fieldByName(QStringLiteral("INTERES")).setInteger(codigo);
}

QString TdFinTipoPlazoC::sqlFilaGuardada() const
{
    return QStringLiteral("select *\nfrom %1 tp\nleft outer join %2 p\n   on(p.tipoplazo = tp.codigo)\n"
                          "where tp.codigo = :codigo\n")
        .arg(nomTabla, instal.nombreTabla(QStringLiteral("FPLDP_")));
}

void TdFinTipoPlazoC::alMostrarPropio()
{
    const bool empeno = Instalacion::esCasaEmpeno();
    for (QGroupBox* g : findChildren<QGroupBox*>())
        if (g->title() == QStringLiteral("Casa de Empeño")) g->setVisible(empeno);
}

void TdFinTipoPlazoC::actualizaParametros(qint64 codigo, double liqAntPorc, int vecesPagoDiario, int transMes,
                                          int transDia, int transMesCap, int transMesInt, int transMesMan,
                                          int transDiaCap, int transDiaInt, int transDiaMan)
{
    // In the dataset's transaction: the parameters are kept or lost with the term type.
    FbQuery q(datos()->database(), &datos()->transaction());
    q.setSQL(QStringLiteral(
                 "update or insert into %1 (TIPOPLAZO, LIQANTPORC, VECESPAGODIARIO, TRANSMES, TRANSDIA, TRANSMESCAP, "
                 "TRANSMESINT, TRANSMESMAN, TRANSDIACAP, TRANSDIAINT, TRANSDIAMAN, MUSUARIO, MFECHA)\n"
                 "values (:codigo, :liq, :veces, :tmes, :tdia, :tmescap, :tmesint, :tmesman, :tdiacap, :tdiaint, "
                 ":tdiaman, :usuario, :fecha)\nmatching (TIPOPLAZO)")
                 .arg(instal.nombreTabla(QStringLiteral("FPLDP_"))));
    q.paramByName(QStringLiteral("codigo")).setInteger(codigo);
    q.paramByName(QStringLiteral("liq")).setDouble(liqAntPorc);
    q.paramByName(QStringLiteral("veces")).setInteger(vecesPagoDiario);
    q.paramByName(QStringLiteral("tmes")).setInteger(transMes);
    q.paramByName(QStringLiteral("tdia")).setInteger(transDia);
    q.paramByName(QStringLiteral("tmescap")).setInteger(transMesCap);
    q.paramByName(QStringLiteral("tmesint")).setInteger(transMesInt);
    q.paramByName(QStringLiteral("tmesman")).setInteger(transMesMan);
    q.paramByName(QStringLiteral("tdiacap")).setInteger(transDiaCap);
    q.paramByName(QStringLiteral("tdiaint")).setInteger(transDiaInt);
    q.paramByName(QStringLiteral("tdiaman")).setInteger(transDiaMan);
    q.paramByName(QStringLiteral("usuario")).setString(UsuarioActual);
    q.paramByName(QStringLiteral("fecha")).setDateTime(reloj::ahora());
    q.execute();
}

bool TdFinTipoPlazoC::antesDeGrabar()
{
    if (!CatalogoCodigoNombre::antesDeGrabar()) return false;
    ConjuntoDatos& c = *datos();
    const qint64 codigo = c.fieldByName(QStringLiteral("CODIGO")).asInt64();
    c.fieldByName(QStringLiteral("TIPOPLAZO")).setInteger(codigo);
    if (c.fieldByName(QStringLiteral("LIQANTPORC")).isNull() || c.fieldByName(QStringLiteral("LIQANTPORC")).asDouble() == 0)
        c.fieldByName(QStringLiteral("LIQANTPORC")).setDouble(0);
    const auto n = [&c](const char* campo) { return c.fieldByName(QString::fromLatin1(campo)).asInteger(); };
    try {
        actualizaParametros(codigo, c.fieldByName(QStringLiteral("LIQANTPORC")).asDouble(), n("VECESPAGODIARIO"),
                            n("TRANSMES"), n("TRANSDIA"), n("TRANSMESCAP"), n("TRANSMESINT"), n("TRANSMESMAN"),
                            n("TRANSDIACAP"), n("TRANSDIAINT"), n("TRANSDIAMAN"));
    } catch (const FbError& e) {
        // the term type is still saved; its parameters keep what they had
        mensajes::error(QStringLiteral("%1 - %2").arg(624).arg(e.mensaje()));
    }
    return true;
}

VALDRIK_REGISTRA_CLASE_WIDGET(TdGirosC);
VALDRIK_REGISTRA_CLASE_WIDGET(TdUsosC);
VALDRIK_REGISTRA_CLASE_WIDGET(TdCondPagC);
VALDRIK_REGISTRA_CLASE_WIDGET(TdActividadesC);
VALDRIK_REGISTRA_CLASE_WIDGET(TdFinTipoAsisC);
VALDRIK_REGISTRA_CLASE_WIDGET(TdInteresC);
VALDRIK_REGISTRA_CLASE_WIDGET(TdNacionalC);
VALDRIK_REGISTRA_CLASE_WIDGET(TdRClasifC);
VALDRIK_REGISTRA_CLASE_WIDGET(TdTipoMantto);
VALDRIK_REGISTRA_CLASE_WIDGET(TdDivisaC);
VALDRIK_REGISTRA_CLASE_WIDGET(TdImptoC);
VALDRIK_REGISTRA_CLASE_WIDGET(TdOtroImpto);
VALDRIK_REGISTRA_CLASE_WIDGET(TdUnidadC);
VALDRIK_REGISTRA_CLASE_WIDGET(TdTPreciosC);
VALDRIK_REGISTRA_CLASE_WIDGET(TdTipoPagoC);
VALDRIK_REGISTRA_CLASE_WIDGET(TdFinTipoPlazoC);
