// The routines the schema verification calls besides the generators: one table checked
// on its own, the credit-bureau headers given their catalogue code and name, and the
// test whether a database opens.
#include "platform/db/FbDatabase.h"
#include "platform/report/Mascara.h"
#include "runtime/TDMValdrik.h"
#include "runtime/Vldrutinas.h"
#include "schema/VldTablas01.h"
#include "settings/Vldinsta.h"

void TDMValdrik::verificaTabla(const QString& tabla)
{
    if (VldTablas01) {
        VldTablas01->agregaTablaGenerar(tabla);
        return;
    }
    // Outside a verification run there is no generator to lend: the table is checked
    // with one of its own.
    ::VldTablas01 generador(*IBBasesD1);
    generador.agregaTablaGenerar(tabla);
}

void TDMValdrik::ajustaTablaFBCEn()
{
    QString tabla;
    try {
        tabla = instal.nombreTabla(QStringLiteral("FBCEN_"));
    } catch (const ErrorInstalacion&) {
        return;  // the run has already reported the name part it could not use
    }
    FbTransaction& lectura = IBQuery3->transaction();
    FbTransaction& escritura = IBQuery2->transaction();
    try {
        if (lectura.inTransaction()) lectura.commit();
        IBQuery3->setSQL(QStringLiteral("select * from %1").arg(tabla));
        IBQuery3->open();
    } catch (const FbError&) {
        // Nothing to read (the table could not be made): nothing to adjust.
        lectura.deshaceSinFallar();
        return;
    }

    // Spanish month names on any workstation: the name is stored and shown as it is.
    auto fecha = [](int f) {
        return formateaFechaHora(Fec2Date(f), QStringLiteral("dd/mmm/yyyy"));
    };
    while (!IBQuery3->eof()) {
        const int folio = IBQuery3->fieldByName(QStringLiteral("Folio")).asInteger();
        const int version = IBQuery3->fieldByName(QStringLiteral("VersionArchivo")).asInteger();
        const QString nombre =
            QStringLiteral("INTF %1 - %2 - %3")
                .arg(version == 1 ? QStringLiteral("14") : QStringLiteral("12"),
                     fecha(IBQuery3->fieldByName(QStringLiteral("FecIni")).asInteger()),
                     fecha(IBQuery3->fieldByName(QStringLiteral("FecFin")).asInteger()));
        try {
            if (escritura.inTransaction()) escritura.commit();
            IBQuery2->setSQL(QStringLiteral("update %1 set codigo = :CODIGO, nombre = :NOMBRE\n"
                                            "where folio = :FOLIO")
                                 .arg(tabla));
            IBQuery2->paramByName(QStringLiteral("CODIGO")).setInteger(folio);
            IBQuery2->paramByName(QStringLiteral("NOMBRE")).setString(nombre);
            IBQuery2->paramByName(QStringLiteral("FOLIO")).setInteger(folio);
            IBQuery2->execute();
            escritura.commit();
        } catch (const FbError&) {
            escritura.deshaceSinFallar();
        }
        IBQuery3->next();
    }
    IBQuery3->close();
    if (lectura.inTransaction()) lectura.commit();
}

bool TDMValdrik::existeDataBase(const QString& baseDatos)
{
    // A connection of its own: the session's company connection is never touched.
    FbDatabase prueba;
    prueba.setDatabaseName(baseDatos);
    try {
        prueba.open();
    } catch (const FbError&) {
        return false;
    }
    prueba.close();
    return true;
}
