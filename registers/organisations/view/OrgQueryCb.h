#pragma once

#include "app/entity/QelQueryCombo.h"
#include "registers/organisations/RsCinnosti.h"
#include "registers/organisations/RsOrg.h"

namespace QelComboSpecs {
inline constexpr SQelQueryScope ScopeOrg{"Org", kAnyScope};
inline constexpr C NazCinnostiQuery{"NazCinnosti", 0, nullptr,       nullptr,
                                    nullptr,       0, "NazCinnosti", "Cinnosti.nCinnosti"};
} // namespace QelComboSpecs

namespace QS = QelComboSpecs;

using CNazCinnostiQueryCb = CQelQueryComboOf<QS::NazCinnostiQuery, QS::ScopeOrg, CRsOrgCinnosti, CZyrComboBoxWithN,
                                             CRsCinnosti, &CRsOrgCinnosti::m_pCinnosti>;
