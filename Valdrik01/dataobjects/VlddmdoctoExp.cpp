// Export data of a document, the quantities of an invoice line for delivery notes and the
// observation query of a generation run.
#include "dataobjects/Vlddmdocto.h"

#include "dataobjects/SentenciasFila.h"
#include "settings/Vldinsta.h"

namespace {

// clang-format off
const char* const kColumnasExp[] = {
    "ADUSAL", "ADUENT", "AGEADUA", "PTOENT", "PTOSAL", "DESTINO", "NOMBARCO", "INCOTERM",
    "CONVENIDO", "LUGAREXPED", "FECHAEXPED", "FECEMB", "FECARRIBO", "VIAEMB", "ORDEXP",
    "LOTEEXP", "NOFURGON", "SELLOMAG", "TARACAM", "NOMBARCOI"};
// clang-format on


// The series of a document as the statements look it up: trimmed, upper-cased, " " empty.
QString claveSerie(const QString& serie)
{
    const QString s = serie.trimmed().toUpper();
    return s.isEmpty() ? QStringLiteral(" ") : s;
}

sentencias::Fila filaExp() { return sentencias::de("DOCEX_", tablaActual("DOCEX_")); }

QStringList columnasExp()
{
    QStringList l;
    for (const char* c : kColumnasExp) l << QLatin1String(c);
    return l;
}

}  // namespace

void cDMDocto::preparaInsertExp()
{
    preparaHeader(
        Insert,
        [this] {
            const sentencias::Fila f = filaExp();
            return sentencias::inserta(f, f.llave + columnasExp());
        },
        1719);
}

void cDMDocto::preparaUpdateExp()
{
    preparaHeader(
        Update,
        [this] { return sentencias::actualiza(filaExp(), columnasExp()); },
        1782);
}

void cDMDocto::preparaDeleteExp()
{
    preparaHeader(
        Delete,
        [this] { return sentencias::borra(filaExp()); },
        1822);
}

bool cDMDocto::existeExp(const QString& serie, int noDocto)
{
    FbQuery q(baseDatos(), &transaccion());
    try {
        q.setSQL(QStringLiteral("select count(*) as Hay\nfrom %1\n"
                                "where tipo=:TIPO and serie=:SERIE and nodocto=:NODOCTO")
                     .arg(tabla("DOCEX_")));
        q.paramByName(QStringLiteral("TIPO")).setInteger(getTipoDocto());
        q.paramByName(QStringLiteral("SERIE")).setString(claveSerie(serie));
        q.paramByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
        q.open();
        const bool hay = q.fieldByName(QStringLiteral("Hay")).asInteger() != 0;
        q.close();
        return hay;
    } catch (const std::exception& e) {
        const auto* fb = dynamic_cast<const FbError*>(&e);
        const auto* inst = dynamic_cast<const ErrorInstalacion*>(&e);
        const QString mensaje = fb     ? fb->mensaje()
                                : inst ? inst->mensaje()
                                       : QString::fromLocal8Bit(e.what());
        registraError(mensaje, 1862, QStringLiteral(" "), serie, noDocto);
        throw FbError(mensaje);
    }
}

void cDMDocto::despreparaExp()
{
    for (int tipo : {Insert, Update, Delete}) {
        consulta(tipo).close();
        consulta(tipo).unprepare();
    }
}

double cDMDocto::dameCantMov(const QString& serie, int noDocto, const QString&, int,
                             const QString& codArt, int, int linea)
{
    FbQuery q(baseDatos(), &transaccion());
    const QString docto = tabla("DOCTO_");
    const QString movto = tabla("MOVTO_");
    if (instal.restResumDet == 0) {
        q.setSQL(QStringLiteral(
                     "select d.Serie, d.NoDocto, d.Fecha, m.CODART,\n"
                     "       coalesce(m.CANT1,0) as CANT1, coalesce(m.CANT2,0) as CANT2,\n"
                     "       m.monto, m.impto1, m.impto2, m.idescto, m.mnmonto, m.mnimpto1,\n"
                     "       m.mnimpto2, m.mnidescto\n"
                     "from %1 d\n"
                     "     left outer join %2 m\n"
                     "          on (m.Tipo=d.Tipo and m.Serie=d.Serie and m.NoDocto=d.NoDocto)\n"
                     "where d.Tipo=600 and d.SERIE = :SERIE and d.NODOCTO = :NODOCTO and\n"
                     "      m.codart is not null and m.linea = :LINEA")
                     .arg(docto, movto));
        q.paramByName(QStringLiteral("SERIE")).setString(serie);
        q.paramByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
        q.paramByName(QStringLiteral("LINEA")).setInteger(linea);
    } else {
        // What the invoice holds of the article less what its delivery notes took.
        const QString sumas = QStringLiteral(
            "sum(coalesce(m.CANT1,0)) * %1 as cant1, sum(coalesce(m.CANT2,0)) * %1 as cant2,\n"
            "       sum(m.monto) * %1 as monto, sum(m.impto1) * %1 as impto1,\n"
            "       sum(m.impto2) * %1 as impto2, sum(m.idescto) * %1 as idescto,\n"
            "       sum(m.mnmonto) * %1 as mnmonto, sum(m.mnimpto1) * %1 as mnimpto1,\n"
            "       sum(m.mnimpto2) * %1 as mnimpto2, sum(m.mnidescto) * %1 as mnidescto\n");
        const QString junta = QStringLiteral("from %1 d\n"
                                             "     left outer join %2 m\n"
                                             "          on (m.Tipo=d.Tipo and m.Serie=d.Serie and "
                                             "m.NoDocto=d.NoDocto)\n")
                                  .arg(docto, movto);
        q.setSQL(
            QStringLiteral(
                "select x.serie, x.nodocto, x.codart,\n"
                "       sum(x.cant1) as Cant1, sum(x.cant2) as Cant2, sum(x.monto) as Monto,\n"
                "       sum(x.impto1) as Impto1, sum(x.impto2) as Impto2,\n"
                "       sum(x.idescto) as IDescto, sum(x.mnmonto) as MNMonto,\n"
                "       sum(x.mnimpto1) as MNImpto1, sum(x.mnimpto2) as MNImpto2,\n"
                "       sum(x.mnidescto) as MNIDescto\n"
                "from (select d.serie, d.nodocto, d.fecha, m.codart,\n       %1"
                "%2"
                "      where d.Tipo=600 and d.SERIE=:SERIE and d.NODOCTO=:NODOCTO\n"
                "      group by d.serie, d.nodocto, d.fecha, m.codart\n"
                "      union all\n"
                "      select d.oriSerie as serie, d.oriNoDocto as nodocto, d.fecha, m.codart,\n"
                "       %4"
                "%2"
                "      where d.tipo=700 and d.oriTipo=600 and d.oriSERIE=:SERIE and\n"
                "            d.oriNODOCTO=:NODOCTO\n"
                "      group by d.oriserie, d.orinodocto, d.fecha, m.codart) x\n"
                "where x.codart=:CODART\n"
                "group by x.serie, x.nodocto, x.codart")
                .arg(sumas.arg(1), junta)
                .arg(sumas.arg(-1)));
        q.paramByName(QStringLiteral("SERIE")).setString(serie);
        q.paramByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
        q.paramByName(QStringLiteral("CODART")).setString(codArt);
    }
    // A failure to read reaches the caller: the generation cannot go on without figures.
    q.open();
    auto valor = [&q](const char* n) {
        return q.eof() ? 0.0 : q.fieldByName(QLatin1String(n)).asDouble();
    };
    movCant1 = valor("Cant1");
    movCant2 = valor("Cant2");
    movMonto = valor("Monto");
    movImpto1 = valor("Impto1");
    movImpto2 = valor("Impto2");
    movIDescto = valor("IDescto");
    movMNMonto = valor("MNMonto");
    movMNImpto1 = valor("MNImpto1");
    movMNImpto2 = valor("MNImpto2");
    movMNIDescto = valor("MNIDescto");
    movPUnit = movCant1 != 0 ? movMonto / movCant1 : 0;
    movMNPUnit = movCant1 != 0 ? movMNMonto / movCant1 : 0;
    q.close();
    return 0;
}

void cDMDocto::preparaObsDet(int, const QString&, int, int, int, const QString&, int, int, double,
                             int, int, int, int, int)
{
    // The observation query belongs to the run's unit: it is closed, never committed.
    if (obsDet_) obsDet_->close();
}
