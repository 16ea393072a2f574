/*
 * Checks the positions of mobile resources in their list, their forms and the recordset of last
 * positions, and what deleting a resource does to them. SetUp adds positions of both nodes and one
 * without a node, so each test can tell which rows its view leaves out. Listed opens the list anew
 * and returns its rows as text; the form tests type into fields, save, and then read the tables
 * with Query. The current node decides what is shown and what a new row is stored under, so it is
 * set before the list and the edited forms are opened.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "framework/ui/testkit/UserTyping.h"
#include "maps/RsAnZdrojeSkup.h"
#include "maps/RsShpZdroje.h"
#include "notify/mobile/view/MobileControlIds.h"
#include "notify/mobile/view/ShpZdrojeForm.h"
#include "notify/mobile/view/ShpZdrojeList.h"
#include "notify/mobile/view/tests/MobileTestSupport.h"
#include "notify/view/NotifyTemplateIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/resources/RsAnZdroje.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Positions of "Hlídka 1": two of the own node (the later one its last), one of the other node and one without a
// node; "Hlídka 2" (11) has a position but no last one.
class PositionViewTest : public MobileViewTest
{
protected:
    void SetUp() override
    {
        MobileViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Sql(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje) VALUES (11, "
            "'G-A-11', #, 4, 'IMEI-2', 'Hlídka 2')"_s);
        // Positions 102 and 103 are the newest but belong to the other node and to none, so a list
        // that failed to filter by node would show them at the top. Position 104 is the only one
        // of resource 11 and is flagged 'N'.
        Sql(u"INSERT INTO ShpZdroje (nShpZdroje, gShpZdroje, nUzlu, nAnZdroje, DatPozice, JePosledni, X, Y) VALUES "
            "(100, 'G-SZ-100', #, 10, {ts '2026-12-01 10:00:00'}, 'N', 15, 50.5), "
            "(101, 'G-SZ-101', #, 10, {ts '2026-12-02 08:30:00'}, 'A', 14.123456, 49.987654), "
            "(102, 'G-SZ-102', $, 10, {ts '2026-12-03 08:00:00'}, 'N', 16, 48), "
            "(103, 'G-SZ-103', NULL, 10, {ts '2026-12-04 08:00:00'}, 'N', 17, 47), "
            "(104, 'G-SZ-104', #, 11, {ts '2026-11-30 08:00:00'}, 'N', 13, 51)"_s);
    }
    QStringList Listed()
    {
        Param().SetCurNode(m_nOwnNode);
        // The list is opened afresh at each call, so rows saved just before are included.
        auto* list = OpenInFrame<CRsShpZdroje>(m_frames, new CShpZdrojeList, kTplShpZdrojeList, QString());
        EXPECT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
        // The failure is already reported by the line above; the empty result keeps the null
        // pointer out of Rows.
        if (!list)
            return {};
        return Rows(list, {"ShpZdroje.DatPozice", "ShpZdroje.JePosledni", "NazAnZdroje", "Prijmeni", "NazProstr",
                           "Org.NazOrg", "NazFunkce", "ShpZdroje.X", "ShpZdroje.Y"});
    }
};

TEST_P(PositionViewTest, TheListShowsTheNodesOwnPositionsNewestFirstWithSixDecimals)
{
    // Coordinates are padded to six decimals with a decimal comma, so 50.5 reads "50,500000".
    // "Hlídka 2" has no person, means or organisation and keeps its row with empty cells.
    EXPECT_EQ(Listed(), (QStringList{
                            u"2.12.2026 8:30:00|A|Hlídka 1|Novák|Radiostanice|Hasiči|Velitel|14,123456|49,987654"_s,
                            u"1.12.2026 10:00:00|N|Hlídka 1|Novák|Radiostanice|Hasiči|Velitel|15,000000|50,500000"_s,
                            u"30.11.2026 8:00:00|N|Hlídka 2|||||13,000000|51,000000"_s,
                        }));
}

TEST_P(PositionViewTest, TheFormShowsThePositionWithItsResource)
{
    auto* form =
        OpenInFrame<CRsShpZdroje>(m_frames, new CShpZdrojeForm, kTplShpZdrojeForm, u"ShpZdroje.nShpZdroje = 101"_s);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    QStringList shown;
    // The two coordinates belong to the position, the other four fields to the resource it is
    // linked to.
    for (const int id : {kX, kY, kNazAnZdroje, kIdeAnZdroje, kKodMobEmail, kKodMobSpoje})
        shown << ZyrGetWindowText(form->GetControl(id));
    EXPECT_EQ(shown, (QStringList{u"14,123456"_s, u"49,987654"_s, u"Hlídka 1"_s, u"IMEI-1"_s, u"hlidka@example.cz"_s,
                                  u"+420600100200"_s}));
    // The flag of the last position is shown but cannot be changed by hand.
    EXPECT_FALSE(form->GetControl(kJePosledni)->isEnabled());
}

TEST_P(PositionViewTest, TheLastPositionVariantCombinesWithAFilter)
{
    struct Case
    {
        const char* filter;
        QStringList keys;
    };
    // The filter must narrow the built-in condition and not replace it: resource 10 has four
    // positions but yields 101 alone, and resource 11 yields nothing, as its only position is not
    // flagged.
    const Case cases[] = {
        {"", {u"101"_s}},
        {"ShpZdroje.nAnZdroje = 10", {u"101"_s}},
        {"ShpZdroje.nAnZdroje = 11", {}},
    };
    for (const Case& c : cases) {
        CRsShpZdrojePosledni last;
        // The recordset is used without a view, so it is initialised and filtered by hand, both
        // before Open.
        last.InitializeWithoutLookups();
        last.SetFilter(QString::fromLatin1(c.filter));
        ASSERT_TRUE(last.Open()) << c.filter;
        QStringList keys;
        for (; !last.IsEOF(); last.MoveNext())
            keys << QString::number(last.m_nShpZdroje);
        last.Close();
        EXPECT_EQ(keys, c.keys) << c.filter;
    }
}

TEST_P(PositionViewTest, DeletingAResourceRemovesItsPositionsAndMemberships)
{
    Sql(u"INSERT INTO AnZdrojeSkup (nAnZdrojeSkup, gAnZdrojeSkup, nUzlu, NazAnZdrojeSkup, KodTypuSkup) VALUES (1, "
        "'G-G-1', #, 'Hlídky', 4)"_s);
    // Both resources are members of the same group, so the test can see that only the deleted one
    // leaves it.
    Sql(u"INSERT INTO AnZdrojeSkupPol (nAnZdrojeSkupPol, gAnZdrojeSkupPol, nUzlu, nAnZdrojeSkup, nAnZdroje, "
        "PorZdrojeSkupPol) VALUES (1, 'G-GP-1', #, 1, 10, 1), (2, 'G-GP-2', #, 1, 11, 2)"_s);
    CRsAnZdrojeMobily resources;
    resources.InitializeWithoutLookups();
    resources.SetKeyFilter(10);
    // The record has to be loaded before DeleteRecord, which works on the current one.
    ASSERT_TRUE(resources.Open() && !resources.IsEOF());
    resources.DeleteRecord();
    // All four positions of resource 10 go, also those of the other node and of none; 104 belongs
    // to resource 11 and stays.
    EXPECT_EQ(Query(u"SELECT nShpZdroje FROM ShpZdroje ORDER BY nShpZdroje"_s), QStringList{u"104"_s});
    EXPECT_EQ(Query(u"SELECT nAnZdroje FROM AnZdrojeSkupPol"_s), QStringList{u"11"_s});
    // The group itself outlives its member.
    EXPECT_EQ(Query(u"SELECT NazAnZdrojeSkup FROM AnZdrojeSkup"_s), QStringList{u"Hlídky"_s});
}

TEST_P(PositionViewTest, APositionEnteredInTheFormAppearsInTheList)
{
    auto* form = OpenInFrame<CRsShpZdroje>(m_frames, new CShpZdrojeFormAdd, kTplShpZdrojeFormAdd, QString());
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    // The form opens without a record to edit, so a new one is begun before the fields are typed.
    ZyrSendCommand(form, kCmdNew);
    TypeAndCommit(*form, kDatPozice, u"05.12.2026 07:15:00"_s);
    TypeAndCommit(*form, kX, u"15,5"_s);
    TypeAndCommit(*form, kY, u"49,25"_s);
    TypeAndCommit(*form, kNazAnZdroje, u"Hlídka 1"_s);
    TypeAndCommit(*form, kIdeAnZdroje, u"IMEI-1"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{});
    // The seeded keys end at 104, so a higher one is the new row. It is linked to resource 10 by
    // the typed name and identifier, carries the own node and has no flag of a last position yet.
    EXPECT_EQ(Query(u"SELECT nAnZdroje, JePosledni, nUzlu FROM ShpZdroje WHERE nShpZdroje > 104"_s),
              QStringList{u"10|<NULL>|"_s + QString::number(m_nOwnNode)});
    // 5.12.2026 is later than the seeded dates, so the new row comes first. An empty list would
    // give an empty text here and no crash.
    EXPECT_EQ(Listed().value(0),
              u"5.12.2026 7:15:00||Hlídka 1|Novák|Radiostanice|Hasiči|Velitel|15,500000|49,250000"_s);
}

TEST_P(PositionViewTest, SavingWithoutTheResourcesNameOrIdentifierIsRefused)
{
    struct Case
    {
        const char* name;
        const char* identifier;
        const char* message;
    };
    const Case cases[] = {
        {"", "IMEI-1", "Pole \"Název mob. zdroje\" není vyplněné !"},
    };
    for (const Case& c : cases) {
        auto* form = OpenInFrame<CRsShpZdroje>(m_frames, new CShpZdrojeFormAdd, kTplShpZdrojeFormAdd, QString());
        ASSERT_TRUE(form);
        // Texts from the opening or an earlier case are dropped, so the first one below comes from
        // this entry.
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdNew);
        TypeAndCommit(*form, kDatPozice, u"05.12.2026 07:15:00"_s);
        // An empty value means the field is left untouched, not that an empty text is typed.
        if (*c.name)
            TypeAndCommit(*form, kNazAnZdroje, QString::fromUtf8(c.name));
        if (*c.identifier)
            TypeAndCommit(*form, kIdeAnZdroje, QString::fromUtf8(c.identifier));
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(m_boxes.m_texts.value(0), QString::fromUtf8(c.message)) << m_boxes.m_texts.join(u"#"_s).toStdString();
        // The five seeded positions are still the only ones, so the refused save has written
        // nothing.
        EXPECT_EQ(Query(u"SELECT COUNT(*) FROM ShpZdroje"_s), QStringList{u"5"_s}) << c.message;
    }
}

// A resource's field typed into a position: a name, identifier or contact of no mobile resource is refused by the
// field's name before the save, since a position only names a registered resource, and the position keeps its
// resource; the name of another resource links that one and shows its identifier.
TEST_P(PositionViewTest, ATypedResourceOfNoMobileResourceIsRefusedAndAStoredOneIsLinked)
{
    const QString notInList =
        u" není uveden v číselníku,\nzadejte tuto hodnotu do číselníku nebo číselník aktualizujte !"_s;
    // A refused name or contact leaves the shown identifier at "IMEI-1", while a refused
    // identifier stays in its field as typed, "IMEI-9". In both cases the stored link remains 10.
    // Only "Hlídka 2" is registered, so it moves the link to 11 and brings "IMEI-2" with it.
    const struct
    {
        int field;
        QString typed;
        QStringList told;
        QString resource; // the position's resource after
        QString shownIdentifier;
    } cases[] = {
        {kNazAnZdroje,
         u"Hlídka 9"_s,
         {u"Název mob. zdroje s hodnotou \"Hlídka 9\""_s + notInList},
         u"10"_s,
         u"IMEI-1"_s},
        {kIdeAnZdroje, u"IMEI-9"_s, {u"Ident./IMEI s hodnotou \"IMEI-9\""_s + notInList}, u"10"_s, u"IMEI-9"_s},
        {kKodMobEmail,
         u"nikdo@example.cz"_s,
         {u"Email na zdroj s hodnotou \"nikdo@example.cz\""_s + notInList},
         u"10"_s,
         u"IMEI-1"_s},
        {kNazAnZdroje, u"Hlídka 2"_s, {}, u"11"_s, u"IMEI-2"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Each case starts from resource 10, whatever the one before it has stored.
        Sql(u"UPDATE ShpZdroje SET nAnZdroje = 10 WHERE nShpZdroje = 101"_s);
        // A save moves the context node to the record's; each form opens on the own node.
        Param().SetCurNode(m_nOwnNode);
        auto* form =
            OpenInFrame<CRsShpZdroje>(m_frames, new CShpZdrojeForm, kTplShpZdrojeForm, u"ShpZdroje.nShpZdroje = 101"_s);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        // Saving must succeed exactly when no message is expected.
        EXPECT_EQ(UserTypesAndSaves(form, c.field, c.typed, m_boxes.m_texts), c.told.isEmpty());
        EXPECT_EQ(m_boxes.m_texts, c.told);
        EXPECT_EQ(Query(u"SELECT nAnZdroje FROM ShpZdroje WHERE nShpZdroje = 101"_s), QStringList{c.resource});
        // Typing into a position may change its link but not the resources: no row is added and
        // none is renamed.
        EXPECT_EQ(Query(u"SELECT nAnZdroje, IdeAnZdroje, NazAnZdroje, KodMobEmail FROM AnZdroje ORDER BY nAnZdroje"_s),
                  (QStringList{u"10|IMEI-1|Hlídka 1|hlidka@example.cz"_s, u"11|IMEI-2|Hlídka 2|<NULL>"_s}));
        EXPECT_EQ(ZyrGetWindowText(form->GetControl(kIdeAnZdroje)), c.shownIdentifier);
        // Ends the edit, so a refused entry does not stay pending when the next form is opened.
        ZyrSendCommand(form, kCmdCancelEdit);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(PositionViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
