#include "exchange/export/QelXmlExport.h"
#include "exchange/export/tests/ExportFixture.h"
#include "exchange/import/tests/ImportWriteFixture.h"
#include "framework/platform/tests/support/TestTools.h"
#include "product/core/QelDbBase.h"
#include "product/core/testkit/OpenSslTool.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The database of the import tests as the sender of a file that a database of the other kind imports.
class ExportImportTest : public ImportWriteTest
{
};

// Rows exported from one kind of database and restored into a fresh database of the other kind
// name the same rows by GUID, every reference the row of the same GUID.
TEST_P(ExportImportTest, AnExportImportedIntoTheOtherKindGivesTheSameRows)
{
    CTestDatabase other(IsSqlite() ? TestDbKind::PostgreSql : TestDbKind::Sqlite);
    if (other.ConnectString().isEmpty())
        ZYR_MISSING_TOOL(other.Unavailable().toStdString());
    Exec(u"INSERT INTO ExpSoub (nExpSoub, gExpSoub, nUzlu, PopisSoub) VALUES (4, 'B4', 2, 'Obrázek')"_s);
    Exec(u"UPDATE ExpSoub SET ObsahSoub = %1 WHERE gExpSoub = 'B4'"_s.arg(IsSqlite() ? u"X'0001FF'"_s
                                                                                     : u"'\\x0001ff'::bytea"_s));
    {
        CQelXmlExportNamed<CZyrXmlExport, kQelExportAll> exporter;
        ASSERT_EQ(RunExport(exporter, *m_pCommand, kTables, Path(u"Data.xml"_s)), QString());
    }
    CQelDbBase target;
    ASSERT_TRUE(target.OpenEx(other.ConnectString()));
    ASSERT_TRUE(target.CreateMissingTables());
    CZyrTransaction command(&target, false);
    Product().m_bCommandLine = true;
    CZyrXmlImport importer;
    importer.SetTransaction(&command);
    importer.SetTables(kTables);
    importer.SetFileName(Path(u"Data.xml"_s));
    // The own node's unsigned file moves into the other kind as a full restore.
    importer.SetDeleteAll(true);
    ASSERT_TRUE(target.BeginTrans());
    EXPECT_EQ(ThrownText([&] {
                  importer.Execute();
                  target.CommitTrans();
              }),
              QString());
    if (target.InTransaction())
        target.Rollback();
    const auto hex = [](bool sqlite) {
        return sqlite ? u"lower(hex(ObsahSoub))"_s : u"coalesce(encode(ObsahSoub, 'hex'), '')"_s;
    };
    const QStringList queries = {
        u"SELECT gUzlu FROM Uzle ORDER BY gUzlu"_s,
        u"SELECT s.gImpSkup, s.NazSkup, p.gImpSkup, u.gUzlu FROM ImpSkup s LEFT JOIN ImpSkup p ON p.nImpSkup = "
        "s.nImpSkupNad LEFT JOIN Uzle u ON u.nUzlu = s.nUzlu ORDER BY s.gImpSkup"_s,
        u"SELECT c.gImpClen, c.JmenoClen, s.gImpSkup, u.gUzlu FROM ImpClen c LEFT JOIN ImpSkup s ON s.nImpSkup = "
        "c.nImpSkup LEFT JOIN Uzle u ON u.nUzlu = c.nUzlu ORDER BY c.gImpClen"_s,
        u"SELECT gExpSoub, PopisSoub, %1 FROM ExpSoub ORDER BY gExpSoub"_s,
    };
    for (const QString& query : queries) {
        SCOPED_TRACE(query.toStdString());
        const auto kindQuery = [&](bool sqlite) { return query.contains(u"%1"_s) ? query.arg(hex(sqlite)) : query; };
        const QStringList here = Rows(kindQuery(IsSqlite()));
        EXPECT_FALSE(here.isEmpty());
        EXPECT_EQ(QueryRows(target, kindQuery(!IsSqlite())), here);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ExportImportTest);

} // namespace ZYR_UNITY_ID
} // namespace
