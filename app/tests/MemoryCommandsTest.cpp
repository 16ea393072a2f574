/*
 * Copies records through the program's memory: a record is stored from one window, the context is
 * changed, and the copy is added there by key or button, after which the database is queried for
 * it. The memory is held by the object that QelGetParam returns, outside any window, so it
 * survives the closing of the list it was filled from. Threats and persons ask a question while
 * they are copied, so its answer is queued on a timer before the paste starts. Chapters are pasted
 * with no queued answer, between two document windows open together. The last test checks only
 * what the means list offers.
 */
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/AppTestSupport.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/testkit/CommandActions.h"
#include "framework/ui/testkit/FindChildOfClass.h"
#include "framework/ui/testkit/TreeItems.h"
#include "plan/documents/view/KpObjTree.h"
#include "plan/view/PlanTemplateIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/addressbook/OsobyPage.h"
#include "risk/view/RiskControlIds.h"
#include "risk/view/RiskTemplateIds.h"
#include "risk/view/threats/OhrozeniCopyDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Two organisations of the own node, two processors of the first, a threat of the first processor
// and a person of the first organisation.
class MemoryCommandsTest : public AppStartedTest
{
protected:
    void AfterStart(const QString& own) override
    {
        // Each '#' becomes the own node's key, so no other text in these statements may contain
        // that character. The loop variable is a copy, which replace may change. The threat and
        // the person both get key 1, the value expected in memory after Ctrl+C.
        for (
            QString sql : {
                u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-O-1', #, 'Alfa'), (2, 'G-O-2', #, 'Beta')"_s,
                u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, NazZpr, nOrg) VALUES (1, 'G-Z-1', #, 'Hasiči', 1), "
                "(2, 'G-Z-2', #, 'Policie', 1)"_s,
                u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, nZpr, NazOhrozeni, IdeOhrozeni) VALUES "
                "(1, 'G-T-1', #, 1, 'Povodeň', '001')"_s,
                u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Jmeno, Prijmeni, IdeOsoby, nOrg) VALUES "
                "(1, 'G-P-1', #, 'Jan', 'Novák', '001', 1)"_s,
            })
            App().GetDatabase()->ExecuteSQL(sql.replace(u'#', own));
        // These values live outside the fixture, so one left by an earlier test would enable the
        // paste that the tests first expect to be disabled.
        QelGetParam()->SetMemoryOhrozeni(0);
        QelGetParam()->SetMemoryOsoby(0);
        QelGetParam()->SetMemoryKpObj(0);
    }
    // The list's window of the own node, open, active and with the first row current.
    CZyrTemplateFrame* OpenList(int templateId)
    {
        // A window left from an earlier call is destroyed, so the list is built anew in the
        // context set now. With no open window this deletes a null pointer, which does nothing.
        // Pointers into the old window end here.
        delete Manager().FindTemplate(templateId)->FindOpenFrame();
        // A list opened takes the context and clears it.
        QelGetParam()->SetCurNode(QelGetParam()->GetOwnNode());
        if (!Manager().OpenTemplate(templateId, nullptr))
            return nullptr;
        CZyrTemplateFrame* frame = Manager().FindTemplate(templateId)->FindOpenFrame();
        if (!frame)
            return nullptr;
        frame->activateWindow();
        // Until the window is active, QApplication::focusWidget() can't be counted on to return
        // the list, and the tests send their keys to that widget.
        if (!QTest::qWaitForWindowActive(frame))
            return nullptr;
        auto* list = FindChildOfClass<CZyrListView>(frame);
        if (!list)
            return nullptr;
        list->setFocus();
        // An empty list is a valid result: the window is still returned, just without a row set
        // here.
        if (list->GetRowCount() > 0)
            list->SetCurrentRow(0);
        // Comes after the row is set, so that the enabled states read by the callers take it into
        // account.
        frame->UpdateCommandStates();
        return frame;
    }
    // The pointers belong to the frame they were found in and die with it, so the structure must
    // be filled again for each new window.
    struct SMemory
    {
        QMenu* records = nullptr;
        QAction* paste = nullptr;
        QAction* pasteButton = nullptr;
    };
    // "Do paměti" and "Z paměti" with their keys in the frame's "&Záznamy", and the memory bar with both buttons.
    static testing::AssertionResult FindMemoryCommands(CZyrTemplateFrame* frame, SMemory& memory)
    {
        for (QAction* top : frame->menuBar()->actions()) {
            if (top->menu() && top->text() == u"&Záznamy"_s)
                memory.records = top->menu();
        }
        if (!memory.records)
            return testing::AssertionFailure() << "no \"&Záznamy\"";
        QAction* store = FindCommandAction(memory.records->actions(), kCmdStoreRecord);
        memory.paste = FindCommandAction(memory.records->actions(), kCmdAddFromStored);
        // The part after the tab is only the key as the menu displays it. That the key works is
        // shown by the key presses in the tests.
        if (!store || !memory.paste || store->text() != u"Do paměti\tCtrl+C"_s ||
            memory.paste->text() != u"Z paměti\tCtrl+V"_s)
            return testing::AssertionFailure() << "no memory items";
        auto* bar = frame->findChild<QToolBar*>(u"ToolBar%1"_s.arg(kToolBarMemory));
        memory.pasteButton = bar ? FindCommandAction(bar->actions(), kCmdAddFromStored) : nullptr;
        // Without a bar pasteButton is null, so the condition ends before bar is dereferenced.
        if (!memory.pasteButton || !FindCommandAction(bar->actions(), kCmdStoreRecord))
            return testing::AssertionFailure() << "no memory bar";
        return testing::AssertionSuccess();
    }
};

// Answers the threat's copy dialog with the name.
void AnswerThreatCopy(const QString& name)
{
    // Must be called before the paste: the timer fires when an event loop next runs, which is
    // meant to be the one of the open dialog. The name is captured by copy because this function
    // has returned by then.
    QTimer::singleShot(0, CaseObject(), [=] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* dialog = dynamic_cast<COhrozeniCopyDialog*>(window); dialog && dialog->isVisible()) {
                qobject_cast<QLineEdit*>(ZyrFindControl(dialog, kNewName))->setText(name);
                dialog->accept();
                return;
            }
        }
        ADD_FAILURE() << "no copy dialog";
    });
}

// Answers the person's copy wizard with the organisation and the identifier.
void AnswerPersonCopy(const QString& organisation, const QString& identifier)
{
    // Works like the threat's answer, but the fields are on a page inside the sheet, and the
    // wizard is ended by its finish command instead of accept().
    QTimer::singleShot(0, CaseObject(), [=] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* sheet = dynamic_cast<CZyrPropertySheetEx*>(window); sheet && sheet->isVisible()) {
                auto* page = FindChildOfClass<COsobyPage>(sheet);
                qobject_cast<QLineEdit*>(ZyrFindControl(page, kNazOrgNew))->setText(organisation);
                qobject_cast<QLineEdit*>(ZyrFindControl(page, kIdeOsobyNew))->setText(identifier);
                ZyrSendCommand(sheet, kCmdWizFinish);
                return;
            }
        }
        ADD_FAILURE() << "no copy wizard";
    });
}

// The threat list and the persons list carry "Do paměti" and "Z paměti" in their menu "&Záznamy"
// with Ctrl+C and Ctrl+V, and as buttons of the memory bar; the key stores the current row, and in
// another processor or organisation the key or the button makes its copy there.
TEST_P(MemoryCommandsTest, ARecordIsCopiedThroughMemoryByItsKeysAndButtons)
{
    // Each case carries its own way to read the memory, change the context, answer the question
    // and find the copy, so one loop serves both kinds of record. One case pastes by key and the
    // other by button.
    const struct
    {
        const char* title;
        int templateId;
        // A function and not a value, since the memory has to be read after Ctrl+C, long after
        // this table is built.
        std::function<long()> stored;
        // The context of the list where the copy goes, and the answer to the copy's question.
        std::function<void()> elsewhere;
        std::function<void()> answer;
        bool byKey;
        // The query is limited to the target processor or organisation, so the source record can't
        // be taken for the copy.
        QString copied;
        QStringList expected;
    } cases[] = {
        {"a threat into another processor",
         kTplOhrozeniList,
         [] { return QelGetParam()->GetMemoryOhrozeni(); },
         [] { QelGetParam()->SetCurZpr(2); },
         [] { AnswerThreatCopy(u"Povodeň na Moravě"_s); },
         true,
         u"SELECT NazOhrozeni FROM Ohrozeni WHERE nZpr = 2"_s,
         {u"Povodeň na Moravě"_s}},
        {"a person into another organisation",
         kTplOsobyList,
         [] { return QelGetParam()->GetMemoryOsoby(); },
         [] {},
         [] { AnswerPersonCopy(u"Beta"_s, u"002"_s); },
         false,
         u"SELECT o.Prijmeni, o.IdeOsoby FROM Osoby o JOIN Org g ON g.nOrg = o.nOrg WHERE g.NazOrg = 'Beta'"_s,
         {u"Novák|002"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Set again for each case, because the first one leaves processor 2 current.
        QelGetParam()->SetCurZpr(1);
        CZyrTemplateFrame* frame = OpenList(c.templateId);
        ASSERT_NE(frame, nullptr);
        SMemory memory;
        ASSERT_TRUE(FindMemoryCommands(frame, memory));
        // This holds in the second case too, although a threat is in memory by then: a stored
        // threat must not enable the paste of persons.
        EXPECT_FALSE(memory.pasteButton->isEnabled()) << "nothing in memory yet";
        // Pictures are saved only when the variable names a folder. popup() returns at once,
        // unlike exec(), and the menu is hidden again so that it doesn't take the key press that
        // follows.
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty()) {
            memory.records->popup(frame->mapToGlobal(QPoint(0, 0)));
            frame->grab().save(u"%1/%2.png"_s.arg(folder).arg(c.templateId));
            memory.records->grab().save(u"%1/%2-menu.png"_s.arg(folder).arg(c.templateId));
            memory.records->hide();
        }

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(c.stored(), 1);

        // The context is changed before the list opens, because the list takes it over on opening.
        // For persons there is nothing to change: the wizard's answer names the organisation.
        c.elsewhere();
        frame = OpenList(c.templateId);
        ASSERT_NE(frame, nullptr);
        // Queued only after OpenList, which runs the event loop while it waits for the window.
        // Queued earlier, the timer would fire there, find no dialog and report a failure.
        c.answer();
        if (c.byKey) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        } else {
            // OpenList has deleted the earlier window, so the actions found before are gone and
            // must be looked up in the new one.
            ASSERT_TRUE(FindMemoryCommands(frame, memory));
            ASSERT_TRUE(memory.pasteButton->isEnabled());
            memory.pasteButton->trigger();
        }
        EXPECT_EQ(Rows(c.copied), c.expected);
    }
}

// The plan-document window carries "Do paměti" and "Z paměti" with Ctrl+C and Ctrl+V in "&Záznamy" and as the
// memory bar: the key copies the chapter it stands on, and in another document the button adds the copy, with its
// data links, below the chapter chosen there; the key adds it again below a chapter of its own document.
TEST_P(MemoryCommandsTest, AChapterIsCopiedThroughMemoryByItsKeysAndButtons)
{
    const QString own = QString::number(QelGetParam()->GetOwnNode());
    // Document 1 has the root 11 with chapters 12 and 13 below it, document 2 only the root 21.
    // Data row 31 links chapter 12 to organisation 1, so a copy can be checked for its links. A
    // chapter's WbsKpObj is its parent's plus its five-digit order, as in G-KO-11.00001.
    for (QString sql : {
             u"INSERT INTO Kp (nKp, gKp, nUzlu, nZpr, NazKp, IdeVerKp) VALUES (1, 'G-K-1', #, 1, 'Krizový plán', "
             "'1.00'), (2, 'G-K-2', #, 2, 'Havarijní plán', '2.00')"_s,
             u"INSERT INTO KpObj (nKpObj, gKpObj, nUzlu, nKp, nZpr, nKpObjVys, PorKpObj, NazKpObj, KodTypuKpObj, "
             "WbsKpObj) VALUES (11, 'G-KO-11', #, 1, 1, NULL, NULL, 'Krizový plán', 0, 'G-KO-11'), "
             "(12, 'G-KO-12', #, 1, 1, 11, 1, 'Ohrožení', 12, 'G-KO-11.00001'), "
             "(13, 'G-KO-13', #, 1, 1, 11, 2, 'Opatření', 0, 'G-KO-11.00002'), "
             "(21, 'G-KO-21', #, 2, 2, NULL, NULL, 'Havarijní plán', 0, 'G-KO-21')"_s,
             u"INSERT INTO KpData (nKpData, gKpData, nUzlu, nKpObj, PorCisKpData, nOrg) VALUES "
             "(31, 'G-KD-31', #, 12, 1, 1)"_s,
         })
        App().GetDatabase()->ExecuteSQL(sql.replace(u'#', own));
    // Opens a document and returns its tree, focused in an active window, or null when any step
    // fails.
    const auto open = [](long document, long processor) -> CKpObjTree* {
        QelGetParam()->SetCurNode(QelGetParam()->GetOwnNode());
        QelGetParam()->SetCurKp(document);
        QelGetParam()->SetCurZpr(processor);
        if (!Manager().OpenTemplate(kTplKpObjTreeZpr, nullptr))
            return nullptr;
        CKpObjTree* tree = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            for (CKpObjTree* shown :
                 window->isVisible() ? FindChildrenOfClass<CKpObjTree>(window) : QList<CKpObjTree*>{}) {
                // Windows of both documents can be open at once, so the tree is picked by the
                // document it shows.
                if (shown->GetPlan() == document)
                    tree = shown;
            }
        }
        if (!tree)
            return nullptr;
        QWidget* frame = tree->window();
        frame->activateWindow();
        if (!QTest::qWaitForWindowActive(frame))
            return nullptr;
        tree->setFocus();
        return tree;
    };
    const auto frameOf = [](CKpObjTree* tree) { return dynamic_cast<CZyrTemplateFrame*>(tree->window()); };
    // Lists the copies only, leaving out the original by its key 12. Each row holds the document,
    // the parent's name, the chapter's name and the number of data rows linked to organisation 1.
    const QString copies = u"SELECT o.nKp, p.NazKpObj, o.NazKpObj, (SELECT COUNT(*) FROM KpData d WHERE d.nKpObj = "
                           "o.nKpObj AND d.nOrg = 1) FROM KpObj o JOIN KpObj p ON p.nKpObj = o.nKpObjVys WHERE "
                           "o.NazKpObj = 'Ohrožení' AND o.nKpObj <> 12 ORDER BY o.nKp"_s;

    CKpObjTree* first = open(1, 1);
    ASSERT_NE(first, nullptr) << App().m_boxes.m_texts.join(u'|').toStdString();
    CZyrTemplateFrame* frame = frameOf(first);
    SMemory memory;
    ASSERT_TRUE(FindMemoryCommands(frame, memory));
    // The chapter is selected before the states are refreshed, so the paste is seen disabled for
    // want of a stored record and not for want of a selection.
    ASSERT_TRUE(SelectTreeKey(first, 12));
    frame->UpdateCommandStates();
    EXPECT_FALSE(memory.paste->isEnabled()) << "nothing in memory yet";
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty()) {
        frame->grab().save(u"%1/%2-memory.png"_s.arg(folder).arg(kTplKpObjTreeZpr));
        memory.records->popup(frame->mapToGlobal(QPoint(0, 0)));
        memory.records->grab().save(u"%1/%2-menu.png"_s.arg(folder).arg(kTplKpObjTreeZpr));
        memory.records->hide();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QelGetParam()->GetMemoryKpObj(), 12);

    CKpObjTree* second = open(2, 2);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(SelectTreeKey(second, 21));
    frame = frameOf(second);
    frame->UpdateCommandStates();
    ASSERT_TRUE(FindMemoryCommands(frame, memory));
    ASSERT_TRUE(memory.pasteButton->isEnabled());
    memory.pasteButton->trigger();
    // One row is expected: in document 2, below its root, the copied chapter with its one data
    // link.
    EXPECT_EQ(Rows(copies), QStringList{u"2|Havarijní plán|Ohrožení|1"_s})
        << App().m_boxes.m_texts.join(u'|').toStdString();
    // The open tree must show the copy without being opened again.
    EXPECT_TRUE(TreeItemTexts(second).join(u'|').contains(u"Ohrožení"_s));

    // The first window has stayed open. It has to be active and its tree focused again, or the key
    // would go to the second document.
    frameOf(first)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frameOf(first)));
    first->setFocus();
    ASSERT_TRUE(SelectTreeKey(first, 13));
    frameOf(first)->UpdateCommandStates();
    // Nothing is stored again before this, so it also shows that the first paste left chapter 12
    // in memory.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    // The query sorts by document, so the copy made last, in document 1, comes first.
    EXPECT_EQ(Rows(copies), (QStringList{u"1|Opatření|Ohrožení|1"_s, u"2|Havarijní plán|Ohrožení|1"_s}));
}

// The means list has the memory bar and items too, and its Word catalogue in "&Soubor" before "&Konec".
TEST_P(MemoryCommandsTest, TheMeansListOffersMemoryAndItsCatalogue)
{
    CZyrTemplateFrame* frame = OpenList(kTplZdrojeProstrList);
    ASSERT_NE(frame, nullptr);
    SMemory memory;
    // EXPECT lets the check of the catalogue run even when the memory commands are missing, as
    // nothing below uses them.
    EXPECT_TRUE(FindMemoryCommands(frame, memory));
    QMenu* file = nullptr;
    for (QAction* top : frame->menuBar()->actions()) {
        if (top->menu() && top->text() == u"&Soubor"_s)
            file = top->menu();
    }
    ASSERT_NE(file, nullptr);
    QStringList items;
    for (const QAction* action : file->actions())
        items << action->text();
    // Takes the last two entries, so with six items those at indexes 4 and 5. A separator is an
    // action too and would count as an entry, so the two must be adjacent.
    EXPECT_EQ(items.mid(items.size() - 2), (QStringList{u"Vytvořit dokument katalog"_s, u"&Konec"_s}));
    delete frame;
}

// A TEST_P body runs only for the parameters it is instantiated with, so without this line none of
// the tests above would run.
ZYR_INSTANTIATE_DATABASE_TESTS(MemoryCommandsTest);

} // namespace ZYR_UNITY_ID
} // namespace
