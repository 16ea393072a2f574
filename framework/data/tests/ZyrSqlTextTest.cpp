/*
 * Checks the functions that build pieces of SQL text: literals, numbers, LIKE conditions, the
 * stretches outside literals and conditions joined by AND. The plain tests compare the produced
 * text character by character and need no database. The parameterised test at the end runs the
 * LIKE conditions on a real table, to show that the escaping also finds the right rows.
 */
#include "framework/data/ZyrSqlText.h"

#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/platform/odbc/OdbcStatement.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

TEST(ZyrSqlText, LiteralsAndNumbers)
{
    EXPECT_EQ(SqlTextLiteral(QStringLiteral("O'Brien")), QStringLiteral("'O''Brien'"));
    EXPECT_EQ(SqlTextLiteral(QString()), QStringLiteral("''"));
    // Each of the two quotes is doubled to make four, and the enclosing pair brings them to six.
    EXPECT_EQ(SqlTextLiteral(QStringLiteral("''")), QStringLiteral("''''''"));
    EXPECT_EQ(SqlTextLiteral(QStringLiteral("'a'b")), QStringLiteral("'''a''b'"));
    // Digits with an optional minus and one decimal point pass through as typed, even with nothing
    // before or after the point.
    for (const char* number : {"12", "-12.50", "0.5", ".5", "7."})
        EXPECT_EQ(SqlNumberText(QString::fromLatin1(number)), QString::fromLatin1(number)) << number;
    // Text that is not a plain number becomes a quoted literal. "12 OR 1=1" is then a single value
    // and cannot add a condition of its own, and an empty text gives '' so that the statement
    // still has an operand.
    for (const char* text : {"1e3", "1,5", "12 OR 1=1", "--1", ""})
        EXPECT_EQ(SqlNumberText(QString::fromLatin1(text)), SqlTextLiteral(QString::fromLatin1(text))) << text;
}

// The text is the contract here: the escape clause makes a backslash mean the same on every kind of database.
TEST(ZyrSqlText, LikeEscapesWhatTheKindTakesLiterally)
{
    struct Case
    {
        QString typed;
        EZyrLike kind;
        QString sql;
    };
    // For Contains and Prefix the typed % and _ get a backslash, and the function adds its own %
    // outside them: 50%_x' becomes '%50\%\_x''%' for Contains. Pattern leaves the wildcards alone
    // and adds none. A typed backslash is doubled for all three kinds, since the escape clause
    // would otherwise take it together with the character after it. An empty prefix leaves just
    // '%'.
    for (const Case& c : std::vector<Case>{
             {u"50%_x'"_s, EZyrLike::Contains, u"Naz LIKE '%50\\%\\_x''%' {escape '\\'}"_s},
             {u"50%_x'"_s, EZyrLike::Prefix, u"Naz LIKE '50\\%\\_x''%' {escape '\\'}"_s},
             {u"50%_x'"_s, EZyrLike::Pattern, u"Naz LIKE '50%_x''' {escape '\\'}"_s},
             {u"C:\\"_s, EZyrLike::Contains, u"Naz LIKE '%C:\\\\%' {escape '\\'}"_s},
             {u"C:\\"_s, EZyrLike::Pattern, u"Naz LIKE 'C:\\\\' {escape '\\'}"_s},
             {QString(), EZyrLike::Prefix, u"Naz LIKE '%' {escape '\\'}"_s},
         })
        EXPECT_EQ(SqlLike(u"Naz"_s, c.typed, c.kind), c.sql) << c.typed.toStdString() << int(c.kind);
    // Semicolons separate the alternatives and empty ones are dropped, so ";a%;;b;" gives two
    // conditions. The parentheses keep the OR together when the result is joined to others by AND.
    EXPECT_EQ(SqlLikeAnyOf(u"Naz"_s, u";a%;;b;"_s, EZyrLike::Prefix),
              u"(Naz LIKE 'a\\%%' {escape '\\'} OR Naz LIKE 'b%' {escape '\\'})"_s);
    EXPECT_EQ(SqlLikeAnyOf(u"Naz"_s, u"a"_s, EZyrLike::Contains), SqlLike(u"Naz"_s, u"a"_s, EZyrLike::Contains));
    // With no alternative left the result is empty, meaning no condition, rather than a '%' or an
    // empty pair of parentheses.
    EXPECT_TRUE(SqlLikeAnyOf(u"Naz"_s, u";;"_s, EZyrLike::Contains).isEmpty());
}

// Only what stands outside the literals is handed on: a doubled quote, an escape clause, a literal at the end and
// one never closed stay whole.
TEST(ZyrSqlText, StretchesOutsideLiteralsLeaveEveryValueWhole)
{
    struct Case
    {
        QString sql;
        QStringList outside;
    };
    // A backslash does not escape a quote here: in {escape '\'} the literal ends at the quote
    // after the backslash, so the closing brace and what follows count as outside. A doubled quote
    // produces no stretch in the middle of its literal. In the last case the literal is never
    // closed and takes the rest of the text with it, the AND included.
    for (const Case& c : std::vector<Case>{
             {u"Org.nUzlu = 1"_s, {u"Org.nUzlu = 1"_s}},
             {u"Naz = 'Org.x' AND Org.y = 2"_s, {u"Naz = "_s, u" AND Org.y = 2"_s}},
             {u"Naz = 'O''Brien. ' OR Org.y = 2"_s, {u"Naz = "_s, u" OR Org.y = 2"_s}},
             {u"Naz LIKE '%\\_x%' {escape '\\'} AND a.b = 1"_s, {u"Naz LIKE "_s, u" {escape "_s, u"} AND a.b = 1"_s}},
             {u"Naz = 'Org.x'"_s, {u"Naz = "_s}},
             {u"Naz = 'Org.x AND a.b = 1"_s, {u"Naz = "_s}},
         }) {
        QStringList outside;
        // The callback gets a half-open range, from included and to excluded, so to - from is the
        // length of the stretch.
        SqlForEachOutsideLiterals(c.sql, [&](qsizetype from, qsizetype to) { outside << c.sql.mid(from, to - from); });
        EXPECT_EQ(outside, c.outside) << c.sql.toStdString();
    }
}

// A condition joined by AND keeps its meaning: one with an OR of its own, in any capitals, is
// parenthesised; an "or" inside a word, a literal or parentheses is not one.
TEST(ZyrSqlText, AndParenthesisesAnOperandWithAnOrOfItsOwn)
{
    struct Case
    {
        QString left;
        QString joined;
    };
    // AND binds tighter than OR. Without parentheses, a = 1 OR b = 2 AND c = 3 would be read as a
    // = 1 OR (b = 2 AND c = 3) and let in rows whose c is not 3. The last two cases check where a
    // word ends and begins: ORDER only starts with the letters, and Ö is not an O.
    for (const Case& c : std::vector<Case>{
             {u"a = 1 OR b = 2"_s, u"(a = 1 OR b = 2) AND c = 3"_s},
             {u"a = 1 or b = 2"_s, u"(a = 1 or b = 2) AND c = 3"_s},
             {u"a = 1 oR b = 2"_s, u"(a = 1 oR b = 2) AND c = 3"_s},
             {u"color = 1"_s, u"color = 1 AND c = 3"_s},
             {u"Org.nOrg = 1"_s, u"Org.nOrg = 1 AND c = 3"_s},
             {u"Naz = 'A OR B'"_s, u"Naz = 'A OR B' AND c = 3"_s},
             {u"(a = 1 OR b = 2)"_s, u"(a = 1 OR b = 2) AND c = 3"_s},
             {u"a = 1 ORDER"_s, u"a = 1 ORDER AND c = 3"_s},
             {u"a = 1 Ör b = 2"_s, u"a = 1 Ör b = 2 AND c = 3"_s},
         })
        EXPECT_EQ(SqlAnd(c.left, u"c = 3"_s), c.joined) << c.left.toStdString();
    // An empty condition on either side drops out together with its AND, so callers need not test
    // for it first.
    EXPECT_EQ(SqlAnd(QString(), u"c = 3"_s), u"c = 3"_s);
    EXPECT_EQ(SqlAnd(u"a = 1"_s, QString()), u"a = 1"_s);
}

class ZyrSqlTextTest : public DatabaseTest
{
};

TEST_P(ZyrSqlTextTest, TypedWildcardsMatchThemselvesUnlessTheTextIsAPattern)
{
    Exec(QStringLiteral("CREATE TABLE Zbozi (nZbozi INTEGER, Naz %1)").arg(Type("text")));
    const QStringList names = {"50% sleva", "50 korun", "a_b",     "axb",   "O'Brien",
                               "C:\\data",  "Praha",    "PRAHA 4", "Říčany"};
    // The row's key is its position in the list, and the select orders by it. The expected names
    // therefore have to be given in the order of the list above.
    for (int i = 0; i < names.size(); ++i)
        Exec(QStringLiteral("INSERT INTO Zbozi VALUES (%1, %2)").arg(i).arg(SqlTextLiteral(names[i])));
    struct Case
    {
        QString typed;
        EZyrLike kind;
        QStringList expected;
    };
    // The first two cases would find more rows without escaping: "50%" as a prefix would also
    // match "50 korun", and a bare "_" would match any name that is not empty.
    for (const Case& c :
         {Case{"50%", EZyrLike::Prefix, {"50% sleva"}}, Case{"_", EZyrLike::Contains, {"a_b"}},
          Case{"'Br", EZyrLike::Contains, {"O'Brien"}}, Case{"\\", EZyrLike::Contains, {"C:\\data"}},
          // A pattern keeps the user's wildcards, and a backslash in it still matches itself.
          Case{"50%", EZyrLike::Pattern, {"50% sleva", "50 korun"}}, Case{"a_b", EZyrLike::Pattern, {"a_b", "axb"}},
          Case{"C:\\d%", EZyrLike::Pattern, {"C:\\data"}},
          // A search ignores case, Czech letters included, on every kind.
          Case{"praha", EZyrLike::Prefix, {"Praha", "PRAHA 4"}}, Case{"říč", EZyrLike::Prefix, {"Říčany"}},
          Case{"%a 4", EZyrLike::Pattern, {"PRAHA 4"}}}) {
        SCOPED_TRACE(c.typed.toStdString());
        // The {escape ...} clause is ODBC syntax that the driver turns into the database's own, so
        // the condition is run through an ODBC statement.
        COdbcStatement select(Db());
        select.ExecDirect(QStringLiteral("SELECT Naz FROM Zbozi WHERE ") +
                          SqlLike(QStringLiteral("Naz"), c.typed, c.kind) + QStringLiteral(" ORDER BY nZbozi"));
        QStringList found;
        while (select.Fetch())
            found << select.GetText(0).value_or(QString());
        EXPECT_EQ(found, c.expected);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrSqlTextTest);

} // namespace ZYR_UNITY_ID
} // namespace
