#include "exchange/export/QelXmlExport.h"
#include "exchange/import/tests/ImportWriteFixture.h"
#include "exchange/testkit/ImportSteps.h"
#include "framework/platform/tests/support/TestTools.h"
#include "product/core/QelDbBase.h"
#include "product/core/testkit/OpenSslTool.h"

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
    QString Export(COffice& office, const QString& name)
    {
        BecomeOffice(office);
        CQelXmlExportNamed<CZyrXmlExport, kQelExportAll> exporter;
        exporter.SetTransaction(office.command.get());
        exporter.SetTables(kNetworkTables);
        exporter.SetHeaderInfo(office.guid, u"Úřad %1"_s.arg(office.key), QString(), QString());
        exporter.SetFileName(Path(name));
        return ThrownText([&] { exporter.Execute(); });
    }
    QString Import(COffice& office, const QString& name)
    {
        BecomeOffice(office);
        CZyrXmlImport importer;
        return ImportInTransaction(importer, *office.command, Path(name), kNetworkTables, QString(), QString());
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
};

TEST_P(NodeNetworkTest, SixOfficesOfBothKindsConvergeTableByTableAndGuidByGuid)
{
    // The network is one: it runs once, on the SQLite parameter, with one PostgreSQL office among the others.
    if (!IsSqlite())
        GTEST_SKIP() << "the network holds both kinds";
    std::vector<std::unique_ptr<COffice>> offices;
    for (int number = 1; number <= 6; ++number)
        offices.push_back(std::make_unique<COffice>(number == 4 ? TestDbKind::PostgreSql : TestDbKind::Sqlite, number));
    if (offices[3]->database.ConnectString().isEmpty())
        ZYR_MISSING_TOOL(offices[3]->database.Unavailable().toStdString());
    for (auto& office : offices) {
        ASSERT_TRUE(office->db.OpenEx(office->database.ConnectString()));
        ASSERT_TRUE(office->db.CreateMissingTables());
        office->command = std::make_unique<CZyrTransaction>(&office->db, false);
        Exec(*office, u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (%1, '%2', 'Úřad %1')"_s.arg(office->key)
                          .arg(office->guid));
        // Each office's own group and member, keyed alike in every office.
        const QString n = office->guid.left(1);
        Exec(*office, u"INSERT INTO ImpSkup (nImpSkup, gImpSkup, nUzlu, NazSkup, w_datupd) VALUES (1, 'S%1', %2, "
                      "'Skupina %1', {ts '2021-01-01 10:00:00'})"_s.arg(n)
                          .arg(office->key));
        Exec(*office, u"INSERT INTO ImpClen (nImpClen, gImpClen, nUzlu, JmenoClen, nImpSkup, w_datupd) VALUES (1, "
                      "'C%1', %2, 'Člen %1', 1, {ts '2021-01-01 10:00:00'})"_s.arg(n)
                          .arg(office->key));
    }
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

ZYR_INSTANTIATE_DATABASE_TESTS(NodeNetworkTest);

} // namespace ZYR_UNITY_ID
} // namespace
