#pragma once

namespace cfdi {

// The CFDI form a document is issued, stamped and read in.
enum class FormaCfdi { V40, V33, V32 };

}  // namespace cfdi
