#include "ReportePrueba.h"

#include "PruebaBD.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace prueba_reporte {

void defineLineas(TablaMemoria& t)
{
    t.agregaColumna("CLIENTE", TipoCampo::Texto, 40);
    t.agregaColumna("SERIE", TipoCampo::Texto, 5);
    t.agregaColumna("NODOCTO", TipoCampo::Entero);
    t.agregaColumna("MONTO", TipoCampo::Doble);
    t.agregaColumna("FPAGO", TipoCampo::Entero);
    t.agregaColumna("NOTA", TipoCampo::Memo);
    t.open();
}

void agrega(TablaMemoria& t, const Linea& l)
{
    t.append();
    t.fieldByName("CLIENTE").setString(l.cliente);
    t.fieldByName("SERIE").setString(l.serie);
    t.fieldByName("NODOCTO").setInteger(l.nodocto);
    t.fieldByName("MONTO").setDouble(l.monto);
    if (l.fpago >= 0) t.fieldByName("FPAGO").setInteger(l.fpago);
    if (!l.nota.isEmpty()) t.fieldByName("NOTA").setString(l.nota);
    t.post();
}

void agrega(TablaMemoria& t, std::initializer_list<Linea> lineas)
{
    for (const Linea& l : lineas) agrega(t, l);
}

QStringList recorrido(const Documento& d) { return recorrido(d, {}); }

QStringList recorrido(const Documento& d, const QStringList& bandas)
{
    QStringList r;
    for (const Pagina& p : d.paginas)
        for (const Primitiva& x : p.primitivas)
            if (x.tipo == Primitiva::Tipo::Texto && (bandas.isEmpty() || bandas.contains(x.banda)))
                r << x.banda + u':' + x.texto;
    return r;
}

QStringList textosDe(const Documento& d, const QString& elemento)
{
    QStringList r;
    for (const Pagina& p : d.paginas)
        for (const Primitiva* x : p.delElemento(elemento))
            if (x->tipo == Primitiva::Tipo::Texto) r << x->texto;
    return r;
}

std::vector<double> alturasDe(const Pagina& p, const QString& elemento)
{
    std::vector<double> r;
    for (const Primitiva* x : p.delElemento(elemento))
        if (x->tipo == Primitiva::Tipo::Texto) r.push_back(x->rect.y());
    return r;
}

QByteArray ejecuta(const QString& programa, const QStringList& argumentos)
{
    const QString ruta = QStandardPaths::findExecutable(programa);
    if (ruta.isEmpty()) {
        ADD_FAILURE() << programa.toStdString() << " no está instalado (scripts/deps lo instala)";
        return {};
    }
    QProcess p;
    p.start(ruta, argumentos);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << programa.toStdString() << " no terminó";
        return {};
    }
    return p.readAllStandardOutput();
}

QString textoPdf(const QString& ruta)
{
    return QString::fromUtf8(ejecuta("pdftotext", {"-layout", "-enc", "UTF-8", ruta, "-"}));
}

int paginasPdf(const QString& ruta)
{
    const QString info = QString::fromUtf8(ejecuta("pdfinfo", {ruta}));
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QStringList codigosPdf(const QString& ruta)
{
    const QString base = ruta + QStringLiteral("-img");
    ejecuta("pdftoppm", {"-r", "300", "-gray", "-png", ruta, base});
    QDir dir = QFileInfo(ruta).dir();
    QStringList r;
    const QString prefijo = QFileInfo(base).fileName();
    for (const QString& png : dir.entryList({prefijo + "*.png"}, QDir::Files, QDir::Name)) {
        const QString salida = QString::fromUtf8(ejecuta("zbarimg", {"-q", dir.filePath(png)}));
        for (const QString& l : salida.split(u'\n', Qt::SkipEmptyParts)) r << l;
    }
    return r;
}

}  // namespace prueba_reporte
