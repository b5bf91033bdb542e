#include "dialogs/TDalven.h"

#include "platform/db/FbDatabase.h"
#include "platform/ini/IniFile.h"
#include "platform/reloj/Reloj.h"
#include "runtime/TDMValdrik.h"
#include "runtime/UnidadTrabajo.h"
#include "settings/Vldinsta.h"

#include <QRegularExpression>

TDalven* dalven = nullptr;

namespace {

const char* const kFuente = "TDalven";

QString tablaDe(const QString& archivoNomina)
{
    const QString parte =
        IniFile(archivoNomina).ReadString(QStringLiteral("Vqx"), QStringLiteral("arRepet"), QStringLiteral("REPETITIVOS")).trimmed();
    // The name goes into the statements as it is: a plain identifier or nothing.
    static const QRegularExpression valido(QStringLiteral("^[A-Za-z0-9_$]{1,50}$"));
    return valido.match(parte).hasMatch() ? QStringLiteral("Vqx_REPET_") + parte : QString();
}

}  // namespace

TDalven::TDalven() : TDalven(*DMValdrik->IBBasesD1, instal.NominaIni) {}

TDalven::TDalven(FbDatabase& baseDatos, const QString& archivoNomina) : db_(&baseDatos), tabla_(tablaDe(archivoNomina))
{
    if (tabla_.isEmpty())
        registra(QStringLiteral("El nombre de la tabla de repetitivos de la nómina no es válido"), __LINE__,
                 archivoNomina);
}

TDalven::~TDalven() = default;

void TDalven::registra(const QString& mensaje, int linea, const QString& datos) const
{
    ContextoDatos::de(*db_).registra(mensaje, QLatin1String(kFuente), linea, datos);
}

long TDalven::siguiente(FbTransaction& tr, long empleado, long concepto)
{
    FbQuery q(*db_, &tr);
    q.setSQL(QStringLiteral("select max(CODIGO) from %1 where HISTEMP = :emp and CONCCOD = :conc").arg(tabla_));
    q.paramByName(QStringLiteral("emp")).set(static_cast<qint64>(empleado));
    q.paramByName(QStringLiteral("conc")).set(static_cast<qint64>(concepto));
    q.open();
    const long n = q.eof() || q.field(0).isNull() ? 0 : q.field(0).asInteger();
    q.close();
    return n + 1;
}

bool TDalven::busca(FbTransaction& tr, const QString& cxcRef, long noDocto, const QString& serie, long tipo)
{
    FbQuery q(*db_, &tr);
    q.setSQL(QStringLiteral("select CODIGO, SDOORIG, SALDO from %1 where CXCREF = :ref or (VLDNODOCTO = :nodocto "
                            "and VLDSERIE = :serie and VLDTIPO = :tipo)")
                 .arg(tabla_));
    q.paramByName(QStringLiteral("ref")).set(cxcRef);
    q.paramByName(QStringLiteral("nodocto")).set(static_cast<qint64>(noDocto));
    q.paramByName(QStringLiteral("serie")).set(serie);
    q.paramByName(QStringLiteral("tipo")).set(static_cast<qint64>(tipo));
    q.open();
    const bool hay = !q.eof();
    if (hay) {
        codigo_ = q.fieldByName(QStringLiteral("CODIGO")).asInteger();
        sdoOrig_ = q.fieldByName(QStringLiteral("SDOORIG")).asDouble();
        saldo_ = q.fieldByName(QStringLiteral("SALDO")).asDouble();
    }
    q.close();
    return hay;
}

long TDalven::obtieneRepet(long empleado, long concepto)
{
    if (tabla_.isEmpty()) return 0;
    try {
        FbTransaction tr(*db_, FbTransaction::Modo::SoloLectura);
        const long n = siguiente(tr, empleado, concepto);
        tr.commit();
        return n;
    } catch (const FbError& e) {
        registra(e.mensaje(), __LINE__, QStringLiteral("Empleado %1, concepto %2").arg(empleado).arg(concepto));
        return 0;
    }
}

bool TDalven::buscaDocto(const QString& cxcRef, long noDocto, const QString& serie, long tipo)
{
    if (tabla_.isEmpty()) return false;
    try {
        FbTransaction tr(*db_, FbTransaction::Modo::SoloLectura);
        const bool hay = busca(tr, cxcRef, noDocto, serie, tipo);
        tr.commit();
        return hay;
    } catch (const FbError& e) {
        registra(e.mensaje(), __LINE__, cxcRef);
        return false;
    }
}

int TDalven::agregaRepet(long empleado, long concepto, double saldo, long fecEmision, long fecVigente, double importe,
                         const QString& formula, const QString& cxcRef, long noDocto, const QString& serie, long tipo)
{
    if (tabla_.isEmpty()) return 0;
    const QString datos = QStringLiteral("Empleado %1, concepto %2, %3").arg(empleado).arg(concepto).arg(cxcRef);
    try {
        // Reading the number, finding the document and writing are one unit: a read that
        // fails writes nothing rather than a deduction numbered 0 or a second row of
        // the same document.
        UnidadTrabajo u(*db_);
        const long siguienteNo = siguiente(u.transaccion(), empleado, concepto);
        const bool existe = busca(u.transaccion(), cxcRef, noDocto, serie, tipo);
        FbQuery q(*db_, &u.transaccion());
        if (existe) {
            const double cobrado = sdoOrig_ - saldo_;
            q.setSQL(QStringLiteral("update %1 set BASEOPER = :baseoper, IMPORTE = :importe, SALDO = :saldo, "
                                    "SDOORIG = :sdoorig, FORMULA = :formula, MUSUARIO = :musuario, MFECHA = :mfecha "
                                    "where HISTEMP = :emp and CONCCOD = :conc and CODIGO = :codigo")
                         .arg(tabla_));
            q.paramByName(QStringLiteral("saldo")).set(saldo - cobrado);
            q.paramByName(QStringLiteral("codigo")).set(static_cast<qint64>(codigo_));
        } else {
            q.setSQL(QStringLiteral("insert into %1 (HISTEMP, CONCCOD, CODIGO, BASEOPER, FECEMISION, FECVIGENTE, IMPORTE, "
                                    "SALDO, SDOORIG, FORMULA, CXCREF, VLDNODOCTO, VLDSERIE, VLDTIPO, MUSUARIO, MFECHA) "
                                    "values (:emp, :conc, :codigo, :baseoper, :fecemision, :fecvigente, :importe, "
                                    ":saldo, :sdoorig, :formula, :cxcref, :vldnodocto, :vldserie, :vldtipo, :musuario, "
                                    ":mfecha)")
                         .arg(tabla_));
            q.paramByName(QStringLiteral("codigo")).set(static_cast<qint64>(siguienteNo));
            q.paramByName(QStringLiteral("saldo")).set(saldo);
            q.paramByName(QStringLiteral("fecemision")).set(static_cast<qint64>(fecEmision));
            q.paramByName(QStringLiteral("fecvigente")).set(static_cast<qint64>(fecVigente));
            q.paramByName(QStringLiteral("cxcref")).set(cxcRef);
            q.paramByName(QStringLiteral("vldnodocto")).set(static_cast<qint64>(noDocto));
            q.paramByName(QStringLiteral("vldserie")).set(serie);
            q.paramByName(QStringLiteral("vldtipo")).set(static_cast<qint64>(tipo));
        }
        q.paramByName(QStringLiteral("emp")).set(static_cast<qint64>(empleado));
        q.paramByName(QStringLiteral("conc")).set(static_cast<qint64>(concepto));
        q.paramByName(QStringLiteral("baseoper")).set(importe > 0 ? 3 : 1);
        q.paramByName(QStringLiteral("importe")).set(importe);
        q.paramByName(QStringLiteral("sdoorig")).set(saldo);
        q.paramByName(QStringLiteral("formula")).set(formula);
        q.paramByName(QStringLiteral("musuario")).set(UsuarioActual);
        q.paramByName(QStringLiteral("mfecha")).set(reloj::ahora());
        u.ejecuta([&] { q.execute(); });
        u.commit();
        return 1;
    } catch (const FbError& e) {
        registra(e.mensaje(), __LINE__, datos);
        return 0;
    }
}
