#pragma once

#include "app/entity/QelComboBoxMember.h"
#include "registers/codes/RsAnPrjSkup.h"

// The measure group of a record, by its name; the second keeps the name in a column of its own.
namespace QelComboSpecs {
inline constexpr C NazAnPrjSkup{.column = "NazAnPrjSkup",
                                .flags = C::kEmpty,
                                .listSort = "NazAnPrjSkup",
                                .keyColumn = "nAnPrjSkup",
                                .listSet = QelListOf<CRsAnPrjSkup>,
                                .ownSet = QelListOf<CRsAnPrjSkup>};
inline constexpr C NazAnPrjSkupChar003{.column = "Char003",
                                       .listColumn = "NazAnPrjSkup",
                                       .listTable = "AnPrjSkup",
                                       .flags = C::kEmpty,
                                       .listSet = QelListOf<CRsAnPrjSkup>};
} // namespace QelComboSpecs
