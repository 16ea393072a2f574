/*
 * Writes the PostgreSQL scripts from the embedded sample catalog, runs them on an empty server
 * database and reads the result back. The structure read back has to equal the sample's, after the
 * first run and after a second one over the tables already there.
 */
#include "app/seed/ZyrAdo.h"
#include "app/seed/ZyrAdoScriptWriter.h"
#include "app/seed/tests/SeedTestSupport.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/platform/tests/support/TestDatabase.h"
#include "framework/platform/tests/support/TestTools.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

TEST(ZyrAdoPgSqlScriptWriterTest, ScriptsCreateTheEmbeddedStructureOnAnEmptyServerDatabase)
{
    CTestDatabase target(TestDbKind::PostgreSql);
    // The text gives the reason why the server cannot be used; an empty one means that it can.
    if (!target.Unavailable().isEmpty())
        ZYR_MISSING_TOOL(target.Unavailable().toStdString());
    const CZyrAdo catalog = ReadEmbeddedCatalog(CreateStructureSample);

    const std::unique_ptr<CZyrAdoScriptWriter> writer =
        CZyrAdoScriptWriter::ForTarget(DbmsKind::PostgreSql, QString::fromLatin1(kScriptTerminatorGo));
    QTemporaryDir scripts;
    const QString folder = QDir(scripts.path()).filePath(writer->FolderName());
    catalog.WriteCatalog(*writer, folder);

    CZyrDatabase server;
    server.OpenEx(target.ConnectString());
    // On the empty database even the drops run: they pass over what does not exist.
    EXPECT_EQ(RunScriptFolders(server, folder), QStringList());
    CZyrAdo created;
    created.ReadCatalog(server);
    const QStringList expected = CatalogStructure(catalog, true);
    EXPECT_EQ(CatalogStructure(created, false), expected);
    // Two lists that had both lost their content would also be equal, so one known column line
    // must be present.
    EXPECT_TRUE(expected.contains(QStringLiteral("m column naz varchar(20) NOT NULL 'N'"))) << "the sample changed";

    // A second run drops the structure of the first and creates it again.
    EXPECT_EQ(RunScriptFolders(server, folder), QStringList());
    CZyrAdo again;
    again.ReadCatalog(server);
    EXPECT_EQ(CatalogStructure(again, false), expected);
}

} // namespace ZYR_UNITY_ID
} // namespace
