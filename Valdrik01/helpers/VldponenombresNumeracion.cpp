// Document numbers, series, serial numbers and origin links.
#include "helpers/Vldponenombres.h"
#include "helpers/VldponenombresComun.h"

#include "platform/db/FbDatabase.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "runtime/UnidadTrabajo.h"
#include "settings/Vldinsta.h"

#include <QComboBox>

using vldponenombres::claveSerie;

namespace {

struct TipoDocumento {
    int tipo;
    const char* nombre;
    const char* corto;
};

// 300007 had no short code of its own; "REPC" follows the other receipts' pattern.
const TipoDocumento kTipos[] = {
    {100, "Entrada", "ENT."},
    {200, "Compra de Mercancía", "COM."},
    {300, "Devolución de Compra", "DCOM"},
    {400, "Traspaso de Artículos", "TRA."},
    {500, "Salida", "SAL."},
    {550, "Salidas a Proyectos", "SPR."},
    {600, "Factura", "FAC."},
    {610, "Cancelación de Facturas", "CFA."},
    {700, "Remisión", "REM."},
    {800, "Devolución de Cliente", "DCLT"},
    {1000, "Orden de Compra", "ORD."},
    {2000, "Pedido", "PED."},
    {3000, "Cotización", "COT."},
    {4000, "Apartado", "APA."},
    {100000, "Producción", "PRD."},
    {200000, "Requisición", "REQ."},
    {300001, "Nota de Cargo", "NCGO"},
    {300002, "Nota de Crédito", "NCRE"},
    {300003, "Nota de Pago", "NPGO"},
    {300004, "Recibo de Pago", "RPGO"},
    {300005, "Nota de Crédito (M)", "NCRM"},
    {300006, "Orden de Producción", "ORDP"},
    {300007, "REP - Consolidado", "REPC"},
    {310000, "Rec. de Arrendamiento", "RARR"},
    {310001, "Rec. de Honorario", "RHON"},
    {320001, "Gastos", "GTOS"},
    {900000, "Inventario Físico", "INFI"},
};

// The user's option that forces the consecutive of a document kind.
QString claveConsecutivo(int tipo)
{
    switch (tipo) {
    case 100: return QStringLiteral("Entradas por Concepto");
    case 200: return QStringLiteral("Recepción de Mercancia");
    case 300: return QStringLiteral("Devoluciones a Proveedor");
    case 500: return QStringLiteral("Salidas por Concepto");
    case 600:
    case 650: return QStringLiteral("Facturación");
    case 700: return QStringLiteral("Remisiones");
    case 800: return QStringLiteral("Devoluciones de Clientes");
    case 1000: return QStringLiteral("Ordenes de Compra");
    case 2000: return QStringLiteral("Pedidos de Clientes");
    case 3000: return QStringLiteral("Cotizaciones");
    case 4000: return QStringLiteral("Apartados");
    case 200000: return QStringLiteral("Requisiciones");
    case 300001: return QStringLiteral("Notas de Cargo");
    case 300002: return QStringLiteral("Notas de Credito");
    case 300005: return QStringLiteral("Notas de Credito Multiple");
    default: return {};
    }
}

bool esElectronico(int tipo)
{
    return tipo == 600 || tipo == 650 || tipo == 800 || tipo == 300001 || tipo == 300002 ||
           tipo == 300005;
}

}  // namespace

QString cPNombres::dameTipoDoc(int tipoDocto)
{
    nombre.clear();
    corto.clear();
    for (const TipoDocumento& t : kTipos)
        if (t.tipo == tipoDocto) {
            nombre = QString::fromUtf8(t.nombre);
            corto = QString::fromUtf8(t.corto);
            break;
        }
    return nombre;
}

int cPNombres::dameUltimoDocto(int tipoDocto, const QString& serieDada)
{
    const bool compartida = instalacion->resFolNotCreDev != 0 &&
                            (tipoDocto == 800 || tipoDocto == 300002 || tipoDocto == 300005);
    const QString condicion = compartida ? QStringLiteral("Tipo in (800, 300002, 300005)")
                                         : QStringLiteral("Tipo=:TIPO");
    const QString sql = QStringLiteral("select first 1 NoDocto from %1 where %2 and Serie=:SERIE\n"
                                       "order by NoDocto desc")
                            .arg(tabla(QStringLiteral("DOCTO_")), condicion);
    const bool abierta = compartida
                             ? consulta(sql, {{"SERIE", claveSerie(serieDada)}})
                             : consulta(sql, {{"TIPO", tipoDocto}, {"SERIE", claveSerie(serieDada)}});
    int ultimo = 0;
    if (abierta && !query->eof()) ultimo = query->fieldByName(QStringLiteral("NoDocto")).asInteger();
    confirma();
    return ultimo;
}

int cPNombres::dameConsecutivo(int tipoDocto, const QString& serieDada, int propuesto)
{
    QString opcion = QStringLiteral("No");
    const QString clave = claveConsecutivo(tipoDocto);
    if (!clave.isEmpty() && !(instalacion->FEUsar != 0 && esElectronico(tipoDocto))) {
        TIniFirebird ini(EmpresaActual, &query->database(), QString());
        opcion = ini.ReadString(UsuarioActual, clave + QStringLiteral(": Forzar consecutivo en nuevo docto"),
                                QStringLiteral("No"));
    }
    if (opcion.toUpper().startsWith(QLatin1Char('N')) || Administrador != 0) return propuesto;

    // Forced: a read that fails raises, a wrong number would be given otherwise.
    confirma();
    FbTransaction propia(query->database(), FbTransaction::Modo::SoloLectura);
    FbQuery q(query->database(), enUnidad_ ? &query->transaction() : &propia);
    q.setSQL(QStringLiteral("select first 1 NoDocto from %1 where Tipo=:TIPO and Serie=:SERIE\n"
                            "order by NoDocto desc")
                 .arg(tabla(QStringLiteral("DOCTO_"))));
    q.paramByName(QStringLiteral("TIPO")).setInteger(tipoDocto);
    q.paramByName(QStringLiteral("SERIE")).setString(claveSerie(serieDada));
    q.open();
    const int siguiente = (q.eof() ? 0 : q.fieldByName(QStringLiteral("NoDocto")).asInteger()) + 1;
    q.close();
    if (!enUnidad_) propia.commit();
    return siguiente;
}

int cPNombres::dameUltimaNotaS(int tipoDocto, const QString& serieDada)
{
    if (consulta(QStringLiteral("select first 1 NoDocto from %1 where Tipo=:TIPO and "
                                "Serie=:SERIE\norder by NoDocto desc")
                     .arg(tabla(QStringLiteral("NOTAS_"))),
                 {{"TIPO", tipoDocto}, {"SERIE", claveSerie(serieDada)}}) &&
        !query->eof())
        return query->fieldByName(QStringLiteral("NoDocto")).asInteger();
    return 0;
}

void cPNombres::cargaSeries(int tipoDocto, QStringList& lista)
{
    lista.clear();
    if (!consulta(QStringLiteral("select Serie from %1 where Tipo=:TIPO group by Serie order by Serie")
                      .arg(tabla(QStringLiteral("DOCTO_"))),
                  {{"TIPO", tipoDocto}}))
        return;
    for (; !query->eof(); query->next())
        lista << query->fieldByName(QStringLiteral("Serie")).asString();
}

void cPNombres::cargaSeries(int tipoDocto, QComboBox& combo)
{
    QStringList lista;
    cargaSeries(tipoDocto, lista);
    combo.clear();
    combo.setEditText(QString());
    combo.addItems(lista);
}

QString cPNombres::dameSeriesDocto(int tipoDocto, const QString& serieDada, int numero,
                                   const QString& codArtDado)
{
    serieDocto.clear();
    if (!consulta(QStringLiteral("select NoSerie from %1 where Tipo=:TIPO and Serie=:SERIE and "
                                 "NoDocto=:NODOCTO and CodArt=:CODART")
                      .arg(tabla(QStringLiteral("MOVSE_"))),
                  {{"TIPO", tipoDocto},
                   {"SERIE", claveSerie(serieDada)},
                   {"NODOCTO", numero},
                   {"CODART", codArtDado}}))
        return serieDocto;
    for (; !query->eof(); query->next()) {
        const QString n = query->fieldByName(QStringLiteral("NoSerie")).asString();
        serieDocto += serieDocto.isEmpty() ? QStringLiteral("S/N: ") + n : QStringLiteral(", ") + n;
    }
    return serieDocto;
}

// ------------------------------------------------------------------------- origins

void cPNombres::asignaOrigen(int tipoDocto, const QString& serieDada, int numero, int oriTipo,
                             const QString& oriSerie, int oriNoDocto, int iAdic)
{
    // The series go as the callers pass them: in key form already.
    const QString mensaje = QStringLiteral("Asignando origen");
    const QString serieLog = serieDada;
    auto trabajo = [&](UnidadTrabajo& u) {
        FbQuery q(u.baseDatos(), &u.transaccion());
        q.setSQL(QStringLiteral("insert into %1 (TIPO, SERIE, NODOCTO, ORITIPO, ORISERIE, "
                                "ORINODOCTO, IADIC) values (:TIPO, :SERIE, :NODOCTO, :ORITIPO, "
                                ":ORISERIE, :ORINODOCTO, :IADIC)")
                     .arg(tabla(QStringLiteral("DOCOR_"))));
        q.paramByName(QStringLiteral("TIPO")).setInteger(tipoDocto);
        q.paramByName(QStringLiteral("SERIE")).setString(serieDada);
        q.paramByName(QStringLiteral("NODOCTO")).setInteger(numero);
        q.paramByName(QStringLiteral("ORITIPO")).setInteger(oriTipo);
        q.paramByName(QStringLiteral("ORISERIE")).setString(oriSerie);
        q.paramByName(QStringLiteral("ORINODOCTO")).setInteger(oriNoDocto);
        q.paramByName(QStringLiteral("IADIC")).setInteger(iAdic);
        try {
            u.ejecuta([&] { q.execute(); });
        } catch (const FbError& e) {
            throw FbError(QStringLiteral("%1 - %2").arg(5127).arg(e.mensaje()));
        }
    };
    operacion(mensaje, __LINE__, tipoDocto, serieLog, numero, trabajo);
}

QString cPNombres::dameDoctoOrigen(int tipoDocto, const QString& serieDada, int numero)
{
    doctosOrigen.clear();
    if (!consulta(QStringLiteral("select * from %1 where Tipo=:TIPO and Serie=:SERIE and "
                                 "NoDocto=:NODOCTO")
                      .arg(tabla(QStringLiteral("DOCOR_"))),
                  {{"TIPO", tipoDocto}, {"SERIE", claveSerie(serieDada)}, {"NODOCTO", numero}}))
        return doctosOrigen;
    for (; !query->eof(); query->next()) {
        const QString e = query->fieldByName(QStringLiteral("OriSerie")).asString() +
                          QString::number(query->fieldByName(QStringLiteral("OriNoDocto")).asInteger());
        doctosOrigen += doctosOrigen.isEmpty() ? e : QStringLiteral(", ") + e;
        tipo = query->fieldByName(QStringLiteral("OriTipo")).asInteger();
    }
    return doctosOrigen;
}

QString cPNombres::damePolizaOrigen(int clase, int fecha, const QString& tipoPol, int numPol)
{
    polizasOrigen.clear();
    if (!consulta(QStringLiteral("select * from %1 where ClasePol=:CLASE and FechaPol=:FECHA and "
                                 "TipoPol=:TIPOPOL and NumPol=:NUMPOL")
                      .arg(tabla(QStringLiteral("POLOR_"))),
                  {{"CLASE", clase}, {"FECHA", fecha}, {"TIPOPOL", tipoPol.trimmed()}, {"NUMPOL", numPol}}))
        return polizasOrigen;
    for (; !query->eof(); query->next()) {
        const QString e =
            QString::number(query->fieldByName(QStringLiteral("OriFechaPol")).asInteger()) +
            query->fieldByName(QStringLiteral("OriTipoPol")).asString() +
            QString::number(query->fieldByName(QStringLiteral("OriNumPol")).asInteger());
        polizasOrigen += polizasOrigen.isEmpty() ? e : QStringLiteral(", ") + e;
        clasePol = query->fieldByName(QStringLiteral("OriClasePol")).asInteger();
    }
    return polizasOrigen;
}

bool cPNombres::existeDoctoConOri(int tipoDocto, const QString& serieDada, int numero)
{
    return consulta(QStringLiteral("select * from %1 where OriTipo=:TIPO and OriSerie=:SERIE and "
                                   "OriNoDocto=:NODOCTO")
                        .arg(tabla(QStringLiteral("DOCTO_"))),
                    {{"TIPO", tipoDocto}, {"SERIE", claveSerie(serieDada)}, {"NODOCTO", numero}}) &&
           !query->eof();
}

int cPNombres::dameCltePrimerDoctoOrigen(int tipoDocto, const QString& serieDada, int numero)
{
    const QString sql =
        QStringLiteral("select d.CliPro, d.Vendedor, d.AlmOri, d.AlmDes, a.USOMERC, a.Solicito\n"
                       "from %1 o\n"
                       "left outer join %2 d on d.Tipo=o.OriTipo and d.Serie=o.OriSerie and "
                       "d.NoDocto=o.OriNoDocto\n"
                       "left outer join %3 a on a.Tipo=o.OriTipo and a.Serie=o.OriSerie and "
                       "a.NoDocto=o.OriNoDocto\n"
                       "where o.Tipo=:TIPO and o.Serie=:SERIE and o.NoDocto=:NODOCTO")
            .arg(tabla(QStringLiteral("DOCOR_")), tabla(QStringLiteral("DOCTO_")),
                 tabla(QStringLiteral("DOCAC_")));
    // A failed read is not "no origin": the screens would take party 0 for the document.
    confirma();
    query->setSQL(sql);
    query->paramByName(QStringLiteral("TIPO")).setInteger(tipoDocto);
    query->paramByName(QStringLiteral("SERIE")).setString(claveSerie(serieDada).toUpper());
    query->paramByName(QStringLiteral("NODOCTO")).setInteger(numero);
    query->open();
    return query->eof() ? 0 : query->fieldByName(QStringLiteral("CliPro")).asInteger();
}

// ------------------------------------------------------- CFDI cancellations in process

void cPNombres::agregaPendienteCancelacion(const QString& uuid, const QString& motivo, int relTipo,
                                           const QString& relSerie, int relNoDocto,
                                           const QString& relUUID)
{
    auto trabajo = [&](UnidadTrabajo& u) {
        const QString doctos = tabla(QStringLiteral("DOCTO_"));
        const QString cola = tabla(QStringLiteral("DSACA_"));
        FbQuery q(u.baseDatos(), &u.transaccion());
        try {
            q.setSQL(QStringLiteral(
                         "select first 1 d.Tipo, d.Serie, d.NoDocto,\n"
                         "  (select count(*) from %2 s where s.Tipo=d.Tipo and s.Serie=d.Serie and "
                         "s.NoDocto=d.NoDocto and\n"
                         "     (s.Estado is null or (s.Estado='Vigente' and "
                         "upper(s.EstadoCancelacion)='EN PROCESO'))) as SolActivas\n"
                         "from %1 d where d.CFDIUUID=:UUID")
                         .arg(doctos, cola));
            q.paramByName(QStringLiteral("UUID")).setString(uuid);
            q.open();
        } catch (const FbError& e) {
            throw FbError(QStringLiteral("%1 - %2").arg(21819).arg(e.mensaje()));
        }
        // No document carries the UUID, or it already has a request in process.
        if (q.eof() || q.fieldByName(QStringLiteral("SolActivas")).asInteger() != 0) return;
        const int tipoDocto = q.fieldByName(QStringLiteral("Tipo")).asInteger();
        const QString serieDada = q.fieldByName(QStringLiteral("Serie")).asString();
        const int numero = q.fieldByName(QStringLiteral("NoDocto")).asInteger();
        q.close();

        auto paso = [&](int lugar, const QString& sql,
                        const std::initializer_list<std::pair<QString, QVariant>>& valores) {
            FbQuery w(u.baseDatos(), &u.transaccion());
            try {
                w.setSQL(sql);
                for (const auto& [n, v] : valores) w.paramByName(n).set(v);
                u.ejecuta([&] { w.execute(); });
            } catch (const FbError& e) {
                throw FbError(QStringLiteral("%1 - %2").arg(lugar).arg(e.mensaje()));
            }
        };
        paso(21865,
             QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, FecAdd)\n"
                            "values (:TIPO, :SERIE, :NODOCTO,\n"
                            "  (select coalesce(max(Linea), 0) + 1 from %1 where Tipo=:TIPO and "
                            "Serie=:SERIE and NoDocto=:NODOCTO), current_timestamp)")
                 .arg(cola),
             {{QStringLiteral("TIPO"), tipoDocto},
              {QStringLiteral("SERIE"), serieDada},
              {QStringLiteral("NODOCTO"), numero}});
        const QString usuario =
            (Administrador > 0 ? QStringLiteral("A-") + UsuarioActual : UsuarioActual).left(20);
        paso(21919,
             QStringLiteral("update or insert into %1 (Tipo, Serie, NoDocto, Motivo, RelacionTipo, "
                            "RelacionSerie, RelacionNoDocto, RelacionUUID, MUsuario, MFecha)\n"
                            "values (:TIPO, :SERIE, :NODOCTO, :MOTIVO, :RELTIPO, :RELSERIE, "
                            ":RELNODOCTO, :RELUUID, :MUSUARIO, current_timestamp)\n"
                            "matching (Tipo, Serie, NoDocto)")
                 .arg(tabla(QStringLiteral("DOCCA_"))),
             {{QStringLiteral("TIPO"), tipoDocto},
              {QStringLiteral("SERIE"), serieDada},
              {QStringLiteral("NODOCTO"), numero},
              {QStringLiteral("MOTIVO"), motivo},
              {QStringLiteral("RELTIPO"), relTipo},
              {QStringLiteral("RELSERIE"), relSerie},
              {QStringLiteral("RELNODOCTO"), relNoDocto},
              {QStringLiteral("RELUUID"), relUUID},
              {QStringLiteral("MUSUARIO"), usuario}});
    };
    operacion(QStringLiteral("Agregando cancelación pendiente"), __LINE__, 0, uuid, 0, trabajo,
              false);
}

cPNombres::datosCancelacion cPNombres::dameDatosCancelacion(int tipoDocto, const QString& serieDada,
                                                            int numero)
{
    datosCancelacion d;
    FbTransaction propia(query->database(), FbTransaction::Modo::SoloLectura);
    FbQuery q(query->database(), enUnidad_ ? &query->transaction() : &propia);
    try {
        q.setSQL(QStringLiteral("select Motivo, RelacionTipo, RelacionSerie, RelacionNoDocto, "
                                "RelacionUUID from %1 where Tipo=:TIPO and Serie=:SERIE and "
                                "NoDocto=:NODOCTO")
                     .arg(tabla(QStringLiteral("DOCCA_"))));
        q.paramByName(QStringLiteral("TIPO")).setInteger(tipoDocto);
        q.paramByName(QStringLiteral("SERIE")).setString(claveSerie(serieDada));
        q.paramByName(QStringLiteral("NODOCTO")).setInteger(numero);
        q.open();
        if (!q.eof()) {
            d.motivo = q.fieldByName(QStringLiteral("Motivo")).asString();
            d.relacionTipo = q.fieldByName(QStringLiteral("RelacionTipo")).asInteger();
            d.relacionSerie = q.fieldByName(QStringLiteral("RelacionSerie")).asString();
            d.relacionNoDocto = q.fieldByName(QStringLiteral("RelacionNoDocto")).asInteger();
            d.relacionUUID = q.fieldByName(QStringLiteral("RelacionUUID")).asString();
        }
        q.close();
        if (!enUnidad_) propia.commit();
    } catch (const FbError&) {
        return {};
    }
    return d;
}

QString cPNombres::dameUUIDCFDI(int tipoDocto, const QString& serieDada, int numero)
{
    FbTransaction propia(query->database(), FbTransaction::Modo::SoloLectura);
    FbQuery q(query->database(), enUnidad_ ? &query->transaction() : &propia);
    QString uuid;
    try {
        q.setSQL(QStringLiteral("select CFDIUUID from %1 where Tipo=:TIPO and Serie=:SERIE and "
                                "NoDocto=:NODOCTO")
                     .arg(tabla(tipoDocto == 300007 ? QStringLiteral("REPDO_")
                                                    : QStringLiteral("DOCTO_"))));
        q.paramByName(QStringLiteral("TIPO")).setInteger(tipoDocto);
        q.paramByName(QStringLiteral("SERIE")).setString(claveSerie(serieDada));
        q.paramByName(QStringLiteral("NODOCTO")).setInteger(numero);
        q.open();
        if (!q.eof()) uuid = q.fieldByName(QStringLiteral("CFDIUUID")).asString();
        q.close();
        if (!enUnidad_) propia.commit();
    } catch (const FbError&) {
        return {};
    }
    return uuid;
}

QString cPNombres::dameNewUUID()
{
    FbTransaction propia(query->database(), FbTransaction::Modo::SoloLectura);
    FbQuery q(query->database(), &propia);
    try {
        q.setSQL(QStringLiteral("select first 1 uuid_to_char(gen_uuid()) as FileUUID from "
                                "rdb$relations"));
        q.open();
        const QString r = q.eof() ? QString() : q.fieldByName(QStringLiteral("FileUUID")).asString();
        q.close();
        propia.commit();
        return r;
    } catch (const FbError&) {
        return {};
    }
}

// ---------------------------------------------------------------- document queries

void cPNombres::consultaOLanza(const QString& sql, Valores valores)
{
    confirma();
    try {
        query->setSQL(sql);
        for (const auto& [param, valor] : valores) query->paramByName(QLatin1String(param)).set(valor);
        query->open();
    } catch (const FbError&) {
        query->close();
        throw;
    }
}

bool cPNombres::existeDocto(int tipoDocto, const QString& serieDada, int numero)
{
    return consulta(QStringLiteral("select Tipo, Serie, NoDocto, Fecha from %1 where Tipo=:TIPO and "
                                   "Serie=:SERIE and NoDocto=:NODOCTO")
                        .arg(tabla(QStringLiteral("DOCTO_"))),
                    {{"TIPO", tipoDocto}, {"SERIE", claveSerie(serieDada)}, {"NODOCTO", numero}}) &&
           !query->eof();
}

int cPNombres::tieneDoctoMovtos(int tipoDocto, const QString& serieDada, int numero)
{
    consultaOLanza(QStringLiteral("select count(*) as Regs from %1 where Tipo=:TIPO and Serie=:SERIE "
                                  "and NoDocto=:NODOCTO")
                       .arg(tabla(QStringLiteral("MOVTO_"))),
                   {{"TIPO", tipoDocto}, {"SERIE", claveSerie(serieDada)}, {"NODOCTO", numero}});
    return query->fieldByName(QStringLiteral("Regs")).asInteger();
}

int cPNombres::dameFechaDocto(int tipoDocto, const QString& serieDada, int numero)
{
    if (consulta(QStringLiteral("select Fecha from %1 where Serie=:SERIE and Tipo=:TIPO and "
                                "NoDocto=:NODOCTO")
                     .arg(tabla(QStringLiteral("DOCTO_"))),
                 {{"SERIE", claveSerie(serieDada)}, {"TIPO", tipoDocto}, {"NODOCTO", numero}}) &&
        !query->eof())
        return query->fieldByName(QStringLiteral("Fecha")).asInteger();
    return 0;
}

QString cPNombres::dameFacturaCompra(const QString& serieDada, int numero)
{
    consultaOLanza(QStringLiteral("select Refer, CliPro from %1 where Serie=:SERIE and Tipo=200 and "
                                  "NoDocto=:NODOCTO")
                       .arg(tabla(QStringLiteral("DOCTO_"))),
                   {{"SERIE", claveSerie(serieDada)}, {"NODOCTO", numero}});
    return query->eof() ? QString() : query->fieldByName(QStringLiteral("Refer")).asString();
}

int cPNombres::dameClteFactura(int numero, const QString& serieDada)
{
    if (consulta(QStringLiteral("select CliPro, Nombre from %1 where Tipo=600 and Serie=:SERIE and "
                                "NoDocto=:NODOCTO")
                     .arg(tabla(QStringLiteral("DOCTO_"))),
                 {{"SERIE", claveSerie(serieDada)}, {"NODOCTO", numero}}) &&
        !query->eof()) {
        nombre = query->fieldByName(QStringLiteral("Nombre")).asString();
        return query->fieldByName(QStringLiteral("CliPro")).asInteger();
    }
    return 0;
}

int cPNombres::dameFechaUltDoctoSegunTipo(int tipoDocto)
{
    consultaOLanza(QStringLiteral("select first 1 Fecha as MaxFecha from %1 where Tipo=:TIPO "
                                  "order by Fecha desc")
                       .arg(tabla(QStringLiteral("DOCTO_"))),
                   {{"TIPO", tipoDocto}});
    return query->eof() ? 0 : query->fieldByName(QStringLiteral("MaxFecha")).asInteger();
}

bool cPNombres::existeAutorizacion(int tipoDocto, const QString& serieDada, int numero)
{
    return consulta(QStringLiteral("select * from %1 where Tipo=:TIPO and Serie=:SERIE and "
                                   "NoDocto=:NODOCTO")
                        .arg(tabla(QStringLiteral("DOCAU_"))),
                    {{"TIPO", tipoDocto}, {"SERIE", claveSerie(serieDada)}, {"NODOCTO", numero}}) &&
           !query->eof();
}

QString cPNombres::dameCodArts(int tipoDocto, const QString& serieDada, int numero)
{
    codArt.clear();
    if (!consulta(QStringLiteral("select CodArt from %1 where Tipo=:TIPO and Serie=:SERIE and "
                                 "NoDocto=:NODOCTO")
                      .arg(tabla(QStringLiteral("MOVTO_"))),
                  {{"TIPO", tipoDocto}, {"SERIE", claveSerie(serieDada)}, {"NODOCTO", numero}}))
        return codArt;
    for (; !query->eof(); query->next()) {
        if (!codArt.isEmpty()) codArt += QStringLiteral(", ");
        codArt += query->fieldByName(QStringLiteral("CodArt")).asString();
    }
    return codArt;
}

int cPNombres::dameUltimoCliente()
{
    if (consulta(QStringLiteral("select max(Codigo) as Ultimo from %1").arg(tabla(QStringLiteral("CLIEN_")))) &&
        !query->eof())
        return query->fieldByName(QStringLiteral("Ultimo")).asInteger();
    return 0;
}

int cPNombres::dameUltimoContacto()
{
    if (consulta(QStringLiteral("select max(Codigo) as Ultimo from %1").arg(tabla(QStringLiteral("DIREC_")))) &&
        !query->eof())
        return query->fieldByName(QStringLiteral("Ultimo")).asInteger();
    return 0;
}

// ------------------------------------------------------ feedlot and financing groups

bool cPNombres::engLoteEnRango(int granja, int lote)
{
    // A range that cannot be read is an error: read as "out of range" it would refuse (or,
    // the other way, let through) cattle on a guess.
    consultaOLanza(QStringLiteral("select count(*) as Cuantos from %1 where Granja=:GRANJA and "
                                  "LoteIni<=:LOTE and LoteFin>=:LOTE")
                       .arg(tabla(QStringLiteral("EGRLT_"))),
                   {{"GRANJA", granja}, {"LOTE", lote}});
    const bool hay = query->fieldByName(QStringLiteral("Cuantos")).asInteger() != 0;
    confirma();
    return hay;
}

int cPNombres::engDameAlmacRecepcion(const QString& clave)
{
    int almacen = 0;
    if (consultaLectura(QStringLiteral("select dir.EngAlmacen from %1 r left outer join %2 dir on "
                                       "dir.Codigo=r.GranjaRecibe where r.Clave=:CLAVE")
                            .arg(tabla(QStringLiteral("ERECE_")), tabla(QStringLiteral("DIREC_"))),
                        {{"CLAVE", clave}}) &&
        !query->eof())
        almacen = static_cast<int>(numero("EngAlmacen"));
    confirma();
    return almacen;
}

int cPNombres::cantGrupo(int sucursal, int centro, int grupo)
{
    if (consulta(QStringLiteral("select count(*) as Cuantos from %1 c left outer join %2 g on "
                                "g.NoSucursal=c.FinNoSucursal and g.Centro=c.FinCentro and "
                                "g.Grupo=c.FinGrupo\n"
                                "where c.FinNoSucursal=:SUCURSAL and c.FinCentro=:CENTRO and "
                                "c.FinGrupo=:GRUPO")
                     .arg(tabla(QStringLiteral("CLIEN_")), tabla(QStringLiteral("FGRUP_"))),
                 {{"SUCURSAL", sucursal}, {"CENTRO", centro}, {"GRUPO", grupo}}) &&
        !query->eof())
        return query->fieldByName(QStringLiteral("Cuantos")).asInteger();
    return 0;
}
