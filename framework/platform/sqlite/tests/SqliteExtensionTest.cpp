/*
 * Runs SQL against a real SQLite connection with the built module loaded, so the functions, LIKE
 * and the collation are reached by name as a client would reach them. The fixture opens the
 * database, loads the module and creates the table; tests then fill it with Insert and read it
 * with Query. Query turns rows, NULLs and SQL errors into one list of optional strings, which lets
 * a test expect an error the same way as a result.
 */
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {
namespace ZYR_UNITY_ID {

using Value = std::optional<std::string>;

struct CloseDatabase
{
    // sqlite3_close refuses while prepared statements remain, so Insert and Query hold theirs in
    // local owners that end before the fixture does.
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

struct FinalizeStatement
{
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

// A null pointer becomes an empty optional, which keeps SQL NULL distinct from the empty string.
std::vector<Value> Values(std::initializer_list<const char*> texts)
{
    std::vector<Value> values;
    for (const char* text : texts) {
        values.push_back(text != nullptr ? Value(text) : std::nullopt);
    }
    return values;
}

// A fresh in-memory database with the built module loaded, the way the driver loads it into
// every connection, and one table of Czech names.
class SqliteExtensionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
        m_db.reset(db);
        // SQLite has extension loading off by default, and the setting belongs to the connection,
        // so it must precede the load.
        ASSERT_EQ(sqlite3_enable_load_extension(db, 1), SQLITE_OK);
        char* error = nullptr;
        // With no entry point named, SQLite looks for sqlite3_extension_init, the symbol the
        // module exports.
        const int rc = sqlite3_load_extension(db, ZYR_SQLITE_EXTENSION, nullptr, &error);
        // The message is copied before its buffer is freed; on success the pointer stays null,
        // which sqlite3_free accepts.
        const std::string message = error != nullptr ? error : "";
        sqlite3_free(error);
        ASSERT_EQ(rc, SQLITE_OK) << message;
        // Must follow the load, because CZECH has to be registered on the connection before a
        // column can name it. Queries on Naz then use it without a COLLATE clause.
        Execute("CREATE TABLE Obce (Id INTEGER PRIMARY KEY, Naz TEXT COLLATE CZECH)");
    }

    // A failed assertion here leaves only this helper; the calling test carries on.
    void Execute(const std::string& sql)
    {
        char* error = nullptr;
        const int rc = sqlite3_exec(m_db.get(), sql.c_str(), nullptr, nullptr, &error);
        const std::string message = error != nullptr ? error : "";
        sqlite3_free(error);
        ASSERT_EQ(rc, SQLITE_OK) << sql << ": " << message;
    }

    void Insert(const std::vector<std::string>& names)
    {
        for (const std::string& name : names) {
            sqlite3_stmt* raw = nullptr;
            ASSERT_EQ(sqlite3_prepare_v2(m_db.get(), "INSERT INTO Obce (Naz) VALUES (?)", -1, &raw, nullptr),
                      SQLITE_OK);
            const std::unique_ptr<sqlite3_stmt, FinalizeStatement> statement(raw);
            // Binding by size avoids quoting the name in SQL, and SQLITE_TRANSIENT makes SQLite
            // take its own copy.
            sqlite3_bind_text(raw, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
            ASSERT_EQ(sqlite3_step(raw), SQLITE_DONE);
        }
    }

    // The first column of every row, or the error text prefixed with "error: ".
    std::vector<Value> Query(const std::string& sql)
    {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(m_db.get(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
            return {"error: " + std::string(sqlite3_errmsg(m_db.get()))};
        }
        const std::unique_ptr<sqlite3_stmt, FinalizeStatement> statement(raw);
        std::vector<Value> rows;
        int rc = SQLITE_OK;
        while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
            rows.push_back(text != nullptr ? Value(std::string(text, sqlite3_column_bytes(raw, 0))) : std::nullopt);
        }
        // Errors raised inside a function, such as a bad ESCAPE, surface while stepping; rows read
        // so far are then dropped for the message.
        if (rc != SQLITE_DONE) {
            return {"error: " + std::string(sqlite3_errmsg(m_db.get()))};
        }
        return rows;
    }

    // One SELECT of a single expression and the text it must give (nullptr for NULL).
    struct ScalarCase
    {
        const char* expression;
        const char* result;
    };

    void ExpectScalars(std::initializer_list<ScalarCase> cases)
    {
        for (const ScalarCase& c : cases) {
            // Comparing whole lists also proves that exactly one row came back.
            EXPECT_EQ(Query(std::string("SELECT ") + c.expression), Values({c.result})) << c.expression;
        }
    }

    std::unique_ptr<sqlite3, CloseDatabase> m_db;
};

TEST_F(SqliteExtensionTest, TextColumnsSortCzech)
{
    Insert({"izba", "chléb", "hrad", "dům", "čaj", "cukr", "CHLÉB", "dumka", "", "dum", "chata", "Čáp", "čapka"});
    // "ů" differs from "u" only at the second level, so "dům" follows "dum" but still precedes the
    // longer "dumka". "chata" comes after "hrad" because "ch" is a letter after h.
    const auto expected =
        Values({"", "cukr", "čaj", "Čáp", "čapka", "dum", "dům", "dumka", "hrad", "chata", "chléb", "CHLÉB", "izba"});
    EXPECT_EQ(Query("SELECT Naz FROM Obce ORDER BY Naz"), expected);

    // An index on the column is built in the same order, and range conditions follow it.
    Execute("CREATE INDEX ObceNaz ON Obce (Naz)");
    // INDEXED BY makes the statement fail if the index cannot be used, so this cannot pass through
    // a plain table scan. The condition drops the empty name, hence the expected list from its
    // second entry.
    EXPECT_EQ(Query("SELECT Naz FROM Obce INDEXED BY ObceNaz WHERE Naz > '' ORDER BY Naz"),
              std::vector<Value>(expected.begin() + 1, expected.end()));
    EXPECT_EQ(Query("SELECT Naz FROM Obce WHERE Naz > 'hrad' ORDER BY Naz"),
              Values({"chata", "chléb", "CHLÉB", "izba"}));
    // Texts that differ only in case stay apart.
    EXPECT_EQ(Query("SELECT count(DISTINCT Naz) FROM Obce WHERE Naz LIKE 'chléb'"), Values({"2"}));
    // Equality uses the collation too, whose final byte comparison keeps "chléb" out.
    EXPECT_EQ(Query("SELECT Naz FROM Obce WHERE Naz = 'CHLÉB'"), Values({"CHLÉB"}));
}

TEST_F(SqliteExtensionTest, CaseFunctions)
{
    // NULL stays NULL because no result is set. Numbers and blobs are read as text: the bytes c5
    // be are the UTF-8 of "ž".
    ExpectScalars({
        {"upper('žluťoučký kůň')", "ŽLUŤOUČKÝ KŮŇ"},
        {"ucase('žluťoučký kůň')", "ŽLUŤOUČKÝ KŮŇ"},
        {"lower('ŽLUŤOUČKÝ KŮŇ')", "žluťoučký kůň"},
        {"lcase('ŽLUŤOUČKÝ KŮŇ')", "žluťoučký kůň"},
        {"upper(NULL)", nullptr},
        {"lcase(NULL)", nullptr},
        {"upper(12)", "12"},
        {"typeof(upper(12))", "text"},
        {"upper(1.5)", "1.5"},
        {"upper(x'c5be')", "Ž"},
        {"upper('')", ""},
    });
}

TEST_F(SqliteExtensionTest, LikeFindsCzechTextInAnyCase)
{
    Insert({"žluťoučký kůň", "Žlutý", "ČAJ", "čaj", "caj", "Koňak", "100%", "1000", "KOŇAKY"});
    struct Case
    {
        const char* condition;
        std::vector<Value> rows;
    };
    // Folding ignores case but keeps diacritics, so 'čaj' does not find "caj". In '%ŇA_' the
    // underscore takes exactly one character: the k of "Koňak" fits, the "KY" of "KOŇAKY" does
    // not.
    const Case cases[] = {
        {"upper(Naz) LIKE 'ŽLUŤ%'", Values({"žluťoučký kůň"})},
        {"Naz LIKE 'žlu%'", Values({"žluťoučký kůň", "Žlutý"})},
        {"Naz LIKE 'čaj'", Values({"ČAJ", "čaj"})},
        {"Naz NOT LIKE '%a%'", Values({"žluťoučký kůň", "Žlutý", "100%", "1000"})},
        {"Naz LIKE '%ŇA%' ESCAPE '\\'", Values({"Koňak", "KOŇAKY"})},
        {"Naz LIKE '%ŇA_'", Values({"Koňak"})},
        {"Naz LIKE '100\\%' ESCAPE '\\'", Values({"100%"})},
        {"Naz LIKE '100!%' ESCAPE '!'", Values({"100%"})},
        {"Naz LIKE '100%'", Values({"100%", "1000"})},
    };
    for (const Case& c : cases) {
        // Ordering by Id returns rows as inserted, independent of the collation.
        EXPECT_EQ(Query(std::string("SELECT Naz FROM Obce WHERE ") + c.condition + " ORDER BY Id"), c.rows)
            << c.condition;
    }
}

TEST_F(SqliteExtensionTest, LikeNullsAndErrors)
{
    // The function takes the pattern first, the reverse of the operator's order. An escape is one
    // character, not one byte: 'ž' passes with two bytes, 'žž' fails. It is checked before the
    // text, so a bad escape gives an error even when the text is NULL.
    ExpectScalars({
        {"'a' LIKE NULL", nullptr},
        {"NULL LIKE 'a'", nullptr},
        {"'a' LIKE 'a' ESCAPE NULL", nullptr},
        {"like('a', 'A')", "1"},
        {"like('a!%', 'A%', '!')", "1"},
        {"12 LIKE 12", "1"},
        {"'%' LIKE 'ž%' ESCAPE 'ž'", "1"},
        {"'a' LIKE 'a' ESCAPE ''", "error: ESCAPE expression must be a single character"},
        {"'a' LIKE 'a' ESCAPE 'ab'", "error: ESCAPE expression must be a single character"},
        {"'a' LIKE 'a' ESCAPE 'žž'", "error: ESCAPE expression must be a single character"},
        {"NULL LIKE 'a' ESCAPE 'ab'", "error: ESCAPE expression must be a single character"},
    });
}

TEST_F(SqliteExtensionTest, LikeHonoursThePatternLengthLimit)
{
    // The limit counts bytes: 'kůň%' has 1+2+2+1 = 6 and passes, '%%%kůň%' has 3+5+1 = 9 and
    // exceeds 8. It applies to this connection, which the fixture replaces for the next test.
    sqlite3_limit(m_db.get(), SQLITE_LIMIT_LIKE_PATTERN_LENGTH, 8);
    EXPECT_EQ(Query("SELECT 'kůň' LIKE 'kůň%'"), Values({"1"}));
    EXPECT_EQ(Query("SELECT 'kůň' LIKE '%%%kůň%'"), Values({"error: LIKE or GLOB pattern too complex"}));
}

} // namespace ZYR_UNITY_ID
} // namespace
