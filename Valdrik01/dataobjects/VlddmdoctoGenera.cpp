// Lines of a new document generated from its origins (DOCOR_): release of unpaid
// delivery-note charges, the copy or summary of the origin lines wherever they are kept,
// kits, the stock check and the document's stock.
#include "dataobjects/VlddmdoctoCorrida.h"

#include "platform/reloj/Reloj.h"
#include "dataobjects/Vlddmccmov.h"
#include "dataobjects/Vlddmccsdo.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QDateTime>
#include <cmath>

namespace generacion {

namespace {
const char* const kAcu[] = {"AcuEstanque", "AcuCosecha", "AcuPeso",    "AcuCliente",
                            "AcuExpNac",   "AcuCalidad", "AcuPesoEmp", "AcuUniPeso"};
const char* const kImportes[][2] = {{"Cant1", "TCant1"},       {"Cant2", "TCant2"},
                                    {"Monto", "SubTot"},       {"IDescto", "TDesctos"},
                                    {"Impto1", "TImpto1"},     {"Impto2", "TImpto2"},
                                    {"MNMonto", "MNSubTot"},   {"MNIDescto", "TMNDesctos"},
                                    {"MNImpto1", "TMNImpto1"}, {"MNImpto2", "TMNImpto2"}};
}  // namespace

QString columnasAcu(const QString& alias)
{
    QStringList c;
    const QString prefijo = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    for (const char* n : kAcu) c << prefijo + QLatin1String(n);
    return c.join(QStringLiteral(", "));
}

QString columnasPlanas(const QString& m)
{
    QStringList c{QStringLiteral("%1.CostoP * %1.Cant1 as TCosto").arg(m)};
    for (const auto& par : kImportes)
        c << QStringLiteral("%1.%2 as %3").arg(m, QLatin1String(par[0]), QLatin1String(par[1]));
    return c.join(QStringLiteral(", "));
}

QString columnasSumadas(const QString& m, bool doble)
{
    const auto suma = [&](const QString& expr, const QString& nombre) {
        return doble ? QStringLiteral("sum(cast(%1 as double precision)) as %2").arg(expr, nombre)
                     : QStringLiteral("sum(%1) as %2").arg(expr, nombre);
    };
    QStringList c{suma(QStringLiteral("%1.CostoP * %1.Cant1").arg(m), QStringLiteral("TCosto"))};
    for (const auto& par : kImportes)
        c << suma(m + QLatin1Char('.') + QLatin1String(par[0]), QLatin1String(par[1]));
    return c.join(QStringLiteral(", "));
}

std::vector<FilaOrigen> leeFilas(FbQuery& q)
{
    std::vector<FilaOrigen> filas;
    const auto entero = [&q](const char* n) {
        return q.hasField(QLatin1String(n)) ? q.fieldByName(QLatin1String(n)).asInteger() : 0;
    };
    const auto real = [&q](const char* n) {
        return q.hasField(QLatin1String(n)) ? q.fieldByName(QLatin1String(n)).asDouble() : 0.0;
    };
    const auto texto = [&q](const char* n) {
        return q.hasField(QLatin1String(n)) ? q.fieldByName(QLatin1String(n)).asString()
                                            : QString();
    };
    const auto valor = [&q](const char* n) {
        return q.hasField(QLatin1String(n)) ? q.fieldByName(QLatin1String(n)).variant()
                                            : QVariant();
    };
    for (; !q.eof(); q.next()) {
        FilaOrigen f;
        f.oriTipo = entero("OriTipo");
        f.oriSerie = texto("OriSerie");
        f.oriNoDocto = entero("OriNoDocto");
        f.linea = entero("Linea");
        f.codArt = texto("CodArt");
        f.almcen = entero("Almcen");
        f.lote = entero("Lote");
        f.acuEstanque = entero("AcuEstanque");
        f.acuCosecha = entero("AcuCosecha");
        f.acuPeso = real("AcuPeso");
        f.acuCliente = entero("AcuCliente");
        f.acuExpNac = entero("AcuExpNac");
        f.acuCalidad = entero("AcuCalidad");
        f.acuPesoEmp = real("AcuPesoEmp");
        f.acuUniPeso = texto("AcuUniPeso");
        f.imp.tCosto = real("TCosto");
        f.imp.tCant1 = real("TCant1");
        f.imp.tCant2 = real("TCant2");
        f.imp.subTot = real("SubTot");
        f.imp.tDesctos = real("TDesctos");
        f.imp.tImpto1 = real("TImpto1");
        f.imp.tImpto2 = real("TImpto2");
        f.imp.mnSubTot = real("MNSubTot");
        f.imp.tMNDesctos = real("TMNDesctos");
        f.imp.tMNImpto1 = real("TMNImpto1");
        f.imp.tMNImpto2 = real("TMNImpto2");
        f.obsDet = valor("ObsDet");
        f.ctaContable = valor("CtaContable");
        filas.push_back(std::move(f));
    }
    q.close();
    return filas;
}

double R2(double valor)
{
    // The default rounding mode of the machine is to nearest, halves to even.
    return std::nearbyint(valor * 100.0) / 100.0;
}

bool revisaExistencia(int tipoDocto, int oriTipo)
{
    if (instal.restOrigenSExi != 0) return false;
    switch (tipoDocto) {
    case 300:
    case 500:
    case 550: return true;
    case 600: return instal.restAplicaFact != 0 && (oriTipo != 700 || instal.restAplicaRemis == 0);
    case 700: return instal.restAplicaRemis != 0;
    default: return false;
    }
}

int almacenLinea(int tipoDocto, int almacenOrigen, int almacenLlamador)
{
    const bool conservaOrigen =
        tipoDocto == 300001 || tipoDocto == 300002 || tipoDocto == 300005 || tipoDocto == 200000;
    return instal.restNoCopyAlmOri != 0 && !conservaOrigen ? almacenLlamador : almacenOrigen;
}

Corrida::Corrida(UnidadTrabajo& unidad, int tipoDocto)
    : db(unidad.baseDatos()),
      nombres(unidad),
      exist(unidad),
      movto(unidad, tipoDocto)
{
}

}  // namespace generacion

using namespace generacion;

namespace {


QString claveSerie(const QString& serie)
{
    const QString s = serie.trimmed();
    return s.isEmpty() ? QStringLiteral(" ") : s;
}

// The shared helper of the central data module, or the run's own when there is none.
cPNombres& compartido(cPNombres& propio)
{
    return DMValdrik && DMValdrik->pNombres ? *DMValdrik->pNombres : propio;
}

}  // namespace

bool cDMDocto::abreAuxiliar(const QString& sql, const QString& serie, int linea, int fecha,
                            const QString& serieLog, int noDocto, int consultado)
{
    FbQuery& q = consulta(Auxiliar);
    try {
        q.close();
        q.setSQL(sql);
        if (q.hasParam(QStringLiteral("SERIE")))
            q.paramByName(QStringLiteral("SERIE")).setString(serie);
        if (q.hasParam(QStringLiteral("NODOCTO")))
            q.paramByName(QStringLiteral("NODOCTO"))
                .setInteger(consultado >= 0 ? consultado : noDocto);
        if (q.hasParam(QStringLiteral("TIPO"))) q.paramByName(QStringLiteral("TIPO")).setInteger(getTipoDocto());
        q.open();
        return true;
    } catch (const FbError& e) {
        // A read that failed is no document without rows: the generation stops here.
        q.close();
        registraError(e.mensaje(), linea, QString::number(fecha), serieLog, noDocto);
        throw;
    }
}

int cDMDocto::cuenta(const QString& sql, const QString& serie, int linea, int fecha,
                     const QString& serieLog, int noDocto, int consultado)
{
    if (!abreAuxiliar(sql, serie, linea, fecha, serieLog, noDocto, consultado)) return 0;
    FbQuery& q = consulta(Auxiliar);
    const int n = q.eof() ? 0 : q.field(0).asInteger();
    q.close();
    return n;
}

void cDMDocto::liberaCargosRemision(const QString& referencia, int fecha)
{
    // In the document's unit: the released charge goes with the generated lines.
    cDMCCSdo saldos(unidad());
    cDMCCMov movimientos(unidad());

    struct Movimiento {
        int cliente, plazo;
        QString factura, cargoAbono;
        double importe, tCambio;
        int fecha;
    };
    const auto lee = [&] {
        std::vector<Movimiento> lista;
        movimientos.preparaDocto(referencia, fecha);
        for (; movimientos.GetActive() && !movimientos.GetEof(); movimientos.Next()) {
            const auto campo = [&](const char* n) {
                return movimientos.FieldByName(QLatin1String(n));
            };
            lista.push_back({campo("CLIENTE").asInteger(), campo("PLAZO").asInteger(),
                             campo("FACTURA").asString(), campo("CARGOABONO").asString(),
                             campo("IMPORTE").asDouble(), campo("TCAMBIO").asDouble(),
                             campo("FECHA").asInteger()});
        }
        movimientos.Commit();
        return lista;
    };

    // A delivery note on which something has been paid keeps its charge.
    for (const Movimiento& m : lee())
        if (saldos.existeSaldo(m.cliente, m.factura, m.plazo) &&
            saldos.FieldByName(QStringLiteral("MNABONOS")).asDouble() > 0.01)
            return;

    for (const Movimiento& m : lee())
        if (saldos.existeSaldo(m.cliente, m.factura, m.plazo))
            saldos.updateSaldo(m.cliente, m.factura, m.plazo, m.importe * -1, m.tCambio,
                               m.cargoAbono, m.fecha);
    movimientos.eliminaTipos(referencia, fecha, -1);
}

void cDMDocto::escribeLinea(cDMMovto& movto, const FilaOrigen& f, Forma forma, double tasaImpto1,
                            const QString& serie, int noDocto, int linea, int almacen,
                            double costoP, double costoU, bool cuentaObs, int lineaLog, int fecha)
{
    const Importes& i = f.imp;
    double pDescto, tCambio, pUnit, monto, iDescto, impto1, impto2, pImpto1, pImpto2;
    if (forma == Forma::Plana) {
        if (i.subTot != 0) {
            pDescto = i.tDesctos / i.subTot * 100;
            tCambio = i.mnSubTot / i.subTot;
        } else {
            pDescto = 0;
            tCambio = 1;
        }
        pUnit = i.tCant1 != 0 ? i.subTot / i.tCant1 : 0;
        monto = i.subTot;
        iDescto = i.tDesctos;
        impto1 = i.tImpto1;
        impto2 = i.tImpto2;
        const double base = i.subTot - i.tDesctos;
        pImpto1 = base != 0 && i.subTot != 0 ? i.tImpto1 / base * 100 : 0;
        pImpto2 = base != 0 && i.subTot != 0 ? i.tImpto2 / base * 100 : 0;
    } else {
        // The net is taken again from the total with tax, at the article's current rate.
        const double total1 = R2(i.subTot - i.tDesctos + i.tImpto1);
        const double total2 = R2(i.subTot - i.tDesctos + i.tImpto2);
        const double neto = R2(total1 / (tasaImpto1 * 0.01 + 1));
        const double descuento = R2(i.tDesctos);
        const double importe = R2(neto + descuento);
        impto1 = R2(total1 - neto);
        impto2 = i.tImpto2 <= -0.001 || i.tImpto2 >= 0.001 ? R2(total2 - neto) : 0;
        if (importe == 0) {
            pDescto = 0;
            tCambio = 1;
        } else {
            pDescto = descuento / importe * 100;
            tCambio = i.subTot != 0 ? i.mnSubTot / i.subTot : 1;
        }
        pUnit = i.tCant1 != 0 ? R2(importe / i.tCant1) : 0;
        monto = importe;
        iDescto = descuento;
        // The rates are taken over the unrounded discount, which cannot leave a zero divisor.
        const double base = importe - i.tDesctos;
        const bool conBase = importe - descuento != 0 && importe != 0 && base != 0;
        pImpto1 = conBase ? i.tImpto1 / base * 100 : 0;
        pImpto2 = conBase ? i.tImpto2 / base * 100 : 0;
    }

    movto.preparaInsert();
    movto.limpiaParametros();
    const auto p = [&movto](const char* n) -> FbParam& {
        return movto.ParamByName(QLatin1String(n));
    };
    p("SERIE").setString(serie.isEmpty() ? QStringLiteral(" ") : serie);
    p("NODOCTO").setInteger(noDocto);
    p("LOTE").setInteger(f.lote);
    p("ALMCEN").setInteger(almacen);
    p("LINEA").setInteger(linea);
    p("CODART").setString(f.codArt);
    p("CANT1").setDouble(i.tCant1);
    p("CANT2").setDouble(i.tCant2);
    p("DIVISA").setInteger(0);
    p("PDESCTO").setDouble(pDescto);
    p("TCAMBIO").setDouble(tCambio);
    p("PUNIT").setDouble(pUnit);
    p("MONTO").setDouble(monto);
    p("IDESCTO").setDouble(iDescto);
    p("IMPTO1").setDouble(impto1);
    p("IMPTO2").setDouble(impto2);
    p("PIMPTO1").setDouble(pImpto1);
    p("PIMPTO2").setDouble(pImpto2);
    p("ACUESTANQUE").setInteger(f.acuEstanque);
    p("ACUCOSECHA").setInteger(f.acuCosecha);
    p("ACUCLIENTE").setInteger(f.acuCliente);
    p("ACUEXPNAC").setInteger(f.acuExpNac);
    p("ACUCALIDAD").setInteger(f.acuCalidad);
    p("ACUPESO").setDouble(f.acuPeso);
    p("ACUPESOEMP").setDouble(f.acuPesoEmp);
    p("ACUUNIPESO").setString(f.acuUniPeso);
    p("COSTOP").setDouble(costoP);
    p("COSTOU").setDouble(costoU);
    p("MUSUARIO").setString(UsuarioActual.left(20));
    p("MFECHA").setDateTime(reloj::ahora());
    if (cuentaObs) {
        try {
            p("CTACONTABLE").set(f.ctaContable);
            p("OBSERV").set(f.obsDet);
        } catch (const FbError& e) {
            registraError(e.mensaje(), lineaLog, QString::number(fecha), serie, noDocto);
        }
    }
    movto.ExecSQL();
}

void cDMDocto::aplicaInventario(const QString& serie, int noDocto)
{
    const int tipo = getTipoDocto();
    if (tipo == 600 && instal.restAplicaFact == 0) return;
    cDMExist exist(unidad());
    exist.aplicaDocto(tipo, serie, noDocto, 0);
    if (tipo != 600) return;
    // The invoice now carries the stock its delivery notes held: they give it back. Only
    // delivery notes of this company's database are documents of its stock.
    const QString sql = QStringLiteral("select OriSerie, OriNoDocto from %1\n"
                                       "where Tipo=600 and Serie=:SERIE and NoDocto=:NODOCTO "
                                       "and OriTipo=700 and coalesce(IAdic, 0)=0")
                            .arg(tabla("DOCOR_"));
    if (!abreAuxiliar(sql, claveSerie(serie.toUpper()), 1546, 0, serie, noDocto)) return;
    std::vector<std::pair<QString, int>> remisiones;
    FbQuery& q = consulta(Auxiliar);
    for (; !q.eof(); q.next())
        remisiones.emplace_back(q.fieldByName(QStringLiteral("OriSerie")).asString(),
                                q.fieldByName(QStringLiteral("OriNoDocto")).asInteger());
    q.close();
    for (const auto& [oriSerie, oriNoDocto] : remisiones)
        exist.desaplicaDocto(700, oriSerie, oriNoDocto, 1);
}

int cDMDocto::generaMovtos(const QString& serie, int noDocto, int fecha, int almacen)
{
    forzaCommit();
    observaciones_.clear();
    const int tipo = getTipoDocto();
    const QString s = claveSerie(serie);
    const auto cuentaIAdic = [&](const QString& condicion, int linea) {
        return cuenta(QStringLiteral("select count(*) as regs from %1\n"
                                     "where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO "
                                     "and %2")
                          .arg(tabla("DOCOR_"), condicion),
                      s, linea, fecha, serie, noDocto);
    };

    // Kits of the origin lines are broken into their components when the header says so.
    bool desglosaKits = false;
    if (abreAuxiliar(QStringLiteral("select DESGLOSEKIT from %1\n"
                                    "where TIPO=:TIPO and SERIE=:SERIE and NODOCTO=:NODOCTO")
                         .arg(tabla("DOCTO_")),
                     s, 674, fecha, serie, noDocto)) {
        FbQuery& q = consulta(Auxiliar);
        desglosaKits = !q.eof() && q.field(0).asInteger() != 0;
        q.close();
    }

    // Delivery notes taken into this document lose their unpaid receivables charge.
    if (abreAuxiliar(QStringLiteral("select o.OriTipo, o.OriNoDocto, o.OriSerie, d.Fecha\n"
                                    "from %1 o\n"
                                    "     left outer join %2 d on (d.Tipo=o.OriTipo and "
                                    "d.Serie=o.OriSerie and d.NoDocto=o.OriNoDocto)\n"
                                    "where o.Tipo=:TIPO and o.Serie=:SERIE and o.NoDocto=:NODOCTO and "
                                    "coalesce(o.IAdic, 0)=0 and o.OriTipo=700")
                         .arg(tabla("DOCOR_"), tabla("DOCTO_")),
                     s, 706, fecha, serie, noDocto)) {
        std::vector<std::pair<QString, int>> remisiones;
        FbQuery& q = consulta(Auxiliar);
        for (; !q.eof(); q.next())
            remisiones.emplace_back(
                QStringLiteral("REM%1%2")
                    .arg(q.fieldByName(QStringLiteral("OriSerie")).asString().trimmed())
                    .arg(q.fieldByName(QStringLiteral("OriNoDocto")).asInteger()),
                q.fieldByName(QStringLiteral("Fecha")).asInteger());
        q.close();
        for (const auto& [referencia, fechaRem] : remisiones)
            liberaCargosRemision(referencia, fechaRem);
    }

    int resultado = 0;
    int lineasExternas = 0;
    const int secundarios = cuentaIAdic(QStringLiteral("IAdic=1"), 801);
    resultado += secundarios;
    if (secundarios != 0 && instal.DBSecundaria.trimmed() != QLatin1String("*"))
        lineasExternas += copiaSecundaria(serie, noDocto, fecha, almacen);

    const int adicionales = cuentaIAdic(QStringLiteral("IAdic=2"), 1027);
    resultado += adicionales;
    if (adicionales != 0) lineasExternas += copiaAdicional(serie, noDocto, fecha, almacen);

    const int propios = cuentaIAdic(QStringLiteral("coalesce(IAdic, 0)=0"), 1063);
    resultado += propios;
    if (propios == 0) {
        // Lines copied from other databases still reach stock, once.
        if (adicionales != 0 || lineasExternas != 0) aplicaInventario(serie, noDocto);
        Commit();
        return resultado;
    }

    Corrida corrida(unidad(), tipo);
    obsDet_ = std::make_unique<FbQuery>(corrida.db, &transaccion());
    const AlSalir libera{[this] { obsDet_.reset(); }};

    const bool salaCorte = Instalacion::esSalaCorte();
    const bool resumido = salaCorte || instal.restResumDet != 0;
    const QString origen = QStringLiteral("from %1 o\n"
                                          "     left outer join %2 m on (m.Tipo=o.OriTipo and "
                                          "m.Serie=o.OriSerie and m.NoDocto=o.OriNoDocto)\n"
                                          "where o.Tipo=:TIPO and o.Serie=:SERIE and "
                                          "o.NoDocto=:NODOCTO and coalesce(o.IAdic, 0)=0\n")
                               .arg(tabla("DOCOR_"), tabla("MOVTO_"));
    QString sql;
    QString orden;
    if (salaCorte) {
        const QString grupo = QStringLiteral("m.CodArt, o.OriTipo, o.OriSerie, o.OriNoDocto, "
                                             "m.Almcen, m.Lote, ") +
                              columnasAcu(QStringLiteral("m"));
        sql = QStringLiteral("select o.OriTipo, o.OriSerie, o.OriNoDocto, m.CodArt, m.Almcen, "
                             "m.Lote, %1,\n       %2\n%3group by %4")
                  .arg(columnasAcu(QStringLiteral("m")),
                       columnasSumadas(QStringLiteral("m"), false), origen, grupo);
        orden =
            QStringLiteral("CodArt, OriTipo, OriSerie, OriNoDocto, Almcen, Lote, ") + columnasAcu();
    } else if (resumido) {
        const QString grupo = QStringLiteral("m.CodArt, o.OriTipo, m.Almcen, m.Lote, ") +
                              columnasAcu(QStringLiteral("m"));
        sql = QStringLiteral("select o.OriTipo, m.CodArt, m.Almcen, m.Lote, %1,\n       %2\n"
                             "%3group by %4")
                  .arg(columnasAcu(QStringLiteral("m")), columnasSumadas(QStringLiteral("m"), true),
                       origen, grupo);
        orden = QStringLiteral("CodArt, OriTipo, Almcen, Lote, ") + columnasAcu();
    } else {
        sql =
            QStringLiteral("select o.OriTipo, m.CodArt, m.Almcen, m.Lote, %1,\n       %2,\n"
                           "       m.Observ as ObsDet, m.CtaContable\n%3")
                .arg(columnasAcu(QStringLiteral("m")), columnasPlanas(QStringLiteral("m")), origen);
        orden = QStringLiteral("CodArt, OriTipo, Almcen, Lote, ") + columnasAcu();
    }
    // Ordered outside so that the zero filter can wrap the same statement.
    QStringList ordenR;
    for (const QString& c : orden.split(QStringLiteral(", "))) ordenR << QStringLiteral("r.") + c;
    QString filtro;
    if (resumido && instal.restSoloOrigenDiferenteCero != 0)
        filtro = QStringLiteral("where r.TCant1 <> 0.0 and r.MNSubTot <> 0.0\n");
    sql = QStringLiteral("select r.* from (\n%1) r\n%2order by %3")
              .arg(sql, filtro, ordenR.join(QStringLiteral(", ")));

    std::vector<FilaOrigen> filas;
    {
        FbQuery qOrigen(corrida.db, &transaccion());
        try {
            qOrigen.setSQL(sql);
            qOrigen.paramByName(QStringLiteral("TIPO")).setInteger(tipo);
            qOrigen.paramByName(QStringLiteral("SERIE")).setString(s);
            qOrigen.paramByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
            qOrigen.open();
            filas = leeFilas(qOrigen);
        } catch (const FbError& e) {
            // Without its origins the document gets no lines rather than some of them.
            qOrigen.close();
            registraError(e.mensaje(), 1225, QString::number(fecha), serie, noDocto);
            throw;
        }
    }

    cPNombres& helper = corrida.nombres;
    int linea = helper.dameUltimoRenglon(tipo, s, noDocto) + 1;
    corrida.mensajes.clear();
    for (const FilaOrigen& f : filas) {
        if (desglosaKits && compartido(helper).esKit(f.codArt)) {
            desglosaKitEnMovto(corrida.movto, linea, tipo, serie, noDocto, f.codArt, f.imp.tCant1,
                               f.imp.tCant2);
            linea = helper.dameUltimoRenglon(tipo, s, noDocto) + 1;
            continue;
        }
        const int alm = almacenLinea(tipo, f.almcen, almacen);
        if (revisaExistencia(tipo, f.oriTipo) &&
            f.imp.tCant1 - helper.dameExistencia(f.codArt, alm, f.lote, false) > 1e-9) {
            corrida.mensajes << QStringLiteral(
                                    "El Artículo %1 no se adicionó por falta de existencia")
                                    .arg(f.codArt);
        } else {
            const double costoP = helper.dameCostoP(f.codArt, alm, f.lote, false);
            const double tasa = resumido ? compartido(helper).dameImpto1(f.codArt) : 0;
            escribeLinea(corrida.movto, f, resumido ? Forma::Resumida : Forma::Plana, tasa, s,
                         noDocto, linea, alm, costoP, helper.dameCostoU(f.codArt, false), !resumido,
                         1462, fecha);
            ++linea;
        }
        if (salaCorte)
            helper.copiaEtiquetas(tipo, serie, noDocto, f.oriTipo, f.oriSerie, f.oriNoDocto,
                                  f.codArt);
    }
    aplicaInventario(serie, noDocto);
    observaciones_ = corrida.mensajes;
    // The lines, their stock and the released charges are one operation.
    Commit();
    return resultado;
}
