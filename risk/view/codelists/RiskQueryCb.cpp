/*
 * Defines the three combo specifications that the header declares as extern. The header must be
 * included before them: a constexpr object is otherwise local to its source file, and other files
 * would not find it when linking.
 */
#include "risk/view/codelists/RiskQueryCb.h"

#include "product/core/RsTypyBranch.h"
#include "risk/consequences/RsDuslSkup.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/threats/RsOhrozSkup.h"
#include "risk/threats/RsOhrozeni.h"
#include "risk/view/RiskCaptionIds.h"

namespace QelComboSpecs {
// The rows come from the consequences joined to their groups, so a group without a consequence is
// not offered. The key is written with its table because nDuslSkup is a column of both.
constexpr C NazDuslSkupQuery{.column = "NazDuslSkup",
                             .flags = C::kNoSelectionCheck | C::kAnyNode,
                             .listSort = "NazDuslSkup",
                             .keyColumn = "DuslSkup.nDuslSkup",
                             .listSet = QelListOf<CRsDusledky>,
                             .ownSet = QelListOf<CRsDuslSkup>,
                             .scope = &ScopeDusledky,
                             .prepareList = QelJoinList<CRsDusledky, &CRsDusledky::m_pDuslSkup>};
// Reads the groups themselves, so no join is needed and a group without threats is offered too.
constexpr C NazOhrozSkupQuery{.column = "NazOhrozSkup",
                              .flags = C::kEmpty | C::kAnyNode,
                              .listSort = "PorOhrozSkup, NazOhrozSkup",
                              .keyColumn = "OhrozSkup.nOhrozSkup",
                              .listSet = QelListOf<CRsOhrozSkup>,
                              .ownSet = QelListOf<CRsOhrozSkup>,
                              .scope = &ScopeOhrozSkup};
// Shows NazTypu but sorts by WbsTypu, so the order need not be alphabetical.
constexpr C NazTypuOhrozeniQuery{.column = "NazTypu",
                                 .captionId = kCapTypOhrozeni,
                                 .flags = C::kAnyNode,
                                 .listSort = "WbsTypu",
                                 .keyColumn = "nTypu",
                                 .listSet = QelListOf<CRsOhrozeniTypy>,
                                 .ownSet = QelListOf<CRsTypyOhrozeni>,
                                 .scope = &ScopeOhrozeni,
                                 .prepareList = QelJoinList<CRsOhrozeniTypy, &CRsOhrozeniTypy::m_pTypy>};
} // namespace QelComboSpecs
