// Layaway totals of a stock row: a layaway counts as sold and as laid away, without moving
// stock. A missing row is left missing.
#include "runtime/TextosNombrados.h"

VALDRIK_TEXTO_NOMBRADO(invSumaApa, R"SQL(create procedure %s (
  cod varchar(20), alm integer, lote integer,
  cant1 numeric(15,2), cant2 numeric(15,2), mon numeric(15,2), vta numeric(15,2),
  file_exist varchar(80))
as
begin
  execute statement ('update ' || file_exist || ' set '
    || 'Ventas1 = coalesce(Ventas1, 0) + :c1, '
    || 'Ventas2 = coalesce(Ventas2, 0) + :c2, '
    || 'VentasC = coalesce(VentasC, 0) + :m, '
    || 'VentasV = coalesce(VentasV, 0) + :v, '
    || 'Apartados1 = coalesce(Apartados1, 0) + :c1, '
    || 'Apartados2 = coalesce(Apartados2, 0) + :c2, '
    || 'ApartadosC = coalesce(ApartadosC, 0) + :m, '
    || 'ApartadosV = coalesce(ApartadosV, 0) + :v '
    || 'where Codigo = :cod and Almacen = :alm and Lote = :lote')
    (cod := :cod, alm := :alm, lote := :lote, c1 := coalesce(cant1, 0),
     c2 := coalesce(cant2, 0), m := coalesce(mon, 0), v := coalesce(vta, 0));
end)SQL");
