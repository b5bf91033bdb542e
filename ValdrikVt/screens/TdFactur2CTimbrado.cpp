// The invoice screen's stamping, printing and e-mail, and the end of an invoice's life
// (deleting and cancelling). The decisions are the headless objects'; this unit asks the
// user and shows what they answer.
#include "TdFactur2C.h"

#include "cfdi/VldCFD.h"
#include "factura/Factura.h"
#include "factura/FacturaCancela.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "runtime/TDMValdrik.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTabWidget>

#include <algorithm>
#include <array>

namespace {

constexpr int kTipo = 600;
const QString kFuente = QStringLiteral("VldFactur2C");

// Formats that print a ticket: their PDF files come from a second, files-only pass.
constexpr std::array<int, 5> kFormatosTicket{126, 159, 160, 241, 273};
// Formats whose older CFD forms take the amounts in the document's currency.
constexpr std::array<int, 12> kFormatosDivisa{90, 93, 99, 100, 101, 104, 112, 142, 145, 171, 172, 188};

template <std::size_t N>
bool esDe(const std::array<int, N>& conjunto, int formato)
{
    return std::find(conjunto.begin(), conjunto.end(), formato) != conjunto.end();
}

}  // namespace

// ------------------------------------------------------------------ deleting

void TdFactur2C::dxBorraClick()
{
    const factura::ClaveFactura clave = factura::ClaveFactura::de(cxSerie->text(), noDocto());
    factura::CancelacionFactura fin(*DMValdrik->IBBasesD1, instal, *cfd);
    try {
        fin.validaBorrado(clave);
    } catch (const factura::ErrorFactura& e) {
        muestraRechazo(e);
        return;
    }
    if (!mensajes::pregunta(QStringLiteral("Está Seguro de Eliminar Factura?"), QStringLiteral("BORRADO DEFINITIVO")))
        return;
    aviso(QStringLiteral("Borrando Factura"), __LINE__);
    try {
        nombres->muestraOrigen(kTipo, clave.serieBD(), clave.noDocto);
        fin.borra(clave);
    } catch (const std::exception& e) {
        // Nothing was deleted; the invoice stays on screen as it was.
        mensajes::error(QStringLiteral("No se pudo eliminar la factura; no se borró nada:\n%1").arg(textoDeError(e)),
                        QStringLiteral("BORRADO DEFINITIVO"));
        return;
    }
    cxNoDoctoEnter();
}

// ------------------------------------------------------------------ cancelling

void TdFactur2C::dxCancelarClick()
{
    const factura::ClaveFactura clave = factura::ClaveFactura::de(cxSerie->text(), noDocto());
    if (trDocto_->inTransaction()) trDocto_->commit();
    if (!mensajes::pregunta(QStringLiteral("Está Seguro de Cancelar Factura?"), QStringLiteral("ACCION DEFINITIVA")))
        return;
    factura::CancelacionFactura fin(*DMValdrik->IBBasesD1, instal, *cfd);
    const factura::ResultadoPasoCancelacion r = fin.pasoProveedor(clave, cxCliPro->text());
    using factura::PasoCancelacion;
    switch (r.paso) {
    case PasoCancelacion::Sigue:
        if (!r.mensaje.isEmpty()) mensajes::advierte(r.mensaje, QStringLiteral("Valdrik"));
        break;
    case PasoCancelacion::YaCancelada:
        mensajes::advierte(r.mensaje, QStringLiteral("Valdrik"));
        return;
    case PasoCancelacion::Rechazada:
        mensajes::informa(r.mensaje, QApplication::applicationName());
        return;
    case PasoCancelacion::ErrorLectura:
        mensajes::error(r.mensaje, QStringLiteral("ACCION DEFINITIVA"));
        return;
    case PasoCancelacion::CancelarEnSat:
        // The CFDI stays valid at the SAT until the user cancels it there: the local
        // cancellation waits for the user's word, and No leaves everything as it was.
        if (mensajes::muestra(r.mensaje, QStringLiteral("CANCELAR EN EL SAT"), mensajes::Tipo::Advertencia,
                              mensajes::Botones::SiNo, this) != mensajes::Si)
            return;
        fin.aceptaCancelacionEnSat(clave, cxCliPro->text());
        break;
    }
    try {
        nombres->muestraOrigen(kTipo, clave.serieBD(), clave.noDocto);
        fin.cancelaLocal(clave);
    } catch (const std::exception& e) {
        mensajes::error(QStringLiteral("No se pudo cancelar la factura en el sistema; quedó como estaba:\n%1")
                            .arg(textoDeError(e)),
                        QStringLiteral("ACCION DEFINITIVA"));
        return;
    }
    // The placeholder is printed under its "-CANCELADO" names.
    const int formato = cxFormato->currentIndex() < 0 ? 0 : cxFormato->currentIndex();
    timbraImprime(formato, false, false);
    if (esDe(kFormatosTicket, formato) && formato != 273)
        timbraImprime(cxFormatoPDF->currentIndex() < 0 ? 0 : cxFormatoPDF->currentIndex(), false, false);
    cxNoDoctoEnter();
}

// ------------------------------------------------------------------ stamping and printing

bool TdFactur2C::timbraImprime(int formato, bool sinVistaPrevia, bool soloPDF)
{
    (void)sinVistaPrevia;
    (void)soloPDF;
    const QString serieLog = serie().isEmpty() ? QStringLiteral(" ") : serie();
    const auto registra = [&](int clase, const QString& mensaje, const QString& datos, int linea) {
        if (DMValdrik && DMValdrik->logActividad)
            DMValdrik->logActividad->guardaRegistro(clase, mensaje, kFuente, linea, datos, kTipo, serieLog, noDocto());
    };
    try {
        cfd->serie = cxSerie->text().trimmed();
        cfd->noDocto = noDocto();
        registra(2, QStringLiteral("Timbrando Documento"), QStringLiteral("Timbrando Documento"), __LINE__);
        cfd->AplicaCFD(esDe(kFormatosDivisa, formato));
        if (instal.FEUsar != 0) {
            if (!cfd->exito) {
                // Nothing is printed or sent for an invoice the SAT has not stamped.
                if (!cfd->modoLote)
                    mensajes::advierte(cfd->mensaje.trimmed().isEmpty()
                                           ? QStringLiteral("No se pudo timbrar el documento.")
                                           : cfd->mensaje,
                                       QStringLiteral("Valdrik"));
                cfd->LimpiarCancelado();
                return false;
            }
            try {
                dxStatusBar1[2]->setText(
                    QStringLiteral("Folios Disponibles: [ %1 ] ").arg(nombres->dameFoliosDisponibles(RFCFiscal)));
            } catch (const std::exception&) {
                // The count is a courtesy: the panel keeps its text.
            }
        }
        archivoXML = cfd->archivoXML;
        // The invoice print formats are not part of this release yet.
        noDisponible(cxImprimir->text());
        cfd->LimpiarCancelado();
    } catch (const std::exception& e) {
        registra(2, textoDeError(e), cxCliPro->text().trimmed(), __LINE__);
        try {
            cfd->LimpiarCancelado();
        } catch (const std::exception&) {
            // the copy's own clean-up logs its failure
        }
        if (!cfd->modoLote) mensajes::error(textoDeError(e), QStringLiteral("Valdrik"));
        return false;
    }
    return true;
}

void TdFactur2C::cxImprimirClick()
{
    // The document stays locked after printing; the number field opens the next one.
    for (QWidget* w : std::initializer_list<QWidget*>{grpDatosGenerales, cxGrid1, cxPageControl2, cxImprimir})
        w->setEnabled(false);
    imprimeDocumento();
    cxNoDocto->setFocus();
}

void TdFactur2C::imprimeDocumento()
{
    const QString serieLog = serie().isEmpty() ? QStringLiteral(" ") : serie();
    const auto registra = [&](const QString& mensaje, int linea) {
        if (DMValdrik && DMValdrik->logActividad)
            DMValdrik->logActividad->guardaRegistro(2, mensaje, kFuente, linea, QStringLiteral(" "), kTipo, serieLog,
                                                    noDocto());
    };
    registra(QStringLiteral("Imprimiendo Documento"), __LINE__);
    const int formato = cxFormato->currentIndex() < 0 ? 0 : cxFormato->currentIndex();
    bool timbrada = timbraImprime(formato, false, false);
    if (timbrada && esDe(kFormatosTicket, formato))
        timbrada = timbraImprime(cxFormatoPDF->currentIndex() < 0 ? 0 : cxFormatoPDF->currentIndex(), true, true);
    if (!cxNoDocto->isEnabled()) {
        cxNoDocto->setEnabled(true);
        cxSerie->setEnabled(true);
    }
    // An invoice the SAT did not stamp is neither offered to the chains nor mailed: the
    // XML on disk would be the unstamped one.
    if (timbrada) {
        enviaAddenda();
        if (instal.FEUsar != 0 && instal.restEMailPrint != 0) {
            registra(QStringLiteral("Enviando Documento por Correo"), __LINE__);
            dxBBCFDEnvEMailClick();
        }
    }
    registra(QStringLiteral("Cerrando Documento"), __LINE__);
}

void TdFactur2C::dxBBCFDEnvEMailClick()
{
    try {
        nombres->EnviaPorCorreo(QString(), kTipo, cxSerie->text().trimmed(), noDocto(), factura_->encabezado().cliPro,
                                archivoXML.trimmed(), archivoPDF.trimmed(), archivoPDFCliente.trimmed(),
                                archivoPDFCartaPorte.trimmed(), cxNombre->text().trimmed(),
                                cxDomicilio->text().trimmed(), cxRFC->text().trimmed(),
                                cxFecha->date().toString(QStringLiteral("yyyyMMdd")).toInt(), QString(), 1, false);
    } catch (const std::exception& e) {
        mensajes::error(textoDeError(e), QStringLiteral("Valdrik"));
    }
}

void TdFactur2C::enviaAddenda()
{
    int codigo = 0;
    try {
        nombres->poneCliente(factura_->encabezado().cliPro);
        if (nombres->query && !nombres->query->eof())
            codigo = nombres->query->fieldByName(QStringLiteral("USAADDENDA")).asInteger();
    } catch (const std::exception& e) {
        mensajes::error(textoDeError(e), QStringLiteral("Addenda"));
        return;
    }
    // Only the first chain is sent from here; the others travel inside the CFDI.
    if (codigo == 1 && Instalacion::esAddendaSoriana() &&
        mensajes::pregunta(QStringLiteral("Desea enviar la factura a Soriana?"), QStringLiteral("Addenda")))
        noDisponible(QStringLiteral("Envío de Addenda"));
}

void TdFactur2C::dxBBArchivosClick()
{
    try {
        nombres->capturaArchivos(kTipo, cxSerie->text(), noDocto());
    } catch (const std::exception& e) {
        mensajes::error(textoDeError(e), QStringLiteral("Archivos Adjuntos"));
    }
}
