/*
 * Describes a search combo of inventory groups and the scope that narrows it.
 */
#pragma once

#include "app/entity/QelQueryCombo.h"
#include "stock/RsEvidInventSkup.h"

namespace QelComboSpecs {
// Takes node records only, so an organisation chosen as scope does not narrow the list.
inline constexpr SQelQueryScope ScopeEvidInventSkup{"EvidInventSkup", kScopeNode};
inline constexpr C NazEvidInventSkupQuery{.column = "NazEvidInventSkup",
                                          .listTable = "EvidInventSkup",
                                          .flags = C::kRefillOnSelect,
                                          .listSet = QelListOf<CRsEvidInventSkup>,
                                          .scope = &ScopeEvidInventSkup};
} // namespace QelComboSpecs
