#pragma once

#include "app/core/RsTypyBranch.h"
#include "app/entity/QelQueryCombo.h"
#include "registers/services/RsSluzby.h"

namespace QelComboSpecs {
inline constexpr SQelQueryScope ScopeSluzby{"Sluzby", kAnyScope};
inline constexpr C NazTypuSluzbyQuery{.column = "NazTypu",
                                      .captionId = 4582,
                                      .flags = C::kAnyNode,
                                      .listSort = "WbsTypu",
                                      .keyColumn = "nTypu",
                                      .listSet = QelListOf<CRsSluzby>,
                                      .ownSet = QelListOf<CRsTypySluzby>,
                                      .scope = &ScopeSluzby,
                                      .prepareList = QelJoinList<CRsSluzby, &CRsSluzby::m_pTypy>};
} // namespace QelComboSpecs
