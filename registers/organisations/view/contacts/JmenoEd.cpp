/*
 * Defines the edits of a person and of one contact entry as pairs of column and caption, shared by
 * the forms that include the header.
 */
#include "registers/organisations/view/contacts/JmenoEd.h"

#include "product/core/ids/QelCaptionIds.h"
#include "registers/organisations/view/OrganisationsCaptionIds.h"

namespace QelEditSpecs {
constexpr E TitulPred{.column = "TitulPred", .captionId = kCapTitulPred};
constexpr E TitulZa{.column = "TitulZa", .captionId = kCapTitulZa};
constexpr E RodneCislo{.column = "RodneCislo", .captionId = kCapRodneCislo};
constexpr E Jmeno{.column = "Jmeno", .captionId = kCapJmeno};
// The one specification here with a flag; the others keep the default flags.
constexpr E IdeOsoby{.column = "IdeOsoby", .captionId = kCapIdeOsoby, .flags = E::kStartsEdit};
constexpr E KodSpoje{.column = "KodSpoje", .captionId = kCapKodSpoje};
constexpr E PopisSpoje{.column = "PopisSpoje", .captionId = kCapPopisSpoje};
} // namespace QelEditSpecs
