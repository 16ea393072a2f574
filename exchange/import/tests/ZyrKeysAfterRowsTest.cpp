/*
 * Checks that an import which fills an empty table faster, by taking keys and indexes off for the
 * rows, leaves the schema as it was and still finds a reference to a missing row. The usual path
 * is to note Keys(), run an import or CZyrKeysAfterRows directly, and compare Keys() and the rows
 * afterwards. On PostgreSQL the foreign keys come off and other sessions can stand in the way;
 * SQLite keeps its foreign keys on, so the tests of locks, log and statistics are skipped there.
 */
#include "exchange/import/ZyrKeysAfterRows.h"

#include "exchange/import/tests/ImportWriteFixture.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/odbc/OdbcStatement.h"

#include <QFile>
#include <barrier>
#include <gtest/gtest.h>
#include <thread>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The sender's key 7 stands for the node with this GUID, which has key 2 in kRestoreNodes; the
// rows below refer to it by 7.
const QString kNodes = u"<Table Name=\"Uzle\"><Row><nUzlu>7</nUzlu><gUzlu>66666666-7777-8888-9999-AAAAAAAAAAAA</gUzlu>"
                       "</Row></Table>"_s;
// Group SK3 as the sender numbers it (33) and a member of it: the members' table is empty before.
const QString kGroupAndMember =
    u"<Table Name=\"ImpSkup\"><Row><nImpSkup>33</nImpSkup><gImpSkup>SK3</gImpSkup><nUzlu>7</nUzlu></Row></Table>"
    "<Table Name=\"ImpClen\"><Row><nImpClen>9</nImpClen><gImpClen>NC</gImpClen><nUzlu>7</nUzlu>"
    "<nImpSkup>33</nImpSkup></Row></Table>"_s;

// After the members' rows a hook writes one more that refers to no group.
class CDanglingRowImport : public CZyrXmlImport
{
protected:
    // The row goes in through the importer's own connection and so belongs to the import's
    // transaction. No group has key 999, and the rollback has to remove this row with the others.
    void AfterImportTable(const QString& table) override
    {
        if (table == u"ImpClen"_s)
            GetDatabase()->ExecuteSQL(
                u"INSERT INTO ImpClen (nImpClen, gImpClen, nUzlu, nImpSkup) VALUES (99, 'BAD', 2, 999)"_s);
        CZyrXmlImport::AfterImportTable(table);
    }
};

// A transfer type that takes rows without GUID; after the members' rows it reads the names of
// their table's indexes through its own connection.
class CNoGidImport : public CZyrXmlImport
{
public:
    QStringList m_indexes;

protected:
    void InitTransferType() override { m_bEmptyGidAllowed = true; }
    void AfterImportTable(const QString& table) override
    {
        // At this moment the rows are written but the import has not finished. Changes of the
        // schema that are not committed yet can be seen through this connection only.
        if (table == u"ImpClen"_s) {
            COdbcStatement statement(*GetDatabase());
            // PostgreSQL folds names without quotes to lower case, so its catalog knows the table
            // as impclen; SQLite keeps the spelling of the definition.
            statement.Prepare(GetDatabase()->IsPostgreSql()
                                  ? u"SELECT indexname FROM pg_indexes WHERE tablename = 'impclen' ORDER BY 1"_s
                                  : u"SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'ImpClen' "
                                    "ORDER BY 1"_s);
            statement.Execute();
            while (statement.Fetch())
                m_indexes << statement.GetText(0).value_or(QString());
            // The cursor is closed before the base class goes on with the same connection.
            statement.CloseCursor();
        }
        CZyrXmlImport::AfterImportTable(table);
    }
};

class ZyrKeysAfterRowsTest : public ImportWriteTest
{
protected:
    void SetUp() override
    {
        ImportWriteTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Jan and Eva go, so that ImpClen starts empty, the state these tests are about. The three
        // groups stay and can be referred to.
        Exec(u"DELETE FROM ImpClen"_s);
    }

    // Every foreign key and index of the database with its definition.
    QStringList Keys()
    {
        // The definitions are read along with the names, so a key or index that came back with
        // other columns or another rule would show up as a difference.
        if (IsSqlite())
            return Rows(u"SELECT m.name, k.\"from\", k.\"table\", k.\"to\" FROM sqlite_master m, "
                        "pragma_foreign_key_list(m.name) k WHERE m.type = 'table' ORDER BY 1, 2"_s) +
                   Rows(u"SELECT name, sql FROM sqlite_master WHERE type = 'index' ORDER BY 1"_s);
        return Rows(u"SELECT conrelid::regclass::text, conname, pg_get_constraintdef(oid) FROM pg_constraint WHERE "
                    "contype = 'f' ORDER BY 1, 2"_s) +
               Rows(u"SELECT tablename, indexname, indexdef FROM pg_indexes WHERE schemaname = current_schema() "
                    "ORDER BY 1, 2"_s);
    }
};

TEST_P(ZyrKeysAfterRowsTest, ATableFilledFromEmptyKeepsEveryKeyAndItsChecks)
{
    const QStringList keys = Keys();
    // Without any key the comparison after the import would pass and prove nothing.
    ASSERT_FALSE(keys.isEmpty());
    // The defaults describe an import that leaves no member and the three groups, so a case names
    // just what differs from that.
    struct CCase
    {
        const char* name;
        QString tables;
        QString deleted{};
        bool dangling = false;
        QString thrown{};
        QStringList members{};
        QStringList groups{u"SK1"_s, u"SK2"_s, u"SK3"_s};
        QStringList messages{};
    };
    // The sender's group 33 has the GUID SK3, which is key 3 here, so the new member is stored as
    // "NC|3". In the second case SK3 cannot be deleted while NC refers to it: a message results,
    // but the import is committed. The other two throw and leave no member. The value "1,5" has a
    // decimal comma and stands in a table after the members, so it fails when their rows are
    // already written.
    const std::vector<CCase> cases = {
        {.name = "the rows are written under their local references",
         .tables = kNodes + kGroupAndMember,
         .members = {u"NC|3"_s}},
        {.name = "a deletion of a row that a new row refers to is reported and the import goes on",
         .tables = kNodes + kGroupAndMember,
         .deleted = Table(u"ImpSkup"_s, u"<g>SK3</g>"_s),
         .members = {u"NC|3"_s},
         .messages = {u"Záznam 'SK3' tabulky 'ImpSkup' se nepodařilo smazat: "_s}},
        {.name = "a row that refers to no row fails the import by both tables and nothing stays",
         .tables = kNodes + kGroupAndMember,
         .dangling = true,
         .thrown = u"Záznam tabulky 'ImpClen' odkazuje na neexistující záznam tabulky 'ImpSkup' !"_s},
        {.name = "a failure after the rows leaves nothing of them",
         .tables = kNodes + kGroupAndMember +
                   u"<Table Name=\"ExpHodn\"><Row><nExpHodn>5</nExpHodn><gExpHodn>H1</gExpHodn><RealHodn>1,5"
                   "</RealHodn></Row></Table>"_s,
         .thrown = u"Hodnotu '1,5' pole 'RealHodn' tabulky 'ExpHodn' nelze převést na číslo !"_s},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CZyrXmlImport> importer =
            c.dangling ? std::make_unique<CDanglingRowImport>() : std::make_unique<CZyrXmlImport>();
        const QString thrown = Run(*importer, File(c.tables, c.deleted));
        if (c.thrown.isEmpty())
            EXPECT_EQ(thrown, QString());
        else
            EXPECT_TRUE(thrown.contains(c.thrown)) << thrown.toStdString();
        EXPECT_EQ(Rows(u"SELECT gImpClen, nImpSkup FROM ImpClen ORDER BY gImpClen"_s), c.members);
        EXPECT_EQ(Rows(u"SELECT gImpSkup FROM ImpSkup ORDER BY gImpSkup"_s), c.groups);
        ExpectMessages(*importer, c.messages);
        // This holds after a failure too: the rollback has to bring back the keys together with
        // the old rows.
        EXPECT_EQ(Keys(), keys);
        // A case that was committed leaves NC behind, so the fixture is set up anew to let the
        // next one start from an empty table. The framework's own TearDown then ends the last of
        // these set-ups.
        TearDown();
        SetUp();
    }
}

TEST_P(ZyrKeysAfterRowsTest, AFileFoundCompleteStaysKnownAsCompleteOnceItsIndexesAreBuiltAgain)
{
    if (!IsSqlite())
        GTEST_SKIP() << "the mark of a complete schema is the embedded file's";
    CZyrDatabase& database = *m_pCommand->GetDatabase();
    // The first call makes sure that the file carries its mark, so that a later change of the mark
    // can be put down to the import.
    ASSERT_TRUE(database.CreateMissingTables());
    const QStringList stamped = Rows(u"PRAGMA user_version"_s);
    const QStringList keys = Keys();
    CZyrXmlImport importer;
    EXPECT_EQ(Run(importer, File(kNodes + kGroupAndMember)), QString());
    EXPECT_EQ(Keys(), keys);
    // The indexes built again moved the file's schema version on, and its mark with it: the next
    // open finds the file complete as it stands and leaves the mark.
    const QStringList marked = Rows(u"PRAGMA user_version"_s);
    // The changed number also proves that the indexes really were built again; otherwise the last
    // comparison would show nothing.
    EXPECT_NE(marked, stamped);
    ASSERT_TRUE(database.CreateMissingTables());
    EXPECT_EQ(Rows(u"PRAGMA user_version"_s), marked);
}

TEST_P(ZyrKeysAfterRowsTest, AnotherSessionOnTheTablesLetsTheImportCheckRowByRow)
{
    if (IsSqlite())
        GTEST_SKIP() << "the embedded file has no locks of single tables";
    const QStringList keys = Keys();
    std::unique_ptr<CZyrDatabase> other = OtherConnection();
    // LOCK TABLE works just inside a transaction, and the lock lasts until its end.
    ASSERT_TRUE(other->BeginTrans());
    // This is the weakest lock of a table: others can still read and write rows, but taking off a
    // foreign key needs an exclusive lock and cannot have it.
    other->ExecuteSQL(u"LOCK TABLE ImpSkup IN ACCESS SHARE MODE"_s);
    CZyrXmlImport importer;
    // The lock is released after this call by the same thread, so an import that waited for it
    // would never return. It has to give up quickly and write with its keys on.
    EXPECT_EQ(Run(importer, File(kNodes + kGroupAndMember)), QString());
    other->Rollback();
    EXPECT_EQ(Rows(u"SELECT gImpClen, nImpSkup FROM ImpClen ORDER BY gImpClen"_s), QStringList{u"NC|3"_s});
    EXPECT_EQ(Keys(), keys);
}

TEST_P(ZyrKeysAfterRowsTest, TwoImportsTogetherTakeOffOnlyTheKeysThatAreThereOnceTheyHoldTheTables)
{
    if (IsSqlite())
        GTEST_SKIP() << "the embedded file keeps its keys on for the rows";
    const QStringList keys = Keys();
    // The log is read at the end, so it must hold no lines from before this test.
    QFile::remove(Product().LogPath());
    // Each round both sessions begin at once: one takes the keys off and puts them back, built anew, while the
    // other looks at them; whichever loses the race keeps its keys, and neither names a key that is gone.
    constexpr int kRounds = 40;
    std::unique_ptr<CZyrDatabase> sessions[] = {OtherConnection(), OtherConnection()};
    // Both threads wait here at the start of each round. The wait stands outside the try block, so
    // a session that failed still arrives for the next round and the other is not left waiting.
    std::barrier start(2);
    // Each session writes to its own list, and both are read after the join, so no lock is needed.
    QStringList failures[2];
    const auto run = [&](int session) {
        CZyrDatabase& database = *sessions[session];
        for (int round = 0; round < kRounds; ++round) {
            start.arrive_and_wait();
            try {
                // A transaction that does not begin or commit gives false; turning that into an
                // exception puts it into the same list as the errors of the statements.
                if (!database.BeginTrans())
                    throw CDBException(SqlReturn::Error, u"25000"_s, 0, u"no transaction"_s);
                {
                    // The keys come off in the constructor and are put back by Restore, and the
                    // object is gone before the commit, so other sessions never see the tables
                    // without their keys.
                    CZyrKeysAfterRows off(database, {u"ImpClen"_s, u"ImpSkup"_s}, true);
                    off.Restore();
                }
                if (!database.CommitTrans())
                    throw CDBException(SqlReturn::Error, u"25000"_s, 0, u"the transaction was lost"_s);
            } catch (const CDBException& e) {
                failures[session] << e.m_strError;
                // The rollback frees the locks for the other session and lets this one begin its
                // next round afresh.
                database.Rollback();
            }
        }
    };
    // Session 1 runs on a thread of its own and session 0 on the test's thread. The join comes
    // before the shared variables go out of scope.
    std::thread other(run, 1);
    run(0);
    other.join();
    EXPECT_EQ(failures[0] + failures[1], QStringList());
    QFile log(Product().LogPath());
    // A log that cannot be opened counts as empty: these checks look for lines that must not be
    // there.
    const QString logged = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    // A session that found the tables locked says so in Czech and keeps its keys; nothing may fail.
    for (const QString& line : logged.split(u'\n', Qt::SkipEmptyParts))
        EXPECT_FALSE(line.contains(u"ERROR"_s)) << line.toStdString();
    // These are the server's words for a key that the other session had removed in the meantime.
    EXPECT_FALSE(logged.contains(u"does not exist"_s)) << logged.toStdString();
    EXPECT_EQ(Keys(), keys);
}

// A second import in a transaction that has written rows under checks deferred to its commit: the server alters none
// of the tables whose checks are pending, so the import keeps their keys and says so in Czech, never in the server's
// words, and its rows are checked one by one.
TEST_P(ZyrKeysAfterRowsTest, TablesTheTransactionWroteBeforeKeepTheirKeysAndTheLogSaysSoInCzech)
{
    if (IsSqlite())
        GTEST_SKIP() << "the embedded file keeps its keys on for the rows";
    const QStringList keys = Keys();
    QFile::remove(Product().LogPath());
    ASSERT_TRUE(ZyrDb().BeginTrans());
    // From here on a foreign key is checked at the commit, so the insert that follows leaves a
    // check pending on ImpSkup.
    ZyrDb().DeferForeignKeysToCommit();
    ZyrDb().ExecuteSQL(u"INSERT INTO ImpSkup (nImpSkup, gImpSkup, nUzlu) VALUES (77, 'SK77', 2)"_s);
    {
        CZyrKeysAfterRows off(ZyrDb(), {u"ImpClen"_s, u"ImpSkup"_s}, true);
        EXPECT_EQ(Keys(), keys) << "every key stays on";
        // The member refers to group 77, which this same transaction wrote, so its reference holds
        // when the commit checks it.
        ZyrDb().ExecuteSQL(u"INSERT INTO ImpClen (nImpClen, gImpClen, nUzlu, nImpSkup) VALUES (78, 'NC78', 2, 77)"_s);
        off.Restore();
    }
    // The commit is where the deferred checks run, so its success shows that both rows are
    // accepted.
    EXPECT_TRUE(ZyrDb().CommitTrans());
    EXPECT_EQ(Rows(u"SELECT gImpClen FROM ImpClen"_s), QStringList{u"NC78"_s});
    EXPECT_EQ(Keys(), keys);
    QFile log(Product().LogPath());
    const QString logged = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    EXPECT_FALSE(logged.contains(u"ERROR"_s)) << logged.toStdString();
    // The tables are named in lower case, as the server knows them, and in the order they were
    // given.
    EXPECT_TRUE(logged.contains(u"Import ponechal klíče tabulek impclen, impskup zapnuté, protože do nich tato "
                                "transakce již zapsala."_s))
        << logged.toStdString();
}

TEST_P(ZyrKeysAfterRowsTest, AnImportOfRowsWithoutGuidKeepsTheIndexesItLooksThemUpBy)
{
    // The names are read before the import with the same query and order as in the hook, so the
    // two lists can be compared directly.
    const QStringList indexes = Rows(IsSqlite() ? u"SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name "
                                                  "= 'ImpClen' ORDER BY 1"_s
                                                : u"SELECT indexname FROM pg_indexes WHERE tablename = 'impclen' "
                                                  "ORDER BY 1"_s);
    ASSERT_GT(indexes.size(), 1);
    CNoGidImport importer;
    // The rows of this file do have GUIDs: permission to take rows without one is enough to keep
    // the indexes.
    EXPECT_EQ(Run(importer, File(kNodes + kGroupAndMember)), QString());
    EXPECT_EQ(importer.m_indexes, indexes);
    EXPECT_EQ(Rows(u"SELECT gImpClen, nImpSkup FROM ImpClen ORDER BY gImpClen"_s), QStringList{u"NC|3"_s});
}

TEST_P(ZyrKeysAfterRowsTest, AFilledTableHasStatisticsOfJustTheColumnsItsKeysJoinBy)
{
    if (IsSqlite())
        GTEST_SKIP() << "the embedded file keeps its keys on for the rows";
    const QString statistics = u"SELECT attname FROM pg_stats WHERE schemaname = current_schema() AND tablename = "
                               "'impclen' ORDER BY 1"_s;
    // pg_stats lists a column only once it has been analysed, so an empty list here means that
    // whatever appears later comes from the import.
    ASSERT_EQ(Rows(statistics), QStringList());
    // The expected columns are taken from the catalog: conkey holds the column numbers of each
    // foreign key of ImpClen. A column used by several keys is named once.
    const QStringList joined = Rows(u"SELECT DISTINCT a.attname FROM pg_constraint c JOIN pg_attribute a ON "
                                    "a.attrelid = c.conrelid AND a.attnum = ANY (c.conkey) WHERE c.contype = 'f' AND "
                                    "c.conrelid = 'impclen'::regclass ORDER BY 1"_s);
    ASSERT_FALSE(joined.isEmpty());
    CZyrXmlImport importer;
    EXPECT_EQ(Run(importer, File(kNodes + kGroupAndMember)), QString());
    // Statistics of the other columns (text in the Czech collation) would only cost time here.
    EXPECT_EQ(Rows(statistics), joined);
}

// The tests above take the database as a parameter and run just for the databases that this line
// supplies; IsSqlite tells them which one they have.
ZYR_INSTANTIATE_DATABASE_TESTS(ZyrKeysAfterRowsTest);

} // namespace ZYR_UNITY_ID
} // namespace
