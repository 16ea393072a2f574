#include "registers/organisations/view/AdresyEd.h"

#include "app/core/QelCaptionIds.h"

namespace QelEditSpecs {
constexpr E Ulice{.column = "Ulice", .captionId = kCapUlice};
constexpr E PSC{.column = "PSC", .captionId = kCapPsc};
constexpr E Misto{.column = "Misto", .captionId = 4616};
} // namespace QelEditSpecs
