// The dated folders of a document's XML and PDF files.
//
// Every workstation of a company must write into the folders it reads from, so the
// month names are fixed Spanish abbreviations, not the workstation's locale (two locales
// made two trees), and the levels are joined with "/".
#include "cfdi/VldCFD.h"

#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

#include <QDir>
#include <QFileInfo>

namespace cfdi {

QString mesCorto(int mes)
{
    static const char* const kMeses[] = {"ene", "feb", "mar", "abr", "may", "jun",
                                         "jul", "ago", "sep", "oct", "nov", "dic"};
    return mes >= 1 && mes <= 12 ? QLatin1String(kMeses[mes - 1]) : QString();
}

}  // namespace cfdi

QString cCFD::rutaCompleta(const QString& baseAjuste, long fecha, bool usarBase)
{
    const QDate d = Fec2Date(static_cast<int>(fecha));
    const QString anio = QString::number(d.year());
    const QString mes = QString::number(d.month()).rightJustified(2, QLatin1Char('0'))
                        + QLatin1Char('-') + cfdi::mesCorto(d.month());
    const QString dia = QString::number(d.day()).rightJustified(2, QLatin1Char('0'));

    QString base;
    if (usarBase && !baseAjuste.trimmed().isEmpty()) {
        base = baseAjuste;
        if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    }
    QStringList niveles{anio, mes};
    if (instalacion->restCFDAgruparPorDia != 0) niveles << dia;

    // One level at a time, the base itself never: a missing base is the caller's setting
    // to mend, not a folder to invent.
    QString ruta = base;
    for (int i = 0; i < niveles.size(); ++i) {
        ruta += (i == 0 ? QString() : QStringLiteral("/")) + niveles[i];
        const QFileInfo info(ruta);
        if (info.isDir()) continue;
        if (!QDir().mkdir(ruta) && !QFileInfo(ruta).isDir())
            throw cfdi::ErrorCfdi(
                QStringLiteral("No se pudo crear la carpeta \"%1\" para los archivos del CFDI. "
                               "Verifique que la carpeta base exista y que tenga permiso de "
                               "escribir en ella.")
                    .arg(ruta));
    }
    return ruta;
}

QString cCFD::dameRutaCompletaXML(long fecha, bool usarBase)
{
    return rutaCompleta(instalacion->FERutaXML, fecha, usarBase);
}

QString cCFD::dameRutaCompletaPDF(long fecha, bool usarBase)
{
    return rutaCompleta(instalacion->FERutaPDF, fecha, usarBase);
}
