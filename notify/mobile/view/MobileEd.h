#pragma once

#include "product/entity/fields/QelEditMember.h"

// The members of the forms of mobile resources that the registers below do not offer: the device's identifier,
// its contacts, which are typed and never looked up, and the owner organisation with its own picker.
namespace QelEditSpecs {
extern const E IdeAnZdrojeMob;
extern const E KodMobEmail;
extern const E KodMobEmailVyr;
extern const E KodMobSpoje;
extern const E NazOrgMob;
} // namespace QelEditSpecs
