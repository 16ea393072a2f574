/*
 * Describes the siding combo: its values come from IdeVlecky in InfraVlecky, with ScopeInfraVlecky
 * attached as its scope.
 */
#include "registers/railway/view/infra/VleckyCb.h"

#include "registers/railway/infra/RsInfraVlecky.h"

namespace QelComboSpecs {
constexpr C IdeVlecky{.column = "IdeVlecky",
                      .listTable = "InfraVlecky",
                      .flags = C::kEmpty,
                      .listSet = QelListOf<CRsInfraVlecky>,
                      .scope = &ScopeInfraVlecky};
} // namespace QelComboSpecs
