#pragma once

#include "framework/ui/forms/ZyrFormBuilder.h"

#include <vector>

// The rows of a means of the catalogue and its supplier in the group box: the means' name with its
// "..." picker and its form, its type, then the supplier's name with its picker and form. The
// supplier's field class is the form's own; the type is required only with a caption given.
std::vector<CZyrControlDecl> MeansSupplierRows(int nGroup, CZyrFieldFactory supplierField, int nTypeRequired = 0);
