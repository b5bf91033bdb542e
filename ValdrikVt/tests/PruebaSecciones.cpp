#include "PruebaSecciones.h"

#include "PruebaBD.h"
#include "runtime/TIniFirebird.h"

#include <QApplication>

void PruebaSecciones::factura(const QString& serie, int noDocto, int fecha, int cliente, const QString& regFed,
                              int fPago, int fiscCPgo, int refDias)
{
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro, RegFed, FPago, FiscCPgo, RefDias, "
                           "Refer) values (600, :p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, 'REF ORIGINAL')")
                .arg(tabla("DOCTO_")),
            {serie, noDocto, fecha, cliente, regFed, fPago, fiscCPgo, refDias});
}
