/*
 * Defines the combo box spec that lists CRsShpSkup groups by NazShpSkup.
 */
#include "maps/view/objects/ShpSkupCb.h"

#include "mapengine/objects/RsShpSkup.h"

namespace QelComboSpecs {
constexpr C NazShpSkup{.column = "NazShpSkup", .listSet = QelListOf<CRsShpSkup>};
} // namespace QelComboSpecs
