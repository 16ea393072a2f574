#pragma once

#include "product/entity/QelEditMember.h"

// The members that pick a stock event or an inventory group.
namespace QelEditSpecs {
extern const E IdeEvidUdal;
extern const E NazEvidInventSkup;
} // namespace QelEditSpecs
