#include "factura/secciones/SeccionExportacion.h"

#include "factura/secciones/SeccionesComun.h"
#include "platform/db/FbDatabase.h"
#include "runtime/UnidadTrabajo.h"

namespace factura {

bool DatosExportacion::hayDatosExportacion() const
{
    for (const QString* t : {&aduSal, &ptoEntDest, &incoterm, &ubiConIncoterm, &lugarExp, &ordExp, &nomBarco,
                             &ageAdu, &noFurgon, &selloMag, &ptoSal, &destino})
        if (!t->trimmed().isEmpty()) return true;
    if (viaEmbarque > 0) return true;
    return fecExp.isValid() || fecEmb.isValid() || fecArribo.isValid();
}

const std::vector<std::pair<QString, QString>>& motivosTraslado()
{
    static const std::vector<std::pair<QString, QString>> m = {
        {QStringLiteral("01"), QStringLiteral("Envío de mercancias facturadas con anterioridad")},
        {QStringLiteral("02"), QStringLiteral("Reubicación de mercancías propias")},
        {QStringLiteral("03"), QStringLiteral("Envío de mercancías objeto de contrato de consignación")},
        {QStringLiteral("04"), QStringLiteral("Envío de mercancías para posterior enajenación")},
        {QStringLiteral("05"), QStringLiteral("Envío de mercancías propiedad de terceros")},
        {QStringLiteral("99"), QStringLiteral("Otros")}};
    return m;
}

const QStringList& viasEmbarque()
{
    static const QStringList v = {QString(), QStringLiteral("Maritima"), QStringLiteral("Terrestre"),
                                  QStringLiteral("Aereo")};
    return v;
}

void SeccionExportacion::guarda(UnidadTrabajo& unidad, const ClaveFactura& clave)
{
    const QString serie = secciones::serieBD(clave);
    secciones::ejecuta(unidad,
                       QStringLiteral("update %1 set CCEMotivoTraslado=:MOTIVO, CCEClavePedimento='A1', "
                                      "CCESubdivision=:SUBDIV where Tipo=:TIPO and Serie=:SERIE and "
                                      "NoDocto=:NODOCTO")
                           .arg(unidad.contexto().tabla(QStringLiteral("DOCTO_"))),
                       {{"MOTIVO", datos.motivoTraslado.isEmpty() ? QVariant() : QVariant(datos.motivoTraslado)},
                        {"SUBDIV", datos.expSubdivision},
                        {"TIPO", kTipoFactura},
                        {"SERIE", serie},
                        {"NODOCTO", clave.noDocto}});
    if (!datos.hayDatosExportacion()) return;
    // Columns this screen does not capture (AduEnt, NomBarco) keep what another step stored.
    secciones::ejecuta(
        unidad,
        QStringLiteral("update or insert into %1 (Tipo, Serie, NoDocto, AduSal, AgeAdua, PtoSal, PtoEnt, Destino, "
                       "NomBarcoI, INCOTERM, Convenido, LugarExped, FechaExped, FecEmb, FecArribo, ViaEmb, OrdExp, "
                       "LoteExp, NoFurgon, SelloMag, TaraCam)\n"
                       "values (:TIPO, :SERIE, :NODOCTO, :ADUSAL, :AGEADUA, :PTOSAL, :PTOENT, :DESTINO, :NOMBARCOI, "
                       ":INCOTERM, :CONVENIDO, :LUGAREXPED, :FECHAEXPED, :FECEMB, :FECARRIBO, :VIAEMB, :ORDEXP, "
                       ":LOTEEXP, :NOFURGON, :SELLOMAG, :TARACAM)\nmatching (Tipo, Serie, NoDocto)")
            .arg(unidad.contexto().tabla(QStringLiteral("DOCEX_"))),
        {{"TIPO", kTipoFactura},
         {"SERIE", serie},
         {"NODOCTO", clave.noDocto},
         {"ADUSAL", datos.aduSal.trimmed().toInt()},
         {"AGEADUA", datos.ageAdu.trimmed().toInt()},
         {"PTOSAL", datos.ptoSal.trimmed().toInt()},
         {"PTOENT", datos.ptoEntDest.trimmed().toInt()},
         {"DESTINO", datos.destino.trimmed().toInt()},
         {"NOMBARCOI", datos.nomBarco},
         {"INCOTERM", datos.incoterm},
         {"CONVENIDO", datos.ubiConIncoterm},
         {"LUGAREXPED", datos.lugarExp},
         {"FECHAEXPED", secciones::fechaEntera(datos.fecExp)},
         {"FECEMB", secciones::fechaEntera(datos.fecEmb)},
         {"FECARRIBO", secciones::fechaEntera(datos.fecArribo)},
         {"VIAEMB", datos.viaEmbarque},
         {"ORDEXP", datos.ordExp},
         {"LOTEEXP", datos.loteExp},
         {"NOFURGON", datos.noFurgon},
         {"SELLOMAG", datos.selloMag},
         {"TARACAM", datos.taraCam}});
}

void SeccionExportacion::carga(UnidadTrabajo& unidad, const ClaveFactura& clave)
{
    datos = DatosExportacion{};
    FbQuery q(unidad.baseDatos(), &unidad.transaccion());
    q.setSQL(QStringLiteral("select d.CCEMotivoTraslado, d.CCESubdivision, x.Tipo as HayExp, x.AduSal, x.AgeAdua, "
                            "x.PtoSal, x.PtoEnt, x.Destino, x.NomBarcoI, x.INCOTERM, x.Convenido, x.LugarExped, "
                            "x.FechaExped, x.FecEmb, x.FecArribo, x.ViaEmb, x.OrdExp, x.LoteExp, x.NoFurgon, "
                            "x.SelloMag, x.TaraCam\nfrom %1 d left outer join %2 x on x.Tipo=d.Tipo and "
                            "x.Serie=d.Serie and x.NoDocto=d.NoDocto\n"
                            "where d.Tipo=:TIPO and d.Serie=:SERIE and d.NoDocto=:NODOCTO")
                 .arg(unidad.contexto().tabla(QStringLiteral("DOCTO_")),
                      unidad.contexto().tabla(QStringLiteral("DOCEX_"))));
    q.paramByName(QStringLiteral("TIPO")).setInteger(kTipoFactura);
    q.paramByName(QStringLiteral("SERIE")).setString(secciones::serieBD(clave));
    q.paramByName(QStringLiteral("NODOCTO")).setInteger(clave.noDocto);
    unidad.ejecuta([&] {
        q.open();
        if (!q.eof()) {
            auto texto = [&](const char* c) { return q.fieldByName(QLatin1String(c)).asString(); };
            auto entero = [&](const char* c) { return q.fieldByName(QLatin1String(c)).asInteger(); };
            auto codigo = [&](const char* c) {
                return q.fieldByName(QLatin1String(c)).isNull() ? QString() : QString::number(entero(c));
            };
            datos.motivoTraslado = texto("CCEMotivoTraslado").trimmed();
            datos.expSubdivision = texto("CCESubdivision");
            if (!q.fieldByName(QStringLiteral("HayExp")).isNull()) {
                datos.aduSal = codigo("AduSal");
                datos.ageAdu = codigo("AgeAdua");
                datos.ptoSal = codigo("PtoSal");
                datos.ptoEntDest = codigo("PtoEnt");
                datos.destino = codigo("Destino");
                datos.nomBarco = texto("NomBarcoI");
                datos.incoterm = texto("INCOTERM");
                datos.ubiConIncoterm = texto("Convenido");
                datos.lugarExp = texto("LugarExped");
                datos.fecExp = secciones::deFechaEntera(entero("FechaExped"));
                datos.fecEmb = secciones::deFechaEntera(entero("FecEmb"));
                datos.fecArribo = secciones::deFechaEntera(entero("FecArribo"));
                datos.viaEmbarque = entero("ViaEmb");
                datos.ordExp = texto("OrdExp");
                datos.loteExp = texto("LoteExp");
                datos.noFurgon = texto("NoFurgon");
                datos.selloMag = texto("SelloMag");
                datos.taraCam = q.fieldByName(QStringLiteral("TaraCam")).asDouble();
            }
        }
        q.close();
    });
}

std::vector<CajaN60> consultaN60(FbDatabase& baseDatos, const ClaveFactura& clave)
{
    UnidadTrabajo unidad(baseDatos);
    FbQuery q(unidad.baseDatos(), &unidad.transaccion());
    q.setSQL(QStringLiteral("select l.Fecha, l.CodArt, a.Nombre, l.NumFolio, r.NormaN60, r.NormaN60C, r.Borrado\n"
                            "from %1 l\njoin %2 a on a.Codigo = l.CodArt\n"
                            "join %3 r on r.Tipo = 1 and r.Fecha = l.Fecha and r.CodArt = l.CodArt and "
                            "r.NumFolio = l.NumFolio\n"
                            "where l.Tipo = :TIPO and l.NoDocto = :NODOCTO and l.Serie = :SERIE\n"
                            "order by l.Fecha, l.CodArt, l.NumFolio")
                 .arg(unidad.contexto().tabla(QStringLiteral("RLECM_")),
                      unidad.contexto().tabla(QStringLiteral("ARTIC_")),
                      unidad.contexto().tabla(QStringLiteral("RCORR_"))));
    q.paramByName(QStringLiteral("TIPO")).setInteger(kTipoFactura);
    q.paramByName(QStringLiteral("NODOCTO")).setInteger(clave.noDocto);
    q.paramByName(QStringLiteral("SERIE")).setString(secciones::serieBD(clave));
    std::vector<CajaN60> cajas;
    unidad.ejecuta([&] {
        cajas.clear();
        for (q.open(); !q.eof(); q.next())
            cajas.push_back({q.field(0).asInteger(), q.field(1).asString(), q.field(2).asString(),
                             q.field(3).asInteger(), q.field(4).asString(), q.field(5).asInteger(),
                             q.field(6).asInteger()});
        q.close();
    });
    unidad.commit();
    return cajas;
}

}  // namespace factura
