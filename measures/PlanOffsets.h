#pragma once

#include "framework/util/ZyrDateTime.h"

// The date an offset of a computed plan falls on: the start of the main project plus the offset's
// days, hours, minutes and seconds as a span of days.
CZyrDateTime QelPlanDate(const CZyrDateTime& start, long seconds);
