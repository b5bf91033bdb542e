// Opening balance in: adds one movement to the opening balance and the balance of an
// article, warehouse and lot, creating its stock row when there is none.
#include "runtime/TextosNombrados.h"

VALDRIK_TEXTO_NOMBRADO(invSumaSdo, R"SQL(create procedure %s (
  cod varchar(20), alm integer, lote integer,
  cant1 numeric(15,2), cant2 numeric(15,2), mon numeric(15,2),
  fec integer, file_dolar varchar(80), file_exist varchar(80))
as
declare variable tc numeric(15,4);
declare variable n integer;
declare variable d double precision;
begin
  cant1 = coalesce(cant1, 0);
  cant2 = coalesce(cant2, 0);
  mon = coalesce(mon, 0);
  tc = null;
  execute statement ('select tcambiov from ' || file_dolar || ' where fecha = :f')
    (f := :fec) into :tc;
  if (tc is null or tc = 0) then tc = 1.0;
  d = mon / tc;
  n = 0;
  execute statement ('select count(*) from ' || file_exist
    || ' where Codigo = :cod and Almacen = :alm and Lote = :lote')
    (cod := :cod, alm := :alm, lote := :lote) into :n;
  if (n is null or n = 0) then
    execute statement ('insert into ' || file_exist || ' (Codigo, Almacen, Lote, '
      || 'SalIniUni1, SalIniUni2, SalIniImp, SalIniFec, '
      || 'TotEntUni1, TotEntUni2, TotEntImp, TotEntFec, '
      || 'TotSalUni1, TotSalUni2, TotSalImp, TotSalFec, '
      || 'SaldoUni1, SaldoUni2, SaldoImp, SaldoFec, '
      || 'DllSalIni, DllTotEnt, DllTotSal, DllSaldo, '
      || 'Ventas1, Ventas2, VentasC, VentasV, '
      || 'CantRem1, CantRem2, Apartados1, Apartados2, '
      || 'ApartadosC, ApartadosV) values (:cod, :alm, :lote, '
      || ':c1, :c2, :m, :f, 0, 0, 0, 0, '
      || '0, 0, 0, 0, :c1, :c2, :m, :f, '
      || ':d, 0, 0, :d, 0, 0, 0, 0, '
      || '0, 0, 0, 0, 0, 0)')
      (cod := :cod, alm := :alm, lote := :lote, c1 := :cant1, c2 := :cant2, m := :mon,
       f := :fec, d := :d);
  else
    execute statement ('update ' || file_exist || ' set '
      || 'SalIniUni1 = coalesce(SalIniUni1, 0) + :c1, '
      || 'SalIniUni2 = coalesce(SalIniUni2, 0) + :c2, '
      || 'SalIniImp = coalesce(SalIniImp, 0) + :m, '
      || 'SalIniFec = :f, '
      || 'SaldoUni1 = coalesce(SaldoUni1, 0) + :c1, '
      || 'SaldoUni2 = coalesce(SaldoUni2, 0) + :c2, '
      || 'SaldoImp = coalesce(SaldoImp, 0) + :m, '
      || 'SaldoFec = :f, '
      || 'DllSalIni = coalesce(DllSalIni, 0) + :d, '
      || 'DllSaldo = coalesce(DllSaldo, 0) + :d '
      || 'where Codigo = :cod and Almacen = :alm and Lote = :lote')
      (cod := :cod, alm := :alm, lote := :lote, c1 := :cant1, c2 := :cant2, m := :mon,
       f := :fec, d := :d);
end)SQL");
