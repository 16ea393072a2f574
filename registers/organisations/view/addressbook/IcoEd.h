#pragma once

#include "product/entity/fields/QelEditMember.h"

// An organisation's abbreviation, identification and tax numbers, and the territorial authority a processor
// answers to, by its organisation name.
namespace QelEditSpecs {
extern const E IdeOrg;
extern const E Ico;
extern const E Dic;
extern const E NazUsuOrg;
} // namespace QelEditSpecs
