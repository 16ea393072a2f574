#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "notify/messages/RsZpravyOde.h"
#include "notify/messages/RsZpravyPri.h"
#include "notify/view/NotifyCommandIds.h"
#include "notify/view/NotifyControlIds.h"
#include "notify/view/NotifyTemplateIds.h"
#include "notify/view/commserver/ZyrEventList.h"
#include "notify/view/messages/ZpravyOdeList.h"
#include "notify/view/messages/ZpravyPriForm.h"
#include "notify/view/messages/ZpravyPriList.h"
#include "notify/view/messages/ZpravyUnionList.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"

#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <optional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Sent messages 1-3 of the own node, 2 and 3 of activation 7 and in error, and the received messages 1 of the own
// node and 2 of activation 7.
class MessageOverviewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (QString sql : {
                 u"INSERT INTO VzdKod (nVzdKod, gVzdKod, nUzlu, KodVzdKod, IdeVzdKod, NazVzdKod) VALUES (1, 'G-K-1', "
                 "#, 0, '001', 'Svolání')"_s,
                 u"INSERT INTO VzdAkt (nVzdAkt, gVzdAkt, nUzlu, nVzdKod, IdeVzdAkt, StavVzdAkt) VALUES (7, 'G-A-7', "
                 "#, 1, '00001', 0)"_s,
                 u"INSERT INTO ZpravyOde (nZpravyOde, gZpravyOde, nUzlu, IdeZpravy, TextZpravy, TypZpravy, StavZpravy, "
                 "nZpravyMulti, MultiRef, MultiMno, MultiPor, nVzdAkt, PocetChybDos, IdeSms, w_datupd) VALUES "
                 "(1, 'G-O-1', #, '00001', 'Jedna', 1, 1, 1, 1, 1, 1, NULL, 0, 'S1', {ts '2020-01-01 10:00:00'}), "
                 "(2, 'G-O-2', #, '00002', 'Dva', 1, 2, 2, 2, 1, 1, 7, 3, 'S2', {ts '2020-01-01 10:00:00'}), "
                 "(3, 'G-O-3', #, '00003', 'Tři', 0, 2, 3, 3, 1, 1, 7, 3, 'S3', {ts '2020-01-01 10:00:00'})"_s,
                 u"INSERT INTO ZpravyPri (nZpravyPri, gZpravyPri, nUzlu, IdeZpravy, TextZpravy, nVzdAkt) VALUES "
                 "(1, 'G-P-1', #, '000001', 'Odpověď', NULL), (2, 'G-P-2', #, '000002', 'Potvrzuji', 7)"_s,
             })
            Db().ExecuteSQL(sql.replace(u'#', QString::number(m_nOwnNode)));
        m_recorder.emplace();
    }
    void TearDown() override
    {
        m_recorder.reset();
        EntityBaseTest::TearDown();
    }
    template <typename Rs, typename View> View* Open(int templateId, long activation = 0)
    {
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurVzdAkt(activation);
        return OpenInFrame<Rs>(m_frames, new View, templateId, QString());
    }
    static QStringList Column(CZyrListView* list, const QString& column)
    {
        list->LoadAllRows();
        QStringList cells;
        for (int row = 0; row < list->GetRowCount(); ++row)
            cells << list->GetCellText(row, list->FindColumn(column));
        return cells;
    }
    static void SelectRows(CZyrListView* list, std::initializer_list<int> rows)
    {
        list->selectionModel()->clearSelection();
        for (const int row : rows)
            list->selectionModel()->select(list->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // The filter of each template asked for.
    QStringList Filters() const
    {
        QStringList filters;
        for (const COpenRecorder::SOpened& open : m_recorder->m_opened)
            filters << open.Filter();
        return filters;
    }
    // Installed over the fixture's document manager for the test.
    std::optional<COpenRecorder> m_recorder;
};

TEST_P(MessageOverviewTest, ChosenSentMessagesAreQueuedAgainWithNothingElseChanged)
{
    auto* list = Open<CRsZpravyOde, CZpravyOdeList>(kTplZpravyOdeList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Column(list, u"IdeZpravy"_s), (QStringList{u"00003"_s, u"00002"_s, u"00001"_s}));
    EXPECT_EQ(Column(list, u"varStav"_s), (QStringList{u"Chyba při zaslání"_s, u"Chyba při zaslání"_s, u"Zasláno"_s}));
    // The longest state shows whole at the column's first width, with the cell's margins.
    EXPECT_LE(list->fontMetrics().horizontalAdvance(u"Chyba při zaslání"_s) + 8,
              list->GetColumnWidthByName(u"varStav"_s));
    EXPECT_EQ(list->IsCommandEnabled(kCmdResend), list->IsCommandEnabled(kCmdDelete));

    SelectRows(list, {});
    ZyrSendCommand(list, kCmdResend);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Není vybrán žádný záznam !"_s});

    const QString before = QueryRows(Db(), u"SELECT nZpravyMulti, MultiRef, IdeZpravy, PocetChybDos, IdeSms FROM "
                                           "ZpravyOde ORDER BY nZpravyOde"_s)
                               .join(u' ');
    const struct
    {
        const char* name;
        EZyrAnswer answer;
        QStringList states;
        QStringList boxes;
    } answers[] = {
        {"no", EZyrAnswer::No, {u"1"_s, u"2"_s, u"2"_s}, {u"Přejete si opravdu 2 vyrozumění znovu zaslat?"_s}},
        {"yes",
         EZyrAnswer::Yes,
         {u"1"_s, u"0"_s, u"0"_s},
         {u"Přejete si opravdu 2 vyrozumění znovu zaslat?"_s,
          u"Vybraná vyrozumění byla zařazena k opětovnému zaslání!"_s}},
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.name);
        m_boxes.m_texts.clear();
        m_boxes.m_answer = a.answer;
        SelectRows(list, {0, 1});
        ZyrSendCommand(list, kCmdResend);
        EXPECT_EQ(m_boxes.m_texts, a.boxes);
        EXPECT_EQ(QueryRows(Db(), u"SELECT StavZpravy FROM ZpravyOde ORDER BY nZpravyOde"_s), a.states);
    }
    EXPECT_EQ(Column(list, u"varStav"_s), (QStringList{u"K zaslání"_s, u"K zaslání"_s, u"Zasláno"_s}));
    EXPECT_EQ(QueryRows(Db(), u"SELECT nZpravyMulti, MultiRef, IdeZpravy, PocetChybDos, IdeSms FROM ZpravyOde "
                              "ORDER BY nZpravyOde"_s)
                  .join(u' '),
              before);
}

TEST_P(MessageOverviewTest, TheTpkvEditionLeavesOutTheDeliveryDetailsAndWidensTheTexts)
{
    const QStringList columns = {u"IdeZpravy"_s, u"DatDoruceni"_s,      u"ZpravyOde.TextZpravy"_s,
                                 u"Adresat"_s,   u"IdeOsobyAdr"_s,      u"NazOrgAdr"_s,
                                 u"Potvrdit"_s,  u"MultiPor"_s,         u"MultiMno"_s,
                                 u"IdeSms"_s,    u"VzdAkt.IdeVzdAkt"_s, u"ZpravyOde.w_osoupd"_s};
    const struct
    {
        const char* edition;
        QList<int> widths;
    } editions[] = {
        {"", {50, 130, 260, 200, 80, 150, 55, 50, 45, 70, 70, 120}},
        {"TPKV", {50, 0, 450, 300, 0, 0, 0, 0, 0, 0, 0, 120}},
    };
    for (const auto& e : editions) {
        SCOPED_TRACE(e.edition);
        m_shell.m_pEdition = std::make_unique<CTestProductVersion>(QString::fromLatin1(e.edition));
        auto* list = Open<CRsZpravyOde, CZpravyOdeList>(kTplZpravyOdeList);
        ASSERT_NE(list, nullptr);
        QList<int> widths;
        for (const QString& column : columns)
            widths << list->GetColumnWidthByName(column);
        EXPECT_EQ(widths, e.widths);
        EXPECT_EQ(Column(list, u"ZpravyOde.TextZpravy"_s), (QStringList{u"Tři"_s, u"Dva"_s, u"Jedna"_s}));
        const CZyrListViewInsertCol* organisation = list->FindDeclaration(u"NazOrgAdr"_s);
        EXPECT_EQ(organisation ? organisation->GetSortExpression() : QString(),
                  e.widths[5] > 0 ? u"NazOrgAdr, Adresat"_s : QString());
        m_frames.clear();
    }
}

TEST_P(MessageOverviewTest, TheListsOfAnActivationShowItsMessagesAndFollowTheServer)
{
    auto* sent = Open<CRsZpravyOde, CZpravyOdeList>(kTplZpravyOdeList, 7);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(Column(sent, u"IdeZpravy"_s), (QStringList{u"00003"_s, u"00002"_s}));
    // The server's change without a newer update time is not seen; with one it is.
    Db().ExecuteSQL(u"UPDATE ZpravyOde SET StavZpravy = 3 WHERE nZpravyOde = 3"_s);
    ZyrSendCommand(sent, kCmdPeriodic);
    EXPECT_EQ(Column(sent, u"varStav"_s).first(), u"Chyba při zaslání"_s);
    Db().ExecuteSQL(u"UPDATE ZpravyOde SET w_datupd = {ts '2099-01-01 10:00:00'} WHERE nZpravyOde = 3"_s);
    ZyrSendCommand(sent, kCmdPeriodic);
    EXPECT_EQ(Column(sent, u"varStav"_s).first(), u"Obdrženo"_s);

    auto* received = Open<CRsZpravyPri, CZpravyPriList>(kTplZpravyPriList, 7);
    auto* all = Open<CRsZpravyPri, CZpravyPriList>(kTplZpravyPriList);
    ASSERT_NE(received, nullptr);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(Column(received, u"IdeZpravy"_s), QStringList{u"000002"_s});
    EXPECT_EQ(Column(all, u"IdeZpravy"_s), (QStringList{u"000002"_s, u"000001"_s}));
    m_recorder->m_opened.clear();
    ZyrSendCommand(received, kCmdPeriodic);
    EXPECT_TRUE(m_recorder->m_opened.empty()) << "the messages there at the opening never pop up";
    // A message of another node arrives: every received list pops up its own newest row.
    Db().ExecuteSQL(u"INSERT INTO ZpravyPri (nZpravyPri, gZpravyPri, nUzlu, IdeZpravy, TextZpravy) VALUES (3, "
                    "'G-P-3', %1, '000001', 'Cizí')"_s.arg(m_nOtherNode));
    for (CZpravyPriList* list : {received, all}) {
        m_recorder->m_opened.clear();
        ZyrSendCommand(list, kCmdPeriodic);
        EXPECT_EQ(m_recorder->TemplateIds(), std::vector<int>{kTplZpravyPriFormNew});
        EXPECT_EQ(list->GetDetailTemplateId(), kTplZpravyPriForm);
    }

    Db().ExecuteSQL(u"INSERT INTO ZyrEvent (nZyrEvent, TypEvent, TextEvent) VALUES (1, 'INFO', 'Start')"_s);
    auto* log = Open<CRsZyrEvent, CZyrEventList>(kTplZyrEventList);
    ASSERT_NE(log, nullptr);
    Db().ExecuteSQL(u"INSERT INTO ZyrEvent (nZyrEvent, TypEvent, TextEvent) VALUES (2, 'INFO', 'Konec')"_s);
    EXPECT_EQ(Column(log, u"TextEvent"_s), QStringList{u"Start"_s});
    ZyrSendCommand(log, kCmdPeriodic);
    EXPECT_EQ(Column(log, u"TextEvent"_s), (QStringList{u"Konec"_s, u"Start"_s}));
}

TEST_P(MessageOverviewTest, AReceivedMessageShowsItsWholeText)
{
    Db().ExecuteSQL(u"UPDATE ZpravyPri SET nZpravyMulti = 1, MultiMno = 2, MultiPor = 1, KodSpoje = '+420777', "
                    "Odesilatel = 'Novák' WHERE nZpravyPri = 1"_s);
    Db().ExecuteSQL(u"INSERT INTO ZpravyPri (nZpravyPri, gZpravyPri, nUzlu, IdeZpravy, TextZpravy, nZpravyMulti, "
                    "MultiMno, MultiPor) VALUES (4, 'G-P-4', %1, '000004', ' dorazíme', 1, 2, 2)"_s.arg(m_nOwnNode));
    Param().SetCurNode(m_nOwnNode);
    auto* form =
        OpenInFrame<CRsZpravyPri>(m_frames, new CZpravyPriForm, kTplZpravyPriForm, u"ZpravyPri.nZpravyPri = 1"_s);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(form->GetControl(kTextMulti))->toPlainText(), u"Odpověď dorazíme"_s);
}

TEST_P(MessageOverviewTest, TheStatisticsCountEachContactsMessagesPerDirectionAndOpenItsConversation)
{
    for (QString sql : {
             u"DELETE FROM ZpravyOde"_s,
             u"DELETE FROM ZpravyPri"_s,
             u"INSERT INTO ZpravyOde (nZpravyOde, gZpravyOde, nUzlu, IdeZpravy, Adresat, KodSpoje, TextZpravy, "
             "TypZpravy, StavZpravy, DatOdeslani) VALUES "
             "(1, 'G-O-1', #, '00001', 'O''Brien', '+420111', 'Prvni', 1, 1, {ts '2026-01-01 10:00:00'}), "
             "(2, 'G-O-2', #, '00002', 'O''Brien', '+420111', 'Druha', 1, 1, {ts '2026-01-02 10:00:00'}), "
             "(3, 'G-O-3', #, '00003', NULL, '+420222', 'Bez jmena', 1, 1, {ts '2026-01-03 10:00:00'}), "
             "(4, 'G-O-4', @, '00001', 'O''Brien', '+420111', 'Cizi', 1, 1, {ts '2026-01-04 10:00:00'})"_s,
             u"INSERT INTO ZpravyPri (nZpravyPri, gZpravyPri, nUzlu, IdeZpravy, Odesilatel, KodSpoje, TextZpravy, "
             "DatPrijeti) VALUES (1, 'G-P-1', #, '000001', 'O''Brien', '+420111', 'Adresat ZpravyOde', "
             "{ts '2026-01-05 10:00:00'})"_s,
         })
        Db().ExecuteSQL(sql.replace(u'#', QString::number(m_nOwnNode)).replace(u'@', QString::number(m_nOtherNode)));
    auto* statistics = Open<CRsZpravyOde, CZpravyStaList>(kTplZpravyStaList);
    ASSERT_NE(statistics, nullptr);
    statistics->LoadAllRows();
    QStringList rows;
    for (int row = 0; row < statistics->GetRowCount(); ++row) {
        QStringList cells;
        for (const QString& column : {u"Adresat"_s, u"ZpravyOde.KodSpoje"_s, u"'ODE'"_s, u"COUNT(*)"_s})
            cells << statistics->GetCellText(row, statistics->FindColumn(column));
        rows << cells.join(u'|');
    }
    EXPECT_EQ(rows, (QStringList{u"|+420222|ODE|1"_s, u"O'Brien|+420111|ODE|2"_s, u"O'Brien|+420111|PRI|1"_s}));
    EXPECT_FALSE(statistics->IsCommandEnabled(kCmdPeriodic));

    // The conversation of a named contact, as its statistics row opens it; the sender's text that names the
    // addressee's column stays as it was.
    const QString condition = u"Adresat = 'O''Brien' AND IdeOsobyAdr IS NULL  AND NazOrgAdr IS NULL "_s;
    EXPECT_EQ(CZpravyUnionList::ReceivedCondition(condition + u" AND TextZpravy <> 'Adresat ZpravyOde'"_s),
              u"Odesilatel = 'O''Brien' AND IdeOsobyOde IS NULL  AND NazOrgOde IS NULL  AND TextZpravy <> "
              "'Adresat ZpravyOde'"_s);
    Param().SetCurNode(m_nOwnNode);
    auto* conversation = OpenInFrame<CRsZpravyOde>(m_frames, new CZpravySpoList, kTplZpravySpoList, condition);
    ASSERT_NE(conversation, nullptr);
    EXPECT_EQ(Column(conversation, u"ZpravyOde.TextZpravy"_s),
              (QStringList{u"Adresat ZpravyOde"_s, u"Druha"_s, u"Prvni"_s}));
    EXPECT_EQ(Column(conversation, u"'ODE'"_s), (QStringList{u"PRI"_s, u"ODE"_s, u"ODE"_s}));
    EXPECT_EQ(Column(conversation, u"DatDoruceni"_s).first(), QString());

    // A row without name and person opens the conversation on its organisation and contact.
    m_recorder->m_opened.clear();
    statistics->SelectRow(0);
    ASSERT_TRUE(statistics->CanOpenDetail());
    statistics->OpenDetail();
    EXPECT_EQ(m_recorder->TemplateIds(), std::vector<int>{kTplZpravySpoList});
    EXPECT_EQ(Filters(), QStringList{u"NazOrgAdr IS NULL  AND KodSpoje = '+420222'"_s});
    m_recorder->m_opened.clear();
    statistics->SelectRow(1);
    statistics->OpenDetail();
    EXPECT_EQ(Filters(), QStringList{u"Adresat = 'O''Brien' AND IdeOsobyAdr IS NULL  AND NazOrgAdr IS NULL "_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(MessageOverviewTest);

} // namespace ZYR_UNITY_ID
} // namespace
