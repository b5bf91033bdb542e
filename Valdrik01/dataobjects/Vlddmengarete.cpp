#include "dataobjects/Vlddmengarete.h"

#include "platform/reloj/Reloj.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

#include <QDate>

namespace {

const QString kNoRegistrado = QStringLiteral("*** NO REGISTRADO ***");

int hoy() { return reloj::hoy().toString(QStringLiteral("yyyyMMdd")).toInt(); }

// A name only when the look-up found one.
QString nombre(const FbField& f, const QString& siFalta)
{
    return f.isNull() ? siFalta : f.asString();
}

}  // namespace

cDMEngArete::cDMEngArete(FbQuery& consulta) : cDMGeneral(consulta) {}

cDMEngArete::cDMEngArete(UnidadTrabajo& unidad) : cDMGeneral(unidad) {}

void cDMEngArete::preparaInsert()
{
    prepara(Insert, QStringLiteral("insert into %1 (CLAVE, ARETE) values (:CLAVE, :ARETE)")
                        .arg(tabla("EREGI_")));
}

void cDMEngArete::preparaUpdate()
{
    prepara(Update, QStringLiteral("update %1 set FECHA = :FECHA Where CLAVE = :CLAVE and "
                                   "ARETE = :ARETE")
                        .arg(tabla("EREGI_")));
}

void cDMEngArete::preparaDelete()
{
    prepara(Delete, QStringLiteral("update %1 set DadodeBaja = 1, MUSuario = :MUsuario, "
                                   "MFecha = current_timestamp\n"
                                   "where CLAVE = :CLAVE and ARETE = :ARETE and "
                                   "(DadoDeBaja = 0 or DadoDeBaja is null)")
                        .arg(tabla("EREGI_")));
}

bool cDMEngArete::abre(const QString& sql, const QString& claveArg, const QString& areteArg)
{
    FbQuery& q = consulta(Lista);
    try {
        q.close();
        q.setSQL(sql);
        if (q.hasParam(QStringLiteral("CLAVE")))
            q.paramByName(QStringLiteral("CLAVE")).setString(claveArg);
        if (q.hasParam(QStringLiteral("ARETE")))
            q.paramByName(QStringLiteral("ARETE")).setString(areteArg);
        // The restricted search names the farm, lot and opening the members hold.
        for (const auto& [nombre, valor] : {std::pair{"GRANJA", granja}, std::pair{"LOTE", lote},
                                            std::pair{"FECHAAPERTURA", fechaApertura}})
            if (q.hasParam(QLatin1String(nombre)))
                q.paramByName(QLatin1String(nombre)).setInteger(valor);
        q.open();
        return true;
    } catch (const FbError&) {
        // Headless: a read that failed reaches the caller, which shows it.
        q.close();
        throw;
    }
}

const FbField& cDMEngArete::campo(const char* nombreCampo) const
{
    return consulta(Lista).fieldByName(QLatin1String(nombreCampo));
}

void cDMEngArete::terminaConsulta()
{
    consulta(Lista).close();
}

bool cDMEngArete::poneDatosArete(const QString& areteBuscado, bool restringido)
{
    const bool hay = abre(QStringLiteral("select reg.Clave, reg.Arete from %1 reg\n"
                                         "where reg.Arete = :ARETE and (reg.DadoDeBaja = 0 or "
                                         "reg.DadoDeBaja is null)\n"
                                         "order by reg.Fecha desc")
                              .arg(tabla("EREGI_")),
                          QString(), areteBuscado) &&
                     !consulta(Lista).eof();
    if (!hay) {
        granja = lote = fechaApertura = 0;
        terminaConsulta();
        return false;
    }
    const QString claveEncontrada = campo("CLAVE").asString();
    const QString areteEncontrado = campo("ARETE").asString();
    const bool r = poneDatosArete(claveEncontrada, areteEncontrado, restringido);
    terminaConsulta();
    return r;
}

bool cDMEngArete::poneDatosArete(const QString& claveBuscada, const QString& areteBuscado,
                                 bool restringido)
{
    const QString eregi = tabla("EREGI_");
    const QString eremv = tabla("EREMV_");
    clave = claveBuscada;
    arete = areteBuscado;
    procedencia = raza = clasificacion = kNoRegistrado;
    fecAlta = fecUltPeso = fecEntLote = hoy();
    sexo = 0;
    pesoAnt = pesoEntLote = ganancia = pesoEst = pesoRecepcion = cant1 = 0;
    diasLote = 0;
    if (!restringido) granja = lote = fechaApertura = 0;
    clasifA = 0;
    noGuia.clear();
    dictamen.clear();
    comparativa2da.clear();
    fechaInyeccion = 19000101;
    productor = 0;

    // The registration. ClasifA keeps the classification's code as text: it is
    // compared as text, so a value that is not a number finds no name instead of
    // failing.
    QString sql = QStringLiteral("select reg.*, raza.Nombre as NomRaza, cla.Nombre as NomClasif\n"
                                 "from %1 reg\n"
                                 "left outer join %2 raza on raza.Codigo = reg.Raza\n"
                                 "left outer join %3 cla on cast(cla.Codigo as varchar(20)) = "
                                 "trim(reg.ClasifA)\n"
                                 "where reg.Clave = :CLAVE and reg.Arete = :ARETE and "
                                 "(reg.DadoDeBaja = 0 or reg.DadoDeBaja is null)")
                      .arg(eregi, tabla("ERAZA_"), tabla("ECLRE_"));
    if (restringido)
        sql += QStringLiteral(" and reg.Granja = :GRANJA and reg.Lote = :LOTE and "
                              "reg.FechaApertura = :FECHAAPERTURA");
    sql += QStringLiteral("\norder by reg.Fecha desc");
    const bool encontrado = abre(sql, clave, arete) && !consulta(Lista).eof();

    if (!encontrado) {
        if (restringido &&
            abre(QStringLiteral("select Granja, Lote, FechaApertura from %1\n"
                                "where Clave = :CLAVE and Arete = :ARETE and "
                                "(DadoDeBaja = 0 or DadoDeBaja is null)")
                     .arg(eregi),
                 clave, arete) &&
            !consulta(Lista).eof()) {
            granja = campo("GRANJA").asInteger();
            lote = campo("LOTE").asInteger();
            fechaApertura = campo("FECHAAPERTURA").asInteger();
        }
        terminaConsulta();
        return false;
    }

    clave = campo("CLAVE").asString();
    granja = campo("GRANJA").asInteger();
    lote = campo("LOTE").asInteger();
    fechaApertura = campo("FECHAAPERTURA").asInteger();
    cant1 = campo("CANT1").asDouble();
    raza = nombre(campo("NOMRAZA"), kNoRegistrado);
    clasificacion = nombre(campo("NOMCLASIF"), kNoRegistrado);
    auto textos = [this] {
        clasifA = campo("CLASIFA").asString().trimmed().toInt();
        noGuia = campo("NOGUIA").asString();
        dictamen = campo("DICTAMEN").asString();
        comparativa2da = campo("COMPARATIVA2DA").asString();
        if (!campo("FECHAINYECCION").isNull()) fechaInyeccion = campo("FECHAINYECCION").asInteger();
        productor = campo("PRODUCTOR").asInteger();
        siniga = campo("SINIGA").asString();
    };
    textos();

    // The history of the animal in its lot: every movement counts, deleted or
    // not.
    const QString enLote = QStringLiteral("m.Clave = reg.Clave and m.Arete = reg.Arete and "
                                          "m.Granja = reg.Granja and m.Lote = reg.Lote and "
                                          "m.FechaApertura = reg.FechaApertura");
    const QString historia =
        QStringLiteral("select reg.Fecha, reg.Sexo, reg.Ganancia, reg.ClasifA, "
                       "reg.Dictamen, "
                       "reg.Comparativa2da, reg.FechaInyeccion, reg.Productor, reg.NoGuia, "
                       "reg.SINIGA,\n"
                       "  case when coalesce(r.PorMaquila, 0) = 0 then\n"
                       "    (select first 1 p.Nombre from %1 p where p.Codigo = "
                       "r.Proveedor)\n"
                       "  when r.PorMaquila = 1 then\n"
                       "    (select first 1 d.Nombre from %2 d where d.Codigo = "
                       "r.Proveedor)\n"
                       "  end as NomProcedencia,\n"
                       "  coalesce((select max(m.Fecha) from %3 m where m.TMovto = 100 and "
                       "%4), reg.Fecha)"
                       " as ArFecEntLote,\n"
                       "  (select first 1 m.Cant1 from %3 m where m.TMovto = 104 and %4\n"
                       "   order by m.Fecha desc, m.Hora desc) as ArPesoEntLote,\n"
                       "  coalesce((select max(cast(m.Fecha as varchar(11)) || '|' || "
                       "cast(m.Hora as varchar(11))) from %3 m where m.TMovto in (101, 104) "
                       "and %4),\n"
                       "    cast(reg.Fecha as varchar(11)) || '|000001') as ArFecUltPeso,\n"
                       "  (select first 1 m.Cant1 from %3 m where m.TMovto in (101, 104) "
                       "and %4\n"
                       "   order by m.Fecha desc, m.Hora desc) as ArUltPeso\n"
                       "from %5 reg\n"
                       "left outer join %6 r on r.Clave = reg.Clave\n"
                       "where reg.Clave = :CLAVE and reg.Arete = :ARETE")
            .arg(tabla("PROVE_"), tabla("DIREC_"), eremv, enLote, eregi, tabla("ERECE_"));
    if (abre(historia, clave, arete) && !consulta(Lista).eof()) {
        procedencia = nombre(campo("NOMPROCEDENCIA"), kNoRegistrado);
        fecAlta = campo("FECHA").asInteger();
        sexo = campo("SEXO").asInteger();
        fecUltPeso = campo("ARFECULTPESO").asString().section(QLatin1Char('|'), 0, 0).toInt();
        pesoAnt = campo("ARULTPESO").asDouble();
        pesoEntLote = campo("ARPESOENTLOTE").asDouble();
        fecEntLote = campo("ARFECENTLOTE").asInteger();
        textos();
        const double d = pesoAnt - pesoEntLote;
        ganancia = (d < -0.01 || d > 0.01) ? d / (DifDias(fecEntLote, fecUltPeso) + 1) : 0;
    }

    // Without a gain of its own, the lot's expected one.
    if (ganancia == 0 &&
        abre(QStringLiteral("select lot.Ganancia from %1 reg\n"
                            "left outer join %2 lot on lot.Granja = reg.Granja and "
                            "lot.Lote = reg.Lote\n"
                            "where reg.Clave = :CLAVE and reg.Arete = :ARETE")
                 .arg(eregi, tabla("ELOTE_")),
             clave, arete) &&
        !consulta(Lista).eof())
        ganancia = campo("GANANCIA").asDouble();

    diasLote = static_cast<int>(Fec2Date(fecEntLote).daysTo(reloj::hoy()));
    pesoEst = ganancia * diasLote + pesoEntLote;

    if (abre(QStringLiteral("select first 1 m.Cant1 from %1 m\n"
                            "where m.Clave = :CLAVE and m.Arete = :ARETE and "
                            "m.TMovto = 101 and "
                            "m.Lote = 0 and m.FechaApertura = 0 and "
                            "(m.Borrado = 0 or m.Borrado is null)\n"
                            "order by m.Fecha, m.Hora")
                 .arg(eremv),
             clave, arete) &&
        !consulta(Lista).eof())
        pesoRecepcion = campo("CANT1").asDouble();

    terminaConsulta();
    return true;
}
