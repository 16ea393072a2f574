/*
 * Drives the measure form over a small organisation with units, a function and two persons, and
 * checks its two modes, its required fields, its pickers and its buttons. The solver in the
 * context decides between solver and processor mode, so a test sets it before calling OpenMeasure.
 * Saves are judged twice, by the last message box and by the rows in the database. Where openings
 * matter, a recorder is installed and its list is checked after the command.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "measures/RsAnPrj.h"
#include "measures/view/MeasuresControlIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "measures/view/OpaKpForm.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"

#include <QLabel>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using F = COpaKpForm;

// An organisation with a unit and a function there held by Jan Novák; Eva Malá without an
// organisation; one measure with its sheet flag and one with only its NSRK card flag.
class MeasureFormTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        Db().ExecuteSQL(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-O-1', %1, 'Hasiči')"_s.arg(node));
        // The root unit 5 bears the organisation's name and has no parent. Unit 6 lies under it
        // and holds function 7, so the way from the function to the organisation runs over 7, 6
        // and 1.
        Db().ExecuteSQL(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt, nOrgStruktVys) "
                        "VALUES (5, 'G-OS-5', %1, 1, 'Hasiči', NULL)"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt, nOrgStruktVys) "
                        "VALUES (6, 'G-OS-6', %1, 1, 'Výjezd', 5)"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce) VALUES "
                        "(7, 'G-F-7', %1, 6, 'Velitel')"_s.arg(node));
        Db().ExecuteSQL(
            u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, IdeOsoby, Jmeno, Prijmeni) VALUES "
            "(2, 'G-P-2', %1, 1, 'OS2', 'Jan', 'Novák'), (3, 'G-P-3', %1, NULL, 'OS3', 'Eva', 'Malá')"_s.arg(node));
        // This row makes Jan Novák the holder of function 7; the picker test relies on it in both
        // directions.
        Db().ExecuteSQL(u"INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nUzlu, nOsoby, nFunkce) VALUES "
                        "(1, 'G-OF-1', %1, 2, 7)"_s.arg(node));
        Db().ExecuteSQL(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, IdeAnPrj, NazAnPrj, JeKatList, JeKartaOpatr, "
                        "JeKartaNsrk) VALUES (10, 'G-AP-10', %1, 'O1', 'Evakuace', 'A', 'N', 'N'), "
                        "(11, 'G-AP-11', %1, 'O2', 'Varování', 'N', 'N', 'A')"_s.arg(node));
        Param().SetCurNode(m_nOwnNode);
        // Without a solver the form opens in processor mode, which is the default for the tests
        // that do not set one.
        Param().SetCurRes(0);
    }
    void TearDown() override
    {
        m_recorder.reset();
        EntityBaseTest::TearDown();
    }
    void RecordOpens() { m_recorder.emplace(); }
    // The template does not settle the mode: the tests of required fields open this default
    // template with solver 4 and still get the solver's start fields.
    F* OpenMeasure(long key, int templateId = kTplOpaKpForm)
    {
        return OpenInFrame<CRsAnPrj>(m_frames, new F, templateId, u"AnPrj.nAnPrj = %1"_s.arg(key));
    }
    static CZyrEdit* Edit(F* form, int id) { return dynamic_cast<CZyrEdit*>(form->GetControl(id)); }
    // Gives "?" when the control is missing or is no edit, so that it cannot be taken for an empty
    // field.
    static QString Text(F* form, int id)
    {
        CZyrEdit* edit = Edit(form, id);
        return edit ? edit->GetText() : u"?"_s;
    }
    static bool Shown(F* form, int id)
    {
        // isHidden() tells the control's own state, while isVisible() would also be false whenever
        // a parent is not shown. A control the form does not have counts as not shown.
        QWidget* control = form->GetControl(id);
        return control && !control->isHidden();
    }
    // The label of a control's row.
    static QString Label(F* form, int id)
    {
        QWidget* control = form->GetControl(id);
        // The label is found by its Qt buddy, not by its position, so the layout may change
        // freely. A control without a label gives an empty text.
        for (QLabel* label : form->GetContent()->findChildren<QLabel*>()) {
            if (label->buddy() == control)
                return label->text();
        }
        return QString();
    }
    // Empty when no box came up, so a comparison with an empty message means that nothing was
    // reported.
    QString LastBox() const { return m_boxes.m_texts.isEmpty() ? QString() : m_boxes.m_texts.last(); }

    // Installed over the fixture's document manager for the test.
    std::optional<COpenRecorder> m_recorder;
};

TEST_P(MeasureFormTest, TheContextSolverDecidesTheModeAndItsFields)
{
    // Zero, a negative key and the pseudo-null all count as no solver. Solver 4 has no row in Res
    // in this test, so the mode follows from the key in the context alone.
    const struct
    {
        const char* name;
        long solver;
        int templateId;
        bool solverMode;
    } cases[] = {
        {"no solver", 0, kTplOpaKpForm, false},
        {"negative key", -3, kTplOpaKpForm, false},
        {"long pseudo-null", kPseudoNullLong, kTplOpaKpForm, false},
        {"a simulated event's solver", 4, kTplOpaKpFormSim, true},
        {"a real event's solver", 4, kTplOpaKpFormSku, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Param().SetCurRes(c.solver);
        F* form = OpenMeasure(10, c.templateId);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(form->IsSolverMode(), c.solverMode);
        EXPECT_EQ(Label(form, kNazOwner), c.solverMode ? u"Název řešitele:"_s : u"Název zpracovatele:"_s);
        EXPECT_EQ(Label(form, kNazAnPrjHlv), c.solverMode ? u"Událost:"_s : u"Opatření:"_s);
        for (const int id : {kDatZac, kDatZacHod})
            EXPECT_EQ(Shown(form, id), c.solverMode) << id;
        for (const int id : {kNazAnPrjSkup, kJeKatList, kJeKartaOpatr, kJeKartaNsrk, kIdeNcrs})
            EXPECT_EQ(Shown(form, id), !c.solverMode) << id;
        // The name stays in the same control in both modes; only its label changes between
        // "Opatření:" and "Událost:".
        EXPECT_EQ(Text(form, kNazAnPrjHlv), u"Evakuace"_s);
    }
}

TEST_P(MeasureFormTest, TheOwnerFieldShowsTheSolverOrTheProcessorWithItsOrganisation)
{
    Db().ExecuteSQL(
        u"INSERT INTO Res (nRes, gRes, nUzlu, nOrg, NazRes) VALUES (4, 'G-R-4', %1, 1, 'Štáb')"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(
        u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, NazZpr) VALUES (3, 'G-Z-3', %1, 1, 'Odbor')"_s.arg(m_nOwnNode));
    // The measure gets a solver and a processor at once, so only the context can decide which of
    // them the owner field shows.
    Db().ExecuteSQL(u"UPDATE AnPrj SET nRes = 4, nZpr = 3 WHERE nAnPrj = 10"_s);
    Param().SetCurRes(4);
    F* form = OpenMeasure(10, kTplOpaKpFormSim);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Text(form, kNazOwner), u"Štáb, Hasiči"_s);
    Param().SetCurRes(0);
    form = OpenMeasure(10);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Text(form, kNazOwner), u"Odbor, Hasiči"_s);
}

TEST_P(MeasureFormTest, TheLatestStartOfSentTasksIsOnlyInTheEditionsThatActivatePlans)
{
    for (const auto& [edition, shown] : {std::pair{QString(), true}, std::pair{u"TPKV"_s, false}}) {
        SCOPED_TRACE(edition.toStdString());
        // The edition is exchanged before the form is opened, so each form is built under the
        // edition of its case.
        m_shell.m_pEdition = std::make_unique<CTestProductVersion>(edition);
        F* form = OpenMeasure(10);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(Shown(form, kCasUkolMax), shown);
    }
}

TEST_P(MeasureFormTest, SavingRefusesAMissingNameIdentifierOrStart)
{
    // The name and the identifier are tested in processor mode, the start only with a solver,
    // since the start fields are hidden otherwise. The message quotes the label of the field,
    // which for the name is "Opatření" in this mode.
    const struct
    {
        const char* name;
        long solver;
        int cleared;
        QString message;
    } cases[] = {
        {"name", 0, kNazAnPrjHlv, u"Pole \"Opatření\" není vyplněné !"_s},
        {"identifier", 0, kIdeAnPrjHlv, u"Pole \"Ident.\" není vyplněné !"_s},
        {"start date", 4, kDatZac, u"Pole \"Datum začátku\" není vyplněné !"_s},
        {"start time", 4, kDatZacHod, u"Pole \"Čas začátku\" není vyplněné !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Param().SetCurRes(c.solver);
        F* form = OpenMeasure(10);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
        // The seeded measure has no start. Both parts are filled in first, so that the one cleared
        // below is the only field missing and the message can be tied to it.
        if (c.solver > 0) {
            ::Type(*form, kDatZac, u"1.2.2026"_s);
            ::Type(*form, kDatZacHod, u"10:30"_s);
        }
        ::Type(*form, c.cleared, QString());
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(LastBox(), c.message);
        // A refused save must not have written anything, so the stored row still has the seeded
        // identifier and name.
        EXPECT_EQ(Rows(u"SELECT IdeAnPrj, NazAnPrj FROM AnPrj WHERE nAnPrj = 10"_s), QStringList{u"O1|Evakuace"_s});
        ZyrSendCommand(form, kCmdCancelEdit);
    }
}

TEST_P(MeasureFormTest, TheResponsibilityFieldsRequireWhatTheyNeed)
{
    // Each case types into an otherwise empty responsibility block, and the texts have to resolve
    // to a function, a person or both. The order of the typed pairs follows the chain from the
    // organisation down to the person.
    const struct
    {
        const char* name;
        std::vector<std::pair<int, QString>> typed;
        QString message = {}; // empty: the measure is saved
        QString saved = {};   // the function, the person and the person's organisation then
    } cases[] = {
        {"an organisation alone needs a unit",
         {{kNazOrg, u"Hasiči"_s}},
         u"Pole \"Název org. jednotky\" není vyplněné !"_s},
        {"a unit needs a function",
         {{kNazOrg, u"Hasiči"_s}, {kNazOrgStrukt, u"Výjezd"_s}},
         u"Pole \"Název funkce\" není vyplněné !"_s},
        {"a function needs the organisation",
         {{kNazOrgStrukt, u"Výjezd"_s}, {kNazFunkce, u"Velitel"_s}},
         u"Pole \"Název organizace\" není vyplněné !"_s},
        {"a first name needs a surname",
         {{kNazOrg, u"Hasiči"_s}, {kNazOrgStrukt, u"Výjezd"_s}, {kNazFunkce, u"Velitel"_s}, {kJmeno, u"Jan"_s}},
         u"Pole \"Příjmení\" není vyplněné !"_s},
        {"a new person needs the organisation",
         {{kPrijmeni, u"Nový"_s}},
         u"Pole \"Název organizace\" není vyplněné !"_s},
        {"an organisation with a surname needs neither unit nor function",
         {{kNazOrg, u"Hasiči"_s}, {kPrijmeni, u"Nový"_s}, {kJmeno, u"Petr"_s}},
         QString(),
         u"<NULL>|Nový|Petr|Hasiči"_s},
        {"the whole chain",
         {{kNazOrg, u"Hasiči"_s}, {kNazOrgStrukt, u"Výjezd"_s}, {kNazFunkce, u"Velitel"_s}},
         QString(),
         u"Velitel|<NULL>|<NULL>|<NULL>"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have saved a function or a person; with both cleared, each case
        // starts from an empty block.
        Db().ExecuteSQL(u"UPDATE AnPrj SET nFunkce = NULL, nOsoby = NULL WHERE nAnPrj = 10"_s);
        F* form = OpenMeasure(10);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
        for (const auto& [id, text] : c.typed)
            ::Type(*form, id, text);
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        // The left joins keep the measure's row even without a function or person, so a refused
        // save reads as four nulls instead of no row. The organisation is the one stored with the
        // person, not the one of the function's unit.
        const QStringList saved =
            Rows(u"SELECT Funkce.NazFunkce, Osoby.Prijmeni, Osoby.Jmeno, Org.NazOrg FROM AnPrj LEFT JOIN Funkce ON "
                 "Funkce.nFunkce = AnPrj.nFunkce LEFT JOIN Osoby ON Osoby.nOsoby = AnPrj.nOsoby LEFT JOIN Org ON "
                 "Org.nOrg = Osoby.nOrg WHERE nAnPrj = 10"_s);
        if (c.message.isEmpty()) {
            // In the last case the person stays null although Jan Novák holds the function: typing
            // a function's name does not bring its holder, while picking the function does. In the
            // case before it, the unknown surname becomes a new person in the typed organisation.
            EXPECT_EQ(saved, QStringList{c.saved}) << m_boxes.m_texts.join(u'|').toStdString();
        } else {
            EXPECT_EQ(LastBox(), c.message);
            EXPECT_EQ(saved, QStringList{u"<NULL>|<NULL>|<NULL>|<NULL>"_s});
            ZyrSendCommand(form, kCmdCancelEdit);
        }
        // The form closes here so that it cannot stand in the way of the update that begins the
        // next case.
        m_frames.clear();
    }
}

TEST_P(MeasureFormTest, APickedFunctionBringsItsHolderAndAPickedPersonItsFunction)
{
    F* form = OpenMeasure(10);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    // The cast holds because OpenMeasure opens the form over a CRsAnPrj.
    auto* measure = static_cast<CRsAnPrj*>(form->GetRecordset());
    auto* functionEdit = dynamic_cast<CNazFunkceOsobyEd*>(form->GetControl(kNazFunkce));
    auto* surnameEdit = dynamic_cast<CPrijmeniFunkceEd*>(form->GetControl(kPrijmeni));
    ASSERT_TRUE(functionEdit && surnameEdit);

    // Repeats by hand what a pick does: the edit prepares the set it wants to read from, the key
    // selects one row, and the opened set is handed to the form together with the part of the
    // measure it belongs to.
    CRsFunkce function;
    function.Initialize();
    functionEdit->PrepareLookupSet(&function);
    function.SetKeyFilter(7);
    ASSERT_TRUE(function.Open());
    form->ExchangeSingleControl(kPickFunkce, &function, false, measure->m_pFunkce);
    // From function 7 alone the form must fill in unit 6, organisation 1 and the holder, person 2
    // with the identifier OS2.
    for (const auto& [id, text] :
         {std::pair{kNazFunkce, u"Velitel"_s}, std::pair{kNazOrgStrukt, u"Výjezd"_s}, std::pair{kNazOrg, u"Hasiči"_s},
          std::pair{kPrijmeni, u"Novák"_s}, std::pair{kJmeno, u"Jan"_s}, std::pair{kIdeOsoby, u"OS2"_s}})
        EXPECT_EQ(Text(form, id), text) << id;

    // The fields are emptied so that the texts found after the second pick can only come from it.
    // The person's identifier is not cleared, and so it is not checked again below.
    for (const int id : {kNazOrg, kNazOrgStrukt, kNazFunkce, kPrijmeni, kJmeno})
        ::Type(*form, id, QString());
    CRsOsoby person;
    person.Initialize();
    person.m_pOrg->SetUsed();
    surnameEdit->PrepareLookupSet(&person);
    person.SetKeyFilter(2);
    ASSERT_TRUE(person.Open());
    form->ExchangeSingleControl(kPickOsoby, &person, false, measure->m_pOsoby);
    // The other direction: person 2 must bring back function 7 with its unit and organisation.
    for (const auto& [id, text] :
         {std::pair{kNazFunkce, u"Velitel"_s}, std::pair{kNazOrgStrukt, u"Výjezd"_s}, std::pair{kNazOrg, u"Hasiči"_s},
          std::pair{kPrijmeni, u"Novák"_s}, std::pair{kJmeno, u"Jan"_s}})
        EXPECT_EQ(Text(form, id), text) << id;
    ZyrSendCommand(form, kCmdSave);
    // The measure must refer to the seeded function and person. Other keys here would mean that
    // the save had created new rows from the displayed texts.
    EXPECT_EQ(Rows(u"SELECT nFunkce, nOsoby FROM AnPrj WHERE nAnPrj = 10"_s), QStringList{u"7|2"_s})
        << m_boxes.m_texts.join(u'|').toStdString();
}

TEST_P(MeasureFormTest, ThePersonWithoutOrganisationNeedsTheOrganisationField)
{
    // Person 3 is stored without an organisation, so the measure already lacks what the form
    // demands before anything is typed.
    Db().ExecuteSQL(u"UPDATE AnPrj SET nOsoby = 3 WHERE nAnPrj = 11"_s);
    F* form = OpenMeasure(11);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Text(form, kPrijmeni), u"Malá"_s);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    ::Type(*form, kPoznAnPrjOpaKp, u"poznámka"_s);
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    // Only the note was changed, and the save is still refused: the responsibility fields are
    // checked as they stand, not just when they have been edited.
    EXPECT_EQ(LastBox(), u"Pole \"Název organizace\" není vyplněné !"_s);
}

TEST_P(MeasureFormTest, TheSheetButtonsFollowTheFlagsAndOpenOnTheRecord)
{
    const struct
    {
        long key;
        bool sheet;
        bool card;
    } cases[] = {{10, true, false}, {11, false, true}};
    // Each measure has exactly one of the two flags, so a button that followed the wrong flag
    // would fail in both cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        F* form = OpenMeasure(c.key);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(Shown(form, kKatListVice), c.sheet);
        EXPECT_EQ(Shown(form, kKartaVice), c.card);
    }
    // Installed only now, after the loop that merely looks at the buttons, so that the two
    // openings below are the only ones expected.
    RecordOpens();
    Param().SetCurAnPrj(10);
    F* form = OpenMeasure(10);
    ASSERT_TRUE(form);
    ZyrSendCommand(form, kKatListVice);
    // Measure 10 has no card flag and its card button is hidden, yet the command still opens the
    // card. The flag governs only the button.
    ZyrSendCommand(form, kKartaVice);
    ASSERT_EQ(m_recorder->m_opened.size(), 2u);
    EXPECT_EQ(m_recorder->m_opened[0].templateId, kTplOpaKpKlForm);
    EXPECT_EQ(m_recorder->m_opened[1].templateId, kTplOpaKpKoForm);
    // The sheet opens on the measure the form was opened with.
    EXPECT_EQ(Param().GetContext().CurAnPrj, 10);
}

TEST_P(MeasureFormTest, TheOrganisationButtonOpensTheOrganisationOfTheResponsibleFunction)
{
    // The function is all that leads to the organisation here: function 7 belongs to unit 6, and
    // that unit to organisation 1.
    Db().ExecuteSQL(u"UPDATE AnPrj SET nFunkce = 7 WHERE nAnPrj = 10"_s);
    RecordOpens();
    // The measure without a responsible function names no organisation: nothing opens.
    const struct
    {
        long key;
        QString organisation;
    } cases[] = {{10, u"'G-O-1'"_s}, {11, QString()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        F* form = OpenMeasure(c.key);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        // The list is emptied after the form has opened, so only what the button's command opens
        // is counted.
        m_recorder->m_opened.clear();
        ZyrSendCommand(form, kOrgVice);
        ASSERT_EQ(m_recorder->m_opened.size(), c.organisation.isEmpty() ? 0u : 1u);
        // Leaves before the first opening is read, because for the measure without a function the
        // list is empty.
        if (c.organisation.isEmpty())
            continue;
        EXPECT_EQ(m_recorder->m_opened[0].templateId, kTplOrgExtForm);
        // The form finds the organisation by its unique key.
        EXPECT_TRUE(m_recorder->m_opened[0].Filter().contains(c.organisation))
            << m_recorder->m_opened[0].Filter().toStdString();
    }
}

// GoogleTest combines tests and parameters only at start-up, so the test written below this line
// is run with them as well.
ZYR_INSTANTIATE_DATABASE_TESTS(MeasureFormTest);

// A save of a stored measure whose responsible function is named writes the measure's change alone: the function and
// its unit stay the rows they are, a function of the organisation's root unit as much as one of a unit under it.
TEST_P(MeasureFormTest, ASaveOfAStoredMeasureLeavesItsFunctionAndItsUnitAsTheyAre)
{
    // Function 8 lies directly in the root unit, whose name equals that of the organisation; the
    // shared seed has only a function one level deeper.
    Db().ExecuteSQL(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce) VALUES "
                    "(8, 'G-F-8', %1, 5, 'Ředitel')"_s.arg(m_nOwnNode));
    struct SCase
    {
        const char* what;
        long function;
        QString unit;
    };
    for (const SCase& c : {SCase{"a function of the root unit", 8, u"Hasiči"_s},
                           SCase{"a function of a unit under the root", 7, u"Výjezd"_s}}) {
        SCOPED_TRACE(c.what);
        // The name is set back as well, so that typing "Evakuace obce" is a real change in the
        // second case too.
        Db().ExecuteSQL(u"UPDATE AnPrj SET nFunkce = %1, NazAnPrj = 'Evakuace' WHERE nAnPrj = 10"_s.arg(c.function));
        // Units and functions are read as one list with their keys, names and parents, so an added
        // row, a renamed one or one moved to another parent shows up. The units have the keys 5
        // and 6 and the functions 7 and 8, so ordering by the key alone gives a fixed order.
        const QString rows = u"SELECT nOrgStrukt, NazOrgStrukt, nOrgStruktVys FROM OrgStrukt UNION ALL "
                             "SELECT nFunkce, NazFunkce, nOrgStrukt FROM Funkce ORDER BY 1"_s;
        const QStringList before = Rows(rows);
        F* form = OpenMeasure(10);
        ASSERT_NE(form, nullptr);
        // Confirms that the unit was loaded into the form, since the save has to handle a
        // filled-in unit for the case to mean anything.
        EXPECT_EQ(ZyrGetWindowText(form->GetControl(kNazOrgStrukt)), c.unit);
        TypeAndCommit(*form, kNazAnPrjHlv, u"Evakuace obce"_s);
        ASSERT_TRUE(form->SaveRecord()) << m_boxes.m_texts.join(u'|').toStdString();
        // The new name proves that the save took place; without it the unchanged units and
        // functions below would prove nothing.
        EXPECT_EQ(Rows(u"SELECT NazAnPrj, nFunkce FROM AnPrj WHERE nAnPrj = 10"_s),
                  QStringList{u"Evakuace obce|%1"_s.arg(c.function)});
        EXPECT_EQ(Rows(rows), before);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
