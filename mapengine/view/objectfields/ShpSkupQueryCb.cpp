/*
 * Defines the query combo that offers the ShpSkup groups by name, sorted by that name and keyed by
 * nShpSkup, within the scope that the header defines.
 */
#include "mapengine/view/objectfields/ShpSkupQueryCb.h"

#include "mapengine/objects/RsShpSkup.h"

namespace QelComboSpecs {
constexpr C NazShpSkupQuery{.column = "NazShpSkup",
                            .flags = C::kNoSelectionCheck | C::kAnyNode,
                            .listSort = "NazShpSkup",
                            .keyColumn = "ShpSkup.nShpSkup",
                            .listSet = QelListOf<CRsShpSkup>,
                            .ownSet = QelListOf<CRsShpSkup>,
                            .scope = &ScopeShpSkup};
} // namespace QelComboSpecs
