#pragma once

#include "product/entity/fields/QelEditMember.h"

// A person's titles, first name, birth number and personal identifier, and a contact's number or
// address and its note, as the forms that show a person with one contact edit them.
namespace QelEditSpecs {
extern const E TitulPred;
extern const E TitulZa;
extern const E RodneCislo;
extern const E Jmeno;
extern const E IdeOsoby;
extern const E KodSpoje;
extern const E PopisSpoje;
} // namespace QelEditSpecs
