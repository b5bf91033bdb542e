#include "reports/Vldprnformas.h"

#include "cfdi/VldCFD.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/report/ErrorReporte.h"
#include "platform/report/Mascara.h"
#include "platform/reloj/Reloj.h"
#include "runtime/TDMValdrik.h"
#include "runtime/UnidadTrabajo.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace {

constexpr int kFactura = 600;
constexpr int kClienteCancelado = 9998;
const QString kFuente = QStringLiteral("Vldprnformas");

QString tabla(const char* codigo) { return instal.nombreTabla(QLatin1String(codigo)); }

// The series as the tables hold it: trimmed, upper-cased, one blank when empty.
QString serieBD(const QString& serie)
{
    const QString s = serie.trimmed().toUpper();
    return s.isEmpty() ? QStringLiteral(" ") : s;
}

void cargaLogo(ElementoImagen* imagen)
{
    const QString ruta = instal.LogoRepo;
    if (ruta.isEmpty() || !QFileInfo::exists(ruta)) return;
    const QImage logo(ruta);
    if (!logo.isNull()) imagen->setImagen(logo);
}

// The document query of the labelled-copy invoice: lines first, so the header's columns
// that repeat a line column reach the layout with the suffix 1 (MUSUARIO1, MFECHA1).
QString consultaFormato088()
{
    return QStringLiteral(
               "select m.*, d.*, a.*, c.*, ex.*, cast(:LUGAR as varchar(255)) as NomLugarExped, cc.fecvto, "
               "dir1.nombre as nEntregaEn, dir1.domicilio as nEntEnDomi, dir1.CodPos as nEntEnCodPos, "
               "dir1.RFC as nEntRFC, "
               "coalesce(ci.Nombre, '') || ', ' || coalesce(ce.Nombre, '') || ', ' || coalesce(pa.Nombre, '') "
               "as nEntEnPoEdoPa, "
               "dir2.nombre as nPtoSal, dir3.nombre as nDestino, un.corto as ume, dir4.nombre as nAgeAdua, "
               "coalesce(tp.Nombre, 'No Identificado') as NomMetodoPago\n"
               "from %1 m\n"
               "left join %2 d on d.Tipo=m.Tipo and d.Serie=m.Serie and d.NoDocto=m.NoDocto\n"
               "left join %3 ex on ex.Tipo=d.Tipo and ex.Serie=d.Serie and ex.NoDocto=d.NoDocto\n"
               "left join %4 a on a.Codigo=m.CodArt\n"
               "left join %5 un on un.codigo=a.uvta\n"
               "left join %6 c on c.Codigo=d.CliPro\n"
               "left join %7 cc on cc.Cliente=d.CliPro and cc.TipoDoc=m.Tipo and cc.Serie=m.Serie "
               "and cc.NoDocto=m.NoDocto and cc.Plazo=0\n"
               "left join %8 dir1 on dir1.codigo=d.entregaen\n"
               "left join %8 dir2 on dir2.codigo=ex.ptosal\n"
               "left join %8 dir3 on dir3.codigo=ex.destino\n"
               "left join %8 dir4 on dir4.codigo=ex.ageadua\n"
               "left join %9 ci on ci.Pais=dir1.Pais and ci.Estado=dir1.Estado and ci.Municipio=dir1.Municipio "
               "and ci.Poblacion=dir1.Poblacion and ci.Colonia=0\n"
               "left join %9 ce on ce.Pais=dir1.Pais and ce.Estado=dir1.Estado and ce.Municipio=0 "
               "and ce.Poblacion=0 and ce.Colonia=0 and ce.Estado<>0\n"
               "left join %9 pa on pa.Pais=dir1.Pais and pa.Estado=0 and pa.Municipio=0 and pa.Poblacion=0 "
               "and pa.Colonia=0\n"
               "left join %10 tp on tp.Codigo=d.MetodoPago\n"
               "where m.Tipo=600 and m.NoDocto=:NODOCTO and m.Serie=:SERIE")
        .arg(tabla("MOVTO_"), tabla("DOCTO_"), tabla("DOCEX_"), tabla("ARTIC_"), tabla("UNIDA_"), tabla("CLIEN_"),
             tabla("CCSDO_"), tabla("DIREC_"), tabla("CNTRY_"))
        .arg(tabla("TPPGO_"));
}

}  // namespace

// ---------------------------------------------------------------- life

void cPrnFormas::creaConsultas(FbQuery* consulta)
{
    FbDatabase& db = consulta->database();
    IBTFormas = std::make_unique<FbTransaction>(db);
    IBQFormas = std::make_unique<FbQuery>(db, IBTFormas.get());
    IBTFormasCFD = std::make_unique<FbTransaction>(db);
    IBQFormasCFD = std::make_unique<FbQuery>(db, IBTFormasCFD.get());
    pNombres = new cPNombres(*DMValdrik->IBSQLNombres);
}

cPrnFormas::cPrnFormas(FbQuery* consulta)
{
    creaConsultas(consulta);
    cfd = new cCFD(IBQFormasCFD.get());
    propioCFD = true;
    sinVistaPrevia = false;
    soloPDF = false;
}

cPrnFormas::cPrnFormas(FbQuery* consulta, cCFD* cfdCompartido)
{
    creaConsultas(consulta);
    cfd = cfdCompartido;
    propioCFD = false;
    // Prints made while the regeneration process drives the engine go without preview.
    sinVistaPrevia = cfd->modoRegenera;
    soloPDF = false;
}

cPrnFormas::~cPrnFormas()
{
    for (FbTransaction* t : {IBTFormas.get(), IBTFormasCFD.get()}) {
        try {
            if (t->inTransaction()) t->commit();
        } catch (const FbError&) {
            t->deshaceSinFallar();
        }
    }
    IBQFormas.reset();
    IBTFormas.reset();
    IBQFormasCFD.reset();
    IBTFormasCFD.reset();
    if (propioCFD) delete cfd;
    delete pNombres;
}

// ---------------------------------------------------------------- dispatcher

void cPrnFormas::prnFactura(int formato, const QString& serie, long noDocto)
{
    if (cfd->noDoctoImp == 0) {
        cfd->serieImp = serie;
        cfd->noDoctoImp = noDocto;
    }
    switch (formato) {
    case 88:
        prnFormato088(cfd->serieImp, cfd->noDoctoImp, cfd->cancelado ? 1 : 0);
        break;
    default:
        prnHojaBlanca(serie, noDocto, 0, 1);
        break;
    }
}

QString cPrnFormas::nombrePDF(const QString& carpeta, const QString& rfc, const QString& serie, long noDocto,
                              bool cancelado, bool copiaCliente)
{
    QString ruta = QStringLiteral("%1/%2-FAC%3%4").arg(carpeta, rfc, serie.trimmed().toUpper()).arg(noDocto);
    if (cancelado) ruta += QStringLiteral("-CANCELADO");
    if (copiaCliente) ruta += QStringLiteral("-CLI");
    return ruta + QStringLiteral(".pdf");
}

void cPrnFormas::fallaSalida(int formato, const QString& serie, long noDocto, const QString& ruta,
                             const QString& error)
{
    const QString texto = QStringLiteral("Imprimiendo Formato de Factura %1: %2").arg(formato, 3, 10, QLatin1Char('0')).arg(error);
    if (DMValdrik && DMValdrik->logActividad)
        DMValdrik->logActividad->guardaRegistro(2, texto, kFuente, formato,
                                                QStringLiteral("%1|%2|%3").arg(serie.trimmed()).arg(noDocto).arg(ruta),
                                                kFactura, serieBD(serie), static_cast<int>(noDocto));
    throw ErrorReporte(QStringLiteral("No se pudo imprimir la factura %1%2: %3").arg(serie.trimmed()).arg(noDocto).arg(error));
}

void cPrnFormas::cuentaImpresion(const QString& serie, long noDocto)
{
    UnidadTrabajo u(IBQFormas->database());
    FbQuery q(u.baseDatos(), &u.transaccion());
    q.setSQL(QStringLiteral("update %1 set Impreso=coalesce(Impreso, 0)+1 where Tipo=600 and Serie=:SERIE and NoDocto=:NODOCTO")
                 .arg(tabla("DOCTO_")));
    q.paramByName(QStringLiteral("SERIE")).setString(serie);
    q.paramByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
    u.ejecuta([&q] { q.execute(); });
    u.commit();
}

// ---------------------------------------------------------------- labelled copies (88)

void cPrnFormas::agregaCopiasDrasken01()
{
    qrCompuesto->limpia();
    for (auto& c : copiasDrasken01) qrCompuesto->agrega(c.get());
}

void cPrnFormas::prnFormato088(const QString& serie, long noDocto, int cancelado)
{
    const QString serieNorm = serie.trimmed().toUpper();
    const QString serieQ = serieBD(serie);
    // The composite and its copies live for this print only.
    struct Libera {
        cPrnFormas* p;
        ~Libera()
        {
            if (p->qrCompuesto) p->qrCompuesto->limpia();
            p->qrCompuesto.reset();
            for (auto& c : p->copiasDrasken01) c.reset();
        }
    } libera{this};
    qrCompuesto = std::make_unique<ReporteCompuesto>();
    qrCompuesto->setTitulo(QStringLiteral("Factura %1%2").arg(serieNorm).arg(noDocto));
    for (auto& c : copiasDrasken01) c = std::make_unique<TrFactCFDDrasken01>();
    TrFactCFDDrasken01& original = *copiasDrasken01[0];
    original.serieCancelado = cfd->serieOrig;
    original.noDoctoCancelado = static_cast<int>(cfd->noDoctoOrig);
    for (auto& c : copiasDrasken01) cargaLogo(c->QRImage1);
    const QString copias[] = {QStringLiteral("ORIGINAL"), QStringLiteral("COPIA CLIENTE"),
                              QStringLiteral("COPIA TESORERIA"), QStringLiteral("USO GENERAL")};
    for (int i = 0; i < 4; ++i) {
        copiasDrasken01[i]->tipoCopia = copias[i];
        copiasDrasken01[i]->esCancelado = cancelado;
        copiasDrasken01[i]->cuentaImpresion = i == 3 ? 1 : 0;
    }

    // One query per copy, all on the object's transaction; a query that cannot be opened
    // leaves its copy without rows (the failure is logged).
    std::array<std::unique_ptr<FbQuery>, 4> consultas;
    const QString lugar = QStringLiteral("%1, %2").arg(instal.FEDEPoblac, instal.FEDEEstado);
    try {
        for (int i = 0; i < 4; ++i) {
            consultas[i] = std::make_unique<FbQuery>(IBQFormas->database(), IBTFormas.get());
            consultas[i]->setSQL(consultaFormato088());
            consultas[i]->paramByName(QStringLiteral("LUGAR")).setString(lugar);
            consultas[i]->paramByName(QStringLiteral("SERIE")).setString(serieQ);
            consultas[i]->paramByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
            consultas[i]->open();
            consultas[i]->fetchAll();
        }
    } catch (const FbError& e) {
        if (DMValdrik && DMValdrik->logActividad)
            DMValdrik->logActividad->guardaRegistro(2, QStringLiteral("Generando Query de Factura 088: %1").arg(e.mensaje()),
                                                    kFuente, 88, QStringLiteral("%1|%2").arg(serieNorm).arg(noDocto),
                                                    kFactura, serieQ, static_cast<int>(noDocto));
    }
    for (int i = 0; i < 4; ++i)
        if (consultas[i]) copiasDrasken01[i]->setDatos(*consultas[i]);

    // File names: the folder of the document's date; a cancelled placeholder of customer
    // 9998 is named after the series and number under which it was issued.
    FbQuery& q0 = *consultas[0];
    if (!q0.active() || q0.eof())
        fallaSalida(88, serieNorm, noDocto, QString(), QStringLiteral("la factura no existe o no se pudo leer."));
    // The row by the names the layouts bind to (the header's repeated columns suffixed).
    const FuenteConsulta fila(q0);
    const long fecha = fila.valor(QStringLiteral("FECHA")).toInt();
    const int cliente = fila.valor(QStringLiteral("CLIPRO")).toInt();
    QString serieNombre = serieNorm;
    long noNombre = noDocto;
    if (cancelado && cliente == kClienteCancelado) {
        serieNombre = cfd->serieOrig.trimmed().toUpper();
        noNombre = cfd->noDoctoOrig;
    }
    // The stamp's QR image is kept in a text blob: its bytes come back through asBytes.
    const QByteArray qr = q0.fieldByName(QStringLiteral("CODBARRABIDI")).asBytes();
    for (auto& c : copiasDrasken01) {
        c->QRImage2->setCampo(QString());
        c->QRImage2->setDatos(qr);
    }
    const QString carpeta = cfd->dameRutaCompletaPDF(fecha, true);
    const QString pdf = nombrePDF(carpeta, RFCFiscal, serieNombre, noNombre, cancelado != 0, false);
    const QString pdfCli = nombrePDF(carpeta, RFCFiscal, serieNombre, noNombre, cancelado != 0, true);
    for (const QString& r : {pdf, pdfCli})
        if (QFile::exists(r) && !QFile::remove(r))
            fallaSalida(88, serieNorm, noDocto, r, QStringLiteral("no se pudo reemplazar el archivo %1.").arg(r));
    rutaPDF = pdf;
    rutaPDFCliente = pdfCli;

    if (cancelado) {
        // Who cancelled and when: the placeholder's last change, or now and this user.
        QDateTime momento = reloj::ahora();
        QString usuario = UsuarioActual;
        if (cliente == kClienteCancelado) {
            momento = fila.valor(QStringLiteral("MFECHA1")).toDateTime();
            usuario = fila.valor(QStringLiteral("MUSUARIO1")).toString();
        }
        original.QRLabel57->setTexto(formateaFechaHora(momento, QStringLiteral("dd/mmm/yyyy")));
        original.QRLabel56->setTexto(formateaFechaHora(momento, QStringLiteral("hh:nn:ss ampm")));
        original.QRLabel59->setTexto(usuario);
        // Only the ORIGINAL is produced for a cancelled document.
        try {
            original.exportaPDF(pdf);
            if (!sinVistaPrevia) original.PreviewModal();
            else if (!soloPDF) original.Print();
        } catch (const ErrorReporte& e) {
            fallaSalida(88, serieNorm, noDocto, pdf, e.mensaje());
        } catch (const FbError& e) {
            fallaSalida(88, serieNorm, noDocto, pdf, e.mensaje());
        }
        return;
    }
    bool contada = false;
    try {
        original.exportaPDF(pdf);
        copiasDrasken01[1]->exportaPDF(pdfCli);
        agregaCopiasDrasken01();
        if (!sinVistaPrevia) {
            qrCompuesto->PreviewModal();
            contada = true;
        } else if (!soloPDF) {
            qrCompuesto->Print();
            contada = true;
        }
    } catch (const ErrorReporte& e) {
        fallaSalida(88, serieNorm, noDocto, pdf, e.mensaje());
    } catch (const FbError& e) {
        fallaSalida(88, serieNorm, noDocto, pdf, e.mensaje());
    }
    // The last copy (USO GENERAL) is the one that counts a print of the document.
    if (contada && copiasDrasken01[3]->cuentaImpresion) cuentaImpresion(serieQ, noDocto);
}

// ---------------------------------------------------------------- blank sheet

void cPrnFormas::prnHojaBlanca(const QString& serie, long noDocto, int unidadesSegunTipoPrecio, int soloTotalesSerie)
{
    TrFactBastrel01 r;
    r.unidadesSegunTipoPrecio = unidadesSegunTipoPrecio;
    r.soloTotalesSerie = soloTotalesSerie;
    if (soloTotalesSerie) {
        r.QRSubDetail1->setHabilitada(false);
        r.ChildBand1->setHabilitada(false);
        r.ChildBand2->setHabilitada(true);
    }
    const QString serieQ = serieBD(serie);
    if (IBTFormas->inTransaction()) IBTFormas->commit();
    int divisa = 0;
    double tCambio = 0;
    try {
        IBQFormas->close();
        IBQFormas->setSQL(QStringLiteral("select d.Divisa, d.TCambio, v.Descr from %1 d left join %2 v on v.Codigo=d.Divisa "
                                         "where d.Tipo=600 and d.Serie=:SERIE and d.NoDocto=:NODOCTO")
                              .arg(tabla("DOCTO_"), tabla("DIVIS_")));
        IBQFormas->paramByName(QStringLiteral("SERIE")).setString(serieQ);
        IBQFormas->paramByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
        IBQFormas->open();
        if (!IBQFormas->eof()) {
            divisa = IBQFormas->fieldByName(QStringLiteral("DIVISA")).asInteger();
            tCambio = IBQFormas->fieldByName(QStringLiteral("TCAMBIO")).asDouble();
            if (divisa != 0 && tCambio != 0) {
                r.divisaDoc = divisa;
                r.tipoCambioDoc = static_cast<float>(tCambio);
                r.descDivisa = IBQFormas->fieldByName(QStringLiteral("DESCR")).asString();
            }
        }
        IBQFormas->close();
    } catch (const FbError&) {
        IBQFormas->close();  // printed in national currency
    }
    const bool enDivisa = r.divisaDoc != 0;
    const QString comunes = QStringLiteral(
        "m.*, d.*, a.*, c.*, dir.Nombre as NomVen, %1ue.Nombre as NomUAdq, uv.Nombre as NomUVta, sdo.FecVto, "
        "i.ImptoN as IVA%2");
    const QString select = enDivisa
        ? QStringLiteral("m.MNMonto/cast(:TC as double precision) as MNMonto, m.MNIDescto/cast(:TC as double precision) as MNIDescto, m.MNImpto1/cast(:TC as double precision) as MNImpto1, "
                         "m.MNImpto2/cast(:TC as double precision) as MNImpto2, ") +
              comunes.arg(QString(), QStringLiteral(", m.MNMonto/(m.Cant1+0.00000001)/cast(:TC as double precision) as CalPreUni"))
        : comunes.arg(QStringLiteral("m.MNMonto/(m.Cant1+0.000000001) as CalPreUni, "), QString());
    auto tr = std::make_unique<FbTransaction>(IBQFormas->database(), FbTransaction::Modo::SoloLectura);
    FbQuery movtos(IBQFormas->database(), tr.get());
    try {
        movtos.setSQL(QStringLiteral("select %1\n"
                                     "from %2 m\n"
                                     "left join %3 d on d.Tipo=m.Tipo and d.Serie=m.Serie and d.NoDocto=m.NoDocto\n"
                                     "left join %4 a on a.Codigo=m.CodArt\n"
                                     "left join %5 c on c.Codigo=d.CliPro\n"
                                     "left join %6 dir on dir.Codigo=d.Vendedor\n"
                                     "left join %7 ue on ue.Codigo=a.UAdq\n"
                                     "left join %7 uv on uv.Codigo=a.UVta\n"
                                     "left join %8 sdo on sdo.Cliente=d.CliPro and sdo.TipoDoc=m.Tipo and sdo.Serie=m.Serie "
                                     "and sdo.NoDocto=m.NoDocto and sdo.Plazo=0\n"
                                     "left join %9 i on i.Codigo=a.impto1\n"
                                     "where m.Tipo=600 and m.NoDocto=:NODOCTO and m.Serie=:SERIE\n"
                                     "order by m.Linea")
                          .arg(select, tabla("MOVTO_"), tabla("DOCTO_"), tabla("ARTIC_"), tabla("CLIEN_"),
                               tabla("DIREC_"), tabla("UNIDA_"), tabla("CCSDO_"), tabla("IMPTO_")));
        movtos.paramByName(QStringLiteral("SERIE")).setString(serieQ);
        movtos.paramByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
        // The rate as the layout holds it (single precision), written with six decimals.
        if (enDivisa)
            movtos.paramByName(QStringLiteral("TC")).setDouble(QString::number(r.tipoCambioDoc, 'f', 6).toDouble());
        movtos.open();
    } catch (const FbError& e) {
        movtos.close();
        if (DMValdrik && DMValdrik->logActividad)
            DMValdrik->logActividad->guardaRegistro(2, QStringLiteral("Generando Query de Factura Hoja Blanca: %1").arg(e.mensaje()),
                                                    kFuente, 0, QStringLiteral("%1|%2").arg(serieQ.trimmed()).arg(noDocto),
                                                    kFactura, serieQ, static_cast<int>(noDocto));
    }
    r.setDatos(movtos);
    try {
        if (sinVistaPrevia) r.Print();
        else r.PreviewModal();
    } catch (const ErrorReporte& e) {
        fallaSalida(0, serieQ, noDocto, QString(), e.mensaje());
    }
}
