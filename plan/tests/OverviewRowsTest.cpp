/*
 * Tests how the KpTab recordset classes number new rows and read stored ones. The fixture adds one
 * plan with chapters 60 and 61; the first test saves through SaveRow and reads the stored codes
 * back, while the second inserts rows by SQL and lists them through each class.
 */
#include "framework/platform/values/PseudoNull.h"
#include "plan/overview/RsKpTab.h"
#include "product/core/testkit/RegisterRecordsetTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The definition rows of overview chapters 60 and 61.
class OverviewRowsTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // A skip or fatal failure in the base only returns from its own SetUp, so it must be
        // checked before using the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Kp (nKp, gKp, nUzlu, NazKp) VALUES (50, 'G-K-50', 1, 'Krizový plán')"_s);
        Exec(u"INSERT INTO KpObj (nKpObj, gKpObj, nUzlu, nKp, NazKpObj) VALUES (60, 'G-KO-60', 1, 50, 'Přehled'), "
             "(61, 'G-KO-61', 1, 50, 'Jiný')"_s);
    }
    // Sets neither the kind nor the number, so both come from saving through T. Returns them as
    // "kind|number", or an empty string if no row is found.
    template <typename T> QString SaveRow(long chapter)
    {
        EXPECT_TRUE(Save<T>([chapter](T& row) {
            row.m_nKpObj = chapter;
            row.m_strSloupec = u"NazOrg"_s;
        })) << m_strError.toStdString();
        return Rows(u"SELECT KodKpTab, PorCisKpTab FROM KpTab WHERE nKpTab = %1"_s.arg(m_nKey)).value(0);
    }
};

TEST_P(OverviewRowsTest, ARowIsNumberedWithinItsChapterKindAndNode)
{
    // Decoys for the numbering: the 9 belongs to node 2, so chapter 60 starts at 1, not 10. The 4
    // in chapter 61 makes its next column row 5.
    Exec(u"INSERT INTO KpTab (nKpTab, gKpTab, nUzlu, nKpObj, KodKpTab, PorCisKpTab) VALUES "
         "(1, 'T1', 2, 60, 0, 9), (2, 'T2', 1, 61, 0, 4)"_s);
    EXPECT_EQ(SaveRow<CRsKpTabCol>(60), u"0|1"_s) << "another node's and another chapter's rows do not count";
    EXPECT_EQ(SaveRow<CRsKpTabCol>(60), u"0|2"_s);
    EXPECT_EQ(SaveRow<CRsKpTabFilter>(60), u"1|1"_s) << "filter rows are numbered apart";
    EXPECT_EQ(SaveRow<CRsKpTabSort>(60), u"2|1"_s);
    EXPECT_EQ(SaveRow<CRsKpTabCol>(61), u"0|5"_s);
}

TEST_P(OverviewRowsTest, EachClassReadsItsKindAndTellsItsCodes)
{
    Exec(u"INSERT INTO KpTab (nKpTab, gKpTab, nUzlu, nKpObj, KodKpTab, PorCisKpTab, Sloupec, Zarovnani, Podminka, "
         "Hodnota, Spojeni, Smer) VALUES "
         "(1, 'T1', 1, 60, 0, 1, 'NazOrg', 1, NULL, NULL, NULL, NULL), "
         "(2, 'T2', 1, 60, 0, 2, 'IdeOrg', 3, NULL, NULL, NULL, NULL), "
         "(3, 'T3', 1, 60, 1, 1, 'NazOrg', NULL, 4, 'Praha;Brno', 1, NULL), "
         "(4, 'T4', 1, 60, 1, 2, NULL, NULL, 2, 'x', 0, NULL), "
         "(5, 'T5', 1, 60, 2, 1, 'NazOrg', NULL, NULL, NULL, NULL, 1)"_s);
    const QStringList texts = {u"PorCisKpTab"_s, u"varSloupec"_s, u"varZarovnani"_s, u"varPodminka"_s,
                               u"varHodnota"_s,  u"varSpojeni"_s, u"varSmer"_s};
    const auto read = [&](CRsKpTab& rows) {
        rows.Initialize();
        rows.SetMultiFetch(10, u"PorCisKpTab, Sloupec, Zarovnani, Podminka, Hodnota, Spojeni, Smer, KpTab.nKpObj"_s);
        // Fixes the order that the expected lists rely on.
        rows.SetSort(u"KpTab.nKpTab"_s);
        return ListRows(rows, texts);
    };
    // The base class reads all kinds; the derived ones split the same five rows into 2, 2 and 1.
    CRsKpTab all;
    EXPECT_EQ(read(all).size(), 5);
    CRsKpTabCol columns;
    EXPECT_EQ(read(columns), (QStringList{u"1|NazOrg|Uprostřed||||"_s, u"2|IdeOrg|||||"_s}));
    CRsKpTabFilter filters;
    // Join code 0 is a real value with its own text, while a null column gives an empty one.
    EXPECT_EQ(read(filters), (QStringList{u"1|NazOrg||> |Praha;Brno|Nebo|"_s, u"2|||= zcela||Současně|"_s}));
    CRsKpTabSort sorts;
    EXPECT_EQ(read(sorts), (QStringList{u"1|NazOrg|||||Sestupně"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(OverviewRowsTest);

} // namespace ZYR_UNITY_ID
} // namespace
