#include "platform/report/CodigosBarras.h"

#include <memory>
#include <qrencode.h>

namespace {

// Bar and space widths of the 107 Code 128 symbols (103 start A, 104 start B,
// 105 start C, 106 stop with its final bar).
const char* const kCode128[107] = {"212222", "222122", "222221", "121223", "121322", "131222",
    "122213", "122312", "132212", "221213", "221312", "231212", "112232", "122132", "122231",
    "113222", "123122", "123221", "223211", "221132", "221231", "213212", "223112", "312131",
    "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321", "232121",
    "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113", "231311",
    "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331", "231131",
    "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221",
    "112214", "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111",
    "241112", "134111", "111242", "121142", "121241", "114212", "124112", "124211", "411212",
    "421112", "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113",
    "114311", "411113", "411311", "113141", "114131", "311141", "411131", "211412", "211214",
    "211232", "2331112"};

constexpr int kCodigoC = 99;
constexpr int kCodigoB = 100;
constexpr int kCodigoA = 101;
constexpr int kInicioA = 103;
constexpr int kInicioB = 104;
constexpr int kInicioC = 105;
constexpr int kParada = 106;

enum class Juego { A, B, C };

bool esDigito(QChar c) { return c >= u'0' && c <= u'9'; }

int digitosSeguidos(const QString& t, int desde)
{
    int n = 0;
    while (desde + n < t.size() && esDigito(t.at(desde + n))) ++n;
    return n;
}

// The set for a character outside set C: A for control characters, B otherwise.
Juego juegoPara(QChar c) { return c.unicode() < 32 ? Juego::A : Juego::B; }

int valorEn(Juego j, QChar c)
{
    const int u = c.unicode();
    if (j == Juego::A) return u < 32 ? u + 64 : u - 32;
    return u - 32;
}

// Control characters only exist in A, lower case only in B.
bool cabeEn(Juego j, QChar c)
{
    const int u = c.unicode();
    if (j == Juego::A) return u < 96;
    return u >= 32;
}

}  // namespace

std::vector<bool> modulosCode128(const QString& texto)
{
    if (texto.isEmpty()) return {};
    for (const QChar c : texto)
        if (c.unicode() > 127) return {};
    std::vector<int> valores;
    const int n = texto.size();
    const int inicial = digitosSeguidos(texto, 0);
    Juego juego;
    if (inicial >= 4 || (inicial == n && n >= 2 && n % 2 == 0)) {
        juego = Juego::C;
        valores.push_back(kInicioC);
    } else {
        juego = juegoPara(texto.at(0));
        valores.push_back(juego == Juego::A ? kInicioA : kInicioB);
    }
    int i = 0;
    while (i < n) {
        if (juego == Juego::C) {
            if (i + 1 < n && esDigito(texto.at(i)) && esDigito(texto.at(i + 1))) {
                valores.push_back(texto.mid(i, 2).toInt());
                i += 2;
                continue;
            }
            juego = juegoPara(texto.at(i));
            valores.push_back(juego == Juego::A ? kCodigoA : kCodigoB);
            continue;
        }
        const int d = digitosSeguidos(texto, i);
        // A run of digits is shorter in C from four on (six in the middle of the text);
        // an odd run leaves its first digit in the current set.
        if (d >= 4 && (i + d == n || d >= 6)) {
            if (d % 2 == 1) {
                valores.push_back(valorEn(juego, texto.at(i)));
                ++i;
            }
            juego = Juego::C;
            valores.push_back(kCodigoC);
            continue;
        }
        const QChar c = texto.at(i);
        if (!cabeEn(juego, c)) {
            juego = juego == Juego::A ? Juego::B : Juego::A;
            valores.push_back(juego == Juego::A ? kCodigoA : kCodigoB);
        }
        valores.push_back(valorEn(juego, c));
        ++i;
    }
    long suma = valores.front();
    for (size_t k = 1; k < valores.size(); ++k)
        suma += static_cast<long>(valores[k]) * static_cast<long>(k);
    valores.push_back(static_cast<int>(suma % 103));
    valores.push_back(kParada);

    std::vector<bool> modulos;
    for (const int v : valores) {
        bool barra = true;
        for (const char* w = kCode128[v]; *w; ++w) {
            modulos.insert(modulos.end(), static_cast<size_t>(*w - '0'), barra);
            barra = !barra;
        }
    }
    return modulos;
}

QString digitosEan13(const QString& texto, bool digitoAutomatico)
{
    const QString t = texto.trimmed();
    if (t.size() != 12 && t.size() != 13) return QString();
    for (const QChar c : t)
        if (!esDigito(c)) return QString();
    int suma = 0;
    for (int i = 0; i < 12; ++i) suma += (t.at(i).unicode() - '0') * (i % 2 == 0 ? 1 : 3);
    const QChar control = QChar(u'0' + (10 - suma % 10) % 10);
    if (t.size() == 12 || digitoAutomatico) return t.left(12) + control;
    return t;
}

std::vector<bool> modulosEan13(const QString& d)
{
    static const char* const kL[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
        "0110001", "0101111", "0111011", "0110111", "0001011"};
    static const char* const kG[10] = {"0100111", "0110011", "0011011", "0100001", "0011101",
        "0111001", "0000101", "0010001", "0001001", "0010111"};
    static const char* const kR[10] = {"1110010", "1100110", "1101100", "1000010", "1011100",
        "1001110", "1010000", "1000100", "1001000", "1110100"};
    static const char* const kParidad[10] = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
        "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};
    if (d.size() != 13) return {};
    std::vector<bool> m;
    auto agrega = [&m](const char* patron) {
        for (const char* p = patron; *p; ++p) m.push_back(*p == '1');
    };
    const int primero = d.at(0).unicode() - '0';
    agrega("101");
    for (int i = 1; i <= 6; ++i) {
        const int digito = d.at(i).unicode() - '0';
        agrega(kParidad[primero][i - 1] == 'L' ? kL[digito] : kG[digito]);
    }
    agrega("01010");
    for (int i = 7; i <= 12; ++i) agrega(kR[d.at(i).unicode() - '0']);
    agrega("101");
    return m;
}

std::vector<std::vector<bool>> matrizQR(const QByteArray& datos)
{
    if (datos.isEmpty()) return {};
    std::unique_ptr<QRcode, decltype(&QRcode_free)> qr(
        QRcode_encodeData(static_cast<int>(datos.size()),
            reinterpret_cast<const unsigned char*>(datos.constData()), 0, QR_ECLEVEL_M),
        &QRcode_free);
    if (!qr) return {};
    const int w = qr->width;
    std::vector<std::vector<bool>> r(
        static_cast<size_t>(w), std::vector<bool>(static_cast<size_t>(w)));
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x) r[y][x] = (qr->data[y * w + x] & 1) != 0;
    return r;
}
