#pragma once

#include "framework/platform/db/DbException.h"

// Shows a database failure in the program's words (ZyrErrorToShow), nothing for one shown already.
// A row locked by another user asks whether to try again: true for Yes.
bool ZyrShowDbError(const char* where, const CDBException& e);
