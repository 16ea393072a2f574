#include "app/seed/AdoDataType.h"
#include "app/seed/ZyrAdo.h"
#include "app/seed/ZyrAdoScriptWriter.h"
#include "app/seed/tests/SeedTestSupport.h"
#include "framework/platform/Database.h"
#include "framework/platform/tests/support/TestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A column type in terms that do not depend on a dialect: the ADO code, with Unicode and
// non-Unicode texts and the two decimal codes taken as one, and the numbers that matter for it.
QString TypeOf(const CAdoPropColumn& c)
{
    switch (c.m_Type) {
    case adChar:
    case adWChar:
        return QStringLiteral("char(%1)").arg(c.m_DefinedSize);
    case adVarChar:
    case adVarWChar:
        return QStringLiteral("varchar(%1)").arg(c.m_DefinedSize);
    case adLongVarChar:
    case adLongVarWChar:
        return QStringLiteral("text");
    case adDecimal:
    case adNumeric:
        return QStringLiteral("numeric(%1,%2)").arg(c.m_Precision).arg(c.m_NumericScale);
    default:
        return QString::number(c.m_Type);
    }
}

// The structure of a catalog in words that survive the trip onto the server: names in lower
// case (PostgreSQL folds unquoted names), keys by their columns, foreign keys and indexes also
// by the names the scripts give them.
QStringList Structure(const CZyrAdo& ado, bool scriptedNames)
{
    QStringList lines;
    for (const CAdoPropTable& table : ado.m_Tables) {
        const QString t = table.m_Name.toLower();
        for (const CAdoPropColumn& c : table.m_Columns) {
            // PostgreSQL adds a cast to a text default: 'N'::character varying.
            const QString defaultValue = c.m_Default.section(QStringLiteral("::"), 0, 0);
            lines << QStringLiteral("%1 column %2 %3 %4 %5")
                         .arg(t, c.m_Name.toLower(), TypeOf(c),
                              c.m_Nullable.value_or(false) ? QStringLiteral("NULL") : QStringLiteral("NOT NULL"),
                              defaultValue);
        }
        for (const CAdoPropKey& key : table.m_Keys) {
            QStringList columns;
            for (const CAdoPropColumn& c : key.m_Columns)
                columns << (c.m_Name + QLatin1Char('=') + c.m_RelatedColumn).toLower();
            QString name;
            if (key.m_Type == KeyForeign)
                name = (scriptedNames ? QStringLiteral("FK_") + key.m_Name : key.m_Name).toLower();
            lines << QStringLiteral("%1 key %2 %3 %4(%5)")
                         .arg(t)
                         .arg(key.m_Type)
                         .arg(name, key.m_RelatedTable.toLower(), columns.join(QLatin1Char(',')));
        }
        for (const CAdoPropIndex& index : table.m_Indexes) {
            QStringList columns;
            for (const CAdoPropColumn& c : index.m_Columns)
                columns << c.m_Name.toLower();
            const QString name =
                scriptedNames ? QStringLiteral("IDX_") + table.m_Name + '_' + index.m_Name : index.m_Name;
            lines << QStringLiteral("%1 index %2(%3)").arg(t, name.toLower(), columns.join(QLatin1Char(',')));
        }
    }
    for (const CAdoPropView& view : ado.m_Views)
        lines << QStringLiteral("view ") + view.m_Name.toLower();
    lines.sort();
    return lines;
}

TEST(ZyrAdoPgSqlScriptWriterTest, ScriptsCreateTheEmbeddedStructureOnAnEmptyServerDatabase)
{
    CTestDatabase target(TestDbKind::PostgreSql);
    if (!target.Unavailable().isEmpty()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            FAIL() << target.Unavailable().toStdString();
        GTEST_SKIP() << target.Unavailable().toStdString();
    }
    const CZyrAdo catalog = ReadEmbeddedCatalog(CreateStructureSample);

    const std::unique_ptr<CZyrAdoScriptWriter> writer =
        CZyrAdoScriptWriter::ForTarget(DbmsKind::PostgreSql, QString::fromLatin1(kScriptTerminatorGo));
    QTemporaryDir scripts;
    const QString folder = QDir(scripts.path()).filePath(writer->FolderName());
    catalog.WriteCatalog(*writer, folder);

    CDatabase server;
    server.OpenEx(target.ConnectString());
    // On the empty database even the drops run: they pass over what does not exist.
    EXPECT_EQ(RunScriptFolders(server, folder), QStringList());
    CZyrAdo created;
    created.ReadCatalog(server);
    const QStringList expected = Structure(catalog, true);
    EXPECT_EQ(Structure(created, false), expected);
    EXPECT_TRUE(expected.contains(QStringLiteral("m column naz varchar(20) NOT NULL 'N'"))) << "the sample changed";

    // A second run drops the structure of the first and creates it again.
    EXPECT_EQ(RunScriptFolders(server, folder), QStringList());
    CZyrAdo again;
    again.ReadCatalog(server);
    EXPECT_EQ(Structure(again, false), expected);
}

} // namespace
