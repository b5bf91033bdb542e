// One row per document line up to the end of a period with its quantities signed by the
// document type: opening balance before the period, entries and exits within it and the
// final balance. Delivery notes that an invoice took over are left out.
#include "runtime/TextosNombrados.h"

VALDRIK_TEXTO_NOMBRADO(r0009ResumenMovtos, R"SQL(create procedure r0009ResumenMovtos (
  PFECINI integer, PFECFIN integer, pFDocto varchar(255), pFDocOr varchar(255),
  pFMovto varchar(255), pFArtic varchar(255), pFFamil varchar(255), pWhere varchar(1024))
returns (
  LINEA integer, NOMLIN varchar(255), CODIGO varchar(20), LOTE integer, NOMBRE varchar(255),
  ALMACEN integer, SALINIC1 numeric(15,2), SALINIC2 numeric(15,2), TOTENTC1 numeric(15,2),
  TOTENTC2 numeric(15,2), TOTSALC1 numeric(15,2), TOTSALC2 numeric(15,2),
  SALDOC1 numeric(15,2), SALDOC2 numeric(15,2))
as
declare variable tipo integer;
declare variable serie varchar(5);
declare variable nodocto integer;
declare variable fecha integer;
declare variable n integer;
declare variable signo integer;
declare variable c1 double precision;
declare variable c2 double precision;
begin
  if (pWhere is null) then pWhere = '';
  for execute statement ('select Tipo, Serie, NoDocto, Fecha from ' || pFDocto
      || ' where Fecha <= :ff')
      (ff := :PFECFIN) into :tipo, :serie, :nodocto, :fecha
  do
  begin
    n = 0;
    if (tipo = 700) then
      execute statement ('select count(*) from ' || pFDocOr || ' where Tipo = 600 '
        || 'and OriTipo = 700 and OriSerie = :s and OriNoDocto = :n')
        (s := :serie, n := :nodocto) into :n;
    if (n is null or n = 0) then
    begin
      if (tipo >= 100 and tipo <= 400) then signo = 1;
      else if (tipo >= 500 and tipo <= 800) then signo = -1;
      else signo = 0;
      for execute statement ('select a.Linea, f.Nombre, m.CodArt, m.Lote, a.Nombre, m.Almcen, '
          || 'coalesce(m.Cant1, 0), coalesce(m.Cant2, 0) from ' || pFMovto || ' m '
          || 'left outer join ' || pFArtic || ' a on a.Codigo = m.CodArt '
          || 'left outer join ' || pFFamil || ' f on f.CenCos = a.Linea and f.Depto = 0 '
          || 'where m.Tipo = :t and m.Serie = :s and m.NoDocto = :n' || pWhere)
          (t := :tipo, s := :serie, n := :nodocto)
          into :LINEA, :NOMLIN, :CODIGO, :LOTE, :NOMBRE, :ALMACEN, :c1, :c2
      do
      begin
        SALINIC1 = 0;
        SALINIC2 = 0;
        TOTENTC1 = 0;
        TOTENTC2 = 0;
        TOTSALC1 = 0;
        TOTSALC2 = 0;
        if (fecha >= PFECINI and fecha <= PFECFIN) then
        begin
          if (signo = 1) then
          begin
            TOTENTC1 = c1;
            TOTENTC2 = c2;
          end
          else if (signo = -1) then
          begin
            TOTSALC1 = c1;
            TOTSALC2 = c2;
          end
        end
        if (fecha < PFECINI) then
        begin
          SALINIC1 = c1 * signo;
          SALINIC2 = c2 * signo;
        end
        SALDOC1 = c1 * signo;
        SALDOC2 = c2 * signo;
        suspend;
      end
    end
  end
end)SQL");
