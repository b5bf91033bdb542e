#include "CapturaEncabezado.h"

#include "cfdi/VldCFD.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/rutinas/RutinasBase.h"
#include "runtime/TIniFirebird.h"
#include "screens/Derechos.h"
#include "settings/Vldinsta.h"

namespace factura {

namespace {

bool enBlanco(const QString& s) { return s.trimmed().isEmpty(); }

// A code typed as text reads as its leading digits; no digit reads as 0.
int enteroInicial(const QString& texto)
{
    const QString t = texto.trimmed();
    int i = 0;
    while (i < t.size() && t.at(i).isDigit()) ++i;
    return i == 0 ? 0 : t.left(i).toInt();
}

QString texto(cPNombres& n, const char* campo)
{
    try {
        return n.FieldByName(QLatin1String(campo)).asString();
    } catch (const std::exception&) {
        return QString();
    }
}

int entero(cPNombres& n, const char* campo)
{
    try {
        return n.FieldByName(QLatin1String(campo)).asInteger();
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

ReglasDomicilio ReglasDomicilio::de(const Instalacion& i)
{
    ReglasDomicilio r;
    r.numeros = i.restIncluirNoExtNoInt != 0;
    r.colonia = i.resAdicColFac != 0;
    r.municipio = i.resAdicMunFac != 0;
    r.codPostal = i.resAdicCodPosFac != 0;
    return r;
}

QString domicilioBase(const FilaCliente& c, const ReglasDomicilio& r)
{
    QString d = c.domicilio;
    if (r.numeros) {
        const QString interior = enBlanco(c.noInt) ? QStringLiteral(" ") : c.noInt.trimmed();
        d = d.trimmed() + QStringLiteral(" %1 %2").arg(c.noExt).arg(interior);
    }
    return d;
}

QString domicilioCompleto(const FilaCliente& c, const ReglasDomicilio& r)
{
    QString d = domicilioBase(c, r);
    if (r.colonia && !c.colNom.isEmpty()) d = d.trimmed() + QStringLiteral(", Col. %1").arg(c.colNom);
    return d;
}

QString poblacion(const FilaCliente& c, const ReglasDomicilio& r)
{
    QString p;
    const auto agrega = [&p](const QString& valor) {
        if (enBlanco(valor)) return;
        p = p.isEmpty() ? valor : p + QStringLiteral(", ") + valor;
    };
    agrega(c.ciudad);
    if (r.municipio) agrega(c.nomMun);
    agrega(c.entFed);
    if (r.codPostal && enteroInicial(c.codPos) != 0) {
        const QString cp = enBlanco(c.codPosEx)
                               ? QStringLiteral("%1").arg(enteroInicial(c.codPos), 5, 10, QLatin1Char('0'))
                               : c.codPosEx.trimmed();
        p = p.isEmpty() ? QStringLiteral(" C.P. ") + cp : p + QStringLiteral(", C.P. ") + cp;
    }
    return p;
}

DatosCliente leeCliente(cPNombres& n, int cliente)
{
    DatosCliente d;
    d.nombre = n.poneCliente(cliente);
    d.existe = d.nombre != cPNombres::kNoRegistrado;
    if (!d.existe) return d;
    d.fila.domicilio = texto(n, "Domicilio");
    d.fila.noExt = entero(n, "NoExt");
    d.fila.noInt = texto(n, "NoInt");
    d.fila.colNom = texto(n, "ColNom");
    d.fila.ciudad = texto(n, "Ciudad");
    d.fila.nomMun = texto(n, "NomMun");
    d.fila.entFed = texto(n, "EntFed");
    d.fila.codPos = texto(n, "CodPos");
    d.fila.codPosEx = texto(n, "CodPosEx");
    d.rfc = cCFD::borraGuiones(texto(n, "RFC"));
    d.agenteVtas = entero(n, "AgenteVtas");
    d.status = entero(n, "Status");
    d.usaAddenda = entero(n, "USAADDENDA");
    d.satUsoCfdi = texto(n, "SATUSOCFDI");
    return d;
}

QString usoCfdi(const QString& delDocumento, const QString& delCliente)
{
    if (!enBlanco(delDocumento)) return delDocumento.trimmed();
    if (!enBlanco(delCliente)) return delCliente.trimmed();
    return QStringLiteral("P01");
}

BotonesGrabar reglaGrabar(bool esDoctoNuevo, bool feUsar, bool puedeModificar, bool modoSupervisor,
                          double limiteCredito, int restVtasSoloCredito)
{
    BotonesGrabar b;
    if (!(esDoctoNuevo || (!feUsar && puedeModificar) || modoSupervisor)) return b;
    b.cambia = true;
    if (limiteCredito != 0) {
        b.credito = true;
        b.contado = restVtasSoloCredito == 0;
    } else if (restVtasSoloCredito != 0) {
        b.credito = true;
    } else {
        b.contado = true;
    }
    return b;
}

DerechosFactura DerechosFactura::lee()
{
    using R = Derechos::Regla;
    // Refused on N: an administrator always holds it.
    const auto permiso = [](const char* clave) {
        return Derechos::permitido(QString::fromUtf8(clave), R::NoEmpiezaConN);
    };
    // On S: a restriction or exemption that never applies to an administrator.
    const auto regla = [](const char* clave) {
        return !Administrador && Derechos::cumpleRegla(Derechos::valor(QString::fromUtf8(clave)), R::EmpiezaConS);
    };
    DerechosFactura d;
    d.modificar = permiso("Modificar Facturas");
    d.sinValidarUltimaFecha = regla("Verificar contra ultima fecha del sistema: Facturación");
    d.cancelar = permiso("Cancelar Facturas");
    d.modificarPrecios = permiso("Modificar Precios en Facturas");
    d.altaDatosCliente = permiso("Facturación: Modificar datos de Cliente(Alta)");
    d.modificarDatosCliente = permiso("Facturación: Modificar datos de Cliente(Modificación)");
    d.sinLimitePorEstado = regla("Facturación: No aplicar limites de credito en base al estado del cliente");
    d.sinLimitePorSaldo = regla("Facturación: No aplicar limites de credito en base al saldo del cliente");
    d.restringeSerieNoDocto = regla("Facturación: Restringe Serie-NoDocto");
    d.restringeAlmacen = regla("Facturación: Restringe Almacén");
    d.soloPrecioDistintoCero = regla("Facturación: Solo Precio Unitario diferente de cero");
    d.soloInsercion = regla("Facturación: Modalidad Solo Inserción");
    return d;
}

namespace {
const QString kClave = QStringLiteral("Facturación");
QString seccion(const char* patron, const QString& usuario) { return QString::fromUtf8(patron).arg(usuario); }
}  // namespace

DefaultsFactura DefaultsFactura::lee(FbDatabase& db, const QString& usuario, const QString& serieActual)
{
    TIniFirebird ini(EmpresaActual, &db, QString());
    DefaultsFactura d;
    d.formato = ini.ReadInteger(seccion("Formatos Predefinidos (%1)", usuario), kClave, 103);
    d.formatoPDF = ini.ReadInteger(seccion("Formatos PDF Predefinidos (%1)", usuario), kClave, 103);
    d.serie = ini.ReadString(seccion("Serie Predefinida (%1)", usuario), kClave, serieActual.trimmed());
    d.almacen = ini.ReadInteger(seccion("Almacén Predefinidos (%1)", usuario), kClave, 1);
    return d;
}

void DefaultsFactura::graba(FbDatabase& db, const QString& usuario) const
{
    TIniFirebird ini(EmpresaActual, &db, QString());
    ini.WriteInteger(seccion("Formatos Predefinidos (%1)", usuario), kClave, formato);
    ini.WriteInteger(seccion("Formatos PDF Predefinidos (%1)", usuario), kClave, formatoPDF);
    ini.WriteString(seccion("Serie Predefinida (%1)", usuario), kClave, serie.trimmed());
    ini.WriteInteger(seccion("Almacén Predefinidos (%1)", usuario), kClave, almacen);
}

std::vector<SaldoVencido> saldosVencidos(FbDatabase& db, const Instalacion& instalacion, int cliente,
                                         int hoy, bool soloDeudores)
{
    const QString condicion = soloDeudores
                                  ? QStringLiteral("cast(s.MNSaldo as numeric(15,2)) > 0.01")
                                  : QStringLiteral("(cast(s.MNSaldo as numeric(15,2)) < -0.01 or "
                                                   "cast(s.MNSaldo as numeric(15,2)) > 0.01)");
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("select s.Cliente, c.Nombre, s.Factura, s.Plazo, s.Fecha, s.FecVto, "
                            "s.MNSaldo as Saldo, s.FecUltA from %1 s left outer join %2 c on c.Codigo = s.Cliente "
                            "where s.Cliente = :CLIENTE and %3 and s.FecVto <= :HOY order by s.FecVto, s.Factura")
                 .arg(instalacion.nombreTabla(QStringLiteral("CCSDO_")),
                      instalacion.nombreTabla(QStringLiteral("CLIEN_")), condicion));
    q.paramByName(QStringLiteral("CLIENTE")).setInteger(cliente);
    q.paramByName(QStringLiteral("HOY")).setInteger(hoy);
    q.open();
    std::vector<SaldoVencido> filas;
    for (; !q.eof(); q.next()) {
        SaldoVencido s;
        s.factura = q.fieldByName(QStringLiteral("Factura")).asString().trimmed();
        s.plazo = q.fieldByName(QStringLiteral("Plazo")).asInteger();
        s.fecha = q.fieldByName(QStringLiteral("Fecha")).asInteger();
        s.fecVto = q.fieldByName(QStringLiteral("FecVto")).asInteger();
        s.saldo = q.fieldByName(QStringLiteral("Saldo")).asDouble();
        s.fecUltA = q.fieldByName(QStringLiteral("FecUltA")).asInteger();
        filas.push_back(s);
    }
    tr.commit();
    return filas;
}

std::optional<QString> avisoCertificado(int fecFin, int hoy)
{
    // A missing date reads as today (as Fec2Date reads it), so it counts as expired.
    const int fin = fecFin < 10000101 ? hoy : fecFin;
    const int dias = static_cast<int>(Fec2Date(hoy).daysTo(Fec2Date(fin)));
    if (dias >= 8) return std::nullopt;
    if (dias >= 1)
        return QStringLiteral("Tu certificado vencerá en %1 día(s), ¡Ponte en contacto con tu contador!").arg(dias);
    return QStringLiteral("Tu certificado ya venció, ¡Ponte en contacto con tu contador!");
}

int finCertificados(FbDatabase& db, const Instalacion& instalacion)
{
    try {
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral("select max(case when status = 0 or status is null then fecfin end) as fecfin from %1")
                     .arg(instalacion.nombreTabla(QStringLiteral("CFDCE_"))));
        q.open();
        const int fin = q.eof() ? 0 : q.fieldByName(QStringLiteral("FECFIN")).asInteger();
        tr.commit();
        return fin;
    } catch (const std::exception&) {
        // No certificates table: the date reads as missing, which warns of expiry.
        return 0;
    }
}

std::optional<RangoAprobado> rangoAprobado(FbDatabase& db, const Instalacion& instalacion, const QString& serie,
                                           int noDocto)
{
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("select anoaprob, foliofin, noaprob from %1 where serie = :SERIE and "
                            ":NODOCTO between folioini and foliofin")
                 .arg(instalacion.nombreTabla(QStringLiteral("FESER_"))));
    const QString s = serie.trimmed();
    q.paramByName(QStringLiteral("SERIE")).setString(s.isEmpty() ? QStringLiteral(" ") : s);
    q.paramByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
    q.open();
    std::optional<RangoAprobado> rango;
    if (!q.eof())
        rango = RangoAprobado{q.fieldByName(QStringLiteral("anoaprob")).asInteger(),
                              q.fieldByName(QStringLiteral("foliofin")).asInteger(),
                              q.fieldByName(QStringLiteral("noaprob")).asInteger()};
    tr.commit();
    return rango;
}

}  // namespace factura
