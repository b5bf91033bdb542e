// Receivables: writes one movement, numbered after the highest line of its reference
// and date, with its national-currency amount and both interest amounts computed from
// the rates. Unlike the movement object it keeps the exchange rate as given.
#include "runtime/TextosNombrados.h"

VALDRIK_TEXTO_NOMBRADO(CCInsertMovto, R"SQL(create procedure CCInsertMovto (
  FILE_CCMOV varchar(80), REFERENCIA varchar(20), FECHA integer, CLIENTE integer,
  TIPO integer, FACTURA varchar(20), TIPODOC integer, NODOCTO integer, SERIE varchar(5),
  PLAZO integer, FECVTO integer, OBSERVACIONES varchar(80), TCAMBIO double precision,
  IMPORTE double precision, CVECOBRA integer, COBRCOMI integer, DIVISA integer,
  BONIFICACION double precision, PINTERES double precision, PINTMORATORIO double precision)
as
declare variable renglon integer;
begin
  renglon = null;
  execute statement ('select max(Renglon) from ' || FILE_CCMOV
    || ' where Referencia = :r and Fecha = :f') (r := :REFERENCIA, f := :FECHA)
    into :renglon;
  renglon = coalesce(renglon, 0) + 1;
  execute statement ('insert into ' || FILE_CCMOV || ' (REFERENCIA, FECHA, RENGLON, '
    || 'CLIENTE, TIPO, FACTURA, TIPODOC, NODOCTO, SERIE, PLAZO, FECVTO, OBSERVACIONES, '
    || 'IMPORTE, MNIMPORTE, CVECOBRA, COBRCOMI, DIVISA, TCAMBIO, BONIFICACION, PINTERES, '
    || 'PINTMORATORIO, MONTOINTERES, MONTOINTMOR, MNMONTOINTERES, MNMONTOINTMOR) '
    || 'values (:r, :f, :rg, :cl, :t, :fa, :td, :nd, :s, :p, :fv, :o, :i, :mi, :cc, :cm, '
    || ':dv, :tc, :b, :pti, :ptm, :mint, :mmor, :mnint, :mnmor)')
    (r := :REFERENCIA, f := :FECHA, rg := :renglon, cl := :CLIENTE, t := :TIPO,
     fa := :FACTURA, td := :TIPODOC, nd := :NODOCTO, s := :SERIE, p := :PLAZO,
     fv := :FECVTO, o := :OBSERVACIONES, i := :IMPORTE, mi := :IMPORTE * :TCAMBIO,
     cc := :CVECOBRA, cm := :COBRCOMI, dv := :DIVISA, tc := :TCAMBIO, b := :BONIFICACION,
     pti := :PINTERES, ptm := :PINTMORATORIO,
     mint := :IMPORTE * :PINTERES / 100, mmor := :IMPORTE * :PINTMORATORIO / 100,
     mnint := :IMPORTE * :PINTERES / 100 * :TCAMBIO,
     mnmor := :IMPORTE * :PINTMORATORIO / 100 * :TCAMBIO);
end)SQL");
