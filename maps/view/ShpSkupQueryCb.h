/*
 * Describes a query combo that selects by map-object group: names come sorted from the group
 * recordset, the key column is ShpSkup.nShpSkup, and the scope is tied to the node level.
 */
#pragma once

#include "app/entity/QelQueryCombo.h"
#include "maps/RsShpSkup.h"

namespace QelComboSpecs {
inline constexpr SQelQueryScope ScopeShpSkup{"ShpSkup", kScopeNode};
inline constexpr C NazShpSkupQuery{.column = "NazShpSkup",
                                   .flags = C::kNoSelectionCheck | C::kAnyNode,
                                   .listSort = "NazShpSkup",
                                   .keyColumn = "ShpSkup.nShpSkup",
                                   .listSet = QelListOf<CRsShpSkup>,
                                   .ownSet = QelListOf<CRsShpSkup>,
                                   .scope = &ScopeShpSkup};
} // namespace QelComboSpecs
