#pragma once

#include "framework/platform/DbmsKind.h"

#include <QString>

// Rewrites the ODBC escape clauses of a statement ({fn ...}, {d '...'}, {ts '...'}, {t '...'},
// {oj ...}, {escape '...'}), nested ones included, into the dialect of the database kind.
// The SQLite driver handles few escapes and rewrites the caller's buffer in place on nested
// ones, so the layer translates them itself and the driver only ever sees plain SQL. SQL
// Server and unknown drivers get the statement unchanged: their drivers translate escapes.
// Text in string literals and quoted identifiers is never touched.
QString TranslateOdbcEscapes(const QString& sql, DbmsKind kind);
