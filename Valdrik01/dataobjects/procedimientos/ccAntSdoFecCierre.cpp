// Receivables: the open receivables at a cut-off date, for the aging and open-balance
// reports. The movements up to the date (and of the caller's condition over alias m,
// without "where") are summed per customer, invoice, term and side; each receivable
// whose charges and credits differ by more than a cent comes back once, with the date
// and due date of its first movement of all. TIPOCAMBIO: 0 national currency, 1 dollars
// at each movement's selling rate (1 for a day without one), 2 the document's currency;
// any other value is taken as national currency.
#include "runtime/TextosNombrados.h"

VALDRIK_TEXTO_NOMBRADO(ccAntSdoFecCierre, R"SQL(create procedure ccAntSdoFecCierre (
  ORDEN integer, FECCOR integer, FILE_CLIEN varchar(255), FILE_CCMOV varchar(255),
  FILE_CCCON varchar(255), FILE_DOLAR varchar(255), WHERE_CCMOV varchar(4096),
  TIPOCAMBIO integer)
returns (CLIENTE integer, NOMBRE varchar(512), FACTURA varchar(80), PLAZO integer,
  FECEMI integer, FECVTO integer, SALDO numeric(15, 2))
as
declare variable sql varchar(8000);
declare variable sqlprimero varchar(1000);
declare variable cond varchar(4200);
declare variable monto varchar(200);
declare variable gcliente integer;
declare variable gnombre varchar(512);
declare variable gfactura varchar(80);
declare variable gplazo integer;
declare variable gcargoabono varchar(1);
declare variable gsuma double precision;
declare variable hay integer;
declare variable acum double precision;
begin
  cond = '';
  if (WHERE_CCMOV is not null and trim(WHERE_CCMOV) <> '') then
    cond = ' and (' || WHERE_CCMOV || ')';
  if (TIPOCAMBIO = 1) then
    monto = 'm.MNImporte / (case when d.TCambioV is null or d.TCambioV = 0 then 1.0 '
      || 'else d.TCambioV end)';
  else if (TIPOCAMBIO = 2) then
    monto = 'm.Importe';
  else
    monto = 'm.MNImporte';
  sql = 'select m.Cliente, c.Nombre, m.Factura, m.Plazo, con.CargoAbono, sum(' || monto
    || ') from ' || FILE_CCMOV || ' m left outer join ' || FILE_CCCON
    || ' con on con.Codigo = m.Tipo left outer join ' || FILE_CLIEN
    || ' c on c.Codigo = m.Cliente ';
  if (TIPOCAMBIO = 1) then
    sql = sql || 'left outer join ' || FILE_DOLAR || ' d on d.Fecha = m.Fecha ';
  sql = sql || 'where m.Fecha <= :fc' || cond
    || ' group by m.Cliente, c.Nombre, m.Factura, m.Plazo, con.CargoAbono';
  if (ORDEN = 1) then
    sql = sql || ' order by 2, 1, 3, 4, 5 desc';
  else
    sql = sql || ' order by 1, 3, 4, 5 desc';
  sqlprimero = 'select first 1 m.Fecha, m.FecVto from ' || FILE_CCMOV || ' m '
    || 'where m.Cliente is not distinct from :c and m.Factura is not distinct from :f '
    || 'and m.Plazo is not distinct from :p order by m.Fecha, m.Referencia, m.Renglon';
  hay = 0;
  acum = 0;
  for execute statement (sql) (fc := :FECCOR)
    into :gcliente, :gnombre, :gfactura, :gplazo, :gcargoabono, :gsuma do
  begin
    if (hay = 1 and (gcliente is distinct from CLIENTE or gfactura is distinct from FACTURA
        or gplazo is distinct from PLAZO)) then
    begin
      if (acum > 0.01 or acum < -0.01) then
      begin
        SALDO = acum;
        suspend;
      end
      hay = 0;
    end
    if (hay = 0) then
    begin
      hay = 1;
      acum = 0;
      CLIENTE = gcliente;
      NOMBRE = gnombre;
      FACTURA = gfactura;
      PLAZO = gplazo;
      FECEMI = null;
      FECVTO = null;
      for execute statement (sqlprimero) (c := :gcliente, f := :gfactura, p := :gplazo)
        into :FECEMI, :FECVTO do
      begin
      end
    end
    if (gcargoabono = 'C') then
      acum = acum + coalesce(gsuma, 0);
    else
      acum = acum - coalesce(gsuma, 0);
  end
  if (hay = 1 and (acum > 0.01 or acum < -0.01)) then
  begin
    SALDO = acum;
    suspend;
  end
end)SQL");
