/*
 * Runs CTrEvidPlanProstr, which copies the means selected in a list into new receipt-plan rows of
 * EvidPlan. SetUp seeds two planned means and opens the list in a frame; Run executes the command
 * on that list under a recording progress window; Plans reads the result back for comparison with
 * kStan and kDeka. A case has to select rows before Run, because the command works on the
 * selection.
 */
#include "stock/operations/view/TrEvidPlanProstr.h"

#include "framework/util/testkit/TestProgress.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "stock/plans/view/EvidPlanProstrList.h"
#include "stock/view/StockTemplateIds.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Planned means of the own node in the list: 901 with every value, 902 without units and codes.
class TrEvidPlanProstrTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // One arg call replaces every %1, so both rows belong to the own node. Row 902 leaves
        // units, coefficients and codes NULL, to be carried over as NULL.
        Db().ExecuteSQL(u"INSERT INTO EvidPlanProstr (nEvidPlanProstr, gEvidPlanProstr, nUzlu, TypMat, GidZepo, "
                        "Skp1Zepo, Skp2Zepo, CenIndex, SpecZepo, NazProstr, IdeMJ, IdeMJMan, IdeMJPom, KoefMJMan, "
                        "KoefMJPom, IdeNomen, IdeUcelUziti, IdeNd, IdeCzCpa, KodSkp, Jkpov, Podpol, Partie, Sarze, "
                        "NazEvidInventSkup) VALUES "
                        "(901, 'G-EPP-901', %1, 1, '{ZEPO-1}', 'S1', 'T1', 3, 31, 'Deka', 'ks', 'bal', 'kg', '10', "
                        "'0.5', 'N1', 'P1', 'D1', 'C1', 'K1', 'J1', 'PP', 'PA', 'SA', '01. PKW deky'), "
                        "(902, 'G-EPP-902', %1, 0, NULL, 'S2', 'T2', 4, 32, 'Stan', NULL, NULL, NULL, NULL, NULL, "
                        "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '01. PKW stany')"_s.arg(m_nOwnNode));
        Param().SetCurNode(m_nOwnNode);
        m_pList = OpenInFrame<CRsEvidPlanProstr>(m_frames, new CEvidPlanProstrList, kTplEvidPlanProstrList, QString());
        ASSERT_NE(m_pList, nullptr);
        m_pList->LoadAllRows();
        // Fatal like the check before it: the cases rely on both rows being loaded and selectable.
        ASSERT_EQ(m_pList->GetRowCount(), 2);
    }
    // Runs the command on the list's selection under a test window; whether it succeeded.
    bool Run(STestProgressLog& log)
    {
        m_strCaption.clear();
        CTrEvidPlanProstr move(m_pList, [&](const QString& caption, QObject*) {
            m_strCaption = caption;
            return std::unique_ptr<CZyrProgressCallback>(std::make_unique<CTestProgress>(log));
        });
        return move.Execute();
    }
    void SelectAll()
    {
        m_pList->SetCurrentRow(0);
        m_pList->selectAll();
    }
    QStringList Plans()
    {
        // The columns stand in the order of kStan and kDeka below; change them together.
        return Rows(u"SELECT NazProstr, Mno, IdeMJ, IdeMJMan, IdeMJPom, KoefMJMan, KoefMJPom, IdeNomen, IdeUcelUziti, "
                    "IdeNd, IdeCzCpa, KodSkp, Jkpov, Podpol, Partie, Sarze, NazEvidInventSkup, CenIndex, KodEvidPlan, "
                    "nUzlu FROM EvidPlan ORDER BY nEvidPlan"_s);
    }

    CEvidPlanProstrList* m_pList = nullptr;
    QString m_strCaption;
};

// Stan has key 902 but comes first in the expected results, which follow the list. The end reads
// price index 4, kind 0 and node 1, so the strings hold only when the own node is 1.
const QString kStan = u"Stan|0|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|<NULL>|"
                      "<NULL>|<NULL>|01. PKW stany|4|0|1"_s;
const QString kDeka = u"Deka|0|ks|bal|kg|10|0.5|N1|P1|D1|C1|K1|J1|PP|PA|SA|01. PKW deky|3|0|1"_s;

// Each selected means gives a receipt-plan row of quantity "0" with its name, units, codes, group and
// price index, in the list's order; a second run adds the same rows again.
TEST_P(TrEvidPlanProstrTest, EachSelectedMeansBecomesAReceiptPlanRow)
{
    SelectAll();
    STestProgressLog log;
    ASSERT_TRUE(Run(log)) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(m_strCaption, u"Přenos vybraných prostředků do plánu příjmů"_s);
    EXPECT_EQ(log.range, std::make_pair(0, 2));
    // Checked before the second run, which goes on with the same log.
    EXPECT_EQ(log.steps, 2);
    EXPECT_EQ(Plans(), (QStringList{kStan, kDeka}));
    ASSERT_TRUE(Run(log));
    EXPECT_EQ(Plans(), (QStringList{kStan, kDeka, kStan, kDeka}));
    // The rest is a new plan's: numbered in the node's series of its type and dated.
    const QStringList plans = Rows(u"SELECT IdeEvidPlan, TypEvidPlan, DatEvidPlan FROM EvidPlan ORDER BY nEvidPlan"_s);
    ASSERT_EQ(plans.size(), 4);
    QStringList idents;
    for (const QString& plan : plans) {
        idents << plan.section(u'|', 0, 0);
        EXPECT_EQ(plan.section(u'|', 1, 1), u"0"_s) << plan.toStdString();
        EXPECT_NE(plan.section(u'|', 2), u"<NULL>"_s) << plan.toStdString();
    }
    // The second run continues the numbering of the first.
    EXPECT_EQ(idents, (QStringList{u"UP00001"_s, u"UP00002"_s, u"UP00003"_s, u"UP00004"_s}));
}

// Nothing selected, a cancel in the window, and a means deleted meanwhile.
TEST_P(TrEvidPlanProstrTest, ARunWithoutSelectionOrCancelledWritesNothing)
{
    // A cancelAt of 0 means no cancel. The case with the deleted means stays last: it is the one
    // that removes a seeded row and writes a plan, and nothing between the cases undoes that.
    const struct
    {
        const char* what;
        bool select;
        int cancelAt;
        QString deleted;
        bool done;
        QString box;
        QStringList plans;
    } cases[] = {
        {"nothing selected", false, 0, QString(), false, u"Pro plán příjmů nebyl vybrán žádný prostředek!"_s, {}},
        {"cancelled after the second row", true, 2, QString(), false, u"Předčasné ukončení uživatelem !"_s, {}},
        {"a means deleted meanwhile", true, 0, u"902"_s, true, QString(), {kDeka}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The selection of the case before would otherwise still stand.
        m_pList->clearSelection();
        if (c.select)
            SelectAll();
        // The row is deleted behind the loaded list, which still has it selected; the command
        // skips it and reports success.
        if (!c.deleted.isEmpty())
            Db().ExecuteSQL(u"DELETE FROM EvidPlanProstr WHERE nEvidPlanProstr = "_s + c.deleted);
        m_boxes.m_texts.clear();
        STestProgressLog log;
        log.cancelAt = c.cancelAt;
        EXPECT_EQ(Run(log), c.done);
        // No box at all joins to an empty string, as the last case expects.
        EXPECT_EQ(m_boxes.m_texts.join(u'|'), c.box);
        EXPECT_EQ(Plans(), c.plans);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrEvidPlanProstrTest);

} // namespace ZYR_UNITY_ID
} // namespace
