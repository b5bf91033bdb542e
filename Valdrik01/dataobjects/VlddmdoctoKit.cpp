// A kit line of an origin becomes one line per component: the component's quantity times
// the kit quantity, its own price within the kit and the kit article's two taxes.
#include "dataobjects/VlddmdoctoCorrida.h"

#include "platform/reloj/Reloj.h"
#include "runtime/TDMValdrik.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

#include <QDateTime>

using namespace generacion;

namespace {
}  // namespace

void cDMDocto::desglosaKitEnMovto(cDMMovto& movto, int linea, int, const QString& serie,
                                  int noDocto, const QString& codArt, double cant1, double)
{
    struct Componente {
        QString codArt;
        int almacen;
        double cantidad, pUnitario, tasa1, tasa2;
    };
    std::vector<Componente> componentes;
    FbDatabase& db = consulta(Select).database();
    {
        FbQuery q(db, &transaccion());
        try {
            q.setSQL(
                QStringLiteral("select r.CODIGO, r.CODART, r.ALMACEN, r.CANTIDAD, r.PUNITARIO,\n"
                               "       impto1.impton as Impto1n, impto2.impton as Impto2n\n"
                               "from %1 r\n"
                               "     left outer join %2 a on a.codigo = r.codigo\n"
                               "     left outer join %3 impto1 on impto1.codigo = a.impto1\n"
                               "     left outer join %3 impto2 on impto2.codigo = a.impto2\n"
                               "Where r.codigo = :CodArtMovto")
                    .arg(tabla("PAQUE_"), tabla("ARTIC_"), tabla("IMPTO_")));
            q.paramByName(QStringLiteral("CodArtMovto")).setString(codArt);
            q.open();
            for (; !q.eof(); q.next())
                componentes.push_back({q.fieldByName(QStringLiteral("CODART")).asString(),
                                       q.fieldByName(QStringLiteral("ALMACEN")).asInteger(),
                                       q.fieldByName(QStringLiteral("CANTIDAD")).asDouble(),
                                       q.fieldByName(QStringLiteral("PUNITARIO")).asDouble(),
                                       q.fieldByName(QStringLiteral("Impto1n")).asDouble(),
                                       q.fieldByName(QStringLiteral("Impto2n")).asDouble()});
            q.close();
        } catch (const FbError& e) {
            q.close();
            registraError(e.mensaje(), 2884, QStringLiteral("0"), serie, noDocto);
            return;
        }
    }

    cPNombres propio(unidad());
    cPNombres& nombres = DMValdrik && DMValdrik->pNombres ? *DMValdrik->pNombres : propio;
    const int decimales = instal.decimalesRedondeo;
    for (const Componente& c : componentes) {
        const double costoP = nombres.dameCostoP(c.codArt, c.almacen, 0, false);
        const double costoU = nombres.dameCostoU(c.codArt, false);
        movto.preparaInsert();
        // Nothing of the line written before it may pass into a component line.
        movto.limpiaParametros();
        const auto p = [&movto](const char* n) -> FbParam& {
            return movto.ParamByName(QLatin1String(n));
        };
        p("SERIE").setString(serie.isEmpty() ? QStringLiteral(" ") : serie);
        p("NODOCTO").setInteger(noDocto);
        p("LOTE").setInteger(0);
        p("ALMCEN").setInteger(c.almacen);
        p("LINEA").setInteger(linea++);
        p("CODART").setString(c.codArt);
        const double cantidad = Redondea(c.cantidad * cant1, decimales);
        p("CANT1").setDouble(cantidad);
        p("CANT2").setDouble(0);
        p("DIVISA").setInteger(0);
        p("PDESCTO").setDouble(0);
        p("TCAMBIO").setDouble(1);
        double pUnit = 0, monto = 0, impto1 = 0, impto2 = 0, pImpto1 = 0, pImpto2 = 0;
        if (c.pUnitario != 0) {
            pUnit = c.pUnitario;
            monto = Redondea(c.pUnitario * cantidad, decimales);
            impto1 = c.tasa1 != 0 ? Redondea(0.01 * c.tasa1 * monto, decimales) : 0;
            impto2 = c.tasa2 != 0 ? Redondea(0.01 * c.tasa2 * monto, decimales) : 0;
            pImpto1 = c.tasa1;
            pImpto2 = c.tasa2;
        }
        p("PUNIT").setDouble(pUnit);
        p("MONTO").setDouble(monto);
        p("IDESCTO").setDouble(0);
        p("IMPTO1").setDouble(impto1);
        p("PIMPTO1").setDouble(pImpto1);
        p("IMPTO2").setDouble(impto2);
        p("PIMPTO2").setDouble(pImpto2);
        p("COSTOP").setDouble(costoP);
        p("COSTOU").setDouble(costoU);
        p("MUSUARIO").setString(UsuarioActual.left(20));
        p("MFECHA").setDateTime(reloj::ahora());
        movto.ExecSQL();
    }
}
