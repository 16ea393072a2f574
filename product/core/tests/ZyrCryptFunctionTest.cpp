/*
 * Tests key generation, key texts, RSA blocks, fingerprints and password-protected key files,
 * using the openssl command line tool and Crypto++ as independent partners. Data made by one side
 * is read by the other, so an error made the same way in both directions of the program's own code
 * would still show. Public keys travel as a text of 219 characters that decodes to DER; private
 * keys lie in a hexadecimal file opened by a password. Each test works in a temporary folder of
 * its own.
 */
#include "product/core/ZyrCryptFunction.h"

#include "framework/platform/values/Cp1250.h"
#include "product/core/testkit/OpenSslTool.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <crypto++/default.h>
#include <crypto++/filters.h>
#include <crypto++/hex.h>
#include <filesystem>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class ZyrCryptFunctionTest : public ::testing::Test
{
protected:
    QString Path(const QString& name) const { return m_folder.filePath(name); }

    // A key pair of the program's own in the folder; its public key text.
    QString GenerateKeyPair(const QString& keyFile, const QString& password)
    {
        QString text;
        // An empty result means success; otherwise the function returns the error text, which the
        // failed comparison then prints.
        EXPECT_EQ(CZyrCryptFunction::GenRSAKeyPair(CZyrCryptFunction::kKeyBits, keyFile, password, text), QString());
        return text;
    }

    // googletest builds a new fixture object for each test, and QTemporaryDir removes its folder
    // when destroyed, so key files do not carry over.
    QTemporaryDir m_folder;
};

TEST_F(ZyrCryptFunctionTest, AGeneratedKeyPairIsAKeyFileOfTheUserAloneAndAKeyTextThatOpensslReads)
{
    const QString keyFile = Path(u"privkey.txt"_s);
    // The file exists beforehand, so the checks below also cover replacing an older key, including
    // the permissions of the result.
    WriteBytes(keyFile, "an older key");
    const QString text = GenerateKeyPair(keyFile, u"tajné heslo"_s);
    // Three lines of 72 Base64 characters, each with one end character: 3 * 73 = 219, with the
    // ends at 72, 145 and 218. The 160 bytes of DER need 54 groups of four, which is 216
    // characters including two padding signs.
    ASSERT_EQ(text.size(), 219);
    for (const int end : {72, 145, 218})
        EXPECT_EQ(text.at(end), u'_') << end;
    EXPECT_TRUE(QRegularExpression(u"^([A-Za-z0-9+/=]{72}_){3}$"_s).match(text).hasMatch()) << text.toStdString();
    const QByteArray keyText = ReadBytes(keyFile);
    EXPECT_TRUE(QRegularExpression(u"^[0-9A-F]+$"_s).match(QString::fromLatin1(keyText)).hasMatch());
    // Compared for equality, so an extra permission bit for group or others fails as well.
    EXPECT_EQ(std::filesystem::status(keyFile.toStdString()).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Has to come before pub.der is written into the same folder below.
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files), QStringList({u"privkey.txt"_s})) << "no temporary left";

    const QByteArray der = CZyrCryptFunction::DecodeKeyText(text);
    // The library's default public exponent 17 makes the key two bytes shorter than one with 65537.
    EXPECT_EQ(der.size(), 160);
    WriteBytes(Path(u"pub.der"_s), der);
    const CToolRun shown =
        RunTool(u"openssl"_s, {"pkey", "-pubin", "-inform", "DER", "-in", Path(u"pub.der"_s), "-noout", "-text"});
    EXPECT_EQ(shown.exitCode, 0) << shown.err.toStdString();
    EXPECT_TRUE(shown.out.contains("Public-Key: (1024 bit)")) << shown.out.toStdString();
    EXPECT_TRUE(shown.out.contains("Exponent: 17 (0x11)")) << shown.out.toStdString();
    // The private key opens with the password and belongs to the public key.
    const QByteArray privateKey = CZyrCryptFunction::ReadPrivateKeyFile(keyFile, u"tajné heslo"_s);
    // Encrypting with the public half and decrypting with the file's private half succeeds only if
    // the two belong together.
    const std::optional<QByteArray> plain =
        CZyrCryptFunction::RsaDecrypt(CZyrCryptFunction::RsaEncrypt(der, "klic"), privateKey);
    EXPECT_EQ(plain, QByteArray("klic"));

    // Starts with some text so that the clearing of the output on failure can be seen.
    QString refused = u"untouched"_s;
    // Another key size is refused with an error text, and no file is left behind.
    EXPECT_FALSE(CZyrCryptFunction::GenRSAKeyPair(2048, Path(u"other.txt"_s), u"heslo1"_s, refused).isEmpty());
    EXPECT_TRUE(refused.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Path(u"other.txt"_s)));
}

TEST_F(ZyrCryptFunctionTest, AKeyTextDecodesWhateverStandsAtItsLineEndsAndOtherLengthsAreRefused)
{
    const COpenSslKeyPair keys = MakeOpenSslKeyPair(m_folder.path(), u"node"_s);
    const QString stored = NodeKeyText(keys.publicKey);
    ASSERT_EQ(stored.size(), 219);
    struct Case
    {
        const char* title;
        QChar atEnds;
    };
    // The last case matters most: x is itself a Base64 character, so the decoder must drop the
    // line ends by position; filtering out foreign characters would keep it and shift the rest.
    for (const Case& c : {Case{"underscores", u'_'}, Case{"line feeds", u'\n'}, Case{"other characters", u'x'}}) {
        SCOPED_TRACE(c.title);
        QString text = stored;
        for (const int end : {72, 145, 218})
            text[end] = c.atEnds;
        EXPECT_EQ(CZyrCryptFunction::DecodeKeyText(text), keys.publicKey);
    }
    // One character short, one too long, and empty: 218, 220 and 0 instead of 219.
    for (const QString& wrong : {stored.left(218), stored + u'_', QString()}) {
        SCOPED_TRACE(wrong.size());
        QString normalized = wrong;
        EXPECT_FALSE(CZyrCryptFunction::NormalizeKeyText(normalized));
        // A refused text stays as it was, so a caller still holds the original.
        EXPECT_EQ(normalized, wrong);
        // Caught by hand instead of with EXPECT_THROW, because the message is compared too.
        try {
            CZyrCryptFunction::DecodeKeyText(wrong);
            ADD_FAILURE() << "decoded";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromStdString(e.what()), CZyrCryptFunction::kBadKeyText);
        }
    }
}

TEST_F(ZyrCryptFunctionTest, RsaBlocksAreOaepWithSha1AsOpensslWritesAndReadsThem)
{
    const COpenSslKeyPair keys = MakeOpenSslKeyPair(m_folder.path(), u"node"_s);
    const QStringList oaep = {"-pkeyopt", "rsa_padding_mode:oaep", "-pkeyopt", "rsa_oaep_md:sha1"};
    struct Case
    {
        const char* title;
        int length;
        int blocks;
    };
    // OAEP with SHA-1 takes 2 * 20 + 2 = 42 bytes of a 128-byte block, leaving 86 for data. So 200
    // bytes are split into 86 + 86 + 28 and give 384 bytes of cipher.
    for (const Case& c : {Case{"a key block", 64, 1}, Case{"the largest block", 86, 1}, Case{"three blocks", 200, 3}}) {
        SCOPED_TRACE(c.title);
        const QByteArray data = CZyrCryptFunction::GenerateRandomBytes(c.length);
        const QByteArray cipher = CZyrCryptFunction::RsaEncrypt(keys.publicKey, data);
        ASSERT_EQ(cipher.size(), 128 * c.blocks);
        QByteArray decrypted;
        // openssl decrypts a single RSA block per call, so the cipher is cut every 128 bytes and
        // the plain parts are joined in order.
        for (int block = 0; block < c.blocks; ++block) {
            WriteBytes(Path(u"block.bin"_s), cipher.mid(128 * block, 128));
            const CToolRun run = RunTool(u"openssl"_s, QStringList{"pkeyutl", "-decrypt", "-inkey", keys.privateKeyFile,
                                                                   "-keyform", "DER", "-in", Path(u"block.bin"_s)} +
                                                           oaep);
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
            decrypted += run.out;
        }
        EXPECT_EQ(decrypted, data);
    }
    const QByteArray secret = "32 random bytes and a key of AES";
    // The opposite direction: openssl encrypts, reading the secret from standard input as no input
    // file is named, and the program decrypts.
    const CToolRun encrypted = RunTool(
        u"openssl"_s,
        QStringList{"pkeyutl", "-encrypt", "-pubin", "-inkey", keys.publicKeyFile, "-keyform", "DER"} + oaep, secret);
    ASSERT_EQ(encrypted.exitCode, 0) << encrypted.err.toStdString();
    // Only the first block counts: the key area behind it is ignored.
    EXPECT_EQ(CZyrCryptFunction::RsaDecrypt(encrypted.out + QByteArray(896, '\0'), keys.privateKey), secret);
    // Encrypted for another key, or cut short: no valid encoding.
    const COpenSslKeyPair other = MakeOpenSslKeyPair(m_folder.path(), u"other"_s);
    // Undecryptable input is reported as an empty optional, not as an exception, so callers have
    // to test the result.
    EXPECT_EQ(CZyrCryptFunction::RsaDecrypt(encrypted.out, other.privateKey), std::nullopt);
    EXPECT_EQ(CZyrCryptFunction::RsaDecrypt(encrypted.out.left(127), keys.privateKey), std::nullopt);
    // A block beyond the key's modulus, as one made for a larger key may be.
    EXPECT_EQ(CZyrCryptFunction::RsaDecrypt(QByteArray(128, '\xff'), keys.privateKey), std::nullopt);
}

TEST_F(ZyrCryptFunctionTest, TheFingerprintIsTheMd5OfTheKeysDerForTheStoredAndTheNormalisedText)
{
    const COpenSslKeyPair keys = MakeOpenSslKeyPair(m_folder.path(), u"node"_s);
    const CToolRun digest = RunTool(u"openssl"_s, {"dgst", "-md5", "-r", keys.publicKeyFile});
    ASSERT_EQ(digest.exitCode, 0) << digest.err.toStdString();
    // With -r the digest comes first on the line, so the first 32 characters are the MD5 in
    // hexadecimal; openssl writes it in lower case, the program in upper case.
    const QString expected = QString::fromLatin1(digest.out.left(32)).toUpper();
    const QString stored = NodeKeyText(keys.publicKey);
    QString normalized = stored;
    ASSERT_TRUE(CZyrCryptFunction::NormalizeKeyText(normalized));
    EXPECT_EQ(CZyrCryptFunction::KeyFingerprint(stored, true), expected);
    EXPECT_EQ(CZyrCryptFunction::KeyFingerprint(normalized, true), expected);
    // The flag goes with the form of the text: true for a key text with its line ends, false for
    // plain Base64 without them. The same key gives the same fingerprint either way.
    EXPECT_EQ(CZyrCryptFunction::KeyFingerprint(QString::fromLatin1(keys.publicKey.toBase64()), false), expected);
    EXPECT_EQ(CZyrCryptFunction::Md5Hex(keys.publicKey), expected);
}

TEST_F(ZyrCryptFunctionTest, AWrongPasswordIsNamedAndALegacyKeyFileOpensWithItsWindows1250Password)
{
    const QString keyFile = Path(u"privkey.txt"_s);
    GenerateKeyPair(keyFile, u"správné heslo"_s);
    try {
        // Differs from the right password only in its accents, so the accents must count when the
        // key is derived.
        CZyrCryptFunction::ReadPrivateKeyFile(keyFile, u"spravne heslo"_s);
        ADD_FAILURE() << "opened";
    } catch (const CryptoPP::Exception& e) {
        EXPECT_EQ(CZyrCryptFunction::LibraryErrorText(e), u"Bylo chybně zadané heslo pro soukromý klíč !"_s);
    }
    // A key file of an older installation: the legacy form, the password's Windows-1250 bytes.
    const QByteArray privateKey = CZyrCryptFunction::ReadPrivateKeyFile(keyFile, u"správné heslo"_s);
    const QByteArray password = Cp1250::Encode(u"žluťoučký kůň"_s);
    std::string legacy;
    // The argument true pumps the whole input through during construction, so legacy is complete
    // once the statement ends. Each filter owns the one attached to it and deletes it, hence no
    // delete for the objects made with new.
    CryptoPP::StringSource(privateKey.toStdString(), true,
                           new CryptoPP::LegacyEncryptorWithMAC(
                               reinterpret_cast<const CryptoPP::byte*>(password.data()), size_t(password.size()),
                               new CryptoPP::HexEncoder(new CryptoPP::StringSink(legacy))));
    WriteBytes(Path(u"legacy.txt"_s), QByteArray::fromStdString(legacy));
    // The caller passes the password as ordinary text and does not say which form the file has;
    // reading must cope with both.
    EXPECT_EQ(CZyrCryptFunction::ReadPrivateKeyFile(Path(u"legacy.txt"_s), u"žluťoučký kůň"_s), privateKey);
    EXPECT_THROW(CZyrCryptFunction::ReadPrivateKeyFile(Path(u"legacy.txt"_s), u"zlutoucky kun"_s),
                 CryptoPP::DataDecryptorErr);
}

} // namespace ZYR_UNITY_ID
} // namespace
