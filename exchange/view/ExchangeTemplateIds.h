#pragma once

// The module's templates that the shell's main window opens are named there.
#include "product/core/QelTemplateIds.h"

// Template ids of the nodes; each id is also the command that opens its template. An id is named after its view class,
// and where one class serves several ids a suffix tells them apart:
// - "List" after a form: the form above its list (the form alone has an id of its own).
inline constexpr int kTplUzleForm = 1472;

// Report templates, named after their report class.
inline constexpr int kRptUzleReport = 1475;
