#include "factura/secciones/SeccionCartaPorte.h"

#include "factura/secciones/SeccionesComun.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "runtime/UnidadTrabajo.h"

namespace factura {

const QStringList& tiposTransporte()
{
    static const QStringList t = {QStringLiteral("Autotransporte Federal"), QStringLiteral("Transporte Marítimo"),
                                  QStringLiteral("Transporte Aéreo"), QStringLiteral("Transporte Ferroviario"),
                                  QStringLiteral("Ducto")};
    return t;
}

namespace {

QString codigoRemolque(const QString& codigo, const QStringList& actuales, int fila)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty())
        throw ErrorDocumento(QStringLiteral("Indique el remolque, Verifique por Favor, Gracias!"));
    for (int i = 0; i < actuales.size(); ++i)
        if (i != fila && actuales.at(i) == c)
            throw ErrorDocumento(
                QStringLiteral("El remolque %1 ya está en la factura, Verifique por Favor, Gracias!").arg(c));
    return c;
}

}  // namespace

void SeccionCartaPorte::agregaRemolque(const QString& codigo)
{
    datos.remolques << codigoRemolque(codigo, datos.remolques, -1);
}

void SeccionCartaPorte::cambiaRemolque(int fila, const QString& codigo)
{
    if (fila < 0 || fila >= datos.remolques.size()) return;
    datos.remolques[fila] = codigoRemolque(codigo, datos.remolques, fila);
}

void SeccionCartaPorte::quitaRemolque(int fila)
{
    if (fila >= 0 && fila < datos.remolques.size()) datos.remolques.removeAt(fila);
}

void SeccionCartaPorte::guarda(UnidadTrabajo& unidad, const ClaveFactura& clave)
{
    const QString serie = secciones::serieBD(clave);
    auto momento = [](const QDateTime& t) { return t.isValid() ? QVariant(t) : QVariant(); };
    secciones::ejecuta(
        unidad,
        QStringLiteral("update %1 set CaPoFechaSalida=:SALIDA, CaPoFechaLlegada=:LLEGADA, "
                       "CaPoTipoTransporte=:TIPOTRANS, CAPOCONDUCTOR=:CONDUCTOR, CAPOOTROORIGEN=:ORIGEN, "
                       "CAPOOTRODESTINO=:DESTINO, CAPOVEHICULO=:VEHICULO, CAPOActivo=:ACTIVO, "
                       "CaPoDistanciaTotal=:DISTANCIA\nwhere Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO")
            .arg(unidad.contexto().tabla(QStringLiteral("DOCTO_"))),
        {{"SALIDA", momento(datos.fechaSalida)},
         {"LLEGADA", momento(datos.fechaLlegada)},
         {"TIPOTRANS", datos.tipoTransporte},
         {"CONDUCTOR", datos.conductor},
         {"ORIGEN", datos.otroOrigen},
         {"DESTINO", datos.otroDestino},
         {"VEHICULO", datos.vehiculo},
         {"ACTIVO", datos.activo ? 1 : 0},
         {"DISTANCIA", datos.distancia},
         {"TIPO", kTipoFactura},
         {"SERIE", serie},
         {"NODOCTO", clave.noDocto}});
    const QString docre = unidad.contexto().tabla(QStringLiteral("DOCRE_"));
    secciones::ejecuta(unidad,
                       QStringLiteral("delete from %1 where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO")
                           .arg(docre),
                       {{"TIPO", kTipoFactura}, {"SERIE", serie}, {"NODOCTO", clave.noDocto}});
    for (const QString& r : datos.remolques)
        secciones::ejecuta(unidad,
                           QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, CodRemolque) values (:TIPO, "
                                          ":SERIE, :NODOCTO, :REMOLQUE)")
                               .arg(docre),
                           {{"TIPO", kTipoFactura}, {"SERIE", serie}, {"NODOCTO", clave.noDocto}, {"REMOLQUE", r}});
}

void SeccionCartaPorte::carga(UnidadTrabajo& unidad, const ClaveFactura& clave)
{
    datos = DatosCartaPorte{};
    const QString serie = secciones::serieBD(clave);
    FbQuery q(unidad.baseDatos(), &unidad.transaccion());
    q.setSQL(QStringLiteral("select CaPoFechaSalida, CaPoFechaLlegada, CaPoTipoTransporte, CAPOCONDUCTOR, "
                            "CAPOOTROORIGEN, CAPOOTRODESTINO, CAPOVEHICULO, CAPOActivo, CaPoDistanciaTotal\n"
                            "from %1 where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO")
                 .arg(unidad.contexto().tabla(QStringLiteral("DOCTO_"))));
    q.paramByName(QStringLiteral("TIPO")).setInteger(kTipoFactura);
    q.paramByName(QStringLiteral("SERIE")).setString(serie);
    q.paramByName(QStringLiteral("NODOCTO")).setInteger(clave.noDocto);
    FbQuery r(unidad.baseDatos(), &unidad.transaccion());
    r.setSQL(QStringLiteral("select CodRemolque from %1 where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO "
                            "order by CodRemolque")
                 .arg(unidad.contexto().tabla(QStringLiteral("DOCRE_"))));
    r.paramByName(QStringLiteral("TIPO")).setInteger(kTipoFactura);
    r.paramByName(QStringLiteral("SERIE")).setString(serie);
    r.paramByName(QStringLiteral("NODOCTO")).setInteger(clave.noDocto);
    unidad.ejecuta([&] {
        q.open();
        if (!q.eof()) {
            datos.fechaSalida = q.field(0).isNull() ? QDateTime() : q.field(0).asDateTime();
            datos.fechaLlegada = q.field(1).isNull() ? QDateTime() : q.field(1).asDateTime();
            datos.tipoTransporte = q.field(2).asInteger();
            datos.conductor = q.field(3).asInteger();
            datos.otroOrigen = std::max(0, q.field(4).asInteger());
            datos.otroDestino = std::max(0, q.field(5).asInteger());
            datos.vehiculo = q.field(6).asString();
            datos.activo = q.field(7).asInteger() != 0;
            datos.distancia = static_cast<int>(q.field(8).asDouble());
        }
        q.close();
        datos.remolques.clear();
        for (r.open(); !r.eof(); r.next()) datos.remolques << r.field(0).asString();
        r.close();
    });
}

std::vector<std::pair<QString, QString>> equiposTransporte(FbDatabase& baseDatos)
{
    UnidadTrabajo unidad(baseDatos);
    FbQuery q(unidad.baseDatos(), &unidad.transaccion());
    q.setSQL(QStringLiteral("select Codigo, Nombre from %1 order by Codigo")
                 .arg(unidad.contexto().tabla(QStringLiteral("TRNEQ_"))));
    std::vector<std::pair<QString, QString>> l;
    unidad.ejecuta([&] {
        l.clear();
        for (q.open(); !q.eof(); q.next()) l.emplace_back(q.field(0).asString(), q.field(1).asString());
        q.close();
    });
    unidad.commit();
    return l;
}

}  // namespace factura
