#include "exchange/crypto/ZyrNstFile.h"

#include "exchange/crypto/ZyrCryptFile.h"
#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/platform/FileFaultInjection.h"
#include "framework/platform/values/Cp1250.h"
#include "framework/util/ZyrFolders.h"
#include "framework/util/ZyrProgressCallback.h"
#include "product/core/ZyrCryptFunction.h"
#include "product/core/testkit/OpenSslTool.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

const QString kPassword = u"heslo příjemce"_s;
const QStringList kOaep = {"-pkeyopt", "rsa_padding_mode:oaep", "-pkeyopt", "rsa_oaep_md:sha1"};

// A progress window that asks to cancel at the step the test names (0: never).
class CProgressProbe : public CZyrProgressCallback
{
public:
    explicit CProgressProbe(int cancelAt = 0) : m_nCancelAt(cancelAt) {}
    void SetRange(int, int upper) override { m_nUpper = upper; }
    void SetStep(int) override {}
    int SetPos(int pos) override { return std::exchange(m_nPos, pos); }
    int StepIt() override
    {
        ++m_nSteps;
        return m_nPos++;
    }
    void SetText(const QString& text) override { m_strText = text; }
    bool TakeCancel() override { return m_nCancelAt != 0 && m_nSteps >= m_nCancelAt; }
    void SetCancelShown(bool) override {}

    int m_nCancelAt;
    int m_nUpper = 0;
    int m_nPos = 0;
    int m_nSteps = 0;
    QString m_strText;
};

// The sending node with a key pair of the program's own, the receiving node with one that
// openssl made (its key file in the program's form), and a transfer file of some size.
class ZyrNstFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(CZyrCryptFunction::GenRSAKeyPair(1024, Path(u"sender.txt"_s), u"heslo odesílatele"_s, m_strSenderKey),
                  QString());
        m_receiver = MakeOpenSslKeyPair(m_folder.path(), u"receiver"_s);
        WriteNodeKeyFile(Path(u"privkey.txt"_s), m_receiver.privateKey, kPassword);
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<nst><nstheader><gdavky>B-1</gdavky>"
                         "</nstheader><nstdata>";
        for (int row = 0; row < 400; ++row)
            xml += "<Row><NazUzlu>" + Cp1250::Encode(u"Uzel č. %1 – Šumperk"_s.arg(row)) + "</NazUzlu></Row>\n";
        m_xml = xml + "</nstdata></nst>\n";
        WriteBytes(Path(u"Data.xml"_s), m_xml);
    }
    QString Path(const QString& name) const { return m_folder.filePath(name); }
    QStringList Files() const { return QDir(m_folder.path()).entryList(QDir::Files, QDir::Name); }
    CToolRun Shell(const QString& script) const
    {
        return RunTool(u"sh"_s, {"-c", "cd '" + m_folder.path() + "' && " + script});
    }

    CZyrTransferHeader Values() const
    {
        CZyrTransferHeader values;
        values.nodeGuid = u"11111111-2222-3333-4444-555555555555"_s;
        values.profileGuid = u"66666666-7777-8888-9999-AAAAAAAAAAAA"_s;
        values.profileCaption = QString(300, u'ř');
        values.nodeName = u"Krajský úřad Olomouc"_s;
        values.nodeEmail = u"uzel@example.org"_s;
        values.batchNote = u"Dávka č. 7"_s;
        values.databaseName = u"QELZYR"_s;
        values.databaseVersion = u"8.30"_s;
        values.publicKey = m_strSenderKey;
        values.batchGuid = u"not the envelope's"_s;
        values.batchTime = u"1.1.2000 0:00:00"_s;
        return values;
    }

    // Packs Data.xml into Data.nst.
    void Pack(bool encrypt, bool sign, CZyrProgressCallback* progress = nullptr)
    {
        CZyrNstFile nst;
        nst.SetXmlFile(Path(u"Data.xml"_s));
        nst.SetNstFile(Path(u"Data.nst"_s));
        nst.SetHeaderFromExport(Values(), encrypt, sign);
        nst.SetSign(sign, Path(u"sender.txt"_s), u"heslo odesílatele"_s);
        nst.SetCrypt(encrypt, NodeKeyText(m_receiver.publicKey));
        nst.SetProgress(progress);
        nst.XmlToNst();
    }
    CZyrNstFile Unpacker(bool decrypt, const QString& password = kPassword) const
    {
        CZyrNstFile nst;
        nst.SetNstFile(Path(u"Data.nst"_s));
        nst.SetXmlFile(Path(u"Out.xml"_s));
        nst.SetDecrypt(decrypt, Path(u"privkey.txt"_s), password);
        nst.SetCheckSign(true, m_strSenderKey);
        return nst;
    }

    QTemporaryDir m_folder;
    QString m_strSenderKey;
    COpenSslKeyPair m_receiver;
    QByteArray m_xml;
};

TEST_F(ZyrNstFileTest, EveryFlagCombinationWritesTheHeaderAndABodyThatTheToolsRead)
{
    struct Case
    {
        bool encrypt;
        bool sign;
        QString text;
    };
    const std::vector<Case> cases = {
        {false, false, u"Probíhá komprimace ..."_s},
        {false, true, u"Probíhá komprimace a podpis ..."_s},
        {true, false, u"Probíhá komprimace a šifrování ..."_s},
        {true, true, u"Probíhá komprimace, šifrování a podpis ..."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        WriteBytes(Path(u"Data.key"_s), "a stale companion");
        CProgressProbe progress;
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        Pack(c.encrypt, c.sign, &progress);
        EXPECT_EQ(progress.m_strText, c.text);
        EXPECT_GT(progress.m_nSteps, 0);
        EXPECT_FALSE(QFileInfo::exists(Path(u"Data.key"_s)));
        const QByteArray file = ReadBytes(Path(u"Data.nst"_s));
        ASSERT_GT(file.size(), CZyrNstFile::kHeaderSize);
        const char* header = file.constData();
        auto number = [&](int offset) { return qFromLittleEndian<quint32>(header + offset); };
        auto text = [&](int offset, int width) {
            const QByteArray field = file.mid(offset, width);
            EXPECT_TRUE(field.contains('\0')) << offset;
            return Cp1250::Decode(field.left(field.indexOf('\0')));
        };
        EXPECT_EQ(qFromLittleEndian<quint16>(header), 2734);
        EXPECT_EQ(file.mid(2, 5), QByteArray("NST\x01\x01"));
        EXPECT_EQ(number(7), 0u);
        EXPECT_EQ(number(11), 1u);
        EXPECT_EQ(number(15), c.encrypt ? 1u : 0u);
        EXPECT_EQ(number(19), c.sign ? 1u : 0u);
        const QString guid = text(1175, 37);
        EXPECT_EQ(guid.size(), 36);
        EXPECT_NE(guid, Values().batchGuid);
        EXPECT_EQ(text(1212, 37), Values().nodeGuid);
        EXPECT_EQ(text(1249, 37), Values().profileGuid);
        EXPECT_EQ(text(1286, 251), QString(250, u'ř')) << "cut so that the NUL fits";
        EXPECT_EQ(text(1537, 251), Values().nodeName);
        EXPECT_EQ(text(1788, 251), Values().nodeEmail);
        const QDateTime packed = QDateTime::fromString(text(2039, 21), u"dd.MM.yyyy HH:mm:ss"_s);
        EXPECT_TRUE(packed >= before && packed <= QDateTime::currentDateTime()) << text(2039, 21).toStdString();
        EXPECT_EQ(text(2060, 256), Values().batchNote);
        EXPECT_EQ(text(2316, 81), Values().databaseName);
        EXPECT_EQ(text(2397, 81), Values().databaseVersion);
        EXPECT_EQ(text(2478, 256), m_strSenderKey);
        EXPECT_EQ(file.mid(151, 896), QByteArray(896, '\0'));
        EXPECT_EQ(file.mid(23, 128) == QByteArray(128, '\0'), !c.encrypt);
        EXPECT_EQ(file.mid(1047, 128) == QByteArray(128, '\0'), !c.sign);

        if (c.sign) {
            WriteBytes(Path(u"sig.bin"_s), file.mid(1047, 128));
            WriteBytes(Path(u"sender.pub.der"_s), CZyrCryptFunction::DecodeKeyText(m_strSenderKey));
            const CToolRun verified =
                Shell(u"openssl dgst -sha1 -verify sender.pub.der -keyform DER -signature sig.bin Data.xml"_s);
            EXPECT_EQ(verified.out.trimmed(), QByteArray("Verified OK")) << verified.err.toStdString();
        }
        QByteArray body;
        if (c.encrypt) {
            WriteBytes(Path(u"keyblock.bin"_s), file.mid(23, 128));
            const CToolRun block =
                RunTool(u"openssl"_s, QStringList{"pkeyutl", "-decrypt", "-inkey", m_receiver.privateKeyFile,
                                                  "-keyform", "DER", "-in", Path(u"keyblock.bin"_s)} +
                                          kOaep);
            ASSERT_EQ(block.out.size(), 64) << block.err.toStdString();
            const CToolRun plain =
                Shell(u"dd if=Data.nst bs=2734 skip=1 2>/dev/null | openssl enc -d -aes-256-cbc -K %1 -iv %2 | "
                      "gzip -dc"_s.arg(QString::fromLatin1(block.out.mid(32, 32).toHex()),
                                       QString::fromLatin1(block.out.left(16).toHex())));
            body = plain.out;
        } else {
            EXPECT_EQ(file.mid(2734, 2), QByteArray("\x1f\x8b")) << "the gzip magic";
            body = Shell(u"dd if=Data.nst bs=2734 skip=1 2>/dev/null | gzip -dc"_s).out;
        }
        EXPECT_EQ(body, m_xml);

        CZyrNstFile unpacked = Unpacker(c.encrypt);
        unpacked.SetCheckSign(c.sign, m_strSenderKey);
        unpacked.NstToXml();
        EXPECT_EQ(ReadBytes(Path(u"Out.xml"_s)), m_xml);
        EXPECT_TRUE(unpacked.CheckSign()) << "true also when checking is off";
        QFile::remove(Path(u"Out.xml"_s));
    }
}

TEST_F(ZyrNstFileTest, AnEnvelopeAndAnEncryptedFileMadeByTheToolsAreRead)
{
    const COpenSslKeyPair sender = MakeOpenSslKeyPair(m_folder.path(), u"peer"_s);
    const QByteArray block = CZyrCryptFunction::GenerateRandomBytes(64);
    WriteBytes(Path(u"block.bin"_s), block);
    const QString aes = u"-K %1 -iv %2"_s.arg(QString::fromLatin1(block.mid(32, 32).toHex()),
                                              QString::fromLatin1(block.left(16).toHex()));
    const CToolRun made =
        Shell(u"openssl pkeyutl -encrypt -pubin -inkey receiver.pub.der -keyform DER %1 -in block.bin -out key.bin && "
              "openssl dgst -sha1 -sign peer.der -keyform DER -out sig.bin Data.xml && "
              "{ printf '\\256\\012NST\\001\\001\\000\\000\\000\\000\\001\\000\\000\\000\\001\\000\\000\\000\\001\\000"
              "\\000\\000'; cat key.bin; head -c 896 /dev/zero; cat sig.bin; head -c 1559 /dev/zero; "
              "gzip -6 -n -c Data.xml | openssl enc -aes-256-cbc %2; } > Data.nst"_s.arg(kOaep.join(u' '), aes));
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    CZyrNstFile nst = Unpacker(true);
    nst.SetCheckSign(true, NodeKeyText(sender.publicKey));
    nst.NstToXml();
    EXPECT_EQ(ReadBytes(Path(u"Out.xml"_s)), m_xml);
    EXPECT_TRUE(nst.CheckSign());
    nst.SetCheckSign(true, m_strSenderKey);
    EXPECT_FALSE(nst.CheckSign()) << "another node's key";

    // A plain XML file encrypted by openssl with its ".key".
    ASSERT_EQ(Shell(u"openssl enc -aes-256-cbc %1 -in Data.xml -out Plain.xml && xxd -p -u -c 256 key.bin | tr -d "
                    "'\\n' > Plain.key"_s.arg(aes))
                  .exitCode,
              0);
    CZyrCryptFile decrypt;
    decrypt.SetSourceFile(Path(u"Plain.xml"_s));
    decrypt.SetTargetFile(Path(u"Decrypted.xml"_s));
    decrypt.SetPrivateKeyFile(Path(u"privkey.txt"_s));
    decrypt.SetPassword(kPassword);
    decrypt.DecryptFile();
    EXPECT_EQ(ReadBytes(Path(u"Decrypted.xml"_s)), m_xml);

    // And the reverse: with a progress window the text ends in the blanks up to whole blocks.
    WriteBytes(Path(u"Small.xml"_s), QByteArray(32, 'x'));
    struct Case
    {
        const char* title;
        QString source;
        bool progress;
        QByteArray plain;
    };
    for (const Case& c : {Case{"without a window", u"Data.xml"_s, false, m_xml},
                          Case{"with a window", u"Small.xml"_s, true, QByteArray(32, 'x') + QByteArray(16, ' ')}}) {
        SCOPED_TRACE(c.title);
        CProgressProbe progress;
        CZyrCryptFile crypt;
        crypt.SetSourceFile(Path(c.source));
        crypt.SetTargetFile(Path(u"Sent.xml"_s));
        crypt.SetPublicKey(NodeKeyText(m_receiver.publicKey));
        crypt.SetProgress(c.progress ? &progress : nullptr);
        crypt.CryptFile();
        EXPECT_EQ(ReadBytes(Path(c.source)).size(), c.progress ? 32 : m_xml.size()) << "the source stays";
        const QByteArray keyText = ReadBytes(Path(u"Sent.key"_s));
        EXPECT_EQ(keyText.size(), 256);
        EXPECT_EQ(keyText, keyText.toUpper());
        WriteBytes(Path(u"sent.bin"_s), QByteArray::fromHex(keyText));
        const CToolRun opened =
            RunTool(u"openssl"_s, QStringList{"pkeyutl", "-decrypt", "-inkey", m_receiver.privateKeyFile, "-keyform",
                                              "DER", "-in", Path(u"sent.bin"_s)} +
                                      kOaep);
        ASSERT_EQ(opened.out.size(), 64) << opened.err.toStdString();
        const CToolRun plain = Shell(u"openssl enc -d -aes-256-cbc -K %1 -iv %2 -in Sent.xml"_s.arg(
            QString::fromLatin1(opened.out.mid(32, 32).toHex()), QString::fromLatin1(opened.out.left(16).toHex())));
        EXPECT_EQ(plain.out, c.plain);
    }
}

TEST_F(ZyrNstFileTest, EachFailureEndsWithItsMessageAndLeavesNoFileBehind)
{
    Pack(true, true);
    const QByteArray good = ReadBytes(Path(u"Data.nst"_s));
    QTemporaryDir settings;
    WriteBytes(settings.filePath(u"QelZyr.INI"_s), "[Transfer]\nMaxXmlMB=1\nMaxXmlRatio=1000000\n");
    WriteBytes(settings.filePath(u"Ratio.INI"_s), "[Transfer]\nMaxXmlRatio=10\n");
    // A small envelope of an XML that packs to far less than a tenth of its size.
    const auto packed = [this](qsizetype bytes) {
        WriteBytes(Path(u"Big.xml"_s), QByteArray(bytes, 'x'));
        CZyrNstFile big;
        big.SetXmlFile(Path(u"Big.xml"_s));
        big.SetNstFile(Path(u"Data.nst"_s));
        big.SetHeaderFromExport(Values(), false, false);
        big.XmlToNst();
        QFile::remove(Path(u"Big.xml"_s));
        return ReadBytes(Path(u"Data.nst"_s));
    };
    const QString unpackPrefix = u"[CZyrNstFile::NstToXml()]:"_s;
    const QString library = u" (CryptoPP::Exception e)\n"_s;
    struct Case
    {
        const char* title;
        std::function<QByteArray()> envelope;
        std::function<void()> run;
        QString message;
    };
    const std::vector<Case> cases = {
        {"a wrong password", [&] { return good; }, [this] { Unpacker(true, u"heslo"_s).NstToXml(); },
         unpackPrefix + library + u"Bylo chybně zadané heslo pro soukromý klíč !"_s},
        {"a file for another node",
         [&] {
             QByteArray other = good;
             const QByteArray foreign = CZyrCryptFunction::RsaEncrypt(CZyrCryptFunction::DecodeKeyText(m_strSenderKey),
                                                                      CZyrCryptFunction::GenerateRandomBytes(64));
             other.replace(23, 128, foreign);
             return other;
         },
         [this] { Unpacker(true).NstToXml(); }, unpackPrefix + u"\nKlíč symetrické šifry je poškozen !"_s},
        // Beyond the receiver's modulus the private-key operation itself fails: the same message.
        {"a key block beyond the key",
         [&] {
             QByteArray other = good;
             other.replace(23, 128, QByteArray(128, '\xff'));
             return other;
         },
         [this] { Unpacker(true).NstToXml(); }, unpackPrefix + u"\nKlíč symetrické šifry je poškozen !"_s},
        {"a short file", [&] { return good.left(2733); }, [this] { Unpacker(true).NstToXml(); },
         unpackPrefix +
             u"\n[CZyrNstFile::ReadNSTEnvelope()]:\nNepodařilo se přečíst soubor '%1' !"_s.arg(Path(u"Data.nst"_s))},
        {"offset 7 is not zero",
         [&] {
             QByteArray marked = good;
             marked[8] = 1;
             return marked;
         },
         [this] { Unpacker(true).NstToXml(); },
         unpackPrefix + u"\n[CZyrNstFile::ReadNSTEnvelope()]:\nSoubor '%1' není nst soubor pro QELZYR !"_s.arg(
                            Path(u"Data.nst"_s))},
        {"a body cut in half", [&] { return good.left(2734 + (good.size() - 2734) / 2); },
         [this] { Unpacker(true).NstToXml(); }, unpackPrefix + library},
        {"an XML beyond the limit", [&] { return packed(1024 * 1024 + 1); },
         [&] {
             CTestDataApp app(settings.filePath(u"QelZyr.INI"_s));
             Unpacker(false).NstToXml();
         },
         unpackPrefix + u"\nSoubor '%1' je po rozbalení větší než povolených 1 MB !"_s.arg(Path(u"Data.nst"_s))},
        {"an XML beyond the limit into the program's temporary file, named by the envelope",
         [&] { return packed(1024 * 1024 + 1); },
         [&] {
             CTestDataApp app(settings.filePath(u"QelZyr.INI"_s));
             CZyrNstFile nst = Unpacker(false);
             const QString temporary = GetTempFileName();
             nst.SetXmlFile(temporary);
             const auto removed = qScopeGuard([&] { QFile::remove(temporary); });
             nst.NstToXml();
         },
         unpackPrefix + u"\nSoubor '%1' je po rozbalení větší než povolených 1 MB !"_s.arg(Path(u"Data.nst"_s))},
        {"a full disk under the program's temporary file, named by the envelope", [&] { return good; },
         [&] {
             CZyrNstFile nst = Unpacker(true);
             const QString temporary = GetTempFileName();
             nst.SetXmlFile(temporary);
             const auto removed = qScopeGuard([&] { QFile::remove(temporary); });
             CFileFaultInjection full(QFileInfo(temporary).fileName());
             nst.NstToXml();
         },
         unpackPrefix + u"\nNa disku není dost místa pro soubor '%1' !"_s.arg(Path(u"Data.nst"_s))},
        {"an XML beyond the ratio to its envelope", [&] { return packed(64 * 1024); },
         [&] {
             CTestDataApp app(settings.filePath(u"Ratio.INI"_s));
             Unpacker(false).NstToXml();
         },
         unpackPrefix +
             u"\nSoubor '%1' je po rozbalení více než 10krát větší než před ním !"_s.arg(Path(u"Data.nst"_s))},
        {"a cancel at the first step of packing", [&] { return good; },
         [this] {
             QFile::remove(Path(u"Data.nst"_s));
             CProgressProbe cancel(1);
             const auto noTarget = qScopeGuard([this] { EXPECT_FALSE(QFileInfo::exists(Path(u"Data.nst"_s))); });
             Pack(true, true, &cancel);
         },
         u"Přenos byl přerušen uživatelem !"_s},
        {"a cancel at the first step of decrypting", [&] { return good; },
         [this] {
             Shell(u"cp Data.xml Plain.xml && cp Data.nst Plain.key"_s);
             CProgressProbe cancel(1);
             CZyrCryptFile crypt;
             crypt.SetSourceFile(Path(u"Data.xml"_s));
             crypt.SetTargetFile(Path(u"Plain.xml"_s));
             crypt.SetPublicKey(NodeKeyText(m_receiver.publicKey));
             crypt.CryptFile();
             QFile::remove(Path(u"Data.nst"_s));
             crypt.SetSourceFile(Path(u"Plain.xml"_s));
             crypt.SetTargetFile(Path(u"Out.xml"_s));
             crypt.SetPrivateKeyFile(Path(u"privkey.txt"_s));
             crypt.SetPassword(kPassword);
             crypt.SetProgress(&cancel);
             crypt.DecryptFile();
         },
         u"[CZyrCryptFile::DecryptFile()]:\nPřenos byl přerušen uživatelem !"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        WriteBytes(Path(u"Data.nst"_s), c.envelope());
        QStringList files = Files();
        const QString error = ThrownText(c.run);
        EXPECT_TRUE(error.startsWith(c.message)) << error.toStdString();
        files.removeAll(u"Data.nst"_s);
        QStringList after = Files();
        after.removeAll(u"Data.nst"_s);
        after.removeAll(u"Plain.xml"_s);
        after.removeAll(u"Plain.key"_s);
        files.removeAll(u"Plain.xml"_s);
        files.removeAll(u"Plain.key"_s);
        EXPECT_EQ(after, files) << "no target or temporary file";
        QFile::remove(Path(u"Plain.xml"_s));
        QFile::remove(Path(u"Plain.key"_s));
    }
}

TEST_F(ZyrNstFileTest, TheNameOfAnEnvelopeEndsInNst)
{
    struct Case
    {
        QString name;
        bool envelope;
    };
    for (const Case& c : {Case{u"Data.nst"_s, true}, Case{u"DATA.NST"_s, true}, Case{u"a.nst"_s, true},
                          Case{u".nst"_s, false}, Case{u"Data.xml"_s, false}, Case{u"Data.nst.xml"_s, false}}) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(CZyrNstFile::IsNstFile(c.name), c.envelope);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
