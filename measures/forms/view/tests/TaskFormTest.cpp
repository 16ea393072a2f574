/*
 * Exercises the task form from opening to saving: a test opens a task, types or sends commands,
 * and reads back controls, recordset members, message boxes and stored rows. The current solver in
 * the parameters decides between the solver mode and the plain one, so the parameters are set
 * before the form opens, and an edit begins only after that. The parameters also hold the memory
 * of stored forces and means, through which one form passes requirements to another. Message boxes
 * gather in a list, which tests empty before the step whose messages they check.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "framework/ui/testkit/UserTyping.h"
#include "measures/RsAnHrany.h"
#include "measures/forms/view/OpaKpUkolForm.h"
#include "measures/forms/view/PozProstrList.h"
#include "measures/forms/view/PozSilyList.h"
#include "measures/view/MeasuresControlIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/view/ResourcesTemplateIds.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using F = COpaKpUkolForm;

// The list frame that opened a form: it keeps the commands the form sends it.
class CRecordingOwner : public CZyrFrameWnd
{
public:
    CRecordingOwner() : CZyrFrameWnd(kListFrame) {}
    // Notes the command and then passes it on, so the frame still handles it as an ordinary list
    // frame would.
    bool OnCommand(int nId, qintptr argument) override
    {
        m_commands.push_back(nId);
        return CZyrFrameWnd::OnCommand(nId, argument);
    }
    std::vector<int> m_commands;
};

// A measure starting at 8:00 with one procedure; its task "Naložit" requires a force, a means, a
// service and a mobile resource and is planned from 9:00 to 10:00; a second task requires nothing.
class TaskFormTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        Exec(u"INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) VALUES (1, 'G-U-1', %1), (2, 'G-U-2', %1), "
             "(3, 'G-U-3', %1), (4, 'G-U-4', %1)"_s.arg(node));
        // Measure 10 starts at 8:00 while procedure 20 has no start, so the planned times of the
        // task are counted from the measure.
        Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, IdeAnPrj, NazAnPrj, nAnUzluOd, nAnUzluDo, DatZac, JePlnAkt) "
             "VALUES (10, 'G-AP-10', %1, 'O1', 'Evakuace', 1, 2, {ts '2026-03-02 08:00:00'}, 'A'), "
             "(20, 'G-AP-20', %1, 'P1', 'Svoz', 3, 4, NULL, 'A')"_s.arg(node));
        // Times are in seconds. Task 30 is stored with a duration of 3600 and a delay of 600;
        // giving it an actual start later brings that delay to 0.
        Exec(u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, KodHrany, nAnPrj, nAnUzluOd, nAnUzluDo, IdeAnHrany, "
             "NazAnHrany, CasAkt, CasZpo, CasRez, KodStavu, KodUkolu) VALUES "
             "(30, 'G-AH-30', %1, 0, 20, 3, 4, 'U1', 'Naložit', 3600, 600, 0, 0, 0), "
             "(31, 'G-AH-31', %1, 0, 20, 3, 4, 'U2', 'Odvézt', 1800, 0, 0, 0, 0)"_s.arg(node));
        // KodTypu decides where a resource is listed: 0 goes to the forces and 1 to the means,
        // while 2 and 4 appear in neither list.
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje) VALUES "
             "(40, 'G-Z-40', %1, 0, 'S1', 'Hasiči'), (41, 'G-Z-41', %1, 1, 'P1', 'Autobus'), "
             "(42, 'G-Z-42', %1, 2, 'L1', 'Stravování'), (43, 'G-Z-43', %1, 4, 'M1', 'Vůz')"_s.arg(node));
        // All four requirements belong to task 30, which leaves task 31 with empty lists and empty
        // resource fields.
        Exec(u"INSERT INTO AnHranyPoz (nAnHranyPoz, gAnHranyPoz, nUzlu, nAnHrany, nAnZdroje, Mno, KodAnHranyPoz, "
             "CasAkt, CasZpo, CasRez, KodStavu, KodZasl) VALUES "
             "(50, 'G-P-50', %1, 30, 40, '3', 1, 0, 0, 0, 0, 0), (51, 'G-P-51', %1, 30, 41, '2', 1, 0, 0, 0, 0, 0), "
             "(52, 'G-P-52', %1, 30, 42, '1', 1, 0, 0, 0, 0, 0), (53, 'G-P-53', %1, 30, 43, '1', 1, 0, 0, 0, 0, 0)"_s
                 .arg(node));
        // The plan counts seconds from the 8:00 start of measure 10: 3600 gives 9:00 and 7200
        // gives 10:00.
        Exec(u"INSERT INTO AnVystHrany (nAnVystHrany, nAnPrjHlv, nAnHrany, CasZac, CasKon) "
             "VALUES (60, 10, 30, 3600, 7200)"_s);
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurAnPrj(10);
        // The memory belongs to the parameters and not to a form, which lets one form store rows
        // and another take them. Each test starts with both lists empty.
        Param().m_arrMemoryProstr.clear();
        Param().m_arrMemorySily.clear();
    }
    void Exec(const QString& sql) { Db().ExecuteSQL(sql); }
    // Opens a task under measure 10. A node of 0 means the own node. The solver mode comes from a
    // current solver of 7 instead of 0; this fixture inserts no row for that solver, as the form
    // needs only the key to choose its mode.
    F* OpenTask(bool solver, int templateId, long task = 30, long node = 0)
    {
        Param().SetCurNode(node ? node : m_nOwnNode);
        Param().SetCurAnPrj(10);
        Param().SetCurRes(solver ? 7 : 0);
        return OpenInFrame<CRsAnHrany>(m_frames, new F, templateId, u"AnHrany.nAnHrany = %1"_s.arg(task));
    }
    static QString Text(F* form, int id) { return ZyrGetWindowText(form->GetControl(id)); }
    // The cast is unchecked; it holds because OpenTask opens the form over a CRsAnHrany recordset.
    static CRsAnHrany& Task(F* form) { return static_cast<CRsAnHrany&>(*form->GetRecordset()); }
    // A null list yields no keys instead of a crash, since the loop condition tests the pointer
    // first; a comparison with expected keys then fails in the normal way.
    static QList<long> Keys(CZyrListView* list)
    {
        QList<long> keys;
        for (int row = 0; list && row < list->GetRowCount(); ++row)
            keys << list->GetRowKey(row);
        return keys;
    }
    // Replaces the selection: the old one is cleared, then each row is added whole. The Select
    // flag alone does not clear, so several rows can be selected together.
    static void Select(CZyrListView* list, std::initializer_list<int> rows)
    {
        list->selectionModel()->clearSelection();
        for (const int row : rows)
            list->selectionModel()->select(list->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QString LastBox() const { return m_boxes.m_texts.isEmpty() ? QString() : m_boxes.m_texts.last(); }
};

TEST_P(TaskFormTest, EachTemplateOpensTheTaskInTheModeOfItsContextWithItsForcesAndMeansOnly)
{
    const struct
    {
        int templateId;
        bool solver;
    } cases[] = {
        {kTplOpaKpUkolForm, false},         {kTplOpaKpUkolFormDetail, false}, {kTplOpaKpUkolFormSim, true},
        {kTplOpaKpUkolFormDetailSim, true}, {kTplOpaKpUkolFormSku, true},     {kTplOpaKpUkolFormDetailSku, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templateId);
        F* form = OpenTask(c.solver, c.templateId);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(form->IsSolverMode(), c.solver);
        EXPECT_EQ(Text(form, kNazAnHrany), u"Naložit"_s);
        EXPECT_EQ(Text(form, kNazAnPrjHlv), u"Evakuace"_s);
        EXPECT_EQ(Text(form, kNazAnPrj), u"Svoz"_s);
        // The service and the mobile resource are in no list.
        EXPECT_EQ(Keys(form->GetSilyList()), QList<long>{50});
        EXPECT_EQ(Keys(form->GetProstrList()), QList<long>{51});
        // The state is hidden outside the solver mode, and the forces in action are the third tab
        // that only the solver mode has.
        EXPECT_EQ(form->GetControl(kKodStavu)->isHidden(), !c.solver);
        EXPECT_EQ(form->GetTabs()->count(), c.solver ? 3 : 2);
        if (c.solver) {
            // Row 50 is listed twice in this mode, on the force page and among the forces in
            // action, so a save has to cope with the same row in both places.
            EXPECT_EQ(Keys(form->GetSkuList()), QList<long>{50});
            EXPECT_EQ(Text(form, kPlanDatZacHod), u"09:00"_s);
            EXPECT_EQ(Text(form, kPlanDatKonHod), u"10:00"_s);
        }
        EXPECT_FALSE(form->CanAddNew());
        // Opened by no view: edited, not deleted.
        EXPECT_TRUE(form->IsEditable());
        EXPECT_FALSE(form->CanDelete());
        // The content of every template must ask for no more than 1600 by 1000, whichever mode it
        // is opened in.
        EXPECT_LE(form->GetContent()->sizeHint().width(), 1600);
        EXPECT_LE(form->GetContent()->sizeHint().height(), 1000);
    }
}

TEST_P(TaskFormTest, ActualDatesGiveStateAndDurationAndClearedDatesOpenTheFieldsAgain)
{
    F* form = OpenTask(true, kTplOpaKpUkolFormSku);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    CRsAnHrany& task = Task(form);
    const CZyrDateTime start(2026, 3, 2, 9, 0, 0);
    // A start at 9:00 alone gives state 1 and keeps the duration of 3600. An end at 10:30 gives
    // state 2 and 90 * 60 = 5400. All cases run on one record in this order, so the last one
    // begins with the duration 0 left by the case before it.
    const struct
    {
        CZyrDateTime start;
        CZyrDateTime end;
        long state;
        long duration;
        bool delayOpen;
        bool durationOpen;
    } cases[] = {
        {start, CZyrDateTime::NullDate(), 1, 3600, false, true},
        {start, CZyrDateTime(2026, 3, 2, 10, 30, 0), 2, 5400, false, false},
        // An end before the start finishes the task without a duration.
        {start, CZyrDateTime(2026, 3, 2, 8, 0, 0), 2, 0, false, false},
        {CZyrDateTime::NullDate(), CZyrDateTime::NullDate(), 0, 0, true, true},
    };
    for (const auto& c : cases) {
        task.m_DatZac = c.start;
        task.m_DatKon = c.end;
        // The dates were assigned straight to the recordset, past the controls, so the form has to
        // be told to derive the state, the duration and the enabled fields from them.
        form->RefreshTimes();
        EXPECT_EQ(task.m_nKodStavu, c.state);
        EXPECT_EQ(task.m_nCasAkt, c.duration);
        EXPECT_EQ(task.m_nCasZpo, 0) << "the delay keeps the 0 that the start gave it";
        EXPECT_EQ(form->GetControl(kCasZpo)->isEnabled(), c.delayOpen);
        EXPECT_EQ(form->GetControl(kCasAkt)->isEnabled(), c.durationOpen);
        // The state can be chosen by hand only while both other fields are open, which among these
        // cases is the one without dates; otherwise the dates decide it.
        EXPECT_EQ(form->GetControl(kKodStavu)->isEnabled(), c.delayOpen && c.durationOpen);
    }
    // The plan becomes what happened.
    ZyrSendCommand(form, kCopyPlan);
    // The last case left both dates null, so these values can only come from the plan: 9:00 to
    // 10:00, hence state 2 and a duration of 3600.
    EXPECT_EQ(task.m_DatZac.Format(), start.Format());
    EXPECT_EQ(task.m_DatKon.Format(), CZyrDateTime(2026, 3, 2, 10, 0, 0).Format());
    EXPECT_EQ(task.m_nKodStavu, 2);
    EXPECT_EQ(task.m_nCasAkt, 3600);
    EXPECT_EQ(Text(form, kDatZacHod), u"09:00"_s);
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT KodStavu, CasAkt FROM AnHrany WHERE nAnHrany = 30"_s), QStringList{u"2|3600"_s});
    // Saving the task also touches its measure: JePlnAkt of measure 10 was seeded as 'A' and is
    // now 'N'.
    EXPECT_EQ(Rows(u"SELECT JePlnAkt FROM AnPrj WHERE nAnPrj = 10"_s), QStringList{u"N"_s});
}

TEST_P(TaskFormTest, TypedActualDatesShowTheStateAndDurationAtOnce)
{
    F* form = OpenTask(true, kTplOpaKpUkolFormSku);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    // The day and the hour are separate fields of one start time. Each is committed in turn, and
    // no call to RefreshTimes follows, so the form must update the state and duration by itself.
    TypeAndCommit(*form, kDatZacOpaKpUkol, u"2.3.2026"_s);
    TypeAndCommit(*form, kDatZacHod, u"9:00:00"_s);
    EXPECT_EQ(Text(form, kKodStavu), u"Plněno"_s);
    EXPECT_EQ(Text(form, kCasZpo), u"0d 0h 0m"_s);
    EXPECT_FALSE(form->GetControl(kCasZpo)->isEnabled());
    // A start without an end fixes the delay but leaves the duration open, since the task is still
    // running; the end typed next closes the duration too.
    EXPECT_TRUE(form->GetControl(kCasAkt)->isEnabled());
    TypeAndCommit(*form, kDatKon, u"2.3.2026"_s);
    TypeAndCommit(*form, kDatKonHod, u"10:30:00"_s);
    EXPECT_EQ(Text(form, kKodStavu), u"Splněno"_s);
    // From 9:00 to 10:30 is 90 minutes, so 90 * 60 = 5400 seconds.
    EXPECT_EQ(Task(form).m_nCasAkt, 5400);
    EXPECT_FALSE(form->GetControl(kCasAkt)->isEnabled());
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
}

TEST_P(TaskFormTest, AForceChangedOnItsPageIsSavedThoughItIsAlsoTheForceInAction)
{
    F* form = OpenTask(true, kTplOpaKpUkolFormSku);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    ::Type(*form, kMnoSily, u"5"_s);
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    // The form saves a quantity with five decimals, so the typed 5 reads back as 5.00000, while a
    // quantity seeded by SQL, such as '3', stays as it was written.
    EXPECT_EQ(Rows(u"SELECT Mno FROM AnHranyPoz WHERE nAnHranyPoz = 50"_s), QStringList{u"5.00000"_s});
}

TEST_P(TaskFormTest, AnAboutButtonOpensTheFormOfTheRowItsFieldShowsAndNothingForAnEmptyField)
{
    const QString node = QString::number(m_nOwnNode);
    Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (70, 'G-O-70', %1, 'Hasiči Praha'), "
         "(71, 'G-O-71', %1, 'Dopravní podnik')"_s.arg(node));
    Exec(u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES "
         "(80, 'G-S-80', %1, 'SK1', 'Požární'), (81, 'G-S-81', %1, 'SK2', 'Dopravní')"_s.arg(node));
    Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES (90, 'G-PR-90', %1, 'Bus')"_s.arg(node));
    // The force and the means get different organisations and groups, so a button that read the
    // wrong page would open a row that the test can tell apart.
    Exec(u"UPDATE AnZdroje SET nOrg = 70, nSkupiny = 80 WHERE nAnZdroje = 40"_s);
    Exec(u"UPDATE AnZdroje SET nOrg = 71, nSkupiny = 81, nProstr = 90 WHERE nAnZdroje = 41"_s);
    // The row text is the part of the open filter that names the expected row: the name for a
    // Prostr row, the identifier for a group and gOrg for an organisation.
    const struct
    {
        int button;
        int templateId;
        QString row;
    } cases[] = {
        {kProstrVice, kTplProstrForm, u"'Bus'"_s},       {kSkupinaProstrVice, kTplSkupinyForm, u"'SK2'"_s},
        {kOrgProstrVice, kTplOrgExtForm, u"'G-O-71'"_s}, {kSkupinaVice, kTplSkupinyForm, u"'SK1'"_s},
        {kOrgVice, kTplOrgExtForm, u"'G-O-70'"_s},
    };
    COpenRecorder recorder;
    F* form = OpenTask(false, kTplOpaKpUkolForm);
    // The second task requires nothing: its fields are empty.
    F* empty = OpenTask(false, kTplOpaKpUkolForm, 31);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(form && empty) << m_boxes.m_texts.join(u'|').toStdString();
        recorder.m_opened.clear();
        // The empty form goes first and must record nothing, so the single open counted afterwards
        // belongs to the filled form.
        ZyrSendCommand(empty, c.button);
        EXPECT_TRUE(recorder.m_opened.empty());
        ZyrSendCommand(form, c.button);
        ASSERT_EQ(recorder.m_opened.size(), 1u);
        EXPECT_EQ(recorder.m_opened[0].templateId, c.templateId);
        // The form finds the row by its unique key.
        EXPECT_TRUE(recorder.m_opened[0].Filter().contains(c.row)) << recorder.m_opened[0].Filter().toStdString();
    }
}

TEST_P(TaskFormTest, ThePersonFormReturnsThePersonsOrganisationAsTheForceResources)
{
    const QString node = QString::number(m_nOwnNode);
    Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (70, 'G-O-70', %1, 'Hasiči Praha'), "
         "(71, 'G-O-71', %1, 'Záchranka')"_s.arg(node));
    // The person form saved the resource's person in another organisation, or in none.
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, IdeOsoby, Jmeno, Prijmeni) VALUES "
         "(80, 'G-OS-80', %1, 71, 'OS1', 'Jan', 'Novák'), (81, 'G-OS-81', %1, NULL, 'OS2', 'Eva', 'Malá')"_s.arg(node));
    Exec(u"UPDATE AnZdroje SET nOrg = 70, nOsoby = 80 WHERE nAnZdroje = 40"_s);
    const struct
    {
        long person;
        QString shown;
    } cases[] = {{80, u"Záchranka"_s}, {81, QString()}};
    for (const auto& c : cases) {
        F* form = OpenTask(false, kTplOpaKpUkolForm);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        ASSERT_EQ(Text(form, kNazOrg), u"Hasiči Praha"_s) << "the resource's own organisation";
        CRsOsoby person(form->GetRecordset()->GetDatabase());
        person.SetKeyFilter(c.person);
        ASSERT_TRUE(person.Open() && !person.IsEOF());
        // Person 80 belongs to organisation 71, so the shown name changes from that of 70 to
        // "Záchranka". Person 81 has no organisation, and the field must then become empty instead
        // of keeping the old name.
        form->ExchangeSingleControl(kOsobaVice, &person, false, nullptr);
        EXPECT_EQ(Text(form, kNazOrg), c.shown) << c.person;
        // The handed-over organisation was never saved; cancelling drops it, and the next case
        // again expects to open with organisation 70.
        ZyrSendCommand(form, kCmdCancelEdit);
    }
}

TEST_P(TaskFormTest, SavingNeedsTheTasksNameIdentifierAndOneWorkerForANamedPersonAndAStartForAnEnd)
{
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni, Jmeno) VALUES (70, 'G-O-70', %1, 'Novák', 'Jan')"_s.arg(
        m_nOwnNode));
    Exec(u"UPDATE AnZdroje SET nOsoby = 70 WHERE nAnZdroje = 40"_s);
    // The seeded quantity of 3 would itself break the rule of one worker for a named person, so it
    // is lowered to 1 before the form opens.
    Exec(u"UPDATE AnHranyPoz SET Mno = '1' WHERE nAnHranyPoz = 50"_s);
    F* form = OpenTask(true, kTplOpaKpUkolFormSku);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    // Runs one complete edit with a single field changed and returns the last message of the save.
    // The message is read before the cancel, so a later box cannot replace it, and the cancel
    // returns the form to the stored values for the next call. An id of 0 saves without typing.
    const auto saveWith = [&](int id, const QString& text) {
        EXPECT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
        if (id)
            ::Type(*form, id, text);
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        const QString box = LastBox();
        ZyrSendCommand(form, kCmdCancelEdit);
        return box;
    };
    EXPECT_EQ(saveWith(kNazAnHrany, QString()), u"Pole \"Úkol\" není vyplněné !"_s);
    EXPECT_EQ(saveWith(kIdeAnHrany, QString()), u"Pole \"Ident. úkolu\" není vyplněné !"_s);
    EXPECT_EQ(Text(form, kPrijmeni), u"Novák"_s);
    EXPECT_FALSE(saveWith(kMnoSily, u"2"_s).isEmpty()) << "a named person is one worker";
    // The refused quantity of 2 was not written: the row still holds the '1' set by SQL, without
    // the decimals that a save by the form would add.
    EXPECT_EQ(Rows(u"SELECT Mno FROM AnHranyPoz WHERE nAnHranyPoz = 50"_s), QStringList{u"1"_s});
    // An end without a start.
    EXPECT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    // The end is set on the recordset without RefreshTimes, so it is the save itself that must
    // notice the missing start.
    Task(form).m_DatKon = CZyrDateTime(2026, 3, 2, 10, 0, 0);
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(LastBox(), u"Pole \"Datum začátku\" není vyplněné !"_s);
    EXPECT_EQ(Rows(u"SELECT KodStavu FROM AnHrany WHERE nAnHrany = 30"_s), QStringList{u"0"_s});
}

TEST_P(TaskFormTest, StoredForcesAndMeansAreTakenIntoAnotherTaskAndCountedAsDuplicatesInTheirOwn)
{
    F* form = OpenTask(false, kTplOpaKpUkolForm);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kVybrAno);
    EXPECT_EQ(LastBox(), u"V paměti není uložena žádná síla!"_s);
    // The selection is cleared explicitly, so the refusal does not depend on whether the list
    // selected a row when it opened.
    form->GetSilyList()->selectionModel()->clearSelection();
    ZyrSendCommand(form, kStoreSily);
    EXPECT_EQ(LastBox(), u"Nebyla vybrána žádná síla!"_s);
    Select(form->GetSilyList(), {0});
    ZyrSendCommand(form, kStoreSily);
    EXPECT_EQ(LastBox(), u"Počet sil přidaných do paměti: 1"_s);
    Select(form->GetProstrList(), {0});
    ZyrSendCommand(form, kStoreProstr);
    EXPECT_EQ(LastBox(), u"Počet prostředků přidaných do paměti: 1"_s);
    // The memory keeps the keys of the requirement rows, 50 and 51, and not those of the resources
    // 40 and 41 that they name.
    EXPECT_EQ(Param().m_arrMemorySily, QList<long>{50});
    EXPECT_EQ(Param().m_arrMemoryProstr, QList<long>{51});
    // Into the task they came from: nothing new.
    ZyrSendCommand(form, kTakeProstr);
    // Row 51 names means 41, which task 30 already requires, so nothing is copied and one
    // duplicate is counted.
    EXPECT_EQ(LastBox(), u"Počet zkopírovaných prostředků: 0\nPočet nezkopírovaných duplicitních prostředků: 1"_s);
    // A stored row that is gone asks whether to go on.
    Param().m_arrMemorySily = {99, 50};
    m_boxes.m_answer = EZyrAnswer::Yes;
    ZyrSendCommand(form, kVybrAno);
    // Two boxes appear in turn: the question about the missing row 99 and then the summary. The
    // question is therefore the last but one, and Yes lets the copying go on to row 50.
    EXPECT_EQ(m_boxes.m_texts.at(m_boxes.m_texts.size() - 2),
              u"Nebyla nalezena síla pro primární klíč: 99\n\nPřejete si pokračovat v kopírování sil?"_s);
    EXPECT_EQ(LastBox(), u"Počet zkopírovaných sil: 0\nPočet nezkopírovaných duplicitních sil: 1"_s);
    m_boxes.m_answer = EZyrAnswer::Ok;

    F* other = OpenTask(false, kTplOpaKpUkolForm, 31);
    ASSERT_TRUE(other);
    ZyrSendCommand(other, kCmdBeginEdit);
    ZyrSendCommand(other, kVybrAno);
    // Taking from the memory is refused while the task is being edited, so the edit is cancelled
    // before the next attempt.
    EXPECT_EQ(LastBox(), u"Před přidáním sil z paměti je nutné úkol uložit!"_s);
    ZyrSendCommand(other, kCmdCancelEdit);
    m_boxes.m_answer = EZyrAnswer::Yes;
    ZyrSendCommand(other, kVybrAno);
    m_boxes.m_answer = EZyrAnswer::Ok;
    // Row 99 is still missing and passed over with Yes, while row 50 brings force 40, which is new
    // to task 31. With no duplicates the message has no second line.
    EXPECT_EQ(LastBox(), u"Počet zkopírovaných sil: 1"_s);
    ZyrSendCommand(other, kTakeProstr);
    EXPECT_EQ(LastBox(), u"Počet zkopírovaných prostředků: 1"_s);
    // The copies carry the quantities of task 30 along with the resources: 3 of force 40 and 2 of
    // means 41.
    EXPECT_EQ(Rows(u"SELECT nAnZdroje, Mno FROM AnHranyPoz WHERE nAnHrany = 31 ORDER BY nAnZdroje"_s),
              (QStringList{u"40|3"_s, u"41|2"_s}));
    EXPECT_EQ(Keys(other->GetSilyList()).size(), 1);
    EXPECT_EQ(Param().m_arrMemorySily, (QList<long>{99, 50})) << "taking leaves the memory as stored";
}

TEST_P(TaskFormTest, AnotherNodesTaskIsNeitherASourceNorATargetOfTheMemory)
{
    // Row 50 is put into the memory directly, so the refusal below concerns the node and not an
    // empty memory.
    Param().m_arrMemorySily = {50};
    Exec(u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, KodHrany, nAnPrj, nAnUzluOd, nAnUzluDo, IdeAnHrany, "
         "NazAnHrany, CasAkt, CasZpo, CasRez, KodStavu, KodUkolu) VALUES "
         "(32, 'G-AH-32', %1, 0, 20, 3, 4, 'U3', 'Cizí', 60, 0, 0, 0, 0)"_s.arg(m_nOtherNode));
    Exec(u"INSERT INTO AnHranyPoz (nAnHranyPoz, gAnHranyPoz, nUzlu, nAnHrany, nAnZdroje, Mno, KodAnHranyPoz, "
         "CasAkt, CasZpo, CasRez, KodStavu, KodZasl) VALUES (90, 'G-P-90', %1, 32, 40, '1', 1, 0, 0, 0, 0, 0)"_s.arg(
             m_nOtherNode));
    // The current node is switched to the other node as well, so the refusals show that a task
    // matching the current node is not enough; it has to belong to the own node.
    F* foreign = OpenTask(false, kTplOpaKpUkolForm, 32, m_nOtherNode);
    ASSERT_TRUE(foreign);
    ASSERT_EQ(static_cast<CRsAnHrany&>(*foreign->GetRecordset()).m_nUzlu, m_nOtherNode);
    ZyrSendCommand(foreign, kVybrAno);
    EXPECT_EQ(LastBox(), u"Nelze převzít síly z paměti do cizího uzlu!"_s);
    Select(foreign->GetSilyList(), {0});
    ZyrSendCommand(foreign, kStoreSily);
    EXPECT_EQ(LastBox(), u"Nelze ukládat síly do paměti z cizího uzlu !"_s);
}

TEST_P(TaskFormTest, APickedResourceIsNeededOnceAndSavedAsANewRequirementOfTheTask)
{
    F* form = OpenTask(false, kTplOpaKpUkolForm, 31);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_TRUE(Keys(form->GetProstrList()).isEmpty());
    ZyrSendCommand(form, kNewItem);
    // Takes the first sub-record of the task as the means row, so the test depends on the order in
    // which the task holds its sub-records.
    CZyrRecordset* meansRow = form->GetRecordset()->GetSubRecords().front().get();
    CZyrRecordset* resource = meansRow->FindLookup(u"nAnZdroje"_s);
    ASSERT_TRUE(resource);
    CRsAnZdroje picked(form->GetRecordset()->GetDatabase());
    picked.SetKeyFilter(41);
    ASSERT_TRUE(picked.Open() && !picked.IsEOF());
    // Hands the picked row to the form together with the resource lookup of the new means row,
    // which is the record that has to receive it.
    form->ExchangeSingleControl(kPickIdeProstr, &picked, false, resource);
    EXPECT_EQ(Text(form, kIdeAnZdroje), u"P1"_s);
    EXPECT_EQ(Text(form, kNazAnZdroje), u"Autobus"_s);
    // Nobody typed these two values: a picked resource starts with a quantity of 1 and the kind
    // "Potřeba", which the save stores as code 1.
    EXPECT_EQ(Text(form, kMnoProstr), u"1"_s);
    EXPECT_EQ(Text(form, kKodPozProstr), u"Potřeba"_s);
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(u"SELECT nAnZdroje, KodAnHranyPoz, Mno FROM AnHranyPoz WHERE nAnHrany = 31"_s),
              QStringList{u"41|1|1.00000"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnZdroje"_s), QStringList{u"4"_s}) << "the resource is found, not added";
}

// A means typed by its name or identifier is found; one of no stored means is refused by the field's name, since
// the task never adds resources, and nothing is written.
TEST_P(TaskFormTest, ATypedMeansOfNoStoredResourceIsRefusedByTheFieldsName)
{
    const QString notInList =
        u" není uveden v číselníku,\nzadejte tuto hodnotu do číselníku nebo číselník aktualizujte !"_s;
    // The third member lists every box the save may show, empty where the typed text is found, and
    // the last one the resources that task 31 requires afterwards. A match by name and a match by
    // identifier both end at resource 41.
    const struct
    {
        int field;
        QString typed;
        QStringList told;
        QStringList requirements;
    } cases[] = {
        {kNazAnZdroje, u"Vrtulník"_s, {u"Název zdroje s hodnotou \"Vrtulník\""_s + notInList}, {}},
        {kIdeAnZdroje, u"X9"_s, {u"Ident.zdr. s hodnotou \"X9\""_s + notInList}, {}},
        {kNazAnZdroje, u"Autobus"_s, {}, {u"41"_s}},
        {kIdeAnZdroje, u"P1"_s, {}, {u"41"_s}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.typed.toStdString());
        // A case that finds its means leaves a saved requirement behind, so task 31 is emptied
        // before each form opens; otherwise the row would be counted in the next case.
        Exec(u"DELETE FROM AnHranyPoz WHERE nAnHrany = 31"_s);
        F* form = OpenTask(false, kTplOpaKpUkolForm, 31);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        ZyrSendCommand(form, kNewItem);
        auto* field = dynamic_cast<QLineEdit*>(form->GetControl(test.field));
        ASSERT_TRUE(field);
        field->setFocus();
        TypeKeys(field, test.typed);
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(m_boxes.m_texts, test.told);
        EXPECT_EQ(Rows(u"SELECT nAnZdroje FROM AnHranyPoz WHERE nAnHrany = 31"_s), test.requirements);
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnZdroje"_s), QStringList{u"4"_s});
        // A refused save leaves the new row unsaved in the form, and cancelling gives it up before
        // the next case.
        ZyrSendCommand(form, kCmdCancelEdit);
    }
}

// A new requirement with its quantity alone names no resource: the save is refused by the resource's name, in
// the task that has requirements and in the one that has none, and nothing is written.
TEST_P(TaskFormTest, ANewRequirementWithItsQuantityAloneIsRefusedByTheResourcesName)
{
    // Task 31 must stay without requirements and task 30 must keep its four seeded ones, so an
    // extra row written by a refused save would show in either.
    const struct
    {
        int button;
        int quantity;
        long task;
        QStringList requirements;
    } cases[] = {
        {kNewItem, kMnoProstr, 31, {}},
        {kNovaSila, kMnoSily, 31, {}},
        {kNewItem, kMnoProstr, 30, {u"40"_s, u"41"_s, u"42"_s, u"43"_s}},
        {kNovaSila, kMnoSily, 30, {u"40"_s, u"41"_s, u"42"_s, u"43"_s}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.quantity == kMnoSily ? "forces" : "means");
        SCOPED_TRACE(test.task);
        F* form = OpenTask(false, kTplOpaKpUkolForm, test.task);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        ZyrSendCommand(form, test.button);
        auto* field = dynamic_cast<QLineEdit*>(form->GetControl(test.quantity));
        ASSERT_TRUE(field);
        field->setFocus();
        TypeKeys(field, u"5"_s);
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        // The whole list is compared, so the save has to show exactly this one box; forces and
        // means share the same caption for the missing name.
        EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Název zdroje\" není vyplněné !"_s});
        EXPECT_NE(form->GetState(), CZyrRecordView::kBrowse) << "the typed row stays to be completed";
        EXPECT_EQ(Rows(u"SELECT nAnZdroje FROM AnHranyPoz WHERE nAnHrany = %1 ORDER BY nAnZdroje"_s.arg(test.task)),
                  test.requirements);
        ZyrSendCommand(form, kCmdCancelEdit);
    }
}

TEST_P(TaskFormTest, TheSentTasksAndFulfilmentsOpenOnTheCurrentForceInAction)
{
    F* form = OpenTask(true, kTplOpaKpUkolFormSku);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    COpenRecorder recorder;
    // The key is zeroed so that the 50 expected below must have been set by the command.
    Param().SetCurOpaKpUkol(0);
    ZyrSendCommand(form, F::kZaslaneUkoly);
    // Read between the two commands, so that the value is the one set by the first and the second
    // cannot hide a missing one.
    const long sentFor = Param().GetCurOpaKpUkol();
    ZyrSendCommand(form, F::kPrijataPlneni);
    EXPECT_EQ(sentFor, 50);
    ASSERT_EQ(recorder.m_opened.size(), 2u);
    EXPECT_EQ(recorder.m_opened[0].templateId, kTplVzdUkolZasList);
    EXPECT_EQ(recorder.m_opened[1].templateId, kTplVzdUkolPriList);
}

TEST_P(TaskFormTest, DeletingARequirementTellsTheWindowThatOpenedTheForm)
{
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje) VALUES "
         "(44, 'G-Z-44', %1, 0, 'S2', 'Záchranáři')"_s.arg(m_nOwnNode));
    // A second force is needed because the test deletes row 50 from the force list; row 55 then
    // remains for the delete among the forces in action.
    Exec(u"INSERT INTO AnHranyPoz (nAnHranyPoz, gAnHranyPoz, nUzlu, nAnHrany, nAnZdroje, Mno, KodAnHranyPoz, "
         "CasAkt, CasZpo, CasRez, KodStavu, KodZasl) VALUES (55, 'G-P-55', %1, 30, 44, '1', 1, 0, 0, 0, 0, 0)"_s.arg(
             m_nOwnNode));
    Param().SetCurNode(m_nOwnNode);
    Param().SetCurAnPrj(10);
    Param().SetCurRes(7);
    CRecordingOwner owner;
    // The frame is built by hand, since OpenTask offers no way to give it an owner, and the owner
    // is what records the commands.
    auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kFormFrame, &owner));
    CZyrParamCreate request;
    request.m_strFilter = u"AnHrany.nAnHrany = 30"_s;
    CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request, kTplOpaKpUkolFormDetailSku));
    auto* form = new F;
    ASSERT_TRUE(document->OpenFormView(form, frame.get(), std::make_unique<CRsAnHrany>()));
    // Switches on the notices to the owner that this test counts; the form is already open in its
    // frame at this point.
    form->SetNotifyOwnerList(true);
    frame->show();
    QApplication::processEvents();
    m_boxes.m_answer = EZyrAnswer::Yes;
    // Deletes the first row of a list and tells whether the owner received at least one reload.
    // Commands noted earlier are cleared first, so a reload that is found comes from this delete.
    const auto deleteFirstRow = [&](CZyrListView* list) {
        owner.m_commands.clear();
        list->SetCurrentRow(0);
        ZyrSendCommand(list, kCmdDelete);
        return std::ranges::count(owner.m_commands, kCmdReload) > 0;
    };
    EXPECT_TRUE(deleteFirstRow(form->GetProstrList()));
    EXPECT_TRUE(deleteFirstRow(form->GetSilyList()));
    // Means 51 and force 50 are gone. Rows 52 and 53 are in neither list and stay, as does the
    // second force, 55.
    EXPECT_EQ(Rows(u"SELECT nAnHranyPoz FROM AnHranyPoz WHERE nAnHrany = 30 ORDER BY nAnHranyPoz"_s),
              (QStringList{u"52"_s, u"53"_s, u"55"_s}));
    // The forces in action leave what follows a delete to the list alone.
    ZyrSendCommand(form->GetSkuList(), kCmdReload);
    ASSERT_EQ(Keys(form->GetSkuList()), QList<long>{55});
    // False means only that the owner was not told; the row itself is deleted, as the next query
    // shows by no longer finding 55.
    EXPECT_FALSE(deleteFirstRow(form->GetSkuList()));
    EXPECT_EQ(Rows(u"SELECT nAnHranyPoz FROM AnHranyPoz WHERE nAnHrany = 30 ORDER BY nAnHranyPoz"_s),
              (QStringList{u"52"_s, u"53"_s}));
}

TEST_P(TaskFormTest, TheRequirementListsShowQuantitiesWithTheDecimalCommaMeansWithoutTrailingZerosAndForcesWhole)
{
    // As a means, 2.5 shows as 2,5, 1.250 loses its last zero and 0.00001 keeps all five decimals.
    // As forces the same values are rounded to whole numbers: 3, 1 and 0.
    const struct
    {
        const char* stored;
        QString means, forces;
    } cases[] = {
        {"2.5", u"2,5"_s, u"3"_s},
        {"1.250", u"1,25"_s, u"1"_s},
        {"0.00001", u"0,00001"_s, u"0"_s},
        {"4", u"4"_s, u"4"_s},
    };
    // The column is looked up by name, so its position may change. Row 0 is enough, because each
    // list is checked to hold a single row before it is read.
    const auto quantity = [](CZyrListView* list) { return list->GetCellText(0, list->FindColumn(u"Mno"_s)); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The form of the previous case closes first, so that the new one reads the rows afresh.
        m_frames.clear();
        // The force 50 and the means 51 get the same stored text, so a difference between the two
        // lists can only come from how they show it.
        Exec(u"UPDATE AnHranyPoz SET Mno = '%1' WHERE nAnHranyPoz IN (50, 51)"_s.arg(QString::fromLatin1(c.stored)));
        F* form = OpenTask(false, kTplOpaKpUkolForm);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        ASSERT_EQ(Keys(form->GetProstrList()), QList<long>{51});
        ASSERT_EQ(Keys(form->GetSilyList()), QList<long>{50});
        EXPECT_EQ(quantity(form->GetProstrList()), c.means);
        EXPECT_EQ(quantity(form->GetSilyList()), c.forces);
    }
}

// Parameterised tests run only when instantiated, so without this line none of the test bodies
// above would be executed.
ZYR_INSTANTIATE_DATABASE_TESTS(TaskFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
