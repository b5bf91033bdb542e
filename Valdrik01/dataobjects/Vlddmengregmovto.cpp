#include "dataobjects/Vlddmengregmovto.h"

#include "settings/Vldinsta.h"

namespace {

const char* const kColumnas =
    "CLAVE, ARETE, TMOVTO, LINEA, FECHA, HORA, GRANJA, LOTE, FECHAAPERTURA, "
    "NOREIMPLANTE, "
    "CODART, CANT1, CANT2, OBSERV, BORRADO, MUSUARIO, MFECHA, CONCEPTO, "
    "TRATAMIENTO, "
    "DIASTRATAMIENTO, CONCEPTOMUERTE, REFGRANJA, REFLOTE, REFFECHAAPERTURA, "
    "TMOVTOGRAL, "
    "DOCTIPO, DOCSERIE, DOCNODOCTO, DOCMONTO, FOLIOVR";

}  // namespace

cDMEngRegMovto::cDMEngRegMovto(FbQuery& consulta) : cDMGeneral(consulta) {}

cDMEngRegMovto::cDMEngRegMovto(UnidadTrabajo& unidad) : cDMGeneral(unidad) {}

void cDMEngRegMovto::preparaInsert()
{
    QString valores = QStringLiteral(":") + QString::fromLatin1(kColumnas);
    valores.replace(QStringLiteral(", "), QStringLiteral(", :"));
    valores.replace(QStringLiteral(":MFECHA"), QStringLiteral("current_timestamp"));
    prepara(Insert, QStringLiteral("insert into %1 (%2)\nvalues (%3)")
                        .arg(tabla("EREMV_"), QLatin1String(kColumnas), valores));
}

void cDMEngRegMovto::preparaUpdate()
{
    prepara(Update, QStringLiteral("update %1 set FECHA = :FECHA, HORA = :HORA, GRANJA = :GRANJA, "
                                   "LOTE = :LOTE, FECHAAPERTURA = :FECHAAPERTURA, "
                                   "NOREIMPLANTE = :NOREIMPLANTE, CODART = :CODART, "
                                   "CANT1 = :CANT1, CANT2 = :CANT2, OBSERV = :OBSERV, "
                                   "BORRADO = :BORRADO, MUSUARIO = :MUSUARIO\n"
                                   "Where CLAVE = :CLAVE and ARETE = :ARETE and "
                                   "TMOVTO = :TMOVTO and LINEA = :LINEA")
                        .arg(tabla("EREMV_")));
}

// Each delete keeps a text of its own: one movement must never be deleted with
// the statement of all the tag's movements.
void cDMEngRegMovto::preparaDelete()
{
    prepara(Delete, QStringLiteral("update %1 set Borrado = 1, MUSuario = :MUsuario, "
                                   "MFecha = current_timestamp\n"
                                   "where Clave = :CLAVE and ARETE = :ARETE and "
                                   "TMovto = :TMOVTO and Linea = :LINEA and "
                                   "(Borrado = 0 or Borrado is null)")
                        .arg(tabla("EREMV_")));
}

void cDMEngRegMovto::preparaDeleteMovtos()
{
    prepara(Delete, QStringLiteral("update %1 set Borrado = 1, MUSuario = :MUsuario, "
                                   "MFecha = current_timestamp\n"
                                   "where Clave = :CLAVE and ARETE = :ARETE and "
                                   "TMovto = :TMOVTO")
                        .arg(tabla("EREMV_")));
}

void cDMEngRegMovto::preparaSelect()
{
    prepara(Select, QStringLiteral("select * from %1\nwhere Clave = :CLAVE and ARETE = :ARETE "
                                   "and TMovto = :TMOVTO")
                        .arg(tabla("EREMV_")));
}

int cDMEngRegMovto::cuenta(const QString& tablaFisica, const QString& condicion,
                           const QString& clave, const QString& arete,
                           std::initializer_list<std::pair<const char*, int>> enteros)
{
    FbQuery& q = consulta(Lista);
    q.close();
    q.setSQL(
        QStringLiteral("Select Count(*) as Cuantos from %1 where %2").arg(tablaFisica, condicion));
    if (q.hasParam(QStringLiteral("CLAVE")))
        q.paramByName(QStringLiteral("CLAVE")).setString(clave);
    if (q.hasParam(QStringLiteral("ARETE")))
        q.paramByName(QStringLiteral("ARETE")).setString(arete);
    for (const auto& [nombre, valor] : enteros)
        if (q.hasParam(QLatin1String(nombre))) q.paramByName(QLatin1String(nombre)).setInteger(valor);
    q.open();
    const int n = q.fieldByName(QStringLiteral("CUANTOS")).asInteger();
    q.close();
    return n;
}

int cDMEngRegMovto::dameFechaAperturaLote(int granja, int lote)
{
    // A lot without a row opens on the default date; a read that failed raises.
    FbQuery& q = consulta(Lista);
    int fecha = 19801231;
    q.close();
    q.setSQL(QStringLiteral("select FechaApertura from %1 where Granja = :GRANJA and Lote = :LOTE")
                 .arg(tabla("ELOTE_")));
    q.paramByName(QStringLiteral("GRANJA")).setInteger(granja);
    q.paramByName(QStringLiteral("LOTE")).setInteger(lote);
    q.open();
    if (!q.eof()) fecha = q.fieldByName(QStringLiteral("FECHAAPERTURA")).asInteger();
    q.close();
    return fecha;
}

bool cDMEngRegMovto::validaDatos(int granja, int lote, const QString& clave, const QString& arete,
                                 int cliente)
{
    struct Prueba {
        bool aplica;
        QString tabla;
        QString condicion;
        const char* mensaje;
    };
    const Prueba pruebas[] = {
        {cliente != 0, tabla("CLIEN_"), QStringLiteral("Codigo = :CLIENTE"),
         "Atención, no se han encontrado coincidencias para el cliente, "
         "verifique."},
        {true, tabla("DIREC_"), QStringLiteral("Codigo = :GRANJA"),
         "Atención, no se han encontrado coincidencias para el Rancho, "
         "verifique."},
        {true, tabla("ELOTE_"),
         QStringLiteral("Granja = :GRANJA and lote = :LOTE and Status = 1"),
         "Atención, no se han encontrado coincidencias para el lote o se "
         "encuentra cerrado, "
         "verifique."},
        {true, tabla("EGRLT_"),
         QStringLiteral("Granja = :GRANJA and loteini <= :LOTE and lotefin >= :LOTE"),
         "Atención, el lote indicado no se encuentra dentro del rango "
         "configurado para el "
         "rancho, verifique."},
        {true, tabla("ERECE_"), QStringLiteral("Clave = :CLAVE"),
         "Atención, no se han encontrado coincidencias para la clave de reciba, "
         "verifique."},
        {true, tabla("EREGI_"), QStringLiteral("Clave = :CLAVE and Arete = :ARETE"),
         "Atención, no se han encontrado coincidencias para el Arete, "
         "verifique."},
    };
    for (const Prueba& p : pruebas) {
        if (!p.aplica) continue;
        if (cuenta(p.tabla, p.condicion, clave, arete,
                   {{"CLIENTE", cliente}, {"GRANJA", granja}, {"LOTE", lote}}) == 0) {
            mensaje = QString::fromUtf8(p.mensaje);
            return false;
        }
    }
    return true;
}
