#pragma once

#include "app/core/RsTypyBranch.h"
#include "app/entity/QelQueryCombo.h"
#include "registers/services/RsSluzby.h"

namespace QelComboSpecs {
inline constexpr SQelQueryScope ScopeSluzby{"Sluzby", kAnyScope};
inline constexpr C NazTypuSluzbyQuery{"NazTypu", 4582, "Typ služby", nullptr, nullptr, 0, "WbsTypu", "nTypu"};
} // namespace QelComboSpecs

namespace QS = QelComboSpecs;

using CNazTypuSluzbyQueryCb = CQelQueryComboOf<QS::NazTypuSluzbyQuery, QS::ScopeSluzby, CRsSluzby, CZyrComboBoxWithN,
                                               CRsTypySluzby, &CRsSluzby::m_pTypy>;
