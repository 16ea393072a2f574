/*
 * Checks three functions that rewrite or search SQL text, feeding them literal strings and
 * comparing the results, with no database opened. TranslateOdbcEscapes and OrderByNullsLow take
 * the database kind as a second argument, so one input is run for several kinds.
 * SpellingInStatement takes a statement and a name and answers with text alone. The comparisons
 * are exact, so the blanks and parentheses in the expected strings are part of what is being
 * fixed.
 */
#include "framework/platform/odbc/OdbcEscapes.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

// Each row gives one input and its SQLite and PostgreSQL forms. For example, {fn UCASE(Naz)}
// becomes UPPER(Naz) on SQLite but UPPER(CAST(Naz AS VARCHAR)) on PostgreSQL, whose UPPER takes no
// number.
TEST(OdbcEscapesTest, TranslatesPerDatabaseKind)
{
    struct Case
    {
        // Also the text expected back for SQL Server, which is why that kind has no field of its
        // own.
        const char* sql;
        const char* sqlite;
        const char* postgres;
    };
    // A {d} literal gains midnight and a {t} literal gains the day 1899-12-30, so either compares
    // with a full timestamp. A fraction of .000 is dropped while .250 stays. LOCATE('x', Naz)
    // swaps its arguments, since INSTR and STRPOS take the searched text first. The commas and
    // parentheses inside 'a,b' and '(' must not split or close an argument list, and a lone brace
    // passes through unchanged.
    const Case cases[] = {
        {"SELECT * FROM T WHERE {fn UCASE(Naz)} LIKE 'A%'", "SELECT * FROM T WHERE UPPER(Naz) LIKE 'A%'",
         "SELECT * FROM T WHERE UPPER(CAST(Naz AS VARCHAR)) ILIKE 'A%'"},
        // A number column compares as its text on PostgreSQL too.
        {"WHERE {fn UCASE(PorHlas)} LIKE '5%' AND {fn LCASE(n)} = '1'",
         "WHERE UPPER(PorHlas) LIKE '5%' AND LOWER(n) = '1'",
         "WHERE UPPER(CAST(PorHlas AS VARCHAR)) ILIKE '5%' AND LOWER(CAST(n AS VARCHAR)) = '1'"},
        {"WHERE D = {d '2024-01-31'}", "WHERE D = '2024-01-31 00:00:00'", "WHERE D = TIMESTAMP '2024-01-31 00:00:00'"},
        {"WHERE D = {ts '2024-01-31 13:45:00.000'}", "WHERE D = '2024-01-31 13:45:00'",
         "WHERE D = TIMESTAMP '2024-01-31 13:45:00'"},
        {"WHERE D = {ts '2024-01-31 13:45:00.250'}", "WHERE D = '2024-01-31 13:45:00.250'",
         "WHERE D = TIMESTAMP '2024-01-31 13:45:00.250'"},
        {"WHERE C = {t '08:30:00'}", "WHERE C = '1899-12-30 08:30:00'", "WHERE C = TIMESTAMP '1899-12-30 08:30:00'"},
        // Nested escapes, the case that makes the SQLite driver write into the caller's buffer.
        {"SELECT {fn UCASE({fn CONCAT(Jmeno, {fn CONCAT(' ', Prijmeni)})})} FROM Osoby",
         "SELECT UPPER((Jmeno || (' ' || Prijmeni))) FROM Osoby",
         "SELECT UPPER(CAST((Jmeno || (' ' || Prijmeni)) AS VARCHAR)) FROM Osoby"},
        {"SELECT {fn IFNULL(Mno, 0)}, {fn LENGTH(Naz)} FROM T", "SELECT COALESCE(Mno, 0), LENGTH(Naz) FROM T",
         "SELECT COALESCE(Mno, 0), LENGTH(Naz) FROM T"},
        {"WHERE {fn YEAR(DatPrij)} = 2024", "WHERE CAST(STRFTIME('%Y', DatPrij) AS INTEGER) = 2024",
         "WHERE CAST(EXTRACT(YEAR FROM DatPrij) AS INTEGER) = 2024"},
        {"SELECT {fn CONVERT(nOsoby, SQL_VARCHAR)} FROM Osoby", "SELECT CAST(nOsoby AS TEXT) FROM Osoby",
         "SELECT CAST(nOsoby AS VARCHAR) FROM Osoby"},
        {"SELECT {fn MOD(a, 3)}, {fn LOCATE('x', Naz)}", "SELECT ((a) % (3)), INSTR(Naz, 'x')",
         "SELECT MOD(a, 3), STRPOS(Naz, 'x')"},
        {"SELECT {fn NOW()}", "SELECT DATETIME('now', 'localtime')", "SELECT LOCALTIMESTAMP(0)"},
        {"FROM {oj A LEFT OUTER JOIN B ON A.x=B.y}", "FROM A LEFT OUTER JOIN B ON A.x=B.y",
         "FROM A LEFT OUTER JOIN B ON A.x=B.y"},
        {"WHERE Naz LIKE '50\\%%' {escape '\\'}", "WHERE Naz LIKE '50\\%%' ESCAPE '\\'",
         "WHERE Naz ILIKE '50\\%%' ESCAPE '\\'"},
        // Without an escape clause LIKE alone is rewritten, in any case, NOT LIKE included; a
        // literal, a quoted name and a longer word keep theirs.
        {"SELECT Likes FROM T WHERE a not like 'x' AND \"LIKE\" = 'LIKE' AND b LIKE'y'",
         "SELECT Likes FROM T WHERE a not like 'x' AND \"LIKE\" = 'LIKE' AND b LIKE'y'",
         "SELECT Likes FROM T WHERE a not ILIKE 'x' AND \"LIKE\" = 'LIKE' AND b ILIKE'y'"},
        // Braces inside literals and quoted names are data, not escapes.
        {"SELECT '{fn UCASE(x)}', \"{d}\" FROM T WHERE a = 'it''s {ts}'",
         "SELECT '{fn UCASE(x)}', \"{d}\" FROM T WHERE a = 'it''s {ts}'",
         "SELECT '{fn UCASE(x)}', \"{d}\" FROM T WHERE a = 'it''s {ts}'"},
        {"SELECT {fn UCASE('a,b')}, {fn CONCAT('(', ')')}", "SELECT UPPER('a,b'), ('(' || ')')",
         "SELECT UPPER(CAST('a,b' AS VARCHAR)), ('(' || ')')"},
        {"{fn ucase(x)}", "UPPER(x)", "UPPER(CAST(x AS VARCHAR))"},
        {"no escapes at all", "no escapes at all", "no escapes at all"},
        {"unbalanced { brace", "unbalanced { brace", "unbalanced { brace"},
    };
    for (const Case& c : cases) {
        const QString sql = QString::fromUtf8(c.sql);
        // On SQLite LIKE keeps its spelling, because there it already ignores the case of ASCII
        // letters.
        EXPECT_EQ(TranslateOdbcEscapes(sql, DbmsKind::Sqlite), QString::fromUtf8(c.sqlite)) << c.sql;
        // PostgreSQL's LIKE heeds case, so the expected texts carry ILIKE.
        EXPECT_EQ(TranslateOdbcEscapes(sql, DbmsKind::PostgreSql), QString::fromUtf8(c.postgres)) << c.sql;
        // The server drivers of SQL Server and Oracle translate escapes themselves.
        EXPECT_EQ(TranslateOdbcEscapes(sql, DbmsKind::SqlServer), sql) << c.sql;
    }
}

// PostgreSQL ranks NULL above every value, so an ascending term needs NULLS FIRST and a descending
// one NULLS LAST to put it lowest.
TEST(OdbcEscapesTest, OrderTermsSortNullLowestOnPostgreSqlOnly)
{
    struct Case
    {
        const char* orderBy;
        const char* postgres;
    };
    // The terms are split at top-level commas only: the comma in COALESCE(a, b) stays inside its
    // term. A term that already states its NULLS order is kept, even where that order differs from
    // the one that would be added. The terms are joined again with a comma and a blank, so
    // "asc,COALESCE" comes back as "asc NULLS FIRST, COALESCE". An empty list stays empty.
    const Case cases[] = {
        {"Naz", "Naz NULLS FIRST"},
        {"Naz DESC, nOsoby", "Naz DESC NULLS LAST, nOsoby NULLS FIRST"},
        {"Osoby.Prijmeni asc,COALESCE(a, b) desc", "Osoby.Prijmeni asc NULLS FIRST, COALESCE(a, b) desc NULLS LAST"},
        {"Naz DESC NULLS FIRST", "Naz DESC NULLS FIRST"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const QString orderBy = QString::fromUtf8(c.orderBy);
        EXPECT_EQ(OrderByNullsLow(orderBy, DbmsKind::PostgreSql), QString::fromUtf8(c.postgres)) << c.orderBy;
        // SQLite and SQL Server already sort NULL lowest, so the text must come back untouched.
        EXPECT_EQ(OrderByNullsLow(orderBy, DbmsKind::Sqlite), orderBy) << c.orderBy;
        EXPECT_EQ(OrderByNullsLow(orderBy, DbmsKind::SqlServer), orderBy) << c.orderBy;
    }
}

// PostgreSQL folds unquoted names to lower case, so a result column may be called nosoby where the
// statement wrote nOsoby.
TEST(OdbcEscapesTest, AFoldedNameTakesTheSpellingOfTheStatement)
{
    // The literal 'nosoby' stands before the column on purpose: a search that did not skip
    // literals would stop there and return the folded spelling. The column itself is qualified,
    // and only the part after the dot is wanted.
    const QString sql = QStringLiteral("SELECT 'nosoby', Osoby.nOsoby, NazOsobyX FROM Osoby WHERE Naz = 1");
    EXPECT_EQ(SpellingInStatement(sql, QStringLiteral("nosoby")), QStringLiteral("nOsoby"));
    EXPECT_EQ(SpellingInStatement(sql, QStringLiteral("naz")), QStringLiteral("Naz"));
    // A name that the statement does not contain comes back as it was given.
    EXPECT_EQ(SpellingInStatement(sql, QStringLiteral("count")), QStringLiteral("count"));
}

} // namespace ZYR_UNITY_ID
} // namespace
