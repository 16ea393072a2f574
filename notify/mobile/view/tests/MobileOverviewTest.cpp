/*
 * Opens the two overview lists of mobile resources on a seeded database and compares their
 * captions and cells with what is expected. The rows added in SetUp are chosen to tempt a wrong
 * join: two positions flagged as last for one device, two forces under it and resources without a
 * person. Open puts a list into a frame on the own node, Captions reads its columns and Rows of
 * the base class its cells. The edition is changed between two openings to compare the sets of
 * columns.
 */
#include "framework/ui/testkit/OpenInFrame.h"
#include "notify/mobile/view/ZdrojeMobilList.h"
#include "notify/mobile/view/tests/MobileTestSupport.h"
#include "notify/view/NotifyTemplateIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/resources/RsAnZdroje.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Beside "Hlídka 1" with its last position, "Alfa" (11) without a person or position, the forces "Velitel hlídky"
// (20, person Petr Dvořák) and "Řidič" (21, no person) under "Hlídka 1", and a force resource that is no mobile one.
// Another node reported an older position of "Hlídka 1" that it flagged last as well.
class MobileOverviewTest : public MobileViewTest
{
protected:
    void SetUp() override
    {
        MobileViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Sql(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, IdeOsoby, Jmeno, Prijmeni) VALUES (3, 'G-P-3', #, 'OS3', "
            "'Petr', 'Dvořák')"_s);
        Sql(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nOsoby) VALUES "
            "(11, 'G-A-11', #, 4, 'IMEI-2', 'Alfa', NULL), (20, 'G-A-20', #, 0, 'S1', 'Velitel hlídky', 3), "
            "(21, 'G-A-21', #, 0, 'S2', 'Řidič', NULL)"_s);
        Sql(u"INSERT INTO AnZdrojeStru (nAnZdrojeStru, gAnZdrojeStru, nUzlu, nAnZdrojeVys, nAnZdroje, "
            "KodAnZdrojeStru) VALUES (1, 'G-S-1', #, 10, 20, 0), (2, 'G-S-2', #, 10, 21, 0)"_s);
        // Positions 101 and 102 are both flagged 'A', the second by the other node. Joining on the
        // flag alone would show "Hlídka 1" twice, once with 1.12.2026 17:45.
        Sql(u"INSERT INTO ShpZdroje (nShpZdroje, gShpZdroje, nUzlu, nAnZdroje, DatPozice, JePosledni, X, Y) VALUES "
            "(100, 'G-SZ-100', #, 10, {ts '2026-12-01 10:00:00'}, 'N', 15, 50), "
            "(101, 'G-SZ-101', #, 10, {ts '2026-12-02 08:30:00'}, 'A', 15, 50), "
            "(102, 'G-SZ-102', $, 10, {ts '2026-12-01 17:45:00'}, 'A', 15, 50)"_s);
    }
    // A function that returns a value cannot use ASSERT, so a failed opening is reported here with
    // the message boxes' texts and the caller has to check the pointer.
    template <typename List> List* Open(int templateId)
    {
        Param().SetCurNode(m_nOwnNode);
        auto* list = OpenInFrame<CRsAnZdrojeMobily>(m_frames, new List, templateId, QString());
        EXPECT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
        return list;
    }
    // The captions of the shown columns, in their order.
    static QStringList Captions(CZyrListView* list)
    {
        QStringList captions;
        // Columns are counted from 1, and the first empty caption ends the loop, so a column
        // without one would hide those after it.
        for (int column = 1; !list->GetColumnCaptionAt(column).isEmpty(); ++column)
            captions << list->GetColumnCaptionAt(column);
        return captions;
    }
};

// The order matters, since the list is compared as a whole: the 13 columns that the reduced
// edition keeps of the 19 in the full one.
const QStringList kBasicOverview = {u"Název mob. zdroje"_s,     u"Ident./IMEI"_s,      u"Hlavní email"_s,
                                    u"Spojení na mobil"_s,      u"Příjmení a jméno"_s, u"Ident.os."_s,
                                    u"Název organizace"_s,      u"Název org.jedn."_s,  u"Název funkce"_s,
                                    u"Datum poslední pozice"_s, u"Název prostředku"_s, u"Datum aktualizace"_s,
                                    u"Osoba aktualizace"_s};

TEST_P(MobileOverviewTest, TheOverviewShowsItsColumnsByEditionWithTheFullNameAndTheLastPosition)
{
    auto* list = Open<CZdrojeMobilList>(kTplZdrojeMobilList);
    ASSERT_TRUE(list);
    const QStringList captions = Captions(list);
    // Counting starts at the first named column, so whatever the list puts before it does not
    // matter.
    EXPECT_EQ(captions.size() - captions.indexOf(u"Název mob. zdroje"_s), 19) << captions.join(u'|').toStdString();
    EXPECT_TRUE(captions.contains(u"Smí vzd. akt. ?"_s));
    // Alfa has neither person nor position, yet keeps its row with four empty cells. The full name
    // is put together as title, surname and first name.
    EXPECT_EQ(Rows(list, {"NazAnZdroje", "varOsobyFullPrijmeni", "DatPozice", "Org.NazOrg", "NazProstr"}),
              (QStringList{u"Alfa||||"_s, u"Hlídka 1|Ing. Novák Jan|2.12.2026 8:30:00|Hasiči|Radiostanice"_s}));
    // The name parts are read for the full name and not shown.
    EXPECT_FALSE(captions.contains(u"Příjmení"_s));

    // The edition is set before a second list is opened, and the columns are read from that new
    // list.
    m_shell.m_pEdition = std::make_unique<CTestProductVersion>(u"TPKV"_s);
    auto* basic = Open<CZdrojeMobilList>(kTplZdrojeMobilList);
    ASSERT_TRUE(basic);
    const QStringList shown = Captions(basic);
    EXPECT_EQ(shown.mid(shown.indexOf(u"Název mob. zdroje"_s)), kBasicOverview);
}

TEST_P(MobileOverviewTest, TheSubordinateOverviewShowsADeviceOncePerForceWithoutMixingThePersons)
{
    auto* list = Open<CZdrojeMobilPodrizList>(kTplZdrojeMobilPodrizList);
    ASSERT_TRUE(list);
    QStringList rows =
        Rows(list, {"AnZdroje.NazAnZdroje", "varOsobyFullPrijmeni", "Osoby.IdeOsoby", "AnZdrojeNiz.NazAnZdroje",
                    "OsobyPodriz.Prijmeni", "OsobyPodriz.IdeOsoby", "DatPozice"});
    // Only the device with forces under it is compared; rows of other devices are dropped.
    rows.removeIf([](const QString& row) { return !row.startsWith(u"Hlídka 1"_s); });
    // Sorting makes the comparison independent of the order in which the forces are listed.
    rows.sort();
    // One row for each force, though the device has several positions. The device's person stays
    // Novák in both, and "Řidič" without a person shows empty cells, not the names of another row.
    EXPECT_EQ(rows, (QStringList{u"Hlídka 1|Ing. Novák Jan|OS2|Velitel hlídky|Dvořák|OS3|2.12.2026 8:30:00"_s,
                                 u"Hlídka 1|Ing. Novák Jan|OS2|Řidič|||2.12.2026 8:30:00"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(MobileOverviewTest);

} // namespace ZYR_UNITY_ID
} // namespace
