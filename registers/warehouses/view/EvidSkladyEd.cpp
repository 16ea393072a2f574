#include "registers/warehouses/view/EvidSkladyEd.h"

namespace QelEditSpecs {
constexpr E IdeEvidSkladu{.column = "IdeEvidSkladu", .captionId = 4172, .flags = kS};
} // namespace QelEditSpecs
