#pragma once
// What the report engine's tests share: readable failures for Qt texts, a table of
// invoice lines to feed layouts, the path of a page model, and the command-line tools
// that read back the PDF files (pdftotext, pdfinfo, pdftoppm, zbarimg).

#include "platform/memtable/TablaMemoria.h"
#include "platform/report/Reporte.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '[';
    for (int i = 0; i < l.size(); ++i)
        *os << (i ? ", " : "") << '"' << l.at(i).toStdString() << '"';
    *os << ']';
}

namespace prueba_reporte {

// One invoice line. FPAGO null (-1 here) counts as cash, as the sales reports read it.
struct Linea {
    Linea(const QString& cliente, const QString& serie, int nodocto, double monto, int fpago = 1,
        const QString& nota = QString())
        : cliente(cliente), serie(serie), nodocto(nodocto), monto(monto), fpago(fpago), nota(nota)
    {
    }
    QString cliente;
    QString serie;
    int nodocto;
    double monto;
    int fpago;
    QString nota;
};

// CLIENTE, SERIE, NODOCTO, MONTO, FPAGO, NOTA
void defineLineas(TablaMemoria& t);
void agrega(TablaMemoria& t, const Linea& l);
void agrega(TablaMemoria& t, std::initializer_list<Linea> lineas);

// "banda:texto" for every text the document printed, page after page.
QStringList recorrido(const Documento& d);
// The same, only for the given bands.
QStringList recorrido(const Documento& d, const QStringList& bandas);
// The texts an item printed, page after page.
QStringList textosDe(const Documento& d, const QString& elemento);
// The top of every text an item printed on a page.
std::vector<double> alturasDe(const Pagina& p, const QString& elemento);

// A command's standard output; fails the running test when it cannot run or fails.
QByteArray ejecuta(const QString& programa, const QStringList& argumentos);
QString textoPdf(const QString& ruta);
int paginasPdf(const QString& ruta);
// The QR and bar codes zbarimg reads in the pages of a PDF, one per line ("QR-Code:...").
QStringList codigosPdf(const QString& ruta);

}  // namespace prueba_reporte
