/*
 * Declares the settings of a combo box on the NazOrg column whose list is made of CRsZpr records.
 */
#include "registers/processors/view/NazOrgZprNullCb.h"

#include "registers/processors/RsZpr.h"

namespace QelComboSpecs {
constexpr C NazOrgZprNull{.column = "NazOrg",
                          .captionId = 4533,
                          .flags = C::kExact | C::kEmpty | C::kRefillOnSelect,
                          .listSet = QelListOf<CRsZpr>};
} // namespace QelComboSpecs
