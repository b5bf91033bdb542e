#pragma once
// The check every receivables and payables test runs after each operation: every balance
// row (CCSDO_ / CPSDO_) holds exactly the sums of its movements (CCMOV_ / CPMOV_) by
// their concept's sign, in the document's currency and in national currency, and no
// movement lacks its balance row. A table the company does not have yet is skipped.

#include "platform/db/FbDatabase.h"

#include <gtest/gtest.h>

namespace prueba {

// Success, or a failure naming every balance row that differs (with both figures).
::testing::AssertionResult saldosCuadran(FbDatabase& db);

}  // namespace prueba
