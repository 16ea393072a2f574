#pragma once

#include "app/entity/QelQueryCombo.h"
#include "registers/organisations/RsCinnosti.h"
#include "registers/organisations/RsOrg.h"

namespace QelComboSpecs {
inline constexpr SQelQueryScope ScopeOrg{"Org", kAnyScope};
inline constexpr C NazCinnostiQuery{.column = "NazCinnosti",
                                    .flags = C::kAnyNode,
                                    .listSort = "NazCinnosti",
                                    .keyColumn = "Cinnosti.nCinnosti",
                                    .listSet = QelListOf<CRsOrgCinnosti>,
                                    .ownSet = QelListOf<CRsCinnosti>,
                                    .scope = &ScopeOrg,
                                    .prepareList = QelJoinList<CRsOrgCinnosti, &CRsOrgCinnosti::m_pCinnosti>};
} // namespace QelComboSpecs
