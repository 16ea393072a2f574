/*
 * Describes the edit field for a processor's name, captioned as department.
 */
#include "registers/processors/view/ZprEd.h"

#include "registers/sites/view/SitesCaptionIds.h"

namespace QelEditSpecs {
constexpr E NazZpr{.column = "NazZpr", .captionId = kCapOddeleniZpr};
} // namespace QelEditSpecs
