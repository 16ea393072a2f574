/*
 * Defines the siding combo: its column, the table it lists, the recordset that supplies the rows
 * and the scope, held by address.
 */
#include "registers/railway/view/VleckyCb.h"

#include "registers/railway/RsInfraVlecky.h"

namespace QelComboSpecs {
constexpr C IdeVlecky{.column = "IdeVlecky",
                      .listTable = "InfraVlecky",
                      .flags = C::kEmpty,
                      .listSet = QelListOf<CRsInfraVlecky>,
                      .scope = &ScopeInfraVlecky};
} // namespace QelComboSpecs
