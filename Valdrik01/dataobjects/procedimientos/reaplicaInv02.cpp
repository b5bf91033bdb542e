// Recomputes the running average cost of every stock-moving line in article (and
// warehouse) and date order, writing each line's average and line cost back, and the
// final costs of each article; one row of progress per line.
#include "runtime/TextosNombrados.h"

VALDRIK_TEXTO_NOMBRADO(reaplicaInv02, R"SQL(create procedure reaplicaInv02 (
  ASWHERE varchar(4096), FECINI integer, FECFIN integer,
  FILE_DOCTO varchar(255), FILE_MOVTO varchar(255), FILE_ARTIC varchar(255),
  FILE_UNIDA varchar(255), FILE_EXIST varchar(255), FILE_DOCOR varchar(255),
  FILE_DOLAR varchar(255), ESCOSTOGLOBAL integer, APLICAFAC integer, APLICAREM integer)
returns (
  RETCODART varchar(20), RETTIPO integer, RETALMCEN integer, RELLOTE integer,
  RETFECHA integer, RETSERIE varchar(5), RETNODOCTO integer, RETLINEA integer,
  RETCANT1 double precision, RETCANT2 double precision, RETMNMONTO double precision,
  RETMNIDESCTO double precision, RETFLETE double precision, RETTIENEFACTURA integer,
  RETCOSTOP double precision, RETCOSTOU double precision, NVOCOSTOP double precision,
  NVOCOSTOU double precision, RETDIFCOSTOP double precision, RETCTOPRO double precision,
  RETCTOULT double precision, RETCTOREP double precision, RETSDOIMP double precision,
  RETSDOCANT1 double precision, RETUADQEMB double precision, RETUVTAEMB double precision,
  TOTALREGS integer)
as
declare variable origen varchar(8192);
declare variable orden varchar(200);
declare variable grupocod varchar(20);
declare variable grupoalm integer;
declare variable hay integer;
declare variable cantidad double precision;
declare variable monto double precision;
declare variable promedio double precision;
declare variable ultpromedio double precision;
declare variable ultcosto double precision;
declare variable costolinea double precision;
declare variable neto double precision;
declare variable q double precision;
begin
  if (ASWHERE is null) then ASWHERE = ' ';
  origen = ' from ' || FILE_MOVTO || ' m '
    || 'left outer join ' || FILE_DOCTO || ' d on d.Tipo = m.Tipo and d.Serie = m.Serie '
    || 'and d.NoDocto = m.NoDocto '
    || 'left outer join ' || FILE_ARTIC || ' a on a.Codigo = m.CodArt '
    || 'left outer join ' || FILE_UNIDA || ' ua on ua.Codigo = a.UAdq '
    || 'left outer join ' || FILE_UNIDA || ' uv on uv.Codigo = a.UVta '
    || 'where m.Tipo in (100, 200, 300, 500, 550, 600, 610, 700, 800) '
    || 'and m.CodArt is not null and trim(m.CodArt) <> '''' and d.Fecha <= :ff ' || ASWHERE;
  TOTALREGS = 0;
  execute statement ('select count(*)' || origen) (ff := :FECFIN) into :TOTALREGS;

  if (ESCOSTOGLOBAL = 1) then
    orden = ' order by m.CodArt, d.Fecha, m.Tipo, m.Serie, m.NoDocto';
  else
    orden = ' order by m.CodArt, m.Almcen, d.Fecha, m.Tipo, m.Serie, m.NoDocto';

  hay = 0;
  grupocod = null;
  grupoalm = null;
  ultpromedio = -1.0;
  ultcosto = 0;
  cantidad = null;
  monto = null;
  for execute statement ('select m.CodArt, m.Tipo, m.Almcen, m.Lote, d.Fecha, m.Serie, '
      || 'm.NoDocto, m.Linea, m.Cant1, m.Cant2, m.MNMonto, m.MNIDescto, m.Flete, '
      || '(select count(*) from ' || FILE_DOCOR || ' o where o.OriTipo = m.Tipo '
      || 'and o.OriSerie = m.Serie and o.OriNoDocto = m.NoDocto and o.Tipo = 600), '
      || 'm.CostoP, m.CostoU, coalesce(a.CtoPro, 0), coalesce(a.CtoUlt, 0), '
      || 'coalesce(a.CtoRep, 0), ua.UniEmbar, uv.UniEmbar' || origen || orden)
      (ff := :FECFIN)
      into :RETCODART, :RETTIPO, :RETALMCEN, :RELLOTE, :RETFECHA, :RETSERIE, :RETNODOCTO,
           :RETLINEA, :RETCANT1, :RETCANT2, :RETMNMONTO, :RETMNIDESCTO, :RETFLETE,
           :RETTIENEFACTURA, :RETCOSTOP, :RETCOSTOU, :RETCTOPRO, :RETCTOULT, :RETCTOREP,
           :RETUADQEMB, :RETUVTAEMB
  do
  begin
    if (hay = 0 or RETCODART <> grupocod
        or (ESCOSTOGLOBAL <> 1 and RETALMCEN is distinct from grupoalm)) then
    begin
      if (hay = 1) then
        execute statement ('update ' || FILE_ARTIC
          || ' set CtoPro = :cp, CtoUlt = :cu where Codigo = :cod')
          (cp := :ultpromedio, cu := :ultcosto, cod := :grupocod);
      hay = 1;
      grupocod = RETCODART;
      grupoalm = RETALMCEN;
      cantidad = null;
      monto = null;
      ultpromedio = -1.0;
      ultcosto = RETCTOULT;
    end

    neto = coalesce(RETMNMONTO, 0) - coalesce(RETMNIDESCTO, 0);
    if (cantidad is null) then promedio = null;
    else if (cantidad > -0.0000001 and cantidad < 0.0000001) then promedio = 0;
    else promedio = monto / cantidad;
    if (promedio is not null and promedio > -0.01 and promedio < 0.01) then
    begin
      promedio = ultpromedio;
      if (promedio <= 0) then promedio = ultcosto;
      if (promedio <= 0.01) then promedio = RETCTOREP;
    end
    if (promedio is null) then promedio = 0;
    costolinea = promedio;
    RETCANT1 = coalesce(RETCANT1, 0);
    RETCANT2 = coalesce(RETCANT2, 0);
    RETFLETE = coalesce(RETFLETE, 0);
    cantidad = coalesce(cantidad, 0);
    monto = coalesce(monto, 0);

    if (RETTIPO = 200) then
    begin
      if (RETUADQEMB is null or RETUADQEMB <= 0) then RETUADQEMB = 1.0;
      if (RETUVTAEMB is null or RETUVTAEMB <= 0) then RETUVTAEMB = 1.0;
      q = RETCANT1 * RETUADQEMB / RETUVTAEMB;
      cantidad = cantidad + q;
      monto = monto + neto + RETCANT1 * RETFLETE;
      if (RETCANT1 > 0) then
      begin
        promedio = (neto + RETCANT1 * RETFLETE) / q;
        costolinea = promedio;
        ultcosto = promedio;
      end
      else promedio = 0;
    end
    else if (RETTIPO = 100) then
    begin
      if (neto = 0) then monto = monto + RETCANT1 * promedio;
      else monto = monto + neto;
      cantidad = cantidad + RETCANT1;
    end
    else if (RETTIPO = 300) then
    begin
      monto = monto - neto;
      cantidad = cantidad - RETCANT1;
    end
    else if (RETTIPO = 500 or RETTIPO = 550) then
    begin
      if (neto = 0) then monto = monto - RETCANT1 * promedio;
      else monto = monto - neto;
      cantidad = cantidad - RETCANT1;
    end
    else if (RETTIPO = 600) then
    begin
      if (APLICAFAC = 1) then
      begin
        monto = monto - RETCANT1 * promedio;
        cantidad = cantidad - RETCANT1;
      end
    end
    else if (RETTIPO = 700) then
    begin
      if (APLICAREM = 1 and (RETTIENEFACTURA = 0 or APLICAFAC = 0)) then
      begin
        monto = monto - RETCANT1 * promedio;
        cantidad = cantidad - RETCANT1;
      end
    end
    else if (RETTIPO = 800 or RETTIPO = 610) then
    begin
      monto = monto + RETCANT1 * promedio;
      cantidad = cantidad + RETCANT1;
    end

    NVOCOSTOP = promedio;
    NVOCOSTOU = costolinea;
    RETDIFCOSTOP = coalesce(RETCOSTOP, 0) - NVOCOSTOP;
    RETSDOIMP = monto;
    RETSDOCANT1 = cantidad;
    ultpromedio = promedio;
    execute statement ('update ' || FILE_MOVTO || ' set CostoP = :cp, CostoU = :cu '
      || 'where Tipo = :t and Serie = :s and NoDocto = :n and Linea = :l')
      (cp := :NVOCOSTOP, cu := :NVOCOSTOU, t := :RETTIPO, s := :RETSERIE, n := :RETNODOCTO,
       l := :RETLINEA);
    suspend;
  end
  if (hay = 1) then
    execute statement ('update ' || FILE_ARTIC
      || ' set CtoPro = :cp, CtoUlt = :cu where Codigo = :cod')
      (cp := :ultpromedio, cu := :ultcosto, cod := :grupocod);
end)SQL");
