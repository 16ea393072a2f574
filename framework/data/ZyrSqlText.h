#pragma once

#include <QString>

// The one way values enter SQL text that the framework composes.

// A text value as an SQL string literal: in single quotes, every single quote inside doubled
// ("O'Brien" gives 'O''Brien').
QString SqlTextLiteral(const QString& text);

// A plain decimal text ("-12.5") as it stands, anything else as a string literal, so that
// nothing but a number enters SQL unquoted.
QString SqlNumberText(const QString& text);

// A LIKE comparison of a column with what a user typed: "%" and "_" in the typed text match
// themselves, and "%" goes in front and behind as asked (column LIKE '%O''Br\_%' {escape '\'}).
QString SqlLikeCondition(const QString& column, const QString& typed, bool anyBefore, bool anyAfter);
