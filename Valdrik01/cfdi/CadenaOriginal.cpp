// The original string of a CFDI 4.0 (or of a CFDI 3.3, kept for the documents first
// issued in it) and of its stamp, built by walking the document with
// tables of our own: for each element, its attributes in order (required or optional)
// and the children it visits, in the order the SAT's rules visit them. A required
// attribute always writes "|value", an optional one only when present; values are
// whitespace-normalised (space, tab, CR and LF collapse to one space, none at the ends).
// The Addenda is never visited. The tests prove these tables against the SAT's
// stylesheets run through libxslt.
//
// Table syntax, one element per line: its qualified name, then steps:
//   Rname / Oname   required / optional attribute
//   A:path          visit the elements of the path with their own tables
//   F:path{ ... }   for each element of the path, the steps inside
//   I:path{ ... }   the steps inside only when the path has an element
// A path is prefix:name steps joined by "/", "*" for any child element, and a leading
// "//" for every descendant. "N prefix uri" lines declare the prefixes.
#include "cfdi/CadenaOriginal.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace cfdi {

namespace {

const char* const kTablas = R"TABLAS(
N cartaporte20 http://www.sat.gob.mx/CartaPorte20
N cartaporte30 http://www.sat.gob.mx/CartaPorte30
N cartaporte31 http://www.sat.gob.mx/CartaPorte31
N cce11 http://www.sat.gob.mx/ComercioExterior11
N cce20 http://www.sat.gob.mx/ComercioExterior20
N cfdi http://www.sat.gob.mx/cfd/4
N cfdi33 http://www.sat.gob.mx/cfd/3
N cfdi32 http://www.sat.gob.mx/cfd/3#3.2
N pago10 http://www.sat.gob.mx/Pagos
N donat http://www.sat.gob.mx/donat
N implocal http://www.sat.gob.mx/implocal
N pago20 http://www.sat.gob.mx/Pagos20
N tfd http://www.sat.gob.mx/TimbreFiscalDigital
N retenciones http://www.sat.gob.mx/esquemas/retencionpago/2
N dividendos http://www.sat.gob.mx/esquemas/retencionpago/1/dividendos
retenciones:Retenciones RVersion RNoCertificado OFolioInt RFechaExp RLugarExpRetenc RCveRetenc ODescRetenc A:retenciones:CfdiRetenRelacionados A:retenciones:Emisor A:retenciones:Receptor A:retenciones:Periodo A:retenciones:Totales A:retenciones:Complemento
retenciones:CfdiRetenRelacionados RTipoRelacion RUUID
retenciones:Emisor RRfcE RNomDenRazSocE RRegimenFiscalE
retenciones:Receptor RNacionalidadR F:retenciones:Nacional{ RRfcR RNomDenRazSocR OCurpR RDomicilioFiscalR } F:retenciones:Extranjero{ ONumRegIdTribR RNomDenRazSocR }
retenciones:Periodo RMesIni RMesFin REjercicio
retenciones:Totales RMontoTotOperacion RMontoTotGrav RMontoTotExent RMontoTotRet OUtilidadBimestral OISRCorrespondiente F:retenciones:ImpRetenidos{ OBaseRet OImpuestoRet RMontoRet RTipoPagoRet }
retenciones:Complemento A:*
dividendos:Dividendos RVersion A:dividendos:DividOUtil A:dividendos:Remanente
dividendos:DividOUtil RCveTipDivOUtil RMontISRAcredRetMexico RMontISRAcredRetExtranjero OMontRetExtDivExt RTipoSocDistrDiv OMontISRAcredNal OMontDivAcumNal OMontDivAcumExt
dividendos:Remanente OProporcionRem
cfdi:Comprobante RVersion OSerie OFolio RFecha OFormaPago RNoCertificado OCondicionesDePago RSubTotal ODescuento RMoneda OTipoCambio RTotal RTipoDeComprobante RExportacion OMetodoPago RLugarExpedicion OConfirmacion A:cfdi:InformacionGlobal A:cfdi:CfdiRelacionados A:cfdi:Emisor A:cfdi:Receptor A:cfdi:Conceptos A:cfdi:Impuestos A:cfdi:Complemento
cfdi:InformacionGlobal RPeriodicidad RMeses RAño
cfdi:CfdiRelacionados RTipoRelacion F:cfdi:CfdiRelacionado{ RUUID }
cfdi:Emisor RRfc RNombre RRegimenFiscal OFacAtrAdquirente
cfdi:Receptor RRfc RNombre RDomicilioFiscalReceptor OResidenciaFiscal ONumRegIdTrib RRegimenFiscalReceptor RUsoCFDI
cfdi:Conceptos A:cfdi:Concepto
cfdi:Concepto RClaveProdServ ONoIdentificacion RCantidad RClaveUnidad OUnidad RDescripcion RValorUnitario RImporte ODescuento RObjetoImp F:cfdi:Impuestos/cfdi:Traslados/cfdi:Traslado{ RBase RImpuesto RTipoFactor OTasaOCuota OImporte } F:cfdi:Impuestos/cfdi:Retenciones/cfdi:Retencion{ RBase RImpuesto RTipoFactor RTasaOCuota RImporte } A:cfdi:ACuentaTerceros A:cfdi:InformacionAduanera I:cfdi:CuentaPredial{ A:cfdi:CuentaPredial } I:cfdi:ComplementoConcepto{ A:cfdi:ComplementoConcepto } A://cfdi:Parte
cfdi:ACuentaTerceros RRfcACuentaTerceros RNombreACuentaTerceros RRegimenFiscalACuentaTerceros RDomicilioFiscalACuentaTerceros
cfdi:InformacionAduanera RNumeroPedimento
cfdi:CuentaPredial RNumero
cfdi:ComplementoConcepto A:*
cfdi:Parte RClaveProdServ ONoIdentificacion RCantidad OUnidad RDescripcion OValorUnitario OImporte A://cfdi:InformacionAduanera
cfdi:Complemento A:*
cfdi:Impuestos F:cfdi:Retenciones/cfdi:Retencion{ RImpuesto RImporte } OTotalImpuestosRetenidos F:cfdi:Traslados/cfdi:Traslado{ RBase RImpuesto RTipoFactor OTasaOCuota OImporte } OTotalImpuestosTrasladados
cfdi33:Comprobante RVersion OSerie OFolio RFecha OFormaPago RNoCertificado OCondicionesDePago RSubTotal ODescuento RMoneda OTipoCambio RTotal RTipoDeComprobante OMetodoPago RLugarExpedicion OConfirmacion A:cfdi33:CfdiRelacionados A:cfdi33:Emisor A:cfdi33:Receptor A:cfdi33:Conceptos A:cfdi33:Impuestos A:cfdi33:Complemento
cfdi33:CfdiRelacionados RTipoRelacion F:cfdi33:CfdiRelacionado{ RUUID }
cfdi33:Emisor RRfc ONombre RRegimenFiscal
cfdi33:Receptor RRfc ONombre OResidenciaFiscal ONumRegIdTrib RUsoCFDI
cfdi33:Conceptos A:cfdi33:Concepto
cfdi33:Concepto RClaveProdServ ONoIdentificacion RCantidad RClaveUnidad OUnidad RDescripcion RValorUnitario RImporte ODescuento F:cfdi33:Impuestos/cfdi33:Traslados/cfdi33:Traslado{ RBase RImpuesto RTipoFactor OTasaOCuota OImporte } F:cfdi33:Impuestos/cfdi33:Retenciones/cfdi33:Retencion{ RBase RImpuesto RTipoFactor RTasaOCuota RImporte } A:cfdi33:InformacionAduanera I:cfdi33:CuentaPredial{ A:cfdi33:CuentaPredial } I:cfdi33:ComplementoConcepto{ A:cfdi33:ComplementoConcepto } A://cfdi33:Parte
cfdi33:InformacionAduanera RNumeroPedimento
cfdi33:CuentaPredial RNumero
cfdi33:ComplementoConcepto A:*
cfdi33:Parte RClaveProdServ ONoIdentificacion RCantidad OUnidad RDescripcion OValorUnitario OImporte A://cfdi33:InformacionAduanera
cfdi33:Complemento A:*
cfdi33:Impuestos F:cfdi33:Retenciones/cfdi33:Retencion{ RImpuesto RImporte } OTotalImpuestosRetenidos F:cfdi33:Traslados/cfdi33:Traslado{ RImpuesto RTipoFactor RTasaOCuota RImporte } OTotalImpuestosTrasladados
cfdi32:Comprobante Rversion Rfecha RtipoDeComprobante RformaDePago OcondicionesDePago RsubTotal Odescuento OTipoCambio OMoneda Rtotal RmetodoDePago RLugarExpedicion ONumCtaPago OFolioFiscalOrig OSerieFolioFiscalOrig OFechaFolioFiscalOrig OMontoFolioFiscalOrig A:cfdi32:Emisor A:cfdi32:Receptor A:cfdi32:Conceptos A:cfdi32:Impuestos A:cfdi32:Complemento
cfdi32:Emisor Rrfc Onombre A:cfdi32:DomicilioFiscal F:cfdi32:ExpedidoEn{ Ocalle OnoExterior OnoInterior Ocolonia Olocalidad Oreferencia Omunicipio Oestado Rpais OcodigoPostal } F:cfdi32:RegimenFiscal{ RRegimen }
cfdi32:DomicilioFiscal Rcalle OnoExterior OnoInterior Ocolonia Olocalidad Oreferencia Rmunicipio Restado Rpais RcodigoPostal
cfdi32:Receptor Rrfc Onombre F:cfdi32:Domicilio{ Ocalle OnoExterior OnoInterior Ocolonia Olocalidad Oreferencia Omunicipio Oestado Rpais OcodigoPostal }
cfdi32:Conceptos A:cfdi32:Concepto
cfdi32:Concepto Rcantidad Runidad OnoIdentificacion Rdescripcion RvalorUnitario Rimporte A://cfdi32:InformacionAduanera I:cfdi32:CuentaPredial{ A:cfdi32:CuentaPredial } I:cfdi32:ComplementoConcepto{ A:cfdi32:ComplementoConcepto }
cfdi32:InformacionAduanera Rnumero Rfecha Oaduana
cfdi32:CuentaPredial Rnumero
cfdi32:ComplementoConcepto A:*
cfdi32:Impuestos F:cfdi32:Retenciones/cfdi32:Retencion{ Rimpuesto Rimporte } OtotalImpuestosRetenidos F:cfdi32:Traslados/cfdi32:Traslado{ Rimpuesto Rtasa Rimporte } OtotalImpuestosTrasladados
cfdi32:Complemento A:*
pago10:Pagos RVersion A:pago10:Pago
pago10:Pago RFechaPago RFormaDePagoP RMonedaP OTipoCambioP RMonto ONumOperacion ORfcEmisorCtaOrd ONomBancoOrdExt OCtaOrdenante ORfcEmisorCtaBen OCtaBeneficiario OTipoCadPago OCertPago OCadPago OSelloPago A:pago10:DoctoRelacionado A:pago10:Impuestos
pago10:DoctoRelacionado RIdDocumento OSerie OFolio RMonedaDR OTipoCambioDR RMetodoDePagoDR ONumParcialidad OImpSaldoAnt OImpPagado OImpSaldoInsoluto
pago10:Impuestos OTotalImpuestosRetenidos OTotalImpuestosTrasladados A:pago10:Retenciones A:pago10:Traslados
pago10:Retenciones A:pago10:Retencion
pago10:Traslados A:pago10:Traslado
pago10:Retencion RImpuesto RImporte
pago10:Traslado RImpuesto RTipoFactor RTasaOCuota RImporte
tfd:TimbreFiscalDigital RVersion RUUID RFechaTimbrado RRfcProvCertif OLeyenda RSelloCFD RNoCertificadoSAT
pago20:Pagos RVersion A:pago20:Totales A:pago20:Pago
pago20:Totales OTotalRetencionesIVA OTotalRetencionesISR OTotalRetencionesIEPS OTotalTrasladosBaseIVA16 OTotalTrasladosImpuestoIVA16 OTotalTrasladosBaseIVA8 OTotalTrasladosImpuestoIVA8 OTotalTrasladosBaseIVA0 OTotalTrasladosImpuestoIVA0 OTotalTrasladosBaseIVAExento RMontoTotalPagos
pago20:Pago RFechaPago RFormaDePagoP RMonedaP OTipoCambioP RMonto ONumOperacion ORfcEmisorCtaOrd ONomBancoOrdExt OCtaOrdenante ORfcEmisorCtaBen OCtaBeneficiario OTipoCadPago OCertPago OCadPago OSelloPago A:pago20:DoctoRelacionado A:pago20:ImpuestosP
pago20:DoctoRelacionado RIdDocumento OSerie OFolio RMonedaDR OEquivalenciaDR RNumParcialidad RImpSaldoAnt RImpPagado RImpSaldoInsoluto RObjetoImpDR F:pago20:ImpuestosDR/pago20:RetencionesDR/pago20:RetencionDR{ RBaseDR RImpuestoDR RTipoFactorDR RTasaOCuotaDR RImporteDR } F:pago20:ImpuestosDR/pago20:TrasladosDR/pago20:TrasladoDR{ RBaseDR RImpuestoDR RTipoFactorDR OTasaOCuotaDR OImporteDR }
pago20:ImpuestosP A:pago20:RetencionesP A:pago20:TrasladosP
pago20:RetencionesP A:pago20:RetencionP
pago20:TrasladosP A:pago20:TrasladoP
pago20:RetencionP RImpuestoP RImporteP
pago20:TrasladoP RBaseP RImpuestoP RTipoFactorP OTasaOCuotaP OImporteP
cce20:ComercioExterior RVersion OMotivoTraslado RClaveDePedimento RCertificadoOrigen ONumCertificadoOrigen ONumeroExportadorConfiable OIncoterm OObservaciones RTipoCambioUSD RTotalUSD A:cce20:Emisor A:cce20:Propietario A:cce20:Receptor A:cce20:Destinatario A:cce20:Mercancias
cce20:Emisor OCurp A:cce20:Domicilio
cce20:Propietario RNumRegIdTrib RResidenciaFiscal
cce20:Receptor ONumRegIdTrib A:cce20:Domicilio
cce20:Destinatario ONumRegIdTrib ONombre A:cce20:Domicilio
cce20:Mercancias A:cce20:Mercancia
cce20:Domicilio RCalle ONumeroExterior ONumeroInterior OColonia OLocalidad OReferencia OMunicipio REstado RPais RCodigoPostal
cce20:Mercancia RNoIdentificacion OFraccionArancelaria OCantidadAduana OUnidadAduana OValorUnitarioAduana RValorDolares A:cce20:DescripcionesEspecificas
cce20:DescripcionesEspecificas RMarca OModelo OSubModelo ONumeroSerie
cce11:ComercioExterior RVersion OMotivoTraslado RTipoOperacion OClaveDePedimento OCertificadoOrigen ONumCertificadoOrigen ONumeroExportadorConfiable OIncoterm OSubdivision OObservaciones OTipoCambioUSD OTotalUSD A:cce11:Emisor A:cce11:Propietario A:cce11:Receptor A:cce11:Destinatario A:cce11:Mercancias
cce11:Emisor OCurp A:cce11:Domicilio
cce11:Propietario RNumRegIdTrib RResidenciaFiscal
cce11:Receptor ONumRegIdTrib A:cce11:Domicilio
cce11:Destinatario ONumRegIdTrib ONombre A:cce11:Domicilio
cce11:Mercancias A:cce11:Mercancia
cce11:Domicilio RCalle ONumeroExterior ONumeroInterior OColonia OLocalidad OReferencia OMunicipio REstado RPais RCodigoPostal
cce11:Mercancia RNoIdentificacion OFraccionArancelaria OCantidadAduana OUnidadAduana OValorUnitarioAduana RValorDolares A:cce11:DescripcionesEspecificas
cce11:DescripcionesEspecificas RMarca OModelo OSubModelo ONumeroSerie
implocal:ImpuestosLocales Rversion RTotaldeRetenciones RTotaldeTraslados F:implocal:RetencionesLocales{ RImpLocRetenido RTasadeRetencion RImporte } F:implocal:TrasladosLocales{ RImpLocTrasladado RTasadeTraslado RImporte }
donat:Donatarias Rversion RnoAutorizacion RfechaAutorizacion Rleyenda
cartaporte20:CartaPorte RVersion RTranspInternac OEntradaSalidaMerc OPaisOrigenDestino OViaEntradaSalida OTotalDistRec A:cartaporte20:Ubicaciones A:cartaporte20:Mercancias A:cartaporte20:FiguraTransporte
cartaporte20:Ubicaciones A:cartaporte20:Ubicacion
cartaporte20:Ubicacion RTipoUbicacion OIDUbicacion RRFCRemitenteDestinatario ONombreRemitenteDestinatario ONumRegIdTrib OResidenciaFiscal ONumEstacion ONombreEstacion ONavegacionTrafico RFechaHoraSalidaLlegada OTipoEstacion ODistanciaRecorrida F:cartaporte20:Domicilio{ OCalle ONumeroExterior ONumeroInterior OColonia OLocalidad OReferencia OMunicipio REstado RPais RCodigoPostal }
cartaporte20:Mercancias RPesoBrutoTotal RUnidadPeso OPesoNetoTotal RNumTotalMercancias OCargoPorTasacion A:cartaporte20:Mercancia A:cartaporte20:Autotransporte A:cartaporte20:TransporteMaritimo A:cartaporte20:TransporteAereo A:cartaporte20:TransporteFerroviario
cartaporte20:Mercancia RBienesTransp OClaveSTCC RDescripcion RCantidad RClaveUnidad OUnidad ODimensiones OMaterialPeligroso OCveMaterialPeligroso OEmbalaje ODescripEmbalaje RPesoEnKg OValorMercancia OMoneda OFraccionArancelaria OUUIDComercioExt A:cartaporte20:Pedimentos A:cartaporte20:GuiasIdentificacion A:cartaporte20:CantidadTransporta A:cartaporte20:DetalleMercancia
cartaporte20:Pedimentos RPedimento
cartaporte20:GuiasIdentificacion RNumeroGuiaIdentificacion RDescripGuiaIdentificacion RPesoGuiaIdentificacion
cartaporte20:CantidadTransporta RCantidad RIDOrigen RIDDestino OCvesTransporte
cartaporte20:DetalleMercancia RUnidadPesoMerc RPesoBruto RPesoNeto RPesoTara ONumPiezas
cartaporte20:Autotransporte RPermSCT RNumPermisoSCT A:cartaporte20:IdentificacionVehicular A:cartaporte20:Seguros A:cartaporte20:Remolques
cartaporte20:IdentificacionVehicular RConfigVehicular RPlacaVM RAnioModeloVM
cartaporte20:Seguros RAseguraRespCivil RPolizaRespCivil OAseguraMedAmbiente OPolizaMedAmbiente OAseguraCarga OPolizaCarga OPrimaSeguro
cartaporte20:Remolques A:cartaporte20:Remolque
cartaporte20:Remolque RSubTipoRem RPlaca
cartaporte20:TransporteMaritimo OPermSCT ONumPermisoSCT ONombreAseg ONumPolizaSeguro RTipoEmbarcacion RMatricula RNumeroOMI OAnioEmbarcacion ONombreEmbarc RNacionalidadEmbarc RUnidadesDeArqBruto RTipoCarga RNumCertITC OEslora OManga OCalado OLineaNaviera RNombreAgenteNaviero RNumAutorizacionNaviero ONumViaje ONumConocEmbarc F:cartaporte20:Contenedor{ RMatriculaContenedor RTipoContenedor ONumPrecinto }
cartaporte20:TransporteAereo RPermSCT RNumPermisoSCT OMatriculaAeronave ONombreAseg ONumPolizaSeguro RNumeroGuia OLugarContrato RCodigoTransportista ORFCEmbarcador ONumRegIdTribEmbarc OResidenciaFiscalEmbarc ONombreEmbarcador
cartaporte20:TransporteFerroviario RTipoDeServicio RTipoDeTrafico ONombreAseg ONumPolizaSeguro A:cartaporte20:DerechosDePaso A:cartaporte20:Carro
cartaporte20:DerechosDePaso RTipoDerechoDePaso RKilometrajePagado
cartaporte20:Carro RTipoCarro RMatriculaCarro RGuiaCarro RToneladasNetasCarro F:cartaporte20:Contenedor{ RTipoContenedor RPesoContenedorVacio RPesoNetoMercancia }
cartaporte20:FiguraTransporte A:cartaporte20:TiposFigura
cartaporte20:TiposFigura RTipoFigura ORFCFigura ONumLicencia ONombreFigura ONumRegIdTribFigura OResidenciaFiscalFigura A:cartaporte20:PartesTransporte F:cartaporte20:Domicilio{ OCalle ONumeroExterior ONumeroInterior OColonia OLocalidad OReferencia OMunicipio REstado RPais RCodigoPostal }
cartaporte20:PartesTransporte RParteTransporte
cartaporte30:CartaPorte RVersion RIdCCP RTranspInternac ORegimenAduanero OEntradaSalidaMerc OPaisOrigenDestino OViaEntradaSalida OTotalDistRec ORegistroISTMO OUbicacionPoloOrigen OUbicacionPoloDestino A:cartaporte30:Ubicaciones A:cartaporte30:Mercancias A:cartaporte30:FiguraTransporte
cartaporte30:Ubicaciones A:cartaporte30:Ubicacion
cartaporte30:Ubicacion RTipoUbicacion OIDUbicacion RRFCRemitenteDestinatario ONombreRemitenteDestinatario ONumRegIdTrib OResidenciaFiscal ONumEstacion ONombreEstacion ONavegacionTrafico RFechaHoraSalidaLlegada OTipoEstacion ODistanciaRecorrida F:cartaporte30:Domicilio{ OCalle ONumeroExterior ONumeroInterior OColonia OLocalidad OReferencia OMunicipio REstado RPais RCodigoPostal }
cartaporte30:Mercancias RPesoBrutoTotal RUnidadPeso OPesoNetoTotal RNumTotalMercancias OCargoPorTasacion OLogisticaInversaRecoleccionDevolucion A:cartaporte30:Mercancia A:cartaporte30:Autotransporte A:cartaporte30:TransporteMaritimo A:cartaporte30:TransporteAereo A:cartaporte30:TransporteFerroviario
cartaporte30:Mercancia RBienesTransp OClaveSTCC RDescripcion RCantidad RClaveUnidad OUnidad ODimensiones OMaterialPeligroso OCveMaterialPeligroso OEmbalaje ODescripEmbalaje OSectorCOFEPRIS ONombreIngredienteActivo ONomQuimico ODenominacionGenericaProd ODenominacionDistintivaProd OFabricante OFechaCaducidad OLoteMedicamento OFormaFarmaceutica OCondicionesEspTransp ORegistroSanitarioFolioAutorizacion OPermisoImportacion OFolioImpoVUCEM ONumCAS ORazonSocialEmpImp ONumRegSanPlagCOFEPRIS ODatosFabricante ODatosFormulador ODatosMaquilador OUsoAutorizado RPesoEnKg OValorMercancia OMoneda OFraccionArancelaria OUUIDComercioExt OTipoMateria ODescripcionMateria A:cartaporte30:DocumentacionAduanera A:cartaporte30:GuiasIdentificacion A:cartaporte30:CantidadTransporta A:cartaporte30:DetalleMercancia
cartaporte30:DocumentacionAduanera RTipoDocumento ONumPedimento OIdentDocAduanero ORFCImpo
cartaporte30:GuiasIdentificacion RNumeroGuiaIdentificacion RDescripGuiaIdentificacion RPesoGuiaIdentificacion
cartaporte30:CantidadTransporta RCantidad RIDOrigen RIDDestino OCvesTransporte
cartaporte30:DetalleMercancia RUnidadPesoMerc RPesoBruto RPesoNeto RPesoTara ONumPiezas
cartaporte30:Autotransporte RPermSCT RNumPermisoSCT A:cartaporte30:IdentificacionVehicular A:cartaporte30:Seguros A:cartaporte30:Remolques
cartaporte30:IdentificacionVehicular RConfigVehicular RPesoBrutoVehicular RPlacaVM RAnioModeloVM
cartaporte30:Seguros RAseguraRespCivil RPolizaRespCivil OAseguraMedAmbiente OPolizaMedAmbiente OAseguraCarga OPolizaCarga OPrimaSeguro
cartaporte30:Remolques A:cartaporte30:Remolque
cartaporte30:Remolque RSubTipoRem RPlaca
cartaporte30:TransporteMaritimo OPermSCT ONumPermisoSCT ONombreAseg ONumPolizaSeguro RTipoEmbarcacion RMatricula RNumeroOMI OAnioEmbarcacion ONombreEmbarc RNacionalidadEmbarc RUnidadesDeArqBruto RTipoCarga OEslora OManga OCalado OPuntal OLineaNaviera RNombreAgenteNaviero RNumAutorizacionNaviero ONumViaje ONumConocEmbarc OPermisoTempNavegacion F:cartaporte30:Contenedor{ RTipoContenedor OMatriculaContenedor ONumPrecinto OIdCCPRelacionado OPlacaVMCCP OFechaCertificacionCCP } A:cartaporte30:RemolquesCCP
cartaporte30:RemolquesCCP A:cartaporte30:RemolqueCCP
cartaporte30:RemolqueCCP RSubTipoRemCCP RPlacaCCP
cartaporte30:TransporteAereo RPermSCT RNumPermisoSCT OMatriculaAeronave ONombreAseg ONumPolizaSeguro RNumeroGuia OLugarContrato RCodigoTransportista ORFCEmbarcador ONumRegIdTribEmbarc OResidenciaFiscalEmbarc ONombreEmbarcador
cartaporte30:TransporteFerroviario RTipoDeServicio RTipoDeTrafico ONombreAseg ONumPolizaSeguro A:cartaporte30:DerechosDePaso A:cartaporte30:Carro
cartaporte30:DerechosDePaso RTipoDerechoDePaso RKilometrajePagado
cartaporte30:Carro RTipoCarro RMatriculaCarro RGuiaCarro RToneladasNetasCarro F:cartaporte30:Contenedor{ RTipoContenedor RPesoContenedorVacio RPesoNetoMercancia }
cartaporte30:FiguraTransporte A:cartaporte30:TiposFigura
cartaporte30:TiposFigura RTipoFigura ORFCFigura ONumLicencia RNombreFigura ONumRegIdTribFigura OResidenciaFiscalFigura A:cartaporte30:PartesTransporte F:cartaporte30:Domicilio{ OCalle ONumeroExterior ONumeroInterior OColonia OLocalidad OReferencia OMunicipio REstado RPais RCodigoPostal }
cartaporte30:PartesTransporte RParteTransporte
cartaporte31:CartaPorte RVersion RIdCCP RTranspInternac OEntradaSalidaMerc OPaisOrigenDestino OViaEntradaSalida OTotalDistRec ORegistroISTMO OUbicacionPoloOrigen OUbicacionPoloDestino A:cartaporte31:RegimenesAduaneros A:cartaporte31:Ubicaciones A:cartaporte31:Mercancias A:cartaporte31:FiguraTransporte
cartaporte31:RegimenesAduaneros A:cartaporte31:RegimenAduaneroCCP
cartaporte31:RegimenAduaneroCCP RRegimenAduanero
cartaporte31:Ubicaciones A:cartaporte31:Ubicacion
cartaporte31:Ubicacion RTipoUbicacion OIDUbicacion RRFCRemitenteDestinatario ONombreRemitenteDestinatario ONumRegIdTrib OResidenciaFiscal ONumEstacion ONombreEstacion ONavegacionTrafico RFechaHoraSalidaLlegada OTipoEstacion ODistanciaRecorrida F:cartaporte31:Domicilio{ OCalle ONumeroExterior ONumeroInterior OColonia OLocalidad OReferencia OMunicipio REstado RPais RCodigoPostal }
cartaporte31:Mercancias RPesoBrutoTotal RUnidadPeso OPesoNetoTotal RNumTotalMercancias OCargoPorTasacion OLogisticaInversaRecoleccionDevolucion A:cartaporte31:Mercancia A:cartaporte31:Autotransporte A:cartaporte31:TransporteMaritimo A:cartaporte31:TransporteAereo A:cartaporte31:TransporteFerroviario
cartaporte31:Mercancia RBienesTransp OClaveSTCC RDescripcion RCantidad RClaveUnidad OUnidad ODimensiones OMaterialPeligroso OCveMaterialPeligroso OEmbalaje ODescripEmbalaje OSectorCOFEPRIS ONombreIngredienteActivo ONomQuimico ODenominacionGenericaProd ODenominacionDistintivaProd OFabricante OFechaCaducidad OLoteMedicamento OFormaFarmaceutica OCondicionesEspTransp ORegistroSanitarioFolioAutorizacion OPermisoImportacion OFolioImpoVUCEM ONumCAS ORazonSocialEmpImp ONumRegSanPlagCOFEPRIS ODatosFabricante ODatosFormulador ODatosMaquilador OUsoAutorizado RPesoEnKg OValorMercancia OMoneda OFraccionArancelaria OUUIDComercioExt OTipoMateria ODescripcionMateria A:cartaporte31:DocumentacionAduanera A:cartaporte31:GuiasIdentificacion A:cartaporte31:CantidadTransporta A:cartaporte31:DetalleMercancia
cartaporte31:DocumentacionAduanera RTipoDocumento ONumPedimento OIdentDocAduanero ORFCImpo
cartaporte31:GuiasIdentificacion RNumeroGuiaIdentificacion RDescripGuiaIdentificacion RPesoGuiaIdentificacion
cartaporte31:CantidadTransporta RCantidad RIDOrigen RIDDestino OCvesTransporte
cartaporte31:DetalleMercancia RUnidadPesoMerc RPesoBruto RPesoNeto RPesoTara ONumPiezas
cartaporte31:Autotransporte RPermSCT RNumPermisoSCT A:cartaporte31:IdentificacionVehicular A:cartaporte31:Seguros A:cartaporte31:Remolques
cartaporte31:IdentificacionVehicular RConfigVehicular RPesoBrutoVehicular RPlacaVM RAnioModeloVM
cartaporte31:Seguros RAseguraRespCivil RPolizaRespCivil OAseguraMedAmbiente OPolizaMedAmbiente OAseguraCarga OPolizaCarga OPrimaSeguro
cartaporte31:Remolques A:cartaporte31:Remolque
cartaporte31:Remolque RSubTipoRem RPlaca
cartaporte31:TransporteMaritimo OPermSCT ONumPermisoSCT ONombreAseg ONumPolizaSeguro RTipoEmbarcacion RMatricula RNumeroOMI OAnioEmbarcacion ONombreEmbarc RNacionalidadEmbarc RUnidadesDeArqBruto RTipoCarga OEslora OManga OCalado OPuntal OLineaNaviera RNombreAgenteNaviero RNumAutorizacionNaviero ONumViaje ONumConocEmbarc OPermisoTempNavegacion A:cartaporte31:Contenedor
cartaporte31:Contenedor RTipoContenedor OMatriculaContenedor ONumPrecinto OIdCCPRelacionado OPlacaVMCCP OFechaCertificacionCCP A:cartaporte31:RemolquesCCP
cartaporte31:RemolquesCCP A:cartaporte31:RemolqueCCP
cartaporte31:RemolqueCCP RSubTipoRemCCP RPlacaCCP
cartaporte31:TransporteAereo RPermSCT RNumPermisoSCT OMatriculaAeronave ONombreAseg ONumPolizaSeguro RNumeroGuia OLugarContrato RCodigoTransportista ORFCEmbarcador ONumRegIdTribEmbarc OResidenciaFiscalEmbarc ONombreEmbarcador
cartaporte31:TransporteFerroviario RTipoDeServicio RTipoDeTrafico ONombreAseg ONumPolizaSeguro A:cartaporte31:DerechosDePaso A:cartaporte31:Carro
cartaporte31:DerechosDePaso RTipoDerechoDePaso RKilometrajePagado
cartaporte31:Carro RTipoCarro RMatriculaCarro RGuiaCarro RToneladasNetasCarro F:cartaporte31:Contenedor{ RTipoContenedor RPesoContenedorVacio RPesoNetoMercancia }
cartaporte31:FiguraTransporte A:cartaporte31:TiposFigura
cartaporte31:TiposFigura RTipoFigura ORFCFigura ONumLicencia RNombreFigura ONumRegIdTribFigura OResidenciaFiscalFigura A:cartaporte31:PartesTransporte F:cartaporte31:Domicilio{ OCalle ONumeroExterior ONumeroInterior OColonia OLocalidad OReferencia OMunicipio REstado RPais RCodigoPostal }
cartaporte31:PartesTransporte RParteTransporte
)TABLAS";

const std::string kTimbre = "{http://www.sat.gob.mx/TimbreFiscalDigital}TimbreFiscalDigital";

struct Paso {
    enum Tipo { Requerido, Opcional, Visita, Cada, Si } tipo;
    std::string atributo;        // Requerido, Opcional
    std::vector<std::string> ruta;  // "{uri}local" per step, "*" any element
    bool descendientes = false;  // the path began with "//"
    std::vector<Paso> cuerpo;    // Cada, Si
};

struct Tablas {
    std::unordered_map<std::string, std::vector<Paso>> elementos;
    std::unordered_map<std::string, std::string> prefijos;
};

std::string clave(const char* uri, const char* local)
{
    std::string c = "{";
    c += uri ? uri : "";
    c += '}';
    c += local;
    return c;
}

std::vector<std::string> leeRuta(const Tablas& t, std::string ruta, bool& descendientes)
{
    descendientes = ruta.rfind("//", 0) == 0;
    if (descendientes) ruta.erase(0, 2);
    std::vector<std::string> pasos;
    size_t inicio = 0;
    while (inicio <= ruta.size()) {
        const size_t fin = ruta.find('/', inicio);
        const std::string p = ruta.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
        if (p == "*") {
            pasos.push_back("*");
        } else {
            const size_t dos = p.find(':');
            pasos.push_back(clave(t.prefijos.at(p.substr(0, dos)).c_str(), p.substr(dos + 1).c_str()));
        }
        if (fin == std::string::npos) break;
        inicio = fin + 1;
    }
    return pasos;
}

// The steps of one line from the token at i up to the closing "}" (or the end).
std::vector<Paso> leePasos(const Tablas& t, const std::vector<std::string>& tokens, size_t& i)
{
    std::vector<Paso> pasos;
    while (i < tokens.size()) {
        const std::string& tok = tokens[i++];
        if (tok == "}") break;
        Paso p{};
        if (tok[0] == 'R' || tok[0] == 'O') {
            p.tipo = tok[0] == 'R' ? Paso::Requerido : Paso::Opcional;
            p.atributo = tok.substr(1);
        } else {
            const bool bloque = tok.back() == '{';
            const std::string ruta = tok.substr(2, tok.size() - 2 - (bloque ? 1 : 0));
            p.tipo = tok[0] == 'A' ? Paso::Visita : tok[0] == 'F' ? Paso::Cada : Paso::Si;
            p.ruta = leeRuta(t, ruta, p.descendientes);
            if (bloque) p.cuerpo = leePasos(t, tokens, i);
        }
        pasos.push_back(std::move(p));
    }
    return pasos;
}

const Tablas& tablas()
{
    static Tablas t;
    static std::once_flag una;
    std::call_once(una, [] {
        std::string texto(kTablas);
        size_t inicio = 0;
        while (inicio < texto.size()) {
            size_t fin = texto.find('\n', inicio);
            if (fin == std::string::npos) fin = texto.size();
            const std::string linea = texto.substr(inicio, fin - inicio);
            inicio = fin + 1;
            std::vector<std::string> tokens;
            size_t a = 0;
            while (a < linea.size()) {
                const size_t b = linea.find(' ', a);
                const std::string tok = linea.substr(a, b == std::string::npos ? std::string::npos : b - a);
                if (!tok.empty()) tokens.push_back(tok);
                if (b == std::string::npos) break;
                a = b + 1;
            }
            if (tokens.empty()) continue;
            if (tokens[0] == "N") {
                t.prefijos[tokens[1]] = tokens[2];
                continue;
            }
            const size_t dos = tokens[0].find(':');
            const std::string nombre =
                clave(t.prefijos.at(tokens[0].substr(0, dos)).c_str(), tokens[0].substr(dos + 1).c_str());
            size_t i = 1;
            t.elementos[nombre] = leePasos(t, tokens, i);
        }
    });
    return t;
}

const char* const kNsCfdi3 = "http://www.sat.gob.mx/cfd/3";

// CFDI 3.2 and 3.3 share their namespace but not their rules: the elements of a 3.2
// document take the rules filed under a namespace of their own.
std::string claveDe(const xmlNode* n, bool v32 = false)
{
    const char* uri = n->ns ? reinterpret_cast<const char*>(n->ns->href) : "";
    if (v32 && std::strcmp(uri, kNsCfdi3) == 0) uri = "http://www.sat.gob.mx/cfd/3#3.2";
    return clave(uri, reinterpret_cast<const char*>(n->name));
}

// The bills of lading that came after the CFDI 3.3 stylesheet was last published: it has
// no rules for them, so a 3.3 document's original string leaves them out.
bool fueraDe33(const xmlNode* n)
{
    const char* uri = n->ns ? reinterpret_cast<const char*>(n->ns->href) : "";
    return std::strcmp(uri, "http://www.sat.gob.mx/CartaPorte30") == 0
           || std::strcmp(uri, "http://www.sat.gob.mx/CartaPorte31") == 0;
}

// A 3.3 root: the CFDI 3 namespace with the version 3.3.
bool esCfdi33(const xmlNode* raiz)
{
    if (claveDe(raiz) != "{http://www.sat.gob.mx/cfd/3}Comprobante") return false;
    xmlChar* v = xmlGetProp(const_cast<xmlNode*>(raiz), reinterpret_cast<const xmlChar*>("Version"));
    const bool es = v && std::strcmp(reinterpret_cast<const char*>(v), "3.3") == 0;
    if (v) xmlFree(v);
    return es;
}

// A 3.2 root is told apart by its lower-case version attribute.
bool esCfdi32(const xmlNode* raiz)
{
    if (claveDe(raiz) != "{http://www.sat.gob.mx/cfd/3}Comprobante") return false;
    xmlChar* v = xmlGetProp(const_cast<xmlNode*>(raiz), reinterpret_cast<const xmlChar*>("version"));
    const bool es = v && std::strcmp(reinterpret_cast<const char*>(v), "3.2") == 0;
    if (v) xmlFree(v);
    return es;
}

// A value as the stylesheets normalise it.
void agregaNormalizado(QByteArray& salida, const xmlChar* valor)
{
    bool espacio = false;
    bool algo = false;
    for (const xmlChar* p = valor; p && *p; ++p) {
        const char c = static_cast<char>(*p);
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            espacio = algo;
            continue;
        }
        if (espacio) salida += ' ';
        espacio = false;
        algo = true;
        salida += c;
    }
}

class Caminante {
public:
    QByteArray salida;
    QString error;

    const xmlNode* raiz = nullptr;
    bool v32 = false;
    bool v33 = false;

    void visita(const xmlNode* n)
    {
        if (!error.isEmpty()) return;
        const std::string k = claveDe(n, v32);
        // The stamp has a string of its own; inside the CFDI it adds nothing.
        if (n != raiz && k == kTimbre) return;
        if (v33 && fueraDe33(n)) return;
        const auto& e = tablas().elementos;
        const auto it = e.find(k);
        if (it == e.end()) {
            error = QStringLiteral("El elemento %1 no tiene reglas para la cadena original; no se "
                                   "puede sellar el comprobante.")
                        .arg(QString::fromUtf8(reinterpret_cast<const char*>(n->name)));
            return;
        }
        ejecuta(n, it->second);
    }

private:
    void ejecuta(const xmlNode* n, const std::vector<Paso>& pasos)
    {
        for (const Paso& p : pasos) {
            switch (p.tipo) {
            case Paso::Requerido:
            case Paso::Opcional: {
                const xmlAttr* a = xmlHasProp(const_cast<xmlNode*>(n),
                                              reinterpret_cast<const xmlChar*>(p.atributo.c_str()));
                if (!a && p.tipo == Paso::Opcional) break;
                salida += '|';
                if (a && a->children) agregaNormalizado(salida, a->children->content);
                break;
            }
            case Paso::Visita:
            case Paso::Cada:
            case Paso::Si: {
                std::vector<const xmlNode*> nodos;
                busca(n, p, 0, nodos);
                if (p.tipo == Paso::Si) {
                    if (!nodos.empty()) ejecuta(n, p.cuerpo);
                } else {
                    for (const xmlNode* hijo : nodos) {
                        if (p.tipo == Paso::Visita) visita(hijo);
                        else ejecuta(hijo, p.cuerpo);
                    }
                }
                break;
            }
            }
            if (!error.isEmpty()) return;
        }
    }

    bool coincide(const xmlNode* n, const std::string& paso) const
    {
        return paso == "*" || claveDe(n, v32) == paso;
    }

    // The elements of the path below n, in document order.
    void busca(const xmlNode* n, const Paso& p, size_t nivel, std::vector<const xmlNode*>& nodos) const
    {
        for (const xmlNode* h = n->children; h; h = h->next) {
            if (h->type != XML_ELEMENT_NODE) continue;
            if (coincide(h, p.ruta[nivel])) {
                if (nivel + 1 == p.ruta.size()) nodos.push_back(h);
                else busca(h, p, nivel + 1, nodos);
            }
            if (p.descendientes && nivel == 0) busca(h, p, 0, nodos);
        }
    }
};

}  // namespace

ResultadoCadena cadenaOriginal(const _xmlNode* raiz)
{
    ResultadoCadena r;
    if (!raiz) {
        r.error = QStringLiteral("El comprobante está vacío.");
        return r;
    }
    const std::string nombre = claveDe(raiz);
    const bool timbre = nombre == kTimbre;
    if (!timbre && nombre != "{http://www.sat.gob.mx/cfd/4}Comprobante"
        && nombre != "{http://www.sat.gob.mx/cfd/3}Comprobante"
        && nombre != "{http://www.sat.gob.mx/esquemas/retencionpago/2}Retenciones") {
        r.error = QStringLiteral("El documento no es un CFDI 4.0.");
        return r;
    }
    Caminante c;
    c.raiz = raiz;
    c.v32 = esCfdi32(raiz);
    c.v33 = esCfdi33(raiz);
    c.salida.reserve(2048);
    c.salida = QByteArrayLiteral("|");
    c.visita(raiz);
    if (!c.error.isEmpty()) {
        r.error = c.error;
        return r;
    }
    c.salida += "||";
    r.cadena = std::move(c.salida);
    return r;
}

ResultadoCadena cadenaOriginalDeXml(const QByteArray& xml)
{
    xmlDocPtr doc = xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), nullptr, "UTF-8",
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) {
        ResultadoCadena r;
        r.error = QStringLiteral("El XML del comprobante no se puede leer.");
        return r;
    }
    ResultadoCadena r = cadenaOriginal(xmlDocGetRootElement(doc));
    xmlFreeDoc(doc);
    return r;
}

}  // namespace cfdi
