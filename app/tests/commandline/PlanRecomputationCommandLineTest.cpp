/*
 * Runs command 1388 over measures inserted directly into the tables and reads the recomputed times
 * from AnVystPrj. The first run has two measures that succeed; the second adds one that fails and
 * changes the task times of the others, which shows that one failure does not stop or undo the
 * rest.
 */
#include "app/tests/AppTestSupport.h"
#include "framework/data/database/ZyrDatabase.h"
#include "measures/RsAnPrj.h"
#include "product/core/QelParam.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class PlanRecomputationCommandLineTest : public AppDatabaseTest
{
protected:
    // A measure with one task of a minute between its own two nodes, or with no task at all.
    void InsertMeasure(long key, bool withTask)
    {
        CZyrDatabase& database = *App().GetDatabase();
        const long node = QelGetParam()->GetOwnNode();
        // Graph node keys come from the measure's key, 70 giving 700 and 701, so measures do not
        // share nodes.
        database.ExecuteSQL(
            u"INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) VALUES (%1, 'U%1', %3), (%2, 'U%2', %3)"_s.arg(key * 10)
                .arg(key * 10 + 1)
                .arg(node));
        database.ExecuteSQL(
            u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, IdeAnPrj, NazAnPrj, nAnUzluOd, "
            "nAnUzluDo, MnoIntPrj) VALUES (%1, 'G-%1', %2, %3, 'P%1', 'Opatření %1', %4, %5, 1)"_s.arg(key)
                .arg(node)
                .arg(database.GetTypeKey(CRsAnPrj::kPlanMeasureGuid))
                .arg(key * 10)
                .arg(key * 10 + 1));
        // The task leads from the measure's start node to its end node, so its 60 is the whole
        // length of the plan and the expected CasKonPrv. Without it the two nodes are not
        // connected.
        if (withTask)
            database.ExecuteSQL(u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, nAnPrj, nAnUzluOd, nAnUzluDo, "
                                "KodHrany, CasAkt) VALUES (%1, 'H%1', %2, %1, %3, %4, 0, 60)"_s.arg(key)
                                    .arg(node)
                                    .arg(key * 10)
                                    .arg(key * 10 + 1));
    }
};

TEST_P(PlanRecomputationCommandLineTest, TheRunRecomputesEveryMeasureLogsEachFailureAndFailsWhenAnyFailed)
{
    ASSERT_NE(Start(), nullptr);
    InsertMeasure(70, true);
    InsertMeasure(71, true);
    const QStringList arguments{u"transaction"_s, u"1388"_s};
    EXPECT_EQ(Start({}, arguments), nullptr);
    EXPECT_EQ(App().GetExitCode(), 0);
    // Nothing was inserted into AnVystPrj, so these rows come from the run.
    EXPECT_EQ(Rows(u"SELECT nAnPrjHlv, CasKonPrv FROM AnVystPrj ORDER BY nAnPrjHlv"_s),
              (QStringList{u"70|60"_s, u"71|60"_s}));

    ASSERT_NE(Start(), nullptr);
    InsertMeasure(72, false);
    // The new time makes a stale result visible: 60 would remain if measures 70 and 71 were not
    // computed again. Measure 72 has no task to update.
    App().GetDatabase()->ExecuteSQL(u"UPDATE AnHrany SET CasAkt = 120"_s);
    EXPECT_EQ(Start({}, arguments), nullptr);
    EXPECT_EQ(App().GetExitCode(), 1);
    const QString log = App().Log();
    // Two separate searches, because the text between the opening quote and P72 is left open.
    EXPECT_TRUE(log.contains(u"Opatření '"_s) && log.contains(u"P72, Opatření 72' se nepodařilo přepočítat !"_s))
        << log.toStdString();
    // Measure 72 has no row here, although its failure sets the exit code to 1.
    EXPECT_EQ(Rows(u"SELECT nAnPrjHlv, CasKonPrv FROM AnVystPrj ORDER BY nAnPrjHlv"_s),
              (QStringList{u"70|120"_s, u"71|120"_s}))
        << "the measures that succeeded are recomputed";
}

ZYR_INSTANTIATE_DATABASE_TESTS(PlanRecomputationCommandLineTest);

} // namespace ZYR_UNITY_ID
} // namespace
