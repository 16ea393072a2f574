/*
 * Defines the combo that offers the types of catalogue items in a query, listed by WbsTypu and
 * keyed by nTypu.
 */
#include "registers/resources/view/catalogue/ProstrQueryCb.h"

#include "product/core/RsTypyBranch.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "registers/resources/RsProstr.h"

namespace QelComboSpecs {
// The extern declaration in the header gives this constexpr external linkage; without it the name
// would stay local here.
constexpr C NazTypuProstrQuery{.column = "NazTypu",
                               .captionId = kCapTypProstr,
                               .flags = C::kAnyNode,
                               .listSort = "WbsTypu",
                               .keyColumn = "nTypu",
                               .listSet = QelListOf<CRsProstr>,
                               .ownSet = QelListOf<CRsTypyProstr>,
                               .scope = &ScopeProstr,
                               .prepareList = QelJoinList<CRsProstr, &CRsProstr::m_pTypy>};
} // namespace QelComboSpecs
