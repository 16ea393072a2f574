/*
 * Checks how CQelDb sorts code-tree keys into needs and number, date, yes/no and text parameters.
 * SetUp writes the built-in rows under keys unlike those of a seeded database, then LoadTypeKeys
 * reads them, so a right answer can only come through the guids. The tests turn a row's name into
 * its guid and key with Key and ask the classifiers about that key.
 */
#include "app/seed/QelDb.h"
#include "app/seed/tests/SeedTestSupport.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/database/ZyrTableDdl.h"
#include "framework/data/system/RsZyrTypy.h"
#include "framework/platform/tests/support/TestDatabase.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/seed/SeedTypeTables.h"

#include <QHash>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A code tree in which the built-in rows of the resource kinds and parameters have keys counted
// down from 10000, so that no key is a row's position in its table.
class QelDbKindsTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Without a usable database there is nothing to open, and the base SetUp can't end this
        // function itself.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_database.OpenEx(ConnectString());
        CRsZyrTypy types(&m_database);
        Exec(CreateTableStatement(types, IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql));
        // One counter runs through all four tables, so the keys stay unique across them: the first
        // row gets 10000, the second 9999.
        long key = 10000;
        for (auto rows : {ResourceTypeRows(), InvalidTypeRows(), MeansParameterRows(), ResourceParameterRows()}) {
            for (const CSeedType& row : rows) {
                Exec(u"INSERT INTO Typy (nTypu, gTypu) VALUES (%1, '%2')"_s.arg(key).arg(row.guid.toString()));
                // The key falls only after the row is written and noted, so the map and the table
                // hold the same number.
                m_keys.insert(row.guid.toString(), key--);
            }
        }
        // Has to follow the inserts, because the classifiers answer from the keys read at this
        // moment.
        ASSERT_TRUE(m_database.LoadTypeKeys());
    }
    void TearDown() override
    {
        m_database.Close();
        DatabaseTest::TearDown();
    }

    long Key(std::span<const CSeedType> rows, QStringView name) const
    {
        // A guid that was not inserted gives 0, which the tests refuse before they ask about the
        // kind.
        return m_keys.value(FindSeedTypeGuid(rows, name));
    }
    // 1 number, 2 date, 3 yes/no, 0 text: the value kind of a parameter-value field.
    int ValueKind(long key) const
    {
        if (m_database.IsNumberParamType(key))
            return 1;
        if (m_database.IsDateParamType(key))
            return 2;
        return m_database.IsYesNoParamType(key) ? 3 : 0;
    }

    CQelDb m_database;
    QHash<QString, long> m_keys;
};

TEST_P(QelDbKindsTest, KindsAreClassifiedByTheKeysOfTheirGuids)
{
    // A case names its row by table and name, because a name alone is ambiguous: "Obvod [cm]" is a
    // number among the resource parameters but has no value kind among the means parameters.
    struct Case
    {
        std::span<const CSeedType> (*rows)();
        QString name;
        bool need;
        int valueKind;
        bool text;
    };
    const Case cases[] = {
        {ResourceTypeRows, u"Elektrická energie ze sítě"_s, true, 0, false},
        {ResourceTypeRows, u"Oleje"_s, false, 0, false},
        {ResourceTypeRows, u"Potraviny"_s, false, 0, false},
        {ResourceParameterRows, u"Stav tachometru"_s, false, 1, false},
        {ResourceParameterRows, u"V evidenci ode dne"_s, false, 2, false},
        {ResourceParameterRows, u"Je v celním skladu"_s, false, 3, false},
        {ResourceParameterRows, u"Obvod [cm]"_s, false, 1, false},
        {MeansParameterRows, u"Obvod [cm]"_s, false, 0, false},
        {MeansParameterRows, u"Palivo [druh]"_s, false, 0, true},
        {InvalidTypeRows, u"Cenový index"_s, false, 1, false},
        {ResourceParameterRows, u"Barva"_s, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const long key = Key(c.rows(), c.name);
        // Guards against a misspelt name, whose key 0 would itself count as a need.
        ASSERT_GT(key, 0);
        EXPECT_EQ(m_database.IsNeedKind(key), c.need);
        EXPECT_EQ(ValueKind(key), c.valueKind);
        EXPECT_EQ(m_database.IsTextParamType(key), c.text);
    }
    // A means row without a kind reads "Potřeba".
    EXPECT_TRUE(m_database.IsNeedKind(0));
    EXPECT_TRUE(m_database.IsNeedKind(kPseudoNullLong));
    EXPECT_EQ(ValueKind(0), 0);
}

TEST_P(QelDbKindsTest, AnswersFollowARowThatGotAnotherKeyOnceTheKeysAreReloaded)
{
    const long old = Key(ResourceParameterRows(), u"Stav tachometru");
    // Changes the row behind the object's back. 20000 lies above the keys of SetUp, which start at
    // 10000, so it meets no other row.
    Exec(u"UPDATE Typy SET nTypu = 20000 WHERE nTypu = %1"_s.arg(old));
    // Still true: the answers come from the loaded keys, not from a query, until LoadTypeKeys runs
    // again.
    EXPECT_TRUE(m_database.IsNumberParamType(old));
    ASSERT_TRUE(m_database.LoadTypeKeys());
    EXPECT_FALSE(m_database.IsNumberParamType(old));
    EXPECT_TRUE(m_database.IsNumberParamType(20000));
}

ZYR_INSTANTIATE_DATABASE_TESTS(QelDbKindsTest);

} // namespace ZYR_UNITY_ID
} // namespace
