#include "registers/processors/view/ZprEd.h"

namespace QelEditSpecs {
constexpr E NazZpr{.column = "NazZpr", .captionId = 4611};
} // namespace QelEditSpecs
