#include "dataobjects/Vlddmmovcartera.h"

#include "dataobjects/SentenciasFila.h"

#include <QStringList>
#include <utility>

MovimientoCartera MovimientoCartera::de(const QString& referencia, int fecha, int parte,
                                        const QString& factura, int plazo, int fecVto, int tipo,
                                        int divisa, double importe, double tCambio,
                                        const QString& observaciones,
                                        const std::array<double, 13>& f)
{
    MovimientoCartera m;
    m.referencia = referencia;
    m.fecha = fecha;
    m.cliente = parte;
    m.factura = factura;
    m.plazo = plazo;
    m.fecVto = fecVto;
    m.tipo = tipo;
    m.divisa = divisa;
    m.importe = importe;
    m.tCambio = tCambio;
    m.observaciones = observaciones;
    double* const destino[] = {&m.pInteres,      &m.pIntMoratorio,  &m.capital,
                               &m.montoInteres,  &m.montoIvaInt,    &m.montoManejoCta,
                               &m.montoIvaManCta, &m.montoFonGar,   &m.montoIntMor,
                               &m.montoIvaIntMor, &m.montoTotComis, &m.montoTotComisIva,
                               &m.montoIsrRetInt};
    for (size_t i = 0; i < f.size(); ++i) *destino[i] = f[i];
    return m;
}

QString cDMMovCartera::mn(const char* columna)
{
    return QStringLiteral("cast(:%1 as double precision) * cast(:TCAMBIO as double precision)")
        .arg(QLatin1String(columna));
}

void cDMMovCartera::preparaInsert(bool mnImporteDado)
{
    const QString t = tabla(def_.movimientos);
    QStringList columnas, valores;
    auto par = [&](const char* columna, const QString& valor) {
        columnas << QLatin1String(columna);
        valores << valor;
    };
    auto parametro = [&](const char* columna) { par(columna, QLatin1Char(':') + QLatin1String(columna)); };
    parametro("REFERENCIA");
    parametro("FECHA");
    if (def_.cuentaPorCliente)
        par("RENGLON", QStringLiteral("(select coalesce(max(Renglon), 0) + 1 from %1\n"
                                      "   where Referencia = :REFERENCIA and Fecha = :FECHA)")
                           .arg(t));
    else
        parametro("RENGLON");
    for (const char* c : {"CLIENTE", "TIPO", "FACTURA", "TIPODOC", "NODOCTO", "SERIE", "PLAZO",
                          "FECVTO", "OBSERVACIONES", "TCAMBIO", "IMPORTE"})
        parametro(c);
    if (def_.cuentaPorCliente && !mnImporteDado)
        par("MNIMPORTE", mn("IMPORTE"));
    else
        parametro("MNIMPORTE");
    for (const char* c : {"CVECOBRA", "COBRCOMI", "DIVISA", "BONIFICACION", "PINTERES",
                          "PINTMORATORIO"})
        parametro(c);
    // Each amount with its national-currency column.
    for (const char* c : {"MONTOINTERES", "MONTOINTMOR", "MONTOFONGAR", "MONTOMANEJOCTA",
                          "MONTOIVAINT", "MONTOIVAMANCTA", "MONTOIVAINTMOR", "CAPITAL",
                          "MontoTotComis", "MontoTotComisIVA", "MontoISRRetInt"}) {
        parametro(c);
        columnas << QStringLiteral("MN") + QLatin1String(c);
        valores << mn(c);
    }
    if (def_.cuentaPorCliente)
        for (const char* c : {"FormaPago", "REPDivisaPrincipal", "FechaPago", "AGRUPADOR"})
            parametro(c);
    prepara(Insert, QStringLiteral("insert into %1 (%2)\nvalues (%3)")
                        .arg(t, columnas.join(QStringLiteral(", ")),
                             valores.join(QStringLiteral(", "))));
}

void cDMMovCartera::asignaInsert(const MovimientoCartera& m, int renglon)
{
    const bool mnDado = !def_.cuentaPorCliente || m.mnImporteDado;
    preparaInsert(m.mnImporteDado);
    auto entero = [this](const char* n, int v) { ParamByName(QLatin1String(n)).setInteger(v); };
    auto real = [this](const char* n, double v) { ParamByName(QLatin1String(n)).setDouble(v); };
    auto texto = [this](const char* n, const QString& v) {
        ParamByName(QLatin1String(n)).setString(v);
    };
    texto("REFERENCIA", m.referencia);
    entero("FECHA", m.fecha);
    if (!def_.cuentaPorCliente) entero("RENGLON", renglon);
    entero("CLIENTE", m.cliente);
    entero("TIPO", m.tipo);
    texto("FACTURA", def_.cuentaPorCliente ? m.factura : m.factura.left(20));
    entero("TIPODOC", tipoDoc);
    entero("NODOCTO", noDocto);
    texto("SERIE", serie);
    entero("PLAZO", m.plazo);
    entero("FECVTO", m.fecVto);
    texto("OBSERVACIONES", m.observaciones.left(80));
    real("TCAMBIO", m.tCambio);
    real("IMPORTE", m.importe);
    if (mnDado) real("MNIMPORTE", m.mnImporte);
    entero("CVECOBRA", 0);
    entero("COBRCOMI", 0);
    entero("DIVISA", m.divisa);
    real("BONIFICACION", 0);
    // The rates and the amounts, each under its column.
    static const std::pair<const char*, double MovimientoCartera::*> kMontos[] = {
        {"PINTERES", &MovimientoCartera::pInteres},
        {"PINTMORATORIO", &MovimientoCartera::pIntMoratorio},
        {"MONTOINTERES", &MovimientoCartera::montoInteres},
        {"MONTOINTMOR", &MovimientoCartera::montoIntMor},
        {"MONTOFONGAR", &MovimientoCartera::montoFonGar},
        {"MONTOMANEJOCTA", &MovimientoCartera::montoManejoCta},
        {"MONTOIVAINT", &MovimientoCartera::montoIvaInt},
        {"MONTOIVAMANCTA", &MovimientoCartera::montoIvaManCta},
        {"MONTOIVAINTMOR", &MovimientoCartera::montoIvaIntMor},
        {"CAPITAL", &MovimientoCartera::capital},
        {"MontoTotComis", &MovimientoCartera::montoTotComis},
        {"MontoTotComisIVA", &MovimientoCartera::montoTotComisIva},
        {"MontoISRRetInt", &MovimientoCartera::montoIsrRetInt},
    };
    for (const auto& [columna, campo] : kMontos) real(columna, m.*campo);
    if (def_.cuentaPorCliente) {
        entero("FormaPago", m.formaPago);
        entero("REPDivisaPrincipal", m.repDivisaPrincipal);
        entero("FechaPago", m.fechaPago);
        entero("AGRUPADOR", m.agrupador);
    }
}

void cDMMovCartera::preparaDelete()
{
    prepara(Delete, sentencias::borra(sentencias::de(def_.movimientos, tabla(def_.movimientos))));
}

QString cDMMovCartera::textoSelect(bool documento) const
{
    QString sql = QStringLiteral("select m.*, c.CargoAbono from %1 m\n"
                                 "left outer join %2 c on c.Codigo = m.Tipo\n"
                                 "where m.Referencia = :REFERENCIA and m.Fecha = :FECHA")
                      .arg(tabla(def_.movimientos), tabla(def_.conceptos));
    if (!documento) sql += QStringLiteral(" and m.Renglon = :RENGLON");
    return sql;
}

void cDMMovCartera::preparaSelect() { prepara(Select, textoSelect(false)); }

bool cDMMovCartera::existeMovto(const QString& referencia, int fecha, int renglon)
{
    preparaSelect();
    ParamByName(QStringLiteral("REFERENCIA")).setString(referencia);
    ParamByName(QStringLiteral("FECHA")).setInteger(fecha);
    ParamByName(QStringLiteral("RENGLON")).setInteger(renglon);
    Open();
    return GetActive() && !GetEof();
}

void cDMMovCartera::preparaDocto(const QString& referencia, int fecha)
{
    prepara(Select, textoSelect(true));
    ParamByName(QStringLiteral("REFERENCIA")).setString(referencia);
    ParamByName(QStringLiteral("FECHA")).setInteger(fecha);
    Open();
}

void cDMMovCartera::eliminaTipos(const QString& referencia, int fecha, int tipo)
{
    QString sql = QStringLiteral("delete from %1 where REFERENCIA = :REFERENCIA and FECHA = :FECHA")
                      .arg(tabla(def_.movimientos));
    if (tipo != -1) sql += QStringLiteral(" and TIPO = :TIPO");
    prepara(Delete, sql);
    ParamByName(QStringLiteral("REFERENCIA")).setString(referencia);
    ParamByName(QStringLiteral("FECHA")).setInteger(fecha);
    if (tipo != -1) ParamByName(QStringLiteral("TIPO")).setInteger(tipo);
    ExecSQL();
}
