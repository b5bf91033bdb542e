// Adds one journal entry to the account balances.
#include "runtime/TextosNombrados.h"

VALDRIK_TEXTO_NOMBRADO(aplicaPoliza, R"SQL(create procedure aplicaPoliza (
  pCLASEPOL integer, pTIPOPOL varchar(5), pNUMPOL integer, pFECPOL integer,
  pEJERCICIO integer, pPERIODO varchar(2), pFSaldos varchar(255), pFPolizas varchar(255))
as
begin
  execute procedure aplicaPol (:pCLASEPOL, :pTIPOPOL, :pNUMPOL, :pFECPOL, :pEJERCICIO,
    :pPERIODO, 1, :pFSaldos, :pFPolizas);
end)SQL");
