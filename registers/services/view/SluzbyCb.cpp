#include "registers/services/view/SluzbyCb.h"

namespace QelEditSpecs {
constexpr E KodSkp{.column = "KodSkp", .captionId = 4780, .flags = kS};
} // namespace QelEditSpecs
