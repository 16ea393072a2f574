#include "app/MainFrame.h"
#include "app/ZyrLoginDialog.h"
#include "app/ZyrMenuTables.h"
#include "app/tests/AppTestSupport.h"
#include "app/users/UzivForm.h"
#include "app/users/UzivList.h"
#include "framework/data/ZyrUser.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/docview/ZyrCommandIds.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The road of a new installation to its first administrator, as the README gives it: the administrator edition
// opens the users' management on a node without users; the user made there then logs in through the dialog.
class FirstAdministratorTest : public AppDatabaseTest
{
protected:
    FirstAdministratorTest() { m_bEmptyDatabase = true; }

    // The action of the main window's menu under the popup, by its text without mnemonics; null when none.
    static QAction* MenuAction(const CMainFrame* frame, const QString& popup, const QString& text)
    {
        const QMenu* menu = ZyrFindPopup(frame->menuBar(), popup);
        if (!menu)
            return nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text().remove(u'&') == text)
                return action;
        }
        return nullptr;
    }
    template <class T> static T* Opened()
    {
        // The classes of the forms carry no meta-object of their own: told apart by their C++ type.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            for (QWidget* child : window->findChildren<QWidget*>()) {
                if (T* found = dynamic_cast<T*>(child))
                    return found;
            }
        }
        return nullptr;
    }
    static void Type(CUzivForm* form, int id, const QString& text)
    {
        auto* edit = dynamic_cast<QLineEdit*>(form->GetControl(id));
        ASSERT_NE(edit, nullptr) << id;
        edit->setText(text);
    }
    static void Check(CUzivForm* form, int id)
    {
        auto* box = dynamic_cast<QAbstractButton*>(form->GetControl(id));
        ASSERT_NE(box, nullptr) << id;
        box->setChecked(true);
    }
};

TEST_P(FirstAdministratorTest, TheAdministratorEditionMakesTheFirstAdministratorWhoThenLogsInThroughTheDialog)
{
    // The first start, on the settings of the database and the edition: no login, no user check.
    const Entries edition{{u"[Program]"_s, QString()}, {u"Edition"_s, u"ADMIN"_s}};
    CTestQelZyr* app = Start(edition);
    ASSERT_NE(app, nullptr) << m_pApp->m_boxes.m_texts.join(u'\n').toStdString();
    EXPECT_EQ(app->GetUser(), nullptr);
    auto* frame = dynamic_cast<CMainFrame*>(app->GetMainFrame());
    ASSERT_NE(frame, nullptr);
    QAction* users = MenuAction(frame, u"&Nástroje"_s, u"Správa uživatelů"_s);
    ASSERT_NE(users, nullptr);
    users->trigger();
    CUzivList* list = Opened<CUzivList>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(ZyrSendCommand(list, kCmdNew));
    CUzivForm* form = Opened<CUzivFormAdd>();
    ASSERT_NE(form, nullptr);
    Type(form, CUzivForm::kNazUziv, u"spravce"_s);
    Type(form, CUzivForm::kHesloUziv, u"Prvni-Heslo1"_s);
    Check(form, CUzivForm::kJeAktivni);
    Check(form, CUzivForm::kJeAdmin);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_TRUE(app->m_boxes.m_texts.isEmpty()) << app->m_boxes.m_texts.join(u'\n').toStdString();
    EXPECT_EQ(Rows(u"SELECT NazUziv, JeAktivni, JeAdmin FROM Uziv"_s), QStringList{u"spravce|A|A"_s});
    CloseOpenFrames();
    m_pApp.reset();

    // The next start, with the edition's line taken out and the login dialog asked for.
    struct Case
    {
        const char* name;
        QString password;
        bool started;
        QString message;
    };
    const Case cases[] = {
        {"a wrong password", u"prvni-heslo1"_s, false, u"Uživatel 'SPRAVCE' zadal chybné přihašovací heslo!"_s},
        {"the administrator's password", u"Prvni-Heslo1"_s, true, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool asked = false;
        QTimer::singleShot(0, CaseObject(), [&] {
            auto* dialog = dynamic_cast<CZyrLoginDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            asked = true;
            dialog->findChild<QLineEdit*>(QString::number(CZyrLoginDialog::kNameEdit))->setText(u"SPRAVCE"_s);
            dialog->findChild<QLineEdit*>(QString::number(CZyrLoginDialog::kPasswordEdit))->setText(c.password);
            dialog->accept();
        });
        // The database login stays the settings' own ("UserID" with its password, where the database has one).
        Entries entries = DatabaseEntries(ConnectString());
        std::erase_if(entries, [](const auto& entry) { return entry.first == u"Login"_s; });
        entries.emplace_back(u"Login"_s, u"User"_s);
        m_pApp = std::make_unique<CTestQelZyr>(m_folder, entries);
        app = m_pApp->InitInstance({}) ? m_pApp.get() : nullptr;
        EXPECT_TRUE(asked);
        EXPECT_EQ(app != nullptr, c.started);
        EXPECT_EQ(m_pApp->m_boxes.m_texts, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (!app)
            continue;
        ASSERT_NE(app->GetUser(), nullptr);
        EXPECT_EQ(app->GetUser()->GetName(), u"spravce"_s);
        EXPECT_TRUE(app->GetUser()->IsAdmin());
        frame = dynamic_cast<CMainFrame*>(app->GetMainFrame());
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_NE(MenuAction(frame, u"&Nástroje"_s, u"Správa uživatelů"_s), nullptr);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(FirstAdministratorTest);

} // namespace ZYR_UNITY_ID
} // namespace
