#include "dataobjects/Vlddmccsdo.h"

#include "runtime/TDMValdrik.h"
#include "runtime/TextosNombrados.h"
#include "runtime/Vldlog.h"
#include "runtime/Vldrutinas.h"
#include "schemaupgrade/InstalaProcedimientos.h"
#include "settings/Vldinsta.h"

#include <QRegularExpression>

namespace {
constexpr char kTabla[] = "CCSDO_";
}

cDMCCSdo::cDMCCSdo(FbQuery& consulta, const QString& texto) : cDMCCSdo(consulta, &instal, texto) {}

cDMCCSdo::cDMCCSdo(FbQuery& consulta, Instalacion* instalacion, const QString&)
    : cDMSaldos(consulta, {kTabla, true})
{
    setInstalacion(instalacion);
}

cDMCCSdo::cDMCCSdo(UnidadTrabajo& unidad, Instalacion* instalacion)
    : cDMSaldos(unidad, {kTabla, true})
{
    setInstalacion(instalacion);
}

bool cDMCCSdo::existeSaldo(int cliente, const QString& factura, int plazo)
{
    return existe(cliente, factura, plazo, true);
}

bool cDMCCSdo::existeSaldo(int cliente, const wchar_t* factura, int plazo)
{
    return existe(cliente, factura ? QString::fromWCharArray(factura) : QString(), plazo, false);
}

void cDMCCSdo::procAplMovtos(const QString& referencia, int fecha, int cliente,
                             const QString& factura, int plazo, int fecVto, int tipo,
                             double importe, double tCambio, const QString& observaciones,
                             const QString& cargoAbono, int tipoDoc, int noDocto,
                             const QString& serie)
{
    // The name goes into the statement; it must be a plain procedure name.
    static const QRegularExpression nombreValido(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    if (!nombreValido.match(nombreAplMov).hasMatch())
        throw FbError(QStringLiteral("Nombre de procedimiento no válido: '%1'").arg(nombreAplMov));

    FbQuery& q = consulta(Auxiliar);
    q.close();
    q.setSQL(QStringLiteral("execute procedure %1(:REFERENCIA, :FECHA, :CLIENTE, :TIPO, "
                            ":FACTURA, :PLAZO, :FECVTO, :OBSERV, :IMPORTE, :DIVISA, :TCAMBIO, "
                            ":TIPODOC, :SERIE, :NODOCTO, :CARGOABONO, :FILE_DOLAR, "
                            ":FILE_CCSALDO)")
                 .arg(nombreAplMov));
    q.paramByName(QStringLiteral("REFERENCIA")).setString(referencia.trimmed().toUpper());
    q.paramByName(QStringLiteral("FECHA")).setInteger(fecha);
    q.paramByName(QStringLiteral("CLIENTE")).setInteger(cliente);
    q.paramByName(QStringLiteral("TIPO")).setInteger(tipo);
    q.paramByName(QStringLiteral("FACTURA")).setString(factura.trimmed().toUpper());
    q.paramByName(QStringLiteral("PLAZO")).setInteger(plazo);
    q.paramByName(QStringLiteral("FECVTO")).setInteger(fecVto);
    // The procedure takes 80 characters of remarks; a longer text would refuse
    // the call.
    q.paramByName(QStringLiteral("OBSERV"))
        .setString(strnochr(observaciones, QLatin1Char('\'')).left(80));
    q.paramByName(QStringLiteral("IMPORTE")).setDouble(importe);
    q.paramByName(QStringLiteral("DIVISA")).setInteger(0);
    q.paramByName(QStringLiteral("TCAMBIO")).setDouble(tCambio);
    q.paramByName(QStringLiteral("TIPODOC")).setInteger(tipoDoc);
    q.paramByName(QStringLiteral("SERIE")).setString(serie.trimmed().toUpper());
    q.paramByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
    q.paramByName(QStringLiteral("CARGOABONO")).setString(cargoAbono);
    q.paramByName(QStringLiteral("FILE_DOLAR")).setString(tabla("DOLAR_"));
    q.paramByName(QStringLiteral("FILE_CCSALDO")).setString(tabla("CCSDO_"));

    try {
        // Another workstation changing (or creating) the same balance meanwhile is
        // waited for and the movement applied again on what that one left.
        unidad().ejecuta([&q] { q.execute(); });
    } catch (const FbError& e) {
        registra(e.mensaje(), QStringLiteral("VldDMCCSdo"), 1, q.sql(), tipoDoc, serie, noDocto);
        if (unidad().propia()) unidad().deshace();
        throw;
    }
    Commit();
}

void cDMCCSdo::cargaProcedures()
{
    auto texto = [](const QString& nombre) -> QString {
        if (DMValdrik) return DMValdrik->textoNombrado(nombre);
        const QString buscado = nombre.toUpper();
        QString encontrado;
        for (const auto& [n, t] : textosNombrados::todos())
            if (n.toUpper() == buscado) encontrado = t;
        return encontrado;
    };
    forzaCommit();
    procedimientos::instala(baseDatos(), procedimientos::cartera(), texto,
                            DMValdrik ? DMValdrik->logActividad : nullptr);
}
