#include "registers/services/view/SluzbyQueryCb.h"

#include "app/core/RsTypyBranch.h"
#include "registers/services/RsSluzby.h"

namespace QelComboSpecs {
constexpr C NazTypuSluzbyQuery{.column = "NazTypu",
                               .captionId = 4582,
                               .flags = C::kAnyNode,
                               .listSort = "WbsTypu",
                               .keyColumn = "nTypu",
                               .listSet = QelListOf<CRsSluzby>,
                               .ownSet = QelListOf<CRsTypySluzby>,
                               .scope = &ScopeSluzby,
                               .prepareList = QelJoinList<CRsSluzby, &CRsSluzby::m_pTypy>};
} // namespace QelComboSpecs
