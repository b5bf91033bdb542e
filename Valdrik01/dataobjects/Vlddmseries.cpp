#include "dataobjects/Vlddmseries.h"

#include "settings/Vldinsta.h"

namespace {


const char* const kEntrada[] = {"ENTTIPO", "ENTSERIE", "ENTNODOCTO", "ENTFECHA", "ENTPROV"};
const char* const kSalida[] = {"SALTIPO", "SALSERIE", "SALNODOCTO", "SALFECHA", "SALCLTE"};
const char* const kOtras[] = {"FECBAJA", "VENCEGAR", "RAZONBAJA", "STATUS"};

QString asignaciones(std::initializer_list<const char* const*> grupos,
                     std::initializer_list<int> tamanos)
{
    QStringList a;
    auto t = tamanos.begin();
    for (const char* const* g : grupos) {
        for (int i = 0; i < *t; ++i) a << QStringLiteral("%1=:%1").arg(QLatin1String(g[i]));
        ++t;
    }
    return a.join(QStringLiteral(", "));
}

const QString kLlave = QStringLiteral("where CODART=:CODART and SERIE=:SERIE");

}  // namespace

cDMSeries::cDMSeries(FbQuery& consulta) : cDMGeneral(consulta) {}

cDMSeries::cDMSeries(FbDatabase& baseDatos) : cDMGeneral(baseDatos) {}

void cDMSeries::preparaInsert()
{
    prepara(Insert, QStringLiteral(
                        "insert into %1\n(CODART, SERIE, ENTTIPO, ENTSERIE, ENTNODOCTO, ENTFECHA, "
                        "ENTPROV, SALTIPO, SALSERIE, SALNODOCTO, SALFECHA, SALCLTE, FECBAJA, "
                        "VENCEGAR, RAZONBAJA, STATUS)\n"
                        "values (:CODART, :SERIE, :ENTTIPO, :ENTSERIE, :ENTNODOCTO, :ENTFECHA, "
                        ":ENTPROV, :SALTIPO, :SALSERIE, :SALNODOCTO, :SALFECHA, :SALCLTE, "
                        ":FECBAJA, :VENCEGAR, :RAZONBAJA, 0)")
                        .arg(tabla("SERIE_")));
}

void cDMSeries::preparaUpdate()
{
    prepara(Update,
            QStringLiteral("update %1\nset %2\n%3")
                .arg(tabla("SERIE_"), asignaciones({kEntrada, kSalida, kOtras}, {5, 5, 4}), kLlave));
}

void cDMSeries::preparaUpdEnt()
{
    prepara(Update, QStringLiteral("update %1\nset %2\n%3")
                        .arg(tabla("SERIE_"), asignaciones({kEntrada}, {5}), kLlave));
}

void cDMSeries::preparaUpdSal()
{
    prepara(
        Update,
        QStringLiteral("update %1\nset %2\n%3").arg(tabla("SERIE_"), asignaciones({kSalida}, {5}), kLlave));
}

void cDMSeries::preparaDelete()
{
    prepara(Delete, QStringLiteral("delete from %1\n%2").arg(tabla("SERIE_"), kLlave));
}

void cDMSeries::preparaSelect()
{
    prepara(Select, QStringLiteral("select * from %1\n%2").arg(tabla("SERIE_"), kLlave));
}

bool cDMSeries::existe(const QString& codArt, const QString& serie)
{
    preparaSelect();
    ParamByName(QStringLiteral("CODART")).setString(codArt);
    ParamByName(QStringLiteral("SERIE")).setString(serie.isEmpty() ? QStringLiteral(" ") : serie);
    Open();
    return GetActive() && !GetEof();
}

void cDMSeries::preparaCreate()
{
    // The key is named after the table, as the table generator names it: a fixed name
    // would collide with the key of the company's usual serial table.
    prepara(Auxiliar, QStringLiteral("CREATE TABLE %1 (\n"
                                     "  CODART VARCHAR(20) NOT NULL,\n"
                                     "  SERIE VARCHAR(30) NOT NULL,\n"
                                     "  ENTTIPO INTEGER,\n"
                                     "  ENTSERIE VARCHAR(5),\n"
                                     "  ENTNODOCTO INTEGER,\n"
                                     "  ENTFECHA INTEGER,\n"
                                     "  ENTPROV INTEGER,\n"
                                     "  SALTIPO INTEGER,\n"
                                     "  SALSERIE VARCHAR(5),\n"
                                     "  SALNODOCTO INTEGER,\n"
                                     "  SALFECHA INTEGER,\n"
                                     "  SALCLTE INTEGER,\n"
                                     "  FECBAJA INTEGER,\n"
                                     "  VENCEGAR INTEGER,\n"
                                     "  RAZONBAJA INTEGER,\n"
                                     "  STATUS INTEGER,\n"
                                     "CONSTRAINT PX%1 PRIMARY KEY (CODART, SERIE))")
                          .arg(tabla("SERIE_")));
}
