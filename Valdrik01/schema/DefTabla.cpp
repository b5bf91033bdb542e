#include "schema/DefTabla.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <memory>

namespace esquema {

namespace {

struct Registro {
    // Families in registration order; sorted into `orden` on first read.
    std::vector<std::unique_ptr<Definicion>> todas;
    std::map<int, std::vector<const Definicion*>> orden;
    bool ordenado = false;
    QStringList errores;
};

Registro& registro()
{
    static Registro r;
    return r;
}

// Splits at ';' outside parentheses; drops the final '.' of a copied line.
QStringList parte(QString texto)
{
    texto = texto.trimmed();
    if (texto.endsWith('.')) texto.chop(1);
    QStringList partes;
    QString actual;
    int nivel = 0;
    for (const QChar c : texto) {
        if (c == '(') ++nivel;
        if (c == ')') --nivel;
        if (c == ';' && nivel == 0) {
            partes << actual.trimmed();
            actual.clear();
        } else {
            actual += c;
        }
    }
    if (!actual.trimmed().isEmpty() || !partes.isEmpty()) partes << actual.trimmed();
    return partes;
}

void analizaCampos(const QString& texto, Definicion& d)
{
    static const QRegularExpression re(QStringLiteral(
        R"(^`?([A-Za-z0-9_]+)`?\s+(INTEGER|DOUBLE\s+PRECISION|TIMESTAMP|VARCHAR\s*\(\s*(\d+)\s*\)|)"
        R"(BLOB\s+SUB_TYPE\s+(\d+))(?:\s+(PK|NN))?$)"));
    for (const QString& item : parte(texto)) {
        const auto m = re.match(item);
        if (!m.hasMatch()) {
            d.errores << QStringLiteral("campo no reconocido: \"%1\"").arg(item);
            continue;
        }
        Campo c;
        c.nombre = m.captured(1).toUpper();
        const QString tipo = m.captured(2).toUpper();
        if (tipo.startsWith(QLatin1String("VARCHAR"))) {
            c.tipo = QStringLiteral("VARCHAR");
            c.tamano = m.captured(3).toInt();
            if (c.tamano < 1 || c.tamano > 32765)
                d.errores << QStringLiteral("longitud inválida en %1").arg(c.nombre);
        } else if (tipo.startsWith(QLatin1String("BLOB"))) {
            c.tipo = QStringLiteral("BLOB");
            c.tamano = m.captured(4).toInt();
        } else if (tipo.startsWith(QLatin1String("DOUBLE"))) {
            c.tipo = QStringLiteral("DOUBLE PRECISION");
        } else {
            c.tipo = tipo;
        }
        c.llave = m.captured(5) == QLatin1String("PK");
        c.nulo = m.captured(5).isEmpty();
        if (!identificadorValido(c.nombre))
            d.errores << QStringLiteral("nombre de campo inválido: %1").arg(c.nombre);
        for (const Campo& otro : d.campos)
            if (otro.nombre == c.nombre)
                d.errores << QStringLiteral("campo repetido: %1").arg(c.nombre);
        d.campos << c;
    }
}

// An index's field list names columns; an expression may hold function calls and
// operators, but never a statement separator, a quote or a comment.
bool textoIndiceValido(const QString& s, bool calculado)
{
    if (s.trimmed().isEmpty()) return false;
    if (!calculado) {
        for (const QString& c : s.split(','))
            if (!identificadorValido(c.trimmed())) return false;
        return true;
    }
    for (const QChar c : s) {
        const bool ok = (c.unicode() < 128 && (c.isLetterOrNumber() || c == '_')) ||
                        QStringLiteral(" (),+-*|").contains(c);
        if (!ok) return false;
    }
    return true;
}

void analizaIndices(const QString& texto, Definicion& d)
{
    static const QRegularExpression re(
        QStringLiteral(
            R"(^`?([A-Za-z0-9_]+)`?((?:\s+(?:unique|descending|computed\s+by))*)\s*\((.*)\)$)"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& item : parte(texto)) {
        const auto m = re.match(item);
        if (!m.hasMatch()) {
            d.errores << QStringLiteral("índice no reconocido: \"%1\"").arg(item);
            continue;
        }
        Indice i;
        i.nombre = m.captured(1).toUpper();
        const QString banderas = m.captured(2).toLower();
        i.unico = banderas.contains(QLatin1String("unique"));
        i.descendente = banderas.contains(QLatin1String("descending"));
        i.calculado = banderas.contains(QLatin1String("computed"));
        i.campos = m.captured(3).trimmed();
        if (!identificadorValido(i.nombre) || !textoIndiceValido(i.campos, i.calculado))
            d.errores << QStringLiteral("índice inválido: \"%1\"").arg(item);
        for (const Indice& otro : d.indices)
            if (otro.nombre == i.nombre)
                d.errores << QStringLiteral("índice repetido: %1").arg(i.nombre);
        d.indices << i;
    }
}

bool verificaValida(const QString& v)
{
    if (v == QLatin1String("siempre") || v == QLatin1String("nunca")) return true;
    static const QRegularExpression re(QStringLiteral(R"(^es[A-Za-z]+(\|es[A-Za-z]+)*$)"));
    const QStringList grupos = v.split(';');
    return std::all_of(grupos.begin(), grupos.end(),
                       [](const QString& g) { return re.match(g).hasMatch(); });
}

void ordena()
{
    Registro& r = registro();
    if (r.ordenado) return;
    r.orden.clear();
    r.errores.clear();
    std::vector<const Definicion*> lista;
    for (const auto& d : r.todas) lista.push_back(d.get());
    // Registration order follows the link order; families by name make it stable.
    std::stable_sort(lista.begin(), lista.end(), [](const Definicion* a, const Definicion* b) {
        return a->familia < b->familia;
    });
    for (const Definicion* d : lista) {
        auto& v = r.orden[static_cast<int>(d->conjunto)];
        for (const Definicion* otra : v)
            if (otra->codigo == d->codigo)
                r.errores << QStringLiteral("%1 declarada dos veces (familias %2 y %3)")
                                 .arg(d->codigo, otra->familia, d->familia);
        v.push_back(d);
    }
    for (const auto& [conjunto, v] : r.orden) {
        for (const Definicion* d : v) {
            QStringList vistos{d->codigo};
            const Definicion* actual = d;
            while (!actual->como.isEmpty()) {
                const QString siguiente = actual->como;
                actual = nullptr;
                for (const Definicion* o : v)
                    if (o->codigo == siguiente) actual = o;
                if (!actual) {
                    r.errores << QStringLiteral("%1 toma la forma de %2, que no está declarada")
                                     .arg(d->codigo, siguiente);
                    break;
                }
                if (vistos.contains(actual->codigo)) {
                    r.errores << QStringLiteral("%1: referencia circular").arg(d->codigo);
                    break;
                }
                vistos << actual->codigo;
            }
        }
    }
    r.ordenado = true;
}

}  // namespace

bool identificadorValido(const QString& nombre)
{
    if (nombre.isEmpty() || nombre.size() > 31) return false;
    for (const QChar c : nombre) {
        const ushort u = c.unicode();
        const bool ok =
            (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_';
        if (!ok) return false;
    }
    return true;
}

QList<Campo> camposGenericos()
{
    return {
        {QStringLiteral("CODIGO"), QStringLiteral("INTEGER"), 0, true, false},
        {QStringLiteral("NOMBRE"), QStringLiteral("VARCHAR"), 255, false, true},
        {QStringLiteral("CORTO"), QStringLiteral("VARCHAR"), 20, false, true},
        {QStringLiteral("VALINT"), QStringLiteral("INTEGER"), 0, false, true},
        {QStringLiteral("VALFLOAT"), QStringLiteral("DOUBLE PRECISION"), 0, false, true},
        {QStringLiteral("VALSTR"), QStringLiteral("VARCHAR"), 80, false, true},
        {QStringLiteral("VALBLOB"), QStringLiteral("BLOB"), 1, false, true},
    };
}

Definicion analiza(Conjunto conjunto, const QString& familia, const DefTabla& t)
{
    Definicion d;
    d.conjunto = conjunto;
    d.familia = familia;
    d.codigo = QString::fromUtf8(t.codigo ? t.codigo : "").trimmed();
    d.verifica = QString::fromUtf8(t.verifica ? t.verifica : "").trimmed();
    d.como = QString::fromUtf8(t.como ? t.como : "").trimmed().toUpper();
    const QString campos = QString::fromUtf8(t.campos ? t.campos : "").trimmed();
    const QString indices = QString::fromUtf8(t.indices ? t.indices : "").trimmed();

    if (!identificadorValido(d.codigo) || d.codigo != d.codigo.toUpper() || !d.codigo.endsWith('_'))
        d.errores << QStringLiteral("código inválido: \"%1\"").arg(d.codigo);
    if (!verificaValida(d.verifica))
        d.errores
            << QStringLiteral("condición de verificación no reconocida: \"%1\"").arg(d.verifica);

    if (!d.como.isEmpty()) {
        if (!campos.isEmpty() || !indices.isEmpty())
            d.errores << QStringLiteral("una tabla que toma la forma de otra no declara campos");
        return d;
    }
    if (campos == QLatin1String(kGenerica)) {
        d.generica = true;
        d.campos = camposGenericos();
    } else {
        analizaCampos(campos, d);
        if (d.campos.isEmpty() && d.errores.isEmpty())
            d.errores << QStringLiteral("la tabla no declara campos");
    }
    if (!indices.isEmpty()) analizaIndices(indices, d);
    return d;
}

Familia::Familia(Conjunto conjunto, const char* nombre, std::initializer_list<DefTabla> tablas)
{
    Registro& r = registro();
    const QString familia = QString::fromUtf8(nombre);
    for (const DefTabla& t : tablas)
        r.todas.push_back(std::make_unique<Definicion>(analiza(conjunto, familia, t)));
    r.ordenado = false;
}

const std::vector<const Definicion*>& definiciones(Conjunto conjunto)
{
    ordena();
    return registro().orden[static_cast<int>(conjunto)];
}

const Definicion* busca(Conjunto conjunto, const QString& codigo)
{
    for (const Definicion* d : definiciones(conjunto))
        if (d->codigo == codigo) return d;
    return nullptr;
}

QStringList erroresRegistro()
{
    ordena();
    return registro().errores;
}

}  // namespace esquema
