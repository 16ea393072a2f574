#pragma once

#include "framework/platform/db/DbException.h"

// The diagnostics of an ODBC handle after a failed call, in one exception: the first record's
// SQLSTATE and native code, every record's message. handleType is an SQL_HANDLE_* code.
CDBException OdbcDiagnostics(short retCode, short handleType, void* handle);
