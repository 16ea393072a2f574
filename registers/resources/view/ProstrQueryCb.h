/*
 * Declares the query combo that picks a type of means by name and yields its nTypu, with the scope
 * it refers to.
 */
#pragma once

#include "app/core/RsTypyBranch.h"
#include "app/entity/QelQueryCombo.h"
#include "registers/resources/RsProstr.h"

namespace QelComboSpecs {
inline constexpr SQelQueryScope ScopeProstr{"Prostr", kAnyScope};
// The list reads CRsProstr with its m_pTypy lookup joined by prepareList, whereas ownSet reads
// CRsTypyProstr directly.
inline constexpr C NazTypuProstrQuery{.column = "NazTypu",
                                      .captionId = 4580,
                                      .flags = C::kAnyNode,
                                      .listSort = "WbsTypu",
                                      .keyColumn = "nTypu",
                                      .listSet = QelListOf<CRsProstr>,
                                      .ownSet = QelListOf<CRsTypyProstr>,
                                      .scope = &ScopeProstr,
                                      .prepareList = QelJoinList<CRsProstr, &CRsProstr::m_pTypy>};
} // namespace QelComboSpecs
