#include "exchange/crypto/ZyrSignFile.h"
#include "exchange/import/tests/ImportWriteFixture.h"
#include "exchange/testkit/ImportSteps.h"
#include "product/core/testkit/OpenSslTool.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

const QString kPassword = u"heslo uzlu"_s;
// The own node's GUID with letters, so that its case can differ.
const QString kOwnNode = u"BBBBBBBB-2222-3333-4444-CCCCCCCCCCCC"_s;

// Both nodes hold a key pair whose public key this database keeps, so that either may sign its file.
class ZyrXmlImportTrustTest : public ImportWriteTest
{
protected:
    void SetUp() override
    {
        ImportWriteTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (m_own.publicKey.isEmpty()) {
            m_own = MakeOpenSslKeyPair(m_keys.path(), u"own"_s);
            m_foreign = MakeOpenSslKeyPair(m_keys.path(), u"foreign"_s);
        }
        Product().TestCore().TestParam().m_strOwnNodeGuid = kOwnNode;
        Exec(u"UPDATE Uzle SET gUzlu = '%1', PubKeyUzlu = '%2' WHERE nUzlu = 1"_s.arg(kOwnNode,
                                                                                      NodeKeyText(m_own.publicKey)));
        Exec(u"UPDATE Uzle SET PubKeyUzlu = '%1' WHERE nUzlu = 2"_s.arg(NodeKeyText(m_foreign.publicKey)));
    }
    // The file with its detached signature made by the node's key.
    void Sign(const QString& path, const COpenSslKeyPair& keys)
    {
        const QString keyFile = m_keys.filePath(u"privkey.txt"_s);
        WriteNodeKeyFile(keyFile, keys.privateKey, kPassword);
        CZyrSignFile signer;
        signer.SetFile(path);
        signer.SetPrivateKeyFile(keyFile);
        signer.SetPassword(kPassword);
        signer.SignFile();
    }

    QTemporaryDir m_keys;
    COpenSslKeyPair m_own;
    COpenSslKeyPair m_foreign;
};

// One file over every combination of its sender (the own node or another, the GUID in either case), its signature
// and the kind of import: the own node's row changed later in the file, a new row of the other node, and a
// deletion entry of an own member. Whatever the combination, the refusals, the own rows' guard and the restore
// decide alike: the own node's rows are changed only by its own signed file or a restore, and a file is refused
// before it changes anything.
TEST_P(ZyrXmlImportTrustTest, EveryRuleOfTheImportDecidesAsTheSenderSignatureAndRestoreTrustIt)
{
    const QString nodes = u"<Row><nUzlu>1</nUzlu><gUzlu>%1</gUzlu></Row>"
                          "<Row><nUzlu>2</nUzlu><gUzlu>%2</gUzlu></Row>"_s.arg(kOwnNode, kForeignGuid);
    const QByteArray file =
        File(Table(u"Uzle"_s, nodes) +
                 Table(u"ImpSkup"_s, u"<Row><nImpSkup>1</nImpSkup><gImpSkup>SK1</gImpSkup><nUzlu>1</nUzlu>"
                                     "<NazSkup>Změněná</NazSkup><w_datupd>2.1.2021 10:00:00</w_datupd></Row>"
                                     "<Row><nImpSkup>50</nImpSkup><gImpSkup>N1</gImpSkup><nUzlu>2</nUzlu></Row>"_s),
             Table(u"ImpClen"_s, u"<g>C1</g><nUzlu>1</nUzlu>"_s));
    enum EOutcome
    {
        kOwnRowsKept,
        kOwnRowsChanged,
        kRefusedOwnSender,
        kRefusedRestore,
    };
    struct CCase
    {
        const char* name;
        QString sender;
        bool signedByIt;
        bool restore;
        bool ownData;
        EOutcome outcome;
    };
    const QString foreignLower = kForeignGuid.toLower();
    const QString ownLower = kOwnNode.toLower();
    const CCase cases[] = {
        {"another node's signed file", kForeignGuid, true, false, true, kOwnRowsKept},
        {"another node's unsigned file", kForeignGuid, false, false, true, kOwnRowsKept},
        {"another node's unsigned file, its GUID in lower case", foreignLower, false, false, true, kOwnRowsKept},
        {"the own node's signed file", kOwnNode, true, false, true, kOwnRowsChanged},
        {"the own node's signed file, its GUID in lower case", ownLower, true, false, true, kOwnRowsChanged},
        {"an unsigned file naming the own node", kOwnNode, false, false, true, kRefusedOwnSender},
        {"an unsigned file naming the own node in lower case", ownLower, false, false, true, kRefusedOwnSender},
        {"a restore of another node's unsigned file onto own data", kForeignGuid, false, true, true, kRefusedRestore},
        {"a restore of another node's signed file onto own data", kForeignGuid, true, true, true, kRefusedRestore},
        {"a restore of another node's file in lower case onto own data", foreignLower, false, true, true,
         kRefusedRestore},
        {"a restore of another node's file onto a database without own data", kForeignGuid, false, true, false,
         kOwnRowsChanged},
        {"a restore of the own unsigned archive", kOwnNode, false, true, true, kOwnRowsChanged},
        {"a restore of the own signed archive", kOwnNode, true, true, true, kOwnRowsChanged},
        {"a restore of the own archive, its GUID in lower case", ownLower, false, true, true, kOwnRowsChanged},
    };
    const QString path = Path(u"Data.xml"_s);
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.ownData)
            RemoveOwnData();
        WriteBytes(path, QByteArray(file).replace("<guzlu>" + kForeignGuid.toLatin1() + "</guzlu>",
                                                  "<guzlu>" + c.sender.toLatin1() + "</guzlu>"));
        const bool ownSender = c.sender.compare(kOwnNode, Qt::CaseInsensitive) == 0;
        if (c.signedByIt)
            Sign(path, ownSender ? m_own : m_foreign);
        const QStringList before = Snapshot();
        CZyrXmlImport importer;
        importer.SetDeleteAll(c.restore);
        const QString thrown = ImportInTransaction(importer, *m_pCommand, path, kTables, m_strDbName, m_strDbVersion);
        switch (c.outcome) {
        case kRefusedOwnSender:
            EXPECT_TRUE(thrown.endsWith(u"Soubor '%1' uvádí jako odesílatele vlastní uzel, ale není podepsán jeho "
                                        "klíčem: nebyl importován !"_s.arg(path)))
                << thrown.toStdString();
            EXPECT_EQ(Snapshot(), before);
            break;
        case kRefusedRestore:
            EXPECT_TRUE(thrown.endsWith(u"(%1): úplnou obnovu ze souboru jiného uzlu lze provést jen do databáze bez "
                                        "dat vlastního uzlu !"_s.arg(kOwnNode)))
                << thrown.toStdString();
            EXPECT_TRUE(thrown.contains(c.sender)) << thrown.toStdString();
            EXPECT_EQ(Snapshot(), before);
            break;
        case kOwnRowsKept:
        case kOwnRowsChanged: {
            const bool changed = c.outcome == kOwnRowsChanged;
            EXPECT_EQ(thrown, QString());
            EXPECT_EQ(Rows(u"SELECT NazSkup, nUzlu FROM ImpSkup WHERE gImpSkup = 'SK1'"_s),
                      QStringList{changed ? u"Změněná|1"_s : u"Vlastní|1"_s});
            EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ImpClen WHERE gImpClen = 'C1'"_s),
                      QStringList{changed ? u"0"_s : u"1"_s});
            EXPECT_EQ(Rows(u"SELECT nUzlu FROM ImpSkup WHERE gImpSkup = 'N1'"_s), QStringList{u"2"_s});
            break;
        }
        }
        QFile::remove(Path(u"Data.sgn"_s));
        TearDown();
        SetUp();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrXmlImportTrustTest);

} // namespace ZYR_UNITY_ID
} // namespace
