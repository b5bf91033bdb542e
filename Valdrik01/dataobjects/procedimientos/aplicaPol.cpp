// Adds the lines of one journal entry to the balances of their accounts (multiplier 1) or
// takes them out (-1): each line goes to the debit or credit column of its entry class
// (and period, for ordinary entries) on the row of its own ten-level account.
#include "runtime/TextosNombrados.h"

VALDRIK_TEXTO_NOMBRADO(aplicaPol, R"SQL(create procedure aplicaPol (
  PCLASEPOL integer, PTIPOPOL varchar(5), PNUMPOL integer, PFECPOL integer,
  PEJERCICIO integer, PPERIODO varchar(2), PDESAPLICA integer,
  PFSALDOS varchar(255), PFPOLIZAS varchar(255))
as
declare variable raiz varchar(10);
declare variable columna varchar(20);
declare variable periodo integer;
declare variable c01 integer;
declare variable c02 integer;
declare variable c03 integer;
declare variable c04 integer;
declare variable c05 integer;
declare variable c06 integer;
declare variable c07 integer;
declare variable c08 integer;
declare variable c09 integer;
declare variable c10 integer;
declare variable importe numeric(15,2);
declare variable tmovto integer;
declare variable n integer;
declare variable cuenta varchar(512);
begin
  if (PCLASEPOL = 0) then raiz = 'POLAP';
  else if (PCLASEPOL = 1) then
  begin
    /* The period becomes part of a column name: only its number is used, never the text. */
    periodo = cast(trim(PPERIODO) as integer);
    raiz = 'PER' || lpad(periodo, 2, '0');
  end
  else if (PCLASEPOL = 2) then raiz = 'TRASP';
  else raiz = 'CIERR';

  cuenta = 'Ejercicio = :e and CtaMayor = :c01 and SubCta = :c02 and SSubCta = :c03 '
    || 'and SSSubCta = :c04 and SubCta05 = :c05 and SubCta06 = :c06 and SubCta07 = :c07 '
    || 'and SubCta08 = :c08 and SubCta09 = :c09 and SubCta10 = :c10';

  for execute statement ('select coalesce(CtaMayor, 0), coalesce(SubCta, 0), '
      || 'coalesce(SSubCta, 0), coalesce(SSSubCta, 0), coalesce(SubCta05, 0), '
      || 'coalesce(SubCta06, 0), coalesce(SubCta07, 0), coalesce(SubCta08, 0), '
      || 'coalesce(SubCta09, 0), coalesce(SubCta10, 0), Importe, TMovto from ' || PFPOLIZAS
      || ' where ClasePol = :cl and FechaPol = :f and TipoPol = :t and NumPol = :nu')
      (cl := :PCLASEPOL, f := :PFECPOL, t := :PTIPOPOL, nu := :PNUMPOL)
      into :c01, :c02, :c03, :c04, :c05, :c06, :c07, :c08, :c09, :c10, :importe, :tmovto
  do
  begin
    importe = round(coalesce(importe, 0), 2) * PDESAPLICA;
    if (tmovto > 0) then columna = raiz || 'A';
    else columna = raiz || 'C';
    n = 0;
    execute statement ('select count(*) from ' || PFSALDOS || ' where ' || cuenta)
      (e := :PEJERCICIO, c01 := :c01, c02 := :c02, c03 := :c03, c04 := :c04, c05 := :c05,
       c06 := :c06, c07 := :c07, c08 := :c08, c09 := :c09, c10 := :c10)
      into :n;
    if (n is null or n = 0) then
      execute statement ('insert into ' || PFSALDOS || ' (Ejercicio, CtaMayor, SubCta, '
        || 'SSubCta, SSSubCta, SubCta05, SubCta06, SubCta07, SubCta08, SubCta09, SubCta10, '
        || columna || ') values (:e, :c01, :c02, :c03, :c04, :c05, :c06, :c07, :c08, :c09, '
        || ':c10, :i)')
        (e := :PEJERCICIO, c01 := :c01, c02 := :c02, c03 := :c03, c04 := :c04, c05 := :c05,
         c06 := :c06, c07 := :c07, c08 := :c08, c09 := :c09, c10 := :c10, i := :importe);
    else
      execute statement ('update ' || PFSALDOS || ' set ' || columna || ' = round(coalesce('
        || columna || ', 0), 2) + :i where ' || cuenta)
        (i := :importe, e := :PEJERCICIO, c01 := :c01, c02 := :c02, c03 := :c03,
         c04 := :c04, c05 := :c05, c06 := :c06, c07 := :c07, c08 := :c08, c09 := :c09,
         c10 := :c10);
  end
end)SQL");
