#pragma once

#include "app/entity/QelComboBoxMember.h"
#include "registers/codes/RsRezorty.h"

// The department of a record, chosen by its code or by its name among the departments not
// cancelled; the key is stored.
namespace QelComboSpecs {
inline constexpr C IdeRezortu{"IdeRezortu", 4735, "Rezort", nullptr, nullptr, 0, nullptr, "nRezortu"};
inline constexpr C NazRezortu{"nRezortu", 5674,      "Odpovědnost za CND", "NazRezortu", nullptr, C::kEmpty,
                              nullptr,    "nRezortu"};
} // namespace QelComboSpecs

namespace QS = QelComboSpecs;

using CIdeRezortuCb = CQelComboOf<QS::IdeRezortu, CRsRezortyPlatny, CQelComboBoxWithN, CRsRezorty>;
using CNazRezortuCb = CQelComboOf<QS::NazRezortu, CRsRezortyPlatny, CQelComboBoxWithN, CRsRezorty>;
