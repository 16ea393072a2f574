/*
 * Defines two combo-box descriptions over the same key, nRezortu. The header has to stay included:
 * its extern declarations give these constants external linkage, which constexpr alone would not.
 */
#include "codelists/view/departments/RezortyCb.h"

#include "codelists/RsRezorty.h"
#include "codelists/view/CodeListsCaptionIds.h"

namespace QelComboSpecs {
// ownSet is the full set, so a department cancelled since can still be found for its record.
constexpr C IdeRezortu{.column = "IdeRezortu",
                       .captionId = kCapRezort,
                       .keyColumn = "nRezortu",
                       .listSet = QelListOf<CRsRezortyPlatny>,
                       .ownSet = QelListOf<CRsRezorty>};
constexpr C NazRezortu{.column = "nRezortu",
                       .captionId = kCapOdpovednostNd,
                       .listColumn = "NazRezortu",
                       .flags = C::kEmpty,
                       .keyColumn = "nRezortu",
                       .listSet = QelListOf<CRsRezortyPlatny>,
                       .ownSet = QelListOf<CRsRezorty>};
} // namespace QelComboSpecs
