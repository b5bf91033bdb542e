#include "satcatalogs/Vlddatamodulo.h"

#include "platform/db/FbDatabase.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "runtime/UnidadTrabajo.h"
#include "settings/Vldinsta.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

namespace catalogosSat {

const std::vector<Catalogo>& catalogos()
{
    // clang-format off
    static const std::vector<Catalogo> l = {
        {"BASAT_", "InsertaClasificadorBancos", "c_Banco.txt",
         {{"CODIGO", true}, {"NOMBRE", false}, {"CORTO", false}}, true},
        {"CONCA_", "InsertaAgrupadorCuentas", "c_CodAgrup.txt",
         {{"CODIGO", false}, {"NOMBRE", false}}, true},
        {"CECMP_", "insertaCECatalogoMetPago", nullptr, {{"CODIGO", true}, {"NOMBRE", false}},
         true},
        {"CECMO_", "insertCECatalogoMoneda", "c_MonedaContabilidad.txt",
         {{"CODIGO", true}, {"NOMBRE", false}, {"CORTO", false}}, true},
        {"SATUC_", "actualizaCatSATUC", "c_UsoCFDI.txt", {{"CODIGO", false}, {"NOMBRE", false}},
         false},
        {"SATRF_", "actualizaCatSATRF", "c_RegimenFiscal.txt",
         {{"CODIGO", false}, {"NOMBRE", false}}, false},
        {"SATFP_", "actualizaCatSATFP", "c_FormaPago.txt", {{"CODIGO", false}, {"NOMBRE", false}},
         false},
        {"SATMO_", "actualizaCatSATMO", "c_Moneda.txt", {{"CODIGO", false}, {"NOMBRE", false}},
         false},
        // The segment and family names are not published with the keys: those two
        // columns stay the company's.
        {"SATAR_", "actualizaCatSATAR", "c_ClaveProdServ.txt",
         {{"CODIGO", false},
          {"NOMBRE", false},
          {"SEGCOD", true},
          {"FAMILCOD", true},
          {"CLASECOD", true},
          {"CLASE", false}},
         false},
        {"SATUN_", "actualizaCatSATUN", "c_ClaveUnidad.txt",
         {{"CODIGO", false}, {"NOMBRE", false}}, false},
        {"SATPA_", "actualizaCatSATPA", "c_Pais.txt", {{"CODIGO", false}, {"NOMBRE", false}},
         false},
        {"SATTR_", "actualizaCatSATTR", "c_TipoRelacion.txt",
         {{"CODIGO", false}, {"NOMBRE", false}}, false},
        {"SATMP_", "actualizaCatSATMP", "c_MaterialPeligroso.txt",
         {{"CODIGO", false}, {"NOMBRE", false}}, false},
        {"SATRE_", "actualizaCatSATRE", "c_SubTipoRem.txt",
         {{"CODIGO", false}, {"NOMBRE", false}}, false},
    };
    // clang-format on
    return l;
}

const Catalogo* catalogo(const QString& codigo)
{
    for (const Catalogo& c : catalogos())
        if (codigo == QLatin1String(c.codigo)) return &c;
    return nullptr;
}

QString carpetaDatos()
{
    const QString otra = qEnvironmentVariable("VALDRIK_DATOS_SAT");
    if (!otra.isEmpty()) return otra;
    const QString base =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return base + QStringLiteral("/datos/sat");
}

namespace {

QString hexCorto(const QByteArray& datos, int n)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(datos, QCryptographicHash::Sha256).toHex().left(n));
}

// What the manifest says of one data file.
struct Entrada {
    QString archivo;
    QString edicion;
    int filas = 0;
};

Entrada entrada(const Catalogo& c)
{
    const QString ruta = QDir(carpetaDatos()).filePath(QStringLiteral("manifiesto.txt"));
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        throw ErrorCatalogoSat(
            QStringLiteral("No se encontró el manifiesto de los catálogos del SAT %1.").arg(ruta));
    const QStringList lineas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (const QString& l : lineas) {
        const QStringList campos = l.split(QLatin1Char('\t'));
        if (campos.size() >= 5 && campos[0] == QLatin1String(c.codigo)) {
            bool ok = false;
            Entrada e{campos[1], campos[3], campos[4].toInt(&ok)};
            if (ok && e.archivo == QLatin1String(c.archivo)) return e;
            break;
        }
    }
    throw ErrorCatalogoSat(
        QStringLiteral("El manifiesto de los catálogos del SAT no describe la tabla %1 (%2).")
            .arg(QLatin1String(c.codigo), QLatin1String(c.archivo)));
}

// The program's own rows change the edition too, so a company merges them when they do.
QString edicionPropias(const QString& codigo)
{
    QByteArray texto;
    for (const Fila& f : filasPropias(codigo)) {
        for (const auto& v : f) texto += (v ? v->toUtf8() : QByteArray("\\N")) + '\t';
        texto += '\n';
    }
    return hexCorto(texto, 8);
}

QString edicion(const Catalogo& c, int* filas)
{
    const QString codigo = QLatin1String(c.codigo);
    const int propias = static_cast<int>(filasPropias(codigo).size());
    if (!c.archivo) {
        if (filas) *filas = propias;
        return QStringLiteral("programa/") + edicionPropias(codigo);
    }
    const Entrada e = entrada(c);
    if (filas) *filas = e.filas + propias;
    return propias ? e.edicion + QLatin1Char('+') + edicionPropias(codigo) : e.edicion;
}

void agregaFila(std::vector<Fila>& filas, const Catalogo& c, Fila f, const QString& donde)
{
    for (size_t i = 0; i < c.columnas.size(); ++i) {
        if (!f[i]) continue;
        // numbers are compared as the database gives them back ("002" is 2)
        if (c.columnas[i].entero) {
            bool ok = false;
            const qint64 n = f[i]->toLongLong(&ok);
            if (!ok)
                throw ErrorCatalogoSat(
                    QStringLiteral("El catálogo del SAT %1 tiene un número no válido en %2.")
                        .arg(QLatin1String(c.codigo), donde));
            f[i] = QString::number(n);
        }
    }
    if (!f[0])
        throw ErrorCatalogoSat(
            QStringLiteral("El catálogo del SAT %1 tiene una fila sin código en %2.")
                .arg(QLatin1String(c.codigo), donde));
    filas.push_back(std::move(f));
}

}  // namespace

Contenido lee(const Catalogo& c)
{
    Contenido r;
    int esperadas = 0;
    r.edicion = edicion(c, &esperadas);
    r.filas.reserve(esperadas);
    if (c.archivo) {
        const QString ruta = QDir(carpetaDatos()).filePath(QLatin1String(c.archivo));
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly))
            throw ErrorCatalogoSat(
                QStringLiteral("No se encontró el catálogo del SAT %1.").arg(ruta));
        const QByteArray bytes = f.readAll();
        auto invalido = [&](const QString& motivo) {
            return ErrorCatalogoSat(
                QStringLiteral("El catálogo del SAT %1 no corresponde a su manifiesto: %2.")
                    .arg(ruta, motivo));
        };
        const QString suma = entrada(c).edicion.section(QLatin1Char('/'), -1);
        if (hexCorto(bytes, 16) != suma) throw invalido(QStringLiteral("su contenido cambió"));
        const QStringList lineas = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
        QStringList nombres;
        for (const Columna& col : c.columnas) nombres << QLatin1String(col.nombre);
        if (lineas.isEmpty() || lineas.first() != nombres.join(QLatin1Char('\t')))
            throw invalido(QStringLiteral("sus columnas no son las de la tabla"));
        for (int i = 1; i < lineas.size(); ++i) {
            const QString& l = lineas[i];
            if (l.isEmpty() && i == lineas.size() - 1) break;
            const QString donde = QStringLiteral("la línea %1").arg(i + 1);
            for (const QChar ch : l)
                if (ch.unicode() > 0xFF)
                    throw ErrorCatalogoSat(
                        QStringLiteral("El catálogo del SAT %1 tiene en %2 un carácter que la base "
                                       "de datos no guarda.")
                            .arg(ruta, donde));
            const QStringList campos = l.split(QLatin1Char('\t'));
            if (campos.size() != static_cast<int>(c.columnas.size()))
                throw invalido(
                    QStringLiteral("%1 no tiene %2 columnas").arg(donde).arg(c.columnas.size()));
            Fila fila;
            for (size_t k = 0; k < c.columnas.size(); ++k) {
                if (c.columnas[k].entero && campos[k].isEmpty())
                    fila.emplace_back(std::nullopt);
                else
                    fila.emplace_back(campos[k]);
            }
            agregaFila(r.filas, c, std::move(fila), donde);
        }
    }
    const QString codigo = QLatin1String(c.codigo);
    for (const Fila& f : filasPropias(codigo))
        agregaFila(r.filas, c, f, QStringLiteral("las filas propias del programa"));
    if (static_cast<int>(r.filas.size()) != esperadas)
        throw ErrorCatalogoSat(
            QStringLiteral("El catálogo del SAT %1 tiene %2 filas y su manifiesto dice %3.")
                .arg(codigo)
                .arg(r.filas.size())
                .arg(esperadas));
    QSet<QString> codigos;
    codigos.reserve(esperadas);
    for (const Fila& f : r.filas) {
        if (codigos.contains(*f[0]))
            throw ErrorCatalogoSat(
                QStringLiteral("El catálogo del SAT %1 repite el código %2.").arg(codigo, *f[0]));
        codigos.insert(*f[0]);
    }
    return r;
}

namespace {

int cuentaFilas(FbDatabase& db, const QString& tabla)
{
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("select count(*) from %1").arg(tabla));
    q.open();
    const int n = q.field(0).asInteger();
    q.close();
    tr.commit();
    return n;
}

}  // namespace

Resultado siembra(FbDatabase& db, const QString& codigo)
{
    const Catalogo* c = catalogo(codigo);
    if (!c)
        throw ErrorCatalogoSat(
            QStringLiteral("No hay catálogo del SAT para la tabla %1.").arg(codigo));
    QString tabla;
    try {
        tabla = instal.nombreTabla(codigo);
    } catch (const ErrorInstalacion& e) {
        throw ErrorCatalogoSat(e.mensaje());
    }
    auto fallaBD = [&](const FbError& e, const QString& sql) {
        return ErrorCatalogoSat(sql.isEmpty() ? e.mensaje()
                                              : e.mensaje() + QStringLiteral(" - ") + sql);
    };

    Resultado r;
    int esperadas = 0;
    r.edicion = edicion(*c, &esperadas);
    TIniFirebird ini(instal.empresa, &db, instal.sistema);
    try {
        if (ini.ReadString(kSeccion, codigo, QString()) == r.edicion &&
            cuentaFilas(db, tabla) >= esperadas) {
            r.omitido = true;
            return r;
        }
    } catch (const FbError& e) {
        throw fallaBD(e, QString());
    }

    const Contenido datos = lee(*c);
    QStringList columnas, parametros;
    for (const Columna& col : c->columnas) {
        columnas << QLatin1String(col.nombre);
        parametros << QLatin1Char(':') + QLatin1String(col.nombre);
    }
    const size_t n = c->columnas.size();

    QString sql;
    try {
        // The whole merge is one unit: a catalog is either merged or left as it was.
        UnidadTrabajo unidad(db);
        // What the table holds now: a row is written only when it is missing or one of
        // the columns the catalog owns differs, so an unchanged catalog writes nothing.
        QHash<QString, Fila> actuales;
        actuales.reserve(static_cast<qsizetype>(datos.filas.size()));
        {
            FbQuery q(db, &unidad.transaccion());
            sql =
                QStringLiteral("select %1 from %2").arg(columnas.join(QStringLiteral(", ")), tabla);
            q.setSQL(sql);
            for (q.open(); !q.eof(); q.next()) {
                Fila f;
                f.reserve(n);
                for (size_t i = 0; i < n; ++i) {
                    const FbField& v = q.field(static_cast<int>(i));
                    if (v.isNull())
                        f.emplace_back(std::nullopt);
                    else if (c->columnas[i].entero)
                        f.emplace_back(QString::number(v.asInt64()));
                    else
                        f.emplace_back(v.asString());
                }
                const QString llave = *f[0];
                actuales.insert(llave, std::move(f));
            }
            q.close();
        }

        FbQuery w(db, &unidad.transaccion());
        sql = QStringLiteral("update or insert into %1 (%2) values (%3) matching (%4)")
                  .arg(tabla, columnas.join(QStringLiteral(", ")),
                       parametros.join(QStringLiteral(", ")), columnas.first());
        w.setSQL(sql);
        std::vector<FbParam*> p;
        for (const QString& col : columnas) p.push_back(&w.paramByName(col));
        for (const Fila& f : datos.filas) {
            const auto it = actuales.constFind(*f[0]);
            if (it != actuales.constEnd() && *it == f) continue;
            for (size_t i = 0; i < n; ++i) {
                if (!f[i])
                    p[i]->setNull();
                else if (c->columnas[i].entero)
                    p[i]->setInteger(f[i]->toLongLong());
                else
                    p[i]->setString(*f[i]);
            }
            unidad.ejecuta([&w] { w.execute(); });
            ++r.escritas;
        }
        sql.clear();
        unidad.commit();
    } catch (const FbError& e) {
        throw fallaBD(e, sql);
    }

    // Only a committed catalog is recorded; without the record the next verification
    // merges again, which then writes nothing.
    try {
        ini.WriteString(kSeccion, codigo, r.edicion);
    } catch (const FbError& e) {
        throw fallaBD(e, QString());
    }
    return r;
}

namespace {

// The schema verification runs each catalog by its routine's name, the accounting
// ones only for companies with the accounting module.
const bool registradas = [] {
    for (const Catalogo& c : catalogos()) {
        const QString codigo = QLatin1String(c.codigo);
        const bool contable = c.contable;
        verificacion::registraAccion(c.rutina, [codigo, contable](TDMValdrik& dm) {
            if (contable && !Instalacion::esContabilidad()) return;
            siembra(*dm.IBBasesD1, codigo);
        });
    }
    return true;
}();

}  // namespace

}  // namespace catalogosSat
