#include "factura/secciones/SeccionDoctosRelacionados.h"

#include "factura/secciones/SeccionesComun.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "runtime/UnidadTrabajo.h"

namespace factura {

int SeccionDoctosRelacionados::agrega()
{
    doctos.push_back(DoctoRelacionado{});
    return static_cast<int>(doctos.size()) - 1;
}

void SeccionDoctosRelacionados::tomaFactura(int fila, const QString& serie, int noDocto, const QString& uuid)
{
    if (fila < 0 || fila >= static_cast<int>(doctos.size())) return;
    if (uuid.trimmed().isEmpty())
        throw ErrorDocumento(QStringLiteral("El documento seleccionado no esta timbrado, favor de verificar!"));
    DoctoRelacionado& d = doctos[fila];
    d.oriSerie = serie.trimmed().toUpper();
    d.oriNoDocto = noDocto;
    d.uuid = uuid.trimmed();
}

void SeccionDoctosRelacionados::quita(int fila)
{
    if (fila >= 0 && fila < static_cast<int>(doctos.size())) doctos.erase(doctos.begin() + fila);
}

void SeccionDoctosRelacionados::valida(const ClaveFactura&)
{
    for (size_t i = 0; i < doctos.size(); ++i)
        for (size_t j = i + 1; j < doctos.size(); ++j) {
            const DoctoRelacionado &a = doctos[i], &b = doctos[j];
            if (a.oriTipo == b.oriTipo && secciones::serieBD(a.oriSerie) == secciones::serieBD(b.oriSerie) &&
                a.oriNoDocto == b.oriNoDocto && a.uuid.trimmed() == b.uuid.trimmed())
                throw ErrorDocumento(QStringLiteral("El documento relacionado %1%2 está dos veces, Verifique por "
                                                    "Favor, Gracias!")
                                         .arg(a.oriSerie.trimmed())
                                         .arg(a.oriNoDocto));
        }
}

void SeccionDoctosRelacionados::guarda(UnidadTrabajo& unidad, const ClaveFactura& clave)
{
    valida(clave);
    const QString docdr = unidad.contexto().tabla(QStringLiteral("DOCDR_"));
    const QString serie = secciones::serieBD(clave);
    secciones::ejecuta(unidad,
                       QStringLiteral("delete from %1 where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO")
                           .arg(docdr),
                       {{"TIPO", kTipoFactura}, {"SERIE", serie}, {"NODOCTO", clave.noDocto}});
    for (const DoctoRelacionado& d : doctos)
        secciones::ejecuta(unidad,
                           QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, OriTipo, OriSerie, OriNoDocto, UUID) "
                                          "values (:TIPO, :SERIE, :NODOCTO, :ORITIPO, :ORISERIE, :ORINODOCTO, :UUID)")
                               .arg(docdr),
                           {{"TIPO", kTipoFactura},
                            {"SERIE", serie},
                            {"NODOCTO", clave.noDocto},
                            {"ORITIPO", d.oriTipo},
                            {"ORISERIE", secciones::serieBD(d.oriSerie)},
                            {"ORINODOCTO", d.oriNoDocto},
                            {"UUID", d.uuid.trimmed()}});
}

void SeccionDoctosRelacionados::carga(UnidadTrabajo& unidad, const ClaveFactura& clave)
{
    FbQuery q(unidad.baseDatos(), &unidad.transaccion());
    q.setSQL(QStringLiteral("select OriTipo, OriSerie, OriNoDocto, UUID from %1 where Tipo=:TIPO and Serie=:SERIE "
                            "and NoDocto=:NODOCTO order by OriTipo, OriSerie, OriNoDocto, UUID")
                 .arg(unidad.contexto().tabla(QStringLiteral("DOCDR_"))));
    q.paramByName(QStringLiteral("TIPO")).setInteger(kTipoFactura);
    q.paramByName(QStringLiteral("SERIE")).setString(secciones::serieBD(clave));
    q.paramByName(QStringLiteral("NODOCTO")).setInteger(clave.noDocto);
    unidad.ejecuta([&] {
        doctos.clear();
        for (q.open(); !q.eof(); q.next())
            doctos.push_back({q.field(0).asInteger(), q.field(1).asString().trimmed(), q.field(2).asInteger(),
                              q.field(3).asString()});
        q.close();
    });
}

CatalogosSAT cargaCatalogosSAT(FbDatabase& baseDatos)
{
    CatalogosSAT c;
    auto lee = [&](const char* codigo, std::vector<std::pair<QString, QString>>& lista) {
        try {
            UnidadTrabajo unidad(baseDatos);
            FbQuery q(unidad.baseDatos(), &unidad.transaccion());
            q.setSQL(QStringLiteral("select Codigo, Nombre from %1 order by Codigo")
                         .arg(unidad.contexto().tabla(QLatin1String(codigo))));
            unidad.ejecuta([&] {
                lista.clear();
                for (q.open(); !q.eof(); q.next()) lista.emplace_back(q.field(0).asString(), q.field(1).asString());
                q.close();
            });
            unidad.commit();
        } catch (const std::exception&) {
            // A list that cannot be read stays empty; the screen goes on without it.
            lista.clear();
        }
    };
    lee("SATUC_", c.usosCfdi);
    lee("SATTR_", c.tiposRelacion);
    return c;
}

}  // namespace factura
