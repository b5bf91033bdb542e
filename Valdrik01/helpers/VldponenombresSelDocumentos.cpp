// The helper's document look-ups: open receivables and payables, movement references,
// documents of a type, the origins of a document and its attached files. As every
// selection of the helper, a member is written only when the user took a row.
#include "helpers/Vldponenombres.h"

#include "dialogs/SelCartera.h"
#include "dialogs/SelFacturas.h"
#include "dialogs/TdArchivos.h"
#include "dialogs/TdKv4SelInsumosTbl.h"
#include "dialogs/TdMuestraOrigen.h"
#include "platform/db/FbDatabase.h"
#include "settings/Vldinsta.h"

namespace {

QString claveSerie(const QString& serie)
{
    const QString s = serie.trimmed();
    return s.isEmpty() ? QStringLiteral(" ") : s;
}

}  // namespace

// ---------------------------------------------------------------- receivables and payables

int cPNombres::buscaCCDocto(int cliente)
{
    TdSelCCDocto d;
    d.setBaseDatos(query->database());
    d.cliente = cliente;
    const int r = d.exec();
    if (r == 1) {
        factura = d.factura;
        saldo = d.saldo;
        plazo = d.plazo;
        fecha = d.fecEmi;
    }
    return r;
}

int cPNombres::buscaCPDocto(int proveedor)
{
    TdSelCCDocto d;
    d.setBaseDatos(query->database());
    d.cliente = proveedor;
    d.tabla = tabla(QStringLiteral("CPSDO_"));
    const int r = d.exec();
    if (r == 1) {
        factura = d.factura;
        saldo = d.saldo;
        fecha = d.fecEmi;
    }
    return r;
}

int cPNombres::buscaCCDocto2(int cliente)
{
    TdSelCCDocto2 d;
    d.setBaseDatos(query->database());
    d.cliente = cliente;
    const int r = d.exec();
    if (r == 1) {
        factura = d.factura;
        saldo = d.saldo;
        plazo = d.plazo;
        cliPro = d.cliente;
    }
    return r;
}

namespace {

// The references of a movements table, one row per reference and date with its number of
// movements; listed at once, or only once the user filters.
int referencias(cPNombres& h, const QString& tablaMovtos, const QString& orden, bool listaAlAbrir,
                const QString& columnas)
{
    TdSelReferencias d(h.query->database());
    d.tabla = tablaMovtos;
    d.orden = orden;
    d.consulta().setSQL(QStringLiteral("select %1, count(*) as Renglones\nfrom %2 m\ngroup by %1\norder by %3\n")
                            .arg(columnas, tablaMovtos, orden));
    if (listaAlAbrir) {
        try {
            d.consulta().open();
        } catch (const FbError&) {
            // an unreadable table lists nothing, as every look-up of the helper
            d.consulta().close();
        }
    }
    const int r = d.exec();
    if (r == 1) {
        h.referencia = d.seleccion;
        h.fecha = d.fecha;
    }
    return r;
}

}  // namespace

int cPNombres::buscaCCReferencia()
{
    return referencias(*this, tabla(QStringLiteral("CCMOV_")), QStringLiteral("m.Referencia, m.Fecha"), true,
                       QStringLiteral("m.Referencia, m.Fecha"));
}

int cPNombres::buscaCPReferencia()
{
    return referencias(*this, tabla(QStringLiteral("CPMOV_")), QStringLiteral("m.Referencia, m.Fecha"), true,
                       QStringLiteral("m.Referencia, m.Fecha"));
}

int cPNombres::buscaCCReferenciaVarInsta()
{
    return referencias(*this, tabla(QStringLiteral("REPMV_")), QStringLiteral("m.referencia, m.fecha"), false,
                       QStringLiteral("m.referencia, m.fecha"));
}

// ---------------------------------------------------------------- documents of a type

int cPNombres::buscaDocumento(int tipoDocto)
{
    TdSelDocto d;
    d.tipo = tipoDocto;
    const int r = d.exec();
    if (r == 1) {
        serie = d.serie;
        noDocto = d.noDocto;
        fecha = d.fecha;
    }
    return r;
}

int cPNombres::buscaFacturas(int tipoDocto, int tipoCliPro)
{
    TdSelFacturas d;
    d.tipo = tipoDocto;
    d.proveedor = tipoCliPro;
    const int r = d.exec();
    if (r == 1) {
        serie = d.serie;
        noDocto = d.noDocto;
        fecha = d.fecha;
        datoCFDI = d.uuid;
    }
    return r;
}

int cPNombres::buscaCompras(int tipoDocto)
{
    TdSelCompras d;
    d.tipo = tipoDocto;
    const int r = d.exec();
    if (r == 1) {
        serie = d.serie;
        noDocto = d.noDocto;
    }
    return r;
}

// ---------------------------------------------------------------- origins and files

void cPNombres::muestraOrigen(int tipoDocto, const QString& serieDoc, int noDoc)
{
    // The count is read without a test for a row: an unreadable table reaches the caller.
    consultaOLanza(QStringLiteral("select count(*) as Regs from %1 where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO")
                       .arg(tabla(QStringLiteral("DOCOR_"))),
                   {{"TIPO", tipoDocto}, {"SERIE", claveSerie(serieDoc).toUpper()}, {"NODOCTO", noDoc}});
    const int regs = static_cast<int>(numero("REGS"));
    if (regs == 0) return;
    TdMuestraOrigen d(query->database(), *instalacion);
    d.tipoDocto = tipoDocto;
    d.serie = serieDoc;
    d.noDocto = noDoc;
    d.exec();
}

int cPNombres::capturaArchivos(int tipoDocto, const QString& serieDoc, int noDoc)
{
    TdArchivos d(query->database(), *instalacion);
    d.tipo = tipoDocto;
    d.serie = claveSerie(serieDoc);
    d.noDocto = noDoc;
    return d.exec();
}

// ---------------------------------------------------------------- slaughterhouse supplies tables

int cPNombres::buscaInsumosTabla()
{
    TdKv4SelInsumosTbl d;
    d.setBaseDatos(query->database());
    d.tabla = tabla(QStringLiteral("RINTB_"));
    const int r = d.exec();
    if (r == 1) {
        codigo = d.noTabla;
        textoExtra = d.descripcion;
    }
    return r;
}
