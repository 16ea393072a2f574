#pragma once

#include "product/core/QelShellApp.h"

#include <vector>

// The list views of the registered templates in their order: every list, and every form with a list below it, whose
// recordset class the program has, with the caption of the template's document (the third part of its text).
std::vector<SQelListViewCaption> QelListViewCaptions();
