/*
 * Opens the list of forces under one mobile resource and compares its rows, cell by cell, with the
 * two forces expected. SetUp inserts an organisation, a group and a person, the resources that
 * refer to them, and last the structure rows that tie resources to a parent. The test passes only
 * the parent's key as the condition, so leaving out children of other kinds is up to the list and
 * its recordset.
 */
#include "framework/ui/testkit/OpenInFrame.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "registers/resources/RsAnZdrojeStru.h"
#include "registers/resources/view/forces/MobilSilyList.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A mobile resource with two forces, a means resource and another mobile resource under it.
class MobilSilyListViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-O-1', %1, 'Hasiči')"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES "
                        "(3, 'G-SK-3', %1, 'KS01', 'Povodně')"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Jmeno, Prijmeni) VALUES "
                        "(2, 'G-OS-2', %1, 'Jan', 'Novák')"_s.arg(node));
        // KodTypu tells the resources apart: 0 for the forces 11 and 12, 1 for the means resource
        // 13, 4 for the mobile resources 10 and 14.
        Db().ExecuteSQL(
            u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nOsoby, nOrg, "
            "nSkupiny, JeVyk, JeRid) VALUES (10, 'G-A-10', %1, 4, 'M1', 'Hlídka', NULL, NULL, NULL, NULL, NULL), "
            "(11, 'G-A-11', %1, 0, 'S1', 'Velitel hlídky', 2, 1, 3, 'A', 'A'), (12, 'G-A-12', %1, 0, 'S2', 'Řidič', "
            "NULL, 1, NULL, 'A', 'N'), (13, 'G-A-13', %1, 1, 'P1', 'Vysílačka', NULL, NULL, NULL, NULL, NULL), "
            "(14, 'G-A-14', %1, 4, 'M2', 'Záloha', NULL, NULL, NULL, NULL, NULL)"_s.arg(node));
        // Four children hang under resource 10, but only 11 and 12 are forces. Force 12 also hangs
        // under 14, so a list that ignored the condition would show it twice.
        Db().ExecuteSQL(
            u"INSERT INTO AnZdrojeStru (nAnZdrojeStru, gAnZdrojeStru, nUzlu, nAnZdrojeVys, nAnZdroje, "
            "KodAnZdrojeStru) VALUES (1, 'G-S-1', %1, 10, 11, 0), (2, 'G-S-2', %1, 10, 12, 0), "
            "(3, 'G-S-3', %1, 10, 13, 0), (4, 'G-S-4', %1, 10, 14, 0), (5, 'G-S-5', %1, 14, 12, 1)"_s.arg(node));
    }
};

TEST_P(MobilSilyListViewTest, TheListShowsOnlyTheForcesUnderTheMobileResource)
{
    Param().SetCurNode(m_nOwnNode);
    auto* list =
        OpenInFrame<CRsAnZdrojeStruMobilySily>(m_frames, new CMobilSilyList, 0, u"AnZdrojeStru.nAnZdrojeVys = 10"_s);
    ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
    list->LoadAllRows();
    QStringList rows;
    for (int row = 0; row < list->GetRowCount(); ++row) {
        QStringList cells;
        for (const char* column :
             {"NazAnZdroje", "IdeAnZdroje", "Prijmeni", "Jmeno", "IdeSkupiny", "NazOrg", "JeVyk", "JeRid"}) {
            const int index = list->FindColumn(QLatin1String(column));
            // A missing column puts a marker into the row, so the comparison fails with a readable
            // text.
            cells << (index < 0 ? u"<no column>"_s : list->GetCellText(row, index));
        }
        rows << cells.join(u'|');
    }
    // Sorting the joined rows frees the check from the list's own order, which is not tested here.
    rows.sort();
    // The second force has no person and no group, which gives three empty cells in a row. Its
    // JeRid of 'N' is shown as an empty cell too, while 'A' appears as it is.
    EXPECT_EQ(rows, (QStringList{u"Velitel hlídky|S1|Novák|Jan|KS01|Hasiči|A|A"_s, u"Řidič|S2||||Hasiči|A|"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(MobilSilyListViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
