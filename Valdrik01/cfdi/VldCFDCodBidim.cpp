// Printed invoices of a folio range approved for a two-dimensional code (CBB): the
// range's code image and approval go into the document header, and the folios left in
// the range are counted.
#include "cfdi/VldCFD.h"

#include "platform/db/FbDatabase.h"
#include "runtime/UnidadTrabajo.h"
#include "settings/Vldinsta.h"

bool cCFD::prnCodBidim(long tipo, const QString& serie, long noDocto)
{
    if (instalacion->FEBidimUsar == 0) return false;
    FbDatabase& db = query->database();
    confirma();
    const QString serieDoc = cfdi::serieGuardada(serie);
    QByteArray codigo;
    long folioFin = 0;
    {
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        try {
            q.setSQL(QStringLiteral("select first 1 CodigoBidim, FolioFin from %1 where AnoAprob = :anio and "
                                    "Serie = :serie and FolioIni <= :nodocto and FolioFin >= :nodocto2 and Tipo = 1")
                         .arg(tabla("FESER_")));
            q.paramByName(QStringLiteral("anio")).setInteger(anioAprobacion);
            q.paramByName(QStringLiteral("serie")).setString(serieDoc);
            q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
            q.paramByName(QStringLiteral("nodocto2")).setInteger(noDocto);
            q.open();
            if (q.eof()) return false;
            codigo = q.fieldByName(QStringLiteral("CodigoBidim")).asBytes();
            folioFin = q.fieldByName(QStringLiteral("FolioFin")).asInteger();
            q.close();
        } catch (const FbError&) {
            return false;
        }
        // The subtotal the limit is about: the lines' national amounts less discounts.
        double subTotal = 0;
        try {
            q.setSQL(QStringLiteral("select sum(MNMonto - MNIDescto) as SubTotal from %1 where Tipo = :tipo and "
                                    "Serie = :serie and NoDocto = :nodocto").arg(tabla("MOVTO_")));
            q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
            q.paramByName(QStringLiteral("serie")).setString(serieDoc);
            q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
            q.open();
            subTotal = q.eof() ? 0 : q.fieldByName(QStringLiteral("SubTotal")).asDouble();
            tr.commit();
        } catch (const FbError&) {
            subTotal = 0;
        }
        if (instalacion->restCFDUsarLimiteCBB != 0 && subTotal > instalacion->FEMontoCBB
            && (instalacion->FEVersion == 2 || instalacion->FEVersion == 3)) {
            exito = false;
            mensaje = QStringLiteral("++ Error: El documento %1%2 no puede ser generado por más de %3 cuando genera "
                                     "comprobantes CBB en conjunto con CFD/CFDi.")
                          .arg(serie.trimmed())
                          .arg(noDocto)
                          .arg(QString::number(instalacion->FEMontoCBB, 'f', 2));
            return true;
        }
    }
    folioFinCBB = folioFin;
    {
        try {
            UnidadTrabajo unidad(db);
            FbQuery u(db, &unidad.transaccion());
            u.setSQL(QStringLiteral("update %1 set FEAnioAprob = :anio, FENoAprob = :noaprob, CodBarraBidi = :codigo, "
                                    "FEProveedor = '', FEAmbiente = 0 where Tipo = :tipo and Serie = :serie and "
                                    "NoDocto = :nodocto").arg(tabla("DOCTO_")));
            u.paramByName(QStringLiteral("anio")).setInteger(anioAprobacion);
            u.paramByName(QStringLiteral("noaprob")).setInteger(noAprobacion);
            if (codigo.isEmpty()) u.paramByName(QStringLiteral("codigo")).setNull();
            else u.paramByName(QStringLiteral("codigo")).setBytes(codigo);
            u.paramByName(QStringLiteral("tipo")).setInteger(tipo);
            u.paramByName(QStringLiteral("serie")).setString(serieDoc);
            u.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
            unidad.ejecuta([&] { u.execute(); });
            unidad.commit();
        } catch (const FbError&) {
        }
    }
    foliosRestantesCFD = instalacion->FECantFoliosAviso + 1;
    try {
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral("select FolioIni, FolioFin from %1 where Serie = :serie and FolioIni <= :nodocto and "
                                "FolioFin >= :nodocto2 and Tipo = 1").arg(tabla("FESER_")));
        q.paramByName(QStringLiteral("serie")).setString(serieDoc);
        q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        q.paramByName(QStringLiteral("nodocto2")).setInteger(noDocto);
        q.open();
        long tamano = 0, ini = 0, fin = 0;
        if (!q.eof()) {
            ini = q.fieldByName(QStringLiteral("FolioIni")).asInteger();
            fin = q.fieldByName(QStringLiteral("FolioFin")).asInteger();
            tamano = fin - ini + 1;
        }
        q.close();
        long usados = 0;
        try {
            q.setSQL(QStringLiteral("select count(*) as Cuantos from %1 where Serie = :serie and NoDocto >= :ini and "
                                    "NoDocto <= :fin and (FEVersion = 0 or FEVersion is null) and "
                                    "trim(coalesce(CodBarraBidi, ' ')) != ''").arg(tabla("DOCTO_")));
            q.paramByName(QStringLiteral("serie")).setString(serieDoc);
            q.paramByName(QStringLiteral("ini")).setInteger(ini);
            q.paramByName(QStringLiteral("fin")).setInteger(fin);
            q.open();
            usados = q.fieldByName(QStringLiteral("Cuantos")).asInteger();
        } catch (const FbError&) {
            usados = 0;
        }
        tr.commit();
        foliosRestantesCFD = tamano - usados;
    } catch (const FbError&) {
    }
    return true;
}
