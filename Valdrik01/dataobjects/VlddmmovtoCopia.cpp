// A new document's lines copied from an existing one (a return from its invoice, a credit
// note from its invoice, a return to the supplier from its receipt), each line applied to
// stock as the new document's type requires.
#include "dataobjects/Vlddmexist.h"
#include "dataobjects/Vlddmmovto.h"
#include "helpers/Vldponenombres.h"
#include "platform/reloj/Reloj.h"
#include "settings/Vldinsta.h"

#include <QDateTime>
#include <QHash>
#include <vector>

namespace {

// The origin line as read, by upper-case field name (the line's own columns come first
// in the select, so a name shared with the article is the line's).
using Linea = QHash<QString, QVariant>;

std::vector<Linea> leeLineas(cDMMovto& movto, const QStringList& campos)
{
    std::vector<Linea> lineas;
    for (; movto.GetActive() && !movto.GetEof(); movto.Next()) {
        Linea l;
        for (const QString& c : campos) l.insert(c, movto.FieldByName(c).variant());
        lineas.push_back(std::move(l));
    }
    return lineas;
}

}  // namespace

void cDMMovto::copiaMovtos(int fecha, int tipo, const QString& serie, int noDocto, int oriTipo,
                           const QString& oriSerie, int oriNoDocto)
{
    // Each line and its stock effect are kept together (at once in automatic mode with a
    // unit of its own; with the caller's document otherwise).
    cDMExist exist(unidad());
    cPNombres nombres(unidad());

    const int tipoAnterior = getTipoDocto();
    const QString selectAnterior = sqlSelectAlterno;
    FbQuery& sel = consulta(Select);
    // The object is left as it was found, also when a line ends the copy with an error.
    struct Restaura {
        cDMMovto& m;
        FbQuery& sel;
        int tipo;
        QString texto;
        ~Restaura()
        {
            sel.close();
            sel.unprepare();
            m.sqlSelectAlterno = texto;
            m.setTipoDocto(tipo);
        }
    } restaura{*this, sel, tipoAnterior, selectAnterior};
    setTipoDocto(tipo);

    const QString serieDestino = serie.isEmpty() ? QStringLiteral(" ") : serie;
    int linea = dameUltimaLinea(tipo, serieDestino, noDocto) + 1;

    sel.close();
    sel.unprepare();
    sqlSelectAlterno = textoSelectCopia();
    preparaSelect();
    ParamByName(QStringLiteral("TIPO")).setInteger(oriTipo);
    const QString s = oriSerie.trimmed();
    ParamByName(QStringLiteral("SERIE")).setString(s.isEmpty() ? QStringLiteral(" ") : s);
    ParamByName(QStringLiteral("NODOCTO")).setInteger(oriNoDocto);
    Open();

    static const QStringList copiados{
        QStringLiteral("LOTE"),        QStringLiteral("ALMCEN"),      QStringLiteral("CODART"),
        QStringLiteral("CANT1"),       QStringLiteral("CANT2"),       QStringLiteral("DIVISA"),
        QStringLiteral("TCAMBIO"),     QStringLiteral("PUNIT"),       QStringLiteral("MONTO"),
        QStringLiteral("IDESCTO"),     QStringLiteral("IMPTO1"),      QStringLiteral("IMPTO2"),
        QStringLiteral("PDESCTO"),     QStringLiteral("PIMPTO1"),     QStringLiteral("PIMPTO2"),
        QStringLiteral("ACUESTANQUE"), QStringLiteral("ACUCOSECHA"),  QStringLiteral("ACUPESO"),
        QStringLiteral("ACUCLIENTE"),  QStringLiteral("ACUEXPNAC"),   QStringLiteral("ACUCALIDAD"),
        QStringLiteral("ACUPESOEMP"),  QStringLiteral("ACUUNIPESO"),  QStringLiteral("ACUTIPOVTA"),
        QStringLiteral("ACUPANTIC"),   QStringLiteral("ACUANTICIPO"), QStringLiteral("CTACONTABLE"),
        QStringLiteral("LOTEPROD"),    QStringLiteral("RET1"),        QStringLiteral("RET2"),
        QStringLiteral("PRET1"),       QStringLiteral("PRET2"),       QStringLiteral("TRET1"),
        QStringLiteral("TRET2")};
    QStringList leidos = copiados;
    leidos << QStringLiteral("MNMONTO") << QStringLiteral("MNIDESCTO") << QStringLiteral("COSTOP")
           << QStringLiteral("SERIE") << QStringLiteral("NODOCTO");
    const std::vector<Linea> lineas = leeLineas(*this, leidos);
    sel.close();

    for (const Linea& o : lineas) {
        const QString codArt = o.value(QStringLiteral("CODART")).toString();
        const int almacen = o.value(QStringLiteral("ALMCEN")).toInt();
        const int lote = o.value(QStringLiteral("LOTE")).toInt();
        const double costoP = nombres.dameCostoP(codArt, almacen, lote, false);
        const double costoU = nombres.dameCostoU(codArt, false);

        preparaInsert();
        // A copied line carries nothing of the line written before it.
        limpiaParametros();
        ParamByName(QStringLiteral("SERIE")).setString(serieDestino);
        ParamByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
        ParamByName(QStringLiteral("LINEA")).setInteger(linea++);
        for (const QString& c : copiados) ParamByName(c).set(o.value(c));
        ParamByName(QStringLiteral("COSTOP")).setDouble(costoP);
        ParamByName(QStringLiteral("COSTOU")).setDouble(costoU);
        ParamByName(QStringLiteral("MUSUARIO")).setString(UsuarioActual.left(20));
        ParamByName(QStringLiteral("MFECHA")).setDateTime(reloj::ahora());
        ExecSQL();

        const double q1 = o.value(QStringLiteral("CANT1")).toDouble();
        const double q2 = o.value(QStringLiteral("CANT2")).toDouble();
        const double neto = o.value(QStringLiteral("MNMONTO")).toDouble() -
                            o.value(QStringLiteral("MNIDESCTO")).toDouble();
        const double costo = q1 * costoP;
        // Entries and exits by concept fall back on the cost recorded on the origin line.
        const double valor = neto == 0 ? o.value(QStringLiteral("COSTOP")).toDouble() * q1 : neto;
        switch (tipo) {
        case 100: exist.aplicaSumas(codArt, almacen, lote, q1, q2, valor, fecha); break;
        case 200: exist.aplicaSumas(codArt, almacen, lote, q1, q2, neto, fecha); break;
        case 300: exist.aplicaSumas(codArt, almacen, lote, -q1, -q2, -neto, fecha); break;
        case 500:
        case 550: exist.aplicaResta(codArt, almacen, lote, q1, q2, valor, fecha); break;
        case 600:
            if (instal.restAplicaFact != 0)
                exist.aplicaResta(codArt, almacen, lote, q1, q2, costo, fecha);
            exist.sumaVentas(codArt, almacen, lote, q1, q2, costo, neto);
            break;
        case 610:
        case 800:
            exist.aplicaResta(codArt, almacen, lote, -q1, -q2, -costo, fecha);
            exist.sumaVentas(codArt, almacen, lote, -q1, -q2, -costo, -neto);
            break;
        case 700:
            if (instal.restAplicaRemis != 0 &&
                (instal.restAplicaFact == 0 ||
                 !nombres.remisionFacturada(o.value(QStringLiteral("SERIE")).toString(),
                                            o.value(QStringLiteral("NODOCTO")).toInt())))
                exist.aplicaResta(codArt, almacen, lote, q1, q2, costo, fecha);
            break;
        default: break;
        }
        Commit();
    }
}
