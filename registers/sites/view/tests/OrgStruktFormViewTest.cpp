/*
 * Exercises the organisation-unit form and its add variant against a real database. A test opens a
 * form through OpenForm on the unit its filter selects, drives it with ZyrSendCommand and by
 * typing into its fields, then compares the field texts, the stored rows and the collected message
 * boxes. What the form's buttons open is caught by a recorder, so those checks look at recorded
 * requests. SetUp seeds the organisation, building, workplace and two units that the expected
 * values refer to by key.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/OrganisationsControlIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/structure/FunkceNazList.h"
#include "registers/organisations/view/structure/OrgStruktForm.h"
#include "registers/organisations/view/testkit/OpenedForms.h"
#include "registers/persons/view/PersonsTemplateIds.h"

#include <QPushButton>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Unit 1 is the root of organisation 10 and unit 2 its child. Unit 2 has workplace 40, which lies
// in building 30, so the tests can tell a direct lookup from one reached through another row.
class OrgStruktFormViewTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // A return from the base SetUp doesn't say whether it succeeded, so a skip or fatal
        // failure has to be checked before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        Param().SetCurNode(m_nOwnNode);
        Db().ExecuteSQL(
            u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-ORG-10', %1, 'Alfa')"_s.arg(m_nOwnNode));
        Db().ExecuteSQL(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy) VALUES (30, 'G-B-30', %1, "
                        "'Hala')"_s.arg(m_nOwnNode));
        Db().ExecuteSQL(u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, NazPracov, nBudovy) VALUES "
                        "(40, 'G-PR-40', %1, 'Kancelář', 30)"_s.arg(m_nOwnNode));
        // QString::arg replaces each occurrence of %1, so the single argument fills the node of
        // both rows. Unit 2 names parent 1, and its WbsOrgStrukt extends the parent's R1 to
        // R1.00001.
        Db().ExecuteSQL(
            u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, nOrgStruktVys, PorOrgStrukt, NazOrgStrukt, "
            "IdeOrgStrukt, PocetPrac, nPracov, WbsOrgStrukt) VALUES "
            "(1, 'R1', %1, 10, NULL, 1, 'Struktura organizace', NULL, NULL, NULL, 'R1'), "
            "(2, 'U2', %1, 10, 1, 1, 'Odbor A', '030', 3, 40, 'R1.00001')"_s.arg(m_nOwnNode));
        m_recorder.emplace();
    }
    // GoogleTest calls TearDown even after a skipped or failed SetUp. The recorder may then never
    // have been created, and resetting an empty optional does nothing.
    void TearDown() override
    {
        // The recorder goes before the base teardown because it is installed over the fixture's
        // document manager and must not outlive it.
        m_recorder.reset();
        RegisterViewTest::TearDown();
    }
    // Returns null when Open reports failure, so callers assert on the result before touching the
    // form. The filter decides the record: a key that exists shows that unit, while nOrgStrukt = 0
    // matches no seeded row and suits the add form.
    template <typename Form> Form* OpenForm(const QString& filter)
    {
        auto* form = new Form;
        return Open(form, kTplOrgStruktForm, std::make_unique<CRsOrgStrukt>(), filter) ? form : nullptr;
    }

    // Installed over the fixture's document manager for the test.
    std::optional<COpenRecorder> m_recorder;
};

TEST_P(OrgStruktFormViewTest, TheFormShowsTheUnitWithItsPlaceAndWorkplaceAndSavesItWhereItStands)
{
    COrgStruktForm* form = OpenForm<COrgStruktForm>(u"OrgStrukt.nOrgStrukt = 2"_s);
    ASSERT_NE(form, nullptr);
    // Only the unit's name and code come from its own row. The parent's name is read from unit 1,
    // and the building follows the chain unit 2, workplace 40, building 30.
    const std::pair<int, const char*> shown[] = {
        {kNazOrg, "Alfa"},          {kNazOrgStruktVys, "Struktura organizace"},
        {kNazOrgStrukt, "Odbor A"}, {kIdeOrgStrukt, "030"},
        {kNazPracov, "Kancelář"},   {kNazBudovy, "Hala"},
    };
    for (const auto& [id, text] : shown)
        EXPECT_EQ(Text(form, id), QString::fromUtf8(text)) << id;
    EXPECT_FALSE(form->GetControl(kGidUzlu)->isVisibleTo(form)) << "not a logistics node";
    EXPECT_FALSE(form->IsCommandEnabled(kCmdNew));

    ZyrSendCommand(form, kCmdBeginEdit);
    // Stopping here when editing is refused keeps a later row mismatch from hiding the real cause.
    ASSERT_EQ(form->GetState(), CZyrRecordView::kEdit);
    dynamic_cast<QLineEdit*>(form->GetControl(kNazOrgStrukt))->setText(u"Odbor krizového řízení"_s);
    ZyrSendCommand(form, kCmdSave);
    // Only the name may differ from the seed. Parent, organisation, workplace and WbsOrgStrukt
    // must come back unchanged, and so must the root row. The message texts are printed on failure
    // because a refused save would explain itself there.
    EXPECT_EQ(
        Rows(u"SELECT nOrgStrukt, nOrgStruktVys, nOrg, NazOrgStrukt, nPracov, WbsOrgStrukt FROM OrgStrukt "
             "ORDER BY nOrgStrukt"_s),
        (QStringList{u"1|<NULL>|10|Struktura organizace|<NULL>|R1"_s, u"2|1|10|Odbor krizového řízení|40|R1.00001"_s}))
        << m_boxes.m_texts.join(u'|').toStdString();

    // The stored unit becomes the context unit of what its buttons open.
    for (const int id : {kUkoly, kPusobnost, kZdrojeSil, kSeznamPracovniku})
        ZyrSendCommand(form, id);
    // Reduces the recorded opens to template id and context unit, in the order the buttons were
    // pressed. The value 2 in each pair is the key of the unit just saved.
    std::vector<std::pair<int, long>> opened;
    for (const COpenRecorder::SOpened& open : m_recorder->m_opened)
        opened.emplace_back(open.templateId, open.context.CurOrgStrukt);
    EXPECT_EQ(opened,
              (std::vector<std::pair<int, long>>{
                  {kTplOsUkolyForm, 2}, {kTplOsPusobnostForm, 2}, {kTplZdrojeSilyList, 2}, {kTplNazOrgOsobyList, 2}}));
}

TEST_P(OrgStruktFormViewTest, ANewUnitWithoutANameOpensNeitherItsTasksNorItsLists)
{
    // The new unit takes its organisation from the parameters, as there is no row to read it from,
    // so this has to be set before the form opens.
    Param().SetCurOrg(10);
    COrgStruktFormAdd* form = OpenForm<COrgStruktFormAdd>(u"OrgStrukt.nOrgStrukt = 0"_s);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    // Drops whatever opening the form may have reported, so the next comparison sees just the
    // message of the tasks button.
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kUkoly);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Název org.j.\" není vyplněné !"_s});
    for (const int id : {kZdrojeSil, kSmlouvy, kSeznamPracovniku})
        ZyrSendCommand(form, id);
    // Covers the tasks button as well as the three in the loop, since the recorder isn't cleared
    // in between.
    EXPECT_TRUE(m_recorder->m_opened.empty());
    // The count of 2 is the two seeded units, which shows that none of the refused buttons stored
    // the unnamed one on the way.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM OrgStrukt"_s), QStringList{u"2"_s});
}

TEST_P(OrgStruktFormViewTest, TheUnitsFunctionsAreListedAndANewOneIsWrittenWithTheUnitsKey)
{
    // One function belongs to unit 2 and one to the root, so a functions list that ignored the
    // unit would show both.
    Db().ExecuteSQL(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce, PorFunkce) VALUES "
                    "(50, 'F50', %1, 2, 'Vedoucí odboru', 1), (51, 'F51', %1, 1, 'Ředitel', 1)"_s.arg(m_nOwnNode));
    COrgStruktForm* form = OpenForm<COrgStruktForm>(u"OrgStrukt.nOrgStrukt = 2"_s);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->GetFunctionsList(), nullptr);
    EXPECT_EQ(Cells(*form->GetFunctionsList(), {u"NazFunkce"_s, u"PorFunkce"_s}), QStringList{u"Vedoucí odboru|1"_s});
    EXPECT_EQ(Text(form, kNazFunkce), u"Vedoucí odboru"_s);

    EXPECT_TRUE(ZyrSendCommand(form, kNovaFunkce));
    // Adding a function to a stored unit puts the form into kPasted, not kNew, and empties the
    // function name that showed the current row.
    EXPECT_EQ(form->GetState(), CZyrRecordView::kPasted);
    EXPECT_EQ(Text(form, kNazFunkce), QString());
    dynamic_cast<QLineEdit*>(form->GetControl(kNazFunkce))->setText(u"Referent"_s);
    dynamic_cast<QLineEdit*>(form->GetControl(kPorFunkce))->setText(u"2"_s);
    EXPECT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << m_boxes.m_texts.join(u'|').toStdString();
    // The test never types a unit key, so the 2 beside Referent has to be supplied by the form
    // when it saves.
    EXPECT_EQ(Rows(u"SELECT nOrgStrukt, NazFunkce, PorFunkce FROM Funkce ORDER BY nOrgStrukt, PorFunkce"_s),
              (QStringList{u"1|Ředitel|1"_s, u"2|Vedoucí odboru|1"_s, u"2|Referent|2"_s}));
    // The list is read again after the save, so it must have picked up the new row by itself.
    EXPECT_EQ(Cells(*form->GetFunctionsList(), {u"NazFunkce"_s, u"PorFunkce"_s}),
              (QStringList{u"Vedoucí odboru|1"_s, u"Referent|2"_s}));
}

TEST_P(OrgStruktFormViewTest, AFunctionNameOfBlanksIsRefusedAndAnEmptyOneWritesNoFunction)
{
    COrgStruktForm* form = OpenForm<COrgStruktForm>(u"OrgStrukt.nOrgStrukt = 2"_s);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(ZyrSendCommand(form, kNovaFunkce));
    auto* name = dynamic_cast<QLineEdit*>(form->GetControl(kNazFunkce));
    ASSERT_NE(name, nullptr);
    // Both cases run on one form, and their order matters. The blanks are refused and leave the
    // form unsaved, so the empty name is then tried in the same unfinished entry. That one ends
    // it: the form returns to kBrowse without a message and without a function row.
    const struct
    {
        const char* typed;
        QStringList messages;
        bool saved;
    } cases[] = {{"   ", {u"Pole \"Název funkce\" není vyplněné !"_s}, false}, {"", {}, true}};
    for (const auto& [typed, messages, saved] : cases) {
        name->setText(QString::fromUtf8(typed));
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(m_boxes.m_texts, messages) << '"' << typed << '"';
        EXPECT_EQ(form->GetState() == CZyrRecordView::kBrowse, saved) << '"' << typed << '"';
        // No function is seeded in this test, so 0 means neither attempt wrote one.
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Funkce"_s), QStringList{u"0"_s}) << '"' << typed << '"';
    }
}

TEST_P(OrgStruktFormViewTest, AFunctionAddedToANewUnitIsWrittenWithTheNewUnitsKey)
{
    Param().SetCurOrg(10);
    COrgStruktFormAdd* form = OpenForm<COrgStruktFormAdd>(u"OrgStrukt.nOrgStrukt = 0"_s);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    dynamic_cast<QLineEdit*>(form->GetControl(kNazOrgStrukt))->setText(u"Odbor B"_s);
    // The function is begun while its unit has no stored key yet. The single save below must
    // therefore write the unit first and hand its key to the function.
    EXPECT_TRUE(ZyrSendCommand(form, kNovaFunkce));
    dynamic_cast<QLineEdit*>(form->GetControl(kNazFunkce))->setText(u"Referent"_s);
    EXPECT_TRUE(ZyrSendCommand(form, kCmdSave));
    // The join goes through the function's nOrgStrukt, so a function with a missing or wrong key
    // would drop out or appear beside another unit's name.
    EXPECT_EQ(Rows(u"SELECT OrgStrukt.NazOrgStrukt, Funkce.NazFunkce FROM Funkce JOIN OrgStrukt ON "
                   "OrgStrukt.nOrgStrukt = Funkce.nOrgStrukt"_s),
              QStringList{u"Odbor B|Referent"_s})
        << m_boxes.m_texts.join(u'|').toStdString();
}

TEST_P(OrgStruktFormViewTest, EachMoreButtonOpensTheFormOfTheRowItsFieldShowsAndNothingWithoutTheText)
{
    COrgStruktForm* form = OpenForm<COrgStruktForm>(u"OrgStrukt.nOrgStrukt = 2"_s);
    ASSERT_NE(form, nullptr);
    // Lies over m_recorder for the length of this body. As a local it is destroyed before TearDown
    // resets the outer one, so the two are undone in reverse order.
    COpenRecorder recorder;
    // The unchecked cast relies on OpenForm handing a CRsOrgStrukt to Open.
    auto* unit = static_cast<CRsOrgStrukt*>(form->GetRecordset());
    const struct
    {
        int button;
        int field;
        int templateId;
        CZyrRecordset* row;
    } cases[] = {
        {kOrgVice, kNazOrg, kTplOrgExtForm, unit->m_pOrg.get()},
        {kPracovVice, kNazPracov, kTplPracovForm, unit->m_pPracov.get()},
        // The building is the workplace's, not a lookup of the unit.
        {kBudovaVice, kNazBudovy, kTplBudovyForm, unit->m_pPracov->FindLookup(u"nBudovy"_s)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        auto* button = qobject_cast<QPushButton*>(form->GetControl(c.button));
        ASSERT_NE(button, nullptr);
        // Cleared before each click, so the expected vector with one entry also proves that a
        // click opens exactly one form.
        recorder.m_opened.clear();
        button->click();
        // The entry names the recordset the form is linked to, not just a key, along with the
        // pressed button and the node.
        EXPECT_EQ(LinkedOpens(recorder), (std::vector<SLinkedOpen>{{c.templateId, c.button, c.row, m_nOwnNode}}));
    }
    // A separate loop, so no field is emptied until all three buttons have been tried with their
    // texts in place. This matters for the building, which depends on the workplace.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ::Type(*form, c.field, QString());
        recorder.m_opened.clear();
        // The cast result is used unchecked because the first loop has already asserted that each
        // of these buttons exists.
        qobject_cast<QPushButton*>(form->GetControl(c.button))->click();
        EXPECT_TRUE(recorder.m_opened.empty());
    }
}

// TEST_P bodies run only for an instantiated suite, so without this line none of the tests above
// would execute.
ZYR_INSTANTIATE_DATABASE_TESTS(OrgStruktFormViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
