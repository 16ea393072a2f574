/*
 * Checks the edits and combos that look up organisations, units and functions by name: which rows
 * they offer, which key a name leads to and what a commit does. The seed spreads rows over node 1,
 * node 2 and no node, so that each expected key list shows both the node's scope and the other
 * conditions. Some tests bind a member straight to a recordset; the others open CUnitForm on unit
 * 2, whose m_nCurNode gives the controls their node. LookupKeys, Keys and Items turn lookups,
 * queries and lists into plain values to compare.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/QelNodeScope.h"
#include "product/entity/fields/QelComboBox.h"
#include "product/entity/testkit/EntityTestSupport.h"
#include "product/entity/testkit/LookupKeys.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/OrgCb.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/organisations/view/structure/FunkceEd.h"
#include "registers/organisations/view/structure/OrgStruktEd.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Made the installation's own node in SetUp; a form that sets no node falls back on it.
constexpr long kOwnNode = 1;
// Control ids of this test's form and of the combos bound to it later; they differ so that
// GetControl finds the right one.
constexpr int kOrgEd = 9301;
constexpr int kUnitCb = 9302;
constexpr int kOrgCb = 9303;
constexpr int kUnitCb2 = 9304;

// A unit's form that names its organisation and scopes its field controls to a node.
class CUnitForm : public CZyrRecordView, public CQelNodeScope
{
public:
    CUnitForm()
    {
        // The layout comes first because Org() below looks the control up by its id and is used
        // without a null check.
        SetLayout({
            {.id = kOrgEd, .field = QelField<QE::NazOrg>, .column = "Org.NazOrg", .label = "Organizace:"},
            {.id = kUnitCb, .field = QelField<QS::NazOrgStrukt>, .column = "NazOrgStrukt", .label = "Jednotka:"},
        });
        // The commits tested on this form run with this set: one match is taken over, several open
        // the list and none is refused.
        Org()->SetCodeListOnly(true);
    }
    // The cast is unchecked, so the form can be opened on a CRsOrgStrukt alone, as OpenForm does.
    // The organisation is marked as used because the layout shows Org.NazOrg, a column of the
    // joined table.
    bool PrepareRecordset(CZyrRecordset* pSet) override
    {
        auto* units = static_cast<CRsOrgStrukt*>(pSet);
        units->Initialize();
        units->m_pOrg->SetUsed();
        return true;
    }
    // The field controls take their node from here. The value can change while the form is open,
    // which the FindOrgByName test makes use of.
    long GetCurNode() const override { return m_nCurNode; }
    CNazOrgEd* Org() const { return dynamic_cast<CNazOrgEd*>(GetControl(kOrgEd)); }
    CNazOrgStruktCb* Unit() const { return dynamic_cast<CNazOrgStruktCb*>(GetControl(kUnitCb)); }
    CRsOrgStrukt* Record() const { return static_cast<CRsOrgStrukt*>(GetRecordset()); }

    // 0 and -1 both give the rows of this installation's node; see the cases of the combo test.
    long m_nCurNode = 0;
};

// Nodes 1 (this one) and 2: organisations, units and functions of both and shared ones without a
// node; each organisation has a root unit.
class OrgMemberTest : public SeededEntityTest
{
protected:
    void SetUp() override
    {
        SeededEntityTest::SetUp();
        QelRegisterEntityCaptions();
        // A skipped or failed set-up leaves m_recorder empty and the tables unseeded.
        if (IsSkipped() || HasFatalFailure())
            return;
        Product().TestCore().TestParam().m_nOwnNode = kOwnNode;
        // Tables are filled in the order of their references: nodes, organisations, units,
        // functions. Units 1, 5 and 6 are the roots of organisations 1, 3 and 4. The doubled
        // apostrophes are SQL for a single one, so that names such as O'Brien test the quoting in
        // the lookups' conditions.
        for (const char* sql : {
                 "INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (1, 'G1', 'Praha'), (2, 'G2', 'Brno')",
                 "INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES (1, 'O1', 'Krajský úřad', 1), "
                 "(2, 'O2', 'Krajská hygienická stanice', 1), (3, 'O3', 'Hasiči O''Brien', NULL), "
                 "(4, 'O4', 'Krajské ředitelství policie', 2), (5, 'O5', 'Hasičský sbor Brno', 2)",
                 "INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nOrg, nOrgStruktVys, NazOrgStrukt, nUzlu) VALUES "
                 "(1, 'S1', 1, NULL, 'Úřad', 1), (2, 'S2', 1, 1, 'Odbor krizového řízení', 1), "
                 "(3, 'S3', 1, 2, 'Oddělení O''Neill', NULL), (4, 'S4', 4, 6, 'Odbor Brno', 2), "
                 "(5, 'S5', 3, NULL, 'Sbor', NULL), (6, 'S6', 4, NULL, 'Ředitelství', 2), "
                 "(7, 'S7', 3, 5, 'Oddíl Hasičů', NULL)",
                 "INSERT INTO Funkce (nFunkce, gFunkce, NazFunkce, nOrgStrukt, nUzlu) VALUES "
                 "(1, 'F1', 'Vedoucí odboru', 2, 1), (2, 'F2', 'Velitel oddílu', 7, NULL), "
                 "(3, 'F3', 'Vedoucí odboru', 4, 2), (4, 'F4', 'Referent', 3, 1)",
             })
            ZyrDb().ExecuteSQL(QString::fromUtf8(sql));
        m_recorder.emplace();
    }
    void TearDown() override
    {
        // The frames go first: their forms work on recordsets built on this database, and the
        // recorder and the database must outlast them.
        m_frames.clear();
        m_recorder.reset();
        SeededEntityTest::TearDown();
    }

    // The form of unit 2 (of organisation 1), scoped to the node given (none: this one).
    CUnitForm* OpenForm(long curNode = 0)
    {
        CZyrParamCreate request;
        request.m_strFilter = u"OrgStrukt.nOrgStrukt=2"_s;
        auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kFormFrame));
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request));
        auto* form = new CUnitForm;
        // Set before the document opens the form, because the unit combo's list is read for this
        // node on opening.
        form->m_nCurNode = curNode;
        frame->resize(640, 400);
        frame->show();
        // A failed open is reported here, yet the form is returned all the same, so the callers
        // need no null check for it.
        EXPECT_TRUE(document->OpenFormView(form, frame.get(), std::make_unique<CRsOrgStrukt>(&ZyrDb())));
        return form;
    }

    static void Retype(QLineEdit* edit, const QString& text)
    {
        // Typing goes through key events because setText on a line edit does not count as the
        // user's editing. The selection makes the first character replace the old text; an empty
        // text sends no key and so leaves the old one standing.
        edit->setFocus();
        edit->selectAll();
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
        }
    }

    // The combo's items without the empty one, sorted.
    static QStringList Items(const QComboBox& combo)
    {
        QStringList items = ComboItems(combo);
        // The empty item is the choice of nothing and is checked separately where it matters.
        items.removeAll(QString());
        // Sorted by character code, not by Czech rules, so the expected lists put "Oddíl" before
        // "Oddělení".
        std::sort(items.begin(), items.end());
        return items;
    }

    // Holds a recorder from the end of SetUp until TearDown.
    std::optional<COpenRecorder> m_recorder;
    // Keeps the opened windows alive until TearDown; a test that opens a form for each case
    // collects several.
    std::vector<std::unique_ptr<CZyrFrameWnd>> m_frames;
};

// The rows a member's lookup offers for the typed text: those of this node and the shared ones,
// narrowed by the fields the form links; its constants answer what the form shows and opens.
TEST_P(OrgMemberTest, EditMembersFindTheRowsOfTheirNodeWithinTheirLinks)
{
    // The fields a form links to the members.
    CZyrEdit unitLink{u"OrgStrukt.NazOrgStrukt"_s};
    // Among the seeded units just unit 7, "Oddíl Hasičů" of organisation 3, begins with this.
    unitLink.setText(u"Oddíl"_s);
    const QString firemen = u"Hasiči O'Brien"_s;
    const QString office = u"Krajský úřad"_s;

    // Tells the loop which recordset and which name field the member is bound to.
    enum ETable
    {
        kOrg,
        kUnit,
        kFunction,
    };
    // One member with a typed text and what it has to answer. The member is made by a function
    // because each case needs a fresh one, some with links set before they are bound.
    struct Case
    {
        std::function<CQelEditMember*()> make;
        ETable table;
        QString typed;
        QList<long> keys;
        QString column;
        QString caption;
        int target;
        int lookup;
        QString sort;
    };
    const QString orgCaption = u"Název organizace"_s;
    const QString unitCaption = u"Název org.jedn."_s;
    const QString functionCaption = u"Název funkce"_s;
    // Matching is by the beginning of the name and ignores case: "hasi" finds organisation 3,
    // while "o'b", which stands inside "Hasiči O'Brien", finds nothing. "Kraj" gives 1 and 2, as
    // organisation 4 begins so too but belongs to node 2.
    const std::vector<Case> cases = {
        {[] { return new CNazOrgEd(QE::NazOrg); },
         kOrg,
         u"Kraj"_s,
         {1, 2},
         u"NazOrg"_s,
         orgCaption,
         7673,
         kTplOrgExtList,
         u"NazOrg"_s},
        {[] { return new CNazOrgEd(QE::NazOrg); },
         kOrg,
         u"o'b"_s,
         {},
         u"NazOrg"_s,
         orgCaption,
         7673,
         kTplOrgExtList,
         u"NazOrg"_s},
        {[] { return new CNazOrgEd(QE::NazOrg); },
         kOrg,
         u"Hasiči O'B"_s,
         {3},
         u"NazOrg"_s,
         orgCaption,
         7673,
         kTplOrgExtList,
         u"NazOrg"_s},
        {[] { return new CNazOrgEd(QE::NazOrgDoklPlan); },
         kOrg,
         u"hasi"_s,
         {3},
         u"NazOrgDokl"_s,
         orgCaption,
         9075,
         kTplOrgExtList,
         u"NazOrg"_s},
        {[] { return new CNazOrgEd(QE::NazOrgZdrPlan); },
         kOrg,
         u"Kraj"_s,
         {1, 2},
         u"NazOrgZdr"_s,
         orgCaption,
         7685,
         kTplOrgExtList,
         u"NazOrg"_s},
        // Never a root unit, unless the form turns that off.
        {[] { return new CNazOrgStruktEd(QE::NazOrgStrukt); },
         kUnit,
         u"O"_s,
         {2, 3, 7},
         u"NazOrgStrukt"_s,
         unitCaption,
         7688,
         kTplOrgStruktList,
         u"WbsOrgStrukt"_s},
        {[] { return new CNazOrgStruktEd(QE::NazOrgStrukt); },
         kUnit,
         u"Ú"_s,
         {},
         u"NazOrgStrukt"_s,
         unitCaption,
         7688,
         kTplOrgStruktList,
         u"WbsOrgStrukt"_s},
        {[&] {
             auto* e = new CNazOrgStruktEd(QE::NazOrgStrukt);
             // The member gets the address of the name, so the string has to outlive it; it is a
             // local of the test, not of this function. Of the units 2, 3 and 7 that "O" finds
             // without the link, just 7 belongs to organisation 3.
             e->m_pOrgNameValue = &firemen;
             return e;
         },
         kUnit,
         u"O"_s,
         {7},
         u"NazOrgStrukt"_s,
         unitCaption,
         7688,
         kTplOrgStruktList,
         u"WbsOrgStrukt"_s},
        {[&] {
             auto* e = new CNazOrgStruktEd(QE::NazOrgStrukt);
             e->m_pOrgNameValue = &office;
             // Both links apply together: the organisation leaves units 2 and 3, the linked text
             // asks for a name that begins with "Oddíl", and no unit meets both.
             e->m_pConditionEdit = &unitLink;
             return e;
         },
         kUnit,
         u"O"_s,
         {},
         u"NazOrgStrukt"_s,
         unitCaption,
         7688,
         kTplOrgStruktList,
         u"WbsOrgStrukt"_s},
        {[] {
             auto* e = new CNazOrgStruktEd(QE::NazOrgStruktMob);
             // With this off the root is offered as well, so "Ú" finds unit 1, "Úřad", where the
             // same text found nothing above.
             e->m_bSuperior = false;
             return e;
         },
         kUnit,
         u"Ú"_s,
         {1},
         u"NazOrgStrukt"_s,
         unitCaption,
         7687,
         kTplOrgStruktList,
         u"WbsOrgStrukt"_s},
        {[] { return new CNazOrgStruktEd(QE::NazOrgStruktPosk); },
         kUnit,
         u"Odd"_s,
         {3, 7},
         u"NazOrgStrukt"_s,
         unitCaption,
         9087,
         kTplOrgStruktList,
         u"WbsOrgStrukt"_s},
        {[] { return new CNazOrgStruktEd(QE::NazOrgStruktPrij); },
         kUnit,
         u"Odbor"_s,
         {2},
         u"NazOrgStrukt"_s,
         unitCaption,
         9091,
         kTplOrgStruktList,
         u"WbsOrgStrukt"_s},
        {[] { return new CNazOrgStruktEd(QE::NazOrgStruktZdr); },
         kUnit,
         u"Oddělení O'N"_s,
         {3},
         u"NazOrgStrukt"_s,
         unitCaption,
         7688,
         kTplOrgStruktList,
         u"WbsOrgStrukt"_s},
        {[] { return new CNazOrgStruktEd(QE::NazOrgStruktZdrPlan); },
         kUnit,
         u"O"_s,
         {2, 3, 7},
         u"NazOrgStruktZdr"_s,
         unitCaption,
         9076,
         kTplOrgStruktList,
         u"NazOrgStrukt"_s},
        // A function within the unit the form links.
        {[] { return new CQelLinkedEdit(QE::NazFunkce); },
         kFunction,
         u"Ve"_s,
         {1, 2},
         u"NazFunkce"_s,
         functionCaption,
         7659,
         kTplFunkceList,
         u"NazFunkce"_s},
        {[&] {
             auto* e = new CQelLinkedEdit(QE::NazFunkce);
             // "Ve" alone finds functions 1 and 2; the linked "Oddíl" keeps function 2, which
             // belongs to unit 7, and drops function 1 of unit 2.
             e->m_pConditionEdit = &unitLink;
             return e;
         },
         kFunction,
         u"Ve"_s,
         {2},
         u"NazFunkce"_s,
         functionCaption,
         7659,
         kTplFunkceList,
         u"NazFunkce"_s},
        {[] { return new CQelLinkedEdit(QE::NazFunkceZdr); },
         kFunction,
         u"vedoucí"_s,
         {1},
         u"NazFunkce"_s,
         functionCaption,
         7659,
         kTplFunkceList,
         u"NazFunkce"_s},
    };
    // The form and the recordsets are new for each case, so no bound value or condition carries
    // over to the next.
    for (const Case& c : cases) {
        QWidget form;
        CRsOrg org(&ZyrDb());
        // A unit's form joins the unit's organisation, whose name the held name is compared with.
        CRsOrgStrukt unit(&ZyrDb());
        // The same preparation as in CUnitForm::PrepareRecordset. Without the joined organisation
        // a condition on its name would have no table to refer to.
        unit.Initialize();
        unit.m_pOrg->SetUsed();
        CRsFunkce function(&ZyrDb());
        // Declared after the form and the recordsets, so it is destroyed before what it is bound
        // to.
        std::unique_ptr<CQelEditMember> edit(c.make());
        SCOPED_TRACE(c.column.toStdString() + " " + c.typed.toStdString());
        // Each branch binds the name field of its own table. The control id is the same
        // throughout, as every form holds one control.
        const bool bound = c.table == kOrg    ? edit->Bind(&form, 7501, &org.m_strNazOrg, &org)
                           : c.table == kUnit ? edit->Bind(&form, 7501, &unit.m_strNazOrgStrukt, &unit)
                                              : edit->Bind(&form, 7501, &function.m_strNazFunkce, &function);
        ASSERT_TRUE(bound);
        edit->setText(c.typed);
        // The condition is printed on failure, since the key list alone does not show which part
        // of it went wrong.
        EXPECT_EQ(LookupKeys(*edit), c.keys) << edit->GetQueryCondition().toStdString();
        EXPECT_EQ(edit->GetColumnName(), c.column);
        EXPECT_EQ(ZyrUiString(edit->GetCaptionId()), c.caption);
        EXPECT_EQ(edit->GetLookupTargetId(), c.target);
        EXPECT_EQ(edit->GetLookupTemplateId(), c.lookup);
        EXPECT_EQ(edit->GetQueryColumn(), c.sort);
    }

    // A copy of the name with a column of its own and no lookup answers its constants only.
    CNazOrgEd copy(QE::NazOrg1);
    // The member is not bound here, so these answers depend on neither a form nor a recordset.
    EXPECT_EQ(copy.GetColumnName(), u"NazOrg1"_s);
    EXPECT_EQ(ZyrUiString(copy.GetCaptionId()), orgCaption);
    EXPECT_EQ(copy.GetLookupTargetId(), 7675);
    // Template 0 means that there is no list to open for this field.
    EXPECT_EQ(copy.GetLookupTemplateId(), 0);
}

TEST_P(OrgMemberTest, ABoundEditTakesOverOneMatchOfItsNodeOpensTheLookupForSeveralAndRefusesNone)
{
    CUnitForm* form = OpenForm();
    CNazOrgEd* org = form->Org();
    ASSERT_NE(org, nullptr);
    // The starting value shows that the joined organisation was read along with unit 2, so a later
    // change comes from the commit.
    ASSERT_EQ(org->text(), u"Krajský úřad"_s);

    // "Hasi" begins a shared organisation and one of node 2: only the shared one is a match.
    Retype(org, u"Hasi"_s);
    ZyrSendCommand(org, kCmdCommit);
    EXPECT_EQ(org->text(), u"Hasiči O'Brien"_s);
    // The commit completes the text and also puts the key of the organisation it found into the
    // unit's record.
    EXPECT_EQ(form->Record()->m_nOrg, 3);
    EXPECT_TRUE(m_recorder->m_opened.empty());
    EXPECT_TRUE(m_boxes.m_texts.isEmpty());
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    // The save has to move the unit from organisation 1 to 3.
    EXPECT_EQ(Keys(u"SELECT nOrg FROM OrgStrukt WHERE nOrgStrukt = 2"_s), QList<long>({3}));
    EXPECT_EQ(Keys(u"SELECT nOrg FROM Org"_s), QList<long>({1, 2, 3, 4, 5})) << "the taken row is linked, not copied";
    // The form is put back into editing after the save, because the following steps type again.
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));

    // Two organisations of node 1 begin so (a third is node 2's): the lookup list opens.
    Retype(org, u"Kraj"_s);
    // Organisations 1 and 2 both match, so the edit cannot decide by itself and leaves the choice
    // to the list.
    ZyrSendCommand(org, kCmdCommit);
    EXPECT_EQ(m_recorder->TemplateIds(), std::vector<int>({kTplOrgExtList}));
    EXPECT_TRUE(m_boxes.m_texts.isEmpty());

    // Only node 2 has it: refused, the text stays.
    Retype(org, u"Krajské ř"_s);
    ZyrSendCommand(org, kCmdCommit);
    ASSERT_EQ(m_boxes.m_texts.size(), 1);
    EXPECT_TRUE(m_boxes.m_texts[0].startsWith(u"Organizace s hodnotou \"Krajské ř\""_s))
        << m_boxes.m_texts[0].toStdString();
    EXPECT_EQ(org->text(), u"Krajské ř"_s);
    // The one open is that of "Kraj" before; the refused text opened no second list.
    EXPECT_EQ(m_recorder->m_opened.size(), 1u);
}

// The node a form's node combo names decides the rows the edit's lookup offers; a name of no node
// lifts the scope.
TEST_P(OrgMemberTest, ANodeComboDecidesTheLookupNodeAndAnUnknownNodeRemovesTheScope)
{
    CUnitForm* form = OpenForm();
    CZyrComboBox nodes;
    nodes.setEditable(true);
    form->Org()->SetNodeCombo(&nodes);
    // Columns are the node's name, the lookup node, the typed text and the keys. "Brno" gives node
    // 2 and the shared rows, so "Hasi" finds 5 and 3. An empty or unknown name gives 0, and then
    // "Kraj" finds 1, 2 and 4 across both nodes. The apostrophe in "Ost'rava" tests that the name
    // is quoted when the node is looked up.
    const std::vector<std::tuple<QString, long, QString, QList<long>>> cases = {
        {QString(), 0, u"Kraj"_s, {1, 2, 4}}, {u"Brno"_s, 2, u"Kraj"_s, {4}},        {u"Brno"_s, 2, u"Hasi"_s, {3, 5}},
        {u"Praha"_s, 1, u"Hasi"_s, {3}},      {u"Ost'rava"_s, 0, u"Hasi"_s, {3, 5}},
    };
    for (const auto& [node, lookupNode, typed, keys] : cases) {
        // The same edit serves all cases, so the lookup has to read the combo's text anew each
        // time.
        nodes.setEditText(node);
        form->Org()->setText(typed);
        EXPECT_EQ(form->Org()->GetLookupNode(), lookupNode) << node.toStdString();
        EXPECT_EQ(LookupKeys(*form->Org()), keys) << node.toStdString() << " " << typed.toStdString();
    }
}

// A node for the form and the names that the unit and organisation lists then have to hold, in the
// order that Items sorts them.
struct ListCase
{
    long curNode;
    QStringList units;
    QStringList orgs;
};

// The lists hold the rows of the form's node (this one when the form sets none) and the shared
// ones; never an organisation's root unit.
TEST_P(OrgMemberTest, ComboMembersListTheRowsOfTheFormsNodeAndTheSharedOnes)
{
    // Nodes 0 and -1 expect the same lists as node 1. For node 2 the own rows change, while the
    // shared "Oddíl Hasičů", "Oddělení O'Neill" and "Hasiči O'Brien" stay; the roots "Úřad",
    // "Sbor" and "Ředitelství" are missing throughout.
    const std::vector<ListCase> cases = {
        {0,
         {u"Odbor krizového řízení"_s, u"Oddíl Hasičů"_s, u"Oddělení O'Neill"_s},
         {u"Hasiči O'Brien"_s, u"Krajská hygienická stanice"_s, u"Krajský úřad"_s}},
        {-1,
         {u"Odbor krizového řízení"_s, u"Oddíl Hasičů"_s, u"Oddělení O'Neill"_s},
         {u"Hasiči O'Brien"_s, u"Krajská hygienická stanice"_s, u"Krajský úřad"_s}},
        {2,
         {u"Odbor Brno"_s, u"Oddíl Hasičů"_s, u"Oddělení O'Neill"_s},
         {u"Hasiči O'Brien"_s, u"Hasičský sbor Brno"_s, u"Krajské ředitelství policie"_s}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.curNode);
        // Opened anew for each node, because the unit combo fills its list as the form opens.
        CUnitForm* form = OpenForm(c.curNode);
        CNazOrgStruktCb* unit = form->Unit();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(Items(*unit), c.units);
        EXPECT_EQ(ZyrUiString(unit->GetCaptionId()), u"Název org.jedn."_s);

        CNazOrgCb orgs(QS::NazOrg);
        QString value;
        // Bound to a plain string without a recordset: the list takes its node from the form, not
        // from a record.
        ASSERT_TRUE(orgs.Bind(form, kOrgCb, &value, nullptr));
        EXPECT_EQ(Items(orgs), c.orgs);
        EXPECT_EQ(ComboItems(orgs).count(QString()), 1) << "the combo offers no organisation too";
        EXPECT_EQ(ZyrUiString(orgs.GetCaptionId()), u"Název organizace"_s);
        orgs.setEditText(u"Hasiči O'Brien"_s);
        // The shared organisation is in the list for either node, so its key is found in every
        // case.
        EXPECT_EQ(orgs.FindKeyByText(), 3);
        orgs.setEditText(u"Úřad"_s);
        // "Úřad" is the name of a unit and of no organisation, which gives the pseudo null and not
        // 0.
        EXPECT_EQ(orgs.FindKeyByText(), kPseudoNullLong);

        // A key combo lists this installation's rows whatever node the form shows, and its choice
        // narrows the form's search to the units of this installation's organisation.
        CQelComboBoxWithN keyed(u"nOrg"_s, u"NazOrg"_s);
        // The combo takes over both recordsets, so each setter gets one of its own.
        keyed.SetListRecordset(std::make_unique<CRsOrg>(&ZyrDb()));
        keyed.SetOwnListRecordset(std::make_unique<CRsOrg>(&ZyrDb()));
        // The offset keeps this id apart from the ones declared above.
        ASSERT_TRUE(keyed.Bind(form, kOrgCb + 10, &form->Record()->m_nOrg, form->Record()));
        // The expectation is fixed and not taken from the case: with the form on node 2 the list
        // still holds organisations 1, 2 and 3.
        EXPECT_EQ(Items(keyed), QStringList({u"Hasiči O'Brien"_s, u"Krajská hygienická stanice"_s, u"Krajský úřad"_s}));
        keyed.setCurrentIndex(keyed.findText(u"Krajský úřad"_s));
        // The condition goes by the organisation alone, so it also finds the root unit 1 and the
        // shared unit 3, on whatever node the form is.
        EXPECT_EQ(Keys(u"SELECT nOrgStrukt FROM OrgStrukt WHERE "_s + keyed.GetQueryCondition()),
                  QList<long>({1, 2, 3}));
    }
}

TEST_P(OrgMemberTest, UnitCombosFindTheirKeysAndListTheTopLevelUnits)
{
    CUnitForm* form = OpenForm();
    CNazOrgStruktCb* unit = form->Unit();
    // The key comes from the listed units; the search condition compares the whole name on the
    // form's node, root units included.
    const std::vector<std::tuple<QString, long, QList<long>>> cases = {
        {u"Oddělení O'Neill"_s, 3, {3}},
        {u"Oddělení O'Neil"_s, kPseudoNullLong, {}},
        {u"Úřad"_s, kPseudoNullLong, {1}},
        {u"Odbor Brno"_s, kPseudoNullLong, {}},
    };
    for (const auto& [name, key, searched] : cases) {
        unit->setEditText(name);
        EXPECT_EQ(unit->FindKeyByText(), key) << name.toStdString();
        EXPECT_EQ(Keys(u"SELECT nOrgStrukt FROM OrgStrukt WHERE "_s + unit->GetQueryCondition()), searched)
            << name.toStdString();
    }

    CNazOrgStruktCb topLevel(QS::NazOrgStrukt);
    // Set before Bind, which fills the list. Top level means directly under a root: unit 2 lies
    // under 1 and unit 7 under 5, while unit 3 lies under 2 and drops out.
    topLevel.SetTopLevelOnly(true);
    QString top;
    ASSERT_TRUE(topLevel.Bind(form, kUnitCb2, &top, nullptr));
    EXPECT_EQ(Items(topLevel), QStringList({u"Odbor krizového řízení"_s, u"Oddíl Hasičů"_s}));
}

TEST_P(OrgMemberTest, FindOrgByNameFindsTheExactNameOfTheFormsNode)
{
    CUnitForm* form = OpenForm();
    CZyrEdit name;
    QString value;
    // Binding makes the edit a control of this form, which is how FindOrgByName can get from the
    // edit to the form's node.
    ASSERT_TRUE(name.BindValue(form, 7399, &value));
    // Columns are the form's node, the name and the key. Node 0 falls back on node 1, so "Krajský
    // úřad" gives 1 there and nothing on node 2; "Krajský" is just the beginning of a name and
    // gives nothing. Unlike the lookups above, this search leaves out the shared rows.
    const std::vector<std::tuple<long, QString, long>> cases = {
        {0, u"Hasiči O'Brien"_s, kPseudoNullLong}, // a shared organisation is no organisation of the node
        {0, u"Krajský úřad"_s, 1},
        {0, u"Krajský"_s, kPseudoNullLong},
        {2, u"Krajský úřad"_s, kPseudoNullLong},
        {2, u"Krajské ředitelství policie"_s, 4},
    };
    for (const auto& [node, text, key] : cases) {
        // Changed on the open form, so the search has to ask for the node at each call.
        form->m_nCurNode = node;
        name.setText(text);
        EXPECT_EQ(FindOrgByName(&name), key) << node << " " << text.toStdString();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(OrgMemberTest);

} // namespace ZYR_UNITY_ID
} // namespace
