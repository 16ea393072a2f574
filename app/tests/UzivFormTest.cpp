/*
 * Checks the user form and the user list against the rights of the user who is logged in, and the
 * way a password gets from the form into the database. AfterStart stores an administrator and a
 * writer; a test then builds a user object with the wanted rights, logs it in by ZyrSetUser and
 * only then opens the view. Open puts the form on one user's row in a frame held by m_pFrame,
 * while the list test builds its frames itself. Commands are sent as the user interface would send
 * them, and StoredHash reads the result past the form.
 */
#include "app/users/UzivForm.h"

#include "app/tests/AppTestSupport.h"
#include "app/users/UzivList.h"
#include "framework/data/ZyrUser.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "product/core/QelParam.h"
#include "product/core/QelZyrUser.h"

#include <QLineEdit>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The logged in user is global state that the tests set to objects of their own, so the order in
// TearDown matters.
class UzivFormTest : public AppStartedTest
{
protected:
    void AfterStart(const QString&) override
    {
        // The last argument edits the record before it is stored: 'admin' gets the administrator's
        // flag and 'pisar' the one for writing.
        AddUser(u"admin"_s, u"a"_s, [](CRsUziv& u) { u.m_strJeAdmin = u"A"_s; });
        AddUser(u"pisar"_s, u"Stare1"_s, [](CRsUziv& u) { u.m_strJeWrite = u"A"_s; });
    }
    void TearDown() override
    {
        // The users given to ZyrSetUser are locals of the test body and no longer exist here. The
        // pointer is cleared first, so that the views destroyed with the frame and the base
        // class's TearDown cannot reach them.
        ZyrSetUser(nullptr);
        m_pFrame.reset();
        AppStartedTest::TearDown();
    }
    // The form on the user's row, shown in a frame of its own.
    CUzivForm* Open(const QString& name)
    {
        // Assigning a new frame destroys the one held before, so a form from an earlier call of
        // Open must not be used afterwards.
        m_pFrame = std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kFormFrame);
        CZyrParamCreate request;
        // The filter picks the row: Open("pisar") asks for NazUziv = 'pisar'.
        request.m_strFilter = u"NazUziv = '"_s + name + u"'"_s;
        // The frame takes over the document; the plain pointer is kept just to open the view.
        CZyrDocument* document = m_pFrame->AdoptDocument(std::make_unique<CZyrDocument>(request, kTplUzivForm));
        auto* form = new CUzivForm;
        m_pFrame->resize(640, 480);
        m_pFrame->show();
        // An EXPECT, because gtest's ASSERT macros return without a value and cannot stand in a
        // method that returns one.
        EXPECT_TRUE(document->OpenFormView(form, m_pFrame.get(), std::make_unique<CRsUziv>()));
        return form;
    }
    // Null when the control is missing or is no line edit.
    QLineEdit* Edit(CUzivForm* form, int id) { return dynamic_cast<QLineEdit*>(form->GetControl(id)); }
    QString StoredHash() { return Rows(u"SELECT HesloUziv FROM Uziv WHERE NazUziv = 'pisar'"_s).value(0); }

    std::unique_ptr<CZyrFrameWnd> m_pFrame;
};

TEST_P(UzivFormTest, TheFormNeverShowsTheStoredHashAndChangesThePasswordOnlyWhenOneIsTyped)
{
    CQelZyrUser admin;
    // No password is needed here: the rights come from AddRight, not from a login.
    admin.SetNameAndPassword(u"admin"_s, QString());
    admin.AddRight(CZyrUser::kAdmin, -1);
    ZyrSetUser(&admin);
    // Read before the form is opened, so that a change made by the mere opening would show as
    // well.
    const QString before = StoredHash();
    CUzivForm* form = Open(u"pisar"_s);
    QLineEdit* password = Edit(form, CUzivForm::kHesloUziv);
    ASSERT_NE(password, nullptr);
    // The echo mode hides what is typed; the empty text shows in addition that the hash was not
    // even loaded into the field.
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(password->text().isEmpty());
    EXPECT_EQ(Edit(form, CUzivForm::kNazUziv)->text(), u"pisar"_s);

    // Saved untouched: the stored hash stays.
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    // An empty password field on saving means "unchanged", not "empty password".
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_EQ(StoredHash(), before);
    EXPECT_TRUE(password->text().isEmpty());

    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    password->setText(u"Nove-Heslo"_s);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    EXPECT_NE(StoredHash(), before);
    EXPECT_TRUE(CUzivPassword::Verify(u"Nove-Heslo"_s, StoredHash()));
    // After the save the field is empty again, so the next save does not take the same password
    // for a newly typed one.
    EXPECT_TRUE(password->text().isEmpty());

    // A typed text of the stored form is a password all the same, not a hash taken as it is.
    const QString hashLike = CUzivPassword::Hash(u"jine"_s, 1000);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    password->setText(hashLike);
    ASSERT_TRUE(ZyrSendCommand(form, kCmdSave));
    // Had the text been stored as it is, it would equal hashLike and the password "jine" would
    // open the account. Instead the whole text was hashed, so it is itself the password and "jine"
    // is refused.
    EXPECT_NE(StoredHash(), hashLike);
    EXPECT_TRUE(CUzivPassword::Verify(hashLike, StoredHash()));
    EXPECT_FALSE(CUzivPassword::Verify(u"jine"_s, StoredHash()));

    // A login name is required.
    App().m_boxes.m_texts.clear();
    ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
    Edit(form, CUzivForm::kNazUziv)->setText(QString());
    // The result is not asserted, since this save is meant to be refused; the row count and the
    // box below show that it was.
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Uziv WHERE NazUziv = 'pisar'"_s), QStringList{u"1"_s});
    // An assertion, because the next line reads the first box.
    ASSERT_EQ(App().m_boxes.m_texts.size(), 1u);
    EXPECT_TRUE(App().m_boxes.m_texts[0].contains(u"Přihlašovací jméno"_s)) << App().m_boxes.m_texts[0].toStdString();
}

TEST_P(UzivFormTest, AUserWhoIsNoAdministratorCanNeitherEditNorAddNorDelete)
{
    CQelZyrUser writer;
    writer.SetNameAndPassword(u"pisar"_s, QString());
    writer.AddRight(CZyrUser::kWrite, -1);
    ZyrSetUser(&writer);
    CUzivForm* form = Open(u"admin"_s);
    // The commands are only asked about, not run, so the administrator's row stays as it was.
    for (const int id : {kCmdBeginEdit, kCmdNew, kCmdDelete})
        EXPECT_FALSE(form->IsCommandEnabled(id)) << id;
}

TEST_P(UzivFormTest, TheListShowsTheUsersAndOffersNewAndDeleteToAdministratorsOnly)
{
    CQelZyrUser writer;
    writer.SetNameAndPassword(u"pisar"_s, QString());
    writer.AddRight(CZyrUser::kWrite, -1);
    CQelZyrUser admin;
    admin.SetNameAndPassword(u"admin"_s, QString());
    admin.AddRight(CZyrUser::kAdmin, -1);
    for (CZyrUser* user : std::initializer_list<CZyrUser*>{&admin, &writer}) {
        SCOPED_TRACE(user->GetName().toStdString());
        // Logged in before the list is created, so that the list sees this user from its start.
        ZyrSetUser(user);
        // The second pass replaces, and so destroys, the frame and the list of the first.
        m_pFrame = std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kListFrame);
        CZyrDocument* document =
            m_pFrame->AdoptDocument(std::make_unique<CZyrDocument>(CZyrParamCreate(), kTplUzivList));
        // New rows are offered on the own node only: the opener hands the list that node.
        CQelParam* param = QelGetParam();
        ASSERT_NE(param, nullptr);
        param->SetCurNode(param->GetOwnNode());
        auto* list = new CUzivList;
        m_pFrame->show();
        ASSERT_TRUE(document->OpenListView(list, m_pFrame.get(), std::make_unique<CRsUziv>()));
        // Both users see the two stored rows; what differs between them is the commands, not the
        // content.
        EXPECT_EQ(list->GetRowCount(), 2);
        for (const QString& column : {u"Uziv.NazUziv"_s, u"Uziv.JeAktivni"_s, u"Uziv.JeAdmin"_s, u"Uziv.w_osoupd"_s})
            EXPECT_TRUE(list->GetColumnNames().contains(column)) << column.toStdString();
        // The comparison of pointers is true in the administrator's pass and false in the
        // writer's, so one line covers both expectations.
        EXPECT_EQ(list->IsCommandEnabled(kCmdNew), user == &admin);
        EXPECT_EQ(list->IsCommandEnabled(kCmdDelete), user == &admin);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(UzivFormTest);

} // namespace ZYR_UNITY_ID
} // namespace
