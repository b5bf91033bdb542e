// The engine object, its document kinds, the electronic numbering and the validation of
// a document for the older electronic forms.
#include "cfdi/VldCFD.h"

#include "platform/db/FbDatabase.h"
#include "runtime/TDMValdrik.h"
#include "runtime/Vldlog.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

#include <libxml/tree.h>

namespace cfdi {

ErrorCfdi::ErrorCfdi(const QString& mensaje)
    : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje)
{
}

void LiberaDocXml::operator()(_xmlDoc* d) const
{
    if (d) xmlFreeDoc(d);
}

QString serieGuardada(const QString& serie)
{
    const QString s = serie.trimmed();
    return s.isEmpty() ? QStringLiteral(" ") : s;
}

}  // namespace cfdi

cCFD::cCFD(FbQuery* query) : cCFD(query, &instal) {}

cCFD::cCFD(FbQuery* query, Instalacion* instalacion) : instalacion(instalacion), query(query) {}

cCFD::~cCFD() = default;

QString cCFD::tabla(const char* codigo) const
{
    return instalacion->nombreTabla(QLatin1String(codigo));
}

void cCFD::confirma()
{
    if (query && query->transaction().inTransaction()) query->transaction().commit();
}

bool cCFD::leeFilaDocto(const char* codigoTabla, const QString& columnas, long tipo, const QString& serie,
                        long noDocto, const std::function<void(const FbQuery&)>& lee)
{
    FbTransaction tr(query->database(), FbTransaction::Modo::SoloLectura);
    FbQuery q(query->database(), &tr);
    q.setSQL(QStringLiteral("select %1 from %2 where Tipo = :TIPO and Serie = :SERIE and NoDocto = :NODOCTO")
                 .arg(columnas, tabla(codigoTabla)));
    q.paramByName(QStringLiteral("TIPO")).setInteger(tipo);
    q.paramByName(QStringLiteral("SERIE")).setString(cfdi::serieGuardada(serie));
    q.paramByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
    q.open();
    const bool hay = !q.eof();
    if (hay) lee(q);
    tr.commit();
    return hay;
}

QString cCFD::dameTipoDoc(int tipo)
{
    using namespace cfdi::tipodoc;
    switch (tipo) {
    case Factura:
    case FacturaGlobal: return QStringLiteral("FAC");
    case Devolucion:
    case NotaCredito: return QStringLiteral("NCRE");
    case Traslado: return QStringLiteral("TRASLADO");
    case NotaCargo: return QStringLiteral("NCGO");
    case ReciboPago: return QStringLiteral("RECIBO");
    case NotaCreditoMultiple: return QStringLiteral("NCRM");
    case ReciboPagoMDB: return QStringLiteral("RECIBOMDB");
    case ReciboArrendamiento: return QStringLiteral("RECARRE");
    case ReciboHonorarios: return QStringLiteral("RECHON");
    default: return QString();
    }
}

QString cCFD::dameTipoDocV32(int tipo)
{
    using namespace cfdi::tipodoc;
    switch (tipo) {
    case FacturaGlobal:
    case Traslado:
    case ReciboPagoMDB: return QString();
    default: return dameTipoDoc(tipo);
    }
}

QString cCFD::dameQueryGuardarTimbrado(int tipo) const
{
    const bool mdb = tipo == cfdi::tipodoc::ReciboPagoMDB;
    QString sql = QStringLiteral(
                      "update %1 set FEXML = :FEXML, FECadOrig = :FECadOrig, FESello = :Sello, "
                      "FENoAprob = :NoAprob, FENoCert = :NoCert, FEAnioAprob = :AnioAprob, "
                      "CodBarraBidi = :CodBarra, CFDISerie = :CFDISerie, "
                      "CFDINoDocto = :CFDINoDocto, CFDIFecha = :CFDIFecha, CFDIHora = :CFDIHora, "
                      "CFDIVersionTimbre = :CFDIVersionTimbre, CFDIUUID = :CFDIUUID, "
                      "CFDIFechaTimbrado = :CFDIFechaTimbrado, "
                      "CFDIHoraTimbrado = :CFDIHoraTimbrado, CFDINoCertSAT = :CFDINoCertSAT, "
                      "CFDISelloSAT = :CFDISelloSAT, CFDILeyenda = :CFDILeyenda, "
                      "CFDICadOrigTimbre = :CFDICadOrigTimbre, CFDIAcuse = :CFDIAcuse, "
                      "FEProveedor = :FEPROVEEDOR, FEAmbiente = :FEAMBIENTE")
                      .arg(tabla(mdb ? "REPDO_" : "DOCTO_"));
    if (!mdb) sql += QStringLiteral(", CCPCodBarra = :CCPCodBarra");
    sql += QStringLiteral(" where Tipo = :Tipo and Serie = :Serie and NoDocto = :NoDocto");
    return sql;
}

long cCFD::dameCantArticulos(long tipo, const QString& serie, long noDocto)
{
    confirma();
    try {
        query->setSQL(QStringLiteral("select count(distinct CodArt) as Cuantos from %1 "
                                     "where Tipo = :tipo and Serie = :serie and NoDocto = :nodocto")
                          .arg(tabla("MOVTO_")));
        query->paramByName(QStringLiteral("tipo")).setInteger(tipo);
        query->paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
        query->paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        query->open();
        const long n = query->eof() ? 0 : query->fieldByName(QStringLiteral("Cuantos")).asInteger();
        return n;
    } catch (const FbError&) {
        return 0;
    }
}

// --- numbering

QString cCFD::tiposNumeracion() const
{
    QString tipos = QStringLiteral("600, 650, 300002, 300005, 300001, 800, 310000, 310001, 6000");
    if (instalacion->restCFDAplicarRecPgo != 0) tipos += QStringLiteral(", 300004");
    return tipos;
}

bool cCFD::esSerieElectronica(const QString& serie)
{
    if (instalacion->FEVersion == 0) return false;
    confirma();
    try {
        query->setSQL(QStringLiteral("select first 1 Serie from %1 where Serie = :serie")
                          .arg(tabla("FESER_")));
        query->paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
        query->open();
        const bool hay = !query->eof();
        confirma();
        return hay;
    } catch (const FbError&) {
        return false;
    }
}

long cCFD::dameFolioNuevo(const QString& serie)
{
    confirma();
    try {
        query->setSQL(QStringLiteral("select max(NoDocto) as Ultimo from %1 "
                                     "where Tipo in (%2) and Serie = :serie")
                          .arg(tabla("DOCTO_"), tiposNumeracion()));
        query->paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
        query->open();
        const long ultimo = query->eof() ? 0 : query->fieldByName(QStringLiteral("Ultimo")).asInteger();
        confirma();
        return ultimo + 1;
    } catch (const FbError& e) {
        // A number guessed after a failed read would be one that exists.
        throw cfdi::ErrorCfdi(
            QStringLiteral("No se pudo leer el último folio de la serie %1: %2").arg(serie, e.mensaje()));
    }
}

long cCFD::existeFolio(const QString& serie, long noDocto)
{
    confirma();
    try {
        query->setSQL(QStringLiteral("select Tipo from %1 where Tipo in (%2) and Serie = :serie "
                                     "and NoDocto = :nodocto")
                          .arg(tabla("DOCTO_"), tiposNumeracion()));
        query->paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
        query->paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        query->open();
        const long t = query->eof() ? 0 : query->fieldByName(QStringLiteral("Tipo")).asInteger();
        confirma();
        return t;
    } catch (const FbError& e) {
        // "Free" after a failed read would let a used number be issued again.
        throw cfdi::ErrorCfdi(
            QStringLiteral("No se pudo verificar el folio %1 de la serie %2: %3").arg(noDocto).arg(serie, e.mensaje()));
    }
}

bool cCFD::hayFolioSiguiente(const QString& serie, long noDocto)
{
    confirma();
    const QString sql =
        QStringLiteral("select first 1 NoDocto from %1 where Tipo in (600, 650, 300002, 300005, "
                       "300001, 800, 310000, 310001) and Serie = :serie and NoDocto > :nodocto")
            .arg(tabla("DOCTO_"));
    try {
        query->setSQL(sql);
        query->paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
        query->paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        query->open();
        const bool hay = !query->eof();
        confirma();
        return hay;
    } catch (const FbError& e) {
        if (DMValdrik && DMValdrik->logActividad)
            DMValdrik->logActividad->guardaRegistro(2, e.mensaje(), QStringLiteral("VldCFD"), 0,
                                                    sql + QStringLiteral(" serie=") + serie, 0,
                                                    serie, static_cast<int>(noDocto));
        // "No later number" after a failed read would let an empty document be discarded
        // and leave a gap in the series' numbering.
        throw cfdi::ErrorCfdi(QStringLiteral("No se pudo verificar si hay un folio posterior al %1 de la serie %2: %3")
                                  .arg(noDocto)
                                  .arg(serie, e.mensaje()));
    }
}

long cCFD::dameTipoCFD(const QString& serie, long noDocto)
{
    confirma();
    try {
        query->setSQL(QStringLiteral("select first 1 Tipo from %1 where Serie = :SERIE and "
                                     "FolioIni <= :NODOCTO and FolioFin >= :NODOCTO")
                          .arg(tabla("FESER_")));
        query->paramByName(QStringLiteral("SERIE")).setString(cfdi::serieGuardada(serie));
        query->paramByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
        query->open();
        const long t = query->eof() ? 0 : query->fieldByName(QStringLiteral("Tipo")).asInteger();
        confirma();
        return t;
    } catch (const FbError& e) {
        // 0 would read as "not electronic" and a cancellation would report success
        // without cancelling anything.
        throw cfdi::ErrorCfdi(QStringLiteral("No se pudo leer el tipo de folios de la serie %1: %2")
                                  .arg(serie, e.mensaje()));
    }
}

void cCFD::VerifiFolDisp(const QString& serie)
{
    FbDatabase& db = query->database();
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    try {
        // The range kind of the series is read for the series exactly as given; the
        // documents then count against ranges of that kind only.
        q.setSQL(QStringLiteral("select first 1 Tipo from %1 where Serie = :serie")
                     .arg(tabla("FESER_")));
        q.paramByName(QStringLiteral("serie")).setString(serie.isEmpty() ? QStringLiteral(" ")
                                                                         : serie);
        q.open();
        const long clase = q.eof() ? 0 : q.fieldByName(QStringLiteral("Tipo")).asInteger();
        q.close();
        q.setSQL(QStringLiteral("select max(s.FolioFin) - max(d.NoDocto) as Quedan from %1 d "
                                "join %2 s on s.Serie = d.Serie and coalesce(s.Tipo, 0) = :clase "
                                "where d.Serie = :serie")
                     .arg(tabla("DOCTO_"), tabla("FESER_")));
        q.paramByName(QStringLiteral("clase")).setInteger(clase);
        q.paramByName(QStringLiteral("serie")).setString(serie.isEmpty() ? QStringLiteral(" ")
                                                                         : serie);
        q.open();
        foliosDisponibles = q.eof() ? 0 : q.fieldByName(QStringLiteral("Quedan")).asInteger();
        tr.commit();
    } catch (const FbError&) {
        foliosDisponibles = 0;
    }
}

bool cCFD::validaRFCNoCert(const QString& rfc, const QString& noCert)
{
    confirma();
    try {
        query->setSQL(QStringLiteral("select first 1 RFC from %1 where RFC = :rfc and "
                                     "FENoCert = :nocert and EdoCert <> 'R'")
                          .arg(tabla("FENCE_")));
        query->paramByName(QStringLiteral("rfc")).setString(rfc.trimmed());
        query->paramByName(QStringLiteral("nocert")).setString(noCert.trimmed());
        query->open();
        return !query->eof();
    } catch (const FbError&) {
        return false;
    }
}

bool cCFD::validaRFCFolios(const QString& rfc, const QString& serie, long folio, long anioAprob,
                           long noAprob)
{
    confirma();
    try {
        query->setSQL(QStringLiteral("select first 1 RFC from %1 where RFC = :rfc and "
                                     "Serie = :serie and FolioIni <= :folio and FolioFin >= :folio "
                                     "and AnoAprob = :anio and NoAprob = :noaprob")
                          .arg(tabla("FEFOL_")));
        query->paramByName(QStringLiteral("rfc")).setString(rfc.trimmed());
        query->paramByName(QStringLiteral("serie")).setString(serie.trimmed());
        query->paramByName(QStringLiteral("folio")).setInteger(folio);
        query->paramByName(QStringLiteral("anio")).setInteger(anioAprob);
        query->paramByName(QStringLiteral("noaprob")).setInteger(noAprob);
        query->open();
        return !query->eof();
    } catch (const FbError&) {
        return false;
    }
}

// --- validation

bool cCFD::validaDato(const QString& texto)
{
    static const QString kOtros = QStringLiteral("ÑÁÉÍÓÚñáéíóú°¬¡üäëïö");
    for (QChar c : texto.trimmed()) {
        const ushort u = c.unicode();
        if (u >= 0x20 && u <= 0x7E) {
            if (c == QLatin1Char('`') || c == QLatin1Char('|')) return false;
            continue;
        }
        if (!kOtros.contains(c)) return false;
    }
    return true;
}

bool cCFD::validaRegimen(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return true;
    const QStringList partes = t.split(QLatin1Char('|'));
    for (int i = 0; i < partes.size(); ++i) {
        const std::optional<QString> parte = DameOpcion(QLatin1Char('|'), t, i);
        if (parte && !validaDato(*parte)) return false;
    }
    return true;
}

bool cCFD::validaDocumento(long tipo, const QString& serie, long noDocto)
{
    return validaEmpresa() && validaEncabezado(tipo, serie, noDocto)
           && validaArticulos(tipo, serie, noDocto);
}

bool cCFD::validaEmpresa()
{
    const Instalacion& i = *instalacion;
    const struct {
        const QString* valor;
        const char* mensaje;
    } pasos[] = {
        {&i.FENombreFiscalXML, "El Nombre Fiscal contiene caracteres no válidos."},
        {&RFCFiscal, "El RFC contiene caracteres no válidos."},
        {&i.FEDFCalle, "La calle del domicilio fiscal contiene caracteres no válidos."},
        {&i.FEDFCodPos, "El código postal del domicilio fiscal contiene caracteres no válidos."},
        {&i.FEDFCol, "La colonia del domicilio fiscal contiene caracteres no válidos."},
        {&i.FEDFEstado, "El estado del domicilio fiscal contiene caracteres no válidos."},
        {&i.FEDFPoblac, "La población del domicilio fiscal contiene caracteres no válidos."},
        {&i.FEDFMunic, "El municipio del domicilio fiscal contiene caracteres no válidos."},
        {&i.FEDFNoExt, "El no. exterior del domicilio fiscal contiene caracteres no válidos."},
        {&i.FEDFPais, "El pais del domicilio fiscal contiene caracteres no válidos."},
        {&i.FEDEPais, "El pais del domicilio de expedición contiene caracteres no válidos."},
        {&i.FEDECalle, "La calle del domicilio de expedición contiene caracteres no válidos."},
        {&i.FEDECodPos,
         "El código postal del domicilio de expedición contiene caracteres no válidos."},
        {&i.FEDECol, "La colonia del domicilio de expedición contiene caracteres no válidos."},
        {&i.FEDEEstado, "El estado del domicilio de expedición contiene caracteres no válidos."},
        {&i.FEDEPoblac,
         "La población del domicilio de expedición contiene caracteres no válidos."},
        {&i.FEDEMunic, "El municipio del domicilio de expedición contiene caracteres no válidos."},
        {&i.FEDENoInt,
         "El no. interior del domicilio de expedición contiene caracteres no válidos."},
    };
    for (const auto& p : pasos) {
        if (!validaDato(p.valor->trimmed())) {
            mensaje = QStringLiteral("++ Error: ") + QString::fromUtf8(p.mensaje);
            return false;
        }
    }
    if (!validaRegimen(i.regimenFiscalNom)) {
        mensaje = QStringLiteral("++ Error: El regimen fiscal contiene caracteres no válidos.");
        return false;
    }
    return true;
}

bool cCFD::validaEncabezado(long tipo, const QString& serie, long noDocto)
{
    confirma();
    int cliPro = 0;
    QString nombre, regFed;
    int metodoPago = 0;
    bool hay = false;
    try {
        query->setSQL(QStringLiteral("select CliPro, Nombre, RegFed, MetodoPago from %1 "
                                     "where Tipo = :tipo and Serie = :serie and NoDocto = :nodocto")
                          .arg(tabla("DOCTO_")));
        query->paramByName(QStringLiteral("tipo")).setInteger(tipo);
        query->paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
        query->paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        query->open();
        if (!query->eof()) {
            hay = true;
            cliPro = query->fieldByName(QStringLiteral("CliPro")).asInteger();
            nombre = query->fieldByName(QStringLiteral("Nombre")).asString();
            regFed = query->fieldByName(QStringLiteral("RegFed")).asString();
            metodoPago = query->fieldByName(QStringLiteral("MetodoPago")).asInteger();
        }
    } catch (const FbError&) {
        hay = false;
    }
    if (!hay) {
        mensaje = QStringLiteral("++ Error: El documento no existe o no ha sido grabado.");
        return false;
    }
    if (cliPro == cfdi::kClienteCancelado && !imprimiendoCancelado) {
        confirma();
        return true;
    }

    bool valido = true;
    QString metodo = QStringLiteral("*** NO REGISTRADO ***");
    try {
        confirma();
        query->setSQL(QStringLiteral("select Nombre from %1 where Codigo = :codigo")
                          .arg(tabla("TPPGO_")));
        query->paramByName(QStringLiteral("codigo")).setInteger(metodoPago);
        query->open();
        if (!query->eof()) metodo = query->fieldByName(QStringLiteral("Nombre")).asString();
    } catch (const FbError&) {
    }
    if (!validaDato(metodo.trimmed())) {
        mensaje = QStringLiteral("++ Error: El método de pago contiene caracteres no válidos.");
        valido = false;
    }

    // The customer's address with the names of its place in the geography catalog, whose
    // rows are keyed by country, state, municipality, town and colony (0 above a level).
    QString domicilio, colNom, entFed, pobNom, nomMun, nomPais;
    try {
        confirma();
        query->setSQL(QStringLiteral(
                          "select c.Domicilio, col.Nombre as ColNom, edo.Nombre as EntFed, "
                          "pob.Nombre as PobNom, mun.Nombre as NomMun, pai.Nombre as NomPais "
                          "from %1 c "
                          "left join %2 pai on pai.Pais = c.Pais and pai.Estado = 0 and "
                          "pai.Municipio = 0 and pai.Poblacion = 0 and pai.Colonia = 0 "
                          "left join %2 edo on edo.Pais = c.Pais and edo.Estado = c.Estado and "
                          "edo.Municipio = 0 and edo.Poblacion = 0 and edo.Colonia = 0 "
                          "left join %2 mun on mun.Pais = c.Pais and mun.Estado = c.Estado and "
                          "mun.Municipio = c.Municipio and mun.Poblacion = 0 and mun.Colonia = 0 "
                          "left join %2 pob on pob.Pais = c.Pais and pob.Estado = c.Estado and "
                          "pob.Municipio = c.Municipio and pob.Poblacion = c.Poblacion and "
                          "pob.Colonia = 0 "
                          "left join %2 col on col.Pais = c.Pais and col.Estado = c.Estado and "
                          "col.Municipio = c.Municipio and col.Poblacion = c.Poblacion and "
                          "col.Colonia = c.Colonia "
                          "where c.Codigo = :codigo")
                          .arg(tabla("CLIEN_"), tabla("CNTRY_")));
        query->paramByName(QStringLiteral("codigo")).setInteger(cliPro);
        query->open();
        if (!query->eof()) {
            domicilio = query->fieldByName(QStringLiteral("Domicilio")).asString();
            colNom = query->fieldByName(QStringLiteral("ColNom")).asString();
            entFed = query->fieldByName(QStringLiteral("EntFed")).asString();
            pobNom = query->fieldByName(QStringLiteral("PobNom")).asString();
            nomMun = query->fieldByName(QStringLiteral("NomMun")).asString();
            nomPais = query->fieldByName(QStringLiteral("NomPais")).asString();
        }
    } catch (const FbError&) {
    }

    if (valido) {
        QString rfc = regFed.trimmed();
        rfc.remove(QLatin1Char('-'));
        rfc.remove(QLatin1Char(' '));
        const struct {
            QString valor;
            const char* mensaje;
        } pasos[] = {
            {nombre, "El nombre del Cliente contiene caracteres no válidos."},
            {rfc, "El RFC del Cliente contiene caracteres no válidos."},
            {domicilio, "El domicilio del Cliente contiene caracteres no válidos."},
            {colNom, "La colonia del Cliente contiene caracteres no válidos."},
            {entFed, "El estado federativo del Cliente contiene caracteres no válidos."},
            {pobNom, "La población del Cliente contiene caracteres no válidos."},
            {nomMun, "El municipio del Cliente contiene caracteres no válidos."},
            {nomPais, "El pais del Cliente contiene caracteres no válidos."},
        };
        for (const auto& p : pasos) {
            if (!validaDato(p.valor.trimmed())) {
                mensaje = QStringLiteral("++ Error: ") + QString::fromUtf8(p.mensaje);
                valido = false;
                break;
            }
        }
    }
    confirma();
    return valido;
}

bool cCFD::validaArticulos(long tipo, const QString& serie, long noDocto)
{
    confirma();
    try {
        query->setSQL(QStringLiteral(
                          "select m.CodArt, coalesce(a.Nombre, m.CodArt) as NomArt, "
                          "u.Nombre as NomUni, a.PredialCuenta "
                          "from %1 d "
                          "left join %2 m on m.Tipo = d.Tipo and m.Serie = d.Serie and "
                          "m.NoDocto = d.NoDocto "
                          "left join %3 a on a.Codigo = m.CodArt "
                          "left join %4 u on u.Codigo = a.UVta "
                          "where d.Tipo = :tipo and d.Serie = :serie and d.NoDocto = :nodocto")
                          .arg(tabla("DOCTO_"), tabla("MOVTO_"), tabla("ARTIC_"), tabla("UNIDA_")));
        query->paramByName(QStringLiteral("tipo")).setInteger(tipo);
        query->paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
        query->paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        query->open();
    } catch (const FbError& e) {
        // Lines that could not be read are not lines that passed.
        mensaje = QStringLiteral("++ Error: ") + e.mensaje();
        return false;
    }
    bool valido = true;
    for (; !query->eof() && valido; query->next()) {
        const QString codigo = query->fieldByName(QStringLiteral("CodArt")).asString().trimmed();
        const struct {
            QString valor;
            const char* mensaje;
            bool aplica;
        } pasos[] = {
            {codigo, "El código del artículo %1 contiene caracteres no válidos.", true},
            {query->fieldByName(QStringLiteral("NomArt")).asString(),
             "El Nombre del artículo %1 contiene caracteres no válidos.", true},
            {query->fieldByName(QStringLiteral("NomUni")).asString(),
             "El Nombre de Unidad del artículo %1 contiene caracteres no válidos.", true},
            {query->fieldByName(QStringLiteral("PredialCuenta")).asString(),
             "La cuenta predial del artículo %1 contiene caracteres no válidos.",
             tipo == cfdi::tipodoc::ReciboArrendamiento},
        };
        for (const auto& p : pasos) {
            if (p.aplica && !validaDato(p.valor.trimmed())) {
                mensaje = QStringLiteral("++ Error: ") + QString::fromUtf8(p.mensaje).arg(codigo);
                valido = false;
                break;
            }
        }
    }
    confirma();
    return valido;
}
