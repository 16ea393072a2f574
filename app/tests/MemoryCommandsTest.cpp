#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/AppTestSupport.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrListView.h"
#include "framework/ui/ZyrPropertySheetEx.h"
#include "product/core/QelMenuIds.h"
#include "product/core/QelParam.h"
#include "product/core/QelTemplateIds.h"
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

using namespace Qt::StringLiterals;

namespace {

// Two organisations of the own node, two processors of the first, a threat of the first processor
// and a person of the first organisation.
class MemoryCommandsTest : public AppDatabaseTest
{
protected:
    void SetUp() override
    {
        AppDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_NE(Start(), nullptr);
        const QString own = QString::number(QelGetParam()->GetOwnNode());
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
        QelGetParam()->SetMemoryOhrozeni(0);
        QelGetParam()->SetMemoryOsoby(0);
    }
    void TearDown() override
    {
        if (!IsSkipped() && ZyrGetDocManager()) {
            for (const int id : {kTplOhrozeniList, kTplOsobyList})
                delete Manager().FindTemplate(id)->FindOpenFrame();
        }
        AppDatabaseTest::TearDown();
    }
    CZyrClientDocManager& Manager() { return *dynamic_cast<CZyrClientDocManager*>(ZyrGetDocManager()); }
    // The list's window of the own node, open, active and with the first row current.
    CZyrTemplateFrame* OpenList(int templateId)
    {
        delete Manager().FindTemplate(templateId)->FindOpenFrame();
        // A list opened takes the context and clears it.
        QelGetParam()->SetCurNode(QelGetParam()->GetOwnNode());
        if (!Manager().OpenTemplate(templateId, nullptr))
            return nullptr;
        CZyrTemplateFrame* frame = Manager().FindTemplate(templateId)->FindOpenFrame();
        if (!frame)
            return nullptr;
        frame->activateWindow();
        if (!QTest::qWaitForWindowActive(frame))
            return nullptr;
        auto* list = frame->findChild<CZyrListView*>();
        if (!list)
            return nullptr;
        list->setFocus();
        if (list->GetRowCount() > 0)
            list->SetCurrentRow(0);
        frame->UpdateCommandStates();
        return frame;
    }
    static QAction* Find(const QList<QAction*>& actions, int command)
    {
        for (QAction* action : actions) {
            if (action->menu()) {
                if (QAction* inside = Find(action->menu()->actions(), command))
                    return inside;
            } else if (ZyrActionCommandId(action) == command) {
                return action;
            }
        }
        return nullptr;
    }
};

// Answers the threat's copy dialog with the name.
void AnswerThreatCopy(const QString& name)
{
    QTimer::singleShot(0, [=] {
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
    QTimer::singleShot(0, [=] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* sheet = dynamic_cast<CZyrPropertySheetEx*>(window); sheet && sheet->isVisible()) {
                auto* page = sheet->findChild<COsobyPage*>();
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
    const struct
    {
        const char* title;
        int templateId;
        std::function<long()> stored;
        // The context of the list where the copy goes, and the answer to the copy's question.
        std::function<void()> elsewhere;
        std::function<void()> answer;
        bool byKey;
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
        QelGetParam()->SetCurZpr(1);
        CZyrTemplateFrame* frame = OpenList(c.templateId);
        ASSERT_NE(frame, nullptr);
        QMenu* records = nullptr;
        for (QAction* top : frame->menuBar()->actions()) {
            if (top->menu() && top->text() == u"&Záznamy"_s)
                records = top->menu();
        }
        ASSERT_NE(records, nullptr);
        QAction* store = Find(records->actions(), kCmdStoreRecord);
        QAction* paste = Find(records->actions(), kCmdAddFromStored);
        ASSERT_TRUE(store && paste);
        EXPECT_EQ(store->text(), u"Do paměti\tCtrl+C"_s);
        EXPECT_EQ(paste->text(), u"Z paměti\tCtrl+V"_s);
        QToolBar* bar = frame->findChild<QToolBar*>(u"ToolBar%1"_s.arg(kToolBarMemory));
        ASSERT_NE(bar, nullptr);
        QAction* pasteButton = Find(bar->actions(), kCmdAddFromStored);
        ASSERT_TRUE(Find(bar->actions(), kCmdStoreRecord) && pasteButton);
        EXPECT_FALSE(pasteButton->isEnabled()) << "nothing in memory yet";
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty()) {
            records->popup(frame->mapToGlobal(QPoint(0, 0)));
            frame->grab().save(u"%1/%2.png"_s.arg(folder).arg(c.templateId));
            records->grab().save(u"%1/%2-menu.png"_s.arg(folder).arg(c.templateId));
            records->hide();
        }

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(c.stored(), 1);

        c.elsewhere();
        frame = OpenList(c.templateId);
        ASSERT_NE(frame, nullptr);
        c.answer();
        if (c.byKey) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        } else {
            bar = frame->findChild<QToolBar*>(u"ToolBar%1"_s.arg(kToolBarMemory));
            ASSERT_NE(bar, nullptr);
            pasteButton = Find(bar->actions(), kCmdAddFromStored);
            ASSERT_TRUE(pasteButton && pasteButton->isEnabled());
            pasteButton->trigger();
        }
        EXPECT_EQ(Rows(c.copied), c.expected);
    }
}

// The means list has the memory bar and items too, and its Word catalogue in "&Soubor" before "&Konec".
TEST_P(MemoryCommandsTest, TheMeansListOffersMemoryAndItsCatalogue)
{
    CZyrTemplateFrame* frame = OpenList(kTplZdrojeProstrList);
    ASSERT_NE(frame, nullptr);
    QToolBar* bar = frame->findChild<QToolBar*>(u"ToolBar%1"_s.arg(kToolBarMemory));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(Find(bar->actions(), kCmdStoreRecord) && Find(bar->actions(), kCmdAddFromStored));
    EXPECT_NE(Find(frame->menuBar()->actions(), kCmdAddFromStored), nullptr);
    QMenu* file = nullptr;
    for (QAction* top : frame->menuBar()->actions()) {
        if (top->menu() && top->text() == u"&Soubor"_s)
            file = top->menu();
    }
    ASSERT_NE(file, nullptr);
    QStringList items;
    for (const QAction* action : file->actions())
        items << action->text();
    EXPECT_EQ(items.mid(items.size() - 2), (QStringList{u"Vytvořit dokument katalog"_s, u"&Konec"_s}));
    delete frame;
}

ZYR_INSTANTIATE_DATABASE_TESTS(MemoryCommandsTest);

} // namespace
