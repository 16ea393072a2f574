/*
 * Runs the list and form views of sent and received remote tasks against a seeded database and
 * compares what they show and open with plain strings. The fixture inserts the rows first and then
 * installs a recorder that captures which templates the views ask for. A test opens a view through
 * Open, which sets the node, event and requirement context beforehand, since the views are
 * narrowed by it. Shown, Text and Opened then flatten cells, controls and recorded openings into
 * text for the comparisons. The last test skips the views and saves through the record sets to
 * check numbering.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "notify/dispatch/RsVzdUkol.h"
#include "notify/view/NotifyControlIds.h"
#include "notify/view/NotifyTemplateIds.h"
#include "notify/view/commserver/VzdUkolForm.h"
#include "notify/view/commserver/VzdUkolList.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "registers/resources/view/ResourcesTemplateIds.h"

#include <QLineEdit>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The real event 10 "O1" and the simulated event 11 "O2" with their situations 5 and 6; the task 30 "U1" of event
// 10 requires the forces 40 "Hasiči" (requirement 50) and 41 "Záchranka" (requirement 51); the mobile resource
// 43 "Vůz". Sent tasks 1 and 2 and received fulfilments 3 to 5 of the own node, a sent task of the other node.
class RemoteTaskViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A skip or fatal failure in the base set-up returns only from that function, so it has to
        // be checked here before the database is used. The recorder then stays empty, which the
        // reset in TearDown tolerates.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Taken by value because replace changes the string and the elements of an initializer
        // list are const. Every # becomes the own node and every ^ the other node, so the texts
        // themselves must contain neither character. Only task 6 uses ^; its identifier 00009
        // would turn up in the sent list if the node were ignored.
        for (QString sql : {
                 u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-O-10', #, 'Alfa')"_s,
                 u"INSERT INTO Res (nRes, gRes, nUzlu, NazRes, nOrg) VALUES (32, 'G-R-32', #, 'Krajský úřad', 10)"_s,
                 u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nRes, IdeAnPrj, NazAnPrj, KodReseni) VALUES "
                 "(10, 'G-AP-10', #, 32, 'O1', 'Povodeň', 1), (11, 'G-AP-11', #, 32, 'O2', 'Cvičení', 0), "
                 "(12, 'G-AP-12', #, 32, 'O3', 'Bez druhu', NULL)"_s,
                 u"INSERT INTO Udal (nUdal, gUdal, nUzlu, nAnPrj) VALUES (5, 'G-U-5', #, 10), (6, 'G-U-6', #, 11), "
                 "(7, 'G-U-7', #, 12), (8, 'G-U-8', #, NULL)"_s,
                 u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, KodHrany, nAnPrj, IdeAnHrany, NazAnHrany) VALUES "
                 "(30, 'G-AH-30', #, 0, 10, 'U1', 'Naložit')"_s,
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje) VALUES "
                 "(40, 'G-Z-40', #, 0, 'S1', 'Hasiči'), (41, 'G-Z-41', #, 0, 'S2', 'Záchranka'), "
                 "(43, 'G-Z-43', #, 4, 'M1', 'Vůz')"_s,
                 u"INSERT INTO AnHranyPoz (nAnHranyPoz, gAnHranyPoz, nUzlu, nAnHrany, nAnZdroje, Mno, KodAnHranyPoz) "
                 "VALUES (50, 'G-P-50', #, 30, 40, '1', 1), (51, 'G-P-51', #, 30, 41, '1', 1)"_s,
                 u"INSERT INTO VzdUkol (nVzdUkol, gVzdUkol, nUzlu, nAnHranyPoz, gAnZdrojeMob, IdeVzdUkol, "
                 "IdeZaslUkol, KodVzdUkol, KodZasl, KodStavu, CasAkt, nUdal, KodMobEmail, TextUkol, w_datupd) VALUES "
                 "(1, 'G-V-1', #, 50, 'G-Z-43', '00001', NULL, 0, 3, 0, 0, 5, 'vuz@example.cz', 'Naložte písek', "
                 "{ts '2020-01-01 10:00:00'}), "
                 "(2, 'G-V-2', #, 51, 'G-Z-43', '00002', NULL, 0, 1, 0, NULL, 6, NULL, NULL, "
                 "{ts '2020-01-01 10:00:00'}), "
                 "(3, 'G-V-3', #, 50, 'G-Z-43', '00001', '00001', 1, 7, 0, 5400, 5, NULL, NULL, "
                 "{ts '2020-01-01 10:00:00'}), "
                 "(4, 'G-V-4', #, 50, 'G-Z-43', '00002', '00001', 1, 7, 1, 90000, 5, NULL, NULL, "
                 "{ts '2020-01-01 10:00:00'}), "
                 "(5, 'G-V-5', #, 51, NULL, '00003', '00002', 1, 6, 2, NULL, 6, NULL, NULL, "
                 "{ts '2020-01-01 10:00:00'}), "
                 "(6, 'G-V-6', ^, 50, 'G-Z-43', '00009', NULL, 0, 3, 0, 0, 5, NULL, NULL, "
                 "{ts '2020-01-01 10:00:00'})"_s,
             })
            Db().ExecuteSQL(
                sql.replace(u'#', QString::number(m_nOwnNode)).replace(u'^', QString::number(m_nOtherNode)));
        m_recorder.emplace();
    }
    void TearDown() override
    {
        // The recorder goes before the base tear-down, while the document manager it was installed
        // over still exists.
        m_recorder.reset();
        EntityBaseTest::TearDown();
    }
    // As the main tree, an event form, an activation form or a task form opens a view: the context it sets.
    template <typename Rs, typename View>
    View* Open(int templateId, const QString& filter = QString(), long measure = 0, long requirement = 0)
    {
        // All three values are set on each call, with zero for no narrowing, so an event or
        // requirement from an earlier case cannot carry over. They must be in place before the
        // view is created and loaded.
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurAnPrj(measure);
        Param().SetCurOpaKpUkol(requirement);
        return OpenInFrame<Rs>(m_frames, new View, templateId, filter);
    }
    // Each row as the columns' texts joined by "|".
    static QStringList Shown(const CZyrListView& list, const QStringList& columns)
    {
        QStringList rows;
        for (int row = 0; row < list.GetRowCount(); ++row) {
            QStringList cells;
            for (const QString& column : columns) {
                const int index = list.FindColumn(column);
                // A column the list does not have gives "?", which keeps it apart from a column
                // whose cell is empty.
                cells << (index < 0 ? u"?"_s : list.GetCellText(row, index));
            }
            rows << cells.join(u'|');
        }
        return rows;
    }
    static QString Text(CZyrRecordView* form, int id)
    {
        // An absent control, or one that is not a line edit, makes the cast null and reads as "?",
        // so the comparison fails with a visible text.
        auto* edit = dynamic_cast<QLineEdit*>(form->GetControl(id));
        return edit ? edit->text() : u"?"_s;
    }

    // Each template asked for as "template|own or other node|measure|filter" of the context then.
    QStringList Opened() const
    {
        QStringList opened;
        // Each arg call fills the lowest marker still left. The filter goes in last, so a percent
        // sign inside it is not taken for another marker.
        for (const COpenRecorder::SOpened& open : m_recorder->m_opened)
            opened << u"%1|%2|%3|%4"_s.arg(open.templateId)
                          .arg(open.context.CurNode == m_nOwnNode ? u"own"_s : u"other"_s)
                          .arg(open.context.CurAnPrj)
                          .arg(open.Filter());
        return opened;
    }
    // Installed over the fixture's document manager for the test.
    std::optional<COpenRecorder> m_recorder;
};

// All seeded tasks share one update time, so the expected order, 00002 before 00001, cannot come
// from that column. The activation times also differ by kind of value: 5400 seconds reads "1h
// 30m", 90000 reads "1d 1h", zero reads "0d 0h 0m" and NULL is blank.
TEST_P(RemoteTaskViewTest, TheListsShowTheirKindOfTheOwnNodeNewestFirstNarrowedByTheOpeningView)
{
    const QStringList sentColumns = {u"VzdUkol.IdeVzdUkol"_s, u"varNazKodZasl"_s,        u"varCasAkt"_s,
                                     u"AnHrany.IdeAnHrany"_s, u"AnZdroje.NazAnZdroje"_s, u"ZdrojeMob.NazAnZdroje"_s,
                                     u"AnPrj.IdeAnPrj"_s,     u"varNazKodReseni"_s,      u"Res.NazRes"_s,
                                     u"Org.NazOrg"_s};
    const QStringList receivedColumns = {u"VzdUkol.IdeVzdUkol"_s, u"varNazKodZasl"_s, u"VzdUkol.IdeZaslUkol"_s,
                                         u"varNazKodStavu"_s,     u"varCasAkt"_s,     u"ZdrojeMob.NazAnZdroje"_s,
                                         u"AnPrj.IdeAnPrj"_s};
    const struct
    {
        const char* name;
        bool received;
        // Key of the event, which a task reaches through its situation: 10 keeps the tasks of
        // situation 5 and 11 those of situation 6. Zero does not narrow.
        long measure;
        // Key of the requirement row. It combines with the event: for event 11 and requirement 50
        // nothing is left, because received task 5 has that event but requirement 51, and tasks 3
        // and 4 have that requirement but event 10.
        long requirement;
        QStringList rows;
    } cases[] = {
        {"sent, from the tree",
         false,
         0,
         0,
         {u"00002|K zaslání||U1|Záchranka|Vůz|O2|Simulovaná|Krajský úřad|Alfa"_s,
          u"00001|Zasláno|0d 0h 0m|U1|Hasiči|Vůz|O1|Skutečná|Krajský úřad|Alfa"_s}},
        {"sent, from event O1",
         false,
         10,
         0,
         {u"00001|Zasláno|0d 0h 0m|U1|Hasiči|Vůz|O1|Skutečná|Krajský úřad|Alfa"_s}},
        {"sent, from requirement 51",
         false,
         0,
         51,
         {u"00002|K zaslání||U1|Záchranka|Vůz|O2|Simulovaná|Krajský úřad|Alfa"_s}},
        {"received, from the tree",
         true,
         0,
         0,
         {u"00003|Chyba při přijetí|00002|Splněno|||O2"_s, u"00002|Přijato|00001|Plněno|1d 1h|Vůz|O1"_s,
          u"00001|Přijato|00001||1h 30m|Vůz|O1"_s}},
        {"received, from event O1 and requirement 50",
         true,
         10,
         50,
         {u"00002|Přijato|00001|Plněno|1d 1h|Vůz|O1"_s, u"00001|Přijato|00001||1h 30m|Vůz|O1"_s}},
        {"received, from event O2 and requirement 50", true, 11, 50, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cast gives the conditional a common type, as pointers to two sibling list classes do
        // not convert to each other.
        CZyrListView* list =
            c.received ? static_cast<CZyrListView*>(Open<CRsVzdUkolPri, CVzdUkolPriList>(kTplVzdUkolPriList, QString(),
                                                                                         c.measure, c.requirement))
                       : Open<CRsVzdUkolZas, CVzdUkolZasList>(kTplVzdUkolZasList, QString(), c.measure, c.requirement);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(Shown(*list, c.received ? receivedColumns : sentColumns), c.rows);
    }
}

TEST_P(RemoteTaskViewTest, AnOpenListReloadsOnThePeriodicCommandOnlyForALaterChange)
{
    auto* list = Open<CRsVzdUkolPri, CVzdUkolPriList>(kTplVzdUkolPriList);
    ASSERT_NE(list, nullptr);
    // Newest first puts task 3, identifier 00001, in the third row, hence index 2. Its status code
    // 0 shows as an empty text.
    const auto state = [list] { return Shown(*list, {u"varNazKodStavu"_s}).value(2); };
    EXPECT_EQ(state(), QString());
    // Changed by the server without a newer update time: the list keeps what it showed.
    Db().ExecuteSQL(u"UPDATE VzdUkol SET KodStavu = 1 WHERE nVzdUkol = 3"_s);
    ZyrSendCommand(list, kCmdPeriodic);
    EXPECT_EQ(state(), QString());
    // The year 2099 is later than the 2020 time of the seeded rows, so this change counts as
    // newer. The text goes straight from empty to that of code 2; code 1 was never shown.
    Db().ExecuteSQL(u"UPDATE VzdUkol SET KodStavu = 2, w_datupd = {ts '2099-01-01 10:00:00'} WHERE nVzdUkol = 3"_s);
    ZyrSendCommand(list, kCmdPeriodic);
    EXPECT_EQ(state(), u"Splněno"_s);
}

// Tasks 7 to 9 are inserted here and not in SetUp, where they would add rows to the sent lists and
// move the next sent identifier past 00003.
TEST_P(RemoteTaskViewTest, TheFormsShowTheRowAndTheirButtonsOpenTheRelatedRecordsOrNothing)
{
    // Sent tasks of an event without kind, of a situation without event, and to no mobile resource.
    Db().ExecuteSQL(
        u"INSERT INTO VzdUkol (nVzdUkol, gVzdUkol, nUzlu, nAnHranyPoz, gAnZdrojeMob, IdeVzdUkol, KodVzdUkol, nUdal) "
        "VALUES (7, 'G-V-7', %1, 50, 'G-Z-43', '00007', 0, 7), (8, 'G-V-8', %1, 50, 'G-Z-43', '00008', 0, 8), "
        "(9, 'G-V-9', %1, 50, NULL, '00009', 0, 5)"_s.arg(m_nOwnNode));
    auto* sent = Open<CRsVzdUkolZas, CVzdUkolZasForm>(kTplVzdUkolZasForm, u"VzdUkol.nVzdUkol = 1"_s);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(Text(sent, kIdeVzdUkol), u"00001"_s);
    EXPECT_EQ(Text(sent, kNazKodZasl), u"Zasláno"_s);
    EXPECT_EQ(Text(sent, kCasAkt), u"0d 0h 0m"_s);
    EXPECT_EQ(Text(sent, kNazSilyZdr), u"Hasiči"_s);
    EXPECT_EQ(Text(sent, kNazAnZdroje), u"Vůz"_s);
    EXPECT_EQ(Text(sent, kKodMobEmail), u"vuz@example.cz"_s);
    EXPECT_TRUE(static_cast<QLineEdit*>(sent->GetControl(kKodMobEmail))->isReadOnly());
    auto* received = Open<CRsVzdUkolPri, CVzdUkolPriForm>(kTplVzdUkolPriForm, u"VzdUkol.nVzdUkol = 4"_s);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(Text(received, kKodStavu), u"Plněno"_s);
    // This control holds the identifier of the sent task being answered: row 4 has 00001 there,
    // while its own identifier is 00002.
    EXPECT_EQ(Text(received, kDatZasl), u"00001"_s);

    // What opens, up to the filter by which a linked record is found; empty: nothing.
    const struct
    {
        const char* name;
        long task;
        int button;
        // Compared as a prefix of the Opened text. The task template follows KodReseni of the
        // event: 1 for event 10, 0 for event 11 and NULL for event 12 each lead to a different
        // one.
        QString opened;
    } cases[] = {
        {"a real event's task", 1, kUkolVice, u"%1|own|10|nAnHrany = 30"_s.arg(kTplOpaKpUkolFormDetailSku)},
        {"a simulated event's task", 2, kUkolVice, u"%1|own|11|nAnHrany = 30"_s.arg(kTplOpaKpUkolFormDetailSim)},
        {"the task of an event without kind", 7, kUkolVice, u"%1|own|12|nAnHrany = 30"_s.arg(kTplOpaKpUkolFormDetail)},
        {"the task of a situation without event", 8, kUkolVice, QString()},
        {"the event", 1, kCmdAnPrjVice, u"%1|own|10|"_s.arg(kTplMimUdalForm)},
        {"the event of a situation without event", 8, kCmdAnPrjVice, QString()},
        {"the force", 1, kZdrojSilyVice, u"%1|own|0|"_s.arg(kTplZdrojeSilyForm)},
        {"the mobile resource", 1, kMobilVice, u"%1|own|0|"_s.arg(kTplZdrojeMobilForm)},
        {"no mobile resource", 9, kMobilVice, QString()},
        {"the force of a task to no mobile resource", 9, kZdrojSilyVice, u"%1|own|0|"_s.arg(kTplZdrojeSilyForm)},
        {"no record", 0, kUkolVice, QString()},
        {"no record", 0, kZdrojSilyVice, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Task 0 matches no row, so the form opens without a record and its buttons must open
        // nothing.
        auto* form = Open<CRsVzdUkolZas, CVzdUkolZasForm>(kTplVzdUkolZasForm, u"VzdUkol.nVzdUkol = %1"_s.arg(c.task));
        ASSERT_NE(form, nullptr);
        // Cleared after the form has opened, so an event key in the recorded context was set by
        // the button's command. The force and mobile resource cases expect it to remain 0.
        Param().SetCurAnPrj(0);
        // Drops the openings of earlier cases, so that the size check below counts this button
        // alone.
        m_recorder->m_opened.clear();
        ZyrSendCommand(form, c.button);
        if (c.opened.isEmpty()) {
            EXPECT_TRUE(Opened().isEmpty()) << Opened().join(u' ').toStdString();
        } else {
            ASSERT_EQ(Opened().size(), 1);
            EXPECT_TRUE(Opened()[0].startsWith(c.opened)) << Opened()[0].toStdString();
        }
    }
}

TEST_P(RemoteTaskViewTest, IdentifiersAreNumberedWithinTheNodeAndTheKind)
{
    // Only the requirement is filled in; identifier, kind and node must come from the record set
    // on saving. They are read back from the table by the new key.
    const auto save = [this](CRsVzdUkol&& rows) {
        rows.Initialize();
        EXPECT_TRUE(rows.Open());
        rows.AddNew();
        rows.m_nAnHranyPoz = 50;
        EXPECT_TRUE(rows.Update());
        return QueryRows(Db(),
                         u"SELECT IdeVzdUkol, KodVzdUkol, nUzlu FROM VzdUkol WHERE nVzdUkol = %1"_s.arg(rows.GetKey()));
    };
    const QString node = QString::number(m_nOwnNode);
    // No view is opened in this test, so the node that Open would set is set here.
    Param().SetCurNode(m_nOwnNode);
    // The own node's sent tasks end at 00002, giving 00003. Counting the other node's 00009 would
    // give 00010, and counting received tasks 00004.
    EXPECT_EQ(save(CRsVzdUkolZas()), QStringList{u"00003|0|"_s + node});
    // Received tasks end at 00003, giving 00004; the sent task just saved does not shift it.
    EXPECT_EQ(save(CRsVzdUkolPri()), QStringList{u"00004|1|"_s + node});
}

ZYR_INSTANTIATE_DATABASE_TESTS(RemoteTaskViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
