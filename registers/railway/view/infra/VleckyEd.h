#pragma once

#include "product/entity/fields/QelEditMember.h"
// The owner organisation is the register's own owner field.
#include "registers/organisations/view/addressbook/NazOrgMajEd.h"

// The siding of a record, by its number or its name, and its user organisation by name with its
// own picker; a name missing from the organisations is added on save.
namespace QelEditSpecs {
extern const E IdeVlecky;
extern const E NazVlecky;
extern const E NazOrgUziv;
} // namespace QelEditSpecs
