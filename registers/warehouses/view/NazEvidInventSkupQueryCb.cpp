/*
 * Defines the query combo for the NazEvidInventSkup column, listing rows of CRsEvidInventSkup.
 */
#include "registers/warehouses/view/NazEvidInventSkupQueryCb.h"

#include "registers/warehouses/RsEvidInventSkup.h"

namespace QelComboSpecs {
// The extern declaration in the header gives this constant external linkage; without it the
// constexpr would stay local here.
constexpr C NazEvidInventSkupQuery{.column = "NazEvidInventSkup",
                                   .listTable = "EvidInventSkup",
                                   .flags = C::kRefillOnSelect,
                                   .listSet = QelListOf<CRsEvidInventSkup>,
                                   .scope = &ScopeEvidInventSkup};
} // namespace QelComboSpecs
