/*
 * Defines the search combo specification for inventory groups, listed by name from EvidInventSkup
 * and narrowed through ScopeEvidInventSkup.
 */
#include "stock/view/InventoryQueryCb.h"

#include "stock/RsEvidInventSkup.h"

namespace QelComboSpecs {
constexpr C NazEvidInventSkupQuery{.column = "NazEvidInventSkup",
                                   .listTable = "EvidInventSkup",
                                   .flags = C::kRefillOnSelect,
                                   .listSet = QelListOf<CRsEvidInventSkup>,
                                   .scope = &ScopeEvidInventSkup};
} // namespace QelComboSpecs
