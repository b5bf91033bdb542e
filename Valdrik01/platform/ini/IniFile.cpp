#include "platform/ini/IniFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMutex>
#include <QSet>
#include <QSaveFile>
#include <QStringDecoder>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {
std::function<void(const QString&)>& avisador()
{
    static std::function<void(const QString&)> f;
    return f;
}
}  // namespace

void IniFile::setAvisoCodificacion(std::function<void(const QString&)> aviso)
{
    avisador() = std::move(aviso);
}

void IniFile::avisaCodificacion(const QString& texto)
{
    if (avisador())
        avisador()(texto);
    else
        qWarning("%s", qPrintable(texto));
}

namespace {

// The blanks the profile functions skip around names and values. A no-break space is
// text, not a blank.
bool esBlanco(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\v' || c == u'\f';
}

QString recorta(QStringView s)
{
    qsizetype i = 0, j = s.size();
    while (i < j && esBlanco(s[i])) ++i;
    while (j > i && esBlanco(s[j - 1])) --j;
    return s.mid(i, j - i).toString();
}

QString quitaComillas(const QString& v)
{
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        return v.mid(1, v.size() - 2);
    return v;
}

bool igual(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

enum class TipoLinea { Blanca, Comentario, Cabecera, Clave, Otra };

struct Linea {
    TipoLinea tipo = TipoLinea::Otra;
    QString nombre;  // section or key
    QString valor;   // key's value as read
};

Linea analiza(const QString& texto)
{
    Linea l;
    qsizetype i = 0;
    while (i < texto.size() && esBlanco(texto[i])) ++i;
    if (i == texto.size()) {
        l.tipo = TipoLinea::Blanca;
    } else if (texto[i] == u';') {
        l.tipo = TipoLinea::Comentario;
    } else if (texto[i] == u'[') {
        const qsizetype cierre = texto.indexOf(u']', i + 1);
        if (cierre >= 0) {
            l.tipo = TipoLinea::Cabecera;
            l.nombre = recorta(QStringView(texto).mid(i + 1, cierre - i - 1));
        }
    } else if (const qsizetype igualA = texto.indexOf(u'='); igualA >= 0) {
        l.nombre = recorta(QStringView(texto).left(igualA));
        if (!l.nombre.isEmpty()) {
            l.tipo = TipoLinea::Clave;
            l.valor = quitaComillas(recorta(QStringView(texto).mid(igualA + 1)));
        }
    }
    return l;
}

// Windows-1252, the code page the older program wrote its files in (a superset of
// Latin-1 for every printable character). Its five unassigned bytes map to the C1
// characters of the same number, so any byte sequence reads and writes back unchanged.
constexpr char16_t cp1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString deWindows1252(const QByteArray& b)
{
    QString s(b.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < b.size(); ++i) {
        const auto c = static_cast<unsigned char>(b[i]);
        s[i] = (c >= 0x80 && c < 0xA0) ? QChar(cp1252[c - 0x80]) : QChar(c);
    }
    return s;
}

QByteArray aWindows1252(const QString& s)
{
    QByteArray b;
    b.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            b.append(static_cast<char>(c));
            continue;
        }
        char byte = '?';  // what the code page has no place for
        for (int k = 0; k < 32; ++k) {
            if (cp1252[k] == c) {
                byte = static_cast<char>(0x80 + k);
                break;
            }
        }
        if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate()) ++i;
        b.append(byte);
    }
    return b;
}

void validaSeccion(const QString& s)
{
    if (s.isEmpty() || s.contains(u']') || s.contains(u'\n') || s.contains(u'\r'))
        throw std::invalid_argument(
            QStringLiteral("Nombre de sección no válido para un archivo INI: \"%1\"")
                .arg(s)
                .toStdString());
}

void validaClave(const QString& k)
{
    if (k.isEmpty() || k.contains(u'=') || k.contains(u'\n') || k.contains(u'\r') ||
        k.front() == u';' || k.front() == u'[')
        throw std::invalid_argument(
            QStringLiteral("Nombre de clave no válido para un archivo INI: \"%1\"")
                .arg(k)
                .toStdString());
}

// A value is one line of the file: a line break in it would start a key or a section
// of its own.
QString unaLinea(QString v)
{
    v.replace(QLatin1String("\r\n"), QLatin1String(" "));
    v.replace(u'\r', u' ');
    v.replace(u'\n', u' ');
    return v;
}

bool leeEntero(const QString& s, int& r)
{
    QStringView hex;
    if (s.size() > 2 && s[0] == u'0' && (s[1] == u'x' || s[1] == u'X'))
        hex = QStringView(s).mid(2);
    else if (s.size() > 1 && s[0] == u'$')
        hex = QStringView(s).mid(1);
    if (!hex.isNull()) {
        // Up to 32 bits, as the older program stored them (0xFFFFFFFF is -1).
        quint64 v = 0;
        for (QChar c : hex) {
            const int d = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
            if (d < 0) return false;
            v = v * 16 + d;
            if (v > 0xFFFFFFFFull) return false;
        }
        r = static_cast<int>(static_cast<quint32>(v));
        return true;
    }
    qsizetype i = (!s.isEmpty() && (s[0] == u'-' || s[0] == u'+')) ? 1 : 0;
    if (i == s.size()) return false;
    for (qsizetype k = i; k < s.size(); ++k)
        if (s[k] < u'0' || s[k] > u'9') return false;
    bool ok = false;
    const qlonglong v = s.toLongLong(&ok);
    if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    r = static_cast<int>(v);
    return true;
}

}  // namespace

QString textoWindows1252(const QByteArray& bytes) { return deWindows1252(bytes); }

IniFile::IniFile(const QString& ruta) : ruta_(ruta) {}

bool IniFile::actualiza() const
{
    QByteArray b;  // a missing file reads as an empty one
    if (QFile::exists(ruta_)) {
        QFile f(ruta_);
        if (!f.open(QIODevice::ReadOnly)) {
            carga(QByteArray());
            cargado_ = false;
            return false;
        }
        b = f.readAll();
    }
    if (cargado_ && b == crudo_) return true;
    carga(b);
    crudo_ = b;
    cargado_ = true;
    return true;
}

void IniFile::preparaEscritura()
{
    // Writing over a file that could not be read would replace it with what little this
    // object holds.
    if (!actualiza())
        throw std::runtime_error(
            QStringLiteral("No se pudo leer el archivo %1").arg(ruta_).toStdString());
}

void IniFile::carga(const QByteArray& bytesArchivo) const
{
    QByteArray b = bytesArchivo;
    codificacion_ = Codificacion::Utf8;
    if (b.startsWith("\xEF\xBB\xBF")) {
        codificacion_ = Codificacion::Utf8ConBom;
        b.remove(0, 3);
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString texto = utf8.decode(b);
    if (utf8.hasError()) {
        if (codificacion_ == Codificacion::Utf8ConBom) {
            // The mark says what the file is: one bad byte (a stray edit, a damaged
            // copy) must not turn every accented name of it into two Windows-1252
            // characters. The bad bytes become U+FFFD and the owner is told.
            qsizetype malos = 0;
            for (QChar c : texto)
                if (c == QChar::ReplacementCharacter) ++malos;
            // Every call reads the file again: the same damage is reported once.
            static QMutex mutex;
            static QSet<QByteArray> vistos;
            const QByteArray huella =
                ruta_.toUtf8() + '\n' + QCryptographicHash::hash(b, QCryptographicHash::Sha1);
            QMutexLocker bloqueo(&mutex);
            if (!vistos.contains(huella)) {
                vistos.insert(huella);
                avisaCodificacion(QStringLiteral("El archivo %1 tiene la marca de UTF-8 pero %2 "
                                                 "byte(s) no válidos; se reemplazaron por \uFFFD.")
                                      .arg(ruta_)
                                      .arg(malos));
            }
        } else {
            codificacion_ = Codificacion::Windows1252;
            texto = deWindows1252(b);
        }
    }

    const qsizetype primerSalto = texto.indexOf(u'\n');
    const bool crlf = primerSalto > 0 && texto[primerSalto - 1] == u'\r';
    salto_ = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");

    lineas_ = texto.split(u'\n');
    saltoFinal_ = true;
    if (lineas_.last().isEmpty())
        lineas_.removeLast();
    else
        saltoFinal_ = false;
    if (crlf) {
        for (QString& l : lineas_)
            if (l.endsWith(u'\r')) l.chop(1);
    }
}

QByteArray IniFile::bytes() const
{
    QString texto = lineas_.join(salto_);
    if (saltoFinal_ && !lineas_.isEmpty()) texto += salto_;
    switch (codificacion_) {
    case Codificacion::Utf8:
        return texto.toUtf8();
    case Codificacion::Utf8ConBom:
        return QByteArray("\xEF\xBB\xBF") + texto.toUtf8();
    case Codificacion::Windows1252:
        return aWindows1252(texto);
    }
    return texto.toUtf8();
}

void IniFile::guarda()
{
    QSaveFile f(ruta_);
    const QByteArray datos = bytes();
    if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size() || !f.commit()) {
        const QString causa = f.errorString();
        cargado_ = false;  // what is on disk is not what this object holds
        throw std::runtime_error(QStringLiteral("No se pudo escribir el archivo %1: %2")
                                     .arg(ruta_, causa)
                                     .toStdString());
    }
    crudo_ = datos;
}

std::vector<IniFile::Seccion> IniFile::secciones() const
{
    std::vector<Seccion> r;
    for (int i = 0; i < lineas_.size(); ++i) {
        const Linea l = analiza(lineas_[i]);
        if (l.tipo == TipoLinea::Cabecera) {
            if (!r.empty()) r.back().fin = i;
            r.push_back({i, static_cast<int>(lineas_.size()), i, l.nombre});
        } else if (!r.empty() && l.tipo != TipoLinea::Blanca && l.tipo != TipoLinea::Comentario) {
            r.back().ultimoContenido = i;
        }
    }
    return r;
}

std::optional<IniFile::Seccion> IniFile::buscaSeccion(const QString& section) const
{
    const QString buscada = recorta(section);
    for (const Seccion& s : secciones())
        if (igual(s.nombre, buscada)) return s;  // the first of equal sections wins
    return std::nullopt;
}

std::vector<IniFile::Clave> IniFile::claves(const Seccion& s) const
{
    std::vector<Clave> r;
    for (int i = s.cabecera + 1; i < s.fin; ++i) {
        Linea l = analiza(lineas_[i]);
        if (l.tipo == TipoLinea::Clave) r.push_back({i, l.nombre, l.valor});
    }
    return r;
}

const IniFile::Clave* IniFile::buscaClave(const std::vector<Clave>& cs, const QString& key) const
{
    const QString buscada = recorta(key);
    for (const Clave& c : cs)
        if (igual(c.nombre, buscada)) return &c;  // the first of equal keys wins
    return nullptr;
}

QString IniFile::ReadString(const QString& section, const QString& key,
                            const QString& defecto) const
{
    actualiza();
    const auto s = buscaSeccion(section);
    if (!s) return defecto;
    const auto cs = claves(*s);
    const Clave* c = buscaClave(cs, key);
    return c ? c->valor : defecto;
}

int IniFile::ReadInteger(const QString& section, const QString& key, int defecto) const
{
    int r = defecto;
    return leeEntero(ReadString(section, key, QString()), r) ? r : defecto;
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool defecto) const
{
    return ReadInteger(section, key, defecto ? 1 : 0) != 0;
}

double IniFile::ReadFloat(const QString& section, const QString& key, double defecto) const
{
    const QString texto = ReadString(section, key, QString());
    bool ok = false;
    const double v = texto.toDouble(&ok);  // C locale: '.' and no group separators
    return ok && std::isfinite(v) ? v : defecto;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& valor)
{
    const QString seccion = recorta(section);
    const QString clave = recorta(key);
    validaSeccion(seccion);
    validaClave(clave);
    const QString v = unaLinea(valor);
    preparaEscritura();

    const auto s = buscaSeccion(seccion);
    if (!s) {
        lineas_ << QStringLiteral("[%1]").arg(seccion) << clave + u'=' + v;
        saltoFinal_ = true;
        guarda();
        return;
    }
    const auto cs = claves(*s);
    if (const Clave* c = buscaClave(cs, clave)) {
        // Only the value changes: the key as written and the blanks after '=' stay.
        const QString& antes = lineas_[c->linea];
        qsizetype corte = antes.indexOf(u'=') + 1;
        while (corte < antes.size() && esBlanco(antes[corte])) ++corte;
        const QString nueva = antes.left(corte) + v;
        if (nueva == antes) return;
        lineas_[c->linea] = nueva;
    } else {
        const int donde = s->ultimoContenido + 1;
        lineas_.insert(donde, clave + u'=' + v);
        if (donde == lineas_.size() - 1) saltoFinal_ = true;
    }
    guarda();
}

void IniFile::WriteInteger(const QString& section, const QString& key, int valor)
{
    WriteString(section, key, QString::number(valor));
}

void IniFile::WriteBool(const QString& section, const QString& key, bool valor)
{
    WriteString(section, key, valor ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::WriteFloat(const QString& section, const QString& key, double valor)
{
    WriteString(section, key, QString::number(valor, 'g', 15));
}

void IniFile::ReadSection(const QString& section, QStringList& claves) const
{
    claves.clear();
    actualiza();
    const auto s = buscaSeccion(section);
    if (!s) return;
    for (const Clave& c : this->claves(*s))
        if (!claves.contains(c.nombre, Qt::CaseInsensitive)) claves << c.nombre;
}

void IniFile::ReadSections(QStringList& lista) const
{
    lista.clear();
    actualiza();
    for (const Seccion& s : secciones())
        if (!lista.contains(s.nombre, Qt::CaseInsensitive)) lista << s.nombre;
}

void IniFile::ReadSectionValues(const QString& section, QStringList& lineas) const
{
    lineas.clear();
    actualiza();
    const auto s = buscaSeccion(section);
    if (!s) return;
    QStringList vistas;
    for (const Clave& c : claves(*s)) {
        if (vistas.contains(c.nombre, Qt::CaseInsensitive)) continue;
        vistas << c.nombre;
        lineas << c.nombre + u'=' + c.valor;
    }
}

bool IniFile::SectionExists(const QString& section) const
{
    actualiza();
    const auto s = buscaSeccion(section);
    return s && !claves(*s).empty();
}

bool IniFile::ValueExists(const QString& section, const QString& key) const
{
    actualiza();
    const auto s = buscaSeccion(section);
    if (!s) return false;
    const auto cs = claves(*s);
    return buscaClave(cs, key) != nullptr;
}

void IniFile::EraseSection(const QString& section)
{
    preparaEscritura();
    const QString buscada = recorta(section);
    const auto todas = secciones();
    bool cambio = false;
    for (auto it = todas.rbegin(); it != todas.rend(); ++it) {
        if (!igual(it->nombre, buscada)) continue;
        // The blank lines after the section go with it; a comment before the next
        // section speaks of that one and stays.
        int hasta = it->ultimoContenido + 1;
        while (hasta < it->fin && analiza(lineas_[hasta]).tipo == TipoLinea::Blanca) ++hasta;
        lineas_.remove(it->cabecera, hasta - it->cabecera);
        cambio = true;
    }
    if (cambio) guarda();
}

void IniFile::DeleteKey(const QString& section, const QString& key)
{
    preparaEscritura();
    const auto s = buscaSeccion(section);
    if (!s) return;
    const QString buscada = recorta(key);
    const auto cs = claves(*s);
    bool cambio = false;
    for (auto it = cs.rbegin(); it != cs.rend(); ++it) {
        if (!igual(it->nombre, buscada)) continue;
        lineas_.removeAt(it->linea);
        cambio = true;
    }
    if (cambio) guarda();
}

void IniFile::UpdateFile()
{
    preparaEscritura();
    guarda();
}
