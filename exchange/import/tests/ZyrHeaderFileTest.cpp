/*
 * Checks how the header of a transfer file is read from three forms: an envelope with a header of
 * fixed size, plain XML, and encrypted XML with its ".key" companion. Each test works in its own
 * temporary folder with a fresh RSA key pair, whose public half encrypts and whose private half,
 * locked by a password, decrypts. The file name is set first and already tells the form;
 * ReadHeader then fetches the texts of an XML file, for which an encrypted one also needs the
 * password and the private key file.
 */
#include "exchange/import/ZyrHeaderFile.h"

#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/platform/values/Cp1250.h"
#include "product/core/ZyrCryptFunction.h"
#include "product/core/testkit/OpenSslTool.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

const QString kPassword = u"heslo uzlu"_s;
// The order is part of the format: the reader looks for the elements one after another. The
// failure cases below rely on the positions, with gtypupren and naztypupren at 3 and 4 and
// pubkeyuzlu last.
const QStringList kElements = {u"datdavky"_s,    u"emailuzlu"_s, u"gdavky"_s,    u"gtypupren"_s,
                               u"naztypupren"_s, u"guzlu"_s,     u"nazuzlu"_s,   u"popisdavky"_s,
                               u"nazdb"_s,       u"verdb"_s,     u"pubkeyuzlu"_s};

// The header of a transfer file with the elements in the order given, each holding its name
// and a Czech word.
QByteArray TransferXml(const QString& root, const QStringList& elements)
{
    // An element such as nazuzlu holds "nazuzlu &amp; úřad" and has to come back as "nazuzlu &
    // úřad". This shows at once that the right element was taken, the entity resolved and the code
    // page decoded.
    QString xml = u"<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<%1>\n<nstheader>\n"_s.arg(root);
    for (const QString& element : elements)
        xml += u"<%1>%1 &amp; úřad</%1>\n"_s.arg(element);
    xml += u"</nstheader>\n<nstdata></nstdata>\n</%1>\n"_s.arg(root);
    // The bytes have to match the encoding that the XML declaration names, or the Czech letters
    // would be read wrongly.
    return Cp1250::Encode(xml);
}

class ZyrHeaderFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The call returns the text of its error, so an empty text means success. It writes the
        // private key to the folder and gives the public key as text, which Encrypt and the
        // envelope test use.
        ASSERT_EQ(CZyrCryptFunction::GenRSAKeyPair(1024, Path(u"privkey.txt"_s), kPassword, m_strKeyText), QString());
    }
    QString Path(const QString& name) const { return m_folder.filePath(name); }
    // Encrypts the plain file for this node as the exporter does: the target and its ".key".
    void Encrypt(const QString& plain, const QString& target)
    {
        CZyrCryptFile crypt;
        crypt.SetSourceFile(Path(plain));
        crypt.SetTargetFile(Path(target));
        crypt.SetPublicKey(m_strKeyText);
        crypt.CryptFile();
    }

    CTestDataApp m_app;
    QTemporaryDir m_folder;
    QString m_strKeyText;
};

TEST_F(ZyrHeaderFileTest, AnEnvelopeIsKnownAfterItsNameWithoutTouchingTheBody)
{
    WriteBytes(Path(u"Data.xml"_s), TransferXml(u"nst"_s, kElements));
    CZyrTransferHeader values;
    // These texts differ from those in Data.xml, so finding them later proves that they came from
    // the envelope's header and not from the XML.
    values.nodeGuid = u"11111111-2222-3333-4444-555555555555"_s;
    values.profileCaption = u"Export uzlu"_s;
    values.nodeName = u"Krajský úřad"_s;
    values.batchNote = u"Dávka"_s;
    values.publicKey = m_strKeyText;
    CZyrNstFile nst;
    nst.SetXmlFile(Path(u"Data.xml"_s));
    nst.SetNstFile(Path(u"Data.nst"_s));
    nst.SetHeaderFromExport(values, true, false);
    nst.SetCrypt(true, m_strKeyText);
    nst.XmlToNst();
    // A body that is no gzip at all: the reader does not look at it.
    QByteArray file = ReadBytes(Path(u"Data.nst"_s)).left(CZyrNstFile::kHeaderSize) + "not a body";
    WriteBytes(Path(u"Data.nst"_s), file);

    CZyrHeaderFile reader;
    reader.SetFileName(Path(u"Data.nst"_s));
    EXPECT_TRUE(reader.IsNst());
    EXPECT_TRUE(reader.IsFileName(Path(u"Data.nst"_s)));
    // All checks up to the call of ReadHeader run on what SetFileName alone has read.
    EXPECT_EQ(reader.GetNumber(), 1u);
    EXPECT_TRUE(reader.IsEncrypted());
    EXPECT_FALSE(reader.IsSigned());
    // The envelope is encrypted and no password has been set yet.
    EXPECT_TRUE(reader.NeedsPassword());
    const CZyrTransferHeader& read = reader.GetValues();
    // The test sets no batch GUID, so the expected one is cut from the header's own bytes: 36
    // characters, the length of a GUID with hyphens.
    EXPECT_EQ(read.batchGuid, Cp1250::Decode(file.mid(1175, 36)));
    // The time is not set by the test either and differs from run to run, so just its length is
    // checked; a text like "2020-01-01 10:00:00" has 19 characters.
    EXPECT_EQ(read.batchTime.size(), 19);
    EXPECT_EQ(read.nodeGuid, values.nodeGuid);
    EXPECT_EQ(read.profileCaption, values.profileCaption);
    EXPECT_EQ(read.nodeName, values.nodeName);
    EXPECT_EQ(read.batchNote, values.batchNote);
    EXPECT_EQ(read.publicKey, m_strKeyText);
    // For an envelope this call needs neither the password nor a readable body: the values stay
    // and no temporary copy is made.
    reader.ReadHeader();
    EXPECT_EQ(reader.GetValues().nodeName, values.nodeName);
    EXPECT_TRUE(reader.GetTempXmlFile().isEmpty());
}

TEST_F(ZyrHeaderFileTest, APlainFileIsReadAndAnEncryptedOneThroughItsOwnTemporaryCopy)
{
    WriteBytes(Path(u"Plain.xml"_s), TransferXml(u"nst"_s, kElements));
    CZyrHeaderFile reader;
    reader.SetFileName(Path(u"Plain.xml"_s));
    EXPECT_FALSE(reader.IsNst());
    EXPECT_FALSE(reader.IsEncrypted());
    EXPECT_FALSE(reader.IsSigned());
    EXPECT_FALSE(reader.NeedsPassword());
    EXPECT_EQ(reader.GetNumber(), 0u);
    EXPECT_TRUE(reader.GetValues().nodeName.isEmpty()) << "the texts are read by ReadHeader";
    reader.ReadHeader();
    const CZyrTransferHeader& values = reader.GetValues();
    EXPECT_EQ(values.batchTime, u"datdavky & úřad"_s);
    EXPECT_EQ(values.batchGuid, u"gdavky & úřad"_s);
    EXPECT_EQ(values.nodeName, u"nazuzlu & úřad"_s);
    EXPECT_EQ(values.publicKey, u"pubkeyuzlu & úřad"_s);
    EXPECT_TRUE(reader.GetTempXmlFile().isEmpty());

    Encrypt(u"Plain.xml"_s, u"Sent.xml"_s);
    // The companion's presence is enough for IsSigned; its content here is no real signature.
    WriteBytes(Path(u"Sent.sgn"_s), "signature");
    // The same reader goes on to a second file, so what it knew of the plain one has to be
    // replaced.
    reader.SetFileName(Path(u"Sent.xml"_s));
    EXPECT_TRUE(reader.IsEncrypted());
    EXPECT_TRUE(reader.IsSigned());
    EXPECT_TRUE(reader.NeedsPassword()) << "from the \".key\" companion";
    // Each method on the way adds its name in front of the message, the outermost first. The
    // missing password is noticed without leaving a temporary copy behind.
    EXPECT_EQ(ThrownText([&] { reader.ReadHeader(); }),
              u"[CZyrHeaderFile::ReadHeader(...)]:\n[CZyrHeaderFile::ReadXmlHeader(...)]:\n"
              "Pro dešifrování nebylo nastaveno heslo k soukromému klíči !"_s);
    EXPECT_TRUE(reader.GetTempXmlFile().isEmpty());
    reader.SetPassword(kPassword);
    reader.SetPrivateKeyFile(Path(u"privkey.txt"_s));
    // The file is still encrypted, but there is nothing left to ask the user for.
    EXPECT_FALSE(reader.NeedsPassword());
    reader.ReadHeader();
    EXPECT_EQ(reader.GetValues().databaseName, u"nazdb & úřad"_s);
    const QString copy = reader.GetTempXmlFile();
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_EQ(ReadBytes(copy), ReadBytes(Path(u"Plain.xml"_s)));
    // The decrypted text must not appear beside the file that was sent.
    EXPECT_NE(QFileInfo(copy).absolutePath(), QFileInfo(Path(u"Sent.xml"_s)).absolutePath());
    reader.SetFileName(Path(u"Plain.xml"_s));
    EXPECT_FALSE(QFileInfo::exists(copy)) << "another file deletes the copy of the first";
}

TEST_F(ZyrHeaderFileTest, AHeaderOutOfOrderOrAFailedDecryptionNamesItsStep)
{
    // This file is encrypted correctly, so its decryption succeeds and the failure comes from what
    // it holds.
    WriteBytes(Path(u"Garbage.bin"_s), "neither XML nor anything else");
    Encrypt(u"Garbage.bin"_s, u"Garbage.xml"_s);
    WriteBytes(Path(u"Plain.xml"_s), TransferXml(u"nst"_s, kElements));
    Encrypt(u"Plain.xml"_s, u"Sent.xml"_s);
    QStringList swapped = kElements;
    // After gdavky and the elements before it the reader expects gtypupren but meets naztypupren,
    // so the message names gtypupren as not found.
    swapped.swapItemsAt(3, 4);
    // A fault in the XML itself carries one method name more than a failed decryption, so the
    // prefix shows at which step the reading stopped.
    const QString readPrefix = u"[CZyrHeaderFile::ReadHeader(...)]:\n[CZyrHeaderFile::ReadXmlHeader(...)]:\n"_s;
    const QString parsePrefix = readPrefix + u"[CZyrHeaderFile::SetXmlHeader(...)]:\n"_s;
    // An empty content means that the file was written above. An empty end fits any text, so such
    // a case is decided by its start alone.
    struct Case
    {
        const char* title;
        QByteArray content;
        QString file;
        QString password;
        QString start;
        QString end;
    };
    // In the case of the missing element, mid(0, 10) keeps the first ten of the eleven and drops
    // pubkeyuzlu. The reader finds verdb and nothing after it, so the message names verdb as the
    // last element found.
    const std::vector<Case> cases = {
        {"the older root",
         TransferXml(u"obznst"_s, kElements),
         u"Old.xml"_s,
         {},
         parsePrefix + u"Nepodařilo se najít element s názvem 'nst' v XML souboru: '%1' !"_s.arg(Path(u"Old.xml"_s)),
         {}},
        {"two elements swapped",
         TransferXml(u"nst"_s, swapped),
         u"Swapped.xml"_s,
         {},
         parsePrefix +
             u"Nepodařilo se najít element s názvem 'gtypupren' v XML souboru: '%1' !"_s.arg(Path(u"Swapped.xml"_s)),
         {}},
        {"an element missing",
         TransferXml(u"nst"_s, kElements.mid(0, 10)),
         u"Short.xml"_s,
         {},
         parsePrefix + u"Nepodařilo se najít další element za elementem s názvem 'verdb' v XML souboru: '%1' !"_s.arg(
                           Path(u"Short.xml"_s)),
         {}},
        {"a wrong password",
         {},
         u"Sent.xml"_s,
         u"jine heslo"_s,
         readPrefix + u"[CZyrCryptFile::DecryptFile()]: (CryptoPP::Exception e)\n"
                      "Bylo chybně zadané heslo pro soukromý klíč !"_s,
         {}},
        {"a decryption that gives no XML",
         {},
         u"Garbage.xml"_s,
         kPassword,
         readPrefix,
         u"\nChybné dešifrování souboru, soubor je poškozen nebo je chybný privátní nebo symetrický klíč !"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        if (!c.content.isEmpty())
            WriteBytes(Path(c.file), c.content);
        // A new reader for each case keeps a password or a copy of the case before from
        // influencing it.
        CZyrHeaderFile reader;
        reader.SetFileName(Path(c.file));
        reader.SetPassword(c.password);
        reader.SetPrivateKeyFile(Path(u"privkey.txt"_s));
        const QString error = ThrownText([&] { reader.ReadHeader(); });
        EXPECT_TRUE(error.startsWith(c.start)) << error.toStdString();
        EXPECT_TRUE(error.endsWith(c.end)) << error.toStdString();
        EXPECT_TRUE(reader.GetTempXmlFile().isEmpty()) << "the copy goes with the failure";
    }
    // A file that does not exist is refused by SetFileName already, before any reading of the
    // header is asked for.
    EXPECT_EQ(ThrownText([] { CZyrHeaderFile().SetFileName(u"/nonexistent/Data.nst"_s); }),
              u"[CZyrHeaderFile::SetFileName(...)]:\nSoubor '/nonexistent/Data.nst' nebyl nalezen !"_s);
}

} // namespace ZYR_UNITY_ID
} // namespace
