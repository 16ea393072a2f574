/*
 * Defines the query combo for the kind of a service, shown by name and keyed by nTypu.
 */
#include "registers/services/view/SluzbyQueryCb.h"

#include "product/core/RsTypyBranch.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "registers/services/RsSluzby.h"

namespace QelComboSpecs {
// The extern declaration in the header gives this constant external linkage; constexpr alone would
// keep it local to this file.
constexpr C NazTypuSluzbyQuery{.column = "NazTypu",
                               .captionId = kCapTypSluzby,
                               .flags = C::kAnyNode,
                               .listSort = "WbsTypu",
                               .keyColumn = "nTypu",
                               .listSet = QelListOf<CRsSluzby>,
                               .ownSet = QelListOf<CRsTypySluzby>,
                               .scope = &ScopeSluzby,
                               .prepareList = QelJoinList<CRsSluzby, &CRsSluzby::m_pTypy>};
} // namespace QelComboSpecs
