// Payments to suppliers in a period, grouped by the paid supplier CFDI, with the taxes of
// its lines, of the imported CFDI and of the payment complements that name it.
#include "runtime/TextosNombrados.h"

VALDRIK_TEXTO_NOMBRADO(SATDevolProve01, R"SQL(create procedure SATDevolProve01 (
  inempresa varchar(512), tbladxde varchar(80), tblcpmov varchar(80), tblcpcon varchar(80),
  tbldocto varchar(80), tblmovto varchar(80), tblprove varchar(80), tblclide varchar(80),
  tbladxen varchar(80), tbladxar varchar(80), fecini integer, fecfin integer,
  conceptoFacturas varchar(4096), conceptoAbonos varchar(4096))
returns (
  EMPRESA varchar(512), NOMCLIENTE varchar(100), REGFED varchar(25),
  SUBTOTAL double precision, IMPTO16 double precision, IMPTO8 double precision,
  IMPTO0 double precision, RETENCION2 double precision, TASARET02 double precision,
  TOTAL double precision, NOMRET2 varchar(20), FECHA integer, IMPORTEPAGO numeric(18,2),
  FACTURA varchar(20), NOMCONCEPTO varchar(40), OBSERVACIONES varchar(80),
  TCABONO numeric(18,6), CFDIUUID varchar(80), FECFAC integer, XMLSERIE varchar(5),
  XMLNODOCTO integer, TIPOCOMPROBANTE varchar(80), XMLRECUSOCFDI varchar(5),
  CFDIFECHADATE timestamp, CFDIFECHATIMBRADODATE timestamp, RFCEMISOR varchar(20),
  XMLEMINOMBRE varchar(512), XMLTOTAL double precision, XMLSUBTOTAL double precision,
  MONEDA varchar(50), METODOPAGO varchar(80), FORMAPAGO varchar(80),
  SUBTOTALIMPTO16 double precision, SUBTOTALIMPTO8 double precision,
  SUBTOTALIMPTO0 double precision, XMLIMPTO16 double precision, XMLIMPTO8 double precision,
  XMLIMPTO0 double precision, RET2 double precision, XMLCLAVEPRODSERV blob sub_type 1,
  SESION varchar(80), ARCHIVO integer, FOLIOPAGO varchar(80), FECHAEMISIONPAGO integer,
  FECHAPAGO varchar(80), UUIDPAGO varchar(80), NUMPARCIALIDAD double precision,
  IMPPAGADO double precision, IMPSALDOANTERIOR double precision,
  IMPSALDOINSOLUTO double precision)
as
declare variable facturas varchar(4100);
declare variable abonos varchar(4100);
declare variable desde varchar(1024);
declare variable filtro varchar(512);
declare variable lineas varchar(4096);
declare variable pagos varchar(8192);
declare variable detalle varchar(300);
declare variable fcfdi integer;
declare variable ftimbrado integer;
declare variable texto varchar(8);
begin
  EMPRESA = inempresa;
  /* The concept lists are only searched, never joined into the statement. */
  facturas = ',' || replace(coalesce(conceptoFacturas, ''), ' ', '') || ',';
  abonos = ',' || replace(coalesce(conceptoAbonos, ''), ' ', '') || ',';

  /* The payments of the period with the supplier invoice each one pays. */
  desde = ' from ' || tblcpmov || ' cm '
    || 'join ' || tblcpcon || ' cc on cc.Codigo = cm.Tipo '
    || 'join ' || tblcpmov || ' cmf on cmf.Cliente = cm.Cliente and cmf.Factura = cm.Factura '
    || 'join ' || tbldocto || ' d on d.Tipo = cmf.TipoDoc and d.Serie = cmf.Serie '
    || 'and d.NoDocto = cmf.NoDocto ';
  filtro = 'where cm.Fecha >= :fi and cm.Fecha <= :ff and cc.CargoAbono = ''A'' '
    || 'and position('','' || cm.Tipo || '','' in cast(:abonos as varchar(4100))) > 0 '
    || 'and position('','' || cmf.Tipo || '','' in cast(:facturas as varchar(4100))) > 0 ';
  /* The lines of each paid document count once, however many payments it had. */
  lineas = 'select dp.CFDIUUID as CFDIUUID, '
    || 'sum(coalesce(m.MNMonto, 0) - coalesce(m.MNIDescto, 0)) as Subtotal, '
    || 'sum(case when coalesce(m.pImpto1, 0) + coalesce(m.pImpto2, 0) = 16 '
    || 'then coalesce(m.MNImpto1, 0) + coalesce(m.MNImpto2, 0) else 0 end) as Impto16, '
    || 'sum(case when coalesce(m.pImpto1, 0) + coalesce(m.pImpto2, 0) = 8 '
    || 'then coalesce(m.MNImpto1, 0) + coalesce(m.MNImpto2, 0) else 0 end) as Impto8, '
    || 'sum(case when coalesce(m.pImpto1, 0) + coalesce(m.pImpto2, 0) = 0 '
    || 'then coalesce(m.MNImpto1, 0) + coalesce(m.MNImpto2, 0) else 0 end) as Impto0, '
    || 'sum(coalesce(m.MNMonto, 0) - coalesce(m.MNIDescto, 0) + coalesce(m.MNImpto1, 0) '
    || '+ coalesce(m.MNImpto2, 0)) as Total '
    || 'from (select distinct d.Tipo, d.Serie, d.NoDocto, d.CFDIUUID' || desde || filtro
    || ') dp join ' || tblmovto || ' m on m.Tipo = dp.Tipo and m.Serie = dp.Serie '
    || 'and m.NoDocto = dp.NoDocto '
    || 'group by dp.CFDIUUID';
  pagos = 'select max(p.Nombre) as NomCliente, max(p.RFC) as RegFed, '
    || 'max(l.Subtotal) as Subtotal, max(l.Impto16) as Impto16, max(l.Impto8) as Impto8, '
    || 'max(l.Impto0) as Impto0, '
    || 'max(d.Retencion2) as Retencion2, max(r2.ImptoN) as TasaRet02, '
    || 'max(l.Total) - coalesce(max(d.Retencion), 0) - coalesce(max(d.Retencion2), 0) as Total, '
    || 'max(r2.Nombre) as NomRet2, max(cm.Fecha) as Fecha, max(cm.MNImporte) as ImportePago, '
    || 'max(cm.Factura) as Factura, max(cc.Nombre) as NomConcepto, '
    || 'max(cm.Observaciones) as Observaciones, max(cm.TCambio) as TCAbono, '
    || 'd.CFDIUUID as CFDIUUID, max(d.Fecha) as FecFac' || desde
    || 'join (' || lineas || ') l on l.CFDIUUID is not distinct from d.CFDIUUID '
    || 'left outer join ' || tblprove || ' p on p.Codigo = cm.Cliente '
    || 'left outer join ' || tblclide || ' r2 on r2.Codigo = d.PRetencion2 '
    || filtro || 'group by d.CFDIUUID';
  detalle = ' from ' || tbladxde || ' x where x.Sesion = a.Sesion and x.Archivo = a.Archivo';

  for execute statement ('select g.NomCliente, g.RegFed, g.Subtotal, g.Impto16, g.Impto8, '
      || 'g.Impto0, g.Retencion2, g.TasaRet02, g.Total, g.NomRet2, g.Fecha, g.ImportePago, '
      || 'g.Factura, g.NomConcepto, g.Observaciones, g.TCAbono, g.CFDIUUID, g.FecFac, '
      || 'a.XMLSerie, a.XMLNoDocto, a.tipoComprobante, a.XMLRecUsoCFDI, a.CFDIFecha, '
      || 'a.CFDIFechaTimbrado, ar.RFCEmisor, a.XMLEmiNombre, a.Total, a.xmlSubTotal, a.Moneda, '
      || 'a.metodoPago, a.formaPago, '
      || '(select sum(coalesce(x.Monto, 0) - coalesce(x.Descto, 0))' || detalle
      || ' and x.PImpto1 = 16), '
      || '(select sum(coalesce(x.Monto, 0) - coalesce(x.Descto, 0))' || detalle
      || ' and x.PImpto1 = 8), '
      || '(select sum(coalesce(x.Monto, 0) - coalesce(x.Descto, 0))' || detalle
      || ' and x.PImpto1 = 0), '
      || '(select sum(x.Impto1)' || detalle || ' and x.PImpto1 = 16), '
      || '(select sum(x.Impto1)' || detalle || ' and x.PImpto1 = 8), '
      || '(select sum(x.Impto1)' || detalle || ' and x.PImpto1 = 0), '
      || '(select sum(case when x.TRet1 = 2 then coalesce(x.Ret1, 0) else 0 end '
      || '+ case when x.TRet2 = 2 then coalesce(x.Ret2, 0) else 0 end)' || detalle || '), '
      || '(select list(distinct x.XMLClaveProdServ, '','')' || detalle || '), '
      || 'xdpag.Sesion, xdpag.Archivo, xepag.UUID, xepag.CFDIFecha, xdpag.XMLClaveProdServ, '
      || 'xepag.UUID, xdpag.PUnit, xdpag.Monto, xdpag.Cant1, xdpag.Cant2 '
      || 'from (' || pagos || ') g '
      || 'left outer join ' || tbladxen || ' a on a.UUID = g.CFDIUUID '
      || 'left outer join ' || tbladxar || ' ar on ar.Sesion = a.Sesion '
      || 'and ar.Archivo = a.Archivo '
      || 'left outer join ' || tbladxde || ' xdpag on xdpag.XMLNombre = g.CFDIUUID '
      || 'left outer join ' || tbladxen || ' xepag on xepag.Sesion = xdpag.Sesion '
      || 'and xepag.Archivo = xdpag.Archivo')
      (fi := :fecini, ff := :fecfin, abonos := :abonos, facturas := :facturas)
      into :NOMCLIENTE, :REGFED, :SUBTOTAL, :IMPTO16, :IMPTO8, :IMPTO0, :RETENCION2,
           :TASARET02, :TOTAL, :NOMRET2, :FECHA, :IMPORTEPAGO, :FACTURA, :NOMCONCEPTO,
           :OBSERVACIONES, :TCABONO, :CFDIUUID, :FECFAC, :XMLSERIE, :XMLNODOCTO,
           :TIPOCOMPROBANTE, :XMLRECUSOCFDI, :fcfdi, :ftimbrado, :RFCEMISOR, :XMLEMINOMBRE,
           :XMLTOTAL, :XMLSUBTOTAL, :MONEDA, :METODOPAGO, :FORMAPAGO, :SUBTOTALIMPTO16,
           :SUBTOTALIMPTO8, :SUBTOTALIMPTO0, :XMLIMPTO16, :XMLIMPTO8, :XMLIMPTO0, :RET2,
           :XMLCLAVEPRODSERV, :SESION, :ARCHIVO, :FOLIOPAGO, :FECHAEMISIONPAGO, :FECHAPAGO,
           :UUIDPAGO, :NUMPARCIALIDAD, :IMPPAGADO, :IMPSALDOANTERIOR, :IMPSALDOINSOLUTO
  do
  begin
    CFDIFECHADATE = null;
    if (fcfdi > 19000101) then
    begin
      texto = fcfdi;
      CFDIFECHADATE = cast(substring(texto from 1 for 4) || '-' || substring(texto from 5 for 2)
        || '-' || substring(texto from 7 for 2) as date);
    end
    CFDIFECHATIMBRADODATE = null;
    if (ftimbrado > 19000101) then
    begin
      texto = ftimbrado;
      CFDIFECHATIMBRADODATE = cast(substring(texto from 1 for 4) || '-'
        || substring(texto from 5 for 2) || '-' || substring(texto from 7 for 2) as date);
    end
    suspend;
  end
end)SQL");
