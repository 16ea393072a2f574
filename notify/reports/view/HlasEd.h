#pragma once

#include "product/entity/fields/QelEditMember.h"

// The members of the report and template forms that the registers below do not offer: the parameter's definition by
// name with the parameter list as its picker, the event's record number, whose change starts editing, and the date
// and time halves of the situation's and the report's time, which name their column when refused.
namespace QelEditSpecs {
extern const E NazSitPar;
extern const E IdeEvidUdalHlas;
extern const E DatSit;
extern const E DatSitHod;
extern const E DatHlas;
extern const E DatHlasHod;
} // namespace QelEditSpecs
