#pragma once

#include "product/entity/QelTemplateRow.h"

#include <span>
#include <vector>

class CZyrClientDocManager;

// Registers every view and report template of the program on the manager, the shell's own first and then each
// module's in the order the modules build.
void QelRegisterTemplates(CZyrClientDocManager& manager);

// The view template rows of the shell and of each module, in the order they are registered.
std::vector<std::span<const SQelTemplateRow>> QelTemplateRows();
