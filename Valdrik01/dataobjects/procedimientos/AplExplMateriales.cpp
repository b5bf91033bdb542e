// Explodes a kit line of a document: an exit document that takes the kit's components
// out of stock at their average cost and an entry document that puts the kit in at the
// sum of those costs, both tied back to the kit line.
#include "runtime/TextosNombrados.h"

VALDRIK_TEXTO_NOMBRADO(AplExplMateriales, R"SQL(create procedure AplExplMateriales (
  FILE_PAQUE varchar(80), FILE_ARTIC varchar(80), FILE_DOCTO varchar(80),
  FILE_MOVTO varchar(80), FILE_IMPTO varchar(80), FILE_DOLAR varchar(80),
  FILE_EXIST varchar(80),
  TIPODOC integer, SERIEDOC varchar(5), NODOCTO integer, CLIPRO integer,
  FECHA integer, HORA integer, CODART varchar(20), LINEA integer,
  ALMACEN integer, LOTE integer, CANT1 double precision, CANT2 double precision,
  DIVISA integer, TCAMBIO numeric(15,2), PDESCTO numeric(15,2),
  PIMPTO1 numeric(15,2), PIMPTO2 numeric(15,2),
  TIPOENT integer, TIPOSAL integer, SERIEES varchar(5), CONCSAL integer, CONCENT integer,
  APLCTOGLOBAL integer, SALIDACERO integer)
as
declare variable nosal integer;
declare variable noent integer;
declare variable renglon integer;
declare variable comp varchar(20);
declare variable compalm integer;
declare variable compcant double precision;
declare variable tasa1 numeric(15,2);
declare variable tasa2 numeric(15,2);
declare variable cpro numeric(15,2);
declare variable cult numeric(15,2);
declare variable crep numeric(15,2);
declare variable sdouni double precision;
declare variable sdoimp numeric(15,2);
declare variable promedio numeric(15,2);
declare variable ultimo numeric(15,2);
declare variable q1 double precision;
declare variable q2 double precision;
declare variable punit numeric(15,2);
declare variable monto numeric(15,2);
declare variable descto numeric(15,2);
declare variable impto1 numeric(15,2);
declare variable impto2 numeric(15,2);
declare variable valor numeric(15,2);
declare variable costokit numeric(15,2);
declare variable codkit varchar(20);
declare variable ahora timestamp;
declare variable encabezado varchar(1024);
declare variable renglones varchar(2048);
begin
  ahora = current_timestamp;
  codkit = LINEA;
  TCAMBIO = round(coalesce(TCAMBIO, 0), 2);
  PDESCTO = coalesce(PDESCTO, 0);
  encabezado = 'insert into ' || FILE_DOCTO || ' (Tipo, Serie, NoDocto, Fecha, CliPro, '
    || 'EntregaEn, AlmOri, AlmDes, FPago, HoraIni, HoraFin, Divisa, TCambio, MUsuario, MFecha) '
    || 'values (:t, :s, :n, :f, :cp, 0, :alm, 0, 1, :h, :h, :dv, :tc, :u, :ahora)';
  renglones = 'insert into ' || FILE_MOVTO || ' (Tipo, Serie, NoDocto, Linea, CodArt, Almcen, '
    || 'Lote, Cant1, Cant2, Divisa, TCambio, PDescto, pImpto1, pImpto2, PUnit, Monto, '
    || 'IDescto, Impto1, Impto2, MNPUnit, MNMonto, MNIDescto, MNImpto1, MNImpto2, CostoP, '
    || 'CostoU, KitTipoDocES, KitSerieES, KitNoDoctoES, CodKit, MUsuario, MFecha) values ('
    || ':t, :s, :n, :l, :art, :alm, :lote, :c1, :c2, :dv, :tc, :pd, :pi1, :pi2, :pu, :mo, '
    || ':de, :i1, :i2, :mpu, :mmo, :mde, :mi1, :mi2, :cp, :cu, :kt, :ks, :kn, :kl, :u, :ahora)';

  /* The exit: its number, its header, one line per component. */
  nosal = null;
  execute statement ('select max(NoDocto) from ' || FILE_DOCTO || ' where Tipo = :t and Serie = :s')
    (t := :TIPOSAL, s := :SERIEES) into :nosal;
  nosal = coalesce(nosal, 0) + 1;
  execute statement (encabezado)
    (t := :TIPOSAL, s := :SERIEES, n := :nosal, f := :FECHA, cp := :CONCSAL, alm := :ALMACEN,
     h := :HORA, dv := :DIVISA, tc := :TCAMBIO, u := 'EXPMATERIALES', ahora := :ahora);

  renglon = 0;
  costokit = 0;
  for execute statement ('select p.CodArt, coalesce(p.Almacen, 0), coalesce(p.Cantidad, 0), '
      || 'coalesce(i1.ImptoN, 0), coalesce(i2.ImptoN, 0), coalesce(a.CtoPro, 0), '
      || 'coalesce(a.CtoUlt, 0), coalesce(a.CtoRep, 0) from ' || FILE_PAQUE || ' p '
      || 'left outer join ' || FILE_ARTIC || ' a on a.Codigo = p.CodArt '
      || 'left outer join ' || FILE_IMPTO || ' i1 on i1.Codigo = a.Impto1 '
      || 'left outer join ' || FILE_IMPTO || ' i2 on i2.Codigo = a.Impto2 '
      || 'where p.Codigo = :k')
      (k := :CODART)
      into :comp, :compalm, :compcant, :tasa1, :tasa2, :cpro, :cult, :crep
  do
  begin
    renglon = renglon + 1;
    sdouni = null;
    sdoimp = null;
    if (APLCTOGLOBAL = 1) then
      execute statement ('select sum(SaldoUni1), sum(SaldoImp) from ' || FILE_EXIST
        || ' where Codigo = :c')
        (c := :comp) into :sdouni, :sdoimp;
    else
      execute statement ('select sum(SaldoUni1), sum(SaldoImp) from ' || FILE_EXIST
        || ' where Codigo = :c and Almacen = :a and Lote = 0')
        (c := :comp, a := :compalm) into :sdouni, :sdoimp;
    sdouni = coalesce(sdouni, 0);
    sdoimp = coalesce(sdoimp, 0);
    if (sdouni <> 0) then promedio = round(sdoimp / sdouni, 2);
    else promedio = 0;
    if (promedio = 0) then promedio = cpro;
    if (promedio = 0) then promedio = cult;
    ultimo = cult;
    if (ultimo = 0) then ultimo = promedio;
    if (ultimo = 0) then ultimo = crep;

    q1 = compcant * coalesce(CANT1, 0);
    q2 = q1 * coalesce(CANT2, 0);
    if (SALIDACERO > 0) then
    begin
      punit = 0;
      monto = 0;
      descto = 0;
      impto1 = 0;
      impto2 = 0;
      valor = round(q1 * promedio - q1 * promedio * PDESCTO / 100, 2);
    end
    else
    begin
      punit = promedio;
      monto = round(promedio * q1, 2);
      descto = round(monto * PDESCTO / 100, 2);
      impto1 = round((monto - descto) * tasa1 / 100, 2);
      impto2 = round((monto - descto) * tasa2 / 100, 2);
      valor = monto - descto;
    end
    execute statement (renglones)
      (t := :TIPOSAL, s := :SERIEES, n := :nosal, l := :renglon, art := :comp, alm := :compalm,
       lote := 0, c1 := :q1, c2 := :q2, dv := :DIVISA, tc := :TCAMBIO, pd := :PDESCTO,
       pi1 := :tasa1, pi2 := :tasa2, pu := :punit, mo := :monto, de := :descto, i1 := :impto1,
       i2 := :impto2, mpu := round(:punit * :TCAMBIO, 2), mmo := round(:monto * :TCAMBIO, 2),
       mde := round(:descto * :TCAMBIO, 2), mi1 := round(:impto1 * :TCAMBIO, 2),
       mi2 := round(:impto2 * :TCAMBIO, 2), cp := :promedio, cu := :ultimo, kt := :TIPODOC,
       ks := :SERIEDOC, kn := :NODOCTO, kl := :codkit, u := 'EXPMATERIALES', ahora := :ahora);
    execute procedure invRestaInv (:comp, :compalm, 0, :q1, :q2, :valor, :FECHA, :FILE_DOLAR,
      :FILE_EXIST);
    costokit = round(costokit + q1 * promedio, 2);
  end

  /* The entry of the kit at the cost of its components. */
  noent = null;
  execute statement ('select max(NoDocto) from ' || FILE_DOCTO || ' where Tipo = :t and Serie = :s')
    (t := :TIPOENT, s := :SERIEES) into :noent;
  noent = coalesce(noent, 0) + 1;
  cpro = null;
  cult = null;
  crep = null;
  execute statement ('select CtoPro, CtoUlt, CtoRep from ' || FILE_ARTIC || ' where Codigo = :c')
    (c := :CODART) into :cpro, :cult, :crep;
  ultimo = coalesce(cult, 0);
  if (ultimo = 0) then ultimo = coalesce(cpro, 0);
  if (ultimo = 0) then ultimo = coalesce(crep, 0);
  execute statement (encabezado)
    (t := :TIPOENT, s := :SERIEES, n := :noent, f := :FECHA, cp := :CONCENT, alm := :ALMACEN,
     h := :HORA, dv := :DIVISA, tc := :TCAMBIO, u := 'EXPMATERIALES', ahora := :ahora);
  punit = round(costokit / CANT1, 2);
  monto = costokit;
  descto = round(costokit * PDESCTO / 100, 2);
  impto1 = round(costokit * coalesce(PIMPTO1, 0) / 100, 2);
  impto2 = round(costokit * coalesce(PIMPTO2, 0) / 100, 2);
  execute statement (renglones)
    (t := :TIPOENT, s := :SERIEES, n := :noent, l := 1, art := :CODART, alm := :ALMACEN,
     lote := :LOTE, c1 := :CANT1, c2 := :CANT2, dv := :DIVISA, tc := :TCAMBIO, pd := :PDESCTO,
     pi1 := :PIMPTO1, pi2 := :PIMPTO2, pu := :punit, mo := :monto, de := :descto,
     i1 := :impto1, i2 := :impto2, mpu := round(:punit * :TCAMBIO, 2),
     mmo := round(:monto * :TCAMBIO, 2), mde := round(:descto * :TCAMBIO, 2),
     mi1 := round(:impto1 * :TCAMBIO, 2), mi2 := round(:impto2 * :TCAMBIO, 2), cp := :punit,
     cu := :ultimo, kt := :TIPODOC, ks := :SERIEDOC, kn := :NODOCTO, kl := :codkit,
     u := 'EXPMATERIALES', ahora := :ahora);
  valor = round(costokit - costokit * PDESCTO / 100, 2);
  execute procedure invSumaInv (:CODART, :ALMACEN, :LOTE, :CANT1, :CANT2, :valor, :FECHA,
    :FILE_DOLAR, :FILE_EXIST);
end)SQL");
