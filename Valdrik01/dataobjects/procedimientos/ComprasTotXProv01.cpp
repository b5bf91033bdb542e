// Purchases of a period per supplier: goods receipts less returns to suppliers, with the
// period's global totals repeated on every row.
#include "runtime/TextosNombrados.h"

VALDRIK_TEXTO_NOMBRADO(ComprasTotXProv01, R"SQL(create procedure ComprasTotXProv01 (
  FECINI integer, FECFIN integer, FILE_DOCTO varchar(255), FILE_MOVTO varchar(255),
  FILE_PROVE varchar(255), FILE_ARTIC varchar(255), RANGOS varchar(255))
returns (
  PROVEEDOR integer, NOMBRE varchar(80), NDOCTOS integer, TCANT1 numeric(15,2),
  TCANT2 numeric(15,2), SUBTOT numeric(15,2), TOTGRAL numeric(15,2), TOTCANT1 numeric(15,2),
  TOTCANT2 numeric(15,2))
as
declare variable origen varchar(2048);
declare variable neto double precision;
declare variable q1 double precision;
declare variable q2 double precision;
declare variable rneto double precision;
declare variable rq1 double precision;
declare variable rq2 double precision;
declare variable prov integer;
declare variable tipo integer;
declare variable nom varchar(100);
declare variable sc1 double precision;
declare variable sc2 double precision;
declare variable smonto double precision;
declare variable sdescto double precision;
declare variable nlineas integer;
declare variable primero integer;
begin
  if (RANGOS is null) then RANGOS = ' ';
  origen = ' from ' || FILE_MOVTO || ' m '
    || 'left outer join ' || FILE_DOCTO || ' d on d.Tipo = m.Tipo and d.Serie = m.Serie '
    || 'and d.NoDocto = m.NoDocto '
    || 'left outer join ' || FILE_PROVE || ' c on c.Codigo = d.CliPro '
    || 'left outer join ' || FILE_ARTIC || ' a on a.Codigo = m.CodArt '
    || 'where d.Fecha >= :fi and d.Fecha <= :ff ' || RANGOS;

  execute statement ('select coalesce(sum(m.MNMonto), 0) - coalesce(sum(m.MNIDescto), 0), '
    || 'coalesce(sum(m.Cant1), 0), coalesce(sum(m.Cant2), 0)' || origen || ' and m.Tipo = 200')
    (fi := :FECINI, ff := :FECFIN) into :neto, :q1, :q2;
  execute statement ('select coalesce(sum(m.MNMonto), 0) - coalesce(sum(m.MNIDescto), 0), '
    || 'coalesce(sum(m.Cant1), 0), coalesce(sum(m.Cant2), 0)' || origen || ' and m.Tipo = 300')
    (fi := :FECINI, ff := :FECFIN) into :rneto, :rq1, :rq2;

  primero = 1;
  PROVEEDOR = null;
  for execute statement ('select d.CliPro, m.Tipo, max(c.Nombre), sum(m.Cant1), sum(m.Cant2), '
      || 'sum(m.MNMonto), sum(m.MNIDescto), count(*)' || origen
      || ' and m.Tipo in (200, 300) group by 1, 2 order by 1, 2')
      (fi := :FECINI, ff := :FECFIN)
      into :prov, :tipo, :nom, :sc1, :sc2, :smonto, :sdescto, :nlineas
  do
  begin
    if (primero = 1) then
    begin
      TOTGRAL = neto - rneto;
      TOTCANT1 = q1 - rq1;
      TOTCANT2 = q2 - rq2;
    end
    if (primero = 0 and prov is distinct from PROVEEDOR) then suspend;
    if (primero = 1 or prov is distinct from PROVEEDOR) then
    begin
      PROVEEDOR = prov;
      NOMBRE = nom;
      NDOCTOS = 0;
      TCANT1 = 0;
      TCANT2 = 0;
      SUBTOT = 0;
    end
    primero = 0;
    NDOCTOS = NDOCTOS + nlineas;
    if (tipo = 200) then
    begin
      TCANT1 = TCANT1 + coalesce(sc1, 0);
      TCANT2 = TCANT2 + coalesce(sc2, 0);
      SUBTOT = SUBTOT + coalesce(smonto, 0) - coalesce(sdescto, 0);
    end
    else
    begin
      TCANT1 = TCANT1 - coalesce(sc1, 0);
      TCANT2 = TCANT2 - coalesce(sc2, 0);
      SUBTOT = SUBTOT - (coalesce(smonto, 0) - coalesce(sdescto, 0));
    end
  end
  if (primero = 0 and (TCANT1 <> 0 or TCANT2 <> 0 or SUBTOT <> 0)) then suspend;
end)SQL");
