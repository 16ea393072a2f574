/*
 * Defines the SKP field's specification; the header's extern declaration gives it external
 * linkage.
 */
#include "registers/services/view/SluzbyCb.h"

#include "registers/services/view/ServicesCaptionIds.h"

namespace QelEditSpecs {
constexpr E KodSkp{.column = "KodSkp", .captionId = kCapKodSkp, .flags = kS};
} // namespace QelEditSpecs
