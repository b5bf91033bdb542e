#include "platform/report/TextoEnriquecido.h"

#include <QSet>
#include <vector>

namespace {

// Groups whose content is never text to show.
const QSet<QString>& destinosOcultos()
{
    static const QSet<QString> s = {"fonttbl", "colortbl", "stylesheet", "info", "pict", "header",
        "footer", "headerl", "headerr", "footerl", "footerr", "object", "listtable",
        "listoverridetable", "rsidtbl", "generator", "xmlnsdecl", "themedata", "colorschememapping",
        "latentstyles", "datastore", "mmathPr", "pgdsctbl", "filetbl", "revtbl", "fldinst",
        "bkmkstart", "bkmkend"};
    return s;
}

struct Estado {
    bool oculto = false;
    int saltoUnicode = 1;  // characters after \uN that stand in for it
};

}  // namespace

bool esRtf(const QString& texto) { return texto.trimmed().startsWith(QLatin1String("{\\rtf")); }

QString textoPlanoDeRtf(const QString& texto)
{
    if (!esRtf(texto)) return texto;
    QString r;
    std::vector<Estado> pila{Estado{}};
    int saltar = 0;  // fallback characters still to skip after \uN
    const int n = texto.size();
    int i = 0;
    auto emite = [&](QChar c) {
        if (saltar > 0) {
            --saltar;
            return;
        }
        if (!pila.back().oculto) r += c;
    };
    while (i < n) {
        const QChar c = texto.at(i);
        if (c == u'{') {
            pila.push_back(pila.back());
            ++i;
            continue;
        }
        if (c == u'}') {
            if (pila.size() > 1) pila.pop_back();
            ++i;
            continue;
        }
        if (c == u'\r' || c == u'\n') {
            ++i;
            continue;
        }
        if (c != u'\\') {
            emite(c);
            ++i;
            continue;
        }
        // a control sequence
        if (i + 1 >= n) break;
        const QChar s = texto.at(i + 1);
        if (s == u'\\' || s == u'{' || s == u'}') {
            emite(s);
            i += 2;
            continue;
        }
        if (s == u'\'') {
            const uint codigo = texto.mid(i + 2, 2).toUInt(nullptr, 16);
            emite(QChar(static_cast<ushort>(codigo)));
            i += 4;
            continue;
        }
        if (s == u'*') {
            pila.back().oculto = true;
            i += 2;
            continue;
        }
        if (!s.isLetter()) {
            if (s == u'~')
                emite(QChar(0x00A0));
            else if (s == u'_')
                emite(u'-');
            i += 2;
            continue;
        }
        int j = i + 1;
        while (j < n && texto.at(j).isLetter()) ++j;
        const QString palabra = texto.mid(i + 1, j - i - 1);
        int k = j;
        if (k < n && (texto.at(k) == u'-' || texto.at(k).isDigit())) {
            ++k;
            while (k < n && texto.at(k).isDigit()) ++k;
        }
        const bool tieneParametro = k > j;
        const int parametro = tieneParametro ? texto.mid(j, k - j).toInt() : 0;
        if (k < n && texto.at(k) == u' ') ++k;
        i = k;
        if (destinosOcultos().contains(palabra)) {
            pila.back().oculto = true;
        } else if (palabra == u"par" || palabra == u"line" || palabra == u"sect" ||
            palabra == u"page") {
            emite(u'\n');
        } else if (palabra == u"tab") {
            emite(u'\t');
        } else if (palabra == u"uc") {
            pila.back().saltoUnicode = parametro;
        } else if (palabra == u"u" && tieneParametro) {
            const int u = parametro < 0 ? parametro + 65536 : parametro;
            emite(QChar(static_cast<ushort>(u)));
            saltar = pila.back().saltoUnicode;
        } else if (palabra == u"emdash") {
            emite(QChar(0x2014));
        } else if (palabra == u"endash") {
            emite(QChar(0x2013));
        } else if (palabra == u"bullet") {
            emite(QChar(0x2022));
        } else if (palabra == u"lquote" || palabra == u"rquote") {
            emite(u'\'');
        } else if (palabra == u"ldblquote" || palabra == u"rdblquote") {
            emite(u'"');
        }
    }
    while (r.endsWith(u'\n')) r.chop(1);
    return r;
}
