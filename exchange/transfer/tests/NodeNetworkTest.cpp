#include "exchange/export/QelXmlExport.h"
#include "exchange/import/QelXmlImport.h"
#include "exchange/import/tests/ImportWriteFixture.h"
#include "exchange/testkit/ImportSteps.h"
#include "framework/platform/tests/support/TestTools.h"
#include "product/core/QelDbBase.h"
#include "product/core/QelZyrUser.h"
#include "product/core/testkit/OpenSslTool.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

const QString kNetworkTables = u"Uzle;ImpSkup;ImpClen"_s;

// One office of the network: its own database and node, whose key there differs from office to office.
struct COffice
{
    COffice(TestDbKind kind, int number)
        : database(kind), guid(QString(8, QChar(u'0' + number)) + u"-0000-4000-8000-000000000000"_s),
          key(10 * number + 3)
    {
    }
    CTestDatabase database;
    CQelDbBase db;
    std::unique_ptr<CZyrTransaction> command;
    QString guid;
    long key;
};

// Offices exchanging whole-database files in rounds, as a network of nodes does.
class NodeNetworkTest : public ImportWriteTest
{
protected:
    // The context's own node is the office's while it writes or reads a file.
    void BecomeOffice(const COffice& office)
    {
        Product().TestCore().TestParam().m_strOwnNodeGuid = office.guid;
        Product().TestCore().TestParam().m_nOwnNode = office.key;
    }
    QString Export(COffice& office, const QString& name, const QString& tables = kNetworkTables)
    {
        BecomeOffice(office);
        CQelXmlExportNamed<CZyrXmlExport, kQelExportAll> exporter;
        exporter.SetTransaction(office.command.get());
        exporter.SetTables(tables);
        exporter.SetHeaderInfo(office.guid, u"Úřad %1"_s.arg(office.key), QString(), QString());
        exporter.SetFileName(Path(name));
        return ThrownText([&] { exporter.Execute(); });
    }
    // The framework's importer, or the product's with its rules of users, nodes and data sets.
    QString Import(COffice& office, const QString& name, const QString& tables = kNetworkTables, bool product = false)
    {
        BecomeOffice(office);
        CZyrXmlImport framework;
        CQelXmlImport rules;
        return ImportInTransaction(product ? rules : framework, *office.command, Path(name), tables, QString(),
                                   QString());
    }
    // Every office writes its file, then every office reads the files of all the others.
    void Round(std::vector<std::unique_ptr<COffice>>& offices, const QString& round)
    {
        for (size_t i = 0; i < offices.size(); ++i)
            ASSERT_EQ(Export(*offices[i], u"%1-%2.xml"_s.arg(round).arg(i)), QString());
        for (size_t reader = 0; reader < offices.size(); ++reader)
            for (size_t writer = 0; writer < offices.size(); ++writer)
                if (reader != writer) {
                    SCOPED_TRACE(u"%1: office %2 reads office %3"_s.arg(round).arg(reader).arg(writer).toStdString());
                    EXPECT_EQ(Import(*offices[reader], u"%1-%2.xml"_s.arg(round).arg(writer)), QString());
                }
    }
    static void Exec(COffice& office, const QString& sql) { office.db.ExecuteSQL(sql); }
    // Six offices, the one of the number on PostgreSQL, each with its node row and its own group
    // and member, keyed alike in every office.
    void OpenOffices(std::vector<std::unique_ptr<COffice>>& offices, int postgreSql)
    {
        for (int number = 1; number <= 6; ++number)
            offices.push_back(
                std::make_unique<COffice>(number == postgreSql ? TestDbKind::PostgreSql : TestDbKind::Sqlite, number));
        if (offices[size_t(postgreSql - 1)]->database.ConnectString().isEmpty())
            ZYR_MISSING_TOOL(offices[size_t(postgreSql - 1)]->database.Unavailable().toStdString());
        for (auto& office : offices) {
            ASSERT_TRUE(office->db.OpenEx(office->database.ConnectString()));
            ASSERT_TRUE(office->db.CreateMissingTables());
            office->command = std::make_unique<CZyrTransaction>(&office->db, false);
            Exec(*office, u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (%1, '%2', 'Úřad %1')"_s.arg(office->key)
                              .arg(office->guid));
            const QString n = office->guid.left(1);
            Exec(*office, u"INSERT INTO ImpSkup (nImpSkup, gImpSkup, nUzlu, NazSkup, w_datupd) VALUES (1, 'S%1', %2, "
                          "'Skupina %1', {ts '2021-01-01 10:00:00'})"_s.arg(n)
                              .arg(office->key));
            Exec(*office, u"INSERT INTO ImpClen (nImpClen, gImpClen, nUzlu, JmenoClen, nImpSkup, w_datupd) VALUES "
                          "(1, 'C%1', %2, 'Člen %1', 1, {ts '2021-01-01 10:00:00'})"_s.arg(n)
                              .arg(office->key));
        }
    }
};

TEST_P(NodeNetworkTest, SixOfficesOfBothKindsConvergeTableByTableAndGuidByGuid)
{
    // The network is one: it runs once, on the SQLite parameter, with one PostgreSQL office among the others.
    if (!IsSqlite())
        GTEST_SKIP() << "the network holds both kinds";
    std::vector<std::unique_ptr<COffice>> offices;
    OpenOffices(offices, 4);
    if (IsSkipped() || HasFatalFailure())
        return;
    Round(offices, u"r1"_s);

    // Office 2 adds a member to office 1's group: a row of its own that refers to a row of office 1.
    const QString group1 = u"(SELECT nImpSkup FROM ImpSkup WHERE gImpSkup = 'S1')"_s;
    Exec(*offices[1], u"INSERT INTO ImpClen (nImpClen, gImpClen, nUzlu, JmenoClen, nImpSkup, w_datupd) VALUES (100, "
                      "'X2', %1, 'Host', %2, {ts '2021-02-01 10:00:00'})"_s.arg(offices[1]->key)
                          .arg(group1));
    // Office 1 renames its group; office 3 deletes its member, logged as the program logs a deletion.
    Exec(*offices[0], u"UPDATE ImpSkup SET NazSkup = 'Přejmenovaná', w_datupd = {ts '2021-02-01 10:00:00'} WHERE "
                      "gImpSkup = 'S1'"_s);
    Exec(*offices[2], u"DELETE FROM ImpClen WHERE gImpClen = 'C3'"_s);
    Exec(*offices[2], u"INSERT INTO ZyrDel (gDel, NazTabulky, nUzlu, w_datupd) VALUES ('C3', 'ImpClen', %1, {ts "
                      "'2021-02-01 10:00:00'})"_s.arg(offices[2]->key));
    Round(offices, u"r2"_s);
    Round(offices, u"r3"_s);
    // An old file changes nothing: the deleted member stays deleted, the new name stays.
    for (size_t reader = 1; reader < offices.size(); ++reader)
        EXPECT_EQ(Import(*offices[reader], u"r1-0.xml"_s), QString());
    EXPECT_EQ(Import(*offices[0], u"r1-2.xml"_s), QString());

    const QStringList queries = {
        u"SELECT gUzlu FROM Uzle ORDER BY gUzlu"_s,
        u"SELECT s.gImpSkup, s.NazSkup, u.gUzlu FROM ImpSkup s JOIN Uzle u ON u.nUzlu = s.nUzlu ORDER BY s.gImpSkup"_s,
        u"SELECT c.gImpClen, c.JmenoClen, u.gUzlu, s.gImpSkup FROM ImpClen c JOIN Uzle u ON u.nUzlu = c.nUzlu JOIN "
        "ImpSkup s ON s.nImpSkup = c.nImpSkup ORDER BY c.gImpClen"_s,
        u"SELECT gDel, NazTabulky FROM ZyrDel ORDER BY gDel"_s,
    };
    for (const QString& query : queries) {
        SCOPED_TRACE(query.toStdString());
        const QStringList first = QueryRows(offices[0]->db, query);
        EXPECT_FALSE(first.isEmpty());
        for (size_t i = 1; i < offices.size(); ++i)
            EXPECT_EQ(QueryRows(offices[i]->db, query), first) << "office " << i + 1;
    }
    // What converged is what the offices did.
    EXPECT_EQ(QueryRows(offices[4]->db, u"SELECT gImpClen FROM ImpClen ORDER BY gImpClen"_s),
              (QStringList{u"C1"_s, u"C2"_s, u"C4"_s, u"C5"_s, u"C6"_s, u"X2"_s}));
    EXPECT_EQ(QueryRows(offices[5]->db, u"SELECT NazSkup FROM ImpSkup WHERE gImpSkup = 'S1'"_s),
              QStringList{u"Přejmenovaná"_s});
    EXPECT_EQ(QueryRows(offices[0]->db, u"SELECT s.gImpSkup FROM ImpClen c JOIN ImpSkup s ON s.nImpSkup = "
                                        "c.nImpSkup WHERE c.gImpClen = 'X2'"_s),
              QStringList{u"S1"_s});
}

TEST_P(NodeNetworkTest, SixOfficesRelayedThroughTheirRegionsConvergeWithUsersAndRefuseAFileWithoutSender)
{
    if (!IsSqlite())
        GTEST_SKIP() << "the network holds both kinds";
    const QString tables = u"Uzle;Uziv;ImpSkup;ImpClen"_s;
    const QString hash = u"PBKDF2-SHA256$1000$AAAAAAAAAAAAAAAAAAAAAA==$AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA="_s;
    // Offices 1 and 2 report to region 4, office 3 to region 5; the regions to the ministry, 6,
    // which is the PostgreSQL node.
    std::vector<std::unique_ptr<COffice>> nodes;
    OpenOffices(nodes, 6);
    if (IsSkipped() || HasFatalFailure())
        return;
    for (auto& node : nodes) {
        // The node's administrator and reader, with the rights of each.
        Exec(*node, u"INSERT INTO Uziv (nUziv, gUziv, nUzlu, NazUziv, HesloUziv, JeAktivni, JeAdmin, JeRead, JeWrite, "
                    "w_datupd) VALUES (1, 'UA%1', %2, 'spravce%1', '%3', 'A', 'A', 'N', 'N', {ts '2021-01-01 "
                    "10:00:00'}), (2, 'UR%1', %2, 'ctenar%1', '%3', 'A', 'N', 'A', 'N', {ts '2021-01-01 10:00:00'})"_s
                        .arg(node->guid.left(1))
                        .arg(node->key)
                        .arg(hash));
    }
    // Users come in only through an administrator.
    CQelZyrUser administrator;
    administrator.SetNameAndPassword(u"spravce"_s, QString());
    administrator.AddRight(CZyrUser::kAdmin, -1);
    ZyrSetUser(&administrator);
    const auto pass = [&](COffice& from, COffice& to, const QString& name) {
        SCOPED_TRACE(u"%1: %2 to %3"_s.arg(name, from.guid.left(1), to.guid.left(1)).toStdString());
        ASSERT_EQ(Export(from, name, tables), QString());
        EXPECT_EQ(Import(to, name, tables, true), QString());
    };
    // Up to the ministry through the regions, then down again.
    const auto relay = [&](const QString& round) {
        pass(*nodes[0], *nodes[3], round + u"-1.xml"_s);
        pass(*nodes[1], *nodes[3], round + u"-2.xml"_s);
        pass(*nodes[2], *nodes[4], round + u"-3.xml"_s);
        pass(*nodes[3], *nodes[5], round + u"-4.xml"_s);
        pass(*nodes[4], *nodes[5], round + u"-5.xml"_s);
        pass(*nodes[5], *nodes[3], round + u"-6a.xml"_s);
        pass(*nodes[5], *nodes[4], round + u"-6b.xml"_s);
        pass(*nodes[3], *nodes[0], round + u"-4a.xml"_s);
        pass(*nodes[3], *nodes[1], round + u"-4b.xml"_s);
        pass(*nodes[4], *nodes[2], round + u"-5a.xml"_s);
    };
    relay(u"r1"_s);
    // Office 1 gives its reader the right to write; office 3 renames its group; office 2 adds a
    // member to office 3's group.
    Exec(*nodes[0], u"UPDATE Uziv SET JeWrite = 'A', w_datupd = {ts '2021-02-01 10:00:00'} WHERE gUziv = 'UR1'"_s);
    Exec(*nodes[2], u"UPDATE ImpSkup SET NazSkup = 'Přejmenovaná', w_datupd = {ts '2021-02-01 10:00:00'} WHERE "
                    "gImpSkup = 'S3'"_s);
    Exec(*nodes[1], u"INSERT INTO ImpClen (nImpClen, gImpClen, nUzlu, JmenoClen, nImpSkup, w_datupd) VALUES (100, "
                    "'X2', %1, 'Host', (SELECT nImpSkup FROM ImpSkup WHERE gImpSkup = 'S3'), {ts '2021-02-01 "
                    "10:00:00'})"_s.arg(nodes[1]->key));
    relay(u"r2"_s);

    const QStringList queries = {
        u"SELECT gUzlu FROM Uzle ORDER BY gUzlu"_s,
        u"SELECT z.gUziv, z.NazUziv, z.JeAdmin, z.JeRead, z.JeWrite, u.gUzlu FROM Uziv z JOIN Uzle u ON u.nUzlu = "
        "z.nUzlu ORDER BY z.gUziv"_s,
        u"SELECT s.gImpSkup, s.NazSkup, u.gUzlu FROM ImpSkup s JOIN Uzle u ON u.nUzlu = s.nUzlu ORDER BY s.gImpSkup"_s,
        u"SELECT c.gImpClen, c.JmenoClen, u.gUzlu, s.gImpSkup FROM ImpClen c JOIN Uzle u ON u.nUzlu = c.nUzlu JOIN "
        "ImpSkup s ON s.nImpSkup = c.nImpSkup ORDER BY c.gImpClen"_s,
    };
    for (const QString& query : queries) {
        SCOPED_TRACE(query.toStdString());
        const QStringList first = QueryRows(nodes[0]->db, query);
        EXPECT_EQ(first.size(), query.contains(u"Uziv"_s) ? 12 : query.contains(u"ImpClen"_s) ? 7 : 6);
        for (size_t i = 1; i < nodes.size(); ++i)
            EXPECT_EQ(QueryRows(nodes[i]->db, query), first) << "node " << i + 1;
    }
    EXPECT_EQ(QueryRows(nodes[5]->db, u"SELECT JeWrite FROM Uziv WHERE gUziv = 'UR1'"_s), QStringList{u"A"_s});
    EXPECT_EQ(QueryRows(nodes[0]->db, u"SELECT NazSkup FROM ImpSkup WHERE gImpSkup = 'S3'"_s),
              QStringList{u"Přejmenovaná"_s});
    // Every node keeps the hashes of its own users and holds none of another node's.
    for (auto& node : nodes)
        EXPECT_EQ(QueryRows(node->db, u"SELECT gUziv FROM Uziv WHERE HesloUziv IS NOT NULL ORDER BY gUziv"_s),
                  (QStringList{u"UA"_s + node->guid.left(1), u"UR"_s + node->guid.left(1)}));

    // An old file of office 3 whose header names no sender changes nothing anywhere.
    QFile old(Path(u"r1-3.xml"_s));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    QByteArray unsent = old.readAll();
    old.close();
    const QByteArray sender = "<guzlu>" + nodes[2]->guid.toLatin1() + "</guzlu>";
    ASSERT_TRUE(unsent.contains(sender));
    WriteBytes(Path(u"unsent.xml"_s), unsent.replace(sender, "<guzlu/>"));
    for (auto& node : nodes) {
        const QStringList before = QueryRows(node->db, queries[1]) + QueryRows(node->db, queries[2]);
        EXPECT_TRUE(Import(*node, u"unsent.xml"_s, tables, true)
                        .endsWith(u"Soubor '%1' neuvádí platného odesílatele: nebyl importován !"_s.arg(
                            Path(u"unsent.xml"_s))));
        EXPECT_EQ(QueryRows(node->db, queries[1]) + QueryRows(node->db, queries[2]), before);
    }
    ZyrSetUser(nullptr);
}

ZYR_INSTANTIATE_DATABASE_TESTS(NodeNetworkTest);

} // namespace ZYR_UNITY_ID
} // namespace
