#include "registers/organisations/view/AdresyEd.h"

namespace QelEditSpecs {
constexpr E Ulice{.column = "Ulice", .captionId = 4834};
constexpr E PSC{.column = "PSC", .captionId = 4729};
constexpr E Misto{.column = "Misto", .captionId = 4616};
} // namespace QelEditSpecs
