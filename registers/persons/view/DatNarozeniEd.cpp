#include "registers/persons/view/DatNarozeniEd.h"

#include "product/entity/QelEditMemberDates.h"
#include "registers/persons/view/OsobyListing.h"

namespace QelEditSpecs {
constexpr E DatNarozeni{.column = "DatNarozeni", .captionId = kCapDatNarozeni, .create = QelEditOf<CDatDt>};
} // namespace QelEditSpecs
