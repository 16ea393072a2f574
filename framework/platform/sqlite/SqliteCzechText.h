#pragma once

struct sqlite3;

// Registers Unicode upper and lower (also as ucase and lcase), a LIKE that folds Czech letters
// (with and without ESCAPE) and the CZECH collation on a connection. Returns an SQLite result
// code; on failure *errorMessage receives a message allocated by sqlite3_mprintf.
int RegisterSqliteCzechText(sqlite3* db, char** errorMessage);
