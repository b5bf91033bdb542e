// Receivables: applies every movement of a range to the balances through cxcAplMov,
// returning one row per movement (the total and how many are done) so that the caller
// can show its progress. It only adds: the caller deletes the balances of the range
// first. RANGOCLTES is a condition over the movements (alias m) with its leading
// "where", or a blank, built by the caller from the range routines.
#include "runtime/TextosNombrados.h"

VALDRIK_TEXTO_NOMBRADO(CCAplicaMovtos, R"SQL(create procedure CCAplicaMovtos (
  RANGOCLTES varchar(80), FILE_DOLAR varchar(80), FILE_CCSALDO varchar(80),
  FILE_CCMOVTO varchar(80), FILE_CCCONCE varchar(80), ORDENTIPO integer)
returns (TOTREGS integer, REGACT integer)
as
declare variable sql varchar(2000);
declare variable referencia varchar(20);
declare variable fecha integer;
declare variable cliente integer;
declare variable tipo integer;
declare variable factura varchar(20);
declare variable plazo integer;
declare variable fecvto integer;
declare variable observ varchar(80);
declare variable importe double precision;
declare variable divisa integer;
declare variable tcambio double precision;
declare variable tipodoc integer;
declare variable serie varchar(5);
declare variable nodocto integer;
declare variable cargoabono varchar(1);
begin
  if (RANGOCLTES is null) then RANGOCLTES = ' ';
  TOTREGS = 0;
  execute statement 'select count(*) from ' || FILE_CCMOVTO || ' m ' || RANGOCLTES
    into :TOTREGS;
  REGACT = 0;
  sql = 'select m.Referencia, m.Fecha, m.Cliente, m.Tipo, m.Factura, m.Plazo, m.FecVto, '
    || 'm.Observaciones, m.Importe, m.Divisa, m.TCambio, m.TipoDoc, m.Serie, m.NoDocto, '
    || 'c.CargoAbono from ' || FILE_CCMOVTO || ' m left outer join ' || FILE_CCCONCE
    || ' c on c.Codigo = m.Tipo ' || RANGOCLTES;
  if (ORDENTIPO = 1) then
    sql = sql || ' order by m.Cliente, m.Factura, '
      || 'case when c.CargoAbono = ''C'' then 1 else 2 end, m.Tipo, m.Fecha';
  else
    sql = sql || ' order by m.Cliente, m.Factura, m.Fecha, m.Tipo';
  for execute statement sql
    into :referencia, :fecha, :cliente, :tipo, :factura, :plazo, :fecvto, :observ,
         :importe, :divisa, :tcambio, :tipodoc, :serie, :nodocto, :cargoabono do
  begin
    if (observ is null) then observ = ' ';
    if (tipodoc is null) then tipodoc = 0;
    if (importe <> 0) then
      execute procedure cxcAplMov(:referencia, :fecha, :cliente, :tipo, :factura, :plazo,
        :fecvto, :observ, :importe, :divisa, :tcambio, :tipodoc, :serie, :nodocto,
        :cargoabono, :FILE_DOLAR, :FILE_CCSALDO);
    REGACT = REGACT + 1;
    suspend;
  end
end)SQL");
