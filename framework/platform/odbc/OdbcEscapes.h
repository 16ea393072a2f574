#pragma once

#include "framework/platform/db/DbmsKind.h"

#include <QString>
#include <QStringList>

// Rewrites the ODBC escape clauses of a statement ({fn ...}, {d '...'}, {ts '...'}, {t '...'},
// {oj ...}, {escape '...'}), nested ones included, into the dialect of the database kind.
// The SQLite driver handles few escapes and rewrites the caller's buffer in place on nested
// ones, so the layer translates them itself and the driver only ever sees plain SQL. SQL
// Server and unknown drivers get the statement unchanged: their drivers translate escapes.
// Text in string literals and quoted identifiers is never touched. On PostgreSQL LIKE becomes
// ILIKE, so that texts compare without regard to case as on the embedded database.
QString TranslateOdbcEscapes(const QString& sql, DbmsKind kind);

// The name as the statement spells it outside string literals ("nOsoby" for the "nosoby" that
// PostgreSQL reports), else the name as it is.
QString SpellingInStatement(const QString& sql, const QString& name);

// Splits "a, f(b, c), 'x,y'" at its top-level commas, each part trimmed.
QStringList SplitArguments(QStringView text);

// The terms of an ORDER BY list ("a, b DESC") with NULL sorted lowest, as on the embedded
// database: PostgreSQL sorts it highest, so its terms get NULLS FIRST ascending and NULLS LAST
// descending; other kinds get the list unchanged. For ORDER BY text written by hand as well.
QString OrderByNullsLow(const QString& orderBy, DbmsKind kind);
