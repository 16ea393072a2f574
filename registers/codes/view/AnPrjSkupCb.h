#pragma once

#include "app/entity/QelComboBoxMember.h"
#include "registers/codes/RsAnPrjSkup.h"

namespace QelComboSpecs {
inline constexpr C NazAnPrjSkup{"NazAnPrjSkup", 0, nullptr, nullptr, nullptr, C::kEmpty, "NazAnPrjSkup", "nAnPrjSkup"};
inline constexpr C NazAnPrjSkupChar003{"Char003", 0, nullptr, "NazAnPrjSkup", "AnPrjSkup", C::kEmpty};
} // namespace QelComboSpecs

namespace QS = QelComboSpecs;

// The measure group of a record, by its name; the second keeps the name in a column of its own.
using CNazAnPrjSkupCb = CQelComboOf<QS::NazAnPrjSkup, CRsAnPrjSkup, CQelComboBoxWithN, CRsAnPrjSkup>;
using CNazAnPrjSkupChar003Cb = CQelComboOf<QS::NazAnPrjSkupChar003, CRsAnPrjSkup>;
