/*
 * Defines two combo-box descriptions that offer the same groups but store the choice differently.
 */
#include "codelists/view/measures/AnPrjSkupCb.h"

#include "codelists/RsAnPrjSkup.h"

namespace QelComboSpecs {
constexpr C NazAnPrjSkup{.column = "NazAnPrjSkup",
                         .flags = C::kEmpty,
                         .listSort = "NazAnPrjSkup",
                         .keyColumn = "nAnPrjSkup",
                         .listSet = QelListOf<CRsAnPrjSkup>,
                         .ownSet = QelListOf<CRsAnPrjSkup>};
// There is no keyColumn and no ownSet: Char003 holds a plain text, so renaming the group later
// does not alter names already stored.
constexpr C NazAnPrjSkupChar003{.column = "Char003",
                                .listColumn = "NazAnPrjSkup",
                                .listTable = "AnPrjSkup",
                                .flags = C::kEmpty,
                                .listSet = QelListOf<CRsAnPrjSkup>};
} // namespace QelComboSpecs
