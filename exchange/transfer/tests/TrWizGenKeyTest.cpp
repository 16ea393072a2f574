/*
 * Runs the command that generates an RSA key pair against a seeded database and a key file in a
 * temporary folder, with the password dialog replaced by a callback. The fixture leaves one node
 * whose stored key is the text OLD, so a kept key can be told from a replaced one. The tests then
 * compare what has to agree after a run: the key file, the PubKeyUzlu column and the recorded
 * questions and messages. A run that fails must leave both the old file and the old column; a run
 * that succeeds must leave two halves that fit each other.
 */
#include "exchange/transfer/TrWizGenKey.h"

#include "framework/data/ZyrStrings.h"
#include "framework/platform/db/DbFaultInjection.h"
#include "product/core/ZyrCryptFunction.h"
#include "product/core/testkit/ProductTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The same GUID goes into the test parameters, the node's row and the expected text about a
// missing own node, so the three have to change together.
const QString kOwnGuid = u"11111111-2222-3333-4444-555555555555"_s;
const QString kPassword = u"heslo123"_s;

class TrWizGenKeyTest : public SeededProductTest
{
protected:
    void SetUp() override
    {
        SeededProductTest::SetUp();
        // A skip or a fatal failure inside the base SetUp returns only from that function. Without
        // this check the SQL below would run on a fixture that is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The context knows its own node by GUID and by key. The row inserted below carries the
        // same pair, so a lookup by either finds it.
        Product().TestCore().TestParam().m_strOwnNodeGuid = kOwnGuid;
        Product().TestCore().TestParam().m_nOwnNode = 1;
        Exec(u"DELETE FROM Uzle"_s);
        Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu, PubKeyUzlu) VALUES (1, '%1', 'Krajský úřad', 'OLD')"_s.arg(
            kOwnGuid));
        // The callback writes the password even when it returns false, so a cancelled dialog is
        // told by the return value alone.
        CTrWizGenKey::SetPasswordDialog([this](QObject*, QString& password) {
            ++m_nDialogs;
            password = kPassword;
            return m_bDialogOk;
        });
    }
    void TearDown() override
    {
        // The callback holds this fixture's address in a static hook, so it has to go before the
        // fixture is destroyed.
        CTrWizGenKey::SetPasswordDialog({});
        SeededProductTest::TearDown();
    }
    QString KeyFile() const { return m_folder.filePath(u"privkey.txt"_s); }
    // A file that cannot be opened gives an empty array, which differs from the marker bytes the
    // tests compare with.
    QByteArray KeyFileBytes() const
    {
        QFile file(KeyFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // With no row for the node the result is an empty string, which is why the case that deletes
    // the node does not compare it.
    QString StoredKey() { return Rows(u"SELECT PubKeyUzlu FROM Uzle WHERE nUzlu = 1"_s).value(0); }

    QTemporaryDir m_folder;
    bool m_bDialogOk = true;
    int m_nDialogs = 0;
};

// The key file opens with the password and its key deciphers what the stored public key enciphers.
void ExpectPairMatches(const QString& keyFile, const QString& storedKey)
{
    const QByteArray privateKey = CZyrCryptFunction::ReadPrivateKeyFile(keyFile, kPassword);
    const QByteArray message = "pair check";
    // The column holds the key as text, so it is decoded to bytes before it can encipher.
    const QByteArray cipher = CZyrCryptFunction::RsaEncrypt(CZyrCryptFunction::DecodeKeyText(storedKey), message);
    EXPECT_EQ(CZyrCryptFunction::RsaDecrypt(cipher, privateKey), message);
}

TEST_P(TrWizGenKeyTest, ANewPairGoesOwnerOnlyIntoTheKeyFileAndItsPublicKeyIntoTheOwnNode)
{
    CTrWizGenKey command(KeyFile());
    ASSERT_TRUE(command.Execute()) << Product().m_messages.Texts().join(u'\n').toStdString();
    EXPECT_EQ(m_nDialogs, 1);
    EXPECT_TRUE(Product().m_messages.m_questions.isEmpty()) << "no key file, no question";
    // Qt may report the current user's flags next to the owner's. They are masked out, and the
    // exact comparison then fails on any right of the group or of others, or on an execute right.
    EXPECT_EQ(QFile(KeyFile()).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString stored = StoredKey();
    // The key text is three runs of 72 characters, each closed by an underscore: 3 * 73 = 219,
    // with underscores at indexes 72, 145 and 218. The size is asserted because at() below needs
    // those indexes to exist.
    ASSERT_EQ(stored.size(), 219);
    for (const int end : {72, 145, 218})
        EXPECT_EQ(stored.at(end), u'_') << end;
    ExpectPairMatches(KeyFile(), stored);
    // The whole list is compared, so a second message would fail the test as well as a wrong text.
    EXPECT_EQ(Product().m_messages.m_messages,
              (std::vector<std::pair<EZyrMessage, QString>>{
                  {EZyrMessage::Warning, u"Soukromý klíč byl vygenerován a je uložen v: \n"_s + KeyFile() +
                                             u"\n\nVeřejný klíč je uložen v databázi QEL."_s}}));
    EXPECT_FALSE(QFile::exists(KeyFile() + u".new"_s));
}

TEST_P(TrWizGenKeyTest, AnExistingPairIsReplacedOnlyWhenTheNewPublicKeyIsKept)
{
    // The marker is no key at all, so one comparison of bytes shows whether a failing run touched
    // the file.
    QFile old(KeyFile());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("OLD KEY FILE");
    old.close();
    const QString question = u"Byl nalezen již vygenerovaný soukromý klíč '"_s + KeyFile() +
                             u"' !\n\nPokud provedete přegenerování, je nutné všem spolupracujícím uzlům\n"
                             "poslat alespoň jeden přenosový soubor nebo navštívenku pomocí 'Export navštívenky' !"
                             "\n\nPřejete si jej přegenerovat ?"_s;
    struct Case
    {
        const char* name;
        bool dialogOk;
        bool answer;
        // Either SQL that is run before the command, or the word COMMIT, which makes the commit
        // fail instead of being run.
        QString breakage;
        bool ok;
        QStringList questions;
        QString messageContains;
        QString unreadable{}; // a read that fails
    };
    // The cancelled dialog expects no question although an answer is ready: the password is asked
    // for before the question about replacing the key.
    const Case cases[] = {
        {"password dialog cancelled", false, true, QString(), false, {}, QString()},
        {"no to the question", true, false, QString(), false, {question}, QString()},
        {"own node missing",
         true,
         true,
         u"DELETE FROM Uzle"_s,
         false,
         {question},
         u"Nepodařilo se najít vlastní uzel '"_s + kOwnGuid + u"' !"_s},
        // The commit's failure in the program's words first, the database's text behind them.
        {"commit refused", true, true, u"COMMIT"_s, false, {question}, ZyrLoadString(kStrDatabaseBusy)},
        {"own node unreadable", true, true, QString(), false, {question}, u"Chyba otevření Uzle: "_s, u"FROM Uzle"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have deleted the row, so each case starts from a new one with the
        // key OLD.
        Exec(u"DELETE FROM Uzle"_s);
        Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu, PubKeyUzlu) VALUES (1, '%1', 'Krajský úřad', 'OLD')"_s.arg(
            kOwnGuid));
        Product().m_messages = CRecordingMessages();
        Product().m_messages.m_answers = {c.answer};
        m_bDialogOk = c.dialogOk;
        std::optional<CDbFaultInjection> fault;
        if (c.breakage == u"COMMIT"_s)
            fault.emplace(c.breakage, u"40001"_s);
        else if (!c.breakage.isEmpty())
            Exec(c.breakage);
        if (!c.unreadable.isEmpty())
            fault.emplace(c.unreadable, u"42000"_s);
        CTrWizGenKey command(KeyFile());
        EXPECT_EQ(command.Execute(), c.ok);
        // The fault ends here, because StoredKey below reads from Uzle itself and needs an
        // undisturbed database.
        fault.reset();
        EXPECT_EQ(Product().m_messages.m_questions, c.questions);
        const QString shown = Product().m_messages.Texts().join(u'\n');
        // One failure, one message.
        EXPECT_LE(Product().m_messages.Texts().size(), 1) << shown.toStdString();
        if (c.messageContains.isEmpty())
            EXPECT_EQ(shown, QString());
        else
            EXPECT_TRUE(shown.contains(c.messageContains)) << shown.toStdString();
        EXPECT_EQ(KeyFileBytes(), "OLD KEY FILE"_ba);
        EXPECT_FALSE(QFile::exists(KeyFile() + u".new"_s));
        if (c.breakage != u"DELETE FROM Uzle"_s) {
            EXPECT_EQ(StoredKey(), u"OLD"_s);
        }
    }

    // The successful run comes last: it overwrites the marker file that the failing cases rely on.
    Exec(u"DELETE FROM Uzle"_s);
    Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu, PubKeyUzlu) VALUES (1, '%1', 'Krajský úřad', 'OLD')"_s.arg(
        kOwnGuid));
    Product().m_messages = CRecordingMessages();
    Product().m_messages.m_answers = {true};
    m_bDialogOk = true;
    CTrWizGenKey command(KeyFile());
    ASSERT_TRUE(command.Execute()) << Product().m_messages.Texts().join(u'\n').toStdString();
    // A missing file would pass this comparison too; the pair check that follows shows that a
    // readable new key is there.
    EXPECT_NE(KeyFileBytes(), "OLD KEY FILE"_ba);
    ExpectPairMatches(KeyFile(), StoredKey());
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrWizGenKeyTest);

} // namespace ZYR_UNITY_ID
} // namespace
