#pragma once

#include "framework/platform/DbException.h"

#include <QString>

// The database exception that the framework raises with a text of its own for the user.
CDBException ZyrDbError(const QString& text);
[[noreturn]] void ZyrThrowDbError(const QString& text);
