#include "dataobjects/Vlddmseries.h"

#include "dataobjects/SentenciasFila.h"
#include "settings/Vldinsta.h"

namespace {


const char* const kEntrada[] = {"ENTTIPO", "ENTSERIE", "ENTNODOCTO", "ENTFECHA", "ENTPROV"};
const char* const kSalida[] = {"SALTIPO", "SALSERIE", "SALNODOCTO", "SALFECHA", "SALCLTE"};
const char* const kOtras[] = {"FECBAJA", "VENCEGAR", "RAZONBAJA", "STATUS"};

QStringList columnas(std::initializer_list<std::pair<const char* const*, int>> grupos)
{
    QStringList c;
    for (const auto& [g, n] : grupos)
        for (int i = 0; i < n; ++i) c << QLatin1String(g[i]);
    return c;
}

sentencias::Fila fila() { return sentencias::de("SERIE_", tablaActual("SERIE_")); }

}  // namespace

cDMSeries::cDMSeries(FbQuery& consulta) : cDMGeneral(consulta) {}

cDMSeries::cDMSeries(FbDatabase& baseDatos) : cDMGeneral(baseDatos) {}

cDMSeries::cDMSeries(UnidadTrabajo& unidad) : cDMGeneral(unidad) {}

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
            sentencias::actualiza(fila(), columnas({{kEntrada, 5}, {kSalida, 5}, {kOtras, 4}})));
}

void cDMSeries::preparaUpdEnt()
{
    prepara(Update, sentencias::actualiza(fila(), columnas({{kEntrada, 5}})));
}

void cDMSeries::preparaUpdSal()
{
    prepara(Update, sentencias::actualiza(fila(), columnas({{kSalida, 5}})));
}

void cDMSeries::preparaDelete()
{
    prepara(Delete, sentencias::borra(fila()));
}

void cDMSeries::preparaSelect()
{
    prepara(Select, sentencias::selecciona(fila()));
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
