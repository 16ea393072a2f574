#include "registers/persons/view/JmenoEd.h"

namespace QelEditSpecs {
constexpr E Jmeno{.column = "Jmeno", .captionId = 4304};
constexpr E IdeOsoby{.column = "IdeOsoby", .captionId = 4188, .flags = kS};
} // namespace QelEditSpecs
