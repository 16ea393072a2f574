#pragma once

#include "app/entity/QelEditMember.h"

// The code of a unit, as the unit form edits it.
namespace QelEditSpecs {
extern const E IdeOrgStrukt;
} // namespace QelEditSpecs
