#pragma once

#include "framework/ui/forms/ZyrFormBuilder.h"

// The control table of the receipt plan form (receipt) or of the issue plan form: the same
// fields in the same boxes, the issue plan with its decision and stock event, the receipt plan
// with the pickers of its codes, store and source organisation and the register's materials.
CZyrFormDecl EvidPlanFormDecl(bool receipt);

// The fields that a change of the control empties, on the receipt plan form or the issue plan form.
std::vector<std::pair<int, int>> EvidPlanDependants(bool receipt);
