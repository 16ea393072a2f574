#pragma once

#include "framework/platform/db/DbException.h"

struct sqlite3;

// The database exception of a failed SQLite call: an SQLSTATE for the result code (constraint
// violations "23000", a busy or locked file and a statement stopped at its deadline "HYT00", ...),
// the extended result code as the native code, and the connection's message.
CDBException SqliteError(int rc, sqlite3* db);
