/*
 * Runs the node deletion verbs on a database holding a foreign node and the own node, each with a
 * person, a project, two graph nodes and an output row. Fill inserts these rows and needs a
 * started application; Snapshot reads the affected tables before and after a run. One test expects
 * just the foreign node's rows to go, the other expects a refused or failed deletion to leave the
 * snapshot as it was.
 */
#include "app/tests/AppTestSupport.h"
#include "framework/data/database/ZyrDatabase.h"
#include "measures/RsAnPrj.h"
#include "product/core/QelParam.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

const QString kForeignGuid = u"66666666-7777-8888-9999-AAAAAAAAAAAA"_s;

// A foreign node 500 with a person and an analysis project with its output, and the own node
// with a project of its own.
class NodeDeletionCommandLineTest : public AppDatabaseTest
{
protected:
    // The keys are fixed, so a second call works only after the earlier rows are gone.
    void Fill()
    {
        CZyrDatabase& database = *App().GetDatabase();
        m_nOwnNode = QelGetParam()->GetOwnNode();
        m_strOwnGuid = QelGetParam()->GetOwnNodeGuid();
        database.ExecuteSQL(
            u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (500, '%1', 'Obec Lhota')"_s.arg(kForeignGuid));
        database.ExecuteSQL(
            u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni) VALUES (501, 'O501', 500, 'Svoboda'), "
            "(502, 'O502', %1, 'Novák')"_s.arg(m_nOwnNode));
        // The key of the project type is looked up by its GUID in the started database instead of
        // being written as a number.
        const long kind = database.GetTypeKey(CRsAnPrj::kPlanMeasureGuid);
        // Project 510 belongs to node 500 and project 520 to the own node. Ten times the key gives
        // the graph nodes: 5100 and 5101, 5200 and 5201.
        for (const auto& [key, node] : {std::pair{510L, 500L}, std::pair{520L, m_nOwnNode}}) {
            database.ExecuteSQL(
                u"INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) VALUES (%1, 'U%1', %3), (%2, 'U%2', %3)"_s.arg(key * 10)
                    .arg(key * 10 + 1)
                    .arg(node));
            database.ExecuteSQL(
                u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, IdeAnPrj, NazAnPrj, nAnUzluOd, "
                "nAnUzluDo, MnoIntPrj) VALUES (%1, 'G-%1', %2, %3, 'P%1', 'Opatření %1', %4, %5, 1)"_s.arg(key)
                    .arg(node)
                    .arg(kind)
                    .arg(key * 10)
                    .arg(key * 10 + 1));
            // The output row refers to its project twice, through nAnPrjHlv and nAnPrj. The
            // failing case later redirects the second reference.
            database.ExecuteSQL(
                u"INSERT INTO AnVystPrj (nAnVystPrj, gAnVystPrj, nAnPrjHlv, nAnPrj) VALUES (%1, 'V%1', %1, %1)"_s.arg(
                    key));
        }
    }
    // The rows of the tables the deletion reaches, by key.
    QStringList Snapshot()
    {
        // One string per table, in a fixed order that the tests index: 0 nodes, 1 persons, 2 graph
        // nodes, 3 projects, 4 outputs, then the row counts of ZyrSys and ZyrEvent. Sorting by key
        // makes two snapshots comparable.
        QStringList rows;
        for (const char* sql : {"SELECT nUzlu FROM Uzle ORDER BY 1", "SELECT nOsoby FROM Osoby ORDER BY 1",
                                "SELECT nAnUzlu FROM AnUzly ORDER BY 1", "SELECT nAnPrj FROM AnPrj ORDER BY 1",
                                "SELECT nAnVystPrj FROM AnVystPrj ORDER BY 1", "SELECT COUNT(*) FROM ZyrSys",
                                "SELECT COUNT(*) FROM ZyrEvent"})
            rows << Rows(QString::fromLatin1(sql)).join(u' ');
        return rows;
    }

    long m_nOwnNode = 0;
    QString m_strOwnGuid;
};

TEST_P(NodeDeletionCommandLineTest, DelnodeRemovesTheNodeWithItsRowsAndLeavesOtherNodesAlone)
{
    for (const char* command : {"delnode", "delnodenotrans"}) {
        SCOPED_TRACE(command);
        ASSERT_NE(Start(), nullptr);
        // On the second pass node 500 can be inserted again because the first verb deleted it. The
        // remaining rows are cleared at the end of the loop, outputs before projects and projects
        // before graph nodes, since the former refer to the latter.
        Fill();
        const QStringList before = Snapshot();
        EXPECT_EQ(Start({}, {QString::fromLatin1(command), kForeignGuid}), nullptr);
        EXPECT_EQ(App().GetExitCode(), 0) << App().Log().toStdString();
        EXPECT_TRUE(App().Log().contains(u"Uzel 'Obec Lhota', '%1', byl úspěšně smazán !"_s.arg(kForeignGuid)))
            << App().Log().toStdString();
        const QStringList after = Snapshot();
        // Splitting compares whole keys, so 500 is not found inside a longer number.
        EXPECT_FALSE(after[0].split(u' ').contains(u"500"_s));
        EXPECT_EQ(after[1], u"502"_s);
        EXPECT_EQ(after[2], u"5200 5201"_s);
        EXPECT_EQ(after[3], u"520"_s);
        EXPECT_EQ(after[4], u"520"_s);
        EXPECT_EQ(after.mid(5), before.mid(5)) << "the system and event tables stay";
        // The next run fills the same rows again.
        for (const char* table : {"AnVystPrj", "AnPrj", "AnUzly", "Osoby"})
            App().GetDatabase()->ExecuteSQL(u"DELETE FROM "_s + QLatin1String(table));
    }
}

TEST_P(NodeDeletionCommandLineTest, ARefusedOrFailedDeletionEndsWithExitCodeOneAndChangesNothing)
{
    struct Case
    {
        const char* name;
        QString guid;
        // Makes the deletion fail.
        QString fault;
        // Empty where the message comes from the database; then the log need only mention the
        // table or the word foreign.
        QString logged;
    };
    ASSERT_NE(Start(), nullptr);
    Fill();
    // Built after Fill, which sets m_strOwnGuid; earlier the first case would hold an empty GUID.
    // The last case points the own output 520 at the foreign project 510, so removing 510 would
    // break that reference.
    const std::vector<Case> cases = {
        {"own node", m_strOwnGuid, QString(), u"Vlastní uzel nelze smazat !"_s},
        {"unknown node", u"00000000-0000-0000-0000-000000000001"_s, QString(),
         u"Nepodařilo se nalézt uzel 00000000-0000-0000-0000-000000000001 !"_s},
        {"another node's row refers to the node's project", kForeignGuid,
         u"UPDATE AnVystPrj SET nAnPrj = 510 WHERE nAnVystPrj = 520"_s, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.fault.isEmpty())
            App().GetDatabase()->ExecuteSQL(c.fault);
        const QStringList before = Snapshot();
        EXPECT_EQ(Start({}, {u"delnode"_s, c.guid}), nullptr);
        EXPECT_EQ(App().GetExitCode(), 1);
        // A deletion that stopped halfway and kept its partial work would show here as missing
        // keys.
        EXPECT_EQ(Snapshot(), before);
        const QString log = App().Log();
        EXPECT_FALSE(log.contains(u"byl úspěšně smazán"_s));
        if (!c.logged.isEmpty())
            EXPECT_TRUE(log.contains(c.logged)) << log.toStdString();
        else
            EXPECT_TRUE(log.contains(u"AnVystPrj"_s, Qt::CaseInsensitive) ||
                        log.contains(u"foreign"_s, Qt::CaseInsensitive))
                << log.toStdString();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(NodeDeletionCommandLineTest);

} // namespace ZYR_UNITY_ID
} // namespace
