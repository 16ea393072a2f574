#include "codelists/view/municipalities/OrpCb.h"

#include "codelists/RsOrp.h"

namespace QelComboSpecs {
// The list reads its own table, whatever alias a form gives the municipality it binds.
constexpr C NazOrp{
    .column = "NazOrp", .listColumn = "NazOrp", .listTable = "Orp", .flags = C::kEmpty, .listSet = QelListOf<CRsOrp>};
} // namespace QelComboSpecs
