#pragma once

#include "framework/ui/forms/ZyrFormBuilder.h"

#include <vector>

// The record store chosen by its identifier, with its department read beside it, as the stock forms
// show a record's store.
std::vector<CZyrControlDecl> StockStoreFields();
