// The loadable SQLite module that gives the embedded database Czech text semantics where SQLite is
// reached from outside the program (the ODBC driver, the sqlite3 shell).
#include "framework/platform/sqlite/SqliteCzechText.h"

#include <sqlite3ext.h>

SQLITE_EXTENSION_INIT1

extern "C" __attribute__((visibility("default"))) int sqlite3_extension_init(sqlite3* db, char** errorMessage,
                                                                             const sqlite3_api_routines* api)
{
    SQLITE_EXTENSION_INIT2(api);
    return RegisterSqliteCzechText(db, errorMessage);
}
