/*
 * Checks the rows that describe a database in its system table, the code list's keys and the
 * global context of the application. Opening a database through an application made by ProductApp
 * fills in the missing system rows and then compares the stored name and version with the
 * application's own. A refusal is seen as a false result with one message in m_messages. The other
 * tests read and change values through the system recordset, load type keys, and use the global
 * context without a database.
 */
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrStrings.h"
#include "framework/data/database/ZyrTableDdl.h"
#include "framework/data/system/RsZyrSys.h"
#include "framework/data/system/RsZyrTypy.h"
#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/platform/values/UserLocale.h"
#include "framework/util/ZyrBaseApp.h"

#include <QRegularExpression>
#include <clocale>

namespace {
namespace ZYR_UNITY_ID {

class ZyrSystemTableTest : public ZyrDataTest
{
protected:
    // The system table and the code list that the checks after an open read.
    void CreateSystemTable()
    {
        // The tables are created from the recordsets' own column declarations, so the test keeps
        // no second description of them.
        CreateTable(CRsZyrSys(&ZyrDb()));
        CreateTable(CRsZyrTypy(&ZyrDb()));
    }
    QStringList SystemRows()
    {
        return Rows(QStringLiteral("SELECT nZyrSys, NazZyrSys, HodnZyrSys FROM ZyrSys ORDER BY nZyrSys"));
    }
    QString NodeGuid()
    {
        const QStringList rows = Rows(QStringLiteral("SELECT HodnZyrSys FROM ZyrSys WHERE nZyrSys = 100001"));
        // No row and several rows both give an empty string, so a missing or doubled identifier
        // fails the checks of its form and length.
        return rows.size() == 1 ? rows[0] : QString();
    }
};

TEST_P(ZyrSystemTableTest, OpeningAnEmptySystemTableCreatesItsRowsOnceWithAStableNodeGuid)
{
    CreateSystemTable();
    QString guid;
    // Each round opens with a new application. The first finds an empty table and creates the
    // rows; the second must find them and add or change nothing.
    for (int open = 1; open <= 2; ++open) {
        SCOPED_TRACE(open);
        std::unique_ptr<CTestDataApp> app = ProductApp();
        ASSERT_TRUE(app->GetCore()->OpenDatabase());
        EXPECT_TRUE(app->m_messages.m_messages.empty());
        EXPECT_TRUE(app->GetCore()->GetParamGlobal()->IsInitialized());
        EXPECT_EQ(app->GetCore()->GetParamGlobal()->GetOwnerCore(), app->GetCore());
        const QStringList rows = SystemRows();
        ASSERT_EQ(rows.size(), 4);
        EXPECT_EQ(rows.mid(0, 3),
                  QStringList({"1|Jméno databáze|Qel", "2|Verze databáze|8.30", "3|Je databáze inicializována|N"}));
        EXPECT_TRUE(rows[3].startsWith(QStringLiteral("100001|Identifikátor uzlu|")));
        // Remembered in the first round only, so the comparison below means something in the
        // second: the identifier must not be made anew at each open.
        if (open == 1)
            guid = NodeGuid();
        EXPECT_EQ(NodeGuid(), guid);
    }
    // Groups of 8, 4, 4, 4 and 12 capital hexadecimal digits with four hyphens, 36 characters in
    // all. This also rules out the empty string that NodeGuid gives when there is no single row.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$")).match(guid).hasMatch())
        << guid.toStdString();

    // A row that went missing is created again; the others stay as they are.
    Exec(QStringLiteral("UPDATE ZyrSys SET HodnZyrSys = 'A' WHERE nZyrSys = 3"));
    // Row 3 now differs from its initial N, so writing all the rows anew would show as well. Only
    // the deleted row may be created, with an identifier other than the first.
    Exec(QStringLiteral("DELETE FROM ZyrSys WHERE nZyrSys = 100001"));
    std::unique_ptr<CTestDataApp> app = ProductApp();
    ASSERT_TRUE(app->GetCore()->OpenDatabase());
    EXPECT_EQ(SystemRows()[2], QStringLiteral("3|Je databáze inicializována|A"));
    EXPECT_EQ(NodeGuid().size(), 36);
    EXPECT_NE(NodeGuid(), guid);
}

TEST_P(ZyrSystemTableTest, ADatabaseOfAnotherNameOrVersionIsRefused)
{
    CreateSystemTable();
    struct Case
    {
        const char* title;
        const char* name;
        const char* version;
        EZyrMessage kind;
        QString message;
    };
    // The name is compared with regard to case, so "qel" is not "Qel". A name that was never
    // written is a different situation from a wrong one: it gives a warning about the right to
    // write instead of the comparison of names.
    const std::vector<Case> cases = {
        {"the name in lower case", "qel", "8.30", EZyrMessage::Plain,
         QStringLiteral("Nesouhlasí jméno vyžadované a použité databáze !\n\nVyžadovaná databáze : \"Qel\"\n"
                        "Použitá databáze : \"qel\"")},
        {"an older version", "Qel", "8.20", EZyrMessage::Plain,
         QStringLiteral("Nesouhlasí verze vyžadované a použité databáze !\n\nVyžadovaná verze databáze : \"8.30\"\n"
                        "Použitá verze databáze :  \"8.20\"")},
        {"no name written", "", "8.30", EZyrMessage::Warning,
         QStringLiteral("Nepodařilo se zahájit aktualizaci systému QELZYR,\n"
                        "protože do databáze nemáte povoleno právo zápisu !")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Exec(QStringLiteral("DELETE FROM ZyrSys"));
        // The empty name of the last case is stored as NULL, not as an empty text.
        Exec(QStringLiteral("INSERT INTO ZyrSys (nZyrSys, NazZyrSys, HodnZyrSys) VALUES (1, 'Jméno databáze', %1)")
                 .arg(*c.name ? QStringLiteral("'%1'").arg(QString::fromUtf8(c.name)) : QStringLiteral("NULL")));
        Exec(QStringLiteral("INSERT INTO ZyrSys (nZyrSys, NazZyrSys, HodnZyrSys) VALUES (2, 'Verze databáze', '%1')")
                 .arg(QString::fromUtf8(c.version)));
        std::unique_ptr<CTestDataApp> app = ProductApp();
        EXPECT_FALSE(app->GetCore()->OpenDatabase());
        EXPECT_FALSE(app->GetCore()->GetParamGlobal()->IsInitialized());
        // Exactly one message: a refused open must not go on to report further reasons. The ASSERT
        // also guards the access to the first element below.
        ASSERT_EQ(app->m_messages.m_messages.size(), 1u);
        EXPECT_EQ(app->m_messages.m_messages[0].first, c.kind);
        EXPECT_EQ(app->m_messages.m_messages[0].second, c.message);
    }
}

// A product that registers no tables, so that the system table is not created.
class CQelDbWithoutRegistry : public CTestQelDb
{
public:
    void RegisterTables() override {}
};

TEST_P(ZyrSystemTableTest, ADatabaseWithoutTheSystemTableIsNotTheApplications)
{
    // The function passed in makes the database object, so this application gets the one that
    // registers nothing and its open finds no system table.
    std::unique_ptr<CTestDataApp> app = ProductApp([] { return std::make_unique<CQelDbWithoutRegistry>(); });
    EXPECT_FALSE(app->GetCore()->OpenDatabase());
    ASSERT_EQ(app->m_messages.m_messages.size(), 1u);
    EXPECT_EQ(
        app->m_messages.m_messages[0].second,
        ZyrFormatString(kStrNotApplicationDatabase, app->GetCore()->GetConnectionName(), QStringLiteral("ZyrSys")));
    EXPECT_TRUE(app->m_messages.m_messages[0].second.endsWith(QStringLiteral("Nelze otevřít tabulku \"ZyrSys\"  !")));

    // With the framework's empty name and version nothing is checked.
    App().m_messages.m_messages.clear();
    // This test never creates the system table, so a true result shows that the check did not look
    // for it.
    EXPECT_TRUE(ZyrDb().CheckSystemTable());
    EXPECT_TRUE(App().m_messages.m_messages.empty());
}

TEST_P(ZyrSystemTableTest, ValuesAreReadAndChangedButNeverInsertedByTheirSetter)
{
    CreateSystemTable();
    Exec(QStringLiteral(
        "INSERT INTO ZyrSys (nZyrSys, NazZyrSys, HodnZyrSys) VALUES (3, 'Je databáze inicializována', 'N')"));
    // This is the application's own recordset, used by reference. GetValue and SetValue open it
    // for themselves and leave it closed again, as the IsOpen check confirms.
    CRsZyrSys& system = *App().GetCore()->GetSysRecordset();
    EXPECT_EQ(system.GetValue(3), QStringLiteral("N"));
    EXPECT_TRUE(system.SetValue(3, QStringLiteral("A")));
    EXPECT_EQ(system.GetValue(3), QStringLiteral("A"));
    EXPECT_FALSE(system.IsOpen());
    // A key with no row makes SetValue return false and insert nothing; GetValue then answers with
    // an empty string instead of failing.
    EXPECT_FALSE(system.SetValue(100001, QStringLiteral("X")));
    EXPECT_EQ(system.GetValue(100001), QString());
    EXPECT_EQ(SystemRows(), QStringList({"3|Je databáze inicializována|A"}));
}

TEST_P(ZyrSystemTableTest, TheCodeListKeysFollowTheTypyRowsAtEveryLoad)
{
    CreateSystemTable();
    // Loading from an empty code list succeeds, and a code that is not in it has the key 0.
    EXPECT_TRUE(ZyrDb().LoadTypeKeys());
    EXPECT_EQ(ZyrDb().GetTypeKey(QStringLiteral("G-T1")), 0);

    Exec(QStringLiteral("INSERT INTO Typy VALUES (5, 'G-T5', NULL)"));
    CRsZyrTypy rs(&ZyrDb());
    rs.InitializeWithoutLookups();
    // Opened without rows, as it is needed only to add one. Key 5 is already taken by the row
    // inserted above, so the new row gets 6.
    ASSERT_TRUE(rs.OpenEmpty());
    rs.AddNew();
    rs.m_nTypuVys = 5;
    ASSERT_TRUE(rs.Update()); // an empty GUID gets a new one, the key the next one
    EXPECT_EQ(rs.m_nTypu, 6);
    EXPECT_EQ(rs.m_gTypu.size(), 36);
    Exec(QStringLiteral("INSERT INTO Typy VALUES (7, 'G-T7', 5)"));
    // The rows were added after the last load, so finding all three codes below shows that this
    // check loads the keys too.
    EXPECT_TRUE(ZyrDb().CheckTypeKeys());
    EXPECT_EQ(ZyrDb().GetTypeKey(rs.m_gTypu), 6);
    EXPECT_EQ(ZyrDb().GetTypeKey(QStringLiteral("G-T5")), 5);
    EXPECT_EQ(ZyrDb().GetTypeKey(QStringLiteral("G-T7")), 7);
    // The codes are compared with regard to case: "g-t7" is unknown although "G-T7" has the key 7.
    EXPECT_EQ(ZyrDb().GetTypeKey(QStringLiteral("g-t7")), 0);

    Exec(QStringLiteral("DELETE FROM Typy WHERE nTypu = 7"));
    // A load replaces the keys instead of adding to them, so the code of the deleted row goes back
    // to 0.
    ZyrDb().LoadTypeKeys();
    EXPECT_EQ(ZyrDb().GetTypeKey(QStringLiteral("G-T7")), 0);
}

// A global context whose series the test gives.
class CTestParam : public CZyrParamGlobal
{
public:
    void AddSeries(long value, long firstKey, long secondKey)
    {
        m_identifierSeries.push_back(std::make_unique<CZyrIdeRady>(value, firstKey, secondKey));
    }
    void AddRecord() { m_identifierRecordsA.emplace(1, std::make_unique<CZyrIdeRec>()); }
    // Counts both caches together: two series and one record make the 3 expected below, and 0
    // shows that neither was left out of the clearing.
    size_t Cached() const { return m_identifierSeries.size() + m_identifierRecordsA.size(); }
};

TEST(ZyrParamGlobal, CachesAreClearedOnlyWhenInitialisedAndRememberedValuesStay)
{
    CTestParam param;
    param.AddSeries(5, 1, 2);
    param.AddSeries(6, 1, 2);
    param.AddRecord();
    // Both series have the keys 1 and 2, and the one added first answers. The order of the keys
    // matters, so asking for 2 and 1 finds nothing and gives 0.
    EXPECT_EQ(param.GetSeriesValue(1, 2), 5);
    EXPECT_EQ(param.GetSeriesValue(2, 1), 0);
    // Before Initialize, Clear returns false and must leave the caches as they are.
    EXPECT_FALSE(param.Clear());
    EXPECT_EQ(param.Cached(), 3u);

    param.SetRememberedValue(1234, 1001, QStringLiteral("Novák"));
    // A second value under the same pair of keys replaces the first.
    param.SetRememberedValue(1234, 1001, QStringLiteral("Svoboda"));
    EXPECT_TRUE(param.Initialize());
    EXPECT_TRUE(param.Clear());
    EXPECT_EQ(param.Cached(), 0u);
    EXPECT_FALSE(param.IsInitialized());
    EXPECT_TRUE(param.Initialize());
    EXPECT_EQ(param.GetRememberedValue(1234, 1001), QStringLiteral("Svoboda"));
    // Written one after the other, 123 and 41001 give the same digits as 1234 and 1001, namely
    // 12341001. The two numbers must be kept apart in the key, or this would return "Svoboda".
    EXPECT_EQ(param.GetRememberedValue(123, 41001), QString());
    EXPECT_EQ(param.GetOwnNode(), 0);
    EXPECT_TRUE(param.GetOwnNodeGuid().isEmpty());
}

class CDecimalCommaApp : public CZyrBaseApp
{
public:
    bool UsesDecimalComma() const override { return true; }
};

TEST(ZyrParamGlobal, TheCurrencySymbolComesFromTheEditionOrTheUsersSettings)
{
    // Copied into a string, because a later setlocale call may overwrite the buffer that the
    // pointer refers to.
    const std::string before = setlocale(LC_ALL, nullptr);
    CZyrParamGlobal param;
    {
        CUserLocaleScope german(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(param.GetCurrencySymbol(), QStringLiteral("€"));
        // Merely having this application alive changes the answer from € to Kč, although the
        // German settings are still in force. Both objects end with the block, so the line after
        // it depends on the user's settings again.
        CDecimalCommaApp app;
        EXPECT_EQ(param.GetCurrencySymbol(), QStringLiteral("Kč"));
    }
    EXPECT_EQ(param.GetCurrencySymbol(), QStringLiteral("Kč")); // the user's Czech settings
    // Finding the symbol must not leave the C locale of the whole process changed.
    EXPECT_EQ(setlocale(LC_ALL, nullptr), before);
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrSystemTableTest);

} // namespace ZYR_UNITY_ID
} // namespace
