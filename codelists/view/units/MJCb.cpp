/*
 * Defines three unit combos over one source, the IdeMJ column of CRsMJPlatny sorted by itself;
 * they differ in caption and in kEmpty.
 */
#include "codelists/view/units/MJCb.h"

#include "codelists/RsMJ.h"
#include "codelists/view/CodeListsCaptionIds.h"
#include "product/core/ids/QelCaptionIds.h"

namespace QelComboSpecs {
// The extern declarations in the header give these constants external linkage, which constexpr
// alone would not.
constexpr C IdeMJ{.column = "IdeMJ",
                  .captionId = kCapZkratkaMJ,
                  .listColumn = "IdeMJ",
                  .flags = C::kEmpty,
                  .listSort = "IdeMJ",
                  .listSet = QelListOf<CRsMJPlatny>};
// Without kEmpty, since the main unit must be chosen.
constexpr C IdeMJProstr{.column = "IdeMJ",
                        .captionId = kCapIdeMJ,
                        .listColumn = "IdeMJ",
                        .listSort = "IdeMJ",
                        .listSet = QelListOf<CRsMJPlatny>};
constexpr C IdeMJDalsi{.column = "IdeMJ",
                       .captionId = kCapIdeMJ,
                       .listColumn = "IdeMJ",
                       .flags = C::kEmpty,
                       .listSort = "IdeMJ",
                       .listSet = QelListOf<CRsMJPlatny>};
} // namespace QelComboSpecs
