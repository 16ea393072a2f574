#include "exchange/export/QelXmlExportProfiles.h"
#include "exchange/testkit/QelXmlImportTest.h"
#include "product/core/QelZyrUser.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

const QString kHash = u"PBKDF2-SHA256$1000$AAAAAAAAAAAAAAAAAAAAAA==$AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA="_s;
const QString kOtherHash =
    u"PBKDF2-SHA256$1000$AQEBAQEBAQEBAQEBAQEBAQ==$AQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQE="_s;

// The own node's administrator and reader, and a user of the foreign node (500), each with a hash.
class QelXmlImportUsersTest : public QelXmlImportTest
{
protected:
    void SetUp() override
    {
        QelXmlImportTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (500, '%1', 'Obec Lhota')"_s.arg(kForeignGuid));
        Exec(u"INSERT INTO Uziv (nUziv, gUziv, nUzlu, NazUziv, HesloUziv, JeAktivni, JeAdmin, JeRead, w_datupd) "
             "VALUES (1, 'U-ADMIN', %1, 'admin', '%2', 'A', 'A', 'N', {ts '2020-01-01 10:00:00'}), "
             "(2, 'U-READER', %1, 'reader1', '%2', 'A', 'N', 'A', {ts '2020-01-01 10:00:00'}), "
             "(3, 'U-FOREIGN', 500, 'starosta', '%2', 'A', 'N', 'A', {ts '2020-01-01 10:00:00'})"_s.arg(m_nOwnNode)
                 .arg(kHash));
    }
    void TearDown() override
    {
        ZyrSetUser(nullptr);
        QelXmlImportTest::TearDown();
    }
    // Logs in a user with the right given; none: nobody is logged in.
    void LogIn(std::optional<int> right)
    {
        ZyrSetUser(nullptr);
        m_pUser.reset();
        if (!right)
            return;
        m_pUser = std::make_unique<CQelZyrUser>();
        m_pUser->SetNameAndPassword(u"prihlaseny"_s, QString());
        m_pUser->AddRight(*right, -1);
        ZyrSetUser(m_pUser.get());
    }
    QStringList Users()
    {
        return Rows(u"SELECT gUziv, nUzlu, NazUziv, JeAdmin, COALESCE(HesloUziv, '-') FROM Uziv ORDER BY gUziv"_s);
    }
    static QString User(int key, const QString& guid, int node, const QString& name, const QString& admin)
    {
        return u"<Row><nUziv>%1</nUziv><gUziv>%2</gUziv><nUzlu>%3</nUzlu><NazUziv>%4</NazUziv><HesloUziv>%5"
               "</HesloUziv><JeAktivni>A</JeAktivni><JeAdmin>%6</JeAdmin><w_datupd>1.1.2022 10:00:00</w_datupd>"
               "</Row>"_s.arg(key)
                   .arg(guid)
                   .arg(node)
                   .arg(name, kOtherHash, admin);
    }

    std::unique_ptr<CQelZyrUser> m_pUser;
};

TEST_P(QelXmlImportUsersTest, UsersAndRightsComeOnlyThroughAnAdministratorAndWithoutPasswordHashes)
{
    const auto own = [&](const QString& guid) { return guid + u'|' + QString::number(m_nOwnNode) + u'|'; };
    const QStringList before = {own(u"U-ADMIN"_s) + u"admin|A|"_s + kHash, u"U-FOREIGN|500|starosta|N|"_s + kHash,
                                own(u"U-READER"_s) + u"reader1|N|"_s + kHash};
    // The file makes the own reader an administrator (as its own node and as the foreign one),
    // changes the foreign user and brings a new one, each with a hash of its own.
    const QString ownNodeRow = u"<Row><nUzlu>5</nUzlu><gUzlu>%1</gUzlu></Row>"_s.arg(m_strOwnGuid);
    const QString nodes = ForeignNode().replace(u"</Table>"_s, ownNodeRow + u"</Table>"_s);
    const QString users = u"<Table Name=\"Uziv\">"_s + User(12, u"U-READER"_s, 5, u"reader1"_s, u"A"_s) +
                          User(13, u"U-FOREIGN"_s, 7, u"starosta"_s, u"A"_s) +
                          User(14, u"U-NEW"_s, 7, u"novy"_s, u"A"_s) + u"</Table>"_s;
    const QString takeOver =
        u"<Table Name=\"Uziv\">"_s + User(12, u"U-READER"_s, 7, u"reader1"_s, u"A"_s) + u"</Table>"_s;
    const QString refusedTable = u"Tabulka 'Uziv' nebyla importována: Uživatele může spravovat jen administrátor!"_s;
    struct CCase
    {
        const char* name;
        std::optional<int> right;
        QString tables;
        QString deleted{};
        QStringList users;
        QStringList messages{};
    };
    const std::vector<CCase> cases = {
        {.name = "a manager changes no user",
         .right = CZyrUser::kManager,
         .tables = nodes + users,
         .users = before,
         .messages = {refusedTable}},
        {.name = "a manager deletes no user",
         .right = CZyrUser::kManager,
         .tables = nodes,
         .deleted = u"<Table Name=\"Uziv\"><g>U-FOREIGN</g></Table>"_s,
         .users = before,
         .messages =
             {u"Záznam 'U-FOREIGN' tabulky 'Uziv' nebyl smazán: Uživatele může spravovat jen administrátor!"_s}},
        {.name = "an administrator takes the foreign users without their hashes and leaves the own ones",
         .right = CZyrUser::kAdmin,
         .tables = nodes + users,
         .users = {own(u"U-ADMIN"_s) + u"admin|A|"_s + kHash, u"U-FOREIGN|500|starosta|A|"_s + kHash,
                   u"U-NEW|500|novy|A|-"_s, own(u"U-READER"_s) + u"reader1|N|"_s + kHash},
         .messages = {u"Tabulka 'Uziv': soubor jiného uzlu měnil záznam vlastního uzlu 'U-READER'"_s,
                      u"JeAdmin 'N' -> 'A'"_s}},
        {.name = "an own user claimed for the foreign node stays the own node's",
         .right = CZyrUser::kAdmin,
         .tables = nodes + takeOver,
         .users = before,
         .messages =
             {u"Tabulka 'Uziv': záznamy vlastního uzlu, které soubor jiného uzlu měnil, zůstaly beze změny: 1"_s,
              u"JeAdmin 'N' -> 'A'"_s}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogIn(c.right);
        CQelXmlImport importer;
        EXPECT_EQ(Import(importer, File(c.tables, kWholeDatabase, u"Celá databáze"_s, c.deleted), u"Uzle;Uziv"_s),
                  QString());
        EXPECT_EQ(Users(), c.users);
        QStringList messages;
        for (qsizetype i = 0; i < importer.GetMessages().GetSize(); ++i)
            messages << importer.GetMessages()[i].m_strText;
        for (const QString& expected : c.messages)
            EXPECT_TRUE(messages.join(u'\n').contains(expected)) << messages.join(u'\n').toStdString();
        LogIn(std::nullopt);
        Exec(u"DELETE FROM Uziv WHERE gUziv = 'U-NEW'"_s);
        Exec(u"UPDATE Uziv SET JeAdmin = 'N', HesloUziv = '%1' WHERE gUziv = 'U-FOREIGN'"_s.arg(kHash));
    }
}

TEST_P(QelXmlImportUsersTest, AFileThatNamesNoSenderAddsNoUserToTheOwnNode)
{
    const QStringList before = Users();
    // The own node's row under the file's key 1, and a new administrator of that node.
    const QString tables = u"<Table Name=\"Uzle\"><Row><nUzlu>1</nUzlu><gUzlu>%1</gUzlu></Row></Table>"
                           "<Table Name=\"Uziv\">"_s.arg(m_strOwnGuid) +
                           User(15, u"U-EVIL"_s, 1, u"evil"_s, u"A"_s) + u"</Table>"_s;
    const QString file = File(tables).replace(u"<guzlu>%1</guzlu>"_s.arg(kForeignGuid), u"<guzlu></guzlu>"_s);
    ASSERT_TRUE(file.contains(u"<guzlu></guzlu>"_s));
    LogIn(CZyrUser::kAdmin);
    for (const bool commandLine : {false, true}) {
        SCOPED_TRACE(commandLine ? "command line" : "user interface");
        Product().m_bCommandLine = commandLine;
        CQelXmlImport importer;
        const QString thrown = Import(importer, file, u"Uzle;Uziv"_s);
        EXPECT_TRUE(thrown.endsWith(
            u"Soubor '%1' neuvádí platného odesílatele: nebyl importován !"_s.arg(m_folder.filePath(u"Data.xml"_s))))
            << thrown.toStdString();
        EXPECT_EQ(Users(), before);
    }
}

TEST_P(QelXmlImportUsersTest, NoExportHoldsAPasswordHashAndARestoreKeepsTheHashesHeldHere)
{
    const QString path = m_folder.filePath(u"Archiv.xml"_s);
    const auto exported = [&](CZyrXmlExport& exporter) {
        EXPECT_EQ(Export(exporter, u"Uzle;Uziv"_s, path), QString());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromLatin1(file.readAll());
    };
    CQelXmlExportAll whole;
    CQelXmlExportNeOsoVse withoutPersons;
    for (CZyrXmlExport* exporter : std::initializer_list<CZyrXmlExport*>{&withoutPersons, &whole}) {
        SCOPED_TRACE(exporter->GetCaption().toStdString());
        const QString text = exported(*exporter);
        EXPECT_TRUE(text.contains(u"<NazUziv>reader1</NazUziv>"_s)) << text.toStdString();
        EXPECT_FALSE(text.contains(u"HesloUziv"_s, Qt::CaseInsensitive));
        EXPECT_FALSE(text.contains(u"PBKDF2"_s));
    }
    // The whole database's file, last written, restores the users; a non-administrator may not.
    LogIn(CZyrUser::kManager);
    CQelXmlImport refused;
    refused.SetDeleteAll(true);
    EXPECT_TRUE(ImportFile(refused, path, u"Uzle;Uziv"_s).endsWith(u"Uživatele může spravovat jen administrátor!"_s));
    LogIn(CZyrUser::kAdmin);
    Exec(u"UPDATE Uziv SET HesloUziv = '%1' WHERE gUziv = 'U-READER'"_s.arg(kOtherHash));
    CQelXmlImport restore;
    restore.SetDeleteAll(true);
    EXPECT_EQ(ImportFile(restore, path, u"Uzle;Uziv"_s), QString());
    const auto own = [&](const QString& guid) { return guid + u'|' + QString::number(m_nOwnNode) + u'|'; };
    EXPECT_EQ(Users(), (QStringList{own(u"U-ADMIN"_s) + u"admin|A|"_s + kHash, u"U-FOREIGN|500|starosta|N|"_s + kHash,
                                    own(u"U-READER"_s) + u"reader1|N|"_s + kOtherHash}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(QelXmlImportUsersTest);

} // namespace ZYR_UNITY_ID
} // namespace
