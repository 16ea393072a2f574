#pragma once

#include "app/core/RsTypyBranch.h"
#include "app/entity/QelQueryCombo.h"
#include "registers/resources/RsProstr.h"

namespace QelComboSpecs {
inline constexpr SQelQueryScope ScopeProstr{"Prostr", kAnyScope};
inline constexpr C NazTypuProstrQuery{"NazTypu", 4580, "Typ prostředku", nullptr, nullptr, 0, "WbsTypu", "nTypu"};
} // namespace QelComboSpecs

namespace QS = QelComboSpecs;

using CNazTypuProstrQueryCb = CQelQueryComboOf<QS::NazTypuProstrQuery, QS::ScopeProstr, CRsProstr, CZyrComboBoxWithN,
                                               CRsTypyProstr, &CRsProstr::m_pTypy>;
