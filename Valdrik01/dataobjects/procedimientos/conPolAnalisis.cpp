// Journal analysis per account and month: the account's levels and names, opening
// balance, debits, credits and balance, the income-statement and balance-sheet figures,
// and the computed result of the year shown on the capital side.
#include "runtime/TextosNombrados.h"

VALDRIK_TEXTO_NOMBRADO(conPolAnalisis, R"SQL(create procedure conPolAnalisis (
  NOMEMPRESA varchar(80), TBLCONCE varchar(255), TBLCONP2 varchar(255), TBLCONPE varchar(255),
  TBLCONCU varchar(255), FECINI integer, ASWHERE varchar(2048))
returns (
  EMPRESA varchar(80), CLASEPOL integer, FECHAPOL integer, TIPOPOL varchar(5),
  NUMPOL integer, RENGLON integer,
  CTAMAYOR integer, NOMCTAMAYOR varchar(80), SUBCTA integer, NOMSUBCTA varchar(80),
  SSUBCTA integer, NOMSSUBCTA varchar(80), SSSUBCTA integer, NOMSSSUBCTA varchar(80),
  SUBCTA05 integer, NOMSUBCTA05 varchar(80), SUBCTA06 integer, NOMSUBCTA06 varchar(80),
  SUBCTA07 integer, NOMSUBCTA07 varchar(80), SUBCTA08 integer, NOMSUBCTA08 varchar(80),
  SUBCTA09 integer, NOMSUBCTA09 varchar(80), SUBCTA10 integer, NOMSUBCTA10 varchar(80),
  CONCEPTORENGLON varchar(80), CONCEPTOPOLIZA varchar(512), NOCHEQUE varchar(80),
  BENEFICIARIO varchar(512), POLANNIO varchar(11), POLMES varchar(11),
  POLMESTEXTO varchar(15), POLDIA varchar(11),
  SALDOINI double precision, CARGOS double precision, ABONOS double precision,
  SALDO double precision, ESTADORESULTADOSACUM double precision,
  BALANCEGENERALACTIVOACUM double precision, BALANCEGENERALPASIVOCAPITALACUM double precision,
  ESTADORESULTADOSPER double precision, BALANCEGENERALACTIVOPER double precision,
  BALANCEGENERALPASIVOCAPITALPER double precision, NATURALEZA varchar(9),
  EJERCICIO integer, NOMEJERCICIO varchar(80), PERIODO integer, NOMPERIODO varchar(80),
  DIVISACTA varchar(17), TIPOCTA varchar(19), SUBTIPOCTA varchar(15), FECHAMES varchar(10))
as
declare variable lineas varchar(8192);
declare variable comunes varchar(2048);
declare variable nombres varchar(4096);
declare variable nivel integer;
declare variable mesn varchar(11);
declare variable nat integer;
declare variable divisa integer;
declare variable tc integer;
declare variable st integer;
begin
  EMPRESA = NOMEMPRESA;
  if (ASWHERE is null) then ASWHERE = '';

  /* One row per journal line with its entry, period, account type and signed amount. */
  lineas = 'select coalesce(p2.CtaMayor, 0) as C01, coalesce(p2.SubCta, 0) as C02, '
    || 'coalesce(p2.SSubCta, 0) as C03, coalesce(p2.SSSubCta, 0) as C04, '
    || 'coalesce(p2.SubCta05, 0) as C05, coalesce(p2.SubCta06, 0) as C06, '
    || 'coalesce(p2.SubCta07, 0) as C07, coalesce(p2.SubCta08, 0) as C08, '
    || 'coalesce(p2.SubCta09, 0) as C09, coalesce(p2.SubCta10, 0) as C10, '
    || 'p2.ClasePol as ClasePol, p2.FechaPol as FechaPol, p2.TipoPol as TipoPol, '
    || 'p2.NumPol as NumPol, p2.Renglon as Renglon, p2.Concepto as Concepto, '
    || 'p2.TMovto as TMovto, coalesce(p2.Importe, 0) as Imp, '
    || 'substring(cast(p2.FechaPol as varchar(11)) from 1 for 6) as Mes6, '
    || 'substring(cast(p2.FechaPol as varchar(11)) from 1 for 4) as Anio, '
    || 'substring(cast(p2.FechaPol as varchar(11)) from 5 for 2) as MesN, '
    || 'substring(cast(p2.FechaPol as varchar(11)) from 7 for 2) as Dia, '
    || '(select max(pe.Concepto) from ' || TBLCONPE || ' pe where pe.ClasePol = p2.ClasePol '
    || 'and pe.FechaPol = p2.FechaPol and pe.TipoPol = p2.TipoPol '
    || 'and pe.NumPol = p2.NumPol) as CPol, '
    || '(select max(pe.NoCheque) from ' || TBLCONPE || ' pe where pe.ClasePol = p2.ClasePol '
    || 'and pe.FechaPol = p2.FechaPol and pe.TipoPol = p2.TipoPol '
    || 'and pe.NumPol = p2.NumPol) as NoCh, '
    || '(select max(pe.Beneficiario) from ' || TBLCONPE || ' pe where pe.ClasePol = p2.ClasePol '
    || 'and pe.FechaPol = p2.FechaPol and pe.TipoPol = p2.TipoPol '
    || 'and pe.NumPol = p2.NumPol) as Ben, '
    || '(select max(ce.Codigo) from ' || TBLCONCE || ' ce where ce.Periodo > 0 '
    || 'and p2.FechaPol between ce.FecIni and ce.FecFin) as Ej, '
    || '(select max(ce.Periodo) from ' || TBLCONCE || ' ce where ce.Periodo > 0 '
    || 'and p2.FechaPol between ce.FecIni and ce.FecFin) as Per, '
    || '(select max(ce.Nombre) from ' || TBLCONCE || ' ce where ce.Periodo > 0 '
    || 'and p2.FechaPol between ce.FecIni and ce.FecFin) as NomPer, '
    || '(select max(ce.Nombre) from ' || TBLCONCE || ' ce where ce.Periodo = 0 '
    || 'and p2.FechaPol between ce.FecIni and ce.FecFin) as NomEj, '
    || 'cm.Naturaleza as Nat, cm.TipoCta as TC, cm.SubTipo as ST, cf.Divisa as Div '
    || 'from ' || TBLCONP2 || ' p2 '
    || 'left outer join ' || TBLCONCU || ' cm on cm.CtaMayor = p2.CtaMayor and cm.SubCta = 0 '
    || 'and cm.SSubCta = 0 and cm.SSSubCta = 0 and cm.SubCta05 = 0 and cm.SubCta06 = 0 '
    || 'and cm.SubCta07 = 0 and cm.SubCta08 = 0 and cm.SubCta09 = 0 and cm.SubCta10 = 0 '
    || 'left outer join ' || TBLCONCU || ' cf on cf.CtaMayor = p2.CtaMayor '
    || 'and cf.SubCta = p2.SubCta and cf.SSubCta = p2.SSubCta and cf.SSSubCta = p2.SSSubCta '
    || 'and cf.SubCta05 = p2.SubCta05 and cf.SubCta06 = p2.SubCta06 '
    || 'and cf.SubCta07 = p2.SubCta07 and cf.SubCta08 = p2.SubCta08 '
    || 'and cf.SubCta09 = p2.SubCta09 and cf.SubCta10 = p2.SubCta10 '
    || 'where p2.ClasePol in (0, 1, 2, 3) ' || ASWHERE;
  lineas = 'select s.*, '
    || 'case when (s.TC = 3 and s.ST in (0, 1)) or s.TC = 4 then s.Sg * (case s.Nat '
    || 'when 0 then -1 when 1 then 1 else 0 end) else 0 end as ER, '
    || 'case when s.TC = 0 then s.Sg * (case s.Nat when 0 then 1 when 1 then -1 else 0 end) '
    || 'else 0 end as BGA, '
    || 'case when s.TC in (1, 2) then s.Sg * (case s.Nat when 0 then -1 when 1 then 1 '
    || 'else 0 end) else 0 end as BGP '
    || 'from (select l.*, case when l.Nat = 0 then (case when l.TMovto = 0 then l.Imp '
    || 'when l.TMovto = 1 then -l.Imp else 0 end) when l.Nat = 1 then (case when '
    || 'l.TMovto = 0 then -l.Imp when l.TMovto = 1 then l.Imp else 0 end) else 0 end as Sg '
    || 'from (' || lineas || ') l) s';

  comunes = 'max(t.ClasePol), max(t.FechaPol), max(t.TipoPol), max(t.NumPol), max(t.Renglon), '
    || 'max(t.Anio), max(t.MesN), max(t.Dia), max(t.Ej), max(t.Per), max(t.NomPer), '
    || 'max(t.NomEj), t.Mes6, ';

  /* The name of each level: the chart row of the account up to that level. */
  nombres = '';
  nivel = 1;
  while (nivel <= 10) do
  begin
    nombres = nombres || 't.C' || lpad(nivel, 2, '0') || ', (select max(trim(x.Nombre)) from '
      || TBLCONCU || ' x where x.CtaMayor = '
      || (case when nivel >= 1 then 't.C01' else '0' end) || ' and x.SubCta = '
      || (case when nivel >= 2 then 't.C02' else '0' end) || ' and x.SSubCta = '
      || (case when nivel >= 3 then 't.C03' else '0' end) || ' and x.SSSubCta = '
      || (case when nivel >= 4 then 't.C04' else '0' end) || ' and x.SubCta05 = '
      || (case when nivel >= 5 then 't.C05' else '0' end) || ' and x.SubCta06 = '
      || (case when nivel >= 6 then 't.C06' else '0' end) || ' and x.SubCta07 = '
      || (case when nivel >= 7 then 't.C07' else '0' end) || ' and x.SubCta08 = '
      || (case when nivel >= 8 then 't.C08' else '0' end) || ' and x.SubCta09 = '
      || (case when nivel >= 9 then 't.C09' else '0' end) || ' and x.SubCta10 = '
      || (case when nivel >= 10 then 't.C10' else '0' end) || '), ';
    nivel = nivel + 1;
  end

  for execute statement ('select ' || comunes || nombres
      || 'max(t.Concepto), max(t.CPol), max(t.NoCh), max(t.Ben), '
      || 'sum(case when t.FechaPol < :fi1 then t.Sg else 0 end), '
      || 'sum(case when t.FechaPol >= :fi2 and t.TMovto = 0 then t.Imp else 0 end), '
      || 'sum(case when t.FechaPol >= :fi3 and t.TMovto = 1 then t.Imp else 0 end), '
      || 'sum(t.Sg), sum(t.ER), sum(t.BGA), sum(t.BGP), '
      || 'sum(case when t.FechaPol >= :fi4 then t.ER else 0 end), '
      || 'sum(case when t.FechaPol >= :fi5 then t.BGA else 0 end), '
      || 'sum(case when t.FechaPol >= :fi6 then t.BGP else 0 end), '
      || 'max(t.Nat), max(t.Div), max(t.TC), max(t.ST) '
      || 'from (' || lineas || ') t '
      || 'group by t.C01, t.C02, t.C03, t.C04, t.C05, t.C06, t.C07, t.C08, t.C09, t.C10, t.Mes6')
      (fi1 := :FECINI, fi2 := :FECINI, fi3 := :FECINI, fi4 := :FECINI, fi5 := :FECINI,
       fi6 := :FECINI)
      into :CLASEPOL, :FECHAPOL, :TIPOPOL, :NUMPOL, :RENGLON, :POLANNIO, :mesn, :POLDIA,
           :EJERCICIO, :PERIODO, :NOMPERIODO, :NOMEJERCICIO, :FECHAMES,
           :CTAMAYOR, :NOMCTAMAYOR, :SUBCTA, :NOMSUBCTA, :SSUBCTA, :NOMSSUBCTA,
           :SSSUBCTA, :NOMSSSUBCTA, :SUBCTA05, :NOMSUBCTA05, :SUBCTA06, :NOMSUBCTA06,
           :SUBCTA07, :NOMSUBCTA07, :SUBCTA08, :NOMSUBCTA08, :SUBCTA09, :NOMSUBCTA09,
           :SUBCTA10, :NOMSUBCTA10,
           :CONCEPTORENGLON, :CONCEPTOPOLIZA, :NOCHEQUE, :BENEFICIARIO,
           :SALDOINI, :CARGOS, :ABONOS, :SALDO, :ESTADORESULTADOSACUM,
           :BALANCEGENERALACTIVOACUM, :BALANCEGENERALPASIVOCAPITALACUM,
           :ESTADORESULTADOSPER, :BALANCEGENERALACTIVOPER, :BALANCEGENERALPASIVOCAPITALPER,
           :nat, :divisa, :tc, :st
  do
  begin
    POLMES = mesn;
    POLMESTEXTO = case mesn when '01' then '01 - Enero     ' when '02' then '02 - Febrero   '
      when '03' then '03 - Marzo     ' when '04' then '04 - Abril     '
      when '05' then '05 - Mayo      ' when '06' then '06 - Junio     '
      when '07' then '07 - Julio     ' when '08' then '08 - Agosto    '
      when '09' then '09 - Septiembre' when '10' then '10 - Octubre   '
      when '11' then '11 - Noviembre ' when '12' then '12 - Diciembre '
      else 'Desconocido' end;
    NOMCTAMAYOR = coalesce(NOMCTAMAYOR, '');
    NOMSUBCTA = coalesce(NOMSUBCTA, '');
    NOMSSUBCTA = coalesce(NOMSSUBCTA, '');
    NOMSSSUBCTA = coalesce(NOMSSSUBCTA, '');
    NOMSUBCTA05 = coalesce(NOMSUBCTA05, '');
    NOMSUBCTA06 = coalesce(NOMSUBCTA06, '');
    NOMSUBCTA07 = coalesce(NOMSUBCTA07, '');
    NOMSUBCTA08 = coalesce(NOMSUBCTA08, '');
    NOMSUBCTA09 = coalesce(NOMSUBCTA09, '');
    NOMSUBCTA10 = coalesce(NOMSUBCTA10, '');
    NATURALEZA = case nat when 0 then 'Deudora  ' when 1 then 'Acreedora' else null end;
    if (divisa = 0) then DIVISACTA = 'Moneda Nacional  ';
    else DIVISACTA = 'Moneda Extranjera';
    TIPOCTA = case tc when 0 then 'BG - 01 - Activo   ' when 1 then 'BG - 02 - Pasivo   '
      when 2 then 'BG - 03 - Capital  ' when 3 then 'ER - 01 - Ingresos '
      when 4 then 'ER - 02 - Egresos  ' when 5 then 'Orden              ' else null end;
    SUBTIPOCTA = case
      when tc = 0 and st = 0 then 'Circulante     '
      when tc = 0 and st = 1 then 'Fijo           '
      when tc = 0 and st = 2 then 'Difereido      '
      when tc = 1 and st = 0 then 'Corto Plazo    '
      when tc = 1 and st = 1 then 'Largo Plazo    '
      when tc = 1 and st = 2 then 'Diferido       '
      when tc = 2 then 'Capital        '
      when tc = 3 and st = 0 then 'Ventas         '
      when tc = 3 and st = 1 then 'Costo de Ventas'
      when tc = 4 and st = 0 then 'Gastos         '
      when tc = 4 and st = 1 then 'Otros Gastos   '
      when tc = 5 then 'Orden          '
      else null end;
    suspend;
  end

  /* The computed result of the year, on the capital side of the balance sheet. */
  CTAMAYOR = 999999;
  NOMCTAMAYOR = 'Resultado del Ejercicio(Calculado)';
  SUBCTA = 0;
  SSUBCTA = 0;
  SSSUBCTA = 0;
  SUBCTA05 = 0;
  SUBCTA06 = 0;
  SUBCTA07 = 0;
  SUBCTA08 = 0;
  SUBCTA09 = 0;
  SUBCTA10 = 0;
  NOMSUBCTA = ' ';
  NOMSSUBCTA = ' ';
  NOMSSSUBCTA = ' ';
  NOMSUBCTA05 = ' ';
  NOMSUBCTA06 = ' ';
  NOMSUBCTA07 = ' ';
  NOMSUBCTA08 = ' ';
  NOMSUBCTA09 = ' ';
  NOMSUBCTA10 = ' ';
  CONCEPTORENGLON = 'Resultado del Ejercicio(Calculado)';
  CONCEPTOPOLIZA = 'Resultado del Ejercicio(Calculado)';
  NOCHEQUE = '0';
  BENEFICIARIO = ' ';
  SALDOINI = 0;
  CARGOS = 0;
  ABONOS = 0;
  SALDO = 0;
  ESTADORESULTADOSACUM = 0;
  BALANCEGENERALACTIVOACUM = 0;
  ESTADORESULTADOSPER = 0;
  BALANCEGENERALACTIVOPER = 0;
  NATURALEZA = 'Resultado';
  DIVISACTA = 'Moneda Nacional  ';
  TIPOCTA = 'BG - 03 - Capital  ';
  SUBTIPOCTA = 'Capital        ';
  for execute statement ('select ' || comunes
      || 'sum(t.ER), sum(case when t.FechaPol >= :fi then t.ER else 0 end) '
      || 'from (' || lineas || ') t '
      || 'group by t.C01, t.C02, t.C03, t.C04, t.C05, t.C06, t.C07, t.C08, t.C09, t.C10, t.Mes6')
      (fi := :FECINI)
      into :CLASEPOL, :FECHAPOL, :TIPOPOL, :NUMPOL, :RENGLON, :POLANNIO, :mesn, :POLDIA,
           :EJERCICIO, :PERIODO, :NOMPERIODO, :NOMEJERCICIO, :FECHAMES,
           :BALANCEGENERALPASIVOCAPITALACUM, :BALANCEGENERALPASIVOCAPITALPER
  do
  begin
    POLMES = mesn;
    POLMESTEXTO = case mesn when '01' then '01 - Enero     ' when '02' then '02 - Febrero   '
      when '03' then '03 - Marzo     ' when '04' then '04 - Abril     '
      when '05' then '05 - Mayo      ' when '06' then '06 - Junio     '
      when '07' then '07 - Julio     ' when '08' then '08 - Agosto    '
      when '09' then '09 - Septiembre' when '10' then '10 - Octubre   '
      when '11' then '11 - Noviembre ' when '12' then '12 - Diciembre '
      else 'Desconocido' end;
    suspend;
  end
end)SQL");
