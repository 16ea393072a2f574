/*
 * Checks when an import accepts a file by its electronic signature, its sender and the keys stored
 * in the database. The fixture makes one key pair, stores its public half with the foreign node
 * and writes the private half to a key file; helpers then produce plain files with a detached
 * signature, or envelopes that are signed or encrypted. Tests alter bytes, senders, stored keys or
 * settings before importing and compare the error text and the recorded writes. Order matters: a
 * file is signed first and damaged afterwards, and the stored keys must be in place before the
 * import.
 */
#include "exchange/crypto/ZyrNstFile.h"
#include "exchange/crypto/ZyrSignFile.h"
#include "exchange/import/tests/ImportFixture.h"
#include "product/core/testkit/OpenSslTool.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

const QString kPassword = u"heslo uzlu"_s;
// The row belongs to node 2, the foreign node. Tests search the written file for "O7" and "Nov" to
// find a byte to change, so both texts must stay in it.
const QString kRow = uR"(<Table Name="Osoby"><Row><nOsoby>7</nOsoby><gOsoby>O7</gOsoby><nUzlu>2</nUzlu>)"
                     uR"(<Prijmeni>Nová</Prijmeni></Row></Table>)"_s;

// The foreign node signs with its key pair, whose public key this database holds.
class ZyrXmlImportSignatureTest : public ImportTest
{
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        // A skip or fatal failure in the base SetUp() returns only from that function, so this one
        // has to stop itself before it uses the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_sender = MakeOpenSslKeyPair(m_keys.path(), u"sender"_s);
        WriteNodeKeyFile(KeyFile(), m_sender.privateKey, kPassword);
        // Node 2 must hold the public half of the key that the helpers sign with; otherwise the
        // correctly signed files would be refused too.
        Exec(u"UPDATE Uzle SET PubKeyUzlu = '%1' WHERE nUzlu = 2"_s.arg(NodeKeyText(m_sender.publicKey)));
    }
    QString KeyFile() const { return m_keys.filePath(u"privkey.txt"_s); }
    // The plain file of the header's sender with its detached signature.
    void WriteSigned(const QString& name, const Header& header)
    {
        // The file has to be on disk before SignFile() runs, because the signature covers its
        // content. The signature lands beside it under the same base name, as Good.sgn for
        // Good.xml.
        WriteBytes(Path(name), TransferXml(u"nst"_s, header, kRow));
        CZyrSignFile signer;
        signer.SetFile(Path(name));
        signer.SetPrivateKeyFile(KeyFile());
        signer.SetPassword(kPassword);
        signer.SignFile();
    }
    // An envelope whose plain header names the node given, around the XML of the header given;
    // encrypted for the node whose key pair the test holds when asked.
    void WriteEnvelope(const QString& name, const QString& envelopeNode, const Header& header, bool sign,
                       bool encrypt = false)
    {
        // The body lies in the key directory, apart from the file to import, and the next call
        // overwrites it. The node of the envelope and the sender in this XML are set separately,
        // so a test can make them disagree.
        WriteBytes(m_keys.filePath(u"body.xml"_s), TransferXml(u"nst"_s, header, kRow));
        CZyrNstFile nst;
        nst.SetXmlFile(m_keys.filePath(u"body.xml"_s));
        nst.SetNstFile(Path(name));
        CZyrTransferHeader values;
        values.nodeGuid = envelopeNode;
        nst.SetHeaderFromExport(values, encrypt, sign);
        nst.SetSign(sign, KeyFile(), kPassword);
        // The recipient's key is the public half of m_sender, so KeyFile() with kPassword opens
        // the envelope again.
        if (encrypt)
            nst.SetCrypt(true, NodeKeyText(m_sender.publicKey));
        nst.XmlToNst();
    }
    static void ChangeByte(const QString& file, qsizetype offset)
    {
        QByteArray bytes = ReadBytes(file);
        // Flipping the lowest bit keeps the length and exchanges neighbouring characters: '7'
        // (0x37) becomes '6' and 'N' (0x4E) becomes 'O'. The XML stays well-formed, so what is
        // left to object to is the signature. The offset must lie within the file.
        bytes[offset] = char(bytes[offset] ^ 0x01);
        WriteBytes(file, bytes);
    }
    CToolRun OpenSslVerify(const QString& file, const QString& signature)
    {
        // The signature file holds hexadecimal text, while openssl expects the raw bytes. The tool
        // exits with 0 when the signature matches the SHA-1 digest of the file.
        WriteBytes(m_keys.filePath(u"sig.bin"_s), QByteArray::fromHex(ReadBytes(signature)));
        return RunTool(u"openssl"_s, {"dgst", "-sha1", "-keyform", "DER", "-verify", m_sender.publicKeyFile,
                                      "-signature", m_keys.filePath(u"sig.bin"_s), file});
    }

    QTemporaryDir m_keys;
    COpenSslKeyPair m_sender;
};

TEST_P(ZyrXmlImportSignatureTest, AFileThatCarriesASignatureIsCheckedAgainstTheStoredKeyBeforeAnyTable)
{
    Header ownSender = DefaultHeader();
    // Entry 5 of the header is the sender's GUID and entry 10 its public key.
    ownSender[5].second = kOwnGuid;
    Header keyedHeader = DefaultHeader();
    keyedHeader[10].second = NodeKeyText(m_sender.publicKey);
    Header lowerCaseSender = DefaultHeader();
    lowerCaseSender[5].second = kForeignGuid.toLower();
    Header keylessSender = DefaultHeader();
    keylessSender[5].second = u"33333333-2222-3333-4444-555555555555"_s;

    struct CCase
    {
        const char* name;
        // Called inside the loop, once for each mode, so both passes import a freshly written file
        // and the damage of one pass does not carry over into the next.
        std::function<QString()> write; // the file to import
        bool requireSignature;
        bool refused;
    };
    const CCase cases[] = {
        {"a signed plain file of the keyed node",
         [&] {
             WriteSigned(u"Good.xml"_s, DefaultHeader());
             return u"Good.xml"_s;
         },
         false, false},
        {"a signed plain file of the keyed node, its GUID in lower case",
         [&] {
             // The GUID in the file differs in case from the stored one, and the key must be found
             // all the same.
             WriteSigned(u"Lower.xml"_s, lowerCaseSender);
             return u"Lower.xml"_s;
         },
         false, false},
        {"a signed plain file changed after signing",
         [&] {
             WriteSigned(u"Changed.xml"_s, DefaultHeader());
             // Adding 1 to the position of "O7" hits the digit, so the GUID reads O6 while the
             // signature still belongs to O7.
             ChangeByte(Path(u"Changed.xml"_s), ReadBytes(Path(u"Changed.xml"_s)).indexOf("O7") + 1);
             return u"Changed.xml"_s;
         },
         false, true},
        {"a signed envelope",
         [&] {
             WriteEnvelope(u"Good.nst"_s, kForeignGuid, DefaultHeader(), true);
             return u"Good.nst"_s;
         },
         false, false},
        {"a signed envelope whose signature was changed",
         [&] {
             WriteEnvelope(u"Changed.nst"_s, kForeignGuid, DefaultHeader(), true);
             ChangeByte(Path(u"Changed.nst"_s), CZyrNstFile::kSignatureOffset + 5);
             return u"Changed.nst"_s;
         },
         false, true},
        {"a signed envelope whose XML names another sender",
         [&] {
             // The signature itself is genuine; the refusal comes from the envelope naming the
             // foreign node while its XML names the own one.
             WriteEnvelope(u"Other.nst"_s, kForeignGuid, ownSender, true);
             return u"Other.nst"_s;
         },
         false, true},
        {"a correctly signed file of a node without stored key",
         [&] {
             // The own node has no key stored in this test, so there is nothing to check the
             // signature against, and that counts as a failed check.
             WriteSigned(u"Unkeyed.xml"_s, ownSender);
             return u"Unkeyed.xml"_s;
         },
         false, true},
        {"a signed envelope named after a node without stored key",
         [&] {
             // The reverse of the mismatch above: the XML names the keyed node, but the envelope
             // names one without a key.
             WriteEnvelope(u"Unkeyed.nst"_s, kOwnGuid, DefaultHeader(), true);
             return u"Unkeyed.nst"_s;
         },
         false, true},
        {"an unsigned file of a keyed node, its key in the header",
         [&] {
             // Plain.xml is a name that no signed case uses, so no signature file lies beside it.
             // Without the setting such a file is accepted.
             WriteBytes(Path(u"Plain.xml"_s), TransferXml(u"nst"_s, keyedHeader, kRow));
             return u"Plain.xml"_s;
         },
         false, false},
        {"an unsigned file of a keyed node when signatures are required",
         [&] {
             // The same file as before, now refused: a public key carried in the header does not
             // stand in for a signature.
             WriteBytes(Path(u"Plain.xml"_s), TransferXml(u"nst"_s, keyedHeader, kRow));
             return u"Plain.xml"_s;
         },
         true, true},
        {"an unsigned envelope of a keyed node when signatures are required",
         [&] {
             WriteEnvelope(u"Plain.nst"_s, kForeignGuid, DefaultHeader(), false);
             return u"Plain.nst"_s;
         },
         true, true},
    };
    for (const CCase& c : cases) {
        for (const bool commandLine : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (commandLine ? ", command line" : ", user interface"));
            RequireSignature(c.requireSignature);
            Product().m_bCommandLine = commandLine;
            const QString file = c.write();
            CRecordingImport importer;
            const QString thrown = Import(importer, file);
            if (c.refused) {
                EXPECT_TRUE(thrown.endsWith(u"Soubor '%1' neodpovídá elektronickému podpisu !"_s.arg(Path(file))))
                    << thrown.toStdString();
                EXPECT_EQ(importer.m_writes.size(), 0u);
            } else {
                EXPECT_EQ(thrown, QString());
                EXPECT_EQ(importer.Writes(), QStringList{u"insert Osoby O7"_s});
            }
            // Whatever the outcome, the unpacked envelope is gone with the importer, and at once when refused.
            if (c.refused) {
                EXPECT_EQ(TemporaryFiles(), QStringList());
            }
        }
        EXPECT_EQ(TemporaryFiles(), QStringList());
    }
    // CRecordingImport notes the writes without carrying them out, so the accepted imports above
    // leave the stored rows at three.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Osoby"_s), QStringList{"3"});

    // The signature checked here is the one the independent tool checks: the good one holds, the changed file fails.
    EXPECT_EQ(OpenSslVerify(Path(u"Good.xml"_s), Path(u"Good.sgn"_s)).exitCode, 0);
    EXPECT_NE(OpenSslVerify(Path(u"Changed.xml"_s), Path(u"Changed.sgn"_s)).exitCode, 0);
}

TEST_P(ZyrXmlImportSignatureTest, AnEncryptedEnvelopeWithoutItsKeySaysHowToImportIt)
{
    WriteEnvelope(u"Sealed.nst"_s, kForeignGuid, DefaultHeader(), false, true);
    for (const bool commandLine : {false, true}) {
        SCOPED_TRACE(commandLine ? "command line" : "user interface");
        Product().m_bCommandLine = commandLine;
        CRecordingImport importer;
        const QString thrown = Import(importer, u"Sealed.nst"_s);
        EXPECT_TRUE(thrown.endsWith(
            u"Soubor '%1' je zašifrován pro uzel, kterému je určen, a bez soukromého klíče "
            u"uzlu jej nelze importovat !\nImportujte jej průvodcem Nástroje -> Provést "
            u"přenos souborů, kde zadáte soukromý klíč uzlu a jeho heslo."_s.arg(Path(u"Sealed.nst"_s))))
            << thrown.toStdString();
        // The cause has to be named before unpacking is tried; an error about decompression would
        // not tell the user that a key is missing.
        EXPECT_FALSE(thrown.contains(u"Gunzip"_s)) << thrown.toStdString();
        EXPECT_EQ(importer.m_writes.size(), 0u);
    }
    // With the node's key the same file is read.
    CRecordingImport keyed;
    // The private key and the decrypt switch are set together, and then the very file refused
    // above goes through.
    keyed.SetPrivateKey(KeyFile(), kPassword);
    keyed.SetDecrypt(true);
    EXPECT_EQ(Import(keyed, u"Sealed.nst"_s), QString());
    EXPECT_EQ(keyed.Writes(), QStringList{u"insert Osoby O7"_s});
}

TEST_P(ZyrXmlImportSignatureTest, ASignedFileIsCheckedWhateverTheCallerSet)
{
    WriteSigned(u"Changed.xml"_s, DefaultHeader());
    ChangeByte(Path(u"Changed.xml"_s), ReadBytes(Path(u"Changed.xml"_s)).indexOf("Nov"));
    CRecordingImport importer;
    // Neither switching the check off nor passing an empty signer key may let the damaged file in:
    // the signature beside it is enough to trigger the check.
    importer.SetCheckSign(false);
    importer.SetSignerKey(QString());
    EXPECT_TRUE(Import(importer, u"Changed.xml"_s).endsWith(u"neodpovídá elektronickému podpisu !"_s));
    EXPECT_FALSE(importer.IsSignVerified());

    WriteSigned(u"Good.xml"_s, DefaultHeader());
    // This importer gets no signature settings, yet the check runs and IsSignVerified() reports
    // it.
    CRecordingImport checked;
    EXPECT_EQ(Import(checked, u"Good.xml"_s), QString());
    EXPECT_TRUE(checked.IsSignVerified());
}

TEST_P(ZyrXmlImportSignatureTest, AFileNamingTheOwnNodeAsSenderNeedsTheOwnNodesSignature)
{
    // The own node holds the key pair the test signs with; the foreign node another one.
    const COpenSslKeyPair other = MakeOpenSslKeyPair(m_keys.path(), u"other"_s);
    const QString signature = u"Soubor '%1' neodpovídá elektronickému podpisu !"_s;
    const QString ownSender =
        u"Soubor '%1' uvádí jako odesílatele vlastní uzel, ale není podepsán jeho klíčem: nebyl importován !"_s;
    struct CCase
    {
        const char* name;
        QString sender;
        bool sign;
        bool ownKey;
        bool deleteAll;
        // A template whose %1 takes the file path; empty means that the import is expected to
        // succeed.
        QString refusal;
    };
    // Two messages are told apart: a missing signature gives the own-sender text, and one that
    // does not match the stored key gives the signature text. With deleteAll the unsigned file is
    // taken, as a restore of the node's own archive.
    const CCase cases[] = {
        {"unsigned", kOwnGuid, false, true, false, ownSender},
        {"unsigned, the GUID in lower case", kOwnGuid.toLower(), false, true, false, ownSender},
        {"signed by a key the own node does not hold", kOwnGuid, true, false, false, signature},
        {"signed by the own node", kOwnGuid, true, true, false, QString()},
        {"unsigned, a full restore of the own archive", kOwnGuid, false, true, true, QString()},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        Exec(u"UPDATE Uzle SET PubKeyUzlu = '%1' WHERE nUzlu = 1"_s.arg(
            NodeKeyText(c.ownKey ? m_sender.publicKey : other.publicKey)));
        // This replaces the key from SetUp(), so the signing key is held by node 1 alone, or by no
        // node when ownKey is false. A check against the foreign node's key would therefore fail
        // the fourth case.
        Exec(u"UPDATE Uzle SET PubKeyUzlu = '%1' WHERE nUzlu = 2"_s.arg(NodeKeyText(other.publicKey)));
        Header header = DefaultHeader();
        header[5].second = c.sender;
        if (c.sign)
            WriteSigned(u"Own.xml"_s, header);
        else
            WriteBytes(Path(u"Own.xml"_s), TransferXml(u"nst"_s, header, kRow));
        CRecordingImport importer;
        importer.SetDeleteAll(c.deleteAll);
        const QString thrown = Import(importer, u"Own.xml"_s);
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(thrown, QString());
            EXPECT_EQ(importer.Writes(), QStringList{u"insert Osoby O7"_s});
        } else {
            EXPECT_TRUE(thrown.endsWith(c.refusal.arg(Path(u"Own.xml"_s)))) << thrown.toStdString();
            EXPECT_EQ(importer.m_writes.size(), 0u);
        }
        // The name is reused. The signature left by the fourth case would otherwise lie beside the
        // fifth file, which is meant to be unsigned.
        QFile::remove(Path(u"Own.sgn"_s));
    }
}

TEST_P(ZyrXmlImportSignatureTest, AFileOfTheOwnNodeSaysWhatItAddedToTheOwnNode)
{
    Exec(u"UPDATE Uzle SET PubKeyUzlu = '%1' WHERE nUzlu = 1"_s.arg(NodeKeyText(m_sender.publicKey)));
    Header header = DefaultHeader();
    header[5].second = kOwnGuid;
    // Node numbers are local to the file: its 5 carries the own node's GUID, which the database
    // knows as number 1. The person refers to 5 and must be stored under 1.
    const QString tables = u"<Table Name=\"Uzle\"><Row><nUzlu>5</nUzlu><gUzlu>%1</gUzlu></Row></Table>"
                           "<Table Name=\"Osoby\"><Row><nOsoby>9</nOsoby><gOsoby>O9</gOsoby><nUzlu>5</nUzlu>"
                           "<Prijmeni>Nová</Prijmeni></Row></Table>"_s.arg(kOwnGuid);
    WriteBytes(Path(u"Own.xml"_s), TransferXml(u"nst"_s, header, tables));
    CZyrSignFile signer;
    signer.SetFile(Path(u"Own.xml"_s));
    signer.SetPrivateKeyFile(KeyFile());
    signer.SetPassword(kPassword);
    signer.SignFile();
    // This importer writes to the database, unlike the recording one, so the stored row can be
    // queried below.
    CZyrXmlImport importer;
    ASSERT_EQ(Import(importer, u"Own.xml"_s), QString());
    EXPECT_EQ(Rows(u"SELECT nUzlu FROM Osoby WHERE gOsoby = 'O9'"_s), QStringList{u"1"_s});
    QStringList messages;
    for (qsizetype i = 0; i < importer.GetMessages().GetSize(); ++i)
        messages << importer.GetMessages()[i].m_strText;
    // The one added person is counted. The node's own row matches a stored node and adds no
    // message.
    EXPECT_EQ(messages, QStringList{u"1. Tabulka 'Osoby': záznamy přidané vlastnímu uzlu: 1"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrXmlImportSignatureTest);

} // namespace ZYR_UNITY_ID
} // namespace
