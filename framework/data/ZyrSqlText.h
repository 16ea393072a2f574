#pragma once

#include <QString>
#include <functional>
#include <vector>

// The one way values enter SQL text that the framework composes.

// A text value as an SQL string literal: in single quotes, every single quote inside doubled
// ("O'Brien" gives 'O''Brien').
QString SqlTextLiteral(const QString& text);

// "column = 'text'", or "column IS NULL" for the empty text, which the database holds as NULL.
QString SqlTextTerm(const QString& column, const QString& text);

// A plain decimal text ("-12.5") as it stands, anything else as a string literal, so that
// nothing but a number enters SQL unquoted.
QString SqlNumberText(const QString& text);

// How SqlLike reads the text it compares a column with.
enum class EZyrLike
{
    Contains, // the column holds the text anywhere; "%" and "_" in the text match themselves
    Prefix,   // the column begins with the text; "%" and "_" in the text match themselves
    Pattern,  // the text is the whole pattern, where the user types the wildcards: "%" and "_" keep their meaning
};

// The one LIKE comparison of a column with a text: the pattern as a string literal with "\" as its escape
// character on every kind of database, so that a backslash always matches itself
// (SqlLike("Naz", "O'Br_", Contains) gives Naz LIKE '%O''Br\_%' {escape '\'}).
QString SqlLike(const QString& column, const QString& typed, EZyrLike kind);

// Whether the column matches any of the ";"-separated values that a user typed (empty ones are skipped): the OR,
// in parentheses, of SqlLike of each; empty when no value was typed.
QString SqlLikeAnyOf(const QString& column, const QString& typedValues, EZyrLike kind);

// A condition ready to be ANDed: one with an OR at its top level comes in parentheses, so that
// "a OR b" ANDed with c keeps meaning "(a OR b) AND c"; any other condition stays as it is.
QString SqlAndOperand(const QString& condition);

// The AND of two conditions as filters compose it ("a AND b", either side grouped as above);
// an empty side gives the other one.
QString SqlAnd(const QString& left, const QString& right);

// Calls visit(from, to) for each stretch [from, to) of the SQL text outside its string literals,
// in order; a doubled quote stays inside its literal. Rewrites of names go through it, so that
// they never touch a value a user typed.
void SqlForEachOutsideLiterals(const QString& sql, const std::function<void(qsizetype from, qsizetype to)>& visit);

// True when the condition holds OR outside string literals, quoted names and parentheses.
bool SqlHasTopLevelOr(const QString& condition);

// True when the whole text stands in one pair of parentheses: "(a) OR (b)" does not.
bool SqlIsParenthesised(const QString& condition);

// "column op key" (op "=", " = ", "<>"), or the column compared with NULL when the key holds the
// pseudo-null long: the number that stands for NULL never enters SQL text.
QString SqlKeyTerm(const QString& column, QLatin1StringView op, long key);

// "column IN (1, 2, ...)" of the keys, or "column IS NULL" (no row of a key column) for none: a
// condition narrowed to the rows a memo names, which the statement then compares further.
QString SqlKeyIn(const QString& column, const std::vector<long>& keys);

// The expression upper-cased by the database ({fn UCASE(...)}), for comparisons that ignore case.
QString SqlUpper(const QString& expression);

// Equality of a text column with a text, ignoring case on every kind of database, as a row is
// found by its name ("Acme" is the organisation "ACME").
QString SqlTextEquals(const QString& column, const QString& text);
