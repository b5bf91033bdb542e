// Entered quantities (document lines) against labelled production (cut labels) per
// article, as rows of two groupings that the screen adds up per article.
#include "runtime/TextosNombrados.h"

VALDRIK_TEXTO_NOMBRADO(Kv4EntraVSProd, R"SQL(create procedure Kv4EntraVSProd (
  WENTRADA varchar(4096), WCORTE varchar(4096), FMOVTO varchar(80), FARTIC varchar(80),
  FCORTE varchar(80), FFAMIL varchar(80))
returns (
  CODART varchar(20), NOMBRE varchar(80), NOMCORTO varchar(20), LINEA integer,
  NOMLIN varchar(40), TDOCCANT1 double precision, TDOCCANT2 double precision,
  TCORCANT1 double precision, TCORCANT2 integer)
as
begin
  for execute statement ('select mov.CodArt, a.Nombre, a.Corto, a.Linea, f.Nombre, '
      || 'cast(sum(mov.Cant1) as double precision), cast(sum(mov.Cant2) as double precision), '
      || 'cast(0 as double precision), cast(0 as integer) from ' || FMOVTO || ' mov '
      || 'left outer join ' || FARTIC || ' a on a.Codigo = mov.CodArt '
      || 'left outer join ' || FFAMIL || ' f on f.CenCos = a.Linea and f.Depto = 0 '
      || coalesce(WENTRADA, '') || ' group by mov.CodArt, a.Nombre, a.Corto, a.Linea, f.Nombre '
      || 'union '
      || 'select rc.CodArt, a.Nombre, a.Corto, a.Linea, f.Nombre, cast(0 as double precision), '
      || 'cast(0 as double precision), cast(sum(rc.Peso) as double precision), '
      || 'cast(count(rc.Peso) as integer) from ' || FCORTE || ' rc '
      || 'left outer join ' || FARTIC || ' a on a.Codigo = rc.CodArt '
      || 'left outer join ' || FFAMIL || ' f on f.CenCos = a.Linea and f.Depto = 0 '
      || coalesce(WCORTE, '') || ' group by rc.CodArt, a.Nombre, a.Corto, a.Linea, f.Nombre')
      into :CODART, :NOMBRE, :NOMCORTO, :LINEA, :NOMLIN, :TDOCCANT1, :TDOCCANT2, :TCORCANT1,
           :TCORCANT2
  do
    suspend;
end)SQL");
