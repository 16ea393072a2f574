/*
 * Checks the form, the lists and the copy commands of groups of resources on groups seeded for two
 * nodes. The helpers set the own node as the current one before they open a view, so group 5 of
 * node 77 acts as the foreign group throughout. The copy commands stop at a modal page, and the
 * answer to it must be queued before the command is sent. Results are read from the form's counts,
 * the message boxes, the recorded opens and the tables.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/richtext/ZyrFormatBar.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/core/testkit/ShellAppTestSupport.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/groups/SkupinaPage.h"
#include "registers/resources/view/groups/SkupinyForm.h"
#include "registers/resources/view/groups/SkupinyList.h"
#include "registers/resources/view/groups/SkupinyZdrojesilyspojeList.h"
#include "registers/resources/view/tests/ListColumn.h"
#include "registers/resources/view/tests/RecordedOpens.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Two groups of this node, Povodně with two forces (Jan Novák with a mobile and an e-mail, a
// force known by its name alone), a means and a service, and Požáry without resources; a group of
// another node.
class GroupViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        // The other node gets a row of its own, since group 5 below refers to it by the key 77.
        Db().ExecuteSQL(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (77, 'G-U-77', 'Jiný uzel')"_s);
        // The statements run in this order because the resources refer to the group and the person
        // inserted before them. arg() replaces each %1 in a statement with the own node, whereas
        // the 77 of group 5 is written out and stays foreign.
        for (const QString& sql : {
                 u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny, Pozn) VALUES "
                 "(3, 'G-SK-3', %1, 'KS01', 'Povodně', 'jarní'), (4, 'G-SK-4', %1, 'KS02', 'Požáry', NULL), "
                 "(5, 'G-SK-5', 77, 'KS09', 'Cizí', NULL)"_s,
                 u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, IdeOsoby, Jmeno, Prijmeni, TitulPred) VALUES "
                 "(2, 'G-P-2', %1, 'OS2', 'Jan', 'Novák', 'Ing.')"_s,
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nOsoby, "
                 "nSkupiny, PorSkupiny) VALUES (11, 'G-A-11', %1, 0, 'S1', 'Velitel', 2, 3, 1), "
                 "(12, 'G-A-12', %1, 0, 'S2', 'Hlídka', NULL, 3, 2), (13, 'G-A-13', %1, 1, 'P1', 'Čerpadlo', NULL, 3, "
                 "NULL), (14, 'G-A-14', %1, 2, 'SL1', 'Doprava', NULL, 3, NULL)"_s,
             })
            Db().ExecuteSQL(QString(sql).arg(node));
        // The keys of the contact types are looked up by their guid and not written as numbers, so
        // the rows do not depend on how the types are numbered in the test database.
        Db().ExecuteSQL(
            u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOsoby, nTypuSpoje, KodSpoje, JeHlavni, PorCisSpoje) "
            "VALUES (1, 'G-SP-1', %1, 2, %2, '601', 'N', 1), (2, 'G-SP-2', %1, 2, %3, 'jan@obec.cz', 'N', 2)"_s
                .arg(node)
                .arg(TypeKey(CRsSpoje::kMobilGuid))
                .arg(TypeKey(CRsSpoje::kEmailGuid)));
        Param().SetCurNode(m_nOwnNode);
    }
    // The template is chosen from the form class, so the two cannot get out of step:
    // CSkupinyFormAdd opens with the template for a new group, the default class with the ordinary
    // one.
    template <typename Form = CSkupinyForm> CSkupinyForm* OpenForm(const QString& filter)
    {
        Param().SetCurNode(m_nOwnNode);
        return OpenInFrame<CRsSkupiny>(
            m_frames, new Form, std::is_same_v<Form, CSkupinyFormAdd> ? kTplSkupinyFormAdd : kTplSkupinyForm, filter);
    }
    // The filter is empty; what keeps the foreign group out of a list is the current node set
    // here.
    template <typename List> List* OpenList(int templateId)
    {
        Param().SetCurNode(m_nOwnNode);
        return OpenInFrame<CRsSkupiny>(m_frames, new List, templateId, QString());
    }
    static CZyrEdit* Edit(CSkupinyForm* form, int id) { return dynamic_cast<CZyrEdit*>(form->GetControl(id)); }
    QString LastBox() const { return m_boxes.m_texts.isEmpty() ? QString() : m_boxes.m_texts.last(); }
};

TEST_P(GroupViewTest, ANewGroupNeedsItsIdentifierAndNameAndSavesWhatTheFormHolds)
{
    // The successful case stands last, because its group stays in the table and would be found by
    // the check of any refused case that followed.
    const struct
    {
        const char* name;
        QString identifier;
        QString title;
        QString message;
    } cases[] = {
        {"no identifier", QString(), u"Sucho"_s, u"Pole \"Ident. skupiny\" není vyplněné !"_s},
        {"no name", u"KS03"_s, QString(), u"Pole \"Název skupiny\" není vyplněné !"_s},
        {"both", u"KS03"_s, u"Sucho"_s, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSkupinyForm* form = OpenForm<CSkupinyFormAdd>(u"Skupiny.nSkupiny = 0"_s);
        ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
        ::Type(*form, kIdeSkupiny, c.identifier);
        ::Type(*form, kNazSkupiny, c.title);
        ::Type(*form, kPozn, u"letní"_s);
        // Messages from opening and typing are dropped, so an empty LastBox() means that the save
        // raised none.
        m_boxes.m_texts.clear();
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(LastBox(), c.message);
        // The highest seeded key is 5, so only a group saved here can match. The note is typed in
        // each case, which lets the saved row show that an optional field is stored as well.
        EXPECT_EQ(Rows(u"SELECT IdeSkupiny, NazSkupiny, Pozn FROM Skupiny WHERE nSkupiny > 5"_s),
                  c.message.isEmpty() ? QStringList{u"KS03|Sucho|letní"_s} : QStringList());
    }
}

TEST_P(GroupViewTest, TheFormCountsTheGroupsResourcesAndItsButtonsListThemForTheGroup)
{
    COpenRecorder recorder;
    CSkupinyForm* form = OpenForm(u"Skupiny.nSkupiny = 3"_s);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Edit(form, kNazSkupiny)->GetText(), u"Povodně"_s);
    // Group 3 holds forces 11 and 12, means 13 and service 14, which makes the counts 2, 1 and 1.
    EXPECT_EQ(Edit(form, kMnoSilySkupiny)->GetText(), u"2"_s);
    EXPECT_EQ(Edit(form, kMnoProstrSkupiny)->GetText(), u"1"_s);
    // The count of services is shown in the control with the id kCmdInsert, which is an edit field
    // here in spite of its name.
    EXPECT_EQ(Edit(form, kCmdInsert)->GetText(), u"1"_s);
    EXPECT_FALSE(form->GetControl(kPridatSily)->isHidden());
    // Clicked as a user clicks them: each opens its list once.
    for (const int id : {kZdrojeSil, kZdrojeProstredku, kZdrojeSluzeb}) {
        auto* button = dynamic_cast<QPushButton*>(form->GetControl(id));
        ASSERT_TRUE(button) << id;
        // A real click goes through the button's own signal. If a button were wired twice, the
        // exact comparison below would find more than three opens.
        button->click();
    }
    EXPECT_EQ(OpenedGroups(recorder),
              (std::vector<std::pair<int, long>>{
                  {kTplZdrojeSilyList, 3}, {kTplZdrojeProstrList, 3}, {kTplZdrojeSluzbyList, 3}}));

    // A group of another node lists its resources too, but copies nothing.
    recorder.m_opened.clear();
    // Group 5 belongs to node 77 while the own node is current, and no resource was seeded for it,
    // so its count is 0.
    CSkupinyForm* foreign = OpenForm(u"Skupiny.nSkupiny = 5"_s);
    ASSERT_TRUE(foreign);
    EXPECT_TRUE(foreign->GetControl(kPridatSily)->isHidden());
    EXPECT_TRUE(foreign->GetControl(kOdstranitSily)->isHidden());
    EXPECT_EQ(Edit(foreign, kMnoSilySkupiny)->GetText(), u"0"_s);
    // The command is sent directly this time; the list must open for key 5 even though the group
    // is foreign.
    ZyrSendCommand(foreign, kZdrojeSil);
    EXPECT_EQ(OpenedGroups(recorder), (std::vector<std::pair<int, long>>{{kTplZdrojeSilyList, 5}}));

    // A new group is not saved yet: its buttons do nothing and the copy buttons stay hidden.
    recorder.m_opened.clear();
    CSkupinyForm* fresh = OpenForm<CSkupinyFormAdd>(u"Skupiny.nSkupiny = 0"_s);
    ASSERT_TRUE(fresh);
    m_boxes.m_texts.clear();
    // The commands are sent past the hidden state of the buttons, so this also shows that the
    // handlers themselves do nothing for an unsaved group: no list opens and no box appears.
    for (const int button : {kZdrojeSil, kZdrojeProstredku, kZdrojeSluzeb, kPridatSily, kOdstranitSily})
        ZyrSendCommand(fresh, button);
    EXPECT_TRUE(recorder.m_opened.empty());
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_TRUE(fresh->GetControl(kPridatSily)->isHidden());
}

// Answers the "Vyhledat skupinu" page of the command about to start: the group picked by its key,
// or the identifier typed; the name the page then shows.
void AnswerGroup(long picked, const QString& typed, QString* shownName, const QString& shot = QString())
{
    // The command blocks in the modal page until the page is closed, so the answer is queued first
    // and runs once the page's event loop turns. The lambda copies its arguments, but shownName is
    // a pointer, and the caller's string has to live until the command returns.
    QTimer::singleShot(0, CaseObject(), [=] {
        CZyrPropertySheetEx* sheet = nullptr;
        // The page's sheet is not handed to the test, so it is looked up among the visible
        // top-level windows.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* shown = dynamic_cast<CZyrPropertySheetEx*>(window); shown && shown->isVisible())
                sheet = shown;
        }
        ASSERT_NE(sheet, nullptr);
        auto* page = FindChildOfClass<CSkupinaPage>(sheet);
        ASSERT_NE(page, nullptr);
        // A key other than 0 takes the way of the picker, with an open record handed to the page;
        // 0 takes the way of the keyboard and only fills in the identifier.
        if (picked) {
            CRsSkupiny group;
            group.InitializeWithoutLookups();
            group.SetKeyFilter(picked);
            ASSERT_TRUE(group.Open() && !group.IsEOF());
            page->ExchangeSingleControl(kPickSkupiny, &group, false, nullptr);
        } else {
            qobject_cast<QLineEdit*>(ZyrFindControl(page, kIdeSkupiny))->setText(typed);
        }
        // Read before the finish command below, while the page is still there.
        if (shownName)
            *shownName = qobject_cast<QLineEdit*>(ZyrFindControl(page, kNazSkupiny))->text();
        if (!shot.isEmpty()) {
            // As the user sees it, once the picked values are laid out.
            QCoreApplication::processEvents();
            sheet->grab().save(shot);
        }
        // Finishing closes the sheet and lets the waiting command go on with the chosen group.
        ZyrSendCommand(sheet, kCmdWizFinish);
    });
}

TEST_P(GroupViewTest, TheCopyButtonsAddAndRemoveForcesByAnotherGroupAndShowTheNewCount)
{
    // Group 4 starts without resources, so the later counts come from the copy alone.
    CSkupinyForm* form = OpenForm(u"Skupiny.nSkupiny = 4"_s);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Edit(form, kMnoSilySkupiny)->GetText(), u"0"_s);
    // A picture of the page is written only if this variable names a directory; without it the
    // test leaves no file behind.
    const QString grabs = qEnvironmentVariable("QELZYR_GRAB_DIR");
    QString name;
    m_boxes.m_texts.clear();
    AnswerGroup(3, {}, &name, grabs.isEmpty() ? QString() : grabs + u"/8620.png"_s);
    ZyrSendCommand(form, kPridatSily);
    EXPECT_EQ(name, u"Povodně"_s) << "the picked group shows its name";
    EXPECT_EQ(LastBox(), u"Z jiné skupiny byly úspěšně přidány zdroje sil ! (2)"_s)
        << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Edit(form, kMnoSilySkupiny)->GetText(), u"2"_s);
    // The query does not filter by type, so two rows also prove that the means and the service of
    // group 3 were not copied. The copies keep the order numbers 1 and 2 of their originals, and
    // their names get a suffix.
    EXPECT_EQ(Rows(u"SELECT NazAnZdroje, PorSkupiny FROM AnZdroje WHERE nSkupiny = 4 ORDER BY PorSkupiny"_s),
              (QStringList{u"Velitel - S003|1"_s, u"Hlídka - S004|2"_s}));

    // The typed identifier of a group that this node does not have changes nothing.
    m_boxes.m_texts.clear();
    // KS09 does exist, but under node 77, so for the own node it counts as not found. The command
    // must stop at this one message and leave the count at 2.
    AnswerGroup(0, u"KS09"_s, nullptr);
    ZyrSendCommand(form, kOdstranitSily);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Skupina KS09 nebyla nalezena !"_s});
    EXPECT_EQ(Edit(form, kMnoSilySkupiny)->GetText(), u"2"_s);

    m_boxes.m_texts.clear();
    // The copies are matched with the forces of KS01 although their names now carry a suffix; both
    // are removed and the count goes back to 0.
    AnswerGroup(0, u"KS01"_s, nullptr);
    ZyrSendCommand(form, kOdstranitSily);
    EXPECT_EQ(LastBox(), u"Podle jiné skupiny byly úspěšně odstraněny zdroje sil ! (2)"_s)
        << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Edit(form, kMnoSilySkupiny)->GetText(), u"0"_s);
}

TEST_P(GroupViewTest, TheFormsFrameCarriesTheFormatBarThatBoldsTheSelectionOfTheDescription)
{
    CSkupinyForm* form = OpenForm(u"Skupiny.nSkupiny = 3"_s);
    ASSERT_TRUE(form) << m_boxes.m_texts.join(u'|').toStdString();
    CZyrFrameWnd* frame = form->GetParentFrame();
    CZyrFormatBar* bar = frame->GetFormatBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->windowTitle(), u"Formátování"_s);
    QStringList menus;
    for (QAction* action : frame->menuBar()->actions())
        menus << action->text();
    EXPECT_TRUE(menus.contains(u"Formátování"_s)) << menus.join(u'|').toStdString();

    auto* description = dynamic_cast<QTextEdit*>(form->GetControl(kPopisSkupiny));
    ASSERT_TRUE(description);
    // The frame is shown and activated and the description gets the focus, with the events
    // processed, before the bar is used: its command has to find the text it is meant to format.
    frame->show();
    QApplication::setActiveWindow(frame);
    description->setFocus();
    QApplication::processEvents();
    description->setPlainText(u"Jarní povodně"_s);
    QTextCursor cursor(description->document());
    // In "Jarní povodně" positions 6 to 13 enclose the second word, so only "povodně" is selected.
    cursor.setPosition(6);
    cursor.setPosition(13, QTextCursor::KeepAnchor);
    description->setTextCursor(cursor);
    bar->GetCommandAction(kCmdCharBold)->trigger();
    // QTextCursor::charFormat() gives the format of the character before the position. Position 10
    // thus tests a letter inside "povodně" and position 3 one inside "Jarní".
    const auto weightAt = [&](int position) {
        QTextCursor at(description->document());
        at.setPosition(position);
        return at.charFormat().fontWeight();
    };
    EXPECT_EQ(weightAt(10), QFont::Bold);
    EXPECT_NE(weightAt(3), QFont::Bold);
}

TEST_P(GroupViewTest, TheGroupsListShowsItsColumnsInOrder)
{
    auto* list = OpenList<CSkupinyList>(kTplSkupinyList);
    ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(list->GetColumnCaptions(), (QStringList{u"Typ skupiny"_s, u"Ident. skupiny"_s, u"Název skupiny"_s,
                                                      u"Poznámka"_s, u"Datum aktualizace"_s, u"Osoba aktualizace"_s}));
    // Only the groups of the own node are listed; KS09 of node 77 must be absent.
    EXPECT_EQ(ListColumnTexts(list, "IdeSkupiny"), (QStringList{u"KS01"_s, u"KS02"_s}));
}

TEST_P(GroupViewTest, TheMembersListShowsEachForceWithItsPersonsContactsAndAGroupWithoutForcesOnce)
{
    for (const char* edition : {"", "TPKV"}) {
        SCOPED_TRACE(edition);
        // The edition is replaced before the list is opened, because the set of columns depends on
        // it.
        m_shell.m_pEdition = std::make_unique<CTestProductVersion>(QString::fromLatin1(edition));
        auto* list = OpenList<CSkupinyZdrojesilyspojeList>(kTplSkupinyZdrojesilyspojeList);
        ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
        const QStringList captions = list->GetColumnCaptions();
        // With TPKV the list has 27 columns, four fewer than in the other round, and the column
        // checked below is among those left out.
        EXPECT_EQ(captions.size(), *edition ? 27 : 31) << captions.join(u'|').toStdString();
        EXPECT_EQ(captions.mid(0, 4),
                  (QStringList{u"Ident. skupiny"_s, u"Poř."_s, u"Název zdroje"_s, u"Jméno a příjmení"_s}));
        EXPECT_EQ(captions.contains(u"Bezp. prověrka"_s), *edition == 0);
        EXPECT_EQ(captions.last(), u"Příjmení a jméno"_s);
        // There is one row for each force: KS01 appears twice for S1 and S2, in their order in the
        // group. KS02 has no force and still gets one row with the force's fields blank. The means
        // and the service of KS01 add no rows.
        EXPECT_EQ(ListColumnTexts(list, "IdeSkupiny"), (QStringList{u"KS01"_s, u"KS01"_s, u"KS02"_s}));
        EXPECT_EQ(ListColumnTexts(list, "IdeAnZdroje"), (QStringList{u"S1"_s, u"S2"_s, QString()}));
        EXPECT_EQ(ListColumnTexts(list, "varJmenoPlne"), (QStringList{u"Ing. Jan Novák"_s, QString(), QString()}));
        EXPECT_EQ(ListColumnTexts(list, "varPrijmeniPlne"), (QStringList{u"Ing. Novák Jan"_s, QString(), QString()}));
        // Novák's two contacts are spread by type over two columns of his single row and do not
        // double it. S2 has no person, so its contacts are blank.
        EXPECT_EQ(ListColumnTexts(list, "varMobil"), (QStringList{u"601"_s, QString(), QString()}));
        EXPECT_EQ(ListColumnTexts(list, "varEmail"), (QStringList{u"jan@obec.cz"_s, QString(), QString()}));
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(GroupViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
