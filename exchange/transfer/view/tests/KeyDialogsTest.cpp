/*
 * Runs the fingerprint dialog, the node form that opens it and the password dialog against a test
 * database. RSA key pairs are generated in the fixture's temporary folder; a public key goes into
 * a node's row or into the settings, and the text in the dialog is then compared with a Qt hash or
 * with the result of deciphering it again. The message boxes collected in m_boxes are part of each
 * check, so a success must also be a silent one.
 */
#include "exchange/nodes/view/UzleForm.h"
#include "exchange/transfer/view/HashViewDialog.h"
#include "exchange/transfer/view/PswSecDialog.h"
#include "exchange/view/ExchangeControlIds.h"
#include "exchange/view/ExchangeModule.h"
#include "framework/platform/tests/support/CaseObject.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "product/core/QelPasswordCipher.h"
#include "product/core/QelRsUzle.h"
#include "product/core/ZyrCryptFunction.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A public key text as a node stores it, and its MD5 over the DER bytes computed apart from the program.
struct CNodeKey
{
    // May contain '_' characters, which are not part of the Base64 and are dropped before
    // decoding.
    QString text;
    QString md5;
};

// Leaves the private key as a file in the folder and returns the public one. The expected MD5 is
// taken with Qt over the decoded bytes, not over the stored text.
CNodeKey MakeKey(const QTemporaryDir& folder, const QString& name)
{
    CNodeKey key;
    const QString error = CZyrCryptFunction::GenRSAKeyPair(1024, folder.filePath(name), u"12345678"_s, key.text);
    // EXPECT rather than ASSERT, because the fatal macros return without a value and cannot stand
    // in a function that returns a key.
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    // The removal works on a copy: remove() changes its string in place, and key.text must reach
    // the database with its '_' intact.
    const QByteArray der = QByteArray::fromBase64(QString(key.text).remove(u'_').toLatin1());
    // The 16 bytes of the hash become 32 hexadecimal digits in upper case; the comparison with the
    // dialog is case-sensitive.
    key.md5 = QString::fromLatin1(QCryptographicHash::hash(der, QCryptographicHash::Md5).toHex().toUpper());
    return key;
}

class KeyDialogsTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A skip or a fatal failure in the base only ends the base's SetUp, so it has to be asked
        // for here before the module is registered.
        if (IsSkipped() || HasFatalFailure())
            return;
        QelRegisterExchangeModule();
    }
    // An empty text is stored as NULL, not as an empty string; this is how a test gives a node no
    // key.
    void SetKey(long node, const QString& text)
    {
        Exec(u"UPDATE Uzle SET PubKeyUzlu = %1 WHERE nUzlu = %2"_s.arg(
            text.isEmpty() ? u"NULL"_s : u"'"_s + text + u"'"_s, QString::number(node)));
    }
    static QString Shown(const QWidget& dialog, int id)
    {
        const auto* edit = qobject_cast<const QPlainTextEdit*>(ZyrFindControl(&dialog, id));
        // The placeholder keeps an absent control apart from an edit that is there but empty,
        // which some cases expect.
        return edit ? edit->toPlainText() : u"<no edit>"_s;
    }
    // Saves a picture of the dialog only when the environment names a folder; otherwise it does
    // nothing.
    static void Grab(QWidget& dialog, const QString& name)
    {
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            dialog.grab().save(folder + u'/' + name + u".png"_s);
    }

    // Holds the generated key files; the folder is deleted together with the fixture, so every
    // test has its own.
    QTemporaryDir m_keys;
};

TEST_P(KeyDialogsTest, TheFingerprintIsTheMd5OfTheNodesKeyOrSaysTheNodeHasNone)
{
    const CNodeKey own = MakeKey(m_keys, u"own.txt"_s);
    SetKey(m_nOwnNode, own.text);
    SetKey(m_nOtherNode, QString());
    struct Case
    {
        const char* name;
        long node;
        QString shown;
    };
    // Node 0 stands for the own node. A row whose key is NULL gives the dialog's own message,
    // while a number with no row at all gives an empty edit.
    const Case cases[] = {
        {"own node by default", 0, own.md5},
        {"a node without a key", m_nOtherNode, CHashViewDialog::kNoPublicKey},
        {"a key without a row", 987654, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CHashViewDialog dialog;
        dialog.SetNode(c.node);
        dialog.show();
        EXPECT_EQ(Shown(dialog, kFingerprintEdit), c.shown);
        if (c.node == 0)
            Grab(dialog, u"8192"_s);
    }
    // Makes sure that the expected value is a full fingerprint, so that the first case cannot pass
    // by comparing two empty strings.
    EXPECT_EQ(own.md5.size(), 32);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();

    // The same key text stored for another node gives the same fingerprint there.
    SetKey(m_nOtherNode, own.text);
    CHashViewDialog other;
    other.SetNode(m_nOtherNode);
    other.show();
    EXPECT_EQ(Shown(other, kFingerprintEdit), own.md5);
}

TEST_P(KeyDialogsTest, TheNodeFormsButtonShowsTheFingerprintOfTheNodeShown)
{
    const CNodeKey key = MakeKey(m_keys, u"other.txt"_s);
    SetKey(m_nOtherNode, key.text);
    auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kFormFrame));
    CZyrParamCreate request;
    // Narrows the form to the other node, whose key is the only one this test sets.
    request.m_strFilter = u"Uzle.nUzlu = "_s + QString::number(m_nOtherNode);
    CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request, 1472));
    auto* form = new CUzleForm;
    frame->show();
    ASSERT_TRUE(document->OpenFormView(form, frame.get(), std::make_unique<CQelRsUzle>()));
    QApplication::processEvents();
    QString shown = u"<no dialog>"_s;
    // Queued before the click, because the dialog runs its own event loop inside click(): the
    // timer fires there, reads the edit and closes the dialog. If no such dialog is active, the
    // text stays "<no dialog>" and the comparison below fails.
    QTimer::singleShot(0, CaseObject(), [&shown] {
        if (auto* dialog = dynamic_cast<CHashViewDialog*>(QApplication::activeModalWidget())) {
            shown = Shown(*dialog, kFingerprintEdit);
            dialog->accept();
        }
    });
    auto* button = qobject_cast<QPushButton*>(ZyrFindControl(form, kShowFingerprint));
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(shown, key.md5);
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
}

TEST_P(KeyDialogsTest, APasswordIsEncipheredSoThatTheProgramDeciphersItAndAnEmptyOneIsRefused)
{
    // The installation's key material in the settings, as an administrator sets it up.
    QString publicKey;
    ASSERT_TRUE(
        CZyrCryptFunction::GenRSAKeyPair(1024, m_keys.filePath(u"pwd.txt"_s), u"12345678"_s, publicKey).isEmpty());
    QFile privateKey(m_keys.filePath(u"pwd.txt"_s));
    ASSERT_TRUE(privateKey.open(QIODevice::ReadOnly));
    QFile settings(SettingsPath());
    ASSERT_TRUE(settings.open(QIODevice::Append));
    // The public key is written without its '_', and the passphrase has to be the one the pair was
    // generated with.
    settings.write("PwdPublicKey=" + publicKey.remove(u'_').toLatin1() + "\r\nPwdPrivateKey=" + privateKey.readAll() +
                   "\r\nPwdKeyPassphrase=12345678\r\n");
    // Closing flushes the buffered lines to the disk before the cipher is built from the settings.
    settings.close();
    // Deciphers what the dialog produces, so the test checks a round trip instead of a fixed
    // enciphered text.
    const CQelPasswordCipher cipher = CQelPasswordCipher::FromSettings(*Product().GetCore());

    struct Case
    {
        const char* name;
        QString typed;
        QString refusal;
    };
    // The last text has 30 characters with its spaces but 42 bytes in UTF-8, so it also shows that
    // accented letters survive the round trip.
    const Case cases[] = {
        {"empty", QString(), u"Zadávaná hodnota musí být rovna nebo větší než \"1\" !"_s},
        {"one letter", u"x"_s, QString()},
        {"thirty Czech letters", u"Žluťoučký kůň úpěl ďábelské ód"_s, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the refusal of the empty password would still be in the list when the next
        // case expects none.
        m_boxes.m_texts.clear();
        CPswSecDialog dialog;
        dialog.show();
        auto* password = qobject_cast<QLineEdit*>(ZyrFindControl(&dialog, kPasswordEditPswSec));
        ASSERT_NE(password, nullptr);
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        password->setText(c.typed);
        qobject_cast<QPushButton*>(ZyrFindControl(&dialog, kEncipherButton))->click();
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
        const QString enciphered = Shown(dialog, kEncipheredEdit);
        EXPECT_EQ(enciphered, dialog.GetEnciphered());
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(m_boxes.m_texts, QStringList{c.refusal});
            EXPECT_EQ(enciphered, QString());
            continue;
        }
        EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
        ASSERT_LE(c.typed.size(), CPswSecDialog::kMaxLength);
        EXPECT_EQ(cipher.DecryptPassword(enciphered), c.typed);
        if (c.typed.size() == CPswSecDialog::kMaxLength)
            Grab(dialog, u"8731"_s);
    }
}

// No key lines are added to the settings here, unlike in the test above, so enciphering has
// nothing to work with.
TEST_P(KeyDialogsTest, WithoutKeySettingsTheEncipherDialogSaysWhyAndShowsNothing)
{
    CPswSecDialog dialog;
    dialog.show();
    qobject_cast<QLineEdit*>(ZyrFindControl(&dialog, kPasswordEditPswSec))->setText(u"heslo"_s);
    qobject_cast<QPushButton*>(ZyrFindControl(&dialog, kEncipherButton))->click();
    // Fatal, since the next line indexes the list. Only the start of the text is compared; the
    // reason after it is left open.
    ASSERT_EQ(m_boxes.m_texts.size(), 1);
    EXPECT_TRUE(m_boxes.m_texts[0].startsWith(u"[CPswSecDialog::OnSifra()]:\n"_s)) << m_boxes.m_texts[0].toStdString();
    EXPECT_EQ(Shown(dialog, kEncipheredEdit), QString());
}

// Supplies the database parameter that every TEST_P above runs with.
ZYR_INSTANTIATE_DATABASE_TESTS(KeyDialogsTest);

} // namespace ZYR_UNITY_ID
} // namespace
