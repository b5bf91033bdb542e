// Generates the stock rows (article, warehouse, lot) from the document lines in one
// insert: opening balance before the first day of the period, entries, exits, sales and
// delivered quantities within it, and the balance over everything.
#include "runtime/TextosNombrados.h"

VALDRIK_TEXTO_NOMBRADO(genexist02, R"SQL(create procedure genexist02 (
  ASWHERE varchar(4096), FECINI integer, FECFIN integer,
  FILE_DOCTO varchar(255), FILE_MOVTO varchar(255), FILE_ARTIC varchar(255),
  FILE_UNIDA varchar(255), FILE_EXIST varchar(255), FILE_DOCOR varchar(255),
  FILE_DOLAR varchar(255), APLICAFAC integer, APLICAREM integer)
returns (REALIZADO integer)
as
declare variable texto varchar(8);
declare variable dia timestamp;
declare variable corte integer;
declare variable lineas varchar(8192);
declare variable signos varchar(8192);
declare variable salida varchar(200);
declare variable periodo varchar(20);
begin
  REALIZADO = 0;
  if (ASWHERE is null) then ASWHERE = ' ';
  texto = FECINI;
  dia = cast(substring(texto from 1 for 4) || '-' || substring(texto from 5 for 2) || '-'
    || substring(texto from 7 for 2) as date) - 1;
  corte = extract(year from dia) * 10000 + extract(month from dia) * 100
    + extract(day from dia);

  /* One row per line with its own figures, its unit factors, rate and invoiced count. */
  lineas = 'select m.CodArt as CodArt, coalesce(m.Almcen, 0) as Alm, '
    || 'coalesce(m.Lote, 0) as Lote, d.Fecha as Fecha, m.Tipo as Tipo, '
    || 'coalesce(m.Cant1, 0) as C1, coalesce(m.Cant2, 0) as C2, '
    || 'coalesce(m.MNMonto, 0) - coalesce(m.MNIDescto, 0) as Neto, '
    || 'coalesce(m.CostoP, 0) as CP, coalesce(m.Flete, 0) as FL, '
    || 'case when ua.UniEmbar is null or ua.UniEmbar <= 0 then 1.0 else ua.UniEmbar end as FA, '
    || 'case when uv.UniEmbar is null or uv.UniEmbar <= 0 then 1.0 else uv.UniEmbar end as FV, '
    || 'case when dl.TCambioV is null or (dl.TCambioV > -0.01 and dl.TCambioV < 0.01) '
    || 'then 1.0 else dl.TCambioV end as TC, '
    || '(select count(*) from ' || FILE_DOCOR || ' o where o.OriTipo = m.Tipo '
    || 'and o.OriSerie = m.Serie and o.OriNoDocto = m.NoDocto and o.Tipo = 600) as NF '
    || 'from ' || FILE_MOVTO || ' m '
    || 'left outer join ' || FILE_DOCTO || ' d on d.Tipo = m.Tipo and d.Serie = m.Serie '
    || 'and d.NoDocto = m.NoDocto '
    || 'left outer join ' || FILE_ARTIC || ' a on a.Codigo = m.CodArt '
    || 'left outer join ' || FILE_UNIDA || ' ua on ua.Codigo = a.UAdq '
    || 'left outer join ' || FILE_UNIDA || ' uv on uv.Codigo = a.UVta '
    || 'left outer join ' || FILE_DOLAR || ' dl on dl.Fecha = d.Fecha '
    || 'where m.Tipo in (100, 200, 300, 500, 550, 600, 610, 700, 800) '
    || 'and m.CodArt is not null and trim(m.CodArt) <> '''' and d.Fecha <= :ff ' || ASWHERE;

  /* Each line's signed amount and quantities: what it moves in stock under the switches. */
  signos = 'select x.*, '
    || 'case x.Tipo '
    || 'when 100 then case when x.Neto > -0.01 and x.Neto < 0.01 then x.C1 * x.CP else x.Neto end '
    || 'when 200 then x.Neto + x.C1 * x.FL '
    || 'when 300 then -x.Neto '
    || 'when 500 then -(case when x.Neto > -0.01 and x.Neto < 0.01 then x.C1 * x.CP '
    || 'else x.Neto end) '
    || 'when 550 then -(case when x.Neto > -0.01 and x.Neto < 0.01 then x.C1 * x.CP '
    || 'else x.Neto end) '
    || 'when 600 then case when :af1 = 1 then -(x.C1 * x.CP) else 0 end '
    || 'when 610 then x.C1 * x.CP '
    || 'when 800 then x.C1 * x.CP '
    || 'when 700 then case when :ar1 = 1 and (:af2 = 0 or x.NF = 0) then -(x.C1 * x.CP) else 0 end '
    || 'else 0 end as SA, '
    || 'case x.Tipo '
    || 'when 100 then x.C1 when 200 then x.C1 * x.FA / x.FV '
    || 'when 300 then -x.C1 when 500 then -x.C1 when 550 then -x.C1 '
    || 'when 600 then case when :af3 = 1 then -x.C1 else 0 end '
    || 'when 700 then case when :ar2 = 1 and (:af4 = 0 or x.NF = 0) then -x.C1 else 0 end '
    || 'when 610 then x.C1 when 800 then x.C1 else 0 end as SQ1, '
    || 'case x.Tipo '
    || 'when 100 then x.C2 when 200 then x.C2 '
    || 'when 300 then -x.C2 when 500 then -x.C2 when 550 then -x.C2 '
    || 'when 600 then case when :af5 = 1 then -x.C2 else 0 end '
    || 'when 700 then case when :ar3 = 1 and (:af6 = 0 or x.NF = 0) then -x.C2 else 0 end '
    || 'when 610 then x.C2 when 800 then x.C2 else 0 end as SQ2 '
    || 'from (' || lineas || ') x';

  periodo = 'y.Fecha >= :fi';
  salida = periodo || ' and (y.Tipo in (300, 500, 800) or (y.Tipo = 600 and :af7 = 1) '
    || 'or (y.Tipo = 700 and :ar4 = 1))';

  execute statement ('insert into ' || FILE_EXIST || ' (Codigo, Almacen, Lote, '
    || 'SalIniUni1, SalIniUni2, SalIniImp, SalIniFec, '
    || 'TotSalUni1, TotSalUni2, TotSalImp, DllTotSal, TotSalFec, '
    || 'TotEntUni1, TotEntUni2, TotEntImp, DllTotEnt, TotEntFec, '
    || 'SaldoUni1, SaldoUni2, SaldoImp, SaldoFec, DllSaldo, '
    || 'Ventas1, Ventas2, VentasC, VentasV, CantRem1, CantRem2) '
    || 'select y.CodArt, y.Alm, y.Lote, '
    || 'sum(case when y.Fecha < :fi then y.SQ1 else 0 end), '
    || 'sum(case when y.Fecha < :fi then y.SQ2 else 0 end), '
    || 'sum(case when y.Fecha < :fi then y.SA else 0 end), '
    || 'cast(:corte as integer), '
    || 'sum(case when ' || salida || ' then -y.SQ1 else 0 end), '
    || 'sum(case when ' || salida || ' then -y.SQ2 else 0 end), '
    || 'sum(case when ' || salida || ' then -y.SA else 0 end), '
    || 'sum(case when ' || salida || ' then -y.SA / y.TC else 0 end), '
    || 'max(case when ' || salida || ' then y.Fecha else 0 end), '
    || 'sum(case when ' || periodo || ' and y.Tipo in (100, 200) then y.C1 else 0 end), '
    || 'sum(case when ' || periodo || ' and y.Tipo in (100, 200) then y.C2 else 0 end), '
    || 'sum(case when ' || periodo || ' and y.Tipo in (100, 200) then y.SA else 0 end), '
    || 'sum(case when ' || periodo || ' and y.Tipo in (100, 200) then y.SA / y.TC else 0 end), '
    || 'max(case when ' || periodo || ' and y.Tipo in (100, 200) then y.Fecha else 0 end), '
    || 'sum(y.SQ1), sum(y.SQ2), sum(y.SA), max(y.Fecha), sum(y.SA / y.TC), '
    || 'sum(case when ' || periodo || ' and y.Tipo = 600 then y.C1 '
    || 'when ' || periodo || ' and y.Tipo = 800 then -y.C1 else 0 end), '
    || 'sum(case when ' || periodo || ' and y.Tipo = 600 then y.C2 '
    || 'when ' || periodo || ' and y.Tipo = 800 then -y.C2 else 0 end), '
    || 'sum(case when ' || periodo || ' and y.Tipo = 600 then y.C1 * y.CP '
    || 'when ' || periodo || ' and y.Tipo = 800 then -(y.C1 * y.CP) else 0 end), '
    || 'sum(case when ' || periodo || ' and y.Tipo = 600 then y.Neto '
    || 'when ' || periodo || ' and y.Tipo = 800 then -y.Neto else 0 end), '
    || 'sum(case when ' || periodo || ' and y.Tipo = 700 then y.C1 else 0 end), '
    || 'sum(case when ' || periodo || ' and y.Tipo = 700 then y.C2 else 0 end) '
    || 'from (' || signos || ') y '
    || 'group by y.CodArt, y.Alm, y.Lote')
    (ff := :FECFIN, fi := :FECINI, corte := :corte,
     af1 := :APLICAFAC, af2 := :APLICAFAC, af3 := :APLICAFAC, af4 := :APLICAFAC,
     af5 := :APLICAFAC, af6 := :APLICAFAC, af7 := :APLICAFAC,
     ar1 := :APLICAREM, ar2 := :APLICAREM, ar3 := :APLICAREM, ar4 := :APLICAREM);
  REALIZADO = 1;
  suspend;
end)SQL");
