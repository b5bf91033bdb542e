#include "dataobjects/Vlddmccsdo.h"

#include "runtime/TDMValdrik.h"
#include "runtime/TextosNombrados.h"
#include "runtime/Vldlog.h"
#include "runtime/Vldrutinas.h"
#include "schemaupgrade/InstalaProcedimientos.h"
#include "settings/Vldinsta.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// A parameter inside arithmetic: typed, so that the engine can describe it.
QString d(const char* parametro)
{
    return QStringLiteral("cast(:%1 as double precision)").arg(QLatin1String(parametro));
}

}  // namespace

cDMCCSdo::cDMCCSdo(FbQuery& consulta, const QString& texto) : cDMCCSdo(consulta, &instal, texto) {}

cDMCCSdo::cDMCCSdo(FbQuery& consulta, Instalacion* instalacion, const QString&)
    : cDMGeneral(consulta)
{
    setInstalacion(instalacion);
}

cDMCCSdo::cDMCCSdo(UnidadTrabajo& unidad, Instalacion* instalacion) : cDMGeneral(unidad)
{
    setInstalacion(instalacion);
}

void cDMCCSdo::preparaInsert()
{
    prepara(Insert,
            QStringLiteral("insert into %1 (CLIENTE, FACTURA, PLAZO, TIPO, FECHA, "
                           "FECVTO, TIPODOC, NODOCTO, "
                           "SERIE, REFERENCIA, OBSERVACIONES, IMPORTE, CARGOS, "
                           "ABONOS, SALDO, DIVISA, "
                           "TCAMBIO, MNIMPORTE, MNCARGOS, MNABONOS, MNSALDO, "
                           "FECULTC, MULTCGO, FECULTA, "
                           "MULTABO, DLLIMPORTE, DLLCARGOS, DLLABONOS, DLLSALDO)\n"
                           "values (:CLIENTE, :FACTURA, :PLAZO, :TIPO, :FECHA, "
                           ":FECVTO, :TIPODOC, :NODOCTO, "
                           ":SERIE, :REFERENCIA, :OBSERVACIONES, :IMPORTE, :CARGOS, "
                           ":ABONOS, %2 - %3, "
                           ":DIVISA, :TCAMBIO, %4 * %5, %4 * %2, %4 * %3, %4 * %2 - "
                           "%4 * %3, :FECULTC, "
                           ":MULTCGO, :FECULTA, :MULTABO, :DLLIMPORTE, :DLLCARGOS, "
                           ":DLLABONOS, :DLLSALDO)")
                .arg(tabla("CCSDO_"), d("CARGOS"), d("ABONOS"), d("TCAMBIO"), d("IMPORTE")));
}

void cDMCCSdo::preparaUpdate()
{
    prepara(Update,
            QStringLiteral("update %1 set CARGOS = coalesce(CARGOS, 0) + %2, "
                           "ABONOS = coalesce(ABONOS, 0) + %3, SALDO = coalesce(SALDO, 0) + %2 "
                           "- %3, "
                           "TCAMBIO = :TCAMBIO, MNCARGOS = coalesce(MNCARGOS, 0) + %4 * %2, "
                           "MNABONOS = coalesce(MNABONOS, 0) + %4 * %3, "
                           "MNSALDO = coalesce(MNSALDO, 0) + %4 * %2 - %4 * %3, FECULTC = "
                           ":FECULTC, "
                           "MULTCGO = :MULTCGO, FECULTA = :FECULTA, MULTABO = :MULTABO, "
                           "DLLCARGOS = coalesce(DLLCARGOS, 0) + %5, "
                           "DLLABONOS = coalesce(DLLABONOS, 0) + %6, "
                           "DLLSALDO = coalesce(DLLSALDO, 0) + %5 - %6\n"
                           "where CLIENTE = :CLIENTE and FACTURA = :FACTURA and PLAZO = :PLAZO")
                .arg(tabla("CCSDO_"), d("CARGOS"), d("ABONOS"), d("TCAMBIO"), d("DLLCARGOS"),
                     d("DLLABONOS")));
}

void cDMCCSdo::preparaDelete()
{
    prepara(Delete, QStringLiteral("delete from %1\nwhere CLIENTE = :CLIENTE and "
                                   "FACTURA = :FACTURA and PLAZO = :PLAZO")
                        .arg(tabla("CCSDO_")));
}

void cDMCCSdo::preparaSelect()
{
    prepara(Select, QStringLiteral("select * from %1\nwhere CLIENTE = :CLIENTE and "
                                   "FACTURA = :FACTURA and PLAZO = :PLAZO")
                        .arg(tabla("CCSDO_")));
}

bool cDMCCSdo::existe(int cliente, const QString& factura, int plazo, bool carga)
{
    preparaSelect();
    ParamByName(QStringLiteral("CLIENTE")).setInteger(cliente);
    ParamByName(QStringLiteral("FACTURA")).setString(factura);
    ParamByName(QStringLiteral("PLAZO")).setInteger(plazo);
    Open();
    const bool hay = GetActive() && !GetEof();
    if (carga) {
        fecUltC = hay ? FieldByName(QStringLiteral("FECULTC")).asInteger() : 0;
        mUltCgo = hay ? FieldByName(QStringLiteral("MULTCGO")).asDouble() : 0;
        fecUltA = hay ? FieldByName(QStringLiteral("FECULTA")).asInteger() : 0;
        mUltAbo = hay ? FieldByName(QStringLiteral("MULTABO")).asDouble() : 0;
    }
    return hay;
}

bool cDMCCSdo::existeSaldo(int cliente, const QString& factura, int plazo)
{
    return existe(cliente, factura, plazo, true);
}

bool cDMCCSdo::existeSaldo(int cliente, const wchar_t* factura, int plazo)
{
    return existe(cliente, factura ? QString::fromWCharArray(factura) : QString(), plazo, false);
}

double cDMCCSdo::dameTCambioV(int fecha)
{
    // A rate that could not be read raises: 1 stands only for a day without a rate.
    FbQuery& q = consulta(Auxiliar);
    double tc = 0;
    q.close();
    q.setSQL(QStringLiteral("select TCambioV from %1 where Fecha = :FECHA").arg(tabla("DOLAR_")));
    q.paramByName(QStringLiteral("FECHA")).setInteger(fecha);
    q.open();
    if (!q.eof()) tc = q.fieldByName(QStringLiteral("TCAMBIOV")).asDouble();
    q.close();
    return tc == 0 ? 1.0 : tc;
}

void cDMCCSdo::ultimos(bool cargo, double importe, int fecha)
{
    if (cargo) {
        ParamByName(QStringLiteral("FECULTC")).setInteger(std::max(fecUltC, fecha));
        ParamByName(QStringLiteral("MULTCGO")).setDouble(fecUltC < fecha ? importe : mUltCgo);
        ParamByName(QStringLiteral("FECULTA")).setInteger(fecUltA);
        ParamByName(QStringLiteral("MULTABO")).setDouble(mUltAbo);
    } else {
        ParamByName(QStringLiteral("FECULTC")).setInteger(fecUltC);
        ParamByName(QStringLiteral("MULTCGO")).setDouble(mUltCgo);
        ParamByName(QStringLiteral("FECULTA")).setInteger(std::max(fecUltA, fecha));
        ParamByName(QStringLiteral("MULTABO")).setDouble(fecUltA < fecha ? importe : mUltAbo);
    }
}

void cDMCCSdo::updateSaldo(int cliente, const QString& factura, int plazo, double importe,
                           double tCambio, const QString& cargoAbono, int fecha)
{
    if (tCambio == 0) tCambio = 1;
    const double tcDll = dameTCambioV(fecha);
    const bool cargo = cargoAbono.toUpper() == QLatin1String("C");

    preparaUpdate();
    ParamByName(QStringLiteral("CLIENTE")).setInteger(cliente);
    ParamByName(QStringLiteral("FACTURA")).setString(factura);
    ParamByName(QStringLiteral("PLAZO")).setInteger(plazo);
    ParamByName(QStringLiteral("TCAMBIO")).setDouble(tCambio);
    ParamByName(QStringLiteral("CARGOS")).setDouble(cargo ? importe : 0);
    ParamByName(QStringLiteral("ABONOS")).setDouble(cargo ? 0 : importe);
    ultimos(cargo, importe, fecha);
    const double dll = importe * tCambio / tcDll;
    ParamByName(QStringLiteral("DLLCARGOS")).setDouble(cargo ? dll : 0);
    ParamByName(QStringLiteral("DLLABONOS")).setDouble(cargo ? 0 : dll);
    ExecSQL();
}

void cDMCCSdo::insertSaldo(const QString& referencia, int fecha, int cliente,
                           const QString& factura, int plazo, int fecVto, int tipo, double importe,
                           double tCambio, const QString& observaciones, const QString& cargoAbono,
                           int tipoDoc, int noDocto, const QString& serie)
{
    if (tCambio == 0) tCambio = 1;
    const double tcDll = dameTCambioV(fecha);
    const bool cargo = cargoAbono.toUpper() == QLatin1String("C");

    preparaInsert();
    ParamByName(QStringLiteral("CLIENTE")).setInteger(cliente);
    ParamByName(QStringLiteral("FACTURA")).setString(factura);
    ParamByName(QStringLiteral("PLAZO")).setInteger(plazo);
    ParamByName(QStringLiteral("TIPO")).setInteger(tipo);
    ParamByName(QStringLiteral("FECHA")).setInteger(fecha);
    ParamByName(QStringLiteral("FECVTO")).setInteger(fecVto);
    ParamByName(QStringLiteral("TIPODOC")).setInteger(tipoDoc);
    ParamByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
    ParamByName(QStringLiteral("SERIE")).setString(serie);
    ParamByName(QStringLiteral("REFERENCIA")).setString(referencia);
    ParamByName(QStringLiteral("OBSERVACIONES")).setString(observaciones.left(80));
    ParamByName(QStringLiteral("TCAMBIO")).setDouble(tCambio);
    ParamByName(QStringLiteral("IMPORTE")).setDouble(importe);
    ParamByName(QStringLiteral("CARGOS")).setDouble(cargo ? importe : 0);
    ParamByName(QStringLiteral("ABONOS")).setDouble(cargo ? 0 : importe);
    ParamByName(QStringLiteral("DIVISA")).setInteger(0);
    ultimos(cargo, importe, fecha);
    const double dll = importe * tCambio / tcDll;
    const double dllCargos = cargo ? dll : 0;
    const double dllAbonos = cargo ? 0 : dll;
    ParamByName(QStringLiteral("DLLIMPORTE")).setDouble(dll);
    ParamByName(QStringLiteral("DLLCARGOS")).setDouble(dllCargos);
    ParamByName(QStringLiteral("DLLABONOS")).setDouble(dllAbonos);
    ParamByName(QStringLiteral("DLLSALDO")).setDouble(dllCargos - dllAbonos);
    ExecSQL();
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
