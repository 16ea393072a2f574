#include "registers/codes/view/OrpCb.h"

#include "registers/codes/RsOrp.h"

namespace QelComboSpecs {
constexpr C NazOrp{.column = "NazOrp", .flags = C::kEmpty, .listSet = QelListOf<CRsOrp>};
} // namespace QelComboSpecs
