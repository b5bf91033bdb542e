// Sales of a period per customer: invoices less customer returns, with the profit over
// the lines' cost, and the period's global totals repeated on every row.
#include "runtime/TextosNombrados.h"

VALDRIK_TEXTO_NOMBRADO(VtasTotXClte01, R"SQL(create procedure VtasTotXClte01 (
  FECINI integer, FECFIN integer, FILE_DOCTO varchar(255), FILE_MOVTO varchar(255),
  FILE_CLIEN varchar(255), FILE_ARTIC varchar(255), RANGOS varchar(255))
returns (
  CLIENTE integer, NOMBRE varchar(100), NDOCTOS integer, TCANT1 numeric(15,2),
  TCANT2 numeric(15,2), SUBTOT numeric(15,2), UTILIDAD numeric(15,2), TOTGRAL numeric(15,2),
  TOTUTIL numeric(15,2), TOTCANT1 numeric(15,2), TOTCANT2 numeric(15,2))
as
declare variable origen varchar(2048);
declare variable neto double precision;
declare variable costo double precision;
declare variable q1 double precision;
declare variable q2 double precision;
declare variable rneto double precision;
declare variable rcosto double precision;
declare variable rq1 double precision;
declare variable rq2 double precision;
declare variable cli integer;
declare variable tipo integer;
declare variable nom varchar(100);
declare variable sc1 double precision;
declare variable sc2 double precision;
declare variable smonto double precision;
declare variable sdescto double precision;
declare variable nlineas integer;
declare variable scosto double precision;
declare variable costofac double precision;
declare variable costodev double precision;
declare variable primero integer;
declare variable totcosto double precision;
begin
  if (RANGOS is null) then RANGOS = ' ';
  origen = ' from ' || FILE_MOVTO || ' m '
    || 'left outer join ' || FILE_DOCTO || ' d on d.Tipo = m.Tipo and d.Serie = m.Serie '
    || 'and d.NoDocto = m.NoDocto '
    || 'left outer join ' || FILE_CLIEN || ' c on c.Codigo = d.CliPro '
    || 'left outer join ' || FILE_ARTIC || ' a on a.Codigo = m.CodArt '
    || 'where d.Fecha >= :fi and d.Fecha <= :ff ' || RANGOS;

  execute statement ('select coalesce(sum(m.MNMonto), 0) - coalesce(sum(m.MNIDescto), 0), '
    || 'coalesce(sum(m.CostoP * m.Cant1), 0), coalesce(sum(m.Cant1), 0), '
    || 'coalesce(sum(m.Cant2), 0)' || origen || ' and m.Tipo = 600')
    (fi := :FECINI, ff := :FECFIN) into :neto, :costo, :q1, :q2;
  execute statement ('select coalesce(sum(m.MNMonto), 0) - coalesce(sum(m.MNIDescto), 0), '
    || 'coalesce(sum(m.CostoP * m.Cant1), 0), coalesce(sum(m.Cant1), 0), '
    || 'coalesce(sum(m.Cant2), 0)' || origen || ' and m.Tipo = 800')
    (fi := :FECINI, ff := :FECFIN) into :rneto, :rcosto, :rq1, :rq2;
  totcosto = costo - rcosto;

  primero = 1;
  CLIENTE = null;
  for execute statement ('select coalesce(d.CliPro, 0), m.Tipo, '
      || 'case when max(c.Codigo) is null then cast(substring(list(distinct trim(m.Serie) '
      || '|| m.NoDocto, '','') from 1 for 99) as varchar(99)) else max(c.Nombre) end, '
      || 'sum(m.Cant1), sum(m.Cant2), sum(m.MNMonto), sum(m.MNIDescto), count(*), '
      || 'sum(m.Cant1 * m.CostoP)' || origen || ' and m.Tipo in (600, 800) '
      || 'group by 1, 2 order by 1, 2')
      (fi := :FECINI, ff := :FECFIN)
      into :cli, :tipo, :nom, :sc1, :sc2, :smonto, :sdescto, :nlineas, :scosto
  do
  begin
    if (primero = 1) then
    begin
      TOTGRAL = neto - rneto;
      TOTUTIL = TOTGRAL - totcosto;
      TOTCANT1 = q1 - rq1;
      TOTCANT2 = q2 - rq2;
    end
    if (primero = 0 and cli <> CLIENTE) then
    begin
      UTILIDAD = SUBTOT - (costofac - costodev);
      suspend;
    end
    if (primero = 1 or cli <> CLIENTE) then
    begin
      CLIENTE = cli;
      NOMBRE = nom;
      NDOCTOS = 0;
      TCANT1 = 0;
      TCANT2 = 0;
      SUBTOT = 0;
      costofac = 0;
      costodev = 0;
    end
    primero = 0;
    if (tipo = 600) then
    begin
      NDOCTOS = NDOCTOS + nlineas;
      TCANT1 = TCANT1 + coalesce(sc1, 0);
      TCANT2 = TCANT2 + coalesce(sc2, 0);
      SUBTOT = SUBTOT + coalesce(smonto, 0) - coalesce(sdescto, 0);
      costofac = costofac + coalesce(scosto, 0);
    end
    else
    begin
      NDOCTOS = NDOCTOS + nlineas;
      TCANT1 = TCANT1 - coalesce(sc1, 0);
      TCANT2 = TCANT2 - coalesce(sc2, 0);
      SUBTOT = SUBTOT - (coalesce(smonto, 0) - coalesce(sdescto, 0));
      costodev = costodev + coalesce(scosto, 0);
    end
  end
  if (primero = 0 and (TCANT1 <> 0 or TCANT2 <> 0 or SUBTOT <> 0)) then
  begin
    UTILIDAD = SUBTOT - (costofac - costodev);
    suspend;
  end
end)SQL");
