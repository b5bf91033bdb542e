// The payment receipt's report layouts: the query each prints, the labels the query does
// not carry (company, total in words, balances), then the modal preview.
#include "helpers/Vldponenombres.h"

#include "platform/db/FbDatabase.h"
#include "platform/report/Mascara.h"
#include "reports/TrPackLst.h"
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

// ---------------------------------------------------------------- packing lists

std::shared_ptr<Reporte> cPNombres::preparaPackingList(int layout, int tipo, const QString& serie, int folio,
                                                       const QString& observaciones)
{
    auto tr = std::make_shared<FbTransaction>(query->database(), FbTransaction::Modo::SoloLectura);
    auto q = std::make_shared<FbQuery>(query->database(), tr.get());
    auto qDescr = std::make_shared<FbQuery>(query->database(), tr.get());
    const QString artic = tabla(QStringLiteral("ARTIC_"));
    // the long description of each row's article, read while the row prints
    auto descripcion = [qDescr, artic](const QString& codArt) {
        try {
            qDescr->close();
            qDescr->setSQL(QStringLiteral("select Descr from %1 where Codigo=:CODIGO").arg(artic));
            qDescr->paramByName(QStringLiteral("CODIGO")).setString(codArt);
            qDescr->open();
            return qDescr->eof() ? QString() : qDescr->fieldByName(QStringLiteral("Descr")).asString();
        } catch (const FbError&) {
            return QString();
        }
    };
    Reporte* r = nullptr;
    if (layout == 1) {
        auto* p = new TrPackLst001(descripcion);
        p->QRLCiaNom->setTexto(CiaNom);
        p->QRObserv->setTexto(observaciones);
        const QImage logo(instalacion->LogoRepo);
        if (!instalacion->LogoRepo.isEmpty() && QFileInfo::exists(instalacion->LogoRepo) && !logo.isNull())
            p->QRImage1->setImagen(logo);
        p->QRLRangos->setTexto(QString());
        r = p;
    } else {
        auto* p = new TrPackLst002(descripcion);
        p->QRObserv->setTexto(observaciones);
        r = p;
    }
    std::shared_ptr<Reporte> reporte(r, [tr, q, qDescr](Reporte* p) { delete p; });
    const bool lineas = instalacion->PLDoc != 0;
    const QString fuente = lineas ? tabla(QStringLiteral("MOVTO_")) : tabla(QStringLiteral("MOVPL_"));
    const QString enlace = lineas ? QStringLiteral("d.Tipo=pl.Tipo and d.Serie=pl.Serie and d.NoDocto=pl.NoDocto")
                                  : QStringLiteral("d.Tipo=pl.FacTipo and d.Serie=pl.FacSerie and d.NoDocto=pl.FacDocto");
    const QString filtro = lineas ? QStringLiteral("pl.Tipo=:TIPO and pl.Serie=:SERIE and pl.NoDocto=:NODOCTO")
                                  : QStringLiteral("pl.FacTipo=:TIPO and pl.FacSerie=:SERIE and pl.FacDocto=:NODOCTO");
    const QString peso = lineas ? QStringLiteral("pl.Cant1") : QStringLiteral("pl.Peso");
    const QString clien = tabla(QStringLiteral("CLIEN_"));
    q->setSQL(QStringLiteral("select pl.CodArt, pl.Lote, max(a.Nombre) as ArtNom, sum(%1) as Kgs, sum(%1) * 2.2046 as Lbs, "
                             "count(pl.Lote) as Cajas, max(c.Nombre) as CliNom, max(c.Domicilio) as CliDom, "
                             "max(ee.Nombre) as EnENom, max(ee.Domicilio) as EnEDom\n"
                             "from %2 pl\n"
                             "left join %3 d on %4\n"
                             "left join %5 a on a.Codigo=pl.CodArt\n"
                             "left join %6 c on c.Codigo=d.CliPro\n"
                             "left join %6 ee on ee.Codigo=d.EntregaEn\n"
                             "where %7\n"
                             "group by pl.CodArt, pl.Lote")
                  .arg(peso, fuente, tabla(QStringLiteral("DOCTO_")), enlace, artic, clien, filtro));
    q->paramByName(QStringLiteral("TIPO")).set(tipo);
    q->paramByName(QStringLiteral("SERIE")).setString(serie.trimmed().isEmpty() ? QStringLiteral(" ") : serie.trimmed());
    q->paramByName(QStringLiteral("NODOCTO")).set(folio);
    if (layout == 1) {
        q->open();  // the first layout lets a failing statement reach the caller
    } else {
        try {
            q->open();
        } catch (const FbError&) {
            q->close();  // an empty list
        }
    }
    reporte->setDatos(*q);
    return reporte;
}

void cPNombres::packingList001(int tipo, const QString& serie, int folio, const QString& observaciones)
{
    preparaPackingList(1, tipo, serie, folio, observaciones)->PreviewModal();
}
void cPNombres::packingList002(int tipo, const QString& serie, int folio, const QString& observaciones)
{
    preparaPackingList(2, tipo, serie, folio, observaciones)->PreviewModal();
}
