#pragma once

#include "app/core/RsTypyBranch.h"
#include "app/entity/QelQueryCombo.h"
#include "risk/RsDuslSkup.h"
#include "risk/RsDusledky.h"
#include "risk/RsOhrozSkup.h"
#include "risk/RsOhrozeni.h"

namespace QelComboSpecs {
inline constexpr SQelQueryScope ScopeOhrozeni{"Ohrozeni", kAnyScope};
inline constexpr SQelQueryScope ScopeOhrozSkup{"OhrozSkup", kAnyScope};
inline constexpr SQelQueryScope ScopeDusledky{"Dusledky", kScopeNode};
inline constexpr C NazDuslSkupQuery{
    "NazDuslSkup", 0, nullptr, nullptr, nullptr, C::kNoSelectionCheck, "NazDuslSkup", "DuslSkup.nDuslSkup"};
inline constexpr C NazOhrozSkupQuery{
    "NazOhrozSkup", 0, nullptr, nullptr, nullptr, C::kEmpty, "PorOhrozSkup, NazOhrozSkup", "OhrozSkup.nOhrozSkup"};
inline constexpr C NazTypuOhrozeniQuery{"NazTypu", 4576, "Typový plán", nullptr, nullptr, 0, "WbsTypu", "nTypu"};
} // namespace QelComboSpecs

namespace QS = QelComboSpecs;

using CNazDuslSkupQueryCb = CQelQueryComboOf<QS::NazDuslSkupQuery, QS::ScopeDusledky, CRsDusledky, CZyrComboBoxWithN,
                                             CRsDuslSkup, &CRsDusledky::m_pDuslSkup>;

using CNazOhrozSkupQueryCb =
    CQelQueryComboOf<QS::NazOhrozSkupQuery, QS::ScopeOhrozSkup, CRsOhrozSkup, CZyrComboBoxWithN, CRsOhrozSkup>;

using CNazTypuOhrozeniQueryCb = CQelQueryComboOf<QS::NazTypuOhrozeniQuery, QS::ScopeOhrozeni, CRsOhrozeniTypy,
                                                 CZyrComboBoxWithN, CRsTypyOhrozeni, &CRsOhrozeniTypy::m_pTypy>;
