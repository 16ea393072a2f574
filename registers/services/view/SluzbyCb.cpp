#include "registers/services/view/SluzbyCb.h"

#include "registers/codes/RsMJ.h"

namespace QelComboSpecs {
constexpr C IdeMJ{.column = "IdeMJ",
                  .captionId = 4175,
                  .listColumn = "IdeMJ",
                  .flags = C::kEmpty,
                  .listSort = "IdeMJ",
                  .listSet = QelListOf<CRsMJPlatny>};
} // namespace QelComboSpecs

namespace QelEditSpecs {
constexpr E KodSkp{.column = "KodSkp", .captionId = 4780, .flags = kS};
} // namespace QelEditSpecs
