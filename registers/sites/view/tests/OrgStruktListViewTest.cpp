/*
 * Checks the two lists of organisation units: the unit list, with its normal and full column sets,
 * and the list with a row per function. SetUp stores a small tree whose units are inserted out of
 * order, and OpenList opens either list over it without a filter. The tests then compare whole
 * rows of cell texts, which pins down row order, indentation and joined values at once.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/structure/OrgStruktList.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Alfa has root 1 with units 3 and 5 below it, and unit 6 below 3. Of the units, only 3 has a
// workplace and functions, so the others show what empty lookups look like.
class OrgStruktListViewTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Param().SetCurNode(m_nOwnNode);
        Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, IdeOrg) VALUES (10, 'G-ORG-10', %1, 'Alfa', "
                        "'A'), (11, 'G-ORG-11', %1, 'Beta', 'B')"_s.arg(m_nOwnNode));
        Db().ExecuteSQL(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Ulice, PSC, Misto) VALUES "
                        "(20, 'G-ADR-20', %1, 'Dlouhá 5', '11000', 'Praha')"_s.arg(m_nOwnNode));
        // Starts the chain that the list follows from a unit to its address: workplace 40,
        // building 30, address 20.
        Db().ExecuteSQL(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, IdeBudovy, NazBudovy, nAdresy) VALUES "
                        "(30, 'G-B-30', %1, 'B1', 'Hala', 20)"_s.arg(m_nOwnNode));
        Db().ExecuteSQL(u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, IdePracov, NazPracov, nBudovy) VALUES "
                        "(40, 'G-PR-40', %1, 'P1', 'Kancelář', 30)"_s.arg(m_nOwnNode));
        // Beta has only its root; Alfa's units are given out of their tree order.
        Db().ExecuteSQL(
            u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, nOrgStruktVys, PorOrgStrukt, NazOrgStrukt, "
            "nPracov, WbsOrgStrukt) VALUES "
            "(1, 'R1', %1, 10, NULL, 1, 'Struktura organizace', NULL, 'R1'), "
            "(2, 'R2', %1, 11, NULL, 1, 'Struktura organizace', NULL, 'R2'), "
            "(5, 'U5', %1, 10, 1, 2, 'Odbor B', NULL, 'R1.00002'), "
            "(6, 'U6', %1, 10, 3, 1, 'Oddělení A1', NULL, 'R1.00001.00001'), "
            "(3, 'U3', %1, 10, 1, 1, 'Odbor A', 40, 'R1.00001')"_s.arg(m_nOwnNode));
        // Both functions belong to unit 3, which makes it the one unit that can repeat in the
        // functions list.
        Db().ExecuteSQL(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce, PorFunkce) VALUES "
                        "(1, 'F1', %1, 3, 'Vedoucí', 1), (2, 'F2', %1, 3, 'Referent', 2)"_s.arg(m_nOwnNode));
    }
    // The column set is chosen before Open, so the view already knows it when its columns are
    // built. Returns null if opening fails.
    template <typename List> List* OpenList(int templateId, bool full = false)
    {
        auto* list = new List;
        list->SetExtraColumnsFlag(full);
        return Open(list, templateId, std::make_unique<CRsOrgStrukt>()) ? list : nullptr;
    }
};

TEST_P(OrgStruktListViewTest, UnitsFollowTheirTreeWithoutRootsAndWithTheirWorkplaceBuildingAndAddress)
{
    auto* list = OpenList<COrgStruktList>(kTplOrgStruktList);
    ASSERT_NE(list, nullptr);
    // The expected order is units 3, 6, 5, which agrees with their codes R1.00001, R1.00001.00001
    // and R1.00002. Unit 6 lies one level deeper and is indented by four spaces. Both roots are
    // absent, and so is Beta, which has nothing else.
    EXPECT_EQ(Cells(*list, {u"NazOrg"_s, u"varNazOrgStruktTree"_s, u"NazPracov"_s, u"NazBudovy"_s, u"Ulice"_s,
                            u"Misto"_s, u"PSC"_s}),
              (QStringList{u"Alfa|Odbor A|Kancelář|Hala|Dlouhá 5|Praha|11000"_s, u"Alfa|    Oddělení A1|||||"_s,
                           u"Alfa|Odbor B|||||"_s}));
    EXPECT_EQ(list->FindColumn(u"varFunkce"_s), -1) << "only in the full column set";

    COpenRecorder recorder;
    // Rows count from 0, so row 2 is the third one, Odbor B with key 5.
    list->SetCurrentRow(2);
    ZyrSendCommand(list, kCmdDetail);
    // The unit form opens on the list's current row.
    ASSERT_EQ(recorder.TemplateIds(), std::vector{kTplOrgStruktForm});
    EXPECT_EQ(recorder.Last().request->m_pCallerView.data(), list);
    EXPECT_EQ(list->GetCurrentKey(), 5);
}

TEST_P(OrgStruktListViewTest, TheFullColumnSetIndentsByThreeAndListsEachUnitsFunctions)
{
    auto* list = OpenList<COrgStruktList>(kTplOrgStruktList, true);
    ASSERT_NE(list, nullptr);
    // The functions of a unit share one cell, one per line in PorFunkce order, so unit 3 still
    // takes a single row. A unit without functions has an empty cell. The indent here is three
    // spaces instead of four.
    EXPECT_EQ(Cells(*list, {u"varNazOrgStruktTree"_s, u"varFunkce"_s}),
              (QStringList{u"Odbor A|- Vedoucí\n- Referent"_s, u"   Oddělení A1|"_s, u"Odbor B|"_s}));
    // The hidden columns are shown.
    for (const QString& caption : {u"Název org.jedn. bez předsazení"_s, u"Wbs kód"_s})
        EXPECT_TRUE(list->GetColumnCaptions().contains(caption)) << caption.toStdString();
}

TEST_P(OrgStruktListViewTest, TheFunctionsListHasARowPerFunction)
{
    auto* list = OpenList<COrgStruktFunkceList>(kTplOrgStruktFunkceList);
    ASSERT_NE(list, nullptr);
    // Unit 3 appears twice, once for each function. Units 6 and 5 have none but keep a row with an
    // empty name, which gives four rows for three units.
    EXPECT_EQ(Cells(*list, {u"varNazOrgStruktTree"_s, u"NazFunkce"_s}),
              (QStringList{u"Odbor A|Vedoucí"_s, u"Odbor A|Referent"_s, u"    Oddělení A1|"_s, u"Odbor B|"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(OrgStruktListViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
