/*
 * Checks file signing and key fingerprints against the openssl command line, so that neither side
 * of the code is tested only against itself. The fixture writes a fresh encrypted private key and
 * a small transfer file for each test. Signer() and Checker() both point at that Data.xml, and the
 * signature file next to it, Data.sgn, is what passes between them. Signatures are compared in
 * both directions: made here and verified by openssl, then made by openssl and checked here. A
 * signature that does not match is answered with false, while missing or malformed input throws a
 * text that starts with the failing method's name.
 */
#include "exchange/crypto/ZyrSignFile.h"

#include "exchange/crypto/ZyrCryptFile.h"
#include "product/core/ZyrCryptFunction.h"
#include "product/core/testkit/OpenSslTool.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

const QString kPassword = u"heslo uzlu"_s;

// A node's key pair of the program's own and a transfer file to sign.
class ZyrSignFileTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test works with a missing key.
    // GenRSAKeyPair reports success as an empty text.
    void SetUp() override
    {
        ASSERT_EQ(CZyrCryptFunction::GenRSAKeyPair(1024, Path(u"privkey.txt"_s), kPassword, m_strKeyText), QString());
        // The bytes e8 ed are windows-1250 letters and not valid UTF-8, so a signature over
        // decoded and re-encoded text would not match the one openssl makes over the raw bytes.
        WriteBytes(Path(u"Data.xml"_s),
                   "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<nst>\xe8\xed\x73lo</nst>\n");
    }
    QString Path(const QString& name) const { return m_folder.filePath(name); }
    CZyrSignFile Signer(const QString& password = kPassword) const
    {
        CZyrSignFile signer;
        signer.SetFile(Path(u"Data.xml"_s));
        signer.SetPrivateKeyFile(Path(u"privkey.txt"_s));
        signer.SetPassword(password);
        return signer;
    }
    // Needs no private key or password. The signature name is left unset, so it follows from
    // Data.xml as it does for the signer.
    CZyrSignFile Checker(const QString& keyText) const
    {
        CZyrSignFile checker;
        checker.SetFile(Path(u"Data.xml"_s));
        checker.SetPublicKey(keyText);
        return checker;
    }

    QTemporaryDir m_folder;
    QString m_strKeyText;
};

TEST_F(ZyrSignFileTest, ASignatureMadeHereVerifiesWithOpensslAndReplacesTheExtension)
{
    CZyrSignFile signer = Signer();
    EXPECT_EQ(signer.GetSignFileName(), Path(u"Data.sgn"_s));
    signer.SignFile();
    const QByteArray first = ReadBytes(Path(u"Data.sgn"_s));
    // Signing again under the same name must overwrite: appending would leave 512 digits instead
    // of 256.
    signer.SignFile();
    const QByteArray hex = ReadBytes(Path(u"Data.sgn"_s));
    EXPECT_EQ(hex, first) << "PKCS #1 v1.5 signatures of one file are equal, the second replaced the first";
    // A 1024-bit key gives a signature of 128 bytes, which is 256 hex digits with no line end
    // after them.
    ASSERT_EQ(hex.size(), 256);
    EXPECT_EQ(hex, hex.toUpper());
    EXPECT_FALSE(QFileInfo::exists(Path(u"Data.xml.sgn"_s)));

    // openssl reads the raw signature and a DER key, so both texts are turned back into bytes
    // first.
    WriteBytes(Path(u"Data.sig"_s), QByteArray::fromHex(hex));
    WriteBytes(Path(u"node.pub.der"_s), CZyrCryptFunction::DecodeKeyText(m_strKeyText));
    const CToolRun verified = RunTool(u"openssl"_s, {"dgst", "-sha1", "-verify", Path(u"node.pub.der"_s), "-keyform",
                                                     "DER", "-signature", Path(u"Data.sig"_s), Path(u"Data.xml"_s)});
    EXPECT_EQ(verified.exitCode, 0) << verified.err.toStdString();
    EXPECT_EQ(verified.out.trimmed(), QByteArray("Verified OK"));
    EXPECT_TRUE(Checker(m_strKeyText).IsSignOK());

    CZyrSignFile named = Signer();
    named.SetSignFile(Path(u"jinde.podpis"_s));
    EXPECT_EQ(named.GetSignFileName(), Path(u"jinde.podpis"_s));
}

TEST_F(ZyrSignFileTest, AnOpensslSignatureIsCheckedAndAChangedByteIsFalse)
{
    const COpenSslKeyPair keys = MakeOpenSslKeyPair(m_folder.path(), u"peer"_s);
    const CToolRun signature =
        RunTool(u"openssl"_s, {"dgst", "-sha1", "-sign", keys.privateKeyFile, "-keyform", "DER", Path(u"Data.xml"_s)});
    ASSERT_EQ(signature.exitCode, 0) << signature.err.toStdString();
    // The signature file holds upper-case hex on one line. Without "-c 256" xxd would break the
    // plain dump every 30 bytes; trimmed() drops the final line end.
    const CToolRun hex = RunTool(u"xxd"_s, {"-p", "-u", "-c", "256"}, signature.out);
    WriteBytes(Path(u"Data.sgn"_s), hex.out.trimmed());
    const QString peerKey = NodeKeyText(keys.publicKey);
    EXPECT_TRUE(Checker(peerKey).IsSignOK());
    EXPECT_FALSE(Checker(m_strKeyText).IsSignOK()) << "another node's key";

    QByteArray changed = ReadBytes(Path(u"Data.xml"_s));
    // Flips the lowest bit of one byte, the "i" of "version" (0x69 becomes 0x68), so the length
    // stays the same and only the content differs.
    changed[10] = changed[10] ^ 1;
    WriteBytes(Path(u"Data.xml"_s), changed);
    EXPECT_FALSE(Checker(peerKey).IsSignOK());
}

TEST_F(ZyrSignFileTest, WhatCannotBeSignedOrCheckedFailsWithItsTrail)
{
    const QString signPrefix = u"[CZyrSignFile::SignFile()]:"_s;
    const QString checkPrefix = u"[CZyrSignFile::IsSignOK()]:"_s;
    struct Case
    {
        const char* title;
        std::function<void()> run;
        // Only the beginning is compared, because a message may go on with text of the library, as
        // for the missing signature file.
        QString start;
    };
    // The order matters little except for Data.sgn: the signing cases must fail without leaving
    // it, or the case of the missing signature file would find one.
    const std::vector<Case> cases = {
        {"a wrong password", [this] { Signer(u"heslo"_s).SignFile(); },
         signPrefix + u" (CryptoPP::Exception e)\nBylo chybně zadané heslo pro soukromý klíč !"_s},
        {"no file", [] { CZyrSignFile().SignFile(); },
         signPrefix + u"\nNebylo nastaveno jméno podpisovaného souboru !"_s},
        {"no password", [this] { Signer(QString()).SignFile(); },
         signPrefix + u"\nNebylo nastaveno heslo k privátnímu klíči !"_s},
        {"a missing signature file", [this] { Checker(m_strKeyText).IsSignOK(); },
         checkPrefix + u" (CryptoPP::Exception e)\n"_s},
        {"no public key", [this] { Checker(QString()).IsSignOK(); },
         checkPrefix + u"\nNebyl nastaven veřejný klíč pro kontrolu souboru na podpis !"_s},
        {"a cut key text",
         [this] {
             // Another name keeps Data.sgn absent for the check at the end. The 256 digits have
             // the length of a real signature, so the key text cut to 200 characters is what is
             // wrong here.
             WriteBytes(Path(u"jinde.sgn"_s), QByteArray(256, 'A'));
             CZyrSignFile checker = Checker(m_strKeyText.left(200));
             checker.SetSignFile(Path(u"jinde.sgn"_s));
             checker.IsSignOK();
         },
         checkPrefix + u"\nVeřejný klíč uzlu nemá předepsaný tvar !"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const QString error = ThrownText(c.run);
        EXPECT_TRUE(error.startsWith(c.start)) << error.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(Path(u"Data.sgn"_s)));
}

TEST_F(ZyrSignFileTest, FingerprintsAreTheMd5OfTheKeyAsOpensslComputesIt)
{
    WriteBytes(Path(u"node.pub.der"_s), CZyrCryptFunction::DecodeKeyText(m_strKeyText));
    // With -r the digest comes first on the line, before the file name, so the first 32 characters
    // are the 16 bytes of the MD5 in lower-case hex.
    const CToolRun digest = RunTool(u"openssl"_s, {"dgst", "-md5", "-r", Path(u"node.pub.der"_s)});
    const QString expected = QString::fromLatin1(digest.out.left(32)).toUpper();
    // NormalizeKeyText changes its argument in place, hence the copy. Both forms of the text must
    // give one fingerprint, since the hash is taken of the decoded key and not of its characters.
    QString normalized = m_strKeyText;
    CZyrCryptFunction::NormalizeKeyText(normalized);
    EXPECT_EQ(CZyrCryptFile::GenMD5HashFromBase64EncodedString(m_strKeyText, true), expected);
    EXPECT_EQ(CZyrCryptFile::GenMD5HashFromBase64EncodedString(normalized, true), expected);
    EXPECT_EQ(CZyrCryptFile::GenMD5Hash(ReadBytes(Path(u"node.pub.der"_s))), expected);
    try {
        // Reaching the next line means that nothing was thrown, which would otherwise pass
        // unnoticed.
        CZyrCryptFile::GenMD5HashFromBase64EncodedString(u"krátký"_s, true);
        ADD_FAILURE() << "a text of another form";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromStdString(e.what()),
                  u"[CZyrCryptFile::GenMD5HashFromBase64EncodedString()]:\nVeřejný klíč uzlu nemá předepsaný tvar !"_s);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
