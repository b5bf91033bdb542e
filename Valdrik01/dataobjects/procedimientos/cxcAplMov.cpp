// Receivables: adds one movement to the balance of its customer, invoice and term,
// creating the balance row from the movement when there is none. Charges are the
// movements whose concept says "C"; everything else credits. The dollar values use the
// selling rate of the movement's date (1 when that day has none).
//
// The last-charge columns are left as they are and the last-credit pair takes every
// movement's date and credited amount: this path keeps its own rule, apart from the one
// of the balance object.
#include "runtime/TextosNombrados.h"

VALDRIK_TEXTO_NOMBRADO(cxcAplMov, R"SQL(create procedure cxcAplMov (
  referencia varchar(20), fecha integer, parclte integer, tipo integer,
  factura varchar(20), plazo integer, fecvto integer, observ varchar(80),
  importe numeric(15, 2), divisa integer, tcambio numeric(15, 2), tipodoc integer,
  serie varchar(5), nodocto integer, cargoabono varchar(1),
  file_dolar varchar(80), file_ccsaldo varchar(80))
as
declare variable tc double precision;
declare variable tcdll double precision;
declare variable cargos double precision;
declare variable abonos double precision;
declare variable n integer;
begin
  importe = coalesce(importe, 0);
  tc = tcambio;
  if (tc is null or tc = 0) then tc = 1.0;
  tcdll = null;
  for execute statement ('select TCambioV from ' || file_dolar || ' where Fecha = :f')
    (f := :fecha) into :tcdll do
  begin
  end
  if (tcdll is null or tcdll = 0) then tcdll = 1.0;
  if (cargoabono = 'C') then
  begin
    cargos = importe;
    abonos = 0;
  end
  else
  begin
    cargos = 0;
    abonos = importe;
  end
  n = 0;
  execute statement ('select count(*) from ' || file_ccsaldo
    || ' where Cliente = :c and Factura = :fa and Plazo = :p')
    (c := :parclte, fa := :factura, p := :plazo) into :n;
  if (n is null or n = 0) then
    execute statement ('insert into ' || file_ccsaldo || ' (CLIENTE, FACTURA, PLAZO, TIPO, '
      || 'FECHA, FECVTO, TIPODOC, NODOCTO, SERIE, REFERENCIA, OBSERVACIONES, IMPORTE, '
      || 'CARGOS, ABONOS, SALDO, DIVISA, TCAMBIO, MNIMPORTE, MNCARGOS, MNABONOS, MNSALDO, '
      || 'DLLIMPORTE, DLLCARGOS, DLLABONOS, DLLSALDO) values (:c, :fa, :p, :t, :f, :fv, '
      || ':td, :nd, :s, :r, :o, :i, :cg, :ab, :sd, :dv, :tc, :mi, :mc, :ma, :ms, '
      || ':di, :dc, :da, :ds)')
      (c := :parclte, fa := :factura, p := :plazo, t := :tipo, f := :fecha, fv := :fecvto,
       td := :tipodoc, nd := :nodocto, s := :serie, r := :referencia, o := :observ,
       i := :importe, cg := :cargos, ab := :abonos, sd := :cargos - :abonos,
       dv := :divisa, tc := :tc, mi := :importe * :tc, mc := :cargos * :tc,
       ma := :abonos * :tc, ms := :cargos * :tc - :abonos * :tc,
       di := :importe * :tc / :tcdll, dc := :cargos * :tc / :tcdll,
       da := :abonos * :tc / :tcdll,
       ds := :cargos * :tc / :tcdll - :abonos * :tc / :tcdll);
  else
    execute statement ('update ' || file_ccsaldo || ' set FECULTA = :f, MULTABO = :ab, '
      || 'CARGOS = coalesce(CARGOS, 0) + :cg, ABONOS = coalesce(ABONOS, 0) + :ab, '
      || 'SALDO = coalesce(SALDO, 0) + :sd, DIVISA = :dv, TCAMBIO = :tc, '
      || 'MNCARGOS = coalesce(MNCARGOS, 0) + :mc, MNABONOS = coalesce(MNABONOS, 0) + :ma, '
      || 'MNSALDO = coalesce(MNSALDO, 0) + :ms, '
      || 'DLLCARGOS = coalesce(DLLCARGOS, 0) + :dc, '
      || 'DLLABONOS = coalesce(DLLABONOS, 0) + :da, '
      || 'DLLSALDO = coalesce(DLLSALDO, 0) + :ds '
      || 'where Cliente = :c and Factura = :fa and Plazo = :p')
      (c := :parclte, fa := :factura, p := :plazo, f := :fecha, cg := :cargos,
       ab := :abonos, sd := :cargos - :abonos, dv := :divisa, tc := :tc,
       mc := :tc * :cargos, ma := :tc * :abonos, ms := :tc * :cargos - :tc * :abonos,
       dc := :cargos * :tc / :tcdll, da := :abonos * :tc / :tcdll,
       ds := :cargos * :tc / :tcdll - :abonos * :tc / :tcdll);
end)SQL");
