// Adds one production label to the cut table with the next folio of its date, and
// returns the folio and the insert statement that wrote it.
#include "runtime/TextosNombrados.h"

VALDRIK_TEXTO_NOMBRADO(adicionaEtiqueta, R"SQL(create procedure adicionaEtiqueta (
  TIPO integer, FECHA integer, CODART varchar(20), GRANJA integer, LOTE integer,
  HORA integer, USUARIO integer, PESO double precision, TARA double precision,
  PESOREAL double precision, BASCULA integer, MUSUARIO varchar(20), CANALFECHA integer,
  CANALFOLIO integer, NORMAN60 varchar(20), NORMAN60C integer, NOPIEZAS integer,
  FECSACRIFICIO integer, FILE_CORTE varchar(255))
returns (NUMFOLIO integer, LINEAC varchar(1024))
as
declare variable folio integer;
begin
  folio = null;
  execute statement ('select max(NumFolio) from ' || FILE_CORTE || ' where Fecha = :f')
    (f := :FECHA) into :folio;
  NUMFOLIO = coalesce(folio, 0) + 1;
  /* Values are written into the text: numbers as they are (null when empty), texts quoted
     with their apostrophes doubled. */
  LINEAC = 'insert into ' || FILE_CORTE || ' (Tipo, Fecha, CodArt, NumFolio, Granja, Lote, '
    || 'Hora, Usuario, Peso, Tara, PesoReal, Bascula, Clasif, Status, StatusInv, MUsuario, '
    || 'MFecha, CanalFecha, CanalFolio, NoCosteo, Costo, Borrado, NormaN60, NormaN60C, '
    || 'NoPiezas, FecSacrificio) values ('
    || coalesce(cast(TIPO as varchar(12)), 'null') || ', '
    || coalesce(cast(FECHA as varchar(12)), 'null') || ', '
    || coalesce('''' || replace(CODART, '''', '''''') || '''', 'null') || ', '
    || NUMFOLIO || ', '
    || coalesce(cast(GRANJA as varchar(12)), 'null') || ', '
    || coalesce(cast(LOTE as varchar(12)), 'null') || ', '
    || coalesce(cast(HORA as varchar(12)), 'null') || ', '
    || coalesce(cast(USUARIO as varchar(12)), 'null') || ', '
    || coalesce(cast(PESO as varchar(32)), 'null') || ', '
    || coalesce(cast(TARA as varchar(32)), 'null') || ', '
    || coalesce(cast(PESOREAL as varchar(32)), 'null') || ', '
    || coalesce(cast(BASCULA as varchar(12)), 'null') || ', 0, 0, 0, '
    || coalesce('''' || replace(MUSUARIO, '''', '''''') || '''', 'null') || ', '
    || 'current_timestamp, '
    || coalesce(cast(CANALFECHA as varchar(12)), 'null') || ', '
    || coalesce(cast(CANALFOLIO as varchar(12)), 'null') || ', 0, 0, 0, '
    || coalesce('''' || replace(NORMAN60, '''', '''''') || '''', 'null') || ', '
    || coalesce(cast(NORMAN60C as varchar(12)), 'null') || ', '
    || coalesce(cast(NOPIEZAS as varchar(12)), 'null') || ', '
    || coalesce(cast(FECSACRIFICIO as varchar(12)), 'null') || ')';
  execute statement LINEAC;
  suspend;
end)SQL");
