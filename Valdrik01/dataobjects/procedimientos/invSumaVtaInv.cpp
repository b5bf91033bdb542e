// Sale with its stock exit: the exit of invRestaInv plus the quantities, cost and sale
// value added to the sold totals.
#include "runtime/TextosNombrados.h"

VALDRIK_TEXTO_NOMBRADO(invSumaVtaInv, R"SQL(create procedure %s (
  cod varchar(20), alm integer, lote integer,
  cant1 numeric(15,2), cant2 numeric(15,2), mon numeric(15,2), vta numeric(15,2),
  fec integer, file_dolar varchar(80), file_exist varchar(80))
as
declare variable tc numeric(15,4);
declare variable n integer;
declare variable d double precision;
begin
  cant1 = coalesce(cant1, 0);
  cant2 = coalesce(cant2, 0);
  mon = coalesce(mon, 0);
  vta = coalesce(vta, 0);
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
      || '0, 0, 0, 0, 0, 0, 0, 0, '
      || ':c1, :c2, :m, :f, :nc1, :nc2, :nm, :f, '
      || '0, 0, :d, :nd, :c1, :c2, :m, :v, '
      || '0, 0, 0, 0, 0, 0)')
      (cod := :cod, alm := :alm, lote := :lote, c1 := :cant1, c2 := :cant2, m := :mon,
       nc1 := -cant1, nc2 := -cant2, nm := -mon, f := :fec, d := :d, nd := -d,
       v := :vta);
  else
    execute statement ('update ' || file_exist || ' set '
      || 'TotSalUni1 = coalesce(TotSalUni1, 0) + :c1, '
      || 'TotSalUni2 = coalesce(TotSalUni2, 0) + :c2, '
      || 'TotSalImp = coalesce(TotSalImp, 0) + :m, '
      || 'TotSalFec = :f, '
      || 'SaldoUni1 = coalesce(SaldoUni1, 0) - :c1, '
      || 'SaldoUni2 = coalesce(SaldoUni2, 0) - :c2, '
      || 'SaldoImp = coalesce(SaldoImp, 0) - :m, '
      || 'SaldoFec = :f, '
      || 'DllTotSal = coalesce(DllTotSal, 0) + :d, '
      || 'DllSaldo = coalesce(DllSaldo, 0) - :d, '
      || 'Ventas1 = coalesce(Ventas1, 0) + :c1, '
      || 'Ventas2 = coalesce(Ventas2, 0) + :c2, '
      || 'VentasC = coalesce(VentasC, 0) + :m, '
      || 'VentasV = coalesce(VentasV, 0) + :v '
      || 'where Codigo = :cod and Almacen = :alm and Lote = :lote')
      (cod := :cod, alm := :alm, lote := :lote, c1 := :cant1, c2 := :cant2, m := :mon,
       f := :fec, d := :d, v := :vta);
end)SQL");
