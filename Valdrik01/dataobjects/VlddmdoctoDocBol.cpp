// A delivery note that supplies an invoice issued before the goods left: one line per
// invoice line, with what is still to deliver, and the delivery note's stock.
#include "dataobjects/VlddmdoctoCorrida.h"

#include "settings/Vldinsta.h"

using namespace generacion;

namespace {


QString claveSerie(const QString& serie)
{
    const QString s = serie.trimmed();
    return s.isEmpty() ? QStringLiteral(" ") : s;
}

}  // namespace

int cDMDocto::generaMovtosDocBol(const QString& serie, int noDocto, int fecha, int almacen,
                                 const QString& serieFac, int noDoctoFac)
{
    forzaCommit();
    observaciones_.clear();
    const int tipo = getTipoDocto();
    const QString s = claveSerie(serie);
    const QString sFac = claveSerie(serieFac);

    // The delivery note's own unpaid charge goes, once its header exists.
    if (abreAuxiliar(QStringLiteral("select d.Tipo, d.Serie, d.NoDocto, d.OriTipo, d.OriSerie,\n"
                                    "       d.OriNoDocto, o.Fecha\n"
                                    "from %1 d\n"
                                    "     left outer join %1 o on (o.Tipo=d.OriTipo and "
                                    "o.Serie=d.OriSerie and o.NoDocto=d.OriNoDocto)\n"
                                    "where d.Tipo=:TIPO and d.Serie=:SERIE and "
                                    "d.NoDocto=:NODOCTO")
                         .arg(tabla("DOCTO_")),
                     s, 1951, fecha, serie, noDocto)) {
        FbQuery& q = consulta(Auxiliar);
        const bool existe = !q.eof();
        q.close();
        if (existe)
            liberaCargosRemision(QStringLiteral("REM%1%2").arg(serie.trimmed()).arg(noDocto),
                                 fecha);
    }

    const int facturas = cuenta(QStringLiteral("select count(*) as regs\nfrom %1\n"
                                               "where Tipo=600 and Serie=:SERIE and "
                                               "NoDocto=:NODOCTO")
                                    .arg(tabla("DOCTO_")),
                                sFac, 2051, fecha, serie, noDocto, noDoctoFac);
    if (facturas == 0) {
        Commit();  // the released charge is the whole of the work
        return 0;
    }

    Corrida corrida(unidad(), tipo);
    obsDet_ = std::make_unique<FbQuery>(corrida.db, &transaccion());
    const AlSalir libera{[this] { obsDet_.reset(); }};

    QStringList orden{QStringLiteral("m.CodArt"), QStringLiteral("o.OriTipo"),
                      QStringLiteral("m.Almcen"), QStringLiteral("m.Lote")};
    for (const QString& c : columnasAcu().split(QStringLiteral(", ")))
        orden << QStringLiteral("m.") + c;
    const QString sql =
        QStringLiteral("select o.Tipo as OriTipo, m.CodArt, m.Almcen, m.Lote, m.linea, %1,\n"
                       "       %2,\n"
                       "       m.Observ as ObsDet, m.CtaContable\n"
                       "from %3 o\n"
                       "     left outer join %4 m on (m.Tipo=o.Tipo and m.Serie=o.Serie and "
                       "m.NoDocto=o.NoDocto)\n"
                       "where o.Tipo=600 and o.Serie=:SERIE and o.NoDocto=:NODOCTO\n"
                       "order by %5")
            .arg(columnasAcu(QStringLiteral("m")), columnasPlanas(QStringLiteral("m")),
                 tabla("DOCTO_"), tabla("MOVTO_"), orden.join(QStringLiteral(", ")));
    std::vector<FilaOrigen> filas;
    {
        FbQuery qOrigen(corrida.db, &transaccion());
        try {
            qOrigen.setSQL(sql);
            qOrigen.paramByName(QStringLiteral("SERIE")).setString(sFac);
            qOrigen.paramByName(QStringLiteral("NODOCTO")).setInteger(noDoctoFac);
            qOrigen.open();
            filas = leeFilas(qOrigen);
        } catch (const FbError& e) {
            qOrigen.close();
            registraError(e.mensaje(), 2218, QString::number(fecha), serie, noDocto);
            throw;
        }
    }

    cPNombres& helper = corrida.nombres;
    const bool salaCorte = Instalacion::esSalaCorte();
    const bool resumido = instal.restResumDet != 0;
    int linea = helper.dameUltimoRenglon(tipo, s, noDocto) + 1;
    for (const FilaOrigen& f : filas) {
        const int alm = almacenLinea(600, f.almcen, almacen);
        // The invoice line's whole quantity is compared, whatever is still to deliver.
        if (revisaExistencia(600, 600) &&
            f.imp.tCant1 - helper.dameExistencia(f.codArt, alm, f.lote, false) > 1e-9) {
            corrida.mensajes << QStringLiteral(
                                    "El Artículo %1 no se adicionó por falta de existencia")
                                    .arg(f.codArt);
        } else {
            const double costoP = helper.dameCostoP(f.codArt, alm, f.lote, false);
            dameCantMov(sFac, noDoctoFac, s, noDocto, f.codArt, 1, f.linea);
            FilaOrigen porSurtir = f;
            porSurtir.imp.tCant1 = movCant1;
            porSurtir.imp.tCant2 = movCant2;
            porSurtir.imp.subTot = movMonto;
            porSurtir.imp.tDesctos = movIDescto;
            porSurtir.imp.tImpto1 = movImpto1;
            porSurtir.imp.tImpto2 = movImpto2;
            porSurtir.imp.mnSubTot = movMNMonto;
            escribeLinea(corrida.movto, porSurtir, Forma::Plana, 0, s, noDocto, linea, alm, costoP,
                         helper.dameCostoU(f.codArt, false), !resumido, 2360, fecha);
            ++linea;
        }
        if (salaCorte) helper.copiaEtiquetas(tipo, serie, noDocto, 600, sFac, noDoctoFac, f.codArt);
    }
    corrida.exist.aplicaDocto(700, serie, noDocto, 0);
    observaciones_ = corrida.mensajes;
    Commit();
    return facturas;
}
