// Delivered totals of a stock row: the quantities of a delivery note whose stock an
// invoice carries. A missing row is left missing.
#include "runtime/TextosNombrados.h"

VALDRIK_TEXTO_NOMBRADO(invSumaRem, R"SQL(create procedure %s (
  cod varchar(20), alm integer, lote integer,
  cant1 numeric(15,2), cant2 numeric(15,2), mon numeric(15,2), vta numeric(15,2),
  file_exist varchar(80))
as
begin
  execute statement ('update ' || file_exist || ' set '
    || 'CantRem1 = coalesce(CantRem1, 0) + :c1, '
    || 'CantRem2 = coalesce(CantRem2, 0) + :c2 '
    || 'where Codigo = :cod and Almacen = :alm and Lote = :lote')
    (cod := :cod, alm := :alm, lote := :lote, c1 := coalesce(cant1, 0),
     c2 := coalesce(cant2, 0));
end)SQL");
