// One document line applied to stock: the article's average cost (over all warehouses or
// over the line's warehouse), the summary procedure that the document type calls for,
// and the costs written back to the line and to the article.
// Static SQL over the company's tables ("{CODE_}" is filled with the physical name when
// the procedure is installed); the file_* parameters stay for the callers that pass them.
#include "runtime/TextosNombrados.h"

VALDRIK_TEXTO_NOMBRADO(invAplicMovto, R"SQL(create procedure %s (
  costoGlobal integer, aplicFacts integer, aplicRems integer,
  tdoc integer, ser varchar(10), ndoc integer, linea integer,
  codart varchar(20), alm integer, lote integer,
  cant1 double precision, cant2 double precision, mon double precision,
  flete double precision, fec integer,
  file_exist varchar(80), file_artic varchar(80), file_unida varchar(80),
  file_docor varchar(80), file_movto varchar(80), file_dolar varchar(80))
as
declare variable cpro double precision;
declare variable cult double precision;
declare variable crep double precision;
declare variable tuni double precision;
declare variable timp double precision;
declare variable fadq double precision;
declare variable fvta double precision;
declare variable q double precision;
declare variable valor double precision;
declare variable costo double precision;
declare variable n integer;
begin
  -- The article's row is locked before any figure is read: two workstations applying
  -- lines of one article then read the stock sums one after the other, each seeing what
  -- the other committed, and the average costs follow one serial order.
  update {ARTIC_} set CtoPro = CtoPro where Codigo = :codart;
  tuni = null;
  timp = null;
  if (costoGlobal = 1) then
    select sum(SaldoUni1), sum(SaldoImp) from {EXIST_} where Codigo = :codart
      into :tuni, :timp;
  else
    select sum(SaldoUni1), sum(SaldoImp) from {EXIST_} where Codigo = :codart and Almacen = :alm
      into :tuni, :timp;
  tuni = coalesce(tuni, 0);
  timp = coalesce(timp, 0);
  if (tuni > -0.0000001 and tuni < 0.0000001) then cpro = 0;
  else cpro = timp / tuni;

  cult = null;
  crep = null;
  if (cpro >= -0.01 and cpro <= 0.01) then
  begin
    cpro = null;
    select CtoPro, CtoUlt, CtoRep from {ARTIC_} where Codigo = :codart
      into :cpro, :cult, :crep;
    if (cpro is null or cpro <= 0) then cpro = cult;
    if (cpro is null or cpro <= 0) then cpro = crep;
  end
  if (cpro is null) then cpro = 0;
  if (crep is null) then crep = 0;
  if (cult is null) then cult = cpro;
  mon = coalesce(mon, 0);
  cant1 = coalesce(cant1, 0);
  cant2 = coalesce(cant2, 0);
  flete = coalesce(flete, 0);

  if (tdoc = 200) then
  begin
    fadq = null;
    fvta = null;
    select ua.UniEmbar, uv.UniEmbar from {ARTIC_} a
      left outer join {UNIDA_} ua on ua.Codigo = a.UAdq
      left outer join {UNIDA_} uv on uv.Codigo = a.UVta
      where a.Codigo = :codart
      into :fadq, :fvta;
    if (fadq is null or fadq <= 0) then fadq = 1.0;
    if (fvta is null or fvta <= 0) then fvta = 1.0;
    q = cant1 * fadq / fvta;
    valor = mon + cant1 * flete;
    execute procedure invSumaInv (:codart, :alm, :lote, :q, :cant2, :valor, :fec,
      :file_dolar, :file_exist);
    if (cant1 > 0) then cult = valor / q;
    else cult = 0;
    if (cpro <= 0) then cpro = cult;
    else
    begin
      tuni = tuni + q;
      timp = timp + valor;
      if (tuni > -0.0000001 and tuni < 0.0000001) then cpro = 0;
      else cpro = timp / tuni;
    end
  end
  else if (tdoc = 100) then
  begin
    if (mon = 0) then valor = cant1 * cpro;
    else valor = mon;
    execute procedure invSumaInv (:codart, :alm, :lote, :cant1, :cant2, :valor, :fec,
      :file_dolar, :file_exist);
  end
  else if (tdoc = 300) then
    execute procedure invSumaInv (:codart, :alm, :lote, -:cant1, -:cant2, -:mon, :fec,
      :file_dolar, :file_exist);
  else if (tdoc = 500 or tdoc = 550) then
  begin
    if (mon = 0) then valor = cant1 * cpro;
    else valor = mon;
    execute procedure invRestaInv (:codart, :alm, :lote, :cant1, :cant2, :valor, :fec,
      :file_dolar, :file_exist);
  end
  else if (tdoc = 600) then
  begin
    costo = cpro * cant1;
    if (aplicFacts = 1) then
      execute procedure invSumaVtaInv (:codart, :alm, :lote, :cant1, :cant2, :costo, :mon,
        :fec, :file_dolar, :file_exist);
    else
      execute procedure invSumaVta (:codart, :alm, :lote, :cant1, :cant2, :costo, :mon,
        :file_exist);
  end
  else if (tdoc = 4000) then
  begin
    costo = cpro * cant1;
    execute procedure invSumaApa (:codart, :alm, :lote, :cant1, :cant2, :costo, :mon,
      :file_exist);
  end
  else if (tdoc = 700) then
  begin
    costo = cpro * cant1;
    if (aplicRems = 1) then
    begin
      n = 0;
      if (aplicFacts = 1) then
        select count(*) from {DOCOR_}
          where OriTipo = 700 and OriSerie = :ser and OriNoDocto = :ndoc and Tipo = 600
          into :n;
      if (n is null or n = 0) then
        execute procedure invSumaRemInv (:codart, :alm, :lote, :cant1, :cant2, :costo, :mon,
          :fec, :file_dolar, :file_exist);
      else
        execute procedure invSumaRem (:codart, :alm, :lote, :cant1, :cant2, :costo, :mon,
          :file_exist);
    end
  end
  else if (tdoc = 800 or tdoc = 610) then
  begin
    costo = cpro * cant1;
    execute procedure invSumaVtaInv (:codart, :alm, :lote, -:cant1, -:cant2, -:costo, -:mon,
      :fec, :file_dolar, :file_exist);
  end

  update {MOVTO_} set CostoP = :cpro, CostoU = coalesce(:cult, 0)
    where Tipo = :tdoc and Serie = :ser and NoDocto = :ndoc and Linea = :linea;
  update {ARTIC_} set CtoPro = :cpro where Codigo = :codart;
end)SQL");
