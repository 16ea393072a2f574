/*
 * Checks the rules for users where they are stored, through the record set CRsUziv and
 * CUzivPassword, without a form. Change and Delete make one attempt on one user and tell whether
 * it took effect, so the tests can chain attempts that must succeed with ones that must be
 * refused. A refusal shows up as a message box and an unchanged row, a duplicate name as an
 * exception. The logged in user set by ZyrSetUser is shared state that decides which attempts
 * pass.
 */
#include "app/tests/AppTestSupport.h"
#include "framework/data/ZyrUser.h"
#include "framework/platform/db/DbException.h"
#include "product/core/QelZyrUser.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class UzivTest : public AppStartedTest
{
protected:
    QString StoredHash(const QString& name)
    {
        // An empty text when there is no such user, since value(0) of an empty list gives a
        // default string.
        return Rows(u"SELECT HesloUziv FROM Uziv WHERE NazUziv = '"_s + name + u"'"_s).value(0);
    }
    // Opens the user's row and lets change edit it; whether the save went through.
    bool Change(const QString& name, const std::function<void(CRsUziv&)>& change)
    {
        CRsUziv users;
        users.SetFilter(u"NazUziv = '"_s + name + u"'"_s);
        EXPECT_TRUE(users.Open());
        EXPECT_FALSE(users.IsEOF());
        // The order counts: Edit starts from the loaded row, the callback changes its fields, and
        // Update stores them. Update does not throw when a rule refuses the change, so
        // IsRowWritten is what tells the two outcomes apart.
        users.Edit();
        change(users);
        users.Update();
        return users.IsRowWritten();
    }
    bool Delete(const QString& name)
    {
        CRsUziv users;
        users.SetFilter(u"NazUziv = '"_s + name + u"'"_s);
        EXPECT_TRUE(users.Open());
        // The outcome is read from the table rather than from the call: true means that no row of
        // that name is left.
        users.DeleteRecord();
        return Rows(u"SELECT COUNT(*) FROM Uziv WHERE NazUziv = '"_s + name + u"'"_s) == QStringList{u"0"_s};
    }
};

TEST_P(UzivTest, PasswordsAreStoredAsSaltedHashesThatOnlyTheRightPasswordMatches)
{
    AddUser(u"prvni"_s, u"Spolecne1"_s);
    AddUser(u"druhy"_s, u"Spolecne1"_s);
    const QString first = StoredHash(u"prvni"_s);
    const QString second = StoredHash(u"druhy"_s);
    // The same password gives two different texts because of the salt, so equal passwords cannot
    // be recognised in the table.
    EXPECT_NE(first, second);
    for (const QString& stored : {first, second}) {
        EXPECT_FALSE(stored.contains(u"Spolecne1"_s)) << stored.toStdString();
        EXPECT_TRUE(CUzivPassword::Verify(u"Spolecne1"_s, stored));
        // Differs from the right password in the case of one letter.
        EXPECT_FALSE(CUzivPassword::Verify(u"spolecne1"_s, stored));
    }
    // A new user is active; saving without touching the password keeps its hash.
    EXPECT_EQ(Rows(u"SELECT JeAktivni FROM Uziv WHERE NazUziv = 'prvni'"_s), QStringList{u"A"_s});
    // The field holding the hash takes part in this save too and must not be hashed a second time.
    ASSERT_TRUE(Change(u"prvni"_s, [](CRsUziv& u) { u.m_strJeRead = u"A"_s; }));
    EXPECT_EQ(StoredHash(u"prvni"_s), first);
    // The caller assigns the plain password; turning it into a hash is the work of the save, as
    // the Verify below shows.
    ASSERT_TRUE(Change(u"prvni"_s, [](CRsUziv& u) { u.m_strHesloUziv = u"Nove2"_s; }));
    EXPECT_TRUE(CUzivPassword::Verify(u"Nove2"_s, StoredHash(u"prvni"_s)));
}

// A plain TEST with a suite name of its own: hashing needs neither a started application nor a
// database.
TEST(UzivPassword, TheProgramsCostAndForeignTextsAreNoHashes)
{
    EXPECT_GE(CUzivPassword::kIterations, 600000);
    // The number of rounds is written into the text, here 10, so hashes made with different costs
    // can stand side by side.
    EXPECT_TRUE(CUzivPassword::Hash(u"x"_s, 10).startsWith(u"PBKDF2-SHA256$10$"_s));
    for (const QString& text : {QString(), u"heslo"_s, u"PBKDF2-SHA256$0$AAAA$AAAA"_s, u"PBKDF2-SHA256$10$!!$AAAA"_s}) {
        EXPECT_FALSE(CUzivPassword::IsHash(text)) << text.toStdString();
        // The text is compared with itself, so a Verify that fell back to comparing plain texts
        // would accept "heslo" here.
        EXPECT_FALSE(CUzivPassword::Verify(text, text));
    }
}

TEST_P(UzivTest, OnlyAnAdministratorChangesUsersAndTheLastActiveAdministratorStays)
{
    AddUser(u"admin"_s, u"a"_s, [](CRsUziv& u) { u.m_strJeAdmin = u"A"_s; });
    AddUser(u"pisar"_s, u"p"_s, [](CRsUziv& u) { u.m_strJeWrite = u"A"_s; });

    // The last active administrator can be neither deactivated, demoted nor deleted.
    App().m_boxes.m_texts.clear();
    // The attempts depend on one another: each must be refused for 'admin' to be still the last
    // active administrator in the next. Three refusals give the three boxes counted below.
    EXPECT_FALSE(Change(u"admin"_s, [](CRsUziv& u) { u.m_strJeAktivni = u"N"_s; }));
    EXPECT_FALSE(Change(u"admin"_s, [](CRsUziv& u) { u.m_strJeAdmin = u"N"_s; }));
    EXPECT_FALSE(Delete(u"admin"_s));
    EXPECT_EQ(App().m_boxes.m_texts.size(), 3u);
    // The columns are JeAktivni and JeAdmin, so "A|A" is an administrator who is still active.
    EXPECT_EQ(Rows(u"SELECT JeAktivni, JeAdmin FROM Uziv WHERE NazUziv = 'admin'"_s), QStringList{u"A|A"_s});

    // A writer who is logged in changes no user.
    CQelZyrUser writer;
    writer.SetNameAndPassword(u"pisar"_s, QString());
    writer.AddRight(CZyrUser::kWrite, -1);
    ZyrSetUser(&writer);
    App().m_boxes.m_texts.clear();
    // The writer tries to raise his own rights, then to delete himself; each attempt is answered
    // by the same message, hence the two equal texts.
    EXPECT_FALSE(Change(u"pisar"_s, [](CRsUziv& u) { u.m_strJeAdmin = u"A"_s; }));
    EXPECT_FALSE(Delete(u"pisar"_s));
    EXPECT_EQ(App().m_boxes.m_texts, QStringList({u"Uživatele může spravovat jen administrátor!"_s,
                                                  u"Uživatele může spravovat jen administrátor!"_s}));

    // An administrator may, as long as another active one remains.
    CQelZyrUser admin;
    admin.SetNameAndPassword(u"admin"_s, QString());
    admin.AddRight(CZyrUser::kAdmin, -1);
    ZyrSetUser(&admin);
    // The order carries the test: 'pisar' becomes the second administrator, which frees 'admin' to
    // be deactivated and deleted, and leaves 'pisar' as the last one, who is refused. The deletion
    // still works after 'admin' was deactivated because the rights are those of the object logged
    // in, not of the row.
    EXPECT_TRUE(Change(u"pisar"_s, [](CRsUziv& u) { u.m_strJeAdmin = u"A"_s; }));
    EXPECT_TRUE(Change(u"admin"_s, [](CRsUziv& u) { u.m_strJeAktivni = u"N"_s; }));
    EXPECT_TRUE(Delete(u"admin"_s));
    EXPECT_FALSE(Delete(u"pisar"_s));
    // The object logged in is a local of this test, so it is logged out before it goes out of
    // scope.
    ZyrSetUser(nullptr);
}

TEST_P(UzivTest, ALoginNameIsUniqueWithinItsNode)
{
    AddUser(u"novak"_s, u"a"_s);
    CRsUziv users;
    users.SetEmptyFilter();
    ASSERT_TRUE(users.Open());
    users.AddNew();
    users.m_strNazUziv = u"novak"_s;
    // Unlike the refusals above, a duplicate name reaches the caller as a database exception, and
    // the first row remains the only one.
    EXPECT_THROW(users.Update(), CDBException);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Uziv"_s), QStringList{u"1"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(UzivTest);

} // namespace ZYR_UNITY_ID
} // namespace
