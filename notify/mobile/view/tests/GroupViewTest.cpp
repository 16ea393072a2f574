/*
 * Checks the list, the form and the recordset of mobile resource groups against a database. SetUp
 * adds its rows to those of MobileViewTest; the tests then open a view in a frame, drive it with
 * commands and read the result back with SQL. Messages the program shows are collected in
 * m_boxes.m_texts, so an empty list there means that nothing was refused. In the inserted rows #
 * stands for the own node and $ for the other one.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "maps/RsAnZdrojeSkup.h"
#include "notify/mobile/view/MobileControlIds.h"
#include "notify/mobile/view/ZdrojeMobilCtrlList.h"
#include "notify/mobile/view/ZdrojeSkupMobilForm.h"
#include "notify/mobile/view/ZdrojeSkupMobilList.h"
#include "notify/mobile/view/tests/MobileTestSupport.h"
#include "notify/view/NotifyTemplateIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/ViewTestKit.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The group "Hlídky" (1) of the own node with "Hlídka 1", "Alfa" and "Beta", the last two at the same order, and
// "Gama" in no group; the
// group "Hlídky" of the other node and a group of forces (kind 0) of the own node.
class GroupViewTest : public MobileViewTest
{
protected:
    void SetUp() override
    {
        MobileViewTest::SetUp();
        // A skip or a fatal failure in the base only leaves the base's own method, so it has to be
        // tested here before any row is inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Resource 10, "Hlídka 1", is already there from the base class, which makes four
        // resources in all.
        Sql(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje) VALUES (11, "
            "'G-A-11', #, 4, 'IMEI-2', 'Beta'), (12, 'G-A-12', #, 4, 'IMEI-3', 'Alfa'), (13, 'G-A-13', #, 4, "
            "'IMEI-4', 'Gama')"_s);
        Sql(u"INSERT INTO AnZdrojeSkup (nAnZdrojeSkup, gAnZdrojeSkup, nUzlu, NazAnZdrojeSkup, KodTypuSkup) VALUES "
            "(1, 'G-G-1', #, 'Hlídky', 4), (2, 'G-G-2', $, 'Zálohy', 4), (3, 'G-G-3', #, 'Síly', 0)"_s);
        // "Beta" (11) is stored before "Alfa" (12) at the same order 2, so only a sort by name can
        // put "Alfa" first.
        Sql(u"INSERT INTO AnZdrojeSkupPol (nAnZdrojeSkupPol, gAnZdrojeSkupPol, nUzlu, nAnZdrojeSkup, nAnZdroje, "
            "PorZdrojeSkupPol) VALUES (1, 'G-GP-1', #, 1, 10, 1), (2, 'G-GP-2', #, 1, 11, 2), (3, 'G-GP-3', #, 1, "
            "12, 2)"_s);
    }
    // A new group typed into form 1526 and saved; the messages it showed.
    QStringList SaveNewGroup(const QString& name)
    {
        Param().SetCurNode(m_nOwnNode);
        auto* form = OpenInFrame<CRsAnZdrojeSkupMobily>(m_frames, new CZdrojeSkupMobilFormAdd,
                                                        kTplZdrojeSkupMobilFormAdd, QString());
        EXPECT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        if (!form)
            return {u"not opened"_s};
        // Whatever opening the form showed is dropped, so the caller gets only the messages of
        // typing and saving.
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdNew);
        // For an empty name the field isn't touched at all, which is the case of a user saving
        // straight away.
        if (!name.isEmpty())
            TypeAndCommit(*form, kNazAnZdrojeSkup, name);
        ZyrSendCommand(form, kCmdSave);
        return m_boxes.m_texts;
    }
};

TEST_P(GroupViewTest, TheOverviewShowsTheNodesGroupsOfMobileResourcesByName)
{
    // A group without a node belongs in the overview too. It is stored last but must come first by
    // name.
    Sql(u"INSERT INTO AnZdrojeSkup (nAnZdrojeSkup, gAnZdrojeSkup, nUzlu, NazAnZdrojeSkup, KodTypuSkup) VALUES (4, "
        "'G-G-4', NULL, 'Dispečink', 4)"_s);
    Param().SetCurNode(m_nOwnNode);
    auto* list =
        OpenInFrame<CRsAnZdrojeSkupMobily>(m_frames, new CZdrojeSkupMobilList, kTplZdrojeSkupMobilList, QString());
    ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
    // "Zálohy" is missing because it belongs to the other node, "Síly" because it is of kind 0.
    EXPECT_EQ(Rows(list, {"NazAnZdrojeSkup"}), (QStringList{u"Dispečink"_s, u"Hlídky"_s}));
}

TEST_P(GroupViewTest, AGroupIsStoredWithTheMobileKindAndItsNameIsUniqueWithinTheNodeAndKind)
{
    struct Case
    {
        const char* name;
        bool saved;
    };
    const Case cases[] = {
        {"Zálohy", true},  // the name of the other node's group
        {"Síly", true},    // the name of a group of another kind
        {"Hlídky", false}, // the name of a group of the node
        {"HLÍDKY", false}, // the same name in capitals
        {"", false},       // no name
    };
    for (const Case& c : cases) {
        const QStringList messages = SaveNewGroup(QString::fromUtf8(c.name));
        // The seeded groups have the keys 1 to 3, so the limit leaves only a group stored by this
        // case. Without it the existing "Hlídky" would be found although the save was refused.
        const QStringList stored =
            Query(u"SELECT KodTypuSkup FROM AnZdrojeSkup WHERE nUzlu = # AND "
                  "NazAnZdrojeSkup = '%1' AND nAnZdrojeSkup > 3"_s.arg(QString::fromUtf8(c.name)));
        EXPECT_EQ(stored, c.saved ? QStringList{u"4"_s} : QStringList{}) << c.name;
        // Checked in both directions: a stored group shows no message and a refused one shows at
        // least one.
        EXPECT_EQ(messages.isEmpty(), c.saved) << c.name << ": " << messages.join(u'|').toStdString();
    }
    // value(0) gives an empty text when there is no message, so the comparison fails instead of
    // reading past the end.
    EXPECT_EQ(SaveNewGroup(QString()).value(0), u"Pole \"Název skupiny mobilních zdrojů\" není vyplněné !"_s);

    // A filtered recordset writes its kind whatever the row held.
    CRsAnZdrojeSkupMobily groups;
    groups.InitializeWithoutLookups();
    ASSERT_TRUE(groups.OpenEmpty());
    groups.AddNew();
    groups.m_strNazAnZdrojeSkup = u"Nová"_s;
    // A kind other than 4, set on purpose; the row must still be stored with 4.
    groups.m_nKodTypuSkup = 2;
    ASSERT_TRUE(groups.Update());
    EXPECT_EQ(Query(u"SELECT KodTypuSkup FROM AnZdrojeSkup WHERE NazAnZdrojeSkup = 'Nová'"_s), QStringList{u"4"_s});
}

TEST_P(GroupViewTest, TheFormListsTheMembersByOrderThenNameAndAddsOne)
{
    Param().SetCurNode(m_nOwnNode);
    auto* form = OpenInFrame<CRsAnZdrojeSkupMobily>(m_frames, new CZdrojeSkupMobilForm, kTplZdrojeSkupMobilForm,
                                                    u"AnZdrojeSkup.nAnZdrojeSkup = 1"_s);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    // Order 1 comes first, then the two members at order 2 by name.
    EXPECT_EQ(Rows(form->GetMemberList(), {"PorZdrojeSkupPol", "NazAnZdroje", "IdeAnZdroje"}),
              (QStringList{u"1|Hlídka 1|IMEI-1"_s, u"2|Alfa|IMEI-3"_s, u"2|Beta|IMEI-2"_s}));
    // The form passes this on to the member list as its New command, which empties the fields for
    // the next member.
    ZyrSendCommand(form, kNovyClen);
    TypeAndCommit(*form, kNazAnZdroje, u"Gama"_s);
    TypeAndCommit(*form, kPorZdrojeSkupPol, u"7"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{});
    // The group's key 1 was never typed: the new row takes it from the group it is saved under.
    EXPECT_EQ(Query(u"SELECT nAnZdrojeSkup, PorZdrojeSkupPol FROM AnZdrojeSkupPol WHERE nAnZdroje = 13"_s),
              QStringList{u"1|7"_s});
    // The typed name must find the existing "Gama" and not create a second one, so the count stays
    // at the four resources 10 to 13.
    EXPECT_EQ(Query(u"SELECT COUNT(*) FROM AnZdroje"_s), QStringList{u"4"_s}) << "no resource added";
    // A picture is written only when the environment names a folder for it; an ordinary run leaves
    // no file.
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        form->window()->grab().save(folder + u"/1525-members.png"_s);
}

TEST_P(GroupViewTest, MoreAboutTheMemberOpensTheResourceTheMemberNames)
{
    Param().SetCurNode(m_nOwnNode);
    auto* form = OpenInFrame<CRsAnZdrojeSkupMobily>(m_frames, new CZdrojeSkupMobilForm, kTplZdrojeSkupMobilForm,
                                                    u"AnZdrojeSkup.nAnZdrojeSkup = 1"_s);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    COpenRecorder recorder;
    // The resources that each opened form's filter selects.
    const auto opened = [this, &recorder] {
        // The filter is run as a query, so the test compares the resources it selects and not the
        // way it is written.
        QStringList resources;
        for (const COpenRecorder::SOpened& open : recorder.m_opened)
            resources << u"%1: %2"_s.arg(open.templateId)
                             .arg(Query(u"SELECT NazAnZdroje FROM AnZdroje WHERE "_s + open.Filter()).join(u','));
        return resources;
    };
    struct Case
    {
        const char* step;
        QStringList opened;
    };
    // The order matters: the second case leaves the form on a new member, after which the first
    // member would no longer be the current one.
    const Case cases[] = {
        {"the first member", {u"%1: Hlídka 1"_s.arg(kTplZdrojeMobilForm)}},
        {"a new member without a resource", {}},
    };
    for (const Case& c : cases) {
        // An expected empty result also marks the case that first has to start a new member.
        if (c.opened.isEmpty())
            ZyrSendCommand(form, kNovyClen);
        // Cleared after the new member is started, so that only what the "more" button opens is
        // counted.
        recorder.m_opened.clear();
        ZyrSendCommand(form, kZdrojVice);
        EXPECT_EQ(opened(), c.opened) << c.step;
    }
}

TEST_P(GroupViewTest, DeletingAGroupDeletesItsMembersButNoResource)
{
    CRsAnZdrojeSkupMobily groups;
    groups.InitializeWithoutLookups();
    groups.SetKeyFilter(1);
    ASSERT_TRUE(groups.Open() && !groups.IsEOF());
    EXPECT_EQ(groups.GetDeleteQuestion(), u"Přejete si opravdu skupinu zdrojů odstranit ?"_s);
    EXPECT_EQ(groups.GetDeleteErrorText(), u"Došlo k chybě při pokusu o smazání skupiny zdrojů !\n\n"_s);
    // Deletes without asking; the question and the error text are only compared above.
    groups.DeleteRecord();
    EXPECT_EQ(Query(u"SELECT nAnZdrojeSkup FROM AnZdrojeSkup ORDER BY nAnZdrojeSkup"_s), (QStringList{u"2"_s, u"3"_s}));
    // All three member rows belonged to group 1, so none may remain, while the four resources they
    // pointed at stay.
    EXPECT_EQ(Query(u"SELECT COUNT(*) FROM AnZdrojeSkupPol"_s), QStringList{u"0"_s});
    EXPECT_EQ(Query(u"SELECT COUNT(*) FROM AnZdroje"_s), QStringList{u"4"_s});
}

// The tests take a parameter, so they need this instantiation to run.
ZYR_INSTANTIATE_DATABASE_TESTS(GroupViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
