/*
 * Defines the combo box that offers map-object groups by name.
 */
#include "maps/view/ShpSkupCb.h"

#include "maps/engine/RsShpSkup.h"

namespace QelComboSpecs {
constexpr C NazShpSkup{.column = "NazShpSkup", .listSet = QelListOf<CRsShpSkup>};
} // namespace QelComboSpecs
