#pragma once

#include "product/entity/QelEditMember.h"

// The members that pick a stock event or an inventory group, and the symbol of a store or group.
namespace QelEditSpecs {
extern const E IdeEvidUdal;
extern const E NazEvidInventSkup;
// The symbol of the identification of resources that a record store or an inventory group gives.
extern const E SymZdroje;
// The reference means of a register material, by its name.
extern const E NazProstrZepo;
} // namespace QelEditSpecs
