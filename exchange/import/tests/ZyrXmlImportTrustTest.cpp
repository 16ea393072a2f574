#include "exchange/crypto/ZyrSignFile.h"
#include "exchange/import/tests/ImportWriteFixture.h"
#include "exchange/testkit/ImportSteps.h"
#include "framework/data/system/RsZyrSys.h"
#include "product/core/ZyrCryptFunction.h"
#include "product/core/testkit/OpenSslTool.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

const QString kPassword = u"heslo uzlu"_s;
// The own node's GUID with letters, so that its case can differ.
const QString kOwnNode = u"BBBBBBBB-2222-3333-4444-CCCCCCCCCCCC"_s;
// A node known here without a key, and one this database has never heard of.
const QString kKeyless = u"CCCCCCCC-2222-3333-4444-DDDDDDDDDDDD"_s;
const QString kInvented = u"DDDDDDDD-2222-3333-4444-EEEEEEEEEEEE"_s;

// The own node and the foreign node B hold key pairs whose public keys this database keeps; node C is known
// without a key; a stranger holds a key pair nobody stored.
class ZyrXmlImportTrustTest : public ImportWriteTest
{
protected:
    enum class ESigner
    {
        None,
        Own,
        Foreign,
        Stranger,
    };
    // What a node row of the file brings as the node's key.
    enum class EKey
    {
        Stored,
        Empty,
        Absent,
        Stranger,
    };

    void SetUp() override
    {
        ImportWriteTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (m_own.publicKey.isEmpty()) {
            m_own = MakeOpenSslKeyPair(m_keys.path(), u"own"_s);
            m_foreign = MakeOpenSslKeyPair(m_keys.path(), u"foreign"_s);
            m_stranger = MakeOpenSslKeyPair(m_keys.path(), u"stranger"_s);
        }
        Product().TestCore().TestParam().m_strOwnNodeGuid = kOwnNode;
        Exec(u"UPDATE ZyrSys SET HodnZyrSys = '%1' WHERE nZyrSys = %2"_s.arg(kOwnNode).arg(CRsZyrSys::kNodeGuid));
        Exec(u"UPDATE Uzle SET gUzlu = '%1', PubKeyUzlu = '%2' WHERE nUzlu = 1"_s.arg(kOwnNode, Key(m_own)));
        Exec(u"UPDATE Uzle SET PubKeyUzlu = '%1' WHERE nUzlu = 2"_s.arg(Key(m_foreign)));
        Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (3, '%1', 'Obec Bez klíče')"_s.arg(kKeyless));
        // Node rows of the files are later, so that they update the stored ones.
        Exec(u"UPDATE Uzle SET w_datupd = {ts '2020-01-01 10:00:00'}"_s);
    }
    static QString Key(const COpenSslKeyPair& keys) { return NodeKeyText(keys.publicKey); }
    const COpenSslKeyPair* Signer(ESigner signer) const
    {
        switch (signer) {
        case ESigner::Own:
            return &m_own;
        case ESigner::Foreign:
            return &m_foreign;
        case ESigner::Stranger:
            return &m_stranger;
        case ESigner::None:
            break;
        }
        return nullptr;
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
    QString NodeRow(int key, const QString& guid, const QString& name, EKey brought, const QString& stored) const
    {
        QString keyElement;
        switch (brought) {
        case EKey::Stored:
            keyElement = stored.isEmpty() ? u"<PubKeyUzlu/>"_s : u"<PubKeyUzlu>%1</PubKeyUzlu>"_s.arg(stored);
            break;
        case EKey::Empty:
            keyElement = u"<PubKeyUzlu/>"_s;
            break;
        case EKey::Absent:
            break;
        case EKey::Stranger:
            keyElement = u"<PubKeyUzlu>%1</PubKeyUzlu>"_s.arg(Key(m_stranger));
            break;
        }
        return u"<Row><nUzlu>%1</nUzlu><gUzlu>%2</gUzlu><NazUzlu>%3</NazUzlu>%4<w_datupd>2.1.2021 10:00:00</w_datupd>"
               "</Row>"_s.arg(key)
                   .arg(guid, name, keyElement);
    }

    QTemporaryDir m_keys;
    COpenSslKeyPair m_own;
    COpenSslKeyPair m_foreign;
    COpenSslKeyPair m_stranger;
};

// One file of a node: its node table numbers the node itself 1 and relays the own node, B and C; the own node's
// group renamed, a new group of the file's node, and a deletion entry of an own member. Over every kind of sender
// the header names (B keyed, C keyless, D invented, the own node), every signature, the setting that requires one
// and what the node rows bring as keys: a file is taken only as what its signature and its own rows say, and a
// stored key changes only through a file a stored key verified, as the user takes it.
TEST_P(ZyrXmlImportTrustTest, AFileIsWhatItsSignatureAndItsOwnRowsSayAndOnlyAVerifiedFileChangesAStoredKey)
{
    enum class EOutcome
    {
        Taken,
        Forged,
        // Refused as forged when its node table comes, behind the rows the first reading stopped at.
        ForgedInRows,
        Keyless,
        Signature,
        OwnSender,
    };
    struct CCase
    {
        const char* name;
        QString fileOf; // the node of key 1 in the file's node table
        QString header; // the sender its header names
        ESigner signer;
        bool required;
        EOutcome outcome;
        EKey foreignKey = EKey::Stored; // what the row of B brings
        EKey keylessKey = EKey::Stored; // what the row of C brings
        bool commandLine = false;
        bool answer = true;
        int questions = 0;
        // The keys of B and C after the import.
        EKey foreignAfter = EKey::Stored;
        EKey keylessAfter = EKey::Empty;
        QString log{};
        // The file carries a system row naming its node instead of a node table.
        bool systemRowOnly = false;
        // Its node table follows a table that comes after it in the database's order.
        bool nodesLate = false;
    };
    const QString B = kForeignGuid;
    using S = ESigner;
    using O = EOutcome;
    using K = EKey;
    const QString firstKeyLog = u"(%1): jeho první veřejný klíč byl převzat ze souboru '%2' bez ověřeného podpisu. "
                                "Otisk klíče: %3"_s.arg(kKeyless, Path(u"Data.xml"_s),
                                                        CZyrCryptFunction::KeyFingerprint(Key(m_stranger), true));
    const QString keptKeyLog = u"(%1) přináší v souboru bez ověřeného podpisu jiný veřejný klíč, než je uložen; "
                               "uložený klíč zůstává. Otisk přineseného klíče: %2"_s.arg(
                                   B, CZyrCryptFunction::KeyFingerprint(Key(m_stranger), true));
    const CCase cases[] = {
        // Honest files.
        {"B's unsigned file", B, B, S::None, false, O::Taken},
        {"B's file signed by its key, signatures required", B, B, S::Foreign, true, O::Taken},
        {"B's unsigned file, signatures required", B, B, S::None, true, O::Signature},
        {"B's file signed by another key", B, B, S::Stranger, false, O::Signature},
        {"C's unsigned file", kKeyless, kKeyless, S::None, false, O::Taken},
        {"C's unsigned file, signatures required", kKeyless, kKeyless, S::None, true, O::Keyless},
        {"C's file signed by a key not stored, signatures required", kKeyless, kKeyless, S::Stranger, true, O::Keyless},
        {"D introduces itself in its unsigned file", kInvented, kInvented, S::None, false, O::Taken},
        {"D's file signed by its key, signatures required", kInvented, kInvented, S::Stranger, true, O::Keyless},
        {"the own node's signed file", kOwnNode, kOwnNode, S::Own, true, O::Taken},
        {"the own node's unsigned file", kOwnNode, kOwnNode, S::None, false, O::OwnSender},
        // B's file with only its header changed.
        {"B's file relabelled as C", B, kKeyless, S::None, false, O::Forged},
        {"B's file relabelled as C, signatures required", B, kKeyless, S::None, true, O::Keyless},
        {"B's file relabelled as D listed in it", B, kInvented, S::None, false, O::Forged},
        {"B's file relabelled as D listed in it, signatures required", B, kInvented, S::None, true, O::Keyless},
        {"B's file relabelled as the own node", B, kOwnNode, S::None, false, O::OwnSender},
        {"B's file relabelled as the own node and signed by B", B, kOwnNode, S::Foreign, false, O::Signature},
        {"B's data set relabelled as C, its system row naming B", B, kKeyless, S::None, false, O::Forged, K::Stored,
         K::Stored, false, true, 0, K::Stored, K::Empty, QString(), true},
        {"B's file relabelled as C, its node table behind a later table", B, kKeyless, S::None, false, O::ForgedInRows,
         K::Stored, K::Stored, false, true, 0, K::Stored, K::Empty, QString(), false, true},
        // The keys that the node rows bring: B's, C's, the command line, the answer, the questions, B's and C's
        // keys after it, the log.
        {"an unsigned file without B's key asks nothing and keeps it", kKeyless, kKeyless, S::None, false, O::Taken,
         K::Empty},
        {"an unsigned file without a key column keeps B's key", kKeyless, kKeyless, S::None, false, O::Taken,
         K::Absent},
        {"a signed file without B's key asks nothing and keeps it", kOwnNode, kOwnNode, S::Own, false, O::Taken,
         K::Empty},
        {"an unsigned file with another key for B keeps the stored one and logs it", kKeyless, kKeyless, S::None, false,
         O::Taken, K::Stranger, K::Stored, false, true, 0, K::Stored, K::Empty, keptKeyLog},
        {"a verified file with another key for B asks, and Ano takes it", kOwnNode, kOwnNode, S::Own, false, O::Taken,
         K::Stranger, K::Stored, false, true, 1, K::Stranger},
        {"a verified file with another key for B asks, and Ne keeps the stored one", kOwnNode, kOwnNode, S::Own, false,
         O::Taken, K::Stranger, K::Stored, false, false, 1},
        {"a verified file with another key for B keeps the stored one on the command line", kOwnNode, kOwnNode, S::Own,
         false, O::Taken, K::Stranger, K::Stored, true},
        {"an unsigned file brings C's first key, logged with its fingerprint", B, B, S::None, false, O::Taken,
         K::Stored, K::Stranger, false, true, 0, K::Stored, K::Stranger, firstKeyLog},
        {"a verified file brings C's first key", B, B, S::Foreign, false, O::Taken, K::Stored, K::Stranger, false, true,
         0, K::Stored, K::Stranger},
    };
    const QString path = Path(u"Data.xml"_s);
    const QString forged = u"ale podle vlastních řádků je souborem uzlu %1: soubor je podvržen a nebyl importován !"_s;
    const QString keyless =
        u"nemá uložený veřejný klíč a soubory se přijímají jen s ověřeným elektronickým podpisem !"_s;
    const auto keyText = [&](EKey key, const QString& stored) {
        return key == EKey::Stranger ? Key(m_stranger) : key == EKey::Stored ? stored : QString();
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        RequireSignature(c.required);
        Product().m_bCommandLine = c.commandLine;
        Product().m_messages.m_questions.clear();
        Product().m_messages.m_answers = {c.answer};
        QFile::remove(Product().LogPath());
        // The file's node first, then the nodes it relays, each once.
        QStringList order{c.fileOf};
        for (const QString& node : {kOwnNode, B, kKeyless})
            if (!order.contains(node))
                order << node;
        if (!order.contains(c.header))
            order << c.header;
        QString nodes;
        for (qsizetype i = 0; i < order.size(); ++i) {
            const QString& node = order[i];
            nodes += node == B          ? NodeRow(int(i + 1), B, u"Obec Lhota"_s, c.foreignKey, Key(m_foreign))
                     : node == kKeyless ? NodeRow(int(i + 1), kKeyless, u"Obec Bez klíče"_s, c.keylessKey, QString())
                     : node == kOwnNode ? NodeRow(int(i + 1), kOwnNode, u"Krajský úřad"_s, EKey::Stored, Key(m_own))
                                        : NodeRow(int(i + 1), node, u"Obec Nová"_s, EKey::Absent, QString());
        }
        const QString ownKey = QString::number(order.indexOf(kOwnNode) + 1);
        const QString identity =
            c.systemRowOnly ? Table(u"ZyrSys"_s, u"<Row><nZyrSys>%1</nZyrSys><HodnZyrSys>%2</HodnZyrSys></Row>"_s
                                                     .arg(CRsZyrSys::kNodeGuid)
                                                     .arg(c.fileOf))
                            : Table(u"Uzle"_s, nodes);
        const QString groups = c.systemRowOnly ? QString()
                                               : u"<Row><nImpSkup>1</nImpSkup><gImpSkup>SK1</gImpSkup><nUzlu>%1</nUzlu>"
                                                 "<NazSkup>Změněná</NazSkup><w_datupd>2.1.2021 10:00:00</w_datupd>"
                                                 "</Row><Row><nImpSkup>50</nImpSkup><gImpSkup>N1</gImpSkup>"
                                                 "<nUzlu>1</nUzlu></Row>"_s.arg(ownKey);
        const QString tables =
            (c.nodesLate ? Table(u"ExpHodn"_s, QString()) : QString()) + identity + Table(u"ImpSkup"_s, groups);
        WriteBytes(path, File(tables, Table(u"ImpClen"_s, u"<g>C1</g><nUzlu>%1</nUzlu>"_s.arg(ownKey)))
                             .replace("<guzlu>" + kForeignGuid.toLatin1() + "</guzlu>",
                                      "<guzlu>" + c.header.toLatin1() + "</guzlu>"));
        if (const COpenSslKeyPair* signer = Signer(c.signer))
            Sign(path, *signer);
        const QStringList before = Snapshot();
        CZyrXmlImport importer;
        const QString thrown =
            ImportInTransaction(importer, *m_pCommand, path, u"ZyrSys;"_s + kTables, m_strDbName, m_strDbVersion);
        const QString log = QString::fromUtf8(ReadBytes(Product().LogPath()));
        switch (c.outcome) {
        case EOutcome::Taken: {
            EXPECT_EQ(thrown, QString());
            const bool own = c.fileOf == kOwnNode;
            EXPECT_EQ(Rows(u"SELECT NazSkup, nUzlu FROM ImpSkup WHERE gImpSkup = 'SK1'"_s),
                      QStringList{own ? u"Změněná|1"_s : u"Vlastní|1"_s});
            EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ImpClen WHERE gImpClen = 'C1'"_s),
                      QStringList{own ? u"0"_s : u"1"_s});
            EXPECT_EQ(Rows(u"SELECT Uzle.gUzlu FROM ImpSkup JOIN Uzle ON Uzle.nUzlu = ImpSkup.nUzlu WHERE gImpSkup = "
                           "'N1'"_s),
                      QStringList{c.fileOf});
            EXPECT_EQ(Rows(u"SELECT COALESCE(PubKeyUzlu, '') FROM Uzle WHERE nUzlu = 2"_s),
                      QStringList{keyText(c.foreignAfter, Key(m_foreign))});
            EXPECT_EQ(Rows(u"SELECT COALESCE(PubKeyUzlu, '') FROM Uzle WHERE nUzlu = 3"_s),
                      QStringList{keyText(c.keylessAfter, QString())});
            EXPECT_EQ(Product().m_messages.m_questions.size(), size_t(c.questions));
            if (c.log.isEmpty()) {
                EXPECT_FALSE(log.contains(u"bez ověřeného podpisu"_s)) << log.toStdString();
            } else {
                EXPECT_TRUE(log.contains(c.log)) << log.toStdString();
            }
            break;
        }
        case EOutcome::Forged:
            // Before any row is read.
            EXPECT_TRUE(thrown.contains(u"[CZyrXmlImport::Prepare()]:"_s)) << thrown.toStdString();
            EXPECT_TRUE(thrown.endsWith(forged.arg(c.fileOf))) << thrown.toStdString();
            EXPECT_TRUE(thrown.contains(c.header)) << thrown.toStdString();
            break;
        case EOutcome::ForgedInRows:
            EXPECT_TRUE(thrown.contains(u"[CZyrXmlImport::ImportRow(shared_ptr<CZyrRecordset>)]:"_s))
                << thrown.toStdString();
            EXPECT_TRUE(thrown.endsWith(forged.arg(c.fileOf))) << thrown.toStdString();
            break;
        case EOutcome::Keyless:
            EXPECT_TRUE(thrown.endsWith(keyless)) << thrown.toStdString();
            EXPECT_TRUE(thrown.contains(c.header)) << thrown.toStdString();
            break;
        case EOutcome::Signature:
            EXPECT_TRUE(thrown.endsWith(u"Soubor '%1' neodpovídá elektronickému podpisu !"_s.arg(path)))
                << thrown.toStdString();
            break;
        case EOutcome::OwnSender:
            EXPECT_TRUE(thrown.endsWith(u"Soubor '%1' uvádí jako odesílatele vlastní uzel, ale není podepsán jeho "
                                        "klíčem: nebyl importován !"_s.arg(path)))
                << thrown.toStdString();
            break;
        }
        if (c.outcome != EOutcome::Taken) {
            EXPECT_EQ(Snapshot(), before);
        }
        QFile::remove(Path(u"Data.sgn"_s));
        TearDown();
        SetUp();
    }
    RequireSignature(false);
    Product().m_bCommandLine = false;
}

// A full restore takes the own node's archive, signed or not, and another node's file only into a database without
// own data; a header that names the own node on another node's file is forged, on the command line as in the window.
TEST_P(ZyrXmlImportTrustTest, AFullRestoreTakesTheOwnArchiveAndNoRelabelledFile)
{
    const QString foreignNodes = u"<Row><nUzlu>1</nUzlu><gUzlu>%1</gUzlu></Row>"
                                 "<Row><nUzlu>2</nUzlu><gUzlu>%2</gUzlu></Row>"_s.arg(kForeignGuid, kOwnNode);
    const QString ownNodes = u"<Row><nUzlu>1</nUzlu><gUzlu>%1</gUzlu></Row>"
                             "<Row><nUzlu>2</nUzlu><gUzlu>%2</gUzlu></Row>"_s.arg(kOwnNode, kForeignGuid);
    const QString groups = u"<Row><nImpSkup>1</nImpSkup><gImpSkup>SK1</gImpSkup><nUzlu>%1</nUzlu>"
                           "<NazSkup>Obnovená</NazSkup></Row>"_s;
    enum class EOutcome
    {
        Restored,
        Forged,
        Refused,
    };
    struct CCase
    {
        const char* name;
        bool ownArchive; // whose rows the file holds
        QString header;
        bool signedByIt;
        bool ownData;
        EOutcome outcome;
    };
    const CCase cases[] = {
        {"the own unsigned archive", true, kOwnNode, false, true, EOutcome::Restored},
        {"the own signed archive", true, kOwnNode, true, true, EOutcome::Restored},
        {"the own archive, its GUID in lower case", true, kOwnNode.toLower(), false, true, EOutcome::Restored},
        {"another node's file relabelled as the own archive", false, kOwnNode, false, true, EOutcome::Forged},
        {"another node's file relabelled as the own archive, onto no own data", false, kOwnNode, false, false,
         EOutcome::Forged},
        {"another node's file onto own data", false, kForeignGuid, false, true, EOutcome::Refused},
        {"another node's signed file onto own data", false, kForeignGuid, true, true, EOutcome::Refused},
        {"another node's file onto a database without own data", false, kForeignGuid, false, false, EOutcome::Restored},
    };
    const QString path = Path(u"Data.xml"_s);
    for (const bool commandLine : {false, true}) {
        for (const CCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (commandLine ? ", command line" : ", window"));
            Product().m_bCommandLine = commandLine;
            if (!c.ownData)
                RemoveOwnData();
            const QString tables = Table(u"Uzle"_s, c.ownArchive ? ownNodes : foreignNodes) +
                                   Table(u"ImpSkup"_s, groups.arg(c.ownArchive ? 1 : 2));
            WriteBytes(path, File(tables).replace("<guzlu>" + kForeignGuid.toLatin1() + "</guzlu>",
                                                  "<guzlu>" + c.header.toLatin1() + "</guzlu>"));
            if (c.signedByIt)
                Sign(path, c.ownArchive ? m_own : m_foreign);
            const QStringList before = Snapshot();
            CZyrXmlImport importer;
            importer.SetDeleteAll(true);
            const QString thrown =
                ImportInTransaction(importer, *m_pCommand, path, kTables, m_strDbName, m_strDbVersion);
            switch (c.outcome) {
            case EOutcome::Restored:
                EXPECT_EQ(thrown, QString());
                EXPECT_EQ(Rows(u"SELECT gImpSkup, NazSkup FROM ImpSkup"_s), QStringList{u"SK1|Obnovená"_s});
                break;
            case EOutcome::Forged:
                EXPECT_TRUE(thrown.contains(u"[CZyrXmlImport::Prepare()]:"_s)) << thrown.toStdString();
                EXPECT_TRUE(thrown.endsWith(u"ale podle vlastních řádků je souborem uzlu %1: soubor je podvržen a "
                                            "nebyl importován !"_s.arg(kForeignGuid)))
                    << thrown.toStdString();
                EXPECT_EQ(Snapshot(), before);
                break;
            case EOutcome::Refused:
                EXPECT_TRUE(thrown.endsWith(u"(%1): úplnou obnovu ze souboru jiného uzlu lze provést jen do databáze "
                                            "bez dat vlastního uzlu !"_s.arg(kOwnNode)))
                    << thrown.toStdString();
                EXPECT_EQ(Snapshot(), before);
                break;
            }
            QFile::remove(Path(u"Data.sgn"_s));
            TearDown();
            SetUp();
        }
    }
    Product().m_bCommandLine = false;
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrXmlImportTrustTest);

} // namespace ZYR_UNITY_ID
} // namespace
