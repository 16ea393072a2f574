#include "framework/data/transaction/ZyrTransactionScope.h"

#include "framework/data/testkit/ZyrDataTestSupport.h"

#include <QFile>
#include <stdexcept>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class ZyrTransactionScopeTest : public ZyrDataTest
{
protected:
    QString Log()
    {
        QFile log(App().LogPath());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
};

// A nested scope fails after a statement of its work made its savepoint go: its rollback finds the savepoint gone
// before it names it, so that the server is never asked for it, and the outer scope's commit fails, keeping none of
// the later work. A savepoint that holds is rolled back as always.
TEST_P(ZyrTransactionScopeTest, TheRollbackOfAFailedScopeNeverNamesASavepointThatIsGone)
{
    struct Case
    {
        const char* title;
        QString statement; // empty: none
        QStringList rows;  // of the table afterwards
        bool committed;
    };
    const Case cases[] = {
        {"the savepoint holds", u""_s, {u"1"_s}, true},
        {"a statement commits the transaction", u"COMMIT"_s, {u"1"_s, u"2"_s}, false},
        {"a statement rolls the transaction back", u"ROLLBACK"_s, {}, false},
        {"a statement releases the savepoint", u"RELEASE SAVEPOINT zyr_sp1"_s, {}, false},
        // Only the back-end can tell of this one.
        {"a commit behind a comment", u"-- the end\nCOMMIT"_s, {u"1"_s, u"2"_s}, false},
    };
    Exec(u"CREATE TABLE Kroky (n %1)"_s.arg(Type("int")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Exec(u"DELETE FROM Kroky"_s);
        QFile::remove(App().LogPath());
        QString failure;
        try {
            CZyrTransactionScope outer(ZyrDb());
            ASSERT_TRUE(outer.IsActive());
            ZyrDb().ExecuteSQL(u"INSERT INTO Kroky (n) VALUES (1)"_s);
            try {
                CZyrTransactionScope inner(ZyrDb());
                ASSERT_TRUE(inner.IsSavepoint());
                ZyrDb().ExecuteSQL(u"INSERT INTO Kroky (n) VALUES (2)"_s);
                if (!c.statement.isEmpty())
                    ZyrDb().ExecuteSQL(c.statement);
                throw std::runtime_error("the step fails");
            } catch (const std::runtime_error&) {
            }
            outer.Commit();
        } catch (const CDBException& e) {
            failure = e.m_strError;
        }
        // The lost transaction keeps none of the work that would follow.
        EXPECT_EQ(failure.contains(u"Transakce byla přerušena"_s), !c.committed) << failure.toStdString();
        EXPECT_FALSE(ZyrDb().InTransaction());
        const QString log = Log();
        for (const QString& server : {u"does not exist"_s, u"no such savepoint"_s})
            EXPECT_FALSE(log.contains(server, Qt::CaseInsensitive)) << log.toStdString();
        EXPECT_EQ(log.contains(u"už neexistuje"_s), !c.statement.isEmpty()) << log.toStdString();
        EXPECT_EQ(Rows(u"SELECT n FROM Kroky ORDER BY n"_s), c.rows);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrTransactionScopeTest);

} // namespace ZYR_UNITY_ID
} // namespace
