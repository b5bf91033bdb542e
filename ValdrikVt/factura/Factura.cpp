#include "factura/Factura.h"

#include "cfdi/VldCFD.h"
#include "dataobjects/NumeroDocto.h"
#include "factura/FacturaInterna.h"
#include "helpers/Vldponenombres.h"
#include "platform/reloj/Reloj.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

namespace factura {

// ---------------------------------------------------------------- shared pieces

namespace interna {

void ejecuta(UnidadTrabajo& u, const QString& sql, Valores valores)
{
    FbQuery q(u.baseDatos(), &u.transaccion());
    q.setSQL(sql);
    for (const auto& [nombre, valor] : valores) q.paramByName(QLatin1String(nombre)).set(valor);
    u.ejecuta([&q] { q.execute(); });
}

void abreConsulta(FbQuery& q, const QString& sql, Valores valores)
{
    q.close();
    q.setSQL(sql);
    for (const auto& [nombre, valor] : valores) q.paramByName(QLatin1String(nombre)).set(valor);
    q.open();
}

void anota(const ContextoDatos& c, int tipo, const QString& mensaje, int linea, const QString& datos,
           const ClaveFactura& clave)
{
    if (!c.bitacora) return;
    try {
        c.bitacora->guardaRegistro(tipo, mensaje, QLatin1String(kFuente), linea, datos, kTipoFactura,
                                   clave.serie, clave.noDocto);
    } catch (const std::exception&) {
        // the log never stops the invoice
    }
}

std::optional<int> fechaFactura(UnidadTrabajo& u, const ClaveFactura& clave)
{
    FbQuery q(u.baseDatos(), &u.transaccion());
    abreConsulta(q,
         QStringLiteral("select Fecha from %1 where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO")
             .arg(u.contexto().tabla(QStringLiteral("DOCTO_"))),
         {{"TIPO", kTipoFactura}, {"SERIE", clave.serieBD()}, {"NODOCTO", clave.noDocto}});
    if (q.eof()) return std::nullopt;
    return q.field(0).asInteger();
}

QString f2(double v) { return QString::number(v, 'f', 2); }

}  // namespace interna

using namespace interna;

ClaveFactura ClaveFactura::de(const QString& serieTecleada, int noDocto)
{
    return ClaveFactura{serieTecleada.trimmed().toUpper(), noDocto};
}

QString ClaveFactura::serieBD() const
{
    return serie.isEmpty() ? QStringLiteral(" ") : serie;
}

QString ClaveFactura::referencia() const
{
    return QStringLiteral("FAC%1%2").arg(serie).arg(noDocto);
}

QString ClaveFactura::textoFactura() const { return serie + QString::number(noDocto); }

ErrorFactura::ErrorFactura(Rechazo motivo, const QString& texto, const QString& titulo, Foco foco,
                           bool conIcono, bool yaMostrado)
    : std::runtime_error(texto.toStdString()),
      motivo_(motivo),
      texto_(texto),
      titulo_(titulo),
      foco_(foco),
      conIcono_(conIcono),
      yaMostrado_(yaMostrado)
{
}

ArchivosFactura nombresArchivos(const QString& carpetaXml, const QString& carpetaPdf,
                                const QString& rfcEmpresa, const QString& serie, int noDocto,
                                int cliPro)
{
    const QString base = QStringLiteral("%1-FAC%2%3").arg(rfcEmpresa, serie.trimmed().toUpper()).arg(noDocto);
    ArchivosFactura a;
    a.xml = QStringLiteral("%1/%2.xml").arg(carpetaXml, base);
    if (cliPro == kClienteCancelado) {
        a.pdf = QStringLiteral("%1/%2-CANCELADO.pdf").arg(carpetaPdf, base);
        a.pdfCliente = QStringLiteral("%1/%2-CANCELADO-CLI.pdf").arg(carpetaPdf, base);
    } else {
        a.pdf = QStringLiteral("%1/%2.pdf").arg(carpetaPdf, base);
        a.pdfCliente = QStringLiteral("%1/%2-CLI.pdf").arg(carpetaPdf, base);
        a.pdfCartaPorte = QStringLiteral("%1/%2-CARTAPORTE.pdf").arg(carpetaPdf, base);
    }
    return a;
}

// ---------------------------------------------------------------- the invoice

Factura::Factura(FbDatabase& baseDatos, Instalacion& instalacion) : d_(std::make_unique<Impl>())
{
    d_->db = &baseDatos;
    d_->instal = &instalacion;
}

Factura::~Factura() = default;

ArchivosFactura Factura::archivos() const { return d_->archivos; }

void Factura::agregaSeccion(SeccionFactura* seccion)
{
    if (seccion && std::find(secciones_.begin(), secciones_.end(), seccion) == secciones_.end())
        secciones_.push_back(seccion);
}

void Factura::quitaSeccion(SeccionFactura* seccion)
{
    secciones_.erase(std::remove(secciones_.begin(), secciones_.end(), seccion), secciones_.end());
}

bool Factura::acuicola() const { return Instalacion::esAcuicola(); }

bool Factura::existe(const QString& serie, int noDocto) const
{
    UnidadTrabajo u(d_->contexto());
    return fechaFactura(u, ClaveFactura::de(serie, noDocto)).has_value();
}

namespace {

QVariant nuloSiVacio(const QString& s) { return s.trimmed().isEmpty() ? QVariant() : QVariant(s); }

// The general columns the header write and the creation store (without the key).
void columnasGenerales(const EncabezadoFactura& e, std::vector<std::pair<QString, QVariant>>& c)
{
    const QDateTime ahora = reloj::ahora();
    const int hora = ahora.time().hour() * 10000 + ahora.time().minute() * 100 + ahora.time().second();
    c.insert(c.end(), {{"FECHA", e.fecha},
                       {"DOCTOIMP", 0},
                       {"CLIPRO", e.cliPro},
                       {"VENDEDOR", e.vendedor},
                       {"ENTREGAEN", e.entregaEn},
                       {"ALMORI", e.almOri},
                       {"ALMDES", 0},
                       {"REFER", e.refer},
                       {"OBSERV", e.observ},
                       {"HORAFIN", hora},
                       {"ORITIPO", 0},
                       {"ORISERIE", QStringLiteral(" ")},
                       {"ORINODOCTO", 0},
                       {"NOMBRE", e.nombre.trimmed()},
                       {"DOMICI", e.domici.trimmed()},
                       {"POBLAC", e.poblac.trimmed()},
                       {"REGFED", e.regFed},
                       {"REFTIPO", 0},
                       {"REFFEC", 0},
                       {"REFDIAS", 0},
                       {"VEHICULO", e.vehiculo.trimmed()},
                       {"CHOFER", e.chofer.trimmed()},
                       {"PLACAS", e.placas},
                       {"IDCHOFER", QString()},
                       {"PEDIMENTO", QString()},
                       {"ENGANCHE", 0.0},
                       {"IMPRESO", 0},
                       {"DIVISA", e.divisa},
                       {"TCAMBIO", e.tCambio == 0 ? 1.0 : e.tCambio},
                       {"DEDUCCION", e.deduccion},
                       {"MUSUARIO", UsuarioActual},
                       {"MFECHA", ahora},
                       {"CFDI33USOCFDI", nuloSiVacio(e.usoCfdi)},
                       {"CFDITIPORELACION", nuloSiVacio(e.tipoRelacion)},
                       {"BOLEMPRESA", e.bolEmpresa},
                       {"BOLCICLO", e.bolCiclo},
                       {"BOLNUMBOLE", e.bolNumBole}});
}

void ejecutaColumnas(UnidadTrabajo& u, const QString& sql,
                     const std::vector<std::pair<QString, QVariant>>& columnas)
{
    FbQuery q(u.baseDatos(), &u.transaccion());
    q.setSQL(sql);
    for (const auto& [nombre, valor] : columnas) q.paramByName(nombre).set(valor);
    u.ejecuta([&q] { q.execute(); });
}

}  // namespace

int Factura::crea(const QString& serie, int noDoctoPropuesto, const EncabezadoFactura& encabezado)
{
    ClaveFactura clave = ClaveFactura::de(serie, noDoctoPropuesto);
    UnidadTrabajo u(d_->contexto());
    std::vector<std::pair<QString, QVariant>> columnas;
    columnasGenerales(encabezado, columnas);
    const QDateTime ahora = reloj::ahora();
    columnas.push_back({QStringLiteral("HORAINI"),
                        ahora.time().hour() * 10000 + ahora.time().minute() * 100 + ahora.time().second()});
    columnas.push_back({QStringLiteral("FPAGO"), 0});
    columnas.push_back({QStringLiteral("FISCCPGO"), encabezado.condPago});
    columnas.push_back({QStringLiteral("RETENCION"), 0.0});
    columnas.push_back({QStringLiteral("RETENCION2"), 0.0});
    QStringList nombres{QStringLiteral("TIPO"), QStringLiteral("SERIE"), QStringLiteral("NODOCTO")};
    for (const auto& c : columnas) nombres << c.first;
    QStringList valores;
    for (const QString& n : nombres) valores << QLatin1Char(':') + n;
    const QString sql = QStringLiteral("insert into %1 (%2) values (%3)")
                            .arg(u.contexto().tabla(QStringLiteral("DOCTO_")), nombres.join(QLatin1Char(',')),
                                 valores.join(QLatin1Char(',')));
    const int numero = numeracion::reservaDocto(u, kTipoFactura, clave.serieBD(), noDoctoPropuesto, [&](int n) {
        auto todas = columnas;
        todas.insert(todas.begin(), {{QStringLiteral("TIPO"), kTipoFactura},
                                     {QStringLiteral("SERIE"), clave.serieBD()},
                                     {QStringLiteral("NODOCTO"), n}});
        FbQuery q(u.baseDatos(), &u.transaccion());
        q.setSQL(sql);
        for (const auto& [nombre, valor] : todas) q.paramByName(nombre).set(valor);
        q.execute();  // a duplicate key moves on to the next number
    });
    u.commit();
    clave.noDocto = numero;
    clave_ = clave;
    encabezado_ = encabezado;
    encabezado_.fPago = 0;
    estado_.esDoctoNuevo = true;
    abre(clave.serie, numero);
    estado_.esDoctoNuevo = true;
    return numero;
}

bool Factura::abre(const QString& serie, int noDocto)
{
    const ClaveFactura clave = ClaveFactura::de(serie, noDocto);
    UnidadTrabajo u(d_->contexto());
    FbQuery q(u.baseDatos(), &u.transaccion());
    abreConsulta(q,
         QStringLiteral("select * from %1 where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO")
             .arg(u.contexto().tabla(QStringLiteral("DOCTO_"))),
         {{"TIPO", kTipoFactura}, {"SERIE", clave.serieBD()}, {"NODOCTO", clave.noDocto}});
    d_->archivos = {};
    if (q.eof()) return false;
    clave_ = clave;
    const auto texto = [&q](const char* c) { return q.fieldByName(QLatin1String(c)).asString(); };
    const auto entero = [&q](const char* c) { return q.fieldByName(QLatin1String(c)).asInteger(); };
    const auto real = [&q](const char* c) { return q.fieldByName(QLatin1String(c)).asDouble(); };
    EncabezadoFactura& e = encabezado_;
    e.fecha = entero("FECHA");
    e.cliPro = entero("CLIPRO");
    e.vendedor = entero("VENDEDOR");
    e.entregaEn = entero("ENTREGAEN");
    e.almOri = entero("ALMORI");
    e.refer = texto("REFER");
    e.observ = texto("OBSERV");
    e.nombre = texto("NOMBRE");
    e.domici = texto("DOMICI");
    e.poblac = texto("POBLAC");
    e.regFed = texto("REGFED");
    e.vehiculo = texto("VEHICULO");
    e.chofer = texto("CHOFER");
    e.placas = texto("PLACAS");
    e.divisa = entero("DIVISA");
    e.tCambio = real("TCAMBIO");
    e.deduccion = real("DEDUCCION");
    e.condPago = entero("FISCCPGO");
    e.usoCfdi = texto("CFDI33USOCFDI");
    e.tipoRelacion = texto("CFDITIPORELACION");
    e.bolEmpresa = entero("BOLEMPRESA");
    e.bolCiclo = entero("BOLCICLO");
    e.bolNumBole = entero("BOLNUMBOLE");
    e.fPago = entero("FPAGO");
    e.metodoPago = entero("METODOPAGO");
    e.numCtaPago = texto("NUMCTAPAGO");
    e.refDias = entero("REFDIAS");
    e.cfdiUuid = texto("CFDIUUID").trimmed();
    q.close();
    estado_.esDoctoNuevo = false;

    // The files' folders are made when missing; a folder that cannot be made leaves the
    // names empty (printing says so), it never keeps the invoice from opening.
    try {
        FbQuery qc(u.baseDatos(), &u.transaccion());
        cCFD cfd(&qc, d_->instal);
        d_->archivos = nombresArchivos(cfd.dameRutaCompletaXML(e.fecha, true),
                                       cfd.dameRutaCompletaPDF(e.fecha, true), d_->instal->FERFC.isEmpty()
                                                                                  ? RFCFiscal
                                                                                  : d_->instal->FERFC,
                                       clave.serie, clave.noDocto, e.cliPro);
    } catch (const std::exception& ex) {
        anota(u.contexto(), 2, QString::fromUtf8(ex.what()), __LINE__, QString::number(e.cliPro), clave);
    }
    for (SeccionFactura* s : secciones_) s->carga(u, clave_);
    u.commit();
    return true;
}

// ---------------------------------------------------------------- header write

void Factura::grabaMetodoPago(UnidadTrabajo& unidad, const ClaveFactura& clave, int metodoPago,
                              const QString& numCtaPago, std::optional<int> condPago)
{
    const QString tabla = unidad.contexto().tabla(QStringLiteral("DOCTO_"));
    if (condPago)
        ejecuta(unidad,
                QStringLiteral("update %1 set MetodoPago=:M, NumCtaPago=:C, FiscCPgo=:F where Tipo=:TIPO "
                               "and Serie=:SERIE and NoDocto=:NODOCTO")
                    .arg(tabla),
                {{"M", metodoPago},
                 {"C", numCtaPago},
                 {"F", *condPago},
                 {"TIPO", kTipoFactura},
                 {"SERIE", clave.serieBD()},
                 {"NODOCTO", clave.noDocto}});
    else
        ejecuta(unidad,
                QStringLiteral("update %1 set MetodoPago=:M, NumCtaPago=:C where Tipo=:TIPO and "
                               "Serie=:SERIE and NoDocto=:NODOCTO")
                    .arg(tabla),
                {{"M", metodoPago},
                 {"C", numCtaPago},
                 {"TIPO", kTipoFactura},
                 {"SERIE", clave.serieBD()},
                 {"NODOCTO", clave.noDocto}});
}

void Factura::grabaDocto(UnidadTrabajo& unidad, int fPago, int condicionFiscal)
{
    // A user who may not modify invoices changes nothing of an invoice not created now.
    if (!estado_.esDoctoNuevo && !estado_.puedeModificar) return;
    cPNombres nombres(unidad);
    nombres.sumaDocumento(kTipoFactura, clave_.noDocto, clave_.serieBD());
    const double ret1 = nombres.movRet1, ret2 = nombres.movRet2;
    const int fiscal = d_->instal->FEVersion == 4 ? condicionFiscal : encabezado_.condPago;
    std::vector<std::pair<QString, QVariant>> columnas;
    columnasGenerales(encabezado_, columnas);
    columnas.insert(columnas.end(), {{QStringLiteral("FPAGO"), fPago},
                                     {QStringLiteral("FISCCPGO"), fiscal},
                                     {QStringLiteral("RETENCION"), ret1},
                                     {QStringLiteral("RETENCION2"), ret2},
                                     {QStringLiteral("PRETENCION"), nombres.dameRetenClien1(encabezado_.cliPro)},
                                     {QStringLiteral("PRETENCION2"), nombres.dameRetenClien2(encabezado_.cliPro)}});
    QStringList asignaciones;
    for (const auto& c : columnas) asignaciones << QStringLiteral("%1=:%1").arg(c.first);
    columnas.insert(columnas.end(), {{QStringLiteral("TIPO"), kTipoFactura},
                                     {QStringLiteral("SERIE"), clave_.serieBD()},
                                     {QStringLiteral("NODOCTO"), clave_.noDocto}});
    // Only the columns of the capture: what the stamping, the sections and the accounting
    // stored in the header (provider, status, journal link, addenda) stays.
    ejecutaColumnas(unidad,
                    QStringLiteral("update %1 set %2 where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO")
                        .arg(unidad.contexto().tabla(QStringLiteral("DOCTO_")),
                             asignaciones.join(QStringLiteral(", "))),
                    columnas);
}

// ---------------------------------------------------------------- totals

TotalesFactura Factura::totales() const
{
    UnidadTrabajo u(d_->contexto());
    cPNombres n(u);
    n.sumaDocumento(kTipoFactura, clave_.noDocto, clave_.serieBD());
    TotalesFactura t;
    t.subtotal = n.subTotal;
    t.descuentos = n.totDesctos;
    t.impuestos = n.totImpto1 + n.totImpto2;
    t.retenciones = n.movRet1 + n.movRet2;
    t.deduccion = n.deduccion;
    t.total = n.totMNPagar - n.deduccion - t.retenciones;
    return t;
}

std::vector<TotalUnidad> Factura::totalesUnidades() const
{
    UnidadTrabajo u(d_->contexto());
    FbQuery q(u.baseDatos(), &u.transaccion());
    const auto& c = u.contexto();
    abreConsulta(q,
         QStringLiteral("select a.UVta, sum(m.Cant1) as Cant1, max(un.Corto) as NomUni, sum(m.Cant2) as Cant2, "
                        "max(a.UCtlPeso) as NomAdi\n"
                        "from %1 m left outer join %2 a on a.Codigo=m.CodArt\n"
                        "left outer join %3 un on un.Codigo=a.UVta\n"
                        "where m.Tipo=:TIPO and m.Serie=:SERIE and m.NoDocto=:NODOCTO\n"
                        "group by a.UVta")
             .arg(c.tabla(QStringLiteral("MOVTO_")), c.tabla(QStringLiteral("ARTIC_")),
                  c.tabla(QStringLiteral("UNIDA_"))),
         {{"TIPO", kTipoFactura}, {"SERIE", clave_.serieBD()}, {"NODOCTO", clave_.noDocto}});
    std::vector<TotalUnidad> r;
    for (; !q.eof(); q.next())
        r.push_back({q.fieldByName(QStringLiteral("UVTA")).asInteger(), q.fieldByName(QStringLiteral("CANT1")).asDouble(),
                     q.fieldByName(QStringLiteral("CANT2")).asDouble(),
                     q.fieldByName(QStringLiteral("NOMUNI")).asString().trimmed(),
                     q.fieldByName(QStringLiteral("NOMADI")).asString().trimmed()});
    return r;
}

}  // namespace factura
