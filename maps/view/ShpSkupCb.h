#pragma once

#include "app/entity/QelComboBoxMember.h"
#include "maps/RsShpSkup.h"

namespace QelComboSpecs {
inline constexpr C NazShpSkup{"NazShpSkup"};
} // namespace QelComboSpecs

namespace QS = QelComboSpecs;

// The group of map objects of a record, by its name.
using CNazShpSkupCb = CQelComboOf<QS::NazShpSkup, CRsShpSkup>;
