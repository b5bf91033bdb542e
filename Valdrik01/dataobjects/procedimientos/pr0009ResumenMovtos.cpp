// The movement summary of a period per article and warehouse (and lot, when asked),
// adding up the rows of r0009ResumenMovtos.
#include "runtime/TextosNombrados.h"

VALDRIK_TEXTO_NOMBRADO(pr0009ResumenMovtos, R"SQL(create procedure pr0009ResumenMovtos (
  PFECINI integer, PFECFIN integer, plote integer, pFDocto varchar(255),
  pFDocOr varchar(255), pFMovto varchar(255), pFArtic varchar(255), pFFamil varchar(255),
  pWhere varchar(1024))
returns (
  LINEA integer, NOMLIN varchar(255), CODIGO varchar(20), LOTE integer, NOMBRE varchar(255),
  ALMACEN integer, SALINIC1 numeric(15,2), SALINIC2 numeric(15,2), SALINII double precision,
  TOTENTC1 numeric(15,2), TOTENTC2 numeric(15,2), TOTENTI double precision,
  TOTSALC1 numeric(15,2), TOTSALC2 numeric(15,2), TOTSALI double precision,
  SALDOC1 numeric(15,2), SALDOC2 numeric(15,2), SALDOI double precision)
as
declare variable sumas varchar(300);
begin
  SALINII = 0;
  TOTENTI = 0;
  TOTSALI = 0;
  SALDOI = 0;
  sumas = 'sum(SALINIC1), sum(SALINIC2), sum(TOTENTC1), sum(TOTENTC2), sum(TOTSALC1), '
    || 'sum(TOTSALC2), sum(SALDOC1), sum(SALDOC2) '
    || 'from r0009ResumenMovtos(:fi, :ff, :d, :o, :m, :a, :f, :w) ';
  /* Selected through a statement text, so this procedure holds no dependency on it. */
  if (plote = 0) then
  begin
    LOTE = null;
    for execute statement ('select LINEA, NOMLIN, CODIGO, NOMBRE, ALMACEN, ' || sumas
        || 'group by LINEA, NOMLIN, CODIGO, NOMBRE, ALMACEN')
        (fi := :PFECINI, ff := :PFECFIN, d := :pFDocto, o := :pFDocOr, m := :pFMovto,
         a := :pFArtic, f := :pFFamil, w := :pWhere)
        into :LINEA, :NOMLIN, :CODIGO, :NOMBRE, :ALMACEN, :SALINIC1, :SALINIC2, :TOTENTC1,
             :TOTENTC2, :TOTSALC1, :TOTSALC2, :SALDOC1, :SALDOC2
    do
      suspend;
  end
  else
    for execute statement ('select LINEA, NOMLIN, CODIGO, LOTE, NOMBRE, ALMACEN, ' || sumas
        || 'group by LINEA, NOMLIN, CODIGO, LOTE, NOMBRE, ALMACEN')
        (fi := :PFECINI, ff := :PFECFIN, d := :pFDocto, o := :pFDocOr, m := :pFMovto,
         a := :pFArtic, f := :pFFamil, w := :pWhere)
        into :LINEA, :NOMLIN, :CODIGO, :LOTE, :NOMBRE, :ALMACEN, :SALINIC1, :SALINIC2,
             :TOTENTC1, :TOTENTC2, :TOTSALC1, :TOTSALC2, :SALDOC1, :SALDOC2
    do
      suspend;
end)SQL");
