#include "framework/data/errors/ZyrDbErrorText.h"

#include "framework/data/ZyrStrings.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/testkit/ZyrDataTestSupport.h"

#include <QFile>

namespace {
namespace ZYR_UNITY_ID {

// A unit with a unique code, and the people whose unit it is.
class CRsErrUnit : public CZyrDynCreate<CRsErrUnit>
{
public:
    explicit CRsErrUnit(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("ErrUnit"));
        AddKeyColumn(QStringLiteral("nErrUnit"), &m_nErrUnit);
        AddColumn(QStringLiteral("KodErrUnit"), &m_strKodErrUnit, 10);
    }
    void DefineUniqueKey() override { AddUniqueText(&m_strKodErrUnit, QStringLiteral("KodErrUnit")); }
    long m_nErrUnit = 0;
    QString m_strKodErrUnit;
};

class CRsErrPerson : public CZyrDynCreate<CRsErrPerson>
{
public:
    explicit CRsErrPerson(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("ErrPerson"));
        AddKeyColumn(QStringLiteral("nErrPerson"), &m_nErrPerson);
        AddColumn(QStringLiteral("nErrUnit"), &m_nErrUnit);
        AddLookup(&m_nErrUnit, QStringLiteral("nErrUnit"), std::make_unique<CRsErrUnit>(pDatabase));
    }
    long m_nErrPerson = 0;
    long m_nErrUnit = 0;
};

class CErrDb : public CZyrDatabase
{
public:
    void RegisterTables() override
    {
        CZyrDatabase::RegisterTables();
        RegisterTable(ZyrRecordsetClassOf<CRsErrUnit>());
        RegisterTable(ZyrRecordsetClassOf<CRsErrPerson>());
    }
};

class ZyrDbErrorTextTest : public ZyrDataTest
{
protected:
    void SetUp() override
    {
        ZyrDataTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_db.OpenEx(ConnectString());
        ASSERT_TRUE(m_db.CreateMissingTables());
        m_db.ExecuteSQL(QStringLiteral("CREATE UNIQUE INDEX UX_ErrUnitCode ON ErrUnit (KodErrUnit)"));
        m_db.ExecuteSQL(QStringLiteral("INSERT INTO ErrUnit VALUES (1, 'U1')"));
        m_db.ExecuteSQL(QStringLiteral("INSERT INTO ErrUnit VALUES (2, 'U2')"));
        m_db.ExecuteSQL(QStringLiteral("INSERT INTO ErrPerson VALUES (1, 1)"));
    }
    void TearDown() override
    {
        m_db.Close();
        ZyrDataTest::TearDown();
    }
    // The exception of the statement; fails the test when it runs through.
    CDBException Failure(CZyrDatabase& db, const QString& sql)
    {
        try {
            db.ExecuteSQL(sql);
        } catch (const CDBException& e) {
            return e;
        }
        ADD_FAILURE() << "accepted: " << sql.toStdString();
        return ZyrDbError(QString());
    }
    QString Log() const
    {
        QFile log(const_cast<ZyrDbErrorTextTest*>(this)->App().LogPath());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
    CErrDb m_db;
};

// The refusal of a delete, as the user is shown it: the program's words in the box, the database's own in its details
// and in the log.
TEST_P(ZyrDbErrorTextTest, DeletingAUsedRowIsRefusedInTheProgramsWordsWithTheDatabasesTextAsItsDetails)
{
    CRsErrUnit unit(&m_db);
    unit.SetKeyFilter(1);
    ASSERT_TRUE(unit.Open());
    ASSERT_FALSE(unit.IsEOF());
    try {
        unit.Delete();
        FAIL() << "a used unit was deleted";
    } catch (const CDBException& e) {
        ZyrShowMessage(EZyrMessage::Warning, ZyrErrorToShow("test", e));
    }
    const CRecordingMessages& boxes = App().m_messages;
    ASSERT_EQ(boxes.m_messages.size(), 1u);
    EXPECT_EQ(boxes.m_messages[0].second, ZyrFormatString(kStrReferencedRow, QStringLiteral("ErrPerson")));
    const QString databaseText =
        IsSqlite() ? QStringLiteral("FOREIGN KEY constraint failed") : QStringLiteral("foreign key");
    EXPECT_TRUE(boxes.m_details.value(0).contains(databaseText, Qt::CaseInsensitive))
        << boxes.m_details.value(0).toStdString();
    EXPECT_TRUE(Log().contains(databaseText, Qt::CaseInsensitive));
    EXPECT_FALSE(Log().contains(QChar(0x1e))) << "the log writes the details as lines";
    EXPECT_EQ(Rows(QStringLiteral("SELECT nErrUnit FROM ErrUnit ORDER BY nErrUnit")), QStringList({"1", "2"}));

    // A unit that nobody uses goes.
    unit.Close();
    unit.SetKeyFilter(2);
    ASSERT_TRUE(unit.Open());
    unit.Delete();
    EXPECT_EQ(Rows(QStringLiteral("SELECT nErrUnit FROM ErrUnit")), QStringList({"1"}));
}

TEST_P(ZyrDbErrorTextTest, FailuresOfTheStatementsAreToldInTheProgramsWords)
{
    struct Case
    {
        const char* title;
        QString sql;
        QString expected;
        // A refused delete repeats its sentence, which names the referring register, before the database's text.
        bool sentenceInDetails = false;
    };
    const Case cases[] = {
        {"a duplicate unique code", QStringLiteral("INSERT INTO ErrUnit VALUES (3, 'U1')"),
         ZyrLoadString(kStrDuplicateKey)},
        {"a duplicate key", QStringLiteral("INSERT INTO ErrUnit VALUES (1, 'U9')"), ZyrLoadString(kStrDuplicateKey)},
        // SQLite does not say which way the reference broke; PostgreSQL does.
        {"a person of a unit that does not exist", QStringLiteral("INSERT INTO ErrPerson VALUES (2, 99)"),
         ZyrLoadString(IsSqlite() ? kStrReferenceBroken : kStrMissingReference)},
        {"a used unit deleted by a statement", QStringLiteral("DELETE FROM ErrUnit WHERE nErrUnit = 1"),
         IsSqlite() ? ZyrLoadString(kStrReferenceBroken)
                    : ZyrFormatString(kStrReferencedRow, QStringLiteral("errperson")),
         !IsSqlite()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const CDBException e = Failure(m_db, c.sql);
        const QString shown = ZyrErrorToShow("test", e);
        EXPECT_EQ(ZyrTextOf(shown), c.expected);
        EXPECT_EQ(ZyrDetailsOf(shown),
                  c.sentenceInDetails ? c.expected + QStringLiteral("\n\n") + e.m_strError : e.m_strError);
    }
    // A failure of no known kind leads with the program's sentence and shows the database's text as the detail.
    const CDBException unknown = Failure(m_db, QStringLiteral("SELECT nothing FROM ErrUnit"));
    EXPECT_EQ(ZyrDbFailureOf(unknown), EZyrDbFailure::Other);
    const QString shown = ZyrErrorToShow("test", unknown);
    EXPECT_EQ(ZyrTextOf(shown), QStringLiteral("Operace se nezdařila !")) << shown.toStdString();
    for (const QString& line : unknown.m_strError.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        EXPECT_TRUE(ZyrDetailsOf(shown).contains(line.trimmed())) << shown.toStdString();
}

TEST_P(ZyrDbErrorTextTest, ARowLockedByAnotherConnectionIsBusy)
{
    std::unique_ptr<CZyrDatabase> other = OtherConnection();
    ASSERT_TRUE(other->BeginTrans());
    other->ExecuteSQL(QStringLiteral("UPDATE ErrUnit SET KodErrUnit = 'X1' WHERE nErrUnit = 1"));
    CDBException e = ZyrDbError(QString());
    if (IsSqlite()) {
        // Without waiting for the other writer.
        m_db.ExecuteSQL(QStringLiteral("PRAGMA busy_timeout = 0"));
        e = Failure(m_db, QStringLiteral("UPDATE ErrUnit SET KodErrUnit = 'Y2' WHERE nErrUnit = 2"));
    } else {
        ASSERT_TRUE(m_db.BeginTrans());
        e = Failure(m_db, QStringLiteral("SELECT nErrUnit FROM ErrUnit WHERE nErrUnit = 1 FOR UPDATE NOWAIT"));
        m_db.Rollback();
    }
    other->Rollback();
    EXPECT_EQ(ZyrDbFailureOf(e), EZyrDbFailure::Busy) << e.m_strSqlState.toStdString() << ' ' << e.m_nNativeError;
    EXPECT_TRUE(ZyrErrorToShow("test", e).startsWith(ZyrLoadString(kStrDatabaseBusy)));
}

TEST(ZyrDbErrorText, StatesOfTheLinkAndTheDataSource)
{
    struct Case
    {
        const char* state;
        EZyrDbFailure failure;
        int message;
    };
    for (const Case& c :
         {Case{"08S01", EZyrDbFailure::ConnectionLost, kStrConnectionLost},
          Case{"57P01", EZyrDbFailure::ConnectionLost, kStrConnectionLost},
          Case{"IM002", EZyrDbFailure::NoDataSource, kStrDataSourceNotFound}, Case{"42S02", EZyrDbFailure::Other, 0}}) {
        SCOPED_TRACE(c.state);
        const CDBException e(SqlReturn::Error, QString::fromLatin1(c.state), 0,
                             QStringLiteral("[unixODBC]driver text"));
        EXPECT_EQ(ZyrDbFailureOf(e), c.failure);
        const QString expected = c.message ? ZyrLoadString(c.message) : QStringLiteral("Operace se nezdařila !");
        EXPECT_EQ(ZyrTextOf(ZyrDbErrorText(e)), expected);
        EXPECT_EQ(ZyrDetailsOf(ZyrDbErrorText(e)), QStringLiteral("[unixODBC]driver text"));
    }
}

// An error without a text would show the user a failure without a reason: the caller's fault is named instead.
TEST(ZyrDbError, AnEmptyTextIsThrownAsAnInternalError)
{
    for (const auto& [given, thrown] :
         {std::pair{QStringLiteral("Tabulku Kp nelze otevřít !"), QStringLiteral("Tabulku Kp nelze otevřít !")},
          std::pair{QString(), QStringLiteral("Interní chyba: chyba databáze bez popisu")}}) {
        SCOPED_TRACE(given.toStdString());
        try {
            ZyrThrowDbError(given);
        } catch (const CDBException& e) {
            EXPECT_EQ(e.m_strError, thrown);
            EXPECT_FALSE(e.m_bShown);
            EXPECT_EQ(ZyrErrorToShow("test", e), thrown);
        }
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrDbErrorTextTest);

} // namespace ZYR_UNITY_ID
} // namespace
