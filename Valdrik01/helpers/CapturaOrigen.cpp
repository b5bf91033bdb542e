#include "helpers/CapturaOrigen.h"

#include "platform/db/FbDatabase.h"
#include "platform/net/ClienteHttp.h"
#include "runtime/UnidadTrabajo.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace origen {

namespace {

QDate fechaDe(int f) { return QDate(f / 10000, f / 100 % 100, f % 100); }
int enteroDe(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

QString fechaTexto(int f)
{
    static const char* meses[] = {"ene", "feb", "mar", "abr", "may", "jun",
                                  "jul", "ago", "sep", "oct", "nov", "dic"};
    const QDate d = fechaDe(f);
    if (!d.isValid()) return QString::number(f);
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(meses[d.month() - 1]))
        .arg(d.year());
}

const QString kTitulo = QStringLiteral("Documento Asignado");

}  // namespace

QString serieClave(const QString& serie)
{
    const QString s = serie.trimmed().toUpper();
    return s.isEmpty() ? QStringLiteral(" ") : s;
}

QString tablaPartes(int tipo)
{
    if (tipo == 100) return QStringLiteral("CENTR_");
    if (tipo == 500) return QStringLiteral("CSALI_");
    if (tipo == 550 || tipo == 600 || tipo == 610 || tipo == 700 || tipo == 800 || tipo == 2000 || tipo == 3000
        || tipo == 4000 || tipo == 6000 || (tipo >= 300001 && tipo <= 300004))
        return QStringLiteral("CLIEN_");
    if (tipo == 200000) return QStringLiteral("DIREC_");
    return QStringLiteral("PROVE_");
}

RespuestaPortal consultaPortal(const QString& base, int ms, const QString& rfc, int sucursal,
                               const QString& serie, int numero)
{
    auto segmento = [](const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); };
    QString dir = base;
    while (dir.endsWith(QLatin1Char('/'))) dir.chop(1);
    dir += QStringLiteral("/api/remision/existe/r/%1/%2/%3/%4")
               .arg(segmento(rfc), segmento(QString::number(sucursal)), segmento(serie),
                    segmento(QString::number(numero)));
    http::Opciones o;
    o.msConexion = ms;
    o.msIntercambio = 0;
    o.limiteRespuesta = 1 << 20;
    const http::Respuesta r = http::get(dir, o);
    if (!r.enviada) return {Portal::Falla, r.error};
    if (r.estado != 200) return {Portal::Rechazo, QString()};
    const QJsonDocument j = QJsonDocument::fromJson(r.cuerpo);
    if (j.isObject() && j.object().value(QStringLiteral("Facturada")).isBool()
        && j.object().value(QStringLiteral("Facturada")).toBool())
        return {Portal::Facturada, QString()};
    return {Portal::NoFacturada, QString()};
}

bool verificaRemisionFacturadaWeb(const Entorno& e, int sucursal, const QString& serie, int numero)
{
    const RespuestaPortal r = consultaPortal(e.portalBase, e.portalMs, e.rfc, sucursal, serie, numero);
    switch (r.estado) {
    case Portal::Rechazo:
        if (e.mensaje)
            e.mensaje(QStringLiteral("No se pudo verificar la remisión Facturada en Pagina, favor de intentar mas tarde"),
                      QString());
        return false;
    case Portal::Facturada:
        return e.pregunta
               && e.pregunta(QStringLiteral("Remisión %1%2 Facturada por Pagina Web, desea continuar?")
                                 .arg(serie.trimmed())
                                 .arg(numero),
                             QStringLiteral("Facturada"));
    case Portal::NoFacturada: return true;
    case Portal::Falla:
        // an unreachable portal must not stop the counter: the link is taken and logged
        if (e.bitacora) e.bitacora(r.detalle);
        return true;
    }
    return true;
}

int fechaDocto(FbDatabase& db, const QString& tablaDoctos, int tipo, const QString& serie, int noDocto)
{
    try {
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral("select Fecha from %1 where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO")
                     .arg(tablaDoctos));
        q.paramByName(QStringLiteral("TIPO")).set(tipo);
        q.paramByName(QStringLiteral("SERIE")).setString(serieClave(serie));
        q.paramByName(QStringLiteral("NODOCTO")).set(noDocto);
        q.open();
        if (q.eof()) return -1;
        return q.field(0).asInteger();
    } catch (const FbError&) {
        return -1;
    }
}

QString dameDoctosConOrigen(FbDatabase& db, const Instalacion& i, const std::function<QString(int)>& nombreTipo,
                            int oriTipo, const QString& oriSerie, int oriNoDocto)
{
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("select Tipo, Serie, NoDocto from %1 where OriTipo=:ORITIPO and OriSerie=:ORISERIE "
                            "and OriNoDocto=:ORINODOCTO")
                 .arg(i.nombreTabla(QStringLiteral("DOCOR_"))));
    q.paramByName(QStringLiteral("ORITIPO")).set(oriTipo);
    q.paramByName(QStringLiteral("ORISERIE")).setString(serieClave(oriSerie));
    q.paramByName(QStringLiteral("ORINODOCTO")).set(oriNoDocto);
    q.open();
    QStringList l;
    for (; !q.eof(); q.next())
        l << QStringLiteral("%1-%2%3")
                 .arg(nombreTipo ? nombreTipo(q.field(0).asInteger()) : QString::number(q.field(0).asInteger()),
                      q.field(1).asString().trimmed())
                 .arg(q.field(2).asInteger());
    return l.join(QStringLiteral(", "));
}

bool validaFila(const Entorno& e, const Docto& d, FilaOrigen& f)
{
    f.oriSerie = serieClave(f.oriSerie);
    if (f.empresa.trimmed().isEmpty()) f.empresa = QStringLiteral(" ");
    const QString doctos = e.inst->nombreTabla(QStringLiteral("DOCTO_"));

    if (d.tipo == 600 && f.oriTipo == 700 && e.ftsActivo > 0
        && !verificaRemisionFacturadaWeb(e, e.ftsSucursal, f.oriSerie, f.oriNoDocto))
        return false;

    // An origin of the additional installation is looked for where it lives.
    auto fechaOrigen = [&]() {
        if (f.iAdic == 1 && e.secundaria)
            return fechaDocto(*e.secundaria, e.inst->nombreTabla(QStringLiteral("DOCTO_"), BaseTablas::Secundaria),
                              f.oriTipo, f.oriSerie, f.oriNoDocto);
        return fechaDocto(*e.db, doctos, f.oriTipo, f.oriSerie, f.oriNoDocto);
    };
    if (e.empresaActual && fechaOrigen() < 0) {
        if (e.mensaje) e.mensaje(QStringLiteral("El documento indicado no existe, favor de verificar"), kTitulo);
        return false;
    }
    if (e.noRepetir) {
        const QString lista =
            dameDoctosConOrigen(*e.db, *e.inst, e.nombreTipo, f.oriTipo, f.oriSerie, f.oriNoDocto);
        if (!lista.trimmed().isEmpty()) {
            if (e.mensaje)
                e.mensaje(QStringLiteral("El documento ya se encuentra en el origen del documento: %1").arg(lista),
                          kTitulo);
            return false;
        }
    }
    if (e.soloMesActual) {
        const QDate hoy = fechaDe(e.hoy);
        const int inicio = enteroDe(QDate(hoy.year(), hoy.month(), 1));
        const int fin = enteroDe(QDate(hoy.year(), hoy.month(), hoy.daysInMonth()));
        const int fecha = fechaOrigen();
        if (fecha < inicio || fecha > fin) {
            if (e.mensaje)
                e.mensaje(QStringLiteral("El documento no pertenece al mes actual, tiene fecha del %1")
                              .arg(fechaTexto(fecha)),
                          kTitulo);
            return false;
        }
    }
    if (e.soloHoy && fechaOrigen() != e.hoy) {
        if (e.mensaje) e.mensaje(QStringLiteral("El documento no pertenece al día de hoy"), QString());
        return false;
    }
    return true;
}

QList<FilaOrigen> leeOrigenes(FbDatabase& db, const Instalacion& i, const Docto& d)
{
    QList<FilaOrigen> l;
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("select OriTipo, OriSerie, OriNoDocto, IAdic, Empresa from %1 where Tipo=:TIPO and "
                            "Serie=:SERIE and NoDocto=:NODOCTO")
                 .arg(i.nombreTabla(QStringLiteral("DOCOR_"))));
    q.paramByName(QStringLiteral("TIPO")).set(d.tipo);
    q.paramByName(QStringLiteral("SERIE")).setString(serieClave(d.serie));
    q.paramByName(QStringLiteral("NODOCTO")).set(d.noDocto);
    q.open();
    for (; !q.eof(); q.next())
        l << FilaOrigen{q.field(0).asInteger(), q.field(1).asString(), q.field(2).asInteger(), q.field(3).asInteger(),
                        q.field(4).asString()};
    return l;
}

namespace {
void claveDocto(FbQuery& q, const Docto& d)
{
    q.paramByName(QStringLiteral("TIPO")).set(d.tipo);
    q.paramByName(QStringLiteral("SERIE")).setString(serieClave(d.serie));
    q.paramByName(QStringLiteral("NODOCTO")).set(d.noDocto);
}
void claveOrigen(FbQuery& q, const FilaOrigen& f, const QString& prefijo)
{
    q.paramByName(prefijo + QStringLiteral("TIPO")).set(f.oriTipo);
    q.paramByName(prefijo + QStringLiteral("SERIE")).setString(serieClave(f.oriSerie));
    q.paramByName(prefijo + QStringLiteral("NODOCTO")).set(f.oriNoDocto);
}
}  // namespace

void insertaOrigen(UnidadTrabajo& u, const Docto& d, const FilaOrigen& f)
{
    u.ejecuta([&] {
        FbQuery q(u.baseDatos(), &u.transaccion());
        q.setSQL(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, OriTipo, OriSerie, OriNoDocto, IAdic, Empresa) "
                                "values (:TIPO, :SERIE, :NODOCTO, :ORITIPO, :ORISERIE, :ORINODOCTO, :IADIC, :EMPRESA)")
                     .arg(u.contexto().tabla(QStringLiteral("DOCOR_"))));
        claveDocto(q, d);
        claveOrigen(q, f, QStringLiteral("ORI"));
        q.paramByName(QStringLiteral("IADIC")).set(f.iAdic);
        q.paramByName(QStringLiteral("EMPRESA")).setString(f.empresa.trimmed().isEmpty() ? QStringLiteral(" ")
                                                                                        : f.empresa);
        q.execute();
    });
}

void borraOrigen(UnidadTrabajo& u, const Docto& d, const FilaOrigen& f)
{
    u.ejecuta([&] {
        FbQuery q(u.baseDatos(), &u.transaccion());
        q.setSQL(QStringLiteral("delete from %1 where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO and "
                                "OriTipo=:ORITIPO and OriSerie=:ORISERIE and OriNoDocto=:ORINODOCTO")
                     .arg(u.contexto().tabla(QStringLiteral("DOCOR_"))));
        claveDocto(q, d);
        claveOrigen(q, f, QStringLiteral("ORI"));
        q.execute();
    });
}

void actualizaOrigen(UnidadTrabajo& u, const Docto& d, const FilaOrigen& anterior, const FilaOrigen& f)
{
    u.ejecuta([&] {
        FbQuery q(u.baseDatos(), &u.transaccion());
        q.setSQL(QStringLiteral("update %1 set OriTipo=:ORITIPO, OriSerie=:ORISERIE, OriNoDocto=:ORINODOCTO, "
                                "IAdic=:IADIC, Empresa=:EMPRESA where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO "
                                "and OriTipo=:ANTTIPO and OriSerie=:ANTSERIE and OriNoDocto=:ANTNODOCTO")
                     .arg(u.contexto().tabla(QStringLiteral("DOCOR_"))));
        claveDocto(q, d);
        claveOrigen(q, f, QStringLiteral("ORI"));
        claveOrigen(q, anterior, QStringLiteral("ANT"));
        q.paramByName(QStringLiteral("IADIC")).set(f.iAdic);
        q.paramByName(QStringLiteral("EMPRESA")).setString(f.empresa.trimmed().isEmpty() ? QStringLiteral(" ")
                                                                                        : f.empresa);
        q.execute();
    });
}

QString dameDesgloseKit(FbDatabase& db, const Instalacion& i, const Docto& d)
{
    try {
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral("select DesgloseKit from %1 where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO")
                     .arg(i.nombreTabla(QStringLiteral("DOCTO_"))));
        claveDocto(q, d);
        q.open();
        if (q.eof() || q.field(0).isNull()) return QString();
        return q.field(0).asString().trimmed();
    } catch (const FbError&) {
        return QString();
    }
}

void ponDesgloseKit(FbDatabase& db, const Instalacion& i, const Docto& d, bool desglosa)
{
    try {
        UnidadTrabajo u(db);
        FbQuery q(u.baseDatos(), &u.transaccion());
        q.setSQL(QStringLiteral("update %1 set DesgloseKit=:KIT where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO")
                     .arg(i.nombreTabla(QStringLiteral("DOCTO_"))));
        q.paramByName(QStringLiteral("KIT")).set(desglosa ? 1 : 0);
        claveDocto(q, d);
        u.ejecuta([&] { q.execute(); });
        u.commit();
    } catch (const FbError&) {
        // the flag is a preference of the capture; the links stand without it
    }
}

QList<FilaOrigen> remisionesDelDia(FbDatabase& db, const Instalacion& i, int fecha)
{
    QString serie;
    if (!i.confSeriesOrigen.trimmed().isEmpty())
        serie = QStringLiteral(" and ") + sRango2Where(i.confSeriesOrigen.trimmed(), QStringLiteral("d.Serie"));
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("select d.Serie, d.NoDocto from %1 d where d.Tipo=700 and d.Fecha=:FECHA and "
                            "d.CliPro<>9998 and not exists (select 1 from %2 o where o.Tipo=600 and o.OriTipo=d.Tipo "
                            "and o.OriSerie=d.Serie and o.OriNoDocto=d.NoDocto) and (select coalesce(sum(coalesce("
                            "m.MNMonto, 0)), 0) from %3 m where m.Tipo=d.Tipo and m.Serie=d.Serie and "
                            "m.NoDocto=d.NoDocto) <> 0%4 order by d.Tipo, d.Fecha, d.Serie, d.NoDocto")
                 .arg(i.nombreTabla(QStringLiteral("DOCTO_")), i.nombreTabla(QStringLiteral("DOCOR_")),
                      i.nombreTabla(QStringLiteral("MOVTO_")), serie));
    q.paramByName(QStringLiteral("FECHA")).set(fecha);
    q.open();
    QList<FilaOrigen> l;
    for (; !q.eof(); q.next())
        l << FilaOrigen{700, q.field(0).asString(), q.field(1).asInteger(), 0, QStringLiteral(" ")};
    return l;
}

// ---------------------------------------------------------------- related CFDI

QList<QPair<QString, QString>> tiposRelacion(FbDatabase& db, const Instalacion& i)
{
    QList<QPair<QString, QString>> l;
    try {
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral("select Codigo, Nombre from %1 order by Codigo").arg(i.nombreTabla(QStringLiteral("SATTR_"))));
        q.open();
        for (; !q.eof(); q.next()) l << qMakePair(q.field(0).asString().trimmed(), q.field(1).asString());
    } catch (const FbError&) {
        l.clear();
    }
    return l;
}

QList<Relacionado> leeRelacionados(UnidadTrabajo& u, const Docto& d)
{
    QList<Relacionado> l;
    FbQuery q(u.baseDatos(), &u.transaccion());
    q.setSQL(QStringLiteral("select OriTipo, OriSerie, OriNoDocto, UUID from %1 where Tipo=:TIPO and Serie=:SERIE and "
                            "NoDocto=:NODOCTO")
                 .arg(u.contexto().tabla(QStringLiteral("DOCDR_"))));
    claveDocto(q, d);
    q.open();
    for (; !q.eof(); q.next())
        l << Relacionado{q.field(0).asInteger(), q.field(1).asString().trimmed(), q.field(2).asInteger(),
                         q.field(3).asString().trimmed()};
    return l;
}

namespace {
void claveRelacionado(FbQuery& q, const Relacionado& r, const QString& prefijo)
{
    q.paramByName(prefijo + QStringLiteral("TIPO")).set(r.oriTipo);
    q.paramByName(prefijo + QStringLiteral("SERIE")).setString(serieClave(r.oriSerie));
    q.paramByName(prefijo + QStringLiteral("NODOCTO")).set(r.oriNoDocto);
}
}  // namespace

void insertaRelacionado(UnidadTrabajo& u, const Docto& d, const Relacionado& r)
{
    u.ejecuta([&] {
        FbQuery q(u.baseDatos(), &u.transaccion());
        q.setSQL(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, OriTipo, OriSerie, OriNoDocto, UUID) values "
                                "(:TIPO, :SERIE, :NODOCTO, :ORITIPO, :ORISERIE, :ORINODOCTO, :UUID)")
                     .arg(u.contexto().tabla(QStringLiteral("DOCDR_"))));
        claveDocto(q, d);
        claveRelacionado(q, r, QStringLiteral("ORI"));
        q.paramByName(QStringLiteral("UUID")).setString(r.uuid.trimmed());
        q.execute();
    });
}

void actualizaRelacionado(UnidadTrabajo& u, const Docto& d, const Relacionado& anterior, const Relacionado& r)
{
    u.ejecuta([&] {
        FbQuery q(u.baseDatos(), &u.transaccion());
        q.setSQL(QStringLiteral("update %1 set OriTipo=:ORITIPO, OriSerie=:ORISERIE, OriNoDocto=:ORINODOCTO, UUID=:UUID "
                                "where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO and OriTipo=:ANTTIPO and "
                                "OriSerie=:ANTSERIE and OriNoDocto=:ANTNODOCTO")
                     .arg(u.contexto().tabla(QStringLiteral("DOCDR_"))));
        claveDocto(q, d);
        claveRelacionado(q, r, QStringLiteral("ORI"));
        claveRelacionado(q, anterior, QStringLiteral("ANT"));
        q.paramByName(QStringLiteral("UUID")).setString(r.uuid.trimmed());
        q.execute();
    });
}

void borraRelacionado(UnidadTrabajo& u, const Docto& d, const Relacionado& r)
{
    u.ejecuta([&] {
        FbQuery q(u.baseDatos(), &u.transaccion());
        q.setSQL(QStringLiteral("delete from %1 where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO and "
                                "OriTipo=:ORITIPO and OriSerie=:ORISERIE and OriNoDocto=:ORINODOCTO")
                     .arg(u.contexto().tabla(QStringLiteral("DOCDR_"))));
        claveDocto(q, d);
        claveRelacionado(q, r, QStringLiteral("ORI"));
        q.execute();
    });
}

void ponTipoRelacion(UnidadTrabajo& u, const Docto& d, const QString& tipoRelacion)
{
    u.ejecuta([&] {
        FbQuery q(u.baseDatos(), &u.transaccion());
        q.setSQL(QStringLiteral("update %1 set CFDITipoRelacion=:RELACION where Tipo=:TIPO and Serie=:SERIE and "
                                "NoDocto=:NODOCTO")
                     .arg(u.contexto().tabla(QStringLiteral("DOCTO_"))));
        claveDocto(q, d);
        q.paramByName(QStringLiteral("RELACION")).setString(tipoRelacion);
        q.execute();
    });
}

// ---------------------------------------------------------------- journal entries

namespace {
void clavePoliza(FbQuery& q, const Poliza& p, const QString& prefijo = QString())
{
    q.paramByName(prefijo + QStringLiteral("CLASE")).set(p.clase);
    q.paramByName(prefijo + QStringLiteral("FECHA")).set(p.fecha);
    q.paramByName(prefijo + QStringLiteral("TIPOPOL")).setString(p.tipo.trimmed());
    q.paramByName(prefijo + QStringLiteral("NUMPOL")).set(p.numero);
}
const char* kCopiadas =
    "CtaMayor, SubCta, SSubCta, SSSubCta, SubCta05, SubCta06, SubCta07, SubCta08, SubCta09, SubCta10, Concepto, "
    "Observ, TMovto, Divisa, TCambio, Importe, CxRefer, CxCliPro, CxFecha, CxFecVto, CenCos, Depto, TipoDocto, "
    "SerieDocto, NoDocto, Borrado, CxTasa, CxImporte";
}  // namespace

QList<Poliza> leePolizasOrigen(FbDatabase& db, const Instalacion& i, const Poliza& p)
{
    QList<Poliza> l;
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("select OriClasePol, OriFechaPol, OriTipoPol, OriNumPol from %1 where ClasePol=:CLASE "
                            "and FechaPol=:FECHA and TipoPol=:TIPOPOL and NumPol=:NUMPOL")
                 .arg(i.nombreTabla(QStringLiteral("POLOR_"))));
    clavePoliza(q, p);
    q.open();
    for (; !q.eof(); q.next())
        l << Poliza{q.field(0).asInteger(), q.field(1).asInteger(), q.field(2).asString().trimmed(),
                    q.field(3).asInteger()};
    return l;
}

void insertaPolizaOrigen(UnidadTrabajo& u, const Poliza& p, const Poliza& o)
{
    u.ejecuta([&] {
        FbQuery q(u.baseDatos(), &u.transaccion());
        q.setSQL(QStringLiteral("insert into %1 (ClasePol, FechaPol, TipoPol, NumPol, OriClasePol, OriFechaPol, "
                                "OriTipoPol, OriNumPol, IAdic) values (:CLASE, :FECHA, :TIPOPOL, :NUMPOL, :OCLASE, "
                                ":OFECHA, :OTIPOPOL, :ONUMPOL, null)")
                     .arg(u.contexto().tabla(QStringLiteral("POLOR_"))));
        clavePoliza(q, p);
        clavePoliza(q, o, QStringLiteral("O"));
        q.execute();
    });
}

void borraPolizaOrigen(UnidadTrabajo& u, const Poliza& p, const Poliza& o)
{
    u.ejecuta([&] {
        FbQuery q(u.baseDatos(), &u.transaccion());
        q.setSQL(QStringLiteral("delete from %1 where ClasePol=:CLASE and FechaPol=:FECHA and TipoPol=:TIPOPOL and "
                                "NumPol=:NUMPOL and OriClasePol=:OCLASE and OriFechaPol=:OFECHA and "
                                "OriTipoPol=:OTIPOPOL and OriNumPol=:ONUMPOL")
                     .arg(u.contexto().tabla(QStringLiteral("POLOR_"))));
        clavePoliza(q, p);
        clavePoliza(q, o, QStringLiteral("O"));
        q.execute();
    });
}

int copiaLineasOrigen(UnidadTrabajo& u, const Poliza& p, const QList<Poliza>& origenes, const QString& usuario)
{
    const QString lineas = u.contexto().tabla(QStringLiteral("CONP2_"));
    FbQuery q(u.baseDatos(), &u.transaccion());
    int siguiente = 0;
    u.ejecuta([&] {
        q.setSQL(QStringLiteral("select max(Renglon) from %1 where ClasePol=:CLASE and FechaPol=:FECHA and "
                                "TipoPol=:TIPOPOL and NumPol=:NUMPOL")
                     .arg(lineas));
        clavePoliza(q, p);
        q.open();
        siguiente = q.field(0).isNull() ? 0 : q.field(0).asInteger() + 1;
        q.close();
    });
    const QString copiadas = QString::fromLatin1(kCopiadas);
    const QDateTime ahora = ContextoDatos::ahora();
    int copiadasTotal = 0;
    for (const Poliza& o : origenes) {
        u.ejecuta([&] {
            q.setSQL(QStringLiteral("insert into %1 (ClasePol, FechaPol, TipoPol, NumPol, Renglon, %2, MUsuario, MFecha) "
                                    "select cast(:CLASE as integer), cast(:FECHA as integer), cast(:TIPOPOL as "
                                    "varchar(5)), cast(:NUMPOL as integer), cast(:BASE as integer) + (select count(*) "
                                    "from %1 a where a.ClasePol=l.ClasePol and a.FechaPol=l.FechaPol and "
                                    "a.TipoPol=l.TipoPol and a.NumPol=l.NumPol and a.Renglon<l.Renglon), %3, "
                                    "cast(:MUSUARIO as varchar(20)), cast(:MFECHA as timestamp) from %1 l "
                                    "where l.ClasePol=:OCLASE and l.FechaPol=:OFECHA and l.TipoPol=:OTIPOPOL and "
                                    "l.NumPol=:ONUMPOL")
                         .arg(lineas, copiadas, QStringLiteral("l.") + copiadas.split(QStringLiteral(", ")).join(QStringLiteral(", l."))));
            clavePoliza(q, p);
            clavePoliza(q, o, QStringLiteral("O"));
            q.paramByName(QStringLiteral("BASE")).set(siguiente);
            q.paramByName(QStringLiteral("MUSUARIO")).setString(usuario);
            q.paramByName(QStringLiteral("MFECHA")).setDateTime(ahora);
            q.execute();
            const int n = q.rowsAffected();
            siguiente += n;
            copiadasTotal += n;
        });
    }
    return copiadasTotal;
}

int finDeMes(int fecha)
{
    const QDate d = fechaDe(fecha);
    return enteroDe(QDate(d.year(), d.month(), d.daysInMonth()));
}

QList<FilaPoliza> buscaPolizas(FbDatabase& db, const Instalacion& i, const FiltroPolizas& f)
{
    QString lado1, lado2;
    auto y = [](QString& w, const QString& c) { w += QStringLiteral(" and ") + c; };
    if (!f.tipos.trimmed().isEmpty()) {
        y(lado1, sRango2Where(f.tipos.trimmed().toUpper(), QStringLiteral("l.TipoPol")));
        y(lado2, sRango2Where(f.tipos.trimmed().toUpper(), QStringLiteral("h.TipoPol")));
    }
    if (!f.numeros.trimmed().isEmpty()) {
        y(lado1, Rango2Where(f.numeros.trimmed(), QStringLiteral("l.NumPol")));
        y(lado2, Rango2Where(f.numeros.trimmed(), QStringLiteral("h.NumPol")));
    }
    int del = 0, al = 0;
    if (f.fechaDel > 0 && f.fechaAl > 0) {
        del = f.fechaDel;
        al = f.fechaAl;
    } else if (f.ultimos30) {
        del = enteroDe(fechaDe(f.hoy).addDays(-30));
        al = f.hoy;
    }
    if (al > 0) {
        y(lado1, QStringLiteral("l.FechaPol between :DEL and :AL"));
        y(lado2, QStringLiteral("h.FechaPol between :DEL and :AL"));
    }
    // Words separated by blanks are alternatives; the parts of a word joined by "&" must
    // all appear. Every part reaches the statement as a parameter.
    QStringList partes;
    QString concepto1, concepto2;
    if (!f.concepto.trimmed().isEmpty()) {
        QStringList o1, o2;
        for (const QString& palabra : f.concepto.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            QStringList a1, a2;
            for (const QString& parte : palabra.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
                const QString p = QStringLiteral("P%1").arg(partes.size());
                partes << parte;
                a1 << QStringLiteral("upper(c.Concepto) containing upper(cast(:%1 as varchar(512)))").arg(p);
                a2 << QStringLiteral("upper(h.Concepto) containing upper(cast(:%1 as varchar(512)))").arg(p);
            }
            if (a1.isEmpty()) continue;
            o1 << QStringLiteral("(") + a1.join(QStringLiteral(" and ")) + QStringLiteral(")");
            o2 << QStringLiteral("(") + a2.join(QStringLiteral(" and ")) + QStringLiteral(")");
        }
        if (!o1.isEmpty()) {
            y(lado1, QStringLiteral("(") + o1.join(QStringLiteral(" or ")) + QStringLiteral(")"));
            y(lado2, QStringLiteral("(") + o2.join(QStringLiteral(" or ")) + QStringLiteral(")"));
        }
    }
    const QString lin = i.nombreTabla(QStringLiteral("CONP2_"));
    const QString cab = i.nombreTabla(QStringLiteral("CONPE_"));
    QList<FilaPoliza> r;
    try {
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral("select distinct l.ClasePol, c.Concepto, l.FechaPol, l.NumPol, l.TipoPol from %1 l "
                                "left join %2 c on c.ClasePol=l.ClasePol and c.FechaPol=l.FechaPol and "
                                "c.TipoPol=l.TipoPol and c.NumPol=l.NumPol where l.ClasePol=:CLASE%3 "
                                "union select h.ClasePol, h.Concepto, h.FechaPol, h.NumPol, h.TipoPol from %2 h "
                                "where h.ClasePol=:CLASE%4")
                     .arg(lin, cab, lado1, lado2));
        q.paramByName(QStringLiteral("CLASE")).set(f.clase);
        if (al > 0) {
            q.paramByName(QStringLiteral("DEL")).set(del);
            q.paramByName(QStringLiteral("AL")).set(al);
        }
        for (int k = 0; k < partes.size(); ++k) q.paramByName(QStringLiteral("P%1").arg(k)).setString(partes[k]);
        q.open();
        for (; !q.eof(); q.next())
            r << FilaPoliza{q.field(0).asInteger(), q.field(2).asInteger(), q.field(3).asInteger(),
                            q.field(4).asString().trimmed(), q.field(1).asString()};
    } catch (const FbError&) {
        r.clear();
    }
    return r;
}

}  // namespace origen
