// Receivables: the statement of account of a period. For every customer of the
// condition, its movements of the period with an amount, each with its concept; a
// customer without any gets one row of zeros so that it still shows. The conditions
// are made by the caller's range routines: WHERE_CLIEN over the customers (alias c),
// WHERE_CCMOV over the movements (alias m), both without "where"; a blank or null one
// takes everything.
#include "runtime/TextosNombrados.h"

VALDRIK_TEXTO_NOMBRADO(ccEdoCtaPerMov, R"SQL(create procedure ccEdoCtaPerMov (
  FECINI integer, FECFIN integer, FILE_CLIEN varchar(255), FILE_CCMOV varchar(255),
  FILE_CCCON varchar(255), WHERE_CLIEN varchar(255), WHERE_CCMOV varchar(255))
returns (CLIENTE integer, FECEMI integer, FACTURA varchar(80), FECHA integer,
  REFERENCIA varchar(40), TIPO integer, FECVTO integer, OBSERVACIONES varchar(80),
  MNIMPORTE numeric(15, 2), NOMCON varchar(80), CARGOABONO varchar(2))
as
declare variable sqlc varchar(1000);
declare variable sqlm varchar(2000);
declare variable clte integer;
declare variable hay integer;
begin
  if (WHERE_CLIEN is null) then WHERE_CLIEN = ' ';
  if (WHERE_CCMOV is null) then WHERE_CCMOV = ' ';
  sqlc = 'select c.Codigo from ' || FILE_CLIEN || ' c';
  if (trim(WHERE_CLIEN) <> '') then sqlc = sqlc || ' where ' || WHERE_CLIEN;
  sqlm = 'select m.Fecha, m.Factura, m.Referencia, m.Tipo, m.FecVto, m.Observaciones, '
    || 'm.MNImporte, con.Nombre, con.CargoAbono from ' || FILE_CCMOV || ' m '
    || 'left outer join ' || FILE_CCCON || ' con on con.Codigo = m.Tipo '
    || 'where m.Cliente = :c and m.MNImporte <> 0 and m.Fecha >= :fi and m.Fecha <= :ff';
  if (trim(WHERE_CCMOV) <> '') then sqlm = sqlm || ' and (' || WHERE_CCMOV || ')';
  sqlm = sqlm || ' order by m.Cliente, m.Fecha, m.Factura';
  for execute statement sqlc into :clte do
  begin
    hay = 0;
    for execute statement (sqlm) (c := :clte, fi := :FECINI, ff := :FECFIN)
      into :FECEMI, :FACTURA, :REFERENCIA, :TIPO, :FECVTO, :OBSERVACIONES, :MNIMPORTE,
           :NOMCON, :CARGOABONO do
    begin
      CLIENTE = clte;
      FECHA = FECEMI;
      hay = 1;
      suspend;
    end
    if (hay = 0) then
    begin
      CLIENTE = clte;
      FECEMI = 0;
      FACTURA = '';
      FECHA = 0;
      REFERENCIA = '';
      TIPO = 0;
      FECVTO = 0;
      OBSERVACIONES = '';
      MNIMPORTE = 0;
      NOMCON = '';
      CARGOABONO = '';
      suspend;
    end
  end
end)SQL");
