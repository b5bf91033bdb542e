#include "polizas/Polizas.h"

#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "runtime/UnidadTrabajo.h"
#include "settings/Vldinsta.h"

#include <cmath>

namespace {
const QString kFuente = QStringLiteral("ConPolizas3C");
const char* const kNiveles[] = {"CTAMAYOR", "SUBCTA", "SSUBCTA", "SSSUBCTA", "SUBCTA05"};

QString condicionLlave()
{
    return QStringLiteral(" where ClasePol = :CLASEPOL and FechaPol = :FECHAPOL and TipoPol = :TIPOPOL "
                          "and NumPol = :NUMPOL");
}

void asignaLlave(FbQuery& q, const ClavePoliza& k)
{
    q.paramByName(QStringLiteral("CLASEPOL")).setInteger(k.clase);
    q.paramByName(QStringLiteral("FECHAPOL")).setInteger(k.fecha);
    q.paramByName(QStringLiteral("TIPOPOL")).setString(k.tipoBD());
    q.paramByName(QStringLiteral("NUMPOL")).setInteger(k.numero);
}

int entero(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

QString textoError(const std::exception& e)
{
    if (const auto* f = dynamic_cast<const FbError*>(&e)) return f->mensaje();
    if (const auto* c = dynamic_cast<const ErrorContable*>(&e)) return c->mensaje();
    return QString::fromLocal8Bit(e.what());
}

QStringList columnasSaldo()
{
    QStringList c;
    for (const char* s : {"C", "A"}) c << QStringLiteral("PolAp%1").arg(QLatin1String(s));
    for (int p = 1; p <= 12; ++p)
        for (const char* s : {"C", "A"}) c << QStringLiteral("Per%1%2").arg(p, 2, 10, QLatin1Char('0')).arg(QLatin1String(s));
    for (const char* s : {"C", "A"}) c << QStringLiteral("Trasp%1").arg(QLatin1String(s));
    for (const char* s : {"C", "A"}) c << QStringLiteral("Cierr%1").arg(QLatin1String(s));
    return c;
}
}  // namespace

QString ClavePoliza::tipoBD() const
{
    const QString t = tipo.trimmed();
    return t.isEmpty() ? QStringLiteral(" ") : t;
}

QString ClavePoliza::datos() const
{
    return QStringLiteral("Clase:%1  Tipo:'%2'  Numero:%3  Fecha:%4").arg(clase).arg(tipoBD()).arg(numero).arg(fecha);
}

Polizas::Polizas(FbDatabase& db, Instalacion& inst) : db_(db), inst_(inst) {}

QString Polizas::tabla(const char* codigo) const { return inst_.nombreTabla(QLatin1String(codigo)); }

double Polizas::diferencia(const std::vector<RenglonPoliza>& renglones)
{
    double cargos = 0, abonos = 0;
    for (const RenglonPoliza& r : renglones) {
        if (r.cargos == 0)
            abonos += r.abonos;
        else
            cargos += r.cargos;
    }
    return cargos - abonos;
}

bool Polizas::cuadrada(const std::vector<RenglonPoliza>& renglones)
{
    const double d = diferencia(renglones);
    return d >= -0.001 && d <= 0.001;
}

bool Polizas::tipoPermitido(const QString& tipo, const QString& rango)
{
    const QString t = tipo.trimmed();
    return t.isEmpty() || rango.isEmpty() || rango.contains(t);
}

std::optional<PeriodoContable> Polizas::periodoDe(int fecha) const
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select first 1 Codigo, Periodo, FecIni, FecFin from %1 where Periodo > 0 and "
                            "FecIni <= :f and FecFin >= :f order by Codigo, Periodo")
                 .arg(tabla("CONCE_")));
    q.paramByName(QStringLiteral("f")).setInteger(fecha);
    q.open();
    if (q.eof()) return std::nullopt;
    return PeriodoContable{q.field(0).asInteger(), q.field(1).asInteger(), q.field(2).asInteger(),
                           q.field(3).asInteger()};
}

PeriodoContable Polizas::periodoActual() const
{
    PeriodoContable p{inst_.ConEjercicioActual, inst_.ConPeriodoActual, 0, 0};
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select FecIni, FecFin from %1 where Codigo = :e and Periodo = :p").arg(tabla("CONCE_")));
    q.paramByName(QStringLiteral("e")).setInteger(p.ejercicio);
    q.paramByName(QStringLiteral("p")).setInteger(p.periodo);
    q.open();
    if (!q.eof()) {
        p.fecIni = q.field(0).asInteger();
        p.fecFin = q.field(1).asInteger();
    }
    return p;
}

std::pair<int, int> Polizas::proponeNumero(int clase, const QString& tipo) const
{
    const PeriodoContable p = periodoActual();
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select coalesce(max(NumPol), 0), coalesce(max(FechaPol), :FECHAINI) from %1 "
                            "where ClasePol = :CLASEPOL and FechaPol >= :FECHAINI and FechaPol <= :FECHAFIN "
                            "and TipoPol = :TIPOPOL")
                 .arg(tabla("CONPE_")));
    q.paramByName(QStringLiteral("CLASEPOL")).setInteger(clase);
    q.paramByName(QStringLiteral("FECHAINI")).setInteger(p.fecIni);
    q.paramByName(QStringLiteral("FECHAFIN")).setInteger(p.fecFin);
    q.paramByName(QStringLiteral("TIPOPOL")).setString(ClavePoliza{clase, 0, tipo, 0}.tipoBD());
    q.open();
    int fecha = q.field(1).asInteger();
    // A period that is not registered proposes today, as an empty date does elsewhere.
    if (fecha < 10000101) fecha = entero(reloj::hoy());
    return {q.field(0).asInteger() + 1, fecha};
}

PeriodoContable Polizas::periodoObligatorioEn(UnidadTrabajo& u, int fecha) const
{
    FbQuery q(u.baseDatos(), &u.transaccion());
    q.setSQL(QStringLiteral("select first 1 Codigo, Periodo, FecIni, FecFin from %1 where Periodo > 0 and "
                            "FecIni <= :f and FecFin >= :f order by Codigo, Periodo")
                 .arg(tabla("CONCE_")));
    q.paramByName(QStringLiteral("f")).setInteger(fecha);
    q.open();
    if (q.eof())
        throw ErrorPoliza(QStringLiteral("La fecha %1 no está dentro de ningún periodo contable registrado, "
                                         "verifique.")
                              .arg(fecha),
                          QStringLiteral("Fecha fuera de Ejercicio"));
    return PeriodoContable{q.field(0).asInteger(), q.field(1).asInteger(), q.field(2).asInteger(),
                           q.field(3).asInteger()};
}

void Polizas::aplicaEn(UnidadTrabajo& u, const ClavePoliza& clave, int signo) const
{
    const PeriodoContable p = periodoObligatorioEn(u, clave.fecha);
    FbQuery q(u.baseDatos(), &u.transaccion());
    q.setSQL(QStringLiteral("execute procedure %1(:CLASEPOL, :TIPOPOL, :NUMPOL, :FECHAPOL, :EJERCICIO, :PERIODO, "
                            ":TBLSALDOS, :TBLDETALLE)")
                 .arg(signo > 0 ? QStringLiteral("aplicaPoliza") : QStringLiteral("desaplicaPoliza")));
    asignaLlave(q, clave);
    q.paramByName(QStringLiteral("EJERCICIO")).setInteger(p.ejercicio);
    q.paramByName(QStringLiteral("PERIODO")).setString(QStringLiteral("%1").arg(p.periodo, 2, 10, QLatin1Char('0')));
    q.paramByName(QStringLiteral("TBLSALDOS")).setString(tabla("CONSD_"));
    q.paramByName(QStringLiteral("TBLDETALLE")).setString(tabla("CONP2_"));
    u.ejecuta([&] { q.execute(); });
}

void Polizas::rellenaCerosEn(UnidadTrabajo& u, int ejercicio) const { rellenaCeros(u, tabla("CONSD_"), ejercicio); }

void Polizas::rellenaCeros(UnidadTrabajo& u, const QString& tablaSaldos, int ejercicio)
{
    QStringList asigna, vacias;
    for (const QString& c : columnasSaldo()) {
        asigna << QStringLiteral("%1 = coalesce(%1, 0)").arg(c);
        vacias << QStringLiteral("%1 is null").arg(c);
    }
    FbQuery q(u.baseDatos(), &u.transaccion());
    q.setSQL(QStringLiteral("update %1 set %2 where Ejercicio = :e and (%3)")
                 .arg(tablaSaldos, asigna.join(QStringLiteral(", ")), vacias.join(QStringLiteral(" or "))));
    q.paramByName(QStringLiteral("e")).setInteger(ejercicio);
    u.ejecuta([&] { q.execute(); });
}

void Polizas::validaCuentasEn(UnidadTrabajo& u, const std::vector<RenglonPoliza>& renglones) const
{
    cPNombres nombres(u);
    for (std::size_t i = 0; i < renglones.size(); ++i) {
        const auto& c = renglones[i].cuenta;
        if (c[0] == 0 || !nombres.esUltimoNivel(c[0], c[1], c[2], c[3], c[4]))
            throw ErrorPoliza(QStringLiteral("La cuenta %1-%2-%3-%4-%5 del renglón %6 no es de último nivel, favor "
                                             "de verificar!!")
                                  .arg(c[0])
                                  .arg(c[1])
                                  .arg(c[2])
                                  .arg(c[3])
                                  .arg(c[4])
                                  .arg(i + 1),
                              QStringLiteral("Faltan datos"));
    }
}

void Polizas::escribeRenglonesEn(UnidadTrabajo& u, const ClavePoliza& clave,
                                 const std::vector<RenglonPoliza>& renglones) const
{
    FbQuery q(u.baseDatos(), &u.transaccion());
    q.setSQL(QStringLiteral("INSERT INTO %1 (CLASEPOL, FECHAPOL, TIPOPOL, NUMPOL, RENGLON, CTAMAYOR, SUBCTA, SSUBCTA, "
                            "SSSUBCTA, SUBCTA05, SUBCTA06, SUBCTA07, SUBCTA08, SUBCTA09, SUBCTA10, CONCEPTO, NOCHEQUE, "
                            "TMOVTO, DIVISA, TCAMBIO, IMPORTE, CENCOS, TIPODOCTO, SERIEDOCTO, NODOCTO, MFECHA, "
                            "MUSUARIO, CXREFER, CXCLIPRO, CXTASA, CXIMPORTE, UNIDADES, DLLIMPORTE, DEPTO01, DEPTO02, "
                            "DEPTO03, DEPTO04) VALUES (:CLASEPOL, :FECHAPOL, :TIPOPOL, :NUMPOL, :RENGLON, :CTAMAYOR, "
                            ":SUBCTA, :SSUBCTA, :SSSUBCTA, :SUBCTA05, 0, 0, 0, 0, 0, :CONCEPTO, :NOCHEQUE, :TMOVTO, "
                            ":DIVISA, :TCAMBIO, :IMPORTE, :CENCOS, :TIPODOCTO, :SERIEDOCTO, :NODOCTO, :MFECHA, "
                            ":MUSUARIO, :CXREFER, :CXCLIPRO, :CXTASA, :CXIMPORTE, :UNIDADES, :DLLIMPORTE, :DEPTO01, "
                            ":DEPTO02, :DEPTO03, :DEPTO04)")
                 .arg(tabla("CONP2_")));
    q.prepare();
    int renglon = 0;
    for (const RenglonPoliza& r : renglones) {
        asignaLlave(q, clave);
        q.paramByName(QStringLiteral("RENGLON")).setInteger(renglon);
        for (int i = 0; i < 5; ++i) q.paramByName(QLatin1String(kNiveles[i])).setInteger(r.cuenta[i]);
        q.paramByName(QStringLiteral("CONCEPTO")).setString(r.concepto.trimmed());
        q.paramByName(QStringLiteral("NOCHEQUE")).setString(r.noCheque.trimmed());
        const bool cargo = r.cargos != 0;
        q.paramByName(QStringLiteral("TMOVTO")).setInteger(cargo ? 0 : 1);
        q.paramByName(QStringLiteral("DIVISA")).setInteger(r.divisa);
        q.paramByName(QStringLiteral("TCAMBIO")).setDouble(r.tCambio == 0 ? 1.0 : r.tCambio);
        q.paramByName(QStringLiteral("IMPORTE")).setDouble(cargo ? r.cargos : r.abonos);
        q.paramByName(QStringLiteral("CENCOS")).setInteger(r.cenCos);
        q.paramByName(QStringLiteral("TIPODOCTO")).setInteger(r.tipoDocto);
        q.paramByName(QStringLiteral("SERIEDOCTO")).setString(r.serieDocto);
        q.paramByName(QStringLiteral("NODOCTO")).setInteger(r.noDocto);
        q.paramByName(QStringLiteral("MFECHA")).setDateTime(reloj::ahora());
        q.paramByName(QStringLiteral("MUSUARIO")).setString(UsuarioActual.left(20));
        q.paramByName(QStringLiteral("CXREFER")).setString(r.cxRefer);
        q.paramByName(QStringLiteral("CXCLIPRO")).setInteger(r.cxCliPro);
        q.paramByName(QStringLiteral("CXTASA")).setDouble(r.cxTasa);
        q.paramByName(QStringLiteral("CXIMPORTE")).setDouble(r.cxImporte);
        q.paramByName(QStringLiteral("UNIDADES")).setDouble(r.unidades);
        q.paramByName(QStringLiteral("DLLIMPORTE")).setDouble(cargo ? r.dllCargos : r.dllAbonos);
        for (int i = 0; i < 4; ++i)
            q.paramByName(QStringLiteral("DEPTO%1").arg(i + 1, 2, 10, QLatin1Char('0'))).setInteger(r.deptos[i]);
        try {
            u.ejecuta([&] { q.execute(); });
        } catch (const FbError& e) {
            throw ErrorPoliza(QStringLiteral("No se pudo guardar el renglón %1 de la póliza: %2")
                                  .arg(renglon + 1)
                                  .arg(e.mensaje()),
                              QStringLiteral("Guardando movimiento de Poliza"));
        }
        ++renglon;
    }
}

void Polizas::bloqueaTipoEn(UnidadTrabajo& u, const QString& tipo) const
{
    // The type's catalogue row is the lock of its numbering: two workstations numbering
    // the same type wait for each other here, and the second one then sees the first's
    // header. A type used before it was catalogued gets its row, without a name.
    u.ejecuta(
        [&] {
            FbQuery q(u.baseDatos(), &u.transaccion());
            q.setSQL(QStringLiteral("update %1 set Codigo = Codigo where Codigo = :t").arg(tabla("CTPDE_")));
            q.paramByName(QStringLiteral("t")).setString(tipo);
            q.execute();
            if (q.rowsAffected() > 0) return;
            q.setSQL(QStringLiteral("insert into %1 (Codigo) values (:t)").arg(tabla("CTPDE_")));
            q.paramByName(QStringLiteral("t")).setString(tipo);
            q.execute();
        },
        true);
}

bool Polizas::existe(const ClavePoliza& clave) const
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select count(*) from %1").arg(tabla("CONPE_")) + condicionLlave());
    asignaLlave(q, clave);
    q.open();
    return q.field(0).asInteger() > 0;
}

bool Polizas::tieneRenglones(const ClavePoliza& clave) const
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select count(*) from %1").arg(tabla("CONP2_")) + condicionLlave());
    asignaLlave(q, clave);
    q.open();
    return q.field(0).asInteger() > 0;
}

EncabezadoPoliza Polizas::encabezado(const ClavePoliza& clave) const
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select Concepto, Conciliada, FecConcil from %1").arg(tabla("CONPE_")) + condicionLlave());
    asignaLlave(q, clave);
    q.open();
    EncabezadoPoliza e;
    if (!q.eof()) {
        e.concepto = q.field(0).asString().trimmed();
        e.conciliada = q.field(1).asInteger();
        e.fecConcil = q.field(2).asInteger();
    }
    return e;
}

std::vector<RenglonPoliza> Polizas::renglones(const ClavePoliza& clave) const
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select pd.Renglon, pd.CtaMayor, pd.SubCta, pd.SSubCta, pd.SSSubCta, pd.SubCta05, "
                            "pd.TMovto, pd.Concepto, pd.Divisa, pd.CenCos, pd.TCambio, "
                            "cast(pd.Importe as numeric(15,2)), cast(pd.DllImporte as numeric(15,2)), pd.TipoDocto, "
                            "pd.SerieDocto, pd.NoDocto, pd.CxRefer, pd.CxCliPro, pd.CxTasa, pd.CxImporte, "
                            "pd.CxFecha, pd.CxFecVto, pd.Unidades, pd.NoCheque, pd.Depto01, pd.Depto02, pd.Depto03, "
                            "pd.Depto04, (select count(*) from %2 c where c.ClasePol = pd.ClasePol and "
                            "c.TipoPol = pd.TipoPol and c.NumPol = pd.NumPol and c.FechaPol = pd.FechaPol and "
                            "c.Renglon = pd.Renglon) from %1 pd where pd.ClasePol = :CLASEPOL and "
                            "pd.FechaPol = :FECHAPOL and pd.TipoPol = :TIPOPOL and pd.NumPol = :NUMPOL "
                            "order by pd.Renglon")
                 .arg(tabla("CONP2_"), tabla("CECOM_")));
    asignaLlave(q, clave);
    std::vector<RenglonPoliza> r;
    for (q.open(); !q.eof(); q.next()) {
        RenglonPoliza l;
        l.renglon = q.field(0).asInteger();
        for (int i = 0; i < 5; ++i) l.cuenta[i] = q.field(1 + i).asInteger();
        const bool abono = q.field(6).asInteger() != 0;
        l.tMovto = abono ? QStringLiteral("H") : QStringLiteral("D");
        l.concepto = q.field(7).asString().trimmed();
        l.divisa = q.field(8).asInteger();
        l.cenCos = q.field(9).asInteger();
        l.tCambio = q.field(10).asDouble();
        (abono ? l.abonos : l.cargos) = q.field(11).asDouble();
        (abono ? l.dllAbonos : l.dllCargos) = q.field(12).asDouble();
        l.tipoDocto = q.field(13).asInteger();
        l.serieDocto = q.field(14).asString().trimmed();
        if (l.serieDocto.isEmpty()) l.serieDocto = QStringLiteral(" ");
        l.noDocto = q.field(15).asInteger();
        l.cxRefer = q.field(16).asString().trimmed();
        l.cxCliPro = q.field(17).asInteger();
        l.cxTasa = q.field(18).asDouble();
        l.cxImporte = q.field(19).asDouble();
        l.cxFecha = q.field(20).asInteger();
        l.cxFecVto = q.field(21).asInteger();
        l.unidades = q.field(22).asDouble();
        l.noCheque = q.field(23).asString().trimmed();
        for (int i = 0; i < 4; ++i) l.deptos[i] = q.field(24 + i).asInteger();
        l.cont = q.field(28).asInteger();
        l.tieneDetalle = 1;
        r.push_back(l);
    }
    return r;
}

bool Polizas::abre(const ClavePoliza& clave, const PermisosPoliza& permisos, EncabezadoPoliza& encabezado,
                   std::vector<RenglonPoliza>& lineas)
{
    if (clave.tipo.trimmed().isEmpty() || clave.numero == 0 || clave.fecha == 0)
        throw ErrorPoliza(QStringLiteral("Atención, debe ingresar todos los campos correctamente, Verifique."),
                          QStringLiteral("Datos invalidos"));
    if (!tipoPermitido(clave.tipo, permisos.rangoTipos))
        throw ErrorPoliza(QStringLiteral("No cuenta con permisos para realizar esta póliza"));
    const PeriodoContable actual = periodoActual();
    if (!permisos.periodosDiferentes && (clave.fecha < actual.fecIni || clave.fecha > actual.fecFin ||
                                         actual.fecIni == 0))
        throw ErrorPoliza(QStringLiteral("No Tiene Permitido Modificar Polizas de Periodos Anteriores"));
    int iniEje = 0, finEje = 0;
    {
        FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
        FbQuery q(db_, &tr);
        q.setSQL(QStringLiteral("select FecIni, FecFin from %1 where Codigo = :e and Periodo = 0").arg(tabla("CONCE_")));
        q.paramByName(QStringLiteral("e")).setInteger(actual.ejercicio);
        q.open();
        if (!q.eof()) {
            iniEje = q.field(0).asInteger();
            finEje = q.field(1).asInteger();
        }
    }
    if (clave.fecha < iniEje || clave.fecha > finEje)
        throw ErrorPoliza(QStringLiteral("Atención, la fecha ingresada no esta dentro del Ejercicio Contable, verifique."),
                          QStringLiteral("Fecha fuera de Ejercicio"));
    // An entry whose date no period holds could never reach the balances: it is refused
    // before its header exists rather than at its first save.
    if (!periodoDe(clave.fecha))
        throw ErrorPoliza(QStringLiteral("La fecha %1 no está dentro de ningún periodo contable registrado, verifique.")
                              .arg(clave.fecha),
                          QStringLiteral("Fecha fuera de Ejercicio"));
    if (!permisos.fechaPermitida)
        throw ErrorPoliza(QStringLiteral("NO TIENE AUTORIZACION para modificar\nDocumentos con fechas anteriores, Gracias!"),
                          QStringLiteral("NO TIENE AUTORIZACION"));

    bool nueva = false;
    if (!existe(clave)) {
        UnidadTrabajo u(ContextoDatos::de(db_, &inst_));
        try {
            // The checks run again under the type's lock, so a second workstation typing
            // the same key meanwhile meets the first one's header, never a duplicate.
            bloqueaTipoEn(u, clave.tipoBD());
            FbQuery q(u.baseDatos(), &u.transaccion());
            q.setSQL(QStringLiteral("select count(*) from %1").arg(tabla("CONPE_")) + condicionLlave());
            asignaLlave(q, clave);
            q.open();
            if (q.field(0).asInteger() == 0) {
                q.close();
                if (clave.clase == 0 || clave.clase == 3) {
                    q.setSQL(QStringLiteral("select count(*) from %1 where ClasePol = :c and FechaPol >= :i and "
                                            "FechaPol <= :f")
                                 .arg(tabla("CONPE_")));
                    q.paramByName(QStringLiteral("c")).setInteger(clave.clase);
                    q.paramByName(QStringLiteral("i")).setInteger(iniEje);
                    q.paramByName(QStringLiteral("f")).setInteger(finEje);
                    q.open();
                    if (q.field(0).asInteger() > 0)
                        throw ErrorPoliza(QStringLiteral("Atención, ya se encuentra registrada una poliza de apertura "
                                                         "en el Ejercicio, Verifique."));
                    q.close();
                }
                q.setSQL(QStringLiteral("select count(*) from %1 pe join %2 pr on pr.Periodo > 0 and "
                                        "pr.FecIni <= :FECHA and pr.FecFin >= :FECHA where pe.NumPol = :n and "
                                        "pe.TipoPol = :t and pe.ClasePol = :c and pe.FechaPol between pr.FecIni "
                                        "and pr.FecFin")
                             .arg(tabla("CONPE_"), tabla("CONCE_")));
                q.paramByName(QStringLiteral("FECHA")).setInteger(clave.fecha);
                q.paramByName(QStringLiteral("n")).setInteger(clave.numero);
                q.paramByName(QStringLiteral("t")).setString(clave.tipoBD());
                q.paramByName(QStringLiteral("c")).setInteger(clave.clase);
                q.open();
                if (q.field(0).asInteger() > 0) throw ErrorPoliza(QStringLiteral("El Numero de Poliza ya Existe"));
                q.close();
                q.setSQL(QStringLiteral("INSERT INTO %1 (CLASEPOL, FECHAPOL, NUMPOL, TIPOPOL, SERIEDOCTO) VALUES "
                                        "(:CLASEPOL, :FECHAPOL, :NUMPOL, :TIPOPOL, ' ')")
                             .arg(tabla("CONPE_")));
                asignaLlave(q, clave);
                u.ejecuta([&] { q.execute(); });
                nueva = true;
            }
            u.commit();
        } catch (const ErrorPoliza&) {
            throw;
        } catch (const std::exception& e) {
            u.contexto().registra(QStringLiteral("Error al Crear encabezado de poliza"), kFuente, __LINE__,
                                  clave.datos() + QStringLiteral(" [%1]").arg(textoError(e)));
            throw;
        }
    }
    encabezado = this->encabezado(clave);
    lineas = renglones(clave);
    return nueva;
}

ClavePoliza Polizas::creaNueva(int clase, const QString& tipo, int fecha, const QString& concepto)
{
    UnidadTrabajo u(ContextoDatos::de(db_, &inst_));
    ClavePoliza k{clase, fecha, tipo, 0};
    const PeriodoContable p = periodoObligatorioEn(u, fecha);
    bloqueaTipoEn(u, k.tipoBD());
    FbQuery q(u.baseDatos(), &u.transaccion());
    if (clase == 0 || clase == 3) {
        q.setSQL(QStringLiteral("select count(*) from %1 pe join %2 e on e.Codigo = :e and e.Periodo = 0 where "
                                "pe.ClasePol = :c and pe.FechaPol between e.FecIni and e.FecFin")
                     .arg(tabla("CONPE_"), tabla("CONCE_")));
        q.paramByName(QStringLiteral("e")).setInteger(p.ejercicio);
        q.paramByName(QStringLiteral("c")).setInteger(clase);
        q.open();
        if (q.field(0).asInteger() > 0)
            throw ErrorPoliza(QStringLiteral("Atención, ya se encuentra registrada una poliza de apertura en el "
                                             "Ejercicio, Verifique."));
        q.close();
    }
    q.setSQL(QStringLiteral("select coalesce(max(NumPol), 0) from %1 where ClasePol = :c and TipoPol = :t and "
                            "FechaPol >= :i and FechaPol <= :f")
                 .arg(tabla("CONPE_")));
    q.paramByName(QStringLiteral("c")).setInteger(clase);
    q.paramByName(QStringLiteral("t")).setString(k.tipoBD());
    q.paramByName(QStringLiteral("i")).setInteger(p.fecIni);
    q.paramByName(QStringLiteral("f")).setInteger(p.fecFin);
    q.open();
    k.numero = q.field(0).asInteger() + 1;
    q.close();
    q.setSQL(QStringLiteral("INSERT INTO %1 (CLASEPOL, FECHAPOL, NUMPOL, TIPOPOL, SERIEDOCTO, CONCEPTO, MUSUARIO, "
                            "MFECHA) VALUES (:CLASEPOL, :FECHAPOL, :NUMPOL, :TIPOPOL, ' ', :CONCEPTO, :U, :M)")
                 .arg(tabla("CONPE_")));
    asignaLlave(q, k);
    q.paramByName(QStringLiteral("CONCEPTO")).setString(concepto.trimmed());
    q.paramByName(QStringLiteral("U")).setString(UsuarioActual.left(20));
    q.paramByName(QStringLiteral("M")).setDateTime(reloj::ahora());
    u.ejecuta([&] { q.execute(); });
    u.commit();
    return k;
}

void Polizas::graba(const ClavePoliza& clave, const std::vector<RenglonPoliza>& lineas, bool aceptaDescuadre)
{
    if (!aceptaDescuadre && !cuadrada(lineas))
        throw ErrorPoliza(QStringLiteral("La Poliza Esta Descuadrada"), QStringLiteral("Seguridad"));
    UnidadTrabajo u(ContextoDatos::de(db_, &inst_));
    try {
        const PeriodoContable p = periodoObligatorioEn(u, clave.fecha);
        if (!lineas.empty()) validaCuentasEn(u, lineas);
        aplicaEn(u, clave, -1);
        FbQuery q(u.baseDatos(), &u.transaccion());
        q.setSQL(QStringLiteral("delete from %1").arg(tabla("CONP2_")) + condicionLlave());
        asignaLlave(q, clave);
        u.ejecuta([&] { q.execute(); });
        if (lineas.empty()) {
            q.setSQL(QStringLiteral("delete from %1").arg(tabla("CONPE_")) + condicionLlave());
            asignaLlave(q, clave);
            u.ejecuta([&] { q.execute(); });
        } else {
            // Lines never stay without their header, even when another workstation removed
            // it while this one was capturing.
            q.setSQL(QStringLiteral("select count(*) from %1").arg(tabla("CONPE_")) + condicionLlave());
            asignaLlave(q, clave);
            q.open();
            const bool hayEncabezado = q.field(0).asInteger() > 0;
            q.close();
            if (!hayEncabezado) {
                q.setSQL(QStringLiteral("INSERT INTO %1 (CLASEPOL, FECHAPOL, NUMPOL, TIPOPOL, SERIEDOCTO) VALUES "
                                        "(:CLASEPOL, :FECHAPOL, :NUMPOL, :TIPOPOL, ' ')")
                             .arg(tabla("CONPE_")));
                asignaLlave(q, clave);
                u.ejecuta([&] { q.execute(); });
            }
            escribeRenglonesEn(u, clave, lineas);
            aplicaEn(u, clave, 1);
        }
        rellenaCerosEn(u, p.ejercicio);
        u.commit();
    } catch (const std::exception& e) {
        u.deshace();
        u.contexto().registra(QStringLiteral("Guardando Poliza"), kFuente, __LINE__,
                              clave.datos() + QStringLiteral("  Error: %1").arg(textoError(e)));
        throw;
    }
}

void Polizas::borra(const ClavePoliza& clave)
{
    UnidadTrabajo u(ContextoDatos::de(db_, &inst_));
    const PeriodoContable p = periodoObligatorioEn(u, clave.fecha);
    cPNombres nombres(u);
    nombres.borraConPoliza(clave.clase, clave.fecha, clave.tipoBD(), clave.numero, p.ejercicio, p.periodo);
    rellenaCerosEn(u, p.ejercicio);
    u.commit();
}

void Polizas::borraVacia(const ClavePoliza& clave)
{
    UnidadTrabajo u(ContextoDatos::de(db_, &inst_));
    FbQuery q(u.baseDatos(), &u.transaccion());
    q.setSQL(QStringLiteral("select count(*) from %1").arg(tabla("CONP2_")) + condicionLlave());
    asignaLlave(q, clave);
    q.open();
    if (q.field(0).asInteger() > 0) return;  // lines were stored meanwhile: it is no longer empty
    q.close();
    for (const char* t : {"CONPE_", "POLOR_"}) {
        q.setSQL(QStringLiteral("delete from %1").arg(tabla(t)) + condicionLlave());
        asignaLlave(q, clave);
        u.ejecuta([&] { q.execute(); });
    }
    u.commit();
}

void Polizas::cambiaLlave(const ClavePoliza& anterior, const ClavePoliza& nuevaDada,
                          const std::vector<RenglonPoliza>& lineas, int conciliada, int fecConcil)
{
    ClavePoliza nueva = nuevaDada;
    nueva.clase = anterior.clase;  // the class of an entry never changes
    if (existe(nueva))
        throw ErrorPoliza(QStringLiteral("La Poliza Seleccionada ya Existe, Verifique!"), QStringLiteral("Seguridad"));
    UnidadTrabajo u(ContextoDatos::de(db_, &inst_));
    try {
        const PeriodoContable pAnterior = periodoObligatorioEn(u, anterior.fecha);
        const PeriodoContable pNueva = periodoObligatorioEn(u, nueva.fecha);
        if (!lineas.empty()) validaCuentasEn(u, lineas);
        aplicaEn(u, anterior, -1);
        FbQuery q(u.baseDatos(), &u.transaccion());
        q.setSQL(QStringLiteral("delete from %1").arg(tabla("CONP2_")) + condicionLlave());
        asignaLlave(q, anterior);
        u.ejecuta([&] { q.execute(); });
        if (!lineas.empty()) {
            const QString pe = tabla("CONPE_");
            q.setSQL(QStringLiteral("INSERT INTO %1 (CLASEPOL, FECHAPOL, TIPOPOL, NUMPOL, CONCEPTO, BENEFICIARIO, "
                                    "OBSERV, ELABORO, IMPRESO, TIPODOCTO, SERIEDOCTO, NODOCTO, MUSUARIO, MFECHA, "
                                    "IMPORTE, CODBENEF, TIPOBENEF, PAGOPROVE, NOCHEQUE, CTACHEQUE, FACTURAS, "
                                    "CONCILIADA, FECCONCIL, HORCONCIL, REFFACTURAS) "
                                    "SELECT ClasePol, :NFECHA, :NTIPO, :NNUMERO, coalesce(Concepto, ''), "
                                    "coalesce(Beneficiario, ''), Observ, coalesce(Elaboro, 0), coalesce(Impreso, 0), "
                                    "coalesce(TipoDocto, 0), coalesce(SerieDocto, ''), coalesce(NoDocto, 0), :U, :M, "
                                    "coalesce(Importe, 0), coalesce(CodBenef, 0), coalesce(TipoBenef, 0), "
                                    "coalesce(PagoProve, 0), coalesce(NoCheque, ''), coalesce(CtaCheque, ''), "
                                    "coalesce(Facturas, ''), :CONC, :FECC, coalesce(HorConcil, 0), RefFacturas "
                                    "FROM %1")
                         .arg(pe) +
                     condicionLlave());
            asignaLlave(q, anterior);
            q.paramByName(QStringLiteral("NFECHA")).setInteger(nueva.fecha);
            // The header is found by the same key as its lines: an empty type is one blank.
            q.paramByName(QStringLiteral("NTIPO")).setString(nueva.tipoBD());
            q.paramByName(QStringLiteral("NNUMERO")).setInteger(nueva.numero);
            q.paramByName(QStringLiteral("U")).setString(UsuarioActual.left(20));
            q.paramByName(QStringLiteral("M")).setDateTime(reloj::ahora());
            q.paramByName(QStringLiteral("CONC")).setInteger(conciliada ? 1 : 0);
            q.paramByName(QStringLiteral("FECC")).setInteger(conciliada ? fecConcil : 0);
            u.ejecuta([&] { q.execute(); });
        }
        q.setSQL(QStringLiteral("delete from %1").arg(tabla("CONPE_")) + condicionLlave());
        asignaLlave(q, anterior);
        u.ejecuta([&] { q.execute(); });
        if (!lineas.empty()) {
            escribeRenglonesEn(u, nueva, lineas);
            aplicaEn(u, nueva, 1);
        }
        // The electronic-accounting rows follow the entry; its origin links keep the old key.
        for (const char* t : {"CECOM_", "CECHE_", "CETRA_", "CECOE_", "CEOMP_", "CONPE_", "CONP2_", "CEPCO_"}) {
            q.setSQL(QStringLiteral("update %1 set FechaPol = :NFECHA, TipoPol = :NTIPO, NumPol = :NNUMERO")
                         .arg(tabla(t)) +
                     condicionLlave());
            asignaLlave(q, anterior);
            q.paramByName(QStringLiteral("NFECHA")).setInteger(nueva.fecha);
            q.paramByName(QStringLiteral("NTIPO")).setString(nueva.tipoBD());
            q.paramByName(QStringLiteral("NNUMERO")).setInteger(nueva.numero);
            u.ejecuta([&] { q.execute(); });
        }
        rellenaCerosEn(u, pAnterior.ejercicio);
        if (pNueva.ejercicio != pAnterior.ejercicio) rellenaCerosEn(u, pNueva.ejercicio);
        u.commit();
    } catch (const ErrorPoliza&) {
        throw;
    } catch (const std::exception& e) {
        u.contexto().registra(QStringLiteral("Cambiando llave de Poliza"), kFuente, __LINE__,
                              anterior.datos() + QStringLiteral("  Error: %1").arg(textoError(e)));
        throw;
    }
}

void Polizas::grabaConcepto(const ClavePoliza& clave, const QString& concepto, bool conciliada, int fecConcil)
{
    UnidadTrabajo u(ContextoDatos::de(db_, &inst_));
    try {
        FbQuery q(u.baseDatos(), &u.transaccion());
        int marca = 0;
        if (conciliada) {
            q.setSQL(QStringLiteral("select Conciliada from %1").arg(tabla("CONPE_")) + condicionLlave());
            asignaLlave(q, clave);
            q.open();
            const int guardada = q.eof() ? 0 : q.field(0).asInteger();
            q.close();
            marca = guardada == 2 ? 2 : 1;
        }
        q.setSQL(QStringLiteral("update %1 set Concepto = :CONCEPTO, Conciliada = :CONCILIADA, FecConcil = :FECCONCIL")
                     .arg(tabla("CONPE_")) +
                 condicionLlave());
        asignaLlave(q, clave);
        q.paramByName(QStringLiteral("CONCEPTO")).setString(concepto.trimmed());
        q.paramByName(QStringLiteral("CONCILIADA")).setInteger(marca);
        q.paramByName(QStringLiteral("FECCONCIL")).setInteger(conciliada ? fecConcil : 0);
        u.ejecuta([&] { q.execute(); });
        u.commit();
    } catch (const std::exception& e) {
        u.contexto().registra(QStringLiteral("Actualizando datos de concepto"), kFuente, __LINE__,
                              clave.datos() + QStringLiteral("  Concepto: %1  Error: %2")
                                                  .arg(concepto.trimmed(), textoError(e)));
        throw;
    }
}
