// One document line applied to the opening balances: the average cost as invAplicMovto
// computes it, the opening-balance procedure that the document type calls for, and the
// costs written back to the line and to the article.
#include "runtime/TextosNombrados.h"

VALDRIK_TEXTO_NOMBRADO(invAplicMovtoSdo, R"SQL(create procedure %s (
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
  execute statement ('update ' || file_artic || ' set CtoPro = CtoPro where Codigo = :cod')
    (cod := :codart);
  tuni = null;
  timp = null;
  if (costoGlobal = 1) then
    execute statement ('select sum(SaldoUni1), sum(SaldoImp) from ' || file_exist
      || ' where Codigo = :cod')
      (cod := :codart) into :tuni, :timp;
  else
    execute statement ('select sum(SaldoUni1), sum(SaldoImp) from ' || file_exist
      || ' where Codigo = :cod and Almacen = :alm')
      (cod := :codart, alm := :alm) into :tuni, :timp;
  tuni = coalesce(tuni, 0);
  timp = coalesce(timp, 0);
  if (tuni > -0.0000001 and tuni < 0.0000001) then cpro = 0;
  else cpro = timp / tuni;

  cult = null;
  crep = null;
  if (cpro > -0.01 and cpro < 0.01) then
  begin
    cpro = null;
    execute statement ('select CtoPro, CtoUlt, CtoRep from ' || file_artic
      || ' where Codigo = :cod')
      (cod := :codart) into :cpro, :cult, :crep;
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
  costo = cpro * cant1;

  if (tdoc = 200) then
  begin
    fadq = null;
    fvta = null;
    execute statement ('select ua.UniEmbar, uv.UniEmbar from ' || file_artic || ' a '
      || 'left outer join ' || file_unida || ' ua on ua.Codigo = a.UAdq '
      || 'left outer join ' || file_unida || ' uv on uv.Codigo = a.UVta '
      || 'where a.Codigo = :cod')
      (cod := :codart) into :fadq, :fvta;
    if (fadq is null or fadq <= 0) then fadq = 1.0;
    if (fvta is null or fvta <= 0) then fvta = 1.0;
    q = cant1 * fadq / fvta;
    valor = mon + cant1 * flete;
    execute procedure invSumaSdo (:codart, :alm, :lote, :q, :cant2, :valor, :fec,
      :file_dolar, :file_exist);
    if (cant1 > 0) then
    begin
      cpro = valor / q;
      cult = cpro;
    end
    else cpro = 0;
  end
  else if (tdoc = 100) then
  begin
    if (mon = 0) then valor = cant1 * cpro;
    else valor = mon;
    execute procedure invSumaSdo (:codart, :alm, :lote, :cant1, :cant2, :valor, :fec,
      :file_dolar, :file_exist);
  end
  else if (tdoc = 300) then
    execute procedure invSumaSdo (:codart, :alm, :lote, -:cant1, -:cant2, -:mon, :fec,
      :file_dolar, :file_exist);
  else if (tdoc = 500 or tdoc = 550) then
  begin
    if (mon = 0) then valor = cant1 * cpro;
    else valor = mon;
    execute procedure invRestaSdo (:codart, :alm, :lote, :cant1, :cant2, :valor, :fec,
      :file_dolar, :file_exist);
  end
  else if (tdoc = 600) then
  begin
    if (aplicFacts = 1) then
      execute procedure invRestaSdo (:codart, :alm, :lote, :cant1, :cant2, :costo, :fec,
        :file_dolar, :file_exist);
  end
  else if (tdoc = 700) then
  begin
    if (aplicRems = 1) then
    begin
      n = 0;
      if (aplicFacts = 1) then
        execute statement ('select count(*) from ' || file_docor
          || ' where OriTipo = 700 and OriSerie = :s and OriNoDocto = :nd and Tipo = 600')
          (s := :ser, nd := :ndoc) into :n;
      if (n is null or n = 0) then
        execute procedure invRestaSdo (:codart, :alm, :lote, :cant1, :cant2, :costo, :fec,
          :file_dolar, :file_exist);
    end
  end
  else if (tdoc = 800 or tdoc = 610) then
    execute procedure invRestaSdo (:codart, :alm, :lote, -:cant1, -:cant2, -:costo, :fec,
      :file_dolar, :file_exist);

  execute statement ('update ' || file_movto || ' set CostoP = :cp, CostoU = :cu '
    || 'where Tipo = :t and Serie = :s and NoDocto = :nd and Linea = :l')
    (cp := :cpro, cu := coalesce(:cult, 0), t := :tdoc, s := :ser, nd := :ndoc, l := :linea);
  execute statement ('update ' || file_artic || ' set CtoPro = :cp where Codigo = :cod')
    (cp := :cpro, cod := :codart);
end)SQL");
