#include "flujo/FlujoEfectivo.h"

#include "platform/db/FbDatabase.h"
#include "runtime/UnidadTrabajo.h"
#include "settings/Vldinsta.h"

#include <QVariant>
#include <vector>

namespace {

QString clave5(const ClaveCuenta& c)
{
    return QStringLiteral("%1 %2 %3 %4 %5").arg(c.nivel[0]).arg(c.nivel[1]).arg(c.nivel[2]).arg(c.nivel[3]).arg(c.nivel[4]);
}

const QString kBanco = QStringLiteral("CtaMayor = :b0 AND SubCta = :b1 AND SSubCta = :b2 AND SSSubCta = :b3 AND SubCta05 = :b4");

void asignaBanco(FbQuery& q, const ClaveCuenta& b)
{
    for (int i = 0; i < 5; ++i) q.paramByName(QStringLiteral("b%1").arg(i)).setInteger(b.nivel[i]);
}

ClaveCuenta cuentaDe(const FbQuery& q)
{
    ClaveCuenta c;
    for (int i = 0; i < 5; ++i) c.nivel[i] = q.fieldByName(ClaveCuenta::columnas()[i]).asInteger();
    return c;
}

// Opens the lines of the period's cash vouchers in which the bank account moves on the
// side given (TMovto of the bank's own line): the voucher key, the line, its five levels,
// then the further columns asked. condicionLinea is a condition on the line itself, where
// {banco} stands for "the line is the bank account".
void abreLineasBanco(FbQuery& q, const QString& p2, const QString& columnas, int tmovtoBanco, QString condicionLinea,
                     int fecIni, int fecFin, const ClaveCuenta& banco)
{
    const QString enVale = QString(kBanco).replace(QStringLiteral(" AND "), QStringLiteral(" AND b."));
    condicionLinea.replace(QLatin1String("{banco}"),
                           QStringLiteral("l.") + QString(kBanco).replace(QStringLiteral(" AND "), QStringLiteral(" AND l.")));
    q.setSQL(QStringLiteral(
                 "SELECT l.ClasePol, l.FechaPol, l.TipoPol, l.NumPol, l.Renglon, l.CtaMayor, l.SubCta, l.SSubCta, "
                 "l.SSSubCta, l.SubCta05, %2 FROM %1 l "
                 "WHERE l.ClasePol = 1 AND l.FechaPol BETWEEN :fi AND :ff "
                 "AND EXISTS (SELECT 1 FROM %1 b WHERE b.ClasePol = l.ClasePol AND b.FechaPol = l.FechaPol "
                 "AND b.TipoPol = l.TipoPol AND b.NumPol = l.NumPol AND b.TMovto = %3 AND b.%4) "
                 "AND %5 "
                 "ORDER BY l.ClasePol, l.FechaPol, l.TipoPol, l.NumPol, l.Renglon")
                 .arg(p2, columnas, QString::number(tmovtoBanco), enVale, condicionLinea));
    q.paramByName("fi").setInteger(fecIni);
    q.paramByName("ff").setInteger(fecFin);
    asignaBanco(q, banco);
    q.open();
}

}  // namespace

FlujoEfectivo::FlujoEfectivo(FbDatabase& db, const Instalacion& inst) : db_(db), inst_(inst) {}

void FlujoEfectivo::cargaCatalogo(FbTransaction& tr)
{
    conFlujo_.clear();
    operAdic_.clear();
    FbQuery q(db_, &tr);
    // Deeper levels (6 to 10) take no part: the row without them speaks for the five.
    q.setSQL(QStringLiteral("SELECT CtaMayor, SubCta, SSubCta, SSSubCta, SubCta05, ConFlujo, OperAdic, "
                            "(SubCta06 + SubCta07 + SubCta08 + SubCta09 + SubCta10) AS Hondo FROM %1 "
                            "ORDER BY 8 DESC")
                 .arg(inst_.nombreTabla(QStringLiteral("CONCU_"))));
    for (q.open(); !q.eof(); q.next()) {
        const ClaveCuenta c = cuentaDe(q);
        conFlujo_.insert(clave5(c), q.fieldByName("ConFlujo").asInteger());
        if (c.profundidad() == 1) operAdic_.insert(c.nivel[0], q.fieldByName("OperAdic").variant());
    }
}

int FlujoEfectivo::categoria(const ClaveCuenta& c) const
{
    for (int n = 5; n >= 1; --n) {
        const auto it = conFlujo_.constFind(clave5(c.recorta(n)));
        if (it != conFlujo_.constEnd() && it.value() > 0) return it.value();
    }
    return 0;
}

int FlujoEfectivo::operAdicMayor(int ctaMayor, bool* existe) const
{
    const auto it = operAdic_.constFind(ctaMayor);
    *existe = it != operAdic_.constEnd() && it.value().isValid() && !it.value().isNull();
    return *existe ? it.value().toInt() : 0;
}

int FlujoEfectivo::categoriaEfectiva(const ClaveCuenta& cuenta)
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    cargaCatalogo(tr);
    tr.commit();
    return categoria(cuenta);
}

FlujoEfectivo::Resultado FlujoEfectivo::genera(int flujoId, int fecIni, int fecFin, const ClaveCuenta& banco,
                                               bool buscarProvisiones)
{
    UnidadTrabajo unidad(db_);
    FbTransaction& tr = unidad.transaccion();
    FbQuery borra(db_, &tr);
    borra.setSQL(QStringLiteral("DELETE FROM %1 WHERE FlujoId = :id").arg(inst_.nombreTabla(QStringLiteral("COFDF_"))));
    borra.paramByName("id").setInteger(flujoId);
    unidad.ejecuta([&] { borra.execute(); });
    Resultado r;
    r.ingresos = generaIngresos(unidad, flujoId, fecIni, fecFin, banco);
    r.egresos = generaEgresos(unidad, flujoId, fecIni, fecFin, banco, buscarProvisiones);
    unidad.commit();
    return r;
}

int FlujoEfectivo::generaIngresos(UnidadTrabajo& unidad, int flujoId, int fecIni, int fecFin, const ClaveCuenta& banco)
{
    FbTransaction& tr = unidad.transaccion();
    if (banco.vacia()) return 0;
    cargaCatalogo(tr);
    const QString p2 = inst_.nombreTabla(QStringLiteral("CONP2_"));
    FbQuery q(db_, &tr);
    abreLineasBanco(q, p2, QStringLiteral("l.TMovto, l.Importe"), 0,
                    QStringLiteral("(({banco}) OR l.TMovto = 1) AND (l.Importe < -0.01 OR l.Importe > 0.01)"), fecIni,
                    fecFin, banco);

    struct Par {
        int renglon = 0;
        int categoria = 0;
        double importe = 0;
    };
    std::vector<Par> buffer;
    LineaPoliza poliza;
    int escritas = 0;
    auto vacia = [&] {
        for (const Par& p : buffer) {
            if (p.categoria == 0) continue;
            LineaPoliza l = poliza;
            l.renglon = p.renglon;
            grabaDetalle(unidad, flujoId, p.categoria, 1, l, p.importe, LineaPoliza{});
            ++escritas;
        }
        buffer.clear();
    };
    bool primera = true;
    for (; !q.eof(); q.next()) {
        LineaPoliza actual{q.field(0).asInteger(), q.field(1).asInteger(), q.field(2).asString(),
                           q.field(3).asInteger(), 0};
        if (primera || actual.clasePol != poliza.clasePol || actual.fechaPol != poliza.fechaPol ||
            actual.tipoPol != poliza.tipoPol || actual.numPol != poliza.numPol) {
            if (!primera) vacia();
            poliza = actual;
            primera = false;
        }
        const int renglon = q.field(4).asInteger();
        const double importe = q.field(11).asDouble();
        if (q.field(10).asInteger() != 0) {
            const int cat = categoria(cuentaDe(q));
            auto it = std::find_if(buffer.begin(), buffer.end(), [](const Par& p) { return p.renglon == 0 && p.categoria == 0; });
            if (it != buffer.end()) {
                it->renglon = renglon;
                it->categoria = cat;
            } else {
                buffer.push_back({renglon, cat, 0});
            }
        } else {
            auto it = std::find_if(buffer.begin(), buffer.end(), [](const Par& p) { return p.importe == 0; });
            if (it != buffer.end())
                it->importe = importe;
            else
                buffer.push_back({0, 0, importe});
        }
    }
    vacia();
    return escritas;
}

int FlujoEfectivo::generaEgresos(UnidadTrabajo& unidad, int flujoId, int fecIni, int fecFin, const ClaveCuenta& banco,
                                 bool buscarProvisiones)
{
    FbTransaction& tr = unidad.transaccion();
    if (banco.vacia()) return 0;
    cargaCatalogo(tr);
    const QString p2 = inst_.nombreTabla(QStringLiteral("CONP2_"));
    FbQuery q(db_, &tr);
    abreLineasBanco(q, p2, QStringLiteral("l.Importe, l.TipoDocto, l.SerieDocto, l.NoDocto"), 1,
                    QStringLiteral("NOT ({banco})"), fecIni, fecFin, banco);

    FbQuery ref(db_, &tr);
    ref.setSQL(QStringLiteral("SELECT CxRefer, CxCliPro FROM %1 WHERE ClasePol = :c AND FechaPol = :f AND TipoPol = :t "
                              "AND NumPol = :n AND Renglon <> :r AND TipoDocto = :td AND SerieDocto = :sd "
                              "AND NoDocto = :nd AND TRIM(CxRefer) <> '' ORDER BY Renglon")
                   .arg(p2));
    FbQuery prov(db_, &tr);
    prov.setSQL(QStringLiteral("SELECT ClasePol, FechaPol, TipoPol, NumPol, Renglon, CtaMayor, SubCta, SSubCta, SSSubCta, "
                               "SubCta05 FROM %1 WHERE CxRefer = :ref AND CxCliPro = :cp "
                               "AND NOT (ClasePol = :c AND FechaPol = :f AND TipoPol = :t AND NumPol = :n) "
                               "AND NOT (CtaMayor = :a0 AND SubCta = :a1 AND SSubCta = :a2 AND SSSubCta = :a3 "
                               "AND SubCta05 = :a4) ORDER BY ClasePol, FechaPol, TipoPol, NumPol, Renglon")
                    .arg(p2));
    int escritas = 0;
    for (; !q.eof(); q.next()) {
        const ClaveCuenta cuenta = cuentaDe(q);
        bool existe = false;
        const int operAdic = operAdicMayor(cuenta.nivel[0], &existe);
        // VAT recovery and withholdings are not cash of their own; a line whose major
        // account is missing or unclassified cannot be placed either.
        if (!existe || operAdic == 2 || operAdic == 5) continue;
        const LineaPoliza linea{q.field(0).asInteger(), q.field(1).asInteger(), q.field(2).asString(),
                                q.field(3).asInteger(), q.field(4).asInteger()};
        const int propia = categoria(cuenta);
        int cat = propia;
        LineaPoliza fuente = linea;
        const int tipoDocto = q.field(11).asInteger();
        if (buscarProvisiones && tipoDocto > 0) {
            ref.paramByName("c").setInteger(linea.clasePol);
            ref.paramByName("f").setInteger(linea.fechaPol);
            ref.paramByName("t") = linea.tipoPol;
            ref.paramByName("n").setInteger(linea.numPol);
            ref.paramByName("r").setInteger(linea.renglon);
            ref.paramByName("td").setInteger(tipoDocto);
            ref.paramByName("sd") = q.field(12).asString();
            ref.paramByName("nd").setInteger(q.field(13).asInteger());
            ref.open();
            if (!ref.eof()) {
                prov.paramByName("ref") = ref.field(0).asString();
                prov.paramByName("cp").setInteger(ref.field(1).asInteger());
                prov.paramByName("c").setInteger(linea.clasePol);
                prov.paramByName("f").setInteger(linea.fechaPol);
                prov.paramByName("t") = linea.tipoPol;
                prov.paramByName("n").setInteger(linea.numPol);
                for (int i = 0; i < 5; ++i) prov.paramByName(QStringLiteral("a%1").arg(i)).setInteger(cuenta.nivel[i]);
                for (prov.open(); !prov.eof(); prov.next()) {
                    const ClaveCuenta c = cuentaDe(prov);
                    bool hay = false;
                    if (operAdicMayor(c.nivel[0], &hay) != 0 || !hay) continue;
                    const int pc = categoria(c);
                    if (pc <= 0) continue;
                    cat = pc;
                    fuente = {prov.field(0).asInteger(), prov.field(1).asInteger(), prov.field(2).asString(),
                              prov.field(3).asInteger(), prov.field(4).asInteger()};
                    break;
                }
                prov.close();
            }
            ref.close();
        }
        if (propia <= 0) continue;
        grabaDetalle(unidad, flujoId, cat, 2, linea, q.field(10).asDouble(), fuente);
        ++escritas;
    }
    return escritas;
}

void FlujoEfectivo::grabaDetalle(UnidadTrabajo& unidad, int flujoId, int categoria, int tipo, const LineaPoliza& l,
                                 double importe, const LineaPoliza& f)
{
    FbTransaction& tr = unidad.transaccion();
    const QString t = inst_.nombreTabla(QStringLiteral("COFDF_"));
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("INSERT INTO %1 (FlujoId, FlujoLinea, DetalleLinea, ClasePol, FechaPol, TipoPol, NumPol, "
                            "Renglon, CategoriaOriginal, CategoriaAplicada, TipoImporteOriginal, TipoImporteAplicada, "
                            "Importe, CategoriaClasePol, CategoriaFechaPol, CategoriaTipoPol, CategoriaNumPol, "
                            "CategoriaRenglon) VALUES (:id, :cat, "
                            "(SELECT COALESCE(MAX(DetalleLinea), 0) + 1 FROM %1 WHERE FlujoId = :id), "
                            ":c, :f, :t, :n, :r, :cat, :cat, :tipo, :tipo, :imp, :fc, :ff, :ft, :fn, :fr)")
                 .arg(t));
    q.paramByName("id").setInteger(flujoId);
    q.paramByName("cat").setInteger(categoria);
    q.paramByName("c").setInteger(l.clasePol);
    q.paramByName("f").setInteger(l.fechaPol);
    q.paramByName("t") = l.tipoPol;
    q.paramByName("n").setInteger(l.numPol);
    q.paramByName("r").setInteger(l.renglon);
    q.paramByName("tipo").setInteger(tipo);
    q.paramByName("imp").setDouble(importe);
    q.paramByName("fc").setInteger(f.clasePol);
    q.paramByName("ff").setInteger(f.fechaPol);
    q.paramByName("ft") = f.tipoPol;
    q.paramByName("fn").setInteger(f.numPol);
    q.paramByName("fr").setInteger(f.renglon);
    unidad.ejecuta([&] { q.execute(); });
}

std::optional<FlujoEfectivo::Encabezado> FlujoEfectivo::leeEncabezado(int flujoId)
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("SELECT Nombre, RngCuentaBanco, RngFecIni, RngFecFin FROM %1 WHERE FlujoId = :id")
                 .arg(inst_.nombreTabla(QStringLiteral("COFFE_"))));
    q.paramByName("id").setInteger(flujoId);
    q.open();
    if (q.eof()) return std::nullopt;
    return Encabezado{flujoId, q.field(0).asString(), q.field(1).asString(), q.field(2).asInteger(), q.field(3).asInteger()};
}

FlujoEfectivo::Resultado FlujoEfectivo::generaEstado(const Encabezado& e, bool buscarProvisiones)
{
    ClaveCuenta banco;
    const QStringList partes = e.cuentaBanco.trimmed().isEmpty() ? QStringList() : e.cuentaBanco.split(QLatin1Char('-'));
    for (int i = 0; i < 5 && i < partes.size(); ++i) {
        bool ok = false;
        banco.nivel[i] = partes[i].trimmed().toInt(&ok);
        if (!ok) banco.nivel[i] = 0;
        if (banco.nivel[i] == 0) break;
    }
    UnidadTrabajo unidad(db_);
    FbTransaction& tr = unidad.transaccion();
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("UPDATE OR INSERT INTO %1 (FlujoId, Nombre, RngCuentaBanco, RngFecIni, RngFecFin) "
                            "VALUES (:id, :n, :c, :i, :f) MATCHING (FlujoId)")
                 .arg(inst_.nombreTabla(QStringLiteral("COFFE_"))));
    q.paramByName("id").setInteger(e.flujoId);
    q.paramByName("n") = e.nombre.left(255);
    q.paramByName("c") = e.cuentaBanco.left(255);
    q.paramByName("i").setInteger(e.fecIni);
    q.paramByName("f").setInteger(e.fecFin);
    unidad.ejecuta([&] { q.execute(); });
    q.setSQL(QStringLiteral("DELETE FROM %1 WHERE FlujoId = :id").arg(inst_.nombreTabla(QStringLiteral("COFDF_"))));
    q.paramByName("id").setInteger(e.flujoId);
    unidad.ejecuta([&] { q.execute(); });
    Resultado r;
    r.ingresos = generaIngresos(unidad, e.flujoId, e.fecIni, e.fecFin, banco);
    r.egresos = generaEgresos(unidad, e.flujoId, e.fecIni, e.fecFin, banco, buscarProvisiones);
    unidad.commit();
    return r;
}

void FlujoEfectivo::borraEstado(int flujoId)
{
    UnidadTrabajo unidad(db_);
    FbTransaction& tr = unidad.transaccion();
    FbQuery q(db_, &tr);
    for (const char* t : {"COFDF_", "COFFE_"}) {
        q.setSQL(QStringLiteral("DELETE FROM %1 WHERE FlujoId = :id").arg(inst_.nombreTabla(QLatin1String(t))));
        q.paramByName("id").setInteger(flujoId);
        unidad.ejecuta([&] { q.execute(); });
    }
    unidad.commit();
}

std::vector<FlujoEfectivo::FilaResumen> FlujoEfectivo::resumen(int flujoId)
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("SELECT d.CategoriaAplicada, MAX(c.Nombre), "
                            "SUM(CASE WHEN d.TipoImporteAplicada = 1 THEN d.Importe ELSE 0 END), "
                            "SUM(CASE WHEN d.TipoImporteAplicada = 2 THEN d.Importe ELSE 0 END) "
                            "FROM %1 d LEFT JOIN %2 c ON c.Codigo = d.CategoriaAplicada WHERE d.FlujoId = :id "
                            "GROUP BY d.CategoriaAplicada, d.TipoImporteAplicada "
                            "ORDER BY d.CategoriaAplicada, d.TipoImporteAplicada")
                 .arg(inst_.nombreTabla(QStringLiteral("COFDF_")), inst_.nombreTabla(QStringLiteral("COCFL_"))));
    q.paramByName("id").setInteger(flujoId);
    std::vector<FilaResumen> r;
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asInteger(), q.field(1).asString(), q.field(2).asDouble(), q.field(3).asDouble()});
    return r;
}

std::vector<FlujoEfectivo::FilaDetalle> FlujoEfectivo::detalle(int flujoId, int categoria)
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("SELECT d.TipoPol, d.NumPol, d.FechaPol, p.CtaMayor, p.SubCta, p.SSubCta, p.SSSubCta, "
                            "p.SubCta05, p.Concepto, d.Importe, d.CategoriaAplicada, d.TipoImporteAplicada "
                            "FROM %1 d LEFT JOIN %2 p ON p.ClasePol = d.ClasePol AND p.FechaPol = d.FechaPol "
                            "AND p.TipoPol = d.TipoPol AND p.NumPol = d.NumPol AND p.Renglon = d.Renglon "
                            "WHERE d.FlujoId = :id AND d.CategoriaAplicada = :cat ORDER BY d.DetalleLinea")
                 .arg(inst_.nombreTabla(QStringLiteral("COFDF_")), inst_.nombreTabla(QStringLiteral("CONP2_"))));
    q.paramByName("id").setInteger(flujoId);
    q.paramByName("cat").setInteger(categoria);
    std::vector<FilaDetalle> r;
    for (q.open(); !q.eof(); q.next()) {
        QStringList niveles;
        for (int i = 3; i <= 7; ++i) {
            const int n = q.field(i).asInteger();
            if (n == 0) break;
            niveles << QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
        }
        r.push_back({q.field(0).asString(), q.field(1).asInteger(), q.field(2).asInteger(),
                     niveles.join(QLatin1Char('-')), q.field(8).asString(), q.field(9).asDouble(),
                     q.field(10).asInteger(), q.field(11).asInteger()});
    }
    return r;
}

std::vector<FlujoEfectivo::FilaCategoria> FlujoEfectivo::categoriasPorCuenta()
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    cargaCatalogo(tr);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("SELECT CtaMayor, SubCta, SSubCta, SSSubCta, SubCta05, Nombre, NomExt FROM %1 "
                            "ORDER BY CtaMayor, SubCta, SSubCta, SSSubCta, SubCta05")
                 .arg(inst_.nombreTabla(QStringLiteral("CONCU_"))));
    std::vector<FilaCategoria> r;
    for (q.open(); !q.eof(); q.next()) {
        const ClaveCuenta c = cuentaDe(q);
        r.push_back({c, q.field(5).asString(), q.field(6).asString(), categoria(c)});
    }
    return r;
}

std::vector<std::pair<int, QString>> FlujoEfectivo::catalogoCategorias()
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("SELECT Codigo, Nombre FROM %1 ORDER BY Codigo").arg(inst_.nombreTabla(QStringLiteral("COCFL_"))));
    std::vector<std::pair<int, QString>> r;
    for (q.open(); !q.eof(); q.next()) r.emplace_back(q.field(0).asInteger(), q.field(1).asString());
    return r;
}

void FlujoEfectivo::asignaCategoria(const ClaveCuenta& c, int cat)
{
    UnidadTrabajo unidad(db_);
    FbTransaction& tr = unidad.transaccion();
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("UPDATE %1 SET ConFlujo = :cat WHERE %2").arg(inst_.nombreTabla(QStringLiteral("CONCU_")), kBanco));
    q.paramByName("cat").setInteger(cat);
    asignaBanco(q, c);
    unidad.ejecuta([&] { q.execute(); });
    unidad.commit();
}
