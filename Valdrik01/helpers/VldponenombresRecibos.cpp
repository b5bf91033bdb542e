// The payment receipt's report layouts: the query each prints, the labels the query does
// not carry (company, total in words, balances), then the modal preview.
#include "helpers/Vldponenombres.h"

#include "platform/db/FbDatabase.h"
#include "platform/report/Mascara.h"
#include "reports/TrRecibo.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

#include <QFileInfo>
#include <QImage>

std::shared_ptr<Reporte> cPNombres::preparaRecibo(int layout, const QString& serie, int folio)
{
    auto tr = std::make_shared<FbTransaction>(query->database(), FbTransaction::Modo::SoloLectura);
    auto q = std::make_shared<FbQuery>(query->database(), tr.get());
    const QString serieClave = serie.trimmed().isEmpty() ? QStringLiteral(" ") : serie.trimmed();
    Reporte* r = nullptr;
    QString sql;
    if (layout == 1) {
        auto* g = new TrRecibo0001;
        r = g;
        g->QRLCiaNom->setTexto(CiaNom);
        g->QRLDireccion->setTexto(instalacion->direcc);
        g->QRLTelefonos->setTexto(instalacion->telefonos);
        const QImage logo(instalacion->LogoRepo);
        if (!instalacion->LogoRepo.isEmpty() && QFileInfo::exists(instalacion->LogoRepo) && !logo.isNull())
            g->QRImage1->setImagen(logo);
        sql = QStringLiteral("select m.Serie, m.NoDocto, d.Fecha, d.CliPro, d.Nombre, m.CodArt, m.Lote, m.MNMonto, "
                             "m.MNImpto1, m.MNImpto2, m.Observ as ObsDetalle, d.Vendedor, di.NOMBRE as nomVendedor, "
                             "d.Domici, d.Poblac, d.RegFed, d.Observ as ObsDocto\n"
                             "from %1 m\n"
                             "left join %2 d on d.Tipo=m.Tipo and d.Serie=m.Serie and d.NoDocto=m.NoDocto\n"
                             "left join %3 di on di.CODIGO=d.VENDEDOR\n"
                             "where d.Tipo=300004 and m.MNMonto<>0 and m.Serie=:SERIE and m.NoDocto=:NODOCTO")
                  .arg(tabla(QStringLiteral("MOVTO_")), tabla(QStringLiteral("DOCTO_")), tabla(QStringLiteral("DIREC_")));
    } else {
        r = layout == 2 ? new TrReciboMirrow : new TrReciboMirrow2;
        sql = QStringLiteral("select m.Serie, m.NoDocto, d.Fecha, d.CliPro, d.Nombre, m.CodArt, m.Lote, m.MNMonto, "
                             "m.MNImpto1, m.MNImpto2, m.Observ as ObsDetalle, d.Domici, d.Poblac, d.RegFed, "
                             "d.Observ as ObsDocto, sdo.Fecha as FecEmi, sdo.FecVto, sdo.MNImporte as ImpFact, sdo.MNSaldo, "
                             "m.MNImpto1 as IntNormales, m.MNImpto2 as IntMoratorios\n"
                             "from %1 m\n"
                             "left join %2 d on d.Tipo=m.Tipo and d.Serie=m.Serie and d.NoDocto=m.NoDocto\n"
                             "left join %3 sdo on sdo.Cliente=d.CliPro and sdo.Factura=m.CodArt and sdo.Plazo=m.Lote\n"
                             "where m.Tipo=300004 and m.MNMonto<>0 and m.Serie=:SERIE and m.NoDocto=:NODOCTO")
                  .arg(tabla(QStringLiteral("MOVTO_")), tabla(QStringLiteral("DOCTO_")), tabla(QStringLiteral("CCSDO_")));
    }
    std::shared_ptr<Reporte> reporte(r, [tr, q](Reporte* p) { delete p; });
    QString observ;
    int cliente = 0;
    try {
        q->setSQL(sql);
        q->paramByName(QStringLiteral("SERIE")).setString(serieClave);
        q->paramByName(QStringLiteral("NODOCTO")).set(folio);
        q->open();
        if (!q->eof()) {
            observ = q->fieldByName(QStringLiteral("ObsDocto")).asString();
            cliente = q->fieldByName(QStringLiteral("CliPro")).asInteger();
        }
    } catch (const FbError&) {
        // printed without rows, as a receipt that pays nothing
        q->close();
    }
    reporte->setDatos(*q);
    const double total = sumaDocumento(300004, folio, serieClave);
    const QString enLetra = Num2Text(total, false);
    if (layout == 1) {
        auto* g = static_cast<TrRecibo0001*>(reporte.get());
        g->QRLNumTex->setTexto(enLetra);
        g->QRLObserv->setTexto(observ);
    } else {
        auto* m = static_cast<TrReciboMirrow*>(reporte.get());
        const double saldoCliente = cliente ? dameCCSaldoTotal(cliente) : 0.0;
        const QString importe = QStringLiteral("#,0.00");
        m->QRLSdoIni->setTexto(formateaNumero(saldoCliente + total, importe));
        m->QRLSdoAct->setTexto(formateaNumero(saldoCliente, importe));
        m->QRLMonto->setTexto(formateaNumero(total, importe));
        m->QRLMonto2->setTexto(formateaNumero(total, importe));
        m->QRLNumTex->setTexto(enLetra);
        m->QRLObserv->setTexto(observ);
    }
    return reporte;
}

void cPNombres::imprimeRecibo001(const QString& serie, int folio) { preparaRecibo(1, serie, folio)->PreviewModal(); }
void cPNombres::imprimeReciboMirrow01(const QString& serie, int folio) { preparaRecibo(2, serie, folio)->PreviewModal(); }
void cPNombres::imprimeReciboMirrow02(const QString& serie, int folio) { preparaRecibo(3, serie, folio)->PreviewModal(); }
