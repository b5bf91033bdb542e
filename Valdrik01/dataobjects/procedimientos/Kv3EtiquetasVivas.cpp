// The labels of the cutting room that are alive (or all of them), with their article's
// name, in date and folio order.
#include "runtime/TextosNombrados.h"

VALDRIK_TEXTO_NOMBRADO(Kv3EtiquetasVivas, R"SQL(create procedure Kv3EtiquetasVivas (
  ICUALES integer, FILE_RCORR varchar(255), FILE_RLECM varchar(255), FILE_ARTIC varchar(255),
  IRANGOS varchar(255))
returns (
  FECHA integer, FOLIO integer, CODART varchar(20), NOMBRE varchar(80), PESO numeric(15,4),
  CONSALIDA integer, STATUSINV integer)
as
declare variable vendidas varchar(60);
declare variable condicion varchar(200);
begin
  if (ICUALES is null or ICUALES < -2 or ICUALES > 2) then ICUALES = -2;
  if (IRANGOS is null or trim(IRANGOS) = '') then IRANGOS = ' ';
  vendidas = '';
  if (ICUALES = 0) then vendidas = ' and (m.Vendido = 0 or m.Vendido is null)';
  else if (ICUALES = 1) then vendidas = ' and m.Vendido = 1';
  if (ICUALES > -2) then
  begin
    CONSALIDA = 1;
    condicion = 'm.Status = 0' || vendidas || ' and (m.Borrado = 0 or m.Borrado is null)';
  end
  else
  begin
    CONSALIDA = -2;
    condicion = '(m.Borrado = 0 or m.Borrado is null)';
  end
  for execute statement ('select m.Fecha, m.NumFolio, m.CodArt, a.Nombre, m.Peso, '
      || 'm.StatusInv from ' || FILE_RCORR || ' m '
      || 'left outer join ' || FILE_ARTIC || ' a on a.Codigo = m.CodArt '
      || 'where ' || condicion || IRANGOS || ' order by m.Fecha, m.NumFolio')
      into :FECHA, :FOLIO, :CODART, :NOMBRE, :PESO, :STATUSINV
  do
    suspend;
end)SQL");
