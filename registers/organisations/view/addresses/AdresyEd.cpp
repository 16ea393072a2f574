/*
 * Defines the column and caption of the three address edits once, for forms to use through
 * QelField.
 */
#include "registers/organisations/view/addresses/AdresyEd.h"

#include "product/core/ids/QelCaptionIds.h"
#include "registers/organisations/view/OrganisationsCaptionIds.h"

namespace QelEditSpecs {
constexpr E Ulice{.column = "Ulice", .captionId = kCapUlice};
constexpr E PSC{.column = "PSC", .captionId = kCapPsc};
constexpr E Misto{.column = "Misto", .captionId = kCapMistoOrg};
} // namespace QelEditSpecs
