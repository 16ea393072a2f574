#pragma once

#include "app/entity/QelComboBoxMember.h"
#include "registers/codes/RsOrp.h"

namespace QelComboSpecs {
inline constexpr C NazOrp{"NazOrp", 0, nullptr, nullptr, nullptr, C::kEmpty};
} // namespace QelComboSpecs

namespace QS = QelComboSpecs;

// The municipality with extended powers of a record, by its name.
using CNazOrpCb = CQelComboOf<QS::NazOrp, CRsOrp>;
