/*
 * Drives the forms and lists of activation codes and activations as a user would, against a real
 * database. The tests open a view through the fixture, type into fields and send commands, then
 * compare the message boxes shown, the rows read back by SQL and the templates the recorder
 * caught. The wizard is answered by a runner function instead of a person. Boxes and recorded
 * openings pile up over a test, so they are cleared before each step that compares them.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "framework/ui/testkit/UserTyping.h"
#include "measures/RsAnPrj.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "notify/dispatch/RsVzdAkt.h"
#include "notify/dispatch/RsVzdKod.h"
#include "notify/view/NotifyCommandIds.h"
#include "notify/view/NotifyControlIds.h"
#include "notify/view/NotifyTemplateIds.h"
#include "notify/view/activations/VzdAktForm.h"
#include "notify/view/activations/VzdAktList.h"
#include "notify/view/activations/VzdKodForm.h"
#include "notify/view/activations/VzdKodList.h"
#include "notify/view/activations/WizVzdAkt.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/ViewTestKit.h"

#include <QPlainTextEdit>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The wizard as the user answers it: the text typed over the code's, then Finish or Cancel.
CTrWizVzdAkt::Runner Answer(std::optional<QString> text, bool finish = true, QString* shown = nullptr)
{
    // The text and the choice of button are copied into the runner, because it is called long
    // after Answer has returned. The string behind shown is only pointed to, so it must outlive
    // the command that starts the wizard.
    return [text, finish, shown](CWizVzdAktSheet& sheet) {
        sheet.Start();
        // Read after Start and before anything is typed, so it holds the text the wizard itself
        // offered.
        if (shown)
            *shown = sheet.m_page.GetText();
        // The picture is taken only when the environment names a folder, and it shows the page
        // before the answer is typed.
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            sheet.grab().save(folder + u"/8650.png"_s);
        // No value leaves the wizard's own text in place, while an empty string erases it; the
        // tests for an empty text depend on that difference.
        if (text)
            sheet.m_page.TextEdit()->setPlainText(*text);
        ZyrSendCommand(&sheet, finish ? kCmdWizFinish : kCmdCancel);
        return sheet.GetResult();
    };
}

// The group 1 "KRIZ" of the own node and the measure 10 "Evakuace" with its processor; the notification code 1
// "001" of group 1 and the solution code 2 "001" of measure 10 on the own node, and the notification code 3 of the
// other node.
class ActivationViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A skip or a fatal failure in the base only returns from the base's SetUp, so it has to
        // be looked at here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The key of the measure type is looked up by its GUID at run time, so the rows below do
        // not depend on the number a database gave it.
        const QString measure = QString::number(TypeKey(CRsAnPrj::kPlanMeasureGuid));
        // In the statements # stands for the own node, @ for the other node and M followed by a
        // comma for the measure type. The comma keeps the last replacement away from names that
        // contain an M, such as JeHlavniMobil. Rows come after the rows they refer to: the
        // organisation, then the processor, then the measure, then its code.
        for (QString sql : {
                 u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES (1, 'G-S-1', #, "
                 "'KRIZ', 'Krizový štáb')"_s,
                 u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-O-10', #, 'Alfa')"_s,
                 u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, NazZpr, nOrg) VALUES (31, 'G-Z-31', #, 'Hasiči', 10)"_s,
                 u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, nZpr, IdeAnPrj, NazAnPrj) VALUES (10, "
                 "'G-AP-10', #, M, 31, 'O1', 'Evakuace')"_s,
                 u"INSERT INTO VzdKod (nVzdKod, gVzdKod, nUzlu, nSkupiny, KodVzdKod, IdeVzdKod, NazVzdKod, "
                 "TextZpravy, JeEmail, JeHlavniMobil) VALUES (1, 'G-K-1', #, 1, 0, '001', 'Svolání', 'Dostavte se', "
                 "'A', 'A')"_s,
                 u"INSERT INTO VzdKod (nVzdKod, gVzdKod, nUzlu, nAnPrj, KodVzdKod, IdeVzdKod, NazVzdKod, KodReseni) "
                 "VALUES (2, 'G-K-2', #, 10, 1, '001', 'Evakuace obce', 0)"_s,
                 u"INSERT INTO VzdKod (nVzdKod, gVzdKod, nUzlu, KodVzdKod, IdeVzdKod, NazVzdKod, TextZpravy) VALUES "
                 "(3, 'G-K-3', @, 0, '001', 'Cizí', 'Text')"_s,
             })
            Db().ExecuteSQL(sql.replace(u'#', QString::number(m_nOwnNode))
                                .replace(u'@', QString::number(m_nOtherNode))
                                .replace(u"M,"_s, measure + u","_s));
        Param().SetCurNode(m_nOwnNode);
        // Created last, when the base has set up the document manager that the recorder is put
        // over.
        m_recorder.emplace();
    }
    void TearDown() override
    {
        // The reverse order of SetUp: the recorder goes while the fixture it was installed over
        // still stands.
        m_recorder.reset();
        EntityBaseTest::TearDown();
    }
    // As the main tree opens a view: made on the own node.
    template <typename Rs, typename View> View* Open(int templateId, const QString& filter = QString())
    {
        // Set at each opening, because an earlier step of a test may have left the context on the
        // other node.
        Param().SetCurNode(m_nOwnNode);
        return OpenInFrame<Rs>(m_frames, new View, templateId, filter);
    }
    QStringList Activations()
    {
        // A row reads as its values joined by a bar, with <NULL> for a missing one:
        // 1|00001|0|A|text|<NULL>|<NULL> is an activation of code 1 in state 0, local, with no
        // event and no date.
        return Rows(u"SELECT nVzdKod, IdeVzdAkt, StavVzdAkt, JeMistni, TextZpravy, nUdal, DatAkt FROM VzdAkt "
                    "ORDER BY nVzdAkt"_s);
    }
    QStringList Codes()
    {
        // The fixture's own codes have the keys 1 to 3, so only codes added by the test are
        // returned.
        return Rows(
            u"SELECT KodVzdKod, IdeVzdKod, NazVzdKod, nSkupiny, nAnPrj, KodReseni FROM VzdKod WHERE nVzdKod > 3 "
            "ORDER BY nVzdKod"_s);
    }
    QStringList Rows(const QString& sql) { return QueryRows(Db(), sql); }

    // Each template asked for as "template|own or other node|activation|measure|filter" of the context then.
    QStringList Opened() const
    {
        QStringList opened;
        // The filter is put in last, so a percent sign followed by a digit inside it cannot be
        // taken for a place still to be filled.
        for (const COpenRecorder::SOpened& open : m_recorder->m_opened)
            opened << u"%1|%2|%3|%4|%5"_s.arg(open.templateId)
                          .arg(open.context.CurNode == m_nOwnNode ? u"own"_s : u"other"_s)
                          .arg(open.context.CurVzdAkt)
                          .arg(open.context.CurAnPrj)
                          .arg(open.Filter());
        return opened;
    }
    // Installed over the fixture's document manager for the test.
    std::optional<COpenRecorder> m_recorder;
};

TEST_P(ActivationViewTest, ANewCodeOfEachKindNeedsItsFieldsAndIsNumberedWithinItsKind)
{
    // The filter matches no row, so the add form has nothing to show and starts a new record.
    auto* notification = Open<CRsVzdKodVyr, CVzdKodVyrFormAdd>(kTplVzdKodVyrFormAdd, u"VzdKod.nVzdKod = 0"_s);
    ASSERT_NE(notification, nullptr);
    ASSERT_EQ(notification->GetState(), CZyrRecordView::kNew);
    // Missing fields are told one at a time: with both the name and the group empty, only the name
    // is reported, and the group follows once the name is there.
    ZyrSendCommand(notification, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Název aktiv. kódu\" není vyplněné !"_s});
    m_boxes.m_texts.clear();
    TypeAndCommit(*notification, kNazVzdKod, u"Poplach"_s);
    ZyrSendCommand(notification, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Skupina kriz. řízení\" není vyplněné !"_s});
    m_boxes.m_texts.clear();
    TypeAndCommit(*notification, kIdeSkupiny, u"KRIZ"_s);
    ZyrSendCommand(notification, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{});
    // The own node already has a notification code 001, so the new one is 002. The solution code
    // saved further down is 002 too, because it follows the one solution code of the fixture; a
    // numbering shared by both kinds would have given 003.
    EXPECT_EQ(Codes(), QStringList{u"0|002|Poplach|1|<NULL>|<NULL>"_s});

    // Date and time of the start belong together: either one alone is refused by the name of the
    // missing field, and neither is accepted. The accepted case stands last, since it is the one
    // that writes the row compared after the loop.
    const struct
    {
        const char* name;
        QString date;
        QString time;
        QStringList boxes;
    } starts[] = {
        {"only the date", u"01.02.2027"_s, QString(), {u"Pole \"Čas začátku\" není vyplněné !"_s}},
        {"only the time", QString(), u"10:30"_s, {u"Pole \"Datum začátku\" není vyplněné !"_s}},
        {"neither", QString(), QString(), {}},
    };
    auto* solution = Open<CRsVzdKodRes, CVzdKodResFormAdd>(kTplVzdKodResFormAdd, u"VzdKod.nVzdKod = 0"_s);
    ASSERT_NE(solution, nullptr);
    ZyrSendCommand(solution, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Název aktiv. kódu\" není vyplněné !"_s});
    m_boxes.m_texts.clear();
    TypeAndCommit(*solution, kNazVzdKod, u"Odsun"_s);
    ZyrSendCommand(solution, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Pole \"Název opatření\" není vyplněné !"_s});
    TypeAndCommit(*solution, kNazAnPrj, u"Evakuace"_s);
    for (const auto& start : starts) {
        SCOPED_TRACE(start.name);
        m_boxes.m_texts.clear();
        // A refused save leaves the typed values in the form. Without this, the case with only the
        // time would still hold the date of the case before it and would be accepted.
        for (const int id : {kDatZacRes, kDatZacResHod})
            static_cast<CZyrEdit*>(solution->GetControl(id))->setText(QString());
        TypeAndCommit(*solution, kDatZacRes, start.date);
        TypeAndCommit(*solution, kDatZacResHod, start.time);
        ZyrSendCommand(solution, kCmdSave);
        EXPECT_EQ(m_boxes.m_texts, start.boxes);
    }
    // A new solution code starts simulated.
    EXPECT_EQ(Codes(), (QStringList{u"0|002|Poplach|1|<NULL>|<NULL>"_s, u"1|002|Odsun|<NULL>|10|0"_s}));
    // A start saved shows its time as the field asks for it, hh:mm.
    m_boxes.m_texts.clear();
    TypeAndCommit(*solution, kDatZacRes, u"01.02.2027"_s);
    TypeAndCommit(*solution, kDatZacResHod, u"08:30"_s);
    ZyrSendCommand(solution, kCmdSave);
    EXPECT_EQ(m_boxes.m_texts, QStringList());
    EXPECT_EQ(ZyrGetWindowText(solution->GetControl(kDatZacResHod)), u"08:30"_s);
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        solution->window()->grab().save(folder + u"/1585-start.png"_s);
}

TEST_P(ActivationViewTest, ActivatingACodeWritesOneLocalActivationAndOpensTheActivationsOfTheOwnNode)
{
    // A second solution code, real, for the list below.
    Db().ExecuteSQL(u"INSERT INTO VzdKod (nVzdKod, gVzdKod, nUzlu, nAnPrj, KodVzdKod, IdeVzdKod, NazVzdKod, KodReseni) "
                    "VALUES (4, 'G-K-4', %1, 10, 1, '002', 'Odsun', 1)"_s.arg(m_nOwnNode));
    auto* form = Open<CRsVzdKodVyr, CVzdKodVyrForm>(kTplVzdKodVyrForm, u"VzdKod.nVzdKod = 1"_s);
    ASSERT_NE(form, nullptr);
    QString shown;
    // The runner is set on the activation object of the form, so the command goes the whole way of
    // a user's click and only the wizard's answer is supplied.
    form->Activation().SetRunner(Answer(u"Dostavte se ihned"_s, true, &shown));
    ZyrSendCommand(form, CVzdKodForm::kActivate);
    EXPECT_EQ(shown, u"Dostavte se"_s) << "the wizard starts with the code's text";
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Byla vytvořena místní aktivace !"_s});
    EXPECT_EQ(Activations(), QStringList{u"1|00001|0|A|Dostavte se ihned|<NULL>|<NULL>"_s});
    // The text typed in the wizard goes to the activation alone; the code keeps its own for the
    // next time.
    EXPECT_EQ(Rows(u"SELECT TextZpravy FROM VzdKod WHERE nVzdKod = 1"_s), QStringList{u"Dostavte se"_s});
    // The template is asked for on the own node, with no activation, no measure and no filter,
    // which gives the whole list and not just the new row.
    EXPECT_EQ(Opened(), QStringList{u"1590|own|0|0|"_s});

    // Cancel writes nothing and says nothing; an empty notification text is refused.
    const struct
    {
        const char* name;
        // The cancel case types nothing, and the other case erases the code's text before it
        // finishes.
        std::optional<QString> text;
        bool finish;
        QStringList boxes;
    } refusals[] = {
        {"cancel", std::nullopt, false, {}},
        {"empty notification", QString(), true, {u"Nebyl zadán text vyrozumění !"_s}},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        m_boxes.m_texts.clear();
        m_recorder->m_opened.clear();
        form->Activation().SetRunner(Answer(refusal.text, refusal.finish));
        ZyrSendCommand(form, CVzdKodForm::kActivate);
        EXPECT_EQ(m_boxes.m_texts, refusal.boxes);
        // The one row is the activation made above, so a count of 1 means that nothing was added.
        EXPECT_EQ(Activations().size(), 1);
        EXPECT_TRUE(Opened().isEmpty());
    }

    // From the list, while the context shows another node: the solution code may have an empty text.
    auto* list = Open<CRsVzdKodRes, CVzdKodResList>(kTplVzdKodResList);
    ASSERT_NE(list, nullptr);
    list->LoadAllRows();
    // The two solution codes are number 2 of the fixture and number 4 added above; the
    // notification codes do not appear in this list. Their KodReseni of 0 and 1 give the two names
    // compared next.
    ASSERT_EQ(list->GetRowCount(), 2);
    EXPECT_EQ(list->GetCellText(0, list->FindColumn(u"varNazKodReseni"_s)), u"Simulovaná"_s);
    EXPECT_EQ(list->GetCellText(1, list->FindColumn(u"varNazKodReseni"_s)), u"Skutečná"_s);
    list->selectAll();
    EXPECT_FALSE(list->IsCommandEnabled(kCmdActivate)) << "two rows chosen";
    list->SelectRow(0);
    EXPECT_TRUE(list->IsCommandEnabled(kCmdActivate));
    // The same empty answer that was refused for a notification code is accepted here and stored
    // as NULL.
    list->Activation().SetRunner(Answer(QString()));
    m_boxes.m_texts.clear();
    m_recorder->m_opened.clear();
    // The context moves away after the list has been opened. The activations are still expected to
    // open on the own node, so the command may not rely on the node it finds in the context.
    Param().SetCurNode(m_nOtherNode);
    ZyrSendCommand(list, kCmdActivate);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Byla vytvořena místní aktivace !"_s});
    // Activations are numbered in one series for both kinds of code: the first activation of a
    // solution code gets 00002 after the notification's 00001.
    EXPECT_EQ(Activations(),
              (QStringList{u"1|00001|0|A|Dostavte se ihned|<NULL>|<NULL>"_s, u"2|00002|0|A|<NULL>|<NULL>|<NULL>"_s}));
    EXPECT_EQ(Opened(), QStringList{u"1590|own|0|0|"_s});
}

TEST_P(ActivationViewTest, ACodeOfAnotherNodeOrOneThatIsGoneIsRefusedAndNothingIsWritten)
{
    const struct
    {
        const char* name;
        long key;
        QString box;
    } cases[] = {
        {"another node", 3, u"V cizím uzlu nelze aktivovat !"_s},
        {"gone", 99, u"Nebyl nalezen aktivační kód !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.m_texts.clear();
        bool asked = false;
        // The activation is built from a key alone, without a view, so that a code can be tried
        // which no list or form of the own node would offer.
        CTrWizVzdAkt activation(c.key, static_cast<QObject*>(nullptr));
        // If the wizard were reached, the runner would answer with Finish. An untouched flag
        // therefore shows that the code was checked before the user was asked anything.
        activation.SetRunner([&asked](CWizVzdAktSheet&) {
            asked = true;
            return kCmdWizFinish;
        });
        EXPECT_FALSE(activation.Execute());
        EXPECT_FALSE(asked);
        EXPECT_EQ(m_boxes.m_texts, QStringList{c.box});
        EXPECT_EQ(activation.GetNewActivationKey(), 0);
        EXPECT_TRUE(Activations().isEmpty());
    }
}

TEST_P(ActivationViewTest, TheActivationFormsButtonsOpenTheirViewsWithTheContextAndNothingWithoutAKey)
{
    // Event 5 belongs to measure 10, and activation 7 joins that event with solution code 2, so
    // every button of the form has a row to lead to.
    Db().ExecuteSQL(u"INSERT INTO Udal (nUdal, gUdal, nUzlu, nAnPrj) VALUES (5, 'G-U-5', %1, 10)"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(u"INSERT INTO VzdAkt (nVzdAkt, gVzdAkt, nUzlu, nVzdKod, nUdal, IdeVzdAkt, StavVzdAkt, JeMistni, "
                    "TextZpravy, DatAkt) VALUES (7, 'G-A-7', %1, 2, 5, '00001', 3, 'N', 'Zahajte evakuaci', "
                    "{ts '2027-02-01 10:30:00'})"_s.arg(m_nOwnNode));
    // Without a record the buttons open nothing.
    auto* empty = Open<CRsVzdAkt, CVzdAktForm>(kTplVzdAktForm, u"VzdAkt.nVzdAkt = 0"_s);
    ASSERT_NE(empty, nullptr);
    // Opening the form is not what is measured, so anything recorded up to here is dropped.
    m_recorder->m_opened.clear();
    for (const int button : {kBudovaVice, kCmdAnPrjVice, CVzdAktForm::kPrijateZpravy, CVzdAktForm::kZaslaneZpravy,
                             CVzdAktForm::kZaslaneUkoly, CVzdAktForm::kPrijataPlneni})
        ZyrSendCommand(empty, button);
    EXPECT_TRUE(Opened().isEmpty()) << Opened().join(u' ').toStdString();

    auto* form = Open<CRsVzdAkt, CVzdAktForm>(kTplVzdAktForm, u"VzdAkt.nVzdAkt = 7"_s);
    ASSERT_NE(form, nullptr);
    // The form shows words for stored numbers: state 3 of the activation is Potvrzeno, and kind 1
    // of its code is Řešení.
    EXPECT_EQ(static_cast<CZyrEdit*>(form->GetControl(kNazStavVzdAkt))->text(), u"Potvrzeno"_s);
    EXPECT_EQ(static_cast<CZyrEdit*>(form->GetControl(kNazKodVzdKod))->text(), u"Řešení"_s);
    // The two message buttons pass on activation 7 and no measure; the buttons for tasks and their
    // fulfilment pass on measure 10 and no activation.
    const struct
    {
        int button;
        QString opened;
    } buttons[] = {
        {CVzdAktForm::kPrijateZpravy, u"1540|own|7|0|"_s},
        {CVzdAktForm::kZaslaneZpravy, u"1537|own|7|0|"_s},
        {CVzdAktForm::kZaslaneUkoly, u"1594|own|0|10|"_s},
        {CVzdAktForm::kPrijataPlneni, u"1600|own|0|10|"_s},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button);
        // The context outlives a button, so both keys are reset; a value left by the previous
        // button would otherwise pass for one that this button set.
        Param().SetCurVzdAkt(0);
        Param().SetCurAnPrj(0);
        m_recorder->m_opened.clear();
        ZyrSendCommand(form, b.button);
        EXPECT_EQ(Opened(), QStringList{b.opened});
    }
    for (const int button : {kBudovaVice, kCmdAnPrjVice}) {
        SCOPED_TRACE(button);
        m_recorder->m_opened.clear();
        ZyrSendCommand(form, button);
        // Has to stop the test on failure, since the next check reads the first element.
        ASSERT_EQ(Opened().size(), 1);
        // Only the template is compared here, not the context or the filter behind it. The code's
        // button leads to the form for solution codes, because code 2 is of that kind.
        EXPECT_TRUE(
            Opened()[0].startsWith(QString::number(button == kBudovaVice ? kTplVzdKodResForm : kTplMimUdalForm)))
            << Opened()[0].toStdString();
    }
}

TEST_P(ActivationViewTest, TheActivationsListReloadsOnThePeriodicCommandOnlyForALaterChange)
{
    // The update time is written explicitly and lies in the past, so the test alone decides
    // whether a later change counts as newer.
    Db().ExecuteSQL(
        u"INSERT INTO VzdAkt (nVzdAkt, gVzdAkt, nUzlu, nVzdKod, IdeVzdAkt, StavVzdAkt, JeMistni, "
        "w_datupd) VALUES (7, 'G-A-7', %1, 1, '00001', 0, 'A', {ts '2020-01-01 10:00:00'})"_s.arg(m_nOwnNode));
    auto* list = Open<CRsVzdAkt, CVzdAktList>(kTplVzdAktList);
    ASSERT_NE(list, nullptr);
    const auto state = [list] { return list->GetCellText(0, list->FindColumn(u"varNazStavVzdAkt"_s)); };
    EXPECT_EQ(state(), u"Vloženo"_s);
    // Changed by the server without a newer update time: the list keeps what it showed.
    Db().ExecuteSQL(u"UPDATE VzdAkt SET StavVzdAkt = 1"_s);
    ZyrSendCommand(list, kCmdPeriodic);
    EXPECT_EQ(state(), u"Vloženo"_s);
    // A time far in the future is later than whatever the list has remembered, so this change must
    // be noticed.
    Db().ExecuteSQL(u"UPDATE VzdAkt SET StavVzdAkt = 3, w_datupd = {ts '2099-01-01 10:00:00'}"_s);
    ZyrSendCommand(list, kCmdPeriodic);
    EXPECT_EQ(state(), u"Potvrzeno"_s);
}

// The code and the event's measure typed into an activation: a name or identifier of no row is refused before the
// save by the field's name, since the form adds neither, and the activation keeps its code and event; a code's name
// takes that code.
TEST_P(ActivationViewTest, ATypedCodeOrMeasureOfNoRowIsRefusedByTheFieldsName)
{
    Db().ExecuteSQL(u"INSERT INTO Udal (nUdal, gUdal, nUzlu, nAnPrj) VALUES (5, 'G-U-5', %1, 10)"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(u"INSERT INTO VzdAkt (nVzdAkt, gVzdAkt, nUzlu, nVzdKod, nUdal, IdeVzdAkt, StavVzdAkt, JeMistni, "
                    "TextZpravy, DatAkt) VALUES (7, 'G-A-7', %1, 2, 5, '00001', 3, 'N', 'Zahajte evakuaci', "
                    "{ts '2027-02-01 10:30:00'})"_s.arg(m_nOwnNode));
    const QString notInList =
        u" není uveden v číselníku,\nzadejte tuto hodnotu do číselníku nebo číselník aktualizujte !"_s;
    const struct
    {
        int field;
        QString typed;
        // An empty list means that the save is expected to succeed; the same field decides the
        // return value checked below.
        QStringList told;
        QString code; // the activation's code after the save
    } cases[] = {
        {kNazVzdKod, u"Poplach"_s, {u"Název aktiv. kódu s hodnotou \"Poplach\""_s + notInList}, u"2"_s},
        {kIdeVzdKod, u"999"_s, {u"Aktivační kód s hodnotou \"999\""_s + notInList}, u"2"_s},
        {kNazAnPrj, u"Povodeň"_s, {u"Událost s hodnotou \"Povodeň\""_s + notInList}, u"2"_s},
        {kIdeAnPrj, u"X9"_s, {u"Ident. události s hodnotou \"X9\""_s + notInList}, u"2"_s},
        {kNazVzdKod, u"Svolání"_s, {}, u"1"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Each case starts from code 2 again, whatever the case before it saved.
        Db().ExecuteSQL(u"UPDATE VzdAkt SET nVzdKod = 2"_s);
        auto* form = Open<CRsVzdAkt, CVzdAktForm>(kTplVzdAktForm, u"VzdAkt.nVzdAkt = 7"_s);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(UserTypesAndSaves(form, c.field, c.typed, m_boxes.m_texts), c.told.isEmpty());
        EXPECT_EQ(m_boxes.m_texts, c.told);
        // The activation keeps event 5 in each case, and the code changes only in the last one,
        // where the typed name belongs to code 1.
        EXPECT_EQ(Rows(u"SELECT nVzdKod, nUdal FROM VzdAkt"_s), QStringList{c.code + u"|5"_s});
        EXPECT_EQ(Rows(u"SELECT nAnPrj FROM Udal"_s), QStringList{u"10"_s});
        // The fixture's three codes are still all there are, so the typed name was not added as a
        // new code. The next line shows the same for the measure, which must not be renamed
        // either.
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM VzdKod"_s), QStringList{u"3"_s});
        EXPECT_EQ(Rows(u"SELECT nAnPrj, IdeAnPrj, NazAnPrj FROM AnPrj"_s), QStringList{u"10|O1|Evakuace"_s});
        // After a refusal the form still holds the typed value as an unfinished edit, so it is
        // dropped before the next case opens another form.
        ZyrSendCommand(form, kCmdCancelEdit);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ActivationViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
