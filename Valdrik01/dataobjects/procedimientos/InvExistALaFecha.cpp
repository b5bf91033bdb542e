// Stock quantities and cost per article, warehouse and lot as of a date, computed from
// the document lines under the switches of invoices and delivery notes.
#include "runtime/TextosNombrados.h"

VALDRIK_TEXTO_NOMBRADO(InvExistALaFecha, R"SQL(create procedure InvExistALaFecha (
  FECFIN integer, FILE_DOCTO varchar(255), FILE_MOVTO varchar(255), FILE_ARTIC varchar(255),
  FILE_UNIDA varchar(255), FILE_DOCOR varchar(255), RANGOS varchar(4096), APLICFAC integer,
  APLICREM integer)
returns (
  CODART varchar(20), ALMACEN integer, LOTE integer, CANT1 double precision,
  CANT2 double precision, COSTO double precision)
as
declare variable cod varchar(20);
declare variable alm integer;
declare variable lot integer;
declare variable fecha integer;
declare variable tipo integer;
declare variable c1 double precision;
declare variable c2 double precision;
declare variable flete double precision;
declare variable fadq double precision;
declare variable fvta double precision;
declare variable serie varchar(5);
declare variable nodocto integer;
declare variable importe double precision;
declare variable costolin double precision;
declare variable primero integer;
declare variable n integer;
begin
  if (RANGOS is null) then RANGOS = ' ';
  primero = 1;
  for execute statement ('select m.CodArt, m.Almcen, coalesce(m.Lote, 0), d.Fecha, m.Tipo, '
      || 'coalesce(m.Cant1, 0), coalesce(m.Cant2, 0), coalesce(m.Flete, 0), ua.UniEmbar, '
      || 'uv.UniEmbar, m.Serie, m.NoDocto, '
      || 'cast(coalesce(m.MNMonto, 0) - coalesce(m.MNIDescto, 0) as double precision), '
      || 'coalesce(m.CostoP, 0) * coalesce(m.Cant1, 0) '
      || 'from ' || FILE_MOVTO || ' m '
      || 'left outer join ' || FILE_DOCTO || ' d on d.Tipo = m.Tipo and d.Serie = m.Serie '
      || 'and d.NoDocto = m.NoDocto '
      || 'left outer join ' || FILE_ARTIC || ' a on a.Codigo = m.CodArt '
      || 'left outer join ' || FILE_UNIDA || ' ua on ua.Codigo = a.UAdq '
      || 'left outer join ' || FILE_UNIDA || ' uv on uv.Codigo = a.UVta '
      || 'where m.Tipo in (100, 200, 300, 500, 550, 600, 610, 700, 800) '
      || 'and m.CodArt is not null and trim(m.CodArt) <> '''' and d.Fecha <= :ff ' || RANGOS
      || ' order by m.CodArt, m.Almcen, coalesce(m.Lote, 0), d.Fecha, m.Tipo')
      (ff := :FECFIN)
      into :cod, :alm, :lot, :fecha, :tipo, :c1, :c2, :flete, :fadq, :fvta, :serie, :nodocto,
           :importe, :costolin
  do
  begin
    if (primero = 0 and (cod <> CODART or alm is distinct from ALMACEN or lot <> LOTE)) then
      suspend;
    if (primero = 1 or cod <> CODART or alm is distinct from ALMACEN or lot <> LOTE) then
    begin
      CODART = cod;
      ALMACEN = alm;
      LOTE = lot;
      CANT1 = 0;
      CANT2 = 0;
      COSTO = 0;
    end
    primero = 0;
    if (fadq is null or fadq = 0) then fadq = 1;
    if (fvta is null or fvta = 0) then fvta = 1;
    if (tipo = 200) then
    begin
      CANT1 = CANT1 + c1 * fadq / fvta;
      CANT2 = CANT2 + c2;
      COSTO = COSTO + importe + c1 * flete;
    end
    else if (tipo = 100) then
    begin
      CANT1 = CANT1 + c1;
      CANT2 = CANT2 + c2;
      if (importe <> 0) then COSTO = COSTO + importe;
      else COSTO = COSTO + costolin;
    end
    else if (tipo = 610 or tipo = 800) then
    begin
      CANT1 = CANT1 + c1;
      CANT2 = CANT2 + c2;
      COSTO = COSTO + costolin;
    end
    else if (tipo = 300) then
    begin
      CANT1 = CANT1 - c1;
      CANT2 = CANT2 - c2;
      COSTO = COSTO - importe;
    end
    else if (tipo = 500 or tipo = 550) then
    begin
      CANT1 = CANT1 - c1;
      CANT2 = CANT2 - c2;
      if (importe <> 0) then COSTO = COSTO - importe;
      else COSTO = COSTO - costolin;
    end
    else if (tipo = 600) then
    begin
      if (APLICFAC = 1) then
      begin
        CANT1 = CANT1 - c1;
        CANT2 = CANT2 - c2;
        COSTO = COSTO - costolin;
      end
    end
    else if (tipo = 700) then
    begin
      if (APLICREM = 1) then
      begin
        n = 0;
        if (APLICFAC = 1) then
          execute statement ('select count(*) from ' || FILE_DOCOR || ' where OriTipo = 700 '
            || 'and OriSerie = :s and OriNoDocto = :n and Tipo = 600')
            (s := :serie, n := :nodocto) into :n;
        if (n is null or n = 0) then
        begin
          CANT1 = CANT1 - c1;
          CANT2 = CANT2 - c2;
          COSTO = COSTO - costolin;
        end
      end
    end
  end
  if (primero = 0 and (CANT1 <> 0 or CANT2 <> 0 or COSTO >= 0.01 or COSTO <= -0.01)) then
    suspend;
end)SQL");
