/*
 * Defines three query combo specifications, for consequence groups, threat groups and threat
 * kinds. Each one ties the text column shown to the key column, the recordsets that fill it and
 * the scope it belongs to. Where the list comes from rows that merely refer to the code list,
 * prepareList adds the join that supplies the text.
 */
#pragma once

#include "app/core/RsTypyBranch.h"
#include "app/entity/QelQueryCombo.h"
#include "risk/RsDuslSkup.h"
#include "risk/RsDusledky.h"
#include "risk/RsOhrozSkup.h"
#include "risk/RsOhrozeni.h"

namespace QelComboSpecs {
// The specifications below keep the address of their scope, so a scope has to be a namespace
// constant with static storage; a temporary would not do in a constexpr value.
inline constexpr SQelQueryScope ScopeOhrozeni{"Ohrozeni", kAnyScope};
inline constexpr SQelQueryScope ScopeOhrozSkup{"OhrozSkup", kAnyScope};
inline constexpr SQelQueryScope ScopeDusledky{"Dusledky", kScopeNode};
// The list reads consequences and reaches the group through m_pDuslSkup, so the key column is
// qualified with the joined source DuslSkup.
inline constexpr C NazDuslSkupQuery{.column = "NazDuslSkup",
                                    .flags = C::kNoSelectionCheck | C::kAnyNode,
                                    .listSort = "NazDuslSkup",
                                    .keyColumn = "DuslSkup.nDuslSkup",
                                    .listSet = QelListOf<CRsDusledky>,
                                    .ownSet = QelListOf<CRsDuslSkup>,
                                    .scope = &ScopeDusledky,
                                    .prepareList = QelJoinList<CRsDusledky, &CRsDusledky::m_pDuslSkup>};
// List and own set are the same recordset, so no join is prepared. Groups with equal PorOhrozSkup
// fall back to the name.
inline constexpr C NazOhrozSkupQuery{.column = "NazOhrozSkup",
                                     .flags = C::kEmpty | C::kAnyNode,
                                     .listSort = "PorOhrozSkup, NazOhrozSkup",
                                     .keyColumn = "OhrozSkup.nOhrozSkup",
                                     .listSet = QelListOf<CRsOhrozSkup>,
                                     .ownSet = QelListOf<CRsOhrozSkup>,
                                     .scope = &ScopeOhrozSkup};
inline constexpr C NazTypuOhrozeniQuery{.column = "NazTypu",
                                        .captionId = 4576,
                                        .flags = C::kAnyNode,
                                        .listSort = "WbsTypu",
                                        .keyColumn = "nTypu",
                                        .listSet = QelListOf<CRsOhrozeniTypy>,
                                        .ownSet = QelListOf<CRsTypyOhrozeni>,
                                        .scope = &ScopeOhrozeni,
                                        .prepareList = QelJoinList<CRsOhrozeniTypy, &CRsOhrozeniTypy::m_pTypy>};
} // namespace QelComboSpecs
