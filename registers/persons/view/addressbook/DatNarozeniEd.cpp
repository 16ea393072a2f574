/*
 * Defines the search field for the DatNarozeni column, edited through a CDatDt.
 */
#include "registers/persons/view/addressbook/DatNarozeniEd.h"

#include "product/entity/fields/QelEditMemberDates.h"
#include "registers/persons/view/addressbook/OsobyListing.h"

namespace QelEditSpecs {
// The extern declaration in the header gives this constant external linkage; without it a
// constexpr would be local to this source.
constexpr E DatNarozeni{.column = "DatNarozeni", .captionId = kCapDatNarozeni, .create = QelEditOf<CDatDt>};
} // namespace QelEditSpecs
