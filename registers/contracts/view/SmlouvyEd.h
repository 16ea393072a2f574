#pragma once

#include "product/entity/fields/QelEditMember.h"

// The fields of a contract: its number, place, dates and note, and the two sides' organisations.
namespace QelEditSpecs {
extern const E IdeSmlouvy;
extern const E MistoUzavreni;
extern const E AnotaceSmlouvy;
extern const E DatUzavreni;
extern const E DatUkonceni;
extern const E NazOrgPosk;
extern const E NazOrgPrij;
} // namespace QelEditSpecs
