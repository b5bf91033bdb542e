// Rebuilds a fiscal year's account balances from its journal entries, period by period,
// returning a row of progress (lines of the year, lines applied so far) per entry.
#include "runtime/TextosNombrados.h"

VALDRIK_TEXTO_NOMBRADO(reaplicaPolizas, R"SQL(create procedure reaplicaPolizas (
  PEJERCICIO integer, PFSALDOS varchar(255), PFPOLIZAS varchar(255),
  PFEJERCICIOS varchar(255))
returns (TOTREGS integer, REGACTUAL integer)
as
declare variable fecini integer;
declare variable fecfin integer;
declare variable perini integer;
declare variable perfin integer;
declare variable periodo integer;
declare variable pertexto varchar(2);
declare variable clase integer;
declare variable tipo varchar(5);
declare variable numero integer;
declare variable fecha integer;
declare variable lineas integer;
begin
  TOTREGS = 0;
  REGACTUAL = 0;
  fecini = null;
  fecfin = null;
  execute statement ('select first 1 FecIni, FecFin from ' || PFEJERCICIOS
    || ' where Codigo = :e and Periodo = 0')
    (e := :PEJERCICIO) into :fecini, :fecfin;
  if (fecini is null or fecfin is null) then exit;

  execute statement ('delete from ' || PFSALDOS || ' where Ejercicio = :e')
    (e := :PEJERCICIO);
  execute statement ('select count(*) from ' || PFPOLIZAS
    || ' where FechaPol between :fi and :ff')
    (fi := :fecini, ff := :fecfin) into :TOTREGS;

  for execute statement ('select Periodo, FecIni, FecFin from ' || PFEJERCICIOS
      || ' where Codigo = :e and Periodo > 0')
      (e := :PEJERCICIO) into :periodo, :perini, :perfin
  do
  begin
    if (periodo < 10) then pertexto = '0' || periodo;
    else pertexto = periodo;
    for execute statement ('select ClasePol, TipoPol, NumPol, FechaPol, count(*) from '
        || PFPOLIZAS || ' where FechaPol between :fi and :ff '
        || 'group by ClasePol, TipoPol, NumPol, FechaPol')
        (fi := :perini, ff := :perfin) into :clase, :tipo, :numero, :fecha, :lineas
    do
    begin
      /* Called through a statement text, so this procedure holds no dependency on it. */
      execute statement ('execute procedure aplicaPol (:cl, :t, :nu, :f, :e, :p, 1, :s, :l)')
        (cl := :clase, t := :tipo, nu := :numero, f := :fecha, e := :PEJERCICIO,
         p := :pertexto, s := :PFSALDOS, l := :PFPOLIZAS);
      REGACTUAL = REGACTUAL + lineas;
      suspend;
    end
  end
end)SQL");
