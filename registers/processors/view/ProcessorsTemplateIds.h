#pragma once

// The module's templates that the shell's main window opens are named there.
#include "product/core/QelTemplateIds.h"

// Template ids of plan processors and solvers; each id is also the command that opens its template. An id
// is named after its view class, with a suffix where one class serves several ids.
inline constexpr int kTplOrgFormAdd = 1228;
inline constexpr int kTplZpridentForm = 1542;
