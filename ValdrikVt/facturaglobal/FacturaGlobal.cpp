// The global invoice: the notes a filter finds, the negative adjustment, the new header and
// the save of lines, taxes, origins and header as one unit of work.
#include "facturaglobal/FacturaGlobal.h"

#include "dataobjects/NumeroDocto.h"
#include "dataobjects/Vlddmdocto.h"
#include "dataobjects/Vlddmmovto.h"
#include "helpers/CapturaOrigen.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "runtime/UnidadTrabajo.h"
#include "runtime/Vldlog.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

#include <cmath>

namespace facturaglobal {

namespace {

const QString kTitulo = QStringLiteral("Factura Global");

double r2(double v) { return Redondea(v, 2); }

QString serieBD(const QString& serie) { return origen::serieClave(serie); }

int horaActual()
{
    const QTime t = reloj::ahora().time();
    return t.hour() * 10000 + t.minute() * 100 + t.second();
}

void anota(const ContextoDatos& c, int tipo, const QString& mensaje, int linea, const QString& datos,
           const QString& serie, int noDocto)
{
    if (!c.bitacora) return;
    try {
        c.bitacora->guardaRegistro(tipo, mensaje, QLatin1String(kFuente), linea, datos, kTipoFactura,
                                   serie.trimmed(), noDocto);
    } catch (const std::exception&) {
        // the log never stops the invoice
    }
}

// " and <condition>" of a range text typed by the user; nothing for a blank one.
QString condicion(const QString& rango, QString (*rutina)(const QString&, const QString&), const char* columna)
{
    return rango.trimmed().isEmpty() ? QString() : QStringLiteral(" and ") + rutina(rango, QLatin1String(columna));
}

}  // namespace

const std::vector<OpcionSat>& periodicidades()
{
    static const std::vector<OpcionSat> lista{{QStringLiteral("01"), QStringLiteral("Diario")},
                                              {QStringLiteral("02"), QStringLiteral("Semanal")},
                                              {QStringLiteral("03"), QStringLiteral("Quincenal")},
                                              {QStringLiteral("04"), QStringLiteral("Mensual")},
                                              {QStringLiteral("05"), QStringLiteral("Bimestral")}};
    return lista;
}

const std::vector<OpcionSat>& meses()
{
    static const std::vector<OpcionSat> lista{
        {QStringLiteral("01"), QStringLiteral("Enero")},
        {QStringLiteral("02"), QStringLiteral("Febrero")},
        {QStringLiteral("03"), QStringLiteral("Marzo")},
        {QStringLiteral("04"), QStringLiteral("Abril")},
        {QStringLiteral("05"), QStringLiteral("Mayo")},
        {QStringLiteral("06"), QStringLiteral("Junio")},
        {QStringLiteral("07"), QStringLiteral("Julio")},
        {QStringLiteral("08"), QStringLiteral("Agosto")},
        {QStringLiteral("09"), QStringLiteral("Septiembre")},
        {QStringLiteral("10"), QStringLiteral("Octubre")},
        {QStringLiteral("11"), QStringLiteral("Noviembre")},
        {QStringLiteral("12"), QStringLiteral("Diciembre")},
        {QStringLiteral("13"), QStringLiteral("Enero - Febrero")},
        {QStringLiteral("14"), QStringLiteral("Marzo - Abril")},
        {QStringLiteral("15"), QStringLiteral("Mayo - Junio")},
        {QStringLiteral("16"), QStringLiteral("Julio - Agosto")},
        {QStringLiteral("17"), QStringLiteral("Septiembre - Octubre")},
        {QStringLiteral("18"), QStringLiteral("Noviembre - Diciembre")}};
    return lista;
}

bool esCodigoDe(const std::vector<OpcionSat>& lista, const QString& codigo)
{
    const QString c = codigo.trimmed();
    for (const OpcionSat& o : lista)
        if (o.codigo == c) return true;
    return false;
}

ErrorGlobal::ErrorGlobal(const QString& texto, const QString& titulo)
    : std::runtime_error(texto.toStdString()), texto_(texto), titulo_(titulo)
{
}

// ---------------------------------------------------------------- selection

std::vector<FilaGlobal> seleccionaRemisiones(FbDatabase& baseDatos, Instalacion& instalacion,
                                             const FiltroRemisiones& filtro)
{
    // Every range text becomes its condition through the range routines, which quote
    // or refuse what users type; the tax id is the note's own (REGFED).
    QString (*const numerico)(const QString&, const QString&) = &Rango2Where;
    QString extra = condicion(filtro.series, &sRango2Where, "d.Serie") +
                    condicion(filtro.numeros, numerico, "d.NoDocto") +
                    condicion(filtro.rfcs, &sRango2Where, "d.RegFed") +
                    condicion(filtro.clientes, numerico, "d.CliPro");
    if (filtro.soloVivos)
        extra += QStringLiteral(" and not exists (select 1 from %1 o where o.Tipo = %2 and o.OriTipo = d.Tipo "
                                "and o.OriSerie = d.Serie and o.OriNoDocto = d.NoDocto)")
                     .arg(instalacion.nombreTabla(QStringLiteral("DOCOR_")))
                     .arg(kTipoFactura);
    const QString sql =
        QStringLiteral("select d.Tipo, d.Serie, d.NoDocto, d.Fecha,\n"
                       "  sum(round(coalesce(m.MNMonto, 0), 2)) as subtotal,\n"
                       "  sum(round(coalesce(m.MNIDescto, 0), 2)) as descto,\n"
                       "  sum(round(coalesce(m.MNImpto1, 0), 2)) as iva,\n"
                       "  sum(round(coalesce(m.MNImpto2, 0), 2)) as mnimpto2,\n"
                       "  sum(round(coalesce(m.MNMonto, 0), 2) - round(coalesce(m.MNIDescto, 0), 2)\n"
                       "      + round(coalesce(m.MNImpto1, 0), 2) + round(coalesce(m.MNImpto2, 0), 2)) as total\n"
                       "from %1 d\n"
                       "  left outer join %2 m on m.Tipo = d.Tipo and m.Serie = d.Serie and m.NoDocto = d.NoDocto\n"
                       "where d.Tipo = :TIPO and d.Fecha between :FECINI and :FECFIN%3\n"
                       "group by d.Tipo, d.Serie, d.NoDocto, d.Fecha\n"
                       "order by d.Tipo, d.Serie, d.NoDocto")
            .arg(instalacion.nombreTabla(QStringLiteral("DOCTO_")), instalacion.nombreTabla(QStringLiteral("MOVTO_")),
                 extra);
    const auto ymd = [](const QDate& d) { return d.isValid() ? d.year() * 10000 + d.month() * 100 + d.day() : 0; };

    FbTransaction tr(baseDatos, FbTransaction::Modo::SoloLectura);
    FbQuery q(baseDatos, &tr);
    q.setSQL(sql);
    q.paramByName(QStringLiteral("TIPO")).setInteger(kTipoRemision);
    q.paramByName(QStringLiteral("FECINI")).setInteger(ymd(filtro.fecIni));
    q.paramByName(QStringLiteral("FECFIN")).setInteger(ymd(filtro.fecFin));
    std::vector<FilaGlobal> filas;
    double todos = 0, positivos = 0;
    for (q.open(); !q.eof(); q.next()) {
        FilaGlobal f;
        f.tipo = q.fieldByName(QStringLiteral("Tipo")).asInteger();
        f.serie = q.fieldByName(QStringLiteral("Serie")).asString().trimmed();
        f.noDocto = q.fieldByName(QStringLiteral("NoDocto")).asInteger();
        f.fecha = Fec2Date(q.fieldByName(QStringLiteral("Fecha")).asInteger());
        f.subtotal = r2(q.fieldByName(QStringLiteral("subtotal")).asDouble());
        f.descto = r2(q.fieldByName(QStringLiteral("descto")).asDouble());
        f.impto1 = r2(q.fieldByName(QStringLiteral("iva")).asDouble());
        f.impto2 = r2(q.fieldByName(QStringLiteral("mnimpto2")).asDouble());
        f.total = r2(q.fieldByName(QStringLiteral("total")).asDouble());
        f.totalOri = f.total;
        todos += f.total;
        if (f.total > 0.01) positivos += f.total;
        filas.push_back(f);
    }
    tr.commit();
    if (filtro.ajusteNegativos) ajustaNegativos(filas, todos, positivos);
    return filas;
}

void ajustaNegativos(std::vector<FilaGlobal>& filas, double sumaTotal, double sumaPositivos)
{
    const double factor = sumaPositivos == 0 ? 0 : 1 - sumaTotal / sumaPositivos;
    double suma = 0;
    for (FilaGlobal& f : filas) {
        if (f.subtotal > 0.01) {
            const double s = f.subtotal, d = f.descto;
            const double nuevoDescto = d + s * factor;
            const double base = s - nuevoDescto;
            // A row discounted in full has no tax rate to keep: its taxes go to zero.
            const double neto = s - d;
            const double i1 = neto == 0 ? 0 : f.impto1 * base / neto;
            const double i2 = neto == 0 ? 0 : f.impto2 * base / neto;
            f.descto = r2(nuevoDescto);
            f.impto1 = r2(i1);
            f.impto2 = r2(i2);
            f.total = r2(base + i1 + i2);
        } else {
            f.subtotal = 1;
            f.descto = 1;
            f.impto1 = 0;
            f.impto2 = 0;
            f.total = 0;
        }
        suma += f.total;
    }
    const double diferencia = r2(suma - sumaTotal);
    if (std::fabs(diferencia) <= 0.01) return;
    for (auto it = filas.rbegin(); it != filas.rend(); ++it) {
        FilaGlobal& f = *it;
        if (f.total == 0) continue;
        const double neto = f.subtotal - f.descto;
        if (neto == 0) continue;
        const double t = r2(f.total - diferencia);
        const double base = r2(t / (f.impto1 / neto + 1));
        const double x = r2(f.subtotal - (f.descto + base));
        const double d = r2(f.descto + x);
        const double s = f.subtotal;
        const double i1 = r2(f.impto1 / neto * (s - d));
        const double i2 = r2(f.impto2 / neto * (s - d));
        if (s > 0 && d >= 0 && i1 > 0 && i2 >= 0 && t > 0) {
            f.descto = d;
            f.impto1 = i1;
            f.impto2 = i2;
            f.total = t;
            return;
        }
    }
}

// ---------------------------------------------------------------- the document

FacturaGlobal::FacturaGlobal(FbDatabase& baseDatos, Instalacion& instalacion) : db_(baseDatos), instal_(instalacion) {}

std::optional<EncabezadoGlobal> FacturaGlobal::lee(const QString& serie, int noDocto) const
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select * from %1 where Tipo = :TIPO and Serie = :SERIE and NoDocto = :NODOCTO")
                 .arg(instal_.nombreTabla(QStringLiteral("DOCTO_"))));
    q.paramByName(QStringLiteral("TIPO")).setInteger(kTipoFactura);
    q.paramByName(QStringLiteral("SERIE")).setString(serieBD(serie));
    q.paramByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
    q.open();
    if (q.eof()) return std::nullopt;
    const auto texto = [&q](const char* c) { return q.fieldByName(QLatin1String(c)).asString().trimmed(); };
    const auto entero = [&q](const char* c) { return q.fieldByName(QLatin1String(c)).asInteger(); };
    EncabezadoGlobal e;
    e.fecha = entero("FECHA");
    e.cliPro = entero("CLIPRO");
    e.nombre = texto("NOMBRE");
    e.regFed = texto("REGFED");
    e.metodoPago = entero("METODOPAGO");
    e.annio = entero("FACGLOANNIO");
    e.periodicidad = texto("FACGLOPERIODO");
    e.meses = texto("FACGLOMESES");
    e.observ = q.fieldByName(QStringLiteral("OBSERV")).asString();
    tr.commit();
    return e;
}

int FacturaGlobal::insertaDocumento(const QString& serie, int noDocto, int fecha, const QString& observ)
{
    const ContextoDatos ctx = ContextoDatos::de(db_, &instal_);
    UnidadTrabajo u(ctx);
    const QString s = serieBD(serie);
    const int propuesto = cPNombres(u).dameConsecutivo(kTipoFactura, s, noDocto);
    cDMDocto docto(u, kTipoFactura);
    docto.preparaInsert();
    const int numero = numeracion::reservaDocto(u, kTipoFactura, s, propuesto, [&](int n) {
        docto.ParamByName(QStringLiteral("SERIE")).setString(s);
        docto.ParamByName(QStringLiteral("NODOCTO")).setInteger(n);
        docto.ParamByName(QStringLiteral("FECHA")).setInteger(fecha);
        docto.ParamByName(QStringLiteral("HORAINI")).setInteger(horaActual());
        docto.ParamByName(QStringLiteral("MUSUARIO")).setString(UsuarioActual);
        docto.ParamByName(QStringLiteral("OBSERV")).setString(observ);
        docto.ExecSQL();  // a duplicate key moves on to the next number
    });
    u.commit();
    anota(ctx, 1, QStringLiteral("Insertando registro"), __LINE__, QString(), s, numero);
    return numero;
}

std::vector<FilaGlobal> FacturaGlobal::renglones(const QString& serie, int noDocto) const
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select m.OriTipo, m.OriSerie, m.OriNoDocto, o.Fecha, m.MNMonto, m.MNIDescto,\n"
                            "  m.MNImpto1, m.MNImpto2\n"
                            "from %1 m\n"
                            "  left outer join %2 o on o.Tipo = m.OriTipo and o.Serie = m.OriSerie "
                            "and o.NoDocto = m.OriNoDocto\n"
                            "where m.Tipo = :TIPO and m.Serie = :SERIE and m.NoDocto = :NODOCTO\n"
                            "order by m.Linea")
                 .arg(instal_.nombreTabla(QStringLiteral("MOVTO_")), instal_.nombreTabla(QStringLiteral("DOCTO_"))));
    q.paramByName(QStringLiteral("TIPO")).setInteger(kTipoFactura);
    q.paramByName(QStringLiteral("SERIE")).setString(serieBD(serie));
    q.paramByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
    std::vector<FilaGlobal> filas;
    for (q.open(); !q.eof(); q.next()) {
        FilaGlobal f;
        const auto real = [&q](const char* c) { return q.fieldByName(QLatin1String(c)).asDouble(); };
        f.tipo = q.fieldByName(QStringLiteral("OriTipo")).asInteger();
        f.serie = q.fieldByName(QStringLiteral("OriSerie")).asString().trimmed();
        f.noDocto = q.fieldByName(QStringLiteral("OriNoDocto")).asInteger();
        const int fecha = q.fieldByName(QStringLiteral("Fecha")).asInteger();
        if (fecha > 0) f.fecha = Fec2Date(fecha);
        f.subtotal = r2(real("MNMonto"));
        f.descto = r2(real("MNIDescto"));
        f.impto1 = r2(real("MNImpto1"));
        f.impto2 = r2(real("MNImpto2"));
        f.total = r2(f.subtotal - f.descto + f.impto1 + f.impto2);
        filas.push_back(f);
    }
    tr.commit();
    anota(ContextoDatos::de(db_, &instal_), 1, QStringLiteral("Presentando Detalle"), __LINE__, QString(),
          serieBD(serie), noDocto);
    return filas;
}

ResultadoGrabacion FacturaGlobal::graba(const QString& serie, int noDocto, const EncabezadoGlobal& e,
                                        const std::vector<FilaGlobal>& filas)
{
    // A CFDI 4.0 global invoice names the period it covers; "00" (no month chosen) would
    // only be refused by the stamping service after the invoice was kept.
    if (instal_.FEVersion == 5) {
        if (!esCodigoDe(periodicidades(), e.periodicidad))
            throw ErrorGlobal(QStringLiteral("Seleccione la periodicidad de la factura global, Verifique por Favor!"),
                              kTitulo);
        if (!esCodigoDe(meses(), e.meses))
            throw ErrorGlobal(QStringLiteral("Seleccione los meses de la factura global, Verifique por Favor!"),
                              kTitulo);
    }
    const ContextoDatos ctx = ContextoDatos::de(db_, &instal_);
    const QString s = serieBD(serie);
    UnidadTrabajo u(ctx);
    const auto clave = [&](FbQuery& q) {
        q.paramByName(QStringLiteral("TIPO")).setInteger(kTipoFactura);
        q.paramByName(QStringLiteral("SERIE")).setString(s);
        q.paramByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
    };
    {
        // The header is locked for the save; a document that is gone or already has its
        // lines (a stored global invoice, maybe stamped) is never written again.
        FbQuery q(u.baseDatos(), &u.transaccion());
        q.setSQL(QStringLiteral("select d.NoDocto, (select count(*) from %2 m where m.Tipo = d.Tipo and m.Serie = "
                                "d.Serie and m.NoDocto = d.NoDocto) as lineas from %1 d where d.Tipo = :TIPO and "
                                "d.Serie = :SERIE and d.NoDocto = :NODOCTO")
                     .arg(ctx.tabla(QStringLiteral("DOCTO_")), ctx.tabla(QStringLiteral("MOVTO_"))));
        clave(q);
        q.open();
        if (q.eof())
            throw ErrorGlobal(QStringLiteral("El documento no existe, Verifique por Favor!"), kTitulo);
        if (q.fieldByName(QStringLiteral("lineas")).asInteger() > 0)
            throw ErrorGlobal(QStringLiteral("La factura global ya fue grabada, no se puede grabar de nuevo."),
                              kTitulo);
    }
    for (const char* codigo : {"MIMRE_", "DOCOR_"}) {
        u.ejecuta([&] {
            FbQuery q(u.baseDatos(), &u.transaccion());
            q.setSQL(QStringLiteral("delete from %1\nwhere tipo = :TIPO and serie = :SERIE and nodocto = :NODOCTO\n")
                         .arg(ctx.tabla(QLatin1String(codigo))));
            clave(q);
            q.execute();
        });
    }

    ResultadoGrabacion resultado;
    FbQuery qNota(u.baseDatos(), &u.transaccion());
    // The note's header is locked first: another workstation saving the same note waits
    // here, and then sees the origin row it kept.
    qNota.setSQL(QStringLiteral("select Tipo from %1 where Tipo = :TIPO and Serie = :SERIE and NoDocto = :NODOCTO "
                                "with lock")
                     .arg(ctx.tabla(QStringLiteral("DOCTO_"))));
    FbQuery qFacturada(u.baseDatos(), &u.transaccion());
    qFacturada.setSQL(QStringLiteral("select count(*) as n from %1 where Tipo = :TIPO and OriTipo = :ORITIPO and "
                                     "OriSerie = :ORISERIE and OriNoDocto = :ORINODOCTO")
                          .arg(ctx.tabla(QStringLiteral("DOCOR_"))));
    for (const FilaGlobal& f : filas) {
        bool facturada = false;
        u.ejecuta([&] {
            qNota.close();
            qNota.paramByName(QStringLiteral("TIPO")).setInteger(f.tipo);
            qNota.paramByName(QStringLiteral("SERIE")).setString(serieBD(f.serie));
            qNota.paramByName(QStringLiteral("NODOCTO")).setInteger(f.noDocto);
            qNota.open();
            qNota.close();
            qFacturada.close();
            qFacturada.paramByName(QStringLiteral("TIPO")).setInteger(kTipoFactura);
            qFacturada.paramByName(QStringLiteral("ORITIPO")).setInteger(f.tipo);
            qFacturada.paramByName(QStringLiteral("ORISERIE")).setString(serieBD(f.serie));
            qFacturada.paramByName(QStringLiteral("ORINODOCTO")).setInteger(f.noDocto);
            qFacturada.open();
            facturada = qFacturada.fieldByName(QStringLiteral("n")).asInteger() > 0;
            qFacturada.close();
        });
        if (facturada) {
            resultado.excluidas.push_back(f);
            continue;
        }
        grabaRenglon(u, s, noDocto, ++resultado.lineas, f);
    }

    cDMDocto docto(u, kTipoFactura);
    docto.preparaUpdate();
    const auto p = [&docto](const char* n) -> FbParam& { return docto.ParamByName(QLatin1String(n)); };
    p("SERIE").setString(s);
    p("NODOCTO").setInteger(noDocto);
    p("FECHA").setInteger(e.fecha);
    p("DOCTOIMP").setInteger(0);
    p("CLIPRO").setInteger(e.cliPro);
    p("VENDEDOR").setInteger(0);
    p("ENTREGAEN").setInteger(0);
    p("ALMORI").setInteger(1);
    p("ALMDES").setInteger(0);
    p("REFER").setString(QString());
    p("FPAGO").setInteger(1);
    p("OBSERV").setString(e.observ);
    p("HORAFIN").setInteger(horaActual());
    p("ORITIPO").setInteger(0);
    p("ORISERIE").setString(QStringLiteral(" "));
    p("ORINODOCTO").setInteger(0);
    p("NOMBRE").setString(e.nombre);
    p("REGFED").setString(e.regFed);
    for (const char* n : {"REFTIPO", "REFFEC", "REFDIAS", "IMPRESO", "DIVISA", "FISCCPGO"}) p(n).setInteger(0);
    for (const char* n : {"VEHICULO", "CHOFER", "PLACAS", "IDCHOFER", "PEDIMENTO"}) p(n).setString(QString());
    p("ENGANCHE").setDouble(0.0);
    p("TCAMBIO").setDouble(0.0);
    p("DEDUCCION").setDouble(0.0);
    p("MUSUARIO").setString(UsuarioActual);
    p("MFECHA").setDateTime(reloj::ahora());
    p("CFDI33USOCFDI").setString(QStringLiteral("P01"));
    p("FACGLOPERIODO").setString(e.periodicidad);
    p("FACGLOANNIO").setInteger(e.annio);
    p("FACGLOMESES").setString(e.meses);
    u.ejecuta([&docto] { docto.ExecSQL(); });

    u.ejecuta([&] {
        FbQuery q(u.baseDatos(), &u.transaccion());
        q.setSQL(QStringLiteral("Update %1 \nSet \n\tMetodoPago = :METODOPAGO \nWhere Tipo = :TIPO and Serie = :SERIE "
                                "and NoDocto = :NODOCTO")
                     .arg(ctx.tabla(QStringLiteral("DOCTO_"))));
        clave(q);
        q.paramByName(QStringLiteral("METODOPAGO")).setInteger(e.metodoPago);
        q.execute();
    });
    u.commit();
    anota(ctx, 1, QStringLiteral("Generación de Factura Global"), __LINE__, QString::number(e.cliPro), s, noDocto);
    return resultado;
}

void FacturaGlobal::grabaRenglon(UnidadTrabajo& u, const QString& serieFactura, int noDocto, int linea,
                                 const FilaGlobal& f)
{
    const ContextoDatos& ctx = u.contexto();
    const QString serieNota = serieBD(f.serie);
    cDMMovto movto(u, kTipoFactura);
    movto.preparaInsert();
    const auto p = [&movto](const char* n) -> FbParam& { return movto.ParamByName(QLatin1String(n)); };
    p("SERIE").setString(serieFactura);
    p("NODOCTO").setInteger(noDocto);
    p("LINEA").setInteger(linea);
    p("CODART").setString(QStringLiteral("%1%2").arg(f.serie.trimmed()).arg(f.noDocto));
    p("ALMCEN").setInteger(1);
    p("LOTE").setInteger(0);
    p("CANT1").setDouble(1.0);
    p("CANT2").setDouble(0.0);
    p("DIVISA").setInteger(0);
    p("TCAMBIO").setDouble(1.0);
    p("PUNIT").setDouble(f.subtotal);
    p("MONTO").setDouble(f.subtotal);
    p("IDESCTO").setDouble(f.descto);
    p("IMPTO1").setDouble(f.impto1);
    p("IMPTO2").setDouble(f.impto2);
    p("PDESCTO").setDouble(0);
    for (const char* n : {"PIMPTO1", "PIMPTO2", "COSTOU"}) p(n).setDouble(0.0);
    for (const char* n : {"ACUCLIENTE", "ACUESTANQUE", "ACUCOSECHA"}) p(n).setInteger(0);
    p("ACUPESO").setDouble(0);
    p("ORITIPO").setInteger(f.tipo);
    p("ORISERIE").setString(serieNota);
    p("ORINODOCTO").setInteger(f.noDocto);
    u.ejecuta([&movto] { movto.ExecSQL(); });

    // The note's taxes by code: the first tax of each line's article (lines without one
    // form the group of code 0), then the second tax where the article has one.
    FbQuery q(u.baseDatos(), &u.transaccion());
    const QString parte = QStringLiteral(
        "select %4 as codigo, coalesce(i.ImptoN, 0) as impton, sum(round(coalesce(m.MNMonto, 0), 2)) as subtotal\n"
        "from %1 m\n"
        "  left outer join %2 a on a.Codigo = m.CodArt\n"
        "  %5 join %3 i on i.Codigo = a.%6\n"
        "where m.Tipo = :TIPO and m.Serie = :SERIE and m.NoDocto = :NODOCTO%7\n"
        "group by 1, 2");
    const QString movtos = ctx.tabla(QStringLiteral("MOVTO_")), artic = ctx.tabla(QStringLiteral("ARTIC_")),
                  impto = ctx.tabla(QStringLiteral("IMPTO_"));
    q.setSQL(parte.arg(movtos, artic, impto, QStringLiteral("coalesce(a.Impto1, 0)"), QStringLiteral("left outer"),
                       QStringLiteral("Impto1"), QString()) +
             QStringLiteral("\nunion all\n") +
             parte.arg(movtos, artic, impto, QStringLiteral("a.Impto2"), QString(), QStringLiteral("Impto2"),
                       QStringLiteral(" and a.Impto2 > 0")));
    q.paramByName(QStringLiteral("TIPO")).setInteger(f.tipo);
    q.paramByName(QStringLiteral("SERIE")).setString(serieNota);
    q.paramByName(QStringLiteral("NODOCTO")).setInteger(f.noDocto);
    struct Grupo {
        int codigo;
        double impton, subtotal;
    };
    std::vector<Grupo> grupos;
    for (q.open(); !q.eof(); q.next())
        grupos.push_back({q.fieldByName(QStringLiteral("codigo")).asInteger(),
                          q.fieldByName(QStringLiteral("impton")).asDouble(),
                          q.fieldByName(QStringLiteral("subtotal")).asDouble()});
    q.close();

    FbQuery qImp(u.baseDatos(), &u.transaccion());
    qImp.setSQL(QStringLiteral("insert into %1 (TIPO, SERIE, NODOCTO, LINEA, RENGLON, TIMRE, CODIMPRET, BASE, TASA, "
                               "IMPORTE)\n"
                               "select :TIPO, :SERIE, :NODOCTO, :LINEA, coalesce(max(RENGLON), 0) + 1, 0, :CODIMPRET, "
                               ":BASE, :TASA, :IMPORTE\n"
                               "from %1 where TIPO = :TIPO and SERIE = :SERIE and NODOCTO = :NODOCTO and LINEA = :LINEA")
                    .arg(ctx.tabla(QStringLiteral("MIMRE_"))));
    for (const Grupo& g : grupos) {
        // The row's discount share reaches the bases, so the negative adjustment lowers
        // them too. A row without subtotal has no share to apply: no tax rows.
        if (f.subtotal == 0) break;
        const double base = r2(g.subtotal - g.subtotal * (f.descto / f.subtotal));
        if (base <= 0.01) continue;
        qImp.paramByName(QStringLiteral("TIPO")).setInteger(kTipoFactura);
        qImp.paramByName(QStringLiteral("SERIE")).setString(serieFactura);
        qImp.paramByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
        qImp.paramByName(QStringLiteral("LINEA")).setInteger(linea);
        qImp.paramByName(QStringLiteral("CODIMPRET")).setInteger(g.codigo);
        qImp.paramByName(QStringLiteral("BASE")).setDouble(base);
        qImp.paramByName(QStringLiteral("TASA")).setDouble(g.impton * 0.01);
        qImp.paramByName(QStringLiteral("IMPORTE")).setDouble(r2(g.impton * 0.01 * base));
        u.ejecuta([&qImp] { qImp.execute(); });
    }

    origen::insertaOrigen(u, {kTipoFactura, serieFactura, noDocto}, {f.tipo, serieNota, f.noDocto, 0, QString()});
}

}  // namespace facturaglobal
