#pragma once

#include "app/entity/QelEditMember.h"

// The members of the report and template forms that the registers below do not offer: the parameter's definition by
// name with the parameter list as its picker, and the event's record number, whose change starts editing.
namespace QelEditSpecs {
extern const E NazSitPar;
extern const E IdeEvidUdalHlas;
} // namespace QelEditSpecs
