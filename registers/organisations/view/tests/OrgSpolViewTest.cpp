/*
 * Drives the form and the list of cooperations between organisations as a user would, by commands,
 * typed keys and clicks, and checks the messages shown, the windows asked for and the rows left in
 * OrgSouc. In such a row nOrgVys is the organisation the cooperation belongs to and nOrg the one
 * cooperating with it. The fixture fills three organisations, and its open helpers set the context
 * organisation before the view is made, because that context decides what the view shows; 0 stands
 * for no organisation.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/UserTyping.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/cooperation/OrgSpolForm.h"
#include "registers/organisations/view/cooperation/OrgSpolList.h"
#include "registers/organisations/view/testkit/OpenedForms.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Alfa (10), Beta (11) and Delta (12) lie on the test's own node, and Beta alone has an address.
// The names and keys expected in the tests below rest on these rows.
class OrgSpolViewTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // A skip or a fatal failure in the base set-up ends just that function, so it has to be
        // asked about here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        Param().SetCurNode(m_nOwnNode);
        // The address goes in before the organisations, since Beta's row refers to it by key 20.
        Db().ExecuteSQL(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto, PSC) VALUES (20, 'G-ADR-20', %1, "
                        "'Brno', '60200')"_s.arg(m_nOwnNode));
        Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, IdeOrg, nAdresy) VALUES "
                        "(10, 'G-ORG-10', %1, 'Alfa', 'A', NULL), (11, 'G-ORG-11', %1, 'Beta', 'B', 20), "
                        "(12, 'G-ORG-12', %1, 'Delta', 'D', NULL)"_s.arg(m_nOwnNode));
    }
    // Gives null when the window does not open, as for key 99, which no organisation has; tests
    // that use the form assert on the pointer first.
    COrgSpolForm* OpenForm(long organisation)
    {
        Param().SetCurOrg(organisation);
        auto* form = new COrgSpolForm;
        // Key 0 is given to none of the rows inserted in these tests, so the form is opened
        // without a stored cooperation.
        return Open(form, kTplOrgSpolForm, std::make_unique<CRsOrgSouc>(), u"OrgSouc.nOrgSouc = 0"_s) ? form : nullptr;
    }
    COrgSpolList* OpenList(long organisation)
    {
        Param().SetCurOrg(organisation);
        auto* list = new COrgSpolList;
        return Open(list, kTplOrgSpolList, std::make_unique<CRsOrgSouc>()) ? list : nullptr;
    }
    // A new cooperation with the typed name, saved.
    void AddCooperation(COrgSpolForm* form, const QString& name)
    {
        ZyrSendCommand(form, kCmdNew);
        ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
        // Typed and left, as the user does.
        QWidget* edit = form->GetControl(kNazOrg);
        // An empty name sends no key at all, which leaves the field blank for the check of the
        // missing name.
        for (const QChar c : name) {
            // The key code is 0: the character travels in the event's text, so a letter needs no
            // key of its own here.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
        }
        // Commit goes to the edit and save to the form, in this order, so that the name is taken
        // over from the field before the record is stored.
        ZyrSendCommand(edit, kCmdCommit);
        // The outcome is left to the callers, because one of them expects the save to be refused.
        ZyrSendCommand(form, kCmdSave);
    }
};

TEST_P(OrgSpolViewTest, ACooperationLinksAKnownOrganisationAddsAnUnknownOneAndNeedsAName)
{
    EXPECT_EQ(OpenForm(99), nullptr) << "an organisation that is gone";

    COrgSpolForm* form = OpenForm(10);
    ASSERT_NE(form, nullptr);
    m_boxes.m_texts.clear();
    AddCooperation(form, QString());
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Spolupracující\" není vyplněné !"_s});
    EXPECT_EQ(form->GetState(), CZyrRecordView::kNew);
    // The refused record is still being edited; it is dropped so that the next kCmdNew starts from
    // a form at rest.
    ZyrSendCommand(form, kCmdCancelEdit);

    m_boxes.m_texts.clear();
    AddCooperation(form, u"Beta"_s);
    EXPECT_EQ(m_boxes.m_texts, QStringList{});
    // Beta is a known organisation and was linked without a message. Gama is not, so one message
    // appears and a new Org row is made for it.
    AddCooperation(form, u"Gama"_s);
    ASSERT_EQ(m_boxes.m_texts.size(), 1) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_TRUE(m_boxes.m_texts[0].contains(u"\"Gama\" dosud není uveden v číselníku"_s))
        << m_boxes.m_texts[0].toStdString();
    // Each result line holds the cooperating name and then the owner's, so Beta|Alfa stands for
    // nOrg 11 and nOrgVys 10.
    EXPECT_EQ(Rows(u"SELECT o.NazOrg, v.NazOrg FROM OrgSouc s JOIN Org o ON o.nOrg = s.nOrg "
                   "JOIN Org v ON v.nOrg = s.nOrgVys ORDER BY o.NazOrg"_s),
              (QStringList{u"Beta|Alfa"_s, u"Gama|Alfa"_s}))
        << m_boxes.m_texts.join(u'|').toStdString();
    // Ordered by key, Gama comes last, so its key is above 12. Beta appears once, so linking it
    // made no second row.
    EXPECT_EQ(Rows(u"SELECT NazOrg FROM Org ORDER BY nOrg"_s),
              (QStringList{u"Alfa"_s, u"Beta"_s, u"Delta"_s, u"Gama"_s}));
}

TEST_P(OrgSpolViewTest, TheMoreButtonOpensTheCooperatingOrganisationShownAndNothingOnAnEmptyOne)
{
    COrgSpolForm* form = OpenForm(10);
    ASSERT_NE(form, nullptr);
    AddCooperation(form, u"Beta"_s);
    ASSERT_EQ(form->GetState(), CZyrRecordView::kBrowse) << m_boxes.m_texts.join(u'|').toStdString();
    COpenRecorder recorder;
    auto* button = qobject_cast<QPushButton*>(form->GetControl(kOrgVice));
    ASSERT_NE(button, nullptr);
    button->click();
    // The request has to carry the organisation recordset joined to the form's own, compared as a
    // pointer, together with the node.
    EXPECT_EQ(LinkedOpens(recorder),
              (std::vector<SLinkedOpen>{{kTplOrgExtForm, kOrgVice,
                                         static_cast<CRsOrgSouc*>(form->GetRecordset())->m_pOrg.get(), m_nOwnNode}}));

    ZyrSendCommand(form, kCmdNew);
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    // Forgets the window of the first click, so that the emptiness checked below is about the
    // click on the new record.
    recorder.m_opened.clear();
    button->click();
    EXPECT_TRUE(recorder.m_opened.empty());
}

// The picker asks for the organisations to pick from; the one picked there fills the field and
// is saved.
TEST_P(OrgSpolViewTest, ThePickerAsksForTheOrganisationsAndThePickedOneFillsTheField)
{
    COrgSpolForm* form = OpenForm(10);
    ASSERT_NE(form, nullptr);
    ZyrSendCommand(form, kCmdNew);
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    // Both values are copied out of the recorder, which ends with the block below while they are
    // needed after it.
    int source = 0;
    CZyrRecordset* master = nullptr;
    {
        COpenRecorder recorder;
        auto* button = qobject_cast<QPushButton*>(form->GetControl(kPickOrg));
        ASSERT_NE(button, nullptr);
        button->click();
        ASSERT_EQ(recorder.m_opened.size(), 1u);
        EXPECT_EQ(recorder.Last().templateId, kTplOrgExtList);
        ASSERT_TRUE(recorder.Last().Pick());
        source = recorder.Last().request->m_nCallerControlId;
        master = recorder.Last().request->m_pMasterRecordset;
    }
    EXPECT_EQ(master, static_cast<CRsOrgSouc*>(form->GetRecordset())->m_pOrg.get());
    CRsOrg picked(&ZyrDb());
    picked.SetKeyFilter(11);
    ASSERT_TRUE(picked.Open() && !picked.IsEOF());
    // Plays the picker's answer: the control id and the master taken from its own request go back
    // with a recordset standing on Beta.
    form->ExchangeSingleControl(source, &picked, false, master);
    EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazOrg)), u"Beta"_s);

    // Saved while the picker's result is still open: the row is there for every connection.
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT nOrg, nOrgVys FROM OrgSouc"_s), QStringList{u"11|10"_s});
}

TEST_P(OrgSpolViewTest, TheListShowsTheContextOrganisationsCooperationsOrAllOfTheNode)
{
    // Row 1 has Beta cooperating with Alfa, row 2 Alfa with Delta. The list for 10 therefore holds
    // row 1 alone: in row 2 Alfa is the cooperating side and not the owner.
    Db().ExecuteSQL(u"INSERT INTO OrgSouc (nOrgSouc, gOrgSouc, nUzlu, nOrg, nOrgVys) VALUES "
                    "(1, 'S1', %1, 11, 10), (2, 'S2', %1, 10, 12)"_s.arg(m_nOwnNode));
    COrgSpolList* list = OpenList(10);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Cells(*list, {u"Org.IdeOrg"_s, u"Org.NazOrg"_s, u"Misto"_s, u"PSC"_s}),
              QStringList{u"B|Beta|Brno|60200"_s});
    COrgSpolList* all = OpenList(0);
    ASSERT_NE(all, nullptr);
    QStringList rows = Cells(*all, {u"Org.NazOrg"_s});
    rows.sort();
    EXPECT_EQ(rows, (QStringList{u"Alfa"_s, u"Beta"_s}));
}

// The list standing alone (the tree's, or an organisation's) starts a new cooperation in the window of an
// organisation's cooperations: of the list's own organisation, else of the chosen row's organisation, else (the
// list has no rows yet) of none, whatever organisation the program last worked with.
TEST_P(OrgSpolViewTest, TheListStandingAloneAddsInTheWindowOfAnOrganisation)
{
    Db().ExecuteSQL(u"INSERT INTO OrgSouc (nOrgSouc, gOrgSouc, nUzlu, nOrg, nOrgVys) VALUES "
                    "(1, 'S1', %1, 11, 10), (2, 'S2', %1, 10, 12)"_s.arg(m_nOwnNode));
    // Where the list has no organisation of its own, opensFor is the nOrgVys of the chosen row:
    // Alfa stands in row 2, owned by 12, and Beta in row 1, owned by 10.
    const struct
    {
        const char* what;
        long organisation; // the list's own
        const char* row;   // the cooperating organisation of the row chosen, empty: none
        long opensFor;
    } cases[] = {
        {"an organisation's list", 10, "", 10},
        {"the tree's list on a row", 0, "Alfa", 12},
        {"the tree's list on another row", 0, "Beta", 10},
        {"the tree's list without rows", 0, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The deletion is not undone within the loop, so the case without rows has to stay last.
        if (c.opensFor == 0)
            Db().ExecuteSQL(u"DELETE FROM OrgSouc"_s);
        COrgSpolList* list = OpenList(c.organisation);
        ASSERT_NE(list, nullptr);
        if (*c.row) {
            const QStringList cooperating = Cells(*list, {u"Org.NazOrg"_s});
            const int row = int(cooperating.indexOf(QString::fromUtf8(c.row)));
            // indexOf gives -1 for a name that is not listed, so the test stops before selecting
            // such a row.
            ASSERT_GE(row, 0) << cooperating.join(u'|').toStdString();
            list->SelectRow(row);
        }
        EXPECT_TRUE(list->IsCommandEnabled(kCmdNew));
        // Has to follow OpenList, which sets the context organisation too. No case expects 11, so
        // a window opened for the organisation last worked with would fail the check below.
        Param().SetCurOrg(11);
        COpenRecorder recorder;
        ZyrSendCommand(list, kCmdNew);
        ASSERT_EQ(recorder.m_opened.size(), 1u);
        EXPECT_EQ(recorder.Last().templateId, kTplOrgSpolForm);
        EXPECT_EQ(recorder.Last().context.CurOrg, c.opensFor);
        ASSERT_TRUE(recorder.Last().request);
        EXPECT_TRUE(recorder.Last().request->m_bStartNew);
    }
}

// Opened without an organisation the form asks for one of the register by name, and the cooperation belongs to it;
// opened for an organisation it shows that one, which cannot be changed.
TEST_P(OrgSpolViewTest, WithoutAnOrganisationTheFormTakesTheOneTheUserNames)
{
    const struct
    {
        const char* organisation;
        bool saved;
    } cases[] = {
        {"", false},
        {"Omega", false},
        {"Delta", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.organisation);
        // As the tree opens the window, on the own node.
        Param().SetCurNode(m_nOwnNode);
        COrgSpolForm* form = OpenForm(0);
        ASSERT_NE(form, nullptr);
        ZyrSendCommand(form, kCmdNew);
        ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
        m_boxes.m_texts.clear();
        auto* organisation = dynamic_cast<CZyrEdit*>(form->GetControl(kNazOrgVys));
        ASSERT_NE(organisation, nullptr);
        EXPECT_FALSE(organisation->isReadOnly());
        organisation->setFocus();
        TypeKeys(organisation, QString::fromUtf8(c.organisation));
        ZyrSendCommand(organisation, kCmdCommit);
        auto* cooperating = form->GetControl(kNazOrg);
        cooperating->setFocus();
        TypeKeys(cooperating, u"Beta"_s);
        ZyrSendCommand(cooperating, kCmdCommit);
        ZyrSendCommand(form, kCmdSave);
        const QStringList stored = Rows(u"SELECT v.NazOrg FROM OrgSouc s JOIN Org v ON v.nOrg = s.nOrgVys"_s);
        if (c.saved) {
            EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << m_boxes.m_texts.join(u'|').toStdString();
            EXPECT_EQ(stored, QStringList{QString::fromUtf8(c.organisation)});
        } else {
            ASSERT_FALSE(m_boxes.m_texts.isEmpty()) << form->GetState() << stored.join(u'|').toStdString();
            EXPECT_TRUE(m_boxes.m_texts.first().contains(u"Organizace"_s)) << m_boxes.m_texts.join(u'|').toStdString();
            EXPECT_EQ(form->GetState(), CZyrRecordView::kNew);
            ZyrSendCommand(form, kCmdCancelEdit);
        }
    }
    // Omega was refused and not added, unlike an unknown cooperating organisation, which becomes a
    // new Org row.
    EXPECT_EQ(Rows(u"SELECT NazOrg FROM Org ORDER BY nOrg"_s), (QStringList{u"Alfa"_s, u"Beta"_s, u"Delta"_s}));
    COrgSpolForm* given = OpenForm(10);
    ASSERT_NE(given, nullptr);
    ZyrSendCommand(given, kCmdNew);
    auto* shown = dynamic_cast<CZyrEdit*>(given->GetControl(kNazOrgVys));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isReadOnly());
    EXPECT_EQ(shown->text(), u"Alfa"_s);
}

// GoogleTest runs TEST_P bodies only for instantiated parameters, so the tests above depend on
// this line.
ZYR_INSTANTIATE_DATABASE_TESTS(OrgSpolViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
